// The common header of a saved game's data files; see model/data_file_header.h.
#include "model/database/data_file_header.h"

#include <cstdio>
#include <cstring>

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"

// Writes and checks the fixed block at the front of a saved game's data files. write_dat_header
// and read_dat_header must move through the same fields in the same order and sizes, since nothing
// in the block marks where a field starts. Both let transfers run on and ask the file's failed
// flag afterwards. The reader turns the stored byte-order code into its result through the mapping
// here.
int16_t map_dat_header_byte_order_code(uint8_t code)
{
    if (code == 1)
        return 0;
    if (code == 2)
        return 1;
    return -1;
}

bool DATABASE::write_dat_header(DATA_FILE* file, const char* name, int32_t data_version, int32_t record_count)
{
    if (!file || !name)
        return false;
    size_t name_length = std::strlen(name);
    // Refused before the first byte goes out. At most 49 characters fit, which leaves a NUL in the
    // 50-byte field.
    if (name_length > static_cast<size_t>(DAT_FILE_HEADER_MAX_NAME_LENGTH))
        return false;

    for (char c : DAT_FILE_HEADER_MAGIC)
        file->write_byte(static_cast<uint8_t>(c));
    for (int32_t value : DAT_FILE_HEADER_FORMAT_CONSTANTS)
        file->write_long(static_cast<uint32_t>(value));

    // Zero-filled first, so the bytes after the name are its padding and not leftover stack
    // contents.
    uint8_t name_field[DAT_FILE_HEADER_NAME_SIZE] = {};
    std::memcpy(name_field, name, name_length);
    file->check_transfer(file->write(name_field, DAT_FILE_HEADER_NAME_SIZE), DAT_FILE_HEADER_NAME_SIZE);

    int32_t world_day = 0;
    int32_t world_month = 0;
    int32_t world_year = 0;
    if (world && world->date.is_set())
    {
        world_day = world->date.get_day();
        world_month = world->date.get_month();
        world_year = world->date.get_year();
    }
    file->write_long(static_cast<uint32_t>(world_day));
    file->write_long(static_cast<uint32_t>(world_month));
    file->write_long(static_cast<uint32_t>(world_year));

    // The clock is read once, so all six values belong to the same moment.
    CALENDAR_DATE now;
    now.set_to_now();
    const int32_t save_time[6] = {now.get_day(),  now.get_month(),  now.get_year(),
                                  now.get_hour(), now.get_minute(), now.get_second()};
    for (int32_t value : save_time)
        file->write_long(static_cast<uint32_t>(value));

    file->write_long(static_cast<uint32_t>(data_version));
    file->write_long(static_cast<uint32_t>(record_count));
    file->write_byte(DAT_FILE_HEADER_BYTE_ORDER_CODE);
    uint8_t reserved[DAT_FILE_HEADER_RESERVED_SIZE] = {};
    file->check_transfer(file->write(reserved, DAT_FILE_HEADER_RESERVED_SIZE), DAT_FILE_HEADER_RESERVED_SIZE);
    file->write_long(static_cast<uint32_t>(DAT_FILE_HEADER_END_MARKER));

    // The failed flag is sticky, so this also catches a record written before the
    // header of a later file on the same device.
    return !file->has_failed();
}

namespace data_file_header_impl
{
// Names the file the caller asked for, not the name found in the header, so damaged bytes never
// reach the message.
void report_header_error(const char* expected_name, const char* problem)
{
    char text[200];
    std::snprintf(text, sizeof text, "DATABASE::read_dat_header - %s in %s", problem, expected_name);
    error_msgbox(text);
}
} // namespace data_file_header_impl

bool DATABASE::read_dat_header(DATA_FILE* file, const char* expected_name, int32_t* data_version,
                               int32_t* record_count, int16_t* byte_order)
{
    // Set before any check, so a caller whose read fails early finds -1 and not an old value.
    if (data_version)
        *data_version = -1;
    if (record_count)
        *record_count = -1;
    if (!file || !expected_name || !data_version || !record_count)
        return false;

    // One scratch buffer serves all three skips, of 24, 36 and 49 bytes. It must stay as large as
    // the largest.
    uint8_t skipped[DAT_FILE_HEADER_RESERVED_SIZE];
    // Magic and format constants are not checked: only the name and end marker are.
    file->check_transfer(file->read(skipped, 4 + 5 * 4), 4 + 5 * 4);

    // The extra zero byte ends the string for strcmp even if all 50 bytes read are filled.
    char name_field[DAT_FILE_HEADER_NAME_SIZE + 1] = {};
    file->check_transfer(file->read(name_field, DAT_FILE_HEADER_NAME_SIZE), DAT_FILE_HEADER_NAME_SIZE);
    if (file->has_failed())
    {
        data_file_header_impl::report_header_error(expected_name, "truncated header");
        return false;
    }
    if (std::strcmp(name_field, expected_name) != 0)
    {
        data_file_header_impl::report_header_error(expected_name, "wrong file name in header");
        return false;
    }

    // World date and save time are for people looking at the file, not for loading.
    file->check_transfer(file->read(skipped, 9 * 4), 9 * 4);

    int32_t version = -1;
    int32_t count = -1;
    uint8_t code = 0;
    int32_t end_marker = 0;
    // Version and count are handed out before the end marker is checked, so they may be set
    // although the result is false. Callers must go by the result.
    if (file->read_long(&version))
        *data_version = version;
    if (file->read_long(&count))
        *record_count = count;
    file->read_byte(&code);
    // An unknown code gives -1 here but does not refuse the file; a caller that does not need the
    // order may pass null.
    if (byte_order)
        *byte_order = map_dat_header_byte_order_code(code);
    file->check_transfer(file->read(skipped, DAT_FILE_HEADER_RESERVED_SIZE), DAT_FILE_HEADER_RESERVED_SIZE);
    file->read_long(&end_marker);

    // Asked before the end marker is compared: after a short read the marker may still be 0, and
    // the file would be reported as damaged instead of truncated.
    if (file->has_failed())
    {
        data_file_header_impl::report_header_error(expected_name, "truncated header");
        return false;
    }
    if (end_marker != DAT_FILE_HEADER_END_MARKER)
    {
        data_file_header_impl::report_header_error(expected_name, "damaged header");
        return false;
    }
    if (version < 0 || count < 0)
    {
        data_file_header_impl::report_header_error(expected_name, "negative version or record count");
        return false;
    }
    return true;
}
