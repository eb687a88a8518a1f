#pragma once
// Reads a command line flag by flag. A bad value is refused with one message
// that names the flag, the value and the rule ("--accuracy 2: must be a number
// from 0 to 1"), and a flag whose value is missing never takes the next flag
// as its value ("--seed --autoplay" says the seed is missing).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class ArgReader {
  public:
    ArgReader(int argc, char** argv) : args_(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0)) {}

    bool Done() const { return next_ >= args_.size() || !error_.empty(); }
    // The next flag; call Done() first.
    const std::string& NextFlag() { return flag_ = args_[next_++]; }

    // The value of the flag just read, or nothing (with the error set).
    std::optional<std::string> Text(std::string_view rule);
    std::optional<double> Number(double lo, double hi);
    std::optional<long long> WholeNumber(long long lo, long long hi);
    // WIDTHxHEIGHT, each from 1 to `largest`.
    std::optional<std::pair<int, int>> Size(int largest);
    // The index of the value among `choices`.
    std::optional<int> Choice(const std::vector<std::string>& choices);

    void FailUnknown() { error_ = "unknown option '" + flag_ + "'"; }
    const std::string& error() const { return error_; }

  private:
    // The raw value, or nothing when the flag is last or the next argument is a flag.
    std::optional<std::string> Raw(std::string_view rule);
    void FailValue(const std::string& value, std::string_view rule);

    std::vector<std::string> args_;
    size_t next_ = 0;
    std::string flag_;
    std::string error_;
};

}  // namespace app
