// League leader lists and team rankings: every call walks the player array, totals
// each player afresh into his working totals and sorts by the code's comparator.
#include "model/world/league_leaders.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/database/player_pool_stamp.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/players/season_player_index.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "model/world/league_season_pool.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace league_leaders_impl
{
constexpr int32_t STREAK_CODE_BASE = 800;
constexpr int16_t CAREER_LIST_STEP = 1000;

// The games a qualifying minimum is measured against: the club's games played this
// season when asked and the club is found, else the schedule's games per team.
int32_t games_for(const LEAGUE* league, const PLAYER* player, bool use_club)
{
    if (use_club && db != nullptr)
    {
        const TEAM* club = db->get_team(player->find_team_in_league(league->league_id, -1));
        if (club != nullptr)
            return club->record.g;
    }
    return league->rules_schedule_games_per_team;
}

const PTRARRAY* pool_of(bool every_player)
{
    if (db == nullptr)
        return nullptr;
    return every_player ? &db->players : &db->active_players;
}

PLAYER* player_at(const PTRARRAY& pool, int32_t i)
{
    PLAYER* player = static_cast<PLAYER*>(pool.items[i]);
    return player != nullptr && !player->is_deleted() ? player : nullptr;
}

// keep 0 sorts the whole list; above 0 sorts only its first keep places (the rest follow).
void sort_leaders(PTRARRAY* list, int32_t code, int32_t keep = 0)
{
    if (is_streak_stat_code(code))
    {
        list->sort_head(&compare_players_by_streak, 0, keep);
        return;
    }
    const STAT_COMPARATOR comparator = get_player_stat_comparator(code);
    if (comparator != nullptr)
        list->sort_head(comparator, get_leader_sort_argument(code), keep);
}

bool qualifies(const STAT_CODE* row, STAT_QUALIFICATION a, STAT_QUALIFICATION b = STAT_QUALIFY_NONE)
{
    return row != nullptr && (row->qualification == a || (b != STAT_QUALIFY_NONE && row->qualification == b));
}

// A candidate of a caller's index when he is in the pool the walk would take: not
// deleted, and for the current season not retired.
PLAYER* candidate_at(const std::vector<int32_t>& candidates, size_t i, bool every_player)
{
    PLAYER* player = db != nullptr ? db->get_player(candidates[i]) : nullptr;
    if (player == nullptr || player->is_deleted() || (!every_player && player->retired))
        return nullptr;
    return player;
}

// Empties the caller's list and answers the players to walk; null when there is
// nothing to do.
const PTRARRAY* start_list(PTRARRAY* list, bool every_player)
{
    if (list == nullptr)
        return nullptr;
    list->clear();
    return pool_of(every_player);
}

// A list that may hold most of the league's players grows in large steps.
struct GROW_STEP_SCOPE
{
    PTRARRAY* list;
    int16_t saved;
    GROW_STEP_SCOPE(PTRARRAY* target, int16_t step) : list(target), saved(target->grow_step)
    {
        list->grow_step = step;
    }
    ~GROW_STEP_SCOPE() { list->grow_step = saved; }
};
} // namespace league_leaders_impl

void LEAGUE::build_leader_list(PTRARRAY* list, int32_t code, int32_t sub_league, int32_t position,
                               int32_t kind, int32_t year, bool projected) const
{
    using namespace league_leaders_impl;
    if (list == nullptr)
        return;
    if (!is_streak_stat_code(code))
    {
        build_leader_lists(&list, &code, 1, sub_league, position, kind, year, projected, nullptr);
        return;
    }
    list->clear();
    const bool year_given = year != 0;
    // Streaks of a given year belong to the active players, all-time ones to everybody.
    const PTRARRAY* pool = pool_of(!year_given);
    if (pool == nullptr)
        return;
    const int32_t league = league_id;
    for (int32_t i = 0; i < pool->count; ++i)
    {
        PLAYER* player = player_at(*pool, i);
        if (player == nullptr)
            continue;
        if (year_given && !player->has_played_for_league_in_year(league, year, sub_league))
            continue;
        player->streak_length =
            player->get_best_streak(league, code - STREAK_CODE_BASE, year_given ? year : 0);
        player->streak_active = player->best_streak_running;
        if (player->streak_length > 0)
            list->add(player);
    }
    sort_leaders(list, code);
}

void LEAGUE::build_leader_lists(PTRARRAY* const lists[], const int32_t codes[], int32_t count,
                                int32_t sub_league, int32_t position, int32_t kind, int32_t year,
                                bool projected, const std::vector<int32_t>* candidates, int32_t keep_top) const
{
    using namespace league_leaders_impl;
    bool batting = false;
    bool pitching = false;
    bool fielding = false;
    for (int32_t c = 0; c < count; ++c)
    {
        if (lists[c] == nullptr)
            return;
        lists[c]->clear();
        batting = batting || is_batting_stat_code(codes[c]);
        pitching = pitching || is_pitching_stat_code(codes[c]);
        fielding = fielding || is_fielding_stat_code(codes[c]);
    }
    const bool year_given = year != 0;
    if (!year_given)
        year = season_year;
    // Statistics of a given year belong to everybody, the current season's to the
    // active players.
    const PTRARRAY* pool = pool_of(year_given);
    if (pool == nullptr)
        return;
    const bool current = year == season_year;
    const int32_t league = league_id;
    std::vector<const STAT_CODE*> rows(static_cast<size_t>(count));
    for (int32_t c = 0; c < count; ++c)
        rows[static_cast<size_t>(c)] = find_stat_code(codes[c]);
    // Without candidates only those of the pool who played for the league that season
    // can pass the first test: the players the season's walk found, when it answers.
    const std::vector<int32_t>* season_players =
        candidates == nullptr ? find_league_season_players(*pool, league, year) : nullptr;
    const int32_t walked = candidates != nullptr       ? static_cast<int32_t>(candidates->size())
                           : season_players != nullptr ? static_cast<int32_t>(season_players->size())
                                                       : pool->count;
    for (int32_t i = 0; i < walked; ++i)
    {
        PLAYER* player = candidates != nullptr ? candidate_at(*candidates, static_cast<size_t>(i), year_given)
                         : season_players != nullptr
                             ? player_at(*pool, (*season_players)[static_cast<size_t>(i)])
                             : player_at(*pool, i);
        if (player == nullptr || !player->has_played_for_league_in_year(league, year, sub_league))
            continue;
        // The gates of each side first: the rookie test totals too, so it goes before the
        // totals the lists are sorted on.
        const bool batting_open =
            batting && (kind != 1 || player->is_rookie_in_league(league)) &&
            (position == 0 || player->get_most_played_position_in_year(year, league, 0) == position);
        const bool pitching_open = pitching && (kind != 2 || player->is_rookie_in_league(league));
        const bool fielding_rookie = fielding && kind == 1 && player->is_rookie_in_league(league);
        if (batting_open)
        {
            if (projected)
                player->project_batting_stats_to_season_end(league);
            else
                player->total_batting_stats_for_year(year, league, 0, 1, sub_league, 0);
        }
        if (pitching_open)
        {
            if (projected)
                player->project_pitching_stats_to_season_end(league);
            else
                player->total_pitching_stats_for_year(year, league, 0, 1, sub_league, 0);
        }
        if (fielding)
            player->total_fielding_stats_for_year(year, league, 0, position, sub_league);
        for (int32_t c = 0; c < count; ++c)
        {
            const int32_t code = codes[c];
            const STAT_CODE* row = rows[static_cast<size_t>(c)];
            if (is_batting_stat_code(code))
            {
                if (!batting_open || player->batting_stats.g == 0)
                    continue;
                if (kind != 2 && qualifies(row, STAT_QUALIFY_PLATE_APPEARANCES))
                {
                    const int32_t games = games_for(this, player, current && !projected);
                    if (player->batting_stats.pa < round_to_long(3.1 * games))
                        continue;
                }
                lists[c]->add(player);
            }
            else if (is_pitching_stat_code(code))
            {
                const PITCHING_STATS& stats = player->pitching_stats;
                if (!pitching_open || stats.g == 0)
                    continue;
                if (kind != 3)
                {
                    if (qualifies(row, STAT_QUALIFY_INNINGS, STAT_QUALIFY_SEASON_INNINGS))
                    {
                        const int32_t games = games_for(this, player, current && !projected);
                        if (stats.ip < round_to_long(games * (kind == 1 ? 0.33 : 1.0)))
                            continue;
                    }
                    if (kind == 1 && stats.gs >= stats.g / 2)
                        continue;
                }
                lists[c]->add(player);
            }
            else if (is_fielding_stat_code(code))
            {
                if (player->fielding_stats.g == 0)
                    continue;
                if (kind != 2)
                {
                    if (qualifies(row, STAT_QUALIFY_FIELDING_GAMES))
                    {
                        const int32_t games = games_for(this, player, current);
                        if (player->fielding_stats.g < round_to_long(games * (position == 1 ? 0.15 : 0.5)))
                            continue;
                    }
                    if (kind == 1 && !fielding_rookie)
                        continue;
                }
                lists[c]->add(player);
            }
        }
    }
    for (int32_t c = 0; c < count; ++c)
        sort_leaders(lists[c], codes[c], keep_top);
}

void LEAGUE::sort_leader_list(PTRARRAY* list, int32_t code)
{
    if (list != nullptr)
        league_leaders_impl::sort_leaders(list, code);
}

LEAGUE::LEADER_MINIMUMS LEAGUE::get_career_leader_minimums(int32_t position) const
{
    // A career needs about a quarter of every season the league has kept, and the
    // running one, within the caps; never less than one season's rate minimum.
    const int32_t seasons = history.count;
    const int32_t games = rules_schedule_games_per_team;
    const int32_t quarter_seasons = std::max(seasons + 1, 1) * games / 4;
    const bool pitcher = position == 1;
    const int32_t fielding_seasons = seasons > 0 ? seasons : 1;
    LEADER_MINIMUMS least;
    least.plate_appearances =
        std::max(std::min(3000, round_to_long(3.1 * quarter_seasons)), round_to_long(3.1 * games));
    least.innings_pitched = std::max(std::min(1000, quarter_seasons), games);
    least.innings_fielded = round_to_long(
        0.5 * std::min(pitcher ? 1000 : 4000,
                       round_to_long(static_cast<double>(fielding_seasons) * (pitcher ? 1 : 4) * games)));
    return least;
}

void LEAGUE::build_career_leader_list(PTRARRAY* list, int32_t code, int32_t position) const
{
    using namespace league_leaders_impl;
    const PTRARRAY* pool = start_list(list, true);
    if (pool == nullptr)
        return;
    GROW_STEP_SCOPE step(list, CAREER_LIST_STEP);
    const STAT_CODE* row = find_stat_code(code);
    const LEADER_MINIMUMS least = get_career_leader_minimums(position);
    const int32_t least_plate_appearances = least.plate_appearances;
    const int32_t least_innings = least.innings_pitched;
    const int32_t least_fielding_innings = least.innings_fielded;
    for (int32_t i = 0; i < pool->count; ++i)
    {
        PLAYER* player = player_at(*pool, i);
        // Asking reads a retired player's records from retired.dat when needed.
        if (player == nullptr || !player->has_played_in_league(league_id))
            continue;
        if (is_batting_stat_code(code))
        {
            player->total_career_batting_stats(league_id, 1, position, 0);
            if (player->batting_stats.g == 0)
                continue;
            if (qualifies(row, STAT_QUALIFY_PLATE_APPEARANCES) &&
                player->batting_stats.pa < least_plate_appearances)
                continue;
        }
        else if (is_pitching_stat_code(code))
        {
            player->total_career_pitching_stats(league_id, 1, 0);
            if (player->pitching_stats.g == 0)
                continue;
            if (qualifies(row, STAT_QUALIFY_INNINGS) && player->pitching_stats.ip < least_innings)
                continue;
        }
        else if (is_fielding_stat_code(code))
        {
            player->total_fielding_stats_for_league(league_id, position);
            if (player->fielding_stats.g == 0 || player->fielding_stats.ip < least_fielding_innings)
                continue;
        }
        else
            continue;
        list->add(player);
    }
    sort_leaders(list, code);
}

namespace league_leaders_impl
{
// Who played for a league in its season, as the last qualified list found them in the
// whole game's players, with what the finding read: the open game, its players' slots
// and additions and the season line clock, which every writer of yearly records moves.
// While none of them moved no player can have come into the season, so the list walks
// only these again (each checked afresh) instead of every player of the game; pages of
// the league ask for the list at every visit.
struct SEASON_POOL_MEMO
{
    PLAYER_POOL_STAMP stamp;
    uint64_t clock = 0;
    int32_t league_id = 0;
    int32_t year = 0;
    std::vector<PLAYER*> players;
};

SEASON_POOL_MEMO& season_pool_memo()
{
    static SEASON_POOL_MEMO memo;
    return memo;
}

bool season_pool_memo_holds(const SEASON_POOL_MEMO& memo, const PTRARRAY& pool, int32_t league_id, int32_t year)
{
    return memo.stamp.matches(db, pool) && memo.clock == season_line_clock().now() &&
           memo.league_id == league_id && memo.year == year;
}

// The players of the pool, in its order, who played for the league this season.
const std::vector<PLAYER*>& get_season_pool(const PTRARRAY& pool, int32_t league_id)
{
    SEASON_POOL_MEMO& memo = season_pool_memo();
    const int32_t year = db->get_league_season_year(league_id);
    const bool holds = season_pool_memo_holds(memo, pool, league_id, year);
    std::vector<PLAYER*> found;
    found.reserve(holds ? memo.players.size() : 1024);
    if (holds)
    {
        for (PLAYER* player : memo.players)
            if (!player->is_deleted() && player->has_played_for_league_this_season(league_id, false))
                found.push_back(player);
    }
    else
        for (int32_t i = 0; i < pool.count; ++i)
            if (PLAYER* player = player_at(pool, i);
                player != nullptr && player->has_played_for_league_this_season(league_id, false))
                found.push_back(player);
    // Asking may read retired players' records and so move the clock: the memo is taken
    // as things stand after the walk.
    memo.players = std::move(found);
    memo.stamp.take(db, pool);
    memo.clock = season_line_clock().now();
    memo.league_id = league_id;
    memo.year = db->get_league_season_year(league_id);
    return memo.players;
}
} // namespace league_leaders_impl

namespace league_leaders_impl
{
// The positions of a pool's players with a record of each league's season, as one walk
// found them, and what the finding read (as the season pool's memo above). One memo for
// the active players (the season's leader lists) and one for every player (pages that
// count retired players' lines too).
struct SEASON_PLAYERS_MEMO
{
    struct SEASON
    {
        int32_t league_id;
        int32_t year;
        std::vector<int32_t> positions;
    };
    const DATABASE* game = nullptr;
    uint64_t serial = 0;
    // The pool's slots as walked: a player moved, come or gone shows in them.
    std::vector<void*> slots;
    uint64_t clock = 0;
    std::vector<SEASON> seasons;
};

constexpr size_t SEASON_PLAYERS_POOLS = 2;

int32_t& season_players_holds()
{
    static int32_t holds = 0;
    return holds;
}

bool season_players_memo_holds(const SEASON_PLAYERS_MEMO& memo, const PTRARRAY& pool)
{
    return memo.game == db && memo.serial == db->instance_serial && memo.clock == season_line_clock().now() &&
           memo.slots.size() == static_cast<size_t>(pool.count) &&
           std::equal(memo.slots.begin(), memo.slots.end(), pool.items);
}

SEASON_PLAYERS_MEMO& season_players_memo(size_t pool_index)
{
    static SEASON_PLAYERS_MEMO memos[SEASON_PLAYERS_POOLS];
    return memos[pool_index];
}

SEASON_PLAYERS_MEMO::SEASON* find_season(SEASON_PLAYERS_MEMO& memo, int32_t league_id, int32_t year)
{
    for (SEASON_PLAYERS_MEMO::SEASON& season : memo.seasons)
        if (season.league_id == league_id && season.year == year)
            return &season;
    return nullptr;
}

void want_season(SEASON_PLAYERS_MEMO& memo, int32_t league_id, int32_t year)
{
    if (find_season(memo, league_id, year) == nullptr)
        memo.seasons.push_back(SEASON_PLAYERS_MEMO::SEASON{league_id, year, {}});
}

// Files the player's position under every wanted season the list holds a record of,
// answering as PLAYER::has_played_for_league_in_year does for each: from the newest
// record back, a season's records count until the first record of an earlier year.
template <typename LINE>
void note_seasons(SEASON_PLAYERS_MEMO& memo, const PTRARRAY& list, int32_t position, int32_t least_year)
{
    int32_t earliest_seen = INT32_MAX;
    for (int32_t i = list.count - 1; i >= 0; --i)
    {
        const auto* record = static_cast<const LINE*>(list.items[i]);
        if (record == nullptr)
            continue;
        const int32_t year = record->year;
        if (year < least_year)
            break;
        SEASON_PLAYERS_MEMO::SEASON* season =
            year <= earliest_seen ? find_season(memo, record->league_id, year) : nullptr;
        if (season != nullptr && (season->positions.empty() || season->positions.back() != position))
            season->positions.push_back(position);
        earliest_seen = std::min(earliest_seen, year);
    }
}

void walk_season_players(SEASON_PLAYERS_MEMO& memo, const PTRARRAY& pool, int32_t league_id, int32_t year)
{
    memo.seasons.clear();
    want_season(memo, league_id, year);
    if (db->world != nullptr)
        for (int32_t l = 0; l < db->world->leagues.count; ++l)
            if (const LEAGUE* league = static_cast<const LEAGUE*>(db->world->leagues.items[l]))
                want_season(memo, league->league_id, db->get_league_season_year(league->league_id));
    int32_t least_year = INT32_MAX;
    for (const SEASON_PLAYERS_MEMO::SEASON& season : memo.seasons)
        least_year = std::min(least_year, season.year);
    for (int32_t i = 0; i < pool.count; ++i)
    {
        PLAYER* player = player_at(pool, i);
        if (player == nullptr)
            continue;
        player->load_records_if_needed();
        note_seasons<BASIC_BATTING_STATS>(memo, player->yearly_batting_records, i, least_year);
        note_seasons<BASIC_PITCHING_STATS>(memo, player->yearly_pitching_records, i, least_year);
    }
    // Reading retired players' records moves the clock: the memo is taken as things
    // stand after the walk.
    memo.game = db;
    memo.serial = db->instance_serial;
    memo.slots.assign(pool.items, pool.items + pool.count);
    memo.clock = season_line_clock().now();
}
} // namespace league_leaders_impl

const std::vector<int32_t>* find_league_season_players(const PTRARRAY& pool, int32_t league_id, int32_t year)
{
    using namespace league_leaders_impl;
    if (season_players_holds() == 0 || db == nullptr || year != db->get_league_season_year(league_id))
        return nullptr;
    size_t pool_index = 0;
    if (&pool == &db->active_players)
        pool_index = 0;
    else if (&pool == &db->players)
        pool_index = 1;
    else
        return nullptr;
    SEASON_PLAYERS_MEMO& memo = season_players_memo(pool_index);
    SEASON_PLAYERS_MEMO::SEASON* season =
        season_players_memo_holds(memo, pool) ? find_season(memo, league_id, year) : nullptr;
    if (season == nullptr)
    {
        walk_season_players(memo, pool, league_id, year);
        season = find_season(memo, league_id, year);
    }
    return season != nullptr ? &season->positions : nullptr;
}

void hold_league_season_players(bool hold)
{
    using namespace league_leaders_impl;
    int32_t& holds = season_players_holds();
    if (hold)
        ++holds;
    else if (holds > 0)
        --holds;
    for (size_t i = 0; i < SEASON_PLAYERS_POOLS; ++i)
        season_players_memo(i) = SEASON_PLAYERS_MEMO{};
}

void reset_season_pool_memo()
{
    using namespace league_leaders_impl;
    season_pool_memo() = SEASON_POOL_MEMO{};
    for (size_t i = 0; i < SEASON_PLAYERS_POOLS; ++i)
        season_players_memo(i) = SEASON_PLAYERS_MEMO{};
}

void LEAGUE::build_qualified_player_list(PTRARRAY* list, int32_t type, bool rookies_only, int32_t split) const
{
    using namespace league_leaders_impl;
    const PTRARRAY* pool = start_list(list, true);
    if (pool == nullptr)
        return;
    // "All splits" is the overall line: the split records would count twice.
    const int32_t total_split = split == -1 ? 1 : split;
    // A copy: the totals below must not see the memo change under the walk.
    const std::vector<PLAYER*> season_pool = get_season_pool(*pool, league_id);
    for (PLAYER* player : season_pool)
    {
        if (rookies_only && !player->is_rookie_in_league(league_id))
            continue;
        const int32_t games = games_for(this, player, true);
        if (type == 1)
        {
            player->total_batting_stats_this_season(league_id, 0, 0, total_split, -1);
            if (player->batting_stats.pa < round_to_long(3.1 * games))
                continue;
        }
        else if (type == 2)
        {
            player->total_pitching_stats_this_season(league_id, 0, 0, total_split, -1);
            if (player->pitching_stats.ip < games)
                continue;
        }
        if (split != -1)
        {
            player->total_batting_stats_this_season(league_id, 0, 0, split, -1);
            player->total_pitching_stats_this_season(league_id, 0, 0, split, -1);
            if (player->batting_stats.g == 0 && player->pitching_stats.g == 0)
                continue;
        }
        list->add(player);
    }
}

void LEAGUE::sort_teams_by_stat(PTRARRAY* list, int32_t code, int32_t sub_league_index) const
{
    if (list == nullptr)
        return;
    get_sub_league_teams(list, sub_league_index);
    list->sort(get_team_stat_comparator(code), get_team_ranking_argument(code));
}

int32_t LEAGUE::set_leader_sort_values(PTRARRAY* list, int32_t team_id, int32_t code, bool* tied) const
{
    if (tied != nullptr)
        *tied = false;
    if (list == nullptr)
        return 0;
    for (int32_t i = 0; i < list->count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(list->items[i]);
        bool known = false;
        const double value = get_team_stat_value(team, code, &known);
        if (known)
            team->sort_value = value;
    }
    int32_t rank = 0;
    for (int32_t i = 0; i < list->count; ++i)
    {
        const TEAM* team = static_cast<const TEAM*>(list->items[i]);
        const bool shares_previous =
            i > 0 && static_cast<const TEAM*>(list->items[i - 1])->sort_value == team->sort_value;
        const bool shares_next = i + 1 < list->count &&
                                 static_cast<const TEAM*>(list->items[i + 1])->sort_value == team->sort_value;
        if (!shares_previous)
            rank = i + 1;
        if (team->team_id == team_id)
        {
            if (tied != nullptr)
                *tied = shares_previous || shares_next;
            return rank;
        }
    }
    return 0;
}
