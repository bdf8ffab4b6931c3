/*
 * Checks what stops a simulated day from starting and what is done to the day's events beforehand.
 * Each test puts events, rosters, waivers or designations on the league fixture at a
 * mid-October-free calendar date, calls check_day_can_start or prepare_todays_events, then reads
 * the returned answer, the changed flags and the pending alert. A table of set-ups covers the
 * refusals; single tests cover the days that may start and the work the check settles itself. The
 * pending alert is shared by all tests, so the fixture resets it on both sides of each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "util/pending_alert.h"
#include "model/people/human_manager.h"
#include "model/world/playoff_fixture.h"
#include "tests/season/engine/roster_player_fixture.h"
#include "tests/season/engine/season_league_fixture.h"

namespace world_day_checks_test
{
using namespace season_league_fixture;

// Builds on the season league fixture with its league and clubs. The helpers change just what a
// test needs and return the created object where there is one, so a test can adjust its flags
// before the check runs.
class WorldDayChecksTest : public SeasonLeagueTest
{
  protected:
    WORLD* world = nullptr;

    void SetUp() override
    {
        // The base set-up has to come first: the world pointer is taken from the database and is
        // then used to set the date.
        SeasonLeagueTest::SetUp();
        reset_pending_alert();
        world = database->world;
        // Mid-season, after every game of the fixture's schedule.
        world->date = make_date(1, 10, SEASON, 12);
    }

    void TearDown() override
    {
        // The alert outlives the fixture, so a notice left pending here would still be there for
        // the next test and would keep its own notice out.
        reset_pending_alert();
        SeasonLeagueTest::TearDown();
    }

    // Uses the world's current date, so a test that moved the date first would get its event on
    // the new day. The returned event lets callers set event_over, deleted or needs_human_action
    // in the same statement.
    LEAGUE_EVENT* add_event_today(int32_t type, const char* name = "The Event")
    {
        return world->add_event(world->date, type, LEAGUE_ID, name);
    }

    void make_human(TEAM* team)
    {
        // Both fields are set: the club is marked as human and tied to the current manager, whose
        // vacation flag a later test uses to hand the club back to the computer.
        team->human_team = 1;
        team->human_id = database->current_manager->id;
    }

    PLAYER* add_player(TEAM* team)
    {
        return roster_player_fixture::add_roster_player(*database, *team, LEAGUE_ID);
    }

    // A designation counts as running out when the player is designated, has 0 days left and his
    // league has a designation period. The rule is set here because a period of 0 would leave him
    // untouched.
    PLAYER* add_expiring_designation(TEAM* team)
    {
        league->rules_dfa_period_length = 10;
        PLAYER* player = add_player(team);
        player->designated_for_assignment = 1;
        player->days_on_dfa_left = 0;
        return player;
    }

    // The flags of every event, to show that a refusal leaves the calendar alone.
    std::vector<std::string> event_states() const
    {
        // Each event becomes one string of type, date and two flag marks, with "o" for over and
        // "d" for deleted, or "-" in their place. Comparing two such lists also catches added,
        // removed or reordered events.
        std::vector<std::string> states;
        for (int32_t i = 0; i < world->events.count; ++i)
        {
            const auto* event = static_cast<const LEAGUE_EVENT*>(world->events.items[i]);
            states.push_back(std::to_string(event->type) + ymd(event->start_date) + (event->event_over ? "o" : "-") +
                             (event->deleted ? "d" : "-"));
        }
        return states;
    }
};

// Declared ahead because the case struct names the class in its function type, while the class
// body comes later.
class BlockingCases;

struct BLOCKING_CASE
{
    const char* name;
    // Runs inside the test body, after SetUp, and receives the running fixture, so a row may
    // create objects although the table itself outlives every single test.
    std::function<void(BlockingCases&)> set_up;
    // NOTICE_PAGE_NONE stands for a refusal without any notice, and the test then expects pending
    // to be false.
    int32_t page;
    // A null text leaves the wording unchecked; the page is still compared.
    const char* text;
};

// The parameter is an index into the case table. The using declarations and small accessors make
// protected fixture members public, since the lambdas in the table are not members of the class
// and could not reach them otherwise.
class BlockingCases : public WorldDayChecksTest, public ::testing::WithParamInterface<int>
{
  public:
    using WorldDayChecksTest::add_event_today;
    using WorldDayChecksTest::add_expiring_designation;
    using WorldDayChecksTest::add_player;
    using WorldDayChecksTest::make_human;
    LEAGUE* the_league() { return league; }
    TEAM* team(int32_t i) { return teams[i]; }
    WORLD* the_world() { return world; }
};

const std::vector<BLOCKING_CASE>& blocking_cases()
{
    // Built once on the first call, so the references handed out stay valid for the whole run.
    static const std::vector<BLOCKING_CASE> cases = {
        {"unplayed game of the date",
         [](BlockingCases& c) {
             // Dated 1 October of the season, the day the fixture sets, and left unplayed. This
             // row blocks the day silently: no page and no text.
             SCHEDULED_GAME* game = new SCHEDULED_GAME();
             game->league_id = LEAGUE_ID;
             game->away_team = c.team(0)->team_id;
             game->home_team = c.team(2)->team_id;
             game->day = 1;
             game->month = 10;
             game->year = SEASON;
             c.the_world()->add_scheduled_game(game);
         },
         NOTICE_PAGE_NONE, nullptr},
        {"human first-year draft not finished",
         [](BlockingCases& c) {
             c.make_human(c.team(1));
             c.add_event_today(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT, "First-Year Player Draft");
         },
         NOTICE_PAGE_DRAFT,
         "The following event has not been finished yet: \nFirst-Year Player Draft\nYou are now taken to the draft "
         "screen. Please use the \"Continue Draft\"-button in order to switch to the main draft screen where you can "
         "draft players. Good luck!"},
        {"human Rule 5 draft not finished",
         [](BlockingCases& c) {
             c.make_human(c.team(1));
             c.add_event_today(LEAGUE_EVENT_RULE_5_DRAFT, "Rule 5 Draft");
         },
         NOTICE_PAGE_RULE5_DRAFT, nullptr},
        {"human protection list event not finished",
         [](BlockingCases& c) {
             c.make_human(c.team(1));
             c.add_event_today(LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS, "Protection Lists Due");
         },
         NOTICE_PAGE_DRAFT,
         "The following event has not been finished yet: \nProtection Lists Due\nYou are now taken to the protection "
         "list screen. Please drag&drop the players from the left list into the protection area on the right. This "
         "will prevent them from being picked in the upcoming expansion draft."},
        {"missing protection list",
         [](BlockingCases& c) {
             c.make_human(c.team(2));
             // Clearing needs_human_action takes the event past the "not finished" notice of the
             // row above, so the refusal comes from the club's missing list and names the club
             // instead.
             c.add_event_today(LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS)->needs_human_action = false;
         },
         NOTICE_PAGE_DRAFT, "The following Team has not submitted its protection list yet: \nGamma Goats"},
        {"oversized human playoff roster",
         [](BlockingCases& c) {
             c.make_human(c.team(3));
             // With a limit of 1, the two players put in slots 0 and 1 are one too many. The club
             // must also stand in a playoff series, here in the second team slot, for the roster
             // to matter.
             c.the_league()->rules_active_roster_limit = 1;
             c.team(3)->active_roster[0] = c.add_player(c.team(3))->id;
             c.team(3)->active_roster[1] = c.add_player(c.team(3))->id;
             auto* series = new PLAYOFF_FIXTURE();
             series->team_id0 = static_cast<uint32_t>(c.team(1)->team_id);
             series->team_id1 = static_cast<uint32_t>(c.team(3)->team_id);
             c.the_league()->playoff_fixtures.add(series);
             c.add_event_today(LEAGUE_EVENT_PLAYOFFS_BEGIN);
         },
         NOTICE_PAGE_TEAM, "The following Team has too many players on its active roster: \nDelta Ducks"},
        {"expiring designation of a human club",
         [](BlockingCases& c) {
             c.make_human(c.team(0));
             c.add_expiring_designation(c.team(0));
         },
         NOTICE_PAGE_TEAM,
         "The Alpha Ants have a player designated for assignment whose DFA time runs out today. He must be assigned "
         "or released. Please go to the team transaction screen, select the DFA & Waivers area and handle the "
         "situation."},
    };
    return cases;
}

TEST_P(BlockingCases, RefusesTheDayWithOneNoticeAndChangesNothing)
{
    const BLOCKING_CASE& c = blocking_cases()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    c.set_up(*this);
    // A copy, not a reference, so that a change of the world's date during the check would show up
    // below.
    const CALENDAR_DATE before = world->date;
    const std::vector<std::string> events_before = event_states();

    EXPECT_FALSE(world->check_day_can_start());

    EXPECT_EQ(ymd(world->date), ymd(before));
    EXPECT_EQ(world->date.get_hour(), before.get_hour());
    EXPECT_EQ(event_states(), events_before);
    const PENDING_ALERT& notice = get_pending_alert();
    // The refusal and the notice are separate results: the unplayed game refuses the day yet
    // leaves nothing pending.
    EXPECT_EQ(notice.pending, c.page != NOTICE_PAGE_NONE);
    EXPECT_EQ(notice.page_id, c.page);
    if (c.text != nullptr)
    {
        EXPECT_STREQ(notice.text.c_str(), c.text);
    }

    // A notice already pending is never replaced; the day is still refused.
    reset_pending_alert();
    // The set-up still blocks the day, so this second call has a reason to raise its own notice
    // while another one is waiting.
    raise_pending_alert("earlier", 0);
    EXPECT_FALSE(world->check_day_can_start());
    EXPECT_STREQ(get_pending_alert().text.c_str(), "earlier");
}

// The range follows the size of the table, so a new row is run without a change here.
INSTANTIATE_TEST_SUITE_P(All, BlockingCases,
                         ::testing::Range(0, static_cast<int>(blocking_cases().size())));

TEST_F(WorldDayChecksTest, ADayWithNothingDueMayEnd)
{
    add_event_today(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT); // no human team: the computer drafts
    EXPECT_TRUE(world->check_day_can_start());
    EXPECT_FALSE(get_pending_alert().pending);
}

TEST_F(WorldDayChecksTest, TheNoticeOpensTheEventsLeagueOrTheTeam)
{
    make_human(teams[1]);
    add_event_today(LEAGUE_EVENT_INAUGURAL_DRAFT);
    EXPECT_FALSE(world->check_day_can_start());
    // A draft notice carries the league's id, while the designation notice further down carries
    // the club's.
    EXPECT_EQ(get_pending_alert().object_id, LEAGUE_ID);

    reset_pending_alert();
    // Item 0 is the draft added above. Marking it over clears that obstacle, so the second refusal
    // can come only from the designation.
    static_cast<LEAGUE_EVENT*>(world->events.items[0])->event_over = true;
    make_human(teams[0]);
    add_expiring_designation(teams[0]);
    EXPECT_FALSE(world->check_day_can_start());
    EXPECT_EQ(get_pending_alert().object_id, teams[0]->team_id);
}

TEST_F(WorldDayChecksTest, FinishedDeletedOrOtherDatesEventsAndRemovedLeaguesDoNotBlock)
{
    make_human(teams[1]);
    add_event_today(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT)->event_over = true;
    add_event_today(LEAGUE_EVENT_RULE_5_DRAFT)->deleted = true;
    // An expansion draft dated a day later, with a human club in the league, must not hold up
    // today.
    world->add_event(make_date(2, 10, SEASON), LEAGUE_EVENT_EXPANSION_DRAFT, LEAGUE_ID, "Tomorrow");
    LEAGUE_EVENT* lists = add_event_today(LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS);
    lists->needs_human_action = false;
    lists->deleted = true; // a deleted protection-list event asks for no list
    EXPECT_TRUE(world->check_day_can_start());

    // With the list event live again, the human club's missing list would block the day; the
    // removed league is now the one thing that keeps it from doing so.
    lists->deleted = false;
    league->deleted = true;
    EXPECT_TRUE(world->check_day_can_start());
    EXPECT_FALSE(get_pending_alert().pending);
}

TEST_F(WorldDayChecksTest, ComputerClubsCloseTheProtectionListEventOnAnyDate)
{
    // The event lies on 20 October while the world stands at 1 October, so closing it does not
    // depend on its date.
    LEAGUE_EVENT* lists = world->add_event(make_date(20, 10, SEASON), LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS,
                                           LEAGUE_ID, "Lists");
    EXPECT_TRUE(world->check_day_can_start());
    EXPECT_TRUE(lists->event_over);

    // A human club that has not submitted keeps it open; once in, it closes.
    lists->event_over = false;
    make_human(teams[2]);
    teams[2]->protection_list_submitted = 0;
    // The open list does not refuse the day here, because the event is not due yet; it merely
    // stays open.
    EXPECT_TRUE(world->check_day_can_start());
    EXPECT_FALSE(lists->event_over);
    teams[2]->protection_list_submitted = 1;
    EXPECT_TRUE(world->check_day_can_start());
    EXPECT_TRUE(lists->event_over);
}

TEST_F(WorldDayChecksTest, OnVacationTheComputerStandsInForTheHuman)
{
    make_human(teams[0]);
    database->current_manager->on_vacation = 1;
    // The club keeps its human marks, but a manager on vacation does not count, so the draft, the
    // list and the designation below are all handled as for computer clubs.
    EXPECT_FALSE(world->league_has_human_team(LEAGUE_ID));
    add_event_today(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT);
    LEAGUE_EVENT* lists = add_event_today(LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS);
    PLAYER* designated = add_expiring_designation(teams[0]);

    EXPECT_TRUE(world->check_day_can_start());
    EXPECT_FALSE(get_pending_alert().pending);
    EXPECT_TRUE(lists->event_over);
    EXPECT_EQ(designated->designated_for_assignment, 0);
    // The flag must not be left set once the check has acted for the absent manager.
    EXPECT_FALSE(computer_gm_forced);

    database->current_manager->on_vacation = 0;
    EXPECT_TRUE(world->league_has_human_team(LEAGUE_ID));
}

TEST_F(WorldDayChecksTest, AComputerClubReleasesItsExpiredDesignationWithoutStoppingTheDay)
{
    PLAYER* designated = add_expiring_designation(teams[1]);
    PLAYER* claimed = add_expiring_designation(teams[1]);
    claimed->claimed_team_id = teams[0]->team_id;
    EXPECT_TRUE(world->check_day_can_start());
    EXPECT_EQ(designated->designated_for_assignment, 0);
    // Being released means leaving the club as well as losing the designation mark.
    EXPECT_NE(designated->team_id, teams[1]->team_id);
}

// One walk over the players finds the designations running out in any league that has
// designations; those of a league without them, or of a removed one, stay as they are
// and do not hide one that runs out in the league that has them.
TEST_F(WorldDayChecksTest, OnlyTheLeaguesWithDesignationsSettleThoseRunningOut)
{
    // Adds a bare league with the given designation period to the world; id, period and the
    // deleted flag are all the test varies.
    auto add_league = [this](int32_t id, int32_t dfa_days, bool deleted)
    {
        auto* added = new LEAGUE();
        added->league_id = id;
        added->rules_dfa_period_length = dfa_days;
        added->deleted = deleted;
        world->leagues.add(added);
    };
    // League 200 has a period of 0 and so no designations; league 300 has 10 days but is removed.
    // Each one fails a different condition.
    add_league(200, 0, false);
    add_league(300, 10, true);
    auto designate = [this](TEAM* team, int32_t league_id)
    {
        // The players share a club of the fixture but carry another league's id, so it is the
        // player's league that decides whether he is settled.
        PLAYER* player = roster_player_fixture::add_roster_player(*database, *team, league_id);
        player->designated_for_assignment = 1;
        player->days_on_dfa_left = 0;
        return player;
    };
    PLAYER* without_rules = designate(teams[2], 200);
    PLAYER* removed_league = designate(teams[2], 300);
    EXPECT_TRUE(world->check_day_can_start());
    for (const PLAYER* player : {without_rules, removed_league})
    {
        EXPECT_EQ(player->designated_for_assignment, 1) << player->league_id;
        EXPECT_EQ(player->team_id, teams[2]->team_id) << player->league_id;
    }

    // Added after the two others, so the walk has to go on past players it leaves alone to reach
    // him.
    PLAYER* settled = add_expiring_designation(teams[1]);
    EXPECT_TRUE(world->check_day_can_start());
    EXPECT_EQ(settled->designated_for_assignment, 0);
    EXPECT_NE(settled->team_id, teams[1]->team_id);
    EXPECT_EQ(without_rules->designated_for_assignment, 1);
    EXPECT_EQ(removed_league->designated_for_assignment, 1);
}

TEST_F(WorldDayChecksTest, PlayoffRosterTestWaitsForTheRegularSeasonAndSparesOthers)
{
    make_human(teams[3]);
    league->rules_active_roster_limit = 1;
    teams[3]->active_roster[0] = add_player(teams[3])->id;
    teams[3]->active_roster[1] = add_player(teams[3])->id;
    add_event_today(LEAGUE_EVENT_PLAYOFFS_BEGIN);
    // Not in a playoff series: never stopped.
    EXPECT_TRUE(world->check_day_can_start());

    auto* series = new PLAYOFF_FIXTURE();
    // The club takes the first team slot here and the second one in the table of blocking cases,
    // so both sides of a series are covered.
    series->team_id0 = static_cast<uint32_t>(teams[3]->team_id);
    series->team_id1 = static_cast<uint32_t>(teams[1]->team_id);
    league->playoff_fixtures.add(series);
    // A regular-season game still to come (played later) holds the test back.
    SCHEDULED_GAME* later = add_game(3, 10, 0);
    EXPECT_TRUE(world->check_day_can_start());
    // Once the last game counts as played, the same roster of two against a limit of 1 refuses the
    // day.
    later->played = 1;
    EXPECT_FALSE(world->check_day_can_start());
    // A limit of 0 means no limit, so two active players pass.
    league->rules_active_roster_limit = 0;
    EXPECT_TRUE(world->check_day_can_start());
}

TEST_F(WorldDayChecksTest, PreparationRunsTheDeadlineAndTheEndOfTheWinterMeetings)
{
    // Three waiver states meet the deadline: unclaimed with no days set, claimed by another club,
    // and 2 days still to run. Only the first is taken off waivers.
    PLAYER* waived = add_player(teams[0]);
    waived->is_on_waivers = 1;
    PLAYER* claimed = add_player(teams[0]);
    claimed->is_on_waivers = 1;
    claimed->claimed_team_id = teams[1]->team_id;
    PLAYER* waiting = add_player(teams[0]);
    waiting->is_on_waivers = 1;
    waiting->days_on_waivers_left = 2;
    add_event_today(LEAGUE_EVENT_TRADING_DEADLINE);
    add_event_today(LEAGUE_EVENT_WINTER_MEETINGS_END);
    // A start of the meetings dated tomorrow must not switch them back on; the flag set on the
    // next line has to end up false.
    world->add_event(make_date(2, 10, SEASON), LEAGUE_EVENT_WINTER_MEETINGS_START, LEAGUE_ID, "Not today");
    league->winter_meetings = true;

    world->prepare_todays_events();

    EXPECT_TRUE(league->trading_deadline);
    EXPECT_FALSE(league->winter_meetings);
    EXPECT_EQ(waived->is_on_waivers, 0);
    EXPECT_EQ(claimed->is_on_waivers, 1);
    EXPECT_EQ(waiting->is_on_waivers, 1);
}

TEST_F(WorldDayChecksTest, PreparationSkipsFinishedEventsAndRemovedLeagues)
{
    add_event_today(LEAGUE_EVENT_TRADING_DEADLINE)->event_over = true;
    world->prepare_todays_events();
    EXPECT_FALSE(league->trading_deadline);
    // A fresh, unfinished deadline event, so that the removed league alone explains why the flag
    // stays false.
    add_event_today(LEAGUE_EVENT_TRADING_DEADLINE);
    league->deleted = true;
    world->prepare_todays_events();
    EXPECT_FALSE(league->trading_deadline);
}
} // namespace world_day_checks_test

namespace world_day_checks_test
{
// The box cannot settle a designation that runs out: it leads to the club's Waivers &
// DFA tab, and trying the same day again leads there once more without a second box.
TEST_F(WorldDayChecksTest, AnExpiringDesignationLeadsToItsTabAndIsToldOnceADay)
{
    make_human(teams[0]);
    PLAYER* designated = add_expiring_designation(teams[0]);
    // A reference to the shared alert, so the checks below see each new state without fetching it
    // again.
    PENDING_ALERT& alert = get_pending_alert();
    // The test stops here if the day is not refused, since everything after it builds on this
    // first notice.
    ASSERT_FALSE(world->check_day_can_start());
    EXPECT_TRUE(alert.pending);
    EXPECT_EQ(alert.page_id, NOTICE_PAGE_TEAM);
    EXPECT_EQ(alert.object_id, teams[0]->team_id);
    EXPECT_EQ(alert.page_tab, 8);

    // Shown and its page opened, as the page monitor does.
    alert.pending = false;
    // Emptying the fields by hand leaves the record of notices already told in place, and the loop
    // below relies on that record.
    alert.text.clear();
    alert.page_id = alert.object_id = alert.page_tab = 0;
    for (int32_t attempt = 0; attempt < 3; ++attempt)
    {
        EXPECT_FALSE(world->check_day_can_start()) << "the day cannot start while he waits";
        EXPECT_FALSE(alert.pending) << "the same refusal boxed again, attempt " << attempt;
        EXPECT_EQ(alert.page_id, NOTICE_PAGE_TEAM);
        EXPECT_EQ(alert.object_id, teams[0]->team_id);
        EXPECT_EQ(alert.page_tab, 8);
        // Cleared after each attempt, so the next one must set page, club and tab anew rather than
        // pass on leftover values.
        alert.page_id = alert.object_id = alert.page_tab = 0;
    }

    // Another day's refusal is news again.
    forget_told_notices();
    EXPECT_FALSE(world->check_day_can_start());
    EXPECT_TRUE(alert.pending);

    // Settled by hand, the day starts.
    reset_pending_alert();
    // The days left stay at 0; dropping the designation mark is enough to unblock the day.
    designated->designated_for_assignment = 0;
    EXPECT_TRUE(world->check_day_can_start());
    EXPECT_FALSE(alert.pending);
}
} // namespace world_day_checks_test
