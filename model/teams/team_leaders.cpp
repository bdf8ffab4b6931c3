// A club's leaders in one statistic (a season, its best single seasons, careers with
// the club), its totals of a year and its all-time record in a league. Every list
// walks the players of the game and totals each afresh into his working totals.
#include <cstdint>

#include "model/database/database.h"
#include "model/database/player_league_leader.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace team_leaders_impl
{
// Whether a code is a rate that asks a minimum of playing time of a club's leader.
bool has_minimum(const STAT_CODE* row)
{
    // A code without a table row asks no minimum; the null test must come first because the row's
    // qualification is read next.
    return row != nullptr &&
           (row->qualification == STAT_QUALIFY_PLATE_APPEARANCES ||
            row->qualification == STAT_QUALIFY_INNINGS || row->qualification == STAT_QUALIFY_FIELDING_GAMES);
}

// The list holds bare player pointers, so each player's working totals have to be filled before
// this runs. A code without a comparator leaves the list in the order it was built.
void sort_players(PTRARRAY* list, int32_t code)
{
    const STAT_COMPARATOR comparator = get_player_stat_comparator(code);
    if (comparator != nullptr)
        list->sort(comparator, get_leader_sort_argument(code));
}

// Empty slots and deleted players both come back as null, so the loops need a single test. The
// index is not checked here: the caller keeps it from 0 to count - 1.
PLAYER* player_at(const PTRARRAY& pool, int32_t i)
{
    auto* player = static_cast<PLAYER*>(pool.items[i]);
    return player != nullptr && !player->is_deleted() ? player : nullptr;
}

int32_t schedule_games(const LEAGUE* league)
{
    return league != nullptr ? league->rules_schedule_games_per_team : 0;
}

// The counting fields of a batting block added into another; the rates follow.
void add_batting_counts(BATTING_STATS& to, const BATTING_STATS& from)
{
    // Only sums are added. Singles (s) and extra-base hits (ebh) are left out because
    // derive_year_rates works them out from the summed hits; a rate added to a rate would mean
    // nothing.
    to.g += from.g;
    to.gs += from.gs;
    to.pa += from.pa;
    to.ab += from.ab;
    to.h += from.h;
    to.k += from.k;
    to.d += from.d;
    to.t += from.t;
    to.hr += from.hr;
    to.sb += from.sb;
    to.cs += from.cs;
    to.rbi += from.rbi;
    to.r += from.r;
    to.bb += from.bb;
    to.ibb += from.ibb;
    to.hp += from.hp;
    to.sh += from.sh;
    to.sf += from.sf;
    to.ci += from.ci;
    to.gdp += from.gdp;
    to.pitches_seen += from.pitches_seen;
    to.vorp += from.vorp;
}

void add_fielding_counts(FIELDING_STATS& to, const FIELDING_STATS& from)
{
    to.g += from.g;
    to.gs += from.gs;
    to.tc += from.tc;
    to.a += from.a;
    to.po += from.po;
    to.e += from.e;
    to.dp += from.dp;
    to.tp += from.tp;
    to.pb += from.pb;
    to.sba += from.sba;
    to.rto += from.rto;
    to.er += from.er;
    to.ip += from.ip;
    // Thirds of an inning are added without a carry, so ipf may pass 2 here; derive_year_rates
    // turns them into whole innings.
    to.ipf += from.ipf;
}

// Expects blocks whose counts are already complete. A rate whose divisor is zero is not written
// and keeps the value it came with, which is why compute_year_stats starts from fresh blocks.
void derive_year_rates(BATTING_STATS& b, FIELDING_STATS& f, bool past_year)
{
    // Singles are what remains of the hits: 150 hits with 30 doubles, 5 triples and 20 home runs
    // give 95 singles and 55 extra-base hits.
    b.s = b.h - b.d - b.t - b.hr;
    b.ebh = b.d + b.t + b.hr;
    b.calculate_derived();
    // Carries thirds into innings: 88 innings and 6 thirds become 89 and 3, then 90 and 0. With 40
    // putouts and assists the range is then 40 * 9 / 90 = 4.0.
    while (f.ipf > 2)
    {
        ++f.ip;
        f.ipf -= 3;
    }
    const double innings = f.ip + f.ipf / 3.0;
    if (innings > 0)
        f.range = (f.po + f.a) * 9.0 / innings;
    // Only a past year gets its cera from the earned runs here; for the running season the field
    // stays as it was.
    if (past_year && f.ip + f.ipf > 0)
        f.cera = f.er * 9.0 / (f.ip + 0.333 * f.ipf);
    // A share between 0 and 1, not a percentage: 200 chances with 4 errors give 0.98.
    if (f.tc > 0)
        f.pct = static_cast<double>(f.tc - f.e) / f.tc;
    if (f.sba > 0)
        f.rtop = static_cast<double>(f.rto) / f.sba;
}
} // namespace team_leaders_impl

// The meaning of kind depends on the statistic. For batting and fielding, 1 keeps rookies only and
// 2 drops the minimum. For pitching, 1 keeps relievers, 2 keeps rookies and 3 drops both the
// minimum and the reliever test. The list receives the players themselves, not copies, so
// totalling them again for another list changes the figures behind this one.
void TEAM::build_stat_leaders_list(PTRARRAY* list, int32_t code, int32_t position, int32_t kind, int32_t year)
{
    using namespace team_leaders_impl;
    if (list == nullptr)
        return;
    list->clear();
    if (db == nullptr)
        return;
    const LEAGUE* league = db->get_league(league_id);
    const int32_t season = league != nullptr ? league->season_year : 0;
    // Has to be noted before year is replaced by the season, because the choice of pool depends on
    // whether the caller passed 0. The season's own year passed explicitly walks all players, not
    // just the active ones.
    const bool current = year == 0;
    if (current)
        year = season;
    const PTRARRAY& pool = current ? db->active_players : db->players;
    // The running season scales the minimum by the club's games so far, so that leaders exist
    // early on: after 10 games a batter needs 31 plate appearances. A past year of a 162-game
    // schedule asks 3.1 * 162, rounded to 502.
    const int32_t n = year == season ? record.g : schedule_games(league);
    const STAT_CODE* row = find_stat_code(code);
    const bool minimum = has_minimum(row);
    for (int32_t i = 0; i < pool.count; ++i)
    {
        PLAYER* player = player_at(pool, i);
        if (player == nullptr || !player->has_stats_record_with_team_in_year(team_id, year))
            continue;
        if (is_batting_stat_code(code))
        {
            if (kind == 1 && !player->is_rookie_in_league(league_id))
                continue;
            // For batting, the position only selects players by where they played most that year;
            // their whole batting total still counts. For fielding, the position goes into the
            // totalling itself.
            if (position != 0 && player->get_most_played_position_in_year(year, 0, team_id) != position)
                continue;
            // Must run before the tests below, which read the totals it leaves in the player.
            player->total_batting_stats_for_year(year, 0, team_id, 1, -1, 0);
            if (player->batting_stats.g < 1)
                continue;
            if (kind != 2 && minimum && player->batting_stats.pa < round_to_long(3.1 * n))
                continue;
        }
        else if (is_pitching_stat_code(code))
        {
            if (kind == 2 && !player->is_rookie_in_league(league_id))
                continue;
            player->total_pitching_stats_for_year(year, 0, team_id, 1, -1, 0);
            const PITCHING_STATS& p = player->pitching_stats;
            if (p.g <= 0)
                continue;
            if (kind != 3)
            {
                // Starters and rookies need one inning per game, relievers about a third: over 162
                // games that is 162 innings against 53.
                if (minimum && p.ip < round_to_long((kind == 1 ? 0.33 : 1.0) * n))
                    continue;
                // A reliever starts fewer than half his games, with the half rounded down: of 61
                // games, 30 starts drop him and 29 keep him. With a single game the half is 0, so
                // he is dropped.
                if (kind == 1 && p.gs >= p.g / 2)
                    continue;
            }
        }
        else if (is_fielding_stat_code(code))
        {
            if (kind == 1 && !player->is_rookie_in_league(league_id))
                continue;
            player->total_fielding_stats_for_year(year, 0, team_id, position, -1);
            if (player->fielding_stats.g < 1)
                continue;
            // Position 1 needs 0.15 of the club's games, any other position half of them: over 100
            // games that is 15 against 50.
            if (kind != 2 && minimum &&
                player->fielding_stats.g < round_to_long((position == 1 ? 0.15 : 0.5) * n))
                continue;
        }
        else
            continue;
        list->add(player);
    }
    sort_players(list, code);
}

// Supplies the minimum flag that may_lead_season_stat expects, for callers that test players
// themselves.
bool TEAM::stat_asks_minimum(int32_t code)
{
    return team_leaders_impl::has_minimum(find_stat_code(code));
}

// Reads the player's working totals as they stand, so he must have been totalled for the wanted
// season first. Reaching the minimum exactly is enough: at 100 games, 310 plate appearances or 100
// innings.
bool TEAM::may_lead_season_stat(const PLAYER& player, bool batting, bool minimum, int32_t games)
{
    if (batting)
        return player.batting_stats.g >= 1 &&
               (!minimum || player.batting_stats.pa >= round_to_long(3.1 * games));
    return player.pitching_stats.g > 0 &&
           (!minimum || player.pitching_stats.ip >= round_to_long(1.0 * games));
}

// Ranks players who are already totalled: nothing is totalled here, so every candidate must carry
// his figures for the given year. One totalling can thus serve several statistics. The list must
// not be the candidates array itself, since it is cleared before they are read. Fielding and
// unknown codes give an empty list.
void TEAM::select_season_stat_leaders(PTRARRAY* list, const PTRARRAY& candidates, int32_t code, int32_t year,
                                      int32_t keep_top) const
{
    using namespace team_leaders_impl;
    if (list == nullptr)
        return;
    list->clear();
    // The running season asks its minimum of the games played so far; a past one of the
    // league's full schedule, as build_stat_leaders_list does.
    int32_t n = record.g;
    if (year != 0)
    {
        const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
        if (league == nullptr || year != league->season_year)
            n = schedule_games(league);
    }
    const bool minimum = has_minimum(find_stat_code(code));
    const bool batting = is_batting_stat_code(code);
    if (!batting && !is_pitching_stat_code(code))
        return;
    for (int32_t i = 0; i < candidates.count; ++i)
    {
        PLAYER* player = player_at(candidates, i);
        if (player == nullptr)
            continue;
        if (may_lead_season_stat(*player, batting, minimum, n))
            list->add(player);
    }
    if (keep_top <= 0)
    {
        sort_players(list, code);
        return;
    }
    if (const STAT_COMPARATOR comparator = get_player_stat_comparator(code))
        list->sort_head(comparator, get_leader_sort_argument(code), keep_top);
}

// The result can be passed as the players argument of build_season_leaders_list and
// build_career_leaders_list, so that several lists need not each walk the whole game.
void TEAM::collect_players_with_record(PTRARRAY* players) const
{
    if (players == nullptr)
        return;
    players->clear();
    if (db == nullptr)
        return;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        PLAYER* player = team_leaders_impl::player_at(db->players, i);
        if (player != nullptr && player->has_stats_record_with_team(team_id))
            players->add(player);
    }
}

// Produces one entry per season line instead of one per player, so the same player can appear
// several times. The entries are PLAYER_LEAGUE_LEADER objects, not players. The working totals
// serve as scratch space and end up holding the last line measured.
void TEAM::build_season_leaders_list(PTRARRAY* list, int32_t code, int32_t position, const PTRARRAY* players)
{
    using namespace team_leaders_impl;
    if (list == nullptr)
        return;
    list->clear();
    if (db == nullptr || is_fielding_stat_code(code))
        return;
    // The full schedule sets the minimum for each line, including one of the running season.
    const int32_t games = schedule_games(db->get_league(league_id));
    const bool minimum = has_minimum(find_stat_code(code));
    const bool batting = is_batting_stat_code(code);
    if (!batting && !is_pitching_stat_code(code))
        return;
    const PTRARRAY& pool = players != nullptr ? *players : db->players;
    for (int32_t i = 0; i < pool.count; ++i)
    {
        PLAYER* player = player_at(pool, i);
        if (player == nullptr || !player->has_stats_record_with_team(team_id))
            continue;
        const PTRARRAY& lines = batting ? player->yearly_batting_records : player->yearly_pitching_records;
        for (int32_t j = 0; j < lines.count; ++j)
        {
            int32_t year = 0;
            if (batting)
            {
                // Only lines of this club with split 1 count; a season divided between clubs is
                // judged by the part played here.
                const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.items[j]);
                if (line == nullptr || line->team_id != team_id || line->split_id != 1)
                    continue;
                if (position != 0 &&
                    player->get_most_played_position_in_year(line->year, 0, team_id) != position)
                    continue;
                if (minimum && line->pa <= round_to_long(3.1 * games))
                    continue;
                // Cleared for every line so that get_player_stat_value sees this season alone and
                // not a sum with the line before.
                player->batting_stats = BATTING_STATS{};
                player->batting_stats.add_basic(line);
                year = line->year;
            }
            else
            {
                const auto* line = static_cast<const BASIC_PITCHING_STATS*>(lines.items[j]);
                if (line == nullptr || line->team_id != team_id || line->split_id != 1)
                    continue;
                if (minimum && line->ip < games)
                    continue;
                player->pitching_stats = PITCHING_STATS{};
                player->pitching_stats.add_basic(line);
                year = line->year;
            }
            auto* entry = new PLAYER_LEAGUE_LEADER();
            entry->player_id = player->id;
            entry->league_id = league_id;
            entry->year = static_cast<int16_t>(year);
            entry->amount = get_player_stat_value(player, code);
            // An entry the list does not take has no other holder, so it is freed at once.
            if (!list->add(entry))
                delete entry;
        }
    }
    list->sort(&compare_league_leaders_by_amount, get_leader_sort_argument(code));
}

void TEAM::build_career_leaders_list(PTRARRAY* list, int32_t code, int32_t position, const PTRARRAY* players)
{
    using namespace team_leaders_impl;
    if (list == nullptr)
        return;
    list->clear();
    if (db == nullptr)
        return;
    const int32_t games = schedule_games(db->get_league(league_id));
    // The past seasons plus the running one, in games: 7 histories of a 162-game schedule give 8 *
    // 162 = 1296.
    const int32_t span = (team_histories.count + 1) * games;
    const bool minimum = has_minimum(find_stat_code(code));
    // A quarter of the club's span, but at most 2000 and at least one full season's minimum. A
    // span of 1296 gives 324 * 3.1, rounded to 1004; 21 seasons would give 2635 and are held at
    // 2000; a new club's 124 is raised to 502.
    int32_t plate_appearances = round_to_long(span / 4 * 3.1);
    if (plate_appearances > 2000)
        plate_appearances = 2000;
    if (plate_appearances < round_to_long(3.1 * games))
        plate_appearances = round_to_long(3.1 * games);
    int32_t innings = span / 4;
    if (innings > 500)
        innings = 500;
    if (innings < games)
        innings = games;
    // Fielding uses a third of the span, at most 500 games, and has no lower limit: 1296 gives
    // 432, so most positions need 216 games.
    const int32_t field_span = span / 3 < 500 ? span / 3 : 500;
    const PTRARRAY& pool = players != nullptr ? *players : db->players;
    for (int32_t i = 0; i < pool.count; ++i)
    {
        PLAYER* player = player_at(pool, i);
        if (player == nullptr || !player->has_stats_record_with_team(team_id))
            continue;
        if (is_batting_stat_code(code))
        {
            player->total_batting_stats_for_team(team_id, 1, position);
            if (player->batting_stats.g < 1 || (minimum && player->batting_stats.pa < plate_appearances))
                continue;
        }
        else if (is_pitching_stat_code(code))
        {
            player->total_pitching_stats_for_team(team_id, 1);
            if (player->pitching_stats.g < 1 || (minimum && player->pitching_stats.ip < innings))
                continue;
        }
        else if (is_fielding_stat_code(code))
        {
            player->total_fielding_stats_for_team(team_id, position);
            if (player->fielding_stats.g < 1 ||
                (minimum &&
                 player->fielding_stats.g < round_to_long((position == 1 ? 0.15 : 0.5) * field_span)))
                continue;
        }
        else
            continue;
        list->add(player);
    }
    sort_players(list, code);
}

void TEAM::compute_year_stats(int32_t year)
{
    using namespace team_leaders_impl;
    // Everything is reset first, so a year the club has no history for leaves zero counts and not
    // the figures of the last call.
    work_record = TEAM_RECORD();
    work_batting_stats = BATTING_STATS();
    work_pitching_stats = PITCHING_STATS();
    work_fielding_stats = FIELDING_STATS();
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    // The running season lives in the team's own blocks; other years are looked up in the
    // histories.
    const bool current = league != nullptr && league->season_year == year;
    if (current)
    {
        add_batting_counts(work_batting_stats, batting_stats);
        work_pitching_stats.add(&pitching_stats[0]);
        add_fielding_counts(work_fielding_stats, fielding_stats);
        work_record = record;
    }
    else
    {
        for (int32_t i = 0; i < team_histories.count; ++i)
        {
            const auto* season = static_cast<const TEAM_HISTORY*>(team_histories.items[i]);
            if (season == nullptr || season->year != year)
                continue;
            add_batting_counts(work_batting_stats, season->batting_stats);
            work_pitching_stats.add(&season->pitching_stats);
            add_fielding_counts(work_fielding_stats, season->fielding_stats);
            work_record = season->record;
        }
    }
    derive_year_rates(work_batting_stats, work_fielding_stats, !current);
}

// The result goes into work_record with two fields reused: streak holds the playoff appearances
// and magic_number the titles. The argument is a league id, and seasons the club spent in other
// leagues are left out.
void TEAM::compute_league_record(int32_t league)
{
    work_record = TEAM_RECORD();
    int32_t wins = 0, losses = 0, playoffs = 0, titles = 0;
    const TEAM_HISTORY* latest = nullptr;
    for (int32_t i = 0; i < team_histories.count; ++i)
    {
        const auto* season = static_cast<const TEAM_HISTORY*>(team_histories.items[i]);
        if (season == nullptr)
            continue;
        // Noted before the league test, because the check below needs the last stored season
        // whatever league it was in.
        latest = season;
        if (season->league_id != league)
            continue;
        wins += season->record.w;
        losses += season->record.l;
        playoffs += season->made_playoffs != 0;
        titles += season->won_playoffs != 0;
    }
    const LEAGUE* own = db != nullptr ? db->get_league(league_id) : nullptr;
    // The running record is added only while the season is not yet in the histories; otherwise its
    // games would count twice. In season 2030, a last history of 2029 adds the record and one of
    // 2030 does not.
    if (deleted == 0 && league == league_id && own != nullptr &&
        (latest == nullptr || latest->year != own->season_year))
    {
        wins += record.w;
        losses += record.l;
    }
    work_record.w = static_cast<int16_t>(wins);
    work_record.l = static_cast<int16_t>(losses);
    work_record.streak = static_cast<int16_t>(playoffs);
    work_record.magic_number = static_cast<int16_t>(titles);
    if (wins + losses > 0)
        work_record.pct = static_cast<double>(wins) / (wins + losses);
}
