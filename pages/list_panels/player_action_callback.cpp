// The player action menu's entries outside the roster moves, carried out on the player
// bound to an action base. Each re-checks, at the moment it acts, that the entry is
// still offered and that the current manager may take it on that team.
#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/list_panels/player_action_base.h"
#include "platform/translation.h"

bool PLAYER_ACTION_BASE::set_trade_status(int32_t id)
{
    if (player == nullptr || id < 126 || id > 128)
        return false;
    if (!current_user_may_act(team, PLAYER_ACTION_RIGHTS + id))
        return false;
    player->trade_status = static_cast<uint8_t>(id - 126);
    if (id == 128 && team != nullptr)
    {
        std::string text = translate("Put %n on the trading block.");
        const size_t at = text.find("%n");
        if (at != std::string::npos)
            text.replace(at, 2, player->get_html_link_string().c_str());
        team->add_team_news(text.c_str(), true);
    }
    return true;
}
