// Mail against a real SMTP server (tests/net/peers/smtp_peer.py, python3-aiosmtpd) and
// the SMS gateway's request against the test web server (tests/net/peers/http_peer.py).
#include "net/messaging/mail_and_sms.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "net/ftp/ftp_trace_log.h"
#include "net/net_settings.h"
#include "net/peers/http_peer_process.h"
#include "net/tcpip.h"

namespace
{
std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string>& mail_trace()
{
    static std::vector<std::string> lines;
    return lines;
}

std::string whole_mail_trace()
{
    std::string all;
    for (const std::string& line : mail_trace())
        all += line;
    return all;
}

class MailAndSms : public ::testing::Test
{
  protected:
    ftp_test::TRACE_SCOPE scope; // resets the network settings
    ftp_test::TEMP_FOLDER mail;  // what the server received
    ftp_peer::PROCESS peer;
    std::string pem = mail.path + "_peer.pem";

    void SetUp() override
    {
        mail_trace().clear();
        email_trace_observer = [](const char* line) { mail_trace().push_back(line); };
    }
    void TearDown() override
    {
        email_trace_observer = nullptr;
        for (const std::string& f : {pem, pem + ".key", pem + ".crt"})
            std::filesystem::remove(f);
    }
    // The mail server with an account u / secret; with TLS it offers STARTTLS and takes
    // the login only after it.
    bool start_mail_peer(bool tls, std::vector<std::string> extra = {})
    {
        std::vector<std::string> arguments = {"--folder", mail.path, "--user", "u", "--password", "secret"};
        if (tls)
        {
            if (!ftp_peer::make_certificate(pem))
                return false;
            arguments.insert(arguments.end(), {"--tls", pem});
            net_settings.tls_extra_ca_file = (pem + ".crt").c_str();
        }
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return peer.start(kwel_test::source_folder() + "/tests/net/peers/smtp_peer.py", arguments);
    }
    std::vector<std::string> received() const
    {
        std::vector<std::string> all;
        for (int n = 1; std::filesystem::exists(mail.file(std::to_string(n) + ".eml")); ++n)
            all.push_back(read_all(mail.file(std::to_string(n) + ".eml")));
        return all;
    }
    bool send(const char* user, const char* password, const char* recipient, const char* subject,
              const char* body, const char* sender, KWEL_STRING* error)
    {
        return my_send_email("127.0.0.1", peer.port, user, password, recipient, subject, body, sender, error);
    }
};

#define START_MAIL_PEER(...)                                                                                 \
    do                                                                                                       \
    {                                                                                                        \
        if (!start_mail_peer(__VA_ARGS__))                                                                   \
        {                                                                                                    \
            if (!peer.skip_reason.empty())                                                                   \
                GTEST_SKIP() << peer.skip_reason;                                                            \
            FAIL() << "the mail peer did not start: " << peer.error;                                         \
        }                                                                                                    \
    } while (0)

// Over TLS with a login: the body's "." and ".x" lines arrive as they were written (a
// lone dot would have ended the mail), a line feed is a line, a tab is %09, and the
// trace shows the login neither as typed nor encoded.
TEST_F(MailAndSms, AMailGoesOverTlsWithItsDotLinesIntactAndTheLoginNeverTraced)
{
    START_MAIL_PEER(true);
    KWEL_STRING error;
    ASSERT_TRUE(
        send("u", "secret", "coach@club.test", "Lineup", "First\n.\n.x\nTab\there", "<gm@club.test>", &error))
        << error.c_str() << "\n"
        << whole_mail_trace();
    const std::vector<std::string> mails = received();
    ASSERT_EQ(mails.size(), 1u);
    const std::string& m = mails[0];
    EXPECT_EQ(m.rfind("FROM gm@club.test\nTO coach@club.test\n", 0), 0u) << m;
    EXPECT_NE(m.find("Subject: Lineup\r\n"), std::string::npos) << m;
    EXPECT_NE(m.find("\r\n\r\nFirst\r\n.\r\n.x\r\nTab%09here"), std::string::npos) << m;
    const std::string trace = whole_mail_trace();
    EXPECT_NE(trace.find("TLS session established"), std::string::npos) << trace;
    EXPECT_NE(trace.find("> AUTH PLAIN\r\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("> MAIL FROM: <gm@club.test>"), std::string::npos) << "a bracketed sender kept";
    EXPECT_NE(trace.find("> RCPT TO: <coach@club.test>"), std::string::npos) << "brackets added";
    EXPECT_EQ(trace.find("secret"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("AHUAc2VjcmV0"), std::string::npos) << "the encoded login";
}

// A server that offers no TLS gets no login unless the user allows plain logins.
TEST_F(MailAndSms, APlainServerGetsNoLoginUnlessPlainLoginsAreAllowed)
{
    START_MAIL_PEER(false);
    KWEL_STRING error;
    EXPECT_FALSE(send("u", "secret", "a@b.test", "S", "Body", "c@d.test", &error));
    EXPECT_STREQ(error.c_str(),
                 "my_send_email - cannot send email:\nCould not open connection to smtp server");
    EXPECT_EQ(whole_mail_trace().find("> AUTH"), std::string::npos) << whole_mail_trace();
    EXPECT_TRUE(received().empty());
    net_settings.smtp_allow_plain = 1;
    EXPECT_TRUE(send("u", "secret", "a@b.test", "S", "Body", "c@d.test", &error)) << whole_mail_trace();
    EXPECT_EQ(received().size(), 1u);
}

// What the mail is refused for before anything connects, and the server's refusal.
TEST_F(MailAndSms, BadParametersAreRefusedBeforeConnectingAndARefusedRecipientFails)
{
    struct CASE
    {
        const char* recipient;
        const char* subject;
        const char* sender;
        const char* error;
    };
    const CASE cases[] = {
        {"a@b.test", "", nullptr,
         "my_send_email - cannot send email:\nMissing parameter subject\nMissing parameter sender address\n"},
        {"a@b.test\r\nRCPT TO: <x@evil.test>", "S", "c@d.test",
         "my_send_email - cannot send email:\nLine break or control character in recipient\n"},
        {"a@b.test", "S\r\nBcc: x@evil.test", "c@d.test",
         "my_send_email - cannot send email:\nLine break or control character in subject\n"},
        {"a@b.test", "S", "c@d.test\nDATA",
         "my_send_email - cannot send email:\nLine break or control character in "
         "sender address\n"},
    };
    for (const CASE& c : cases)
    {
        mail_trace().clear();
        KWEL_STRING error;
        EXPECT_FALSE(my_send_email("127.0.0.1", 25, nullptr, nullptr, c.recipient, c.subject, "Body",
                                   c.sender, &error));
        EXPECT_STREQ(error.c_str(), c.error);
        EXPECT_EQ(whole_mail_trace().find("Connecting"), std::string::npos) << c.error;
    }
    START_MAIL_PEER(true, {"--refuse-rcpt", "nobody@b.test"});
    KWEL_STRING error;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(send("u", "secret", "nobody@b.test", "S", "Body", "c@d.test", &error));
    EXPECT_STREQ(error.c_str(), "my_send_email - cannot send email:\nsend_email returned error");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2900)) << "its reply wait";
    EXPECT_TRUE(received().empty());
}

// The gateway's request names the gateway in its Host line, encodes the text (a blank
// is "+", "&" cannot start another parameter), keeps only letters and digits of the
// sender, and nothing of it (it holds the password) reaches the trace.
TEST_F(MailAndSms, AnSmsRequestNamesItsGatewayAndIsNeverTraced)
{
    http_peer::PROCESS web;
    const std::string log = mail.path + "_requests.log";
    ASSERT_TRUE(web.start({"--root", mail.path, "--log", log})) << web.error;
    net_settings.sms_gateway_url = ("localhost:" + std::to_string(web.port)).c_str();
    int16_t slot = open_sms_connection(nullptr);
    ASSERT_GE(slot, 0);
    EXPECT_TRUE(send_sms(slot, "77", "club", "pa ss&", "+15550100", "Game on & win", "Coach #1 of FBL!"));
    // The server has it once its log line is written.
    std::string logged;
    for (int i = 0; i < 100 && logged.find('\n') == std::string::npos; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        logged = read_all(log);
    }
    close_sms_connection(&slot);
    EXPECT_EQ(slot, -1);
    std::filesystem::remove(log);
    EXPECT_NE(logged.find("\"Host\": \"localhost\""), std::string::npos) << logged;
    EXPECT_NE(
        logged.find("/http/sendmsg?api_id=77&user=club&password=pa%20ss%26&to=%2B15550100&from=Coach1ofFBL"
                    "&text=Game+on+%26+win"),
        std::string::npos)
        << logged;
    EXPECT_TRUE(mail_trace().empty()) << whole_mail_trace();
}
} // namespace
