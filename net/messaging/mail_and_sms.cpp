#include "net/messaging/mail_and_sms.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>

#include "net/net_settings.h"
#include "net/tcpip.h"
#include "net/tls/tls_channel.h"
#include "platform/debug_stream.h"
#include "platform/http_date.h"
#include "platform/text_codecs.h"

void (*email_trace_observer)(const char* line) = nullptr;

namespace mail_and_sms_impl
{
constexpr int32_t SMTP_WAIT_MS = 3000;

DEBUG_STREAM& trace_stream()
{
    static DEBUG_STREAM stream("Email Trace", 0, true);
    return stream;
}

void mail_trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
void mail_trace(const char* format, ...)
{
    char line[2048];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    trace_stream().printf("%s", line);
    if (email_trace_observer != nullptr)
        email_trace_observer(line);
}

int64_t mail_clock_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool has_line_break_or_control(const char* text)
{
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p)
        if (*p < 32 || *p == 127)
            return true;
    return false;
}

// What the server said on a slot: the lines of the last reply (EHLO's list of what it
// offers is read from there) and any part of a line not yet ended.
struct SMTP_STATE
{
    std::string partial;
    std::string last_reply;
    int32_t code = 0;
};

std::map<int16_t, SMTP_STATE>& smtp_states()
{
    static std::map<int16_t, SMTP_STATE> states;
    return states;
}

// The gateway each SMS slot was opened for: its name goes into the request's Host line.
std::map<int16_t, std::string>& sms_hosts()
{
    static std::map<int16_t, std::string> hosts;
    return hosts;
}

// Sends one command line and traces it (never a login's argument: the caller passes the
// text to show).
bool send_line(int16_t slot, const std::string& line, const char* shown = nullptr)
{
    mail_trace("> %s", shown != nullptr ? shown : line.c_str());
    return messaging_sockets().send_all(slot, line.data(), static_cast<int32_t>(line.size())) ==
           static_cast<int32_t>(line.size());
}

bool offers(const std::string& reply, const char* keyword)
{
    // EHLO's lines are "250-KEYWORD ..." or "250 KEYWORD ...".
    size_t at = 0;
    const size_t length = std::strlen(keyword);
    while (at < reply.size())
    {
        const size_t end = reply.find('\n', at);
        const std::string line = reply.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.size() >= 4 + length && strncasecmp(line.c_str() + 4, keyword, length) == 0 &&
            (line.size() == 4 + length || line[4 + length] == ' ' || line[4 + length] == '\r'))
            return true;
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return false;
}

// The host part of "host" or "host:port", with its port (the default when none).
void split_host(const char* text, std::string& host, uint16_t& port, uint16_t default_port)
{
    host = text != nullptr ? text : "";
    port = default_port;
    if (host.rfind("http://", 0) == 0)
        host.erase(0, 7);
    const size_t slash = host.find('/');
    if (slash != std::string::npos)
        host.erase(slash);
    const size_t colon = host.rfind(':');
    if (colon != std::string::npos)
    {
        const long value = std::strtol(host.c_str() + colon + 1, nullptr, 10);
        if (value > 0 && value <= 65535)
            port = static_cast<uint16_t>(value);
        host.erase(colon);
    }
}

void append_encoded(std::string& out, const char* text)
{
    static const char hex[] = "0123456789ABCDEF";
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p)
    {
        const unsigned char c = *p;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else
        {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

std::string bracketed(const char* address)
{
    return std::strchr(address, '<') != nullptr ? std::string(address) : "<" + std::string(address) + ">";
}

bool start_tls(int16_t slot, const char* server)
{
    if (!send_line(slot, "STARTTLS\r\n") || !wait_smtp_reply(slot, 220))
        return false;
    TLS_CLIENT_CONTEXT context;
    char reason[512] = "";
    if (!context.open(net_settings.tls_extra_ca_file.c_str(), reason, sizeof reason))
    {
        mail_trace("Error: %s\n", reason);
        return false;
    }
    TLS_CHANNEL* channel = TLS_CHANNEL::start_client(context, messaging_sockets().get_socket(slot), server,
                                                     SMTP_WAIT_MS, nullptr, reason, sizeof reason);
    if (channel == nullptr)
    {
        mail_trace("Error: TLS handshake failed (%s)\n", reason);
        return false;
    }
    messaging_sockets().attach_tls(slot, channel);
    smtp_states()[slot] = SMTP_STATE();
    mail_trace("TLS session established\n");
    return true;
}
} // namespace mail_and_sms_impl

using namespace mail_and_sms_impl;

TCPIP& messaging_sockets()
{
    static TCPIP sockets(3, 0, 0, 2048);
    return sockets;
}

void start_messaging()
{
    messaging_sockets();
    trace_stream();
}

bool wait_smtp_reply(int16_t slot, int32_t expected_code)
{
    SMTP_STATE& state = smtp_states()[slot];
    state.last_reply.clear();
    const int64_t end = mail_clock_ms() + SMTP_WAIT_MS;
    TCPIP& sockets = messaging_sockets();
    for (;;)
    {
        // Whole lines first: a reply may have come with the one before it.
        size_t line_end;
        while ((line_end = state.partial.find('\n')) != std::string::npos)
        {
            std::string line = state.partial.substr(0, line_end + 1);
            state.partial.erase(0, line_end + 1);
            if (!line.empty() && line[0] >= '0' && line[0] <= '9')
                state.code = std::atoi(line.c_str());
            state.last_reply += line;
            std::string shown = line;
            while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r'))
                shown.pop_back();
            mail_trace("= %s\n", shown.c_str());
            if (state.code == expected_code && (line.size() < 4 || line[3] != '-'))
                return true;
        }
        const int64_t left = end - mail_clock_ms();
        if (left <= 0 || !sockets.is_connection_open(slot))
            break;
        if (!sockets.wait_until_readable(slot, static_cast<int32_t>(left)))
            continue;
        char buffer[1024];
        const int32_t got = sockets.receive(slot, buffer, sizeof buffer - 1);
        if (got < 0)
            break;
        state.partial.append(buffer, static_cast<size_t>(got));
    }
    mail_trace("Timed out waiting for data\n");
    return false;
}

int16_t open_smtp_connection(const char* server, int32_t port, const char* greeting_name, const char* user,
                             const char* password)
{
    if (server == nullptr || port <= 0 || port > 65535)
        return -1;
    std::string greeting = greeting_name != nullptr ? greeting_name : get_local_host_name();
    if (greeting.empty() || has_line_break_or_control(greeting.c_str()))
        greeting = "localhost";
    mail_trace("Connecting to host %s:%d\n", server, port);
    TCPIP& sockets = messaging_sockets();
    int16_t slot = sockets.connect(server, static_cast<uint16_t>(port));
    if (slot < 0)
        return -1;
    smtp_states()[slot] = SMTP_STATE();
    const std::string ehlo = "EHLO " + greeting + "\r\n";
    if (!wait_smtp_reply(slot, 220) || !send_line(slot, ehlo) || !wait_smtp_reply(slot, 250))
    {
        close_smtp_connection(&slot);
        return -1;
    }
    const bool login = user != nullptr && password != nullptr;
    bool secure = false;
    if (offers(smtp_states()[slot].last_reply, "STARTTLS"))
    {
        // After the handshake the server's list is asked again: it may offer more now.
        if (!start_tls(slot, server) || !send_line(slot, ehlo) || !wait_smtp_reply(slot, 250))
        {
            close_smtp_connection(&slot);
            return -1;
        }
        secure = true;
    }
    if (login)
    {
        if (!secure && net_settings.smtp_allow_plain == 0)
        {
            mail_trace("Error: the server offers no TLS; the login is not sent in the clear\n");
            close_smtp_connection(&slot);
            return -1;
        }
        std::string credentials;
        credentials += '\0';
        credentials += user;
        credentials += '\0';
        credentials += password;
        char encoded[256] = "";
        if (base64_encode(reinterpret_cast<const uint8_t*>(credentials.data()),
                          static_cast<int32_t>(credentials.size()), nullptr, 0) < 256)
            base64_encode(reinterpret_cast<const uint8_t*>(credentials.data()),
                          static_cast<int32_t>(credentials.size()), encoded, sizeof encoded);
        std::memset(credentials.data(), 0, credentials.size());
        const std::string command = "AUTH PLAIN " + std::string(encoded) + "\r\n";
        std::memset(encoded, 0, sizeof encoded);
        const bool sent = send_line(slot, command, "AUTH PLAIN\r\n");
        if (!sent || !wait_smtp_reply(slot, 235))
        {
            close_smtp_connection(&slot);
            return -1;
        }
    }
    return slot;
}

bool send_email(int16_t slot, const char* recipient, const char* subject, const char* body,
                const char* sender)
{
    if (slot < 0 || recipient == nullptr || subject == nullptr || body == nullptr || sender == nullptr ||
        std::strlen(subject) > 256)
        return false;
    if (has_line_break_or_control(recipient) || has_line_break_or_control(subject) ||
        has_line_break_or_control(sender))
        return false;
    const time_t noted = std::time(nullptr);
    const int64_t start = mail_clock_ms();
    auto step = [&](const std::string& line, int32_t code)
    { return send_line(slot, line) && (code == 0 || wait_smtp_reply(slot, code)); };
    if (!step("MAIL FROM: " + bracketed(sender) + "\r\n", 250) ||
        !step("RCPT TO: " + bracketed(recipient) + "\r\n", 250) || !step("DATA\r\n", 354))
        return false;
    const std::string head = std::string("Date: ") + format_http_date(noted) + "\r\nFrom: " + sender +
                             "\r\nReply-To: " + sender + "\r\nTo: " + recipient + "\r\nSubject: " + subject +
                             "\r\nContent-Type: text/plain; charset=us-ascii; format=flowed\r\n"
                             "Content-Transfer-Encoding: 8bit\r\n\r\n";
    if (!step(head, 0))
        return false;
    // A line of the body that begins with a dot gets a second one: a lone "." would end
    // the mail on the server and the rest would be read as commands.
    static const char hex[] = "0123456789ABCDEF";
    std::string chunk;
    bool line_start = true;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(body); *p != 0; ++p)
    {
        if (line_start && *p == '.')
            chunk += '.';
        line_start = false;
        if (*p == '\n')
        {
            chunk += "\r\n";
            line_start = true;
        }
        else if (*p < 32)
        {
            chunk += '%';
            chunk += hex[*p >> 4];
            chunk += hex[*p & 15];
        }
        else
            chunk += static_cast<char>(*p);
        if (chunk.size() > 255)
        {
            if (!step(chunk, 0))
                return false;
            chunk.clear();
        }
    }
    if (!chunk.empty() && !step(chunk, 0))
        return false;
    if (!step("\r\n.\r\n", 250))
        return false;
    mail_trace("Email send in %.2f seconds\n", static_cast<double>(mail_clock_ms() - start) / 1000.0);
    return true;
}

void close_smtp_connection(int16_t* slot)
{
    if (slot == nullptr)
        return;
    mail_trace("Closing email connection\n");
    if (*slot >= 0)
    {
        messaging_sockets().close_connection(*slot);
        smtp_states().erase(*slot);
    }
    *slot = -1;
}

bool my_send_email(const char* smtp_server, int32_t smtp_port, const char* user, const char* password,
                   const char* recipient, const char* subject, const char* body, const char* sender,
                   KWEL_STRING* error)
{
    std::string problems;
    if (smtp_server == nullptr || *smtp_server == '\0')
        problems += "Missing parameter smtp_server\n";
    if (smtp_port <= 0)
        problems += "Missing parameter smtp_port\n";
    if (recipient == nullptr || *recipient == '\0')
        problems += "Missing parameter recipient\n";
    if (subject == nullptr || *subject == '\0')
        problems += "Missing parameter subject\n";
    if (body == nullptr || *body == '\0')
        problems += "Missing parameter message body\n";
    if (sender == nullptr || *sender == '\0')
        problems += "Missing parameter sender address\n";
    for (const auto& [name, text] : {std::pair{"recipient", recipient}, std::pair{"subject", subject},
                                     std::pair{"sender address", sender}})
        if (text != nullptr && has_line_break_or_control(text))
            problems += std::string("Line break or control character in ") + name + "\n";
    const std::string prefix = "my_send_email - cannot send email:\n";
    if (!problems.empty())
    {
        if (error != nullptr)
            *error = (prefix + problems).c_str();
        return false;
    }
    int16_t slot = open_smtp_connection(smtp_server, smtp_port, nullptr, user, password);
    if (slot < 0)
    {
        if (error != nullptr)
            *error = (prefix + "Could not open connection to smtp server").c_str();
        return false;
    }
    const bool sent = send_email(slot, recipient, subject, body, sender);
    if (!sent && error != nullptr)
        *error = (prefix + "send_email returned error").c_str();
    close_smtp_connection(&slot);
    return sent;
}

int16_t open_sms_connection(const char* gateway_host)
{
    const char* named = gateway_host != nullptr && *gateway_host != '\0'
                            ? gateway_host
                            : net_settings.sms_gateway_url.c_str();
    std::string host;
    uint16_t port = 80;
    split_host(named, host, port, 80);
    if (host.empty() || has_line_break_or_control(host.c_str()))
        return -1;
    const int16_t slot = messaging_sockets().connect(host.c_str(), port);
    if (slot >= 0)
        sms_hosts()[slot] = host;
    return slot;
}

bool send_sms(int16_t slot, const char* api_id, const char* user, const char* password, const char* recipient,
              const char* text, const char* sender)
{
    if (slot < 0 || api_id == nullptr || user == nullptr || password == nullptr || recipient == nullptr ||
        text == nullptr || sender == nullptr)
        return false;
    const auto host = sms_hosts().find(slot);
    if (host == sms_hosts().end())
        return false;
    char plain[161] = "";
    replace_accents(text, plain, sizeof plain);
    std::string message;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(plain); *p != 0; ++p)
        message += *p < 32 ? '?' : static_cast<char>(*p);
    std::string from;
    for (int32_t i = 0; sender[i] != '\0' && i < 16; ++i)
        if (std::isalnum(static_cast<unsigned char>(sender[i])))
            from += sender[i];
    std::string request = "GET /http/sendmsg?api_id=";
    append_encoded(request, api_id);
    request += "&user=";
    append_encoded(request, user);
    request += "&password=";
    append_encoded(request, password);
    request += "&to=";
    append_encoded(request, recipient);
    request += "&from=" + from + "&text=";
    // A blank is the query's "+"; everything else not plain is percent-encoded.
    size_t start = 0;
    while (start <= message.size())
    {
        const size_t blank = message.find(' ', start);
        append_encoded(
            request,
            message.substr(start, blank == std::string::npos ? std::string::npos : blank - start).c_str());
        if (blank == std::string::npos)
            break;
        request += '+';
        start = blank + 1;
    }
    request += " HTTP/1.1\r\nConnection: Keep-Alive\r\nHost: " + host->second + "\r\n\r\n";
    const int32_t sent =
        messaging_sockets().send_all(slot, request.data(), static_cast<int32_t>(request.size()));
    std::memset(request.data(), 0, request.size());
    return sent > 0;
}

void close_sms_connection(int16_t* slot)
{
    if (slot == nullptr)
        return;
    if (*slot >= 0)
    {
        messaging_sockets().close_connection(*slot);
        sms_hosts().erase(*slot);
    }
    *slot = -1;
}
