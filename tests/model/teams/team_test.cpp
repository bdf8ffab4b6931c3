/*
 * Checks TEAM and its helpers against values worked out by hand or by a plain scan of the same
 * data. Tests that need no open game build a local TEAM, write its public slot arrays and fields
 * directly, call a method, then read back both its answer and the places it should have changed or
 * left alone. In those arrays 0 marks an empty place and gaps between filled slots are allowed, so
 * many cases ask about id 0 or put ids far apart. Tests on TeamDatabaseTest reach players, coaches
 * and world rules through the global db, which the fixture opens before the test body and resets
 * after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/teams/team_roster_slots.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace team_test
{
TEST(TeamTest, SlotsHoldAnIdAsAPlainScanFindsIt)
{
    // Random groups of every length up to the 200 slots, the id asked absent, empty (0),
    // negative or placed at each slot (block edges and the tail included).
    std::mt19937 generator(62);
    // Counts the rounds whose right answer is yes, so that the bounds after the loop can prove
    // that both answers were really exercised.
    int32_t found = 0;
    for (int32_t round = 0; round < 3000; ++round)
    {
        int32_t slots[TEAM_ROSTER_SIZE] = {};
        // The modulus is one more than the slot count, so count runs from 0 to 200 and covers both
        // an empty group and a full one.
        const int32_t count = static_cast<int32_t>(generator() % (TEAM_ROSTER_SIZE + 1));
        for (int32_t& slot : slots)
            slot = generator() % 3 == 0 ? 0 : 1 + static_cast<int32_t>(generator() % 5000);
        int32_t id = 1 + static_cast<int32_t>(generator() % 5000);
        // The four kinds of round are: id planted inside the searched part, id 0, a negative id
        // planted anywhere, and a random id left to chance.
        switch (round % 4)
        {
        case 0:
            // With count 0 there is no slot to plant in, and the modulo below would divide by
            // zero.
            if (count > 0)
                slots[generator() % static_cast<uint32_t>(count)] = id;
            break;
        case 1:
            id = 0;
            break;
        case 2:
            id = -id;
            // The slot is drawn from the whole array, not from the first count slots. With count
            // 50 and the id at slot 120 the right answer is no, which catches a search that reads
            // past count.
            slots[generator() % TEAM_ROSTER_SIZE] = id;
            break;
        default:
            break;
        }
        // Zero gets no special treatment here: asking for id 0 is answered yes as soon as one of
        // the first count slots is empty.
        const bool expected = std::find(slots, slots + count, id) != slots + count;
        EXPECT_EQ(team_slots_hold(slots, count, id), expected) << "round " << round << " count " << count;
        found += expected ? 1 : 0;
    }
    // About 750 planted ids, nearly 750 zeros and half of the 750 negative ids should be found,
    // roughly 1,870 of 3,000. The generator has a fixed seed and a sequence set by the C++
    // standard, so the total does not vary between runs.
    EXPECT_GT(found, 1000);
    EXPECT_LT(found, 2500);
    // The team's own questions ask it of their whole group.
    TEAM team("A", "A", "A");
    // Slot 199 is the last one, and 16 and 15 lie on either side of a block edge. Id 78 sits only
    // in the forty-man group, so the active roster must deny it below.
    team.active_roster[TEAM_ROSTER_SIZE - 1] = 77;
    team.forty_man_roster[16] = 78;
    team.disabled_list[15] = 79;
    EXPECT_TRUE(team.is_on_active_roster(77));
    EXPECT_TRUE(team.is_on_40_man_roster(78));
    EXPECT_TRUE(team.is_on_disabled_list(79));
    EXPECT_FALSE(team.is_on_active_roster(78));
}

TEST(TeamTest, AGroupIndexHoldsExactlyTheGroupsIds)
{
    // Random groups from empty to all 200 slots filled, with repeated, negative and
    // colliding ids (multiples of the table's size): every id asked (held, absent, 0)
    // is answered as a scan of the slots answers.
    std::mt19937 generator(6264);
    int32_t held = 0;
    for (int32_t round = 0; round < 400; ++round)
    {
        int32_t slots[TEAM_ROSTER_SIZE] = {};
        // The fill is a percentage from 0 to 100: at 0 no slot passes the test below, at 100 every
        // slot does.
        const uint32_t fill = generator() % 101;
        for (int32_t& slot : slots)
            if (generator() % 100 < fill)
            {
                // A quarter of the ids are multiples of 512, from 512 to 20480, so that many of
                // them compete for the same place in the table. Small ranges also make repeats
                // likely.
                const int32_t id = generator() % 4 == 0 ? static_cast<int32_t>(512 * (1 + generator() % 40))
                                                        : 1 + static_cast<int32_t>(generator() % 3000);
                slot = generator() % 10 == 0 ? -id : id;
            }
        const team_rosters_impl::GROUP_INDEX index(slots);
        for (int32_t ask = 0; ask < 60; ++ask)
        {
            // Every third ask takes the value of a slot, which may be 0 or negative. The others
            // range from -2000 to 21999, wide enough to reach past the largest id stored.
            int32_t id = ask % 3 == 0 ? slots[generator() % TEAM_ROSTER_SIZE]
                                      : static_cast<int32_t>(generator() % 24000) - 2000;
            if (ask == 1)
                id = 0;
            // Unlike team_slots_hold, the index must answer no for 0 even when the group has empty
            // slots, so the scan's answer is overruled for that id.
            const bool expected =
                id != 0 && std::find(std::begin(slots), std::end(slots), id) != std::end(slots);
            EXPECT_EQ(index.contains(id), expected) << "round " << round << " id " << id;
            held += expected ? 1 : 0;
        }
    }
    // About 8,000 of the 24,000 asks are drawn from slots, and on average half of those slots are
    // filled. The bound makes sure that yes answers are common enough to mean something.
    EXPECT_GT(held, 3000);
}

TEST(TeamTest, AFilledSlotWalkMeetsEveryNonZeroSlotInSlotOrder)
{
    // Random groups from empty to all 200 slots filled, negative ids among them, and a
    // single id at each slot in turn (the edges of every sixteen and the last eight
    // slots included): the walk meets exactly the slots a plain scan finds, in order.
    const auto plain = [](const int32_t* slots)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
            if (slots[i] != 0)
                ids.push_back(slots[i]);
        return ids;
    };
    // Collects what the walk hands to its callback, in call order, so that comparing the two
    // vectors checks order and repeats as well as membership.
    const auto walked = [](const int32_t* slots)
    {
        std::vector<int32_t> ids;
        team_rosters_impl::for_each_filled_slot(slots, [&ids](int32_t id) { ids.push_back(id); });
        return ids;
    };
    std::mt19937 generator(7202);
    for (int32_t round = 0; round < 400; ++round)
    {
        int32_t slots[TEAM_ROSTER_SIZE] = {};
        const uint32_t fill = generator() % 101;
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
            if (generator() % 100 < fill)
            {
                const int32_t id = 1 + static_cast<int32_t>(generator() % 30000);
                // Adding i * 30000 gives each slot its own range of positive values: slot 0 holds
                // 1 to 30000, slot 1 holds 30001 to 60000. Two slots met in the wrong order
                // therefore cannot look equal. The largest value is 6,000,000, well inside int32.
                slots[i] = generator() % 8 == 0 ? -id : id + i * 30000;
            }
        ASSERT_EQ(walked(slots), plain(slots)) << "round " << round;
    }
    for (int32_t at = 0; at < TEAM_ROSTER_SIZE; ++at)
        for (int32_t id : {at + 1, -1 - at})
        {
            int32_t slots[TEAM_ROSTER_SIZE] = {};
            slots[at] = id;
            ASSERT_EQ(walked(slots), std::vector<int32_t>{id}) << "slot " << at;
        }
}

TEST(TeamTest, LogoFileNameIsMadeFileSafe)
{
    // In the expected names dots vanish, spaces and the characters / : | become underscores, and
    // one underscore joins name and nickname. So "../../etc" first loses its dots, leaving two
    // slashes that turn into "__etc". The joining underscore stays even when both parts are empty.
    struct CASE
    {
        const char* name;
        const char* nickname;
        const char* logo_file;
    } cases[] = {
        {"Mt. Vernon", "Night Owls", "Mt_Vernon_Night_Owls"},
        {"St. Louis", "", "St_Louis_"},
        {"../../etc", "passwd", "__etc_passwd"},
        {"A/B", "C:D|E", "A_B_C_D_E"},
        {"", "", "_"},
    };
    for (const CASE& c : cases)
    {
        TEAM team(c.name, "X", c.nickname);
        EXPECT_STREQ(team.logo_file.c_str(), c.logo_file) << c.name;
    }
}

TEST(TeamTest, NewTeamDefaults)
{
    TEAM team("A", "B", "C");
    EXPECT_EQ(team.background_color, 1);
    EXPECT_EQ(team.third_color, 2);
    EXPECT_EQ(team.text_color, 0);
    EXPECT_EQ(team.allow_beards, 1);
    EXPECT_EQ(team.get_jersey_id(), -1);
    // A team without a logo still hands out an image that can be asked for its size; it is 0 wide
    // and has no pixels.
    EXPECT_EQ(team.get_logo_image().get_width(), 0);
    EXPECT_FALSE(team.get_logo_image().has_pixels());
    EXPECT_EQ(team.team_histories.grow_step, 10);
    EXPECT_EQ(team.game_results.grow_step, 200);
    EXPECT_EQ(team.player_list.grow_step, 200);
}

TEST(TeamTest, NameWithAndWithoutNickname)
{
    // An empty or null name gives a single space, and the nickname is then left out even when
    // asked for. An empty nickname adds no trailing space to the name.
    struct CASE
    {
        const char* name;
        const char* nickname;
        bool with_nickname;
        const char* expected;
    } cases[] = {
        {"Springfield", "Owls", true, "Springfield Owls"},
        {"Springfield", "Owls", false, "Springfield"},
        {"Springfield", "", true, "Springfield"},
        {"", "Owls", true, " "},
        {nullptr, nullptr, false, " "},
    };
    for (const CASE& c : cases)
    {
        TEAM team(c.name, "X", c.nickname);
        EXPECT_STREQ(team.get_name(c.with_nickname).c_str(), c.expected);
    }
}

TEST(TeamTest, NameInYearComesFromTheFirstHistoryWithAName)
{
    TEAM team("Now", "N", "Nicks");
    auto add_history = [&](int32_t year, const char* name, const char* nickname)
    {
        auto* history = new TEAM_HISTORY();
        history->year = year;
        history->name = name;
        history->nickname = nickname;
        team.team_histories.add(history);
    };
    // The first record of 2001 has no name, so the search must go on to the second one. That one
    // has no nickname, and the team's current "Nicks" must not be borrowed for it.
    add_history(2001, "", "Blank");
    add_history(2001, "Then", "");
    add_history(2002, "Later", "Lates");
    EXPECT_STREQ(team.get_name_in_year(2001, true).c_str(), "Then");
    EXPECT_STREQ(team.get_name_in_year(2002, true).c_str(), "Later Lates");
    // No record exists for 2003, so the current name and nickname answer.
    EXPECT_STREQ(team.get_name_in_year(2003, true).c_str(), "Now Nicks");
}

TEST(TeamTest, UniformColoursFallBackAndRememberTheTeamColour)
{
    TEAM team;
    team.background_color = 0x112233;
    team.text_color = 0x445566;
    // The getter writes to the team: while the cap colour is 0 it takes the background colour and
    // stores it in ballcaps_main_color, as the next check shows.
    EXPECT_EQ(team.get_cap_main_color(), 0x112233);
    EXPECT_EQ(team.ballcaps_main_color, 0x112233);
    EXPECT_EQ(team.get_jersey_main_color(), 0x112233);
    EXPECT_EQ(team.get_jersey_secondary_color(), 0x445566);
    EXPECT_EQ(team.get_jersey_pin_stripes_color(), 0x445566);
    EXPECT_EQ(team.jersey_pin_stripes_color, 0x445566);
    // A remembered colour no longer follows the team colour; 0 brings the fallback back.
    team.background_color = 0x999999;
    EXPECT_EQ(team.get_cap_main_color(), 0x112233);
    // Zero means "not chosen", so the next read falls back again and picks up the background
    // colour of that moment, 0x999999.
    team.set_cap_main_color(0);
    EXPECT_EQ(team.get_cap_main_color(), 0x999999);
}

TEST(TeamTest, SettingTheJerseyStyleDropsTheCachedImage)
{
    TEAM team;
    team.jersey_image_cache = new IMAGE(4, 4);
    team.cap_image_cache = new IMAGE(2, 2); // freed by the destructor
    // A cached picture belongs to the style it was drawn for, so the setter must leave the pointer
    // null as well as store the new id.
    team.set_jersey_id(3);
    EXPECT_EQ(team.jersey_image_cache, nullptr);
    EXPECT_EQ(team.get_jersey_id(), 3);
}

TEST(TeamTest, FanInterestIsKeptWithinOneToHundred)
{
    struct CASE
    {
        int16_t interest;
        int16_t modifier;
        // The expected value is interest plus modifier, held between 1 and 100: 95 + 10 = 105
        // gives 100, while 5 - 5 = 0 and 5 - 10 = -5 both give 1.
        int32_t expected;
    } cases[] = {{95, 10, 100}, {5, -5, 1}, {5, -10, 1}, {50, 3, 53}, {100, 0, 100}};
    for (const CASE& c : cases)
    {
        TEAM team;
        team.finances.fan_interest = c.interest;
        team.finances.fan_modifier = c.modifier;
        EXPECT_EQ(team.get_fan_interest(), c.expected) << c.interest << " " << c.modifier;
    }
}

TEST(TeamTest, NetIncomeAndBalanceUseTheirOwnSeason)
{
    TEAM team;
    team.finances.gate_revenue = 1000;
    team.finances.media_revenue = 200;
    team.finances.cash = 50;
    team.finances.other_revenue = 999; // not counted
    team.finances.scouting_budget = 100;
    team.finances.player_expenses = 700;
    team.last_finances.playoff_revenue = 30;
    team.last_finances.stadium_expenses = 40;
    // Net income comes from the current season: 1000 + 200 + 50 - 100 - 700 = 450. The balance
    // comes from last_finances: 30 - 40 = -10.
    EXPECT_EQ(team.get_net_income(), 450);
    EXPECT_EQ(team.compute_balance(), -10);
    team.finances.gate_revenue = INT32_MAX;
    team.finances.media_revenue = 1; // wraps like the stored int32 sum, no overflow trap
    // The expected value is computed unsigned, where wrapping is defined. INT32_MAX + 1 becomes
    // 0x80000000, and adding 50 and taking off 800 brings it back into the positive range, to
    // 2147482898.
    EXPECT_EQ(team.get_net_income(), static_cast<int32_t>(0x80000000u + 50u - 800u));
}

TEST(TeamTest, HistoryQueries)
{
    TEAM team;
    team.league_id = 100;
    team.sub_league_id = 1;
    EXPECT_EQ(team.get_last_season_playoff_result(), 0);
    auto add_history = [&](int32_t year, int32_t league, uint8_t made, uint8_t won)
    {
        auto* history = new TEAM_HISTORY();
        history->year = year;
        history->league_id = league;
        // The year 2002 gets sub-league 2, which differs from the team's own 1, so the lookup
        // below can tell a recorded answer from the fallback.
        history->sub_league_id = year - 2000;
        history->made_playoffs = made;
        history->won_playoffs = won;
        team.team_histories.add(history);
    };
    add_history(2001, 100, 1, 1);
    add_history(2002, 101, 1, 0);
    // The last record in the list decides: 0 without any history, 1 for reaching the playoffs, 2
    // for winning them. The win of 2001 no longer counts here because 2002 follows it.
    EXPECT_EQ(team.get_last_season_playoff_result(), 1);
    add_history(2003, 100, 1, 1);
    EXPECT_EQ(team.get_last_season_playoff_result(), 2);
    // A null entry must be skipped by the queries that follow, which walk the history list.
    team.team_histories.add(nullptr);
    EXPECT_EQ(team.count_championships(), 2);
    EXPECT_EQ(team.get_history_sub_league_id(2002), 2);
    // No season of 1990 is recorded, so the team's current sub-league, 1, is the answer.
    EXPECT_EQ(team.get_history_sub_league_id(1990), 1);
    EXPECT_TRUE(team.has_played_in_league(101));
    EXPECT_FALSE(team.has_played_in_league(102));
    team.team_histories.remove_at(team.team_histories.count - 1);
}

// The sub-league of a year asked again and again (the leaders' places ask it of the
// season being played, which has no history season yet) follows every change between
// two asks: the club moved, a season of the year added, the season's own sub-league
// changed, the list reordered.
TEST(TeamTest, TheSubLeagueOfAYearFollowsTheHistoryBetweenAsks)
{
    TEAM team;
    team.sub_league_id = 1;
    // Keeps the test's own pointers to the seasons, since it empties the team's list at the end
    // and then has to free them itself.
    std::vector<TEAM_HISTORY*> made;
    auto season = [&](int32_t year, uint8_t sub_league)
    {
        auto* history = new TEAM_HISTORY();
        history->year = year;
        history->sub_league_id = sub_league;
        made.push_back(history);
        return history;
    };
    team.team_histories.add(season(2001, 0));
    EXPECT_EQ(team.get_history_sub_league_id(2002), 1);
    team.sub_league_id = 0;
    EXPECT_EQ(team.get_history_sub_league_id(2002), 0) << "the club moved";
    team.team_histories.add(season(2002, 2));
    EXPECT_EQ(team.get_history_sub_league_id(2002), 2) << "the season of the year added";
    static_cast<TEAM_HISTORY*>(team.team_histories.items[1])->sub_league_id = 3;
    EXPECT_EQ(team.get_history_sub_league_id(2002), 3) << "its sub-league changed";
    // The list still has two entries, but index 1 now holds 2001 with sub-league 0. An answer
    // remembered by index or checked only against the length of the list would go wrong here.
    std::swap(team.team_histories.items[0], team.team_histories.items[1]);
    EXPECT_EQ(team.get_history_sub_league_id(2002), 3) << "the list reordered, as long as it was";
    EXPECT_EQ(team.get_history_sub_league_id(2001), 0);
    // Both zeros have different sources: 2001 has its own record with sub-league 0, while 2003 has
    // none and takes the team's current value.
    EXPECT_EQ(team.get_history_sub_league_id(2003), 0);
    // The list is emptied before the deletes so that the team, which is destroyed later, holds no
    // pointers to freed seasons.
    team.team_histories.clear();
    for (TEAM_HISTORY* history : made)
        delete history;
}

TEST(TeamTest, RosterCountsAndMembership)
{
    TEAM team;
    // The ids are spread out with gaps, up to the last slot, so a count that stopped at the first
    // empty slot would be wrong.
    team.roster[0] = 1;
    team.roster[5] = 2;
    team.roster[199] = 3;
    team.active_roster[7] = 2;
    team.forty_man_roster[1] = 3;
    team.disabled_list[190] = 4;
    EXPECT_EQ(team.count_roster(), 3);
    EXPECT_EQ(team.count_active_roster(), 1);
    EXPECT_EQ(team.count_40_man_roster(), 1);
    // Ids 1 and 3 are on the roster but not active; id 2 is on both and is left out.
    EXPECT_EQ(team.count_roster_players_not_active(), 2);
    EXPECT_TRUE(team.is_on_active_roster(2));
    EXPECT_TRUE(team.is_on_40_man_roster(3));
    EXPECT_TRUE(team.is_on_disabled_list(4)); // all 200 slots are searched
    EXPECT_FALSE(team.is_on_active_roster(1));
}

TEST(TeamTest, DisabledListAddsOnlyIntoStoredSlots)
{
    TEAM team;
    for (int32_t i = 0; i < TEAM_STORED_DISABLED_LIST_SLOTS; i++)
        ASSERT_TRUE(team.add_to_disabled_list(1000 + i)) << i;
    // The adds filled the slots from the front, so i = 165 put 1165 into slot 165, the last one
    // stored.
    EXPECT_EQ(team.disabled_list[165], 1165);
    // Slots 166 and up would not survive a save: the add is refused.
    EXPECT_FALSE(team.add_to_disabled_list(5));
    EXPECT_EQ(team.disabled_list[166], 0);
    EXPECT_FALSE(team.is_on_disabled_list(5));
    // A freed stored slot is taken again; doubles and empty ids are refused.
    team.disabled_list[40] = 0;
    // Id 1001 already sits in slot 1, so it is refused although slot 40 is free. The add of 5
    // afterwards lands in slot 40, which shows that neither refusal used it up.
    EXPECT_FALSE(team.add_to_disabled_list(1001));
    EXPECT_FALSE(team.add_to_disabled_list(0));
    EXPECT_TRUE(team.add_to_disabled_list(5));
    EXPECT_EQ(team.disabled_list[40], 5);
}

TEST(TeamTest, PitchingStaffRoles)
{
    TEAM team;
    TEAM_PITCHING_STAFF& staff = team.pitching_staff;
    staff.rotation[4] = 10;
    staff.spot_starters[0] = 10;
    staff.spot_start_pct[0] = 40;
    staff.spot_starters[1] = 11;
    staff.spot_start_pct[1] = 30;
    staff.mop_up[1] = 12;
    staff.middle_relief[3] = 13;
    staff.setup[0] = 14;
    staff.closers[1] = 15;
    staff.rotation_size = 5;
    // Id 10 is both in the rotation and a spot starter, and the rotation wins with role 1. Id 0
    // must get role 0, although the unfilled places of the staff hold 0 too.
    struct CASE
    {
        int32_t id;
        int32_t role;
    } cases[] = {{10, 1}, {11, 2}, {12, 3}, {13, 4}, {14, 5}, {15, 6}, {16, 0}, {0, 0}};
    for (const CASE& c : cases)
        EXPECT_EQ(team.get_pitching_staff_role(c.id), c.role) << c.id;

    // Only the named role is cleared, together with its start percentage; the same pitcher keeps
    // his place in the rotation.
    team.remove_from_pitching_role(TEAM_ROLE_SPOT_STARTER, 10);
    EXPECT_EQ(staff.spot_start_pct[0], 0);
    EXPECT_EQ(staff.rotation[4], 10);
    team.remove_from_pitching_role(9, 10); // unknown role: nothing
    EXPECT_EQ(staff.rotation[4], 10);
    // This call takes no role: it finds the spot starter by id and clears his percentage with him.
    team.remove_from_pitching_staff(11);
    EXPECT_EQ(staff.spot_starters[1], 0);
    EXPECT_EQ(staff.spot_start_pct[1], 0);
    EXPECT_EQ(staff.rotation_size, 5);
}

TEST(TeamTest, DepthChartPlacesAPlayerOnce)
{
    TEAM team;
    auto& chart = team.depth_charts[1];
    // The arguments are chart, position, player and place, where place 0 is the starter, 1 and 2
    // are the utility places and 3 is the defensive substitute.
    team.set_depth_chart_player(1, 2, 7, 1); // utility 1 at catcher
    EXPECT_EQ(chart[2].utility1.player_id, 7);
    EXPECT_EQ(chart[2].utility1.starts, 1);
    team.set_depth_chart_player(1, 2, 7, 2); // moves to utility 2, starts code 0
    EXPECT_EQ(chart[2].utility1.player_id, 0);
    EXPECT_EQ(chart[2].utility2.player_id, 7);
    EXPECT_EQ(chart[2].utility2.starts, 0);
    team.set_depth_chart_player(1, 5, 7, 0); // starter at 3B
    team.set_depth_chart_player(1, 2, 7, 0); // starter at C: off 3B and off utility
    EXPECT_EQ(chart[2].starter, 7);
    EXPECT_EQ(chart[2].utility2.player_id, 0);
    EXPECT_EQ(chart[5].starter, 0);
    // As a defensive substitute he can't also start, so his start at another position of the same
    // chart is cleared.
    team.set_depth_chart_player(1, 9, 7, 3); // defensive sub in RF leaves every start
    EXPECT_EQ(chart[2].starter, 0);
    EXPECT_EQ(chart[9].defensive_sub.player_id, 7);
    // Charts are independent, and bad indexes are ignored.
    EXPECT_EQ(team.depth_charts[0][9].defensive_sub.player_id, 0);
    // Chart 4 and position 13 lie outside the chart. Such a call must return before it removes the
    // player from anywhere, which the check of position 9 below confirms.
    team.set_depth_chart_player(4, 2, 7, 0);
    team.set_depth_chart_player(1, 13, 7, 0);
    // The last argument decides whether the defensive substitute's place is cleared as well: false
    // leaves him there, true takes him out.
    team.remove_from_depth_chart_entry(1, 9, 7, false);
    EXPECT_EQ(chart[9].defensive_sub.player_id, 7);
    team.remove_from_depth_chart_entry(1, 9, 7, true);
    EXPECT_EQ(chart[9].defensive_sub.player_id, 0);
}

TEST(TeamTest, DepthChartMoves)
{
    TEAM team;
    auto& chart = team.depth_charts[0];
    // Two starters swap.
    chart[3].starter = 1;
    chart[4].starter = 2;
    // The arguments are chart, position left, player, position reached and place there. Player 1
    // goes from position 3 to the start at 4, and the man he displaces goes back to 3.
    team.move_depth_chart_player(0, 3, 1, 4, 0);
    EXPECT_EQ(chart[3].starter, 2);
    EXPECT_EQ(chart[4].starter, 1);
    // A utility player dropped on a starter: he starts there and the starter takes his place.
    chart[6].utility1 = {5, 1, 0};
    chart[7].starter = 6;
    // The call is written from the starter's side: player 6 leaves the start at position 7 for the
    // first utility place at 6, and player 5 gets that start in return.
    team.move_depth_chart_player(0, 7, 6, 6, 1);
    EXPECT_EQ(chart[7].starter, 5);
    EXPECT_EQ(chart[6].utility1.player_id, 6);
    EXPECT_EQ(chart[6].utility1.starts, 1); // moves keep the int16 fields
    // Dropped on a place that does not hold the player: nothing.
    team.move_depth_chart_player(0, 8, 99, 7, 0);
    EXPECT_EQ(chart[7].starter, 5);
}

TEST(TeamTest, LineupSwapAndPosition)
{
    TEAM team;
    auto& lineup = team.lineups[2];
    lineup[0] = {1, 8};
    lineup[3] = {2, 2};
    // The arguments are lineup, player and target spot. Player 1 goes from spot 0 to spot 3 and
    // player 2 comes back to spot 0, while the positions 8 and 2 do not travel with them.
    team.swap_lineup_spot(2, 1, 3);
    EXPECT_EQ(lineup[3].player_id, 1);
    EXPECT_EQ(lineup[3].position, 2); // positions stay with the spots
    EXPECT_EQ(lineup[0].player_id, 2);
    team.swap_lineup_spot(2, 50, 1); // not in the lineup
    EXPECT_EQ(lineup[1].player_id, 0);
    // A position can be held by one spot at a time. Player 1 now bats in spot 3, so spot 0, which
    // still carries 8 after the swap, is set to 0.
    team.set_lineup_position(2, 1, 8); // the old holder of position 8 loses it
    EXPECT_EQ(lineup[0].position, 0);
    EXPECT_EQ(lineup[3].position, 8);
    team.remove_from_lineup(2, 1);
    EXPECT_EQ(lineup[3].player_id, 0);
    EXPECT_EQ(lineup[3].position, 0);
}

TEST(TeamTest, GameLineupKeepsTheLastSpotForThePitcher)
{
    struct CASE
    {
        int32_t filled; // spots 0..filled-1 hold players 1..filled
        int32_t target;
        bool forced;
        bool placed;
    } cases[] = {
        {7, 8, false, true},  // two empty: placed
        {8, 8, false, false}, // last empty spot stays free
        {8, 8, true, true},   // unless forced
        {8, 2, false, true},  // an occupied spot: replaces its occupant
    };
    for (const CASE& c : cases)
    {
        TEAM team;
        for (int32_t i = 0; i < c.filled; i++)
            team.game_lineup[i] = {i + 1, static_cast<uint8_t>(i + 1)};
        team.put_in_game_lineup(50, c.target, c.forced);
        EXPECT_EQ(team.is_in_game_lineup(50), c.placed) << c.filled << " " << c.target;
        if (c.placed)
        {
            // The newcomer does not inherit the fielding position of the man he replaces: spot 2
            // had position 3 and must now show 0.
            EXPECT_EQ(team.game_lineup[c.target].position, 0);
        }
    }
    // A player already in the lineup moves rather than doubling.
    TEAM team;
    team.game_lineup[0] = {5, 3};
    team.put_in_game_lineup(5, 4, false);
    EXPECT_EQ(team.game_lineup[0].player_id, 0);
    EXPECT_EQ(team.game_lineup[4].player_id, 5);
}

TEST(TeamTest, SevenDayLineupAndStarter)
{
    TEAM team;
    team.set_seven_day_starter(2, 9);
    EXPECT_EQ(team.seven_day_starters[2], 9);
    // Putting the starter into the lineup takes him off the mound.
    team.put_in_seven_day_lineup(2, 9, 0);
    EXPECT_EQ(team.seven_day_starters[2], 0);
    EXPECT_EQ(team.seven_day_lineups[2][0].player_id, 9);
    // With eight batters the ninth spot is kept for the pitcher unless the day uses the DH.
    for (int32_t i = 1; i < 8; i++)
        team.seven_day_lineups[2][i].player_id = 20 + i;
    team.put_in_seven_day_lineup(2, 30, 8);
    EXPECT_EQ(team.seven_day_lineups[2][8].player_id, 0);
    // The flag belongs to one day, here day 2. The same call that was refused a moment ago is now
    // accepted.
    team.seven_day_dh_flags[2] = 1;
    team.put_in_seven_day_lineup(2, 30, 8);
    EXPECT_EQ(team.seven_day_lineups[2][8].player_id, 30);
    // The exclusion works both ways: naming a batter as the day's starter empties his lineup spot.
    team.set_seven_day_starter(2, 30);
    EXPECT_EQ(team.seven_day_lineups[2][8].player_id, 0);
    // Player 30 is by now only the starter, so this checks that removal from the day's lineup
    // clears the starter's place too.
    team.remove_from_seven_day_lineup(2, 30);
    EXPECT_EQ(team.seven_day_starters[2], 0);
    // Days run from 0 to 6. Nothing is read back; the call just has to return without touching a
    // place beyond the arrays.
    team.set_seven_day_starter(7, 1); // no such day
}

TEST(TeamTest, StaffIdsAndJobs)
{
    TEAM team;
    team.general_manager = 4;
    team.manager = 4; // one person in two slots: the manager is found first
    team.head_scout = 5;
    team.doctor = 6;
    team.owner = 7;
    EXPECT_EQ(team.get_staff_id(STAFF_JOB_SCOUTING_DIRECTOR), 5);
    EXPECT_EQ(team.get_staff_id(STAFF_JOB_TEAM_DOCTOR), 6);
    // The owner is kept outside the staff lookup in both directions: his job gives id 0, and his
    // id 7 gives no job.
    EXPECT_EQ(team.get_staff_id(STAFF_JOB_OWNER), 0);
    EXPECT_EQ(team.get_staff_job(4), STAFF_JOB_MANAGER);
    EXPECT_EQ(team.get_staff_job(6), STAFF_JOB_TEAM_DOCTOR);
    EXPECT_EQ(team.get_staff_job(7), STAFF_JOB_NONE);
    // Unfilled staff slots hold 0, so id 0 has to be turned away rather than matched with the
    // first empty job.
    EXPECT_EQ(team.get_staff_job(0), STAFF_JOB_NONE);
}

TEST(TeamTest, DraftListRenumberingKeepsOrderAndTies)
{
    TEAM team;
    auto add = [&](int32_t player, int32_t key, int32_t rank)
    {
        auto* entry = new DRAFT_LIST();
        entry->player_id = player;
        entry->list_key = key;
        entry->rank = rank;
        team.draft_lists.add(entry);
        return entry;
    };
    DRAFT_LIST* a = add(1, 1, 2);
    DRAFT_LIST* b = add(2, 1, 5);
    DRAFT_LIST* c = add(3, 1, 5);
    DRAFT_LIST* d = add(4, 1, 9);
    DRAFT_LIST* other = add(5, 2, 7);
    DRAFT_LIST* far = add(6, 1, 1500);
    // Ranks 2, 5, 5, 9 under key 1 close up to 1, 2, 2, 3: gaps disappear, equal ranks stay equal
    // and the next one follows without a jump. Key 2 is left alone, and so is the entry far out at
    // rank 1500.
    team.renumber_draft_list(1);
    EXPECT_EQ(a->rank, 1);
    EXPECT_EQ(b->rank, 2);
    EXPECT_EQ(c->rank, 2);
    EXPECT_EQ(d->rank, 3);
    EXPECT_EQ(other->rank, 7);
    EXPECT_EQ(far->rank, 1500);
    EXPECT_EQ(team.find_draft_list(1, 3), d);
    EXPECT_EQ(team.find_draft_list(2, 3), nullptr);
    EXPECT_TRUE(team.draft_list_reaches_rank(2, 7));
    EXPECT_FALSE(team.draft_list_reaches_rank(2, 8));

    // The entries keep their place and rank and only trade player ids, so a, still at rank 1, now
    // names player 4.
    team.swap_draft_list_players(1, 4, 1);
    EXPECT_EQ(a->player_id, 4);
    EXPECT_EQ(d->player_id, 1);
    team.swap_draft_list_players(1, 5, 1); // 5 is on another key: nothing
    EXPECT_EQ(d->player_id, 1);
    team.delete_draft_lists();
    EXPECT_EQ(team.draft_lists.count, 0);
}

TEST(TeamTest, CountPlayersAtPositionUsesRolesForPitchers)
{
    TEAM team;
    PLAYER catcher, starter, closer;
    catcher.position = 2;
    starter.position = 1;
    starter.role = 11;
    closer.position = 1;
    closer.role = 13;
    team.player_list.add(&catcher);
    team.player_list.add(&starter);
    team.player_list.add(&closer);
    EXPECT_EQ(team.count_players_at_position(2), 1);
    EXPECT_EQ(team.count_players_at_position(11), 1);
    // Asking for plain position 1 finds nobody, because both pitchers are counted under their
    // roles 11 and 13.
    EXPECT_EQ(team.count_players_at_position(1), 0);
    // The players are locals declared after the team and are destroyed before it, so the list is
    // emptied while its pointers are still valid.
    team.player_list.clear();
}

TEST(TeamTest, PtrarrayContains)
{
    PTRARRAY list;
    // Both ints hold 0, so a comparison by value would wrongly find b; the search must compare
    // addresses.
    int a = 0, b = 0;
    list.add(&a);
    EXPECT_TRUE(ptrarray_contains(&a, list));
    EXPECT_FALSE(ptrarray_contains(&b, list));
}

// Organisation links and staff positions need the open game.
class TeamDatabaseTest : public ::testing::Test
{
  protected:
    // This member is initialised when the fixture is constructed, which is before SetUp, so the
    // paths are registered by the time the database is created.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    void SetUp() override
    {
        db = new DATABASE("team.lg");
        db->world = new WORLD();
    }
    void TearDown() override
    {
        // The databases are reset before the test paths are removed, the reverse of the order in
        // which they were set up.
        reset_databases();
        database_test_paths::remove_database_test_paths();
    }
};

TEST_F(TeamDatabaseTest, AWalkOfIdsMeetsEachRecordInTheirOrder)
{
    // More ids than the walk asks for ahead, with ids of no record (0, negative, past the
    // last) and repeats among them, at its start, middle and end.
    for (int32_t i = 0; i < 20; ++i)
        db->add_player(new PLAYER());
    const int32_t ids[] = {5, 0, 1, 999, 20, 5, -3, 2, 3, 4, 6, 7, 8, 21, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 19};
    const int32_t n = static_cast<int32_t>(std::size(ids));
    for (int32_t length : {0, 1, 5, 13, n})
    {
        std::vector<int32_t> met;
        std::vector<int32_t> asked;
        // The first callback gets records asked for ahead of time, read-only; the second is the
        // actual visit. Recording both separately lets the test check each on its own.
        team_rosters_impl::for_each_player_of(
            ids, length, [&](const PLAYER* ahead) { asked.push_back(ahead->id); },
            [&](PLAYER* p) { met.push_back(p->id); });
        std::vector<int32_t> wanted;
        for (int32_t k = 0; k < length; ++k)
            if (const PLAYER* p = db->get_player(ids[k]))
                wanted.push_back(p->id);
        EXPECT_EQ(met, wanted) << length;
        // Only records are asked for ahead, each one the walk meets.
        for (int32_t id : asked)
            EXPECT_NE(std::find(wanted.begin(), wanted.end(), id), wanted.end()) << length;
        if (length == n)
        {
            // Of the 26 ids five have no record (0 twice, 999, -3 and 21). The 21 left are the 20
            // players, with number 5 met twice.
            EXPECT_EQ(met.size(), 21u);
        }
    }
}

TEST_F(TeamDatabaseTest, AffiliatesRelinkPlayersAndCoaches)
{
    TEAM* parent = new TEAM("P", "P", "P");
    TEAM* farm = new TEAM("F", "F", "F");
    db->add_team(parent, false);
    db->add_team(farm, false);
    PLAYER* player = new PLAYER();
    db->add_player(player);
    // The ids are read back from the records, so the team and the player must already have been
    // added to db at this point.
    player->team_id = farm->team_id;
    farm->roster[3] = player->id;
    farm->roster[4] = 999; // no such player: skipped
    COACH* coach = new COACH();
    db->add_coach(coach);
    coach->team_id = farm->team_id;

    parent->add_affiliate(farm->team_id, true);
    EXPECT_EQ(parent->affiliates[0], farm->team_id);
    EXPECT_TRUE(parent->has_affiliates());
    EXPECT_EQ(farm->parent_team_id, parent->team_id);
    EXPECT_EQ(player->organization_id, parent->team_id);
    EXPECT_EQ(coach->organization_id, parent->team_id);
    // The farm's player list is filled from its roster ids; 999 has no record, which leaves one
    // player.
    EXPECT_EQ(farm->player_list.count, 1);

    parent->remove_affiliate(farm->team_id, true);
    EXPECT_FALSE(parent->has_affiliates());
    EXPECT_EQ(farm->parent_team_id, 0);
    // Without a parent the farm is its own organisation, so its people point to the farm's id and
    // not to 0.
    EXPECT_EQ(player->organization_id, farm->team_id);
    EXPECT_EQ(coach->organization_id, farm->team_id);

    // A full organisation takes no 21st affiliate.
    for (int32_t i = 0; i < TEAM_MAX_AFFILIATES; i++)
        parent->add_affiliate(100 + i, false);
    parent->add_affiliate(farm->team_id, false);
    EXPECT_EQ(parent->affiliates[19], 119);
    for (int32_t id : parent->affiliates)
        EXPECT_NE(id, farm->team_id);
}

TEST_F(TeamDatabaseTest, StaffPositionsFollowTheWorldRules)
{
    // A general manager exists only on a computer-run top team. Coaches depend on the coaching
    // flag and the scouting director on the scouting flag, each regardless of the other. The
    // doctor is there without scouting, and the extra scout is refused even with both flags on.
    struct CASE
    {
        int32_t job;
        uint8_t coaching;
        uint8_t scouting;
        int32_t parent;
        uint8_t human;
        bool expected;
    } cases[] = {
        {STAFF_JOB_GENERAL_MANAGER, 1, 1, 0, 0, true},
        {STAFF_JOB_GENERAL_MANAGER, 1, 1, 3, 0, false}, // affiliate
        {STAFF_JOB_GENERAL_MANAGER, 1, 1, 0, 1, false}, // human-run top team
        {STAFF_JOB_MANAGER, 1, 1, 3, 1, false},
        {STAFF_JOB_MANAGER, 1, 1, 0, 1, true},
        {STAFF_JOB_BENCH_COACH, 1, 1, 3, 0, false},
        {STAFF_JOB_TEAM_DOCTOR, 1, 0, 0, 1, true},
        {STAFF_JOB_PITCHING_COACH, 1, 0, 3, 1, true},
        {STAFF_JOB_PITCHING_COACH, 0, 1, 0, 0, false},
        {STAFF_JOB_SCOUTING_DIRECTOR, 0, 1, 0, 0, true},
        {STAFF_JOB_SCOUTING_DIRECTOR, 1, 0, 0, 0, false},
        {STAFF_JOB_SCOUT_1, 1, 1, 0, 0, false},
    };
    for (const CASE& c : cases)
    {
        // The world is shared by all the cases, so both flags are set anew for each one; the team
        // is a fresh local that is not added to db.
        db->world->complete_coaching_system = c.coaching;
        db->world->complete_scouting_system = c.scouting;
        TEAM team;
        team.parent_team_id = c.parent;
        team.human_team = c.human;
        // The human flag is cast for the message because a uint8_t would be printed as a
        // character.
        EXPECT_EQ(team.has_staff_position(c.job), c.expected)
            << c.job << " " << c.parent << " " << int(c.human);
    }
}
} // namespace team_test
