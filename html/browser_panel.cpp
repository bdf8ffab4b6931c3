#include "html/browser_panel.h"

#include "html/browser.h"
#include "html/browser_address.h"
#include "html/html_image.h"
#include "html/html_link.h"
#include "html/html_list_box.h"
#include "html/report_link_resolver.h"
#include "util/txt_file_cache.h"

#include <string>

KWEL_STRING BROWSER_PANEL::pending_file;
bool BROWSER_PANEL::reload_requested = false;

FOLDER& BROWSER_PANEL::pending_folder()
{
    static FOLDER* folder = new FOLDER(); // a device client: made on first use, kept
    return *folder;
}

void BROWSER_PANEL::open_report_link(KWEL_STRING& link)
{
    if (link.length() == 0)
        return;
    // Pages built from history text files must see the lines queued so far.
    ::flush_txt_file_cache();
    link.to_lower();
    const REPORT_LINK_TARGET target = resolve_report_link(link.c_str());
    FOLDER folder;
    KWEL_STRING name = make_report_link_page(target, &folder);
    if (name.length() == 0)
        return;
    pending_folder() = folder;
    pending_file = name;
    reload_requested = true;
}

KWEL_STRING BROWSER_PANEL::make_list_box_link(const char* command, int32_t value)
{
    std::string text = command ? command : "";
    const size_t at = text.find("TOKEN");
    if (at != std::string::npos)
        text.replace(at, 5, std::to_string(value));
    return KWEL_STRING(text.c_str());
}

int32_t BROWSER_PANEL::follow_html_link(WM_SCREEN_OBJECT* object, intptr_t, intptr_t)
{
    if (auto* picture = dynamic_cast<HTML_IMAGE*>(object))
    {
        // A picture inside a link: web and file addresses leave, the rest is resolved.
        if (picture->link_target.length() == 0 ||
            route_browser_address(picture->link_target.c_str()) != BROWSER_ADDRESS::file)
            return 0;
        KWEL_STRING target = picture->link_target;
        open_report_link(target);
        return 0;
    }
    if (auto* list = dynamic_cast<HTML_LIST_BOX*>(object))
    {
        KWEL_STRING target = make_list_box_link(list->change_action.c_str(), list->selected_value);
        open_report_link(target);
        return 0;
    }
    auto* link = dynamic_cast<HTML_LINK*>(object);
    if (!link)
        return 0;
    if (link->data_command == HTML_LINK_SORT)
    {
        if (BROWSER* browser = get_newest_open_browser())
            browser->sort_table(link);
        return 0;
    }
    if (link->data_command != HTML_LINK_FOLLOW || link->link_target.length() == 0)
        return 0;
    if (route_browser_address(link->link_target.c_str()) != BROWSER_ADDRESS::file)
        return 0;
    KWEL_STRING target = link->link_target;
    open_report_link(target);
    return 0;
}
