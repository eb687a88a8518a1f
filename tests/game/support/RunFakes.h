/*
 * Lets a test run game parts without the real HUD and player, and observe what those parts do. The
 * fakes are components as well as ports, so they sit on ordinary game objects; a test sets their
 * public fields to choose the answers and reads their vectors to see the calls. SignalLog gathers
 * hub signals in one list, and MakeGlobalData supplies the shared definitions such parts look up.
 */
#pragma once
// Stand-ins for the later parts of the game, handed to the parts under test
// as their peers, and a listener that writes down which hub signals it heard, in order.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/foundation/SignalHub.h"
#include "game/ports/IHud.h"
#include "game/ports/IPlayer.h"
#include "game/run/GlobalData.h"

namespace testing_support {

class FakeHud : public engine::Component, public game::IHud {
  public:
    bool HasStarted() const override { return started; }
    void Notice(const std::string& text, float seconds) override { notices.emplace_back(text, seconds); }
    std::vector<std::pair<std::string, float>> notices;
    // Ready by default; a test sets it to false to have the HUD report that it has not started
    // yet.
    bool started = true;
};

class FakePlayer : public engine::Component, public game::IPlayer {
  public:
    engine::Vector3 Position() const override { return position; }
    engine::GameObject* Body() const override { return &gameObject(); }
    bool IsLocking() const override { return locking; }
    // The change is only written down: neither a stamina value nor a timer follows from it.
    void ChangeStatminaMultiplier(float multiplier, float seconds) override {
        staminaChanges.emplace_back(multiplier, seconds);
    }
    // Independent of Body()'s transform: moving one does not move the other, so a test that needs
    // both to agree sets both.
    engine::Vector3 position;
    bool locking = false;
    std::vector<std::pair<float, float>> staminaChanges;
};

// One list for all signals keeps their order relative to each other, which a counter for each
// signal would lose.
class SignalLog : public engine::Component {
  public:
    // Signals raised before Start has run are not in the list, so the log must have started before
    // the action under test.
    void Start() override {
        using game::SignalHub;
        Listen(SignalHub::OnNotebookCollected, &SignalLog::Notebook);
        Listen(SignalHub::OnItemCollectedUpdate, &SignalLog::ItemCollected);
        Listen(SignalHub::OnGameInited, &SignalLog::GameInited);
        Listen(SignalHub::OnWrong, &SignalLog::Wrong);
        Listen(SignalHub::OnDetentionTimeChange, &SignalLog::Detention);
        Listen(SignalHub::OnPlaytimeTimesChange, &SignalLog::Playtime);
        Listen(SignalHub::OnPlaytimeJump, &SignalLog::Jump);
        Listen(SignalHub::OnKabedoned, &SignalLog::Kabedoned);
        Listen(SignalHub::OnPhoneRing, &SignalLog::Phone);
        Listen(SignalHub::OnLose, &SignalLog::Lose);
        Listen(SignalHub::OnWin, &SignalLog::Win);
        Listen(SignalHub::OnPlayerRevive, &SignalLog::Revive);
    }
    // No unsubscribing: the hub skips listeners whose owner is gone.

    std::vector<std::string> heard;

  private:
    // Takes signals without arguments only; passing this names the owner by which the hub
    // recognises a listener that is gone.
    void Listen(game::Signal<>& signal, void (SignalLog::*handler)()) { signal.AddListener(this, handler); }
    // Each handler writes the signal's name without its leading On, so OnPhoneRing is heard as
    // PhoneRing.
    void Notebook() { heard.push_back("NotebookCollected"); }
    void ItemCollected() { heard.push_back("ItemCollectedUpdate"); }
    void GameInited() { heard.push_back("GameInited"); }
    void Wrong() { heard.push_back("Wrong"); }
    void Detention() { heard.push_back("DetentionTimeChange"); }
    void Playtime() { heard.push_back("PlaytimeTimesChange"); }
    void Jump() { heard.push_back("PlaytimeJump"); }
    void Kabedoned() { heard.push_back("Kabedoned"); }
    void Phone() { heard.push_back("PhoneRing"); }
    void Lose() { heard.push_back("Lose"); }
    void Win() { heard.push_back("Win"); }
    void Revive() { heard.push_back("PlayerRevive"); }
};

// A GlobalData with default tuning and an empty catalogue, built the way a
// scene builds it: fields first, then the object wakes.
inline game::GlobalData* MakeGlobalData(
    std::shared_ptr<game::GameDesign> design = std::make_shared<game::GameDesign>()) {
    game::GlobalData* made = nullptr;
    engine::Instantiate(engine::Prefab{"GlobalData", [&](engine::GameObject& object) {
                                           made = object.AddComponent<game::GlobalData>();
                                           // The design is moved out, so this builder can fill
                                           // only one object. A caller that keeps its own
                                           // shared_ptr can still change the tuning afterwards.
                                           made->gameDesign = std::move(design);
                                           made->uiDefine = std::make_shared<game::UIDefine>();
                                           made->itemDefine = std::make_shared<game::ItemDefine>();
                                       }});
    return made;
}

}  // namespace testing_support
