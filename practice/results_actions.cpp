/*
 * Saves, prints and certifies a finished set's results, each step reporting its own failure in a
 * message box and letting the program go on. Auto-save writes a new numbered file without asking,
 * while the manual save goes through a save dialog. The manual save and both printing actions
 * check their teacher options first and return at once when these are off. Printing runs one step
 * at a time through trapped, so a failed step does not stop the next.
 */
#include "practice/results_actions.h"

#include "practice/frmCert.h"
#include "practice/results_file.h"
#include "toolkit/files.h"

namespace pelorin {

namespace {

constexpr int mostCopies = 9999;

void warn(Pelorin& p, const std::string& prompt, const std::string& title)
{
    p.MsgBox(prompt, tk::MsgButtons::OkOnly, tk::MsgIcon::Exclamation, title);
}

// Runs one printing step; a step the printer fails is reported with `message` and the caller goes on.
template <class Step>
void trapped(Pelorin& p, const std::string& message, Step&& step)
{
    // Only tk::PrinterError is caught; any other exception leaves both the step and the caller.
    try {
        step();
    } catch (const tk::PrinterError&) {
        warn(p, message, "Printing Error");
    }
}

}  // namespace

void autosaveresults(Pelorin& p, const std::string& resultsText, const tk::DateTime& built)
{
    completefolder(p.options);
    const std::string content = resultsfilecontent(resultsText);
    try {
        // Copy numbers 1 to 9999 are tried in turn; the warning shows only when all of them exist
        // or another file error ends the loop.
        for (int copy = 1; copy <= mostCopies; ++copy) {
            try {
                tk::writeFileAtomically(resultsfilepath(p.options, p.pupil, built, copy), content, tk::Replace::No);
                return;
            } catch (const tk::FileExists&) {
                // Two sets in one minute: the earlier file stays, this one takes the next number.
            }
        }
    } catch (const tk::FileError&) {
    }
    warn(p,
         "There is a problem with the results auto-save facility.\r\n"
         "Go to Teacher Options and select a different folder to\r\n"
         "auto-save the results to, or turn this facility off.",
         "Pelorin");
}

void saveresults(Pelorin& p, const std::string& resultsText, const tk::DateTime& built)
{
    // Nothing is offered when saving is off or when auto-save already writes the file.
    if (p.options.saveDisabled == True || p.options.autoSave == True)
        return;
    completefolder(p.options);
    tk::SaveAsRequest request;
    request.fileName = resultsfilepath(p.options, p.pupil, built).string();
    request.filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
    request.filterIndex = 1;
    request.hideReadOnly = true;
    const std::string notSaved = "Your results have not been saved.";
    try {
        const auto chosen = p.fileDialog().showSave(request);
        // A cancelled dialog gives no path and ends the save without a message.
        if (!chosen)
            return;
        // The dialog has already asked before an existing file is replaced.
        tk::writeFileAtomically(*chosen, resultsfilecontent(resultsText), tk::Replace::Yes);
    } catch (const tk::FileDialogError&) {
        warn(p, notSaved, "Pelorin");
    } catch (const tk::FileError&) {
        warn(p, notSaved, "Pelorin");
    }
}

void printresults(Pelorin& p, const std::string& resultsText)
{
    if (p.options.printResultsEnabled == False)
        return;
    const std::string message = "Your results have not been printed.";
    tk::Printer& printer = p.printer();
    // Ten blank lines come before the results. Each step is trapped on its own, so a printer that
    // fails every step shows the message twelve times.
    for (int i = 0; i < 10; ++i)
        trapped(p, message, [&] { printer.print(""); });
    trapped(p, message, [&] { printer.print(resultsText); });
    trapped(p, message, [&] { printer.endDoc(); });
}

void printcertificate(Pelorin& p)
{
    if (p.options.printCertificateEnabled == False)
        return;
    // With targetSecondsPerSet 300, a set of 310 seconds is not quick; if totalTries also equals
    // questionsPerSet, only the speed message is shown, while more tries than questions gives the
    // all-right message, quick or not.
    const bool quick = p.set.setSeconds <= double(p.options.targetSecondsPerSet);
    if (!quick && p.set.totalTries == p.options.questionsPerSet) {
        warn(p, "You need to be a bit quicker next time to get a certificate.", "Print a Certificate");
        return;
    }
    if (p.set.totalTries > p.options.questionsPerSet) {
        warn(p, "You must get all of the questions right to get a certificate.", "Print a Certificate");
        return;
    }
    const std::string message = "Your certificate has not been printed.";
    const bool blackAndWhite = p.options.blackAndWhiteCertificate == True;
    // Touching the page loads it, so printing after a failed load still tries a fresh load.
    auto page = [&]() -> tk::Window& {
        if (blackAndWhite)
            return p.win<frmCert>();
        return p.win<frmCertCol>();
    };
    trapped(p, message, [&] { page(); });
    // The page is loaded, printed and unloaded as three separate trapped steps.
    trapped(p, message, [&] { p.printer().printForm(page()); });
    trapped(p, message, [&] {
        if (blackAndWhite)
            p.instance<frmCert>().Unload();
        else
            p.instance<frmCertCol>().Unload();
    });
}

}  // namespace pelorin
