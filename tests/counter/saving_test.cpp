// Save List and Save Graph: Cancel ends the save quietly; a save that fails after a name was chosen,
// or whose dialog fails, says so once, leaves no file and keeps the proposed number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "counter/frmGraph.h"
#include "counter/frmList.h"
#include "counter/graphs.h"
#include "tests/counter/rondelo_test.h"
#include "tests/file_helpers.h"

namespace rondelo {
namespace {

namespace fs = std::filesystem;

using testfiles::filesIn;

// One entry per save route: a label for the trace, the action that makes one save click, a pointer
// to the program's counter behind the proposed file number, the message a failed save must show,
// and the file name the dialog should propose.
struct SaveKind {
    const char* name;
    std::function<void(testing::Classroom&)> save;  // one click of the save button
    // A member pointer into Rondelo, read back as room.p.*s.number after each case; every case
    // here expects it to still read 1.
    std::int16_t Rondelo::*number;
    const char* notSaved;
    const char* proposed;
};

// Where the chosen name leads, or how the dialog itself fails.
struct Failure {
    const char* name;
    // arrange runs before the save click: it scripts which path the file dialog hands back, built
    // from the prepared folder and the proposed name, or swaps in a dialog that fails.
    std::function<void(testing::Classroom&, const fs::path& folder, const std::string& proposed)> arrange;
};

TEST(Saving, EachFailureSaysSoOnceLeavesNoFileAndKeepsTheNumber)
{
    const SaveKind saves[] = {
        {"Save List", [](testing::Classroom& room) { savelist(room.p); }, &Rondelo::listSaveNumber,
         "The list has not been saved.", "count1.txt"},
        {"Save List, two counters", [](testing::Classroom& room) { savelist2(room.p); }, &Rondelo::listSaveNumber,
         "The list has not been saved.", "count1.txt"},
        {"Save Graph",
         [](testing::Classroom& room) {
             // Both the save click and the close are queued before linegraph is called, because
             // the test cannot act again until that call returns; the close is what lets it
             // return.
             room.h.queueClick(room.p.instance<frmGraph>().cmdGraphSave);
             room.h.queueClose(room.p.instance<frmGraph>());
             linegraph(room.p);
         },
         &Rondelo::graphSaveNumber, "The graph has not been saved.", "graph1.bmp"},
    };
    // Wraps a path builder into an arrange step; target is captured by value, so it outlives this
    // helper call.
    const auto choose = [](std::function<fs::path(const fs::path&, const std::string&)> target) {
        return [target](testing::Classroom& room, const fs::path& folder, const std::string& proposed) {
            room.h.fileDialog().choose(target(folder, proposed));
        };
    };
    // The first five failures choose a bad target inside the prepared folder; the last makes the
    // dialog itself throw, so no name is ever chosen.
    const Failure failures[] = {
        {"a folder that is not there",
         choose([](const fs::path& folder, const std::string& name) { return folder / "missing" / name; })},
        {"a path through a file",
         choose([](const fs::path& folder, const std::string& name) { return folder / "plain-file" / name; })},
        {"a folder as the target",
         choose([](const fs::path& folder, const std::string&) { return folder / "a-folder"; })},
        {"a folder path with no file name",
         choose([](const fs::path& folder, const std::string&) { return folder / "a-folder" / ""; })},
        {"a name longer than the file system takes",
         choose([](const fs::path& folder, const std::string&) { return folder / (std::string(300, 'n') + ".txt"); })},
        {"the Save As dialog fails",
         [](testing::Classroom& room, const fs::path&, const std::string&) {
             struct FailingDialog : tk::FileDialog {
                 std::optional<fs::path> showSave(const tk::SaveAsRequest&) override
                 {
                     throw tk::FileDialogError("broken");
                 }
             };
             room.p.setFileDialog(std::make_unique<FailingDialog>());
         }},
    };
    // Each save kind is crossed with each failure and then tried once with Cancel; every case
    // builds a fresh Classroom, so its message log, file dialog and save numbers start clean.
    for (const SaveKind& s : saves) {
        for (const Failure& f : failures) {
            SCOPED_TRACE(std::string(s.name) + ", " + f.name);
            testing::Classroom room;
            room.start();
            room.p.session.countsMade = 3;
            const fs::path folder = room.p.programFolder() / "saves";
            // The subfolder and the plain file exist before arrange runs, so the targets really
            // pass through a file or name an existing directory.
            fs::create_directories(folder / "a-folder");
            std::ofstream(folder / "plain-file") << "not a folder";
            f.arrange(room, folder, s.proposed);
            // The one expected message box is answered Ok in advance.
            room.h.answer(tk::MsgAnswer::Ok);
            s.save(room);
            // ASSERT ends the case before [0] is read when no box, or more than one, was shown.
            ASSERT_EQ(room.h.msgBoxLog().size(), 1u);
            EXPECT_EQ(room.h.msgBoxLog()[0].prompt, s.notSaved);
            EXPECT_EQ(room.h.msgBoxLog()[0].title, "Rondelo");
            EXPECT_EQ(room.h.msgBoxLog()[0].icon, tk::MsgIcon::Exclamation);
            EXPECT_EQ(room.h.msgBoxLog()[0].buttons, tk::MsgButtons::OkOnly);
            // Nothing written, not even a temporary file left beside the target.
            EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"a-folder", "plain-file"}));
            EXPECT_TRUE(filesIn(folder / "a-folder").empty());
            // Still 1: a failed save does not use up the proposed number.
            EXPECT_EQ(room.p.*s.number, 1);
        }
        {
            SCOPED_TRACE(std::string(s.name) + ", cancelled");
            testing::Classroom room;
            room.start();
            room.p.session.countsMade = 3;
            // With Cancel the dialog is asked exactly once, no message is shown and the number is
            // unchanged.
            room.h.fileDialog().cancel();
            s.save(room);
            EXPECT_EQ(room.h.fileDialog().requests().size(), 1u);
            EXPECT_TRUE(room.h.msgBoxLog().empty());
            EXPECT_EQ(room.p.*s.number, 1);
        }
    }
}

}  // namespace
}  // namespace rondelo
