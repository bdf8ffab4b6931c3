#pragma once
// A device that keeps in memory what records write to it: a record encoded apart (on a
// worker thread of a save) goes to its file afterwards as one block, byte for byte what
// writing it to the file directly would have given. Written fields go through the
// device's window into the buffer, as they do into a data file's.
#include <cstdint>
#include <memory>

#include "platform/data_device.h"

class RECORD_BUFFER_DEVICE final : public DATA_DEVICE
{
  public:
    // Multi-byte fields are turned when swap is set, as in a swapped file.
    explicit RECORD_BUFFER_DEVICE(int32_t swap = 0);
    RECORD_BUFFER_DEVICE(const RECORD_BUFFER_DEVICE&) = delete;
    RECORD_BUFFER_DEVICE& operator=(const RECORD_BUFFER_DEVICE&) = delete;

    // Bytes written so far.
    int32_t get_position() const override;
    // Records never move back while writing: any move but to the end fails the device.
    void set_position(int32_t offset, bool from_end) override;
    // Nothing is read back through the device.
    int32_t read(void* buffer, int32_t length) override;
    int32_t write(const void* buffer, int32_t length) override;

    const uint8_t* get_data() const { return storage.get(); }
    int32_t get_size() const { return get_position(); }
    // Empties the buffer and clears the failed flag; the memory stays for the next use.
    void clear();

  private:
    // Room for at least `more` bytes past the end; false when the buffer cannot grow.
    bool make_room(int64_t more);
    std::unique_ptr<uint8_t[]> storage; // left unfilled: only written bytes are read
    int64_t capacity = 0;
};
