// Controls: the objects a window is made of. Their properties are the truth; a face only shows them.
//
// Each control's state is split in two: the properties (reset to their design values at every load of
// the window) and the control's identity (name, window, design container and event handlers), which
// lives as long as the window object does.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/types.h"

namespace tk {

class Window;
class Control;

enum class ControlKind {
    Label,
    TextBox,
    CommandButton,
    Frame,
    Image,
    PictureBox,
    OptionButton,
    CheckBox,
    ComboBox,
    ListBox,
    TabControl,
    DriveListBox,
    DirListBox,
    Graph,
};

// A value a property cannot take, such as a negative width. The property keeps the value it had, and
// the handler that set it ends there, unless it handles the error itself (as a resize handler whose
// design says that any error ends it quietly).
struct InvalidPropertyValue : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// A control's width or height, in twips. It reads and computes as a float; a negative one is refused
// with InvalidPropertyValue, as the window toolkit the designs were made on refuses it, so no control
// ever stands with a negative size.
class Extent {
public:
    Extent() = default;
    explicit Extent(float twips) : twips_(checked(twips)) {}
    Extent& operator=(float twips)
    {
        twips_ = checked(twips);
        return *this;
    }
    Extent& operator+=(float twips) { return *this = twips_ + twips; }
    Extent& operator-=(float twips) { return *this = twips_ - twips; }
    operator float() const { return twips_; }
    bool operator==(const Extent&) const = default;

private:
    static float checked(float twips);
    float twips_ = 0;
};

// Everything a control's load resets. Places are twips relative to the container; sizes in points.
struct ControlProperties {
    std::string Caption;  // labels, buttons, frames, option buttons, check boxes
    std::string Text;     // text boxes, combo and list boxes (the selected item)
    float Left = 0, Top = 0;
    Extent Width, Height;
    bool Visible = true;
    bool Enabled = true;
    Font font;
    Colour ForeColor = colours::windowText;
    Colour BackColor = colours::buttonFace;
    bool BackStyleOpaque = true;  // false: the label lets the window show through
    Alignment alignment = Alignment::Left;
    bool AutoSize = false;
    bool WordWrap = false;
    bool BorderVisible = false;  // text boxes and picture boxes have a border when true
    std::string ToolTipText;
    std::string Picture;  // a file under assets/, such as "pictures/help.svg"
    bool Stretch = false;
    MousePointer mousePointer = MousePointer::Default;
    bool MultiLine = false;
    bool Locked = false;  // read-only text box
    ScrollBars scrollBars = ScrollBars::None;
    int Value = 0;        // check boxes: 0 or 1; option buttons: -1 or 0
    int TabIndex = 0;
    bool TabStop = true;
    int zOrder = 0;       // larger is in front
    Control* Container = nullptr;
    std::vector<std::string> items;  // combo, list, drive and folder lists; a tab control's captions
    int ListIndex = -1;
    int CurrentTab = 0;  // tab controls: the tab shown, from 0
    int TabPage = 0;     // a control standing in a tab control: the tab it stands on
    Align align = Align::None;  // picture boxes: the edge of the window they are docked to
    unsigned selectionStamp = 0;  // text boxes: moves on with every selection set (see TextBox)
    bool operator==(const ControlProperties&) const = default;
};

class Control : public ControlProperties {
public:
    Control(Window& window, ControlKind kind, std::string name, Control* container = nullptr);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Window& window() const { return window_; }

    // Back to the state every load starts from, before the window's design runs.
    virtual void resetToDesign();
    // What a face shows of the control beyond its properties, as text that changes whenever that
    // does (a folder list's open folder): the window's revision compares it with the properties.
    virtual std::string shownBeyondProperties() const { return {}; }

    // Whether the control stands on its tab control's current tab (true outside tab controls).
    bool onShownTab() const;
    // Visible and enabled, together with every container it stands in; a control on a tab that is
    // not the current one is neither.
    bool shownOnScreen() const;
    bool usable() const;
    bool canTakeFocus() const;

    // Gives the focus to this control; ignored where the control cannot take it (hidden or disabled),
    // so no handler ever stops on a focus request.
    void SetFocus();
    bool hasFocus() const;

    void setFont(const std::string& name, float size, bool bold = false);
    // A negative width or height is refused (InvalidPropertyValue) and the control stays where it was.
    void Move(float left, float top, float width, float height);
    // Docks the control to an edge of its window, `thickness` deep, along the whole edge; it then
    // follows the window's inner size. Align::None leaves it where it stands, free.
    void dock(Align edge, float thickness);

    // Event handlers, set once when the window is built.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onChange;
    std::function<void()> onGotFocus;

private:
    Window& window_;
    ControlKind kind_;
    std::string name_;
    Control* designContainer_;
};

class Label : public Control {
public:
    Label(Window& w, std::string name, Control* container = nullptr)
        : Control(w, ControlKind::Label, std::move(name), container) {}
};

class TextBox : public Control {
public:
    TextBox(Window& w, std::string name, Control* container = nullptr);
    void resetToDesign() override;

    // The selection, counted in characters. A selection belongs to the text it was made in: once the
    // code has set another text, the caret stands at the end of the new text with nothing selected,
    // as it does on screen.
    int SelStart() const;
    int SelLength() const;
    std::string SelText() const;
    // Puts the caret at `start` (kept within the text), nothing selected.
    void setSelStart(int start);
    // Selects `length` characters from SelStart on, as far as the text goes.
    void setSelLength(int length);
    // Changes whenever the program sets a selection, so a face applies each one once.
    unsigned selectionRevision() const { return selectionStamp; }
    // The selection the user made on screen (with the mouse, the keys, or by typing): the box's
    // selection from now on, but one the screen shows already, so the revision stays.
    void takeUserSelection(int start, int length);

private:
    bool selectionCurrent() const;
    void setSelection(std::size_t start, std::size_t length, bool byProgram);

    std::size_t selStart_ = 0, selLength_ = 0;
    // The text the selection was made in, known by its size and hash (a list's text can be megabytes).
    std::size_t selectedTextSize_ = 0, selectedTextHash_ = 0;
};

class Frame : public Control {
public:
    Frame(Window& w, std::string name, Control* container = nullptr)
        : Control(w, ControlKind::Frame, std::move(name), container) {}
};

class Image : public Control {
public:
    Image(Window& w, std::string name, Control* container = nullptr)
        : Control(w, ControlKind::Image, std::move(name), container) {}
};

class PictureBox : public Control {
public:
    PictureBox(Window& w, std::string name, Control* container = nullptr)
        : Control(w, ControlKind::PictureBox, std::move(name), container) {}
};

class CommandButton : public Control {
public:
    CommandButton(Window& w, std::string name, Control* container = nullptr)
        : Control(w, ControlKind::CommandButton, std::move(name), container) {}
    // One default and one cancel button per window: setting one clears the others.
    void setDefault(bool on);
    void setCancel(bool on);
    bool isDefault() const;
};

class CheckBox : public Control {
public:
    CheckBox(Window& w, std::string name, Control* container = nullptr)
        : Control(w, ControlKind::CheckBox, std::move(name), container) {}
};

class OptionButton : public Control {
public:
    OptionButton(Window& w, std::string name, Control* container = nullptr)
        : Control(w, ControlKind::OptionButton, std::move(name), container) {}
    // Selecting one clears the others of its container.
    void select();
};

// A list box or a drop-down list: one item selected, or none.
class ListControl : public Control {
public:
    using Control::Control;
    // Selects the item at the index (-1, or an index outside the list: none); Text is always the
    // selected item ("" for none).
    void select(int index);
};

class ListBox : public ListControl {
public:
    ListBox(Window& w, std::string name, Control* container = nullptr)
        : ListControl(w, ControlKind::ListBox, std::move(name), container) {}
};

class ComboBox : public ListControl {
public:
    ComboBox(Window& w, std::string name, Control* container = nullptr)
        : ListControl(w, ControlKind::ComboBox, std::move(name), container) {}
    // Selects the item that reads `text`; when there is none the selection stays and false comes back.
    bool selectText(const std::string& text);
};

// A tab control: one tab shown at a time, each tab holding the controls whose TabPage names it.
class TabControl : public Control {
public:
    TabControl(Window& w, std::string name, Control* container = nullptr)
        : Control(w, ControlKind::TabControl, std::move(name), container) {}
    void setTabs(std::vector<std::string> captions);
    // Shows the tab (ignored outside the tabs there are).
    void setTab(int index);
};

// The drives (see toolkit/folders.h). Text is the drive chosen; the list starts on the drive of the
// working folder at every load.
class DriveListBox : public Control {
public:
    DriveListBox(Window& w, std::string name, Control* container = nullptr)
        : Control(w, ControlKind::DriveListBox, std::move(name), container) {}
    void resetToDesign() override;
    const std::string& Drive() const { return Text; }
    // Chooses the drive that holds `path` (a drive, or any folder on one); Change runs when the drive
    // is another one. Throws FolderError, leaving the list as it was, when the path is on no drive or
    // its drive cannot be read.
    void setDrive(const std::string& path);
    // The user's pick: the drive is taken as it stands, readable or not, and Change runs when it is
    // another one.
    void pick(int index);
};

// The folders from the root down to the open one, then the open one's sub-folders. The open folder
// is Path; ListIndex is the entry picked (the open folder until the user picks another).
class DirListBox : public Control {
public:
    DirListBox(Window& w, std::string name, Control* container = nullptr)
        : Control(w, ControlKind::DirListBox, std::move(name), container) {}
    // Opens the working folder at every load (an empty list when it cannot be read).
    void resetToDesign() override;
    const std::string& Path() const { return path_; }
    // Opens the folder; Change runs when it is another one. Throws FolderError, leaving the list as
    // it was, when the folder cannot be listed.
    void setPath(const std::string& path);
    // The full path of an entry ("" outside the list), and how deep it stands (the root is 0).
    std::string entryPath(int index) const;
    int entryDepth(int index) const;
    // The entry of the open folder itself.
    int openIndex() const { return openIndex_; }
    void select(int index);
    std::string shownBeyondProperties() const override { return path_; }

private:
    std::string path_;
    std::vector<std::string> paths_;
    std::vector<int> depths_;
    int openIndex_ = -1;
};

}  // namespace tk
