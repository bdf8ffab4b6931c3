#pragma once
// The game log page: log_<id>.txt, the scoring log a game wrote into news/txt/leagues,
// turned into log_<id>.html in news/pages/game_logs, streamed block by block.
#include <cstdint>

#include "platform/kwel_string.h"

// Longest scoring-log line read whole (longer ones are cut at this many characters).
constexpr int32_t GAME_LOG_LINE_LIMIT = 4096;

// "log_<id>.html" when the text log could be read (also when the game or its league is
// gone, so a page written before can still be opened); empty when the text log cannot
// be opened or the page cannot be created.
KWEL_STRING make_game_log_file(int32_t game_id);
