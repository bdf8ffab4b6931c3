// The line a scout projects for a player from the ratings he is shown: the player against
// the league's average pitcher (his batting) and against its average batter (his
// pitching), each rate combined by log5 with the league's own, then rounded the way a
// scout rounds. Every division is guarded: a league without totals or averages falls
// back to the modern reference line and to average ratings.
#include <algorithm>
#include <cmath>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace player_projection_impl
{
// Both conversions to rates work per 550 at-bats and skip their scaling step at this number, so
// the counts below can be used as they come.
constexpr double AT_BATS = 550.0;
// The rating an empty league average stands for.
constexpr int32_t DEFAULT_AVERAGE_RATING = 100;

// The league side of every log5 here: counts with the league's modifiers divided out, the at-bats
// and plate appearances they are measured against, and the modifiers kept apart so that the final
// line can put them back.
struct LEAGUE_RATES
{
    double h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, k = 0;
    double ab = 0, pa = 0, babip = 0, babip_ratio = 1.0;
    double mod_h = 1, mod_d = 1, mod_t = 1, mod_hr = 1;
};

// A zero or negative denominator gives 0 rather than an infinity, and log5 then treats a league
// rate of 0 as no league rate.
double safe_ratio(double a, double b)
{
    return b > 0 ? a / b : 0.0;
}

// Takes a modifier out of a total: 1000 with a modifier of 1.25 becomes 800. A modifier of 0 or
// less leaves the total as it is.
double modified(int32_t total, double modifier)
{
    return modifier > 0 ? round_to_long(total / modifier) : total;
}

LEAGUE_RATES get_league_rates(const LEAGUE* league)
{
    LEAGUE_RATES r;
    // At-bats, plate appearances and hits must all be above 0. If one is missing, the whole line
    // comes from the reference, so that totals from two sources are never mixed.
    const bool usable = league != nullptr && league->league_totals_ab > 0 && league->league_totals_pa > 0 &&
                        league->league_totals_h > 0;
    // The raw counts stay unmodified because the BABIP below has to come from hits, home runs and
    // strikeouts as they happened, not from the adjusted ones.
    int32_t raw_h = MODERN_LEAGUE_LINE::h, raw_hr = MODERN_LEAGUE_LINE::hr, raw_k = MODERN_LEAGUE_LINE::k;
    if (usable)
    {
        raw_h = league->league_totals_h;
        raw_hr = league->league_totals_hr;
        raw_k = league->league_totals_k;
        r.h = modified(league->league_totals_h, league->league_totals_mod_h);
        r.d = modified(league->league_totals_d, league->league_totals_mod_d);
        r.t = modified(league->league_totals_t, league->league_totals_mod_t);
        r.hr = modified(league->league_totals_hr, league->league_totals_mod_hr);
        r.bb = modified(league->league_totals_bb, league->league_totals_mod_bb);
        r.hp = modified(league->league_totals_hp, league->league_totals_mod_hp);
        r.k = modified(league->league_totals_k, league->league_totals_mod_k);
        r.ab = league->league_totals_ab;
        r.pa = league->league_totals_pa;
        r.babip = league->league_totals_babip;
    }
    else
    {
        // This branch leaves babip at 0, which makes the check below derive it from the same
        // reference counts.
        r.h = MODERN_LEAGUE_LINE::h;
        r.d = MODERN_LEAGUE_LINE::d;
        r.t = MODERN_LEAGUE_LINE::t;
        r.hr = MODERN_LEAGUE_LINE::hr;
        r.bb = MODERN_LEAGUE_LINE::bb;
        r.hp = MODERN_LEAGUE_LINE::hp;
        r.k = MODERN_LEAGUE_LINE::k;
        r.ab = MODERN_LEAGUE_LINE::ab;
        r.pa = MODERN_LEAGUE_LINE::ab + MODERN_LEAGUE_LINE::bb + MODERN_LEAGUE_LINE::hp;
    }
    // Hits without home runs over at-bats that ended with a ball in play. A denominator of 0 or
    // less yields 0, which both uses below treat as unknown.
    const double raw_babip = safe_ratio(raw_h - raw_hr, r.ab - raw_hr - raw_k);
    // log5 divides by the league's rate and by one minus it, so the value has to lie strictly
    // between 0 and 1. The stored one is tried first, then the raw one, then 0.3.
    if (r.babip <= 0 || r.babip >= 1)
        r.babip = raw_babip > 0 && raw_babip < 1 ? raw_babip : 0.3;
    // How far the stored BABIP stands from the raw one: 0.300 stored against 0.290 raw gives about
    // 1.034. It is 1 when the raw figure was itself taken over.
    r.babip_ratio = r.ab < 1 || raw_babip <= 0 ? 1.0 : r.babip / raw_babip;
    // A modifier of 0 (a league read without them) means no modifier, as it does for the
    // totals above: multiplied in, it would leave the line without hits or doubles.
    if (league != nullptr)
    {
        // Read even when the totals were not usable, so a league with modifiers and no totals
        // applies them to the reference line.
        r.mod_h = league->league_totals_mod_h > 0 ? league->league_totals_mod_h : 1.0;
        r.mod_d = league->league_totals_mod_d > 0 ? league->league_totals_mod_d : 1.0;
        r.mod_t = league->league_totals_mod_t > 0 ? league->league_totals_mod_t : 1.0;
        r.mod_hr = league->league_totals_mod_hr > 0 ? league->league_totals_mod_hr : 1.0;
    }
    return r;
}

// log5 of a batter's rate, a pitcher's and the league's, to five decimals.
double log5(double b, double p, double l)
{
    // A league rate at either end would divide by zero. The first argument is then returned alone,
    // which is the one place where the order of the first two matters, as the formula treats them
    // alike.
    if (l <= 0 || l >= 1)
        return std::round(std::clamp(b, 0.0, 1.0) * 100000.0) / 100000.0;
    // Against a pitcher at the league's rate the batter keeps his own: b 0.2, p 0.1 and l 0.1 give
    // x 0.2 and y 0.8, so 0.2.
    const double x = b * p / l;
    const double y = (1 - b) * (1 - p) / (1 - l);
    // Both terms are 0 when one side's rate is 0 and the other's is 1; the guard turns that into
    // 0.
    const double v = x + y > 0 ? x / (x + y) : 0.0;
    return round_to_long(v * 100000.0) / 100000.0;
}

int32_t average_or_default(int32_t value)
{
    return value > 0 ? value : DEFAULT_AVERAGE_RATING;
}

// The pitcher's home runs per 550, held between 3 and 22, capped by the league's own.
double cap_home_runs(double f, const LEAGUE* league, const LEAGUE_RATES& r, const PLAYER& player)
{
    f = std::clamp(f, 3.0, 22.0);
    // The league's home runs per 550 at-bats. Totals without home runs make this 0, and both
    // returns below then give 0 in spite of the minimum of 3.
    const double base = AT_BATS * safe_ratio(r.hr, r.ab);
    // Players with a historical id in a historical league are held closer to their era: a base of
    // 10 allows 2 to 13, so 22 becomes 13.
    if (league != nullptr && league->historical_league && player.historical_id.length() > 0)
        return std::clamp(f, 0.2 * base, 1.3 * base);
    return f <= 2 * base * r.mod_hr ? f : 2 * base;
}

// Rounds to a multiple of the step: 14 with a step of 5 is 2.8 steps, so 3 steps, so 15. The value
// is a double, which keeps the division from truncating.
int32_t round_to(double value, int32_t step)
{
    return step * round_to_long(value / step);
}

double round_rate(double value, int32_t decimals)
{
    const double scale = std::pow(10.0, decimals);
    return round_to_long(value * scale) / scale;
}

// The counts are whole numbers held as doubles. Doubles and triples travel as shares of the
// batter's hits because the caller multiplies them by the hits that come out of the matchup.
struct MATCHUP
{
    double bb, hp, k, hr, h;
    double b_doubles_share, b_triples_share;
};

// The plate appearances of B against P: walks, hit batsmen, strikeouts, home runs
// and hits per 550 at-bats.
MATCHUP play(const BATTING_RATES& b, const PITCHING_RATES& p, const LEAGUE_RATES& r, double capped_home_runs)
{
    MATCHUP m{};
    // Walks and hit batsmen are rates per plate appearance and are multiplied by the batter's
    // plate appearances; strikeouts and home runs are per at-bat and use the 550.
    m.bb = round_to_long(log5(safe_ratio(p.walks, p.batters_faced), safe_ratio(b.walks, b.plate_appearances),
                              safe_ratio(r.bb, r.pa)) *
                         b.plate_appearances);
    m.hp = round_to_long(log5(safe_ratio(p.hit_batters, p.batters_faced),
                              safe_ratio(b.hit_by_pitch, b.plate_appearances), safe_ratio(r.hp, r.pa)) *
                         b.plate_appearances);
    m.k = round_to_long(log5(safe_ratio(p.strikeouts, p.at_bats), safe_ratio(b.strikeouts, b.at_bats),
                             safe_ratio(r.k, r.ab)) *
                        AT_BATS);
    m.hr = round_to_long(log5(safe_ratio(0.98 * capped_home_runs, p.at_bats),
                              safe_ratio(b.home_runs, b.at_bats), safe_ratio(r.hr, r.ab)) *
                         AT_BATS);
    // Strikeouts and home runs must be settled first, since hits are drawn from what they leave.
    // The floor of 0 keeps extreme lines from producing negative hits.
    const double in_play = std::max(0.0, AT_BATS - m.hr - m.k);
    // With 20 home runs and 130 strikeouts, 400 balls are in play; a combined rate of 0.300 gives
    // 120 hits, and the home runs bring it to 140.
    m.h = round_to_long(log5(b.babip * r.mod_h, r.babip_ratio * p.babip, r.babip) * in_play) + m.hr;
    m.b_doubles_share = safe_ratio(b.doubles, b.hits);
    m.b_triples_share = safe_ratio(b.triples, b.hits);
    return m;
}

// Trims both sides in place, so it has to run between the conversion to rates and play. The
// batter's hits are not touched, so capping his doubles also lowers their share of the hits.
void limit_rates(BATTING_RATES& b, PITCHING_RATES& p, bool batter_is_pitcher)
{
    if (!batter_is_pitcher)
        b.strikeouts = std::min(b.strikeouts, 150.0);
    p.strikeouts *= 0.98;
    b.doubles = std::min(b.doubles, 48.0);
}
} // namespace player_projection_impl

// Replaces the player's batting_stats and pitching_stats with the projection, so anything they
// held is lost. A league_id of 0 means the primary league, and prospect chooses the shown talent
// instead of the shown overall ratings.
void PLAYER::project_scouted_line(int32_t league_id, bool prospect)
{
    using namespace player_projection_impl;
    batting_stats = BATTING_STATS{};
    pitching_stats = PITCHING_STATS{};
    const LEAGUE* league = nullptr;
    if (db != nullptr)
        league = league_id != 0 ? db->get_league(league_id) : db->get_primary_league();
    const LEAGUE_RATES r = get_league_rates(league);
    const int32_t avg_stuff = average_or_default(league != nullptr ? league->avg_rating_stuff : 0);
    const int32_t avg_control = average_or_default(league != nullptr ? league->avg_rating_control : 0);
    const int32_t avg_movement = average_or_default(league != nullptr ? league->avg_rating_movement : 0);

    // --- batting: the player against the league's average pitcher ---
    PITCHING_RATINGS average_pitcher;
    // The average pitcher is set a little below the league's averages: ratings of 100 become stuff
    // 95 and movement 90. The clamp comes before the cast because a larger number would wrap in a
    // byte.
    average_pitcher.stuff = static_cast<uint8_t>(std::clamp(round_to_long(0.95 * avg_stuff), 1, 255));
    average_pitcher.control = static_cast<uint8_t>(std::clamp(avg_control, 1, 255));
    average_pitcher.movement = static_cast<uint8_t>(std::clamp(round_to_long(0.9 * avg_movement), 1, 255));
    average_pitcher.balk = 0;
    average_pitcher.hp = 4;
    average_pitcher.wild_pitch = 3;
    // A copy, because batting_ratings_to_rates writes an implied babip into a set that has none,
    // and the shown ratings must not change by being looked at.
    BATTING_RATINGS own_batting = prospect ? shown_batting_talent : shown_batting_overall;
    BATTING_RATES b;
    batting_ratings_to_rates(&b, &own_batting, static_cast<int32_t>(AT_BATS), false);
    PITCHING_RATES p;
    // The personal adjustments are skipped since height, pitches and ground-ball tendency belong
    // to this player and not to the average pitcher.
    pitching_ratings_to_rates(&p, &average_pitcher, r.babip, static_cast<int32_t>(AT_BATS), true);
    limit_rates(b, p, position == 1);
    MATCHUP m = play(b, p, r, cap_home_runs(p.home_runs, league, r, *this));
    BATTING_STATS& bat = batting_stats;
    bat.bb = static_cast<int32_t>(m.bb);
    bat.hp = static_cast<int32_t>(m.hp);
    bat.ab = static_cast<int32_t>(AT_BATS);
    bat.pa = bat.ab + bat.bb + bat.hp;
    bat.k = static_cast<int32_t>(m.k);
    bat.hr = static_cast<int32_t>(m.hr);
    bat.h = static_cast<int32_t>(m.h);
    bat.d = round_to_long(r.mod_d * m.b_doubles_share * bat.h);
    bat.t = round_to_long(r.mod_t * m.b_triples_share * bat.h);
    bat.calculate_derived();
    // From here the line is coarsened. Derived values are calculated once from the exact counts
    // and again after the rounding, so that the rates agree with the counts shown.
    bat.hr = std::min(round_to(bat.hr, 5), 60);
    // Doubles lose a tenth before they are rounded to fives: 32 becomes 28.8, which is shown as
    // 30.
    bat.d = 5 * round_to_long(0.9 * bat.d / 5.0);
    bat.bb = round_to(bat.bb, 10);
    bat.k = round_to(bat.k, 10);
    bat.h = round_to(bat.h, 10);
    bat.pa = bat.ab + bat.bb + bat.hp;
    bat.calculate_derived();
    // Runs batted in are estimated from the rounded counts: 20 home runs, 30 doubles and 140 hits
    // add up to about 82, shown as 80.
    bat.rbi = 10 * round_to_long((bat.hr / 2 + bat.d / 5 + bat.hr + bat.h / 3) / 10.0);
    bat.avg = round_rate(bat.avg, 2);
    bat.obp = round_rate(bat.obp, 2);
    bat.slg = round_rate(bat.slg, 2);
    // The sum of the two rounded rates, so it matches what stands beside it.
    bat.ops = bat.slg + bat.obp;
    const int32_t speed = running_ratings.speed;
    const int32_t stealing = running_ratings.stealing;
    // The two branches meet at 12 for a speed of 100. A speed of 80 gives 10 attempts and 134
    // gives 32.
    int32_t attempts = speed < 100 ? round_to_long(0.12 * speed) : round_to_long((speed - 100) / 1.7 + 12);
    // Success is 66 percent at a stealing rating of 100 and moves 0.3 per point: a rating of 120
    // means 72, so 32 attempts have 9 caught.
    int32_t caught = round_to_long((100 - ((stealing - 100) * 0.3 + 66)) * attempts / 100.0);
    // Below 120 both counts shrink by stealing / 120, so a rating of 60 halves them; at 120 the
    // factor would be 1, and there is no jump.
    if (stealing < 120)
    {
        const int32_t a = attempts;
        const int32_t c = caught;
        attempts = round_to_long(stealing / 1.2 * a / 100.0);
        caught = round_to_long(c * (stealing / 1.2) / 100.0);
    }
    bat.sb = attempts > 5 ? round_to(attempts, 5) : attempts;
    bat.cs = caught;

    // --- pitching: the player against the league's average batter ---
    BATTING_RATINGS average_batter;
    if (league != nullptr)
    {
        average_batter.contact =
            static_cast<uint8_t>(std::clamp(average_or_default(league->avg_rating_contact), 1, 255));
        average_batter.gap =
            static_cast<uint8_t>(std::clamp(average_or_default(league->avg_rating_gap), 1, 255));
        // Power is a 16-bit rating that may pass 255, so it is not clamped to a byte like the
        // others.
        average_batter.power = static_cast<int16_t>(average_or_default(league->avg_rating_power));
        average_batter.eye =
            static_cast<uint8_t>(std::clamp(average_or_default(league->avg_rating_eye), 1, 255));
        average_batter.strikeouts =
            static_cast<uint8_t>(std::clamp(average_or_default(league->avg_rating_strikeouts), 1, 255));
        average_batter.babip = league->avg_rating_babip;
    }
    else
    {
        average_batter.contact = average_batter.gap = average_batter.eye = average_batter.strikeouts =
            DEFAULT_AVERAGE_RATING;
        average_batter.power = DEFAULT_AVERAGE_RATING;
    }
    average_batter.hp = 4;
    BATTING_RATES ab_rates;
    // The fixed triples share is asked for because the other path reads this player's own running
    // speed, which says nothing about the average batter.
    batting_ratings_to_rates(&ab_rates, &average_batter, static_cast<int32_t>(AT_BATS), true);
    const PITCHING_RATINGS own_pitching = prospect ? shown_pitching_talent : shown_pitching_overall;
    PITCHING_RATES pp;
    pitching_ratings_to_rates(&pp, &own_pitching, r.babip, static_cast<int32_t>(AT_BATS), false);
    limit_rates(ab_rates, pp, false);
    m = play(ab_rates, pp, r, cap_home_runs(pp.home_runs, league, r, *this));
    PITCHING_STATS& pit = pitching_stats;
    pit.bb = static_cast<int32_t>(m.bb);
    pit.hp = static_cast<int32_t>(m.hp);
    pit.k = static_cast<int32_t>(m.k);
    pit.hra = static_cast<int32_t>(m.hr);
    pit.ha = static_cast<int32_t>(m.h);
    pit.ab = static_cast<int32_t>(AT_BATS);
    pit.da = round_to_long(m.b_doubles_share * pit.ha);
    pit.ta = round_to_long(m.b_triples_share * pit.ha);
    pit.bf = pit.ab + pit.bb + pit.hp;
    // Outs are the at-bats without hits, plus 10: 140 hits leave 420, which makes 140 innings.
    pit.ip = round_to_long((AT_BATS - pit.ha + 10) / 3.0);
    // An earned run estimate from hits, home runs and men put on. For 140 hits, 20 of them home
    // runs, 50 walks and hit batsmen, 600 batters and 140 innings it gives about 4.10.
    const double c = pit.ip > 0 && pit.bf > 0
                         ? (((pit.ha - pit.hra) * 1.255 + 4.0 * pit.hra) * 0.89 + (pit.bb + pit.hp) * 0.475) *
                                   (pit.ha + pit.bb + pit.hp) / pit.bf * 9.0 / pit.ip -
                               0.56
                         : 0.0;
    pit.era = c;
    pit.r = pit.er = round_to_long(pit.ip * c / 9.0);
    if (pit.ip > 0)
    {
        // Taken again from the whole number of earned runs, so that runs, innings and average
        // agree: 64 runs in 140 innings are 4.11.
        pit.era = pit.er * 9.0 / pit.ip;
        pit.h9 = pit.ha * 9.0 / pit.ip;
        pit.k9 = pit.k * 9.0 / pit.ip;
        pit.hr9 = pit.hra * 9.0 / pit.ip;
        pit.bb9 = pit.bb * 9.0 / pit.ip;
        // Counts the men who reached base per nine innings, not the runs.
        pit.r9 = (pit.ha + pit.hp + pit.bb) * 9.0 / pit.ip;
        pit.cera = c;
        pit.whip = static_cast<double>(pit.ha + pit.bb) / pit.ip;
    }
    if (pit.bb > 0)
        pit.kbb = static_cast<double>(pit.k) / pit.bb;
    pit.avg = safe_ratio(pit.ha, pit.ab);
    pit.slg = safe_ratio(pit.ha + pit.da + 2.0 * pit.ta + 3.0 * pit.hra, pit.ab);
    if (pit.ab - pit.k - pit.hra > 0 && pit.ha - pit.hra > 0)
        pit.babip = static_cast<double>(pit.ha - pit.hra) / (pit.ab - pit.k - pit.hra);
    pit.obp = safe_ratio(pit.ha + pit.bb + pit.hp, pit.ab + pit.bb + pit.hp + pit.sf);
    // Rounding comes last, so the rates per nine innings above keep the exact counts and can
    // differ slightly from what the rounded strikeouts or walks would give.
    pit.era = round_rate(pit.era, 1);
    pit.kbb = round_rate(pit.kbb, 1);
    pit.hra = round_to(pit.hra, 5);
    pit.da = round_to(pit.da, 5);
    pit.bb = round_to(pit.bb, 10);
    pit.k = round_to(pit.k, 10);
    pit.ha = round_to(pit.ha, 10);
    pit.avg = round_rate(pit.avg, 2);
    pit.obp = round_rate(pit.obp, 2);
    pit.slg = round_rate(pit.slg, 2);
    pit.ops = pit.slg + pit.obp;
}
