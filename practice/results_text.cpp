/*
 * Turns a finished set record into the results text, with CR LF line endings. The text holds the
 * pupil's name and objective caption, one line per question (with the try count when it is above
 * one), a timing sentence, a judgement of speed and mistakes, and the completion moment.
 * questionCore lays out one question. buildResultsText also returns the summed tries and the
 * finishing minute, which the results sheet keeps. Question slots are read from 1 up to
 * questionsPerSet, and always below SetRecord::size.
 */
#include "practice/results_text.h"

#include <algorithm>
#include <cmath>

#include "toolkit/numtext.h"

namespace pelorin {

namespace {

const std::string crlf = "\r\n";
const std::string indent = "     ";


// The question as shown, with the correct answer in its place. In the missing-number layout the
// answer sits between the two numbers: first 3, answer 4 and second 7 give "3 + 4 = 7". Otherwise
// there is one number more than there are signs, at most four, joined by the signs: signs "+", "+"
// with numbers 2, 5, 1 and answer 8 give "2 + 5 + 1 = 8".
std::string questionCore(const SetRecord& set, int question, const ResultsTextInput& in)
{
    auto num = [&](double value) { return tk::formatNumber(value, in.decimalSeparator); };
    // With no captions at all, sign(0) gives an empty sign instead of reading out of range.
    auto sign = [&](std::size_t place) { return place < in.signs.size() ? in.signs[place] : std::string(); };
    const std::string answer = num(set.correctAnswer[question]);
    if (in.signs.size() <= 1 && in.missingNumberLayout)
        return num(set.firstNumber[question]) + " " + sign(0) + " " + answer + " " + in.equals + " " +
               num(set.secondNumber[question]);

    const double numbers[] = {set.firstNumber[question], set.secondNumber[question], set.thirdNumber[question],
                              set.fourthNumber[question]};
    const std::size_t count = std::min<std::size_t>(in.signs.size() + 1, 4);
    std::string core = num(numbers[0]);
    for (std::size_t place = 1; place < count; ++place)
        core += " " + sign(place - 1) + " " + num(numbers[place]);
    return core + " " + in.equals + " " + answer;
}

std::string secondsWord(long long seconds) { return seconds == 1 ? " second" : " seconds"; }

}  // namespace

ResultsText buildResultsText(const SetRecord& set, const ResultsTextInput& in)
{
    ResultsText out;
    const int questions = in.questionsPerSet;
    const double setSeconds = set.setSeconds;
    std::string& text = out.text;

    text = indent + in.firstName + " " + in.surname + crlf + crlf + indent + in.objectiveCaption + "." + crlf + crlf;

    // Slot 0 is never read; the size bound stops a questionsPerSet larger than the record from
    // reading past its end.
    for (int question = 1; question <= questions && question < SetRecord::size; ++question) {
        const std::string core = questionCore(set, question, in);
        text += "        " + core;
        if (set.tries[question] > 1) {
            // At least one space, so a count never runs into a long question.
            const long long gap = std::max<long long>(2 * (25 - (long long)tk::characterCount(core)), 1);
            text += std::string(std::size_t(gap), ' ') + std::to_string(set.tries[question]) + " tries";
        }
        text += crlf;
    }

    // Rounds half up, so 59.5 seconds becomes 60 and takes the minutes branch; with no questions,
    // secondsEach is 0.
    const long long wholeSeconds = (long long)std::floor(setSeconds + 0.5);
    const long long secondsEach = questions > 0 ? (long long)std::floor(setSeconds / questions + 0.5) : 0;
    const std::string answered = indent + "You answered " + std::to_string(questions) + " questions in ";
    // Example: 125.4 seconds rounds to 125, giving 2 minutes 5 seconds; exactly 120 gives "exactly
    // 2 minutes.".
    if (wholeSeconds >= 60) {
        const long long minutes = wholeSeconds / 60;
        const long long seconds = wholeSeconds - 60 * minutes;
        out.hasMinutes = true;
        out.totalMinutes = int(minutes);
        out.remainingSeconds = int(seconds);
        std::string first;
        if (seconds == 0)
            first = answered + "exactly " +
                    (minutes == 1 ? std::string("1 minute.") : std::to_string(minutes) + " minutes.");
        else
            first = answered + std::to_string(minutes) + (minutes == 1 ? " minute " : " minutes ") +
                    std::to_string(seconds) + secondsWord(seconds) + ".";
        text += crlf + first + crlf + crlf + indent + "That's about " + std::to_string(secondsEach) +
                " seconds for each question.";
    } else if (secondsEach >= 1) {
        text += crlf + answered + std::to_string(wholeSeconds) + " seconds." + crlf + crlf + indent + "That's about " +
                std::to_string(secondsEach) + secondsWord(secondsEach) + " for each question.";
    }

    out.totalTries = 0;
    for (int question = 1; question <= questions && question < SetRecord::size; ++question)
        out.totalTries += set.tries[question];
    const int tries = out.totalTries;
    // Each question's tries start at 1 when it is drawn, so tries equal to questions means every
    // answer was right first time. quick compares the unrounded seconds with the target.
    const bool quick = setSeconds <= in.targetSecondsPerSet;
    const std::string again = indent + "Have another try.";
    std::string judgement, second;
    // The branches are tried in order, so a quick set with one mistake lands on the third branch,
    // not the fourth. Only a faultless quick set can mention the certificate; with the certificate
    // disabled, that set gets no second line.
    if (tries == questions && quick) {
        judgement = indent + "Well done!  You made no mistakes and answered the questions quickly.";
        if (in.printCertificateEnabled)
            second = indent + "Click on the gold star button if you would like to print a certificate.";
    } else if (tries == questions) {
        judgement = indent + "Well done!  You made no mistakes but you need to be a bit quicker.";
        second = again;
    } else if (tries == questions + 1 && quick) {
        judgement = indent + "Good!  You answered the questions quickly but you made just one mistake.";
        second = again;
    } else if (quick) {
        judgement = indent + "You answered the questions quickly but you made mistakes.";
        second = again;
    } else if (tries == questions + 1) {
        judgement = indent + "You made a mistake and need to be a bit quicker.";
        second = again;
    } else {
        judgement = indent + "You made mistakes and need to be a bit quicker.";
        second = again;
    }
    text += crlf + crlf + judgement;
    if (!second.empty())
        text += crlf + second;

    out.finishMinute = in.built.minute;
    // The minute is padded to two digits and the hour is not: 9:05 reads "9.05".
    out.finishMinuteText = (out.finishMinute < 10 ? "0" : "") + std::to_string(out.finishMinute);
    text += crlf + crlf + indent + "Test completed on " + in.shortDate + " at " + std::to_string(in.built.hour) + "." +
            out.finishMinuteText;
    return out;
}

}  // namespace pelorin
