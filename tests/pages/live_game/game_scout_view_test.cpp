// Whose grades the live game shows: the preview's "Overall" column and the player screen
// over the game read the user's scouting as the roster pages do. A club without a
// scouting director sees the association's grades, never dashes; a director, once the
// club has one, is followed; the association's view chosen over him withholds them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_grid_row.h"
#include "model/people/coach.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_page_commands.h"
#include "pages/live_game/game_view_settings.h"
#include "pages/player/player_page_commands.h"
#include "platform/platform_clock.h"
#include "platform/window.h"
#include "sim/engine/game.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
using namespace schedule_pages_fixture;

std::string text_of(const WM_SCREEN_OBJECT* object)
{
    const auto* label = dynamic_cast<const WM_SCRIPT*>(object);
    return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "<none>";
}

// Every text under an object, the cells of its grids included.
void collect_texts(WM_SCREEN_OBJECT* object, std::vector<std::string>* out)
{
    const auto one = [&](WM_SCREEN_OBJECT* o)
    {
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(o))
            out->push_back(label->text.value.text != nullptr ? label->text.value.text : "");
        collect_texts(o, out);
    };
    if (const auto* grid = dynamic_cast<const WM_GRID*>(object))
        for (int32_t r = 0; r < grid->row_count; ++r)
            if (const WM_GRID_ROW* row = grid->get_row(r))
                for (int16_t c = 0; c < row->column_count; ++c)
                    if (WM_SCREEN_OBJECT* cell = row->get_cell_object(c))
                        one(cell);
    for (WM_SCREEN_OBJECT* child : object->get_children())
        one(child);
}

class GameScoutViewTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        reset_game_page_state();
        set_milliseconds_clock(1000);
        simulate_until(make_date(2, 4, 2010));
        scheduled = games_today().front();
        game_view_settings.pbp_speed = PBP_SPEED_INSTANT;
        manager.reset();
        ASSERT_TRUE(open_headless_screen(1024, 728));
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
        database->world->complete_scouting_system = 1;
        database->world->overall_rating_display = 1; // grades as values 20 to 80
        // The association scouts every player once a year; nobody else has yet.
        for (int32_t i = 0; i < database->players.count; ++i)
            if (const auto* p = static_cast<const PLAYER*>(database->players.items[i]); p != nullptr)
                make_scouting_report(p->id, -1, false);
        own = database->get_team(human->team_id);
        ASSERT_NE(own, nullptr);
        own->head_scout = 0; // his contract ran out
    }
    void TearDown() override
    {
        manager->close_all_dialogs(true);
        reset_game_page_state();
        reset_platform_clock();
        SchedulePagesTest::TearDown();
    }
    GAME_PAGE* page() const
    {
        return dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page));
    }
    GAME_PAGE* rebuild()
    {
        GAME_PAGE* p = page();
        manager->get_area_container(3)->remove_all_objects(false, true);
        p->create(manager.get());
        return p;
    }
    // The grade the user's view gives: the scout's report on the player, else the
    // association's.
    int32_t grade_through(int32_t scout_id, int32_t player_id)
    {
        PLAYER* player = database->get_player(player_id);
        if (scout_id <= 0 || apply_scouting_report(player_id, scout_id) == 0)
            apply_scouting_report(player_id, -1);
        return player->get_ability_grade(human->league_id);
    }
    // Each lineup row's and each starter's "Overall" cell against the grade the view
    // gives; withheld: each reads "-".
    void expect_overall_cells(GAME_PAGE* p, int32_t scout_id, bool withheld)
    {
        int32_t checked = 0;
        for (int32_t side = 0; side < 2; ++side)
        {
            WM_GRID* grid = p->preview_grids[side];
            ASSERT_NE(grid, nullptr);
            const TEAM* team = p->game->teams[side];
            for (int32_t k = 1; k <= TEAM_LINEUP_SPOTS; ++k)
            {
                const int32_t id = team->game_lineup[k - 1].player_id;
                if (id <= 0)
                    continue;
                const std::string cell = text_of(grid->get_cell(9, static_cast<int16_t>(k)));
                if (withheld)
                    EXPECT_EQ(cell, "-") << "side " << side << " row " << k;
                else
                    EXPECT_EQ(cell, std::to_string(grade_through(scout_id, id))) << "side " << side << " row " << k;
                ++checked;
            }
            const std::string starter = text_of(grid->get_cell(9, 11));
            if (withheld)
                EXPECT_EQ(starter, "-");
            else
                EXPECT_EQ(starter, std::to_string(grade_through(scout_id, team->game_starting_pitcher_id)));
        }
        EXPECT_GE(checked, 16);
    }
    // The player screen's "Overall Rating" value for one of the visitors.
    std::string player_screen_overall(GAME_PAGE* p, int32_t player_id)
    {
        EXPECT_EQ(WM_RESULT_SHOW_AREAS, p->handle(nullptr, -1005, player_id));
        manager->show_area(3);
        std::vector<std::string> texts;
        collect_texts(page()->panel_frame->get_content(), &texts);
        for (size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i] == "Overall Rating")
                return texts[i + 1];
        return "<no row>";
    }
    SCHEDULED_GAME* scheduled = nullptr;
    TEAM* own = nullptr;
};

TEST_F(GameScoutViewTest, AClubWithoutADirectorSeesTheAssociationsGradesThenItsNewDirectors)
{
    ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, open_live_game(find_playable_game(scheduled->game_id)));
    GAME_PAGE* p = page();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(GAME_TAB_OPTIONS, p->mode);
    EXPECT_EQ(shown_scout_id, -1);
    expect_overall_cells(p, -1, false);
    const int32_t visitor = p->game->teams[0]->game_lineup[0].player_id;
    ASSERT_GT(visitor, 0);
    const std::string vsa_overall = player_screen_overall(p, visitor);
    EXPECT_EQ(vsa_overall, std::to_string(grade_through(-1, visitor)));
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, page()->handle(page()->return_button, GAME_RETURN, 0));
    manager->show_area(3);

    // The club hires a director, who scouts every player: the screen follows him.
    auto* director = new COACH();
    database->add_coach(director);
    director->team_id = own->team_id;
    own->head_scout = director->id;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const auto* pl = static_cast<const PLAYER*>(database->players.items[i]); pl != nullptr)
            make_scouting_report(pl->id, director->id, false);
    p = rebuild();
    EXPECT_EQ(shown_scout_id, director->id);
    expect_overall_cells(p, director->id, false);
    EXPECT_EQ(player_screen_overall(p, visitor), std::to_string(grade_through(director->id, visitor)));
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, page()->handle(page()->return_button, GAME_RETURN, 0));
    manager->show_area(3);

    // The user turns to the association's view over his director's: withheld, and the
    // choice stays over rebuilds.
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE, page()->handle(nullptr, GAME_SCOUT_VSA, 0));
    p = rebuild();
    EXPECT_EQ(shown_scout_id, -1);
    expect_overall_cells(p, -1, true);
    EXPECT_EQ(player_screen_overall(p, visitor), "-");
    p = page();
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->return_button, GAME_RETURN, 0));
    p->handle(p->cancel_button, GAME_CANCEL, 0);
}
} // namespace
