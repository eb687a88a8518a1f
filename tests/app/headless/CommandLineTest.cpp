// The runner's and the desktop game's command lines: a bad value is refused
// with a message naming the flag, the value and the rule, and a flag whose
// value is missing never takes the next flag as its value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless/HeadlessOptions.h"

namespace {

// Parses `args` as a command line and returns the error text, empty on success. Every call also
// checks that options come back exactly when the error is empty, so a refusal without a message
// fails the test too.
std::string ErrorOf(std::vector<std::string> args) {
    // The program name fills argv[0], so the flags under test start at index 1.
    args.insert(args.begin(), "school_headless");
    // The pointers lead into the strings of `args`, so `args` must not grow or change once they
    // are taken.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::string error;
    auto parsed = app::HeadlessOptions::Parse(int(argv.size()), argv.data(), error);
    EXPECT_EQ(parsed.has_value(), error.empty());
    return error;
}

}  // namespace

TEST(CommandLine, EachBadValueNamesTheFlagTheValueAndTheRule) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each message is only the required start of the error, so an entry may stop before the full
    // rule, as the one for 800x600x2 does. "nan" has its own entry because it compares false with
    // both 0 and 1, so a plain out-of-range test would let it through. The last entry has no bad
    // value: --autoplay takes none, so --fast is read as an option of its own.
    const Case cases[] = {
        {{"--size", "0x0"}, "--size 0x0: must be WIDTHxHEIGHT, each a whole number from 1 to 16384"},
        {{"--size", "800x600x2"}, "--size 800x600x2: must be WIDTHxHEIGHT"},
        {{"--accuracy", "2"}, "--accuracy 2: must be a number from 0 to 1"},
        {{"--accuracy", "nan"}, "--accuracy nan: must be a number from 0 to 1"},
        {{"--seed", "abc"}, "--seed abc: must be a whole number from 0 to 4294967295"},
        {{"--seed", "-1"}, "--seed -1: must be a whole number from 0 to 4294967295"},
        {{"--seed", "1.5"}, "--seed 1.5: must be a whole number"},
        {{"--mode", "hard"}, "--mode hard: must be story or endless"},
        {{"--frames", "0"}, "--frames 0: must be a whole number from 1 to 1000000"},
        {{"--minutes", "0"}, "--minutes 0: must be a number from 0.01 to 1440"},
        {{"--autoplay", "--fast"}, "unknown option '--fast'"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.args);
        // rfind with position 0 can match only at the very start, so 0 means the error begins with
        // the message. The failure text reads two arguments, so each case needs at least two.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.args[0] << " " << c.args[1] << " gave: " << error;
    }
}

TEST(CommandLine, AMissingValueDoesNotSwallowTheNextFlag) {
    EXPECT_EQ(ErrorOf({"--seed", "--autoplay"}),
              "--seed: the value is missing (must be a whole number from 0 to 4294967295)");
    EXPECT_EQ(ErrorOf({"--autoplay", "--accuracy"}),
              "--accuracy: the value is missing (must be a number from 0 to 1)");
    EXPECT_EQ(ErrorOf({"--data-dir", "--report"}), "--data-dir: the value is missing (a folder)");
    // Nothing is missing here: --replay has its file, and the refusal comes from the pairing with
    // --autoplay.
    EXPECT_EQ(ErrorOf({"--autoplay", "--replay", "run.txt"}),
              "--replay plays the recorded input: it cannot be used with --autoplay");
}

TEST(CommandLine, AReplayRefusesWhatItsRecordingAlreadySays) {
    const std::pair<const char*, const char*> owns[] = {
        {"--mode", "story"}, {"--coins", "5"}, {"--ads", "none"}};
    for (const auto& [flag, value] : owns)
        EXPECT_EQ(ErrorOf({"--replay", "run.txt", flag, value}),
                  std::string(flag) + " is the recording's own: it cannot be used with --replay");
}

// The seed is the top of its range, 2^32 - 1, which a signed 32-bit integer could not hold.
TEST(CommandLine, GoodValuesAreTaken) {
    std::vector<std::string> args = {"school_headless", "--autoplay", "--seed",   "4294967295",
                                     "--accuracy",      "0.5",        "--mode",   "endless",
                                     "--size",          "640x480",    "--record", "run.txt"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::string error;
    auto o = app::HeadlessOptions::Parse(int(argv.size()), argv.data(), error);
    // ASSERT rather than EXPECT, since the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->autoplay);
    EXPECT_EQ(*o->app.seed, 4294967295u);
    EXPECT_FLOAT_EQ(o->accuracy, 0.5f);
    EXPECT_EQ(o->app.mode, 1);
    EXPECT_EQ(o->width, 640);
    EXPECT_EQ(o->height, 480);
    EXPECT_EQ(o->app.record, "run.txt");
}

// Fills the options by hand and calls GameApp::Start, so the refusal has to come from the game
// itself and not from HeadlessOptions::Parse.
TEST(CommandLine, AReplayRefusesASeedInEitherExecutable) {
    app::AppOptions options;
    options.seed = 3;
    options.replay = "run.txt";
    app::GameApp game;
    std::string error;
    EXPECT_FALSE(game.Start(options, error));
    EXPECT_EQ(error, "--seed is the recording's own: it cannot be used with --replay");
}
