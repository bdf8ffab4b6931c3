// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game: the Game menu's "Game Setup", the "League Setup" section, the
// "Names & Affiliations" tab; keys typed into the league name edit rename the league in
// the frame title and on its button at once; "Add Minor League" and "Triple A" add the
// league with "(AAA)"; the Functions menu offers "Edit League Structure" disabled; "Save
// Game" stores both, as the game opened afresh shows. Then "Database Info" and its Tools
// menu's "Create SQL dump for MySQL" write the dump files into the game's import_export
// folder. In a preseason league the Functions menu's "Expand League & Expansion Draft"
// opens the expansion wizard over the page and its "Cancel" closes it, the game left as
// it was. Every point and every expected pixel comes from the same pages built headless.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <tuple>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "common/test_files.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "dialogs/league/expansion_dialog.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/shell/database_info_page.h"
#include "pages/shell/main_menu_commands.h"
#include "platform/image_cache.h"
#include "platform/window.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
constexpr const char* PROGRAM = "bin/vorn";
constexpr const char* WINDOW_TITLE = "Vorn Baseball 9";
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;
constexpr int32_t SCHEDULE_PAGE = 16;

void save_picture(Display* peer, Window window, const char* name)
{
    const fs::path folder = fs::current_path() / "test_work" / "game_setup_program";
    fs::create_directories(folder);
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), name);
}

// The line of an open menu that sends the command (or carries the text).
WM_BUTTON* menu_line(WM_MENU* menu, intptr_t command, const char* text = nullptr)
{
    for (int32_t row = 0; menu != nullptr && menu->popup_menu != nullptr && row < 80; ++row)
        if (WM_BUTTON* line = menu->popup_menu->get_item(row))
            if ((text == nullptr && line->user_data_1 == command) ||
                (text != nullptr && std::string(line->get_text()) == text))
                return line;
    return nullptr;
}

WM_BUTTON* tab_named(PANEL_FRAME* frame, const char* caption)
{
    for (int32_t i = 0; frame != nullptr && i < frame->tab_buttons.count; ++i)
        if (auto* b = static_cast<WM_BUTTON*>(frame->tab_buttons.items[i]); b != nullptr && caption == std::string(b->get_text()))
            return b;
    return nullptr;
}

// A text edit of the page's grids sending the command.
WM_TEXT_EDIT* find_edit(WM_SCREEN_OBJECT* root, int32_t command)
{
    std::vector<WM_SCREEN_OBJECT*> todo{root};
    while (!todo.empty())
    {
        WM_SCREEN_OBJECT* o = todo.back();
        todo.pop_back();
        if (o == nullptr)
            continue;
        if (auto* e = dynamic_cast<WM_TEXT_EDIT*>(o); e != nullptr && e->user_data_2 == command)
            return e;
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                for (int16_t c = 0; c < 5; ++c)
                    todo.push_back(grid->get_cell(c, r));
        for (WM_SCREEN_OBJECT* c : o->get_children())
            todo.push_back(c);
    }
    return nullptr;
}

class GameSetupProgram : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        if (access(PROGRAM, X_OK) != 0)
            GTEST_SKIP() << PROGRAM << " is not built";
        display_name = kwel_test::display_for_depth(24);
        if (display_name.empty())
            GTEST_SKIP() << "no X server (Xvfb missing?)";
        XSetErrorHandler(kwel_test::ignore_x_errors);
        home = kwel_test::make_temp_folder("gamesetuphome");
        saved_games = home + "/.Vornworks/VORN Baseball 9/config/saved_games";
        fs::create_directories(saved_games);
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        import_export = database->import_export_folder->get_path();
        PAGE_LINK schedule;
        schedule.page_id = SCHEDULE_PAGE;
        schedule.write_long(1);
        schedule.write_byte(0);
        schedule.set_title_string("Test League Schedule");
        page_link_lists.home_link.copy_from(schedule);
        APP_FRAMEWORK::save_bookmark_page_links();
        LOCAL_USER profile;
        profile.last_game_name = "schedule.lg";
        profile.show_start_dialog = 0;
        profile.current_league_id = 1;
        const std::string app_data = home + "/.Vornworks/VORN Baseball 9/data";
        fs::create_directories(app_data + "/config");
        ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data), profile));
        compute_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        if (peer != nullptr)
            XCloseDisplay(peer);
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        manager->close_all_dialogs(true);
        reset_gui_skin();
        get_image_cache().free_all();
        SchedulePagesTest::TearDown();
    }

    template <typename PAGE> PAGE* shown()
    {
        manager->show_area(AREA_CONTENT);
        frame();
        manager->set_current_area(AREA_CONTENT);
        manager->draw_dirty_rectangles();
        return dynamic_cast<PAGE*>(content_page());
    }

    // Where the shipped skin puts each control of the steps on a window of the program's
    // size: the same pages built headless.
    void compute_points()
    {
        ASSERT_TRUE(program_screen::load_shipped_skin("skin"));
        manager.reset();
        ASSERT_TRUE(open_headless_screen(WIDTH, HEIGHT));
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        new LEAGUE_SCHEDULE_PAGE();
        ASSERT_NE(shown<LEAGUE_SCHEDULE_PAGE>(), nullptr);

        WM_MENU* menu = upper_area_page->menus[MENU_GAME];
        ASSERT_NE(menu, nullptr);
        game_menu = centre_of(menu);
        menu->open_at_once();
        manager->draw_dirty_rectangles();
        for (auto [command, point, rect] : {std::tuple{MAIN_MENU_GAME_SETUP, &setup_line, &setup_rect},
                                            std::tuple{MAIN_MENU_DATABASE_INFO, &info_line, &info_rect},
                                            std::tuple{MAIN_MENU_SAVE_GAME, &save_line, &save_rect}})
        {
            WM_BUTTON* line = menu_line(menu, command);
            ASSERT_NE(line, nullptr) << command;
            *point = {line->x + 20, line->y + line->height / 2};
            *rect = rect_of(line);
        }
        setup_pixels = headless_rect(setup_rect);
        menu->close_at_once();

        // Global Setup, as the menu opens it; its "League Setup" tab.
        new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_GLOBAL_SETUP);
        GAME_SETUP_PAGE* page = shown<GAME_SETUP_PAGE>();
        ASSERT_NE(page, nullptr);
        WM_BUTTON* tab = tab_named(page->section_frame, "League Setup");
        ASSERT_NE(tab, nullptr);
        league_setup_tab = centre_of(tab);
        global_pixels = headless_rect(rect_of(tab));
        global_tab_rect = rect_of(tab);

        new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
        page = shown<GAME_SETUP_PAGE>();
        ASSERT_NE(page, nullptr);
        tab = tab_named(page->league_frame, "Names & Affiliations");
        ASSERT_NE(tab, nullptr);
        names_tab = centre_of(tab);
        names_tab_rect = rect_of(tab);
        names_tab_before = headless_rect(names_tab_rect);

        new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_NAMES, GAME_SETUP_SECTION_LEAGUE_SETUP);
        page = shown<GAME_SETUP_PAGE>();
        ASSERT_NE(page, nullptr);
        names_tab_after = headless_rect(names_tab_rect);
        WM_TEXT_EDIT* edit = find_edit(page->league_frame, GAME_SETUP_LEAGUE_NAME);
        ASSERT_NE(edit, nullptr);
        name_edit = {edit->x + edit->width - 6, edit->y + edit->height / 2};
        auto* button = dynamic_cast<WM_BUTTON*>(page->league_list->get_cell(0, 1));
        ASSERT_NE(button, nullptr);
        league_button_rect = rect_of(button);
        ASSERT_NE(page->minor_league_menu, nullptr);
        minor_menu = centre_of(page->minor_league_menu);
        page->minor_league_menu->open_at_once();
        manager->draw_dirty_rectangles();
        WM_BUTTON* triple_a = menu_line(page->minor_league_menu, 0, "Triple A");
        ASSERT_NE(triple_a, nullptr);
        triple_a_line = {triple_a->x + 20, triple_a->y + triple_a->height / 2};
        triple_a_rect = rect_of(triple_a);
        triple_a_pixels = headless_rect(triple_a_rect);
        page->minor_league_menu->close_at_once();
        ASSERT_NE(page->functions_menu, nullptr);
        functions_menu = centre_of(page->functions_menu);
        page->functions_menu->open_at_once();
        manager->draw_dirty_rectangles();
        const char* structure_text = league->league_state == 0 || league->league_state == 4
                                         ? "Edit League Structure"
                                         : "Edit League Structure (only available during preseason or offseason)";
        WM_BUTTON* structure = menu_line(page->functions_menu, 0, structure_text);
        ASSERT_NE(structure, nullptr);
        EXPECT_FALSE(structure->enabled);
        structure_rect = rect_of(structure);
        structure_pixels = headless_rect(structure_rect);
        page->functions_menu->close_at_once();
        new DATABASE_INFO_PAGE();
        DATABASE_INFO_PAGE* info = shown<DATABASE_INFO_PAGE>();
        ASSERT_NE(info, nullptr);
        ASSERT_NE(info->tools_menu, nullptr);
        tools_menu = centre_of(info->tools_menu);
        tools_rect = rect_of(info->tools_menu);
        tools_pixels = headless_rect(tools_rect);
        ASSERT_NE(info->details, nullptr);
        details_rect = rect_of(info->details);
        info->tools_menu->open_at_once();
        manager->draw_dirty_rectangles();
        WM_BUTTON* mysql = menu_line(info->tools_menu, 0, "Create SQL dump for MySQL");
        ASSERT_NE(mysql, nullptr);
        mysql_line = {mysql->x + 20, mysql->y + mysql->height / 2};
        mysql_rect = rect_of(mysql);
        mysql_pixels = headless_rect(mysql_rect);
        info->tools_menu->close_at_once();
    }

    void start_and_settle()
    {
        log = home + "/stderr.txt";
        pid = program_process::start_logged_program(PROGRAM, "continue_current_league", home, display_name, log);
        ASSERT_GT(pid, 0);
        peer = XOpenDisplay(display_name.c_str());
        ASSERT_NE(peer, nullptr);
        window = program_process::wait_for_window_named(peer, WINDOW_TITLE, 60000);
        ASSERT_NE(0u, window);
        ASSERT_TRUE(quiet({0, 0, WIDTH, HEIGHT}, 10, 60000)) << "the first page did not settle";
    }
    bool quiet(const RECT& r, int polls, int ms) { return wait_for_quiet_rect(peer, window, r, polls, ms); }
    bool shows(const RECT& r, const std::vector<unsigned long>& pixels, int ms = 30000)
    {
        return wait_for(ms, [&] { return grab_rect(peer, window, r) == pixels; });
    }
    void open_game_menu_line(POINT line, const RECT& rect, const std::vector<unsigned long>* pixels)
    {
        send_click(peer, window, game_menu);
        if (pixels != nullptr)
            ASSERT_TRUE(shows(rect, *pixels, 20000)) << "the Game menu did not open\n" << kwel_test::read_file(log);
        else
            ASSERT_TRUE(quiet({0, 0, WIDTH, HEIGHT}, 4, 20000));
        send_click(peer, window, line);
    }

    std::string display_name, home, log, import_export;
    pid_t pid = -1;
    Display* peer = nullptr;
    Window window = 0;
    POINT game_menu, setup_line, info_line, save_line, league_setup_tab, names_tab, name_edit, minor_menu,
        triple_a_line, functions_menu, tools_menu, mysql_line;
    RECT setup_rect, info_rect, save_rect, global_tab_rect, names_tab_rect, league_button_rect, triple_a_rect,
        structure_rect, tools_rect, mysql_rect, details_rect;
    std::vector<unsigned long> setup_pixels, global_pixels, names_tab_before, names_tab_after, triple_a_pixels,
        structure_pixels, tools_pixels, mysql_pixels;
};

TEST_F(GameSetupProgram, RenameAndAddATripleALeagueOnThePageSaveThemAndDumpTheDatabase)
{
    start_and_settle();
    const RECT screen{0, 0, WIDTH, HEIGHT};
    open_game_menu_line(setup_line, setup_rect, &setup_pixels);
    ASSERT_TRUE(shows(global_tab_rect, global_pixels)) << "Game Setup did not open\n" << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    save_picture(peer, window, "1_global_setup.png");
    send_click(peer, window, league_setup_tab);
    ASSERT_TRUE(shows(names_tab_rect, names_tab_before)) << "League Setup did not open\n" << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    save_picture(peer, window, "2_league_setup.png");
    send_click(peer, window, names_tab);
    ASSERT_TRUE(shows(names_tab_rect, names_tab_after)) << "the Names tab did not open\n" << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    save_picture(peer, window, "3_names.png");

    // Keys into the league name: the button in the list follows at once.
    const std::vector<unsigned long> button_before = grab_rect(peer, window, league_button_rect);
    send_click(peer, window, name_edit);
    kwel_test::send_program_key(peer, window, XK_End, 0, 60000, 60000);
    kwel_test::send_program_text(peer, window, " xy", 60000, 60000);
    ASSERT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, league_button_rect) != button_before; }))
        << "the league button did not follow the typed name\n"
        << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    save_picture(peer, window, "4_renamed.png");

    // The Functions menu: "Edit League Structure" shows, disabled.
    send_click(peer, window, functions_menu);
    EXPECT_TRUE(shows(structure_rect, structure_pixels, 20000)) << "the Functions menu differs\n" << kwel_test::read_file(log);
    save_picture(peer, window, "5_functions.png");
    send_click(peer, window, functions_menu);
    ASSERT_TRUE(quiet(screen, 4, 30000));

    // "Add Minor League", "Triple A": the box, closed with Return.
    send_click(peer, window, minor_menu);
    ASSERT_TRUE(shows(triple_a_rect, triple_a_pixels, 20000)) << "the minor league menu did not open\n"
                                                              << kwel_test::read_file(log);
    send_click(peer, window, triple_a_line);
    ASSERT_TRUE(quiet(screen, 6, 60000));
    save_picture(peer, window, "6_triple_a.png");
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    ASSERT_TRUE(quiet(screen, 6, 60000));
    save_picture(peer, window, "7_after_box.png");

    // "Save Game".
    const auto saved_before = fs::last_write_time(saved_games + "/schedule.lg/world.dat");
    open_game_menu_line(save_line, save_rect, nullptr);
    ASSERT_TRUE(wait_for(60000, [&] { return fs::last_write_time(saved_games + "/schedule.lg/world.dat") != saved_before; }))
        << "the game was not saved\n"
        << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 6, 60000));
    save_picture(peer, window, "8_saved.png");

    // "Database Info", Tools, "Create SQL dump for MySQL".
    open_game_menu_line(info_line, info_rect, nullptr);
    ASSERT_TRUE(shows(tools_rect, tools_pixels)) << "Database Info did not open\n" << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    save_picture(peer, window, "9_database_info.png");
    const std::vector<unsigned long> shown_counts = grab_rect(peer, window, details_rect);
    send_click(peer, window, tools_menu);
    ASSERT_TRUE(shows(mysql_rect, mysql_pixels, 20000)) << "the Tools menu did not open\n" << kwel_test::read_file(log);
    send_click(peer, window, mysql_line);
    auto sql_files = [&]
    {
        int n = 0;
        std::error_code error;
        if (fs::is_directory(import_export, error))
            for (const auto& entry : fs::directory_iterator(import_export, error))
                n += entry.path().extension() == ".sql" ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(wait_for(60000, [&] { return sql_files() > 0; })) << "no dump files\n" << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 6, 60000));
    save_picture(peer, window, "10_dumped.png");

    kill(pid, SIGTERM);
    const int status = program_process::wait_for_exit(pid, 60000);
    if (status == -1)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
    const std::string output = kwel_test::read_file(log);
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;

    // The game opened afresh holds the new name and the new league.
    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    ASSERT_NE(database->get_league(1), nullptr);
    EXPECT_EQ("Test League xy", std::string(database->get_league(1)->name.c_str()));
    bool triple_a = false;
    for (int32_t i = 0; i < database->world->leagues.count; ++i)
        if (const auto* l = static_cast<const LEAGUE*>(database->world->leagues.items[i]))
            triple_a = triple_a || (l->parent_league_id == 1 && l->league_level == 2 && !l->deleted);
    EXPECT_TRUE(triple_a);
    // The counts the window showed are those of the saved game, as the page built here
    // from it shows them.
    database->game_loaded = 1;
    new DATABASE_INFO_PAGE();
    ASSERT_NE(shown<DATABASE_INFO_PAGE>(), nullptr);
    EXPECT_TRUE(headless_rect(details_rect) == shown_counts) << "the counts differ";
}
TEST_F(GameSetupProgram, InThePreseasonTheFunctionsMenuOpensTheExpansionWizardAndCancelClosesIt)
{
    // A preseason league, saved so; the points and pixels from the same pages headless.
    league->league_state = 0;
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
    GAME_SETUP_PAGE* page = shown<GAME_SETUP_PAGE>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->functions_menu, nullptr);
    page->functions_menu->open_at_once();
    manager->draw_dirty_rectangles();
    WM_BUTTON* expand = menu_line(page->functions_menu, GAME_SETUP_EXPAND_LEAGUE);
    ASSERT_NE(expand, nullptr);
    EXPECT_TRUE(expand->enabled);
    const POINT expand_line{expand->x + 20, expand->y + expand->height / 2};
    const RECT expand_rect = rect_of(expand);
    const std::vector<unsigned long> expand_pixels = headless_rect(expand_rect);
    page->functions_menu->close_at_once();
    manager->draw_dirty_rectangles();
    WM_SCRIPT dummy(true);
    page->handle_page(&dummy, GAME_SETUP_EXPAND_LEAGUE, 0);
    frame();
    manager->draw_dirty_rectangles();
    EXPANSION_DIALOG* wizard = nullptr;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* d = dynamic_cast<EXPANSION_DIALOG*>(o))
            wizard = d;
    ASSERT_NE(wizard, nullptr);
    // The title bar and the team-count row: nothing there blinks.
    const RECT title_rect{wizard->x, wizard->y, wizard->width, 60};
    const std::vector<unsigned long> title_pixels = headless_rect(title_rect);
    const POINT cancel = centre_of(wizard->cancel_button);
    manager->close_all_dialogs(true);

    start_and_settle();
    const RECT screen{0, 0, WIDTH, HEIGHT};
    open_game_menu_line(setup_line, setup_rect, &setup_pixels);
    ASSERT_TRUE(shows(global_tab_rect, global_pixels)) << "Game Setup did not open\n" << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, league_setup_tab);
    ASSERT_TRUE(shows(names_tab_rect, names_tab_before)) << "League Setup did not open\n" << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, functions_menu);
    ASSERT_TRUE(shows(expand_rect, expand_pixels, 20000)) << "the Functions menu differs\n" << kwel_test::read_file(log);
    send_click(peer, window, expand_line);
    EXPECT_TRUE(shows(title_rect, title_pixels, 30000)) << "the wizard did not open\n" << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    save_picture(peer, window, "11_expansion_wizard.png");
    send_click(peer, window, cancel);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, title_rect) != title_pixels; }))
        << "the wizard did not close\n" << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    save_picture(peer, window, "12_wizard_closed.png");

    kill(pid, SIGTERM);
    const int status = program_process::wait_for_exit(pid, 60000);
    if (status == -1)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
    const std::string output = kwel_test::read_file(log);
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
}
} // namespace
