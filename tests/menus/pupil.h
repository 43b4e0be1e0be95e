// Test help: a started main menu and a pupil entered through the four New User dialogs.
#pragma once

#include <functional>
#include <string>

#include "menus/frmMenu.h"
#include "menus/newuser.h"
#include "menus/pupildialogs.h"
#include "toolkit/testing/headless.h"

namespace pelorin::testing {

struct PupilEntry {
    std::string firstName = "Ann";
    std::string surname = "Lee";
    int birthMonth = 3;  // 1 to 12
    int birthYear = 2000;
};

// Queues the actions that answer the four dialogs, in order; `beforeLastOk` runs just before the
// year dialog's OK.
inline void queuePupil(Pelorin& p, tk::testing::Headless& h, const PupilEntry& e,
                       std::function<void()> beforeLastOk = nullptr)
{
    h.queueType(p.instance<frmChristian>().txtChristian, e.firstName);
    h.queueClick(p.instance<frmChristian>().Command1);
    h.queueType(p.instance<frmSurname>().txtSurname, e.surname);
    h.queueClick(p.instance<frmSurname>().Command1);
    h.queueSelect(p.instance<frmMonth>().List1, e.birthMonth - 1);
    h.queueClick(p.instance<frmMonth>().Command1);
    // The year list ends with this year.
    const int firstYear = h.clock().now().year - birthYearsOffered + 1;
    h.queueSelect(p.instance<frmYear>().List1, e.birthYear - firstYear);
    if (beforeLastOk)
        h.queue("before the last OK", [beforeLastOk] {
            beforeLastOk();
            return true;
        });
    h.queueClick(p.instance<frmYear>().Command1);
}

inline frmMenu& menuWithPupil(Pelorin& p, tk::testing::Headless& h, const PupilEntry& e = {})
{
    frmMenu& menu = p.win<frmMenu>();
    queuePupil(p, h, e);
    h.click(menu.cmdUser);
    return menu;
}

}  // namespace pelorin::testing
