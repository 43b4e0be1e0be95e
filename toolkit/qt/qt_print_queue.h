// What the print system (CUPS) says of a printer and of the jobs sent to it. Qt hands a finished
// document to the print system and tells nothing of the answer, so the printer asks for itself: before
// a document, whether the printer takes jobs at all; after it, whether a job of it stands in the
// printer's queue. Built without CUPS's library, every question is answered yes.
#pragma once

#include <string>

namespace tk::qt {

class PrintQueue {
public:
    // The print system's printer of that name, as QPrinterInfo names it ("name" or "name/instance").
    explicit PrintQueue(std::string printerName);

    // Throws PrinterError when the print system does not know the printer or it refuses new jobs
    // (a printer that is only stopped takes them and prints them once started).
    void checkAccepting() const;
    // Notes the newest of this user's jobs on the printer: the job the next document makes is newer.
    void noteNewestJob();
    // After a document was handed to the print system: throws PrinterError unless its last request
    // succeeded and a job newer than the one noted stands in the queue, neither aborted nor cancelled.
    void checkTaken() const;

private:
    std::string printer_;   // without the instance
    std::string instance_;  // empty for the printer itself
    int newestJob_ = 0;
};

}  // namespace tk::qt
