/*
 * Gives each test a throwaway game and puts the global state back afterwards. SetUp() seeds the
 * random numbers and swaps in an empty database; the test then calls build() to add the league,
 * and may place games by hand before running the code it checks. Results are read from the world's
 * list, either as pointers or as sorted keys that compare by value. The current database, the
 * random generator, the installed calendar builder and its counter are shared by the whole
 * process, so tests on this fixture cannot run side by side in it.
 */
#pragma once
// A game of its own with one league built from a table of sub-leagues and division
// sizes, $MYCUSTDATA pointed at a fresh folder (its "schedules" folder holds the
// pre-defined files), error boxes recorded and the season-calendar builder counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "season/engine/schedule_creation.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace schedule_fixture
{
constexpr int32_t LEAGUE_ID = 100;

inline CALENDAR_DATE date_of(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year), 0, 0,
                           0);
    return date;
}

// home, away, day, month, year, time, type
using GAME_KEY = std::tuple<int32_t, int32_t, int, int, int, int, int>;

// Being inline, this is one counter for all sources that include the header; fresh() sets it back
// to zero.
inline int calendar_builds = 0;
// Stands in for the real builder and builds nothing. It checks the two flags on each call, so a
// test fails if a calendar is requested with spring training or without keeping the draft year.
inline void count_calendar_build(LEAGUE*, bool with_spring_training, bool keep_draft_year)
{
    EXPECT_FALSE(with_spring_training);
    EXPECT_TRUE(keep_draft_year);
    ++calendar_builds;
}

class ScheduleLeague : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    LEAGUE* league = nullptr;
    RECORDING_HOOKS hooks;
    // Installing returns the builder that was there before, which TearDown() puts back. This
    // happens at construction, so the counting builder is in place before SetUp() runs.
    SEASON_EVENTS_BUILDER saved_builder = install_season_events_builder(count_calendar_build);

    void SetUp() override
    {
        // Seeded once per test; fresh() does not seed again, so later cases in a table carry on
        // with the same sequence of random numbers.
        seed_random_generator(777);
        fresh();
    }
    // An empty game of its own (for tables of cases).
    void fresh()
    {
        // Only a game made by an earlier call is deleted; the database found at the start is kept
        // for TearDown().
        if (db != saved)
            delete db;
        calendar_builds = 0;
        db = new DATABASE("schedule.lg");
        db->world = new WORLD();
        db->world->date = date_of(1, 3, 2010);
        league = nullptr;
    }
    void TearDown() override
    {
        // Deletes whatever db points at, so a test must not set it back to saved itself.
        delete db;
        db = saved;
        install_season_events_builder(saved_builder);
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }
    // Team names are given in the order the teams are created (ids ascending); without
    // names they are "Team 1", "Team 2", ...
    void build(const std::vector<std::vector<int32_t>>& structure, int32_t games_per_team,
               const std::vector<std::string>& names = {})
    {
        league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->name = "Test League";
        league->league_level = 2;
        league->allstar_game = false;
        // Stored in sixteen bits, so the number must lie between 0 and 65535.
        league->rules_schedule_games_per_team = static_cast<uint16_t>(games_per_team);
        league->rules_schedule_typical_series = 3;
        league->rules_schedule_balanced = true;
        league->rules_schedule_inter_league = false;
        // Five weeks after the world's date of 1 March. Both dates get the same value, so a test
        // that needs them to differ must change one after build().
        league->preferred_start_date = league->start_date = date_of(5, 4, 2010);
        db->world->leagues.add(league);
        for (size_t s = 0; s < structure.size(); ++s)
        {
            auto* sub = new SUB_LEAGUE();
            for (const int32_t teams : structure[s])
            {
                auto* division = new DIVISION();
                for (int32_t t = 0; t < teams; ++t)
                {
                    // Read before the team is added, so it counts from 0 across all sub-leagues.
                    // With two names and four teams, the last two become "Team 3" and "Team 4".
                    const size_t index = static_cast<size_t>(db->teams.count);
                    const std::string name = index < names.size() ? names[index] : "Team " + std::to_string(index + 1);
                    auto* team = new TEAM(name.c_str());
                    team->league_id = LEAGUE_ID;
                    team->sub_league_id = static_cast<int32_t>(s);
                    db->add_team(team, false);
                    division->add_team_id(team->team_id);
                }
                sub->divisions.add(division);
            }
            league->sub_leagues.add(sub);
        }
    }
    // All three positions count from 0 in the order given to build(); an index must exist, as
    // nothing is checked here.
    int32_t team_id(int32_t sub, int32_t division, int32_t index) const
    {
        return league->get_sub_league(sub)->get_division(division)->get_team_id(index);
    }
    // The game is stored as given, with no check on the teams or the day. The returned pointer is
    // the one handed to the world, so a test can still change the game or look at it later.
    SCHEDULED_GAME* add_game(int32_t home, int32_t away, const CALENDAR_DATE& date, int16_t type = 0,
                             bool played = false)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = LEAGUE_ID;
        game->home_team = home;
        game->away_team = away;
        game->day = static_cast<uint8_t>(date.get_day());
        game->month = static_cast<uint8_t>(date.get_month());
        game->year = date.get_year();
        game->time = 1905;
        game->game_type = type;
        game->played = played ? 1 : 0;
        db->world->add_scheduled_game(game);
        return game;
    }
    std::vector<const SCHEDULED_GAME*> games(int32_t type = -1) const
    {
        std::vector<const SCHEDULED_GAME*> list;
        for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
            if (game != nullptr && !game->deleted && (type < 0 || game->game_type == type))
                list.push_back(game);
        }
        return list;
    }
    // Sorting makes two schedules comparable whatever the order of the world's list. The home team
    // comes first in the key, so the result is not in order of date. Equal games stay as separate
    // entries, and the played mark is not part of the key.
    std::vector<GAME_KEY> game_keys(int32_t type = -1) const
    {
        std::vector<GAME_KEY> keys;
        for (const SCHEDULED_GAME* game : games(type))
            keys.emplace_back(game->home_team, game->away_team, game->day, game->month, game->year, game->time,
                              game->game_type);
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    std::string schedules_path() const { return paths.custom + "/schedules"; }
    FOLDER schedules_folder() const { return kwel_test::folder_at(schedules_path()); }
    // The name is used as it is, so the caller must include any extension.
    void write_schedule(const std::string& name, const std::string& text) const
    {
        kwel_test::write_file(schedules_path() + "/" + name, text);
    }
};
} // namespace schedule_fixture
