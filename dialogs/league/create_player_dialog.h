#pragma once
// CREATE_PLAYER_DIALOG: "Create Fictional Player(s)", the commissioner's command on the
// league transactions page. Any number of random players (up to 1,000 at once) of a
// chosen position or role and age profile for a live league, made by the player
// generator, added to the game, scouted by nobody and named in a notice afterwards.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/app/dialog_base.h"

class WM_GRID;

class CREATE_PLAYER_DIALOG : public DIALOG_BASE
{
  public:
    enum : int32_t
    {
        CREATE_COMMAND = 1,
        CANCEL_COMMAND = 2,
        TYPE_COMMAND = 3,
        COUNT_COMMAND = 4,
        POSITION_COMMAND = 5,
        DRAFT_COMMAND = 6,
        LEAGUE_COMMAND = 7,
    };
    // More at once is refused: the count is a typed number.
    static constexpr int32_t MAX_PLAYERS = 1000;
    // Above this many a progress box shows, and Escape stops after the current player.
    static constexpr int32_t PROGRESS_FROM = 50;
    // The report names this many players, then "...".
    static constexpr int32_t NAMES_LISTED = 9;

    CREATE_PLAYER_DIALOG();
    ~CREATE_PLAYER_DIALOG() override;

    bool setup();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command);
    // Creates the players as Create Player(s) does and answers the report ("Created: "
    // ... "."); false (nothing made) when the count is refused or no live league is
    // chosen.
    bool create_players(std::string* report);

    WM_GRID* grid = nullptr;
    uint8_t draft_eligible = 0;
    int32_t player_type = 2;
    int32_t player_count = 1;
    int32_t position_kind = 0;
    int32_t league_id = 0;
};

// The typed count: a leading number, saturated instead of overflowing; text that does
// not start with one gives 0.
int32_t parse_player_count(const char* text);
// The dialog over the current page's area (the transactions page's command).
void open_create_player_dialog();
