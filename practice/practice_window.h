// The practice windows Form1, Form2 and Form3: one design, told once here. They differ only in how
// many numbers a question has (their question row), the widths of the row and the results sheet
// that ends their sets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "practice/catalogue.h"
#include "program/pelorin.h"

namespace pelorin {

class PracticeWindow : public PelorinWindow {
public:
    // --- the toolbar strip ---
    tk::Frame Frame1{*this, "Frame1"};
    tk::CommandButton CmdFontInc{*this, "CmdFontInc", &Frame1};
    tk::CommandButton CmdFontDec{*this, "CmdFontDec", &Frame1};
    tk::CommandButton CmdTextCol{*this, "CmdTextCol", &Frame1};
    tk::CommandButton CmdBackCol{*this, "CmdBackCol", &Frame1};
    tk::CommandButton CmdPlay{*this, "CmdPlay", &Frame1};
    tk::CommandButton cmdNext{*this, "cmdNext", &Frame1};
    tk::CommandButton cmdQuit{*this, "cmdQuit", &Frame1};

    // --- the question row (the windows with more numbers add their own labels) ---
    tk::Label lblNum1{*this, "lblNum1"};
    tk::Label lblOpp{*this, "lblOpp"};
    tk::Label lblNum2{*this, "lblNum2"};
    tk::Label lblEquals{*this, "lblEquals"};
    tk::TextBox txtAnswer{*this, "txtAnswer"};

    // --- the feedback line, and the help lines made after it so they stand in front of it ---
    tk::Label lblMessage{*this, "lblMessage"};
    tk::Label lblMessage2{*this, "lblMessage2"};
    tk::Label lblMessage3{*this, "lblMessage3"};
    tk::Label lblMessage4{*this, "lblMessage4"};
    tk::Label lblMessage5{*this, "lblMessage5"};

    // --- the window's own variables; they outlive an unload ---
    tk::Flag16 awaitingCorrectAnswer = False;
    double questionShownTime = 0;  // seconds of the day when the open question was shown
    std::int16_t praiseNumber = 0;

    PracticeWindowId id() const { return id_; }
    // lblNum1, lblNum2, ... and lblOpp, lblOpp2, ... of this window, in row order.
    const std::vector<tk::Label*>& numberLabels() const { return numbers_; }
    const std::vector<tk::Label*>& operatorLabels() const { return operators_; }
    // The normal question row, left to right: numbers and signs, "=", the answer box.
    std::vector<tk::Control*> questionRow();

    // The results sheet of this window, not loaded by the asking.
    virtual tk::Window& resultsSheet() = 0;

    // --- handlers: the set flow (set_flow.h) and the display choices (display_choices.h) ---
    void CmdPlay_Click();
    void cmdNext_Click();
    void cmdQuit_Click();
    void CmdBackCol_Click();
    void CmdTextCol_Click();
    void CmdFontInc_Click();
    void CmdFontDec_Click();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;

protected:
    PracticeWindow(tk::Program& program, std::string name, PracticeWindowId id, float numberWidth,
                   float answerWidth);
    // The derived window names its further row labels, in row order.
    void addRowLabels(std::vector<tk::Label*> numbers, std::vector<tk::Label*> operators);
    void design() override;

private:
    PracticeWindowId id_;
    float numberWidth_;
    float answerWidth_;
    std::vector<tk::Label*> numbers_;
    std::vector<tk::Label*> operators_;
};

class Form1 : public PracticeWindow {
public:
    explicit Form1(tk::Program& program);
    tk::Window& resultsSheet() override;
};

class Form2 : public PracticeWindow {
public:
    explicit Form2(tk::Program& program);
    tk::Label lblOpp2{*this, "lblOpp2"};
    tk::Label lblNum3{*this, "lblNum3"};

    tk::Window& resultsSheet() override;
};

class Form3 : public PracticeWindow {
public:
    explicit Form3(tk::Program& program);
    tk::Label lblOpp2{*this, "lblOpp2"};
    tk::Label lblNum3{*this, "lblNum3"};
    tk::Label lblOpp3{*this, "lblOpp3"};
    tk::Label lblNum4{*this, "lblNum4"};

    tk::Window& resultsSheet() override;
};

// The practice window of a catalogue row's window id.
PracticeWindow& practiceWindow(Pelorin& p, PracticeWindowId id);

// Places the question row of one window: the middle element centred on the inner width, the others
// flush against their neighbours. The missing-number order (answer box between the sign and "=")
// applies only to Form1, whose questions are the only ones that have it. Changes only Left.
void placequestionrow(PracticeWindow& window, bool missingNumberOrder);

// Places the feedback line and the four help lines below the question row. Changes only Top.
void placemessages(PracticeWindow& window);

// Lays out all three practice windows for the objective in settings.objectiveNumber and shows its
// worked example; the last step of every launch.
void setupobjective(Pelorin& p);

}  // namespace pelorin
