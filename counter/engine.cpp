#include "counter/engine.h"

#include <cmath>

#include "counter/frmList.h"
#include "counter/frmPaused.h"
#include "counter/graphs.h"
#include "counter/predict.h"
#include "toolkit/numtext.h"

namespace rondelo {

namespace {

// Counting in decimals must never show a long fraction: a value or step is kept at the 15 digits
// the counter shows, while it is small enough to have a fraction at all.
double keepShownDigits(double x) { return std::fabs(x) < 1e15 ? tk::roundSignificant(x, 15) : x; }

// One counter's value and step in a run.
struct Counter {
    double& value;
    double& step;
    double change;
    std::vector<double>& values;

    void begin(double first, double firstStep)
    {
        value = first;
        step = firstStep;
        values[0] = first;
    }
    // Whether the next count keeps the value and the step finite numbers.
    bool nextIsFinite() const { return std::isfinite(value + step) && std::isfinite(step + change); }
    void count(std::int32_t index)
    {
        value = keepShownDigits(value + step);
        step = keepShownDigits(step + change);
        values[std::size_t(index)] = value;
    }
};

class Run {
public:
    Run(Rondelo& p, CounterBoard board, int counters) : p_(p), board_(board), two_(counters == 2) {}

    void go()
    {
        CounterSettings& s = p_.settings;
        CounterSession& session = p_.session;
        session.pauseRequested = false;
        session.countsMade = 0;
        one_.begin(s.firstNumber1, s.firstStep1);
        if (two_)
            other_.begin(s.firstNumber2, s.firstStep2);
        show();
        p_.wait(double(s.speed), false);

        for (;;) {
            // Beyond the last count, and where a value or a step would stop being a finite number,
            // the run ends the same way.
            if (session.countsMade >= CounterSession::maxCounts || !one_.nextIsFinite() ||
                (two_ && !other_.nextIsFinite())) {
                p_.MsgBox("Rondelo has exceeded the maximum number of counts.", tk::MsgButtons::OkOnly,
                          tk::MsgIcon::Critical, "Rondelo");
                return;
            }
            ++session.countsMade;
            one_.count(session.countsMade);
            if (two_)
                other_.count(session.countsMade);
            show();

            // With one counter Faster and Slower act on the wait already running; with two, the
            // clicks are taken once the wait is over.
            const auto speed = [&s] { return double(s.speed); };
            p_.wait(speed, !two_);
            if (two_)
                p_.DoEvents();
            if (session.pauseRequested && !pause())
                return;
        }
    }

private:
    void show()
    {
        board_.counter1.Caption = p_.num(p_.session.counterValue1);
        if (two_)
            board_.counter2.Caption = p_.num(p_.session.counterValue2);
        board_.window.Refresh();
    }

    PauseDialog& dialog() { return two_ ? static_cast<PauseDialog&>(p_.win<frmPaused2>()) : p_.win<frmPaused>(); }

    // Shows the pause dialog until Stop or Continue: false when the run ends.
    bool pause()
    {
        PauseDialogPlacement& place = p_.pausePlacement;
        for (;;) {
            PauseDialog& d = dialog();
            if (place.pauseDialogShown != False)
                d.Move(place.pauseDialogLeft, place.pauseDialogTop, d.Width(), d.Height());
            else
                d.Move(board_.window.Left() + 400, board_.window.Top() + 400, d.Width(), d.Height());
            place.pauseDialogShown = True;
            d.cmdContinue.SetFocus();
            d.ShowModal();

            switch (p_.session.pauseChoice) {
            case PauseChoice::Stop:
                return false;
            case PauseChoice::Continue:
                p_.session.pauseRequested = false;
                p_.wait(1.0, false);
                return true;
            case PauseChoice::Predict:
                predict(p_);
                break;
            case PauseChoice::NumberList:
                if (two_)
                    showlist2(p_);
                else
                    showlist(p_);
                break;
            case PauseChoice::Graph:
                showlinegraph(p_);
                break;
            default:
                break;
            }
        }
    }

    Rondelo& p_;
    CounterBoard board_;
    bool two_;
    Counter one_{p_.session.counterValue1, p_.session.currentStep1, p_.settings.stepChange1, p_.session.values1};
    Counter other_{p_.session.counterValue2, p_.session.currentStep2, p_.settings.stepChange2, p_.session.values2};
};

}  // namespace

void begincount(Rondelo& p, CounterBoard board)
{
    if (p.settings.numberOfCounters == 1)
        countloop(p, board);
    else
        countloop2(p, board);
}

void countloop(Rondelo& p, CounterBoard board) { Run(p, board, 1).go(); }

void countloop2(Rondelo& p, CounterBoard board) { Run(p, board, 2).go(); }

void countFaster(CounterSettings& s)
{
    if (s.speed > 0) {
        s.speed -= 0.25f;
        if (s.speed < 0)
            s.speed = 0;
    }
}

void countSlower(CounterSettings& s)
{
    if (s.speed < 5)
        s.speed += 0.25f;
}

}  // namespace rondelo
