// The title window shown while rondelo starts. It has no code of its own: the main window's load
// shows, repaints and unloads it.
#pragma once

#include "counter/rondelo.h"

namespace rondelo {

class frmCountTitle : public RondeloWindow {
public:
    explicit frmCountTitle(tk::Program& program);

    tk::Label Label1{*this, "Label1"};
    tk::Image Image1{*this, "Image1"};
    tk::Image Image2{*this, "Image2"};
    tk::Label Label6{*this, "Label6"};

protected:
    void design() override;
};

}  // namespace rondelo
