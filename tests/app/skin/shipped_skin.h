#pragma once
// The program's own skin "vorn modern" from data/skins, installed into a fresh
// $APPDATA with the fonts its fonts/fonts.list names, copied from the installed
// fonts-dejavu-core package as the build installs them.
#include <filesystem>
#include <fstream>
#include <string>

#include "common/test_support.h"
#include "gui/skin/test_skin.h"

namespace kwel_test
{
constexpr const char* SHIPPED_SKIN = "vorn modern";

inline std::string shipped_skin_source()
{
    return source_folder() + "/data/skins/" + SHIPPED_SKIN;
}

// Copies the shipped skin (never a skin.bin lying beside it) to
// <app_data>/skins/<name>, fills its fonts folder as the build does, and points
// $APPDATA at app_data. Answers the installed skin's path.
inline std::string install_shipped_skin(const std::string& app_data, const char* name = SHIPPED_SKIN)
{
    namespace fs = std::filesystem;
    const std::string source = shipped_skin_source();
    const std::string skin = app_data + "/skins/" + name;
    fs::create_directories(skin);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source))
    {
        const fs::path target = fs::path(skin) / fs::relative(entry.path(), source);
        if (entry.is_directory())
            fs::create_directories(target);
        else if (entry.path().filename() != "skin.bin")
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
    std::ifstream list(source + "/fonts/fonts.list");
    std::string line;
    while (std::getline(list, line))
    {
        const size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        fs::copy_file(std::string(dejavu_font_folder()) + "/" + line.substr(equals + 1),
                      skin + "/fonts/" + line.substr(0, equals), fs::copy_options::overwrite_existing);
    }
    set_path_variable("$APPDATA", folder_at(app_data));
    return skin;
}
} // namespace kwel_test
