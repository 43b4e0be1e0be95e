// Widgets of the face's own, for controls that no stock Qt widget shows as their designs look.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

class QStyleOptionButton;
class QStylePainter;
class QSvgRenderer;
class QTabBar;

namespace tk::qt {

// A command button that may show a picture: the picture above the caption, scaled to fit, as the
// graphical buttons of the windows' designs look. A button whose design gives it a colour is filled
// flat with that colour: the style's shading would make it a pale gradient of it.
class PictureButton : public QPushButton {
public:
    explicit PictureButton(QWidget* parent) : QPushButton(parent) {}
    void setPicture(QSvgRenderer* picture);
    // The button's own colour; an invalid colour leaves the face to the style.
    void setFace(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBevel(QStylePainter& painter, const QStyleOptionButton& option);
    // The caption, and the picture above it where there is one.
    void paintContents(QStylePainter& painter);

    QSvgRenderer* picture_ = nullptr;
    QColor face_;
};

// A frame: its title and a plain edge around a ground of its own colour. The style's panel would
// tint the ground, and the labels in it, filled with the same colour, would stand on lighter patches.
class FrameBox : public QGroupBox {
public:
    explicit FrameBox(QWidget* parent) : QGroupBox(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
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

// A list box whose rows are marked only when selected. Qt gives a list that takes the focus with
// nothing selected a current row for its focus frame, and its arrow keys then start from that row;
// a list box with no pick has no current row, so Down picks the first.
class RowList : public QListWidget {
public:
    explicit RowList(QWidget* parent) : QListWidget(parent) {}
    // Leaves no row current while none is selected.
    void dropUnselectedCurrent();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace tk::qt
