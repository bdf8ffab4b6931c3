/*
 * Speaks the client side of FTP over a control connection, with a second, passive connection for
 * each file moved. A transfer runs through PASV, STOR or RETR, a 1xx reply, the data, the end of
 * its stream and a closing reply. Commands, replies and file blocks share command_buffer, while
 * reply_backlog holds received text not yet read as lines. Answers are matched to commands by
 * order alone, so a command's replies have to be read before the next command is sent.
 */
#include "net/ftp/ftp_connection.h"

#include "net/net_settings.h"
#include "net/tls/tls_channel.h"
#include "platform/debug_stream.h"
#include "platform/file_stream.h"
#include "platform/folder.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include <chrono>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ftp_connection_impl
{
using clock = std::chrono::steady_clock;

int64_t elapsed_ms(clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - since).count();
}

// Data moves in blocks of the command buffer less its terminator.
constexpr int32_t block_size = 1023;
// The most text one reply may bring (welcome banners of a few kilobytes are common).
constexpr int64_t longest_reply = 256 * 1024;

// A local file name must stay inside its folder: one name, no control characters.
bool is_single_name(const char* name)
{
    // The same name also goes to the server in SIZE, STOR and RETR, so "a/b" is refused for both
    // sides; change_directory picks the remote folder.
    return name != nullptr && *name != '\0' && std::strchr(name, '/') == nullptr && std::strcmp(name, ".") != 0 &&
           std::strcmp(name, "..") != 0 && !has_control_character(name);
}

// Whole percent, rounded down and held within 0 to 100: 1023 of 4096 gives 24, and 5000 of 4096
// gives 122, cut to 100. A whole of zero counts as finished, so an empty file reports 100 instead
// of dividing by zero.
int16_t percent_of(int64_t part, int64_t whole)
{
    if (whole <= 0)
        return 100;
    const int64_t p = part * 100 / whole;
    return static_cast<int16_t>(p < 0 ? 0 : (p > 100 ? 100 : p));
}
} // namespace ftp_connection_impl

namespace fci = ftp_connection_impl;

// One observer serves all connections. The text it gets lives in trace's stack buffer, so it must
// copy what it wants to keep after the call.
void (*FTP_CONNECTION::trace_observer)(const char* line) = nullptr;

// A carriage return or line feed in an argument would end the command early and make the rest a
// second command. Bytes from 128 up pass, which lets UTF-8 names through; they are read as
// unsigned, since as negative values they would fall below 32.
bool has_control_character(const char* text)
{
    if (text == nullptr)
        return false;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p)
        if (*p < 32 || *p == 127)
            return true;
    return false;
}

DEBUG_STREAM& FTP_CONNECTION::get_trace_stream()
{
    static DEBUG_STREAM stream("FTP Trace", 0, true);
    return stream;
}

FTP_CONNECTION::FTP_CONNECTION() : TCPIP(2, 0, 0, 2048)
{
    command_buffer = new char[command_buffer_size];
    command_buffer[0] = '\0';
    set_timeout(net_settings.ftp_timeout_milliseconds);
    tls_mode = net_settings.ftp_tls_mode;
    extra_ca_file = net_settings.tls_extra_ca_file.c_str();
    // Creates the shared stream before the constructor ends, so that it outlives a connection with
    // static lifetime, whose destructor still traces.
    get_trace_stream();
}

FTP_CONNECTION::~FTP_CONNECTION()
{
    close();
    // close does nothing once the connection is down, so a slot still held is given back here,
    // before the TLS context is deleted.
    drop_connection();
    delete tls_context;
    delete[] command_buffer;
}

void FTP_CONNECTION::set_timeout(int32_t milliseconds)
{
    timeout_ms = milliseconds < 1 ? 1 : milliseconds;
    set_connect_timeout(timeout_ms);
    set_send_timeout(timeout_ms);
}

// start_tls reads the path only when it opens the TLS context, which is then kept for later
// connections, so a path set after that has no effect on this object.
void FTP_CONNECTION::set_extra_ca_file(const char* path) { extra_ca_file = path != nullptr ? path : ""; }

void FTP_CONNECTION::trace(const char* format, ...)
{
    char line[2048];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    // Passed through "%s" because server text in the line may hold percent signs, which must not
    // be read as format directives.
    get_trace_stream().printf("%s", line);
    if (trace_observer != nullptr)
        trace_observer(line);
}

// For a connection that is already gone, where drop_connection is for one still to be closed. Both
// reset the same fields, so new state of the control connection belongs in both; tls_context stays
// for the next connect.
void FTP_CONNECTION::closed_connection()
{
    // The socket table has closed the slot (and freed its TLS session).
    control_slot = -1;
    control_tls = nullptr;
    protect_data = false;
    reply_backlog.clear();
    trace("Connection closed\n");
}

bool FTP_CONNECTION::send_command(const char* word, const char* argument)
{
    return send_command(word, argument, nullptr);
}

// Sends one command line without waiting for the answer, so each success must be followed by
// read_reply. The two arguments are joined with no blank between them: STOR with "logos/" and
// "a.png" sends "STOR logos/a.png". With first null the word goes alone and second is ignored.
bool FTP_CONNECTION::send_command(const char* word, const char* first, const char* second)
{
    if (!is_connected())
        return false;
    if (has_control_character(first) || has_control_character(second))
    {
        trace("Error: Refused to send %s: the name holds a control character\n", word);
        return false;
    }
    int n;
    if (first == nullptr)
        n = std::snprintf(command_buffer, command_buffer_size, "%s\r\n", word);
    else
        n = std::snprintf(command_buffer, command_buffer_size, "%s %s%s\r\n", word, first, second ? second : "");
    // snprintf returns the length the full line would have had, so this catches a line that did
    // not fit; cut, it would lack its line end and might name another file.
    if (n < 0 || n >= command_buffer_size)
    {
        command_buffer[0] = '\0';
        trace("Error: Refused to send %s: the command is longer than %d bytes\n", word, command_buffer_size - 1);
        return false;
    }
    // The mask also covers trace_observer. The comparison is exact, so the password must be sent
    // with the word in capitals, as connect does.
    if (std::strcmp(word, "PASS") == 0)
        trace("> PASS ****\r\n");
    else
        trace("> %s", command_buffer);
    // After a short send the server may hold half a command line, to which the next command would
    // be joined, so the connection is given up.
    if (send_all(control_slot, command_buffer, n) != n)
    {
        std::memset(command_buffer, 0, static_cast<size_t>(command_buffer_size));
        closed_connection();
        return false;
    }
    // The password does not stay in memory longer than its send.
    std::memset(command_buffer, 0, static_cast<size_t>(n));
    return true;
}

bool FTP_CONNECTION::command(const char* word, const char* argument, int32_t expected_class)
{
    return send_command(word, argument) && read_reply(expected_class, nullptr, 0, nullptr, nullptr, nullptr, 0);
}

// Collects lines until a reply is complete and returns whether its first digit is expected_class.
// False also covers a timeout, an overlong reply and a lost connection. The optional outputs are
// filled from the last line, text only when number is null; those not found there keep their
// values, so callers set them beforehand.
bool FTP_CONNECTION::read_reply(int32_t expected_class, char* data_host, int32_t data_host_size,
                                uint16_t* data_port, uint32_t* number, char* text, int32_t text_size)
{
    bool result = false;
    bool final_seen = false;
    int32_t code = 0;
    int32_t multi_line_code = 0;
    int64_t reply_bytes = 0;
    auto quiet_since = fci::clock::now();

    // Feeds one line to the state of the reply. For "220-Welcome", "news", "220 Ready" the first
    // sets multi_line_code to 220, the second is passed over, and the third, with the same code
    // and no hyphen, completes the reply.
    auto take_line = [&](std::string line)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const bool has_code = line.size() >= 3 && std::isdigit(static_cast<unsigned char>(line[0])) &&
                              std::isdigit(static_cast<unsigned char>(line[1])) &&
                              std::isdigit(static_cast<unsigned char>(line[2]));
        const int32_t line_code = has_code ? std::atoi(line.substr(0, 3).c_str()) : 0;
        const bool hyphen = line.size() > 3 && line[3] == '-';
        if (multi_line_code != 0)
        {
            // Inside a reply of several lines only the same code with a blank ends it.
            if (has_code && line_code == multi_line_code && !hyphen)
                final_seen = true;
        }
        else if (has_code)
        {
            code = line_code;
            if (code >= 100 && code <= 699)
            {
                if (hyphen)
                    multi_line_code = code;
                else
                    final_seen = true;
            }
        }
        if (final_seen)
        {
            // Set only by a complete reply. After a timeout or a lost connection it still holds
            // the former code, so callers look at the result first.
            last_reply_code = code;
            if (code / 100 == expected_class)
                result = true;
            if (data_host != nullptr && data_port != nullptr && code == 227)
            {
                // All six numbers must be there and fit a byte. The last two make the port: 19,137
                // gives 19 * 256 + 137 = 5001. Otherwise the port keeps the caller's 0, which
                // open_data_connection takes as failure.
                const size_t open = line.find('(');
                unsigned h1, h2, h3, h4, p1, p2;
                if (open != std::string::npos &&
                    std::sscanf(line.c_str() + open + 1, "%u,%u,%u,%u,%u,%u", &h1, &h2, &h3, &h4, &p1, &p2) == 6 &&
                    h1 < 256 && h2 < 256 && h3 < 256 && h4 < 256 && p1 < 256 && p2 < 256)
                {
                    std::snprintf(data_host, static_cast<size_t>(data_host_size), "%u.%u.%u.%u", h1, h2, h3, h4);
                    *data_port = static_cast<uint16_t>(p1 * 256 + p2);
                }
            }
            else if (number != nullptr && (code == 150 || code == 213))
            {
                // "150 Opening data connection (4096 bytes)" has the number after the parenthesis,
                // "213 4096" after the blank; both give 4096.
                const size_t at = code == 150 ? line.find('(') : line.find(' ');
                if (at != std::string::npos)
                    *number = static_cast<uint32_t>(std::strtoul(line.c_str() + at + 1, nullptr, 10));
            }
            else if (text != nullptr && text_size > 0 && code == 213)
            {
                const size_t at = line.find(' ');
                const std::string rest = at != std::string::npos ? line.substr(at + 1) : std::string();
                std::snprintf(text, static_cast<size_t>(text_size), "%s", rest.c_str());
            }
        }
        // The server's text goes into a file the user may open in a terminal: no
        // control characters of its own.
        for (char& ch : line)
            if (static_cast<unsigned char>(ch) < 32 || ch == 127)
                ch = '?';
        trace("= %s\n", line.c_str());
    };

    for (;;)
    {
        size_t end;
        // Stops at the end of one reply and leaves later lines for the next call. When "150 ..."
        // and "226 ..." arrive together, the call expecting class 1 takes the 150, and the 226
        // waits in the backlog for the call after the transfer.
        while (!final_seen && (end = reply_backlog.find('\n')) != std::string::npos)
        {
            std::string line = reply_backlog.substr(0, end);
            reply_backlog.erase(0, end + 1);
            take_line(line);
        }
        if (final_seen)
            break;
        if (!is_connected())
        {
            if (control_slot != -1)
                closed_connection();
            break;
        }
        const int32_t got = receive(control_slot, command_buffer, command_buffer_size - 1);
        if (got < 0)
        {
            // The peer may close right after a last line without a line end, so the rest counts as
            // a line. This must come before closed_connection, which clears the backlog.
            if (!reply_backlog.empty())
                take_line(reply_backlog);
            closed_connection();
            break;
        }
        if (got > 0)
        {
            reply_backlog.append(command_buffer, static_cast<size_t>(got));
            reply_bytes += got;
            // A server that talks without end would hold us (every block restarts the
            // clock) and fill memory: a reply has a sane size.
            if (reply_bytes > fci::longest_reply)
            {
                trace("Error: Server reply longer than %ld bytes\n", static_cast<long>(fci::longest_reply));
                reply_backlog.clear();
                drop_connection();
                break;
            }
            quiet_since = fci::clock::now();
            continue;
        }
        // Nothing has arrived yet. The time runs from the last block received, so with a timeout
        // of 30000 ms and 12000 ms of silence the wait is at most 18000 ms.
        const int64_t left = timeout_ms - fci::elapsed_ms(quiet_since);
        if (left <= 0)
        {
            trace("Connection timed out waitinng for server response\n");
            break;
        }
        wait_until_readable(control_slot, static_cast<int32_t>(left));
    }
    return result;
}

// Runs between the welcome and USER, so that where TLS is used the login is already encrypted.
// True means that connect may go on, also when the server refused AUTH TLS and the mode does not
// require it.
bool FTP_CONNECTION::start_tls()
{
    if (!command("AUTH", "TLS", 2) || last_reply_code != 234)
    {
        if (!is_connected())
            return false;
        if (tls_mode == FTP_TLS_REQUIRED)
        {
            trace("Error: Server offers no TLS\n");
            return false;
        }
        trace("Server offers no TLS - continuing without it\n");
        return true;
    }
    // Text that came unencrypted behind the 234 is thrown away; left in the backlog it would be
    // read as replies from inside the TLS session.
    reply_backlog.clear();
    char reason[512] = "";
    // One context serves all connects of this object and their data connections. A failed open
    // deletes it, so the next connect tries again.
    if (tls_context == nullptr)
    {
        tls_context = new TLS_CLIENT_CONTEXT();
        if (!tls_context->open(extra_ca_file.c_str(), reason, sizeof reason))
        {
            delete tls_context;
            tls_context = nullptr;
            trace("Error: %s\n", reason);
            return false;
        }
    }
    TLS_CHANNEL* channel = TLS_CHANNEL::start_client(*tls_context, get_socket(control_slot), host_name.c_str(),
                                                     timeout_ms, nullptr, reason, sizeof reason);
    if (channel == nullptr)
    {
        trace("Error: TLS handshake failed (%s)\n", reason);
        // What the server took of the handshake leaves the control line in no known
        // state; nothing more may go over it, least of all in the clear.
        drop_connection();
        return false;
    }
    attach_tls(control_slot, channel);
    // Kept to offer its session to data connections. It is not deleted through this pointer, as
    // closing the slot frees it.
    control_tls = channel;
    trace("TLS session established\n");
    // The protocol wants PBSZ before PROT, with 0 as the value for TLS. Only after both does the
    // server expect TLS on data connections, so protect_data is set last.
    if (!command("PBSZ", "0", 2))
    {
        trace("Error: Server refused PBSZ 0\n");
        return false;
    }
    if (!command("PROT", "P", 2))
    {
        trace("Error: Server refused protected data connections\n");
        return false;
    }
    protect_data = true;
    return true;
}

// Ends any former connection first. After false the control connection can still be open, for
// instance after a wrong password; the next connect, close or the destructor ends it.
bool FTP_CONNECTION::connect(const char* host, const char* user, const char* password, uint16_t port)
{
    close();
    drop_connection();
    reply_backlog.clear();
    last_reply_code = 0;
    protect_data = false;
    if (host == nullptr || user == nullptr || password == nullptr || has_control_character(host) ||
        has_control_character(user) || has_control_character(password))
    {
        trace("Error: Refused to connect: the host, user or password holds a control character\n");
        return false;
    }
    host_name = host;
    trace("Connecting to host %s:%u\n", host, static_cast<unsigned>(port));
    control_slot = TCPIP::connect(host, port);
    if (control_slot == -1)
    {
        trace("Error: Unable to open socket\n");
        return false;
    }
    if (!read_reply(2, nullptr, 0, nullptr, nullptr, nullptr, 0))
    {
        trace("Error: No welcome message from server\n");
        return false;
    }
    if (tls_mode != FTP_TLS_OFF && !start_tls())
        return false;
    if (!command("USER", user, 3))
    {
        trace("Error: No password request received\n");
        return false;
    }
    if (!command("PASS", password, 2))
    {
        trace("Error: Login failed\n");
        return false;
    }
    // put_file and get_file compare the server's file size with the bytes moved, which works only
    // when neither side converts line ends.
    set_binary_mode();
    return true;
}

void FTP_CONNECTION::close()
{
    if (!is_connected())
        return;
    if (!command("quit", nullptr, 2))
        trace("Error: Close failed - forcing the issue\n");
    drop_connection();
}

// Closes at once without a quit, which suits a control line in an unknown state. With no slot held
// it does nothing, so it may follow a connection already lost.
void FTP_CONNECTION::drop_connection()
{
    if (control_slot == -1)
        return;
    close_connection(control_slot);
    control_slot = -1;
    control_tls = nullptr;
    protect_data = false;
    reply_backlog.clear();
    trace("Connection closed\n");
}

// One command that wants a 2xx answer, each failure traced in its own words.
bool FTP_CONNECTION::simple_command(const char* word, const char* argument, const char* closed_text,
                                    const char* failed_text)
{
    if (!is_connected())
    {
        trace("Error: %s\n", closed_text);
        return false;
    }
    if (!command(word, argument, 2))
    {
        trace("Error: %s\n", failed_text);
        return false;
    }
    return true;
}

bool FTP_CONNECTION::change_directory(const char* folder)
{
    return simple_command("CWD", folder != nullptr ? folder : "", "Unable to change directory as connection is closed", "Unable to change to directory");
}

bool FTP_CONNECTION::make_directory(const char* folder)
{
    return simple_command("MKD", folder != nullptr ? folder : "", "Unable to create directory as connection is closed", "Unable to create directory");
}

bool FTP_CONNECTION::delete_file(const char* file)
{
    return simple_command("DELE", file != nullptr ? file : "", "Unable to remove file as connection is closed", "Removing file failed");
}

bool FTP_CONNECTION::rename_file(const char* old_name, const char* new_name)
{
    if (!is_connected())
    {
        trace("Error: Unable to rename file as connection is closed\n");
        return false;
    }
    // Tested before RNFR goes out: if send_command refused RNTO afterwards, the server would be
    // left waiting for the second half of the rename.
    if (has_control_character(new_name))
    {
        trace("Error: Refused to send RNTO: the name holds a control character\n");
        return false;
    }
    if (!command("RNFR", old_name != nullptr ? old_name : "", 3))
    {
        trace("Error: File does not exist\n");
        return false;
    }
    if (!command("RNTO", new_name != nullptr ? new_name : "", 2))
    {
        trace("Error: Rename failed\n");
        return false;
    }
    return true;
}

// Takes only a 213 with at most 2147483647; a reply of 3000000000 counts as a failure. Failures
// set size to 0, except with the connection closed, when it is left alone. A null size just asks
// whether the server can tell.
bool FTP_CONNECTION::get_file_size(const char* file, int32_t* size)
{
    if (!is_connected())
    {
        trace("Error: Unable to get file size as connection is closed\n");
        return false;
    }
    uint32_t number = 0;
    const bool ok = send_command("SIZE", file != nullptr ? file : "") &&
                    read_reply(2, nullptr, 0, nullptr, &number, nullptr, 0) && last_reply_code == 213 &&
                    number <= INT32_MAX;
    if (!ok)
    {
        trace("Error: Unable to get file size\n");
        if (size != nullptr)
            *size = 0;
        return false;
    }
    if (size != nullptr)
        *size = static_cast<int32_t>(number);
    return true;
}

// Hands over the text after the 213 unparsed, at most 63 characters of it. A failed query empties
// text, while a closed connection leaves it untouched.
bool FTP_CONNECTION::get_modification_time(const char* file, char* text, int32_t text_size)
{
    if (!is_connected())
    {
        trace("Error: Unable to get file mod time as connection is closed\n");
        return false;
    }
    char answer[64] = "";
    const bool ok = send_command("MDTM", file != nullptr ? file : "") &&
                    read_reply(2, nullptr, 0, nullptr, nullptr, answer, sizeof answer) && last_reply_code == 213;
    if (!ok)
    {
        trace("Error: Unable to get file modification time\n");
        if (text != nullptr && text_size > 0)
            text[0] = '\0';
        return false;
    }
    if (text != nullptr && text_size > 0)
        std::snprintf(text, static_cast<size_t>(text_size), "%s", answer);
    return true;
}

bool FTP_CONNECTION::set_binary_mode()
{
    return simple_command("TYPE", "I", "Unable to set binary mode as connection is closed", "Unable to change to binary mode");
}

bool FTP_CONNECTION::set_ascii_mode()
{
    return simple_command("TYPE", "A", "Unable to set ASCII mode as connection is closed", "Unable to change to ASCII mode");
}

// Asks for a passive port and connects to it. The caller sends the transfer command afterwards,
// owns the returned slot and must close it; -1 means that none was opened.
int16_t FTP_CONNECTION::open_data_connection()
{
    char named_host[16] = "";
    uint16_t port = 0;
    if (!send_command("PASV", nullptr) || !read_reply(2, named_host, sizeof named_host, &port, nullptr, nullptr, 0) ||
        port == 0)
    {
        trace("Error: Unable to change to passive transfer mode\n");
        return -1;
    }
    // The data goes where the commands go: a server (or a router rewriting its replies)
    // that names another address would otherwise send us to a third party.
    char peer[16];
    std::snprintf(peer, sizeof peer, "%s", address_to_text(get_peer_ip(control_slot)));
    if (std::strcmp(peer, named_host) != 0)
        trace("Server named %s for data - using the control connection's address\n", named_host);
    trace("Opening passive data connection to %s:%ld\n", peer, static_cast<long>(port));
    const int16_t slot = TCPIP::connect(peer, port);
    if (slot == -1)
    {
        trace("Error: Unable to open data socket\n");
        return -1;
    }
    trace("Data connection open\n");
    return slot;
}

// Called once the server has accepted STOR or RETR, before the first data byte. Without protection
// there is nothing to do, and that counts as success. On failure the caller still has to close the
// slot.
bool FTP_CONNECTION::secure_data_connection(int16_t data_slot)
{
    if (!protect_data || control_tls == nullptr || tls_context == nullptr)
        return true;
    char reason[512] = "";
    // The control connection's session is offered for reuse, since some servers refuse a data
    // connection that does not resume it.
    TLS_CHANNEL* channel = TLS_CHANNEL::start_client(*tls_context, get_socket(data_slot), host_name.c_str(),
                                                     timeout_ms, control_tls->get_session(), reason, sizeof reason);
    if (channel == nullptr)
    {
        trace("Error: TLS handshake of the data connection failed (%s)\n", reason);
        return false;
    }
    trace(channel->was_session_reused() ? "Data connection secured (session reused)\n"
                                        : "Data connection secured (new session)\n");
    attach_tls(data_slot, channel);
    return true;
}

namespace ftp_connection_impl
{
// Ends a data connection in order: our close notice and end of stream first, then the
// peer's end, so that no unread byte on our side turns the close into a reset that could
// cost the server the tail of an upload.
void finish_data_connection(TCPIP& table, int16_t slot, int32_t timeout_ms)
{
    if (!table.is_connection_open(slot))
        return;
    if (TCPIP_TLS_LAYER* tls = table.get_tls(slot))
        tls->shut_down();
    ::shutdown(table.get_socket(slot), SHUT_WR);
    // The limit covers the whole drain and arriving bytes do not extend it, so a peer that keeps
    // sending cannot hold the caller much past timeout_ms.
    const auto start = clock::now();
    char scrap[1024];
    while (table.is_connection_open(slot) && elapsed_ms(start) < timeout_ms)
    {
        const int32_t got = table.receive(slot, scrap, sizeof scrap);
        if (got < 0)
            break;
        if (got == 0)
            table.wait_until_readable(slot, static_cast<int32_t>(timeout_ms - elapsed_ms(start)));
    }
    table.close_connection(slot);
}
} // namespace ftp_connection_impl

// Uploads a regular file under the same name into the server's current directory. The local file
// is opened before anything is sent, so a missing one costs no traffic. From there each early
// return must close the file and, once it is open, the data slot.
bool FTP_CONNECTION::put_file(const FOLDER& local_folder, const char* file_name)
{
    if (!is_connected())
    {
        trace("Error: Unable to put file as connection is closed\n");
        return false;
    }
    FILE* file = fci::is_single_name(file_name) ? local_folder.open_file(file_name, "rb") : nullptr;
    struct stat info{};
    if (file == nullptr || fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode))
    {
        if (file != nullptr)
            close_file_stream(file);
        trace("Error: Unable to open file for put\n");
        return false;
    }
    const int64_t size = info.st_size;
    const int16_t data = open_data_connection();
    if (data == -1)
    {
        close_file_stream(file);
        return false;
    }
    if (!send_command("STOR", file_name) || !read_reply(1, nullptr, 0, nullptr, nullptr, nullptr, 0))
    {
        trace("Error: Server unable to receive file\n");
        close_file_stream(file);
        close_connection(data);
        return false;
    }
    if (!secure_data_connection(data))
    {
        close_file_stream(file);
        close_connection(data);
        // The server ends the transfer it had begun with a reply of its own: read it
        // here, or the next command would take it for its answer.
        read_reply(2, nullptr, 0, nullptr, nullptr, nullptr, 0);
        return false;
    }
    trace("Sending data\n");
    const auto start = fci::clock::now();
    auto last_progress = start;
    bool first_progress = true;
    int16_t last_percent = -1;
    int64_t total = 0;
    bool ok = false;
    for (;;)
    {
        const size_t read = std::fread(command_buffer, 1, fci::block_size, file);
        if (read > 0)
        {
            const int32_t sent = send_all(data, command_buffer, static_cast<int32_t>(read));
            if (sent != static_cast<int32_t>(read))
            {
                if (sent == -2 && fci::elapsed_ms(start) >= timeout_ms)
                    trace("Error: Connection timed out waitinng to send data to server after sending %ld bytes\n",
                          static_cast<long>(total));
                trace("Error: Send failed with return of %ld while sending %ld bytes\n", static_cast<long>(sent),
                      static_cast<long>(read));
                break;
            }
            total += static_cast<int64_t>(read);
        }
        // Reports after the first block and then at intervals. An empty file gets here with read 0
        // and size 0, which percent_of turns into 100.
        if (first_progress || fci::elapsed_ms(last_progress) >= progress_interval_ms)
        {
            first_progress = false;
            last_progress = fci::clock::now();
            last_percent = fci::percent_of(total, size);
            if (put_progress != nullptr)
                put_progress(put_progress_user_data, last_percent);
            run_network_platform_step();
        }
        if (read == 0)
        {
            ok = std::ferror(file) == 0;
            if (!ok)
                trace("Error: Unable to read the local file after %ld bytes\n", static_cast<long>(total));
            break;
        }
    }
    // The last timed report may have come earlier, say at 97, so a finished upload ends with 100.
    if (ok && last_percent != 100 && put_progress != nullptr)
        put_progress(put_progress_user_data, 100);
    trace("Sending complete\n");
    // The end of the data stream tells the server that the file is complete, so it has to come
    // before the wait for the closing reply. That reply is read even after a failed send, or it
    // would be taken for the next command's answer.
    fci::finish_data_connection(*this, data, timeout_ms);
    close_file_stream(file);
    if (!read_reply(2, nullptr, 0, nullptr, nullptr, nullptr, 0))
    {
        trace("Error: File transfer did not finish cleanly\n");
        return false;
    }
    double seconds = static_cast<double>(fci::elapsed_ms(start)) / 1000.0;
    if (seconds <= 0.0)
        seconds = 0.001;
    trace("%ld bytes sent in %.2lf seconds (%.2lf Kb/s)\n", static_cast<long>(total), seconds,
          static_cast<double>(total) / 1024.0 / seconds);
    trace("Data connection closed\n");
    // A connection cut short can still end in a clean 226: where the server can tell the
    // size, a file it holds shorter than what we sent is a failed upload.
    uint32_t held = 0;
    // A server that refuses SIZE leaves the result as it was; a reported count that differs in
    // either direction fails the upload.
    if (ok && send_command("SIZE", file_name) && read_reply(2, nullptr, 0, nullptr, &held, nullptr, 0) &&
        last_reply_code == 213 && static_cast<int64_t>(held) != total)
    {
        trace("Error: Server holds %ld of the %ld bytes sent\n", static_cast<long>(held), static_cast<long>(total));
        return false;
    }
    return ok;
}

// Downloads into a local file of the same name. The size is asked first, since the loop stops by
// it and not at the end of the stream; a server that gives none ends the call before opening
// empties an existing local file.
bool FTP_CONNECTION::get_file(const FOLDER& local_folder, const char* file_name)
{
    if (!is_connected())
    {
        trace("Error: Unable to get file as connection is closed\n");
        return false;
    }
    if (!fci::is_single_name(file_name))
    {
        trace("Error: Unable to create file for get\n");
        return false;
    }
    int32_t size = 0;
    if (!get_file_size(file_name, &size))
        return false;
    FILE* file = local_folder.open_file(file_name, "wb");
    if (file == nullptr)
    {
        trace("Error: Unable to create file for get\n");
        return false;
    }
    const int16_t data = open_data_connection();
    if (data == -1)
    {
        close_file_stream(file);
        return false;
    }
    if (!send_command("RETR", file_name) || !read_reply(1, nullptr, 0, nullptr, nullptr, nullptr, 0))
    {
        trace("Error: Server unable to send file\n");
        close_file_stream(file);
        close_connection(data);
        return false;
    }
    if (!secure_data_connection(data))
    {
        close_file_stream(file);
        close_connection(data);
        // The server ends the transfer it had begun with a reply of its own: read it
        // here, or the next command would take it for its answer.
        read_reply(2, nullptr, 0, nullptr, nullptr, nullptr, 0);
        return false;
    }
    trace("Receiving data (file size %ld)\n", static_cast<long>(size));
    const auto start = fci::clock::now();
    auto quiet_since = start;
    auto last_progress = start;
    bool first_progress = true;
    int16_t last_percent = -1;
    int64_t total = 0;
    bool written = true;
    // With size 0 the loop is skipped and the download counts as complete. A block can carry total
    // past size: 1023 bytes received for a size of 1000 make the two differ, and complete is then
    // false.
    while (total < size)
    {
        const int32_t got = receive(data, command_buffer, fci::block_size);
        if (got < 0)
            break;
        if (got > 0)
        {
            if (std::fwrite(command_buffer, 1, static_cast<size_t>(got), file) != static_cast<size_t>(got))
            {
                written = false;
                trace("Error: Unable to write the local file after %ld bytes\n", static_cast<long>(total));
                break;
            }
            total += got;
            quiet_since = fci::clock::now();
        }
        else
        {
            // Measured from the last bytes received, not from the start, so a slow but steady
            // download does not time out.
            const int64_t left = timeout_ms - fci::elapsed_ms(quiet_since);
            if (left <= 0)
            {
                trace("Error: Connection timed out waitinng for data from server after receiving %ld bytes\n",
                      static_cast<long>(total));
                break;
            }
            wait_until_readable(data, static_cast<int32_t>(left));
        }
        if (first_progress || fci::elapsed_ms(last_progress) >= progress_interval_ms)
        {
            first_progress = false;
            last_progress = fci::clock::now();
            last_percent = fci::percent_of(total, size);
            if (get_progress != nullptr)
                get_progress(get_progress_user_data, last_percent);
            run_network_platform_step();
        }
    }
    const bool complete = written && total == size;
    if (complete && last_percent != 100 && get_progress != nullptr)
        get_progress(get_progress_user_data, 100);
    trace("Data retreival complete\n");
    fci::finish_data_connection(*this, data, timeout_ms);
    // Buffered bytes may reach the disk only at the close, so a full disk can show up here first;
    // the result has to count.
    if (close_file_stream(file) != 0)
        written = false;
    if (!read_reply(2, nullptr, 0, nullptr, nullptr, nullptr, 0))
    {
        trace("Error: File transfer did not finish cleanly\n");
        return false;
    }
    // Judged after the closing reply has been read, so that reply does not stay behind for the
    // next command. The local file is left as it is and may hold only part of the data.
    if (!complete || !written)
    {
        trace("Error: Received %ld of %ld bytes\n", static_cast<long>(total), static_cast<long>(size));
        return false;
    }
    double seconds = static_cast<double>(fci::elapsed_ms(start)) / 1000.0;
    if (seconds <= 0.0)
        seconds = 0.001;
    trace("%ld bytes received in %.2lf seconds (%.2lf Kb/s)\n", static_cast<long>(total), seconds,
          static_cast<double>(total) / 1024.0 / seconds);
    trace("Data connection closed\n");
    return true;
}
