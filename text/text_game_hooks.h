#pragma once
// What the text engine reads of a game. The game record lives in the simulation layer
// above; it installs these hooks when it starts (tests install a fake). Until then a
// game object in a request tells nothing: game conditions treat it as absent and game
// tokens answer their own text.
#include <cstdint>

#include "platform/kwel_string.h"

class TEXT_CATEGORY;

// The game's state as the conditions read it (field names of the game record).
struct TEXT_GAME_FACTS
{
    bool has_current_pitch = false;
    int32_t pitch_type = 0;      // of current_pitch, 1 fastball .. 12 knuckle curve
    int32_t pitch_row = 0;       // zone row of current_pitch, 0 lowest
    int32_t balls = 0;
    int32_t strikes = 0;
    int32_t outs = 0;
    bool runner_on[3] = {};      // first, second, third base
    int32_t ball_depth = 0;      // of the ball in play, 0..4
    int32_t range_class = 0;     // 0..4
    int32_t fielder = 0;         // position 1..9 handling the ball
    int32_t ball_sector = 0;     // 0..6
    int32_t infield_lane = 0;    // 0..9
    bool series_sweep_pending = false;
    int32_t play_code = 0;       // stored by the play-by-play
    int32_t home_team_id = 0;    // team_id of the home side
    int32_t runs[2] = {};        // 0 visitors, 1 home
    KWEL_STRING injury_text;     // text of the last injury event
};

class TEXT_GAME_HOOKS
{
  public:
    virtual ~TEXT_GAME_HOOKS() = default;
    // Fills the facts of the game; false when the object cannot be read.
    virtual bool read_game(const void* game, TEXT_GAME_FACTS& facts) = 0;
    // Expands a token that begins with "game" (lower-cased) into result. The category
    // gives the request's context; the expansion may itself ask the engine for a text.
    virtual void expand_game_token(TEXT_CATEGORY& category, const char* token, KWEL_STRING& result) = 0;
};

// The installed hooks (never null: the "no game" default when nothing is installed).
TEXT_GAME_HOOKS& text_game_hooks();
// Installs hooks (null restores the default); answers the ones installed before.
TEXT_GAME_HOOKS* install_text_game_hooks(TEXT_GAME_HOOKS* hooks);
