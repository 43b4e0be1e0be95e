// Keys typed into the text boxes of both programs: one table for the headless face and the Qt face.
#pragma once

namespace typing {

enum class Box {
    Speed,        // rondelo's settings dialog: the seconds between counts, "1" at every opening
    FirstNumber,  // rondelo's settings dialog: counter 1's first number, "0", the box that has the focus
    Answer,       // pelorin's practice window: the answer box at the first question, empty
    FirstName,    // pelorin's first-name dialog of New User, empty
};

struct Case {
    const char* what;
    Box box;
    // Tab moves the focus on, '|' puts the caret before the text, every other character is a key.
    const char* steps;
    const char* shown;  // the box's text after the steps
    const char* kept;   // what the program takes from the box once it is left (OK, Enter), as text
};

inline constexpr Case cases[] = {
    {"speed box: Tab in, 10 over the selected 1", Box::Speed, "\t\t\t10", "10", "10"},
    {"speed box: Tab in, 12 over the selected 1", Box::Speed, "\t\t\t12", "12", "12"},
    {"first number: caret before its 0, then 1234", Box::FirstNumber, "|1234", "12340", "12340"},
    {"answer box: 5, caret to the start, 1", Box::Answer, "5|1", "15", "15"},
    {"first name: nn, caret to the start, A", Box::FirstName, "nn|A", "Ann", "Ann"},
};

}  // namespace typing
