/*
 * Shows an HTML file in a browser panel inside the content area and carries its folder and file
 * name through page links and history. A page starts from a folder and name given by a caller or
 * from a stored page link, whose target is checked first; create_page then builds the frame and
 * panel, and monitor_page copies the first file into the history entry. On Back or Forward,
 * create_page takes the file from that entry instead. register_browser_page has to run before the
 * page registry and the shared page hooks can reach any of this.
 */
#include "pages/shell/browser_page.h"

#include "app/framework/app_globals.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "html/browser.h"
#include "html/browser_history.h"
#include "html/browser_panel.h"
#include "html/html_link.h"
#include "model/database/database.h"
#include "util/open_game.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/include/colour.h"
#include "platform/translation.h"
#include "util/page_link.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// Resolves symbolic links and ".." parts, without which comparing prefixes would mean little. A
// path that does not exist gives an empty string; is_below refuses an empty root and
// is_allowed_link_target an empty path.
std::string real_path_of(const char* path)
{
    char resolved[PATH_MAX];
    if (path == nullptr || realpath(path, resolved) == nullptr)
        return std::string();
    return resolved;
}

// Both arguments must already be resolved paths. The character after the prefix has to be a slash:
// with root "/games/a", "/games/a/html" is below it but "/games/ab" is not.
bool is_below(const std::string& path, const std::string& root)
{
    return !root.empty() && root != "/" &&
           (path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                             path[root.size()] == '/'));
}

// A link read from a file may name any folder: only the open game's folder and the data
// and help folders are shown, and only a bare file name.
bool is_allowed_link_target(const FOLDER& folder, const KWEL_STRING& file_name)
{
    // A leading dot rules out ".." along with every hidden name, and both kinds of slash are
    // refused whatever the platform.
    const char* name = file_name.c_str();
    if (name == nullptr || *name == '\0' || *name == '.' || std::strchr(name, '/') != nullptr ||
        std::strchr(name, '\\') != nullptr)
        return false;
    const std::string path = real_path_of(folder.get_path());
    if (path.empty())
        return false;
    // With no game open, only the two data folders below remain.
    if (db != nullptr && db->game_folder != nullptr && is_below(path, real_path_of(db->game_folder->get_path())))
        return true;
    for (const char* root : {"$MYBASEDATA", "$MYCUSTDATA"})
    {
        // A root that cannot be set is passed over, and the other one still counts.
        FOLDER data;
        if (data.set(root) && is_below(path, real_path_of(data.get_path())))
            return true;
    }
    return false;
}

// The maker the page registry holds for stored links. True means a page was made, not that the
// link could be read: the constructor records that failure on the link itself.
bool make_browser_page(PAGE_LINK& link)
{
    if (app_page_manager == nullptr)
        return false;
    new BROWSER_PAGE(link); // the content area owns it
    return true;
}

// A link widget of a page that names a report file.
bool open_browser_page_of_link(WM_SCREEN_OBJECT* object)
{
    auto* link = dynamic_cast<HTML_LINK*>(object);
    if (link == nullptr || link->link_target.length() == 0)
        return false;
    return open_browser_page(link->get_folder(), link->link_target.c_str());
}

// Either output may be null when the caller does not need it, and on false neither is written.
bool get_shown_report(std::string* folder_path, std::string* file_name)
{
    FOLDER folder;
    KWEL_STRING name;
    if (!get_last_browser_page(&folder, &name))
        return false;
    if (folder_path)
        *folder_path = folder.get_path();
    if (file_name)
        *file_name = name.c_str();
    return true;
}
} // namespace

// An empty file name is only reported: the page exists all the same.
BROWSER_PAGE::BROWSER_PAGE(const FOLDER& folder, const KWEL_STRING& file_name) : PAGE_BASE(PAGE_ID_BROWSER)
{
    html_disk_manager.set_from_path("$APP");
    html_disk_manager = folder;
    html_filename = file_name;
    if (html_filename.length() == 0)
        error_msgbox("BROWSER_PAGE::BROWSER_PAGE - empty html_filename");
}

// Reads the folder and then the file name, the order in which write_to_page_link puts them;
// changing one side alone would misread stored links. A constructor cannot return a failure, so a
// failed read marks the link instead.
BROWSER_PAGE::BROWSER_PAGE(PAGE_LINK& link) : PAGE_BASE(PAGE_ID_BROWSER)
{
    html_disk_manager.set_from_path("$APP");
    if (!html_disk_manager.get_from_data_device(&link))
    {
        link.mark_failed();
        error_msgbox("BROWSER_PAGE::BROWSER_PAGE - unable to read html_disk_manager from page link");
        return;
    }
    if (!html_filename.get_from_data_device(&link))
    {
        link.mark_failed();
        error_msgbox("BROWSER_PAGE::BROWSER_PAGE - unable to read html_filename from page link");
        return;
    }
    // Runs only once both parts are read, since the check needs the folder and the name together.
    // A refusal replaces both, so nothing of the refused target is left for create_page to show or
    // write_to_page_link to store.
    if (!is_allowed_link_target(html_disk_manager, html_filename))
    {
        // Shown as a page that is not there: the game's own html folder has no such name.
        const FOLDER* html = get_open_game_folder(OPEN_GAME_FOLDER_HTML);
        if (html != nullptr)
            html_disk_manager = *html;
        else
            html_disk_manager.set_from_path("$APP");
        html_filename = "refused_link.html";
    }
}

WM_RESULT_CODE BROWSER_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t)
{
    return static_cast<WM_RESULT_CODE>(0);
}

WM_RESULT_CODE BROWSER_PAGE::monitor_page()
{
    // The page's own history entry learns which browser shows its first file, so the
    // browser's scroll position is kept there when the user leaves it.
    BROWSER_HISTORY_ENTRY* entry = get_history_entry();
    const BROWSER* browser = browser_panel != nullptr ? browser_panel->get_browser() : nullptr;
    // Setting is_file makes this happen once per entry. Writing again on later calls would put the
    // page's first file over the one the browser has since moved on to. The browser is null before
    // create_page has made the panel and after setting the title has failed there.
    if (entry != nullptr && !entry->is_file && browser != nullptr)
    {
        entry->is_file = 1;
        entry->browser_id = browser->get_id();
        entry->folder = html_disk_manager;
        entry->set_file_name(html_filename.c_str());
        entry->scroll_position = browser_panel->get_scroll_position();
    }
    return static_cast<WM_RESULT_CODE>(0);
}

// Both the result of the write and the link's own failure mark are tested after each part, so a
// failure is reported against the part that caused it.
bool BROWSER_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!html_disk_manager.put_to_data_device(link) || link->has_failed())
        fatal_error("BROWSER_PAGE::write_to_page_link - unable to write html_disk_manager to page link");
    if (!html_filename.put_to_data_device(link) || link->has_failed())
        fatal_error("BROWSER_PAGE::write_to_page_link - unable to write html_filename to page link");
    return true;
}

void BROWSER_PAGE::create_page()
{
    WM_MANAGER* area = manager != nullptr ? manager->get_area_container(AREA_CONTENT) : nullptr;
    if (area == nullptr)
        return;
    // Back and Forward: the entry names the file its browser showed last (the page's
    // link keeps only the first) and where it was left.
    if (page_link_lists.back_or_forward && page_history != nullptr)
    {
        const BROWSER_HISTORY_ENTRY* entry = page_history->get_current_entry();
        if (entry != nullptr && entry->is_file && entry->page_link.page_id == PAGE_ID_BROWSER)
        {
            // The scroll position and browser id go through static members of BROWSER_PANEL, not
            // constructor arguments, so this has to happen before the panel is made below.
            html_disk_manager = entry->folder;
            html_filename = entry->file_name;
            BROWSER_PANEL::restore_scroll_position = entry->scroll_position;
            BROWSER_PANEL::reused_browser_id = entry->browser_id;
        }
    }
    // An area without a size falls back to 640 by 480, and the frame is then given 639 and 479.
    const int16_t w = area->get_width() > 0 ? area->get_width() : 640;
    const int16_t h = area->get_height() > 0 ? area->get_height() : 480;
    auto* frame =
        new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                        "VORN BROWSER", nullptr, 0, -1, -1, 0, nullptr, nullptr, 0, 0);
    area->add_object(frame, true);
    WM_SCREEN_OBJECT* centre = frame->get_content();
    const int16_t cw = centre ? centre->get_width() : w;
    const int16_t ch = centre ? centre->get_height() : h;
    // Made before the title is set, because the title comes from the panel, but added to the frame
    // only afterwards.
    browser_panel =
        new BROWSER_PANEL(0, 0, cw, ch, html_disk_manager, html_filename, frame, false, false, false);
    const std::string main_title = translate("RVX");
    const std::string panel_title = browser_panel->get_title().c_str();
    // With an untranslated main title, a panel title of "Standings" gives "RVX - Standings".
    const std::string link_title = main_title + " - " + panel_title;
    if (!set_title(main_title.c_str(), panel_title.c_str(), link_title.c_str(), COLOUR_INVISIBLE,
                   COLOUR_INVISIBLE))
    {
        error_msgbox("BROWSER_PAGE::create_page - unable to set title");
        // The panel is not in the frame yet, so it has to be deleted here. The pointer is cleared
        // because monitor_page tests it on later calls.
        delete browser_panel;
        browser_panel = nullptr;
        return;
    }
    // The page travels as an integer and is cast back in the lambda, which captures nothing. The
    // page must therefore outlive the panel's use of the follower.
    browser_panel->set_title_follower(
        [](BROWSER_PANEL* shown, intptr_t owner)
        { follow_shown_page_title(reinterpret_cast<BROWSER_PAGE*>(owner), shown, nullptr); },
        reinterpret_cast<intptr_t>(this));
    frame->add_object(browser_panel, true);
}

// Changes the panel title to that of the file now shown. The main title is read back from the
// page, and the link title is last_link_title as it stands, not joined anew as in create_page. The
// follower set there passes null for images.
bool follow_shown_page_title(PAGE_BASE* page, const BROWSER_PANEL* panel, const IMAGE* const images[3])
{
    if (page == nullptr || panel == nullptr)
        return false;
    const std::string main_title = page->get_main_title();
    const std::string shown_title = panel->get_title().c_str();
    const std::string link_title = last_link_title;
    return page->set_title(main_title.c_str(), shown_title.c_str(), link_title.c_str(), COLOUR_INVISIBLE,
                           COLOUR_INVISIBLE, images);
}

// A null name becomes an empty one, which the constructor reports. The result is false only when
// there is no page manager.
bool open_browser_page(const FOLDER& folder, const char* file_name)
{
    if (app_page_manager == nullptr)
        return false;
    new BROWSER_PAGE(folder, KWEL_STRING(file_name ? file_name : ""));
    return true;
}

// The two hooks let other pages open a report or ask which one is shown without naming
// BROWSER_PAGE.
void register_browser_page()
{
    register_page_maker(PAGE_ID_BROWSER, make_browser_page);
    page_base_services().open_browser_page = open_browser_page_of_link;
    page_base_services().get_shown_report = get_shown_report;
}
