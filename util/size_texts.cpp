/*
 * Builds short display texts from numbers and paths: system information, counts of days and years,
 * byte sizes, shortened paths and the four bytes of a number. The functions return new strings and
 * keep no state between calls. Only get_system_info_string queries the machine; it hands the
 * result to format_system_info_string, which can therefore be given made-up figures.
 */
#include "util/size_texts.h"

#include <cstdio>
#include <cstring>

#include "platform/drive_list.h"
#include "platform/folder.h"
#include "platform/platform_names.h"
#include "platform/system_info.h"
#include "util/list_texts.h"

namespace size_texts_impl
{
void append_megabytes_line(KWEL_STRING& text, const char* label, int32_t megabytes)
{
    text.append(label);
    text.append(long_to_string_with_commas(megabytes));
    text.append(" MB\n");
}

KWEL_STRING make_count_string(int16_t count, bool lower_case, const char* one_lower, const char* one_upper,
                              const char* many_lower, const char* many_upper)
{
    // Only the capitalised form says "None"; in lower case a zero falls through to "0 days".
    // Negative counts take the plural too, so -1 gives "-1 days".
    if (count == 0 && !lower_case)
        return KWEL_STRING("None");
    if (count == 1)
        return KWEL_STRING(lower_case ? one_lower : one_upper);
    // The count's digits as "%hd" writes them, without the formatter.
    KWEL_STRING text;
    text.set_short(count);
    text.append(lower_case ? many_lower : many_upper);
    return text;
}
}  // namespace size_texts_impl

KWEL_STRING format_system_info_string(const SYSTEM_INFO& info, int16_t custdata_drive)
{
    KWEL_STRING text("Operating System: ");
    const char* os_name = get_os_name(info.os_type);
    text.append(os_name ? os_name : "");
    text.append("\n");

    text.append("CPU: ");
    // Other type numbers add nothing, and the line goes on with the CPU count and speed.
    if (info.cpu_type == 2)
        text.append("Intel or AMD, ");
    else if (info.cpu_type == 3)
        text.append("PPC, ");
    if (info.cpu_count > 1)
    {
        text.append_long(info.cpu_count);
        text.append(" CPUs, ");
    }
    // Only the first CPU's speed is shown, or 0 when there is no speed table.
    text.append_long(info.cpu_mhz ? info.cpu_mhz[0] : 0);
    text.append(" MHz\n");

    // An index outside the drive table, or a missing table, leaves out this one line.
    if (custdata_drive >= 0 && custdata_drive < info.drive_count && info.drive_free_mb)
        size_texts_impl::append_megabytes_line(text, "Free disk space: ", info.drive_free_mb[custdata_drive]);

    size_texts_impl::append_megabytes_line(text, "Physical memory: ", info.memory_mb);
    size_texts_impl::append_megabytes_line(text, "Free physical memory: ", info.free_memory_mb);
    size_texts_impl::append_megabytes_line(text, "Virtual memory: ", info.virtual_memory_mb);
    size_texts_impl::append_megabytes_line(text, "Free virtual memory: ", info.free_virtual_memory_mb);
    return text;
}

KWEL_STRING get_system_info_string()
{
    SYSTEM_INFO info;
    get_system_info(&info);
    FOLDER custdata("$MYCUSTDATA");
    int16_t drive = get_drive_list_index(&custdata);
    return format_system_info_string(info, drive);
}

KWEL_STRING get_days_string(int16_t days, bool lower_case)
{
    // The singular texts are complete, while the plural ones begin with a blank because the number
    // is put before them.
    return size_texts_impl::make_count_string(days, lower_case, "1 day", "1 Day", " days", " Days");
}

KWEL_STRING get_years_string(int16_t years, bool lower_case)
{
    return size_texts_impl::make_count_string(years, lower_case, "1 year", "1 Year", " years", " Years");
}

KWEL_STRING get_byte_size_string(int32_t bytes)
{
    char buffer[48];
    if (bytes <= 0)
        return KWEL_STRING("byte");
    if (bytes < 1024)
    {
        std::snprintf(buffer, sizeof buffer, "%ld bytes", static_cast<long>(bytes));
        return KWEL_STRING(buffer);
    }
    // Whole kilobytes first, so the kilobyte text always ends in ".00".
    const int32_t kilobytes = bytes / 1024;
    // Whole division drops the rest: 1536 bytes give "1.00 KB", and 1048575 bytes are still
    // "1023.00 KB".
    if (kilobytes < 1024)
    {
        std::snprintf(buffer, sizeof buffer, "%.2f KB", static_cast<double>(kilobytes));
        return KWEL_STRING(buffer);
    }
    // From here fractions count: 1572864 bytes are 1536 KB, shown as "1.50 MB". The largest int32,
    // 2147483647, comes out as "2.00 GB".
    const double megabytes = kilobytes / 1024.0;
    if (megabytes < 1024.0)
        std::snprintf(buffer, sizeof buffer, "%.2f MB", megabytes);
    else
        std::snprintf(buffer, sizeof buffer, "%.2f GB", megabytes / 1024.0);
    return KWEL_STRING(buffer);
}

// Each pass replaces one folder, with the slash before it, by "...", working from the left until
// the text fits. With a limit of 20, "/usr/share/games/x.lg" (21 characters) becomes
// ".../share/games/x.lg" (20) and the loop stops. What follows the last slash is never cut, and
// there are at most ten passes, so the result can still exceed max_length.
KWEL_STRING shorten_path_for_display(const KWEL_STRING& path, int16_t max_length)
{
    KWEL_STRING text(path);
    int32_t search = 0;
    for (int32_t pass = 0; pass < 10; pass++)
    {
        if (text.length() <= max_length)
            break;
        int32_t first = text.find("/", search);
        if (first < 0)
            break;
        int32_t next = text.find("/", first + 1);
        if (next < 0)
            break;
        KWEL_STRING shortened = text.substring(0, first);
        shortened.append("...");
        shortened.append(text.c_str() + next);
        text = shortened;
        // Steps over the three dots and the slash after them; starting at that slash would set the
        // next "..." directly against this one.
        search = first + 4;
    }
    return text;
}

KWEL_STRING ulong_to_comma_bytes_string(uint32_t value)
{
    char buffer[24];
    // Highest byte first: 1000 gives "0,0,3,232". The longest text has 15 characters, so the
    // buffer has room to spare.
    std::snprintf(buffer, sizeof buffer, "%u,%u,%u,%u", (value >> 24) & 0xFFu, (value >> 16) & 0xFFu,
                  (value >> 8) & 0xFFu, value & 0xFFu);
    return KWEL_STRING(buffer);
}
