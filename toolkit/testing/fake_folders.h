// A folder tree for tests of the drive and folder lists: drives, folders and drives that cannot be
// read (an unplugged stick), all made up by the test.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "toolkit/folders.h"

namespace tk::testing {

class FakeFileSystem : public FileSystem {
public:
    // A drive is a mount point; "/" is always one. Adding a folder adds its ancestors too.
    FakeFileSystem& drive(const std::string& mountPoint);
    FakeFileSystem& folder(const std::string& path);
    // A folder that cannot be read, nor anything below it; false makes it readable again.
    FakeFileSystem& unreadable(const std::string& path, bool on = true);
    FakeFileSystem& workingFolder(const std::string& path)
    {
        working_ = path;
        return *this;
    }
    int listings = 0;  // how often a folder was listed

    std::vector<std::string> mountPoints() override;
    std::vector<std::string> subfolders(const std::string& folder) override;
    std::string workingFolder() override { return working_; }

private:
    std::set<std::string> drives_{"/"};
    std::set<std::string> folders_{"/"};
    std::set<std::string> unreadable_;
    std::string working_ = "/";
};

}  // namespace tk::testing
