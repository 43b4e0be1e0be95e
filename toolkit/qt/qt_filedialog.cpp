/*
 * Turns a filter string of description and pattern pairs into Qt's name filters, and runs Qt's
 * save dialog over the window the face gives for it, returning the chosen path, or nothing when
 * the user cancels or chooses no name.
 */
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_filedialog.h"

#include <algorithm>

#include <QApplication>
#include <QFileDialog>

namespace tk::qt {

// Parts go in pairs, description then patterns: a last description with no patterns after it is
// dropped, and an empty filter string gives no filters.
QStringList nameFilters(const std::string& filter)
{
    const QStringList parts = QString::fromUtf8(filter.data(), qsizetype(filter.size())).split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // The description may name its patterns already; Qt reads them from the parentheses.
        const qsizetype open = description.lastIndexOf(u'(');
        // Only a parenthesis after the first character counts, so a description that is all
        // parentheses stays whole.
        if (open > 0 && description.endsWith(u')'))
            description = description.left(open).trimmed();
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == u"*.*")
                pattern = QStringLiteral("*");
        }
        out << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return out;
}

std::optional<std::filesystem::path> QtFileDialog::showSave(const tk::SaveAsRequest& request)
{
    QFileDialog dialog(face_.dialogOwner());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The index counts from 1 and is clamped into range: with two filters, 0 selects the first
        // and 5 the second.
        dialog.selectNameFilter(filters.value(std::clamp(request.filterIndex, 1, int(filters.size())) - 1));
    }
    if (!request.fileName.empty())
        dialog.selectFile(QString::fromStdString(request.fileName));
    // Any result but Accepted, including a dialog closed by the program's end, counts as
    // cancelled.
    if (face_.execOverFront(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty())
        return std::nullopt;
    return std::filesystem::path(chosen.front().toStdString());
}

}  // namespace tk::qt
