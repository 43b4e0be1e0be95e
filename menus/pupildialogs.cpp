/*
 * Gives the four New User dialogs one shared design and one shared OK handler. PupilDialog sizes
 * the window, prompt, OK button and picture from a Look. Its OK handler asks the subclass for the
 * entry, stores it, and unloads only when the entry is not empty. PupilTextDialog and
 * PupilListDialog add a text box or a list and supply the entry from it. Each final class chooses
 * its Look, where the entry is stored and, for the lists, which items are offered.
 */
#include "menus/pupildialogs.h"

#include "menus/newuser.h"

namespace pelorin {

namespace {
constexpr const char* calculatorFigure = "pictures/calculator-figure.svg";
}

PupilDialog::PupilDialog(tk::Program& program, std::string name, const Look& look)
    : PelorinWindow(program, std::move(name)), look_(look)
{
    // A double-click in a list dialog also reaches this handler, through List1_DblClick.
    Command1.onClick = [this] { Command1_Click(); };
}

void PupilDialog::design()
{
    Caption = "Pelorin";
    borderStyle = tk::BorderStyle::FixedSingle;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    startUpPosition = tk::StartUpPosition::CenterScreen;
    setClientSize(look_.width, look_.height);

    Label1.Caption = look_.prompt;
    Label1.alignment = tk::Alignment::Center;
    Label1.setFont("Comic Sans MS", 24);
    Label1.Height = 855;

    Command1.Caption = "OK";
    Command1.setFont("Comic Sans MS", 24, true);
    Command1.Left = look_.okLeft;
    Command1.Top = look_.okTop;
    Command1.Width = 1455;
    Command1.Height = 855;
    Command1.setDefault(true);

    Image1.Picture = calculatorFigure;
    Image1.Stretch = true;
    Image1.Left = look_.pictureLeft;
    Image1.Top = look_.pictureTop;
    Image1.Width = look_.pictureSize;
    Image1.Height = look_.pictureSize;
}

void PupilDialog::Command1_Click()
{
    const std::string typed = entry();
    // The entry is stored before the empty check, so an empty entry is also written to p.pupil
    // while the dialog stays open.
    store(typed);
    // Any character counts, a blank too: only an empty entry keeps the dialog open.
    if (!typed.empty())
        Unload();
    else
        entryRefused();
}

void PupilTextDialog::design()
{
    PupilDialog::design();
    Label1.Left = 0;
    Label1.Top = 240;
    Label1.Width = 7455;
    box_.setFont("Comic Sans MS", 24);
    box_.Left = 120;
    box_.Top = 1320;
    box_.Width = 7215;
    box_.Height = 855;
    // The box is cleared at design time, so each fresh load starts with it empty.
    box_.Text.clear();
    // The entry control comes first in the tab order and OK second.
    box_.TabIndex = 0;
    Command1.TabIndex = 1;
}

// Look fields in order: width 7470, height 3735, prompt, OK at 3000 left and 2520 top, picture at
// 5520 left and 2280 top, and a picture size of 1455.
frmChristian::frmChristian(tk::Program& program)
    : PupilTextDialog(program, "frmChristian",
                      {7470, 3735, "Please type in your first name", 3000, 2520, 5520, 2280, 1455}, txtChristian)
{
}

frmSurname::frmSurname(tk::Program& program)
    : PupilTextDialog(program, "frmSurname", {7470, 3735, "Please type in your surname", 3000, 2520, 5520, 2280, 1455},
                      txtSurname)
{
}

PupilListDialog::PupilListDialog(tk::Program& program, std::string name, const Look& look, float listWidth)
    : PupilDialog(program, std::move(name), look), listWidth_(listWidth)
{
    List1.onDblClick = [this] { List1_DblClick(); };
}

void PupilListDialog::design()
{
    PupilDialog::design();
    Label1.Left = 120;
    Label1.Top = 240;
    Label1.Width = 6495;
    List1.setFont("Comic Sans MS", 20.25f);
    List1.Left = 240;
    List1.Top = 1080;
    List1.Width = listWidth_;
    List1.Height = 2340;
    List1.TabIndex = 0;
    Command1.TabIndex = 1;
}

frmMonth::frmMonth(tk::Program& program)
    : PupilListDialog(program, "frmMonth", {6690, 3735, "When is your birthday?", 4800, 1800, 2880, 1320, 1815}, 2535)
{
}

void frmMonth::design()
{
    PupilListDialog::design();
    // The items come from the same monthNames table that monthNumber searches, so any picked month
    // maps to a number from 1 to 12.
    List1.items.assign(monthNames.begin(), monthNames.end());
}

frmYear::frmYear(tk::Program& program)
    : PupilListDialog(program, "frmYear", {6690, 3735, "When were you born?", 4800, 1800, 2160, 1200, 2175}, 1695)
{
}

// The list is rebuilt on each load from the clock; if the current year is Y, it runs from Y − 15
// up to Y, which is 16 entries.
void frmYear::Form_Load()
{
    // The sixteen years that end with this year, rising, so the pupils of today find theirs.
    const int thisYear = p.clock().now().year;
    List1.items.clear();
    for (int year = thisYear - birthYearsOffered + 1; year <= thisYear; ++year)
        List1.items.push_back(std::to_string(year));
}

}  // namespace pelorin
