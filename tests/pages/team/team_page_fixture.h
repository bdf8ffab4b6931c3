#pragma once
// A team page over the organisation fixture (a top team with two affiliates and a
// rival) on a headless 1280 x 1024 screen with a page manager, and the recorders the
// page and action tests share: message boxes, the serialised state of every team and
// player (so a refused command can be shown to change nothing).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/drag_and_drop.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "html/browser_history.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_settings.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input_state.h"
#include "platform/message.h"
#include "platform/platform_clock.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/teams/organization_fixture.h"

namespace team_page_fixture
{
struct BOX
{
    std::string title;
    std::string text;
    std::vector<int32_t> commands;
};
inline std::vector<BOX> boxes;
inline std::vector<std::string> action_messages;

inline WM_SCREEN_OBJECT* record_box(const char* title, const char* text,
                                    const PAGE_BASE_SERVICES::BOX_BUTTON* buttons, int32_t count)
{
    BOX box{title != nullptr ? title : "", text != nullptr ? text : "", {}};
    for (int32_t i = 0; i < count; ++i)
        box.commands.push_back(buttons[i].command);
    boxes.push_back(box);
    // Only kept by the page as its question box, never shown.
    static WM_SCREEN_OBJECT sentinel(false);
    return &sentinel;
}

inline void record_action_message(const char* title, const char* text, int32_t help)
{
    action_messages.push_back(std::string(title) + ": " + text + " #" + std::to_string(help));
}

class TeamPageTest : public organization_fixture::OrganizationTest
{
  protected:
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    std::unique_ptr<HUMAN_MANAGER> user;
    std::unique_ptr<HUMAN_MANAGER> other_user;
    RECORDING_HOOKS hooks;
    VORN_LAYOUT saved_layout = vorn_layout;

    void SetUp() override
    {
        OrganizationTest::SetUp();
        init_font_system();
        reset_window_state();
        reset_toolkit_state();
        reset_keyboard_state();
        reset_mouse_state();
        ASSERT_TRUE(open_headless_screen(1280, 1024));
        set_milliseconds_clock(100000);
        set_wall_clock(1700000000);
        // The list tables keep their files in the game's $MYCUSTDATA of the paths.
        FOLDER custom_database = database_test_paths::folder_at_path(paths.custom);
        custom_database.enter("database", true);
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        reset_page_base_state();
        reset_page_registry();
        reset_team_page_settings();
        reset_team_page_registrations();
        reset_drag_and_drop_state();
        PLAYER_LIST_PANEL::reset_list_state();
        clear_player_action_question();
        boxes.clear();
        action_messages.clear();
        page_history = new BROWSER_HISTORY();
        manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        register_team_page();
        page_base_services().make_box = record_box;
        user = std::make_unique<HUMAN_MANAGER>();
        user->id = 1;
        user->team_id = top->team_id;
        user->set_commissioner_mode(false);
        other_user = std::make_unique<HUMAN_MANAGER>();
        other_user->id = 2;
        other_user->team_id = rival->team_id;
        other_user->set_commissioner_mode(false);
        database->current_manager = user.get();
        top->pitching_staff.rotation_size = 5;
        top->pitching_staff.next_starter = 1;
    }
    void TearDown() override
    {
        database->current_manager = nullptr;
        manager.reset();
        app_page_manager = nullptr;
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (!o->not_owned)
                delete o;
        free_browser_histories();
        install_player_action_message(nullptr);
        reset_page_base_state();
        reset_page_registry();
        reset_team_page_settings();
        reset_team_page_registrations();
        reset_drag_and_drop_state();
        PLAYER_LIST_PANEL::reset_list_state();
        PLAYER_LIST_PANEL::cell_maker = &make_plain_player_cell;
        clear_player_action_question();
        vorn_layout = saved_layout;
        reset_toolkit_state();
        reset_keyboard_state();
        reset_mouse_state();
        reset_platform_clock();
        reset_window_state();
        reset_program_entry_state();
        close_font_system();
        OrganizationTest::TearDown();
    }

    // The page of the team on the tab, built and shown in the content area.
    TEAM_PAGE* show(TEAM* team, int32_t tab)
    {
        new TEAM_PAGE(team->team_id, tab, 0);
        manager->set_current_area(AREA_CONTENT);
        manager->show_area(AREA_CONTENT);
        return dynamic_cast<TEAM_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
    // Rebuilds what a command asked for, as the next frame would.
    TEAM_PAGE* current() { return dynamic_cast<TEAM_PAGE*>(WM_PAGE_BASE::get_current_page()); }

    // Every team and player as the save writes them.
    std::string state() const
    {
        MESSAGE out;
        for (int32_t t = 0; t < database->teams.count; ++t)
            if (auto* team = static_cast<TEAM*>(database->teams.items[t]))
                team->put_to_data_device(&out);
        for (int32_t p = 0; p < database->players.count; ++p)
            if (auto* player = static_cast<PLAYER*>(database->players.items[p]))
                player->put_to_data_device(&out);
        return std::string(reinterpret_cast<const char*>(out.get_data()),
                           static_cast<size_t>(out.get_size()));
    }
    PLAYER* player_of(TEAM* team, int32_t index) const { return database->get_player(team->roster[index]); }
};

// The commands of a menu's pop-up, in order.
std::vector<int32_t> menu_commands(WM_SCREEN_OBJECT* menu);
} // namespace team_page_fixture
