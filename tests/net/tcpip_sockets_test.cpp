// The socket table over real loopback sockets: slots, groups, time-outs and the refusals.
#include "net/tcpip.h"
#include "platform/platform_poll.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
class OPEN_TCPIP : public TCPIP
{
  public:
    using TCPIP::TCPIP;
    int listener_socket(uint16_t group) const { return listeners[group].socket; }
};

int64_t ms_since(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}

// Accepts within about a second (the peer's connect is already under way).
bool accept_soon(TCPIP& server, int16_t* slot)
{
    uint16_t port = 0;
    for (int i = 0; i < 100; ++i)
    {
        if (server.accept_connection(slot, &port))
            return true;
        usleep(10000);
    }
    return false;
}

// Receives until bytes or an end arrive (at most a second).
int32_t receive_soon(TCPIP& table, int16_t slot, void* buffer, int32_t size)
{
    int32_t got = 0;
    for (int i = 0; i < 100 && got == 0; ++i)
    {
        got = table.receive(slot, buffer, size);
        if (got == 0)
            usleep(10000);
    }
    return got;
}

struct PAIR
{
    OPEN_TCPIP server{2, 1, 0, 2048};
    TCPIP client{2, 0, 0, 2048};
    int16_t server_slot = -1;
    int16_t client_slot = -1;
    uint16_t port = 0;
    bool open()
    {
        if (!server.listen_on_port(0))
            return false;
        port = server.get_listen_port(0);
        client_slot = client.connect("127.0.0.1", port);
        return client_slot != -1 && accept_soon(server, &server_slot);
    }
};

struct CASE
{
    const char* name;
    std::function<std::string()> run;  // "" when the behaviour holds
};
} // namespace

TEST(TcpipSockets, TableOfBehaviours)
{
    // A send to a peer that has gone must be a failed send: with the default action a
    // SIGPIPE would end this program and fail the case.
    signal(SIGPIPE, SIG_DFL);
    const CASE cases[] = {
        {"receive with nothing waiting gives 0 and keeps the slot",
         []
         {
             PAIR p;
             if (!p.open())
                 return std::string("no pair");
             char b[8];
             if (p.client.receive(p.client_slot, b, sizeof b) != 0)
                 return std::string("not 0");
             return std::string(p.client.is_connection_open(p.client_slot) ? "" : "slot closed");
         }},
        {"a peer that closed gives -2 once, then -1",
         []
         {
             PAIR p;
             if (!p.open())
                 return std::string("no pair");
             p.server.close_connection(p.server_slot);
             char b[8];
             const int32_t first = receive_soon(p.client, p.client_slot, b, sizeof b);
             const int32_t second = p.client.receive(p.client_slot, b, sizeof b);
             return first == -2 && second == -1 ? std::string() : "got " + std::to_string(first) + ", " +
                                                                      std::to_string(second);
         }},
        {"connect with every slot in use gives -1 and sends nothing",
         []
         {
             OPEN_TCPIP server(4, 1, 0, 2048);
             TCPIP client(1, 0, 0, 2048);
             server.listen_on_port(0);
             int16_t slot = -1;
             if (client.connect("127.0.0.1", server.get_listen_port(0)) == -1 || !accept_soon(server, &slot))
                 return std::string("first connect failed");
             if (client.connect("127.0.0.1", server.get_listen_port(0)) != -1)
                 return std::string("second connect got a slot");
             usleep(50000);
             uint16_t port = 0;
             return std::string(server.accept_connection(&slot, &port) ? "a second connection arrived" : "");
         }},
        {"accept with every slot in use closes the newcomer",
         []
         {
             OPEN_TCPIP server(1, 1, 0, 2048);
             TCPIP first(1, 0, 0, 2048), second(1, 0, 0, 2048);
             server.listen_on_port(0);
             const uint16_t port = server.get_listen_port(0);
             int16_t slot = -1;
             const int16_t a = first.connect("127.0.0.1", port);
             if (a == -1 || !accept_soon(server, &slot))
                 return std::string("first failed");
             const int16_t b = second.connect("127.0.0.1", port);
             if (b == -1)
                 return std::string("second connect failed");
             usleep(50000);
             uint16_t p = 0;
             int16_t other = -1;
             if (server.accept_connection(&other, &p))
                 return std::string("the full table took it");
             char buffer[4];
             const int32_t got = receive_soon(second, b, buffer, sizeof buffer);
             return got == -2 ? std::string() : "newcomer not closed: " + std::to_string(got);
         }},
        {"close_connection(-1) closes every slot, (count) nothing",
         []
         {
             PAIR p;
             if (!p.open())
                 return std::string("no pair");
             const int16_t second = p.client.connect("127.0.0.1", p.port);
             if (second == -1)
                 return std::string("second failed");
             p.client.close_connection(2);
             if (!p.client.is_connection_open(p.client_slot) || !p.client.is_connection_open(second))
                 return std::string("(count) closed something");
             p.client.close_connection(-1);
             return std::string(p.client.is_connection_open(p.client_slot) || p.client.is_connection_open(second)
                                    ? "(-1) left one open"
                                    : "");
         }},
        {"receive_into_buffer collects 3 of 5 as 0, then gives 5",
         []
         {
             PAIR p;
             if (!p.open())
                 return std::string("no pair");
             char out[8] = {};
             p.server.send_all(p.server_slot, "abc", 3);
             int32_t r = 0;
             for (int i = 0; i < 20; ++i)
             {
                 r = p.client.receive_into_buffer(p.client_slot, out, 5);
                 usleep(5000);
             }
             if (r != 0)
                 return "short piece gave " + std::to_string(r);
             p.server.send_all(p.server_slot, "de", 2);
             for (int i = 0; i < 100 && r == 0; ++i, usleep(5000))
                 r = p.client.receive_into_buffer(p.client_slot, out, 5);
             return r == 5 && std::string(out, 5) == "abcde" ? std::string() : "got " + std::to_string(r);
         }},
        {"a dotted text is its address",
         []
         {
             in_addr a{};
             inet_pton(AF_INET, "10.0.0.7", &a);
             return std::string(resolve_host_address("10.0.0.7") == a.s_addr &&
                                        std::string(address_to_text(a.s_addr)) == "10.0.0.7"
                                    ? ""
                                    : "wrong address");
         }},
        {"a name that does not resolve is refused and nothing reaches 0.0.0.0",
         []
         {
             OPEN_TCPIP server(2, 1, 0, 2048);
             // Listening on every address: a connect to 0.0.0.0 would land here.
             if (!server.listen_on_port(0, "0.0.0.0"))
                 return std::string("no listener");
             TCPIP client(2, 0, 0, 2048);
             const uint16_t port = server.get_listen_port(0);
             if (client.connect("no-such-host.invalid", port) != -1 || client.connect("0.0.0.0", port) != -1)
                 return std::string("connected");
             usleep(50000);
             int16_t slot;
             uint16_t p;
             return std::string(server.accept_connection(&slot, &p) ? "a connection arrived" : "");
         }},
        {"a connect to a silent peer ends after its time-out",
         []
         {
             uint16_t port = 0;
             const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
             sockaddr_in where{};
             where.sin_family = AF_INET;
             where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
             ::bind(listener, reinterpret_cast<sockaddr*>(&where), sizeof where);
             ::listen(listener, 0);
             socklen_t size = sizeof where;
             getsockname(listener, reinterpret_cast<sockaddr*>(&where), &size);
             port = ntohs(where.sin_port);
             // Fill the backlog nobody accepts from.
             std::vector<int> fillers;
             for (int i = 0; i < 4; ++i)
             {
                 const int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                 ::connect(f, reinterpret_cast<sockaddr*>(&where), sizeof where);
                 fillers.push_back(f);
             }
             usleep(100000);
             TCPIP client(1, 0, 0, 2048);
             client.set_connect_timeout(300);
             const auto start = std::chrono::steady_clock::now();
             const int16_t slot = client.connect("127.0.0.1", port);
             const int64_t spent = ms_since(start);
             for (int f : fillers)
                 ::close(f);
             ::close(listener);
             if (slot != -1)
                 return std::string("connected");
             return spent >= 250 && spent < 3000 ? std::string() : "ended after " + std::to_string(spent) + " ms";
         }},
        {"send_all to a peer that stops reading ends after the time-out with -2",
         []
         {
             PAIR p;
             if (!p.open())
                 return std::string("no pair");
             p.client.set_send_timeout(300);
             std::vector<char> lot(64 << 20, 'x');
             const auto start = std::chrono::steady_clock::now();
             const int32_t r = p.client.send_all(p.client_slot, lot.data(), static_cast<int32_t>(lot.size()));
             const int64_t spent = ms_since(start);
             if (r != -2 || p.client.is_connection_open(p.client_slot))
                 return "got " + std::to_string(r);
             return spent < 5000 ? std::string() : "took " + std::to_string(spent) + " ms";
         }},
        {"a datagram without a host goes to the broadcast address",
         []
         {
             TCPIP sender(0, 0, 1, 2048), receiver(0, 0, 1, 2048);
             if (!sender.open_udp_port(0) || !receiver.open_udp_port(0))
                 return std::string("no ports");
             sender.set_broadcast_address("127.0.0.1");
             sender.send_datagram(sender.get_udp_port(0), "hello", 5, nullptr, receiver.get_udp_port(0));
             char b[16] = {};
             const char* from = nullptr;
             uint16_t from_port = 0, group = 0;
             int32_t got = 0;
             for (int i = 0; i < 100 && got == 0; ++i, usleep(5000))
                 got = receiver.receive_datagram(b, sizeof b, &from, &from_port, &group);
             if (got != 5 || std::string(b, 5) != "hello")
                 return "got " + std::to_string(got);
             return std::string(from_port == sender.get_udp_port(0) && group == receiver.get_udp_port(0) &&
                                        std::string(from) == "127.0.0.1"
                                    ? ""
                                    : "wrong sender");
         }},
        {"a peer hanging up during send_all gives -2 and no SIGPIPE",
         []
         {
             PAIR p;
             if (!p.open())
                 return std::string("no pair");
             // Unread bytes make the close a reset.
             p.client.send_all(p.client_slot, "x", 1);
             usleep(20000);
             std::thread hang_up([&] { usleep(50000); p.server.close_connection(p.server_slot); });
             std::vector<char> lot(64 << 20, 'y');
             const int32_t r = p.client.send_all(p.client_slot, lot.data(), static_cast<int32_t>(lot.size()));
             hang_up.join();
             return r == -2 ? std::string() : "got " + std::to_string(r);
         }},
        {"a listening group binds loopback unless told otherwise",
         []
         {
             OPEN_TCPIP server(1, 2, 0, 2048);
             server.listen_on_port(0);
             server.listen_on_port(0, "0.0.0.0");
             sockaddr_in a{}, b{};
             socklen_t size = sizeof a;
             getsockname(server.listener_socket(0), reinterpret_cast<sockaddr*>(&a), &size);
             size = sizeof b;
             getsockname(server.listener_socket(1), reinterpret_cast<sockaddr*>(&b), &size);
             return std::string(a.sin_addr.s_addr == htonl(INADDR_LOOPBACK) && b.sin_addr.s_addr == htonl(INADDR_ANY)
                                    ? ""
                                    : "wrong addresses");
         }},
        {"a successful operation sets the network flag, the platform step clears it",
         []
         {
             network_activity_flag = 0;
             PAIR p;
             if (!p.open())
                 return std::string("no pair");
             if (network_activity_flag != 1)
                 return std::string("not set");
             platform_poll();
             return std::string(network_activity_flag == 0 ? "" : "not cleared");
         }},
        {"queued bytes go out with flush_pending_sends",
         []
         {
             PAIR p;
             if (!p.open())
                 return std::string("no pair");
             p.client.queue_send(p.client_slot, "ab", 2);
             p.client.queue_send(p.client_slot, "cd", 2);
             p.client.flush_pending_sends();
             char b[8] = {};
             int32_t total = 0;
             for (int i = 0; i < 100 && total < 4; ++i, usleep(5000))
             {
                 const int32_t got = p.server.receive(p.server_slot, b + total, 8 - total);
                 total += got > 0 ? got : 0;
             }
             return std::string(b, 4) == "abcd" ? std::string() : "got " + std::string(b);
         }},
    };
    for (const CASE& c : cases)
        EXPECT_EQ("", c.run()) << c.name;
}

TEST(TcpipSockets, PeerAddressTextNamesTheOtherEnd)
{
    PAIR p;
    ASSERT_TRUE(p.open());
    EXPECT_EQ("127.0.0.1:" + std::to_string(p.port), p.client.get_peer_address(p.client_slot));
    EXPECT_EQ("", std::string(p.client.get_peer_address(1)));
    EXPECT_EQ("", std::string(p.client.get_peer_address(-1)));
    EXPECT_EQ("127.0.0.1", std::string(resolve_host_to_text("localhost")));
    // Names are looked up aside, within the time given.
    EXPECT_EQ(htonl(INADDR_LOOPBACK), resolve_host_address_within("localhost", 2000));
    EXPECT_EQ(0u, resolve_host_address_within("no-such-host.invalid", 2000));
    EXPECT_EQ(0u, resolve_host_address_within("", 2000));
    EXPECT_EQ("", std::string(resolve_host_to_text(nullptr)));
}
