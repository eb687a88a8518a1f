/*
 * Writes a run's input as lines of text and plays such a file back. While recording, an observer
 * on the engine's feed writes each event under the current frame count, and Frame adds the time
 * and size when they change. LoadReplay parses the whole file into two lists in frame order,
 * events and frame times, and Frame then walks each with an index that only moves forward. Both
 * directions go by the engine's frame count, so Frame has to run once before each tick.
 */
#include "app/shared/InputTape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Hash64.h"

namespace app {

namespace {

using engine::InputEvent;
// Compared whole with a file's first line, so a change to the line format needs a new number here,
// or older files would be read by the wrong rules.
constexpr const char* kMagic = "school-recording 2";

// Nine significant digits bring any finite float back to exactly the same value: a sixtieth of a
// second is written 0.0166666675. With fewer, a replay's times and positions would drift from the
// run's.
std::string Real(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

// Two digits a byte keep text with spaces or line breaks in one word on one line: "k" becomes 6b.
// The loop takes unsigned chars because a negative one, from a byte above 127, would index outside
// `digits`.
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The reverse of Hex: 6b gives "k". An odd length cannot be whole bytes and gives nothing.
std::optional<std::string> FromHex(const std::string& hex) {
    if (hex.size() % 2) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        if (std::sscanf(hex.substr(i, 2).c_str(), "%2x", &value) != 1) return std::nullopt;
        out += char(value);
    }
    return out;
}

constexpr const char* kEndsEarly =
    "the recording ends early, with no end line (was the game stopped while it wrote?)";
// Beyond any screen, and any place a finger or a wheel can reach.
constexpr int kMaxScreen = 16384;
constexpr float kMaxAmount = 1e6f;
// A frame's real time: more than none, so the replay moves on, and within
// what one frame of a paused or dragged window can take.
constexpr float kMaxFrameSeconds = 3600;

// The first word sorts a line: one of these letters is an event, and anything else is taken for a
// header field. A new event letter has to be added both here and in ReadEvent, whose last branch
// takes whatever is left as text.
bool IsEventCode(const std::string& code) {
    return code.size() == 1 && std::string_view("fdmukstln").find(code[0]) != std::string_view::npos;
}

// A NaN fails this comparison, so it is refused like a number that is too large.
bool WithinReach(float v) {
    return std::fabs(v) <= kMaxAmount;
}

// Reads the rest of an event line (after its code and frame) into `entry`,
// or a frame's time and size into `frames`; gives the rule it breaks, if any.
std::string ReadEvent(const std::string& code, std::istringstream& words, InputTape::Entry& entry,
                      std::vector<std::pair<int64_t, TapeFrame>>& frames) {
    InputEvent& e = entry.event;
    std::string word;
    if (code == "f") {
        TapeFrame f;
        if (!(words >> f.seconds >> f.width >> f.height)) return "cannot read";
        // Asked as "not within the range" so that a NaN, for which both comparisons are false, is
        // refused as well.
        if (!(f.seconds > 0 && f.seconds <= kMaxFrameSeconds))
            return "a frame's time must be more than 0 and at most " + Real(kMaxFrameSeconds) + " seconds";
        if (f.width <= 0 || f.height <= 0 || f.width > kMaxScreen || f.height > kMaxScreen)
            return "a screen size must be from 1 to " + std::to_string(kMaxScreen) + " pixels a side";
        frames.emplace_back(entry.frame, f);
        return {};
    }
    if (code == "d" || code == "m" || code == "u") {
        e.kind = code == "d"   ? InputEvent::Kind::TouchDown
                 : code == "m" ? InputEvent::Kind::TouchMove
                               : InputEvent::Kind::TouchUp;
        if (!(words >> e.finger >> e.position.x >> e.position.y)) return "cannot read";
    } else if (code == "k") {
        int down = 0;
        e.kind = InputEvent::Kind::Key;
        // KeyFromName answers Key::Count for a name it does not know, which makes the line
        // unreadable.
        if (!(words >> word >> down) || (e.key = engine::KeyFromName(word)) == engine::Key::Count)
            return "cannot read";
        e.down = down != 0;
    } else if (code == "s") {
        e.kind = InputEvent::Kind::Scroll;
        if (!(words >> e.amount)) return "cannot read";
    } else if (code == "l") {
        e.kind = InputEvent::Kind::Look;
        if (!(words >> e.position.x >> e.position.y)) return "cannot read";
    } else {
        // Typed text and notes share this branch: a note borrows a Text event to carry its words,
        // and `isNote` is what later keeps it away from the engine.
        e.kind = InputEvent::Kind::Text;
        entry.isNote = code == "n";
        auto text = words >> word ? FromHex(word) : std::nullopt;
        if (!text) return "cannot read";
        e.text = *text;
    }
    // One check serves all the kinds, as fields the line did not set still have their defaults.
    if (!WithinReach(e.position.x) || !WithinReach(e.position.y) || !WithinReach(e.amount))
        return "a position or amount must be a number within " + Real(kMaxAmount);
    return {};
}

// For touch kinds only: whatever is neither down nor move comes out as 'u'. The letters must match
// those ReadEvent takes.
char TouchCode(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::TouchDown ? 'd' : kind == InputEvent::Kind::TouchMove ? 'm' : 'u';
}

// Reads a recording's lines after the first into the tape's header, events
// and frame times; each step gives the rule the recording breaks, if any.
class ReplayReader {
  public:
    // The references are the tape's own members, filled as the lines come. A recording refused
    // halfway leaves its first part in them, but the tape does not count as replaying until
    // LoadReplay's last step.
    ReplayReader(TapeHeader& header, std::vector<InputTape::Entry>& entries,
                 std::vector<std::pair<int64_t, TapeFrame>>& frames, int64_t& endFrame)
        : header_(header), entries_(entries), frames_(frames), endFrame_(endFrame) {}

    bool ended() const { return ended_; }

    // An empty answer means the line was accepted. "d 12 3 640 360" goes to EventLine and "seed 3"
    // to FieldLine; a blank line has no code and ends as an unknown line.
    std::string Line(const std::string& line) {
        std::istringstream words(line);
        std::string code;
        words >> code;
        return IsEventCode(code) ? EventLine(code, words, line) : FieldLine(code, words, line);
    }

    // What the recording lacks, read to its end.
    std::string Whole() const {
        // Asked first, because a file cut short may lack the rest too, and the cut is then the
        // reason to report.
        if (!ended_) return kEndsEarly;
        // Mode, coins, ads and files may be absent and keep the header's defaults; without these
        // two the run could not be repeated or matched to its content.
        if (!haveSeed_ || !haveContent_) return "the seed or the content checksum is missing";
        if (frames_.empty()) return "no frame times";
        return {};
    }

  private:
    std::string FieldLine(const std::string& code, std::istringstream& words, const std::string& line) {
        if (code == "seed") {
            // Read into 64 bits so that -1 or 4294967296 is seen to be out of range instead of
            // wrapping to a valid seed.
            int64_t seed = -1;
            if (!(words >> seed) || seed < 0 || seed > int64_t{UINT32_MAX})
                return "the seed must be a whole number from 0 to " + std::to_string(UINT32_MAX);
            header_.seed = uint32_t(seed);
            haveSeed_ = true;
        } else if (code == "mode") {
            if (!(words >> header_.mode) || (header_.mode != 0 && header_.mode != 1))
                return "mode must be 0 or 1";
        } else if (code == "coins") {
            if (!(words >> header_.coins) || header_.coins < 0)
                return "coins must be a whole number, 0 or more";
        } else if (code == "ads") {
            if (!(words >> header_.ads) || (header_.ads != "reward" && header_.ads != "none"))
                return "ads must be reward or none";
        } else if (code == "file") {
            std::string name, hex;
            auto fileBytes = words >> name >> hex ? FromHex(hex) : std::nullopt;
            if (!fileBytes) return "cannot read '" + line + "'";
            header_.files.push_back({name, std::move(*fileBytes)});
        } else if (code == "content") {
            // A missing value is not reported here: the flag stays false and Whole reports it at
            // the end.
            haveContent_ = bool(words >> header_.contentChecksum);
        } else if (code == "end") {
            // The end may equal the last event's frame: input fed in a frame that was then never
            // ticked carries the same count as the end line.
            if (!(words >> endFrame_) || endFrame_ < lastFrame_ || endFrame_ > InputTape::kMaxFrames)
                return "a bad end frame";
            ended_ = true;
        } else {
            return "an unknown line '" + line + "'";
        }
        return {};
    }

    std::string EventLine(const std::string& code, std::istringstream& words, const std::string& line) {
        int64_t frame = -1;
        if (!(words >> frame) || frame < 0 || frame > InputTape::kMaxFrames)
            return "cannot read '" + line + "'";
        // Frame stops at the first entry later than the present frame, so one out of order would
        // hold back or delay others. Several lines on the same frame are fine and keep their
        // order.
        if (frame < lastFrame_) return "frames must not go back";
        lastFrame_ = frame;
        InputTape::Entry entry{frame, {}, false};
        const std::string why = ReadEvent(code, words, entry, frames_);
        // Builds either "cannot read '...'" or the broken rule followed by "in '...'".
        if (!why.empty()) return why + (why == "cannot read" ? " '" : " in '") + line + "'";
        // ReadEvent has already put an "f" line among the frame times.
        if (code != "f") entries_.push_back(std::move(entry));
        return {};
    }

    TapeHeader& header_;
    std::vector<InputTape::Entry>& entries_;
    std::vector<std::pair<int64_t, TapeFrame>>& frames_;
    int64_t& endFrame_;
    bool ended_ = false, haveSeed_ = false, haveContent_ = false;
    int64_t lastFrame_ = 0;
};

}  // namespace

bool InputTape::StartRecording(const std::filesystem::path& file, const TapeHeader& header,
                               engine::Engine& engine, std::string& error) {
    // Replaces a file of the same name. From here on `recording()` is true, since it asks only
    // whether this stream is open.
    out_.open(file, std::ios::trunc);
    if (!out_) {
        error = "cannot write the recording " + file.string();
        return false;
    }
    header_ = header;
    engine_ = &engine;
    out_ << kMagic << "\nseed " << header.seed << "\nmode " << header.mode << "\ncoins " << header.coins
         << "\ncontent " << header.contentChecksum << "\n";
    if (!header.ads.empty()) out_ << "ads " << header.ads << '\n';
    for (const StartFile& start : header.files)
        out_ << "file " << start.name << ' ' << Hex(start.bytes) << '\n';
    // Set after the header is written, so that events follow it. The observer holds `this`: the
    // tape must stay where it is until Finish takes the observer off.
    engine.inputFeed().SetObserver([this](const InputEvent& event) { Write(event); });
    return true;
}

void InputTape::Write(const InputEvent& event) {
    // The count as it stands before the tick, the same number Frame compares with when the event
    // is played back.
    const int64_t frame = engine::Time::frameCount();
    switch (event.kind) {
        case InputEvent::Kind::TouchDown:
        case InputEvent::Kind::TouchMove:
        case InputEvent::Kind::TouchUp:
            out_ << TouchCode(event.kind) << ' ' << frame << ' ' << event.finger << ' '
                 << Real(event.position.x) << ' ' << Real(event.position.y) << '\n';
            break;
        case InputEvent::Kind::Key:
            // Keys go by name, so a recording does not depend on the order of the Key enum.
            out_ << "k " << frame << ' ' << engine::KeyName(event.key) << ' ' << (event.down ? 1 : 0) << '\n';
            break;
        case InputEvent::Kind::Scroll:
            out_ << "s " << frame << ' ' << Real(event.amount) << '\n';
            break;
        case InputEvent::Kind::Text:
            out_ << "t " << frame << ' ' << Hex(event.text) << '\n';
            break;
        case InputEvent::Kind::Look:
            out_ << "l " << frame << ' ' << Real(event.position.x) << ' ' << Real(event.position.y) << '\n';
            break;
    }
}

void InputTape::Note(const std::string& text) {
    // Does nothing unless a recording is open, so whoever plays can leave notes without asking
    // first.
    if (recording()) out_ << "n " << engine::Time::frameCount() << ' ' << Hex(text) << '\n';
}

void InputTape::Frame(engine::Engine& engine, TapeFrame& frame) {
    const int64_t now = engine::Time::frameCount();
    if (recording()) {
        // Written only on a change, and for the first frame: a run at a steady rate and size needs
        // a single "f" line.
        if (!lastFrame_ || lastFrame_->seconds != frame.seconds || lastFrame_->width != frame.width ||
            lastFrame_->height != frame.height)
            out_ << "f " << now << ' ' << Real(frame.seconds) << ' ' << frame.width << ' ' << frame.height
                 << '\n';
        lastFrame_ = frame;
        return;
    }
    if (!replaying_) return;
    // The latest line at or before this frame holds until the next one: with lines at frames 0 and
    // 90, frames 0 to 89 play with the first. The caller's own time and size are then overwritten.
    while (nextFrame_ < frames_.size() && frames_[nextFrame_].first <= now)
        current_ = frames_[nextFrame_++].second;
    frame = current_;
    // Hands over what is due in file order, so a press and a lift in one frame arrive as they were
    // made.
    while (nextEntry_ < entries_.size() && entries_[nextEntry_].frame <= now) {
        const Entry& entry = entries_[nextEntry_++];
        if (!entry.isNote)
            engine.inputFeed().Apply(entry.event);
        else if (onNote)
            onNote(entry.event.text);
    }
}

bool InputTape::Finished(const engine::Engine&) const {
    // The end line holds a count, not the last frame's number: with an end of 3, frames 0, 1 and 2
    // are played and the replay is over when the count reaches 3.
    return replaying_ && engine::Time::frameCount() >= endFrame_;
}

void InputTape::Finish(engine::Engine& engine) {
    // Harmless on a replay, on a plain run or when called twice, as closing the stream ends
    // `recording()`. The observer goes first, so that no event is written after the end line.
    if (!recording()) return;
    engine.inputFeed().SetObserver(nullptr);
    out_ << "end " << engine::Time::frameCount() << '\n';
    out_.close();
}

bool InputTape::LoadReplay(const std::filesystem::path& file, const std::string& contentChecksum,
                           std::string& error) {
    const std::optional<std::vector<uint8_t>> bytes = engine::ReadWholeFile(file, kMaxFileBytes, error);
    if (!bytes) {
        error = "cannot read the recording: " + error;
        return false;
    }
    const std::string text(bytes->begin(), bytes->end());
    int number = 0;
    // Takes `number` by reference, so the message names the line being read at the time of the
    // failure.
    auto fail = [&](const std::string& why) {
        error = file.string() + ":" + std::to_string(number) + ": " + why;
        return false;
    };
    ReplayReader reader(header_, entries_, frames_, endFrame_);
    for (size_t at = 0; at < text.size();) {
        // A last line without a newline gives npos, which becomes the end of the text; `at` then
        // lies past the end, which stops the loop and helps tell a half-written line from a bad
        // one.
        const size_t newline = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(at, newline - at);
        at = newline + 1;
        if (++number == 1) {
            if (line != kMagic)
                return fail("not a recording of this game (the first line is not '" + std::string(kMagic) +
                            "')");
            continue;
        }
        if (reader.ended()) return fail("a line after the end line");
        // A kill leaves a file without its end line, often in the middle of
        // a line: whatever that half line says, the recording ends early.
        if (const std::string why = reader.Line(line); !why.empty())
            return fail(at >= text.size() && text.back() != '\n' ? kEndsEarly : why);
    }
    // Still 0 only when the text had no bytes, since even a blank first line is counted and
    // compared with the magic.
    if (number == 0) return fail("the file is empty");
    if (const std::string why = reader.Whole(); !why.empty()) return fail(why);
    // Compared once the file is known to be whole, so a damaged recording is called damaged and
    // not blamed on other content.
    if (header_.contentChecksum != contentChecksum) {
        error = file.string() + ": this recording was made with other game files (content " +
                header_.contentChecksum + ", these are " + contentChecksum +
                "); it cannot be replayed with them";
        return false;
    }
    // Set last, so that a refusal above leaves Frame and Finished treating the tape as no replay.
    replaying_ = true;
    return true;
}

std::string ContentChecksum(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // A walk that broke off gives no checksum at all, not one of the files found so far.
    if (ec) return {};
    // Directory iteration has no fixed order, and each hash is the seed of the next, so the same
    // files in another order would give another checksum.
    std::sort(files.begin(), files.end());
    uint64_t hash = engine::kHash64Seed;
    for (const std::filesystem::path& path : files) {
        // Relative and with forward slashes, so that the checksum does not depend on where the
        // folder lies or on the platform's separator.
        const std::string name = path.lexically_relative(folder).generic_string();
        hash = engine::Hash64Of(name, hash);
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        hash = engine::Hash64Of(bytes, hash);
    }
    // Sixteen digits and the closing zero. Leading zeros are kept, so a hash of 255 reads
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace app
