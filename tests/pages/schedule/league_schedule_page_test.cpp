// The schedule page headless: its link with and without a date and the reset flag, the
// date moves, the menus by date and under the online lock, the event menu, the order of
// the boxes, a played box and a double-header's starters, and its actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/date_selector.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "app/framework/hyper_text.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/world/league_event.h"
#include "pages/schedule/schedule_page_commands.h"
#include "pages/shell/browser_page.h"
#include "sim/engine/game_driver.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/page_link.h"

namespace
{
using namespace schedule_pages_fixture;

// Shared ground for the schedule tests: a world simulated up to a known day, a way to put a
// schedule page on show, and two readers for the lines of a pop-up menu.
class ScheduleTest : public SchedulePagesTest
{
  protected:
    // The base fixture has to be set up first, since the simulation needs its world. Afterwards
    // the world's date is 1 April 2010, and tests that name fixed days count on it: one day on is
    // 2 April, one day back is 31 March.
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        simulate_until(make_date(1, 4, 2010));
    }

    // Builds a page without a link and returns the one on show. The pointer from new is dropped
    // because show_content finds the page by itself; the link test below checks that both are the
    // same object. State the page reads while it is built or shown must be set before this call.
    LEAGUE_SCHEDULE_PAGE* show_schedule()
    {
        new LEAGUE_SCHEDULE_PAGE();
        return show_content<LEAGUE_SCHEDULE_PAGE>();
    }

    // The menu's line that sends the command (the first one), or null.
    static WM_BUTTON* menu_line(WM_MENU* menu, int32_t command, intptr_t value = -99999)
    {
        // A missing menu or pop-up gives null, like a line that isn't found, so callers assert on
        // the result before they use it.
        if (menu == nullptr || menu->popup_menu == nullptr)
            return nullptr;
        // An empty row is skipped and doesn't end the search, so lines after a gap are still
        // found, up to row 199. The value -99999 stands for "any value"; with another value both
        // the command and user_data_2 must match.
        for (int32_t row = 0; row < 200; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row))
                if (line->user_data_1 == command && (value == -99999 || line->user_data_2 == value))
                    return line;
        return nullptr;
    }
    // The captions in row order, so a comparison with a list checks the order as well as the
    // content. A null menu or pop-up gives an empty list.
    static std::vector<std::string> menu_texts(WM_MENU* menu)
    {
        std::vector<std::string> out;
        for (int32_t row = 0; menu != nullptr && menu->popup_menu != nullptr && row < 200; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row))
                out.emplace_back(line->get_text());
        return out;
    }
};

TEST_F(ScheduleTest, ALinkKeepsItsLeagueAndDateAndTheResetFlagMovesItToToday)
{
    struct CASE
    {
        const char* what;
        bool with_date;
        bool reset;
        CALENDAR_DATE expected;
    };
    // Must differ from the world's date, 1 April, or the cases could not tell the link's date from
    // today's.
    CALENDAR_DATE later = make_date(20, 4, 2010);
    const CASE cases[] = {
        {"with a date", true, false, later},
        {"without a date: today", false, false, world()->date},
        {"with a date and the reset flag: today", true, true, world()->date},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        PAGE_LINK link;
        link.page_id = SCHEDULE_PAGE_ID;
        // The order written here is the order the constructor reads: league id, a flag byte, then
        // a date only when the flag is 1. A date without its flag, or a flag without its date,
        // would break that layout.
        link.write_long(1);
        link.write_byte(c.with_date ? 1 : 0);
        if (c.with_date)
            later.put_to_data_device(&link);
        // Writing leaves the position at the end; the constructor has to start reading at the
        // league id.
        link.set_position(0, false);
        // Starts at 0, so the 1 expected after construction can only have come from the link.
        local_user.current_league_id = 0;
        schedule_reset_to_today = c.reset;
        auto* page = new LEAGUE_SCHEDULE_PAGE(&link);
        EXPECT_EQ(1, local_user.current_league_id);
        // This tells what the link held, not which date is shown: in the third case it stays true
        // although the selected date is today.
        EXPECT_EQ(c.with_date, page->date_in_link);
        auto* shown = show_content<LEAGUE_SCHEDULE_PAGE>();
        ASSERT_EQ(page, shown);
        EXPECT_TRUE(same_day(c.expected, page->selected_date));
        // The flag works once. Left set, it would also pull the next page opened back to today.
        EXPECT_FALSE(schedule_reset_to_today);
        // Written again, the link reads back into the same page.
        PAGE_LINK again;
        ASSERT_TRUE(page->write_to_page_link(&again));
        // Rewound as above, so that the reads begin with the league id.
        again.set_position(0, false);
        int32_t league_id = 0;
        // Starts at 9, a value that is never written, so a read that leaves the variable alone
        // can't pass for 0 or 1.
        uint8_t flag = 9;
        ASSERT_TRUE(again.read_long(&league_id));
        ASSERT_TRUE(again.read_byte(&flag));
        EXPECT_EQ(1, league_id);
        EXPECT_EQ(c.with_date ? 1 : 0, flag);
    }
    // An empty link says so and shows the league of today.
    PAGE_LINK empty;
    // Errors of earlier steps are dropped, so that the count of exactly one belongs to the
    // constructor below.
    hooks.errors.clear();
    new LEAGUE_SCHEDULE_PAGE(&empty);
    ASSERT_EQ(1u, hooks.errors.size());
    EXPECT_EQ("LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE - unable to read user id from page link",
              hooks.errors[0]);
}

TEST_F(ScheduleTest, TheArrowsTheTodayButtonAndTheCalendarMoveTheDate)
{
    LEAGUE_SCHEDULE_PAGE* page = show_schedule();
    ASSERT_NE(page, nullptr);
    // A copy, to compare with after the moves: the commands change the page's date, while the
    // world's date has to stay where it is.
    const CALENDAR_DATE today = world()->date;
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE, page->handle_page(nullptr, SCHEDULE_NEXT_DAY, 0));
    EXPECT_TRUE(same_day(make_date(2, 4, 2010), page->selected_date));
    // Two steps back from 2 April cross the month's end: 1 April, then 31 March.
    page->handle_page(nullptr, SCHEDULE_PREVIOUS_DAY, 0);
    page->handle_page(nullptr, SCHEDULE_PREVIOUS_DAY, 0);
    EXPECT_TRUE(same_day(make_date(31, 3, 2010), page->selected_date));
    page->handle_page(nullptr, SCHEDULE_JUMP_TO_TODAY, 0);
    EXPECT_TRUE(same_day(today, page->selected_date));
    ASSERT_NE(page->date_selector, nullptr);
    // The date is put straight into the selector, as if picked there. The message then carries
    // command 0 and value 0, so the page must recognise the selector by the sender pointer and
    // take the date from it.
    page->date_selector->date = make_date(9, 5, 2010);
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE, page->handle_page(page->date_selector, 0, 0));
    EXPECT_TRUE(same_day(make_date(9, 5, 2010), page->selected_date));
    // The rebuild shows the chosen day's games.
    manager->get_area(AREA_CONTENT)->recreate_request = true;
    // Done by hand, as the test calls handle_page directly and nothing acts on its
    // WM_RESULT_RECREATE_PAGE. The same page pointer is read afterwards, so the rebuild must keep
    // the page object and its selected date.
    manager->show_area(AREA_CONTENT);
    PTRARRAY expected(10);
    world()->get_games_on_date(&expected, 1, make_date(9, 5, 2010));
    EXPECT_EQ(expected.count, page->games.count);
}

TEST_F(ScheduleTest, TheMenusFollowTheSelectedDateAndTheOnlineLock)
{
    struct CASE
    {
        const char* what;
        int32_t day_offset;
        bool online;
        bool commissioner;
        bool today_enabled;
        bool until_enabled;
        bool menus_enabled;
    };
    // Two independent rules meet here. The date decides the lines: "today" needs the world's own
    // day, "until" a later one. The online lock decides the whole menus: in the fourth case the
    // today line is enabled inside a disabled menu.
    const CASE cases[] = {
        {"today", 0, false, false, true, false, true},
        {"tomorrow", 1, false, false, false, true, true},
        {"yesterday", -1, false, false, false, false, true},
        {"online league, no commissioner", 0, true, false, true, false, false},
        {"online league, commissioner", 0, true, true, true, false, true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Both settings are written in every case, so nothing carries over from the case before,
        // and they are written before the page is built.
        world()->online_league_mode = c.online ? 1 : 0;
        human->set_commissioner_mode(c.commissioner);
        auto* page = new LEAGUE_SCHEDULE_PAGE();
        // The date is set between construction and show_content, so the menus are built for it.
        // Set after showing, it would need a rebuild before the lines followed.
        page->selected_date = world()->date;
        if (c.day_offset > 0)
            page->selected_date.add_days(c.day_offset);
        // The offset's sign picks the call and both get a positive count: -1 becomes
        // subtract_days(1).
        if (c.day_offset < 0)
            page->selected_date.subtract_days(-c.day_offset);
        ASSERT_EQ(page, show_content<LEAGUE_SCHEDULE_PAGE>());
        ASSERT_NE(page->auto_play_menu, nullptr);
        WM_BUTTON* today = menu_line(page->auto_play_menu, SCHEDULE_PLAY_TODAY);
        WM_BUTTON* until = menu_line(page->auto_play_menu, SCHEDULE_AUTO_PLAY_TO_DATE);
        ASSERT_NE(today, nullptr);
        ASSERT_NE(until, nullptr);
        EXPECT_EQ(c.today_enabled, today->enabled);
        EXPECT_EQ(c.until_enabled, until->enabled);
        EXPECT_EQ(c.menus_enabled, page->auto_play_menu->enabled);
        EXPECT_EQ(c.menus_enabled, page->event_menu->enabled);
    }
}

TEST_F(ScheduleTest, TheEventMenuListsOnlyThisLeaguesOpenLaterEventsUpToType25LatestFirst)
{
    const CALENDAR_DATE today = world()->date;
    // The array holds untyped pointers, so each event is deleted through its real type before the
    // list is cleared. Without this the world's own events would appear among the expected lines.
    for (int32_t i = 0; i < world()->events.count; ++i)
        delete static_cast<LEAGUE_EVENT*>(world()->events.items[i]);
    world()->events.clear();
    // Adds an event of 2010 at the given hour, noon unless told otherwise, and marks it as over or
    // still open.
    auto add =
        [&](int day, int month, int32_t type, int32_t league_id, const char* text, bool done, int hour = 12)
    {
        CALENDAR_DATE date;
        date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), 2010,
                               static_cast<int8_t>(hour), 0, 0);
        LEAGUE_EVENT* e = world()->add_event(date, type, league_id, text);
        e->event_over = done;
    };
    // "Soon", "Later" and "Type 25" are to be listed. Each other event breaks one rule: "Done" is
    // over, "Other league" belongs to league 2, "Earlier today" lies at one o'clock of the current
    // day, and "Type 26" is just past the highest type. "Later" goes in second, so neither the
    // order of adding nor its reverse passes for the latest-first order.
    add(10, 5, 5, 1, "Soon", false);
    add(20, 6, 7, 1, "Later", false);
    add(11, 5, 5, 1, "Done", true);
    add(12, 5, 5, 2, "Other league", false);
    add(today.get_day(), today.get_month(), 5, 1, "Earlier today", false, 1);
    add(13, 5, 26, 1, "Type 26", false);
    add(14, 5, 25, 1, "Type 25", false);
    struct CASE
    {
        uint8_t state;
        std::vector<std::string> expected;
    };
    // Captions are month-day-year, so 20 June reads "06-20-2010: Later". League state 3 adds one
    // more line after the events; state 2 does not.
    const CASE cases[] = {
        {2, {"06-20-2010: Later", "05-14-2010: Type 25", "05-10-2010: Soon"}},
        {3, {"06-20-2010: Later", "05-14-2010: Type 25", "05-10-2010: Soon", "End of Playoffs"}},
    };
    for (const CASE& c : cases)
    {
        league->league_state = c.state;
        // A new page for each state, since the menu's lines are made with the page and the state
        // must already be set.
        LEAGUE_SCHEDULE_PAGE* page = show_schedule();
        EXPECT_EQ(c.expected, menu_texts(page->event_menu));
        if (c.state == 3)
        {
            WM_BUTTON* last = menu_line(page->event_menu, AUTO_PLAY_THROUGH_PLAYOFFS);
            ASSERT_NE(last, nullptr);
        }
        // 5 is the type "Soon" was added with. The other two listed events have the types 7 and
        // 25, so the value singles out its line.
        WM_BUTTON* soon = menu_line(page->event_menu, AUTO_PLAY_TO_EVENT, 5);
        ASSERT_NE(soon, nullptr);
    }
}

TEST_F(ScheduleTest, GamesOfHumanRunClubsComeFirstInTheirColumn)
{
    // Club 1 plays today; its box is the first of its column whatever the list order.
    std::vector<SCHEDULED_GAME*> games = games_today();
    ASSERT_GE(games.size(), 2u);
    // Team ids start at 1. With every flag cleared, the one club set below is the only human-run
    // club and nothing else can claim the first row.
    for (int32_t t = 1; t <= database->teams.count; ++t)
        database->get_team(t)->human_team = 0;
    // The last game of the list is taken on purpose: it reaches row 0 only if the page moves it
    // ahead of the games before it.
    const SCHEDULED_GAME* last = games.back();
    const int32_t human_id = last->home_team;
    database->get_team(human_id)->human_team = 1;
    LEAGUE_SCHEDULE_PAGE* page = show_schedule();
    // Games sit in columns 0 and 2 of the grid: a home club of sub-league 0 is looked for in the
    // left one, any other in the right one.
    const int16_t column = database->get_team(human_id)->sub_league_id == 0 ? 0 : 2;
    WM_SCREEN_OBJECT* holder = page->game_grid->get_cell(column, 0);
    ASSERT_NE(holder, nullptr);
    const std::vector<std::string> texts = texts_of(holder);
    EXPECT_TRUE(has_text(texts, database->get_team_name(human_id, true).c_str()));
}

TEST_F(ScheduleTest, APlayedBoxShowsTheLastNineInningsTheDecisionsAndHomeRuns)
{
    LEAGUE_SCHEDULE_PAGE* page = show_schedule();
    // A copy, so the result made up below never touches the world's game.
    SCHEDULED_GAME game = *games_today().front();
    game.played = 1;
    game.innings = 12;
    // Line scores are indexed by inning from 1, so index 12 is the twelfth inning.
    for (int i = 1; i <= 12; ++i)
    {
        game.line_score0[i] = 0;
        game.line_score1[i] = 0;
    }
    game.line_score0[3] = 2;
    game.line_score1[11] = 3;
    game.runs0 = 2;
    game.runs1 = 3;
    // Id 0 means no pitcher for any decision, and the box must still be built.
    game.winning_pitcher = game.losing_pitcher = game.save_pitcher = 0;
    // create_day_games hands the box to its caller, which has to delete it; the page's own grid is
    // not involved.
    WM_SCRIPT* box = page->create_day_games(&game);
    std::vector<std::string> texts = texts_of(box);
    EXPECT_TRUE(has_text(texts, "FINAL"));
    // The headings are picked by place: labels 22 pixels below the box's top and at least 130 from
    // its left edge. Moving the heading row in the page means changing these numbers here and in
    // the second loop below.
    std::vector<std::string> headings;
    for (WM_SCREEN_OBJECT* child : box->get_children())
        if (auto* label = dynamic_cast<WM_SCRIPT*>(child);
            label != nullptr && child->y - box->y == 22 && child->x - box->x >= 130)
            headings.emplace_back(label->text.value.text);
    // With 12 innings played the first one shown is 12 - 9 + 1 = 4, followed by the three totals.
    const std::vector<std::string> expected_headings = {"4",  "5",  "6",  "7", "8", "9",
                                                        "10", "11", "12", "R", "H", "E"};
    EXPECT_EQ(expected_headings, headings);
    // The home club won without batting in the twelfth.
    EXPECT_TRUE(has_text(texts, "X"));
    for (const char* link : {"Write Recap ", "Box ", "Log "})
        EXPECT_TRUE(has_text(texts, link)) << link;
    EXPECT_FALSE(has_text(texts, "Watch Replay "));
    delete box;
    // The column after an inning that is a multiple of three is three pixels wider.
    game.innings = 9;
    box = page->create_day_games(&game);
    std::vector<int16_t> xs;
    for (WM_SCREEN_OBJECT* child : box->get_children())
        if (auto* label = dynamic_cast<WM_SCRIPT*>(child);
            label != nullptr && child->y - box->y == 22 && child->x - box->x >= 130)
            xs.push_back(static_cast<int16_t>(child->x - box->x));
    ASSERT_GE(xs.size(), 12u);
    // Columns are 15 pixels apart, and 18 after innings 3, 6 and 9: 130, 145, 160, then 178; 208
    // is followed by 226 and 256 by 274. The last three values are R, H and E, again 18 apart.
    const std::vector<int16_t> expected = {130, 145, 160, 178, 193, 208, 226, 241, 256, 274, 292, 310};
    EXPECT_EQ(expected, std::vector<int16_t>(xs.begin(), xs.begin() + 12));
    delete box;
    // Hidden scores: no line score, no text block, the links stay.
    hide_schedule_scores = true;
    box = page->create_day_games(&game);
    texts = texts_of(box);
    EXPECT_FALSE(has_text(texts, "R"));
    EXPECT_TRUE(has_text(texts, "Box "));
    delete box;
}

TEST_F(ScheduleTest, APlayedGamesBoxNamesItsHomeRunsOrNone)
{
    // A real game played by the engine: the box's text block reads its home runs from
    // the players' game lines.
    std::vector<SCHEDULED_GAME*> games = games_today();
    // Played before the page is built, so that the page finds the finished games when it gathers
    // its home-run lines.
    for (SCHEDULED_GAME* g : games)
        play_scheduled_game(g);
    LEAGUE_SCHEDULE_PAGE* page = show_schedule();
    int32_t with_home_runs = 0, without = 0;
    for (SCHEDULED_GAME* g : games)
    {
        // A game without home runs may be missing from the map or have an empty list; both count
        // as none, here and in the loop below.
        auto found = page->home_run_lines.find(g->game_id);
        (found != page->home_run_lines.end() && !found->second.empty() ? with_home_runs : without) += 1;
    }
    EXPECT_EQ(static_cast<int32_t>(games.size()), with_home_runs + without);
    for (SCHEDULED_GAME* g : games)
    {
        WM_SCRIPT* box = page->create_day_games(g);
        std::string all;
        // A bar follows each text, so "|W:|" is found only where a whole text is "W:", not where
        // those letters end a longer one.
        for (const std::string& t : texts_of(box))
            all += t + "|";
        EXPECT_NE(all.find("FINAL"), std::string::npos);
        // The decisions and the home-run line of the text block, word by word.
        EXPECT_NE(all.find("|W:|"), std::string::npos) << all;
        EXPECT_NE(all.find("|L:|"), std::string::npos) << all;
        EXPECT_NE(all.find("|HR|"), std::string::npos) << all;
        auto found = page->home_run_lines.find(g->game_id);
        if (found == page->home_run_lines.end() || found->second.empty())
        {
            EXPECT_NE(all.find("|None|"), std::string::npos) << all;
        }
        else
        {
            // front() is allowed here because the empty list went the other way. The team is that
            // of the first home-run line, and its abbreviation followed by a colon must appear in
            // the box.
            const std::string abbr =
                std::string(database->get_team_abbr(found->second.front().line->team_id).c_str());
            EXPECT_NE(all.find(abbr + ":"), std::string::npos) << all;
        }
        delete box;
    }
}

TEST_F(ScheduleTest, ADoubleHeaderShowsAClubsNextTwoStarters)
{
    std::vector<SCHEDULED_GAME*> games = games_today();
    ASSERT_FALSE(games.empty());
    // A copy of the first game has the same clubs and the same day, which makes the double-header;
    // only the time differs.
    auto* second = new SCHEDULED_GAME(*games.front());
    second->time = 1905;
    world()->add_scheduled_game(second);
    TEAM* home = database->get_team(second->home_team);
    const int32_t first_starter = home->get_probable_starter(0);
    const int32_t next_starter = home->get_probable_starter(1);
    // With the same pitcher in both places, moving on to the next starter would change nothing.
    ASSERT_NE(first_starter, next_starter);
    LEAGUE_SCHEDULE_PAGE* page = show_schedule();
    // The counters are kept per club and go up with each unplayed box, so they say which probable
    // starter comes next. After two games both clubs stand at 2, meaning places 0 and 1 have been
    // used.
    EXPECT_EQ(2, page->starter_counters[second->home_team]);
    EXPECT_EQ(2, page->starter_counters[second->away_team]);
}

// A probable starter's line is his regular season in the page's league: last season's
// line and another league's stay out, and the season's games count (they are filed
// under the overall split).
TEST_F(ScheduleTest, AProbableStarterReadsHisRecordOfThisSeasonInThePagesLeague)
{
    std::vector<SCHEDULED_GAME*> games = games_today();
    ASSERT_FALSE(games.empty());
    TEAM* home = database->get_team(games.front()->home_team);
    ASSERT_NE(home, nullptr);
    PLAYER* starter = database->get_player(home->get_probable_starter(0));
    ASSERT_NE(starter, nullptr);
    const int32_t year = database->get_league_season_year(league->league_id);
    // The pitcher's existing records go first, so the three lines added below are all the page can
    // read.
    starter->yearly_pitching_records.free_all();
    // Adds one pitching line for the home club. Games and starts are both wins plus losses, so a
    // 5-2 line has 7 of each.
    auto add_line = [&](int32_t line_year, int32_t league_id, uint8_t split, uint8_t w, uint8_t l, int16_t ip,
                        int16_t er)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = static_cast<int16_t>(line_year);
        line->league_id = league_id;
        line->team_id = home->team_id;
        line->level_id = 1;
        line->split_id = split;
        line->g = line->gs = static_cast<uint8_t>(w + l);
        line->w = w;
        line->l = l;
        line->ip = ip;
        line->er = er;
        starter->yearly_pitching_records.add(line);
    };
    // Only the third line may count: 5-2 with 9 earned runs in 27 innings, 9 * 9 / 27 = 3.00. If
    // all three were added up, the box would show 17-6 and 9 * 69 / 117 = 5.31, so a line wrongly
    // let in is plain to see.
    add_line(year - 1, league->league_id, 1, 9, 1, 60, 30);
    add_line(year, league->league_id + 100, 1, 3, 3, 30, 30);
    add_line(year, league->league_id, 1, 5, 2, 27, 9);
    LEAGUE_SCHEDULE_PAGE* page = show_schedule();
    // Showing the page has already counted a starter for this club. Without the reset the extra
    // box would go on to the next probable starter instead of place 0.
    page->starter_counters.clear();
    WM_SCRIPT* box = page->create_day_games(games.front());
    ASSERT_NE(box, nullptr);
    std::vector<WM_SCREEN_OBJECT*> all;
    // A std::function, because the lambda calls itself by name. It walks the whole tree, as text
    // blocks may lie deeper than the box's direct children.
    std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* o)
    {
        all.push_back(o);
        for (WM_SCREEN_OBJECT* child : o->get_children())
            walk(child);
    };
    walk(box);
    std::string starters;
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* block = dynamic_cast<HYPER_TEXT*>(o))
            starters += std::string(block->get_text()) + "|";
    // The texts were copied into the string above; the pointers in the list are dead from here on.
    delete box;
    // The block's text holds the markup of the player's link, not just his name, so the expected
    // string is built from the same markup.
    EXPECT_NE(starters.find(std::string(starter->get_link_markup(false).c_str()) + " (5-2, 3.00 ERA)"),
              std::string::npos)
        << starters;
}

// The links of the manager's own game keep the room their captions were fitted to once
// the box stands in its cell of the page's grid (the cell passed its smaller size on to
// them, and "Manage" was drawn "Mana...").
TEST_F(ScheduleTest, TheOwnGamesLinksShowTheirWholeCaptionsInTheirCell)
{
    LEAGUE_SCHEDULE_PAGE* page = show_schedule();
    SCHEDULED_GAME* own = nullptr;
    for (SCHEDULED_GAME* g : games_today())
        if (g->home_team == human->team_id || g->away_team == human->team_id)
            own = g;
    ASSERT_NE(own, nullptr);
    int32_t found = 0;
    // A link's id is its band's base plus the game id, so the same sum finds the button here and
    // names the command sent to handle_page elsewhere.
    for (const auto& link : {std::pair<int32_t, const char*>{SCHEDULE_BAND_MANAGE, "Manage"},
                             {SCHEDULE_BAND_QUICK_PLAY, "Quick-Play"}})
        for (int32_t row = 0; row < 40; ++row)
            for (int16_t column : {int16_t(0), int16_t(2)})
                if (WM_BUTTON* b = find_button(page->game_grid->get_cell(column, row), link.first + own->game_id))
                {
                    ++found;
                    // The room left for the caption is the button's width less both border gaps,
                    // measured after the grid has placed the box.
                    const int32_t room = b->width - b->border_left_gap - b->border_right_gap;
                    // fit_text returns a caption that fits unchanged and a shortened one
                    // otherwise, so equality means the whole caption is drawn.
                    EXPECT_EQ(get_target_image()->fit_text(b->font_id, b->font_x_sz, b->font_y_sz, link.second, room),
                              link.second)
                        << link.second << " in " << b->width << " pixels";
                }
    // Exactly one button for each of the two links; without this count, finding none would pass as
    // well.
    EXPECT_EQ(found, 2);
}

TEST_F(ScheduleTest, QuickPlayFinishesTheBoxAndTodayPlaysTheShownDayOnly)
{
    LEAGUE_SCHEDULE_PAGE* page = show_schedule();
    std::vector<SCHEDULED_GAME*> games = games_today();
    SCHEDULED_GAME* own = nullptr;
    for (SCHEDULED_GAME* g : games)
        if (g->home_team == human->team_id || g->away_team == human->team_id)
            own = g;
    ASSERT_NE(own, nullptr);
    const CALENDAR_DATE today = world()->date;
    WM_BUTTON* quick = nullptr;
    for (int32_t row = 0; row < 40 && quick == nullptr; ++row)
        for (int16_t column : {int16_t(0), int16_t(2)})
            if (quick == nullptr)
                quick = find_button(page->game_grid->get_cell(column, row),
                                    SCHEDULE_BAND_QUICK_PLAY + own->game_id);
    // Only shows that the link is on the page. The command itself is sent directly below, without
    // a sender.
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE,
              page->handle_page(nullptr, SCHEDULE_BAND_QUICK_PLAY + own->game_id, 0));
    EXPECT_EQ(1, own->played);
    manager->get_area(AREA_CONTENT)->recreate_request = true;
    manager->show_area(AREA_CONTENT);
    WM_SCRIPT* box = page->create_day_games(own);
    EXPECT_TRUE(has_text(texts_of(box), "FINAL"));
    delete box;
    // The manager's own game is already played, so this has to finish the rest of the day and
    // leave that one as it is.
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE, page->handle_page(nullptr, SCHEDULE_PLAY_TODAY, 0));
    for (SCHEDULED_GAME* g : games)
        EXPECT_EQ(1, g->played);
    // Playing the day's games must not move the calendar on; that is left to auto-play.
    EXPECT_TRUE(same_day(today, world()->date));
    // Another day's games are not played by "Today".
    page->handle_page(nullptr, SCHEDULE_NEXT_DAY, 0);
    // The shown day is now 2 April while the world is still at 1 April, so the command must do
    // nothing.
    page->handle_page(nullptr, SCHEDULE_PLAY_TODAY, 0);
    PTRARRAY tomorrow(10);
    world()->get_games_on_date(&tomorrow, 1, page->selected_date);
    for (int32_t i = 0; i < tomorrow.count; ++i)
        EXPECT_EQ(0, static_cast<SCHEDULED_GAME*>(tomorrow.items[i])->played);
}

TEST_F(ScheduleTest, AutoPlayToTheSelectedDateStopsOnThatDayAtAKeyAndAtANotice)
{
    struct CASE
    {
        const char* what;
        int32_t days_ahead;
        int32_t key;
        bool notice;
        int32_t expected_days;
    };
    // The run checks for a stop after a day, not before it, so at least one day passes in every
    // case: a target of today gives 1, and a key or notice raised during the first day ends a run
    // of four after 1.
    const CASE cases[] = {
        {"to a date four days on", 4, 0, false, 4},
        {"to today: one day all the same", 0, 0, false, 1},
        {"a key pressed first: one day", 4, 65, false, 1},
        {"a notice pending: one day", 4, 0, true, 1},
    };
    local_user.auto_play_display = 0;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        LEAGUE_SCHEDULE_PAGE* page = show_schedule();
        // Read anew for each case, because the world keeps moving: the cases start on 1, 5, 6 and
        // 7 April.
        const CALENDAR_DATE start = world()->date;
        CALENDAR_DATE target = start;
        target.add_days(c.days_ahead);
        page->selected_date = target;
        // A key typed before the run is dropped; one typed during the first day stops it.
        if (c.key != 0 || c.notice)
            day_step.hook = [c]
            {
                // Runs inside the simulated day, which is what makes the key count; it was not
                // there when the run began.
                if (c.key != 0)
                    set_last_key(c.key);
                if (c.notice)
                    raise_auto_play_stop_request("Look", 1, 0);
            };
        EXPECT_EQ(WM_RESULT_RECREATE_ALL_PAGES, page->handle_page(nullptr, SCHEDULE_AUTO_PLAY_TO_DATE, 0));
        // Hook and stop request are both cleared, or the next case would be stopped by what this
        // one raised.
        day_step.hook = nullptr;
        reset_auto_play_stop_request();
        EXPECT_EQ(c.expected_days, world()->date.get_days_since(start));
        // The page follows the run: when a key stops it after one day, the selected date falls
        // back from the target four days on to the day reached.
        EXPECT_TRUE(same_day(world()->date, page->selected_date));
        if (c.days_ahead == 4 && c.key == 0 && !c.notice)
        {
            // The loop stops on the day itself: its games are still to play.
            for (SCHEDULED_GAME* g : games_today())
                EXPECT_EQ(0, g->played);
        }
    }
}

TEST_F(ScheduleTest, BoxAndLogOpenTheBrowserPageAndAMissingLogSaysSo)
{
    LEAGUE_SCHEDULE_PAGE* page = show_schedule();
    SCHEDULED_GAME* game = games_today().front();
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, page->handle_page(nullptr, SCHEDULE_BAND_BOX + game->game_id, 0));
    EXPECT_EQ(PAGE_ID_BROWSER, pending_page_id());
    // The browser page is only pending, not yet shown, so its file name is read from the area's
    // pending slot.
    auto* browser = static_cast<BROWSER_PAGE*>(manager->get_area(AREA_CONTENT)->pending.page);
    EXPECT_STREQ(("game_box_" + std::to_string(game->game_id) + ".html").c_str(),
                 browser->html_filename.c_str());
    hooks.errors.clear();
    // No game has this id, so no log can be found: the page stays where it is and reports the
    // error.
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, SCHEDULE_BAND_LOG + 99999, 0));
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ("This game log has not been stored!", hooks.errors.back());
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, SCHEDULE_BAND_WATCH_REPLAY + game->game_id, 0));
    EXPECT_EQ("This replay could not be loaded!", hooks.errors.back());
}
} // namespace

namespace
{
// A day the season's own games were played: its best three stand beside the games.
TEST_F(ScheduleTest, APlayedDayShowsItsThreeBestPerformances)
{
    // Ends on 3 April, so the games of 2 April have been played. The page is opened through a link
    // with that date, since one opened without a link would show 3 April.
    simulate_until(make_date(3, 4, 2010));
    PAGE_LINK link;
    link.write_long(1);
    link.write_byte(1);
    make_date(2, 4, 2010).put_to_data_device(&link);
    link.set_position(0, false);
    new LEAGUE_SCHEDULE_PAGE(&link);
    auto* page = show_content<LEAGUE_SCHEDULE_PAGE>();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(3, page->performance_boxes);
}
} // namespace
