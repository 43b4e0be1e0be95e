/*
 * Runs the Save As dialog and the caller's writer, turning dialog and file errors into one
 * message, and steps the proposed save number.
 */
#include "counter/saving.h"

#include <limits>

#include "toolkit/files.h"

namespace rondelo {

bool saveChosenFile(Rondelo& p, const tk::SaveAsRequest& request, const std::string& notSaved,
                    const std::function<void(const std::filesystem::path&)>& write)
{
    const auto sayNotSaved = [&] { p.MsgBox(notSaved, tk::MsgButtons::OkOnly, tk::MsgIcon::Exclamation, "Rondelo"); };
    try {
        const auto chosen = p.fileDialog().showSave(request);
        // An empty result is a Cancel: no message, and false.
        if (!chosen)
            return false;
        write(*chosen);
        return true;
    } catch (const tk::FileDialogError&) {
        sayNotSaved();
    } catch (const tk::FileError&) {
        sayNotSaved();
    }
    return false;
}

std::int16_t nextSaveNumber(std::int16_t saveNumber)
{
    // At 32767 the number stays put instead of overflowing the 16-bit value.
    return saveNumber == std::numeric_limits<std::int16_t>::max() ? saveNumber : std::int16_t(saveNumber + 1);
}

}  // namespace rondelo
