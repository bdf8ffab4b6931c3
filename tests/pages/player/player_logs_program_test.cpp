// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game a few days into its season: his club on the manager's home,
// its roster tab and a hitter's name there open the player page; clicks at the points
// the same pages built headless give then open "Batting", its "Game Log",
// "Batting vs. Pitchers" and "Streaks" tabs, then "Pitching" with its game log, streaks
// and splits, "Awards & History" and the batting splits, where a club is chosen in
// "Batting vs. Team" by two clicks and the title names it; each tab's grid reads as the
// same tab built headless, and the window is kept as a picture after each step for a
// person to look at.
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
#include <set>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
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
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "pages/shell/browser_page.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/image_cache.h"
#include "platform/ptrarray.h"
#include "platform/window.h"
#include "reports/games/report_box_score_hooks.h"
#include "sim/engine/game_recording_answers.h"
#include "sim/playbyplay/game_box_score_hooks.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/kept_game_file.h"
#include "util/open_game.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

// One step of the walk: the tab clicked, where, and the grid's header row it shows.
struct TAB_STEP
{
    int32_t tab = 0;
    POINT click;
    RECT header;
    std::vector<unsigned long> pixels;
};

class PlayerLogsProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("player_logs_home");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        // The editor is a commissioner's.
        human->set_commissioner_mode(true);
        // A few days of the season, so his game logs, record against pitchers and
        // streaks come from real games.
        // The game lines carry their league's season, as in the program, so the clubs he
        // met can be listed.
        install_game_recording_answers();
        // The open game's folders, so the days played keep their box scores there.
        open_game_before = install_open_game_hooks(nullptr);
        install_database_open_game_hooks();
        install_report_box_score_hooks();
        // The shipped templates, which the box scores are written from.
        fs::create_directories(paths.custom + "/templates");
        for (const auto& entry : fs::directory_iterator(kwel_test::source_folder() + "/data/templates"))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), paths.custom + "/templates/" + entry.path().filename().string(),
                              fs::copy_options::overwrite_existing);
        // With their style sheet beside the pages, as opening a game puts it there.
        database->copy_templates_and_images(true);
        CALENDAR_DATE until = league->start_date;
        until.add_days(4);
        simulate_until(until);
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.front());
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        compute_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        manager->close_all_dialogs(true);
        install_game_box_score_hooks(nullptr);
        install_open_game_hooks(open_game_before);
        // The box score's style sheet, read by the headless browser.
        free_html_style_cache();
        reset_game_recording_lookup();
        reset_gui_skin();
        get_image_cache().free_all();
        SchedulePagesTest::TearDown();
    }

    // From his club on the manager's home through the roster tab to his name.
    void open_his_page()
    {
        const RECT screen{0, 0, WIDTH, HEIGHT};
        for (size_t i = 0; i < opening.size(); ++i)
        {
            const std::vector<unsigned long> shown = grab_rect(peer, window, screen);
            send_click(peer, window, opening[i]);
            ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, screen) != shown; }))
                << "click " << i << " on the way to his page changed nothing\n"
                << output();
            ASSERT_TRUE(quiet(screen, 6, 30000));
        }
    }

    PLAYER_PAGE* open(int32_t tab)
    {
        new PLAYER_PAGE(hitter->id, tab);
        manager->show_area(AREA_CONTENT);
        frame();
        manager->set_current_area(AREA_CONTENT);
        manager->draw_dirty_rectangles();
        return dynamic_cast<PLAYER_PAGE*>(content_page());
    }

    // Each tab's button on the page shown before it, and the header row of the grid
    // right of the player header (or of the awards grid) on the tab itself.
    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        // The manager's home names his club; the club's roster tab names the hitter.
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
        opening.push_back(centre_of(club));
        new TEAM_PAGE(human->team_id, 1, 0);
        manager->show_area(AREA_CONTENT);
        frame();
        auto* team_page = dynamic_cast<TEAM_PAGE*>(content_page());
        ASSERT_NE(team_page, nullptr);
        WM_BUTTON* roster = button_where(team_page->panel_frame, [&](WM_BUTTON* b)
                                         { return b->user_data_2 == team_page::TAB_ROSTER; });
        ASSERT_NE(roster, nullptr) << "the team page shows no roster tab";
        opening.push_back(centre_of(roster));
        new TEAM_PAGE(human->team_id, team_page::TAB_ROSTER, 0);
        manager->show_area(AREA_CONTENT);
        frame();
        team_page = dynamic_cast<TEAM_PAGE*>(content_page());
        ASSERT_NE(team_page, nullptr);
        // The program lists the roster by position, the pitchers first; a hitter who is
        // the only one of his position stands on the row after everyone of a lower
        // position, whatever order the list keeps within a position.
        std::vector<WM_BUTTON*> rows;
        {
            std::vector<WM_SCREEN_OBJECT*> all;
            collect(team_page->panel_frame, all);
            for (WM_SCREEN_OBJECT* o : all)
                if (auto* b = dynamic_cast<WM_BUTTON*>(o);
                    b != nullptr && b->visible && b->width > 0 && b->user_data_1 == -1005)
                    rows.push_back(b);
            std::sort(rows.begin(), rows.end(), [](WM_BUTTON* a, WM_BUTTON* b) { return a->y < b->y; });
        }
        std::vector<const PLAYER*> listed;
        for (WM_BUTTON* b : rows)
            listed.push_back(database->get_player(static_cast<int32_t>(b->user_data_2)));
        for (const PLAYER* p : listed)
        {
            if (p == nullptr || p->position == 1 || p->game_batting_lines.count < 3 || hitter != nullptr)
                continue;
            size_t same = 0, lower = 0;
            for (const PLAYER* q : listed)
            {
                same += q != nullptr && q->position == p->position ? 1 : 0;
                lower += q != nullptr && q->position < p->position ? 1 : 0;
            }
            if (same == 1 && lower < rows.size())
            {
                hitter = database->get_player(p->id);
                opening.push_back(centre_of(rows[lower]));
            }
        }
        ASSERT_NE(hitter, nullptr)
            << "the roster names no hitter alone at his position who played three games";

        int32_t before = PLAYER_TAB_PROFILE;
        for (int32_t tab :
             {PLAYER_TAB_BATTING, PLAYER_TAB_BATTING_GAME_LOG, PLAYER_TAB_BATTING_VS_PITCHERS,
              PLAYER_TAB_HITTING_STREAKS, PLAYER_TAB_PITCHING, PLAYER_TAB_PITCHING_GAME_LOG,
              PLAYER_TAB_PITCHING_STREAKS, PLAYER_TAB_PITCHING_VS_TEAM, PLAYER_TAB_OPPONENTS_VS_TEAM,
              PLAYER_TAB_HISTORY, PLAYER_TAB_BATTING, PLAYER_TAB_BATTING_VS_TEAM})
        {
            steps.push_back(make_step(before, tab));
            before = tab;
        }
        compute_team_choice();
    }

    // The tab's button on the page shown before it, and the header row of the tab's
    // first grid with its first line (the whole centre for a tab without a grid).
    TAB_STEP make_step(int32_t before, int32_t tab)
    {
        TAB_STEP step;
        step.tab = tab;
        PLAYER_PAGE* page = open(before);
        EXPECT_NE(page, nullptr);
        if (page == nullptr)
            return step;
        for (int32_t i = 0; i < page->frame->tab_buttons.count; ++i)
            if (auto* b = static_cast<WM_BUTTON*>(page->frame->tab_buttons.items[i]);
                b->visible && b->user_data_2 == tab && step.click.x == 0)
                step.click = centre_of(b);
        EXPECT_GT(step.click.x, 0) << "no visible button for tab " << tab << " on tab " << before;
        page = open(tab);
        EXPECT_NE(page, nullptr);
        if (page == nullptr)
            return step;
        WM_GRID* grid = nullptr;
        for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
            if (auto* g = dynamic_cast<WM_GRID*>(o); g != nullptr && grid == nullptr)
                grid = g;
        int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (grid != nullptr && grid->get_cell_area(0, 0, &x1, &y1, &x2, &y2))
        {
            // With its first line, which names his first game on the game logs.
            int16_t a = 0, b = 0, c = 0, d = 0;
            // (Not on the editor, whose first line is the player's id, which the saved
            // game numbers afresh.)
            if (tab != PLAYER_TAB_EDITOR && grid->row_count > 1 && grid->get_cell_area(0, 1, &a, &b, &c, &d))
                y2 = d;
            step.header = {grid->x, y1, grid->width, y2 - y1 + 1};
        }
        else
            step.header = rect_of(page->frame->get_content());
        step.pixels = headless_rect(step.header);
        return step;
    }

    // The editor: a rating field's end, and the batting preview's values.
    void compute_editor_points()
    {
        PLAYER_PAGE* page = open(PLAYER_TAB_EDITOR);
        ASSERT_NE(page, nullptr);
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_TEXT_EDIT*>(o); b != nullptr && b->user_data_1 == 349)
                rating_field = {b->x + b->width - 3, b->y + b->height / 2};
        ASSERT_GT(rating_field.x, 0) << "the editor shows no rating field";
        ASSERT_EQ(page->editor_batting_labels.size(), 11u);
        const WM_SCRIPT* first = page->editor_batting_labels.front();
        const WM_SCRIPT* last = page->editor_batting_labels.back();
        preview = {first->x, first->y, last->x + last->width - first->x, first->height};
    }

    // On the splits tab: the "Batting vs. Team" button, the first club of its list, and
    // the title line as it reads once that club is chosen.
    void compute_team_choice()
    {
        PLAYER_PAGE* page = open(PLAYER_TAB_BATTING_VS_TEAM);
        ASSERT_NE(page, nullptr);
        WM_MENU* teams = nullptr;
        for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
            if (auto* m = dynamic_cast<WM_MENU*>(o);
                m != nullptr && std::string(m->get_text()) == "Batting vs. Team")
                teams = m;
        ASSERT_NE(teams, nullptr);
        team_menu = centre_of(teams);
        teams->open_at_once();
        frame();
        for (int32_t row = 0; row < teams->popup_menu->line_count && chosen_team == 0; ++row)
            if (WM_BUTTON* item = teams->popup_menu->get_item(row); item != nullptr && item->user_data_2 > 0)
            {
                chosen_team = static_cast<int32_t>(item->user_data_2);
                team_item = centre_of(item);
            }
        teams->close_at_once();
        ASSERT_GT(chosen_team, 0) << "the club list names no club he met";
        // The page as it stands once the club is chosen: the selection lives on.
        auto* again = new PLAYER_PAGE(hitter->id, PLAYER_TAB_BATTING_VS_TEAM);
        (void)again;
        PLAYER_PAGE::player_stats_opponent = chosen_team;
        PLAYER_PAGE::player_stats_level = 0;
        manager->show_area(AREA_CONTENT);
        frame();
        manager->draw_dirty_rectangles();
        page = dynamic_cast<PLAYER_PAGE*>(content_page());
        ASSERT_NE(page, nullptr);
        for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
            if (auto* label = dynamic_cast<WM_SCRIPT*>(o);
                label != nullptr && label->text.value.text != nullptr &&
                std::string(label->text.value.text).rfind("Selected View : Batting against ", 0) == 0)
                title = {label->x, label->y, label->width, label->height};
        ASSERT_GT(title.width, 0) << "no title names the chosen club";
        title_pixels = headless_rect(title);
        // Then the profile's scouting reports and the editor, from the splits tab.
        int32_t before = PLAYER_TAB_BATTING_VS_TEAM;
        for (int32_t tab : {PLAYER_TAB_PROFILE, PLAYER_TAB_SCOUTING_REPORTS, PLAYER_TAB_EDITOR})
        {
            later_steps.push_back(make_step(before, tab));
            before = tab;
        }
        PLAYER_PAGE::player_stats_opponent = 0;
        compute_editor_points();
        compute_box_score_point();
    }

    // On the batting game log: the "Result" cell of its first game, found by the
    // column the header names, and the box score that cell's game opens in the browser
    // page, drawn headless from the same file the program reads.
    void compute_box_score_point()
    {
        PLAYER_PAGE* page = open(PLAYER_TAB_BATTING_GAME_LOG);
        ASSERT_NE(page, nullptr);
        // The log's header row names the column; the first row below it holding a link
        // in that column is his first game.
        WM_BUTTON* result = nullptr;
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->frame->get_content(), all);
        for (WM_SCREEN_OBJECT* o : all)
        {
            auto* grid = dynamic_cast<WM_GRID*>(o);
            for (int32_t row = 0; grid != nullptr && result == nullptr && row + 1 < grid->row_count; ++row)
                for (int16_t c = 0; c < grid->column_count && result == nullptr; ++c)
                    if (has_text(texts_of(grid->get_cell(c, row)), "Result"))
                        for (int32_t below = row + 1; below < grid->row_count && result == nullptr; ++below)
                            if (auto* b = dynamic_cast<WM_BUTTON*>(grid->get_cell(c, below));
                                b != nullptr && b->user_data_1 == PLAYER_COMMAND_BOX_SCORE)
                                result = b;
        }
        ASSERT_NE(result, nullptr) << "no \"Result\" column with a game's link below it";
        ASSERT_EQ(result->user_data_1, PLAYER_COMMAND_BOX_SCORE);
        box_game_id = static_cast<int32_t>(result->user_data_2);
        const SCHEDULED_GAME* game = database->get_scheduled_game(box_game_id);
        ASSERT_NE(game, nullptr);
        // The cell reads that game's score from his club's side.
        const bool home = game->home_team == hitter->team_id;
        const std::string score = std::to_string(home ? game->runs1 : game->runs0) + "-" +
                                  std::to_string(home ? game->runs0 : game->runs1);
        const std::string caption = result->get_text();
        ASSERT_GE(caption.size(), score.size());
        EXPECT_EQ(caption.substr(caption.size() - score.size()), score) << caption;
        result_click = centre_of(result);
        // The same click, headless.
        click(static_cast<int16_t>(result_click.x), static_cast<int16_t>(result_click.y));
        frame();
        auto* browser = dynamic_cast<BROWSER_PAGE*>(content_page());
        ASSERT_NE(browser, nullptr) << "the result opens no browser page";
        EXPECT_EQ(std::string(browser->html_filename.c_str()),
                  "game_box_" + std::to_string(box_game_id) + ".html");
        ASSERT_TRUE(does_kept_file_exist(browser->html_filename.c_str(), browser->html_disk_manager))
            << "the world kept no box score of the game: "
            << (hooks.errors.empty() ? "" : hooks.errors.front());
        for (int i = 0; i < 10; ++i)
            frame();
        manager->draw_dirty_rectangles();
        ASSERT_NE(browser->browser_panel, nullptr);
        ASSERT_NE(browser->browser_panel->get_grid(), nullptr);
        box_rect = rect_of(browser->browser_panel->get_grid());
        box_pixels = headless_rect(box_rect);
        {
            const fs::path folder = fs::current_path() / "test_work" / "player_logs_program";
            fs::create_directories(folder);
            FOLDER target = database_test_paths::folder_at_path(folder.string());
            get_screen_image(0)->save_png_file(&target, "7_box_score_headless.png");
        }
        // The box score names both clubs: the picture is no empty page.
        EXPECT_GT(std::set<unsigned long>(box_pixels.begin(), box_pixels.end()).size(), 2u);
    }

    void start_and_settle()
    {
        ASSERT_TRUE(start_program());
        ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1500, 120000)) << "the first page did not settle";
    }
    bool quiet(const RECT& r, int polls, int ms) { return wait_for_quiet_rect(peer, window, r, polls, ms); }

    OPEN_GAME_HOOKS* open_game_before = nullptr;
    PLAYER* hitter = nullptr;
    std::vector<POINT> opening; // the club on the manager's home, the roster tab, his name
    std::vector<TAB_STEP> steps;
    POINT team_menu, team_item;
    int32_t chosen_team = 0;
    RECT title;
    std::vector<unsigned long> title_pixels;
    std::vector<TAB_STEP> later_steps;
    POINT rating_field;
    RECT preview;
    POINT result_click;
    int32_t box_game_id = 0;
    RECT box_rect;
    std::vector<unsigned long> box_pixels;
};

TEST_F(PlayerLogsProgram, EveryNewTabOfTheHittersPageOpensByClicksAndShowsItsGrid)
{
    start_and_settle();
    const RECT screen{0, 0, WIDTH, HEIGHT};
    save_picture("player_logs_program", "0_start.png", WIDTH, HEIGHT);
    // From his club on the manager's home through the roster tab to his name.
    for (size_t i = 0; i < opening.size(); ++i)
    {
        const std::vector<unsigned long> shown = grab_rect(peer, window, screen);
        send_click(peer, window, opening[i]);
        ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, screen) != shown; }))
            << "click " << i << " on the way to his page changed nothing\n"
            << output();
        ASSERT_TRUE(quiet(screen, 6, 30000));
        save_picture("player_logs_program", "0_open_" + std::to_string(i) + ".png", WIDTH, HEIGHT);
    }
    for (const TAB_STEP& step : steps)
    {
        SCOPED_TRACE(step.tab);
        send_click(peer, window, step.click);
        EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, step.header) == step.pixels; }))
            << "tab " << step.tab << " does not show its grid's header as built headless\n"
            << output();
        ASSERT_TRUE(quiet(screen, 6, 30000));
        save_picture("player_logs_program", std::to_string(step.tab) + "_tab.png", WIDTH, HEIGHT);
    }
    stop_program_and_expect_clean_output();
}

// The later tabs in a suite of their own, so that neither run outlasts a loaded machine's
// patience: his page reached as above, "Batting" and its "Batting vs. Team", a club chosen
// there, then the profile, scouting and editor tabs and a rating typed in the editor.
class PlayerLogsProgramLaterTabs : public PlayerLogsProgram
{
};

TEST_F(PlayerLogsProgramLaterTabs, ATeamChosenByClicksNamesItAndTheEditorsPreviewFollowsATypedRating)
{
    start_and_settle();
    const RECT screen{0, 0, WIDTH, HEIGHT};
    open_his_page();
    if (HasFatalFailure())
        return;
    // "Batting" from his profile, then "Batting vs. Team" from "Batting": the first and
    // the last of the tab steps above.
    for (const TAB_STEP* step : {&steps.front(), &steps.back()})
    {
        SCOPED_TRACE(step->tab);
        send_click(peer, window, step->click);
        ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, step->header) == step->pixels; }))
            << "tab " << step->tab << " does not show its grid's header as built headless\n"
            << output();
        ASSERT_TRUE(quiet(screen, 6, 30000));
    }
    // A club chosen in "Batting vs. Team" by two clicks: the title names it.
    {
        const std::vector<unsigned long> shown = grab_rect(peer, window, screen);
        send_click(peer, window, team_menu);
        ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, screen) != shown; }))
            << "the club list did not open";
        ASSERT_TRUE(quiet(screen, 6, 30000));
        save_picture("player_logs_program", "6_team_list.png", WIDTH, HEIGHT);
        send_click(peer, window, team_item);
        EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, title) == title_pixels; }))
            << "the title does not name the chosen club\n"
            << output();
        ASSERT_TRUE(quiet(screen, 6, 30000));
        save_picture("player_logs_program", "6_team_chosen.png", WIDTH, HEIGHT);
    }
    for (const TAB_STEP& step : later_steps)
    {
        SCOPED_TRACE(step.tab);
        send_click(peer, window, step.click);
        const bool same =
            wait_for(30000, [&] { return grab_rect(peer, window, step.header) == step.pixels; });
        EXPECT_TRUE(same) << "tab " << step.tab << " does not show as built headless\n" << output();
        ASSERT_TRUE(quiet(screen, 6, 30000));
        save_picture("player_logs_program", std::to_string(step.tab) + "_tab.png", WIDTH, HEIGHT);
    }
    // A rating typed key by key in the editor: the preview follows.
    {
        const std::vector<unsigned long> before = grab_rect(peer, window, preview);
        send_click(peer, window, rating_field);
        for (int i = 0; i < 4; ++i)
            kwel_test::send_program_key(peer, window, XK_BackSpace, 0, 20000, 20000);
        kwel_test::send_program_text(peer, window, "200", 20000, 20000);
        EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, preview) != before; }))
            << "the preview did not follow the typed rating\n"
            << output();
        ASSERT_TRUE(quiet(screen, 6, 30000));
        save_picture("player_logs_program", "26_typed.png", WIDTH, HEIGHT);
    }
    stop_program_and_expect_clean_output();
}
// The batting game log's "Result" of his first game opens that game's box score in the
// browser page, as the same click shows it headless (a suite of its own: ctest runs each
// suite as one test).
class PlayerLogsProgramBoxScore : public PlayerLogsProgram
{
};

TEST_F(PlayerLogsProgramBoxScore, TheGameLogsResultOpensThatGamesBoxScore)
{
    start_and_settle();
    const RECT screen{0, 0, WIDTH, HEIGHT};
    open_his_page();
    if (HasFatalFailure())
        return;
    // "Batting", then its "Game Log".
    for (size_t i = 0; i < 2; ++i)
    {
        const TAB_STEP& step = steps[i];
        send_click(peer, window, step.click);
        ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, step.header) == step.pixels; }))
            << "tab " << step.tab << " does not show as built headless\n"
            << output();
        ASSERT_TRUE(quiet(screen, 6, 30000));
    }
    send_click(peer, window, result_click);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, box_rect) == box_pixels; }))
        << "the result did not open the box score of game " << box_game_id << "\n"
        << output();
    ASSERT_TRUE(quiet(screen, 6, 30000));
    save_picture("player_logs_program", "7_box_score.png", WIDTH, HEIGHT);
    stop_program();
    pid = -1;
    const std::string output = kwel_test::read_file(log);
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
}
} // namespace
