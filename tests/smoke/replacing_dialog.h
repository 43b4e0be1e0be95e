// A dialog of the X tests' own that replaces itself, as the programs' dialogs that go and come back do.
#pragma once

#include "toolkit/program.h"
#include "toolkit/window.h"

// A dialog whose button unloads it and shows it again, modally, as a window that replaces itself does.
class frmAgain : public tk::Window {
public:
    explicit frmAgain(tk::Program& p) : tk::Window(p, "frmAgain")
    {
        cmdAgain.onClick = [this] {
            ++clicks;
            Unload();
            ShowModal();
        };
    }
    tk::CommandButton cmdAgain{*this, "cmdAgain"};
    int clicks = 0;

protected:
    void design() override
    {
        Caption = "Again";
        borderStyle = tk::BorderStyle::FixedDialog;
        setClientSize(4000, 2500);
        setLeft(600);
        setTop(600);
        cmdAgain.Caption = "Again";
        cmdAgain.Move(1200, 900, 1600, 500);
    }
};
