// The in-game help in the real program (the build's bin/vorn with its shipped skin) on a
// private X server with a fresh HOME, continuing a small game whose manager runs a club:
// on the manager's home the main menu's "HELP (F1)" opens the help window on the home
// page's help and "Help Index" on the index; on his club's Roster tab F1 opens it on the
// roster tab's help, a link followed inside it shows the page it names and the window's
// "Back" returns. Return closes the window each time. What the window shows is read back
// against the same help window built here, headless, in the same skin from the same help
// files: its title band and the headline of the page it shows.
//
// The program keeps its help pages in a data folder of the test's own (the paths
// setting), so that the pages it writes never land among the shipped data.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "common/test_files.h"
#include "dialogs/application/help_dialog.h"
#include "gui/app/message_box.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "html/browser.h"
#include "html/browser_history.h"
#include "html/browser_panel.h"
#include "html/html_link.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/main_menu_model.h"
#include "pages/shell/upper_area_page.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/folder.h"
#include "platform/image_cache.h"
#include "platform/keyboard_handler.h"
#include "platform/window.h"
#include "reports/help/help_display_hooks.h"
#include "reports/help/help_engine.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/pending_alert.h"

namespace help_program_test
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

void save_page_picture(Display* peer, Window window, const std::string& name)
{
    const fs::path folder = fs::current_path() / "test_work" / "help_program";
    fs::create_directories(folder);
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), name.c_str());
}

// What a help window shows, as built headless: its title band and the headline of its
// page, with their pixels, and the page's file.
struct HELP_VIEW
{
    std::string file;
    RECT title, headline;
    std::vector<unsigned long> title_pixels, headline_pixels;
};

class HelpProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("help_program_home");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        // One of his players designated for assignment with no day left: the next day
        // cannot start until he is assigned or released, so "Auto-Play Today" stops
        // behind the "Attention!" notice.
        database->get_team(human->team_id)->human_team = 1;
        for (int32_t i = 0; i < database->active_players.count && dfa_player == nullptr; ++i)
            if (auto* p = static_cast<PLAYER*>(database->active_players.items[i]);
                p != nullptr && p->team_id == human->team_id && p->league_id == league->league_id)
                dfa_player = p;
        ASSERT_NE(dfa_player, nullptr);
        dfa_player->designated_for_assignment = 1;
        dfa_player->days_on_dfa_left = 0;
        dfa_player->claimed_team_id = 0;
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        make_private_data_folder();
        kwel_test::write_file(app_data_folder() + "/config/paths", "path_cust_data\n\t" + cust + "\n");
        compute_views();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        manager->close_all_dialogs(true);
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (dynamic_cast<HELP_DIALOG*>(o) != nullptr)
            {
                o->remove_top_level_object(o, false, false);
                delete o;
            }
        delete help_engine;
        help_engine = nullptr;
        help_display_hooks() = HELP_DISPLAY_HOOKS();
        free_browser_histories();
        free_html_style_cache();
        BROWSER_PANEL::free_kept_pages();
        reset_gui_skin();
        get_image_cache().free_all();
        SchedulePagesTest::TearDown();
    }

    // The program's data folder as the build has it, but with a help folder of its own:
    // every other folder is the build's, the help templates are the shipped ones.
    void make_private_data_folder()
    {
        cust = home + "/data";
        fs::create_directories(cust + "/help");
        const fs::path build_data = fs::absolute("data");
        for (const auto& entry : fs::directory_iterator(build_data))
        {
            const std::string name = entry.path().filename().string();
            if (name == "help")
                continue;
            fs::create_symlink(fs::canonical(entry.path()), cust + "/" + name);
        }
        fs::create_directory_symlink(kwel_test::source_folder() + "/data/help/templates",
                                     cust + "/help/templates");
    }

    void show(WM_PAGE_BASE* page)
    {
        (void)page;
        manager->show_area(AREA_CONTENT);
        frame();
        manager->set_current_area(AREA_CONTENT);
        manager->draw_dirty_rectangles();
    }

    static std::vector<WM_SCREEN_OBJECT*> all_under(WM_SCREEN_OBJECT* root)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(root, all);
        return all;
    }

    static HELP_DIALOG* shown_help_window()
    {
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* h = dynamic_cast<HELP_DIALOG*>(o); h != nullptr && h->visible)
                return h;
        return nullptr;
    }

    // The help window open now, settled and drawn: its title band and its page's
    // headline. The page's file must be the one expected.
    HELP_VIEW read_help_window(const char* expected_file)
    {
        HELP_VIEW view;
        HELP_DIALOG* window = shown_help_window();
        EXPECT_NE(window, nullptr) << "no help window opened";
        if (window == nullptr)
            return view;
        for (int i = 0; i < 10; ++i)
            frame();
        manager->draw_dirty_rectangles();
        BROWSER_PANEL* panel = window->get_browser_panel();
        EXPECT_NE(panel, nullptr);
        if (panel == nullptr || panel->get_browser() == nullptr || panel->get_grid() == nullptr)
            return view;
        view.file = panel->get_browser()->get_shown_file().c_str();
        EXPECT_EQ(view.file, expected_file);
        view.title = {window->x, window->y, window->width, 24};
        const WM_GRID* grid = panel->get_grid();
        view.headline = {grid->x, grid->y, grid->width - 20, 40};
        view.title_pixels = headless_rect(view.title);
        view.headline_pixels = headless_rect(view.headline);
        return view;
    }

    void close_help_window()
    {
        set_last_key(PC_KEY_RETURN);
        frame();
        frame();
        EXPECT_EQ(shown_help_window(), nullptr) << "Return did not close the help window";
    }

    // Every point and view, from the same pages and help window built headless.
    void compute_views()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        // The help engine on the same folder the program is given.
        set_path_variable("$MYCUSTDATA", kwel_test::folder_at(cust));
        help_engine = new HELP_ENGINE();
        help_engine->load_page_names();
        install_help_window();
        free_browser_histories();
        page_history = new BROWSER_HISTORY();

        // The manager's home: the main menu's help entries, and his club's link.
        new MANAGER_HOME_PAGE(1);
        show(nullptr);
        auto* home_page = dynamic_cast<MANAGER_HOME_PAGE*>(content_page());
        ASSERT_NE(home_page, nullptr);
        ASSERT_NE(upper_area_page, nullptr);
        WM_MENU* menu = upper_area_page->menus[MENU_HELP];
        ASSERT_NE(menu, nullptr);
        help_menu = centre_of(menu);
        menu->open_at_once();
        manager->draw_dirty_rectangles();
        for (int32_t row = 0; row < 30; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row))
            {
                if (line->user_data_1 == MAIN_MENU_HELP)
                {
                    help_entry = {line->x + 20, line->y + line->height / 2};
                    entry_rect = rect_of(line);
                }
                if (line->user_data_1 == MAIN_MENU_HELP_INDEX)
                    index_entry = {line->x + 20, line->y + line->height / 2};
            }
        entry_pixels = headless_rect(entry_rect);
        menu->close_at_once();
        frame();
        ASSERT_GT(help_entry.y, 0) << "the help menu has no \"HELP (F1)\"";
        ASSERT_GT(index_entry.y, 0) << "the help menu has no \"Help Index\"";
        // "HELP (F1)" sets the request the home page serves.
        help_requested = true;
        frame();
        home_help = read_help_window("help_manager_home_page.home.html");
        close_help_window();
        upper_area_page->handle(upper_area_page->menu_bar, MAIN_MENU_HELP_INDEX, 0);
        frame();
        index_help = read_help_window("help_index.html");
        close_help_window();
        for (WM_SCREEN_OBJECT* o : all_under(home_page->frame))
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->visible && b->width > 0 &&
                                                       b->user_data_1 == -1004 &&
                                                       b->user_data_2 == human->team_id)
                club_link = centre_of(b);
        ASSERT_GT(club_link.x, 0) << "the manager's home names no club";

        // His club's page: the roster tab's button, then the tab with its help.
        new TEAM_PAGE(human->team_id, 1, 0);
        show(nullptr);
        auto* team_page = dynamic_cast<TEAM_PAGE*>(content_page());
        ASSERT_NE(team_page, nullptr);
        for (WM_SCREEN_OBJECT* o : all_under(team_page->panel_frame))
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->visible && b->width > 0 &&
                                                       b->user_data_2 == team_page::TAB_ROSTER &&
                                                       roster_tab.x == 0)
                roster_tab = centre_of(b);
        ASSERT_GT(roster_tab.x, 0) << "the team page shows no roster tab";
        new TEAM_PAGE(human->team_id, team_page::TAB_ROSTER, 0);
        show(nullptr);
        set_last_key(PC_KEY_F1);
        frame();
        roster_help = read_help_window("help_team_page.roster.html");
        ASSERT_FALSE(HasFailure());
        // A link of the roster tab's help inside the window's view, and the window's Back.
        HELP_DIALOG* window = shown_help_window();
        BROWSER_PANEL* panel = window->get_browser_panel();
        const WM_GRID* grid = panel->get_grid();
        HTML_LINK* link = nullptr;
        for (WM_SCREEN_OBJECT* o : all_under(window))
            if (auto* l = dynamic_cast<HTML_LINK*>(o);
                l != nullptr && link == nullptr && l->visible && l->width > 0 &&
                l->link_target.length() > 0 && l->y > grid->y + 40 &&
                l->y + l->height < grid->y + grid->height &&
                std::string(l->link_target.c_str()) != "help_team_page.roster.html")
                link = l;
        ASSERT_NE(link, nullptr) << "the roster tab's help shows no link to another page";
        link_point = centre_of(link);
        linked_file = link->link_target.c_str();
        for (WM_SCREEN_OBJECT* o : all_under(window))
            if (auto* b = dynamic_cast<WM_BUTTON*>(o);
                b != nullptr && b->visible && b->width > 0 && b->user_data_2 == BROWSER_PANEL_HELP_BACK)
                back_button = centre_of(b);
        ASSERT_GT(back_button.x, 0) << "the help window shows no Back";
        BROWSER_PANEL::follow_html_link(link, 0, 0);
        frame();
        linked_help = read_help_window(linked_file.c_str());
        BROWSER_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel), BROWSER_PANEL_HELP_BACK);
        frame();
        const HELP_VIEW back = read_help_window("help_team_page.roster.html");
        EXPECT_EQ(back.headline_pixels, roster_help.headline_pixels)
            << "Back shows another page here already";
        EXPECT_NE(linked_help.headline_pixels, roster_help.headline_pixels)
            << "the link's page reads as the roster's";
        close_help_window();
    }

    // The box shown now, settled where it stays.
    MESSAGE_BOX* settled_box()
    {
        MESSAGE_BOX* box = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* b = dynamic_cast<MESSAGE_BOX*>(o); b != nullptr && b->visible)
                box = b;
        if (box == nullptr)
            return nullptr;
        for (int i = 0, still = 0, last_x = -1, last_y = -1; i < 2000 && still < 20; ++i)
        {
            frame();
            still = box->x == last_x && box->y == last_y ? still + 1 : 0;
            last_x = box->x;
            last_y = box->y;
        }
        manager->draw_dirty_rectangles();
        return box;
    }
    // The box's Help: where it is, what the box looks like, and the help window its
    // click opens (the click as the button's own callback gives it).
    void read_box_help(MESSAGE_BOX* box, const char* expected_file, POINT& help_point, RECT& box_rect,
                       std::vector<unsigned long>& box_pixels, HELP_VIEW& view, POINT* ok_point = nullptr)
    {
        ASSERT_NE(box, nullptr);
        WM_BUTTON* help = nullptr;
        for (int32_t i = 0; i < box->record_count; ++i)
        {
            if (box->records[i].kind == DIALOG_BUTTON_HELP)
                help = box->records[i].button;
            if (box->records[i].kind == DIALOG_BUTTON_POSITIVE && ok_point != nullptr)
                *ok_point = centre_of(box->records[i].button);
        }
        ASSERT_NE(help, nullptr) << "the box has no Help";
        help_point = centre_of(help);
        // The title band and the first lines of the text: the buttons below change
        // with the focus and the pointer.
        box_rect = rect_of(box);
        box_rect.height = std::min(box_rect.height, 60);
        box_pixels = headless_rect(box_rect);
        help->fire_callback();
        frame();
        view = read_help_window(expected_file);
        ASSERT_FALSE(HasFailure());
        HELP_DIALOG* window = shown_help_window();
        window->remove_top_level_object(window, false, false);
        delete window;
        manager->close_all_dialogs(true);
        frame();
    }

    // The two boxes of the second test, built headless: the Game menu's "Quit" question
    // and the "Attention!" notice the manager's home shows when the day cannot start.
    void compute_box_views()
    {
        new MANAGER_HOME_PAGE(1);
        show(nullptr);
        ASSERT_NE(content_page(), nullptr);
        const auto entry_of = [&](int32_t menu_index, intptr_t command, POINT& menu_point, POINT& point,
                                  RECT& rect, std::vector<unsigned long>& pixels)
        {
            WM_MENU* menu = upper_area_page->menus[menu_index];
            ASSERT_NE(menu, nullptr);
            menu_point = centre_of(menu);
            menu->open_at_once();
            manager->draw_dirty_rectangles();
            for (int32_t row = 0; row < 60; ++row)
                if (WM_BUTTON* line = menu->popup_menu->get_item(row);
                    line != nullptr && line->user_data_1 == command)
                {
                    point = {line->x + 20, line->y + line->height / 2};
                    rect = rect_of(line);
                }
            pixels = headless_rect(rect);
            menu->close_at_once();
            frame();
            ASSERT_GT(point.y, 0) << "the menu has no line " << command;
        };
        ASSERT_NO_FATAL_FAILURE(
            entry_of(MENU_GAME, MAIN_MENU_QUIT, game_menu, quit_entry, quit_entry_rect, quit_entry_pixels));
        ASSERT_NO_FATAL_FAILURE(
            entry_of(MENU_PLAY, -1017, play_menu, today_entry, today_entry_rect, today_entry_pixels));
        quit_requested = 1;
        content_page()->monitor();
        ASSERT_NO_FATAL_FAILURE(read_box_help(settled_box(), "help_mb_quit.html", quit_help_point,
                                              quit_box_rect, quit_box_pixels, quit_help));
        // The day's start refused for the designation that runs out: the notice it
        // leaves is what the page shows next.
        reset_pending_alert();
        ASSERT_FALSE(world()->check_day_can_start());
        ASSERT_TRUE(get_pending_alert().pending) << "no notice for the designation";
        ASSERT_EQ(get_pending_alert().page_id, NOTICE_PAGE_TEAM);
        content_page()->monitor();
        ASSERT_NO_FATAL_FAILURE(read_box_help(settled_box(), "help_22000003.html", attention_help_point,
                                              attention_box_rect, attention_box_pixels, attention_help,
                                              &attention_ok_point));
        reset_pending_alert();
    }

    // Opens a menu of the program and waits until its line shows as built headless.
    void open_menu(POINT menu_point, const RECT& line, const std::vector<unsigned long>& pixels)
    {
        // One click: a first click after a box or the help window closed once went
        // unanswered.
        const auto open = [&] { return grab_rect(peer, window, line) == pixels; };
        send_click(peer, window, menu_point);
        wait_for(30000, open);
        save_page_picture(peer, window, "step_" + std::to_string(++steps) + "_menu.png");
        ASSERT_TRUE(open()) << "the menu did not open\n" << output();
    }
    // Waits until the box shows in the program as built headless.
    void expect_box(const RECT& box, const std::vector<unsigned long>& pixels, const std::string& step)
    {
        const bool shown = wait_for(60000, [&] { return grab_rect(peer, window, box) == pixels; });
        save_page_picture(peer, window, step + ".png");
        ASSERT_TRUE(shown) << step << ": the box does not show\n" << output();
    }

    void start_and_settle()
    {
        ASSERT_TRUE(start_program("continue_current_league"));
        ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1500, 120000)) << "the first page did not settle";
    }
    bool quiet(const RECT& r, int polls, int ms) { return wait_for_quiet_rect(peer, window, r, polls, ms); }

    // Waits until the window shows the help view (its title band and headline).
    void expect_shown(const HELP_VIEW& view, const std::string& step)
    {
        const bool shown = wait_for(30000,
                                    [&]
                                    {
                                        return grab_rect(peer, window, view.title) == view.title_pixels &&
                                               grab_rect(peer, window, view.headline) == view.headline_pixels;
                                    });
        save_page_picture(peer, window, step + ".png");
        EXPECT_TRUE(shown) << step << ": the help window does not show " << view.file << "\n" << output();
    }
    // A click that changes the screen, then its settling.
    void click_and_settle(POINT p, const std::string& what)
    {
        const RECT screen{0, 0, WIDTH, HEIGHT};
        const std::vector<unsigned long> before = grab_rect(peer, window, screen);
        send_click(peer, window, p);
        ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, screen) != before; }))
            << what << " changed nothing\n"
            << output();
        ASSERT_TRUE(quiet(screen, 6, 30000));
        save_page_picture(peer, window, "step_" + std::to_string(++steps) + ".png");
    }
    void press_and_settle(KeySym key, const std::string& what)
    {
        const RECT screen{0, 0, WIDTH, HEIGHT};
        const std::vector<unsigned long> before = grab_rect(peer, window, screen);
        kwel_test::send_program_key(peer, window, key, 0, 100000, 300000);
        ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, screen) != before; }))
            << what << " changed nothing\n"
            << output();
        ASSERT_TRUE(quiet(screen, 6, 30000));
        save_page_picture(peer, window, "step_" + std::to_string(++steps) + ".png");
    }
    // The help menu open, its entries showing as built headless.
    void open_help_menu()
    {
        // One click, also right after the help window closed.
        const auto open = [&] { return grab_rect(peer, window, entry_rect) == entry_pixels; };
        send_click(peer, window, help_menu);
        wait_for(30000, open);
        save_page_picture(peer, window, "step_" + std::to_string(++steps) + "_menu.png");
        ASSERT_TRUE(open()) << "the help menu did not open\n" << output();
    }

    std::string cust;
    RECT entry_rect;
    std::vector<unsigned long> entry_pixels;
    POINT help_menu, help_entry, index_entry, club_link, roster_tab, link_point, back_button;
    std::string linked_file;
    int steps = 0;
    HELP_VIEW home_help, index_help, roster_help, linked_help;
    PLAYER* dfa_player = nullptr;
    POINT game_menu, play_menu, quit_entry, today_entry, quit_help_point, attention_help_point,
        attention_ok_point;
    RECT quit_entry_rect, today_entry_rect, quit_box_rect, attention_box_rect;
    std::vector<unsigned long> quit_entry_pixels, today_entry_pixels, quit_box_pixels, attention_box_pixels;
    HELP_VIEW quit_help, attention_help;
};

TEST_F(HelpProgram, TheMainMenuF1AndAHelpLinkOpenTheirPagesInTheHelpWindow)
{
    start_and_settle();
    save_page_picture(peer, window, "0_home.png");
    // The main menu's "HELP (F1)" on the manager's home: the home page's help.
    ASSERT_NO_FATAL_FAILURE(open_help_menu());
    ASSERT_NO_FATAL_FAILURE(click_and_settle(help_entry, "\"HELP (F1)\""));
    expect_shown(home_help, "1_home_help");
    ASSERT_NO_FATAL_FAILURE(press_and_settle(XK_Return, "Return in the help window"));
    // "Help Index": the index.
    ASSERT_NO_FATAL_FAILURE(open_help_menu());
    ASSERT_NO_FATAL_FAILURE(click_and_settle(index_entry, "\"Help Index\""));
    expect_shown(index_help, "2_help_index");
    ASSERT_NO_FATAL_FAILURE(press_and_settle(XK_Return, "Return in the help window"));
    // His club's Roster tab and F1 there: the roster tab's help.
    ASSERT_NO_FATAL_FAILURE(click_and_settle(club_link, "his club's link"));
    ASSERT_NO_FATAL_FAILURE(click_and_settle(roster_tab, "the roster tab"));
    save_page_picture(peer, window, "3_roster.png");
    ASSERT_NO_FATAL_FAILURE(press_and_settle(XK_F1, "F1 on the roster tab"));
    expect_shown(roster_help, "4_roster_help");
    // A link inside the help page, then the window's Back.
    ASSERT_NO_FATAL_FAILURE(click_and_settle(link_point, "the help page's link"));
    expect_shown(linked_help, "5_linked_help");
    ASSERT_NO_FATAL_FAILURE(click_and_settle(back_button, "the help window's Back"));
    expect_shown(roster_help, "6_back");
    ASSERT_NO_FATAL_FAILURE(press_and_settle(XK_Return, "Return in the help window"));
    save_page_picture(peer, window, "7_closed.png");

    stop_program();
    pid = -1;
    const std::string output = kwel_test::read_file(log);
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
    // The program wrote its help pages into the folder it was given.
    EXPECT_TRUE(fs::exists(cust + "/help/help_team_page.roster.html"));
}

// The two boxes a user meets first with a Help button: the "Quit Program" question of
// the Game menu's "Quit", and the "Attention!" notice "Auto-Play Today" stops behind
// when a designation of his club runs out. Each box's Help opens the help window on the
// box's own page (its headline as the same page draws it headless), and the box still
// waits behind the window once it is closed.
TEST_F(HelpProgram, TheQuitAndAttentionBoxesHelpOpensTheirOwnPages)
{
    ASSERT_NO_FATAL_FAILURE(compute_box_views());
    start_and_settle();
    ASSERT_NO_FATAL_FAILURE(open_menu(game_menu, quit_entry_rect, quit_entry_pixels));
    ASSERT_NO_FATAL_FAILURE(click_and_settle(quit_entry, "the Game menu's \"Quit\""));
    ASSERT_NO_FATAL_FAILURE(expect_box(quit_box_rect, quit_box_pixels, "8_quit_box"));
    ASSERT_NO_FATAL_FAILURE(click_and_settle(quit_help_point, "the quit box's Help"));
    expect_shown(quit_help, "9_quit_help");
    ASSERT_NO_FATAL_FAILURE(press_and_settle(XK_Return, "Return in the help window"));
    ASSERT_NO_FATAL_FAILURE(expect_box(quit_box_rect, quit_box_pixels, "10_quit_box_again"));
    ASSERT_NO_FATAL_FAILURE(press_and_settle(XK_Escape, "Escape on the quit box"));
    ASSERT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "the program ended on No";

    ASSERT_NO_FATAL_FAILURE(open_menu(play_menu, today_entry_rect, today_entry_pixels));
    send_click(peer, window, today_entry);
    ASSERT_NO_FATAL_FAILURE(expect_box(attention_box_rect, attention_box_pixels, "11_attention_box"));
    ASSERT_TRUE(quiet(attention_box_rect, 6, 30000));
    ASSERT_NO_FATAL_FAILURE(click_and_settle(attention_help_point, "the Attention box's Help"));
    expect_shown(attention_help, "12_attention_help");
    ASSERT_NO_FATAL_FAILURE(press_and_settle(XK_Return, "Return in the help window"));
    save_page_picture(peer, window, "13_help_closed.png");
    // The box still waits, over the page the notice names; OK closes it.
    ASSERT_NO_FATAL_FAILURE(expect_box(attention_box_rect, attention_box_pixels, "14_attention_box_again"));
    ASSERT_GT(attention_ok_point.x, 0);
    ASSERT_NO_FATAL_FAILURE(click_and_settle(attention_ok_point, "the Attention box's OK"));
    EXPECT_NE(grab_rect(peer, window, attention_box_rect), attention_box_pixels) << "OK left the box up";
    save_page_picture(peer, window, "15_after_ok.png");

    stop_program();
    pid = -1;
    const std::string output = kwel_test::read_file(log);
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
    // Both pages were written from their own content, none from the stand-in.
    for (const char* page : {"help_mb_quit.html", "help_22000003.html"})
    {
        const std::string text = kwel_test::read_file(cust + "/help/" + page);
        EXPECT_NE(text.find("<h2>"), std::string::npos) << page;
        EXPECT_EQ(text.find("File name ="), std::string::npos) << page;
    }
}
} // namespace help_program_test
