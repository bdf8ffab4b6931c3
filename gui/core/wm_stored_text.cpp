// Counted texts and fixed folder fields of the skin's stored records.
#include "gui/core/wm_stored_text.h"

#include <cstring>
#include <vector>

#include "platform/data_device.h"
#include "platform/folder.h"

void set_folder_field(char* field, int32_t size, const char* expression)
{
    std::memset(field, 0, static_cast<size_t>(size));
    if (expression)
        std::memcpy(field, expression, strnlen(expression, static_cast<size_t>(size) - 1));
}

bool read_stored_text(DATA_DEVICE* device, std::string* text)
{
    text->clear();
    int32_t length = 0;
    if (!device->read_long(&length))
        return false;
    // A length the file cannot hold is damage, never a reason to allocate.
    if (length < 0 || length > WM_STORED_TEXT_LIMIT || length > device->get_bytes_left())
    {
        device->mark_failed();
        return false;
    }
    if (length == 0)
        return true;
    std::string bytes(static_cast<size_t>(length), '\0');
    if (!device->check_transfer(device->read(bytes.data(), length), length))
        return false;
    bytes.resize(std::strlen(bytes.c_str()));
    *text = std::move(bytes);
    return true;
}

bool write_stored_text(DATA_DEVICE* device, const std::string& text)
{
    const int32_t length = static_cast<int32_t>(text.size());
    if (!device->write_long(static_cast<uint32_t>(length)))
        return false;
    return length == 0 || device->check_transfer(device->write(text.data(), length), length);
}

bool read_stored_folder(DATA_DEVICE* device, char* field, int32_t size)
{
    if (!device->check_transfer(device->read(field, size), size))
    {
        field[0] = '\0';
        return false;
    }
    // Skin files come from users and add-ons: a folder that does not end inside its
    // field is damage, not a text to be cut short.
    if (std::memchr(field, '\0', static_cast<size_t>(size)) == nullptr)
    {
        field[0] = '\0';
        device->mark_failed();
        return false;
    }
    return true;
}

bool write_stored_folder(DATA_DEVICE* device, const char* expression, int32_t size)
{
    std::vector<char> field(static_cast<size_t>(size));
    set_folder_field(field.data(), size, expression);
    return device->check_transfer(device->write(field.data(), size), size);
}

bool read_versioned_folder(DATA_DEVICE* device, int16_t version, char* field, int32_t size)
{
    if (version >= 16)
        return read_stored_folder(device, field, size);
    if (version < 10)
        return true;
    FOLDER stored;
    stored.get_from_data_device(device);
    if (device->has_failed())
        return false;
    char expression[FOLDER_PATH_SIZE] = {};
    stored.make_path_expression(expression);
    set_folder_field(field, size, expression);
    return true;
}
