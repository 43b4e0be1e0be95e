// The fixture of rondelo's headless tests: the program on the headless face, whose virtual clock
// moves one tick of a millisecond at every test a wait makes, the tick the counter's waits count in.
#pragma once

#include <gtest/gtest.h>

#include "counter/frmMain.h"
#include "toolkit/testing/headless.h"

namespace rondelo::testing {

class RondeloTest : public ::testing::Test {
protected:
    Rondelo p;
    tk::testing::Headless h{p};

    RondeloTest() { h.clock().pollStep = 0.001; }

    // Starts the program: the title, then the main window.
    frmMain& start()
    {
        frmMain& main = p.win<frmMain>();
        EXPECT_TRUE(main.Visible());
        return main;
    }
};

}  // namespace rondelo::testing
