#pragma once
// A team's salary commitments for ten seasons, team_<id>_player_salary_report.html: one
// row per player of the organisation under contract, each season's contracted salary or
// his projected status (a minimum season, an arbitration season with the projected
// renewal and "(A)", or nothing once he can leave), and a row of totals.
#include <cstdint>

#include "platform/kwel_string.h"

class LEAGUE;
class PLAYER;

// Writes the page and answers its file name in every case.
KWEL_STRING make_team_player_salary_report(int32_t team_id);

// The cell of season index 0 (the current contract year) to 9; *amount receives the
// money it stands for in shown units (times the currency factor, rounded), else 0.
KWEL_STRING get_salary_report_cell_text(int32_t season, PLAYER* player, const LEAGUE* league, int32_t* amount);
// The shown money of a cell: "$1.5m", "$450k", "800"; of a total ("$1.5m", "$450k",
// "800", "" for 0 or less) with the total's own rule.
KWEL_STRING get_salary_money_text(int64_t amount);
KWEL_STRING get_salary_total_text(int64_t total);
