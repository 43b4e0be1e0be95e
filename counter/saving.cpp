#include "counter/saving.h"

#include "toolkit/files.h"

namespace rondelo {

bool saveChosenFile(Rondelo& p, const tk::SaveAsRequest& request, const std::string& notSaved,
                    const std::function<void(const std::filesystem::path&)>& write)
{
    const auto sayNotSaved = [&] { p.MsgBox(notSaved, tk::MsgButtons::OkOnly, tk::MsgIcon::Exclamation, "Rondelo"); };
    try {
        const auto chosen = p.fileDialog().showSave(request);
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

}  // namespace rondelo
