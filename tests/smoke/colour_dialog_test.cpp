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

// Gives the open modal widget as the chooser, or null when no modal widget is open or the one open
// is of another type, since dynamic_cast then yields null.
tk::qt::PaletteDialog* openChooser()
{
    return dynamic_cast<tk::qt::PaletteDialog*>(QApplication::activeModalWidget());
}

// Runs the chooser; `act` acts in it once it is open, and reports what it saw there.
std::optional<tk::Colour> runChooser(std::function<void(tk::qt::PaletteDialog&)> act, bool& opened)
{
    // The application is made before the face and dialog below.
    smoke::app();
    opened = false;
    // Queued before chooseColour blocks in its modal loop, so the callback finds the dialog as the
    // active modal widget; when it finds none, `opened` stays false and `act` is not called.
    smoke::soon([&] {
        tk::qt::PaletteDialog* dialog = openChooser();
        if (!dialog)
            return;
        opened = dialog->isVisible() && dialog->isModal();
        act(*dialog);
    });
    // Closes whatever modal widget is open after 5 s and records a failure, so a chooser that
    // `act` left open cannot hold the test; once chooseColour returns it is stopped and deleted.
    QTimer* rescue = smoke::guard(5000, [] {
        ADD_FAILURE() << "the chooser was still open after 5 s";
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
    // Starts true, so the check that OK is disabled also fails when `act` never ran.
    bool okBeforePick = true;
    bool opened = false;
    const auto chosen = runChooser(
        [&](tk::qt::PaletteDialog& d) {
            okBeforePick = d.okButton()->isEnabled();
            user::click(d.swatch(8));  // pure red
            EXPECT_TRUE(QTest::qWaitFor([&d] { return d.okButton()->isEnabled(); })) << "a swatch picked leaves OK disabled";
            // Grabbed while the dialog is still open, before OK closes it.
            smoke::savePng(d.grab().toImage(), "colour-chooser");
            user::click(d.okButton());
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
                         user::click(d.swatch(20));
                         user::click(d.cancelButton());
                     },
                     opened)
                     .has_value());
    EXPECT_TRUE(opened);

    // Reset so the second run's result is not carried over from the first.
    opened = false;
    EXPECT_FALSE(runChooser(
                     [](tk::qt::PaletteDialog& d) {
                         user::click(d.swatch(3));
                         // The keyboard must go to the dialog, or Escape would reach some other
                         // window.
                         EXPECT_TRUE(smoke::giveKeyboard(&d));
                         user::key(Qt::Key_Escape);
                     },
                     opened)
                     .has_value());
    EXPECT_TRUE(opened);
}

TEST(ColourChooser, DoubleClickPicksAndCloses)
{
    bool opened = false;
    const auto chosen = runChooser(
        [](tk::qt::PaletteDialog& d) { user::doubleClick(d.swatch(47)); }, opened);
    EXPECT_TRUE(opened);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, 0x00FFFFFFu);
}

}  // namespace
