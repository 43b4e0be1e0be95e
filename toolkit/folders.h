// Folders and "drives" for the drive and folder lists. This platform has no drive letters: the
// drives are "/" and the mounted file systems that hold user data, and the drive of a path is the
// longest drive that contains it. The file system is reached through an interface, so that tests
// can give a tree of their own.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tk {

// A folder or drive that cannot be shown: not there, not a folder, or it cannot be read.
struct FolderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The mount points that count as drives, "/" among them.
    virtual std::vector<std::string> mountPoints() = 0;
    // The names of a folder's sub-folders, in no particular order. Throws FolderError when the
    // folder cannot be listed.
    virtual std::vector<std::string> subfolders(const std::string& folder) = 0;
    // The process's working folder ("" when it has none).
    virtual std::string workingFolder() = 0;
};

// The machine's own: "/" and the mounts under /home, /media, /run/media and /mnt; hidden folders
// (a name starting with ".") are not offered.
class RealFileSystem : public FileSystem {
public:
    std::vector<std::string> mountPoints() override;
    std::vector<std::string> subfolders(const std::string& folder) override;
    std::string workingFolder() override;
};

// A folder in the one form the lists use: absolute, "." and ".." resolved, no "/" at the end except
// for the root. Throws FolderError for an empty or relative path.
std::string normalFolder(const std::string& path);

// The drives in the order a drive list shows them: "/" first, then the others by name.
std::vector<std::string> drives(FileSystem& fs);

// The drive that holds a path: the longest drive that is the path or one of its ancestors.
// Throws FolderError for an empty or relative path.
std::string driveOf(FileSystem& fs, const std::string& path);

// The folder a drive opens on: the working folder when it lies on that drive, else the drive itself.
std::string currentFolderOf(FileSystem& fs, const std::string& drive);

// The folders from the root down to `folder`, each as a full path ("/", "/home", "/home/ann").
std::vector<std::string> ancestry(const std::string& folder);

}  // namespace tk
