// Every pelorin window at its designed size (the screen, for those that open maximised), shown on the Qt face: the inner area is the size the
// design gives, and every control the design places inside the window lies inside that area, in the
// program's figures and on screen.
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "menus/frmLocation.h"
#include "menus/frmMenu.h"
#include "menus/frmOptions.h"
#include "menus/frmTitle.h"
#include "menus/pupildialogs.h"
#include "menus/yearmenu.h"
#include "practice/frmCert.h"
#include "practice/practice_window.h"
#include "practice/results_sheet.h"
#include "practice/set_flow.h"
#include "smoke_util.h"
#include "toolkit/qt/qt_window.h"

namespace {

using namespace pelorin;

struct WindowCase {
    const char* name;
    std::function<tk::Window&(Pelorin&)> window;
    float innerWidth, innerHeight;  // the designed size, in twips (0 for a window that opens maximised)
    // Controls the design itself lets reach past the inner area, and why.
    std::set<std::string> outside = {};
    const char* why = "";
};

// A control's rectangle in the window's inner area, in twips, through the containers it stands in.
QRectF placeInWindow(const tk::Control& c)
{
    QRectF place(c.Left, c.Top, c.Width, c.Height);
    for (const tk::Control* k = c.Container; k; k = k->Container)
        place.translate(k->Left, k->Top);
    return place;
}

template <class W>
std::function<tk::Window&(Pelorin&)> plain()
{
    return [](Pelorin& p) -> tk::Window& { return p.instance<W>(); };
}

// A results sheet opens at the end of its practice window's set, placed from that window.
template <class Practice, class Sheet>
std::function<tk::Window&(Pelorin&)> sheetOf()
{
    return [](Pelorin& p) -> tk::Window& {
        Practice& practice = p.instance<Practice>();
        p.run([&] {
            practice.Show();
            showsummary(p, practice);
        });
        return p.instance<Sheet>();
    };
}

const std::set<std::string> pageContent = {"picClient"};
const char* const resultsList = "the list's lower edge runs under the window's, as the sheets were designed";
const std::set<std::string> questionRow = {"lblNum1", "lblOpp", "lblNum2", "lblOpp2", "lblNum3", "lblOpp3", "lblNum4",
                                             "lblEquals", "txtAnswer"};

TEST(PelorinWindows, EveryWindowAtItsDesignedSizeHoldsItsControls)
{
    const WindowCase cases[] = {
        {"title", plain<frmTitle>(), 6885, 4500},
        {"main menu", plain<frmMenu>(), 10980, 8340},
        {"first name", plain<frmChristian>(), 7470, 3735},
        {"surname", plain<frmSurname>(), 7470, 3735},
        {"birth month", plain<frmMonth>(), 6690, 3735},
        {"birth year", plain<frmYear>(), 6690, 3735},
        {"options", plain<frmOptions>(), 4950, 4185},
        {"folder chooser", plain<frmLocation>(), 5985, 3570},
        {"year 1 page", plain<frmY1menu>(), 0, 0, pageContent, "the page's content scrolls"},
        {"year 2 page", plain<frmY2menu>(), 0, 0, pageContent, "the page's content scrolls"},
        {"year 6 page B", plain<frmY6Bmenu>(), 0, 0, pageContent, "the page's content scrolls"},
        {"practice, two numbers", plain<Form1>(), 0, 0},
        {"practice, three numbers", plain<Form2>(), 0, 0, questionRow, "three numbers do not fit a screen 800 pixels wide"},
        {"practice, four numbers", plain<Form3>(), 0, 0, questionRow, "four numbers do not fit a screen 800 pixels wide"},
        {"results, two numbers", sheetOf<Form1, frmList>(), 0, 0, {"Text1"}, resultsList},
        {"results, four numbers", sheetOf<Form3, frmList3>(), 0, 0, {"Text1"}, resultsList},
        {"certificate", plain<frmCert>(), 11880, 15240},
        {"colour certificate", plain<frmCertCol>(), 11880, 15240},
    };
    smoke::app();
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.outside.empty() ? "" : std::string("; reaching out by design: ") + c.why));
        Pelorin program;
        tk::qt::QtFace face(program, CLASSROOM_ASSETS_DIR);
        tk::Window& window = c.window(program);
        program.run([&] {
            window.ensureLoaded();
            window.Show();
        });
        smoke::pump();
        ASSERT_TRUE(window.Visible());
        if (c.innerWidth > 0) {
            EXPECT_EQ(window.ScaleWidth(), c.innerWidth);
            EXPECT_EQ(window.ScaleHeight(), c.innerHeight);
        }
        auto* shown = static_cast<tk::qt::WindowWidget*>(face.widgetFor(window));
        ASSERT_TRUE(shown && shown->isVisible());
        const QRect inner = shown->inner()->rect();
        // A maximised window's size is the window system's to give.
        if (window.windowState() == tk::WindowState::Normal) {
            EXPECT_EQ(inner.size(), QSize(smoke::px(face, window.ScaleWidth()), smoke::px(face, window.ScaleHeight())));
        }

        const QRectF area(0, 0, window.ScaleWidth(), window.ScaleHeight());
        for (const tk::Control* control : window.controls()) {
            const tk::Control* top = control;
            while (top->Container)
                top = top->Container;
            if (!control->shownOnScreen() || c.outside.count(top->name()))
                continue;
            const QRectF place = placeInWindow(*control);
            EXPECT_TRUE(area.contains(place)) << control->name() << " at " << place.x() << "," << place.y() << " "
                                              << place.width() << "x" << place.height();
            QWidget* widget = face.widgetFor(*control);
            ASSERT_NE(widget, nullptr) << control->name();
            const QRect onScreen(widget->mapTo(shown->inner(), QPoint(0, 0)), widget->size());
            EXPECT_TRUE(inner.contains(onScreen)) << control->name() << " on screen at " << onScreen.x() << ","
                                                  << onScreen.y() << " " << onScreen.width() << "x"
                                                  << onScreen.height() << " in " << inner.width() << "x"
                                                  << inner.height();
        }
        smoke::savePng(face.grab(window), std::string("design-size-") + window.name());
    }
}

}  // namespace
