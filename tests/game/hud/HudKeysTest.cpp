// The desktop keys on the HUD: E, R, Shift and Escape do what the buttons do.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "tests/game/hud/HudFixture.h"

using namespace game;
using testing_support::HudTest;

namespace {

class Notebook : public engine::Component, public IInteractable {
  public:
    std::string InteractIcon() const override { return "notebook"; }
    void Interact(IItemInteractor*) const override { ++presses; }
    mutable int presses = 0;
};

class HudKeysTest : public HudTest {
  protected:
    // One frame with one key change. The input's new frame begins first, then the event is
    // applied, and the step comes last so that the HUD reads the change within that frame.
    void Key(engine::Key key, bool down) {
        eng().input().NewFrame();
        eng().inputFeed().Apply(engine::InputEvent::KeyChange(key, down));
        Step(0.016f);
    }
    // Down and up fall in separate frames, so one press takes two steps of 16 ms.
    void Press(engine::Key key) {
        Key(key, true);
        Key(key, false);
    }
    bool PauseShown() { return Find(HudPaths::kPausePanel)->activeSelf(); }
};

}  // namespace

TEST_F(HudKeysTest, EPressesTheHandButtonOnlyWhileItIsLit) {
    Notebook* notebook = Make("Notebook")->AddComponent<Notebook>();
    Press(engine::Key::E);
    EXPECT_EQ(notebook->presses, 0) << "nothing looked at: the button is dark";
    hud->OverrideInteractButton(notebook);
    Press(engine::Key::E);
    EXPECT_EQ(notebook->presses, 1);
    Key(engine::Key::E, true);
    for (int frame = 0; frame < 3; ++frame) {
        // A new input frame without an event leaves the key down but brings no fresh press, so the
        // count stays at 2 over all three frames.
        eng().input().NewFrame();
        Step(0.016f);
    }
    EXPECT_EQ(notebook->presses, 2) << "held down, it presses once";
    Key(engine::Key::E, false);
}

// Running is the toggle or the held key: R switches the toggle on and off over two presses, while
// Shift counts only until its release.
TEST_F(HudKeysTest, RFlipsTheRunToggleAndShiftRunsWhileHeld) {
    EXPECT_FALSE(hud->IsRunning());
    Press(engine::Key::R);
    EXPECT_TRUE(hud->controls().tglRun->isOn());
    EXPECT_TRUE(hud->IsRunning());
    Press(engine::Key::R);
    EXPECT_FALSE(hud->IsRunning());
    Key(engine::Key::Shift, true);
    EXPECT_TRUE(hud->IsRunning());
    EXPECT_FALSE(hud->controls().tglRun->isOn()) << "holding leaves the toggle as it was";
    Key(engine::Key::Shift, false);
    EXPECT_FALSE(hud->IsRunning());
}

TEST_F(HudKeysTest, EscapePausesAndResumesButNeverOverAStoppedGame) {
    Press(engine::Key::Escape);
    EXPECT_TRUE(PauseShown());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // An E press during the pause must not get in the way of the Escape that follows.
    Press(engine::Key::E);
    Press(engine::Key::Escape);
    EXPECT_FALSE(PauseShown());
    Run(1);  // the interstitial on leaving the pause menu closes
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // Here the world is stopped while the pause panel is hidden, so Escape cannot go by the time
    // scale alone: it has to tell this stop from the pause menu's own.
    engine::Time::SetTimeScale(0);  // the think pad or an end screen stopped the game
    Press(engine::Key::Escape);
    EXPECT_FALSE(PauseShown()) << "resuming from there would run the world under the pad";
    engine::Time::SetTimeScale(1);
}
