#pragma once
// A batting line with the effect of the batter's ballpark taken out, for judging a
// season on level ground.
class BASIC_BATTING_STATS;
class BATTING_STATS;
class PARK;

// Scales doubles, triples, home runs and hits by half the park's deviation from neutral
// (a factor of 1.2 divides by 1.1), rounding halves away from zero, then recomputes the
// total bases and every derived rate. A null park leaves the line exactly as it was. A
// factor that would divide by zero or less (a damaged park record) counts as neutral.
void neutralize_batting_line_for_park(BATTING_STATS* line, const PARK* park);

// The three rates of a season record made into a full line and neutralized for the park
// (with a null park, of the full line as it is): the same values, bit for bit, worked out
// from the few counts they rest on. Every player of both clubs is judged after every
// game, and building the full line cost far more than the rates.
struct PARK_NEUTRAL_RATES
{
    double avg = 0.0;
    double obp = 0.0;
    double slg = 0.0;
};
PARK_NEUTRAL_RATES get_park_neutral_rates(const BASIC_BATTING_STATS& record, const PARK* park);
