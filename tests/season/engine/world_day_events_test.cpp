/*
 * Puts calendar events on a world's current date, runs the day's event processing and checks what
 * changed on the league, its clubs and players, its draft log and its mail. A shared fixture
 * supplies the database, the world and one league. A case first sets the date and the league's
 * fields, then adds its events, then calls process_todays_events(), because the helper stamps an
 * event with whatever date the world holds at that moment. Cases that loop over several rows put
 * the state back between passes, since all passes work on the same league.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/database/game_result.h"
#include "model/world/league_award_candidates.h"
#include "model/world/league_news_hooks.h"
#include "tests/season/engine/roster_player_fixture.h"
#include "tests/season/engine/season_league_fixture.h"

namespace world_day_events_test
{
using namespace season_league_fixture;

class WorldDayEventsTest : public SeasonLeagueTest
{
  protected:
    WORLD* world = nullptr;

    // The base set-up has to come first, since the world is taken from the database it provides.
    // Each case then starts on 1 March of SEASON unless it sets another date.
    void SetUp() override
    {
        SeasonLeagueTest::SetUp();
        world = database->world;
        world->date = make_date(1, 3, SEASON, 0);
    }

    // Reads world->date when called, so a case that changes the date must do so before adding the
    // event. The returned pointer lets a case mark the event as over or deleted.
    LEAGUE_EVENT* add_event_today(int32_t type)
    {
        return world->add_event(world->date, type, LEAGUE_ID, "Event");
    }

    PLAYER* add_player(TEAM* team)
    {
        return roster_player_fixture::add_roster_player(*database, *team, LEAGUE_ID);
    }
};

// The league's season flags as one comparable line.
std::string league_flags(const LEAGUE& league)
{
    // A flag adds its word only when it is on, so a missing word in an expected line asserts that
    // the flag is off. State 2 with the pool shown gives "state 2 pool next draft 0 year 2010".
    return "state " + std::to_string(league.league_state) + (league.rosters_expanded ? " expanded" : "") +
           (league.trading_deadline ? " deadline" : "") + (league.winter_meetings ? " meetings" : "") +
           (league.show_draft_pool ? " pool" : "") + (league.awards_given ? " awards" : "") + " next draft " +
           std::to_string(league.next_draft_type) + " year " + std::to_string(league.season_year);
}

struct EVENT_CASE
{
    int32_t type;
    // Runs after the common reset and before the event is added; nullptr means the reset state is
    // already the wanted start.
    std::function<void(LEAGUE&)> before;
    const char* flags_after;
};

TEST_F(WorldDayEventsTest, EachTypeDoesItsWorkOnTheLeague)
{
    const std::vector<EVENT_CASE> cases = {
        {LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT,
         [](LEAGUE& l) {
             // Type 2 must drop to 0 in the compared line. The two draft marks are not part of
             // that line and are checked after the loop.
             l.next_draft_type = 2;
             l.draft.started = 1;
             l.draft.finished = 1;
         },
         "state 2 next draft 0 year 2010"},
        {LEAGUE_EVENT_DRAFT_POOL_PUBLISHED, [](LEAGUE& l) { l.next_draft_type = 2; },
         "state 2 pool next draft 0 year 2010"},
        {LEAGUE_EVENT_RULE_5_DRAFT, [](LEAGUE& l) { l.rule_5_draft.finished = 1; },
         "state 2 pool next draft 0 year 2010"},
        {LEAGUE_EVENT_TRADING_DEADLINE, nullptr, "state 2 next draft 0 year 2010"},
        {LEAGUE_EVENT_ROSTER_EXPANSION, nullptr, "state 2 expanded next draft 0 year 2010"},
        {LEAGUE_EVENT_SPRING_TRAINING, [](LEAGUE& l) { l.league_state = 0; },
         "state 1 expanded next draft 0 year 2011"},
        {LEAGUE_EVENT_REGULAR_SEASON_BEGINS,
         [](LEAGUE& l) {
             l.league_state = 1;
             l.rosters_expanded = true;
             l.trading_deadline = true;
         },
         "state 2 next draft 0 year 2011"},
        {LEAGUE_EVENT_PLAYOFFS_BEGIN, nullptr, "state 2 next draft 0 year 2010"},
        {LEAGUE_EVENT_OFFSEASON,
         [](LEAGUE& l) {
             // Starts with all three flags on, so the bare "state 4" line shows that the event
             // switches each of them off as well as moving the state from 3 to 4.
             l.league_state = 3;
             l.rosters_expanded = true;
             l.trading_deadline = true;
             l.awards_given = true;
         },
         "state 4 next draft 0 year 2010"},
        {LEAGUE_EVENT_WINTER_MEETINGS_START, nullptr, "state 2 meetings next draft 0 year 2010"},
        {LEAGUE_EVENT_WINTER_MEETINGS_END, [](LEAGUE& l) { l.winter_meetings = true; },
         "state 2 meetings next draft 0 year 2010"},
        {LEAGUE_EVENT_PLAYER_OF_THE_WEEK, nullptr, "state 2 next draft 0 year 2010"},
    };
    for (const EVENT_CASE& c : cases)
    {
        SCOPED_TRACE(c.type);
        // Every row starts from the same state, whatever the row before it left behind. The draft
        // marks are left out of this reset on purpose of the checks after the loop.
        league->league_state = 2;
        league->season_year = SEASON;
        league->next_draft_type = 0;
        league->rosters_expanded = league->trading_deadline = league->winter_meetings = false;
        league->show_draft_pool = league->awards_given = false;
        // Spring training and opening day run in SEASON + 1, so that season_year moving from 2010
        // to 2011 shows in the line; the other rows stay in 2010 and must keep that year.
        world->date = make_date(1, 3, SEASON + (c.type == LEAGUE_EVENT_SPRING_TRAINING ||
                                                        c.type == LEAGUE_EVENT_REGULAR_SEASON_BEGINS
                                                    ? 1
                                                    : 0));
        if (c.before)
            c.before(*league);
        LEAGUE_EVENT* event = add_event_today(c.type);
        world->process_todays_events();
        EXPECT_EQ(league_flags(*league), c.flags_after);
        // Most rows share the date 1 March 2010, so a row's event is taken out before the next row
        // processes the same day.
        event->deleted = true;
    }
    // The draft rows set these marks to 1 and nothing in the loop sets them back, so a 0 here
    // comes from the events.
    EXPECT_EQ(league->draft.started, 0);
    EXPECT_EQ(league->draft.finished, 0);
    EXPECT_EQ(league->rule_5_draft.finished, 0);
}

TEST_F(WorldDayEventsTest, TheFirstYearPlayerDraftStartsItsLogAfresh)
{
    league->add_to_draft_log("last year's pick");
    // Log text passes through a file cache, so it must be flushed before the file can be read.
    // Finding the old line on disk first gives the empty file at the end its meaning.
    flush_txt_file_cache();
    const std::string path = game_path("news/txt/leagues/league_100_draft_log.txt");
    std::ifstream before(path);
    std::string old((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    ASSERT_NE(old.find("last year's pick"), std::string::npos);
    add_event_today(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT);
    world->process_todays_events();
    flush_txt_file_cache();
    std::ifstream in(path);
    // Tells an emptied log from a missing one: the file must exist and hold nothing.
    ASSERT_TRUE(in.good());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "");
}

TEST_F(WorldDayEventsTest, SpringTrainingClearsResultsAndMakesEveryoneRusty)
{
    PLAYER* player = add_player(teams[1]);
    teams[1]->game_results.add(new GAME_RESULT());
    add_event_today(LEAGUE_EVENT_SPRING_TRAINING);
    world->process_todays_events();
    EXPECT_EQ(teams[1]->game_results.count, 0);
    EXPECT_EQ(player->rust, 25);
}

TEST_F(WorldDayEventsTest, OpeningDayRestartsEveryRotation)
{
    for (TEAM* team : teams)
        team->pitching_staff.next_starter = 4;
    add_event_today(LEAGUE_EVENT_REGULAR_SEASON_BEGINS);
    world->process_todays_events();
    for (TEAM* team : teams)
        EXPECT_EQ(team->pitching_staff.next_starter, 1);
}

TEST_F(WorldDayEventsTest, PreseasonTurnsTheYearAndLaysOutTheNewCalendar)
{
    world->date = make_date(1, 2, 2013);
    league->league_state = 4;
    league->historical_year = 2012;
    league->contracts_processed = 1;
    // Moving this date on a year meets a day that 2013 lacks, so it must fall back to 28 February.
    league->roster_expand_date = make_date(29, 2, 2012); // last season's; no 29 February in 2013
    league->trade_deadline_date = make_date(31, 7, 2012); // last season's
    league->draft_date = make_date(15, 6, 2013); // still ahead: stays
    league->start_date = make_date(5, 4, 2013);
    // Linked to the main league only through parent_league_id; the bunting setting given to the
    // parent below must reach it.
    auto* minor = new LEAGUE();
    minor->league_id = 101;
    minor->parent_league_id = LEAGUE_ID;
    world->leagues.add(minor);
    league->strategy_bunting = 2;
    add_event_today(LEAGUE_EVENT_PRESEASON);

    world->process_todays_events();

    EXPECT_EQ(league->league_state, 0);
    EXPECT_EQ(league->season_year, 2013);
    EXPECT_EQ(league->historical_year, 2013);
    EXPECT_EQ(league->contracts_processed, 0);
    EXPECT_EQ(ymd(league->roster_expand_date), "2013-02-28");
    EXPECT_EQ(ymd(league->trade_deadline_date), "2013-07-31");
    EXPECT_EQ(ymd(league->draft_date), "2013-06-15");
    EXPECT_EQ(minor->strategy_bunting, 2);
    // The case itself adds just the preseason event, so the opening day is looked for among the
    // events that processing laid out.
    bool opening_day = false;
    for (const EVENT_ROW& row : live_events())
        opening_day = opening_day || std::get<0>(row) == LEAGUE_EVENT_REGULAR_SEASON_BEGINS;
    EXPECT_TRUE(opening_day);
}

// Dates the user set in the offseason for the coming season are his: the preseason
// leaves them where he put them instead of pushing them a further year.
TEST_F(WorldDayEventsTest, PreseasonKeepsDatesAlreadySetForTheComingSeason)
{
    world->date = make_date(1, 2, 2013);
    league->league_state = 4;
    // All three dates lie after 1 February 2013. Pushing them on regardless would turn this one
    // into 2014-08-20.
    league->roster_expand_date = make_date(20, 8, 2013);
    league->trade_deadline_date = make_date(15, 7, 2013);
    league->draft_date = make_date(10, 6, 2013);
    league->start_date = make_date(5, 4, 2013);
    add_event_today(LEAGUE_EVENT_PRESEASON);

    world->process_todays_events();

    EXPECT_EQ(ymd(league->roster_expand_date), "2013-08-20");
    EXPECT_EQ(ymd(league->trade_deadline_date), "2013-07-15");
    EXPECT_EQ(ymd(league->draft_date), "2013-06-10");
}

// A league named after its season follows the season; any other name is the user's.
TEST_F(WorldDayEventsTest, PreseasonMovesTheYearInALeagueNamedAfterItsSeason)
{
    // The year moves when it is last season's and stands as a word of its own at the end of a
    // longer name. The unchanged rows each break one of these conditions: another year, letters
    // after it, a letter before it, or no name in front.
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {
        {"Major League 2012", "Major League 2013"},
        {"Major League 2008", "Major League 2008"}, // not last season's year
        {"League of 2012ers", "League of 2012ers"},
        {"X2012", "X2012"},
        {"2012", "2012"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.before);
        world->date = make_date(1, 2, 2013);
        // The preseason moves the state to 0 and the year to 2013, so both are set back before the
        // next name is tried.
        league->league_state = 4;
        league->season_year = 2012;
        league->start_date = make_date(5, 4, 2013);
        league->name = c.before;
        add_event_today(LEAGUE_EVENT_PRESEASON);
        world->process_todays_events();
        EXPECT_EQ(std::string(league->name.c_str()), c.after);
    }
}

TEST_F(WorldDayEventsTest, AllstarAnnouncementMovesTheGameDateOnAYear)
{
    // The world stands in 2010 here, so the expected 2013 is counted from the game's own date and
    // not from today; 29 February again shortens to the 28th.
    league->allstar_date = make_date(29, 2, 2012);
    add_event_today(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED);
    world->process_todays_events();
    EXPECT_EQ(ymd(league->allstar_date), "2013-02-28");
}

TEST_F(WorldDayEventsTest, OnlyLiveEventsOfTodayInLiveLeaguesAreProcessed)
{
    // Four events, each ruled out for a single reason: already over, deleted, dated tomorrow, or
    // belonging to a league that does not exist. Had one run on the league, its flag or state
    // would show in the line below.
    add_event_today(LEAGUE_EVENT_WINTER_MEETINGS_START)->event_over = true;
    add_event_today(LEAGUE_EVENT_ROSTER_EXPANSION)->deleted = true;
    world->add_event(make_date(2, 3, SEASON), LEAGUE_EVENT_DRAFT_POOL_PUBLISHED, LEAGUE_ID, "Tomorrow");
    world->add_event(world->date, LEAGUE_EVENT_OFFSEASON, 999, "No such league");
    world->process_todays_events();
    EXPECT_EQ(league_flags(*league), "state 0 next draft 0 year 2010");

    // This event is live and due today, so the deleted league is the one reason left for skipping
    // it.
    add_event_today(LEAGUE_EVENT_WINTER_MEETINGS_START);
    league->deleted = true;
    world->process_todays_events();
    EXPECT_FALSE(league->winter_meetings);
}

TEST_F(WorldDayEventsTest, ProtectionListsCloseWhenEveryClubIsIn)
{
    LEAGUE_EVENT* lists = add_event_today(LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS);
    world->process_todays_events();
    EXPECT_TRUE(lists->event_over);
}

TEST_F(WorldDayEventsTest, AMinorLeagueBelowAHistoricalLeagueGetsNewPlayersUnlessGhostsFillItsRosters)
{
    league->historical_league = true;
    league->rules_historical_import_rookies = true;
    auto* minor = new LEAGUE();
    minor->league_id = 101;
    minor->parent_league_id = LEAGUE_ID;
    minor->nation_id = 1;
    world->leagues.add(minor);
    // The club is added first because the division and the affiliation refer to it by the id that
    // add_team hands out.
    TEAM* affiliate = database->get_team(database->add_team(new TEAM("Epsilon", "EPS", "Eels"), false));
    affiliate->league_id = minor->league_id;
    affiliate->parent_team_id = teams[0]->team_id;
    auto* sub = new SUB_LEAGUE();
    auto* division = new DIVISION();
    division->add_team_id(affiliate->team_id);
    sub->divisions.add(division);
    minor->sub_leagues.add(sub);
    for (bool ghosts : {true, false})
    {
        league->rules_allow_ghost_players = ghosts;
        // Counted afresh in each pass, so the difference covers that pass's new players: 0 with
        // ghosts allowed, 5 without.
        const int32_t before = database->players.count;
        world->add_event(world->date, LEAGUE_EVENT_OFFSEASON, minor->league_id, "Offseason");
        world->process_todays_events();
        // Clears the whole calendar, so the second pass has just its own offseason event to
        // process.
        for (int32_t i = 0; i < world->events.count; ++i)
            static_cast<LEAGUE_EVENT*>(world->events.items[i])->deleted = true;
        EXPECT_EQ(database->players.count - before, ghosts ? 0 : 5) << ghosts;
    }
}
} // namespace world_day_events_test

namespace world_day_events_test
{
class EVENT_MAILS final : public LEAGUE_NEWS_HOOKS
{
  public:
    std::vector<int32_t> types;
    // Keeps the type and ignores the league, so the list shows which events posted and in what
    // order.
    void post_league_event_message(int32_t type, LEAGUE*) override { types.push_back(type); }
};

TEST_F(WorldDayEventsTest, TheCalendarsEventsUpToNineteenPostTheLeaguesMailButThePlayoffsStart)
{
    EVENT_MAILS mails;
    // The hooks are installed globally and this object lives on the stack, so the previous hooks
    // go back before the case ends. The check in between is an EXPECT, which lets that line run
    // even after a failure.
    LEAGUE_NEWS_HOOKS* before = install_league_news_hooks(&mails);
    add_event_today(LEAGUE_EVENT_WINTER_MEETINGS_START);
    add_event_today(LEAGUE_EVENT_PLAYOFFS_BEGIN);
    add_event_today(LEAGUE_EVENT_PLAYER_OF_THE_WEEK);
    world->process_todays_events();
    EXPECT_EQ(mails.types, std::vector<int32_t>{LEAGUE_EVENT_WINTER_MEETINGS_START});
    install_league_news_hooks(before);
}

// The day's awards share their lists of the league's players only while nothing else
// runs between them: any other event forgets them, and the day leaves none behind.
TEST_F(WorldDayEventsTest, AwardsBetweenOtherEventsListTheLeagueAfresh)
{
    add_event_today(LEAGUE_EVENT_PLAYER_OF_THE_WEEK);
    add_event_today(LEAGUE_EVENT_BATTER_OF_THE_MONTH);
    add_event_today(LEAGUE_EVENT_PITCHER_OF_THE_MONTH);
    add_event_today(LEAGUE_EVENT_WINTER_MEETINGS_START);
    add_event_today(LEAGUE_EVENT_ROOKIE_OF_THE_MONTH);
    const int32_t listings = AWARD_CANDIDATE_LISTS::listings();
    world->process_todays_events();
    // The first three awards share one listing, the winter meetings drop it, and the rookie award
    // needs a second: 1 + 1 = 2.
    EXPECT_EQ(AWARD_CANDIDATE_LISTS::listings(), listings + 2);
    LEAGUE* league = database->get_league(LEAGUE_ID);
    ASSERT_NE(league, nullptr);
    // Called directly, outside the day's processing, this award must leave the count where it was.
    league->select_player_of_the_week();
    EXPECT_EQ(AWARD_CANDIDATE_LISTS::listings(), listings + 2);
}
} // namespace world_day_events_test
