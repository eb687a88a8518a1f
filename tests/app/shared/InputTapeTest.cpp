// A recording hands back every input event at its frame, with the frame's
// time and size, and a replay refuses files it cannot trust.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "app/shared/InputTape.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

using engine::InputEvent;

namespace {

// What reached the engine's feed, frame by frame.
struct Seen {
    int64_t frame;
    InputEvent::Kind kind;
    // Holds every field of the event as text, so that one string comparison covers all kinds of
    // event and a failure prints readably.
    std::string detail;
    bool operator==(const Seen&) const = default;
};

// Fields that a kind of event does not use are written too, so a replay that fills one of them
// with something else also fails.
std::string Detail(const InputEvent& e) {
    return std::to_string(e.finger) + " " + std::to_string(e.position.x) + "," +
           std::to_string(e.position.y) + " " + engine::KeyName(e.key) + (e.down ? " down " : " up ") +
           std::to_string(e.amount) + " " + e.text;
}

// One engine per run of the script, as each process has its own.
struct TapeRun {
    engine::Engine eng;
    std::vector<Seen> seen;
    std::vector<app::TapeFrame> played;
    TapeRun() {
        // Notes each event together with the frame count at the moment it reaches the feed.
        // Starting a recording on this engine replaces this observer, so `seen` is of use only in
        // runs that replay.
        eng.inputFeed().SetObserver([this](const InputEvent& e) {
            seen.push_back({engine::Time::frameCount(), e.kind, Detail(e)});
        });
    }
    // One frame as the loops run it: events first, then the tape, then the tick.
    void Frame(app::InputTape& tape, const std::vector<InputEvent>& events, app::TapeFrame size) {
        // Starts the new input frame before any event is applied, so that per-frame state such as
        // key presses belongs to the frame about to be ticked.
        eng.input().NewFrame();
        for (const InputEvent& e : events) eng.inputFeed().Apply(e);
        // While recording, the tape takes down the size it is given. While replaying, it applies
        // the recorded events and overwrites `size` with the recorded time and dimensions, so it
        // has to run before the tick that uses the seconds.
        tape.Frame(eng, size);
        eng.Tick(size.seconds);
        // Stored after the tape has had its say, so a replay run keeps the values from the file
        // and not the empty ones passed in.
        played.push_back(size);
    }
};

class InputTapeTest : public ::testing::Test {
  protected:
    testing_support::TempFolder folder;
    std::filesystem::path file = folder.path() / "run.rec";
};

}  // namespace

TEST_F(InputTapeTest, AReplayFeedsEveryEventAtItsFrameWithTheRecordedTimesAndSizes) {
    // Five frames with eight events, among them a frame with none and one with four kinds at once.
    // The typed text is a two-byte UTF-8 letter followed by 7; its literal is split because a hex
    // escape would otherwise take the 7 as another digit.
    const std::vector<std::vector<InputEvent>> script = {
        {InputEvent::Touch(InputEvent::Kind::TouchDown, 3, {640.25f, 360.5f})},
        {InputEvent::Touch(InputEvent::Kind::TouchMove, 3, {650, 361}),
         InputEvent::KeyChange(engine::Key::W, true)},
        {},
        {InputEvent::Touch(InputEvent::Kind::TouchUp, 3, {650, 361}),
         InputEvent::Typed("\xc3\xa9"
                           "7"),
         InputEvent::Scroll(-1), InputEvent::Look({12.5f, -3})},
        {InputEvent::KeyChange(engine::Key::W, false)},
    };
    std::vector<Seen> recorded;
    std::vector<app::TapeFrame> recordedFrames;
    {
        TapeRun run;
        app::InputTape tape;
        std::string error;
        // The save's bytes include a zero, a non-text byte and a newline, which would break a
        // format that stores files as plain lines. The explicit length of 4 is needed because a
        // string built from the bare literal would stop at the leading zero.
        const app::TapeHeader header{
            7,        1,
            500,      "reward",
            "abc123", {{"prefs.json", "{\"a\": 1}\n"}, {"Save/PlayerData", std::string("\0\xff\n ", 4)}}};
        ASSERT_TRUE(tape.StartRecording(file, header, run.eng, error)) << error;
        for (size_t i = 0; i < script.size(); ++i) {
            // Frame 2 is longer than the rest, so a replay that assumed a fixed step would be
            // caught.
            const float dt = i == 2 ? 0.05f : 1.f / 60;
            // Sizes change mid-run, as a resized window does.
            run.Frame(tape, script[i], {dt, i < 3 ? 1280 : 800, i < 3 ? 720 : 600});
        }
        // Closes the recording with its end line; without that line LoadReplay refuses the file.
        tape.Finish(run.eng);
        recordedFrames = run.played;
    }
    // The recorder is the feed's observer while it records: what it saw is the script.
    for (size_t i = 0; i < script.size(); ++i)
        for (const InputEvent& e : script[i]) recorded.push_back({int64_t(i), e.kind, Detail(e)});
    // Guards the comparison at the end: 1 + 2 + 0 + 4 + 1 events.
    ASSERT_EQ(recorded.size(), 8u);

    TapeRun replay;
    app::InputTape tape;
    std::string error;
    ASSERT_TRUE(tape.LoadReplay(file, "abc123", error)) << error;
    EXPECT_EQ(tape.header().seed, 7u);
    EXPECT_EQ(tape.header().mode, 1);
    EXPECT_EQ(tape.header().coins, 500);
    EXPECT_EQ(tape.header().ads, "reward");
    const std::vector<app::StartFile> files = {{"prefs.json", "{\"a\": 1}\n"},
                                               {"Save/PlayerData", std::string("\0\xff\n ", 4)}};
    EXPECT_EQ(tape.header().files, files) << "the files the run started from, byte for byte";
    while (!tape.Finished(replay.eng)) replay.Frame(tape, {}, {});
    // Must hold before the loop below, which uses the same index in both lists.
    ASSERT_EQ(replay.played.size(), recordedFrames.size());
    for (size_t i = 0; i < replay.played.size(); ++i) {
        EXPECT_FLOAT_EQ(replay.played[i].seconds, recordedFrames[i].seconds) << "frame " << i;
        EXPECT_EQ(replay.played[i].width, recordedFrames[i].width) << "frame " << i;
        EXPECT_EQ(replay.played[i].height, recordedFrames[i].height) << "frame " << i;
    }
    EXPECT_EQ(replay.seen, recorded);
}

TEST_F(InputTapeTest, AReplayRefusesOtherContentAndDamagedFilesWithTheReason) {
    {
        TapeRun run;
        app::InputTape tape;
        std::string error;
        // The fifth header value names the game content. LoadReplay compares it with the one it is
        // given, so "aaaa" loads and "bbbb" is refused.
        ASSERT_TRUE(tape.StartRecording(file, {1, 0, 0, "", "aaaa", {}}, run.eng, error));
        run.Frame(tape, {}, {0.016f, 640, 480});
        tape.Finish(run.eng);
    }
    std::string error;
    app::InputTape other;
    EXPECT_FALSE(other.LoadReplay(file, "bbbb", error));
    EXPECT_NE(error.find("made with other game files"), std::string::npos) << error;

    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case {
        std::string content;
        std::string reason;
    };
    // Most cases cut a good one-frame recording just before its end line and add a damaged line
    // with a new end, so everything ahead of the damage is valid and the reason must come from the
    // added part. In the case with frames 5 and 2, for instance, both lines are well formed and
    // only their order is wrong. The seed 99999999999 does not fit in 32 bits.
    const Case cases[] = {
        {"", "empty"},
        {"hello\n", "not a recording of this game"},
        {text.substr(0, text.rfind("end")), "no end line"},
        {text + "k 9 W 1\n", "a line after the end line"},
        {text.substr(0, text.rfind("end")) + "k 0 Banana 1\nend 1\n", "cannot read 'k 0 Banana 1'"},
        {text.substr(0, text.rfind("end")) + "d 5 0 1 1\nd 2 0 1 1\nend 9\n", "frames must not go back"},
        {text.substr(0, text.rfind("end")) + "ads some\nend 1\n", "ads must be reward or none"},
        {"school-recording 2\nseed 99999999999\n", "seed must be a whole number from 0 to 4294967295"},
        {text.substr(0, text.rfind("end")) + "f 1 0 640 480\nend 2\n", "a frame's time must be"},
        {text.substr(0, text.rfind("end")) + "f 1 7200 640 480\nend 2\n", "a frame's time must be"},
        {text.substr(0, text.rfind("end")) + "f 1 0.1 99999 480\nend 2\n", "a screen size must be"},
        {text.substr(0, text.rfind("end")) + "d 1 0 5e6 4\nend 2\n", "a position or amount must be"},
        {text.substr(0, text.rfind("end")) + "s 1 1e30\nend 2\n", "a position or amount must be"},
        {text.substr(0, text.rfind("end")) + "end 99999999999\n", "a bad end frame"},
        {text.substr(0, text.rfind("end")) + "q 1 2\nend 2\n", "an unknown line"},
    };
    for (const Case& c : cases) {
        // The temporary stream is closed at the end of this statement, so the whole content is on
        // disk before LoadReplay opens the file.
        std::ofstream(file, std::ios::trunc) << c.content;
        app::InputTape tape;
        EXPECT_FALSE(tape.LoadReplay(file, "aaaa", error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// A kill can stop the recorder anywhere in the file: every cut says so,
// whatever half line it leaves.
TEST_F(InputTapeTest, ARecordingCutShortAnywhereSaysItEndsEarly) {
    {
        TapeRun run;
        app::InputTape tape;
        std::string error;
        // The seed is above 2147483647, the largest signed 32-bit number, so the good load below
        // also shows that seeds are read as unsigned.
        ASSERT_TRUE(tape.StartRecording(file, {4000000000u, 1, 20, "none", "aaaa", {{"prefs.json", "{}"}}},
                                        run.eng, error));
        run.Frame(tape, {InputEvent::Touch(InputEvent::Kind::TouchDown, 1, {640.5f, 360})},
                  {0.016f, 640, 480});
        run.Frame(tape, {InputEvent::KeyChange(engine::Key::W, true), InputEvent::Typed("ab")},
                  {0.033f, 640, 480});
        // A note adds another kind of line to the file, so the cuts fall inside that one as well.
        tape.Note("walks");
        run.Frame(tape, {InputEvent::Touch(InputEvent::Kind::TouchUp, 1, {650, 365}), InputEvent::Scroll(-1)},
                  {0.016f, 800, 600});
        tape.Finish(run.eng);
    }
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string error;
    // The uncut file has to load first; otherwise the refusals below could have some cause other
    // than the cut.
    ASSERT_TRUE(app::InputTape().LoadReplay(file, "aaaa", error)) << error;
    // Cuts start after the first line, since a file without its full opening line need not be
    // known as a recording at all. They go on byte by byte up to the end line, so they fall both
    // between lines and inside them, where the half line could also look like a damaged one.
    for (size_t cut = text.find('\n') + 1; cut < text.rfind("end"); ++cut) {
        std::ofstream(file, std::ios::trunc) << text.substr(0, cut);
        app::InputTape tape;
        EXPECT_FALSE(tape.LoadReplay(file, "aaaa", error)) << cut;
        EXPECT_NE(error.find("the recording ends early"), std::string::npos) << cut << ": " << error;
    }
}

TEST_F(InputTapeTest, ARecordingFarLargerThanAnyRunIsRefusedUnread) {
    std::ofstream(file) << "school-recording 2\n";
    // The file grows to 2^32 bytes, 4 GiB, behind a valid first line, so the refusal must come
    // from the size and not from the opening. File systems with sparse files store almost nothing
    // for the added part.
    std::filesystem::resize_file(file, uintmax_t{1} << 32);
    app::InputTape tape;
    std::string error;
    EXPECT_FALSE(tape.LoadReplay(file, "aaaa", error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}
