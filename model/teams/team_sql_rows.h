#pragma once
// The column groups a club's rows share in the SQL dump: the standings values and the
// finance block, written the same way by the team, team history and human manager
// tables (team_sql_rows.cpp).
#include <cstdint>

class SQL_COLUMN_SETTER;
struct TEAM_FINANCES;
struct TEAM_RECORD;

void set_team_record_columns(SQL_COLUMN_SETTER* table, const TEAM_RECORD& record);
// The money columns times the factor, halves away from zero, and the ticket price times
// the factor unrounded; with_reserve adds the previous balance and the scouting budget
// with its four shares (the season history's finance table).
void set_team_finance_columns(SQL_COLUMN_SETTER* table, const TEAM_FINANCES& finances, double currency_factor,
                              bool with_reserve);
