// The print system as the Qt printer asks it. The module that speaks with CUPS
// (toolkit/cups/print_system.h) is loaded at the first question, so a program that never prints never
// loads CUPS's library. Each question is asked on a thread of its own, with time limits of a few
// seconds, while the program waits as in a wait that takes no input: the windows repaint, a close
// request is answered within a second, and clicks and keys are held until the answer has come. A
// server that cannot be reached or does not answer in time fails the question as a missing printer
// does, with a PrinterError.
#pragma once

#include <string>

#include <QByteArray>

#include "toolkit/cups/print_system.h"

namespace tk::qt {

class QtFace;

class PrintSystem {
public:
    explicit PrintSystem(QtFace& face) : face_(face) {}

    // The default printer: throws PrinterError when there is none or it refuses jobs.
    tk::cups::DefaultPrinter defaultPrinter();
    // Prints the PDF document as a job of its own: throws PrinterError unless the server took it and
    // did not drop it at once.
    void print(const std::string& printer, const std::string& title, const QByteArray& pdf);

private:
    QtFace& face_;
};

}  // namespace tk::qt
