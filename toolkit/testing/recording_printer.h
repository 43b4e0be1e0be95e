// The headless printer: records every document it is sent, and fails the calls a test asks it to.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "toolkit/graph.h"
#include "toolkit/printer.h"
#include "toolkit/types.h"

namespace tk::testing {

// One label of a printed window, as it stood when the window was printed.
struct PrintedLabel {
    std::string name;
    std::string caption;
    Font font;
    Colour foreColor = 0;
    float left = 0, top = 0, width = 0, height = 0;
};

struct PrintedPicture {
    std::string name;
    std::string picture;
    float left = 0, top = 0, width = 0, height = 0;
};

struct PrintedWindow {
    std::string window;
    float width = 0, height = 0;  // the inner area, twips
    Colour backColor = 0;
    std::vector<PrintedLabel> labels;
    std::vector<PrintedPicture> pictures;
    const PrintedLabel* label(const std::string& name) const;
};

// A graph as it stood when it was printed.
struct PrintedGraph {
    std::string window, name;
    float width = 0, height = 0;  // twips
    GraphModel model;
};

// A document as the printer received it: text lines (one per printed line), one window image or one graph.
struct PrintedDocument {
    std::vector<std::string> lines;  // in the printer's default font, tabs kept
    TabStops tabStops;               // the stops in force when the document was started
    std::vector<PrintedWindow> windows;
    std::vector<PrintedGraph> graphs;
    bool sent = false;  // ended and sent to the printer
    bool killed = false;  // dropped unsent
};

class RecordingPrinter : public Printer {
public:
    void print(const std::string& text) override;
    void endDoc() override;
    void killDoc() override;
    void printForm(const Window& window) override;
    void printGraph(const Graph& graph) override;

    // Calls count from 1 across the printer's life; the calls named here throw PrinterError.
    void failCalls(std::set<int> calls) { failing_ = std::move(calls); }
    void failEveryCall(bool on = true) { failAll_ = on; }
    int calls() const { return calls_; }

    // Documents sent or dropped, then the one being written (not sent), if any.
    const std::vector<PrintedDocument>& documents() const { return documents_; }
    bool open() const { return open_; }

private:
    void call();
    PrintedDocument& current();
    // A picture is a job of its own, apart from any text document being written.
    void addJob(PrintedDocument doc);

    std::vector<PrintedDocument> documents_;
    bool open_ = false;
    std::set<int> failing_;
    bool failAll_ = false;
    int calls_ = 0;
};

}  // namespace tk::testing
