#pragma once
// The file names of team and league logos. A team's stem is its name, "_" and its
// nickname with every "." removed and, when asked, every blank made "_"; a league's is
// its name with every "." removed. Both then pass through make_safe_file_name, so a
// name such as "../x" or "a/b" can only name a file inside the folder it is used in.
#include <vector>

#include "platform/include/colour.h"
#include "platform/kwel_string.h"

KWEL_STRING make_team_logo_stem(const KWEL_STRING& name, const KWEL_STRING& nickname,
                                bool blanks_to_underscores);
KWEL_STRING make_league_logo_stem(const KWEL_STRING& name);
// The colours coded in a logo file's name, in order: parts between "_" (a "." counts as
// one) of nine decimal digits (three groups of at most 255) or six hexadecimal digits.
std::vector<COLOUR> read_logo_colour_codes(const char* file_name);
