// The time of day that every part of the suite uses. Normally the system's local time; a
// fixed clock (set by the headless script) stands still, and waits through clockSleep()
// then advance it instantly instead of sleeping, so that screens compare exactly.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace korvane::window {

struct ClockTime {
    int year = 1980, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int hundredths = 0;
};

ClockTime clockNow();
// Fixes the clock at `time`; nothing returns to the live clock.
void setFixedClock(std::optional<ClockTime> time);
bool clockIsFixed();
// Waits `duration`: sleeps on the live clock, advances a fixed clock without sleeping.
void clockSleep(std::chrono::milliseconds duration);
// Reads "YYYY-MM-DD HH:MM:SS" (seconds optional); nothing for a malformed or impossible time.
std::optional<ClockTime> parseClockTime(std::string_view text);

}  // namespace korvane::window
