/*
 * Pops the next scripted answer for each chooser call: a colour, an empty result for a cancel, or
 * a thrown ColourDialogError for a failure.
 */
#include "toolkit/testing/scripted_colours.h"

#include "toolkit/testing/headless.h"

namespace tk::testing {

std::optional<Colour> ScriptedColourDialog::chooseColour()
{
    // Counted first, so shown() includes a chooser that threw for lack of an answer.
    ++shown_;
    if (answers_.empty())
        throw ScriptError("no answer is queued for the colour chooser");
    const Answer a = answers_.front();
    answers_.pop_front();
    switch (a.kind) {
    case Answer::Choose:
        return a.colour;
    case Answer::Cancel:
        return std::nullopt;
    case Answer::Fail:
        break;
    }
    throw ColourDialogError("the colour chooser could not be shown");
}

}  // namespace tk::testing
