/*
 * Records printer calls as documents. print adds lines to a document opened on first use, and
 * endDoc or killDoc closes it as sent or dropped. printForm and printGraph each file a finished
 * job before any open document. call numbers each counted call and throws for those marked to
 * fail.
 */
#include "toolkit/testing/recording_printer.h"

#include "toolkit/window.h"

namespace tk::testing {

namespace {
// Part of the window's image: visible itself and in every container, whether or not the window is
// on screen (a page is printed without ever being shown).
bool inImage(const Control& control)
{
    // The walk ends above the top container, whose Container is null.
    for (const Control* c = &control; c; c = c->Container)
        if (!c->Visible)
            return false;
    return true;
}
}  // namespace

const PrintedLabel* PrintedWindow::label(const std::string& name) const
{
    for (const PrintedLabel& l : labels)
        if (l.name == name)
            return &l;
    return nullptr;
}

void RecordingPrinter::call()
{
    ++calls_;
    // The count rises before the check, so a failing call still takes its number and records
    // nothing.
    if (failAll_ || failing_.count(calls_))
        throw PrinterError("the printer failed at call " + std::to_string(calls_));
}

PrintedDocument& RecordingPrinter::current()
{
    if (!open_) {
        documents_.emplace_back();
        // Tab stops are copied when the document opens, not when it ends.
        documents_.back().tabStops = tabStops();
        open_ = true;
    }
    return documents_.back();
}

void RecordingPrinter::print(const std::string& text)
{
    call();
    PrintedDocument& doc = current();
    std::size_t start = 0;
    for (;;) {
        // Lines are split at CRLF: "a\r\nb" gives "a" and "b", a trailing CRLF leaves an empty
        // last line, and an empty text adds one empty line.
        const std::size_t end = text.find("\r\n", start);
        doc.lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
}

void RecordingPrinter::endDoc()
{
    call();
    // Ending with nothing printed sends nothing, as a printer does.
    if (open_)
        documents_.back().sent = true;
    open_ = false;
}

void RecordingPrinter::killDoc()
{
    // This is not counted as a call, so it never fails.
    if (open_)
        documents_.back().killed = true;
    open_ = false;
}

void RecordingPrinter::printForm(const Window& window)
{
    call();
    PrintedWindow image{window.name(), window.ScaleWidth(), window.ScaleHeight(), window.BackColor, {}, {}};
    for (const Control* c : window.controls()) {
        if (!inImage(*c))
            continue;
        // Only labels and pictures are kept, and other kinds are left out of the image.
        if (c->kind() == ControlKind::Label)
            image.labels.push_back({c->name(), c->Caption, c->font, c->ForeColor, c->Left, c->Top, c->Width, c->Height});
        else if (c->kind() == ControlKind::Image || c->kind() == ControlKind::PictureBox)
            image.pictures.push_back({c->name(), c->Picture, c->Left, c->Top, c->Width, c->Height});
    }
    PrintedDocument doc;
    doc.windows.push_back(std::move(image));
    addJob(std::move(doc));
}

void RecordingPrinter::printGraph(const Graph& graph)
{
    call();
    PrintedDocument doc;
    doc.graphs.push_back({graph.window().name(), graph.name(), graph.Width, graph.Height, graph.model()});
    addJob(std::move(doc));
}

void RecordingPrinter::addJob(PrintedDocument doc)
{
    doc.sent = true;
    if (open_)
        documents_.insert(documents_.end() - 1, std::move(doc));
    else
        documents_.push_back(std::move(doc));
}

}  // namespace tk::testing
