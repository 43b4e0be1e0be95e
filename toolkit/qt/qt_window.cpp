#include "toolkit/qt/qt_window.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>

#include "toolkit/program.h"
#include "toolkit/qt/qt_controls.h"
#include "toolkit/qt/qt_convert.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_frame_hints.h"
#include "toolkit/qt/qt_x11.h"

namespace tk::qt {

namespace {
tk::WindowState fromQt(Qt::WindowStates states)
{
    if (states & Qt::WindowMinimized)
        return tk::WindowState::Minimized;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return tk::WindowState::Maximized;
    return tk::WindowState::Normal;
}

Qt::WindowState toQt(tk::WindowState state)
{
    switch (state) {
    case tk::WindowState::Minimized:
        return Qt::WindowMinimized;
    case tk::WindowState::Maximized:
        return Qt::WindowMaximized;
    case tk::WindowState::Normal:
        break;
    }
    return Qt::WindowNoState;
}

}  // namespace

WindowWidget::WindowWidget(QtFace& face, tk::Window& window)
    : QWidget(nullptr),
      face_(face),
      window_(window),
      managed_(*this, face.windowManager(), [this](Qt::WindowStates shownWith) { putOnScreen(shownWith); })
{
    setObjectName(toQString(window.name()));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    // The inner area shows the window's own background through it.
    inner_ = new QWidget(this);
    inner_->setObjectName(QStringLiteral("inner"));
    makeScrollBar(tk::ScrollBar::Horizontal);
    makeScrollBar(tk::ScrollBar::Vertical);
    layoutClient();
}

WindowWidget::~WindowWidget()
{
    // The views go first: their widgets belong to this widget and go with it.
    views_.clear();
}

void WindowWidget::sync()
{
    // Only a window that changed is brought up to date: the others' widgets show it already.
    const unsigned revision = window_.revision();
    const bool ended = window_.program().ended();
    if (synced_ && revision == syncedRevision_ && ended == syncedEnded_)
        return;
    synced_ = true;
    syncedRevision_ = revision;
    syncedEnded_ = ended;
    const bool shown = window_.loaded() && window_.Visible() && !ended;
    if (shown) {
        syncFrame();
        syncControls();
        syncState();
        syncGeometry();
        syncScrollBars();
    }
    syncVisibility();
}

void WindowWidget::syncFrame()
{
    const tk::Window& w = window_;
    const Qt::WindowFlags flags = frameFlags(w);
    if (windowFlags() != flags) {
        withdraw();  // setWindowFlags would hide the widget; syncVisibility shows it again
        setWindowFlags(flags);
    }
    const QString title = toQString(w.Caption);
    if (windowTitle() != title)
        setWindowTitle(title);
    if (appliedIcon_ != w.Icon) {
        appliedIcon_ = w.Icon;
        QIcon icon;
        if (QSvgRenderer* picture = w.Icon.empty() ? nullptr : face_.picture(w.Icon)) {
            for (int size : {16, 24, 32, 48, 64}) {
                QPixmap pixmap(size, size);
                pixmap.fill(Qt::transparent);
                QPainter painter(&pixmap);
                picture->render(&painter);
                painter.end();
                icon.addPixmap(pixmap);
            }
        }
        setWindowIcon(icon);
    }
    const QColor back = toQColor(w.BackColor);
    if (palette().color(QPalette::Window) != back) {
        QPalette p = palette();
        p.setColor(QPalette::Window, back);
        setPalette(p);
    }
    if (hasOwnCursor(w.mousePointer)) {
        if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != cursorShape(w.mousePointer))
            setCursor(cursorShape(w.mousePointer));
    } else if (testAttribute(Qt::WA_SetCursor)) {
        unsetCursor();
    }
    if (testAttribute(Qt::WA_ForceDisabled) == w.Enabled())
        setEnabled(w.Enabled());
}

QWidget* WindowWidget::parentFor(const tk::Control& control) const
{
    if (control.Container) {
        auto it = views_.find(control.Container);
        if (it != views_.end())
            return it->second->widget();
    }
    return inner_;
}

void WindowWidget::syncControls()
{
    // Containers first, so that a control's container has its widget when the control is placed.
    std::vector<tk::Control*> order = window_.controls();
    auto depth = [](const tk::Control* c) {
        int d = 0;
        for (const tk::Control* k = c->Container; k && d < 16; k = k->Container)
            ++d;
        return d;
    };
    std::stable_sort(order.begin(), order.end(), [&](auto* a, auto* b) { return depth(a) < depth(b); });
    for (tk::Control* c : order) {
        auto& view = views_[c];
        if (!view)
            view = std::make_unique<ControlView>(face_, *this, *c);
        view->sync(parentFor(*c));
    }

    std::vector<const tk::Control*> stacking(window_.controls().begin(), window_.controls().end());
    std::stable_sort(stacking.begin(), stacking.end(), [](auto* a, auto* b) { return a->zOrder < b->zOrder; });
    if (stacking != stacking_) {
        for (const tk::Control* c : stacking)
            views_[c]->widget()->raise();
        stacking_ = std::move(stacking);
    }
}

void WindowWidget::syncState()
{
    // Before the geometry: Qt takes a move or resize of a maximised widget as a restore of the widget
    // alone, which leaves its window maximised, and the state the program gives then changes nothing.
    // What the screen shows is compared, not what was applied last: a window hidden while minimised or
    // maximised by the user, or one whose window manager did not follow, comes back as the program
    // has it. A change of the user's that the gate holds is the program's to hear of first.
    // A window the manager is putting on screen gets a new state once it is there: asked before, the
    // state would be written on the window for its mapping, which the manager has read already.
    const tk::WindowState wanted = window_.windowState();
    if (fromQt(windowState()) != wanted && !face_.gate().holdsChange(*this, Arrival::WindowState) &&
        !minimisedWithOwner() && !managed_.mapping()) {
        setWindowState(toQt(wanted));
        face_.windowManager().askState(*this, toQt(wanted));
    }
}

bool WindowWidget::minimisedWithOwner() const
{
    const QWindow* owner = windowHandle() ? windowHandle()->transientParent() : nullptr;
    return (windowState() & Qt::WindowMinimized) && owner && (owner->windowStates() & Qt::WindowMinimized);
}

void WindowWidget::syncGeometry()
{
    const tk::Window& w = window_;
    // A window maximised on screen that the program has not heard of yet (held in a wait) keeps its
    // place: it gets the program's when it is normal on screen again.
    if (w.windowState() != tk::WindowState::Normal || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // The client area holds the inner area and the shown bars.
    const int bar = face_.px(w.scrollBars().thickness());
    const QSize client(face_.px(w.ScaleWidth()) + (w.scrollBars().shown(tk::ScrollBar::Vertical) ? bar : 0),
                       face_.px(w.ScaleHeight()) + (w.scrollBars().shown(tk::ScrollBar::Horizontal) ? bar : 0));
    const bool fixed = fixedBorder(w.borderStyle);
    const bool isFixed = minimumSize() == maximumSize();
    // On Wayland Qt draws the frame itself and cuts short a title the window is too narrow for: the
    // window is at least as wide as its title needs there. On X the window manager draws the frame,
    // and the window keeps its design's width.
    const int titleWidth = hasCaptionBar(w) && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                               ? titleBarWidth(windowTitle())
                               : 0;
    const QSize shown(std::max(client.width(), titleWidth), client.height());
    if (!geometryApplied_ || shown != appliedClient_ || fixed != isFixed) {
        appliedClient_ = shown;
        if (fixed) {
            setFixedSize(shown);
        } else {
            setMinimumSize(titleWidth, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            resize(shown);
        }
    }
    QPoint place(face_.px(w.Left()), face_.px(w.Top()));
    // A window that draws its own border has no frame outside its inside: the inside stands where
    // the design's frame puts it, so that the window is centred as the design centres it.
    if (drawsOwnBorder(w))
        place += QPoint(face_.px(w.frameWidth() / 2), face_.px(w.frameHeight() - w.frameWidth() / 2));
    if (!geometryApplied_ || place != appliedPos_) {
        appliedPos_ = place;
        move(place);
    }
    geometryApplied_ = true;
}

void WindowWidget::makeScrollBar(tk::ScrollBar which)
{
    auto* bar = new QScrollBar(which == tk::ScrollBar::Vertical ? Qt::Vertical : Qt::Horizontal, this);
    bar->setObjectName(which == tk::ScrollBar::Vertical ? QStringLiteral("verticalBar")
                                                        : QStringLiteral("horizontalBar"));
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setSingleStep(1);
    // The bars keep the desktop's colours, not the window's background.
    QPalette palette = bar->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, QApplication::palette().color(group, QPalette::Window));
    bar->setPalette(palette);
    bar->hide();
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, which](int action) { scrollAction(which, action); });
    connect(bar, &QAbstractSlider::sliderReleased, this, [this, which] { scrollReleased(which); });
    bars_[which == tk::ScrollBar::Vertical ? 1 : 0] = bar;
}

void WindowWidget::syncScrollBars()
{
    const tk::WindowScrollBars& store = window_.scrollBars();
    for (tk::ScrollBar which : {tk::ScrollBar::Horizontal, tk::ScrollBar::Vertical}) {
        QScrollBar* bar = scrollBar(which);
        const tk::ScrollInfo info = store.get(which, tk::scrollmask::All);
        // The highest position is the one the window system allows: a whole page before the end.
        const long long highest = std::max<long long>(
            info.nMin, (long long)info.nMax - std::max<long long>((long long)info.nPage - 1, 0));
        const int top = int(std::min<long long>(highest, std::numeric_limits<int>::max()));
        if (bar->minimum() != info.nMin || bar->maximum() != top)
            bar->setRange(info.nMin, top);
        const int page = int(std::min<unsigned>(info.nPage, unsigned(std::numeric_limits<int>::max())));
        if (bar->pageStep() != page)
            bar->setPageStep(page);
        if (bar->value() != info.nPos)
            bar->setValue(info.nPos);
        if (bar->isEnabled() != store.arrowsEnabled(which))
            bar->setEnabled(store.arrowsEnabled(which));
        if (bar->isHidden() == store.shown(which))
            bar->setVisible(store.shown(which));
    }
    layoutClient();
}

void WindowWidget::layoutClient()
{
    const tk::WindowScrollBars& store = window_.scrollBars();
    const int thickness = face_.px(store.thickness());
    const bool vertical = store.shown(tk::ScrollBar::Vertical);
    const bool horizontal = store.shown(tk::ScrollBar::Horizontal);
    // The bars stand at the edges of the client area as it really is (a maximised window's too).
    const int w = std::max(0, width() - (vertical ? thickness : 0));
    const int h = std::max(0, height() - (horizontal ? thickness : 0));
    const QRect inner(0, 0, w, h);
    if (inner_->geometry() != inner) {
        inner_->setGeometry(inner);
        // Panels docked to an edge follow it at once, also where the program hears of no resize
        // (a maximised window).
        for (auto& [control, view] : views_)
            if (control->align != tk::Align::None)
                view->syncPlace();
    }
    const QRect right(w, 0, thickness, h), bottom(0, h, w, thickness);
    if (vertical && scrollBar(tk::ScrollBar::Vertical)->geometry() != right)
        scrollBar(tk::ScrollBar::Vertical)->setGeometry(right);
    if (horizontal && scrollBar(tk::ScrollBar::Horizontal)->geometry() != bottom)
        scrollBar(tk::ScrollBar::Horizontal)->setGeometry(bottom);
}

void WindowWidget::scrollAction(tk::ScrollBar which, int action)
{
    if (face_.syncing())
        return;
    QScrollBar* bar = scrollBar(which);
    tk::ScrollRequest request;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        request = tk::ScrollRequest::LineUp;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        request = tk::ScrollRequest::LineDown;
        break;
    case QAbstractSlider::SliderPageStepSub:
        request = tk::ScrollRequest::PageUp;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        request = tk::ScrollRequest::PageDown;
        break;
    case QAbstractSlider::SliderMove:
        request = tk::ScrollRequest::ThumbTrack;
        break;
    case QAbstractSlider::SliderToMinimum:
        request = tk::ScrollRequest::Top;
        break;
    case QAbstractSlider::SliderToMaximum:
        request = tk::ScrollRequest::Bottom;
        break;
    default:
        return;
    }
    const int track = bar->sliderPosition();
    face_.act(window_, [&] { return face_.program().userScroll(window_, which, int(request), track); });
    // The bar moves only where the program put its position; Qt takes this as the new value.
    if (window_.loaded())
        bar->setSliderPosition(window_.scrollBars().get(which, tk::scrollmask::Pos).nPos);
}

void WindowWidget::scrollReleased(tk::ScrollBar which)
{
    if (face_.syncing())
        return;
    QScrollBar* bar = scrollBar(which);
    const int track = bar->sliderPosition();
    face_.act(window_, [&] {
        const bool taken =
            face_.program().userScroll(window_, which, int(tk::ScrollRequest::ThumbPosition), track);
        face_.program().userScroll(window_, which, int(tk::ScrollRequest::EndScroll), track);
        return taken;
    });
    if (window_.loaded())
        bar->setSliderPosition(window_.scrollBars().get(which, tk::scrollmask::Pos).nPos);
}

void WindowWidget::syncVisibility()
{
    const bool shown = window_.loaded() && window_.Visible() && !window_.program().ended();
    if (!shown) {
        withdraw();
        if (windowModality() != Qt::NonModal)
            setWindowModality(Qt::NonModal);
        return;
    }
    // A modal window is modal for the window system too, so that it refuses clicks on the others.
    const Qt::WindowModality modality = window_.isModal() ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modality) {
        withdraw();
        setWindowModality(modality);
    }
    if (isHidden()) {
        face_.windowManager().writeFrameHints(*this, frameHints(window_));
        // A modal window stands over the window it was opened from.
        if (window_.isModal()) {
            QWidget* owner = face_.ownerWidget(&window_);
            create();
            if (windowHandle() && owner && owner->windowHandle())
                windowHandle()->setTransientParent(owner->windowHandle());
        }
        show();
        // Written once Qt has shown the window: it clears the property on windows of its own that are
        // not of a dialog's kind.
        if (window_.isModal())
            face_.windowManager().writeOwner(*this, face_.ownerWidget(&window_));
        managed_.shown();
    }
}

void WindowWidget::withdraw()
{
    if (isHidden())
        return;
    hide();
    managed_.hidden();
    // Shown again, the window gets the program's place and size whole: a size the window system
    // gave it as it went (a resize that came with a close) never reached the program.
    geometryApplied_ = false;
}

void WindowWidget::putOnScreen(Qt::WindowStates shownWith)
{
    // A window shown comes to the front, where the window system can do that, and asks for the keyboard.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        face_.bringForward(*this);
    }
    if (face_.syncing())
        return;
    // Until the window manager has put the window on screen, what it says of the window's state is
    // not yet so (marco says a window shown maximised is normal before it maximises it): a state other
    // than the one the window was shown with, as the server has it now, is the user's. Then what the
    // program changed meanwhile.
    if (fromQt(windowState()) != fromQt(shownWith) && face_.gate().admits(*this, Arrival::WindowState))
        tellState();
    synced_ = false;
    face_.syncAll();
}

void WindowWidget::syncFocus()
{
    if (!isVisible())
        return;
    tk::Control* focus = window_.focused();
    QWidget* target = focus ? widgetFor(*focus) : nullptr;
    if (target && target->isVisible() && target->isEnabled() && focusWidget() != target)
        target->setFocus(Qt::OtherFocusReason);
}

void WindowWidget::holdFocusWhenActive()
{
    if (!isActiveWindow())
        return;
    // A window that takes no input (disabled, or behind a modal window) does not keep the keyboard a
    // window manager gives it (back, say, when a dialog over it closes): the window in front takes it.
    if (!face_.program().takesInput(window_)) {
        face_.windowManager().placeKeyboard();
        return;
    }
    tk::Control* focus = window_.focused();
    QWidget* target = focus ? widgetFor(*focus) : nullptr;
    if (target && target->isVisible() && target->isEnabled() && QApplication::focusWidget() != target)
        target->setFocus(Qt::ActiveWindowFocusReason);
}

bool WindowWidget::event(QEvent* event)
{
    const bool taken = QWidget::event(event);
    // A window manager may make a window active without Qt handing the keyboard to its focus widget
    // (seen under kwin: a pause dialog with no button focused, deaf to Space and Enter). Once the
    // activation is handled, the control the program gives the focus has it.
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] { holdFocusWhenActive(); });
    return taken;
}

QWidget* WindowWidget::widgetFor(const tk::Control& control) const
{
    auto it = views_.find(&control);
    return it == views_.end() ? nullptr : it->second->widget();
}

bool WindowWidget::handleKey(QKeyEvent* event, const tk::Control* from)
{
    tk::Program& program = face_.program();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // In a multi-line box Enter starts a new line unless the window has a default button to press.
        if (from && from->kind() == tk::ControlKind::TextBox && from->MultiLine && !window_.defaultButton())
            return false;
        face_.act(window_, [&] { return program.userKey(window_, tk::Key::Enter); });
        return true;
    case Qt::Key_Escape:
        face_.act(window_, [&] { return program.userKey(window_, tk::Key::Escape); });
        return true;
    default:
        return false;
    }
}

bool WindowWidget::focusNextPrevChild(bool next)
{
    // Tab follows the windows' tab order, which the toolkit keeps; Shift+Tab is left to Qt, and the
    // toolkit follows the focus where it lands. Qt also moves the focus on when the face hides or
    // disables the focused widget: that is no key of the user's, and the focus the program gives
    // follows once the sync is done.
    if (!next || face_.syncing())
        return QWidget::focusNextPrevChild(next);
    face_.act(window_, [&] { return face_.program().userKey(window_, tk::Key::Tab); });
    return true;
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // The program decides: the window goes only when the program unloads it.
    event->ignore();
    if (!face_.syncing())
        face_.act(window_, [&] { return face_.program().userClose(window_); });
}

void WindowWidget::tell(Arrival change)
{
    switch (change) {
    case Arrival::Move:
        tellPlace();
        break;
    case Arrival::Resize:
        tellSize();
        break;
    case Arrival::WindowState:
        tellState();
        break;
    default:
        break;
    }
}

void WindowWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutClient();
    if (!face_.syncing())
        tellSizeSoon();
}

void WindowWidget::tellSizeSoon()
{
    // The window system may tell of a maximise's new size before the new state: taken at once, the
    // screen's size would become the window's restored size. The program hears of the size once the
    // events that came with it, the state among them, have been handled.
    if (sizeToTell_)
        return;
    sizeToTell_ = true;
    QTimer::singleShot(0, this, [this] { tellWaitingSize(); });
}

void WindowWidget::tellWaitingSize()
{
    if (std::exchange(sizeToTell_, false) && face_.gate().admits(*this, Arrival::Resize))
        tellSize();
}

void WindowWidget::tellSize()
{
    // A maximised window's size is the screen's, which the program hears of as well. A minimised one
    // keeps its normal size: a resize that came just before a minimise the program has not heard of yet
    // (both held in a wait) is the window's size all the same, and stays so if the minimise is refused.
    const tk::WindowState state = window_.windowState();
    const bool fillsScreen = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (state == tk::WindowState::Minimized || (state == tk::WindowState::Maximized) != fillsScreen ||
        !window_.loaded() || !window_.Visible())
        return;
    const QSize client = size();
    if (state == tk::WindowState::Normal) {
        if (client == appliedClient_)
            return;
        appliedClient_ = client;
    }
    const float tpp = face_.twipsPerPixel();
    face_.act(window_, [&] { return face_.program().userResize(window_, client.width() * tpp, client.height() * tpp); });
}

void WindowWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!face_.syncing() && face_.gate().admits(*this, Arrival::Move))
        tellPlace();
}

void WindowWidget::tellPlace()
{
    if (fromQt(windowState()) != tk::WindowState::Normal || window_.windowState() != tk::WindowState::Normal ||
        !window_.loaded() || !window_.Visible() || !geometryApplied_)
        return;
    const QPoint place = pos();
    if (place == appliedPos_)
        return;
    appliedPos_ = place;
    const float tpp = face_.twipsPerPixel();
    face_.act(window_, [&] { return face_.program().userMove(window_, place.x() * tpp, place.y() * tpp); });
}

void WindowWidget::bringBackOwned()
{
    // The windows a manager minimised with this one come back with it: some (marco) leave them icons.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* owned = dynamic_cast<WindowWidget*>(top);
            owned && owned->windowHandle() && owned->windowHandle()->transientParent() == windowHandle())
            owned->putBackState();
}

void WindowWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Brought back from an icon by the window manager (a task bar), the window comes with the windows
    // minimised with it, whatever the program is doing: they are the program's still.
    if (event->type() == QEvent::WindowStateChange && !face_.syncing() &&
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) &&
        !(windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] { bringBackOwned(); });
    if (event->type() == QEvent::WindowStateChange && !face_.syncing() && !managed_.mapping() &&
        face_.gate().admits(*this, Arrival::WindowState))
        tellState();
}

void WindowWidget::tellState()
{
    const tk::WindowState state = fromQt(windowState());
    if (!window_.loaded() || state == window_.windowState() || minimisedWithOwner())
        return;
    if (face_.act(window_, [&] { return face_.program().userWindowState(window_, state); })) {
        // The size that goes with the new state may have come before it, while the old one held (a
        // window resized while minimised): the program hears of it now.
        tellSizeSoon();
        return;
    }
    // Refused (no such box, or the window takes no input now: disabled, or behind a modal window):
    // the window goes back to the state the program keeps, so that the screen says what it says.
    refuseState();
}

bool WindowWidget::showsStateItsFrameLacks() const
{
    const tk::WindowState state = fromQt(windowState());
    return window_.loaded() && state != window_.windowState() && window_.frameRefuses(state) && !minimisedWithOwner();
}

void WindowWidget::refuseState()
{
    // Once the window system's events that came with the state are handled.
    QTimer::singleShot(0, this, [this] { putBackState(); });
}

void WindowWidget::putBackState()
{
    // A window the program has hidden meanwhile stays off the screen: it gets the program's state when
    // it is shown again.
    if (!window_.loaded() || !isVisible() || fromQt(windowState()) == window_.windowState())
        return;
    const bool wasMinimised = windowState() & Qt::WindowMinimized;
    syncState();
    // The window system brings back a place of its own with the state, and a place the program gave
    // meanwhile waited for the window to be normal on screen: the program's goes again.
    const auto placeAgain = [this] {
        geometryApplied_ = false;
        syncGeometry();
    };
    if (!wasMinimised) {
        placeAgain();
        return;
    }
    managed_.restoreFromIcon([this, placeAgain] {
        placeAgain();
        bringBackOwned();
        // A window brought back by the program is not given the keyboard by every manager, and some
        // (marco, xfwm4) take it away once more as they finish bringing the windows back: the keyboard
        // is placed now, and again on each change the manager makes.
        face_.windowManager().placeKeyboard();
    });
}

void WindowWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!drawsOwnBorder(window_))
        return;
    // The design's single line along the edge, under the controls.
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event, nullptr))
        QWidget::keyPressEvent(event);
}

}  // namespace tk::qt
