// Showing help: which page belongs to a request, and where it is shown.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "reports/help/help_display_hooks.h"
#include "reports/help/help_engine.h"

namespace help_display_impl
{
// The function-local static is built on the first call, so hooks can be installed during static
// initialisation without depending on its order.
HELP_DISPLAY_HOOKS& hooks()
{
    static HELP_DISPLAY_HOOKS instance;
    return instance;
}

// A file: URL of an absolute path, every byte but the unreserved ones and "/" written
// as %XX, so no blank, quote or control character reaches the desktop's opener raw.
std::string make_file_url(const std::string& path)
{
    std::string url = "file://";
    for (unsigned char c : path)
    {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            url += static_cast<char>(c);
        else
        {
            // Three characters and the terminating zero fill the array exactly: a blank, 0x20,
            // becomes %20. The unsigned loop variable keeps bytes above 0x7F at two hex digits.
            char hex[4];
            std::snprintf(hex, sizeof(hex), "%%%02X", c);
            url += hex;
        }
    }
    return url;
}
} // namespace help_display_impl

HELP_DISPLAY_HOOKS& help_display_hooks()
{
    return help_display_impl::hooks();
}

// Overwrites the one shared instance in place, so references taken earlier stay valid and see null
// hooks again.
void reset_help_display_hooks()
{
    help_display_impl::hooks() = HELP_DISPLAY_HOOKS();
}

// Traced for "team_12.html": dropping the digits gives "helpb_team_.html", removing the ending
// gives "helpb_team_", and the last step cuts that to "helpb_team". A null name is read as empty
// and yields "helpb_".
std::string HELP_ENGINE::make_browser_help_name(const char* file_name, bool in_history_folder)
{
    std::string name = "helpb_";
    for (const char* c = file_name ? file_name : ""; *c; ++c)
        if (*c < '0' || *c > '9')
            name += *c;
    // Searches from the start after each replacement, because folding can leave a new pair: "___"
    // becomes "__" and then "_".
    for (size_t at = name.find("__"); at != std::string::npos; at = name.find("__"))
        name.replace(at, 2, "_");
    for (size_t at = name.find(".html"); at != std::string::npos; at = name.find(".html"))
        name.erase(at, 5);
    if (name == "helpb_index" && in_history_folder)
        name = "helpb_history_index";
    // A page named only by its kind and an id ("team_12.html", a club's home page) has
    // the help of its kind: the id leaves no trailing "_" in the name.
    const char* text = file_name ? file_name : "";
    const char* under = std::strchr(text, '_');
    // Tests the original file name, since the digits are already gone from name. They must run
    // from the first underscore right up to .html, so "team_12_3.html" keeps its trailing
    // underscore.
    if (under != nullptr && under > text && std::isdigit(static_cast<unsigned char>(under[1])))
    {
        const char* end = under + 1;
        while (std::isdigit(static_cast<unsigned char>(*end)))
            ++end;
        if (std::strcmp(end, ".html") == 0 && name.size() > 1 && name.back() == '_')
            name.pop_back();
    }
    return name;
}

// The request is settled in this order: topic, index, page shown in a browser, numbers. The result
// goes either to the desktop's browser or to a help window; without the open_url or
// make_help_window hook that route ends with nothing shown.
void HELP_ENGINE::show_help(WM_SCREEN_OBJECT* owner, HELP_KIND kind, int32_t help_number, int32_t sub_number,
                            int32_t extra_number, const char* topic) const
{
    const HELP_DISPLAY_HOOKS& h = help_display_hooks();
    int32_t sub = sub_number < 0 ? 0 : sub_number;
    int32_t extra = extra_number < 0 ? 0 : extra_number;
    std::string name;
    if (topic && topic[0])
    {
        name = topic;
        help_number = sub = extra = 0;
    }
    else if (kind == HELP_KIND_INDEX)
        help_number = sub = extra = 0;
    else
    {
        std::string folder, file;
        // Asked for dialogs and content pages as well as browser panels: a usable name found here
        // takes precedence over the caller's numbers.
        if (h.get_shown_browser_page && h.get_shown_browser_page(&folder, &file) && !file.empty())
        {
            std::string history;
            const bool in_history = h.get_history_folder && h.get_history_folder(&history) && history == folder;
            name = make_browser_help_name(file.c_str(), in_history);
        }
    }
    // A name from outside that is no help name of ours shows the help of the numbers.
    if (!name.empty() && !is_safe_help_name(name))
        name.clear();
    if (h.get_help_dialog_mode && h.get_help_dialog_mode() == 1)
    {
        std::string page;
        if (!name.empty())
            page = make_browser_help_page(name);
        else
        {
            std::string extra_text = std::to_string(extra);
            page = make_help_page(help_number, sub, extra_text);
        }
        // The URL is made from the name the builder answered, which can differ from the one asked
        // for.
        if (page.empty() || !h.open_url)
            return;
        h.open_url(help_display_impl::make_file_url(help_folder.get_path(page.c_str())).c_str());
        return;
    }
    // Checked only on this route, so in desktop mode a request still opens its URL while a help
    // window is up.
    if (h.is_help_window_open && h.is_help_window_open())
        return;
    if (!h.make_help_window)
        return;
    WM_SCREEN_OBJECT* window = h.make_help_window(name, help_number, sub, extra);
    if (!window)
        return;
    if (h.attach_help_window)
        h.attach_help_window(window, owner, kind == HELP_KIND_PAGE);
}

void HELP_ENGINE::show_page_help(WM_SCREEN_OBJECT* page, int32_t help_number, int32_t sub_number,
                                 int32_t extra_number) const
{
    show_help(page, HELP_KIND_PAGE, help_number, sub_number, extra_number, nullptr);
}

void HELP_ENGINE::show_page_help_topic(WM_SCREEN_OBJECT* page, const char* topic) const
{
    show_help(page, HELP_KIND_PAGE, 0, 0, 0, topic);
}

void HELP_ENGINE::show_dialog_help(WM_SCREEN_OBJECT* dialog, int32_t help_number, int32_t sub_number,
                                   int32_t extra_number) const
{
    show_help(dialog, HELP_KIND_DIALOG, help_number, sub_number, extra_number, nullptr);
}

// Goes in as a dialog request, so attach_help_window receives false for the page area;
// show_page_help_topic sends its topic as a page request and the hook receives true.
void HELP_ENGINE::show_help_topic(WM_SCREEN_OBJECT* owner, const char* topic) const
{
    show_help(owner, HELP_KIND_DIALOG, 0, 0, 0, topic);
}

void HELP_ENGINE::show_help_index(WM_SCREEN_OBJECT* owner) const
{
    show_help(owner, HELP_KIND_INDEX, 0, 0, 0, nullptr);
}

void HELP_ENGINE::show_browser_help(WM_SCREEN_OBJECT* browser_panel) const
{
    show_help(browser_panel, HELP_KIND_BROWSER, 0, 0, 0, nullptr);
}
