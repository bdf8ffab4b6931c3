#pragma once
// The players' part of a league's history section: the letter menu A to Z and the
// sub-menu of the three letter pages.
#include <cstdint>

#include "platform/kwel_string.h"

class DATA_FILE;
class LEAGUE;

// Letter pages: 1 the players, 2 the career batting register, 3 the pitching register.
const char* get_players_by_letter_report(int32_t kind);

// The letter menu, the current letter (any case) unlinked; the letter is upper-cased in
// place, so callers hand over a copy.
void add_player_menu(DATA_FILE* file, const LEAGUE* league, KWEL_STRING& letter, int16_t kind);
// The three-entry sub-menu of the letter pages, the page of the kind unlinked.
void add_players_by_letter_sub_menu(DATA_FILE* file, const LEAGUE* league, const KWEL_STRING& letter,
                                    int16_t kind);

// The Player Index: a line a letter with the five players of the best careers (rounded
// VORP). The letter pages list every player of the league whose last name begins with
// the letter (accents folded): careers, the batting and the pitching register.
int make_history_all_players_index(DATA_FILE* file, int32_t league_id);
int make_history_players_by_letter(DATA_FILE* file, int32_t league_id, const KWEL_STRING& letter);
int make_history_players_batting_reg_by_letter(DATA_FILE* file, int32_t league_id, const KWEL_STRING& letter);
int make_history_players_pitching_reg_by_letter(DATA_FILE* file, int32_t league_id, const KWEL_STRING& letter);
