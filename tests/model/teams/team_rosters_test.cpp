/*
 * Checks roster moves, uniform numbers, service counters, contracts, waiver claims, player lists
 * and role lookups on the small organisation OrganizationTest provides: a top club, its affiliates
 * high_a and low_a, and a rival. The tests set players and slots by hand, call an operation of the
 * team and read the records back. The groups are fixed arrays of player ids in which 0 is an empty
 * slot, so results are judged by position as well as by membership. Tables of cases often reuse
 * the same players, so a case has to set again whatever it depends on. The morale test works on
 * bare PLAYER objects instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "model/players/contract_offer.h"
#include "model/players/player_comparators.h"
#include "model/players/player_event.h"
#include "model/teams/team_history.h"
#include "tests/model/teams/organization_fixture.h"
#include "util/random_numbers.h"

namespace team_rosters_test
{
using organization_fixture::OrganizationTest;

// Counts slots, so an expected 1 also rules out a second copy. Asked for id 0 it would count the
// empty slots.
int32_t count_id(const int32_t* slots, int32_t id)
{
    return static_cast<int32_t>(std::count(slots, slots + TEAM_ROSTER_SIZE, id));
}

TEST_F(OrganizationTest, RemovalLeavesHolesAndClearsEveryPlacementOfThePlayer)
{
    // Slot 3 lies inside the filled part, so its neighbour in slot 4 tells a hole from a closed
    // gap.
    PLAYER* player = database->get_player(top->active_roster[3]);
    const int32_t id = player->id;
    const int32_t next = top->active_roster[4];
    top->disabled_list[0] = id;
    for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
    {
        // Using the chart number in the slot index puts him in a different place on each chart, so
        // clearing a single chart or a fixed slot is not enough.
        top->lineups[chart][chart].player_id = id;
        top->lineups[chart][chart].position = 4;
        top->depth_charts[chart][2 + chart].starter = id;
        top->depth_charts[chart][10].utility1 = {id, 20, 0};
        top->depth_charts[chart][9].utility2 = {id, 30, 0};
        top->depth_charts[chart][5].defensive_sub = {id, 1, 1};
    }
    top->pitching_staff.rotation[2] = id;
    top->pitching_staff.closers[0] = id;
    top->pitching_staff.spot_starters[1] = id;
    top->pitching_staff.spot_start_pct[1] = 40;
    for (int32_t day = 0; day < TEAM_DAYS_PER_WEEK; ++day)
    {
        top->seven_day_lineups[day][8].player_id = id;
        top->seven_day_starters[day] = id;
    }
    player->is_active = player->is_on_dl = player->is_on_dl60 = player->is_on_secondary = 1;

    // With both flags false he keeps his roster and 40-man slots, and therefore is_on_secondary,
    // while the other three flags and his places in lineups, charts and staff are cleared.
    top->remove_player_from_rosters(player, false, false);

    EXPECT_EQ(count_id(top->roster, id), 1);
    EXPECT_EQ(count_id(top->forty_man_roster, id), 1);
    EXPECT_EQ(top->active_roster[3], 0) << "a hole, not a closed gap";
    EXPECT_EQ(top->active_roster[4], next);
    EXPECT_EQ(count_id(top->disabled_list, id), 0);
    for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
    {
        EXPECT_EQ(top->lineups[chart][chart].player_id, 0);
        EXPECT_EQ(top->lineups[chart][chart].position, 0);
        EXPECT_EQ(top->depth_charts[chart][2 + chart].starter, 0);
        EXPECT_EQ(top->depth_charts[chart][10].utility1.player_id, 0);
        EXPECT_EQ(top->depth_charts[chart][10].utility1.starts, 0);
        EXPECT_EQ(top->depth_charts[chart][9].utility2.starts, 0);
        EXPECT_EQ(top->depth_charts[chart][5].defensive_sub.player_id, 0);
        EXPECT_EQ(top->depth_charts[chart][5].defensive_sub.reserved, 0);
    }
    EXPECT_EQ(top->pitching_staff.rotation[2], 0);
    EXPECT_EQ(top->pitching_staff.closers[0], 0);
    EXPECT_EQ(top->pitching_staff.spot_starters[1], 0);
    EXPECT_EQ(top->pitching_staff.spot_start_pct[1], 0);
    for (int32_t day = 0; day < TEAM_DAYS_PER_WEEK; ++day)
    {
        EXPECT_EQ(top->seven_day_lineups[day][8].player_id, 0);
        EXPECT_EQ(top->seven_day_starters[day], 0);
    }
    EXPECT_EQ(player->is_active, 0);
    EXPECT_EQ(player->is_on_dl, 0);
    EXPECT_EQ(player->is_on_dl60, 0);
    EXPECT_EQ(player->is_on_secondary, 1) << "still on the 40-man roster";

    // An all-star team leaves the player's own flags alone.
    player->is_active = 1;
    // is_active was cleared by the first removal and is set again by hand; it must survive here
    // although his roster slot is emptied this time.
    top->allstar_team = 1;
    top->remove_player_from_rosters(player, true, true);
    EXPECT_EQ(player->is_active, 1);
    EXPECT_EQ(count_id(top->roster, id), 0);
}

TEST_F(OrganizationTest, AddsRefuseAFullRosterWithoutChangingAnything)
{
    // He is created on the rival and then taken off its rosters, but his team_id goes on naming
    // the rival. The refused adds below are measured against that link.
    PLAYER* newcomer = add_player(rival, false);
    const int32_t id = newcomer->id;
    rival->remove_player_from_rosters(newcomer, true, true);
    for (int32_t k = 0; k < TEAM_ROSTER_SIZE; ++k)
        if (top->roster[k] == 0)
            top->roster[k] = 10000 + k; // ids that name nobody fill the roster
    int32_t before[TEAM_ROSTER_SIZE];
    std::memcpy(before, top->roster, sizeof(before));

    EXPECT_FALSE(top->add_player_to_organization(newcomer));
    EXPECT_FALSE(top->add_player_to_roster(newcomer));
    EXPECT_EQ(std::memcmp(before, top->roster, sizeof(before)), 0);
    EXPECT_EQ(count_id(top->active_roster, id), 0);
    EXPECT_EQ(newcomer->team_id, rival->team_id) << "not linked to a team he has no slot on";
    EXPECT_EQ(newcomer->just_signed, 0);
    EXPECT_FALSE(top->add_player_to_organization(nullptr));

    // A free roster slot but a full active roster: on the roster only.
    top->roster[150] = 0;
    // The roster now has one hole, slot 150, and the active roster none. The add still reports
    // true, since the roster slot alone decides its result.
    for (int32_t k = 0; k < TEAM_ROSTER_SIZE; ++k)
        if (top->active_roster[k] == 0)
            top->active_roster[k] = 20000 + k;
    newcomer->designated_for_assignment = 1;
    newcomer->hidden = 1;
    EXPECT_TRUE(top->add_player_to_roster(newcomer));
    EXPECT_EQ(top->roster[150], id);
    EXPECT_EQ(count_id(top->active_roster, id), 0);
    EXPECT_EQ(newcomer->team_id, top->team_id);
    // A top club is its own organisation, so both ids are equal; on an affiliate organization_id
    // names the parent.
    EXPECT_EQ(newcomer->organization_id, top->team_id);
    EXPECT_EQ(newcomer->just_signed, 1);
    EXPECT_EQ(newcomer->designated_for_assignment, 0);
    EXPECT_EQ(newcomer->hidden, 0);
}

TEST_F(OrganizationTest, AddingToAnAffiliateLinksTheOrganisation)
{
    PLAYER* newcomer = add_player(rival, false);
    // He leaves the rival as a free agent, which gives the add a free_agent flag to clear.
    // draft_eligible is set by hand to the same effect.
    rival->remove_player_from_organization(newcomer, true, false);
    newcomer->draft_eligible = 1;
    ASSERT_TRUE(low_a->add_player_to_organization(newcomer));
    EXPECT_EQ(count_id(low_a->roster, newcomer->id), 1);
    // Unlike add_player_to_roster, which also tries the active roster, this add fills a roster
    // slot alone.
    EXPECT_EQ(count_id(low_a->active_roster, newcomer->id), 0);
    EXPECT_EQ(newcomer->team_id, low_a->team_id);
    EXPECT_EQ(newcomer->organization_id, top->team_id);
    EXPECT_EQ(newcomer->league_id, 3);
    EXPECT_EQ(newcomer->draft_eligible, 0);
    EXPECT_EQ(newcomer->free_agent, 0);
    expect_invariants(false, "after the add");
}

TEST_F(OrganizationTest, UniformNumbersAvoidEveryActivePlayersNumber)
{
    struct CASE
    {
        // worn holds the numbers of other active players, own is his number before the call and
        // expected the one after. The search goes upward from his own and wraps from 99 to 1: with
        // 99, 1 and 2 worn, 99 becomes 3. A number above 99 is kept even when shared, and a shared
        // 0 gives way to 1.
        std::vector<int32_t> worn;
        int32_t own;
        int32_t expected;
    } cases[] = {
        {{7}, 7, 8},
        {{7, 8, 9}, 7, 10},
        {{99}, 99, 1},
        {{99, 1, 2}, 99, 3},
        {{120}, 120, 120},
        {{5}, 6, 6},
        {{0}, 0, 1},
    };
    for (const CASE& c : cases)
    {
        // 200 lies outside 1 to 99 and so takes no number away. All 25 are set again because each
        // case leaves its numbers behind.
        for (int32_t i = 0; i < 25; ++i)
            database->get_player(top->active_roster[i])->uniform_number = 200;
        // The wearers sit in active slots whose roster slot of the same index is empty,
        // which a slot-by-slot pairing of the two groups would miss.
        for (size_t i = 0; i < c.worn.size(); ++i)
        {
            PLAYER* wearer = database->get_player(top->active_roster[10 + i]);
            wearer->uniform_number = static_cast<uint8_t>(c.worn[i]);
            top->roster[10 + i] = 0;
            top->roster[100 + i] = wearer->id;
        }
        PLAYER* player = database->get_player(top->active_roster[0]);
        player->uniform_number = static_cast<uint8_t>(c.own);
        top->fix_uniform_number(player);
        EXPECT_EQ(player->uniform_number, c.expected) << c.own;
        // False is expected in one row, the one with 120: another player wears it, so it is not
        // free, and yet he keeps it.
        EXPECT_EQ(top->is_uniform_number_free(c.expected, player), c.expected != c.own || c.own != 120);
    }
    // Every number taken: he keeps his own.
    PLAYER* player = database->get_player(top->active_roster[0]);
    // The comma makes both assignments one loop body. Slots 101 to 199 of the active roster get 99
    // more players, who wear 1 to 99 between them.
    for (int32_t n = 1; n <= 99; ++n)
        top->active_roster[100 + n] = add_player(rival, false)->id,
        database->get_player(top->active_roster[100 + n])->uniform_number = static_cast<uint8_t>(n);
    player->uniform_number = 50;
    top->fix_uniform_number(player);
    EXPECT_EQ(player->uniform_number, 50);
}

// Every player the team holds, by number: a number worn twice names both wearers.
std::string shared_numbers(const TEAM* team)
{
    // Maps a number to the first player found with it; emplace does not overwrite, so a third
    // wearer is also reported against the first. Ids 3, 8 and 9 all wearing 14 give " #14: 3 and 8
    // #14: 3 and 9". An empty string means no number is shared.
    std::map<int32_t, int32_t> wearer;
    std::string shared;
    for (int32_t id : team->roster)
        if (const PLAYER* player = id > 0 ? db->get_player(id) : nullptr)
            if (const auto [at, fresh] = wearer.emplace(player->uniform_number, id); !fresh)
                shared += " #" + std::to_string(player->uniform_number) + ": " + std::to_string(at->second) + " and " +
                          std::to_string(id);
    return shared;
}

TEST_F(OrganizationTest, EveryMoveOntoATeamLeavesItsNumbersUnique)
{
    CONTRACT_OFFER offer;
    offer.is_major = 1;
    offer.years = 1;
    offer.salary0 = 500000;
    // Both clubs must start without shared numbers, or the checks after each move would blame the
    // move.
    ASSERT_EQ(shared_numbers(top), "");
    ASSERT_EQ(shared_numbers(high_a), "");

    // A player on the disabled list keeps his number: the call-up made for him takes
    // another, and both wear their own once he is back.
    PLAYER* hurt = database->get_player(top->active_roster[2]);
    const uint8_t hurt_number = hurt->uniform_number;
    ASSERT_TRUE(top->place_on_disabled_list(hurt, false));
    PLAYER* call_up = database->get_player(high_a->active_roster[0]);
    // The clash is forced by hand, so the call-up has to change numbers even though the man he
    // meets is on the disabled list and not on the active roster.
    call_up->uniform_number = hurt_number;
    ASSERT_TRUE(top->add_to_active_roster(call_up));
    EXPECT_NE(call_up->uniform_number, hurt_number);
    ASSERT_TRUE(top->activate_from_disabled_list(hurt));
    EXPECT_EQ(hurt->uniform_number, hurt_number);
    EXPECT_EQ(shared_numbers(top), "") << "after a call-up for a player on the disabled list";

    // A reserve player's number is his too: a signing does not take it.
    PLAYER* reserve = database->get_player(top->roster[30]);
    ASSERT_EQ(count_id(top->active_roster, reserve->id), 0);
    PLAYER* signing = add_free_agent(4);
    signing->uniform_number = reserve->uniform_number;
    ASSERT_TRUE(top->sign_free_agent(signing, &offer, 0, true, true, false));
    EXPECT_EQ(shared_numbers(top), "") << "after a signing";

    // A demotion onto an affiliate whose player wears his number.
    PLAYER* demoted = database->get_player(top->active_roster[5]);
    // The number is taken from a player of the receiving club, so the clash arises on arrival
    // there.
    demoted->uniform_number = database->get_player(high_a->active_roster[3])->uniform_number;
    ASSERT_TRUE(top->demote_player(demoted, high_a->team_id));
    EXPECT_EQ(shared_numbers(high_a), "") << "after a demotion";

    // An affiliate's roster built again: of two players wearing one number the first in
    // slot order keeps it.
    PLAYER* first = database->get_player(high_a->roster[1]);
    PLAYER* second = database->get_player(high_a->roster[4]);
    second->uniform_number = first->uniform_number;
    const uint8_t kept = first->uniform_number;
    high_a->build_active_roster(false);
    EXPECT_EQ(first->uniform_number, kept);
    EXPECT_NE(second->uniform_number, kept);
    EXPECT_EQ(shared_numbers(high_a), "") << "after the affiliate's roster was built";

    // A saved game brought shared numbers along: the next day's bookkeeping settles them.
    for (int32_t i = 0; i < 6; ++i)
        database->get_player(low_a->roster[i])->uniform_number = 14;
    database->get_player(top->roster[0])->uniform_number = database->get_player(top->roster[1])->uniform_number;
    // The call on the top club settles the affiliate as well. On low_a six men wear 14: the first
    // in slot order keeps it, and the second moves up to 15.
    top->update_roster_status_daily();
    EXPECT_EQ(shared_numbers(top), "") << "after the day's bookkeeping";
    EXPECT_EQ(shared_numbers(low_a), "") << "after the day's bookkeeping";
    EXPECT_EQ(database->get_player(low_a->roster[0])->uniform_number, 14);
    EXPECT_EQ(database->get_player(low_a->roster[1])->uniform_number, 15);
}

TEST_F(OrganizationTest, SettlingATeamsNumbersKeepsANumberWhenEveryOtherIsWorn)
{
    // 99 numbers on the roster and one player more: he keeps the number he shares.
    for (int32_t n = 1; n <= 99; ++n)
    {
        // The men in slots 0 to 39 take 1 to 40 and 59 added players take 41 to 99, so roster slot
        // n - 1 wears number n.
        PLAYER* player = n <= 40 ? database->get_player(top->roster[n - 1]) : add_player(top, false);
        player->uniform_number = static_cast<uint8_t>(n);
    }
    ASSERT_EQ(top->count_roster(), 99);
    // The hundredth man: with every number from 1 to 99 worn the search finds nothing, and both he
    // and the man in slot 49 end with 50.
    PLAYER* extra = add_player(top, false);
    extra->uniform_number = 50;
    top->fix_uniform_numbers();
    EXPECT_EQ(extra->uniform_number, 50);
    EXPECT_EQ(database->get_player(top->roster[49])->uniform_number, 50);
    // One number freed: the later wearer takes it.
    database->get_player(top->roster[9])->uniform_number = 120;
    // Only 10 is free now. The search runs from 50 up to 99, goes on at 1 and stops at 10. Slot 49
    // comes earlier in the roster and therefore keeps 50.
    top->fix_uniform_numbers();
    EXPECT_EQ(extra->uniform_number, 10);
    EXPECT_EQ(database->get_player(top->roster[9])->uniform_number, 120) << "above 99 stays";
}

TEST_F(OrganizationTest, SettlingNumbersOfFullGroupsTakesEachPlayerOnceInTheGroupsOrder)
{
    // Every place of the three groups held, by 598 players who all wear 7; the first
    // active player is also on the roster and the disabled list, and must not be taken
    // for two other wearers of his own number.
    std::vector<PLAYER*> players;
    // Three groups of 200 make 600 places; the first player holds three of them, which leaves 597
    // for others and makes 598 players in all.
    for (int32_t i = 0; i < 3 * TEAM_ROSTER_SIZE - 2; ++i)
        players.push_back(add_player(rival, false));
    for (PLAYER* player : players)
        player->uniform_number = 7;
    size_t next = 0;
    for (int32_t* group : {top->active_roster, top->roster, top->disabled_list})
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
            group[i] = group != top->active_roster && i == 0 ? players[0]->id : players[next++]->id;
    ASSERT_EQ(next, players.size());

    top->fix_uniform_numbers();

    // The first wearer keeps 7, the next ones take 8 to 99 and then 1 to 6; once every
    // number is worn the rest keep theirs.
    const auto number_of = [&](int32_t slot)
    { return database->get_player(top->active_roster[slot])->uniform_number; };
    // Slot s of the active roster ends with 7 + s up to slot 92, which gets 99. Slots 93 to 98 get
    // 1 to 6, and slot 99 is the first to find nothing free.
    EXPECT_EQ(number_of(0), 7);
    EXPECT_EQ(number_of(1), 8);
    EXPECT_EQ(number_of(92), 99);
    EXPECT_EQ(number_of(93), 1);
    EXPECT_EQ(number_of(98), 6);
    EXPECT_EQ(number_of(99), 7);
    EXPECT_EQ(database->get_player(top->disabled_list[TEAM_ROSTER_SIZE - 1])->uniform_number, 7);
}

TEST_F(OrganizationTest, SettlingNumbersTakesTheActiveRosterFirstWhetherOrNotTheRosterMatchesItSlotForSlot)
{
    // Four men who all wear 5, on an emptied club; the active roster keeps its number
    // first, then the rest of the roster, then the disabled list, each man once.
    struct CASE
    {
        const char* label;
        // In the second row man 0 keeps 5 and man 1 takes 6, both from the active roster; man 3 on
        // the roster takes 7 before man 2 on the disabled list takes 8. A man placed in no group
        // keeps his 5.
        std::vector<int32_t> active, roster, disabled; // indexes of the four men
        int32_t expected[4];                           // their numbers after the fix
    } cases[] = {
        {"the roster is the active roster slot for slot", {0, 1}, {0, 1}, {2}, {5, 6, 7, 5}},
        {"the roster holds a man more", {0, 1}, {0, 1, 3}, {2}, {5, 6, 8, 7}},
        {"the roster in another order", {0, 1}, {1, 0, 3}, {}, {5, 6, 5, 7}},
        {"the active roster is a man short", {1}, {0, 1}, {2}, {6, 5, 7, 5}},
        {"a man on the list and the roster", {0, 1}, {0, 1}, {1, 3}, {5, 6, 5, 7}},
    };
    std::vector<PLAYER*> men;
    // The four belong to the rival, so the fix has to go by the slots and not by the players'
    // team_id.
    for (int32_t i = 0; i < 4; ++i)
        men.push_back(add_player(rival, false));
    for (const CASE& c : cases)
    {
        for (int32_t* group : {low_a->active_roster, low_a->roster, low_a->disabled_list})
            std::fill(group, group + TEAM_ROSTER_SIZE, 0);
        for (PLAYER* man : men)
            man->uniform_number = 5;
        const auto place = [&](int32_t* group, const std::vector<int32_t>& who)
        {
            for (size_t i = 0; i < who.size(); ++i)
                group[i] = men[static_cast<size_t>(who[i])]->id;
        };
        place(low_a->active_roster, c.active);
        place(low_a->roster, c.roster);
        place(low_a->disabled_list, c.disabled);
        low_a->fix_uniform_numbers();
        for (size_t i = 0; i < men.size(); ++i)
            EXPECT_EQ(men[i]->uniform_number, c.expected[i]) << c.label << ", man " << i;
    }
}

TEST_F(OrganizationTest, DailyServiceTimeOptionsAndWaiverCounters)
{
    LEAGUE* major = league(1);
    struct CASE
    {
        const char* what;
        // With a minimum of 172, a total of 0 or 1 service day divides to 0 years, which replaces
        // the 3 set beforehand. With a minimum of 0 the division is skipped and the 3 stays.
        int32_t min_service_days;
        int16_t active_days_before;
        uint8_t must_be_active;
        int16_t expect_days_this_year;
        int16_t expect_service_days;
        uint8_t expect_must_be_active;
        uint8_t expect_years;
    } cases[] = {
        {"89th day keeps the guarantee", 172, 88, 1, 89, 1, 1, 0},
        {"90th day ends it", 172, 89, 1, 90, 1, 0, 0},
        {"172nd day counts", 172, 171, 0, 172, 1, 0, 0},
        {"173rd day adds nothing", 172, 172, 0, 173, 0, 0, 0},
        {"no minimum: years left alone", 0, 10, 0, 11, 0, 0, 3},
    };
    for (const CASE& c : cases)
    {
        major->rules_min_service_days = static_cast<uint16_t>(c.min_service_days);
        PLAYER* player = database->get_player(top->active_roster[0]);
        player->mlb_service_days_this_year = c.active_days_before;
        player->mlb_service_days = 0;
        player->mlb_service_years = 3;
        player->must_be_active = c.must_be_active;
        top->update_roster_status_daily();
        EXPECT_EQ(player->mlb_service_days_this_year, c.expect_days_this_year) << c.what;
        EXPECT_EQ(player->mlb_service_days, c.expect_service_days) << c.what;
        EXPECT_EQ(player->must_be_active, c.expect_must_be_active) << c.what;
        EXPECT_EQ(player->mlb_service_years, c.expect_years) << c.what;
    }

    // A 40-man player optioned to an affiliate uses one option a season, never a fourth.
    major->rules_min_service_days = 172;
    // Slot 30 lies beyond the active players, so he earns no active days. The removal takes him
    // off the roster but leaves his 40-man slot, and the add links him to high_a: the two
    // conditions under which an option is used.
    PLAYER* optioned = database->get_player(top->forty_man_roster[30]);
    top->remove_player_from_rosters(optioned, true, false);
    ASSERT_TRUE(high_a->add_player_to_roster(optioned));
    PLAYER* spent = database->get_player(top->forty_man_roster[31]);
    top->remove_player_from_rosters(spent, true, false);
    ASSERT_TRUE(high_a->add_player_to_roster(spent));
    // Three used options are the limit; he meets the same conditions and must not get a fourth.
    spent->options_used = 3;
    optioned->is_on_waivers = 1;
    // One day left falls to 0 on the first update and stays there on the second, while
    // days_on_waivers reaches 2.
    optioned->days_on_waivers_left = 1;
    optioned->designated_for_assignment = 1;
    optioned->days_on_dfa_left = 0;
    optioned->secondary_service_days_this_year = 0;
    for (int32_t day = 0; day < 2; ++day)
        top->update_roster_status_daily();
    EXPECT_EQ(optioned->options_used, 1);
    EXPECT_EQ(optioned->option_used_this_year, 1);
    EXPECT_EQ(spent->options_used, 3);
    EXPECT_EQ(spent->option_used_this_year, 0);
    EXPECT_EQ(optioned->secondary_service_days_this_year, 2);
    EXPECT_EQ(optioned->mlb_service_days_this_year, 0);
    EXPECT_EQ(optioned->days_on_waivers_left, 0);
    EXPECT_EQ(optioned->days_on_waivers, 2);
    EXPECT_EQ(optioned->designated_for_assignment, 0) << "plays for another team of the organisation";
    expect_invariants(true, "after two days");

    // Outside the regular season only the waiver counters move.
    major->league_state = 0;
    const int16_t pro_days = optioned->pro_service_days;
    top->update_roster_status_daily();
    EXPECT_EQ(optioned->secondary_service_days_this_year, 2);
    EXPECT_EQ(optioned->pro_service_days, pro_days);
    EXPECT_EQ(optioned->days_on_waivers, 3);
}

TEST_F(OrganizationTest, ContractCheckSendsAStrayFreeAgentOffEveryTeamAndPaysTheMinimum)
{
    LEAGUE* major = league(1);
    major->rules_minimum_salary = 500000;
    // He sits on an affiliate while the check runs on the top club, so the walk must cover the
    // whole organisation.
    PLAYER* stray = database->get_player(high_a->roster[2]);
    stray->free_agent = 1;
    // A paid active player below the minimum is raised to it, every year of his contract.
    PLAYER* paid = database->get_player(top->active_roster[0]);
    paid->contract.is_major = 1;
    paid->contract.years = 2;
    paid->contract.salary0 = 300000;
    paid->contract.salary1 = 900000;
    // An active player without a contract gets the league's one-year minimum.
    PLAYER* unpaid = database->get_player(top->active_roster[1]);
    unpaid->contract.is_major = 0;

    top->check_organization_contracts();

    EXPECT_EQ(count_id(high_a->roster, stray->id), 0);
    EXPECT_EQ(stray->team_id, 0);
    // The list must drop him as well, not just the roster: 60 players less one leave 59.
    for (int32_t i = 0; i < top->player_list.count; ++i)
        EXPECT_NE(top->player_list.items[i], stray);
    EXPECT_EQ(top->player_list.count, 59);
    EXPECT_EQ(paid->contract.salary0, 500000);
    EXPECT_EQ(paid->contract.salary1, 900000);
    EXPECT_EQ(unpaid->contract.is_major, 1);
    EXPECT_EQ(unpaid->contract.years, 1);
    EXPECT_EQ(unpaid->contract.salary0, 500000);
    EXPECT_EQ(unpaid->contract.season_year, 2010);
    EXPECT_EQ(unpaid->contract.contract_team_id, top->team_id);

    // On the season's first day nobody's contract is replaced.
    PLAYER* other = database->get_player(top->active_roster[2]);
    other->contract.is_major = 0;
    // The arguments begin with day and month: this is 1 April 2010, and the player stripped of his
    // contract just before stays without one.
    database->world->date.set_date_and_time(1, 4, 2010, 12, 0, 0);
    top->check_organization_contracts();
    EXPECT_EQ(other->contract.is_major, 0);
    // Affiliates return at once.
    high_a->check_organization_contracts();
    // The list of high_a stays empty, because the check returns before building one for a team
    // with a parent.
    EXPECT_EQ(high_a->player_list.count, 0);
}

TEST_F(OrganizationTest, RemovalFromTheOrganisationResetsThePlayer)
{
    PLAYER* player = database->get_player(low_a->roster[4]);
    player->events.add(new PLAYER_EVENT());
    // The offer is held by the database and by the player's list. Removal empties the list and
    // marks the offer withdrawn but leaves the object itself alive, since it is read afterwards.
    CONTRACT_OFFER* offer = new CONTRACT_OFFER();
    database->add_contract_offer(offer);
    player->contract_offers.add(offer);
    // Everything from here on is set away from its reset value, so that each later comparison can
    // show a reset.
    player->strategy_stealing = 3;
    player->strategy_never_defensive_sub_for = 1;
    player->is_on_waivers = 1;
    player->trade_status = 2;
    player->must_be_active = 1;
    player->draft_protected = 1;
    player->contract.salary0 = 700000;
    player->contract.years = 2;
    player->morale = 40;
    player->morale_team_transactions = 100;

    // The call goes to the top club for a player on low_a's roster. With the first flag false the
    // status and strategy fields are reset while draft protection and the contract are kept.
    top->remove_player_from_organization(player, false, false);
    EXPECT_EQ(count_id(low_a->roster, player->id), 0);
    EXPECT_EQ(player->free_agent, 1);
    EXPECT_EQ(player->last_team_id, low_a->team_id);
    EXPECT_EQ(player->events.count, 0);
    EXPECT_EQ(player->contract_offers.count, 0);
    EXPECT_EQ(offer->withdrawn, 1);
    EXPECT_EQ(player->strategy_stealing, 0);
    EXPECT_EQ(player->strategy_never_defensive_sub_for, 0);
    EXPECT_EQ(player->is_on_waivers, 0);
    EXPECT_EQ(player->trade_status, 0);
    EXPECT_EQ(player->must_be_active, 0);
    EXPECT_EQ(player->draft_protected, 1) << "kept without the full reset";
    EXPECT_EQ(player->contract.salary0, 700000);

    // He is already off the roster, so this shows that the full reset also works on a player the
    // organisation no longer lists.
    top->remove_player_from_organization(player, true, false);
    EXPECT_EQ(player->draft_protected, 0);
    EXPECT_EQ(player->contract.is_major, 0);
    EXPECT_EQ(player->contract.years, 0);
    EXPECT_EQ(player->contract.salary0, 0);
    EXPECT_EQ(player->contract_extension.is_major, 1);
    EXPECT_EQ(player->morale, 0);
    EXPECT_EQ(player->morale_team_transactions, 0);
    expect_invariants(false, "after the release");
}

TEST_F(OrganizationTest, WaiverClaimsGoToTheWorseRecord)
{
    PLAYER* player = database->get_player(rival->roster[0]);
    rival->human_team = 1;
    rival->human_id = 1;
    TEAM* third = add_team("Third", 1, 0, 1);
    TEAM* foreign = add_team("Foreign", 4, 0, 1);
    add_league(4, 0, 1);
    struct CASE
    {
        const char* what;
        // claimer_ is the team that already has the claim, this_ the team that now tries. The
        // lower percentage wins, last season's breaks a tie, and if that ties too the earlier
        // claim stands: 0.5 against 0.5 and then 0.6 against 0.4 goes to the newcomer.
        double claimer_pct;
        double this_pct;
        double claimer_last;
        double this_last;
        bool expected;
    } cases[] = {
        {"worse record wins", 0.6, 0.4, 0.5, 0.5, true},
        {"better record loses", 0.4, 0.6, 0.5, 0.5, false},
        {"tie: lower last season wins", 0.5, 0.5, 0.6, 0.4, true},
        {"tie twice: the earlier claimer keeps him", 0.5, 0.5, 0.5, 0.5, false},
    };
    auto drop_history = [](TEAM* team) {
        // The entries are deleted before the list is cleared, so none is leaked and no pointer to
        // a freed one stays behind.
        for (int32_t i = 0; i < team->team_histories.count; ++i)
            delete static_cast<TEAM_HISTORY*>(team->team_histories.items[i]);
        team->team_histories.clear();
    };
    auto set_last_season = [&](TEAM* team, double pct) {
        drop_history(team);
        auto* season = new TEAM_HISTORY();
        season->record.pct = pct;
        team->team_histories.add(season);
    };
    for (const CASE& c : cases)
    {
        player->is_on_waivers = 1;
        player->claimed_team_id = top->team_id;
        top->record.pct = c.claimer_pct;
        third->record.pct = c.this_pct;
        set_last_season(top, c.claimer_last);
        set_last_season(third, c.this_last);
        news.mails.clear();
        EXPECT_EQ(third->claim_player_off_waivers(player), c.expected) << c.what;
        EXPECT_EQ(player->claimed_team_id, c.expected ? third->team_id : top->team_id) << c.what;
        if (c.expected)
            EXPECT_EQ(news.mails, std::vector<std::string>({"claim 4 5 " + std::to_string(player->id)})) << c.what;
        else
            EXPECT_TRUE(news.mails.empty()) << c.what;
    }
    // Without a history the current record stands for the last season.
    drop_history(third);
    // 456.7 thousandths come out as 457, so the value is rounded and not cut off.
    third->record.pct = 0.4567;
    EXPECT_EQ(third->compute_last_season_pct(), 457);
    EXPECT_EQ(third->last_season_pct, 457);
    player->claimed_team_id = third->team_id;
    // The claimer itself: its claim stands. A team of another top league cannot displace it.
    EXPECT_TRUE(third->claim_player_off_waivers(player));
    // 0.0 is the strongest claim by record, so the refusal comes from the league alone.
    foreign->record.pct = 0.0;
    EXPECT_FALSE(foreign->claim_player_off_waivers(player));
    // A displaced human claimer is told.
    third->human_team = 1;
    top->record.pct = 0.1;
    third->record.pct = 0.9;
    news.mails.clear();
    EXPECT_TRUE(top->claim_player_off_waivers(player));
    EXPECT_EQ(news.mails.front(), "invalid 5 " + std::to_string(player->id));
    // Taken back by his team before the claim: the waiver ends.
    player->waiver_recall = 1;
    // The 0.9 of third would lose to the 0.1 of top anyway, so the recall shows in the cleared
    // waiver flag and claim rather than in the false result.
    EXPECT_FALSE(third->claim_player_off_waivers(player));
    EXPECT_EQ(player->is_on_waivers, 0);
    EXPECT_EQ(player->claimed_team_id, 0);
    // A player whose team is gone loses his waiver state.
    player->is_on_waivers = 1;
    // No team has the id 999. The claim fails, and his waiver state is cleared in the same call.
    player->team_id = 999;
    EXPECT_FALSE(third->claim_player_off_waivers(player));
    EXPECT_EQ(player->is_on_waivers, 0);
    EXPECT_EQ(player->just_signed, 1);
}

TEST_F(OrganizationTest, ListsAffiliatesAndStaff)
{
    top->build_organization_player_list();
    // 40 on the top club and 10 on each affiliate. The top club comes first, so index 40 is the
    // first affiliate player.
    ASSERT_EQ(top->player_list.count, 60);
    EXPECT_EQ(static_cast<PLAYER*>(top->player_list.items[40])->team_id, low_a->team_id)
        << "affiliates in slot order";
    top->build_affiliates_player_list();
    EXPECT_EQ(top->player_list.count, 20);
    top->build_reserve_player_list();
    // 40 on the roster less the 25 active. A man on the disabled list is no reserve either, hence
    // 14 after the next step.
    EXPECT_EQ(top->player_list.count, 15);
    top->disabled_list[0] = top->roster[30];
    top->build_reserve_player_list();
    EXPECT_EQ(top->player_list.count, 14);
    top->build_disabled_list_player_list();
    EXPECT_EQ(top->player_list.count, 1);
    top->build_40_man_player_list();
    EXPECT_EQ(top->player_list.count, 40);

    PTRARRAY sorted;
    top->get_affiliates_sorted(&sorted);
    ASSERT_EQ(sorted.count, 2);
    EXPECT_EQ(sorted.items[0], high_a);
    EXPECT_TRUE(low_a->is_lowest_affiliate());
    EXPECT_FALSE(high_a->is_lowest_affiliate());
    EXPECT_FALSE(top->is_lowest_affiliate());
    EXPECT_EQ(low_a->get_parent_team(), top);

    top->head_scout = 7;
    EXPECT_EQ(low_a->get_head_scout_id(), 7);

    league(1)->rules_secondary_roster_limit = 40;
    // 40 men against a limit of 40 are not over it; 39 puts them over. A limit of 0 means no
    // limit, not a ban.
    EXPECT_FALSE(top->is_forty_man_roster_over_limit());
    top->forty_man_roster[100] = top->roster[0];
    league(1)->rules_secondary_roster_limit = 39;
    EXPECT_TRUE(top->is_forty_man_roster_over_limit());
    league(1)->rules_secondary_roster_limit = 0;
    EXPECT_FALSE(top->is_forty_man_roster_over_limit());

    EXPECT_TRUE(top->is_organization_in_regular_season());
    // One league in season is enough, at whichever level: with league 1 switched off the answer is
    // false, and league 3, where low_a plays, turns it true again.
    league(1)->league_state = 0;
    EXPECT_FALSE(top->is_organization_in_regular_season());
    league(3)->league_state = 2;
    EXPECT_TRUE(top->is_organization_in_regular_season());

    EXPECT_EQ(top->count_protected_players(), 0);
    database->get_player(low_a->roster[0])->draft_protected = 1;
    EXPECT_EQ(top->count_protected_players(), 1);
    EXPECT_FALSE(top->has_just_signed_player());
    database->get_player(high_a->roster[0])->just_signed = 1;
    EXPECT_TRUE(top->has_just_signed_player());
}

// The lists built from the groups' slots against a plain walk of the slots, over random
// slot patterns: gaps, ids past the players' table, ids whose record is gone, negative
// ids and groups of few and of many players (shorter and longer than the look-ahead).
TEST_F(OrganizationTest, GroupListsHoldThePlayersOfTheSlotsInSlotOrder)
{
    std::mt19937 draw(51);
    const int32_t known = database->players.count;
    // A record gone from the table leaves its slot empty.
    void* const gone = database->players.items[7];
    database->players.items[7] = nullptr;
    auto plain = [this](std::initializer_list<const int32_t*> groups)
    {
        // The expected list: groups in the order given, slots upward, with ids of 0 or less and
        // ids without a record left out, and with repeated players kept.
        std::vector<void*> list;
        for (const int32_t* slots : groups)
            for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
                if (slots[i] > 0)
                    if (PLAYER* player = database->get_player(slots[i]))
                        list.push_back(player);
        return list;
    };
    auto listed = [this]()
    { return std::vector<void*>(top->player_list.items, top->player_list.items + top->player_list.count); };
    for (int32_t round = 0; round < 300; ++round)
    {
        for (TEAM* team : {top, high_a, low_a})
        {
            std::fill(std::begin(team->roster), std::end(team->roster), 0);
            const int32_t filled = static_cast<int32_t>(draw() % 60);
            for (int32_t k = 0; k < filled; ++k)
            {
                // Two draws may hit the same slot, so filled, at most 59, is an upper bound on the
                // slots written.
                int32_t& slot = team->roster[draw() % TEAM_ROSTER_SIZE];
                const uint32_t kind = draw() % 20;
                // Of 20 kinds one gives an id up to 5 past the table, one gives 0, -1 or -2, and
                // the other 18 an id from 1 to known.
                slot = kind == 0   ? known + 1 + static_cast<int32_t>(draw() % 5)
                       : kind == 1 ? -static_cast<int32_t>(draw() % 3)
                                   : 1 + static_cast<int32_t>(draw() % static_cast<uint32_t>(known));
            }
        }
        std::copy(std::begin(top->roster), std::end(top->roster), std::begin(top->active_roster));

        top->build_organization_player_list();
        ASSERT_EQ(listed(), plain({top->roster, low_a->roster, high_a->roster})) << "round " << round;
        top->build_affiliates_player_list();
        ASSERT_EQ(listed(), plain({low_a->roster, high_a->roster})) << "round " << round;
        top->build_roster_player_list();
        ASSERT_EQ(listed(), plain({top->roster})) << "round " << round;
        top->build_active_roster_player_list();
        ASSERT_EQ(listed(), plain({top->active_roster})) << "round " << round;
    }
    database->players.items[7] = gone;
}

TEST_F(OrganizationTest, ForeignerLimits)
{
    struct CASE
    {
        // 0 means no limit and -1 admits nobody. With 3, one pitcher and one hitter leave room,
        // while 2 + 1 = 3 do not. A limit for the player's own role decides in place of the total:
        // 5 pitchers and 1 hitter exceed 3, but a hitter limit of 2 still lets a hitter in.
        int16_t limit;
        uint16_t pitcher_limit;
        uint16_t hitter_limit;
        bool pitcher;
        int32_t pitchers;
        int32_t hitters;
        bool expected;
    } cases[] = {
        {0, 0, 0, true, 9, 9, true},   {-1, 0, 0, true, 0, 0, false}, {3, 0, 0, true, 1, 1, true},
        {3, 0, 0, false, 2, 1, false}, {3, 1, 0, true, 1, 0, false},  {3, 0, 2, false, 5, 1, true},
    };
    LEAGUE* major = league(1);
    for (const CASE& c : cases)
    {
        major->rules_foreigner_limit = c.limit;
        major->rules_foreigner_pitcher_limit = c.pitcher_limit;
        major->rules_foreigner_hitter_limit = c.hitter_limit;
        PLAYER stranger;
        stranger.position = c.pitcher ? 1 : 6;
        stranger.nation_id = 77;
        major->nation_id = 1;
        ASSERT_TRUE(stranger.is_foreigner_for(1, top->team_id));
        EXPECT_EQ(top->can_add_foreigner(&stranger, major, c.pitchers, c.hitters), c.expected) << c.limit;
    }
}

TEST(PlayerMoraleEventTest, RosterEventsMoveTheTransactionsComponentAndSaturate)
{
    struct CASE
    {
        int32_t kind;
        // Kind 22 is tried at three ages because its cost depends on age: 0 at 23, -105 at 25 and
        // -263 at 28.
        int16_t age;
        int32_t change;
    } cases[] = {
        {16, 30, 100 / 5 + 20}, {17, 30, -(100 / 5 + 20)},
        {22, 23, 0},            {22, 28, -263},
        {22, 25, -105},          {23, 30, 75 + 100},
        {24, 30, -75 - 250},    {25, 30, 500}, // 575 held at the component's 500
        {26, 30, -75 - 100},    {99, 30, 0},
    };
    for (const CASE& c : cases)
    {
        PLAYER player;
        player.personality_play_for_winner = 100;
        player.personality_loyalty = 50;
        player.age = c.age;
        player.apply_morale_event(c.kind);
        EXPECT_EQ(player.morale_team_transactions, c.change) << c.kind << " at " << c.age;
    }
    PLAYER player;
    // Ten points from the bound, so the event overshoots and must be held at -500; the same is
    // done for the upper bound below.
    player.morale_team_transactions = -490;
    player.apply_morale_event(24);
    EXPECT_EQ(player.morale_team_transactions, -500);
    player.morale_team_transactions = 490;
    player.apply_morale_event(25);
    EXPECT_EQ(player.morale_team_transactions, 500);
}
} // namespace team_rosters_test

namespace team_rosters_test
{
TEST_F(OrganizationTest, AgeingCoreCountsTheBestSixOnly)
{
    struct CASE
    {
        // Three ages of 34 or more among the first six make a core in these rows. In the fourth
        // 34, 35 and 36 are among the six; in the fifth the third old player, 40, is seventh and
        // does not count.
        std::vector<int16_t> ages; // best player first
        bool expected;
    } cases[] = {
        {{34, 35, 36}, true},
        {{34, 35, 20}, false},
        {{34, 35}, false},
        {{20, 34, 35, 20, 36, 20, 40}, true},
        {{20, 34, 35, 20, 20, 20, 40}, false},
    };
    for (const CASE& c : cases)
    {
        PTRARRAY list;
        for (size_t i = 0; i < c.ages.size(); ++i)
        {
            PLAYER* player = database->get_player(top->roster[i]);
            player->age = c.ages[i];
            player->values.overall_value = static_cast<int16_t>(100 - i);
            // The list holds pointers, so a player can be added before the loop has set his age
            // and value; by the time of the call all are set.
            list.add(database->get_player(top->roster[c.ages.size() - 1 - i])); // given worst first
        }
        EXPECT_EQ(TEAM::has_aging_core(&list), c.expected) << c.ages.size();
    }
}

TEST_F(OrganizationTest, BestPlayerForAPositionGoesByOverallValue)
{
    top->build_roster_player_list();
    for (int32_t i = 0; i < top->player_list.count; ++i)
        static_cast<PLAYER*>(top->player_list.items[i])->values.overall_value = 0;
    std::vector<PLAYER*> shortstops;
    for (int32_t k = 0; k < 40; ++k)
        if (PLAYER* candidate = database->get_player(top->roster[k]); candidate->position == 6)
            shortstops.push_back(candidate);
    ASSERT_GE(shortstops.size(), 2u);
    PLAYER* short_a = shortstops[0];
    PLAYER* short_b = shortstops[1];
    short_a->values.overall_value = 50;
    short_b->values.overall_value = 70;
    EXPECT_EQ(top->get_best_player_for_role(6), short_b);
    EXPECT_EQ(top->get_second_best_player_for_role(6), short_a);
    // A pitcher is never the designated hitter unless that is his role.
    PLAYER* pitcher = nullptr;
    for (int32_t k = 0; pitcher == nullptr && k < 40; ++k)
        if (PLAYER* candidate = database->get_player(top->roster[k]); candidate->position == 1)
            pitcher = candidate;
    ASSERT_NE(pitcher, nullptr);
    // 99 beats the 70 of the best shortstop, so he would be chosen if pitchers were not passed
    // over.
    pitcher->values.overall_value = 99;
    EXPECT_EQ(top->get_best_player_for_role(10), short_b);
    pitcher->role = 10;
    EXPECT_EQ(top->get_best_player_for_role(10), pitcher);
}

// The lookups find the list in the comparator's order and sort it only when it is not:
// over sorted, nearly sorted, tie-reversed and shuffled lists with many equal values,
// each answer and the order left behind are those of a stable sort by the comparator.
TEST_F(OrganizationTest, RoleLookupsAnswerAsTheSortedListWhateverOrderTheyFind)
{
    top->build_roster_player_list();
    std::vector<void*> players(top->player_list.items, top->player_list.items + top->player_list.count);
    ASSERT_GE(players.size(), 20u);
    seed_random_generator(31);
    for (int32_t round = 0; round < 60; ++round)
    {
        SCOPED_TRACE(round);
        // Four possible values over at least 20 players make ties certain.
        for (void* item : players)
            static_cast<PLAYER*>(item)->values.overall_value =
                static_cast<int16_t>(get_random_number(4) * 10);
        PTRARRAY expected(10);
        for (void* item : players)
            expected.add(item);
        expected.sort(compare_players_by_overall_value, 0);
        // The expected order is also the starting point: every fourth round leaves it as it is,
        // the others disturb it in one of three ways.
        std::vector<void*> order(expected.items, expected.items + expected.count);
        if (round % 4 == 1)
        {
            // Sorted but for two neighbours swapped, often two of one value.
            const size_t at =
                static_cast<size_t>(get_random_number(static_cast<int32_t>(order.size()) - 1) - 1);
            std::swap(order[at], order[at + 1]);
        }
        else if (round % 4 == 2)
            // By value, but equal values with the smaller id first.
            std::stable_sort(order.begin(), order.end(),
                             [](const void* x, const void* y)
                             {
                                 const PLAYER* a = static_cast<const PLAYER*>(x);
                                 const PLAYER* b = static_cast<const PLAYER*>(y);
                                 return a->values.overall_value != b->values.overall_value
                                            ? a->values.overall_value > b->values.overall_value
                                            : a->id < b->id;
                             });
        else if (round % 4 == 3)
            for (size_t i = order.size() - 1; i > 0; --i)
                std::swap(order[i],
                          order[static_cast<size_t>(get_random_number(static_cast<int32_t>(i) + 1) - 1)]);
        const int32_t position = 2 + round % 8;
        const PLAYER* best = nullptr;
        const PLAYER* second = nullptr;
        // Stops at the second match. With fewer than two players at the position the missing
        // answers stay null, and the lookups must return null as well.
        for (int32_t i = 0; i < expected.count && second == nullptr; ++i)
            if (const PLAYER* p = static_cast<const PLAYER*>(expected.items[i]); p->position == position)
                (best == nullptr ? best : second) = p;
        // The list is refilled by hand, so the first lookup meets the disturbed order; the second
        // one meets whatever the first left.
        top->player_list.clear();
        for (void* item : order)
            top->player_list.add(item);
        EXPECT_EQ(top->get_best_player_for_role(position), best);
        EXPECT_EQ(top->get_second_best_player_for_role(position), second);
        ASSERT_EQ(top->player_list.count, expected.count);
        EXPECT_TRUE(std::equal(expected.items, expected.items + expected.count, top->player_list.items));
    }
}

TEST_F(OrganizationTest, TemporaryPlayersLeaveAndAreDeleted)
{
    low_a->build_roster_player_list();
    PLAYER* ghost = static_cast<PLAYER*>(low_a->player_list.items[3]);
    // Kept before the removal, which deletes the player: ghost must not be read afterwards.
    const int32_t id = ghost->id;
    ghost->temporary_player = 1;
    static_cast<PLAYER*>(low_a->player_list.items[4])->temporary_player = 1;
    low_a->remove_temporary_players();
    EXPECT_EQ(low_a->player_list.count, 8);
    EXPECT_EQ(count_id(low_a->roster, id), 0);
    // The roster had no gaps before him, so list index 3 is roster slot 3, and it is left as a
    // hole.
    EXPECT_EQ(low_a->roster[3], 0);
    EXPECT_EQ(low_a->count_roster(), 8);
}
} // namespace team_rosters_test
