#pragma once
// The files a played game leaves in the game folder: its box-score page
// (news/pages/box_scores/game_box_<id>.html), its scoring log (news/txt/leagues/log_<id>.txt)
// and the page made from that log (news/pages/game_logs/log_<id>.html). A game's id is
// its place in the schedule, and the next season's schedule takes the places again, so
// a new season's game wrote over the files of last season's game with the same id. Before
// a place is taken by a game of another season, the files of the game that held it move
// to names that carry its season: game_box_<id>_<year>.html, log_<id>_<year>.txt and
// log_<id>_<year>.html.
#include <cstdint>
#include <string>

// "game_box_<id>.html", or "game_box_<id>_<year>.html" for a year above 0.
std::string make_box_score_file_name(int32_t game_id, int32_t year);
// "log_<id>.txt", or "log_<id>_<year>.txt" for a year above 0.
std::string make_game_log_text_name(int32_t game_id, int32_t year);
// "log_<id>.html", or "log_<id>_<year>.html" for a year above 0.
std::string make_game_log_page_name(int32_t game_id, int32_t year);
// Moves the files the game with this id left in the open game's folders to the names
// with its season; nothing without an open game or where a file is missing. The number
// of files moved; a move the file system refuses leaves that file where it was.
int32_t keep_game_files_of_season(int32_t game_id, int32_t year);
