// The simulation page headless on the real day step: the order of its frames, its modes,
// an unplayable game, a notice, "Stop Auto-Play" and Escape, the progress line and the
// side panes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_grid.h"
#include "model/mail/mail_message.h"
#include "model/world/league_event.h"
#include "model/world/playoff_fixture.h"
#include "pages/league/league_leader_box.h"
#include "pages/schedule/schedule_page_commands.h"
#include "platform/image.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "platform/window.h"
#include "season/engine/human_roster_check.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
using namespace schedule_pages_fixture;

// Fixture for the tests that drive the page frame by frame. It sets the frame budget to zero, so
// each monitor() call does one step of work, and puts the league on 1 April 2010, a Thursday. The
// dates in the tests follow from that: the first Monday ahead is 5 April.
class SimPageTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        sim_page_frame_budget_ms = 0; // one game a frame
        simulate_until(make_date(1, 4, 2010));
    }
    void TearDown() override
    {
        // The budget is a global that outlives the test, so the default goes back here. Left at
        // zero, it would change how many days a frame covers for whichever test runs next.
        sim_page_frame_budget_ms = SIM_PAGE_FRAME_BUDGET_MS;
        SchedulePagesTest::TearDown();
    }

    // Switches the menus off first, so that a test can see the page turn them on again when it
    // hands over. The pointer from new is dropped on purpose: show_content puts the new page into
    // the content area and returns it with its type, and the tests do not delete it.
    SIM_PAGE* start(int32_t mode, int32_t event, const CALENDAR_DATE& target)
    {
        enable_shell_menus(false);
        new SIM_PAGE(mode, event, target);
        return show_content<SIM_PAGE>();
    }

    // Runs the page's frames until it hands over (at most the limit); the frames run.
    int32_t run(SIM_PAGE* page, int32_t limit = 5000)
    {
        // Counting starts at 1 and includes the frame that hands over, so a run that ends on its
        // first frame returns 1. Reaching the limit is a non-fatal failure: the test is marked
        // failed but goes on, and its later expectations may then fail as well.
        for (int32_t i = 1; i <= limit; ++i)
            if (page->monitor() == WM_RESULT_SHOW_AREAS)
                return i;
        ADD_FAILURE() << "the run did not end";
        return limit;
    }

    // Sums the played flags, which gives a count because the flag is 0 or 1. It looks at the day
    // the world stands on now, so once a run has moved the date the number belongs to a different
    // day.
    int32_t played_today() const
    {
        int32_t n = 0;
        for (SCHEDULED_GAME* g : games_today())
            n += g->played;
        return n;
    }
};

// A day with two games takes four frames: one that collects, two that play one game each, and one
// that simulates the rest of the day and moves the date. The date must hold still until that last
// frame.
TEST_F(SimPageTest, ADayRunsAsOneCollectingFrameOneFramePerGameAndOneFrameForTheRest)
{
    SIM_PAGE* page = start(AUTO_PLAY_TO_MONTH, 0, world()->date);
    const size_t games = games_today().size();
    // With a single game, playing one per frame and playing all at once would look the same.
    ASSERT_GT(games, 1u);
    const CALENDAR_DATE today = world()->date;
    EXPECT_EQ(WM_RESULT_NOTHING, page->monitor());
    EXPECT_EQ(0, played_today()) << "the first frame only collects";
    EXPECT_EQ(static_cast<int32_t>(games), page->games_total);
    for (size_t i = 1; i <= games; ++i)
    {
        EXPECT_EQ(WM_RESULT_NOTHING, page->monitor());
        EXPECT_EQ(static_cast<int32_t>(i), played_today());
        EXPECT_TRUE(same_day(today, world()->date));
    }
    // The panes wait until 100 ms have passed since they were last built.
    const int64_t rebuilds = page->pane_rebuilds;
    EXPECT_EQ(WM_RESULT_NOTHING, page->monitor());
    EXPECT_FALSE(same_day(today, world()->date)) << "the day was simulated";
    EXPECT_EQ(rebuilds, page->pane_rebuilds);
    EXPECT_TRUE(page->panes_out_of_date);
    // The clock moves by exactly one interval and then stands still, so the many frames below may
    // rebuild the panes once and no more.
    advance_milliseconds_clock(SIM_PAGE_PANE_INTERVAL_MS);
    // Runs games + 2 frames, what a day with as many games needs: one to collect, one per game and
    // one for the rest.
    for (size_t i = 0; i <= games + 1; ++i)
        page->monitor();
    EXPECT_EQ(rebuilds + 1, page->pane_rebuilds);
    EXPECT_EQ(std::string::npos, page->progress_text.find('%')) << page->progress_text;
}

// One run: where it starts, its mode and where it must end. The target is the start plus
// target_offset days and matters to SIM_MODE_TO_DATE; the other modes find their own end and carry
// an offset of 0.
struct MODE_CASE
{
    const char* what;
    CALENDAR_DATE start;
    int32_t mode;
    int32_t target_offset;
    CALENDAR_DATE expected_end;
};

// The order of the cases matters. One world serves them all and simulating only moves it forward,
// so each start must be on or after the end before it: the first case ends on 12 April, where the
// second starts, and that one ends on 12 + 3 = 15 April, where the third starts. The first case
// also shows that a run begun on a Monday goes a whole week and does not end at once.
std::vector<MODE_CASE> mode_cases()
{
    return {
        {"next week from a Monday: the Monday after", make_date(5, 4, 2010), AUTO_PLAY_TO_MONDAY, 0,
         make_date(12, 4, 2010)},
        {"until a date", make_date(12, 4, 2010), SIM_MODE_TO_DATE, 3, make_date(15, 4, 2010)},
        {"target today: at once", make_date(15, 4, 2010), SIM_MODE_TO_DATE, 0, make_date(15, 4, 2010)},
        {"next month", make_date(28, 4, 2010), AUTO_PLAY_TO_MONTH, 0, make_date(1, 5, 2010)},
        {"next year: past the month's end to the first of January", make_date(29, 11, 2010),
         AUTO_PLAY_TO_YEAR, 0, make_date(1, 1, 2011)},
    };
}

TEST_F(SimPageTest, EachModeStopsWhereItShould)
{
    for (const MODE_CASE& c : mode_cases())
    {
        SCOPED_TRACE(c.what);
        simulate_until(c.start);
        CALENDAR_DATE target = world()->date;
        target.add_days(c.target_offset);
        // Compared only in the case whose target is today. In the others the date moves on, and
        // the two counts would be about different days.
        const int32_t played_before = played_today();
        SIM_PAGE* page = start(c.mode, 0, target);
        run(page);
        EXPECT_TRUE(same_day(c.expected_end, world()->date))
            << world()->date.get_day() << "." << int(world()->date.get_month());
        if (c.target_offset == 0 && c.mode == SIM_MODE_TO_DATE)
        {
            EXPECT_EQ(played_before, played_today()) << "nothing played";
        }
        // Lets the content area move on to the page the run asked for, so that the finished
        // simulation page is gone before the next case creates another.
        manager->show_area(AREA_CONTENT);
    }
}

// A frame with time left goes on to the next day: with the test's clock standing still
// the budget never runs out, so each run is one frame, and it still stops where a
// step-a-frame run stops.
TEST_F(SimPageTest, AFrameWithTimeLeftRunsOnToTheNextDayAndStopsWhereTheModeSays)
{
    // With a running clock the number of frames would depend on the speed of the machine, and the
    // expectation of exactly one frame below would mean nothing.
    ASSERT_TRUE(is_clock_set());
    // Undoes the zero from SetUp. This test needs the real budget, so that a frame has time left
    // after its first step.
    sim_page_frame_budget_ms = SIM_PAGE_FRAME_BUDGET_MS;
    for (const MODE_CASE& c : mode_cases())
    {
        SCOPED_TRACE(c.what);
        simulate_until(c.start);
        CALENDAR_DATE target = world()->date;
        target.add_days(c.target_offset);
        SIM_PAGE* page = start(c.mode, 0, target);
        // The page's own frame counter is checked next to the count from run(), so both must agree
        // that a single frame did the whole run.
        const int64_t frames_before = page->frames;
        EXPECT_EQ(1, run(page));
        EXPECT_EQ(frames_before + 1, page->frames);
        EXPECT_TRUE(same_day(c.expected_end, world()->date))
            << world()->date.get_day() << "." << int(world()->date.get_month());
        manager->show_area(AREA_CONTENT);
    }
}

TEST_F(SimPageTest, ThePlayoffsModeOutsideThePlayoffsStopsBeforeTheDayAndTheEventModeOnTheEventsDay)
{
    const CALENDAR_DATE today = world()->date;
    SIM_PAGE* page = start(AUTO_PLAY_THROUGH_PLAYOFFS, 0, today);
    // The run ends between two steps of the day: all its games are played, but the rest of the day
    // is not simulated, so the date stays the same.
    run(page);
    EXPECT_TRUE(same_day(today, world()->date));
    EXPECT_EQ(static_cast<int32_t>(games_today().size()), played_today()) << "the day's games were played";
    manager->show_area(AREA_CONTENT);

    CALENDAR_DATE due = world()->date;
    due.add_days(3);
    // The event falls on 4 April, three days ahead, and its number 21 is what the page is given to
    // look for. The target date passed below is today, so a run that went by the target and not by
    // the event would not reach the day it is due.
    world()->add_event(due, 21, 1, "A test event");
    page = start(AUTO_PLAY_TO_EVENT, 21, world()->date);
    run(page);
    EXPECT_TRUE(same_day(due, world()->date));
}

TEST_F(SimPageTest, AGameThatCannotBePlayedDoesNotStallTheRunAndANoticeEndsItAfterItsGame)
{
    // A copy of a real game, so that everything but the two clubs is valid. It is handed to the
    // world and not deleted here. The run must get past it and still reach 3 April, two days on.
    auto* broken = new SCHEDULED_GAME(*games_today().front());
    broken->away_team = broken->home_team; // no club can play itself
    world()->add_scheduled_game(broken);
    CALENDAR_DATE target = world()->date;
    target.add_days(2);
    SIM_PAGE* page = start(SIM_MODE_TO_DATE, 0, target);
    run(page);
    EXPECT_TRUE(same_day(target, world()->date));
    manager->show_area(AREA_CONTENT);

    // A notice raised by the first game of a day ends the run after that game.
    page = start(AUTO_PLAY_TO_MONTH, 0, world()->date);
    EXPECT_EQ(WM_RESULT_NOTHING, page->monitor()); // collects
    // Raised between the collecting frame and the first game. The next frame still plays that one
    // game and only then hands over, which is why one game counts as played and the date has not
    // moved.
    raise_auto_play_stop_request("Look at this", 1, 0);
    const CALENDAR_DATE day = world()->date;
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, page->monitor());
    EXPECT_EQ(1, played_today());
    EXPECT_TRUE(same_day(day, world()->date));
}

namespace boxes
{
// What a message box was asked to show, kept as copies so that it can be checked after the page is
// done with its own strings.
struct SHOWN
{
    std::string title, text;
};
// Lives as long as the program and so keeps entries from one test to the next. A test that counts
// boxes has to clear it first.
inline std::vector<SHOWN> shown;
// Takes the place of the service that opens a box: it notes title and text and opens nothing. Null
// strings become empty ones, because a std::string must not be built from null. The caller expects
// an object back, so it gets a static one, whose address stays valid after the call.
WM_SCREEN_OBJECT* record(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    shown.push_back({title != nullptr ? title : "", text != nullptr ? text : ""});
    static WM_SCREEN_OBJECT sentinel(false);
    return &sentinel;
}
} // namespace boxes

TEST_F(SimPageTest, WhatStopsARunIsShownOnceByTheNextPageAndTheNextRunReachesItsTarget)
{
    // The manager's club plays every day of the run; the day's games raise what his
    // settings stop for (an injury of his own player) during the first day.
    database->get_team(1)->appoint_human_manager(human);
    reset_pending_alert();
    boxes::shown.clear();
    page_base_services().make_box = boxes::record;
    bool raised = false;
    // Called during the day step. The flag takes the result of the raise, so the request is tried
    // again until it is accepted and never raised after that; a second one would stop the second
    // run short of its Monday.
    day_step.hook = [&]
    {
        if (!raised)
            raised = raise_auto_play_stop_request("Al Jones (Club) suffered an injury.", AUTO_PLAY_STOP_INJURY, 7);
    };
    const CALENDAR_DATE start_day = world()->date; // Thursday 1 April
    run(start(AUTO_PLAY_TO_MONDAY, 0, start_day));
    // One day on, not zero: a request raised while the day is under way lets that day finish, so
    // the run that began on 1 April stands on 2 April.
    EXPECT_EQ(1, world()->date.get_days_since(start_day)) << "the run stops after the day that raised it";
    EXPECT_EQ(SCHEDULE_PAGE_ID, pending_page_id());
    auto* schedule = show_content<LEAGUE_SCHEDULE_PAGE>();
    ASSERT_NE(schedule, nullptr);
    // More frames than one box needs, so that a page which failed to clear the request would open
    // a second box and be noticed.
    for (int i = 0; i < 3; ++i)
        schedule->monitor();
    ASSERT_EQ(1u, boxes::shown.size()) << "shown once";
    EXPECT_EQ("Attention!", boxes::shown[0].title);
    EXPECT_EQ("Al Jones (Club) suffered an injury.", boxes::shown[0].text);
    EXPECT_FALSE(get_auto_play_stop_request().pending);
    EXPECT_FALSE(is_pending_alert());

    // Nothing stands in the way of the next run: it goes to the Monday.
    run(start(AUTO_PLAY_TO_MONDAY, 0, world()->date));
    EXPECT_TRUE(same_day(make_date(5, 4, 2010), world()->date))
        << world()->date.get_day() << "." << int(world()->date.get_month());
    // The date alone would not prove that games took place on the way, so the club's own record is
    // checked too.
    EXPECT_GT(database->get_team(1)->record.g, 1) << "the club played its games";
    // The services object is shared by the whole program. The recorder is taken out again so that
    // later tests do not send their boxes to it.
    page_base_services().make_box = nullptr;
}

// The page plays a day's games itself: a club of the manager's that would take the
// field short stops the run before them, the next page offers the computer manager's
// set-up, and the run after it plays on, the shortage told once.
TEST_F(SimPageTest, AShortRosterOfTheManagersClubStopsTheRunBeforeItsGamesAndIsToldOnce)
{
    TEAM* club = database->get_team(1);
    club->appoint_human_manager(human);
    // The check remembers which shortage it has already told. Without a clean start, something
    // told in an earlier test could keep this club's shortage quiet.
    reset_roster_check_memory();
    reset_pending_alert();
    // Static because the recorder below captures nothing, like the plain function used elsewhere,
    // and so can only reach objects that are not locals of the test.
    static std::vector<std::string> captions;
    static std::vector<int32_t> commands;
    captions.clear();
    commands.clear();
    boxes::shown.clear();
    page_base_services().make_box =
        [](const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON* buttons, int32_t count)
    {
        // Emptied for each box, so both lists always describe the latest one. They run in step:
        // commands[1] belongs to the second caption, "Set Up Now", and commands[2] to the third,
        // "Go to Roster".
        captions.clear();
        commands.clear();
        for (int32_t i = 0; i < count; ++i)
        {
            captions.push_back(buttons[i].caption);
            commands.push_back(buttons[i].command);
        }
        return boxes::record(title, text, buttons, count);
    };
    // Plays the part of the box's button when a command is sent to the page by hand further down,
    // hence the flag that marks it as a button.
    WM_SCREEN_OBJECT button{true};
    button.kind_flags |= WM_KIND_BUTTON;
    // Counts the filled slots; an id of 0 is an empty one. It is used after the box's answers to
    // see whether the roster was touched.
    auto count_active = [club]
    {
        int32_t n = 0;
        for (const int32_t id : club->active_roster)
            n += id > 0 ? 1 : 0;
        return n;
    };
    // The winter took his last three active players.
    int32_t active = 0, gone = 0;
    // Walks from the last slot to the first and empties the first three filled ones it meets, so
    // gaps at the end of the list do not count towards the three. A full roster of 25 comes down
    // to 22.
    for (int32_t i = TEAM_ROSTER_SIZE - 1; i >= 0; --i)
        if (club->active_roster[i] > 0 && gone < 3)
        {
            club->active_roster[i] = 0;
            ++gone;
        }
    for (const int32_t id : club->active_roster)
        active += id > 0 ? 1 : 0;
    ASSERT_EQ(gone, 3);
    ASSERT_LT(active, 25);

    const CALENDAR_DATE start_day = world()->date;
    ASSERT_FALSE(games_today().empty());
    run(start(AUTO_PLAY_TO_MONDAY, 0, start_day));
    EXPECT_TRUE(same_day(start_day, world()->date)) << "the run stops on the day";
    EXPECT_EQ(0, played_today()) << "before the day's games";
    auto* schedule = show_content<LEAGUE_SCHEDULE_PAGE>();
    ASSERT_NE(schedule, nullptr);
    for (int i = 0; i < 3; ++i)
        schedule->monitor();
    ASSERT_EQ(1u, boxes::shown.size());
    EXPECT_EQ("Attention!", boxes::shown[0].title);
    // Only the start of the message is compared, up to the opening bracket. With 22 players left
    // it reads "... has only 22 players on the active roster (", so the number must match what the
    // test counted itself.
    const std::string told = std::string(club->get_name(true).c_str()) + " has only " + std::to_string(active) +
                             " players on the active roster (";
    EXPECT_EQ(told, boxes::shown[0].text.substr(0, told.size())) << boxes::shown[0].text;
    EXPECT_NE(std::string::npos, boxes::shown[0].text.find("Do you want the computer manager to set up"));
    // The order is checked as well as the words, because the commands are picked by position
    // below.
    EXPECT_EQ((std::vector<std::string>{"Help", "Set Up Now", "Go to Roster"}), captions);
    EXPECT_FALSE(is_pending_alert());

    // The box's answer leaves the club as it is ("Go to Roster" with the page not
    // used): told once, the next run plays the day and goes on to the Monday.
    note_roster_notice_answered(club->team_id);
    run(start(AUTO_PLAY_TO_MONDAY, 0, world()->date));
    EXPECT_TRUE(same_day(make_date(5, 4, 2010), world()->date))
        << world()->date.get_day() << "." << int(world()->date.get_month());
    EXPECT_EQ(1u, boxes::shown.size());

    // Two more gone is worse: told again, and "Go to Roster" opens his club's page.
    for (int32_t i = TEAM_ROSTER_SIZE - 1, more = 0; i >= 0 && more < 2; --i)
        if (club->active_roster[i] > 0)
        {
            club->active_roster[i] = 0;
            ++more;
        }
    run(start(AUTO_PLAY_TO_MONDAY, 0, world()->date));
    schedule = show_content<LEAGUE_SCHEDULE_PAGE>();
    ASSERT_NE(schedule, nullptr);
    for (int i = 0; i < 3; ++i)
        schedule->monitor();
    ASSERT_EQ(2u, boxes::shown.size());
    ASSERT_EQ(3u, commands.size());
    // Naming PAGE_BASE in the call skips any override in the schedule page, so the base class's
    // own handling of the box command is what gets tested.
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, schedule->PAGE_BASE::handle(&button, commands[2], 0));
    EXPECT_EQ(3, pending_page_id()) << "the team page";
    EXPECT_EQ(active - 2, count_active()) << "nothing moved";
    // The answer counts: the day he was stopped on is not stopped again for it.
    ASSERT_FALSE(games_today().empty());
    // This time nobody noted the answer by hand: pressing "Go to Roster" has to do it. True means
    // the games may go ahead although the roster is still short.
    EXPECT_TRUE(check_human_rosters_before_games(*world())) << "answered, and stopped again";
    reset_pending_alert();

    // "Set Up Now" gives the club back a full roster and lineups that cover the field.
    manager->show_area(AREA_CONTENT);
    // The page before this one has already asked to be replaced by the team page, so the last part
    // starts on a new one.
    new LEAGUE_SCHEDULE_PAGE();
    schedule = show_content<LEAGUE_SCHEDULE_PAGE>();
    ASSERT_NE(schedule, nullptr);
    // The same notice raised afresh, as on a later day: a text already told today is not
    // boxed twice.
    forget_told_notices();
    // The text is that of the second box. The club's id and the kind of notice go with it, so that
    // the set-up button knows which club it is for.
    raise_pending_notice(boxes::shown[1].text.c_str(), NOTICE_PAGE_NONE, club->team_id, NOTICE_KIND_ROSTER_SET_UP);
    for (int i = 0; i < 3; ++i)
        schedule->monitor();
    ASSERT_EQ(3u, boxes::shown.size());
    // Position 1 of the newest box's commands, "Set Up Now". Unlike the other button it changes
    // the club: the roster goes back to 25 and the check finds no problem.
    schedule->PAGE_BASE::handle(&button, commands[1], 0);
    EXPECT_EQ(25, count_active());
    EXPECT_EQ("", find_roster_problem(*club));
    page_base_services().make_box = nullptr;
    reset_roster_check_memory();
}

TEST_F(SimPageTest, AStopRequestJoinsANoticeAlreadyWaitingInOneBox)
{
    boxes::shown.clear();
    page_base_services().make_box = boxes::record;
    // Both are raised before the page exists, so they wait side by side. The page must put them
    // into one text, the notice first, with an empty line between them, and leave no request
    // behind for a second box.
    raise_pending_alert("You have received a personal message!", 0);
    raise_auto_play_stop_request("Al Jones (Club) suffered an injury.", AUTO_PLAY_STOP_INJURY, 7);
    new LEAGUE_SCHEDULE_PAGE();
    auto* schedule = show_content<LEAGUE_SCHEDULE_PAGE>();
    ASSERT_NE(schedule, nullptr);
    schedule->monitor();
    schedule->monitor();
    ASSERT_EQ(1u, boxes::shown.size());
    EXPECT_EQ("You have received a personal message!\n\nAl Jones (Club) suffered an injury.", boxes::shown[0].text);
    EXPECT_FALSE(get_auto_play_stop_request().pending);
    page_base_services().make_box = nullptr;
}

TEST_F(SimPageTest, OnceARunFromTheSchedulePageEndsIdleFramesAskForNothingAndDrawNothing)
{
    new LEAGUE_SCHEDULE_PAGE();
    ASSERT_NE(show_content<LEAGUE_SCHEDULE_PAGE>(), nullptr);
    enable_shell_menus(false);
    new SIM_PAGE(SIM_MODE_TO_DATE, 0, make_date(3, 4, 2010));
    manager->show_area(AREA_CONTENT);
    int32_t frames = 0;
    // Uses whole shell frames and not monitor() on the page, because the change of page and the
    // idle state afterwards belong to the loop around it. The limit keeps a run that never hands
    // over from hanging the test.
    while (content_page_id() != SCHEDULE_PAGE_ID && frames < 5000)
    {
        frame();
        ++frames;
    }
    ASSERT_EQ(SCHEDULE_PAGE_ID, content_page_id()) << "the run did not hand over";
    EXPECT_TRUE(same_day(make_date(3, 4, 2010), world()->date));
    // The frames that show the page and rebuild the menus; then the loop may rest.
    IMAGE* screen = get_screen_image(0);
    for (int i = 0; i < 10; ++i)
    {
        // Both records are cleared before each frame, so what is read after it comes from that
        // frame alone.
        reset_platform_poll_state();
        screen->clear_changed_rect();
        frame();
    }
    int32_t asking = 0, drawing = 0;
    for (int i = 0; i < 50; ++i)
    {
        reset_platform_poll_state();
        screen->clear_changed_rect();
        frame();
        // A negative wait means that nobody asked for another frame; zero or more is a request.
        // Either kind of activity adds one to its counter, and over 50 idle frames both must stay
        // at 0.
        asking += get_requested_frame_wait() >= 0;
        drawing += !screen->is_changed_rect_empty();
    }
    EXPECT_EQ(0, asking) << "frames asked for by an idle page";
    EXPECT_EQ(0, drawing) << "frames that drew on an idle page";
}

TEST_F(SimPageTest, StopAutoPlayAndEscapeHandOverWithTheMenusOn)
{
    for (bool escape : {false, true})
    {
        SCOPED_TRACE(escape ? "Escape" : "Stop Auto-Play");
        SIM_PAGE* page = start(AUTO_PLAY_TO_YEAR, 0, world()->date);
        ASSERT_NE(upper_area_page->search_box, nullptr);
        EXPECT_FALSE(upper_area_page->search_box->enabled);
        // Two frames: the first collects, the second plays one game. That leaves the run in the
        // middle of the day, with exactly one game played when it is stopped.
        page->monitor();
        page->monitor();
        WM_RESULT_CODE result;
        if (escape)
        {
            // Set while the run is under way. A key left over from before the page was shown does
            // not count, as the next test checks.
            set_last_key(9);
            result = page->monitor();
        }
        else
            result = page->handle_page(page->stop_button, 12, 0);
        EXPECT_EQ(WM_RESULT_SHOW_AREAS, result);
        EXPECT_TRUE(upper_area_page->search_box->enabled);
        // The bars above and below are drawn from the menu state, so turning the menus on has to
        // ask for both to be rebuilt.
        EXPECT_TRUE(manager->get_area(AREA_TOP)->rebuild_request);
        EXPECT_TRUE(manager->get_area(AREA_BOTTOM_BAR)->rebuild_request);
        EXPECT_EQ(SCHEDULE_PAGE_ID, pending_page_id());
        // The rest of the day's games stay to be played.
        EXPECT_EQ(1, played_today());
        manager->show_area(AREA_CONTENT);
        EXPECT_EQ(SCHEDULE_PAGE_ID, content_page_id());
        // Marks the games as played without playing them, so that simulate_day can close the day
        // and the second way of stopping starts on a new date with no game played.
        for (SCHEDULED_GAME* g : games_today())
            g->played = 1; // the next case starts on an untouched day
        ASSERT_TRUE(world()->simulate_day(false));
    }
}

// The Escape that closed a menu before the run is no stop: the run plays to its Monday.
TEST_F(SimPageTest, AnEscapeThatClosedAMenuBeforeTheRunDoesNotStopIt)
{
    const CALENDAR_DATE before = world()->date;
    // Set before the page is created. If the page took it for its own, the run would end on its
    // first frame and the date would not move.
    set_last_key(9);
    SIM_PAGE* page = start(AUTO_PLAY_TO_MONDAY, 0, world()->date);
    run(page);
    EXPECT_TRUE(world()->date.is_after(before)) << "nothing was played";
    // Day 2 of the week is the Monday. The check before it only proves that the run got going,
    // this one that it went the whole way.
    EXPECT_EQ(2, world()->date.get_day_of_week()) << "the run did not reach its Monday";
}

TEST_F(SimPageTest, AQuitRequestEndsTheRunSoTheNextPageCanAsk)
{
    SIM_PAGE* page = start(AUTO_PLAY_TO_YEAR, 0, world()->date);
    page->monitor();
    page->monitor();
    quit_requested = 1;
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, page->monitor());
    // The page gives way to the request but must not use it up, because the page that follows is
    // the one to ask the user. The test then clears the global itself, or later runs would end at
    // once.
    EXPECT_EQ(1, quit_requested) << "left for the next page";
    quit_requested = 0;
    EXPECT_EQ(SCHEDULE_PAGE_ID, pending_page_id());
}

TEST_F(SimPageTest, TheRunGoesBackToThePageShownBeforeItOnItsDate)
{
    new LEAGUE_SCHEDULE_PAGE();
    auto* before = show_content<LEAGUE_SCHEDULE_PAGE>();
    // Puts the page on 31 March, a day behind the world, so that a selected date equal to today at
    // the end can only come from the run and not from the starting state.
    before->selected_date.subtract_days(1);
    SIM_PAGE* page = start(SIM_MODE_TO_DATE, 0, make_date(3, 4, 2010));
    run(page);
    EXPECT_EQ(SCHEDULE_PAGE_ID, pending_page_id());
    auto* after = show_content<LEAGUE_SCHEDULE_PAGE>();
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(same_day(world()->date, after->selected_date)) << "the reset flag moved it to today";
    // The new page has to clear the flag when it acts on it; otherwise a later visit would jump to
    // today again.
    EXPECT_FALSE(schedule_reset_to_today);
}

TEST_F(SimPageTest, TheProgressLineReadsTheShareTheGameAndTheDate)
{
    SIM_PAGE* page = start(AUTO_PLAY_TO_MONTH, 0, world()->date);
    SCHEDULED_GAME* game = games_today().front();
    // Deliberately not the world's date, which is 1 April: the line has to use the date it is
    // given.
    const CALENDAR_DATE date = make_date(5, 4, 2010);
    const std::string home = database->get_team_name(game->home_team, true).c_str();
    const std::string away = database->get_team_name(game->away_team, true).c_str();
    const std::string prefix = "SIMULATING... Monday, April 5th, 2010";
    struct CASE
    {
        int32_t played, total;
        bool with_game;
        std::string expected;
    };
    // The share is played over total with one decimal: 1 of 3 gives 33.3%, and 1 of 200 gives .5%
    // with the zero before the point dropped. Without a game the line ends after the date, so a
    // total of 0 shows no share at all.
    const CASE cases[] = {
        {1, 3, true, prefix + " (33.3%) - Test League: " + home + " @ " + away + "..."},
        {3, 3, true, prefix + " (100.0%) - Test League: " + home + " @ " + away + "..."},
        {1, 200, true, prefix + " (.5%) - Test League: " + home + " @ " + away + "..."},
        {0, 0, false, prefix},
    };
    for (const CASE& c : cases)
    {
        page->update_progress_line(c.with_game ? game : nullptr, c.played, c.total, date);
        EXPECT_EQ(c.expected, page->progress_text);
    }
}

TEST_F(SimPageTest, ThePanesFollowTheLeaguesState)
{
    league->league_state = 0;
    SIM_PAGE* page = start(AUTO_PLAY_TO_MONTH, 0, world()->date);
    ASSERT_NE(page->pane_holder, nullptr);
    EXPECT_EQ(1, page->pane_holder->get_object_count()) << "news alone in preseason";
    EXPECT_EQ(nullptr, page->last_standings_grid);
    league->league_state = 2;
    // Changing the state does not touch panes that are already built, so they are built again by
    // hand. Two sub-leagues make 1 standings pane + 1 news pane + 2 leaders boxes = 4.
    page->create_side_panes();
    // Standings, news and one leaders box per sub-league.
    EXPECT_EQ(4, page->pane_holder->get_object_count());
    ASSERT_NE(page->last_standings_grid, nullptr);
    WM_GRID* grid = page->last_standings_grid;
    // Column 1 of row 0, the heading row. The cast gives null if the cell holds something other
    // than a text object, and the assertion after it stops the test before that is used.
    auto* rec = dynamic_cast<WM_SCRIPT*>(grid->get_cell(1, 0));
    ASSERT_NE(rec, nullptr);
    EXPECT_STREQ("REC", rec->text.value.text);
}

TEST_F(SimPageTest, LeaderRanksShareTiesAndAShortListShowsItsPlayers)
{
    const double values[4] = {.325, .310, .310, .300};
    int32_t ranks[4] = {};
    rank_leader_values(values, 4, ranks);
    // Equal values share a rank and the next one skips ahead: the two at .310 are both 2, so .300
    // is 4 and not 3.
    EXPECT_EQ((std::vector<int32_t>{1, 2, 2, 4}), std::vector<int32_t>(ranks, ranks + 4));
    struct CASE
    {
        int32_t players, rows, shown;
    };
    // The results fit the smaller of the players and the rows less one: 10 players in 5 rows show
    // 4, 3 players in 5 rows show all 3, and a single row shows nobody.
    for (const CASE& c : {CASE{1, 5, 1}, CASE{0, 5, 0}, CASE{10, 5, 4}, CASE{3, 5, 3}, CASE{3, 1, 0}})
        EXPECT_EQ(c.shown, count_shown_leaders(c.players, c.rows)) << c.players << " " << c.rows;
}

TEST_F(SimPageTest, TheNewsTextShowsAtMostTheLimitPlusOneLines)
{
    // Asked before any message carries a link to league 77, so the fallback text is expected.
    EXPECT_EQ("No news yet!", make_sim_news_text(77, 11));
    for (int i = 0; i < 30; ++i)
    {
        auto* m = new MAIL_MESSAGE();
        m->subject = ("News " + std::to_string(i)).c_str();
        m->date = world()->date;
        m->add_league_link(77);
        database->add_message(m);
    }
    // 200 / 18 is a whole-number division and gives a limit of 11. Thirty messages are waiting, so
    // the limit and not the supply decides the length, and the text must hold 12 line breaks.
    const std::string text = make_sim_news_text(77, 200 / 18);
    size_t lines = 0;
    for (char ch : text)
        lines += ch == '\n';
    EXPECT_EQ(12u, lines) << text;
}
} // namespace

namespace
{
using namespace schedule_pages_fixture;

std::string grid_text(WM_GRID* grid, int16_t column, int32_t row)
{
    auto* label = dynamic_cast<WM_SCRIPT*>(grid->get_cell(column, row));
    return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "<none>";
}

// Fixture for the side panes. The league state is set to 2 before the page is created, so the
// first panes already include the standings. The frame budget is left alone, because these tests
// run no page frames; they change the league and call create_side_panes() themselves.
class SimPanesTest : public SchedulePagesTest
{
  protected:
    SIM_PAGE* page = nullptr;
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        simulate_until(make_date(1, 4, 2010));
        league->league_state = 2;
        enable_shell_menus(false);
        new SIM_PAGE(AUTO_PLAY_TO_MONTH, 0, world()->date);
        page = show_content<SIM_PAGE>();
    }
    // Club ids run from 1 up to and including the count, and ids without a club are skipped. The
    // result is in id order, which the standings test uses to tell the page's sorting from the
    // order of the clubs.
    std::vector<TEAM*> sub_league_teams(int32_t sub) const
    {
        std::vector<TEAM*> out;
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (TEAM* team = database->get_team(t); team != nullptr && team->sub_league_id == sub)
                out.push_back(team);
        return out;
    }
};

TEST_F(SimPanesTest, TheStandingsShowRecordPercentageAndGamesBehindInTheirForms)
{
    // Without wild cards and a split season the grid holds just the heading and the four clubs, so
    // club i of the order is found in row i + 1.
    league->playoffs.num_wild_cards = 0;
    league->playoffs.split_season = false;
    std::vector<TEAM*> teams = sub_league_teams(0);
    ASSERT_EQ(4u, teams.size());
    struct ROW
    {
        int16_t w, l;
        double pct, gb;
        const char *rec, *pct_text, *gb_text;
    };
    // Games behind is half the sum of the gaps in wins and losses to the leader. For 4-5 against
    // 10-0 that is ((10 - 4) + (5 - 0)) / 2 = 5.5. The leader's 0 is shown as a dash, whole
    // numbers lose their decimals, and a percentage keeps the digit before the point only at
    // 1.000.
    const ROW rows[4] = {{10, 0, 1.0, 0.0, "10-0", "1.000", "-"},
                         {6, 4, 0.6, 4.0, "6-4", ".600", "4"},
                         {5, 5, 0.5, 5.0, "5-5", ".500", "5"},
                         {4, 5, 4.0 / 9.0, 5.5, "4-5", ".444", "5.5"}};
    for (size_t i = 0; i < 4; ++i)
    {
        // Set in reverse so the page's order is its own.
        TEAM* t = teams[3 - i];
        t->record.w = rows[i].w;
        t->record.l = rows[i].l;
        t->record.pct = rows[i].pct;
        t->record.gb = rows[i].gb;
    }
    page->create_side_panes();
    ASSERT_EQ(2u, page->standings_grids.size());
    WM_GRID* grid = page->standings_grids[0];
    EXPECT_EQ("REC", grid_text(grid, 1, 0));
    EXPECT_EQ("PCT", grid_text(grid, 2, 0));
    EXPECT_EQ("GB", grid_text(grid, 3, 0));
    for (int32_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(teams[static_cast<size_t>(3 - i)]->name.c_str(), grid_text(grid, 0, i + 1));
        EXPECT_EQ(rows[i].rec, grid_text(grid, 1, i + 1));
        EXPECT_EQ(rows[i].pct_text, grid_text(grid, 2, i + 1));
        EXPECT_EQ(rows[i].gb_text, grid_text(grid, 3, i + 1));
    }
}

TEST_F(SimPanesTest, AWildCardSectionLeavesTheDivisionValuesBehind)
{
    simulate_until(make_date(10, 4, 2010));
    league->playoffs.num_wild_cards = 1;
    // Fills in the division values, which are then noted per club. The wild card section needs
    // games behind measured in another way, and building it must leave the clubs' own field as it
    // was; the comparison at the end is exact.
    league->compute_games_behind();
    std::vector<double> division_gb;
    for (int32_t t = 1; t <= database->teams.count; ++t)
        division_gb.push_back(database->get_team(t)->record.gb);
    page->create_side_panes();
    WM_GRID* grid = page->standings_grids[0];
    bool section = false;
    for (int32_t row = 0; row < 20; ++row)
        section = section || grid_text(grid, 0, row).find("Wild Card") != std::string::npos;
    EXPECT_TRUE(section);
    for (int32_t t = 1; t <= database->teams.count; ++t)
        EXPECT_EQ(division_gb[static_cast<size_t>(t - 1)], database->get_team(t)->record.gb) << t;
}

TEST_F(SimPanesTest, HalfSeasonWinnersAppearOnceEveryClubHasPlayedHalfItsGames)
{
    league->playoffs.num_wild_cards = 0;
    league->playoffs.split_season = true;
    // Ten games a club make the half five. On 1 April no club has that many, by 12 April they all
    // do, and the section may only appear then.
    league->rules_schedule_games_per_team = 10;
    // Looks for the heading in the first column and returns its row, or -1 if it is not among the
    // first 20 rows.
    auto section_rows = [&](WM_GRID* grid)
    {
        for (int32_t row = 0; row < 20; ++row)
            if (grid_text(grid, 0, row).find("Half-Season Winners") != std::string::npos)
                return row;
        return -1;
    };
    page->create_side_panes();
    EXPECT_EQ(-1, section_rows(page->standings_grids[0])) << "nobody has played five games";
    simulate_until(make_date(12, 4, 2010));
    page->create_side_panes();
    const int32_t row = section_rows(page->standings_grids[0]);
    ASSERT_GE(row, 0);
    // One division, one winner: a club of the sub-league.
    const std::string winner = grid_text(page->standings_grids[0], 0, row + 1);
    bool known = false;
    for (TEAM* t : sub_league_teams(0))
        known = known || winner == t->name.c_str();
    EXPECT_TRUE(known) << winner;
    // The row after the winner must hold no label, which proves that the section lists one club
    // and not the whole division.
    EXPECT_EQ("<none>", grid_text(page->standings_grids[0], 0, row + 2));
}

TEST_F(SimPanesTest, ARebuildRepaintsThePaneHolderAlone)
{
    // Empties the list first, so that whatever is in it later was put there by the rebuild.
    manager->draw_dirty_rectangles();
    ASSERT_EQ(0, dirty_rectangle_count);
    simulate_until(make_date(3, 4, 2010));
    page->create_side_panes();
    // Not the top bar above it, where the new boxes and cells stood before they were placed.
    WM_SCREEN_OBJECT* holder = page->pane_holder;
    ASSERT_EQ(1, dirty_rectangle_count);
    EXPECT_EQ(holder->x, dirty_rectangles[0].left);
    EXPECT_EQ(holder->y, dirty_rectangles[0].top);
    // The right and bottom edges are part of the rectangle, hence the -1: a holder at x = 100 with
    // a width of 50 ends at 149.
    EXPECT_EQ(holder->x + holder->get_width() - 1, dirty_rectangles[0].right);
    EXPECT_EQ(holder->y + holder->get_height() - 1, dirty_rectangles[0].bottom);
    EXPECT_EQ(4, page->pane_holder->get_object_count());
}

TEST_F(SimPanesTest, TheBracketHasOneGridPerRoundAndTheWinner)
{
    league->league_state = 3;
    league->playoffs.max_round = 0;
    page->create_side_panes();
    ASSERT_EQ(1u, page->bracket_grids.size()) << "no rounds: the winner alone";
    EXPECT_EQ("WINNER", grid_text(page->bracket_grids[0], 0, 0));
    // Three rounds give three grids and the winner's makes four, so the winner is at index 3, the
    // same number as max_round.
    league->playoffs.max_round = 3;
    league->playoffs.round_names[0] = "Quarter";
    auto* series = new PLAYOFF_FIXTURE();
    series->team_id0 = 1;
    series->team_id1 = 2;
    series->result0 = 3;
    series->result1 = 1;
    league->playoff_fixtures.add(series);
    league->playoffs.winner = 2;
    page->create_side_panes();
    ASSERT_EQ(4u, page->bracket_grids.size());
    WM_GRID* first = page->bracket_grids[0];
    EXPECT_EQ("Quarter", grid_text(first, 0, 0));
    EXPECT_EQ(database->get_team(1)->name.c_str(), grid_text(first, 0, 1));
    EXPECT_EQ("3", grid_text(first, 1, 1));
    EXPECT_EQ("1", grid_text(first, 1, 2));
    EXPECT_EQ("", grid_text(first, 0, 8)) << "four slots in the first of three rounds";
    EXPECT_EQ(database->get_team(2)->name.c_str(), grid_text(page->bracket_grids[3], 0, 1));
}
} // namespace
