/*
 * Keeps one area's name, rectangle and pages, and moves them to and from a device as one record.
 * Reading and writing go through the same fields in the same order, so a change to one must be
 * matched in the other. The area owns its pages, and each page stores itself through its own
 * client methods.
 */
#include "gui/core/wm_ptm_area_info.h"

#include <cstdio>

#include "gui/core/wm_stored_text.h"
#include "platform/data_client_io.h"
#include "platform/data_device.h"
#include "platform/small_services.h"

WM_PTM_AREA_INFO::WM_PTM_AREA_INFO() = default;
WM_PTM_AREA_INFO::~WM_PTM_AREA_INFO() = default;

void WM_PTM_AREA_INFO::clear()
{
    name.clear();
    x = y = 0;
    width = 800;
    height = 600;
    spare_value = -1;
    pages.clear();
}

// The count is taken after the push, so the first page is "Page 1". Names can repeat: with three
// pages, removing one and adding another gives "Page 3" again.
bool WM_PTM_AREA_INFO::add_page()
{
    pages.push_back(std::make_unique<WM_PTM_PAGE_INFO>());
    WM_PTM_PAGE_INFO& page = *pages.back();
    char text[32];
    std::snprintf(text, sizeof text, "Page %d", get_page_count());
    page.set_name(text);
    page.page_id = static_cast<int32_t>(get_unique_time_stamp());
    return true;
}

bool WM_PTM_AREA_INFO::remove_page(int32_t index)
{
    if (index < 0 || index >= get_page_count())
        return false;
    pages.erase(pages.begin() + index);
    return true;
}

// Zero or a negative n leaves the area without pages. The new pages lack the name and id that
// add_page gives.
bool WM_PTM_AREA_INFO::reset_pages(int32_t n)
{
    pages.clear();
    for (int32_t i = 0; i < n; ++i)
        pages.push_back(std::make_unique<WM_PTM_PAGE_INFO>());
    return true;
}

// A failure part-way answers false and keeps what was read so far, since only the start clears.
bool WM_PTM_AREA_INFO::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    clear();
    int32_t count = 0;
    uint8_t reserved = 0;
    if (!read_stored_text(device, &name) || !device->read_short(&x) || !device->read_short(&y) ||
        !device->read_short(&width) || !device->read_short(&height) || !device->read_long(&spare_value) ||
        !read_ptm_record_count(device, WM_PTM_LEAST_PAGE_SIZE, &count) || !reset_pages(count))
        return false;
    // The pages already exist as defaults here; each one fills itself from the device in stored
    // order.
    for (const auto& page : pages)
        if (!read_client(device, page.get()))
            return false;
    return device->read_byte(&reserved) && device->read_byte(&reserved) && !device->has_failed();
}

bool WM_PTM_AREA_INFO::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    bool ok = write_stored_text(device, name) && device->write_short(static_cast<uint16_t>(x)) &&
              device->write_short(static_cast<uint16_t>(y)) && device->write_short(static_cast<uint16_t>(width)) &&
              device->write_short(static_cast<uint16_t>(height)) &&
              device->write_long(static_cast<uint32_t>(spare_value)) &&
              device->write_long(static_cast<uint32_t>(pages.size()));
    // After the first failure ok stays false, and the remaining pages are not written.
    for (const auto& page : pages)
        ok = ok && write_client(device, page.get());
    return ok && device->write_byte(0) && device->write_byte(0);
}
