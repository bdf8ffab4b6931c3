// The computer general manager's positional strength with the reports' real ranking
// lists installed: an established player counts with his top-player score, a prospect
// with his prospect score, and the ranking drops the affiliate's players past 25.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/teams/team_gm_lists.h"
#include "model/teams/team_ranking_hooks.h"
#include "platform/ptrarray.h"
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
// The positional strength shares one ranking among the codes the hooks call alike: for
// them the real lists must write the same scores and levels, drop the same players and
// give the same order. The players rank otherwise by pitching value than by overall value
// (and by talent than by pitching talent), so every pair of codes called unlike ranks
// otherwise here: the promise is as wide as the lists allow, no wider.
TEST_F(ReportRankingHooksTest, CodesCalledAlikeRankAlike)
{
    std::vector<PLAYER*> players;
    for (int32_t k = 0; k < 10; ++k)
    {
        PLAYER* p = k % 2 == 0 ? add_hitter(k % 4 == 0 ? top : high_a, 2 + k % 8, 60)
                               : add_pitcher(low_a, k % 3 == 0 ? 11 : 12, 60);
        p->values.overall_value = static_cast<int16_t>(40 + (k * 37) % 61);
        p->values.pitching_value = static_cast<int16_t>(40 + (k * 53) % 61);
        p->values.talent_value = static_cast<int16_t>(45 + (k * 29) % 57);
        p->values.pitching_value_talent = static_cast<int16_t>(45 + (k * 43) % 57);
        p->age = static_cast<int16_t>(19 + k % 9);
        players.push_back(p);
    }
    REPORT_RANKING_HOOKS hooks;
    struct RANKING
    {
        std::vector<PLAYER*> order;
        std::vector<std::pair<int32_t, int32_t>> marks; // score and level, by player
        bool operator==(const RANKING&) const = default;
    };
    const auto rank = [&](bool prospects, int32_t code)
    {
        PTRARRAY list(16);
        for (PLAYER* p : players)
        {
            p->list_score = -1;
            p->list_level = -1;
            list.add(p);
        }
        if (prospects)
            hooks.sort_prospect_list(list, 2010, code);
        else
            hooks.score_top_player_list(list, 2010, code);
        RANKING ranking{team_gm_lists::get_listed_players(list), {}};
        for (const PLAYER* p : players)
            ranking.marks.emplace_back(p->list_score, p->list_level);
        return ranking;
    };
    for (bool prospects : {false, true})
        for (int32_t a = 2; a <= 13; ++a)
            for (int32_t b = 2; b <= 13; ++b)
            {
                SCOPED_TRACE(testing::Message() << "prospects " << prospects << " codes " << a << ", " << b);
                const bool same = rank(prospects, a) == rank(prospects, b);
                EXPECT_EQ(same, hooks.ranks_codes_alike(a, b));
            }
}
// The positional strength ranks the prospects once with the affiliates' older men and
// takes the best young men from that ranking, on the promise of the oldest age kept: the
// list handed older men besides drops every one of them and ranks, scores and places the
// others as the list of them alone does.
TEST_F(ReportRankingHooksTest, TheProspectListRanksTheYoungAloneWhateverOlderMenItIsHanded)
{
    REPORT_RANKING_HOOKS hooks;
    const int32_t oldest = hooks.get_oldest_prospect_age();
    ASSERT_GT(oldest, 18);
    std::vector<PLAYER*> young, all;
    for (int32_t k = 0; k < 12; ++k)
    {
        PLAYER* p =
            k % 2 == 0 ? add_hitter(k % 4 == 0 ? top : high_a, 2 + k % 8, 60) : add_pitcher(low_a, 12, 60);
        p->values.talent_value = static_cast<int16_t>(45 + (k * 29) % 57);
        p->values.pitching_value_talent = static_cast<int16_t>(45 + (k * 43) % 57);
        p->age = static_cast<int16_t>(oldest - 3 + k % 6);
        all.push_back(p);
        if (p->age <= oldest)
            young.push_back(p);
    }
    ASSERT_LT(young.size(), all.size());
    for (int32_t code : {6, 12})
    {
        SCOPED_TRACE(code);
        const auto rank = [&](const std::vector<PLAYER*>& handed)
        {
            PTRARRAY list(16);
            for (PLAYER* p : all)
                p->list_score = p->list_level = -1;
            for (PLAYER* p : handed)
                list.add(p);
            hooks.sort_prospect_list(list, 2010, code);
            std::vector<std::pair<PLAYER*, std::pair<int32_t, int32_t>>> ranked;
            for (PLAYER* p : team_gm_lists::get_listed_players(list))
                ranked.push_back({p, {p->list_score, p->list_level}});
            return ranked;
        };
        const auto alone = rank(young);
        EXPECT_FALSE(alone.empty());
        EXPECT_EQ(rank(all), alone);
    }
}
} // namespace report_ranking_hooks_test
