/*
 * Keeps a list of numbered settings in memory and moves it to and from a text file of
 * TAB-separated fields. set_file only names the file; load then replaces the list, and save writes
 * it back through the replacing-file functions. The array holds untyped pointers to items that the
 * profile owns, so each use casts them back and delete_items is the one place that empties the
 * list. Values are unsigned in memory but signed in the file.
 */
#include "util/settings_profile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/text_file.h"
#include "util/replacing_file.h"
#include "util/settings_profile_item.h"

namespace settings_profile_impl
{
// A number as the profile reads it: leading blanks and a sign allowed, reading stops at
// the first character that is not a digit, no digits give 0.
long read_number(const char* field)
{
    return std::strtol(field, nullptr, 10);
}
} // namespace settings_profile_impl

SETTINGS_PROFILE::SETTINGS_PROFILE() = default;

SETTINGS_PROFILE::~SETTINGS_PROFILE()
{
    using namespace settings_profile_impl;
    delete_items();
}

void SETTINGS_PROFILE::delete_items()
{
    using namespace settings_profile_impl;
    // The cast is needed for the item's destructor to run; clearing the array afterwards leaves no
    // pointer to a deleted item behind.
    for (int32_t i = 0; i < items.count; ++i)
        delete static_cast<SETTINGS_PROFILE_ITEM*>(items.items[i]);
    items.clear();
}

bool SETTINGS_PROFILE::set_file(const FOLDER& new_folder, const char* new_file_name)
{
    using namespace settings_profile_impl;
    // The items stay those of the former file until load is called, and a save before that writes
    // them to the new file.
    folder = new_folder;
    file_name = new_file_name ? new_file_name : "";
    if (file_name.length() == 0)
        return false;
    TEXT_FILE* file = folder.open_text_file(file_name.c_str(), 0);
    // Noted before the close, after which the pointer must not be relied on.
    const bool exists = file != nullptr;
    close_text_file(file);
    return exists;
}

bool SETTINGS_PROFILE::add_item(int32_t id, const char* name, uint16_t value)
{
    using namespace settings_profile_impl;
    auto* item = new SETTINGS_PROFILE_ITEM(id, name, value);
    if (!items.add(item))
    {
        // The array did not take the item, so it still belongs to this function.
        delete item;
        return false;
    }
    return true;
}

SETTINGS_PROFILE_ITEM* SETTINGS_PROFILE::find(int32_t id) const
{
    using namespace settings_profile_impl;
    // A linear scan in list order, which is why a later item with the same id is reached only
    // through get_item.
    for (int32_t i = 0; i < items.count; ++i)
    {
        auto* item = static_cast<SETTINGS_PROFILE_ITEM*>(items.items[i]);
        if (item->get_id() == id)
            return item;
    }
    return nullptr;
}

uint16_t SETTINGS_PROFILE::get_value(int32_t id) const
{
    using namespace settings_profile_impl;
    const SETTINGS_PROFILE_ITEM* item = find(id);
    // A 0 can also be a stored value; set_value's answer tells whether the id exists.
    return item ? item->get_value() : 0;
}

bool SETTINGS_PROFILE::set_value(int32_t id, uint16_t value)
{
    using namespace settings_profile_impl;
    SETTINGS_PROFILE_ITEM* item = find(id);
    if (item == nullptr)
        return false;
    item->set_value(value);
    return true;
}

SETTINGS_PROFILE_ITEM* SETTINGS_PROFILE::get_item(int32_t index) const
{
    using namespace settings_profile_impl;
    if (index < 0 || index >= items.count)
        return nullptr;
    return static_cast<SETTINGS_PROFILE_ITEM*>(items.items[index]);
}

// Cuts the line up in place, writing a NUL over the TAB that ends each field, so the fields are
// pointers into the caller's buffer and the line is used up. "7, TAB, 1, TAB, Spring, TAB, 8, TAB,
// 0, TAB, Fall" gives two items, 7 with value 1 and 8 with value 0. A group cut short by the
// line's end is dropped.
void SETTINGS_PROFILE::read_line_items(char* line)
{
    using namespace settings_profile_impl;
    // Fields end at a TAB; runs of TABs between fields are one separator, but a TAB
    // at the very start leaves the first field empty.
    const char* fields[3] = {};
    int32_t in_group = 0;
    char* cursor = line;
    while (*cursor != '\0')
    {
        char* start = cursor;
        while (*cursor != '\0' && *cursor != '\t')
            ++cursor;
        // Has to be remembered before the NUL replaces the TAB, or the loop could not tell a
        // separator from the end of the line.
        const bool more = *cursor == '\t';
        *cursor = '\0';
        fields[in_group++] = start;
        if (in_group == 3)
        {
            // The file's order is id, value, name, while add_item takes the name second. The
            // narrowing undoes what save writes: "-1" becomes 65535 again.
            add_item(static_cast<int32_t>(read_number(fields[0])), fields[2],
                     static_cast<uint16_t>(read_number(fields[1])));
            in_group = 0;
        }
        if (!more)
            break;
        ++cursor;
        while (*cursor == '\t')
            ++cursor;
    }
}

bool SETTINGS_PROFILE::load()
{
    using namespace settings_profile_impl;
    delete_items();
    TEXT_FILE* file = folder.open_text_file(file_name.c_str(), 0);
    if (file == nullptr)
        return false;
    file->line_limit = SETTINGS_PROFILE_LINE_LIMIT;
    auto line = std::make_unique<char[]>(SETTINGS_PROFILE_LINE_LIMIT);
    while (file->read_line(line.get()))
        if (line[0] != '\0')
            read_line_items(line.get());
    close_text_file(file);
    return true;
}

bool SETTINGS_PROFILE::save()
{
    using namespace settings_profile_impl;
    TEXT_FILE* file = begin_replacing_text_file(folder, file_name.c_str());
    if (file == nullptr)
        return false;
    for (int32_t i = 0; i < items.count; ++i)
    {
        const auto* item = static_cast<const SETTINGS_PROFILE_ITEM*>(items.items[i]);
        char numbers[48];
        // The value goes out signed, so 65535 is written as -1.
        std::snprintf(numbers, sizeof numbers, "%ld\t%hd\t", static_cast<long>(item->get_id()),
                      static_cast<short>(item->get_value()));
        // Write results are not looked at here; the finish function asks the file whether a write
        // failed and then keeps the old file.
        file->write_text(numbers);
        file->write_text(item->get_name_text());
        file->write_text("\n");
    }
    return finish_replacing_text_file(folder, file_name.c_str(), file);
}
