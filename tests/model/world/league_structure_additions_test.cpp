// A league grown by an empty division or a second sub-league: names, ids, ownership
// and a playoff format that follows the new shape.
#include <gtest/gtest.h>

#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"

namespace
{
SUB_LEAGUE* add_sub_league(LEAGUE& league, int32_t divisions)
{
    auto* sub = new SUB_LEAGUE();
    sub->sub_league_id = league.sub_leagues.count;
    league.sub_leagues.add(sub);
    for (int32_t i = 0; i < divisions; ++i)
        league.add_division(league.sub_leagues.count - 1);
    return sub;
}

const DIVISION* division_of(const LEAGUE& league, int32_t sub, int32_t index)
{
    const SUB_LEAGUE* s = league.get_sub_league(sub);
    return s != nullptr ? s->get_division(index) : nullptr;
}

TEST(LeagueStructureAdditions, ADivisionIsNumberedAfterThoseTheSubLeagueHas)
{
    LEAGUE league;
    SUB_LEAGUE* sub = add_sub_league(league, 3);
    // A custom bracket made for three divisions no longer fits four.
    league.playoffs.custom_playoffs = true;
    league.playoffs.custom_playoff_slots[0][0][0] = 1;
    const int32_t rounds = league.add_division(0);
    ASSERT_EQ(4, sub->divisions.count);
    const DIVISION* fourth = division_of(league, 0, 3);
    ASSERT_NE(nullptr, fourth);
    EXPECT_EQ(4, fourth->division_id);
    EXPECT_STREQ("Division 4", fourth->name.c_str());
    EXPECT_EQ(0, fourth->gender);
    EXPECT_EQ(0, fourth->teams.count);
    EXPECT_EQ(0, league.count_custom_playoff_slots(-1));
    // The answer is the playoff format of the new shape, as a fresh count gives it.
    LEAGUE fresh;
    add_sub_league(fresh, 4);
    fresh.get_playoff_rounds();
    EXPECT_EQ(fresh.playoffs.max_round, rounds);
    EXPECT_EQ(league.playoffs.max_round, rounds);
    // An index naming no sub-league adds nothing anywhere.
    league.add_division(5);
    league.add_division(-1);
    EXPECT_EQ(4, sub->divisions.count);
    EXPECT_EQ(1, league.sub_leagues.count);
}

TEST(LeagueStructureAdditions, ASecondSubLeagueComesOnceWithOneEmptyDivision)
{
    LEAGUE league;
    add_sub_league(league, 2);
    const uint16_t one_sub_rounds = league.playoffs.max_round;
    league.add_second_sub_league();
    ASSERT_EQ(2, league.sub_leagues.count);
    const SUB_LEAGUE* second = league.get_sub_league(1);
    EXPECT_EQ(1, second->sub_league_id);
    EXPECT_STREQ("Sub League 2", second->name.c_str());
    EXPECT_STREQ("SL2", second->abbr.c_str());
    EXPECT_EQ(0, second->gender);
    EXPECT_FALSE(second->designated_hitter);
    ASSERT_EQ(1, second->divisions.count);
    EXPECT_EQ(1, division_of(league, 1, 0)->division_id);
    EXPECT_STREQ("Division 1", division_of(league, 1, 0)->name.c_str());
    EXPECT_EQ(0, division_of(league, 1, 0)->teams.count);
    EXPECT_EQ(2, league.get_sub_league(0)->divisions.count);
    // The rounds follow the two sub-leagues.
    EXPECT_GT(league.playoffs.max_round, one_sub_rounds);
    // Called again, and on a league without sub-leagues, nothing changes.
    league.add_second_sub_league();
    EXPECT_EQ(2, league.sub_leagues.count);
    EXPECT_EQ(1, league.get_sub_league(1)->divisions.count);
    LEAGUE empty;
    empty.add_second_sub_league();
    EXPECT_EQ(0, empty.sub_leagues.count);
}
} // namespace
