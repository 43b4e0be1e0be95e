// The settings dialog's keypad: which box its keys act on, whether that box's entry is fresh, and
// which box last had the focus. The dialog owns one Keypad for the whole run and hands it the text
// of the box a key acts on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace rondelo {

class Keypad {
public:
    // The boxes, numbered as the keys know them; none is 0.
    enum Box : std::int16_t { None = 0, F = 1, S, I, Speed, F2, S2, I2 };

    // A box got the focus: its keys act on it from now on, and the next digit, point or minus key
    // replaces its (selected) text.
    void gotFocus(Box box);

    // The editing keys, on the current box's text. With no current box they do nothing.
    void digit(char digit, std::string& text);
    void point(std::string& text);
    // Starts a negative entry in a fresh box (never the speed); no sign toggle.
    void negative(std::string& text);
    // Deletes the last character; on a fresh box, empties it.
    void del(std::string& text);

    // The box TAB moves to from the box that last had the focus: the speed goes on to counter 2 only
    // while counter 2 is on. None when no box has had the focus.
    Box tabTarget(bool counter2On) const;
    // TAB moves the focus flag itself as well.
    void tabbedTo(Box box);
    // The box that last had the focus (None before any).
    Box focusedBox() const;

    Box currentBox() const { return currentBox_; }
    bool freshEntry() const { return freshEntry_; }
    std::size_t boxTextLength() const { return boxTextLength_; }

private:
    // Empties a fresh box before a key types into it.
    void startEntry(std::string& text);

    Box currentBox_ = None;
    bool freshEntry_ = false;
    std::size_t boxTextLength_ = 0;  // in characters; a pasted text may be longer than 32767
    std::array<bool, 8> focus_{};    // indexed by Box; [None] unused
};

}  // namespace rondelo
