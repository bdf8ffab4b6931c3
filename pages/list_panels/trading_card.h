#pragma once
// TRADING_CARD: a player drawn as a baseball card of fixed size (186 x 276): the skin's
// card picture, his photo beside a slice of his team's logo, number and names in large
// white letters (the names open his page), position and hands, age, team (a link to
// the team page) and his statistics of the last four seasons, one row per yearly
// record. The rows are totalled into records of the card's own, so the player's
// working totals stay as they were.
//
// Main thread only.
#include <cstdint>

#include "gui/core/wm_screen_object.h"

class PLAYER;
class WM_SCRIPT;
class WM_GRID;

class TRADING_CARD : public WM_SCREEN_OBJECT
{
  public:
    static constexpr int16_t CARD_WIDTH = 186;
    static constexpr int16_t CARD_HEIGHT = 276;

    TRADING_CARD(int16_t left, int16_t top, PLAYER* shown, WM_CALLBACK callback, intptr_t user_data_1,
                 intptr_t user_data_2);
    ~TRADING_CARD() override = default;

    // Builds the card; false without a background or a player.
    bool create_objects();

    WM_SCRIPT* background = nullptr;
    PLAYER* player = nullptr;
    // The statistics grid of the last build (null before).
    WM_GRID* stats_grid = nullptr;
};
