#pragma once
// The rating panels of the profile and ratings tabs as label and value rows: each value
// on the display scale the world chooses for its kind, its grade as the row's flags.
#include <cstdint>
#include <string>
#include <vector>

#include "pages/player/player_header_rows.h"

class PLAYER;

// A rating on a scale: its text ("-" for 0) and its grade (0 for 0).
LABEL_VALUE make_rating_row(const char* label, int16_t rating, int32_t scale);

// The pitch names of the pitches he throws, in the order the pages list them.
std::vector<std::string> get_thrown_pitch_names(const PLAYER& player);

// The ratings tab's boxes.
std::vector<LABEL_VALUE> build_defensive_rating_rows(const PLAYER& player);
std::vector<LABEL_VALUE> build_position_rating_rows(const PLAYER& player);
std::vector<LABEL_VALUE> build_other_offensive_rows(const PLAYER& player);
std::vector<LABEL_VALUE> build_other_pitching_rows(const PLAYER& player);
// The batting (5 rows) or pitching (3 rows) grid: label, overall, vs. left, vs. right,
// potential; row 0 the titles.
STAT_LINES build_batting_rating_lines(const PLAYER& player);
STAT_LINES build_pitching_rating_lines(const PLAYER& player);

// The profile tab's panels: defensive ratings (with the personality lines when the
// world uses them), basic batting or pitching ratings, other ratings.
std::vector<LABEL_VALUE> build_profile_defence_rows(const PLAYER& player, bool personality);
std::vector<LABEL_VALUE> build_basic_rating_rows(const PLAYER& player);
std::vector<LABEL_VALUE> build_other_rating_rows(PLAYER& player);
