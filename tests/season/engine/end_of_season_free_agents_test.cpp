// The free agents of the end of the season: the minor leaguers a minor league lets go,
// and the new fictional free agents of every league, handed out at once by an amateur
// league.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/players/player_contract.h"
#include "model/players/player_ratings.h"
#include "tests/season/engine/season_league_fixture.h"

namespace end_of_season_free_agents_test
{
constexpr int32_t MINOR_LEAGUE_ID = 200;

class EndOfSeasonFreeAgents : public season_league_fixture::SeasonLeagueTest
{
  protected:
    LEAGUE* add_minor_league(int32_t id)
    {
        auto* minor = new LEAGUE();
        minor->league_id = id;
        minor->parent_league_id = season_league_fixture::LEAGUE_ID;
        minor->season_year = season_league_fixture::SEASON;
        database->world->leagues.add(minor);
        return minor;
    }

    TEAM* add_team_to(LEAGUE* target, const char* name, int32_t parent_team_id)
    {
        TEAM* team = database->get_team(database->add_team(new TEAM(name, name, name), false));
        team->league_id = target->league_id;
        team->parent_team_id = parent_team_id;
        if (target->sub_leagues.count == 0)
        {
            auto* sub = new SUB_LEAGUE();
            sub->divisions.add(new DIVISION());
            target->sub_leagues.add(sub);
        }
        auto* sub = static_cast<SUB_LEAGUE*>(target->sub_leagues.items[0]);
        static_cast<DIVISION*>(sub->divisions.items[0])->add_team_id(team->team_id);
        return team;
    }

    // A second baseman on a minor-league contract on the team's roster.
    PLAYER* add_minor_leaguer(TEAM* team, int32_t pro_years, int16_t talent)
    {
        auto* player = new PLAYER();
        database->add_player(player);
        player->position = 4;
        player->values.talent_value = talent;
        player->pro_service_years = static_cast<uint8_t>(pro_years);
        player->contract.is_major = 0;
        player->contract.years = 1;
        player->assign_to_team(team->team_id, team->parent_team_id != 0 ? team->parent_team_id : team->team_id,
                               team->league_id);
        for (int32_t& slot : team->roster)
            if (slot == 0)
            {
                slot = player->id;
                break;
            }
        return player;
    }

    static bool is_released(const PLAYER* player) { return player->free_agent != 0 && player->team_id == 0; }

    // The players created by the call, in id order.
    std::vector<PLAYER*> players_after(int32_t count_before) const
    {
        std::vector<PLAYER*> created;
        for (int32_t id = count_before + 1; id <= database->players.count; ++id)
            if (PLAYER* player = database->get_player(id))
                created.push_back(player);
        return created;
    }
};

TEST_F(EndOfSeasonFreeAgents, AParentLeagueWithoutAMinimumReleasesNobody)
{
    league->rules_minor_league_fa_minimum_years = 0;
    LEAGUE* minor = add_minor_league(MINOR_LEAGUE_ID);
    TEAM* club = add_team_to(minor, "Indies", 0);
    PLAYER* veteran = add_minor_leaguer(club, 12, 900);
    minor->release_minor_league_free_agents();
    EXPECT_FALSE(is_released(veteran));
    EXPECT_EQ(minor->contracts_processed, 0);
}

TEST_F(EndOfSeasonFreeAgents, LongServingMinorLeaguersGoByTalentOrTheCoin)
{
    league->rules_minor_league_fa_minimum_years = 6;
    league->position_value_avg[4] = 500;
    struct CASE
    {
        bool coin;
        bool level_player_released;
    } cases[] = {{true, true}, {false, false}};
    int32_t n = 0;
    for (const CASE& c : cases)
    {
        LEAGUE* minor = add_minor_league(MINOR_LEAGUE_ID + n);
        TEAM* club = add_team_to(minor, ("Indies" + std::to_string(n)).c_str(), 0);
        TEAM* affiliate = add_team_to(minor, ("Farm" + std::to_string(n)).c_str(), teams[0]->team_id);
        ++n;
        PLAYER* level = add_minor_leaguer(club, 6, 500); // the only coin drawn
        PLAYER* above = add_minor_leaguer(club, 6, 501);
        PLAYER* short_service = add_minor_leaguer(club, 5, 900);
        PLAYER* secondary = add_minor_leaguer(club, 8, 900);
        secondary->secondary_service_years = 3;
        PLAYER* major = add_minor_leaguer(club, 9, 900);
        major->contract.is_major = 1;
        PLAYER* extended = add_minor_leaguer(club, 9, 900);
        extended->contract_extension.years = 2;
        extended->contract_extension.salary0 = 123456;
        extended->contract_extension.is_major = 1;
        PLAYER* farmhand = add_minor_leaguer(affiliate, 9, 900);
        // The coin of the first player, then for the one above the level (who goes anyway).
        script_random_draws({c.coin ? 0 : RANDOM_DRAW_MAX - 1, RANDOM_DRAW_MAX - 1});
        minor->release_minor_league_free_agents();
        EXPECT_EQ(is_released(level), c.level_player_released) << c.coin;
        EXPECT_TRUE(is_released(above)) << c.coin;
        EXPECT_FALSE(is_released(short_service)) << c.coin;
        EXPECT_FALSE(is_released(secondary)) << c.coin;
        EXPECT_FALSE(is_released(major)) << c.coin;
        EXPECT_FALSE(is_released(farmhand)) << c.coin; // affiliates are not walked
        EXPECT_FALSE(is_released(extended)) << c.coin;
        EXPECT_EQ(extended->contract.salary0, 123456);
        EXPECT_EQ(extended->contract.is_major, 0);
        EXPECT_EQ(extended->contract.season_year, season_league_fixture::SEASON + 1);
        EXPECT_EQ(extended->contract_extension.years, 0);
        EXPECT_EQ(extended->contract_extension.is_major, 1);
        EXPECT_EQ(minor->contracts_processed, 1);
        reset_random_generator();
    }
}

TEST_F(EndOfSeasonFreeAgents, EachClubGetsFiveNewFreeAgentsAndFiveMoreForEachMinorLeague)
{
    league->nation_id = 1;
    struct CASE
    {
        int32_t minor_leagues;
        int32_t per_team;
    } cases[] = {{0, 5}, {2, 15}};
    for (const CASE& c : cases)
    {
        for (int32_t i = 0; i < c.minor_leagues; ++i)
            add_minor_league(MINOR_LEAGUE_ID + i);
        const int32_t before = database->players.count;
        league->create_free_agents();
        const std::vector<PLAYER*> created = players_after(before);
        EXPECT_EQ(static_cast<int32_t>(created.size()), 4 * c.per_team) << c.minor_leagues;
        for (const PLAYER* player : created)
        {
            EXPECT_EQ(player->free_agent, 1);
            EXPECT_EQ(player->team_id, 0);
            EXPECT_EQ(player->draft_eligible, 0);
            EXPECT_EQ(player->mlb_service_years + player->pro_service_years + player->options_used, 0);
            // Set now, not first by the next load (a reopened game would differ).
            EXPECT_NE(player->expectation, 0);
        }
    }
}

TEST_F(EndOfSeasonFreeAgents, AnAmateurLeagueDealsItsNewPlayersToItsClubsInTurn)
{
    league->nation_id = 1;
    league->feeder_league_id = 1;
    PTRARRAY order(4);
    league->get_teams(&order);
    const int32_t before = database->players.count;
    league->create_free_agents();
    // The twenty new free agents come first; the clubs' roster filling follows them.
    const std::vector<PLAYER*> created = players_after(before);
    ASSERT_GT(created.size(), 20u);
    std::map<int32_t, int32_t> received;
    for (size_t i = 0; i < 20; ++i)
    {
        // Five a step, the cursor running on over the steps.
        const TEAM* expected = static_cast<const TEAM*>(order.items[i % 4]);
        EXPECT_EQ(created[i]->team_id, expected->team_id) << i;
        EXPECT_EQ(created[i]->free_agent, 0) << i;
        ++received[created[i]->team_id];
    }
    for (const auto& [team_id, count] : received)
        EXPECT_EQ(count, 5) << team_id;
    EXPECT_NE(std::string(teams[0]->day_transactions_text.c_str()).find(" joins the team."), std::string::npos);
}

TEST_F(EndOfSeasonFreeAgents, AClubWithoutRoomLeavesTheNewPlayerAnUnattachedFreeAgent)
{
    league->nation_id = 1;
    league->feeder_league_id = 1;
    PTRARRAY order(4);
    league->get_teams(&order);
    TEAM* full = static_cast<TEAM*>(order.items[0]);
    for (int32_t& slot : full->roster)
        slot = 999999; // every place taken
    const int32_t before = database->players.count;
    league->create_free_agents();
    const std::vector<PLAYER*> created = players_after(before);
    ASSERT_GE(created.size(), 20u);
    for (size_t i = 0; i < 20; i += 4)
    {
        EXPECT_EQ(created[i]->free_agent, 1) << i;
        EXPECT_EQ(created[i]->team_id, 0) << i;
        EXPECT_EQ(created[i]->organization_id, 0) << i;
    }
    EXPECT_EQ(std::string(full->day_transactions_text.c_str()).find(" joins the team."), std::string::npos);
    EXPECT_EQ(created[1]->team_id, static_cast<TEAM*>(order.items[1])->team_id);
}

TEST_F(EndOfSeasonFreeAgents, AnAmateurLeaguesClubsEndWithFullRosters)
{
    league->nation_id = 1;
    league->feeder_league_id = 1;
    league->create_free_agents();
    const int32_t after = database->players.count;
    // A club whose roster still had open places would be given players now.
    for (TEAM* team : teams)
        team->fill_roster_with_generated_players();
    EXPECT_EQ(database->players.count, after);
    EXPECT_GT(after, 20);
}

TEST_F(EndOfSeasonFreeAgents, OnlyAnAmateurLeagueFillsItsClubsRosters)
{
    league->nation_id = 1;
    const int32_t before = database->players.count;
    league->create_free_agents();
    EXPECT_EQ(database->players.count, before + 20);
}
} // namespace end_of_season_free_agents_test
