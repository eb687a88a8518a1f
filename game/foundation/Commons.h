#pragma once
// Small services the whole game leans on: owner-bound timers, intervals and
// waits, the internet check, and a few string, layer and scene-tree helpers.
//
// Every timer belongs to a component and dies with it: destroying the owner or
// switching its object off stops the timer for good. Starting one on an owner
// whose object is off starts nothing and hands back an empty handle. Scaled
// timers stand still while the time scale is 0; unscaled ones keep going.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/foundation/Signal.h"
#include "game/foundation/TimerHandle.h"

namespace game {

class Commons {
  public:
    Commons() = delete;

    using Callback = std::function<void()>;

    // Every timer takes its owner, then what to call, then the delay.

    // Once, after `delay` seconds of game time.
    static TimerHandle SetTimeout(engine::Component* owner, Callback callback, float delay);
    static TimerHandle SetTimeoutScaledTime(engine::Component* owner, Callback callback, float delay);
    // Once, after `delay` seconds of real time.
    static TimerHandle SetTimeoutUnscaledTime(engine::Component* owner, Callback callback, float delay);
    // Every `delay` seconds after the previous call; a late frame delays every
    // later call and nothing is caught up. Shorter than a frame: once a frame.
    static TimerHandle SetInterval(engine::Component* owner, Callback callback, float delay);
    // As SetInterval, but the first call happens before this returns.
    static TimerHandle SetIntervalCallFirst(engine::Component* owner, Callback callback, float delay);
    static TimerHandle SetIntervalUnscaledTime(engine::Component* owner, Callback callback, float delay);
    static TimerHandle WaitNextFrame(engine::Component* owner, Callback callback);
    // Checks `condition` once a frame from now on; runs `callback` at the first true.
    static TimerHandle WaitUntil(engine::Component* owner, std::function<bool()> condition,
                                 Callback callback);
    // After every physics step from the next one on (none while time stands still).
    static TimerHandle LateFixedUpdate(engine::Component* owner, Callback callback);
    // Calls back once, with whether the network has a route to the probe
    // address (the preference kReachabilityAddressKey), polling every 0.2 s
    // of real time.
    static TimerHandle CheckInternetConnection(engine::Component* owner, std::function<void(bool)> callback);

    // Stops every timer of `owner`.
    static void CancelAllTimers(engine::Component* owner);

    // Makes the pair present exactly once.
    template <class... Args, class Owner, class Base>
    static void AddListenerOnce(Signal<Args...>& events, Owner* owner, void (Base::*handler)(Args...)) {
        events.RemoveListener(owner, handler);
        events.AddListener(owner, handler);
    }

    // Destroys the object of every child, from the last child to the first.
    static void DestroyAllChild(engine::Transform& transform);
    // "+5" for 5, "0" for 0, "-3" for -3.
    static std::string ToObviousSignNumber(int num);
    // Whether the mask holds `layer` (taken modulo 32).
    static bool Equal(int layerMask, int layer);
    // `input` (UTF-8) without any Unicode white space.
    static std::string RemoveWhiteSpace(std::string_view input);

    static constexpr const char* kReachabilityAddressKey = "ReachabilityAddress";
    static constexpr const char* kDefaultReachabilityAddress = "1.1.1.1";
    static constexpr float kReachabilityPollSeconds = 0.2f;
};

}  // namespace game
