#pragma once
// The parts of the computer general manager's keep adjustment that its roster checks
// and signings share: how firmly a contract and a career tie a player to the club, how
// the team focus shifts that, and whether a player is out of minor league options.
#include <cstdint>

class LEAGUE;
class PLAYER;

namespace team_keep_shares
{
// The rules league uses minor league options and the player has spent all three, with
// none used this year and no waivers running.
bool is_out_of_options(const PLAYER* player, const LEAGUE* rules);
// Salary band, long contract, extension and service, halved; 3.0 for a Hall of Fame
// calibre veteran of a top league; less for a recent draftee. 100 when he must be active.
double contract_career_share(PLAYER* player, const LEAGUE* rules);
// Win Now favours service, Rebuilding youth; Neutral nothing.
double focus_share(uint8_t team_focus, const PLAYER* player);
// Each of the judged overall, offensive and pitching values grows by its share t.
void apply_keep_factor(PLAYER* player, double t);
} // namespace team_keep_shares
