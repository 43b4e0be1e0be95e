// What the results sheet's buttons do with the sheet's text, apart from the sheet itself: auto-save,
// Save Results, Print Results and the certificate. Each takes the sheet's data and the program
// (its options, pupil and services), so the three sheets share one copy.
#pragma once

#include <string>

#include "program/pelorin.h"
#include "toolkit/clock.h"

namespace pelorin {

// Saves the text into the results folder without asking. An existing file is never replaced: the
// name takes " (2)", " (3)" and so on. A failure shows the auto-save message and nothing more.
void autosaveresults(Pelorin& p, const std::string& resultsText, const tk::DateTime& built);

// The Save Results button: the Save As dialog proposes the results file; Cancel writes nothing.
// A failure shows "Your results have not been saved." and leaves no file behind.
void saveresults(Pelorin& p, const std::string& resultsText, const tk::DateTime& built);

// The Print Results button: ten empty lines, the text, the end of the document. Each step that
// fails shows its message and printing goes on with the next one.
void printresults(Pelorin& p, const std::string& resultsText);

// The certificate button: the set must be quick and faultless; then the certificate page the
// options choose is loaded, printed and unloaded, each step reporting its own failure.
void printcertificate(Pelorin& p);

}  // namespace pelorin
