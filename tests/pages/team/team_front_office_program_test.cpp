// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game in its preseason on the manager's home. "Manager Options"
// shows his settings and his club's figures as the same tab built here draws them, and
// the row's list leaves his lineups to the computer. "Review your Financials" opens his
// club's Finances view, where a ticket price typed with keys sent to the window shows
// again after "Advanced Info" and back; on the Scouting view the major leagues' share
// slider dragged by events changes the value beside it; on the News view a click on
// the other message's subject shows that message below the list. The program saves the
// game as it ends; opened again, it holds the price, the share and the lineups
// setting. Every point clicked and every picture waited for comes from the same pages
// built headless at the program's size.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/vorn_style_sets.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_floating_menu.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/list_panels/message_panel.h"
#include "pages/list_panels/panel_slider.h"
#include "pages/manager/manager_home_commands.h"
#include "pages/manager/manager_home_page.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/image_cache.h"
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
constexpr uint8_t PRESEASON = 0;

class TeamFrontOfficeProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("front_office_home");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        club = database->get_team(human->team_id);
        ASSERT_NE(club, nullptr);
        club->human_team = 1;
        club->human_id = human->id;
        // A preseason with the books and the scouting in play: the shares may move.
        league->league_state = PRESEASON;
        league->rules_financials = true;
        league->rules_average_scouting_budget = 2000000;
        world()->financial_coefficient = 1.0;
        world()->complete_scouting_system = 1;
        club->finances.ticket_price = 9.0;
        club->finances.scouting_budget = 1000000;
        club->finances.scouting_amateur = 10;
        club->finances.scouting_major = 10;
        club->finances.scouting_minor = 10;
        club->finances.scouting_international = 10;
        // Two days apart, so that every build lists them in one order.
        for (const char* subject : {"First club news", "Second club news"})
        {
            auto* m = new MAIL_MESSAGE();
            m->subject = subject;
            m->body = (std::string("The story of the ") + subject).c_str();
            m->team_ids[0] = club->team_id;
            m->distribution = MAIL_DISTRIBUTION_NEWS;
            m->date = world()->date;
            if (subject[0] == 'F')
                m->date.add_days(-2);
            database->post_message(m, false);
        }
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
        reset_gui_skin();
        get_image_cache().free_all();
        SchedulePagesTest::TearDown();
    }

    TEAM_PAGE* show_tab(int32_t tab)
    {
        new TEAM_PAGE(club->team_id, tab, 0);
        manager->show_area(AREA_CONTENT);
        frame();
        frame();
        manager->draw_dirty_rectangles();
        return dynamic_cast<TEAM_PAGE*>(content_page());
    }
    static WM_BUTTON* tab_button(TEAM_PAGE* page, int32_t tab)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->panel_frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o);
                b != nullptr && b->visible && b->width > 0 && b->user_data_2 == tab && b->y < HEIGHT / 3)
                return b;
        return nullptr;
    }
    static WM_TEXT_EDIT* price_field(TEAM_PAGE* page)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->panel_frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(o); edit != nullptr && edit->user_data_1 == team_page::CMD_TICKET_PRICE)
                return edit;
        return nullptr;
    }

    // The points the test clicks and the pictures it waits for, from the pages built
    // here in the shipped skin at the program's size.
    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT, true));

        // The manager's home, where the program opens, and its "Manager Options" tab.
        new MANAGER_HOME_PAGE(1);
        manager->show_area(AREA_CONTENT);
        frame();
        auto* home_page = dynamic_cast<MANAGER_HOME_PAGE*>(content_page());
        ASSERT_NE(home_page, nullptr);
        const auto button = [](WM_SCREEN_OBJECT* root, auto&& wanted) -> WM_BUTTON*
        {
            std::vector<WM_SCREEN_OBJECT*> all;
            collect(root, all);
            for (WM_SCREEN_OBJECT* o : all)
                if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->visible && b->width > 0 && wanted(b))
                    return b;
            return nullptr;
        };
        WM_BUTTON* options = button(home_page->frame, [](WM_BUTTON* b) { return b->user_data_2 == 2 && b->y < HEIGHT / 4; });
        WM_BUTTON* financials = button(home_page->frame, [](WM_BUTTON* b) { return b->user_data_1 == HOME_FINANCIALS; });
        ASSERT_NE(options, nullptr) << "no Manager Options tab";
        ASSERT_NE(financials, nullptr) << "no link to the financials";
        options_point = centre_of(options);
        financials_point = centre_of(financials);
        home_centre = rect_of(home_page->frame->get_content());
        new MANAGER_HOME_PAGE(2);
        manager->show_area(AREA_CONTENT);
        frame();
        frame();
        manager->draw_dirty_rectangles();
        home_page = dynamic_cast<MANAGER_HOME_PAGE*>(content_page());
        ASSERT_NE(home_page, nullptr);
        for (WM_SCREEN_OBJECT* o : home_page->frame->get_content()->get_children())
            if (auto* g = dynamic_cast<WM_GRID*>(o))
            {
                const auto* title = dynamic_cast<const WM_SCRIPT*>(g->get_cell(0, 0));
                const std::string text = title != nullptr && title->text.value.text != nullptr ? title->text.value.text : "";
                if (text == "Team Information")
                    information_rect = rect_of(g);
                if (text == "Team Control Settings")
                    settings_rect = rect_of(g);
            }
        ASSERT_GT(information_rect.width, 0) << "no Team Information grid";
        ASSERT_GT(settings_rect.width, 0) << "no settings grid";
        save_expected("expected_manager_options.png");
        information_pixels = headless_rect(information_rect);
        settings_pixels = headless_rect(settings_rect);
        // His own lineups' list and, opened here as a click opens it, its computer entry.
        WM_LIST_BOX* lineups = nullptr;
        std::vector<WM_SCREEN_OBJECT*> objects;
        collect(home_page->frame, objects);
        for (WM_SCREEN_OBJECT* o : objects)
            if (auto* l = dynamic_cast<WM_LIST_BOX*>(o); l != nullptr && lineups == nullptr && l->change_user_data_1 == 2)
                lineups = l;
        ASSERT_NE(lineups, nullptr) << "no lineups row in the settings";
        lineups_point = centre_of(lineups);
        click(static_cast<int16_t>(lineups_point.x), static_cast<int16_t>(lineups_point.y));
        frame();
        ASSERT_NE(lineups->popup_menu, nullptr);
        WM_BUTTON* computer = lineups->popup_menu->get_item(1);
        ASSERT_NE(computer, nullptr) << "the list did not open";
        computer_point = centre_of(computer);
        lineups->close_at_once();
        human->computer_control[1] = 0;
        WM_BUTTON* home_tab = button(home_page->frame, [](WM_BUTTON* b) { return b->user_data_2 == 1 && b->y < HEIGHT / 4; });
        ASSERT_NE(home_tab, nullptr);
        home_point = centre_of(home_tab);

        TEAM_PAGE* page = show_tab(team_page::TAB_FINANCES);
        ASSERT_NE(page, nullptr);
        centre = rect_of(page->panel_frame->get_content());
        save_expected("expected_finances.png");
        WM_TEXT_EDIT* price = price_field(page);
        ASSERT_NE(price, nullptr) << "no ticket price on the Finances view";
        price_point = {price->x + price->width - 3, price->y + price->height / 2};
        price_rect = rect_of(price);
        WM_BUTTON* advanced = tab_button(page, team_page::TAB_ADVANCED);
        WM_BUTTON* scouting = tab_button(page, team_page::TAB_SCOUTING);
        WM_BUTTON* history = tab_button(page, team_page::TAB_HISTORY);
        ASSERT_NE(advanced, nullptr);
        ASSERT_NE(scouting, nullptr);
        ASSERT_NE(history, nullptr);
        advanced_point = centre_of(advanced);
        scouting_point = centre_of(scouting);
        history_point = centre_of(history);
        // The price as the program will show it once typed.
        club->finances.ticket_price = 24.5;
        page = show_tab(team_page::TAB_FINANCES);
        typed_price = headless_rect(price_rect);
        club->finances.ticket_price = 9.0;

        page = show_tab(team_page::TAB_ADVANCED);
        ASSERT_NE(page, nullptr);
        WM_BUTTON* finances = tab_button(page, team_page::TAB_FINANCES);
        ASSERT_NE(finances, nullptr);
        finances_point = centre_of(finances);

        page = show_tab(team_page::TAB_SCOUTING);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->scouting_sliders[0], nullptr);
        ASSERT_NE(page->scouting_value_labels[0], nullptr);
        WM_SCROLLBAR* bar = page->scouting_sliders[0]->scroll_bar;
        ASSERT_NE(bar, nullptr);
        // The thumb ends where the bar says (in screen positions).
        const int thumb = bar->get_slider_position(page->budget_shares[0]) - bar->slider_length / 2;
        slider_from = {thumb, bar->y + bar->height / 2};
        slider_to = {thumb + bar->width / 3, bar->y + bar->height / 2};
        value_rect = rect_of(page->scouting_value_labels[0]);
        // The same drag here moves the share: the points are the thumb's.
        pointer(static_cast<int16_t>(slider_from.x), static_cast<int16_t>(slider_from.y));
        frame();
        left(true);
        frame();
        for (int step = 1; step <= 5; ++step)
        {
            pointer(static_cast<int16_t>(slider_from.x + (slider_to.x - slider_from.x) * step / 5),
                    static_cast<int16_t>(slider_from.y));
            frame();
        }
        left(false);
        frame();
        ASSERT_GT(club->finances.scouting_major, 10) << "the headless drag missed the thumb";
        club->finances.scouting_major = 10;

        page = show_tab(team_page::TAB_HISTORY);
        ASSERT_NE(page, nullptr);
        WM_BUTTON* news = tab_button(page, team_page::TAB_NEWS);
        ASSERT_NE(news, nullptr);
        news_point = centre_of(news);
        page = show_tab(team_page::TAB_NEWS);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->message_list_panel, nullptr);
        ASSERT_EQ(page->message_list.count, 2);
        ASSERT_NE(page->message_panel, nullptr);
        // The message not shown yet.
        const auto* second = static_cast<const MAIL_MESSAGE*>(page->message_list.items[0]);
        if (second->message_id == page->selected_message_id)
            second = static_cast<const MAIL_MESSAGE*>(page->message_list.items[1]);
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->message_list_panel, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && std::string(second->subject.c_str()) == b->get_text())
                second_point = {b->x + 5, b->y + b->height / 2};
        ASSERT_GT(second_point.x, 0) << "no subject of the second message in the list";
        // The message is shown below the list, to the centre's bottom.
        const RECT list = rect_of(page->message_list_panel);
        message_rect = {centre.x, list.y + list.height, centre.width, centre.y + centre.height - list.y - list.height};
        page->handle_page(nullptr, team_page::CMD_NEWS_MESSAGE, second->message_id);
        frame();
        manager->draw_dirty_rectangles();
        second_message = headless_rect(message_rect);
    }

    // The headless screen beside the window's pictures, for a person to compare.
    static void save_expected(const char* name)
    {
        const fs::path folder = fs::current_path() / "test_work" / "team_front_office_program";
        fs::create_directories(folder);
        FOLDER target = database_test_paths::folder_at_path(folder.string());
        get_screen_image(0)->save_png_file(&target, name);
    }

    // A click, then the wait for the centre to change and settle.
    void click_and_settle(POINT p, const char* what) { click_and_settle(p, what, centre); }
    void click_and_settle(POINT p, const char* what, const RECT& area)
    {
        const std::vector<unsigned long> shown = grab_rect(peer, window, area);
        send_click(peer, window, p);
        ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, area) != shown; }))
            << what << " changed nothing\n"
            << output();
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, area, 6, 30000)) << what;
    }
    void key(KeySym symbol) { kwel_test::send_program_key(peer, window, symbol, 0, 60000, 120000); }

    TEAM* club = nullptr;
    RECT centre, home_centre, information_rect, settings_rect, price_rect, value_rect, message_rect;
    std::vector<unsigned long> information_pixels, settings_pixels;
    POINT options_point, lineups_point, computer_point, home_point, financials_point;
    POINT price_point, advanced_point, finances_point, scouting_point, history_point, news_point, second_point;
    POINT slider_from, slider_to;
    std::vector<unsigned long> typed_price, second_message;
};

TEST_F(TeamFrontOfficeProgram, APriceTypedAShareDraggedAndANewsRowClickedInTheWindowShowAndAreSaved)
{
    ASSERT_TRUE(start_program());
    const RECT screen{0, 0, WIDTH, HEIGHT};
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, screen.width, screen.height, 1500, 120000))
        << "the first page did not settle";
    const fs::path folder = fs::current_path() / "test_work" / "team_front_office_program";
    fs::create_directories(folder);
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), "home.png");

    // "Manager Options": his settings and his club's figures, as drawn here.
    click_and_settle(options_point, "Manager Options", home_centre);
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), "manager_options.png");
    // Drawn in the same skin and fonts, the grids match the headless ones pixel for pixel.
    EXPECT_TRUE(grab_rect(peer, window, information_rect) == information_pixels) << "the Team Information grid differs";
    EXPECT_TRUE(grab_rect(peer, window, settings_rect) == settings_pixels) << "the settings grid differs";
    // The computer takes over his lineups: the list opened, its entry picked.
    click_and_settle(lineups_point, "the lineups list", screen);
    click_and_settle(computer_point, "the computer's entry", screen);
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), "manager_options_picked.png");
    click_and_settle(home_point, "Manager Home", home_centre);
    click_and_settle(financials_point, "Review your Financials", home_centre);
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), "finances.png");

    // The price typed into its field.
    send_click(peer, window, price_point);
    for (int i = 0; i < 12; ++i)
    {
        key(XK_End);
        key(XK_BackSpace);
    }
    for (KeySym k : {XK_2, XK_4, XK_period, XK_5, XK_0})
        key(k);
    click_and_settle(advanced_point, "Advanced Info");
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), "advanced_info.png");
    click_and_settle(finances_point, "Finances");
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), "finances_again.png");
    EXPECT_TRUE(wait_for(10000, [&] { return grab_rect(peer, window, price_rect) == typed_price; }))
        << "the Finances view does not show the typed price";

    // The first share's (the major leagues') slider.
    click_and_settle(scouting_point, "Scouting");
    const std::vector<unsigned long> value_before = grab_rect(peer, window, value_rect);
    send_drag(peer, window, slider_from, slider_to);
    EXPECT_TRUE(wait_for(5000, [&] { return grab_rect(peer, window, value_rect) != value_before; }))
        << "the share's value did not change";
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), "scouting.png");

    // The second message of the News view.
    click_and_settle(history_point, "History & News");
    click_and_settle(news_point, "News");
    const std::vector<unsigned long> first_shown = grab_rect(peer, window, message_rect);
    EXPECT_TRUE(first_shown != second_message) << "the second message is shown before its click";
    send_click(peer, window, second_point);
    EXPECT_TRUE(wait_for(10000, [&] { return grab_rect(peer, window, message_rect) == second_message; }))
        << "the clicked message is not shown";
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), "news.png");

    // The program saves as it ends.
    XCloseDisplay(peer);
    peer = nullptr;
    kill(pid, SIGTERM);
    ASSERT_NE(program_process::wait_for_exit(pid, 60000), -1) << output();
    pid = -1;
    const std::string output = kwel_test::read_file(log);
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;

    reset_data_versions();
    DATABASE* before = db;
    auto* game = new DATABASE("schedule.lg");
    db = game;
    ASSERT_TRUE(game->open_database()) << output;
    const TEAM* saved = game->get_team(club->team_id);
    ASSERT_NE(saved, nullptr);
    EXPECT_DOUBLE_EQ(saved->finances.ticket_price, 24.5);
    EXPECT_GT(saved->finances.scouting_major, 10) << "the dragged share";
    EXPECT_EQ(saved->finances.scouting_minor, 10);
    ASSERT_NE(game->current_manager, nullptr);
    EXPECT_EQ(game->current_manager->computer_control[1], 1) << "the lineups left to the computer";
    EXPECT_EQ(game->current_manager->computer_control[0], 0);
    game->game_loaded = 0;
    delete game;
    db = before;
    reset_data_versions();
}
} // namespace
