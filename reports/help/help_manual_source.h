#pragma once
// Where the help engine gets pages of the online manual: the host the user set, how
// eagerly it asks (the online mode), and the transfers, which the application installs
// at start-up over its HTTP client (the help engine sits below the network code).
// Without a host nothing is ever downloaded.
#include <cstdint>
#include <string>
#include <vector>

struct HELP_MANUAL_SOURCE
{
    // "name" or "name:port"; empty: no online manual.
    std::string host;
    // The online mode as the user set it now: 0 never downloads; 1 every time a page is
    // built; 2 when the page is missing or older than seven days. Null: 0.
    int32_t (*get_online_mode)() = nullptr;
    // Connects to the host; null when that fails (timed_out says whether the server was
    // silent rather than refusing).
    void* (*open)(const std::string& host, bool* timed_out) = nullptr;
    // Fetches a path of the open host into body, at most `limit` bytes (a longer body
    // fails); false when nothing came. Redirects stay on the host.
    bool (*get)(void* session, const std::string& path, int64_t limit, std::string* body,
                bool* timed_out) = nullptr;
    void (*close)(void* session) = nullptr;
};

HELP_MANUAL_SOURCE& help_manual_source();
inline int32_t online_mode_now(const HELP_MANUAL_SOURCE& source)
{
    return source.get_online_mode != nullptr ? source.get_online_mode() : 0;
}
void reset_help_manual_source();

// The manual's paths on its host.
constexpr const char* HELP_MANUAL_PAGE_PATH = "/documentation/vorn9/tools/fe.php?p=";
constexpr const char* HELP_MANUAL_IMAGE_PATH = "/documentation/vorn9/uploads/";
constexpr const char* HELP_MANUAL_START_PATH = "/documentation/vorn9/index.php?page=vorn-9";
// What the manual answers for a page it does not have.
constexpr const char* HELP_MANUAL_NOT_FOUND = "[PAGENAMENOTFOUNDINCMS]";
constexpr int64_t HELP_MANUAL_PAGE_LIMIT = 1024 * 1024;
constexpr int64_t HELP_MANUAL_IMAGE_LIMIT = 2 * 1024 * 1024;

// The downloaded page in the help window's own dialect: script, style, iframe, object,
// embed and form elements dropped with what they hold (a form's fields too), event
// attributes and javascript: addresses removed, links kept only when relative, http or
// https. A manual page is content, never code the help window would run.
std::string sanitise_manual_page(const std::string& page);
// The first quoted attribute value of every "<img " tag, in order (empty ones too).
std::vector<std::string> collect_manual_image_references(const std::string& page);
