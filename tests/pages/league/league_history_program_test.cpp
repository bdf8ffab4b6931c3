// The league history page in the real program (the build's bin/vorn with its shipped
// skin) on a private X server, continuing a small game with two archived champions and a
// retired player: the main menu's "League History" opens the page on "History"; a click
// on "Champions" shows the latest champion in its club's colours with its roster cards;
// "Select Year" and the year before show that season's champion in its own colours;
// "Milestone Watch" shows its section titles; "Retired Players" shows its list after the
// progress box; Back returns to the milestone watch. Every point clicked and every
// picture waited for comes from the same pages built headless in the same skin at the
// program's size; the band's colour is read back at computed points. A link inside the
// history index opens another history page under a heading that names it, and the
// panel's Back shows the index under its own heading again.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "html/browser.h"
#include "html/browser_panel.h"
#include "html/html_link.h"
#include "model/players/basic_batting_stats.h"
#include "model/teams/team_history.h"
#include "model/world/league_history.h"
#include "pages/league/league_history_page.h"
#include "pages/league/league_page_frame.h"
#include "pages/schedule/schedule_page_commands.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/main_menu_model.h"
#include "pages/shell/upper_area_page.h"
#include "platform/data_file.h"
#include "platform/image_cache.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "tests/reports/report_page_fixture.h"
#include "util/open_game.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using program_driver::POINT;
using program_driver::RECT;
using namespace program_session;
// The headless screen is opened at this same size, which is why points and pictures taken there
// can be used on the program's window unchanged.
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;
// The two champions' colours: nothing in the skin paints the band in either.
constexpr int32_t LATEST_BACKGROUND = 0x1E6B2A;
constexpr int32_t EARLIER_BACKGROUND = 0x8A1C5E;

// SetUp does the planning before the program runs: it saves the game to disk, then builds the same
// pages headless and notes where to click and what to expect. The test bodies then only send
// clicks and compare pixels.
class LeagueHistoryProgram : public schedule_pages_fixture::SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    struct TARGET
    {
        RECT rect;
        std::vector<unsigned long> pixels;
    };
    // Copies the pixels at the moment of the call, so the page must be drawn by then and no other
    // page opened in between.
    static TARGET target_of(const RECT& r) { return {r, program_driver::headless_rect(r)}; }

    void SetUp() override
    {
        // Skipping returns from here before the base class is set up, and TearDown has to match
        // that.
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        // The private home comes first: the folder for saved games is taken from it, and the base
        // class is set up only after that.
        make_home("historyhome");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        // The champion of the default year is the one the tab opens on, so the latest club gets
        // this year and the other club the one before.
        year = LEAGUE_HISTORY_PAGE::get_default_year(*league);
        latest = database->get_team(1);
        earlier = database->get_team(2);
        ASSERT_NE(latest, nullptr);
        ASSERT_NE(earlier, nullptr);
        latest->set_background_color(LATEST_BACKGROUND);
        latest->set_text_color(0xFFFFFF);
        earlier->set_background_color(EARLIER_BACKGROUND);
        earlier->set_text_color(0xFFFFFF);
        // In the order the seasons end: the first entry is the league's first season.
        archive(earlier, year - 1, 91, 71);
        archive(latest, year, 98, 64);
        // A retired player of the league, held in memory with his records.
        PLAYER* veteran = nullptr;
        // Takes the first player who has no club and is not yet retired, so retiring him leaves
        // the clubs' rosters as they are.
        for (int32_t i = 0; i < database->players.count && veteran == nullptr; ++i)
            if (auto* p = static_cast<PLAYER*>(database->players.items[i]);
                p->team_id == 0 && p->retired == 0)
                veteran = p;
        ASSERT_NE(veteran, nullptr);
        auto* line = new BASIC_BATTING_STATS();
        line->year = static_cast<int16_t>(year - 1);
        // He has no club of his own, so this line in league 1 is what ties him to the league and
        // brings him onto its retired list.
        line->league_id = 1;
        line->team_id = latest->team_id;
        line->split_id = 1;
        line->g = 120;
        line->ab = line->pa = 400;
        line->h = 120;
        veteran->yearly_batting_records.add(line);
        veteran->retired = 1;
        database->rebuild_active_players();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        // The program reads the game from disk, so champions, colours and the retired player must
        // be in place before this save. Later changes in memory would reach the headless pages but
        // not the program.
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        PAGE_LINK schedule;
        schedule.page_id = SCHEDULE_PAGE_ID;
        schedule.write_long(1);
        schedule.write_byte(0);
        schedule.set_title_string("Test League Schedule");
        // The home link leads to the schedule, a different page from the one under test, so the
        // history page has to be reached through the menu.
        page_link_lists.home_link.copy_from(schedule);
        APP_FRAMEWORK::save_bookmark_page_links();
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        // Comes last because it replaces the page manager and draws from the finished model. A
        // failed assertion inside leaves only that method, but it is fatal during SetUp and so the
        // test body does not run.
        compute_points();
    }
    void TearDown() override
    {
        // After a skip the base class was never set up, so its TearDown must not be reached.
        if (IsSkipped())
            return;
        // The program is ended first, before the data and the screen of the test are taken down.
        end_session();
        manager->close_all_dialogs(true);
        // Current league, skin and image cache outlive the fixture, and compute_points changed
        // them. They are put back so that the next test in the same process does not start with
        // them.
        local_user.current_league_id = 0;
        reset_gui_skin();
        get_image_cache().free_all();
        SchedulePagesTest::TearDown();
    }

    // A champion's season in the league's and the club's history, with its roster.
    void archive(TEAM* club, int32_t season_year, int16_t wins, int16_t losses)
    {
        auto* season = new LEAGUE_HISTORY();
        season->year = season_year;
        season->league_id = 1;
        // The league's season only names the winner; roster, record and score come from the club's
        // entry below. Both need the same year, or the champion would be shown without its cards.
        season->playoffs.winner = club->team_id;
        league->history.add(season);
        auto* entry = new TEAM_HISTORY();
        entry->year = season_year;
        entry->team_id = club->team_id;
        entry->league_id = 1;
        entry->record.w = wins;
        entry->record.l = losses;
        // One operand is made a double before the division, as whole numbers would give 0. For 98
        // wins and 64 losses the result is 98 / 162, about .605.
        entry->record.pct = static_cast<double>(wins) / (wins + losses);
        entry->season_score = 80;
        // The active roster has free slots that hold 0; these are passed over so that the entry
        // lists real players only.
        for (int32_t id : club->active_roster)
            if (id != 0)
                entry->add_value(id);
        club->team_histories.add(entry);
    }

    void settle()
    {
        // Some frames are run before drawing so that work a page spreads over several frames can
        // be done. The pixels read afterwards come from the final drawing call.
        for (int i = 0; i < 5; ++i)
            manager->run_frame(false);
        manager->draw_dirty_rectangles();
    }
    LEAGUE_HISTORY_PAGE* shown() const
    {
        // Gives null when the content area shows a page of another class, which callers check
        // before they go on.
        return dynamic_cast<LEAGUE_HISTORY_PAGE*>(
            static_cast<WM_PAGE_BASE*>(manager->get_area(AREA_CONTENT)->current().page));
    }
    LEAGUE_HISTORY_PAGE* open_tab(int32_t tab)
    {
        new LEAGUE_HISTORY_PAGE(tab);
        manager->show_area(AREA_CONTENT);
        settle();
        return shown();
    }
    // The frame's tab row and title bar: what tells the tabs apart.
    static RECT tab_band(const LEAGUE_HISTORY_PAGE* page)
    {
        const PANEL_FRAME* frame = page->panel_frame;
        // Reaches from the top of the frame to the top of its content, so the height is the
        // difference of the two y values and the content below cannot disturb the comparison.
        return {frame->x, frame->y, frame->width, page->panel_frame->get_content()->y - frame->y};
    }
    static POINT tab_point(const LEAGUE_HISTORY_PAGE* page, int32_t id)
    {
        // A tab button carries its tab's id in user_data_2. Without a match the point stays at its
        // default, which callers recognise by a y that is not above 0.
        for (int32_t i = 0; i < page->panel_frame->tab_buttons.count; ++i)
            if (auto* b = static_cast<WM_BUTTON*>(page->panel_frame->tab_buttons.items[i]);
                b != nullptr && b->user_data_2 == id)
                return program_driver::centre_of(b);
        return {};
    }
    static WM_SCRIPT* find_band(LEAGUE_HISTORY_PAGE* page)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        program_driver::collect(page->panel_frame, all);
        // The band has no id, so it is found by its looks: a visible background, the left edge of
        // the content, and a height of 101 to 129 pixels. A change to the page's layout has to be
        // followed here.
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* label = dynamic_cast<WM_SCRIPT*>(o);
                label != nullptr && label->bg_colour != COLOUR_INVISIBLE &&
                label->x == page->panel_frame->get_content()->x && label->height > 100 && label->height < 130)
                return label;
        return nullptr;
    }
    static WM_GRID* find_grid(LEAGUE_HISTORY_PAGE* page, int16_t min_x)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        program_driver::collect(page->panel_frame, all);
        // Takes the first grid that starts at min_x or further right. With 0 that is simply the
        // first one on the screen; with the band's right edge it passes over grids laid inside the
        // band.
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* grid = dynamic_cast<WM_GRID*>(o); grid != nullptr && grid->x >= min_x)
                return grid;
        return nullptr;
    }

    void compute_points()
    {
        // The same skin the program ships with is loaded before anything is built, since positions
        // and pixels both depend on it.
        ASSERT_TRUE(program_screen::load_shipped_skin("skin"));
        // The old manager goes before the new screen is opened. The plain pointer app_page_manager
        // has to be set again afterwards, or it would still point to the manager just destroyed.
        manager.reset();
        ASSERT_TRUE(open_headless_screen(WIDTH, HEIGHT));
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
        register_league_pages();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        manager->draw_dirty_rectangles();
        // The main menu's line.
        for (WM_MENU* menu : upper_area_page->menus)
        {
            if (menu == nullptr || menu->popup_menu == nullptr)
                continue;
            // The popup's lines have their places on the screen only once it is open, so it is
            // opened, measured and closed again.
            menu->open_at_once();
            manager->draw_dirty_rectangles();
            // The popup does not tell its length here, so a generous number of rows is tried and
            // rows without an item are passed over.
            for (int32_t row = 0; row < 80; ++row)
                if (WM_BUTTON* line = menu->popup_menu->get_item(row);
                    line != nullptr && line->user_data_1 == MAIN_MENU_LEAGUE_HISTORY)
                {
                    history_menu = program_driver::centre_of(menu);
                    // Uses a point 20 pixels in from the left at half height. A y above 0 then
                    // also serves as the mark that the line was found and the search through the
                    // menus can stop.
                    history_line = {line->x + 20, line->y + line->height / 2};
                }
            menu->close_at_once();
            if (history_line.y > 0)
                break;
        }
        ASSERT_GT(history_line.y, 0);
        ASSERT_NE(upper_area_page->back_button, nullptr);
        back = program_driver::centre_of(upper_area_page->back_button);

        // A page opened by its tab number takes the current league, so it has to be set before the
        // first one is built.
        local_user.current_league_id = 1;
        LEAGUE_HISTORY_PAGE* page = open_tab(LEAGUE_HISTORY_PAGE::TAB_HISTORY);
        ASSERT_NE(page, nullptr);
        // Clicks on the tabs in the program use the points taken from this one page, so the tab
        // row must keep its places from tab to tab.
        history_tabs = target_of(tab_band(page));
        champions_tab = tab_point(page, LEAGUE_HISTORY_PAGE::TAB_CHAMPIONS);
        milestones_tab = tab_point(page, LEAGUE_HISTORY_PAGE::TAB_MILESTONE_HITTERS);
        retired_tab = tab_point(page, LEAGUE_HISTORY_PAGE::TAB_RETIRED);
        ASSERT_GT(champions_tab.y, 0);
        ASSERT_GT(retired_tab.y, 0);

        page = open_tab(LEAGUE_HISTORY_PAGE::TAB_CHAMPIONS);
        // Without this check the latest champion's colour and card could be noted from the wrong
        // season.
        ASSERT_EQ(page->selected_year, year);
        WM_SCRIPT* band = find_band(page);
        ASSERT_NE(band, nullptr);
        // Left of the white line beside the logo and below the season lines.
        band_points[0] = {band->x + 115, band->y + 5};
        // The second point lies near the opposite corner, so a band that is only partly painted
        // does not pass.
        band_points[1] = {band->x + band->width - 6, band->y + band->height - 4};
        WM_GRID* roster = find_grid(page, static_cast<int16_t>(band->x + band->width));
        ASSERT_NE(roster, nullptr);
        // Row 2 of column 1 is the first hitter's card, just below the manager's rows.
        WM_SCREEN_OBJECT* first_card = roster->get_cell(1, 2);
        ASSERT_NE(first_card, nullptr);
        // The card's name line: its picture comes from the club's, which the program
        // loads on its own time.
        WM_GRID* card_grid = nullptr;
        for (WM_SCREEN_OBJECT* child : first_card->children)
            if (auto* g = dynamic_cast<WM_GRID*>(child))
                card_grid = g;
        ASSERT_NE(card_grid, nullptr);
        ASSERT_NE(card_grid->get_cell(0, 0), nullptr);
        // Only the name line is kept as the picture to wait for, as the rest of the card may
        // change while images are still being loaded.
        latest_card = target_of(program_driver::rect_of(card_grid->get_cell(0, 0)));
        ASSERT_EQ(page->panel_frame->title_objects.count, 1);
        auto* menu = static_cast<WM_MENU*>(page->panel_frame->title_objects.items[0]);
        year_menu = program_driver::centre_of(menu);
        menu->open_at_once();
        manager->draw_dirty_rectangles();
        for (int32_t row = 0; row < 20; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row);
                line != nullptr && line->user_data_2 == year - 1)
                earlier_line = program_driver::centre_of(line);
        menu->close_at_once();
        ASSERT_GT(earlier_line.y, 0);

        page = open_tab(LEAGUE_HISTORY_PAGE::TAB_MILESTONE_HITTERS);
        milestone_tabs = target_of(tab_band(page));
        WM_GRID* grid = find_grid(page, 0);
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(grid->get_cell(0, 0), nullptr);
        milestone_title = target_of(program_driver::rect_of(grid->get_cell(0, 0)));

        page = open_tab(LEAGUE_HISTORY_PAGE::TAB_RETIRED);
        // Checked here, before the program starts, so that a veteran missing from the list shows
        // up as an error of the data and not as a picture that does not match.
        ASSERT_EQ(page->player_list.count, 1);
        retired_tabs = target_of(tab_band(page));
        // A strip 24 pixels high over the full width at the top of the content, enough to tell one
        // report from another when the views are compared.
        content_band = {0, manager->get_area_container(AREA_CONTENT)->y, WIDTH, 24};
    }

    static bool shows(Display* peer, Window window, const TARGET& t)
    {
        // Demands that each pixel agrees, with no tolerance. A highlight under the pointer or a
        // half-drawn page counts as a mismatch, and callers therefore repeat the check until their
        // time is up.
        return program_driver::grab_rect(peer, window, t.rect) == t.pixels;
    }
    // Expects exactly two points. The colour is split as red, green, blue from the top: 0x1E6B2A
    // must read back as 0x1E, 0x6B and 0x2A at both.
    static bool band_is(Display* peer, Window window, const POINT* points, int32_t rgb)
    {
        for (int i = 0; i < 2; ++i)
        {
            const kwel_test::X_RGB c = kwel_test::grab_window_pixel(peer, window, points[i].x, points[i].y);
            if (c.r != ((rgb >> 16) & 0xFF) || c.g != ((rgb >> 8) & 0xFF) || c.b != (rgb & 0xFF))
                return false;
        }
        return true;
    }
    // A click, then the pointer out of the way so nothing shows it hovering.
    static void click(Display* peer, Window window, POINT p)
    {
        program_driver::send_click(peer, window, p);
        // The resting place is the lower left corner, 5 pixels from both edges.
        kwel_test::send_motion(peer, window, 5, HEIGHT - 5);
    }

    int32_t year = 0;
    TEAM* latest = nullptr;
    TEAM* earlier = nullptr;
    // Filled once by compute_points while the pages stand on the headless screen; the tests only
    // read them.
    POINT history_menu, history_line, back, champions_tab, milestones_tab, retired_tab, year_menu,
        earlier_line;
    POINT band_points[2];
    RECT content_band;
    TARGET history_tabs, latest_card, milestone_tabs, milestone_title, retired_tabs;
};

TEST_F(LeagueHistoryProgram, TheMenuOpensTheHistoryAndEveryTabShowsItsContent)
{
    ASSERT_TRUE(start_program("continue_current_league"));
    // Clicks are sent blindly to fixed points, so the first page must be at rest before the first
    // one goes out.
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle";
    const fs::path pictures = fs::current_path() / "test_work" / "league_history_program";
    fs::create_directories(pictures);
    auto picture = [&](const char* name)
    { program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures.string(), name); };
    // The plain click leaves the pointer on the menu while it opens; click() would move it away.
    // No picture of the open menu was taken, so a short fixed pause takes the place of a wait.
    program_driver::send_click(peer, window, history_menu);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    click(peer, window, history_line);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, history_tabs); }))
        << "the main menu did not open the page on History\n"
        << kwel_test::read_file(log);
    picture("history.png");

    click(peer, window, champions_tab);
    // The band shows the colour of one club only, so it proves both that the tab opened and that
    // it opened on the latest season.
    EXPECT_TRUE(program_driver::wait_for(30000, [&]
                                         { return band_is(peer, window, band_points, LATEST_BACKGROUND); }))
        << "the latest champion's band\n"
        << kwel_test::read_file(log);
    EXPECT_TRUE(program_driver::wait_for(10000, [&] { return shows(peer, window, latest_card); }))
        << "the first roster card";
    picture("champions.png");
    // The year menu is handled like the main menu: the pointer stays, a pause lets the popup open,
    // and then the line is clicked.
    program_driver::send_click(peer, window, year_menu);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    click(peer, window, earlier_line);
    EXPECT_TRUE(program_driver::wait_for(30000, [&]
                                         { return band_is(peer, window, band_points, EARLIER_BACKGROUND); }))
        << "the year chosen in Select Year";
    picture("champions_earlier.png");

    click(peer, window, milestones_tab);
    // The frame's band shows both the tab row and the title, so this match means the hitters' sub
    // tab is the one selected.
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, milestone_tabs); }))
        << "Milestone Watch did not open on Hitters";
    EXPECT_TRUE(program_driver::wait_for(10000, [&] { return shows(peer, window, milestone_title); }))
        << "the first section's title";
    picture("milestones.png");

    click(peer, window, retired_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, retired_tabs); }))
        << "Retired Players did not show";
    picture("retired.png");

    // The page visited just before was the milestone watch, so the picture taken for it earlier is
    // expected a second time.
    click(peer, window, back);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, milestone_tabs); }))
        << "Back did not return to the milestone watch";
    picture("back.png");
    // The program must also end in an orderly way: an exit status other than 0 fails the test even
    // if the pictures matched.
    stop_program_and_expect_status_0();
}

// The same game: the history index's "All Leagues" link opens the index of leagues in the
// same view, and the heading above the page names it; the panel's Back shows the league's
// index under its own heading again.
class LeagueHistoryLinkProgram : public LeagueHistoryProgram
{
  protected:
    // The link and the panel's Back, as the same page built headless places them.
    void compute_link_points()
    {
        // The templates are put in place and the style cache emptied before the page is built, so
        // that the report is laid out with the shipped styles and its link lands where the program
        // puts it.
        report_page_fixture::copy_shipped_templates(paths.custom);
        database->copy_templates_and_images(true);
        free_html_style_cache();
        // The fixture's hooks are taken out while the page is built, so that the report is made by
        // the database's own. The old ones go back before the first assertion, because a failure
        // there returns at once and would leave the wrong hooks installed.
        OPEN_GAME_HOOKS* hooks_before = install_open_game_hooks(nullptr);
        install_database_open_game_hooks();
        LEAGUE_HISTORY_PAGE* page = open_tab(LEAGUE_HISTORY_PAGE::TAB_HISTORY);
        install_open_game_hooks(hooks_before);
        ASSERT_NE(page, nullptr);
        index_title = page->get_sub_title();
        std::vector<WM_SCREEN_OBJECT*> all;
        program_driver::collect(page->panel_frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* link = dynamic_cast<HTML_LINK*>(o);
                link != nullptr && link->width > 0 && std::string(link->link_target.c_str()) == "index.html")
                all_leagues = program_driver::centre_of(link);
        ASSERT_GT(all_leagues.y, 0) << "the history index shows no link to the index of leagues";
        for (int32_t i = 0; i < page->panel_frame->title_objects.count; ++i)
            if (auto* b = dynamic_cast<WM_BUTTON*>(static_cast<WM_SCREEN_OBJECT*>(page->panel_frame->title_objects.items[i]));
                b != nullptr && b->user_data_2 == BROWSER_PANEL_GAME_BACK && std::string(b->get_text()) == "Back")
                panel_back = program_driver::centre_of(b);
        ASSERT_GT(panel_back.y, 0) << "the panel has no Back";
        // The heading's line that names the page (the manager's button beside it blinks).
        ASSERT_NE(upper_area_page, nullptr);
        ASSERT_NE(upper_area_page->title_sub, nullptr);
        heading = program_driver::rect_of(upper_area_page->title_sub);
        // The heading is cut only when the button starts inside it. With a heading at x 300 and
        // 400 wide and a button at 600, for example, 300 pixels are left to compare.
        if (const WM_BUTTON* name = upper_area_page->manager_name_button;
            name != nullptr && name->x > heading.x && name->x < heading.x + heading.width)
            heading.width = name->x - heading.x;
    }
    void TearDown() override
    {
        // The base goes first, so the pages are closed before the kept pages and styles are freed.
        // Both are shared by the whole process and would otherwise reach the next test.
        LeagueHistoryProgram::TearDown();
        BROWSER_PANEL::free_kept_pages();
        free_html_style_cache();
    }
    POINT all_leagues, panel_back;
    RECT heading;
    std::string index_title;
};

TEST_F(LeagueHistoryLinkProgram, ALinkOfTheIndexRetitlesTheHeadingAndBackNamesTheIndexAgain)
{
    // An assertion that fails inside the helper returns only from the helper; the wrapper ends
    // this test too, before points that were not found are clicked.
    ASSERT_NO_FATAL_FAILURE(compute_link_points());
    ASSERT_EQ(index_title, "History League Index");
    // Guards the comparison itself: an empty or tiny rectangle would match whatever the heading
    // says.
    ASSERT_GT(heading.height, 10);
    ASSERT_GT(heading.width, 100);
    ASSERT_TRUE(start_program("continue_current_league"));
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle";
    const fs::path pictures = fs::current_path() / "test_work" / "league_history_link_program";
    fs::create_directories(pictures);
    auto picture = [&](const char* name)
    { program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures.string(), name); };
    const RECT screen{0, 0, WIDTH, HEIGHT};
    program_driver::send_click(peer, window, history_menu);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    click(peer, window, history_line);
    ASSERT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, history_tabs); }))
        << "the main menu did not open the page on History\n"
        << kwel_test::read_file(log);
    // The tab band can match while the report below is still being drawn, so the whole window has
    // to come to rest before it is used as the reference.
    ASSERT_TRUE(program_driver::wait_for_quiet_rect(peer, window, screen, 6, 30000));
    picture("index.png");
    // These references are taken from the running program and not from the headless page, since
    // what matters is the heading before the link, after it, and after Back.
    const std::vector<unsigned long> index_heading = program_driver::grab_rect(peer, window, heading);
    const std::vector<unsigned long> index_view = program_driver::grab_rect(peer, window, content_band);

    const std::vector<unsigned long> before = program_driver::grab_rect(peer, window, screen);
    click(peer, window, all_leagues);
    // The wait only asks for some change on the window, which may be the first of several. The
    // quiet spell after it makes sure the heading is read when the new page is complete.
    ASSERT_TRUE(program_driver::wait_for(30000, [&] { return program_driver::grab_rect(peer, window, screen) != before; }))
        << "the link changed nothing\n"
        << kwel_test::read_file(log);
    ASSERT_TRUE(program_driver::wait_for_quiet_rect(peer, window, screen, 6, 30000));
    picture("all_leagues.png");
    EXPECT_TRUE(program_driver::grab_rect(peer, window, heading) != index_heading)
        << "the heading still names " << index_title;

    click(peer, window, panel_back);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return program_driver::grab_rect(peer, window, heading) == index_heading; }))
        << "Back did not show the index under its own heading";
    ASSERT_TRUE(program_driver::wait_for_quiet_rect(peer, window, screen, 6, 30000));
    picture("back.png");
    // The heading alone could be right above the wrong page, so the top of the content is compared
    // with the index as well.
    EXPECT_TRUE(program_driver::grab_rect(peer, window, content_band) == index_view);
    stop_program_and_expect_status_0();
}
} // namespace

namespace
{
// Nothing the page shows changes the game: a game saved, every tab visited (the
// retired players read, their totals worked out), saved again gives the same files.
class LeagueHistorySave : public schedule_pages_fixture::SchedulePagesTest
{
};

TEST_F(LeagueHistorySave, VisitingEveryTabLeavesTheSaveByteIdentical)
{
    register_league_pages();
    auto* season = new LEAGUE_HISTORY();
    season->year = league->season_year - 1;
    season->league_id = 1;
    season->playoffs.winner = 1;
    league->history.add(season);
    PLAYER* veteran = nullptr;
    for (int32_t i = 0; i < database->players.count && veteran == nullptr; ++i)
        if (auto* p = static_cast<PLAYER*>(database->players.items[i]); p->team_id == 0)
            veteran = p;
    ASSERT_NE(veteran, nullptr);
    auto* line = new BASIC_BATTING_STATS();
    line->year = static_cast<int16_t>(league->season_year - 1);
    line->league_id = 1;
    line->split_id = 1;
    line->h = 2999;
    veteran->yearly_batting_records.add(line);
    // The two marks bring him onto the retired list and the Hall of Fame, so those tabs have a
    // player whose records they must read.
    veteran->retired = 1;
    veteran->hall_of_fame = 1;
    database->rebuild_active_players();
    save_and_read();
    // The manager object goes away with the old database, so its id is kept to find him again in
    // the new one.
    const int32_t manager_id = human->id;
    // Opened afresh, so the retired player is a summary read from retired.dat.
    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    database->current_manager = database->get_human_manager(manager_id);
    human = database->current_manager;
    // The reference is taken after the reopening and not from the first save, so a difference
    // caused by loading alone cannot be blamed on the page.
    const auto before = save_and_read();
    for (int32_t tab = 1; tab <= 8; ++tab)
    {
        new LEAGUE_HISTORY_PAGE(tab);
        manager->show_area(AREA_CONTENT);
        for (int i = 0; i < 3; ++i)
            manager->run_frame(false);
        auto* page = dynamic_cast<LEAGUE_HISTORY_PAGE*>(
            static_cast<WM_PAGE_BASE*>(manager->get_area(AREA_CONTENT)->current().page));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->tab_item_id, tab);
        if (tab == LEAGUE_HISTORY_PAGE::TAB_RETIRED)
        {
            // Shows that the tab really got hold of the retired player; with an empty list the
            // comparison of the files would prove little.
            EXPECT_EQ(page->player_list.count, 1);
        }
    }
    const auto after = save_and_read();
    // Equal numbers of files, together with each old name being found again below, mean that no
    // file was added or lost.
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [name, bytes] : before)
        EXPECT_TRUE(after.count(name) != 0 && after.at(name) == bytes) << name;
}
} // namespace

namespace
{
TEST_F(LeagueHistorySave, ARetiredRecordThatCannotBeReadIsLeftOutOfTheLists)
{
    register_league_pages();
    PLAYER* veteran = nullptr;
    for (int32_t i = 0; i < database->players.count && veteran == nullptr; ++i)
        if (auto* p = static_cast<PLAYER*>(database->players.items[i]); p->team_id == 0)
            veteran = p;
    ASSERT_NE(veteran, nullptr);
    // Only the id survives the reset of the databases; the pointer is fetched again from the new
    // one.
    const int32_t veteran_id = veteran->id;
    auto* line = new BASIC_BATTING_STATS();
    line->year = static_cast<int16_t>(league->season_year - 1);
    line->league_id = 1;
    line->split_id = 1;
    veteran->yearly_batting_records.add(line);
    veteran->retired = 1;
    database->rebuild_active_players();
    save_and_read();
    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    // It still points into the old database and must not be used after the reset.
    human = nullptr;
    veteran = database->get_player(veteran_id);
    ASSERT_NE(veteran, nullptr);
    // Held as a summary, his records in retired.dat (the opening may have read them).
    if (veteran->records_loaded != 0)
    {
        ASSERT_TRUE(database->release_retired_player(veteran));
    }
    ASSERT_EQ(veteran->records_loaded, 0);
    // The offset tells where his record starts in the file, and the cut below is worked out from
    // it, so it must be known.
    ASSERT_NE(veteran->retired_record_offset, 0);
    // retired.dat cut short of his record (the file the load kept open is let go, so
    // the next read finds the file as it is now).
    close_data_file(database->retired_file);
    const std::string retired = saved_games + "/schedule.lg/retired.dat";
    // Three bytes of the record are left. A read can start at the right place but runs out of
    // data, which is a different case from a missing file.
    std::filesystem::resize_file(retired, static_cast<uintmax_t>(veteran->retired_record_offset) + 3);
    // Both lists that take retired players are tried, and the second one meets a record on which
    // the first has already failed.
    for (int32_t tab : {LEAGUE_HISTORY_PAGE::TAB_RETIRED, LEAGUE_HISTORY_PAGE::TAB_ALL_PLAYERS})
    {
        new LEAGUE_HISTORY_PAGE(tab);
        manager->show_area(AREA_CONTENT);
        manager->run_frame(false);
        auto* page = dynamic_cast<LEAGUE_HISTORY_PAGE*>(
            static_cast<WM_PAGE_BASE*>(manager->get_area(AREA_CONTENT)->current().page));
        ASSERT_NE(page, nullptr);
        for (int32_t i = 0; i < page->player_list.count; ++i)
            EXPECT_NE(page->player_list.items[i], veteran);
        // A failed read must leave him marked as not loaded, or later code would take his empty
        // records for real ones.
        EXPECT_EQ(veteran->records_loaded, 0);
    }
}
} // namespace
