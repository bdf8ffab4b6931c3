// Two messengers in one process on 127.0.0.1: discovery, framed messages both ways, an
// answer routed to the client that asked (and only to it), and frames no message of
// ours can be.
#include "net/messaging/lan_messenger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "net/tcpip.h"

namespace
{
std::string body_of(NETWORK_MESSAGE* message)
{
    return std::string(reinterpret_cast<const char*>(message->get_data()) + NETWORK_MESSAGE_HEADER_SIZE,
                       static_cast<size_t>(message->get_size() - NETWORK_MESSAGE_HEADER_SIZE));
}

void set_body(NETWORK_MESSAGE& message, const std::string& text)
{
    message.clear();
    message.write(text.data(), static_cast<int32_t>(text.size()));
}

// What a side saw.
struct SEEN
{
    std::vector<std::string> messages;
    std::vector<std::string> replies;
    int32_t connects = 0;
    int32_t disconnects = 0;
};

class ASKER final : public NETWORK_CLIENT
{
  public:
    using NETWORK_CLIENT::NETWORK_CLIENT;
    SEEN* seen = nullptr;
    void stream_reply(LAN_MESSENGER*, LAN_CONNECTION*, NETWORK_MESSAGE* message, int32_t) override
    {
        seen->replies.push_back(body_of(message));
    }
    void datagram_reply(LAN_MESSENGER*, const char*, uint16_t, NETWORK_MESSAGE* message, int32_t) override
    {
        seen->replies.push_back("udp:" + body_of(message));
    }
};

// The server's handler answers every question in the same message, so the asker's
// handle and id travel back in it.
void answer(LAN_MESSENGER* messenger, LAN_CONNECTION* connection, NETWORK_MESSAGE* message, void* data)
{
    auto* seen = static_cast<SEEN*>(data);
    seen->messages.push_back(body_of(message));
    NETWORK_MESSAGE reply;
    reply.assign(*message);
    messenger->send_message(connection->slot, &reply, 0, 0);
}

void collect(LAN_MESSENGER*, LAN_CONNECTION*, NETWORK_MESSAGE* message, void* data)
{
    static_cast<SEEN*>(data)->messages.push_back(body_of(message));
}

void on_connect(LAN_MESSENGER*, LAN_CONNECTION*, void* data, int32_t)
{
    ++static_cast<SEEN*>(data)->connects;
}
void on_disconnect(LAN_MESSENGER*, LAN_CONNECTION*, void* data, int32_t)
{
    ++static_cast<SEEN*>(data)->disconnects;
}

template <typename DONE> void poll_until(const std::vector<LAN_MESSENGER*>& messengers, DONE done)
{
    for (int i = 0; i < 200 && !done(); ++i)
    {
        for (LAN_MESSENGER* m : messengers)
            m->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class LanMessenger : public ::testing::Test
{
  protected:
    LAN_MESSENGER server{4, 1, 1, 2048};
    LAN_MESSENGER client{4, 1, 1, 2048};
    SEEN at_server, at_client;

    void SetUp() override
    {
        ASSERT_TRUE(server.listen(0, answer, &at_server, on_connect, on_disconnect, &at_server));
        ASSERT_NE(server.get_listen_port(), 0);
    }
};

TEST_F(LanMessenger, AQuestionIsAnsweredToTheClientThatAskedAndFramesGoBothWays)
{
    LAN_CONNECTION* link = client.connect("127.0.0.1", server.get_listen_port(), collect, &at_client);
    ASSERT_NE(link, nullptr);
    poll_until({&server, &client}, [&] { return at_server.connects == 1; });
    ASSERT_EQ(at_server.connects, 1);
    ASSERT_EQ(server.get_connections().size(), 1u);

    ASKER asker(&client);
    asker.seen = &at_client;
    ASKER other(&client);
    other.seen = &at_server; // a second client of the same messenger never gets it
    NETWORK_MESSAGE question;
    set_body(question, "who pitches tonight?");
    ASSERT_TRUE(asker.send_request(link->slot, &question, true));
    poll_until({&server, &client}, [&] { return !at_client.replies.empty(); });
    ASSERT_EQ(at_server.messages, std::vector<std::string>{"who pitches tonight?"});
    EXPECT_EQ(at_client.replies, std::vector<std::string>{"who pitches tonight?"});
    EXPECT_TRUE(at_client.messages.empty()) << "the answer went to the asker, not the connection's handler";
    EXPECT_TRUE(at_server.replies.empty());

    // A plain message from the server side reaches the connection's handler.
    NETWORK_MESSAGE news;
    set_body(news, "lineup posted");
    ASSERT_TRUE(server.queue_message(server.get_connections()[0]->slot, &news, 0, 0));
    poll_until({&server, &client}, [&] { return !at_client.messages.empty(); });
    EXPECT_EQ(at_client.messages, std::vector<std::string>{"lineup posted"});
}

// An answer with an id nobody asked with, or with the asker's id over another
// connection, reaches no client.
TEST_F(LanMessenger, AnAnswerWithAGuessedIdOrFromAnotherPeerReachesNoClient)
{
    LAN_CONNECTION* first = client.connect("127.0.0.1", server.get_listen_port(), collect, &at_client);
    LAN_CONNECTION* second = client.connect("127.0.0.1", server.get_listen_port(), collect, &at_client);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    poll_until({&server, &client}, [&] { return at_server.connects == 2; });
    ASSERT_EQ(server.get_connections().size(), 2u);
    ASKER asker(&client);
    asker.seen = &at_client;
    NETWORK_MESSAGE question;
    set_body(question, "q");
    // A question over the first connection that the server never answers.
    LAN_MESSENGER silent{2, 1, 0, 2048};
    SEEN at_silent;
    ASSERT_TRUE(silent.listen(0, collect, &at_silent, nullptr, nullptr, nullptr));
    LAN_CONNECTION* quiet = client.connect("127.0.0.1", silent.get_listen_port(), collect, &at_client);
    ASSERT_NE(quiet, nullptr);
    ASSERT_TRUE(asker.send_request(quiet->slot, &question, true));
    poll_until({&silent, &client}, [&] { return !at_silent.messages.empty(); });
    const int32_t id = asker.get_client_id();
    ASSERT_NE(id, 0);

    struct CASE
    {
        const char* why;
        LAN_CONNECTION* over;
        int32_t id;
    };
    for (const CASE c :
         {CASE{"a guessed id", quiet, id + 1}, CASE{"the right id from another peer", first, id}})
    {
        SCOPED_TRACE(c.why);
        at_client.messages.clear();
        // The forged answer: the handle and an id in fields 3 and 4, as an answer has them.
        NETWORK_MESSAGE forged;
        set_body(forged, c.why);
        forged.set_header(0, 0, LAN_STREAM_REPLY_HANDLE, c.id);
        LAN_MESSENGER* from = c.over == quiet ? &silent : &server;
        ASSERT_FALSE(from->get_connections().empty());
        const int16_t slot = from->get_connections().back()->slot;
        ASSERT_TRUE(from->get_sockets().send_all(slot, "\0", 1) == 1);
        const int32_t size = forged.get_size();
        from->get_sockets().send_all(slot, &size, 4);
        from->get_sockets().send_all(slot, forged.get_data(), size);
        poll_until({&server, &silent, &client}, [&] { return !at_client.messages.empty(); });
        EXPECT_TRUE(at_client.replies.empty());
    }
}

// A frame that announces a size no message of ours has ends its connection: nothing
// of 2 GB is allocated and the prefix that came in two pieces before it was read whole.
TEST_F(LanMessenger, FramesOfANegativeOrHugeSizeDropTheConnectionAndAPrefixInPiecesIsRead)
{
    for (const int32_t size : {-1, INT32_MIN, LAN_FRAME_LIMIT + 1})
    {
        SCOPED_TRACE(size);
        TCPIP raw(1, 0, 0, 256);
        const int16_t slot = raw.connect("127.0.0.1", server.get_listen_port());
        ASSERT_GE(slot, 0);
        const int32_t before = at_server.disconnects;
        poll_until({&server}, [&] { return static_cast<int32_t>(server.get_connections().size()) == 1; });
        // A good frame first, its prefix in two pieces.
        NETWORK_MESSAGE good;
        set_body(good, "ok");
        good.set_header(0, 0, 0, 0);
        const int32_t good_size = good.get_size();
        uint8_t prefix[5] = {0};
        std::memcpy(prefix + 1, &good_size, 4);
        raw.send_all(slot, prefix, 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        server.poll();
        raw.send_all(slot, prefix + 2, 3);
        raw.send_all(slot, good.get_data(), good_size);
        at_server.messages.clear();
        poll_until({&server}, [&] { return !at_server.messages.empty(); });
        EXPECT_EQ(at_server.messages, std::vector<std::string>{"ok"});
        std::memcpy(prefix + 1, &size, 4);
        raw.send_all(slot, prefix, 5);
        poll_until({&server}, [&] { return at_server.disconnects > before; });
        EXPECT_EQ(at_server.disconnects, before + 1);
        EXPECT_TRUE(server.get_connections().empty());
    }
}

// Discovery: an enquiry for the name this host carries is answered to the enquirer; an
// enquiry for another name gets nothing; the datagram question is answered to its asker.
TEST_F(LanMessenger, DiscoveryAnswersOnlyItsOwnNameAndADatagramQuestionComesBack)
{
    static std::vector<std::string> found;
    found.clear();
    ASSERT_TRUE(server.open_datagram_port(0, nullptr, nullptr));
    ASSERT_TRUE(client.open_datagram_port(0, nullptr, nullptr));
    for (LAN_MESSENGER* m : {&server, &client})
        m->get_sockets().set_broadcast_address("127.0.0.1");
    client.set_discovery_port(server.get_udp_port());
    server.set_discovery_port(client.get_udp_port());
    server.set_discovery_reply("FBL Online", "Commissioner's copy", 2008, nullptr);
    client.set_discovery_handler(
        [](const char* text2, int32_t value, const char* text3, const char* address)
        { found.push_back(std::string(text2) + "|" + std::to_string(value) + "|" + text3 + "|" + address); });
    client.send_enquiry("Another League");
    poll_until({&server, &client}, [] { return !found.empty(); });
    EXPECT_TRUE(found.empty());
    client.send_enquiry("FBL Online");
    poll_until({&server, &client}, [] { return !found.empty(); });
    EXPECT_EQ(found, std::vector<std::string>{"Commissioner's copy|2008||127.0.0.1"});

    // The server's datagram handler answers in the same message.
    LAN_MESSENGER echo{1, 0, 1, 2048};
    ASSERT_TRUE(echo.open_datagram_port(
        0,
        [](LAN_MESSENGER* m, const char* address, uint16_t port, NETWORK_MESSAGE* message, int32_t)
        {
            NETWORK_MESSAGE reply;
            reply.assign(*message);
            m->send_datagram_message(address, port, &reply, 0, 0);
        },
        nullptr));
    ASKER asker(&client);
    asker.seen = &at_client;
    NETWORK_MESSAGE question;
    set_body(question, "score?");
    ASSERT_TRUE(asker.send_datagram_request("127.0.0.1", echo.get_udp_port(), &question, true));
    poll_until({&echo, &client}, [&] { return !at_client.replies.empty(); });
    EXPECT_EQ(at_client.replies, std::vector<std::string>{"udp:score?"});
    NETWORK_MESSAGE too_big;
    set_body(too_big, std::string(LAN_DATAGRAM_LIMIT, 'x'));
    EXPECT_FALSE(client.send_datagram_message("127.0.0.1", echo.get_udp_port(), &too_big, 0, 0));
}
} // namespace
