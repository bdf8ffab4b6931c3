#pragma once
// Three league pages of one family, each a batters' and a pitchers' table with ratings
// and season lines: the scouting service's top 20 players, the trading block of the
// league's organisations and the league's waiver wire.
#include <cstdint>

#include "platform/kwel_string.h"

// league_<id>_top_players_page.html
KWEL_STRING make_league_top_players_page(int32_t league_id);
// league_<id>_trading_block.html
KWEL_STRING make_league_trading_block_page(int32_t league_id);
// league_<id>_waiver_wire_block.html
KWEL_STRING make_league_waiver_wire_block_page(int32_t league_id);
