// Makes the shipped major-league quick-start game: the seventeen leagues of the major
// league structure built from the program's own data with a fixed seed, through the one
// world-building order of a new game under the program's skin (the output data folder's
// copy, which carries the fonts), without a human manager, saved and copied with its
// description into <output>/quickstart_games/Majors.quick. The build runs it.
//
// make_quickstart <source data folder> <output data folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/world/league_event.h"
#include "scripts/major_world.h"
#include "util/baseball_code_texts.h"

namespace
{
int fail(const char* text)
{
    std::fprintf(stderr, "make_quickstart: %s\n", text);
    return 1;
}

// The start screen's line for the game as it is saved: the day it opens on and what
// comes next there, read from the world (a world made on 1 January has its inaugural
// draft before any opening day).
std::string describe_start(const WORLD& world)
{
    const CALENDAR_DATE& day = world.date;
    const std::string date = std::string(get_month_string(static_cast<uint8_t>(day.get_month()), true).c_str()) + " " +
                             std::to_string(day.get_day()) + ", " + std::to_string(day.get_year());
    const char* ahead = world.has_pending_event(LEAGUE_EVENT_INAUGURAL_DRAFT, 0) ? "the inaugural draft ahead"
                                                                                 : "opening day ahead";
    return "The major league of 2008 with its sixteen minor leagues: 30 clubs and their farm systems on " + date +
           ", " + ahead + ". Choose your club.\n";
}
} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    if (argc != 3)
        return fail("usage: make_quickstart <source data folder> <output data folder>");
    const fs::path source = fs::absolute(argv[1]);
    const fs::path output = fs::absolute(argv[2]);
    std::string problem;
    const fs::path work = major_world::prepare_work_folder("kwel_make_quickstart", source, &problem);
    if (work.empty())
        return fail(problem.c_str());
    // The skin a new game is made under gives the drawn logos their text.
    if (!major_world::load_program_skin(work, output, "vorn modern", &problem))
        return fail(problem.c_str());
    if (!major_world::build_major_world(2008, "Majors", &problem))
        return fail(problem.c_str());
    std::error_code error;
    if (!db->save_database(false))
        return fail("the game was not saved");
    const fs::path saved = work / "saved" / db->game_name.c_str();
    const fs::path target = output / "quickstart_games" / "Majors.quick";
    fs::remove_all(target, error);
    fs::create_directories(target.parent_path(), error);
    fs::copy(saved, target, fs::copy_options::recursive, error);
    if (error)
        return fail("cannot copy the game into the data folder");
    std::ofstream(target / "description.txt") << describe_start(*db->world);
    db->game_loaded = 0;
    reset_databases();
    major_world::close_program_skin();
    fs::remove_all(work, error);
    return 0;
}
