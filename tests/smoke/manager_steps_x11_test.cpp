// A window the program shows is on the screen within a second whatever the window manager is still
// doing with it, read from the X server: a modal dialog shown again after the manager withdrew it
// (fluxbox leaves WM_STATE on a dialog it withdrew), and a modal window that replaces itself, while the
// window behind it takes no click. The program never waits on the manager's word to show a window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include <functional>
#include <string>

#include "child_process.h"
#include "replacing_dialog.h"
#include "smoke_util.h"
#include "x11_server.h"
#include "x_input.h"
#include "toolkit/qt/qt_face.h"

namespace {

constexpr int rounds = 5;
constexpr int onScreenWithinMs = 1000;

[[maybe_unused]] const bool onXServer = (x11::useServer(120), true);

// The main window, with a button that counts the clicks the program takes.
class frmBehind : public tk::Window {
public:
    explicit frmBehind(tk::Program& p) : tk::Window(p, "frmBehind")
    {
        cmdCount.onClick = [this] { ++clicks; };
    }
    tk::CommandButton cmdCount{*this, "cmdCount"};
    int clicks = 0;

protected:
    void design() override
    {
        Caption = "Behind";
        borderStyle = tk::BorderStyle::Sizable;
        setClientSize(8000, 6000);
        setLeft(300);
        setTop(300);
        cmdCount.Caption = "Count";
        cmdCount.Move(5000, 4500, 1600, 600);
    }
};

// On the screen, and let go by the manager, as the server has it.
bool onScreen(const QWidget& widget) { return x11::onScreen(x11::windowOf(widget)); }
bool gone(const QWidget& widget) { return x11::withdrawn(x11::windowOf(widget)); }

class ManagerStepsOnX : public ::testing::Test {
protected:
    QApplication& app = smoke::app();
    tk::Program program{"Steps"};
    tk::qt::QtFace face{program, CLASSROOM_ASSETS_DIR};

    // Shows the dialog modally until the last round unloads it (a guard does, failing, where a round
    // never ends): each round clicked Again once, and the window behind took no click.
    void showRounds(frmAgain& again, const frmBehind& behind)
    {
        QTimer* rescue = smoke::guard(60000, [&] {
            ADD_FAILURE() << "the modal window was not unloaded";
            program.run([&] { again.Unload(); });
        });
        program.run([&] { again.ShowModal(); });
        delete rescue;
        EXPECT_EQ(again.clicks, rounds);
        EXPECT_EQ(behind.clicks, 0);
    }
};

// Each round has the manager make a window an icon (as a task bar does), the program hide it, and, once
// the manager has let it go (fluxbox leaves WM_STATE Iconic on it), show it again: it is on screen within
// a second.
TEST_F(ManagerStepsOnX, AWindowShownAgainAfterTheManagerWithdrewItIsOnScreenWithinASecond)
{
    frmBehind& behind = program.win<frmBehind>();
    program.run([&] { behind.Show(); });
    QWidget& widget = *face.widgetFor(behind);
    for (int round = 1; round <= rounds; ++round) {
        ASSERT_TRUE(x11::waitFor([&] { return onScreen(widget); })) << "round " << round << ": not on screen";
        x11::askManager(x11::windowOf(widget), x11::ShownState::Minimised);
        ASSERT_TRUE(x11::waitFor([&] { return behind.windowState() == tk::WindowState::Minimized; }))
            << "round " << round << ": the manager did not make the window an icon";
        program.run([&] { behind.Hide(); });
        ASSERT_TRUE(x11::waitFor([&] { return gone(widget); })) << "round " << round << ": the manager kept the window";
        program.run([&] {
            behind.setWindowState(tk::WindowState::Normal);
            behind.Show();
        });
        EXPECT_TRUE(x11::waitFor([&] { return onScreen(widget); }, onScreenWithinMs))
            << "round " << round << ": shown again, the window is off the screen for more than a second (WM_STATE "
            << int(x11::wmState(x11::windowOf(widget))) << ")";
    }
}

// Each round clicks Again, by real input: the dialog goes and comes back while the manager is still
// taking it off. Once it is on screen, a click on the window behind it, then on Again for the next
// round: input comes in order, so once the next Again is taken, the click behind was refused, not left
// waiting.
TEST_F(ManagerStepsOnX, AModalWindowThatReplacesItselfIsOnScreenWithinASecondAndTheWindowBehindTakesNoClick)
{
    frmBehind& behind = program.win<frmBehind>();
    frmAgain& again = program.win<frmAgain>();
    program.run([&] { behind.Show(); });
    const auto button = [&] { return face.widgetFor(again.cmdAgain); };
    std::function<void(int)> round;
    round = [&](int n) {
        xinput::click(*button());
        smoke::when([&, n] { return again.clicks == n; }, [&, n] {
            EXPECT_EQ(behind.clicks, 0) << "round " << n << ": the window behind the modal one took a click";
            EXPECT_TRUE(x11::waitFor([&] { return onScreen(*button()->window()); }, onScreenWithinMs))
                << "round " << n << ": replaced, the modal window is off the screen for more than a second";
            ASSERT_TRUE(x11::waitFor([&] { return xinput::reaches(*button()); }))
                << "round " << n << ": the modal window never came back";
            if (n == rounds) {
                program.run([&] { again.Unload(); });
                return;
            }
            xinput::click(*face.widgetFor(behind.cmdCount));
            round(n + 1);
        });
    };
    smoke::when([&] { return button() && xinput::reaches(*button()); }, [&] { round(1); });
    showRounds(again, behind);
}

// Each round the task bar makes the modal window an icon, and the program replaces it before it has
// heard of that (its events unread), as a window that goes and comes back on a timer of the program's
// does: the manager's step is under way, and fluxbox leaves WM_STATE Iconic on the window it withdraws.
// The new one is on screen within a second, and the window behind it, on screen all the while, takes no
// click: once a click on Again that came after it is taken, it was refused, not left waiting.
TEST_F(ManagerStepsOnX, AModalWindowReplacedAsAnIconIsOnScreenWithinASecondAndTheWindowBehindTakesNoClick)
{
    frmBehind& behind = program.win<frmBehind>();
    frmAgain& again = program.win<frmAgain>();
    program.run([&] { behind.Show(); });
    const auto button = [&] { return face.widgetFor(again.cmdAgain); };
    const auto ready = [&] { return onScreen(*button()->window()) && xinput::reaches(*button()); };
    std::function<void(int)> round;
    round = [&](int n) {
        const xcb_window_t dialog = x11::windowOf(*button()->window());
        x11::askManager(dialog, x11::ShownState::Minimised);
        // Read from the server without letting the program handle an event.
        ASSERT_TRUE(child::waitUntil([&] { return x11::wmState(dialog) == x11::WmState::Iconic && !x11::viewable(dialog); }, 5000))
            << "round " << n << ": the manager did not make the modal window an icon";
        ASSERT_TRUE(x11::onScreen(x11::windowOf(*face.widgetFor(behind))))
            << "round " << n << ": the manager took the window behind off the screen with the modal window";
        smoke::soon([&, n] {
            EXPECT_TRUE(x11::waitFor([&] { return onScreen(*button()->window()); }, onScreenWithinMs))
                << "round " << n << ": replaced, the modal window is off the screen for more than a second (WM_STATE "
                << int(x11::wmState(x11::windowOf(*button()->window()))) << ")";
            ASSERT_TRUE(x11::waitFor(ready)) << "round " << n << ": the modal window never came back";
            xinput::click(*face.widgetFor(behind.cmdCount));
            xinput::click(*button());
            smoke::when([&, n] { return again.clicks == n; }, [&, n] {
                EXPECT_EQ(behind.clicks, 0) << "round " << n << ": the window behind the modal one took a click";
                if (n == rounds) {
                    program.run([&] { again.Unload(); });
                    return;
                }
                ASSERT_TRUE(x11::waitFor(ready)) << "round " << n << ": the modal window did not come back from Again";
                round(n + 1);
            });
        });
        program.run([&] {
            again.Unload();
            again.ShowModal();
        });
    };
    smoke::when([&] { return button() && ready(); }, [&] { round(1); });
    showRounds(again, behind);
}

}  // namespace
