#include "counter/rondelo.h"

#include "counter/display.h"
#include "counter/frmMain.h"

namespace rondelo {

void designToolButton(tk::CommandButton& button, float left, const char* toolTip, const char* picture)
{
    button.Move(left, 0, toolButtonSize, toolButtonSize);
    button.ToolTipText = toolTip;
    button.Picture = std::string("pictures/rondelo/") + picture + ".svg";
}

void setdefaults(Rondelo& p)
{
    p.settings = startSettings;
    p.session.currentStep1 = startSettings.firstStep1;
    p.session.currentStep2 = startSettings.firstStep2;
    startCounterSize(p.win<frmMain>());
    p.pausePlacement.pauseDialogShown = False;
    p.graphPlacement.set = false;
    p.listPlacement.set = false;
    p.toolbarPosition = ToolbarEdge::Top;
    p.keypadOnRight = True;
}

}  // namespace rondelo
