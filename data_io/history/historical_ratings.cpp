// The ratings a historical player's real statistics earn: his potential from the
// seasons the import's potential basis chooses, his current ratings from the seasons
// around the import year with their parks taken out, both on a line of 550 at-bats
// measured against the league's own line of the year where he played too little.
#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <vector>

#include "data_io/history/csv_line_split.h"
#include "data_io/history/era_files.h"
#include "data_io/history/historical_era_line.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "data_io/history/historical_running.h"
#include "model/database/database.h"
#include "model/generation/player_generation.h"
#include "model/generation/rating_generation.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "util/random_numbers.h"

namespace historical_ratings_impl
{
// A sum of batting lines.
struct BATTING_SUM
{
    // Kept as doubles so that the rates drawn from them divide without truncation. lines counts
    // additions, not seasons, so a line added twice counts as two.
    double ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, ibb = 0, hp = 0, k = 0;
    int32_t lines = 0;
    void add(const BASIC_BATTING_STATS& l)
    {
        ab += l.ab;
        h += l.h;
        d += l.d;
        t += l.t;
        hr += l.hr;
        bb += l.bb;
        ibb += l.ibb;
        hp += l.hp;
        k += l.k;
        ++lines;
    }
    double average() const { return ab > 0 ? h / ab : 0.0; }
};

// A sum of pitching lines, innings carried from their thirds.
struct PITCHING_SUM
{
    // ip holds whole innings and ipf the left-over thirds, which add keeps between 0 and 2.
    int64_t ip = 0, ipf = 0;
    double ab = 0, r = 0, k = 0, hra = 0, bb = 0, iw = 0, hp = 0, bk = 0, wp = 0, bf = 0;
    int64_t g = 0, gs = 0;
    int32_t lines = 0;
    void add(const BASIC_PITCHING_STATS& l)
    {
        ip += l.ip;
        ipf += l.ipf;
        // Thirds are carried after each line. 10 innings and 2 thirds plus 5 and 2 thirds first
        // stand as 15 and 4, then as 16 and 1.
        if (ipf > 2)
        {
            ip += ipf / 3;
            ipf %= 3;
        }
        ab += l.ab;
        r += l.r;
        k += l.k;
        hra += l.hra;
        bb += l.bb;
        iw += l.iw;
        hp += l.hp;
        bk += l.bk;
        wp += l.wp;
        bf += l.bf;
        g += l.g;
        gs += l.gs;
        ++lines;
    }
    // Runs per nine innings; a total without an inning counts as 10.0.
    double ra9() const
    {
        const double innings = ip + ipf * 0.3333;
        return innings > 0 ? r * 9.0 / innings : 10.0;
    }
};

double ra9_of(const BASIC_PITCHING_STATS& l)
{
    // A line without a full inning rates 10.0 even if it has thirds, so it passes the peak test of
    // select_pitching only where the whole did at least as badly.
    if (l.ip == 0)
        return 10.0;
    return l.r * 9.0 / (l.ip + l.ipf * 0.3333);
}

int32_t rnd(int32_t n)
{
    return get_random_number(n);
}

// Borrows typed pointers from a list in the list's own order, leaving out null entries. The cast
// is unchecked, so LINE must be the type the list really holds, and the result must not outlive
// the records.
template <typename LINE> std::vector<const LINE*> lines_of(const PTRARRAY& list)
{
    std::vector<const LINE*> out;
    for (int32_t i = 0; i < list.count; ++i)
        if (list.items[i] != nullptr)
            out.push_back(static_cast<const LINE*>(list.items[i]));
    return out;
}

// The sum of a potential basis: 0 career, 1 remaining years, 2 peak seasons, 3
// remaining peak seasons (peak: lines of at least the average at-bats that did at
// least as well as the whole).
BATTING_SUM select_batting(const std::vector<const BASIC_BATTING_STATS*>& lines, int32_t basis, int32_t year)
{
    // With two lines or fewer the whole is returned whatever the basis, as there is too little to
    // choose from.
    BATTING_SUM all;
    for (const auto* l : lines)
        all.add(*l);
    if (basis == 0 || lines.size() <= 2)
        return all;
    if (basis == 1)
    {
        // There is no fallback to the career here: a player with no line from the year on gets an
        // empty sum, which the caller meets with its branch for no at-bats.
        BATTING_SUM rest;
        for (const auto* l : lines)
            if (l->year >= year)
                rest.add(*l);
        return rest;
    }
    // The measure for a peak is taken over the same seasons the peak is chosen from: the whole
    // career for basis 2, the seasons from the year on otherwise.
    BATTING_SUM base;
    for (const auto* l : lines)
        if (basis == 2 || l->year >= year)
            base.add(*l);
    if (base.lines == 0)
        return all;
    // Lines of 600, 500 and 100 at-bats average 400, so the last is out. With 180, 140 and 20 hits
    // the whole bats .283: the .300 of the first line passes, the .280 of the second does not, and
    // the peak is the first line alone.
    const int32_t average_ab = round_to_long(base.ab / base.lines);
    if (average_ab <= 249)
        return all;
    const double noted = base.average();
    BATTING_SUM peak;
    for (const auto* l : lines)
        if ((basis == 2 || l->year >= year) && l->ab >= average_ab &&
            (l->ab > 0 ? static_cast<double>(l->h) / l->ab : 0.0) >= noted)
            peak.add(*l);
    // The peak can be empty when the lines with enough at-bats all hit below the average and the
    // good ones were short. The whole career then stands in, even for basis 3.
    return peak.ab > 9 ? peak : all;
}

// The same choice as select_batting, with at-bats against for playing time and runs per nine
// innings for quality, where lower is better. The role sets how much work a peak needs, an average
// of 250 at-bats for role 11 and 100 otherwise, so a pitcher's role must be settled before the
// call.
PITCHING_SUM select_pitching(const std::vector<const BASIC_PITCHING_STATS*>& lines, int32_t basis, int32_t year,
                             int32_t role)
{
    PITCHING_SUM all;
    for (const auto* l : lines)
        all.add(*l);
    if (basis == 0 || lines.size() <= 2)
        return all;
    if (basis == 1)
    {
        PITCHING_SUM rest;
        for (const auto* l : lines)
            if (l->year >= year)
                rest.add(*l);
        return rest;
    }
    PITCHING_SUM base;
    for (const auto* l : lines)
        if (basis == 2 || l->year >= year)
            base.add(*l);
    if (base.lines == 0)
        return all;
    const int32_t average_ab = round_to_long(base.ab / base.lines);
    if (average_ab <= (role == 11 ? 249 : 99))
        return all;
    const double noted = base.ra9();
    PITCHING_SUM peak;
    for (const auto* l : lines)
        if ((basis == 2 || l->year >= year) && l->ab >= average_ab && ra9_of(*l) <= noted)
            peak.add(*l);
    return peak.ab > 0 ? peak : all;
}

// The share of a player's own hits his imported batting line counts, in every league
// (the rebuild of a league replaying its statistics counts them all).
constexpr double HITS_SHARE = 0.96;

// Lowered to the upper bound when above it, then raised to the lower bound when below.
double bound(double value, double low, double high)
{
    if (value > high)
        value = high;
    if (value < low)
        value = low;
    return value;
}
// Works out the dependent rates, so the counts must be final before the call. With 150 hits, 30
// doubles, 5 triples, 15 home runs, 50 walks and 5 hit by pitch there are 605 plate appearances, a
// .273 average, .427 slugging and .339 on base.
void finish_batting_rates(BATTING_RATES* rates)
{
    rates->at_bats = 550;
    rates->plate_appearances = rates->hit_by_pitch + 550 + rates->walks;
    rates->average = rates->hits / 550.0;
    rates->slugging = (rates->hits + rates->doubles + 2 * rates->triples + 3 * rates->home_runs) / 550.0;
    rates->on_base = rates->plate_appearances > 0
                         ? (rates->hits + rates->walks + rates->hit_by_pitch) / rates->plate_appearances
                         : 0.0;
}

// The pitching line per 550 at-bats against: the league's line made worse for too few
// innings, his own bounded by the league's for few, his own scaled for enough.
void build_pitching_rates(const HISTORICAL_IMPORT_OPTIONS& o, const HISTORICAL_LEAGUE_LINE& lg, double babip,
                          const PITCHING_SUM& p, bool pitcher, int32_t role, bool current, PITCHING_RATES* pr)
{
    const double ab = p.ab;
    const double ip = static_cast<double>(p.ip);
    const double walks = p.bb - p.iw;
    *pr = PITCHING_RATES();
    pr->at_bats = 550;
    const bool starter = role == 11;
    // The limits are innings, and role 11 needs four times as many: a limit of 20 becomes 80. The
    // bounded branch below exists only while the weaken limit is under the adjust limit, because
    // the weaken test comes first.
    const double weaken = starter ? 4.0 * o.pitchers_weaken_limit : o.pitchers_weaken_limit;
    const double adjust = starter ? 4.0 * o.pitchers_adjust_limit : o.pitchers_adjust_limit;
    // Turns the league's average on balls in play around: hits in play divided by it give the
    // balls in play, and what is left of 550 are strikeouts. 150 hits with 15 home runs at .300
    // give 135 / .300 = 450 in play and 85 strikeouts. babip must not be zero; league_babip sees
    // to that.
    auto strikeouts_from_hits = [&](double hits, double home_runs)
    { return std::max(10.0, 550.0 - home_runs - (hits - home_runs) / babip); };
    // Catching zero at-bats here keeps 550 / ab in the later branches from dividing by zero. The
    // innings test uses the plain limit, not the one scaled by role, and applies to non-pitchers
    // only.
    if (ab <= 0 || (ip < o.pitchers_adjust_limit && !pitcher))
    {
        // A draw of 5 makes the factor 1.40, so a league line of 140 hits becomes 196.
        pr->hits = round_to_long((rnd(10) / 100.0 + 1.35) * lg.h);
        pr->home_runs = 2 * lg.hr;
        pr->strikeouts = strikeouts_from_hits(pr->hits, pr->home_runs);
        pr->walks = round_to_long((rnd(25) / 100.0 + 1.75) * lg.bb);
        pr->hit_batters = 15 + rnd(5);
    }
    else if (ip < weaken)
    {
        // One draw worsens hits, home runs and walks by the same factor, so they stay in
        // proportion. A draw of 50 gives 1.35.
        const double f = rnd(100) / 1000.0 + 1.3;
        pr->hits = round_to_long(lg.h * f);
        pr->home_runs = round_to_long(lg.hr * f);
        pr->strikeouts = strikeouts_from_hits(pr->hits, pr->home_runs);
        pr->walks = round_to_long(lg.bb * f);
        pr->hit_batters = lg.hp;
    }
    else if (ip < adjust)
    {
        const double q = 550.0 / ab;
        // Both bounds are drawn once and shared by the four counts. Draws of 50 and 50 hold him
        // between 0.95 and 1.25 of the league: with 100 league strikeouts, between 95 and 125. A
        // league count of zero forces his to zero.
        const double low = rnd(100) / 1000.0 + 0.9;
        const double high = rnd(100) / 1000.0 + 1.2;
        auto adjusted = [&](double value, double league_value)
        { return bound(round_to_long(value * q), league_value * low, league_value * high); };
        pr->strikeouts = adjusted(p.k, lg.k);
        // In this branch the floor of ten strikeouts is for current ratings; potential ratings
        // keep the bounded figure.
        if (current && pr->strikeouts < 10)
            pr->strikeouts = 10;
        pr->home_runs = adjusted(p.hra, lg.hr);
        pr->walks = adjusted(walks, lg.bb);
        pr->hit_batters = adjusted(p.hp, lg.hp);
    }
    else
    {
        const double q = 550.0 / ab;
        pr->strikeouts = std::max<double>(10, round_to_long(p.k * q));
        pr->home_runs = round_to_long(p.hra * q);
        pr->walks = round_to_long(walks * q);
        pr->hit_batters = round_to_long(p.hp * q);
    }
    // calculate_current_ratings divides this by the pitcher's real batters faced to scale his wild
    // pitches and balks.
    pr->batters_faced = pr->hit_batters + 550 + pr->walks;
    // The floor of a third of the league's count comes before the cap of 25, so the cap wins. A
    // doubled league count of 15 gives 30 and ends at 25; strikeouts already worked out from the
    // 30 are not redone.
    if (pr->home_runs < lg.hr / 3.0)
        pr->home_runs = lg.hr / 3.0;
    if (pr->home_runs > 25)
        pr->home_runs = 25;
}

} // namespace historical_ratings_impl

namespace hri = historical_ratings_impl;

// Fills league_averages and league_steals_per_first, which the rating methods read, so it has to
// run for the year before them. With set_league it also writes the league's average on balls in
// play and its error modifier.
void HISTORICAL_IMPORTER::import_league_averages(bool set_league)
{
    // The league's own line of the year (an import's computed one first), else the
    // nearest shipped year's.
    std::string text;
    int32_t used = 0;
    if (!find_imported_era_line(database, year, &text) && !find_shipped_era_stats_line(year, &text, &used))
        text = ERA_STATS_BUILT_IN_LINE;
    const std::vector<std::string> f = split_historical_line(text);
    // A column missing from a short line reads as zero, so a line without at-bats ends at the test
    // below.
    auto column = [&f](size_t n) { return n < f.size() ? parse_leading_long(f[n]) : 0; };
    const double at_bats = column(1);
    // Reset before the early return, so a line that cannot be used does not leave another year's
    // averages behind.
    league_averages = HISTORICAL_LEAGUE_LINE();
    league_steals_per_first = historical_running::steals_per_first_of_era_line(text);
    if (at_bats <= 0)
        return;
    // Brings league totals to 550 at-bats: 12000 hits in 44000 at-bats are scaled by 0.0125 and
    // become 150.
    const double s = 550.0 / at_bats;
    league_averages.ab = 550;
    league_averages.h = round_to_long(column(2) * s);
    league_averages.d = round_to_long(column(3) * s);
    league_averages.t = round_to_long(column(4) * s);
    league_averages.hr = round_to_long(column(5) * s);
    league_averages.bb = round_to_long(column(6) * s);
    league_averages.hp = round_to_long(column(7) * s);
    league_averages.k = round_to_long(column(8) * s);
    league_averages.pa = league_averages.bb + league_averages.ab + league_averages.hp;
    if (!set_league)
        return;
    if (LEAGUE* league = database->get_league(database->historical_import_options.league_id))
    {
        // With 140 hits, 4 home runs and 60 strikeouts there are 486 balls in play and 136 hits
        // among them, a .280 average. Without balls in play the league keeps the value it had.
        const double in_play = 550.0 - league_averages.k - league_averages.hr;
        if (in_play > 0)
            league->league_totals_babip = (league_averages.h - league_averages.hr) / in_play;
        // The engine's error chances are the modern game's: a season of the older
        // gloves and fields made its errors at its own rate, measured against a .975
        // fielding percentage (later seasons stay near it and are followed by the
        // season turn's adjustment alone).
        const double fielding = f.size() > 18 ? std::strtod(f[18].c_str(), nullptr) : 0.0;
        // A .950 fielding percentage gives .050 / .025 and doubles the modifier. It multiplies the
        // value already there, so a second call with set_league for the same league applies the
        // factor again.
        if (year <= 1949 && fielding > 0 && fielding < 1)
            league->league_totals_mod_errors *= (1.0 - fielding) / (1.0 - 0.975);
    }
}

// Picks the position with the most games in the import year and also stores it on the player,
// which derive_secondary_ratings relies on when it asks whether he is a pitcher.
int32_t HISTORICAL_IMPORTER::primary_position(PLAYER* player) const
{
    int32_t games[11] = {};
    for (int32_t i = 0; i < player->yearly_fielding_records.count; ++i)
    {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(player->yearly_fielding_records.items[i]);
        if (line->year == year && line->position >= 0 && line->position <= 10)
            games[line->position] += line->g;
    }
    // Pitching is the starting choice if he pitched at all, otherwise the position he already has.
    // Another position needs strictly more games: 30 games pitched and 30 in left field leave a
    // pitcher, 31 in left field do not. Between other positions a tie goes to the lower number.
    int32_t best = games[1] > 0 ? 1 : player->position;
    int32_t most = games[1] > 0 ? games[1] : 0;
    for (int32_t p = 1; p <= 10; ++p)
        if (games[p] > most)
        {
            most = games[p];
            best = p;
        }
    // Position 0 cannot win the count, as the loop starts at 1, but he may have come with it; he
    // is then put at 3.
    if (best == 0)
        best = 3;
    player->position = static_cast<uint8_t>(best);
    return best;
}

// The result is always above zero, as build_pitching_rates divides by it.
double HISTORICAL_IMPORTER::league_babip() const
{
    const LEAGUE* league = database->get_league(database->historical_import_options.league_id);
    return league != nullptr && league->league_totals_babip > 0 ? league->league_totals_babip : 0.296;
}

// Rates batting and pitching for every player, whatever his position, and stores both as talent.
// The position comes first because the choice of branches, the role and the limits hang on it.
void HISTORICAL_IMPORTER::calculate_potential_ratings(PLAYER* player)
{
    const HISTORICAL_IMPORT_OPTIONS& o = database->historical_import_options;
    const HISTORICAL_LEAGUE_LINE& lg = league_averages;
    const int32_t position = primary_position(player);
    const bool pitcher = position == 1;

    // Batting.
    // The real lists: at the import they hold what the shown lists hold, and at a later
    // recalculation they still hold the seasons the shown lists were cut of.
    const auto batting_lines = hri::lines_of<BASIC_BATTING_STATS>(use_neutralized_stats ? player->neutral_batting_records
                                                                                        : player->real_batting_records);
    const hri::BATTING_SUM sum = hri::select_batting(batting_lines, o.potential_basis, year);
    const double ab = sum.ab;
    // Intentional walks are taken out, so the walk rate rests on the walks he earned himself.
    const double walks = sum.bb - sum.ibb;
    BATTING_RATES rates;
    // A player without at-bats, or a pitcher below the adjust limit, gets a fixed weak line that
    // does not depend on the league. This also keeps zero away from 550 / ab further down.
    if (ab <= 0 || (ab < o.hitters_adjust_limit && pitcher))
    {
        rates.hits = 70 + hri::rnd(20);
        rates.doubles = 7 + hri::rnd(5);
        rates.triples = 2 - hri::rnd(2);
        rates.home_runs = hri::rnd(3) == 1 ? 1 : 0;
        rates.strikeouts = 220;
        rates.walks = 20;
        rates.hit_by_pitch = 1;
    }
    else if (ab < o.hitters_weaken_limit)
    {
        // A draw of 50 gives 0.50: seven tenths of the league's hits, half its extra-base hits and
        // walks, and twice its strikeouts, since those are divided by f. A league line of 140 hits
        // and 80 strikeouts becomes 98 and 160.
        const double f = hri::rnd(100) / 1000.0 + 0.45;
        rates.hits = round_to_long(lg.h * (f + 0.2));
        rates.doubles = round_to_long(lg.d * f);
        rates.triples = round_to_long(lg.t * f);
        rates.home_runs = round_to_long(lg.hr * f);
        rates.strikeouts = round_to_long(lg.k / f);
        rates.walks = round_to_long(lg.bb * f);
        rates.hit_by_pitch = round_to_long(lg.hp * f);
    }
    else if (ab >= o.hitters_adjust_limit)
    {
        const double q = 550.0 / ab;
        // 160 hits in 500 at-bats scale by 1.1 to 176, and the 0.96 share leaves 169. The other
        // counts are not reduced.
        rates.hits = round_to_long(sum.h * q * hri::HITS_SHARE);
        rates.doubles = round_to_long(sum.d * q);
        rates.triples = round_to_long(sum.t * q);
        rates.home_runs = round_to_long(sum.hr * q);
        rates.walks = round_to_long(walks * q);
        rates.hit_by_pitch = round_to_long(sum.hp * q);
        rates.strikeouts = round_to_long(sum.k * q);
        if (rates.strikeouts > 150 && !pitcher)
            rates.strikeouts = 150;
    }
    else
    {
        // Only non-pitchers come here, since the first branch took the pitchers below the adjust
        // limit.
        const double q = 550.0 / ab;
        const double low = hri::rnd(100) / 1000.0 + 0.7;
        const double high = hri::rnd(100) / 1000.0 + 1.0;
        auto adjusted = [&](double value, double league_value)
        { return hri::bound(round_to_long(value * q), league_value * low, league_value * high); };
        // Hits are bounded apart from the rest because the share is taken off his own hits before
        // the bounds apply; the league's side is not reduced.
        rates.hits = hri::bound(round_to_long(sum.h * q * hri::HITS_SHARE), lg.h * low, lg.h * high);
        rates.doubles = adjusted(sum.d, lg.d);
        rates.triples = adjusted(sum.t, lg.t);
        rates.home_runs = adjusted(sum.hr, lg.hr);
        rates.strikeouts = adjusted(sum.k, lg.k);
        rates.walks = adjusted(walks, lg.bb);
        rates.hit_by_pitch = adjusted(sum.hp, lg.hp);
    }
    hri::finish_batting_rates(&rates);
    PLAYER::batting_rates_to_ratings(&rates, &player->batting_ratings_talent);

    // The pitcher's role from his whole real career.
    if (pitcher)
    {
        // Real records are used even when the ratings rest on neutralized ones. The half is a
        // whole number: 20 starts in 41 games are not fewer than 20, so the role is 11, and a
        // career without games also gives 11. This has to come before select_pitching, which reads
        // the role.
        hri::PITCHING_SUM career;
        for (const auto* l : hri::lines_of<BASIC_PITCHING_STATS>(player->real_pitching_records))
            career.add(*l);
        player->role = career.gs < career.g / 2 ? 12 : 11;
    }

    // Pitching.
    const auto pitching_lines = hri::lines_of<BASIC_PITCHING_STATS>(
        use_neutralized_stats ? player->neutral_pitching_records : player->real_pitching_records);
    const hri::PITCHING_SUM p = hri::select_pitching(pitching_lines, o.potential_basis, year, player->role);
    PITCHING_RATES pr;
    hri::build_pitching_rates(o, lg, league_babip(), p, pitcher, player->role, false, &pr);
    PLAYER::pitching_rates_to_ratings(&pr, &player->pitching_ratings_talent);

    // Copied last, when both talents are final. Batting is taken whole, but of pitching only
    // stuff, control and movement; the rest of the pitching target stays as it was.
    player->batting_talent_target = player->batting_ratings_talent;
    player->pitching_talent_target.stuff = player->pitching_ratings_talent.stuff;
    player->pitching_talent_target.control = player->pitching_ratings_talent.control;
    player->pitching_talent_target.movement = player->pitching_ratings_talent.movement;
}

// Sums the seasons around the year, turns them into the overall ratings, then sets the splits and
// stores the ratios, first for batting and then for pitching. league_averages must already hold
// the year.
void HISTORICAL_IMPORTER::calculate_current_ratings(PLAYER* player)
{
    const HISTORICAL_IMPORT_OPTIONS& o = database->historical_import_options;
    const HISTORICAL_LEAGUE_LINE& lg = league_averages;
    const int32_t position = primary_position(player);
    const bool pitcher = position == 1;
    const LEAGUE* league = database->get_league(database->historical_import_options.league_id);
    // A league that is not there counts only the year itself, once.
    const int32_t window = league != nullptr ? league->rules_recalc_years : 0;
    // The window runs both ways: with one year around 1901, the seasons 1900 to 1902 count, and
    // double weight makes their shares 1, 2 and 1.
    const bool double_weight = league != nullptr && league->rules_double_weight_current_year;
    // Gives null when the team is not found, and the line then stays unadjusted.
    auto park_of = [this](int32_t team_id) -> const PARK*
    {
        const TEAM* team = database->get_team(team_id);
        return team != nullptr ? database->get_park(team->park_id) : nullptr;
    };

    // Batting.
    hri::BATTING_SUM sum;
    for (const auto* l : hri::lines_of<BASIC_BATTING_STATS>(use_neutralized_stats ? player->neutral_batting_records
                                                                                  : player->real_batting_records))
    {
        if (std::abs(l->year - year) > window)
            continue;
        // The park adjustment works on a copy, so the player's stored record is left alone.
        // Neutralized lines are summed as they stand.
        BASIC_BATTING_STATS copy(*l);
        if (!use_neutralized_stats)
            if (const PARK* park = park_of(l->team_id))
                player->park_adjust_batting_line(&copy, park);
        sum.add(copy);
        // The second addition doubles the at-bats too, not just the influence on the averages: a
        // season of 150 counts as 300 against the limits below and can move him into a branch that
        // trusts his own figures more.
        if (l->year == year && double_weight)
            sum.add(copy);
    }
    const double ab = sum.ab;
    const double walks = sum.bb - sum.ibb;
    // A whole number, so the fractions below are truncated. With a limit of 100 a pitcher gets the
    // fixed weak line under 20 at-bats and the reduced league line under 50, while other players
    // get the reduced line under 100.
    const int32_t weaken = o.hitters_weaken_limit;
    BATTING_RATES rates;
    if (ab <= 0 || (ab < weaken / 5 && pitcher))
    {
        rates.hits = 70 + hri::rnd(20);
        rates.doubles = 7 + hri::rnd(5);
        rates.triples = 2 - hri::rnd(2);
        rates.home_runs = hri::rnd(6) == 1 ? 1 : 0;
        rates.strikeouts = 2 * lg.k;
        rates.walks = 20;
        rates.hit_by_pitch = 1;
    }
    else if ((ab < weaken && !pitcher) || (ab < weaken / 2 && pitcher))
    {
        const double f = hri::rnd(100) / 1000.0 + 0.45;
        rates.hits = round_to_long(lg.h * (f + 0.2));
        rates.doubles = round_to_long(lg.d * f);
        rates.triples = round_to_long(lg.t * f);
        // The hitter's share is rounded before it is divided: 12 league home runs at f = 0.50 give
        // 6, then 4.
        rates.home_runs = pitcher ? 1 : round_to_long(lg.hr * f) / 1.5;
        rates.strikeouts = round_to_long(lg.k / f);
        rates.walks = round_to_long(lg.bb * f);
        rates.hit_by_pitch = round_to_long(lg.hp * f);
    }
    else if (ab < o.hitters_adjust_limit)
    {
        const double q = 550.0 / ab;
        const double low = hri::rnd(100) / 1000.0 + 0.7;
        // The upper bound is 0.2 lower for hits and home runs than for the other counts. Draws of
        // 50 allow doubles from 0.75 to 1.25 of the league's, but hits only up to 1.05.
        const double high = hri::rnd(100) / 1000.0 + 1.2;
        auto adjusted = [&](double value, double league_value, double top)
        { return hri::bound(round_to_long(value * q), league_value * low, league_value * top); };
        rates.hits = hri::bound(round_to_long(sum.h * q * hri::HITS_SHARE), lg.h * low, lg.h * (high - 0.2));
        rates.doubles = adjusted(sum.d, lg.d, high);
        rates.triples = adjusted(sum.t, lg.t, high);
        // The league's upper bound holds for everyone, the lower one for non-pitchers alone, so a
        // pitcher who hit no home runs keeps none.
        rates.home_runs = std::min<double>(round_to_long(sum.hr * q), lg.hr * (high - 0.2));
        if (!pitcher && rates.home_runs < lg.hr * low)
            rates.home_runs = lg.hr * low;
        rates.strikeouts = adjusted(sum.k, lg.k, high);
        rates.walks = adjusted(walks, lg.bb, high);
        rates.hit_by_pitch = adjusted(sum.hp, lg.hp, high);
    }
    else
    {
        const double q = 550.0 / ab;
        rates.hits = round_to_long(sum.h * q * hri::HITS_SHARE);
        rates.doubles = round_to_long(sum.d * q);
        rates.triples = round_to_long(sum.t * q);
        rates.home_runs = round_to_long(sum.hr * q);
        rates.walks = round_to_long(walks * q);
        rates.hit_by_pitch = round_to_long(sum.hp * q);
        rates.strikeouts = round_to_long(sum.k * q);
        if (rates.strikeouts > 150 && !pitcher)
            rates.strikeouts = 150;
        // Applied after the cap, so a capped hitter ends at 157.5 strikeouts, not 150.
        rates.strikeouts *= 1.05;
    }
    // The early seasons' hit batsmen are not to be trusted: the era's usual count.
    if (year <= 1886)
        rates.hit_by_pitch = 6;
    // Has to follow the hit-by-pitch replacement above, as plate appearances and on-base
    // percentage include that count.
    hri::finish_batting_rates(&rates);
    PLAYER::batting_rates_to_ratings(&rates, &player->batting_ratings_overall);
    // Splits and ratios come after the overall ratings are written. The store and apply pair runs
    // again at the end, once the pitching ratings are there as well.
    set_batting_split_ratings(player, o.random_splits != 0, false);
    player->store_rating_ratios();
    player->apply_rating_ratios();

    // The pitcher's role from his real lines of the year.
    if (pitcher)
    {
        // Replaces the role calculate_potential_ratings took from the career, and must come before
        // build_pitching_rates. With no line in the year both counts are zero and the role is 11.
        hri::PITCHING_SUM season;
        for (const auto* l : hri::lines_of<BASIC_PITCHING_STATS>(player->real_pitching_records))
            if (l->year == year)
                season.add(*l);
        player->role = season.gs < season.g / 2 ? 12 : 11;
    }

    // Pitching.
    hri::PITCHING_SUM p;
    for (const auto* l : hri::lines_of<BASIC_PITCHING_STATS>(use_neutralized_stats ? player->neutral_pitching_records
                                                                                   : player->real_pitching_records))
    {
        if (std::abs(l->year - year) > window)
            continue;
        BASIC_PITCHING_STATS copy(*l);
        if (!use_neutralized_stats)
            if (const PARK* park = park_of(l->team_id))
                player->park_adjust_pitching_line(&copy, park);
        p.add(copy);
        if (l->year == year && double_weight)
            p.add(copy);
    }
    PITCHING_RATES pr;
    hri::build_pitching_rates(o, lg, league_babip(), p, pitcher, player->role, true, &pr);
    // Hit batsmen, wild pitches and balks at his own workload.
    const double s = p.bf >= 1 ? pr.batters_faced / p.bf : 1.0;
    // For 300 batters really faced and 600 in the rate line, s is 2 and 4 hit batsmen become 8.
    pr.hit_batters = round_to_long(p.hp * s);
    if (pr.hit_batters > 10)
        pr.hit_batters = 12;
    pr.wild_pitches = std::min(round_to_long(p.wp * s), 6);
    pr.balks = std::min(round_to_long(p.bk * s), 5);
    // A non-pitcher's scaled counts are overwritten with fixed ones, however well he did in a few
    // innings.
    if (!pitcher)
    {
        pr.hit_batters = 15;
        pr.wild_pitches = 30;
        pr.balks = 10;
    }
    pr.strikeouts *= 1.03;
    pr.home_runs *= 0.98;
    pr.walks *= 0.98;
    // These factors come on top of the ones just applied: together strikeouts stand at about
    // 1.009, home runs at about 1.000 and walks at about 1.049 of the built line.
    if (designated_hitter)
    {
        pr.strikeouts *= 0.98;
        pr.home_runs *= 1.02;
        pr.walks *= 1.07;
    }
    // Placed after the non-pitcher's fixed counts, so in these years the 6 replaces his 15 as
    // well.
    if (year <= 1886)
        pr.hit_batters = 6;
    PLAYER::pitching_rates_to_ratings(&pr, &player->pitching_ratings_overall);
    set_pitching_split_ratings(player, o.random_splits != 0, false);
    player->store_rating_ratios();
    player->apply_rating_ratios();
}

namespace historical_ratings_impl
{
// The steals a season's caught-stealing count lacked, guessed from how often its runner
// scored once on base.
int32_t caught_stealing_estimate(const BASIC_BATTING_STATS& l)
{
    return historical_running::estimate_caught_stealing(l.sb, l.r, l.h, l.bb, l.hr);
}

// A batting total with the running and bunting counts.
struct RUNNING_SUM
{
    double pa = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, sb = 0, cs = 0, bb = 0, hp = 0, sh = 0, g = 0;
    void add(const BASIC_BATTING_STATS& l)
    {
        pa += l.pa;
        ab += l.ab;
        h += l.h;
        d += l.d;
        t += l.t;
        hr += l.hr;
        sb += l.sb;
        cs += l.cs;
        bb += l.bb;
        hp += l.hp;
        sh += l.sh;
        g += l.g;
    }
};

// A player whose attempts are under below gets base plus a draw from spread. The first row that
// fits is taken, so the rows must stay in rising order of below.
struct SPEED_ROW
{
    double below;
    int32_t base;
    int32_t spread;
};
constexpr SPEED_ROW SPEED_TABLE[] = {
    {2, 5, 5},     {3, 10, 10},   {5, 20, 10},   {7, 30, 10},   {9, 40, 10},   {12, 60, 10},  {15, 80, 10},
    {18, 100, 10}, {22, 110, 10}, {25, 120, 10}, {30, 135, 10}, {32, 145, 10}, {35, 155, 10}, {40, 165, 10},
    {45, 175, 10}, {50, 185, 10}, {55, 195, 10}, {60, 200, 10}, {70, 210, 10}, {80, 220, 10},
};

} // namespace historical_ratings_impl

// Works from position, the yearly records and league_steals_per_first, so those must be set first.
// The steps build on one another: attempts give speed, speed and success give stealing and
// baserunning. Experience is added to, not reset, so a second call counts the same seasons again.
void HISTORICAL_IMPORTER::derive_secondary_ratings(PLAYER* player)
{
    const int32_t y = year;
    const bool pitcher = player->position == 1;
    const LEAGUE* league = database->get_league(database->historical_import_options.league_id);
    const auto batting = hri::lines_of<BASIC_BATTING_STATS>(player->yearly_batting_records);

    // 1. Experience, and the running total of the season and the next (wider when short).
    hri::RUNNING_SUM total;
    // Remembers the last season counted, so two lines of one year, one after the other, add one
    // year of experience. It also picks the weight of triples in step 5, where a pitcher or a
    // player without earlier seasons still has 0.
    int32_t last_year = 0;
    auto add_with_estimate = [&total](const BASIC_BATTING_STATS& l)
    {
        total.add(l);
        // Up to 1950 a zero is taken as a count not kept and is estimated; after that it is taken
        // as a real zero.
        if (l.year <= 1950 && l.cs == 0)
            total.cs += hri::caught_stealing_estimate(l);
    };
    for (const auto* l : batting)
    {
        if (l->year < y)
        {
            if (!pitcher && l->year != last_year)
            {
                ++player->experience;
                last_year = l->year;
            }
        }
        else if (l->year <= y + 1)
            add_with_estimate(*l);
    }
    // Fewer than 300 at-bats say too little about running, so the span widens to the three seasons
    // before as well, and after that to the whole record. The total is emptied each time, or the
    // seasons already in it would count twice.
    if (total.ab <= 299)
    {
        total = hri::RUNNING_SUM();
        for (const auto* l : batting)
            if (l->year >= y - 3 && l->year <= y + 1)
                add_with_estimate(*l);
    }
    if (total.ab <= 299)
    {
        total = hri::RUNNING_SUM();
        for (const auto* l : batting)
        {
            total.add(*l);
            if (l->year <= 1950 && l->cs == 0)
            {
                total.add(*l);
                if (l->year <= 1919)
                    total.cs += hri::caught_stealing_estimate(*l);
            }
        }
    }

    // 2. Bunting, where the records count sacrifices.
    if (y > 1894)
    {
        int32_t bunt = 10;
        // 10 sacrifices in 500 plate appearances give 0.02 * 6 * 666, a rating of 80 for a hitter;
        // the same record gives a pitcher 60.
        if (total.sh > 0 && total.pa > 0)
            bunt = std::clamp(round_to_long(total.sh / total.pa * 6 * (pitcher ? 500 : 666)), 10, 200);
        player->batting_ratings_misc.bunt = static_cast<uint8_t>(bunt);
    }

    // 3. How often he ran once on first, and how well.
    double attempts = 0, success = 0;
    if (total.ab > 0)
    {
        // Times on first are singles, walks and hit by pitch. 110 singles, 35 walks and 5 hit by
        // pitch make 150; 24 steals and 6 times caught are 30 tries, or 28 per 140 times on first,
        // with a success of 0.8.
        const double first = total.bb + total.h + total.hp - total.hr - total.t - total.d;
        attempts = first > 0 ? (total.sb + total.cs) / first * 140 : 0;
        success = total.sb + total.cs > 0 ? total.sb / (total.sb + total.cs) : 0;
        // A few steals by a pitcher do not count as a habit. Cutting a perfect record to 0.5 keeps
        // one lucky steal from raising his craft in step 6 to 31 instead of 21.
        if (pitcher && total.sb <= 4)
        {
            attempts = 0;
            if (success == 1.0)
                success = 0.5;
        }
        // Still short after the widening, he is held to 30 attempts, which lands in the row with
        // base 145.
        if (total.ab <= 299 && attempts > 30)
            attempts = 30;
    }

    // 4. Speed.
    int32_t speed = hri::rnd(10) + 230;
    // With 13 attempts the row below 15 applies, so speed is 80 plus a draw. From 80 attempts up
    // no row fits and the starting value stays.
    for (const hri::SPEED_ROW& row : hri::SPEED_TABLE)
        if (attempts < row.below)
        {
            speed = hri::rnd(row.spread) + row.base;
            break;
        }
    // 5. Triples say more of speed than steals do.
    if (total.t + total.d > 0)
    {
        const double m = last_year > 1926 ? 900 : 500;
        // The pull towards the triples' share of doubles and triples. 10 triples and 30 doubles at
        // a weight of 500 give 125; from a speed of 100 that is 25 more. Speed counts as at most
        // 170 here, so the fastest are not dragged down by their own rating.
        int32_t k = static_cast<int32_t>(total.t * m / (total.t + total.d) - std::min(speed, 170));
        if (k > 50)
            k = 50;
        else if (k < -50)
            k = -25;
        else if (k < 0)
            k /= 2;
        // Keeps the sum in range: never above 240, and a small draw from 2 up where the pull would
        // take speed to 2 or lower.
        if (speed + k > 240)
            speed = 240;
        else if (speed + k <= 2)
            speed = hri::rnd(10) + 2;
        else
            speed += k;
    }
    // 6. His craft on the bases from how well and how often he ran: what his baserunning
    // is judged from.
    int32_t craft = 0;
    // Success counts for little when he hardly ran and for more the oftener he did. A success of
    // 0.8 gives 27 at up to 3 attempts, 161 at 28, 176 at 40 and 200 from 60 on.
    if (attempts <= 3)
        craft = static_cast<int32_t>((success + 0.55) * 20);
    else if (attempts < 15)
        craft = static_cast<int32_t>((success + 0.55) * 110);
    else if (attempts < 30)
        craft = static_cast<int32_t>((success + 0.67) * 110);
    else if (attempts < 60)
        craft = round_to_long(success * 220);
    else
        craft = round_to_long(success * 250);
    craft = std::min(craft, 230);
    // 7. A short record is not trusted with great speed.
    if (total.ab <= 299 && speed > 150)
        speed = hri::rnd(40) + 120;
    // The stealing rating: the one under which he steals as often as he really did, once
    // his speed is known.
    const int32_t stealing = historical_running::stealing_from_steals(
        attempts * success / 140.0, speed, league != nullptr ? league->strategy_stealing : 0,
        league != nullptr && league->league_totals_mod_errors > 0 ? league->league_totals_mod_errors : 1.0,
        league_steals_per_first);
    // 8. Baserunning.
    int32_t running = std::clamp((speed + craft) / 2 - hri::rnd(100) + 50, 10, 200);
    // On one value of the draw, a non-pitcher with speed above 30 gets a baserunning rating
    // unrelated to his speed and craft.
    if (hri::rnd(5) == 1 && speed > 30 && !pitcher)
        running = hri::rnd(150) + 50;
    // Clamped before the cast, since a value outside one byte would wrap around to a wrong rating.
    player->running_ratings.speed = static_cast<uint8_t>(std::clamp(speed, 0, 250));
    player->running_ratings.stealing = static_cast<uint8_t>(std::clamp(stealing, 0, 250));
    player->running_ratings.baserunning = static_cast<uint8_t>(running);
    // 9.
    player->pitching_ratings_misc.endurance = 0;

    // 10. Durability from a season of (nearly) every game, on real statistics only.
    if (league != nullptr && !league->rules_ratings_on_neutralized_stats)
    {
        const int32_t games = league->rules_schedule_games_per_team;
        if (pitcher)
        {
            hri::PITCHING_SUM season;
            for (const auto* l : hri::lines_of<BASIC_PITCHING_STATS>(player->real_pitching_records))
                if (l->year == y)
                    season.add(*l);
            // At 20 games or fewer, and wherever no test below is met, prone_overall keeps the
            // value it came with.
            if (season.g > 20)
            {
                const int32_t rotation = league->strategy_rotation_size;
                // In a schedule of 154 with a rotation of 4 the share is 38, so 40 starts are
                // needed for a 1; otherwise 77 games give 25. A rotation of zero skips the
                // division and leaves the test on games.
                if (rotation != 0 && season.gs - 1 > games / rotation)
                    player->prone_overall = 1;
                else if (season.g >= games / 2)
                    player->prone_overall = 25;
            }
        }
        else
        {
            hri::RUNNING_SUM season;
            for (const auto* l : hri::lines_of<BASIC_BATTING_STATS>(player->real_batting_records))
                if (l->year == y)
                    season.add(*l);
            if (season.g > 20)
            {
                // In a schedule of 154, 152 games give 1 and 148 give 15.
                if (season.g >= games - 2)
                    player->prone_overall = 1;
                else if (season.g >= round_to_long(games * 0.96))
                    player->prone_overall = 15;
            }
        }
    }

    // 11. Pitching totals around the season.
    hri::PITCHING_SUM around, ahead;
    // around runs from the year before to three years after and measures his workload; ahead runs
    // from the year itself to five years after and decides whether he starts.
    double ground = 0, fly = 0;
    int32_t last_pitching_year = 0;
    const auto pitching = hri::lines_of<BASIC_PITCHING_STATS>(player->yearly_pitching_records);
    for (const auto* l : pitching)
    {
        if (l->year >= y - 1 && l->year <= y + 3)
        {
            around.add(*l);
            ground += l->gb;
            fly += l->fb;
        }
        if (l->year >= y && l->year <= y + 5)
            ahead.add(*l);
        // The batting loop left pitchers out, so their experience is counted here alone, once per
        // season.
        if (pitcher && l->year < y && l->year != last_pitching_year)
        {
            ++player->experience;
            last_pitching_year = l->year;
        }
    }
    // Under ten games around the year, the whole record is used. All three sums are emptied first,
    // so no season counts twice; ahead is not widened.
    if (around.g <= 9)
    {
        around = hri::PITCHING_SUM();
        ground = fly = 0;
        for (const auto* l : pitching)
        {
            around.add(*l);
            ground += l->gb;
            fly += l->fb;
        }
    }
    // 12. Endurance.
    const bool starter = ahead.gs > 30 || (ahead.g > 0 && static_cast<double>(ahead.gs) / ahead.g > 0.4);
    // Stays zero for a player who neither counts as a starter nor has a game in around. A starter
    // needs more than 30 starts ahead or over four tenths of his games: 13 of 30 will do, 12 will
    // not.
    int32_t endurance = 0;
    if (starter)
    {
        endurance = 100;
        if (around.gs > 0)
        {
            // Innings per start, with two innings taken off for each relief game. 200 innings in
            // 35 games, 30 of them starts, give 190 / 30 = 6.33, and an endurance of 143. Under 5
            // innings the 90 is lifted to 100 by the clamp.
            const double x = (around.ip - 2.0 * (around.g - around.gs)) / around.gs;
            endurance = std::clamp(x < 5 ? 90 : round_to_long((x - 5) * 40 + 90), 100, 250);
        }
        // A starter to come who mostly relieved around this year is set back to 100.
        if (around.gs < around.g / 2 && endurance > 120)
            endurance = 100;
    }
    else if (around.g > 0)
    {
        // Innings per game, with six taken off for each start. 80 innings in 60 games with 2
        // starts leave 68 / 60 = 1.13, and an endurance of 32; the cap for relievers is 60.
        const double v = (around.ip - 6.0 * around.gs) / around.g;
        endurance = std::min(v < 0.5 ? 7 : round_to_long((v - 0.45) * 40 + 5), 60);
    }
    player->pitching_ratings_misc.endurance = static_cast<uint8_t>(std::clamp(endurance, 0, 250));
    // 13. Ground-ball tendency, where the records have batted balls.
    const double share = ground + fly > 0 ? ground / (ground + fly) : 0.0;
    // 600 ground balls and 400 flies store 60. A share outside these bounds, or no batted balls at
    // all, leaves the earlier value in place.
    if (share > 0.2 && share < 0.8)
        player->pitching_ratings_misc.ground_fly = static_cast<uint8_t>(round_to_long(share * 100));
    // 14.
    if (league != nullptr)
        generate_service_time(player, league);
}

// derive_secondary_ratings runs after the bunting and injury generators, so the bunt and
// prone_overall values it takes from the records stand over any set before. The player's position
// must already be settled.
void HISTORICAL_IMPORTER::finish_player_ratings(PLAYER* player)
{
    const LEAGUE* league = database->get_league(database->historical_import_options.league_id);
    generate_bunting_and_hitter_type(player);
    generate_injury_proneness(player, 1);
    derive_secondary_ratings(player);
    generate_pitch_repertoire(player, false, get_creation_modifiers(league));
    generate_personality(player);
}
