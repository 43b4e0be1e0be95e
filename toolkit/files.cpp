#include "toolkit/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace tk {

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, const char* what, int error)
{
    throw FileError(std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

// Removes the temporary file on every way out unless the rename has taken it over.
struct TemporaryFile {
    std::string path;
    int fd = -1;
    bool kept = false;
    ~TemporaryFile()
    {
        if (fd >= 0)
            ::close(fd);
        if (!kept && !path.empty())
            ::unlink(path.c_str());
    }
};

bool renameNoReplace(const std::string& from, const std::string& to, int& error)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    error = errno;
    if (error != EINVAL && error != ENOSYS)
        return false;
    // A file system without the no-replace rename: a hard link fails just as surely on an existing
    // name, and the temporary name is then dropped.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    error = errno;
    return false;
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, Replace replace)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (path.filename().empty())
        throw FileError("no file name in " + path.string());

    // The temporary name takes only the start of the target's name: a target whose name is as long
    // as the file system allows must not fail for the longer temporary one.
    TemporaryFile temp;
    temp.path = (folder / ("." + path.filename().string().substr(0, 64) + ".XXXXXX")).string();
    temp.fd = ::mkstemp(temp.path.data());
    if (temp.fd < 0) {
        const int error = errno;
        temp.path.clear();
        fail(path, "cannot write in the folder of", error);
    }
    // mkstemp makes a private file; a saved file gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(temp.fd, 0666 & ~mask);

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(temp.fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(path, "cannot write", errno);
        }
        written += std::size_t(n);
    }
    if (::fsync(temp.fd) != 0)
        fail(path, "cannot write", errno);
    const int fd = temp.fd;
    temp.fd = -1;
    if (::close(fd) != 0)
        fail(path, "cannot write", errno);

    if (replace == Replace::Yes) {
        if (::rename(temp.path.c_str(), path.c_str()) != 0)
            fail(path, "cannot write", errno);
    } else {
        int error = 0;
        if (!renameNoReplace(temp.path, path.string(), error)) {
            if (error == EEXIST)
                throw FileExists(path.string() + " exists");
            fail(path, "cannot write", error);
        }
    }
    temp.kept = true;
}

}  // namespace tk
