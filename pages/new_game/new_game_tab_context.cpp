/*
 * Looks the league up by its id at each call and answers null without a game or a positive id.
 */
#include "pages/new_game/new_game_tab_context.h"

#include "model/database/database.h"

LEAGUE* NEW_GAME_TAB_CONTEXT::get_league() const
{
    return game != nullptr && league_id > 0 ? game->get_league(league_id) : nullptr;
}
