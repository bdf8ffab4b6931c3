/*
 * Builds a fresh program state around each test and takes it down again. SetUp starts the headless
 * screen, clears the static page, list and statistics settings that outlive a test, builds the
 * database and then registers the league pages, the link factory and two recorders. A test adds
 * its clubs, divisions and season lines, creates a page with new and calls show(), then searches
 * the object tree below it with the static helpers. The recorders are function statics shared by
 * the whole process, so SetUp empties them.
 */
#pragma once
// The league pages on the headless screen: a page manager with the top area and the
// bottom bar held (so titles can be set), the registry's league pages, a page history,
// and the fixture league of the game tests (league 1, two clubs with full rosters) to
// which a test adds the structure and the clubs it needs. Errors and help requests are
// recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "html/browser.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "pages/league/league_page_frame.h"
#include "pages/league/league_standings_page.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/shell/shell_pages.h"
#include "platform/keyboard_handler.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/reports/report_page_fixture.h"
#include "tests/sim/engine/game_fixture_league.h"
#include "util/open_game.h"
#include "util/page_link.h"
#include "util/random_numbers.h"

namespace league_page_fixture
{
struct HELP_CALL
{
    int32_t id, sub_1, sub_2;
};
// An inline function with a static local gives one list to all test files that include this
// header.
inline std::vector<HELP_CALL>& help_calls()
{
    static std::vector<HELP_CALL> calls;
    return calls;
}
// The values are copied out of the caller's array, so a record stays readable after the opener has
// returned.
struct OPENED_PAGE
{
    int32_t page_id;
    std::vector<int32_t> values;
};
inline std::vector<OPENED_PAGE>& opened_team_pages()
{
    static std::vector<OPENED_PAGE> pages;
    return pages;
}

class LeaguePageTest : public kwel_test::HEADLESS_GUI, public game_fixture::FIXTURE_LEAGUE
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Taken when the fixture object is constructed, before SetUp builds a database; TearDown puts
    // it back.
    DATABASE* saved = db;
    RECORDING_HOOKS hooks;
    PAGE_LINK_FACTORY factory_before = nullptr;
    std::string saved_games = kwel_test::make_temp_folder("saved");

    void SetUp() override
    {
        // Has to come before the base SetUp, because the manager is used right after it.
        with_manager = true;
        HEADLESS_GUI::SetUp();
        reset_random_generator();
        reset_gui_skin();
        app_page_manager = manager.get();
        reset_page_base_state();
        reset_page_registry();
        PLAYER_LIST_PANEL::reset_list_state();
        LEAGUE_STATS_PAGE::settings.reset();
        LEAGUE_STANDINGS_PAGE::show_leaders = false;
        help_requested = false;
        page_history = new BROWSER_HISTORY();
        // Both creators are empty: the areas exist and can be shown, but they build no objects of
        // their own.
        manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        build(new DATABASE("league_pages.lg"));
        local_user.current_league_id = 1;
        league->name = "Fixture League";
        // The report site of the open game, with the shipped templates.
        report_page_fixture::copy_shipped_templates(paths.custom);
        database->game_loaded = 1;
        database->create_folder_tree();
        install_database_open_game_hooks();
        register_league_pages();
        // Returns the factory that was in place, which TearDown installs again.
        factory_before = install_page_link_factory(make_page_from_link);
        help_calls().clear();
        opened_team_pages().clear();
        // The lambda captures nothing and reaches the list through help_calls(), so it holds no
        // pointer to a fixture object that is gone after the test.
        page_base_services().open_help = [](int32_t id, int32_t a, int32_t b) {
            help_calls().push_back({id, a, b});
        };
        register_page_opener(
            3,
            [](const int32_t* values, int32_t count)
            {
                // Records the call and opens nothing, so the page under test stays shown. A count
                // of 0 gives an empty list of values.
                opened_team_pages().push_back({3, std::vector<int32_t>(values, values + count)});
                return true;
            });
    }
    void TearDown() override
    {
        // The manager goes first, while the database that its pages may still refer to exists; the
        // global pointer to it is then cleared so that it does not dangle.
        manager.reset();
        app_page_manager = nullptr;
        clear_templates();
        install_open_game_hooks(nullptr);
        reset_databases();
        // Must follow reset_databases, so that the pointer held before the test is the one that
        // remains.
        db = saved;
        free_browser_histories();
        free_html_style_cache();
        reset_page_base_state();
        reset_page_registry();
        install_page_link_factory(factory_before);
        PLAYER_LIST_PANEL::reset_list_state();
        LEAGUE_STATS_PAGE::settings.reset();
        LEAGUE_STANDINGS_PAGE::show_leaders = false;
        help_requested = false;
        local_user.current_league_id = 1;
        HEADLESS_GUI::TearDown();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
    }

    // Shows the page registered last in the content area (its create_page runs).
    WM_PAGE_BASE* show()
    {
        // The content area is made current first, because get_current_page takes no area argument.
        manager->set_current_area(AREA_CONTENT);
        manager->show_area(AREA_CONTENT);
        return WM_PAGE_BASE::get_current_page();
    }

    // A club of the league with a record (pct as the model keeps it).
    TEAM* add_club(const char* name, int16_t wins, int16_t losses)
    {
        auto* team = new TEAM(name, name, "");
        database->add_team(team, false);
        team->league_id = 1;
        team->level = 1;
        team->record.w = wins;
        team->record.l = losses;
        team->record.g = static_cast<int16_t>(wins + losses);
        // 12 wins and 8 losses give g = 20 and pct = 0.6. A club without games gets 0.0 instead of
        // a division by zero.
        team->record.pct = team->record.g > 0 ? static_cast<double>(wins) / team->record.g : 0.0;
        return team;
    }
    SUB_LEAGUE* add_sub_league(const char* name)
    {
        auto* sub = new SUB_LEAGUE();
        sub->name = name;
        // The id is the count before the add, so it equals the position in the list: 0 for the
        // first, 1 for the second.
        sub->sub_league_id = league->sub_leagues.count;
        league->sub_leagues.add(sub);
        return sub;
    }
    static DIVISION* add_division(SUB_LEAGUE* sub, const char* name, const std::vector<TEAM*>& clubs)
    {
        auto* division = new DIVISION();
        division->name = name;
        for (TEAM* club : clubs)
        {
            // The division keeps ids, not pointers, and the club is told its sub-league. Give a
            // club to one division only: a second call would overwrite its sub_league_id while the
            // first division still listed it.
            division->add_team_id(club->team_id);
            club->sub_league_id = sub->sub_league_id;
        }
        sub->divisions.add(division);
        return division;
    }

    // A season line for the league's current year.
    static BASIC_BATTING_STATS* give_batting(PLAYER* player, int16_t games, int16_t at_bats, int16_t hits,
                                             int16_t home_runs)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = 2011;
        // League and team are read from the player now, so set them before calling; a later move
        // does not change the line.
        line->league_id = player->league_id;
        line->team_id = player->team_id;
        line->split_id = 1;
        line->g = games;
        // Plate appearances equal at bats, so the line has no room for walks or sacrifices unless
        // the test raises pa on the returned line.
        line->pa = line->ab = at_bats;
        line->h = hits;
        line->hr = home_runs;
        player->yearly_batting_records.add(line);
        return line;
    }
    static BASIC_PITCHING_STATS* give_pitching(PLAYER* player, int16_t games, int16_t innings,
                                               int16_t earned_runs)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = 2011;
        line->league_id = player->league_id;
        line->team_id = player->team_id;
        line->split_id = 1;
        // Narrowed to 8 bits, so games must not exceed 255.
        line->g = static_cast<uint8_t>(games);
        line->ip = innings;
        line->er = earned_runs;
        player->yearly_pitching_records.add(line);
        return line;
    }

    // Every object below `object` (itself included).
    static void collect(WM_SCREEN_OBJECT* object, std::vector<WM_SCREEN_OBJECT*>& out)
    {
        // A null object adds nothing, so the searches below answer false for it.
        if (object == nullptr)
            return;
        out.push_back(object);
        for (WM_SCREEN_OBJECT* child : object->children)
            collect(child, out);
    }
    // Whether a label under the object shows the text.
    static bool shows_label(WM_SCREEN_OBJECT* object, const std::string& text)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(object, all);
        // The whole text must match, not a part of it. Visibility is not looked at, so a hidden
        // label counts too.
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* label = dynamic_cast<WM_SCRIPT*>(o))
                if (label->text.value.text != nullptr && text == label->text.value.text)
                    return true;
        return false;
    }
    static std::string label_text(WM_SCREEN_OBJECT* object)
    {
        auto* label = dynamic_cast<WM_SCRIPT*>(object);
        // The marker keeps "no label or no text" apart from a label whose text is empty.
        return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "<none>";
    }
    // Whether a label in a grid cell under the object shows the text.
    static bool grid_shows(WM_SCREEN_OBJECT* object, const std::string& text)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(object, all);
        // Rows are walked until get_row returns null. Only columns 0 to 7 are searched, and a
        // missing cell is passed over.
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* grid = dynamic_cast<WM_GRID*>(o))
                for (int32_t row = 0; grid->get_row(row) != nullptr; ++row)
                    for (int16_t column = 0; column < 8; ++column)
                        if (WM_SCREEN_OBJECT* cell = grid->get_cell(column, row))
                            if (label_text(cell) == text || shows_label(cell, text))
                                return true;
        return false;
    }
};
} // namespace league_page_fixture
