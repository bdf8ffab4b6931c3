#pragma once
// What the benchmarks of a new world share: a fresh copy of the shipped databases and
// schedules as the program's data, an empty saved-games folder, the era files read as
// the running program reads them, game recording and the drafts' season work as start-up
// installs them, the league reports' ranking lists, and the seed the world is drawn from.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "data_io/history/era_file_hooks.h"
#include "platform/folder.h"
#include "reports/league/report_ranking_hooks.h"
#include "season/engine/draft_season_hooks.h"
#include "sim/engine/game_recording_answers.h"

namespace bench_new_world
{
// The source tree's database folder: the compiler may name this file by a relative path.
inline std::string data_folder()
{
    namespace fs = std::filesystem;
    return std::string(KWEL_SOURCE_DIR) + "/data/database";
}

// Fresh folders under the temporary folder's `name`, told apart by the source tree, so
// that the same benchmark built from two checkouts and run at once never removes the
// other's files; answers the saved-games folder.
inline std::filesystem::path folder_root(const char* name)
{
    char tree[24];
    std::snprintf(tree, sizeof(tree), "_%016zx", std::hash<std::string>{}(KWEL_SOURCE_DIR));
    return std::filesystem::temp_directory_path() / (std::string(name) + tree);
}

inline std::string prepare_folders(const char* name)
{
    namespace fs = std::filesystem;
    const fs::path root = folder_root(name);
    fs::remove_all(root);
    fs::create_directories(root / "base" / "stats");
    fs::create_directories(root / "saved");
    fs::create_directories(root / "cust");
    fs::copy(data_folder(), root / "cust" / "database", fs::copy_options::recursive);
    fs::copy(fs::path(data_folder()).parent_path() / "schedules", root / "cust" / "schedules",
             fs::copy_options::recursive);
    FOLDER folder;
    folder.set_from_absolute_path((root / "base").string().c_str());
    set_path_variable("$MYBASEDATA", folder);
    folder.set_from_absolute_path((root / "cust").string().c_str());
    set_path_variable("$MYCUSTDATA", folder);
    folder.set_from_absolute_path((root / "saved").string().c_str());
    set_path_variable("$SAVEDGAMES", folder);
    install_era_file_readers(true);
    // Game recording dates the yearly records by their league's season, as start-up
    // arranges; without it no player has played for any league this year, and the day's
    // leader lists, the awards and the season's histories would cost nothing.
    install_game_recording_answers();
    // The end of a draft measures the leagues' value scales and opens a new league's
    // books: without it the clubs of an inaugural draft would start with no budget.
    // (Start-up's value scales measured while players load stay out: with them the
    // season's mid-season save does not yet reopen into the same bytes.)
    install_draft_season_work(true);
    // The computer general managers and the positional strength pages rank players by
    // the league reports' lists, as start-up installs them: without them every player
    // scores 0, clubs judge their needs blind and the pages show a tie for every place.
    install_report_ranking_hooks();
    return (root / "saved").string();
}

// KWEL_BENCH_SEED draws the world from another seed than 2008.
inline uint32_t world_seed()
{
    const char* seed = std::getenv("KWEL_BENCH_SEED");
    return seed != nullptr ? static_cast<uint32_t>(std::atoi(seed)) : 2008;
}
} // namespace bench_new_world
