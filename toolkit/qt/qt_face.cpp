#include "toolkit/qt/qt_face.h"

#include <chrono>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>

#include "toolkit/qt/qt_convert.h"
#include "toolkit/qt/qt_window.h"

namespace tk::qt {

namespace {
std::uint64_t timeSeed()
{
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::uint64_t(wall) ^ (std::uint64_t(steady) << 17) ^ 0x9E3779B97F4A7C15ull;
}

// One pass of a wait leaves the processor free this long.
constexpr int idleMilliseconds = 8;

// Keeps a loop on the face's list while it runs, so that the program's end can leave it.
struct LoopEntry {
    std::vector<QEventLoop*>& loops;
    QEventLoop* loop;
    LoopEntry(std::vector<QEventLoop*>& l, QEventLoop* e) : loops(l), loop(e) { loops.push_back(e); }
    ~LoopEntry() { std::erase(loops, loop); }
};
}  // namespace

QtFace::QtFace(tk::Program& program, std::filesystem::path assetsFolder)
    : program_(program), assetsFolder_(std::move(assetsFolder)), context_(std::make_unique<QObject>())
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
}

void QtFace::repaint(tk::Window& window)
{
    syncAll();
    QWidget* widget = widgetFor(window);
    if (!widget || !widget->isVisible())
        return;
    // A window shown just now is painted once the window system has mapped it.
    processPaintOnly();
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
    loop.exec();
    std::erase(modalLoops_, std::pair<const tk::Window*, QEventLoop*>(&window, &loop));
    syncAll();
}

void QtFace::idle(bool processEvents, double)
{
    if (program_.ended())
        return;
    if (processEvents) {
        // Waits for events for a moment, handling each as it comes: the processor stays free.
        QEventLoop loop;
        LoopEntry entry(loops_, &loop);
        QTimer::singleShot(idleMilliseconds, &loop, &QEventLoop::quit);
        ++busy_;
        loop.exec();
        --busy_;
        syncAll();
        return;
    }
    // Nothing of the program runs: the windows are painted and the user's input waits.
    syncAll();
    processPaintOnly();
    QThread::msleep(idleMilliseconds);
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

std::optional<std::string> QtFace::inputBox(const tk::InputBoxRequest& request)
{
    syncAll();
    QWidget* owner = program_.topModal() ? widgetFor(*program_.topModal()) : QApplication::activeWindow();
    QInputDialog dialog(owner);
    dialog.setWindowTitle(toQString(request.title));
    dialog.setLabelText(toQString(request.prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    ++busy_;
    const int result = dialog.exec();
    --busy_;
    syncAll();
    if (result != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

tk::MsgAnswer QtFace::msgBox(const tk::MsgBoxRequest& request)
{
    syncAll();
    // Owned by the window in front, so the window manager keeps the box over it as its dialog.
    QWidget* owner = program_.topModal() ? widgetFor(*program_.topModal()) : QApplication::activeWindow();
    QMessageBox box(owner);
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
    openBox_ = &box;
    ++busy_;
    box.exec();
    --busy_;
    openBox_ = nullptr;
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

void QtFace::openHelp(const std::filesystem::path& file)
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
    QWidget* owner = nullptr;
    if (tk::Window* modal = program_.topModal())
        owner = widgetFor(*modal);
    if (help_->parentWidget() != owner)
        help_->setParent(owner, Qt::Window);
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
    return float(1440.0 / (dpi > 0 ? dpi : 96.0));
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
