// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game a few days into its season: his club on the manager's home
// opens the team page; "Reports" shows the club's batting report under its "Select
// Report" menu, and choosing "Player Ratings" there writes the ratings report on the
// spot and shows it; "Team History" writes the club's history index and shows it; a
// month link of "Schedule" shows that month under a heading that names it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/vorn_style_sets.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "html/browser.h"
#include "html/browser_panel.h"
#include "html/html_link.h"
#include "model/people/coach.h"
#include "model/people/scouting_report.h"
#include "model/players/game_recording_lookup.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "pages/team/team_page_settings.h"
#include "platform/image_cache.h"
#include "platform/ptrarray.h"
#include "platform/window.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "tests/reports/report_page_fixture.h"
#include "util/open_game.h"
#include "util/page_link.h"
#include "util/rating_scales.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

class TeamReportsTabProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("team_reports_home");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        install_game_recording_answers();
        CALENDAR_DATE until = league->start_date;
        until.add_days(2);
        simulate_until(until);
        prepare_world();
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        compute_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        manager->close_all_dialogs(true);
        reset_game_recording_lookup();
        reset_gui_skin();
        get_image_cache().free_all();
        SchedulePagesTest::TearDown();
    }

    // What a test adds to the played game before it is saved for the program.
    virtual void prepare_world() {}

    // The program continues the saved game; its first page has settled.
    void start_settled_program()
    {
        ASSERT_TRUE(start_program());
        ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
            << "the first page did not settle";
    }

    // The club on the manager's home, the "Reports" tab of the team page, its "Select
    // Report" menu and the menu's "Player Ratings" entry, as the same pages built
    // headless place them.
    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        const auto button_where = [&](WM_SCREEN_OBJECT* root, auto&& wanted) -> WM_BUTTON*
        {
            std::vector<WM_SCREEN_OBJECT*> all;
            collect(root, all);
            for (WM_SCREEN_OBJECT* o : all)
                if (auto* b = dynamic_cast<WM_BUTTON*>(o);
                    b != nullptr && b->visible && b->width > 0 && b->y + b->height < HEIGHT - 40 && wanted(b))
                    return b;
            return nullptr;
        };
        new MANAGER_HOME_PAGE(1);
        manager->show_area(AREA_CONTENT);
        frame();
        auto* home_page = dynamic_cast<MANAGER_HOME_PAGE*>(content_page());
        ASSERT_NE(home_page, nullptr);
        WM_BUTTON* club =
            button_where(home_page->frame, [&](WM_BUTTON* b)
                         { return b->user_data_1 == -1004 && b->user_data_2 == human->team_id; });
        ASSERT_NE(club, nullptr) << "the manager's home names no club";
        club_point = centre_of(club);
        new TEAM_PAGE(human->team_id, 1, 0);
        manager->show_area(AREA_CONTENT);
        frame();
        auto* team_page = dynamic_cast<TEAM_PAGE*>(content_page());
        ASSERT_NE(team_page, nullptr);
        WM_BUTTON* reports = button_where(team_page->panel_frame, [&](WM_BUTTON* b)
                                          { return b->user_data_2 == team_page::TAB_REPORTS; });
        ASSERT_NE(reports, nullptr) << "the team page shows no Reports tab";
        reports_point = centre_of(reports);
        WM_BUTTON* history = button_where(team_page->panel_frame, [&](WM_BUTTON* b)
                                          { return b->user_data_2 == team_page::TAB_HISTORY; });
        ASSERT_NE(history, nullptr) << "the team page shows no Team History tab";
        history_point = centre_of(history);
        team_page_settings().selected_report = 31;
        new TEAM_PAGE(human->team_id, team_page::TAB_REPORTS, 0);
        manager->show_area(AREA_CONTENT);
        frame();
        team_page = dynamic_cast<TEAM_PAGE*>(content_page());
        ASSERT_NE(team_page, nullptr);
        WM_MENU* menu = nullptr;
        for (int32_t i = 0; i < team_page->panel_frame->title_objects.count && menu == nullptr; ++i)
            if (auto* m = dynamic_cast<WM_MENU*>(
                    static_cast<WM_SCREEN_OBJECT*>(team_page->panel_frame->title_objects.items[i]));
                m != nullptr && std::string(m->get_text()) == "Select Report")
                menu = m;
        ASSERT_NE(menu, nullptr) << "the Reports tab has no Select Report menu";
        menu_point = centre_of(menu);
        menu->open_at_once();
        frame();
        for (int32_t row = 0; row < menu->popup_menu->line_count; ++row)
            if (WM_BUTTON* item = menu->popup_menu->get_item(row);
                item != nullptr && item->callback != nullptr)
            {
                entries.push_back(item->get_text());
                if (item->user_data_1 == 34)
                    ratings_point = centre_of(item);
                if (item->user_data_1 == 37)
                    development_point = centre_of(item);
            }
        menu->close_at_once();
        centre = rect_of(team_page->panel_frame->get_content());
        // The next team page of the program opens on the home tab as before.
        team_page_settings().selected_report = 31;
    }

    POINT club_point, reports_point, history_point, menu_point, ratings_point, development_point;
    RECT centre;
    std::vector<std::string> entries;
};

TEST_F(TeamReportsTabProgram, ChoosingPlayerRatingsShowsTheRatingsReport)
{
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), "Leaders");
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Player Ratings"), entries.end());
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Player Development Report"), entries.end());
    ASSERT_NO_FATAL_FAILURE(start_settled_program());
    const RECT screen{0, 0, WIDTH, HEIGHT};
    const fs::path folder = fs::current_path() / "test_work" / "team_reports_tab_program";
    fs::create_directories(folder);
    const struct
    {
        POINT point;
        RECT watched;
        const char* shot;
    } steps[] = {{club_point, centre, "home_tab.png"},
                 {reports_point, centre, "reports_tab.png"},
                 {menu_point, screen, "select_report.png"},
                 {ratings_point, centre, "ratings_report.png"}};
    for (const auto& step : steps)
    {
        const std::vector<unsigned long> shown = grab_rect(peer, window, step.watched);
        send_click(peer, window, step.point);
        ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, step.watched) != shown; }))
            << "the click for " << step.shot << " changed nothing\n"
            << output();
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 6, 30000));
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), step.shot);
    }
    // The report was written by the choice, into the game's team report folder.
    bool written = false;
    for (const auto& entry : fs::recursive_directory_iterator(saved_games))
        written = written || entry.path().filename() ==
                                 "team_" + std::to_string(human->team_id) + "_ratings_report.html";
    EXPECT_TRUE(written) << "no ratings report of the club was written";
    stop_program();
    pid = -1;
}

// The development report in the real program: a hitter of his club whom the scouting
// director now rates far above the organisation's earlier report shows his contact
// change in a green cell, pixel for pixel as the same view built headless draws it, and
// the time frame menu stands beside the ratings menu.
class TeamDevelopmentReportProgram : public TeamReportsTabProgram
{
  protected:
    void prepare_world() override
    {
        TEAM* club = database->get_team(human->team_id);
        ASSERT_NE(club, nullptr);
        auto* scout = new COACH();
        database->add_coach(scout);
        scout->team_id = club->team_id;
        club->head_scout = scout->id;
        database->world->complete_scouting_system = 1;
        club->build_roster_player_list();
        for (int32_t i = 0; i < club->player_list.count && hitter == nullptr; ++i)
            if (auto* p = static_cast<PLAYER*>(club->player_list.items[i]); p != nullptr && p->position != 1)
                hitter = p;
        ASSERT_NE(hitter, nullptr);
        const auto report = [&](uint8_t contact)
        {
            auto* r = new SCOUTING_REPORT();
            r->player_id = hitter->id;
            r->team_id = club->team_id;
            r->date = database->world->date;
            r->batting[RATING_SET_OVERALL].contact = contact;
            r->batting[RATING_SET_OVERALL].power = 100;
            r->batting[RATING_SET_OVERALL].eye = 100;
            r->ability_grade = 50;
            return r;
        };
        // Only these two reports of him count: the organisation's earlier one and the
        // director's of today (the days played may have left others).
        for (PTRARRAY* list : {&hitter->scouting_reports, &club->scouting_reports})
            for (int32_t i = list->count - 1; i >= 0; --i)
                if (auto* r = static_cast<SCOUTING_REPORT*>(list->items[i]);
                    r != nullptr && r->player_id == hitter->id)
                {
                    list->remove_at(i);
                    delete r;
                }
        hitter->scouting_reports.add(report(60));
        club->scouting_reports.add(report(150));
    }

    // The change cell of the hitter's contact, drawn headless, and the green it is in.
    void compute_change_cell()
    {
        // The program lays its tables out by the skin's constants (the row height).
        load_vorn_style_sets(get_gui_skin());
        // ...and shows the ratings on the scales its game was saved with.
        database->world->publish_rating_scales();
        team_page_settings().selected_report = 37;
        new TEAM_PAGE(human->team_id, team_page::TAB_REPORTS, 0);
        manager->show_area(AREA_CONTENT);
        frame();
        auto* page = dynamic_cast<TEAM_PAGE*>(content_page());
        ASSERT_NE(page, nullptr);
        WM_GRID* grid = nullptr;
        const WM_MENU* frames = nullptr;
        for (WM_SCREEN_OBJECT* child : page->panel_frame->get_content()->get_children())
        {
            if (auto* g = dynamic_cast<WM_GRID*>(child))
                grid = g;
            if (auto* m = dynamic_cast<const WM_MENU*>(child);
                m != nullptr && std::string(m->get_text()).rfind("Time Frame: ", 0) == 0)
                frames = m;
        }
        ASSERT_NE(grid, nullptr) << "the development report shows no table";
        ASSERT_NE(frames, nullptr) << "the development report has no time frame menu";
        frames_menu = rect_of(frames);
        const WM_SCREEN_OBJECT* cell = nullptr;
        for (int32_t row = 0; row < static_cast<int32_t>(grid->rows.size()) && cell == nullptr; ++row)
            if (const auto* name = dynamic_cast<const WM_BUTTON*>(grid->get_cell(0, row));
                name != nullptr && name->user_data_2 == hitter->id)
                cell = grid->get_cell(5, row);
        ASSERT_NE(cell, nullptr) << "the hitter has no contact change cell";
        const auto* label = dynamic_cast<const WM_SCRIPT*>(cell);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(label->text.value.text, nullptr);
        EXPECT_EQ(std::string(label->text.value.text).rfind("+ ", 0), 0u) << label->text.value.text;
        change_cell = rect_of(cell);
        change_text = label->text.value.text;
        green = get_gui_skin().get_style_set("GRID_ENTRY_GREEN_RIGHT").fg_colour & 0xFFFFFFu;
        manager->draw_dirty_rectangles();
        change_pixels = headless_rect(change_cell);
        frames_pixels = headless_rect(frames_menu);
        team_page_settings().selected_report = 31;
    }
    static int count_of(const std::vector<unsigned long>& pixels, unsigned long colour)
    {
        return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
    }

    void TearDown() override
    {
        reset_vorn_style_sets();
        reset_rating_display_settings();
        TeamReportsTabProgram::TearDown();
    }

    PLAYER* hitter = nullptr;
    RECT change_cell, frames_menu;
    std::vector<unsigned long> frames_pixels;
    std::string change_text;
    unsigned long green = 0;
    std::vector<unsigned long> change_pixels;
};

TEST_F(TeamDevelopmentReportProgram, TheDevelopmentReportShowsAGreenChangeCell)
{
    ASSERT_NO_FATAL_FAILURE(compute_change_cell());
    ASSERT_GT(development_point.y, 0) << "the Select Report menu has no Player Development Report";
    // The cell's text is drawn in the style's green.
    ASSERT_GT(count_of(change_pixels, green), 3);
    ASSERT_NO_FATAL_FAILURE(start_settled_program());
    const RECT screen{0, 0, WIDTH, HEIGHT};
    const fs::path folder = fs::current_path() / "test_work" / "team_development_report_program";
    fs::create_directories(folder);
    const struct
    {
        POINT point;
        RECT watched;
        const char* shot;
    } steps[] = {{club_point, centre, "home_tab.png"},
                 {reports_point, centre, "reports_tab.png"},
                 {menu_point, screen, "select_report.png"},
                 {development_point, centre, "development_report.png"}};
    for (const auto& step : steps)
    {
        const std::vector<unsigned long> shown = grab_rect(peer, window, step.watched);
        send_click(peer, window, step.point);
        ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, step.watched) != shown; }))
            << "the click for " << step.shot << " changed nothing\n"
            << output();
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 6, 30000));
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), step.shot);
    }
    const std::vector<unsigned long> shown = grab_rect(peer, window, change_cell);
    EXPECT_GT(count_of(shown, green), 3) << "no green text in the change cell";
    int differing = 0;
    for (size_t i = 0; i < shown.size() && i < change_pixels.size(); ++i)
        differing += shown[i] != change_pixels[i] ? 1 : 0;
    EXPECT_EQ(shown, change_pixels) << "the change cell (" << change_text
                                    << ") is drawn otherwise than headless: " << differing
                                    << " pixels differ";
    EXPECT_EQ(grab_rect(peer, window, frames_menu), frames_pixels) << "the time frame menu is not shown";
    stop_program();
    pid = -1;
}
// The same game: a click on "Team History" writes the club's history index on the spot
// and shows it.
class TeamHistoryTabProgram : public TeamReportsTabProgram
{
};

TEST_F(TeamHistoryTabProgram, TheTeamHistoryTabShowsTheClubsHistoryIndex)
{
    ASSERT_NO_FATAL_FAILURE(start_settled_program());
    const RECT screen{0, 0, WIDTH, HEIGHT};
    const fs::path folder = fs::current_path() / "test_work" / "team_history_tab_program";
    fs::create_directories(folder);
    for (const POINT& point : {club_point, history_point})
    {
        const std::vector<unsigned long> shown = grab_rect(peer, window, centre);
        send_click(peer, window, point);
        ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, centre) != shown; }))
            << "the click changed nothing\n"
            << output();
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 6, 30000));
        program_screen::save_window_png(
            peer, window, WIDTH, HEIGHT, folder.string(),
            point.x == club_point.x && point.y == club_point.y ? "home_tab.png" : "history_tab.png");
    }
    // The page was written by the click, into the game's history folder.
    bool written = false;
    for (const auto& entry : fs::recursive_directory_iterator(saved_games))
        written =
            written || entry.path().filename() == "team_" + std::to_string(human->team_id) + "_index.html";
    EXPECT_TRUE(written) << "no history index of the club was written";
    stop_program();
    pid = -1;
}

// The same game: the "Schedule" tab shows the current month, and a month link opens
// that month in the same view; the heading above the page follows it.
class TeamScheduleTabProgram : public TeamReportsTabProgram
{
  protected:
    // The tab and the next month's link, as the same page built headless places them.
    void compute_schedule_points()
    {
        const auto all_of = [&](WM_SCREEN_OBJECT* root)
        {
            std::vector<WM_SCREEN_OBJECT*> all;
            collect(root, all);
            return all;
        };
        new TEAM_PAGE(human->team_id, 1, 0);
        manager->show_area(AREA_CONTENT);
        frame();
        auto* page = dynamic_cast<TEAM_PAGE*>(content_page());
        ASSERT_NE(page, nullptr);
        for (WM_SCREEN_OBJECT* o : all_of(page->panel_frame))
            if (auto* b = dynamic_cast<WM_BUTTON*>(o);
                b != nullptr && b->visible && b->width > 0 && b->user_data_2 == team_page::TAB_SCHEDULE)
                schedule_point = centre_of(b);
        ASSERT_GT(schedule_point.y, 0) << "the team page shows no Schedule tab";
        // The page headless is written, as the program writes it, into the game's
        // report folders from the templates the program ships.
        report_page_fixture::copy_shipped_templates(paths.custom);
        database->copy_templates_and_images(true);
        free_html_style_cache();
        OPEN_GAME_HOOKS* hooks_before = install_open_game_hooks(nullptr);
        install_database_open_game_hooks();
        new TEAM_PAGE(human->team_id, team_page::TAB_SCHEDULE, 0);
        manager->show_area(AREA_CONTENT);
        frame();
        page = dynamic_cast<TEAM_PAGE*>(content_page());
        ASSERT_NE(page, nullptr);
        const int32_t next = database->world->date.get_month() % 12 + 1;
        const std::string target = "_schedule_" + std::to_string(next) + ".html";
        for (WM_SCREEN_OBJECT* o : all_of(page->panel_frame))
            if (auto* link = dynamic_cast<HTML_LINK*>(o);
                link != nullptr && link->width > 0 && std::string(link->link_target.c_str()).ends_with(target))
                month_point = centre_of(link);
        install_open_game_hooks(hooks_before);
        ASSERT_GT(month_point.y, 0) << "the schedule shows no link to month " << next;
        month_title = page->get_sub_title();
        // Everything above the page's frame: the menu bar and the heading.
        heading = {0, 0, WIDTH, rect_of(page->panel_frame).y};
    }
    void TearDown() override
    {
        TeamReportsTabProgram::TearDown();
        // The headless page's laid-out documents and the style sheet they read.
        BROWSER_PANEL::free_kept_pages();
        free_html_style_cache();
    }
    POINT schedule_point, month_point;
    RECT heading;
    std::string month_title;
};

TEST_F(TeamScheduleTabProgram, AMonthLinkOpensItsMonthAndTheHeadingFollows)
{
    ASSERT_NO_FATAL_FAILURE(compute_schedule_points());
    ASSERT_NE(month_title.find(" Schedule "), std::string::npos) << month_title;
    ASSERT_GT(heading.height, 20);
    ASSERT_NO_FATAL_FAILURE(start_settled_program());
    const RECT screen{0, 0, WIDTH, HEIGHT};
    const fs::path folder = fs::current_path() / "test_work" / "team_schedule_tab_program";
    fs::create_directories(folder);
    const struct
    {
        POINT point;
        const char* shot;
    } steps[] = {{club_point, "home_tab.png"}, {schedule_point, "schedule_tab.png"}, {month_point, "next_month.png"}};
    std::vector<unsigned long> heading_before;
    for (const auto& step : steps)
    {
        heading_before = grab_rect(peer, window, heading);
        const std::vector<unsigned long> shown = grab_rect(peer, window, centre);
        send_click(peer, window, step.point);
        ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, centre) != shown; }))
            << "the click for " << step.shot << " changed nothing\n"
            << output();
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 6, 30000));
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), step.shot);
    }
    // The next month's page is shown in the view, and the heading no longer names the month left.
    EXPECT_TRUE(grab_rect(peer, window, heading) != heading_before) << "the heading still names " << month_title;
    stop_program();
    pid = -1;
}
} // namespace
