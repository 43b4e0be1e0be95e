// The certificate pages: frmCert (black and white) and frmCertCol (colour). A page is loaded, printed
// as an image of the window and unloaded; it is never shown on screen.
#pragma once

#include <array>

#include "program/pelorin.h"

namespace pelorin {

// The one design of both pages; they differ only in colours and pictures.
class CertificatePage : public PelorinWindow {
public:
    struct Look {
        tk::Colour headingColour;    // Label1, Label3, Label4
        tk::Colour objectiveColour;  // Label2
        const char* borderHorizontal;
        const char* borderVertical;
        const char* heading;
        const char* star;
    };

    CertificatePage(tk::Program& program, std::string name, Look look);

    // The labels stand behind the pictures: a label's white box that reaches under a border strip
    // leaves the strip whole.
    tk::Label Label1{*this, "Label1"};    // "Well done"
    tk::Label Label3{*this, "Label3"};    // the pupil's name
    tk::Label Label2{*this, "Label2"};    // the objective
    tk::Label Label4{*this, "Label4"};    // the date line
    tk::Image Image7{*this, "Image7"};    // border strips: top, bottom, left, right
    tk::Image Image8{*this, "Image8"};
    tk::Image Image9{*this, "Image9"};
    tk::Image Image10{*this, "Image10"};
    tk::Image Image1{*this, "Image1"};    // heading picture
    tk::Image Image2{*this, "Image2"};    // five stars
    tk::Image Image3{*this, "Image3"};
    tk::Image Image4{*this, "Image4"};
    tk::Image Image5{*this, "Image5"};
    tk::Image Image6{*this, "Image6"};

    void Form_Load() override;

protected:
    void design() override;

private:
    Look look_;
};

class frmCert : public CertificatePage {
public:
    explicit frmCert(tk::Program& program);
};

class frmCertCol : public CertificatePage {
public:
    explicit frmCertCol(tk::Program& program);
};

}  // namespace pelorin
