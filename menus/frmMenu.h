// The main menu: pelorin's only way in. Its load shows the title window, gives the teacher options
// their start values, hands the practice windows the year-menu pages and lays the menu out from its
// inner width.
#pragma once

#include <array>
#include <cstdint>

#include "program/pelorin.h"

namespace pelorin {

class frmMenu : public PelorinWindow {
public:
    explicit frmMenu(tk::Program& program);

    tk::Frame Frame1{*this, "Frame1"};
    tk::CommandButton cmdUser{*this, "cmdUser", &Frame1};
    tk::CommandButton smdOptions{*this, "smdOptions", &Frame1};
    tk::CommandButton cmdHelp{*this, "cmdHelp", &Frame1};
    tk::CommandButton cmdQuit{*this, "cmdQuit", &Frame1};
    tk::Label lblGreeting{*this, "lblGreeting"};
    tk::Label lblName{*this, "lblName"};
    tk::Label lblYearGrp{*this, "lblYearGrp"};
    tk::Label lblAge{*this, "lblAge"};
    tk::Image Image1{*this, "Image1"};
    tk::Label lblY1{*this, "lblY1"}, lblY2{*this, "lblY2"}, lblY3{*this, "lblY3"};
    tk::Label lblY4{*this, "lblY4"}, lblY5{*this, "lblY5"}, lblY6{*this, "lblY6"};
    // The year labels in order: yearLabels[0] is lblY1.
    std::array<tk::Label*, 6> yearLabels() { return {&lblY1, &lblY2, &lblY3, &lblY4, &lblY5, &lblY6}; }

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void cmdUser_Click();
    void smdOptions_Click();
    void cmdHelp_Click();
    void cmdQuit_Click();
    void lblY_Click(int year);

    // Form-level state: it lives for the whole run.
    tk::Flag16 pupilEntered = False;
    std::int32_t ageInMonths = 0;
    std::int32_t ageYears = 0;
    std::int32_t ageMonths = 0;
    std::int16_t yearGroup = 0;

protected:
    void design() override;

private:
    void layout();
    bool quitAnsweredYes();
};

}  // namespace pelorin
