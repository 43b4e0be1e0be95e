/*
 * Builds the teacher options dialog across three tabs, fills its controls from p.options when it
 * loads, and writes most of them back only on OK. Cancel unloads without writing. The exception is
 * the two certificate style buttons, whose clicks write blackAndWhiteCertificate straight away.
 * leadingNumber turns a list entry such as "15 questions" back into the stored number. The
 * certificate style controls are greyed out whenever the Print Certificate box is clear.
 */
#include "menus/frmOptions.h"

#include <cmath>
#include <limits>

#include "menus/frmLocation.h"
#include "toolkit/numtext.h"

namespace pelorin {

namespace {

// The number a list entry starts with ("15 questions", "1 second"), as a 16-bit whole number.
std::int16_t leadingNumber(const std::string& text)
{
    // readNumber takes the number at the start of the text; nearbyint then rounds it, so 2.5 gives
    // 2.
    const double v = std::nearbyint(tk::readNumber(text).value);  // halves to even
    // The value is clamped to the int16 range before the cast, so 40000 becomes 32767 and the
    // conversion never overflows.
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    return std::int16_t(v < lowest ? lowest : v > highest ? highest : v);
}

}  // namespace

frmOptions::frmOptions(tk::Program& program) : PelorinWindow(program, "frmOptions")
{
    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    chkEnablePC.onClick = [this] { chkEnablePC_Click(); };
    optBW.onClick = [this] { optBW_Click(); };
    optCOL.onClick = [this] { optCOL_Click(); };
}

void frmOptions::design()
{
    Caption = "Options";
    designFixedDialog(tk::StartUpPosition::CenterOwner);
    Icon = "pictures/options-icon.svg";
    // The design's size is the inside of the dialog: the buttons stand near its lower edge.
    setClientSize(4950, 4185);

    cmdOK.Caption = "OK";
    cmdOK.Move(840, 3600, 1335, 495);
    cmdOK.setDefault(true);
    cmdCancel.Caption = "Cancel";
    cmdCancel.Move(2760, 3600, 1335, 495);
    cmdCancel.setCancel(true);

    SSTab1.Move(120, 120, 4695, 3375);
    SSTab1.setTabs({"Difficulty", "Printing", "Saving"});

    // "Difficulty"
    for (tk::Control* c : {static_cast<tk::Control*>(&lblHowManyQuestions), static_cast<tk::Control*>(&ComboQuestions),
                           static_cast<tk::Control*>(&Label1), static_cast<tk::Control*>(&ComboTime)})
        c->TabPage = 0;
    lblHowManyQuestions.Caption = "How many questions in each set?";
    lblHowManyQuestions.Move(350, 1080, 2655, 375);
    ComboQuestions.Move(2950, 1030, 1455, 315);
    ComboQuestions.items = {"5 questions", "10 questions", "15 questions", "20 questions", "25 questions"};
    Label1.Caption = "Target time for each question?";
    Label1.Move(350, 1920, 2655, 375);
    ComboTime.Move(2950, 1870, 1455, 315);
    // The list is "1 second" in the singular, then "2 seconds" up to "20 seconds", making 20
    // entries. Form_Load builds its text the same way so that selectText can match an entry.
    ComboTime.items = {"1 second"};
    for (int s = 2; s <= 20; ++s)
        ComboTime.items.push_back(std::to_string(s) + " seconds");

    // "Printing"
    for (tk::Control* c : {static_cast<tk::Control*>(&Label2), static_cast<tk::Control*>(&chkEnablePR),
                           static_cast<tk::Control*>(&Frame1), static_cast<tk::Control*>(&chkEnablePC)})
        c->TabPage = 1;
    Label2.Caption = "Enable Print Results button";
    Label2.Move(390, 840, 2415, 375);
    chkEnablePR.Move(2600, 760, 255, 375);
    // The blanks leave room on the caption line for the check box that stands there.
    Frame1.Caption = "Enable Print Certificate button         ";
    Frame1.Move(240, 1440, 4215, 1575);
    chkEnablePC.Move(2600, 1360, 255, 375);
    optBW.Move(840, 480, 375, 255);
    Label3.Caption = "Black and white certificate";
    Label3.Move(1400, 500, 2655, 255);
    optCOL.Move(840, 960, 375, 495);
    Label4.Caption = "Colour certificate";
    Label4.Move(1395, 1110, 2655, 255);

    // "Saving"
    Frame2.TabPage = 2;
    Command1.TabPage = 2;
    Frame2.Move(260, 480, 4150, 1935);
    struct SaveChoice {
        tk::OptionButton& option;
        tk::Label& label;
        float top;
        const char* text;
    };
    const SaveChoice choices[] = {
        {optManual, Label5, 360, "Pupils save their results manually if they wish"},
        {optAuto, Label6, 840, "Auto-save every pupil's results"},
        {optDisable, Label7, 1320, "Disable the save results facility"},
    };
    for (const SaveChoice& c : choices) {
        c.option.Move(240, c.top, 255, 255);
        c.label.Caption = c.text;
        c.label.Move(600, c.top + 20, 3435, 255);
    }
    Command1.Caption = "Choose Folder";
    Command1.Move(1550, 2640, 1575, 495);
}

void frmOptions::Form_Load()
{
    const TeacherOptions& o = p.options;
    // The text is built exactly as the list items were, so any count from 5 to 25 in steps of 5
    // finds its entry.
    ComboQuestions.selectText(std::to_string(o.questionsPerSet) + " questions");
    ComboTime.selectText(o.targetSecondsPerQuestion == 1 ? std::string("1 second")
                                                         : std::to_string(o.targetSecondsPerQuestion) + " seconds");
    // A Value of 1 means the box is ticked.
    chkEnablePR.Value = o.printResultsEnabled != False ? 1 : 0;

    chkEnablePC.Value = o.printCertificateEnabled != False ? 1 : 0;
    enableCertificateStyle(o.printCertificateEnabled != False);
    // The style shown is always the one in force, ticked box or not, so that ticking the box again
    // later never changes the style behind the teacher's back.
    if (o.blackAndWhiteCertificate != False)
        optBW.select();
    else
        optCOL.select();

    // The three save flags are checked separately, and each flag that is set selects its own
    // button, in the order manual, auto, disabled.
    if (o.manualSave != False)
        optManual.select();
    if (o.autoSave != False)
        optAuto.select();
    if (o.saveDisabled != False)
        optDisable.select();
}

void frmOptions::enableCertificateStyle(bool on)
{
    Label3.Enabled = on;
    Label4.Enabled = on;
    optBW.Enabled = on;
    optCOL.Enabled = on;
}

// Ticking or clearing the box immediately enables or greys the two style buttons and their labels.
void frmOptions::chkEnablePC_Click() { enableCertificateStyle(chkEnablePC.Value == 1); }

// These two clicks write to p.options at once, before OK, so Cancel does not undo a style choice.
void frmOptions::optBW_Click() { p.options.blackAndWhiteCertificate = True; }

void frmOptions::optCOL_Click() { p.options.blackAndWhiteCertificate = False; }

void frmOptions::cmdOK_Click()
{
    TeacherOptions& o = p.options;
    // For example, "15 questions" gives 15, and "1 second" gives 1.
    o.questionsPerSet = leadingNumber(ComboQuestions.Text);
    o.targetSecondsPerQuestion = leadingNumber(ComboTime.Text);
    // The set's target is the per-question time multiplied by the number of questions, for example
    // 3 × 15 = 45. The largest the lists allow is 20 × 25 = 500, which fits in int16.
    o.targetSecondsPerSet = std::int16_t(o.targetSecondsPerQuestion * o.questionsPerSet);
    o.printResultsEnabled = tk::flag16(chkEnablePR.Value == 1);
    // The style is re-read only when the certificate box is ticked. When it is clear, the stored
    // style stays as the option clicks left it.
    if (chkEnablePC.Value == 1) {
        o.printCertificateEnabled = True;
        o.blackAndWhiteCertificate = tk::flag16(optBW.Value != 0);
    } else {
        o.printCertificateEnabled = False;
    }
    // Each save flag comes from its own option button.
    o.manualSave = tk::flag16(optManual.Value != 0);
    o.autoSave = tk::flag16(optAuto.Value != 0);
    o.saveDisabled = tk::flag16(optDisable.Value != 0);
    Unload();
}

void frmOptions::cmdCancel_Click() { Unload(); }

// Choose Folder opens frmLocation modally on top of this dialog.
void frmOptions::Command1_Click() { p.instance<frmLocation>().ShowModal(); }

}  // namespace pelorin
