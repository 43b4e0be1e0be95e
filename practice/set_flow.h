// The set flow of the practice windows: the green button shows the next question (after a countdown
// at a set's start), the check button checks the typed answer, and the last right answer of a set
// ends it and opens its results sheet.
#pragma once

#include "program/pelorin.h"

namespace pelorin {

class PracticeWindow;

// The green button: unless the set is complete, or the objective has no question row in this window,
// the check button takes its place and the next question is shown.
void playNextQuestion(Pelorin& p, PracticeWindow& w);
// The check button: a typed answer is checked and the green button comes back; an empty box is
// left as it is.
void checkAnswer(Pelorin& p, PracticeWindow& w);

// "Ready", "Steady", "Go!" before a set's first question, the help lines hidden.
void countdown(Pelorin& p, PracticeWindow& w);
// The display buttons and Back, off while a set runs and on between sets.
void buttons_off(PracticeWindow& w);
void buttons_on(PracticeWindow& w);
// A right answer: praise, and the question's seconds added to the set's time.
void welldone(Pelorin& p, PracticeWindow& w);
// A wrong answer: "Try again", the same question, one more try counted.
void hardluck(Pelorin& p, PracticeWindow& w);
// Hides the window, places the results sheet (from this window the first time) and loads it.
void showsummary(Pelorin& p, PracticeWindow& w);

}  // namespace pelorin
