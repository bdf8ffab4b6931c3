#pragma once
// What the league panel's tabs act on: the game under creation (or, for the wizard on
// an open game, the open game), the league they show and the shape the page keeps for
// it. Made afresh for every build and every command, so a rebuilt league is always
// looked up again.
#include <cstdint>
#include <string>

#include "pages/new_game/new_game_setup.h"

class DATABASE;
class LEAGUE;

struct NEW_GAME_TAB_CONTEXT
{
    DATABASE* game = nullptr;
    int32_t league_id = 0;
    NEW_LEAGUE_STRUCTURE* structure = nullptr;
    // The tabs show an open game's league (the game setup page): the rows that only a
    // running season decides (drafts, spring training) follow the league's state, and
    // the rows of a game under creation (its inaugural draft) are left out.
    bool open_game = false;
    // A refusal a command met, for the page to show in a box (empty: none).
    std::string message;

    LEAGUE* get_league() const;
};
