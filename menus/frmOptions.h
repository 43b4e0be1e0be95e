// The teacher options dialog: how many questions a set has, the target time per question, which
// print buttons the results sheet offers, the certificate style and how results are saved. Loaded
// when shown, unloaded when closed, so every opening starts from the options in force.
#pragma once

#include "program/pelorin.h"

namespace pelorin {

class frmOptions : public PelorinWindow {
public:
    explicit frmOptions(tk::Program& program);

    tk::TabControl SSTab1{*this, "SSTab1"};
    // "Difficulty"
    tk::Label lblHowManyQuestions{*this, "lblHowManyQuestions", &SSTab1};
    tk::ComboBox ComboQuestions{*this, "ComboQuestions", &SSTab1};
    tk::Label Label1{*this, "Label1", &SSTab1};
    tk::ComboBox ComboTime{*this, "ComboTime", &SSTab1};
    // "Printing"
    tk::Label Label2{*this, "Label2", &SSTab1};
    tk::CheckBox chkEnablePR{*this, "chkEnablePR", &SSTab1};
    tk::Frame Frame1{*this, "Frame1", &SSTab1};
    tk::OptionButton optBW{*this, "optBW", &Frame1};
    tk::Label Label3{*this, "Label3", &Frame1};
    tk::OptionButton optCOL{*this, "optCOL", &Frame1};
    tk::Label Label4{*this, "Label4", &Frame1};
    // Stands on the frame's caption line, in front of the frame.
    tk::CheckBox chkEnablePC{*this, "chkEnablePC", &SSTab1};
    // "Saving"
    tk::Frame Frame2{*this, "Frame2", &SSTab1};
    tk::OptionButton optManual{*this, "optManual", &Frame2};
    tk::Label Label5{*this, "Label5", &Frame2};
    tk::OptionButton optAuto{*this, "optAuto", &Frame2};
    tk::Label Label6{*this, "Label6", &Frame2};
    tk::OptionButton optDisable{*this, "optDisable", &Frame2};
    tk::Label Label7{*this, "Label7", &Frame2};
    tk::CommandButton Command1{*this, "Command1", &SSTab1};

    tk::CommandButton cmdOK{*this, "cmdOK"};
    tk::CommandButton cmdCancel{*this, "cmdCancel"};

    void Form_Load() override;
    void cmdOK_Click();
    void cmdCancel_Click();
    void Command1_Click();
    void chkEnablePC_Click();
    void optBW_Click();
    void optCOL_Click();

protected:
    void design() override;

private:
    void enableCertificateStyle(bool on);
};

}  // namespace pelorin
