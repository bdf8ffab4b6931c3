/*
 * Builds a complete small game in memory and takes it down again, so that page tests can run
 * against real leagues, clubs and dates without a window. SetUp installs the test's hooks and path
 * variables, clears the global page state, builds the world from a fixed random seed, and then
 * shows the shell's two areas. TearDown undoes this, with the page manager going before the
 * databases that its pages can point into. Tests show or read pages through the content area
 * helpers, search the widget tree with the free functions, and move time on by simulating days.
 */
#pragma once
// A small played world (eight clubs, two sub-leagues, a generated season starting on
// Thursday 1 April 2010) open in a headless page manager with the shell installed: the
// top area and the bottom bar hold their pages, the content area shows what the tests
// build. Helpers read the texts of a built box and save the game's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_button.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "pages/schedule/league_schedule_page.h"
#include "pages/schedule/sim_page.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/keyboard_handler.h"
#include "season/engine/schedule_generator2.h"
#include "season/engine/world_day_step.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/model/teams/gm_world.h"
#include "text/template_cache.h"
#include "util/auto_play_stop.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"

namespace schedule_pages_fixture
{
// The time is noon, so dates made here can differ from the world's date in time alone; compare
// with same_day where only the day matters.
inline CALENDAR_DATE make_date(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year),
                           12, 0, 0);
    return date;
}

inline bool same_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    return a.get_day() == b.get_day() && a.get_month() == b.get_month() && a.get_year() == b.get_year();
}

// Every text of the object and its children: labels' texts and buttons' captions.
inline void collect_texts(WM_SCREEN_OBJECT* object, std::vector<std::string>& out)
{
    if (object == nullptr)
        return;
    // An object adds at most one text, and a parent comes before its children. A label without
    // text adds an empty string, because a std::string must not be built from a null pointer.
    if (auto* button = dynamic_cast<WM_BUTTON*>(object))
        out.emplace_back(button->get_text());
    else if (auto* label = dynamic_cast<WM_SCRIPT*>(object))
        out.emplace_back(label->text.value.text != nullptr ? label->text.value.text : "");
    for (WM_SCREEN_OBJECT* child : object->get_children())
        collect_texts(child, out);
}
inline std::vector<std::string> texts_of(WM_SCREEN_OBJECT* object)
{
    std::vector<std::string> out;
    collect_texts(object, out);
    return out;
}
inline bool has_text(const std::vector<std::string>& texts, const std::string& text)
{
    // Only a whole text matches: "Test" is not found in "Test League".
    for (const std::string& t : texts)
        if (t == text)
            return true;
    return false;
}
// The buttons under the object whose first user data is the command.
inline WM_BUTTON* find_button(WM_SCREEN_OBJECT* object, intptr_t command)
{
    // Searches depth first and returns the first match, so with several buttons for one command
    // the one nearest the start of the tree wins. The result is null when there is none.
    if (object == nullptr)
        return nullptr;
    if (auto* button = dynamic_cast<WM_BUTTON*>(object); button != nullptr && button->user_data_1 == command)
        return button;
    for (WM_SCREEN_OBJECT* child : object->get_children())
        if (WM_BUTTON* found = find_button(child, command))
            return found;
    return nullptr;
}

// The real day step with a hook run at the end of every day.
struct HOOKED_DAY_STEP final : DAY_STEP_ROUTINES
{
    std::function<void()> hook;
    int32_t days = 0;
    void update_players_daily(WORLD& world) override
    {
        // The real work comes first and the count goes up before the hook, so a hook sees the
        // finished update and a count of 1 on the first day. The hook may be left empty; calling
        // an empty std::function would throw.
        DAY_STEP_ROUTINES::update_players_daily(world);
        ++days;
        if (hook)
            hook();
    }
};

class SchedulePagesTest : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;
    APP_HOOKS* hooks_before = nullptr;
    // Taken when the test object is constructed, before SetUp points the global db at the test's
    // own database.
    DATABASE* saved_db = db;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    HUMAN_MANAGER* human = nullptr;
    HOOKED_DAY_STEP day_step;
    DAY_STEP_ROUTINES* day_step_before = nullptr;

    void SetUp() override
    {
        // Has to be set before the base SetUp, which reads it to create the manager used on the
        // next lines.
        with_manager = true;
        kwel_test::HEADLESS_GUI::SetUp();
        app_page_manager = manager.get();
        // The hooks collect error messages, which tests read from hooks.errors. The previous ones
        // are kept for TearDown.
        hooks_before = install_app_hooks(&hooks);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        FOLDER custom = database_test_paths::folder_at_path(paths.custom);
        custom.enter("database", true);
        reset_data_versions();
        reset_page_base_state();
        reset_page_link_lists();
        reset_page_registry();
        reset_shell();
        local_user.reset();
        install_shell();
        install_page_link_factory(make_page_from_link);
        schedule_reset_to_today = false;
        hide_schedule_scores = false;
        // The fixed seed makes the generated people and schedule the same in every run.
        seed_random_generator(1907);
        // save_and_read looks for the files under this name in the saved games folder, so the two
        // have to change together.
        database = new DATABASE("schedule.lg");
        db = database;
        gm_world::WORLD_SHAPE shape;
        shape.organizations = 8;
        shape.affiliates = 0;
        shape.free_agents = 10;
        shape.start_day = 31;
        gm_world::build(database, shape);
        league = database->get_league(1);
        league->allstar_game = false;
        league->name = "Test League";
        league->abbr = "TL";
        // The sub-leagues get their divisions before the schedule generator runs on the league.
        gm_world::add_one_division_per_sub_league(database, league);
        database->world->auto_save = 0;
        database->game_loaded = 1;
        database->create_folder_tree();
        SCHEDULE_GENERATOR2 generator(1, 40, league->start_date, 3, true, false, 0);
        EXPECT_TRUE(generator.generate_schedule());
        human = new HUMAN_MANAGER();
        human->set_first_name("Hank", database);
        human->set_last_name("Human", database);
        database->add_human_manager(human);
        // The user runs club 1 in league 1 and is the current manager, which gives pages a club
        // and league of their own to work with.
        human->team_id = 1;
        human->league_id = 1;
        database->current_manager = human;
        local_user.current_league_id = 1;
        page_history = new BROWSER_HISTORY();
        // Both shell pages have to exist before their areas are shown below. The pointers are not
        // kept.
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        reset_auto_play_stop_request();
        reset_pending_alert();
        day_step_before = install_day_step_routines(&day_step);
    }

    void TearDown() override
    {
        // day_step and hooks are members of the test object, so the global routines and hooks must
        // be put back before it is destroyed.
        install_day_step_routines(day_step_before);
        clear_templates();
        manager->close_all_dialogs(true);
        // The manager goes before the databases, since its pages can hold pointers to clubs, games
        // and leagues. The global pointer is cleared at once so that nothing later reaches the
        // destroyed manager.
        manager.reset();
        app_page_manager = nullptr;
        reset_databases();
        db = saved_db;
        free_browser_histories();
        reset_page_base_state();
        reset_page_link_lists();
        reset_page_registry();
        reset_shell();
        install_page_link_factory(nullptr);
        local_user.reset();
        schedule_reset_to_today = false;
        hide_schedule_scores = false;
        reset_auto_play_stop_request();
        reset_pending_alert();
        reset_data_versions();
        remove_path_variable("$SAVEDGAMES");
        install_app_hooks(hooks_before);
        reset_random_generator();
        kwel_test::HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }

    WORLD* world() const { return database->world; }

    // The page shown in the content area after it was shown.
    template <typename PAGE> PAGE* show_content()
    {
        manager->show_area(AREA_CONTENT);
        // Null means that a page of another type is shown, so a test should check the result
        // before using it.
        return dynamic_cast<PAGE*>(
            static_cast<WM_PAGE_BASE*>(manager->get_area(AREA_CONTENT)->current().page));
    }
    // Unlike show_content this does not show the area first; it returns what is there now.
    WM_PAGE_BASE* content_page() const
    {
        return static_cast<WM_PAGE_BASE*>(manager->get_area(AREA_CONTENT)->current().page);
    }
    int32_t content_page_id() const { return manager->get_area(AREA_CONTENT)->current().page_id; }
    // A page that was asked for but not yet shown is found here, while content_page_id still gives
    // the old one.
    int32_t pending_page_id() const { return manager->get_area(AREA_CONTENT)->pending.page_id; }

    // Moves the world's date on with whole simulated days.
    void simulate_until(const CALENDAR_DATE& date)
    {
        // The day is compared as well, so a difference in the time of day alone does not simulate
        // one day too many. From 1 April to 3 April two days are played. A failed day ends only
        // this helper, not the calling test.
        while (world()->date.is_before(date) && !same_day(world()->date, date))
            ASSERT_TRUE(world()->simulate_day(false));
    }

    // The league's games on the world's date.
    std::vector<SCHEDULED_GAME*> games_today() const
    {
        // Copies the untyped list into a typed one. The games still belong to the world, so the
        // pointers must not be deleted.
        PTRARRAY list(10);
        world()->get_games_on_date(&list, 1, world()->date);
        std::vector<SCHEDULED_GAME*> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<SCHEDULED_GAME*>(list.items[i]));
        return out;
    }

    std::map<std::string, database_game_fixture::Bytes> save_and_read()
    {
        EXPECT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        std::map<std::string, database_game_fixture::Bytes> files;
        // Only the .dat files directly in the game's folder are read, keyed by file name. The save
        // time is taken out of each, so that two saves of the same state can be compared byte for
        // byte.
        for (const auto& entry : std::filesystem::directory_iterator(saved_games + "/schedule.lg"))
            if (entry.is_regular_file() && entry.path().extension() == ".dat")
                files[entry.path().filename().string()] = database_game_fixture::without_save_time(
                    database_game_fixture::read_bytes(entry.path().string()),
                    entry.path().filename().string());
        return files;
    }
};
} // namespace schedule_pages_fixture
