// The awards and history view of the player screen over a game: the player page's
// award lines in the upper half, the history file below them, read-only. The file
// holds what users typed, so only the program's own link tags become links there.
#include <algorithm>
#include <string>

#include "app/framework/hyper_text.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "pages/live_game/game_page.h"
#include "pages/player/player_stat_lines.h"
#include "pages/player/player_award_rows.h"
#include "pages/player/player_panel_grid.h"
#include "pages/player/player_text_box.h"
#include "platform/translation.h"
#include "util/tagged_text.h"
#include "util/txt_file_cache.h"

void GAME_PAGE::create_awards_view()
{
    // The latest history lines may still wait in the cache.
    flush_txt_file_cache();
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    if (player == nullptr || panel_frame == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const auto style = [&](const char* name) -> const WM_STYLE_SET& { return skin.get_style_set(name); };
    WM_SCREEN_OBJECT* centre = panel_frame->get_content();
    const int16_t w = centre->get_width();
    const int16_t h = centre->get_height();
    const int32_t ys = style("PANEL_FRAME_CENTRE").y_spacing;
    const int16_t one[] = {1};
    awards_grid = new WM_GRID(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h / 2 - ys), 1, one,
                              static_cast<int16_t>(std::max<int32_t>(1, (h / 2) / player_row_height())),
                              style("GRID_BLUE_FILL_LINES"), style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    fill_stat_grid(awards_grid, build_award_lines(player->awards, false), 0);
    awards_grid->update_visible_rows();
    panel_frame->add_object(awards_grid, true);

    auto* box = new WM_SCRIPT(0, static_cast<int16_t>(h / 2), w, static_cast<int16_t>(h - 1), style("BOX_STATS"), "");
    panel_frame->add_object(box, true);
    const int16_t bw = box->get_width();
    const int16_t bh = box->get_height();
    box->add_object(new WM_SCRIPT(22, 0, -1, 20, style("DEFAULT"), translate("Player History")), true);
    history_text = new HYPER_TEXT(nullptr, 4, 24, static_cast<int16_t>(bw - 4), static_cast<int16_t>(bh - 4), "BLACK");
    history_text->set_text(keep_only_program_link_tags(read_player_history(player->id).c_str()).c_str());
    add_player_text_box(box, history_text, 4, 24, static_cast<int16_t>(bw - 4), static_cast<int16_t>(bh - 4),
                        bh - 28);
}
