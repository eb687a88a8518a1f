/*
 * Formats each message once and hands it to stderr, the rolling log file and the current Capture.
 * Write does this under one mutex, so lines from several threads don't mix. The shared state is
 * built on first use, and the file is opened by the first Write. Captures form a chain through
 * previous_, so they must end in the reverse order of their creation.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/storage/DataFolder.h"
#include "engine/storage/RollingFile.h"

namespace engine {

namespace {
// A game left running for days keeps its log below this, plus one older
// generation (log.txt.1).
constexpr std::uintmax_t kLogMaxBytes = 1u << 20;

struct LogState {
    std::mutex mutex;
    std::unique_ptr<RollingFile> file;
    bool quiet = false;
    Log::Capture* capture = nullptr;
    std::string filePath;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enum.
    return "?";
}
std::string Stamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    // The part of the second that time_t drops: a count ending in 45123 ms gives 123.
    int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
    return buf;
}
}  // namespace

void Log::Info(std::string_view m) {
    Write(LogLevel::Info, m);
}
void Log::Warning(std::string_view m) {
    Write(LogLevel::Warning, m);
}
void Log::Error(std::string_view m) {
    Write(LogLevel::Error, m);
}
void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // Taken before the stamp, so stamps are read in the order lines are written. The mutex is not
    // recursive: nothing called below may log, or it would deadlock.
    std::lock_guard lock(s.mutex);
    std::string line = "[" + Stamp() + "] [" + LevelName(level) + "] " + std::string(message) + "\n";
    // Errors reach stderr even in quiet mode.
    if (!s.quiet || level == LogLevel::Error) std::fputs(line.c_str(), stderr);
    // The data folder may change (tests point it elsewhere); follow it.
    std::string path = (DataFolder::Path() / "log.txt").string();
    if (path != s.filePath) {
        s.filePath = path;
        s.file = std::make_unique<RollingFile>(path, kLogMaxBytes);
    }
    // A log that cannot be written (a full disk) still reaches stderr.
    std::string ignored;
    s.file->Append(line, ignored);
    // Captures get the bare message, without stamp or level text.
    if (s.capture) s.capture->lines_.emplace_back(level, std::string(message));
}

Log::Capture::Capture() {
    std::lock_guard lock(State().mutex);
    previous_ = State().capture;
    // Only the newest Capture receives lines; the outer one resumes when it ends.
    State().capture = this;
}

Log::Capture::~Capture() {
    std::lock_guard lock(State().mutex);
    State().capture = previous_;
}

bool Log::Capture::Contains(LogLevel level, std::string_view fragment) const {
    for (auto& [l, text] : lines_)
        if (l == level && text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
