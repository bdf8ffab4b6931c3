/*
 * Moves one face record between memory and a data device, field by field, in an order that reader
 * and writer must share. The reader accepts the older layout as well and converts it while
 * reading, whereas the writer knows only the newest. Both stop at the first failed transfer, so a
 * failed read leaves the object partly overwritten. Whatever count was stored, a successful read
 * ends with a coordinate block of full length.
 */
#include "model/people/person_face.h"

#include <cstring>
#include <new>

#include "platform/data_device.h"

// The block starts at its full 300 zero bytes, so even an untouched face is written with its
// coordinates.
PERSON_FACE::PERSON_FACE(int32_t owner_id, uint8_t owner_type)
    : person_type(owner_type), person_id(owner_id), coordinates(PERSON_FACE_COORDINATE_COUNT, 0)
{
}

bool PERSON_FACE::get_from_data_device(DATA_DEVICE* device)
{
    return get_from_data_device_version(device, PERSON_FACE_DATA_VERSION);
}

bool PERSON_FACE::get_from_data_device_version(DATA_DEVICE* device, int32_t version)
{
    if (device == nullptr)
        return false;
    if (!device->read_long(&reserved) || !device->read_byte(&person_type) ||
        !device->read_long(&person_id) || !device->read_short(&age) || !device->read_long(&team_id))
        return false;
    if (version <= 2)
    {
        // Older files kept the factor as a 4-byte float.
        uint32_t raw = 0;
        if (!device->read_long(&raw))
            return false;
        float narrow = 0;
        static_assert(sizeof(narrow) == sizeof(raw));
        // The four bytes were read as an integer; copying them keeps the bit pattern, where a
        // conversion would turn it into a different number.
        std::memcpy(&narrow, &raw, sizeof(raw));
        bmi_factor = narrow;
    }
    else if (!device->read_double(&bmi_factor))
        return false;
    // The colour is an int32 in memory but two bytes in the record, so it is read through a
    // variable of the stored width.
    int16_t stored_colour = 0;
    uint8_t stored_ears = 0;
    if (!device->read_short(&weight) || !device->read_byte(&stored_ears) ||
        !device->read_short(&stored_colour) || !device->read_short(&hair_style) ||
        !device->read_short(&beard))
        return false;
    ears_out = stored_ears;
    hair_color = stored_colour;
    if (version <= 2)
    {
        uint8_t unused[50];
        // The unused bytes still have to be consumed, or the count after them would be read from
        // the wrong place.
        if (!device->check_transfer(device->read(unused, 50), 50))
            return false;
        byte_order = 255;
    }
    else if (!device->read_byte(&byte_order))
        return false;
    int32_t count = 0;
    if (!device->read_long(&count))
        return false;
    // Checked before any coordinate is read, so a damaged count can neither overrun the buffer nor
    // be taken for a length.
    if (count != 0 && count != PERSON_FACE_COORDINATE_COUNT)
    {
        device->mark_failed();
        return false;
    }
    // Also clears coordinates left from an earlier read. A count of 0 therefore leaves 300 zeros,
    // and the next write stores a count of 300.
    try
    {
        coordinates.assign(PERSON_FACE_COORDINATE_COUNT, 0);
    }
    catch (const std::bad_alloc&)
    {
        device->mark_failed();
        return false;
    }
    if (count > 0 && !device->check_transfer(device->read(coordinates.data(), count), count))
        return false;
    return true;
}

bool PERSON_FACE::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    // A block of any other length is left out altogether, because the reader accepts only 0 or
    // 300. The record then ends after the count, at 37 bytes instead of 337.
    int32_t count =
        coordinates.size() == static_cast<size_t>(PERSON_FACE_COORDINATE_COUNT) ? PERSON_FACE_COORDINATE_COUNT : 0;
    if (!device->write_long(static_cast<uint32_t>(reserved)) || !device->write_byte(person_type) ||
        !device->write_long(static_cast<uint32_t>(person_id)) ||
        !device->write_short(static_cast<uint16_t>(age)) ||
        !device->write_long(static_cast<uint32_t>(team_id)) || !device->write_double(bmi_factor) ||
        !device->write_short(static_cast<uint16_t>(weight)) || !device->write_byte(ears_out) ||
        !device->write_short(static_cast<uint16_t>(hair_color)) ||
        !device->write_short(static_cast<uint16_t>(hair_style)) ||
        !device->write_short(static_cast<uint16_t>(beard)) || !device->write_byte(byte_order) ||
        !device->write_long(static_cast<uint32_t>(count)))
        return false;
    return count == 0 || device->check_transfer(device->write(coordinates.data(), count), count);
}
