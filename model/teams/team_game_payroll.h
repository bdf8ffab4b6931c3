#pragma once
// The payroll a club's game charges, its share of the season's salaries: what
// TEAM::compute_game_payroll adds up, from the organisation as the club's last charge
// found it. Most of an organisation's players are minor leaguers whose records no game
// reads, and a check of each one's record before his contract is read cost a cache line
// per man every game: a man's record is known to be his still while the database holds
// it under his id, and only his contract is read. The rosters are kept as the slots that
// hold anything, a few dozen of 200 in each.
#include <cstdint>

class TEAM;

int32_t work_out_game_payroll(TEAM& team);

// Forgets every organisation kept (tests; a database gone is noticed on its own).
void forget_kept_game_payrolls();
