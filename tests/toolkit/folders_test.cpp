/*
 * Checks how paths map to drives and to the folder a drive opens on, using a fake file system. It
 * then checks that the drive and folder lists refuse a path they cannot show and keep what they
 * showed. Last, it checks that a real folder the user may not read is refused. The fake tree has
 * three mounted drives and folders under the root.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "toolkit/testing/fake_folders.h"
#include "toolkit/testing/headless.h"

namespace {

tk::testing::FakeFileSystem tree()
{
    tk::testing::FakeFileSystem fs;
    // The root is never added here, yet drives() lists it first, so it counts as a drive in any
    // case.
    fs.drive("/home").drive("/media/stick").drive("/media/stick2").folder("/home/ann/results").folder("/srv/x");
    return fs;
}

TEST(Folders, APathsDriveIsTheLongestDriveThatHoldsIt)
{
    tk::testing::FakeFileSystem fs = tree();
    EXPECT_EQ(tk::drives(fs), (std::vector<std::string>{"/", "/home", "/media/stick", "/media/stick2"}));
    // A drive holds a path only by whole name parts, and ".." is resolved first. So
    // /media/stick/../stick2 lands on /media/stick2, while /media/stickers falls back to the root.
    const std::pair<const char*, const char*> cases[] = {
        {"/", "/"},
        {"/srv/x", "/"},
        {"/home", "/home"},
        {"/home/ann/results/", "/home"},
        {"/media/stick2/a", "/media/stick2"},  // whole names: not on /media/stick
        {"/media/stick/../stick2", "/media/stick2"},
        {"/media/stickers", "/"},
    };
    for (const auto& [path, drive] : cases)
        EXPECT_EQ(tk::driveOf(fs, path), drive) << path;
    // An empty or relative path has no drive and throws.
    for (const char* bad : {"", "home/ann", "results"})
        EXPECT_THROW(tk::driveOf(fs, bad), tk::FolderError) << bad;
}

TEST(Folders, ADriveOpensOnTheWorkingFolderWhenItHoldsIt)
{
    tk::testing::FakeFileSystem fs = tree();
    fs.workingFolder("/home/ann");
    // The working folder lies under /home, so that drive opens on it; the other drives open on
    // their own top folder.
    EXPECT_EQ(tk::currentFolderOf(fs, "/home"), "/home/ann");
    EXPECT_EQ(tk::currentFolderOf(fs, "/"), "/");
    EXPECT_EQ(tk::currentFolderOf(fs, "/media/stick"), "/media/stick");
}

class Lists : public tk::Window {
public:
    explicit Lists(tk::Program& program) : tk::Window(program, "Lists")
    {
        Dir1.onChange = [this] { ++dirChanges; };
        Drive1.onChange = [this] { ++driveChanges; };
    }
    tk::DriveListBox Drive1{*this, "Drive1"};
    tk::DirListBox Dir1{*this, "Dir1"};
    int dirChanges = 0, driveChanges = 0;
};

TEST(Folders, AFolderOrDriveThatCannotBeShownLeavesTheListsAsTheyWere)
{
    tk::Program p("test");
    tk::testing::Headless h{p};
    // A reference is kept before ownership moves to the program, so the fake can still be set up
    // through fs.
    auto fake = std::make_unique<tk::testing::FakeFileSystem>(tree());
    tk::testing::FakeFileSystem& fs = *fake;
    fs.workingFolder("/home/ann").unreadable("/media/stick");
    p.setFileSystem(std::move(fake));

    Lists& w = p.win<Lists>();
    // A load opens on the working folder and its drive, without a Change.
    EXPECT_EQ(w.Dir1.Path(), "/home/ann");
    EXPECT_EQ(w.Drive1.Drive(), "/home");
    EXPECT_EQ(w.dirChanges + w.driveChanges, 0);

    EXPECT_THROW(w.Dir1.setPath("/home/ann/nothing"), tk::FolderError);
    EXPECT_THROW(w.Dir1.setPath("/media/stick"), tk::FolderError);
    EXPECT_THROW(w.Drive1.setDrive("/media/stick/class"), tk::FolderError);
    EXPECT_EQ(w.Dir1.Path(), "/home/ann");
    // After the failed calls, the list still shows the path from the root down to /home/ann and
    // its one subfolder.
    EXPECT_EQ(w.Dir1.items, (std::vector<std::string>{"/", "home", "ann", "results"}));
    EXPECT_EQ(w.Drive1.Drive(), "/home");
    EXPECT_EQ(w.dirChanges + w.driveChanges, 0);

    // Setting what is already shown changes nothing; another folder or drive runs Change once.
    w.Dir1.setPath("/home/ann/");
    w.Drive1.setDrive("/home/ann/results");
    EXPECT_EQ(w.dirChanges + w.driveChanges, 0);
    w.Dir1.setPath("/home/ann/results");
    w.Drive1.setDrive("/media/stick2");
    EXPECT_EQ(w.dirChanges, 1);
    EXPECT_EQ(w.driveChanges, 1);
    // 3 is /media/stick2's place in the drive list: root, /home, /media/stick, /media/stick2.
    EXPECT_EQ(w.Drive1.ListIndex, 3);
}

// A folder the user may not read is refused, as a drive that cannot be read is, and never shown as
// an empty folder that could then be chosen for results.
TEST(Folders, AFolderTheUserMayNotReadCannotBeListed)
{
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("folders-test-" + std::to_string(::getpid()));
    fs::create_directories(base / "locked" / "inner");
    ::chmod((base / "locked").c_str(), 0);
    // Root reads every folder: the check runs as an ordinary user.
    const bool root = ::geteuid() == 0;
    // Under root the effective user is lowered so that the mode bits apply. If that fails, nothing
    // is checked and the test skips after cleaning up.
    const bool dropped = root && ::seteuid(65534) == 0;
    tk::RealFileSystem real;
    bool refused = false, parentListed = false;
    if (!root || dropped) {
        try {
            real.subfolders((base / "locked").string());
        } catch (const tk::FolderError&) {
            refused = true;
        }
        parentListed = real.subfolders(base.string()) == std::vector<std::string>{"locked"};
    }
    // Root is taken back before the mode is restored, since the folder belongs to root. The mode
    // has to be restored for remove_all to enter the folder.
    if (dropped) {
        EXPECT_EQ(::seteuid(0), 0);
    }
    ::chmod((base / "locked").c_str(), 0755);
    fs::remove_all(base);
    if (root && !dropped)
        GTEST_SKIP() << "cannot act as an ordinary user here";
    EXPECT_TRUE(refused);
    EXPECT_TRUE(parentListed);
}

}  // namespace
