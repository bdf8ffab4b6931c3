#pragma once
// The ballpark sound of a watched game: the program's sound output with one mixer
// channel per sound category (1 and 2 are the two looping crowd noises). This form
// carries the volume control of the crowd loops; nothing in it plays a file yet.
#include <cstdint>

#include "platform/data_device_client.h"
#include "platform/sound.h"

class GAME_SOUND final : public DATA_DEVICE_CLIENT
{
  public:
    // Opens sound output with a channel for every category (0..17; 0 stays unused).
    GAME_SOUND();
    // Shuts sound output down; the mixer thread stops.
    ~GAME_SOUND();
    GAME_SOUND(const GAME_SOUND&) = delete;
    GAME_SOUND& operator=(const GAME_SOUND&) = delete;

    bool get_from_data_device(DATA_DEVICE*) override { return true; }
    bool put_to_data_device(DATA_DEVICE*) override { return true; }

    // A channel's new volume, clamped to 0..100, with its pan unchanged; nothing while
    // the in-game sound switch is off or for a channel that does not exist.
    void set_volume(int32_t channel, int32_t volume);

    static constexpr int16_t CHANNELS = 18;

  private:
    SOUND_HANDLER output;
};

// The program's one ballpark sound: made at start-up by whoever owns the sound output,
// null while there is none (headless play, tests, or sound that could not start).
extern GAME_SOUND* ballpark_sound;
// The in-game sound switch (the "In-Game Sound" preference and the screens' "Game
// Sound" option): while off, volume changes and plays do nothing.
extern bool game_sound_enabled;
