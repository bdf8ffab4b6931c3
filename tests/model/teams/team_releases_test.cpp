/*
 * Exercises how a team lets go of players: the money a release still costs, waivers and
 * designation for assignment, the disabled-list sweep, and a league's age and foreigner rules.
 * Each test bends the fixture's organization, a top team with affiliates such as high_a and low_a,
 * calls the team or league methods, then reads player flags, roster arrays and transaction texts.
 * Tests that end in expect_invariants with true run update_roster_status_daily first. The position
 * numbers given to players come back as abbreviations in the expected texts, for example 4 as 2B
 * and 7 as LF.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/world/league_event.h"
#include "tests/model/teams/organization_fixture.h"

namespace team_releases_test
{
using organization_fixture::count_id;
using organization_fixture::OrganizationTest;

class ReleasesTest : public OrganizationTest
{
  protected:
    // Makes the event that the table calls a pending filing: type 17, for league 1, in 2010 like
    // the contracts' season_year. It is allocated here and handed to world->events; the table loop
    // deletes it before the next row sets up its own.
    void add_filing_event()
    {
        LEAGUE_EVENT* event = new LEAGUE_EVENT();
        event->type = 17;
        event->league_id = 1;
        event->start_date.set_date_and_time(1, 11, 2010, 0, 0, 0);
        database->world->events.add(event);
    }
};

// The money still owed at a release, as a table of the season's situations.
TEST_F(ReleasesTest, ReleaseMoneyByTheSeasonsSituation)
{
    // One row is one release. current_year counts from 0, so 2 is the last year, paid by salary2.
    // The season under way is owed by the share of games left: with 40 of 160 played in the last
    // year that is 3,000,000 x 120 / 160 = 2,250,000. Later years are added in full, except a last
    // year that is a team option.
    struct CASE
    {
        const char* what;
        int32_t games_per_team;
        int16_t played;
        uint8_t league_state;
        bool filing_pending;
        uint8_t team_option;
        uint8_t current_year;
        int32_t extension_years; // extension of 1,000,000 a year, last year a team option
        uint8_t career_ending;
        int32_t owed;
    };
    // Contract: 3 years of 1,000,000, 2,000,000 and 3,000,000.
    const CASE cases[] = {
        {"mid-season, half played", 162, 81, 2, false, 0, 0, 0, 0, 500000 + 2000000 + 3000000},
        {"mid-season, team option last year", 162, 81, 2, false, 1, 0, 0, 0, 500000 + 2000000},
        {"a quarter played in the last year", 160, 40, 2, false, 0, 2, 0, 0, 2250000},
        {"off-season, filing pending, last year", 162, 81, 4, true, 0, 2, 0, 0, 0},
        // In the winter the games played are still the closed season's, which its books
        // have paid: only what is still to come is owed, not that season a second time.
        {"off-season, filing pending, not the last year", 162, 162, 4, true, 0, 1, 0, 0, 3000000},
        {"off-season, filing over, the season played out", 162, 162, 4, false, 0, 2, 0, 0, 3000000},
        {"off-season, filing over, a short season: the rest on top", 162, 81, 4, false, 0, 2, 0, 0, 1500000 + 3000000},
        {"off-season, filing over, later years too", 162, 162, 4, false, 0, 1, 0, 0, 2000000 + 3000000},
        {"no schedule: the whole season remains", 0, 20, 2, false, 0, 2, 0, 0, 3000000},
        {"a signed extension, team option last year", 162, 162, 2, false, 0, 2, 3, 0, 0 + 2000000},
        {"career-ending injury", 162, 0, 2, false, 0, 0, 3, 1, 0},
    };
    for (const CASE& c : cases)
    {
        PLAYER* player = top_player(0, 3);
        // A fresh player each time: slot 0 holds the next roster player after a release.
        ASSERT_NE(player, nullptr) << c.what;
        // The schedule length is the divisor of the share still owed. The row with 0 games expects
        // the full 3,000,000 although 20 games are played, so a zero length must not reach a
        // division.
        league(1)->rules_schedule_games_per_team = static_cast<uint16_t>(c.games_per_team);
        league(1)->league_state = c.league_state;
        top->record.g = c.played;
        // Events from the previous row have to go first, or a filing left pending would change
        // what this row owes. The objects are deleted one by one before the list is emptied,
        // because afterwards their pointers could no longer be reached.
        for (int32_t i = 0; i < database->world->events.count; ++i)
            delete static_cast<LEAGUE_EVENT*>(database->world->events.items[i]);
        database->world->events.clear();
        if (c.filing_pending)
            add_filing_event();
        PLAYER_CONTRACT& contract = player->contract;
        // Each row releases another player, so the whole contract is cleared and written anew
        // instead of relying on what the fixture gave him.
        contract.clear();
        contract.years = 3;
        contract.salary0 = 1000000;
        contract.salary1 = 2000000;
        contract.salary2 = 3000000;
        contract.current_year = c.current_year;
        contract.season_year = 2010;
        contract.last_year_team_option = c.team_option;
        // The extension is cleared even for rows without one, since its years would add to the
        // money owed.
        player->contract_extension.clear();
        if (c.extension_years > 0)
        {
            player->contract_extension.years = static_cast<uint8_t>(c.extension_years);
            for (int32_t year = 0; year < c.extension_years; ++year)
                player->contract_extension.set_salary(year, 1000000);
            // With the last extension year a team option, three years of 1,000,000 cost 2,000,000.
            // The row using this has its season played out, so nothing is added for the current
            // year.
            player->contract_extension.last_year_team_option = 1;
        }
        player->injury_career_ending = c.career_ending;
        // Starting from 100 instead of 0 shows that a release adds to the expenses already booked
        // and does not overwrite them.
        top->finances.player_expenses = 100;
        top->release_player(player, true);
        EXPECT_EQ(top->finances.player_expenses, 100 + c.owed) << c.what;
        EXPECT_EQ(player->free_agent, 1) << c.what;
        EXPECT_EQ(count_id(top->roster, player->id), 0) << c.what;
        // Compact the roster so slot 0 holds a player again.
        std::stable_partition(top->roster, top->roster + TEAM_ROSTER_SIZE, [](int32_t id) { return id != 0; });
    }
}

TEST_F(ReleasesTest, ReleaseLinesAndTheAffiliatesPayingParent)
{
    PLAYER* injured = top_player(1, 4);
    injured->injury_career_ending = 1;
    top->release_player(injured, true);
    // The injury note follows the full stop without a space, and the comparison is exact, so this
    // spacing is part of the expected line.
    EXPECT_EQ(std::string(top->day_transactions_text.c_str()), "Released 2B " + link(injured) + ".(Career-ending injury)\n");
    EXPECT_EQ(std::string(top->players_lost_text.c_str()),
              "Lost 2B " + std::string(injured->get_link_markup(true).c_str()) + " (released).\n");

    PLAYER* minor = database->get_player(high_a->roster[0]);
    minor->position = 7;
    minor->contract.clear();
    minor->contract.years = 1;
    minor->contract.salary0 = 400000;
    // The games left are 50 of 100, so half of the 400,000 salary is owed: 200,000. It is booked
    // to the top team, while the affiliate that releases him stays at 0.
    league(1)->rules_schedule_games_per_team = 100;
    high_a->record.g = 50;
    top->finances.player_expenses = 0;
    high_a->finances.player_expenses = 0;
    // Both texts are emptied so that the lines of the injured player's release do not mix with
    // those checked below.
    top->day_transactions_text.clear();
    top->day_all_transactions_text.clear();
    high_a->release_player(minor, true);
    EXPECT_EQ(top->finances.player_expenses, 200000);
    EXPECT_EQ(high_a->finances.player_expenses, 0);
    const std::string line = "Released LF " + link(minor) + ".\n";
    // An affiliate's release leaves the parent's own daily text empty. The line goes to the
    // affiliate's daily text and to the parent's wider day_all_transactions_text.
    EXPECT_STREQ(top->day_transactions_text.c_str(), "");
    EXPECT_EQ(std::string(top->day_all_transactions_text.c_str()), line);
    EXPECT_EQ(std::string(high_a->day_transactions_text.c_str()), line);
    // A top team releasing an affiliate's player hands the work to the affiliate.
    PLAYER* low = database->get_player(low_a->roster[0]);
    top->release_player(low, false);
    EXPECT_EQ(low->free_agent, 1);
    EXPECT_EQ(count_id(low_a->roster, low->id), 0);
    top->update_roster_status_daily();
    expect_invariants(true, "after the releases");
}

TEST_F(ReleasesTest, WaiversDesignationAndFreeAgencyWriteTheirLines)
{
    PLAYER* waived = top_player(2, 2);
    // The two periods differ on purpose: with 4 and 9, a countdown filled from the wrong rule
    // shows up at once.
    league(1)->rules_waiver_period_length = 4;
    league(1)->rules_dfa_period_length = 9;
    top->place_on_waivers(waived, false);
    EXPECT_EQ(waived->is_on_waivers, 1);
    EXPECT_EQ(waived->days_on_waivers_left, 4);
    EXPECT_EQ(waived->irrevocable_waivers, 0);
    EXPECT_EQ(count_id(top->active_roster, waived->id), 1) << "waivers leave every group alone";

    PLAYER* designated = top_player(3, 6);
    // Designation takes him off the active and 40-man rosters but keeps him on the full roster,
    // unlike the waivers above, which leave his active place alone.
    top->designate_for_assignment(designated);
    EXPECT_EQ(designated->designated_for_assignment, 1);
    EXPECT_EQ(designated->days_on_dfa_left, 9);
    EXPECT_EQ(count_id(top->roster, designated->id), 1);
    EXPECT_EQ(count_id(top->active_roster, designated->id), 0);
    EXPECT_EQ(count_id(top->forty_man_roster, designated->id), 0);

    // An affiliate's player designated through the affiliate comes to the top team.
    PLAYER* minor = database->get_player(high_a->roster[1]);
    minor->position = 9;
    high_a->designate_for_assignment(minor);
    EXPECT_EQ(minor->team_id, top->team_id);
    EXPECT_EQ(count_id(high_a->roster, minor->id), 0);
    EXPECT_EQ(count_id(top->roster, minor->id), 1);

    // Designate and waive through an affiliate: always revocable.
    PLAYER* both = database->get_player(low_a->roster[1]);
    both->position = 5;
    // True is passed here, yet the irrevocable flag is expected to stay 0. The call has to move
    // him to the top team, designate him and start the waiver countdown in one go.
    low_a->designate_and_waive(both, true);
    EXPECT_EQ(both->team_id, top->team_id);
    EXPECT_EQ(both->is_on_waivers, 1);
    EXPECT_EQ(both->irrevocable_waivers, 0);
    EXPECT_EQ(both->designated_for_assignment, 1);
    EXPECT_EQ(both->days_on_waivers_left, 4);

    PLAYER* leaving = top_player(4, 8);
    leaving->contract.is_major = 1;
    top->make_free_agent(leaving);
    EXPECT_EQ(leaving->free_agent, 1);
    EXPECT_EQ(count_id(top->roster, leaving->id), 0);

    // The exact comparison also fixes the order, which is that of the calls. The line for the
    // player designated through high_a must be absent here, while the one for the low_a player who
    // was also waived is present.
    EXPECT_EQ(std::string(top->day_transactions_text.c_str()),
              "Placed C " + link(waived) + " on waivers.\n"
              "Designated SS " + link(designated) + " for assignment.\n"
              "3B " + link(both) + " was designated for assignment and placed on waivers.\n"
              "CF " + link(leaving) + " becomes a free-agent.\n");
    EXPECT_EQ(std::string(high_a->day_transactions_text.c_str()),
              "RF " + link(minor) + " was designated for assignment.\n");
    // He was not on the top team's active roster: a minor line there.
    EXPECT_NE(std::string(top->day_all_transactions_text.c_str()).find("Designated RF " + link(minor) + " for assignment.\n"),
              std::string::npos);
    top->update_roster_status_daily();
    expect_invariants(true, "after the designations");
}

TEST_F(ReleasesTest, ADesignationThatFindsTheRosterFullChangesNothing)
{
    // The roster is filled to its last slot, so a player coming from an affiliate has nowhere to
    // go.
    while (top->count_roster() < TEAM_ROSTER_SIZE)
        add_player(top, false);
    PLAYER* minor = database->get_player(high_a->roster[0]);
    for (int32_t kind = 0; kind < 2; ++kind)
    {
        // The snapshots are taken again for each kind, so each refusal is judged alone. Comparing
        // bytes catches a half-done move, such as a flag set on the player before the full roster
        // is noticed.
        const auto top_before = bytes_of(top);
        const auto high_before = bytes_of(high_a);
        const auto player_before = bytes_of(minor);
        if (kind == 0)
            top->designate_for_assignment(minor);
        else
            top->designate_and_waive(minor, false);
        EXPECT_EQ(bytes_of(top), top_before) << kind;
        EXPECT_EQ(bytes_of(high_a), high_before) << kind;
        EXPECT_EQ(bytes_of(minor), player_before) << kind;
    }
    expect_invariants(false, "after the refused designations");
}

TEST_F(ReleasesTest, TheDisabledListSweepByDaysLeft)
{
    struct CASE
    {
        uint8_t day_to_day;
        int16_t days_left;
        bool placed;
        uint8_t sixty;
    };
    // The rows sit on either side of each limit. An ordinary injury leads to the list from 8 days,
    // not at 7, and to the 60-day list from 60, not at 59. A day-to-day injury needs 15 days, and
    // 14 is not enough.
    const CASE cases[] = {
        {0, 8, true, 0}, {0, 7, false, 0}, {0, 59, true, 0}, {0, 60, true, 1},
        {1, 15, true, 0}, {1, 14, false, 0},
    };
    // The slot rises with each player taken: 5 to 10 for the six rows, then 11 and 12, so that no
    // two situations fall on the same man.
    int32_t slot = 5;
    top->build_organization_player_list();
    std::vector<PLAYER*> players;
    for (const CASE& c : cases)
    {
        PLAYER* player = top_player(slot++, 2);
        player->injury_is_injured = 1;
        player->injury_dtd_injury = c.day_to_day;
        player->injury_left = c.days_left;
        players.push_back(player);
    }
    PLAYER* healed = top_player(slot++, 3);
    ASSERT_TRUE(top->place_on_disabled_list(healed, false));
    // No days left on the list: the sweep must bring him back and leave was_on_dl set.
    healed->injury_dl_left = 0;
    PLAYER* finished = top_player(slot++, 4);
    finished->injury_is_injured = 1;
    finished->injury_career_ending = 1;
    // The organization list is built again once the injuries are set, just before the sweep.
    top->build_organization_player_list();
    top->update_disabled_list();
    for (size_t i = 0; i < players.size(); ++i)
    {
        EXPECT_EQ(top->is_on_disabled_list(players[i]->id), cases[i].placed) << i;
        EXPECT_EQ(players[i]->is_on_dl60, cases[i].sixty) << i;
    }
    EXPECT_FALSE(top->is_on_disabled_list(healed->id));
    EXPECT_EQ(healed->was_on_dl, 1);
    EXPECT_EQ(finished->free_agent, 1);
    // The sweep releases the man with the career-ending injury, and he must leave player_list too,
    // or later work on that list would still meet a free agent.
    for (int32_t i = 0; i < top->player_list.count; ++i)
        EXPECT_NE(top->player_list.items[i], finished);
    top->update_roster_status_daily();
    expect_invariants(true, "after the sweep");
}

TEST_F(ReleasesTest, IneligiblePlayersAreReleasedAndTooOldOnesEnterTheDraft)
{
    LEAGUE* minor = league(2);
    // With a maximum age of 22, the player of 23 goes and the one of 21 stays. As the league feeds
    // league 1, the released man becomes eligible for that league's draft.
    minor->rules_age_maximum = 22;
    minor->feeder_league_id = 1;
    PLAYER* old = database->get_player(high_a->roster[2]);
    old->age = 23;
    PLAYER* young = database->get_player(high_a->roster[3]);
    young->age = 21;
    high_a->release_ineligible_players();
    EXPECT_EQ(old->free_agent, 1);
    EXPECT_EQ(old->draft_eligible, 1);
    EXPECT_EQ(old->draft_league_id, 1);
    EXPECT_EQ(young->free_agent, 0);
    top->update_roster_status_daily();
    expect_invariants(true, "after the release of ineligible players");
}

TEST_F(ReleasesTest, PlayerAllowedByForeignerLimitsNativesAndAge)
{
    LEAGUE* major = league(1);
    // League, team and visitor get three different nations, so the visitor counts as a foreigner
    // to both the league and the team.
    major->nation_id = 1;
    top->nation_id = 2;
    for (int32_t id : top->roster)
        if (PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
            player->nation_id = 1;
    PLAYER* visitor = add_free_agent(4);
    visitor->nation_id = 3;
    visitor->age = 25;
    struct CASE
    {
        int16_t limit;
        uint8_t by_team;
        int32_t foreigners_on_roster;
        bool with_team;
        bool allowed;
    };
    // A limit of 0 means no limit. A limit of 2 gives 4 places here, so 3 foreigners leave room
    // for the visitor and 4 do not. With -1 he is refused, but accepted when the limit goes by
    // team and no team is given.
    const CASE cases[] = {
        {0, 0, 0, true, true},   {2, 0, 1, true, true},  {2, 0, 4, true, false}, // 40 players: 2 x 2 places
        {2, 0, 3, true, true},   {-1, 0, 0, true, false}, {-1, 1, 0, false, true},
    };
    for (const CASE& c : cases)
    {
        major->rules_foreigner_limit = c.limit;
        major->rules_foreigner_limit_by_team = c.by_team;
        // The first foreigners_on_roster players found get nation 5 and the others go back to 1,
        // which wipes out the previous row's mix.
        int32_t n = 0;
        for (int32_t id : top->roster)
            if (PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
                player->nation_id = n++ < c.foreigners_on_roster ? 5 : 1;
        EXPECT_EQ(major->is_player_allowed(visitor->id, c.with_team ? top->team_id : 0, true), c.allowed)
            << c.limit << " " << c.foreigners_on_roster;
    }
    // The foreigner limit is lifted so that the visitor's age of 25 alone decides. The minimum is
    // reset before the maximum is tried, as otherwise the second refusal could still come from the
    // first rule.
    major->rules_foreigner_limit = 0;
    major->rules_age_minimum = 26;
    EXPECT_FALSE(major->is_player_allowed(visitor->id, top->team_id, true));
    major->rules_age_minimum = 0;
    major->rules_age_maximum = 24;
    EXPECT_FALSE(major->is_player_allowed(visitor->id, top->team_id, true));
    EXPECT_FALSE(major->is_player_allowed(0, top->team_id, true));
}
} // namespace team_releases_test
