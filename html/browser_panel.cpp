#include "html/browser_panel.h"

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "html/browser.h"
#include "html/browser_address.h"
#include "html/browser_history.h"
#include "html/html_element_node.h"
#include "html/html_image.h"
#include "html/html_link.h"
#include "html/html_list_box.h"
#include "html/html_parser.h"
#include "html/report_link_resolver.h"
#include "platform/app_hooks.h"
#include "platform/desktop.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "reports/help/help_engine.h"
#include "util/page_link.h"
#include "util/txt_file_cache.h"
#include "util/kept_game_file.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

KWEL_STRING BROWSER_PANEL::pending_file;
bool BROWSER_PANEL::reload_requested = false;
KWEL_STRING BROWSER_PANEL::requested_file;
bool BROWSER_PANEL::navigating_history = false;
int32_t BROWSER_PANEL::reused_browser_id = -1;
int32_t BROWSER_PANEL::restore_scroll_position = -1;
BROWSER_PANEL* BROWSER_PANEL::live_panel = nullptr;
BROWSER_PANEL_PAGE_LINK_SOURCE BROWSER_PANEL::page_link_source = nullptr;

namespace
{
// The history a panel kind records into, by its flags (the first set wins).
BROWSER_HISTORY** private_history_slot(bool help, bool game, bool recap)
{
    if (help)
        return &panel_history_1;
    if (game)
        return &panel_history_2;
    if (recap)
        return &panel_history_3;
    return nullptr;
}

// The panel that made each private history (help, game, recap). A page is built before
// the page it replaces is deleted, so an older panel of the same kind outlives the
// newer one's history: only the maker may record into it, navigate it or clear it.
BROWSER_PANEL* history_owners[3] = {nullptr, nullptr, nullptr};

int32_t history_owner_index(bool help, bool game, bool recap)
{
    return help ? 0 : game ? 1 : recap ? 2 : -1;
}

// A document left by a panel, kept whole: its browser (the parsed tree) and the content
// with every object of its layout.
struct KEPT_PAGE
{
    BROWSER* browser = nullptr;
    WM_SCRIPT* content = nullptr;
    std::string path;
    int64_t size = -1, mtime_ns = -1;
    int16_t view_w = 0, view_h = 0;
};
constexpr int kept_page_limit = 2; // a 1,500-row table is tens of thousands of objects
KEPT_PAGE kept_pages[kept_page_limit];

void free_kept_page(KEPT_PAGE& page)
{
    if (page.content)
        dispose_screen_object(page.content); // its links point into the browser's tree
    delete page.browser;
    page = KEPT_PAGE();
}

// A document no longer kept (the oldest one, pushed out by a new page, or a stale one)
// waits here until a panel's next frame: releasing a big page costs about as much as a
// third of laying it out, and the new page is shown first. One waits at a time.
KEPT_PAGE page_to_release;

void release_page_later(KEPT_PAGE& page)
{
    free_kept_page(page_to_release);
    page_to_release = page;
    page = KEPT_PAGE();
}

// The file's size and modification time, or -1 both when it cannot be read.
void read_file_stamp(const std::string& path, int64_t* size, int64_t* mtime_ns)
{
    struct stat st
    {
    };
    // A kept box score is stored compressed beside its plain name.
    if (path.empty() || (stat(path.c_str(), &st) != 0 && stat(get_kept_file_stored_name(path.c_str()).c_str(), &st) != 0))
    {
        *size = *mtime_ns = -1;
        return;
    }
    *size = static_cast<int64_t>(st.st_size);
    *mtime_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

bool holds_object(const WM_SCREEN_OBJECT* tree, const WM_SCREEN_OBJECT* object)
{
    if (tree == object)
        return true;
    for (const WM_SCREEN_OBJECT* child : tree->get_children())
        if (holds_object(child, object))
            return true;
    return false;
}

// A document put aside is out of every tree: no object of it keeps the focus or a press.
void release_focus_and_press(WM_SCREEN_OBJECT* content)
{
    for (WM_SCREEN_OBJECT* held : {focused_object, pressed_object})
        if (held != nullptr && holds_object(content, held))
            held->drop_focus_and_press();
}

void remove_from_open_browsers(const BROWSER* browser)
{
    for (int32_t i = open_browsers.count - 1; i >= 0; --i)
        if (open_browsers.items[i] == browser)
            open_browsers.remove_at(i);
}

// "Open in external Browser...": the page shown last, as a file address.
WM_RESULT_CODE open_in_external_browser(WM_SCREEN_OBJECT*, intptr_t, intptr_t)
{
    FOLDER folder;
    KWEL_STRING name;
    // A kept box score is stored compressed: the desktop's browser gets a plain copy.
    FOLDER shown;
    if (get_last_browser_page(&folder, &name) && get_browsable_folder(folder, name.c_str(), &shown))
        open_url_in_browser((std::string("file://") + shown.get_path(name.c_str())).c_str());
    return static_cast<WM_RESULT_CODE>(0);
}
// A link without a folder points to a page beside the one shown, as it does in a web
// browser; the report families are told by their folder ("history/team_"), so such a
// link takes the shown page's report folder before it is resolved. Pages outside the
// report folders (help, the news network's home page) are left as they are.
KWEL_STRING with_shown_report_folder(const KWEL_STRING& target)
{
    const char* text = target.c_str();
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    // Only a page's file name: no folder, no anchor or script, ending in ".html".
    if (length < 6 || std::strchr(text, '/') != nullptr || std::strchr(text, ':') != nullptr ||
        text[0] == '#' || strcasecmp(text + length - 5, ".html") != 0)
        return target;
    const BROWSER* browser = get_newest_open_browser();
    const char* path = browser != nullptr ? browser->get_shown_folder().get_path() : nullptr;
    if (path == nullptr)
        return target;
    std::string folder(path);
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    folder = folder.substr(folder.find_last_of('/') + 1);
    static const char* const REPORT_FOLDERS[] = {"players", "leagues",  "box_scores", "teams",
                                                 "coaches", "history", "game_logs"};
    for (const char* name : REPORT_FOLDERS)
        if (folder == name)
            return KWEL_STRING((folder + "/" + text).c_str());
    return target;
}
} // namespace

FOLDER& BROWSER_PANEL::pending_folder()
{
    static FOLDER* folder = new FOLDER(); // a device client: made on first use, kept
    return *folder;
}

FOLDER& BROWSER_PANEL::requested_folder()
{
    static FOLDER* folder = new FOLDER();
    return *folder;
}

BROWSER_PANEL::BROWSER_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, const FOLDER& folder,
                             const KWEL_STRING& file, PANEL_FRAME* frame, bool help, bool game, bool recap)
    : WM_SCREEN_OBJECT(true), left(left), top(top), right(right), bottom(bottom), frame(frame),
      uses_help_history(help), uses_game_history(game && !help), uses_recap_history(recap && !help && !game)
{
    install_html_link_follower(follow_html_link);
    if (requested_file.length() > 0)
    {
        pending_folder() = requested_folder();
        pending_file = requested_file;
    }
    else
    {
        pending_folder() = folder;
        pending_file = file;
    }
    requested_file = "";
    reload_requested = false;
    // A new panel starts the private histories afresh.
    for (BROWSER_HISTORY** list : {&panel_history_1, &panel_history_2, &panel_history_3})
    {
        delete *list;
        *list = nullptr;
    }
    for (BROWSER_PANEL*& owner : history_owners)
        owner = nullptr;
    width = static_cast<int16_t>(std::max<int32_t>(right, 0));
    height = static_cast<int16_t>(std::max<int32_t>(bottom, 0));
    build_browser();
    if (BROWSER_HISTORY** slot =
            private_history_slot(uses_help_history, uses_game_history, uses_recap_history))
    {
        *slot = new BROWSER_HISTORY();
        history_owners[history_owner_index(uses_help_history, uses_game_history, uses_recap_history)] = this;
        record_page();
    }
    add_buttons();
    live_panel = this;
}

BROWSER_PANEL::~BROWSER_PANEL()
{
    // A newer panel may already be the live one (the page that replaces this one's
    // page is built first): it keeps its place and its history.
    if (live_panel == this)
        live_panel = nullptr;
    if (BROWSER_HISTORY* own = get_private_history())
        own->clear();
    const int32_t owner = history_owner_index(uses_help_history, uses_game_history, uses_recap_history);
    if (owner >= 0 && history_owners[owner] == this)
        history_owners[owner] = nullptr;
    destroy_browser();
}

BROWSER_HISTORY* BROWSER_PANEL::get_private_history() const
{
    BROWSER_HISTORY** slot = private_history_slot(uses_help_history, uses_game_history, uses_recap_history);
    const int32_t owner = history_owner_index(uses_help_history, uses_game_history, uses_recap_history);
    return slot && history_owners[owner] == this ? *slot : nullptr;
}

int32_t BROWSER_PANEL::get_scroll_position() const
{
    return grid ? grid->get_offset() : 0;
}

void BROWSER_PANEL::free_kept_pages()
{
    for (KEPT_PAGE& page : kept_pages)
        free_kept_page(page);
    free_kept_page(page_to_release);
}

void BROWSER_PANEL::release_left_page() { free_kept_page(page_to_release); }

bool BROWSER_PANEL::has_left_page_to_release() { return page_to_release.browser != nullptr; }

int32_t BROWSER_PANEL::get_kept_page_count()
{
    int32_t count = 0;
    for (const KEPT_PAGE& page : kept_pages)
        count += page.browser != nullptr ? 1 : 0;
    return count;
}

bool BROWSER_PANEL::take_kept_page(int32_t id, int16_t view_w, int16_t view_h)
{
    for (KEPT_PAGE& page : kept_pages)
    {
        // Back asks for its entry's document. A new visit of a file left unchanged since
        // it was laid out (a view built again at every pitch) takes that document as a
        // new page, unless a sort changed its order.
        if (!page.browser ||
            (id >= 0 ? page.browser->get_id() != id : page.path != shown_path.c_str() || page.browser->was_sorted()))
            continue;
        // Another file, a rewritten file or another view: the document is stale.
        if (page.path != shown_path.c_str() || page.size != file_size || page.mtime_ns != file_mtime_ns ||
            file_size < 0 || page.view_w != view_w || page.view_h != view_h)
        {
            release_page_later(page);
            return false;
        }
        browser = page.browser;
        content = page.content;
        page = KEPT_PAGE();
        if (id < 0)
            browser->take_next_id();
        open_browsers.add(browser);
        set_last_browser_page(pending_folder(), pending_file.c_str());
        forget_html_sort_link();
        return true;
    }
    return false;
}

void BROWSER_PANEL::build_browser()
{
    const int32_t id = reused_browser_id;
    reused_browser_id = -1;
    const int16_t view_w = static_cast<int16_t>(std::max(right - left, 2));
    const int16_t view_h = static_cast<int16_t>(std::max(bottom - top, 2));
    shown_path = pending_file.length() > 0 ? pending_folder().get_path(pending_file.c_str()) : "";
    read_file_stamp(shown_path.c_str(), &file_size, &file_mtime_ns);
    shown_view_w = view_w;
    shown_view_h = view_h;
    const bool kept = take_kept_page(id, view_w, view_h);
    if (!kept)
    {
        browser = new BROWSER(id);
        open_browsers.add(browser);
    }
    GUI_SKIN& skin = get_gui_skin();
    WM_STYLE_SET grid_style;
    grid_style.copy_from(get_html_working_style_set());
    grid_style.bg_colour = 0xFFFFFFFF;
    grid_style.fg_colour = 0xFF000000;
    grid_style.border_left_gap = grid_style.border_right_gap = grid_style.border_top_gap =
        grid_style.border_bottom_gap = 0;
    grid_style.x_spacing = grid_style.y_spacing = 0;
    grid_style.shading_flags = 0;
    const int16_t one_column[] = {0};
    grid = new WM_GRID(left, top, static_cast<int16_t>(left + view_w - 1),
                       static_cast<int16_t>(top + view_h - 1), 0, 1, one_column, grid_style,
                       skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    add_object(grid, true);
    bool loaded = kept;
    if (kept)
        content->visible = true; // hidden when it was taken out of the last grid
    else
    {
        // The page stands on white like the grid behind it: the working style at this
        // point is whatever the last page's layout left in it (an opaque black by default).
        content = new FIXED_SIZE_WM_SCRIPT(0, 0, -1, -1, grid_style, "");
        // The page is laid out to the view less the scroll bar's room.
        browser->set_view_width(view_w - 16);
        loaded = browser->load_page(pending_folder(), pending_file.c_str(), content, view_h);
    }
    page_loaded = loaded;
    HTML_ELEMENT_NODE* body = loaded && browser->get_parser() ? browser->get_parser()->get_body() : nullptr;
    const int16_t page_h = static_cast<int16_t>(std::max<int32_t>(body ? body->height : view_h - 1, 1));
    static_cast<FIXED_SIZE_WM_SCRIPT*>(content)->set_fixed_size(static_cast<int16_t>(view_w - 1), page_h,
                                                                false);
    grid->set_row_height(page_h);
    if (!grid->set_cell(0, 0, content))
    {
        dispose_screen_object(content);
        content = nullptr;
    }
    if (loaded && browser->get_needs_scrolling())
    {
        // A bottom margin of a sixth of the view, then steps of 20 pixels and pages of a view.
        auto* margin = new WM_SCRIPT(0, 0, -1, -1, skin.get_style_set("BLANK"), "");
        grid->set_row_height(static_cast<int16_t>(std::max(view_h / 6, 1)));
        if (!grid->set_cell(0, 1, margin))
            delete margin;
        grid->line_step = 20;
        grid->page_step = view_h;
        // The wheel moves the page by the same 20 pixels as the arrows.
        if (grid->scrollbar != nullptr)
            grid->scrollbar->wheel_step = 20;
    }
    if (restore_scroll_position >= 0)
    {
        grid->update_visible_rows();
        grid->scroll.set_value(std::max(grid->scroll.get_maximum() - restore_scroll_position, 0));
        grid->update_visible_rows();
    }
    restore_scroll_position = -1;
    title = browser->get_title();
}

void BROWSER_PANEL::destroy_browser()
{
    if (browser && grid)
        BROWSER_HISTORY::store_scroll_position(browser->get_id(), grid->get_offset());
    if (browser && grid && content && page_loaded && file_size >= 0)
    {
        // The document is kept in place of the oldest one kept before.
        KEPT_PAGE* slot = &kept_pages[0];
        for (KEPT_PAGE& page : kept_pages)
            if (!page.browser)
            {
                slot = &page;
                break;
            }
        if (slot->browser)
        {
            release_page_later(kept_pages[0]);
            for (int i = 1; i < kept_page_limit; ++i)
                kept_pages[i - 1] = kept_pages[i];
            kept_pages[kept_page_limit - 1] = KEPT_PAGE();
            slot = &kept_pages[kept_page_limit - 1];
        }
        grid->remove_object(content, false, true);
        release_focus_and_press(content);
        remove_from_open_browsers(browser);
        slot->browser = browser;
        slot->content = content;
        slot->path = shown_path.c_str();
        slot->size = file_size;
        slot->mtime_ns = file_mtime_ns;
        slot->view_w = shown_view_w;
        slot->view_h = shown_view_h;
        browser = nullptr;
        content = nullptr;
    }
    if (grid)
        remove_object(grid, true, true); // with the content and every widget of the page
    grid = nullptr;
    content = nullptr;
    delete browser;
    browser = nullptr;
}

void BROWSER_PANEL::record_page()
{
    if (!browser)
        return;
    BROWSER_SHOWN shown;
    shown.browser_id = browser->get_id();
    shown.folder = pending_folder();
    shown.file_name = pending_file;
    shown.scroll_position = get_scroll_position();
    if (BROWSER_HISTORY* own = get_private_history())
        own->add_browser_entry(&shown, nullptr);
    else if (!uses_help_history && !uses_game_history && !uses_recap_history && page_history)
    {
        PAGE_LINK link;
        if (page_link_source)
            page_link_source(&link);
        page_history->add_entry(link, &shown, nullptr);
    }
    // A panel whose private history went with a newer panel records nothing.
}

void BROWSER_PANEL::add_buttons()
{
    if (!frame)
        return;
    GUI_SKIN& skin = get_gui_skin();
    auto* open =
        new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("PANEL_ACTION_BUTTON"),
                      translate("Open in external Browser..."), nullptr, open_in_external_browser, 0, 0, 2);
    frame->add_title_object(open);
    if (!uses_help_history && !uses_game_history && !uses_recap_history)
        return;
    const int32_t forward = uses_help_history   ? BROWSER_PANEL_HELP_FORWARD
                            : uses_game_history ? BROWSER_PANEL_GAME_FORWARD
                                                : BROWSER_PANEL_RECAP_FORWARD;
    // "Back" and "Forward" stand on the frame's title bar: they take the bar's own text
    // colour, which the skin chose to read on it (black letters on the live page's dark
    // bar could not be read).
    WM_STYLE_SET text_style;
    text_style.copy_from(skin.get_style_set(uses_game_history ? "VERDANA_BLACK_BOLD" : "VERDANA_WHITE_BOLD"));
    if (frame->title != nullptr)
        text_style.fg_colour = frame->title->text_colour;
    struct
    {
        const char* caption;
        const WM_STYLE_SET* style;
        int32_t command;
    } buttons[] = {{"Forward", &text_style, forward},
                   {"   ", &skin.get_style_set("BROWSER_NAVIGATION_PAGE_NEXT"), forward},
                   {"   ", &skin.get_style_set("BROWSER_NAVIGATION_PAGE_BACK"), forward + 1},
                   {"Back", &text_style, forward + 1}};
    for (const auto& b : buttons)
        frame->add_title_object(new WM_BUTTON(0, 0, -1, -1, *b.style, b.caption, nullptr, handle_callback,
                                              reinterpret_cast<intptr_t>(this), b.command, 2));
}

WM_RESULT_CODE BROWSER_PANEL::monitor()
{
    // The page left in an earlier frame goes now, unless this frame opens a page.
    if (!reload_requested)
        release_left_page();
    if (reload_requested)
    {
        const std::string shown_title = title.c_str();
        destroy_browser();
        build_browser();
        if (!navigating_history)
            record_page();
        reload_requested = false;
        navigating_history = false;
        // The host's heading named the page that went; it now names the one shown.
        if (title_follower != nullptr && shown_title != title.c_str())
            title_follower(this, title_follower_data);
    }
    navigating_history = false;
    // F1 over a report page asks for that page's own help.
    if (help_engine != nullptr && visible && peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        help_engine->show_browser_help(this);
        return WM_RESULT_NOTHING;
    }
    return WM_SCREEN_OBJECT::monitor();
}

WM_RESULT_CODE BROWSER_PANEL::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command)
{
    if (command >= BROWSER_PANEL_GAME_FORWARD && command <= BROWSER_PANEL_RECAP_BACK)
    {
        auto* panel = reinterpret_cast<BROWSER_PANEL*>(owner);
        BROWSER_HISTORY* history = panel ? panel->get_private_history() : nullptr;
        if (!history)
            return static_cast<WM_RESULT_CODE>(0);
        if (command % 2 == 0)
            history->go_forward();
        else
            history->go_back();
        // Also at either end: the current entry is shown again where it was left.
        BROWSER_HISTORY_ENTRY* entry = history->get_current_entry();
        if (!entry)
            return static_cast<WM_RESULT_CODE>(0);
        pending_folder() = entry->folder;
        pending_file = entry->file_name;
        reload_requested = true;
        navigating_history = true;
        restore_scroll_position = entry->scroll_position;
        // The entry's browser id: its place is kept there again, and a document kept
        // from that browser is shown as it was.
        reused_browser_id = entry->browser_id;
        return static_cast<WM_RESULT_CODE>(0);
    }
    follow_html_link(object, owner, command);
    return static_cast<WM_RESULT_CODE>(0);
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
        KWEL_STRING target = with_shown_report_folder(picture->link_target);
        open_report_link(target);
        return 0;
    }
    if (auto* list = dynamic_cast<HTML_LIST_BOX*>(object))
    {
        KWEL_STRING target =
            with_shown_report_folder(make_list_box_link(list->change_action.c_str(), list->selected_value));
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
    if (link->data_command != HTML_LINK_FOLLOW)
    {
        error_msgbox("BROWSER_PANEL::handle_callback - unknown html_link->data_command");
        return 0;
    }
    if (link->link_target.length() == 0)
        return 0;
    if (route_browser_address(link->link_target.c_str()) != BROWSER_ADDRESS::file)
        return 0;
    KWEL_STRING target = with_shown_report_folder(link->link_target);
    open_report_link(target);
    return 0;
}
