/*
 * Checks where a fixed dialog with a CenterOwner start-up position lands. It should sit in the
 * middle of the window it is shown modally on, and be pulled back onto the screen where centring
 * would push it off an edge. With no shown, unminimised owner it should sit in the middle of the
 * screen. Every case opens the dialog through placeOnOwner and compares the place it read.
 */
#include <gtest/gtest.h>

#include "toolkit/testing/headless.h"

namespace {

class Owner : public tk::Window {
public:
    explicit Owner(tk::Program& program) : tk::Window(program, "Owner") {}
};

class Dialog : public tk::Window {
public:
    explicit Dialog(tk::Program& program) : tk::Window(program, "Dialog") {}

protected:
    void design() override
    {
        borderStyle = tk::BorderStyle::FixedDialog;
        startUpPosition = tk::StartUpPosition::CenterOwner;
        // The 4000 x 3000 size is what every expected place below is worked from; the 0, 0 place
        // is expected to give way to the start-up position.
        Move(0, 0, 4000, 3000);
    }
};

class CentreOnOwner : public ::testing::Test {
protected:
    tk::Program program{"Test"};
    tk::testing::Headless h{program};
    Owner& owner = program.win<Owner>();
    Dialog& dialog = program.instance<Dialog>();

    // Opens the dialog on its owner and reads where it stood.
    std::pair<float, float> placeOnOwner(tk::Window* by)
    {
        std::pair<float, float> at;
        // Queued before ShowModal because the place has to be read while the dialog is open, and
        // unloading it is what lets the modal call return.
        h.queue("read the place and close", [&] {
            at = {dialog.Left(), dialog.Top()};
            dialog.Unload();
            return true;
        });
        dialog.ShowModal(by);
        return at;
    }
};

TEST_F(CentreOnOwner, ADialogOpensCentredOnTheWindowThatOwnsIt)
{
    struct Case {
        float left, top, width, height;
        float wantLeft, wantTop;
    };
    const float screenW = program.screenWidth(), screenH = program.screenHeight();
    // First case: 1000 + (8000 - 4000) / 2 = 3000 and 500 + (6000 - 3000) / 2 = 2000. In the last
    // case, centring gives screenW, screenH, so the dialog is pushed back until its right and
    // bottom edges meet the screen's.
    const Case cases[] = {
        {1000, 500, 8000, 6000, 3000, 2000},
        {2000, 1000, 4000, 3000, 2000, 1000},         // same size: the same place
        {-3000, -2000, 4000, 3000, 0, 0},             // kept on the screen
        {screenW - 1000, screenH - 500, 6000, 5000, screenW - 4000, screenH - 3000},
    };
    owner.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
        owner.Move(c.left, c.top, c.width, c.height);
        const auto [left, top] = placeOnOwner(&owner);
        EXPECT_EQ(left, c.wantLeft);
        EXPECT_EQ(top, c.wantTop);
    }
}

TEST_F(CentreOnOwner, WithoutAShownOwnerTheDialogIsCentredOnTheScreen)
{
    const float wantLeft = (program.screenWidth() - 4000) / 2, wantTop = (program.screenHeight() - 3000) / 2;
    // Moved but not yet shown, so the second call below meets a hidden owner.
    owner.Move(0, 0, 6000, 5000);
    EXPECT_EQ(placeOnOwner(nullptr), std::make_pair(wantLeft, wantTop));
    // A hidden owner and a minimised one give no place to centre on.
    EXPECT_EQ(placeOnOwner(&owner), std::make_pair(wantLeft, wantTop));
    owner.Show();
    owner.setWindowState(tk::WindowState::Minimized);
    EXPECT_EQ(placeOnOwner(&owner), std::make_pair(wantLeft, wantTop));
}

}  // namespace
