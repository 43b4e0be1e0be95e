// A tk::Window on screen: a top-level widget whose inside is the window's client area, with one child
// widget per control. It shows the window's properties and turns the window system's events (close,
// resize, maximise, keys) into the program's user actions.
//
// The window's own scroll bars stand along the right and bottom edges of the client area while the
// toolkit's bar records say they are shown. The controls live in an inner widget that covers the
// client area less the bars, so that content moved partly out of view (a page's scroll container at
// a negative place) is cut off at the bars instead of running under them.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QWidget>

#include "toolkit/qt/qt_gate.h"
#include "toolkit/qt/qt_managed_window.h"
#include "toolkit/window.h"

class QScrollBar;

namespace tk::qt {

class QtFace;
class ControlView;

class WindowWidget : public QWidget {
public:
    WindowWidget(QtFace& face, tk::Window& window);
    ~WindowWidget() override;

    tk::Window& window() const { return window_; }
    // Brings the widget and its controls up to date from the properties, and shows or hides it.
    void sync();
    // Gives the keyboard focus to the control that has it in the toolkit.
    void syncFocus();
    // Once the window is active: the control that has the focus in the toolkit has Qt's too; a window
    // that takes no input passes the keyboard on to the window in front.
    void holdFocusWhenActive();
    QWidget* widgetFor(const tk::Control& control) const;
    // The widget that holds the window's controls: the client area less the shown scroll bars.
    QWidget* inner() const { return inner_; }
    // The frame scroll bar's widget (hidden while the window's record says so).
    QScrollBar* scrollBar(tk::ScrollBar bar) const { return bars_[bar == tk::ScrollBar::Vertical ? 1 : 0]; }
    // Tells the program of a change the window system made to the window (its place, size or state)
    // that the gate held: what the widget shows now.
    void tell(Arrival change);
    // Passes on now the size that waits to be passed on once the window system's events that came
    // with it are handled (tellSizeSoon): at the end of a wait or of DoEvents, whose last pass may have
    // handled them just as it ended, so that the program hears of it before it draws again.
    void tellWaitingSize();
    // Whether the window shows a state its frame does not offer (a window manager may minimise or
    // maximise any window): one the program refuses whatever it is doing.
    bool showsStateItsFrameLacks() const;
    // Puts back the state the gate refused: the window shows the program's again.
    void refuseState();
    // The window as the window manager holds it.
    ManagedWindow& managed() { return managed_; }
    // Whether the window is on screen as the program has it: shown, and put on screen by the manager.
    bool onScreen() const { return isVisible() && managed_.onScreenNow(); }
    // Keys that the window takes for itself, from whichever of its widgets has the focus.
    bool handleKey(QKeyEvent* event, const tk::Control* from);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void syncFrame();
    void syncState();
    // Minimised on screen together with the window it stands over, as window managers minimise a
    // window's owned windows with it: the owner's to bring back, not the program's to hear of.
    bool minimisedWithOwner() const;
    void syncGeometry();
    void syncControls();
    void syncVisibility();
    // The window manager has put the window on screen, shown in `shownWith`.
    void putOnScreen(Qt::WindowStates shownWith);
    // Hides a shown widget.
    void withdraw();
    void syncScrollBars();
    // Places the inner widget and the bars within the client area as it is now.
    void layoutClient();
    // Passes the widget's size as it is now to the program, once the window system's events are handled.
    void tellSizeSoon();
    void tellSize();
    void tellPlace();
    void tellState();
    // A state the program refused: the window shows the program's again, at the program's place.
    void putBackState();
    // The windows that stand over this one and were minimised with it show the program's state again.
    void bringBackOwned();
    void makeScrollBar(tk::ScrollBar bar);
    // A user's action on a bar: the program decides, then the bar shows the position it kept.
    void scrollAction(tk::ScrollBar bar, int action);
    void scrollReleased(tk::ScrollBar bar);
    QWidget* parentFor(const tk::Control& control) const;

    QtFace& face_;
    tk::Window& window_;
    QWidget* inner_ = nullptr;                  // owned by this widget
    QScrollBar* bars_[2] = {nullptr, nullptr};  // horizontal, vertical; owned by this widget
    std::map<const tk::Control*, std::unique_ptr<ControlView>> views_;
    std::vector<const tk::Control*> stacking_;  // the z-order last applied
    // What the face last applied, so that a place the user chose is not undone by the next sync.
    QSize appliedClient_;
    QPoint appliedPos_;
    bool geometryApplied_ = false;
    bool sizeToTell_ = false;  // a resize waits to be passed on
    ManagedWindow managed_;
    std::string appliedIcon_;
    // The window's revision the last sync showed, and whether the program had ended then.
    bool synced_ = false;
    unsigned syncedRevision_ = 0;
    bool syncedEnded_ = false;
};

}  // namespace tk::qt
