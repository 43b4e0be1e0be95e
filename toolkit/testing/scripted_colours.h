// The headless colour chooser: answers from a script, in order. A chooser shown with no answer
// queued fails the test with a clear message.
#pragma once

#include <deque>

#include "toolkit/colourdialog.h"

namespace tk::testing {

class ScriptedColourDialog : public ColourDialog {
public:
    // The user picks this colour and clicks OK.
    void choose(Colour colour) { answers_.push_back({Answer::Choose, colour}); }
    void cancel() { answers_.push_back({Answer::Cancel, 0}); }
    // The chooser fails to show (ColourDialogError).
    void fail() { answers_.push_back({Answer::Fail, 0}); }
    std::size_t pending() const { return answers_.size(); }
    // How many times the chooser has been shown.
    int shown() const { return shown_; }

    std::optional<Colour> chooseColour() override;

private:
    struct Answer {
        enum Kind { Choose, Cancel, Fail } kind;
        Colour colour;
    };
    std::deque<Answer> answers_;
    int shown_ = 0;
};

}  // namespace tk::testing
