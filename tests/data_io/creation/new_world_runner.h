#pragma once
// A headless new game: a blank game gets preset leagues, becomes the open game and is
// built into a world by the program's own world building (the one Start Game runs), and
// then plays day by day. The test and the benchmark of
// the new world share it. No test framework here.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data_io/creation/blank_game.h"
#include "data_io/creation/league_structure.h"
#include "data_io/creation/new_world.h"
#include "data_io/creation/preset_league.h"
#include "data_io/creation/reserve_clause.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace new_world_runner
{
// The leagues of a world in build order; every parent before its affiliates.
inline std::vector<int32_t> major_league_structure()
{
    return std::vector<int32_t>(MAJOR_LEAGUE_STRUCTURE_IDS, MAJOR_LEAGUE_STRUCTURE_IDS + MAJOR_LEAGUE_STRUCTURE_SIZE);
}

inline std::string game_folder_name() { return DATABASE::make_game_folder_name("New Game").c_str(); }

// Opens the saved new game as the open game again.
inline bool reopen(std::string* error)
{
    reset_databases();
    db = new DATABASE(game_folder_name().c_str());
    if (!db->open_database())
    {
        *error = "the saved game did not open";
        return false;
    }
    return true;
}

// Makes the game under creation, its leagues built, the open game and builds its world
// as Start Game does (build_new_world): the game's folder, the world's date in its start
// year, then every creation step in the program's own order. Test-only: the world never
// saves by itself while a test plays its days.
inline bool make_playable(std::string* error)
{
    if (db_new == nullptr || db_new->world == nullptr)
    {
        *error = "no game under creation";
        return false;
    }
    // The game under creation becomes the open game.
    DATABASE* created = db_new;
    db_new = nullptr;
    reset_databases();
    db = created;
    db->world->date.set_year(static_cast<int16_t>(db->world->start_year));
    db->world->auto_save = 0;
    db->game_loaded = 1;
    db->create_folder_tree();
    return build_new_world(error);
}

// Builds the leagues into a blank game and makes it playable (make_playable). The
// nations, cities, names and injuries come from $MYCUSTDATA/database; the game is saved
// in $SAVEDGAMES. A `start_year` other than 0 is typed on the new game page before the
// leagues are added (each takes the year and its era's "Hold Draft" tick as the page
// gives them to a league ticked after the year); 0 keeps the blank game's year. `set_up`, when given, is what the user
// changes on each league's pages before Start Game (its era switches, say).
inline bool create_world(const std::vector<int32_t>& league_ids, std::string* error, int32_t start_year = 0,
                         const std::function<void(LEAGUE&)>& set_up = nullptr)
{
    create_blank_game();
    if (db_new == nullptr || db_new->world == nullptr)
    {
        *error = "no blank game";
        return false;
    }
    if (start_year != 0)
        db_new->world->start_year = start_year;
    const bool binds = season_binds_players_to_clubs(db_new->world->start_year);
    for (int32_t id : league_ids)
    {
        LEAGUE* league = build_preset_league(db_new, id);
        if (league == nullptr)
        {
            *error = "preset " + std::to_string(id) + " was not built";
            return false;
        }
        give_inaugural_draft_tick(*league, binds, league->start_fantasy_draft);
        if (set_up)
            set_up(*league);
    }

    return make_playable(error);
}

// The calibration league's shape, made as a new game makes it: thirty clubs in two
// sub-leagues of three divisions, the second sub-league with the designated hitter, an
// affiliate level below it playing a short season, era adjustments off (the league's line
// and strategy stay as they are made) and no box scores or game logs kept. Fills the two
// leagues' ids; false with the reason when the world could not be made playable.
inline bool create_calibration_world(int32_t games_per_team, int32_t affiliate_games_per_team, int32_t* top,
                                     int32_t* affiliate, std::string* error)
{
    constexpr int32_t CLUBS = 30;
    // The box score and game log settings' "none".
    constexpr uint8_t NO_LEAGUE = 4;
    create_blank_game();
    if (db_new == nullptr || db_new->world == nullptr)
    {
        *error = "no blank game";
        return false;
    }
    LEAGUE_STRUCTURE shape;
    shape.sub_league_count = 2;
    for (int32_t s = 0; s < 2; ++s)
    {
        shape.division_count[s] = 3;
        for (int32_t d = 0; d < 3; ++d)
            shape.team_count[s][d] = CLUBS / 6;
    }
    *top = db_new->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
    *affiliate = db_new->create_fictional_league_structure(shape, *top, 2, 0, nullptr);
    if (*top == 0 || *affiliate == 0)
    {
        *error = "the leagues were not made";
        return false;
    }
    for (const int32_t id : {*top, *affiliate})
    {
        LEAGUE* league = db_new->get_league(id);
        if (league == nullptr)
        {
            *error = "league " + std::to_string(id) + " is not there";
            return false;
        }
        league->rules_schedule_games_per_team = id == *top ? games_per_team : affiliate_games_per_team;
        league->rules_adjust_totals_modifiers = false;
        league->rules_recalc_ratings = false;
        league->rules_auto_adjust_strategy = false;
        league->rules_import_creation_modifiers = false;
        league->historical_league = false;
        for (int32_t s = 0; s < league->sub_leagues.count; ++s)
            static_cast<SUB_LEAGUE*>(league->sub_leagues.items[s])->designated_hitter = s == 1;
    }
    db_new->world->box_scores_from = NO_LEAGUE;
    db_new->world->game_logs_from = NO_LEAGUE;
    return make_playable(error);
}

// Regular-season games of the league not yet played.
inline int32_t unplayed_games(int32_t league_id)
{
    int32_t open = 0;
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            game != nullptr && !game->deleted && !game->played && game->game_type == 0 &&
            game->league_id == league_id)
            ++open;
    return open;
}

// The saved game's data files without their save times.
inline std::map<std::string, database_game_fixture::Bytes> saved_files(const std::string& saved_games)
{
    std::map<std::string, database_game_fixture::Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(saved_games + "/" + game_folder_name()))
        if (entry.is_regular_file() && entry.path().extension() == ".dat")
            files[entry.path().filename().string()] = database_game_fixture::without_save_time(
                database_game_fixture::read_bytes(entry.path().string()), entry.path().filename().string());
    return files;
}

// Saves, opens the save and saves again: the second save must hold the same bytes.
// Answers the names of the files that differ (empty when none).
inline std::vector<std::string> save_reopen_save(const std::string& saved_games, std::string* error)
{
    std::vector<std::string> differing;
    if (!db->save_database(false))
    {
        *error = "the game was not saved";
        return differing;
    }
    const auto first = saved_files(saved_games);
    if (!reopen(error))
        return differing;
    if (!db->save_database(false))
    {
        *error = "the reopened game was not saved";
        return differing;
    }
    const auto second = saved_files(saved_games);
    for (const auto& [name, bytes] : first)
    {
        auto other = second.find(name);
        if (other == second.end() || other->second != bytes)
            differing.push_back(name);
    }
    return differing;
}

// Players each live team of the league holds on its roster.
inline int32_t count_roster_players(int32_t league_id)
{
    int32_t total = 0;
    for (int32_t t = 1; t <= db->teams.count; ++t)
        if (const TEAM* team = db->get_team(t); team != nullptr && !team->deleted && team->league_id == league_id)
            for (int32_t id : team->roster)
                total += id != 0 ? 1 : 0;
    return total;
}
} // namespace new_world_runner
