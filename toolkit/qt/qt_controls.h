// One control on screen: the widget that shows a tk::Control, kept up to date from its properties,
// and the user's actions on that widget passed back to the program. What differs between the kinds
// of control is in their adapters (qt_adapter.h).
#pragma once

#include <memory>
#include <string>

#include <QObject>

#include "toolkit/control.h"
#include "toolkit/qt/qt_adapter.h"
#include "toolkit/qt/qt_face.h"

namespace tk::qt {

class WindowWidget;

class ControlView : public QObject {
public:
    ControlView(QtFace& face, WindowWidget& window, tk::Control& control);
    ~ControlView() override;

    QWidget* widget() const { return widget_; }
    tk::Control& control() const { return control_; }
    QtFace& face() const { return face_; }
    // Brings the widget up to date; `parent` is the widget of the control's container (or the window).
    void sync(QWidget* parent);
    // Puts the widget where the control stands now: after sync(), and for a control docked to an edge
    // of the window, whenever the window's inner area changes size.
    void syncPlace();

    // Runs a user action on the widget (one of Program's user* calls); a widget's signals while the
    // face itself changes the widget are not the user's and run nothing.
    template <class F>
    void userAction(F&& action)
    {
        if (!face_.syncing())
            face_.act(control_.window(), std::forward<F>(action));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeWidget();
    void syncFont();
    void syncColours();

    QtFace& face_;
    WindowWidget& window_;
    tk::Control& control_;
    std::unique_ptr<ControlAdapter> adapter_;
    QWidget* widget_ = nullptr;  // owned by its parent widget
    // What was last applied, for the properties a widget does not give back as they were set.
    tk::Font font_;
    bool fontApplied_ = false;
    tk::Colour fore_ = 0, back_ = 0;
    bool opaque_ = false;
    bool coloursApplied_ = false;
    tk::MousePointer pointer_ = tk::MousePointer::Default;
    bool skipRelease_ = false;  // the release that ends a double click is not another click
};

}  // namespace tk::qt
