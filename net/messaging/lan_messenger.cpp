#include "net/messaging/lan_messenger.h"

#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace lan_messenger_impl
{
const char ENQUIRY_PREFIX[] = "KWELFRIENQD";
const char REPLY_PREFIX[] = "KWELFAICNKD";
constexpr int32_t PREFIX_LENGTH = 11;

int64_t lan_clock_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One request waiting for its answer: who asked, and where the question went.
struct PENDING_REPLY
{
    NETWORK_CLIENT* client = nullptr;
    int32_t id = 0;
    LAN_MESSENGER* messenger = nullptr;
    LAN_CONNECTION* connection = nullptr; // a stream request
    std::string peer;                     // a datagram request: "address:port"
    int64_t expires = 0;
};

std::vector<PENDING_REPLY>& pending_replies()
{
    static std::vector<PENDING_REPLY> list;
    return list;
}

void forget_expired()
{
    const int64_t now = lan_clock_ms();
    auto& list = pending_replies();
    list.erase(
        std::remove_if(list.begin(), list.end(), [now](const PENDING_REPLY& p) { return p.expires <= now; }),
        list.end());
}

void remember(NETWORK_CLIENT* client, int32_t id, LAN_MESSENGER* messenger, LAN_CONNECTION* connection,
              const std::string& peer)
{
    forget_expired();
    pending_replies().push_back(
        {client, id, messenger, connection, peer, lan_clock_ms() + LAN_REPLY_LIFETIME_MS});
}

int32_t random_id()
{
    static const bool ready = sodium_init() >= 0;
    int32_t id = 0;
    while (id == 0)
    {
        if (ready)
            randombytes_buf(&id, sizeof id);
        else
            id = static_cast<int32_t>(lan_clock_ms() & 0x7FFFFFFF) | 1;
    }
    return id;
}

std::string peer_text(const char* address, uint16_t port)
{
    return std::string(address != nullptr ? address : "") + ":" + std::to_string(port);
}

// The text that starts at `from` and ends at its zero byte before `end`; false when
// there is no zero byte (a datagram cut short).
bool read_text(const uint8_t*& from, const uint8_t* end, std::string& text)
{
    const uint8_t* zero = static_cast<const uint8_t*>(std::memchr(from, 0, static_cast<size_t>(end - from)));
    if (zero == nullptr)
        return false;
    text.assign(reinterpret_cast<const char*>(from), static_cast<size_t>(zero - from));
    from = zero + 1;
    return true;
}

// Moves the asker's fields 1 and 2 into 3 and 4, as the sender will read them back.
void turn_header(NETWORK_MESSAGE& message, int32_t fields[4])
{
    message.get_header(fields);
    message.set_header(0, 0, fields[0], fields[1]);
}
} // namespace lan_messenger_impl

using namespace lan_messenger_impl;

LAN_MESSENGER::LAN_MESSENGER(uint16_t connection_slots, uint16_t listening_groups, uint16_t udp_groups,
                             uint16_t buffer_size)
    : sockets(connection_slots, listening_groups, udp_groups, buffer_size)
{
}

LAN_MESSENGER::~LAN_MESSENGER()
{
    auto& list = pending_replies();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const PENDING_REPLY& p) { return p.messenger == this; }),
               list.end());
    for (LAN_CONNECTION* connection : connections)
        delete connection;
    connections.clear();
}

bool LAN_MESSENGER::listen(uint16_t port, LAN_MESSAGE_HANDLER handler, void* handler_data,
                           LAN_CONNECTION_CALLBACK on_connect, LAN_CONNECTION_CALLBACK on_disconnect,
                           void* data)
{
    default_handler = handler;
    default_handler_data = handler_data;
    connect_callback = on_connect;
    disconnect_callback = on_disconnect;
    callback_data = data;
    return sockets.listen_on_port(port);
}

bool LAN_MESSENGER::open_datagram_port(uint16_t port, LAN_DATAGRAM_HANDLER handler, void* handler_data)
{
    if (!sockets.open_udp_port(port))
        return false;
    udp_port = sockets.get_udp_port(0);
    if (discovery_port == 0)
        discovery_port = udp_port;
    datagram_handler = handler;
    datagram_handler_data = handler_data;
    return true;
}

LAN_CONNECTION* LAN_MESSENGER::connect(const char* host, uint16_t port, LAN_MESSAGE_HANDLER handler,
                                       void* user_data)
{
    const int16_t slot = sockets.connect(host, port);
    if (slot < 0)
        return nullptr;
    auto* connection = new LAN_CONNECTION();
    connection->slot = slot;
    connection->message_handler = handler;
    connection->user_data = user_data;
    connections.push_back(connection);
    if (connect_callback != nullptr)
        connect_callback(this, connection, callback_data, 1);
    return connection;
}

LAN_CONNECTION* LAN_MESSENGER::find_connection(int16_t slot) const
{
    for (LAN_CONNECTION* connection : connections)
        if (connection->slot == slot)
            return connection;
    return nullptr;
}

void LAN_MESSENGER::drop(LAN_CONNECTION* connection, int32_t flag)
{
    auto at = std::find(connections.begin(), connections.end(), connection);
    if (at == connections.end())
        return;
    connections.erase(at);
    // Answers can no longer come over it.
    auto& list = pending_replies();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [connection](const PENDING_REPLY& p) { return p.connection == connection; }),
               list.end());
    sockets.close_connection(connection->slot);
    if (disconnect_callback != nullptr)
        disconnect_callback(this, connection, callback_data, flag);
    delete connection;
}

void LAN_MESSENGER::disconnect(LAN_CONNECTION* connection, int32_t flag)
{
    drop(connection, flag);
}

bool LAN_MESSENGER::frame_out(int16_t slot, NETWORK_MESSAGE* message, int32_t field1, int32_t field2,
                              bool queued)
{
    if (message == nullptr)
        return false;
    message->set_header(field1, field2, 0, 0);
    const int32_t size = message->get_size();
    if (size > LAN_FRAME_LIMIT)
        return false;
    uint8_t prefix[5] = {0};
    std::memcpy(prefix + 1, &size, 4);
    if (queued)
    {
        sockets.queue_send(slot, prefix, 5);
        sockets.queue_send(slot, message->get_data(), size);
        return sockets.is_connection_open(slot);
    }
    return sockets.send_all(slot, prefix, 5) == 5 &&
           sockets.send_all(slot, message->get_data(), size) == size;
}

bool LAN_MESSENGER::send_message(int16_t slot, NETWORK_MESSAGE* message, int32_t field1, int32_t field2)
{
    return frame_out(slot, message, field1, field2, false);
}

bool LAN_MESSENGER::queue_message(int16_t slot, NETWORK_MESSAGE* message, int32_t field1, int32_t field2)
{
    return frame_out(slot, message, field1, field2, true);
}

bool LAN_MESSENGER::send_datagram_message(const char* host, uint16_t port, NETWORK_MESSAGE* message,
                                          int32_t field1, int32_t field2)
{
    if (message == nullptr || udp_port == 0)
        return false;
    message->set_header(field1, field2, 0, 0);
    if (message->get_size() > LAN_DATAGRAM_LIMIT)
        return false;
    sockets.send_datagram(udp_port, message->get_data(), message->get_size(), host, port);
    return true;
}

void LAN_MESSENGER::send_enquiry(const char* name)
{
    enquiry_name = name != nullptr ? name : "";
    enquiry_asked = name != nullptr;
    if (udp_port == 0 || name == nullptr)
        return;
    std::vector<uint8_t> datagram(ENQUIRY_PREFIX, ENQUIRY_PREFIX + PREFIX_LENGTH);
    datagram.insert(datagram.end(), enquiry_name.begin(), enquiry_name.end());
    datagram.push_back(0);
    sockets.send_datagram(udp_port, datagram.data(), static_cast<int32_t>(datagram.size()), nullptr,
                          discovery_port);
}

void LAN_MESSENGER::set_discovery_reply(const char* name, const char* text2, int32_t value, const char* text3)
{
    discovery_reply.clear();
    discovery_name.clear();
    if (name == nullptr || text2 == nullptr)
        return;
    discovery_name = name;
    discovery_reply.assign(REPLY_PREFIX, REPLY_PREFIX + PREFIX_LENGTH);
    discovery_reply.insert(discovery_reply.end(), name, name + std::strlen(name) + 1);
    const auto* v = reinterpret_cast<const uint8_t*>(&value);
    discovery_reply.insert(discovery_reply.end(), v, v + 4);
    discovery_reply.insert(discovery_reply.end(), text2, text2 + std::strlen(text2) + 1);
    const char* third = text3 != nullptr ? text3 : "";
    discovery_reply.insert(discovery_reply.end(), third, third + std::strlen(third) + 1);
    if (udp_port != 0)
        sockets.send_datagram(udp_port, discovery_reply.data(), static_cast<int32_t>(discovery_reply.size()),
                              nullptr, discovery_port);
}

void LAN_MESSENGER::deliver(LAN_CONNECTION* connection, NETWORK_MESSAGE& message)
{
    int32_t fields[4] = {};
    turn_header(message, fields);
    // An answer carries the handle and id of our question in its fields 3 and 4.
    if (fields[2] == LAN_STREAM_REPLY_HANDLE)
        dispatch_stream_reply(this, connection, &message, fields[3]);
    else if (connection->message_handler != nullptr)
        connection->message_handler(this, connection, &message, connection->user_data);
}

bool LAN_MESSENGER::read_connection(LAN_CONNECTION* connection)
{
    for (;;)
    {
        if (connection->frame_size == 0)
        {
            const int32_t got =
                sockets.receive(connection->slot, connection->prefix + connection->prefix_received,
                                5 - connection->prefix_received);
            if (got < 0)
                return false;
            if (got == 0)
                return true;
            connection->prefix_received += got;
            if (connection->prefix_received < 5)
                continue;
            connection->prefix_received = 0;
            int32_t size = 0;
            std::memcpy(&size, connection->prefix + 1, 4);
            if (connection->prefix[0] != 0)
                size = static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(size)));
            // A frame that cannot be a message of ours ends the connection.
            if (size < 0 || size > LAN_FRAME_LIMIT)
                return false;
            if (size == 0)
                continue;
            connection->frame_size = size;
            connection->received = 0;
            connection->frame.assign(static_cast<size_t>(size), 0);
        }
        const int32_t got = sockets.receive(connection->slot, connection->frame.data() + connection->received,
                                            connection->frame_size - connection->received);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        connection->received += got;
        if (connection->received < connection->frame_size)
            continue;
        NETWORK_MESSAGE message;
        const bool whole = message.set_from_bytes(connection->frame.data(), connection->frame_size);
        connection->frame_size = 0;
        connection->received = 0;
        connection->frame.clear();
        if (whole)
            deliver(connection, message);
        // The handler may have let the connection go.
        if (find_connection(connection->slot) != connection)
            return true;
    }
}

void LAN_MESSENGER::read_datagram()
{
    uint8_t buffer[LAN_DATAGRAM_LIMIT];
    const char* sender = nullptr;
    uint16_t sender_port = 0;
    uint16_t group = 0;
    const int32_t length = sockets.receive_datagram(buffer, sizeof buffer, &sender, &sender_port, &group);
    if (length <= 0)
        return;
    const std::string from = sender != nullptr ? sender : "";
    const uint8_t* end = buffer + length;
    if (length > PREFIX_LENGTH && std::memcmp(buffer, ENQUIRY_PREFIX, PREFIX_LENGTH) == 0)
    {
        const uint8_t* at = buffer + PREFIX_LENGTH;
        std::string name;
        if (!discovery_reply.empty() && read_text(at, end, name) && name == discovery_name)
            sockets.send_datagram(udp_port, discovery_reply.data(),
                                  static_cast<int32_t>(discovery_reply.size()), from.c_str(), sender_port);
        return;
    }
    if (length > PREFIX_LENGTH && std::memcmp(buffer, REPLY_PREFIX, PREFIX_LENGTH) == 0)
    {
        const uint8_t* at = buffer + PREFIX_LENGTH;
        std::string name, text2, text3;
        int32_t value = 0;
        if (!enquiry_asked || discovery_handler == nullptr || !read_text(at, end, name) ||
            name != enquiry_name || end - at < 4)
            return;
        std::memcpy(&value, at, 4);
        at += 4;
        if (read_text(at, end, text2) && read_text(at, end, text3))
            discovery_handler(text2.c_str(), value, text3.c_str(), from.c_str());
        return;
    }
    if (length <= NETWORK_MESSAGE_HEADER_SIZE)
        return;
    NETWORK_MESSAGE message;
    if (!message.set_from_bytes(buffer, length))
        return;
    int32_t fields[4] = {};
    turn_header(message, fields);
    if (fields[2] == LAN_DATAGRAM_REPLY_HANDLE)
        dispatch_datagram_reply(this, from.c_str(), sender_port, &message, fields[3]);
    else if (datagram_handler != nullptr)
        datagram_handler(this, from.c_str(), sender_port, &message, fields[3]);
}

void LAN_MESSENGER::poll()
{
    sockets.flush_pending_sends();
    int16_t slot = -1;
    uint16_t port = 0;
    while (sockets.accept_connection(&slot, &port))
    {
        auto* connection = new LAN_CONNECTION();
        connection->slot = slot;
        connection->message_handler = default_handler;
        connection->user_data = default_handler_data;
        connections.push_back(connection);
        if (connect_callback != nullptr)
            connect_callback(this, connection, callback_data, 0);
    }
    // A copy: handlers may connect or drop while the list is walked.
    const std::vector<LAN_CONNECTION*> now = connections;
    for (LAN_CONNECTION* connection : now)
        if (std::find(connections.begin(), connections.end(), connection) != connections.end() &&
            !read_connection(connection))
            drop(connection, 0);
    if (udp_port != 0)
        read_datagram();
}

// ---------------------------------------------------------------- clients and replies

NETWORK_CLIENT::~NETWORK_CLIENT()
{
    auto& list = pending_replies();
    list.erase(
        std::remove_if(list.begin(), list.end(), [this](const PENDING_REPLY& p) { return p.client == this; }),
        list.end());
}

bool NETWORK_CLIENT::send_request(int16_t slot, NETWORK_MESSAGE* message, bool new_id)
{
    if (messenger == nullptr)
        return false;
    if (new_id || client_id == 0)
        client_id = random_id();
    LAN_CONNECTION* connection = messenger->find_connection(slot);
    if (connection == nullptr || !messenger->send_message(slot, message, LAN_STREAM_REPLY_HANDLE, client_id))
        return false;
    remember(this, client_id, messenger, connection, "");
    return true;
}

bool NETWORK_CLIENT::send_datagram_request(const char* host, uint16_t port, NETWORK_MESSAGE* message,
                                           bool new_id)
{
    if (messenger == nullptr || host == nullptr || *host == '\0')
        return false;
    if (new_id || client_id == 0)
        client_id = random_id();
    if (!messenger->send_datagram_message(host, port, message, LAN_DATAGRAM_REPLY_HANDLE, client_id))
        return false;
    remember(this, client_id, messenger, nullptr, peer_text(resolve_host_to_text(host), port));
    return true;
}

void dispatch_stream_reply(LAN_MESSENGER* messenger, LAN_CONNECTION* connection, NETWORK_MESSAGE* message,
                           int32_t id)
{
    forget_expired();
    for (const PENDING_REPLY& p : pending_replies())
        if (p.id == id && p.messenger == messenger && p.connection == connection && connection != nullptr)
        {
            // The client may ask again from its handler, which grows the list.
            NETWORK_CLIENT* client = p.client;
            client->stream_reply(messenger, connection, message, id);
            return;
        }
}

void dispatch_datagram_reply(LAN_MESSENGER* messenger, const char* sender_address, uint16_t sender_port,
                             NETWORK_MESSAGE* message, int32_t id)
{
    forget_expired();
    const std::string from = peer_text(sender_address, sender_port);
    for (const PENDING_REPLY& p : pending_replies())
        if (p.id == id && p.messenger == messenger && p.connection == nullptr && p.peer == from)
        {
            NETWORK_CLIENT* client = p.client;
            client->datagram_reply(messenger, sender_address, sender_port, message, id);
            return;
        }
}
