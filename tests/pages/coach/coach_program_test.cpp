// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// with a small game whose manager runs a club and keeps a bench coach: the program
// starts on the coach's page; its "Action" button opens the coach action menu (its
// "Offer Extension" line read back as drawn headless); the line opens the contract
// dialog over the page on the next frame (its "Submit Offer" read back the same way);
// "Submit Offer", then the main menu's Manager History page, "Save Game" and "Quit".
// The saved coaches.dat then holds the submitted extension offer of the manager's club.
// Every point and expected pixel comes from the same pages built headless; every wait
// polls the window's pixels with a time-out.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_link_lists.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "dialogs/league/coach_contract_dialog.h"
#include "gui/app/message_box.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/scouting_report.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/coach/coach_page_commands.h"
#include "pages/coach/player_contract_page.h"
#include "pages/coach/player_contract_page_commands.h"
#include "pages/league/league_transactions_page.h"
#include "pages/list_panels/coach_action_menu.h"
#include "pages/list_panels/player_action_menu.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/schedule/schedule_page_commands.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/main_menu_model.h"
#include "pages/shell/shell_pages.h"
#include "platform/image_cache.h"
#include "platform/mouse_handler.h"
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
using namespace program_driver;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

class CoachProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("coachhome");
        // The step pictures go to KWEL_PICTURES when set, for a person to look at.
        const char* keep = std::getenv("KWEL_PICTURES");
        pictures = keep != nullptr && *keep != '\0' ? keep : kwel_test::make_temp_folder("coachpictures");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        TEAM* club = database->get_team(human->team_id);
        ASSERT_NE(club, nullptr);
        club->human_team = 1;
        club->human_id = human->id;
        club_id = club->team_id;
        // Money for a raised offer: the owner approves it.
        club->finances.budget = 200000000;
        club->finances.cash = 50000000;
        // His bench coach, under contract and without an agreed extension.
        auto* coach = new COACH();
        database->add_coach(coach);
        coach->set_first_name("Bert", database);
        coach->set_last_name("Bench", database);
        coach->age = 48;
        coach->free_agent = 0;
        coach->team_id = club->team_id;
        coach->organization_id = club->team_id;
        coach->league_id = club->league_id;
        coach->occupation = 3;
        coach->contract_salary = 300000;
        coach->contract_years = 1;
        club->bench_coach = coach->id;
        coach_id = coach->id;
        if (scouting_mode)
        {
            // His head scout, under contract, has reported on the first free agent; the
            // world scouts completely, so the contract page lists that report.
            auto* scout = new COACH();
            database->add_coach(scout);
            scout->set_first_name("Sid", database);
            scout->set_last_name("Scout", database);
            scout->age = 52;
            scout->free_agent = 0;
            scout->team_id = club->team_id;
            scout->organization_id = club->team_id;
            scout->league_id = club->league_id;
            scout->occupation = 7;
            scout->position = 7;
            scout->contract_salary = 200000;
            scout->contract_years = 1;
            club->head_scout = scout->id;
            coach_id = scout->id;
            database->world->complete_scouting_system = 1;
            for (int32_t i = 0; i < database->players.count && free_agent_id == 0; ++i)
                if (auto* p = static_cast<PLAYER*>(database->players.items[i]);
                    p != nullptr && p->free_agent != 0)
                    free_agent_id = p->id;
            ASSERT_NE(free_agent_id, 0);
            auto* report = new SCOUTING_REPORT();
            report->player_id = free_agent_id;
            report->scout_id = scout->id;
            report->team_id = club->team_id;
            report->league_id = 1;
            report->ability_grade = 50;
            report->potential_grade = 60;
            report->date = database->world->date;
            database->add_scouting_report(report);
        }
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        for (int32_t i = 0; i < database->players.count && free_agent_id == 0; ++i)
            if (auto* p = static_cast<PLAYER*>(database->players.items[i]);
                p != nullptr && p->free_agent != 0)
                free_agent_id = p->id;
        ASSERT_NE(free_agent_id, 0);
        // The program starts on his page, or on the contract page of a free agent.
        PAGE_LINK start;
        if (list_mode)
        {
            // The league's free agents, the first tab of its transactions page.
            start.page_id = LEAGUE_TRANSACTIONS_PAGE::PAGE_ID;
            const int32_t fields[7] = {1, 1, 0, 1, 1, 1, 0};
            for (int32_t v : fields)
                start.write_long(static_cast<uint32_t>(v));
            start.write_byte(0);
            for (int32_t v : {0, -1, 1})
                start.write_long(static_cast<uint32_t>(v));
            start.write_byte(0);
            start.set_title_string("Test League Free Agents");
        }
        else if (contract_mode)
        {
            start.page_id = CONTRACT_PAGE_ID;
            start.write_long(static_cast<uint32_t>(free_agent_id));
            start.write_byte(0);
            start.write_long(1);
            start.set_title_string("Contract Offer");
        }
        else
        {
            start.page_id = COACH_PAGE_ID;
            start.write_long(static_cast<uint32_t>(coach_id));
            start.write_long(1);
            start.set_title_string("Bert Bench Coach Profile & Ratings");
        }
        page_link_lists.home_link.copy_from(start);
        APP_FRAMEWORK::save_bookmark_page_links();
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        compute_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        quit_requested = 0;
        manager->close_all_dialogs(true);
        reset_gui_skin();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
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
    void settle(WM_SCREEN_OBJECT* o)
    {
        for (int i = 0, still = 0, last_x = -1, last_y = -1; i < 2000 && still < 20; ++i)
        {
            frame();
            still = o->x == last_x && o->y == last_y ? still + 1 : 0;
            last_x = o->x;
            last_y = o->y;
        }
    }

    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        ASSERT_NE(upper_area_page, nullptr);
        game_menu = centre_of(upper_area_page->menus[MENU_GAME]);
        save_line = menu_line(MENU_GAME, MAIN_MENU_SAVE_GAME);
        quit_line = menu_line(MENU_GAME, MAIN_MENU_QUIT);
        manager_menu = centre_of(upper_area_page->menus[MENU_MANAGER]);
        history_line = menu_line(MENU_MANAGER, MAIN_MENU_MANAGER_HISTORY);
        play_menu = centre_of(upper_area_page->menus[MENU_PLAY]);
        week_line = menu_line(MENU_PLAY, AUTO_PLAY_TO_MONDAY);
        ASSERT_GT(save_line.y, 0);
        ASSERT_GT(history_line.y, 0);

        if (list_mode)
            compute_list_points();
        if (HasFatalFailure())
            return;
        if (contract_mode)
        {
            compute_contract_points();
            if (!scouting_mode || HasFatalFailure())
                return;
            compute_scouting_points();
            if (HasFatalFailure())
                return;
        }
        new COACH_PAGE(coach_id, COACH_TAB_PROFILE);
        auto* page = show_content<COACH_PAGE>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->action_button, nullptr);
        manager->draw_dirty_rectangles();
        action_point = centre_of(page->action_button);
        action_rect = rect_of(page->action_button);
        action_pixels = headless_rect(action_rect);

        // The menu as the program opens it: at the pointer, over the content area.
        set_mouse_position(static_cast<int16_t>(action_point.x), static_cast<int16_t>(action_point.y));
        manager->set_current_area(AREA_CONTENT);
        open_coach_action_menu(coach_id);
        COACH_ACTION_MENU* menu = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* m = dynamic_cast<COACH_ACTION_MENU*>(o); m != nullptr && m->visible)
                menu = m;
        ASSERT_NE(menu, nullptr);
        settle(menu);
        manager->draw_dirty_rectangles();
        for (int32_t row = 0; row < 20; ++row)
            if (WM_BUTTON* line = menu->get_item(row);
                line != nullptr && line->user_data_2 == COACH_ACTION_OFFER_EXTENSION)
            {
                extension_line = {line->x + 20, line->y + line->height / 2};
                extension_rect = rect_of(line);
                extension_rect.width = std::min(extension_rect.width, 80);
            }
        ASSERT_GT(extension_line.y, 0) << "no \"Offer Extension\" line";
        extension_pixels = headless_rect(extension_rect);
        manager->close_all_dialogs(true);

        // The dialog as the page opens it on the next frame.
        open_coach_contract_dialog(coach_id, true);
        COACH_CONTRACT_DIALOG* dialog = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<COACH_CONTRACT_DIALOG*>(o); d != nullptr && d->visible)
                dialog = d;
        ASSERT_NE(dialog, nullptr);
        settle(dialog);
        manager->draw_dirty_rectangles();
        ASSERT_TRUE(dialog->accept_button->enabled) << dialog->comment;
        submit_point = centre_of(dialog->accept_button);
        submit_rect = rect_of(dialog->accept_button);
        submit_pixels = headless_rect(submit_rect);
        manager->close_all_dialogs(true);

        // Quit's question.
        quit_requested = 1;
        page = show_content<COACH_PAGE>();
        page->monitor();
        MESSAGE_BOX* question = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* b = dynamic_cast<MESSAGE_BOX*>(o); b != nullptr && b->visible)
                question = b;
        ASSERT_NE(question, nullptr);
        settle(question);
        for (int32_t i = 0; i < question->record_count; ++i)
            if (question->records[i].kind == DIALOG_BUTTON_POSITIVE && question->records[i].button != nullptr)
                yes = centre_of(question->records[i].button);
        ASSERT_GT(yes.y, 0);
        manager->close_all_dialogs(true);
        quit_requested = 0;
    }

    // The free agents' list headless: the first listed free agent's name, the action menu
    // a right-click on it opens and its "Offer Contract" line. He is the one the contract
    // page is then built for.
    void compute_list_points()
    {
        PLAYER_LIST_PANEL::reset_list_state();
        // The cells the program's start-up installs: names that open the action menu.
        PLAYER_LIST_PANEL::cell_maker = &make_styled_player_cell;
        new LEAGUE_TRANSACTIONS_PAGE(1, 0, 0);
        auto* page = show_content<LEAGUE_TRANSACTIONS_PAGE>();
        ASSERT_NE(page, nullptr);
        manager->request_rebuild(AREA_CONTENT);
        frame();
        manager->set_current_area(AREA_CONTENT);
        page = show_content<LEAGUE_TRANSACTIONS_PAGE>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->list_panel, nullptr) << "the free agents' tab shows no list";
        manager->draw_dirty_rectangles();
        TABLE* table = page->list_panel->table;
        ASSERT_GT(table->get_row_count(), 0) << "no free agent listed";
        WM_BUTTON* name = nullptr;
        for (int16_t p = 0; p < table->get_columns() && name == nullptr; ++p)
            if (auto* b = dynamic_cast<WM_BUTTON*>(table->get_cell(p, 0));
                b != nullptr && b->right_callback != nullptr)
                name = b;
        ASSERT_NE(name, nullptr) << "the first row has no name to right-click";
        free_agent_id = static_cast<int32_t>(name->right_user_data_2);
        name_point = centre_of(name);
        // The menu as the program opens it: at the pointer, over the content area.
        set_mouse_position(static_cast<int16_t>(name_point.x), static_cast<int16_t>(name_point.y));
        open_player_action_menu(free_agent_id, LEAGUE_TRANSACTIONS_PAGE::PAGE_ID);
        WM_FLOATING_MENU* menu = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* m = dynamic_cast<PLAYER_ACTION_MENU*>(o); m != nullptr && m->visible)
                menu = m;
        ASSERT_NE(menu, nullptr) << "no player action menu";
        settle(menu);
        manager->draw_dirty_rectangles();
        for (int32_t row = 0; row < 30; ++row)
            if (WM_BUTTON* line = menu->get_item(row); line != nullptr && line->user_data_2 == 4)
            {
                offer_line = {line->x + 20, line->y + line->height / 2};
                offer_rect = rect_of(line);
                offer_rect.width = std::min(offer_rect.width, 80);
            }
        ASSERT_GT(offer_line.y, 0) << "no \"Offer Contract\" for a free agent";
        offer_pixels = headless_rect(offer_rect);
        manager->close_all_dialogs(true);
        PLAYER_LIST_PANEL::reset_list_state();
    }

    // The contract page's "Scouting Reports" tab and, on that tab, the head scout's name,
    // which opens his page.
    void compute_scouting_points()
    {
        new PLAYER_CONTRACT_PAGE(free_agent_id, 0, CONTRACT_TAB_OFFER);
        auto* page = show_content<PLAYER_CONTRACT_PAGE>();
        ASSERT_NE(page, nullptr);
        manager->draw_dirty_rectangles();
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->visible &&
                                                       b->get_text() != nullptr &&
                                                       std::string(b->get_text()) == "Scouting Reports")
                reports_tab = centre_of(b);
        ASSERT_GT(reports_tab.y, 0) << "no \"Scouting Reports\" tab";
        new PLAYER_CONTRACT_PAGE(free_agent_id, 0, CONTRACT_TAB_SCOUTING);
        page = show_content<PLAYER_CONTRACT_PAGE>();
        ASSERT_NE(page, nullptr);
        manager->draw_dirty_rectangles();
        all.clear();
        collect(page->frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (o->user_data_1 == -1010 && o->user_data_2 == coach_id && o->visible)
            {
                scout_point = centre_of(o);
                scout_rect = rect_of(o);
                scout_rect.width = std::min(scout_rect.width, 80);
            }
        ASSERT_GT(scout_point.y, 0) << "the head scout's report has no name to click";
        scout_pixels = headless_rect(scout_rect);
    }

    // The contract page headless: "+ $1m" of year 1, the summary after it and "Submit Offer".
    void compute_contract_points()
    {
        new PLAYER_CONTRACT_PAGE(free_agent_id, 0, CONTRACT_TAB_OFFER);
        auto* page = show_content<PLAYER_CONTRACT_PAGE>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->current_offer, nullptr) << page->information_text;
        manager->draw_dirty_rectangles();
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->frame, all);
        WM_SCREEN_OBJECT* plus = nullptr;
        for (WM_SCREEN_OBJECT* o : all)
            if (o->user_data_1 == CONTRACT_COMMAND_PLUS_1M + 1 && o->callback != nullptr && o->visible)
                plus = o;
        ASSERT_NE(plus, nullptr) << "no \"+ $1m\" for year 1";
        plus_point = centre_of(plus);
        plus_rect = rect_of(plus);
        plus_pixels = headless_rect(plus_rect);
        const int32_t before = page->current_offer->salary0;
        ASSERT_EQ(page->handle_page(plus, CONTRACT_COMMAND_PLUS_1M + 1, 0), WM_RESULT_RECREATE_PAGE);
        offered_salary = page->current_offer->salary0;
        ASSERT_EQ(offered_salary, before + 1000000);
        manager->request_rebuild(AREA_CONTENT);
        frame();
        manager->set_current_area(AREA_CONTENT);
        page = show_content<PLAYER_CONTRACT_PAGE>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->summary_box, nullptr);
        manager->draw_dirty_rectangles();
        // The summary's sentences of the offer made (its second paragraph): the first, his
        // market value, is worked out again from the reopened world in the program, and
        // differs from the world kept open here (a known difference, not this test's).
        summary_rect = rect_of(page->summary_box);
        summary_rect.y += 55;
        summary_rect.height = 40;
        summary_pixels = headless_rect(summary_rect);
        ASSERT_TRUE(page->submit_button->enabled) << page->summary_text;
        submit_point = centre_of(page->submit_button);
        contract_submit_point = submit_point;
        // Quit's question, as on the coach page.
        quit_requested = 1;
        page->monitor();
        MESSAGE_BOX* question = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* b = dynamic_cast<MESSAGE_BOX*>(o); b != nullptr && b->visible)
                question = b;
        ASSERT_NE(question, nullptr);
        settle(question);
        for (int32_t i = 0; i < question->record_count; ++i)
            if (question->records[i].kind == DIALOG_BUTTON_POSITIVE && question->records[i].button != nullptr)
                yes = centre_of(question->records[i].button);
        manager->close_all_dialogs(true);
        quit_requested = 0;
    }

    void save_and_quit(Display* peer, Window window, pid_t pid)
    {
        const RECT screen{0, 0, WIDTH, HEIGHT};
        send_click(peer, window, game_menu);
        usleep(600000);
        send_click(peer, window, save_line);
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 10, 60000));
        send_click(peer, window, game_menu);
        usleep(600000);
        send_click(peer, window, quit_line);
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 6, 30000));
        send_click(peer, window, yes);
        ASSERT_NO_FATAL_FAILURE(expect_own_exit_with_status_0());
    }

    // Waits until the process has used under a twentieth of a second of CPU in each of
    // three seconds in a row (a run of days has ended).
    static bool wait_for_idle(pid_t pid, int ms)
    {
        int quiet = 0;
        double last = program_process::cpu_seconds(pid);
        return wait_for(ms,
                        [&]
                        {
                            usleep(900000);
                            const double now = program_process::cpu_seconds(pid);
                            quiet = now - last < 0.05 ? quiet + 1 : 0;
                            last = now;
                            return quiet >= 3;
                        });
    }
    void picture(Display* peer, Window window, const char* name)
    {
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures, name);
    }

    bool contract_mode = false;
    bool list_mode = false;
    bool scouting_mode = false;
    POINT reports_tab, scout_point, contract_submit_point, play_menu, week_line;
    RECT scout_rect;
    std::vector<unsigned long> scout_pixels;
    POINT name_point, offer_line;
    RECT offer_rect;
    std::vector<unsigned long> offer_pixels;
    std::string pictures;
    int32_t coach_id = 0, club_id = 0, free_agent_id = 0, offered_salary = 0;
    POINT plus_point;
    RECT plus_rect, summary_rect;
    std::vector<unsigned long> plus_pixels, summary_pixels;
    POINT action_point, extension_line, submit_point, game_menu, save_line, quit_line, manager_menu,
        history_line, yes;
    RECT action_rect, extension_rect, submit_rect;
    std::vector<unsigned long> action_pixels, extension_pixels, submit_pixels;
};

TEST_F(CoachProgram, AnExtensionOfferedFromTheCoachPageIsSaved)
{
    // Without faces, as the pages are built headless here: a running face generator
    // adds the coach page's picture menu beside "Action".
    ASSERT_TRUE(start_program("continue_current_league nofacegen"));
    const RECT screen{0, 0, WIDTH, HEIGHT};
    ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1500, 120000)) << "the first page did not settle";
    // The coach page, its "Action" button as drawn headless.
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, action_rect) == action_pixels; }))
        << "the coach page did not show\n"
        << output();
    picture(peer, window, "coach_page.png");
    // "Action": the coach action menu with "Offer Extension".
    send_click(peer, window, action_point);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, extension_rect) == extension_pixels; }))
        << "the coach action menu did not show its extension line";
    picture(peer, window, "coach_action_menu.png");
    send_click(peer, window, extension_line);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, submit_rect) == submit_pixels; }))
        << "the contract dialog did not show \"Submit Offer\"";
    picture(peer, window, "coach_contract_dialog.png");
    send_click(peer, window, submit_point);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 6, 30000));
    // The main menu's Manager History page.
    send_click(peer, window, manager_menu);
    usleep(600000);
    send_click(peer, window, history_line);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 6, 30000));
    picture(peer, window, "manager_history.png");
    save_and_quit(peer, window, pid);

    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    COACH* coach = database->get_coach(coach_id);
    ASSERT_NE(coach, nullptr);
    const COACH_CONTRACT* offer = coach->find_contract_offer(club_id);
    ASSERT_NE(offer, nullptr) << "coaches.dat holds no offer\n" << output();
    EXPECT_EQ(offer->is_extension, 1);
    EXPECT_EQ(offer->hiring_team_id, club_id);
    EXPECT_EQ(offer->job, 3);
    EXPECT_EQ(offer->answered, 0);
}

class ContractProgram : public CoachProgram
{
  protected:
    void SetUp() override
    {
        contract_mode = true;
        CoachProgram::SetUp();
    }
};

TEST_F(ContractProgram, AnOfferBuiltOnTheContractPageIsSubmittedAndSaved)
{
    // Without faces, as the pages are built headless here: a running face generator
    // adds the coach page's picture menu beside "Action".
    ASSERT_TRUE(start_program("continue_current_league nofacegen"));
    const RECT screen{0, 0, WIDTH, HEIGHT};
    ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1500, 120000)) << "the first page did not settle";
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, plus_rect) == plus_pixels; }))
        << "the contract page did not show \"+ $1m\"\n"
        << output();
    picture(peer, window, "contract_page.png");
    // "+ $1m" on year 1: the summary reads as the same page drawn headless.
    send_click(peer, window, plus_point);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, summary_rect) == summary_pixels; }))
        << "the summary did not show the new amount";
    picture(peer, window, "contract_page_raised.png");
    send_click(peer, window, submit_point);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 6, 30000));
    save_and_quit(peer, window, pid);

    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    PLAYER* player = database->get_player(free_agent_id);
    ASSERT_NE(player, nullptr);
    const CONTRACT_OFFER* offer = player->find_pending_offer_from(club_id, 0);
    ASSERT_NE(offer, nullptr) << "offers.dat holds no submitted offer";
    EXPECT_EQ(offer->salary0, offered_salary);
}
// The contract page's "+ $1m" and "Submit Offer", then its "Scouting Reports": the head
// scout's report, his name opening his page; its "Action", "Offer Extension" and "Submit
// Offer" in the contract dialog; both offers, the player's and the scout's, saved. Started
// again, more than a week auto-played from the play menu: both have answered, and the
// manager's inbox holds their answers. The steps form a chain, each starting the program
// on the game the step before saved, so that none outlasts a loaded machine's patience.
class ScoutingReportsChain : public CoachProgram
{
  protected:
    void SetUp() override
    {
        contract_mode = true;
        scouting_mode = true;
        CoachProgram::SetUp();
    }

    // The saved game as a step left it, for the next step.
    void keep_saved_game()
    {
        fs::remove_all(state / "schedule.lg");
        fs::create_directories(state);
        fs::copy(saved_games + "/schedule.lg", state / "schedule.lg", fs::copy_options::recursive);
    }
    // The game the step before left, in place of the one this fixture made.
    void take_saved_game()
    {
        ASSERT_TRUE(fs::exists(state / "schedule.lg" / "world.dat")) << "run the chain from its first step";
        fs::remove_all(saved_games + "/schedule.lg");
        fs::copy(state / "schedule.lg", saved_games + "/schedule.lg", fs::copy_options::recursive);
    }

    // Started on the game the step before saved: auto-played to the next Monday, saved and
    // quit. A notice of the manager's organisation (an injury, say) ends a run before its
    // Monday, so three such steps are played: two runs cut short could leave less than a
    // week.
    void play_to_monday(int week)
    {
        ASSERT_NO_FATAL_FAILURE(take_saved_game());
        ASSERT_GT(week_line.y, 0) << "no \"Auto-Play until next Week\"";
        // Without faces, as the pages are built headless here: a running face generator
        // adds the coach page's picture menu beside "Action".
        ASSERT_TRUE(start_program("continue_current_league nofacegen"));
        const RECT screen{0, 0, WIDTH, HEIGHT};
        ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1500, 120000)) << "the first page did not settle";
        // The menu is clicked until its line shows over the page: a click a loaded machine
        // has not yet drawn the menu for would miss the line, and a notice the week before
        // left open (a player to assign, say) takes the click; it is read and closed first.
        const RECT line_rect{week_line.x - 20, week_line.y - 3, 40, 6};
        bool opened = false;
        for (int attempt = 0; attempt < 5 && !opened; ++attempt)
        {
            if (attempt > 0)
            {
                kwel_test::send_program_key(peer, window, XK_Return, 0, 30000, 30000);
                wait_for_quiet_rect(peer, window, screen, 6, 20000);
            }
            const std::vector<unsigned long> closed = grab_rect(peer, window, line_rect);
            send_click(peer, window, play_menu);
            opened = wait_for(4000, [&] { return grab_rect(peer, window, line_rect) != closed; });
        }
        ASSERT_TRUE(opened) << "the play menu did not open";
        send_click(peer, window, week_line);
        usleep(2000000);
        EXPECT_TRUE(wait_for_idle(pid, 240000)) << "the auto-play did not end";
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 10, 60000));
        picture(peer, window, ("after_auto_play_" + std::to_string(week) + ".png").c_str());
        // Notices the days brought (a player to assign, say) are read and closed, so that
        // none stands in the way of the save.
        for (int i = 0; i < 4; ++i)
        {
            kwel_test::send_program_key(peer, window, XK_Return, 0, 30000, 30000);
            wait_for_quiet_rect(peer, window, screen, 6, 20000);
        }
        picture(peer, window, ("after_auto_play_notices_" + std::to_string(week) + ".png").c_str());
        ASSERT_NO_FATAL_FAILURE(save_and_quit(peer, window, pid));
        keep_saved_game();
    }

    fs::path state = fs::current_path() / "test_work" / "scouting_reports_chain";
};

TEST_F(ScoutingReportsChain, TheHeadScoutsReportLeadsToAnExtensionAndBothOffersAreSaved)
{
    fs::remove_all(state);
    // Without faces, as the pages are built headless here: a running face generator
    // adds the coach page's picture menu beside "Action".
    ASSERT_TRUE(start_program("continue_current_league nofacegen"));
    const RECT screen{0, 0, WIDTH, HEIGHT};
    ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1500, 120000)) << "the first page did not settle";
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, plus_rect) == plus_pixels; }))
        << "the contract page did not show \"+ $1m\"\n"
        << output();
    // "+ $1m" and "Submit Offer", then the "Scouting Reports" tab.
    send_click(peer, window, plus_point);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, summary_rect) == summary_pixels; }))
        << "the summary did not show the new amount";
    send_click(peer, window, contract_submit_point);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 6, 30000));
    send_click(peer, window, reports_tab);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, scout_rect) == scout_pixels; }))
        << "the scouting tab did not show the head scout's report\n"
        << output();
    picture(peer, window, "scouting_reports.png");
    // His name: his page, its "Action" button as drawn headless.
    send_click(peer, window, scout_point);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, action_rect) == action_pixels; }))
        << "the head scout's page did not show\n"
        << output();
    picture(peer, window, "head_scout_page.png");
    send_click(peer, window, action_point);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, extension_rect) == extension_pixels; }))
        << "the coach action menu did not show its extension line";
    send_click(peer, window, extension_line);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, submit_rect) == submit_pixels; }))
        << "the contract dialog did not show \"Submit Offer\"";
    picture(peer, window, "head_scout_contract_dialog.png");
    send_click(peer, window, submit_point);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 6, 30000));
    save_and_quit(peer, window, pid);

    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    PLAYER* player = database->get_player(free_agent_id);
    ASSERT_NE(player, nullptr);
    const CONTRACT_OFFER* offer = player->find_pending_offer_from(club_id, 0);
    ASSERT_NE(offer, nullptr) << "offers.dat holds no submitted offer";
    EXPECT_EQ(offer->salary0, offered_salary);
    COACH* scout = database->get_coach(coach_id);
    ASSERT_NE(scout, nullptr);
    const COACH_CONTRACT* extension = scout->find_contract_offer(club_id);
    ASSERT_NE(extension, nullptr) << "coaches.dat holds no offer to the head scout";
    EXPECT_EQ(extension->is_extension, 1);
    EXPECT_EQ(extension->answered, 0);
    // The manager's inbox as the offers left it, for the last step to count the answers.
    keep_saved_game();
    std::ofstream(state / "messages_before.txt") << database->messages.count << "\n";
}

TEST_F(ScoutingReportsChain, TheFirstWeekIsPlayed)
{
    play_to_monday(1);
}

TEST_F(ScoutingReportsChain, TheSecondWeekIsPlayed)
{
    play_to_monday(2);
}

TEST_F(ScoutingReportsChain, AThirdWeekIsPlayedAndBothHaveAnswered)
{
    const int32_t manager_id = human->id;
    int32_t messages_before = -1;
    std::ifstream(state / "messages_before.txt") >> messages_before;
    ASSERT_GE(messages_before, 0) << "run the chain from its first step";
    ASSERT_NO_FATAL_FAILURE(play_to_monday(3));
    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    PLAYER* player = database->get_player(free_agent_id);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->find_pending_offer_from(club_id, 0), nullptr) << "the player has not answered";
    COACH* scout = database->get_coach(coach_id);
    ASSERT_NE(scout, nullptr);
    const COACH_CONTRACT* left = scout->find_contract_offer(club_id);
    EXPECT_TRUE(left == nullptr || left->answered != 0) << "the scout has not answered";
    EXPECT_GE(database->messages.count, messages_before + 2) << "no answers in the inbox";
    bool player_answer = false, scout_answer = false;
    const std::string player_name = std::string(player->get_first_name()) + " " + player->get_last_name();
    for (int32_t i = 0; i < database->messages.count; ++i)
        if (const auto* m = static_cast<const MAIL_MESSAGE*>(database->messages.items[i]);
            m != nullptr && m->human_manager_id == manager_id)
        {
            const std::string text = std::string(m->subject.c_str() != nullptr ? m->subject.c_str() : "") +
                                     " " + (m->body.c_str() != nullptr ? m->body.c_str() : "");
            scout_answer = scout_answer || text.find("Sid Scout") != std::string::npos;
            player_answer = player_answer || text.find(player_name) != std::string::npos;
        }
    EXPECT_TRUE(player_answer) << "no message of the player's answer to the manager";
    EXPECT_TRUE(scout_answer) << "no message of the scout's answer to the manager";
}

// The contract page reached as a user reaches it: a right-click on a free agent's name in
// the league's free agents list, the action menu's "Offer Contract"; then "+ $1m" and
// "Submit Offer" as on the page opened directly.
class FreeAgentListProgram : public CoachProgram
{
  protected:
    void SetUp() override
    {
        contract_mode = true;
        list_mode = true;
        CoachProgram::SetUp();
    }
};

TEST_F(FreeAgentListProgram, ARightClickOnAFreeAgentOffersHimAContract)
{
    // Without faces, as the pages are built headless here: a running face generator
    // adds the coach page's picture menu beside "Action".
    ASSERT_TRUE(start_program("continue_current_league nofacegen"));
    const RECT screen{0, 0, WIDTH, HEIGHT};
    ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1500, 120000)) << "the first page did not settle";
    picture(peer, window, "free_agents.png");
    // The right button on his name: the action menu with "Offer Contract" as drawn headless.
    bool shown = false;
    for (int attempt = 0; attempt < 3 && !shown; ++attempt)
    {
        kwel_test::send_x_button_event(peer, window, ButtonPress, 3, name_point.x, name_point.y);
        usleep(80000);
        kwel_test::send_x_button_event(peer, window, ButtonRelease, 3, name_point.x, name_point.y);
        shown = wait_for(10000, [&] { return grab_rect(peer, window, offer_rect) == offer_pixels; });
    }
    EXPECT_TRUE(shown) << "the player action menu did not show \"Offer Contract\"\n" << output();
    picture(peer, window, "player_action_menu.png");
    send_click(peer, window, offer_line);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, plus_rect) == plus_pixels; }))
        << "the contract page did not show \"+ $1m\"\n"
        << output();
    picture(peer, window, "contract_page_from_list.png");
    // The page stands still before its button is pressed: on a loaded machine a press on a
    // page still being drawn is lost.
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 6, 30000));
    send_click(peer, window, plus_point);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, summary_rect) == summary_pixels; }))
        << "the summary did not show the new amount";
    picture(peer, window, "contract_after_plus.png");
    send_click(peer, window, submit_point);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 6, 30000));
    save_and_quit(peer, window, pid);

    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    PLAYER* player = database->get_player(free_agent_id);
    ASSERT_NE(player, nullptr);
    const CONTRACT_OFFER* offer = player->find_pending_offer_from(club_id, 0);
    ASSERT_NE(offer, nullptr) << "offers.dat holds no submitted offer";
    EXPECT_EQ(offer->salary0, offered_salary);
}
} // namespace
