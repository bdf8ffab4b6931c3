/*
 * Builds the same small league before each test, on top of the base fixture's database, and offers
 * helpers to add to it and to read results back. SetUp also sets up shared state outside the
 * database: the open-game hooks, the text file cache and the random generator. TearDown resets all
 * three before the base fixture ends. Tests read events and games through filters that leave out
 * deleted entries, so they see what is live and not what the lists still hold.
 */
#pragma once
// A small open game with one league (id 100, "Test League", TL) of two sub-leagues,
// American (AL: Alpha and Gamma) and National (NL: Beta and Delta), one division
// each, and a regular season of a few games; the league news read back from the
// game's files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/open_game.h"
#include "util/random_numbers.h"
#include "util/txt_file_cache.h"

namespace season_league_fixture
{
constexpr int32_t LEAGUE_ID = 100;
constexpr int16_t SEASON = 2010;

// The order is day, month, year, so make_date(5, 4, 2010) is 5 April. The values are narrowed
// without a check.
inline CALENDAR_DATE make_date(int day, int month, int year, int hour = 0)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year),
                           static_cast<int8_t>(hour), 0, 0);
    return date;
}

// Dates are compared as text, so a failed expectation prints a readable date.
inline std::string ymd(const CALENDAR_DATE& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.get_year(), date.get_month(), date.get_day());
    return text;
}

// One live event as the tests compare it.
using EVENT_ROW = std::tuple<int32_t, std::string, std::string>; // type, date, name

class SeasonLeagueTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    // The world's league list holds this object too, and TearDown here does not delete it.
    LEAGUE* league = nullptr;
    // Even indexes belong to sub-league 0 and odd ones to sub-league 1. The first two teams come
    // from the base game, the other two are added here.
    TEAM* teams[4] = {};

    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        install_database_open_game_hooks();
        txt_file_cache = new TXT_FILE_CACHE(200);
        // A fixed seed makes the random draws the same in each run.
        seed_random_generator(7);
        // Noon on 1 January lies before all the league dates set below, so none of them has passed
        // when a test begins.
        database->world->date = make_date(1, 1, SEASON, 12);
        league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->name = "Test League";
        league->abbr = "TL";
        league->season_year = SEASON;
        league->league_level = 1;
        league->start_date = make_date(5, 4, SEASON);
        league->preferred_start_date = league->start_date;
        league->roster_expand_date = make_date(1, 9, SEASON);
        league->draft_date = make_date(15, 6, SEASON);
        league->trade_deadline_date = make_date(31, 7, SEASON);
        league->rule_5_draft_date = make_date(1, 12, SEASON);
        league->allstar_date = make_date(13, 7, SEASON);
        // These names reach the event titles, as in "Best Hitter winners are announced".
        league->hitter_award_name = "Best Hitter";
        league->pitcher_award_name = "Best Pitcher";
        league->rookie_award_name = "Best Rookie";
        league->defense_award_name = "Best Fielder";
        database->world->leagues.add(league);
        teams[0] = database->get_team(1);
        teams[1] = database->get_team(2);
        teams[2] = database->get_team(database->add_team(new TEAM("Gamma", "GAM", "Goats"), false));
        teams[3] = database->get_team(database->add_team(new TEAM("Delta", "DEL", "Ducks"), false));
        for (int32_t i = 0; i < 4; ++i)
        {
            teams[i]->league_id = LEAGUE_ID;
            // Gives 0, 1, 0, 1, which must match the team lists handed to add_sub_league below.
            teams[i]->sub_league_id = i % 2;
            teams[i]->park_id = 11 + i;
            teams[i]->level = 1;
        }
        // American has to come first: the id is the number of sub-leagues already present, so it
        // gets 0 and National gets 1.
        add_sub_league("American", "AL", {teams[0]->team_id, teams[2]->team_id});
        add_sub_league("National", "NL", {teams[1]->team_id, teams[3]->team_id});
        add_game(5, 4, 0);
        add_game(10, 5, 0);
        add_game(20, 5, 3); // a playoff game does not end the regular season
        // Later than any other game, so a calendar that counted deleted games would end the season
        // on 25 May and not on 10 May.
        add_game(25, 5, 0)->deleted = 1;
    }

    // The base class goes last, the reverse of SetUp, so the database and its files outlive the
    // cache and the hooks.
    void TearDown() override
    {
        reset_txt_file_cache();
        reset_random_generator();
        install_open_game_hooks(nullptr);
        DatabaseGameTest::TearDown();
    }

    // Deals the teams round the divisions in turn: with two divisions, teams 0 and 2 go to the
    // first, and 1 and 3 to the second. There must be at least one division if there are teams.
    // The teams' own sub_league_id is left as it is, so the caller has to keep it in step.
    SUB_LEAGUE* add_sub_league(const char* name, const char* abbr, std::vector<int32_t> team_ids,
                               int32_t divisions = 1)
    {
        auto* sub = new SUB_LEAGUE();
        sub->sub_league_id = league->sub_leagues.count;
        sub->name = name;
        sub->abbr = abbr;
        for (int32_t d = 0; d < divisions; ++d)
        {
            auto* division = new DIVISION();
            sub->divisions.add(division);
        }
        for (size_t i = 0; i < team_ids.size(); ++i)
            static_cast<DIVISION*>(sub->divisions.items[i % divisions])->add_team_id(team_ids[i]);
        league->sub_leagues.add(sub);
        return sub;
    }

    // Lets a test replace the sub-leagues with its own. The list holds untyped pointers, so each
    // is cast before the delete. Pointers that add_sub_league returned earlier are dead
    // afterwards.
    void clear_structure()
    {
        for (int32_t i = 0; i < league->sub_leagues.count; ++i)
            delete static_cast<SUB_LEAGUE*>(league->sub_leagues.items[i]);
        league->sub_leagues.clear();
    }

    // The pairing is fixed, Alpha at Gamma, both in sub-league 0. The game is returned after it
    // has joined the world's list, so that a caller can still set flags such as deleted or
    // extra_game.
    SCHEDULED_GAME* add_game(int day, int month, int16_t type)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = LEAGUE_ID;
        game->away_team = teams[0]->team_id;
        game->home_team = teams[2]->team_id;
        game->day = static_cast<uint8_t>(day);
        game->month = static_cast<uint8_t>(month);
        game->year = SEASON;
        game->game_type = type;
        database->world->add_scheduled_game(game);
        return game;
    }

    // The league's live events, in list order.
    std::vector<EVENT_ROW> live_events(int32_t league_id = LEAGUE_ID) const
    {
        std::vector<EVENT_ROW> rows;
        const PTRARRAY& events = database->world->events;
        for (int32_t i = 0; i < events.count; ++i)
        {
            const auto* event = static_cast<const LEAGUE_EVENT*>(events.items[i]);
            if (event != nullptr && !event->deleted && event->league_id == league_id)
                rows.emplace_back(event->type, ymd(event->start_date), event->name.c_str());
        }
        return rows;
    }

    // The league's live games of a type.
    std::vector<SCHEDULED_GAME*> games_of_type(int16_t type) const
    {
        std::vector<SCHEDULED_GAME*> games;
        const PTRARRAY& list = database->world->scheduled_games;
        for (int32_t i = 0; i < list.count; ++i)
        {
            auto* game = static_cast<SCHEDULED_GAME*>(list.items[i]);
            // Unlike live_events, this is tied to the fixture's league.
            if (game != nullptr && !game->deleted && game->league_id == LEAGUE_ID && game->game_type == type)
                games.push_back(game);
        }
        return games;
    }

    std::string league_news() const
    {
        // Lines may still wait in the cache, so they are written out before the file is read. The
        // 100 in the path is LEAGUE_ID and has to change with it. A missing file gives an empty
        // string.
        flush_txt_file_cache();
        std::ifstream in(game_path("news/txt/leagues/league_100_news.txt"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};
} // namespace season_league_fixture
