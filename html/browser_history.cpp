/*
 * Keeps the visited pages of a browser as an owned list of entries with a cursor on the one being
 * shown, and moves that cursor for back and forward. A new visit first drops the entries after the
 * cursor, then either reuses the newest entry when it shows the same thing or appends another, so
 * the cursor ends on the last entry. The getters read the entry under the cursor and answer a
 * neutral value when there is none. Scroll positions come back by browser number, searched through
 * the four shared histories.
 */
#include "html/browser_history.h"
#include "html/browser_panel.h"

BROWSER_HISTORY* page_history = nullptr;
BROWSER_HISTORY* panel_history_1 = nullptr;
BROWSER_HISTORY* panel_history_2 = nullptr;
BROWSER_HISTORY* panel_history_3 = nullptr;

BROWSER_HISTORY_ENTRY::BROWSER_HISTORY_ENTRY(const PAGE_LINK& link, const BROWSER_SHOWN* browser, PAGE_BASE* owner)
    : folder("$APP")
{
    page_link.copy_from(link);
    is_page = 1;
    page = owner;
    take_browser(browser);
}

BROWSER_HISTORY_ENTRY::BROWSER_HISTORY_ENTRY(const BROWSER_SHOWN* browser, PAGE_BASE* owner) : folder("$APP")
{
    page = owner;
    take_browser(browser);
}

void BROWSER_HISTORY_ENTRY::take_browser(const BROWSER_SHOWN* browser)
{
    // Without a browser the entry keeps its "$APP" folder and is not marked as a file, so it
    // stands for a page link alone.
    if (browser == nullptr)
        return;
    is_file = 1;
    browser_id = browser->browser_id;
    folder = browser->folder;
    file_name = browser->file_name.c_str();
    scroll_position = browser->scroll_position;
}

void BROWSER_HISTORY_ENTRY::set_file_name(const char* text) { file_name = text != nullptr ? text : ""; }

std::string BROWSER_HISTORY_ENTRY::get_full_path() const
{
    // An empty name gives an empty path, not the folder's own: this is what lets an entry made
    // without a browser equal full_path_of(nullptr) in the duplicate checks.
    if (file_name.length() == 0)
        return std::string();
    return folder.get_path(file_name.c_str());
}

namespace
{
std::string full_path_of(const BROWSER_SHOWN* browser)
{
    if (browser == nullptr)
        return std::string();
    return browser->folder.get_path(browser->file_name.c_str());
}
} // namespace

void BROWSER_HISTORY::clear()
{
    entries.clear();
    cursor = -1;
}

void BROWSER_HISTORY::cut_after_cursor()
{
    // With five entries and the cursor at 1, entries 2 to 4 go and the cursor's entry becomes the
    // newest, which the callers then compare with the new visit.
    if (cursor >= 0 && cursor + 1 < get_count())
        entries.erase(entries.begin() + cursor + 1, entries.end());
}

BROWSER_HISTORY_ENTRY* BROWSER_HISTORY::append(std::unique_ptr<BROWSER_HISTORY_ENTRY> entry)
{
    // At the limit the oldest entry is deleted, and pointers to it die with it. The others only
    // shift their index; their addresses stay, as the list holds pointers. The cursor is therefore
    // set after both changes.
    if (get_count() >= BROWSER_HISTORY_LIMIT)
        entries.erase(entries.begin());
    entries.push_back(std::move(entry));
    cursor = get_count() - 1;
    return entries.back().get();
}

BROWSER_HISTORY_ENTRY* BROWSER_HISTORY::add_entry(const PAGE_LINK& link, const BROWSER_SHOWN* browser,
                                                  PAGE_BASE* page)
{
    cut_after_cursor();
    if (!entries.empty())
    {
        // Only the newest entry is compared, so the same page may stand in the list again further
        // back. A match returns the old entry with its stored scroll position and browser number
        // untouched.
        const BROWSER_HISTORY_ENTRY& newest = *entries.back();
        if (newest.page_link.page_id == link.page_id && newest.page_link.equals(link) &&
            newest.get_full_path() == full_path_of(browser))
        {
            cursor = get_count() - 1;
            return entries.back().get();
        }
    }
    return append(std::make_unique<BROWSER_HISTORY_ENTRY>(link, browser, page));
}

BROWSER_HISTORY_ENTRY* BROWSER_HISTORY::add_browser_entry(const BROWSER_SHOWN* browser, PAGE_BASE* page)
{
    cut_after_cursor();
    // The path alone decides here, so a newest entry that also carries a page link is reused too.
    if (!entries.empty() && entries.back()->get_full_path() == full_path_of(browser))
    {
        cursor = get_count() - 1;
        return entries.back().get();
    }
    return append(std::make_unique<BROWSER_HISTORY_ENTRY>(browser, page));
}

bool BROWSER_HISTORY::go_forward()
{
    if (cursor < 0 || cursor + 1 >= get_count())
        return false;
    ++cursor;
    return true;
}

bool BROWSER_HISTORY::go_back()
{
    if (cursor <= 0)
        return false;
    --cursor;
    return true;
}

BROWSER_HISTORY_ENTRY* BROWSER_HISTORY::get_entry(int32_t index) const
{
    return index >= 0 && index < get_count() ? entries[static_cast<size_t>(index)].get() : nullptr;
}

BROWSER_HISTORY_ENTRY* BROWSER_HISTORY::get_current_entry() const { return get_entry(cursor); }

int32_t BROWSER_HISTORY::get_current_scroll_position() const
{
    const BROWSER_HISTORY_ENTRY* e = get_current_entry();
    return e != nullptr ? e->scroll_position : -1;
}

int32_t BROWSER_HISTORY::get_current_browser_id() const
{
    const BROWSER_HISTORY_ENTRY* e = get_current_entry();
    return e != nullptr ? e->browser_id : -1;
}

bool BROWSER_HISTORY::is_current_file_entry() const
{
    const BROWSER_HISTORY_ENTRY* e = get_current_entry();
    return e != nullptr && e->is_file != 0;
}

bool BROWSER_HISTORY::is_current_page_entry() const
{
    const BROWSER_HISTORY_ENTRY* e = get_current_entry();
    return e != nullptr && e->is_page != 0;
}

bool BROWSER_HISTORY::get_current_page_link(PAGE_LINK* link) const
{
    const BROWSER_HISTORY_ENTRY* e = get_current_entry();
    if (e == nullptr || link == nullptr)
        return false;
    link->copy_from(e->page_link);
    return true;
}

const char* BROWSER_HISTORY::get_current_file_name() const
{
    const BROWSER_HISTORY_ENTRY* e = get_current_entry();
    return e != nullptr ? e->file_name.c_str() : nullptr;
}

bool BROWSER_HISTORY::update_page_link(const PAGE_LINK& link, const BROWSER_HISTORY_ENTRY* entry)
{
    // The pointer is only compared, not dereferenced, until it is found in the list, so one whose
    // entry was dropped meanwhile is not read.
    for (auto& e : entries)
        if (e.get() == entry)
        {
            if (!e->is_page)
                return false;
            e->page_link.assign(link);
            return true;
        }
    return false;
}

bool BROWSER_HISTORY::set_scroll_position(int32_t browser_id, int32_t value)
{
    // Keeps the -1 that get_current_browser_id answers for "no entry" from matching anything.
    if (browser_id < 0)
        return false;
    for (auto& e : entries)
        if (e->browser_id == browser_id)
        {
            e->scroll_position = value;
            return true;
        }
    return false;
}

void BROWSER_HISTORY::store_scroll_position(int32_t browser_id, int32_t value)
{
    // The first history that knows the number takes the value and the search ends; histories not
    // created are skipped.
    for (BROWSER_HISTORY* list : {page_history, panel_history_1, panel_history_2, panel_history_3})
        if (list != nullptr && list->set_scroll_position(browser_id, value))
            return;
}

void free_browser_histories()
{
    // The documents kept for Back go with the histories that lead to them.
    BROWSER_PANEL::free_kept_pages();
    // Goes through the addresses of the globals so that they become null themselves:
    // store_scroll_position then skips them, and a second call deletes nothing.
    for (BROWSER_HISTORY** list : {&page_history, &panel_history_1, &panel_history_2, &panel_history_3})
    {
        delete *list;
        *list = nullptr;
    }
}
