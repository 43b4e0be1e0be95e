/*
 * Asks CUPS about a printer named "printer" or "printer/instance" and about the jobs sent to it.
 * noteNewestJob must run before the document is sent and checkTaken after: the job taken as sent
 * is the one with the highest id above the id noted. Without CUPS each check does nothing and
 * throws nothing.
 */
#include "toolkit/qt/qt_print_queue.h"

#include "toolkit/printer.h"

#ifdef CLASSROOM_WITH_CUPS
#include <cups/cups.h>

#include <algorithm>
#include <cstring>
#endif

namespace tk::qt {

PrintQueue::PrintQueue(std::string printerName)
{
    // With no slash, find gives npos, substr(0, npos) keeps the whole name and the instance stays
    // empty; "office/duplex" gives "office" and "duplex".
    const std::size_t slash = printerName.find('/');
    printer_ = printerName.substr(0, slash);
    if (slash != std::string::npos)
        instance_ = printerName.substr(slash + 1);
}

#ifdef CLASSROOM_WITH_CUPS

namespace {

// This user's jobs on the printer, finished ones too; freed with the list.
class Jobs {
public:
    explicit Jobs(const std::string& printer)
        : count_(cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs_, printer.c_str(), 1, CUPS_WHICHJOBS_ALL))
    {
    }
    ~Jobs() { cupsFreeJobs(count_, jobs_); }
    Jobs(const Jobs&) = delete;
    Jobs& operator=(const Jobs&) = delete;

    const cups_job_t* begin() const { return jobs_; }
    // A negative count, as a failed request returns, gives an empty range.
    const cups_job_t* end() const { return jobs_ + std::max(0, count_); }

private:
    cups_job_t* jobs_ = nullptr;
    int count_;
};

}  // namespace

void PrintQueue::checkAccepting() const
{
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer_.c_str(), instance_.empty() ? nullptr : instance_.c_str());
    if (!dest)
        throw PrinterError("the print system does not know the printer " + printer_);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // An absent option counts as accepting; only the value "false" refuses.
    const bool refuses = accepting && std::strcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    if (refuses)
        throw PrinterError("the printer " + printer_ + " is not accepting jobs");
}

void PrintQueue::noteNewestJob()
{
    // With no jobs the id stays 0, so any job after the document counts as newer.
    newestJob_ = 0;
    for (const cups_job_t& job : Jobs(printer_))
        newestJob_ = std::max(newestJob_, job.id);
}

void PrintQueue::checkTaken() const
{
    // Qt's last request in this thread was the one that sent the document.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw PrinterError(std::string("the print system refused the job: ") + cupsLastErrorString());
    const cups_job_t* sent = nullptr;
    const Jobs jobs(printer_);
    for (const cups_job_t& job : jobs)
        if (job.id > newestJob_ && (!sent || job.id > sent->id))
            sent = &job;
    if (!sent)
        throw PrinterError("the print system holds no job of the document");
    // A job still pending, held, processing or completed passes.
    if (sent->state == IPP_JSTATE_ABORTED || sent->state == IPP_JSTATE_CANCELED)
        throw PrinterError("the print system dropped job " + std::to_string(sent->id));
}

#else

void PrintQueue::checkAccepting() const {}
void PrintQueue::noteNewestJob() {}
void PrintQueue::checkTaken() const {}

#endif

}  // namespace tk::qt
