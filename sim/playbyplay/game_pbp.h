#pragma once
// One display line of a game's commentary with the sound cues to play when it is shown.
#include <cstdint>

#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class GAME_PBP
{
  public:
    GAME_PBP() = default;
    // Deletes the line's cues with it.
    ~GAME_PBP();
    GAME_PBP(const GAME_PBP&) = delete;
    GAME_PBP& operator=(const GAME_PBP&) = delete;

    // Moves every cue of the queue (GAME_PBP_SOUND*) onto this line, in order, and leaves
    // the queue empty; the line owns them from then on.
    void take_sound_cues(PTRARRAY& queue);
    // Deletes the cues of a list of GAME_PBP_SOUND* (null slots skipped) and frees it.
    static void delete_sound_cues(PTRARRAY& cues);

    KWEL_STRING text;        // never holds the line separator
    PTRARRAY sound_cues{10}; // GAME_PBP_SOUND*, owned
};

// Where the commentary lines said a foul went: the hit location their words give
// ("left" with "line", "line" with "right", ... "first", "left", "right"), behind the
// plate when they name none of them.
int32_t foul_location_from_commentary(const PTRARRAY& lines);
