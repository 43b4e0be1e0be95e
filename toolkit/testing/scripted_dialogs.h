// The headless Save As dialog: answers from a script, in order. A dialog with no answer queued
// fails the test with a clear message.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

#include "toolkit/filedialog.h"

namespace tk::testing {

class ScriptedFileDialog : public FileDialog {
public:
    // The user picks this path. When it exists, the dialog asks before replacing it and takes
    // `replaceIfAsked` as the answer; a No leaves the dialog open for the next queued answer.
    void choose(std::filesystem::path path, bool replaceIfAsked = true) { answers_.push_back({std::move(path), replaceIfAsked}); }
    void cancel() { answers_.push_back({std::nullopt, false}); }
    std::size_t pending() const { return answers_.size(); }

    std::optional<std::filesystem::path> showSave(const SaveAsRequest& request) override;

    const std::vector<SaveAsRequest>& requests() const { return requests_; }
    // The existing files the dialog asked about before replacing them.
    const std::vector<std::filesystem::path>& replaceAsked() const { return replaceAsked_; }

private:
    struct Answer {
        std::optional<std::filesystem::path> path;
        bool replace;
    };
    std::deque<Answer> answers_;
    std::vector<SaveAsRequest> requests_;
    std::vector<std::filesystem::path> replaceAsked_;
};

}  // namespace tk::testing
