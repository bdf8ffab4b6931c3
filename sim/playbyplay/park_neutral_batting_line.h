#pragma once
// A batting line with the effect of the batter's ballpark taken out, for judging a
// season on level ground.
class BATTING_STATS;
class PARK;

// Scales doubles, triples, home runs and hits by half the park's deviation from neutral
// (a factor of 1.2 divides by 1.1), rounding halves away from zero, then recomputes the
// total bases and every derived rate. A null park leaves the line exactly as it was. A
// factor that would divide by zero or less (a damaged park record) counts as neutral.
void neutralize_batting_line_for_park(BATTING_STATS* line, const PARK* park);
