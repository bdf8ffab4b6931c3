#pragma once
// A message of the LAN messenger: a MESSAGE whose data begins with a 17-byte header (a
// kind byte and four int32 fields in the machine's order), then the body. In a request
// fields 1 and 2 carry the reply handle and the sender's client id; the receiver moves
// them into fields 3 and 4, so an answer sent back in the same message carries them home.
#include <cstdint>

#include "platform/message.h"

constexpr int32_t NETWORK_MESSAGE_HEADER_SIZE = 17;

class NETWORK_MESSAGE : public MESSAGE
{
  public:
    NETWORK_MESSAGE() { set_header_length(NETWORK_MESSAGE_HEADER_SIZE); }
    // Makes room for the header when the message is empty, then writes the kind and
    // fields 1 and 2, and fields 3 and 4 only when they are not 0.
    void set_header(int32_t field1, int32_t field2, int32_t field3, int32_t field4);
    // Reads the four fields and takes the kind from the first byte; false (nothing read)
    // when the message has no data.
    bool get_header(int32_t fields[4]);
    // The message becomes the bytes of a frame or datagram (header and body); false when
    // they are shorter than the header.
    bool set_from_bytes(const uint8_t* bytes, int32_t length);

    uint8_t kind = 0;
};
