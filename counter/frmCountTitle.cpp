/*
 * Sets up the title window's look and content: it is coloured purple and light yellow through
 * designTitleWindow together with its two labels, shows the product name and a version line, and
 * has two stretched pictures beneath them.
 */
#include "counter/frmCountTitle.h"

namespace rondelo {

namespace {
constexpr tk::Colour purple = 0x00800080;
constexpr tk::Colour lightYellow = 0x0080FFFF;
}  // namespace

frmCountTitle::frmCountTitle(tk::Program& program) : RondeloWindow(program, "frmCountTitle") {}

void frmCountTitle::design()
{
    designTitleWindow(purple, lightYellow, {&Label1, &Label6});
    Label1.Caption = p.productName();
    Label1.setFont("Arial", 30, true);
    Label1.Move(120, 120, 6615, 1455);
    // The version label sits under the name, centred between the two pictures below it.
    Label6.Caption = "version 4.0d";
    Label6.setFont("Arial", 8.25f, true);
    Label6.Move(2520, 1800, 1815, 300);

    Image1.Picture = "pictures/rondelo/title-left.svg";
    Image1.Stretch = true;
    Image1.Move(240, 1560, 2265, 1815);
    Image2.Picture = "pictures/rondelo/title-right.svg";
    Image2.Stretch = true;
    Image2.Move(4440, 1560, 2295, 1935);
}

}  // namespace rondelo
