#pragma once
// A small scene for quiz tests: a run (GameplayCore), the think pad built
// from the shipped quiz content on a phone-shaped canvas, and helpers that
// press widgets the way a finger does, through the canvas's pointer events.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/content/QuizContentFile.h"
#include "game/quiz/NoteBook.h"
#include "game/quiz/NoteBookBuilder.h"
#include "game/quiz/SelectableBox.h"
#include "game/quiz/Subject.h"
#include "game/quiz/ThinkPadBuilder.h"
#include "game/quiz/YouCanThinkPad.h"
#include "game/run/GameplayCore.h"
#include "game/world/GlobalSound.h"
#include "tests/support/MonospaceFont.h"
#include "tests/support/TestEngine.h"

namespace quiz_test {

inline game::QuizContent ShippedContent() {
    auto loaded = game::QuizContentFile::Load(game::QuizContentFile::DefaultPath());
    EXPECT_TRUE(loaded.ok()) << (loaded.ok() ? "" : loaded.error().message);
    return loaded.ok() ? loaded.value() : game::QuizContent{};
}

inline constexpr const char* kPraise = "gorvo_praise";
inline constexpr const char* kScolding = "gorvo_scolding";

class QuizTest : public testing_support::EngineTest {
  protected:
    QuizTest() : canvas({3120, 1440}) {  // a 19.5:9 phone: wider than the reference and scaled up
        canvas.SetFont(std::make_shared<engine::ui::MonospaceFont>());
        engine::Random::SeedForTests(20261222);  // the same deals on every run
        game::GameplayCore::GameMode = 0;
        core = Make("Run")->AddComponent<game::GameplayCore>();
        Make("Ears")->AddComponent<engine::AudioListener>();
        Step(0.016f);  // its start hook makes it the run's instance
        game::GameplayCore::Clear();
        content = ShippedContent();
        // The scene's shared sound player, with voices as long as the real
        // ones, so the pad closes while they still play.
        engine::GameObject* shared = Make("GlobalSound");
        shared->SetActive(false);
        sound = shared->AddComponent<game::GlobalSound>();
        sound->audioSource = shared->AddComponent<engine::AudioSource>();
        sound->goodJob = engine::AudioClip::Silence(kPraise, 2.6);
        sound->badJob = engine::AudioClip::Silence(kScolding, 3.1);
        shared->SetActive(true);
        Step(0.016f);
    }
    ~QuizTest() override {
        game::GameplayCore::GameMode = 0;
        game::GameplayCore::Clear();
    }

    // The pad, listing only `only` when given (so every notebook deals that subject).
    game::YouCanThinkPad& BuildPad(std::vector<game::SubjectKind> only = {}) {
        game::QuizContent listed = content;
        if (!only.empty())
            std::erase_if(listed.notebooks, [&](const auto& look) {
                return std::find(only.begin(), only.end(), look.subject) == only.end();
            });
        pad = &game::ThinkPadBuilder::Build(nullptr, canvas.root(), listed);
        return *pad;
    }

    game::NoteBook& MakeNotebook(const std::string& name) {
        return game::NoteBookBuilder::Attach(Make(name)->transform());
    }

    // A notebook that has started (and so holds its subject).
    game::NoteBook& StartedNotebook(const std::string& name = "Notebook") {
        game::NoteBook& notebook = MakeNotebook(name);
        Step(0.016f);
        return notebook;
    }

    template <class T>
    T& OpenSubject(game::NoteBook& notebook) {
        notebook.Interact(nullptr);
        T* subject = dynamic_cast<T*>(notebook.subject.Get());
        EXPECT_NE(subject, nullptr);
        return *subject;
    }

    engine::ui::Widget* Find(const std::string& path) {
        canvas.UpdateLayout();
        return canvas.root().Find(path);
    }

    // Presses the middle of the widget at `path`, as a finger would.
    void TapPath(const std::string& path) {
        engine::ui::Widget* widget = Find(path);
        ASSERT_NE(widget, nullptr) << path;
        ASSERT_TRUE(widget->activeInHierarchy()) << path;
        canvas.Tap(widget->ScreenRect().center());
    }
    void Tap(const engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        canvas.UpdateLayout();
        canvas.Tap(widget->ScreenRect().center());
    }

    // The boxes of the grid of the subject panel at `panel` ("ThinkPad/Board/Art/"), in grid order.
    std::vector<game::SelectableBox*> GridBoxes(const std::string& panel) {
        std::vector<game::SelectableBox*> boxes;
        engine::ui::Widget* grid = Find(panel + "Grid");
        for (size_t i = 0; i < grid->childCount(); ++i)
            boxes.push_back(dynamic_cast<game::SelectableBox*>(grid->GetChild(i)));
        return boxes;
    }

    // The sprite name shown on each result mark ("" for none).
    static std::vector<std::string> Marks(const game::Subject& subject) {
        std::vector<std::string> marks;
        for (const auto& check : subject.checks) marks.push_back(check.Get() ? check->sprite().name : "?");
        return marks;
    }

    // What the speakers were handed on the last frame.
    static bool Heard(const std::string& clipName) {
        for (const auto& voice : engine::AudioSystem::Current().voices())
            if (voice.clip && voice.clip->name() == clipName) return true;
        return false;
    }

    // Lets the pad close after the third answer.
    void WaitForClose() { Run(game::Subject::kCloseDelaySeconds + 0.1f); }

    engine::ui::Canvas canvas;
    game::GameplayCore* core = nullptr;
    game::QuizContent content;
    game::GlobalSound* sound = nullptr;
    game::YouCanThinkPad* pad = nullptr;
};

}  // namespace quiz_test
