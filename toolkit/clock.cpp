/*
 * Reads the system clocks and formats dates. secondsOfDay and now come from the local wall clock
 * through localNow, while monotonic and milliseconds come from steady_clock. secondsSince measures
 * on the seconds-of-day clock across midnight, and shortDate fills a pattern's d, M and y runs
 * from a DateTime.
 */
#include "toolkit/clock.h"

#include <chrono>
#include <ctime>

namespace tk {

namespace {
std::tm localNow(double* fraction)
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    if (fraction) {
        // The time past the whole second held in t, which lets secondsOfDay keep fractions of a
        // second.
        const auto sinceSecond = now - std::chrono::system_clock::from_time_t(t);
        *fraction = std::chrono::duration<double>(sinceSecond).count();
    }
    return tm;
}
}  // namespace

float SystemClock::secondsOfDay()
{
    double fraction = 0;
    const std::tm tm = localNow(&fraction);
    return float(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec + fraction);
}

DateTime SystemClock::now()
{
    const std::tm tm = localNow(nullptr);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

double SystemClock::monotonic()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::milliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double secondsSince(float start, float now)
{
    double elapsed = double(now) - double(start);
    // Handles a start late in the day and a now after midnight: start 86390 and now 5 give -86385,
    // plus 86400 is 15, so every gap is read as less than one day.
    if (elapsed < 0)
        elapsed += 86400.0;
    return elapsed;
}

std::string shortDate(const DateTime& when, const std::string& pattern)
{
    // Understands the d, M and y runs of a short date pattern; anything else is copied.
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        auto number = [&](int value, std::size_t width) {
            std::string digits = std::to_string(value);
            while (digits.size() < width)
                digits.insert(digits.begin(), '0');
            out += digits;
        };
        // One d or M gives no padding, and two or more pad to two digits; y or yy gives the year
        // mod 100 in two digits (2024 gives 24), and three or more give the full year.
        if (c == 'd')
            number(when.day, run >= 2 ? 2 : 1);
        else if (c == 'M')
            number(when.month, run >= 2 ? 2 : 1);
        else if (c == 'y')
            number(run <= 2 ? when.year % 100 : when.year, run <= 2 ? 2 : 4);
        else
            out.append(run, c);
        i += run;
    }
    return out;
}

}  // namespace tk
