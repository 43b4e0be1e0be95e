// The clock: seconds of the day, the local date and time, and a monotonic clock for measuring waits.
#pragma once

#include <cstdint>
#include <string>

namespace tk {

struct DateTime {
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;   // 0 to 23
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, as a single (the classic timer of these programs).
    virtual float secondsOfDay() = 0;
    virtual DateTime now() = 0;
    // Seconds on a clock that never jumps; only differences mean anything.
    virtual double monotonic() = 0;
    // The same clock in whole ticks of a millisecond, the tick waits are measured in.
    virtual std::int64_t milliseconds() = 0;
};

class SystemClock : public Clock {
public:
    float secondsOfDay() override;
    DateTime now() override;
    double monotonic() override;
    std::int64_t milliseconds() override;
};

// Seconds from `start` to `now` on the seconds-of-day clock, across midnight too.
double secondsSince(float start, float now);

// The short date as the system writes it; "dd/MM/yyyy" unless a face says otherwise.
std::string shortDate(const DateTime& when, const std::string& pattern = "dd/MM/yyyy");

}  // namespace tk
