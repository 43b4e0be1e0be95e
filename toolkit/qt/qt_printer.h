// The Qt printer: each document is drawn with Qt into a PDF and printed on the system's default
// printer through the print system (qt_print_system.h), on the paper that printer takes. A missing
// default printer, a printer that refuses jobs, a print server that cannot be reached or does not answer
// in time, or a document the print system did not take as a job is a PrinterError at the call that
// meets it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <QImage>

#include "toolkit/printer.h"
#include "toolkit/qt/qt_print_system.h"

class QFontMetrics;
class QIODevice;
class QPainter;
class QPdfWriter;

namespace tk::qt {

class QtPrinter : public tk::Printer {
public:
    explicit QtPrinter(QtFace& face);
    ~QtPrinter() override;

    // Prints into this PDF file instead of on the printer; each document replaces the file. For
    // tests and for machines that keep their print jobs as files.
    void setPdfFile(std::optional<std::filesystem::path> file) { pdfFile_ = std::move(file); }

    void print(const std::string& text) override;
    void endDoc() override;
    void killDoc() override;
    void printForm(const tk::Window& window) override;
    void printGraph(const tk::Graph& graph) override;

private:
    // A document on its way: the PDF being drawn, where it goes, and the printer it is for (none when it
    // goes into the PDF file).
    struct Job {
        std::unique_ptr<QIODevice> output;
        std::unique_ptr<QPdfWriter> pdf;
        std::optional<std::string> printer;
    };
    // A new document for the default printer, with the page that printer takes, once the print system
    // says it takes jobs; or for the PDF file.
    Job newJob();
    // Ends the painting and prints the document.
    void send(QPainter& painter, const Job& job, const char* failure);
    // Starts the text document the items are printed into.
    void startDoc();
    void newPage();
    void drawLine(const QFontMetrics& metrics, const std::string& line);

    PrintSystem printSystem_;
    std::optional<std::filesystem::path> pdfFile_;
    Job job_;  // the text document being written
    std::unique_ptr<QPainter> painter_;
    int y_ = 0;  // where the next line starts, device pixels from the top of the printable area
    // Why the text document being written could not start: its other steps fail with it at once, without
    // asking the print system again, until the document ends (endDoc or killDoc). One print command
    // that finds the server unreachable waits for it once, and the next command asks again.
    std::optional<tk::PrinterError> startFailure_;
};

// The window's inner area as a picture, drawn from the window's own properties (its background,
// labels, pictures and other controls), so a window that was never shown can be printed too.
QImage renderWindow(const tk::Window& window, double dotsPerInch);

}  // namespace tk::qt
