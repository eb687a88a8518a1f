/*
 * Takes flag values off the argument list and checks them against a rule. The typed readers word
 * their rule first, fetch the text through Raw and convert it, and on failure leave a message in
 * error_ and return nothing. Since Done is also true once an error is set, a caller's loop ends at
 * the first bad value.
 */
#include "app/shared/ArgReader.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {
// %g drops trailing zeros, so a limit of 1.0 reads "1" in the message.
std::string Trim(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}
}  // namespace

std::optional<std::string> ArgReader::Raw(std::string_view rule) {
    // A value may start with '-' (a negative number), but never with "--".
    if (next_ >= args_.size() || args_[next_].rfind("--", 0) == 0) {
        error_ = flag_ + ": the value is missing (" + std::string(rule) + ")";
        return std::nullopt;
    }
    // Moves on only when a value is taken.
    return args_[next_++];
}

void ArgReader::FailValue(const std::string& value, std::string_view rule) {
    error_ = flag_ + " " + value + ": " + std::string(rule);
}

std::optional<std::string> ArgReader::Text(std::string_view rule) {
    auto value = Raw(rule);
    if (value && value->empty()) {
        FailValue("''", rule);
        return std::nullopt;
    }
    return value;
}

std::optional<double> ArgReader::Number(double lo, double hi) {
    const std::string rule = "must be a number from " + Trim(lo) + " to " + Trim(hi);
    auto value = Raw(rule);
    if (!value) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(value->c_str(), &end);
    // An empty text also leaves *end at 0, so it needs its own test. errno catches values out of
    // double's range, and isfinite refuses "nan" and "inf", which strtod accepts.
    if (value->empty() || *end != 0 || errno != 0 || !std::isfinite(v) || v < lo || v > hi) {
        FailValue(*value, rule);
        return std::nullopt;
    }
    return v;
}

std::optional<long long> ArgReader::WholeNumber(long long lo, long long hi) {
    const std::string rule =
        "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    auto value = Raw(rule);
    if (!value) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(value->c_str(), &end, 10);
    if (value->empty() || *end != 0 || errno != 0 || v < lo || v > hi) {
        FailValue(*value, rule);
        return std::nullopt;
    }
    return v;
}

std::optional<std::pair<int, int>> ArgReader::Size(int largest) {
    const std::string rule = "must be WIDTHxHEIGHT, each a whole number from 1 to " + std::to_string(largest);
    auto value = Raw(rule);
    if (!value) return std::nullopt;
    int w = 0, h = 0, used = 0;
    // %n stores how many characters were read and is not counted in the result. "800x600px" stops
    // at 7 of 9 characters and is refused.
    if (std::sscanf(value->c_str(), "%dx%d%n", &w, &h, &used) != 2 || size_t(used) != value->size() ||
        w < 1 || h < 1 || w > largest || h > largest) {
        FailValue(*value, rule);
        return std::nullopt;
    }
    return std::pair{w, h};
}

std::optional<int> ArgReader::Choice(const std::vector<std::string>& choices) {
    // Three choices read "must be a, b or c".
    std::string rule = "must be ";
    for (size_t i = 0; i < choices.size(); ++i)
        rule += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
    auto value = Raw(rule);
    if (!value) return std::nullopt;
    for (size_t i = 0; i < choices.size(); ++i)
        if (*value == choices[i]) return int(i);
    FailValue(*value, rule);
    return std::nullopt;
}

}  // namespace app
