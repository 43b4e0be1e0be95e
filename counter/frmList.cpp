#include "counter/frmList.h"

#include <new>
#include <span>
#include <stdexcept>

#include "counter/frmMain.h"
#include "counter/numberlist.h"
#include "counter/saving.h"
#include "toolkit/files.h"
#include "toolkit/textpanel.h"

namespace rondelo {

namespace {

constexpr float firstListFontSize = 20;

std::span<const double> values1(const Rondelo& p) { return p.session.values1; }
std::span<const double> values2(const Rondelo& p) { return p.session.values2; }

// The first list of the run lies inside the main window, in its first text size.
void setUpPlacement(Rondelo& p)
{
    if (p.listPlacement.placeFirstInside([&]() -> tk::Window& { return p.win<frmMain>(); }))
        p.listPlacement.numberListFontSize = firstListFontSize;
}

// Puts the text into the window's box and shows the window modally, with no owner. A list that
// cannot be built (it would read past the stored values, or there is no memory for it) is reported
// and the window is not shown.
template <class Window, class BuildText>
void showNumberList(Rondelo& p, BuildText&& build)
{
    setUpPlacement(p);
    Window* window = nullptr;
    bool built = false;
    try {
        std::string text = build();
        window = &p.win<Window>();
        window->Text1.Text = std::move(text);
        built = true;
    } catch (const std::out_of_range&) {
    } catch (const std::bad_alloc&) {
    }
    if (!built) {
        p.MsgBox("Too many values to list.", tk::MsgButtons::OkOnly, tk::MsgIcon::Information, "Rondelo");
        return;
    }
    window->ShowModal();
}

void printNumberList(Rondelo& p, std::span<const double> second)
{
    tk::Printer& printer = p.printer();
    // Counter 1's column one tab in, counter 2's a fixed column beyond the widest value.
    printer.setTabStops(second.empty() ? tk::TabStops{} : tk::TabStops{{720, 4320}, 720});
    try {
        for (int i = 0; i < 5; ++i)
            printer.print("");
        for (std::int32_t i = 0; i <= p.session.countsMade; ++i)
            printer.print(tabbedLine(values1(p), second, i, p.decimalSeparator()));
        printer.endDoc();
    } catch (const tk::PrinterError&) {
        // What was sent before the failure goes no further: the next click starts a new document.
        printer.killDoc();
        p.MsgBox("The table has not been printed.", tk::MsgButtons::OkOnly, tk::MsgIcon::Exclamation, "Printing Error");
    }
}

void saveNumberList(Rondelo& p, std::span<const double> second)
{
    tk::SaveAsRequest request;
    request.fileName = listFileName(p.listSaveNumber);
    request.filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
    request.filterIndex = 1;
    const auto write = [&](const std::filesystem::path& chosen) {
        // The dialog has asked before an existing file is replaced; a failed write leaves it whole.
        tk::writeFileAtomically(chosen, listFileText(values1(p), second, p.session.countsMade, p.decimalSeparator()),
                                tk::Replace::Yes);
    };
    if (saveChosenFile(p, request, "The list has not been saved.", write))
        p.listSaveNumber = nextSaveNumber(p.listSaveNumber);
}

}  // namespace

NumberListWindow::NumberListWindow(tk::Program& program, std::string name, const std::string& prefix)
    : RondeloWindow(program, std::move(name)),
      cmdSave(*this, prefix + "Save", &Picture1),
      cmdPrint(*this, prefix + "Print", &Picture1),
      cmdFontInc(*this, prefix + "FontInc", &Picture1),
      cmdFontDec(*this, prefix + "FontDec", &Picture1)
{
    cmdSave.onClick = [this] { save(); };
    cmdPrint.onClick = [this] { print(); };
    cmdFontInc.onClick = [this] { tk::increaseFontSize(Text1); };
    cmdFontDec.onClick = [this] { tk::decreaseFontSize(Text1); };
}

void NumberListWindow::design()
{
    Caption = "Number List";
    borderStyle = tk::BorderStyle::Sizable;
    MinButton = false;
    Icon = "pictures/rondelo/program-icon.svg";

    Picture1.Move(0, 0, ScaleWidth(), 655);
    designToolButton(cmdSave, 0, "Save List", "save");
    designToolButton(cmdPrint, 600, "Print List", "print");
    designToolButton(cmdFontInc, 1800, "Increase Font Size", "list-font-bigger");
    designToolButton(cmdFontDec, 2400, "Decrease Font Size", "list-font-smaller");

    Text1.Move(0, 680, ScaleWidth(), ScaleHeight() - 680);
    Text1.MultiLine = true;
    Text1.scrollBars = tk::ScrollBars::Both;
    Text1.alignment = tk::Alignment::Right;
    Text1.Locked = true;
    Text1.setFont("Arial", firstListFontSize, true);
}

void NumberListWindow::Form_Load()
{
    p.listPlacement.apply(*this);
    Text1.font.size = p.listPlacement.numberListFontSize;
}

void NumberListWindow::Form_Unload(int& cancel)
{
    (void)cancel;
    p.listPlacement.remember(*this);
    p.listPlacement.numberListFontSize = Text1.font.size;
}

void NumberListWindow::Form_Resize() { tk::fitTextPanel(*this, Text1, Picture1); }

frmList::frmList(tk::Program& program) : NumberListWindow(program, "frmList", "cmdList1") {}
void frmList::save() { savelist(p); }
void frmList::print() { printlist(p); }

frmList2::frmList2(tk::Program& program) : NumberListWindow(program, "frmList2", "cmdList2") {}
void frmList2::save() { savelist2(p); }
void frmList2::print() { printlist2(p); }

void showlist(Rondelo& p)
{
    showNumberList<frmList>(p, [&] { return listText(values1(p), p.session.countsMade, p.decimalSeparator()); });
}

void showlist2(Rondelo& p)
{
    showNumberList<frmList2>(
        p, [&] { return listText2(values1(p), values2(p), p.session.countsMade, p.decimalSeparator()).text; });
}

void printlist(Rondelo& p) { printNumberList(p, {}); }
void printlist2(Rondelo& p) { printNumberList(p, values2(p)); }

void savelist(Rondelo& p) { saveNumberList(p, {}); }
void savelist2(Rondelo& p) { saveNumberList(p, values2(p)); }

}  // namespace rondelo
