#pragma once
// The small web server that runs inside the main loop: registered pages (handlers that
// write a body into the server's page buffer) on named sites or the default site, and,
// where a site is told so, files of the site's folder. The application uses it for the
// remote view of web mode.
//
// It shows the user's screen and takes clicks, so it answers only those who know the
// run's secret: every path starts with a token of 128 random bits (32 hex characters)
// made at start, compared in constant time; without it the answer is 403 and no handler
// runs. It listens on loopback unless told another address. Requests are read until
// their blank line (the head at most 8 KB, a body at most 64 KB) and a request that
// stays unfinished for 5 s is dropped; only the path and the query are %-decoded, the
// path reaches the 404 page escaped, and head and body are sent apart so that no
// decoded byte can become a header. By default no site serves files; where one does,
// a path with "..", a backslash, a NUL, an absolute path or a symbolic link is refused.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "net/tcpip.h"
#include "platform/folder.h"

class WEB_SERVER;

// (parameter names, values (null for a parameter without "="), count, the server,
// out: body length). True when a body was written into the server's page buffer.
typedef bool (*WEB_PAGE_HANDLER)(char** names, char** values, int16_t count, WEB_SERVER* server, int32_t* length);

struct WEB_PAGE
{
    std::string name;          // without a leading "/"
    std::string content_type;
    WEB_PAGE_HANDLER handler = nullptr;
    uint8_t parameter_switches = 0;  // bit 0: parameters of GET requests, bit 1: of POST
    bool exact_name = false;
    bool no_cache = true;
};

struct WEB_SITE
{
    std::string name;  // empty: the default site
    bool is_default = false;
    std::vector<WEB_PAGE> pages;
    FOLDER folder;
    bool serves_files = false;
};

class WEB_SERVER
{
  public:
    // The port to listen on (0: the system picks one) and the connections served at
    // once. Holds the default site.
    explicit WEB_SERVER(uint16_t port, uint16_t connection_slots = 4);
    WEB_SERVER(const WEB_SERVER&) = delete;
    WEB_SERVER& operator=(const WEB_SERVER&) = delete;
    ~WEB_SERVER();

    // The site named so (null: the default site); a missing one is made with `create`,
    // else the default site stands in.
    WEB_SITE* find_site(const char* host, bool create);
    void add_page(const char* site, const char* content_type, const char* page_name, WEB_PAGE_HANDLER handler,
                  bool exact_name, uint8_t parameter_switches);
    void set_site_folder(const FOLDER& folder, const char* site);
    void set_site_serves_files(bool serves, const char* site);

    // Makes the token and listens on the address (null: 127.0.0.1); false when the port
    // cannot be opened.
    bool start(const char* bind_address = nullptr);
    // Takes waiting connections and answers every request that is complete. Never waits.
    void poll();
    // The address a browser opens: "http://<address>:<port>/<token>/index.html".
    std::string get_remote_address() const;
    const char* get_token() const { return token; }
    uint16_t get_port() const;

    // Where handlers write; what fits is get_page_buffer_size() bytes.
    char* get_page_buffer() { return page_buffer.data(); }
    int32_t get_page_buffer_size() const { return static_cast<int32_t>(page_buffer.size()); }

    // Reads a file below the folder into the page buffer: its length and content type.
    bool load_site_file(const FOLDER& folder, const char* path, int32_t* length, const char** content_type);

    // Page templates. A page that starts with "<KWEL-TEMPLATE name,title>" names its
    // template (name.tpl in the template folder) and may carry meta, script and
    // body-line sections; otherwise the given template and title are used. The merged
    // text replaces the page. False, the page unchanged, when the template name is not
    // a plain file name, the template cannot be read, or a part is over its cap.
    bool apply_template(const char* template_name, const char* default_title, std::string& page,
                        const char* meta, const char* script, const char* body_line) const;
    void set_template_folder(const FOLDER& folder) { template_folder = folder; }
    // The "Page cannot be found" bodies for the path (escaped).
    static void make_html_not_found_page(const char* path, std::string& buffer);
    static void make_wml_not_found_page(const char* path, std::string& buffer);
    // Builders appending HTML (html true) or WML fragments; every text is escaped.
    static void add_hidden_field(const char* name, const char* value, std::string& buffer, bool html);
    static void add_submit_button(const char* method, const char* target, const char* caption, const char* title,
                                  std::string& buffer, bool html);
    static void add_font_tag(const char* size, const char* colour, std::string& buffer, bool html);
    struct FORM_FIELD
    {
        const char* label;
        const char* name;
        const char* type;
        const char* size;
        const char* max_length;
    };
    static void add_form(const char* method, const char* target, const char* caption, const char* title,
                         const FORM_FIELD* fields, int32_t field_count, std::string& buffer, bool html);
    // The whole file (a plain name in the folder) when it is not empty and fits the page
    // buffer's cap; 0 otherwise. load_wbmp reads "<base name>.wbm".
    static int32_t load_file(const FOLDER& folder, const char* file_name, std::string& buffer);
    static int32_t load_wbmp(const FOLDER& folder, const char* base_name, std::string& buffer);

    // The caps of the merge's parts.
    static constexpr size_t longest_title = 255;
    static constexpr size_t longest_meta = 5120;
    static constexpr size_t longest_script = 51200;
    static constexpr size_t longest_body_line = 2048;

    static constexpr int32_t longest_head = 8 * 1024;
    static constexpr int32_t longest_body = 64 * 1024;
    // Large enough for a JPEG of a big screen at quality 95.
    static constexpr int32_t page_buffer_limit = 8 * 1024 * 1024;
    static constexpr int32_t partial_request_timeout_ms = 5000;
    static constexpr int32_t most_parameters = 50;

  private:
    struct CLIENT
    {
        std::string received;
        bool waiting = false;  // part of a request is here
        std::chrono::steady_clock::time_point since;
    };
    TCPIP sockets;
    uint16_t port = 0;
    std::vector<WEB_SITE> sites;
    std::vector<CLIENT> clients;
    std::vector<char> page_buffer;
    std::string bind_text = "127.0.0.1";
    FOLDER template_folder;
    char token[33] = "";
    bool started = false;

    // Answers one whole request; false when the connection must be dropped.
    bool answer(int16_t slot, const std::string& head, const std::string& body);
    void send_answer(int16_t slot, const char* status, const char* content_type, const char* body, int32_t length,
                     bool no_cache);
    void send_error(int16_t slot, int32_t code, const char* text);
};

// %XX of either case becomes its byte; a "%" without two hex digits stays as it is.
std::string percent_decode(const std::string& text);
// & < > " ' as entities.
std::string escape_html(const std::string& text);
