// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// with a small game whose manager runs a club: the League menu's "Trade" opens the trade
// screen; the league list and the team list are chosen by clicks; one player of each
// roster is dragged onto the columns with the button held; "Submit Offer" then shows
// its enabled look (read back against the same deal drawn headless); "Submit Offer",
// the box's OK, then the Game menu's "Save Game" and "Quit" ("Yes") leave trades.dat
// holding the submitted deal of exactly those two players. Started again on "Pending
// Trades", the window shows the deal's row as the tab draws it headless; the play menu's
// "Auto-Play until next Week" then runs the days until the other club has answered, and
// "Save Game" and "Quit" leave the deal answered and the other club's letter about it
// in the manager's mail. Every point and
// every expected pixel comes from the same pages built headless; every wait polls the
// window's pixels with a time-out.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
#include "gui/app/message_box.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_menu.h"
#include "model/mail/mail_message.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league/trade_summary.h"
#include "pages/league/transactions_texts.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "pages/schedule/schedule_page_commands.h"
#include "pages/schedule/sim_page.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/main_menu_model.h"
#include "pages/shell/shell_pages.h"
#include "platform/image_cache.h"
#include "platform/window.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using P = LEAGUE_TRANSACTIONS_PAGE;
using namespace program_driver;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

class TradeProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("tradehome");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        // Nothing his settings could stop a run of days for (an injury to one of his
        // players would stop it at a chance game and hold the menus behind its box).
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        human->stop_on_injury = 0;
        human->stop_on_day_to_day_injury = 0;
        // His club is run by him, as a manager appointed in the program leaves it: the
        // other club's answer is a letter to him.
        if (TEAM* club = database->get_team(human->team_id))
        {
            club->human_team = 1;
            club->human_id = human->id;
        }
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        // Its starting page is its schedule page.
        PAGE_LINK schedule;
        schedule.page_id = SCHEDULE_PAGE_ID;
        schedule.write_long(1);
        schedule.write_byte(0);
        schedule.set_title_string("Test League Schedule");
        page_link_lists.home_link.copy_from(schedule);
        if (shop_mode)
        {
            // The shop tab itself is the starting page.
            PAGE_LINK shop;
            shop.page_id = P::PAGE_ID;
            const int32_t fields[7] = {1, 9, 0, 1, 1, 1, 0};
            for (int32_t v : fields)
                shop.write_long(static_cast<uint32_t>(v));
            shop.write_byte(0);
            for (int32_t v : {0, -1, 1})
                shop.write_long(static_cast<uint32_t>(v));
            shop.write_byte(0);
            shop.set_title_string("Test League Shop a Player");
            page_link_lists.home_link.copy_from(shop);
        }
        APP_FRAMEWORK::save_bookmark_page_links();
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        if (shop_mode)
            compute_shop_points();
        else
            compute_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        quit_requested = 0;
        manager->close_all_dialogs(true);
        reset_vorn_style_sets();
        reset_gui_skin();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        reset_transactions_selections();
        SchedulePagesTest::TearDown();
    }

    POINT menu_line(int32_t menu_index, int32_t command)
    {
        WM_MENU* menu = upper_area_page->menus[menu_index];
        POINT found;
        if (menu == nullptr)
            return found;
        menu->open_at_once();
        for (int32_t row = 0; row < 60; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row);
                line != nullptr && line->user_data_1 == command)
                found = {line->x + 20, line->y + line->height / 2};
        menu->close_at_once();
        return found;
    }
    WM_LIST_BOX* find_list(P* page, int32_t command)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->panel_frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(o);
                list != nullptr && list->change_user_data_2 == command)
                return list;
        return nullptr;
    }
    // The line of an opened list that carries the value.
    POINT list_line(WM_LIST_BOX* list, int32_t value)
    {
        POINT found;
        list->open_at_once();
        manager->draw_dirty_rectangles();
        for (int32_t row = 0; row < 60; ++row)
            if (WM_BUTTON* line = list->popup_menu->get_item(row);
                line != nullptr && line->user_data_2 == value)
                found = centre_of(line);
        list->close_at_once();
        return found;
    }
    // The name buttons of a roster panel that lie inside it (the program makes them
    // draggable).
    std::vector<WM_BUTTON*> names_in(SMALL_PLAYER_LIST_PANEL* panel)
    {
        std::vector<WM_BUTTON*> names;
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(panel, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->user_data_1 == -1005 &&
                                                       b->visible && b->y > panel->y + 30 &&
                                                       b->y + b->height < panel->y + panel->height - 30)
                names.push_back(b);
        return names;
    }
    P* rebuilt()
    {
        manager->request_rebuild(AREA_CONTENT);
        frame();
        manager->set_current_area(AREA_CONTENT);
        manager->draw_dirty_rectangles();
        return static_cast<P*>(WM_PAGE_BASE::get_current_page());
    }

    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT, true));
        ASSERT_NE(upper_area_page, nullptr);
        trade_line = menu_line(MENU_LEAGUE, MAIN_MENU_TRADE);
        league_menu = centre_of(upper_area_page->menus[MENU_LEAGUE]);
        game_menu = centre_of(upper_area_page->menus[MENU_GAME]);
        save_line = menu_line(MENU_GAME, MAIN_MENU_SAVE_GAME);
        quit_line = menu_line(MENU_GAME, MAIN_MENU_QUIT);
        ASSERT_GT(trade_line.y, 0);
        ASSERT_GT(save_line.y, 0);
        // The play menu's "Auto-Play until next Week", its left end as drawn open (the
        // width of the menu's longest line leaves that alone).
        WM_MENU* play = upper_area_page->menus[MENU_PLAY];
        ASSERT_NE(play, nullptr);
        play_menu = centre_of(play);
        play->open_at_once();
        for (int32_t row = 0; row < 40; ++row)
            if (WM_BUTTON* line = play->popup_menu->get_item(row);
                line != nullptr && line->user_data_1 == AUTO_PLAY_TO_MONDAY)
            {
                week_line = {line->x + 20, line->y + line->height / 2};
                week_rect = rect_of(line);
                week_rect.width = std::min(week_rect.width, 80);
            }
        manager->draw_dirty_rectangles();
        week_pixels = headless_rect(week_rect);
        play->close_at_once();
        ASSERT_GT(week_line.y, 0);
        // The simulation page's "Stop Auto-Play" as it is drawn while a run goes on.
        enable_shell_menus(false);
        new SIM_PAGE(AUTO_PLAY_TO_MONDAY, 0, database->world->date);
        manager->show_area(AREA_CONTENT);
        auto* sim = dynamic_cast<SIM_PAGE*>(WM_PAGE_BASE::get_current_page());
        ASSERT_NE(sim, nullptr);
        manager->draw_dirty_rectangles();
        stop_rect = rect_of(sim->stop_button);
        stop_pixels = headless_rect(stop_rect);
        enable_shell_menus(true);

        new P(8, 0, 0);
        auto* page = show_content<P>();
        ASSERT_NE(page, nullptr);
        WM_LIST_BOX* leagues = find_list(page, P::COMMAND_LEAGUE_LIST);
        WM_LIST_BOX* teams = find_list(page, P::COMMAND_TEAM_LIST);
        ASSERT_NE(leagues, nullptr);
        ASSERT_NE(teams, nullptr);
        league_box = centre_of(leagues);
        team_box = centre_of(teams);
        league_item = list_line(leagues, 1);
        other_team = 2;
        team_item = list_line(teams, other_team);
        ASSERT_GT(league_item.y, 0);
        ASSERT_GT(team_item.y, 0);

        // The second club chosen: the rosters, and the pair of players whose deal the
        // other club would think about (the "Submit Offer" rule).
        page->second_team_id = other_team;
        page = rebuilt();
        ASSERT_NE(page->current_trade, nullptr);
        ASSERT_NE(page->roster_panels[0], nullptr);
        ASSERT_NE(page->roster_panels[1], nullptr);
        submit_rect = rect_of(page->submit_button);
        disabled_submit = headless_rect(submit_rect);
        drop_left = {page->side_backgrounds[0]->x + page->side_backgrounds[0]->width / 2,
                     page->side_backgrounds[0]->y + page->side_backgrounds[0]->height - 30};
        drop_right = {page->side_backgrounds[1]->x + page->side_backgrounds[1]->width / 2,
                      page->side_backgrounds[1]->y + page->side_backgrounds[1]->height - 30};
        const std::vector<WM_BUTTON*> own = names_in(page->roster_panels[0]);
        const std::vector<WM_BUTTON*> theirs = names_in(page->roster_panels[1]);
        ASSERT_FALSE(own.empty());
        ASSERT_FALSE(theirs.empty());
        for (WM_BUTTON* a : own)
        {
            for (WM_BUTTON* b : theirs)
            {
                TRADE probe(page->current_trade->team_ids[0], page->current_trade->team_ids[1]);
                if (!probe.add_player(static_cast<int32_t>(a->user_data_2)) ||
                    !probe.add_player(static_cast<int32_t>(b->user_data_2)))
                    continue;
                if (would_enable_submit(probe, assess_trade(probe, false)))
                {
                    own_player = static_cast<int32_t>(a->user_data_2);
                    their_player = static_cast<int32_t>(b->user_data_2);
                    own_name = centre_of(a);
                    their_name = centre_of(b);
                    break;
                }
            }
            if (own_player != 0)
                break;
        }
        ASSERT_NE(own_player, 0) << "no pair of listed players makes a deal to submit";
        page->current_trade->add_player(own_player);
        page->current_trade->add_player(their_player);
        page = rebuilt();
        ASSERT_TRUE(page->submit_button->enabled);
        enabled_submit = headless_rect(submit_rect);
        ASSERT_NE(enabled_submit, disabled_submit) << "the enabled button looks like the disabled one";
        submit_point = centre_of(page->submit_button);
        // The box that answers "Submit Offer" and its OK.
        ASSERT_EQ(page->handle_page(page->submit_button, P::COMMAND_SUBMIT_OFFER, 0),
                  WM_RESULT_CLOSE_TOP_LEVEL);
        MESSAGE_BOX* box = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* b = dynamic_cast<MESSAGE_BOX*>(o); b != nullptr && b->visible)
                box = b;
        ASSERT_NE(box, nullptr);
        for (int i = 0, still = 0, last_x = -1, last_y = -1; i < 2000 && still < 20; ++i)
        {
            frame();
            still = box->x == last_x && box->y == last_y ? still + 1 : 0;
            last_x = box->x;
            last_y = box->y;
        }
        for (int32_t i = 0; i < box->record_count; ++i)
            if (box->records[i].button != nullptr)
                ok_point = centre_of(box->records[i].button);
        ASSERT_GT(ok_point.y, 0);
        manager->close_all_dialogs(true);
        // Quit's question.
        quit_requested = 1;
        page->monitor();
        MESSAGE_BOX* question = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* b = dynamic_cast<MESSAGE_BOX*>(o); b != nullptr && b->visible)
                question = b;
        ASSERT_NE(question, nullptr);
        for (int i = 0, still = 0, last_x = -1, last_y = -1; i < 2000 && still < 20; ++i)
        {
            frame();
            still = question->x == last_x && question->y == last_y ? still + 1 : 0;
            last_x = question->x;
            last_y = question->y;
        }
        for (int32_t i = 0; i < question->record_count; ++i)
            if (question->records[i].kind == DIALOG_BUTTON_POSITIVE && question->records[i].button != nullptr)
                yes = centre_of(question->records[i].button);
        ASSERT_GT(yes.y, 0);
        manager->close_all_dialogs(true);
        quit_requested = 0;
    }

    // The shop tab headless: the roster's first name, the drop box, and the offers grid's
    // first row once the same player's offers are fielded.
    void compute_shop_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT, true));
        new P(9, 0, 0);
        auto* page = show_content<P>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->shop_drop_label, nullptr);
        ASSERT_NE(page->roster_panels[0], nullptr);
        drop_box = centre_of(page->shop_drop_label);
        const std::vector<WM_BUTTON*> own = names_in(page->roster_panels[0]);
        ASSERT_FALSE(own.empty());
        own_player = static_cast<int32_t>(own[0]->user_data_2);
        own_name = centre_of(own[0]);
        // As the drop does it: the player chosen, one of the day's shops spent.
        page->set_selected_player(own_player);
        --human->shop_around_left;
        page = rebuilt();
        ASSERT_NE(page->offers_grid, nullptr);
        int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_TRUE(page->offers_grid->get_cell_area(0, 0, &x1, &y1, &x2, &y2));
        first_row = {page->offers_grid->x, y1, page->offers_grid->width, y2 - y1 + 1};
        first_row_pixels = headless_rect(first_row);
        drop_box_rect = rect_of(page->shop_drop_label);
    }

    // Waits until the rectangle has not changed for `quiet` polls in a row.
    bool wait_for_quiet(Display* peer, Window window, const RECT& r, int quiet, int ms)
    {
        return wait_for_quiet_rect(peer, window, r, quiet, ms);
    }

    // Opens the play menu: clicked until its "Auto-Play until next Week" line shows as
    // drawn headless (a click on a menu left open closes it).
    bool open_play_menu(Display* peer, Window window)
    {
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            send_click(peer, window, play_menu);
            if (wait_for(4000, [&] { return grab_rect(peer, window, week_rect) == week_pixels; }))
                return true;
        }
        return false;
    }
    // "Auto-Play until next Week": the simulation page shows, then hands back; whether
    // the run ended within the time.
    bool auto_play_week(Display* peer, Window window)
    {
        if (!open_play_menu(peer, window))
        {
            ADD_FAILURE() << "the play menu did not open";
            program_screen::save_window_png(peer, window, WIDTH, HEIGHT, "/tmp/tradediag", "play_menu.png");
            return false;
        }
        // A short run can be over before a poll sees its page: a new date in the title
        // area says it ran as well.
        const RECT date_rect{WIDTH - 190, 28, 180, 16};
        const std::vector<unsigned long> date_before = grab_rect(peer, window, date_rect);
        send_click(peer, window, week_line);
        const auto simulating = [&] { return grab_rect(peer, window, stop_rect) == stop_pixels; };
        if (!wait_for(20000,
                      [&] { return simulating() || grab_rect(peer, window, date_rect) != date_before; }))
        {
            ADD_FAILURE() << "the simulation page did not show";
            program_screen::save_window_png(peer, window, WIDTH, HEIGHT, "/tmp/tradediag", "simulation.png");
            return false;
        }
        int apart = 0;
        return wait_for(240000,
                        [&]
                        {
                            apart = simulating() ? 0 : apart + 1;
                            return apart >= 15;
                        });
    }

    bool shop_mode = false;
    POINT drop_box;
    RECT first_row, drop_box_rect;
    std::vector<unsigned long> first_row_pixels;
    POINT trade_line, league_menu, game_menu, save_line, quit_line, yes, league_box, team_box, league_item,
        team_item, own_name, their_name, drop_left, drop_right, submit_point, ok_point, play_menu, week_line;
    RECT submit_rect, week_rect, stop_rect;
    std::vector<unsigned long> disabled_submit, enabled_submit, week_pixels, stop_pixels;
    int32_t other_team = 0, own_player = 0, their_player = 0;
};

TEST_F(TradeProgram, ADealBuiltByDragsIsSubmittedAndSaved)
{
    ASSERT_TRUE(start_program("continue_current_league"));
    const RECT screen{0, 0, WIDTH, HEIGHT};
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle";
    // League menu, "Trade": the trade screen, its "Submit Offer" disabled.
    send_click(peer, window, league_menu);
    usleep(600000);
    send_click(peer, window, trade_line);
    ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, submit_rect) == disabled_submit; }))
        << "the trade screen did not open\n"
        << output();
    // The league (read back as the manager's own) and the second club from the lists.
    send_click(peer, window, league_box);
    usleep(600000);
    send_click(peer, window, league_item);
    ASSERT_TRUE(wait_for_quiet(peer, window, screen, 6, 30000));
    send_click(peer, window, team_box);
    usleep(600000);
    send_click(peer, window, team_item);
    ASSERT_TRUE(wait_for_quiet(peer, window, screen, 6, 30000));
    // One player of each roster dragged onto the columns: the reaction turns "Submit
    // Offer" on.
    send_drag(peer, window, own_name, drop_left);
    ASSERT_TRUE(wait_for_quiet(peer, window, screen, 6, 30000));
    send_drag(peer, window, their_name, drop_right);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, submit_rect) == enabled_submit; }))
        << "\"Submit Offer\" did not show its enabled look\n"
        << output();
    send_click(peer, window, submit_point);
    ASSERT_TRUE(wait_for_quiet(peer, window, screen, 6, 30000));
    send_click(peer, window, ok_point);
    ASSERT_TRUE(wait_for_quiet(peer, window, screen, 6, 30000));
    // Save, then quit.
    send_click(peer, window, game_menu);
    usleep(600000);
    send_click(peer, window, save_line);
    ASSERT_TRUE(wait_for_quiet(peer, window, screen, 10, 60000));
    send_click(peer, window, game_menu);
    usleep(600000);
    send_click(peer, window, quit_line);
    ASSERT_TRUE(wait_for_quiet(peer, window, screen, 6, 30000));
    send_click(peer, window, yes);
    ASSERT_NO_FATAL_FAILURE(expect_own_exit_with_status_0());

    // The saved game holds the submitted deal of those two players.
    const int32_t human_id = human->id;
    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    const TRADE* submitted = nullptr;
    for (int32_t i = 0; i < database->trades.count; ++i)
        if (auto* t = static_cast<const TRADE*>(database->trades.items[i]);
            t != nullptr && t->submitted && !t->deleted)
            submitted = t;
    ASSERT_NE(submitted, nullptr) << output();
    EXPECT_EQ(submitted->team_ids[0], 1);
    EXPECT_EQ(submitted->team_ids[1], other_team);
    EXPECT_EQ(submitted->player_ids[0][0], own_player);
    EXPECT_EQ(submitted->player_ids[1][0], their_player);
    EXPECT_EQ(submitted->answered, 0);
    const int32_t deal_id = submitted->id;
    // The reloaded game's "Pending Trades" lists it with both sides' offers.
    new P(12, 0, 0);
    auto* pending = show_content<P>();
    ASSERT_NE(pending, nullptr);
    std::vector<WM_SCREEN_OBJECT*> all;
    collect(pending->panel_frame, all);
    const std::string gives = describe_pending_trade_side(*submitted, 0);
    const std::string gets = describe_pending_trade_side(*submitted, 1);
    ASSERT_FALSE(gives.empty());
    bool found_gives = false, found_gets = false;
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* label = dynamic_cast<WM_SCRIPT*>(o); label != nullptr && label->text.value.text != nullptr)
        {
            found_gives = found_gives || gives == label->text.value.text;
            found_gets = found_gets || gets == label->text.value.text;
        }
    EXPECT_TRUE(found_gives && found_gets) << gives << " / " << gets;

    // The deal's row as the tab draws it, and the tab as the starting page of the next run.
    WM_GRID* grid = nullptr;
    for (WM_SCREEN_OBJECT* o : pending->panel_frame->get_content()->children)
        if (auto* g = dynamic_cast<WM_GRID*>(o))
            grid = g;
    ASSERT_NE(grid, nullptr);
    manager->draw_dirty_rectangles();
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(grid->get_cell_area(1, 1, &x1, &y1, &x2, &y2));
    const RECT pending_row{grid->x, y1, grid->width, y2 - y1 + 1};
    const std::vector<unsigned long> pending_pixels = headless_rect(pending_row);
    PAGE_LINK tab;
    tab.page_id = P::PAGE_ID;
    for (int32_t v : {1, 12, 0, 1, 1, 1, 0})
        tab.write_long(static_cast<uint32_t>(v));
    tab.write_byte(0);
    for (int32_t v : {0, -1, 1})
        tab.write_long(static_cast<uint32_t>(v));
    tab.write_byte(0);
    tab.set_title_string("Test League Pending Trades");
    page_link_lists.home_link.copy_from(tab);
    APP_FRAMEWORK::save_bookmark_page_links();

    // Started again: "Pending Trades" shows the deal.
    ASSERT_TRUE(start_program("continue_current_league"));
    const Window second = window;
    EXPECT_TRUE(wait_for(60000, [&] { return grab_rect(peer, second, pending_row) == pending_pixels; }))
        << "the restarted window's \"Pending Trades\" does not show the deal's row\n"
        << kwel_test::read_file(log);
    // A week of days: the other club answers a deal of one player each on its second
    // day. Then save and quit.
    ASSERT_TRUE(wait_for_quiet(peer, second, screen, 6, 30000));
    EXPECT_TRUE(auto_play_week(peer, second)) << "the week's auto-play did not run to its end\n"
                                              << kwel_test::read_file(log);
    EXPECT_TRUE(wait_for_quiet(peer, second, screen, 6, 30000));
    send_click(peer, second, game_menu);
    usleep(600000);
    send_click(peer, second, save_line);
    EXPECT_TRUE(wait_for_quiet(peer, second, screen, 10, 60000));
    send_click(peer, second, game_menu);
    usleep(600000);
    send_click(peer, second, quit_line);
    EXPECT_TRUE(wait_for_quiet(peer, second, screen, 6, 30000));
    send_click(peer, second, yes);
    // The program quits after the week.
    ASSERT_NO_FATAL_FAILURE(expect_own_exit_with_status_0());

    // The game saved after the week: the deal answered, the other club's letter about it
    // in the manager's mail.
    manager->close_all_dialogs(true);
    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    submitted = nullptr;
    for (int32_t i = 0; i < database->trades.count; ++i)
        if (auto* t = static_cast<const TRADE*>(database->trades.items[i]); t != nullptr && t->id == deal_id)
            submitted = t;
    ASSERT_NE(submitted, nullptr) << output();
    EXPECT_FALSE(submitted->deleted);
    EXPECT_EQ(submitted->answered, 1) << "the other club has not answered the offer";
    // The other club's letter about that deal, in the manager's mail.
    const MAIL_MESSAGE* letter = nullptr;
    for (int32_t i = 0; i < database->messages.count; ++i)
        if (auto* m = static_cast<const MAIL_MESSAGE*>(database->messages.items[i]);
            m != nullptr && !m->deleted && m->distribution == MAIL_DISTRIBUTION_PERSONAL &&
            m->action_id == submitted->id && m->sender_type == SENDER_TYPE_TEAM)
            letter = m;
    ASSERT_NE(letter, nullptr) << "no letter about the deal in the saved game";
    EXPECT_EQ(letter->owner_id, other_team);
    EXPECT_EQ(letter->human_manager_id, human_id);
    EXPECT_EQ(letter->category, NEWS_CATEGORY_TRANSACTIONS);
    EXPECT_EQ(std::string(letter->subject.c_str()).rfind("Reaction to Trade Proposal from ", 0), 0u)
        << letter->subject.c_str();
}

class ShopProgram : public TradeProgram
{
  protected:
    void SetUp() override
    {
        shop_mode = true;
        TradeProgram::SetUp();
    }
};

TEST_F(ShopProgram, APlayerDroppedOnSelectedPlayerGetsTheOffersOfTheOtherClubs)
{
    ASSERT_TRUE(start_program("continue_current_league"));
    ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1500, 120000)) << "the shop tab did not settle";
    const std::vector<unsigned long> empty_box = grab_rect(peer, window, drop_box_rect);
    send_drag(peer, window, own_name, drop_box);
    // The box shows the player (his picture is drawn by the program's own face code), and
    // the offers grid's first row is the headless one.
    EXPECT_TRUE(wait_for(60000, [&] { return grab_rect(peer, window, drop_box_rect) != empty_box; }))
        << "the drop left the box as it was\n"
        << output();
    EXPECT_TRUE(wait_for(60000, [&] { return grab_rect(peer, window, first_row) == first_row_pixels; }))
        << "the offers grid's first row differs from the headless one\n"
        << output();
    stop_program_and_expect_clean_output();
}
} // namespace
