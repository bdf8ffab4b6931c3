#pragma once
// The socket table: TCP connection slots (each with its own receive buffer), listening
// slots and datagram slots. Every table counts as one user of the socket layer.
// A broken pipe is one of the program's quit requests, so every send on a socket must
// pass MSG_NOSIGNAL: a peer that hangs up is a failed send, not a quit.
#include <cstdint>

class TCPIP
{
  public:
    // A receive buffer size of 0 is fatal error 0x0A, a failed allocation 0x0B.
    TCPIP(uint16_t connection_slots, uint16_t listening_slots, uint16_t datagram_slots,
          uint16_t receive_buffer_size);
    TCPIP(const TCPIP&) = delete;
    TCPIP& operator=(const TCPIP&) = delete;
    // Closes every socket and counts one user less.
    virtual ~TCPIP();

    // True when the slot number is valid and the slot holds a socket.
    bool is_connection_open(int16_t slot) const;

    uint16_t get_connection_slot_count() const { return connection_slot_count; }
    uint16_t get_listening_slot_count() const { return listening_slot_count; }
    uint16_t get_datagram_slot_count() const { return datagram_slot_count; }
    uint16_t get_receive_buffer_size() const { return receive_buffer_size; }

  protected:
    struct CONNECTION_SLOT
    {
        int socket = -1;
        uint8_t* receive_buffer = nullptr;
        int32_t received = 0;  // bytes waiting in the receive buffer
    };
    struct LISTENING_SLOT
    {
        int socket = -1;
        uint16_t port = 0;
    };
    struct DATAGRAM_SLOT
    {
        int socket = -1;
        uint16_t port = 0;
    };

    CONNECTION_SLOT* connections = nullptr;
    LISTENING_SLOT* listeners = nullptr;
    DATAGRAM_SLOT* datagrams = nullptr;
    uint16_t connection_slot_count = 0;
    uint16_t listening_slot_count = 0;
    uint16_t datagram_slot_count = 0;
    uint16_t receive_buffer_size = 0;
};

// The machine's host name in a shared buffer ("" when it cannot be read).
const char* get_local_host_name();
// The first IPv4 address of a name as "%d.%d.%d.%d" in a shared buffer ("" for a null
// name or one that does not resolve).
const char* get_host_address(const char* host_name);
// Marks the socket layer as started; answers 1.
int32_t start_socket_layer();

// State of the socket layer: started, and the number of living socket tables.
bool is_socket_layer_started();
int32_t get_socket_layer_users();
