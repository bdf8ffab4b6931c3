/*
 * Builds, reorders, sorts and stores the column layout of a table. The columns vector holds the
 * data, while display_order and sort_order are lists of indices into it, derived from each
 * column's visible, position and sort_priority fields. Code that changes those fields directly
 * must rebuild the matching list before the view is read by display or sort position. A stored
 * record holds little more than ids and the user's choices, so a view that has been read needs
 * merge_with_template before its captions, widths and categories are usable.
 */
#include "gui/app/table_view.h"

#include <algorithm>

#include "gui/app/table_filter.h"
#include "gui/app/table_record_io.h"
#include "platform/data_device.h"

namespace table_view_impl
{
// The column and category readers treat version bytes up to 1 as the long layout with texts and
// 32-bit numbers, and higher ones as the short layout that is written now.
constexpr uint8_t view_version = 1;
constexpr uint8_t column_version = 2;
constexpr uint8_t category_version = 2;
// The smallest records: a version 2 column (version, id, visible, position, sort
// priority, direction) and a version 2 category (its version byte).
constexpr int32_t column_min_size = 1 + 2 + 1 + 2 + 2 + 1;
constexpr int32_t category_min_size = 1;
} // namespace table_view_impl

namespace tvi = table_view_impl;

// For example 0 becomes 1 and 12 becomes 8, so the narrowing cast cannot lose anything. Views keep
// repeat_count as it was given or read, which leaves the clamping to whoever applies it.
int16_t clamp_table_repeat_count(int32_t count)
{
    return static_cast<int16_t>(std::clamp<int32_t>(count, 1, 8));
}

// ---- TABLE_VIEW_COLUMN -----------------------------------------------------------------------

TABLE_VIEW_COLUMN::TABLE_VIEW_COLUMN(const char* name_in, const char* abbreviation_in, const char* description_in,
                                     int16_t id_in, int16_t category_in, int16_t width_in, uint8_t flags_in,
                                     uint8_t visible_in, int16_t position_in, int16_t sort_priority_in,
                                     uint8_t sort_reversed_in)
    : name(name_in != nullptr ? name_in : ""), abbreviation(abbreviation_in != nullptr ? abbreviation_in : ""),
      description(description_in != nullptr ? description_in : ""), id(id_in), category(category_in),
      width(width_in), flags(flags_in), visible(visible_in), position(position_in), sort_priority(sort_priority_in),
      sort_reversed(sort_reversed_in)
{
}

void TABLE_VIEW_COLUMN::copy_from(const TABLE_VIEW_COLUMN& o)
{
    name = o.name;
    abbreviation = o.abbreviation;
    description = o.description;
    id = o.id;
    category = o.category;
    width = o.width;
    flags = o.flags;
    visible = o.visible;
    position = o.position;
    sort_priority = o.sort_priority;
    sort_reversed = o.sort_reversed;
}

// Compares layout only: texts, category, sort priority and sort direction are ignored, so two
// columns that differ just in sorting count as equal.
bool TABLE_VIEW_COLUMN::is_equal(const TABLE_VIEW_COLUMN& o) const
{
    return id == o.id && width == o.width && flags == o.flags && visible == o.visible && position == o.position;
}

// Fields are read in exactly the order they were written, and the || chain stops at the first
// failure. The column may then be partly overwritten, so a caller should drop it on false.
bool TABLE_VIEW_COLUMN::get_from_data_device(DATA_DEVICE* device)
{
    int8_t version = 0;
    if (!device->read_byte(&version))
        return false;
    if (version <= 1)
    {
        int32_t long_id = 0, long_category = 0, long_position = 0, long_priority = 0;
        if (!read_table_record_text(device, name) || !read_table_record_text(device, abbreviation) ||
            !read_table_record_text(device, description) || !device->read_long(&long_id) ||
            !device->read_long(&long_category) || !device->read_short(&width) || !device->read_byte(&flags) ||
            !device->read_byte(&visible) || !device->read_long(&long_position) || !device->read_long(&long_priority) ||
            !device->read_byte(&sort_reversed))
            return false;
        // The long layout keeps these four as 32-bit numbers. Narrowing preserves the small values
        // in use, including the -1 that marks an unsorted column.
        id = static_cast<int16_t>(long_id);
        category = static_cast<int16_t>(long_category);
        position = static_cast<int16_t>(long_position);
        sort_priority = static_cast<int16_t>(long_priority);
        return true;
    }
    // The short layout carries none of these, so they are reset rather than left over from an
    // earlier use of the object. The real values come from the template during the merge, matched
    // by id.
    name.clear();
    abbreviation.clear();
    description.clear();
    category = -1;
    width = 0;
    flags = 0;
    return device->read_short(&id) && device->read_byte(&visible) && device->read_short(&position) &&
           device->read_short(&sort_priority) && device->read_byte(&sort_reversed);
}

bool TABLE_VIEW_COLUMN::put_to_data_device(DATA_DEVICE* device)
{
    // The casts keep the bit pattern: a sort_priority of -1 goes out as 65535 and is -1 again when
    // read into an int16_t. The order of the writes must match the short branch of the reader.
    return device->write_byte(tvi::column_version) && device->write_short(static_cast<uint16_t>(id)) &&
           device->write_byte(visible) && device->write_short(static_cast<uint16_t>(position)) &&
           device->write_short(static_cast<uint16_t>(sort_priority)) && device->write_byte(sort_reversed);
}

// ---- TABLE_VIEW_CATEGORY ---------------------------------------------------------------------

bool TABLE_VIEW_CATEGORY::get_from_data_device(DATA_DEVICE* device)
{
    int8_t version = 0;
    if (!device->read_byte(&version))
        return false;
    if (version <= 1)
    {
        int32_t long_id = 0;
        if (!read_table_record_text(device, name) || !device->read_long(&long_id))
            return false;
        id = static_cast<int16_t>(long_id);
        return true;
    }
    // A short category record is its version byte alone, so nothing identifies the category until
    // the merge replaces the whole list.
    name.clear();
    id = -1;
    return true;
}

bool TABLE_VIEW_CATEGORY::put_to_data_device(DATA_DEVICE* device)
{
    // Name and id are left out on purpose of the format: the template supplies both.
    return device->write_byte(tvi::category_version);
}

// ---- TABLE_VIEW ------------------------------------------------------------------------------

TABLE_VIEW::TABLE_VIEW(const char* name_in, const TABLE_VIEW_COLUMN* column_table, int32_t column_count,
                       int16_t repeat, const TABLE_VIEW_CATEGORY* category_table, int32_t category_count)
    : name(name_in != nullptr ? name_in : ""), repeat_count(repeat)
{
    // A null table gives an empty list whatever the count says, and a count of zero or less adds
    // nothing.
    for (int32_t i = 0; column_table != nullptr && i < column_count; ++i)
        columns.push_back(column_table[i]);
    for (int32_t i = 0; category_table != nullptr && i < category_count; ++i)
        categories.push_back(category_table[i]);
    update_display_order();
    update_sort_order();
}

TABLE_VIEW::TABLE_VIEW(const char* name_in, const TABLE_VIEW_COLUMN* column_table, int16_t repeat,
                       const TABLE_VIEW_CATEGORY* category_table)
    : name(name_in != nullptr ? name_in : ""), repeat_count(repeat)
{
    // The entry with the empty name ends the array and is not copied. A null name becomes an empty
    // one in the column's constructor, so it ends the array too.
    for (const TABLE_VIEW_COLUMN* c = column_table; c != nullptr && !c->name.empty(); ++c)
        columns.push_back(*c);
    for (const TABLE_VIEW_CATEGORY* c = category_table; c != nullptr && !c->name.empty(); ++c)
        categories.push_back(*c);
    update_display_order();
    update_sort_order();
}

// The vectors are copied by value, so later changes to one view don't reach the other. The index
// lists are rebuilt from the copied columns instead of being taken over.
void TABLE_VIEW::copy_from(const TABLE_VIEW& other)
{
    if (&other == this)
        return;
    name = other.name;
    icon.copy_from(other.icon);
    columns = other.columns;
    repeat_count = other.repeat_count;
    categories = other.categories;
    update_display_order();
    update_sort_order();
    std::copy(std::begin(other.reserved), std::end(other.reserved), reserved);
}

// Must run after any change to visible, position or the columns vector itself. Positions need not
// be consecutive: visible columns at 5, 2 and 2 give the indices 1, 2, 0, as the stable sort keeps
// catalogue order for equal positions.
void TABLE_VIEW::update_display_order()
{
    display_order.clear();
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].visible != 0)
            display_order.push_back(static_cast<int32_t>(i));
    std::stable_sort(display_order.begin(), display_order.end(), [this](int32_t a, int32_t b) {
        return columns[static_cast<size_t>(a)].position < columns[static_cast<size_t>(b)].position;
    });
}

// A negative priority means the column takes no part in sorting. Otherwise the lowest number is
// the primary key: priorities 1, -1 and 0 give the indices 2, 0.
void TABLE_VIEW::update_sort_order()
{
    sort_order.clear();
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].sort_priority >= 0)
            sort_order.push_back(static_cast<int32_t>(i));
    std::stable_sort(sort_order.begin(), sort_order.end(), [this](int32_t a, int32_t b) {
        return columns[static_cast<size_t>(a)].sort_priority < columns[static_cast<size_t>(b)].sort_priority;
    });
}

// Returns a pointer into the columns vector, valid only until that vector is changed. Null means
// there is no visible column at that place.
TABLE_VIEW_COLUMN* TABLE_VIEW::get_column(int32_t display_position)
{
    if (display_position < 0 || display_position >= static_cast<int32_t>(display_order.size()))
        return nullptr;
    const int32_t at = display_order[static_cast<size_t>(display_position)];
    // The index is checked again because the list can be older than the columns, for instance
    // after a failed read that had already emptied them.
    return at >= 0 && at < static_cast<int32_t>(columns.size()) ? &columns[static_cast<size_t>(at)] : nullptr;
}

TABLE_VIEW_COLUMN* TABLE_VIEW::get_sort_column(int32_t sort_position)
{
    if (sort_position < 0 || sort_position >= static_cast<int32_t>(sort_order.size()))
        return nullptr;
    const int32_t at = sort_order[static_cast<size_t>(sort_position)];
    return at >= 0 && at < static_cast<int32_t>(columns.size()) ? &columns[static_cast<size_t>(at)] : nullptr;
}

const TABLE_VIEW_COLUMN* TABLE_VIEW::find_column(int16_t id) const
{
    for (const TABLE_VIEW_COLUMN& c : columns)
        if (c.id == id)
            return &c;
    return nullptr;
}

// Hidden columns are counted as well.
int32_t TABLE_VIEW::count_category_columns(int16_t category) const
{
    return static_cast<int32_t>(
        std::count_if(columns.begin(), columns.end(), [category](const TABLE_VIEW_COLUMN& c) { return c.category == category; }));
}

// The directions are kept, so a column that is sorted again later starts with the one it had last.
void TABLE_VIEW::clear_sort()
{
    for (TABLE_VIEW_COLUMN& c : columns)
        c.sort_priority = -1;
    sort_order.clear();
}

// Without add, the clicked column becomes the only sort key; with add, the other keys stay. A
// column that is already a key flips its direction and keeps its priority, while a new one goes
// behind the existing keys.
void TABLE_VIEW::toggle_sort(int32_t display_position, bool add)
{
    TABLE_VIEW_COLUMN* clicked = get_column(display_position);
    if (clicked == nullptr)
        return;
    if (!add)
        for (TABLE_VIEW_COLUMN& c : columns)
            if (&c != clicked)
                c.sort_priority = -1;
    if (clicked->sort_priority >= 0)
        clicked->sort_reversed = clicked->sort_reversed != 0 ? 0 : 1;
    else
    {
        // Starting from -1 gives the first key priority 0. With keys 0 and 1 present, an added
        // column gets 2.
        int16_t highest = -1;
        for (const TABLE_VIEW_COLUMN& c : columns)
            highest = std::max(highest, c.sort_priority);
        clicked->sort_priority = static_cast<int16_t>(highest + 1);
    }
    update_sort_order();
}

// A negative priority takes the column out of the sort. Other columns are not renumbered, so two
// may share a priority and then rank in catalogue order. An unknown id changes nothing.
void TABLE_VIEW::set_sort_priority(int16_t column_id, int16_t priority)
{
    for (TABLE_VIEW_COLUMN& c : columns)
        if (c.id == column_id)
        {
            if (c.sort_priority == priority)
                return;
            c.sort_priority = priority;
            update_sort_order();
            return;
        }
}

// The position stays as it is, so a column shown while its position is still -1 comes before those
// at 0 and above.
void TABLE_VIEW::set_column_visible(int16_t column_id, bool visible)
{
    for (TABLE_VIEW_COLUMN& c : columns)
        if (c.id == column_id)
        {
            if ((c.visible != 0) == visible)
                return;
            c.visible = visible ? 1 : 0;
            update_display_order();
            return;
        }
}

// Makes the columns visible that enabled conditions refer to, and never hides one. Conditions with
// a negative id name no column and are skipped.
void TABLE_VIEW::show_filter_columns(const TABLE_FILTER& filter)
{
    bool changed = false;
    for (const TABLE_FILTER_CONDITION& condition : filter.conditions)
    {
        if (condition.id < 0 || condition.enabled == 0)
            continue;
        for (TABLE_VIEW_COLUMN& c : columns)
            if (c.id == condition.id && c.visible == 0)
            {
                c.visible = 1;
                changed = true;
            }
    }
    if (changed)
    {
        update_display_order();
        update_sort_order();
    }
}

// Takes the catalogue from the template and lays this view's choices over it by column id; name,
// icon and repeat_count stay this view's own. Ids the template lacks are dropped, and template
// columns absent here are kept. If no kept column is visible, or none is sorted, the template's
// default for that part remains.
void TABLE_VIEW::merge_with_template(const TABLE_VIEW& template_view)
{
    const std::vector<TABLE_VIEW_COLUMN> kept = columns;
    columns = template_view.columns;
    categories = template_view.categories;
    std::copy(std::begin(template_view.reserved), std::end(template_view.reserved), reserved);
    bool visibility_cleared = false, sort_cleared = false;
    for (const TABLE_VIEW_COLUMN& old : kept)
    {
        auto match = std::find_if(columns.begin(), columns.end(), [&old](const TABLE_VIEW_COLUMN& c) { return c.id == old.id; });
        if (match == columns.end())
            continue;
        if (old.visible != 0)
        {
            // The template's default visibility is wiped once, just before the first kept choice
            // is applied; wiping again would undo choices already made. If the template shows A
            // and B and the view had only C visible, just C remains, plus any column with the
            // fixed visibility flag, which keeps its template setting unless the view has it
            // visible.
            if (!visibility_cleared)
            {
                for (TABLE_VIEW_COLUMN& c : columns)
                    if ((c.flags & TABLE_COLUMN_FIXED_VISIBILITY) == 0)
                    {
                        c.visible = 0;
                        c.position = -1;
                    }
                visibility_cleared = true;
            }
            match->visible = old.visible;
            match->position = old.position;
        }
        // Sorting follows the same clear-once pattern, except that a column the template marks as
        // not sortable loses its kept priority.
        if (old.sort_priority >= 0 && (match->flags & TABLE_COLUMN_NOT_SORTABLE) == 0)
        {
            if (!sort_cleared)
            {
                for (TABLE_VIEW_COLUMN& c : columns)
                {
                    c.sort_priority = -1;
                    c.sort_reversed = 0;
                }
                sort_cleared = true;
            }
            match->sort_priority = old.sort_priority;
            match->sort_reversed = old.sort_reversed;
        }
    }
    update_display_order();
    update_sort_order();
}

// Columns are compared pairwise by index, so the same columns in another catalogue order are
// unequal. Name, icon, categories and sorting play no part.
bool TABLE_VIEW::is_equal(const TABLE_VIEW& other) const
{
    if (columns.size() != other.columns.size() || repeat_count != other.repeat_count)
        return false;
    for (size_t i = 0; i < columns.size(); ++i)
        if (!columns[i].is_equal(other.columns[i]))
            return false;
    return true;
}

bool TABLE_VIEW::get_from_data_device(DATA_DEVICE* device)
{
    uint8_t version = 0;
    int32_t count = 0;
    if (!device->read_byte(&version) || !read_table_record_text(device, name))
        return false;
    // The record holds no icon, so one from an earlier use is dropped.
    icon.set_size(0, 0);
    if (!read_table_record_count(device, tvi::column_min_size, &count))
        return false;
    columns.clear();
    for (int32_t i = 0; i < count; ++i)
    {
        TABLE_VIEW_COLUMN column;
        if (!column.get_from_data_device(device))
            return false;
        columns.push_back(column);
    }
    if (!device->read_short(&repeat_count) || !read_table_record_count(device, tvi::category_min_size, &count))
        return false;
    categories.clear();
    for (int32_t i = 0; i < count; ++i)
    {
        TABLE_VIEW_CATEGORY category;
        if (!category.get_from_data_device(device))
            return false;
        categories.push_back(category);
    }
    // Rebuilt before the last read, so both lists fit the new columns even when reading the
    // reserved numbers fails.
    update_display_order();
    update_sort_order();
    return device->read_longs(reserved, 4);
}

bool TABLE_VIEW::put_to_data_device(DATA_DEVICE* device)
{
    // Only what the user chose is stored: the visible and the sorted columns.
    int32_t stored = 0;
    // The count precedes the records, so it is worked out first. This test and the one in the
    // writing loop must stay the same, or the reader would take the wrong number of columns.
    for (const TABLE_VIEW_COLUMN& c : columns)
        stored += (c.visible != 0 || c.sort_priority >= 0) ? 1 : 0;
    if (!device->write_byte(tvi::view_version) || !write_table_record_text(device, name) ||
        !device->write_long(static_cast<uint32_t>(stored)))
        return false;
    for (TABLE_VIEW_COLUMN& c : columns)
        if ((c.visible != 0 || c.sort_priority >= 0) && !c.put_to_data_device(device))
            return false;
    if (!device->write_short(static_cast<uint16_t>(repeat_count)) ||
        !device->write_long(static_cast<uint32_t>(categories.size())))
        return false;
    for (TABLE_VIEW_CATEGORY& c : categories)
        if (!c.put_to_data_device(device))
            return false;
    return device->write_longs(reserved, 4);
}
