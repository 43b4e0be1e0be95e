// The windows and message boxes of both programs under a headless Wayland compositor of the test's
// own, on Qt's Wayland platform, where Qt draws each window's frame itself into the window's surface:
// the title bar shows the window's title whole. What the frame shows is read from the buffer the
// surface showed the compositor, frame and all: the title's pixels (the bar with the title less the
// bar with none) are as wide as in the bar of a window made wide enough for any title.
#include <optional>

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>

#include "counter/frmMain.h"
#include "counter/frmPaused.h"
#include "counter/frmSettings.h"
#include "either_program.h"
#include "menus/frmLocation.h"
#include "menus/frmMenu.h"
#include "menus/frmOptions.h"
#include "menus/pupildialogs.h"
#include "wayland_compositor.h"

namespace {

// The compositor for the whole test program, named to Qt before its application exists. Qt ends the
// program when its compositor goes: the application goes first.
class OnCompositor : public ::testing::Environment {
public:
    void SetUp() override
    {
        compositor_.emplace();
        ASSERT_TRUE(compositor_->ready()) << "weston did not start";
        setenv("XDG_RUNTIME_DIR", compositor_->runtime().c_str(), 1);
        setenv("WAYLAND_DISPLAY", wayland::Compositor::socket.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        unsetenv("DISPLAY");
    }
    void TearDown() override
    {
        delete qApp;
        compositor_.reset();
    }

private:
    std::optional<wayland::Compositor> compositor_;
};
[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new OnCompositor);

// The whole buffer the window's surface last showed, the frame Qt drew around its inside included: the
// backing store paints the inside into the buffer within the frame's margins.
QImage surfaceBuffer(QWidget& window)
{
    if (!window.windowHandle() || !window.windowHandle()->isExposed())
        return {};
    QBackingStore* store = window.backingStore();
    QPlatformBackingStore* platform = store ? store->handle() : nullptr;
    const auto* inside = platform ? dynamic_cast<const QImage*>(platform->paintDevice()) : nullptr;
    if (!inside || inside->isNull())
        return {};
    const QMargins m = window.windowHandle()->frameMargins();
    const int depth = inside->depth() / 8;
    const uchar* first = inside->constBits() - m.top() * inside->bytesPerLine() - m.left() * depth;
    return QImage(first, inside->width() + m.left() + m.right(), inside->height() + m.top() + m.bottom(),
                  inside->bytesPerLine(), inside->format())
        .copy();
}

// The frame's title bar: the band of the buffer above the window's inside.
QImage titleBar(QWidget& window)
{
    const QImage buffer = surfaceBuffer(window);
    const int top = window.windowHandle()->frameMargins().top();
    return buffer.isNull() || top <= 0 ? QImage() : buffer.copy(0, 0, buffer.width(), top);
}

// The title bar once the window has shown what it is now: two pictures of it in a row are the same.
QImage settledBar(QWidget& window)
{
    QImage last;
    for (int tries = 0; tries < 100; ++tries) {
        window.update();
        QTest::qWait(10);
        const QImage now = titleBar(window);
        if (!now.isNull() && now == last)
            return now;
        last = now;
    }
    return {};
}

// Waits until the compositor has answered the last frame the window showed it. Qt 6.4's Wayland
// platform takes that answer on a thread of its own and does not guard it against the window going
// meanwhile: a window hidden or destroyed at that instant ends the program (wl_proxy_unref's
// assertion). The test repaints its windows many times over, so it hides none before the answer is in:
// Qt delivers a window's update request only once the frame before has been answered.
class UpdateSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen = seen || event->type() == QEvent::UpdateRequest;
        return false;
    }
};
void waitForFrameAnswered(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (!handle || !handle->isVisible())
        return;
    UpdateSeen update;
    handle->installEventFilter(&update);
    handle->requestUpdate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return update.seen; }, 5000))
        << "the compositor did not answer the frame of \"" << window.windowTitle().toStdString() << "\"";
    handle->removeEventFilter(&update);
}

// How wide the frame draws `title` in the bar of a stand-in with the window's frame and width, and in
// the bar of the stand-in made wide: the bar with the title less the bar with a blank one.
struct TitleWidths {
    int asShown = -1, whole = -1;
    bool standInAlike = false;
};
TitleWidths titleWidths(QWidget& window)
{
    TitleWidths widths;
    const QImage shown = settledBar(window);
    QWidget standIn(nullptr, window.windowFlags());
    standIn.setWindowIcon(window.windowIcon());
    standIn.setPalette(window.palette());
    const auto measure = [&](int width) {
        standIn.setFixedSize(width, window.height());
        standIn.setWindowTitle(QStringLiteral(" "));
        standIn.show();
        if (!QTest::qWaitForWindowExposed(&standIn))
            return std::pair{smoke::Columns{}, QImage()};
        const QImage blank = settledBar(standIn);
        standIn.setWindowTitle(window.windowTitle());
        const QImage titled = settledBar(standIn);
        return std::pair{smoke::differingColumns(titled, blank), titled};
    };
    const auto [asShown, standInBar] = measure(window.width());
    widths.asShown = asShown.width();
    widths.standInAlike = standInBar == shown;
    widths.whole = measure(window.width() + 600).first.width();
    waitForFrameAnswered(standIn);
    return widths;
}

// Shows a window of the program's, or one of its boxes, hands it to `check` while it is on the
// compositor, and takes it away again.
using Show = std::function<void(smoke::EitherProgram&, const std::function<void(QWidget&)>& check)>;
template <class W>
Show window()
{
    return [](smoke::EitherProgram& running, const std::function<void(QWidget&)>& check) {
        tk::Window& shown = running.program->instance<W>();
        running.program->run([&] { shown.Show(); });
        QWidget* widget = running.face.widgetFor(shown);
        ASSERT_TRUE(widget && QTest::qWaitForWindowExposed(widget)) << "the window is not on the compositor";
        check(*widget);
        waitForFrameAnswered(*widget);
        running.program->run([&] { shown.Hide(); });
    };
}
Show box(const char* title, const char* prompt)
{
    return [=](smoke::EitherProgram& running, const std::function<void(QWidget&)>& check) {
        bool seen = false;
        smoke::soon([&] {
            auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            seen = shown && QTest::qWaitForWindowExposed(shown);
            if (seen)
                check(*shown);
            if (shown) {
                waitForFrameAnswered(*shown);
                shown->reject();
            }
        });
        running.program->run(
            [&] { running.program->MsgBox(prompt, tk::MsgButtons::OkOnly, tk::MsgIcon::Information, title); });
        EXPECT_TRUE(seen) << "the box is not on the compositor";
    };
}
struct Windows {
    const char* program;
    std::vector<std::pair<const char*, Show>> windows;
};
void PrintTo(const Windows& c, std::ostream* out) { *out << c.program; }

class FramesOnWayland : public ::testing::TestWithParam<Windows> {};

TEST_P(FramesOnWayland, EveryWindowShowsItsTitleWholeInItsFrame)
{
    smoke::EitherProgram running(GetParam().program);
    ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    // Not a structured binding: clang 14 takes none into a lambda.
    for (const auto& entry : GetParam().windows) {
        const auto& name = entry.first;
        const auto& show = entry.second;
        SCOPED_TRACE(name);
        show(running, [&](QWidget& shown) {
            const TitleWidths widths = titleWidths(shown);
            smoke::savePng(settledBar(shown), std::string("frame-title-") + name);
            EXPECT_TRUE(widths.standInAlike) << "the stand-in's title bar is not the window's";
            EXPECT_GT(widths.whole, 0) << "no title drawn";
            EXPECT_GE(widths.asShown, widths.whole - 1)
                << "\"" << shown.windowTitle().toStdString() << "\" is cut short: " << widths.asShown
                << " pixels wide of " << widths.whole << " in a window " << shown.width() << " wide";
        });
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, FramesOnWayland,
    ::testing::Values(Windows{"rondelo",
                              {{"frmMain", window<rondelo::frmMain>()},
                               {"frmPaused", window<rondelo::frmPaused>()},
                               {"frmPaused2", window<rondelo::frmPaused2>()},
                               {"frmSettings", window<rondelo::frmSettings>()},
                               {"well-done", box("Rondelo", "Well done!")}}},
                      Windows{"pelorin",
                              {{"frmMenu", window<pelorin::frmMenu>()},
                               {"frmOptions", window<pelorin::frmOptions>()},
                               {"frmLocation", window<pelorin::frmLocation>()},
                               {"frmChristian", window<pelorin::frmChristian>()},
                               {"frmMonth", window<pelorin::frmMonth>()},
                               {"finished", box("Pelorin", "You have finished!")},
                               {"printing", box("Printing Error", "Your results have not been printed.")}}}),
    [](const auto& info) { return std::string(info.param.program); });

}  // namespace
