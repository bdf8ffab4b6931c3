#include "html/browser_address.h"

#include "platform/desktop.h"
#include "platform/folder.h"
#include "reports/frame/error_pages.h"
#include "reports/news/txt_news_pages.h"

#include <cstring>
#include <string>

namespace
{
BROWSER_OPENER desktop_opener()
{
    BROWSER_OPENER opener;
    opener.open_document = ::open_document;
    opener.open_url = ::open_url_in_browser;
    return opener;
}
BROWSER_OPENER current_opener = desktop_opener();

bool starts_with(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// A name the page swap may touch: one component, no hidden or parent entry.
bool is_bare_file_name(const char* name)
{
    return name[0] && name[0] != '.' && name[0] != '-' && !std::strchr(name, '/') && !std::strchr(name, '\\');
}
} // namespace

BROWSER_OPENER install_browser_opener(const BROWSER_OPENER& opener)
{
    BROWSER_OPENER before = current_opener;
    current_opener = opener.open_document && opener.open_url ? opener : desktop_opener();
    return before;
}

BROWSER_ADDRESS route_browser_address(const char* name)
{
    if (!name)
        return BROWSER_ADDRESS::refused;
    static const char LOCAL[] = "file://localhost/";
    if (starts_with(name, LOCAL))
    {
        // The rest is the file's absolute path; its leading "/" is kept, so the path can
        // never be read relative to the working folder or begin with "-".
        const char* path = name + std::strlen(LOCAL) - 1;
        if (path[1] == '\0')
            return BROWSER_ADDRESS::refused;
        current_opener.open_document(nullptr, path);
        return BROWSER_ADDRESS::handed_on;
    }
    if (starts_with(name, "http://") || starts_with(name, "https://") || starts_with(name, "mailto:"))
    {
        current_opener.open_url(std::string(name).c_str());
        return BROWSER_ADDRESS::handed_on;
    }
    // A name beginning with "-" is never shown nor passed on: it could only be meant as
    // an option of some program.
    if (name[0] == '-')
        return BROWSER_ADDRESS::refused;
    return BROWSER_ADDRESS::file;
}

bool swap_too_long_page(const FOLDER& folder, const char* file_name)
{
    if (!file_name || !is_bare_file_name(file_name))
        return false;
    if (!take_news_page_too_big(folder.get_path(), file_name))
        return false;
    g_news_page_too_big = false;
    const std::string moved = std::string("toolong_") + file_name;
    folder.delete_file(moved.c_str());
    if (!folder.rename_file(file_name, folder, moved.c_str()))
        return false;
    if (!make_page_too_big_page(folder, file_name))
        return false;
    current_opener.open_url((std::string("file://") + folder.get_path(moved.c_str())).c_str());
    return true;
}
