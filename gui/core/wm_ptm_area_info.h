#pragma once
// WM_PTM_AREA_INFO: one screen area of the skin database with its page templates.
// The skin compiler makes none; skin.bin carries what an editor made. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/core/wm_ptm_page_info.h"
#include "platform/data_device_client.h"

class WM_PTM_AREA_INFO final : public DATA_DEVICE_CLIENT
{
  public:
    WM_PTM_AREA_INFO();
    ~WM_PTM_AREA_INFO();
    WM_PTM_AREA_INFO(const WM_PTM_AREA_INFO&) = delete;
    WM_PTM_AREA_INFO& operator=(const WM_PTM_AREA_INFO&) = delete;

    void clear();
    void set_name(const char* value) { name.assign(value != nullptr ? value : ""); }
    // A new last page named "Page <n>" with a unique time stamp as its id.
    bool add_page();
    bool remove_page(int32_t index);
    bool reset_pages(int32_t n);
    int32_t get_page_count() const { return static_cast<int32_t>(pages.size()); }
    WM_PTM_PAGE_INFO* get_page(int32_t index) const
    {
        return index >= 0 && index < get_page_count() ? pages[static_cast<size_t>(index)].get() : nullptr;
    }

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    std::string name;
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 800;
    int16_t height = 600;
    // Carried through the file; nothing interprets it.
    int32_t spare_value = -1;
    std::vector<std::unique_ptr<WM_PTM_PAGE_INFO>> pages;
};

// The fewest bytes one stored area takes (no name, no pages).
constexpr int32_t WM_PTM_LEAST_AREA_SIZE = 22;
