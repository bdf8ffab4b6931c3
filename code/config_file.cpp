#include "code/config_file.h"

#include "platform/debug_stream.h"
#include "platform/platform_status.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace config_file_impl
{
constexpr const char* SOURCE_NAME = "code/config_file";

// Every failure is also traced on the platform's own stream, for whoever switched it on.
void report_status(int16_t code, const char* argument, int32_t line)
{
    set_last_status(code, argument);
    DEBUG_STREAM& stream = get_platform_debug_stream();
    if (stream.is_enabled())
        stream.write_if_enabled(SOURCE_NAME, line, get_last_status_message());
}

void delete_entry(void* item, int32_t)
{
    delete static_cast<CONFIG_ENTRY*>(item);
}

int32_t compare_entry_keys(const void* a, const void* b, int32_t)
{
    int result =
        std::strcmp(static_cast<const CONFIG_ENTRY*>(a)->key, static_cast<const CONFIG_ENTRY*>(b)->key);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

const char* skip_blanks(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}

// Copies text into a field of limit + 1 bytes, cut without splitting a character.
void copy_field(char* field, const char* text, int32_t limit)
{
    std::snprintf(field, static_cast<size_t>(limit) + 1, "%s", text);
    if (std::strlen(text) > static_cast<size_t>(limit))
        cut_internal_text(field, limit);
}

// One whole line of the file, however many pieces read_line returns it in. False at the
// end of the file.
bool read_whole_line(TEXT_FILE* file, std::string& line)
{
    line.clear();
    std::vector<char> piece(static_cast<size_t>(file->line_limit > 2 ? file->line_limit : 2));
    if (!file->read_line(piece.data()))
        return false;
    if (file->line_was_complete())
    {
        line = piece.data();
        return true;
    }
    // Pieces each start outside an escape run: join them character by character.
    bool in_run = false;
    for (;;)
    {
        const char* cursor = piece.data();
        bool piece_run = false;
        for (int32_t c; (c = get_next_internal_char(cursor, piece_run)) >= 0;)
            append_internal_char(line, c, in_run);
        if (file->line_was_complete() || !file->read_line(piece.data()))
            return true;
    }
}

// A line that only separates entries: empty, blank, or a comment. Leading blanks are
// skipped before the "#" as before a key, so an indented comment stays a comment when
// the file is written back (comment lines are copied as they are).
bool is_skipped_line(const std::string& line)
{
    const char* first = skip_blanks(line.c_str());
    return *first == '\0' || *first == '#';
}

// The copy a file that did not read whole keeps before it is written anew: whatever
// the reader could not take stays there for the user.
std::string make_unreadable_name(const char* file_name)
{
    return std::string(file_name) + ".unreadable";
}

// Whether the last read_entry stopped because the file ended between a key and its
// value: the file was cut or damaged there.
bool ended_inside_entry()
{
    return get_last_status_code() == STATUS_CONFIG_UNEXPECTED_END;
}

bool has_line_end(const char* text)
{
    return text != nullptr && std::strpbrk(text, "\r\n") != nullptr;
}

bool write_entry(TEXT_FILE* file, const char* key, const char* value)
{
    bool ok = file->write_text(key);
    ok = file->write_text("\n\t") && ok;
    ok = file->write_text(value) && ok;
    return file->write_text("\n") && ok;
}

// Status of a file: 1 it exists, 0 it does not, -1 it cannot be told.
int file_presence(const FOLDER& folder, const char* name)
{
    struct stat status;
    if (::stat(folder.get_path(name), &status) == 0)
        return 1;
    return errno == ENOENT ? 0 : -1;
}
} // namespace config_file_impl

CONFIG_FILE::CONFIG_FILE() : cache(10)
{
    cache.delete_callback = config_file_impl::delete_entry;
    init(nullptr, false);
}

CONFIG_FILE::CONFIG_FILE(const char* expression, const char* name, bool is_cached) : cache(10)
{
    cache.delete_callback = config_file_impl::delete_entry;
    set_from_path(expression);
    init(name, is_cached);
}

CONFIG_FILE::~CONFIG_FILE()
{
    cache.free_all();
}

void CONFIG_FILE::init(const char* name, bool is_cached)
{
    std::snprintf(file_name, sizeof(file_name), "%s", name ? name : "settings");
    cached = is_cached;
    cache.free_all();
}

bool CONFIG_FILE::exists(const FOLDER& folder) const
{
    TEXT_FILE file;
    if (!file.open(folder, file_name, 0, false))
        return false;
    file.close();
    return true;
}

bool CONFIG_FILE::read_entry(TEXT_FILE* file, TEXT_FILE* copy, CONFIG_ENTRY* entry)
{
    using namespace config_file_impl;
    if (file == nullptr || entry == nullptr)
        return false;
    std::string line;
    for (;;)
    {
        if (!read_whole_line(file, line))
            return false;
        if (!is_skipped_line(line))
            break;
        if (copy != nullptr)
        {
            copy->write_text(line.c_str());
            copy->write_text("\n");
        }
    }
    copy_field(entry->key, skip_blanks(line.c_str()), CONFIG_KEY_LIMIT);

    if (!read_whole_line(file, line))
    {
        report_status(STATUS_CONFIG_UNEXPECTED_END, nullptr, __LINE__);
        return false;
    }
    copy_field(entry->value, skip_blanks(line.c_str()), CONFIG_VALUE_LIMIT);
    return true;
}

bool CONFIG_FILE::load_all(const FOLDER& folder, bool report_missing)
{
    using namespace config_file_impl;
    cache.free_all();
    read_whole = true;
    TEXT_FILE file;
    if (!file.open(folder, file_name, 0, false))
    {
        // A file that is there but cannot be read is never taken for an empty one: the
        // next save would replace every setting in it.
        if (!report_missing && file_presence(folder, file_name) == 0)
            return true;
        report_status(STATUS_CONFIG_OPEN_FAILED, file_name, __LINE__);
        return false;
    }
    CONFIG_ENTRY read;
    reset_last_status();
    while (read_entry(&file, nullptr, &read))
    {
        CONFIG_ENTRY* entry = new (std::nothrow) CONFIG_ENTRY(read);
        if (entry == nullptr || !cache.add(entry))
        {
            delete entry;
            file.close();
            cache.free_all();
            report_status(STATUS_CONFIG_NO_MEMORY, nullptr, __LINE__);
            return false;
        }
        entry->order = static_cast<int16_t>(cache.count - 1);
    }
    read_whole = !ended_inside_entry();
    reset_last_status();
    file.close();
    cache.sort(compare_entry_keys, 0);
    return true;
}

bool CONFIG_FILE::save_all(const FOLDER& folder)
{
    using namespace config_file_impl;
    // Written beside the file and renamed over it, so a failed write keeps the old one.
    char new_name[sizeof(file_name) + 8];
    std::snprintf(new_name, sizeof(new_name), "%s%s", file_name, ".new");
    TEXT_FILE* file = folder.open_text_file(new_name, 1, false);
    if (file == nullptr)
    {
        report_status(STATUS_CONFIG_OPEN_FAILED, file_name, __LINE__);
        return false;
    }
    std::vector<const CONFIG_ENTRY*> in_file_order;
    in_file_order.reserve(static_cast<size_t>(cache.count));
    for (int32_t i = 0; i < cache.count; ++i)
        in_file_order.push_back(static_cast<const CONFIG_ENTRY*>(cache.items[i]));
    std::stable_sort(in_file_order.begin(), in_file_order.end(),
                     [](const CONFIG_ENTRY* a, const CONFIG_ENTRY* b) { return a->order < b->order; });
    bool ok = true;
    for (const CONFIG_ENTRY* entry : in_file_order)
        ok = write_entry(file, entry->key, entry->value) && ok;
    ok = close_text_file(file) && ok;
    // The file as read did not end whole: its bytes step aside before the entries
    // that could be read replace it.
    if (ok && !read_whole && file_presence(folder, file_name) > 0)
        ok = folder.rename_file(file_name, folder, make_unreadable_name(file_name).c_str());
    if (!ok || !folder.rename_file(new_name, folder, file_name))
    {
        folder.delete_file(new_name);
        report_status(STATUS_FILE_WRITE_FAILED, file_name, __LINE__);
        return false;
    }
    read_whole = true;
    return true;
}

int32_t CONFIG_FILE::find_cached(const char* key) const
{
    CONFIG_ENTRY probe;
    config_file_impl::copy_field(probe.key, key, CONFIG_KEY_LIMIT);
    return cache.binary_search(&probe, config_file_impl::compare_entry_keys, 0);
}

bool CONFIG_FILE::get_value(const FOLDER& folder, const char* key, char* value)
{
    using namespace config_file_impl;
    reset_last_status();
    if (key == nullptr || *key == '\0' || value == nullptr)
    {
        report_status(STATUS_CONFIG_INVALID_ID, nullptr, __LINE__);
        return false;
    }
    if (cached)
    {
        if (cache.count == 0 && !load_all(folder, true))
            return false;
        int32_t index = find_cached(key);
        if (index < 0)
        {
            report_status(STATUS_CONFIG_ENTRY_NOT_FOUND, key, __LINE__);
            return false;
        }
        std::snprintf(value, CONFIG_VALUE_LIMIT + 1, "%s",
                      static_cast<const CONFIG_ENTRY*>(cache.items[index])->value);
        return true;
    }

    TEXT_FILE file;
    if (!file.open(folder, file_name, 0, false))
    {
        report_status(STATUS_CONFIG_OPEN_FAILED, file_name, __LINE__);
        return false;
    }
    CONFIG_ENTRY wanted;
    copy_field(wanted.key, key, CONFIG_KEY_LIMIT);
    CONFIG_ENTRY entry;
    while (read_entry(&file, nullptr, &entry))
    {
        if (std::strcmp(entry.key, wanted.key) == 0)
        {
            std::snprintf(value, CONFIG_VALUE_LIMIT + 1, "%s", entry.value);
            file.close();
            return true;
        }
    }
    file.close();
    if (get_last_status_code() == STATUS_NO_ERROR)
        report_status(STATUS_CONFIG_ENTRY_NOT_FOUND, key, __LINE__);
    return false;
}

bool CONFIG_FILE::get_number(const FOLDER& folder, const char* key, int32_t* out, bool hex)
{
    char value[CONFIG_VALUE_LIMIT + 1];
    if (!get_value(folder, key, value))
        return false;
    if (out == nullptr)
        return true;
    if (hex)
    {
        unsigned long number = 0;
        if (std::sscanf(value, "%lX", &number) == 1)
            *out = static_cast<int32_t>(static_cast<uint32_t>(number));
    }
    else
    {
        long number = 0;
        if (std::sscanf(value, "%ld", &number) == 1)
            *out = static_cast<int32_t>(number);
    }
    return true;
}

bool CONFIG_FILE::get_short(const FOLDER& folder, const char* key, int16_t* out, bool hex)
{
    int32_t number = out != nullptr ? *out : 0;
    if (!get_number(folder, key, &number, hex))
        return false;
    if (out != nullptr)
        *out = static_cast<int16_t>(static_cast<uint16_t>(number));
    return true;
}

bool CONFIG_FILE::get_byte(const FOLDER& folder, const char* key, uint8_t* out, bool hex)
{
    int32_t number = out != nullptr ? *out : 0;
    if (!get_number(folder, key, &number, hex))
        return false;
    if (out != nullptr)
        *out = static_cast<uint8_t>(number);
    return true;
}

bool CONFIG_FILE::set_number(const FOLDER& folder, const char* key, int32_t number, bool hex)
{
    // Printed as the 32-bit value it is, so negative numbers keep their 32-bit digits.
    char text[16];
    if (hex)
        std::snprintf(text, sizeof(text), "%" PRIX32, static_cast<uint32_t>(number));
    else
        std::snprintf(text, sizeof(text), "%" PRId32, number);
    return set_value(folder, key, text);
}

bool CONFIG_FILE::set_value(const FOLDER& folder, const char* key, const char* value)
{
    using namespace config_file_impl;
    reset_last_status();
    // A key that would not read back as this key (blank, a comment, or one holding a
    // line end), or a value holding a line end, would change the entries after it.
    if (key == nullptr || *skip_blanks(key) == '\0' || *skip_blanks(key) == '#' || has_line_end(key) ||
        has_line_end(value))
    {
        report_status(STATUS_CONFIG_INVALID_ID, nullptr, __LINE__);
        return false;
    }
    // Stored as they will read back: without the leading blanks the reader skips, cut
    // to the limits of the file.
    CONFIG_ENTRY cut;
    copy_field(cut.key, skip_blanks(key), CONFIG_KEY_LIMIT);
    copy_field(cut.value, skip_blanks(value ? value : ""), CONFIG_VALUE_LIMIT);
    return cached ? set_value_cached(folder, cut.key, cut.value)
                  : set_value_uncached(folder, cut.key, cut.value);
}

bool CONFIG_FILE::set_value_cached(const FOLDER& folder, const char* key, const char* value)
{
    using namespace config_file_impl;
    if (cache.count == 0 && !load_all(folder, false))
        return false;
    int32_t index = find_cached(key);
    if (index >= 0)
    {
        // A key the file holds more than once changes everywhere, so no old value stays
        // behind to come back on the next load.
        const char* found_key = static_cast<const CONFIG_ENTRY*>(cache.items[index])->key;
        int32_t first = index;
        while (first > 0 &&
               std::strcmp(static_cast<CONFIG_ENTRY*>(cache.items[first - 1])->key, found_key) == 0)
            --first;
        for (int32_t i = first;
             i < cache.count && std::strcmp(static_cast<CONFIG_ENTRY*>(cache.items[i])->key, found_key) == 0;
             ++i)
            copy_field(static_cast<CONFIG_ENTRY*>(cache.items[i])->value, value, CONFIG_VALUE_LIMIT);
    }
    else
    {
        CONFIG_ENTRY* entry = new (std::nothrow) CONFIG_ENTRY;
        if (entry == nullptr || !cache.add(entry))
        {
            delete entry;
            report_status(STATUS_CONFIG_NO_MEMORY, nullptr, __LINE__);
            return false;
        }
        entry->order = static_cast<int16_t>(cache.count - 1);
        copy_field(entry->key, key, CONFIG_KEY_LIMIT);
        copy_field(entry->value, value, CONFIG_VALUE_LIMIT);
        cache.sort(compare_entry_keys, 0);
    }
    return save_all(folder);
}

bool CONFIG_FILE::set_value_uncached(const FOLDER& folder, const char* key, const char* value)
{
    using namespace config_file_impl;
    char old_name[sizeof(file_name) + 8];
    std::snprintf(old_name, sizeof(old_name), "%s%s", file_name, ".tmp");

    // The old file steps aside under the ".tmp" name and is copied back with the
    // change. When it is there but cannot step aside, nothing is written: creating the
    // file anew would lose every other setting in it.
    int presence = file_presence(folder, file_name);
    if (presence < 0)
    {
        report_status(STATUS_CONFIG_OPEN_FAILED, file_name, __LINE__);
        return false;
    }
    bool had_old = false;
    if (presence > 0)
    {
        if (!folder.rename_file(file_name, folder, old_name))
        {
            report_status(STATUS_CONFIG_OPEN_FAILED, file_name, __LINE__);
            return false;
        }
        had_old = true;
    }

    TEXT_FILE* out = folder.open_text_file(file_name, 1, false);
    if (out == nullptr)
    {
        if (had_old)
            folder.rename_file(old_name, folder, file_name);
        report_status(STATUS_CONFIG_OPEN_FAILED, file_name, __LINE__);
        return false;
    }

    bool ok = true;
    bool written = false;
    TEXT_FILE* in = had_old ? folder.open_text_file(old_name, 0, false) : nullptr;
    if (had_old && in == nullptr)
        ok = false;
    bool old_whole = true;
    if (in != nullptr)
    {
        CONFIG_ENTRY entry;
        while (read_entry(in, out, &entry))
        {
            bool match = std::strcmp(entry.key, key) == 0;
            ok = write_entry(out, entry.key, match ? value : entry.value) && ok;
            written = written || match;
        }
        old_whole = !ended_inside_entry();
        reset_last_status();
        close_text_file(in);
    }
    if (!written)
        ok = write_entry(out, key, value) && ok;
    ok = close_text_file(out) && ok;

    if (!ok)
    {
        // The old file goes back in place, untouched.
        if (had_old)
            folder.rename_file(old_name, folder, file_name);
        else
            folder.delete_file(file_name);
        report_status(STATUS_FILE_WRITE_FAILED, file_name, __LINE__);
        return false;
    }
    // An old file that did not read whole is kept aside instead of being dropped.
    if (had_old && (old_whole || !folder.rename_file(old_name, folder, make_unreadable_name(file_name).c_str())))
        folder.delete_file(old_name);
    return true;
}

void CONFIG_FILE::for_each_entry(const FOLDER& folder, CONFIG_ENTRY_CALLBACK callback, intptr_t user_data)
{
    using namespace config_file_impl;
    reset_last_status();
    if (callback == nullptr)
    {
        report_status(STATUS_CONFIG_NO_CALLBACK, nullptr, __LINE__);
        return;
    }
    if (cached)
    {
        if (cache.count == 0 && !load_all(folder, true))
            return;
        for (int32_t i = 0; i < cache.count; ++i)
        {
            const CONFIG_ENTRY* entry = static_cast<const CONFIG_ENTRY*>(cache.items[i]);
            callback(entry->key, entry->value, user_data);
        }
        return;
    }
    TEXT_FILE file;
    if (!file.open(folder, file_name, 0, false))
    {
        report_status(STATUS_CONFIG_OPEN_FAILED, file_name, __LINE__);
        return;
    }
    CONFIG_ENTRY entry;
    while (read_entry(&file, nullptr, &entry))
        callback(entry.key, entry.value, user_data);
    file.close();
}
