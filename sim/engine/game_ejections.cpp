// Ejections at the plate: the batter who argues a called third strike and the batter and
// pitcher thrown out after a bench-clearing brawl, with their suspensions, the history
// lines and mail about them and the box score's note.
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_news_hooks.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/kwel_string.h"
#include "sim/engine/game.h"
#include "sim/engine/play_chance.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/tagged_text.h"
#include "util/vocabulary_texts.h"

namespace game_ejections_impl
{
constexpr int32_t RECENT_OUTCOMES = 10;

bool suspensions_in_force()
{
    return db != nullptr && db->world != nullptr && db->world->suspensions_enabled != 0;
}

void suspend(PLAYER* player, int32_t games)
{
    if (player == nullptr)
        return;
    player->suspended = 1;
    player->games_suspended = static_cast<int16_t>(games);
}

// The box score is HTML: a name goes in escaped, so a nickname cannot add markup.
KWEL_STRING note_name(const PLAYER* player)
{
    return player != nullptr ? get_html_escaped_string(player->get_full_name(true)) : KWEL_STRING("");
}

// "Suspended <games> games after ejection following <reason>."
void add_suspension_history_line(const PLAYER* player, const char* reason)
{
    if (player == nullptr)
        return;
    KWEL_STRING line("Suspended ");
    line.append(long_to_temp_string(player->games_suspended));
    line.append(" games after ejection following ");
    line.append(reason);
    line.append(".");
    player->add_history_line(line.c_str());
}
} // namespace game_ejections_impl

int32_t GAME::draw_arguing_suspension_games()
{
    const bool long_one = draw_play_number(4) == 1;
    return long_one ? draw_play_number(3) + 4 : draw_play_number(3) + 1;
}

int32_t GAME::draw_brawl_suspension_games()
{
    if (draw_play_coin())
        return draw_play_number(4) + 1;
    if (draw_play_number(10) == 1)
        return draw_play_number(8) + 7;
    return draw_play_number(6) + 4;
}

bool GAME::is_brawl_starting()
{
    using namespace game_ejections_impl;
    // Oldest first: the newest plate appearance of the half-inning is the last entry.
    const int32_t* recent = recent_outcomes[batting_side];
    const int32_t previous = recent[RECENT_OUTCOMES - 1];
    bool may_clear = false;
    if (previous == PA_HOME_RUN)
        may_clear = draw_play_number(3) == 1;
    else if (previous == PA_HIT_BY_PITCH && recent[RECENT_OUTCOMES - 2] == PA_HIT_BY_PITCH)
        may_clear = draw_play_coin();
    if (!may_clear || current_batter == nullptr || current_pitcher == nullptr)
        return false;
    // Both sides must be able to send somebody in for their man.
    return is_substitute_available(batting_side, current_batter->game.game_position) &&
           is_substitute_available(fielding_side, POSITION_PITCHER);
}

void GAME::eject_arguing_batter(PLAYER* batter, bool suspension)
{
    using namespace game_ejections_impl;
    if (batter == nullptr)
        return;
    if (suspension && suspensions_in_force())
    {
        suspend(batter, draw_arguing_suspension_games());
        post_arguing_suspension_message(batter);
        batter->post_suspension_message(false);
    }
    // Filled right to left, so a name holding a placeholder is never filled itself.
    KWEL_STRING note(" %n was ejected in the %i inning for arguing a strike call.");
    note.replace("%i", get_ordinal_number_string(get_inning()).c_str());
    note.replace("%n", note_name(batter).c_str());
    special_notes.append(note.c_str());
    replace_injured_player(batting_side, batter);
}

void GAME::eject_brawlers(PLAYER* batter, PLAYER* pitcher)
{
    using namespace game_ejections_impl;
    if (suspensions_in_force())
    {
        const int32_t games = draw_brawl_suspension_games();
        suspend(batter, games);
        suspend(pitcher, games);
        post_brawl_suspension_message(batter, pitcher);
        if (batter != nullptr)
            batter->post_suspension_message(false);
        if (pitcher != nullptr)
            pitcher->post_suspension_message(false);
    }
    KWEL_STRING note(" %n and %m were ejected in the %i inning for igniting a bench-clearing brawl.");
    note.replace("%i", get_ordinal_number_string(get_inning()).c_str());
    note.replace("%m", note_name(pitcher).c_str());
    note.replace("%n", note_name(batter).c_str());
    special_notes.append(note.c_str());
    replace_injured_player(batting_side, batter);

    // A game decided on this very play needs no new pitcher.
    if (is_game_over())
        return;
    TEAM* team = teams[fielding_side];
    if (computer_substitutes(fielding_side))
    {
        change_pitcher(fielding_side,
                       choose_reliever_by_role(fielding_side, get_reliever_role_needed(fielding_side)), true);
        return;
    }
    if (team == nullptr)
        return;
    // The user brings in the new pitcher: his spot waits empty until then.
    for (TEAM_LINEUP_SPOT& entry : team->game_lineup)
        if (pitcher != nullptr && entry.player_id == pitcher->id)
            entry = TEAM_LINEUP_SPOT{};
    team->game_position_player[POSITION_PITCHER] = nullptr;
}

void GAME::post_arguing_suspension_message(PLAYER* batter)
{
    using namespace game_ejections_impl;
    if (batter == nullptr)
        return;
    add_suspension_history_line(batter, "arguing a strike call");
    // The news texts may quote the players' seasons.
    season_totals_ready(batter);
    player_news_hooks().post_arguing_suspension_news(batter, teams[batting_side], teams[fielding_side], this);
}

void GAME::post_brawl_suspension_message(PLAYER* batter, PLAYER* pitcher)
{
    using namespace game_ejections_impl;
    add_suspension_history_line(batter, "a brawl");
    add_suspension_history_line(pitcher, "a brawl");
    season_totals_ready(batter);
    season_totals_ready(pitcher);
    player_news_hooks().post_brawl_suspension_mail(batter, teams[batting_side], pitcher, teams[fielding_side]);
}
