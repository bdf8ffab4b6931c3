/*
 * Keeps the remembered page links in one global object and moves them to and from the open game's
 * folder. The APP_FRAMEWORK methods change or copy out entries in memory; nothing reaches disk
 * until a save method runs. A save finds the link folder, then hands a writer function to
 * write_linked_file, which picks the temporary name and the way it is put in place. A load fills
 * the same object and sets a flag per file when the read stopped short, and the next save of that
 * file acts on the flag. Back and Next rebuild a page from the history's link and leave flags for
 * the page code to read.
 */
#include "app/framework/page_link_lists.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/bounded_read.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/database/database_save_set.h"
#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "platform/folder.h"

PAGE_LINK_LISTS page_link_lists;

// Puts every field back to its starting value. The loads leave a list alone when its file is
// missing, so without this, or the two free methods, entries of one game would stay on in the
// next.
void reset_page_link_lists()
{
    page_link_lists.current_link = PAGE_LINK();
    page_link_lists.home_link = PAGE_LINK();
    page_link_lists.default_link = PAGE_LINK();
    page_link_lists.recent.clear();
    page_link_lists.bookmarks.clear();
    page_link_lists.back_or_forward = false;
    page_link_lists.keep_list_state = false;
    page_link_lists.recent_unreadable = false;
    page_link_lists.bookmarks_unreadable = false;
}

namespace page_link_lists_impl
{
// Loads and saves share these names, so changing one makes the files of existing games go unfound.
constexpr const char* RECENT_FILE = "recent_page_links";
constexpr const char* BOOKMARK_FILE = "bookmark_page_links";
constexpr const char* LINK_FOLDER = "page_links";

// Returns the position of the first equal entry, or -1, which callers must test before using the
// result as an index.
int32_t find_equal(const std::vector<PAGE_LINK>& list, const PAGE_LINK& link)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].is_equal(link))
            return static_cast<int32_t>(i);
    return -1;
}

// The page_links folder of the open game (created for writing).
bool game_link_folder(FOLDER* out, bool create, bool need_loaded)
{
    // The saves ask for a loaded game, so half-loaded state is not written out. The loads do not,
    // so they can run before game_loaded is set.
    DATABASE* game = db;
    if (game == nullptr || game->game_folder == nullptr || (need_loaded && !game->game_loaded))
        return false;
    *out = *game->game_folder;
    // The caller's own FOLDER is the one moved down, not the game's. With create false, a game
    // that has no link folder yet ends here with false.
    return out->enter(LINK_FOLDER, create);
}

// Writes through a temporary name renamed into place, or, inside a save, under the
// save's own temporary name so the save commits it with the game's other files. A file
// that did not read whole is moved aside first, as the tables do with their views.
bool write_linked_file(const FOLDER& folder, const char* name, bool (*writer)(const FOLDER&, const char*),
                       bool& unreadable)
{
    // The flag belongs to the caller's list and is passed by reference, so what is decided here
    // carries over to the next save.
    if (unreadable)
    {
        const std::string aside = std::string(name) + ".unreadable";
        // For the recent pages this renames recent_page_links to recent_page_links.unreadable. If
        // that fails, the flag stays set and the next save tries again.
        if (!folder.rename_file(name, folder, aside.c_str()))
        {
            error_msgbox(("APP_FRAMEWORK::write_linked_file - could not keep the unreadable " + std::string(name) +
                          " aside; it is not written over")
                             .c_str());
            return false;
        }
        // Cleared once the old file is out of the way. Were it left set, the next save would move
        // the newly written file aside too, onto the name of the one being kept.
        unreadable = false;
    }
    // With a save set active, the file is only written here and not renamed. A failure must be
    // marked on the set, because the two save methods ignore this function's result.
    if (DATABASE_SAVE_SET* set = db != nullptr ? get_database_save_set(db) : nullptr)
    {
        const std::string temporary = set->add_folder_file(folder, name);
        if (temporary.empty() || !writer(folder, temporary.c_str()))
        {
            set->mark_failed();
            return false;
        }
        return true;
    }
    const std::string temporary = std::string(name) + ".tmp";
    // The rename runs only after the writer has succeeded, and the writers count a failed close as
    // failure. Until then the previous file stays under its real name, so an interrupted write
    // leaves it readable.
    bool ok = writer(folder, temporary.c_str()) && folder.rename_file(temporary.c_str(), folder, name);
    // Removes what a failed write or rename left under the temporary name.
    if (!ok)
        folder.delete_file(temporary.c_str());
    return ok;
}
} // namespace page_link_lists_impl

namespace pll = page_link_lists_impl;

// ---- The global links ------------------------------------------------------------------

bool APP_FRAMEWORK::get_current_page_link(PAGE_LINK* out)
{
    // Page id 0 marks a link that was never set; out is then left as it was.
    if (out == nullptr || page_link_lists.current_link.page_id == 0)
        return false;
    out->copy_from(page_link_lists.current_link);
    return true;
}

void APP_FRAMEWORK::set_current_page_link(const PAGE_LINK& link)
{
    page_link_lists.current_link.copy_from(link);
    // The database overview stands in the content area while one game gives way to
    // another (and after a cancelled new game): shown first in a game that has no home
    // link yet, it would become that game's starting page, so only a page the user
    // asks for makes it one.
    if (page_link_lists.home_link.page_id == 0 && link.page_id != PAGE_ID_NEW_GAME &&
        link.page_id != PAGE_ID_DATABASE_INFO)
        page_link_lists.home_link.copy_from(link);
    // The default link takes the first page of any kind, unlike the home link. If the database
    // overview is shown first and a team page second, the default link is the overview and the
    // home link is the team page.
    if (page_link_lists.default_link.page_id == 0)
        page_link_lists.default_link.copy_from(link);
}

void APP_FRAMEWORK::get_home_page_link(PAGE_LINK* link)
{
    // Equality leaves out the title, so a caller's link that is already equal keeps its own title
    // here.
    if (link != nullptr && !link->is_equal(page_link_lists.home_link))
        link->copy_from(page_link_lists.home_link);
}

void APP_FRAMEWORK::set_home_page_link(const PAGE_LINK& link)
{
    if (!link.is_equal(page_link_lists.home_link))
        page_link_lists.home_link.copy_from(link);
}

void APP_FRAMEWORK::get_default_page_link(PAGE_LINK* link)
{
    if (link != nullptr && !link->is_equal(page_link_lists.default_link))
        link->copy_from(page_link_lists.default_link);
}

// ---- Recent pages and bookmarks ---------------------------------------------------------

bool APP_FRAMEWORK::add_recent_page_link(const PAGE_LINK& link)
{
    // The new game page is not recorded, and false tells the caller so.
    if (link.page_id == PAGE_ID_NEW_GAME)
        return false;
    std::vector<PAGE_LINK>& list = page_link_lists.recent;
    const int32_t found = pll::find_equal(list, link);
    // Already the newest entry, so the order is right as it stands.
    if (found == 0)
        return true;
    // Moves the entry to the front. It is copied first because erase would invalidate a reference
    // into the list. With A, B, C in the list, adding C gives C, A, B.
    if (found > 0)
    {
        // The entry keeps its own title.
        PAGE_LINK moved(list[static_cast<size_t>(found)]);
        list.erase(list.begin() + found);
        list.insert(list.begin(), moved);
        return true;
    }
    // A longer list read from a file keeps its length.
    if (static_cast<int32_t>(list.size()) >= RECENT_PAGE_LINK_LIMIT)
        list.pop_back();
    // At the limit, 15 entries drop to 14 and come back to 15. A list of 20 read from a file goes
    // to 19 and back to 20.
    list.insert(list.begin(), link);
    return true;
}

bool APP_FRAMEWORK::get_recent_page_link(int32_t index, PAGE_LINK* out)
{
    const std::vector<PAGE_LINK>& list = page_link_lists.recent;
    // An index past the end is refused without a message, so a caller can count up from 0 until
    // this returns false.
    if (out == nullptr || index < 0 || index >= static_cast<int32_t>(list.size()))
        return false;
    out->copy_from(list[static_cast<size_t>(index)]);
    return true;
}

bool APP_FRAMEWORK::remove_recent_page_link(int32_t index)
{
    std::vector<PAGE_LINK>& list = page_link_lists.recent;
    if (index < 0 || index >= static_cast<int32_t>(list.size()))
    {
        error_msgbox("APP_FRAMEWORK::remove_recent_page_link - invalid index");
        return false;
    }
    // Later entries move down by one, so an index taken before this call may now name a different
    // page.
    list.erase(list.begin() + index);
    return true;
}

void APP_FRAMEWORK::free_recent_page_links() { page_link_lists.recent.clear(); }

bool APP_FRAMEWORK::add_bookmark_page_link(const PAGE_LINK& link)
{
    std::vector<PAGE_LINK>& list = page_link_lists.bookmarks;
    const int32_t found = pll::find_equal(list, link);
    // A bookmark that exists is overwritten where it stands, so it keeps its place in the user's
    // order but takes the new link's contents. The recent list does the opposite: it moves the
    // entry and keeps the old title.
    if (found >= 0)
        list[static_cast<size_t>(found)].copy_from(link);
    else
        list.push_back(link);
    return true;
}

bool APP_FRAMEWORK::get_bookmark_page_link(int32_t index, PAGE_LINK* out)
{
    const std::vector<PAGE_LINK>& list = page_link_lists.bookmarks;
    // Unlike the recent list, a bad index is reported to the user here, so callers must know the
    // valid range beforehand.
    if (index < 0 || index >= static_cast<int32_t>(list.size()))
    {
        error_msgbox("APP_FRAMEWORK::get_bookmark_page_link - invalid index");
        return false;
    }
    if (out == nullptr)
    {
        error_msgbox("APP_FRAMEWORK::get_bookmark_page_link - invalid bookmark page links");
        return false;
    }
    out->copy_from(list[static_cast<size_t>(index)]);
    return true;
}

bool APP_FRAMEWORK::remove_bookmark_page_link(int32_t index)
{
    std::vector<PAGE_LINK>& list = page_link_lists.bookmarks;
    if (index < 0 || index >= static_cast<int32_t>(list.size()))
    {
        error_msgbox("APP_FRAMEWORK::remove_bookmark_page_link - invalid index");
        return false;
    }
    list.erase(list.begin() + index);
    return true;
}

void APP_FRAMEWORK::free_bookmark_page_links() { page_link_lists.bookmarks.clear(); }

// ---- The files ---------------------------------------------------------------------------

bool write_recent_page_links(const FOLDER& folder, const char* file_name)
{
    DATA_FILE* file = folder.open_data_file(file_name, DATA_FILE_CREATE, DATA_FILE_MARKER);
    if (file == nullptr)
        return false;
    std::vector<PAGE_LINK>& list = page_link_lists.recent;
    // The count comes first because the reader relies on it to know how many links follow. Three
    // recent pages give the number 3 and then three links, newest first.
    bool ok = file->write_short(static_cast<uint16_t>(list.size()));
    if (!ok)
        error_msgbox("APP_FRAMEWORK::save_recent_page_links - unable to write number of recent page links to file");
    for (size_t i = 0; ok && i < list.size(); ++i)
        if (!list[i].put_to_data_device(file))
        {
            error_msgbox("APP_FRAMEWORK::save_recent_page_links - unable to write page link to file");
            ok = false;
        }
    // The close stands first in the condition so that it runs even after a failed write. A close
    // that fails also makes the whole write fail, which keeps the file from being renamed into
    // place.
    return close_data_file(file) && ok;
}

bool write_bookmark_page_links(const FOLDER& folder, const char* file_name)
{
    DATA_FILE* file = folder.open_data_file(file_name, DATA_FILE_CREATE, DATA_FILE_MARKER);
    if (file == nullptr)
    {
        error_msgbox("APP_FRAMEWORK::save_bookmark_page_links - unable to open data file");
        return false;
    }
    std::vector<PAGE_LINK>& list = page_link_lists.bookmarks;
    bool ok = file->write_short(static_cast<uint16_t>(list.size()));
    if (!ok)
        error_msgbox("APP_FRAMEWORK::save_bookmark_page_links - unable to write number of bookmark page to file");
    for (size_t i = 0; ok && i < list.size(); ++i)
        if (!list[i].put_to_data_device(file))
        {
            error_msgbox("APP_FRAMEWORK::save_bookmark_page_links - unable to write page link to file");
            ok = false;
        }
    // The home and default links follow the bookmarks without a count or tag of their own. The
    // reader tells them apart by position alone, so this order must match
    // read_bookmark_page_links.
    if (ok && !page_link_lists.home_link.put_to_data_device(file))
    {
        error_msgbox("APP_FRAMEWORK::save_bookmark_page_links - unable to write starting page link to file");
        ok = false;
    }
    if (ok && !page_link_lists.default_link.put_to_data_device(file))
    {
        error_msgbox("APP_FRAMEWORK::save_bookmark_page_links - unable to write default page link to file");
        ok = false;
    }
    return close_data_file(file) && ok;
}

namespace page_link_lists_impl
{
// The count and that many links; a count beyond what the bytes left can hold is damage.
// Keeps the links read before a failure. False when the file did not read whole.
bool read_link_list(DATA_FILE* file, std::vector<PAGE_LINK>& list, const char* method, const char* what)
{
    // Reached only with an open file, which is why a missing file leaves the old list in place
    // while an unreadable count leaves it empty.
    list.clear();
    int16_t count = 0;
    if (!file->read_short(&count))
    {
        error_msgbox((std::string("APP_FRAMEWORK::") + method + " - unable to read number of " + what +
                      " page links from file")
                         .c_str());
        return false;
    }
    // A huge count is not refused here: the links read one by one until the file ends,
    // so the list keeps what the file holds and the shortfall is reported.
    if (count < 0)
    {
        error_msgbox((std::string("APP_FRAMEWORK::") + method + " - invalid number of " + what + " page links").c_str());
        return false;
    }
    // If the count says 10 and the file ends after 4 links, the list holds those 4 and false is
    // returned. The caller then sets its flag, and the next save moves the file aside.
    for (int16_t i = 0; i < count; ++i)
    {
        PAGE_LINK link;
        if (!link.get_from_data_device(file))
        {
            error_msgbox((std::string("APP_FRAMEWORK::") + method + " - unable to read page link from file").c_str());
            return false;
        }
        list.push_back(link);
    }
    return true;
}
} // namespace page_link_lists_impl

void read_recent_page_links(const FOLDER& folder)
{
    // Cleared before the open, so that a missing file does not inherit the flag of a file read
    // earlier.
    page_link_lists.recent_unreadable = false;
    DATA_FILE* file = folder.open_data_file(pll::RECENT_FILE, DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return;
    page_link_lists.recent_unreadable =
        !pll::read_link_list(file, page_link_lists.recent, "load_recent_page_links", "recent");
    close_data_file(file);
}

void read_bookmark_page_links(const FOLDER& folder)
{
    page_link_lists.bookmarks_unreadable = false;
    DATA_FILE* file = folder.open_data_file(pll::BOOKMARK_FILE, DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return;
    // Becomes true only after the bookmarks, the home link and the default link have all been
    // read.
    bool whole = false;
    if (pll::read_link_list(file, page_link_lists.bookmarks, "load_bookmark_page_links", "bookmark"))
    {
        // Read into a local first, so a failed read leaves the home link already in memory
        // untouched.
        PAGE_LINK home;
        if (!home.get_from_data_device(file))
            error_msgbox("APP_FRAMEWORK::load_bookmark_page_links - unable to read starting page link from file");
        else
        {
            // Taken over even if the default link then fails to read. In that case the bookmarks
            // and the home link come from the file, the default link keeps its former value, and
            // the file is flagged.
            page_link_lists.home_link = home;
            PAGE_LINK first;
            if (!first.get_from_data_device(file))
                error_msgbox("APP_FRAMEWORK::load_bookmark_page_links - unable to read default page link from file");
            else
            {
                page_link_lists.default_link = first;
                whole = true;
            }
        }
    }
    page_link_lists.bookmarks_unreadable = !whole;
    close_data_file(file);
}

void APP_FRAMEWORK::save_recent_page_links()
{
    FOLDER folder;
    // With no loaded game, or no folder to write in, this does nothing and gives no message.
    if (pll::game_link_folder(&folder, true, true))
        pll::write_linked_file(folder, pll::RECENT_FILE, write_recent_page_links, page_link_lists.recent_unreadable);
}

void APP_FRAMEWORK::save_bookmark_page_links()
{
    FOLDER folder;
    // Having no loaded game is an ordinary case and passes silently. Testing it first means the
    // message below is shown only when the folder itself could not be entered.
    if (!db || !db->game_loaded || db->game_folder == nullptr)
        return;
    if (!pll::game_link_folder(&folder, true, true))
    {
        error_msgbox("APP_FRAMEWORK::save_bookmark_page_links - unable to move down into page links directory");
        return;
    }
    pll::write_linked_file(folder, pll::BOOKMARK_FILE, write_bookmark_page_links, page_link_lists.bookmarks_unreadable);
}

void APP_FRAMEWORK::load_recent_page_links()
{
    FOLDER folder;
    // Does not create the folder, so loading a game that never saved links leaves its folder
    // unchanged and the list as it was.
    if (pll::game_link_folder(&folder, false, false))
        read_recent_page_links(folder);
}

void APP_FRAMEWORK::load_bookmark_page_links()
{
    FOLDER folder;
    if (pll::game_link_folder(&folder, false, false))
        read_bookmark_page_links(folder);
}

// ---- Back and Next ----------------------------------------------------------------------

WM_RESULT_CODE APP_FRAMEWORK::move_in_page_history(int32_t direction)
{
    // Set before the early returns, so it holds even when there is nowhere to go.
    page_link_lists.keep_list_state = true;
    BROWSER_HISTORY* history = page_history;
    if (history == nullptr)
        return 0;
    // Direction 0 goes forward; any other value goes back.
    if (!(direction == 0 ? history->go_forward() : history->go_back()))
        return 0;
    BROWSER_HISTORY_ENTRY* entry = history->get_current_entry();
    if (entry == nullptr || !entry->is_page)
        return 0;
    // The browser-panel cases (a file shown in a page's own panel) come with the
    // browser page; until then an entry is rebuilt from its page link.
    PAGE_LINK link;
    // Works on a copy, because building a page may read through or change the link, and the
    // history's own entry must stay usable for the next Back or Next.
    link.copy_from(entry->page_link);
    // Must be set before create_page, since the page code that looks at it runs inside that call.
    // A failed build takes it back; a successful one leaves it set on return.
    page_link_lists.back_or_forward = true;
    if (!link.create_page())
    {
        page_link_lists.back_or_forward = false;
        return 0;
    }
    return WM_RESULT_SHOW_AREAS;
}
