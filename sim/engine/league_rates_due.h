#pragma once
// A league's batting and pitching totals take every line of its regular-season games,
// and their rates (averages, ERA and the like) are worked out from the counts alone. A
// game played out unseen adds only the counts and works the rates out once at its end:
// nothing reads them in between. That comes to the very values adding each line with its
// rates gives, as long as every rate's condition (at-bats, innings, walks and the like
// above 0) can only turn true; a line that could turn one back is added with its rates at
// once, after the waiting ones are worked out.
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
} // namespace league_rates_due
