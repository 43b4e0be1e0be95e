#include "menus/newuser.h"

#include <charconv>

#include "menus/frmMenu.h"
#include "menus/pupildialogs.h"

namespace pelorin {

int monthNumber(std::string_view name)
{
    for (std::size_t i = 0; i < monthNames.size(); ++i)
        if (monthNames[i] == name)
            return int(i) + 1;
    return 0;
}

int schoolMonth(std::string_view monthName)
{
    const int m = monthNumber(monthName);
    if (m == 0)
        return 0;
    return m > 8 ? m - 8 : m + 4;
}

Age workoutage(const PupilDetails& pupil, const tk::DateTime& today)
{
    // The birth year comes from the dialog's list, so it is always a number.
    int birthYear = 0;
    std::from_chars(pupil.birthYear.data(), pupil.birthYear.data() + pupil.birthYear.size(), birthYear);
    Age a;
    a.ageInMonths = (today.year - birthYear) * 12 + (today.month - monthNumber(pupil.birthMonthName));
    // Whole years round down, also below zero; the months keep the sign of the age.
    a.ageYears = a.ageInMonths >= 0 ? a.ageInMonths / 12 : -((-a.ageInMonths + 11) / 12);
    a.ageMonths = a.ageInMonths - 12 * (a.ageInMonths / 12);
    return a;
}

std::int16_t workoutyeargroup(const PupilDetails& pupil, std::int32_t ageYears, const tk::DateTime& today)
{
    const int b = schoolMonth(pupil.birthMonthName);
    const int t = today.month > 8 ? today.month - 8 : today.month + 4;
    const bool later = t < b;  // the birthday month is still to come this school year
    if (ageYears < 5)
        return 0;
    if (ageYears <= 15)
        return std::int16_t(ageYears - 5 + (later ? 1 : 0));
    if (ageYears == 16)
        return later ? 99 : 11;
    return 99;
}

std::string ageLine(const Age& age)
{
    if (age.ageInMonths <= 0)
        return {};
    return "This month you are " + std::to_string(age.ageYears) + " years and " + std::to_string(age.ageMonths) +
           (age.ageMonths == 1 ? " month old." : " months old.");
}

std::string yearGroupLine(std::int16_t yearGroup)
{
    if (yearGroup == 0)
        return "I think you are not in Year 1 yet.";
    return "I think you are in Year " + std::to_string(yearGroup) + ".";
}

void enterNewUser(Pelorin& p, frmMenu& menu)
{
    // Each dialog returns only when its OK has taken an entry, and unloads itself then.
    p.win<frmChristian>().ShowModal();
    p.win<frmSurname>().ShowModal();
    p.win<frmMonth>().ShowModal();
    p.win<frmYear>().ShowModal();

    menu.pupilEntered = True;
    menu.lblGreeting.Visible = false;
    menu.Image1.Visible = true;
    menu.lblName.Caption = "Hello " + p.pupil.firstName + " " + p.pupil.surname + ".";
    menu.lblName.Visible = true;

    const Age age = workoutage(p.pupil, p.clock().now());
    menu.ageInMonths = age.ageInMonths;
    menu.ageYears = age.ageYears;
    menu.ageMonths = age.ageMonths;
    menu.lblAge.Caption = ageLine(age);
    menu.lblAge.Visible = true;

    menu.yearGroup = workoutyeargroup(p.pupil, menu.ageYears, p.clock().now());
    if (menu.yearGroup < 99)
        menu.lblYearGrp.Caption = yearGroupLine(menu.yearGroup);
    menu.lblYearGrp.Visible = menu.yearGroup < 99;
}

}  // namespace pelorin
