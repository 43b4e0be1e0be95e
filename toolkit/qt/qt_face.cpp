#include "toolkit/qt/qt_face.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include "toolkit/qt/qt_convert.h"
#include "toolkit/qt/qt_graph.h"
#include "toolkit/qt/qt_window.h"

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

// The user's input: what a wait that takes no events holds back.
bool isUserInput(const QObject* target, QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    case QEvent::Close:
        // A close request from the window system; the face itself never closes a widget.
        return target->isWindowType() || (target->isWidgetType() && static_cast<const QWidget*>(target)->isWindow());
    default:
        return false;
    }
}

// The width a window needs for its title in a window manager's title bar, so that the manager does
// not cut it short: the text in the title font, bold as many managers draw it, beside the icon and
// three frame buttons, each about as wide as the bar is high, with room around the text.
int titleBarWidth(const QString& title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = std::max(18, metrics.height() + 4);
    return metrics.horizontalAdvance(title) + 4 * bar + 2 * metrics.averageCharWidth();
}

// Qt sizes a message or input box by its text and buttons alone: a short prompt made a box too narrow
// for its title ("Rondelo" cut to "R... o"). The box is widened to its title, about the same centre.
template <class Box>
class Titled : public Box {
public:
    using Box::Box;

protected:
    void showEvent(QShowEvent* event) override
    {
        Box::showEvent(event);
        const int needed = titleBarWidth(this->windowTitle());
        if (this->width() >= needed)
            return;
        const int more = needed - this->width();
        this->setFixedWidth(needed);
        this->move(this->x() - more / 2, this->y());
    }
};

// Keeps a loop on the face's list while it runs, so that the program's end can leave it.
struct LoopEntry {
    std::vector<QEventLoop*>& loops;
    QEventLoop* loop;
    LoopEntry(std::vector<QEventLoop*>& l, QEventLoop* e) : loops(l), loop(e) { loops.push_back(e); }
    ~LoopEntry() { std::erase(loops, loop); }
};
}  // namespace

// Input that reaches the program's widgets while the face takes none (a wait without events, a
// repaint) is kept, in the order it came, and delivered when the face takes input again: a click, a
// key or a close request is late then, never lost. Qt holds back what the window system sends in
// such a wait by itself until the face lets it in; this holds what reaches the widgets all the same
// (input sent to them directly, as by an automated test or an accessibility tool). Input that comes
// while some is still held waits behind it. The window system's moves, resizes and window states
// reach the widgets at once; the program hears of them in the same order.
//
// Close requests are the exception: a wait without events answers them between its passes, while
// the program's windows go on holding the rest.
class HeldInput : public QObject {
public:
    explicit HeldInput(QtFace& face) : face_(face) { QCoreApplication::instance()->installEventFilter(this); }

    // Delivers what is held at the next event processing: not in the middle of the running code.
    void releaseSoon()
    {
        if (events_.empty() || scheduled_)
            return;
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            scheduled_ = false;
            release();
        });
    }
    void drop() { events_.clear(); }
    bool pending() const { return !events_.empty(); }
    // Keeps a change the window system made (a move, a resize, a new window state) for the program
    // to hear of after the wait, in order with the clicks and keys held.
    void hold(QObject* target, const QEvent& event) { events_.emplace_back(target, event.clone()); }

    // Delivers the close requests held, oldest first, each answered before the next. Returns whether
    // there was any.
    bool answerCloses()
    {
        bool any = false;
        ++answering_;
        for (;;) {
            auto close = std::find_if(events_.begin(), events_.end(),
                                      [](const auto& held) { return held.second->type() == QEvent::Close; });
            if (close == events_.end() || face_.program().ended())
                break;
            auto [target, event] = std::move(*close);
            events_.erase(close);
            deliver(target, event.get());
            any = true;
        }
        --answering_;
        return any;
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (face_.program().ended() || !isUserInput(target, event->type()))
            return false;
        // Refused, not held: Qt takes a close request of a widget that is closing already as done,
        // and the widget's window then destroys itself while the program still shows it.
        if (event->type() == QEvent::Close && face_.answeringCloseOf(target)) {
            event->ignore();
            return true;
        }
        if (!holds(target, event->type()))
            return false;
        events_.emplace_back(target, event->clone());
        // Taken, so that Qt passes it on to no other widget; a close request taken would close.
        event->setAccepted(event->type() != QEvent::Close);
        releaseSoon();
        return true;
    }

private:
    bool holds(const QObject* target, QEvent::Type type) const
    {
        if (face_.inputBlocked())
            return true;
        // While a close is answered in a wait, its question takes input and the program's windows
        // hold theirs; closes pass, to be answered or refused.
        if (answering_ > 0)
            return type != QEvent::Close && face_.windowOf(target);
        return delivering_ == 0 && !events_.empty();
    }
    void deliver(QObject* target, QEvent* event)
    {
        ++delivering_;
        // As it came: notify() keeps the event spontaneous, as the window system's are.
        if (target)
            QCoreApplication::instance()->notify(target, event);
        --delivering_;
    }
    void release()
    {
        // One at a time: a handler that one of them runs may start another wait that holds input.
        while (!events_.empty() && !face_.inputBlocked() && answering_ == 0) {
            auto [target, event] = std::move(events_.front());
            events_.pop_front();
            deliver(target, event.get());
        }
        if (face_.program().ended())
            drop();
    }

    QtFace& face_;
    std::deque<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> events_;
    bool scheduled_ = false;
    int answering_ = 0;
    int delivering_ = 0;
};

QtFace::QtFace(tk::Program& program, std::filesystem::path assetsFolder)
    : program_(program),
      assetsFolder_(std::move(assetsFolder)),
      context_(std::make_unique<QObject>()),
      heldInput_(std::make_unique<HeldInput>(*this))
{
    setupFonts();
    // The program decides when it ends; closing a window only asks it.
    QApplication::setQuitOnLastWindowClosed(false);
    program_.attach(*this, std::make_unique<tk::SystemClock>(), std::make_unique<tk::MixingRandom>(timeSeed()));
    program_.setProgramFolder(QCoreApplication::applicationDirPath().toStdString());
}

QtFace::~QtFace()
{
    help_.reset();
    widgets_.clear();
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

bool QtFace::answeringCloseOf(const QObject* target) const
{
    const tk::Window* window = windowOf(target);
    return window && program_.answeringClose(*window);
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
    quitEndedModalLoops();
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
    for (auto& [window, loop] : modalLoops_)
        if (!window->loaded() || !window->Visible() || program_.ended())
            loop->quit();
}

void QtFace::windowChanged(tk::Window& window)
{
    if (syncing_)
        return;
    syncWindow(window);
    quitEndedModalLoops();
}

void QtFace::processPaintOnly()
{
    ++blocked_;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --blocked_;
    takeHeldInputSoon();
}

bool QtFace::heldBack(QWidget* target, const QEvent& event)
{
    if (!inputBlocked())
        return false;
    if (!program_.ended())
        heldInput_->hold(target, event);
    return true;
}

bool QtFace::holdsInput() const { return heldInput_->pending(); }

void QtFace::takeHeldInputSoon()
{
    if (blocked_ > 0)
        return;
    // Qt keeps the window system's input in its own queue, where nothing wakes the event loop for it.
    if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
    heldInput_->releaseSoon();
    for (auto& [window, widget] : widgets_)
        widget->tellHeldSize();
}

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
    modalLoops_.emplace_back(&window, &loop);
    // A handler that unloads the window and shows it modally again goes on in this loop, which the
    // unload has told to quit: it runs again while the window is shown.
    while (!program_.ended() && window.loaded() && window.Visible())
        loop.exec();
    std::erase(modalLoops_, std::pair<const tk::Window*, QEventLoop*>(&window, &loop));
    syncAll();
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
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        --busy_;
    } else {
        ++blocked_;
        while (!due && !program_.ended())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        --blocked_;
        // The wait may be over (the program tests the clock): input held meanwhile goes at the next
        // event processing. Should the wait go on, the pass that follows holds it again and sleeps on.
        takeHeldInputSoon();
    }
    syncAll();
}

bool QtFace::answerCloseRequests()
{
    if (program_.ended())
        return false;
    // What the window system sent during the pass comes in now and is held, as in the pass; then the
    // close requests among what is held are answered.
    ++blocked_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --blocked_;
    const bool answered = heldInput_->answerCloses();
    syncAll();
    // Should the wait be over meanwhile, what is still held goes at the next event processing.
    takeHeldInputSoon();
    return answered;
}

void QtFace::doEvents()
{
    if (program_.ended())
        return;
    ++busy_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --busy_;
    syncAll();
}

void QtFace::programEnded()
{
    heldInput_->drop();
    for (QEventLoop* loop : loops_)
        loop->quit();
    if (openBox_)
        openBox_->reject();
    if (help_)
        help_->hide();
    for (auto& [window, widget] : widgets_)
        widget->hide();
}

// --- boxes and help ---

QWidget* QtFace::frontWindow() const
{
    // Owned by the window in front, so the window manager keeps the dialog over it.
    return program_.topModal() ? widgetFor(*program_.topModal()) : QApplication::activeWindow();
}

int QtFace::runDialog(QDialog& dialog)
{
    openBox_ = &dialog;
    ++busy_;
    const int result = dialog.exec();
    --busy_;
    openBox_ = nullptr;
    syncAll();
    return result;
}

std::optional<std::string> QtFace::inputBox(const tk::InputBoxRequest& request)
{
    syncAll();
    Titled<QInputDialog> dialog(frontWindow());
    dialog.setWindowTitle(toQString(request.title));
    dialog.setLabelText(toQString(request.prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    if (runDialog(dialog) != QDialog::Accepted || program_.ended())
        return std::nullopt;
    return dialog.textValue().toStdString();
}

tk::MsgAnswer QtFace::msgBox(const tk::MsgBoxRequest& request)
{
    syncAll();
    Titled<QMessageBox> box(frontWindow());
    box.setWindowTitle(toQString(request.title));
    box.setText(toQString(request.prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setTextFormat(Qt::PlainText);
    switch (request.icon) {
    case tk::MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case tk::MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case tk::MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case tk::MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case tk::MsgIcon::None:
        break;
    }
    using B = QMessageBox::StandardButton;
    std::vector<std::pair<B, tk::MsgAnswer>> buttons;
    switch (request.buttons) {
    case tk::MsgButtons::OkOnly:
        buttons = {{B::Ok, tk::MsgAnswer::Ok}};
        break;
    case tk::MsgButtons::OkCancel:
        buttons = {{B::Ok, tk::MsgAnswer::Ok}, {B::Cancel, tk::MsgAnswer::Cancel}};
        break;
    case tk::MsgButtons::AbortRetryIgnore:
        buttons = {{B::Abort, tk::MsgAnswer::Abort}, {B::Retry, tk::MsgAnswer::Retry}, {B::Ignore, tk::MsgAnswer::Ignore}};
        break;
    case tk::MsgButtons::YesNoCancel:
        buttons = {{B::Yes, tk::MsgAnswer::Yes}, {B::No, tk::MsgAnswer::No}, {B::Cancel, tk::MsgAnswer::Cancel}};
        break;
    case tk::MsgButtons::YesNo:
        buttons = {{B::Yes, tk::MsgAnswer::Yes}, {B::No, tk::MsgAnswer::No}};
        break;
    case tk::MsgButtons::RetryCancel:
        buttons = {{B::Retry, tk::MsgAnswer::Retry}, {B::Cancel, tk::MsgAnswer::Cancel}};
        break;
    }
    for (auto& [button, answer] : buttons)
        box.addButton(button);
    // The first button is the default one, as the boxes of the windows' code expect.
    box.setDefaultButton(buttons.front().first);
    runDialog(box);
    QAbstractButton* clicked = box.clickedButton();
    const B chosen = clicked ? box.standardButton(clicked) : B::NoButton;
    for (auto& [button, answer] : buttons)
        if (button == chosen)
            return answer;
    // Closed without a button (Escape or the close box): the box's cancelling answer.
    for (auto& [button, answer] : buttons)
        if (button == B::Cancel)
            return answer;
    return buttons.size() == 1 ? buttons.front().second : buttons.back().second;
}

void QtFace::openHelp(const std::filesystem::path& file, const tk::Window* owner)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return;  // a missing page is not reported
    if (!help_) {
        help_ = std::make_unique<QTextBrowser>();
        help_->setOpenExternalLinks(true);
        help_->resize(720, 560);
    }
    // While a modal window is up, the help window stands with it so that it can still be read.
    const tk::Window* ownerWindow = program_.topModal() ? program_.topModal() : owner;
    QWidget* ownerWidget = ownerWindow ? widgetFor(*ownerWindow) : nullptr;
    if (help_->parentWidget() != ownerWidget)
        help_->setParent(ownerWidget, Qt::Window);
    help_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    const QString title = help_->documentTitle();
    help_->setWindowTitle(title.isEmpty() ? QString::fromStdString(file.stem().string()) : title);
    help_->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        help_->raise();
        help_->activateWindow();
    }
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
