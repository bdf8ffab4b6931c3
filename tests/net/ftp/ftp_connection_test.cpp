// The FTP client against a scripted server: reply forms a real server may send but the
// test peer never does, time-outs, refusals and what must never be sent.
#include "net/ftp/ftp_connection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <tuple>

#include "net/ftp/ftp_trace_log.h"
#include "net/peers/fake_ftp_server.h"

namespace
{
using fake_ftp::SESSION;

// A missing file reads as an empty string, which is why cases that care about an empty file check
// for its existence separately.
std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool any_line_starts(const std::vector<std::string>& lines, const std::string& start)
{
    // rfind with position 0 tests the beginning of the line alone. An empty start would match any
    // line.
    for (const std::string& l : lines)
        if (l.rfind(start, 0) == 0)
            return true;
    return false;
}

// Serves a passive data connection on the port: sends `bytes` to whoever connects.
void serve_data(int listener, const std::string& bytes)
{
    // The wait is limited to five seconds, so a script that joins this thread still ends when the
    // client never connects.
    const int s = fake_ftp::accept_within(listener, 5000);
    if (s == -1)
        return;
    // MSG_NOSIGNAL turns a write to a client that has hung up into an error; otherwise SIGPIPE
    // would end the whole test program.
    if (!bytes.empty())
        ::send(s, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    ::shutdown(s, SHUT_RDWR);
    ::close(s);
}

std::string pasv_reply(uint16_t port)
{
    // The port travels as two decimal bytes, high byte first: 5001 / 256 = 19 and 5001 % 256 =
    // 137, so it is sent as "19,137".
    return "227 Entering Passive Mode (127,0,0,1," + std::to_string(port / 256) + "," + std::to_string(port % 256) +
           ")\r\n";
}

// One row of the scripted test. The script plays the server for one connection while the client
// function drives FTP_CONNECTION and returns a complaint, or nothing. The trace and the lines the
// server received are checked after both have ended.
struct CASE
{
    const char* name;
    std::function<void(SESSION&)> script;
    // Runs the client; "" when its result is right.
    std::function<std::string(FTP_CONNECTION&, uint16_t port, const ftp_test::TEMP_FOLDER&)> client;
    std::vector<const char*> trace;        // lines the trace must hold
    // A single empty string here means that the server must receive no line at all.
    std::vector<const char*> never_sent;   // starts of lines the server must not receive
    // Left null by rows that need no closer look at the received lines.
    std::function<std::string(const std::vector<std::string>&)> check_received = nullptr;
};
} // namespace

TEST(FtpConnection, ReplyFormsOfTheScriptedServer)
{
    const CASE cases[] = {
        {"a 230 of three lines is one reply",
         [](SESSION& s)
         {
             s.send("220 hi\r\n");
             s.read_line();
             s.send("331 pw\r\n");
             s.read_line();
             s.send("230-Welcome\r\n230-to the league\r\n230 logged in\r\n");
             if (s.read_line() == "TYPE I")
                 s.send("200 ok\r\n");
             s.serve([](const std::string&) { return std::string("221 bye\r\n"); });
         },
         [](FTP_CONNECTION& c, uint16_t port, const ftp_test::TEMP_FOLDER&)
         { return std::string(c.connect("127.0.0.1", "u", "secret", port) ? "" : "login failed"); },
         {"= 230-Welcome\n", "= 230-to the league\n", "= 230 logged in\n", "> TYPE I\r\n", "= 200 ok\n"},
         {}},
        {"USER answered with 230 is refused",
         [](SESSION& s)
         {
             s.send("220 hi\r\n");
             s.read_line();
             // The client insists on being asked for a password. A 230 at this point ends the
             // login, and PASS must not go out.
             s.send("230 no password needed\r\n");
             s.serve([](const std::string&) { return std::string("221 bye\r\n"); });
         },
         [](FTP_CONNECTION& c, uint16_t port, const ftp_test::TEMP_FOLDER&)
         { return std::string(c.connect("127.0.0.1", "u", "secret", port) ? "logged in" : ""); },
         {"Error: No password request received\n"},
         {"PASS"}},
        {"a reply split over two blocks",
         [](SESSION& s)
         {
             s.send("22");
             // The pause makes the two pieces arrive separately, in the middle of the reply code.
             // The client has to keep reading until the line is complete before it looks at the
             // number.
             std::this_thread::sleep_for(std::chrono::milliseconds(150));
             s.send("0 split welcome\r\n");
             fake_ftp::log_in_after_welcome(s);
             s.serve([](const std::string&) { return std::string("221 bye\r\n"); });
         },
         [](FTP_CONNECTION& c, uint16_t port, const ftp_test::TEMP_FOLDER&)
         { return std::string(c.connect("127.0.0.1", "u", "secret", port) ? "" : "login failed"); },
         {"= 220 split welcome\n"},
         {}},
        {"no reply ends after the time-out",
         [](SESSION& s) { s.read_line(2500); },
         [](FTP_CONNECTION& c, uint16_t port, const ftp_test::TEMP_FOLDER&)
         {
             // One second for the client, while the script holds the connection for up to 2.5
             // seconds. The wait must therefore end through the client's own time-out and not
             // because the server hung up.
             c.set_timeout(1000);
             const auto start = std::chrono::steady_clock::now();
             const int64_t steps_before = get_network_platform_steps();
             const bool ok = c.connect("127.0.0.1", "u", "secret", port);
             const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count();
             // The window keeps being served while the reply is awaited, about every 100 ms.
             const int64_t steps = get_network_platform_steps() - steps_before;
             if (ok)
                 return std::string("logged in");
             // A second served every 100 ms gives about ten steps. Fewer than 5 would mean a
             // window that hangs, more than 11 a loop that spins; the gap between leaves room for
             // a slow machine.
             if (steps < 5 || steps > 11)
                 return "platform steps while waiting: " + std::to_string(steps);
             return spent >= 1000 && spent < 2000 ? std::string() : "ended after " + std::to_string(spent);
         },
         {"Connection timed out waitinng for server response\n", "Error: No welcome message from server\n"},
         {"USER"}},
        {"227 names another host: only its port is used",
         [](SESSION& s)
         {
             fake_ftp::log_in(s);
             uint16_t data_port = 0;
             // The port is fixed because the reply below spells it out: 19 * 256 + 137 = 5001. The
             // address in that reply is another host's, so the transfer works only if the client
             // connects to the host it already talks to.
             const int listener = fake_ftp::listen_on_loopback(5001, &data_port);
             s.read_line();  // SIZE
             s.send("213 3\r\n");
             s.read_line();  // PASV
             // When the port is taken, PASV is refused, so the client fails at once with a message
             // that hints at the reason.
             s.send(listener != -1 ? "227 Entering Passive Mode (192,168,1,5,19,137)\r\n" : "500 busy\r\n");
             // The data connection is served on its own thread, because the client may connect
             // before or after it sends RETR and this thread is waiting for that command.
             std::thread data([&] { serve_data(listener, "abc"); });
             s.read_line();  // RETR
             s.send("150 sending (3 bytes)\r\n");
             // The join puts the 226 after the data connection is closed, as the completion reply
             // should not overtake the bytes.
             data.join();
             s.send("226 done\r\n");
             s.serve([](const std::string&) { return std::string("221 bye\r\n"); });
             if (listener != -1)
                 ::close(listener);
         },
         [](FTP_CONNECTION& c, uint16_t port, const ftp_test::TEMP_FOLDER& t)
         {
             if (!c.connect("127.0.0.1", "u", "secret", port))
                 return std::string("login failed");
             if (!c.get_file(t.folder, "team_7.vorn"))
                 return std::string("get failed (is port 5001 taken on this machine?)");
             return read_all(t.file("team_7.vorn")) == "abc" ? std::string() : std::string("wrong bytes");
         },
         {"Opening passive data connection to 127.0.0.1:5001\n"},
         {}},
        {"SIZE of a missing file: false, size 0, no local file",
         [](SESSION& s)
         {
             fake_ftp::log_in(s);
             s.serve([](const std::string& l)
                     { return std::string(l.rfind("SIZE", 0) == 0 ? "550 no such file\r\n" : "221 bye\r\n"); });
         },
         [](FTP_CONNECTION& c, uint16_t port, const ftp_test::TEMP_FOLDER& t)
         {
             if (!c.connect("127.0.0.1", "u", "secret", port))
                 return std::string("login failed");
             // The 77 shows whether the call writes the size: after a refusal by the server it
             // must be 0, not the old value.
             int32_t size = 77;
             if (c.get_file_size("missing.vorn", &size) || size != 0)
                 return std::string("size query succeeded");
             // get_file asks for the size first and has to stop there. The row also forbids PASV
             // and RETR, and no empty local file may stay behind.
             if (c.get_file(t.folder, "missing.vorn"))
                 return std::string("get succeeded");
             return std::string(std::filesystem::exists(t.file("missing.vorn")) ? "local file made" : "");
         },
         {"Error: Unable to get file size\n"},
         {"PASV", "RETR"}},
        {"an empty remote file",
         [](SESSION& s)
         {
             fake_ftp::log_in(s);
             uint16_t data_port = 0;
             // Port 0 lets the system choose a free port, which comes back in data_port and goes
             // into the reply.
             const int listener = fake_ftp::listen_on_loopback(0, &data_port);
             s.read_line();
             s.send("213 0\r\n");
             s.read_line();
             s.send(pasv_reply(data_port));
             // With no bytes to send, the data connection is accepted and closed again at once.
             std::thread data([&] { serve_data(listener, ""); });
             s.read_line();
             s.send("150 sending\r\n");
             data.join();
             s.send("226 done\r\n");
             s.serve([](const std::string&) { return std::string("221 bye\r\n"); });
             ::close(listener);
         },
         [](FTP_CONNECTION& c, uint16_t port, const ftp_test::TEMP_FOLDER& t)
         {
             if (!c.connect("127.0.0.1", "u", "secret", port))
                 return std::string("login failed");
             // No share can be worked out from a total of 0 bytes, so the client must report 100
             // itself. Starting at -1 tells a missing report from a wrong one.
             int16_t last = -1;
             c.get_progress = [](void* user, int16_t percent) { *static_cast<int16_t*>(user) = percent; };
             c.get_progress_user_data = &last;
             if (!c.get_file(t.folder, "empty.vorn"))
                 return std::string("get failed");
             // file_size throws for a missing file, so exists has to be asked first.
             if (!std::filesystem::exists(t.file("empty.vorn")) || std::filesystem::file_size(t.file("empty.vorn")) != 0)
                 return std::string("no empty file");
             return last == 100 ? std::string() : "progress ended at " + std::to_string(last);
         },
         {"Receiving data (file size 0)\n"},
         {}},
        {"a clean 226 for a file the server holds short is a failed put",
         [](SESSION& s)
         {
             fake_ftp::log_in(s);
             uint16_t data_port = 0;
             const int listener = fake_ftp::listen_on_loopback(0, &data_port);
             s.read_line();  // PASV
             s.send(pasv_reply(data_port));
             s.read_line();  // STOR
             s.send("150 go\r\n");
             // No second thread is needed here: the system completes the client's connect on the
             // listening socket before this accept runs.
             const int d = fake_ftp::accept_within(listener, 5000);
             char b[4096];
             // The client marks the end of an upload by closing the data connection, so this reads
             // until recv returns 0, or -1 on an error.
             while (::recv(d, b, sizeof b, 0) > 0)
             {
             }
             ::close(d);
             s.send("226 stored\r\n");
             // After the 226 the client asks for the size of what it stored. The answer of 1000
             // against 5000 bytes sent must turn the put into a failure.
             s.serve([](const std::string& l)
                     { return std::string(l.rfind("SIZE", 0) == 0 ? "213 1000\r\n" : "221 bye\r\n"); });
             ::close(listener);
         },
         [](FTP_CONNECTION& c, uint16_t port, const ftp_test::TEMP_FOLDER& t)
         {
             if (!c.connect("127.0.0.1", "u", "secret", port))
                 return std::string("login failed");
             // The temporary stream is closed at the end of the statement, so all 5000 bytes are
             // on disk before put_file opens the file.
             std::ofstream(t.file("team_7.vorn"), std::ios::binary) << std::string(5000, 'x');
             return std::string(c.put_file(t.folder, "team_7.vorn") ? "reported as sent" : "");
         },
         {"Error: Server holds 1000 of the 5000 bytes sent\n"},
         {}},
        {"a server that talks without end is cut off",
         [](SESSION& s)
         {
             // With a dash after the code each line announces another, so the reply never ends. A
             // line is 4 + 1000 + 2 = 1006 bytes; the limit of 262144 is passed in the 261st, well
             // within the 400 lines of the loop.
             const std::string line = "220-" + std::string(1000, 'x') + "\r\n";
             for (int i = 0; i < 400 && s.read_line(1).empty(); ++i)
                 s.send(line);
         },
         [](FTP_CONNECTION& c, uint16_t port, const ftp_test::TEMP_FOLDER&)
         {
             if (c.connect("127.0.0.1", "u", "secret", port))
                 return std::string("logged in");
             // The connection must be given up, since the rest of the endless reply would
             // otherwise be taken for answers to later commands.
             return std::string(c.is_connected() ? "still connected" : "");
         },
         {"Error: Server reply longer than 262144 bytes\n", "Error: No welcome message from server\n"},
         {"USER"}},
        {"control characters of the server stay out of the trace",
         [](SESSION& s)
         {
             // This is the escape sequence that clears a terminal. In the trace the escape
             // character becomes a question mark, while the printable rest stays readable.
             s.send("220 hi \x1b[2Jthere\r\n");
             fake_ftp::log_in_after_welcome(s);
             s.serve([](const std::string&) { return std::string("221 bye\r\n"); });
         },
         [](FTP_CONNECTION& c, uint16_t port, const ftp_test::TEMP_FOLDER&)
         {
             if (!c.connect("127.0.0.1", "u", "secret", port))
                 return std::string("login failed");
             return std::string(ftp_test::trace_has("\x1b") ? "escape in the trace" : "");
         },
         {"= 220 hi ?[2Jthere\n"},
         {}},
        {"RNFR refused stops before RNTO",
         [](SESSION& s)
         {
             fake_ftp::log_in(s);
             // RNTO only has a meaning after an accepted RNFR, so the client must stop at the 550.
             s.serve([](const std::string& l)
                     { return std::string(l.rfind("RNFR", 0) == 0 ? "550 not there\r\n" : "221 bye\r\n"); });
         },
         [](FTP_CONNECTION& c, uint16_t port, const ftp_test::TEMP_FOLDER&)
         {
             if (!c.connect("127.0.0.1", "u", "secret", port))
                 return std::string("login failed");
             return std::string(c.rename_file("a.vorn", "b.vorn") ? "renamed" : "");
         },
         {"Error: File does not exist\n"},
         {"RNTO"}},
        {"control characters and over-long commands are refused before sending",
         [](SESSION& s)
         {
             fake_ftp::log_in(s);
             s.serve([](const std::string& l)
                     { return std::string(l.rfind("CWD", 0) == 0 ? "250 ok\r\n" : "221 bye\r\n"); });
         },
         [](FTP_CONNECTION& c, uint16_t port, const ftp_test::TEMP_FOLDER&)
         {
             if (!c.connect("127.0.0.1", "u", "secret", port))
                 return std::string("login failed");
             // A line break inside a name would end the command and start another, here a DELE.
             // The bad second name of rename_file must be noticed before RNFR goes out, as the row
             // forbids RNFR too. Each call has to return false for the next one to run.
             if (c.change_directory("/a\r\nDELE team_1.vorn") || c.make_directory("/b\nc") ||
                 c.delete_file("x\x01y") || c.rename_file("a", "b\rc"))
                 return std::string("a name with a control character went out");
             const std::string fits(1024 - 6, 'a');  // "CWD " + name + CR LF fills the buffer
             // "CWD " + 1019 characters + CR LF is 1025 bytes and must be refused. The name sent
             // below is one shorter than "fits": 4 + 1017 + 2 = 1023 bytes, the longest command
             // allowed.
             const std::string too_long(1024 - 5, 'a');
             if (c.change_directory(too_long.c_str()))
                 return std::string("an over-long command went out");
             if (!c.change_directory(fits.substr(0, fits.size() - 1).c_str()))
                 return std::string("a command that fits was refused");
             return std::string(c.is_connected() ? "" : "connection lost");
         },
         {"Error: Refused to send CWD: the name holds a control character\n",
          "Error: Refused to send CWD: the command is longer than 1023 bytes\n"},
         {"DELE", "MKD", "RNFR", "RNTO", "/a"},
         [](const std::vector<std::string>& lines)
         {
             // One CWD only, the one that fits, and whole: nothing was cut to fit.
             int cwd = 0;
             // Received lines come without CR LF, so the whole command is 4 + 1017 = 1021
             // characters. A CWD of another length adds 100, which keeps the sum from ever being
             // 1: a good line and a cut one give 101.
             for (const std::string& l : lines)
                 if (l.rfind("CWD", 0) == 0)
                     cwd += l.size() == 4 + 1024 - 7 ? 1 : 100;
             return cwd == 1 ? std::string() : "CWD lines: " + std::to_string(cwd);
         }},
        {"close when not connected sends nothing",
         [](SESSION& s) { s.read_line(300); },
         [](FTP_CONNECTION& c, uint16_t, const ftp_test::TEMP_FOLDER&)
         {
             // Neither call may write even a "Connection closed" line when there was no
             // connection.
             c.close();
             c.drop_connection();
             return std::string(ftp_test::whole_trace().empty() ? "" : "traced " + ftp_test::whole_trace());
         },
         {},
         {""}},
        {"plain mode never sends AUTH, and PASS is masked",
         [](SESSION& s)
         {
             fake_ftp::log_in(s);
             s.serve([](const std::string&) { return std::string("221 bye\r\n"); });
         },
         [](FTP_CONNECTION& c, uint16_t port, const ftp_test::TEMP_FOLDER&)
         {
             c.set_tls_mode(0);
             if (!c.connect("127.0.0.1", "u", "s3cr3t-pw", port))
                 return std::string("login failed");
             // Closing before the check puts the whole session, from login to quit, into the trace
             // that is searched for the password.
             c.close();
             return std::string(ftp_test::trace_has("s3cr3t-pw") ? "password in the trace" : "");
         },
         {"> PASS ****\r\n", "> quit\r\n", "Connection closed\n"},
         {"AUTH"}},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The trace scope and the folder are made anew for each row, so a line traced by an
        // earlier row cannot satisfy a later one.
        ftp_test::TRACE_SCOPE scope;
        ftp_test::TEMP_FOLDER temp;
        fake_ftp::SERVER server(c.script);
        std::vector<std::string> received;
        {
            // The inner block destroys the connection before finish is called, so whatever its
            // destructor still does is over when the trace and the received lines are examined.
            FTP_CONNECTION connection;
            connection.set_tls_mode(0);
            EXPECT_EQ("", c.client(connection, server.port, temp));
        }
        server.finish();
        received = server.lines();
        for (const char* line : c.trace)
            EXPECT_TRUE(ftp_test::trace_has(line)) << "trace lacks: " << line << "\ntrace:\n" << ftp_test::whole_trace();
        for (const char* start : c.never_sent)
        {
            // Handled apart from the prefix test so that a failure reports how many lines arrived.
            if (*start == '\0')
                EXPECT_TRUE(received.empty()) << "the server received " << received.size() << " lines";
            else
                EXPECT_FALSE(any_line_starts(received, start)) << "sent: " << start;
        }
        if (c.check_received)
        {
            EXPECT_EQ("", c.check_received(received));
        }
    }
}

TEST(FtpConnection, OperationsWithoutAConnectionSayTheConnectionIsClosed)
{
    ftp_test::TRACE_SCOPE scope;
    ftp_test::TEMP_FOLDER temp;
    FTP_CONNECTION c;
    // Both outputs hold known values, because a call refused for lack of a connection must leave
    // them alone. This differs from a SIZE the server refuses, which sets the size to 0.
    int32_t size = 5;
    char text[16] = "kept";
    // The calls run from top to bottom while the table is being built, so all ten messages are
    // already in the trace when the loop looks for them.
    const struct
    {
        bool result;
        const char* trace;
    } cases[] = {
        {c.change_directory("/a"), "Error: Unable to change directory as connection is closed\n"},
        {c.make_directory("/a"), "Error: Unable to create directory as connection is closed\n"},
        {c.delete_file("a"), "Error: Unable to remove file as connection is closed\n"},
        {c.rename_file("a", "b"), "Error: Unable to rename file as connection is closed\n"},
        {c.get_file_size("a", &size), "Error: Unable to get file size as connection is closed\n"},
        {c.get_modification_time("a", text, sizeof text), "Error: Unable to get file mod time as connection is closed\n"},
        {c.set_binary_mode(), "Error: Unable to set binary mode as connection is closed\n"},
        {c.set_ascii_mode(), "Error: Unable to set ASCII mode as connection is closed\n"},
        {c.put_file(temp.folder, "a"), "Error: Unable to put file as connection is closed\n"},
        {c.get_file(temp.folder, "a"), "Error: Unable to get file as connection is closed\n"},
    };
    for (const auto& row : cases)
    {
        EXPECT_FALSE(row.result) << row.trace;
        EXPECT_TRUE(ftp_test::trace_has(row.trace)) << row.trace;
    }
    EXPECT_EQ(5, size);
    EXPECT_STREQ("kept", text);
    // A host, user or password with a control character is refused before any connect.
    for (const auto& [host, user, password] : {std::tuple{"127.0.0.1\r\nX", "u", "p"},
                                               std::tuple{"127.0.0.1", "u\nPASS x", "p"},
                                               std::tuple{"127.0.0.1", "u", "p\r\nDELE a"}})
    {
        EXPECT_FALSE(c.connect(host, user, password, 21));
        // The missing trace line shows that the refusal came before any attempt to reach the host,
        // so it does not matter whether something listens on port 21.
        EXPECT_FALSE(ftp_test::trace_has("Connecting to host"));
    }
    // A name that does not resolve never becomes a connection to this machine.
    EXPECT_FALSE(c.connect("no-such-host.invalid", "u", "p", 21));
    // Names under ".invalid" are reserved so that they never resolve, which makes the lookup fail
    // with or without a network.
    EXPECT_TRUE(ftp_test::trace_has("Error: Unable to open socket\n"));
}

// A server that says yes to AUTH TLS and then cannot hold up its end: the login fails
// with the handshake's own error, in either TLS mode, and never goes on in the clear.
TEST(FtpConnection, AFailedTlsHandshakeNeverLogsIn)
{
    // Builds a script that agrees to TLS and then hands over to the given one. The inner lambda
    // holds its own copy of that function, because it runs long after this call has returned.
    const auto agree_then = [](std::function<void(SESSION&)> after)
    {
        return [after](SESSION& s)
        {
            s.send("220 tls ready\r\n");
            // If the client opens with something else, the script ends here and the row fails for
            // lack of the handshake error in the trace.
            if (s.read_line().rfind("AUTH TLS", 0) != 0)
                return;
            s.send("234 go ahead\r\n");
            after(s);
        };
    };
    const struct
    {
        const char* name;
        int32_t mode;
        std::function<void(SESSION&)> script;
        const char* trace;
        int32_t lasts_at_least_ms;
    } cases[] = {
        {"garbage instead of a handshake, TLS when offered", 1,
         agree_then(
             [](SESSION& s)
             {
                 s.send("this is no handshake at all, only words\r\n");
                 // Waiting here keeps the connection open, so the handshake fails over the words
                 // just sent and not over a hang-up.
                 s.read_line(2000);
             }),
         "Error: TLS handshake failed (TLS handshake failed", 0},
        {"garbage instead of a handshake, TLS required", 2,
         agree_then(
             [](SESSION& s)
             {
                 // No TLS record starts with the byte 0xff, so the first byte already rules out a
                 // handshake.
                 s.send(std::string(64, '\xff'));
                 s.read_line(2000);
             }),
         "Error: TLS handshake failed (TLS handshake failed", 0},
        {"the server hangs up after agreeing", 1, agree_then([](SESSION&) {}),
         "Error: TLS handshake failed (TLS handshake failed", 0},
        {"the server agrees and then says nothing", 2, agree_then([](SESSION& s) { s.read_line(3000); }),
         "Error: TLS handshake failed (TLS handshake timed out)", 1000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ftp_test::TRACE_SCOPE scope;
        fake_ftp::SERVER server(c.script);
        int64_t steps = 0;
        int64_t spent = 0;
        {
            FTP_CONNECTION connection;
            connection.set_tls_mode(c.mode);
            // One second for the client; the silent server holds on for three. That row must
            // therefore end through the client's time-out, between 1000 and 2500 ms.
            connection.set_timeout(1000);
            const int64_t steps_before = get_network_platform_steps();
            const auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(connection.connect("127.0.0.1", "u", "secret-in-clear", server.port));
            spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                        .count();
            steps = get_network_platform_steps() - steps_before;
            // Nothing more goes over that line, least of all in the clear.
            EXPECT_FALSE(connection.change_directory("/after"));
        }
        server.finish();
        EXPECT_TRUE(ftp_test::trace_has(c.trace)) << "trace:\n" << ftp_test::whole_trace();
        EXPECT_FALSE(ftp_test::trace_has("TLS session established"));
        // Mode 1 uses TLS when it is offered. Once the server has agreed with 234, a failed
        // handshake must end the login in this mode as well and not turn into a plain one.
        EXPECT_FALSE(ftp_test::trace_has("continuing without it"));
        for (const std::string& line : server.lines())
        {
            EXPECT_NE(line.rfind("USER", 0), 0u) << "USER went out after the failed handshake";
            // Searched for anywhere in the line, because the client's binary handshake bytes may
            // stand in front of it without a line break.
            EXPECT_EQ(line.find("CWD"), std::string::npos) << "a command went out after the failed handshake";
            EXPECT_EQ(line.find("secret-in-clear"), std::string::npos) << "the password went out";
        }
        // The minimum is 0 for the rows that fail at once, so this has an effect only for the
        // server that says nothing.
        EXPECT_GE(spent, c.lasts_at_least_ms);
        EXPECT_LT(spent, 2500);
        // While the handshake waits, the window is still served about every 100 ms.
        if (c.lasts_at_least_ms > 0)
        {
            // A second at one step every 100 ms gives about ten; half of that is asked for, to
            // allow for a busy machine.
            EXPECT_GE(steps, 5);
        }
    }
}
