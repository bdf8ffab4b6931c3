// Season values after a regular-season game: the league's games and its
// replacement-level playing-time factor, each player's season morale and value over a
// replacement player, and the season totals of both teams and their managers.
#include <algorithm>
#include <cmath>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/player.h"
#include "model/players/statistics_counts.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/hall_of_fame_totals_scope.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "sim/engine/game.h"
#include "sim/engine/game_helpers.h"
#include "sim/engine/league_rates_due.h"
#include "sim/playbyplay/park_neutral_batting_line.h"

namespace game_season_values_impl
{
// League totals 0 (the whole league) and 1..12 by position.
constexpr int32_t VALUE_POSITIONS = 13;
// A replacement player hits this much below his position's league line.
constexpr double REPLACEMENT_GAP = 0.035;
constexpr int32_t MORALE_LIMIT = 500;

// The league's line at one position and the replacement player's beside it.
struct LEAGUE_LINE
{
    double la = 0.0, lo = 0.0, ls = 0.0;
    double ra = 0.0, ro = 0.0, rs = 0.0;
};

struct LEAGUE_VALUES
{
    double f = 0.0; // plate appearances of a full-time player, scaled to runs
    LEAGUE_LINE lines[VALUE_POSITIONS];
};

LEAGUE_VALUES count_league_game(LEAGUE& league)
{
    LEAGUE_VALUES values;
    BATTING_STATS& all = league.position_batting_totals[0];
    ++all.g;
    values.f = static_cast<double>(all.pa) * 0.5 / all.g * 162.0 * 0.111;
    for (int32_t q = 0; q < VALUE_POSITIONS; ++q)
    {
        const BATTING_STATS& totals = league.position_batting_totals[q];
        LEAGUE_LINE& line = values.lines[q];
        line.la = totals.avg;
        line.lo = totals.obp;
        line.ls = totals.slg;
        line.ra = line.la - REPLACEMENT_GAP;
        line.ro = line.lo - REPLACEMENT_GAP;
        line.rs = line.ls - REPLACEMENT_GAP;
    }
    return values;
}

PARK* find_team_park(const TEAM& team)
{
    if (db == nullptr)
        return nullptr;
    if (PARK* park = db->get_park(team.park_id); park != nullptr)
        return park;
    return db->parks.count > 0 ? static_cast<PARK*>(db->parks.items[0]) : nullptr;
}

void apply_performance_morale(PLAYER& player)
{
    const double performance = player.get_current_season_performance();
    const int32_t x = std::isfinite(performance) ? static_cast<int32_t>(std::clamp(performance, -1e6, 1e6)) : 0;
    int32_t change = 0;
    if (x > 10)
        change = 10;
    else if (x >= 1)
        change = 5;
    else if (x <= -11)
        change = -10;
    else if (x <= -1)
        change = -5;
    player.morale_player_performance = static_cast<int16_t>(
        std::clamp(player.morale_player_performance + change, -MORALE_LIMIT, MORALE_LIMIT));
}

// The position whose league line the batter is measured against.
int32_t get_value_position(const PLAYER& player)
{
    for (const uint8_t position : player.game.game_positions)
        if (position >= 1 && position <= 10)
            return position;
    return player.position < VALUE_POSITIONS ? player.position : 0;
}

bool is_usable_divisor(double x)
{
    return std::isfinite(x) && std::fabs(x) > 1e-12;
}

// The batting value over a replacement player of a park-neutral season line (its rates,
// its plate appearances and steals); 0 when the league's figures give nothing to measure
// against (no plate appearances yet, or rates that would divide by zero).
double compute_batting_vorp(const PARK_NEUTRAL_RATES& season, const BASIC_BATTING_STATS& counts,
                            const LEAGUE_LINE& league, double f)
{
    const double pa = season.avg;
    const double po = season.obp;
    const double ps = season.slg;
    if (!(pa < 1.0))
        return 0.0;
    const double lo = league.lo;
    const double one_minus_la = 1.0 - league.la;
    const double player_room = 9.0 - 8.0 * lo - po;
    const double replacement_room = 9.0 - 8.0 * lo - league.ro;
    if (!(f > 0.0) || !is_usable_divisor(one_minus_la) || !is_usable_divisor(1.0 - league.ra) ||
        !is_usable_divisor(player_room) || !is_usable_divisor(replacement_room))
        return 0.0;
    const double k = 8.0 * league.ls * (1.0 - lo) / one_minus_la;
    const double q = lo * league.ls / one_minus_la;
    const double mp = ((po + 8.0 * lo) / 9.0) / player_room * ((1.0 - po) * ps / (1.0 - pa) + k) - q;
    const double mr =
        ((8.0 * lo + league.ro) / 9.0) / replacement_room * ((1.0 - league.ro) * league.rs / (1.0 - league.ra) + k) -
        q;
    const int32_t plate_appearances = counts.pa;
    const int32_t steals = counts.sb;
    const int32_t caught = counts.cs;
    const double vorp = (mp * 4131.0 - mr * 4131.0) * plate_appearances / f + (steals - 2.0 * caught) * 0.3;
    return std::isfinite(vorp) ? vorp : 0.0;
}

// Without a park the rates of the line itself are the value's.
void update_batting_vorp(PLAYER& player, const PARK* park, const LEAGUE_VALUES& values)
{
    BASIC_BATTING_STATS* line = player.game_batting_record;
    if (line == nullptr)
        return;
    const PARK_NEUTRAL_RATES rates = get_park_neutral_rates(*line, park);
    line->vorp = compute_batting_vorp(rates, *line, values.lines[get_value_position(player)], values.f);
}

// Without any park the value has nothing to be measured in and stays as it was; no
// innings give no value. The innings and the earned run average are the season line's,
// worked out from its counts as the full line works them out (a first carry of thirds
// into an inning, the decimal innings' per-nine rate).
void update_pitching_vorp(PLAYER& player, const PARK* park, const LEAGUE& league)
{
    BASIC_PITCHING_STATS* line = player.game_pitching_record;
    if (line == nullptr)
        return;
    int32_t ip = 0;
    int32_t ipf = 0;
    statistics_counts::add_innings(ip, ipf, line->ip, line->ipf);
    const double innings = ip + ipf * 0.333;
    if (!(innings > 0.0))
    {
        line->vorp = 0.0;
        return;
    }
    if (park == nullptr)
        return;
    const double era = int64_t{ip} + ipf > 0 ? 9.0 * static_cast<int32_t>(line->er) / innings : 0.0;
    double park_factor = (park->avg + park->hr) * 0.5;
    if (!std::isfinite(park_factor) || park_factor <= 0.0)
        park_factor = 1.0; // a damaged park record counts as neutral
    const double vorp = ((1.0 + league.league_pitching_totals.era) - era / park_factor) * innings / 9.0;
    line->vorp = std::isfinite(vorp) ? vorp : 0.0;
}

// The manager records a team's season totals go into: the human manager's and, for a
// human-run top team, also its manager's; otherwise the manager's alone.
void find_manager_records(const TEAM& team, int32_t year, TEAM_HISTORY* records[2])
{
    records[0] = records[1] = nullptr;
    if (db == nullptr)
        return;
    auto coach_record = [&]() -> TEAM_HISTORY* {
        COACH* coach = team.manager > 0 ? db->get_coach(team.manager) : nullptr;
        return coach != nullptr ? coach->find_or_add_history(team.team_id, year, true) : nullptr;
    };
    if (team.human_team && team.human_id > 0)
    {
        if (HUMAN_MANAGER* manager = db->get_human_manager(team.human_id); manager != nullptr)
            records[0] = manager->find_or_add_history(team.team_id, year, true);
        if (team.parent_team_id == 0)
            records[1] = coach_record();
    }
    else
        records[0] = coach_record();
}

// The game's fielding line carries no keys of its own; a total keeps its keys then.
void add_fielding_line(FIELDING_STATS& total, const BASIC_FIELDING_STATS& line)
{
    const int16_t year = total.year;
    const int32_t team_id = total.team_id;
    const int32_t league_id = total.league_id;
    const uint8_t level_id = total.level_id;
    const uint8_t split_id = total.split_id;
    const int16_t position = total.position;
    total.add_basic(&line);
    if (line.year == 0)
    {
        total.year = year;
        total.team_id = team_id;
        total.league_id = league_id;
        total.level_id = level_id;
        total.split_id = split_id;
    }
    total.position = position;
}

struct TOTALS
{
    BATTING_STATS* batting;
    PITCHING_STATS* pitching;
    FIELDING_STATS* fielding;
};

struct KEPT
{
    int32_t g = 0;
    int32_t dp = 0;
    int32_t tp = 0;
};

TOTALS totals_of(TEAM_HISTORY& record)
{
    return TOTALS{&record.batting_stats, &record.pitching_stats, &record.fielding_stats};
}

KEPT keep_counts(const TOTALS& totals)
{
    return KEPT{totals.batting->g, totals.fielding->dp, totals.fielding->tp};
}

// The counts of the game's lines go in; the rates are worked out once, after the last
// (they are a function of the counts alone, which only grow, so the last line's rates
// are the same whether worked out after every line or once).
struct ADDED
{
    bool batting = false;
    bool pitching = false;
};

// Plain sums: a side's lines of one game stay far inside whole numbers.
void sum_fielding_counts(FIELDING_STATS& sum, const BASIC_FIELDING_STATS& line)
{
    sum.g += line.g;
    sum.gs += line.gs;
    sum.tc += line.tc;
    sum.a += line.a;
    sum.po += line.po;
    sum.e += line.e;
    sum.dp += line.dp;
    sum.tp += line.tp;
    sum.pb += line.pb;
    sum.sba += line.sba;
    sum.rto += line.rto;
    sum.er += line.er;
    sum.ip += line.ip;
    sum.ipf += line.ipf;
}

bool is_plus_zero(double value)
{
    return value == 0.0 && !std::signbit(value);
}

// A side's game lines summed once for the team's totals and each manager record they go
// into, instead of every line into each. A sum added gives what adding its lines one by
// one gives: the lines' counts are 0 or more and the totals stop at their type's limits,
// a VORP of +0 added once is what adding it again and again does, and thirds of 0..2
// carry alike into totals whose thirds are 0..2 (the game's fielding lines carry no keys,
// so they leave the totals' keys as they are, summed or not). A side with any other line
// adds that kind line by line.
struct SIDE_LINES
{
    league_rates_due::WAITING_BATTING batting;
    league_rates_due::WAITING_PITCHING pitching;
    FIELDING_STATS fielding; // counts only, their thirds carried at the end
    bool any_batting = false;
    bool any_pitching = false;
    bool any_fielding = false;
    bool batting_summed = true;
    bool pitching_summed = true;
    bool fielding_summed = true;
};

SIDE_LINES sum_side_lines(const TEAM& team)
{
    SIDE_LINES sums;
    for (int32_t i = 0; i < team.player_list.count; ++i)
    {
        const PLAYER* player = game_helpers::active_player(&team, i);
        if (player == nullptr)
            continue;
        if (const BASIC_BATTING_STATS* line = player->game_batting_line; line != nullptr)
        {
            sums.any_batting = true;
            sums.batting_summed = sums.batting_summed && is_plus_zero(line->vorp);
            league_rates_due::sum_waiting(sums.batting, *line);
        }
        if (const BASIC_PITCHING_STATS* line = player->game_pitching_line; line != nullptr)
        {
            sums.any_pitching = true;
            sums.pitching_summed = sums.pitching_summed && is_plus_zero(line->vorp) && line->ipf <= 2;
            league_rates_due::sum_waiting(sums.pitching, *line);
        }
        if (const BASIC_FIELDING_STATS* line = player->game_fielding_line; line != nullptr)
        {
            sums.any_fielding = true;
            sums.fielding_summed = sums.fielding_summed && line->year == 0 && line->ipf >= 0 && line->ipf <= 2;
            sum_fielding_counts(sums.fielding, *line);
        }
    }
    sums.fielding.ip += sums.fielding.ipf / 3;
    sums.fielding.ipf %= 3;
    return sums;
}

bool holds_thirds(int64_t ipf)
{
    return ipf >= 0 && ipf <= 2;
}

void add_side_lines(const TOTALS& totals, const TEAM& team, const SIDE_LINES& sums, ADDED& added)
{
    const bool batting = sums.any_batting && sums.batting_summed;
    const bool pitching = sums.any_pitching && sums.pitching_summed && holds_thirds(totals.pitching->ipf);
    const bool fielding = sums.any_fielding && sums.fielding_summed && holds_thirds(totals.fielding->ipf);
    if (batting)
    {
        league_rates_due::WAITING_BATTING sum = sums.batting;
        league_rates_due::add_waiting(*totals.batting, sum);
        added.batting = true;
    }
    if (pitching)
    {
        league_rates_due::WAITING_PITCHING sum = sums.pitching;
        league_rates_due::add_waiting(*totals.pitching, sum);
        added.pitching = true;
    }
    // The sum's rates are not read: adding it works the totals' rates out once, from the
    // counts every line would have left, and keeps the totals' keys.
    if (fielding)
        totals.fielding->add(&sums.fielding);
    if ((batting || !sums.any_batting) && (pitching || !sums.any_pitching) && (fielding || !sums.any_fielding))
        return;
    // The kinds not summed, line by line.
    for (int32_t i = 0; i < team.player_list.count; ++i)
    {
        const PLAYER* player = game_helpers::active_player(&team, i);
        if (player == nullptr)
            continue;
        if (!batting && player->game_batting_line != nullptr)
        {
            totals.batting->add_basic_counts(player->game_batting_line);
            added.batting = true;
        }
        if (!pitching && player->game_pitching_line != nullptr)
        {
            totals.pitching->add_basic_counts(player->game_pitching_line);
            added.pitching = true;
        }
        if (!fielding && player->game_fielding_line != nullptr)
            add_fielding_line(*totals.fielding, *player->game_fielding_line);
    }
}

void derive_added_rates(const TOTALS& totals, const ADDED& added)
{
    if (added.batting)
        totals.batting->derive_after_adding();
    if (added.pitching)
        totals.pitching->derive_after_adding();
}

void close_game(const TOTALS& totals, const KEPT& kept, int32_t double_plays, int32_t triple_plays)
{
    totals.batting->g = totals.pitching->g = totals.fielding->g = kept.g + 1;
    totals.fielding->dp = kept.dp + double_plays;
    totals.fielding->tp = kept.tp + triple_plays;
}
} // namespace game_season_values_impl

void GAME::update_season_values()
{
    using namespace game_season_values_impl;
    if (get_game_type() != GAME_TYPE_REGULAR_SEASON || league == nullptr || scheduled_game == nullptr)
        return;

    const LEAGUE_VALUES values = count_league_game(*league);
    // The values below change the season lines of players who did not play, whom the
    // clock of record changes is not told of.
    forget_hall_of_fame_totals();
    const bool use_morale = db != nullptr && db->world != nullptr && db->world->morale_system != 0;
    for (TEAM* team : teams)
    {
        if (team == nullptr)
            continue;
        const PARK* team_park = find_team_park(*team);
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            PLAYER* player = game_helpers::active_player(team, i);
            if (player == nullptr)
                continue;
            if (use_morale && player->game.used_in_current_game)
                apply_performance_morale(*player);
            update_batting_vorp(*player, team_park, values);
            update_pitching_vorp(*player, team_park, *league);
        }
    }

    const int32_t runs[GAME_SIDES] = {scheduled_game->runs0, scheduled_game->runs1};
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        TEAM* team = teams[side];
        if (team == nullptr)
            continue;
        TEAM_HISTORY* records[2] = {};
        find_manager_records(*team, league->season_year, records);

        const TOTALS team_totals{&team->batting_stats, &team->pitching_stats[0], &team->fielding_stats};
        const KEPT team_kept = keep_counts(team_totals);
        // A shutout belongs to the team once, however many pitchers shared it.
        const int32_t shutouts = team_totals.pitching->sho + (runs[1 - side] == 0 ? 1 : 0);
        KEPT record_kept[2];
        for (int32_t r = 0; r < 2; ++r)
            if (records[r] != nullptr)
                record_kept[r] = keep_counts(totals_of(*records[r]));

        ADDED team_added;
        ADDED record_added[2];
        const SIDE_LINES sums = sum_side_lines(*team);
        add_side_lines(team_totals, *team, sums, team_added);
        for (int32_t r = 0; r < 2; ++r)
            if (records[r] != nullptr)
                add_side_lines(totals_of(*records[r]), *team, sums, record_added[r]);
        derive_added_rates(team_totals, team_added);
        for (int32_t r = 0; r < 2; ++r)
            if (records[r] != nullptr)
                derive_added_rates(totals_of(*records[r]), record_added[r]);

        close_game(team_totals, team_kept, double_plays_turned[side], triple_plays[side]);
        team_totals.pitching->sho = shutouts;
        for (int32_t r = 0; r < 2; ++r)
            if (records[r] != nullptr)
                close_game(totals_of(*records[r]), record_kept[r], double_plays_turned[side], triple_plays[side]);
    }
}
