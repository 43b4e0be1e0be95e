// The pause dialogs: frmPaused for one counter, frmPaused2 for two. One design with one row of
// picture buttons: the choices a pause offers and the mask buttons of the counters in use. They are
// left only through their choice buttons, so every return from showing one carries a choice.
#pragma once

#include "counter/rondelo.h"

namespace rondelo {

class PauseDialog : public RondeloWindow {
public:
    tk::CommandButton cmdStopit{*this, "cmdStopit"};
    tk::CommandButton cmdContinue{*this, "cmdContinue"};
    tk::CommandButton cmdPredict{*this, "cmdPredict"};
    tk::CommandButton cmdGraph{*this, "cmdGraph"};
    tk::CommandButton cmdList{*this, "cmdList"};

    void cmdStopit_Click();
    void cmdContinue_Click();
    void cmdPredict_Click();
    void cmdList_Click();
    void cmdGraph_Click();

protected:
    // Where the choice buttons stand in this dialog, and its inner width.
    struct Layout {
        float predictLeft, graphLeft, listLeft, innerWidth;
    };
    PauseDialog(tk::Program& program, std::string name, Layout layout);
    void design() override;

private:
    // Stores the choice and the dialog's place; Stop unloads the dialog, the others hide it.
    void choose(PauseChoice choice);
    Layout layout_;
};

class frmPaused : public PauseDialog {
public:
    explicit frmPaused(tk::Program& program);
    tk::CommandButton cmdMaskC1{*this, "cmdMaskC1"};

protected:
    void design() override;
};

class frmPaused2 : public PauseDialog {
public:
    explicit frmPaused2(tk::Program& program);
    tk::CommandButton cmdMaskCounter1{*this, "cmdMaskCounter1"};
    tk::CommandButton cmdMaskCounter2{*this, "cmdMaskCounter2"};
    tk::CommandButton cmdMaskBoth{*this, "cmdMaskBoth"};

protected:
    void design() override;
};

}  // namespace rondelo
