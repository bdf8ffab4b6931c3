// The help walk: the whole application on a headless screen with the shipped skin and
// the shipped major-league game open. Every page the registry can build, the start
// screen, the full-screen live game screen and every dialog are shown in turn; on each,
// F1, the main menu's "HELP (F1)" and every Help button it shows must open exactly one
// help window whose browser shows a written page of the help folder with real content
// (no stub, no missing page), and leave no help request or key behind. The dialogs and the pages outside the registry
// walked are tables; a source check fails when a dialog or such a page class of the
// program has no row, so neither a new dialog nor a new full-screen page escapes the
// walk. With the help mode set to the desktop browser the same requests each hand one
// file address to the desktop's opener (a recording script) and open no window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "app/skin/shipped_skin.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "dialogs/application/select_colour.h"
#include "dialogs/application/team_color_dialog.h"
#include "dialogs/online/addons_dialog.h"
#include "dialogs/online/download_league_files_dialog.h"
#include "dialogs/online/ftp_upload_dialog.h"
#include "dialogs/online/league_files_upload_dialog.h"
#include "dialogs/application/edit_profile_dialog.h"
#include "dialogs/application/help_dialog.h"
#include "dialogs/application/install_user_data_dialog.h"
#include "dialogs/application/load_quickstart_dialog.h"
#include "dialogs/application/save_quickstart_dialog.h"
#include "dialogs/application/load_template_dialog.h"
#include "dialogs/application/select_manager_dialog.h"
#include "dialogs/application/shell_commands.h"
#include "dialogs/application/start_dialog.h"
#include "dialogs/league/attribute_coach_filter_dialog.h"
#include "dialogs/league/attribute_player_filter_dialog.h"
#include "dialogs/league/coach_contract_dialog.h"
#include "dialogs/league/coach_filter_dialog.h"
#include "dialogs/league/expansion_dialog.h"
#include "dialogs/league/import_historical_dialog.h"
#include "dialogs/league/player_filter_dialog.h"
#include "dialogs/league/exhibition_dialog.h"
#include "dialogs/league/sim_dialog.h"
#include "dialogs/league/create_player_dialog.h"
#include "dialogs/league/edit_recap_dialog.h"
#include "dialogs/league/playoff_dialog.h"
#include "gui/app/dialog_base.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/message_box.h"
#include "gui/app/table.h"
#include "gui/app/table_filters_dialog.h"
#include "gui/app/table_view_columns_dialog.h"
#include "gui/app/table_views_dialog.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "html/browser.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "pages/schedule/replay_page.h"
#include "sim/playbyplay/game_replay.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_poll.h"
#include "platform/system_info.h"
#include "dialogs/application/select_file_dialog.h"
#include "pages/shell/entry_page_games.h"
#include "pages/shell/browser_page.h"
#include "util/open_game.h"
#include "util/page_link.h"
#include "reports/help/help_engine.h"
#include "app/framework/app_test_install.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "text/template_cache.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"
#include "pages/new_game/wizard/wizard_dialog.h"

namespace help_walk_test
{
namespace fs = std::filesystem;

// The main menu's commands that open the application's dialogs.
constexpr int32_t MENU_EDIT_MANAGERS = 27;
constexpr int32_t MENU_LOAD_GAME = 33;
constexpr int32_t MENU_BACKUP = 35;
constexpr int32_t MENU_RESTORE = 38;
constexpr int32_t MENU_PREFERENCES = 48;
constexpr int32_t MENU_BOOKMARKS = 69;
// The screen area of the full-screen pages (the live game screen).
constexpr int16_t AREA_FULL_SCREEN = 3;

std::vector<HELP_DIALOG*> open_help_windows()
{
    std::vector<HELP_DIALOG*> out;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* h = dynamic_cast<HELP_DIALOG*>(o))
            out.push_back(h);
    return out;
}

// The visible buttons captioned "Help" under root.
void find_help_buttons(WM_SCREEN_OBJECT* root, std::vector<WM_BUTTON*>* out)
{
    if (root == nullptr || !root->visible)
        return;
    if (auto* b = dynamic_cast<WM_BUTTON*>(root); b != nullptr && b->get_text() != nullptr &&
                                                  std::string(b->get_text()) == "Help")
        out->push_back(b);
    for (WM_SCREEN_OBJECT* child : root->get_children())
        find_help_buttons(child, out);
}

class HelpWalk : public app_test::APP_INSTALL
{
  protected:
    void SetUp() override
    {
        APP_INSTALL::SetUp();
        fs::remove_all(data + "/skins/vorn modern");
        kwel_test::install_shipped_skin(data, "vorn modern");
        for (const char* folder : {"templates", "text"})
            if (!fs::exists(data + "/" + folder))
                fs::create_directory_symlink(kwel_test::source_folder() + "/data/" + folder, data + "/" + folder);
        // The help pages are written beside their templates: a copy, never the sources.
        fs::remove_all(data + "/help");
        fs::create_directories(data + "/help");
        fs::copy(kwel_test::source_folder() + "/data/help/templates", data + "/help/templates");
        fs::create_directories(data + "/misc");
        fs::copy_file(kwel_test::source_folder() + "/data/misc/conversions.txt", data + "/misc/conversions.txt",
                      fs::copy_options::overwrite_existing);
        write_config("app", "WINDOW_SIZE\n\t1\n");
        // The desktop's opener: a script that writes down each address it is handed.
        urls = root + "/opened_urls";
        const std::string script = root + "/record_url";
        {
            std::ofstream out(script);
            out << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << urls << "'\n";
        }
        fs::permissions(script, fs::perms::owner_all);
        saved_browser = std::getenv("BROWSER") != nullptr ? std::getenv("BROWSER") : "";
        setenv("BROWSER", script.c_str(), 1);
        install_shell();
        ASSERT_TRUE(start()) << problem.c_str();
        boxes_ = std::make_unique<RECORDING_HOOKS>();
        set_idle_wait(0);
        local_user.show_start_dialog = 0;
        APP_FRAMEWORK::logo_displaying();
        APP_FRAMEWORK::create_starting_pages();
        app_page_manager->show_area(app_page_manager->current_area_index);
        seed_random_generator(1);
        ASSERT_NE(help_engine, nullptr) << "start-up made no help engine";
        ASSERT_EQ(std::string(help_engine->get_help_folder().path_text()).rfind(root, 0), 0u)
            << "the help folder is outside the test's folder";
    }
    void TearDown() override
    {
        if (saved_browser.empty())
            unsetenv("BROWSER");
        else
            setenv("BROWSER", saved_browser.c_str(), 1);
        reset_random_generator();
        clear_templates();
        reset_shell();
        reset_databases();
        boxes_.reset();
        APP_INSTALL::TearDown();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            APP_FRAMEWORK::run_gui_frame();
    }
    void open_major_league_game()
    {
        const fs::path shipped = fs::absolute("data/quickstart_games");
        ASSERT_TRUE(fs::exists(shipped / "Majors.quick" / "world.dat")) << "the build made no Majors.quick";
        std::string why;
        ASSERT_TRUE(copy_and_open_game(kwel_test::folder_at(shipped.string()), "Majors.quick", "Walk", false, &why))
            << why;
        auto* league = static_cast<LEAGUE*>(db->world->leagues.items[0]);
        TEAM* club = nullptr;
        for (int32_t i = 0; i < db->teams.count && club == nullptr; ++i)
        {
            auto* t = static_cast<TEAM*>(db->teams.items[i]);
            if (t->league_id == league->league_id && t->level == 1)
                club = t;
        }
        ASSERT_NE(club, nullptr);
        auto* manager = new HUMAN_MANAGER();
        manager->set_first_name("Ada", db);
        manager->set_last_name("Manager", db);
        db->add_human_manager(manager);
        manager->team_id = club->team_id;
        club->appoint_human_manager(manager);
        db->current_manager = manager;
        local_user.current_league_id = league->league_id;
        team_id = club->team_id;
        league_id = league->league_id;
        for (int32_t i = 0; i < db->players.count && player_id == 0; ++i)
            if (auto* p = static_cast<PLAYER*>(db->players.items[i]); p != nullptr)
                player_id = p->id;
        ASSERT_GT(player_id, 0);
        for (int32_t i = 0; i < db->coaches.count && coach_id == 0; ++i)
            if (auto* c = static_cast<COACH*>(db->coaches.items[i]); c != nullptr)
                coach_id = c->id;
        ASSERT_GT(coach_id, 0);
        shell_services().switch_to_game_areas();
        for (int16_t area = 0; area < app_page_manager->area_count; ++area)
            app_page_manager->request_rebuild(area);
        frames(3);
    }

    // One help request made: exactly one help window shows a written help page with
    // real content, nothing is left pending; the window is closed again.
    void expect_one_help_window(const std::string& what)
    {
        SCOPED_TRACE(what);
        frames(2);
        EXPECT_FALSE(help_requested) << "the help request is still pending";
        EXPECT_EQ(peek_last_key(), 0) << "a key is left queued";
        const std::vector<HELP_DIALOG*> windows = open_help_windows();
        ASSERT_EQ(windows.size(), 1u) << "help windows open";
        HELP_DIALOG* window = windows[0];
        ASSERT_NE(window->get_browser_panel(), nullptr);
        const BROWSER* browser = window->get_browser_panel()->get_browser();
        ASSERT_NE(browser, nullptr);
        const std::string file = browser->get_shown_file().c_str() != nullptr ? browser->get_shown_file().c_str() : "";
        EXPECT_EQ(std::string(browser->get_shown_folder().path_text()),
                  std::string(help_engine->get_help_folder().path_text()));
        const std::string path = help_engine->get_help_folder().get_path(file.c_str());
        ASSERT_TRUE(!file.empty() && fs::exists(path)) << "shows " << file;
        const std::string text = kwel_test::read_file(path);
        EXPECT_EQ(text.find("Headline"), std::string::npos) << file << " is a stub";
        EXPECT_EQ(text.find("File name ="), std::string::npos) << file << " is a stub";
        EXPECT_NE(text.find("<h2>"), std::string::npos) << file << " has no content";
        shown.insert(file);
        // Return presses the window's Ok.
        set_last_key(PC_KEY_RETURN);
        frames(2);
        EXPECT_TRUE(open_help_windows().empty()) << "the help window did not close";
        EXPECT_FALSE(help_dialog_open);
        if (!open_help_windows().empty())
        {
            HELP_DIALOG* left = open_help_windows().front();
            left->remove_top_level_object(left, false, false);
            delete left;
        }
        // A failed step leaves nothing for the next one.
        get_last_key();
        help_requested = false;
    }

    // F1, the main menu's "HELP (F1)", then every Help button under owner.
    void walk_requests(const std::string& what, WM_SCREEN_OBJECT* owner)
    {
        set_last_key(PC_KEY_F1);
        expect_one_help_window(what + ": F1");
        help_requested = true;
        expect_one_help_window(what + ": HELP (F1)");
        std::vector<WM_BUTTON*> buttons;
        find_help_buttons(owner, &buttons);
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            WM_BUTTON* b = buttons[i];
            if (b->callback != nullptr)
                b->callback(b, b->user_data_1, b->user_data_2);
            expect_one_help_window(what + ": Help button " + std::to_string(i));
        }
    }

    void open_page(int32_t page, std::vector<int32_t> values)
    {
        reset_pending_alert();
        app_page_manager->close_all_dialogs(true);
        ASSERT_TRUE(open_page_with_values(page, values.data(), static_cast<int32_t>(values.size()))) << page;
        app_page_manager->show_area(AREA_CONTENT);
        frames(3);
    }

    WM_SCREEN_OBJECT* content_page() const
    {
        WM_MANAGER* area = app_page_manager->get_area_container(AREA_CONTENT);
        return area != nullptr && !area->get_children().empty() ? area->get_children().back() : nullptr;
    }

    std::unique_ptr<RECORDING_HOOKS> boxes_;
    std::string urls, saved_browser;
    std::set<std::string> shown;
    int32_t team_id = 0, league_id = 0, player_id = 0, coach_id = 0;
};

// ---- the dialogs ------------------------------------------------------------------------

// How the walk gets a dialog on the screen: a main-menu command (the program's own
// opener), or a maker that builds it over the test's table as its page would; null for a
// base class no instance of which is shown by itself.
struct DIALOG_ROW
{
    const char* class_name;
    int32_t menu_command;
    std::function<DIALOG_BASE*(TABLE* table, TABLE_FILTER* filter)> make;
};

const std::vector<DIALOG_ROW>& dialog_rows()
{
    static const std::vector<DIALOG_ROW> rows = {
        {"DIALOG_BASE", 0, nullptr},
        {"TABLE_LIST_DIALOG", 0, nullptr},
        {"FILTER_DIALOG", 0, nullptr},
        {"ATTRIBUTE_FILTER_DIALOG", 0, nullptr},
        // The help window itself: F1 inside it does nothing (its own test).
        {"HELP_DIALOG", 0, nullptr},
        // The table menus' question before a saved view or filter is replaced, built only
        // inside them; F1 on it shows its topic like any toolkit dialog.
        {"TABLE_OVERWRITE_QUESTION", 0, nullptr},
        {"ADD_MANAGER_DIALOG", MENU_EDIT_MANAGERS, nullptr},
        {"LOAD_GAME_DIALOG", MENU_LOAD_GAME, nullptr},
        {"BACKUP_DIALOG", MENU_BACKUP, nullptr},
        {"RESTORE_DIALOG", MENU_RESTORE, nullptr},
        // The main menu's "Add-Ons Central".
        {"ADDONS_DIALOG", ADDONS_DIALOG::MENU_COMMAND, nullptr},
        // The commissioner's league files, opened here as its buttons will open it.
        {"LEAGUE_FILES_UPLOAD_DIALOG", 0,
         [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE*
         { return new LEAGUE_FILES_UPLOAD_DIALOG(db, "Upload League Files", "Close", 0, 0, nullptr, 0, 0, nullptr, 0); }},
        // The report site's upload, as Online Options' "Create/upload reports" opens it.
        {"FTP_UPLOAD_DIALOG", 0,
         [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE*
         {
             return new FTP_UPLOAD_DIALOG(db, "Create Reports & FTP Upload", "reports_set_online_league", "Next page",
                                          0, 542, "Close", 0, 541, nullptr, FTP_UPLOAD_INTERACTIVE, true);
         }},
        // The commissioner's import of every club from the server, as Online Options opens it.
        {"DOWNLOAD_LEAGUE_FILES", 0,
         [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE*
         {
             // Its buttons call their owner, who answers Help with the dialog's topic.
             const WM_CALLBACK owner = [](WM_SCREEN_OBJECT*, intptr_t, intptr_t command) -> WM_RESULT_CODE
             {
                 if (command == 543)
                     APP_FRAMEWORK::open_help_for_id(1008, 0, 0);
                 return WM_RESULT_NOTHING;
             };
             return new DOWNLOAD_LEAGUE_FILES(db, "FTP Download", "Help", 0, 543, "Start Download", 0, 535, "Cancel",
                                              0, 536, owner, 0);
         }},
        {"PREFERENCES_DIALOG", MENU_PREFERENCES, nullptr},
        {"BOOKMARKS_DIALOG", MENU_BOOKMARKS, nullptr},
        {"LOAD_QUICKSTART_DIALOG", 0, [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE* { return new LOAD_QUICKSTART_DIALOG(nullptr); }},
        {"INSTALL_USER_DATA_DIALOG", 0, [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE* { return new INSTALL_USER_DATA_DIALOG(nullptr); }},
        {"SELECT_MANAGER_DIALOG", 0, [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE* { return new SELECT_MANAGER_DIALOG(false); }},
        {"START_DIALOG", 0, [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE* { return new START_DIALOG(); }},
        {"SIM_DIALOG", 0, [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE* { return new SIM_DIALOG(); }},
        {"SELECT_FILE_DIALOG", 0,
         [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE*
         {
             static FOLDER start;
             start.set_from_absolute_path(std::getenv("HOME"));
             return new SELECT_FILE_DIALOG(&get_gui_skin(), "Select a File", start, "", 0, "", nullptr,
                                           "walk", nullptr, 0, nullptr, 0);
         }},
        {"IMPORT_HISTORICAL_DIALOG", 0,
         [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE*
         {
             return new IMPORT_HISTORICAL_DIALOG(db, 0, "Historical League Import Options", "OK", 0, 0, "Cancel", 0,
                                                 1, nullptr);
         }},
        {"COACH_CONTRACT_DIALOG", 0,
         [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE*
         {
             for (int32_t i = 0; i < db->coaches.count; ++i)
                 if (auto* coach = static_cast<COACH*>(db->coaches.items[i]); coach != nullptr)
                     return new COACH_CONTRACT_DIALOG(coach, false);
             return nullptr;
         }},
        {"MESSAGE_BOX", 0,
         [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE*
         { return new MESSAGE_BOX(&get_gui_skin(), "Information", "The walk's message."); }},
        {"ENTER_TEXT_DIALOG", 0,
         [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE*
         {
             return new ENTER_TEXT_DIALOG(&get_gui_skin(), "Add Bookmark", "Enter Name", nullptr, "x", 40, 0, "OK", 0,
                                          1, DIALOG_BUTTON_POSITIVE, nullptr, 0);
         }},
        {"TABLE_VIEWS_DIALOG", 0,
         [](TABLE* table, TABLE_FILTER*) -> DIALOG_BASE*
         { return new TABLE_VIEWS_DIALOG(&get_gui_skin(), "Views", table, nullptr, 0); }},
        {"TABLE_FILTERS_DIALOG", 0,
         [](TABLE* table, TABLE_FILTER*) -> DIALOG_BASE*
         { return new TABLE_FILTERS_DIALOG(&get_gui_skin(), "Filters", table, nullptr, 0); }},
        {"TABLE_VIEW_COLUMNS_DIALOG", 0,
         [](TABLE* table, TABLE_FILTER*) -> DIALOG_BASE*
         {
             return new TABLE_VIEW_COLUMNS_DIALOG(&get_gui_skin(), "Columns", table->current_view, 0, "OK", 0, 0,
                                                  DIALOG_BUTTON_POSITIVE, "Cancel", 0, 1, DIALOG_BUTTON_NEGATIVE,
                                                  nullptr);
         }},
        {"PLAYER_FILTER_DIALOG", 0,
         [](TABLE* table, TABLE_FILTER*) -> DIALOG_BASE*
         { return new PLAYER_FILTER_DIALOG("Player Filter", table, 8, "OK", 0, 2, "Cancel", 0, 1, nullptr); }},
        {"COACH_FILTER_DIALOG", 0,
         [](TABLE* table, TABLE_FILTER*) -> DIALOG_BASE*
         { return new COACH_FILTER_DIALOG("Coach Filter", table, 8, "OK", 0, 2, "Cancel", 0, 1, nullptr); }},
        {"ATTRIBUTE_PLAYER_FILTER_DIALOG", 0,
         [](TABLE*, TABLE_FILTER* filter) -> DIALOG_BASE*
         {
             return new ATTRIBUTE_PLAYER_FILTER_DIALOG("Attributes", filter, "OK", 0, 2200, "Cancel", 0, 2100,
                                                       nullptr);
         }},
        {"ATTRIBUTE_COACH_FILTER_DIALOG", 0,
         [](TABLE*, TABLE_FILTER* filter) -> DIALOG_BASE*
         {
             return new ATTRIBUTE_COACH_FILTER_DIALOG("Attributes", filter, "OK", 0, 2200, "Cancel", 0, 2100,
                                                      nullptr);
         }},
        {"LOAD_TEMPLATE_DIALOG", 0, [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE* { return new LOAD_TEMPLATE_DIALOG(1); }},
        {"EDIT_PROFILE_DIALOG", 0,
         [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE*
         {
             write_default_dump_profile("db_dump_standard_mysql");
             return new EDIT_PROFILE_DIALOG("db_dump_standard_mysql", -1102, 0, -1103, 0, nullptr);
         }},
        {"EXHIBITION_DIALOG", 0, [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE* { return new EXHIBITION_DIALOG(); }},
        // The club colour dialog as the team page opens it, and its colour picker as its
        // "Select" buttons open it.
        {"TEAM_COLOR_DIALOG", 0,
         [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE*
         { return TEAM_COLOR_DIALOG::make_for_team(static_cast<TEAM*>(db->teams.items[0])->team_id); }},
        {"SELECT_COLOUR", 0,
         [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE*
         {
             return new SELECT_COLOUR("Select color...", "Help", 0, TEAM_COLOR_DIALOG::PICKER_HELP, "OK", 0,
                                      TEAM_COLOR_DIALOG::PICKER_OK, "Cancel", 0, TEAM_COLOR_DIALOG::PICKER_CANCEL,
                                      TEAM_COLOR_DIALOG::handle_callback);
         }},
        {"SAVE_QUICKSTART_DIALOG", 0, [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE* { return new SAVE_QUICKSTART_DIALOG(); }},
        {"WIZARD_DIALOG", 0, [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE* { return new WIZARD_DIALOG(db); }},
        {"CREATE_PLAYER_DIALOG", 0, [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE* { return new CREATE_PLAYER_DIALOG(); }},
        {"EDIT_RECAP_DIALOG", 0, [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE* { return new EDIT_RECAP_DIALOG(1); }},
        {"EXPANSION_DIALOG", 0,
         [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE*
         {
             const auto* first = static_cast<const LEAGUE*>(db->world->leagues.items[0]);
             return new EXPANSION_DIALOG(first != nullptr ? first->league_id : 1);
         }},
        {"PLAYOFF_DIALOG", 0,
         [](TABLE*, TABLE_FILTER*) -> DIALOG_BASE*
         { return new PLAYOFF_DIALOG(static_cast<LEAGUE*>(db->world->leagues.items[0]), db); }},
    };
    return rows;
}

// Every class of the program's sources that derives, at any depth, from DIALOG_BASE.
std::set<std::string> dialog_classes_in_sources()
{
    const std::regex declaration(R"(class\s+([A-Z_0-9]+)\s*(?:final\s*)?:\s*public\s+([A-Z_0-9]+))");
    std::map<std::string, std::string> base_of;
    const std::string source = kwel_test::source_folder();
    for (const char* top : {"gui", "app", "dialogs", "pages", "html", "reports", "net", "data_io", "season", "sim"})
    {
        if (!fs::exists(source + "/" + top))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(source + "/" + top))
        {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            const std::string text = kwel_test::read_file(entry.path().string());
            for (std::sregex_iterator m(text.begin(), text.end(), declaration), end; m != end; ++m)
                base_of[(*m)[1].str()] = (*m)[2].str();
        }
    }
    std::set<std::string> out;
    for (const auto& [name, base] : base_of)
    {
        std::string at = name;
        for (int depth = 0; depth < 10 && !at.empty(); ++depth)
        {
            if (at == "DIALOG_BASE")
            {
                out.insert(name);
                break;
            }
            const auto it = base_of.find(at);
            at = it != base_of.end() ? it->second : std::string();
        }
    }
    out.insert("DIALOG_BASE");
    return out;
}

TEST(HelpWalkSources, EveryDialogClassHasARowInTheWalk)
{
    std::set<std::string> rows;
    for (const DIALOG_ROW& row : dialog_rows())
        rows.insert(row.class_name);
    const std::set<std::string> classes = dialog_classes_in_sources();
    EXPECT_GT(classes.size(), 20u) << "the source check found too few dialogs to be reading the sources";
    for (const std::string& name : classes)
        EXPECT_TRUE(rows.count(name) == 1) << name << " derives from DIALOG_BASE but has no row in the help walk";
    for (const std::string& name : rows)
        EXPECT_TRUE(classes.count(name) == 1) << name << " has a row but is no dialog class of the sources";
}

// ---- the pages outside the registry -------------------------------------------------------

// The pages that are no content page of the registry: the shell's three fixed pages
// (walked as the start screen and under every page) and the full-screen pages, each with
// a maker that builds it as its opener does. A full-screen page class the sources gain
// (the replay viewer) needs its row here, so it is walked as soon as it exists.
struct SCREEN_PAGE_ROW
{
    const char* class_name;
    std::function<void()> make;
};

const std::vector<SCREEN_PAGE_ROW>& screen_page_rows()
{
    static const std::vector<SCREEN_PAGE_ROW> rows = {
        {"ENTRY_PAGE", nullptr},
        {"UPPER_AREA_PAGE", nullptr},
        {"LOWER_AREA_PAGE", nullptr},
        // The live game screen on its first tab, the other areas hidden as its opener
        // hides them (the walk's game is in its preseason: no club has a roster to play).
        {"GAME_PAGE",
         []
         {
             for (int16_t area : {static_cast<int16_t>(0), static_cast<int16_t>(1), static_cast<int16_t>(2)})
                 if (WM_MANAGER* container = app_page_manager->get_area_container(area))
                     container->hide(false, true);
             new GAME_PAGE(GAME_TAB_OPTIONS, 0);
             app_page_manager->show_area(AREA_FULL_SCREEN);
             if (WM_MANAGER* full = app_page_manager->get_area_container(AREA_FULL_SCREEN))
                 full->refresh();
             app_page_manager->set_current_area(AREA_FULL_SCREEN);
         }},
        // The replay viewer on a replay with nothing recorded yet, opened as the schedule
        // page's link opens it.
        {"REPLAY_PAGE", [] { open_replay_viewer(new GAME_REPLAY()); }},
    };
    return rows;
}

// Every class of the sources that derives from the toolkit's page but not from the
// content pages' base.
std::set<std::string> screen_page_classes_in_sources()
{
    const std::regex declaration(R"(class\s+([A-Z_0-9]+)\s*(?:final\s*)?:\s*public\s+WM_PAGE_BASE\b)");
    std::set<std::string> out;
    const std::string source = kwel_test::source_folder();
    for (const char* top : {"app", "pages", "dialogs", "html"})
        for (const auto& entry : fs::recursive_directory_iterator(source + "/" + top))
        {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            const std::string text = kwel_test::read_file(entry.path().string());
            for (std::sregex_iterator m(text.begin(), text.end(), declaration), end; m != end; ++m)
                out.insert((*m)[1].str());
        }
    out.erase("PAGE_BASE");
    return out;
}

TEST(HelpWalkSources, EveryPageOutsideTheRegistryHasARowInTheWalk)
{
    std::set<std::string> rows;
    for (const SCREEN_PAGE_ROW& row : screen_page_rows())
        rows.insert(row.class_name);
    const std::set<std::string> classes = screen_page_classes_in_sources();
    EXPECT_TRUE(classes.count("GAME_PAGE") == 1) << "the source check is not reading the sources";
    for (const std::string& name : classes)
        EXPECT_TRUE(rows.count(name) == 1) << name << " is a page outside the registry but has no row in the help walk";
    for (const std::string& name : rows)
        EXPECT_TRUE(classes.count(name) == 1) << name << " has a row but is no page class of the sources";
}

TEST_F(HelpWalk, EveryPageAndDialogOpensItsOwnHelp)
{
    // The start screen's first frames check the folders and the last run's end.
    frames(3);
    walk_requests("start screen", app_page_manager->get_area_container(app_page_manager->current_area_index));
    open_major_league_game();
    if (HasFatalFailure())
        return;
    // The pages the registry builds, with the values a link gives them.
    const struct
    {
        int32_t page;
        std::vector<int32_t> values;
    } pages[] = {
        {5, {-1, 1}},      {6, {}},           {3, {team_id, 4}}, {3, {team_id, 1}}, {4, {player_id, 1}},
        {4, {player_id, 4}}, {13, {league_id}}, {14, {league_id}}, {15, {league_id}}, {17, {league_id}},
        {18, {league_id}}, {16, {}},          {20, {}},          {23, {}},          {24, {}},
        {25, {}},          {28, {league_id}}, {32, {}},          {34, {player_id}}, {35, {league_id}},
        {40, {}},          {11, {}},          {27, {coach_id}},  {7, {}},           {8, {}},
        {9, {}},           {10, {}},          {12, {}},          {1, {}},
        {21, {league_id, 1, 7}}, {21, {league_id, 2, 7}}, {21, {league_id, 6, 8}},
        {41, {1}},         {41, {2}},         {39, {1, 1}},      {39, {1, 2}},      {39, {1, 3}},
        {39, {1, 4}},      {36, {0, 1}},      {36, {0, 2}},
        {31, {-1}},        {30, {-1, 1}},     {36, {0, 3}},      {36, {0, 4}},
        {37, {league_id}}, {38, {league_id}},
        {19, {league_id, 1}}, {19, {league_id, 2}}, {19, {league_id, 3}}, {19, {league_id, 5}},
        {19, {league_id, 7}},
    };
    std::set<int32_t> walked;
    // The report browser on a league's standings page: its help is the standings page's.
    {
        const FOLDER* leagues = get_open_game_folder(OPEN_GAME_FOLDER_HTML_LEAGUES);
        ASSERT_NE(leagues, nullptr);
        kwel_test::write_file(leagues->get_path("league_100_standings.html"),
                              "<!DOCTYPE html><html><head><title>Standings</title></head><body><h1>Standings</h1>"
                              "</body></html>");
        reset_pending_alert();
        app_page_manager->close_all_dialogs(true);
        ASSERT_TRUE(open_browser_page(*leagues, "league_100_standings.html"));
        app_page_manager->show_area(AREA_CONTENT);
        frames(3);
        walked.insert(PAGE_ID_BROWSER);
        walk_requests("the report browser", content_page());
        EXPECT_TRUE(shown.count("helpb_league_standings.html") == 1) << "the browser's F1 showed another page";
    }
    for (const auto& p : pages)
    {
        if (get_page_opener(p.page) == nullptr && get_page_maker(p.page) == nullptr)
            continue;
        walked.insert(p.page);
        open_page(p.page, p.values);
        if (HasFatalFailure())
            return;
        walk_requests("page " + std::to_string(p.page), content_page());
    }
    // Every page the registry has a maker for is walked.
    for (int32_t id = 1; id <= 41; ++id)
    {
        if (get_page_maker(id) != nullptr && walked.count(id) == 0)
            ADD_FAILURE() << "page " << id << " (" << get_page_class_name(id) << ") has a maker but is not walked";
    }

    // The dialogs, over the roster page's player list.
    open_page(3, {team_id, 4});
    TABLE* table = nullptr;
    std::function<void(WM_SCREEN_OBJECT*)> find_table = [&](WM_SCREEN_OBJECT* o)
    {
        if (table != nullptr || o == nullptr)
            return;
        if (auto* t = dynamic_cast<TABLE*>(o))
            table = t;
        for (WM_SCREEN_OBJECT* c : o->get_children())
            find_table(c);
    };
    find_table(content_page());
    ASSERT_NE(table, nullptr) << "the roster page shows no table";
    TABLE_FILTER filter;
    for (const DIALOG_ROW& row : dialog_rows())
    {
        if (row.menu_command == 0 && !row.make)
            continue;
        SCOPED_TRACE(row.class_name);
        app_page_manager->close_all_dialogs(true);
        frames(1);
        DIALOG_BASE* dialog = nullptr;
        if (row.menu_command != 0)
        {
            ASSERT_NE(upper_area_page, nullptr);
            upper_area_page->handle(upper_area_page->menu_bar, row.menu_command, 0);
            frames(2);
            for (auto it = top_level_list.rbegin(); it != top_level_list.rend() && dialog == nullptr; ++it)
                dialog = dynamic_cast<DIALOG_BASE*>(*it);
        }
        else
        {
            dialog = row.make(table, &filter);
            app_page_manager->get_area_container(AREA_CONTENT)->add_top_level_object(dialog, false);
            frames(2);
        }
        ASSERT_NE(dialog, nullptr) << "the dialog did not open";
        walk_requests(row.class_name, dialog);
        app_page_manager->close_all_dialogs(true);
        frames(1);
    }

    // The full-screen pages last: they hide the shell's areas while they are shown.
    for (const SCREEN_PAGE_ROW& row : screen_page_rows())
    {
        if (!row.make)
            continue;
        SCOPED_TRACE(row.class_name);
        app_page_manager->close_all_dialogs(true);
        reset_pending_alert();
        row.make();
        frames(3);
        WM_PAGE_AREA* full = app_page_manager->get_area(AREA_FULL_SCREEN);
        ASSERT_NE(full, nullptr);
        ASSERT_NE(full->current().page, nullptr) << "nothing is shown on the full screen";
        walk_requests(row.class_name, app_page_manager->get_area_container(AREA_FULL_SCREEN));
    }
    EXPECT_GT(shown.size(), 20u) << "the walk showed too few different help pages";
    EXPECT_TRUE(shown.count("help_game_page.options.html") == 1) << "the live game screen showed another page";
}

TEST_F(HelpWalk, WithTheDesktopBrowserEachRequestHandsOnOneAddressAndOpensNoWindow)
{
    open_major_league_game();
    if (HasFatalFailure())
        return;
    app_settings.help_dialog_mode = 1;
    const struct
    {
        int32_t page;
        std::vector<int32_t> values;
        const char* file;
    } pages[] = {{3, {team_id, 4}, "help_team_page.roster.html"}, {5, {-1, 1}, nullptr}};
    int32_t requests = 0;
    for (const auto& p : pages)
    {
        open_page(p.page, p.values);
        for (int kind = 0; kind < 2; ++kind)
        {
            if (kind == 0)
                set_last_key(PC_KEY_F1);
            else
                help_requested = true;
            frames(2);
            ++requests;
            EXPECT_TRUE(open_help_windows().empty());
            EXPECT_FALSE(help_requested);
        }
    }
    // The opener runs in the background: wait for its lines.
    std::vector<std::string> lines;
    for (int i = 0; i < 500 && static_cast<int32_t>(lines.size()) < requests; ++i)
    {
        lines.clear();
        std::ifstream in(urls);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        if (static_cast<int32_t>(lines.size()) < requests)
            sleep_milliseconds(10);
    }
    ASSERT_EQ(static_cast<int32_t>(lines.size()), requests);
    for (const std::string& url : lines)
    {
        EXPECT_EQ(url.rfind("file://", 0), 0u) << url;
        const std::string path = url.substr(7);
        EXPECT_TRUE(fs::exists(path)) << url;
        EXPECT_EQ(path.find(help_engine->get_help_folder().path_text()), 0u) << url;
    }
    EXPECT_NE(lines[0].find("help_team_page.roster.html"), std::string::npos) << lines[0];
    app_settings.help_dialog_mode = 0;
}
} // namespace help_walk_test
