#pragma once
// What PLAYER::compute_recent_stats found last for a player, kept with everything it
// was worked out from, so a page listing the same players again the same day finds
// each run without walking every game line back. The walk reads the player's game
// lines, the game each line belongs to and the league's marks; a memo holds while none
// of those changed. The memos are kept beside the players (memory only): a player's
// goes with him, and the reset drops them all.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"

class LEAGUE;
class PLAYER;

struct RECENT_RUN_MEMO
{
    bool held = false;
    // When it was made (the season line clock's reading) and for what.
    uint64_t made_at = 0;
    uint64_t lookup_serial = 0;
    int32_t league_id = 0;
    uint8_t position = 0;
    const LEAGUE* league = nullptr;
    // The game lines and the schedule their games are found in.
    void* const* batting_slots = nullptr;
    int32_t batting_count = 0;
    void* const* pitching_slots = nullptr;
    int32_t pitching_count = 0;
    const void* schedule_slots = nullptr;
    int32_t schedule_count = 0;
    // The league's marks: its ERA for a pitcher, the OPS and at-bats of his position
    // for a hitter.
    double mark = 0.0;
    int32_t mark_at_bats = 0;
    // The answer: whether a run ended, which, the game before it and the run's totals.
    bool ended = false;
    uint8_t hot = 0;
    uint8_t cold = 0;
    int32_t game_before = 0;
    std::unique_ptr<BATTING_STATS> best_batting;
    std::unique_ptr<PITCHING_STATS> best_pitching;
};

// The player's memo, made empty when he has none yet.
RECENT_RUN_MEMO& get_recent_run_memo(const PLAYER* player);
// Drops the player's memo (his destructor: another player may later live at his address).
void forget_recent_run_memo(const PLAYER* player);
// Drops every memo (tests; a closed game's players drop theirs as they are deleted).
void reset_recent_run_memos();
// How many memos are kept.
size_t count_recent_run_memos();
