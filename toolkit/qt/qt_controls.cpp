#include "toolkit/qt/qt_controls.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QStylePainter>
#include <QSvgRenderer>

#include "toolkit/program.h"
#include "toolkit/qt/qt_convert.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_window.h"

namespace tk::qt {

namespace {

// The picture's natural size scaled to fit `area`, centred in it.
QRectF fitted(QSvgRenderer* picture, const QRectF& area)
{
    QSizeF size = picture->defaultSize();
    if (size.isEmpty())
        size = area.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                  size.width(), size.height());
}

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

void setColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour, bool alsoDisabled)
{
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    if (alsoDisabled)
        palette.setColor(QPalette::Disabled, role, colour);
}

}  // namespace

// --- PictureButton ---

void PictureButton::setPicture(QSvgRenderer* picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent* event)
{
    if (!picture_) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    if (isDown())
        area.translate(1, 1);
    if (!text().isEmpty()) {
        const int lines = int(text().count(u'\n')) + 1;
        const qreal textHeight = fontMetrics().height() * lines;
        const QRectF textArea(area.left(), area.bottom() - textHeight, area.width(), textHeight);
        style()->drawItemText(&painter, textArea.toRect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), text(), QPalette::ButtonText);
        area.setBottom(textArea.top() - 2);
    }
    if (area.height() > 0 && area.width() > 0) {
        if (!isEnabled())
            painter.setOpacity(0.4);
        picture_->render(&painter, fitted(picture_, area));
    }
}

// --- PictureView ---

void PictureView::setPicture(QSvgRenderer* picture, bool stretch)
{
    if (picture_ == picture && stretch_ == stretch)
        return;
    picture_ = picture;
    stretch_ = stretch;
    update();
}

void PictureView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!picture_)
        return;
    QPainter painter(this);
    const QRectF area = contentsRect();
    if (stretch_ || picture_->defaultSize().isEmpty())
        picture_->render(&painter, area);
    else
        picture_->render(&painter, QRectF(area.topLeft(), QSizeF(picture_->defaultSize())));
}

// --- TabView ---

TabView::TabView(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this))
{
    bar_->setObjectName(QStringLiteral("tabs"));
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    // The focus the toolkit gives the tab control lands on its tabs, where the arrow keys move it.
    setFocusProxy(bar_);
}

void TabView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

void TabView::layoutBar()
{
    const QRect place(0, 0, width(), bar_->sizeHint().height());
    if (bar_->geometry() != place)
        bar_->setGeometry(place);
    update();
}

void TabView::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    const int top = bar_->sizeHint().height();
    option.rect = QRect(0, top, width(), height() - top);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = bar_->sizeHint();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
    // Inside the frame the tab control's own colour, so that its labels sit on the same ground.
    const int edge = option.lineWidth + 1;
    painter.fillRect(option.rect.adjusted(edge, edge, -edge, -edge), palette().color(QPalette::Window));
}

// --- ControlView ---

ControlView::ControlView(QtFace& face, WindowWidget& window, tk::Control& control)
    : face_(face), window_(window), control_(control)
{
    makeWidget();
}

ControlView::~ControlView() = default;

void ControlView::makeWidget()
{
    QWidget* old = widget_;
    QWidget* parent = old ? old->parentWidget() : window_.inner();
    multiLine_ = control_.MultiLine;
    switch (control_.kind()) {
    case tk::ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        widget_ = label;
        break;
    }
    case tk::ControlKind::TextBox:
        if (multiLine_) {
            auto* edit = new QPlainTextEdit(parent);
            edit->setTabChangesFocus(true);
            widget_ = edit;
        } else {
            widget_ = new QLineEdit(parent);
        }
        break;
    case tk::ControlKind::CommandButton: {
        auto* button = new PictureButton(parent);
        button->setAutoDefault(false);
        widget_ = button;
        break;
    }
    case tk::ControlKind::Frame:
        widget_ = new QGroupBox(parent);
        break;
    case tk::ControlKind::Image:
    case tk::ControlKind::PictureBox:
        widget_ = new PictureView(parent);
        widget_->setFocusPolicy(Qt::NoFocus);
        break;
    case tk::ControlKind::CheckBox:
        widget_ = new QCheckBox(parent);
        break;
    case tk::ControlKind::OptionButton: {
        auto* option = new QRadioButton(parent);
        // The toolkit's Value decides which option is on; Qt's own exclusivity would fight it.
        option->setAutoExclusive(false);
        widget_ = option;
        break;
    }
    case tk::ControlKind::ComboBox:
    case tk::ControlKind::DriveListBox:
        widget_ = new QComboBox(parent);
        break;
    case tk::ControlKind::ListBox:
    case tk::ControlKind::DirListBox:
        widget_ = new QListWidget(parent);
        break;
    case tk::ControlKind::TabControl:
        widget_ = new TabView(parent);
        break;
    }
    widget_->setObjectName(toQString(control_.name()));
    widget_->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_))
        area->viewport()->installEventFilter(this);
    connectSignals();
    fontApplied_ = coloursApplied_ = pictureApplied_ = false;
    pointer_ = tk::MousePointer::Default;
    // Only a text box is ever made anew (single or multi-line), and no control stands inside one.
    delete old;
}

void ControlView::connectSignals()
{
    tk::Program& program = face_.program();
    tk::Control& c = control_;
    if (auto* button = qobject_cast<QPushButton*>(widget_)) {
        connect(button, &QPushButton::clicked, this, [this, &program, &c] {
            if (!face_.syncing())
                face_.act([&] { return program.userClick(c); });
        });
    } else if (auto* box = qobject_cast<QAbstractButton*>(widget_)) {
        // Check boxes and option buttons: the toolkit changes Value on the click, then the sync shows it.
        connect(box, &QAbstractButton::clicked, this, [this, &program, &c] {
            if (!face_.syncing())
                face_.act([&] { return program.userClick(c); });
        });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        connect(edit, &QLineEdit::textEdited, this, [this, &program, &c](const QString& text) {
            if (!face_.syncing())
                face_.act([&] { return program.userType(c, typedText(text, false)); });
        });
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget_)) {
        connect(multi, &QPlainTextEdit::textChanged, this, [this, &program, &c, multi] {
            if (!face_.syncing())
                face_.act([&] { return program.userType(c, typedText(multi->toPlainText(), true)); });
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
        connect(combo, &QComboBox::activated, this, [this, &program, &c](int index) {
            if (face_.syncing())
                return;
            face_.act([&] {
                if (c.kind() == tk::ControlKind::DriveListBox)
                    return program.userSelect(static_cast<tk::DriveListBox&>(c), index);
                return program.userSelect(static_cast<tk::ComboBox&>(c), index);
            });
        });
    } else if (auto* tabs = dynamic_cast<TabView*>(widget_)) {
        connect(tabs->tabBar(), &QTabBar::currentChanged, this, [this, &program, &c](int index) {
            if (!face_.syncing())
                face_.act([&] { return program.userSelectTab(static_cast<tk::TabControl&>(c), index); });
        });
    } else if (auto* folders = qobject_cast<QListWidget*>(widget_);
               folders && c.kind() == tk::ControlKind::DirListBox) {
        // A folder opens on a single click: the pick goes to the program at once.
        auto& box = static_cast<tk::DirListBox&>(c);
        connect(folders, &QListWidget::itemSelectionChanged, this, [this, &program, &box, folders] {
            const int row = selectedRow(folders);
            if (face_.syncing() || row < 0 || row == box.ListIndex)
                return;
            face_.act([&] { return program.userSelect(box, row); });
        });
    } else if (auto* list = qobject_cast<QListWidget*>(widget_)) {
        // The row the user picks goes to the program, which moves the toolkit's selection and runs
        // the list's Click; the sync then shows what it decided. The pick is Qt's selected row, not
        // its current row: a list that takes the focus with nothing picked gets a current row for
        // its focus frame, and that is no pick of the user's.
        auto& box = static_cast<tk::ListBox&>(c);
        connect(list, &QListWidget::itemSelectionChanged, this, [this, &program, &box, list] {
            const int row = selectedRow(list);
            if (face_.syncing() || row < 0 || row == box.ListIndex)
                return;
            face_.act([&] { return program.userSelect(box, row); });
        });
        // A double-click picks the row it lands on (the first click usually did already), then the
        // list's DblClick runs.
        connect(list, &QListWidget::itemDoubleClicked, this, [this, &program, &box, list](QListWidgetItem* item) {
            if (face_.syncing() || !item)
                return;
            const int row = list->row(item);
            face_.act([&] {
                if (row != box.ListIndex && !program.userSelect(box, row))
                    return false;
                return program.userDblClick(box);
            });
        });
    }
}

bool ControlView::clickedOnRelease() const
{
    switch (control_.kind()) {
    case tk::ControlKind::Label:
    case tk::ControlKind::Image:
    case tk::ControlKind::PictureBox:
    case tk::ControlKind::Frame:
    case tk::ControlKind::TextBox:
        return true;
    default:
        return false;
    }
}

bool ControlView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // During a wait that must not run handlers the user's input goes nowhere.
        if (face_.inputBlocked())
            return true;
        break;
    default:
        break;
    }

    const bool passive = control_.kind() == tk::ControlKind::Label || control_.kind() == tk::ControlKind::Image ||
                         control_.kind() == tk::ControlKind::PictureBox || control_.kind() == tk::ControlKind::Frame;
    tk::Program& program = face_.program();
    switch (event->type()) {
    case QEvent::KeyPress:
        return window_.handleKey(static_cast<QKeyEvent*>(event), &control_);
    case QEvent::FocusIn: {
        // Shift+Tab and a click into a text box move Qt's focus first; the toolkit follows.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (!face_.syncing() && (reason == Qt::MouseFocusReason || reason == Qt::BacktabFocusReason) &&
            !control_.hasFocus() && program.takesInput(control_.window()))
            face_.act([&] {
                control_.SetFocus();
                return true;
            });
        break;
    }
    case QEvent::MouseButtonPress:
        return passive && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && clickedOnRelease()) {
            skipRelease_ = true;
            face_.act([&] { return program.userDblClick(control_); });
            return passive;
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !clickedOnRelease())
            break;
        if (skipRelease_) {
            skipRelease_ = false;
            return passive;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->rect().contains(mouse->position().toPoint()))
            face_.act([&] { return program.userClick(control_); });
        return passive;
    }
    default:
        break;
    }
    return false;
}

void ControlView::sync(QWidget* parent)
{
    const tk::Control& c = control_;
    if (c.kind() == tk::ControlKind::TextBox && c.MultiLine != multiLine_)
        makeWidget();
    if (widget_->parentWidget() != parent)
        widget_->setParent(parent);

    QRect place(face_.px(c.Left), face_.px(c.Top), face_.px(c.Width), face_.px(c.Height));
    if (auto* label = qobject_cast<QLabel*>(widget_); label && c.AutoSize) {
        // An autosized label grows to its caption: sideways, or downwards when it wraps.
        syncLabel();
        if (c.WordWrap)
            place.setHeight(label->heightForWidth(place.width()));
        else
            place.setSize(label->sizeHint());
    }
    if (auto* list = qobject_cast<QListWidget*>(widget_)) {
        // A list shows whole rows: its height comes down to the last row that fits, as a desktop's
        // list boxes do, so that no row (nor the list's lower edge) is cut in half.
        syncFont();
        syncList();
        const int row = list->count() > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height();
        const int frame = 2 * list->frameWidth();
        if (row > 0 && place.height() > frame + row)
            place.setHeight(frame + (place.height() - frame) / row * row);
    }
    if (widget_->geometry() != place)
        widget_->setGeometry(place);

    syncFont();
    syncColours();
    switch (c.kind()) {
    case tk::ControlKind::Label:
        syncLabel();
        break;
    case tk::ControlKind::TextBox:
        syncTextBox();
        break;
    case tk::ControlKind::CommandButton:
        syncButton();
        break;
    case tk::ControlKind::Frame:
        if (auto* frame = static_cast<QGroupBox*>(widget_); frame->title() != toQString(c.Caption))
            frame->setTitle(toQString(c.Caption));
        break;
    case tk::ControlKind::Image:
    case tk::ControlKind::PictureBox:
        syncPicture();
        break;
    case tk::ControlKind::CheckBox:
    case tk::ControlKind::OptionButton:
        syncCheck();
        break;
    case tk::ControlKind::ComboBox:
    case tk::ControlKind::ListBox:
    case tk::ControlKind::DriveListBox:
    case tk::ControlKind::DirListBox:
        syncList();
        break;
    case tk::ControlKind::TabControl:
        syncTabs();
        break;
    }

    const QString tip = toQString(c.ToolTipText);
    if (widget_->toolTip() != tip)
        widget_->setToolTip(tip);
    if (c.mousePointer != pointer_) {
        pointer_ = c.mousePointer;
        if (hasOwnCursor(pointer_))
            widget_->setCursor(cursorShape(pointer_));
        else
            widget_->unsetCursor();
    }
    if (widget_->testAttribute(Qt::WA_ForceDisabled) == c.Enabled)
        widget_->setEnabled(c.Enabled);
    // A control on a tab that is not the current one is hidden with its tab.
    const bool visible = c.Visible && c.onShownTab();
    if (widget_->isHidden() == visible)
        widget_->setVisible(visible);
}

void ControlView::syncFont()
{
    if (fontApplied_ && sameFont(font_, control_.font))
        return;
    font_ = control_.font;
    fontApplied_ = true;
    widget_->setFont(toQFont(font_));
}

void ControlView::syncColours()
{
    const tk::Control& c = control_;
    if (coloursApplied_ && fore_ == c.ForeColor && back_ == c.BackColor && opaque_ == c.BackStyleOpaque)
        return;
    fore_ = c.ForeColor;
    back_ = c.BackColor;
    opaque_ = c.BackStyleOpaque;
    coloursApplied_ = true;
    QPalette palette = widget_->palette();
    const QColor fore = toQColor(fore_), back = toQColor(back_);
    switch (c.kind()) {
    case tk::ControlKind::TextBox:
    case tk::ControlKind::ComboBox:
    case tk::ControlKind::ListBox:
    case tk::ControlKind::DriveListBox:
    case tk::ControlKind::DirListBox:
        setColour(palette, QPalette::Base, back, true);
        setColour(palette, QPalette::Text, fore, false);
        break;
    case tk::ControlKind::CommandButton:
        // A button keeps the desktop's face unless its design gives it a colour of its own.
        setColour(palette, QPalette::ButtonText, fore, false);
        if (back_ != tk::colours::buttonFace)
            setColour(palette, QPalette::Button, back, true);
        break;
    default:
        // Disabled text keeps the desktop's grey.
        setColour(palette, QPalette::WindowText, fore, false);
        setColour(palette, QPalette::Window, back, true);
        break;
    }
    widget_->setPalette(palette);
    const bool fills = c.kind() != tk::ControlKind::Image && c.kind() != tk::ControlKind::CommandButton &&
                       (c.kind() != tk::ControlKind::Label || opaque_);
    widget_->setAutoFillBackground(fills);
}

void ControlView::syncLabel()
{
    const tk::Control& c = control_;
    auto* label = static_cast<QLabel*>(widget_);
    const QString text = labelText(c.Caption);
    if (label->text() != text)
        label->setText(text);
    const Qt::Alignment alignment = horizontal(c.alignment) | Qt::AlignTop;
    if (label->alignment() != alignment)
        label->setAlignment(alignment);
    // A label wraps its caption at its width; only an autosized one may grow sideways instead.
    const bool wrap = !(c.AutoSize && !c.WordWrap);
    if (label->wordWrap() != wrap)
        label->setWordWrap(wrap);
    const int frame = c.BorderVisible ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame;
    if (label->frameStyle() != frame)
        label->setFrameStyle(frame);
}

void ControlView::syncTextBox()
{
    const tk::Control& c = control_;
    const Qt::Alignment alignment = horizontal(c.alignment);
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        const QString text = toQString(c.Text);
        // Only a different text is set, so the caret and selection stay where the user left them.
        if (edit->text() != text)
            edit->setText(text);
        if (edit->isReadOnly() != c.Locked)
            edit->setReadOnly(c.Locked);
        if ((edit->alignment() & Qt::AlignHorizontal_Mask) != alignment)
            edit->setAlignment(alignment | Qt::AlignVCenter);
        if (edit->hasFrame() != c.BorderVisible)
            edit->setFrame(c.BorderVisible);
        return;
    }
    auto* edit = static_cast<QPlainTextEdit*>(widget_);
    const QString text = shownText(c.Text);
    if (edit->toPlainText() != text)
        edit->setPlainText(text);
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
    QTextOption option = edit->document()->defaultTextOption();
    if (option.alignment() != alignment) {
        option.setAlignment(alignment);
        edit->document()->setDefaultTextOption(option);
    }
}

void ControlView::syncButton()
{
    const tk::Control& c = control_;
    auto* button = static_cast<PictureButton*>(widget_);
    const QString text = toQString(c.Caption);
    if (button->text() != text)
        button->setText(text);
    if (!pictureApplied_ || picture_ != c.Picture) {
        picture_ = c.Picture;
        pictureApplied_ = true;
        button->setPicture(picture_.empty() ? nullptr : face_.picture(picture_));
    }
    const bool isDefault = static_cast<const tk::CommandButton&>(c).isDefault();
    if (button->isDefault() != isDefault)
        button->setDefault(isDefault);
}

void ControlView::syncPicture()
{
    const tk::Control& c = control_;
    auto* view = static_cast<PictureView*>(widget_);
    if (!pictureApplied_ || picture_ != c.Picture) {
        picture_ = c.Picture;
        pictureApplied_ = true;
    }
    view->setPicture(picture_.empty() ? nullptr : face_.picture(picture_),
                     c.kind() == tk::ControlKind::Image && c.Stretch);
    const int frame = c.kind() == tk::ControlKind::PictureBox && c.BorderVisible
                          ? int(QFrame::StyledPanel | QFrame::Sunken)
                          : int(QFrame::NoFrame);
    if (view->frameStyle() != frame)
        view->setFrameStyle(frame);
}

void ControlView::syncCheck()
{
    const tk::Control& c = control_;
    auto* box = static_cast<QAbstractButton*>(widget_);
    const QString text = toQString(c.Caption);
    if (box->text() != text)
        box->setText(text);
    box->setCheckable(true);
    const bool on = c.Value != 0;
    if (box->isChecked() != on)
        box->setChecked(on);
}

void ControlView::syncList()
{
    const tk::Control& c = control_;
    QStringList items;
    items.reserve(qsizetype(c.items.size()));
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        QString item = toQString(c.items[i]);
        // A folder list shows each folder below the one it lies in.
        if (c.kind() == tk::ControlKind::DirListBox)
            item.prepend(QString(2 * static_cast<const tk::DirListBox&>(c).entryDepth(int(i)), u' '));
        items << item;
    }
    const int index = c.ListIndex >= 0 && c.ListIndex < int(c.items.size()) ? c.ListIndex : -1;
    if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
        bool same = combo->count() == items.size();
        for (int i = 0; same && i < combo->count(); ++i)
            same = combo->itemText(i) == items[i];
        if (!same) {
            combo->clear();
            combo->addItems(items);
        }
        if (combo->currentIndex() != index)
            combo->setCurrentIndex(index);
        return;
    }
    auto* list = static_cast<QListWidget*>(widget_);
    bool same = list->count() == items.size();
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == items[i];
    if (!same) {
        list->clear();
        list->addItems(items);
    }
    if (selectedRow(list) != index) {
        if (index >= 0)
            list->setCurrentRow(index);
        else
            list->clearSelection();
    }
}

void ControlView::syncTabs()
{
    const tk::Control& c = control_;
    QTabBar* bar = static_cast<TabView*>(widget_)->tabBar();
    bool same = bar->count() == int(c.items.size());
    for (int i = 0; same && i < bar->count(); ++i)
        same = bar->tabText(i) == toQString(c.items[std::size_t(i)]);
    if (!same) {
        while (bar->count() > 0)
            bar->removeTab(0);
        for (const std::string& caption : c.items)
            bar->addTab(toQString(caption));
        static_cast<TabView*>(widget_)->layoutBar();
    }
    if (c.CurrentTab >= 0 && c.CurrentTab < bar->count() && bar->currentIndex() != c.CurrentTab)
        bar->setCurrentIndex(c.CurrentTab);
}

}  // namespace tk::qt
