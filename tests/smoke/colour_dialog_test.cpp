// The colour chooser of the Qt face: a modal palette of fixed colours that returns the colour picked
// with OK, and nothing on Cancel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include "smoke_util.h"
#include "toolkit/qt/qt_colourdialog.h"
#include "toolkit/qt/qt_face.h"

namespace {

tk::qt::PaletteDialog* openChooser()
{
    return dynamic_cast<tk::qt::PaletteDialog*>(QApplication::activeModalWidget());
}

// Runs the chooser; `act` acts in it once it is open, and reports what it saw there.
std::optional<tk::Colour> runChooser(std::function<void(tk::qt::PaletteDialog&)> act, bool& opened)
{
    smoke::app();
    opened = false;
    smoke::soon([&] {
        tk::qt::PaletteDialog* dialog = openChooser();
        if (!dialog)
            return;
        opened = dialog->isVisible() && dialog->isModal();
        act(*dialog);
    });
    QTimer* rescue = smoke::guard(5000, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    tk::Program program("Colours");
    tk::qt::QtFace face(program, CLASSROOM_ASSETS_DIR);
    tk::qt::QtColourDialog chooser(face);
    const std::optional<tk::Colour> chosen = chooser.chooseColour();
    rescue->stop();
    rescue->deleteLater();
    return chosen;
}

TEST(ColourChooser, ReturnsTheColourPickedWithOk)
{
    bool okBeforePick = true;
    bool opened = false;
    const auto chosen = runChooser(
        [&](tk::qt::PaletteDialog& d) {
            okBeforePick = d.okButton()->isEnabled();
            QTest::mouseClick(d.swatch(8), Qt::LeftButton);  // pure red
            smoke::savePng(d.grab().toImage(), "colour-chooser");
            QTest::mouseClick(d.okButton(), Qt::LeftButton);
        },
        opened);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(okBeforePick);  // it opens on no colour
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, 0x000000FFu);
    EXPECT_EQ(tk::qt::basicColours()[8], 0x000000FFu);
}

TEST(ColourChooser, CancelAndEscapeReturnNothing)
{
    bool opened = false;
    EXPECT_FALSE(runChooser(
                     [](tk::qt::PaletteDialog& d) {
                         QTest::mouseClick(d.swatch(20), Qt::LeftButton);
                         QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
                     },
                     opened)
                     .has_value());
    EXPECT_TRUE(opened);

    opened = false;
    EXPECT_FALSE(runChooser(
                     [](tk::qt::PaletteDialog& d) {
                         QTest::mouseClick(d.swatch(3), Qt::LeftButton);
                         QTest::keyClick(&d, Qt::Key_Escape);
                     },
                     opened)
                     .has_value());
    EXPECT_TRUE(opened);
}

TEST(ColourChooser, DoubleClickPicksAndCloses)
{
    bool opened = false;
    const auto chosen = runChooser(
        [](tk::qt::PaletteDialog& d) { QTest::mouseDClick(d.swatch(47), Qt::LeftButton); }, opened);
    EXPECT_TRUE(opened);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, 0x00FFFFFFu);
}

}  // namespace
