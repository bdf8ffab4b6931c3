// The free-agent type a club would get for losing a player after the season: the
// position code he is graded at, from his pitching or fielding of this season or the
// last, or his ratings when he played neither; and the grade's three outcomes.
#include <gtest/gtest.h>

#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/world/league.h"
#include "tests/model/teams/team_gm_fixture.h"

namespace league_free_agent_type_test
{
using team_gm_fixture::TeamGmTest;

constexpr int16_t SEASON = 2010;

struct PITCHING_YEAR
{
    int16_t year;
    uint8_t games, starts, saves;
};

struct FIELDING_YEAR
{
    int16_t year;
    int16_t position, innings;
};

class LeagueFreeAgentTypeTest : public TeamGmTest
{
  protected:
    void SetUp() override
    {
        TeamGmTest::SetUp();
        clear_groups(top);
        league(1)->season_year = SEASON;
    }

    static void add_pitching(PLAYER* player, const std::vector<PITCHING_YEAR>& years)
    {
        for (const PITCHING_YEAR& y : years)
        {
            auto* line = new BASIC_PITCHING_STATS();
            line->year = y.year;
            line->team_id = 1;
            line->league_id = 1;
            line->level_id = 1;
            line->split_id = 1;
            line->g = y.games;
            line->gs = y.starts;
            line->s = y.saves;
            player->yearly_pitching_records.add(line);
        }
    }

    // A full regular season at the plate, far above (or far below) any league's average.
    static void add_batting(PLAYER* player, int16_t year, bool great)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->team_id = 1;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        // Exactly the qualifying plate appearances of a league without a schedule, so
        // that the season counts whole: OPS 1.186 or 0.186.
        line->pa = 502;
        line->ab = 430;
        line->h = great ? 172 : 43;
        line->hr = great ? 43 : 0;
        line->bb = great ? 72 : 0;
        player->yearly_batting_records.add(line);
    }

    static void add_fielding(PLAYER* player, const std::vector<FIELDING_YEAR>& years)
    {
        for (const FIELDING_YEAR& y : years)
        {
            auto* line = new BASIC_FIELDING_STATS();
            line->year = y.year;
            line->team_id = 1;
            line->league_id = 1;
            line->level_id = 1;
            line->split_id = 0;
            line->position = y.position;
            line->ip = y.innings;
            line->g = 1;
            player->yearly_fielding_records.add(line);
        }
    }
};

TEST_F(LeagueFreeAgentTypeTest, PitchersAreGradedByTheRoleTheyPitched)
{
    struct CASE
    {
        const char* what;
        std::vector<PITCHING_YEAR> years;
        int32_t role;
        int32_t expected;
    } cases[] = {
        {"10 starts of 20 games is not more than half", {{SEASON, 20, 10, 0}}, 12, 12},
        {"11 starts of 20 games", {{SEASON, 20, 11, 0}}, 12, 11},
        {"7 saves in 20 games is more than 0.3 a game", {{SEASON, 20, 0, 7}}, 11, 13},
        {"6 saves in 20 games is not", {{SEASON, 20, 0, 6}}, 13, 12},
        {"no games this season: last season's starts", {{SEASON - 1, 20, 15, 0}}, 12, 11},
        {"this season counts before last", {{SEASON - 1, 20, 15, 0}, {SEASON, 30, 0, 20}}, 11, 13},
        {"two seasons ago does not count", {{SEASON - 2, 20, 15, 0}}, 13, 13},
        {"no games: a closer by his role", {}, 13, 13},
        {"no games: a reliever by his role", {}, 12, 12},
    };
    for (const CASE& c : cases)
    {
        PLAYER* pitcher = add_pitcher(top, c.role, 60);
        add_pitching(pitcher, c.years);
        EXPECT_EQ(league(1)->get_free_agent_position_code(pitcher->id), c.expected) << c.what;
    }
    // Without games an arm that can start is a starter, whatever his role.
    PLAYER* starter = add_pitcher(top, 11, 60);
    starter->role = 12;
    EXPECT_EQ(league(1)->get_free_agent_position_code(starter->id), 11);
}

TEST_F(LeagueFreeAgentTypeTest, HittersAreGradedAtThePositionOfTheirMostInnings)
{
    struct CASE
    {
        const char* what;
        std::vector<FIELDING_YEAR> years;
        int32_t position;
        int32_t expected;
    } cases[] = {
        {"most innings at centre field", {{SEASON, 6, 300}, {SEASON, 8, 900}}, 6, 8},
        {"equal innings: the lower position", {{SEASON, 6, 500}, {SEASON, 4, 500}}, 8, 4},
        {"no innings this season: last season's", {{SEASON - 1, 5, 700}}, 2, 5},
        {"this season before last", {{SEASON - 1, 5, 700}, {SEASON, 2, 100}}, 5, 2},
        {"no innings anywhere: his position", {}, 7, 7},
        {"a designated hitter counts as first base", {}, 10, 3},
        {"innings at designated hitter do not count", {{SEASON, 10, 900}}, 9, 9},
    };
    for (const CASE& c : cases)
    {
        PLAYER* hitter = add_hitter(top, c.position, 60);
        add_fielding(hitter, c.years);
        EXPECT_EQ(league(1)->get_free_agent_position_code(hitter->id), c.expected) << c.what;
    }
    EXPECT_EQ(league(1)->get_free_agent_position_code(999999), 0);
}

TEST_F(LeagueFreeAgentTypeTest, TheBestAreTypeAAndTheWeakBringNothing)
{
    LEAGUE* l = league(1);
    std::vector<PLAYER*> field;
    for (int32_t quality : {30, 45, 60, 75, 90, 105, 120, 135, 150, 165})
        field.push_back(add_hitter(top, 6, quality));
    fill_levels_from_players(l);
    std::vector<int32_t> types;
    for (PLAYER* p : field)
    {
        types.push_back(l->get_free_agent_type(p->id));
        EXPECT_TRUE(types.back() == 0 || types.back() == 2 || types.back() == 3) << types.back();
    }
    EXPECT_EQ(types.front(), 0);
    EXPECT_EQ(types.back(), 3);
    for (size_t i = 1; i < types.size(); ++i)
        EXPECT_GE(types[i], types[i - 1]) << "a better hitter never brings less";
    EXPECT_EQ(l->get_free_agent_type(999999), 0);
}
TEST_F(LeagueFreeAgentTypeTest, TheGradeOfValueAndThreeSeasonsGivesTheType)
{
    // The centre fielder's value v against the league's level L at his position (L is
    // also the position's average value the performance share adds to): below 0.96 L no
    // compensation, up to 1.07 L type B, above type A. A season at the cap of +25 weighs
    // 1, 0.5 and 0.25 back in time, counted /50 and cut to 0.3; a poor one subtracts.
    enum SEASONS : uint8_t
    {
        NONE,
        GREAT_THIS,
        GREAT_LAST,
        GREAT_BEFORE,
        POOR_THIS,
        GREAT_ALL
    };
    struct CASE
    {
        const char* what;
        double value_to_level;
        SEASONS seasons;
        int32_t expected;
    } cases[] = {
        {"0.93 L is graded 3: no compensation", 0.93, NONE, 0},
        {"1.00 L is graded 4: type B", 1.00, NONE, 2},
        {"1.12 L is graded 5: type A", 1.12, NONE, 3},
        {"a great season adds 0.3 L, not 0.5 L", 0.75, GREAT_THIS, 2},
        {"three great seasons still add only 0.3 L", 0.75, GREAT_ALL, 2},
        {"last season counts half: 0.80 + 0.25", 0.80, GREAT_LAST, 2},
        {"the season before counts a quarter: 0.86 + 0.125", 0.86, GREAT_BEFORE, 2},
        {"the season before does not lift 0.80", 0.80, GREAT_BEFORE, 0},
        {"a poor season takes 0.5 L away", 1.00, POOR_THIS, 0},
    };
    LEAGUE* l = league(1);
    for (const CASE& c : cases)
    {
        PLAYER* hitter = add_hitter(top, 8, 100);
        add_fielding(hitter, {{SEASON, 8, 1200}});
        // A player's yearly lines run oldest first.
        if (c.seasons == GREAT_BEFORE || c.seasons == GREAT_ALL)
            add_batting(hitter, SEASON - 2, true);
        if (c.seasons == GREAT_LAST || c.seasons == GREAT_ALL)
            add_batting(hitter, SEASON - 1, true);
        if (c.seasons == GREAT_THIS || c.seasons == GREAT_ALL || c.seasons == POOR_THIS)
            add_batting(hitter, SEASON, c.seasons != POOR_THIS);
        const int32_t value = hitter->values.overall_value;
        ASSERT_GT(value, 100) << "a value too small to place between the bands";
        l->position_value_avg[8] = static_cast<int16_t>(value / c.value_to_level + 0.5);
        EXPECT_EQ(l->get_free_agent_type(hitter->id), c.expected)
            << c.what << " (v " << value << ", L " << l->position_value_avg[8] << ")";
    }
}
} // namespace league_free_agent_type_test
