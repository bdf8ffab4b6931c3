#pragma once
// A player's running streaks of one league, found together: the end of a game updates
// four batting kinds of every batter, and the streak list lies apart from the player and
// its entries apart from each other, so one walk serves them all.
#include <cstdint>

#include "model/players/player_streak.h"

class PLAYER;

struct RUNNING_STREAKS
{
    // The first running streak of each kind the list holds, null where none runs.
    PLAYER_STREAK* of_kind[STREAK_KIND_COUNT] = {};
};

RUNNING_STREAKS find_running_streaks(const PLAYER& player, int32_t league_id);

// PLAYER::update_streak with the kind's running streak already found (null: none runs):
// extends it or breaks it, or starts one. Only streaks of the kind are added or removed,
// so the running streaks found of the other kinds stay what they were.
uint8_t update_running_streak(PLAYER& player, PLAYER_STREAK* running, uint8_t kind, int32_t league_id,
                              bool extend);
