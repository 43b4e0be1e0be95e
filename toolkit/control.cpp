/*
 * Implements how controls behave on top of their properties. Each control registers with its
 * window when built and resets its properties to their design values. Visibility and usability
 * walk up the Container chain and take tab pages into account. TextBox ties its selection to the
 * text it was made in by size and hash, and command and option buttons coordinate through the
 * window and its control list. The list controls keep ListIndex and Text in step, and the drive
 * and folder lists read the program's file system.
 */
#include "toolkit/control.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "toolkit/folders.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/window.h"

namespace tk {

Control::Control(Window& window, ControlKind kind, std::string name, Control* container)
    : window_(window), kind_(kind), name_(std::move(name)), designContainer_(container)
{
    window_.registerControl(this);
    // In the constructor this call runs Control::resetToDesign, not a subclass's override,
    // whatever the kind.
    resetToDesign();
}

void Control::resetToDesign()
{
    // Assigning a fresh ControlProperties through the base resets every property, while name,
    // window, design container and handlers stay.
    static_cast<ControlProperties&>(*this) = ControlProperties{};
    Container = designContainer_;
    if (kind_ == ControlKind::TextBox) {
        BackColor = colours::windowBackground;
        BorderVisible = true;
    }
}

bool Control::onShownTab() const
{
    return !Container || Container->kind() != ControlKind::TabControl || TabPage == Container->CurrentTab;
}

bool Control::shownOnScreen() const
{
    // Walks from this control out through each container: a hidden one, or one off its tab
    // control's current tab, hides everything inside it, and the window itself must be visible
    // too.
    for (const Control* c = this; c; c = c->Container)
        if (!c->Visible || !c->onShownTab())
            return false;
    return window_.Visible();
}

bool Control::usable() const
{
    for (const Control* c = this; c; c = c->Container)
        if (!c->Visible || !c->Enabled || !c->onShownTab())
            return false;
    return true;
}

bool Control::canTakeFocus() const
{
    switch (kind_) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Image:
    case ControlKind::Graph:
        return false;
    default:
        return usable();
    }
}

void Control::SetFocus()
{
    if (canTakeFocus())
        window_.setFocusTo(this);
}

bool Control::hasFocus() const { return window_.focused() == this; }

void Control::setFont(const std::string& fontName, float size, bool bold)
{
    font.name = fontName;
    font.size = size;
    font.bold = bold;
}

float Extent::checked(float twips)
{
    if (twips < 0)
        throw InvalidPropertyValue("invalid property value: a width or height of " + std::to_string(twips) + " twips");
    return twips;
}

void Control::Move(float left, float top, float width, float height)
{
    // Both extents are checked before anything is assigned, so a negative size throws with Left
    // and Top unchanged.
    const Extent newWidth(width), newHeight(height);
    Left = left;
    Top = top;
    Width = newWidth;
    Height = newHeight;
}

void Control::dock(Align edge, float thickness)
{
    align = edge;
    if (edge == Align::Top || edge == Align::Bottom)
        Height = thickness;
    else if (edge != Align::None)
        Width = thickness;
    window_.arrangeDocked();
}

namespace {
std::size_t textHash(const std::string& text) { return std::hash<std::string_view>{}(text); }
}  // namespace

TextBox::TextBox(Window& w, std::string name, Control* container)
    : Control(w, ControlKind::TextBox, std::move(name), container)
{
    selectedTextHash_ = textHash(std::string());
}

void TextBox::resetToDesign()
{
    Control::resetToDesign();
    selStart_ = selLength_ = 0;
    selectedTextSize_ = 0;
    selectedTextHash_ = textHash(std::string());
}

bool TextBox::selectionCurrent() const
{
    // A selection stays in force only while Text has the size and hash it had when the selection
    // was set. If one was set in "hello" and Text then became "hi", the size differs, so SelStart
    // reads the character count of "hi" and SelLength reads 0.
    return Text.size() == selectedTextSize_ && textHash(Text) == selectedTextHash_;
}

int TextBox::SelStart() const
{
    return int(selectionCurrent() ? selStart_ : characterCount(Text));
}

int TextBox::SelLength() const { return int(selectionCurrent() ? selLength_ : 0); }

std::string TextBox::SelText() const
{
    // SelStart and SelLength count characters, so both ends pass through byteOffset before substr
    // cuts bytes.
    const std::size_t from = byteOffset(Text, std::size_t(SelStart()));
    const std::size_t to = byteOffset(Text, std::size_t(SelStart() + SelLength()));
    return Text.substr(from, to - from);
}

void TextBox::setSelection(std::size_t start, std::size_t length, bool byProgram)
{
    const std::size_t size = characterCount(Text);
    // The selection is clamped to the text: in a five-character text, start 7 becomes 5 with
    // length 0, and start 2 with length 10 becomes length 3.
    selStart_ = std::min(start, size);
    selLength_ = std::min(length, size - selStart_);
    selectedTextSize_ = Text.size();
    selectedTextHash_ = textHash(Text);
    // A user's selection is already on screen, so the stamp stays and a face does not apply it
    // again.
    if (!byProgram)
        return;
    // Unique across loads, so a face never takes a new selection for one it has shown already.
    static unsigned stamps = 0;
    selectionStamp = ++stamps;
}

void TextBox::setSelStart(int start) { setSelection(std::size_t(std::max(start, 0)), 0, true); }

void TextBox::setSelLength(int length)
{
    setSelection(std::size_t(SelStart()), std::size_t(std::max(length, 0)), true);
}

void TextBox::takeUserSelection(int start, int length)
{
    setSelection(std::size_t(std::max(start, 0)), std::size_t(std::max(length, 0)), false);
}

void CommandButton::setDefault(bool on)
{
    Window& w = window();
    // The window holds one default button: setting replaces whichever it was, and clearing takes
    // effect only when this one is it.
    if (on)
        w.defaultButton_ = this;
    else if (w.defaultButton_ == this)
        w.defaultButton_ = nullptr;
}

void CommandButton::setCancel(bool on)
{
    Window& w = window();
    if (on)
        w.cancelButton_ = this;
    else if (w.cancelButton_ == this)
        w.cancelButton_ = nullptr;
}

bool CommandButton::isDefault() const { return window().defaultButton_ == this; }

void OptionButton::select()
{
    // Clears every option button sharing this one's container, this one included, before setting
    // this one to -1.
    for (Control* c : window().controls())
        if (c->kind() == ControlKind::OptionButton && c->Container == Container)
            c->Value = 0;
    Value = -1;
}

void ListControl::select(int index)
{
    if (index < 0 || index >= int(items.size()))
        index = -1;
    ListIndex = index;
    Text = index < 0 ? std::string() : items[std::size_t(index)];
}

bool ComboBox::selectText(const std::string& text)
{
    const auto it = std::find(items.begin(), items.end(), text);
    if (it == items.end())
        return false;
    select(int(it - items.begin()));
    return true;
}

void TabControl::setTabs(std::vector<std::string> captions)
{
    items = std::move(captions);
    // A current tab beyond the new captions falls back to 0, as it does for an empty list.
    if (CurrentTab >= int(items.size()))
        CurrentTab = 0;
}

void TabControl::setTab(int index)
{
    if (index < 0 || index >= int(items.size()))
        return;
    CurrentTab = index;
}

void DriveListBox::resetToDesign()
{
    Control::resetToDesign();
    FileSystem& fs = window().program().fileSystem();
    items = drives(fs);
    try {
        Text = driveOf(fs, fs.workingFolder());
    } catch (const FolderError&) {
        Text = "/";
    }
    const auto it = std::find(items.begin(), items.end(), Text);
    ListIndex = it == items.end() ? -1 : int(it - items.begin());
}

void DriveListBox::setDrive(const std::string& path)
{
    FileSystem& fs = window().program().fileSystem();
    // Drives come and go (a stick plugged in), so the list is read again.
    std::vector<std::string> now = drives(fs);
    const std::string drive = driveOf(fs, path);
    fs.subfolders(drive);  // a drive that cannot be read is not taken
    items = std::move(now);
    const auto it = std::find(items.begin(), items.end(), drive);
    ListIndex = it == items.end() ? -1 : int(it - items.begin());
    const bool changed = drive != Text;
    Text = drive;
    if (changed && onChange)
        onChange();
}

void DriveListBox::pick(int index)
{
    if (index < 0 || index >= int(items.size()))
        return;
    ListIndex = index;
    const bool changed = items[std::size_t(index)] != Text;
    Text = items[std::size_t(index)];
    if (changed && onChange)
        onChange();
}

void DirListBox::resetToDesign()
{
    Control::resetToDesign();
    path_.clear();
    paths_.clear();
    depths_.clear();
    openIndex_ = -1;
    // Change is held aside so that opening the working folder at load does not fire it. It is
    // restored even when setPath fails, which leaves the cleared, empty list.
    const auto changeHandler = std::move(onChange);
    onChange = nullptr;
    try {
        setPath(window().program().fileSystem().workingFolder());
    } catch (const FolderError&) {
    }
    onChange = changeHandler;
}

void DirListBox::setPath(const std::string& path)
{
    const std::string folder = normalFolder(path);
    std::vector<std::string> names = window().program().fileSystem().subfolders(folder);
    // By name as a reader sorts them: case aside first, then exactly.
    const auto folded = [](std::string t) {
        for (char& c : t)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    std::sort(names.begin(), names.end(), [&](const std::string& x, const std::string& y) {
        const std::string fx = folded(x), fy = folded(y);
        // For "b", "A", "a", the folded names read "b", "a", "a", so "A" and "a" tie and the exact
        // compare puts "A" first, giving A, a, b.
        return fx != fy ? fx < fy : x < y;
    });

    items.clear();
    paths_.clear();
    depths_.clear();
    const std::vector<std::string> chain = ancestry(folder);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const std::string& at = chain[i];
        // Each ancestor is shown by its last name (the root as "/"), at a depth equal to its place
        // in the chain.
        items.push_back(at == "/" ? "/" : at.substr(at.rfind('/') + 1));
        paths_.push_back(at);
        depths_.push_back(int(i));
    }
    openIndex_ = int(chain.size()) - 1;
    for (const std::string& name : names) {
        items.push_back(name);
        paths_.push_back(folder == "/" ? "/" + name : folder + "/" + name);
        depths_.push_back(int(chain.size()));
    }
    ListIndex = openIndex_;
    Text = folder;
    const bool changed = folder != path_;
    path_ = folder;
    if (changed && onChange)
        onChange();
}

std::string DirListBox::entryPath(int index) const
{
    return index >= 0 && index < int(paths_.size()) ? paths_[std::size_t(index)] : std::string();
}

int DirListBox::entryDepth(int index) const
{
    return index >= 0 && index < int(depths_.size()) ? depths_[std::size_t(index)] : 0;
}

void DirListBox::select(int index)
{
    // -1 is allowed and means no entry is picked; other out-of-range indexes are ignored.
    if (index < -1 || index >= int(items.size()))
        return;
    ListIndex = index;
}

}  // namespace tk
