/*
 * Builds the widgets that all subject panels share and stores references to them in the Subject,
 * which drives them from then on: its marks are filled as answers come in, its timer empties the
 * bar, and the confirm button calls its Answer.
 */
#include "game/quiz/SubjectPanelBuilder.h"

#include "engine/ui/Image.h"
#include "game/foundation/ClickBinding.h"
#include "game/quiz/QuizWidgets.h"
#include "game/quiz/Subject.h"

namespace game::SubjectPanelBuilder {

using engine::ui::Image;
using QuizWidgets::Pin;

engine::ui::Widget& Build(Subject& subject, engine::ui::Widget& board, const std::string& name,
                          const std::string& title) {
    auto& panel = board.AddChild<engine::ui::Widget>(name);
    panel.rectTransform().Stretch();
    panel.SetActive(false);  // the subject shows it while its object is active
    subject.panel = &panel;

    auto& heading = QuizWidgets::AddText(panel, "Title", title, 56);
    Pin(heading, {0, 1}, {40, -30}, {600, 80});
    QuizWidgets::PinUpright(heading, {0, 1}, {40, -30}, {380, 80});  // clear of the danger light

    auto& marks = panel.AddChild<engine::ui::Widget>("Checks");
    // Three marks of 72 and two gaps of 16 make 248. The marks start at 0, 88 and 176, so the last
    // one ends exactly at the edge; the width must change along with kQuestionCount.
    Pin(marks, {1, 1}, {-40, -30}, {3 * 72 + 2 * 16, 72});
    for (int i = 0; i < Subject::kQuestionCount; ++i) {
        auto& mark = marks.AddChild<Image>("Check" + std::to_string(i));
        Pin(mark, {0, 1}, {static_cast<float>(i) * (72 + 16), 0}, {72, 72});
        mark.SetAlpha(0);  // nothing shows until the question is answered
        mark.SetRaycastTarget(false);
        // Subject looks marks up by question index, so they must be added in question order, and
        // only once per subject.
        subject.checks.emplace_back(&mark);
    }
    subject.correct = engine::ui::Sprite("check");
    subject.wrong = engine::ui::Sprite("cross");

    auto& track = panel.AddChild<Image>("TimeTrack");
    QuizWidgets::PinAcross(track, 130, 28, 40);
    track.SetColor({0.05f, 0.07f, 0.06f, 1});
    track.SetRaycastTarget(false);
    auto& bar = track.AddChild<Image>("TimeBar");
    bar.rectTransform().Stretch();
    bar.SetColor({0.98f, 0.75f, 0.2f, 1});
    // Subject shortens the bar through its fill amount, not its size: after 2 of the 5 seconds the
    // fill stands at 0.6.
    bar.SetFillMethod(engine::ui::FillMethod::Horizontal);
    bar.SetRaycastTarget(false);
    subject.timeBar = &bar;

    auto& confirm = QuizWidgets::AddButton(panel, "Confirm", "OK", QuizWidgets::kConfirmFace);
    Pin(confirm, {1, 0}, {-40, 40}, {320, 120});
    // The timer calls the same method when it runs out, so a press and a timeout are judged alike.
    OnClick(confirm, subject, &Subject::Answer);
    subject.confirmButton = &confirm;
    return panel;
}

}  // namespace game::SubjectPanelBuilder
