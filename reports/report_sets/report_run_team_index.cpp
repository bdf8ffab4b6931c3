#include "reports/report_sets/report_run_team_index.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"

namespace report_run_team_index_impl
{
constexpr int32_t LAST_SEASON_RECORD_SPLIT = 3; // splits 1 to 3 are kept in the season records
constexpr int32_t SPLIT_CODES = 256;

// The totals of one team's players by split; only the team whose pages are being
// written is kept, so the store stays the size of one roster. A run asks a player for a
// split or two, so each keeps a short list of the splits he was totalled for.
template <typename TOTAL> struct TEAM_TOTALS
{
    int32_t team_id = 0;
    std::unordered_map<const PLAYER*, std::vector<std::pair<int32_t, std::unique_ptr<TOTAL>>>> by_player;

    std::unique_ptr<TOTAL>& slot(const PLAYER* player, int32_t team, int32_t split)
    {
        if (team != team_id)
        {
            by_player.clear();
            team_id = team;
        }
        const int32_t code = split & (SPLIT_CODES - 1);
        auto& splits = by_player[player];
        for (auto& kept : splits)
            if (kept.first == code)
                return kept.second;
        splits.emplace_back(code, nullptr);
        return splits.back().second;
    }
};

extern REPORT_RUN_TEAM_INDEX_COUNTS counts;

// Ids up to this are kept in a table of who was walked; a player with a higher one is
// walked again by whoever asks.
constexpr int32_t WALKED_ID_LIMIT = 1 << 22;
// The game type of a spring training game.
constexpr int32_t GAME_TYPE_SPRING = 2;

struct INDEX
{
    int32_t depth = 0;
    int64_t serial = 0;
    bool walked = false;
    std::unordered_map<int32_t, std::vector<PLAYER*>> players_of_team;
    std::vector<const PLAYER*> walked_by_id; // the player of each id the walk took
    std::unordered_map<const PLAYER*, std::vector<int32_t>> spring_leagues; // only those with any
    TEAM_TOTALS<BATTING_STATS> batting;
    TEAM_TOTALS<PITCHING_STATS> pitching;
    int32_t record_year = -1; // the year of players_with_record; -1 before the first walk
    std::unordered_map<int32_t, std::vector<PLAYER*>> players_with_record;
    bool schedule_scanned = false;
    std::unordered_map<int32_t, std::vector<const SCHEDULED_GAME*>> games_of_month; // year * 16 + month
};

int32_t month_key(int32_t year, int32_t month)
{
    return year * 16 + (month & 15);
}

// One pass over the world's schedule, every game that is not deleted put under its month.
void scan_schedule(std::unordered_map<int32_t, std::vector<const SCHEDULED_GAME*>>& by_month, int32_t only_key)
{
    ++counts.schedule_scans;
    if (db == nullptr || db->world == nullptr)
        return;
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game == nullptr || game->deleted || game->month < 1 || game->month > 12)
            continue;
        const int32_t key = month_key(game->year, game->month);
        if (only_key < 0 || key == only_key)
            by_month[key].push_back(game);
    }
}

REPORT_RUN_TEAM_INDEX_COUNTS counts;

INDEX& index()
{
    static INDEX kept;
    return kept;
}

// The few teams a player's records name. A player's lines run team after team, so the
// last team added answers most asks, and a short list beats hashing every line: each
// team's players come out in the walk's order whatever order the teams are in.
struct NAMED_TEAMS
{
    std::vector<int32_t> ids;

    void clear() { ids.clear(); }
    void insert(int32_t team_id)
    {
        if (!ids.empty() && ids.back() == team_id)
            return;
        for (const int32_t id : ids)
            if (id == team_id)
                return;
        ids.push_back(team_id);
    }
    auto begin() const { return ids.begin(); }
    auto end() const { return ids.end(); }
};

template <typename LINE> void add_teams(const PTRARRAY& lines, NAMED_TEAMS& teams)
{
    for (int32_t i = 0; i < lines.count; ++i)
        if (const auto* line = static_cast<const LINE*>(lines.items[i]))
            teams.insert(line->team_id);
}

// The game lines' teams, and the leagues other than his own whose spring games they are
// of: the lines are far apart in memory, so both come from one pass.
template <typename LINE>
void add_teams_and_spring_leagues(const PTRARRAY& lines, int32_t own_league, NAMED_TEAMS& teams,
                                  std::vector<int32_t>& spring)
{
    for (int32_t i = 0; i < lines.count; ++i)
    {
        const auto* line = static_cast<const LINE*>(lines.items[i]);
        if (line == nullptr)
            continue;
        teams.insert(line->team_id);
        if (line->league_id == own_league ||
            std::find(spring.begin(), spring.end(), line->league_id) != spring.end())
            continue;
        const SCHEDULED_GAME* game = game_recording::get_scheduled_game(line->game_id);
        if (game != nullptr && game->game_type == GAME_TYPE_SPRING)
            spring.push_back(line->league_id);
    }
}

// One walk: a player can only have played for a team his records or game lines name,
// so only those teams are asked about him.
void walk_active_players(INDEX& kept)
{
    kept.walked = true;
    ++counts.walks;
    if (db == nullptr)
        return;
    NAMED_TEAMS teams;
    std::vector<int32_t> spring;
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
        if (player == nullptr || player->retired || player->is_deleted())
            continue;
        player->load_records_if_needed();
        teams.clear();
        spring.clear();
        add_teams<BASIC_BATTING_STATS>(player->yearly_batting_records, teams);
        add_teams<BASIC_PITCHING_STATS>(player->yearly_pitching_records, teams);
        add_teams_and_spring_leagues<BASIC_BATTING_STATS>(player->game_batting_lines, player->league_id,
                                                          teams, spring);
        add_teams_and_spring_leagues<BASIC_PITCHING_STATS>(player->game_pitching_lines, player->league_id,
                                                           teams, spring);
        for (const int32_t team : teams)
            if (team > 0 && player->has_played_for_team_in_year(team, 0))
                kept.players_of_team[team].push_back(player);
        if (player->id <= 0 || player->id >= WALKED_ID_LIMIT)
            continue;
        if (kept.walked_by_id.size() <= static_cast<size_t>(player->id))
            kept.walked_by_id.resize(static_cast<size_t>(player->id) + 1, nullptr);
        kept.walked_by_id[static_cast<size_t>(player->id)] = player;
        if (!spring.empty())
            kept.spring_leagues[player] = spring;
    }
}

template <typename RECORD> void add_teams_of_year(const PTRARRAY& records, int32_t year, NAMED_TEAMS& teams)
{
    for (int32_t i = 0; i < records.count; ++i)
        if (const auto* record = static_cast<const RECORD*>(records.items[i]); record && record->year == year)
            teams.insert(record->team_id);
}

// One walk of every player: the teams his records of the year name, each confirmed.
void walk_record_players(INDEX& kept, int32_t year)
{
    kept.record_year = year;
    kept.players_with_record.clear();
    ++counts.record_walks;
    if (db == nullptr)
        return;
    NAMED_TEAMS teams;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player == nullptr || player->is_deleted())
            continue;
        player->load_records_if_needed();
        teams.clear();
        add_teams_of_year<BASIC_BATTING_STATS>(player->yearly_batting_records, year, teams);
        add_teams_of_year<BASIC_PITCHING_STATS>(player->yearly_pitching_records, year, teams);
        for (const int32_t team : teams)
            if (team > 0 && player->has_stats_record_with_team_in_year(team, year))
                kept.players_with_record[team].push_back(player);
    }
}

void total_batting(PLAYER* player, int32_t team_id, int32_t split)
{
    if (split <= LAST_SEASON_RECORD_SPLIT)
        player->total_batting_stats_this_season(0, 0, team_id, split, -1);
    else
        player->total_batting_stats_for_period(split, 0, 0, team_id, 0);
}

void total_pitching(PLAYER* player, int32_t team_id, int32_t split)
{
    if (split <= LAST_SEASON_RECORD_SPLIT)
        player->total_pitching_stats_this_season(0, 0, team_id, split, -1);
    else
        player->total_pitching_stats_for_period(split, 0, 0, team_id, 0);
}

template <typename TOTAL>
void fill(TEAM_TOTALS<TOTAL>& store, TOTAL& working, PLAYER* player, int32_t team_id, int32_t split,
          void (*total)(PLAYER*, int32_t, int32_t))
{
    if (index().depth == 0)
    {
        total(player, team_id, split);
        return;
    }
    std::unique_ptr<TOTAL>& kept = store.slot(player, team_id, split);
    if (kept != nullptr)
    {
        ++counts.reused;
        working = *kept;
        return;
    }
    ++counts.totalled;
    total(player, team_id, split);
    kept = std::make_unique<TOTAL>(working);
}
} // namespace report_run_team_index_impl

REPORT_RUN_TEAM_INDEX_SCOPE::REPORT_RUN_TEAM_INDEX_SCOPE() : opened_(true)
{
    report_run_team_index_impl::INDEX& kept = report_run_team_index_impl::index();
    if (kept.depth++ == 0)
        ++kept.serial;
}

REPORT_RUN_TEAM_INDEX_SCOPE::~REPORT_RUN_TEAM_INDEX_SCOPE()
{
    using namespace report_run_team_index_impl;
    INDEX& kept = index();
    if (opened_ && --kept.depth == 0)
    {
        kept.walked = false;
        kept.players_of_team.clear();
        kept.walked_by_id.clear();
        kept.spring_leagues.clear();
        kept.batting.by_player.clear();
        kept.batting.team_id = 0;
        kept.pitching.by_player.clear();
        kept.pitching.team_id = 0;
        kept.record_year = -1;
        kept.players_with_record.clear();
        kept.schedule_scanned = false;
        kept.games_of_month.clear();
    }
}

int64_t get_report_run_serial()
{
    const report_run_team_index_impl::INDEX& kept = report_run_team_index_impl::index();
    return kept.depth > 0 ? kept.serial : 0;
}

bool is_report_run_team_index_open()
{
    return report_run_team_index_impl::index().depth > 0;
}

bool get_report_run_team_players(int32_t team_id, PTRARRAY* players)
{
    using namespace report_run_team_index_impl;
    INDEX& kept = index();
    if (kept.depth == 0 || players == nullptr)
        return false;
    if (!kept.walked)
        walk_active_players(kept);
    const auto found = kept.players_of_team.find(team_id);
    if (found != kept.players_of_team.end())
        for (PLAYER* player : found->second)
            players->add(player);
    return true;
}

bool get_report_run_spring_leagues(const PLAYER* player, std::vector<int32_t>* leagues)
{
    using namespace report_run_team_index_impl;
    const INDEX& kept = index();
    if (kept.depth == 0 || !kept.walked || player == nullptr || leagues == nullptr || player->id <= 0 ||
        static_cast<size_t>(player->id) >= kept.walked_by_id.size() ||
        kept.walked_by_id[static_cast<size_t>(player->id)] != player)
        return false;
    const auto found = kept.spring_leagues.find(player);
    if (found != kept.spring_leagues.end())
        *leagues = found->second;
    else
        leagues->clear();
    return true;
}

bool get_report_run_team_record_players(int32_t team_id, int32_t year, PTRARRAY* players)
{
    using namespace report_run_team_index_impl;
    INDEX& kept = index();
    if (kept.depth == 0 || players == nullptr)
        return false;
    if (kept.record_year != year)
        walk_record_players(kept, year);
    const auto found = kept.players_with_record.find(team_id);
    if (found != kept.players_with_record.end())
        for (PLAYER* player : found->second)
            players->add(player);
    return true;
}

void fill_team_batting_total(PLAYER* player, int32_t team_id, int32_t split)
{
    using namespace report_run_team_index_impl;
    if (player != nullptr)
        fill(index().batting, player->batting_stats, player, team_id, split, total_batting);
}

void fill_team_pitching_total(PLAYER* player, int32_t team_id, int32_t split)
{
    using namespace report_run_team_index_impl;
    if (player != nullptr)
        fill(index().pitching, player->pitching_stats, player, team_id, split, total_pitching);
}

void get_report_run_month_games(int32_t year, int32_t month, std::vector<const SCHEDULED_GAME*>* games)
{
    using namespace report_run_team_index_impl;
    if (games == nullptr)
        return;
    games->clear();
    if (month < 1 || month > 12)
        return;
    const int32_t key = month_key(year, month);
    INDEX& kept = index();
    if (kept.depth == 0)
    {
        std::unordered_map<int32_t, std::vector<const SCHEDULED_GAME*>> one;
        scan_schedule(one, key);
        games->swap(one[key]);
        return;
    }
    if (!kept.schedule_scanned)
    {
        kept.schedule_scanned = true;
        scan_schedule(kept.games_of_month, -1);
    }
    const auto found = kept.games_of_month.find(key);
    if (found != kept.games_of_month.end())
        *games = found->second;
}

REPORT_RUN_TEAM_INDEX_COUNTS get_report_run_team_index_counts()
{
    return report_run_team_index_impl::counts;
}
