#pragma once
// The in-game log: a debugging copy of every commentary line, kept in the open game's
// folder while the "dump in-game commentary" setting is on. It is never emptied; it grows
// across games and runs of the program.
class GAME;

// The log's fixed file name inside the open game's folder.
constexpr const char* IN_GAME_LOG_NAME = "in_game.log";

// Appends the text and a newline to the log. Nothing for a null or empty text, while no
// game is open, or when the file can be neither opened nor created: the log is a
// debugging aid and never stops a game.
void append_to_in_game_log(const GAME* game, const char* text);
