#pragma once
// Messages between hosts of a local network: framed messages over TCP connections,
// message datagrams over one UDP port, and a discovery exchange (an enquiry for a name
// broadcast, a reply from the host that carries it). Nothing opens a port until its
// owner asks; poll() runs one step and belongs in the main loop while anything is open.
//
// Stream frame: a byte-order flag (0: little-endian size), an int32 size, then the
// message's data. A frame of a negative size or over LAN_FRAME_LIMIT drops the
// connection: a peer that announces 2 GB gets no buffer of that size.
//
// Replies: a request carries the reply handle of one of the two dispatchers below and
// the asking client's id, a random 32-bit number held in a table with the connection
// (or the address and port) it went to for 60 seconds. An answer reaches the client only
// when its id and the peer it comes from match a living entry, so a guessed id or a
// reply from another host is dropped.
#include <cstdint>
#include <string>
#include <vector>

#include "net/messaging/network_message.h"
#include "net/tcpip.h"

constexpr int32_t LAN_FRAME_LIMIT = 65536;
constexpr int32_t LAN_DATAGRAM_LIMIT = 1024;
constexpr int32_t LAN_REPLY_LIFETIME_MS = 60000;

class LAN_MESSENGER;
class NETWORK_CLIENT;

struct LAN_CONNECTION;
using LAN_MESSAGE_HANDLER = void (*)(LAN_MESSENGER* messenger, LAN_CONNECTION* connection,
                                     NETWORK_MESSAGE* message, void* user_data);
using LAN_CONNECTION_CALLBACK = void (*)(LAN_MESSENGER* messenger, LAN_CONNECTION* connection, void* data,
                                         int32_t flag);
using LAN_DATAGRAM_HANDLER = void (*)(LAN_MESSENGER* messenger, const char* sender_address,
                                      uint16_t sender_port, NETWORK_MESSAGE* message, int32_t id);
using LAN_DISCOVERY_HANDLER = void (*)(const char* text2, int32_t value, const char* text3,
                                       const char* sender_address);

struct LAN_CONNECTION
{
    int16_t slot = -1;
    LAN_MESSAGE_HANDLER message_handler = nullptr;
    void* user_data = nullptr;
    std::vector<uint8_t> frame;
    int32_t frame_size = 0; // 0 while the next frame's prefix is awaited
    int32_t received = 0;
    uint8_t prefix[5] = {};
    int32_t prefix_received = 0;
};

// The two reply handles (the same in every copy of the program).
constexpr int32_t LAN_STREAM_REPLY_HANDLE = 0x4B52504C;   // "LPRK" in memory
constexpr int32_t LAN_DATAGRAM_REPLY_HANDLE = 0x4B52444C; // "LDRK" in memory

class LAN_MESSENGER
{
  public:
    LAN_MESSENGER(uint16_t connection_slots, uint16_t listening_groups, uint16_t udp_groups,
                  uint16_t buffer_size);
    LAN_MESSENGER(const LAN_MESSENGER&) = delete;
    LAN_MESSENGER& operator=(const LAN_MESSENGER&) = delete;
    ~LAN_MESSENGER();

    bool listen(uint16_t port, LAN_MESSAGE_HANDLER default_handler, void* handler_data,
                LAN_CONNECTION_CALLBACK on_connect, LAN_CONNECTION_CALLBACK on_disconnect,
                void* callback_data);
    bool open_datagram_port(uint16_t port, LAN_DATAGRAM_HANDLER handler, void* handler_data);
    LAN_CONNECTION* connect(const char* host, uint16_t port, LAN_MESSAGE_HANDLER handler, void* user_data);
    void disconnect(LAN_CONNECTION* connection, int32_t flag);

    bool send_message(int16_t slot, NETWORK_MESSAGE* message, int32_t field1, int32_t field2);
    bool queue_message(int16_t slot, NETWORK_MESSAGE* message, int32_t field1, int32_t field2);
    bool send_datagram_message(const char* host, uint16_t port, NETWORK_MESSAGE* message, int32_t field1,
                               int32_t field2);
    void send_enquiry(const char* name);
    void set_discovery_reply(const char* name, const char* text2, int32_t value, const char* text3);
    void set_discovery_handler(LAN_DISCOVERY_HANDLER handler) { discovery_handler = handler; }
    // Where enquiries and the reply's announcement go: the hosts' common UDP port (the
    // one this messenger opened, unless set).
    void set_discovery_port(uint16_t port) { discovery_port = port; }
    void poll();

    TCPIP& get_sockets() { return sockets; }
    uint16_t get_udp_port() const { return udp_port; }
    // The port the listening group really has (the system's pick for port 0).
    uint16_t get_listen_port() const { return sockets.get_listen_port(0); }
    const std::vector<LAN_CONNECTION*>& get_connections() const { return connections; }
    LAN_CONNECTION* find_connection(int16_t slot) const;
    void* get_datagram_handler_data() const { return datagram_handler_data; }

  private:
    bool frame_out(int16_t slot, NETWORK_MESSAGE* message, int32_t field1, int32_t field2, bool queued);
    // False when the connection broke (it is gone then).
    bool read_connection(LAN_CONNECTION* connection);
    void drop(LAN_CONNECTION* connection, int32_t flag);
    void deliver(LAN_CONNECTION* connection, NETWORK_MESSAGE& message);
    void read_datagram();

    TCPIP sockets;
    std::vector<LAN_CONNECTION*> connections;
    LAN_CONNECTION_CALLBACK connect_callback = nullptr;
    LAN_CONNECTION_CALLBACK disconnect_callback = nullptr;
    void* callback_data = nullptr;
    LAN_MESSAGE_HANDLER default_handler = nullptr;
    void* default_handler_data = nullptr;
    uint16_t udp_port = 0;
    uint16_t discovery_port = 0;
    LAN_DATAGRAM_HANDLER datagram_handler = nullptr;
    void* datagram_handler_data = nullptr;
    std::vector<uint8_t> discovery_reply;
    std::string discovery_name;
    std::string enquiry_name;
    bool enquiry_asked = false;
    LAN_DISCOVERY_HANDLER discovery_handler = nullptr;
};

// Something that asks other hosts and waits for their answers.
class NETWORK_CLIENT
{
  public:
    explicit NETWORK_CLIENT(LAN_MESSENGER* messenger) : messenger(messenger) {}
    virtual ~NETWORK_CLIENT();
    NETWORK_CLIENT(const NETWORK_CLIENT&) = delete;
    NETWORK_CLIENT& operator=(const NETWORK_CLIENT&) = delete;

    // With new_id the client takes a fresh random id first; the request is sent with
    // the stream reply handle and the id, and the connection is remembered for the
    // answer.
    bool send_request(int16_t slot, NETWORK_MESSAGE* message, bool new_id);
    bool send_datagram_request(const char* host, uint16_t port, NETWORK_MESSAGE* message, bool new_id);

    virtual void stream_reply(LAN_MESSENGER* from, LAN_CONNECTION* connection, NETWORK_MESSAGE* message,
                              int32_t id) = 0;
    virtual void datagram_reply(LAN_MESSENGER* from, const char* sender_address, uint16_t sender_port,
                                NETWORK_MESSAGE* message, int32_t id) = 0;

    int32_t get_client_id() const { return client_id; }

  protected:
    LAN_MESSENGER* messenger = nullptr;
    int32_t client_id = 0;
};

// Hand an answer to the client that asked: over the connection it came on, or from the
// address and port it came from. Answers that match no living request are dropped.
void dispatch_stream_reply(LAN_MESSENGER* messenger, LAN_CONNECTION* connection, NETWORK_MESSAGE* message,
                           int32_t id);
void dispatch_datagram_reply(LAN_MESSENGER* messenger, const char* sender_address, uint16_t sender_port,
                             NETWORK_MESSAGE* message, int32_t id);
