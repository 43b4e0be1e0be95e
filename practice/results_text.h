// The results text of a finished set: what the results sheet shows, saves and prints. A plain
// function of the set record and the few values around it, so it can be checked line by line.
#pragma once

#include <string>
#include <vector>

#include "program/pelorin.h"
#include "toolkit/clock.h"

namespace pelorin {

struct ResultsTextInput {
    int questionsPerSet = 0;
    int targetSecondsPerSet = 0;
    bool printCertificateEnabled = false;
    std::string firstName;
    std::string surname;
    std::string objectiveCaption;
    bool missingNumberLayout = false;  // only two-number sets have it
    // The captions of the practice window's operator labels (lblOpp, lblOpp2, lblOpp3: one fewer
    // than the numbers of a question) and of lblEquals.
    std::vector<std::string> signs;
    std::string equals = "=";
    tk::DateTime built;     // the one moment the completion line states
    std::string shortDate;  // that moment's date as the system writes it
    char decimalSeparator = '.';
};

struct ResultsText {
    std::string text;
    int totalTries = 0;
    int finishMinute = 0;
    std::string finishMinuteText;
    // Set only for a set of a minute or more; zero otherwise.
    bool hasMinutes = false;
    int totalMinutes = 0;
    int remainingSeconds = 0;
};

ResultsText buildResultsText(const SetRecord& set, const ResultsTextInput& in);

}  // namespace pelorin
