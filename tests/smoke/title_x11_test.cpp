// The title windows of both programs on the X server with a window manager (x11_server.h): a window
// with a border and no caption bar looks the same under every manager. The manager gives it no frame
// of its own (no title bar, no caption, no buttons), it stands at the middle of the screen as its
// design places it, and its border is the line the face draws along its edge.
#include <gtest/gtest.h>

#include "counter/frmCountTitle.h"
#include "menus/frmTitle.h"
#include "either_program.h"
#include "x11_server.h"

namespace {

[[maybe_unused]] const bool onXServer = (x11::useServer(120), true);

struct TitleCase {
    const char* name;
    // Makes the program and shows its title window, as its start-up does (the window has no code of
    // its own); gives the window.
    std::function<tk::Window&(tk::Program&)> show;
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

class TitleOnX : public ::testing::TestWithParam<TitleCase> {};

// How many pixels of the row or column run from `from` by `step` differ from `colour`.
int unlike(const QImage& image, QPoint from, QPoint step, int count, QRgb colour)
{
    int n = 0;
    for (QPoint at = from; count-- > 0; at += step)
        n += image.pixel(at) != colour;
    return n;
}

TEST_P(TitleOnX, TheManagerDrawsNoFrameAndTheWindowShowsItsBorderAtTheMiddleOfTheScreen)
{
    smoke::EitherProgram running(GetParam().name);
    auto& program = running.program;
    auto& face = running.face;
    tk::Window* title = nullptr;
    program->run([&] { title = &GetParam().show(*program); });
    QWidget* widget = face.widgetFor(*title);
    ASSERT_NE(widget, nullptr);
    const xcb_window_t window = x11::windowOf(*widget);
    ASSERT_TRUE(x11::waitFor([&] {
        return x11::wmState(window) == x11::WmState::Normal && x11::viewable(window);
    })) << "the title window is not on screen";

    // No frame: the manager says it draws none, and whatever it put the window in is no larger.
    const x11::Extents extents = x11::frameExtents(window).value_or(x11::Extents{});
    EXPECT_TRUE(extents.none()) << "frame " << extents.left << " " << extents.right << " " << extents.top << " "
                                << extents.bottom;
    const QRect client = x11::rootGeometry(window);
    EXPECT_EQ(x11::text(x11::rootGeometry(x11::topAncestor(window))), x11::text(client)) << "the window is framed";
    EXPECT_EQ(client.size(), QSize(face.px(title->ScaleWidth()), face.px(title->ScaleHeight())));

    // At the middle of the screen, to the pixel that halves round to.
    const QSize screen = x11::screenSize();
    const QPoint offCentre = client.topLeft() * 2 + QPoint(client.width(), client.height()) -
                             QPoint(screen.width(), screen.height());
    EXPECT_LE(std::abs(offCentre.x()), 1) << "left edge at " << client.x();
    EXPECT_LE(std::abs(offCentre.y()), 1) << "top edge at " << client.y();

    // The border: the edge's pixels are the line's, the next ring in is the window's background.
    ASSERT_TRUE(x11::waitFor([&] { return widget->windowHandle()->isExposed(); }));
    smoke::pump();
    const QImage shot = x11::screenshot(client);
    ASSERT_FALSE(shot.isNull());
    smoke::savePng(shot, std::string("title-window-") + GetParam().name + "-" + x11::managerName());
    const QRgb line = shot.pixel(0, 0);
    const QRgb back = tk::qt::toQColor(title->BackColor).rgb();
    EXPECT_NE(line, back);
    const int w = shot.width(), h = shot.height();
    EXPECT_EQ(unlike(shot, {0, 0}, {1, 0}, w, line) + unlike(shot, {0, h - 1}, {1, 0}, w, line) +
                  unlike(shot, {0, 0}, {0, 1}, h, line) + unlike(shot, {w - 1, 0}, {0, 1}, h, line),
              0)
        << "the edge is not one line all round";
    // (A picture of the design's may come up to the line.)
    EXPECT_LT(unlike(shot, {1, 1}, {1, 0}, w - 2, back) + unlike(shot, {1, h - 2}, {1, 0}, w - 2, back) +
                  unlike(shot, {1, 1}, {0, 1}, h - 2, back) + unlike(shot, {w - 2, 1}, {0, 1}, h - 2, back),
              w + h)
        << "the line is not a single one";
}

INSTANTIATE_TEST_SUITE_P(Programs, TitleOnX,
                         ::testing::Values(TitleCase{"pelorin",
                                                     [](tk::Program& p) -> tk::Window& {
                                                         auto& w = p.instance<pelorin::frmTitle>();
                                                         w.Show();
                                                         return w;
                                                     }},
                                           TitleCase{"rondelo",
                                                     [](tk::Program& p) -> tk::Window& {
                                                         auto& w = p.instance<rondelo::frmCountTitle>();
                                                         w.Show();
                                                         return w;
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
