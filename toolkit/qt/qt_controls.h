// One control on screen: the widget that shows a tk::Control, kept up to date from its properties,
// and the user's actions on that widget passed back to the program.
#pragma once

#include <string>

#include <QFrame>
#include <QObject>
#include <QPushButton>

#include "toolkit/control.h"

class QSvgRenderer;
class QTabBar;

namespace tk::qt {

class QtFace;
class WindowWidget;

// A command button that may show a picture: the picture above the caption, scaled to fit, as the
// graphical buttons of the windows' designs look.
class PictureButton : public QPushButton {
public:
    explicit PictureButton(QWidget* parent) : QPushButton(parent) {}
    void setPicture(QSvgRenderer* picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* picture_ = nullptr;
};

// Image and picture box: paints an SVG, stretched over the control or at its natural size.
class PictureView : public QFrame {
public:
    explicit PictureView(QWidget* parent) : QFrame(parent) {}
    void setPicture(QSvgRenderer* picture, bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* picture_ = nullptr;
    bool stretch_ = false;
};

// A tab control: the tabs along the top, a panel below them. The controls of the tabs stand in it
// directly, at their places inside the tab control, and only those of the current tab are shown.
class TabView : public QWidget {
public:
    explicit TabView(QWidget* parent);
    QTabBar* tabBar() const { return bar_; }
    // Puts the tabs along the top edge, as high as they need.
    void layoutBar();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* bar_;
};

class ControlView : public QObject {
public:
    ControlView(QtFace& face, WindowWidget& window, tk::Control& control);
    ~ControlView() override;

    QWidget* widget() const { return widget_; }
    tk::Control& control() const { return control_; }
    // Brings the widget up to date; `parent` is the widget of the control's container (or the window).
    void sync(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeWidget();
    void connectSignals();
    void syncLabel();
    void syncTextBox();
    void syncButton();
    void syncPicture();
    void syncCheck();
    void syncList();
    void syncTabs();
    void syncFont();
    void syncColours();
    bool clickedOnRelease() const;

    QtFace& face_;
    WindowWidget& window_;
    tk::Control& control_;
    QWidget* widget_ = nullptr;  // owned by its parent widget
    bool multiLine_ = false;     // the kind of widget a text box was made as
    // What was last applied, for the properties a widget does not give back as they were set.
    tk::Font font_;
    bool fontApplied_ = false;
    tk::Colour fore_ = 0, back_ = 0;
    bool opaque_ = false;
    bool coloursApplied_ = false;
    std::string picture_;
    bool pictureApplied_ = false;
    tk::MousePointer pointer_ = tk::MousePointer::Default;
    bool skipRelease_ = false;  // the release that ends a double click is not another click
};

}  // namespace tk::qt
