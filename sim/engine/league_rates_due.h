#pragma once
// A league's batting and pitching totals take every line of its regular-season games,
// and their rates (averages, ERA and the like) are worked out from the counts alone. A
// game played out unseen adds only the counts and works the rates out once at its end:
// nothing reads them in between. That comes to the very values adding each line with its
// rates gives, as long as every rate's condition (at-bats, innings, walks and the like
// above 0) can only turn true; a line that could turn one back is added with its rates at
// once, after the waiting ones are worked out.
//
// While the rates wait, nothing reads the counts either: the lines of such a game are
// summed in plain whole numbers beside the totals (WAITING_BATTING, WAITING_PITCHING) and
// the sum goes into the totals once, just before anything else is added to them or at the
// game's end. Every count of a waiting line is 0 or more and the totals stop at their
// type's limits, so one sum added gives what adding each line did; the innings carry
// their thirds the same way as long as the totals' thirds are 0..2.
#include <cstdint>

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
class BATTING_STATS;
class PITCHING_STATS;

namespace league_rates_due
{
// True when the line may be added without its rates: no count taken off, and no hit
// without its at-bat (for the pitcher no strikeout or home run without its at-bat, and
// at-bats against that cannot pass through 0).
bool may_wait(const BATTING_STATS& totals, const BASIC_BATTING_STATS& line);
bool may_wait(const PITCHING_STATS& totals, const BASIC_PITCHING_STATS& line);

// The league's batting totals are kept for this many position codes (LEAGUE_POSITION_CODES).
constexpr int32_t POSITION_CODES = 14;

// The sum of the waiting batting lines of one position code, with the keys of the last.
struct WAITING_BATTING
{
    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    bool held = false; // a line waits
    int32_t ab = 0, h = 0, k = 0, pa = 0, pitches_seen = 0, r = 0, rbi = 0, bb = 0, sb = 0, g = 0, gs = 0;
    int32_t d = 0, t = 0, hr = 0, cs = 0, ibb = 0, gdp = 0, sh = 0, sf = 0, hp = 0, ci = 0;
    double vorp = 0.0;
};

// The sum of the waiting pitching lines and thirds, innings carried into 0..2 thirds.
struct WAITING_PITCHING
{
    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    bool held = false;
    int32_t ip = 0, ab = 0, tb = 0, ha = 0, k = 0, bf = 0, rs = 0, bb = 0, r = 0, er = 0, gb = 0, fb = 0, pi = 0;
    int32_t ipf = 0, g = 0, gs = 0, w = 0, l = 0, s = 0, sa = 0, da = 0, sh = 0, sf = 0, ta = 0, hra = 0;
    int32_t bk = 0, ci = 0, iw = 0, wp = 0, hp = 0, gf = 0, dp = 0, qs = 0, svo = 0, bs = 0, ra = 0, cg = 0;
    int32_t sho = 0, sb = 0, cs = 0, hld = 0;
    double vorp = 0.0;
};

// Sums a line's counts into a waiting sum and gives the sum the line's keys (not its
// VORP: a line summed adds a VORP of +0).
void sum_waiting(WAITING_BATTING& waiting, const BASIC_BATTING_STATS& line);
void sum_waiting(WAITING_PITCHING& waiting, const BASIC_PITCHING_STATS& line);

// Adds the waiting sum into the totals' counts (their rates still waiting) and empties it:
// the counts as they stand once the lines summed are added.
void add_waiting(BATTING_STATS& totals, WAITING_BATTING& waiting);
void add_waiting(PITCHING_STATS& totals, WAITING_PITCHING& waiting);
} // namespace league_rates_due
