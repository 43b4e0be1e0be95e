/*
 * Runs the main window: the constructor connects each toolbar button to its handler, design lays
 * out the buttons and counters, and Form_Load shows the title window before the main window first
 * appears. Start disables the idle-only buttons and stays inside begincount until the run ends.
 * Meanwhile Pause, Faster and Slower change p.session and p.settings, which the run reads. The
 * display buttons pass board() to the display functions, and Move Toolbar steps p.toolbarPosition
 * and places the panel again.
 */
#include "counter/frmMain.h"

#include "counter/engine.h"
#include "counter/frmCountTitle.h"
#include "counter/frmSettings.h"

namespace rondelo {

frmMain::frmMain(tk::Program& program) : RondeloWindow(program, "frmMain")
{
    cmdStart.onClick = [this] { cmdStart_Click(); };
    cmdStop.onClick = [this] { cmdStop_Click(); };
    cmdFaster.onClick = [this] { cmdFaster_Click(); };
    cmdSlower.onClick = [this] { cmdSlower_Click(); };
    cmdMaskCounter1.onClick = [this] { cmdMaskCounter1_Click(); };
    cmdMaskCounter2.onClick = [this] { cmdMaskCounter2_Click(); };
    cmdMaskC1.onClick = [this] { cmdMaskC1_Click(); };
    cmdMaskBoth.onClick = [this] { cmdMaskBoth_Click(); };
    cmdFontInc.onClick = [this] { cmdFontInc_Click(); };
    cmdFontDec.onClick = [this] { cmdFontDec_Click(); };
    cmdFontCol.onClick = [this] { cmdFontCol_Click(); };
    cmdBackCol.onClick = [this] { cmdBackCol_Click(); };
    cmdToolbar.onClick = [this] { cmdToolbar_Click(); };
    cmdExit.onClick = [this] { cmdExit_Click(); };
    cmdHelp.onClick = [this] { cmdHelp_Click(); };
    cmdSettings.onClick = [this] { cmdSettings_Click(); };
}

// placeToolbar sets each button's offset along the panel to toolButtonSize times its slot, so the
// sixteen entries fill slots 0 to 14.
std::array<frmMain::ToolbarSlot, 16> frmMain::toolbarSlots()
{
    // cmdMaskCounter2 and cmdMaskC1 share a slot: the two-counter and one-counter sets are never
    // shown together.
    return {{{&cmdStart, 0},
             {&cmdStop, 1},
             {&cmdFaster, 2},
             {&cmdSlower, 3},
             {&cmdMaskCounter1, 4},
             {&cmdMaskCounter2, 5},
             {&cmdMaskC1, 5},
             {&cmdMaskBoth, 6},
             {&cmdSettings, 7},
             {&cmdFontInc, 8},
             {&cmdFontDec, 9},
             {&cmdFontCol, 10},
             {&cmdBackCol, 11},
             {&cmdToolbar, 12},
             {&cmdHelp, 13},
             {&cmdExit, 14}}};
}

// Stop, Faster, Slower and the mask buttons are not listed, so they stay enabled while a run is
// going on.
std::array<tk::CommandButton*, 9> frmMain::idleOnlyButtons()
{
    return {&cmdStart, &cmdSettings, &cmdFontInc, &cmdFontDec, &cmdFontCol,
            &cmdBackCol, &cmdHelp, &cmdExit, &cmdToolbar};
}

void frmMain::enableIdleOnlyButtons(bool on)
{
    for (tk::CommandButton* button : idleOnlyButtons())
        button->Enabled = on;
}

void frmMain::showMaskSet(bool twoCounters)
{
    for (tk::CommandButton* b : {&cmdMaskBoth, &cmdMaskCounter1, &cmdMaskCounter2}) {
        b->Visible = twoCounters;
        b->Enabled = twoCounters;
    }
    cmdMaskC1.Visible = !twoCounters;
    cmdMaskC1.Enabled = !twoCounters;
}

void frmMain::design()
{
    Caption = p.productName();
    borderStyle = tk::BorderStyle::Sizable;
    startUpPosition = tk::StartUpPosition::CenterScreen;
    Icon = "pictures/rondelo/program-icon.svg";
    setClientSize(11310, 7935);

    struct ToolButton {
        tk::CommandButton& button;
        const char* toolTip;
        const char* picture;
    };
    const ToolButton toolbar[] = {
        {cmdStart, "Start", "start"},
        {cmdStop, "Pause", "stop"},
        {cmdFaster, "Count Faster", "faster"},
        {cmdSlower, "Count Slower", "slower"},
        {cmdMaskCounter1, "Hide/Show Top Counter", "mask-counter-1"},
        {cmdMaskCounter2, "Hide/Show Bottom Counter", "mask-counter-2"},
        {cmdMaskC1, "Hide/Show Counter", "mask-counter"},
        {cmdMaskBoth, "Hide/Show Both Counters", "mask-both"},
        {cmdSettings, "Settings", "settings"},
        {cmdFontInc, "Increase Font Size", "font-bigger"},
        {cmdFontDec, "Decrease Font Size", "font-smaller"},
        {cmdFontCol, "Change Font Colour", "text-colour"},
        {cmdBackCol, "Change Background Colour", "background-colour"},
        {cmdToolbar, "Move Toolbar", "move-toolbar"},
        {cmdHelp, "Help", "help"},
        {cmdExit, "Exit", "exit"},
    };
    // The toolbar's edge places the buttons in their slots.
    for (const ToolButton& t : toolbar)
        designToolButton(t.button, 0, t.toolTip, t.picture);
    // Tab skips the panel itself and moves between the buttons on it.
    Picture1.TabStop = false;
    // Design always docks the toolbar at the top; Move Toolbar later starts its round from
    // p.toolbarPosition.
    placeToolbar(Picture1, toolbarSlots(), ToolbarEdge::Top);
    // Enter starts a run while idle.
    cmdStart.setDefault(true);
    // The one-counter mask set is shown at start-up.
    showMaskSet(false);

    // Both counters get the same font, left edge and size; Form_Resize later stretches only their
    // widths to the window.
    for (tk::Label* counter : {&lblCounter1, &lblCounter2}) {
        counter->setFont("Arial", counterFontSize, true);
        counter->alignment = tk::Alignment::Center;
        counter->ForeColor = tk::colours::windowText;
        counter->BackStyleOpaque = true;
        counter->Left = 120;
        counter->Width = 8400;
        counter->Height = 3200;
    }
    // Counter 1 is at counterTop (800) and 3200 high, so counter 2 at 800 + 3200 = 4000 sits
    // directly under it.
    lblCounter1.Top = 800;
    lblCounter2.Top = 4000;
    lblCounter1.Caption = "0";
    // Counter 2 stays blank until a two-counter run shows its values.
    lblCounter2.Caption = "";
}

void frmMain::Form_Load()
{
    frmCountTitle& title = p.win<frmCountTitle>();
    title.Show();
    // Refresh paints the title now, because the wait that follows leaves the screen unchanged.
    title.Refresh();

    // The title stays for a little over four seconds; nothing else on screen changes meanwhile.
    p.wait(4.0, false);

    // Defaults and counter size are set while the title is still up, so the main window first
    // appears at its start size.
    setdefaults(p);
    startCounterSize(board());

    title.Unload();
    Show();
    Refresh();
    // Start is set as the default again once the window is showing.
    cmdStart.setDefault(true);
}

void frmMain::Form_Resize()
{
    lblCounter1.Width = ScaleWidth();
    lblCounter2.Width = ScaleWidth();
}

void frmMain::cmdExit_Click()
{
    if (p.MsgBox("Are you sure you want to Quit Rondelo?", tk::MsgButtons::YesNo, tk::MsgIcon::Question, "Rondelo") ==
        tk::MsgAnswer::Yes)
        p.End();
    cmdStart.SetFocus();
}

void frmMain::Form_Unload(int& cancel)
{
    // Also reached in the middle of a run, while the run's wait takes events: Yes ends the program
    // there, No lets the run go on.
    if (p.MsgBox("Are you sure you want to Quit?", tk::MsgButtons::YesNo, tk::MsgIcon::Question, "Rondelo") ==
        tk::MsgAnswer::Yes)
        p.End();
    // Cancel is set whatever the answer, so closing never unloads the window; the program ends
    // only through p.End() on Yes.
    cancel = 1;
}

void frmMain::cmdHelp_Click()
{
    p.openHelp("RondeloBoard.html", this);
    cmdStart.SetFocus();
}

void frmMain::cmdSettings_Click() { showsettings(p); }

void frmMain::cmdStart_Click()
{
    enableIdleOnlyButtons(false);
    // During the run Enter presses Pause instead.
    cmdStop.setDefault(true);
    begincount(p, board());
    // Stopped, or at the count limit: idle again.
    enableIdleOnlyButtons(true);
    cmdStart.SetFocus();
}

// Pause, Faster and Slower work while idle too, and then hand the focus back to Start so that Enter
// starts a count; during a run Start is disabled and cannot take it, and the focus stays where it is.
void frmMain::cmdStop_Click()
{
    // The run reads this flag after each wait. A click while idle does nothing lasting, because
    // each new run clears the flag before its first count.
    p.session.pauseRequested = true;
    cmdStart.SetFocus();
}

void frmMain::cmdFaster_Click()
{
    // For example, 0.1 s becomes -0.15 s and is held at 0.
    countFaster(p.settings);
    cmdStart.SetFocus();
}

void frmMain::cmdSlower_Click()
{
    // For example, 4.75 s becomes 5.0 s, and further clicks change nothing.
    countSlower(p.settings);
    cmdStart.SetFocus();
}

void frmMain::cmdFontInc_Click() { stepCounterSize(board(), +1); }

void frmMain::cmdFontDec_Click() { stepCounterSize(board(), -1); }

void frmMain::cmdFontCol_Click() { recolour(board(), false); }

void frmMain::cmdBackCol_Click() { recolour(board(), true); }

// This has the same effect as cmdMaskCounter1_Click. The one-counter and two-counter mask sets
// each need their own button for counter 1.
void frmMain::cmdMaskC1_Click() { toggleMasks(board(), {&lblCounter1}); }

void frmMain::cmdMaskCounter1_Click() { toggleMasks(board(), {&lblCounter1}); }

void frmMain::cmdMaskCounter2_Click() { toggleMasks(board(), {&lblCounter2}); }

// Each counter toggles on its own, so a masked counter 1 and a shown counter 2 trade states rather
// than both being hidden.
void frmMain::cmdMaskBoth_Click() { toggleMasks(board(), {&lblCounter1, &lblCounter2}); }

void frmMain::cmdToolbar_Click()
{
    p.toolbarPosition = nextToolbarEdge(p.toolbarPosition);
    // All sixteen buttons are placed again along the new edge.
    placeToolbar(Picture1, toolbarSlots(), p.toolbarPosition);
    cmdStart.SetFocus();
}

}  // namespace rondelo
