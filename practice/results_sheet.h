// The results sheets frmList, frmList2 and frmList3: one design, the sheet of Form1, Form2 and Form3
// sets. The sheet shows the results text of the set that just ended.
#pragma once

#include <string>

#include "program/pelorin.h"
#include "practice/results_text.h"
#include "toolkit/clock.h"

namespace pelorin {

class PracticeWindow;

class ResultsSheet : public PelorinWindow {
public:
    tk::PictureBox Picture1{*this, "Picture1"};
    tk::CommandButton cmdSaveResults{*this, "cmdSaveResults", &Picture1};
    tk::CommandButton cmdPrintResults{*this, "cmdPrintResults", &Picture1};
    tk::CommandButton cmdList1FontInc{*this, "cmdList1FontInc", &Picture1};
    tk::CommandButton cmdList1FontDec{*this, "cmdList1FontDec", &Picture1};
    tk::CommandButton cmdCertificate{*this, "cmdCertificate", &Picture1};
    tk::CommandButton cmdExit{*this, "cmdExit", &Picture1};
    tk::TextBox Text1{*this, "Text1"};

    // --- the sheet's own variables, rebuilt by every load ---
    std::string resultsText;
    std::int16_t finishMinute = 0;
    std::string finishMinuteText;
    std::int16_t totalMinutes = 0;
    std::int16_t remainingSeconds = 0;
    // The moment the text was built: its completion line and the results file name both state it.
    tk::DateTime resultsBuilt;

    void cmdSaveResults_Click();
    void cmdPrintResults_Click();
    void cmdList1FontInc_Click();
    void cmdList1FontDec_Click();
    void cmdCertificate_Click();
    void cmdExit_Click();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;

protected:
    explicit ResultsSheet(tk::Program& program, std::string name);
    void design() override;
    // The practice window whose sets this sheet shows.
    virtual PracticeWindow& partner() = 0;

private:
    void applyPlacement();
};

class frmList : public ResultsSheet {
public:
    explicit frmList(tk::Program& program) : ResultsSheet(program, "frmList") {}

protected:
    PracticeWindow& partner() override;
};

class frmList2 : public ResultsSheet {
public:
    explicit frmList2(tk::Program& program) : ResultsSheet(program, "frmList2") {}

protected:
    PracticeWindow& partner() override;
};

class frmList3 : public ResultsSheet {
public:
    explicit frmList3(tk::Program& program) : ResultsSheet(program, "frmList3") {}

protected:
    PracticeWindow& partner() override;
};

}  // namespace pelorin
