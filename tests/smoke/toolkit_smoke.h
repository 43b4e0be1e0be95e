// What the Qt face's own smoke tests share: small windows of the tests' own and the fixture that shows
// them as real widgets on Qt's offscreen platform, driven with input queued as the platform queues it.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QWidget>

#include "smoke_util.h"
#include "toolkit/program.h"

namespace smoke {

// A fixed window for the smoke tests: a question label, a help button, an answer box, OK as the
// default button, two option buttons and a check box. Each handler counts its own calls and
// appends a word to taken, so a test can check both how often input arrived and in what order.
class frmSmoke : public tk::Window {
public:
    explicit frmSmoke(tk::Program& p) : tk::Window(p, "frmSmoke")
    {
        lblQuestion.onClick = [this] {
            ++labelClicks;
            taken.push_back("label");
        };
        cmdHelp.onClick = [this] {
            ++helpClicks;
            taken.push_back("help");
        };
        txtAnswer.onChange = [this] {
            ++changes;
            taken.push_back("typed " + txtAnswer.Text);
        };
        // OK empties the answer and recaptions the label, so a test can see a handler's changes
        // reach the widgets once it returns.
        cmdOK.onClick = [this] {
            ++okClicks;
            taken.push_back("OK");
            txtAnswer.Text.clear();
            lblQuestion.Caption = "Well done";
        };
    }
    tk::Label lblQuestion{*this, "lblQuestion"};
    tk::CommandButton cmdHelp{*this, "cmdHelp"};
    tk::TextBox txtAnswer{*this, "txtAnswer"};
    tk::CommandButton cmdOK{*this, "cmdOK"};
    tk::OptionButton optEasy{*this, "optEasy"};
    tk::OptionButton optHard{*this, "optHard"};
    tk::CheckBox chkSound{*this, "chkSound"};
    int labelClicks = 0, helpClicks = 0, changes = 0, okClicks = 0;
    bool refuseClose = false;
    std::vector<std::string> taken;  // the user's actions in the order the handlers ran

protected:
    // The close attempt is always recorded first; cancel becomes 1 while refuseClose is set, which
    // keeps the window loaded, and 0 lets it unload.
    void Form_Unload(int& cancel) override
    {
        taken.push_back("close");
        cancel = refuseClose ? 1 : 0;
    }
    // Places and sizes are in twips: at 15 twips per pixel, Move(1500, 450, 3000, 375) puts the
    // label at 100, 30 pixels with a size of 200 by 25.
    void design() override
    {
        Caption = "Smoke";
        Icon = "pictures/program-icon.svg";
        borderStyle = tk::BorderStyle::FixedSingle;
        setClientSize(6600, 3600);
        setLeft(300);
        setTop(450);
        lblQuestion.Caption = "What is 6 x 7?";
        lblQuestion.setFont("Comic Sans MS", 14, true);
        lblQuestion.Move(1500, 450, 3000, 375);
        cmdHelp.Picture = "pictures/help.svg";
        cmdHelp.ToolTipText = "Help";
        cmdHelp.Move(4800, 150, 1095, 615);
        txtAnswer.alignment = tk::Alignment::Center;
        txtAnswer.Move(1500, 1200, 1500, 495);
        txtAnswer.TabIndex = 0;
        cmdOK.Caption = "OK";
        cmdOK.Move(3300, 1200, 1200, 495);
        cmdOK.setDefault(true);
        cmdOK.TabIndex = 1;
        optEasy.Caption = "Easy";
        optEasy.Move(1500, 2100, 1500, 300);
        // -1 is the chosen state of an option button, so Easy starts checked and Hard clear.
        optEasy.Value = -1;
        optHard.Caption = "Hard";
        optHard.Move(1500, 2500, 1500, 300);
        chkSound.Caption = "Sound";
        chkSound.Move(3300, 2100, 1500, 300);
    }
};

// A dialog whose Close button hides it, which is what ends a ShowModal loop, and whose End button
// ends the whole program.
class frmModal : public tk::Window {
public:
    explicit frmModal(tk::Program& p) : tk::Window(p, "frmModal")
    {
        cmdClose.onClick = [this] { Hide(); };
        cmdEnd.onClick = [this] { program().End(); };
    }
    tk::CommandButton cmdClose{*this, "cmdClose"};
    tk::CommandButton cmdEnd{*this, "cmdEnd"};

protected:
    void design() override
    {
        Caption = "Modal";
        borderStyle = tk::BorderStyle::FixedDialog;
        setClientSize(3000, 1500);
        cmdClose.Caption = "Close";
        cmdClose.Left = 150, cmdClose.Top = 150, cmdClose.Width = 1200, cmdClose.Height = 495;
        cmdEnd.Caption = "End";
        cmdEnd.Left = 1500, cmdEnd.Top = 150, cmdEnd.Width = 1200, cmdEnd.Height = 495;
    }
};

// Members are built in declaration order, so the application exists before the program, and the
// program before the face that turns its windows into widgets.
class QtFaceSmoke : public ::testing::Test {
protected:
    QApplication& app = smoke::app();
    tk::Program program{"Smoke"};
    tk::qt::QtFace face{program, CLASSROOM_ASSETS_DIR};

    // Loads frmSmoke through the program, shows it and pumps events, so its real widgets exist and
    // are placed before a test touches them.
    frmSmoke& shown()
    {
        frmSmoke& w = program.win<frmSmoke>();
        w.Show();
        smoke::pump();
        return w;
    }
    // qobject_cast yields null when the control's widget is not a W, which is why tests check the
    // result with ASSERT_NE before using it.
    template <class W = QWidget>
    W* widget(const tk::Control& c)
    {
        return qobject_cast<W*>(face.widgetFor(c));
    }
};

}  // namespace smoke
