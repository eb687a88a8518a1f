#pragma once
// The engine log: time-stamped lines to stderr and to log.txt in the data folder.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Stops writing to stderr (the file still gets every line); the headless
    // runner and noisy tests use it.
    static void SetQuiet(bool quiet);

    // Collects every line written while it lives; for tests that check what was logged.
    class Capture {
      public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<std::pair<LogLevel, std::string>>& lines() const { return lines_; }
        bool Contains(LogLevel level, std::string_view fragment) const;

      private:
        friend class Log;
        std::vector<std::pair<LogLevel, std::string>> lines_;
        Capture* previous_ = nullptr;
    };
};

}  // namespace engine
