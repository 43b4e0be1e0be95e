/*
 * Builds the two pause dialogs. The shared base places the five choice buttons by their left
 * positions, and each subclass passes its own positions and width, then adds mask buttons for its
 * counters. Each choice button goes through choose. It records the choice and the dialog's
 * position in the program's shared state, then unloads the dialog on Stop, or hides it and
 * refreshes the main window. The mask buttons call the main window's handlers and leave the dialog
 * open. A subclass's design calls the base design first, then places its own buttons.
 */
#include "counter/frmPaused.h"

#include "counter/frmMain.h"

namespace rondelo {

namespace {
constexpr float continueWidth = 610;
constexpr float innerHeight = 585;
}  // namespace

PauseDialog::PauseDialog(tk::Program& program, std::string name, Layout layout)
    : RondeloWindow(program, std::move(name)), layout_(layout)
{
    cmdStopit.onClick = [this] { cmdStopit_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdPredict.onClick = [this] { cmdPredict_Click(); };
    cmdList.onClick = [this] { cmdList_Click(); };
    cmdGraph.onClick = [this] { cmdGraph_Click(); };
}

void PauseDialog::design()
{
    Caption = "Paused Counting";
    designFixedDialog(tk::StartUpPosition::Manual);
    setClientSize(layout_.innerWidth, innerHeight);

    designToolButton(cmdStopit, 0, "Stop Counting", "pause-stop");
    // Continue starts at 598 and is widened to 610, so it ends at 1208. That leaves room for the
    // mask buttons, which start at 1220 in the one-counter dialog and 1200 in the two-counter
    // dialog.
    designToolButton(cmdContinue, 598, "Continue Counting", "pause-continue");
    cmdContinue.Width = continueWidth;
    designToolButton(cmdPredict, layout_.predictLeft, "Predict Next Number", "pause-predict");
    designToolButton(cmdGraph, layout_.graphLeft, "Graph", "pause-graph");
    designToolButton(cmdList, layout_.listLeft, "Number List", "pause-number-list");
    cmdContinue.setDefault(true);
}

void PauseDialog::choose(PauseChoice choice)
{
    p.session.pauseChoice = choice;
    // The position is read before Unload or Hide, while the window still holds it.
    p.pausePlacement.pauseDialogTop = Top();
    p.pausePlacement.pauseDialogLeft = Left();
    if (choice == PauseChoice::Stop) {
        Unload();
        return;
    }
    Hide();
    p.win<frmMain>().Refresh();
}

void PauseDialog::cmdStopit_Click() { choose(PauseChoice::Stop); }
void PauseDialog::cmdContinue_Click() { choose(PauseChoice::Continue); }
void PauseDialog::cmdPredict_Click() { choose(PauseChoice::Predict); }
void PauseDialog::cmdList_Click() { choose(PauseChoice::NumberList); }
void PauseDialog::cmdGraph_Click() { choose(PauseChoice::Graph); }

// The layout is predictLeft 1830, graphLeft 2440, listLeft 3050 and innerWidth 3615. The single
// mask button at 1220 fills the gap after Continue.
frmPaused::frmPaused(tk::Program& program) : PauseDialog(program, "frmPaused", {1830, 2440, 3050, 3615})
{
    cmdMaskC1.onClick = [this] { p.win<frmMain>().cmdMaskC1_Click(); };
}

void frmPaused::design()
{
    PauseDialog::design();
    designToolButton(cmdMaskC1, 1220, "Hide/Show Counter", "mask-counter");
}

// Three mask buttons at 1200, 1800 and 2400 push Predict out to 3000, and the dialog widens to
// 4785.
frmPaused2::frmPaused2(tk::Program& program) : PauseDialog(program, "frmPaused2", {3000, 3600, 4200, 4785})
{
    cmdMaskCounter1.onClick = [this] { p.win<frmMain>().cmdMaskCounter1_Click(); };
    cmdMaskCounter2.onClick = [this] { p.win<frmMain>().cmdMaskCounter2_Click(); };
    cmdMaskBoth.onClick = [this] { p.win<frmMain>().cmdMaskBoth_Click(); };
}

void frmPaused2::design()
{
    PauseDialog::design();
    designToolButton(cmdMaskCounter1, 1200, "Hide/Show Top Counter", "mask-counter-1");
    designToolButton(cmdMaskCounter2, 1800, "Hide/Show Bottom Counter", "mask-counter-2");
    designToolButton(cmdMaskBoth, 2400, "Hide/Show Both Counters", "mask-both");
}

}  // namespace rondelo
