#include "net/tcpip.h"
#include "platform/fatal_error.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace
{
// A table whose connection slots the test fills with sockets of its own.
class TEST_TCPIP : public TCPIP
{
  public:
    using TCPIP::TCPIP;
    void put_socket(uint16_t slot, int socket) { connections[slot].socket = socket; }
};

bool is_descriptor_open(int fd) { return fcntl(fd, F_GETFD) != -1; }
} // namespace

TEST(TcpipTable, ConnectionSlotsAreCheckedByNumber)
{
    TEST_TCPIP table(3, 1, 1, 2048);
    EXPECT_EQ(table.get_connection_slot_count(), 3);
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    table.put_socket(1, pair[0]);
    struct CASE
    {
        int16_t slot;
        bool open;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {2, false}, {3, false}, {32767, false}};
    for (const CASE& c : cases)
        EXPECT_EQ(table.is_connection_open(c.slot), c.open) << c.slot;
    close(pair[1]);
}

TEST(TcpipTable, DestructorClosesSocketsAndCountsUsers)
{
    int before = get_socket_layer_users();
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    {
        TEST_TCPIP first(1, 1, 1, 16);
        EXPECT_EQ(get_socket_layer_users(), before + 1);
        {
            TCPIP second(2, 0, 0, 16);
            EXPECT_EQ(get_socket_layer_users(), before + 2);
        }
        first.put_socket(0, pair[0]);
        start_socket_layer();
        EXPECT_TRUE(is_socket_layer_started());
    }
    EXPECT_FALSE(is_descriptor_open(pair[0]));
    close(pair[1]);
    EXPECT_EQ(get_socket_layer_users(), before);
    if (before == 0)
    {
        EXPECT_FALSE(is_socket_layer_started());  // the last user took the layer down
    }
}

TEST(TcpipNames, LookUpsMarkTheLayerStarted)
{
    {
        TCPIP table(1, 1, 1, 2048);  // leaving makes the layer not started
    }
    EXPECT_FALSE(is_socket_layer_started());
    char host[101] = {};
    gethostname(host, 100);
    EXPECT_EQ(std::string(get_local_host_name()), std::string(host).substr(0, 99));
    EXPECT_TRUE(is_socket_layer_started());
    EXPECT_EQ(start_socket_layer(), 1);

    struct CASE
    {
        const char* name;
        const char* address;
    } cases[] = {{"localhost", "127.0.0.1"}, {"127.1.2.3", "127.1.2.3"}, {nullptr, ""}, {"", ""},
                 {"no-such-host.invalid", ""}};
    for (const CASE& c : cases)
        EXPECT_STREQ(get_host_address(c.name), c.address) << (c.name ? c.name : "null");
}

TEST(TcpipDeathTest, ZeroReceiveBufferIsFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            fatal_error_hooks().show_message = [](const char*, const char*) {};
            TCPIP table(1, 1, 1, 0);
        },
        ::testing::ExitedWithCode(255), "");
}
