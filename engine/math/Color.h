#pragma once
// Colours as four floats in [0, 1]. Equality is exact per channel; callers that
// want a tolerance (the art quiz) say so themselves.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    static Color Lerp(Color a, Color b, float t);
    // "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
    static std::optional<Color> FromHex(std::string_view hex);
    // The colour names a rich-text tag may use ("red", "white", ...).
    static std::optional<Color> FromName(std::string_view name);

    bool operator==(const Color& o) const = default;
};

}  // namespace engine
