// A window holding a long list in a text box, as the counter's number list does, beside a label and a
// button that changes only the label: for the smoke test and the benchmark of the face's syncing.
#pragma once

#include <string>

#include "toolkit/window.h"

namespace tk::testing {

class frmNumbers : public tk::Window {
public:
    explicit frmNumbers(tk::Program& p) : tk::Window(p, "frmNumbers")
    {
        cmdNext.onClick = [this] { lblCount.Caption = std::to_string(++clicks); };
    }
    tk::TextBox txtList{*this, "txtList"};
    tk::Label lblCount{*this, "lblCount"};
    tk::CommandButton cmdNext{*this, "cmdNext"};
    int clicks = 0;

    // The lines "1" to `count`, each ended as the windows' code ends them.
    static std::string lines(int count)
    {
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += std::to_string(i) + "\r\n";
        return text;
    }

protected:
    void design() override
    {
        Caption = "Numbers";
        setClientSize(6000, 4500);
        txtList.MultiLine = true;
        txtList.Locked = true;
        txtList.scrollBars = tk::ScrollBars::Both;
        txtList.Move(0, 0, 4500, 4500);
        lblCount.Move(4650, 150, 1200, 375);
        cmdNext.Caption = "Next";
        cmdNext.Move(4650, 750, 1200, 495);
    }
};

}  // namespace tk::testing
