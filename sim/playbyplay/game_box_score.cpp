// Which games keep a box-score page. The decision is the one the game took when it was
// built (box_score_wanted: the world's "Save Box Scores from..." setting, all-star games
// and watched games), since the commentary the page shows was kept by the same rule.
#include "platform/kwel_string.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_box_score_hooks.h"
#include "util/open_game.h"

void GAME::write_box_score()
{
    if (!box_score_wanted || scheduled_game == nullptr)
        return;
    const FOLDER* folder = get_open_game_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES);
    if (folder == nullptr)
        return;
    KWEL_STRING name("game_box_");
    name.append_long(scheduled_game->game_id).append(".html");
    game_box_score_hooks().write_box_score_page(this, name.c_str(), *folder);
}
