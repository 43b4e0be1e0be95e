/*
 * Works out the drives and folders the folder lists show on a system without drive letters.
 * RealFileSystem reads the mount table and the directory tree, while the free functions work
 * through any FileSystem, so tests can supply a tree of their own. normalFolder gives every path
 * one form, which drives, driveOf and currentFolderOf all compare by. drives puts "/" first,
 * driveOf picks the longest drive that contains a path, and currentFolderOf opens a drive on the
 * working folder when it lies there.
 */
#include "toolkit/folders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tk {

namespace fs = std::filesystem;

namespace {

// /proc/self/mounts writes blanks and a few other characters as \ooo.
std::string unescapeMount(const std::string& field)
{
    auto octal = [](char c) { return c >= '0' && c <= '7'; };
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) &&
            octal(field[i + 2]) && octal(field[i + 3])) {
            // Three octal digits make one character: "\040" gives 4*8+0 = 32, a blank. A backslash
            // without three digits after it is kept as it is.
            out += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
            continue;
        }
        out += field[i];
    }
    return out;
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool holdsUserData(const std::string& mount)
{
    if (mount == "/" || mount == "/home")
        return true;
    // Only mounts strictly below these roots count: "/media/usb" does, "/media/" itself does not.
    for (const char* root : {"/home/", "/media/", "/run/media/", "/mnt/"})
        if (startsWith(mount, root) && mount.size() > std::string(root).size())
            return true;
    return false;
}

// Whether `folder` is `drive` or lies below it, by whole names.
bool onDrive(const std::string& folder, const std::string& drive)
{
    // Whole names only: "/home2" is not on the drive "/home".
    if (drive == "/")
        return startsWith(folder, "/");
    return folder == drive || startsWith(folder, drive + "/");
}

}  // namespace

std::vector<std::string> RealFileSystem::mountPoints()
{
    std::vector<std::string> found{"/"};
    std::ifstream mounts("/proc/self/mounts");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, mount;
        // Lines with fewer than two fields are skipped.
        if (!(fields >> device >> mount))
            continue;
        mount = unescapeMount(mount);
        // "/" is seeded first, so a mount listed again, "/" included, is added once.
        if (holdsUserData(mount) && std::find(found.begin(), found.end(), mount) == found.end())
            found.push_back(mount);
    }
    return found;
}

std::vector<std::string> RealFileSystem::subfolders(const std::string& folder)
{
    // A folder the user may not read fails like one that is not there, rather than showing as empty.
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        throw FolderError(folder + ": " + error.message());
    std::vector<std::string> names;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            throw FolderError(folder + ": " + error.message());
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        // An entry whose type cannot be read is left out; is_directory follows symbolic links, so
        // a link to a folder is offered.
        if (!name.empty() && name[0] != '.' && it->is_directory(ignored))
            names.push_back(name);
    }
    return names;
}

std::string RealFileSystem::workingFolder()
{
    std::error_code error;
    const fs::path here = fs::current_path(error);
    // An empty result makes normalFolder throw, and currentFolderOf then falls back to the drive.
    return error ? std::string() : here.string();
}

std::string normalFolder(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        throw FolderError("not a full folder path: \"" + path + "\"");
    std::string out = fs::path(path).lexically_normal().string();
    // "/home/ann/" becomes "/home/ann", while "/" stays as it is.
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

std::vector<std::string> drives(FileSystem& fsys)
{
    std::vector<std::string> list;
    for (const std::string& mount : fsys.mountPoints()) {
        std::string m;
        try {
            m = normalFolder(mount);
        } catch (const FolderError&) {
            // A mount point that is not a full path is skipped.
            continue;
        }
        if (std::find(list.begin(), list.end(), m) == list.end())
            list.push_back(m);
    }
    if (std::find(list.begin(), list.end(), "/") == list.end())
        list.push_back("/");
    std::sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
        if ((a == "/") != (b == "/"))
            return a == "/";
        return a < b;
    });
    return list;
}

std::string driveOf(FileSystem& fsys, const std::string& path)
{
    const std::string folder = normalFolder(path);
    // Starting at "/" means every full path gets a drive: "/home/ann/x" with drives "/" and
    // "/home" gives "/home".
    std::string best = "/";
    for (const std::string& drive : drives(fsys))
        if (onDrive(folder, drive) && drive.size() > best.size())
            best = drive;
    return best;
}

std::string currentFolderOf(FileSystem& fsys, const std::string& drive)
{
    std::string here;
    try {
        here = normalFolder(fsys.workingFolder());
    } catch (const FolderError&) {
        return drive;
    }
    // A working folder on another drive is not used: for drive "/media/usb" with working folder
    // "/home/ann", the drive itself is returned.
    return driveOf(fsys, here) == drive ? here : drive;
}

std::vector<std::string> ancestry(const std::string& folder)
{
    std::vector<std::string> chain{"/"};
    std::string at;
    std::size_t start = 1;
    // For "/home/ann" the steps are: start 1 to end 5 gives "/home", then start 6 to the end gives
    // "/home/ann". For "/" the loop does not run.
    while (start < folder.size()) {
        std::size_t end = folder.find('/', start);
        if (end == std::string::npos)
            end = folder.size();
        at += "/" + folder.substr(start, end - start);
        chain.push_back(at);
        start = end + 1;
    }
    return chain;
}

}  // namespace tk
