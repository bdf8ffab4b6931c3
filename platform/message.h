#pragma once
// A growable block of bytes in memory that is both a DATA_DEVICE (records are written
// into it and read back with the ordinary field operations) and a DATA_DEVICE_CLIENT
// (a whole message is stored in a file as one field). It also has a printable
// hexadecimal text form, so a page link can travel as a plain string.
//
// The swap flag is the byte order of the values inside the message (0 for every
// message the program makes); it travels with the stored and text forms, so values are
// always read back in the order they were written, whatever the outer file's order.
//
// A derived class may reserve header_length bytes at the start of the data for its own
// header; device positions are counted from the end of that header.
#include <cstdint>

#include "platform/data_device.h"
#include "platform/data_device_client.h"

class MESSAGE : public DATA_DEVICE, public DATA_DEVICE_CLIENT
{
  public:
    MESSAGE() = default;
    MESSAGE(const MESSAGE& other);
    MESSAGE& operator=(const MESSAGE& other);
    ~MESSAGE() override;

    // Device operations (positions after the header).
    int32_t get_position() const override;
    void set_position(int32_t offset, bool from_end) override;
    int32_t read(void* buffer, int32_t length) override;
    int32_t write(const void* buffer, int32_t length) override;

    // Frees the data; keeps the header length and the swap flag.
    virtual void clear();
    // Stored form: byte swap flag, int32 size in the outer device's order, the bytes.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // Text form: '0' + swap, size as 8 upper-case hex digits, then 2 hex digits a byte.
    // False when the text is bad (the message is then empty).
    virtual bool set_from_string(const char* text);
    // Writes the text form with its NUL; needs 2 * size + 10 bytes, else false and
    // nothing written.
    virtual bool get_as_string(char* buffer, int32_t buffer_size) const;

    // Keeps only the header bytes (clears the message when there is no header).
    void truncate_to_header();
    // Copies swap flag, size, position, header length and bytes; on memory failure the
    // message is cleared and false returned.
    bool assign(const MESSAGE& other);
    // Same size and bytes (swap, positions and headers are not compared).
    bool equals(const MESSAGE& other) const;

    const uint8_t* get_data() const { return data; }
    int32_t get_size() const { return size; }
    int16_t get_header_length() const { return header_length; }

  protected:
    // For derived classes with a header; set while the message is empty.
    void set_header_length(int16_t length) { header_length = length; }
    uint8_t* get_writable_data() { return data; }

  private:
    uint8_t* data = nullptr;
    int32_t size = 0;
    int32_t position = 0;
    int16_t header_length = 0;
};
