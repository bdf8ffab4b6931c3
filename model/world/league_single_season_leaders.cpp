// The league's best single seasons of a statistic, its average salary and a club's
// rank in a strength measure.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/database/player_league_leader.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace league_single_season_leaders_impl
{
// Builds a list of single seasons by going through the database's players, summing a player's
// yearly records one year at a time and keeping the years with enough playing time. The sums go
// into the player's own working totals, which season_value reads, so they must be cleared between
// years and their former contents are lost. The stat code picks the branch: 501 to 536 batting,
// 601 to 668 pitching, 701 to 717 fielding. Two further methods take the clubs from get_teams, one
// to average salaries and one to rank a club by score.
bool is_batting_rate(int32_t code)
{
    return (code >= 526 && code <= 528) || (code >= 530 && code <= 533);
}

// These codes are held to one inning per scheduled game; the other pitching codes need only a
// quarter of that.
bool is_pitching_rate(int32_t code)
{
    return code == 605 || code == 634 || (code >= 637 && code <= 648);
}

bool is_fielding_rate(int32_t code)
{
    return code == 709 || code == 710 || code == 713 || code == 717;
}

// Codes of a range without a statistic of their own.
bool has_no_value(int32_t code)
{
    return code == 523 || code == 535 || code == 621 || code == 635 || code == 636;
}

// A sub_league of -1 lets everything through, even a club the database doesn't know. Otherwise the
// club's sub-league in the database decides, whatever the year of the record.
bool passes_sub_league(int32_t team_id, int32_t sub_league)
{
    if (sub_league == -1)
        return true;
    const TEAM* team = db->get_team(team_id);
    return team != nullptr && team->sub_league_id == sub_league;
}

// A season's value of the code in the player's working totals.
double season_value(const PLAYER* player, int32_t code)
{
    if (has_no_value(code))
        return 0.0;
    // Outs beyond full innings become the decimal digit: ip 180 and ipf 2 give 180.2, not 180.67.
    if (code == 612)
        return player->pitching_stats.ip + player->pitching_stats.ipf / 10.0;
    return get_player_stat_value(player, code);
}

// Walks the records of one kind, one season (year) at a time: `belongs` tells whether
// a record is of this league, filter and split; `add` sums it; `judge` decides the
// season once its records are summed.
template <typename LINE, typename BELONGS, typename ADD, typename JUDGE>
void walk_seasons(const PTRARRAY& lines, BELONGS belongs, ADD add, JUDGE judge)
{
    // Stands for no year seen yet, so the first matching record always opens a season.
    int32_t last_year = INT32_MIN;
    for (int32_t i = 0; i < lines.count; ++i)
    {
        const auto* line = static_cast<const LINE*>(lines.items[i]);
        // Once a year is judged, its further records are skipped. This relies on the matching
        // records of a year not being split by those of another year: 2001, 2001, 2002 gives two
        // seasons, but 2001, 2002, 2001 would judge 2001 twice.
        if (line == nullptr || line->year == last_year || !belongs(*line))
            continue;
        last_year = line->year;
        // Starting at i loses nothing, because the records before it either belong to earlier
        // seasons or failed the filter.
        for (int32_t j = i; j < lines.count; ++j)
        {
            const auto* other = static_cast<const LINE*>(lines.items[j]);
            if (other != nullptr && other->year == last_year && belongs(*other))
                add(*other);
        }
        // The totals are still filled here. The callback has to empty them, or the next year would
        // be added on top.
        judge(last_year);
    }
}
} // namespace league_single_season_leaders_impl

// With 162 games this gives 502 plate appearances, 162 innings pitched and 648 innings fielded,
// the last cut to 162 for position 1.
LEAGUE::LEADER_MINIMUMS LEAGUE::get_season_leader_minimums(int32_t position) const
{
    const int32_t games = rules_schedule_games_per_team;
    const double fielding_share = position == 1 ? 0.25 : 1.0;
    LEADER_MINIMUMS least;
    least.plate_appearances = round_to_long(3.1 * games);
    least.innings_pitched = round_to_long(static_cast<double>(games));
    least.innings_fielded = round_to_long(4.0 * games * fielding_share);
    return least;
}

// The list must be empty or hold entries made here, as it owns them and they are deleted first.
// Batting takes position 0 as no filter, pitching ignores the position and fielding matches it
// exactly. The method is const for the league, but it overwrites the working totals of the players
// it examines.
void LEAGUE::get_single_season_leaders(PTRARRAY* list, int32_t sub_league, int32_t code,
                                       int32_t position) const
{
    using namespace league_single_season_leaders_impl;
    if (list == nullptr)
        return;
    // The entries have to be deleted before free_all, which drops the only pointers to them.
    for (int32_t i = 0; i < list->count; ++i)
        delete static_cast<PLAYER_LEAGUE_LEADER*>(list->items[i]);
    list->free_all();
    list->grow_step = 1000;
    if (db == nullptr)
        return;
    const int32_t games = rules_schedule_games_per_team;
    const LEADER_MINIMUMS rate_least = get_season_leader_minimums(position);
    const int32_t id = league_id;
    auto add_entry = [&](const PLAYER* player, int32_t year)
    {
        auto* entry = new PLAYER_LEAGUE_LEADER();
        entry->player_id = player->id;
        entry->league_id = id;
        // The field is unsigned, so -1 for the whole league is stored as 255.
        entry->sub_league_id = static_cast<uint8_t>(sub_league);
        entry->year = static_cast<int16_t>(year);
        // The value is read from the working totals, so an entry must be made before the judge
        // callback resets them.
        entry->amount = season_value(player, code);
        // Ownership passes to the list only if the add succeeds.
        if (!list->add(entry))
            delete entry;
    };
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player == nullptr || !player->has_played_in_league(id))
            continue;
        if (code >= 501 && code <= 536)
        {
            player->batting_stats = BATTING_STATS{};
            // Counting statistics need less playing time than rates: 324 plate appearances against
            // 502 at 162 games.
            const int32_t minimum =
                is_batting_rate(code) ? rate_least.plate_appearances : round_to_long(2.0 * games);
            walk_seasons<BASIC_BATTING_STATS>(
                player->yearly_batting_records,
                [&](const BASIC_BATTING_STATS& line) {
                    // A player who changed clubs during a year has the lines of both summed, but
                    // with a sub-league given only those of clubs in it.
                    return line.league_id == id && line.split_id == 1 &&
                           passes_sub_league(line.team_id, sub_league);
                },
                [&](const BASIC_BATTING_STATS& line) { player->batting_stats.add_basic(&line); },
                [&](int32_t year)
                {
                    const bool qualifies =
                        player->batting_stats.pa > minimum &&
                        (position == 0 || player->is_most_played_position_in_year(year, id, 0, position));
                    if (qualifies)
                        add_entry(player, year);
                    player->batting_stats = BATTING_STATS{};
                });
        }
        else if (code >= 601 && code <= 668)
        {
            const bool rate = is_pitching_rate(code);
            const int32_t minimum = rate ? rate_least.innings_pitched : round_to_long(0.25 * games);
            player->pitching_stats = PITCHING_STATS{};
            walk_seasons<BASIC_PITCHING_STATS>(
                player->yearly_pitching_records,
                [&](const BASIC_PITCHING_STATS& line) {
                    return line.league_id == id && line.split_id == 1 &&
                           passes_sub_league(line.team_id, sub_league);
                },
                [&](const BASIC_PITCHING_STATS& line) { player->pitching_stats.add_basic(&line); },
                [&](int32_t year)
                {
                    const int32_t ip = player->pitching_stats.ip;
                    // Only full innings count: for a rate at 162 games, 161 innings and two outs
                    // fall short while 162 qualify. Other codes must exceed their minimum, so at
                    // 160 games 40 innings are too few and 41 enough.
                    if (rate ? ip >= minimum : ip > minimum)
                        add_entry(player, year);
                    player->pitching_stats = PITCHING_STATS{};
                });
        }
        else if (code >= 701 && code <= 717)
        {
            const double f = position == 1 ? 0.25 : 1.0;
            // Counting statistics need half the innings of a rate: 324 at 162 games, or 81 for
            // position 1.
            const int32_t minimum =
                is_fielding_rate(code) ? rate_least.innings_fielded : round_to_long(4.0 * games * f * 0.5);
            player->fielding_stats = FIELDING_STATS{};
            walk_seasons<BASIC_FIELDING_STATS>(
                player->yearly_fielding_records,
                [&](const BASIC_FIELDING_STATS& line) {
                    return line.league_id == id && line.position == position &&
                           passes_sub_league(line.team_id, sub_league);
                },
                [&](const BASIC_FIELDING_STATS& line) { player->fielding_stats.add_basic(&line); },
                [&](int32_t year)
                {
                    FIELDING_STATS& s = player->fielding_stats;
                    // Carries each three outs into a full inning, so 100 innings and 7 outs become
                    // 102 and 1. This must precede the minimum test, which looks at ip alone.
                    while (s.ipf > 2)
                    {
                        ++s.ip;
                        s.ipf -= 3;
                    }
                    if (s.ip + s.ipf > 0)
                    {
                        // Rates can't be added up across clubs, so they are worked out from the
                        // season's sums. With 270 putouts and assists in 540 innings the range is
                        // 4.5. The conditions around these steps keep a zero out of the divisor.
                        s.range = (s.po + s.a) * 9.0 / (s.ip + s.ipf / 3.0);
                        s.cera = s.er * 9.0 / (s.ip + s.ipf * 0.333);
                    }
                    if (s.tc > 0)
                        s.pct = static_cast<double>(s.tc - s.e) / s.tc;
                    if (s.sba > 0)
                        s.rtop = static_cast<double>(s.rto) / s.sba;
                    if (s.ip >= minimum)
                        add_entry(player, year);
                    s = FIELDING_STATS{};
                });
        }
    }
    // The list isn't cut to a length. A code outside the three ranges has added nothing and leaves
    // it empty.
    list->sort(&compare_league_leaders_by_amount, get_leader_sort_argument(code));
}

// Counts players in the clubs' organizations whose contract is major and has years on it, at the
// salary of its current year. Without such a contract the result is 0.
int32_t LEAGUE::get_average_salary() const
{
    if (db == nullptr)
        return 0;
    PTRARRAY teams(32);
    get_teams(&teams);
    // Needs 64 bits: 1,200 contracts averaging 2 million make 2.4 billion, more than an int32_t
    // holds.
    int64_t sum = 0;
    int64_t count = 0;
    for (int32_t t = 0; t < teams.count; ++t)
    {
        auto* team = static_cast<TEAM*>(teams.items[t]);
        // This fills the club's own player_list, which is emptied again below, so a caller can't
        // rely on its contents afterwards.
        team->build_organization_player_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            const auto* player = static_cast<const PLAYER*>(team->player_list.items[i]);
            if (player == nullptr || player->contract.is_major == 0 || player->contract.years == 0)
                continue;
            sum += player->contract.get_salary(player->contract.current_year);
            ++count;
        }
        team->player_list.free_all();
    }
    return count > 0 ? round_to_long(static_cast<double>(sum) / static_cast<double>(count)) : 0;
}

// Equal scores share the better rank and the next club skips ahead: 90, 85, 85, 80 rank 1, 2, 2
// and 4. A club outside the league gets 0.
int32_t LEAGUE::get_team_strength_rank(int32_t team_id, int32_t kind_a, int32_t kind_b, bool* tied) const
{
    if (tied != nullptr)
        *tied = false;
    PTRARRAY teams(32);
    get_teams(&teams);
    struct SCORED
    {
        double score;
        int32_t team_id;
    };
    std::vector<SCORED> scored;
    for (int32_t t = 0; t < teams.count; ++t)
    {
        auto* team = static_cast<TEAM*>(teams.items[t]);
        scored.push_back({team->get_strength_score(kind_a, kind_b), team->team_id});
    }
    // Highest score first; the stable sort keeps equal clubs in the order of get_teams.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const SCORED& a, const SCORED& b) { return a.score > b.score; });
    int32_t rank = 0;
    bool tie = false;
    for (size_t i = 0; i < scored.size(); ++i)
    {
        if (i == 0 || scored[i].score != scored[i - 1].score)
        {
            rank = static_cast<int32_t>(i) + 1;
            tie = false;
        }
        else
            tie = true;
        if (scored[i].team_id == team_id)
        {
            if (tied != nullptr)
                *tied = tie;
            return rank;
        }
    }
    return 0;
}
