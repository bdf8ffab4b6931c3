#pragma once
// The report fixture league with its structure (one sub-league, one division holding both
// teams), season lines given by hand or by games the engine really plays, and the hostile
// names every league page must show as plain text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "sim/engine/game_driver.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/reports/report_page_fixture.h"
#include "tests/reports/strict_html.h"
#include "tests/sim/engine/average_players.h"

namespace league_pages_fixture
{
constexpr const char* HOSTILE_SCRIPT = "<script>alert(1)</script>";
// Every hostile text a name may carry: markup, quotes, an ampersand, format directives,
// a placeholder and a link-like word.
inline const std::vector<std::string>& hostile_names()
{
    static const std::vector<std::string> names = {HOSTILE_SCRIPT, "O\"Neil's", "A & B",
                                                   "%s %n",        "[%TITLE]",  ":player#1"};
    return names;
}

class LeaguePagesTest : public report_page_fixture::ReportPageTest
{
  protected:
    SUB_LEAGUE* sub_league = nullptr;
    DIVISION* division = nullptr;

    void SetUp() override
    {
        ReportPageTest::SetUp();
        sub_league = new SUB_LEAGUE();
        sub_league->name = "East";
        sub_league->abbr = "EL";
        division = new DIVISION();
        division->name = "Central";
        for (TEAM* team : teams)
        {
            division->add_team_id(team->team_id);
            team->sub_league_id = 0;
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
    }

    void TearDown() override
    {
        reset_game_recording_lookup();
        ReportPageTest::TearDown();
    }

    // A season line of the batter for his team.
    static BASIC_BATTING_STATS* give_batting(PLAYER* player, int16_t games, int16_t at_bats, int16_t hits,
                                             int16_t home_runs)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = 2011;
        line->league_id = player->league_id;
        line->team_id = player->team_id;
        line->split_id = 1;
        line->g = games;
        line->pa = line->ab = at_bats;
        line->h = hits;
        line->hr = home_runs;
        player->yearly_batting_records.add(line);
        return line;
    }
    static BASIC_PITCHING_STATS* give_pitching(PLAYER* player, int16_t games, int16_t innings,
                                               int16_t earned_runs)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = 2011;
        line->league_id = player->league_id;
        line->team_id = player->team_id;
        line->split_id = 1;
        line->g = static_cast<uint8_t>(games);
        line->ip = innings;
        line->er = earned_runs;
        player->yearly_pitching_records.add(line);
        return line;
    }

    // Hostile names on the league, its structure, both teams, their park, their logos
    // and every player.
    void give_hostile_names()
    {
        const std::vector<std::string>& names = hostile_names();
        league->name = (std::string("League ") + HOSTILE_SCRIPT).c_str();
        league->abbr = "A&B";
        league->logo_file = "logo \"<x>\".png";
        sub_league->name = "East & \"West\"";
        division->name = "[%TITLE] <b>";
        park->name = (std::string("Park ") + HOSTILE_SCRIPT).c_str();
        for (int32_t side = 0; side < 2; ++side)
        {
            teams[side]->name = (names[static_cast<size_t>(side) * 2] + " City").c_str();
            teams[side]->nickname = names[static_cast<size_t>(side) * 2 + 1].c_str();
            teams[side]->abbr = side == 0 ? "<A>" : "&H";
            teams[side]->logo_file = "team \"logo\" <1>.png";
        }
        int32_t n = 0;
        for (int32_t side = 0; side < 2; ++side)
            for (auto* list : {&pitchers[side], &hitters[side]})
                for (PLAYER* player : *list)
                {
                    player->set_first_name(names[static_cast<size_t>(n) % names.size()].c_str(), database);
                    player->set_last_name(names[static_cast<size_t>(n + 1) % names.size()].c_str(), database);
                    ++n;
                }
    }

    // Games the engine plays to their end between the two teams, one a day from the
    // world's date on, the visitors and home team changing sides each day.
    void play_games(int32_t count)
    {
        // The season's lines are filed under the league's year, as the program files them.
        install_game_recording_answers();
        game_fixture::make_league_average(*this);
        league->rules_active_roster_limit = 26;
        seed_random_generator(20110615);
        play_scheduled_game(scheduled);
        for (int32_t i = 1; i < count; ++i)
        {
            auto* game = new SCHEDULED_GAME();
            game->league_id = 1;
            game->away_team = teams[i % 2]->team_id;
            game->home_team = teams[1 - i % 2]->team_id;
            game->day = 15;
            game->month = 6;
            game->year = 2011;
            game->time = 1905;
            database->world->scheduled_games.add(game);
            game->game_id = database->world->scheduled_games.count;
            play_scheduled_game(game);
        }
    }

    // The page reads cleanly under the strict reader and carries no script of a name.
    static void expect_clean_page(const std::string& html)
    {
        ASSERT_FALSE(html.empty());
        const strict_html::PAGE page = strict_html::read(html);
        EXPECT_TRUE(page.errors.empty()) << strict_html::join(page.errors);
        EXPECT_EQ(html.find(HOSTILE_SCRIPT), std::string::npos)
            << html.substr(html.find(HOSTILE_SCRIPT) - 80, 200);
    }

    std::string league_page(const std::string& name) const
    {
        return read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, name);
    }
};
} // namespace league_pages_fixture
