// Where the keyboard goes on a real X server with a window manager (x11_server.h), read from the
// server: to the modal window in front when a task bar has the manager bring it back, however late,
// with a key the manager sends to the window behind meanwhile; and, as a dialog closes, to the window
// that takes input, which Qt has for its focus window too.
// What the user does is real X input (x_input.h).
//
// CLASSROOM_KEYBOARD_CYCLES sets the rounds of each case (CI's default below).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>

#include "smoke_util.h"
#include "x11_server.h"
#include "x_input.h"
#include "toolkit/qt/qt_face.h"

namespace {

constexpr int defaultCycles = 4;
int cycles() { return x11::envCount("CLASSROOM_KEYBOARD_CYCLES", defaultCycles); }

[[maybe_unused]] const bool onXServer = (x11::useServer(unsigned(120 + 20 * cycles())), true);

// The main window, with both boxes as the programs' main windows have, and a second window beside it,
// which takes input while the main one does not.
template <bool Main>
class frmTop : public tk::Window {
public:
    explicit frmTop(tk::Program& p) : tk::Window(p, Main ? "frmMain" : "frmBeside") {}

protected:
    void design() override
    {
        Caption = Main ? "Main" : "Beside";
        borderStyle = Main ? tk::BorderStyle::Sizable : tk::BorderStyle::FixedSingle;
        MinButton = MaxButton = Main;
        setClientSize(Main ? 7000 : 3000, Main ? 5000 : 2000);
        setLeft(Main ? 3000 : 600);
        setTop(Main ? 3000 : 600);
    }
};
using frmMain = frmTop<true>;
using frmBeside = frmTop<false>;

// A dialog whose default button (Enter) closes it, disabling the main window first where asked.
template <int N>
class frmDialog : public tk::Window {
public:
    explicit frmDialog(tk::Program& p) : tk::Window(p, "frmDialog" + std::to_string(N))
    {
        cmdOk.onClick = [this] {
            if (disableMain)
                program().template win<frmMain>().setEnabled(false);
            Unload();
        };
    }
    tk::CommandButton cmdOk{*this, "cmdOk"};
    bool disableMain = false;

protected:
    void design() override
    {
        Caption = "Dialog " + std::to_string(N);
        borderStyle = tk::BorderStyle::FixedDialog;
        setClientSize(4000, 2500);
        setLeft(1200 + 900 * N);
        setTop(1200 + 900 * N);
        cmdOk.Caption = "OK";
        cmdOk.Move(1200, 900, 1600, 500);
        cmdOk.setDefault(true);
    }
};
using frmFirst = frmDialog<1>;
using frmSecond = frmDialog<2>;

// Lets Qt handle its events for `ms`: longer than any retry of the face's on a timer.
void settle(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class KeyboardOnX : public ::testing::Test {
protected:
    QApplication& app = smoke::app();
    tk::Program program{"Keyboard"};
    tk::qt::QtFace face{program, CLASSROOM_ASSETS_DIR};

    xcb_window_t x(tk::Window& w) { return x11::windowOf(*face.widgetFor(w)); }
    bool onScreen(tk::Window& w)
    {
        return face.widgetFor(w) && x11::viewable(x(w)) && x11::wmState(x(w)) == x11::WmState::Normal;
    }
    // Unloads a dialog with the window manager held still, once the face has heard that the manager put
    // it on screen: the face then takes it off at once and waits for the manager, which does not answer
    // until it is let go again. The test goes on either way, and lets the manager go.
    void unloadWithManagerHeld(tk::Window& dialog)
    {
        EXPECT_TRUE(x11::waitFor([&] { return onScreen(dialog); })) << dialog.name() << " is not on screen";
        x11::holdManager(true);
        program.run([&] { dialog.Unload(); });
        EXPECT_TRUE(x11::waitFor([&] { return face.widgetFor(dialog)->isHidden(); }))
            << "the face did not take " << dialog.name() << " off the screen";
    }

    // Whether `widget` has the keyboard on the server, and Qt has it for its focus window.
    static std::string keyboardIn(const QWidget& widget, const std::string& name)
    {
        std::string out;
        if (x11::inputFocus() != x11::windowOf(widget))
            out += " the keyboard is not in " + name + " on the server;";
        if (QGuiApplication::focusWindow() != widget.windowHandle())
            out += " Qt's focus window is not " + name + ";";
        return out;
    }
};

// A modal window is open over the main window: a message box, or a dialog of the program's while a
// handler of its waits. A task bar minimises the main window, which the manager may minimise the
// modal window with, and much later brings back the window it names. The modal window has the
// keyboard again, and takes Enter.
TEST_F(KeyboardOnX, TheModalWindowInFrontHasTheKeyboardWhenTheManagerBringsItBackLate)
{
    frmMain& main = program.win<frmMain>();
    frmFirst& dialog = program.instance<frmFirst>();
    program.run([&] { main.Show(); });
    struct Case {
        const char* what;
        bool box;         // a message box, else the dialog in a wait
        bool modalBack;   // the task bar names the modal window, else the main window
    };
    const Case cases[] = {
        {"a box, the main window brought back", true, false},
        {"a box, the box brought back", true, true},
        {"a dialog in a wait, the main window brought back", false, false},
        {"a dialog in a wait, the dialog brought back", false, true},
    };
    for (const Case& c : cases)
        for (int round = 0; round < cycles(); ++round) {
            const std::string where = std::string(c.what) + ", round " + std::to_string(round + 1) + ":";
            bool over = false;
            const auto modal = [&]() -> QWidget* {
                return c.box ? static_cast<QWidget*>(smoke::openMessageBox()) : face.widgetFor(dialog);
            };
            // Whether Enter went to the modal window; the wait ends either way.
            const auto bringBack = [&] {
                QWidget* front = nullptr;
                if (!x11::waitFor([&] { return (front = modal()) && keyboardIn(*front, "the modal window").empty(); })) {
                    ADD_FAILURE() << where << " the modal window did not come with the keyboard:"
                                  << (front ? keyboardIn(*front, "the modal window") : " none open")
                                  << " (the main window's state on the server " << int(x11::wmState(x(main))) << ")";
                    return false;
                }
                const xcb_window_t frontWindow = x11::windowOf(*front);
                x11::askManager(x(main), x11::ShownState::Minimised);
                // A manager may keep a window on screen whose modal window has no minimise (openbox):
                // the task bar then names a window on screen.
                x11::waitFor([&] { return x11::wmState(x(main)) == x11::WmState::Iconic; }, 1000);
                settle(700);
                x11::askManager(c.modalBack ? frontWindow : x(main), x11::ShownState::Normal);
                if (!x11::waitFor([&] { return x11::viewable(frontWindow) && keyboardIn(*front, "the modal window").empty(); })) {
                    ADD_FAILURE() << where << keyboardIn(*front, "the modal window") << " (viewable "
                                  << x11::viewable(frontWindow) << ")";
                    return false;
                }
                xinput::key(xinput::Return);
                return true;
            };
            const auto step = [&] {
                if (!bringBack())
                    if (QMessageBox* box = smoke::openMessageBox())
                        box->reject();
                over = true;
            };
            if (c.box) {
                smoke::soon(step);
                tk::MsgAnswer answer = tk::MsgAnswer::Cancel;
                program.run([&] { answer = program.MsgBox("Well done!", tk::MsgButtons::OkCancel, tk::MsgIcon::None, "Keyboard"); });
                EXPECT_EQ(answer, tk::MsgAnswer::Ok) << where << " Enter did not reach the box";
            } else {
                smoke::soon([&] {
                    smoke::soon(step);
                    program.run([&] { program.wait([&] { return over ? 0.0 : 60.0; }, false); });
                    // Enter, held in the wait, has closed the dialog; else it goes now.
                    x11::waitFor([&] { return !dialog.loaded(); });
                    EXPECT_FALSE(dialog.loaded()) << where << " Enter did not reach the dialog";
                    if (dialog.loaded())
                        program.run([&] { dialog.Unload(); });
                });
                program.run([&] { dialog.ShowModal(); });
            }
            for (tk::Window* w : program.windows())
                if (w->loaded() && w->Visible())
                    x11::askManager(x(*w), x11::ShownState::Normal);
            x11::waitFor([&] { return x11::wmState(x(main)) == x11::WmState::Normal; });
        }
}

// A modal window is open over the main window, with the keyboard, when the manager gives the main
// window the keyboard once more (as xfwm4 does late, after a task bar brought it back) and the user
// types Enter before anything moved it back: the key reaches the modal window.
TEST_F(KeyboardOnX, AKeyTheManagerSendsToTheWindowBehindTheModalOneReachesTheModalWindow)
{
    frmMain& main = program.win<frmMain>();
    frmFirst& dialog = program.instance<frmFirst>();
    program.run([&] { main.Show(); });
    for (const bool box : {true, false})
        for (int round = 0; round < cycles(); ++round) {
            const std::string where =
                std::string(box ? "a box" : "a dialog") + ", round " + std::to_string(round + 1) + ":";
            smoke::soon([&] {
                QWidget* front = nullptr;
                const auto modal = [&]() -> QWidget* {
                    return box ? static_cast<QWidget*>(smoke::openMessageBox()) : face.widgetFor(dialog);
                };
                if (!x11::waitFor([&] { return (front = modal()) && keyboardIn(*front, "the modal window").empty(); })) {
                    ADD_FAILURE() << where << " the modal window did not get the keyboard";
                    if (box && front)
                        static_cast<QMessageBox*>(front)->reject();
                    else
                        program.run([&] { dialog.Unload(); });
                    return;
                }
                // The keyboard moved and the key typed, before the program has read either.
                xcb_set_input_focus(x11::connection(), XCB_INPUT_FOCUS_PARENT, x(main), XCB_CURRENT_TIME);
                xinput::key(xinput::Return);
                if (!box && !x11::waitFor([&] { return !dialog.loaded(); })) {
                    ADD_FAILURE() << where << " Enter did not reach the dialog";
                    program.run([&] { dialog.Unload(); });
                }
            });
            if (box) {
                tk::MsgAnswer answer = tk::MsgAnswer::Cancel;
                QTimer* rescue = smoke::guard(10000, [] {
                    if (QMessageBox* open = smoke::openMessageBox())
                        open->reject();
                });
                program.run([&] { answer = program.MsgBox("Well done!", tk::MsgButtons::OkCancel, tk::MsgIcon::None, "Keyboard"); });
                delete rescue;
                EXPECT_EQ(answer, tk::MsgAnswer::Ok) << where << " Enter did not reach the box";
            } else {
                program.run([&] { dialog.ShowModal(); });
            }
            x11::waitFor([&] { return keyboardIn(*face.widgetFor(main), "the main window").empty(); });
        }
}

// Dialogs closed by Enter: the keyboard goes to the window below that takes input, on the server and
// in Qt alike.
TEST_F(KeyboardOnX, AsADialogClosesTheKeyboardAndQtsFocusWindowAgreeOnTheWindowThatTakesInput)
{
    frmMain& main = program.win<frmMain>();
    frmBeside& beside = program.win<frmBeside>();
    program.run([&] {
        beside.Show();
        main.Show();
    });
    struct Case {
        const char* what;
        bool nested;       // the second dialog over the first, which is left
        bool disableMain;  // the dialog disables the main window as it closes
        tk::Window* left;  // the window that takes input once it has gone
    };
    frmFirst& first = program.instance<frmFirst>();
    const Case cases[] = {
        {"a dialog over the main window", false, false, &main},
        {"a dialog over another dialog", true, false, &first},
        {"a dialog that disables the main window", false, true, &beside},
    };
    for (const Case& c : cases)
        for (int round = 0; round < cycles(); ++round) {
            const std::string where = std::string(c.what) + ", round " + std::to_string(round + 1) + ":";
            // The user clicks the main window, where it does not have the keyboard yet.
            program.run([&] { main.setEnabled(true); });
            QWidget& mainWidget = *face.widgetFor(main);
            if (!keyboardIn(mainWidget, "the main window").empty())
                xinput::click(mainWidget);
            ASSERT_TRUE(x11::waitFor([&] { return keyboardIn(mainWidget, "the main window").empty(); }))
                << where << keyboardIn(mainWidget, "the main window");
            // Enter in the dialog in front, once it has the keyboard.
            const auto closeWithEnter = [&](tk::Window& dialog) {
                smoke::soon([&] {
                    if (x11::waitFor([&] { return keyboardIn(*face.widgetFor(dialog), dialog.name()).empty(); })) {
                        xinput::key(xinput::Return);
                        if (x11::waitFor([&] { return !dialog.loaded(); }))
                            return;
                    }
                    ADD_FAILURE() << where << keyboardIn(*face.widgetFor(dialog), dialog.name())
                                  << (dialog.loaded() ? " the dialog is still open" : "");
                    program.run([&] { dialog.Unload(); });
                });
            };
            // Once the dialog has gone and the code that opened it has gone on: the keyboard where it belongs.
            const auto keyboardLeft = [&] {
                QWidget& left = *face.widgetFor(*c.left);
                EXPECT_TRUE(x11::waitFor([&] { return keyboardIn(left, c.left->name()).empty(); }))
                    << where << keyboardIn(left, c.left->name());
            };
            smoke::soon([&] {
                if (!c.nested) {
                    closeWithEnter(first);
                    return;
                }
                closeWithEnter(program.instance<frmSecond>());
                program.run([&] { program.instance<frmSecond>().ShowModal(); });
                keyboardLeft();
                program.run([&] { first.Unload(); });
            });
            program.run([&] {
                first.disableMain = c.disableMain;
                first.ShowModal();
            });
            if (!c.nested)
                keyboardLeft();
        }
}

// A dialog that replaces itself while the window manager is busy shows once the manager has taken it
// off the screen; a dialog the program opens over it meanwhile comes on screen after it, in front,
// with the keyboard: Qt takes the modal window it shows last for the one in front.
TEST_F(KeyboardOnX, ADialogOpenedOverOneThatWaitsForTheManagerIsInFront)
{
    frmMain& main = program.win<frmMain>();
    frmFirst& first = program.instance<frmFirst>();
    frmSecond& second = program.instance<frmSecond>();
    program.run([&] { main.Show(); });
    ASSERT_TRUE(x11::waitFor([&] { return onScreen(main); }));
    smoke::soon([&] {
        unloadWithManagerHeld(first);
        smoke::soon([&] {
            smoke::soon([&] {
                x11::holdManager(false);
                QWidget& widget = *face.widgetFor(second);
                EXPECT_TRUE(x11::waitFor([&] {
                    return keyboardIn(widget, second.name()).empty() && QApplication::activeModalWidget() == &widget;
                })) << keyboardIn(widget, second.name()) << " Qt has "
                    << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->windowTitle().toStdString() : "none")
                    << " for the modal window in front";
                program.run([&] { second.Unload(); });
            });
            program.run([&] { second.ShowModal(); });
            program.run([&] { first.Unload(); });
        });
        program.run([&] { first.ShowModal(); });
    });
    program.run([&] { first.ShowModal(); });
}

// A box the program opens over such a dialog meanwhile stands over it, with the keyboard, and takes
// Enter: shown first, it would be behind the dialog for Qt. The test waits on timers, not in a loop of
// its own: the box may be waiting for the dialog in the face's loop below it.
TEST_F(KeyboardOnX, ABoxOpenedOverADialogThatWaitsForTheManagerIsInFront)
{
    frmMain& main = program.win<frmMain>();
    frmFirst& first = program.instance<frmFirst>();
    program.run([&] { main.Show(); });
    ASSERT_TRUE(x11::waitFor([&] { return onScreen(main); }));
    const auto boxInFront = [&] {
        QMessageBox* box = smoke::openMessageBox();
        return box && keyboardIn(*box, "the box").empty() && QApplication::activeModalWidget() == box;
    };
    smoke::soon([&] {
        unloadWithManagerHeld(first);
        smoke::soon([&] {
            smoke::soon([&] {
                x11::holdManager(false);
                smoke::when(boxInFront, [] { xinput::key(xinput::Return); });
            });
            std::unique_ptr<QTimer> rescue{smoke::guard(15000, [&] {
                QMessageBox* box = smoke::openMessageBox();
                ADD_FAILURE() << (box ? keyboardIn(*box, "the box") : " no box open") << " Qt has "
                              << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->windowTitle().toStdString() : "none")
                              << " for the modal window in front";
                if (box)
                    box->reject();
            })};
            tk::MsgAnswer answer = tk::MsgAnswer::Cancel;
            program.run([&] { answer = program.MsgBox("Well done!", tk::MsgButtons::OkCancel, tk::MsgIcon::None, "Keyboard"); });
            EXPECT_EQ(answer, tk::MsgAnswer::Ok) << "Enter did not reach the box";
            program.run([&] { first.Unload(); });
        });
        program.run([&] { first.ShowModal(); });
    });
    program.run([&] { first.ShowModal(); });
}

}  // namespace
