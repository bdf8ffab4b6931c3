#pragma once
// The running game of an imported player on the scale of the players the game makes:
// a runner's stealing rating from how often he really stole once on first, a catcher's
// arm from how often he really threw runners out against his league. The game's attempt
// and success rules read these ratings with the league's modifiers at 1 in the first
// imported season, so the ratings themselves have to give that season its real steals.
#include <cstdint>
#include <string>

class FIELDING_STATS;

namespace historical_running
{
// The mean catcher arm of the catchers the game makes, which the attempt rule is set for.
constexpr int32_t MADE_CATCHER_ARM = 132;

// The stealing rating (0..230) under which a runner of this speed, against a catcher of
// the made players' arm, in a league of this habit of running (-2 to 2) and this errors
// modifier (its "Fielding Errors", which the catcher's throw on a steal goes wild by),
// steals about `steals_per_first` bases per time on first (singles, walks and hit batsmen),
// the steals he is credited with as the trailing runner of a double steal counted: how
// many those are follows the league's own steals per time on first (0: none counted).
int32_t stealing_from_steals(double steals_per_first, int32_t speed, int32_t tendency, double errors_modifier = 1.0,
                             double league_steals_per_first = 0.0);

// The steals per time on first that rating promises a runner of this speed in such a
// league, as the fit above reckons the game plays him, and the attempts.
double promised_steals_per_first(int32_t stealing, int32_t speed, int32_t tendency, double errors_modifier = 1.0,
                                 double league_steals_per_first = 0.0);
double promised_attempts_per_first(int32_t stealing, int32_t speed, int32_t tendency);
// The share of his steal attempts that rating promises him safe, the steals credited on a
// double steal counted as his (the records count them as steals).
double promised_success(int32_t stealing, int32_t speed, int32_t tendency, double errors_modifier = 1.0,
                        double league_steals_per_first = 0.0);

// A season's steals per time on first from its era line (attempts and success share), 0
// when the line does not give them.
double steals_per_first_of_era_line(const std::string& line);

// The caught stealing of a season that did not count them (the early seasons, and one
// league or the other until 1951), from how often its runners scored once on base and its
// stolen bases: a side that brought its runners home seldom lost them on the bases. 0
// when nobody was on base or scored.
int32_t estimate_caught_stealing(double steals, double runs, double hits, double walks, double home_runs);

// The throwing quality (1..11, 5 at the league's rate) of a catcher whose record counts
// enough runners stealing against him, from the share he threw out against the league's
// catchers' share, into `quality`; false, leaving it (the quality from his assists), where
// the records do not count them.
bool catcher_throwing_quality(const FIELDING_STATS& own, const FIELDING_STATS& league, double* quality);

// The catcher arm of a throwing quality: the made players' mean at the league's rate.
int32_t catcher_arm_from_quality(double quality);
} // namespace historical_running
