// The mail that tells a manager one of his players has been suspended.
#include "model/players/contract_support.h"
#include "model/players/player.h"
#include "model/players/player_news_hooks.h"
#include "model/teams/team.h"
#include "platform/kwel_string.h"
#include "util/number_texts.h"

void PLAYER::post_suspension_message(bool drug_test)
{
    TEAM* team = contract_support::find_team(team_id);
    if (team == nullptr || !team->human_team)
        return;
    KWEL_STRING text(
        "You have just been informed that %n has been suspended for %g games by the Office of the Commissioner.");
    if (drug_test)
        text.append(" The player failed a recent drug test.");
    // The count first: it lies after the name, so a name holding "%g" stays as it is.
    text.replace("%g", long_to_temp_string(games_suspended).c_str());
    text.replace("%n", get_full_name(false).c_str());
    player_news_hooks().post_suspension_mail(this, team, text.c_str());
}
