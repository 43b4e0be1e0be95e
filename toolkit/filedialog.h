// The Save As dialog: proposes a name, lets the user choose one, and reports Cancel plainly.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace tk {

struct SaveAsRequest {
    // The proposed name: a full path, or a bare name that the dialog places in its current folder.
    std::string fileName;
    // Pairs of description and pattern joined by "|": "Text Files (*.txt)|*.txt|All Files (*.*)|*.*".
    std::string filter;
    int filterIndex = 1;  // 1 is the first pair
    bool hideReadOnly = false;
};

struct FileDialogError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FileDialog {
public:
    virtual ~FileDialog() = default;
    // Shows the dialog modally. Returns the chosen path, or nothing when the user cancels. A chosen
    // name that already exists is returned only after the user has agreed to replace it.
    virtual std::optional<std::filesystem::path> showSave(const SaveAsRequest& request) = 0;
};

// Stands in until a face installs a real dialog.
class NoFileDialog : public FileDialog {
public:
    std::optional<std::filesystem::path> showSave(const SaveAsRequest&) override
    {
        throw FileDialogError("no Save As dialog is installed");
    }
};

}  // namespace tk
