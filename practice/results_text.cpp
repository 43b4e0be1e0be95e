#include "practice/results_text.h"

#include <algorithm>
#include <cmath>

#include "toolkit/numtext.h"

namespace pelorin {

namespace {

const std::string crlf = "\r\n";
const std::string indent = "     ";


std::string questionCore(const SetRecord& set, int i, const ResultsTextInput& in)
{
    auto num = [&](double v) { return tk::formatNumber(v, in.decimalSeparator); };
    auto sign = [&](std::size_t k) { return k < in.signs.size() ? in.signs[k] : std::string(); };
    const std::string answer = num(set.correctAnswer[i]);
    if (in.signs.size() <= 1 && in.missingNumberLayout)
        return num(set.firstNumber[i]) + " " + sign(0) + " " + answer + " " + in.equals + " " + num(set.secondNumber[i]);

    const double numbers[] = {set.firstNumber[i], set.secondNumber[i], set.thirdNumber[i], set.fourthNumber[i]};
    const std::size_t count = std::min<std::size_t>(in.signs.size() + 1, 4);
    std::string core = num(numbers[0]);
    for (std::size_t k = 1; k < count; ++k)
        core += " " + sign(k - 1) + " " + num(numbers[k]);
    return core + " " + in.equals + " " + answer;
}

std::string secondsWord(long long n) { return n == 1 ? " second" : " seconds"; }

}  // namespace

ResultsText buildResultsText(const SetRecord& set, const ResultsTextInput& in)
{
    ResultsText out;
    const int n = in.questionsPerSet;
    const double t = set.setSeconds;
    std::string& text = out.text;

    text = indent + in.firstName + " " + in.surname + crlf + crlf + indent + in.objectiveCaption + "." + crlf + crlf;

    for (int i = 1; i <= n && i < SetRecord::size; ++i) {
        const std::string core = questionCore(set, i, in);
        text += "        " + core;
        if (set.tries[i] > 1) {
            // At least one space, so a count never runs into a long question.
            const long long gap = std::max<long long>(2 * (25 - (long long)tk::characterCount(core)), 1);
            text += std::string(std::size_t(gap), ' ') + std::to_string(set.tries[i]) + " tries";
        }
        text += crlf;
    }

    const long long r = (long long)std::floor(t + 0.5);
    const long long a = n > 0 ? (long long)std::floor(t / n + 0.5) : 0;
    const std::string answered = indent + "You answered " + std::to_string(n) + " questions in ";
    if (r >= 60) {
        const long long m = r / 60;
        const long long s = r - 60 * m;
        out.hasMinutes = true;
        out.totalMinutes = int(m);
        out.remainingSeconds = int(s);
        std::string first;
        if (s == 0)
            first = answered + "exactly " + (m == 1 ? std::string("1 minute.") : std::to_string(m) + " minutes.");
        else
            first = answered + std::to_string(m) + (m == 1 ? " minute " : " minutes ") + std::to_string(s) +
                    secondsWord(s) + ".";
        text += crlf + first + crlf + crlf + indent + "That's about " + std::to_string(a) + " seconds for each question.";
    } else if (a >= 1) {
        text += crlf + answered + std::to_string(r) + " seconds." + crlf + crlf + indent + "That's about " +
                std::to_string(a) + secondsWord(a) + " for each question.";
    }

    out.totalTries = 0;
    for (int i = 1; i <= n && i < SetRecord::size; ++i)
        out.totalTries += set.tries[i];
    const int w = out.totalTries;
    const bool quick = t <= in.targetSecondsPerSet;
    const std::string again = indent + "Have another try.";
    std::string judgement, second;
    if (w == n && quick) {
        judgement = indent + "Well done!  You made no mistakes and answered the questions quickly.";
        if (in.printCertificateEnabled)
            second = indent + "Click on the gold star button if you would like to print a certificate.";
    } else if (w == n) {
        judgement = indent + "Well done!  You made no mistakes but you need to be a bit quicker.";
        second = again;
    } else if (w == n + 1 && quick) {
        judgement = indent + "Good!  You answered the questions quickly but you made just one mistake.";
        second = again;
    } else if (quick) {
        judgement = indent + "You answered the questions quickly but you made mistakes.";
        second = again;
    } else if (w == n + 1) {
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
    out.finishMinuteText = (out.finishMinute < 10 ? "0" : "") + std::to_string(out.finishMinute);
    text += crlf + crlf + indent + "Test completed on " + in.shortDate + " at " + std::to_string(in.built.hour) + "." +
            out.finishMinuteText;
    return out;
}

}  // namespace pelorin
