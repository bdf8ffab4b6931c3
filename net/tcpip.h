#pragma once
// The socket table: TCP connection slots (each with its own receive buffer and its queue
// of pending sends), listening groups and datagram groups, all IPv4 and non-blocking,
// named by small slot numbers. Every network object owns one and never touches a socket
// itself. Every table counts as one user of the socket layer.
//
// Nothing here holds the main loop: the connect is non-blocking with its own time-out,
// and every wait is a poll() on the socket in slices of at most 50 ms on the monotonic
// clock, with a platform step between slices at most every 100 ms, so the window keeps
// drawing and Escape still arrives. A broken pipe is one of the program's quit requests,
// so every send passes MSG_NOSIGNAL: a peer that hangs up is a failed send, not a quit.
//
// Listening and datagram groups bind 127.0.0.1 unless their owner passes another
// address: the program's own servers answer this machine only until the user says
// otherwise.
#include <cstdint>

class TCPIP_TLS_LAYER;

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

    // How long a connect may take and how long send_all waits for a peer that takes
    // nothing, in milliseconds (15000 each until set; values below 1 become 1).
    void set_connect_timeout(int32_t milliseconds);
    void set_send_timeout(int32_t milliseconds);
    int32_t get_connect_timeout() const { return connect_timeout_ms; }
    int32_t get_send_timeout() const { return send_timeout_ms; }
    // Where a datagram without a host goes (255.255.255.255 until set).
    void set_broadcast_address(const char* dotted_address);

    // Opens a TCP connection in the first free slot: the slot number, or -1 when no
    // slot is free (nothing is sent), the name does not resolve (nothing connects to
    // 0.0.0.0), the peer refuses, or the connect time-out passes.
    int16_t connect(const char* host, uint16_t port);
    // Sends every byte, waiting while the socket takes nothing: the length; -1 for bad
    // arguments; -2 after a socket error, a hung-up peer or the send time-out (the slot
    // is closed then).
    int32_t send_all(int16_t slot, const void* data, int32_t length);
    // One send: the bytes taken, 0 when the socket would block, -2 after a socket error
    // (slot closed), -1 for bad arguments.
    int32_t send(int16_t slot, const void* data, int32_t length);
    // One non-blocking receive: the byte count; 0 when nothing waits; -2 when the peer
    // closed or on an error (slot closed); -1 for a bad or free slot or bad arguments.
    int32_t receive(int16_t slot, void* buffer, int32_t size);
    // Collects a piece of `length` bytes in the slot's own buffer across calls: 0 while
    // it is short, then the piece's length (at most the buffer size); -1 bad slot or
    // arguments; -2 peer closed or error.
    int32_t receive_into_buffer(int16_t slot, void* destination, int32_t length);
    // Appends bytes to the slot's pending data (nothing for bad arguments).
    void queue_send(int16_t slot, const void* data, int32_t length);
    // One send attempt of every open slot's pending data.
    void flush_pending_sends();
    // Shuts down and closes the slot's socket and forgets its pending data; -1 closes
    // every slot; a number at or above the slot count does nothing.
    void close_connection(int16_t slot);
    // Takes one waiting connection into a free slot; true with its slot and the port of
    // the group that received it. Without a free slot the newcomer is closed at once.
    bool accept_connection(int16_t* slot, uint16_t* port);
    // Fills the first free listening group for the port (0: the system picks one, see
    // get_listen_port), bound to the address given or 127.0.0.1; true when it listens.
    bool listen_on_port(uint16_t port, const char* bind_address = nullptr);
    // The same for a datagram group.
    bool open_udp_port(uint16_t port, const char* bind_address = nullptr);
    // The port a group really has (the one the system picked for port 0); 0 when the
    // group is free.
    uint16_t get_listen_port(uint16_t group) const;
    uint16_t get_udp_port(uint16_t group) const;
    // Closes the listening groups of the port, or all with 0.
    void close_listen_port(uint16_t port);
    void close_udp_port(uint16_t port);
    // Sends the datagram from every group of `group_port` to the host, or to the
    // broadcast address when the host is null or empty; nothing for no data.
    void send_datagram(uint16_t group_port, const void* data, int32_t length, const char* host,
                       uint16_t destination_port);
    // One receive over every datagram group: the length with the sender's dotted address
    // (in a shared buffer), port and the group's port; 0 when none has data.
    int32_t receive_datagram(void* buffer, int32_t size, const char** sender_address,
                             uint16_t* sender_port, uint16_t* group_port);
    // The peer as "%s:%d" in a shared buffer; "" for a bad or free slot.
    const char* get_peer_address(int16_t slot) const;
    // The peer's address alone (network byte order); 0 for a bad or free slot.
    uint32_t get_peer_ip(int16_t slot) const;

    // Waits at most `milliseconds` until the slot has bytes to read (or its peer went):
    // true then. Polls in slices and keeps the window alive while it waits.
    bool wait_until_readable(int16_t slot, int32_t milliseconds);

    // Secure channels: once a slot's TLS session is attached, its sends and receives go
    // through it; closing the slot ends and frees it.
    void attach_tls(int16_t slot, TCPIP_TLS_LAYER* layer);
    TCPIP_TLS_LAYER* get_tls(int16_t slot) const;
    // The slot's descriptor (-1 for a bad or free slot), for the TLS handshake.
    int get_socket(int16_t slot) const;

  protected:
    struct CONNECTION_SLOT
    {
        int socket = -1;
        uint8_t* receive_buffer = nullptr;
        int32_t received = 0;  // bytes waiting in the receive buffer
        uint8_t* pending = nullptr;
        int32_t pending_length = 0;
        TCPIP_TLS_LAYER* tls = nullptr;
    };
    // A group holds one socket bound to one address.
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
    int32_t connect_timeout_ms = 15000;
    int32_t send_timeout_ms = 15000;
    uint32_t broadcast_ip = 0xFFFFFFFFu;

  private:
    bool valid_open_slot(int16_t slot) const;
    // Closes the slot after an error seen by a send or receive.
    void drop_slot(int16_t slot);
};

// One TLS session over a slot's socket (net/tls/). The socket table only moves bytes
// through it.
class TCPIP_TLS_LAYER
{
  public:
    virtual ~TCPIP_TLS_LAYER() = default;
    // As TCPIP::send and TCPIP::receive: bytes moved, 0 would block, -2 closed or error.
    virtual int32_t write_some(const void* data, int32_t length) = 0;
    virtual int32_t read_some(void* buffer, int32_t size) = 0;
    // Bytes already decrypted and waiting (a poll() on the socket does not see them).
    virtual bool has_buffered_input() const = 0;
    // The session wants the socket readable (not writable) to go on with a write.
    virtual bool write_wants_read() const = 0;
    // Sends the close notice (once, without waiting).
    virtual void shut_down() = 0;
};

// The machine's host name in a shared buffer ("" when it cannot be read).
const char* get_local_host_name();
// The first IPv4 address of a name as "%d.%d.%d.%d" in a shared buffer ("" for a null
// name or one that does not resolve).
const char* get_host_address(const char* host_name);
// A dotted text of four numbers is the address itself (no look-up); otherwise the
// name's first IPv4 address; 0 when either fails. Network byte order.
uint32_t resolve_host_address(const char* host);
// The same, giving up after the time (0 then) and serving the window while it waits.
uint32_t resolve_host_address_within(const char* host, int32_t timeout_ms);
// The dotted text of the name's first address ("" for null or no address).
const char* resolve_host_to_text(const char* host_name);
// "%d.%d.%d.%d" of an address in network byte order, in a shared buffer.
const char* address_to_text(uint32_t address);
// True when a reverse look-up of the host's address finds a name.
bool reverse_lookup_host(const char* host);
// Marks the socket layer as started; answers 1.
int32_t start_socket_layer();

// State of the socket layer: started, and the number of living socket tables.
bool is_socket_layer_started();
int32_t get_socket_layer_users();

// The network's side of the platform step: runs platform_poll when the last one from a
// network wait is at least 100 ms ago.
void run_network_platform_step();
// How many platform steps network waits have run (tests).
int64_t get_network_platform_steps();
