// The four modal dialogs of New User: first name, surname, birth month and birth year. None can be
// cancelled: OK (or a double-click in a list) goes on only with an entry.
#pragma once

#include <string>

#include "program/pelorin.h"

namespace pelorin {

// A text dialog (first name, surname) or a list dialog (month, year): one design, told once.
class PupilDialog : public PelorinWindow {
public:
    tk::Label Label1{*this, "Label1"};
    tk::CommandButton Command1{*this, "Command1"};
    tk::Image Image1{*this, "Image1"};

    void Command1_Click();

protected:
    struct Look {
        float width, height;
        const char* prompt;
        float okLeft, okTop;
        float pictureLeft, pictureTop, pictureSize;
    };
    PupilDialog(tk::Program& program, std::string name, const Look& look);
    void design() override;
    // The entry as typed or picked.
    virtual const std::string& entry() const = 0;
    virtual void store(const std::string& entry) = 0;
    virtual void entryRefused() {}

private:
    Look look_;
};

class PupilTextDialog : public PupilDialog {
protected:
    PupilTextDialog(tk::Program& program, std::string name, const Look& look, tk::TextBox& box)
        : PupilDialog(program, std::move(name), look), box_(box) {}
    void design() override;
    const std::string& entry() const override { return box_.Text; }
    void entryRefused() override { box_.SetFocus(); }

private:
    tk::TextBox& box_;
};

class frmChristian final : public PupilTextDialog {
public:
    explicit frmChristian(tk::Program& program);
    tk::TextBox txtChristian{*this, "txtChristian"};

protected:
    void store(const std::string& entry) override { p.pupil.firstName = entry; }
};

class frmSurname final : public PupilTextDialog {
public:
    explicit frmSurname(tk::Program& program);
    tk::TextBox txtSurname{*this, "txtSurname"};

protected:
    void store(const std::string& entry) override { p.pupil.surname = entry; }
};

class PupilListDialog : public PupilDialog {
public:
    tk::ListBox List1{*this, "List1"};
    void List1_DblClick() { Command1_Click(); }

protected:
    PupilListDialog(tk::Program& program, std::string name, const Look& look, float listWidth);
    void design() override;
    const std::string& entry() const override { return List1.Text; }

private:
    float listWidth_;
};

class frmMonth final : public PupilListDialog {
public:
    explicit frmMonth(tk::Program& program);

protected:
    void design() override;
    void store(const std::string& entry) override { p.pupil.birthMonthName = entry; }
};

class frmYear final : public PupilListDialog {
public:
    explicit frmYear(tk::Program& program);
    void Form_Load() override;

protected:
    void store(const std::string& entry) override { p.pupil.birthYear = entry; }
};

// How many birth years the year list offers, ending with the current year.
constexpr int birthYearsOffered = 16;

}  // namespace pelorin
