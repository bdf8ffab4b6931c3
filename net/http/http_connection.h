#pragma once
// The HTTP client: fetches one resource at a time with GET, into the page buffer or into
// a local file, over http or https (certificates checked as for the league's FTP
// server), following permanent redirects. The Add-Ons Center and the help engine use it.
//
// What a load promises whatever the server does:
// - a body cut short of its announced length (Content-Length or the chunk framing), by
//   a close or by silence, fails, and its file is deleted; only a body without any
//   announced end may end at the time-out (true, has_timed_out() set);
// - chunked bodies arrive decoded, in memory and in files alike;
// - the response head may come in pieces, up to 8 KB; a longer head fails;
// - a URL or host holding a blank or a control character never reaches the wire, and
//   an https page is never redirected to plain http;
// - target files are single names inside their folder; a failed or cancelled load
//   leaves none behind.
// Waits use poll() on the monotonic clock, and the window is served at the progress
// interval while data flows or the server is silent.
#include <cstdint>
#include <string>
#include <vector>

#include "net/tcpip.h"

class FOLDER;
class TLS_CLIENT_CONTEXT;

// (user data, body bytes so far, expected length or -1 when none was announced)
typedef void (*HTTP_PROGRESS_CALLBACK)(void* user_data, int64_t received, int64_t expected);

// Set by cancel_transfer (from a progress callback); every load clears it when it starts.
extern bool http_abort_flag;

class HTTP_CONNECTION
{
  public:
    // Two connection slots with 2048-byte buffers, an empty page, the time-out from the
    // network settings, progress every 300 ms, no callback.
    HTTP_CONNECTION();
    HTTP_CONNECTION(const HTTP_CONNECTION&) = delete;
    HTTP_CONNECTION& operator=(const HTTP_CONNECTION&) = delete;
    ~HTTP_CONNECTION();

    // Connects to the host: "name", "name:port" or "http://name[:port]" /
    // "https://name[:port]" (anything after the host is ignored). Port 80 (443 for
    // https) unless one is given. Closes any earlier connection; false when the text is
    // not a host or the connection (or its TLS handshake) fails.
    bool open_url(const char* host);
    // Fetches the URL: absolute ("http://host[:port]/path", "https://...") or a path on
    // the open host ("/path"). The body goes into the file when both a folder and a name
    // are given, else into the page buffer. Connection errors go to the log when quiet,
    // else to an error box; every other failure is silent (the caller reports it).
    bool load_file(const char* url, bool quiet, const FOLDER* target_folder, const char* target_file);
    // Closes the open slot (or every slot when none is open); always true.
    bool close();
    bool is_connected() const { return connection_slot != -1; }

    // The body of the last load into memory, always ended by a zero byte.
    const char* get_page() const { return page; }
    int32_t get_page_length() const { return page_length; }
    bool has_timed_out() const { return timed_out; }
    // The first non-empty line of the last response head.
    const char* get_status_line() const { return status_line.c_str(); }
    // The value of the last response's first header of that name (case ignored); "".
    const char* get_header(const char* name) const;
    bool is_chunked() const { return chunked; }
    // The host the object points at now (a redirect moves it).
    const char* get_host() const { return host.c_str(); }
    uint16_t get_port() const { return port; }
    bool is_secure() const { return secure; }

    static void cancel_transfer() { http_abort_flag = true; }

    void set_timeout(int32_t milliseconds) { timeout_ms = milliseconds < 1000 ? 1000 : milliseconds; }
    int32_t get_timeout() const { return timeout_ms; }
    // The most body bytes one load takes (0: no limit beside the page's 2 GB); a longer
    // body fails the load.
    void set_body_limit(int64_t bytes) { body_limit = bytes < 0 ? 0 : bytes; }

    // A redirect to another host, port or scheme ends the load (a source whose pages
    // must come from the one server the user named).
    bool same_host_redirects_only = false;

    HTTP_PROGRESS_CALLBACK progress_callback = nullptr;
    void* progress_user_data = nullptr;
    int32_t progress_interval_ms = 300;

    // The longest response head taken.
    static constexpr int32_t longest_head = 8 * 1024;

  private:
    struct TARGET;
    enum class ATTEMPT
    {
        done,
        failed,
        redirected,
        connect_error,
        send_error,
    };
    TCPIP sockets;
    int16_t connection_slot = -1;
    std::string status_line;
    std::string host;
    uint16_t port = 80;
    bool secure = false;
    std::vector<std::string> header_names;
    std::vector<std::string> header_values;
    bool chunked = false;
    std::string request_tail;
    bool timed_out = false;
    int32_t timeout_ms = 5000;
    int64_t body_limit = 0;
    char* page = nullptr;
    int32_t page_capacity = 0;
    int32_t page_length = 0;
    TLS_CLIENT_CONTEXT* tls_context = nullptr;

    // Takes scheme, host and port of an absolute URL (and the path after them); false
    // when the text is not such a URL.
    static bool split_url(const char* url, bool* is_https, std::string* url_host, uint16_t* url_port,
                          std::string* path);
    void build_request_headers();
    bool connect_now();
    void empty_page();
    bool append_to_page(const char* data, int32_t length);
    // Reads the head in `head` (without its blank line); false when it is not a head.
    bool parse_response_head(const std::string& head);
    ATTEMPT run_attempt(const std::string& path, TARGET& target, std::string* location);
};
