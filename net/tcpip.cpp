#include "net/tcpip.h"

#include "platform/fatal_error.h"
#include "platform/host_lookup.h"

#include <unistd.h>

#include <new>

namespace tcpip_impl
{
bool socket_layer_started = false;
int32_t socket_layer_users = 0;
char local_host_name[101] = "";
char host_address[20] = "";

void close_socket(int& socket)
{
    if (socket != -1)
    {
        ::close(socket);
        socket = -1;
    }
}
} // namespace tcpip_impl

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
    ++tcpip_impl::socket_layer_users;
}

TCPIP::~TCPIP()
{
    for (uint16_t i = 0; i < connection_slot_count; ++i)
    {
        tcpip_impl::close_socket(connections[i].socket);
        delete[] connections[i].receive_buffer;
    }
    for (uint16_t i = 0; i < listening_slot_count; ++i)
        tcpip_impl::close_socket(listeners[i].socket);
    for (uint16_t i = 0; i < datagram_slot_count; ++i)
        tcpip_impl::close_socket(datagrams[i].socket);
    delete[] connections;
    delete[] listeners;
    delete[] datagrams;
    if (--tcpip_impl::socket_layer_users <= 0)
    {
        tcpip_impl::socket_layer_users = 0;
        tcpip_impl::socket_layer_started = false;
    }
}

bool TCPIP::is_connection_open(int16_t slot) const
{
    return slot >= 0 && slot < connection_slot_count && connections[slot].socket != -1;
}

const char* get_local_host_name()
{
    tcpip_impl::socket_layer_started = true;
    look_up_local_host_name(tcpip_impl::local_host_name, sizeof tcpip_impl::local_host_name);
    return tcpip_impl::local_host_name;
}

const char* get_host_address(const char* host_name)
{
    tcpip_impl::socket_layer_started = true;
    look_up_host_address(host_name, tcpip_impl::host_address, sizeof tcpip_impl::host_address);
    return tcpip_impl::host_address;
}

int32_t start_socket_layer()
{
    tcpip_impl::socket_layer_started = true;
    return 1;
}

bool is_socket_layer_started() { return tcpip_impl::socket_layer_started; }

int32_t get_socket_layer_users() { return tcpip_impl::socket_layer_users; }
