// The ballpark sound's output and the volume of its channels.
#include "sim/playbyplay/game_sound.h"

#include <algorithm>

#include "platform/linux_sound_buffer.h"

GAME_SOUND* ballpark_sound = nullptr;
bool game_sound_enabled = true;

GAME_SOUND::GAME_SOUND()
{
    init_sound(output, CHANNELS);
}

GAME_SOUND::~GAME_SOUND()
{
    shutdown_sound(output);
}

void GAME_SOUND::set_volume(int32_t channel, int32_t volume)
{
    if (!game_sound_enabled || channel < 0 || channel >= get_sound_channel_count())
        return;
    LINUX_SOUND_BUFFER* buffer = get_sound_channel(static_cast<int8_t>(channel));
    if (buffer != nullptr)
        buffer->set_volume_and_pan(std::clamp(volume, 0, 100), buffer->get_pan());
}
