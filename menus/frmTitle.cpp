/*
 * Designs the start-up title window: it hands blue, yellow and both labels to designTitleWindow,
 * then places the product name, a fixed version line, two emblem images, a shapes picture and a
 * pupil picture. It has no handlers of its own.
 */
#include "menus/frmTitle.h"

namespace pelorin {

namespace {
constexpr tk::Colour blue = 0x00FF0000;
constexpr tk::Colour yellow = 0x0000FFFF;

}  // namespace

frmTitle::frmTitle(tk::Program& program) : PelorinWindow(program, "frmTitle") {}

void frmTitle::design()
{
    designTitleWindow(blue, yellow, {&lblTitle, &lblVersion});
    lblTitle.Caption = p.productName();
    lblTitle.setFont("Arial", 36, true);
    lblTitle.Move(480, 240, 5895, 975);
    lblVersion.Caption = "version 1.0d";
    lblVersion.setFont("Arial", 8.25f, true);
    lblVersion.Move(2520, 1320, 1812, 252);

    // Both emblems use the same stretched picture; only their positions, set below, differ.
    for (tk::Image* emblem : {&imgEmblemLeft, &imgEmblemRight}) {
        emblem->Picture = "pictures/gold-emblem.svg";
        emblem->Stretch = true;
    }
    imgEmblemLeft.Move(1920, 960, 855, 855);
    imgEmblemRight.Move(4000, 960, 855, 855);

    picShapes.Picture = "pictures/maths-shapes.svg";
    picShapes.BackColor = blue;
    picShapes.Move(240, 1800, 1935, 1455);

    imgPupil.Picture = "pictures/pupil-at-computer.svg";
    imgPupil.Stretch = true;
    imgPupil.Move(4440, 1440, 2430, 1815);
}

}  // namespace pelorin
