#pragma once
// A real pitcher's line made into ratings that the game's own conversion plays back: his
// walks from control, his home runs from movement with the home runs his ground-ball
// tendency adds or saves, his strikeouts from stuff, and his hits on balls in play from
// what control, movement, the ground-ball tendency and his build do to the league's
// level. The plain conversion of a line fits walks, home runs and strikeouts only, and
// where the defence takes no part (a league replaying its real statistics) the hits a
// staff allowed would otherwise follow nothing of its real ones.
#include <cstdint>

class PLAYER;
struct PITCHING_RATES;

// The league the game plays the pitcher in: its home runs per at-bat (the game's
// home-run level of the tendencies counts from them).
struct PITCHING_FIT_LEAGUE
{
    double home_runs_per_at_bat = 0;
    // Its staff's mean ground-ball tendency and the mean of the home-run steps the game
    // gives the tendencies (see ground_fly_steps): what its scoring was measured with.
    double mean_ground_fly = 54;
    double mean_ground_fly_steps = 0;
};

// The game's home-run steps of a ground-ball tendency: one home run in 550 at-bats at the
// modern level for each whole five points below 54, one fewer for each above.
int32_t ground_fly_steps(int32_t ground_fly);

// The ground-ball tendencies an imported pitcher can have: his real share of ground balls
// becomes his tendency where it lies strictly between a fifth and four fifths. The fit
// stays inside them; the narrower range of a made pitcher would hold real pitchers
// of many or few hits on balls in play well short of their distance from the league.
constexpr int32_t FIT_GROUND_FLY_LOWEST = 21;
constexpr int32_t FIT_GROUND_FLY_HIGHEST = 79;

// His hits on balls in play per ball in play, pulled toward `toward` (his clubs' staffs',
// or his league's) by 250 balls in play of its own (about half a starter's season): a
// short line tells little.
double pitcher_babip_of(double hits, double home_runs, double at_bats, double strikeouts, double toward);

// Sets the pitcher's overall control, movement and stuff and his ground-ball tendency so
// that the game gives `line`'s walks and strikeouts per 550 at-bats, its home runs with
// the league's mean steps added, and a BABIP `babip_offset` above what the plain
// conversion of the line gives at the league's mean tendency (as near as the tendencies
// a made pitcher has allow).
void fit_pitching_ratings(PLAYER* player, const PITCHING_RATES& line, double babip_offset,
                          const PITCHING_FIT_LEAGUE& league);

// What the game's conversion gives him from his present overall ratings and tendency,
// before the league's level, the park and the caps: the BABIP counted from 0 (the
// league's level adds to it) and the home runs per 550 at-bats.
double fitted_babip(const PLAYER& player);
double fitted_home_runs(const PLAYER& player, const PITCHING_FIT_LEAGUE& league);
