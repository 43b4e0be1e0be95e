/*
 * Lays out a results sheet and fills it when it loads. The sheet reads the options, pupil and
 * settings, plus the operator and equals captions of its partner practice window, and hands them
 * to buildResultsText; it keeps the text and the moment it was built for the save, print and
 * certificate buttons. The three sheet classes share all of this and differ only in the practice
 * window partner() returns. Load keeps that window disabled, restores the remembered placement and
 * font size, and may auto-save before showing. Unload writes the placement and font size back for
 * the next sheet and enables the menu page.
 */
#include "practice/results_sheet.h"

#include <algorithm>
#include <cmath>

#include "practice/practice_window.h"
#include "practice/results_actions.h"
#include "toolkit/textpanel.h"

namespace pelorin {

namespace {

// Each toolbar button is a 600 by 600 square on the picture strip at the top; design passes only
// its left edge, tip and picture.
void toolButton(tk::CommandButton& b, float left, const char* tip, const char* picture)
{
    b.Left = left;
    b.Top = 0;
    b.Width = 600;
    b.Height = 600;
    b.ToolTipText = tip;
    b.Picture = picture;
}

}  // namespace

ResultsSheet::ResultsSheet(tk::Program& program, std::string name) : PelorinWindow(program, std::move(name))
{
    // Each lambda captures this, so a click runs the handler of the sheet that owns the button.
    cmdSaveResults.onClick = [this] { cmdSaveResults_Click(); };
    cmdPrintResults.onClick = [this] { cmdPrintResults_Click(); };
    cmdList1FontInc.onClick = [this] { cmdList1FontInc_Click(); };
    cmdList1FontDec.onClick = [this] { cmdList1FontDec_Click(); };
    cmdCertificate.onClick = [this] { cmdCertificate_Click(); };
    cmdExit.onClick = [this] { cmdExit_Click(); };
}

void ResultsSheet::design()
{
    Caption = "Results";
    MinButton = false;
    setClientSize(5805, 6345);
    setLeft(3555);
    setTop(795);

    Picture1.Left = 0;
    Picture1.Top = 0;
    Picture1.Width = 5775;
    Picture1.Height = 655;
    // The lefts are multiples of 600, with the 1200, 3000 and 4200 places left empty.
    toolButton(cmdSaveResults, 0, "Save Results", "pictures/save.svg");
    toolButton(cmdPrintResults, 600, "Print Results", "pictures/print.svg");
    toolButton(cmdList1FontInc, 1800, "Increase Font Size", "pictures/font-bigger.svg");
    toolButton(cmdList1FontDec, 2400, "Decrease Font Size", "pictures/font-smaller.svg");
    toolButton(cmdCertificate, 3600, "Print Certificate", "pictures/certificate.svg");
    toolButton(cmdExit, 4800, "Back to Learning Objectives", "pictures/back-to-objectives.svg");

    Text1.Left = 0;
    Text1.Top = 720;
    Text1.Width = 4455;
    Text1.Height = 4830;
    Text1.MultiLine = true;
    Text1.scrollBars = tk::ScrollBars::Both;
    Text1.Locked = true;
    Text1.setFont("Arial", 15.75f, true);
}

void ResultsSheet::applyPlacement()
{
    // The remembered place may come from a larger screen, or from a maximised window: the sheet is
    // kept whole on this screen.
    const ResultsSheetPlacement& placement = p.placement;
    const float screenW = p.screenWidth(), screenH = p.screenHeight();
    // Width and height are clamped first, so screenW - width and screenH - height are never
    // negative and the next clamps keep low at or below high, as std::clamp requires. Example: a
    // screen 15360 wide, a remembered width of 20000 and a left of 3000 give width 15360 and left
    // 0.
    const float width = std::clamp(float(placement.width), 0.0f, screenW);
    const float height = std::clamp(float(placement.height), 0.0f, screenH);
    const float left = std::clamp(float(placement.left), 0.0f, screenW - width);
    const float top = std::clamp(float(placement.top), 0.0f, screenH - height);
    Move(left, top, width, height);
    Text1.font.size = placement.resultsFontSize;
}

void ResultsSheet::Form_Load()
{
    // The partner practice window stays disabled while the sheet is up; showsummary has already
    // handed this duty to the sheet.
    keepDisabled(partner());
    applyPlacement();
    cmdPrintResults.Enabled = p.options.printResultsEnabled == True;
    cmdCertificate.Enabled = p.options.printCertificateEnabled == True;
    cmdSaveResults.Enabled = p.options.manualSave == True;

    PracticeWindow& practice = partner();
    ResultsTextInput in;
    in.questionsPerSet = p.options.questionsPerSet;
    in.targetSecondsPerSet = p.options.targetSecondsPerSet;
    in.printCertificateEnabled = p.options.printCertificateEnabled == True;
    in.firstName = p.pupil.firstName;
    in.surname = p.pupil.surname;
    in.objectiveCaption = p.settings.objectiveCaption;
    in.missingNumberLayout = p.settings.missingNumberLayout;
    for (tk::Label* o : practice.operatorLabels())
        in.signs.push_back(o->Caption);
    in.equals = practice.lblEquals.Caption;
    // Read once: the same moment feeds the completion line, its short date and, through
    // resultsBuilt, the file name used by auto-save and Save Results.
    resultsBuilt = p.clock().now();
    in.built = resultsBuilt;
    in.shortDate = p.shortDate(resultsBuilt);
    in.decimalSeparator = p.decimalSeparator();

    const ResultsText results = buildResultsText(p.set, in);
    resultsText = results.text;
    // The sum is capped at SetRecord::mostTries before it is narrowed to 16 bits, so a large count
    // cannot wrap.
    p.set.totalTries = std::int16_t(std::min(results.totalTries, int(SetRecord::mostTries)));
    // Under a minute the text states no minutes, and these two fields keep the values they already
    // had.
    if (results.hasMinutes) {
        totalMinutes = std::int16_t(results.totalMinutes);
        remainingSeconds = std::int16_t(results.remainingSeconds);
    }
    finishMinute = std::int16_t(results.finishMinute);
    finishMinuteText = results.finishMinuteText;

    Text1.Text = resultsText;
    // Saved before the sheet is shown; a failure is reported by the save and the sheet still shows.
    if (p.options.autoSave == True)
        autosaveresults(p, resultsText, resultsBuilt);
    Show();
}

void ResultsSheet::Form_Unload(int& cancel)
{
    (void)cancel;
    ResultsSheetPlacement& placement = p.placement;
    placement.remember(*this);
    // Stored as a whole size: nearbyint, in the default rounding mode, turns 15.75 into 16.
    placement.resultsFontSize = float(std::nearbyint(double(Text1.font.size)));
    p.menuPages().enablemenupage();
}

void ResultsSheet::Form_Resize() { tk::fitTextPanel(*this, Text1, Picture1); }

void ResultsSheet::cmdSaveResults_Click() { saveresults(p, resultsText, resultsBuilt); }

void ResultsSheet::cmdPrintResults_Click() { printresults(p, resultsText); }

void ResultsSheet::cmdCertificate_Click() { printcertificate(p); }

void ResultsSheet::cmdExit_Click()
{
    // Unload runs Form_Unload, which calls enablemenupage as well.
    p.menuPages().enablemenupage();
    Unload();  // Form_Unload stores the placement for the next sheet
}

void ResultsSheet::cmdList1FontInc_Click() { tk::increaseFontSize(Text1); }

void ResultsSheet::cmdList1FontDec_Click() { tk::decreaseFontSize(Text1); }

// Each sheet class only picks its practice window: frmList shows Form1's sets, frmList2 Form2's
// and frmList3 Form3's.
PracticeWindow& frmList::partner() { return p.win<Form1>(); }
PracticeWindow& frmList2::partner() { return p.win<Form2>(); }
PracticeWindow& frmList3::partner() { return p.win<Form3>(); }

}  // namespace pelorin
