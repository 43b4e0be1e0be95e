// New User: the pupil's age this month and the school year group it suggests, with school years
// beginning in September.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "program/pelorin.h"
#include "toolkit/clock.h"

namespace pelorin {

inline constexpr std::array<std::string_view, 12> monthNames{"January", "February", "March",     "April",
                                                             "May",     "June",     "July",      "August",
                                                             "September", "October", "November", "December"};

// 1 to 12 for an English month name, 0 for any other text.
int monthNumber(std::string_view name);
// A month's place in the school year that starts in September (September 1 ... August 12); 0 for a
// text that is no month name.
int schoolMonth(std::string_view monthName);

struct Age {
    std::int32_t ageInMonths = 0;  // month boundaries from the first of the birth month to today
    std::int32_t ageYears = 0;     // floor(ageInMonths / 12)
    std::int32_t ageMonths = 0;    // the remainder, with the sign of ageInMonths
};
Age workoutage(const PupilDetails& pupil, const tk::DateTime& today);

// 0: not yet in Year 1; 1 to 11: Year 1 to Year 11; 99: beyond Year 11.
std::int16_t workoutyeargroup(const PupilDetails& pupil, std::int32_t ageYears, const tk::DateTime& today);

// The lines the main menu shows.
std::string ageLine(const Age& age);
std::string yearGroupLine(std::int16_t yearGroup);

class frmMenu;
// The main menu's New User button: the four pupil dialogs in turn, then the greeting, the age and the
// year group the menu shows.
void enterNewUser(Pelorin& p, frmMenu& menu);

}  // namespace pelorin
