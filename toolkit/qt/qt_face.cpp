#include "toolkit/qt/qt_face.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <utility>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QLocale>
#include <QScreen>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include "toolkit/keyboard.h"
#include "toolkit/qt/qt_convert.h"
#include "toolkit/qt/qt_graph.h"
#include "toolkit/qt/qt_managed_window.h"
#include "toolkit/qt/qt_window.h"
#include "toolkit/qt/qt_x11.h"

namespace tk::qt {

namespace {
std::uint64_t timeSeed()
{
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::uint64_t(wall) ^ (std::uint64_t(steady) << 17) ^ 0x9E3779B97F4A7C15ull;
}

// The longest pass of a wait, in milliseconds: a longer wait is made of several passes.
constexpr double longestPass = 3600.0 * 1000.0;

// Keeps a loop on the face's list while it runs, so that the program's end can leave it.
struct LoopEntry {
    std::vector<QEventLoop*>& loops;
    QEventLoop* loop;
    LoopEntry(std::vector<QEventLoop*>& l, QEventLoop* e) : loops(l), loop(e) { loops.push_back(e); }
    ~LoopEntry() { std::erase(loops, loop); }
};
}  // namespace

QtFace::QtFace(tk::Program& program, std::filesystem::path assetsFolder)
    : program_(program),
      assetsFolder_(std::move(assetsFolder)),
      context_(std::make_unique<QObject>()),
      gate_(std::make_unique<InputGate>(*this))
{
    setupFonts();
    // The program decides when it ends; closing a window only asks it.
    QApplication::setQuitOnLastWindowClosed(false);
    program_.attach(*this, std::make_unique<tk::SystemClock>(), std::make_unique<tk::MixingRandom>(timeSeed()));
    program_.setProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    windowManager_ = std::make_unique<XWindowManager>(
        [this](WId changed) {
            // 0: the manager's list of its clients changed, which may concern any window.
            for (auto& [window, widget] : widgets_)
                if (changed == 0 || widget->internalWinId() == changed)
                    widget->managed().managerChanged();
            if (help_ && (changed == 0 || help_->internalWinId() == changed))
                helpManaged_->managerChanged();
        },
        [this](QWidget* holding, QWidget* broughtForward) { return keyboardWindow(holding, broughtForward); });
}

QWidget* QtFace::keyboardWindow(QWidget* holding, QWidget* broughtForward) const
{
    // A window behind a modal one takes no keys: the keyboard goes on to the modal window in front (a
    // box or dialog of the face's own, or the program's), unless it is in a window that stands over
    // that one (a question over Save As, the help opened from the modal window). Qt does so itself,
    // but only towards the modal window it knows as the keyboard arrives, which may be a box closing
    // just then, so that the keyboard stays behind. A window of the face's own (the help) takes input;
    // a window of the program's that takes none (disabled, or one the program hid) passes it on.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !modal->isVisible())
        modal = nullptr;
    const auto standsOverModal = [modal](const QWidget* w) {
        return w && modal && modal->windowHandle() && w->windowHandle() &&
               modal->windowHandle()->isAncestorOf(w->windowHandle(), QWindow::IncludeTransients);
    };
    const auto takesInput = [this](const QWidget* w) {
        const tk::Window* window = windowOf(w);
        return !window || program_.takesInput(*window);
    };
    QWidget* forward = broughtForward && broughtForward != holding && takesInput(broughtForward) ? broughtForward : nullptr;
    return tk::keyboardWindow(tk::KeyboardFacts<QWidget>{
        .modalInFront = modal,
        .holding = holding,
        .holdingTakesInput = takesInput(holding),
        .holdingStandsOverModal = standsOverModal(holding),
        .broughtForward = forward,
        .broughtForwardStandsOverModal = standsOverModal(forward),
        .front = frontWindow(),
    });
}

void QtFace::bringForward(QWidget& window) { windowManager_->placeKeyboard(&window); }

QtFace::~QtFace()
{
    helpManaged_.reset();
    help_.reset();
    widgets_.clear();
    windowManager_.reset();
}

int QtFace::px(float twips) const { return twipsToPixels(twips, twipsPerPixel()); }

QSvgRenderer* QtFace::picture(const std::string& file)
{
    auto it = pictures_.find(file);
    if (it == pictures_.end()) {
        auto renderer = std::make_unique<QSvgRenderer>(QString::fromStdString((assetsFolder_ / file).string()));
        if (!renderer->isValid())
            renderer.reset();
        it = pictures_.emplace(file, std::move(renderer)).first;
    }
    return it->second.get();
}

WindowWidget* QtFace::ensureWidget(tk::Window& window)
{
    auto& widget = widgets_[&window];
    if (!widget)
        widget = std::make_unique<WindowWidget>(*this, window);
    return widget.get();
}

QWidget* QtFace::widgetFor(const tk::Window& window) const
{
    auto it = widgets_.find(&window);
    return it == widgets_.end() ? nullptr : it->second.get();
}

QWidget* QtFace::widgetFor(const tk::Control& control) const
{
    auto it = widgets_.find(&control.window());
    return it == widgets_.end() ? nullptr : it->second->widgetFor(control);
}

const tk::Window* QtFace::windowOf(const QObject* target) const
{
    const QWidget* top = target && target->isWidgetType() ? static_cast<const QWidget*>(target)->window() : nullptr;
    for (const auto& [window, widget] : widgets_)
        if (widget.get() == top || widget->windowHandle() == target)
            return window;
    return nullptr;
}

QWidget* QtFace::ownerWidget(const tk::Window* opened) const
{
    // The modal window in front of it, where one is shown; else the program's main window, the first
    // it shows that is not modal. Not the active window: that may be one just hidden, or the help, and
    // the window manager activates a clicked window in its own time.
    const auto& modals = program_.modalWindows();
    for (auto it = modals.rbegin(); it != modals.rend(); ++it)
        if (*it != opened && (*it)->loaded() && (*it)->Visible())
            if (QWidget* widget = widgetFor(**it); widget && widget->isVisible())
                return widget;
    // A box stands over a window that takes input: the one the user acts in, where it still does.
    if (!opened)
        for (auto it = acting_.rbegin(); it != acting_.rend(); ++it)
            if (QWidget* widget = widgetFor(**it); widget && widget->isVisible() && program_.takesInput(**it))
                return widget;
    QWidget* fallback = nullptr;
    for (tk::Window* window : program_.windows()) {
        if (window == opened || !window->loaded() || !window->Visible() || window->isModal())
            continue;
        QWidget* widget = widgetFor(*window);
        if (!widget || !widget->isVisible())
            continue;
        if (!opened && program_.takesInput(*window))
            return widget;
        if (!fallback)
            fallback = widget;
    }
    return fallback;
}

QImage QtFace::grab(const tk::Window& window)
{
    syncAll();
    QWidget* widget = widgetFor(window);
    if (!widget || !widget->isVisible())
        return {};
    return widget->grab().toImage();
}

// --- keeping the widgets up to date ---

void QtFace::syncWindow(tk::Window& window)
{
    const bool shown = window.loaded() && window.Visible() && !program_.ended();
    if (!shown && !widgets_.count(&window))
        return;  // never shown: nothing to hide
    ++syncing_;
    WindowWidget* widget = ensureWidget(window);
    widget->sync();
    if (shown)
        widget->syncFocus();
    --syncing_;
}

void QtFace::syncAll()
{
    if (syncing_)
        return;
    for (tk::Window* window : program_.windows())
        syncWindow(*window);
    keepKeyboardWhereInputIsTaken();
    quitEndedModalLoops();
}

void QtFace::keepKeyboardWhereInputIsTaken()
{
    // The window with the keyboard may take no input any more (a window over it went, it was
    // disabled): the keyboard goes on to the window in front.
    if (auto* active = dynamic_cast<WindowWidget*>(QApplication::activeWindow()))
        active->holdFocusWhenActive();
}

bool QtFace::anyShown() const
{
    for (tk::Window* window : program_.windows())
        if (window->loaded() && window->Visible())
            return true;
    return false;
}

void QtFace::checkAnyShown()
{
    // Checked once the running handlers are done: a handler that hides one window and shows the next
    // must not end the program in between.
    QTimer::singleShot(0, context_.get(), [this] {
        if (mainLoop_ && busy_ == 0 && loops_.size() == 1 && !anyShown())
            mainLoop_->quit();
    });
}

void QtFace::quitEndedModalLoops()
{
    for (ModalLoop& modal : modalLoops_) {
        if (modal.answered || (modal.window->loaded() && modal.window->Visible() && !program_.ended()))
            continue;
        // What comes from now on, in this pass too, waits until the code that opened the window has
        // its answer. Where something runs over the window's loop (a modal window whose code hid it),
        // that goes on taking what it took until it is done, and the opener resumes after it: the
        // window the user must answer is never left deaf.
        modal.answered = true;
        gate_->enterAt(modal.level, GateMode::ModalAnswered);
        modal.loop->quit();
    }
}

void QtFace::windowChanged(tk::Window& window)
{
    if (syncing_)
        return;
    syncWindow(window);
    keepKeyboardWhereInputIsTaken();
    quitEndedModalLoops();
}

void QtFace::processPaintOnly()
{
    {
        InputGate::Scope waiting(*gate_, GateMode::Waiting);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    gate_->releaseSoon();
}

bool QtFace::inputBlocked() const { return gate_->mode() != GateMode::Normal; }

bool QtFace::holdsInput() const { return gate_->holds(); }

void QtFace::repaint(tk::Window& window)
{
    syncAll();
    QWidget* widget = widgetFor(window);
    if (!widget || !widget->isVisible())
        return;
    // What changed is painted now, with the paint events pending: a window on screen repaints only
    // that (a count repaints its number, not the whole toolbar). A window shown just now is painted
    // whole once the window system has mapped it.
    const bool onScreen = widget->windowHandle() && widget->windowHandle()->isExposed();
    processPaintOnly();
    if (onScreen)
        return;
    widget->repaint();
    processPaintOnly();
}

// --- loops and waits ---

int QtFace::exec()
{
    syncAll();
    if (program_.ended() || !anyShown())
        return 0;
    QEventLoop loop;
    LoopEntry entry(loops_, &loop);
    mainLoop_ = &loop;
    loop.exec();
    mainLoop_ = nullptr;
    return 0;
}

void QtFace::runModal(tk::Window& window)
{
    syncAll();
    if (program_.ended() || !window.loaded() || !window.Visible())
        return;
    QEventLoop loop;
    LoopEntry entry(loops_, &loop);
    modalLoops_.push_back({&window, &loop, false, 0});
    const auto thisLoop = [this, &loop] {
        return std::find_if(modalLoops_.begin(), modalLoops_.end(), [&loop](const ModalLoop& m) { return m.loop == &loop; });
    };
    {
        // The modal window takes input, whatever the code that showed it was doing.
        InputGate::Scope taking(*gate_, GateMode::Normal);
        thisLoop()->level = gate_->level();
        gate_->releaseSoon();
        // A handler that unloads the window and shows it modally again goes on in this loop, which the
        // unload has told to quit: it runs again while the window is shown, and takes input again.
        do {
            if (thisLoop()->answered) {
                thisLoop()->answered = false;
                gate_->leave(GateMode::ModalAnswered);
            }
            loop.exec();
        } while (!program_.ended() && window.loaded() && window.Visible());
    }
    if (thisLoop()->answered)
        gate_->leave(GateMode::ModalAnswered);
    modalLoops_.erase(thisLoop());
    syncAll();
    gate_->releaseSoon();
}

void QtFace::idle(bool processEvents, double secondsLeft)
{
    if (program_.ended())
        return;
    syncAll();
    // The pass sleeps until the wait's deadline on a precise timer, so that the wait ends on time with
    // the processor free. Events wake it: in a wait that takes them, the pass ends after them, since
    // they may change the wait's length (the program tests the clock again); in one that takes none,
    // paint events are handled and the pass sleeps on. The waits count whole milliseconds: rounding
    // keeps a figure such as 1.001 s from a tick too late.
    const double milliseconds = std::round(secondsLeft * 1000.0);
    // The system lets a long sleep end late by a share of its length, so a long pass ends a little
    // early and leaves a short last one, which ends on time.
    const double early = milliseconds > 20 ? std::max(2.0, milliseconds / 64) : 0;
    bool due = false;
    QTimer deadline;
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&due] { due = true; });
    deadline.start(milliseconds >= 1 ? int(std::min(milliseconds - early, longestPass)) : 1);
    if (processEvents) {
        ++busy_;
        gate_->release();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        --busy_;
    } else {
        processWithoutHandlers([this, &due] { return due || std::exchange(waitWoken_, false); });
    }
    syncAll();
}

void QtFace::wakeWait()
{
    QMetaObject::invokeMethod(context_.get(), [this] { waitWoken_ = true; }, Qt::QueuedConnection);
}

void QtFace::processWithoutHandlers(const std::function<bool()>& over)
{
    // The user's input is taken from the window system as it comes and held by the gate: left in Qt's
    // own queue, it can stay there past the wait, and a close request behind it too.
    InputGate::Scope waiting(*gate_, GateMode::Waiting);
    while (!over() && !program_.ended())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool QtFace::answerCloseRequests()
{
    if (program_.ended())
        return false;
    bool answered = false;
    // What the window system sent during the pass comes in now and is held, as in the pass; then the
    // close requests among what is held are answered.
    {
        InputGate::Scope waiting(*gate_, GateMode::Waiting);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        answered = gate_->answerCloses();
    }
    syncAll();
    return answered;
}

void QtFace::waitOver()
{
    // What the window system sent until the wait's end comes in now, the user's input held: the last
    // pass ends on its deadline, and may leave events unread, or a resize whose size waits to be passed
    // on. No timer runs meanwhile: what one does belongs after the wait.
    {
        InputGate::Scope waiting(*gate_, GateMode::Waiting);
        const auto native = std::find_if(widgets_.begin(), widgets_.end(),
                                         [](const auto& entry) { return entry.second->internalWinId() != 0; });
        takeInWindowSystemEvents(native == widgets_.end() ? 0 : native->second->internalWinId());
    }
    // Input held in the wait goes at the next event processing; the window's new size or state, shown
    // already, reaches the program now, so that what it draws next fits the window as it is: the
    // changes held first, then the sizes still waiting (a window's new state passes its size on only
    // once it is taken).
    gate_->releaseWindowChanges();
    tellWaitingSizes();
    syncAll();
    gate_->releaseSoon();
}

void QtFace::tellWaitingSizes()
{
    for (auto& [window, widget] : widgets_)
        widget->tellWaitingSize();
}

void QtFace::doEvents()
{
    if (program_.ended())
        return;
    ++busy_;
    gate_->release();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // A resize handled just now reaches the program before it goes on to draw.
    tellWaitingSizes();
    --busy_;
    syncAll();
}

void QtFace::programEnded()
{
    gate_->drop();
    for (QEventLoop* loop : loops_)
        loop->quit();
    if (openBox_)
        openBox_->reject();
    if (help_)
        help_->hide();
    for (auto& [window, widget] : widgets_)
        widget->hide();
}

// --- the screen ---

float QtFace::twipsPerPixel() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return float(tk::twipsPerInch / (dpi > 0 ? dpi : 96.0));
}

float QtFace::screenWidthTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? float(screen->availableGeometry().width()) * twipsPerPixel() : 1024 * twipsPerPixel();
}

float QtFace::screenHeightTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? float(screen->availableGeometry().height()) * twipsPerPixel() : 768 * twipsPerPixel();
}

float QtFace::textWidth(const tk::Font& font, const std::string& text) const
{
    const QFontMetricsF metrics(toQFont(font));
    return float(metrics.horizontalAdvance(toQString(text))) * twipsPerPixel();
}

tk::Bitmap QtFace::graphPicture(const tk::Graph& graph)
{
    const QImage image = graphImage(graph, twipsPerPixel(), decimalSeparator());
    tk::Bitmap picture{image.width(), image.height(), {}};
    picture.pixels.reserve(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            picture.pixels.push_back(tk::rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
    }
    return picture;
}

char QtFace::decimalSeparator() const
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 128)
        return char(point[0].unicode());
    return '.';
}

std::string QtFace::shortDatePattern() const
{
    // Only the day, month and year runs and what stands between them: the short date is all digits.
    // A locale whose short date names the month (the plain C locale does) gets the usual numeric form.
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (format.contains(QStringLiteral("MMM")))
        return "dd/MM/yyyy";
    std::string pattern;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if (c == u'd' || c == u'M' || c == u'y')
            pattern.append(std::size_t(c == u'y' ? (run >= 3 ? 4 : 2) : std::min<qsizetype>(run, 2)), char(c.unicode()));
        else if (c == u'\'')
            ;  // quoting is not needed for separators
        else if (!c.isLetter())
            pattern.append(QString(run, c).toStdString());
        i += run;
    }
    return pattern.empty() ? std::string("dd/MM/yyyy") : pattern;
}

void QtFace::reportFault(const char* what)
{
    qWarning("A handler failed and was stopped: %s", what);
    if (program_.ended())
        return;
    const std::string prompt = "Something went wrong, and what you asked for was stopped. You can go on using " +
                               program_.productName() + ".\r\n\r\n(" + what + ")";
    msgBox({prompt, tk::MsgButtons::OkOnly, tk::MsgIcon::Critical, program_.productName()});
}

// --- platform ---

void preparePlatform()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void setupFonts()
{
    // The windows ask for the fonts of their designs by name; these are the installed look-alikes.
    const std::pair<const char*, const char*> lookAlikes[] = {
        {"Comic Sans MS", "Comic Neue"}, {"Arial", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"}};
    for (const auto& [asked, installed] : lookAlikes)
        if (!QFont::substitutes(QString::fromLatin1(asked)).contains(QString::fromLatin1(installed)))
            QFont::insertSubstitution(QString::fromLatin1(asked), QString::fromLatin1(installed));
}

}  // namespace tk::qt
