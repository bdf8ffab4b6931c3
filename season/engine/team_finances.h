#pragma once
// Pieces of the clubs' money rules that the finance routines of the league share and
// tests check on their own.
#include <cstdint>

class LEAGUE;
class WORLD;
struct TEAM_FINANCES;

namespace team_finances
{
// The club's market size (0..20) from its spending against the league's expense base.
int32_t market_for_expense(int64_t expense, int32_t base);
// The yearly media money of a club of the market: the league average when fixed, else
// the average moved by a step per market size away from 6.
int32_t media_contract_for_market(const LEAGUE& league, int32_t market);
// A new club's scouting budget and shares (with the complete scouting system only): the
// league's average budget, 30% amateur, 40% major, 20% minor and 10% international; with
// by_pool, 40% amateur and none abroad when the league has no foreign players to scout.
void set_first_scouting_budget(const LEAGUE& league, const WORLD* world, TEAM_FINANCES& now, bool by_pool);
// The amount rounded down to a multiple of the unit (unchanged for a unit of 0 or less).
int32_t round_down_to(int64_t amount, int32_t unit);
// The automatic ticket price for the fans' interest (0..100): dearer for a full house,
// cheaper for an empty one.
double ticket_price_for_interest(const LEAGUE& league, int32_t interest);
// The league keeps books: a top-level league with financials.
bool keeps_books(const LEAGUE& league);
} // namespace team_finances
