/*
 * Shows the 48 basic colours as checkable swatches in an exclusive button group, eight to a row,
 * above OK and Cancel. A click on a swatch goes through pick(), which records its colour and
 * enables OK. A double click, caught by the dialog's event filter on each swatch, also checks the
 * swatch and accepts the dialog. chooseColour() runs the dialog over the face's owner window and
 * gives the picked colour only when the dialog was accepted with one picked.
 */
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_colourdialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "toolkit/qt/qt_convert.h"

namespace tk::qt {

const std::array<tk::Colour, 48>& basicColours()
{
    // Built on the first call and returned by reference from then on; an index into it is also a
    // swatch's button id and, through i / 8 and i % 8, its place in the grid.
    static const std::array<tk::Colour, 48> colours = {
        rgb(255, 128, 128), rgb(255, 255, 128), rgb(128, 255, 128), rgb(0, 255, 128),
        rgb(128, 255, 255), rgb(0, 128, 255),   rgb(255, 128, 192), rgb(255, 128, 255),
        rgb(255, 0, 0),     rgb(255, 255, 0),   rgb(128, 255, 0),   rgb(0, 255, 64),
        rgb(0, 255, 255),   rgb(0, 128, 192),   rgb(128, 128, 192), rgb(255, 0, 255),
        rgb(128, 64, 64),   rgb(255, 128, 64),  rgb(0, 255, 0),     rgb(0, 128, 128),
        rgb(0, 64, 128),    rgb(128, 128, 255), rgb(128, 0, 64),    rgb(255, 0, 128),
        rgb(128, 0, 0),     rgb(255, 128, 0),   rgb(0, 128, 0),     rgb(0, 128, 64),
        rgb(0, 0, 255),     rgb(0, 0, 160),     rgb(128, 0, 128),   rgb(128, 0, 255),
        rgb(64, 0, 0),      rgb(128, 64, 0),    rgb(0, 64, 0),      rgb(0, 64, 64),
        rgb(0, 0, 128),     rgb(0, 0, 64),      rgb(64, 0, 64),     rgb(64, 0, 128),
        rgb(0, 0, 0),       rgb(128, 128, 0),   rgb(128, 128, 64),  rgb(128, 128, 128),
        rgb(64, 128, 128),  rgb(192, 192, 192), rgb(32, 32, 32),    rgb(255, 255, 255),
    };
    return colours;
}

PaletteDialog::PaletteDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Colour"));
    // Takes the "?" context help button off the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    swatches_ = new QButtonGroup(this);
    swatches_->setExclusive(true);
    const auto& colours = basicColours();
    // Button id i maps to row i / 8 and column i % 8: swatch 13 lands in row 1, column 5.
    for (int i = 0; i < int(colours.size()); ++i) {
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        b->setFixedSize(28, 24);
        const QColor c = toQColor(colours[std::size_t(i)]);
        // The accessible name is the colour's "#rrggbb" form, the same text the style sheet fills
        // the button with.
        b->setAccessibleName(c.name());
        // A thick border marks the picked swatch; the colour itself fills the button.
        b->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid #606060; }"
                                        "QToolButton:checked { border: 3px solid #000000; }")
                             .arg(c.name()));
        swatches_->addButton(b, i);
        grid->addWidget(b, i / 8, i % 8);
    }
    // The id reported is the one given in addButton(), so it indexes basicColours() directly.
    connect(swatches_, &QButtonGroup::idClicked, this, [this](int id) { pick(id); });

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    ok_->setDefault(true);
    // OK is the default button, but Enter cannot accept before a swatch is picked because OK
    // starts disabled.
    ok_->setEnabled(false);  // nothing is picked when the chooser opens
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // A double click on a swatch picks it and closes the chooser, as OK would.
    for (QAbstractButton* b : swatches_->buttons())
        b->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The dialog keeps the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Gives nullptr for an index that has no swatch.
QAbstractButton* PaletteDialog::swatch(int index) const { return swatches_->button(index); }

void PaletteDialog::pick(int index)
{
    const auto& colours = basicColours();
    // An index outside the array leaves the picked colour and OK's state as they were.
    if (index < 0 || index >= int(colours.size()))
        return;
    picked_ = colours[std::size_t(index)];
    ok_->setEnabled(true);
}

bool PaletteDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // id() gives -1 for a watched object that is not a swatch, including a null result of the
        // cast.
        const int id = swatches_->id(qobject_cast<QAbstractButton*>(watched));
        if (id >= 0) {
            // The swatch is checked here, whatever the clicks before the double click left
            // checked.
            swatches_->button(id)->setChecked(true);
            pick(id);
            accept();
            // The double click is consumed, so the swatch gets no further handling of it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<tk::Colour> QtColourDialog::chooseColour()
{
    PaletteDialog dialog(face_.dialogOwner());
    const int result = face_.execOverFront(dialog);
    // Cancel, closing the window, or an acceptance with nothing picked all give no colour.
    if (result != QDialog::Accepted || !dialog.picked())
        return std::nullopt;
    return dialog.picked();
}

}  // namespace tk::qt
