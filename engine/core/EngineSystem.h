#pragma once
// A subsystem the engine ticks at fixed points of its frame (physics,
// navigation, audio). Systems register with Engine::AddSystem.
namespace engine {

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // After the FixedUpdate hooks of one fixed step, before after-physics callbacks.
    virtual void FixedStep(float /*dt*/) {}
    // After timers, waits, routines and tweens of the frame (step 4).
    virtual void Frame() {}
    // Before destroyed objects are removed at the end of the frame.
    virtual void EndOfFrame() {}
};

}  // namespace engine
