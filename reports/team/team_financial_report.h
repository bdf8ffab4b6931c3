#pragma once
// A team's finances in one block (identity and focus, payrolls, budget and projected
// balance, average salaries, the five highest-paid players, this and last season's
// attendance, revenues, expenses and balance), shown alone on the team financial report
// page and once per team on the league financial report.
#include <cstdint>
#include <string>

#include "platform/kwel_string.h"

class LEAGUE;
class PLAYER;
class TEAM;
class TEMPLATES_ENGINE;

// Empties text and, when team, league and the content template are there, fills it
// with the team's block.
void add_team_financial_block(TEAM* team, const LEAGUE* league, KWEL_STRING& text, TEMPLATES_ENGINE* content);

// team_<id>_financial_report.html; the file name in every case.
KWEL_STRING make_team_financial_report(int32_t team_id);

// This year's salary of the player's contract (0 without one; the contract year index
// read within 0..9), and the order by it, highest first, equal salaries by name.
int32_t get_current_year_salary(const PLAYER& player);
int32_t compare_players_by_current_salary(const void* a, const void* b, int32_t ascending);

// "#FF0000" below 0, "#02CC49" above, "#000000" at 0.
const char* get_balance_colour(int64_t amount);
// Attendance over games, rounded, with commas; "&#160;" for no games.
std::string get_attendance_per_game_text(int64_t attendance, double games);
