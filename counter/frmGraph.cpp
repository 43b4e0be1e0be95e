#include "counter/frmGraph.h"

#include "counter/graphs.h"

namespace rondelo {

namespace {
// The graph stands below the button panel, this far from the window's top.
constexpr float graphTop = 690;
}  // namespace

frmGraph::frmGraph(tk::Program& program) : RondeloWindow(program, "frmGraph")
{
    cmdGraphSave.onClick = [this] { savegraph(p); };
    cmdGraphPrint.onClick = [this] { printgraph(p); };
    cmdBar.onClick = [this] { showbargraph(p); };
    cmdLine.onClick = [this] { cmdLine_Click(); };
}

void frmGraph::design()
{
    Caption = "Rondelo Graph";
    borderStyle = tk::BorderStyle::Sizable;
    Icon = "pictures/rondelo/program-icon.svg";
    setClientSize(10500, 7200);

    Picture1.Move(0, 0, 10500, 655);
    designToolButton(cmdGraphSave, 0, "Save Graph", "save");
    designToolButton(cmdGraphPrint, 600, "Print Graph", "print");
    designToolButton(cmdBar, 1800, "Bar Graph", "bar-graph");
    designToolButton(cmdLine, 2400, "Line Graph", "line-graph");
    // Read across a classroom: the graph's labels are larger than a dialog's.
    Graph1.setFont("Arial", 12);
    Graph1.Move(0, graphTop, 10500, 7200 - graphTop);
}

void frmGraph::Form_Load() { p.graphPlacement.apply(*this); }

void frmGraph::Form_Resize()
{
    Picture1.Width = ScaleWidth();
    Graph1.Width = ScaleWidth();
    // A window too low for the graph (a minimised one) keeps the graph's last height.
    if (ScaleHeight() >= graphTop)
        Graph1.Height = ScaleHeight() - graphTop;
}

void frmGraph::Form_Unload(int&) { p.graphPlacement.remember(*this); }

void frmGraph::cmdLine_Click()
{
    Unload();
    showlinegraph(p);
}

}  // namespace rondelo
