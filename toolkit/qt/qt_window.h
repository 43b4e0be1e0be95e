// A tk::Window on screen: a top-level widget whose inside is the window's client area, with one child
// widget per control. It shows the window's properties and turns the window system's events (close,
// resize, maximise, keys) into the program's user actions.
//
// Scroll bars: a window that scrolls gets them as extra children of this widget, placed along the
// right and bottom edges of the client area by the scroll-bar service (it finds this widget through
// QtFace::widgetFor); the controls stay children of this widget, at their own places.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QWidget>

#include "toolkit/window.h"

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
    QWidget* widgetFor(const tk::Control& control) const;
    // Keys that the window takes for itself, from whichever of its widgets has the focus.
    bool handleKey(QKeyEvent* event, const tk::Control* from);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void syncFrame();
    void syncGeometry();
    void syncControls();
    void syncVisibility();
    Qt::WindowFlags wantedFlags() const;
    QWidget* parentFor(const tk::Control& control) const;

    QtFace& face_;
    tk::Window& window_;
    std::map<const tk::Control*, std::unique_ptr<ControlView>> views_;
    std::vector<const tk::Control*> stacking_;  // the z-order last applied
    // What the face last applied, so that a place the user chose is not undone by the next sync.
    QSize appliedClient_;
    QPoint appliedPos_;
    bool geometryApplied_ = false;
    tk::WindowState appliedState_ = tk::WindowState::Normal;
    std::string appliedIcon_;
};

}  // namespace tk::qt
