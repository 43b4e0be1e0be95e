// Where a program finds its pictures and help pages: an assets folder beside the executable when
// there is one (an installed copy), else the source tree's, which the build names.
#pragma once

#include <filesystem>

#include <QCoreApplication>

inline std::filesystem::path assetsFolder()
{
    const std::filesystem::path beside = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "assets";
    std::error_code ignored;
    if (std::filesystem::is_directory(beside, ignored))
        return beside;
    return CLASSROOM_ASSETS_DIR;
}
