/*
 * Gives game code access to the clocks held by the engine instance; nothing is stored here, and
 * advancing the clocks is left to the engine.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

static Time::State& S() {
    return Engine::Instance().timeState();
}

float Time::time() {
    // Kept as double and narrowed only here: at 36000 seconds a float moves in steps of about
    // 0.004.
    return static_cast<float>(S().time);
}
// Inside a fixed step, game code sees the fixed step as its delta.
float Time::deltaTime() {
    return S().inFixedStep ? kFixedDeltaTime : S().deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(S().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return S().unscaledDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(S().fixedTime);
}
float Time::timeScale() {
    return S().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, which pauses scaled time rather than reversing it.
    S().timeScale = std::max(0.f, scale);
}
int64_t Time::frameCount() {
    return S().frameCount;
}
int Time::targetFrameRate() {
    return S().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}

}  // namespace engine
