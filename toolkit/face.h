// A face shows the program's windows and brings the user's actions back. The headless face serves
// the tests; the Qt face serves people. Neither holds any state of the program's own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "toolkit/bitmap.h"
#include "toolkit/msgbox.h"
#include "toolkit/types.h"

namespace tk {

class Graph;
class Window;

class Face {
public:
    virtual ~Face() = default;

    // Something the face shows may have changed: shown, hidden, unloaded, moved or any property.
    virtual void windowChanged(Window& window) = 0;
    // Paints the window now, before the running handler goes on.
    virtual void repaint(Window& window) = 0;
    // Blocks until the window is hidden or unloaded (or the program ends), taking the user's actions.
    virtual void runModal(Window& window) = 0;
    virtual MsgAnswer msgBox(const MsgBoxRequest& request) = 0;
    // Asks for a line of text; nothing when the user cancels.
    virtual std::optional<std::string> inputBox(const InputBoxRequest& request) = 0;
    // One pass of a wait that has `secondsLeft` to go: leaves the processor free until then at the
    // most; processes pending events when asked.
    virtual void idle(bool processEvents, double secondsLeft) = 0;
    // Between two passes of a wait that takes no events: answers the close requests that came (each
    // through Program::userClose) while the user's other input stays held. Returns whether there was any.
    virtual bool answerCloseRequests() = 0;
    // A wait is over: what the window system changed meanwhile (a window's size or state) reaches the
    // program now, before it draws again, whether the wait took events or not.
    virtual void waitOver() {}
    virtual void doEvents() = 0;
    // Shows a help page in a window that `owner` owns (none: a window of its own).
    virtual void openHelp(const std::filesystem::path& file, const Window* owner) = 0;
    // The program ends: stop taking input and leave every loop.
    virtual void programEnded() = 0;

    virtual float screenWidthTwips() const = 0;
    virtual float screenHeightTwips() const = 0;
    virtual float twipsPerPixel() const = 0;
    virtual float textWidth(const Font& font, const std::string& text) const = 0;
    virtual char decimalSeparator() const { return '.'; }
    virtual std::string shortDatePattern() const { return "dd/MM/yyyy"; }
    // The graph as the face draws it, at its size in pixels.
    virtual Bitmap graphPicture(const Graph& graph) = 0;
    // Where pictures and help pages are found.
    virtual std::filesystem::path assetsFolder() const = 0;
};

}  // namespace tk
