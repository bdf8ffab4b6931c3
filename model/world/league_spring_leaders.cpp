// Spring training leaders: everybody who played a spring game of the league, totalled
// over his spring game lines and measured against his club's decided spring games.
#include <cstdint>
#include <map>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_spring_leaders.h"
#include "util/random_numbers.h"

namespace league_spring_leaders_impl
{
// Works in two steps: gathering totals the spring statistics of the league's players once, and
// picking then filters and sorts them for one stat code. A pool can serve several picks, because
// the sums stay in the players' working totals. Those totals must not be overwritten in between,
// as get_single_season_leaders would do. The pool and the resulting list only point to players
// owned by the database.
constexpr int32_t SPRING_TRAINING_CODE = 19;
constexpr int16_t SPRING_GAME_TYPE = 2;

bool is_batting_rate(int32_t code)
{
    return (code >= 526 && code <= 528) || (code >= 530 && code <= 533);
}

bool is_pitching_rate(int32_t code)
{
    return code == 605 || code == 634 || (code >= 637 && code <= 648);
}

// The club's decided spring games so far, or the schedule's games without a club.
int32_t spring_games(const PLAYER* player, int32_t schedule_games)
{
    // Before the club's first decision this is 0, which makes the minimums 0 too. A player without
    // a club is measured against the full schedule, so at 162 games a batting rate asks 324 plate
    // appearances of him.
    const TEAM* team = db->get_team(player->team_id);
    if (team == nullptr)
        return schedule_games;
    TEAM_RECORD record;
    team->compute_record_split(&record, SPRING_GAME_TYPE, 0, 0);
    return record.w + record.l;
}
} // namespace league_spring_leaders_impl

void LEAGUE::build_spring_leader_list(PTRARRAY* list, int32_t code, int32_t, int32_t position,
                                      int32_t kind) const
{
    if (list == nullptr)
        return;
    SPRING_LEADER_POOL pool;
    gather_spring_leader_pool(*this, &pool);
    pick_spring_leaders(*this, list, pool, code, position, kind);
}

void gather_spring_leader_pool(const LEAGUE& league, SPRING_LEADER_POOL* pool)
{
    using namespace league_spring_leaders_impl;
    // Emptied before the database check, so a reused pool never keeps old players.
    pool->players.clear();
    pool->club_games.clear();
    if (db == nullptr)
        return;
    // A club's decided spring games, counted once for all its players.
    std::map<int32_t, int32_t> club_games;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player == nullptr || player->is_deleted() || !player->played_in_spring_training(league.league_id))
            continue;
        // The sums land in batting_stats and pitching_stats, where pick_spring_leaders reads them.
        player->total_batting_stats_for_period(SPRING_TRAINING_CODE, league.league_id, 0, 0, 0);
        player->total_pitching_stats_for_period(SPRING_TRAINING_CODE, league.league_id, 0, 0, 0);
        auto known = club_games.find(player->team_id);
        if (known == club_games.end())
            known = club_games.emplace(player->team_id, spring_games(player, league.rules_schedule_games_per_team)).first;
        // Both vectors grow together, since the picking step pairs them by index.
        pool->players.push_back(player);
        pool->club_games.push_back(known->second);
    }
}

void pick_spring_leaders(const LEAGUE& league, PTRARRAY* list, const SPRING_LEADER_POOL& pool, int32_t code,
                         int32_t position, int32_t kind, int32_t keep)
{
    using namespace league_spring_leaders_impl;
    if (list == nullptr)
        return;
    // Cleared before the code is checked, so a code that is neither batting nor pitching gives an
    // empty list instead of an old one.
    list->clear();
    const bool batting = is_batting_stat_code(code);
    const bool pitching = is_pitching_stat_code(code);
    if (!batting && !pitching)
        return;
    for (size_t i = 0; i < pool.players.size(); ++i)
    {
        PLAYER* player = pool.players[i];
        const int32_t games = pool.club_games[i];
        if (batting)
        {
            // For batting, kind 1 keeps rookies only and kind 2 lifts the plate appearance
            // minimum.
            if (kind == 1 && !player->is_rookie_in_league(league.league_id))
                continue;
            if (position != 0 && player->position != position)
                continue;
            if (player->batting_stats.g == 0)
                continue;
            // After 15 decided games a rate needs 30 plate appearances; counting statistics have
            // no minimum.
            if (kind != 2 && is_batting_rate(code) && player->batting_stats.pa < round_to_long(2.0 * games))
                continue;
        }
        else
        {
            // The kinds are numbered differently for pitching: 1 aims at pitchers with few starts,
            // 2 keeps rookies only and 3 lifts the limits below.
            if (kind == 2 && !player->is_rookie_in_league(league.league_id))
                continue;
            const PITCHING_STATS& p = player->pitching_stats;
            if (p.g == 0)
                continue;
            if (kind != 3)
            {
                // Kind 1 halves the innings needed for a rate: after 20 decided games 5 instead of
                // 10.
                const double f = kind == 1 ? 0.5 : 1.0;
                if (is_pitching_rate(code) && p.ip < round_to_long(games * f * 0.5))
                    continue;
                if (kind == 1 && p.gs >= p.g / 2)
                    continue;
            }
        }
        list->add(player);
    }
    const STAT_COMPARATOR comparator = get_player_stat_comparator(code);
    // Sorting just the head needs a positive keep and a plain comparator. Streak codes and codes
    // without a comparator go through the league's general sort.
    if (keep > 0 && comparator != nullptr && !is_streak_stat_code(code))
        list->sort_head(comparator, get_leader_sort_argument(code), keep);
    else
        LEAGUE::sort_leader_list(list, code);
}
