// The title window shown while pelorin starts. It has no code of its own: the main menu shows,
// repaints and unloads it.
#pragma once

#include "program/pelorin.h"

namespace pelorin {

class frmTitle : public PelorinWindow {
public:
    explicit frmTitle(tk::Program& program);

    tk::Label lblTitle{*this, "lblTitle"};
    tk::Label lblVersion{*this, "lblVersion"};
    tk::Image imgEmblemLeft{*this, "imgEmblemLeft"};
    tk::Image imgEmblemRight{*this, "imgEmblemRight"};
    tk::PictureBox picShapes{*this, "picShapes"};
    tk::Image imgPupil{*this, "imgPupil"};

protected:
    void design() override;
};

}  // namespace pelorin
