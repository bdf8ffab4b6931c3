#pragma once
// What the build's own runs of the program's world building share (the shipped
// quick-start game, the training run of an optimised build): a private work folder
// holding a copy of the source tree's data as the program's data, the services start-up
// installs for every new world, and the seventeen leagues of the major-league structure
// built through the one world-building order of a new game.
#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "data_io/creation/blank_game.h"
#include "data_io/creation/new_world.h"
#include "data_io/history/era_file_hooks.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/new_game/new_game_setup.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "season/engine/draft_season_hooks.h"
#include "sim/engine/game_recording_answers.h"
#include "util/random_numbers.h"

namespace major_world
{
namespace fs = std::filesystem;

inline void set_variable(const char* name, const fs::path& path)
{
    FOLDER folder;
    folder.set_from_absolute_path(path.string().c_str());
    set_path_variable(name, folder);
}

// A fresh work folder of this process under the temporary folder, named by `name`, with
// the source data folder's tables copied in as the program's data; empty on failure
// (the problem in *problem).
inline fs::path prepare_work_folder(const char* name, const fs::path& source, std::string* problem)
{
    const fs::path work = fs::temp_directory_path() / (std::string(name) + "_" + std::to_string(getpid()));
    std::error_code error;
    fs::remove_all(work, error);
    fs::create_directories(work / "base" / "stats", error);
    fs::create_directories(work / "saved", error);
    fs::create_directories(work / "cust", error);
    for (const char* folder : {"database", "schedules", "templates"})
        if (fs::exists(source / folder))
        {
            fs::copy(source / folder, work / "cust" / folder, fs::copy_options::recursive, error);
            if (error)
            {
                *problem = "cannot copy the data folder " + std::string(folder);
                return {};
            }
        }
    set_variable("$MYBASEDATA", work / "base");
    set_variable("$MYCUSTDATA", work / "cust");
    set_variable("$SAVEDGAMES", work / "saved");
    // The services start-up installs for every new world.
    install_era_file_readers(true);
    install_game_recording_answers();
    install_draft_season_work(true);
    return work;
}

// The program's skin as start-up loads it, compiled from a copy in the work folder (the
// build's data folder, where the skins carry their fonts, is never written): what a new
// game draws with it, the abbreviation on a club's drawn logo above all, then looks as it
// does in a game made in the program. False with the problem in *problem.
inline bool load_program_skin(const fs::path& work, const fs::path& data, const char* skin_name,
                              std::string* problem)
{
    const fs::path source = data / "skins" / skin_name;
    const fs::path target = work / "app" / "skins" / skin_name;
    std::error_code error;
    fs::create_directories(target, error);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error || !fs::exists(target / "fonts"))
    {
        *problem = "cannot copy the skin " + std::string(skin_name) + " with its fonts";
        return false;
    }
    fs::remove(target / "skin.bin", error);
    set_variable("$APPDATA", work / "app");
    init_font_system();
    if (!get_gui_skin().load(skin_name, nullptr, true, nullptr, nullptr) || get_gui_skin().get_font("vera") == 255)
    {
        *problem = "the skin " + std::string(skin_name) + " did not load with its fonts";
        return false;
    }
    return true;
}

// The skin and the font system closed again, their caches freed.
inline void close_program_skin()
{
    reset_gui_skin();
    close_font_system();
}

// The major-league structure drawn from `seed`, titled `title`, as the open game; false
// with the problem in *problem when a step fails.
inline bool build_major_world(uint32_t seed, const char* title, std::string* problem)
{
    seed_random_generator(seed);
    create_blank_game();
    if (db_new == nullptr || db_new->world == nullptr)
    {
        *problem = "no blank game";
        return false;
    }
    add_standard_row(db_new, 0, true);
    db_new->set_game_title(title);
    db = db_new;
    db_new = nullptr;
    db->world->date.set_year(static_cast<int16_t>(db->world->start_year));
    db->game_loaded = 1;
    db->create_folder_tree();
    return build_new_world(problem);
}
} // namespace major_world
