#pragma once
// A run written down as its input, so it can be played again frame for frame:
// a bug report can carry one. The file is text, one record a line:
//
//   school-recording 2
//   seed 3                       the engine generator's seed
//   mode 0                       0 story, 1 endless
//   coins 500                    coins the wallet was given for the run (the runner's --coins)
//   ads reward                   how rewarded advertisements went (the runner's --ads); absent: as set
//   content 5f0c...              checksum of every file in content/
//   file prefs.json 7b22...      a file of the data folder as the run found it, hex-encoded
//   f 0 0.0166666675 1280 720    from this frame on: real seconds per frame, screen size
//   d 12 3 640 360               frame 12: finger 3 down at (640, 360)
//   m 12 3 650 360 / u 12 3 650 360   moved, lifted
//   k 40 W 1                     key W down (0: up)
//   s 40 -1                      wheel
//   t 41 6b                      typed text, hex-encoded UTF-8
//   l 42 12 0                    captured-mouse look
//   n 42 6f70656e...             a note of whoever played (the bot's moves), hex-encoded
//   end 11463                    the number of frames played
//
// Recording listens at the engine's input feed, so whatever fed the engine
// (the window, the autoplay bot) is written the same way. A replay hands the
// events back to the same feed at the same frames, with the same frame times
// and screen size, from the same settings and save, and refuses a file made
// with other content.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"

namespace app {

// A file of the data folder, by its name there, and its bytes.
struct StartFile {
    std::string name;
    std::string bytes;
    bool operator==(const StartFile&) const = default;
};

struct TapeHeader {
    uint32_t seed = 0;
    int mode = 0;
    int coins = 0;
    std::string ads;  // the runner's --ads: "reward", "none", or "" (the ad settings' own)
    std::string contentChecksum;
    // What the run started from: its settings (the camera speed among them) and its save.
    std::vector<StartFile> files;
};

struct TapeFrame {
    float seconds = 0;
    int width = 0, height = 0;
};

class InputTape {
  public:
    // A long recorded run is a few megabytes; a file beyond this
    // is refused unread.
    static constexpr uint64_t kMaxFileBytes = 64ull << 20;
    // About two days at sixty frames a second: a replay always ends.
    static constexpr int64_t kMaxFrames = 10'000'000;

    // Writes the header and then every event `engine` is fed, until Finish.
    bool StartRecording(const std::filesystem::path& file, const TapeHeader& header, engine::Engine& engine,
                        std::string& error);
    // Reads the whole file; refuses a damaged one, or one made with content
    // whose checksum is not `contentChecksum`, with a message that says which.
    bool LoadReplay(const std::filesystem::path& file, const std::string& contentChecksum,
                    std::string& error);

    bool recording() const { return out_.is_open(); }
    // Replaying: the screen size the run started with (a window opens at it).
    TapeFrame FirstFrame() const { return frames_.empty() ? TapeFrame{} : frames_.front().second; }
    bool replaying() const { return replaying_; }
    const TapeHeader& header() const { return header_; }

    // Once a frame, before the engine ticks. Recording: notes the frame's
    // time and size. Replaying: feeds the frame's events and gives back the
    // recorded time and size.
    void Frame(engine::Engine& engine, TapeFrame& frame);
    // A note of whoever plays, written with the frame it was made in.
    void Note(const std::string& text);
    // In a replay: the notes are handed here at their frames.
    std::function<void(const std::string&)> onNote;
    // Replaying: every recorded frame has been played.
    bool Finished(const engine::Engine& engine) const;
    // Recording: writes the end line and closes the file.
    void Finish(engine::Engine& engine);

    // One recorded event, or note, and its frame.
    struct Entry {
        int64_t frame = 0;
        engine::InputEvent event;
        bool isNote = false;
    };

  private:
    void Write(const engine::InputEvent& event);

    TapeHeader header_;
    std::ofstream out_;
    engine::Engine* engine_ = nullptr;
    std::optional<TapeFrame> lastFrame_;

    bool replaying_ = false;
    std::vector<Entry> entries_;
    std::vector<std::pair<int64_t, TapeFrame>> frames_;
    size_t nextEntry_ = 0, nextFrame_ = 0;
    int64_t endFrame_ = 0;
    TapeFrame current_;
};

// A checksum of every file under `folder` (names and bytes, in name order),
// in hexadecimal; empty when the folder cannot be read.
std::string ContentChecksum(const std::filesystem::path& folder);

}  // namespace app
