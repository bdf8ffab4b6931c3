// A commentary line owns the cues it took from the game's queue.
#include "sim/playbyplay/game_pbp.h"

#include "sim/playbyplay/game_pbp_sound.h"

GAME_PBP::~GAME_PBP()
{
    delete_sound_cues(sound_cues);
}

void GAME_PBP::take_sound_cues(PTRARRAY& queue)
{
    for (int32_t i = 0; i < queue.count; ++i)
    {
        auto* cue = static_cast<GAME_PBP_SOUND*>(queue.items[i]);
        if (cue != nullptr && !sound_cues.add(cue))
            delete cue; // no room on the line: the cue is dropped rather than leaked
    }
    // The cues changed owner: only the slots go.
    queue.clear();
}

void GAME_PBP::delete_sound_cues(PTRARRAY& cues)
{
    for (int32_t i = 0; i < cues.count; ++i)
        delete static_cast<GAME_PBP_SOUND*>(cues.items[i]);
    cues.free_all();
}
