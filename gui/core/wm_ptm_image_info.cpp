// Named pictures of the skin.
#include "gui/core/wm_ptm_image_info.h"

#include <cstring>

#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_skin_folders.h"
#include "gui/core/wm_stored_text.h"
#include "platform/data_device.h"
#include "platform/image_cache.h"

namespace
{
constexpr const char* default_image_folder = "$APPDATA/images";
}

WM_PTM_IMAGE_INFO::WM_PTM_IMAGE_INFO()
{
    set_folder(default_image_folder);
}

WM_PTM_IMAGE_INFO::~WM_PTM_IMAGE_INFO()
{
    release_image();
}

void WM_PTM_IMAGE_INFO::set_folder(const char* expression)
{
    set_folder_field(folder, sizeof(folder), expression);
}

void WM_PTM_IMAGE_INFO::release_image()
{
    if (image)
        get_image_cache().release(image);
    image = nullptr;
}

void WM_PTM_IMAGE_INFO::clear()
{
    release_image();
    name.clear();
    file_name.clear();
    set_folder(default_image_folder);
}

bool WM_PTM_IMAGE_INFO::load()
{
    release_image();
    FOLDER place;
    if (file_name.empty() || !resolve_skin_folder(folder, &place))
        return false;
    image = get_image_cache().get_image(folder, file_name.c_str(), -1, -1, 0);
    return image != nullptr;
}

bool WM_PTM_IMAGE_INFO::get_from_data_device(DATA_DEVICE* device)
{
    clear();
    if (!device || !read_stored_text(device, &name) || !read_stored_text(device, &file_name))
        return false;
    if (!read_versioned_folder(device, skin_file_version, folder, FOLDER_PATH_SIZE))
        return false;
    load();
    return true;
}

bool WM_PTM_IMAGE_INFO::put_to_data_device(DATA_DEVICE* device)
{
    return device && write_stored_text(device, name) && write_stored_text(device, file_name) &&
           write_stored_folder(device, folder, FOLDER_PATH_SIZE);
}
