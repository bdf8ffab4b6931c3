#pragma once
// WM_PAGE_BASE: the base of every page. Constructing a page registers it with the page
// manager in its area (pending until the area is shown); the manager then calls its
// create, monitor and update_history_entry through the page on screen in its current
// area, and hands the page's widget events to handle (page_handle_callback).
#include <cstdint>

#include "gui/core/wm_types.h"

class WM_PAGE_MANAGER;

class WM_PAGE_BASE
{
  public:
    // area -1: the manager's current area. with_monitor false registers no monitor.
    WM_PAGE_BASE(int32_t area, WM_PAGE_MANAGER* manager, bool keep, bool with_monitor, int32_t page_id);
    virtual ~WM_PAGE_BASE() = default;
    WM_PAGE_BASE(const WM_PAGE_BASE&) = delete;
    WM_PAGE_BASE& operator=(const WM_PAGE_BASE&) = delete;

    virtual void add_object(WM_SCREEN_OBJECT* object, bool relative);
    virtual void remove_object(WM_SCREEN_OBJECT* object, bool delete_it, bool relative);
    virtual int16_t get_width();
    virtual int16_t get_height();
    virtual void create(WM_PAGE_MANAGER* manager) = 0;
    virtual WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2)
    {
        return 0;
    }
    virtual WM_RESULT_CODE monitor() { return 0; }
    virtual void update_history_entry() {}
    virtual bool is_same_page(WM_PAGE_BASE* other) { return other != nullptr && other->page_id == page_id; }

    int32_t page_id = 0;
    int32_t area = -1;
    WM_PAGE_MANAGER* manager = nullptr;

    // The page on screen in the manager's current area (null when none).
    static WM_PAGE_BASE* get_current_page();

  private:
    int16_t get_area_index() const;
};
