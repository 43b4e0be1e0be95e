// Minimise and maximise the program refuses, asked of the window manager on the X server (x11_server.h)
// as a task bar asks it: a window without that box, a disabled window, and a window behind a modal one
// come back to the state the program keeps, as the server shows it, every time.
//
// CLASSROOM_STATE_CYCLES sets the number of requests of each kind (CI's default below).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QElapsedTimer>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "replacing_dialog.h"
#include "smoke_util.h"
#include "user_input.h"
#include "x11_server.h"
#include "x_input.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_frame_hints.h"

namespace {

constexpr int defaultCycles = 15;
int cycles() { return x11::envCount("CLASSROOM_STATE_CYCLES", defaultCycles); }

[[maybe_unused]] const bool onXServer = (x11::useServer(unsigned(120 + 3 * cycles())), true);

// A window of the test's: with both boxes, as the programs' main windows are, or fixed with no minimise
// or maximise box, as their dialogs are.
template <bool Fixed>
class frmState : public tk::Window {
public:
    explicit frmState(tk::Program& p) : tk::Window(p, Fixed ? "frmFixed" : "frmSizable") {}

protected:
    void design() override
    {
        Caption = Fixed ? "Fixed" : "Sizable";
        borderStyle = Fixed ? tk::BorderStyle::FixedDialog : tk::BorderStyle::Sizable;
        MinButton = MaxButton = !Fixed;
        setClientSize(Fixed ? 4000 : 7000, Fixed ? 2500 : 5000);
        setLeft(Fixed ? 600 : 3000);
        setTop(Fixed ? 600 : 3000);
    }
};
using frmFixed = frmState<true>;
using frmSizable = frmState<false>;

struct Case {
    const char* what;
    x11::ShownState asked;
};
const Case cases[] = {{"minimise", x11::ShownState::Minimised}, {"maximise", x11::ShownState::Maximised}};

// Whether every window the program shows is normal on the server and in the program: a manager may
// minimise a window's owned windows with it.
std::string allNormal(tk::Program& program, tk::qt::QtFace& face)
{
    std::string out;
    for (tk::Window* w : program.windows()) {
        QWidget* widget = w->loaded() && w->Visible() ? face.widgetFor(*w) : nullptr;
        if (!widget)
            continue;
        const xcb_window_t x = x11::windowOf(*widget);
        if (x11::shownState(x) != x11::ShownState::Normal || !x11::viewable(x))
            out += " " + w->name() + " is not normal on the server (WM_STATE " + std::to_string(int(x11::wmState(x))) +
                   ", maximised " + std::to_string(x11::maximised(x)) + ");";
        if (w->windowState() != tk::WindowState::Normal)
            out += " " + w->name() + " is not normal in the program;";
    }
    return out;
}

// Whether the window in front, `front`, has the keyboard on the server and Qt's focus mark.
std::string keyboardIn(tk::qt::QtFace& face, tk::Window* front)
{
    if (!front)
        return {};
    QWidget* widget = face.widgetFor(*front);
    std::string out;
    if (x11::inputFocus() != x11::windowOf(*widget))
        out += " the keyboard is not in " + front->name() + " on the server;";
    if (QApplication::activeWindow() != widget)
        out += " Qt's widgets do not have " + front->name() + " for the active window;";
    return out;
}

// How long the manager took to act on the requests of a test, the longest, and the requests it refused
// as it said it would: told at the test's end.
int slowestAct = 0;
std::vector<std::string> refusedAsOffered;

// Whether the window manager says it offers `state` for the window (EWMH _NET_WM_ALLOWED_ACTIONS).
bool offered(xcb_window_t x, x11::ShownState state)
{
    const std::vector<std::uint32_t> actions = x11::property(x, "_NET_WM_ALLOWED_ACTIONS");
    const auto has = [&](const char* name) {
        return std::find(actions.begin(), actions.end(), x11::atom(name)) != actions.end();
    };
    return state == x11::ShownState::Minimised
               ? has("_NET_WM_ACTION_MINIMIZE")
               : has("_NET_WM_ACTION_MAXIMIZE_HORZ") && has("_NET_WM_ACTION_MAXIMIZE_VERT");
}

// What became of a request to the manager: carried out (the round tests the face's answer), refused
// as the manager says it refuses it (the window offers no such action in its allowed actions: nothing
// to put back, and nothing tested), or left without an answer it had offered (a failure).
enum class Act { Acted, RefusedAsOffered, Ignored };

// Asks the window manager for `asked` of window `x`, as a task bar does, and waits for the manager's own
// sign that it acted: the server shows the window in the state asked. Qt's loop is held meanwhile, so
// that the face, which puts the window back, cannot do it before it is seen; what Qt asked before is
// sent first. Five seconds at most.
Act managerActs(xcb_window_t x, x11::ShownState asked)
{
    xcb_flush(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection());
    QElapsedTimer took;
    took.start();
    x11::askManager(x, asked);
    const QDeadlineTimer deadline(5000);
    while (x11::shownState(x) != asked && !deadline.hasExpired())
        QThread::msleep(1);
    if (x11::shownState(x) == asked) {
        slowestAct = std::max(slowestAct, int(took.elapsed()));
        return Act::Acted;
    }
    return offered(x, asked) ? Act::Ignored : Act::RefusedAsOffered;
}

const char* nameOf(x11::ShownState state)
{
    return state == x11::ShownState::Minimised ? "minimised" : state == x11::ShownState::Maximised ? "maximised" : "normal";
}

// Answers the message box in front with Enter on the server's keyboard, once the box has the keyboard
// there: where the manager made it an icon with the window it stands over, the user first brings it
// back from the task bar. Else the failure is told and the box answered all the same.
void answerWithEnter(QMessageBox* box, const std::string& round)
{
    const xcb_window_t x = x11::windowOf(*box);
    const auto hasKeyboard = [&] { return x11::onScreen(x) && x11::inputFocus() == x; };
    if (x11::wmState(x) == x11::WmState::Iconic || !x11::waitFor(hasKeyboard, 2000)) {
        x11::askToActivate(x);
        if (!x11::waitFor(hasKeyboard)) {
            ADD_FAILURE() << round << ": the box does not have the keyboard on the server (WM_STATE "
                          << int(x11::wmState(x)) << ", the focus on " << x11::inputFocus() << ", the box " << x << ")";
            box->button(QMessageBox::Ok)->click();
            return;
        }
    }
    xinput::key(Qt::Key_Return);
}

// Asks the manager for each refused state of `window` in turn, many times; gives how often the
// program's windows stayed other than the program keeps them (normal) on the server, or the keyboard
// was not given back to the window in front, `front`.
int notPutBack(tk::Program& program, tk::qt::QtFace& face, tk::Window& window, const char* why, tk::Window* front,
               std::span<const Case> asked = cases)
{
    QWidget* widget = face.widgetFor(window);
    if (!widget)
        return -1;
    const xcb_window_t x = x11::windowOf(*widget);
    const auto putBack = [&] { return allNormal(program, face) + keyboardIn(face, front); };
    if (!x11::waitFor([&] { return putBack().empty(); }))
        return -1;
    int failures = 0, tested = 0;
    std::vector<const Case*> left;
    for (const Case& c : asked)
        left.push_back(&c);
    for (int round = 0; round < cycles() && !left.empty(); ++round)
        for (auto it = left.begin(); it != left.end();) {
            const Case& c = **it;
            const Act act = managerActs(x, c.asked);
            if (act == Act::RefusedAsOffered) {
                // The manager offers no such action for the window and takes none: there is nothing
                // to put back, and no round of this kind tests anything; it is not asked again.
                refusedAsOffered.push_back(std::string(c.what) + " of " + window.name() + " (" + why + ")");
                if (!allNormal(program, face).empty()) {
                    ++failures;
                    ADD_FAILURE() << "a " << c.what << " of " << window.name() << " (" << why
                                  << ") the manager refused left:" << allNormal(program, face);
                }
                it = left.erase(it);
                continue;
            }
            ++it;
            if (act == Act::Ignored) {
                ++failures;
                ADD_FAILURE() << "a " << c.what << " of " << window.name() << " (" << why << ", round " << round + 1
                              << "): the manager, which offers it, did not act on it, the window is "
                              << nameOf(x11::shownState(x)) << " on the server: nothing was tested";
                continue;
            }
            ++tested;
            if (!x11::waitFor([&] { return putBack().empty(); })) {
                ++failures;
                ADD_FAILURE() << "a " << c.what << " of " << window.name() << " (" << why << ", round " << round + 1
                              << ") is not put back:" << putBack();
                for (tk::Window* w : program.windows())
                    if (QWidget* shown = w->loaded() && w->Visible() ? face.widgetFor(*w) : nullptr)
                        x11::askManager(x11::windowOf(*shown), x11::ShownState::Normal);
                x11::waitFor([&] { return putBack().empty(); });
            }
        }
    if (tested == 0) {
        ++failures;
        ADD_FAILURE() << "the manager carried out none of the requests of " << window.name() << " (" << why
                      << "): nothing was tested";
    }
    return failures;
}

// The message box the program has open, once the manager has put it on screen; else none, the box
// answered and the failure told.
QMessageBox* boxOnScreen()
{
    QMessageBox* box = smoke::openMessageBox();
    if (box && x11::waitFor([&] { return x11::onScreen(x11::windowOf(*box)); }))
        return box;
    ADD_FAILURE() << "the box did not come on screen";
    if (box)
        box->reject();
    return nullptr;
}

class StatesOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        slowestAct = 0;
        refusedAsOffered.clear();
    }
    void TearDown() override
    {
        if (slowestAct > 0)
            std::printf("%s carried out each request it took within %d ms\n", x11::managerName().c_str(), slowestAct);
        for (const std::string& refused : refusedAsOffered)
            std::printf("%s offers and takes no %s: not tested under it\n", x11::managerName().c_str(), refused.c_str());
    }

    QApplication& app = smoke::app();
    tk::Program program{"States"};
    tk::qt::QtFace face{program, CLASSROOM_ASSETS_DIR};
};

TEST_F(StatesOnX, AWindowWithoutTheBoxComesBack)
{
    frmFixed& fixed = program.win<frmFixed>();
    program.run([&] { fixed.Show(); });
    EXPECT_EQ(notPutBack(program, face, fixed, "no such box", &fixed), 0);
}

TEST_F(StatesOnX, ADisabledWindowComesBack)
{
    frmSizable& sizable = program.win<frmSizable>();
    program.run([&] {
        sizable.Show();
        sizable.setEnabled(false);
    });
    EXPECT_EQ(notPutBack(program, face, sizable, "disabled", nullptr), 0);
}

TEST_F(StatesOnX, AWindowBehindAModalOneComesBack)
{
    frmSizable& sizable = program.win<frmSizable>();
    frmFixed& modal = program.win<frmFixed>();
    program.run([&] { sizable.Show(); });
    int failures = -1;
    smoke::soon([&] {
        failures = notPutBack(program, face, sizable, "behind a modal window", &modal);
        program.run([&] { modal.Hide(); });
    });
    program.run([&] { modal.ShowModal(); });
    EXPECT_EQ(failures, 0);
}

// A window whose design has a minimise box has none while it is shown modally: the manager offers no
// minimise, and one asked of it all the same is put back, with the keyboard in the window.
TEST_F(StatesOnX, AWindowShownModallyOffersNoMinimiseAndComesBack)
{
    frmFixed& behind = program.win<frmFixed>();
    frmSizable& modal = program.win<frmSizable>();
    program.run([&] { behind.Show(); });
    std::vector<std::uint32_t> hints;
    int failures = -1;
    smoke::soon([&] {
        x11::waitFor([&] { return x11::viewable(x11::windowOf(*face.widgetFor(modal))); });
        hints = x11::property(x11::windowOf(*face.widgetFor(modal)), "_MOTIF_WM_HINTS");
        failures = notPutBack(program, face, modal, "shown modally", &modal, std::span(cases, 1));
        program.run([&] { modal.Hide(); });
    });
    program.run([&] { modal.ShowModal(); });
    ASSERT_GE(hints.size(), 3u) << "the window has no frame hints on the server";
    EXPECT_TRUE(hints[0] & tk::qt::motif::hasFunctions);
    EXPECT_FALSE(hints[1] & tk::qt::motif::minimize) << "the manager offers a minimise";
    EXPECT_FALSE(hints[2] & tk::qt::motif::minimizeButton) << "the frame has a minimise button";
    EXPECT_TRUE(hints[1] & tk::qt::motif::maximize) << "the maximise box stays";
    EXPECT_EQ(failures, 0);
}

// A window that replaces itself, unloaded and shown again modally by its own button, is back on
// screen before Qt hears that the keyboard left it: Qt still has it for its focus window when the
// keyboard comes back, and must take it for the active one again, with the focus mark.
TEST_F(StatesOnX, AWindowThatReplacesItselfHasTheKeyboardAndTheFocusMark)
{
    frmSizable& sizable = program.win<frmSizable>();
    frmAgain& again = program.win<frmAgain>();
    program.run([&] { sizable.Show(); });
    int rounds = 0, failures = 0;
    // Each round once the window is back from the last click on Again, inside the loop it runs then.
    std::function<void()> next = [&] {
        if (again.clicks != rounds) {
            ADD_FAILURE() << "round " << rounds << ": the click on Again was not taken";
            program.run([&] { again.Unload(); });
            return;
        }
        if (!x11::waitFor([&] { return keyboardIn(face, &again).empty(); })) {
            ++failures;
            ADD_FAILURE() << "round " << rounds + 1 << ":" << keyboardIn(face, &again);
        }
        if (++rounds >= cycles() || failures >= 3) {
            program.run([&] { again.Unload(); });
            return;
        }
        QWidget* button = face.widgetFor(again.cmdAgain);
        if (!x11::waitFor([&] { return xinput::reaches(*button); })) {
            ADD_FAILURE() << "round " << rounds + 1 << ": Again is not in front on the screen";
            program.run([&] { again.Unload(); });
            return;
        }
        xinput::click(*button);
        QElapsedTimer clicked;
        clicked.start();
        smoke::when([&, clicked] { return again.clicks == rounds || clicked.elapsed() > 5000; }, next);
    };
    smoke::soon(next);
    program.run([&] { again.ShowModal(); });
    EXPECT_EQ(rounds, cycles());
    EXPECT_EQ(failures, 0);
}

// A minimise asked while a message box waits for its answer reaches the program once the box has
// returned; the manager may have minimised the box and the windows it stands over with it.
TEST_F(StatesOnX, WindowsMinimisedWhileABoxIsOpenComeBackOnceItIsAnswered)
{
    frmSizable& sizable = program.win<frmSizable>();
    frmFixed& modal = program.win<frmFixed>();
    program.run([&] { sizable.Show(); });
    int failures = 0;
    smoke::soon([&] {
        for (int round = 0; round < cycles(); ++round) {
            smoke::soon([&] {
                QMessageBox* box = boxOnScreen();
                if (!box)
                    return;
                tk::Window& minimised = round % 2 ? static_cast<tk::Window&>(modal) : sizable;
                const Act act = managerActs(x11::windowOf(*face.widgetFor(minimised)), x11::ShownState::Minimised);
                if (act == Act::RefusedAsOffered)
                    refusedAsOffered.push_back("minimise of " + minimised.name() + " while a box is open, round " +
                                               std::to_string(round + 1));
                else if (act == Act::Ignored) {
                    ++failures;
                    ADD_FAILURE() << "round " << round + 1 << ": the manager, which offers it, did not minimise "
                                  << minimised.name() << ": nothing was tested";
                }
                answerWithEnter(box, "round " + std::to_string(round + 1));
            });
            program.run([&] { program.MsgBox("Well done!", tk::MsgButtons::OkOnly, tk::MsgIcon::Exclamation, "States"); });
            if (!x11::waitFor([&] { return allNormal(program, face).empty(); })) {
                ++failures;
                ADD_FAILURE() << "round " << round + 1 << ":" << allNormal(program, face);
                for (tk::Window* w : {static_cast<tk::Window*>(&sizable), static_cast<tk::Window*>(&modal)})
                    x11::askManager(x11::windowOf(*face.widgetFor(*w)), x11::ShownState::Normal);
                x11::waitFor([&] { return allNormal(program, face).empty(); });
            }
        }
        program.run([&] { modal.Hide(); });
    });
    program.run([&] { modal.ShowModal(); });
    EXPECT_EQ(failures, 0);
}


// Resized by the user and then minimised while a message box waits, behind a modal window that takes
// the minimise back: once the box is answered, the window has the size the user gave it, on the
// server and in the program (a resize held in a wait is never lost).
TEST_F(StatesOnX, AWindowResizedAndMinimisedWhileABoxIsOpenKeepsTheUsersSize)
{
    frmSizable& sizable = program.win<frmSizable>();
    frmFixed& modal = program.win<frmFixed>();
    program.run([&] { sizable.Show(); });
    const auto text = [](QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); };
    int failures = 0;
    smoke::soon([&] {
        for (int round = 0; round < cycles(); ++round) {
            const QSize asked(300 + 40 * round, 200 + 20 * (round % 3));
            smoke::soon([&] {
                QMessageBox* box = boxOnScreen();
                if (!box)
                    return;
                const xcb_window_t x = x11::windowOf(*face.widgetFor(sizable));
                x11::askToResize(x, asked);
                x11::waitFor([&] { return x11::rootGeometry(x).size() == asked; });
                if (managerActs(x, x11::ShownState::Minimised) != Act::Acted) {
                    ++failures;
                    ADD_FAILURE() << "round " << round + 1 << ": the manager did not minimise the window: nothing was tested";
                }
                answerWithEnter(box, "round " + std::to_string(round + 1));
            });
            program.run([&] { program.MsgBox("Well done!", tk::MsgButtons::OkOnly, tk::MsgIcon::Exclamation, "States"); });
            const auto sizes = [&] {
                const QSize server = x11::rootGeometry(x11::windowOf(*face.widgetFor(sizable))).size();
                const QSize model(face.px(sizable.ScaleWidth()), face.px(sizable.ScaleHeight()));
                return server == asked && model == asked ? std::string()
                                                         : " asked " + text(asked) + ", " + text(server) +
                                                               " on the server, " + text(model) + " in the program;";
            };
            const auto settled = [&] { return allNormal(program, face) + sizes(); };
            if (!x11::waitFor([&] { return settled().empty(); })) {
                ++failures;
                ADD_FAILURE() << "round " << round + 1 << ":" << settled();
                x11::askManager(x11::windowOf(*face.widgetFor(sizable)), x11::ShownState::Normal);
                x11::waitFor([&] { return allNormal(program, face).empty(); });
            }
        }
        program.run([&] { modal.Hide(); });
    });
    program.run([&] { modal.ShowModal(); });
    EXPECT_EQ(failures, 0);
}

// Qt reads a window's state as it is when it gets to the manager's notice of a change: a window put back
// to maximised and restored again by the user before Qt got there looks unchanged to Qt, which takes
// the state it asked for last for the window's. The restore is refused and put back all the same.
TEST_F(StatesOnX, AStateChangedAgainBeforeQtReadItIsPutBack)
{
    frmSizable& sizable = program.win<frmSizable>();
    frmFixed& modal = program.win<frmFixed>();
    program.run([&] {
        sizable.Show();
        sizable.setWindowState(tk::WindowState::Maximized);
    });
    QWidget* widget = face.widgetFor(sizable);
    const xcb_window_t x = x11::windowOf(*widget);
    const auto onServer = [x](x11::ShownState state) {
        const QDeadlineTimer deadline(2000);
        while (x11::shownState(x) != state && !deadline.hasExpired())
            QThread::msleep(1);
        return x11::shownState(x) == state;
    };
    int failures = 0;
    smoke::soon([&] {
        const auto putBack = [&] {
            return x11::shownState(x) == x11::ShownState::Maximised && sizable.windowState() == tk::WindowState::Maximized;
        };
        for (int round = 0; round < cycles() && failures < 3; ++round) {
            if (!x11::waitFor(putBack)) {
                ADD_FAILURE() << "round " << round + 1 << ": not maximised to begin with";
                break;
            }
            // The user restores the window; the face puts it back, and the manager maximises it again,
            // while Qt takes in none of it.
            x11::askManager(x, x11::ShownState::Normal);
            if (!onServer(x11::ShownState::Normal))
                continue;
            bool restored = false;
            for (const QDeadlineTimer deadline(2000); !deadline.hasExpired();) {
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                const bool maximised = widget->windowState() & Qt::WindowMaximized;
                restored = restored || !maximised;
                if (restored && maximised)
                    break;
            }
            onServer(x11::ShownState::Maximised);
            // The user restores it again before Qt hears of the maximise.
            x11::askManager(x, x11::ShownState::Normal);
            onServer(x11::ShownState::Normal);
            if (!x11::waitFor(putBack)) {
                ++failures;
                ADD_FAILURE() << "round " << round + 1 << ": the second restore is not put back (on the server "
                              << int(x11::shownState(x)) << ", in the program " << int(sizable.windowState()) << ")";
                program.run([&] { sizable.setWindowState(tk::WindowState::Normal); });
                program.run([&] { sizable.setWindowState(tk::WindowState::Maximized); });
            }
        }
        program.run([&] { modal.Hide(); });
    });
    program.run([&] { modal.ShowModal(); });
    EXPECT_EQ(failures, 0);
}


// Shown and hidden in turn while the window manager is busy elsewhere: the program goes on at once, and
// once the manager takes its requests the window is where the program has it last, on screen or off.
TEST_F(StatesOnX, AWindowShownAndHiddenWhileTheManagerIsBusyEndsAsTheProgramHasIt)
{
    frmSizable& sizable = program.win<frmSizable>();
    frmFixed& other = program.win<frmFixed>();
    program.run([&] { sizable.Show(); });
    ASSERT_TRUE(x11::waitFor([&] { return x11::viewable(x11::windowOf(*face.widgetFor(sizable))); }));
    struct Case {
        const char* what;
        bool shownBefore;
        std::vector<bool> turns;  // shown, hidden, ... in turn
        bool pastTheFacesSecond = false;  // the manager is held longer than the face waits for its word
    };
    const Case cases[] = {
        {"shown", false, {true}},
        {"shown and hidden", false, {true, false}},
        {"shown, hidden and shown", false, {true, false, true}},
        {"hidden", true, {false}},
        {"hidden and shown", true, {false, true}},
        {"hidden, shown and hidden", true, {false, true, false}},
        {"shown and hidden, the manager busy past a second", false, {true, false}, true},
        {"hidden and shown, the manager busy past a second", true, {false, true}, true},
    };
    for (const Case& c : cases) {
        const auto show = [&](bool shown) { program.run([&] { shown ? other.Show() : other.Hide(); }); };
        show(c.shownBefore);
        const auto onServer = [&](bool shown) {
            QWidget* widget = face.widgetFor(other);
            if (!widget)
                return !shown;  // never shown
            const xcb_window_t x = x11::windowOf(*widget);
            return shown ? x11::onScreen(x) : x11::withdrawn(x);
        };
        ASSERT_TRUE(x11::waitFor([&] { return onServer(c.shownBefore); })) << c.what;
        x11::holdManager(true);
        for (bool shown : c.turns) {
            show(shown);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        // The program goes on meanwhile: a loaded machine's manager may take that long.
        for (const QDeadlineTimer busy(c.pastTheFacesSecond ? 1200 : 0); !busy.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        x11::holdManager(false);
        EXPECT_TRUE(x11::waitFor([&] { return onServer(c.turns.back()); }))
            << c.what << ": the window is " << (c.turns.back() ? "off" : "on") << " the screen";
    }
}

// A window the program maximises as it shows it is maximised on screen, whether the state came before
// the show or after it (while the manager was putting the window on screen, when the state written on
// the window is no longer read). Shown maximised, the user restores it as soon as the manager has put
// it there, before Qt has read any of it: the restore is the user's, and the program hears of it,
// however the manager went through the states on the way.
TEST_F(StatesOnX, AWindowShownMaximisedIsMaximisedAndTheUsersRestoreReachesTheProgram)
{
    frmSizable& sizable = program.win<frmSizable>();
    for (const bool maximisedFirst : {true, false}) {
        for (int round = 0; round < cycles() && !HasFailure(); ++round) {
            const std::string what =
                std::string(maximisedFirst ? "maximised, then shown" : "shown, then maximised") + ", round " +
                std::to_string(round + 1);
            program.run([&] {
                if (maximisedFirst)
                    sizable.setWindowState(tk::WindowState::Maximized);
                sizable.Show();
                sizable.setWindowState(tk::WindowState::Maximized);
            });
            QWidget* widget = face.widgetFor(sizable);
            const xcb_window_t x = x11::windowOf(*widget);
            const auto onServer = [x](x11::ShownState state) {
                return x11::viewable(x) && x11::shownState(x) == state;
            };
            if (maximisedFirst) {
                // Shown by the face once the manager has taken the window off after the last round.
                ASSERT_TRUE(x11::waitFor([&] { return widget->isVisible(); })) << what;
                // Qt's loop is held from here until the restore is on the server; what Qt asked is sent.
                xcb_flush(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection());
                const auto held = [&](x11::ShownState state) {
                    for (const QDeadlineTimer deadline(2000); !onServer(state) && !deadline.hasExpired();)
                        QThread::msleep(1);
                    return onServer(state);
                };
                ASSERT_TRUE(held(x11::ShownState::Maximised)) << what << ": on the server " << int(x11::shownState(x));
                x11::askManager(x, x11::ShownState::Normal);
                ASSERT_TRUE(held(x11::ShownState::Normal)) << what;
                EXPECT_TRUE(x11::waitFor([&] {
                    return onServer(x11::ShownState::Normal) && sizable.windowState() == tk::WindowState::Normal;
                })) << what << ": on the server " << int(x11::shownState(x)) << ", in the program "
                    << int(sizable.windowState());
            } else {
                EXPECT_TRUE(x11::waitFor([&] {
                    return onServer(x11::ShownState::Maximised) && sizable.windowState() == tk::WindowState::Maximized;
                })) << what << ": on the server " << int(x11::shownState(x)) << ", in the program "
                    << int(sizable.windowState());
            }
            program.run([&] { sizable.Hide(); });
            ASSERT_TRUE(x11::waitFor([&] { return x11::withdrawn(x); }));
        }
    }
}

// A maximised window the program hides and shows again, painting another window in between, comes
// back maximised, and the program keeps it so: as the manager takes the window off the screen, Qt
// reads it as normal, which is no change of the user's.
TEST_F(StatesOnX, AMaximisedWindowHiddenAndShownAgainComesBackMaximised)
{
    frmSizable& sizable = program.win<frmSizable>();
    frmFixed& other = program.win<frmFixed>();
    program.run([&] {
        other.Show();
        sizable.setWindowState(tk::WindowState::Maximized);
        sizable.Show();
    });
    const xcb_window_t x = x11::windowOf(*face.widgetFor(sizable));
    const auto maximised = [&] {
        return x11::viewable(x) && x11::shownState(x) == x11::ShownState::Maximised &&
               sizable.windowState() == tk::WindowState::Maximized;
    };
    for (int round = 0; round < cycles() && !HasFailure(); ++round) {
        ASSERT_TRUE(x11::waitFor(maximised)) << "round " << round + 1;
        program.run([&] {
            sizable.Hide();
            // Until the manager has taken the window off, and a little longer: Qt reads that meanwhile.
            QDeadlineTimer after(QDeadlineTimer::Forever);
            for (const QDeadlineTimer limit(5000); !after.hasExpired() && !limit.hasExpired();) {
                other.Refresh();
                if (after.isForever() && x11::withdrawn(x))
                    after.setRemainingTime(200);
            }
            sizable.Show();
        });
        EXPECT_TRUE(x11::waitFor(maximised)) << "round " << round + 1 << ": on the server "
                                             << int(x11::shownState(x)) << ", in the program "
                                             << int(sizable.windowState());
    }
}

// A window that replaces itself is off the screen until the window manager has taken it off and put
// it back: a click that reaches it meanwhile (sent before it went) is not taken, as a click on a window
// that has gone; once it is back, a click is.
TEST_F(StatesOnX, AClickOnAWindowWhileItIsReplacedIsNotTaken)
{
    frmAgain& again = program.win<frmAgain>();
    QWidget* button = nullptr;
    const auto backOnScreen = [&] {
        return button && button->window()->isVisible() && x11::viewable(x11::windowOf(*button->window()));
    };
    smoke::soon([&] {
        button = face.widgetFor(again.cmdAgain);
        ASSERT_TRUE(x11::waitFor(backOnScreen));
        // The manager is held: the window, hidden by the click on Again, stays off the screen.
        x11::holdManager(true);
        user::click(button);
        smoke::when([&] { return again.clicks == 1; }, [&] {
            EXPECT_FALSE(x11::viewable(x11::windowOf(*button->window())))
                << "the window is not off the screen while replaced";
            user::click(button);
            smoke::soon([&] {
                x11::holdManager(false);
                smoke::when(backOnScreen, [&] {
                    user::click(button);
                    smoke::when([&] { return again.clicks >= 2; }, [&] { program.run([&] { again.Unload(); }); });
                });
            });
        });
    });
    // Whatever fails on the way, the window goes in the end.
    QTimer* rescue = smoke::guard(20000, [&] {
        ADD_FAILURE() << "the window was not unloaded";
        x11::holdManager(false);
        program.run([&] { again.Unload(); });
    });
    program.run([&] { again.ShowModal(); });
    delete rescue;
    x11::holdManager(false);
    // The first click and the last: not the one that came while the window was off the screen.
    EXPECT_EQ(again.clicks, 2);
}

}  // namespace
