/*
 * Places toolbar picture buttons and gives the program's defaulted state its start values.
 */
#include "counter/rondelo.h"

namespace rondelo {

void designToolButton(tk::CommandButton& button, float left, const char* toolTip, const char* picture)
{
    button.Move(left, 0, toolButtonSize, toolButtonSize);
    button.ToolTipText = toolTip;
    button.Picture = std::string("pictures/rondelo/") + picture + ".svg";
}

void setdefaults(Rondelo& p)
{
    // Assigning through the base reference resets only DefaultedState's members; the session and
    // tk::Program keep theirs.
    static_cast<DefaultedState&>(p) = DefaultedState{};
    // Must follow the reset so that the first steps of the fresh settings are read.
    p.session.currentStep1 = p.settings.firstStep1;
    p.session.currentStep2 = p.settings.firstStep2;
}

}  // namespace rondelo
