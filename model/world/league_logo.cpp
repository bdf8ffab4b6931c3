// The league's logo picture, read from one folder under its one safe name.
#include <string>

#include "model/database/team_logo_names.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "util/file_operations.h"

// Clears logo_file first, so it stays empty unless a picture loads. PNG is tried before JPEG, and
// a PNG that exists but fails to load still lets the JPEG have its turn.
bool LEAGUE::load_logo(FOLDER* folder)
{
    logo_file = "";
    if (folder == nullptr)
        return false;
    const std::string stem = make_league_logo_stem(name).c_str();
    for (const char* extension : {".png", ".jpg"})
    {
        const std::string file = stem + extension;
        if (!does_file_exist(file.c_str(), *folder))
            continue;
        // Index 1 is the letter after the dot: 'p' for ".png", 'j' for ".jpg".
        const bool loaded = extension[1] == 'p' ? logo_image.load_png_file(folder, file.c_str())
                                                : logo_image.load_jpeg_file(folder, file.c_str(), -1, -1);
        if (loaded)
        {
            logo_file = file.c_str();
            return true;
        }
    }
    return false;
}
