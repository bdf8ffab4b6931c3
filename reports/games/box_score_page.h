#pragma once
// The box score of a finished game: one HTML page, game_box_<id>.html in the report
// site's box_scores folder, filled from the numbered basic templates. It must be written
// before the game frees its players' per-game lines.
#include <cstdint>

#include "platform/kwel_string.h"

class FOLDER;
class GAME;

// Writes the box score of the game into the named file of the folder.
void make_box_score_file(const char* file_name, const FOLDER& folder, GAME* game);
// The engine's end of a game: game_box_<id>.html in the open game's box_scores folder.
// False when no game is open or the game has no schedule entry.
bool write_box_score_page(GAME* game);
// "game_box_<id>.html".
KWEL_STRING get_box_score_file_name(int32_t game_id);
// Forgets the parts the box scores keep from game to game (a club's headers, cells and
// logo, the line score's inning titles and digit cells; each is also checked on use).
void forget_kept_box_score_parts();
// Whether the game's box score was kept: the world keeps those of the games its setting
// names, and pages link a box score only where one was kept.
bool is_box_score_kept(int32_t game_id);
