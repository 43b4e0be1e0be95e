/*
 * Runs the Change Settings dialog. showsettings copies the settings in force into the seven boxes
 * and shows the dialog modally. Each box's focus event tells the Keypad which box is current.
 * Every editing key goes through edit: it lets the Keypad change a copy of the current box's text
 * and writes it back only when it changed. TAB and Move Keypad use the Keypad's record of the box
 * that last had the focus. OK reads the boxes into the settings and updates the main window's
 * labels and mask buttons before closing; Cancel only closes. The keypad's side is kept in the
 * program's keypadOnRight flag.
 */
#include "counter/frmSettings.h"

#include <algorithm>
#include <limits>

#include "counter/frmMain.h"
#include "toolkit/numtext.h"

namespace rondelo {

namespace {

constexpr tk::Colour lightYellow = 0x0080FFFF;
constexpr tk::Colour cyan = 0x00FFFF00;
constexpr tk::Colour lightRed = 0x008080FF;
constexpr tk::Colour lightGreen = 0x0080FF80;
// The keypad panel's width at either edge. The shift below is 20 more than this.
constexpr float keypadWidth = 2580;
// The left layout is the right one shifted this far to the right.
constexpr float keypadShift = 2600;
const char* const dialogFont = "MS Sans Serif";

// Every setting is read by the one number reader; a number beyond a double's range reads as the
// largest finite one of its sign.
double readSetting(const Rondelo& p, const tk::TextBox& box) { return tk::readNumber(box.Text, p.decimalSeparator()).value; }

// The speed is a single, kept finite: at most the largest single, and never below 0.
float readSpeed(const Rondelo& p, const tk::TextBox& box)
{
    const double maxSingle = double(std::numeric_limits<float>::max());
    // Clamping before the cast keeps the double within a float's range, since converting an
    // out-of-range double to float is undefined. For example, 1e300 becomes the largest float, and
    // -3 passes the clamp and is then read as 0.
    const double seconds = std::clamp(readSetting(p, box), -maxSingle, maxSingle);
    return seconds < 0 ? 0.0f : float(seconds);
}

}  // namespace

frmSettings::frmSettings(tk::Program& program) : RondeloWindow(program, "frmSettings")
{
    // Each box is paired with the Keypad number its focus event reports.
    const std::pair<tk::TextBox*, Keypad::Box> boxes[] = {{&txtF, Keypad::F},   {&txtS, Keypad::S},
                                                          {&txtI, Keypad::I},   {&txtSpeed, Keypad::Speed},
                                                          {&txtF2, Keypad::F2}, {&txtS2, Keypad::S2},
                                                          {&txtI2, Keypad::I2}};
    for (const auto& [b, number] : boxes)
        b->onGotFocus = [this, number = number] { boxGotFocus(number); };
    const auto keys = digitKeys();
    for (std::size_t d = 0; d < keys.size(); ++d)
        keys[d]->onClick = [this, d] { digitClick(char('0' + d)); };
    cmdPoint.onClick = [this] { cmdPoint_Click(); };
    cmdNegative.onClick = [this] { cmdNegative_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    cmdSwitch.onClick = [this] { cmdSwitch_Click(); };
    chkC2on.onClick = [this] { chkC2on_Click(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

std::array<tk::CommandButton*, 10> frmSettings::digitKeys()
{
    return {&cmd0, &cmd1, &cmd2, &cmd3, &cmd4, &cmd5, &cmd6, &cmd7, &cmd8, &cmd9};
}

// Returns null only for None. edit and cmdSwitch_Click test for it, and Command2_Click returns
// before calling it with None.
tk::TextBox* frmSettings::box(Keypad::Box number)
{
    switch (number) {
    case Keypad::F: return &txtF;
    case Keypad::S: return &txtS;
    case Keypad::I: return &txtI;
    case Keypad::Speed: return &txtSpeed;
    case Keypad::F2: return &txtF2;
    case Keypad::S2: return &txtS2;
    case Keypad::I2: return &txtI2;
    case Keypad::None: break;
    }
    return nullptr;
}

void frmSettings::design()
{
    Caption = "Change Settings";
    designFixedDialog(tk::StartUpPosition::CenterOwner);
    setClientSize(6090, 5265);

    Frame1.Caption = "Counter 1";
    Frame1.Move(120, 120, 3255, 1800);
    Frame2.Caption = "Counter 2";
    Frame2.Move(120, 2640, 3255, 1785);
    for (tk::Frame* f : {&Frame1, &Frame2})
        f->setFont(dialogFont, 8.25f, true);

    struct Row {
        tk::Label& label;
        const char* caption;
        float top, width;
        tk::TextBox& box;
        float boxTop;
    };
    // Within each frame, a label's top is 120 below its box's top, e.g. label 360 against box 240.
    const Row rows[] = {
        {lblF, "First Number", 360, 1935, txtF, 240},        {lblS, "First Step", 840, 1815, txtS, 720},
        {lblI, "Step Changes by", 1320, 1935, txtI, 1200},   {lblF2, "First Number", 360, 1695, txtF2, 240},
        {lblS2, "First Step", 840, 1695, txtS2, 720},        {lblI2, "Step Changes by", 1320, 1935, txtI2, 1200},
    };
    for (const Row& r : rows) {
        r.label.Caption = r.caption;
        r.label.Move(200, r.top, r.width, 255);
        r.box.Move(2100, r.boxTop, 975, 420);
    }
    lblSpeed.Caption = "Speed in secs.";
    lblSpeed.Move(360, 2160, 1770, 255);
    // 2220 is the frame's left of 120 plus the boxes' 2100, so the speed box lines up with the
    // framed boxes.
    txtSpeed.Move(2220, 2040, 975, 420);
    for (tk::Label* l : {&lblF, &lblS, &lblI, &lblF2, &lblS2, &lblI2, &lblSpeed}) {
        l->setFont(dialogFont, 9.75f, true);
        l->ForeColor = tk::colours::windowText;
    }
    for (tk::TextBox* b : {&txtF, &txtS, &txtI, &txtSpeed, &txtF2, &txtS2, &txtI2}) {
        b->setFont(dialogFont, 13.5f, true);
        b->alignment = tk::Alignment::Right;
    }
    chkC2on.Move(1000, 0, 250, 220);
    chkC2on.Value = 0;

    cmdOK.Caption = "OK";
    cmdOK.Move(240, 4560, 1215, 615);
    cmdCancel.Caption = "Cancel";
    cmdCancel.Move(2040, 4560, 1215, 615);
    for (tk::CommandButton* b : {&cmdOK, &cmdCancel}) {
        b->setFont(dialogFont, 12, true);
        b->BackColor = tk::colours::windowBackground;
    }
    cmdOK.setDefault(true);
    cmdCancel.setCancel(true);

    // The keypad: digits as on a calculator, then the point, +/-, DEL, TAB and Move Keypad.
    const auto keys = digitKeys();
    for (int d = 1; d <= 9; ++d) {
        // Digit 1 gets row 2, column 0, at (120, 1800). Digit 9 gets row 0, column 2, at (1800,
        // 120). So 7 8 9 form the top row, and 0 sits one step below row 2, at 1800 + 840 = 2640.
        const int row = 2 - (d - 1) / 3, column = (d - 1) % 3;
        keys[std::size_t(d)]->Move(120 + 840 * float(column), 120 + 840 * float(row), 615, 615);
    }
    cmd0.Move(120, 2640, 615, 615);
    cmdPoint.Move(960, 2640, 615, 615);
    cmdNegative.Move(1800, 2640, 615, 615);
    Command1.Move(120, 3600, 1095, 615);
    Command2.Move(1320, 3600, 1095, 615);
    for (std::size_t d = 0; d < keys.size(); ++d) {
        keys[d]->Caption = std::string(1, char('0' + d));
        keys[d]->BackColor = lightYellow;
    }
    cmdPoint.Caption = "\xc2\xb7";  // a middle dot; the key types "."
    cmdPoint.BackColor = lightYellow;
    cmdNegative.Caption = "+/-";
    cmdNegative.BackColor = cyan;
    Command1.Caption = "DEL";
    Command1.ToolTipText = "Delete";
    Command1.BackColor = lightRed;
    Command2.Caption = "TAB";
    Command2.ToolTipText = "TAB to next box";
    Command2.BackColor = lightGreen;
    for (tk::CommandButton* b : keys)
        b->setFont(dialogFont, 18, true);
    for (tk::CommandButton* b : {&cmdPoint, &cmdNegative, &Command1, &Command2})
        b->setFont(dialogFont, 18, true);
    cmdSwitch.Picture = "pictures/rondelo/move-keypad.svg";
    cmdSwitch.ToolTipText = "Move Keypad";
    cmdSwitch.Move(600, 4440, 1335, 615);

    // Tab order: the seven boxes, OK, Cancel, the check box, then the keypad.
    tk::Control* order[] = {&txtF,    &txtS,      &txtI,    &txtSpeed, &txtF2,       &txtS2,   &txtI2,
                                  &cmdOK,   &cmdCancel, &chkC2on, &Picture1, &cmd7,        &cmd8,    &cmd9,
                                  &cmd4,    &cmd5,      &cmd6,    &cmd1,     &cmd2,        &cmd3,    &cmd0,
                                  &cmdPoint, &cmdNegative, &Command1, &Command2, &cmdSwitch};
    // A control's TabIndex is its position in the order above.
    int index = 0;
    for (tk::Control* c : order)
        c->TabIndex = index++;
}

void frmSettings::dockKeypad(bool onRight)
{
    // The keypad-on-the-left layout moves every control outside the panel 2600 to the right. For
    // example, txtSpeed goes from 2220 to 4820.
    const float shift = onRight ? 0 : keypadShift;
    lblSpeed.Left = 360 + shift;
    txtSpeed.Left = 2220 + shift;
    Frame1.Left = 120 + shift;
    Frame2.Left = 120 + shift;
    cmdOK.Left = 240 + shift;
    cmdCancel.Left = 2040 + shift;
    Picture1.dock(onRight ? tk::Align::Right : tk::Align::Left, keypadWidth);
}

// The keypad side is restored from the program's flag each time the dialog loads.
void frmSettings::Form_Load() { dockKeypad(p.keypadOnRight == True); }

void frmSettings::boxGotFocus(Keypad::Box number)
{
    // Only the seven boxes' focus handlers call this, so the number is never None here.
    tk::TextBox& b = *box(number);
    b.setSelStart(0);
    // The whole text is selected by its character count, so the first key replaces it.
    b.setSelLength(int(tk::characterCount(b.Text)));
    keypad.gotFocus(number);
}

template <class Key>
void frmSettings::edit(Key&& key)
{
    // The keys act on the current box whether or not it is enabled, and leave the focus on the key.
    tk::TextBox* current = box(keypad.currentBox());
    // Before any box has had the focus there is no current box, and the keys do nothing.
    if (!current)
        return;
    std::string text = current->Text;
    key(text);
    // A key that changed nothing leaves the box's Text unassigned.
    if (text != current->Text)
        current->Text = std::move(text);
}

void frmSettings::digitClick(char digit)
{
    edit([&](std::string& text) { keypad.digit(digit, text); });
}

void frmSettings::cmdPoint_Click()
{
    edit([&](std::string& text) { keypad.point(text); });
}

void frmSettings::cmdNegative_Click()
{
    edit([&](std::string& text) { keypad.negative(text); });
}

void frmSettings::Command1_Click()
{
    edit([&](std::string& text) { keypad.del(text); });
}

void frmSettings::Command2_Click()
{
    // Counter 2's boxes are in the TAB cycle only while the check box is ticked.
    const Keypad::Box next = keypad.tabTarget(chkC2on.Value == 1);
    if (next == Keypad::None)
        return;
    box(next)->SetFocus();
    // The keypad records the new box itself, so the next TAB continues from it.
    keypad.tabbedTo(next);
}

void frmSettings::cmdSwitch_Click()
{
    // The keypad switches sides: docked left now means it moves to the right.
    const bool toRight = Picture1.align == tk::Align::Left;
    dockKeypad(toRight);
    // The new side is stored for the next time the dialog loads.
    p.keypadOnRight = tk::flag16(toRight);
    // The box that last had the focus gets it back, selected and fresh. A counter-2 box switched off
    // since cannot take it: the focus then stays on Move Keypad.
    if (tk::TextBox* last = box(keypad.focusedBox()))
        last->SetFocus();
}

void frmSettings::chkC2on_Click()
{
    const bool on = chkC2on.Value == 1;
    // Frame2 and the check box stay enabled, so counter 2 can be ticked back on.
    for (tk::Control* c : std::initializer_list<tk::Control*>{&txtF2, &txtS2, &txtI2, &lblF2, &lblS2, &lblI2})
        c->Enabled = on;
}

void frmSettings::close()
{
    // After unloading, the main window is redrawn and its Start button gets the focus.
    Unload();
    frmMain& main = p.win<frmMain>();
    main.Refresh();
    main.cmdStart.SetFocus();
}

void frmSettings::cmdOK_Click()
{
    CounterSettings& s = p.settings;
    frmMain& main = p.win<frmMain>();
    // Starts at one counter and is raised to two only when the box is ticked. Counter 2's stored
    // values are left as they were when it is unticked.
    s.numberOfCounters = 1;
    s.firstNumber1 = readSetting(p, txtF);
    s.firstStep1 = readSetting(p, txtS);
    s.stepChange1 = readSetting(p, txtI);
    s.speed = readSpeed(p, txtSpeed);
    // The labels show the boxes' texts as typed until a run writes its first value.
    main.lblCounter1.Caption = txtF.Text;
    main.lblCounter2.Caption = "";
    // Counter 2's mask buttons are hidden first and shown again only for two counters.
    main.showMaskSet(false);
    if (chkC2on.Value == 1) {
        s.numberOfCounters = 2;
        s.firstNumber2 = readSetting(p, txtF2);
        s.firstStep2 = readSetting(p, txtS2);
        s.stepChange2 = readSetting(p, txtI2);
        main.lblCounter2.Caption = txtF2.Text;
        main.showMaskSet(true);
    }
    close();
}

void frmSettings::cmdCancel_Click() { close(); }

void showsettings(Rondelo& p)
{
    frmSettings& d = p.win<frmSettings>();
    const CounterSettings& s = p.settings;
    const char separator = p.decimalSeparator();
    d.txtF.Text = p.num(s.firstNumber1);
    d.txtS.Text = p.num(s.firstStep1);
    d.txtI.Text = p.num(s.stepChange1);
    // The speed is a single, so it is formatted with the program's decimal separator rather than
    // through num.
    d.txtSpeed.Text = tk::formatSingle(s.speed, separator);
    d.txtF2.Text = p.num(s.firstNumber2);
    d.txtS2.Text = p.num(s.firstStep2);
    d.txtI2.Text = p.num(s.stepChange2);
    // Ticking the box runs its click handler, as a click would; unticked, the six are greyed.
    d.chkC2on.Value = s.numberOfCounters == 2 ? 1 : 0;
    // The handler is called so the counter-2 boxes match the tick before the dialog shows.
    d.chkC2on_Click();
    d.ShowModal(&p.win<frmMain>());
}

}  // namespace rondelo
