/*
 * Builds the main menu window, binds its four toolbar buttons and six year labels to handlers, and
 * positions everything from the window's inner width. Form_Load shows the title window for about
 * two seconds, lays the menu out, clears pupilEntered, calls setdefaults and installmenupages, and
 * then replaces the title with the menu. A year label does nothing until enterNewUser has set
 * pupilEntered. After that, a click stores the year and page 1 in p.menu and opens that year's
 * first page, which keeps the menu disabled. The Quit button and closing the window both ask for
 * confirmation before ending the program.
 */
#include "menus/frmMenu.h"

#include "menus/frmOptions.h"
#include "menus/frmTitle.h"
#include "menus/newuser.h"
#include "menus/yearmenu.h"

namespace pelorin {

namespace {
constexpr tk::Colour red = 0x000000FF;
constexpr tk::Colour green = 0x00008000;
constexpr tk::Colour darkBlue = 0x00C00000;
}  // namespace

// Each year label's lambda captures its own year by value, so lblY3 calls lblY_Click(3).
frmMenu::frmMenu(tk::Program& program) : PelorinWindow(program, "frmMenu")
{
    cmdUser.onClick = [this] { cmdUser_Click(); };
    smdOptions.onClick = [this] { smdOptions_Click(); };
    cmdHelp.onClick = [this] { cmdHelp_Click(); };
    cmdQuit.onClick = [this] { cmdQuit_Click(); };
    const auto labels = yearLabels();
    for (int year = 1; year <= 6; ++year)
        labels[year - 1]->onClick = [this, year] { lblY_Click(year); };
}

void frmMenu::design()
{
    Caption = p.productName() + " - Main Menu";
    borderStyle = tk::BorderStyle::FixedSingle;
    MinButton = false;
    MaxButton = false;
    startUpPosition = tk::StartUpPosition::CenterScreen;
    Icon = "pictures/program-icon.svg";
    setClientSize(10980, 8340);

    Frame1.Height = 735;
    struct ToolButton {
        tk::CommandButton& button;
        float left;
        const char* toolTip;
        const char* picture;
    };
    // Each entry holds only what differs between buttons; the loop below gives all four the same
    // Top, Width and Height. The jump from 1320 to 8520 puts two buttons at the left of the frame
    // and two at the right.
    const ToolButton toolbar[] = {
        {cmdUser, 120, "New User", "pictures/new-user.svg"},
        {smdOptions, 1320, "Teacher Options", "pictures/teacher-options.svg"},
        {cmdHelp, 8520, "Help", "pictures/help.svg"},
        {cmdQuit, 9720, "Exit", "pictures/exit.svg"},
    };
    for (const ToolButton& t : toolbar) {
        t.button.Left = t.left;
        t.button.Top = 120;
        t.button.Width = 1095;
        t.button.Height = 615;
        t.button.ToolTipText = t.toolTip;
        t.button.Picture = t.picture;
    }

    lblGreeting.Caption = "Please click on the New User button";
    lblGreeting.ForeColor = red;
    lblGreeting.setFont("Comic Sans MS", 24, true);
    lblGreeting.alignment = tk::Alignment::Center;
    lblGreeting.Height = 615;

    // These three lines start hidden, and enterNewUser shows them once a pupil has been entered.
    for (tk::Label* line : {&lblName, &lblYearGrp, &lblAge}) {
        line->ForeColor = green;
        line->setFont("Comic Sans MS", 20.25f, true);
        line->alignment = tk::Alignment::Center;
        line->Height = 615;
        line->Visible = false;
    }

    Image1.Picture = "pictures/calculator-figure.svg";
    Image1.Stretch = true;
    Image1.Left = 8880;
    Image1.Top = 2640;
    Image1.Width = 1815;
    Image1.Height = 1815;
    // Hidden until enterNewUser makes it visible.
    Image1.Visible = false;

    const auto labels = yearLabels();
    for (int year = 1; year <= 6; ++year) {
        tk::Label& label = *labels[year - 1];
        label.Caption = "Year " + std::to_string(year) + " Learning Objectives";
        label.ForeColor = darkBlue;
        label.setFont("Comic Sans MS", 24, true);
        label.alignment = tk::Alignment::Center;
        label.Width = 7005;
        label.Height = 735;
        label.mousePointer = tk::MousePointer::PointingHand;
    }
}

void frmMenu::Form_Load()
{
    // The title is shown and repainted before the wait, so it is drawn while nothing else runs.
    frmTitle& title = p.win<frmTitle>();
    title.Show();
    title.Refresh();

    // The title stays for a little over two seconds; nothing else on screen changes meanwhile.
    p.wait(2.0, false);

    // Layout reads ScaleWidth, so it runs after design and before the menu is shown.
    layout();
    pupilEntered = False;

    setdefaults(p);
    installmenupages(p);

    title.Unload();
    Show();
    Refresh();
}

void frmMenu::layout()
{
    const float w = ScaleWidth();
    const auto labels = yearLabels();
    for (tk::Label* label : labels)
        label->Left = (w - lblY1.Width) / 2;
    lblGreeting.Left = 0;
    lblGreeting.Top = Frame1.Height + 10 + lblName.Height + 10;
    lblName.Left = 0;
    lblName.Top = Frame1.Height + 10;
    lblAge.Left = 0;
    lblAge.Top = 2 * (lblName.Height + 10) + Frame1.Height + 10;
    lblYearGrp.Left = 0;
    lblYearGrp.Top = Frame1.Height + 10 + lblName.Height + 10;
    for (tk::Label* line : {&lblGreeting, &lblName, &lblYearGrp, &lblAge})
        line->Width = w;
    Frame1.Top = 0;
    Frame1.Width = w;
    lblY1.Top = lblAge.Top + lblAge.Height + 200;
    for (int i = 1; i < 6; ++i)
        labels[i]->Top = labels[i - 1]->Top + labels[i - 1]->Height + 200;
}

void frmMenu::cmdUser_Click() { enterNewUser(p, *this); }

void frmMenu::smdOptions_Click() { p.instance<frmOptions>().ShowModal(); }

void frmMenu::cmdHelp_Click()
{
    p.openHelp("Pelorin Help.html", this);
}

// Returns true only when Yes is chosen, so No, or any other answer, keeps the program running.
bool frmMenu::quitAnsweredYes()
{
    return p.MsgBox("Are you sure you want to Quit?", tk::MsgButtons::YesNo, tk::MsgIcon::Question, "Pelorin") ==
           tk::MsgAnswer::Yes;
}

void frmMenu::cmdQuit_Click()
{
    if (quitAnsweredYes())
        p.End();
}

void frmMenu::Form_Unload(int& cancel)
{
    cancel = 0;
    if (quitAnsweredYes())
        p.End();
    cancel = 1;
}

void frmMenu::lblY_Click(int year)
{
    // Clicks are ignored until a pupil has been entered.
    if (pupilEntered == False)
        return;
    // enablemenupage and moreLink read menuYear and menuPage to find the page to work on.
    p.menu.menuYear = std::int16_t(year);
    p.menu.menuPage = 1;
    // The menu takes input again when the year's pages are gone, whichever way they go.
    if (YearMenuPage* page = openfirstpage(p, year))
        page->keepDisabled(*this);
}

}  // namespace pelorin
