/*
 * Lays out a printable certificate and fills it in for the current pupil. CertificatePage::design
 * sets the window's frame and size, then places four border strips, a heading picture, four labels
 * and five stars, taking colours and picture files from the Look it was built with. Form_Load
 * replaces the sample captions with the pupil's name, the objective from the settings and today's
 * date. frmCert and frmCertCol are the same page built with two different Looks.
 */
#include "practice/frmCert.h"

#include "toolkit/numtext.h"

namespace pelorin {

namespace {

constexpr tk::Colour white = 0x00FFFFFF;
constexpr tk::Colour darkBlue = 0x00C00000;
constexpr tk::Colour red = 0x000000FF;

// Picture paths are taken relative to the pictures folder, and Stretch makes each picture fill its
// box whatever its own size.
void picture(tk::Control& c, const char* file, float left, float top, float width, float height)
{
    c.Move(left, top, width, height);
    c.Picture = std::string("pictures/") + file;
    c.Stretch = true;
}

// Every label shares one font face, centring and a white back; only size, weight, colour and box
// vary.
void label(tk::Control& c, float size, bool bold, tk::Colour colour, float left, float top, float width, float height)
{
    c.Move(left, top, width, height);
    c.setFont("Comic Sans MS", size, bold);
    c.alignment = tk::Alignment::Center;
    c.BackColor = white;
    c.ForeColor = colour;
}

}  // namespace

CertificatePage::CertificatePage(tk::Program& program, std::string name, Look look)
    : PelorinWindow(program, std::move(name)), look_(look)
{
}

void CertificatePage::design()
{
    Caption.clear();
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    ShowInTaskbar = false;
    BackColor = tk::colours::windowBackground;
    setClientSize(11880, 15240);

    picture(Image7, look_.borderHorizontal, 705, 1005, 10380, 300);
    picture(Image8, look_.borderHorizontal, 720, 14085, 10380, 300);
    picture(Image9, look_.borderVertical, 705, 1320, 315, 12795);
    picture(Image10, look_.borderVertical, 10785, 1320, 315, 12795);
    picture(Image1, look_.heading, 1320, 1680, 9135, 3645);

    label(Label1, 36, true, look_.headingColour, 1080, 5520, 9675, 1095);
    Label1.Caption = "Well done";
    label(Label3, 36, true, look_.headingColour, 1200, 6480, 9675, 1095);
    Label3.Caption = "Sample Pupil";
    label(Label2, 24, false, look_.objectiveColour, 1200, 8160, 9435, 2775);
    Label2.WordWrap = true;
    Label2.Caption = "A learning objective.";
    label(Label4, 24, false, look_.headingColour, 1920, 11160, 7995, 735);
    Label4.Caption = "Achieved on 01/01/2000";

    // The stars step 1920 apart and are 1815 wide, so the last runs from 8880 to 10695, inside the
    // right strip at 10785.
    tk::Image* stars[] = {&Image2, &Image3, &Image4, &Image5, &Image6};
    const float lefts[] = {1200, 3120, 5040, 6960, 8880};
    for (int i = 0; i < 5; ++i)
        picture(*stars[i], look_.star, lefts[i], 12240, 1815, 1695);
}

void CertificatePage::Form_Load()
{
    Label3.Caption = p.pupil.firstName + " " + p.pupil.surname;
    // A name over 25 characters drops from 36 to 24 points so it fits the 9675-wide label; a
    // 26-character name gets 24.
    Label3.font.size = tk::characterCount(Label3.Caption) > 25 ? 24.0f : 36.0f;
    Label2.Caption = p.settings.objectiveCaption + ".";
    Label4.Caption = "Achieved on " + p.shortDate(p.clock().now());
}

frmCert::frmCert(tk::Program& program)
    : CertificatePage(program, "frmCert",
                      {tk::colours::windowText, tk::colours::windowText, "certificate-border-horizontal-bw.svg",
                       "certificate-border-vertical-bw.svg", "certificate-heading-bw.svg", "star-grey.svg"})
{
}

frmCertCol::frmCertCol(tk::Program& program)
    : CertificatePage(program, "frmCertCol",
                      {darkBlue, red, "certificate-border-horizontal-colour.svg",
                       "certificate-border-vertical-colour.svg", "certificate-heading-colour.svg", "star-gold.svg"})
{
}

}  // namespace pelorin
