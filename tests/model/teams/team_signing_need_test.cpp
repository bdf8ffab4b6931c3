// The cheap answer of the daily signing pass for an affiliate in no need, against the
// full need test over the places the count by position gives, over generated rosters
// with players taken away and judged values drawn at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_gm_lists.h"
#include "model/teams/team_signing_need.h"
#include "tests/model/teams/gm_world.h"
#include "tests/model/teams/organization_fixture.h"
#include "util/random_numbers.h"

namespace
{
using team_signing_need::needs_players;
using team_signing_need::organisation_surely_in_no_need;
using team_signing_need::surely_in_no_need;

class SigningNeedTest : public organization_fixture::OrganizationTest
{
  protected:
    void SetUp() override
    {
        reset_databases();
        reset_random_generator();
        seed_random_generator(20080401);
        database = new DATABASE("league.lg");
        db = database;
        gm_world::WORLD_SHAPE shape;
        shape.organizations = 4;
        shape.affiliates = 3;
        shape.affiliate_roster = 0; // no limit, as the minor leagues of a made world
        shape.free_agents = 20;
        gm_world::build(database, shape);
    }
    void TearDown() override
    {
        reset_random_generator();
        OrganizationTest::TearDown();
    }

    static int32_t draw(int32_t n) { return get_random_number(n) - 1; } // 0 .. n-1

    // One of the four changes a pass's kept list of the league's free agents goes
    // through, drawn, its kind answered: the list refilled (0), a place lost (1), a listed
    // man signed by the organisation (2), one of its own men gone back to free agency (3).
    // With signed_men_move, a man signed is valued again as a club's man, well above
    // anyone on the list, and one signed off the list may be the man who goes back.
    int32_t change_the_list_at_random(LEAGUE* top, TEAM* organisation, const std::vector<int32_t>& own_roster,
                                      bool signed_men_move)
    {
        const int32_t kind = draw(4);
        if (kind == 0)
            top->get_eligible_free_agents(nullptr);
        else if (kind == 1 && top->free_agents.count > 0)
            top->free_agents.remove_at(draw(top->free_agents.count));
        else if (kind == 2 && top->free_agents.count > 0)
        {
            PLAYER* player = static_cast<PLAYER*>(top->free_agents.items[draw(top->free_agents.count)]);
            if (player->free_agent &&
                organisation->sign_free_agent(player, nullptr, 0, false, false, false) && signed_men_move)
            {
                player->values.overall_value = static_cast<int16_t>(900 + draw(50));
                player->values.pitching_value = static_cast<int16_t>(900 + draw(50));
                player->values.offensive_value = static_cast<int16_t>(900 + draw(50));
            }
        }
        else if (kind == 3)
        {
            PLAYER* player = nullptr;
            if (signed_men_move && draw(2) == 0 && top->free_agents.count > 0)
                player = static_cast<PLAYER*>(top->free_agents.items[draw(top->free_agents.count)]);
            else if (const int32_t id =
                         own_roster[static_cast<size_t>(draw(static_cast<int32_t>(own_roster.size())))];
                     id > 0)
                player = database->get_player(id);
            if (player != nullptr && !player->free_agent)
                player->release_to_free_agency();
        }
        return kind;
    }

    // The world is made in spring training, when the clubs carry up to forty players in
    // camp and their lowest affiliates hold a handful; the daily pass works over the
    // rosters of the season, which the cuts of opening day make.
    void play_into_the_season()
    {
        const LEAGUE* top = database->get_league(1);
        while (!database->world->date.is_after(top->start_date))
            gm_world::run_day(database);
    }

    template <typename LIST> static void shuffle(LIST& list)
    {
        for (size_t i = list.size(); i > 1; --i)
            std::swap(list[i - 1], list[static_cast<size_t>(draw(static_cast<int32_t>(i)))]);
    }

    static void judge_at_random(const std::vector<PLAYER*>& players)
    {
        for (PLAYER* player : players)
        {
            player->team_values.overall_value = static_cast<int16_t>(draw(200));
            player->team_values.pitching_value = static_cast<int16_t>(draw(200));
            player->team_values.offensive_value = static_cast<int16_t>(draw(200));
        }
    }

    // The organisation's players, its list as its own pass builds it.
    static std::vector<PLAYER*> organisation_players(TEAM* organisation)
    {
        organisation->build_organization_player_list();
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < organisation->player_list.count; ++i)
            if (PLAYER* player = static_cast<PLAYER*>(organisation->player_list.items[i]))
                players.push_back(player);
        return players;
    }

    static std::vector<PLAYER*> active_players(const TEAM* team)
    {
        std::vector<PLAYER*> players;
        for (int32_t id : team->active_roster)
            if (PLAYER* player = id > 0 ? db->get_player(id) : nullptr)
                players.push_back(player);
        return players;
    }

    static TEAM* first_organisation()
    {
        for (int32_t t = 1; t <= db->teams.count; ++t)
            if (TEAM* team = db->get_team(t); team->parent_team_id == 0)
                return team;
        return nullptr;
    }

    // The full answer: the club's count of places over its player list, then the need.
    static bool counts_a_need(TEAM& team, const std::vector<PLAYER*>& players, int32_t pitchers, int32_t size)
    {
        int32_t places[16] = {};
        team.count_roster_places_by_position(places);
        const int32_t listed = static_cast<int32_t>(players.size());
        return needs_players({pitchers, listed - pitchers, listed, size, team.pitching_staff.rotation_size},
                             places);
    }

    // The pass's own marks before it counts: a pitcher who goes a hundred pitches counts
    // toward the rotation.
    static void mark_work(PLAYER* player)
    {
        const int32_t best = player->get_best_position();
        player->best_position_work = best == 1 && player->pitching_ratings_misc.endurance >= 100 ? 11 : best;
    }
};

TEST_F(SigningNeedTest, SureAnswerNeverMeetsANeedWhateverTheJudgements)
{
    play_into_the_season();
    int32_t sure = 0;
    int32_t needy = 0;
    int32_t cases = 0;
    for (int32_t t = 1; t <= database->teams.count; ++t)
    {
        TEAM* team = database->get_team(t);
        if (team->parent_team_id == 0)
            continue;
        std::vector<PLAYER*> roster;
        for (int32_t id : team->roster)
            if (PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
                roster.push_back(player);
        for (int32_t trial = 0; trial < 60; ++trial)
        {
            // Up to a dozen players gone, in a random order.
            std::vector<PLAYER*> players = roster;
            for (size_t i = players.size(); i > 1; --i)
                std::swap(players[i - 1], players[static_cast<size_t>(draw(static_cast<int32_t>(i)))]);
            players.resize(players.size() - std::min(players.size(), static_cast<size_t>(draw(13))));
            team->player_list.clear();
            int32_t pitchers = 0;
            for (PLAYER* player : players)
            {
                team->player_list.add(player);
                mark_work(player);
                player->team_values.overall_value = draw(200);
                player->team_values.pitching_value = draw(200);
                player->team_values.offensive_value = draw(200);
                pitchers += player->position == POSITION_PITCHER ? 1 : 0;
            }
            const int32_t size = 20 + draw(8);
            const bool surely = surely_in_no_need(*team, players, size);
            // Several judgements of the same players: the sure answer holds for each.
            for (int32_t judging = 0; judging < 4; ++judging)
            {
                judge_at_random(players);
                const bool need = counts_a_need(*team, players, pitchers, size);
                ++cases;
                needy += need ? 1 : 0;
                EXPECT_FALSE(surely && need) << team->team_id << " trial " << trial;
            }
            sure += surely ? 1 : 0;
        }
    }
    // Both answers come up: the sure one is no empty promise, and the cases hold needs.
    EXPECT_GT(sure, 60);
    EXPECT_GT(needy, cases / 10);
}

TEST_F(SigningNeedTest, OnlyAnAffiliateIsAnsweredWithoutJudgements)
{
    TEAM* affiliate = nullptr;
    for (int32_t t = 1; t <= database->teams.count && affiliate == nullptr; ++t)
        if (TEAM* team = database->get_team(t); team->parent_team_id != 0)
            affiliate = team;
    ASSERT_NE(affiliate, nullptr);
    std::vector<PLAYER*> players;
    for (int32_t id : affiliate->roster)
        if (PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
            players.push_back(player);
    ASSERT_TRUE(surely_in_no_need(*affiliate, players, 25));
    // The organisation's own count asks the fielding ratings with experience: no answer.
    TEAM* organization = database->get_team(affiliate->parent_team_id);
    EXPECT_FALSE(surely_in_no_need(*organization, players, 25));
    // Too few players for the roster's size.
    EXPECT_FALSE(surely_in_no_need(*affiliate, players, static_cast<int32_t>(players.size()) + 3));
    // No catcher.
    std::vector<PLAYER*> without_catchers;
    for (PLAYER* player : players)
        if (player->position == POSITION_PITCHER ||
            (player->get_best_position() != 2 && player->get_fielding_rating_at(2, false) <= 20))
            without_catchers.push_back(player);
    ASSERT_LT(without_catchers.size(), players.size());
    EXPECT_FALSE(surely_in_no_need(*affiliate, without_catchers, 10));
}

// The pass of an affiliate in no need: called by its organisation, which judges all its
// players after it, it leaves their judgements alone; called on its own it judges them.
TEST_F(SigningNeedTest, AffiliateSkipsJudgingOnlyWhenItsOrganisationJudgesAfter)
{
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
        static_cast<LEAGUE*>(db->world->leagues.items[i])->league_state = 2;
    TEAM* affiliate = nullptr;
    for (int32_t t = 1; t <= database->teams.count && affiliate == nullptr; ++t)
        if (TEAM* team = database->get_team(t); team->parent_team_id != 0)
            affiliate = team;
    ASSERT_NE(affiliate, nullptr);
    LEAGUE* top = database->get_league(1);
    top->get_eligible_free_agents(nullptr);
    std::vector<PLAYER*> players;
    for (int32_t id : affiliate->roster)
        if (PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
            players.push_back(player);
    ASSERT_TRUE(surely_in_no_need(*affiliate, players, 25));
    auto mark = [&]
    {
        for (PLAYER* player : players)
            player->judged_overall_before_adjustment = -12345;
    };
    auto marked = [&]
    {
        return std::count_if(players.begin(), players.end(),
                             [](const PLAYER* p) { return p->judged_overall_before_adjustment == -12345; });
    };
    mark();
    EXPECT_FALSE(affiliate->sign_needed_free_agents(true));
    EXPECT_EQ(marked(), static_cast<std::ptrdiff_t>(players.size()));
    EXPECT_FALSE(affiliate->sign_needed_free_agents(false));
    EXPECT_EQ(marked(), 0);
    // The organisation's pass judges them all, whichever way its affiliates went.
    mark();
    TEAM* organization = database->get_team(affiliate->parent_team_id);
    organization->sign_needed_free_agents();
    EXPECT_EQ(marked(), 0);
}
// The walk taking the rotation marks off the free agents is left out only for a list
// handed in as holding none; every pass that judges anyone hands back the list only once
// its own walk ran, and a pass that goes on to sign hands back none.
TEST_F(SigningNeedTest, MarksWalkIsLeftOutOnlyForAListHandedInAsUnmarked)
{
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
        static_cast<LEAGUE*>(db->world->leagues.items[i])->league_state = 2;
    LEAGUE* top = database->get_league(1);
    top->get_eligible_free_agents(nullptr);
    ASSERT_GT(top->free_agents.count, 0);
    PLAYER* marked = static_cast<PLAYER*>(top->free_agents.items[0]);
    TEAM* affiliate = nullptr;
    for (int32_t t = 1; t <= database->teams.count && affiliate == nullptr; ++t)
        if (TEAM* team = database->get_team(t); team->parent_team_id != 0)
            affiliate = team;
    ASSERT_NE(affiliate, nullptr);

    // The sure answer: the walk runs unless the list is handed in as unmarked.
    const PTRARRAY* unmarked = &top->free_agents;
    marked->best_position_work = 11;
    EXPECT_FALSE(affiliate->sign_needed_free_agents(true, &unmarked));
    EXPECT_EQ(marked->best_position_work, 11); // trusted, so left
    EXPECT_EQ(unmarked, &top->free_agents);
    unmarked = nullptr;
    EXPECT_FALSE(affiliate->sign_needed_free_agents(true, &unmarked));
    EXPECT_EQ(marked->best_position_work, 1);
    EXPECT_EQ(unmarked, &top->free_agents);

    // A pass that judges walks the list whatever it was handed.
    marked->best_position_work = 11;
    unmarked = &top->free_agents;
    EXPECT_FALSE(affiliate->sign_needed_free_agents(false, &unmarked));
    EXPECT_EQ(marked->best_position_work, 1);
    EXPECT_EQ(unmarked, &top->free_agents);

    // A pass in need signs after its walk: it hands back no list. (The lowest affiliate
    // of a league without a roster limit signs without its organisation reshuffling.)
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (TEAM* team = database->get_team(t); team->parent_team_id == affiliate->parent_team_id &&
                                                team->team_id != affiliate->team_id &&
                                                team->is_lowest_affiliate())
            affiliate = team;
    ASSERT_TRUE(affiliate->is_lowest_affiliate());
    std::vector<int32_t> ids;
    for (int32_t id : affiliate->roster)
        if (id > 0)
            ids.push_back(id);
    for (size_t i = 0; i + 6 < ids.size(); ++i)
        affiliate->remove_player_from_organization(database->get_player(ids[i]), true, false);
    top->get_eligible_free_agents(nullptr);
    unmarked = &top->free_agents;
    affiliate->sign_needed_free_agents(true, &unmarked);
    EXPECT_EQ(unmarked, nullptr);
}

// An organisation's sure answer reads only part of its players (its active roster): it
// holds for the count over any list holding that part, whatever the judgements.
TEST_F(SigningNeedTest, OrganisationsSureAnswerFromPartOfItsPlayersNeverMeetsANeed)
{
    int32_t sure = 0;
    int32_t needy = 0;
    int32_t cases = 0;
    for (int32_t t = 1; t <= database->teams.count; ++t)
    {
        TEAM* team = database->get_team(t);
        if (team->parent_team_id != 0)
            continue;
        const std::vector<PLAYER*> organisation = organisation_players(team);
        for (int32_t trial = 0; trial < 80; ++trial)
        {
            // A list of a dozen players up to the whole organisation, and a part of it.
            std::vector<PLAYER*> players = organisation;
            shuffle(players);
            players.resize(std::min(players.size(), static_cast<size_t>(12 + draw(40))));
            std::vector<PLAYER*> part = players;
            shuffle(part);
            if (draw(2) == 0)
                part.resize(part.size() - std::min(part.size(), static_cast<size_t>(draw(20))));
            team->player_list.clear();
            int32_t pitchers = 0;
            for (PLAYER* player : players)
            {
                team->player_list.add(player);
                mark_work(player);
                pitchers += player->position == POSITION_PITCHER ? 1 : 0;
            }
            // Experience at the positions drawn afresh for some: the organisation's count
            // reads the fielding ratings scaled by it.
            for (PLAYER* player : players)
                if (player->position != POSITION_PITCHER && draw(2) == 0)
                    for (int32_t position = 2; position <= 9; ++position)
                        player->fielding_experience[position] =
                            static_cast<uint8_t>(draw(3) == 0 ? draw(201) : draw(20));
            const int32_t size = 20 + draw(8);
            const bool surely = organisation_surely_in_no_need(*team, part, size);
            for (int32_t judging = 0; judging < 4; ++judging)
            {
                judge_at_random(players);
                const bool need = counts_a_need(*team, players, pitchers, size);
                ++cases;
                needy += need ? 1 : 0;
                EXPECT_FALSE(surely && need) << team->team_id << " trial " << trial;
            }
            sure += surely ? 1 : 0;
        }
    }
    EXPECT_GT(sure, 40);
    EXPECT_GT(needy, cases / 10);

    // An affiliate is answered by its own test, never by the organisation's.
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (TEAM* team = database->get_team(t); team->parent_team_id != 0)
        {
            EXPECT_FALSE(organisation_surely_in_no_need(*team, active_players(team), 10));
            break;
        }
}

// An organisation surely in no need judges its active players alone while it finds no
// upgrade; once it goes on to sign, every other player is judged as a pass without the
// sure answer judges him.
TEST_F(SigningNeedTest, OrganisationInNoNeedJudgesTheRestOnlyWhenItGoesOn)
{
    TEAM* organisation = first_organisation();
    ASSERT_NE(organisation, nullptr);
    LEAGUE* top = database->get_league(organisation->league_id);
    // The minor leagues in spring training: the affiliates' own passes judge nobody.
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
        static_cast<LEAGUE*>(db->world->leagues.items[i])->league_state = 0;
    top->league_state = 2;
    const std::vector<PLAYER*> active = active_players(organisation);
    ASSERT_TRUE(organisation_surely_in_no_need(*organisation, active, 25));
    const std::vector<PLAYER*> players = organisation_players(organisation);
    std::vector<PLAYER*> others;
    for (PLAYER* player : players)
        if (!organisation->is_on_active_roster(player->id))
            others.push_back(player);
    ASSERT_GT(others.size(), active.size());
    auto mark = [&](const std::vector<PLAYER*>& list)
    {
        for (PLAYER* player : list)
        {
            player->judged_overall_before_adjustment = -12345;
            player->team_values.overall_value = -12345;
        }
    };
    auto marked = [](const std::vector<PLAYER*>& list)
    {
        return std::count_if(list.begin(), list.end(),
                             [](const PLAYER* p) { return p->judged_overall_before_adjustment == -12345; });
    };

    // No free agent to look at: no upgrade, and only the active players are judged.
    top->free_agents.clear();
    mark(players);
    EXPECT_FALSE(organisation->sign_needed_free_agents());
    EXPECT_EQ(marked(active), 0);
    EXPECT_EQ(marked(others), static_cast<std::ptrdiff_t>(others.size()));

    // A free agent at a place nobody on the active roster works counts as an upgrade: the
    // pass goes on and judges everyone.
    top->get_eligible_free_agents(nullptr);
    ASSERT_GT(top->free_agents.count, 0);
    PLAYER* tempting = static_cast<PLAYER*>(top->free_agents.items[0]);
    tempting->best_position_work = 13;
    mark(players);
    organisation->sign_needed_free_agents();
    EXPECT_EQ(marked(players), 0);
    std::vector<PLAYER_VALUES> judged;
    for (PLAYER* player : others)
        judged.push_back(player->team_values);

    // The same players judged by a pass without the sure answer (a rotation its active
    // roster cannot fill): the same values.
    organisation->pitching_staff.rotation_size = 12;
    ASSERT_FALSE(organisation_surely_in_no_need(*organisation, active, 25));
    mark(others);
    top->get_eligible_free_agents(nullptr);
    organisation->sign_needed_free_agents();
    for (size_t i = 0; i < others.size(); ++i)
    {
        EXPECT_EQ(others[i]->team_values.overall_value, judged[i].overall_value) << i;
        EXPECT_EQ(others[i]->team_values.pitching_value, judged[i].pitching_value) << i;
        EXPECT_EQ(others[i]->team_values.offensive_value, judged[i].offensive_value) << i;
        EXPECT_EQ(others[i]->judged_overall_before_adjustment == -12345, false) << i;
    }
}

// In a daily signing pass the organisation in no need leaves the working positions of
// its players off the active roster alone too, but for one still on the list of free
// agents (signed today): the walk for an upgrade reads his. Going on, it gives everyone
// his working position.
TEST_F(SigningNeedTest, OrganisationInNoNeedPlacesOnlyThoseStillListedInAPass)
{
    TEAM* organisation = first_organisation();
    ASSERT_NE(organisation, nullptr);
    LEAGUE* top = database->get_league(organisation->league_id);
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
        static_cast<LEAGUE*>(db->world->leagues.items[i])->league_state = 0;
    top->league_state = 2;
    const std::vector<PLAYER*> active = active_players(organisation);
    ASSERT_TRUE(organisation_surely_in_no_need(*organisation, active, 25));
    const team_signing_need::SIGNING_PASS pass(*top);
    top->get_eligible_free_agents(nullptr);

    // An outfielder off the list signs with an affiliate and stays listed, alone.
    PLAYER* signed_today = nullptr;
    for (int32_t i = 0; i < top->free_agents.count && signed_today == nullptr; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(top->free_agents.items[i]);
            player->position != POSITION_PITCHER && player->get_best_position() >= 7)
            signed_today = player;
    ASSERT_NE(signed_today, nullptr);
    TEAM* affiliate = database->get_team(organisation->affiliates[0]);
    ASSERT_TRUE(affiliate->sign_free_agent(signed_today, nullptr, 0, false, false, false));
    top->free_agents.clear();
    top->free_agents.add(signed_today);

    const std::vector<PLAYER*> players = organisation_players(organisation);
    ASSERT_NE(std::find(players.begin(), players.end(), signed_today), players.end());
    std::vector<PLAYER*> others;
    for (PLAYER* player : players)
        if (!organisation->is_on_active_roster(player->id) && player != signed_today)
            others.push_back(player);
    auto mark = [&]
    {
        for (PLAYER* player : players)
        {
            player->best_position_work = -7;
            player->judged_overall_before_adjustment = -12345;
        }
    };
    auto unplaced = [](const std::vector<PLAYER*>& list)
    {
        return std::count_if(list.begin(), list.end(),
                             [](const PLAYER* p) { return p->best_position_work == -7; });
    };
    mark();
    EXPECT_FALSE(organisation->sign_needed_free_agents());
    EXPECT_EQ(unplaced(others), static_cast<std::ptrdiff_t>(others.size()));
    EXPECT_EQ(unplaced(active), 0);
    EXPECT_EQ(signed_today->best_position_work, signed_today->get_best_position());
    EXPECT_EQ(signed_today->judged_overall_before_adjustment, -12345);

    // A tempting free agent: everyone placed and judged.
    top->get_eligible_free_agents(nullptr);
    ASSERT_GT(top->free_agents.count, 0);
    static_cast<PLAYER*>(top->free_agents.items[0])->best_position_work = 13;
    mark();
    organisation->sign_needed_free_agents();
    EXPECT_EQ(unplaced(players), 0);
    for (PLAYER* player : players)
        EXPECT_NE(player->judged_overall_before_adjustment, -12345) << player->id;
}

// The list's players kept in a pass are the list's, after every kind of change: a refill
// (to other players at the same count too), a player lost from the list, a signing and a
// release (the list stays as it is until refilled).
TEST_F(SigningNeedTest, ListedPlayersKeptInAPassAreTheListsThroughRandomChanges)
{
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
        static_cast<LEAGUE*>(db->world->leagues.items[i])->league_state = 2;
    TEAM* organisation = first_organisation();
    ASSERT_NE(organisation, nullptr);
    LEAGUE* top = database->get_league(organisation->league_id);
    LEAGUE* other = nullptr;
    for (int32_t i = 0; i < db->world->leagues.count && other == nullptr; ++i)
        if (LEAGUE* league = static_cast<LEAGUE*>(db->world->leagues.items[i]); league != top)
            other = league;
    ASSERT_NE(other, nullptr);
    top->get_eligible_free_agents(nullptr);
    EXPECT_EQ(team_signing_need::listed_players(*top), nullptr);
    auto sorted_list = [top]
    {
        std::vector<const PLAYER*> players;
        for (int32_t i = 0; i < top->free_agents.count; ++i)
            if (const PLAYER* player = static_cast<const PLAYER*>(top->free_agents.items[i]))
                players.push_back(player);
        std::sort(players.begin(), players.end());
        return players;
    };
    const team_signing_need::SIGNING_PASS pass(*top);
    EXPECT_EQ(team_signing_need::listed_players(*other), nullptr);
    const std::vector<int32_t> own_roster(std::begin(organisation->roster), std::end(organisation->roster));
    int32_t events[4] = {};
    for (int32_t step = 0; step < 200; ++step)
    {
        SCOPED_TRACE(step);
        ++events[change_the_list_at_random(top, organisation, own_roster, false)];
        const std::vector<const PLAYER*>* kept = team_signing_need::listed_players(*top);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(*kept, sorted_list());
    }
    for (int32_t kind = 0; kind < 4; ++kind)
        EXPECT_GT(events[kind], 20) << kind;
}

// The key bounds a pass keeps for the list's places, through the list's refills, lost
// places, signings (whose men are then worked out again as a club's players) and
// returns to free agency: at every place no free agent from there on has a key above
// them.
TEST_F(SigningNeedTest, KeyBoundsKeptInAPassHoldEveryFreeAgentAfterThePlace)
{
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
        static_cast<LEAGUE*>(db->world->leagues.items[i])->league_state = 2;
    TEAM* organisation = first_organisation();
    ASSERT_NE(organisation, nullptr);
    LEAGUE* top = database->get_league(organisation->league_id);
    top->get_eligible_free_agents(nullptr);
    EXPECT_EQ(team_signing_need::own_value_key_bounds(*top), nullptr);
    const team_signing_need::SIGNING_PASS pass(*top);
    auto keys_of = [](const PLAYER* player)
    {
        return team_signing_need::KEY_BOUND{team_gm_lists::best_first_key(player->values.overall_value, player->id),
                                            team_gm_lists::best_first_key(player->values.pitching_value, player->id),
                                            team_gm_lists::best_first_key(player->values.offensive_value, player->id)};
    };
    const std::vector<int32_t> own_roster(std::begin(organisation->roster), std::end(organisation->roster));
    int32_t events[4] = {};
    for (int32_t step = 0; step < 200; ++step)
    {
        SCOPED_TRACE(step);
        ++events[change_the_list_at_random(top, organisation, own_roster, true)];
        const std::vector<team_signing_need::KEY_BOUND>* bounds = team_signing_need::own_value_key_bounds(*top);
        ASSERT_NE(bounds, nullptr);
        ASSERT_EQ(bounds->size(), static_cast<size_t>(top->free_agents.count) + 1);
        team_signing_need::KEY_BOUND highest{INT64_MIN, INT64_MIN, INT64_MIN};
        EXPECT_EQ(bounds->back(), highest);
        for (int32_t at = top->free_agents.count - 1; at >= 0; --at)
        {
            const PLAYER* player = static_cast<const PLAYER*>(top->free_agents.items[at]);
            if (player != nullptr && player->free_agent)
                for (size_t order = 0; order < 3; ++order)
                    highest[order] = std::max(highest[order], keys_of(player)[order]);
            for (size_t order = 0; order < 3; ++order)
                EXPECT_GE((*bounds)[static_cast<size_t>(at)][order], highest[order]) << at << " " << order;
        }
    }
    for (int32_t kind = 0; kind < 4; ++kind)
        EXPECT_GT(events[kind], 20) << kind;
}

// The pass's answer for a player's records of a year against the club-by-club walk it
// stands for, over record lists laid out every way the walk treats apart: later years
// passed over, an earlier year ending the walk, the pitching list alone, gaps.
TEST_F(SigningNeedTest, NoRecordOfYearInAPassAgreesWithEveryClubsWalk)
{
    constexpr int32_t YEAR = 2011;
    constexpr int32_t CLUBS[] = {3, 7};
    struct RECORD
    {
        int32_t year;
        int32_t team; // 0 a gap in the list
    };
    struct CASE
    {
        const char* name;
        std::vector<RECORD> batting;
        std::vector<RECORD> pitching;
        bool none;
    } const cases[] = {
        {"no records", {}, {}, true},
        {"earlier years only", {{YEAR - 2, 3}, {YEAR - 1, 7}}, {{YEAR - 1, 3}}, true},
        {"this year batting", {{YEAR - 1, 3}, {YEAR, 7}}, {}, false},
        {"this year pitching only", {{YEAR - 1, 3}}, {{YEAR - 1, 7}, {YEAR, 3}}, false},
        {"later year after this one", {{YEAR, 3}, {YEAR + 1, 7}}, {}, false},
        {"later year after earlier ones", {{YEAR - 1, 3}, {YEAR + 1, 7}}, {}, true},
        {"this year before an earlier one", {{YEAR, 3}, {YEAR - 1, 7}}, {}, true},
        {"a gap after this year", {{YEAR, 7}, {YEAR, 0}}, {}, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* player = new PLAYER();
        database->add_player(player);
        const auto fill = [](PTRARRAY& list, const std::vector<RECORD>& records, auto* made)
        {
            for (const RECORD& r : records)
            {
                if (r.team == 0)
                {
                    list.add(nullptr);
                    continue;
                }
                auto* record = new std::remove_pointer_t<decltype(made)>();
                record->year = r.year;
                record->team_id = r.team;
                list.add(record);
            }
        };
        fill(player->yearly_batting_records, c.batting, static_cast<BASIC_BATTING_STATS*>(nullptr));
        fill(player->yearly_pitching_records, c.pitching, static_cast<BASIC_PITCHING_STATS*>(nullptr));
        bool with_a_club = false;
        for (const int32_t club : CLUBS)
            with_a_club = with_a_club || player->has_stats_record_with_team_in_year(club, YEAR);
        ASSERT_EQ(!with_a_club, c.none);
        EXPECT_FALSE(team_signing_need::surely_no_record_of_year(*player, YEAR)) << "no pass open";
        const team_signing_need::SIGNING_PASS pass(*database->get_league(1));
        for (int32_t ask = 0; ask < 2; ++ask)
            EXPECT_EQ(team_signing_need::surely_no_record_of_year(*player, YEAR), c.none) << ask;
        EXPECT_FALSE(team_signing_need::surely_no_record_of_year(*player, 0)) << "year 0 asks the game lines";
    }
}

// A player added in a pass may take the id of one deleted: the answer kept for that id
// was the deleted one's.
TEST_F(SigningNeedTest, NoRecordOfYearIsWorkedOutAgainForAPlayerTakingADeletedOnesId)
{
    constexpr int32_t YEAR = 2011;
    auto* gone = new PLAYER();
    database->add_player(gone);
    const int32_t id = gone->id;
    const team_signing_need::SIGNING_PASS pass(*database->get_league(1));
    ASSERT_TRUE(team_signing_need::surely_no_record_of_year(*gone, YEAR));
    database->delete_player(gone);
    auto* taker = new PLAYER();
    auto* record = new BASIC_BATTING_STATS();
    record->year = YEAR;
    record->team_id = 3;
    taker->yearly_batting_records.add(record);
    database->add_player(taker);
    ASSERT_EQ(taker->id, id);
    EXPECT_FALSE(team_signing_need::surely_no_record_of_year(*taker, YEAR));
}
} // namespace
