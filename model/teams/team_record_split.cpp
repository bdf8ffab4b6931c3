// A team's won-lost record in one split of its games, recounted from the world's
// schedule every time (over the club's own games, which the world's index of the
// schedule finds): the schedule is the only place that knows dates, innings and
// starters of past games.
#include <algorithm>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/world.h"

namespace team_record_split_impl
{
constexpr int32_t SPLIT_ALL = 0;
constexpr int32_t SPLIT_HOME = 1;
constexpr int32_t SPLIT_AWAY = 2;
constexpr int32_t SPLIT_EXTRA_INNINGS = 3;
constexpr int32_t SPLIT_ONE_RUN = 4;
constexpr int32_t SPLIT_FIRST_MONTH = 5;  // January
constexpr int32_t SPLIT_LAST_MONTH = 16;  // December
constexpr int32_t SPLIT_VS_LEFT_STARTER = 19;
constexpr int32_t SPLIT_VS_RIGHT_STARTER = 20;
constexpr int32_t SPLIT_LAST_TEN = 21;
constexpr int32_t SPLIT_LAST_GAME = 22;
constexpr int32_t THROWS_RIGHT = 1;
constexpr int32_t THROWS_LEFT = 2;

int32_t get_starter_throws(int32_t starter_id)
{
    if (starter_id <= 0 || db == nullptr)
        return 0;
    const PLAYER* starter = db->get_player(starter_id);
    return starter != nullptr ? starter->throws : 0;
}

// k counts the team's games seen before this one, newest first.
bool is_counted_in_split(const SCHEDULED_GAME& game, bool at_home, int32_t split, int32_t k)
{
    if (split >= SPLIT_FIRST_MONTH && split <= SPLIT_LAST_MONTH)
        return game.month == split - (SPLIT_FIRST_MONTH - 1);
    switch (split)
    {
    case SPLIT_ALL:
        return true;
    case SPLIT_HOME:
        return at_home;
    case SPLIT_AWAY:
        return !at_home;
    case SPLIT_EXTRA_INNINGS:
        return game.innings > 9;
    case SPLIT_ONE_RUN:
        return game.runs0 - game.runs1 == 1 || game.runs1 - game.runs0 == 1;
    case SPLIT_VS_LEFT_STARTER:
        return get_starter_throws(at_home ? game.starter0 : game.starter1) == THROWS_LEFT;
    case SPLIT_VS_RIGHT_STARTER:
        return get_starter_throws(at_home ? game.starter0 : game.starter1) == THROWS_RIGHT;
    case SPLIT_LAST_TEN:
        return k < 10;
    case SPLIT_LAST_GAME:
        return k == 0;
    default:
        return false;
    }
}
} // namespace team_record_split_impl

void TEAM::compute_record_split(TEAM_RECORD* out, int32_t game_type, int32_t split, int32_t opponent_id) const
{
    compute_record_splits(out, game_type, &split, 1, opponent_id);
}

void TEAM::compute_record_splits(TEAM_RECORD* out, int32_t game_type, const int32_t* splits, int32_t count,
                                 int32_t opponent_id) const
{
    using namespace team_record_split_impl;
    if (out == nullptr || splits == nullptr || count <= 0)
        return;
    for (int32_t s = 0; s < count; ++s)
        out[s] = TEAM_RECORD();
    if (db == nullptr || db->world == nullptr)
        return;
    // The walk ends once every split asked for is one of the newest games' and those
    // games are behind it.
    int32_t newest_games = 0;
    bool any_other = false;
    bool by_starter = false;
    for (int32_t s = 0; s < count; ++s)
    {
        if (splits[s] == SPLIT_LAST_TEN)
            newest_games = std::max(newest_games, 10);
        else if (splits[s] == SPLIT_LAST_GAME)
            newest_games = std::max(newest_games, 1);
        else
            any_other = true;
        by_starter = by_starter || splits[s] == SPLIT_VS_LEFT_STARTER || splits[s] == SPLIT_VS_RIGHT_STARTER;
    }
    const PTRARRAY& games = db->world->scheduled_games;
    // Only the club's own games are walked, newest first as they sit in the list.
    const std::vector<int32_t>* own = db->world->schedule_team_index.get_positions(games, team_id);
    const int32_t walked = own != nullptr ? static_cast<int32_t>(own->size()) : games.count;
    int32_t k = 0;
    for (int32_t n = walked - 1; n >= 0 && (any_other || k < newest_games); --n)
    {
        const int32_t i = own != nullptr ? (*own)[static_cast<size_t>(n)] : n;
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game == nullptr || game->played == 0 || game->deleted != 0 || game->league_id != league_id ||
            game->game_type != game_type)
            continue;
        const bool at_home = game->home_team == team_id;
        if (!at_home && game->away_team != team_id)
            continue;
        const int32_t other_team = at_home ? game->away_team : game->home_team;
        if (opponent_id == 0 || other_team == opponent_id)
        {
            const int32_t own_runs = at_home ? game->runs1 : game->runs0;
            const int32_t other_runs = at_home ? game->runs0 : game->runs1;
            const bool won = own_runs > other_runs;
            // The starter's hand is looked up once for both splits that read it.
            const int32_t throws =
                by_starter ? get_starter_throws(at_home ? game->starter0 : game->starter1) : 0;
            for (int32_t s = 0; s < count; ++s)
            {
                const int32_t split = splits[s];
                const bool counted = split == SPLIT_VS_LEFT_STARTER ? throws == THROWS_LEFT
                                     : split == SPLIT_VS_RIGHT_STARTER
                                         ? throws == THROWS_RIGHT
                                         : is_counted_in_split(*game, at_home, split, k);
                if (!counted)
                    continue;
                TEAM_RECORD& record = out[s];
                ++record.g;
                if (won)
                    ++record.w;
                else
                    ++record.l;
            }
        }
        ++k;
    }
    for (int32_t s = 0; s < count; ++s)
    {
        const int32_t decided = out[s].w + out[s].l;
        if (decided > 0)
            out[s].pct = static_cast<double>(out[s].w) / decided;
    }
}
