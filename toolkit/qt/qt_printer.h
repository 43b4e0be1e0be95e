// The Qt printer: documents go to the system's default printer through Qt PrintSupport. A missing
// default printer, a printer that refuses jobs, or a document the print system did not take as a job
// is a PrinterError at the call that meets it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <QImage>

#include "toolkit/printer.h"
#include "toolkit/qt/qt_print_queue.h"

class QFontMetrics;
class QPainter;
class QPrinter;

namespace tk::qt {

class QtPrinter : public tk::Printer {
public:
    QtPrinter();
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
    // A document on its way: Qt's printer and, on a real printer, the printer's queue in the print
    // system, asked before the document whether it takes jobs.
    struct Job {
        std::unique_ptr<QPrinter> printer;
        std::optional<PrintQueue> queue;
    };
    Job newJob() const;
    // Ends the painting, which sends the document, and asks the print system whether it took it.
    static void send(QPainter& painter, const Job& job, const char* failure);
    void newPage();
    void drawLine(const QFontMetrics& metrics, const std::string& line);

    std::optional<std::filesystem::path> pdfFile_;
    Job job_;  // the text document being written
    std::unique_ptr<QPainter> painter_;
    int y_ = 0;  // where the next line starts, device pixels from the top of the printable area
};

// The window's inner area as a picture, drawn from the window's own properties (its background,
// labels, pictures and other controls), so a window that was never shown can be printed too.
QImage renderWindow(const tk::Window& window, double dotsPerInch);

}  // namespace tk::qt
