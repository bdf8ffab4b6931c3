#pragma once
// Small look-ups the game's lineup, substitution and pitching-change code share.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_fielding_pair.h"
#include "model/teams/team.h"

class GAME;
class LEAGUE;
class SCHEDULED_GAME;

namespace game_helpers
{
// The player with that id in the open game's database; null for 0 or an unknown id.
// The managers ask for the batter due up before every pitch: an active player is taken
// from his slot here, and only a retired one (whose records may still wait on disk) goes
// through the database's look-up. One copy out of line for the twenty places that ask.
[[gnu::noinline]] inline PLAYER* find_player(int32_t id)
{
    if (id <= 0 || db == nullptr)
        return nullptr;
    if (id <= db->players.count)
        if (PLAYER* player = static_cast<PLAYER*>(db->players.items[id - 1]); player != nullptr && !player->retired)
            return player;
    return db->get_player(id);
}

// Available to play: not in this game yet, not injured beyond day-to-day, not
// suspended, and, when asked, not tired. Tiredness is the one read when the game was
// built, so a decision never reads the fatigue model again.
inline bool is_available(const PLAYER* player, bool check_tired)
{
    if (player == nullptr || !player->is_available_to_play(false))
        return false;
    return !check_tired || player->game.game_tired == 0;
}

// Available, but a tired player passes too.
inline bool is_available_when_tired(const PLAYER* player)
{
    return is_available(player, false);
}

inline bool is_pitcher(const PLAYER* player)
{
    return player != nullptr && player->position == POSITION_PITCHER;
}

// Takes the player's fielding ratings at positions 1..9 for the game, with and without
// the scaling by his experience there. The pairs live in his memo, never in his game
// block, so the copies cannot overlap: fixed-size copies the compiler writes out as a few
// moves, where a copy that allowed for overlap was a library call per array.
inline void take_fielding_ratings(PLAYER* player)
{
    const FIELDING_PAIRS& pairs = get_fielding_ratings_at_every_position(*player);
    static_assert(sizeof pairs.scaled == sizeof player->game.game_fielding_rating);
    static_assert(sizeof pairs.unscaled == sizeof player->game.game_fielding_rating_unscaled);
    std::memcpy(player->game.game_fielding_rating, pairs.scaled, sizeof pairs.scaled);
    std::memcpy(player->game.game_fielding_rating_unscaled, pairs.unscaled, sizeof pairs.unscaled);
}

// A player on the team's working list of active players.
inline PLAYER* active_player(const TEAM* team, int32_t index)
{
    return static_cast<PLAYER*>(team->player_list.items[index]);
}
inline bool is_human(const TEAM* team)
{
    return team != nullptr && team->human_team != 0;
}

// Whether a game nobody watches keeps a record by one of the world's "from" settings
// (box scores, scoring logs, replays): 0 all games, 1 games of leagues with a human
// team, 2 games of human organisations, 3 games of human teams, anything else none.
bool setting_covers_game(int32_t setting, const GAME& game);
// The same for a game of the league (the home club's) between the two clubs, away first.
bool setting_covers_clubs(int32_t setting, const LEAGUE* league, const TEAM* const* teams);
// Whether a game of the schedule may be told as it is played (its commentary made): one
// a person may watch (a human club's), an all-star game, or one whose replay the world
// keeps.
bool may_be_told(const SCHEDULED_GAME& scheduled);

// Whether the club has played a regular-season game of its league at home: the same
// answer as a home record of at least one game, but it stops at the first such game
// instead of reading all of the club's games.
bool has_played_regular_home_game(const TEAM& team);
} // namespace game_helpers
