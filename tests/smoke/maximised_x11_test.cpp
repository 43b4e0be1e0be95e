// pelorin's practice windows, which the program shows maximised, on the X server with a window
// manager (x11_server.h): opened as the year pages open them, again and again, each one maps
// maximised: the server's _NET_WM_STATE says so and the window with its frame fills the screen.
//
// CLASSROOM_MAXIMISED_CYCLES sets the number of windows opened (CI's default below).
#include <gtest/gtest.h>

#include "menus/curriculum.h"
#include "practice/practice_window.h"
#include "smoke_util.h"
#include "x11_server.h"

namespace {

constexpr int defaultCycles = 50;
int cycles() { return x11::envCount("CLASSROOM_MAXIMISED_CYCLES", defaultCycles); }

[[maybe_unused]] const bool onXServer = (x11::useServer(unsigned(60 + 2 * cycles())), true);

TEST(MaximisedOnX, APracticeWindowMapsMaximisedEveryTime)
{
    smoke::app();
    pelorin::Pelorin program;
    tk::qt::QtFace face(program, CLASSROOM_ASSETS_DIR);
    const QRect screen(QPoint(), x11::screenSize());
    int notMaximised = 0;
    for (int round = 0; round < cycles(); ++round) {
        // Rows of every practice window in turn.
        const pelorin::CurriculumEntry& row = pelorin::curriculumTable[(round * 37) % pelorin::curriculumRows];
        pelorin::PracticeWindow* practice = nullptr;
        program.run([&] { practice = &pelorin::startobjective(program, row, std::string(row.caption)); });
        ASSERT_EQ(practice->windowState(), tk::WindowState::Maximized);
        QWidget* widget = face.widgetFor(*practice);
        ASSERT_NE(widget, nullptr);
        const xcb_window_t window = x11::windowOf(*widget);
        auto filled = [&] {
            const auto extents = x11::frameExtents(window);
            if (!extents || x11::wmState(window) != x11::WmState::Normal || !x11::maximised(window))
                return false;
            const QRect framed = x11::rootGeometry(window).adjusted(-extents->left, -extents->top, extents->right,
                                                                    extents->bottom);
            return framed == screen;
        };
        if (!x11::waitFor(filled, 3000)) {
            ++notMaximised;
            ADD_FAILURE() << practice->name() << " (window " << round + 1 << ") not maximised on the server: "
                          << (x11::maximised(window) ? "" : "no ") << "_NET_WM_STATE maximised, client "
                          << x11::text(x11::rootGeometry(window));
        }
        program.run([&] { practice->Unload(); });
        ASSERT_TRUE(x11::waitFor([&] { return x11::withdrawn(window); }))
            << practice->name() << " stays on screen after its unload";
    }
    std::printf("%d practice windows opened, %d not maximised\n", cycles(), notMaximised);
}

}  // namespace
