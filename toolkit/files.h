// Writing files. A file is first written in full to a temporary file beside its target and then
// renamed over it, so a failure never leaves a half-written file under the target's name.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace tk {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The target exists and was not to be replaced.
struct FileExists : FileError {
    using FileError::FileError;
};

enum class Replace { Yes, No };

// Writes `bytes` as the whole content of `path`. No folder is created. With Replace::No an existing
// file is left alone and FileExists is thrown, with no window in which another writer could slip
// in between the check and the write. Any other failure throws FileError; either way nothing is
// left behind.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, Replace replace);

}  // namespace tk
