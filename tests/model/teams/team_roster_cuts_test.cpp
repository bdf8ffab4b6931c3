/*
 * Exercises how an organization trims and spreads its players: the weight for keeping a man, the
 * test whether he is too good for a level, the daily cut, the 40-man rebuild and the assignment to
 * affiliates. The tests of the rebuild and the assignment build the organization list first, then
 * calculate player values, then make the call under test. The assignment works on a separate
 * PTRARRAY filled from player_list and takes the men it places out of it. Results are read from
 * roster counts, free_agent flags and transaction texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/world/sub_league.h"
#include "tests/model/teams/organization_fixture.h"
#include "util/random_numbers.h"

namespace team_roster_cuts_test
{
using organization_fixture::count_id;
using organization_fixture::OrganizationTest;

class RosterCutsTest : public organization_fixture::SeededOrganizationTest
{
  protected:
    // A spare player of the top team (on its roster only), given a shape by his index:
    // starters, relievers and every fielding position in turn.
    PLAYER* add_spare(int32_t index)
    {
        PLAYER* player = add_player(top, false);
        const int32_t kind = index % 12;
        // Kinds 0 to 2 are pitchers, and kinds 3 to 10 become positions 2 to 9. Kind 11 would give
        // 10, so it wraps to 2 + 11 % 8 = 5. A round of 12 spares thus has three pitchers and two
        // men at position 5.
        player->position = static_cast<uint8_t>(kind < 3 ? 1 : kind - 1 > 9 ? 2 + kind % 8 : kind - 1);
        // Kind 0 is the starter, with role 11 and high endurance; kinds 1 and 2 are relievers with
        // role 12. Fielders get role 0.
        player->role = player->position == 1 ? (kind == 0 ? 11 : 12) : 0;
        player->pitching_ratings_misc.endurance = kind == 0 ? 150 : 20;
        // The value rises with the index, so spares with different indexes never tie on it.
        player->values.overall_value = static_cast<int16_t>(100 + index);
        return player;
    }

    // Both ends of the id range are included, and ids without a player are skipped. The team does
    // not matter: whoever in the range is a free agent counts.
    int32_t count_released(int32_t first_id, int32_t last_id) const
    {
        int32_t n = 0;
        for (int32_t id = first_id; id <= last_id; ++id)
            if (const PLAYER* player = database->get_player(id))
                n += player->free_agent;
        return n;
    }
};

TEST_F(RosterCutsTest, KeepWeightTable)
{
    LEAGUE* major = league(1);
    struct CASE
    {
        const char* what;
        int32_t salary;
        uint8_t years;
        int32_t extension;
        int16_t service_days;
        uint8_t service_years;
        uint16_t draft_year;
        uint8_t must_be_active;
        double weight;
    };
    // Most rows set one reason for keeping a man and leave the rest at zero, so a wrong part shows
    // by itself. The last row also has a draft year worth -0.08, yet expects exactly 100: the
    // must-be-active weight replaces the sum instead of joining it.
    const CASE cases[] = {
        {"between the sixth and seventh level", 12000000, 1, 0, 0, 0, 0, 0, 0.35},
        {"below the first level", 500000, 1, 0, 0, 0, 0, 0, 0.0},
        {"third level with two years left", 1500000, 2, 0, 0, 0, 0, 0, 0.1},
        {"an extension", 0, 1, 600000, 0, 0, 0, 0, 0.15},
        {"service days and two years", 0, 1, 0, 1, 2, 0, 0, 0.035},
        {"nine service years", 0, 1, 0, 1, 9, 0, 0, 0.1},
        {"drafted this year", 0, 1, 0, 0, 0, 2010, 0, -0.08},
        {"drafted three years ago", 0, 1, 0, 0, 0, 2007, 0, -0.02},
        {"must be active", 0, 1, 0, 0, 0, 2010, 1, 100.0},
    };
    PLAYER* player = database->get_player(top->roster[0]);
    for (const CASE& c : cases)
    {
        // The same player serves for each row, so every field a row relies on is written again,
        // including those set to zero.
        player->contract.clear();
        player->contract.years = c.years;
        player->contract.salary0 = c.salary;
        // The second year matters to the row with two years left; in the others the contract ends
        // after the first.
        player->contract.salary1 = c.salary;
        player->contract_extension.clear();
        player->contract_extension.salary0 = c.extension;
        player->mlb_service_days = c.service_days;
        player->mlb_service_years = c.service_years;
        player->draft_year = c.draft_year;
        player->must_be_active = c.must_be_active;
        EXPECT_NEAR(player->get_keep_weight(major), c.weight, 1e-9) << c.what;
    }
    // The other parts are set to zero below, so a salary of 20,000,000 would be the one thing left
    // to give weight. With financials off it must give none.
    major->rules_financials = false;
    player->must_be_active = 0;
    player->draft_year = 0;
    player->contract.salary0 = 20000000;
    player->mlb_service_days = 0;
    player->mlb_service_years = 0;
    EXPECT_EQ(player->get_keep_weight(major), 0.0) << "no salary part without financials";
}

TEST_F(RosterCutsTest, TooGoodForALevelAgainstTheParentsScaledLevel)
{
    LEAGUE* major = league(1);
    // Averages belong to the major league, and the lower league's bar is a share of them: 1000 x
    // 0.35 = 350 for position 4. The comparison is strict, so 351 is above the level and 350 is
    // not.
    major->position_value_avg[4] = 1000;
    major->position_value_avg[11] = 800;
    PLAYER* player = database->get_player(low_a->roster[0]);
    player->position = 4;
    player->best_position_work = 4;
    player->values.overall_value = 351; // single A keeps 0.35: 350
    EXPECT_TRUE(player->is_above_league_level(league(3)));
    player->values.overall_value = 350;
    EXPECT_FALSE(player->is_above_league_level(league(3)));
    player->position = 1;
    // A pitcher is measured by his role, here index 11 of the averages, and by his pitching value.
    player->role = 11;
    player->values.pitching_value = 281; // 800 x 0.35 = 280
    EXPECT_TRUE(player->is_above_league_level(league(3)));
    EXPECT_TRUE(player->is_above_league_level(league(1))) << "no parent league";
    // At this level even a pitching value of 0 counts as too good, so the averages play no part.
    league(3)->league_level = 6;
    player->values.pitching_value = 0;
    EXPECT_TRUE(player->is_above_league_level(league(3))) << "a rookie league";
}

TEST_F(RosterCutsTest, TheDailyCutReleasesOnlyBeyondTheLimitPlusFive)
{
    league(3)->rules_active_roster_limit = 5;
    // Remembered before anyone is cut, because the released men are later counted over the id
    // range from this player to the last one added.
    const int32_t first = low_a->roster[0];
    // Ten players: the limit plus five. Nobody goes.
    EXPECT_FALSE(top->manage_roster_changes());
    EXPECT_EQ(low_a->count_roster(), 10);
    // Three more, none protected: three go.
    for (int32_t i = 0; i < 3; ++i)
        add_player(low_a, true)->age = 30;
    // The age is set for the original ten as well, so that youth does not protect them from the
    // cut.
    for (int32_t id : low_a->roster)
        if (PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
            player->age = 30;
    // Index 12 is the thirteenth and last man. It must be read before the cut, which empties
    // slots.
    const int32_t last = low_a->roster[12];
    EXPECT_TRUE(top->manage_roster_changes());
    EXPECT_EQ(low_a->count_roster(), 10);
    EXPECT_EQ(count_released(first, last), 3);
    top->update_roster_status_daily();
    expect_invariants(true, "after the cut");
    // Drafted this season, they are all protected however weak.
    for (int32_t i = 0; i < 2; ++i)
        add_player(low_a, true);
    PLAYER* fresh = add_player(low_a, true);
    fresh->age = 30;
    fresh->signing_hold_days = 10;
    for (int32_t id : low_a->roster)
        if (PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
            player->draft_year = 2010;
    // The roster is again three over the ten allowed, as before the first cut, but this time the
    // call must release nobody and return false.
    EXPECT_FALSE(top->manage_roster_changes());
    EXPECT_EQ(low_a->count_roster(), 13);
    // His factor: drafted this year -0.08, drafted lately +0.2, signed lately +0.15, an
    // affiliate's player of 30 (22 - 30) x 0.05.
    EXPECT_NEAR(fresh->keep_factor, -0.08 + 0.2 + 0.15 - 0.4, 1e-9);
}

TEST_F(RosterCutsTest, The40ManRebuildDesignatesThoseWhoDropOff)
{
    LEAGUE* major = league(1);
    // The limit drops to 30 while the top team has 40 players, which forces men off the 40-man
    // roster.
    major->rules_secondary_roster_limit = 30;
    major->rules_waiver_period_length = 3;
    for (int32_t id : top->roster)
        if (PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
        {
            // With the options used up, a man who drops off must go through irrevocable waivers,
            // which the loop below checks.
            player->options_used = 3;
            player->years_protected_from_rule_5 = 99;
        }
    top->build_organization_player_list();
    top->calculate_player_values(0, nullptr, false);
    top->manage_40_man_roster();
    const int32_t on_40 = top->count_40_man_roster();
    EXPECT_GE(on_40, 25);
    EXPECT_LE(on_40, 30);
    int32_t waived = 0;
    for (int32_t id : top->roster)
        if (PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
            if (player->was_on_secondary && !player->selected_for_40_man)
            {
                ++waived;
                EXPECT_EQ(player->is_on_waivers, 1) << id;
                EXPECT_EQ(player->irrevocable_waivers, 1) << "out of options: " << id;
                EXPECT_EQ(player->designated_for_assignment, 1) << id;
                EXPECT_EQ(count_id(top->forty_man_roster, id), 0);
            }
    // Going from 40 men to 30 at most drops at least 10. Without this check, the loop above could
    // pass without having looked at anyone.
    EXPECT_GE(waived, 10);
    const std::string lines = top->day_all_transactions_text.c_str();
    EXPECT_NE(lines.find(" was designated for assignment, placed on waivers and taken off the 40-man roster.\n"),
              std::string::npos);
    top->update_roster_status_daily();
    expect_invariants(true, "after the 40-man rebuild");
}

TEST_F(RosterCutsTest, SpreadOverThreeAffiliatesPlacesEveryProtectedSparePlayer)
{
    TEAM* middle = add_team("Middle", 2, 1, 3);
    // The third affiliate has to be entered in the top team's list, or the spread would not reach
    // it.
    top->affiliates[2] = middle->team_id;
    for (int32_t league_id : {2, 3})
        league(league_id)->rules_active_roster_limit = 25;
    for (int32_t i = 0; i < 40; ++i)
        add_spare(i);
    // The hold is given to every player in the database, not just to the new spares, so that
    // everybody is protected and must find a place.
    for (int32_t i = 0; i < database->players.count; ++i)
        static_cast<PLAYER*>(database->players.items[i])->signing_hold_days = 90;
    top->build_organization_player_list();
    top->calculate_player_values(0, nullptr, false);
    PTRARRAY players(100);
    for (int32_t i = 0; i < top->player_list.count; ++i)
        players.add(top->player_list.items[i]);
    const int32_t before = players.count;
    top->assign_players_to_affiliates(&players, false);
    const int32_t spread = high_a->count_roster() + middle->count_roster() + low_a->count_roster();
    // With at most 25 on each of three affiliates, the total of 75 below can be reached only if
    // each is exactly full.
    EXPECT_LE(high_a->count_roster(), 25);
    EXPECT_LE(middle->count_roster(), 25);
    EXPECT_LE(low_a->count_roster(), 25);
    // 15 spare top players, 20 affiliates' players and 40 new ones: 75 places for 75.
    EXPECT_EQ(spread, 75);
    EXPECT_EQ(players.count, before - 75);
    // Whoever is still in the list was not placed, and that may only be a man of the top team's
    // active roster.
    for (int32_t i = 0; i < players.count; ++i)
        EXPECT_TRUE(top->is_on_active_roster(static_cast<PLAYER*>(players.items[i])->id));
    top->update_roster_status_daily();
    expect_invariants(true, "after the spread");
}

TEST_F(RosterCutsTest, LeftoversAreReleasedUnlessProtected)
{
    for (int32_t league_id : {2, 3})
        league(league_id)->rules_active_roster_limit = 25;
    for (int32_t i = 0; i < 40; ++i)
        add_spare(i);
    top->build_organization_player_list();
    top->calculate_player_values(0, nullptr, false);
    PTRARRAY players(100);
    for (int32_t i = 0; i < top->player_list.count; ++i)
        players.add(top->player_list.items[i]);
    // Passing true lets the leftovers be dealt with, while the test above passes false. The spares
    // have no signing hold set here, so they can be released.
    top->assign_players_to_affiliates(&players, true);
    EXPECT_EQ(low_a->count_roster(), 25);
    EXPECT_LE(high_a->count_roster(), 25);
    // 75 spare players for 50 places: the rest are released.
    int32_t released = 0;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(database->players.items[i]))
            released += player->free_agent;
    // The two affiliates take 50 at most, so at least 25 must go. The count covers the whole
    // database and relies on nobody being a free agent beforehand.
    EXPECT_EQ(released, 75 - high_a->count_roster() - low_a->count_roster());
    top->update_roster_status_daily();
    expect_invariants(true, "after the spread with leftovers");
}

TEST_F(RosterCutsTest, AnAffiliateTakesItsRelieversByPitchingValueWhateverTheirOverallOrder)
{
    // Relievers whose pitching values run against their overall values, all above the
    // fixture's players: the higher affiliate's relief corps is the best of them by
    // pitching value, each man once, after the build has ordered the pool by overall.
    for (int32_t league_id : {2, 3})
        league(league_id)->rules_active_roster_limit = 25;
    std::vector<PLAYER*> relievers;
    for (int32_t i = 0; i < 30; ++i)
    {
        // The index modulo 12 is always 1 or 2, the two reliever kinds: i = 0, 1, 2, 3 gives 1, 2,
        // 13, 14.
        PLAYER* player = add_spare(12 * (i / 2) + 1 + i % 2); // a reliever's shape
        player->signing_hold_days = 90;
        relievers.push_back(player);
    }
    top->build_organization_player_list();
    top->calculate_player_values(0, nullptr, false);
    for (size_t i = 0; i < relievers.size(); ++i)
    {
        // These values are written after calculate_player_values, so that its results do not
        // replace them. Overall value rises from 2000 to 2290 while pitching value falls from 3000
        // to 2710, which makes the two orders exact opposites.
        PLAYER_VALUES& v = relievers[i]->team_values;
        v.overall_value = static_cast<int16_t>(2000 + 10 * i);
        v.pitching_value = static_cast<int16_t>(3000 - 10 * i);
    }
    PTRARRAY players(100);
    for (int32_t i = 0; i < top->player_list.count; ++i)
        players.add(top->player_list.items[i]);
    top->assign_players_to_affiliates(&players, true);
    // The size of the relief corps is measured, not assumed. It must lie strictly between none and
    // all 30, or the check below would prove nothing about the choice.
    size_t taken = 0;
    for (const PLAYER* player : relievers)
        taken += count_id(high_a->roster, player->id) > 0;
    ASSERT_GT(taken, 0u);
    ASSERT_LT(taken, relievers.size());
    // Pitching value falls with the index, so the best men are the first ones. Asking for a count
    // of exactly 1 also catches a man entered twice.
    for (size_t i = 0; i < relievers.size(); ++i)
        EXPECT_EQ(count_id(high_a->roster, relievers[i]->id), i < taken ? 1 : 0) << i;
}

TEST_F(RosterCutsTest, AnUnlimitedLowestLevelSendsThoseBeyondItsSlotsThroughTheLeftoverStep)
{
    league(2)->rules_active_roster_limit = 25;
    // A limit of 0 means no limit, so the size of the roster array is what stops this level.
    league(3)->rules_active_roster_limit = 0;
    for (int32_t i = 0; i < 150; ++i)
        add_spare(i)->signing_hold_days = 90;
    // 40 + 150 on the top roster is full at 190; put the rest on the affiliates.
    for (int32_t i = 0; i < 50; ++i)
        add_player(high_a, false)->signing_hold_days = 90;
    top->build_organization_player_list();
    top->calculate_player_values(0, nullptr, false);
    PTRARRAY players(300);
    for (int32_t i = 0; i < top->player_list.count; ++i)
        players.add(top->player_list.items[i]);
    top->assign_players_to_affiliates(&players, true);
    // Of 190 top players 25 are active, leaving 165; with 20 affiliate players and 50 new ones
    // that makes 235. The higher affiliate takes 25 at most, so at least 210 remain to fill this
    // roster.
    EXPECT_EQ(low_a->count_roster(), TEAM_ROSTER_SIZE);
    top->update_roster_status_daily();
    expect_invariants(true, "after the spread over an unlimited level");
}
} // namespace team_roster_cuts_test

namespace team_roster_cuts_test
{
TEST_F(RosterCutsTest, AMustBeActivePlayerJoinsThe40ManRosterWithHisLine)
{
    league(1)->rules_waiver_period_length = 0; // no waivers: those who drop off are removed
    PLAYER* prospect = database->get_player(low_a->roster[0]);
    // He starts on the lowest affiliate, so a place on the 40-man roster has to come from the
    // rebuild.
    prospect->must_be_active = 1;
    prospect->position = 6;
    top->build_organization_player_list();
    top->calculate_player_values(0, nullptr, false);
    top->manage_40_man_roster();
    EXPECT_EQ(count_id(top->forty_man_roster, prospect->id), 1);
    EXPECT_EQ(prospect->is_on_secondary, 1);
    EXPECT_LE(top->count_40_man_roster(), 40);
    const std::string lines = top->day_all_transactions_text.c_str();
    EXPECT_NE(lines.find("SS " + link(prospect) + " was placed on the 40-man roster.\n"), std::string::npos);
    // Whoever dropped off is only removed, never designated, without a waiver period.
    for (int32_t id : top->roster)
        if (const PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
        {
            EXPECT_EQ(player->is_on_waivers, 0) << id;
        }
    // The rebuild's lines were found in day_all_transactions_text above; the main daily text must
    // stay empty.
    EXPECT_STREQ(top->day_transactions_text.c_str(), "") << "40-man lines are minor ones";
    top->update_roster_status_daily();
    expect_invariants(true, "after the 40-man rebuild");
}
} // namespace team_roster_cuts_test
