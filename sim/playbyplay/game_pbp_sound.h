#pragma once
// One sound cue of the commentary: queued on the game by the cue factories while a play
// is described, taken by the next commentary line, and played by the live screen when
// it shows that line.
#include <cstdint>

#include "platform/kwel_string.h"

// The ballpark's sound banks; a bank is also the channel that plays it.
enum GAME_SOUND_CATEGORY : int32_t
{
    GAME_SOUND_NONE = 0, // silent: a cue that only carries excitement
    GAME_SOUND_CROWD1 = 1,
    GAME_SOUND_CROWD2 = 2,
    GAME_SOUND_CHEER_LIGHT = 3,
    GAME_SOUND_CHEER_HEAVY = 4,
    GAME_SOUND_BOO_LIGHT = 5,
    GAME_SOUND_BOO_HEAVY = 6,
    GAME_SOUND_CATCH_BALL = 7,
    GAME_SOUND_BUNT = 8,
    GAME_SOUND_HIT_NORMAL = 9,
    GAME_SOUND_HIT_HARD = 10,
    GAME_SOUND_OOH = 11,
    GAME_SOUND_RALLY = 12,
    GAME_SOUND_OTHER = 13, // the uncategorised sounds, looked up by name
    GAME_SOUND_OUT = 14,
    GAME_SOUND_SAFE = 15,
    GAME_SOUND_STRIKE_THREE = 16,
    GAME_SOUND_SLIDE = 17,
};

class GAME_PBP_SOUND
{
  public:
    int32_t category = GAME_SOUND_NONE;
    int32_t volume = 0;     // 0..100
    int32_t excitement = 0; // added to the crowd's excitement when the cue is played
    uint8_t named = 0;      // plays the uncategorised sound whose file name holds name
    uint8_t random = 0;     // a named cue that plays any uncategorised sound instead
    KWEL_STRING name;
};
