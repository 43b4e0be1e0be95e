// Saving a number list or a graph under the name the user chooses in the Save As dialog.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "counter/rondelo.h"
#include "toolkit/filedialog.h"

namespace rondelo {

// Shows the Save As dialog and writes the chosen file with `write`, which throws tk::FileError when
// it cannot. Cancel ends the save quietly. A save that fails, in the dialog or in the write, leaves
// no file and says `notSaved` once. True only when the file was saved: the proposed number then moves on.
bool saveChosenFile(Rondelo& p, const tk::SaveAsRequest& request, const std::string& notSaved,
                    const std::function<void(const std::filesystem::path&)>& write);

// The number in the next proposed file name after a completed save: one more, but never beyond 32767.
std::int16_t nextSaveNumber(std::int16_t saveNumber);

}  // namespace rondelo
