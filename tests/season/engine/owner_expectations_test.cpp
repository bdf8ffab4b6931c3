// What owners expect on opening day: the places of a ranking of ten clubs, raised for
// last season's playoff clubs, and the pass over a league's sub-leagues.
#include <gtest/gtest.h>

#include "model/database/game_result.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_news_hooks.h"
#include "tests/season/engine/season_league_fixture.h"

namespace
{
using namespace season_league_fixture;

TEST(OwnerExpectations, TenClubsByTheirPlaceAndLastSeasonsPlayoffs)
{
    const int16_t by_place[] = {5, 4, 4, 3, 3, 3, 2, 2, 2, 1};
    for (int32_t i = 0; i < 10; ++i)
    {
        EXPECT_EQ(get_owner_expectation_for_rank(i, 10, 0), by_place[i]) << i;
        // Made the playoffs: one more below 3; won them: two more.
        EXPECT_EQ(get_owner_expectation_for_rank(i, 10, 1), by_place[i] <= 2 ? by_place[i] + 1 : by_place[i]) << i;
        EXPECT_EQ(get_owner_expectation_for_rank(i, 10, 2), by_place[i] <= 2 ? by_place[i] + 2 : by_place[i]) << i;
    }
}

class OWNER_MAILS final : public LEAGUE_NEWS_HOOKS
{
  public:
    int32_t sent = 0;
    void post_owner_expectation_message(TEAM*) override { ++sent; }
};

using OwnerExpectationsPass = SeasonLeagueTest;

TEST_F(OwnerExpectationsPass, EveryClubOfEachSubLeagueGetsOneAndTheHumanClubHearsIt)
{
    OWNER_MAILS mails;
    LEAGUE_NEWS_HOOKS* before = install_league_news_hooks(&mails);
    teams[0]->human_team = 1;
    teams[0]->game_results.add(new GAME_RESULT());
    league->set_owner_expectations();
    // Two clubs a sub-league: the first place expects it all, the second a .500 season.
    for (int32_t s = 0; s < 2; ++s)
    {
        const int16_t a = teams[s]->finances.owner_expectation;
        const int16_t b = teams[s + 2]->finances.owner_expectation;
        EXPECT_EQ(std::max(a, b), 5);
        EXPECT_EQ(std::min(a, b), 3);
    }
    EXPECT_EQ(mails.sent, 1);
    EXPECT_EQ(teams[0]->game_results.count, 0);
    install_league_news_hooks(before);
}
} // namespace
