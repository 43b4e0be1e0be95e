// The main window's display: the counters' size, their colours and masks, and the edge the toolbar
// stands along. The font, colour and toolbar buttons work only while no run is going on; the mask
// buttons work during a run too, and so do the pause dialogs' mask buttons, which use the same toggle.
#include <optional>

#include "counter/frmMain.h"

namespace rondelo {

namespace {
// A click of the size buttons moves the text 12 points and the label 240 twips; Increase stops
// above the ceiling, Decrease below the floor.
constexpr float fontStep = 12;
constexpr float heightStep = 240;
constexpr float largestToGrow = 360;
constexpr float smallestToShrink = 50;
constexpr float toolbarThickness = 655;
}  // namespace

void frmMain::cmdFontInc_Click() { stepCounterSize(+1); }

void frmMain::cmdFontDec_Click() { stepCounterSize(-1); }

void frmMain::stepCounterSize(int direction)
{
    cmdStart.SetFocus();
    const float size = lblCounter1.font.size;
    if ((direction > 0 && size > largestToGrow) || (direction < 0 && size < smallestToShrink))
        return;
    for (tk::Label* counter : {&lblCounter1, &lblCounter2}) {
        counter->font.size += fontStep * float(direction);
        counter->Height += heightStep * float(direction);
    }
    lblCounter2.Top = lblCounter1.Height + counterTop;
    cmdStart.SetFocus();
}

void frmMain::cmdFontCol_Click() { recolour(false); }

void frmMain::cmdBackCol_Click() { recolour(true); }

void frmMain::recolour(bool background)
{
    // Cancel and every failure of the chooser leave the colours as they are.
    try {
        const std::optional<tk::Colour> chosen = p.colourDialog().chooseColour();
        if (chosen && background) {
            BackColor = *chosen;
            lblCounter1.BackColor = *chosen;
            lblCounter2.BackColor = *chosen;
        } else if (chosen) {
            lblCounter1.ForeColor = *chosen;
            lblCounter2.ForeColor = *chosen;
        }
    } catch (const tk::ColourDialogError&) {
    }
    cmdStart.SetFocus();
}

void frmMain::togglemask(tk::Label& counter)
{
    counter.BackColor = counter.BackColor == counter.ForeColor ? BackColor : counter.ForeColor;
}

void frmMain::cmdMaskC1_Click() { toolbarMask({&lblCounter1}); }

void frmMain::cmdMaskCounter1_Click() { toolbarMask({&lblCounter1}); }

void frmMain::cmdMaskCounter2_Click() { toolbarMask({&lblCounter2}); }

void frmMain::cmdMaskBoth_Click() { toolbarMask({&lblCounter1, &lblCounter2}); }

void frmMain::toolbarMask(std::initializer_list<tk::Label*> counters)
{
    for (tk::Label* counter : counters)
        togglemask(*counter);
    // While idle the focus goes back to Start, so that Enter starts a count; during a run Start is
    // disabled and cannot take it, and the focus stays on the mask button.
    cmdStart.SetFocus();
}

void frmMain::cmdToolbar_Click()
{
    ++p.toolbarPosition;
    if (p.toolbarPosition == 4)
        p.toolbarPosition = ToolbarTop;
    switch (p.toolbarPosition) {
    case ToolbarTop:
        toolbartop();
        break;
    case ToolbarRight:
        toolbarright();
        break;
    case ToolbarLeft:
        toolbarleft();
        break;
    default:
        break;
    }
    cmdStart.SetFocus();
}

void frmMain::toolbartop() { placeToolbar(tk::Align::Top); }

void frmMain::toolbarright() { placeToolbar(tk::Align::Right); }

void frmMain::toolbarleft() { placeToolbar(tk::Align::Left); }

void frmMain::placeToolbar(tk::Align edge)
{
    // The slots run along the panel: across it at the top, down it at either side. Hidden buttons
    // are placed like the others; the counters stay where they are, under the panel where it meets them.
    Picture1.dock(edge, toolbarThickness);
    const bool across = edge == tk::Align::Top;
    for (const ToolbarSlot& s : toolbarSlots()) {
        const float offset = slotSize * float(s.slot);
        s.button->Left = across ? offset : 0;
        s.button->Top = across ? 0 : offset;
    }
}

}  // namespace rondelo
