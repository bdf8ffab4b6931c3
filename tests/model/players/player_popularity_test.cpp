#include <gtest/gtest.h>

#include <cstdint>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace player_popularity_test
{
constexpr int32_t LEAGUE_ID = 100;
constexpr int32_t YEAR = 2012;
constexpr double LEAGUE_OPS = 0.700;

constexpr int32_t NO_CLUB = 0;
constexpr int32_t NEUTRAL_PARK_CLUB = 1;
constexpr int32_t HITTERS_PARK_CLUB = 2;
constexpr int32_t CLUB_WITHOUT_PARK = 3;

// The open game: one league of 162 games whose every position hits LEAGUE_OPS, a club
// in a neutral park, one in a hitters' park and one whose park is not in the game.
class SeasonPerformanceParksTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;

    void SetUp() override
    {
        db = new DATABASE("popularity.lg");
        db->world = new WORLD();
        db->world->date.set_date_and_time(1, 7, YEAR, 0, 0, 0);
        auto* league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->season_year = YEAR;
        league->league_level = 1;
        league->rules_schedule_games_per_team = 162;
        for (BATTING_STATS& totals : league->position_batting_totals)
            totals.ops = LEAGUE_OPS;
        db->world->leagues.add(league);
        for (const double factor : {1.0, 1.3})
        {
            auto* park = new PARK();
            park->avg_l = park->avg_r = park->d = park->t = park->hr_l = park->hr_r = factor;
            db->parks.add(park);
        }
        for (const int32_t park_id : {1, 2, 99})
        {
            auto* team = new TEAM();
            team->team_id = db->teams.count + 1;
            team->park_id = park_id;
            db->teams.add(team);
        }
    }
    void TearDown() override
    {
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }

    // A first baseman's season of 502 plate appearances, a full one of 162 games:
    // .333 / .402 / .467 with 30 doubles and 10 home runs, for the club.
    static double performance_with(int32_t team_id)
    {
        PLAYER p;
        p.position = POSITION_FIRST_BASE;
        p.league_id = LEAGUE_ID;
        auto* line = new BASIC_BATTING_STATS();
        line->year = YEAR;
        line->league_id = LEAGUE_ID;
        line->team_id = team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->pa = 502;
        line->ab = 450;
        line->h = 150;
        line->d = 30;
        line->hr = 10;
        line->bb = 45;
        line->hp = 7;
        p.yearly_batting_records.add(line);
        return p.calculate_season_performance(YEAR, 0);
    }
};

// Where no park is taken out, the line's own rates score it: 75 points for each point
// of OPS above the league's (.402390 on base and .466667 slugging, .869057 against
// .700). A neutral park takes nothing out, so it scores the same to the last bit; a
// hitters' park takes some of the hits and extra bases away.
TEST_F(SeasonPerformanceParksTest, ALineIsScoredWithItsClubsParkTakenOut)
{
    const double own_rates = (210.0 / 450 + 202.0 / 502 - LEAGUE_OPS) * 75.0;
    EXPECT_NEAR(own_rates, 12.679, 0.001);
    const double without_park = performance_with(NO_CLUB);
    EXPECT_DOUBLE_EQ(without_park, own_rates);
    const struct
    {
        const char* what;
        int32_t team_id;
    } unchanged[] = {{"a club whose park is not in the game", CLUB_WITHOUT_PARK},
                     {"a neutral park", NEUTRAL_PARK_CLUB}};
    for (const auto& c : unchanged)
        EXPECT_EQ(performance_with(c.team_id), without_park) << c.what;

    const double in_hitters_park = performance_with(HITTERS_PARK_CLUB);
    EXPECT_LT(in_hitters_park, without_park - 1.0);
    EXPECT_GT(in_hitters_park, 0.0);
}
} // namespace player_popularity_test
