/*
 * Re-rates a league's players from the statistics of the season about to be played, read together
 * with a window of seasons around it. The entry point at the end copies the league's and world's
 * settings into one rules record, gathers the players, builds shared league totals from their
 * lines, and then rates the players one after another. Batting and pitching counts become rates
 * per 550 at-bats and fielding lines become a quality figure, which are then converted to ratings.
 * The steps run in a fixed order because position and role, settled early, steer the later ones.
 * The range benchmarks are file-wide state that a build refills, and many results include random
 * draws, so two runs on the same lines can differ.
 */
#include "data_io/history/ratings_recalculation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data_io/history/era_files.h"
#include "data_io/history/historical_era_line.h"
#include "data_io/history/historical_importer.h"
#include "data_io/history/historical_pitching_fit.h"
#include "data_io/history/historical_running.h"
#include "model/database/database.h"
#include "model/generation/player_generation.h"
#include "model/generation/rating_generation.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "util/random_numbers.h"

// Indexed by position. A build fills a row's three slots from qualified range factors and then
// puts their mean into slot 0, the one value the fielding ratings read. Row 0 stays at zero. Since
// this is shared by the whole program, a player's fielding must be rated before a build for
// another league replaces the rows.
double fielding_range_benchmarks[10][3] = {};

namespace ratings_recalculation_impl
{
int32_t rnd(int32_t n)
{
    return get_random_number(n);
}

// The list holds untyped pointers and the cast is unchecked, so LINE must be the type really
// stored in it. Empty slots are skipped. The callback gets a const reference to the player's own
// record, which is why callers copy a line before altering it.
template <typename LINE, typename EACH> void for_each_line(const PTRARRAY& list, EACH each)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (const auto* line = static_cast<const LINE*>(list.items[i]))
            each(*line);
}

// The three basis functions test the same flag, so the batting, pitching and fielding of one run
// come from one set of records. Where park adjustment is done at all, it is skipped when this flag
// is on.
const PTRARRAY& basis_batting(const PLAYER& p, const RATINGS_RECALCULATION_RULES& r)
{
    return r.neutralized ? p.neutral_batting_records : p.real_batting_records;
}
const PTRARRAY& basis_pitching(const PLAYER& p, const RATINGS_RECALCULATION_RULES& r)
{
    return r.neutralized ? p.neutral_pitching_records : p.real_pitching_records;
}
const PTRARRAY& basis_fielding(const PLAYER& p, const RATINGS_RECALCULATION_RULES& r)
{
    return r.neutralized ? p.neutral_fielding_records : p.real_fielding_records;
}

// Lowered to the upper bound when above it, then raised to the lower bound when below.
double bound(double value, double low, double high)
{
    if (value > high)
        value = high;
    // Tested last, so the lower bound wins should the two ever cross.
    if (value < low)
        value = low;
    return value;
}

// Expects counts already on the 550 at-bat scale. Total bases are built by adding the extra bases
// to the hits: 140 hits with 25 doubles, 5 triples and 15 homers give 45 + 10 + 140 + 25 = 220, a
// slugging of 0.400.
void finish_rates(BATTING_RATES* line)
{
    line->at_bats = 550;
    line->plate_appearances = 550 + line->walks + line->hit_by_pitch;
    line->average = line->hits / 550.0;
    line->slugging = (3 * line->home_runs + 2 * line->triples + line->hits + line->doubles) / 550.0;
    line->on_base =
        line->plate_appearances > 0 ? (line->walks + line->hits + line->hit_by_pitch) / line->plate_appearances : 0.0;
}

// The primary position from the real fielding of the coming season: most games, ties to
// the lower number, a pitcher whenever he pitched.
void choose_primary_position(const RATINGS_RECALCULATION_RULES& rules, PLAYER* player)
{
    // Slots 0 to 10 match the position numbers. Slot 0 is summed but cannot be chosen, as the
    // search below starts from 1.
    FIELDING_STATS season[11];
    for_each_line<BASIC_FIELDING_STATS>(player->real_fielding_records,
                                        [&](const BASIC_FIELDING_STATS& l)
                                        {
                                            if (l.year == rules.coming() && l.position >= 0 && l.position <= 10)
                                                season[l.position].add_basic(&l);
                                        });
    // Games pitched set the mark the other positions must beat: 30 games pitched and 12 at
    // position 7 keep him a pitcher, while 3 pitched and 90 at position 3 make him a 3. The strict
    // comparison below leaves ties with the lower number.
    int32_t best = std::max(season[1].g, 0);
    // Without a game from 1 to 10 in the coming season he keeps the position he already had.
    int32_t choice = season[1].g >= 1 ? 1 : player->position;
    for (int32_t p = 2; p <= 10; ++p)
        if (season[p].g > best)
        {
            best = season[p].g;
            choice = p;
        }
    player->position = static_cast<uint8_t>(choice);
}

// A pitcher's role from his real pitching of the coming season; false when he has none.
bool choose_pitching_role(const RATINGS_RECALCULATION_RULES& rules, PLAYER* player)
{
    PITCHING_STATS season;
    for_each_line<BASIC_PITCHING_STATS>(player->real_pitching_records,
                                        [&](const BASIC_PITCHING_STATS& l)
                                        {
                                            if (l.year == rules.coming())
                                                season.add_basic(&l);
                                        });
    // The role is left as it was here. The current ratings use the false result to stop before
    // their pitching part.
    if (season.g <= 0)
        return false;
    // Role 11 is the one pitching_line treats as a starter. Half the games is enough: 20 starts in
    // 40 games give 11, 19 starts give 12.
    player->role = season.gs >= season.g / 2 ? 11 : 12;
    return true;
}


// A missing database, a club id of zero or less and an unknown club end in a null park, which
// callers take as no park adjustment.
const PARK* park_of(const DATABASE* database, int32_t team_id)
{
    if (database == nullptr || team_id <= 0)
        return nullptr;
    const TEAM* team = database->get_team(team_id);
    return team != nullptr ? database->get_park(team->park_id) : nullptr;
}

// Turns steal attempts into speed. The first row whose limit lies above the attempts is taken, and
// a random draw from its spread is added to its base.
struct SPEED_ROW
{
    double below;
    int32_t base;
    int32_t spread;
};
// Must stay in rising order of the limit, since the search stops at the first match. Ten attempts
// pass the row limited to 9 and stop at the one limited to 12, for a base of 60. Attempts of 80 or
// more match nothing and are handled by the caller.
constexpr SPEED_ROW SPEED_ROWS[] = {
    {2, 5, 5},     {3, 10, 10},   {5, 20, 10},   {7, 30, 10},   {9, 40, 10},   {12, 60, 10},  {15, 80, 10},
    {18, 100, 10}, {22, 110, 10}, {25, 120, 10}, {30, 135, 10}, {32, 145, 10}, {35, 155, 10}, {40, 165, 10},
    {45, 175, 10}, {50, 185, 10}, {55, 195, 10}, {60, 200, 10}, {70, 210, 10}, {80, 220, 10},
};

// The caught stealing a season before the counts were kept probably had, from how often
// its runner scored once on base; none when he was never on or never scored.
int32_t estimated_caught_stealing(const BASIC_BATTING_STATS& l)
{
    // A recorded count shuts the estimate off. The caller adds this result to a sum that already
    // holds the line's own count, so a season with real figures must give zero here or it would be
    // counted twice.
    if (l.year > 1950 || l.cs != 0)
        return 0;
    return historical_running::estimate_caught_stealing(l.sb, l.r, l.h, l.bb, l.hr);
}

// Infield and pitcher rows of the fielding scale.
struct INFIELD_ROW
{
    // The position, the slope infield_fielding_quality uses below the league's range, and the
    // ceiling the resulting quality is clamped to.
    int32_t position;
    double k;
    double upper;
};
// The order is a ranking: the fielding step walks it from the front and rates only the first
// position with experience above 100, so shortstop goes before third, second, first and the mound.
constexpr INFIELD_ROW INFIELD_ROWS[] = {{6, 16.5, 12}, {5, 15.5, 12}, {4, 20, 11}, {3, 20, 11}, {1, 13.5, 11}};

// A pitcher's quality is held by the innings he has pitched in the season.
double pitcher_innings_cap(int32_t innings)
{
    // Steps, not a slope: 39 innings cap the quality at 6 and 40 at 7. From 150 innings on the
    // value is so high that the clamp already made by the caller decides.
    if (innings < 20)
        return 5;
    if (innings < 40)
        return 6;
    if (innings < 80)
        return 7;
    if (innings < 120)
        return 8;
    if (innings < 150)
        return 9;
    return 1e9;
}

// How a season of the window counts in the coming one's rating: at the coming season's
// level, or as played where the league's era step carries the year's change.
RECALCULATION_ERA_SCALE window_era_scale(const RATINGS_RECALCULATION_RULES& rules,
                                         const RATINGS_RECALCULATION& reference, int32_t year)
{
    return rules.at_coming_level ? get_recalculation_era_scale(reference, year, rules.coming())
                                 : RECALCULATION_ERA_SCALE();
}

// A line of another season of the window as it would have read in the coming one.
void bring_to_season(BASIC_BATTING_STATS* l, const RECALCULATION_ERA_SCALE& f);
void bring_to_season(BASIC_PITCHING_STATS* l, const RECALCULATION_ERA_SCALE& f);
} // namespace ratings_recalculation_impl

namespace rri = ratings_recalculation_impl;

// Settings are read once, so the steps of a run agree with each other even though the ratings they
// write change meanwhile. Without a world, the at-bat and innings thresholds and the platoon flag
// keep the record's defaults.
RATINGS_RECALCULATION_RULES get_ratings_recalculation_rules(const LEAGUE& league, const WORLD* world,
                                                            RECALCULATION_OCCASION occasion)
{
    RATINGS_RECALCULATION_RULES r;
    // Only at creation are the neighbouring seasons rescaled to the coming one; window_era_scale
    // reads this flag for batting and pitching alike.
    r.at_coming_level = occasion == RECALCULATION_OCCASION::creation;
    r.last_season = league.historical_year;
    r.window = league.rules_recalc_years;
    r.double_weight = league.rules_double_weight_current_year;
    r.neutralized = league.rules_ratings_on_neutralized_stats;
    // A league without totals would give zero here, and pitching_line divides by this value to
    // work strikeouts back from hits.
    r.babip = league.league_totals_babip > 0 ? league.league_totals_babip : 0.296;
    r.games = league.rules_schedule_games_per_team;
    r.errors_modifier = league.league_totals_mod_errors > 0 ? league.league_totals_mod_errors : 1.0;
    // The coming season's steals, which the runners' double-steal credits follow: the line
    // an import computed for it, else the shipped one (a league of no game reads none).
    if (const DATABASE* database = database_of_league(&league); database != nullptr)
    {
        std::string era;
        int32_t used = 0;
        // The shipped line is searched only when no imported one is found. With neither, or
        // without a database, steals_per_first keeps its default.
        if (find_imported_era_line(database, league.historical_year + 1, &era) ||
            find_shipped_era_stats_line(league.historical_year + 1, &era, &used))
            r.steals_per_first = historical_running::steals_per_first_of_era_line(era);
    }
    // The durability step divides the schedule by this number, so it must not be zero. The upper
    // limit keeps the expected starts of one pitcher from falling below a fifth of the schedule.
    r.rotation = std::clamp<int32_t>(league.strategy_rotation_size, 1, 5);
    // The runners are rated for the habit of running of the season they are rated for: a
    // league whose strategy follows the era takes the coming season's at its turn.
    r.stealing_tendency = league.rules_auto_adjust_strategy
                              ? LEAGUE::get_era_stealing_tendency(league.historical_year + 1)
                              : league.strategy_stealing;
    if (world != nullptr)
    {
        r.min_ab_for_full_stats = world->adjust_hitters_at_bats;
        r.min_ab_for_own_stats = world->weaken_hitters_at_bats;
        r.min_ip_for_full_stats = world->adjust_pitchers_innings;
        r.min_ip_for_own_stats = world->weaken_pitchers_innings;
        r.platoon_splits = world->use_platoon_splits != 0;
    }
    return r;
}

// Gathers, in several passes over the players, the league figures the single player is measured
// against. It must finish before anyone is rated: it reads the players' present position and
// ground_fly, which the rating steps then overwrite. The batting totals stay raw sums until the
// end, where they are put on the 550 at-bat scale that the line builders expect.
void build_ratings_recalculation(const RATINGS_RECALCULATION_RULES& rules, const std::vector<PLAYER*>& players,
                                 RATINGS_RECALCULATION* out, const DATABASE* database)
{
    *out = RATINGS_RECALCULATION();
    const int32_t y = rules.coming();
    // Position 10 is left out of the league's totals, though the players' own tables have a slot
    // for it.
    auto add_fielding = [out](const BASIC_FIELDING_STATS& l)
    {
        if (l.position >= 0 && l.position <= 9)
            out->fielding[l.position].add_basic(&l);
    };
    // The coming season's batting and fielding of the league's players.
    for (const PLAYER* p : players)
    {
        rri::for_each_line<BASIC_BATTING_STATS>(rri::basis_batting(*p, rules),
                                                [&](const BASIC_BATTING_STATS& l)
                                                {
                                                    if (l.year == y)
                                                        out->batting.add_basic(&l);
                                                });
        rri::for_each_line<BASIC_FIELDING_STATS>(rri::basis_fielding(*p, rules),
                                                 [&](const BASIC_FIELDING_STATS& l)
                                                 {
                                                     if (l.year == y)
                                                         add_fielding(l);
                                                     // Catchers' throws are gathered over the whole
                                                     // window, unlike the totals above, which take the
                                                     // coming season alone. A catcher's own window is
                                                     // later compared with them, so both sides must cover
                                                     // the same years.
                                                     if (l.position != 2 || !rules.in_window(l.year))
                                                         return;
                                                     FIELDING_STATS& throws = out->catcher_window_throws;
                                                     // Under double weight the coming season goes round
                                                     // twice, just as recalculate_fielding_ratings adds a
                                                     // catcher's own line twice. Dropping it on one side
                                                     // only would skew the comparison.
                                                     for (int32_t k = l.year == y && rules.double_weight ? 2 : 1; k > 0; --k)
                                                         throws.sba += l.sba, throws.rto += l.rto;
                                                 });
    }
    // The coming season's pitching lines of the league's players, else (too few) the
    // season just played: what a pitcher's hits on balls in play are measured against.
    PITCHING_STATS pitched;
    // The first pass takes the coming season from the chosen basis. The second runs only if that
    // gave fewer than 1000 at-bats, reads the yearly records instead, and starts from an empty
    // sum, so the two seasons are not mixed.
    for (int32_t season : {y, rules.last_season})
    {
        if (pitched.ab >= 1000)
            break;
        pitched = PITCHING_STATS();
        for (const PLAYER* p : players)
            rri::for_each_line<BASIC_PITCHING_STATS>(season == y ? rri::basis_pitching(*p, rules)
                                                                 : p->yearly_pitching_records,
                                                     [&](const BASIC_PITCHING_STATS& l)
                                                     {
                                                         if (l.year == season)
                                                             pitched.add_basic(&l);
                                                     });
    }
    // At-bats less strikeouts and homers are the balls in play. With 34000 at-bats, 6000
    // strikeouts, 1000 homers and 9000 hits this is 8000 / 27000, about 0.296. With nothing in
    // play the default stays.
    if (const double in_play = static_cast<double>(pitched.ab) - pitched.k - pitched.hra; in_play > 0)
        out->pitchers_babip = (pitched.ha - pitched.hra) / in_play;
    for (const PLAYER* p : players)
        rri::for_each_line<BASIC_PITCHING_STATS>(rri::basis_pitching(*p, rules),
                                                 [&](const BASIC_PITCHING_STATS& l)
                                                 {
                                                     if (l.year != y || l.team_id <= 0)
                                                         return;
                                                     // The park adjustment rewrites the line it is given,
                                                     // and the player's record must stay as it was for
                                                     // later runs.
                                                     BASIC_PITCHING_STATS copy(l);
                                                     if (!rules.neutralized)
                                                         if (const PARK* park = rri::park_of(database, l.team_id))
                                                             p->park_adjust_pitching_line(&copy, park);
                                                     // One total per club, gathered over the pitchers who
                                                     // threw for it, so that a pitcher can later be
                                                     // compared with men who had the same fielders behind
                                                     // them. Lines without a club were left out above, as
                                                     // they have no staff to belong to.
                                                     RATINGS_RECALCULATION::CLUB_BALLS_IN_PLAY& club =
                                                         out->club_balls_in_play[l.team_id];
                                                     club.hits += copy.ha - copy.hra;
                                                     club.balls += copy.ab - copy.k - copy.hra;
                                                 });
    // The staff's ground-ball tendencies as this rebuild finds them (drawn at the import,
    // fitted by the last rebuild), weighted by the coming season's at-bats against.
    double weight = 0, tendency = 0, steps = 0;
    // At-bats as weights let a regular count for more than a man with a few outings: a tendency of
    // 60 over 600 at-bats and 40 over 200 give (36000 + 8000) / 800 = 55. The steps are averaged
    // by themselves instead of being taken from the mean tendency. With no at-bats at all both
    // means keep their defaults.
    for (const PLAYER* p : players)
    {
        if (p->position != 1)
            continue;
        double at_bats = 0;
        rri::for_each_line<BASIC_PITCHING_STATS>(rri::basis_pitching(*p, rules),
                                                 [&](const BASIC_PITCHING_STATS& l)
                                                 {
                                                     if (l.year == y)
                                                         at_bats += l.ab;
                                                 });
        const int32_t ground_fly = p->pitching_ratings_misc.ground_fly;
        weight += at_bats;
        tendency += at_bats * ground_fly;
        steps += at_bats * ground_fly_steps(ground_fly);
    }
    if (weight > 0)
    {
        out->mean_ground_fly = tendency / weight;
        out->mean_ground_fly_steps = steps / weight;
    }

    // Too little of it to measure against: the season just played counts too.
    if (out->batting.ab < 1000)
        for (const PLAYER* p : players)
        {
            // These lines are added to the few of the coming season, not put in their place. The
            // fielding follows the batting's shortage without a test of its own, so both
            // references cover the same seasons.
            rri::for_each_line<BASIC_BATTING_STATS>(p->yearly_batting_records,
                                                    [&](const BASIC_BATTING_STATS& l)
                                                    {
                                                        if (l.year == rules.last_season)
                                                            out->batting.add_basic(&l);
                                                    });
            rri::for_each_line<BASIC_FIELDING_STATS>(p->yearly_fielding_records,
                                                     [&](const BASIC_FIELDING_STATS& l)
                                                     {
                                                         if (l.year == rules.last_season)
                                                             add_fielding(l);
                                                     });
        }
    // The league's range counts double plays, on whole innings: the same measure as the
    // players' own and the import's, so a player re-rated on the same lines stays put.
    for (int32_t p = 1; p <= 9; ++p)
        if (out->fielding[p].ip != 0)
            out->fielding[p].range =
                (out->fielding[p].a + out->fielding[p].po + out->fielding[p].dp) * 9.0 / out->fielding[p].ip;

    // The three best qualified range factors of each position.
    for (auto& row : fielding_range_benchmarks)
        row[0] = row[1] = row[2] = 0;
    // The same window and the same double weight apply here as in recalculate_fielding_ratings, so
    // a benchmark and the range held against it are counted alike. Double plays are included for
    // the same reason.
    for (const PLAYER* p : players)
    {
        FIELDING_STATS own[10];
        rri::for_each_line<BASIC_FIELDING_STATS>(rri::basis_fielding(*p, rules),
                                                 [&](const BASIC_FIELDING_STATS& l)
                                                 {
                                                     if (!rules.in_window(l.year) || l.position < 0 || l.position > 9)
                                                         return;
                                                     own[l.position].add_basic(&l);
                                                     if (l.year == y && rules.double_weight)
                                                         own[l.position].add_basic(&l);
                                                 });
        for (int32_t i = 1; i <= 9; ++i)
        {
            if (own[i].ip <= 0)
                continue;
            const double r = (own[i].a + own[i].po + own[i].dp) * 9.0 / own[i].ip;
            // Innings over the window, the coming season counted twice under double weight. With
            // 162 games a pitcher needs more than 162 and a fielder more than 810; a short stint
            // with a freak range factor thus sets no benchmark.
            const int32_t limit = i == 1 ? rules.games : 5 * rules.games;
            if (own[i].ip <= limit)
                continue;
            double* slot = fielding_range_benchmarks[i];
            if (r > slot[0])
                slot[0] = r;
            else if (r > slot[1])
                slot[1] = r;
            else if (r > slot[2])
                slot[2] = r;
        }
    }
    for (int32_t i = 1; i <= 9; ++i)
    {
        double* slot = fielding_range_benchmarks[i];
        slot[0] = (slot[0] + slot[1] + slot[2]) / 3;
    }

    // Each season of the window as the league's players batted it.
    for (int32_t season = y - rules.window; season <= y + rules.window; ++season)
    {
        // With a window of 2 and a coming season of 1950, lines for 1948 to 1952 are stored. A
        // season with few or no at-bats is stored too; get_recalculation_era_scale turns it down
        // by its own minimum.
        RECALCULATION_SEASON_LINE line;
        line.year = season;
        for (const PLAYER* p : players)
            rri::for_each_line<BASIC_BATTING_STATS>(rri::basis_batting(*p, rules),
                                                    [&](const BASIC_BATTING_STATS& l)
                                                    {
                                                        if (l.year != season)
                                                            return;
                                                        line.ab += l.ab;
                                                        line.h += l.h;
                                                        line.d += l.d;
                                                        line.t += l.t;
                                                        line.hr += l.hr;
                                                        line.bb += l.bb;
                                                        line.hp += l.hp;
                                                        line.k += l.k;
                                                    });
        out->seasons.push_back(line);
    }

    // The league line per 550 at-bats; without at-bats it stays as summed.
    BATTING_STATS& b = out->batting;
    if (b.ab > 0)
    {
        // With 34000 at-bats f is about 0.0162, so 9000 hits become 146. This must follow the test
        // for 1000 at-bats above, which needs the raw sum. Counts not listed here remain raw and
        // must not be read as rates.
        const double f = 550.0 / b.ab;
        b.ab = 550;
        b.h = round_to_long(b.h * f);
        b.d = round_to_long(b.d * f);
        b.t = round_to_long(b.t * f);
        b.hr = round_to_long(b.hr * f);
        b.bb = round_to_long(b.bb * f);
        b.hp = round_to_long(b.hp * f);
        b.k = round_to_long(b.k * f);
        b.pa = b.ab + b.bb + b.hp;
    }
}

// Trusts a player's counts by the size of the sample. With thresholds of 100 and 300, a man with
// 80 at-bats gets a share of the league's line, one with 200 keeps his own rates inside a band
// around the league's, and one with 400 keeps them as they are. No at-bats, or a pitcher below the
// upper threshold, gives a weak random line. The league line must already be per 550 at-bats.
BATTING_RATES potential_batting_line(const BATTING_STATS& total, bool pitcher, const BATTING_STATS& league,
                                     const RATINGS_RECALCULATION_RULES& rules)
{
    BATTING_RATES line;
    const double ab = total.ab;
    if (ab < 1 || (pitcher && ab < rules.min_ab_for_full_stats))
    {
        line.hits = 70 + rri::rnd(20);
        line.doubles = 7 + rri::rnd(5);
        line.triples = 2 - rri::rnd(2);
        line.home_runs = rri::rnd(3) == 1 ? 1 : 0;
        line.strikeouts = 220;
        line.walks = 20;
        line.hit_by_pitch = 1;
    }
    else if (ab < rules.min_ab_for_own_stats)
    {
        // About half of the league's production. A draw of 50 makes f 0.5: 140 league hits become
        // 98, since hits get 0.2 more, and 90 strikeouts become 180, since they are divided by f
        // and so move the other way.
        const double f = rri::rnd(100) / 1000.0 + 0.45;
        line.hits = round_to_long(league.h * (f + 0.2));
        line.doubles = round_to_long(league.d * f);
        line.triples = round_to_long(league.t * f);
        line.home_runs = round_to_long(league.hr * f) / (pitcher ? 3.0 : 1.5);
        line.strikeouts = round_to_long(league.k / f);
        line.walks = round_to_long(league.bb * f);
        line.hit_by_pitch = round_to_long(league.hp * f);
    }
    else if (ab >= rules.min_ab_for_full_stats)
    {
        // His own rates, stretched or shrunk to 550 at-bats: 80 hits in 300 at-bats become 147.
        const double s = 550.0 / ab;
        line.hits = round_to_long(total.h * s);
        line.doubles = round_to_long(total.d * s);
        line.triples = round_to_long(total.t * s);
        line.home_runs = round_to_long(total.hr * s);
        line.strikeouts = round_to_long(total.k * s);
        // Applies to the full sample alone; in the banded case below, the league's own count sets
        // the limit.
        if (!pitcher && line.strikeouts > 150)
            line.strikeouts = 150;
        line.walks = round_to_long(total.bb * s);
        line.hit_by_pitch = round_to_long(total.hp * s);
    }
    else
    {
        const double s = 550.0 / ab;
        // The band is drawn once and serves the whole line. Draws of 50 give 0.75 and 1.05, so
        // against 140 league hits his own are held between 105 and 147. A count the league does
        // not have at all makes both limits zero, and his with them.
        const double lo = rri::rnd(100) / 1000.0 + 0.7;
        const double hi = rri::rnd(100) / 1000.0 + 1.0;
        auto banded = [&](double own, double lg) { return rri::bound(round_to_long(own * s), lo * lg, hi * lg); };
        line.hits = banded(total.h, league.h);
        line.doubles = banded(total.d, league.d);
        line.triples = banded(total.t, league.t);
        line.home_runs = banded(total.hr, league.hr);
        line.strikeouts = banded(total.k, league.k);
        line.walks = banded(total.bb, league.bb);
        line.hit_by_pitch = banded(total.hp, league.hp);
    }
    rri::finish_rates(&line);
    return line;
}

// Climbs the same ladder as potential_batting_line but asks less of pitchers. With a lower
// threshold of 100, a pitcher gets the random line below 20 at-bats and the league's share below
// 50, while another player needs 100 to be read on his own record.
BATTING_RATES current_batting_line(const BATTING_STATS& total, bool pitcher, const BATTING_STATS& league,
                                   const RATINGS_RECALCULATION_RULES& rules)
{
    BATTING_RATES line;
    const double ab = total.ab;
    const int32_t own = rules.min_ab_for_own_stats;
    if (ab < 1 || (pitcher && ab < own / 5))
    {
        line.hits = 70 + rri::rnd(20);
        line.doubles = 7 + rri::rnd(5);
        line.triples = 2 - rri::rnd(2);
        line.home_runs = rri::rnd(6) == 1 ? 1 : 0;
        // Twice the league's count, so it follows the season's level, where the potential line
        // uses a fixed number.
        line.strikeouts = 2.0 * league.k;
        line.walks = 20;
        line.hit_by_pitch = 1;
    }
    else if ((!pitcher && ab < own) || (pitcher && ab < own / 2))
    {
        const double f = rri::rnd(100) / 1000.0 + 0.45;
        line.hits = round_to_long(league.h * (f + 0.2));
        line.doubles = round_to_long(league.d * f);
        line.triples = round_to_long(league.t * f);
        // A pitcher with a short record gets one homer whatever the league hits.
        line.home_runs = pitcher ? 1 : round_to_long(league.hr * f);
        line.strikeouts = round_to_long(league.k / f);
        line.walks = round_to_long(league.bb * f);
        line.hit_by_pitch = round_to_long(league.hp * f);
    }
    else if (ab >= rules.min_ab_for_full_stats)
    {
        const double s = 550.0 / ab;
        line.hits = round_to_long(total.h * s);
        line.doubles = round_to_long(total.d * s);
        line.triples = round_to_long(total.t * s);
        line.home_runs = round_to_long(total.hr * s);
        line.strikeouts = round_to_long(total.k * s);
        if (!pitcher && line.strikeouts > 150)
            line.strikeouts = 150;
        // Comes after the cap, so a position player can end at 157.5 but no higher in this case.
        line.strikeouts *= 1.05;
        line.walks = round_to_long(total.bb * s);
        line.hit_by_pitch = round_to_long(total.hp * s);
    }
    else
    {
        const double s = 550.0 / ab;
        const double lo = rri::rnd(100) / 1000.0 + 0.7;
        // The upper limit starts 0.2 higher than in the potential line. Hits and homers take that
        // 0.2 off again: a draw of 50 makes hi 1.25, which holds doubles or walks to 1.25 times
        // the league's but hits to 1.05 times.
        const double hi = rri::rnd(100) / 1000.0 + 1.2;
        auto banded = [&](double own_count, double lg) { return rri::bound(round_to_long(own_count * s), lo * lg, hi * lg); };
        line.hits = rri::bound(round_to_long(total.h * s), lo * league.h, (hi - 0.2) * league.h);
        line.doubles = banded(total.d, league.d);
        line.triples = banded(total.t, league.t);
        // The upper limit holds for everyone, the lower one only for position players. A pitcher
        // without a homer is therefore not lifted toward the league's power.
        line.home_runs = std::min<double>(round_to_long(total.hr * s), (hi - 0.2) * league.hr);
        if (!pitcher && line.home_runs < lo * league.hr)
            line.home_runs = lo * league.hr;
        line.strikeouts = banded(total.k, league.k);
        line.walks = banded(total.bb, league.bb);
        line.hit_by_pitch = banded(total.hp, league.hp);
    }
    rri::finish_rates(&line);
    // The early seasons' hit batsmen are not to be trusted: the era's usual count.
    if (rules.last_season < 1886)
        line.hit_by_pitch = 6;
    return line;
}

// Builds a pitcher's line per 550 at-bats against him. The league's batting line is the yardstick,
// since what the batters hit is what the pitchers allow. The two cases with too little record set
// hits and derive strikeouts from them; the two that read his own record set strikeouts, homers,
// walks and hit batters and leave hits untouched. The current ratings bring his hits on balls in
// play in separately.
PITCHING_RATES pitching_line(const PITCHING_STATS& total, int32_t position, int32_t role, const BATTING_STATS& league,
                             const RATINGS_RECALCULATION_RULES& rules, bool current)
{
    PITCHING_RATES line;
    line.at_bats = 550;
    const double ab = total.ab;
    const int32_t ip = total.ip;
    // iw is taken off here, just as ibb is taken off the batters' walks before their line is
    // built, so both sides count the same kind of walk.
    const double walks = static_cast<double>(total.bb) - total.iw;
    const bool starter = role == 11;
    // A starter needs four times the innings. With thresholds of 20 and 50, a reliever is read on
    // his own record from 20 innings and whole from 50, a starter from 80 and 200. The role must
    // therefore be settled before this is called.
    const int32_t own = starter ? 4 * rules.min_ip_for_own_stats : rules.min_ip_for_own_stats;
    const int32_t full = starter ? 4 * rules.min_ip_for_full_stats : rules.min_ip_for_full_stats;
    // Works backwards: hits other than homers, divided by the league's average on balls in play,
    // give the balls in play, and what is left of 550 at-bats must be strikeouts. 140 hits with 14
    // homers at 0.300 give 550 - 14 - 420 = 116. Many hits can push the result below zero, hence
    // the floor of 10.
    auto strikeouts_from_hits = [&](double hits, double home_runs)
    { return std::max(10.0, 550.0 - home_runs - (hits - home_runs) / rules.babip); };
    // A man of another position who pitched is held to the plain upper threshold, without the
    // starters' factor of four. The line is a poor one: a draw of 10 would make 140 league hits
    // 203, with twice the league's homers.
    if (ab < 1 || (position > 1 && ip < rules.min_ip_for_full_stats))
    {
        line.hits = round_to_long(league.h * (rri::rnd(10) / 100.0 + 1.35));
        line.home_runs = 2.0 * league.hr;
        line.strikeouts = strikeouts_from_hits(line.hits, line.home_runs);
        line.walks = round_to_long(league.bb * (rri::rnd(25) / 100.0 + 1.75));
        line.hit_batters = 15 + rri::rnd(5);
    }
    else if (ip < own)
    {
        // Above the league in everything he allows: a draw of 50 makes f 1.35, so 140 hits become
        // 189. Strikeouts are not scaled by f but follow from the hits.
        const double f = rri::rnd(100) / 1000.0 + 1.3;
        line.hits = round_to_long(league.h * f);
        line.home_runs = round_to_long(league.hr * f);
        line.strikeouts = strikeouts_from_hits(line.hits, line.home_runs);
        line.walks = round_to_long(league.bb * f);
        line.hit_batters = league.hp;
    }
    else if (ip < full)
    {
        const double s = 550.0 / ab;
        // Draws of 50 give a band from 0.95 to 1.25 times the league's count. One band serves
        // strikeouts as well as homers and walks, so good and bad figures alike are kept near the
        // league's.
        const double lo = rri::rnd(100) / 1000.0 + 0.9;
        const double hi = rri::rnd(100) / 1000.0 + 1.2;
        auto banded = [&](double value, double lg) { return rri::bound(round_to_long(value * s), lo * lg, hi * lg); };
        line.strikeouts = banded(total.k, league.k);
        // In a league with very few strikeouts the band itself lies below 10, so the floor is
        // needed after it.
        if (current && line.strikeouts < 10)
            line.strikeouts = 10;
        line.home_runs = banded(total.hra, league.hr);
        line.walks = banded(walks, league.bb);
        line.hit_batters = banded(total.hp, league.hp);
    }
    else
    {
        const double s = 550.0 / ab;
        line.strikeouts = std::max(10, round_to_long(total.k * s));
        line.home_runs = round_to_long(total.hra * s);
        line.walks = round_to_long(walks * s);
        line.hit_batters = round_to_long(total.hp * s);
    }
    // Holds for the four cases above: a pitcher who allowed no homer in a league of 15 still gets
    // 5, and nobody gets more than 25. Batters faced are summed afterwards, when walks and hit
    // batters are settled.
    line.home_runs = std::min(std::max(line.home_runs, league.hr / 3.0), 25.0);
    line.batters_faced = 550 + line.walks + line.hit_batters;
    return line;
}

// Adds the counts that pitching_line does not set and tilts the others by the rules he pitched
// under. It needs the finished batters_faced of that line, and the same totals the line was made
// from.
void finish_current_pitching_line(PITCHING_RATES* line, const PITCHING_STATS& total, bool designated_hitter,
                                  const RATINGS_RECALCULATION_RULES& rules)
{
    // Scales by batters faced and not by at-bats: 600 on the line against 900 real ones make r
    // 2/3, so 6 balks become 4. Where no batters faced are recorded the raw counts are used.
    const double r = total.bf >= 1 ? line->batters_faced / total.bf : 1.0;
    line->hit_batters = std::min(round_to_long(total.hp * r), 10);
    int32_t wild = round_to_long(total.wp * r);
    if (wild > 8)
        wild -= 3;
    line->wild_pitches = std::min(wild, 6);
    line->balks = std::min(round_to_long(total.bk * r), 5);
    line->walks *= 0.98;
    // Without a designated hitter a pitcher also faces other pitchers, so the same record is worth
    // less. 100 strikeouts become 106.1 with one and 100.9 without, and 50 walks become 49 or,
    // after the further 1.07, 52.4.
    if (designated_hitter)
    {
        line->strikeouts *= 1.03 * 1.03;
        line->home_runs *= 0.98 * 0.98;
    }
    else
    {
        line->strikeouts *= 1.03 * 0.98;
        line->home_runs *= 0.98 * 1.02;
        line->walks *= 1.07;
    }
    // Comes last so that it replaces the count scaled above.
    if (rules.last_season < 1886)
        line->hit_batters = 6;
}

// Sets the talent ratings and their targets. Lines are brought to the coming season's level where
// the rules ask for it, but get no park adjustment and no double weight, unlike those of the
// current ratings.
void calculate_potential_ratings_from_stats(const RATINGS_RECALCULATION_RULES& rules,
                                            const RATINGS_RECALCULATION& reference, PLAYER* player)
{
    rri::choose_primary_position(rules, player);
    // Few seasons are taken whole; a longer career is read around the coming season.
    auto chosen = [&rules](const PTRARRAY& list, auto add)
    {
        // Counts the entries of the list, not the years, and empty entries too. With two entries
        // both are used however far they lie from the coming season; from three on, only those in
        // the window are.
        const bool whole = list.count < 3;
        for (int32_t i = 0; i < list.count; ++i)
            if (list.items[i] != nullptr)
                add(list.items[i], whole);
    };
    // The seasons around the coming one count at its level here too, as they do for the
    // current ratings: development moves a man toward these, and talent read at the
    // neighbours' level would carry him there through the season.
    BATTING_STATS batting;
    chosen(rri::basis_batting(*player, rules),
           [&](void* item, bool whole)
           {
               const auto* l = static_cast<const BASIC_BATTING_STATS*>(item);
               if (!whole && !rules.in_window(l->year))
                   return;
               BASIC_BATTING_STATS copy(*l);
               rri::bring_to_season(&copy, rri::window_era_scale(rules, reference, l->year));
               batting.add_basic(&copy);
           });
    // No batting games in the chosen lines ends the method, pitching included, and the talent
    // ratings stay as they were. Only the position may have changed by then.
    if (batting.g == 0)
        return;
    batting.bb -= batting.ibb;
    const bool pitcher = player->position == 1;
    BATTING_RATES line = potential_batting_line(batting, pitcher, reference.batting, rules);
    PLAYER::batting_rates_to_ratings(&line, &player->batting_ratings_talent);
    player->batting_talent_target = player->batting_ratings_talent;

    // The result is not needed: a pitcher without a game in the coming season keeps his former
    // role, and that role still picks the innings thresholds in pitching_line.
    if (pitcher)
        rri::choose_pitching_role(rules, player);
    PITCHING_STATS pitching;
    chosen(rri::basis_pitching(*player, rules),
           [&](void* item, bool whole)
           {
               const auto* l = static_cast<const BASIC_PITCHING_STATS*>(item);
               if (!whole && !rules.in_window(l->year))
                   return;
               BASIC_PITCHING_STATS copy(*l);
               rri::bring_to_season(&copy, rri::window_era_scale(rules, reference, l->year));
               pitching.add_basic(&copy);
           });
    if (pitching.g == 0)
        return;
    const PITCHING_RATES pitch = pitching_line(pitching, player->position, player->role, reference.batting, rules, false);
    PLAYER::pitching_rates_to_ratings(&pitch, &player->pitching_ratings_talent);
    // Only these three are carried over; the rest of the target keeps its values.
    player->pitching_talent_target.stuff = player->pitching_ratings_talent.stuff;
    player->pitching_talent_target.control = player->pitching_ratings_talent.control;
    player->pitching_talent_target.movement = player->pitching_ratings_talent.movement;
}

// Finds how much more or less often the league's batters did each thing in one season than in
// another, per at-bat. 300 homers in the first and 450 in the second, both in 30000 at-bats, give
// 1.5. Equal years, a year that was not gathered and a season with too few at-bats give the
// default scale.
RECALCULATION_ERA_SCALE get_recalculation_era_scale(const RATINGS_RECALCULATION& reference, int32_t from,
                                                    int32_t to)
{
    RECALCULATION_ERA_SCALE scale;
    const RECALCULATION_SEASON_LINE* a = nullptr;
    const RECALCULATION_SEASON_LINE* b = nullptr;
    for (const RECALCULATION_SEASON_LINE& line : reference.seasons)
    {
        if (line.year == from)
            a = &line;
        if (line.year == to)
            b = &line;
    }
    // Fewer at-bats than a few clubs' season measure a sample, not an era.
    constexpr double FEWEST_AT_BATS = 20000;
    if (from == to || a == nullptr || b == nullptr || a->ab < FEWEST_AT_BATS || b->ab < FEWEST_AT_BATS)
        return scale;
    // Rare events jump about from year to year, so a factor stays between one half and two: 10
    // triples against 40 at equal at-bats give 2, not 4. A count missing in either season gives 1,
    // which keeps the player's own figure instead of wiping it out.
    auto ratio = [&](double to_count, double from_count)
    { return to_count > 0 && from_count > 0 ? std::clamp(to_count / b->ab / (from_count / a->ab), 0.5, 2.0) : 1.0; };
    scale.h = ratio(b->h, a->h);
    scale.d = ratio(b->d, a->d);
    scale.t = ratio(b->t, a->t);
    scale.hr = ratio(b->hr, a->hr);
    scale.bb = ratio(b->bb, a->bb);
    scale.hp = ratio(b->hp, a->hp);
    scale.k = ratio(b->k, a->k);
    return scale;
}

namespace ratings_recalculation_impl
{
// Rounds and then holds the result to what the count's own type can store. In an unsigned 8-bit
// count, 200 doubled would become 255 and not wrap round to 144.
template <typename COUNT> COUNT scaled_count(COUNT count, double factor)
{
    const double value = std::round(count * factor);
    return static_cast<COUNT>(std::clamp<double>(value, 0, std::numeric_limits<COUNT>::max()));
}

// A line of another season of the window as it would have read in the coming one.
void bring_to_season(BASIC_BATTING_STATS* l, const RECALCULATION_ERA_SCALE& f)
{
    // At-bats and games are left alone, so changing the counts is what changes the rates. ibb
    // takes the walks' factor because it is subtracted from them later and must shrink or grow
    // with them.
    l->h = scaled_count(l->h, f.h);
    l->d = scaled_count(l->d, f.d);
    l->t = scaled_count(l->t, f.t);
    l->hr = scaled_count(l->hr, f.hr);
    l->bb = scaled_count(l->bb, f.bb);
    l->ibb = scaled_count(l->ibb, f.bb);
    l->hp = scaled_count(l->hp, f.hp);
    l->k = scaled_count(l->k, f.k);
}
void bring_to_season(BASIC_PITCHING_STATS* l, const RECALCULATION_ERA_SCALE& f)
{
    // A pitcher's line takes the factors found from the batters, as the two are sides of the same
    // events. At-bats and innings stay, so the innings thresholds still see what he really
    // pitched.
    l->ha = scaled_count(l->ha, f.h);
    l->hra = scaled_count(l->hra, f.hr);
    l->bb = scaled_count(l->bb, f.bb);
    l->iw = scaled_count(l->iw, f.bb);
    l->hp = scaled_count(l->hp, f.hp);
    l->k = scaled_count(l->k, f.k);
}
} // namespace ratings_recalculation_impl

// Sets the overall ratings and their splits from the window, first batting, then pitching for
// those with position 1. Lines are copied, brought to the coming season's level where the rules
// ask for it, adjusted for the park unless neutralized, and only then added, so a doubled season
// enters both times with the same corrected counts.
void calculate_current_ratings_from_stats(const RATINGS_RECALCULATION_RULES& rules,
                                          const RATINGS_RECALCULATION& reference, const DATABASE* database,
                                          const LEAGUE* league, PLAYER* player)
{
    const int32_t y = rules.coming();
    rri::choose_primary_position(rules, player);
    if (player->position == 1)
    {
        // A hold of zero is taken as having no repertoire yet, so a pitcher re-rated every year
        // keeps his pitches. The other branch resets it to zero, and a man who turns pitcher later
        // gets a repertoire then.
        if (player->pitching_ratings_misc.hold == 0)
            generate_pitch_repertoire(player, false, get_creation_modifiers(league));
    }
    else
        player->pitching_ratings_misc.hold = 0;

    BATTING_STATS batting;
    rri::for_each_line<BASIC_BATTING_STATS>(rri::basis_batting(*player, rules),
                                            [&](const BASIC_BATTING_STATS& l)
                                            {
                                                if (!rules.in_window(l.year))
                                                    return;
                                                BASIC_BATTING_STATS copy(l);
                                                // The seasons around the coming one were played in
                                                // their own run environments: a line of the year after
                                                // counts as he would have hit in the coming season, so
                                                // the league plays at that season's level and not at
                                                // the mean of its neighbours'.
                                                rri::bring_to_season(&copy, rri::window_era_scale(rules, reference, l.year));
                                                if (!rules.neutralized)
                                                    if (const PARK* park = rri::park_of(database, l.team_id))
                                                        player->park_adjust_batting_line(&copy, park);
                                                batting.add_basic(&copy);
                                                // With one season on either side of the coming one,
                                                // this gives the coming season two shares of four.
                                                if (l.year == y && rules.double_weight)
                                                    batting.add_basic(&copy);
                                            });
    // Stops before the pitching part as well, leaving the overall ratings as they were.
    if (batting.g == 0)
        return;
    batting.bb -= batting.ibb;
    const bool pitcher = player->position == 1;
    BATTING_RATES line = current_batting_line(batting, pitcher, reference.batting, rules);
    PLAYER::batting_rates_to_ratings(&line, &player->batting_ratings_overall);
    set_batting_split_ratings(player, rules.platoon_splits, false);
    player->store_rating_ratios();
    player->apply_rating_ratios();

    // The role is chosen only for a pitcher, as the second test is not reached otherwise. A
    // pitcher without a game in the coming season keeps his pitching ratings.
    if (!pitcher || !rri::choose_pitching_role(rules, player))
        return;
    PITCHING_STATS pitching;
    // Once set it is not cleared: a single season of the window with a club whose sub-league uses
    // the designated hitter is enough. The club's record as it stands now is consulted, not the
    // rules of the line's own year.
    bool designated_hitter = false;
    rri::for_each_line<BASIC_PITCHING_STATS>(
        rri::basis_pitching(*player, rules),
        [&](const BASIC_PITCHING_STATS& l)
        {
            if (!rules.in_window(l.year))
                return;
            BASIC_PITCHING_STATS copy(l);
            rri::bring_to_season(&copy, rri::window_era_scale(rules, reference, l.year));
            if (!rules.neutralized)
            {
                const TEAM* team =
                    database != nullptr && l.team_id > 0 ? database->get_team(l.team_id) : nullptr;
                if (team != nullptr && league != nullptr)
                    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
                    {
                        const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]);
                        if (sub != nullptr && sub->designated_hitter && sub->sub_league_id == team->sub_league_id)
                            designated_hitter = true;
                    }
                if (const PARK* park = rri::park_of(database, l.team_id))
                    player->park_adjust_pitching_line(&copy, park);
            }
            pitching.add_basic(&copy);
            if (l.year == y && rules.double_weight)
                pitching.add_basic(&copy);
        });
    PITCHING_RATES pitch = pitching_line(pitching, player->position, player->role, reference.batting, rules, true);
    finish_current_pitching_line(&pitch, pitching, designated_hitter, rules);
    PLAYER::pitching_rates_to_ratings(&pitch, &player->pitching_ratings_overall);
    {
        // His hits on balls in play too: the game plays them back through his ratings,
        // the defence taking no part here.
        const BATTING_STATS& lg = reference.batting;
        // The league line is already per 550 at-bats here, so 15 homers give 15 / 550, about
        // 0.027. The two ground-ball means are those taken before any player was re-rated.
        PITCHING_FIT_LEAGUE fit;
        fit.home_runs_per_at_bat = lg.ab > 0 ? static_cast<double>(lg.hr) / lg.ab : 0.0;
        fit.mean_ground_fly = reference.mean_ground_fly;
        fit.mean_ground_fly_steps = reference.mean_ground_fly_steps;
        // His share of the league's pitchers' hits on balls in play, on the league's
        // level: both counted alike. His line is pulled toward the staffs he pitched for
        // in the coming season (weighed by his balls in play with each; else toward the
        // league's pitchers), whose fielders stood behind him, and a line too short to
        // tell his own takes theirs.
        const int32_t own = player->role == 11 ? 4 * rules.min_ip_for_own_stats : rules.min_ip_for_own_stats;
        const double pitchers = reference.pitchers_babip;
        double behind = pitchers;
        {
            // Weighs each club by his balls in play for it: 300 with a staff at 0.280 and 100 with
            // one at 0.300 give (84 + 30) / 400 = 0.285.
            double weight = 0, sum = 0;
            rri::for_each_line<BASIC_PITCHING_STATS>(
                rri::basis_pitching(*player, rules),
                [&](const BASIC_PITCHING_STATS& l)
                {
                    const auto club = reference.club_balls_in_play.find(l.team_id);
                    if (l.year != y || l.team_id <= 0 || club == reference.club_balls_in_play.end() ||
                        club->second.balls <= 0)
                        return;
                    // At least one, so that a line of nothing but strikeouts and homers still
                    // counts and the sum of weights cannot turn out zero or negative.
                    const double balls = std::max(1.0, static_cast<double>(l.ab) - l.k - l.hra);
                    weight += balls;
                    sum += balls * club->second.hits / club->second.balls;
                });
            if (weight > 0)
                behind = sum / weight;
        }
        double offset = 0.0;
        if (pitchers > 0)
        {
            double his = behind;
            if (pitching.ab >= 1 && pitching.ip >= own)
                his = pitcher_babip_of(pitching.ha, pitching.hra, pitching.ab, pitching.k, behind);
            // Turns the ratio to the league's pitchers into a distance from the league's average
            // on balls in play. 0.285 against 0.300, with babip at 0.296, gives 0.296 * (0.95 - 1)
            // = -0.0148. Without a pitchers' average the offset stays zero.
            offset = rules.babip * (his / pitchers - 1);
        }
        fit_pitching_ratings(player, pitch, offset, fit);
    }
    set_pitching_split_ratings(player, rules.platoon_splits, false);
    // Already done once after the batting; the pitching ratings have been written since, so a
    // pitcher needs it a second time.
    player->store_rating_ratios();
    player->apply_rating_ratios();
}

// Derives speed, stealing and baserunning from steals, bunting from sacrifices, durability from
// games, and endurance from innings per outing. Batting is read from the real records whatever
// basis the league rates on. The position must be settled beforehand, because pitchers are treated
// differently almost throughout.
void calculate_running_and_durability_ratings(const RATINGS_RECALCULATION_RULES& rules, PLAYER* player)
{
    const int32_t y = rules.coming();
    const int32_t y0 = rules.last_season;
    const bool pitcher = player->position == 1;
    BATTING_STATS total;
    int32_t last_played = 0;
    // The estimate is made line by line because it depends on the season's year and its own
    // counts; a sum over seasons could not tell which of them lacked a record.
    auto add_estimated = [&total](const BASIC_BATTING_STATS& l)
    {
        total.add_basic(&l);
        total.cs += rri::estimated_caught_stealing(l);
    };
    rri::for_each_line<BASIC_BATTING_STATS>(player->real_batting_records,
                                            [&](const BASIC_BATTING_STATS& l)
                                            {
                                                if (!pitcher && l.year <= y0)
                                                    last_played = l.year;
                                                if (l.year == y)
                                                    add_estimated(l);
                                            });
    // The sample widens until it has 300 at-bats: the coming season, then the window, then the
    // whole career. Each wider round starts from an empty sum, since it meets the earlier lines
    // again. A short career can still end below 300, which the limits further down allow for.
    if (total.ab < 300)
    {
        total = BATTING_STATS();
        rri::for_each_line<BASIC_BATTING_STATS>(player->real_batting_records,
                                                [&](const BASIC_BATTING_STATS& l)
                                                {
                                                    if (rules.in_window(l.year))
                                                        add_estimated(l);
                                                });
    }
    if (total.ab < 300)
    {
        total = BATTING_STATS();
        rri::for_each_line<BASIC_BATTING_STATS>(player->real_batting_records, add_estimated);
    }
    const double ab = total.ab, h = total.h, d = total.d, t = total.t, hr = total.hr, bb = total.bb, hp = total.hp,
                 sh = total.sh, sb = total.sb, cs = total.cs;
    // Where no plate appearances are recorded they are rebuilt from their parts.
    const double pa = total.pa > 0 ? total.pa : ab + bb + hp + total.sh + total.sf + total.ci;

    // Bunting, where the records count sacrifices.
    if (y0 < 1894)
        generate_bunting_and_hitter_type(player);
    else
    {
        player->batting_ratings_misc.bunt = 10;
        // No sacrifice in 200 or fewer appearances says nothing about his bunting, so it is
        // generated instead. Otherwise the share decides: 12 in 600 give 0.02 * 6 * 666, rounded
        // to 80, or 60 for a pitcher. The 10 set above is the floor and stays when there are no
        // appearances.
        if (sh < 1 && pa <= 200)
            generate_bunting_and_hitter_type(player);
        else if (pa > 0)
            player->batting_ratings_misc.bunt = static_cast<uint8_t>(
                std::clamp(round_to_long(sh / pa * 6 * (pitcher ? 500 : 666)), 10, 200));
    }

    if (ab > 0)
    {
        // Times he stood on first: walks, hits and hit by pitch without the extra-base hits.
        // Attempts are put on 140 of these, so 20 steals and 10 caught in 200 times give 21
        // attempts with a success of 0.667. The stealing rating below divides by 140 again to get
        // steals for each time on first.
        const double first = bb + h + hp - t - hr - d;
        double attempts = first < 1 ? 0 : (sb + cs) / first * 140;
        double success = sb + cs < 1 ? 0 : sb / (sb + cs);
        // A handful of steals tells little about a pitcher. A lone steal in a lone try would
        // otherwise read as a perfect runner, so the success drops to one half and the attempts to
        // none.
        if (pitcher && sb < 5)
        {
            attempts = 0;
            if (success == 1.0)
                success = 0.5;
        }
        // Holds a short sample to the row of the speed table with base 145 or lower.
        if (ab < 300 && attempts > 30)
            attempts = 30;
        // Still negative after the search when no row matched, which happens from 80 attempts on.
        int32_t speed = -1;
        for (const rri::SPEED_ROW& row : rri::SPEED_ROWS)
            if (attempts < row.below)
            {
                speed = row.base + rri::rnd(row.spread);
                break;
            }
        if (speed < 0)
            speed = 230 + rri::rnd(10);
        // Triples tell of speed where steals were not counted.
        if (d + t > 0)
        {
            const double m = last_played < 1927 ? 500 : 900;
            // Compares the speed that the share of triples suggests with the one from steals. With
            // m at 900, 4 triples and 26 doubles suggest 120, so a speed of 100 gains 20. A gain
            // is held to 50. A shortfall is halved and costs no more than 25, since few triples
            // are weaker evidence than many. Speed is taken as 170 at most, so the fastest are not
            // marked down for it.
            int32_t x = static_cast<int32_t>(t * m / (t + d) - std::min(speed, 170));
            if (x > 50)
                x = 50;
            else if (x < -50)
                x = -25;
            else if (x < 0)
                x /= 2;
            if (speed + x > 240)
                speed = 240;
            else if (speed + x < 3)
                speed = 2 + rri::rnd(10);
            else
                speed += x;
        }
        // His craft on the bases from how well and how often he ran: what his baserunning
        // is judged from.
        int32_t craft = 0;
        // The same success is worth more the more often he ran. At 0.75, 20 attempts give 1.35 *
        // 110, cut to 148, and 40 attempts give 165. With three attempts or fewer the result
        // cannot pass 31, however well they went.
        if (attempts <= 3)
            craft = static_cast<int32_t>((success + 0.55) * 20);
        else if (attempts < 15)
            craft = static_cast<int32_t>((success + 0.55) * 110);
        else if (attempts < 30)
            craft = static_cast<int32_t>((success + 0.6) * 110);
        else if (attempts < 60)
            craft = round_to_long(success * 220);
        else
            craft = round_to_long(success * 250);
        craft = std::min(craft, 210);
        // A short record is not trusted with great speed.
        if (ab < 300 && speed > 150)
            speed = 120 + rri::rnd(40);
        // The stealing rating: the one under which he steals as often as he really did,
        // once his speed is known.
        const int32_t stealing =
            historical_running::stealing_from_steals(attempts * success / 140.0, speed, rules.stealing_tendency,
                                                     rules.errors_modifier, rules.steals_per_first);
        // The mean of speed and craft with a random shift: 120 and 148 with a draw of 50 give 134.
        int32_t running = std::clamp((speed + craft) / 2 - rri::rnd(100) + 50, 10, 200);
        // On one outcome of the draw a position player with some speed gets a baserunning from 50
        // upward that owes nothing to his speed or craft.
        if (rri::rnd(5) == 1 && speed > 30 && !pitcher)
            running = 50 + rri::rnd(150);
        // Held to the range of a byte before the cast, which would otherwise wrap a value outside
        // it.
        player->running_ratings.speed = static_cast<uint8_t>(std::clamp(speed, 0, 255));
        player->running_ratings.stealing = static_cast<uint8_t>(std::clamp(stealing, 0, 255));
        player->running_ratings.baserunning = static_cast<uint8_t>(running);
    }

    // Durability from a season of (nearly) every game.
    if (!rules.neutralized)
    {
        // Must come first: the values below replace the generated one only where the coming season
        // shows a man who hardly missed a game. With neutralized records the whole block is
        // skipped and his proneness stays.
        generate_injury_proneness(player, 1);
        if (pitcher)
        {
            PITCHING_STATS season;
            rri::for_each_line<BASIC_PITCHING_STATS>(player->real_pitching_records,
                                                     [&](const BASIC_PITCHING_STATS& l)
                                                     {
                                                         if (l.year == y)
                                                             season.add_basic(&l);
                                                     });
            if (season.g > 20)
            {
                // Whole-number division: 162 games with a rotation of 5 expect 32 starts, so 34
                // starts give 5 and 33 do not. Those who miss it still get 25 from 81 games on.
                if (rules.games / rules.rotation < season.gs - 1)
                    player->prone_overall = 5;
                else if (season.g >= rules.games / 2)
                    player->prone_overall = 25;
            }
        }
        else
        {
            BATTING_STATS season;
            rri::for_each_line<BASIC_BATTING_STATS>(player->real_batting_records,
                                                    [&](const BASIC_BATTING_STATS& l)
                                                    {
                                                        if (l.year == y)
                                                            season.add_basic(&l);
                                                    });
            const int32_t g = season.g;
            if (g > 20)
            {
                // With 162 games, 160 or more give 1 and 156 to 159 give 5, as 155.52 rounds to
                // 156. Below that the generated value stands.
                if (g >= rules.games - 2)
                    player->prone_overall = 1;
                else if (g >= round_to_long(rules.games * 0.96))
                    player->prone_overall = 5;
            }
        }
    }

    // Endurance and ground-ball tendency.
    PITCHING_STATS window, season;
    // Set by a line of the coming season in the real or the neutral records. Without one the
    // method stops before endurance, which then stays as it was.
    bool any_season = false;
    rri::for_each_line<BASIC_PITCHING_STATS>(player->real_pitching_records,
                                             [&](const BASIC_PITCHING_STATS& l)
                                             {
                                                 if (l.year == y)
                                                 {
                                                     season.add_basic(&l);
                                                     any_season = true;
                                                 }
                                                 if (rules.in_window(l.year))
                                                     window.add_basic(&l);
                                             });
    rri::for_each_line<BASIC_PITCHING_STATS>(player->neutral_pitching_records,
                                             [&](const BASIC_PITCHING_STATS& l)
                                             {
                                                 if (l.year == y)
                                                 {
                                                     season.add_basic(&l);
                                                     any_season = true;
                                                 }
                                             });
    // A share turned into a percentage, 0.55 giving 55. Zero is read as not recorded and leaves
    // the tendency he already has.
    if (season.gbfbp > 0)
        player->pitching_ratings_misc.ground_fly = static_cast<uint8_t>(std::clamp(round_to_long(season.gbfbp * 100), 0, 100));
    if (!any_season)
        return;
    // A window without games falls back on his whole career, taken from the real records.
    if (window.g == 0)
    {
        window = PITCHING_STATS();
        rri::for_each_line<BASIC_PITCHING_STATS>(player->real_pitching_records,
                                                 [&](const BASIC_PITCHING_STATS& l) { window.add_basic(&l); });
    }
    const int32_t g = window.g, gs = window.gs, ip = window.ip;
    // Nothing to do without an outing. The case also keeps a g of zero from reaching the division
    // in the next one.
    if (gs <= 10 && g < 1)
    {
    }
    else if (gs <= 10 && static_cast<double>(gs) / g <= 0.5)
    {
        // Relief innings for each game, with six set aside for every start: 80 innings in 60 games
        // with 2 starts give 68 / 60, about 1.13, and an endurance of 32. The limit of 60 keeps
        // relievers below the 100 where starters begin.
        const double e = (ip - 6.0 * gs) / g;
        const double value = e < 0.5 ? 7 : (e - 0.45) * 40 + 5;
        player->pitching_ratings_misc.endurance = static_cast<uint8_t>(std::clamp(round_to_long(value), 0, 60));
    }
    else if (gs > 0)
    {
        // Innings for each start, with two set aside for every relief outing: 220 innings in 34
        // games with 32 starts give 216 / 32 = 6.75 and an endurance of 160. Anything up to 5.25
        // innings ends at the floor of 100.
        const double e = (ip - 2.0 * (g - gs)) / gs;
        const double value = e < 5 ? 90 : (e - 5) * 40 + 90;
        int32_t endurance = std::clamp(round_to_long(value), 100, 250);
        // A man who mostly relieved has his innings for each start overstated by long relief. 12
        // starts in 40 games bring any value above 120 down to 100.
        if (gs < g / 2 && endurance > 120)
            endurance = 100;
        player->pitching_ratings_misc.endurance = static_cast<uint8_t>(endurance);
    }
    // Takes precedence over the single season's figure set above, as it rests on more innings.
    // Shares outside 0.2 to 0.8 are passed over and leave that figure in place.
    if (window.gbfbp > 0.2 && window.gbfbp < 0.8)
        player->pitching_ratings_misc.ground_fly = static_cast<uint8_t>(round_to_long(window.gbfbp * 100));
}

// Puts a range factor on a scale where the league's own is 5 and the benchmark 9.5. With a league
// range of 5.0 and a slope of 16.5, a range of 4.5 gives 5 - 1.65 = 3.35; with a benchmark of 6.0,
// a range of 5.5 gives 7.25. The result is not limited here, so callers must clamp it.
double infield_fielding_quality(double x, double league_range, double best, double k)
{
    if (league_range == 0)
        return 5;
    // At exactly the league's range both formulas give 5, so the scale has no jump where they
    // meet. A change to one constant has to be matched in the other.
    if (league_range < 0 || x / league_range <= 1)
        return 5 + k * (x / league_range - 1);
    // A benchmark no better than the league puts anyone above the league at the top.
    if (best == league_range)
        return 1e9;
    return 5 + 4.5 * (x - league_range) / (best - league_range);
}

// Has the same upper half as the infield's but a steeper lower one, without a slope for each
// position. At the league's range it gives 0.15 * 33.3 = 4.995, which is also the answer when the
// league has none. A tenth below gives 1.665, and more than 0.15 below turns negative, which the
// caller lifts to 1.
double outfield_fielding_quality(double x, double league_range, double best)
{
    if (league_range == 0)
        return 4.995;
    if (league_range < 0 || x / league_range <= 1)
        return (x / league_range - 0.85) * 33.3;
    if (best == league_range)
        return 1e9;
    return 5 + 4.5 * (x - league_range) / (best - league_range);
}

// Reads the arm from assists for each chance: 15 in 300 give 160, plus 40, for 200. Zero is no
// rating but a sign of too few chances, and the caller then keeps the arm he has. A real result
// lies between 40 and 250.
int32_t outfield_arm_from_stats(const FIELDING_STATS& outfield)
{
    if (outfield.tc <= 100)
        return 0;
    int32_t v = std::min(round_to_long(3200.0 * outfield.a / outfield.tc) + 40, 250);
    // Fewer games shrink a good arm: 200 from 80 games becomes 200 * 0.7 = 140. Values of 100 or
    // less are left alone.
    if (v > 100 && outfield.g < 100)
        v = round_to_long(v * (outfield.g / 200.0 + 0.3));
    return std::max(v, 40);
}

// Rates at most one infield position, the catcher, at most one outfield position, and position 10.
// It may move a position player once more, but not a pitcher. The reference must come from the
// latest build, because the benchmarks it is used with are kept outside it.
void recalculate_fielding_ratings(const RATINGS_RECALCULATION_RULES& rules, const RATINGS_RECALCULATION& reference,
                                  PLAYER* player)
{
    const int32_t y = rules.coming();
    // The window, from the league's chosen basis, tells how well he fielded. The other two, from
    // the real lines of the coming season, tell how much and where, and so settle position,
    // experience and the limits for short service.
    FIELDING_STATS window[11], current[11], year_total;
    rri::for_each_line<BASIC_FIELDING_STATS>(rri::basis_fielding(*player, rules),
                                             [&](const BASIC_FIELDING_STATS& l)
                                             {
                                                 if (l.position < 0 || l.position > 10 || !rules.in_window(l.year))
                                                     return;
                                                 window[l.position].add_basic(&l);
                                                 if (l.year == y && rules.double_weight)
                                                     window[l.position].add_basic(&l);
                                             });
    rri::for_each_line<BASIC_FIELDING_STATS>(player->real_fielding_records,
                                             [&](const BASIC_FIELDING_STATS& l)
                                             {
                                                 if (l.position < 0 || l.position > 10 || l.year != y)
                                                     return;
                                                 current[l.position].add_basic(&l);
                                                 year_total.add_basic(&l);
                                             });
    for (int32_t p = 1; p <= 9; ++p)
        if (window[p].ip > 0)
            window[p].range = (window[p].a + window[p].po + window[p].dp) * 9.0 / window[p].ip;

    // Primary position: most games in the field this season, centre field on a tie.
    if (player->position != 1)
    {
        // Starting from zero, a man without a game in the field keeps the position he has, 10
        // included. The extra test for a positive count stops centre field from winning a tie of
        // no games at all.
        int32_t most = 0;
        for (int32_t p = 2; p <= 9; ++p)
            if (current[p].g > most || (p == 8 && current[p].g == most && most > 0))
            {
                most = current[p].g;
                player->position = static_cast<uint8_t>(p);
            }
    }
    // Experience by the share of the season's games at each position.
    uint8_t* experience = player->fielding_experience;
    // His own position stands at 200 however few games he had there, so an infielder always passes
    // the test for over 100 below.
    if (player->position < 10)
        experience[player->position] = 200;
    if (year_total.g > 0)
        for (int32_t p = 0; p <= 9; ++p)
        {
            if (p == player->position)
                continue;
            // With 150 games in all, 7 at a position give 0, 30 give 133 and 50 give the full 200.
            // The infield rating needs more than 100, which takes about 15 in every 100 of his
            // games.
            const double share = static_cast<double>(current[p].g) / year_total.g;
            experience[p] = static_cast<uint8_t>(share < 0.05  ? 0
                                                 : share < 0.3 ? round_to_long(current[p].g * 666.0 / year_total.g)
                                                               : 200);
        }

    // The infield position (or the mound) he knows best.
    for (const rri::INFIELD_ROW& row : rri::INFIELD_ROWS)
    {
        if (experience[row.position] <= 100)
            continue;
        const int32_t p = row.position;
        double q = infield_fielding_quality(window[p].range, reference.fielding[p].range,
                                            fielding_range_benchmarks[p][0], row.k);
        // Also brings the huge value that stands for a benchmark equal to the league's range down
        // to this position's ceiling.
        q = std::clamp(q, 1.0, row.upper);
        // Both limits look at the coming season's real lines, not at the window, so a good past
        // does not hide that he hardly plays there now.
        if (p == 1)
            q = std::min(q, rri::pitcher_innings_cap(current[1].ip));
        else if (current[p].g < 20)
            q = std::min(q, 6.0);
        set_fielding_ratings_for_position(player, p, q);
        break;
    }

    // Catcher: his throwing, against the league's assists per nine innings.
    if (window[2].g > 0)
    {
        const FIELDING_STATS& lg = reference.fielding[2];
        // Stands when the reference has no range for catchers, and equals what the formula below
        // gives for a man at the league's rate.
        double q = 4.75;
        if (lg.range != 0)
        {
            const double league_rate = lg.ip > 0 ? 9.0 * lg.a / lg.ip : 0.0;
            const double own = window[2].ip > 0 ? 9.0 * window[2].a / window[2].ip : 0.0;
            // At the league's own rate the quality is 0.5 * 9.5 = 4.75, and a fifth above it 6.65.
            // At or below half the rate it rests near the floor of 1.
            q = league_rate > 0 ? std::clamp((own / league_rate - 0.5) * 9.5, 1.0, 11.0) : 5.0;
        }
        // His throwing over the window against the league's over the same seasons.
        FIELDING_STATS league_throws = lg;
        if (reference.catcher_window_throws.sba > 0)
        {
            league_throws.sba = reference.catcher_window_throws.sba;
            league_throws.rto = reference.catcher_window_throws.rto;
        }
        historical_running::catcher_throwing_quality(window[2], league_throws, &q);
        // A high quality from fewer than 20 games is replaced by a low one, not just capped as in
        // the infield.
        if (current[2].g < 20 && q > 6)
            q = 3 + rri::rnd(3);
        set_fielding_ratings_for_position(player, 2, q);
        // The runners run against the arm of the club's catcher: his on the made players'
        // scale. A man who caught now and then keeps the arm of the quality alone.
        if (player->position == 2)
            player->fielding_ratings.catcher_arm = static_cast<uint8_t>(historical_running::catcher_arm_from_quality(q));
    }

    // One outfield position: centre field first on equal games, then left, then right.
    const int32_t c7 = current[7].g, c8 = current[8].g, c9 = current[9].g;
    // Stays 0 when he had no outfield game in the coming season, and then no outfield position is
    // rated.
    int32_t rated = 0;
    if (c8 >= 1 && c8 >= c7 && c8 >= c9)
        rated = 8;
    else if (c7 >= 1 && c7 >= c8 && c7 >= c9)
        rated = 7;
    else if (c9 >= 1 && c9 >= c7 && c9 >= c8)
        rated = 9;
    if (rated != 0)
    {
        double q = outfield_fielding_quality(window[rated].range, reference.fielding[rated].range,
                                             fielding_range_benchmarks[rated][0]);
        // A corner outfielder trusted with centre field this season is worth more in the corner: a
        // 5 becomes 8. Added before the clamp, so it cannot carry him past 11.
        if (rated != 8 && c8 > 0)
            q += 3;
        q = std::clamp(q, 1.0, 11.0);
        // Falls back to 5 and not to the limit of 6, so with under 20 games a 6 stays while an 8
        // drops below it.
        if (current[rated].g < 20 && q > 6)
            q = 5;
        set_fielding_ratings_for_position(player, rated, q);
    }

    FIELDING_STATS outfield;
    // The three outfield positions are pooled, whichever one was rated, because the player has a
    // single outfield arm and the pooled chances reach the minimum sooner.
    outfield.add(&window[9]);
    outfield.add(&window[8]);
    outfield.add(&window[7]);
    if (const int32_t arm = outfield_arm_from_stats(outfield); arm > 0)
        player->fielding_ratings.outfield_arm = static_cast<uint8_t>(arm);

    // Every player gets position 10 at 1, the lowest quality the other positions are clamped to.
    set_fielding_ratings_for_position(player, 10, 1.0);
}

// Rates the league's players, or just those in the given list, who are still measured against the
// whole league. Returns false without a database, or when none of those to be rated has a batting
// or pitching line for the coming season; no rating has been touched by then.
bool recalculate_ratings_from_stats(DATABASE* database, LEAGUE& league, RECALCULATION_OCCASION occasion,
                                    const std::vector<PLAYER*>* only)
{
    if (database == nullptr)
        return false;
    const RATINGS_RECALCULATION_RULES rules = get_ratings_recalculation_rules(league, database->world, occasion);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        auto* p = static_cast<PLAYER*>(database->players.items[i]);
        if (p == nullptr || p->is_deleted())
            continue;
        // A player belongs by his present league, his last one, or the league of his organization.
        // The organization is looked up only when the first two fail. Leaving any of them out
        // would thin the league totals as well as the list of men to rate.
        bool of_league = p->league_id == league.league_id || p->last_league_id == league.league_id;
        if (!of_league && p->organization_id != 0)
            if (const TEAM* organization = database->get_team(p->organization_id))
                of_league = organization->league_id == league.league_id;
        if (of_league)
            players.push_back(p);
    }
    // Past the data's last season there is nothing to rate on: development takes over.
    bool any = false;
    auto has_coming = [&rules](const PTRARRAY& list)
    {
        for (int32_t i = 0; i < list.count; ++i)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(list.items[i]); l != nullptr && l->year == rules.coming())
                return true;
        return false;
    };
    auto has_coming_pitching = [&rules](const PTRARRAY& list)
    {
        for (int32_t i = 0; i < list.count; ++i)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(list.items[i]); l != nullptr && l->year == rules.coming())
                return true;
        return false;
    };
    // The search covers the same men who are to be rated and stops at the first hit, so one player
    // with a line is enough to start the whole run. Fielding lines alone do not count.
    for (const PLAYER* p : only != nullptr ? *only : players)
        if (has_coming(rri::basis_batting(*p, rules)) || has_coming_pitching(rri::basis_pitching(*p, rules)))
        {
            any = true;
            break;
        }
    if (!any)
    {
        if (database->world != nullptr)
            database->world->player_development_disabled = 0;
        return false;
    }
    // Lives until the method returns, so it spans both the reference build and the rating of the
    // players.
    APP_BATCH_SCOPE batch;
    RATINGS_RECALCULATION reference;
    build_ratings_recalculation(rules, players, &reference, database);
    for (PLAYER* p : only != nullptr ? *only : players)
    {
        // A player the game made has no real seasons to be rated on: his ratings are his.
        if (rri::basis_batting(*p, rules).count == 0 && rri::basis_pitching(*p, rules).count == 0)
            continue;
        // The order counts. The first two steps settle position and role, the third reads the
        // position, the fourth may still move a position player, and his values are calculated
        // once all his ratings stand.
        calculate_potential_ratings_from_stats(rules, reference, p);
        calculate_current_ratings_from_stats(rules, reference, database, &league, p);
        calculate_running_and_durability_ratings(rules, p);
        recalculate_fielding_ratings(rules, reference, p);
        p->calculate_values(nullptr, nullptr, false, false);
    }
    return true;
}
