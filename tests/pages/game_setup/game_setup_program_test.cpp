// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game: the Game menu's "Game Setup", the "League Setup" section, the
// "Names & Affiliations" tab; keys typed into the league name edit rename the league in
// the frame title and on its button at once; "Add Minor League" and "Triple A" add the
// league with "(AAA)"; the Functions menu offers "Edit League Structure" disabled; "Save
// Game" stores both, as the game opened afresh shows. Then "Database Info" and its Tools
// menu's "Create SQL dump for MySQL" write the dump files into the game's import_export
// folder. In a preseason league the Functions menu's "Expand League & Expansion Draft"
// opens the expansion wizard over the page and its "Cancel" closes it, the game left as
// it was; two clubs typed into it and placed by its lists are made by "Expand League" and
// saved. The first run again on a 1280 x 1024 screen, the game opened through the start
// screen's "Load Game" and its load dialog. In the preseason "Edit League Structure"
// opens the configuration page, where a club is renamed, one removed and one added, all
// kept by the save. Every point and every expected pixel comes
// from the same pages built headless at the window's size.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "common/test_files.h"
#include "dialogs/league/expansion_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database_save_set.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_league_settings.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/new_game/rules_tab.h"
#include "pages/schedule/edit_schedule_page.h"
#include "pages/shell/database_info_page.h"
#include "pages/shell/main_menu_commands.h"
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
using namespace program_driver;
using namespace program_session;
// The window of the program's first size; a test may run at another.
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;
constexpr int32_t SCHEDULE_PAGE = 16;

void save_setup_picture(Display* peer, Window window, const char* name, int width = WIDTH,
                        int height = HEIGHT)
{
    const fs::path folder = fs::current_path() / "test_work" / "game_setup_program";
    fs::create_directories(folder);
    program_screen::save_window_png(peer, window, width, height, folder.string(), name);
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
        if (auto* b = static_cast<WM_BUTTON*>(frame->tab_buttons.items[i]);
            b != nullptr && caption == std::string(b->get_text()))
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

class GameSetupProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("gamesetuphome");
        saved_games = saved_games_folder();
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
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        // The window of the 1280 x 1024 screen.
        if (width != WIDTH)
            kwel_test::write_file(app_data_folder() + "/config/app", "WINDOW_SIZE\n\t1\n");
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
        ASSERT_TRUE(program_screen_here::open(manager, width, height));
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
        const char* structure_text =
            league->league_state == 0 || league->league_state == 4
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
        ASSERT_TRUE(start_program(start_argument));
        XWindowAttributes attributes{};
        XGetWindowAttributes(peer, window, &attributes);
        ASSERT_EQ(attributes.width, width) << "the window's size";
        ASSERT_EQ(attributes.height, height) << "the window's size";
        ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, width, height, 1500, 120000))
            << "the first page did not settle";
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
            ASSERT_TRUE(shows(rect, *pixels, 20000)) << "the Game menu did not open\n" << output();
        else
            ASSERT_TRUE(quiet({0, 0, width, height}, 4, 20000));
        send_click(peer, window, line);
    }

    void rename_add_save_and_dump();
    // "Save Game" from the Game menu, waited for until the new save is committed whole.
    void save_through_menu()
    {
        const std::string folder = saved_games + "/schedule.lg";
        std::error_code error;
        const auto before = fs::last_write_time(folder + "/world.dat", error);
        open_game_menu_line(save_line, save_rect, nullptr);
        ASSERT_TRUE(wait_for(60000,
                             [&]
                             {
                                 std::error_code e;
                                 return fs::last_write_time(folder + "/world.dat", e) != before && !e &&
                                        !fs::exists(folder + "/" + DATABASE_COMMIT_RECORD_NAME, e);
                             }))
            << "the game was not saved\n"
            << output();
        ASSERT_TRUE(quiet({0, 0, width, height}, 6, 60000));
    }
    // Every file of the saved game, the save time of its header and the checksum list
    // left out: they differ from one save to the next.
    std::map<std::string, database_game_fixture::Bytes> saved_files() const
    {
        std::map<std::string, database_game_fixture::Bytes> files;
        for (const auto& entry : fs::directory_iterator(saved_games + "/schedule.lg"))
            if (entry.is_regular_file())
            {
                const std::string name = entry.path().filename().string();
                files[name] = database_game_fixture::without_save_time(
                    database_game_fixture::read_bytes(entry.path().string()), name);
            }
        return files;
    }
    // The fixture's league is made without the rules a new game gives: its dates keep the
    // record's first year and its draft has no rounds. A game's league has them in its
    // season, as the new game and every season's start leave them.
    void give_league_its_season_dates()
    {
        const auto year = static_cast<int16_t>(league->season_year);
        league->roster_expand_date.set_date(1, 9, year);
        league->draft_date.set_date(15, 6, year);
        league->trade_deadline_date.set_date(31, 7, year);
        league->rules_amateur_draft_rounds = 20;
    }
    // Ends the program as a window manager closing it does, and looks at its log.
    void quit_program()
    {
        stop_program();
        pid = -1;
        XCloseDisplay(peer);
        peer = nullptr;
        const std::string output = kwel_test::read_file(log);
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
        EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
    }
    // The saved game opened afresh here, as the program left it.
    void reopen_saved_game()
    {
        reset_databases();
        database = new DATABASE("schedule.lg");
        db = database;
        ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    }
    // Saves the window's picture under the test's prefix.
    void picture(const std::string& name)
    {
        save_setup_picture(peer, window, (picture_prefix + name).c_str(), width, height);
    }

    int width = WIDTH;
    int height = HEIGHT;
    const char* start_argument = "continue_current_league";
    std::string picture_prefix;
    std::string import_export;
    POINT game_menu, setup_line, info_line, save_line, league_setup_tab, names_tab, name_edit, minor_menu,
        triple_a_line, functions_menu, tools_menu, mysql_line;
    RECT setup_rect, info_rect, save_rect, global_tab_rect, names_tab_rect, league_button_rect, triple_a_rect,
        structure_rect, tools_rect, mysql_rect, details_rect;
    std::vector<unsigned long> setup_pixels, global_pixels, names_tab_before, names_tab_after,
        triple_a_pixels, structure_pixels, tools_pixels, mysql_pixels;
};

// The steps of the first run once the program shows its first page of the game.
void GameSetupProgram::rename_add_save_and_dump()
{
    const RECT screen{0, 0, width, height};
    open_game_menu_line(setup_line, setup_rect, &setup_pixels);
    ASSERT_TRUE(shows(global_tab_rect, global_pixels)) << "Game Setup did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    picture("1_global_setup.png");
    send_click(peer, window, league_setup_tab);
    // The pointer leaves the tab strip: on a wide window the tab it clicked gives its place
    // to another tab, which would show the hover look the headless page lacks.
    kwel_test::send_motion(peer, window, width / 2, 40);
    const bool league_setup = shows(names_tab_rect, names_tab_before);
    picture("2_league_setup.png");
    ASSERT_TRUE(league_setup) << "League Setup did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, names_tab);
    ASSERT_TRUE(shows(names_tab_rect, names_tab_after)) << "the Names tab did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    picture("3_names.png");

    // Keys into the league name: the button in the list follows at once.
    const std::vector<unsigned long> button_before = grab_rect(peer, window, league_button_rect);
    send_click(peer, window, name_edit);
    kwel_test::send_program_key(peer, window, XK_End, 0, 60000, 60000);
    kwel_test::send_program_text(peer, window, " xy", 60000, 60000);
    ASSERT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, league_button_rect) != button_before; }))
        << "the league button did not follow the typed name\n"
        << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    picture("4_renamed.png");

    // The Functions menu: "Edit League Structure" shows, disabled.
    send_click(peer, window, functions_menu);
    EXPECT_TRUE(shows(structure_rect, structure_pixels, 20000)) << "the Functions menu differs\n" << output();
    picture("5_functions.png");
    send_click(peer, window, functions_menu);
    ASSERT_TRUE(quiet(screen, 4, 30000));

    // "Add Minor League", "Triple A": the box, closed with Return.
    send_click(peer, window, minor_menu);
    ASSERT_TRUE(shows(triple_a_rect, triple_a_pixels, 20000)) << "the minor league menu did not open\n"
                                                              << output();
    send_click(peer, window, triple_a_line);
    ASSERT_TRUE(quiet(screen, 6, 60000));
    picture("6_triple_a.png");
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    ASSERT_TRUE(quiet(screen, 6, 60000));
    picture("7_after_box.png");

    // "Save Game".
    const auto saved_before = fs::last_write_time(saved_games + "/schedule.lg/world.dat");
    open_game_menu_line(save_line, save_rect, nullptr);
    ASSERT_TRUE(wait_for(
        60000, [&] { return fs::last_write_time(saved_games + "/schedule.lg/world.dat") != saved_before; }))
        << "the game was not saved\n"
        << output();
    ASSERT_TRUE(quiet(screen, 6, 60000));
    picture("8_saved.png");

    // "Database Info", Tools, "Create SQL dump for MySQL".
    open_game_menu_line(info_line, info_rect, nullptr);
    ASSERT_TRUE(shows(tools_rect, tools_pixels)) << "Database Info did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    picture("9_database_info.png");
    const std::vector<unsigned long> shown_counts = grab_rect(peer, window, details_rect);
    send_click(peer, window, tools_menu);
    ASSERT_TRUE(shows(mysql_rect, mysql_pixels, 20000)) << "the Tools menu did not open\n" << output();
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
    EXPECT_TRUE(wait_for(60000, [&] { return sql_files() > 0; })) << "no dump files\n" << output();
    ASSERT_TRUE(quiet(screen, 6, 60000));
    picture("10_dumped.png");

    stop_program_and_expect_clean_output();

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

TEST_F(GameSetupProgram, RenameAndAddATripleALeagueOnThePageSaveThemAndDumpTheDatabase)
{
    start_and_settle();
    rename_add_save_and_dump();
}

// The same steps on the 1280 x 1024 screen, the game opened from the start screen's
// "Load Game" and its load dialog instead of continued.
class GameSetupProgramLoaded : public GameSetupProgram
{
  protected:
    void SetUp() override
    {
        // The 1280 x 984 window of a 1280 x 1024 screen, cut by the program to the desktop
        // less its side borders.
        width = 1270;
        height = 984;
        start_argument = "vorn";
        picture_prefix = "loaded_";
        GameSetupProgram::SetUp();
    }

    // The start screen's "Load Game" row, the dialog centred over it, the one stored
    // game, "Load".
    void load_through_dialog()
    {
        picture("0_start_screen.png");
        const int load_left = (width - 560) / 2, load_top = (height - 420) / 2;
        const RECT dialog{load_left, load_top, 560, 420};
        const std::vector<unsigned long> before = grab_rect(peer, window, dialog);
        send_click(peer, window, {66, 16 + 76 + 38});
        ASSERT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, dialog) != before; }))
            << "the load dialog did not open\n"
            << output();
        ASSERT_TRUE(quiet(dialog, 6, 20000));
        send_click(peer, window, {load_left + 70, load_top + 62});
        ASSERT_TRUE(quiet(dialog, 4, 20000));
        picture("0_load_dialog.png");
        send_click(peer, window, {load_left + 560 - 34, load_top + 420 - 19});
        ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, width, height, 1500, 120000))
            << "the loaded game did not settle";
        picture("0_loaded.png");
    }
};

TEST_F(GameSetupProgramLoaded, TheGameOpenedThroughTheLoadDialogIsRenamedExtendedSavedAndDumped)
{
    start_and_settle();
    load_through_dialog();
    rename_add_save_and_dump();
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
    const RECT screen{0, 0, width, height};
    open_game_menu_line(setup_line, setup_rect, &setup_pixels);
    ASSERT_TRUE(shows(global_tab_rect, global_pixels)) << "Game Setup did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, league_setup_tab);
    ASSERT_TRUE(shows(names_tab_rect, names_tab_before)) << "League Setup did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, functions_menu);
    ASSERT_TRUE(shows(expand_rect, expand_pixels, 20000)) << "the Functions menu differs\n" << output();
    send_click(peer, window, expand_line);
    EXPECT_TRUE(shows(title_rect, title_pixels, 30000)) << "the wizard did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    save_setup_picture(peer, window, "11_expansion_wizard.png");
    send_click(peer, window, cancel);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, title_rect) != title_pixels; }))
        << "the wizard did not close\n"
        << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    save_setup_picture(peer, window, "12_wizard_closed.png");

    stop_program_and_expect_clean_output();
}

// The same game and window: its own suite so that each suite stays short on a loaded
// machine.
class GameSetupProgramFunctions : public GameSetupProgram
{
};

TEST_F(GameSetupProgramFunctions, EditLeagueScheduleInTheFunctionsMenuOpensTheScheduleEditor)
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
    WM_BUTTON* edit = menu_line(page->functions_menu, GAME_SETUP_EDIT_SCHEDULE);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->enabled);
    const POINT edit_line{edit->x + 20, edit->y + edit->height / 2};
    const RECT edit_rect = rect_of(edit);
    const std::vector<unsigned long> edit_pixels = headless_rect(edit_rect);
    page->functions_menu->close_at_once();
    manager->draw_dirty_rectangles();
    // The editor's generate button as the headless page draws it.
    new EDIT_SCHEDULE_PAGE(1);
    EDIT_SCHEDULE_PAGE* editor = shown<EDIT_SCHEDULE_PAGE>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(std::string(league->name.c_str()) + " Schedule Editor", editor->get_main_title());
    WM_BUTTON* generate = nullptr;
    for (int32_t i = 0; i < editor->panel_frame->bottom_objects.count; ++i)
        if (auto* b = dynamic_cast<WM_BUTTON*>(
                static_cast<WM_SCREEN_OBJECT*>(editor->panel_frame->bottom_objects.items[i]));
            b != nullptr && b->user_data_1 == EDIT_SCHEDULE_GENERATE)
            generate = b;
    ASSERT_NE(generate, nullptr);
    const RECT generate_rect = rect_of(generate);
    const std::vector<unsigned long> generate_pixels = headless_rect(generate_rect);

    start_and_settle();
    const RECT screen{0, 0, width, height};
    open_game_menu_line(setup_line, setup_rect, &setup_pixels);
    ASSERT_TRUE(shows(global_tab_rect, global_pixels)) << "Game Setup did not open\n"
                                                       << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, league_setup_tab);
    ASSERT_TRUE(shows(names_tab_rect, names_tab_before)) << "League Setup did not open\n"
                                                         << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, functions_menu);
    ASSERT_TRUE(shows(edit_rect, edit_pixels, 20000)) << "the Functions menu differs\n"
                                                      << kwel_test::read_file(log);
    send_click(peer, window, edit_line);
    EXPECT_TRUE(shows(generate_rect, generate_pixels, 30000)) << "the schedule editor did not open\n"
                                                              << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    save_setup_picture(peer, window, "13_schedule_editor.png");

    stop_program_and_expect_clean_output();
}

TEST_F(GameSetupProgramFunctions, OnTheRulesTabNoLimitTakesTheRosterRowsAwayAtOnce)
{
    // Headless, the same pages: the Rules tab, its "Active Roster Size" list and the list's
    // "No Limit" line, and the tab as it stands after the choice.
    new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
    GAME_SETUP_PAGE* page = shown<GAME_SETUP_PAGE>();
    ASSERT_NE(page, nullptr);
    WM_BUTTON* rules_tab = tab_named(page->league_frame, "Rules");
    ASSERT_NE(rules_tab, nullptr);
    const POINT rules_point = centre_of(rules_tab);
    new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_RULES, GAME_SETUP_SECTION_LEAGUE_SETUP);
    page = shown<GAME_SETUP_PAGE>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->get_settings(), nullptr);
    auto* roster =
        dynamic_cast<WM_LIST_BOX*>(page->get_settings()->grid.find_control(RULES_ACTIVE_ROSTER, 0));
    ASSERT_NE(roster, nullptr);
    // Without minor leagues there is no secondary roster, so no waivers either; the
    // roster rows below the limit are there.
    ASSERT_EQ(page->get_settings()->grid.find_control(RULES_WAIVER_PERIOD, 0), nullptr);
    ASSERT_NE(page->get_settings()->grid.find_control(RULES_EXPANDED_ROSTER, 0), nullptr);
    const RECT roster_rect = rect_of(roster);
    const std::vector<unsigned long> roster_pixels = headless_rect(roster_rect);
    const POINT roster_point = centre_of(roster);
    roster->open_at_once();
    manager->draw_dirty_rectangles();
    WM_BUTTON* no_limit = menu_line(roster, 0, "No Limit");
    ASSERT_NE(no_limit, nullptr);
    const POINT no_limit_point{no_limit->x + 20, no_limit->y + no_limit->height / 2};
    const RECT no_limit_rect = rect_of(no_limit);
    const std::vector<unsigned long> no_limit_pixels = headless_rect(no_limit_rect);
    roster->close_at_once();
    manager->draw_dirty_rectangles();
    roster->selected_value = 0;
    GAME_SETUP_PAGE::handle_callback(roster, reinterpret_cast<intptr_t>(page), 0);
    page = shown<GAME_SETUP_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->get_settings()->grid.find_control(RULES_WAIVER_PERIOD, 0), nullptr);
    EXPECT_EQ(page->get_settings()->grid.find_control(RULES_DFA_PERIOD, 0), nullptr);
    EXPECT_EQ(page->get_settings()->grid.find_control(RULES_EXPANDED_ROSTER, 0), nullptr);
    EXPECT_EQ(page->get_settings()->grid.find_control(RULES_SERVICE_DAYS, 0), nullptr);
    EXPECT_NE(page->get_settings()->grid.find_control(RULES_DISABLED_LIST, 0), nullptr);
    // Below the list, away from the pointer left on the chosen line.
    WM_MANAGER* centre = page->league_frame->get_content();
    const RECT rows_rect{
        centre->x, static_cast<int16_t>(roster_rect.y + 3 * roster_rect.height), centre->width,
        static_cast<int16_t>(centre->y + centre->height - (roster_rect.y + 3 * roster_rect.height))};
    const std::vector<unsigned long> rows_after = headless_rect(rows_rect);
    // The ticket price, now on the screen: typed by keys, it shows in money form once the
    // page is built again.
    auto* ticket =
        dynamic_cast<WM_TEXT_EDIT*>(page->get_settings()->grid.find_control(RULES_TICKET_PRICE, 0));
    ASSERT_NE(ticket, nullptr);
    const RECT ticket_rect = rect_of(ticket);
    ASSERT_LT(ticket_rect.y + ticket_rect.height, centre->y + centre->height);
    const POINT ticket_end{ticket_rect.x + ticket_rect.width - 6, ticket_rect.y + ticket_rect.height / 2};
    WM_BUTTON* options_tab = tab_named(page->league_frame, "Options");
    ASSERT_NE(options_tab, nullptr);
    const POINT options_point = centre_of(options_tab);
    ticket->text.assign("1234.5");
    GAME_SETUP_PAGE::handle_callback(ticket, reinterpret_cast<intptr_t>(page), 0);
    page = shown<GAME_SETUP_PAGE>();
    ASSERT_NE(page, nullptr);
    // The next building of the tab: the Options tab and back.
    new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_RULES, GAME_SETUP_SECTION_LEAGUE_SETUP);
    page = shown<GAME_SETUP_PAGE>();
    ASSERT_NE(page, nullptr);
    auto* typed_ticket =
        dynamic_cast<WM_TEXT_EDIT*>(page->get_settings()->grid.find_control(RULES_TICKET_PRICE, 0));
    ASSERT_NE(typed_ticket, nullptr);
    EXPECT_STREQ(typed_ticket->text.c_str(), "$1,234.50");
    const std::vector<unsigned long> ticket_after = headless_rect(ticket_rect);
    WM_MENU* game = upper_area_page->menus[MENU_GAME];
    game->open_at_once();
    manager->draw_dirty_rectangles();
    ASSERT_EQ(menu_line(game, MAIN_MENU_SAVE_GAME), menu_line(game, 0, "Save Game"));
    const std::vector<unsigned long> save_pixels = headless_rect(save_rect);
    game->close_at_once();
    manager->draw_dirty_rectangles();

    // The program: Game Setup, League Setup, Rules, the list, "No Limit".
    start_and_settle();
    const RECT screen{0, 0, WIDTH, HEIGHT};
    open_game_menu_line(setup_line, setup_rect, &setup_pixels);
    ASSERT_TRUE(shows(global_tab_rect, global_pixels)) << "Game Setup did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, league_setup_tab);
    ASSERT_TRUE(shows(names_tab_rect, names_tab_before)) << "League Setup did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, rules_point);
    ASSERT_TRUE(shows(roster_rect, roster_pixels)) << "the Rules tab did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    save_setup_picture(peer, window, "20_rules.png");
    send_click(peer, window, roster_point);
    ASSERT_TRUE(shows(no_limit_rect, no_limit_pixels, 20000)) << "the list did not open\n" << output();
    send_click(peer, window, no_limit_point);
    EXPECT_TRUE(shows(rows_rect, rows_after, 30000)) << "the rows differ from the tab without waivers\n"
                                                     << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    save_setup_picture(peer, window, "21_no_limit.png");
    send_click(peer, window, ticket_end);
    ASSERT_TRUE(quiet(screen, 2, 30000));
    kwel_test::send_program_key(peer, window, XK_End, 0, 60000, 60000);
    for (int i = 0; i < 10; ++i)
        kwel_test::send_program_key(peer, window, XK_BackSpace, 0, 60000, 60000);
    kwel_test::send_program_text(peer, window, "1234.5", 60000, 60000);
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, options_point);
    ASSERT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, roster_rect) != roster_pixels; }))
        << "the Options tab did not open\n"
        << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, rules_point);
    kwel_test::send_motion(peer, window, WIDTH / 2, 40);
    const bool ticket_shown = shows(ticket_rect, ticket_after, 30000);
    save_setup_picture(peer, window, "21_ticket_typed.png");
    EXPECT_TRUE(ticket_shown) << "the typed price is not shown as $1,234.50\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));

    // The Game menu, used before to open the page, opens below its button again after
    // the list's choice: "Save Game" is where the headless page shows it and saves.
    send_click(peer, window, game_menu);
    const bool save_shown = shows(save_rect, save_pixels, 20000);
    save_setup_picture(peer, window, "22_game_menu.png");
    ASSERT_TRUE(save_shown) << "the Game menu did not open below its button\n" << output();
    const auto saved_before = fs::last_write_time(saved_games + "/schedule.lg/world.dat");
    send_click(peer, window, save_line);
    EXPECT_TRUE(wait_for(
        60000, [&] { return fs::last_write_time(saved_games + "/schedule.lg/world.dat") != saved_before; }))
        << "the game was not saved\n"
        << output();
    ASSERT_TRUE(quiet(screen, 6, 60000));

    stop_program();
    pid = -1;
    const std::string output = kwel_test::read_file(log);
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
}
} // namespace

namespace
{
// The expansion wizard and the structure editor in the window: a suite of its own, so
// that CTest runs it beside the page's other window tests.
class GameSetupProgramEditors : public GameSetupProgram
{
};

// "Expand League & Expansion Draft" gone through in the real window: two clubs named by
// keys, both placed in the first sub-league's division, "Expand League", "Save Game"; the
// game opened afresh holds both clubs there.
TEST_F(GameSetupProgramEditors, TheExpansionWizardAddsTwoClubsTypedInTheWindow)
{
    league->league_state = 0;
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    const int32_t clubs_before = league->count_teams(-1);
    new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
    GAME_SETUP_PAGE* page = shown<GAME_SETUP_PAGE>();
    ASSERT_NE(page, nullptr);
    page->functions_menu->open_at_once();
    manager->draw_dirty_rectangles();
    WM_BUTTON* expand = menu_line(page->functions_menu, GAME_SETUP_EXPAND_LEAGUE);
    ASSERT_NE(expand, nullptr);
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
    ASSERT_NE(wizard->grid, nullptr);
    const RECT title_rect{wizard->x, wizard->y, wizard->width, 60};
    const std::vector<unsigned long> title_pixels = headless_rect(title_rect);
    POINT names[2], lists[2], targets[2];
    RECT target_rects[2];
    std::vector<unsigned long> target_pixels[2];
    for (int32_t i = 0; i < 2; ++i)
    {
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(wizard->grid->get_cell(0, i + 1));
        auto* list = dynamic_cast<WM_MENU*>(wizard->grid->get_cell(3, i + 1));
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(list, nullptr);
        names[i] = centre_of(edit);
        lists[i] = centre_of(list);
        list->open_at_once();
        manager->draw_dirty_rectangles();
        WM_BUTTON* first_division = nullptr;
        for (int32_t row = 0; row < 10 && first_division == nullptr; ++row)
            if (WM_BUTTON* line = list->popup_menu->get_item(row); line != nullptr && line->user_data_2 == 0)
                first_division = line;
        ASSERT_NE(first_division, nullptr);
        targets[i] = {first_division->x + 20, first_division->y + first_division->height / 2};
        target_rects[i] = rect_of(first_division);
        target_pixels[i] = headless_rect(target_rects[i]);
        list->close_at_once();
        manager->draw_dirty_rectangles();
    }
    const POINT expand_button = centre_of(wizard->expand_button);
    manager->close_all_dialogs(true);

    start_and_settle();
    const RECT screen{0, 0, width, height};
    open_game_menu_line(setup_line, setup_rect, &setup_pixels);
    ASSERT_TRUE(shows(global_tab_rect, global_pixels)) << "Game Setup did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, league_setup_tab);
    ASSERT_TRUE(shows(names_tab_rect, names_tab_before)) << "League Setup did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, functions_menu);
    ASSERT_TRUE(shows(expand_rect, expand_pixels, 20000)) << "the Functions menu differs\n" << output();
    send_click(peer, window, expand_line);
    ASSERT_TRUE(shows(title_rect, title_pixels, 30000)) << "the wizard did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    const char* typed[2] = {"alpha", "beta"};
    for (int32_t i = 0; i < 2; ++i)
    {
        send_click(peer, window, names[i]);
        kwel_test::send_program_text(peer, window, typed[i], 60000, 60000);
        ASSERT_TRUE(quiet(screen, 4, 30000));
        send_click(peer, window, lists[i]);
        ASSERT_TRUE(shows(target_rects[i], target_pixels[i], 20000)) << "the target list did not open\n"
                                                                     << output();
        send_click(peer, window, targets[i]);
        ASSERT_TRUE(quiet(screen, 4, 30000));
    }
    save_setup_picture(peer, window, "13_expansion_entries.png");
    send_click(peer, window, expand_button);
    EXPECT_TRUE(wait_for(60000, [&] { return grab_rect(peer, window, title_rect) != title_pixels; }))
        << "the wizard did not close\n"
        << output();
    ASSERT_TRUE(quiet(screen, 6, 60000));
    save_setup_picture(peer, window, "14_expanded.png");
    // The notice naming the new clubs, closed with its OK.
    kwel_test::send_program_key(peer, window, XK_Return, 0, 150000, 300000);
    ASSERT_TRUE(quiet(screen, 4, 30000));

    const auto saved_before = fs::last_write_time(saved_games + "/schedule.lg/world.dat");
    open_game_menu_line(save_line, save_rect, nullptr);
    ASSERT_TRUE(wait_for(
        60000, [&] { return fs::last_write_time(saved_games + "/schedule.lg/world.dat") != saved_before; }))
        << "the game was not saved\n"
        << output();
    ASSERT_TRUE(quiet(screen, 6, 60000));

    stop_program();
    pid = -1;
    const std::string output = kwel_test::read_file(log);
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;

    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    LEAGUE* reopened = database->get_league(1);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->count_teams(-1), clubs_before + 2);
    EXPECT_EQ(reopened->count_teams(0), clubs_before / 2 + 2);
    std::vector<std::string> added;
    PTRARRAY list(20);
    reopened->get_division_teams(&list, 0, 0);
    for (int32_t i = 0; i < list.count; ++i)
        if (const std::string name = static_cast<const TEAM*>(list.items[i])->name.c_str();
            name == "alpha" || name == "beta")
            added.push_back(name);
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, (std::vector<std::string>{"alpha", "beta"}));
}
} // namespace

#include "pages/league/league_configuration_page.h"

namespace
{
// "Edit League Structure" in the real window: the Functions menu opens the league's
// configuration page; a club renamed by keys and Return, a club of the second sub-league
// removed through its question, a club added to the first; saved, the game opened afresh
// holds the structure as edited.
TEST_F(GameSetupProgramEditors, TheStructureEditorRenamesRemovesAndAddsClubsInTheWindow)
{
    using PAGE37 = LEAGUE_CONFIGURATION_PAGE;
    league->league_state = 0;
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    register_league_configuration_page();
    new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
    GAME_SETUP_PAGE* setup = shown<GAME_SETUP_PAGE>();
    ASSERT_NE(setup, nullptr);
    setup->functions_menu->open_at_once();
    manager->draw_dirty_rectangles();
    WM_BUTTON* structure = menu_line(setup->functions_menu, GAME_SETUP_EDIT_LEAGUE_STRUCTURE);
    ASSERT_NE(structure, nullptr);
    ASSERT_TRUE(structure->enabled);
    const POINT structure_line{structure->x + 20, structure->y + structure->height / 2};
    const RECT structure_line_rect = rect_of(structure);
    const std::vector<unsigned long> structure_line_pixels = headless_rect(structure_line_rect);
    setup->functions_menu->close_at_once();
    manager->draw_dirty_rectangles();

    // The page as it opens: its title bar, the first club's name entry, the first club of
    // the second sub-league's "Remove Team", the first division's "Add Team".
    new PAGE37(1);
    PAGE37* page = shown<PAGE37>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->grid, nullptr);
    // The frame's title bar, the opening warning row and the first sub-league's row.
    const RECT grid_area = rect_of(page->grid);
    const RECT title_rect{grid_area.x, grid_area.y - 30, grid_area.width, 70};
    const std::vector<unsigned long> title_pixels = headless_rect(title_rect);
    PTRARRAY first_division(10), second_division(10);
    league->get_division_teams(&first_division, 0, 0);
    league->get_division_teams(&second_division, 1, 0);
    first_division.sort(compare_teams_by_name, 1);
    second_division.sort(compare_teams_by_name, 1);
    const auto* renamed = static_cast<const TEAM*>(first_division.items[0]);
    const auto* removed = static_cast<const TEAM*>(second_division.items[0]);
    const std::string new_name = std::string(renamed->name.c_str()) + " x";
    const int32_t renamed_id = renamed->team_id;
    const int32_t removed_id = removed->team_id;
    POINT name_entry{}, remove_button{}, add_button{};
    for (int32_t r = 0; page->grid->get_row(r) != nullptr; ++r)
    {
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(page->grid->get_cell(0, r));
        auto* button = dynamic_cast<WM_BUTTON*>(page->grid->get_cell(3, r));
        if (edit != nullptr && edit->user_data_1 == PAGE37::COMMAND_TEAM_NAME &&
            edit->user_data_2 == renamed_id)
            name_entry = {edit->x + edit->width - 6, edit->y + edit->height / 2};
        if (button != nullptr && button->user_data_1 == PAGE37::COMMAND_REMOVE_TEAM &&
            button->user_data_2 == removed_id)
            remove_button = centre_of(button);
        auto* add = dynamic_cast<WM_BUTTON*>(page->grid->get_cell(2, r));
        if (add != nullptr && add->user_data_1 == PAGE37::COMMAND_ADD_TEAM && add->user_data_2 == 0)
            add_button = centre_of(add);
    }
    ASSERT_GT(name_entry.x, 0);
    ASSERT_GT(remove_button.x, 0);
    ASSERT_GT(add_button.x, 0);
    const RECT grid_rect = rect_of(page->grid);
    const int32_t clubs_before = league->count_teams(-1);

    start_and_settle();
    const RECT screen{0, 0, width, height};
    open_game_menu_line(setup_line, setup_rect, &setup_pixels);
    ASSERT_TRUE(shows(global_tab_rect, global_pixels)) << "Game Setup did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, league_setup_tab);
    kwel_test::send_motion(peer, window, width / 2, 40);
    ASSERT_TRUE(shows(names_tab_rect, names_tab_before)) << "League Setup did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, functions_menu);
    ASSERT_TRUE(shows(structure_line_rect, structure_line_pixels, 20000)) << "the Functions menu differs\n"
                                                                          << output();
    send_click(peer, window, structure_line);
    const bool opened = shows(title_rect, title_pixels, 30000);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    picture("15_structure_editor.png");
    ASSERT_TRUE(opened) << "the configuration page did not open\n" << output();

    // The name: keys, then Return, which rebuilds the page.
    std::vector<unsigned long> grid_before = grab_rect(peer, window, grid_rect);
    send_click(peer, window, name_entry);
    kwel_test::send_program_key(peer, window, XK_End, 0, 60000, 60000);
    kwel_test::send_program_text(peer, window, " x", 60000, 60000);
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    ASSERT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, grid_rect) != grid_before; }));
    ASSERT_TRUE(quiet(screen, 4, 30000));

    // "Remove Team": the question, answered with Return (OK).
    send_click(peer, window, remove_button);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    picture("16_remove_question.png");
    grid_before = grab_rect(peer, window, grid_rect);
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, grid_rect) != grid_before; }))
        << "the club was not removed\n"
        << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));

    // "Add Team" in the first division.
    grid_before = grab_rect(peer, window, grid_rect);
    send_click(peer, window, add_button);
    ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, grid_rect) != grid_before; }))
        << "no club was added\n"
        << output();
    ASSERT_TRUE(quiet(screen, 6, 30000));
    picture("17_structure_edited.png");

    const auto saved_before = fs::last_write_time(saved_games + "/schedule.lg/world.dat");
    open_game_menu_line(save_line, save_rect, nullptr);
    ASSERT_TRUE(wait_for(
        60000, [&] { return fs::last_write_time(saved_games + "/schedule.lg/world.dat") != saved_before; }))
        << "the game was not saved\n"
        << output();
    ASSERT_TRUE(quiet(screen, 6, 60000));
    stop_program();
    pid = -1;
    const std::string output = kwel_test::read_file(log);
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;

    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    LEAGUE* reopened = database->get_league(1);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->count_teams(-1), clubs_before);
    EXPECT_EQ(reopened->count_teams(0), clubs_before / 2 + 1);
    EXPECT_EQ(reopened->count_teams(1), clubs_before / 2 - 1);
    ASSERT_NE(database->get_team(renamed_id), nullptr);
    EXPECT_EQ(std::string(database->get_team(renamed_id)->name.c_str()), new_name);
    const TEAM* gone = database->get_team(removed_id);
    EXPECT_TRUE(gone == nullptr || gone->deleted || gone->league_id != 1);
}
} // namespace

#include "pages/new_game/options_tab.h"
#include "pages/new_game/strategy_tab.h"

namespace
{
// A control of the tab's settings grid: where to click it and how it looks.
struct SPOT
{
    POINT point;
    RECT rect;
};

SPOT spot_of(const WM_SCREEN_OBJECT* o)
{
    return {centre_of(o), rect_of(o)};
}

// The settings tabs' fields changed in the window and read back after a restart. Each case
// starts the program twice, which is most of its time: the Rules tab's fields are one
// suite and the Options and Strategy tabs' another, so that neither runs near a minute.
class GameSetupProgramSettingsTabs : public GameSetupProgram
{
  protected:
    static constexpr int32_t RULES = 0, OPTIONS = 1, STRATEGY = 2;

    static WM_SCREEN_OBJECT* control(GAME_SETUP_PAGE* p, int32_t command)
    {
        return p->get_settings() != nullptr ? p->get_settings()->grid.find_control(command, 0) : nullptr;
    }

    // Headless: the League Setup tabs' buttons as the section opens.
    void find_tab_points()
    {
        new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
        GAME_SETUP_PAGE* page = shown<GAME_SETUP_PAGE>();
        ASSERT_NE(page, nullptr);
        for (int32_t i = 0; i < 3; ++i)
        {
            WM_BUTTON* tab = tab_named(page->league_frame, tab_names[i]);
            ASSERT_NE(tab, nullptr) << tab_names[i];
            tab_points[i] = centre_of(tab);
        }
    }

    // The tab built headless from the league as it stands.
    GAME_SETUP_PAGE* tab_page(int32_t tab)
    {
        new GAME_SETUP_PAGE(1, tab, GAME_SETUP_SECTION_LEAGUE_SETUP);
        return shown<GAME_SETUP_PAGE>();
    }

    // A list's line: where it is once the list is open and how it looks there.
    void list_line(WM_SCREEN_OBJECT* o, const char* text, SPOT* line, std::vector<unsigned long>* pixels)
    {
        auto* list = dynamic_cast<WM_LIST_BOX*>(o);
        ASSERT_NE(list, nullptr);
        list->open_at_once();
        manager->draw_dirty_rectangles();
        WM_BUTTON* b = menu_line(list, 0, text);
        ASSERT_NE(b, nullptr) << text;
        *line = {{b->x + 20, b->y + b->height / 2}, rect_of(b)};
        *pixels = headless_rect(line->rect);
        list->close_at_once();
        manager->draw_dirty_rectangles();
    }

    static void expect_on_screen(std::initializer_list<const SPOT*> spots)
    {
        for (const SPOT* s : spots)
            ASSERT_LT(s->rect.y + s->rect.height, HEIGHT - 60) << "a control below the visible rows";
    }

    // The window: Game Setup from the Game menu, its League Setup tab.
    void to_league_setup()
    {
        open_game_menu_line(setup_line, setup_rect, &setup_pixels);
        ASSERT_TRUE(shows(global_tab_rect, global_pixels)) << "Game Setup did not open\n" << output();
        ASSERT_TRUE(quiet(screen, 4, 30000));
        send_click(peer, window, league_setup_tab);
        ASSERT_TRUE(shows(names_tab_rect, names_tab_before)) << "League Setup did not open\n" << output();
        ASSERT_TRUE(quiet(screen, 4, 30000));
    }
    void open_tab(int32_t i, const RECT& r, const std::vector<unsigned long>& pixels)
    {
        send_click(peer, window, tab_points[i]);
        ASSERT_TRUE(shows(r, pixels)) << "the " << tab_names[i] << " tab differs\n" << output();
        ASSERT_TRUE(quiet(screen, 4, 30000));
    }
    // The whole text of an edit replaced by keys.
    void retype(const SPOT& edit, const char* text)
    {
        send_click(peer, window, {edit.rect.x + edit.rect.width - 6, edit.point.y});
        ASSERT_TRUE(quiet(screen, 2, 30000));
        kwel_test::send_program_key(peer, window, XK_End, 0, 60000, 60000);
        for (int i = 0; i < 10; ++i)
            kwel_test::send_program_key(peer, window, XK_BackSpace, 0, 60000, 60000);
        kwel_test::send_program_text(peer, window, text, 60000, 60000);
        kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
        ASSERT_TRUE(quiet(screen, 4, 30000));
    }
    void choose(const SPOT& list, const SPOT& line, const std::vector<unsigned long>& pixels)
    {
        send_click(peer, window, list.point);
        // A long list opens over its box when it does not fit below it, and the line
        // under the pointer would show its mouse-over colour: the pointer moves off it.
        kwel_test::send_motion(peer, window, WIDTH / 2, 40);
        ASSERT_TRUE(shows(line.rect, pixels, 20000)) << "the list did not open\n" << output();
        send_click(peer, window, line.point);
        ASSERT_TRUE(quiet(screen, 4, 30000));
    }

    const RECT screen{0, 0, WIDTH, HEIGHT};
    const char* tab_names[3] = {"Rules", "Options", "Strategy"};
    POINT tab_points[3];
};

class GameSetupProgramRulesFields : public GameSetupProgramSettingsTabs
{
};

// Fields of the Rules tab changed in the window by a list's choice and keys, kept by "Save
// Game": the program quit and started again shows each where the same tab built headless
// from those values shows it, and the saved game holds them.
TEST_F(GameSetupProgramRulesFields, FieldsChangedOnTheRulesTabAreSavedAndShownAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(find_tab_points());
    GAME_SETUP_PAGE* page = tab_page(LEAGUE_SETUP_TAB_RULES);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(control(page, RULES_DISABLED_LIST), nullptr);
    ASSERT_NE(control(page, RULES_AGE_MAXIMUM), nullptr);
    ASSERT_NE(control(page, RULES_AGE_MINIMUM), nullptr);
    const SPOT disabled_list = spot_of(control(page, RULES_DISABLED_LIST));
    const SPOT age_maximum = spot_of(control(page, RULES_AGE_MAXIMUM));
    const SPOT age_minimum = spot_of(control(page, RULES_AGE_MINIMUM));
    const std::vector<unsigned long> rules_tab_pixels = headless_rect(disabled_list.rect);
    SPOT ten_days;
    std::vector<unsigned long> ten_days_pixels;
    ASSERT_NO_FATAL_FAILURE(
        list_line(control(page, RULES_DISABLED_LIST), "10 Days", &ten_days, &ten_days_pixels));
    ASSERT_NO_FATAL_FAILURE(expect_on_screen({&disabled_list, &age_maximum, &age_minimum}));

    // The same controls as the changed values show them, for the second run.
    league->rules_disabled_list_days = 10;
    league->rules_age_maximum = 40;
    league->rules_age_minimum = 18;
    ASSERT_NE(tab_page(LEAGUE_SETUP_TAB_RULES), nullptr);
    std::vector<std::vector<unsigned long>> expected;
    for (const SPOT* s : {&disabled_list, &age_maximum, &age_minimum})
        expected.push_back(headless_rect(s->rect));

    // The first run: the changes, then "Save Game".
    ASSERT_NO_FATAL_FAILURE(start_and_settle());
    ASSERT_NO_FATAL_FAILURE(to_league_setup());
    ASSERT_NO_FATAL_FAILURE(open_tab(RULES, disabled_list.rect, rules_tab_pixels));
    ASSERT_NO_FATAL_FAILURE(choose(disabled_list, ten_days, ten_days_pixels));
    ASSERT_NO_FATAL_FAILURE(retype(age_maximum, "40"));
    ASSERT_NO_FATAL_FAILURE(retype(age_minimum, "18"));
    picture("30_rules_changed.png");
    ASSERT_NO_FATAL_FAILURE(save_through_menu());
    quit_program();

    // The second run: each changed control as the headless tab shows the changed value.
    ASSERT_NO_FATAL_FAILURE(start_and_settle());
    ASSERT_NO_FATAL_FAILURE(to_league_setup());
    ASSERT_NO_FATAL_FAILURE(open_tab(RULES, disabled_list.rect, expected[0]));
    EXPECT_TRUE(grab_rect(peer, window, age_maximum.rect) == expected[1]) << "Age Maximum";
    EXPECT_TRUE(grab_rect(peer, window, age_minimum.rect) == expected[2]) << "Age Minimum";
    picture("33_rules_reopened.png");
    quit_program();

    ASSERT_NO_FATAL_FAILURE(reopen_saved_game());
    const LEAGUE* reopened = database->get_league(1);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->rules_disabled_list_days, 10);
    EXPECT_EQ(reopened->rules_age_maximum, 40);
    EXPECT_EQ(reopened->rules_age_minimum, 18);
}

class GameSetupProgramOptionsStrategyFields : public GameSetupProgramSettingsTabs
{
};

// Fields of the Options and Strategy tabs changed in the window by a box's click, a list's
// choice and keys, kept by "Save Game": the program quit and started again shows each on
// its tab where the same tab built headless from those values shows it, and the saved
// game holds them.
TEST_F(GameSetupProgramOptionsStrategyFields,
       FieldsChangedOnTheOptionsAndStrategyTabsAreSavedAndShownAfterARestart)
{
    constexpr int32_t BATTING_POWER = 3046;

    ASSERT_NO_FATAL_FAILURE(find_tab_points());
    GAME_SETUP_PAGE* page = tab_page(LEAGUE_SETUP_TAB_OPTIONS);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(control(page, OPTIONS_GHOST_PLAYERS), nullptr);
    ASSERT_NE(control(page, OPTIONS_FOREIGNERS), nullptr);
    const SPOT ghosts = spot_of(control(page, OPTIONS_GHOST_PLAYERS));
    const SPOT foreigners = spot_of(control(page, OPTIONS_FOREIGNERS));
    const std::vector<unsigned long> options_tab_pixels = headless_rect(ghosts.rect);

    page = tab_page(LEAGUE_SETUP_TAB_STRATEGY);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(control(page, STRATEGY_STEALING), nullptr);
    ASSERT_NE(control(page, BATTING_POWER), nullptr);
    const SPOT stealing = spot_of(control(page, STRATEGY_STEALING));
    const SPOT power = spot_of(control(page, BATTING_POWER));
    const std::vector<unsigned long> strategy_tab_pixels = headless_rect(stealing.rect);
    SPOT very_often;
    std::vector<unsigned long> very_often_pixels;
    ASSERT_NO_FATAL_FAILURE(
        list_line(control(page, STRATEGY_STEALING), "Very Often", &very_often, &very_often_pixels));
    ASSERT_NO_FATAL_FAILURE(expect_on_screen({&ghosts, &foreigners, &stealing, &power}));

    // The same controls as the changed values show them, for the second run.
    league->rules_allow_ghost_players = true;
    league->foreigner_percentage = 40;
    league->strategy_stealing = 2;
    league->player_creation_modifier_power = 1.25;
    std::vector<std::vector<unsigned long>> expected;
    ASSERT_NE(tab_page(LEAGUE_SETUP_TAB_OPTIONS), nullptr);
    for (const SPOT* s : {&ghosts, &foreigners})
        expected.push_back(headless_rect(s->rect));
    ASSERT_NE(tab_page(LEAGUE_SETUP_TAB_STRATEGY), nullptr);
    for (const SPOT* s : {&stealing, &power})
        expected.push_back(headless_rect(s->rect));
    const std::vector<unsigned long> options_after = expected[0];
    const std::vector<unsigned long> strategy_after = expected[2];

    // The first run: the changes, then "Save Game".
    ASSERT_NO_FATAL_FAILURE(start_and_settle());
    ASSERT_NO_FATAL_FAILURE(to_league_setup());
    ASSERT_NO_FATAL_FAILURE(open_tab(OPTIONS, ghosts.rect, options_tab_pixels));
    send_click(peer, window, ghosts.point);
    kwel_test::send_motion(peer, window, WIDTH / 2, 40);
    ASSERT_TRUE(shows(ghosts.rect, options_after)) << "the box was not ticked\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    ASSERT_NO_FATAL_FAILURE(retype(foreigners, "40"));
    picture("31_options_changed.png");
    ASSERT_NO_FATAL_FAILURE(open_tab(STRATEGY, stealing.rect, strategy_tab_pixels));
    ASSERT_NO_FATAL_FAILURE(choose(stealing, very_often, very_often_pixels));
    ASSERT_TRUE(shows(stealing.rect, strategy_after)) << "the choice is not shown\n" << output();
    ASSERT_NO_FATAL_FAILURE(retype(power, "1.25"));
    picture("32_strategy_changed.png");
    ASSERT_NO_FATAL_FAILURE(save_through_menu());
    quit_program();

    // The second run: each changed control as the headless tab shows the changed value.
    ASSERT_NO_FATAL_FAILURE(start_and_settle());
    ASSERT_NO_FATAL_FAILURE(to_league_setup());
    ASSERT_NO_FATAL_FAILURE(open_tab(OPTIONS, ghosts.rect, expected[0]));
    EXPECT_TRUE(grab_rect(peer, window, foreigners.rect) == expected[1]) << "Foreigner Percentage";
    ASSERT_NO_FATAL_FAILURE(open_tab(STRATEGY, stealing.rect, expected[2]));
    EXPECT_TRUE(grab_rect(peer, window, power.rect) == expected[3]) << "Batting Power";
    picture("34_strategy_reopened.png");
    quit_program();

    ASSERT_NO_FATAL_FAILURE(reopen_saved_game());
    const LEAGUE* reopened = database->get_league(1);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->rules_allow_ghost_players);
    EXPECT_EQ(reopened->foreigner_percentage, 40);
    EXPECT_EQ(reopened->strategy_stealing, 2);
    EXPECT_DOUBLE_EQ(reopened->player_creation_modifier_power, 1.25);
}
} // namespace

namespace
{
// The buttons of a frame's tab strip, as one rectangle.
RECT tab_strip(PANEL_FRAME* frame)
{
    int left = 1 << 20, top = 1 << 20, right = 0, bottom = 0;
    for (int32_t i = 0; frame != nullptr && i < frame->tab_buttons.count; ++i)
        if (const auto* b = static_cast<const WM_BUTTON*>(frame->tab_buttons.items[i]))
        {
            left = std::min<int>(left, b->x);
            top = std::min<int>(top, b->y);
            right = std::max<int>(right, b->x + b->width);
            bottom = std::max<int>(bottom, b->y + b->height);
        }
    return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right - left),
            static_cast<int16_t>(bottom - top)};
}

// One click on a tab of the page: where, and how the tab strip looks once the tab shows.
struct TAB_STEP
{
    const char* caption;
    int32_t section, tab; // the page the click opens
    POINT point;
    RECT strip;
    std::vector<unsigned long> pixels;
};

// The game opened from the load dialog and saved through the Game menu, then every
// section and every League Setup tab of the game setup page opened by clicks and the
// game saved again: the two saves are the same byte for byte. What building a tab writes
// (the Rules tab's secondary roster without minor leagues and draft-pick trading without
// a draft, the Options tab's three flags and its playoff format computed afresh) holds
// already, as in a game that had the page open once; the league's dates lie in its
// season, as the season's start leaves them.
// Suites of their own, so that each runs beside the others.
class GameSetupProgramViewing : public GameSetupProgramLoaded
{
};

TEST_F(GameSetupProgramViewing, EveryTabInTheWindowLeavesTheSavedGameByteForByte)
{
    league->rules_secondary_roster_limit = 0;
    league->rules_draft_pick_trading = false;
    if (!league->rules_financials)
        league->rules_import_financials = false;
    league->rules_hold_expansion_draft = false;
    league->rules_block_fictional_players = false;
    league->get_playoff_rounds();
    give_league_its_season_dates();
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());

    // Headless, from the Global Setup the menu opens: each click's point on the page as it
    // stands and the strip of the page it opens.
    std::vector<TAB_STEP> steps = {
        {"Player & Picture Options",
         GAME_SETUP_SECTION_PLAYER_PICTURE,
         LEAGUE_SETUP_TAB_FUNCTIONS,
         {},
         {},
         {}},
        {"AI Options", GAME_SETUP_SECTION_AI, LEAGUE_SETUP_TAB_FUNCTIONS, {}, {}, {}},
        {"Almanac Options", GAME_SETUP_SECTION_ALMANAC, LEAGUE_SETUP_TAB_FUNCTIONS, {}, {}, {}},
        {"Online Options", GAME_SETUP_SECTION_ONLINE, LEAGUE_SETUP_TAB_FUNCTIONS, {}, {}, {}},
        {"League Setup", GAME_SETUP_SECTION_LEAGUE_SETUP, LEAGUE_SETUP_TAB_FUNCTIONS, {}, {}, {}},
        {"Structure", GAME_SETUP_SECTION_LEAGUE_SETUP, LEAGUE_SETUP_TAB_STRUCTURE, {}, {}, {}},
        {"Names & Affiliations", GAME_SETUP_SECTION_LEAGUE_SETUP, LEAGUE_SETUP_TAB_NAMES, {}, {}, {}},
        {"Rules", GAME_SETUP_SECTION_LEAGUE_SETUP, LEAGUE_SETUP_TAB_RULES, {}, {}, {}},
        {"Options", GAME_SETUP_SECTION_LEAGUE_SETUP, LEAGUE_SETUP_TAB_OPTIONS, {}, {}, {}},
        {"Strategy", GAME_SETUP_SECTION_LEAGUE_SETUP, LEAGUE_SETUP_TAB_STRATEGY, {}, {}, {}},
        {"Functions", GAME_SETUP_SECTION_LEAGUE_SETUP, LEAGUE_SETUP_TAB_FUNCTIONS, {}, {}, {}},
    };
    int32_t section = GAME_SETUP_SECTION_GLOBAL_SETUP, tab = LEAGUE_SETUP_TAB_FUNCTIONS;
    for (TAB_STEP& step : steps)
    {
        new GAME_SETUP_PAGE(1, tab, section);
        GAME_SETUP_PAGE* page = shown<GAME_SETUP_PAGE>();
        ASSERT_NE(page, nullptr) << step.caption;
        const bool league_tab = section == GAME_SETUP_SECTION_LEAGUE_SETUP && step.section == section;
        WM_BUTTON* button = tab_named(league_tab ? page->league_frame : page->section_frame, step.caption);
        ASSERT_NE(button, nullptr) << step.caption;
        step.point = centre_of(button);
        new GAME_SETUP_PAGE(1, step.tab, step.section);
        page = shown<GAME_SETUP_PAGE>();
        ASSERT_NE(page, nullptr) << step.caption;
        step.strip =
            tab_strip(league_tab || step.section == GAME_SETUP_SECTION_LEAGUE_SETUP ? page->league_frame
                                                                                    : page->section_frame);
        ASSERT_GT(step.strip.width, 0) << step.caption;
        step.pixels = headless_rect(step.strip);
        section = step.section;
        tab = step.tab;
    }

    start_and_settle();
    load_through_dialog();
    save_through_menu();
    const auto before = saved_files();
    ASSERT_FALSE(before.empty());

    const RECT screen{0, 0, width, height};
    open_game_menu_line(setup_line, setup_rect, &setup_pixels);
    ASSERT_TRUE(shows(global_tab_rect, global_pixels)) << "Game Setup did not open\n" << output();
    ASSERT_TRUE(quiet(screen, 4, 30000));
    for (size_t i = 0; i < steps.size(); ++i)
    {
        const TAB_STEP& step = steps[i];
        send_click(peer, window, step.point);
        // Away from the strip, which a hovered tab would show otherwise.
        kwel_test::send_motion(peer, window, width / 2, 40);
        const bool opened = shows(step.strip, step.pixels);
        ASSERT_TRUE(quiet(screen, 4, 30000));
        picture("40_viewed_" + std::to_string(i) + ".png");
        ASSERT_TRUE(opened) << step.caption << " did not open\n" << output();
    }
    save_through_menu();
    const auto after = saved_files();
    quit_program();

    std::vector<std::string> names_before, names_after;
    for (const auto& entry : before)
        names_before.push_back(entry.first);
    for (const auto& entry : after)
        names_after.push_back(entry.first);
    ASSERT_EQ(names_before, names_after);
    for (const auto& [name, bytes] : before)
    {
        const auto& other = after.at(name);
        size_t first = 0;
        while (first < std::min(bytes.size(), other.size()) && bytes[first] == other[first])
            ++first;
        EXPECT_TRUE(bytes == other) << name << " changed by viewing: " << bytes.size() << " and "
                                    << other.size() << " bytes, the first difference at " << first;
    }
}
} // namespace

#include "model/world/league_event.h"
#include "season/engine/allstar_game.h"

namespace
{
// A preseason league holding its All-Star Game, in the window of the 1280 x 1024 screen:
// "Hold All-Star Game" cleared on the Options tab takes the date rows away at once, and a
// money field typed by keys on the Rules tab shows in money form when its tab is built
// again. "Save Game" keeps each: the game loaded afresh from the load dialog shows it
// where the same tab built headless shows it. Each case starts the program twice, which
// is most of its time: the box and the money field are suites of their own, so that
// neither runs near a minute.
class GameSetupProgramLoadedTabs : public GameSetupProgramLoaded
{
  protected:
    static WM_SCREEN_OBJECT* control(GAME_SETUP_PAGE* p, int32_t command)
    {
        return p != nullptr && p->get_settings() != nullptr ? p->get_settings()->grid.find_control(command, 0)
                                                            : nullptr;
    }

    // The league held so and saved; headless, the tab buttons and the box with the rows
    // below it as they stand.
    void hold_all_star_game_in_the_preseason()
    {
        league->league_state = 0;
        league->allstar_game = true;
        league->auto_schedule_allstar = false;
        league->allstar_date.set_date(12, 7, static_cast<int16_t>(league->season_year));
        give_league_its_season_dates();
        make_allstar_game_events(*league);
        ASSERT_NE(database->world->find_all_star_game(1), nullptr);
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());

        new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
        GAME_SETUP_PAGE* page = shown<GAME_SETUP_PAGE>();
        ASSERT_NE(page, nullptr);
        WM_BUTTON* options_button = tab_named(page->league_frame, "Options");
        WM_BUTTON* rules_button = tab_named(page->league_frame, "Rules");
        ASSERT_NE(options_button, nullptr);
        ASSERT_NE(rules_button, nullptr);
        options_tab = centre_of(options_button);
        rules_tab = centre_of(rules_button);

        new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_OPTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
        page = shown<GAME_SETUP_PAGE>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(control(page, OPTIONS_ALLSTAR_GAME), nullptr);
        WM_SCREEN_OBJECT* date_row = control(page, OPTIONS_ALLSTAR_DATE);
        ASSERT_NE(date_row, nullptr);
        hold = spot_of(control(page, OPTIONS_ALLSTAR_GAME));
        const RECT centre = rect_of(page->league_frame->get_content());
        centre_bottom = centre.y + centre.height;
        ASSERT_LT(date_row->y + date_row->height, centre_bottom) << "the date row below the visible rows";
        below = {centre.x, static_cast<int16_t>(hold.rect.y + hold.rect.height), centre.width,
                 static_cast<int16_t>(centre_bottom - (hold.rect.y + hold.rect.height))};
        hold_before = headless_rect(hold.rect);
    }

    // Headless, the Rules tab and its money field as they stand.
    WM_TEXT_EDIT* find_money_field(GAME_SETUP_PAGE** page)
    {
        new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_RULES, GAME_SETUP_SECTION_LEAGUE_SETUP);
        *page = shown<GAME_SETUP_PAGE>();
        auto* media = dynamic_cast<WM_TEXT_EDIT*>(control(*page, RULES_MEDIA_CONTRACT));
        if (media != nullptr)
        {
            media_spot = spot_of(media);
            media_before = headless_rect(media_spot.rect);
        }
        return media;
    }

    // The window: the game, Game Setup, its League Setup tab. The run that reads back opens
    // the game through the load dialog; the run that changes it continues the current
    // league in the same window, which opens the same saved game in half the time.
    void open_game_at_league_setup(bool through_load_dialog)
    {
        start_argument = through_load_dialog ? "vorn" : "continue_current_league";
        ASSERT_NO_FATAL_FAILURE(start_and_settle());
        if (through_load_dialog)
        {
            ASSERT_NO_FATAL_FAILURE(load_through_dialog());
        }
        open_game_menu_line(setup_line, setup_rect, &setup_pixels);
        ASSERT_TRUE(shows(global_tab_rect, global_pixels)) << "Game Setup did not open\n" << output();
        ASSERT_TRUE(quiet(screen(), 4, 30000));
        send_click(peer, window, league_setup_tab);
        kwel_test::send_motion(peer, window, width / 2, 40);
        ASSERT_TRUE(shows(names_tab_rect, names_tab_before)) << "League Setup did not open\n" << output();
        ASSERT_TRUE(quiet(screen(), 4, 30000));
    }
    void open_tab(POINT tab_point, const RECT& r, const std::vector<unsigned long>& pixels, const char* what)
    {
        send_click(peer, window, tab_point);
        kwel_test::send_motion(peer, window, width / 2, 40);
        ASSERT_TRUE(shows(r, pixels)) << what << " differs\n" << output();
        ASSERT_TRUE(quiet(screen(), 4, 30000));
    }
    RECT screen() const { return {0, 0, width, height}; }

    POINT options_tab{}, rules_tab{};
    SPOT hold{}, media_spot{};
    RECT below{};
    int centre_bottom = 0;
    std::vector<unsigned long> hold_before, media_before;
};

class GameSetupProgramAllStarHold : public GameSetupProgramLoadedTabs
{
};

// The box cleared and "Save Game": the game loaded afresh shows the box cleared without
// its date rows, and the saved game holds neither the season's all-star game nor its two
// events.
TEST_F(GameSetupProgramAllStarHold, HoldAllStarGameClearedIsSavedAndReadBack)
{
    ASSERT_NO_FATAL_FAILURE(hold_all_star_game_in_the_preseason());
    // Headless: the box and the rows below it once cleared, and the Rules tab the window
    // goes to and back from.
    league->allstar_game = false;
    new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_OPTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
    GAME_SETUP_PAGE* page = shown<GAME_SETUP_PAGE>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(control(page, OPTIONS_ALLSTAR_DATE), nullptr);
    const std::vector<unsigned long> hold_after = headless_rect(hold.rect);
    const std::vector<unsigned long> below_after = headless_rect(below);
    ASSERT_NE(hold_before, hold_after);
    ASSERT_NE(find_money_field(&page), nullptr);

    // The first run: the box cleared, the tab built again, "Save Game".
    ASSERT_NO_FATAL_FAILURE(open_game_at_league_setup(false));
    ASSERT_NO_FATAL_FAILURE(open_tab(options_tab, hold.rect, hold_before, "the Options tab"));
    picture("50_allstar_held.png");
    send_click(peer, window, hold.point);
    kwel_test::send_motion(peer, window, width / 2, 40);
    const bool rows_gone = shows(below, below_after, 30000);
    ASSERT_TRUE(quiet(screen(), 4, 30000));
    picture("51_allstar_cleared.png");
    ASSERT_TRUE(rows_gone) << "the date rows are still shown\n" << output();
    EXPECT_TRUE(grab_rect(peer, window, hold.rect) == hold_after) << "the box is not cleared";
    ASSERT_NO_FATAL_FAILURE(open_tab(rules_tab, media_spot.rect, media_before, "the Rules tab"));
    ASSERT_NO_FATAL_FAILURE(open_tab(options_tab, hold.rect, hold_after, "the Options tab"));
    ASSERT_NO_FATAL_FAILURE(save_through_menu());
    quit_program();

    // The second run: the box read back in the window.
    ASSERT_NO_FATAL_FAILURE(open_game_at_league_setup(true));
    ASSERT_NO_FATAL_FAILURE(open_tab(options_tab, hold.rect, hold_after, "the cleared box after loading"));
    EXPECT_TRUE(grab_rect(peer, window, below) == below_after) << "the date rows after loading";
    picture("53_allstar_read_back.png");
    quit_program();

    ASSERT_NO_FATAL_FAILURE(reopen_saved_game());
    const LEAGUE* reopened = database->get_league(1);
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->allstar_game);
    EXPECT_EQ(database->world->find_all_star_game(1), nullptr);
    for (int32_t i = 0; i < database->world->events.count; ++i)
        if (const auto* e = static_cast<const LEAGUE_EVENT*>(database->world->events.items[i]);
            e != nullptr && !e->deleted && e->league_id == 1)
        {
            EXPECT_TRUE(e->type != LEAGUE_EVENT_ALLSTAR_GAME &&
                        e->type != LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED)
                << e->type;
        }
}

class GameSetupProgramMoneyField : public GameSetupProgramLoadedTabs
{
};

// The Rules tab's average media contract typed by keys: shown as "$1,000,000" once the
// tab is built again, and after "Save Game" in the game loaded afresh, which holds the
// value.
TEST_F(GameSetupProgramMoneyField, AMoneyFieldTypedIsShownInMoneyFormSavedAndReadBack)
{
    ASSERT_NO_FATAL_FAILURE(hold_all_star_game_in_the_preseason());
    // Headless: the field before and as typed.
    GAME_SETUP_PAGE* page = nullptr;
    WM_TEXT_EDIT* media = find_money_field(&page);
    ASSERT_NE(media, nullptr);
    ASSERT_LT(media_spot.rect.y + media_spot.rect.height, centre_bottom)
        << "the field below the visible rows";
    media->text.assign("1000000");
    GAME_SETUP_PAGE::handle_callback(media, reinterpret_cast<intptr_t>(page), 0);
    new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_RULES, GAME_SETUP_SECTION_LEAGUE_SETUP);
    page = shown<GAME_SETUP_PAGE>();
    ASSERT_NE(page, nullptr);
    auto* typed = dynamic_cast<WM_TEXT_EDIT*>(control(page, RULES_MEDIA_CONTRACT));
    ASSERT_NE(typed, nullptr);
    EXPECT_STREQ(typed->text.c_str(), "$1,000,000");
    const auto media_value = league->rules_average_media_contract;
    const std::vector<unsigned long> media_after = headless_rect(media_spot.rect);

    // The first run: the money typed, the tab built again, "Save Game".
    ASSERT_NO_FATAL_FAILURE(open_game_at_league_setup(false));
    ASSERT_NO_FATAL_FAILURE(open_tab(rules_tab, media_spot.rect, media_before, "the Rules tab"));
    send_click(peer, window, {media_spot.rect.x + media_spot.rect.width - 6, media_spot.point.y});
    ASSERT_TRUE(quiet(screen(), 2, 30000));
    kwel_test::send_program_key(peer, window, XK_End, 0, 60000, 60000);
    for (int i = 0; i < 14; ++i)
        kwel_test::send_program_key(peer, window, XK_BackSpace, 0, 60000, 60000);
    kwel_test::send_program_text(peer, window, "1000000", 60000, 60000);
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    ASSERT_TRUE(quiet(screen(), 4, 30000));
    ASSERT_NO_FATAL_FAILURE(open_tab(options_tab, hold.rect, hold_before, "the Options tab"));
    ASSERT_NO_FATAL_FAILURE(open_tab(rules_tab, media_spot.rect, media_after, "the typed money"));
    picture("52_money_typed.png");
    ASSERT_NO_FATAL_FAILURE(save_through_menu());
    quit_program();

    // The second run: the money read back in the window.
    ASSERT_NO_FATAL_FAILURE(open_game_at_league_setup(true));
    ASSERT_NO_FATAL_FAILURE(open_tab(rules_tab, media_spot.rect, media_after, "the money after loading"));
    picture("54_money_read_back.png");
    quit_program();

    ASSERT_NO_FATAL_FAILURE(reopen_saved_game());
    const LEAGUE* reopened = database->get_league(1);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->rules_average_media_contract, media_value);
}

} // namespace

#include "dialogs/application/select_manager_dialog.h"
#include "dialogs/online/ftp_upload_dialog.h"
#include "gui/core/wm_page_manager.h"
#include "net/online/report_upload.h"
#include "model/people/human_manager.h"
#include "reports/report_sets/reports_set.h"
#include "reports/report_sets/reports_set_league.h"
#include "tests/net/peers/ftp_peer_process.h"

namespace
{
// Online Options' "Create/upload reports" in the window: the report dialog opens over the
// page, "Create Reports" writes the site and shows the upload page, "Upload files now"
// sends it to a real FTP server (the league's, on loopback) file by file.
class GameSetupProgramReports : public GameSetupProgram
{
};

TEST_F(GameSetupProgramReports, CreateUploadReportsWritesTheSiteAndSendsItToTheLeagueServer)
{
    ftp_peer::PROCESS server;
    const std::string root = kwel_test::make_temp_folder("game_setup_ftp_root");
    // An account without a password: the typed one lives in the program's private file.
    if (!server.start({"--root", root, "--user", "commish::/:elradfmwMT"}))
    {
        if (!server.skip_reason.empty())
            GTEST_SKIP() << server.skip_reason;
        FAIL() << server.error;
    }
    human->set_commissioner_mode(true);
    WORLD& w = *database->world;
    w.online_league_mode = 1;
    w.ftp_host = "127.0.0.1";
    w.ftp_user = "commish";
    w.ftp_port = server.port;
    w.reports_directory = "/site";
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    // A small site: the clubs' pages and the front page, no pictures.
    {
        REPORTS_SET set;
        ASSERT_TRUE(set.load(REPORTS_SET_ONLINE_LEAGUE));
        for (int32_t i = 0; i < set.get_league_count(); ++i)
            for (int32_t flag = 0; flag < REPORTS_SET_LEAGUE_FLAG_COUNT; ++flag)
                set.get_league_entry(i)->flags[flag] = flag == 1 ? 1 : 0;
        set.copy_images = 0;
        ASSERT_TRUE(set.save());
    }
    // The Game menu of an online league's commissioner has lines of its own.
    compute_points();
    // An online league opened without its manager asks who sits at this machine.
    auto* chooser = new SELECT_MANAGER_DIALOG(true);
    manager->get_area_container(AREA_TOP)->add_top_level_object(chooser, false);
    frame();
    POINT manager_row{0, 0};
    std::vector<WM_SCREEN_OBJECT*> objects{chooser};
    while (!objects.empty())
    {
        WM_SCREEN_OBJECT* o = objects.back();
        objects.pop_back();
        if (auto* b = dynamic_cast<WM_BUTTON*>(o);
            b != nullptr && b->visible && b->width > 0 && std::string(b->get_text()).rfind("Hank Human", 0) == 0)
            manager_row = centre_of(b);
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                for (int16_t c = 0; c < 5; ++c)
                    if (grid->get_cell(c, r) != nullptr)
                        objects.push_back(grid->get_cell(c, r));
        for (WM_SCREEN_OBJECT* c : o->get_children())
            objects.push_back(c);
    }
    ASSERT_NE(chooser->select_button, nullptr);
    const POINT select_point = centre_of(chooser->select_button);
    ASSERT_NE(manager_row.x, 0) << "the manager chooser lists no Hank Human";
    manager->close_all_dialogs(true);
    frame();

    // The points, from the same page and dialog built headless.
    new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_GLOBAL_SETUP);
    GAME_SETUP_PAGE* page = shown<GAME_SETUP_PAGE>();
    ASSERT_NE(page, nullptr);
    WM_BUTTON* tab = tab_named(page->section_frame, "Online Options");
    ASSERT_NE(tab, nullptr);
    const POINT online_tab = centre_of(tab);
    new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_ONLINE);
    page = shown<GAME_SETUP_PAGE>();
    ASSERT_NE(page, nullptr);
    WM_BUTTON* reports_button = nullptr;
    std::vector<WM_SCREEN_OBJECT*> todo{page->section_frame};
    while (!todo.empty() && reports_button == nullptr)
    {
        WM_SCREEN_OBJECT* o = todo.back();
        todo.pop_back();
        if (o == nullptr)
            continue;
        if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->user_data_2 == GAME_SETUP_CREATE_UPLOAD_REPORTS)
            reports_button = b;
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                for (int16_t c = 0; c < 5; ++c)
                    todo.push_back(grid->get_cell(c, r));
        for (WM_SCREEN_OBJECT* c : o->get_children())
            todo.push_back(c);
    }
    ASSERT_NE(reports_button, nullptr);
    ASSERT_TRUE(reports_button->enabled);
    const POINT reports_point = centre_of(reports_button);
    const RECT reports_rect = rect_of(reports_button);
    const std::vector<unsigned long> online_pixels = headless_rect(reports_rect);
    auto* dialog = new FTP_UPLOAD_DIALOG(database, "Create Reports & FTP Upload", "reports_set_online_league",
                                         "Previous page", 0, GAME_SETUP_REPORTS_TOGGLE_PAGE, "Close", 0,
                                         GAME_SETUP_REPORTS_CLOSE, nullptr, FTP_UPLOAD_INTERACTIVE, true);
    ASSERT_NE(dialog->create_reports_button, nullptr);
    const POINT create_point = centre_of(dialog->create_reports_button);
    dialog->engine.reports_created = 1;
    dialog->toggle_page();
    ASSERT_NE(dialog->upload_files_button, nullptr);
    const POINT upload_point = centre_of(dialog->upload_files_button);
    delete dialog;

    start_and_settle();
    send_click(peer, window, manager_row);
    ASSERT_TRUE(quiet({0, 0, width, height}, 4, 30000));
    send_click(peer, window, select_point);
    ASSERT_TRUE(quiet({0, 0, width, height}, 4, 30000));
    save_setup_picture(peer, window, "13_online_start.png");
    const RECT screen{0, 0, width, height};
    open_game_menu_line(setup_line, setup_rect, &setup_pixels);
    ASSERT_TRUE(shows(global_tab_rect, global_pixels)) << "Game Setup did not open\n" << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, online_tab);
    ASSERT_TRUE(shows(reports_rect, online_pixels)) << "Online Options did not open\n" << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    send_click(peer, window, reports_point);
    ASSERT_TRUE(quiet(screen, 4, 30000));
    save_setup_picture(peer, window, "14_report_dialog.png");
    send_click(peer, window, create_point);
    const fs::path list = fs::path(import_export) / "reports_set_online_league_files.txt";
    EXPECT_TRUE(wait_for(120000, [&] { return fs::exists(list); })) << "no reports\n" << kwel_test::read_file(log);
    ASSERT_TRUE(quiet(screen, 4, 60000));
    save_setup_picture(peer, window, "15_report_upload_page.png");
    send_click(peer, window, upload_point);
    // Every file the list names that the game holds reaches the server, in the folder of
    // its code (this game's folder has no copy of the installation's sort script).
    const std::map<char, std::string> folders = {{'a', ""},          {'b', "leagues"},    {'c', "teams"},
                                                 {'d', "players"},   {'e', "box_scores"}, {'f', "game_logs"},
                                                 {'g', "coaches"},   {'h', "history"},    {'i', "images"},
                                                 {'j', "scripts"}};
    std::vector<fs::path> expected;
    std::ifstream lines(list);
    for (std::string line; std::getline(lines, line);)
    {
        REPORT_UPLOAD_PATH_CODE code;
        if (line.size() > 2 && folders.count(line[0]) != 0 && get_report_upload_path_code(line[0], database, &code) &&
            fs::exists(fs::path(code.local_folder->get_path()) / line.substr(2)))
            expected.push_back(fs::path(root) / "site" / "html" / folders.at(line[0]) / line.substr(2));
    }
    ASSERT_GT(expected.size(), 5u);
    const auto missing = [&] {
        return std::count_if(expected.begin(), expected.end(), [](const fs::path& f) { return !fs::exists(f); });
    };
    const bool all_sent = wait_for(60000, [&] { return missing() == 0; });
    std::string names;
    for (const fs::path& f : expected)
        if (!fs::exists(f))
            names += " " + f.string();
    EXPECT_TRUE(all_sent) << missing() << " of " << expected.size() << " files not sent:" << names;
    ASSERT_TRUE(quiet(screen, 4, 60000));
    save_setup_picture(peer, window, "16_report_uploaded.png");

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
    server.stop();
    fs::remove_all(root);
}
} // namespace
