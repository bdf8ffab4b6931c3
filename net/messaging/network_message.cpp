/*
 * Moves a message's kind and four fields to and from the 17 raw bytes at the front of its data.
 * Both ways of filling a message lay down a zeroed header first if it is empty, so the copies that
 * follow land in bytes that exist.
 */
#include "net/messaging/network_message.h"

#include <cstring>

namespace network_message_impl
{
// An empty message gets its zeroed header: a write into an empty message lays the header
// down first, and the byte written is dropped again.
void make_room_for_header(NETWORK_MESSAGE& message)
{
    if (message.get_size() != 0)
        return;
    const uint8_t zero = 0;
    message.write(&zero, 1);
    message.truncate_to_header();
    message.set_position(0, false);
}
} // namespace network_message_impl

using namespace network_message_impl;

void NETWORK_MESSAGE::set_header(int32_t field1, int32_t field2, int32_t field3, int32_t field4)
{
    make_room_for_header(*this);
    uint8_t* bytes = get_writable_data();
    if (bytes == nullptr)
        return;
    bytes[0] = kind;
    std::memcpy(bytes + 1, &field1, 4);
    std::memcpy(bytes + 5, &field2, 4);
    // A zero leaves the bytes already there, so an answer written into a received message keeps
    // the values its fields 3 and 4 hold.
    if (field3 != 0)
        std::memcpy(bytes + 9, &field3, 4);
    if (field4 != 0)
        std::memcpy(bytes + 13, &field4, 4);
}

bool NETWORK_MESSAGE::get_header(int32_t fields[4])
{
    const uint8_t* bytes = get_data();
    if (bytes == nullptr || get_size() < NETWORK_MESSAGE_HEADER_SIZE)
        return false;
    kind = bytes[0];
    for (int32_t i = 0; i < 4; ++i)
        std::memcpy(&fields[i], bytes + 1 + 4 * i, 4);
    return true;
}

bool NETWORK_MESSAGE::set_from_bytes(const uint8_t* bytes, int32_t length)
{
    clear();
    if (bytes == nullptr || length < NETWORK_MESSAGE_HEADER_SIZE)
        return false;
    const int32_t body = length - NETWORK_MESSAGE_HEADER_SIZE;
    make_room_for_header(*this);
    // A 20-byte frame writes 3 body bytes and must then measure 20, header included; otherwise the
    // message is emptied.
    if (write(bytes + NETWORK_MESSAGE_HEADER_SIZE, body) != body || get_size() != length)
    {
        clear();
        return false;
    }
    std::memcpy(get_writable_data(), bytes, NETWORK_MESSAGE_HEADER_SIZE);
    kind = bytes[0];
    set_position(0, false);
    return true;
}
