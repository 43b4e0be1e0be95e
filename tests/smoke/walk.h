// A seeded random walk over a program on the Qt face: clicks and keys on the widgets of the windows that
// take input, resizes, minimise/maximise/restore and close requests as a window manager sends them, and
// every dialog that comes up answered at random. Input takes the platform's road: on an X server real
// input through XTest and requests to the window manager, offscreen Qt's window system queue. After
// every step the window system must show what the program says (walk_checks.h: windows, controls, text
// boxes, the keyboard, owners, and a window that takes input); every so often, and at the end, a way
// out (Escape, Cancel, No, Stop, close boxes) must bring the program back to idle. The program ends
// only on a Yes to its Quit question, which the walk gives once, last.
//
// The walk is driven from the event loop: each step schedules the next on a timer before it acts, so the
// steps go on inside every modal window, message box and wait that an action starts. A watchdog thread
// stops the process, with the seed, the step and the last actions, should the event loop stop turning.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include "smoke_util.h"
#include "walk_checks.h"
#include "user_input.h"
#include "x11_server.h"
#include "x_input.h"
#include "toolkit/program.h"
#include "toolkit/qt/qt_colourdialog.h"
#include "toolkit/qt/qt_convert.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_filedialog.h"
#include "toolkit/qt/qt_printer.h"
#include "toolkit/qt/qt_window.h"

namespace walk {

namespace fs = std::filesystem;

// The seed and the length of a walk: the test's own unless WALK_SEED / WALK_STEPS say otherwise.
struct Plan {
    unsigned seed;
    int steps;
};

inline Plan plan(unsigned seed, int steps)
{
    if (const char* s = std::getenv("WALK_SEED"); s && *s)
        seed = unsigned(std::strtoul(s, nullptr, 10));
    if (const char* n = std::getenv("WALK_STEPS"); n && *n)
        steps = std::max(1, std::atoi(n));
    return {seed, steps};
}

// Whether a message box asks the program's Quit question.
inline bool isQuitQuestion(const QMessageBox& box) { return box.text().startsWith("Are you sure you want to Quit"); }

class Walk;

// What the walk knows of one program beyond its windows and controls.
class Knowledge {
public:
    virtual ~Knowledge() = default;
    // Why the program is not idle, beyond a modal window or box; empty when it is.
    virtual std::string notIdle() = 0;
    // One step towards idle on the program's own windows; false when it knows none for now.
    virtual bool wayOut(Walk& walk) = 0;
    // A step of the program's own (answers typed, settings set); false when none fits now.
    virtual bool ownStep(Walk& walk) = 0;
    // Asks the program its Quit question, as the user does.
    virtual void askQuit(Walk& walk) = 0;
    // Before every step: keeps the program within the walk's means (its writes in the walk's folder,
    // its waits short enough), if need be with a step of its own; true when it took one.
    virtual bool steer(Walk&) { return false; }
    // Whether a random click may go to the control (one that would make the program's waits too long
    // for the walk's time).
    virtual bool mayClick(const tk::Control&) { return true; }
    // The longest wait the program may make now, in seconds, before it takes a way out.
    virtual double longestWait() { return 0; }
};

class Walk {
public:
    Walk(tk::Program& program, tk::qt::QtFace& face, const tk::Window& main, Plan plan, std::string name)
        : program_(program), face_(face), checks_(program, face, main), plan_(plan), name_(name), random_(plan.seed),
          folder_(fs::temp_directory_path() /
                  ("walk-" + name + "-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                   std::to_string(plan.seed)))
    {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~Walk()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The walk's temporary folder: the only place the program may write into.
    const fs::path& folder() const { return folder_; }
    tk::Program& program() { return program_; }
    tk::qt::QtFace& face() { return face_; }
    std::mt19937& random() { return random_; }
    int pick(int n) { return n <= 1 ? 0 : int(random_() % unsigned(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    // Runs the walk: `start` shows the program's first window as the program does, then the face's
    // event loop runs until the program ends. Gives the failure, or empty when the walk passed.
    std::string run(Knowledge& knowledge, const std::function<void()>& start)
    {
        knowledge_ = &knowledge;
        startWatchdog();
        schedule(0);
        start();
        if (!program_.ended())
            face_.exec();
        if (failure_.empty() && !quitAnswered_)
            fail("the program's event loop returned without a Yes to the Quit question");
        stopWatchdog();
        std::printf("walk %s seed %u: %d steps, back to idle %d times, %d clicks by X input, %d through Qt's queue: %s\n",
                    name_.c_str(), plan_.seed, step_.load(), idleReached_, xClicks_, queuedClicks_,
                    failure_.empty() ? "passed" : "FAILED");
        return failure_;
    }

    // --- what steps do; each notes itself in the walk's log ---

    void note(const std::string& action)
    {
        const std::string when = face_.inputBlocked() ? " (in a wait that takes no events)" : "";
        std::lock_guard lock(logMutex_);
        log_.push_back("step " + std::to_string(step_) + ": " + action + when);
        if (log_.size() > 25)
            log_.pop_front();
    }

    // What a window manager does before it passes on a click, or keys to a window shown again: it
    // activates the window. Offscreen there is none, and Qt activates a window only as it is shown
    // (not when it is shown again while Qt still has it for its focus window): the walk activates
    // it through the window system's queue, ahead of the click, as a window manager would.
    void activate(QWidget* top)
    {
        if (!withoutWindowManager() || !top || !top->isVisible() || QApplication::activeWindow() == top ||
            (modalWidget() && modalWidget() != top))
            return;
        note("the window manager activates " + windowName(top->windowHandle()));
        giveKeyboard(top);
    }
    // Offscreen, Qt may still have a window that has gone, or one behind a modal window, for the
    // active one: an activation queued as a window was shown may reach it after it went. A window
    // manager gives the keyboard to the modal window in front then, or to none.
    void settleActivation()
    {
        QWidget* active = QApplication::activeWindow();
        if (!withoutWindowManager() || !active)
            return;
        QWidget* modal = modalWidget();
        if (active->isVisible() && !blockedByModal(active->windowHandle()))
            return;
        note("the window manager activates " + (modal ? windowName(modal->windowHandle()) : std::string("no window")));
        giveKeyboard(modal);
    }
    // The window manager gives the keyboard to `top`, or to none. Qt takes an activation of the window
    // it has for its focus window for no change; a window shown again while Qt still has it so lost
    // the keyboard as it went on a real screen, and the manager gives it back: first none, then it.
    static void giveKeyboard(QWidget* top)
    {
        if (top && QGuiApplication::focusWindow() == top->windowHandle())
            user::activate(nullptr);
        user::activate(top);
    }
    QWindow* keyWindow()
    {
        QWindow* front = keyboardWindow();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (front && top->windowHandle() == front)
                activate(top);
        return front;
    }

    // A click of the mouse on a widget, at its middle or at `at`, or two in quick succession: on an X
    // server real input where the widget is in front on the screen, else through Qt's queue, as the
    // platform delivers a click.
    void click(QWidget* widget, const std::string& what, QPoint at = {}, bool twice = false)
    {
        activate(widget->window());
        const std::string action = (twice ? "double-click " : "click ") + what;
        if (x11::connection() && xinput::reaches(*widget, at)) {
            note(action + " (X input)");
            ++xClicks_;
            twice ? xinput::doubleClick(*widget, at) : xinput::click(*widget, at);
            return;
        }
        note(action + (x11::connection() ? " (through Qt's queue: not in front on the screen)" : ""));
        ++queuedClicks_;
        twice ? user::doubleClick(widget, at) : user::click(widget, at);
    }
    void click(const tk::Control& control)
    {
        const std::string what = control.window().name() + "." + control.name();
        if (QWidget* widget = face_.widgetFor(control); widget && widget->isVisible() && widget->isEnabled())
            click(widget, what);
        else
            note("no click on " + what + ": not shown or not enabled");
    }
    // A key pressed on the keyboard: the window system gives it to the window that has the keyboard.
    bool key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWindow* front = keyWindow();
        if (!front)
            return false;
        note("key " + QKeySequence(int(which) | int(modifiers)).toString().toStdString() + " on " + windowName(front));
        if (x11::connection())
            xinput::key(which, modifiers);
        else
            user::keyTo(front, which, modifiers);
        return true;
    }
    bool type(const std::string& text)
    {
        QWindow* front = keyWindow();
        if (!front)
            return false;
        note("type \"" + text + "\" on " + windowName(front));
        if (x11::connection())
            xinput::type(text);
        else
            user::typeTo(front, QString::fromStdString(text));
        return true;
    }
    // The window manager's close box, on any window, also one behind a modal window: Qt drops the
    // request to a window a modal window blocks.
    void closeRequest(QWidget* window)
    {
        note("close request on " + windowName(window->windowHandle()) +
             (blockedByModal(window->windowHandle()) ? " (behind a modal window)" : ""));
        if (x11::connection())
            x11::askToClose(x11::windowOf(*window));
        else
            user::closeBox(window);
    }
    void setState(QWidget* window, Qt::WindowState state)
    {
        static const char* names[] = {"restore", "minimise", "maximise"};
        note(std::string(names[state == Qt::WindowMinimized ? 1 : state == Qt::WindowMaximized ? 2 : 0]) + " " +
             windowName(window->windowHandle()));
        // On an X server the window manager is asked, as the user asks it; Qt's own request would tell
        // Qt the new state before the manager has decided on it. Offscreen the walk is the manager: the
        // new state, and a maximised window the screen's free area, a restored one its size of before.
        if (x11::connection())
            x11::askManager(x11::windowOf(*window), state == Qt::WindowMinimized   ? x11::ShownState::Minimised
                                                    : state == Qt::WindowMaximized ? x11::ShownState::Maximised
                                                                                   : x11::ShownState::Normal);
        else if (state == Qt::WindowMaximized)
            user::maximise(window);
        else if (state == Qt::WindowMinimized)
            user::setState(window, state);
        else
            user::restore(window, (window->isMaximized() && window->normalGeometry().isValid()) ? window->normalGeometry().size()
                                                                                                 : window->size());
    }

    // The top-level widget that takes the mouse now: the modal one, if any.
    static QWidget* modalWidget() { return QApplication::activeModalWidget(); }
    // Whether Qt has the window blocked by the modal window in front, as QGuiApplication decides it: an
    // application-modal window blocks every window but itself and those it owns (transients included);
    // a window-modal one blocks the windows of its own owner.
    static bool blockedByModal(QWindow* window)
    {
        QWidget* modal = modalWidget();
        QWindow* front = modal ? modal->windowHandle() : nullptr;
        if (!front || !window || front == window || front->isAncestorOf(window, QWindow::IncludeTransients))
            return false;
        if (front->modality() != Qt::WindowModal)
            return true;
        for (QWindow* w = window; w; w = w->parent(QWindow::IncludeTransients))
            if (w->isAncestorOf(front, QWindow::IncludeTransients))
                return true;
        return false;
    }
    // Shown program windows whose widget a click reaches (none under a modal one).
    std::vector<tk::Window*> windowsTakingInput() const
    {
        std::vector<tk::Window*> out;
        QWidget* modal = modalWidget();
        for (tk::Window* w : program_.windows()) {
            QWidget* widget = face_.widgetFor(*w);
            if (widget && widget->isVisible() && widget->isEnabled() && (!modal || modal == widget) &&
                !(widget->windowState() & Qt::WindowMinimized))
                out.push_back(w);
        }
        return out;
    }

private:
    enum class Phase { Walking, WayOut, Quitting, Done };

    void schedule(int ms)
    {
        QTimer::singleShot(ms, &context_, [this] { step(); });
    }

    void step()
    {
        if (phase_ == Phase::Done || !failure_.empty())
            return;
        lastStep_.store(now());
        settleActivation();
        if (program_.ended()) {
            if (!quitAnswered_)
                fail("the program ended without a Yes to its Quit question");
            else
                phase_ = Phase::Done;
            return;
        }
        if (QWidget* popup = QApplication::activePopupWidget()) {
            schedule(1);
            answerPopup(popup);
            return;
        }
        // The window system and the program agree once the events of the last action are handled; a
        // wait that takes no events holds the user's input back until it ends, and the program hears
        // of what was held in order after it (behind a close request whose question is open, say).
        if (!face_.inputBlocked() && !face_.holdsInput()) {
            const std::string mismatch = checks_.mismatch();
            if (!mismatch.empty()) {
                // A window manager answers in its own time: activation and focus come later there.
                if (++unsettled_ > (withoutWindowManager() ? 8 : 400)) {
                    fail("the window system shows other than the program says:\n" + mismatch);
                    return;
                }
                schedule(5);
                return;
            }
        }
        unsettled_ = 0;
        // A wait that takes no events gets a few steps, not a flood of them.
        schedule(face_.inputBlocked() ? blockedStepMs : stepMs);
        ++step_;
        if (knowledge_->steer(*this))
            return;
        switch (phase_) {
        case Phase::Walking:
            if (step_ >= nextWayOut_) {
                startWayOut();
                break;
            }
            walkStep();
            break;
        case Phase::WayOut:
            wayOutStep();
            break;
        case Phase::Quitting:
            quitStep();
            break;
        case Phase::Done:
            break;
        }
    }

    // Idle: no modal window or box, the main window shown, normal-sized and enabled, and what the
    // program itself calls idle.
    std::string notIdle() const
    {
        if (QMessageBox* box = smoke::openMessageBox())
            return "a message box is open: " + box->text().toStdString();
        if (QWidget* modal = modalWidget())
            return "a modal window is open: " + modal->windowTitle().toStdString();
        if (tk::Window* modal = program_.topModal())
            return "the program has a modal window: " + modal->name();
        if (face_.holdsInput())
            return "input held back is still to be delivered";
        for (tk::Window* w : program_.windows())
            if (w->loaded() && w->Visible() && w->windowState() == tk::WindowState::Minimized)
                return w->name() + " is minimised";
        return knowledge_->notIdle();
    }

    // --- the walk's steps ---

    void walkStep()
    {
        if (QWidget* modal = modalWidget(); modal && !isProgramWindow(modal)) {
            // A dialog of Qt's (message box, input box, Save As, colours): mostly answered, sometimes
            // the window manager acts on a window meanwhile.
            if (chance(80))
                answerDialog(modal, false);
            else
                windowManagerStep();
            return;
        }
        const int roll = pick(100);
        if (roll < 30)
            clickSomething();
        else if (roll < 34)
            typeIntoTextBox();
        else if (roll < 55)
            keyStep();
        else if (roll < 70) {
            if (!knowledge_->ownStep(*this))
                clickSomething();
        } else if (roll < 97)
            windowManagerStep();
        else
            note("nothing");
    }

    // The controls of the windows that take input that a click reaches.
    std::vector<QWidget*> clickableControls() const
    {
        std::vector<QWidget*> out;
        for (tk::Window* w : windowsTakingInput())
            for (tk::Control* c : w->controls())
                if (QWidget* widget = face_.widgetFor(*c);
                    widget && widget->isVisible() && widget->isEnabled() && knowledge_->mayClick(*c))
                    out.push_back(widget);
        return out;
    }
    static std::string describe(const QWidget* widget)
    {
        return widget->window()->windowTitle().toStdString() + "/" + widget->objectName().toStdString();
    }

    // A click, or now and then a double-click, on any control: a list's row, a button, a text box, a
    // label, a picture, an option or check box.
    void clickSomething()
    {
        const std::vector<QWidget*> targets = clickableControls();
        if (targets.empty()) {
            note("no control to click");
            return;
        }
        QWidget* widget = targets[pick(int(targets.size()))];
        // A list's row is double-clicked to choose it; anything else is now and then, as users do.
        clickWidget(widget, chance(qobject_cast<QAbstractItemView*>(widget) ? 20 : 6));
    }

    // A click where a user clicks such a widget: on an item of a list, on a tab, elsewhere in its middle.
    void clickWidget(QWidget* widget, bool twice)
    {
        std::string what = describe(widget);
        QPoint at;
        if (auto* tabs = widget->findChild<QTabBar*>(); tabs && tabs->count() > 0) {
            const int i = pick(tabs->count());
            what += " tab " + std::to_string(i);
            at = tabs->tabRect(i).center();
            widget = tabs;
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model() &&
                                                                         view->model()->rowCount() > 0) {
            const QModelIndex index = view->model()->index(pick(view->model()->rowCount()), 0);
            view->scrollTo(index);
            what += " row " + std::to_string(index.row());
            at = view->visualRect(index).center();
            widget = view->viewport();
        }
        click(widget, what, at, twice);
    }

    // What the walk types: digits, letters, a sign, a point.
    const char* someText()
    {
        static const char* texts[] = {"7", "0", "-3", "0.5", "Sam", "x", "3", "2.25", "-", "."};
        return texts[pick(int(std::size(texts)))];
    }

    // A click into a text box at a random place along it, so that the caret lands inside the text as
    // often as at its end, and something typed there.
    void typeIntoTextBox()
    {
        std::vector<QWidget*> boxes;
        for (QWidget* widget : clickableControls())
            if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
                boxes.push_back(widget);
        if (boxes.empty()) {
            note("no text box to type into");
            return;
        }
        QWidget* box = boxes[pick(int(boxes.size()))];
        QWidget* surface = box;
        if (auto* area = qobject_cast<QPlainTextEdit*>(box))
            surface = area->viewport();
        const QPoint at(pick(surface->width()), qobject_cast<QLineEdit*>(box) ? surface->height() / 2 : pick(surface->height()));
        click(surface, describe(box) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()), at);
        type(someText());
    }

    void keyStep()
    {
        QWindow* front = keyboardWindow();
        if (!front || !isOurs(front)) {
            activateSomething();
            return;
        }
        static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right,
                                       Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Space,  Qt::Key_Backspace};
        QWidget* focus = QApplication::focusWidget();
        const bool typing = qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus);
        const int roll = pick(100);
        // Mostly where text goes; now and then on a button or a list, as a user types into the wrong place.
        if (roll < (typing ? 40 : 8)) {
            type(someText());
        } else if (roll < (typing ? 48 : 16)) {
            key(Qt::Key_Tab, Qt::ShiftModifier);
        } else {
            key(keys[pick(int(std::size(keys)))]);
        }
    }

    // Whether a window is one the walk may give keys to: a program window or a dialog of Qt's, not
    // the help window, whose links would start a browser.
    bool isOurs(const QWindow* window) const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == window)
                return w->isVisible() && !qobject_cast<QTextBrowser*>(w);
        return false;
    }

    void activateSomething()
    {
        std::vector<QWidget*> candidates;
        if (QWidget* modal = modalWidget())
            candidates.push_back(modal);
        else
            for (tk::Window* w : windowsTakingInput())
                candidates.push_back(face_.widgetFor(*w));
        if (candidates.empty()) {
            note("no window to give the keyboard to");
            return;
        }
        QWidget* target = candidates[pick(int(candidates.size()))];
        note("activate " + windowName(target->windowHandle()));
        if (x11::connection())
            x11::askToActivate(x11::windowOf(*target));
        else
            giveKeyboard(target);
    }

    // The shown top-level windows: the program's, Qt's dialogs and the help window.
    static std::vector<QWidget*> shownTopLevels()
    {
        std::vector<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowHandle() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                out.push_back(w);
        return out;
    }

    // What the window manager does to a window: resize, minimise/maximise/restore, close.
    void windowManagerStep()
    {
        const std::vector<QWidget*> windows = shownTopLevels();
        if (windows.empty()) {
            note("no window shown");
            return;
        }
        QWidget* target = windows[pick(int(windows.size()))];
        const int roll = pick(100);
        if (roll < 45) {
            // Within the size limits the window gives the window manager.
            if (target->minimumSize() == target->maximumSize() || target->windowState() != Qt::WindowNoState) {
                note("no resize of " + windowName(target->windowHandle()));
                return;
            }
            const QSize lowest = target->minimumSize().expandedTo(QSize(80, 60));
            const QSize highest = target->maximumSize().boundedTo(QSize(1100, 800));
            const QSize size(lowest.width() + pick(std::max(1, highest.width() - lowest.width())),
                             lowest.height() + pick(std::max(1, highest.height() - lowest.height())));
            note("resize " + windowName(target->windowHandle()) + " to " + std::to_string(size.width()) + "x" +
                 std::to_string(size.height()));
            if (x11::connection())
                x11::askToResize(x11::windowOf(*target), size);
            else
                user::resize(target, size);
        } else if (roll < 80) {
            static const Qt::WindowState states[] = {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowNoState,
                                                     Qt::WindowNoState};
            setState(target, states[pick(4)]);
        } else {
            closeRequest(target);
        }
    }

    void answerPopup(QWidget* popup)
    {
        auto* view = popup->findChild<QAbstractItemView*>();
        if (view && view->model() && view->model()->rowCount() > 0 && chance(80)) {
            const QModelIndex index = view->model()->index(pick(view->model()->rowCount()), 0);
            view->scrollTo(index);
            click(view->viewport(), "the open list's row " + std::to_string(index.row()), view->visualRect(index).center());
        } else {
            note("Escape on the open list");
            if (x11::connection())
                xinput::key(Qt::Key_Escape);
            else
                user::keyTo(popup->windowHandle(), Qt::Key_Escape);
        }
    }

    // Answers a dialog of Qt's: at random, or (on the way out) with its way of saying no.
    void answerDialog(QWidget* dialog, bool wayOut)
    {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            answerBox(*box, wayOut);
            return;
        }
        const int roll = pick(100);
        if (roll < 15 || (wayOut && roll < 50)) {
            if (keyboardWindow() == dialog->windowHandle())
                key(Qt::Key_Escape);
            else
                activateSomething();
            return;
        }
        if (roll < 25 || wayOut) {
            closeRequest(dialog);
            return;
        }
        if (auto* saveAs = qobject_cast<QFileDialog*>(dialog)) {
            // Only ever into the walk's folder; a few names, so that some replace a file saved before.
            // Typed whole into the dialog's file name box, over what it proposes, and Enter, as the
            // user does: where the box's list of names that fit comes up meanwhile, the Enter closes
            // it, and the dialog waits for the walk's next answer.
            auto* nameBox = saveAs->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!nameBox || !nameBox->isVisible() || !nameBox->isEnabled()) {
                note("Save As shows no file name box");
                clickButtonOf(dialog);
                return;
            }
            if (keyboardWindow() != dialog->windowHandle()) {
                activateSomething();
                return;
            }
            static const char* names[] = {"one", "two", "three"};
            const fs::path file = folder_ / (std::string(names[pick(3)]) + ".out");
            note("Save As " + file.string());
            if (nameBox->window()->focusWidget() != nameBox)
                click(nameBox, "the file name box");
            key(Qt::Key_A, Qt::ControlModifier);
            type(file.string());
            key(Qt::Key_Return);
        } else if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
            if (chance(70) && keyboardWindow() == input->windowHandle()) {
                static const char* answers[] = {"12", "0", "-4", "abc", "3.5", ""};
                type(answers[pick(int(std::size(answers)))]);
                key(Qt::Key_Return);
            } else {
                clickButtonOf(dialog);
            }
        } else if (auto* palette = dynamic_cast<tk::qt::PaletteDialog*>(dialog)) {
            if (chance(60))
                click(palette->swatch(pick(48)), "a colour swatch");
            else if (chance(70))
                click(palette->okButton(), "OK");
            else
                click(palette->cancelButton(), "Cancel");
        } else {
            clickButtonOf(dialog);
        }
    }

    void clickButtonOf(QWidget* dialog)
    {
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled())
                buttons.push_back(b);
        if (buttons.empty()) {
            closeRequest(dialog);
            return;
        }
        QAbstractButton* b = buttons[pick(int(buttons.size()))];
        click(b, "button \"" + b->text().toStdString() + "\"");
    }

    void answerBox(QMessageBox& box, bool wayOut)
    {
        const bool quit = isQuitQuestion(box);
        if (quit && phase_ == Phase::Quitting) {
            quitAnswered_ = true;
            click(box.button(QMessageBox::Yes), "Yes to \"" + box.text().toStdString() + "\"");
            return;
        }
        std::vector<QAbstractButton*> choices;
        for (QAbstractButton* b : box.buttons()) {
            const auto role = box.buttonRole(b);
            // Yes to the Quit question ends the program: only the last step says it.
            if (quit && role == QMessageBox::YesRole)
                continue;
            if (wayOut && role != QMessageBox::RejectRole && role != QMessageBox::NoRole && box.buttons().size() > 1)
                continue;
            choices.push_back(b);
        }
        const int roll = pick(100);
        if (roll < 15 && keyboardWindow() == box.windowHandle() && (quit || wayOut || box.escapeButton())) {
            key(Qt::Key_Escape);
        } else if (roll < 25) {
            closeRequest(&box);
        } else if (!choices.empty()) {
            QAbstractButton* b = choices[pick(int(choices.size()))];
            click(b, "\"" + b->text().toStdString() + "\" on \"" + box.text().toStdString() + "\"");
        } else {
            closeRequest(&box);
        }
    }

    // --- the way out ---

    void startWayOut()
    {
        phase_ = Phase::WayOut;
        wayOutStarted_ = step_;
        wayOutStartedAt_ = now();
        note("the way out begins");
    }

    void wayOutStep()
    {
        const std::string why = notIdle();
        if (why.empty()) {
            note("idle");
            ++idleReached_;
            if (step_ >= plan_.steps) {
                phase_ = Phase::Quitting;
                quitStarted_ = step_;
                wayOutStartedAt_ = now();
            } else {
                phase_ = Phase::Walking;
                nextWayOut_ = step_ + 100 + pick(200);
            }
            return;
        }
        // Long enough for the program's own waits (a title, a slow count's last pass) to end.
        if (step_ - wayOutStarted_ > 400 && now() - wayOutStartedAt_ > 20000 + 1000 * knowledge_->longestWait()) {
            fail("the way out did not bring the program back to idle: " + why);
            return;
        }
        wayOutAction();
    }

    void wayOutAction()
    {
        // Now and then the window manager acts meanwhile, as a user may.
        if (chance(5)) {
            windowManagerStep();
            return;
        }
        if (QWidget* popup = QApplication::activePopupWidget()) {
            answerPopup(popup);
            return;
        }
        if (QWidget* modal = modalWidget(); modal && !isProgramWindow(modal)) {
            answerDialog(modal, true);
            return;
        }
        // A minimised window comes back.
        for (tk::Window* w : program_.windows())
            if (QWidget* widget = face_.widgetFor(*w);
                widget && widget->isVisible() && (widget->windowState() & Qt::WindowMinimized) && chance(50)) {
                setState(widget, Qt::WindowNoState);
                return;
            }
        // The help window goes, once no modal window blocks its close box.
        for (QWidget* w : shownTopLevels())
            if (qobject_cast<QTextBrowser*>(w) && !blockedByModal(w->windowHandle())) {
                closeRequest(w);
                return;
            }
        if (!knowledge_->wayOut(*this))
            keyStep();
    }

    void quitStep()
    {
        if (step_ - quitStarted_ > 400 && now() - wayOutStartedAt_ > 20000) {
            fail("the Quit question did not come up");
            return;
        }
        if (QMessageBox* box = smoke::openMessageBox()) {
            answerBox(*box, true);
            return;
        }
        if (!notIdle().empty()) {
            wayOutAction();
            return;
        }
        knowledge_->askQuit(*this);
    }

    // --- failure and the watchdog ---

    std::string lastActions()
    {
        std::lock_guard lock(logMutex_);
        std::string out;
        for (const std::string& line : log_)
            out += "    " + line + "\n";
        return out;
    }

    std::string heading() const
    {
        return "walk seed " + std::to_string(plan_.seed) + " (WALK_SEED=" + std::to_string(plan_.seed) +
               " WALK_STEPS=" + std::to_string(plan_.steps) + "), step " + std::to_string(step_);
    }

    void fail(const std::string& what)
    {
        if (!failure_.empty())
            return;
        failure_ = heading() + ": " + what + "\n  last actions:\n" + lastActions();
        phase_ = Phase::Done;
        // Out of every loop the program runs, so that the test can report. The program's end closes
        // the face's boxes, not the dialogs of its services (Save As, colours): those are closed too.
        program_.run([this] { program_.End(); });
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
                dialog->reject();
    }

    static std::int64_t now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void startWatchdog()
    {
        lastStep_.store(now());
        watchdog_ = std::thread([this] {
            std::unique_lock lock(watchdogMutex_);
            while (!watchdogStop_) {
                watchdogWake_.wait_for(lock, std::chrono::milliseconds(500));
                if (!watchdogStop_ && now() - lastStep_.load() > hangMs) {
                    const std::string report = heading() + ": the program hangs: no step for " +
                                               std::to_string(hangMs / 1000) + " s\n  last actions:\n" + lastActions();
                    std::fprintf(stderr, "%s", report.c_str());
                    std::fflush(stderr);
                    std::_Exit(3);
                }
            }
        });
    }
    void stopWatchdog()
    {
        {
            std::lock_guard lock(watchdogMutex_);
            watchdogStop_ = true;
        }
        watchdogWake_.notify_all();
        watchdog_.join();
    }

    static constexpr std::int64_t hangMs = 30000;
    // Between two steps: room for the program's own timers and painting.
    static constexpr int stepMs = 2;
    static constexpr int blockedStepMs = 25;

    tk::Program& program_;
    tk::qt::QtFace& face_;
    ScreenChecks checks_;
    Plan plan_;
    std::string name_;
    std::mt19937 random_;
    fs::path folder_;
    Knowledge* knowledge_ = nullptr;
    QObject context_;
    Phase phase_ = Phase::Walking;
    std::atomic<int> step_{0};
    int nextWayOut_ = 150;
    int wayOutStarted_ = 0;
    std::int64_t wayOutStartedAt_ = 0;
    int quitStarted_ = 0;
    int unsettled_ = 0;
    int idleReached_ = 0;
    int xClicks_ = 0, queuedClicks_ = 0;
    bool quitAnswered_ = false;
    std::string failure_;

    std::mutex logMutex_;
    std::deque<std::string> log_;
    std::atomic<std::int64_t> lastStep_{0};
    std::thread watchdog_;
    std::mutex watchdogMutex_;
    std::condition_variable watchdogWake_;
    bool watchdogStop_ = false;
};

// Walks a program from its start (touching its main window `Main`) to a Yes to its Quit question, with
// `Knowledge` for its own windows. Saved files and printouts go to the walk's folder; seeds that are
// multiples of 3 have no printer.
template <class Program, class Main, class Knowledge>
void walkProgram(unsigned seed, int defaultSteps, const char* name)
{
    smoke::app();
    const Plan walkPlan = plan(seed, defaultSteps);
    Program program;
    tk::qt::QtFace face(program, CLASSROOM_ASSETS_DIR);
    Walk walk(program, face, program.template instance<Main>(), walkPlan, name);
    program.setProgramFolder(walk.folder());
    if (walkPlan.seed % 3 != 0) {
        auto printer = std::make_unique<tk::qt::QtPrinter>(face);
        printer->setPdfFile(walk.folder() / "printout.pdf");
        program.setPrinter(std::move(printer));
    }
    program.setFileDialog(std::make_unique<tk::qt::QtFileDialog>(face));
    program.setColourDialog(std::make_unique<tk::qt::QtColourDialog>(face));
    Knowledge knowledge(program);
    const std::string failure = walk.run(knowledge, [&] { program.run([&] { program.template win<Main>(); }); });
    EXPECT_TRUE(failure.empty()) << failure;
    EXPECT_TRUE(program.ended());
    for (tk::Window* w : program.windows()) {
        if (QWidget* widget = face.widgetFor(*w)) {
            EXPECT_FALSE(widget->isVisible()) << w->name() << " is left on screen after the end";
        }
    }
}

}  // namespace walk
