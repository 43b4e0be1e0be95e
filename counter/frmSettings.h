// The settings dialog "Change Settings": the counters' first numbers, first steps and step changes,
// whether counter 2 is in use and the speed, with an on-screen keypad for a classroom board.
#pragma once

#include <array>

#include "counter/keypad.h"
#include "counter/rondelo.h"

namespace rondelo {

class frmSettings : public RondeloWindow {
public:
    explicit frmSettings(tk::Program& program);

    // Counter 1 and counter 2, each a frame with three labelled boxes.
    tk::Frame Frame1{*this, "Frame1"};
    tk::Label lblF{*this, "lblF", &Frame1};
    tk::Label lblS{*this, "lblS", &Frame1};
    tk::Label lblI{*this, "lblI", &Frame1};
    tk::TextBox txtF{*this, "txtF", &Frame1};
    tk::TextBox txtS{*this, "txtS", &Frame1};
    tk::TextBox txtI{*this, "txtI", &Frame1};
    tk::Frame Frame2{*this, "Frame2"};
    tk::Label lblF2{*this, "lblF2", &Frame2};
    tk::Label lblS2{*this, "lblS2", &Frame2};
    tk::Label lblI2{*this, "lblI2", &Frame2};
    tk::TextBox txtF2{*this, "txtF2", &Frame2};
    tk::TextBox txtS2{*this, "txtS2", &Frame2};
    tk::TextBox txtI2{*this, "txtI2", &Frame2};
    tk::CheckBox chkC2on{*this, "chkC2on", &Frame2};
    tk::Label lblSpeed{*this, "lblSpeed"};
    tk::TextBox txtSpeed{*this, "txtSpeed"};
    tk::CommandButton cmdOK{*this, "cmdOK"};
    tk::CommandButton cmdCancel{*this, "cmdCancel"};

    // The keypad panel, docked at the right or the left edge.
    tk::PictureBox Picture1{*this, "Picture1"};
    tk::CommandButton cmd0{*this, "cmd0", &Picture1};
    tk::CommandButton cmd1{*this, "cmd1", &Picture1};
    tk::CommandButton cmd2{*this, "cmd2", &Picture1};
    tk::CommandButton cmd3{*this, "cmd3", &Picture1};
    tk::CommandButton cmd4{*this, "cmd4", &Picture1};
    tk::CommandButton cmd5{*this, "cmd5", &Picture1};
    tk::CommandButton cmd6{*this, "cmd6", &Picture1};
    tk::CommandButton cmd7{*this, "cmd7", &Picture1};
    tk::CommandButton cmd8{*this, "cmd8", &Picture1};
    tk::CommandButton cmd9{*this, "cmd9", &Picture1};
    tk::CommandButton cmdPoint{*this, "cmdPoint", &Picture1};
    tk::CommandButton cmdNegative{*this, "cmdNegative", &Picture1};
    tk::CommandButton Command1{*this, "Command1", &Picture1};  // DEL
    tk::CommandButton Command2{*this, "Command2", &Picture1};  // TAB
    tk::CommandButton cmdSwitch{*this, "cmdSwitch", &Picture1};  // Move Keypad

    // The dialog's own variables: they live on while the dialog is unloaded.
    Keypad keypad;

    // The box the keypad numbers `box`; box 0 is none.
    tk::TextBox* box(Keypad::Box box);
    std::array<tk::CommandButton*, 10> digitKeys();

    void Form_Load() override;
    void boxGotFocus(Keypad::Box box);
    void digitClick(char digit);
    void cmdPoint_Click();
    void cmdNegative_Click();
    void Command1_Click();
    void Command2_Click();
    void cmdSwitch_Click();
    void chkC2on_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void design() override;

private:
    // Runs an editing key on the current box's text.
    template <class Key>
    void edit(Key&& key);
    void dockKeypad(bool onRight);
    void close();
};

// Fills the settings dialog from the settings in force and shows it modally over the main window;
// returns when OK or Cancel has closed it.
void showsettings(Rondelo& p);

}  // namespace rondelo
