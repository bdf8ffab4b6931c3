// The Hall of Fame standards of a league, one table of careers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/world/league.h"

namespace league_hall_of_fame_test
{
// Ten seasons in the league, each one tenth of the career given.
void add_batting_career(PLAYER& p, int32_t league, int32_t hits, int32_t at_bats, int32_t home_runs, double vorp)
{
    for (int16_t year = 2000; year < 2010; ++year)
    {
        BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->league_id = league;
        line->split_id = 1;
        line->level_id = 1;
        line->h = static_cast<int16_t>(hits / 10);
        line->ab = static_cast<int16_t>(at_bats / 10);
        line->pa = line->ab;
        line->hr = static_cast<uint8_t>(home_runs / 10);
        line->g = 150;
        line->vorp = vorp / 10;
        p.yearly_batting_records.add(line);
    }
}

void add_pitching_career(PLAYER& p, int32_t league, int32_t wins, int32_t saves, int32_t innings, int32_t earned)
{
    for (int16_t year = 2000; year < 2010; ++year)
    {
        BASIC_PITCHING_STATS* line = new BASIC_PITCHING_STATS();
        line->year = year;
        line->league_id = league;
        line->split_id = 1;
        line->level_id = 1;
        line->w = static_cast<uint8_t>(wins / 10);
        line->s = static_cast<uint8_t>(saves / 10);
        line->ip = static_cast<int16_t>(innings / 10);
        line->er = static_cast<int16_t>(earned / 10);
        line->g = 35;
        p.yearly_pitching_records.add(line);
    }
}

TEST(LeagueHallOfFameTest, CareersAgainstTheThresholds)
{
    struct CASE
    {
        const char* name;
        std::function<void(PLAYER&, LEAGUE&)> make;
        bool expected;
    };
    const CASE cases[] = {
        {"an ordinary hitter", [](PLAYER& p, LEAGUE&) { add_batting_career(p, 7, 1500, 5500, 150, 200); }, false},
        {"hits above the mark", [](PLAYER& p, LEAGUE&) { add_batting_career(p, 7, 3010, 9500, 100, 0); }, true},
        {"hits at the mark are not above it",
         [](PLAYER& p, LEAGUE&) { add_batting_career(p, 7, 3000, 11000, 100, 0); }, false},
        {"home runs", [](PLAYER& p, LEAGUE&) { add_batting_career(p, 7, 2000, 8000, 510, 0); }, true},
        {"home runs, the test switched off",
         [](PLAYER& p, LEAGUE& l) {
             l.hof_homeruns = 0;
             add_batting_career(p, 7, 2000, 8000, 510, 0);
         },
         false},
        {"a .310 average with enough hits", [](PLAYER& p, LEAGUE&) { add_batting_career(p, 7, 2480, 8000, 100, 0); },
         true},
        {"a .310 average with too few hits", [](PLAYER& p, LEAGUE&) { add_batting_career(p, 7, 1550, 5000, 50, 0); },
         false},
        {"batting value over replacement", [](PLAYER& p, LEAGUE&) { add_batting_career(p, 7, 1500, 5500, 150, 760); },
         true},
        {"wins", [](PLAYER& p, LEAGUE&) { add_pitching_career(p, 7, 310, 0, 4000, 1700); }, true},
        {"saves", [](PLAYER& p, LEAGUE&) { add_pitching_career(p, 7, 50, 510, 1000, 400); }, true},
        {"a low ERA with enough wins", [](PLAYER& p, LEAGUE&) { add_pitching_career(p, 7, 210, 0, 3000, 1100); },
         true},
        {"a low ERA with too few wins", [](PLAYER& p, LEAGUE&) { add_pitching_career(p, 7, 190, 0, 3000, 1100); },
         false},
        {"a great career in another league",
         [](PLAYER& p, LEAGUE&) { add_batting_career(p, 8, 3500, 9500, 600, 900); }, false},
        {"a league with a parent league",
         [](PLAYER& p, LEAGUE& l) {
             l.parent_league_id = 3;
             add_batting_career(p, 7, 3500, 9500, 600, 900);
         },
         false},
    };
    for (const CASE& c : cases)
    {
        PLAYER player;
        LEAGUE league;
        league.league_id = 7;
        c.make(player, league);
        EXPECT_EQ(league.meets_hall_of_fame_standards(&player), c.expected) << c.name;
    }
    LEAGUE league;
    EXPECT_FALSE(league.meets_hall_of_fame_standards(nullptr));
}
} // namespace league_hall_of_fame_test
