#pragma once
// The ballpark sound of a watched game: two looping crowd noises and the short effects the
// commentary's cues ask for, each category on a mixer channel of its own number. The
// files of the sounds folder are sorted into banks by the words of their names
// (sim/playbyplay/game_sound_banks.h); a cue plays a random file of its bank. Everything
// plays through a small sink, so that the program's mixer and a test's recorder stand in
// the same place.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data_device_client.h"
#include "platform/folder.h"
#include "platform/sound.h"

// Where the ballpark sound goes: a file played on a channel, and the channel's state.
class GAME_SOUND_SINK
{
  public:
    virtual ~GAME_SOUND_SINK() = default;
    virtual void play(int32_t channel, const FOLDER& folder, const char* file_name, int32_t volume, bool loop) = 0;
    virtual bool is_playing(int32_t channel) = 0;
    virtual void set_volume(int32_t channel, int32_t volume) = 0;
    virtual void stop(int32_t channel) = 0;
};

class GAME_SOUND final : public DATA_DEVICE_CLIENT
{
  public:
    static constexpr int16_t CHANNELS = 18;
    // The name cues' channel volume.
    static constexpr int32_t NAMED_VOLUME = 90;

    // The program's sound: the platform mixer with a channel for every category (0..17;
    // 0 stays unused), without files until load_custom_data_sounds.
    GAME_SOUND();
    // The same banks from folder, played through sink (not owned).
    GAME_SOUND(GAME_SOUND_SINK* sink, const FOLDER& folder);
    // Shuts sound output down; the mixer thread stops.
    ~GAME_SOUND();
    GAME_SOUND(const GAME_SOUND&) = delete;
    GAME_SOUND& operator=(const GAME_SOUND&) = delete;

    bool get_from_data_device(DATA_DEVICE*) override { return true; }
    bool put_to_data_device(DATA_DEVICE*) override { return true; }

    // Sorts the files of $MYCUSTDATA/sounds into the banks (the program's start-up, once
    // the path variables are registered); without that folder every bank stays empty.
    void load_custom_data_sounds();

    // A random file of the category's bank (the fixed loop files for 1 and 2) on its
    // channel, unless the channel still plays; nothing while the switch is off.
    void play_sound(int32_t category, int32_t volume, bool loop);
    // A name cue on channel 13: a random named sound, or the first whose file name
    // contains name; it replaces whatever the channel plays.
    void play_named_sound(const char* name, bool random);
    // One cue of a commentary line as the line is shown: a name cue by its name, any
    // other of a category above 0 from its bank; a cue of excitement alone plays nothing.
    void play_cue(const class GAME_PBP_SOUND& cue);
    // The two crowd loops at the crowd's level and 20 under it.
    void start_crowd(int32_t level);
    // A channel's new volume, clamped to 0..100; nothing while the switch is off.
    void set_volume(int32_t channel, int32_t volume);
    // Stopping works whatever the switch says.
    void stop_all();
    void stop_channel(int32_t channel);

    // The file names of a bank, in listing order (for the pages that list them and tests).
    const std::vector<std::string>& get_bank(int32_t category) const;

  private:
    std::unique_ptr<GAME_SOUND_SINK> own_sink;
    GAME_SOUND_SINK* sink = nullptr;
    FOLDER folder;
    bool has_folder = false;
    std::vector<std::string> banks[CHANNELS];

    void fill_banks();
};

// The program's one ballpark sound: made at start-up by whoever owns the sound output,
// null while there is none (headless play, tests, or sound that could not start).
extern GAME_SOUND* ballpark_sound;
// The in-game sound switch (the "In-Game Sound" preference and the screens' "Game
// Sound" option): while off, volume changes and plays do nothing.
extern bool game_sound_enabled;
