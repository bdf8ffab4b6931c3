// The computer general manager's positional strength with the reports' real ranking
// lists installed: an established player counts with his top-player score, a prospect
// with his prospect score, and the ranking drops the affiliate's players past 25.
#include <gtest/gtest.h>

#include "model/teams/team_ranking_hooks.h"
#include "reports/league/player_rankings.h"
#include "reports/league/report_ranking_hooks.h"
#include "tests/model/teams/team_gm_fixture.h"

namespace report_ranking_hooks_test
{
class ReportRankingHooksTest : public team_gm_fixture::TeamGmTest
{
  protected:
    void SetUp() override
    {
        TeamGmTest::SetUp();
        install_report_ranking_hooks();
        clear_groups(top);
        clear_groups(high_a);
        clear_groups(low_a);
    }
    void TearDown() override
    {
        install_team_ranking_hooks(nullptr);
        TeamGmTest::TearDown();
    }
};

TEST_F(ReportRankingHooksTest, StrengthUsesTheReportScores)
{
    PLAYER* first_baseman = add_hitter(top, 3, 150);
    add_hitter(top, 3, 90);
    const double expected = get_top_player_score(first_baseman->values.overall_value, 1, 0);
    ASSERT_GT(expected, 0.0);
    EXPECT_DOUBLE_EQ(top->get_strength_score(0, 3), expected);

    PLAYER* prospect = add_hitter(low_a, 3, 60);
    prospect->age = 19;
    PLAYER* veteran = add_hitter(high_a, 3, 160);
    veteran->age = 27;
    // Two prospects wanted: the first baseman of 28 and the affiliate's veteran are out.
    EXPECT_DOUBLE_EQ(top->get_strength_score(1, 3), 0.0);
    PLAYER* second = add_hitter(high_a, 3, 70);
    second->age = 21;
    EXPECT_GT(top->get_strength_score(1, 3), 0.0);
    const PLAYER* best = top->build_sorted_player_list(1, 3);
    EXPECT_TRUE(best == prospect || best == second);
    EXPECT_DOUBLE_EQ(top->get_strength_score(1, 3), prospect->list_score + second->list_score);
}
} // namespace report_ranking_hooks_test
