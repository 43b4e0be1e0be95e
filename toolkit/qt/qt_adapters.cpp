// The adapters of the toolkit's control kinds.
#include <cstdlib>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTextDocument>

#include "toolkit/program.h"
#include "toolkit/qt/qt_controls.h"
#include "toolkit/qt/qt_convert.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_graph.h"
#include "toolkit/qt/qt_selection.h"
#include "toolkit/qt/qt_widgets.h"

namespace tk::qt {

void setColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour, bool alsoDisabled)
{
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    if (alsoDisabled)
        palette.setColor(QPalette::Disabled, role, colour);
}

void ControlAdapter::applyColours(QPalette& palette) const
{
    // Disabled text keeps the desktop's grey.
    setColour(palette, QPalette::WindowText, toQColor(control().ForeColor), false);
    setColour(palette, QPalette::Window, toQColor(control().BackColor), true);
}

namespace {

Qt::Alignment horizontal(tk::Alignment a)
{
    switch (a) {
    case tk::Alignment::Right:
        return Qt::AlignRight;
    case tk::Alignment::Center:
        return Qt::AlignHCenter;
    case tk::Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Multi-line text boxes hold their lines with "\r\n" as the windows' code writes them.
QString shownText(const std::string& text) { return toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
std::string typedText(const QString& text, bool multiLine)
{
    QString t = text;
    if (multiLine)
        t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t.toStdString();
}

int selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> picked = list->selectedItems();
    return picked.isEmpty() ? -1 : list->row(picked.front());
}

// Kinds whose widget has a field of its own: the back colour fills the field.
void applyFieldColours(QPalette& palette, const tk::Control& c)
{
    setColour(palette, QPalette::Base, toQColor(c.BackColor), true);
    setColour(palette, QPalette::Text, toQColor(c.ForeColor), false);
}

// The list's selected entry, or -1 when it has none (or an index outside the list).
int shownIndex(const tk::Control& c) { return c.ListIndex >= 0 && c.ListIndex < int(c.items.size()) ? c.ListIndex : -1; }

// Whether the texts already shown are `items`, in order.
template <class TextAt>
bool sameItems(int count, TextAt textAt, const QStringList& items)
{
    if (count != items.size())
        return false;
    for (int i = 0; i < count; ++i)
        if (textAt(i) != items[i])
            return false;
    return true;
}

// A button's click is the control's Click: the toolkit does the rest (a check box's Value, an
// option's group), then the sync shows it.
void passClicks(ControlView& view, QAbstractButton* button)
{
    tk::Control& c = view.control();
    tk::Program& program = view.face().program();
    QObject::connect(button, &QAbstractButton::clicked, &view,
                     [&view, &program, &c] { view.userAction([&] { return program.userClick(c); }); });
}

void showCaption(QAbstractButton* button, const tk::Control& c)
{
    const QString text = toQString(c.Caption);
    if (button->text() != text)
        button->setText(text);
}

class LabelAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    QWidget* create(QWidget* parent) override
    {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    void sync() override
    {
        const tk::Control& c = control();
        auto* label = widget<QLabel>();
        const QString text = labelText(c.Caption);
        if (label->text() != text)
            label->setText(text);
        const Qt::Alignment alignment = horizontal(c.alignment) | Qt::AlignTop;
        if (label->alignment() != alignment)
            label->setAlignment(alignment);
        // A label is one line, cut off at its edges, unless its design wraps it.
        if (label->wordWrap() != c.WordWrap)
            label->setWordWrap(c.WordWrap);
        const int frame = c.BorderVisible ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame;
        if (label->frameStyle() != frame)
            label->setFrameStyle(frame);
    }
    QRect place(QRect designed) const override
    {
        const tk::Control& c = control();
        if (!c.AutoSize)
            return designed;
        // An autosized label grows to its caption: sideways, or downwards when it wraps.
        auto* label = widget<QLabel>();
        if (c.WordWrap)
            designed.setHeight(label->heightForWidth(designed.width()));
        else
            designed.setSize(label->sizeHint());
        return designed;
    }
    bool fillsBackground() const override { return control().BackStyleOpaque; }
    bool clicksOnRelease() const override { return true; }
    bool passive() const override { return true; }
};

class TextBoxAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    QWidget* create(QWidget* parent) override
    {
        multiLine_ = control().MultiLine;
        textApplied_ = false;
        if (!multiLine_) {
            auto* edit = new SelectingLineEdit(parent);
            auto& box = static_cast<tk::TextBox&>(control());
            edit->afterFocusingPress = [edit, &box] { showSelection(*edit, box); };
            return edit;
        }
        auto* edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        return edit;
    }
    void connectSignals() override
    {
        auto& box = static_cast<tk::TextBox&>(control());
        tk::Program& program = face().program();
        // An edit reaches the program with the caret it left, in one call: the program's Change sees
        // the box as the user left it, and nothing the program held before the key is shown again.
        if (!multiLine_) {
            auto* edit = widget<SelectingLineEdit>();
            QObject::connect(edit, &QLineEdit::textEdited, &view(), [this, &program, &box, edit](const QString& text) {
                view().userAction([&] {
                    const auto [start, length] = shownSelection(*edit);
                    return program.userType(box, typedText(text, false), start, length);
                });
            });
            // What the user selects, and where the keys or the mouse put the caret.
            const auto reportSelection = [this, &program, &box, edit] {
                if (edit->placingCaret())
                    return;
                view().userAction([&] {
                    const auto [start, length] = shownSelection(*edit);
                    return program.userSelectText(box, start, length);
                });
            };
            QObject::connect(edit, &QLineEdit::selectionChanged, &view(), reportSelection);
            QObject::connect(edit, &QLineEdit::cursorPositionChanged, &view(), reportSelection);
            return;
        }
        auto* edit = widget<QPlainTextEdit>();
        QObject::connect(edit, &QPlainTextEdit::textChanged, &view(), [this, &program, &box, edit] {
            view().userAction([&] {
                const auto [start, length] = shownSelection(*edit);
                return program.userType(box, typedText(edit->toPlainText(), true), start, length);
            });
        });
    }
    bool needsNewWidget() const override { return control().MultiLine != multiLine_; }
    void sync() override
    {
        // A text is converted for the widget only when it changed since the last sync: a box may hold
        // a hundred thousand lines, and the window changes with every answer.
        const bool newText = !textApplied_ || appliedText_ != control().Text;
        if (newText) {
            appliedText_ = control().Text;
            textApplied_ = true;
        }
        if (multiLine_)
            syncMultiLine(newText);
        else
            syncSingleLine(newText);
    }
    void applyColours(QPalette& palette) const override { applyFieldColours(palette, control()); }
    bool clicksOnRelease() const override { return true; }

private:
    void syncSingleLine(bool newText)
    {
        const tk::Control& c = control();
        auto* edit = widget<QLineEdit>();
        // Only a different text is set, so the caret and selection stay where the user left them.
        if (newText) {
            if (const QString text = toQString(c.Text); edit->text() != text)
                edit->setText(text);
        }
        applySelection(*edit, static_cast<const tk::TextBox&>(c), selectionApplied_);
        if (edit->isReadOnly() != c.Locked)
            edit->setReadOnly(c.Locked);
        const Qt::Alignment alignment = horizontal(c.alignment);
        if ((edit->alignment() & Qt::AlignHorizontal_Mask) != alignment)
            edit->setAlignment(alignment | Qt::AlignVCenter);
        if (edit->hasFrame() != c.BorderVisible)
            edit->setFrame(c.BorderVisible);
    }
    void syncMultiLine(bool newText)
    {
        const tk::Control& c = control();
        auto* edit = widget<QPlainTextEdit>();
        if (newText) {
            if (const QString text = shownText(c.Text); edit->toPlainText() != text)
                edit->setPlainText(text);
        }
        if (edit->isReadOnly() != c.Locked)
            edit->setReadOnly(c.Locked);
        const bool horizontalBar = c.scrollBars == tk::ScrollBars::Horizontal || c.scrollBars == tk::ScrollBars::Both;
        const bool verticalBar = c.scrollBars == tk::ScrollBars::Vertical || c.scrollBars == tk::ScrollBars::Both;
        edit->setHorizontalScrollBarPolicy(horizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // With a horizontal bar the lines run on; without one they wrap at the box's width.
        const auto wrap = horizontalBar ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth;
        if (edit->lineWrapMode() != wrap)
            edit->setLineWrapMode(wrap);
        const int frame = c.BorderVisible ? int(QFrame::StyledPanel | QFrame::Sunken) : int(QFrame::NoFrame);
        if (edit->frameStyle() != frame)
            edit->setFrameStyle(frame);
        const Qt::Alignment alignment = horizontal(c.alignment);
        QTextOption option = edit->document()->defaultTextOption();
        if (option.alignment() != alignment) {
            option.setAlignment(alignment);
            edit->document()->setDefaultTextOption(option);
        }
    }

    bool multiLine_ = false;  // the kind of widget made
    unsigned selectionApplied_ = 0;  // the program's selection last shown
    std::string appliedText_;
    bool textApplied_ = false;
};

class CommandButtonAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    QWidget* create(QWidget* parent) override
    {
        auto* button = new PictureButton(parent);
        button->setAutoDefault(false);
        return button;
    }
    void connectSignals() override { passClicks(view(), widget<PictureButton>()); }
    void sync() override
    {
        const tk::Control& c = control();
        auto* button = widget<PictureButton>();
        showCaption(button, c);
        if (!pictureApplied_ || picture_ != c.Picture) {
            picture_ = c.Picture;
            pictureApplied_ = true;
            button->setPicture(picture_.empty() ? nullptr : face().picture(picture_));
        }
        const bool isDefault = static_cast<const tk::CommandButton&>(c).isDefault();
        if (button->isDefault() != isDefault)
            button->setDefault(isDefault);
    }
    void applyColours(QPalette& palette) const override
    {
        const tk::Control& c = control();
        // A button keeps the desktop's face unless its design gives it a colour of its own.
        setColour(palette, QPalette::ButtonText, toQColor(c.ForeColor), false);
        const bool ownColour = c.BackColor != tk::colours::buttonFace;
        if (ownColour)
            setColour(palette, QPalette::Button, toQColor(c.BackColor), true);
        widget<PictureButton>()->setFace(ownColour ? toQColor(c.BackColor) : QColor());
    }
    bool fillsBackground() const override { return false; }

private:
    std::string picture_;
    bool pictureApplied_ = false;
};

class FrameAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    QWidget* create(QWidget* parent) override { return new FrameBox(parent); }
    void sync() override
    {
        auto* frame = widget<QGroupBox>();
        const QString title = toQString(control().Caption);
        if (frame->title() != title)
            frame->setTitle(title);
    }
    bool clicksOnRelease() const override { return true; }
    bool passive() const override { return true; }
};

// Image and picture box: an image may stretch its picture, a picture box may have a border.
class PictureAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    QWidget* create(QWidget* parent) override
    {
        auto* shown = new PictureView(parent);
        shown->setFocusPolicy(Qt::NoFocus);
        return shown;
    }
    void sync() override
    {
        const tk::Control& c = control();
        auto* shown = widget<PictureView>();
        const bool image = c.kind() == tk::ControlKind::Image;
        shown->setPicture(c.Picture.empty() ? nullptr : face().picture(c.Picture), image && c.Stretch);
        const int frame = !image && c.BorderVisible ? int(QFrame::StyledPanel | QFrame::Sunken) : int(QFrame::NoFrame);
        if (shown->frameStyle() != frame)
            shown->setFrameStyle(frame);
    }
    bool fillsBackground() const override { return control().kind() != tk::ControlKind::Image; }
    bool clicksOnRelease() const override { return true; }
    bool passive() const override { return true; }
};

// A picture box: a panel that may hold other controls. One docked to an edge of its window runs the
// whole length of that edge of the window's inner area as it is on screen, also while the window is
// maximised or the window manager is still sizing it; its thickness is the program's.
class PanelAdapter : public PictureAdapter {
public:
    using PictureAdapter::PictureAdapter;
    QRect place(QRect designed) const override
    {
        const QWidget* area = widget<QWidget>()->parentWidget();
        if (!area)
            return designed;
        const int w = area->width(), h = area->height();
        switch (control().align) {
        case tk::Align::Top:
            return {0, 0, w, designed.height()};
        case tk::Align::Bottom:
            return {0, h - designed.height(), w, designed.height()};
        case tk::Align::Left:
            return {0, 0, designed.width(), h};
        case tk::Align::Right:
            return {w - designed.width(), 0, designed.width(), h};
        case tk::Align::None:
            break;
        }
        return designed;
    }
};

// Check boxes and option buttons.
template <class Box>
class ToggleAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    QWidget* create(QWidget* parent) override
    {
        auto* box = new Box(parent);
        box->setCheckable(true);
        // The toolkit's Value decides which option is on; Qt's own exclusivity would fight it.
        box->setAutoExclusive(false);
        return box;
    }
    void connectSignals() override { passClicks(view(), widget<Box>()); }
    void sync() override
    {
        const tk::Control& c = control();
        auto* box = widget<Box>();
        showCaption(box, c);
        const bool on = c.Value != 0;
        if (box->isChecked() != on)
            box->setChecked(on);
    }
};

// Combo boxes and drive lists: a pick goes to the program through the control's own userSelect.
template <class Box>
class DropDownAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    QWidget* create(QWidget* parent) override { return new QComboBox(parent); }
    void connectSignals() override
    {
        auto& box = static_cast<Box&>(control());
        tk::Program& program = face().program();
        QObject::connect(widget<QComboBox>(), &QComboBox::activated, &view(), [this, &program, &box](int index) {
            view().userAction([&] { return program.userSelect(box, index); });
        });
    }
    void sync() override
    {
        const tk::Control& c = control();
        auto* combo = widget<QComboBox>();
        QStringList items;
        items.reserve(qsizetype(c.items.size()));
        for (const std::string& item : c.items)
            items << toQString(item);
        if (!sameItems(combo->count(), [combo](int i) { return combo->itemText(i); }, items)) {
            combo->clear();
            combo->addItems(items);
        }
        const int index = shownIndex(c);
        if (combo->currentIndex() != index)
            combo->setCurrentIndex(index);
    }
    void applyColours(QPalette& palette) const override { applyFieldColours(palette, control()); }
};

// List boxes and folder lists: whole rows, and the selected row shown selected.
class RowsAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    QWidget* create(QWidget* parent) override { return new RowList(parent); }
    void sync() override
    {
        const tk::Control& c = control();
        auto* list = widget<QListWidget>();
        QStringList items;
        items.reserve(qsizetype(c.items.size()));
        for (std::size_t i = 0; i < c.items.size(); ++i)
            items << rowText(int(i));
        if (!sameItems(list->count(), [list](int i) { return list->item(i)->text(); }, items)) {
            list->clear();
            list->addItems(items);
        }
        const int index = shownIndex(c);
        if (selectedRow(list) != index) {
            if (index >= 0)
                list->setCurrentRow(index);
            else
                list->clearSelection();
        }
        static_cast<RowList*>(list)->dropUnselectedCurrent();
    }
    QRect place(QRect designed) const override
    {
        // A list shows whole rows: its height comes down to the last row that fits, as a desktop's
        // list boxes do, so that no row (nor the list's lower edge) is cut in half.
        auto* list = widget<QListWidget>();
        const int row = list->count() > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height();
        const int frame = 2 * list->frameWidth();
        if (row > 0 && designed.height() > frame + row)
            designed.setHeight(frame + (designed.height() - frame) / row * row);
        return designed;
    }
    void applyColours(QPalette& palette) const override { applyFieldColours(palette, control()); }

protected:
    virtual QString rowText(int index) const { return toQString(control().items[std::size_t(index)]); }
    // Passes the row the user selects to the program: the program moves the toolkit's selection and
    // the sync then shows what it decided. The pick is Qt's selected row, not its current row: a list
    // that takes the focus with nothing picked gets a current row for its focus frame, and that is no
    // pick of the user's.
    template <class Box>
    void connectSelection(Box& box)
    {
        tk::Program& program = face().program();
        auto* list = widget<QListWidget>();
        QObject::connect(list, &QListWidget::itemSelectionChanged, &view(), [this, &program, &box, list] {
            const int row = selectedRow(list);
            if (face().syncing() || row < 0 || row == box.ListIndex)
                return;
            face().act(box.window(), [&] { return program.userSelect(box, row); });
        });
    }
};

class ListBoxAdapter : public RowsAdapter {
public:
    using RowsAdapter::RowsAdapter;
    void connectSignals() override
    {
        auto& box = static_cast<tk::ListBox&>(control());
        connectSelection(box);
        // A double-click picks the row it lands on (the first click usually did already), then the
        // list's DblClick runs.
        tk::Program& program = face().program();
        auto* list = widget<QListWidget>();
        QObject::connect(list, &QListWidget::itemDoubleClicked, &view(), [this, &program, &box, list](QListWidgetItem* item) {
            if (!item)
                return;
            const int row = list->row(item);
            view().userAction([&] {
                if (row != box.ListIndex && !program.userSelect(box, row))
                    return false;
                return program.userDblClick(box);
            });
        });
    }
};

// A folder opens on a single click: the pick goes to the program at once.
class DirListBoxAdapter : public RowsAdapter {
public:
    using RowsAdapter::RowsAdapter;
    void connectSignals() override { connectSelection(static_cast<tk::DirListBox&>(control())); }

protected:
    QString rowText(int index) const override
    {
        // Each folder stands below the one it lies in.
        const auto& box = static_cast<const tk::DirListBox&>(control());
        return QString(2 * box.entryDepth(index), u' ') + RowsAdapter::rowText(index);
    }
};

class TabControlAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    QWidget* create(QWidget* parent) override { return new TabView(parent); }
    void connectSignals() override
    {
        auto& tabs = static_cast<tk::TabControl&>(control());
        tk::Program& program = face().program();
        QObject::connect(widget<TabView>()->tabBar(), &QTabBar::currentChanged, &view(), [this, &program, &tabs](int index) {
            view().userAction([&] { return program.userSelectTab(tabs, index); });
        });
    }
    void sync() override
    {
        const tk::Control& c = control();
        auto* tabView = widget<TabView>();
        QTabBar* bar = tabView->tabBar();
        QStringList captions;
        for (const std::string& caption : c.items)
            captions << toQString(caption);
        if (!sameItems(bar->count(), [bar](int i) { return bar->tabText(i); }, captions)) {
            while (bar->count() > 0)
                bar->removeTab(0);
            for (const QString& caption : captions)
                bar->addTab(caption);
            tabView->layoutBar();
        }
        if (c.CurrentTab >= 0 && c.CurrentTab < bar->count() && bar->currentIndex() != c.CurrentTab)
            bar->setCurrentIndex(c.CurrentTab);
    }
};

}  // namespace

std::unique_ptr<ControlAdapter> makeAdapter(ControlView& view)
{
    switch (view.control().kind()) {
    case tk::ControlKind::Label:
        return std::make_unique<LabelAdapter>(view);
    case tk::ControlKind::TextBox:
        return std::make_unique<TextBoxAdapter>(view);
    case tk::ControlKind::CommandButton:
        return std::make_unique<CommandButtonAdapter>(view);
    case tk::ControlKind::Frame:
        return std::make_unique<FrameAdapter>(view);
    case tk::ControlKind::Image:
        return std::make_unique<PictureAdapter>(view);
    case tk::ControlKind::PictureBox:
        return std::make_unique<PanelAdapter>(view);
    case tk::ControlKind::CheckBox:
        return std::make_unique<ToggleAdapter<QCheckBox>>(view);
    case tk::ControlKind::OptionButton:
        return std::make_unique<ToggleAdapter<QRadioButton>>(view);
    case tk::ControlKind::ComboBox:
        return std::make_unique<DropDownAdapter<tk::ComboBox>>(view);
    case tk::ControlKind::DriveListBox:
        return std::make_unique<DropDownAdapter<tk::DriveListBox>>(view);
    case tk::ControlKind::ListBox:
        return std::make_unique<ListBoxAdapter>(view);
    case tk::ControlKind::DirListBox:
        return std::make_unique<DirListBoxAdapter>(view);
    case tk::ControlKind::TabControl:
        return std::make_unique<TabControlAdapter>(view);
    case tk::ControlKind::Graph:
        return makeGraphAdapter(view);
    }
    // Every kind has its case above; the compiler names a kind that has none.
    std::abort();
}

}  // namespace tk::qt
