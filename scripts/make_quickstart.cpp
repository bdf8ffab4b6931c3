// Makes the shipped major-league quick-start game: the seventeen leagues of the major
// league structure built from the program's own data with a fixed seed, through the one
// world-building order of a new game, without a human manager, saved and copied with
// its description into <output>/quickstart_games/Majors.quick. The build runs it.
//
// make_quickstart <source data folder> <output data folder>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "data_io/creation/blank_game.h"
#include "data_io/creation/new_world.h"
#include "data_io/history/era_file_hooks.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "pages/new_game/new_game_setup.h"
#include "platform/folder.h"
#include "season/engine/draft_season_hooks.h"
#include "sim/engine/game_recording_answers.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;

void set_variable(const char* name, const fs::path& path)
{
    FOLDER folder;
    folder.set_from_absolute_path(path.string().c_str());
    set_path_variable(name, folder);
}

int fail(const char* text)
{
    std::fprintf(stderr, "make_quickstart: %s\n", text);
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return fail("usage: make_quickstart <source data folder> <output data folder>");
    const fs::path source = fs::absolute(argv[1]);
    const fs::path output = fs::absolute(argv[2]);
    const fs::path work = fs::temp_directory_path() / ("kwel_make_quickstart_" + std::to_string(getpid()));
    std::error_code error;
    fs::remove_all(work, error);
    fs::create_directories(work / "base" / "stats");
    fs::create_directories(work / "saved");
    fs::create_directories(work / "cust");
    for (const char* folder : {"database", "schedules", "templates"})
        if (fs::exists(source / folder))
        {
            fs::copy(source / folder, work / "cust" / folder, fs::copy_options::recursive, error);
            if (error)
                return fail(("cannot copy the data folder " + std::string(folder)).c_str());
        }
    set_variable("$MYBASEDATA", work / "base");
    set_variable("$MYCUSTDATA", work / "cust");
    set_variable("$SAVEDGAMES", work / "saved");
    // The services start-up installs for every new world.
    install_era_file_readers(true);
    install_game_recording_answers();
    install_draft_season_work(true);
    seed_random_generator(2008);

    create_blank_game();
    if (db_new == nullptr || db_new->world == nullptr)
        return fail("no blank game");
    add_standard_row(db_new, 0, true);
    db_new->set_game_title("Majors");
    db = db_new;
    db_new = nullptr;
    db->world->date.set_year(static_cast<int16_t>(db->world->start_year));
    db->game_loaded = 1;
    db->create_folder_tree();
    std::string problem;
    if (!build_new_world(&problem))
        return fail(problem.c_str());
    if (!db->save_database(false))
        return fail("the game was not saved");
    const fs::path saved = work / "saved" / db->game_name.c_str();
    const fs::path target = output / "quickstart_games" / "Majors.quick";
    fs::remove_all(target, error);
    fs::create_directories(target.parent_path(), error);
    fs::copy(saved, target, fs::copy_options::recursive, error);
    if (error)
        return fail("cannot copy the game into the data folder");
    std::ofstream(target / "description.txt")
        << "The major league of 2008 with its sixteen minor leagues: 30 clubs and their farm systems, "
           "opening day ahead. Choose your club.\n";
    db->game_loaded = 0;
    reset_databases();
    fs::remove_all(work, error);
    return 0;
}
