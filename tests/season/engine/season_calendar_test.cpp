/*
 * Pins the exact events that the season and offseason calendars put in the world's list, with
 * their order, dates and titles, for a league whose dates are all fixed. A test changes league
 * settings or the world's date, calls create_season_events or create_offseason_events, and
 * compares the live events with what it expects. Rows stand in list order, which is not date
 * order. The draft test also swaps in a hook object, so it can decide what a pool build finds and
 * count the builds. The last test checks the year shift by itself, with no game around it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "season/engine/season_calendar.h"
#include "tests/season/engine/season_league_fixture.h"

namespace season_calendar_test
{
using namespace season_league_fixture;

class SeasonCalendarTest : public SeasonLeagueTest
{
  protected:
    void SetUp() override
    {
        // The base SetUp creates the league, so these rules can be set only after it.
        SeasonLeagueTest::SetUp();
        league->rules_spring_training = true;
        // With the draft on 15 June, 30 days earlier puts the pool's publication on 16 May.
        league->rules_draft_pool_reveal_days = 30;
    }
};

// The draft's pool as the drafts' code would build it: one player, or none.
class FAKE_POOL_HOOKS final : public SEASON_CALENDAR_HOOKS
{
  public:
    PLAYER* player = nullptr;
    int32_t calls = 0;
    // Emptying the pool first keeps a repeated build from adding the player twice. The counter
    // tells a build that found nobody from no build at all.
    void build_draft_pool(LEAGUE& league) override
    {
        ++calls;
        league.draft.pool.clear();
        if (player != nullptr)
            league.draft.pool.add(player);
    }
};

TEST_F(SeasonCalendarTest, SeasonCalendarOfAFixedDate)
{
    create_season_events(*league, true, false);
    // The dates follow from the fixture. Spring training begins 30 days before 5 April, the weekly
    // awards fall on the Mondays after opening day, and the season ends on 10 May with the last
    // live regular-season game. The playoffs begin two days after that, and the all-star teams are
    // announced two days before the game of 13 July.
    const std::vector<EVENT_ROW> expected = {
        {11, "2010-03-06", "2010 Spring Training Begins"},
        {12, "2010-04-05", "2010 OPENING DAY"},
        {29, "2010-04-12", "Player of the Week Award Announcement, Week no. 15"},
        {29, "2010-04-19", "Player of the Week Award Announcement, Week no. 16"},
        {29, "2010-04-26", "Player of the Week Award Announcement, Week no. 17"},
        {26, "2010-05-01", "Batter of the Month Award Announcement"},
        {27, "2010-05-01", "Pitcher of the Month Award Announcement"},
        {28, "2010-05-01", "Rookie of the Month Award Announcement"},
        {29, "2010-05-03", "Player of the Week Award Announcement, Week no. 18"},
        {29, "2010-05-10", "Player of the Week Award Announcement, Week no. 19"},
        {9, "2010-09-01", "TL Roster Expansion"},
        {2, "2010-06-15", "2010 TL First Year Player Draft"},
        {3, "2010-05-16", "TL First Year Player Draft Pool Is Published"},
        {5, "2010-07-31", "Trading Deadline"},
        {13, "2010-05-10", "2010 Regular Season Ends"},
        {14, "2010-07-11", "2010 All-Star Teams are announced"},
        {20, "2010-07-13", "2010 All-Star Game"},
        {15, "2010-05-12", "2010 PLAYOFFS BEGIN"},
    };
    EXPECT_EQ(live_events(), expected);
    // Only the drafts wait for the humans.
    for (int32_t i = 0; i < database->world->events.count; ++i)
    {
        const auto* event = static_cast<const LEAGUE_EVENT*>(database->world->events.items[i]);
        EXPECT_EQ(event->needs_human_action, event->type == 2) << event->type;
        // On a list that was empty before, ids run with the slots from 1: slot 0 holds event 1.
        EXPECT_EQ(event->event_id, i + 1);
    }

    // Laid out again (as a schedule change does): one live set, the old one flagged,
    // its slots taken by the new events.
    const int32_t slots = database->world->events.count;
    create_season_events(*league, false, true);
    EXPECT_EQ(live_events(), expected);
    EXPECT_EQ(database->world->events.count, slots);
    // The game must not double when the calendar is laid out twice. The next test finds none of
    // this type once allstar_game is off.
    ASSERT_EQ(games_of_type(4).size(), 1u);
}

TEST_F(SeasonCalendarTest, ChildLeagueWithoutStatisticsOrPlayoffs)
{
    // These four settings together cut the eighteen events of the test above down to two. Spring
    // training is gone as well, although SetUp turned its rule on.
    league->parent_league_id = 1;
    league->stats_detail = 0;
    league->rules_disable_playoffs = true;
    league->allstar_game = false;
    create_season_events(*league, false, false);
    const std::vector<EVENT_ROW> expected = {
        {12, "2010-04-05", "2010 OPENING DAY"},
        {13, "2010-05-10", "2010 Regular Season Ends"},
    };
    EXPECT_EQ(live_events(), expected);
    EXPECT_TRUE(games_of_type(4).empty());
}

TEST_F(SeasonCalendarTest, PassedDraftDatesMoveIntoTheFuture)
{
    struct CASE
    {
        CALENDAR_DATE now;
        CALENDAR_DATE draft;
        bool keep_year;
        bool pool_filled;
        const char* draft_day;
        const char* published;
    } cases[] = {
        // A stale year takes the world's year; a draft already past goes to next year.
        {make_date(1, 1, 2010, 12), make_date(15, 6, 2004), false, false, "2010-06-15", "2010-05-16"},
        {make_date(1, 7, 2010, 12), make_date(15, 6, 2010), true, false, "2011-06-15", "2011-05-16"},
        // Publication passed: the pool is built now; empty, it is published tomorrow.
        {make_date(1, 6, 2010, 12), make_date(15, 6, 2010), true, false, "2010-06-15", "2010-06-02"},
        {make_date(1, 6, 2010, 12), make_date(15, 6, 2010), true, true, "2010-06-15", "2010-05-16"},
    };
    FAKE_POOL_HOOKS pool;
    // The hooks point at a local object, so the previous ones must be put back before this test
    // returns.
    SEASON_CALENDAR_HOOKS* before = install_season_calendar_hooks(&pool);
    league->allstar_game = false;
    for (const CASE& c : cases)
    {
        // The cases share one league, and laying out the calendar may move the draft date, so both
        // dates are set afresh each time.
        database->world->date = c.now;
        league->draft_date = c.draft;
        pool.player = c.pool_filled ? database->get_player(1) : nullptr;
        pool.calls = 0;
        create_season_events(*league, false, c.keep_year);
        // Both strings start empty, so an event that is missing fails the comparison below.
        std::string draft_day, published;
        for (const EVENT_ROW& row : live_events())
        {
            if (std::get<0>(row) == 2)
                draft_day = std::get<1>(row);
            if (std::get<0>(row) == 3)
                published = std::get<1>(row);
        }
        EXPECT_EQ(draft_day, c.draft_day) << ymd(c.now);
        EXPECT_EQ(published, c.published) << ymd(c.now);
        // On 1 June the publication day of 16 May has passed, so the pool is built once. On 1
        // January it still lies ahead, and on 1 July the whole draft has moved to 2011, so nothing
        // is built.
        EXPECT_EQ(pool.calls, ymd(c.now) == "2010-06-01" ? 1 : 0) << ymd(c.now);
    }
    install_season_calendar_hooks(before);
}

TEST_F(SeasonCalendarTest, OffseasonCalendarMovesTheStartToNextYear)
{
    database->world->date = make_date(5, 10, 2010, 12);
    league->rules_disable_playoffs = false;
    // The offseason opens the day after the world's date, here 6 October. The new year is counted
    // back from opening day: 5 April, spring training 30 days earlier on 6 March, preseason
    // another 30 days earlier on 4 February.
    create_offseason_events(*league);
    const std::vector<EVENT_ROW> expected = {
        {16, "2010-10-06", "Playoffs are over, the Offseason starts"},
        {25, "2010-10-16", "Best Fielder winners are announced"},
        {24, "2010-10-17", "Best Rookie winners are announced"},
        {23, "2010-10-18", "Best Pitcher winners are announced"},
        {22, "2010-10-19", "Best Hitter winners are announced"},
        {8, "2010-10-26", "Salary Arbitration Hearings"},
        {17, "2010-10-29", "Eligible Players file for free agency"},
        {18, "2010-11-18", "Winter Meetings start"},
        {19, "2010-11-22", "Winter Meetings end"},
        {4, "2010-12-01", "Rule 5 Draft"},
        {10, "2011-02-04", "2011 Preseason begins"},
        {11, "2011-03-06", "2011 Spring Training begins"},
        {12, "2011-04-05", "2011 Regular Season begins"},
    };
    EXPECT_EQ(live_events(), expected);
    EXPECT_EQ(ymd(league->start_date), "2011-04-05");
    // The event above still uses 1 December 2010; the league's own date has already moved on to
    // the next draft.
    EXPECT_EQ(ymd(league->rule_5_draft_date), "2011-12-01");
    EXPECT_EQ(ymd(league->allstar_date), "2010-07-13"); // the all-star event moves its year

    // A second offseason calendar replaces the first one.
    create_offseason_events(*league);
    EXPECT_EQ(live_events().size(), expected.size());
}

TEST_F(SeasonCalendarTest, StartDateOf29FebruaryAndForcedWeekdays)
{
    struct CASE
    {
        CALENDAR_DATE start;
        int16_t season;
        bool force;
        // Counted from Sunday as 1, so 2 is Monday and 5 is Thursday.
        uint16_t weekday;
        const char* new_start;
        // Moves by as many days as opening day does within the old year. In the second case 29
        // February becomes 4 March, four days later in 2012, so 15 July becomes 19 July.
        const char* new_allstar;
    } cases[] = {
        // 29 February has no date in 2013: 28 February, a Thursday.
        {make_date(29, 2, 2012), 2012, false, 2, "2013-02-28", "2012-07-14"},
        {make_date(29, 2, 2012), 2012, true, 2, "2013-03-04", "2012-07-19"},
        {make_date(29, 2, 2012), 2012, true, 5, "2013-02-28", "2012-07-14"},
        // A weekday out of range forces nothing and the search ends.
        {make_date(5, 4, 2010), 2010, true, 9, "2011-04-05", "2010-07-15"},
        // Opening day on 5 April 2010 asked for on Sundays: the first season opened on
        // Sunday 11 April, and 11 April 2011 is a Monday, so the nearest Sunday is the
        // day before; the all-star game follows.
        {make_date(5, 4, 2010), 2010, true, 1, "2011-04-10", "2010-07-20"},
        // The nearest Sunday, not the next one: 6 April 2009 is a Monday.
        {make_date(6, 4, 2008), 2008, true, 1, "2009-04-05", "2008-07-14"},
    };
    for (const CASE& c : cases)
    {
        database->world->date = make_date(1, 10, c.season, 12);
        league->season_year = c.season;
        // The call below moves start_date, so both dates are reset to keep one case from leaking
        // into the next.
        league->start_date = league->preferred_start_date = c.start;
        league->allstar_date = make_date(15, 7, c.season);
        league->rules_schedule_force_start_day = c.force;
        league->rules_schedule_preferred_start_day = c.weekday;
        create_offseason_events(*league);
        EXPECT_EQ(ymd(league->start_date), c.new_start) << c.new_start;
        EXPECT_EQ(ymd(league->allstar_date), c.new_allstar) << c.new_start;
    }
}

TEST(SeasonCalendarDates, YearShiftKeepsADay)
{
    struct CASE
    {
        CALENDAR_DATE date;
        int16_t year;
        const char* expected;
    } cases[] = {
        {make_date(29, 2, 2012), 2013, "2013-02-28"},
        {make_date(29, 2, 2012), 2016, "2016-02-29"},
        {make_date(28, 2, 2013), 2012, "2012-02-28"},
        {make_date(31, 12, 2010), 2011, "2011-12-31"},
    };
    // Taken by value because set_year_keeping_day changes the date it is given.
    for (CASE c : cases)
    {
        set_year_keeping_day(c.date, c.year);
        EXPECT_EQ(ymd(c.date), c.expected);
    }
}
} // namespace season_calendar_test
