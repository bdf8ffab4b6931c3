// The ballpark sound: its banks, its plays and the platform mixer it plays through.
#include "sim/playbyplay/game_sound.h"

#include <algorithm>
#include <cstring>

#include "platform/folder_scan.h"
#include "platform/linux_sound_buffer.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/game_sound_banks.h"
#include "util/random_numbers.h"

// Sorts the files of one folder into banks indexed by channel number and turns cues into plays on
// a sink. A cue enters through play_cue, which hands it to play_named_sound or play_sound; these
// pick a file from the banks that fill_banks built and pass it to the sink with the shared folder.
// The default constructor owns a platform sink but has no files, so load_custom_data_sounds must
// run before anything can be heard.
GAME_SOUND* ballpark_sound = nullptr;
// Read at each play and volume change: clearing it blocks new sounds, but a running loop goes on
// until it is stopped.
bool game_sound_enabled = true;

namespace game_sound_impl
{
// The platform's mixer: one channel per category, the device the platform's setting.
class PLATFORM_SOUND_SINK final : public GAME_SOUND_SINK
{
  public:
    PLATFORM_SOUND_SINK() { init_sound(output, GAME_SOUND::CHANNELS); }
    ~PLATFORM_SOUND_SINK() override { shutdown_sound(output); }

    void play(int32_t channel, const FOLDER& folder, const char* file_name, int32_t volume, bool loop) override
    {
        // The folder arrives const while the mixer call takes a plain pointer, so it gets a local
        // copy.
        FOLDER from(folder);
        ::play_sound(output, static_cast<int8_t>(channel), &from, file_name, volume, 0, loop);
    }
    bool is_playing(int32_t channel) override { return is_sound_playing(output, static_cast<int8_t>(channel)); }
    void set_volume(int32_t channel, int32_t volume) override
    {
        // Tested before the cast to int8_t, which would turn channel 257 into 1.
        if (channel < 0 || channel >= get_sound_channel_count())
            return;
        if (LINUX_SOUND_BUFFER* buffer = get_sound_channel(static_cast<int8_t>(channel)); buffer != nullptr)
            buffer->set_volume_and_pan(volume, buffer->get_pan());
    }
    void stop(int32_t channel) override { stop_sound(output, static_cast<int8_t>(channel)); }

  private:
    SOUND_HANDLER output;
};

bool is_crowd_loop(const char* name)
{
    return std::strcmp(name, GAME_SOUND_CROWD_ONE_FILE) == 0 || std::strcmp(name, GAME_SOUND_CROWD_TWO_FILE) == 0;
}

const std::string& pick(const std::vector<std::string>& bank)
{
    // The bank must not be empty; both callers check that first. The draw counts from 1, so in a
    // bank of three a draw of 3 gives index 2.
    return bank[static_cast<size_t>(get_random_number(static_cast<int32_t>(bank.size())) - 1)];
}
} // namespace game_sound_impl

// The sink pointer is read from own_sink, which therefore has to stay declared before it in the
// class.
GAME_SOUND::GAME_SOUND() : own_sink(std::make_unique<game_sound_impl::PLATFORM_SOUND_SINK>()), sink(own_sink.get())
{
}

void GAME_SOUND::load_custom_data_sounds()
{
    // Emptied first so that a second load doesn't list files twice.
    for (std::vector<std::string>& bank : banks)
        bank.clear();
    has_folder = folder.set_from_path("$MYCUSTDATA") && folder.enter("sounds", false);
    fill_banks();
}

GAME_SOUND::GAME_SOUND(GAME_SOUND_SINK* sink, const FOLDER& from) : sink(sink), folder(from), has_folder(true)
{
    fill_banks();
}

GAME_SOUND::~GAME_SOUND() = default;

void GAME_SOUND::fill_banks()
{
    using namespace game_sound_impl;
    if (!has_folder)
        return;
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    folder.get_entry_list(false, false, false, &entries, &count, nullptr, 0, 50, 50);
    for (int32_t i = 0; i < count; ++i)
    {
        if (entries[i].is_folder)
            continue;
        // The crowd loops are played by their own names; among the named sounds a random
        // name cue could otherwise start a crowd noise that never ends.
        if (is_crowd_loop(entries[i].name))
            continue;
        // The index is always 3 to 17, so banks 0 to 2 stay empty. Any part of a name counts:
        // "shout.wav" contains "out" and lands in bank 14. The name is copied, so the entries can
        // be freed below.
        banks[get_game_sound_bank(entries[i].name)].emplace_back(entries[i].name);
    }
    free_entry_list(&entries);
}

const std::vector<std::string>& GAME_SOUND::get_bank(int32_t category) const
{
    static const std::vector<std::string> none;
    return category >= 0 && category < CHANNELS ? banks[category] : none;
}

void GAME_SOUND::play_sound(int32_t category, int32_t volume, bool loop)
{
    using namespace game_sound_impl;
    if (!game_sound_enabled || sink == nullptr || !has_folder || category <= 0 || category >= CHANNELS)
        return;
    // A busy channel drops the request instead of queuing it, so a repeated start_crowd leaves
    // running loops and their volume alone.
    if (sink->is_playing(category))
        return;
    const int32_t level = std::clamp(volume, 0, 100);
    // Handled before the empty-bank test, which would silence the loops because their banks never
    // receive files.
    if (category == GAME_SOUND_CROWD_ONE || category == GAME_SOUND_CROWD_TWO)
    {
        sink->play(category, folder, category == GAME_SOUND_CROWD_ONE ? GAME_SOUND_CROWD_ONE_FILE : GAME_SOUND_CROWD_TWO_FILE,
                   level, loop);
        return;
    }
    if (banks[category].empty())
        return;
    sink->play(category, folder, pick(banks[category]).c_str(), level, loop);
}

void GAME_SOUND::play_named_sound(const char* name, bool random)
{
    using namespace game_sound_impl;
    const std::vector<std::string>& named = banks[GAME_SOUND_NAMED];
    if (!game_sound_enabled || sink == nullptr || named.empty())
        return;
    const std::string* file = nullptr;
    if (random)
        file = &pick(named);
    else if (name != nullptr)
        for (const std::string& candidate : named)
            if (candidate.find(name) != std::string::npos)
            {
                // The first match in listing order wins; an empty name matches the first file.
                file = &candidate;
                break;
            }
    if (file != nullptr)
        sink->play(GAME_SOUND_NAMED, folder, file->c_str(), NAMED_VOLUME, false);
}

void GAME_SOUND::play_cue(const GAME_PBP_SOUND& cue)
{
    // A name cue's own volume is ignored, since play_named_sound uses NAMED_VOLUME.
    if (cue.named != 0 || cue.category == GAME_SOUND_OTHER)
        play_named_sound(cue.name.c_str(), cue.random != 0);
    else if (cue.category > GAME_SOUND_NONE)
        play_sound(cue.category, cue.volume, false);
}


void GAME_SOUND::start_crowd(int32_t level)
{
    play_sound(GAME_SOUND_CROWD_ONE, level, true);
    // May go below 0 here; play_sound clamps it, so level 15 starts this loop at 0 and set_volume
    // can raise it later.
    play_sound(GAME_SOUND_CROWD_TWO, level - 20, true);
}

void GAME_SOUND::set_volume(int32_t channel, int32_t volume)
{
    if (!game_sound_enabled || sink == nullptr || channel < 0 || channel >= CHANNELS)
        return;
    sink->set_volume(channel, std::clamp(volume, 0, 100));
}

void GAME_SOUND::stop_all()
{
    if (sink == nullptr)
        return;
    for (int32_t channel = 1; channel < CHANNELS; ++channel)
        sink->stop(channel);
}

void GAME_SOUND::stop_channel(int32_t channel)
{
    if (sink != nullptr && channel > 0 && channel < CHANNELS)
        sink->stop(channel);
}
