// The one frame every loop runs: the keys a desktop player presses are
// answered the same way with no window, and a replay plays through the frame
// on its recorded input alone.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/shared/GameFrame.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/InputField.h"
#include "tests/game/hud/HudFixture.h"
#include "tests/support/TestEngine.h"

using engine::InputEvent;
using engine::Key;

namespace {

// A window as the app's keys see it: what they asked of it.
class FakeScreen : public app::FrameScreen {
  public:
    FakeScreen(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void CaptureMouse(bool on) override { captured = on; }
    void SetTextInput(bool on) override { textInput = on; }

    bool captured = false, textInput = false;

  private:
    int width_, height_;
};

// A device that hands in whatever the test queued for the next frame.
struct QueuedEvents {
    std::vector<InputEvent> next;
    // Events offered while the frame passed no feed, which is how a test sees that live input was
    // turned away.
    int dropped = 0;
    bool open = true;
    // The queue is emptied whether or not there is a feed, so no event leaks into a later frame.
    // The result tells the frame whether the device is still there; false ends that frame early.
    bool operator()(engine::InputFeed* feed) {
        for (const InputEvent& e : next)
            if (feed)
                feed->Apply(e);
            else
                ++dropped;
        next.clear();
        return open;
    }
};

class GameFrameHudTest : public testing_support::HudTest {
  protected:
    // The time scale is static and the pause menu sets it to 0, so a test that fails while paused
    // would otherwise leave time frozen for the tests after it.
    ~GameFrameHudTest() override { engine::Time::SetTimeScale(1); }

    void Frame(std::vector<InputEvent> events = {}) {
        device.next = std::move(events);
        frame.Run(1.f / 60);
    }
    // Down and up go in separate frames, so the key is seen held for one whole frame before it is
    // let go.
    void Press(Key key) {
        Frame({InputEvent::KeyChange(key, true)});
        Frame({InputEvent::KeyChange(key, false)});
    }
    bool PauseShown() { return Find(game::HudPaths::kPausePanel)->activeSelf(); }
    bool HintShown() { return Find(game::HudPaths::kMouseCaptureHint)->activeSelf(); }

    FakeScreen screen{1920, 1080};
    app::InputTape tape;  // neither recording nor replaying
    QueuedEvents device;
    // Declared last because members are built in order and the frame is handed the tape, the
    // screen and the device. std::ref makes it call this very device; a copy would never see the
    // events that Frame() queues. The null second entry means nothing is drawn.
    app::GameFrame frame{eng(), tape, screen, {std::ref(device), nullptr}};
};

}  // namespace

TEST_F(GameFrameHudTest, TheDesktopKeysAreAnsweredWithNoWindowThroughTheSameFrame) {
    EXPECT_FALSE(HintShown());
    Press(Key::M);
    EXPECT_TRUE(screen.captured) << "M in play captures the mouse for looking";
    EXPECT_TRUE(HintShown()) << "the HUD says the mouse is captured and how to free it";
    EXPECT_FALSE(screen.textInput) << "in play the letters are walking keys";

    Press(Key::Escape);
    EXPECT_TRUE(PauseShown()) << "Escape opens the pause menu headless as on the desktop";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(screen.captured) << "the pause menu gets the pointer back";
    EXPECT_FALSE(HintShown());
    EXPECT_TRUE(screen.textInput);

    // M is pressed while paused and must not toggle the look. If it did, the capture chosen before
    // the pause would be off once play resumes, and the check after the second Escape would fail.
    Press(Key::M);  // a letter on the think pad: the look stays as it was
    Press(Key::Escape);
    EXPECT_FALSE(PauseShown());
    // Sixty frames of 1/60 s give the closing interstitial one second.
    for (int i = 0; i < 60; ++i) Frame();  // the interstitial on leaving the pause menu closes
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(screen.captured) << "play goes on with the look the player chose";
    EXPECT_FALSE(screen.textInput);
}

TEST_F(GameFrameHudTest, AFocusedTextFieldOwnsEveryKey) {
    auto canvas = std::make_shared<engine::ui::Canvas>();
    auto& field = canvas->root().AddChild<engine::ui::InputField>("Name");
    eng().canvases().Add(canvas, 50);
    field.Focus();
    // Typing a name: the letters come as keys and as text.
    for (Key key : {Key::M, Key::E, Key::Escape, Key::W}) {
        // M arrives as a key and as the text "m", while the other keys carry an empty text, so the
        // field must end up holding exactly "m". The polled key state has to stay up even in the
        // frame of the press.
        Frame({InputEvent::KeyChange(key, true), InputEvent::Typed(key == Key::M ? "m" : "")});
        EXPECT_FALSE(eng().input().GetKey(key)) << engine::KeyName(key) << " is the field's";
        Frame({InputEvent::KeyChange(key, false)});
    }
    EXPECT_EQ(field.text(), "m");
    EXPECT_FALSE(screen.captured) << "a typed m captures nothing";
    EXPECT_FALSE(PauseShown()) << "Escape in the field pauses nothing";

    // Ending the edit gives the keys back, which shows that the focus was what held M back and not
    // something left over from the typing.
    field.EndEdit();
    Press(Key::M);
    EXPECT_TRUE(screen.captured) << "with no field focused, M is the look's again";
}

TEST_F(GameFrameHudTest, LeavingTheRunGivesThePointerBackForTheMenuAndTheNextRun) {
    Press(Key::M);
    ASSERT_TRUE(screen.captured);
    // The mouse is still captured when the HUD goes, so the frame itself must notice that play is
    // over and release it without any key press.
    engine::Destroy(&hud->gameObject());  // the scene is left for the menu
    Frame();
    Frame();
    EXPECT_FALSE(screen.captured) << "the menu's buttons get the pointer";
    Press(Key::M);
    EXPECT_FALSE(screen.captured) << "M on the menu captures nothing";

    // A capture chosen in the last run must not carry over: the new HUD starts with the pointer
    // free and the hint hidden.
    hud = game::HudBuilder::Build(nullptr);  // the next run
    Run(kPastOpeningFade);
    Frame();
    EXPECT_FALSE(screen.captured) << "the next run starts with the pointer";
    EXPECT_FALSE(HintShown());
}

TEST(GameFrameTest, AReplayPlaysThroughTheFrameOnItsRecordedInputAlone) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "run.rec";
    // Frame by frame: M pressed and released, then W held.
    const std::vector<std::vector<InputEvent>> script = {
        {InputEvent::KeyChange(Key::M, true)},
        {InputEvent::KeyChange(Key::M, false)},
        {},
        {InputEvent::KeyChange(Key::W, true)},
        {},
    };
    struct Seen {
        int64_t frame;
        Key key;
        bool down;
        bool operator==(const Seen&) const = default;
    };
    // Kept by hand from the script, because the recorder takes the feed's observer slot while it
    // records.
    std::vector<Seen> recorded;
    FakeScreen recordedScreen(800, 600);
    {
        // The recording engine lives in its own block, so it is gone before the replaying one is
        // made and the two runs share nothing but the file.
        engine::Engine eng;
        app::InputTape tape;
        std::string error;
        ASSERT_TRUE(tape.StartRecording(file, {1, 0, 0, "", "abc", {}}, eng, error)) << error;
        QueuedEvents device;
        app::GameFrame frame(eng, tape, recordedScreen, {std::ref(device), nullptr});
        for (const auto& events : script) {
            for (const InputEvent& e : events)
                recorded.push_back({engine::Time::frameCount(), e.key, e.down});
            device.next = events;
            ASSERT_TRUE(frame.Run(0.025f));
        }
        tape.Finish(eng);
    }

    engine::Engine eng;
    app::InputTape tape;
    std::string error;
    ASSERT_TRUE(tape.LoadReplay(file, "abc", error)) << error;
    std::vector<Seen> seen;
    eng.inputFeed().SetObserver([&](const InputEvent& e) {
        seen.push_back({engine::Time::frameCount(), e.key, e.down});
    });
    // The viewer's size, its 1/60 s step and its S key all differ from the recording, so a value
    // leaking in from the live side shows up in the checks below.
    FakeScreen viewer(1280, 720);
    QueuedEvents device;
    int drawn = 0;
    app::GameFrame frame(eng, tape, viewer, {std::ref(device), [&] { ++drawn; }});
    int frames = 0;
    while (!tape.Finished(eng)) {
        // The viewer's own presses are not the run's.
        device.next = {InputEvent::KeyChange(Key::S, true)};
        ASSERT_TRUE(frame.Run(1.f / 60));
        EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.025f) << "the recorded frame time";
        EXPECT_EQ(eng.canvases().screenSize(), (engine::Vector2{800, 600})) << "the recorded size";
        // Stops the loop if the tape never reports its end; five frames are expected.
        ASSERT_LT(++frames, 10);
    }
    // The script's last frame has no events and must still be played, so the end of the tape is
    // counted in frames and not taken from the last event.
    EXPECT_EQ(frames, int(script.size()));
    EXPECT_EQ(drawn, frames);
    EXPECT_EQ(seen, recorded);
    // One S press is offered per frame and each is dropped, since the frame passes the device no
    // feed during a replay.
    EXPECT_EQ(device.dropped, frames);
    // W was pressed in the fourth frame and never released, so it is still held at the end.
    EXPECT_TRUE(eng.input().GetKey(Key::W));
    EXPECT_FALSE(eng.input().GetKey(Key::S));
    EXPECT_FALSE(viewer.captured) << "a replay's look is in its recording: the pointer stays";
}

TEST(GameFrameTest, AFrameWhoseDeviceIsGoneEndsUntickedAndUndrawn) {
    engine::Engine eng;
    app::InputTape tape;
    FakeScreen screen(640, 480);
    QueuedEvents device;
    int drawn = 0;
    app::GameFrame frame(eng, tape, screen, {std::ref(device), [&] { ++drawn; }});
    ASSERT_TRUE(frame.Run(1.f / 60));
    device.open = false;
    EXPECT_FALSE(frame.Run(1.f / 60));
    // The count stays at 1 from the first frame: the device is asked before the tick and the
    // drawing, and its refusal skips both.
    EXPECT_EQ(engine::Time::frameCount(), 1);
    EXPECT_EQ(drawn, 1);
}
