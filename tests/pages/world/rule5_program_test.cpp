// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game on its Rule 5 draft day with the manager's club on the clock:
// "Finish Today" stops on the draft with its notice; its OK opens the Rule 5 page, whose
// "Continue Rule-5 Draft" leads to the board; an eligible player of another club dragged
// onto "Selected Player" and "Draft Player" make the pick, and the "Last Pick" and
// "Selection" rows then read as the same board built headless after the same pick;
// "Complete Draft" ends the draft and closes the day's event, the board then saying
// "The Draft is finished!", and "Finish Today" plays the day on. Every point
// and every expected pixel comes from the same pages built headless; every wait polls
// the window's pixels with a time-out.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/current_draft_league.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft_pick.h"
#include "model/trades/rule5_draft.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/world/rule5_draft_page.h"
#include "platform/image_cache.h"
#include "platform/ptrarray.h"
#include "platform/window.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
#include "tests/app/program_screen.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;
constexpr int32_t SCHEDULE_PAGE = 16;


// The window as a picture beside the test's other files, for a person to look at.
std::string text_of(WM_SCREEN_OBJECT* o)
{
    if (auto* button = dynamic_cast<WM_BUTTON*>(o))
        return button->get_text();
    auto* label = dynamic_cast<WM_SCRIPT*>(o);
    return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "";
}
WM_BUTTON* find_button(WM_SCREEN_OBJECT* root, const std::string& text)
{
    std::vector<WM_SCREEN_OBJECT*> all;
    collect(root, all);
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->visible && text_of(b) == text)
            return b;
    return nullptr;
}

class Rule5Program : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("rule5home");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        // Today is the league's Rule 5 draft, one round, his club on the clock first; a
        // few veterans of another club are left off its reserve list.
        RULE5_DRAFT& d = league->rule_5_draft;
        d.league_id = league->league_id;
        d.rounds = 1;
        d.set_up_order();
        DRAFT_PICK* first = d.find_pick(d.current_pick, d.current_round);
        ASSERT_NE(first, nullptr);
        for (int32_t i = 0; i < d.picks.count; ++i)
            if (auto* p = static_cast<DRAFT_PICK*>(d.picks.items[i]); p != nullptr && p->team_id == human->team_id)
                p->team_id = first->team_id;
        first->team_id = human->team_id;
        TEAM* own = database->get_team(human->team_id);
        ASSERT_NE(own, nullptr);
        own->human_team = 1;
        PTRARRAY teams(32);
        league->get_teams(&teams);
        TEAM* other = nullptr;
        for (int32_t i = 0; i < teams.count && other == nullptr; ++i)
            if (static_cast<TEAM*>(teams.items[i])->team_id != human->team_id)
                other = static_cast<TEAM*>(teams.items[i]);
        ASSERT_NE(other, nullptr);
        other->build_organization_player_list();
        for (int32_t i = 0; i < other->player_list.count && i < 4; ++i)
        {
            auto* p = static_cast<PLAYER*>(other->player_list.items[other->player_list.count - 1 - i]);
            p->is_on_secondary = 0;
            p->is_on_dl60 = 0;
            p->must_be_active = 0;
            p->pro_service_years = 6;
            p->years_protected_from_rule_5 = 4;
        }
        world()->add_event(world()->date, LEAGUE_EVENT_RULE_5_DRAFT, league->league_id, "Rule 5 Draft");
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        PAGE_LINK schedule;
        schedule.page_id = SCHEDULE_PAGE;
        schedule.write_long(1);
        schedule.write_byte(0);
        schedule.set_title_string("Test League Schedule");
        page_link_lists.home_link.copy_from(schedule);
        APP_FRAMEWORK::save_bookmark_page_links();
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        compute_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        manager->close_all_dialogs(true);
        reset_current_draft_league();
        reset_gui_skin();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        SchedulePagesTest::TearDown();
    }

    RULE5_DRAFT_PAGE* open(int32_t tab)
    {
        new RULE5_DRAFT_PAGE(tab, 0);
        manager->show_area(AREA_CONTENT);
        frame();
        manager->set_current_area(AREA_CONTENT);
        manager->draw_dirty_rectangles();
        return dynamic_cast<RULE5_DRAFT_PAGE*>(content_page());
    }

    // Where the shipped skin puts each control of the steps on a window of the
    // program's size: the same pages built headless, the pick made here as the program
    // makes it.
    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        ASSERT_NE(lower_area_page, nullptr);
        ASSERT_NE(lower_area_page->finish_button, nullptr);
        finish = centre_of(lower_area_page->finish_button);
        const int bar = get_gui_skin().get_constant("UPPER_AREA_MENU_BAR_BUTTON_HEIGHT");
        date_line = {WIDTH - 181, bar + 8, 170, 14};
        set_current_draft_league_id(league->league_id);

        RULE5_DRAFT_PAGE* info = open(RULE5_DRAFT_PAGE::TAB_INFO);
        ASSERT_NE(info, nullptr);
        WM_BUTTON* to_board = find_button(info->panel_frame, "Continue Rule-5 Draft");
        ASSERT_NE(to_board, nullptr);
        continue_point = centre_of(to_board);
        continue_rect = {to_board->x, to_board->y, to_board->width, to_board->height};
        info_tab = headless_rect(continue_rect);

        RULE5_DRAFT_PAGE* board = open(RULE5_DRAFT_PAGE::TAB_BOARD);
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->eligible_list_panel, nullptr);
        ASSERT_NE(board->drop_area, nullptr);
        drop_point = centre_of(board->drop_area);
        drop_rect = {board->drop_area->x, board->drop_area->y, board->drop_area->width, board->drop_area->height};
        empty_card = headless_rect(drop_rect);
        // An eligible player of another organisation, his name inside the list.
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(board->eligible_list_panel, all);
        const WM_SCREEN_OBJECT* panel = board->eligible_list_panel;
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->user_data_1 == -1005 && b->visible &&
                                                         b->y > panel->y + 30 &&
                                                         b->y + b->height < panel->y + panel->height - 30)
                if (const PLAYER* p = database->get_player(static_cast<int32_t>(b->user_data_2));
                    p != nullptr && p->organization_id != human->team_id && board->draft->is_eligible(p->id))
                {
                    chosen = p->id;
                    chosen_name = centre_of(b);
                    break;
                }
        ASSERT_NE(chosen, 0) << "no eligible player of another club in the list";
        // The card with him on it, and its button.
        board->selected_player_id = chosen;
        manager->request_rebuild(AREA_CONTENT);
        frame();
        manager->draw_dirty_rectangles();
        board = dynamic_cast<RULE5_DRAFT_PAGE*>(content_page());
        ASSERT_NE(board, nullptr);
        WM_BUTTON* pick = find_button(board->panel_frame, "Draft Player");
        ASSERT_NE(pick, nullptr);
        pick_point = centre_of(pick);
        // The button is drawn over the card, not under its details: its caption shows.
        pick_rect = {pick->x, pick->y, pick->width, pick->height};
        pick_pixels = headless_rect(pick_rect);
        std::vector<unsigned long> colours = pick_pixels;
        std::sort(colours.begin(), colours.end());
        ASSERT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 8)
            << "the \"Draft Player\" button is covered by the card's details";

        // After the pick: the Draft Info rows "Last Pick" and "Selection".
        ASSERT_TRUE(league->rule_5_draft.draft_player_by_id(chosen));
        board = open(RULE5_DRAFT_PAGE::TAB_BOARD);
        ASSERT_NE(board, nullptr);
        all.clear();
        collect(board->panel_frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* grid = dynamic_cast<WM_GRID*>(o); grid != nullptr && grid->get_row(5) != nullptr &&
                                                        text_of(grid->get_cell(0, 4)) == "Last Pick")
            {
                int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, a = 0, b = 0, c = 0, e = 0;
                ASSERT_TRUE(grid->get_cell_area(0, 4, &x1, &y1, &x2, &y2));
                ASSERT_TRUE(grid->get_cell_area(1, 5, &a, &b, &c, &e));
                last_pick_rows = {grid->x, y1, grid->width, e - y1 + 1};
                selection_text = text_of(grid->get_cell(1, 5));
            }
        ASSERT_GT(last_pick_rows.height, 0) << "no Last Pick row after the pick";
        last_pick_pixels = headless_rect(last_pick_rows);
        // The menu's "Complete Draft" line.
        WM_MENU* menu = nullptr;
        // (The player list's own "Report" menu stands beside it.)
        for (int32_t i = 0; i < board->panel_frame->bottom_objects.count && menu == nullptr; ++i)
        {
            menu = dynamic_cast<WM_MENU*>(static_cast<WM_SCREEN_OBJECT*>(board->panel_frame->bottom_objects.items[i]));
            if (menu != nullptr && menu->get_text() != nullptr && std::string(menu->get_text()) == "Report")
                menu = nullptr;
        }
        ASSERT_NE(menu, nullptr);
        // The bar after the pick holds "Continue Draft", so the menu stands where it does now.
        auto_draft_point = centre_of(menu);
        menu->open_at_once();
        manager->draw_dirty_rectangles();
        for (int32_t row = 0; row < 10; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row); line != nullptr && text_of(line) == "Complete Draft")
            {
                complete_point = {line->x + 20, line->y + line->height / 2};
                complete_rect = {line->x, line->y, line->width, line->height};
                complete_line = headless_rect(complete_rect);
            }
        menu->close_at_once();
        ASSERT_GT(complete_point.y, 0);

        // After "Complete Draft" the board shows how the draft ended.
        league->rule_5_draft.run_to_end();
        board = open(RULE5_DRAFT_PAGE::TAB_BOARD);
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->draft, nullptr) << "the finished draft's page is empty";
        all.clear();
        collect(board->panel_frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* label = dynamic_cast<WM_SCRIPT*>(o); label != nullptr && text_of(label) == "The Draft is finished!")
                finished_rect = {label->x, label->y, label->width, label->height};
        ASSERT_GT(finished_rect.height, 0) << "the finished board does not say so";
        finished_card = headless_rect(finished_rect);
    }

    void start_and_settle()
    {
        ASSERT_TRUE(start_program());
        ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
            << "the first page did not settle";
    }
    // Waits until the rectangle has not changed for `polls` polls in a row.
    bool quiet(const RECT& r, int polls, int ms) { return wait_for_quiet_rect(peer, window, r, polls, ms); }

    std::string selection_text;
    POINT finish, continue_point, drop_point, chosen_name, pick_point, auto_draft_point, complete_point;
    RECT date_line, drop_rect, last_pick_rows, continue_rect, complete_rect, pick_rect, finished_rect;
    std::vector<unsigned long> info_tab, empty_card, last_pick_pixels, complete_line, pick_pixels, finished_card;
    int32_t chosen = 0;
};

TEST_F(Rule5Program, AManagerDraftsAnEligiblePlayerByHandAndTheDayPlaysOn)
{
    start_and_settle();
    const RECT screen{0, 0, WIDTH, HEIGHT};
    const std::vector<unsigned long> date_before = grab_rect(peer, window, date_line);
    // "Finish Today" stops on the draft: its notice, whose OK opens the Rule 5 page.
    const std::vector<unsigned long> schedule_shown = grab_rect(peer, window, screen);
    send_click(peer, window, finish);
    ASSERT_TRUE(wait_for(60000, [&] { return grab_rect(peer, window, screen) != schedule_shown; }))
        << "Finish Today showed nothing\n"
        << output();
    ASSERT_TRUE(quiet(screen, 8, 60000));
    save_picture("rule5_program", "1_notice.png", WIDTH, HEIGHT);
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, continue_rect) == info_tab; }))
        << "the notice's OK did not lead to the Rule 5 page\n"
        << output();
    save_picture("rule5_program", "2_info.png", WIDTH, HEIGHT);
    send_click(peer, window, continue_point);
    ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, drop_rect) == empty_card; }))
        << "the board did not open\n"
        << output();
    ASSERT_TRUE(quiet(screen, 6, 30000));
    // His choice dragged onto "Selected Player", then "Draft Player".
    save_picture("rule5_program", "3_board.png", WIDTH, HEIGHT);
    send_drag(peer, window, chosen_name, drop_point);
    ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, drop_rect) != empty_card; }))
        << "the drop left the card empty\n"
        << output();
    ASSERT_TRUE(quiet(screen, 6, 30000));
    save_picture("rule5_program", "4_selected.png", WIDTH, HEIGHT);
    EXPECT_EQ(grab_rect(peer, window, pick_rect), pick_pixels) << "the \"Draft Player\" button is not drawn";
    send_click(peer, window, pick_point);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, last_pick_rows) == last_pick_pixels; }))
        << "\"Last Pick\" does not name " << selection_text << "\n"
        << output();
    ASSERT_TRUE(quiet(screen, 6, 30000));
    // "Complete Draft", then the day plays on.
    save_picture("rule5_program", "5_picked.png", WIDTH, HEIGHT);
    send_click(peer, window, auto_draft_point);
    const bool menu_open = wait_for(10000, [&] { return grab_rect(peer, window, complete_rect) == complete_line; });
    save_picture("rule5_program", "5b_menu.png", WIDTH, HEIGHT);
    ASSERT_TRUE(menu_open) << "the Auto-Draft menu did not open\n" << output();
    send_click(peer, window, complete_point);
    ASSERT_TRUE(quiet(screen, 8, 60000));
    save_picture("rule5_program", "6_completed.png", WIDTH, HEIGHT);
    EXPECT_EQ(grab_rect(peer, window, finished_rect), finished_card)
        << "the board does not show the finished draft\n"
        << output();
    send_click(peer, window, finish);
    EXPECT_TRUE(wait_for(60000, [&] { return grab_rect(peer, window, date_line) != date_before; }))
        << "the day did not play on after the draft\n"
        << output();
    save_picture("rule5_program", "7_day_played.png", WIDTH, HEIGHT);
    stop_program_and_expect_clean_output();

    // The rows the window was checked against name him.
    PLAYER* his = database->get_player(chosen);
    ASSERT_NE(his, nullptr);
    EXPECT_NE(selection_text.find(his->get_full_name(true).c_str()), std::string::npos) << selection_text;
}
} // namespace
