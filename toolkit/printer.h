// The printer: the system's default printer as the windows' code sees it. Every call can fail on its
// own, so a caller can trap each step, report it and go on with the next one.
#pragma once

#include <stdexcept>
#include <string>

namespace tk {

class Graph;
class Window;

// Whatever stops a printing call: no printer, a refused job, a failed page.
struct PrinterError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Printer {
public:
    virtual ~Printer() = default;

    // One printed item in the printer's default font, starting on a new line and ending with a line
    // end; its "\r\n" pairs start new lines, and an empty item prints an empty line. The first item
    // starts a document; a line that passes the foot of the page goes on to a new page.
    virtual void print(const std::string& text) = 0;
    // Ends the document and sends it to the printer.
    virtual void endDoc() = 0;
    // Prints the window's inner area as an image, scaled to the printable area of a page of its own,
    // as a job of its own. The window need not be shown.
    virtual void printForm(const Window& window) = 0;
    // Prints the graph as drawn, scaled to the printable area of a page of its own, as a job of its own.
    virtual void printGraph(const Graph& graph) = 0;
};

// Stands in until a face installs a real printer: every call fails, as with no printer at all.
class NoPrinter : public Printer {
public:
    void print(const std::string&) override { fail(); }
    void endDoc() override { fail(); }
    void printForm(const Window&) override { fail(); }
    void printGraph(const Graph&) override { fail(); }

private:
    [[noreturn]] static void fail() { throw PrinterError("no printer is installed"); }
};

}  // namespace tk
