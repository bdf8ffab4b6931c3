#pragma once
// Orders of players and of their records for PTRARRAY::sort, each (a, b, ascending):
// `ascending` nonzero puts the smallest key first, 0 the largest.
#include <cstdint>

#include "model/players/player_values.h"

// --- values: the key, then the player id in the same direction ---
int32_t compare_players_by_overall_value(const void* a, const void* b, int32_t ascending);
int32_t compare_players_by_talent_value(const void* a, const void* b, int32_t ascending);
int32_t compare_players_by_career_value(const void* a, const void* b, int32_t ascending);
// overall_value without a tie-break (equal values give 0).
int32_t compare_players_by_overall_value_only(const void* a, const void* b, int32_t ascending);
using PLAYER_COMPARATOR = int32_t (*)(const void* a, const void* b, int32_t ascending);
// The comparator of any value member, of his own values or of team_values (the
// values as a coach of the considering organisation judges them); null for a member
// without one.
PLAYER_COMPARATOR get_player_value_comparator(int16_t PLAYER_VALUES::*member, bool team_values);

// --- scratch keys a caller stores just before it sorts ---
// sort_score, sort_score2, talent_value, player id, keys in turn.
int32_t compare_players_by_sort_score(const void* a, const void* b, int32_t ascending);
// sort_score2, talent_value, player id.
int32_t compare_players_by_sort_score2(const void* a, const void* b, int32_t ascending);
// sort_value alone.
int32_t compare_players_by_sort_value(const void* a, const void* b, int32_t ascending);
// Streak leaders: streak_length, the running streak first, talent_value, then the
// larger id.
int32_t compare_players_by_streak(const void* a, const void* b, int32_t ascending);
// Draft history: round, pick, then compare_players_by_name.
int32_t compare_players_by_draft_slot(const void* a, const void* b, int32_t ascending);
// The working batting total's at-bats (largest first with argument 0); equal at-bats
// by compare_players_by_name A to Z (equal names: the larger id first).
int32_t compare_players_by_at_bats(const void* a, const void* b, int32_t ascending);
// The working fielding total's games at the position last totalled (most first with
// argument 0); equal games by compare_players_by_name in the same direction (A to Z
// with argument 0; equal names: the larger id first).
int32_t compare_players_by_position_games(const void* a, const void* b, int32_t ascending);
// The working pitching total's ERA (lowest first with argument 1); a pitcher without an
// out after every pitcher with one in both directions; equal ERAs by
// compare_players_by_name in the same direction (Z to A with argument 1; equal names:
// the larger id first).
int32_t compare_players_by_era(const void* a, const void* b, int32_t ascending);
// prospect_rank, no tie-break.
int32_t compare_players_by_prospect_rank(const void* a, const void* b, int32_t ascending);
// organization_id, no tie-break (the trading block report).
int32_t compare_players_by_organization(const void* a, const void* b, int32_t ascending);
// The order a player came into the current game (starters, 0, first with argument 1),
// no tie-break.
int32_t compare_players_by_substitution_order(const void* a, const void* b, int32_t ascending);
// INDIVIDUAL_BATTING_STATS by the opposing pitcher's name in the manner of
// compare_players_by_name; an entry whose pitcher is not in the game sorts after every
// other one (among themselves by pitcher id).
int32_t compare_batting_against_pitchers(const void* a, const void* b, int32_t ascending);
// INDIVIDUAL_BATTING_STATS in the order the batting-against-pitchers lists show: last
// name, first name (accents spelled plainly, case kept, whole names: Smith before
// Smithers), then the lower player id; an entry whose pitcher is gone sorts after every
// other one whatever the direction (among themselves by pitcher id). `ascending` 0
// turns the order of the named entries round.
int32_t compare_batting_vs_pitcher_records(const void* a, const void* b, int32_t ascending);

// --- a player's yearly records (the order every loaded player holds, argument 1) ---
// Year; within a year the largest level number first, then the largest league id.
int32_t compare_batting_records_by_year(const void* a, const void* b, int32_t ascending);
int32_t compare_batting_records_by_level(const void* a, const void* b, int32_t ascending);
int32_t compare_pitching_records_by_year(const void* a, const void* b, int32_t ascending);
int32_t compare_pitching_records_by_level(const void* a, const void* b, int32_t ascending);
// Year; within a year by position, then from the major league down, then league id.
int32_t compare_fielding_records_by_year(const void* a, const void* b, int32_t ascending);
int32_t compare_fielding_records_by_position(const void* a, const void* b, int32_t ascending);
int32_t compare_fielding_records_by_level(const void* a, const void* b, int32_t ascending);
// PLAYER_STREAK: league id, then kind.
int32_t compare_streaks(const void* a, const void* b, int32_t ascending);

// --- small records of the decisions ---
// DRAFT_LIST entries: round (list key), then place; no tie-break.
int32_t compare_draft_list_entries(const void* a, const void* b, int32_t ascending);
// LEAGUE_VALUE records by value, no tie-break.
int32_t compare_league_values(const void* a, const void* b, int32_t ascending);
