#include "gui/core/wm_ptm_page_info.h"

#include "gui/core/wm_stored_text.h"
#include "platform/data_client_io.h"
#include "platform/data_device.h"

WM_PTM_PAGE_INFO::WM_PTM_PAGE_INFO() = default;
WM_PTM_PAGE_INFO::~WM_PTM_PAGE_INFO() = default;

void WM_PTM_PAGE_INFO::clear()
{
    page_id = 0;
    name.clear();
    background_image.clear();
    objects.clear();
}

bool WM_PTM_PAGE_INFO::add_object(int32_t kind)
{
    objects.push_back(std::make_unique<WM_PTM_OBJECT_INFO>());
    objects.back()->kind = kind;
    return true;
}

bool WM_PTM_PAGE_INFO::remove_object(int32_t index)
{
    if (index < 0 || index >= get_object_count())
        return false;
    objects.erase(objects.begin() + index);
    return true;
}

bool WM_PTM_PAGE_INFO::reset_objects(int32_t n)
{
    objects.clear();
    for (int32_t i = 0; i < n; ++i)
        objects.push_back(std::make_unique<WM_PTM_OBJECT_INFO>());
    return true;
}

bool WM_PTM_PAGE_INFO::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    clear();
    int32_t count = 0;
    if (!device->read_long(&page_id) || !read_stored_text(device, &name) ||
        !read_stored_text(device, &background_image) ||
        !read_ptm_record_count(device, WM_PTM_LEAST_OBJECT_SIZE, &count) || !reset_objects(count))
        return false;
    for (const auto& object : objects)
        if (!read_client(device, object.get()))
            return false;
    return !device->has_failed();
}

bool WM_PTM_PAGE_INFO::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    bool ok = device->write_long(static_cast<uint32_t>(page_id)) && write_stored_text(device, name) &&
              write_stored_text(device, background_image) &&
              device->write_long(static_cast<uint32_t>(objects.size()));
    for (const auto& object : objects)
        ok = ok && write_client(device, object.get());
    return ok;
}
