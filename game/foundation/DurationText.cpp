/*
 * Splits a count of seconds into clock parts and prints them in two styles, each leaving out the
 * hours for short times.
 */
#include "game/foundation/DurationText.h"

#include <cstdio>

namespace game::DurationText {

namespace {
struct Parts {
    int hours, minutes, seconds;
};
// Negative durations keep their sign in every part, as a split duration does.
Parts Split(int total) {
    // For 90061 this gives 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 1 second.
    return {(total / 3600) % 24, (total / 60) % 60, total % 60};
}
}  // namespace

std::string HoursMinutesSeconds(int seconds) {
    const Parts p = Split(seconds);
    char text[48];
    if (seconds > 0)
        std::snprintf(text, sizeof text, "%dh %dm %ds", p.hours, p.minutes, p.seconds);
    else
        std::snprintf(text, sizeof text, "%dm %ds", p.minutes, p.seconds);
    return text;
}

std::string Clock(int seconds) {
    const Parts p = Split(seconds < 0 ? 0 : seconds);
    char text[32];
    // Tests the total, not p.hours, so 86400 still prints as 00:00:00.
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", p.hours, p.minutes, p.seconds);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", p.minutes, p.seconds);
    return text;
}

}  // namespace game::DurationText
