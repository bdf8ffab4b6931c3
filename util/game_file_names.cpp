/*
 * Builds the names of a game's three files from one shared pattern and renames files from the
 * yearless form to the form with a year. The renaming gets both names from the same builder,
 * passing year 0 for the yearless one, so the two forms cannot drift apart.
 */
#include "util/game_file_names.h"

#include "platform/folder.h"
#include "util/file_operations.h"
#include "util/open_game.h"

namespace game_file_names_impl
{
std::string with_season(const char* prefix, int32_t game_id, int32_t year, const char* extension)
{
    std::string name = prefix + std::to_string(game_id);
    if (year > 0)
        name.append("_").append(std::to_string(year));
    return name.append(extension);
}
} // namespace game_file_names_impl

std::string make_box_score_file_name(int32_t game_id, int32_t year)
{
    return game_file_names_impl::with_season("game_box_", game_id, year, ".html");
}

std::string make_game_log_text_name(int32_t game_id, int32_t year)
{
    return game_file_names_impl::with_season("log_", game_id, year, ".txt");
}

std::string make_game_log_page_name(int32_t game_id, int32_t year)
{
    return game_file_names_impl::with_season("log_", game_id, year, ".html");
}

int32_t keep_game_files_of_season(int32_t game_id, int32_t year)
{
    // With a year of 0 or below the builders would give the same name twice, and each file would
    // be renamed to itself.
    if (game_id <= 0 || year <= 0)
        return 0;
    struct KEPT
    {
        OPEN_GAME_FOLDER folder;
        std::string (*name)(int32_t, int32_t);
    };
    const KEPT kept[] = {
        {OPEN_GAME_FOLDER_HTML_BOX_SCORES, make_box_score_file_name},
        {OPEN_GAME_FOLDER_TXT_LEAGUES, make_game_log_text_name},
        {OPEN_GAME_FOLDER_HTML_GAME_LOGS, make_game_log_page_name},
    };
    int32_t moved = 0;
    for (const KEPT& k : kept)
    {
        const FOLDER* folder = get_open_game_folder(k.folder);
        const std::string name = k.name(game_id, 0);
        // The null test must come first, as the later operands dereference the folder. Each file
        // is tried on its own: if only the log page is missing, the other two can still move,
        // giving 2.
        if (folder != nullptr && does_file_exist(name.c_str(), *folder) &&
            folder->rename_file(name.c_str(), *folder, k.name(game_id, year).c_str()))
            ++moved;
    }
    return moved;
}
