#include "toolkit/qt/qt_widgets.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>
#include <QStyleOptionFocusRect>
#include <QStyleOptionButton>
#include <QStyleOptionTabWidgetFrame>
#include <QItemSelectionModel>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QTabBar>

namespace tk::qt {

namespace {

// The picture's natural size scaled to fit `area`, centred in it.
QRectF fitted(QSvgRenderer* picture, const QRectF& area)
{
    QSizeF size = picture->defaultSize();
    if (size.isEmpty())
        size = area.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                  size.width(), size.height());
}

}  // namespace

// --- PictureButton ---

void PictureButton::setPicture(QSvgRenderer* picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    update();
}

void PictureButton::setFace(const QColor& colour)
{
    if (face_ == colour)
        return;
    face_ = colour;
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The focused button shows its focus mark however the focus came to it: Qt's styles draw it only
    // after the keyboard moved the focus, and here the program moves it too (Enter presses it).
    if (hasFocus())
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if (picture_ || face_.isValid()) {
        paintBevel(painter, option);
        paintContents(painter);
    } else {
        painter.drawControl(QStyle::CE_PushButton, option);
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void PictureButton::paintBevel(QStylePainter& painter, const QStyleOptionButton& option)
{
    if (face_.isValid()) {
        const QBrush fill(face_);
        qDrawWinButton(&painter, rect(), palette(), isDown() || isChecked(), &fill);
        return;
    }
    QStyleOptionButton bevel = option;
    bevel.text.clear();
    bevel.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, bevel);
}

void PictureButton::paintContents(QStylePainter& painter)
{
    QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    if (isDown())
        area.translate(1, 1);
    if (!text().isEmpty()) {
        // Below the picture, or in the middle of a button without one.
        const int lines = int(text().count(u'\n')) + 1;
        const qreal textHeight = fontMetrics().height() * lines;
        const QRectF textArea =
            picture_ ? QRectF(area.left(), area.bottom() - textHeight, area.width(), textHeight) : area;
        style()->drawItemText(&painter, textArea.toRect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), text(), QPalette::ButtonText);
        area.setBottom(textArea.top() - 2);
    }
    if (picture_ && area.height() > 0 && area.width() > 0) {
        painter.save();
        if (!isEnabled())
            painter.setOpacity(0.4);
        picture_->render(&painter, fitted(picture_, area));
        painter.restore();
    }
}

// --- FrameBox ---

void FrameBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    // The edge runs below the title, as the style's own does.
    const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    QRect edge = rect();
    if (!title().isEmpty())
        edge.setTop(label.bottom() + 1);
    qDrawShadeRect(&painter, edge, palette(), true, 1, 0);
}

// --- PictureView ---

void PictureView::setPicture(QSvgRenderer* picture, bool stretch)
{
    if (picture_ == picture && stretch_ == stretch)
        return;
    picture_ = picture;
    stretch_ = stretch;
    update();
}

void PictureView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!picture_)
        return;
    QPainter painter(this);
    const QRectF area = contentsRect();
    if (stretch_ || picture_->defaultSize().isEmpty())
        picture_->render(&painter, area);
    else
        picture_->render(&painter, QRectF(area.topLeft(), QSizeF(picture_->defaultSize())));
}

// --- TabView ---

TabView::TabView(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this))
{
    bar_->setObjectName(QStringLiteral("tabs"));
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    // The focus the toolkit gives the tab control lands on its tabs, where the arrow keys move it.
    setFocusProxy(bar_);
}

void TabView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

void TabView::layoutBar()
{
    const QRect place(0, 0, width(), bar_->sizeHint().height());
    if (bar_->geometry() != place)
        bar_->setGeometry(place);
    update();
}

void TabView::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    const int top = bar_->sizeHint().height();
    option.rect = QRect(0, top, width(), height() - top);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = bar_->sizeHint();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
    // Inside the frame the tab control's own colour, so that its labels sit on the same ground.
    const int edge = option.lineWidth + 1;
    painter.fillRect(option.rect.adjusted(edge, edge, -edge, -edge), palette().color(QPalette::Window));
}

// --- RowList ---

void RowList::dropUnselectedCurrent()
{
    if (selectedItems().isEmpty() && currentIndex().isValid())
        selectionModel()->clearCurrentIndex();
}

void RowList::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    dropUnselectedCurrent();
}

}  // namespace tk::qt
