// The colour chooser: a modal dialog offering a fixed set of colours, with no way to mix colours of
// one's own, that reports Cancel apart from a choice.
#pragma once

#include <optional>
#include <stdexcept>

#include "toolkit/types.h"

namespace tk {

// Every failure of the chooser other than Cancel. Callers treat it as Cancel.
struct ColourDialogError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ColourDialog {
public:
    virtual ~ColourDialog() = default;
    // Shows the chooser modally and returns the colour chosen with OK (&H00BBGGRR&), or nothing when
    // the user cancels. The chooser does not start from any given colour. Throws ColourDialogError
    // when it cannot be shown.
    virtual std::optional<Colour> chooseColour() = 0;
};

// Stands in until a face installs a real chooser.
class NoColourDialog : public ColourDialog {
public:
    std::optional<Colour> chooseColour() override { throw ColourDialogError("no colour chooser is installed"); }
};

}  // namespace tk
