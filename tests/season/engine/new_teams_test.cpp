// New clubs of a league: the club made playable in its division, its first books, and
// the affiliates an expansion club gets in the league's minor leagues.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/season/engine/season_league_fixture.h"

namespace new_teams_test
{
using season_league_fixture::make_date;
using season_league_fixture::SEASON;

// Starts each test without books and with a full schedule length; tests about finances switch the
// books on themselves before they add a club.
class NewTeams : public season_league_fixture::SeasonLeagueTest
{
  protected:
    void SetUp() override
    {
        SeasonLeagueTest::SetUp();
        league->rules_financials = false;
        league->rules_schedule_games_per_team = 162;
    }

    // A minor league of the level under the test league: two sub-leagues of one division
    // each, one affiliate of every top club (AL clubs' affiliates in its first sub-league).
    LEAGUE* add_child_league(int32_t id, uint8_t level, int32_t affiliate_slot)
    {
        // The league is handed to the world's list below and is not deleted here; callers use the
        // returned pointer only to reach its divisions.
        auto* child = new LEAGUE();
        child->league_id = id;
        child->name = ("Minor " + std::to_string(level)).c_str();
        child->abbr = "ML";
        child->season_year = SEASON;
        child->league_level = level;
        child->parent_league_id = league->league_id;
        child->start_date = make_date(8, 4, SEASON);
        child->rules_schedule_games_per_team = 20;
        child->rules_schedule_typical_series = 2;
        child->rules_schedule_balanced = true;
        database->world->leagues.add(child);
        for (int32_t s = 0; s < 2; ++s)
        {
            auto* sub = new SUB_LEAGUE();
            // The id equals the position in the list, and a parent's sub-league id is used below
            // to pick the matching sub-league.
            sub->sub_league_id = s;
            sub->divisions.add(new DIVISION());
            child->sub_leagues.add(sub);
        }
        for (TEAM* parent : teams)
        {
            auto* affiliate = new TEAM("Farm", "FRM", "Hands");
            const int32_t affiliate_id = database->add_team(affiliate, false);
            affiliate->league_id = id;
            affiliate->level = level;
            // The affiliate takes its parent's sub-league, so with two top clubs in each
            // sub-league both child divisions start with two clubs.
            affiliate->sub_league_id = parent->sub_league_id;
            affiliate->parent_team_id = parent->team_id;
            child->get_sub_league(parent->sub_league_id)->get_division(0)->add_team_id(affiliate_id);
            // Completes the link from the parent's side. Each child league needs a slot of its
            // own, or it would overwrite the affiliates of the one added before.
            parent->affiliates[affiliate_slot] = affiliate_id;
        }
        return child;
    }

    // The expansion club made by the structure editor's road: a new club of the league
    // marked as an expansion club.
    TEAM* expansion_club(int32_t sub_league)
    {
        TEAM* team = league->add_new_team(sub_league, 0, 0);
        // A fatal assertion returns without a value and cannot be used in a function that returns
        // a pointer, so a failure is recorded here and the null goes back to the caller.
        EXPECT_NE(team, nullptr);
        if (team != nullptr)
            team->expansion_team = 1;
        return team;
    }

    // Gives the levels in slot order, which the callers compare as a sequence. Empty slots and ids
    // without a club are left out.
    static std::vector<int32_t> affiliate_levels(const TEAM& team, DATABASE* database)
    {
        std::vector<int32_t> levels;
        for (int32_t id : team.affiliates)
            if (id != 0)
                if (const TEAM* affiliate = database->get_team(id))
                    levels.push_back(affiliate->level);
        return levels;
    }
};

TEST_F(NewTeams, ANewClubIsPlayableInItsDivisionAndTheOthersKeepTheirNames)
{
    // The names are copied as text before the club is added, so that a rename of an old club would
    // show.
    std::vector<std::string> before;
    for (TEAM* team : teams)
        before.push_back(std::string(team->get_name(true).c_str()));
    const int32_t parks_before = database->parks.count;
    TEAM* team = league->add_new_team(1, 0, 0);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->league_id, league->league_id);
    EXPECT_EQ(team->sub_league_id, 1);
    EXPECT_EQ(team->level, 1);
    EXPECT_EQ(team->nation_id, league->nation_id);
    const DIVISION* division = league->get_sub_league(1)->get_division(0);
    // The division held two clubs, so the newcomer is the third and sits at index 2.
    ASSERT_EQ(division->teams.count, 3);
    EXPECT_EQ(division->get_team_id(2), team->team_id);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(std::string(teams[i]->get_name(true).c_str()), before[i]);
    // Its own random park, with its weather.
    EXPECT_EQ(database->parks.count, parks_before + 1);
    const PARK* park = database->get_park(team->park_id);
    ASSERT_NE(park, nullptr);
    EXPECT_GT(park->capacity, 0);
    // A manager to run it, and a league without books leaves the new books empty.
    EXPECT_NE(team->get_staff_id(STAFF_JOB_MANAGER), 0);
    // Follows from the fixture switching the financial rules off; the next test covers a league
    // with books.
    EXPECT_EQ(team->finances.budget, 0);
    EXPECT_EQ(team->last_finances.attendance, 0);
}

TEST_F(NewTeams, ANewClubOfALeagueWithBooksOpensThemFromTheLeagueAverages)
{
    league->rules_financials = true;
    // The averages have to be in place before a club is added, because its books are opened during
    // that call.
    league->rules_average_attendance = 30000;
    league->rules_average_ticket_price = 15.0;
    league->rules_average_media_contract = 25000000;
    league->rules_cash_maximum = 10000000;
    league->money_step = 100;
    // The opening figures are partly drawn at random, so several seeds are tried and ranges
    // checked in place of exact values. The clubs made on earlier passes stay in the league.
    for (uint32_t seed = 1; seed <= 6; ++seed)
    {
        SCOPED_TRACE(seed);
        seed_random_generator(seed);
        TEAM* team = league->add_new_team(0, 0, 0);
        ASSERT_NE(team, nullptr);
        const TEAM_FINANCES& now = team->finances;
        const TEAM_FINANCES& last = team->last_finances;
        EXPECT_GE(now.fan_interest, 1);
        EXPECT_LE(now.fan_interest, 95);
        EXPECT_GE(now.fan_loyalty, 2);
        EXPECT_LE(now.fan_loyalty, 10);
        EXPECT_EQ(now.media_revenue, now.media_contract);
        EXPECT_EQ(last.staff_expenses, 0);
        EXPECT_GT(last.attendance, 0);
        // The budget comes out in whole thousands, is the same in last year's books and is no
        // lower than last year's gate revenue.
        EXPECT_EQ(now.budget % 1000, 0);
        EXPECT_EQ(now.budget, last.budget);
        EXPECT_GE(now.budget, last.gate_revenue);
        EXPECT_GE(now.cash, 0);
        // The ceiling is a fifth of the cash maximum of 10000000 set above.
        EXPECT_LE(now.cash, 2000000);
    }
    // A minor league keeps no books: its new club's stay empty.
    league->parent_league_id = 7;
    TEAM* minor = league->add_new_team(0, 0, 0);
    ASSERT_NE(minor, nullptr);
    EXPECT_EQ(minor->finances.budget, 0);
    // Back to a top league, as the club added next needs books again.
    league->parent_league_id = 0;

    // A real club joining a historical league: a small market of average fans.
    TEAM* club = league->add_new_team(0, 0, 0);
    ASSERT_NE(club, nullptr);
    // The club already has ordinary opening books from being added; this call replaces them with
    // fixed figures, while the ticket price still comes from the league average.
    league->set_up_new_team_finances(club, NEW_TEAM_FINANCES_HISTORICAL);
    EXPECT_EQ(club->finances.market, 3);
    EXPECT_EQ(club->finances.fan_interest, 60);
    EXPECT_DOUBLE_EQ(club->finances.ticket_price, 15.0);
}

TEST_F(NewTeams, ClubsWithoutAffiliatesGiveTheNewcomersNone)
{
    add_child_league(201, 2, 0);
    // The child league exists but no organisation has an affiliate in it, which makes the average
    // 0.
    for (TEAM* team : teams)
        team->affiliates[0] = 0;
    TEAM* team = expansion_club(0);
    // Counted after the expansion club was made, so that only affiliates created by the next call
    // could change the number.
    const int32_t teams_before = database->teams.count;
    league->regenerate_schedules({team}, {EXPANSION_TEAM_ENTRY()}, false);
    EXPECT_EQ(database->teams.count, teams_before);
    EXPECT_TRUE(affiliate_levels(*team, database).empty());
}

// The average of the other organisations' affiliates and the levels the newcomer's
// affiliates get, with child leagues of levels 2, 3 and 4.
struct AFFILIATE_CASE
{
    int32_t average;
    // In the order of the newcomer's affiliate slots.
    std::vector<int32_t> levels;
};

class NewTeamAffiliates : public NewTeams, public testing::WithParamInterface<AFFILIATE_CASE>
{
};

// An average of 6 over child levels 2, 3 and 4 first gives one affiliate each, 2, 3, 4, and then
// three more from the lowest level upwards, 4, 3, 2. An average of 2 stops after 2, 3.
TEST_P(NewTeamAffiliates, GoOneAMinorLevelThenRoundTheLevelsFromTheLowest)
{
    const AFFILIATE_CASE& c = GetParam();
    add_child_league(202, 2, 0);
    add_child_league(203, 3, 1);
    add_child_league(204, 4, 2);
    // Extra slots on every organisation set the average.
    for (TEAM* team : teams)
    {
        // Only the number of filled slots matters, so the same affiliate id is repeated: for 6,
        // slots 3 to 5 are added to the three in use. For 3 nothing changes, and for 2 the third
        // slot is emptied below.
        for (int32_t slot = 3; slot < c.average; ++slot)
            team->affiliates[slot] = team->affiliates[0];
        if (c.average < 3)
            team->affiliates[2] = 0;
    }
    TEAM* team = expansion_club(0);
    league->regenerate_schedules({team}, {EXPANSION_TEAM_ENTRY()}, false);
    EXPECT_EQ(affiliate_levels(*team, database), c.levels);
    for (int32_t id : team->affiliates)
    {
        if (const TEAM* affiliate = id != 0 ? database->get_team(id) : nullptr)
        {
            EXPECT_EQ(affiliate->parent_team_id, team->team_id);
        }
    }
    // Deferred: every child league that received one is scheduled at its next season.
    for (int32_t id : {202, 203})
        EXPECT_EQ(database->get_league(id)->regenerate_schedule_next_season, 1) << id;
    // With an average of 2 no affiliate reaches the level 4 league, so its schedule is left alone.
    EXPECT_EQ(database->get_league(204)->regenerate_schedule_next_season, c.average >= 3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Averages, NewTeamAffiliates,
                         testing::Values(AFFILIATE_CASE{3, {2, 3, 4}}, AFFILIATE_CASE{6, {2, 3, 4, 4, 3, 2}},
                                         AFFILIATE_CASE{2, {2, 3}}));

TEST_F(NewTeams, APlacementOutsideTheChildLeagueOrBesideAnOddSubLeagueMovesTheAffiliate)
{
    LEAGUE* child = add_child_league(205, 2, 0);
    struct CASE
    {
        // The hundreds give the sub-league and the rest the division: 100 is the second
        // sub-league's only division, while 101 and 7 name divisions the child league lacks and
        // fall back to the first sub-league.
        int32_t code;
        bool odd_second; // one more club in the child league's second sub-league
        int32_t sub_league;
    } cases[] = {{-1, false, 0}, {7, false, 0}, {100, false, 1}, {0, true, 1}, {100, true, 1}, {101, false, 0}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.code);
        DIVISION* second = child->get_sub_league(1)->get_division(0);
        // Earlier cases left their affiliates behind, so both divisions are cut back to the two
        // original clubs. The list holds separately allocated ids, and each is deleted before its
        // entry is removed.
        while (second->teams.count > 2)
        {
            delete static_cast<int32_t*>(second->teams.items[second->teams.count - 1]);
            second->teams.remove_at(second->teams.count - 1);
        }
        DIVISION* first = child->get_sub_league(0)->get_division(0);
        while (first->teams.count > 2)
        {
            delete static_cast<int32_t*>(first->teams.items[first->teams.count - 1]);
            first->teams.remove_at(first->teams.count - 1);
        }
        // Repeating an existing affiliate's id brings the division to three entries without making
        // a club. The newcomer then goes there to even it out, even when code 0 asks for the first
        // sub-league.
        if (c.odd_second)
            second->add_team_id(teams[1]->affiliates[0]);
        TEAM* team = expansion_club(0);
        EXPANSION_TEAM_ENTRY entry;
        entry.target_division = c.code;
        league->regenerate_schedules({team}, {entry}, false);
        const TEAM* affiliate = database->get_team(team->affiliates[0]);
        ASSERT_NE(affiliate, nullptr);
        EXPECT_EQ(affiliate->sub_league_id, c.sub_league);
        EXPECT_EQ(affiliate->league_id, 205);
        // Takes the mark off before the next case makes its own expansion club.
        team->expansion_team = 0;
    }
}

TEST_F(NewTeams, RegeneratingNowSchedulesTheChildLeaguesThatReceivedAffiliates)
{
    add_child_league(206, 2, 0);
    TEAM* team = expansion_club(1);
    league->regenerate_schedules({team}, {EXPANSION_TEAM_ENTRY()}, true);
    const int32_t affiliate = team->affiliates[0];
    ASSERT_NE(affiliate, 0);
    // The schedule was made during the call, so nothing is left flagged for the next season,
    // unlike in the deferred runs above.
    EXPECT_EQ(database->get_league(206)->regenerate_schedule_next_season, 0);
    int32_t games = 0;
    const PTRARRAY& list = database->world->scheduled_games;
    for (int32_t i = 0; i < list.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(list.items[i]);
        // Deleted games and those of other leagues are skipped; a game counts whether the
        // affiliate is at home or away.
        if (game != nullptr && !game->deleted && game->league_id == 206 &&
            (game->home_team == affiliate || game->away_team == affiliate))
            ++games;
    }
    EXPECT_GT(games, 0);
}

TEST_F(NewTeams, ExpansionClubsGoWhereTheirEntriesSayAndOpenAnExpansionClubsBooks)
{
    league->rules_financials = true;
    league->rules_average_attendance = 30000;
    league->rules_average_ticket_price = 12.5;
    league->money_step = 100;
    // Two sub-leagues of two divisions each.
    clear_structure();
    // The last argument is the number of divisions. The two clubs are spread over them, so each
    // division starts with one.
    add_sub_league("American", "AL", {teams[0]->team_id, teams[2]->team_id}, 2);
    add_sub_league("National", "NL", {teams[1]->team_id, teams[3]->team_id}, 2);
    struct ENTRY
    {
        const char* name;
        int32_t target;
    } entries[] = {{"Oslo", 101}, {"Bergen", 1}, {"Tromso", 101}};
    // Keeps the ids in the order of the entries, for the checks of division order after the loop.
    std::vector<int32_t> made;
    for (const ENTRY& e : entries)
    {
        EXPANSION_TEAM_ENTRY entry;
        entry.name = e.name;
        entry.target_division = e.target;
        TEAM* team = league->add_expansion_team(entry);
        ASSERT_NE(team, nullptr) << e.name;
        made.push_back(team->team_id);
        EXPECT_TRUE(team->expansion_team);
        // Target 101 means sub-league 1, division 1, and target 1 means sub-league 0, division 1.
        EXPECT_EQ(team->sub_league_id, e.target / 100);
        EXPECT_STREQ(team->nickname.c_str(), "Stars");
        EXPECT_EQ(team->city_id, 0) << "no city of the league's nation has the name";
        EXPECT_NE(database->get_park(team->park_id), nullptr);
        // An expansion club's books start from market 4 and fan interest 70, against 3 and 60 for
        // a club joining a historical league.
        EXPECT_EQ(team->finances.market, 4);
        EXPECT_EQ(team->finances.fan_interest, 70);
        EXPECT_DOUBLE_EQ(team->finances.ticket_price, 12.5);
        EXPECT_EQ(team->last_finances.staff_expenses, 0);
    }
    const DIVISION* second = league->get_sub_league(1)->get_division(1);
    // One original club plus Oslo and Tromso, which share a target and stand in the order they
    // were added.
    ASSERT_EQ(second->teams.count, 3);
    EXPECT_EQ(second->get_team_id(1), made[0]);
    EXPECT_EQ(second->get_team_id(2), made[2]);
    EXPECT_EQ(league->get_sub_league(0)->get_division(1)->get_team_id(1), made[1]);
    // A target the league lacks makes nothing.
    EXPANSION_TEAM_ENTRY nowhere;
    // Code 205 asks for division 5 of sub-league 2, and the league has only sub-leagues 0 and 1.
    // The call returns null, and the unchanged club count shows that no half-made club stays in
    // the database.
    nowhere.target_division = 205;
    const int32_t teams_before = database->teams.count;
    EXPECT_EQ(league->add_expansion_team(nowhere), nullptr);
    EXPECT_EQ(database->teams.count, teams_before);
}
} // namespace new_teams_test
