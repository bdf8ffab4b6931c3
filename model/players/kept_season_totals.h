#pragma once
// A player's season totals as a game's set-up last worked them out from his kept season
// lines, beside a copy of the lines they came from. Most players of a club did not bat or
// did not pitch in its last game, so their lines are as they were, and copying the total
// is much cheaper than clearing it and adding and deriving it afresh. The total is a
// function of the lines' contents alone, so the copy is checked byte by byte against
// them: a line changed in any way, told to the clock of record changes or not, is
// totalled again. Memory only.
#include <cstddef>
#include <cstdint>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/season_lines.h"

// The bytes of a line after its interface's table pointer: its keys and counts.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
template <typename LINE> constexpr std::size_t kept_line_from = offsetof(LINE, year);
#pragma GCC diagnostic pop
template <typename LINE> constexpr std::size_t kept_line_bytes = sizeof(LINE) - kept_line_from<LINE>;

template <typename LINE, typename TOTAL> struct KEPT_SEASON_TOTAL
{
    int8_t count = -1; // lines the total was made of; -1: none made
    unsigned char lines[KEPT_SEASON_LINES_MOST][kept_line_bytes<LINE>] = {};
    TOTAL total;
};

struct PLAYER_KEPT_SEASON_TOTALS
{
    KEPT_SEASON_TOTAL<BASIC_BATTING_STATS, BATTING_STATS> batting;
    KEPT_SEASON_TOTAL<BASIC_PITCHING_STATS, PITCHING_STATS> pitching;
};
