#include "app/shared/InputTape.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/storage/Hash64.h"

namespace app {

namespace {

using engine::InputEvent;
constexpr const char* kMagic = "school-recording 2";

std::string Real(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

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

char TouchCode(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::TouchDown ? 'd' : kind == InputEvent::Kind::TouchMove ? 'm' : 'u';
}

}  // namespace

bool InputTape::StartRecording(const std::filesystem::path& file, const TapeHeader& header,
                               engine::Engine& engine, std::string& error) {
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
    engine.inputFeed().SetObserver([this](const InputEvent& event) { Write(event); });
    return true;
}

void InputTape::Write(const InputEvent& event) {
    const int64_t frame = engine::Time::frameCount();
    switch (event.kind) {
        case InputEvent::Kind::TouchDown:
        case InputEvent::Kind::TouchMove:
        case InputEvent::Kind::TouchUp:
            out_ << TouchCode(event.kind) << ' ' << frame << ' ' << event.finger << ' '
                 << Real(event.position.x) << ' ' << Real(event.position.y) << '\n';
            break;
        case InputEvent::Kind::Key:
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
    if (recording()) out_ << "n " << engine::Time::frameCount() << ' ' << Hex(text) << '\n';
}

void InputTape::Frame(engine::Engine& engine, TapeFrame& frame) {
    const int64_t now = engine::Time::frameCount();
    if (recording()) {
        if (!lastFrame_ || lastFrame_->seconds != frame.seconds || lastFrame_->width != frame.width ||
            lastFrame_->height != frame.height)
            out_ << "f " << now << ' ' << Real(frame.seconds) << ' ' << frame.width << ' ' << frame.height
                 << '\n';
        lastFrame_ = frame;
        return;
    }
    if (!replaying_) return;
    while (nextFrame_ < frames_.size() && frames_[nextFrame_].first <= now)
        current_ = frames_[nextFrame_++].second;
    frame = current_;
    while (nextEntry_ < entries_.size() && entries_[nextEntry_].frame <= now) {
        const Entry& entry = entries_[nextEntry_++];
        if (!entry.isNote)
            engine.inputFeed().Apply(entry.event);
        else if (onNote)
            onNote(entry.event.text);
    }
}

bool InputTape::Finished(const engine::Engine&) const {
    return replaying_ && engine::Time::frameCount() >= endFrame_;
}

void InputTape::Finish(engine::Engine& engine) {
    if (!recording()) return;
    engine.inputFeed().SetObserver(nullptr);
    out_ << "end " << engine::Time::frameCount() << '\n';
    out_.close();
}

bool InputTape::LoadReplay(const std::filesystem::path& file, const std::string& contentChecksum,
                           std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the recording " + file.string();
        return false;
    }
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        error = file.string() + ":" + std::to_string(number) + ": " + why;
        return false;
    };
    bool ended = false, haveSeed = false, haveContent = false;
    int64_t lastFrame = 0;
    while (std::getline(in, line)) {
        ++number;
        if (number == 1) {
            if (line != kMagic)
                return fail("not a recording of this game (the first line is not '" + std::string(kMagic) +
                            "')");
            continue;
        }
        if (ended) return fail("a line after the end line");
        std::istringstream words(line);
        std::string code;
        words >> code;
        if (code == "seed") {
            haveSeed = bool(words >> header_.seed);
        } else if (code == "mode") {
            words >> header_.mode;
            if (header_.mode != 0 && header_.mode != 1) return fail("mode must be 0 or 1");
        } else if (code == "coins") {
            if (!(words >> header_.coins) || header_.coins < 0)
                return fail("coins must be a whole number, 0 or more");
        } else if (code == "ads") {
            if (!(words >> header_.ads) || (header_.ads != "reward" && header_.ads != "none"))
                return fail("ads must be reward or none");
        } else if (code == "file") {
            std::string name, hex;
            auto bytes = words >> name >> hex ? FromHex(hex) : std::nullopt;
            if (!bytes) return fail("cannot read '" + line + "'");
            header_.files.push_back({name, std::move(*bytes)});
        } else if (code == "content") {
            haveContent = bool(words >> header_.contentChecksum);
        } else if (code == "end") {
            if (!(words >> endFrame_) || endFrame_ < lastFrame) return fail("a bad end frame");
            ended = true;
        } else {
            int64_t frame = -1;
            words >> frame;
            if (frame < lastFrame) return fail("frames must not go back");
            lastFrame = frame;
            Entry entry{frame, {}, false};
            InputEvent& e = entry.event;
            bool read = false;
            std::string word;
            if (code == "f") {
                TapeFrame f;
                read = bool(words >> f.seconds >> f.width >> f.height) && f.seconds >= 0 && f.width > 0 &&
                       f.height > 0;
                if (read) frames_.emplace_back(frame, f);
            } else if (code == "d" || code == "m" || code == "u") {
                e.kind = code == "d"   ? InputEvent::Kind::TouchDown
                         : code == "m" ? InputEvent::Kind::TouchMove
                                       : InputEvent::Kind::TouchUp;
                read = bool(words >> e.finger >> e.position.x >> e.position.y);
            } else if (code == "k") {
                int down = 0;
                e.kind = InputEvent::Kind::Key;
                read =
                    bool(words >> word >> down) && (e.key = engine::KeyFromName(word)) != engine::Key::Count;
                e.down = down != 0;
            } else if (code == "s") {
                e.kind = InputEvent::Kind::Scroll;
                read = bool(words >> e.amount);
            } else if (code == "l") {
                e.kind = InputEvent::Kind::Look;
                read = bool(words >> e.position.x >> e.position.y);
            } else if (code == "t" || code == "n") {
                e.kind = InputEvent::Kind::Text;
                entry.isNote = code == "n";
                auto text = words >> word ? FromHex(word) : std::nullopt;
                read = text.has_value();
                if (read) e.text = *text;
            }
            if (!read || frame < 0) return fail("cannot read '" + line + "'");
            if (code != "f") entries_.push_back(std::move(entry));
        }
    }
    if (number == 0) return fail("the file is empty");
    if (!haveSeed || !haveContent) return fail("the seed or the content checksum is missing");
    if (!ended) return fail("the recording has no end line (was the game stopped while it wrote?)");
    if (frames_.empty()) return fail("no frame times");
    if (header_.contentChecksum != contentChecksum) {
        error = file.string() + ": this recording was made with other game files (content " +
                header_.contentChecksum + ", these are " + contentChecksum +
                "); it cannot be replayed with them";
        return false;
    }
    replaying_ = true;
    return true;
}

std::string ContentChecksum(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) return {};
    std::sort(files.begin(), files.end());
    uint64_t hash = engine::kHash64Seed;
    for (const std::filesystem::path& path : files) {
        const std::string name = path.lexically_relative(folder).generic_string();
        hash = engine::Hash64Of(name, hash);
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        hash = engine::Hash64Of(bytes, hash);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace app
