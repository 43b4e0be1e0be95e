// Basic value types of the toolkit: flags, colours, fonts and the enumerations that windows and controls use.
#pragma once

#include <cstdint>
#include <string>

namespace tk {

// A flag held in 16 bits, where a program's state keeps one at that size: -1 for true, 0 for false.
// Every other flag is a bool.
using Flag16 = std::int16_t;
constexpr Flag16 True = -1;
constexpr Flag16 False = 0;
constexpr Flag16 flag16(bool on) { return on ? True : False; }

// A colour as the windows store it: &H00BBGGRR& (red in the lowest byte).
using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue)
{
    return Colour(red & 0xFF) | (Colour(green & 0xFF) << 8) | (Colour(blue & 0xFF) << 16);
}
constexpr int redOf(Colour c) { return int(c & 0xFF); }
constexpr int greenOf(Colour c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return int((c >> 16) & 0xFF); }

namespace colours {
// The system colours a window and its controls start with.
constexpr Colour windowBackground = 0x00FFFFFF;  // text boxes
constexpr Colour buttonFace = 0x00F0F0F0;        // windows, labels, buttons, frames
constexpr Colour windowText = 0x00000000;
}  // namespace colours

struct Font {
    std::string name = "Arial";
    float size = 8.25f;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow, SizableToolWindow };
enum class WindowState { Normal, Minimized, Maximized };
enum class StartUpPosition { Manual, CenterOwner, CenterScreen, WindowsDefault };
enum class Alignment { Left, Right, Center };
enum class MousePointer { Default, Arrow, PointingHand, Hourglass, IBeam };
enum class ScrollBars { None, Horizontal, Vertical, Both };
// A panel docked to an edge of its window runs the whole length of that edge.
enum class Align { None, Top, Bottom, Left, Right };

// Twips are 1/1440 inch; the screen says how many make a pixel.
constexpr float twipsPerInch = 1440.0f;

}  // namespace tk
