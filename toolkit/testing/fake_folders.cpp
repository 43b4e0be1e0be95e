/*
 * Builds an in-memory folder tree for tests. drive and folder add paths to sets, and unreadable
 * marks folders whose whole subtree cannot be listed. subfolders answers each listing from those
 * sets and counts every call in listings.
 */
#include "toolkit/testing/fake_folders.h"

namespace tk::testing {

FakeFileSystem& FakeFileSystem::drive(const std::string& mountPoint)
{
    drives_.insert(normalFolder(mountPoint));
    return folder(mountPoint);
}

FakeFileSystem& FakeFileSystem::folder(const std::string& path)
{
    for (const std::string& at : ancestry(normalFolder(path)))
        folders_.insert(at);
    return *this;
}

FakeFileSystem& FakeFileSystem::unreadable(const std::string& path, bool on)
{
    if (on)
        unreadable_.insert(normalFolder(path));
    else
        unreadable_.erase(normalFolder(path));
    return *this;
}

// Drives come back in the set's sorted order.
std::vector<std::string> FakeFileSystem::mountPoints() { return {drives_.begin(), drives_.end()}; }

std::vector<std::string> FakeFileSystem::subfolders(const std::string& folder)
{
    // This is counted before any check, so a listing that throws still counts.
    ++listings;
    const std::string at = normalFolder(folder);
    if (!folders_.count(at))
        throw FolderError(at + ": no such folder");
    for (const std::string& above : ancestry(at))
        if (unreadable_.count(above))
            throw FolderError(at + ": cannot be read");
    std::vector<std::string> names;
    const std::string prefix = at == "/" ? "/" : at + "/";
    // A direct child has the prefix and no further slash: listing "/a" over "/a/b" and "/a/b/c"
    // gives only "b".
    for (const std::string& f : folders_)
        if (f.size() > prefix.size() && f.compare(0, prefix.size(), prefix) == 0 &&
            f.find('/', prefix.size()) == std::string::npos)
            names.push_back(f.substr(prefix.size()));
    return names;
}

}  // namespace tk::testing
