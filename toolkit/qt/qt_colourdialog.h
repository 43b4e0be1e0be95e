// The colour chooser of the Qt face: a small dialog with a fixed grid of basic colours, OK and Cancel.
// Qt's own colour dialog always offers colours of one's own, which the programs must not offer.
#pragma once

#include <array>
#include <optional>

#include <QDialog>

#include "toolkit/colourdialog.h"

class QAbstractButton;
class QButtonGroup;
class QPushButton;

namespace tk::qt {

// The colours the chooser offers, row by row, eight to a row.
const std::array<tk::Colour, 48>& basicColours();

class PaletteDialog : public QDialog {
public:
    explicit PaletteDialog(QWidget* parent = nullptr);
    // The colour picked last, or nothing while none is picked.
    std::optional<tk::Colour> picked() const { return picked_; }
    // The swatch of one of the basic colours (index into basicColours()).
    QAbstractButton* swatch(int index) const;
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(int index);

    QButtonGroup* swatches_;
    QPushButton* ok_;
    QPushButton* cancel_;
    std::optional<tk::Colour> picked_;
};

class QtFace;

class QtColourDialog : public tk::ColourDialog {
public:
    // Its dialog stands over the window `face` gives for it.
    explicit QtColourDialog(QtFace& face) : face_(face) {}
    std::optional<tk::Colour> chooseColour() override;

private:
    QtFace& face_;
};

}  // namespace tk::qt
