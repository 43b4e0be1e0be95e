// The printer: the system's default printer as the windows' code sees it. Every call can fail on its
// own, so a caller can trap each step, report it and go on with the next one.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tk {

class Graph;
class Window;

// Whatever stops a printing call: no printer, a refused job, a failed page.
struct PrinterError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a tab in a printed line moves the text on to, in twips from the left margin: the first stop
// right of where the line stands. The stops given come first; past the last of them, and when none
// is given, they stand every `interval` twips.
struct TabStops {
    std::vector<float> stops;
    float interval = 720;
    float next(float x) const;
};

class Printer {
public:
    virtual ~Printer() = default;

    // The tab stops of the lines printed from now on. Setting them asks nothing of the printer, so it
    // never fails.
    void setTabStops(TabStops stops) { tabStops_ = std::move(stops); }
    const TabStops& tabStops() const { return tabStops_; }

    // One printed item in the printer's default font, starting on a new line and ending with a line
    // end; its "\r\n" pairs start new lines, and an empty item prints an empty line. The first item
    // starts a document; a line that passes the foot of the page goes on to a new page.
    virtual void print(const std::string& text) = 0;
    // Ends the document and sends it to the printer.
    virtual void endDoc() = 0;
    // Drops the document being written without sending it, as after a failure: the next item starts
    // a new document. Nothing to drop is no failure.
    virtual void killDoc() = 0;
    // Prints the window's inner area as an image, scaled to the printable area of a page of its own,
    // as a job of its own. The window need not be shown.
    virtual void printForm(const Window& window) = 0;
    // Prints the graph as drawn, scaled to the printable area of a page of its own, as a job of its own.
    virtual void printGraph(const Graph& graph) = 0;

private:
    TabStops tabStops_;
};

// Stands in until a face installs a real printer: every call fails, as with no printer at all.
class NoPrinter : public Printer {
public:
    void print(const std::string&) override { fail(); }
    void endDoc() override { fail(); }
    void killDoc() override {}
    void printForm(const Window&) override { fail(); }
    void printGraph(const Graph&) override { fail(); }

private:
    [[noreturn]] static void fail() { throw PrinterError("no printer is installed"); }
};

}  // namespace tk
