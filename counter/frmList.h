// The number lists: every value counted so far, shown during a pause in a window of their own, from
// which they print and save. frmList serves one counter, frmList2 two; both share one remembered
// size, place and text size.
#pragma once

#include "counter/rondelo.h"

namespace rondelo {

class NumberListWindow : public RondeloWindow {
public:
    tk::PictureBox Picture1{*this, "Picture1"};
    tk::CommandButton cmdSave;
    tk::CommandButton cmdPrint;
    tk::CommandButton cmdFontInc;
    tk::CommandButton cmdFontDec;
    tk::TextBox Text1{*this, "Text1"};

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;

protected:
    // `prefix` names the buttons: cmdList1Save ... for frmList, cmdList2Save ... for frmList2.
    NumberListWindow(tk::Program& program, std::string name, const std::string& prefix);
    void design() override;
    virtual void save() = 0;
    virtual void print() = 0;
};

class frmList : public NumberListWindow {
public:
    explicit frmList(tk::Program& program);
    tk::CommandButton& cmdList1Save = cmdSave;
    tk::CommandButton& cmdList1Print = cmdPrint;
    tk::CommandButton& cmdList1FontInc = cmdFontInc;
    tk::CommandButton& cmdList1FontDec = cmdFontDec;

protected:
    void save() override;
    void print() override;
};

class frmList2 : public NumberListWindow {
public:
    explicit frmList2(tk::Program& program);
    tk::CommandButton& cmdList2Save = cmdSave;
    tk::CommandButton& cmdList2Print = cmdPrint;
    tk::CommandButton& cmdList2FontInc = cmdFontInc;
    tk::CommandButton& cmdList2FontDec = cmdFontDec;

protected:
    void save() override;
    void print() override;
};

// Build the one-counter or two-counter list of every value so far and show it modally; they return
// when the list window has been closed. A list that cannot be built shows "Too many values to list.".
void showlist(Rondelo& p);
void showlist2(Rondelo& p);

// Print the list: five empty lines, then one line per value. The first step that fails shows
// "The table has not been printed." and nothing more is sent.
void printlist(Rondelo& p);
void printlist2(Rondelo& p);

// Save the list through the Save As dialog, proposing "count<n>.txt". Only a completed save moves n
// on; Cancel and a failure write nothing and say nothing.
void savelist(Rondelo& p);
void savelist2(Rondelo& p);

}  // namespace rondelo
