// A top-level window as the window manager holds it: the manager's steps on it (putting it on screen,
// bringing it back from an icon) followed as the X server reports them, never waited for. The window is
// shown and hidden when the program shows and hides it; each step ends on the manager's word, or on a
// deadline where the word does not come (a manager that is late, or keeps a stale state). A window the
// program shows that the manager has let go is asked for again, and one the program hides that the
// manager put on screen is withdrawn again.
#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

#include "toolkit/qt/qt_x11.h"

class QWidget;

namespace tk::qt {

class ManagedWindow : public QObject {
public:
    // `onScreen` runs each time the manager has put the window on screen, with the state the window was
    // shown with.
    ManagedWindow(QWidget& widget, XWindowManager& manager, std::function<void(Qt::WindowStates shownWith)> onScreen);

    // The widget was shown just now, in the state it has: the manager's map begins.
    void shown();
    // The widget was hidden just now: any step on it is over.
    void hidden();
    // Whether the manager is still putting the window on screen: it is not there yet (or not yet in the
    // state it was shown with, for a second at most), and a state asked meanwhile would be written for a
    // map the manager has read already.
    bool mapping() const { return step_ == Step::Map; }
    // Whether the window is on screen as the server has it now: it is, unless the manager is still putting
    // it there (read anew: the manager's word may be on its way behind the input asking).
    bool onScreenNow() const;
    // Brings the window back from an icon, as a client does (ICCCM: by mapping it); `then` runs once it
    // is back, or once the manager has had its time.
    void restoreFromIcon(std::function<void()> then);
    // The manager changed the window's state, mapped or unmapped it, or changed its list of clients.
    void managerChanged();

private:
    enum class Step {
        None,
        Map,            // shown: until the manager has put the window on screen
        RestoreAsked,   // an icon asked back: until it is on screen
        RestoreAnew,    // a manager that does not bring it back so: withdrawn, to be mapped anew
        RestoreMapped,  // mapped anew: until it is on screen
    };
    void begin(Step step, int ms);
    // Whether the step under way is done, as the server has it now.
    bool stepDone() const;
    // The deadline of the step under way has come without the manager's word.
    void late();
    void over();
    // A state the manager gave the window that Qt missed is taken as Qt takes any: Qt reads a state
    // when it gets to the manager's notice, and misses one that changed back meanwhile.
    void followStateOnServer();

    QWidget& widget_;
    XWindowManager& manager_;
    std::function<void(Qt::WindowStates)> onScreen_;
    std::function<void()> restored_;  // what runs once a window is back from an icon
    Step step_ = Step::None;
    XWindowManager::Standing standing_ = XWindowManager::Standing::Gone;  // as last read
    Qt::WindowStates shownWith_;
    QTimer deadline_;
};

}  // namespace tk::qt
