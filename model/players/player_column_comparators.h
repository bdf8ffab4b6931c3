#pragma once
// The order of a player list by any of its columns (PLAYER_COLUMN_ID): one comparator
// per column id, each (a, b, ascending) over PLAYER items. For numeric keys a nonzero
// argument puts the smallest first; for the text keys (names, team and league texts)
// 0 gives A to Z, which is why the list hands those columns its direction negated.
#include <cstdint>

class PTRARRAY;

using PLAYER_COLUMN_COMPARATOR = int32_t (*)(const void* a, const void* b, int32_t ascending);

// The comparator of a column id; null for an id without one (523, 621, unknown ids),
// whose list stays in the order it had.
PLAYER_COLUMN_COMPARATOR player_column_comparator(int32_t column_id);
// Computes, once before a sort, the keys some columns read from the players' sort
// scratch (sort_score): morale, fielding at a position, the age the cell shows (from
// the birth date and the world's date), the league level and the rank of the team and
// league texts.
void prepare_player_column_keys(const PTRARRAY& players, int32_t column_id);
// The argument the list hands the column's comparator for its direction byte (nonzero
// = the ascending arrow): negated for the text columns, unchanged otherwise.
int32_t get_player_column_sort_argument(int32_t column_id, uint8_t ascending);
// Prepares the keys and sorts; false (list unchanged) for a column without comparator.
bool sort_players_by_column(PTRARRAY* players, int32_t column_id, uint8_t ascending);

// Named members for other users.
int32_t compare_players_by_first_name(const void* a, const void* b, int32_t ascending);
// Position, then role; within equal roles names A to Z.
int32_t compare_players_by_position(const void* a, const void* b, int32_t ascending);
// No role first under both arguments, then role, then names A to Z.
int32_t compare_players_by_role(const void* a, const void* b, int32_t ascending);
// This year's salary of a major league contract (0 otherwise), then names.
int32_t compare_players_by_salary(const void* a, const void* b, int32_t ascending);
// Team name looked up (" " without a team): A to Z with 0, names A to Z in both.
int32_t compare_players_by_team_name(const void* a, const void* b, int32_t ascending);
// Birth date and time; 0 the youngest first. Reads the person part only.
int32_t compare_persons_by_birth_date(const void* a, const void* b, int32_t ascending);
// Pre-arbitration, arbitration-eligible or neither under the player's league, then
// names: a total order.
int32_t compare_players_by_contract_status(const void* a, const void* b, int32_t ascending);
// True endurance, then names (the game engine passes 0: the most durable first).
int32_t compare_players_by_true_endurance(const void* a, const void* b, int32_t ascending);
