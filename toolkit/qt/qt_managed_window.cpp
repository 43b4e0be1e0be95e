#include "toolkit/qt/qt_managed_window.h"

#include <utility>

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace tk::qt {

namespace {

// How long each step gives the manager before the face looks again, in milliseconds. A map that has
// not come by then is asked again where the manager let the window go; an icon that did not come back
// when asked is withdrawn and mapped anew, which every manager shows as a new window.
constexpr int mapTime = 1000;
constexpr int restoreAskedTime = 300;
constexpr int restoreAnewTime = 300;
constexpr int restoreMappedTime = 400;

// Minimised, maximised or normal, as the program tells them apart.
Qt::WindowState kind(Qt::WindowStates states)
{
    if (states & Qt::WindowMinimized)
        return Qt::WindowMinimized;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return Qt::WindowMaximized;
    return Qt::WindowNoState;
}

}  // namespace

ManagedWindow::ManagedWindow(QWidget& widget, XWindowManager& manager,
                             std::function<void(Qt::WindowStates shownWith)> onScreen)
    : widget_(widget), manager_(manager), onScreen_(std::move(onScreen))
{
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &ManagedWindow::late);
}

void ManagedWindow::shown()
{
    shownWith_ = widget_.windowState();
    restored_ = nullptr;
    begin(Step::Map, mapTime);
}

void ManagedWindow::hidden()
{
    step_ = Step::None;
    restored_ = nullptr;
    deadline_.stop();
}

bool ManagedWindow::onScreenNow() const
{
    return step_ != Step::Map || manager_.standing(widget_) == XWindowManager::Standing::OnScreen;
}

void ManagedWindow::restoreFromIcon(std::function<void()> then)
{
    restored_ = std::move(then);
    begin(Step::RestoreAsked, restoreAskedTime);
}

void ManagedWindow::begin(Step step, int ms)
{
    step_ = step;
    deadline_.start(ms);
    managerChanged();
}

bool ManagedWindow::stepDone() const
{
    using Standing = XWindowManager::Standing;
    switch (step_) {
    case Step::None:
        return true;
    case Step::Map:
        // Shown maximised, the window is on screen once the manager has maximised it, whatever it said
        // of its state on the way (marco says it is normal first).
        return standing_ == Standing::Icon ||
               (standing_ == Standing::OnScreen &&
                (kind(shownWith_) != Qt::WindowMaximized || manager_.maximised(widget_)));
    case Step::RestoreAsked:
    case Step::RestoreMapped:
        return standing_ == Standing::OnScreen;
    case Step::RestoreAnew:
        return standing_ == Standing::Gone;
    }
    return true;
}

void ManagedWindow::managerChanged()
{
    using Standing = XWindowManager::Standing;
    const Standing before = std::exchange(standing_, manager_.standing(widget_));
    switch (step_) {
    case Step::None:
        // A window the program shows that the manager took off the screen, not as an icon, was let go:
        // it took it off for a withdrawal the program asked before it showed the window again, and the
        // show found it still on screen and asked nothing. It is asked for again.
        if (widget_.isVisible() && before == Standing::OnScreen && standing_ == Standing::Gone) {
            manager_.askToMap(widget_);
            begin(Step::Map, mapTime);
            return;
        }
        // A window the program hides that the manager put on screen (a map it took after the
        // withdrawal, which some managers, xfwm4, then leave as it is) is withdrawn again.
        if (!widget_.isVisible() && standing_ == Standing::OnScreen) {
            manager_.withdraw(widget_);
            return;
        }
        followStateOnServer();
        return;
    case Step::Map:
    case Step::RestoreMapped:
        if (stepDone())
            over();
        return;
    case Step::RestoreAsked:
        if (stepDone())
            over();
        else
            // Asked while the manager was still making it an icon (still mapped), the request did
            // nothing: it is made again once the window is unmapped.
            manager_.askToMap(widget_);
        return;
    case Step::RestoreAnew:
        if (stepDone())
            late();
        return;
    }
}

void ManagedWindow::late()
{
    switch (step_) {
    case Step::None:
        return;
    case Step::Map:
        // On screen, but not in the state the window was shown with: the state is taken as it is.
        if (standing_ == XWindowManager::Standing::OnScreen) {
            over();
            return;
        }
        // Not on screen yet: the manager is late, or let the window go (it took it off for a withdrawal
        // asked before the show, which found it still on screen): it is asked again, which a manager
        // that is only late takes as the same request.
        if (widget_.isVisible() && standing_ == XWindowManager::Standing::Gone)
            manager_.askToMap(widget_);
        deadline_.start(mapTime);
        return;
    case Step::RestoreAsked:
        // A manager that does not bring an icon back when asked (openbox brings back a window with a
        // modal window of its own on screen only through that window) gets the window anew.
        manager_.withdraw(widget_);
        begin(Step::RestoreAnew, restoreAnewTime);
        return;
    case Step::RestoreAnew:
        manager_.askToMap(widget_);
        begin(Step::RestoreMapped, restoreMappedTime);
        return;
    case Step::RestoreMapped:
        over();
        return;
    }
}

void ManagedWindow::over()
{
    const Step ended = std::exchange(step_, Step::None);
    deadline_.stop();
    followStateOnServer();
    if (ended == Step::Map)
        onScreen_(shownWith_);
    else if (auto then = std::exchange(restored_, nullptr))
        then();
}

void ManagedWindow::followStateOnServer()
{
    const std::optional<Qt::WindowState> onServer = manager_.stateOnServer(widget_);
    if (!widget_.isVisible() || !onServer || kind(widget_.windowState()) == *onServer)
        return;
    // Made an icon, the window keeps the state it comes back to: maximised where it was. Taken as the
    // window system reports a state, not asked of it: asked, the state read a moment ago would go back
    // to the manager, which may have changed it again since (made the window an icon once more after a
    // task bar brought it back).
    QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
        widget_.windowHandle(),
        *onServer == Qt::WindowMinimized ? widget_.windowState() | Qt::WindowMinimized : Qt::WindowStates(*onServer));
}

}  // namespace tk::qt
