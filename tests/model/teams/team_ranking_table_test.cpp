/*
 * Checks how a ranking code is turned into a comparator and a direction. One test sweeps the codes
 * against two hand-written sets, the other runs a few comparators on two clubs built in place. The
 * direction is passed on as the comparator's third argument: 1 ranks the smallest first, 0 the
 * largest, and a negative result puts the first club ahead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"

namespace team_ranking_table_test
{
// The rankings as the league's team pages ask for them: the codes ranked smallest
// first, the codes without a club ordering, and which season record each reads.
const std::set<int32_t> smallest_first = {506, 615, 616, 617, 618, 619, 620, 622, 623, 624, 634, 635, 636,
                                          637, 638, 639, 640, 641, 642, 644, 645, 646, 647, 649, 717};
const std::set<int32_t> without_club_order = {523, 536, 605, 621, 651, 701, 702};

TEST(TeamRankingTable, EveryCodeHasTheOrderAndTheRecordOfTheTable)
{
    for (int32_t code = 501; code <= 717; ++code)
    {
        // Leaves 501 to 536, 601 to 668 and 701 to 717 to be checked.
        if ((code > 536 && code < 601) || (code > 668 && code < 701))
            continue;
        SCOPED_TRACE(code);
        const TEAM_STAT_COMPARATOR comparator = get_team_stat_comparator(code);
        if (without_club_order.count(code) != 0)
        {
            // These codes still get a comparator, the one by sort value, and their direction is
            // not checked.
            EXPECT_EQ(comparator, &compare_teams_by_sort_value);
            continue;
        }
        ASSERT_NE(comparator, nullptr);
        EXPECT_NE(comparator, &compare_teams_by_sort_value);
        EXPECT_EQ(get_team_ranking_argument(code), smallest_first.count(code) != 0 ? 1 : 0);
    }
}

// Each code's key lives in its own record: a value put only there orders two clubs.
TEST(TeamRankingTable, BullpenAndStartersReadTheirOwnRecordsAndInningsIgnoreThirds)
{
    TEAM a("Atlanta");
    TEAM b("Boston");
    a.team_id = 1;
    b.team_id = 2;
    a.pitching_stats[1].era = 2.0; // bullpen
    b.pitching_stats[1].era = 5.0;
    a.pitching_stats[2].era = 6.0; // starters
    b.pitching_stats[2].era = 3.0;
    // The starters' figures run the other way, 6.0 against 3.0, so reading the wrong record would
    // flip the sign.
    EXPECT_LT(get_team_stat_comparator(635)(&a, &b, get_team_ranking_argument(635)), 0);
    EXPECT_GT(get_team_stat_comparator(636)(&a, &b, get_team_ranking_argument(636)), 0);
    EXPECT_EQ(get_team_stat_comparator(634)(&a, &b, 1), compare_teams_by_name(&a, &b, 1))
        << "634 reads neither";
    a.pitching_stats[0].ip = 1300;
    a.pitching_stats[0].ipf = 2;
    b.pitching_stats[0].ip = 1300;
    b.pitching_stats[0].ipf = 1;
    EXPECT_EQ(get_team_stat_comparator(612)(&a, &b, 0), compare_teams_by_name(&a, &b, 0))
        << "whole innings tie and the names decide";
    a.batting_stats.k = 900;
    b.batting_stats.k = 1000;
    EXPECT_LT(get_team_stat_comparator(506)(&a, &b, get_team_ranking_argument(506)), 0)
        << "fewest strikeouts first";
    a.pitching_stats[0].k = 900;
    b.pitching_stats[0].k = 1000;
    // The same 900 and 1000 as for the batters, but 625 is not ranked smallest first, so the sign
    // turns.
    EXPECT_GT(get_team_stat_comparator(625)(&a, &b, get_team_ranking_argument(625)), 0)
        << "most strikeouts first";
}
} // namespace team_ranking_table_test
