#pragma once
// The small pieces every narrator composes its lines with: the commentary's "1 in n"
// draw, a player's last name or speed (nothing for an empty spot), a fixed text naming
// a player once, and the direction kind of a ball in the air.
#include <cstdint>

#include "model/players/player.h"
#include "model/world/league.h"
#include "platform/kwel_string.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/playbyplay/game_introductions_text.h"
#include "util/random_numbers.h"

namespace narrator_phrases
{
inline bool one_in(int32_t n) { return get_random_number(n) == 1; }

inline const char* last_name_of(const PLAYER* player) { return player != nullptr ? player->get_last_name() : ""; }

inline int32_t speed_of(const PLAYER* player) { return player != nullptr ? player->running_ratings.speed : 0; }

inline int32_t league_id_of(const GAME& game) { return game.league != nullptr ? game.league->league_id : 0; }

// A fixed text with %n the player's last name, filled once and never read again.
inline KWEL_STRING named_text(const char* text, const PLAYER* player)
{
    return fill_introduction_placeholders(translate(text), {{"%n", last_name_of(player)}});
}

// The player's last name and a fixed tail, as one line.
inline KWEL_STRING name_then(const PLAYER* player, const char* tail)
{
    KWEL_STRING line(last_name_of(player));
    line.append(translate(tail));
    return line;
}

// The direction kind of a ball in the air: 1 a liner at an infielder, 2 a fly or pop-up
// on the infield, 0 anything to the outfield.
inline int32_t air_direction_kind(const GAME& game)
{
    if (game.fielder > POSITION_SHORTSTOP)
        return 0;
    return game.ball_type == BALL_TYPE_LINE_DRIVE ? 1 : 2;
}
} // namespace narrator_phrases
