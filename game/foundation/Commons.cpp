/*
 * Puts owner-bound timers on the engine's scheduler and adds a few scene, layer and text helpers.
 * The timer calls share one path: check the owner, register with the scheduler on a scaled or
 * unscaled clock, and wrap the returned id in a TimerHandle the caller can cancel. The internet
 * check is built on the same scheduler, as a poll that stops itself. RemoveWhiteSpace decodes
 * UTF-8 one sequence at a time and copies what it keeps byte for byte.
 */
#include "game/foundation/Commons.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/ReachabilityProbe.h"
#include "engine/storage/Prefs.h"

namespace game {

namespace {

engine::Scheduler& Timers() {
    return engine::Engine::Instance().scheduler();
}

// Asked before Timers() is used, since that needs an engine instance. With a null owner or no
// engine, the timer calls return an empty handle and drop the callback.
bool CanOwn(const engine::Component* owner) {
    return owner && engine::Engine::HasInstance();
}

}  // namespace

TimerHandle Commons::SetTimeout(engine::Component* owner, Callback callback, float delay) {
    if (!CanOwn(owner)) return {};
    return TimerHandle(Timers().Timeout(*owner, engine::Clock::Scaled, delay, std::move(callback)));
}

TimerHandle Commons::SetTimeoutScaledTime(engine::Component* owner, Callback callback, float delay) {
    return SetTimeout(owner, std::move(callback), delay);
}

TimerHandle Commons::SetTimeoutUnscaledTime(engine::Component* owner, Callback callback, float delay) {
    if (!CanOwn(owner)) return {};
    return TimerHandle(Timers().Timeout(*owner, engine::Clock::Unscaled, delay, std::move(callback)));
}

TimerHandle Commons::SetInterval(engine::Component* owner, Callback callback, float delay) {
    if (!CanOwn(owner)) return {};
    return TimerHandle(Timers().Interval(*owner, engine::Clock::Scaled, delay, std::move(callback)));
}

TimerHandle Commons::SetIntervalCallFirst(engine::Component* owner, Callback callback, float delay) {
    if (!CanOwn(owner)) return {};
    // Registered before the first call, so a callback that cancels its
    // owner's timers cancels this one too.
    Callback first = callback;
    TimerHandle handle(Timers().Interval(*owner, engine::Clock::Scaled, delay, std::move(callback)));
    // An empty handle means the interval did not start, and then the first call is left out too.
    if (!handle.IsEmpty()) first();
    return handle;
}

TimerHandle Commons::SetIntervalUnscaledTime(engine::Component* owner, Callback callback, float delay) {
    if (!CanOwn(owner)) return {};
    return TimerHandle(Timers().Interval(*owner, engine::Clock::Unscaled, delay, std::move(callback)));
}

TimerHandle Commons::WaitNextFrame(engine::Component* owner, Callback callback) {
    if (!CanOwn(owner)) return {};
    return TimerHandle(Timers().NextFrame(*owner, std::move(callback)));
}

TimerHandle Commons::WaitUntil(engine::Component* owner, std::function<bool()> condition, Callback callback) {
    if (!CanOwn(owner)) return {};
    return TimerHandle(Timers().WaitUntil(*owner, std::move(condition), std::move(callback)));
}

TimerHandle Commons::LateFixedUpdate(engine::Component* owner, Callback callback) {
    if (!CanOwn(owner)) return {};
    return TimerHandle(Timers().AfterPhysics(*owner, std::move(callback)));
}

TimerHandle Commons::CheckInternetConnection(engine::Component* owner, std::function<void(bool)> callback) {
    if (!CanOwn(owner)) return {};
    // Shared by this function and the poll's closure: the closure needs the poll's id and the
    // probe, and both exist only after the closure has been made.
    struct Check {
        std::unique_ptr<engine::ReachabilityProbe> probe;
        engine::ScheduleId poll = 0;
        std::function<void(bool)> callback;
    };
    auto check = std::make_shared<Check>();
    check->callback = std::move(callback);
    check->poll = Timers().Interval(*owner, engine::Clock::Unscaled, kReachabilityPollSeconds, [check] {
        // Not finished yet: the next poll looks again. There is no time limit here, so the wait
        // lasts as long as the probe takes or the owner's timers live.
        if (!check->probe->isDone()) return;
        Timers().Cancel(check->poll);
        // A negative time from a finished probe is reported as no connection.
        check->callback(check->probe->time() >= 0);
    });
    // Id 0 means the scheduler took no timer. Leaving here keeps a probe from being started that
    // nothing would poll.
    if (check->poll == 0) return {};
    const std::string address =
        engine::Prefs::Current().GetString(kReachabilityAddressKey, kDefaultReachabilityAddress);
    check->probe = std::make_unique<engine::ReachabilityProbe>(address);
    return TimerHandle(check->poll);
}

void Commons::CancelAllTimers(engine::Component* owner) {
    if (!CanOwn(owner)) return;
    Timers().CancelOwner(*owner);
}

void Commons::DestroyAllChild(engine::Transform& transform) {
    // Counting down keeps the indexes still to come valid, even if a destroyed child leaves the
    // list at once.
    for (int i = transform.childCount() - 1; i >= 0; --i)
        engine::Destroy(&transform.GetChild(i)->gameObject());
}

std::string Commons::ToObviousSignNumber(int num) {
    return num > 0 ? "+" + std::to_string(num) : std::to_string(num);
}

bool Commons::Equal(int layerMask, int layer) {
    // Masking the layer with 31 keeps the shift within the width of the int, and the unsigned mask
    // keeps bit 31 from acting as a sign. Mask 6 (binary 110) holds layers 1 and 2 but not 0;
    // layer 33 is tested as layer 1.
    return ((static_cast<unsigned>(layerMask) >> (static_cast<unsigned>(layer) & 31u)) & 1u) != 0;
}

namespace {

// White space as the Unicode standard classes it: the space separators, the
// line and paragraph separators, U+0009 to U+000D and U+0085.
bool IsUnicodeWhiteSpace(char32_t c) {
    if (c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0) return true;
    // The range ends at U+200A, so the zero-width space U+200B stays in the text.
    if (c == 0x1680 || (c >= 0x2000 && c <= 0x200A)) return true;
    return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Length of the well-formed UTF-8 sequence at `s` and its code point; a
// malformed byte counts as a sequence of one that is never white space.
size_t DecodeUtf8(std::string_view s, char32_t& out) {
    // Needs at least one byte in `s`; the loop in RemoveWhiteSpace stops before it is empty.
    const auto b0 = static_cast<unsigned char>(s[0]);
    // The leading bits give the length: 0 for one byte, 110 for two, 1110 for three, 11110 for
    // four. A stray continuation byte matches none and gives 0.
    size_t length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || length > s.size()) {
        out = 0xFFFD;
        return 1;
    }
    // The mask strips the length bits, leaving 5, 4 or 3 bits for lengths 2, 3 and 4. The bytes E3
    // 80 80 start with 3, become C0 after the second byte and 3000 after the third, the
    // ideographic space.
    char32_t c = length == 1 ? b0 : b0 & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b >> 6) != 0x2) {
            out = 0xFFFD;
            // Only the first byte is used up, so decoding starts again at the very next one and a
            // valid character after a broken sequence is not lost.
            return 1;
        }
        c = (c << 6) | (b & 0x3F);
    }
    out = c;
    return length;
}

}  // namespace

std::string Commons::RemoveWhiteSpace(std::string_view input) {
    std::string out;
    out.reserve(input.size());
    while (!input.empty()) {
        char32_t c;
        const size_t length = DecodeUtf8(input, c);
        // Copies the source bytes, not the decoded value, so malformed bytes pass through
        // unchanged.
        if (!IsUnicodeWhiteSpace(c)) out.append(input.substr(0, length));
        input.remove_prefix(length);
    }
    return out;
}

}  // namespace game
