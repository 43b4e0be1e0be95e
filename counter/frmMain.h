// rondelo's main window, its only way in: two very large counters under a toolbar of sixteen picture
// buttons in fifteen slots, docked at the top, right or left edge.
#pragma once

#include <array>

#include "counter/display.h"
#include "counter/rondelo.h"

namespace rondelo {

class frmMain : public RondeloWindow {
public:
    explicit frmMain(tk::Program& program);

    // Made before the toolbar, so the toolbar stands in front of them where it meets them.
    tk::Label lblCounter1{*this, "lblCounter1"};  // the top counter, counter 1
    tk::Label lblCounter2{*this, "lblCounter2"};  // the bottom counter, counter 2

    tk::PictureBox Picture1{*this, "Picture1"};  // the toolbar panel
    tk::CommandButton cmdStart{*this, "cmdStart", &Picture1};
    tk::CommandButton cmdStop{*this, "cmdStop", &Picture1};
    tk::CommandButton cmdFaster{*this, "cmdFaster", &Picture1};
    tk::CommandButton cmdSlower{*this, "cmdSlower", &Picture1};
    tk::CommandButton cmdMaskCounter1{*this, "cmdMaskCounter1", &Picture1};
    tk::CommandButton cmdMaskCounter2{*this, "cmdMaskCounter2", &Picture1};
    tk::CommandButton cmdMaskC1{*this, "cmdMaskC1", &Picture1};
    tk::CommandButton cmdMaskBoth{*this, "cmdMaskBoth", &Picture1};
    tk::CommandButton cmdSettings{*this, "cmdSettings", &Picture1};
    tk::CommandButton cmdFontInc{*this, "cmdFontInc", &Picture1};
    tk::CommandButton cmdFontDec{*this, "cmdFontDec", &Picture1};
    tk::CommandButton cmdFontCol{*this, "cmdFontCol", &Picture1};
    tk::CommandButton cmdBackCol{*this, "cmdBackCol", &Picture1};
    tk::CommandButton cmdToolbar{*this, "cmdToolbar", &Picture1};
    tk::CommandButton cmdHelp{*this, "cmdHelp", &Picture1};
    tk::CommandButton cmdExit{*this, "cmdExit", &Picture1};

    using ToolbarSlot = rondelo::ToolbarSlot;
    std::array<ToolbarSlot, 16> toolbarSlots();
    // The buttons that work only while no run is going on: Start disables them, Stop and the count
    // limit enable them again.
    std::array<tk::CommandButton*, 9> idleOnlyButtons();
    void enableIdleOnlyButtons(bool on);
    // The one-counter set of mask buttons, or the two-counter set; the other set is hidden and disabled.
    void showMaskSet(bool twoCounters);
    // The window and its counters, as the display and the counting change them.
    CounterBoard board() { return {*this, lblCounter1, lblCounter2, cmdStart}; }

    // --- start-up, closing, help, settings and size ---
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    void cmdExit_Click();
    void cmdHelp_Click();
    void cmdSettings_Click();

    // --- counting (counter/engine.h) ---
    void cmdStart_Click();
    void cmdStop_Click();
    void cmdFaster_Click();
    void cmdSlower_Click();

    // --- display (counter/display.h); the pause dialogs' mask buttons run these too ---
    void cmdFontInc_Click();
    void cmdFontDec_Click();
    void cmdFontCol_Click();
    void cmdBackCol_Click();
    void cmdMaskC1_Click();
    void cmdMaskCounter1_Click();
    void cmdMaskCounter2_Click();
    void cmdMaskBoth_Click();
    void cmdToolbar_Click();

protected:
    void design() override;
};

}  // namespace rondelo
