#pragma once
// The engine's clocks. Scaled time is game time and stops at time scale 0;
// unscaled time is real time since start.
#include <cstdint>

namespace engine {

class Engine;

class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.f / 3.f;

    // Read through the current engine.
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // The engine's copy of the clocks; read it through the functions above.
    struct State {
        double time = 0, unscaledTime = 0, fixedTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        double fixedAccumulator = 0;
        int64_t frameCount = 0;
        int64_t fixedStepCount = 0;
        bool inFixedStep = false;
        int targetFrameRate = 60;
    };
};

}  // namespace engine
