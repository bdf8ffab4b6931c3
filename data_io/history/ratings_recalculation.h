#pragma once
// The yearly rebuild of a historical league's ratings from what its real players did in
// the season it is about to play: the league's batting and fielding of that season as
// the measure, the best range factors of each position as the top of the fielding scale,
// then per player his potential and current batting and pitching, his running, bunting,
// durability and endurance, and his fielding, and last his values.
//
// The coming season Y is the league's historical_year + 1; the window of seasons is
// Y - W .. Y + W with W its rules_recalc_years; the basis lists are the real lists, or
// the park-neutralised ones with rules_ratings_on_neutralized_stats.
#include <cstdint>
#include <map>
#include <vector>

#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/player_ratings.h"

class DATABASE;
class LEAGUE;
class PITCHING_STATS;
class PLAYER;
class WORLD;

// The league's reference of one run: its batting of the coming season scaled to 550
// at-bats and its fielding of that season by position 0 to 9, whose range is the
// league's (a + po + dp) x 9 / ip at positions 1 to 9.
// What the league's players batted in one season of the window, to weigh a season's
// line against the coming season's run environment.
struct RECALCULATION_SEASON_LINE
{
    int32_t year = 0;
    double ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, k = 0;
};

struct RATINGS_RECALCULATION
{
    BATTING_STATS batting;
    FIELDING_STATS fielding[10];
    // The league's players' stolen-base attempts and runners thrown out as catchers over
    // the rating window (the coming season twice where it counts double): what a
    // catcher's own throwing over the same seasons is weighed against, so that a man who
    // threw out his league's share in every one of them is rated at the league's rate
    // whatever the league's share did from season to season.
    FIELDING_STATS catcher_window_throws;
    // The league's players' batting of each season of the window, the coming one too.
    std::vector<RECALCULATION_SEASON_LINE> seasons;
    // The hits on balls in play of the coming season's pitching lines, counted as a
    // pitcher's own are (their at-bats lack the sacrifices an older season did not
    // count): 0 without any.
    double pitchers_babip = 0;
    // Their pitchers' ground-ball tendencies as the season found them, weighted by the
    // coming season's at-bats against: the mean tendency and the mean of the game's
    // home-run steps it makes (whole steps of five points from 54). The fit of each
    // pitcher's hits on balls in play keeps both, so the league scores as before on
    // the whole.
    double mean_ground_fly = 54;
    double mean_ground_fly_steps = 0;
    // Each club's pitchers' hits on balls in play in the coming season, by team id,
    // counted as a pitcher's own are (the club's park taken out where it is known). A
    // league that replays its statistics leaves the defence out of play, so a staff's
    // real hits carry the fielders behind it: a pitcher's short line tells more of them
    // than of his league's.
    struct CLUB_BALLS_IN_PLAY
    {
        double hits = 0;
        double balls = 0;
    };
    std::map<int32_t, CLUB_BALLS_IN_PLAY> club_balls_in_play;
};

// How a count of `from`'s season stands in `to`'s: the ratio of the two seasons' rates
// per at-bat of hits, doubles, triples, home runs, walks, hit batsmen and strikeouts; 1
// where either season lacks the count or the league's players had too few at-bats in it
// to tell (a factor is held between a half and twice).
struct RECALCULATION_ERA_SCALE
{
    double h = 1, d = 1, t = 1, hr = 1, bb = 1, hp = 1, k = 1;
};
RECALCULATION_ERA_SCALE get_recalculation_era_scale(const RATINGS_RECALCULATION& reference, int32_t from,
                                                    int32_t to);

// The best range factors of the last run, shared by every league: slot 0 of positions 1
// to 9 holds the mean of the three best qualified players' range factors there.
extern double fielding_range_benchmarks[10][3];

// The thresholds and choices the rating passes read, from the league and its world.
struct RATINGS_RECALCULATION_RULES
{
    int32_t last_season = 0; // the season just played (Y - 1)
    int32_t window = 0;
    bool double_weight = false;
    bool neutralized = false;
    int32_t min_ab_for_full_stats = 250;
    int32_t min_ab_for_own_stats = 50;
    int32_t min_ip_for_full_stats = 25;
    int32_t min_ip_for_own_stats = 10;
    double babip = 0.296;
    bool platoon_splits = true;
    int32_t games = 162;
    int32_t rotation = 5;
    int32_t stealing_tendency = 0; // the league's habit of running, -2 to 2
    double errors_modifier = 1.0;  // the league's "Fielding Errors", which a steal's wild throws follow
    double steals_per_first = 0.0; // the coming season's steals per time on first (its era line)
    // The window's other seasons counted at the coming season's level (the rebuild before
    // a league's first season) or as they were played (the rebuild at the turn of a league
    // that plays on, whose era step then moves its modifiers by the year's change).
    bool at_coming_level = true;
    int32_t coming() const { return last_season + 1; }
    bool in_window(int32_t year) const { return year >= coming() - window && year <= coming() + window; }
};
// Which rebuild a run is. Before a league's first season no era step follows, so the
// window's neighbouring seasons are brought to the coming season's level and the first
// season plays at its year's. At the turn of a league that plays on, the era step moves
// the league's modifiers by the change from the season played to the coming one; the
// window's seasons are then added as they were played, or the change would count twice.
enum class RECALCULATION_OCCASION
{
    creation,
    turn,
};

RATINGS_RECALCULATION_RULES get_ratings_recalculation_rules(const LEAGUE& league, const WORLD* world,
                                                            RECALCULATION_OCCASION occasion);

// The whole run for the league's players (or, re-rating only them, the players given),
// with the totals and benchmarks from all of the league's players. False, changing no
// rating, when none of them has a basis line of the coming season (the data has ended):
// development then takes over again, so the world's switch that disables it is cleared.
bool recalculate_ratings_from_stats(DATABASE* database, LEAGUE& league, RECALCULATION_OCCASION occasion,
                                    const std::vector<PLAYER*>* only = nullptr);

// The league's reference and the benchmarks from its players.
// database: the clubs and parks of the real lines (null: no park adjustment).
void build_ratings_recalculation(const RATINGS_RECALCULATION_RULES& rules, const std::vector<PLAYER*>& players,
                                 RATINGS_RECALCULATION* out, const DATABASE* database = nullptr);

// --- the per-player passes, in the order a run calls them ---
void calculate_potential_ratings_from_stats(const RATINGS_RECALCULATION_RULES& rules,
                                            const RATINGS_RECALCULATION& reference, PLAYER* player);
// database: the clubs and parks of the real lines (null: no park adjustment);
// designated_hitter_sub_leagues: the ids of the league's sub-leagues that use one.
void calculate_current_ratings_from_stats(const RATINGS_RECALCULATION_RULES& rules,
                                          const RATINGS_RECALCULATION& reference, const DATABASE* database,
                                          const LEAGUE* league, PLAYER* player);
void calculate_running_and_durability_ratings(const RATINGS_RECALCULATION_RULES& rules, PLAYER* player);
void recalculate_fielding_ratings(const RATINGS_RECALCULATION_RULES& rules, const RATINGS_RECALCULATION& reference,
                                  PLAYER* player);

// The lines the passes hand the rate converters, per 550 at-bats (against), from a
// total whose walks are already unintentional ones.
BATTING_RATES potential_batting_line(const BATTING_STATS& total, bool pitcher, const BATTING_STATS& league,
                                     const RATINGS_RECALCULATION_RULES& rules);
BATTING_RATES current_batting_line(const BATTING_STATS& total, bool pitcher, const BATTING_STATS& league,
                                   const RATINGS_RECALCULATION_RULES& rules);
// current: the current pass's banded line also keeps at least 10 strikeouts.
PITCHING_RATES pitching_line(const PITCHING_STATS& total, int32_t position, int32_t role, const BATTING_STATS& league,
                             const RATINGS_RECALCULATION_RULES& rules, bool current);
// The current pass's tail of a pitching line: hit batsmen, wild pitches and balks at his
// workload, and the era factors.
void finish_current_pitching_line(PITCHING_RATES* line, const PITCHING_STATS& total, bool designated_hitter,
                                  const RATINGS_RECALCULATION_RULES& rules);

// The fielding quality (before the caps) of a range factor x against the league's L and
// the benchmark B: infield and pitcher with their k, or the outfield scale.
double infield_fielding_quality(double x, double league_range, double best, double k);
double outfield_fielding_quality(double x, double league_range, double best);
// The outfield arm of the window's outfield total, 0 when it has 100 chances or fewer
// (the arm then stays).
int32_t outfield_arm_from_stats(const FIELDING_STATS& outfield);
