/*
 * Answers the recording code's questions through small functions gathered in one
 * GAME_RECORDING_LOOKUP and handed over in a single call. Those that need the database read the
 * global db each time they are called, so they follow whichever database is open then. With db
 * null they return a fallback value. The pitcher question bypasses db and depends on
 * stepping_game, which GAME_RECORDING_SCOPE sets and restores.
 */
#include "sim/engine/game_recording_answers.h"

#include "model/database/database.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "sim/engine/game.h"

namespace game_recording_answers_impl
{
// A borrowed pointer: the game has to outlive the scope that put it here.
const GAME* stepping_game = nullptr;

const LEAGUE* find_league(int32_t league_id)
{
    return db != nullptr ? db->get_league(league_id) : nullptr;
}

// Matches the batter's team_id to a side and reads the pitcher from the other: a batter of
// teams[1] faces the pitcher of teams[0]. Zero means no answer: no game stepping, a batter of
// neither club, or an empty pitcher's slot.
int32_t opposing_pitcher_throws(const PLAYER* batter)
{
    const GAME* game = stepping_game;
    if (game == nullptr || batter == nullptr)
        return 0;
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        const TEAM* team = game->teams[side];
        const TEAM* other = game->teams[1 - side];
        if (team == nullptr || other == nullptr || team->team_id != batter->team_id)
            continue;
        const PLAYER* pitcher = other->game_position_player[POSITION_PITCHER];
        return pitcher != nullptr ? pitcher->throws : 0;
    }
    return 0;
}

int32_t career_setting(int32_t which)
{
    const WORLD* world = db != nullptr ? db->world : nullptr;
    // Without a world, as with an unknown setting below, nothing is dropped from the career
    // statistics.
    if (world == nullptr)
        return CAREER_KEEP_ALL;
    switch (which)
    {
    case CAREER_KEEP_SPLITS: return world->keep_career_splits;
    case CAREER_KEEP_FIELDING: return world->keep_career_fielding;
    case CAREER_KEEP_POSTSEASON: return world->keep_career_postseason;
    default: return CAREER_KEEP_ALL;
    }
}
} // namespace game_recording_answers_impl

void install_game_recording_answers()
{
    using namespace game_recording_answers_impl;
    GAME_RECORDING_LOOKUP lookup;
    lookup.get_league_season_year = [](int32_t id) {
        const LEAGUE* league = find_league(id);
        return league != nullptr ? static_cast<int32_t>(league->season_year) : 0;
    };
    lookup.get_league_level = [](int32_t id) {
        const LEAGUE* league = find_league(id);
        return league != nullptr ? static_cast<int32_t>(league->league_level) : 0;
    };
    lookup.league_exists = [](int32_t id) { return find_league(id) != nullptr; };
    lookup.get_stats_detail = [](int32_t id) {
        const LEAGUE* league = find_league(id);
        // A missing league answers 3 here, not the 0 used for season and level.
        return league != nullptr ? static_cast<int32_t>(league->stats_detail) : 3;
    };
    lookup.get_scheduled_game = [](int32_t id) -> const SCHEDULED_GAME* {
        return db != nullptr ? db->get_scheduled_game(id) : nullptr;
    };
    lookup.get_team_league_id = [](int32_t id) {
        const TEAM* team = db != nullptr ? db->get_team(id) : nullptr;
        return team != nullptr ? team->league_id : 0;
    };
    lookup.get_opposing_pitcher_throws = opposing_pitcher_throws;
    lookup.get_career_stats_setting = career_setting;
    install_game_recording_lookup(lookup);
}
