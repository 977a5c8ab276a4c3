// The suite's clock: the live local time, or a fixed time set by the headless script.
#include "platform/window/clock.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include "runtime/program_end.h"

namespace korvane::window {

namespace {
// Gives out either the system's local time or a settable time that moves only when someone waits.
// The fixed start and the hundredths waited since are kept apart under one mutex; reading adds
// them up through the calendar, and a wait adds to the second instead of sleeping. Setting the
// clock replaces both together. Text times are checked against the calendar before they become a
// ClockTime.
std::mutex clockMutex;
std::optional<ClockTime> fixedTime;
// Hundredths of a second added to the fixed time by waits.
long long fixedElapsed = 0;

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int daysInMonth(int y, int m) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

// The fixed time plus the elapsed hundredths, carried through the calendar.
ClockTime advanced(ClockTime t, long long hundredths) {
    // Each unit passes its overflow to the next: 23:59:59.50 plus 75 hundredths gives total 125,
    // so .25 and 60 seconds, which carry on to 00:00:00.25 and one day.
    long long total = t.hundredths + hundredths;
    t.hundredths = static_cast<int>(total % 100);
    long long seconds = t.second + total / 100;
    t.second = static_cast<int>(seconds % 60);
    long long minutes = t.minute + seconds / 60;
    t.minute = static_cast<int>(minutes % 60);
    long long hours = t.hour + minutes / 60;
    t.hour = static_cast<int>(hours % 24);
    long long days = hours / 24;
    // Days go one at a time because month lengths differ; 28 February 2023 becomes day 29, exceeds
    // 28 and turns into 1 March.
    while (days-- > 0) {
        if (++t.day > daysInMonth(t.year, t.month)) {
            t.day = 1;
            if (++t.month > 12) {
                t.month = 1;
                ++t.year;
            }
        }
    }
    return t;
}
}  // namespace

ClockTime clockNow() {
    {
        std::lock_guard lock(clockMutex);
        if (fixedTime) return advanced(*fixedTime, fixedElapsed);
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    ClockTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    t.hundredths = static_cast<int>(ms / 10);
    return t;
}

void setFixedClock(std::optional<ClockTime> time) {
    std::lock_guard lock(clockMutex);
    fixedTime = time;
    // Waits counted against an earlier start must not shift the new one.
    fixedElapsed = 0;
}

bool clockIsFixed() {
    std::lock_guard lock(clockMutex);
    return fixedTime.has_value();
}

void clockSleep(std::chrono::milliseconds duration) {
    // A program that took an end signal stops at its next wait.
    rt::obey_end_request();
    if (duration.count() <= 0) return;
    {
        std::lock_guard lock(clockMutex);
        if (fixedTime) {
            // Rounded up so that even 1 ms moves the clock: 1 to 10 ms add 1 hundredth, 11 ms add
            // 2.
            fixedElapsed += (duration.count() + 9) / 10;
            return;
        }
    }
    std::this_thread::sleep_for(duration);
}

std::optional<ClockTime> parseClockTime(std::string_view text) {
    ClockTime t;
    char tail = 0;
    const std::string s(text);
    // The last %c catches leftovers: text after the seconds makes n 7, which is refused below,
    // while trailing blanks are skipped.
    int n = std::sscanf(s.c_str(), "%d-%d-%d %d:%d:%d %c", &t.year, &t.month, &t.day, &t.hour,
                        &t.minute, &t.second, &tail);
    if (n == 5 || (n == 6)) {
        if (n == 5) {
            t.second = 0;
            // Anything after the minutes other than ":SS" is refused.
            int y, mo, d, h, mi;
            char extra = 0;
            if (std::sscanf(s.c_str(), "%d-%d-%d %d:%d %c", &y, &mo, &d, &h, &mi, &extra) == 6)
                return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    // The month is checked before the day because daysInMonth indexes its table with it.
    if (t.year < 1900 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > daysInMonth(t.year, t.month) || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    t.hundredths = 0;
    return t;
}

}  // namespace korvane::window
