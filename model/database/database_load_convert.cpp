// A game of an older format is rewritten in the current one right after it opened.
// Saving it in place would swap its files one by one, and a failure half-way would
// leave a folder of mixed formats that opens as neither; so the game is saved into a
// copy of its folder, and the copy takes the original's place only once it is whole.
#include <string>

#include "model/database/database.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "util/file_operations.h"
#include "util/folder_utilities.h"

namespace database_load_convert_impl
{
bool is_folder_in(const FOLDER& parent, const std::string& name)
{
    return FOLDER::is_folder(parent.get_path(name.c_str()));
}
} // namespace database_load_convert_impl

bool DATABASE::convert_old_game()
{
    using namespace database_load_convert_impl;
    FOLDER saved_games;
    if (game_folder == nullptr || !saved_games.set_from_path("$SAVEDGAMES", true))
    {
        close_database();
        return false;
    }
    const std::string original = game_name.c_str();
    const std::string copy_name = original + ".converting";
    const std::string replaced_name = original + ".replaced";
    if (is_folder_in(saved_games, copy_name))
        saved_games.remove_folder(copy_name.c_str(), true);
    if (is_folder_in(saved_games, replaced_name))
        saved_games.remove_folder(replaced_name.c_str(), true);

    FOLDER copy(saved_games);
    bool ok = copy.enter(copy_name.c_str(), true) && copy_folder(*game_folder, copy, true, true);
    if (ok)
    {
        // Save into the copy, then bring the folders back to the original's place.
        FOLDER* original_folder = game_folder;
        game_folder = new FOLDER(copy);
        ok = save_database(true);
        delete game_folder;
        game_folder = original_folder;
    }
    if (ok)
    {
        ok = saved_games.rename_file(original.c_str(), saved_games, replaced_name.c_str());
        if (ok && !saved_games.rename_file(copy_name.c_str(), saved_games, original.c_str()))
        {
            saved_games.rename_file(replaced_name.c_str(), saved_games, original.c_str());
            ok = false;
        }
        if (ok)
            saved_games.remove_folder(replaced_name.c_str(), true);
    }
    if (!ok)
    {
        close_database();
        if (is_folder_in(saved_games, copy_name))
            saved_games.remove_folder(copy_name.c_str(), true);
        error_msgbox("DATABASE::open_database - could not convert the game to the current format",
                     "The game folder is unchanged.");
        return false;
    }
    return open_database();
}
