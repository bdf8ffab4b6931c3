#include "gui/core/wm_page_base.h"

#include "gui/core/wm_page_manager.h"

namespace wm_page_base_impl
{
void create_current(WM_PAGE_MANAGER* manager)
{
    if (WM_PAGE_BASE* page = WM_PAGE_BASE::get_current_page())
        page->create(manager);
}

void release_page(void** page)
{
    delete static_cast<WM_PAGE_BASE*>(*page);
    *page = nullptr;
}

WM_RESULT_CODE monitor_current()
{
    WM_PAGE_BASE* page = WM_PAGE_BASE::get_current_page();
    return page != nullptr ? page->monitor() : 0;
}

void update_history_current()
{
    if (WM_PAGE_BASE* page = WM_PAGE_BASE::get_current_page())
        page->update_history_entry();
}

bool compare_pages(void* page, void* other)
{
    if (page == nullptr || other == nullptr)
        return page == other;
    return static_cast<WM_PAGE_BASE*>(page)->is_same_page(static_cast<WM_PAGE_BASE*>(other));
}
} // namespace wm_page_base_impl

namespace wpb = wm_page_base_impl;

WM_PAGE_BASE* WM_PAGE_BASE::get_current_page()
{
    WM_PAGE_MANAGER* m = page_manager;
    if (m == nullptr || m->current_area == nullptr)
        return nullptr;
    WM_PAGE_SLOT& slot = m->current_area->current();
    if (slot.create != wpb::create_current)
        return nullptr;
    return static_cast<WM_PAGE_BASE*>(slot.page);
}

WM_PAGE_BASE::WM_PAGE_BASE(int32_t page_area, WM_PAGE_MANAGER* page_manager_in, bool keep, bool with_monitor,
                           int32_t id)
    : page_id(id), area(page_area), manager(page_manager_in)
{
    if (manager == nullptr)
        return;
    const int16_t index = page_area == -1 ? manager->current_area_index : static_cast<int16_t>(page_area);
    manager->set_page(index, wpb::create_current, wpb::release_page, this, with_monitor ? wpb::monitor_current : nullptr,
                      keep, id, wpb::update_history_current);
    if (WM_PAGE_AREA* a = manager->get_area(index))
        if (a->pending.page == this)
            a->pending.compare = wpb::compare_pages;
}

int16_t WM_PAGE_BASE::get_area_index() const
{
    if (manager == nullptr)
        return -1;
    return area == -1 ? manager->current_area_index : static_cast<int16_t>(area);
}

void WM_PAGE_BASE::add_object(WM_SCREEN_OBJECT* object, bool relative)
{
    if (manager == nullptr)
        return;
    if (WM_MANAGER* container = manager->get_area_container(get_area_index()))
        container->add_object(object, relative);
}

void WM_PAGE_BASE::remove_object(WM_SCREEN_OBJECT* object, bool delete_it, bool relative)
{
    if (manager == nullptr)
        return;
    if (WM_MANAGER* container = manager->get_area_container(get_area_index()))
        container->remove_object(object, delete_it, relative);
}

int16_t WM_PAGE_BASE::get_width()
{
    WM_MANAGER* container = manager != nullptr ? manager->get_area_container(get_area_index()) : nullptr;
    return container != nullptr ? container->get_width() : 0;
}

int16_t WM_PAGE_BASE::get_height()
{
    WM_MANAGER* container = manager != nullptr ? manager->get_area_container(get_area_index()) : nullptr;
    return container != nullptr ? container->get_height() : 0;
}

WM_RESULT_CODE page_handle_callback(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2)
{
    WM_PAGE_MANAGER* m = page_manager;
    if (m == nullptr || m->current_area == nullptr)
        return 0;
    WM_PAGE_SLOT& slot = m->current_area->current();
    if (slot.page == nullptr || slot.create != wpb::create_current)
        return 0;
    return static_cast<WM_PAGE_BASE*>(slot.page)->handle(object, user_data_1, user_data_2);
}
