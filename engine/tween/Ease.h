/*
 * Maps a tween's linear progress to eased progress; each curve starts at 0 and ends at 1, and t is
 * not clamped here.
 */
#pragma once
namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };
// What a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

inline float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5: both give 0.5.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    }
    return t;
}

}  // namespace engine
