#pragma once
// The parts of the computer general manager's keep adjustment that its roster checks
// and signings share besides the contract and career share (PLAYER::get_keep_weight):
// how the team focus shifts it, whether a player is out of minor league options, and
// the adjustment itself; with the league's value level of a position and the roster
// size the computer plans with.
#include <cstdint>

class LEAGUE;
class PLAYER;

namespace team_keep_shares
{
// The rules league uses minor league options and the player has spent all three, with
// none used this year and no waivers running.
bool is_out_of_options(const PLAYER* player, const LEAGUE* rules);
// Win Now favours service, Rebuilding youth; Neutral nothing.
double focus_share(uint8_t team_focus, const PLAYER* player);
// The league's value level of a regular at the player's position (his role when he
// pitches); 0 without a league.
int32_t position_level(const LEAGUE* league, const PLAYER* player);
// The roster size the computer plans with: the league's active limit, 25 when unset.
int32_t planned_roster_size(const LEAGUE* league);
// Each of the judged overall, offensive and pitching values grows by its share t.
void apply_keep_factor(PLAYER* player, double t);
} // namespace team_keep_shares
