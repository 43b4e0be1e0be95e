/*
 * Answers each Save As request from the scripted queue, recording every request and each existing
 * path that prompted a replace question.
 */
#include "toolkit/testing/scripted_dialogs.h"

#include "toolkit/testing/headless.h"

namespace tk::testing {

std::optional<std::filesystem::path> ScriptedFileDialog::showSave(const SaveAsRequest& request)
{
    requests_.push_back(request);
    for (;;) {
        if (answers_.empty())
            throw ScriptError("no answer is queued for the Save As dialog (proposed \"" + request.fileName + "\")");
        Answer a = std::move(answers_.front());
        answers_.pop_front();
        if (!a.path)
            return std::nullopt;
        std::error_code ignored;
        // An existing path whose replace answer is No is dropped, and the loop takes the next
        // queued answer; an error from exists counts as not existing.
        if (std::filesystem::exists(*a.path, ignored)) {
            replaceAsked_.push_back(*a.path);
            if (!a.replace)
                continue;
        }
        return a.path;
    }
}

}  // namespace tk::testing
