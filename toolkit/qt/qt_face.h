// The Qt face: every shown window of the program as a real top-level widget, its controls as child
// widgets, and the user's actions passed back through the program's user* calls. The toolkit objects
// hold the truth; the face brings the widgets up to date from them after everything that may have
// changed them (a user action, a wait, DoEvents, a repaint, a window shown or hidden).
//
// Other services (printer, Save As dialog) live in their own files and use the face through
// widgetFor(); a window's own scroll bars are part of its widget (qt_window.h).
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QScopeGuard>
#include <QPointer>

#include "toolkit/program.h"
#include "toolkit/qt/qt_gate.h"

class QDialog;
class QEvent;
class QEventLoop;
class QFont;
class QString;
class QSvgRenderer;
class QTextBrowser;
class QWidget;

namespace tk::qt {

class ManagedWindow;
class WindowWidget;
class XWindowManager;

// Before the QApplication exists: asks for X11 where a display is set and no platform was chosen,
// since the windows' places are part of their design; elsewhere Qt's own choice stands.
void preparePlatform();
// After the QApplication exists: the fonts the windows ask for by name map to installed look-alikes.
// The face's constructor calls it too; calling it twice does no harm.
void setupFonts();
// The width a window needs for its title in the title bar of the frame around it, so that the frame
// does not cut the title short.
int titleBarWidth(const QString& title);


class QtFace : public tk::Face {
public:
    // The QApplication must exist. Attaches itself to the program with the system clock and a random
    // source seeded from the time, and makes the executable's folder the program folder.
    QtFace(tk::Program& program, std::filesystem::path assetsFolder);
    ~QtFace() override;
    QtFace(const QtFace&) = delete;
    QtFace& operator=(const QtFace&) = delete;

    // Runs the main event loop until the program ends or no window is shown.
    int exec();

    tk::Program& program() const { return program_; }

    // --- for tests and the other Qt services ---
    QWidget* widgetFor(const tk::Window& window) const;
    QWidget* widgetFor(const tk::Control& control) const;
    QImage grab(const tk::Window& window);
    // The program's window that `target` belongs to: a widget in it, or its widget's window as the
    // window system addresses it; nullptr for the face's own dialogs.
    const tk::Window* windowOf(const QObject* target) const;
    // The window that owns a modal window the program opens (`opened`), or a box (nullptr): the
    // window manager keeps it in front of its owner.
    QWidget* ownerWidget(const tk::Window* opened) const;

    // --- Face ---
    void windowChanged(tk::Window& window) override;
    void repaint(tk::Window& window) override;
    void runModal(tk::Window& window) override;
    tk::MsgAnswer msgBox(const tk::MsgBoxRequest& request) override;
    std::optional<std::string> inputBox(const tk::InputBoxRequest& request) override;
    void idle(bool processEvents, double secondsLeft) override;
    bool answerCloseRequests() override;
    // Ends the running pass of a wait early, from any thread: the wait tests at once whether it is
    // over, so one that waits for work on another thread ends as that work ends.
    void wakeWait();
    void waitOver() override;
    void doEvents() override;
    void openHelp(const std::filesystem::path& file, const tk::Window* owner) override;
    void programEnded() override;
    float screenWidthTwips() const override;
    float screenHeightTwips() const override;
    float twipsPerPixel() const override;
    float textWidth(const tk::Font& font, const std::string& text) const override;
    char decimalSeparator() const override;
    std::string shortDatePattern() const override;
    std::filesystem::path assetsFolder() const override { return assetsFolder_; }
    tk::Bitmap graphPicture(const tk::Graph& graph) override;

    // --- for the window and control widgets ---
    int px(float twips) const;
    // Decides what becomes of what the window system sends while the program cannot take it.
    InputGate& gate() const { return *gate_; }
    // Runs a user action (one of Program's user* calls) on the window `from`, then brings every window
    // up to date. Returns whether the program took the action. What reaches it has passed the gate.
    // While it runs, the dialogs it opens stand over `from` (see dialogOwner).
    template <class F>
    bool act(const tk::Window& from, F&& action)
    {
        if (program_.ended())
            return false;
        ++busy_;
        acting_.push_back(&from);
        const auto done = qScopeGuard([this] { acting_.pop_back(); });
        bool taken = false;
        // No exception may cross Qt's event loop: a fault in a handler is stopped, the user is told,
        // and the program goes on, so a pupil's open work is never lost to it.
        try {
            taken = action();
        } catch (const std::exception& fault) {
            reportFault(fault.what());
        }
        --busy_;
        syncAll();
        checkAnyShown();
        return taken;
    }
    // The window a dialog that is not one of the program's (a message or input box, the colour chooser,
    // Save As), opened now, stands over (frontWindow), with every window up to date first.
    QWidget* dialogOwner();
    // Runs a dialog that stands over the window in front, modally, and once it is answered places the
    // keyboard again: a window manager may leave it nowhere when the dialog and a question over it
    // (Save As's "replace?") close together.
    int execOverFront(QDialog& dialog) const;
    // True while the program takes no input (a wait that takes none, a modal window answered whose
    // opener has not resumed, the program's end): what comes meanwhile is held or dropped.
    bool inputBlocked() const;
    // Whether input held back is still to be delivered: until it is, the program has not heard of it
    // and may show other than the window system.
    bool holdsInput() const;
    // The window manager, where the window system is X11 (qt_x11.h).
    XWindowManager& windowManager() const { return *windowManager_; }
    // A window the program puts on screen or asks to the front just now asks for the keyboard, once
    // (keyboardWindow).
    void bringForward(QWidget& window);
    // True while the face itself is changing widgets: their signals are not the user's.
    bool syncing() const { return syncing_ > 0; }
    void syncAll();
    // The picture of an SVG file under the assets folder, or nullptr when it cannot be read.
    QSvgRenderer* picture(const std::string& file);

private:
    void reportFault(const char* what);
    void syncWindow(tk::Window& window);
    void keepKeyboardWhereInputIsTaken();
    WindowWidget* ensureWidget(tk::Window& window);
    bool anyShown() const;
    void checkAnyShown();
    void quitEndedModalLoops();
    // The sizes the window widgets wait to pass on (WindowWidget::tellWaitingSize) reach the program.
    void tellWaitingSizes();
    // Lets the window system paint what was shown, without running any of the program's handlers.
    void processPaintOnly();
    // Handles the window system's events until `over` holds or the program ends, with the user's input
    // held by the gate and none of the program's handlers run.
    void processWithoutHandlers(const std::function<bool()>& over);
    // The help, on screen, comes in front with the keyboard.
    void helpToFront();
    // Runs a dialog of the face's own (message box, input box) modally; the program's end closes it.
    int runDialog(QDialog& dialog);
    // The modal window in front, else the window the user acts in, else the first that takes input;
    // never the help window, nor a window just hidden.
    QWidget* frontWindow() const;
    // The window the keyboard belongs to while `holding` has it and `broughtForward` was put on screen or
    // asked to the front just now (XWindowManager::placeKeyboard), by the rule of toolkit/keyboard.h.
    QWidget* keyboardWindow(QWidget* holding, QWidget* broughtForward) const;

    tk::Program& program_;
    std::filesystem::path assetsFolder_;
    std::unique_ptr<QObject> context_;  // owns the face's timers, so none outlives the face
    std::map<const tk::Window*, std::unique_ptr<WindowWidget>> widgets_;
    std::map<std::string, std::unique_ptr<QSvgRenderer>> pictures_;
    std::vector<QEventLoop*> loops_;  // every running loop of ours, innermost last
    struct ModalLoop {
        const tk::Window* window;
        QEventLoop* loop;
        bool answered;  // the window has gone, and its opener is still to resume
        std::size_t level;  // the gate's stands while the window takes input
    };
    std::vector<ModalLoop> modalLoops_;
    QEventLoop* mainLoop_ = nullptr;
    QPointer<QDialog> openBox_;
    std::unique_ptr<InputGate> gate_;
    std::unique_ptr<XWindowManager> windowManager_;
    std::unique_ptr<QTextBrowser> help_;
    std::unique_ptr<ManagedWindow> helpManaged_;
    int syncing_ = 0;
    bool waitWoken_ = false;  // wakeWait came: the running pass ends
    int busy_ = 0;
    std::vector<const tk::Window*> acting_;  // the windows of the user actions being run, innermost last
};

}  // namespace tk::qt
