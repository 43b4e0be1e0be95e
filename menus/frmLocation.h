// The results-folder chooser: a drive list, a folder list that opens a folder on a single click, and
// the chosen folder in a box that cannot be typed in. OK makes it the results folder.
#pragma once

#include "program/pelorin.h"

namespace pelorin {

class frmLocation : public PelorinWindow {
public:
    explicit frmLocation(tk::Program& program);

    tk::Label Label1{*this, "Label1"};
    tk::DriveListBox Drive1{*this, "Drive1"};
    tk::DirListBox Dir1{*this, "Dir1"};
    tk::Label Label2{*this, "Label2"};
    tk::TextBox txtSavepath{*this, "txtSavepath"};
    tk::CommandButton cmdOK{*this, "cmdOK"};
    tk::CommandButton cmdCancel{*this, "cmdCancel"};

    void Form_Load() override;
    void cmdOK_Click();
    void cmdCancel_Click();
    void Drive1_Change();
    void Dir1_Change();
    void Dir1_Click();

protected:
    void design() override;

private:
    // Shows a folder: its drive, the folder itself, and the text of the box.
    void showFolder(const std::string& folder);
    bool fallingBack_ = false;
};

}  // namespace pelorin
