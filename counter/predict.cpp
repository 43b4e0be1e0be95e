/*
 * Asks the class to predict the next counter value during a pause, for one or two counters
 * according to the settings. The next value is the counter value plus the step of the next count,
 * both taken from the session. predictUntilRight repeats each question, letting predictionIsRight
 * judge every answer, until one is right or an answer is left empty.
 */
#include "counter/predict.h"

#include "toolkit/numtext.h"

namespace rondelo {

namespace {

// Asks until the answer is right (true, after "Well done!") or left empty (false, without a word).
bool predictUntilRight(Rondelo& p, const std::string& prompt, const std::string& title, double next)
{
    for (;;) {
        // Every answer, an empty one included, is kept in the session as the last typed answer.
        p.session.predictionText = p.InputBox(prompt, title);
        const std::string& answer = p.session.predictionText;
        if (answer.empty())
            return false;
        if (predictionIsRight(answer, next, p.decimalSeparator())) {
            p.MsgBox("Well done!", tk::MsgButtons::OkOnly, tk::MsgIcon::Exclamation, "Rondelo");
            return true;
        }
        p.MsgBox("Try again.", tk::MsgButtons::OkOnly, tk::MsgIcon::Information, "Rondelo");
    }
}

}  // namespace

bool predictionIsRight(std::string_view answer, double next, char decimalSeparator)
{
    const tk::NumberReading typed = tk::readNumber(answer, decimalSeparator);
    // Both sides are rounded alike, so 0.1 + 0.2, held as 0.30000000000000004, matches a typed 0.3
    // at 15 digits.
    return !typed.outOfRange && tk::roundSignificant(typed.value) == tk::roundSignificant(next);
}

void predict(Rondelo& p)
{
    // Any counter count other than 1 takes the two-counter path.
    if (p.settings.numberOfCounters == 1)
        predictnext(p);
    else
        predictnext2(p);
}

void predictnext(Rondelo& p)
{
    const CounterSession& s = p.session;
    predictUntilRight(p, "What is the next number?", "Predict", s.currentStep1 + s.counterValue1);
}

void predictnext2(Rondelo& p)
{
    const CounterSession& s = p.session;
    // An empty answer for counter 1 ends the prediction without asking about counter 2.
    if (predictUntilRight(p, "What is the next number for counter 1?", "Predict Counter 1",
                          s.currentStep1 + s.counterValue1))
        predictUntilRight(p, "What is the next number for counter 2?", "Predict Counter 2",
                          s.currentStep2 + s.counterValue2);
}

}  // namespace rondelo
