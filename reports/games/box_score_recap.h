#pragma once
// The recap block of a written box score: read back for the recap editor, and
// replaced when the user saves a new recap. The block lies between the page
// template's "<!--RECAP_START-->" and "<!--RECAP_END-->"; inside it the recap template
// marks the subject and the text.
#include <cstdint>

#include "platform/kwel_string.h"

class DATA_FILE;
class FOLDER;
class PTRARRAY;

// A typed recap as the box score shows it: escaped first, so only its line breaks
// ("<BR>") and the program's own links become markup; the names of the given clubs
// (TEAM pointers) and players (PLAYER pointers) link to their pages.
KWEL_STRING make_recap_html(const KWEL_STRING& typed, const PTRARRAY& teams, const PTRARRAY& players);

// Subject and text of the recap of game_box_<id>.html (the subject as it was typed, the
// text with its line ends back, its tags removed and its characters unescaped, so a
// recap saved again is not escaped twice). False, both empty, when the page
// cannot be read.
bool read_recap_from_box_score(int32_t game_id, KWEL_STRING& subject, KWEL_STRING& text);
// Puts a new recap into the page; the text (a copy of the caller's) gets "<BR>" for
// its line ends. The new page is written under a temporary name and renamed over the
// old one, so a failed write leaves the old page whole. True when the page was
// rewritten or holds no recap block; false when the recap template is missing or the
// page cannot be read or rewritten.
bool write_recap_into_box_scores(int32_t game_id, const KWEL_STRING& subject, KWEL_STRING& text);

// How the rewrite opens its temporary file (tests install one that fails part-way);
// null restores the plain opener.
typedef DATA_FILE* (*RECAP_FILE_OPENER)(const FOLDER& folder, const char* name);
RECAP_FILE_OPENER install_recap_file_opener(RECAP_FILE_OPENER opener);
