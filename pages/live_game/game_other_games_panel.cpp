// The network tab: the day's games league by league from the day's schedule, three
// scoreboard boxes to a row, the watched game's league first and the watched game first
// in it. A game played alongside shows how it stands; one nobody plays on screen (the
// world is not simulated in the background) shows its start time, or its final line once
// played. It is a picture of the moment it was built; the watched game stands still
// while the tab is shown.
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_grid_row.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "platform/translation.h"
#include "sim/engine/game.h"

namespace game_other_games_panel_impl
{
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

void blank_row(WM_GRID* grid, int32_t* row)
{
    const int16_t one[1] = {1};
    grid->set_columns(1, one);
    grid->set_row_height(8);
    grid->new_cell_label(0, (*row)++, "", get_gui_skin().get_style_set("BLANK"));
}

void title_row(WM_GRID* grid, int32_t* row, const std::string& text)
{
    const int16_t one[1] = {1};
    grid->set_columns(1, one);
    grid->set_row_height(20);
    if (WM_SCRIPT* made = grid->new_cell_label(0, (*row)++, text.c_str(), get_gui_skin().get_style_set("GRID_TITLE")))
        made->label_flags = 0;
}
} // namespace game_other_games_panel_impl

namespace gogpi = game_other_games_panel_impl;

void GAME_PAGE::create_other_games_panel()
{
    using namespace gogpi;
    if (game == nullptr || panel_frame == nullptr || panel_frame->get_content() == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const int32_t W = panel_frame->get_content()->width, H = panel_frame->get_content()->height;
    const int16_t one[1] = {1};
    auto* grid = new WM_GRID(0, 0, to16(W - 1), to16(H - 1), 0, 1, one, skin.get_style_set("BLANK"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    panel_frame->add_object(grid, true);
    other_games_grid = grid;

    std::vector<LEAGUE*> leagues;
    if (game->league != nullptr)
        leagues.push_back(game->league);
    if (db != nullptr && db->world != nullptr)
        for (int32_t i = 0; i < db->world->leagues.count; ++i)
            if (auto* league = static_cast<LEAGUE*>(db->world->leagues.items[i]); league != nullptr && league != game->league)
                leagues.push_back(league);
    // The day's schedule, each game paired with the game that plays it on screen, if any.
    struct SHOWN
    {
        GAME* played = nullptr;
        const SCHEDULED_GAME* planned = nullptr;
    };
    PTRARRAY day;
    if (db != nullptr && db->world != nullptr)
        db->world->get_games_on_date(&day, 0, db->world->date);
    auto playing = [&](const SCHEDULED_GAME* scheduled) -> GAME* {
        if (scheduled == game->scheduled_game)
            return game;
        for (int32_t i = 0; i < game->other_games.games.count; ++i)
            if (auto* other = static_cast<GAME*>(game->other_games.games.items[i]);
                other != nullptr && other->scheduled_game == scheduled)
                return other;
        return nullptr;
    };
    // The boxes go in once every row is made: a grid that starts to scroll fits the cells
    // it holds to its narrower width, and a box fitted so squeezes each of its labels,
    // which cut the tops of their texts.
    struct PLACED
    {
        int16_t column;
        int32_t row;
        SHOWN shown;
    };
    std::vector<PLACED> placed;
    int32_t row = 0;
    for (LEAGUE* league : leagues)
    {
        if (league->deleted)
            continue;
        std::vector<SHOWN> games;
        if (league == game->league)
            games.push_back({game, game->scheduled_game});
        for (int32_t i = 0; i < day.count; ++i)
        {
            const auto* scheduled = static_cast<const SCHEDULED_GAME*>(day.items[i]);
            if (scheduled == nullptr || scheduled->league_id != league->league_id || scheduled == game->scheduled_game)
                continue;
            games.push_back({playing(scheduled), scheduled});
        }
        blank_row(grid, &row);
        if (games.empty())
        {
            title_row(grid, &row, std::string(translate("No games scheduled in the ")) + league->name.c_str());
            blank_row(grid, &row);
            continue;
        }
        title_row(grid, &row, std::string(translate("Games from the ")) + league->name.c_str());
        blank_row(grid, &row);
        const int16_t boxes[5] = {1, -8, 1, -8, 1};
        grid->set_columns(5, boxes);
        grid->set_row_height(140);
        for (size_t i = 0; i < games.size(); ++i)
        {
            const auto column = static_cast<int16_t>(2 * (i % 3));
            grid->set_cell(column, row, nullptr);
            placed.push_back({column, row, games[i]});
            if (column < 4)
                grid->new_cell_label(static_cast<int16_t>(column + 1), row, "", skin.get_style_set("BLANK"));
            if (i % 3 == 2 || i + 1 == games.size())
                ++row;
        }
        blank_row(grid, &row);
    }
    for (const PLACED& p : placed)
    {
        int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_area(p.column, p.row, &x1, &y1, &x2, &y2);
        // A list that scrolls makes its scroll bar when first drawn and narrows its cells
        // then: the boxes are built at that width from the start.
        if (const WM_GRID_ROW* cells = grid->get_row(p.row); cells != nullptr && grid->is_scrolling())
        {
            int16_t left = 0, top = 0, right = 0, bottom = 0;
            cells->get_cell_extent(p.column, true, &left, &top, &right, &bottom);
            x2 = to16(x1 + right - left);
        }
        WM_SCRIPT* box = p.shown.played != nullptr
                             ? create_scoreboard(0, 0, to16(x2 - x1), to16(y2 - y1), p.shown.played)
                             : create_scoreboard(0, 0, to16(x2 - x1), to16(y2 - y1), p.shown.planned);
        if (box != nullptr)
            if (grid->set_cell(p.column, p.row, box) == nullptr)
                delete box;
    }
    // The list borrows the schedule's games.
    day.clear();
    grid->update_visible_rows();
}
