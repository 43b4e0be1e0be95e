// The Save As dialog of the Qt face: Qt's own file dialog, which asks before it returns the name of
// a file that already exists.
#pragma once

#include <QString>
#include <QStringList>

#include "toolkit/filedialog.h"

namespace tk::qt {

class QtFace;

class QtFileDialog : public tk::FileDialog {
public:
    // Its dialog stands over the window `face` gives for it.
    explicit QtFileDialog(QtFace& face) : face_(face) {}
    std::optional<std::filesystem::path> showSave(const tk::SaveAsRequest& request) override;

private:
    QtFace& face_;
};

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" as Qt's name filters: "Text Files (*.txt)",
// "All Files (*)". "*.*" means every file, also one without a dot.
QStringList nameFilters(const std::string& filter);

}  // namespace tk::qt
