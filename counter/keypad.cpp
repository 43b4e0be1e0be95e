/*
 * Holds the keypad's editing state and applies keys to text the dialog hands in. gotFocus makes a
 * box current and marks its entry fresh. Through startEntry, the first digit, point or DEL on a
 * fresh entry empties the text first, and minus works only on a fresh entry. focus_ keeps one flag
 * for the box that last had the focus, which focusedBox reads and tabTarget follows.
 */
#include "counter/keypad.h"

#include "toolkit/numtext.h"

namespace rondelo {

void Keypad::gotFocus(Box box)
{
    currentBox_ = box;
    freshEntry_ = true;
    focus_.fill(false);
    // Indexed by the Box value. A call with None sets the unused slot, which focusedBox never
    // reads.
    focus_[std::size_t(box)] = true;
}

void Keypad::startEntry(std::string& text)
{
    if (freshEntry_) {
        text.clear();
        freshEntry_ = false;
    }
}

void Keypad::digit(char digit, std::string& text)
{
    if (currentBox_ == None)
        return;
    startEntry(text);
    text += digit;
}

void Keypad::point(std::string& text)
{
    if (currentBox_ == None)
        return;
    startEntry(text);
    // One point per entry: "12" becomes "12.", and "12." stays as it is.
    if (text.find('.') == std::string::npos)
        text += '.';
}

void Keypad::negative(std::string& text)
{
    // Minus only begins a fresh entry. A fresh "5" becomes "-", and a digit 3 then gives "-3",
    // because the entry is no longer fresh.
    if (currentBox_ == None || currentBox_ == Speed || !freshEntry_)
        return;
    freshEntry_ = false;
    text.assign(1, '-');
}

void Keypad::del(std::string& text)
{
    if (currentBox_ == None)
        return;
    startEntry(text);
    boxTextLength_ = tk::characterCount(text);
    // A fresh entry has just been emptied by startEntry, so DEL on it leaves the box empty and
    // still fresh.
    if (boxTextLength_ < 1) {
        freshEntry_ = true;
        return;
    }
    // The last character, not the last byte: a typed accent or symbol goes as a whole.
    std::size_t cut = text.size() - 1;
    // UTF-8 continuation bytes have the form 10xxxxxx. For a two-byte "é", cut steps back from 1
    // to 0, so the whole character goes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.erase(cut);
    // An emptied box is fresh again, so a minus may follow.
    if (text.empty())
        freshEntry_ = true;
}

Keypad::Box Keypad::focusedBox() const
{
    for (std::int16_t b = F; b <= I2; ++b)
        if (focus_[std::size_t(b)])
            return Box(b);
    return None;
}

Keypad::Box Keypad::tabTarget(bool counter2On) const
{
    switch (focusedBox()) {
    case F: return S;
    case S: return I;
    case I: return Speed;
    // From the speed box, TAB wraps back to F when counter 2 is off.
    case Speed: return counter2On ? F2 : F;
    case F2: return counter2On ? S2 : F;
    case S2: return counter2On ? I2 : F;
    case I2: return F;
    case None: break;
    }
    return None;
}

void Keypad::tabbedTo(Box box)
{
    focus_.fill(false);
    focus_[std::size_t(box)] = true;
}

}  // namespace rondelo
