// Named font files of the skin.
#include "gui/core/wm_ptm_font_info.h"

#include <cstring>

#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_skin_folders.h"
#include "gui/core/wm_stored_text.h"
#include "platform/data_device.h"
#include "platform/font.h"

namespace
{
constexpr const char* default_font_folder = "$APPDATA/fonts";
}

WM_PTM_FONT_INFO::WM_PTM_FONT_INFO()
{
    set_folder(default_font_folder);
}

// 255 marks a record that holds no font, so there is nothing to unload.
WM_PTM_FONT_INFO::~WM_PTM_FONT_INFO()
{
    if (font_id != 255)
        unload_font(static_cast<int8_t>(font_id));
}

void WM_PTM_FONT_INFO::set_folder(const char* expression)
{
    set_folder_field(folder, sizeof(folder), expression);
}

void WM_PTM_FONT_INFO::clear()
{
    if (font_id != 255)
        unload_font(static_cast<int8_t>(font_id));
    // Without this reset the destructor would unload the same id a second time.
    font_id = 255;
    name.clear();
    file_name.clear();
    set_folder(default_font_folder);
}

// The id held on entry is only a wish: it is passed to load_font, with 255 turned into -1, and
// replaced by the id that comes back. Answers 0 to 254 are kept; -1 or 300 would become 255 and
// the result false.
bool WM_PTM_FONT_INFO::load()
{
    const uint8_t wanted = font_id;
    // Set before the checks, so an early return leaves the record marked as having no font.
    font_id = 255;
    FOLDER place;
    if (file_name.empty() || !resolve_skin_folder(folder, &place))
        return false;
    const int16_t id = load_font(file_name.c_str(), get_name(), wanted == 255 ? -1 : static_cast<int8_t>(wanted), &place);
    font_id = id < 0 || id > 254 ? 255 : static_cast<uint8_t>(id);
    return font_id != 255;
}

bool WM_PTM_FONT_INFO::get_from_data_device(DATA_DEVICE* device)
{
    clear();
    if (!device || !read_stored_text(device, &name) || !read_stored_text(device, &file_name))
        return false;
    const int16_t version = skin_file_version;
    if (!read_versioned_folder(device, version, folder, FOLDER_PATH_SIZE))
        return false;
    // Before version 14 no id is stored; font_id is then still 255 from clear, and load asks for
    // no particular id.
    if (version >= 14 && !device->read_byte(&font_id))
        return false;
    // Comes last because it needs the file name, folder and wished id. Its result is ignored, so a
    // font that cannot be loaded does not fail the record.
    load();
    return true;
}

bool WM_PTM_FONT_INFO::put_to_data_device(DATA_DEVICE* device)
{
    return device && write_stored_text(device, name) && write_stored_text(device, file_name) &&
           write_stored_folder(device, folder, FOLDER_PATH_SIZE) && device->write_byte(font_id);
}
