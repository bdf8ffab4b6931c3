/*
 * Serves pages over HTTP from one polling loop, without threads of its own. Each poll accepts
 * connections, gathers bytes per slot until a whole request is there, and hands it to answer,
 * which checks the secret token in the path, picks a site by host name and tries its page
 * handlers, then its files, then a not-found page. Handlers and file loading share one page
 * buffer, so its content counts just until the answer is sent. Sites and pages can be set up
 * before start, which makes the token, fills in the buffer and opens the port. The helpers at the
 * end merge templates and build HTML or WML form pieces.
 */
#include "net/web/web_server.h"
#include "platform/hex_digit.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/http_date.h"

namespace web_server_impl
{
using clock = std::chrono::steady_clock;

// The steady clock keeps time-outs right when the wall clock is set forwards or back.
int64_t elapsed_ms(clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - since).count();
}

// A kept connection that brings nothing for this long gives its slot back.
constexpr int64_t idle_connection_ms = 30000;
// A client that takes nothing for this long is dropped (the main loop waits meanwhile).
constexpr int32_t send_timeout_ms = 3000;

// Folds ASCII letters alone, so the result does not depend on the locale and bytes above 127 stay
// as they are.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ignoring_case(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// An empty `start` fits every text, so a page with an empty name and no exact match answers any
// path that reaches it.
bool starts_ignoring_case(const std::string& text, const std::string& start)
{
    return text.size() >= start.size() && equal_ignoring_case(text.substr(0, start.size()), start);
}

std::string trim(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.substr(begin, end - begin);
}

struct REQUEST
{
    std::string method, target, version;
    std::vector<std::pair<std::string, std::string>> headers;

    // Gives the first header of that name, or null. The pointer leads into `headers`, so it holds
    // as long as the request lives and the list is not changed.
    const std::string* header(const char* name) const
    {
        for (const auto& h : headers)
            if (equal_ignoring_case(h.first, name))
                return &h.second;
        return nullptr;
    }
};

// False when the request line is not "METHOD target HTTP/x".
bool parse_head(const std::string& head, REQUEST* request)
{
    size_t line_end = head.find("\r\n");
    const std::string first = head.substr(0, line_end);
    const size_t a = first.find(' ');
    const size_t b = a == std::string::npos ? std::string::npos : first.find(' ', a + 1);
    if (a == std::string::npos || b == std::string::npos || a == 0)
        return false;
    request->method = first.substr(0, a);
    request->target = first.substr(a + 1, b - a - 1);
    request->version = first.substr(b + 1);
    if (request->version.rfind("HTTP/", 0) != 0 || request->target.empty() || request->target[0] != '/')
        return false;
    while (line_end != std::string::npos)
    {
        const size_t start = line_end + 2;
        line_end = head.find("\r\n", start);
        const std::string line = head.substr(start, line_end == std::string::npos ? std::string::npos : line_end - start);
        const size_t colon = line.find(':');
        // A line without a colon, or with nothing before it, is skipped rather than failing the
        // whole request.
        if (colon == std::string::npos || colon == 0)
            continue;
        request->headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return true;
}

// name=value&... split; each part decoded after the split so that an encoded "&" or
// "=" stays inside its part.
void split_parameters(const std::string& query, std::vector<std::string>* names, std::vector<std::string>* values,
                      std::vector<bool>* has_value)
{
    size_t start = 0;
    // The cap bounds what one request can make us store; parameters beyond it are ignored. The
    // test is <= because a start equal to the size still stands for one last, empty part, which is
    // dropped below.
    while (start <= query.size() && names->size() < static_cast<size_t>(WEB_SERVER::most_parameters))
    {
        size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        const std::string part = query.substr(start, end - start);
        const size_t equal = part.find('=');
        // Just the empty part at the very end is left out: "a=1&" gives one parameter, while
        // "a&&b" gives three, the middle one with an empty name and no value.
        if (!(part.empty() && end == query.size()))
        {
            names->push_back(percent_decode(part.substr(0, equal)));
            values->push_back(equal == std::string::npos ? "" : percent_decode(part.substr(equal + 1)));
            // Keeps "b" apart from "b=": both store an empty value, but the handler gets a null
            // pointer for the first and an empty string for the second.
            has_value->push_back(equal != std::string::npos);
        }
        start = end + 1;
    }
}

struct CONTENT_TYPE_ROW
{
    const char* extension;
    const char* type;
};
constexpr CONTENT_TYPE_ROW content_types[] = {
    {".htm", "text/html"}, {".html", "text/html"}, {".wml", "text/vnd.wap.wml"},
    {".jpg", "image/jpg"}, {".gif", "image/gif"},  {".wbmp", "image/vnd.wap.wbmp"},
};

const char* const html_not_found =
    "<html>\n\n<head>\n\t<title>HTTP Error - Not Found</title>\n</head>\n\n<body>\n\n\t<strong>\n\t\tPage cannot be "
    "found<br>\n\t</strong>\n\n\t<br>\n\t\"%s\" was not found on this server.<br>\n\tPlease check your request and "
    "try again.\n\n</body>\n\n</html>\n";
const char* const wml_not_found =
    "<?xml version = \"1.0\"?>\n\t<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" "
    "\"http://www.wapforum.org/DTD/wml_1.1.xml\">\n<wml>\n\n\t<card id=\"card1\" title=\"System Error\">\n\t\t<p>\n"
    "\t\t\t<strong>\n\t\t\t\tPage cannot be found<br/>\n\t\t\t</strong>\n\n\t\t\t<br/>\n\t\t\t\"%s\" was not found on "
    "this server.<br/>\n\t\t\tPlease check your request and try again.\n\t\t</p>\n\t</card>\n\n</wml>\n";
} // namespace web_server_impl

namespace wsi = web_server_impl;

// Turns "%41" into 4 * 16 + 1 = 65, "A". A "%" without two hex digits after it stays as it is. The
// text is walked once, so "%2541" becomes "%41" and not "A". The result can hold a zero byte,
// which answer has to look for in a path.
std::string percent_decode(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '%' && i + 2 < text.size() && hex_digit_value(text[i + 1]) >= 0 &&
            hex_digit_value(text[i + 2]) >= 0)
        {
            out.push_back(static_cast<char>(hex_digit_value(text[i + 1]) * 16 + hex_digit_value(text[i + 2])));
            i += 2;
        }
        else
            out.push_back(text[i]);
    }
    return out;
}

// Works character by character into a new string, so the "&" of an entity just written is not
// escaped again. Both quote marks are covered, which lets the result stand inside an attribute.
std::string escape_html(const std::string& text)
{
    std::string out;
    for (const char c : text)
    {
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

WEB_SERVER::WEB_SERVER(uint16_t listen_port, uint16_t connection_slots)
    : sockets(connection_slots == 0 ? 1 : connection_slots, 1, 0, 2048), port(listen_port)
{
    // Slot numbers from the socket table index `clients` directly, so the two must have the same
    // size.
    clients.resize(sockets.get_connection_slot_count());
    WEB_SITE site;
    site.is_default = true;
    site.folder.set("$APP");
    sites.push_back(std::move(site));
    sockets.set_send_timeout(wsi::send_timeout_ms);
    template_folder.set("$APP");
}

WEB_SERVER::~WEB_SERVER() { sockets.close_connection(-1); }

// With `create`, gives the exact site and adds it if it is new; without it, an unknown host falls
// back to the default site. A null host means the default site. Names are compared with case.
WEB_SITE* WEB_SERVER::find_site(const char* host, bool create)
{
    for (WEB_SITE& site : sites)
        if (host == nullptr ? site.is_default : !site.is_default && site.name == host)
            return &site;
    if (create)
    {
        WEB_SITE site;
        site.name = host != nullptr ? host : "";
        site.is_default = host == nullptr;
        site.folder.set("$APP");
        sites.push_back(std::move(site));
        return &sites.back();
    }
    for (WEB_SITE& site : sites)
        if (site.is_default)
            return &site;
    return nullptr;
}

void WEB_SERVER::add_page(const char* site_name, const char* content_type, const char* page_name,
                          WEB_PAGE_HANDLER handler, bool exact_name, uint8_t parameter_switches)
{
    WEB_SITE* site = find_site(site_name, true);
    WEB_PAGE page;
    page.name = page_name != nullptr ? page_name : "";
    // answer compares paths without their leading slash, so a page registered with one would not
    // be found by its exact name.
    if (!page.name.empty() && page.name[0] == '/')
        page.name.erase(0, 1);
    page.content_type = content_type != nullptr ? content_type : "text/html";
    page.handler = handler;
    page.exact_name = exact_name;
    page.parameter_switches = parameter_switches;
    // Pages are tried in the order they were added, so a page matched by its beginning can take
    // requests from a longer name added after it.
    site->pages.push_back(std::move(page));
}

void WEB_SERVER::set_site_folder(const FOLDER& folder, const char* site) { find_site(site, true)->folder = folder; }

void WEB_SERVER::set_site_serves_files(bool serves, const char* site) { find_site(site, true)->serves_files = serves; }

bool WEB_SERVER::start(const char* bind_address)
{
    // sodium_init gives 1 when the library was already set up, so just a negative result is a
    // failure.
    if (sodium_init() < 0)
        return false;
    unsigned char secret[16];
    randombytes_buf(secret, sizeof secret);
    // The 16 random bytes become 32 hex digits and a closing zero, so `token` needs room for 33
    // characters. Every start draws a new token, and addresses given out earlier stop working.
    sodium_bin2hex(token, sizeof token, secret, sizeof secret);
    sodium_memzero(secret, sizeof secret);
    bind_text = bind_address != nullptr && *bind_address != '\0' ? bind_address : "127.0.0.1";
    if (page_buffer.empty())
        page_buffer.resize(static_cast<size_t>(page_buffer_limit));
    started = sockets.listen_on_port(port, bind_text.c_str());
    return started;
}

uint16_t WEB_SERVER::get_port() const { return started ? sockets.get_listen_port(0) : port; }

// The token is the first part of the path, where answer looks for it. Call this after start:
// before that the token has not been drawn.
std::string WEB_SERVER::get_remote_address() const
{
    return "http://" + bind_text + ":" + std::to_string(get_port()) + "/" + token + "/index.html";
}

void WEB_SERVER::poll()
{
    if (!started)
        return;
    int16_t slot = -1;
    uint16_t group_port = 0;
    // A slot may have been used before, so its record is reset; otherwise the new client would
    // inherit old bytes and an old time.
    while (sockets.accept_connection(&slot, &group_port))
    {
        // Head and body go out as two sends: without this the body waits for the
        // browser's delayed acknowledgement of the head (some 40 ms a page).
        const int one = 1;
        setsockopt(sockets.get_socket(slot), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        clients[static_cast<size_t>(slot)] = CLIENT{};
        clients[static_cast<size_t>(slot)].since = wsi::clock::now();
    }
    for (int16_t s = 0; s < static_cast<int16_t>(clients.size()); ++s)
    {
        CLIENT& client = clients[static_cast<size_t>(s)];
        if (!sockets.is_connection_open(s))
            continue;
        // Take what waits, but never more than one request's worth beyond the caps.
        char block[4096];
        bool gone = false;
        // The size is tested before each read of up to 4096 bytes, so the buffer can end at most
        // 4095 bytes above the limit. What does not fit now waits in the socket for a later poll.
        while (client.received.size() < static_cast<size_t>(longest_head + longest_body + 1))
        {
            const int32_t got = sockets.receive(s, block, sizeof block);
            if (got < 0)
            {
                gone = true;
                break;
            }
            if (got == 0)
                break;
            // The clock for an unfinished request starts with its first byte and is not reset by
            // later ones, so a client sending a byte at a time still runs into the time-out.
            if (client.received.empty())
                client.since = wsi::clock::now();
            client.received.append(block, static_cast<size_t>(got));
        }
        if (gone)
        {
            client = CLIENT{};
            continue;
        }
        // Closing and clearing belong together: bytes left in the record would be taken for part
        // of another request.
        auto drop = [&]()
        {
            sockets.close_connection(s);
            client = CLIENT{};
        };
        if (client.received.empty())
        {
            if (wsi::elapsed_ms(client.since) > wsi::idle_connection_ms)
                drop();
            continue;
        }
        const size_t end = client.received.find("\r\n\r\n");
        // The head, with its 4-byte blank line, must fit the limit. It is refused when the blank
        // line comes too late, or when more than the limit has arrived without one; otherwise the
        // rest may still come.
        if (end == std::string::npos || end + 4 > static_cast<size_t>(longest_head))
        {
            if (end != std::string::npos || client.received.size() > static_cast<size_t>(longest_head))
            {
                send_error(s, 400, "Bad Request");
                drop();
            }
            else if (wsi::elapsed_ms(client.since) > partial_request_timeout_ms)
                drop();
            continue;
        }
        const std::string head = client.received.substr(0, end);
        wsi::REQUEST request;
        if (!wsi::parse_head(head, &request))
        {
            send_error(s, 400, "Bad Request");
            drop();
            continue;
        }
        int64_t body_length = 0;
        if (const std::string* length = request.header("Content-Length"))
        {
            body_length = -1;
            // Twelve digits at most keep std::stoll within range, as 999999999999 fits easily, and
            // the digit test rules out signs and spaces. What fails here stays -1 and is refused
            // below.
            if (!length->empty() && length->size() <= 12 &&
                length->find_first_not_of("0123456789") == std::string::npos)
                body_length = std::stoll(*length);
            if (body_length < 0)
            {
                send_error(s, 400, "Bad Request");
                drop();
                continue;
            }
            // Tested before the body is waited for, since a body beyond the limit might not fit
            // the receive buffer and the request would then just time out.
            if (body_length > longest_body)
            {
                send_error(s, 413, "Payload Too Large");
                drop();
                continue;
            }
        }
        // With the blank line at 200 and a body of 50 bytes, the request is whole at 200 + 4 + 50
        // = 254 bytes.
        if (client.received.size() < end + 4 + static_cast<size_t>(body_length))
        {
            if (wsi::elapsed_ms(client.since) > partial_request_timeout_ms)
                drop();
            continue;
        }
        const std::string body = client.received.substr(end + 4, static_cast<size_t>(body_length));
        // Removes just this request. Bytes of a following one stay and are looked at in the next
        // poll, so a client gets one answer per poll and cannot hold up the others with a queue of
        // requests.
        client.received.erase(0, end + 4 + static_cast<size_t>(body_length));
        // From here the clock measures the pause before the next request, or the age of one
        // already begun.
        client.since = wsi::clock::now();
        if (!answer(s, head, body))
            drop();
    }
}

void WEB_SERVER::send_answer(int16_t slot, const char* status, const char* content_type, const char* body,
                             int32_t length, bool no_cache)
{
    const time_t now = std::time(nullptr);
    std::string head = std::string("HTTP/1.1 ") + status + "\r\nLast-Modified: " + format_http_date(now) + "\r\n";
    // An Expires time one minute in the past marks the page as stale at once, also for clients
    // that do not know Cache-Control.
    if (no_cache)
        head += std::string("Expires: ") + format_http_date(now - 60) +
                "\r\nCache-Control: no-cache, must-revalidate\r\nPragma: no-cache\r\n";
    const std::string type = content_type;
    head += "Content-Length: " + std::to_string(length) + "\r\nContent-Type: " + type +
            (type == "image/jpg" || type == "image/jpeg" || type == "image/vnd.wap.wbmp" ? "\r\nAccept-Ranges: bytes"
                                                                                          : "") +
            "\r\n\r\n";
    // The body follows just when the whole head went out; after a partial head the client would
    // read the body as header lines.
    if (sockets.send_all(slot, head.data(), static_cast<int32_t>(head.size())) == static_cast<int32_t>(head.size()) &&
        length > 0)
        sockets.send_all(slot, body, length);
}

// The text goes into both the status line and the page without escaping, so it must be plain
// words, as the callers' literals are.
void WEB_SERVER::send_error(int16_t slot, int32_t code, const char* text)
{
    const std::string status = std::to_string(code) + " " + text;
    const std::string body = "<html><body>" + status + "</body></html>\n";
    send_answer(slot, status.c_str(), "text/html", body.data(), static_cast<int32_t>(body.size()), false);
}

// The result tells poll whether to keep the connection: false, given when one of the three headers
// is missing, drops it, while a wrong token or an unknown page keeps it open.
bool WEB_SERVER::answer(int16_t slot, const std::string& head, const std::string& body)
{
    wsi::REQUEST request;
    // poll has already parsed this head with success, so the result needs no test, and the target
    // is known to begin with a slash.
    wsi::parse_head(head, &request);
    const std::string* accept = request.header("Accept");
    const std::string* agent = request.header("User-Agent");
    const std::string* host_header = request.header("Host");
    // The remote view's browsers send all three; a request without them is no page view.
    if (accept == nullptr || agent == nullptr || host_header == nullptr)
    {
        send_error(slot, 400, "Bad Request");
        return false;
    }
    const size_t question = request.target.find('?');
    // For "/abc/x?y=1" the question mark is at 6, so the path is the 5 characters from position 1,
    // "abc/x".
    const std::string raw_path = request.target.substr(1, question == std::string::npos ? std::string::npos
                                                                                         : question - 1);
    std::string query = question == std::string::npos ? "" : request.target.substr(question + 1);

    // The token, raw (it is plain hex), before anything else of the request counts.
    const size_t slash = raw_path.find('/');
    const std::string given = raw_path.substr(0, slash);
    // sodium_memcmp reads 32 bytes from both sides, so the length must be checked first; its time
    // does not depend on where the texts differ. An empty token, as before start, lets no request
    // through.
    if (token[0] == '\0' || given.size() != 32 || sodium_memcmp(given.data(), token, 32) != 0)
    {
        send_error(slot, 403, "Forbidden");
        return true;
    }
    std::string path = percent_decode(slash == std::string::npos ? "" : raw_path.substr(slash + 1));
    // Makes "stats/" and "stats" the same page, and leaves an empty path when nothing but the
    // token was given.
    while (!path.empty() && path.back() == '/')
        path.pop_back();

    std::string host = *host_header;
    // The header may carry a port, as in "localhost:8080", while sites are registered by name
    // alone.
    host = host.substr(0, host.find(':'));
    WEB_SITE* site = find_site(host.c_str(), false);
    if (site == nullptr)
        return true;
    const bool wml = accept->find("text/vnd.wap.wml") != std::string::npos;
    const bool post = wsi::equal_ignoring_case(request.method, "post");
    // A posted form brings its parameters in the body; those in the address are then ignored.
    if (post)
        query = body;
    std::vector<std::string> names, values;
    std::vector<bool> has_value;
    // A path with a zero byte skips parameters, pages and files and goes straight to the not-found
    // page. As a C string it would end early and name something other than what was compared.
    if (path.find('\0') == std::string::npos)
        wsi::split_parameters(query, &names, &values, &has_value);
    // The pointers lead into `names` and `values`, which must not change from here until the
    // handlers are done. A null closes each list, so there is something to point to even without
    // parameters.
    std::vector<char*> name_pointers, value_pointers;
    for (size_t i = 0; i < names.size(); ++i)
    {
        name_pointers.push_back(names[i].data());
        value_pointers.push_back(has_value[i] ? values[i].data() : nullptr);
    }
    name_pointers.push_back(nullptr);
    value_pointers.push_back(nullptr);

    if (path.find('\0') == std::string::npos)
    {
        for (const WEB_PAGE& page : site->pages)
        {
            const bool match = page.exact_name ? wsi::equal_ignoring_case(path, page.name)
                                               : wsi::starts_ignoring_case(path, page.name);
            if (!match || page.handler == nullptr)
                continue;
            // Bit 1 lets parameters through for GET and bit 2 for POST, so 3 means both. Without
            // the right bit the handler still runs but is told there are 0 parameters.
            const bool pass = (request.method[0] == 'G' && (page.parameter_switches & 1) != 0) ||
                              (request.method[0] == 'P' && (page.parameter_switches & 2) != 0);
            int32_t length = 0;
            // The handler leaves its page in the page buffer and its size in `length`. If it
            // declines, or gives a size outside the buffer, the search goes on with the next
            // matching page and then the files.
            if (page.handler(name_pointers.data(), value_pointers.data(),
                             pass ? static_cast<int16_t>(names.size()) : 0, this, &length) &&
                length >= 0 && length <= get_page_buffer_size())
            {
                send_answer(slot, "200 OK", page.content_type.c_str(), page_buffer.data(), length, page.no_cache);
                return true;
            }
        }
        int32_t length = 0;
        const char* type = nullptr;
        if (site->serves_files && load_site_file(site->folder, path.c_str(), &length, &type))
        {
            static constexpr char template_head[] = "<KWEL-TEMPLATE";
            // The length comes first because the buffer may still hold a longer earlier page,
            // whose bytes would otherwise take part in the comparison.
            if (length >= static_cast<int32_t>(sizeof template_head - 1) &&
                std::memcmp(page_buffer.data(), template_head, sizeof template_head - 1) == 0)
            {
                std::string merged(page_buffer.data(), static_cast<size_t>(length));
                // The merge works on a copy, so the buffer is not changed until the result is
                // known to fit. A failed merge sets the length to -1 and ends in the not-found
                // page.
                if (!apply_template(nullptr, nullptr, merged, nullptr, nullptr, nullptr) ||
                    merged.size() >= page_buffer.size())
                    length = -1;
                else
                {
                    std::memcpy(page_buffer.data(), merged.data(), merged.size());
                    length = static_cast<int32_t>(merged.size());
                }
            }
            if (length >= 0)
            {
                send_answer(slot, "200 OK", type, page_buffer.data(), length, false);
                return true;
            }
        }
    }
    std::string shown = path;
    // The path is passed on as a C string, so a zero byte would hide whatever follows it.
    for (char& c : shown)
        if (c == '\0')
            c = '?';
    std::string page_text;
    if (wml)
        make_wml_not_found_page(shown.c_str(), page_text);
    else
        make_html_not_found_page(shown.c_str(), page_text);
    send_answer(slot, "404 Not Found", wml ? "text/vnd.wap.wml" : "text/html", page_text.data(),
                static_cast<int32_t>(page_text.size()), false);
    return true;
}

// Fills the page buffer, overwriting what was there, and sets the two results just on success;
// either may be null. An empty path, or one that ends at a folder, means that folder's index.html.
bool WEB_SERVER::load_site_file(const FOLDER& folder, const char* path, int32_t* length, const char** content_type)
{
    if (path == nullptr || std::strchr(path, '\\') != nullptr || path[0] == '/')
        return false;
    if (page_buffer.empty())
        page_buffer.resize(static_cast<size_t>(page_buffer_limit));
    // Component by component, never following a link, so that nothing outside the
    // site's folder can be reached.
    int dir = ::open(folder.get_path(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    std::string rest = path;
    std::string name;
    int file = -1;
    // Each round opens one folder relative to the last and closes the parent, so a single
    // descriptor is held. For "img/logo.gif" the first round enters "img" and the second leaves
    // with "logo.gif" as the name. Empty parts, "." and ".." are refused.
    for (;;)
    {
        const size_t slash = rest.find('/');
        name = rest.substr(0, slash);
        if (slash == std::string::npos)
            break;
        rest.erase(0, slash + 1);
        if (name.empty() || name == "." || name == "..")
        {
            ::close(dir);
            return false;
        }
        const int next = ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(dir);
        if (next < 0)
            return false;
        dir = next;
    }
    if (name == "." || name == "..")
    {
        ::close(dir);
        return false;
    }
    if (!name.empty())
    {
        // O_DIRECTORY makes this fail on an ordinary file, in which case the name is kept and
        // opened as a file below.
        const int sub = ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0)
        {
            ::close(dir);
            dir = sub;
            name.clear();
        }
    }
    if (name.empty())
        name = "index.html";
    const size_t dot = name.rfind('.');
    // A name needs an extension; `dot` is used again further down to find the content type.
    if (dot == std::string::npos)
    {
        ::close(dir);
        return false;
    }
    file = ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    ::close(dir);
    if (file < 0)
        return false;
    struct stat info;
    // The check is made on the open descriptor, so it concerns the very file that is read. Empty
    // files and those that would fill the buffer completely are refused.
    bool ok = ::fstat(file, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
              info.st_size < static_cast<off_t>(page_buffer.size());
    int32_t total = 0;
    while (ok && total < info.st_size)
    {
        // One read may bring less than asked, hence the loop. An end before the expected size
        // means the file shrank meanwhile, and a short page is not served.
        const ssize_t got = ::read(file, page_buffer.data() + total, static_cast<size_t>(info.st_size - total));
        if (got <= 0)
            ok = false;
        else
            total += static_cast<int32_t>(got);
    }
    ::close(file);
    if (!ok)
        return false;
    const std::string extension = name.substr(dot);
    // Extensions that are not in the table are sent as HTML.
    const char* type = "text/html";
    for (const wsi::CONTENT_TYPE_ROW& row : wsi::content_types)
        if (wsi::equal_ignoring_case(extension, row.extension))
            type = row.type;
    if (length != nullptr)
        *length = total;
    if (content_type != nullptr)
        *content_type = type;
    return true;
}

namespace web_server_impl
{
// A template name becomes a file name only as one plain name.
bool is_plain_name(const std::string& name)
{
    // Refusing a leading dot rules out "." and ".." together with hidden files.
    if (name.empty() || name[0] == '.')
        return false;
    for (const unsigned char c : name)
        if (c == '/' || c == '\\' || c < 32 || c == 127)
            return false;
    return true;
}

// Cuts the first start..end section out of the text; true with its inside when both
// tags are there.
bool cut_section(std::string& text, const char* start, const char* end, std::string* inside)
{
    const size_t a = text.find(start);
    const size_t b = text.find(end);
    // With "x<S>in</S>y" the tags are at 1 and 6: "in" goes to `inside` and "xy" is left. If the
    // first end tag stands before the start tag, nothing is cut.
    if (a == std::string::npos || b == std::string::npos || b < a)
        return false;
    const size_t from = a + std::strlen(start);
    *inside = text.substr(from, b - from);
    text.erase(a, b + std::strlen(end) - a);
    return true;
}

std::string escape_wml(const std::string& text)
{
    std::string out;
    for (const char c : escape_html(text))
    {
        // "$" starts a variable in WML.
        if (c == '$')
            out += "$$";
        else
            out.push_back(c);
    }
    return out;
}

// Building a std::string from a null pointer is undefined, so null becomes an empty text here.
std::string text_of(const char* text) { return text != nullptr ? text : ""; }
} // namespace web_server_impl

// Merges a page into its template and puts the result in `page`, which stays untouched on failure.
// A page that opens with the template tag brings its own name and title and may bring the other
// sections; these then replace the arguments.
bool WEB_SERVER::apply_template(const char* template_name, const char* default_title, std::string& page,
                                const char* meta, const char* script, const char* body_line) const
{
    std::string name = wsi::text_of(template_name);
    std::string title = wsi::text_of(default_title);
    std::string meta_text = wsi::text_of(meta), script_text = wsi::text_of(script),
                body_line_text = wsi::text_of(body_line);
    std::string body = page;
    static constexpr char head[] = "<KWEL-TEMPLATE";
    if (page.rfind(head, 0) == 0)
    {
        // sizeof counts the closing zero, which stands in for the separator: the tag has 14
        // characters, so the name starts at 15. In "<KWEL-TEMPLATE main,Club news>" the comma is
        // at 19, giving "main" and "Club news".
        const size_t name_start = sizeof head;  // the tag and one separator
        const size_t name_end = page.find_first_of(",>", name_start);
        if (name_end == std::string::npos)
            return false;
        name = page.substr(name_start, name_end - name_start);
        size_t head_end = name_end;
        // A tag without a title means an empty title, not the default one. Sections that are
        // absent, by contrast, leave their arguments in force.
        title.clear();
        if (page[name_end] == ',')
        {
            head_end = page.find('>', name_end);
            if (head_end == std::string::npos)
                return false;
            title = page.substr(name_end + 1, head_end - name_end - 1);
        }
        body = page.substr(head_end + 1);
        std::string inside;
        if (wsi::cut_section(body, "<KWEL-META>", "</KWEL-META>", &inside))
            meta_text = inside;
        if (wsi::cut_section(body, "<KWEL-SCRIPT>", "</KWEL-SCRIPT>", &inside))
            script_text = inside;
        if (wsi::cut_section(body, "<KWEL-BODYLINE>", "</KWEL-BODYLINE>", &inside))
            body_line_text = inside;
    }
    // A long title is merely cut, while the other texts are refused when too long, since half a
    // script or meta tag would spoil the page.
    if (title.size() > longest_title)
        title.resize(longest_title);
    if (!wsi::is_plain_name(name) || meta_text.size() > longest_meta || script_text.size() > longest_script ||
        body_line_text.size() > longest_body_line)
        return false;
    std::string template_text;
    if (load_file(template_folder, (name + ".tpl").c_str(), template_text) <= 0)
        return false;
    std::string title_argument;
    // The title in a form for use inside an address: "Club news" becomes "Club%20news". Spaces are
    // the one thing replaced.
    for (const char c : title)
        title_argument += c == ' ' ? std::string("%20") : std::string(1, c);
    const std::pair<const char*, const std::string*> placeholders[] = {
        {"<KWEL-TITLE>", &title},          {"<KWEL-TITLEARG>", &title_argument}, {"<KWEL-BODY>", &body},
        {"<KWEL-META>", &meta_text},       {"<KWEL-SCRIPT>", &script_text},     {"<KWEL-BODYLINE>", &body_line_text},
    };
    std::string merged;
    // One pass over the template, copying plain text and replacing tags. Inserted text is not
    // scanned again, so a tag inside the body stays as written and cannot set off further
    // replacements.
    for (size_t i = 0; i < template_text.size();)
    {
        if (template_text.compare(i, 6, "<KWEL-") != 0)
        {
            merged.push_back(template_text[i++]);
            continue;
        }
        bool replaced = false;
        for (const auto& p : placeholders)
        {
            const size_t n = std::strlen(p.first);
            // The names include the closing ">", so "<KWEL-TITLE>" does not match the start of
            // "<KWEL-TITLEARG>" and the order of the table does not matter.
            if (template_text.compare(i, n, p.first) == 0)
            {
                merged += *p.second;
                i += n;
                replaced = true;
                break;
            }
        }
        if (!replaced)
        {
            // An unknown tag is left out of the page up to its ">"; without one, the rest of the
            // template goes.
            const size_t close = template_text.find('>', i);
            i = close == std::string::npos ? template_text.size() : close + 1;
        }
        if (merged.size() >= static_cast<size_t>(page_buffer_limit))
            return false;
    }
    // The test inside the loop runs after tags alone, so plain text following the last tag has to
    // be measured here.
    if (merged.size() >= static_cast<size_t>(page_buffer_limit))
        return false;
    page = std::move(merged);
    return true;
}

void WEB_SERVER::make_html_not_found_page(const char* path, std::string& buffer)
{
    buffer = wsi::html_not_found;
    // The path is put in by search and replace, not by printf, so a "%" in it has no special
    // meaning.
    buffer.replace(buffer.find("%s"), 2, escape_html(wsi::text_of(path)));
}

void WEB_SERVER::make_wml_not_found_page(const char* path, std::string& buffer)
{
    buffer = wsi::wml_not_found;
    buffer.replace(buffer.find("%s"), 2, wsi::escape_wml(wsi::text_of(path)));
}

void WEB_SERVER::add_hidden_field(const char* name, const char* value, std::string& buffer, bool html)
{
    // The same text needs a different escape in each language, since WML also gives "$" a meaning,
    // and WML elements must be closed with "/>".
    auto e = html ? escape_html : wsi::escape_wml;
    buffer += std::string(html ? "<input type=hidden name=\"" : "<postfield name=\"") + e(wsi::text_of(name)) +
              "\" value=\"" + e(wsi::text_of(value)) + (html ? "\">\n" : "\"/>\n");
}

// Leaves the form, or the anchor and its go element, open so that hidden fields can be added; the
// caller closes them. The title is used in WML alone.
void WEB_SERVER::add_submit_button(const char* method, const char* target, const char* caption, const char* title,
                                   std::string& buffer, bool html)
{
    if (html)
        buffer += "<form action=\"" + escape_html(wsi::text_of(target)) + "\" method=\"" +
                  escape_html(wsi::text_of(method)) + "\">\n<input type=submit value=\"" +
                  escape_html(wsi::text_of(caption)) + "\">\n";
    else
        buffer += "<anchor title=\"" + wsi::escape_wml(wsi::text_of(title)) + "...\">" +
                  wsi::escape_wml(wsi::text_of(caption)) + "\n<go method=\"" + wsi::escape_wml(wsi::text_of(method)) +
                  "\" href=\"" + wsi::escape_wml(wsi::text_of(target)) + "\">\n";
}

void WEB_SERVER::add_font_tag(const char* size, const char* colour, std::string& buffer, bool html)
{
    buffer += "<font";
    if (size != nullptr)
        buffer += " SIZE=\"" + escape_html(size) + "\"";
    // The colour goes into HTML alone. In both languages the tag is left open for the caller to
    // close.
    if (html && colour != nullptr)
        buffer += " COLOR=\"" + escape_html(colour) + "\"";
    buffer += ">\n";
}

// Unlike add_submit_button this writes a complete form, closing tags included. A null list or a
// negative count gives a form with just its button.
void WEB_SERVER::add_form(const char* method, const char* target, const char* caption, const char* title,
                          const FORM_FIELD* fields, int32_t field_count, std::string& buffer, bool html)
{
    if (fields == nullptr || field_count < 0)
        field_count = 0;
    auto e = html ? escape_html : wsi::escape_wml;
    auto t = [&](const char* text) { return e(wsi::text_of(text)); };
    if (html)
    {
        buffer += "<form action=\"" + t(target) + "\" method=\"" + t(method) + "\">\n<table>\n";
        for (int32_t i = 0; i < field_count; ++i)
            buffer += "<tr><td>" + t(fields[i].label) + "<td><input name=\"" + t(fields[i].name) + "\" type=\"" +
                      t(fields[i].type) + "\" size=\"" + t(fields[i].size) + "\" maxlength=\"" +
                      t(fields[i].max_length) + "\">\n";
        buffer += "</table>\n<input type=submit value=\"" + t(caption) + "\">\n</form>\n";
        return;
    }
    // WML inputs fill variables instead of form fields: a field "user" is typed into "_user", and
    // the postfield below sends it as "user" with the value "$(_user)".
    for (int32_t i = 0; i < field_count; ++i)
        buffer += t(fields[i].label) + "<input name=\"_" + t(fields[i].name) + "\" type=\"" + t(fields[i].type) +
                  "\"/>\n";
    buffer += std::string(field_count > 0 ? "<br/>" : "") + "<anchor title=\"" + t(title) + "...\">" + t(caption) +
              "\n<go method=\"" + t(method) + "\" href=\"" + t(target) + "\">\n";
    // The "$" is written outside t, which would double it and turn the variable into plain text.
    for (int32_t i = 0; i < field_count; ++i)
        buffer += "<postfield name=\"" + t(fields[i].name) + "\" value=\"$(_" + t(fields[i].name) + ")\"/>\n";
    buffer += "</go>\n</anchor>\n";
}

// Gives the size, or 0 when the name is not plain or the file is missing, unreadable, empty or too
// large; in those cases `buffer` keeps its old content.
int32_t WEB_SERVER::load_file(const FOLDER& folder, const char* file_name, std::string& buffer)
{
    if (file_name == nullptr || !wsi::is_plain_name(file_name))
        return 0;
    FILE* file = folder.open_file(file_name, "rb");
    if (file == nullptr)
        return 0;
    std::string data;
    char block[65536];
    size_t n;
    bool ok = true;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0)
    {
        data.append(block, n);
        // Stops as soon as the limit is reached, so a huge file costs at most one block of 65536
        // bytes beyond it.
        if (data.size() >= static_cast<size_t>(page_buffer_limit))
        {
            ok = false;
            break;
        }
    }
    // fread gives 0 at the end of the file and on an error alike; ferror tells them apart, so a
    // half-read file is not taken for a whole one.
    ok = ok && std::ferror(file) == 0;
    std::fclose(file);
    if (!ok || data.empty())
        return 0;
    buffer = std::move(data);
    return static_cast<int32_t>(buffer.size());
}

int32_t WEB_SERVER::load_wbmp(const FOLDER& folder, const char* base_name, std::string& buffer)
{
    if (base_name == nullptr)
        return 0;
    // "logo" is read from "logo.wbm". The joined name goes through load_file's plain-name test, so
    // a base name with a slash gives 0.
    return load_file(folder, (std::string(base_name) + ".wbm").c_str(), buffer);
}
