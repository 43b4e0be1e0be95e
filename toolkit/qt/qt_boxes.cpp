// The face's own dialogs: message and input boxes, and the help window.
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextBrowser>

#include "toolkit/qt/qt_convert.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_managed_window.h"
#include "toolkit/qt/qt_x11.h"

namespace tk::qt {

// On X a window manager's title bar: the text in the title font, bold as many managers draw it, beside
// the icon and three frame buttons, each about as wide as the bar is high, with room around the text.
// On Wayland the frame Qt draws itself: the text at 14 pixels in the application's font, centred on
// the whole bar and cut at the icon on the left and at the three buttons on the right (each 18 pixels
// with 5 between them, 8 from the edge, the bar's 3-pixel border beyond), so it needs that room on
// both sides.
int titleBarWidth(const QString& title)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QFont font = QGuiApplication::font();
        font.setPixelSize(14);
        const int buttons = 3 + 8 + 3 * 18 + 2 * 5 + 5;
        return QFontMetrics(font).horizontalAdvance(title) + 2 * buttons;
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = std::max(18, metrics.height() + 4);
    return metrics.horizontalAdvance(title) + 4 * bar + 2 * metrics.averageCharWidth();
}

namespace {
// Qt sizes a message or input box by its text and buttons alone: a short prompt made a box too narrow
// for its title ("Rondelo" cut to "R... o"). The box's layout is given a strut as wide as the title
// needs, so the box sizes itself wide enough before it is shown and keeps that width whenever it lays
// itself out anew. Widening the box after it was mapped had openbox now and then put it at the corner
// of the screen with its title bar off it.
void makeRoomForTitle(QDialog& box)
{
    box.sizeHint();  // an input box makes its layout only when first asked its size
    QLayout* layout = box.layout();
    if (!layout)
        return;
    const QMargins margins = layout->contentsMargins();
    auto* strut = new QSpacerItem(titleBarWidth(box.windowTitle()) - margins.left() - margins.right(), 0,
                                  QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(strut, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(strut);
}

}  // namespace

QWidget* QtFace::frontWindow() const { return ownerWidget(nullptr); }

QWidget* QtFace::dialogOwner()
{
    syncAll();
    return frontWindow();
}

int QtFace::execOverFront(QDialog& dialog) const
{
    const int result = dialog.exec();
    windowManager_->placeKeyboard();
    return result;
}

int QtFace::runDialog(QDialog& dialog)
{
    makeRoomForTitle(dialog);
    openBox_ = &dialog;
    ++busy_;
    // The program waits for the box's answer: its windows take nothing meanwhile, as the window
    // system's modality has it, and what is held stays held until the box has returned.
    InputGate::Scope waiting(*gate_, GateMode::Waiting);
    const int result = execOverFront(dialog);
    --busy_;
    openBox_ = nullptr;
    syncAll();
    return result;
}

std::optional<std::string> QtFace::inputBox(const tk::InputBoxRequest& request)
{
    QInputDialog dialog(dialogOwner());
    dialog.setWindowTitle(toQString(request.title));
    dialog.setLabelText(toQString(request.prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    if (runDialog(dialog) != QDialog::Accepted || program_.ended())
        return std::nullopt;
    return dialog.textValue().toStdString();
}

tk::MsgAnswer QtFace::msgBox(const tk::MsgBoxRequest& request)
{
    QMessageBox box(dialogOwner());
    box.setWindowTitle(toQString(request.title));
    box.setText(toQString(request.prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setTextFormat(Qt::PlainText);
    switch (request.icon) {
    case tk::MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case tk::MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case tk::MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case tk::MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case tk::MsgIcon::None:
        break;
    }
    using B = QMessageBox::StandardButton;
    std::vector<std::pair<B, tk::MsgAnswer>> buttons;
    switch (request.buttons) {
    case tk::MsgButtons::OkOnly:
        buttons = {{B::Ok, tk::MsgAnswer::Ok}};
        break;
    case tk::MsgButtons::OkCancel:
        buttons = {{B::Ok, tk::MsgAnswer::Ok}, {B::Cancel, tk::MsgAnswer::Cancel}};
        break;
    case tk::MsgButtons::AbortRetryIgnore:
        buttons = {{B::Abort, tk::MsgAnswer::Abort}, {B::Retry, tk::MsgAnswer::Retry}, {B::Ignore, tk::MsgAnswer::Ignore}};
        break;
    case tk::MsgButtons::YesNoCancel:
        buttons = {{B::Yes, tk::MsgAnswer::Yes}, {B::No, tk::MsgAnswer::No}, {B::Cancel, tk::MsgAnswer::Cancel}};
        break;
    case tk::MsgButtons::YesNo:
        buttons = {{B::Yes, tk::MsgAnswer::Yes}, {B::No, tk::MsgAnswer::No}};
        break;
    case tk::MsgButtons::RetryCancel:
        buttons = {{B::Retry, tk::MsgAnswer::Retry}, {B::Cancel, tk::MsgAnswer::Cancel}};
        break;
    }
    for (auto& [button, answer] : buttons)
        box.addButton(button);
    // The first button is the default one, as the boxes of the windows' code expect.
    box.setDefaultButton(buttons.front().first);
    runDialog(box);
    QAbstractButton* clicked = box.clickedButton();
    const B chosen = clicked ? box.standardButton(clicked) : B::NoButton;
    for (auto& [button, answer] : buttons)
        if (button == chosen)
            return answer;
    // Closed without a button (Escape or the close box): the box's cancelling answer.
    for (auto& [button, answer] : buttons)
        if (button == B::Cancel)
            return answer;
    return buttons.size() == 1 ? buttons.front().second : buttons.back().second;
}

void QtFace::openHelp(const std::filesystem::path& file, const tk::Window* owner)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return;  // a missing page is not reported
    if (!help_) {
        help_ = std::make_unique<QTextBrowser>();
        help_->setOpenExternalLinks(true);
        help_->resize(720, 560);
        helpManaged_ = std::make_unique<ManagedWindow>(*help_, *windowManager_, [](Qt::WindowStates) {});
    }
    // While a modal window is up, the help window stands with it so that it can still be read.
    const tk::Window* ownerWindow = program_.topModal() ? program_.topModal() : owner;
    QWidget* ownerWidget = ownerWindow ? widgetFor(*ownerWindow) : nullptr;
    // A dialog to the window system: on X11 only a window of that kind is told its owner
    // (WM_TRANSIENT_FOR), which keeps it in front of the owner, takes it off the screen with it, and
    // has the window manager open it over the owner.
    const Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    if (help_->windowType() != Qt::Dialog || help_->parentWidget() != ownerWidget)
        help_->setParent(ownerWidget, flags);
    help_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    const QString title = help_->documentTitle();
    help_->setWindowTitle(title.isEmpty() ? QString::fromStdString(file.stem().string()) : title);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        help_->show();
        return;
    }
    // Shown now, or brought back from an icon the user made it (an icon stays unmapped, and is given no
    // keyboard, until it is back), the help comes to the front.
    if (help_->isHidden()) {
        help_->show();
        helpManaged_->shown();
        helpToFront();
    } else if (windowManager_->standing(*help_) == XWindowManager::Standing::Icon) {
        helpManaged_->restoreFromIcon([this] { helpToFront(); });
    } else {
        helpToFront();
    }
}

void QtFace::helpToFront()
{
    help_->raise();
    bringForward(*help_);
}

}  // namespace tk::qt
