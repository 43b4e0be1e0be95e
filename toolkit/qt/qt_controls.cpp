/*
 * Shows one tk::Control through a widget that its adapter creates, and filters that widget's key,
 * focus and mouse events into the program's user actions through face_.act(). sync() copies the
 * control's properties onto the widget. It applies font and colours only when they differ from
 * what was last applied, and it syncs content before place. The adapter can ask for a new widget:
 * makeWidget() then builds it under the old widget's parent and resets what was last applied.
 */
#include "toolkit/qt/qt_controls.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "toolkit/program.h"
#include "toolkit/qt/qt_convert.h"
#include "toolkit/qt/qt_window.h"

namespace tk::qt {

ControlView::ControlView(QtFace& face, WindowWidget& window, tk::Control& control)
    : face_(face), window_(window), control_(control), adapter_(makeAdapter(*this))
{
    makeWidget();
}

ControlView::~ControlView() = default;

void ControlView::makeWidget()
{
    QWidget* old = widget_;
    // A widget made anew takes the old one's parent; the first widget goes into the window's inner
    // area.
    QWidget* parent = old ? old->parentWidget() : window_.inner();
    widget_ = adapter_->create(parent);
    widget_->setObjectName(toQString(control_.name()));
    widget_->installEventFilter(this);
    // The focus of a widget with a proxy (the tab control's tabs) lands on the proxy: followed there.
    if (QWidget* proxy = widget_->focusProxy())
        proxy->installEventFilter(this);
    // A scroll area gets its mouse events on its viewport, so the viewport is filtered as well.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_))
        area->viewport()->installEventFilter(this);
    adapter_->connectSignals();
    // These resets make the next sync apply font, colours and cursor to the new widget.
    fontApplied_ = coloursApplied_ = false;
    pointer_ = tk::MousePointer::Default;
    // Only a text box is ever made anew (single or multi-line), and no control stands inside one.
    delete old;
}

bool ControlView::eventFilter(QObject* watched, QEvent* event)
{
    // On the focus proxy only FocusIn is of interest; every other event there passes on
    // unfiltered.
    if (watched == widget_->focusProxy() && event->type() != QEvent::FocusIn)
        return false;
    const bool passive = adapter_->passive();
    tk::Program& program = face_.program();
    switch (event->type()) {
    case QEvent::KeyPress:
        // The window's key handling decides whether the key is consumed.
        return window_.handleKey(static_cast<QKeyEvent*>(event), &control_);
    case QEvent::FocusIn: {
        // Shift+Tab and a click into a text box move Qt's focus first; the toolkit follows.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The toolkit's focus follows only outside the face's own syncing, for a click or
        // Shift+Tab, when the control lacks focus, its window takes input and the gate admits the
        // target.
        if (!face_.syncing() && (reason == Qt::MouseFocusReason || reason == Qt::BacktabFocusReason) &&
            !control_.hasFocus() && program.takesInput(control_.window()) && face_.gate().admitsFocus(watched))
            face_.act(control_.window(), [&] {
                control_.SetFocus();
                return true;
            });
        break;
    }
    case QEvent::MouseButtonPress:
        // A left press is swallowed on a passive widget and passed on otherwise.
        return passive && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && adapter_->clicksOnRelease()) {
            // Press, release, double click, release: the first release is a click, and the second
            // is skipped through skipRelease_, so a double click gives one userClick and then one
            // userDblClick.
            skipRelease_ = true;
            face_.act(control_.window(), [&] { return program.userDblClick(control_); });
            return passive;
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !adapter_->clicksOnRelease())
            break;
        if (skipRelease_) {
            skipRelease_ = false;
            return passive;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        // A release outside the widget, as after a drag off it, is no click.
        if (w && w->rect().contains(mouse->position().toPoint()))
            face_.act(control_.window(), [&] { return program.userClick(control_); });
        return passive;
    }
    default:
        break;
    }
    return false;
}

void ControlView::sync(QWidget* parent)
{
    const tk::Control& c = control_;
    if (adapter_->needsNewWidget())
        makeWidget();
    if (widget_->parentWidget() != parent)
        widget_->setParent(parent);

    // The content first: where the platform sizes a control itself, its place depends on it.
    syncFont();
    syncColours();
    adapter_->sync();
    syncPlace();

    const QString tip = toQString(c.ToolTipText);
    if (widget_->toolTip() != tip)
        widget_->setToolTip(tip);
    if (c.mousePointer != pointer_) {
        pointer_ = c.mousePointer;
        // Default clears the cursor so the widget shows its own.
        if (hasOwnCursor(pointer_))
            widget_->setCursor(cursorShape(pointer_));
        else
            widget_->unsetCursor();
    }
    // WA_ForceDisabled is set while the widget is disabled explicitly, so equality with Enabled
    // means the two disagree.
    if (widget_->testAttribute(Qt::WA_ForceDisabled) == c.Enabled)
        widget_->setEnabled(c.Enabled);
    // A control on a tab that is not the current one is hidden with its tab.
    const bool visible = c.Visible && c.onShownTab();
    // isHidden() equal to visible means the widget's state differs from the wanted one.
    if (widget_->isHidden() == visible)
        widget_->setVisible(visible);
}

void ControlView::syncPlace()
{
    const tk::Control& c = control_;
    // Each figure is converted to pixels on its own, and the adapter may then adjust the
    // rectangle.
    const QRect place = adapter_->place(QRect(face_.px(c.Left), face_.px(c.Top), face_.px(c.Width), face_.px(c.Height)));
    if (widget_->geometry() != place)
        widget_->setGeometry(place);
}

void ControlView::syncFont()
{
    if (fontApplied_ && sameFont(font_, control_.font))
        return;
    font_ = control_.font;
    fontApplied_ = true;
    widget_->setFont(toQFont(font_));
}

void ControlView::syncColours()
{
    const tk::Control& c = control_;
    if (coloursApplied_ && fore_ == c.ForeColor && back_ == c.BackColor && opaque_ == c.BackStyleOpaque)
        return;
    fore_ = c.ForeColor;
    back_ = c.BackColor;
    opaque_ = c.BackStyleOpaque;
    coloursApplied_ = true;
    // Starting from the widget's current palette leaves alone the roles the adapter does not set.
    QPalette palette = widget_->palette();
    adapter_->applyColours(palette);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(adapter_->fillsBackground());
}

// --- what the adapters reach through their view ---

tk::Control& ControlAdapter::control() const { return view_.control(); }
// An adapter reaches its control, face and widget only through its view.
QtFace& ControlAdapter::face() const { return view_.face(); }
QWidget* ControlAdapter::shownBy() const { return view_.widget(); }

}  // namespace tk::qt
