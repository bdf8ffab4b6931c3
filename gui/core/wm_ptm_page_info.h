#pragma once
// WM_PTM_PAGE_INFO: one page template of a screen area in the skin database: an id
// (a unique time stamp when made), a name, the picture drawn behind it (a file of
// $APPDATA/images) and its tree of objects. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/core/wm_ptm_object_info.h"
#include "platform/data_device_client.h"

class WM_PTM_PAGE_INFO final : public DATA_DEVICE_CLIENT
{
  public:
    WM_PTM_PAGE_INFO();
    ~WM_PTM_PAGE_INFO();
    WM_PTM_PAGE_INFO(const WM_PTM_PAGE_INFO&) = delete;
    WM_PTM_PAGE_INFO& operator=(const WM_PTM_PAGE_INFO&) = delete;

    void clear();
    void set_name(const char* value) { name.assign(value != nullptr ? value : ""); }
    void set_background_image(const char* value) { background_image.assign(value != nullptr ? value : ""); }
    bool add_object(int32_t kind);
    bool remove_object(int32_t index);
    bool reset_objects(int32_t n);
    int32_t get_object_count() const { return static_cast<int32_t>(objects.size()); }
    WM_PTM_OBJECT_INFO* get_object(int32_t index) const
    {
        return index >= 0 && index < get_object_count() ? objects[static_cast<size_t>(index)].get() : nullptr;
    }

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t page_id = 0;
    std::string name;
    std::string background_image;
    std::vector<std::unique_ptr<WM_PTM_OBJECT_INFO>> objects;
};

// The fewest bytes one stored page takes (empty texts, no objects).
constexpr int32_t WM_PTM_LEAST_PAGE_SIZE = 16;
