/*
 * Tests the New User sequence. Clicking the menu's cmdUser opens frmChristian, frmSurname,
 * frmMonth and frmYear modally, one after another, and the click returns only after the last one
 * closes. Because those dialogs block, each test first queues its clicks, typing, selections and
 * checks on the Headless driver, which runs them in order inside whichever dialog is open.
 * pendingActions() being 0 afterwards shows that every queued step was used. The age cases form a
 * table run as a parameterized test; the other tests check the dialogs' refusals and start states.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/menus/pupil.h"
#include "tests/row_names.h"

namespace pelorin {
namespace {

using testing::PupilEntry;

// One pupil entry with its expected results. ageInMonths is (todayYear − birthYear) × 12 +
// todayMonth − birthMonth, so March 2000 to October 2006 gives 6 × 12 + 7 = 79, which is 6 years
// and 7 months.
struct AgeCase {
    const char* what;
    int birthMonth, birthYear;
    int todayYear, todayMonth;
    int ageInMonths, ageYears, ageMonths;
    int yearGroup;
    const char* ageLine;
    const char* yearLine;  // nullptr: the year line is hidden
};

// yearGroup 0 goes with the "not in Year 1 yet" line, and 99 goes with a hidden year line. In
// these cases the age line is blank when ageInMonths is 0 or less, and a single month reads "1
// month".
const AgeCase ageCases[] = {
    {"born March 2000, in October 2006", 3, 2000, 2006, 10, 79, 6, 7, 2,
     "This month you are 6 years and 7 months old.", "I think you are in Year 2."},
    {"born March 2000, in June 2006", 3, 2000, 2006, 6, 75, 6, 3, 1,
     "This month you are 6 years and 3 months old.", "I think you are in Year 1."},
    {"one month over the years", 5, 2018, 2026, 6, 97, 8, 1, 3,
     "This month you are 8 years and 1 month old.", "I think you are in Year 3."},
    {"born this very month", 12, 2026, 2026, 12, 0, 0, 0, 0, "", "I think you are not in Year 1 yet."},
    {"born in a month still to come", 12, 2026, 2026, 6, -6, -1, -6, 0, "", "I think you are not in Year 1 yet."},
    {"four years old", 1, 2022, 2026, 12, 59, 4, 11, 0,
     "This month you are 4 years and 11 months old.", "I think you are not in Year 1 yet."},
    {"16, birthday month still to come this school year", 7, 2010, 2026, 9, 194, 16, 2, 99,
     "This month you are 16 years and 2 months old.", nullptr},
    {"16, birthday month already past", 9, 2010, 2026, 10, 193, 16, 1, 11,
     "This month you are 16 years and 1 month old.", "I think you are in Year 11."},
    {"older than 16", 1, 2008, 2023, 12, 191, 15, 11, 11,
     "This month you are 15 years and 11 months old.", "I think you are in Year 11."},
    {"17", 1, 2008, 2025, 2, 205, 17, 1, 99, "This month you are 17 years and 1 month old.", nullptr},
};

class NewUserAge : public ::testing::TestWithParam<AgeCase> {};

TEST_P(NewUserAge, WorksOutTheAgeAndTheYearGroup)
{
    const AgeCase& c = GetParam();
    Pelorin p;
    tk::testing::Headless h{p};
    // The year list offers the last sixteen years, so a pupil older than that picks the year while
    // the clock still offers it, and the age is worked out at today's date.
    h.clock().setDate(std::min(c.todayYear, c.birthYear + birthYearsOffered - 1), c.todayMonth, 13);
    frmMenu& menu = p.win<frmMenu>();
    // The callback moves the clock to the case's own date while the dialogs are still open.
    testing::queuePupil(p, h, {"Ann", "Lee", c.birthMonth, c.birthYear}, [&] { h.clock().setDate(c.todayYear, c.todayMonth, 13); });
    h.click(menu.cmdUser);

    // Zero left means every dialog took its queued steps and none was left waiting.
    EXPECT_EQ(h.pendingActions(), 0u);
    EXPECT_EQ(menu.pupilEntered, True);
    EXPECT_EQ(menu.ageInMonths, c.ageInMonths);
    EXPECT_EQ(menu.ageYears, c.ageYears);
    EXPECT_EQ(menu.ageMonths, c.ageMonths);
    EXPECT_EQ(menu.yearGroup, c.yearGroup);
    EXPECT_EQ(menu.lblName.Caption, "Hello Ann Lee.");
    EXPECT_TRUE(menu.lblName.Visible);
    EXPECT_FALSE(menu.lblGreeting.Visible);
    EXPECT_TRUE(menu.Image1.Visible);
    EXPECT_EQ(menu.lblAge.Caption, c.ageLine);
    EXPECT_TRUE(menu.lblAge.Visible);  // blank, but shown
    EXPECT_EQ(menu.lblYearGrp.Visible, c.yearLine != nullptr);
    if (c.yearLine) {
        EXPECT_EQ(menu.lblYearGrp.Caption, c.yearLine);
    }
    // monthNames is indexed from 0, so birth month 1 reads monthNames[0].
    EXPECT_EQ(p.pupil.birthMonthName, monthNames[c.birthMonth - 1]);
    EXPECT_EQ(p.pupil.birthYear, std::to_string(c.birthYear));
}

// Each instance is named from the case's what text.
INSTANTIATE_TEST_SUITE_P(Cases, NewUserAge, ::testing::ValuesIn(ageCases),
                         [](const auto& info) { return testnames::words(info.param.what); });

TEST(NewUser, ASecondPupilBeyondYear11HidesTheYearLineShownForTheFirst)
{
    Pelorin p;
    tk::testing::Headless h{p};
    h.clock().setDate(2026, 10, 1);
    frmMenu& menu = testing::menuWithPupil(p, h, {"Ann", "Lee", 3, 2018});
    ASSERT_TRUE(menu.lblYearGrp.Visible);

    testing::queuePupil(p, h, {"Bo", "Ray", 3, 2011}, [&] { h.clock().setDate(2027, 10, 1); });
    // Born March 2011 and checked in October 2027: 16 × 12 + 7 = 199 months, so yearGroup is 99
    // and the line shown for Ann is now hidden.
    h.click(menu.cmdUser);  // 16 years and 7 months, the birthday month still to come
    EXPECT_EQ(menu.yearGroup, 99);
    EXPECT_FALSE(menu.lblYearGrp.Visible);
    EXPECT_EQ(menu.lblName.Caption, "Hello Bo Ray.");
    EXPECT_EQ(menu.pupilEntered, True);
}

TEST(NewUser, OkWithAnEmptyEntryKeepsTheDialogAndGivesTheBoxTheFocus)
{
    Pelorin p;
    tk::testing::Headless h{p};
    frmMenu& menu = p.win<frmMenu>();
    frmChristian& first = p.instance<frmChristian>();
    h.queueClick(first.Command1);
    // A queued check runs when it is reached and returns whether it passed; here it confirms that
    // the empty OK changed nothing.
    h.queue("the first-name dialog is still open", [&] {
        EXPECT_TRUE(first.Visible());
        EXPECT_TRUE(first.txtChristian.hasFocus());
        EXPECT_FALSE(p.isLoaded<frmSurname>());
        return true;
    });
    h.queueType(first.txtChristian, " ");  // a blank is a name
    h.queueClick(first.Command1);
    h.queueClick(p.instance<frmSurname>().Command1);  // empty again: stays
    h.queueType(p.instance<frmSurname>().txtSurname, "Lee");
    h.queueKey(p.instance<frmSurname>(), tk::Key::Enter);  // OK is the default button
    h.queueClick(p.instance<frmMonth>().Command1);  // nothing picked: stays
    // Index 4 of the calendar-ordered list is May.
    h.queueSelect(p.instance<frmMonth>().List1, 4);
    h.queueDblClick(p.instance<frmMonth>().List1);  // the same as OK
    // h.key returns false when Escape is not taken, and that is what makes this step pass.
    h.queue("Escape does nothing", [&] { return !h.key(p.instance<frmYear>(), tk::Key::Escape); });
    // Index 15 is the last of the sixteen years offered.
    h.queueSelect(p.instance<frmYear>().List1, 15);
    h.queueClick(p.instance<frmYear>().Command1);
    h.click(menu.cmdUser);

    EXPECT_EQ(h.pendingActions(), 0u);
    EXPECT_EQ(p.pupil.firstName, " ");
    EXPECT_EQ(p.pupil.surname, "Lee");
    EXPECT_EQ(p.pupil.birthMonthName, "May");
    // The caption is "Hello " + first name + " " + surname + ".", so a one-space first name leaves
    // three spaces before Lee.
    EXPECT_EQ(menu.lblName.Caption, "Hello   Lee.");
    for (tk::Window* w : {static_cast<tk::Window*>(&first), static_cast<tk::Window*>(&p.instance<frmSurname>()),
                          static_cast<tk::Window*>(&p.instance<frmMonth>()),
                          static_cast<tk::Window*>(&p.instance<frmYear>())})
        EXPECT_FALSE(w->loaded()) << w->name();
}

TEST(NewUser, TheDialogsCannotBeClosedAndStartEmpty)
{
    Pelorin p;
    tk::testing::Headless h{p};
    h.clock().setDate(2026, 12, 13);
    frmMenu& menu = p.win<frmMenu>();
    frmChristian& first = p.instance<frmChristian>();
    frmYear& year = p.instance<frmYear>();
    h.queue("the close box is refused", [&] { return !h.close(first); });
    h.queue("the box starts empty", [&] { return first.txtChristian.Text.empty(); });
    h.queueType(first.txtChristian, "Cy");
    h.queueClick(first.Command1);
    h.queueType(p.instance<frmSurname>().txtSurname, "Do");
    h.queueClick(p.instance<frmSurname>().Command1);
    h.queue("no month is picked yet", [&] { return p.instance<frmMonth>().List1.ListIndex == -1; });
    h.queueSelect(p.instance<frmMonth>().List1, 0);
    h.queueClick(p.instance<frmMonth>().Command1);
    // With the clock in 2026 the list runs oldest first, from 2011 to 2026, sixteen entries, and
    // nothing is preselected.
    h.queue("the years end with this year", [&] {
        EXPECT_EQ(year.List1.items.size(), 16u);
        EXPECT_EQ(year.List1.items.front(), "2011");
        EXPECT_EQ(year.List1.items.back(), "2026");
        return year.List1.ListIndex == -1;
    });
    h.queueSelect(year.List1, 0);
    h.queueClick(year.Command1);
    h.click(menu.cmdUser);
    EXPECT_EQ(h.pendingActions(), 0u);
    EXPECT_EQ(p.pupil.firstName, "Cy");
    EXPECT_EQ(p.pupil.birthMonthName, "January");
    EXPECT_EQ(p.pupil.birthYear, "2011");
}

TEST(NewUser, TheMonthListHoldsTheMonthsInCalendarOrder)
{
    Pelorin p;
    tk::testing::Headless h{p};
    frmMonth& month = p.win<frmMonth>();
    ASSERT_EQ(month.List1.items.size(), 12u);
    EXPECT_EQ(month.List1.items[0], "January");
    // Index 8 is September, which confirms calendar order rather than alphabetical order.
    EXPECT_EQ(month.List1.items[8], "September");
    EXPECT_EQ(month.List1.items[11], "December");
    EXPECT_EQ(month.Caption, "Pelorin");
    EXPECT_FALSE(month.ControlBox);
    EXPECT_TRUE(month.Command1.isDefault());
}

}  // namespace
}  // namespace pelorin
