// The pop-ups of the top bar and of the game setup page stand inside the screen, each on
// its button's side, after the choices a user makes on the page: clicked headless with
// the shipped skin at the program's two window sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_menu.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_league_settings.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/new_game/rules_tab.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/upper_area_page.h"
#include "platform/image_cache.h"
#include "platform/mouse_handler.h"
#include "platform/window.h"
#include "tests/app/program_screen.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;

class GameSetupMenuPlacement : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        ASSERT_TRUE(program_screen::load_shipped_skin("skin"));
    }
    void TearDown() override
    {
        manager->close_all_dialogs(true);
        reset_gui_skin();
        get_image_cache().free_all();
        SchedulePagesTest::TearDown();
    }
    void open_at(int16_t w, int16_t h)
    {
        manager.reset();
        ASSERT_TRUE(open_headless_screen(w, h));
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
    }
    GAME_SETUP_PAGE* show(int32_t tab)
    {
        new GAME_SETUP_PAGE(1, tab, GAME_SETUP_SECTION_LEAGUE_SETUP);
        manager->show_area(AREA_CONTENT);
        frames(2);
        manager->set_current_area(AREA_CONTENT);
        return dynamic_cast<GAME_SETUP_PAGE*>(content_page());
    }
    // Frames of 40 ms, enough for every slide and fade of the shipped transitions.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            frame(40);
            manager->draw_dirty_rectangles();
        }
    }
    void click_on(const WM_SCREEN_OBJECT* o, int dx = -1)
    {
        click(static_cast<int16_t>(o->x + (dx < 0 ? o->width / 2 : dx)), static_cast<int16_t>(o->y + o->height / 2));
        frames(10);
    }
    static WM_BUTTON* line_of(WM_MENU* menu, const char* text)
    {
        for (int32_t row = 0; menu->popup_menu != nullptr && row < 80; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row))
                if (std::string(line->get_text()) == text)
                    return line;
        return nullptr;
    }
    // The open pop-up lies whole inside the area pop-ups may use, on the button's side
    // unless it fits on neither (a long list, moved up by what it would overlap).
    void expect_inside(WM_MENU* menu, const char* name, bool on_side = true)
    {
        SCOPED_TRACE(name);
        int16_t left, top, right, bottom;
        get_popup_bounds(&left, &top, &right, &bottom);
        WM_FLOATING_MENU* popup = menu->popup_menu;
        ASSERT_TRUE(popup->visible);
        EXPECT_GE(popup->x, left);
        EXPECT_GE(popup->y, top);
        EXPECT_LE(popup->x + popup->width - 1, right);
        EXPECT_LE(popup->y + popup->height - 1, bottom);
        if (!on_side)
            return;
        if (menu->placement == WM_MENU_BELOW)
        {
            EXPECT_GE(popup->y, menu->y + menu->height);
        }
        else if (menu->placement == WM_MENU_ABOVE)
        {
            EXPECT_LE(popup->y + popup->height, menu->y);
        }
    }
};

// The Game menu chosen from, then a choice in a list of the Rules tab: the Game menu
// opens below its button again, its "Open Almanac" line on the screen, and its "Save
// Game" saves.
TEST_F(GameSetupMenuPlacement, AfterARulesListChoiceTheGameMenuOpensBelowAndSaves)
{
    open_at(1024, 728);
    ASSERT_NE(show(LEAGUE_SETUP_TAB_FUNCTIONS), nullptr);
    WM_MENU* game = upper_area_page->menus[MENU_GAME];
    ASSERT_NE(game, nullptr);
    const int16_t below = static_cast<int16_t>(game->y + game->height + game->menu_gap_y);
    click_on(game);
    expect_inside(game, "Game menu, first opening");
    EXPECT_EQ(game->popup_menu->y, below);
    WM_BUTTON* setup = line_of(game, "Game Setup");
    ASSERT_NE(setup, nullptr);
    click_on(setup, 20);
    EXPECT_FALSE(game->popup_menu->visible);

    GAME_SETUP_PAGE* page = show(LEAGUE_SETUP_TAB_RULES);
    ASSERT_NE(page, nullptr);
    auto* roster = dynamic_cast<WM_LIST_BOX*>(page->get_settings()->grid.find_control(RULES_ACTIVE_ROSTER, 0));
    ASSERT_NE(roster, nullptr);
    click_on(roster);
    expect_inside(roster, "Active Roster Size", false);
    WM_BUTTON* no_limit = line_of(roster, "No Limit");
    ASSERT_NE(no_limit, nullptr);
    click_on(no_limit, 20);
    EXPECT_EQ(league->rules_active_roster_limit, 0);

    click_on(game);
    expect_inside(game, "Game menu after the choice");
    EXPECT_EQ(game->popup_menu->y, below);
    WM_BUTTON* almanac = line_of(game, "Open Almanac");
    ASSERT_NE(almanac, nullptr);
    EXPECT_GE(almanac->y, game->popup_menu->y);
    WM_BUTTON* save = line_of(game, "Save Game");
    ASSERT_NE(save, nullptr);
    ASSERT_GE(save->y, 0);
    const std::string world_file = saved_games + "/schedule.lg/world.dat";
    std::error_code error;
    fs::remove(world_file, error);
    click_on(save, 20);
    EXPECT_TRUE(fs::exists(world_file)) << "Save Game saved nothing";
}

// On the 1270 x 984 window of a 1280 x 1024 screen and on the smallest one, each of the
// section's menus opens inside the screen, the first and the second time.
TEST_F(GameSetupMenuPlacement, TheSectionMenusOpenInsideTheScreen)
{
    for (auto [w, h] : {std::tuple<int16_t, int16_t>{1270, 984}, std::tuple<int16_t, int16_t>{1024, 728}})
    {
        SCOPED_TRACE(w);
        manager->close_all_dialogs(true);
        open_at(w, h);
        GAME_SETUP_PAGE* page = show(LEAGUE_SETUP_TAB_FUNCTIONS);
        ASSERT_NE(page, nullptr);
        for (auto [menu, name] : {std::tuple<WM_MENU*, const char*>{page->functions_menu, "Functions"},
                                  {page->import_export_menu, "Import/Export"},
                                  {page->minor_league_menu, "Add Minor League"},
                                  {upper_area_page->menus[MENU_GAME], "Game"}})
        {
            ASSERT_NE(menu, nullptr) << name;
            for (int round = 0; round < 2; ++round)
            {
                click_on(menu);
                expect_inside(menu, name);
                // Closed by a second press on the button, as a user closes it.
                click_on(menu);
                EXPECT_FALSE(menu->popup_menu->visible) << name;
            }
        }
    }
}
// Thirty-two clubs, one division of six, at the program's two window sizes: each
// sub-league's club list (rows drawn whole from the first one shown) turned down with
// the wheel as far as it goes draws its last club whole inside the list.
TEST_F(GameSetupMenuPlacement, EachClubListTurnedToItsEndShowsItsLastClubWhole)
{
    LEAGUE_STRUCTURE shape;
    shape.sub_league_count = 2;
    shape.division_count[0] = shape.division_count[1] = 3;
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 3; ++d)
            shape.team_count[s][d] = d == 2 ? 6 : 5;
    const int32_t id = database->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
    int scrolled = 0;
    for (auto [w, h] : {std::tuple<int16_t, int16_t>{1270, 984}, std::tuple<int16_t, int16_t>{1024, 728}})
    {
        SCOPED_TRACE(w);
        manager->close_all_dialogs(true);
        open_at(w, h);
        new GAME_SETUP_PAGE(id, LEAGUE_SETUP_TAB_STRUCTURE, GAME_SETUP_SECTION_LEAGUE_SETUP);
        manager->show_area(AREA_CONTENT);
        frames(2);
        auto* page = dynamic_cast<GAME_SETUP_PAGE*>(content_page());
        ASSERT_NE(page, nullptr);
        std::vector<WM_GRID*> lists;
        std::vector<WM_SCREEN_OBJECT*> todo{page->league_frame};
        while (!todo.empty())
        {
            WM_SCREEN_OBJECT* o = todo.back();
            todo.pop_back();
            for (WM_SCREEN_OBJECT* c : o->get_children())
                todo.push_back(c);
            if (auto* grid = dynamic_cast<WM_GRID*>(o); grid != nullptr && grid->get_row(19) != nullptr)
                lists.push_back(grid);
        }
        ASSERT_EQ(lists.size(), 2u);
        for (WM_GRID* grid : lists)
        {
            ASSERT_EQ(grid->get_row(20), nullptr); // the sub-league, three divisions, sixteen clubs
            if (!grid->is_scrolling())
                continue; // the whole list fits
            ++scrolled;
            pointer(static_cast<int16_t>(grid->x + grid->width / 2), static_cast<int16_t>(grid->y + 4));
            frames(1);
            for (int turn = 0; turn < 30; ++turn)
            {
                add_mouse_wheel(-1);
                frames(1);
            }
            EXPECT_EQ(grid->last_visible_row, 19);
            EXPECT_LE(grid->get_row(19)->bottom - grid->get_row_top(grid->first_visible_row), grid->get_inner_height())
                << "first row " << grid->first_visible_row << ", offset " << grid->get_offset() << " of "
                << grid->scroll.get_maximum();
        }
    }
    EXPECT_GE(scrolled, 2) << "the lists fit: nothing to turn";
}
} // namespace
