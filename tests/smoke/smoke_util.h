// Helpers for smoke tests of the Qt face: one QApplication for the whole test program (offscreen
// unless the environment says otherwise), event pumping, and pictures of windows saved as PNG.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "child_process.h"
#include "toolkit/qt/qt_convert.h"
#include "toolkit/program.h"
#include "toolkit/qt/qt_face.h"
#include "user_input.h"

namespace smoke {

// The test program's application, made on first use so that listing the tests needs no platform.
inline QApplication& app()
{
    static int argc = 1;
    static char name[] = "smoke";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        tk::qt::preparePlatform();
        auto* a = new QApplication(argc, argv);
        tk::qt::setupFonts();
        return a;
    }();
    return *application;
}

// Handles the events that are pending now (posted events, expose, paint).
inline void pump()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs `step` from the event loop as soon as the loop that the test starts next takes events: for
// acting inside a modal window or message box while the test's call blocks.
inline void soon(std::function<void()> step) { QTimer::singleShot(0, qApp, std::move(step)); }

// A fail-safe for a blocking call: runs `rescue` if the call has not returned after `ms`.
// Returns the timer, to be stopped once the call returned.
inline QTimer* guard(int ms, std::function<void()> rescue)
{
    auto* timer = new QTimer(qApp);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, qApp, std::move(rescue));
    timer->start(ms);
    return timer;
}

// What a shell command writes on its standard output (the PDF tools that read printed files back).
inline std::string commandOutput(const std::string& command) { return child::output(command); }

// The pixel place of a twips figure on the face's screen.
inline int px(const tk::qt::QtFace& face, float twips) { return tk::qt::twipsToPixels(twips, face.twipsPerPixel()); }

// The test's build folder, where the files the tests write land.
inline std::filesystem::path outputFolder()
{
#ifdef SMOKE_OUTPUT_DIR
    return SMOKE_OUTPUT_DIR;
#else
    return std::filesystem::current_path();
#endif
}

// Saves a picture under the test's build folder and gives its path.
inline std::filesystem::path savePng(const QImage& image, const std::string& name)
{
    const std::filesystem::path file = outputFolder() / (name + ".png");
    image.save(QString::fromStdString(file.string()), "PNG");
    return file;
}

// The columns where two pictures of the same bar differ (a title drawn in one and not the other); none
// where the pictures are not of one size or do not differ.
struct Columns {
    int first = -1, last = -2;
    int width() const { return last - first + 1; }
};
inline Columns differingColumns(const QImage& a, const QImage& b)
{
    Columns c;
    if (a.size() != b.size())
        return c;
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                c.first = c.first < 0 ? x : c.first;
                c.last = x;
                break;
            }
    return c;
}

// Whether the image holds more than one colour: something was drawn on it.
inline bool hasDrawing(const QImage& image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

// The top-level widget the window system gives the keyboard to (its focus window).
inline QWidget* keyWindow()
{
    QWindow* front = QGuiApplication::focusWindow();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (front && w->windowHandle() == front)
            return w;
    return nullptr;
}

// The user clicks an empty corner of `window`, unless it has the keyboard already, and the window
// manager gives it the keyboard; whether it has it.
inline bool giveKeyboard(QWidget* window)
{
    if (keyWindow() != window) {
        user::click(window, QPoint(1, 1));
        user::activate(window);
    }
    return QTest::qWaitFor([window] { return keyWindow() == window; });
}

// Runs `step` once, from the event loop, as soon as `ready` holds; gives up after `ms`.
inline void when(std::function<bool()> ready, std::function<void()> step, int ms = 10000)
{
    auto* poll = new QTimer(qApp);
    auto* started = new QElapsedTimer;
    started->start();
    QObject::connect(poll, &QTimer::timeout, qApp, [=] {
        if (ready()) {
            poll->stop();
            poll->deleteLater();
            delete started;
            step();
        } else if (started->elapsed() > ms) {
            poll->stop();
            poll->deleteLater();
            delete started;
        }
    });
    poll->start(20);
}

// The dialog of Qt's of the kind `Box` (a message box, an input box) on screen, if any.
template <class Box>
Box* openBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<Box*>(w); box && box->isVisible())
            return box;
    return nullptr;
}
inline QMessageBox* openMessageBox() { return openBox<QMessageBox>(); }

// Runs `answer` once for every message box that comes on screen while `watch` runs (every 20 ms).
inline void answerEachBox(QTimer& watch, std::function<void(QMessageBox&)> answer)
{
    QObject::connect(&watch, &QTimer::timeout, [answer = std::move(answer)] {
        QMessageBox* box = openMessageBox();
        if (!box || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        answer(*box);
    });
    watch.start(20);
}

// The message boxes the window system shows while this lives, each noted as it opens: what the
// user was shown, read from the box itself.
class ShownMessageBoxes : public QObject {
public:
    struct Box {
        std::string title;
        std::string text;
        QMessageBox::Icon icon;
    };
    ShownMessageBoxes() { app().installEventFilter(this); }
    ~ShownMessageBoxes() override { qApp->removeEventFilter(this); }
    const std::vector<Box>& boxes() const { return boxes_; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                boxes_.push_back({box->windowTitle().toStdString(), box->text().toStdString(), box->icon()});
        return false;
    }

private:
    std::vector<Box> boxes_;
};

// The help window on screen, if any.
inline QWidget* openHelpWindow()
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->isWindow() && w->inherits("QTextBrowser") && w->isVisible())
            return w;
    return nullptr;
}

// Runs a blocking call; if it has not returned after `ms`, every modal window and box is closed
// until it does, and the call counts as failed.
inline bool guarded(tk::Program& program, int ms, const std::function<void()>& call)
{
    bool rescued = false;
    QTimer* rescue = nullptr;
    QTimer* watch = smoke::guard(ms, [&] {
        rescued = true;
        rescue = new QTimer(qApp);
        QObject::connect(rescue, &QTimer::timeout, qApp, [&program] {
            if (QMessageBox* box = openMessageBox())
                box->done(0);
            else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            else if (tk::Window* modal = program.topModal())
                program.run([modal] { modal->Unload(); });
        });
        rescue->start(50);
    });
    call();
    delete watch;
    delete rescue;
    return !rescued;
}

// The pixels near a colour (antialiased edges differ a little from it).
inline int pixelsLike(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                     std::abs(c.blue() - colour.blue()) < 60;
        }
    return n;
}

}  // namespace smoke
