// The module that speaks with CUPS (print_system.h). It asks nothing through CUPS's shared connection,
// which waits for a server as long as the system lets it (half a minute and more for each try), and
// asks only for what it needs: the default printer, and the one job it printed.
#include "toolkit/cups/print_system.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cups/cups.h>

namespace tk::cups {

namespace {

// A connection of its own to the print server the user's settings name (CUPS_SERVER, client.conf),
// closed with the object; a request whose answer is overdue fails.
class Connection {
public:
    explicit Connection(const TimeLimits& limits)
        : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, limits.connectMs, nullptr))
    {
        if (http_)
            httpSetTimeout(http_, limits.answerMs / 1000.0, [](http_t*, void*) { return 0; }, nullptr);
        // A server that asks for a password gets none: nobody could type it in on this thread.
        cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                           nullptr);
    }
    ~Connection()
    {
        if (http_)
            httpClose(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http() const { return http_; }

private:
    http_t* http_;
};

std::string unreachable() { return std::string("the print server ") + cupsServer() + " cannot be reached"; }

// What the last request of this thread failed with.
std::string lastFailure(const std::string& what) { return what + ": " + cupsLastErrorString(); }

// An IPP request about the printer `name`, asked by this user.
ipp_t* requestAbout(ipp_op_t operation, const std::string& name)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     name.c_str());
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

// A server's answer, freed with the object; empty when none came or it was a refusal.
class Answer {
public:
    explicit Answer(ipp_t* response) : response_(response) {}
    ~Answer() { ippDelete(response_); }
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;

    bool ok() const { return response_ && ippGetStatusCode(response_) <= IPP_STATUS_OK_EVENTS_COMPLETE; }
    ipp_attribute_t* find(const char* name, ipp_tag_t tag) const { return ippFindAttribute(response_, name, tag); }

private:
    ipp_t* response_;
};

// An integer of a collection, in hundredths of millimetres, as millimetres; none when absent.
std::optional<double> millimetres(ipp_t* collection, const char* name)
{
    ipp_attribute_t* value = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    if (!value)
        return std::nullopt;
    return ippGetInteger(value, 0) / 100.0;
}

// The default paper as a printer's media-col-default gives it; none when it gives no size.
std::optional<Paper> paperOf(ipp_attribute_t* media)
{
    ipp_t* col = media ? ippGetCollection(media, 0) : nullptr;
    ipp_attribute_t* sizeAttribute = ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION);
    ipp_t* size = sizeAttribute ? ippGetCollection(sizeAttribute, 0) : nullptr;
    const auto width = millimetres(size, "x-dimension");
    const auto height = millimetres(size, "y-dimension");
    if (!width || !height)
        return std::nullopt;
    return Paper{*width,
                 *height,
                 millimetres(col, "media-left-margin").value_or(0),
                 millimetres(col, "media-top-margin").value_or(0),
                 millimetres(col, "media-right-margin").value_or(0),
                 millimetres(col, "media-bottom-margin").value_or(0)};
}

DefaultPrinter defaultPrinter(const TimeLimits& limits)
{
    const Connection server(limits);
    if (!server.http())
        return {unreachable()};
    // The user's own default comes first (LPDEST, PRINTER, lpoptions), else the server's.
    cups_dest_t* dest = cupsGetNamedDest(server.http(), nullptr, nullptr);
    if (!dest) {
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
            return {"there is no default printer"};
        return {lastFailure("the print server did not answer")};
    }
    DefaultPrinter printer;
    printer.name = dest->name;
    cupsFreeDests(1, dest);

    static const char* const wanted[] = {"printer-is-accepting-jobs", "media-col-default"};
    ipp_t* request = requestAbout(IPP_OP_GET_PRINTER_ATTRIBUTES, printer.name);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    const Answer answer(cupsDoRequest(server.http(), request, "/"));
    if (!answer.ok())
        return {lastFailure("the print server did not say whether " + printer.name + " takes jobs")};
    ipp_attribute_t* accepting = answer.find("printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (accepting && !ippGetBoolean(accepting, 0))
        return {"the printer " + printer.name + " is not accepting jobs"};
    printer.paper = paperOf(answer.find("media-col-default", IPP_TAG_BEGIN_COLLECTION));
    return printer;
}

// The state the server gives the job; none when it does not answer.
std::optional<ipp_jstate_t> jobState(http_t* http, const std::string& printer, int job)
{
    ipp_t* request = requestAbout(IPP_OP_GET_JOB_ATTRIBUTES, printer);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
    const Answer answer(cupsDoRequest(http, request, "/"));
    ipp_attribute_t* state = answer.ok() ? answer.find("job-state", IPP_TAG_ENUM) : nullptr;
    if (!state)
        return std::nullopt;
    return ipp_jstate_t(ippGetInteger(state, 0));
}

// The document as a file in memory, which CUPS's request sends and sends again after a sign-in.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view content) : fd_(memfd_create("document", MFD_CLOEXEC))
    {
        for (std::size_t written = 0; fd_ >= 0 && written < content.size();) {
            const ssize_t n = write(fd_, content.data() + written, content.size() - written);
            if (n <= 0) {
                close(fd_);
                fd_ = -1;
            } else {
                written += std::size_t(n);
            }
        }
    }
    ~MemoryFile()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

PrintedJob print(const TimeLimits& limits, const std::string& printer, const std::string& title, std::string_view pdf)
{
    const MemoryFile document(pdf);
    if (document.fd() < 0)
        return {"the document could not be held for sending"};
    const Connection server(limits);
    if (!server.http())
        return {unreachable()};
    ipp_t* request = requestAbout(IPP_OP_PRINT_JOB, printer);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    int id = 0;
    {
        const Answer answer(cupsDoIORequest(server.http(), request, ("/printers/" + printer).c_str(), document.fd(), -1));
        ipp_attribute_t* job = answer.ok() ? answer.find("job-id", IPP_TAG_INTEGER) : nullptr;
        if (!job)
            return {lastFailure("the print server did not take the job")};
        id = ippGetInteger(job, 0);
    }
    // The job is the server's now: it is lost only when the server says it dropped it.
    const auto state = jobState(server.http(), printer, id);
    if (state == IPP_JSTATE_ABORTED || state == IPP_JSTATE_CANCELED)
        return {"the print server dropped job " + std::to_string(id), id};
    return {{}, id};
}

const PrintSystem printSystem{defaultPrinter, print};

}  // namespace

}  // namespace tk::cups

extern "C" __attribute__((visibility("default"))) const tk::cups::PrintSystem* classroomPrintSystem()
{
    return &tk::cups::printSystem;
}
