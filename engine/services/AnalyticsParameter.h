#pragma once
// One parameter of an analytics event: a name with a string, a floating-point
// or an integer value.
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, int64_t> value;
};

}  // namespace engine
