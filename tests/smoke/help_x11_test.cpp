// The help window on the X server with a window manager (x11_server.h): the window manager is told
// whose it is (WM_TRANSIENT_FOR names the owner's X window), so that it stays in front of its owner
// when the owner is made active, goes with it when the owner is minimised, and opens over it.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

#include "counter/frmMain.h"
#include "menus/frmMenu.h"
#include "either_program.h"
#include "x11_server.h"
#include "x_input.h"

namespace {

[[maybe_unused]] const bool onXServer = (x11::useServer(120), true);

struct HelpCase {
    const char* name;
    // Whether the owner has a minimise button: pelorin's main menu has none, and the program puts it
    // back at once when the window manager minimises it all the same.
    bool ownerMinimises;
    // Starts the program, gives its help button and the window that owns the help.
    std::function<std::pair<const tk::Control*, const tk::Window*>(tk::Program&)> start;
};

void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.name; }

class HelpOnX : public ::testing::TestWithParam<HelpCase> {
protected:
    smoke::EitherProgram running{GetParam().name};
    QWidget* button = nullptr;
    xcb_window_t ownerX = XCB_WINDOW_NONE;

    void SetUp() override
    {
        std::pair<const tk::Control*, const tk::Window*> opened;
        running.program->run([&] { opened = GetParam().start(*running.program); });
        button = running.face.widgetFor(*opened.first);
        const QWidget* owner = running.face.widgetFor(*opened.second);
        ASSERT_NE(owner, nullptr);
        ownerX = x11::windowOf(*owner);
        ASSERT_TRUE(x11::waitFor([&] { return x11::wmState(ownerX) == x11::WmState::Normal; }));
    }

    // The help button clicked by X input once it is in front; the help window, once it is on screen.
    QWidget* clickHelpButton() const
    {
        if (!x11::waitFor([&] { return xinput::reaches(*button); })) {
            ADD_FAILURE() << "the help button is not in front on the screen";
            return nullptr;
        }
        xinput::click(*button);
        QWidget* help = nullptr;
        if (!x11::waitFor([&] {
                help = smoke::openHelpWindow();
                return help && x11::wmState(x11::windowOf(*help)) == x11::WmState::Normal &&
                       x11::viewable(x11::windowOf(*help));
            })) {
            ADD_FAILURE() << "no help window on screen";
            return nullptr;
        }
        return help;
    }
};

TEST_P(HelpOnX, TheHelpWindowStaysWithItsOwnerOnTheServer)
{
    QWidget* help = clickHelpButton();
    ASSERT_NE(help, nullptr);
    const xcb_window_t helpX = x11::windowOf(*help);
    // It opens in front, the active window.
    EXPECT_TRUE(x11::waitFor([&] { return x11::activeWindow() == helpX; })) << "the help window never became active";

    // Whose it is, as the server has it.
    EXPECT_EQ(x11::transientFor(helpX), ownerX);

    // Over its owner: the window manager places a window it knows to be the owner's on it.
    const QRect ownerRect = x11::rootGeometry(ownerX), helpRect = x11::rootGeometry(helpX);
    const QPoint offCentre = helpRect.center() - ownerRect.center();
    EXPECT_LE(offCentre.manhattanLength(), 60) << "help at " << helpRect.x() << "," << helpRect.y() << " "
                                               << helpRect.width() << "x" << helpRect.height() << ", owner at "
                                               << ownerRect.x() << "," << ownerRect.y() << " " << ownerRect.width()
                                               << "x" << ownerRect.height();

    // The owner made active (a click on it, or its taskbar button) stays behind the help.
    x11::askToActivate(ownerX);
    EXPECT_TRUE(x11::waitFor([&] { return x11::activeWindow() == ownerX; })) << "the owner never became active";
    EXPECT_TRUE(x11::stacksAbove(helpX, ownerX)) << "the owner came in front of the help";

    // The owner minimised takes the help off the screen with it.
    if (!GetParam().ownerMinimises) {
        return;
    }
    x11::askManager(ownerX, x11::ShownState::Minimised);
    EXPECT_TRUE(x11::waitFor([&] { return x11::wmState(ownerX) == x11::WmState::Iconic; }))
        << "the owner was not minimised";
    EXPECT_TRUE(x11::waitFor([&] { return !x11::viewable(helpX); })) << "the help stays on screen without its owner";
}

TEST_P(HelpOnX, TheHelpButtonBringsBackAHelpWindowTheUserMadeAnIcon)
{
    QWidget* help = clickHelpButton();
    ASSERT_NE(help, nullptr);
    const xcb_window_t helpX = x11::windowOf(*help);
    // Qt asks the manager to activate the help once it has been mapped, and has it for its focus
    // window only after that: a minimise asked before would be undone by the activation.
    ASSERT_TRUE(x11::waitFor([&] { return QGuiApplication::focusWindow() == help->windowHandle(); }))
        << "Qt never took the help for its focus window";

    // The user minimises the help with its frame's button; the help button is in front again. Some
    // managers make the owner an icon with it (openbox): there the help button is not to be clicked
    // while the help is an icon, and the test is skipped. Which kind the manager is, is read from the
    // server with Qt's loop held, so that the face cannot put the owner back before it is seen: the
    // help's WM_STATE goes Iconic, and the owner's with it or not.
    xcb_flush(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection());
    x11::askManager(helpX, x11::ShownState::Minimised);
    const auto heldUntil = [](const std::function<bool()>& done, int ms) {
        for (const QDeadlineTimer deadline(ms); !done() && !deadline.hasExpired();)
            QThread::msleep(1);
        return done();
    };
    ASSERT_TRUE(heldUntil([&] { return x11::wmState(helpX) == x11::WmState::Iconic; }, 5000))
        << "the manager did not make the help an icon (WM_STATE " << int(x11::wmState(helpX)) << ")";
    if (heldUntil([&] { return x11::wmState(ownerX) == x11::WmState::Iconic; }, 300))
        GTEST_SKIP() << x11::managerName() << " makes the help's owner an icon with the help";
    ASSERT_TRUE(x11::waitFor([&] { return xinput::reaches(*button); }))
        << "the help is an icon and its owner not (WM_STATE " << int(x11::wmState(ownerX))
        << "), but the help button is not in front on the screen";

    // The help button brings it back, in front, with the keyboard, as it opened the first time.
    EXPECT_EQ(clickHelpButton(), help) << "the help stays an icon";
    EXPECT_TRUE(x11::waitFor([&] { return x11::activeWindow() == helpX && x11::inputFocus() == helpX; }))
        << "the help came back without the keyboard";
    EXPECT_TRUE(x11::waitFor([&] { return QGuiApplication::focusWindow() == help->windowHandle(); }))
        << "Qt does not have the help for its focus window";
}

INSTANTIATE_TEST_SUITE_P(
    Programs, HelpOnX,
    ::testing::Values(HelpCase{"pelorin", false,
                               [](tk::Program& p) -> std::pair<const tk::Control*, const tk::Window*> {
                                   auto& menu = p.win<pelorin::frmMenu>();
                                   return {&menu.cmdHelp, &menu};
                               }},
                      HelpCase{"rondelo", true,
                               [](tk::Program& p) -> std::pair<const tk::Control*, const tk::Window*> {
                                   auto& main = p.win<rondelo::frmMain>();
                                   return {&main.cmdHelp, &main};
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
