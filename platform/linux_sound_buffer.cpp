#include "platform/linux_sound_buffer.h"

#include "platform/data_file.h"
#include "platform/folder.h"

bool LINUX_SOUND_BUFFER::load_file(FOLDER* folder, const char* file_name, bool loop)
{
    if (folder == nullptr || file_name == nullptr || *file_name == '\0')
        return false;
    // Sound files carry no byte-order marker; WAV fields are little-endian.
    DATA_FILE* file = folder->open_data_file(file_name, DATA_FILE_READ, 0, false);
    if (file == nullptr)
        return false;
    bool loaded = load_data(file, loop);
    close_data_file(file);
    return loaded;
}

void LINUX_SOUND_BUFFER::set_volume_and_pan(int32_t new_volume, int32_t new_pan)
{
    volume.store(new_volume, std::memory_order_relaxed);
    pan.store(new_pan, std::memory_order_relaxed);
}
