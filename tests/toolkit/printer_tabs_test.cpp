#include <gtest/gtest.h>

#include "toolkit/printer.h"
#include "toolkit/testing/headless.h"

namespace {

TEST(TabStops, ATabMovesToTheFirstStopRightOfTheLine)
{
    struct Case {
        std::vector<float> stops;
        float interval;
        float x;
        float want;
    };
    const Case cases[] = {
        {{}, 720, 0, 720},          // at the margin: the first interval
        {{}, 720, 100, 720},
        {{}, 720, 720, 1440},       // at a stop already: the next one
        {{}, 720, 2000, 2160},
        {{360, 4320}, 720, 0, 360}, // the stops given come first
        {{360, 4320}, 720, 360, 4320},
        {{360, 4320}, 720, 4000, 4320},
        {{360, 4320}, 720, 4320, 5040},  // then every interval past the last
        {{360, 4320}, 720, 6000, 6480},
        {{}, 0, 100, 100},          // no interval: the line stays where it is, never loops
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x));
        EXPECT_EQ((tk::TabStops{c.stops, c.interval}.next(c.x)), c.want);
    }
}

TEST(TabStops, TheRecordingPrinterKeepsTheTabsAndTheStopsOfEachDocument)
{
    tk::testing::RecordingPrinter printer;
    printer.setTabStops({{720, 4320}, 720});
    printer.print("\t1\t2");
    printer.endDoc();
    printer.setTabStops({});
    printer.print("\t3");
    printer.endDoc();
    ASSERT_EQ(printer.documents().size(), 2u);
    EXPECT_EQ(printer.documents()[0].lines, std::vector<std::string>{"\t1\t2"});
    EXPECT_EQ(printer.documents()[0].tabStops.stops, (std::vector<float>{720, 4320}));
    EXPECT_TRUE(printer.documents()[1].tabStops.stops.empty());
    // Setting the stops is no call the printer could fail.
    EXPECT_EQ(printer.calls(), 4);
}

}  // namespace
