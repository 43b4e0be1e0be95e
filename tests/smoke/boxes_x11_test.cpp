// The message and input boxes of both programs on the X server with a window manager (x11_server.h):
// the window manager's title bar shows every box's title whole. What the screen shows is read back:
// the title's pixels in the box's title bar (the bar with the title less the bar without it) are as
// wide as in the same bar made wide enough for any title. A title the manager cuts short ("R...o")
// is narrower than the whole one.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QMessageBox>

#include "either_program.h"
#include "x11_server.h"

namespace {

[[maybe_unused]] const bool onXServer = (x11::useServer(180), true);

// The window the boxes belong to, as the program's main window stands behind its boxes.
class frmOwner : public tk::Window {
public:
    explicit frmOwner(tk::Program& p) : tk::Window(p, "frmOwner") {}

protected:
    void design() override
    {
        Caption = program().productName();
        setClientSize(9000, 6000);
        startUpPosition = tk::StartUpPosition::CenterScreen;
    }
};

struct Box {
    const char* title;
    const char* prompt;
    tk::MsgIcon icon = tk::MsgIcon::None;
    tk::MsgButtons buttons = tk::MsgButtons::OkOnly;
    bool input = false;  // an input box
};

struct ProgramBoxes {
    const char* program;
    std::vector<Box> boxes;
};
void PrintTo(const ProgramBoxes& c, std::ostream* out) { *out << c.program; }

// The band of the screen that holds the window manager's title bar over a window.
QRect titleBar(xcb_window_t window)
{
    const QRect client = x11::rootGeometry(window);
    const x11::Extents e = x11::frameExtents(window).value_or(x11::Extents{});
    return {client.x() - e.left, client.y() - e.top, client.width() + e.left + e.right, e.top};
}

// The title bar once `change` has made the manager draw it anew: it differs from before, and two
// pictures of it in a row are the same.
QImage redrawn(xcb_window_t window, const std::function<void()>& change)
{
    const QImage before = x11::screenshot(titleBar(window));
    change();
    QImage last;
    x11::waitFor([&] {
        const QImage now = x11::screenshot(titleBar(window));
        const bool done = !now.isNull() && now != before && now == last;
        last = now;
        QThread::msleep(10);
        return done;
    });
    return last;
}

using smoke::Columns;

// Whether two pictures of a bar are the same in the columns given.
bool sameIn(const QImage& a, const QImage& b, Columns c)
{
    if (a.size() != b.size() || c.width() <= 0)
        return false;
    for (int x = c.first; x <= c.last; ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// How wide the manager draws a box's title in its bar, as the box is on screen and whole. Changing
// a box's title makes it lay itself out anew, so a stand-in with the box's frame, owner and size
// shows the bar without the title and with it (the box's own bar is checked to be the stand-in's),
// then made wide.
struct TitleWidths {
    int asShown = -1, whole = -1;
    bool standInAlike = false;
};
// The columns of the title in a window's bar, and the bar with the title: measured until two
// measures in a row agree.
std::pair<Columns, QImage> measureTitle(QWidget& window, const QString& title)
{
    const xcb_window_t x = x11::windowOf(window);
    Columns last;
    QImage shown;
    for (int tries = 0; tries < 10; ++tries) {
        const QImage cleared = redrawn(x, [&] { window.setWindowTitle(QStringLiteral(" ")); });
        shown = redrawn(x, [&] { window.setWindowTitle(title); });
        const Columns now = smoke::differingColumns(shown, cleared);
        if (now.width() > 0 && now.first == last.first && now.last == last.last)
            break;
        last = now;
    }
    return {last, shown};
}

TitleWidths titleWidths(QWidget& box)
{
    TitleWidths widths;
    const xcb_window_t boxWindow = x11::windowOf(box);
    Columns title;
    QImage shown;
    {
        QDialog standIn(box.parentWidget(), box.windowFlags());
        standIn.setWindowModality(box.windowModality());
        standIn.setFixedSize(x11::rootGeometry(boxWindow).size());
        standIn.move(box.pos());
        standIn.show();
        const xcb_window_t window = x11::windowOf(standIn);
        if (!x11::waitFor([&] { return x11::activeWindow() == window && x11::frameExtents(window); }))
            return widths;
        std::tie(title, shown) = measureTitle(standIn, box.windowTitle());
        widths.asShown = title.width();
        // As wide as the screen takes to its right: the shot takes nothing off it.
        redrawn(window, [&] { standIn.setFixedWidth(x11::screenSize().width() - titleBar(window).right() - 20); });
        widths.whole = measureTitle(standIn, box.windowTitle()).first.width();
    }
    // The box's bar, in front again once the stand-in has gone, shows the title as the stand-in's did.
    // The manager draws a bar in front anew in its own time: the bar is read until it does.
    widths.standInAlike = x11::waitFor([&] {
        QThread::msleep(10);
        return x11::activeWindow() == boxWindow && sameIn(x11::screenshot(titleBar(boxWindow)), shown, title);
    });
    return widths;
}

class BoxesOnX : public ::testing::TestWithParam<ProgramBoxes> {};

TEST_P(BoxesOnX, EveryBoxShowsItsTitleWholeInTheTitleBar)
{
    smoke::EitherProgram running(GetParam().program);
    auto& program = running.program;
    auto& face = running.face;
    program->run([&] { program->instance<frmOwner>().Show(); });
    QWidget* owner = face.widgetFor(program->instance<frmOwner>());
    ASSERT_TRUE(x11::waitFor([&] { return x11::wmState(x11::windowOf(*owner)) == x11::WmState::Normal; }));

    for (const Box& b : GetParam().boxes) {
        bool seen = false;
        smoke::soon([&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr) << b.prompt;
            const xcb_window_t window = x11::windowOf(*box);
            seen = x11::waitFor([&] {
                return x11::wmState(window) == x11::WmState::Normal && x11::viewable(window) &&
                       x11::frameExtents(window);
            });
            if (seen) {
                // A box widened once it was on screen was now and then put by openbox at the corner
                // of the screen with its title bar off it.
                EXPECT_TRUE(QRect({}, x11::screenSize()).contains(titleBar(window)))
                    << b.prompt << ": the box's title bar is not on the screen";
                smoke::savePng(x11::screenshot(titleBar(window)), std::string("box-title-") + GetParam().program +
                                                                       "-" + x11::managerName());
                const int clientWidth = x11::rootGeometry(window).width();
                const TitleWidths widths = titleWidths(*box);
                EXPECT_TRUE(widths.standInAlike) << b.prompt << ": the stand-in's title bar is not the box's";
                EXPECT_GT(widths.whole, 0) << b.prompt << ": no title drawn";
                EXPECT_GE(widths.asShown, widths.whole - 1)
                    << "\"" << b.title << "\" over \"" << b.prompt << "\" is cut short: " << widths.asShown
                    << " pixels wide of " << widths.whole << " in a box " << clientWidth << " wide";
            }
            if (auto* message = qobject_cast<QMessageBox*>(box))
                message->done(0);
            else
                qobject_cast<QDialog*>(box)->reject();
        });
        program->run([&] {
            if (b.input)
                program->InputBox(b.prompt, b.title);
            else
                program->MsgBox(b.prompt, b.buttons, b.icon, b.title);
        });
        EXPECT_TRUE(seen) << "the box \"" << b.prompt << "\" did not come on screen";
    }
}

using I = tk::MsgIcon;
using B = tk::MsgButtons;
INSTANTIATE_TEST_SUITE_P(
    Programs, BoxesOnX,
    ::testing::Values(
        ProgramBoxes{"pelorin",
                     {{"Pelorin", "You have finished!", I::Information},
                      {"Pelorin", "Are you sure you want to Quit?", I::Question, B::YesNo},
                      {"Pelorin", "Your results have not been saved.", I::Exclamation},
                      {"Printing Error", "Your results have not been printed.", I::Exclamation},
                      {"Choose Location", "The selected drive is not available.", I::Critical}}},
        ProgramBoxes{"rondelo",
                     {{"Rondelo", "Well done!", I::Exclamation},
                      {"Rondelo", "Try again.", I::Information},
                      {"Rondelo", "Are you sure you want to Quit Rondelo?", I::Question, B::YesNo},
                      {"Rondelo", "Too many values to list.", I::Information},
                      {"Rondelo", "Not enough values to graph.", I::Information},
                      {"Rondelo", "The list has not been saved.", I::Exclamation},
                      {"Printing Error", "The table has not been printed.", I::Exclamation},
                      {"Predict", "What is the next number?", I::None, B::OkOnly, true}}}),
    [](const auto& info) { return std::string(info.param.program); });

}  // namespace
