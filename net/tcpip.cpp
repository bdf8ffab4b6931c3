/*
 * Implements the socket table with POSIX sockets: connects, listens, exchanges bytes and
 * datagrams, and resolves names without stalling the window. A connection slot is free while its
 * socket is -1; connect and accept_connection fill it, and every path that ends it goes through
 * close_connection, which returns it to the empty state. Plain and TLS traffic share one result
 * convention (bytes moved, 0 for would block, negative for failure), so send_all,
 * receive_into_buffer and flush_pending_sends need not know which kind they drive. Waits for
 * connecting, sending, reading and forward look-ups alternate a short rest with
 * run_network_platform_step. The text buffers, the step clock and the user count are shared by all
 * tables and have no lock.
 */
#include "net/tcpip.h"

#include "platform/fatal_error.h"
#include "platform/host_lookup.h"
#include "platform/platform_poll.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace tcpip_impl
{
// Set by connect, by the two local look-up functions and by start_socket_layer; cleared when the
// last table is destroyed.
bool socket_layer_started = false;
int32_t socket_layer_users = 0;
// Each function that hands out text has its own buffer, so a result lasts until the next call of
// that same function, whatever the others do in between.
char local_host_name[101] = "";
char host_address[20] = "";
char resolved_text[16] = "";
char address_text[16] = "";
char peer_text[32] = "";
char sender_text[16] = "";

// The longest single rest on a socket and the least gap between two platform steps
// taken from network waits.
constexpr int32_t slice_ms = 50;
constexpr int32_t platform_step_gap_ms = 100;

using clock = std::chrono::steady_clock;
// The default value, the clock's epoch, means that no step has run yet.
clock::time_point last_platform_step{};
int64_t platform_steps = 0;

// Uses the steady clock, so changing the system time neither shortens nor prolongs a time-out.
int64_t elapsed_ms(clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - since).count();
}

// Takes the descriptor by reference and sets it to -1, which marks the owning slot as free and
// makes a second call harmless.
void close_socket(int& socket)
{
    if (socket != -1)
    {
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        socket = -1;
    }
}

bool set_non_blocking(int socket)
{
    // The present flags are read first so that adding O_NONBLOCK keeps the others.
    const int flags = fcntl(socket, F_GETFL, 0);
    return flags != -1 && fcntl(socket, F_SETFL, flags | O_NONBLOCK) == 0;
}

// An interrupted call (EINTR) counts as would block: nothing was moved and the caller simply tries
// again, so a signal does not cost the connection.
bool would_block(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

// True when the text is four decimal numbers 0..255 separated by points.
bool read_dotted(const char* text, uint32_t* address)
{
    // inet_pton accepts just the full four-part form, so a shortened address such as "127.1" is
    // treated as a name. On failure the output is left untouched.
    in_addr parsed{};
    if (text == nullptr || inet_pton(AF_INET, text, &parsed) != 1)
        return false;
    *address = parsed.s_addr;
    return true;
}

// Picks the address to bind: loopback for null or empty text, otherwise the dotted address or the
// resolved name. The result 0xFFFFFFFF signals failure and is turned down by open_bound_socket.
uint32_t bind_ip(const char* bind_address)
{
    uint32_t address = htonl(INADDR_LOOPBACK);
    if (bind_address != nullptr && *bind_address != '\0')
    {
        if (std::strcmp(bind_address, "0.0.0.0") == 0)
            return htonl(INADDR_ANY);
        address = resolve_host_address(bind_address);
        if (address == 0)
            return 0xFFFFFFFFu;  // refused below
    }
    return address;
}

// A socket of the kind (SOCK_STREAM listening or SOCK_DGRAM) bound to the address and
// port; -1 on failure.
int open_bound_socket(int type, uint32_t address, uint16_t port)
{
    if (address == 0xFFFFFFFFu)
        return -1;
    // SOCK_CLOEXEC keeps the descriptor from being inherited by a program this process starts.
    int s = ::socket(AF_INET, type | SOCK_CLOEXEC, type == SOCK_DGRAM ? IPPROTO_UDP : 0);
    if (s == -1)
        return -1;
    const int on = 1;
    if (type == SOCK_DGRAM)
    {
        // Without SO_BROADCAST the system refuses to send to a broadcast address, which is where
        // send_datagram goes when it has no host.
        if (setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
        {
            close_socket(s);
            return -1;
        }
    }
    else if (setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
    {
        // For a stream socket, SO_REUSEADDR lets a restarted server bind its port again while old
        // connections on it are still in the TIME_WAIT state.
        close_socket(s);
        return -1;
    }
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = address;
    // Non-blocking mode is a condition of success here, because accept_connection visits the
    // listeners in turn and a blocking one would hold it until a peer came.
    if (!set_non_blocking(s) || ::bind(s, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0)
    {
        ::close(s);
        return -1;
    }
    return s;
}

// Asks the system which port the socket really has, needed after binding port 0; the answer is
// converted to host byte order. Gives 0 on failure.
uint16_t bound_port(int socket)
{
    sockaddr_in where{};
    socklen_t size = sizeof where;
    if (socket == -1 || getsockname(socket, reinterpret_cast<sockaddr*>(&where), &size) != 0)
        return 0;
    return ntohs(where.sin_port);
}

// One rest on the socket of at most a slice: the poll() revents (0 when the time passed).
short poll_slice(int socket, short events, int32_t milliseconds)
{
    // The result may hold POLLERR or POLLHUP even though they were not asked for, so a nonzero
    // value means "try the socket now", not that the requested event happened. A failed or
    // interrupted poll gives 0, like a slice that ran out.
    pollfd p{socket, events, 0};
    if (milliseconds > slice_ms)
        milliseconds = slice_ms;
    // A negative time would make poll wait without limit, so it becomes an immediate check.
    if (milliseconds < 0)
        milliseconds = 0;
    const int n = ::poll(&p, 1, milliseconds);
    return n > 0 ? p.revents : 0;
}
} // namespace tcpip_impl

namespace ti = tcpip_impl;

// Waits call this after each empty slice, but the gap limits how often it acts: with 50 ms slices
// roughly every second call reaches platform_poll. The very first call always does.
void run_network_platform_step()
{
    if (ti::last_platform_step.time_since_epoch().count() != 0 &&
        ti::elapsed_ms(ti::last_platform_step) < ti::platform_step_gap_ms)
        return;
    // The time is noted before platform_poll runs, so a network wait started from inside it finds
    // a fresh time and does not step again at once.
    ti::last_platform_step = ti::clock::now();
    ++ti::platform_steps;
    platform_poll();
}

int64_t get_network_platform_steps() { return ti::platform_steps; }

// Allocates the three tables and one receive buffer per connection slot; the slots' own
// initialisers mark every socket as free. Allocation uses nothrow so that a shortage arrives as a
// null pointer and is reported with the program's own error code.
TCPIP::TCPIP(uint16_t connection_slots, uint16_t listening_slots, uint16_t datagram_slots,
             uint16_t receive_buffer_size)
    : connection_slot_count(connection_slots), listening_slot_count(listening_slots),
      datagram_slot_count(datagram_slots), receive_buffer_size(receive_buffer_size)
{
    if (receive_buffer_size == 0)
        report_fatal_error(0x0A, nullptr);
    connections = new (std::nothrow) CONNECTION_SLOT[connection_slots];
    listeners = new (std::nothrow) LISTENING_SLOT[listening_slots];
    datagrams = new (std::nothrow) DATAGRAM_SLOT[datagram_slots];
    if (connections == nullptr || listeners == nullptr || datagrams == nullptr)
        report_fatal_error(0x0B, nullptr);
    for (uint16_t i = 0; i < connection_slots; ++i)
    {
        connections[i].receive_buffer = new (std::nothrow) uint8_t[receive_buffer_size];
        if (connections[i].receive_buffer == nullptr)
            report_fatal_error(0x0B, nullptr);
    }
    ++ti::socket_layer_users;
}

TCPIP::~TCPIP()
{
    // Connections go first, while their array still exists, so that TLS sessions can send their
    // close notice and pending data is freed.
    close_connection(-1);
    for (uint16_t i = 0; i < connection_slot_count; ++i)
        delete[] connections[i].receive_buffer;
    for (uint16_t i = 0; i < listening_slot_count; ++i)
        ti::close_socket(listeners[i].socket);
    for (uint16_t i = 0; i < datagram_slot_count; ++i)
        ti::close_socket(datagrams[i].socket);
    delete[] connections;
    delete[] listeners;
    delete[] datagrams;
    if (--ti::socket_layer_users <= 0)
    {
        ti::socket_layer_users = 0;
        ti::socket_layer_started = false;
    }
}

// The range test comes before the array access, so callers may pass -1 or a stale number. Every
// slot method relies on this check.
bool TCPIP::is_connection_open(int16_t slot) const
{
    return slot >= 0 && slot < connection_slot_count && connections[slot].socket != -1;
}

bool TCPIP::valid_open_slot(int16_t slot) const { return is_connection_open(slot); }

void TCPIP::set_connect_timeout(int32_t milliseconds) { connect_timeout_ms = milliseconds < 1 ? 1 : milliseconds; }

void TCPIP::set_send_timeout(int32_t milliseconds) { send_timeout_ms = milliseconds < 1 ? 1 : milliseconds; }

void TCPIP::set_broadcast_address(const char* dotted_address)
{
    uint32_t address = 0;
    // Text that is not a dotted address restores the general broadcast address instead of keeping
    // the previous one; names are not looked up here.
    broadcast_ip = ti::read_dotted(dotted_address, &address) ? address : 0xFFFFFFFFu;
}

// Looks for a free slot, resolves the host, then connects and waits for the outcome. The slot is
// filled only at the end, so a failure on the way has just the local descriptor to close. The
// look-up and the connect each get the full time-out: with 15000 ms a call can last about 30
// seconds.
int16_t TCPIP::connect(const char* host, uint16_t port)
{
    ti::socket_layer_started = true;
    int16_t slot = -1;
    for (uint16_t i = 0; i < connection_slot_count; ++i)
        if (connections[i].socket == -1)
        {
            slot = static_cast<int16_t>(i);
            break;
        }
    // Tested before the look-up, so a full table or an unusable argument costs no waiting.
    if (slot == -1 || host == nullptr || *host == '\0' || port == 0)
        return -1;
    // A name that does not resolve gives address 0; a connect there would reach this
    // machine's own services, so it is refused.
    const uint32_t address = resolve_host_address_within(host, connect_timeout_ms);
    if (address == 0 || address == 0xFFFFFFFFu)
        return -1;
    int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s == -1)
        return -1;
    const int on = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(s, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    // Commands and replies are short lines that each wait for an answer.
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (!ti::set_non_blocking(s))
    {
        ::close(s);
        return -1;
    }
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = address;
    if (::connect(s, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0)
    {
        // On a non-blocking socket EINPROGRESS means the handshake is under way; any other error
        // is final. A connect that succeeds at once skips this whole block.
        if (errno != EINPROGRESS)
        {
            ::close(s);
            return -1;
        }
        const auto start = ti::clock::now();
        bool done = false;
        while (!done)
        {
            const int64_t left = connect_timeout_ms - ti::elapsed_ms(start);
            if (left <= 0)
                break;
            const short events = ti::poll_slice(s, POLLOUT, static_cast<int32_t>(left));
            if (events != 0)
                done = true;
            else
                run_network_platform_step();
        }
        // A refused connect also wakes the poll, so waking up is not proof of success: SO_ERROR
        // holds the real result. If the time ran out, the error is preset to ETIMEDOUT and the
        // socket is not asked.
        int error = done ? 0 : ETIMEDOUT;
        socklen_t size = sizeof error;
        if (done && getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
            error = errno;
        if (error != 0)
        {
            ::close(s);
            return -1;
        }
    }
    CONNECTION_SLOT& c = connections[slot];
    c.socket = s;
    c.received = 0;
    std::free(c.pending);
    c.pending = nullptr;
    c.pending_length = 0;
    set_network_activity();
    return slot;
}

void TCPIP::drop_slot(int16_t slot) { close_connection(slot); }

// The peer may take less than was offered: of 1000 bytes it may accept 400, and the caller must
// then offer the other 600 itself. send_all does so by waiting, flush_pending_sends by keeping the
// rest queued.
int32_t TCPIP::send(int16_t slot, const void* data, int32_t length)
{
    if (!valid_open_slot(slot) || data == nullptr || length <= 0)
        return -1;
    CONNECTION_SLOT& c = connections[slot];
    ssize_t sent;
    if (c.tls != nullptr)
        sent = c.tls->write_some(data, length);
    else
    {
        sent = ::send(c.socket, data, static_cast<size_t>(length), MSG_NOSIGNAL);
        if (sent < 0)
            sent = ti::would_block(errno) ? 0 : -2;
    }
    if (sent < 0)
    {
        // Closing the slot here also frees its TLS session and pending data, so pointers to either
        // are invalid after a result of -2.
        drop_slot(slot);
        return -2;
    }
    if (sent > 0)
        set_network_activity();
    return static_cast<int32_t>(sent);
}

int32_t TCPIP::send_all(int16_t slot, const void* data, int32_t length)
{
    if (!valid_open_slot(slot) || data == nullptr || length <= 0)
        return -1;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    int32_t total = 0;
    // The time-out measures silence, not the whole transfer. With 15000 ms, a peer that takes 4000
    // bytes every 10 seconds still receives all of a 12000-byte block, since each accepted part
    // restarts the clock.
    auto quiet_since = ti::clock::now();
    while (total < length)
    {
        const int32_t sent = send(slot, bytes + total, length - total);
        // This also ends the loop when the slot was closed during a platform step: send then
        // answers -1, reported here as -2.
        if (sent < 0)
            return -2;
        if (sent > 0)
        {
            total += sent;
            quiet_since = ti::clock::now();
            continue;
        }
        // The peer takes nothing: rest until the socket is writable again, at most until
        // the send time-out has passed since the last byte went.
        const int64_t left = send_timeout_ms - ti::elapsed_ms(quiet_since);
        if (left <= 0)
        {
            // Some of the data may already have gone, so the stream would stop in the middle of a
            // message; the connection is closed rather than left for further use.
            drop_slot(slot);
            return -2;
        }
        const CONNECTION_SLOT& c = connections[slot];
        // A TLS session may have to read from the peer before it can write. Waiting for POLLOUT
        // would then return at once each time, and the loop would spin instead of resting.
        const short want = c.tls != nullptr && c.tls->write_wants_read() ? POLLIN : POLLOUT;
        if (ti::poll_slice(c.socket, want, static_cast<int32_t>(left)) == 0)
            run_network_platform_step();
    }
    return total;
}

int32_t TCPIP::receive(int16_t slot, void* buffer, int32_t size)
{
    if (!valid_open_slot(slot) || buffer == nullptr || size <= 0)
        return -1;
    CONNECTION_SLOT& c = connections[slot];
    ssize_t got;
    if (c.tls != nullptr)
        got = c.tls->read_some(buffer, size);
    else
    {
        got = ::recv(c.socket, buffer, static_cast<size_t>(size), MSG_NOSIGNAL | MSG_DONTWAIT);
        // recv gives 0 when the peer has closed its side. That becomes -2 here, because 0 is this
        // method's answer for "nothing waiting".
        if (got == 0)
            got = -2;
        else if (got < 0)
            got = ti::would_block(errno) ? 0 : -2;
    }
    if (got < 0)
    {
        drop_slot(slot);
        return -2;
    }
    if (got > 0)
        set_network_activity();
    return static_cast<int32_t>(got);
}

// For a 100-byte piece of which 60 bytes arrive first, the call stores 60 and returns 0; the next
// asks for the missing 40, copies all 100 out and resets the count. The caller must pass the same
// length until the piece is complete. The destination is not touched before then.
int32_t TCPIP::receive_into_buffer(int16_t slot, void* destination, int32_t length)
{
    if (!valid_open_slot(slot) || destination == nullptr || connections[slot].receive_buffer == nullptr)
        return -1;
    CONNECTION_SLOT& c = connections[slot];
    // A length above the buffer size is cut to it, so the caller must use the returned length and
    // not the one it asked for.
    const int32_t wanted = length < receive_buffer_size ? length : receive_buffer_size;
    const int32_t room = wanted - c.received;
    // Reached with a length of zero or less, or when more than the requested length has already
    // been collected; the collected bytes stay.
    if (room <= 0)
        return -1;
    const int32_t got = receive(slot, c.receive_buffer + c.received, room);
    if (got < 0)
        return -2;
    c.received += got;
    if (c.received < wanted)
        return 0;
    std::memcpy(destination, c.receive_buffer, static_cast<size_t>(wanted));
    c.received = 0;
    return wanted;
}

// Copies the bytes behind those already waiting, so the order is kept and the caller may reuse its
// memory. Nothing leaves until flush_pending_sends.
void TCPIP::queue_send(int16_t slot, const void* data, int32_t length)
{
    if (!valid_open_slot(slot) || data == nullptr || length < 1)
        return;
    CONNECTION_SLOT& c = connections[slot];
    // On an empty queue the pointer is null and realloc acts as malloc. The old pointer is
    // replaced only after success.
    auto* grown = static_cast<uint8_t*>(std::realloc(c.pending, static_cast<size_t>(c.pending_length) + length));
    if (grown == nullptr)
        report_fatal_error(0x0B, nullptr);
    std::memcpy(grown + c.pending_length, data, static_cast<size_t>(length));
    c.pending = grown;
    c.pending_length += length;
}

void TCPIP::flush_pending_sends()
{
    for (uint16_t i = 0; i < connection_slot_count; ++i)
    {
        CONNECTION_SLOT& c = connections[i];
        if (c.socket == -1 || c.pending_length == 0)
            continue;
        const int32_t sent = send(static_cast<int16_t>(i), c.pending, c.pending_length);
        // With 0 the socket is full and the queue waits for the next flush. After an error the
        // queue is gone, so nothing below may touch it.
        if (sent <= 0)
            continue;  // an error closed the slot and freed its data
        // The unsent rest moves to the front: of 300 bytes with 100 sent, the last 200 are kept.
        // The ranges can overlap, hence memmove. An emptied buffer stays allocated for the next
        // queue_send.
        std::memmove(c.pending, c.pending + sent, static_cast<size_t>(c.pending_length - sent));
        c.pending_length -= sent;
    }
}

// Can be repeated on a free slot without effect. Any negative number selects the whole table. The
// receive buffer is kept for the slot's next connection; only its count is reset.
void TCPIP::close_connection(int16_t slot)
{
    if (slot >= 0 && slot >= connection_slot_count)
        return;
    const uint16_t first = slot < 0 ? 0 : static_cast<uint16_t>(slot);
    const uint16_t last = slot < 0 ? connection_slot_count : static_cast<uint16_t>(slot + 1);
    for (uint16_t i = first; i < last; ++i)
    {
        CONNECTION_SLOT& c = connections[i];
        if (c.tls != nullptr)
        {
            // The close notice travels over the socket, so it must be sent before the socket is
            // closed.
            if (c.socket != -1)
                c.tls->shut_down();
            delete c.tls;
            c.tls = nullptr;
        }
        ti::close_socket(c.socket);
        std::free(c.pending);
        c.pending = nullptr;
        c.pending_length = 0;
        c.received = 0;
    }
}

// Hands out one connection per call, trying the listeners in table order, so a caller that wants
// all waiting peers repeats it until it returns false.
bool TCPIP::accept_connection(int16_t* slot, uint16_t* port)
{
    for (uint16_t g = 0; g < listening_slot_count; ++g)
    {
        if (listeners[g].socket == -1)
            continue;
        const int s = ::accept4(listeners[g].socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (s == -1)
            continue;
        int16_t free_slot = -1;
        for (uint16_t i = 0; i < connection_slot_count; ++i)
            if (connections[i].socket == -1)
            {
                free_slot = static_cast<int16_t>(i);
                break;
            }
        if (free_slot == -1)
        {
            // The connection is accepted just to be closed, so the peer learns of it at once
            // instead of waiting in the backlog. The search then goes on with the next group.
            int newcomer = s;
            ti::close_socket(newcomer);
            continue;
        }
        CONNECTION_SLOT& c = connections[free_slot];
        c.socket = s;
        c.received = 0;
        if (slot != nullptr)
            *slot = free_slot;
        if (port != nullptr)
            *port = listeners[g].port;
        set_network_activity();
        return true;
    }
    return false;
}

// Uses the first free group; if the address, the port or listening fails, it returns false without
// trying another group.
bool TCPIP::listen_on_port(uint16_t port, const char* bind_address)
{
    for (uint16_t g = 0; g < listening_slot_count; ++g)
    {
        if (listeners[g].socket != -1)
            continue;
        int s = ti::open_bound_socket(SOCK_STREAM, ti::bind_ip(bind_address), port);
        if (s == -1)
            return false;
        // The backlog matches the number of connection slots, but is at least 1 for a table that
        // has none.
        if (::listen(s, connection_slot_count > 0 ? connection_slot_count : 1) != 0)
        {
            ti::close_socket(s);
            return false;
        }
        listeners[g].socket = s;
        // For port 0 the number the system picked is stored, so get_listen_port and
        // close_listen_port work with the real port.
        listeners[g].port = port != 0 ? port : ti::bound_port(s);
        set_network_activity();
        return true;
    }
    return false;
}

bool TCPIP::open_udp_port(uint16_t port, const char* bind_address)
{
    for (uint16_t g = 0; g < datagram_slot_count; ++g)
    {
        if (datagrams[g].socket != -1)
            continue;
        const int s = ti::open_bound_socket(SOCK_DGRAM, ti::bind_ip(bind_address), port);
        if (s == -1)
            return false;
        datagrams[g].socket = s;
        datagrams[g].port = port != 0 ? port : ti::bound_port(s);
        set_network_activity();
        return true;
    }
    return false;
}

uint16_t TCPIP::get_listen_port(uint16_t group) const
{
    return group < listening_slot_count && listeners[group].socket != -1 ? listeners[group].port : 0;
}

uint16_t TCPIP::get_udp_port(uint16_t group) const
{
    return group < datagram_slot_count && datagrams[group].socket != -1 ? datagrams[group].port : 0;
}

// Stops new arrivals only: connections already accepted live in their own slots and stay open.
void TCPIP::close_listen_port(uint16_t port)
{
    for (uint16_t g = 0; g < listening_slot_count; ++g)
        if (listeners[g].socket != -1 && (port == 0 || listeners[g].port == port))
        {
            ti::close_socket(listeners[g].socket);
            listeners[g].port = 0;
        }
}

void TCPIP::close_udp_port(uint16_t port)
{
    for (uint16_t g = 0; g < datagram_slot_count; ++g)
        if (datagrams[g].socket != -1 && (port == 0 || datagrams[g].port == port))
        {
            ti::close_socket(datagrams[g].socket);
            datagrams[g].port = 0;
        }
}

void TCPIP::send_datagram(uint16_t group_port, const void* data, int32_t length, const char* host,
                          uint16_t destination_port)
{
    if (data == nullptr || length < 1)
        return;
    uint32_t address = broadcast_ip;
    if (host != nullptr && *host != '\0')
    {
        // The name is resolved once, before any group sends, and this can wait up to the default
        // look-up time. A host that cannot be resolved sends nothing; it does not fall back to
        // broadcast.
        address = resolve_host_address(host);
        if (address == 0)
            return;
    }
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(destination_port);
    where.sin_addr.s_addr = address;
    // The loop does not stop at the first match, because groups bound to different addresses can
    // share a port number. A failed send is not reported.
    for (uint16_t g = 0; g < datagram_slot_count; ++g)
    {
        if (datagrams[g].socket == -1 || datagrams[g].port != group_port)
            continue;
        if (::sendto(datagrams[g].socket, data, static_cast<size_t>(length), MSG_NOSIGNAL,
                     reinterpret_cast<sockaddr*>(&where), sizeof where) > 0)
            set_network_activity();
    }
}

// Returns at most one datagram per call, looking at the groups in table order. A datagram longer
// than the buffer is cut and its remainder lost, as is usual for UDP, so the buffer must fit the
// largest one expected.
int32_t TCPIP::receive_datagram(void* buffer, int32_t size, const char** sender_address, uint16_t* sender_port,
                                uint16_t* group_port)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    for (uint16_t g = 0; g < datagram_slot_count; ++g)
    {
        if (datagrams[g].socket == -1)
            continue;
        sockaddr_in from{};
        socklen_t from_size = sizeof from;
        const ssize_t got = ::recvfrom(datagrams[g].socket, buffer, static_cast<size_t>(size), MSG_DONTWAIT,
                                       reinterpret_cast<sockaddr*>(&from), &from_size);
        // An empty datagram also gives 0; it is consumed and passed over like a group without
        // data.
        if (got <= 0)
            continue;
        // Copied out of address_to_text's buffer, so the sender's address survives later
        // conversions until the next datagram arrives.
        std::snprintf(ti::sender_text, sizeof ti::sender_text, "%s", address_to_text(from.sin_addr.s_addr));
        if (sender_address != nullptr)
            *sender_address = ti::sender_text;
        if (sender_port != nullptr)
            *sender_port = ntohs(from.sin_port);
        if (group_port != nullptr)
            *group_port = datagrams[g].port;
        set_network_activity();
        return static_cast<int32_t>(got);
    }
    return 0;
}

const char* TCPIP::get_peer_address(int16_t slot) const
{
    // Cleared first, so a free slot or a failed query gives empty text and not the previous peer.
    ti::peer_text[0] = '\0';
    if (!valid_open_slot(slot))
        return ti::peer_text;
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (getpeername(connections[slot].socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0)
        std::snprintf(ti::peer_text, sizeof ti::peer_text, "%s:%d", address_to_text(peer.sin_addr.s_addr),
                      ntohs(peer.sin_port));
    return ti::peer_text;
}

uint32_t TCPIP::get_peer_ip(int16_t slot) const
{
    if (!valid_open_slot(slot))
        return 0;
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (getpeername(connections[slot].socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return 0;
    return peer.sin_addr.s_addr;
}

// With 0 milliseconds it makes a single immediate check. The slot is tested again on each round
// because a platform step may have run code that closed it.
bool TCPIP::wait_until_readable(int16_t slot, int32_t milliseconds)
{
    const auto start = ti::clock::now();
    while (valid_open_slot(slot))
    {
        const CONNECTION_SLOT& c = connections[slot];
        // Decrypted bytes held by the TLS session are no longer in the socket, so poll could wait
        // the full time although data is ready.
        if (c.tls != nullptr && c.tls->has_buffered_input())
            return true;
        const int64_t left = milliseconds - ti::elapsed_ms(start);
        if (ti::poll_slice(c.socket, POLLIN, static_cast<int32_t>(left > 0 ? left : 0)) != 0)
            return true;
        if (left <= 0)
            return false;
        run_network_platform_step();
    }
    return true;  // the slot went: the next receive says so
}

// The slot takes ownership of the session, and a session it replaces is deleted. For a bad or free
// slot the new one is deleted at once, so the caller must not use its pointer after an
// unsuccessful attach.
void TCPIP::attach_tls(int16_t slot, TCPIP_TLS_LAYER* layer)
{
    if (!valid_open_slot(slot))
    {
        delete layer;
        return;
    }
    delete connections[slot].tls;
    connections[slot].tls = layer;
}

TCPIP_TLS_LAYER* TCPIP::get_tls(int16_t slot) const { return valid_open_slot(slot) ? connections[slot].tls : nullptr; }

// The slot still owns the descriptor; the caller must not close it.
int TCPIP::get_socket(int16_t slot) const { return valid_open_slot(slot) ? connections[slot].socket : -1; }

const char* get_local_host_name()
{
    ti::socket_layer_started = true;
    look_up_local_host_name(ti::local_host_name, sizeof ti::local_host_name);
    return ti::local_host_name;
}

const char* get_host_address(const char* host_name)
{
    ti::socket_layer_started = true;
    look_up_host_address(host_name, ti::host_address, sizeof ti::host_address);
    return ti::host_address;
}

uint32_t resolve_host_address(const char* host) { return resolve_host_address_within(host, 15000); }

uint32_t resolve_host_address_within(const char* host, int32_t timeout_ms)
{
    if (host == nullptr || *host == '\0')
        return 0;
    uint32_t address = 0;
    if (ti::read_dotted(host, &address))
        return address;
    // The look-up runs on the resolver's own thread while this one keeps the window
    // served; a name server that does not answer costs the time-out, not a frozen window.
    struct LOOK_UP
    {
        std::string name;
        addrinfo hints{};
        gaicb request{};
    };
    // Allocated on the heap because the resolver may still be using the request after this
    // function has given up. The name is copied into it for the same reason: the caller's text
    // need not live that long.
    auto* look_up = new LOOK_UP();
    look_up->name = host;
    look_up->hints.ai_family = AF_INET;
    look_up->hints.ai_socktype = SOCK_STREAM;
    look_up->request.ar_name = look_up->name.c_str();
    look_up->request.ar_request = &look_up->hints;
    gaicb* list[1] = {&look_up->request};
    if (getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0)
    {
        delete look_up;
        return 0;
    }
    const auto start = ti::clock::now();
    int state;
    while ((state = gai_error(&look_up->request)) == EAI_INPROGRESS)
    {
        const int64_t left = timeout_ms - ti::elapsed_ms(start);
        if (left <= 0)
        {
            // A request the resolver is still working on cannot be freed under it:
            // cancelled, it is left to the resolver.
            if (gai_cancel(&look_up->request) == EAI_CANCELED)
                delete look_up;
            return 0;
        }
        // The rest is in nanoseconds: a full 50 ms slice is 50,000,000, well under the one second
        // that tv_nsec must stay below. Near the end only the remaining time is slept.
        const timespec rest{0, (left < ti::slice_ms ? left : ti::slice_ms) * 1000000L};
        gai_suspend(list, 1, &rest);
        run_network_platform_step();
    }
    addrinfo* answer = look_up->request.ar_result;
    // The hints ask for AF_INET only, so the first answer can be read as an IPv4 address.
    if (state == 0 && answer != nullptr)
        address = reinterpret_cast<sockaddr_in*>(answer->ai_addr)->sin_addr.s_addr;
    if (answer != nullptr)
        freeaddrinfo(answer);
    delete look_up;
    return address;
}

const char* resolve_host_to_text(const char* host_name)
{
    ti::resolved_text[0] = '\0';
    if (host_name == nullptr || *host_name == '\0')
        return ti::resolved_text;
    const uint32_t address = resolve_host_address(host_name);
    if (address != 0)
        std::snprintf(ti::resolved_text, sizeof ti::resolved_text, "%s", address_to_text(address));
    return ti::resolved_text;
}

const char* address_to_text(uint32_t address)
{
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&address);
    std::snprintf(ti::address_text, sizeof ti::address_text, "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
    return ti::address_text;
}

bool reverse_lookup_host(const char* host)
{
    const uint32_t address = resolve_host_address(host);
    if (address == 0)
        return false;
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = address;
    char name[NI_MAXHOST];
    // NI_NAMEREQD makes the query fail when no name exists; without it the address would come back
    // as digits and count as a find.
    return getnameinfo(reinterpret_cast<sockaddr*>(&where), sizeof where, name, sizeof name, nullptr, 0,
                       NI_NAMEREQD) == 0;
}

// POSIX sockets need no start-up call, so this only sets the flag.
int32_t start_socket_layer()
{
    ti::socket_layer_started = true;
    return 1;
}

bool is_socket_layer_started() { return ti::socket_layer_started; }

int32_t get_socket_layer_users() { return ti::socket_layer_users; }
