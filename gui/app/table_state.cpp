// The table's stored state and its saved views and filters: reading them when the
// table is built, writing the lists after every change and the state when the table
// goes or the program shuts down, and keeping the tables that share a list file in step.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "gui/app/page_selector.h"
#include "gui/app/table.h"
#include "gui/app/table_impl.h"
#include "gui/app/table_record_io.h"
#include "gui/widgets/wm_grid.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/message.h"

namespace table_impl
{
// The list is made on first use, so a table can register however early it is built. It is returned
// by reference, and callers change the one shared list.
std::vector<TABLE*>& live_tables()
{
    static std::vector<TABLE*> tables;
    return tables;
}

void register_table(TABLE* table)
{
    live_tables().push_back(table);
}

// Does nothing for a table that is not in the list.
void unregister_table(TABLE* table)
{
    std::vector<TABLE*>& tables = live_tables();
    tables.erase(std::remove(tables.begin(), tables.end(), table), tables.end());
}

// The smallest stored view (version, empty name, no columns, repeat, no categories,
// reserved values) and filter (version, empty name, no conditions): a count the bytes
// left cannot hold is refused before anything is made.
constexpr int32_t view_min_size = 1 + 4 + 4 + 2 + 4 + 16;
// This comes to 9 bytes, so with 100 bytes left a count of 11 passes (99) and 12 is refused (108).
constexpr int32_t filter_min_size = 1 + 4 + 4;

// A file holds something: it exists and is not empty.
bool file_has_data(const FOLDER& folder, const std::string& name)
{
    // An empty file counts as holding nothing, so load_views and load_filters treat it like a
    // missing one and do not mark it unreadable.
    FILE* f = folder.open_file(name.c_str(), "rb");
    if (f == nullptr)
        return false;
    const bool has = std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) > 0;
    std::fclose(f);
    return has;
}

// Runs the reader on the file; false when it does not open or the reader fails.
template <typename READER> bool read_data_file(const FOLDER& folder, const std::string& name, READER reader)
{
    DATA_FILE* file = folder.open_data_file(name.c_str(), DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return false;
    // The failure flag has to be asked for before the file is closed. It also catches a failed
    // read that the reader did not report.
    const bool ok = reader(file) && !file->has_failed();
    close_data_file(file);
    return ok;
}

// Writes a whole new file under a temporary name and renames it into place, so a
// failed or interrupted write keeps the old file whole.
template <typename WRITER> bool write_data_file(const FOLDER& folder, const std::string& name, WRITER writer)
{
    const std::string temporary = name + ".tmp";
    DATA_FILE* file = folder.open_data_file(temporary.c_str(), DATA_FILE_CREATE, DATA_FILE_MARKER);
    if (file == nullptr)
        return false;
    bool ok = writer(file);
    // Closing stands first so that it also happens after a failed writer. If closing fails, the
    // temporary file is not renamed over the old one.
    ok = close_data_file(file) && ok;
    ok = ok && folder.rename_file(temporary.c_str(), folder, name.c_str());
    if (!ok)
        folder.delete_file(temporary.c_str());
    return ok;
}

// Unlike a file, the device is rewritten in place: its old contents are gone before the writer
// starts, so a failed write leaves no earlier version there.
template <typename WRITER> bool write_device(MESSAGE* device, WRITER writer)
{
    device->clear();
    device->clear_failed();
    device->set_position(0, false);
    const bool ok = writer(device);
    return ok && !device->has_failed();
}

// For vectors that own their raw pointers; the vector is left empty and can be filled again.
template <typename T> void free_items(std::vector<T*>& items)
{
    for (T* item : items)
        delete item;
    items.clear();
}
} // namespace table_impl

namespace ti = table_impl;

int32_t TABLE::count_live_tables()
{
    return static_cast<int32_t>(ti::live_tables().size());
}

bool TABLE::store_all_tables()
{
    // The loop runs over a copy of the list, so its iterators stay valid if an owner's callback
    // creates a table meanwhile. store() stands before ok so that one failure does not keep the
    // remaining tables from being stored.
    bool ok = true;
    for (TABLE* table : std::vector<TABLE*>(ti::live_tables()))
        ok = table->store() && ok;
    return ok;
}

// The device is passed with the two state events and the menu with the two menu events; otherwise
// they are null. Without a callback nothing happens.
void TABLE::tell_owner(int32_t event, DATA_DEVICE* device, WM_SCREEN_OBJECT* menu)
{
    if (owner_callback != nullptr)
        owner_callback(this, event, 0, 0, owner_data, device, menu);
}

// ---- Records -------------------------------------------------------------------------------

bool TABLE::read_state(DATA_DEVICE* device)
{
    // Read aside and taken over only whole, so a damaged file leaves the defaults.
    TABLE_VIEW view;
    TABLE_FILTER filter;
    int32_t scroll = 0;
    int16_t page = 1;
    if (device == nullptr || !view.get_from_data_device(device) || !filter.get_from_data_device(device) ||
        !device->read_long(&scroll) || !device->read_short(&page))
        return false;
    // The stored columns and conditions may not match the table's present ones, so both records
    // are fitted to the template before they become current.
    view.merge_with_template(template_view());
    filter.remove_unknown_conditions(template_view());
    current_view.copy_from(view);
    // The count comes from storage, so it is brought into range before use. In the same way a
    // scroll of -5 becomes 0 and a page of 0 becomes 1 below.
    current_view.repeat_count = clamp_table_repeat_count(current_view.repeat_count);
    current_filter.copy_from(filter);
    kept_scroll_position = std::max<int32_t>(0, scroll);
    current_page = std::max<int16_t>(1, page);
    // The owner reads its own data from where the table's ends. If that fails the result is false,
    // but the table keeps the state it has already taken over.
    tell_owner(TABLE_EVENT_READ_STATE, device, nullptr);
    return !device->has_failed();
}

bool TABLE::write_state(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    // The order is view, filter, scroll, page, then the owner's data, and read_state must follow
    // it exactly. Each call stands before ok, so later parts are still written after a failure.
    bool ok = current_view.put_to_data_device(device);
    ok = current_filter.put_to_data_device(device) && ok;
    // Without a grid, the position kept earlier is written.
    if (grid != nullptr)
        kept_scroll_position = get_grid_scroll_from_top(*grid);
    ok = device->write_long(static_cast<uint32_t>(kept_scroll_position)) && ok;
    // A table without a page selector stores page 1.
    current_page = static_cast<int16_t>(page_selector != nullptr ? page_selector->current_page : 1);
    ok = device->write_short(static_cast<uint16_t>(current_page)) && ok;
    tell_owner(TABLE_EVENT_WRITE_STATE, device, nullptr);
    return ok && !device->has_failed();
}

bool TABLE::read_saved_views(DATA_DEVICE* device)
{
    int32_t count = 0;
    if (device == nullptr || !read_table_record_count(device, ti::view_min_size, &count))
        return false;
    // The views are gathered aside, and the old list is freed only after the last one has been
    // read, so a damaged record leaves saved_views as it was.
    std::vector<TABLE_VIEW*> read;
    for (int32_t i = 0; i < count; ++i)
    {
        // The unique_ptr frees a view that fails halfway; release hands a good one to the vector,
        // which free_items empties on failure.
        auto view = std::make_unique<TABLE_VIEW>();
        if (!view->get_from_data_device(device))
        {
            ti::free_items(read);
            return false;
        }
        read.push_back(view.release());
    }
    ti::free_items(saved_views);
    saved_views = std::move(read);
    return true;
}

bool TABLE::read_saved_filters(DATA_DEVICE* device)
{
    int32_t count = 0;
    if (device == nullptr || !read_table_record_count(device, ti::filter_min_size, &count))
        return false;
    // Gathered aside as in read_saved_views, so a bad filter record does not cost the table its
    // present list.
    std::vector<TABLE_FILTER*> read;
    for (int32_t i = 0; i < count; ++i)
    {
        auto filter = std::make_unique<TABLE_FILTER>();
        if (!filter->get_from_data_device(device))
        {
            ti::free_items(read);
            return false;
        }
        read.push_back(filter.release());
    }
    ti::free_items(saved_filters);
    saved_filters = std::move(read);
    return true;
}

bool TABLE::write_saved_views(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    // The count goes first, where read_table_record_count expects it. An empty list is written as
    // a count of 0, which reads back as a valid empty list.
    bool ok = device->write_long(static_cast<uint32_t>(saved_views.size()));
    for (TABLE_VIEW* v : saved_views)
        ok = v->put_to_data_device(device) && ok;
    return ok && !device->has_failed();
}

bool TABLE::write_saved_filters(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    bool ok = device->write_long(static_cast<uint32_t>(saved_filters.size()));
    for (TABLE_FILTER* f : saved_filters)
        ok = f->put_to_data_device(device) && ok;
    return ok && !device->has_failed();
}

// ---- Reading and writing the files ---------------------------------------------------------

void TABLE::load_stored()
{
    // A name whose file does not open does not fall back to the device.
    if (!storage.state_name.empty())
        ti::read_data_file(storage.folder, storage.state_name,
                           [this](DATA_DEVICE* d) { return read_state(d); });
    else if (storage.state_device != nullptr)
    {
        // The device may still stand at its end, or be marked failed, from an earlier use. An
        // empty one is not read, and the defaults stay.
        storage.state_device->set_position(0, false);
        storage.state_device->clear_failed();
        if (storage.state_device->get_size() > 0)
            read_state(storage.state_device);
    }
    // False because this is the first load: the lists are filled without marking a menu for
    // rebuilding.
    load_views(false);
    load_filters(false);
}

// Returns true if the list was read or the table has no store for it, and false if the stored list
// is missing, empty or damaged. A named file takes precedence over the device. With reload set, a
// successful read also marks the view menu, whose entries are numbered by list position.
bool TABLE::load_views(bool reload)
{
    bool ok = true;
    bool present = false;
    if (!storage.views_name.empty())
    {
        // Presence is found out separately from reading, because a missing file and a damaged one
        // both give false but must leave different values in views_unreadable.
        present = ti::file_has_data(storage.folder, storage.views_name);
        ok = present && ti::read_data_file(storage.folder, storage.views_name,
                                           [this](DATA_DEVICE* d) { return read_saved_views(d); });
    }
    else if (storage.views_device != nullptr)
    {
        storage.views_device->set_position(0, false);
        storage.views_device->clear_failed();
        present = storage.views_device->get_size() > 0;
        ok = present && read_saved_views(storage.views_device);
    }
    else
        return true;
    // A missing list is an empty one; one that is there and does not read is kept
    // apart from the next write.
    views_unreadable = present && !ok;
    if (reload && ok && (flags & TABLE_VIEW_MENU) != 0)
        pending_work |= ti::PENDING_VIEW_MENU;
    return ok;
}

// Follows the same rules as load_views, for the filter list and its own flag.
bool TABLE::load_filters(bool reload)
{
    bool ok = true;
    bool present = false;
    if (!storage.filters_name.empty())
    {
        present = ti::file_has_data(storage.folder, storage.filters_name);
        ok = present && ti::read_data_file(storage.folder, storage.filters_name,
                                           [this](DATA_DEVICE* d) { return read_saved_filters(d); });
    }
    else if (storage.filters_device != nullptr)
    {
        storage.filters_device->set_position(0, false);
        storage.filters_device->clear_failed();
        present = storage.filters_device->get_size() > 0;
        ok = present && read_saved_filters(storage.filters_device);
    }
    else
        return true;
    // An absent or empty list gives false here although ok is false as well, so save_filters has
    // nothing to move aside.
    filters_unreadable = present && !ok;
    if (reload && ok && (flags & TABLE_FILTER_MENU) != 0)
        pending_work |= ti::PENDING_FILTER_MENU;
    return ok;
}

// Writes the list to the file and to the device if the table has both, then has the other tables
// that share it read it again. A failure is remembered in views_unwritten, which makes store try
// again and keeps reloads from replacing the list in memory.
bool TABLE::save_views()
{
    bool ok = true;
    if (!storage.views_name.empty())
    {
        // A file this table could not read may still mean something to the user: it
        // is moved aside, not overwritten.
        if (views_unreadable)
            storage.folder.rename_file(storage.views_name.c_str(), storage.folder,
                                       (storage.views_name + ".unreadable").c_str());
        // Cleared before the write, so a retry after a failed write does not try to move the file
        // aside again.
        views_unreadable = false;
        ok = ti::write_data_file(storage.folder, storage.views_name,
                                 [this](DATA_DEVICE* d) { return write_saved_views(d); });
    }
    if (storage.views_device != nullptr)
        ok =
            ti::write_device(storage.views_device, [this](DATA_DEVICE* d) { return write_saved_views(d); }) &&
            ok;
    views_unwritten = !ok;
    // Only after a complete write, as the others would otherwise read an old or partial list. A
    // table with unwritten views of its own is passed over, because the reload would discard them.
    // load_views never saves, so the tables cannot set each other off in a loop.
    if (ok)
        for (TABLE* other : ti::live_tables())
            if (other != this && other->storage.shares_views_with(storage) && !other->views_unwritten)
                other->load_views(true);
    return ok;
}

// Works like save_views, with the filter list and its own flags.
bool TABLE::save_filters()
{
    bool ok = true;
    if (!storage.filters_name.empty())
    {
        if (filters_unreadable)
            storage.folder.rename_file(storage.filters_name.c_str(), storage.folder,
                                       (storage.filters_name + ".unreadable").c_str());
        filters_unreadable = false;
        ok = ti::write_data_file(storage.folder, storage.filters_name,
                                 [this](DATA_DEVICE* d) { return write_saved_filters(d); });
    }
    if (storage.filters_device != nullptr)
        ok = ti::write_device(storage.filters_device,
                              [this](DATA_DEVICE* d) { return write_saved_filters(d); }) &&
             ok;
    // As long as this is set, reloads started by other tables leave this list alone, and store
    // tries the write again.
    filters_unwritten = !ok;
    if (ok)
        for (TABLE* other : ti::live_tables())
            if (other != this && other->storage.shares_filters_with(storage) && !other->filters_unwritten)
                other->load_filters(true);
    return ok;
}

// Writes the state to each store the table has. A table with nowhere to store anything returns
// true.
bool TABLE::store()
{
    bool ok = true;
    if (!storage.state_name.empty())
        ok = ti::write_data_file(storage.folder, storage.state_name,
                                 [this](DATA_DEVICE* d) { return write_state(d); });
    if (storage.state_device != nullptr)
        ok = ti::write_device(storage.state_device, [this](DATA_DEVICE* d) { return write_state(d); }) && ok;
    // The lists were written when they changed; only a write that failed is tried again.
    if (views_unwritten)
        ok = save_views() && ok;
    if (filters_unwritten)
        ok = save_filters() && ok;
    return ok;
}

// ---- The lists -------------------------------------------------------------------------------

void TABLE::add_view(const TABLE_VIEW& view)
{
    // Another table may have saved into the shared file since this one read it.
    if (!views_unwritten)
        load_views(true);
    // The reload above frees the old list, so the view passed in must not be one of saved_views.
    // The current view is fine, as the reload does not touch it.
    auto* copy = new TABLE_VIEW();
    copy->copy_from(view);
    saved_views.push_back(copy);
    save_views();
    if ((flags & TABLE_VIEW_MENU) != 0)
        pending_work |= ti::PENDING_VIEW_MENU;
}

void TABLE::add_filter(const TABLE_FILTER& filter)
{
    if (!filters_unwritten)
        load_filters(true);
    // As in add_view, the filter passed in must not come from saved_filters, whose objects the
    // reload may just have freed.
    auto* copy = new TABLE_FILTER();
    copy->copy_from(filter);
    saved_filters.push_back(copy);
    save_filters();
    if ((flags & TABLE_FILTER_MENU) != 0)
        pending_work |= ti::PENDING_FILTER_MENU;
}

void TABLE::add_preset_view(const TABLE_VIEW& view)
{
    // Presets live in memory and are not written with the saved views. A new one raises the menu
    // number of each saved view by one, so an existing menu has to be rebuilt.
    auto* copy = new TABLE_VIEW();
    copy->copy_from(view);
    preset_views.push_back(copy);
    if ((flags & TABLE_VIEW_MENU) != 0)
        pending_work |= ti::PENDING_VIEW_MENU;
}

void TABLE::add_preset_filter(const TABLE_FILTER& filter)
{
    auto* copy = new TABLE_FILTER();
    copy->copy_from(filter);
    preset_filters.push_back(copy);
    if ((flags & TABLE_FILTER_MENU) != 0)
        pending_work |= ti::PENDING_FILTER_MENU;
}

void TABLE::replace_saved_views(const std::vector<TABLE_VIEW*>& views)
{
    // Copied in full before the old list is freed, so the caller keeps its own objects and may
    // even pass saved_views itself. The stored list is not read again first: the list passed in
    // replaces it whole.
    std::vector<TABLE_VIEW*> copies;
    for (const TABLE_VIEW* v : views)
    {
        copies.push_back(new TABLE_VIEW());
        copies.back()->copy_from(*v);
    }
    ti::free_items(saved_views);
    saved_views = std::move(copies);
    save_views();
    if ((flags & TABLE_VIEW_MENU) != 0)
        pending_work |= ti::PENDING_VIEW_MENU;
}

void TABLE::replace_saved_filters(const std::vector<TABLE_FILTER*>& filters)
{
    // As with the views, the copies are finished before the old filters are freed.
    std::vector<TABLE_FILTER*> copies;
    for (const TABLE_FILTER* f : filters)
    {
        copies.push_back(new TABLE_FILTER());
        copies.back()->copy_from(*f);
    }
    ti::free_items(saved_filters);
    saved_filters = std::move(copies);
    save_filters();
    if ((flags & TABLE_FILTER_MENU) != 0)
        pending_work |= ti::PENDING_FILTER_MENU;
}

bool TABLE::is_current_view_stored() const
{
    // Each stored view is fitted to the template in a scratch copy before comparing, as read_state
    // does with the current one. Otherwise a view saved with other columns would look different
    // from itself once applied. The stored views are not changed.
    TABLE_VIEW merged;
    for (const std::vector<TABLE_VIEW*>* list : {&preset_views, &saved_views})
        for (const TABLE_VIEW* v : *list)
        {
            merged.copy_from(*v);
            merged.merge_with_template(template_view());
            if (current_view.is_equal(merged))
                return true;
        }
    return false;
}

bool TABLE::is_current_filter_stored() const
{
    // With no conditions there is nothing to lose, so picking another filter asks no question and
    // "Save Filter..." stays disabled.
    if (current_filter.get_condition_count() == 0)
        return true;
    TABLE_FILTER known;
    for (const std::vector<TABLE_FILTER*>* list : {&preset_filters, &saved_filters})
        for (const TABLE_FILTER* f : *list)
        {
            // Conditions that the table does not know are dropped from the scratch copy first,
            // since they would make an otherwise equal filter look different.
            known.copy_from(*f);
            known.remove_unknown_conditions(template_view());
            if (current_filter.is_equal(known))
                return true;
        }
    return false;
}

// One view with an icon is enough to give the whole menu the icon styles.
bool TABLE::has_view_icons() const
{
    for (const std::vector<TABLE_VIEW*>* list : {&preset_views, &saved_views})
        for (const TABLE_VIEW* v : *list)
            if (v->icon.get_width() > 0)
                return true;
    return false;
}

// As for views, a single icon among the presets or saved filters decides the style of the whole
// menu.
bool TABLE::has_filter_icons() const
{
    for (const std::vector<TABLE_FILTER*>* list : {&preset_filters, &saved_filters})
        for (const TABLE_FILTER* f : *list)
            if (f->icon.get_width() > 0)
                return true;
    return false;
}
