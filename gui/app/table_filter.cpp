/*
 * Keeps an ordered list of column conditions together with a name and an icon, and saves and loads
 * it as a versioned record. The filter handles its own header and then passes the device to its
 * conditions in turn, so reading and writing must agree on the field order. List order carries
 * meaning: logical_or ties a condition to the one before it, and inserting or removing one adjusts
 * that flag to keep the groups whole. The icon is copied and cleared with the rest but is not
 * written to the record.
 */
#include "gui/app/table_filter.h"

#include <algorithm>

#include "gui/app/table_record_io.h"
#include "gui/app/table_view.h"
#include "platform/data_device.h"

namespace table_filter_impl
{
constexpr uint8_t filter_version = 1;
constexpr uint8_t condition_version = 2;
// The smallest condition record: version, id, type, empty string, two values, flags.
constexpr int32_t condition_min_size = 1 + 2 + 1 + 4 + 8 + 8 + 1 + 1;
} // namespace table_filter_impl

namespace tfi = table_filter_impl;

// ---- TABLE_FILTER_CONDITION -----------------------------------------------------------------

bool TABLE_FILTER_CONDITION::get_from_data_device(DATA_DEVICE* device)
{
    int8_t version = 0;
    if (!device->read_byte(&version))
        return false;
    // The width of the id depends on the version: four bytes up to version 1, two bytes after it.
    // Reading the wrong width would shift all later fields by two bytes.
    if (version <= 1)
    {
        int32_t long_id = 0;
        if (!device->read_long(&long_id))
            return false;
        id = static_cast<int16_t>(long_id);
    }
    else if (!device->read_short(&id))
        return false;
    // The order must match put_to_data_device. The chain stops at the first failure, and fields
    // read before it keep their new values.
    return device->read_byte(&type) && read_table_record_text(device, string) && device->read_double(&value) &&
           device->read_double(&secondary_value) && device->read_byte(&enabled) && device->read_byte(&logical_or);
}

bool TABLE_FILTER_CONDITION::put_to_data_device(DATA_DEVICE* device)
{
    // The cast keeps the bits of the id, so the default -1 goes out as 65535.
    return device->write_byte(tfi::condition_version) && device->write_short(static_cast<uint16_t>(id)) &&
           device->write_byte(type) && write_table_record_text(device, string) && device->write_double(value) &&
           device->write_double(secondary_value) && device->write_byte(enabled) && device->write_byte(logical_or);
}

// The copy constructor and the assignment operator both come here, so a field added to the class
// is lost in copies unless it is added here too.
void TABLE_FILTER_CONDITION::copy_from(const TABLE_FILTER_CONDITION& other)
{
    id = other.id;
    type = other.type;
    string = other.string;
    value = other.value;
    secondary_value = other.secondary_value;
    enabled = other.enabled;
    logical_or = other.logical_or;
}

// The doubles are compared exactly, so a NaN value makes a condition unequal even to itself.
bool TABLE_FILTER_CONDITION::is_equal(const TABLE_FILTER_CONDITION& other) const
{
    return id == other.id && type == other.type && string == other.string && value == other.value &&
           secondary_value == other.secondary_value && enabled == other.enabled && logical_or == other.logical_or;
}

// Null becomes an empty text, and a text over the limit is cut to TABLE_RECORD_TEXT_LIMIT bytes.
void TABLE_FILTER_CONDITION::set_text(const char* text)
{
    string = text != nullptr ? text : "";
    if (string.size() > TABLE_RECORD_TEXT_LIMIT)
        string.resize(TABLE_RECORD_TEXT_LIMIT);
}

// ---- TABLE_FILTER ----------------------------------------------------------------------------

bool TABLE_FILTER::get_from_data_device(DATA_DEVICE* device)
{
    uint8_t version = 0;
    int32_t count = 0;
    if (!device->read_byte(&version) || !read_table_record_text(device, name) ||
        !read_table_record_count(device, tfi::condition_min_size, &count))
        return false;
    // The old conditions go only once the header has been read. If a condition then fails, those
    // read before it stay in the list, so a false result can leave a partly loaded filter.
    conditions.clear();
    for (int32_t i = 0; i < count; ++i)
    {
        TABLE_FILTER_CONDITION condition;
        if (!condition.get_from_data_device(device))
            return false;
        conditions.push_back(condition);
    }
    return true;
}

bool TABLE_FILTER::put_to_data_device(DATA_DEVICE* device)
{
    if (!device->write_byte(tfi::filter_version) || !write_table_record_text(device, name) ||
        !device->write_long(static_cast<uint32_t>(conditions.size())))
        return false;
    for (TABLE_FILTER_CONDITION& c : conditions)
        if (!c.put_to_data_device(device))
            return false;
    return true;
}

void TABLE_FILTER::clear()
{
    name.clear();
    icon.set_size(0, 0);
    conditions.clear();
}

void TABLE_FILTER::copy_from(const TABLE_FILTER& other)
{
    if (&other == this)
        return;
    name = other.name;
    icon.copy_from(other.icon);
    conditions = other.conditions;
}

// A last condition with a negative id, as a default-constructed one has, is treated as an unfilled
// slot: it is overwritten instead of being followed by a new entry.
void TABLE_FILTER::add_condition(const TABLE_FILTER_CONDITION& condition)
{
    if (!conditions.empty() && conditions.back().id < 0)
        conditions.back().copy_from(condition);
    else
        conditions.push_back(condition);
}

// A position outside the list is ignored; passing the count does not append.
void TABLE_FILTER::set_condition(int32_t position, const TABLE_FILTER_CONDITION& condition)
{
    if (position >= 0 && position < get_condition_count())
        conditions[static_cast<size_t>(position)].copy_from(condition);
}

void TABLE_FILTER::insert_condition(int32_t position, TABLE_FILTER_CONDITION& condition)
{
    if (position < 0 || position > get_condition_count())
        return;
    // A condition placed directly before or after one whose flag is set joins that group. With
    // flags 0, 1, 0, position 2 gives 1 because of its predecessor, while position 0 gives 0. At
    // the end of the list only the predecessor counts.
    if (position < get_condition_count() && conditions[static_cast<size_t>(position)].logical_or != 0)
        condition.logical_or = 1;
    else if (position >= 1 && conditions[static_cast<size_t>(position - 1)].logical_or != 0)
        condition.logical_or = 1;
    else
        condition.logical_or = 0;
    conditions.insert(conditions.begin() + position, condition);
}

// Removing the first of flags 0, 1, 1 leaves 0, 1: the follower's flag is reset before the erase,
// while its index is still p + 1.
void TABLE_FILTER::remove_condition(int32_t position)
{
    if (position < 0 || position >= get_condition_count())
        return;
    const size_t p = static_cast<size_t>(position);
    // The next one becomes the first of its group.
    if (p + 1 < conditions.size() && conditions[p].logical_or == 0 && conditions[p + 1].logical_or != 0)
        conditions[p + 1].logical_or = 0;
    conditions.erase(conditions.begin() + position);
}

int16_t TABLE_FILTER::count_enabled_conditions() const
{
    return static_cast<int16_t>(
        std::count_if(conditions.begin(), conditions.end(), [](const TABLE_FILTER_CONDITION& c) { return c.enabled != 0; }));
}

// Several conditions may test the same column; the lowest position wins, and -1 means there is
// none.
int32_t TABLE_FILTER::find_condition(int16_t id) const
{
    for (size_t i = 0; i < conditions.size(); ++i)
        if (conditions[i].id == id)
            return static_cast<int32_t>(i);
    return -1;
}

// A null condition makes this a plain lookup. When nothing matches, the caller's object is left as
// it was.
int32_t TABLE_FILTER::get_condition(int16_t id, TABLE_FILTER_CONDITION* condition) const
{
    const int32_t at = find_condition(id);
    if (at >= 0 && condition != nullptr)
        condition->copy_from(conditions[static_cast<size_t>(at)]);
    return at;
}

// Compares position by position, so the same conditions in another order differ. Name and icon
// take no part.
bool TABLE_FILTER::is_equal(const TABLE_FILTER& other) const
{
    if (conditions.size() != other.conditions.size())
        return false;
    for (size_t i = 0; i < conditions.size(); ++i)
        if (!conditions[i].is_equal(other.conditions[i]))
            return false;
    return true;
}

void TABLE_FILTER::remove_unknown_conditions(const TABLE_VIEW& view)
{
    std::erase_if(conditions, [&view](const TABLE_FILTER_CONDITION& c) { return view.find_column(c.id) == nullptr; });
}
