/*
 * Climate records are filled from comma-separated text lines or from a binary device, and written
 * back to the device. The text path splits each line into fixed buffers, clamps its numbers and
 * hands accepted records to the caller's array. The device path stores no field names, so its
 * reader and writer must keep the same order and widths.
 */
#include "model/database/weather.h"

#include <cstring>

#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"
#include "util/comma_tokenizer.h"

namespace weather_impl
{
// Decimal number from the leading digits (blanks and a sign allowed), 0 without digits,
// held inside the 16-bit range of the stored fields.
int32_t read_weather_number(const char* text, int32_t low, int32_t high)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    if (*text == '-' || *text == '+')
        negative = *text++ == '-';
    int64_t value = 0;
    // Digits stop counting once the value passes high + 1, so a long run cannot overflow 64 bits,
    // while -32768 still gets through. With high 32767, "999999" stays at 99999 after five digits
    // and is then held to 32767.
    for (; *text >= '0' && *text <= '9'; ++text)
        if (value <= high + 1LL)
            value = value * 10 + (*text - '0');
    if (negative)
        value = -value;
    if (value < low)
        return low;
    if (value > high)
        return high;
    return static_cast<int32_t>(value);
}

// The first TAB of a field goes (a comma followed by a TAB still separates fields).
void drop_first_tab(char* field)
{
    char* tab = std::strchr(field, '\t');
    // The ranges overlap, hence memmove; the extra 1 carries the terminating zero along.
    if (tab != nullptr)
        std::memmove(tab, tab + 1, std::strlen(tab + 1) + 1);
}

constexpr int32_t field_size = 256;
} // namespace weather_impl

bool WEATHER::set_from_text_line(const char* line)
{
    using namespace weather_impl;
    if (line == nullptr)
        return false;
    char fields[WEATHER_TEXT_FIELDS][field_size];
    int32_t count = 0;
    // The tokenizer keeps its place between calls: the first call passes the line, later ones a
    // null pointer.
    bool more = get_csv_token(line, fields[0], true, field_size);
    while (more && count < WEATHER_TEXT_FIELDS)
    {
        drop_first_tab(fields[count]);
        count++;
        if (count < WEATHER_TEXT_FIELDS)
            more = get_csv_token(nullptr, fields[count], false, field_size);
    }
    // The loop may stop after 28 fields with text still left, so the tokenizer is reset on every
    // path from here.
    reset_csv_token();
    // Tested before any member is written, so a refused line changes nothing.
    if (count < WEATHER_TEXT_FIELDS || fields[0][0] == '\0' || fields[0][0] == '/')
        return false;

    nation_id = read_weather_number(fields[0], INT32_MIN, INT32_MAX);
    city = fields[1];
    region = fields[2];
    wind = static_cast<int16_t>(read_weather_number(fields[3], INT16_MIN, INT16_MAX));
    // January takes fields 4 and 16, December fields 15 and 27.
    for (int32_t month = 0; month < WEATHER_MONTHS; month++)
    {
        temperature[month] =
            static_cast<int16_t>(read_weather_number(fields[4 + month], INT16_MIN, INT16_MAX));
        rain[month] = static_cast<int16_t>(read_weather_number(fields[16 + month], INT16_MIN, INT16_MAX));
    }
    return true;
}

int32_t WEATHER::read_text_file(const FOLDER& folder, const char* file_name, PTRARRAY* records)
{
    if (records == nullptr)
        return -1;
    TEXT_FILE file;
    if (!folder.open_text_file_into(file_name, 0, false, &file))
        return -1;
    int32_t added = 0;
    char line[TEXT_FILE_LINE_LIMIT];
    bool continuation = false;
    while (file.read_line(line))
    {
        // A line too long for the buffer comes in pieces; no real record is that long,
        // so the whole line is passed over rather than read as several broken ones.
        const bool complete = file.line_was_complete();
        // The last piece of a long line counts as complete, so the flag from the piece before it
        // is needed to skip that one too.
        const bool skip = continuation || !complete;
        continuation = !complete;
        if (skip)
            continue;
        WEATHER* record = new WEATHER;
        // A record belongs to the array only once add succeeds; until then it must be deleted
        // here.
        if (!record->set_from_text_line(line) || !records->add(record))
        {
            delete record;
            continue;
        }
        added++;
    }
    file.close();
    return added;
}

bool WEATHER::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr || !device->read_long(&weather_id) || !device->read_byte(&deleted))
        return false;
    // A read that fails midway returns false with the earlier fields already overwritten.
    for (int32_t month = 0; month < WEATHER_MONTHS; month++)
        if (!device->read_short(&temperature[month]) || !device->read_short(&rain[month]))
            return false;
    // The writer ends each record with a zero long; reading it here keeps the next record aligned.
    int32_t reserved = 0;
    return device->read_short(&wind) && device->read_long(&nation_id) && city.get_from_data_device(device) &&
           region.get_from_data_device(device) && device->read_long(&reserved);
}

bool WEATHER::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr || !device->write_long(static_cast<uint32_t>(weather_id)) ||
        !device->write_byte(deleted ? 1 : 0))
        return false;
    for (int32_t month = 0; month < WEATHER_MONTHS; month++)
        if (!device->write_short(static_cast<uint16_t>(temperature[month])) ||
            !device->write_short(static_cast<uint16_t>(rain[month])))
            return false;
    return device->write_short(static_cast<uint16_t>(wind)) &&
           device->write_long(static_cast<uint32_t>(nation_id)) && city.put_to_data_device(device) &&
           region.put_to_data_device(device) && device->write_long(0);
}
