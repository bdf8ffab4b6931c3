/*
 * Fetches pages and files with HTTP GET over one kept connection, plain or TLS, into a growing
 * memory page or a local file. load_file checks the URL, opens the target and calls run_attempt,
 * which connects when needed, sends the request, parses the response head and passes the body
 * through the length or chunk rules to the target. A 301 goes back to load_file, which checks the
 * new address and starts another attempt. The host, port, secure flag and request tail describe
 * one server and must change together, with the old connection closed. A bare path can be loaded
 * once open_url or an earlier load_file has set that server.
 */
#include "net/http/http_connection.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "net/net_settings.h"
#include "net/tls/tls_channel.h"
#include "platform/app_hooks.h"
#include "platform/file_stream.h"
#include "platform/folder.h"
#include "util/log_file.h"

// Shared by all connections. load_file clears it at its start, so a value set before the call has
// no effect. run_attempt tests it once per pass, right after the progress callback and the
// platform step, so an abort raised in either ends the load in that same pass.
bool http_abort_flag = false;

namespace http_connection_impl
{
using clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time neither cuts a time-out short nor
// stretches it.
int64_t elapsed_ms(clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - since).count();
}

// Blocks of the request buffer less its terminator.
constexpr int32_t block_size = 1023;
// "GET ", the URL and the request tail must fit the request buffer.
constexpr size_t request_buffer_size = 1024;
// A chunk-size line (with its extensions) or a trailer line longer than this is no
// framing a sane server sends.
constexpr size_t longest_framing_line = 4096;

// Carries its own line end, because build_request_headers puts the next header straight after it.
const char* const accept_line = "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n";
const char* const product_token = "VORN 9";

// Refuses blanks, control characters and DEL. A blank would end the URL inside the request line,
// and a CR or LF would start a header of its own. The bytes are read as unsigned, so those from
// 128 up pass instead of counting as negative.
bool is_clean_text(const std::string& text)
{
    for (const unsigned char c : text)
        if (c <= 32 || c == 127)
            return false;
    return true;
}

// Folds only the letters A to Z, so the result does not depend on the locale. The lengths must
// match, so a prefix is not equal.
bool equal_ignoring_case(const std::string& a, const char* b)
{
    const size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    for (size_t i = 0; i < n; ++i)
    {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// Strips blanks and tabs at both ends; a text of nothing else becomes empty.
std::string trim(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.substr(begin, end - begin);
}

// A file name that stays inside its folder.
bool is_single_name(const char* name)
{
    if (name == nullptr || *name == '\0' || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p != 0; ++p)
        if (*p == '/' || *p < 32 || *p == 127)
            return false;
    return true;
}

// Decimal digits only; -1 for anything else (or a value past the 64-bit range).
int64_t read_length(const std::string& text)
{
    if (text.empty())
        return -1;
    // A leading minus gives 0, not -1, whatever follows it: as a Content-Length it announces an
    // empty body. split_url turns such a port down by itself.
    if (text[0] == '-')
        return 0;
    int64_t value = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            return -1;
        // Tested before the multiplication, so that value * 10 + 9 still fits in 64 bits and the
        // sum cannot overflow.
        if (value > (INT64_MAX - 9) / 10)
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Undoes the chunked transfer coding block by block.
class CHUNK_DECODER
{
  public:
    // Feeds raw body bytes; decoded bytes go to `out`. False on broken framing.
    template <typename OUT> bool feed(const char* data, int32_t length, OUT&& out)
    {
        int32_t i = 0;
        while (i < length && state != STATE::finished)
        {
            // The state outlives the call, so a chunk or a framing line may be split anywhere
            // between two receives. For "5", "hello", "", "0", "" as lines, the states run size,
            // data, data_end, size, trailer, finished.
            if (state == STATE::data)
            {
                // Takes no more than the rest of the chunk or the rest of the block, whichever is
                // shorter. With 10 bytes left in the chunk and 4 in the block, 4 go out and 6 stay
                // in remaining for the next call.
                const int64_t take = std::min<int64_t>(remaining, length - i);
                if (!out(data + i, static_cast<int32_t>(take)))
                    return false;
                i += static_cast<int32_t>(take);
                remaining -= take;
                if (remaining == 0)
                    state = STATE::data_end;
                continue;
            }
            const char c = data[i++];
            if (c != '\n')
            {
                line.push_back(c);
                // Bounds the memory a line without an end can take; the length counts the CR too.
                if (line.size() > longest_framing_line)
                    return false;
                continue;
            }
            // The LF ends a line and a CR before it is dropped, so lines ending in a bare LF are
            // accepted as well.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!take_line())
                return false;
            line.clear();
        }
        return true;
    }
    bool is_finished() const { return state == STATE::finished; }

  private:
    // What the next byte belongs to. Every state but data and finished collects a line and hands
    // it to take_line.
    enum class STATE
    {
        size,
        data,
        data_end,
        trailer,
        finished,
    };
    STATE state = STATE::size;
    std::string line;
    // Bytes of the current chunk still to come. It is above zero whenever the state is data,
    // because a zero size goes to the trailer instead.
    int64_t remaining = 0;

    // Acts on one complete framing line, its line end already removed, and picks the next state.
    // False means the framing is broken and the body cannot be followed further.
    bool take_line()
    {
        switch (state)
        {
        case STATE::size:
        {
            // Hex digits, then optional blanks and extensions after ";".
            size_t i = 0;
            int64_t size = 0;
            for (; i < line.size(); ++i)
            {
                const char c = line[i];
                int digit = -1;
                if (c >= '0' && c <= '9')
                    digit = c - '0';
                else if (c >= 'a' && c <= 'f')
                    digit = c - 'a' + 10;
                else if (c >= 'A' && c <= 'F')
                    digit = c - 'A' + 10;
                if (digit < 0)
                    break;
                // Checked before the shift by one hex digit: a size up to INT64_MAX / 16 times 16
                // plus 15 still fits.
                if (size > (INT64_MAX >> 4))
                    return false;
                size = size * 16 + digit;
            }
            // A line without any leading hex digit is no size. An empty line ends up here too.
            if (i == 0)
                return false;
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
                ++i;
            // Only an extension may follow the digits, and its text is ignored: "1A;x=1" gives 26,
            // while "1Ax" is refused.
            if (i < line.size() && line[i] != ';')
                return false;
            remaining = size;
            // The chunk of size zero ends the data. Trailer lines may still follow, up to an empty
            // one.
            state = size == 0 ? STATE::trailer : STATE::data;
            return true;
        }
        case STATE::data_end:
            // The line end after a chunk's data is not part of the data. Anything else before it
            // means that the size and the data disagree.
            if (!line.empty())
                return false;
            state = STATE::size;
            return true;
        case STATE::trailer:
            // Trailer fields are read and dropped; the empty line after them ends the body.
            if (line.empty())
                state = STATE::finished;
            return true;
        default:
            return false;
        }
    }
};
} // namespace http_connection_impl

namespace hci = http_connection_impl;

// Where the body goes: into the file when one is open, otherwise into the page. load_file opens,
// closes and deletes the file; run_attempt only writes to it. The folder and name are the caller's
// and are used only during that call.
struct HTTP_CONNECTION::TARGET
{
    const FOLDER* folder = nullptr;
    const char* name = nullptr;
    FILE* file = nullptr;
};

HTTP_CONNECTION::HTTP_CONNECTION() : sockets(2, 0, 0, 2048)
{
    page_capacity = 4096;
    page = static_cast<char*>(std::malloc(static_cast<size_t>(page_capacity)));
    // Without memory the capacity stays 0, so the first append_to_page allocates the page through
    // realloc, which accepts a null pointer.
    if (page == nullptr)
        page_capacity = 0;
    else
        page[0] = '\0';
    set_timeout(net_settings.http_timeout_milliseconds);
}

HTTP_CONNECTION::~HTTP_CONNECTION()
{
    // The connection goes first, because its TLS session was started from the context freed next.
    close();
    delete tls_context;
    std::free(page);
}

bool HTTP_CONNECTION::close()
{
    // The socket table ends and frees a slot's TLS session with the slot.
    sockets.close_connection(connection_slot);
    connection_slot = -1;
    return true;
}

// Gives the first header of that name, in any letter case, and "" when there is none, never null.
// The pointer leads into the stored headers, so it holds only until the next request clears them.
const char* HTTP_CONNECTION::get_header(const char* name) const
{
    if (name == nullptr)
        return "";
    for (size_t i = 0; i < header_names.size(); ++i)
        if (hci::equal_ignoring_case(header_names[i], name))
            return header_values[i].c_str();
    return "";
}

bool HTTP_CONNECTION::split_url(const char* url, bool* is_https, std::string* url_host, uint16_t* url_port,
                                std::string* path)
{
    size_t skip = 0;
    if (std::strncmp(url, "http://", 7) == 0)
    {
        *is_https = false;
        skip = 7;
    }
    else if (std::strncmp(url, "https://", 8) == 0)
    {
        *is_https = true;
        skip = 8;
    }
    else
        return false;
    const std::string rest = url + skip;
    const size_t slash = rest.find_first_of("/?");
    std::string authority = rest.substr(0, slash);
    *path = slash == std::string::npos ? "/" : rest.substr(slash);
    if (!path->empty() && (*path)[0] == '?')
        path->insert(0, "/");
    // Credentials in the authority would go nowhere sensible: refuse them.
    if (authority.empty() || authority.find('@') != std::string::npos)
        return false;
    *url_port = *is_https ? 443 : 80;
    const size_t colon = authority.find(':');
    if (colon != std::string::npos)
    {
        const std::string digits = authority.substr(colon + 1);
        const int64_t number = hci::read_length(digits);
        // A colon with nothing after it is refused, as is a port outside 1 to 65535; the range
        // check also makes the cast to 16 bits exact.
        if (digits.empty() || digits[0] == '-' || number < 1 || number > 65535)
            return false;
        *url_port = static_cast<uint16_t>(number);
        authority.resize(colon);
    }
    if (authority.empty() || !hci::is_clean_text(authority))
        return false;
    *url_host = authority;
    return true;
}

// Builds all of the request that follows the path, from the blank before "HTTP/1.1" to the empty
// line that ends the head. It depends on host, port and secure, so it must be called after each
// change of these and before path_fits measures the tail.
void HTTP_CONNECTION::build_request_headers()
{
    std::string agent;
    // Blanks are taken out so that the token stays one word: "VORN 9" is sent as "VORN9".
    for (const char* p = hci::product_token; *p != '\0'; ++p)
        if (*p != ' ')
            agent.push_back(*p);
    // The Host header names the port only when it is not the usual one for the scheme.
    const bool default_port = port == (secure ? 443 : 80);
    request_tail = " HTTP/1.1\r\nHost: " + host + (default_port ? "" : ":" + std::to_string(port)) + "\r\n" +
                   hci::accept_line + "User-Agent: " + agent + " (compatible; MSIE 5.01; Windows NT 5.0)\r\n\r\n";
}

// Opens a fresh connection to the current host and port. connection_slot is set only after the TLS
// handshake too has succeeded, so a failure leaves it at -1 and the next attempt connects anew.
bool HTTP_CONNECTION::connect_now()
{
    close();
    sockets.set_connect_timeout(timeout_ms);
    sockets.set_send_timeout(timeout_ms);
    const int16_t slot = sockets.connect(host.c_str(), port);
    if (slot == -1)
        return false;
    if (secure)
    {
        char reason[256] = "";
        // Created at the first secure connection and kept for later ones. When opening it fails it
        // is deleted again, so the next connection retries instead of using a half-made context.
        if (tls_context == nullptr)
        {
            tls_context = new TLS_CLIENT_CONTEXT();
            if (!tls_context->open(net_settings.tls_extra_ca_file.c_str(), reason, sizeof reason))
            {
                add_to_log_file("HTTP_CONNECTION", (std::string("HTTP_CONNECTION::load_file - ") + reason).c_str());
                delete tls_context;
                tls_context = nullptr;
                sockets.close_connection(slot);
                return false;
            }
        }
        TLS_CHANNEL* channel = TLS_CHANNEL::start_client(*tls_context, sockets.get_socket(slot), host.c_str(),
                                                         timeout_ms, nullptr, reason, sizeof reason);
        if (channel == nullptr)
        {
            add_to_log_file("HTTP_CONNECTION",
                            ("HTTP_CONNECTION::load_file - TLS handshake with " + host + " failed (" + reason + ")")
                                .c_str());
            sockets.close_connection(slot);
            return false;
        }
        // From here the slot owns the channel, and closing the slot ends the session.
        sockets.attach_tls(slot, channel);
    }
    connection_slot = slot;
    return true;
}

// Takes a full URL or a bare "host" or "host:port" and connects at once. The path of a full URL is
// checked but not used; a bare host with a path is refused. The old connection is closed even when
// the text turns out bad, but the old host settings then stay.
bool HTTP_CONNECTION::open_url(const char* host_text)
{
    timed_out = false;
    close();
    if (host_text == nullptr)
        return false;
    bool is_https = false;
    std::string new_host, path;
    uint16_t new_port = 80;
    if (std::strstr(host_text, "://") != nullptr)
    {
        if (!split_url(host_text, &is_https, &new_host, &new_port, &path))
            return false;
    }
    else if (!split_url(("http://" + std::string(host_text)).c_str(), &is_https, &new_host, &new_port, &path) ||
             path != "/")
        return false;
    host = new_host;
    port = new_port;
    secure = is_https;
    build_request_headers();
    return connect_now();
}

void HTTP_CONNECTION::empty_page()
{
    page_length = 0;
    if (page != nullptr)
        page[0] = '\0';
}

bool HTTP_CONNECTION::append_to_page(const char* data, int32_t length)
{
    // The extra byte is for the terminator kept after the text. The sum is made in 64 bits so that
    // it can be compared with the 32-bit limit before anything is stored.
    const int64_t needed = static_cast<int64_t>(page_length) + length + 1;
    if (needed > INT32_MAX)
        return false;
    if (needed > page_capacity)
    {
        // Grow in whole 4096-byte steps past what is needed.
        const int64_t capacity = (needed / 4096 + 1) * 4096;
        const int32_t new_capacity = capacity > INT32_MAX ? INT32_MAX : static_cast<int32_t>(capacity);
        char* grown = static_cast<char*>(std::realloc(page, static_cast<size_t>(new_capacity)));
        // When realloc fails, the old page is still valid and still owned here, so page is
        // replaced only after success.
        if (grown == nullptr)
        {
            add_to_log_file("HTTP_CONNECTION", "HTTP_CONNECTION::load_file - could not allocate page buffer");
            return false;
        }
        page = grown;
        page_capacity = new_capacity;
    }
    std::memcpy(page + page_length, data, static_cast<size_t>(length));
    page_length += length;
    page[page_length] = '\0';
    return true;
}

// Takes the head without its final empty line. Names and values go into two vectors in step, one
// entry in each for every header line, because get_header uses one index for both.
bool HTTP_CONNECTION::parse_response_head(const std::string& head)
{
    header_names.clear();
    header_values.clear();
    status_line.clear();
    chunked = false;
    size_t start = 0;
    while (start <= head.size())
    {
        size_t end = head.find("\r\n", start);
        if (end == std::string::npos)
            end = head.size();
        const std::string line = head.substr(start, end - start);
        start = end + 2;
        // Empty lines before the status line are skipped; the first line with text is the status
        // line.
        if (status_line.empty())
        {
            if (!line.empty())
                status_line = line;
            continue;
        }
        const size_t colon = line.find(':');
        // A line without a colon, or with the colon in first place, is kept whole as a name with
        // an empty value.
        if (colon != std::string::npos && colon > 0)
        {
            header_names.push_back(hci::trim(line.substr(0, colon)));
            header_values.push_back(hci::trim(line.substr(colon + 1)));
        }
        else
        {
            header_names.push_back(hci::trim(line));
            header_values.emplace_back();
        }
    }
    chunked = hci::equal_ignoring_case(get_header("Transfer-Encoding"), "chunked");
    return status_line.rfind("HTTP/", 0) == 0;
}

namespace http_connection_impl
{
// The three digits after the version word; 0 when there are none.
int32_t read_status_code(const std::string& status_line)
{
    const size_t blank = status_line.find(' ');
    // For "HTTP/1.1 200 OK" the blank is at 8 and the digits are at 9 to 11. A longer number such
    // as "2000" gives 0, because a blank or the end must follow the third digit.
    if (blank == std::string::npos || blank + 3 > status_line.size())
        return 0;
    int32_t code = 0;
    for (size_t i = blank + 1; i < blank + 4; ++i)
    {
        if (status_line[i] < '0' || status_line[i] > '9')
            return 0;
        code = code * 10 + (status_line[i] - '0');
    }
    if (blank + 4 < status_line.size() && status_line[blank + 4] != ' ')
        return 0;
    return code;
}

// "/a/b/../c/./d" becomes "/a/c/d"; the query stays as it is. A ".." at the root stays
// at the root.
std::string remove_dot_segments(const std::string& path)
{
    const size_t query = path.find('?');
    const std::string part = path.substr(0, query);
    const std::string rest = query == std::string::npos ? "" : path.substr(query);
    std::vector<std::string> kept;
    // Starts after the leading slash, which the output loop puts back before each segment.
    size_t start = 1;
    bool trailing_slash = false;
    while (start <= part.size())
    {
        size_t end = part.find('/', start);
        if (end == std::string::npos)
            end = part.size();
        const std::string segment = part.substr(start, end - start);
        // Set anew for each segment, so the last one decides: "/a/b/.." becomes "/a/", with its
        // slash, because it names a folder.
        trailing_slash = segment == "." || segment == ".." || (end == part.size() && segment.empty());
        if (segment == "..")
        {
            if (!kept.empty())
                kept.pop_back();
        }
        else if (segment != "." && !(segment.empty() && end == part.size()))
            kept.push_back(segment);
        start = end + 1;
    }
    std::string out;
    for (const std::string& segment : kept)
        out += "/" + segment;
    if (out.empty() || trailing_slash)
        out += "/";
    return out + rest;
}

// The Location value made absolute against the current URL; "" when it cannot be.
std::string resolve_location(const std::string& location, bool secure, const std::string& host, uint16_t port,
                             const std::string& current_path)
{
    if (location.rfind("http://", 0) == 0 || location.rfind("https://", 0) == 0)
        return location;
    // The port is always written out, so a redirect within the server keeps its port and passes
    // the same-host comparison in load_file.
    const std::string origin = std::string(secure ? "https://" : "http://") + host + ":" + std::to_string(port);
    if (location.rfind("//", 0) == 0)
        return std::string(secure ? "https:" : "http:") + location;
    if (!location.empty() && location[0] == '/')
        return origin + location;
    // The query is cut first, since it may hold slashes. From "/a/b?q=1/2", the location "c" gives
    // "/a/" plus "c", that is "/a/c".
    std::string base = current_path.substr(0, current_path.find('?'));
    base.resize(base.rfind('/') + 1);
    return origin + remove_dot_segments(base + location);
}
} // namespace http_connection_impl

// Sends one GET and reads its response to the end. On done the connection may stay open for the
// next request; every other result leaves it closed. Body bytes are written only after a 200 or
// 201, so a redirect leaves the target empty for the next attempt.
HTTP_CONNECTION::ATTEMPT HTTP_CONNECTION::run_attempt(const std::string& path, TARGET& target, std::string* location)
{
    empty_page();
    status_line.clear();
    header_names.clear();
    header_values.clear();
    chunked = false;
    // True only while the request runs on a connection kept from before. Such a connection may
    // have died unnoticed, so only then does an end before the first byte lead to a second try.
    bool reused = connection_slot != -1;
    if (!reused && !connect_now())
        return ATTEMPT::connect_error;
    const std::string request = "GET " + path + request_tail;
    auto send_request = [&]() -> ATTEMPT
    {
        // Sends at most twice: a first failure reconnects and repeats the whole request, a second
        // one gives up.
        for (int tries = 0;; ++tries)
        {
            if (sockets.send_all(connection_slot, request.data(), static_cast<int32_t>(request.size())) ==
                static_cast<int32_t>(request.size()))
                return ATTEMPT::done;
            // The server closed the connection after the last response: once more.
            connection_slot = -1;
            if (tries > 0)
                return ATTEMPT::send_error;
            if (!connect_now())
                return ATTEMPT::connect_error;
            reused = false;
        }
    };
    if (const ATTEMPT sent = send_request(); sent != ATTEMPT::done)
        return sent;

    std::string head;
    bool head_done = false;
    bool keep_open = true;
    // The announced body length, or -1 when unknown. It stays -1 for a chunked body, even if a
    // Content-Length came too, and the progress callback then receives -1.
    int64_t expected = -1;
    // Body bytes delivered so far, after chunk decoding.
    int64_t total = 0;
    hci::CHUNK_DECODER decoder;
    char block[hci::block_size + 1];
    auto quiet_since = hci::clock::now();
    auto last_progress = quiet_since;
    bool first_progress = true;

    // The last step for every body byte, shared by both codings. The limit is tested before
    // writing, so the target never holds more than body_limit bytes; a limit of 0 or less means
    // none.
    auto write_body = [&](const char* data, int32_t length) -> bool
    {
        if (length <= 0)
            return true;
        if (body_limit > 0 && total + length > body_limit)
        {
            add_to_log_file("HTTP_CONNECTION", "HTTP_CONNECTION::load_file - the body is longer than allowed");
            return false;
        }
        if (target.file != nullptr)
        {
            if (std::fwrite(data, 1, static_cast<size_t>(length), target.file) != static_cast<size_t>(length))
            {
                add_to_log_file("HTTP_CONNECTION",
                                (std::string("HTTP_CONNECTION::load_file - could not write to target file ") +
                                 target.name)
                                    .c_str());
                return false;
            }
        }
        else if (!append_to_page(data, length))
            return false;
        total += length;
        return true;
    };
    // Raw body bytes: decoded when chunked, cut at the announced length otherwise.
    auto take_body = [&](const char* data, int32_t length) -> bool
    {
        // The decoder hands its pieces to write_body, so the limit and the total count decoded
        // bytes, without the framing.
        if (chunked)
            return decoder.feed(data, length, write_body);
        if (expected >= 0 && total + length > expected)
        {
            // Bytes past the announced end belong to nothing we asked for.
            length = static_cast<int32_t>(expected - total);
            keep_open = false;
        }
        return write_body(data, length);
    };
    // Stays false for a body with neither chunks nor a length; only a close or the time-out ends
    // that one.
    auto complete = [&]() { return chunked ? decoder.is_finished() : expected >= 0 && total >= expected; };
    // After a failure the rest of the response may still be on its way, so the connection is
    // closed; otherwise the next request would read it as its own answer.
    auto finish = [&](ATTEMPT result)
    {
        if (!keep_open || result != ATTEMPT::done)
            close();
        return result;
    };

    for (;;)
    {
        const int32_t got = sockets.receive(connection_slot, block, hci::block_size);
        if (got < 0)
        {
            // The socket table has closed the slot.
            connection_slot = -1;
            // Retried only when not a single byte of the response has arrived, so nothing has been
            // parsed or written yet.
            if (!head_done && head.empty() && reused)
            {
                // A kept connection the server had closed meanwhile: once more afresh.
                reused = false;
                if (!connect_now())
                    return ATTEMPT::connect_error;
                if (const ATTEMPT sent = send_request(); sent != ATTEMPT::done)
                    return sent;
                quiet_since = hci::clock::now();
                continue;
            }
            // A connection that ends inside the head gives no usable response.
            if (!head_done)
                return ATTEMPT::failed;
            // Without an announced end the close ends the body; with one it must be whole.
            if (chunked || expected >= 0)
                return complete() ? ATTEMPT::done : ATTEMPT::failed;
            return ATTEMPT::done;
        }
        if (got > 0)
        {
            // Every arrival restarts the time-out, so it limits the silence and not the length of
            // the whole load.
            quiet_since = hci::clock::now();
            if (!head_done)
            {
                // The end mark may be split between two receives, so the search goes back three
                // bytes: with 100 bytes stored it starts at 97 and finds a mark whose last byte
                // has just come.
                const size_t searched_from = head.size() < 3 ? 0 : head.size() - 3;
                head.append(block, static_cast<size_t>(got));
                const size_t end = head.find("\r\n\r\n", searched_from);
                if (end == std::string::npos || end + 4 > static_cast<size_t>(longest_head))
                {
                    // A head is refused when its end lies past the limit, and also when the limit
                    // is reached with no end in sight, so the buffer cannot grow without bound.
                    if (end != std::string::npos || head.size() >= static_cast<size_t>(longest_head))
                        return finish(ATTEMPT::failed);
                }
                else
                {
                    head_done = true;
                    // The block that ends the head often holds the first body bytes too; they are
                    // saved before the head is cut and passed on below.
                    const std::string body_start = head.substr(end + 4);
                    head.resize(end);
                    if (!parse_response_head(head))
                        return finish(ATTEMPT::failed);
                    const int32_t code = hci::read_status_code(status_line);
                    // Only 301 is followed; the other redirect codes fail at the next check. The
                    // body of the 301 is not read, so its connection has to be closed.
                    if (code == 301)
                    {
                        const std::string value = get_header("Location");
                        if (value.empty())
                            return finish(ATTEMPT::failed);
                        *location = hci::resolve_location(value, secure, host, port, path);
                        close();
                        return ATTEMPT::redirected;
                    }
                    if (code != 200 && code != 201)
                        return finish(ATTEMPT::failed);
                    // A missing or unreadable length gives -1, and the body then runs until the
                    // server closes.
                    if (!chunked)
                        expected = hci::read_length(get_header("Content-Length"));
                    if (hci::equal_ignoring_case(get_header("Connection"), "close") ||
                        status_line.rfind("HTTP/1.0", 0) == 0 || (!chunked && expected < 0))
                        keep_open = false;
                    if (!take_body(body_start.data(), static_cast<int32_t>(body_start.size())))
                        return finish(ATTEMPT::failed);
                }
            }
            else if (!take_body(block, got))
                return finish(ATTEMPT::failed);
            // Tested right after the head as well, so a response with length 0 ends here without
            // waiting for more data.
            if (head_done && complete())
                return finish(ATTEMPT::done);
        }
        else
        {
            const int64_t left = timeout_ms - hci::elapsed_ms(quiet_since);
            if (left <= 0)
            {
                timed_out = true;
                // Only a body without an announced end may end at the silence.
                const bool whole = head_done && !chunked && expected < 0;
                keep_open = false;
                return finish(whole ? ATTEMPT::done : ATTEMPT::failed);
            }
            // Waits in short slices, so that progress, the platform step and the abort flag get
            // their turn during silence. The slice is at least 1 ms, which keeps the loop from
            // spinning when the interval is 0.
            const int64_t slice = std::min<int64_t>(left, progress_interval_ms > 0 ? progress_interval_ms : 1);
            sockets.wait_until_readable(connection_slot, static_cast<int32_t>(slice));
        }
        // The first pass reports at once; later ones report at the interval, whether data came or
        // not.
        if (first_progress || hci::elapsed_ms(last_progress) >= progress_interval_ms)
        {
            first_progress = false;
            last_progress = hci::clock::now();
            if (progress_callback != nullptr)
                progress_callback(progress_user_data, total, expected);
            run_network_platform_step();
        }
        if (http_abort_flag)
            return finish(ATTEMPT::failed);
    }
}

// Loads into the page, or into the file when both folder and name are given. True only for a
// complete body that was not aborted. On failure the page is empty and a file that was opened is
// deleted.
bool HTTP_CONNECTION::load_file(const char* url, bool quiet, const FOLDER* target_folder, const char* target_file)
{
    timed_out = false;
    http_abort_flag = false;
    if (url == nullptr)
        return false;
    empty_page();

    // Where the first request goes.
    std::string path;
    if (std::strncmp(url, "http://", 7) == 0 || std::strncmp(url, "https://", 8) == 0)
    {
        bool is_https = false;
        std::string new_host;
        uint16_t new_port = 80;
        if (!split_url(url, &is_https, &new_host, &new_port, &path))
        {
            add_to_log_file("HTTP_CONNECTION", (std::string("HTTP_CONNECTION::load_file - bad URL ") + url).c_str());
            return false;
        }
        // A kept connection is used again only for the same host, port and scheme; any difference
        // closes it before the settings change.
        if (new_host != host || new_port != port || is_https != secure)
        {
            close();
            host = new_host;
            port = new_port;
            secure = is_https;
            build_request_headers();
        }
    }
    else if (url[0] == '/' && !host.empty())
        path = url;
    else
    {
        add_to_log_file("HTTP_CONNECTION", (std::string("HTTP_CONNECTION::load_file - bad URL ") + url).c_str());
        return false;
    }
    // The 4 stands for "GET ". A tail of 200 bytes, for example, leaves room for a path of up to
    // 820.
    auto path_fits = [&](const std::string& p)
    { return hci::is_clean_text(p) && 4 + p.size() + request_tail.size() <= hci::request_buffer_size; };
    if (!path_fits(path))
    {
        add_to_log_file("HTTP_CONNECTION", "HTTP_CONNECTION::load_file - the URL is too long or holds blanks or "
                                           "control characters");
        return false;
    }

    TARGET target;
    if (target_folder != nullptr && target_file != nullptr)
    {
        target.folder = target_folder;
        target.name = target_file;
        // A name that would leave the folder is never opened; file stays null and the check below
        // reports it.
        if (hci::is_single_name(target_file))
        {
            // Any old file goes first, so it is lost even when the load fails later.
            target_folder->delete_file(target_file);
            target.file = target_folder->open_file(target_file, "wb");
        }
        if (target.file == nullptr)
        {
            add_to_log_file("HTTP_CONNECTION",
                            (std::string("HTTP_CONNECTION::load_file - could not open local file ") + target_file)
                                .c_str());
            return false;
        }
    }

    bool result = false;
    // The first request and at most two redirects; a third redirect ends the loop with result
    // still false.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        std::string location;
        const ATTEMPT outcome = run_attempt(path, target, &location);
        if (outcome == ATTEMPT::done)
        {
            result = true;
            break;
        }
        if (outcome == ATTEMPT::connect_error || outcome == ATTEMPT::send_error)
        {
            const std::string text = std::string(outcome == ATTEMPT::connect_error
                                                     ? "HTTP_CONNECTION::load_file - could not connect to server "
                                                     : "HTTP_CONNECTION::load_file - could not send request to server ") +
                                     host;
            // Only failures to connect or send are shown to the user, and only when not quiet; the
            // other failures just return false.
            if (quiet)
                add_to_log_file("HTTP_CONNECTION", text.c_str());
            else
                error_msgbox(text.c_str());
            break;
        }
        if (outcome != ATTEMPT::redirected || http_abort_flag)
            break;
        // Follow the redirect: a secure page never moves to plain http.
        bool is_https = false;
        std::string new_host, new_path;
        uint16_t new_port = 80;
        // At this point secure still describes the page that sent the redirect, so this comparison
        // must come before the new settings are stored.
        if (!split_url(location.c_str(), &is_https, &new_host, &new_port, &new_path) || (secure && !is_https) ||
            !hci::is_clean_text(new_path))
            break;
        if (same_host_redirects_only &&
            (strcasecmp(new_host.c_str(), host.c_str()) != 0 || new_port != port || is_https != secure))
            break;
        host = new_host;
        port = new_port;
        secure = is_https;
        build_request_headers();
        path = new_path;
        // Measured again after the rebuild, because a longer host name also lengthens the tail.
        if (!path_fits(path))
            break;
    }
    // A body that broke off may have left its first part in the page; callers must not take it for
    // the whole.
    if (!result)
        empty_page();

    if (target.file != nullptr)
    {
        // Buffered data may reach the disk only at the close, so an error here also makes the load
        // fail. The file is closed before it is deleted.
        if (close_file_stream(target.file) != 0)
            result = false;
        if (!result || http_abort_flag)
            target.folder->delete_file(target.name);
    }
    // Covers an abort raised when the body was already complete; without a target file, the page
    // keeps its text in that case.
    if (http_abort_flag)
        result = false;
    return result;
}
