// The graph window: the values counted so far as a line or bar graph, with buttons to save it as a
// bitmap, print it, and switch between the two kinds. Each graph is drawn in a freshly loaded window.
#pragma once

#include "counter/rondelo.h"
#include "toolkit/graph.h"

namespace rondelo {

class frmGraph : public RondeloWindow {
public:
    explicit frmGraph(tk::Program& program);

    tk::PictureBox Picture1{*this, "Picture1"};  // the button panel, not docked
    tk::CommandButton cmdGraphSave{*this, "cmdGraphSave", &Picture1};
    tk::CommandButton cmdGraphPrint{*this, "cmdGraphPrint", &Picture1};
    tk::CommandButton cmdBar{*this, "cmdBar", &Picture1};
    tk::CommandButton cmdLine{*this, "cmdLine", &Picture1};
    tk::Graph Graph1{*this, "Graph1"};

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void cmdLine_Click();

protected:
    void design() override;
};

}  // namespace rondelo
