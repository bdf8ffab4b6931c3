/*
 * Keeps the pages of each screen area and moves them through their life: registered, shown, kept
 * in the history, released. set_page fills an area's pending slot and go_to_history_slot sets its
 * target slot; both only record a wish, which show_area later carries out by tearing down the old
 * page's widgets and calling the new page's create function. Page callbacks get no area argument,
 * so the area is made current before they run. Slots own their pages: release_slot frees one,
 * while clear_page_slot merely forgets it after the page has moved elsewhere.
 */
#include "gui/core/wm_page_manager.h"

#include <new>

#include "gui/core/wm_dirty_rectangles.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/small_services.h"
#include "platform/window.h"

WM_PAGE_MANAGER* page_manager = nullptr;
WM_POPUP_BOUNDS popup_bounds;
void (*walk_grid_cells)(WM_SCREEN_OBJECT* grid, WM_CELL_VISITOR visit, void* walk) = nullptr;
void (*close_dialog_hook)(WM_SCREEN_OBJECT* dialog, bool skip_transitions) = nullptr;

namespace wm_page_manager_impl
{
// A page release that waits for the end of the pass its page's widget started.
struct DEFERRED_RELEASE
{
    void (*release)(void**);
    void* page;
};

// data is the heap record built in release_slot. The release function gets the address of the
// record's own page pointer, so whatever it writes there touches no slot, and the record is freed
// afterwards.
void run_deferred_release(void* data)
{
    DEFERRED_RELEASE* d = static_cast<DEFERRED_RELEASE*>(data);
    d->release(&d->page);
    delete d;
}

// The callback is optional. Callers run it before remove_all_objects, while the page's widgets
// still exist, and after making the area current.
void call_update_history(WM_PAGE_AREA& area)
{
    if (area.current().update_history != nullptr)
        area.current().update_history();
}
} // namespace wm_page_manager_impl

namespace wpm = wm_page_manager_impl;

void clear_page_slot(WM_PAGE_SLOT& slot)
{
    slot = WM_PAGE_SLOT{};
    // The id must not stay 0: history navigation and slots_show_same_page compare ids, so cleared
    // slots would match each other and any page registered with id 0.
    slot.page_id = static_cast<int32_t>(get_unique_time_stamp());
}

// Frees the slot's page, if it has both a page and a release function, and leaves the slot empty
// either way. Calling it on an empty slot does no harm, so loops may run over the whole history
// array.
void WM_PAGE_MANAGER::release_slot(WM_PAGE_SLOT& slot)
{
    if (slot.release != nullptr && slot.page != nullptr)
    {
        // During a pass, code of a widget on this very page may still be running, so the page has
        // to outlive the call. The record holds copies of both pointers, which lets the slot be
        // cleared and refilled before the release runs.
        if (is_pass_under_way())
            dispose_later_or_now(wpm::run_deferred_release, new wpm::DEFERRED_RELEASE{slot.release, slot.page});
        else
        {
            void* page = slot.page;
            slot.release(&page);
        }
    }
    clear_page_slot(slot);
}

// ---- Construction ------------------------------------------------------------------------

WM_PAGE_MANAGER::WM_PAGE_MANAGER(int16_t count, int32_t key_queue_size)
{
    set_typed_char_buffer(key_queue_size);
    if (count < 1)
        report_fatal_error(0x69, nullptr);
    if (page_manager != nullptr)
        report_fatal_error(0x6A, nullptr);
    areas = new (std::nothrow) WM_PAGE_AREA[static_cast<size_t>(count)];
    if (areas == nullptr)
        report_fatal_error(0x6B, nullptr);
    area_count = count;
    for (int16_t a = 0; a < area_count; ++a)
    {
        WM_PAGE_AREA& area = areas[a];
        // Default-built slots all carry id 0; clearing them gives each one an id of its own.
        for (WM_PAGE_SLOT& slot : area.history)
            clear_page_slot(slot);
        clear_page_slot(area.pending);
        area.container.set_area_id(a);
    }
    current_area = &areas[0];
    current_area_index = 0;
    // Published only once the areas exist, since other code reaches them through this pointer.
    page_manager = this;
    exit_hook = release_all_pages;
}

WM_PAGE_MANAGER::~WM_PAGE_MANAGER()
{
    for (int16_t a = 0; a < area_count; ++a)
        reset_area(a);
    // Done once, after each area has dropped its own widgets, and through container 0, so it needs
    // at least one area.
    if (area_count > 0)
        areas[0].container.remove_all_objects(true, false);
    delete[] areas;
    areas = nullptr;
    current_area = nullptr;
    area_count = 0;
    if (page_manager == this)
        page_manager = nullptr;
    // A hook installed by someone else in the meantime is left in place.
    if (exit_hook == release_all_pages)
        exit_hook = nullptr;
}

// Unlike get_area, this does not accept -1 for the current area; it returns null for it.
WM_MANAGER* WM_PAGE_MANAGER::get_area_container(int16_t area)
{
    return area >= 0 && area < area_count ? &areas[area].container : nullptr;
}

WM_PAGE_AREA* WM_PAGE_MANAGER::get_area(int16_t area)
{
    area = resolve_area(area);
    return area >= 0 && area < area_count ? &areas[area] : nullptr;
}

void WM_PAGE_MANAGER::set_current_area(int16_t area)
{
    // An unknown area leaves the selection as it was. Index and pointer change together and must
    // always name the same area.
    if (area < 0 || area >= area_count)
        return;
    current_area_index = area;
    current_area = &areas[area];
}

void WM_PAGE_MANAGER::request_rebuild(int16_t area)
{
    if (WM_PAGE_AREA* a = get_area(area))
    {
        a->rebuild_request = true;
        // The rebuild happens in a frame: one is due at once, not only after the next
        // input event (an idle loop would otherwise hand that event to the old page).
        request_next_frame(0);
    }
}

// ---- Registering and showing pages -------------------------------------------------------

void WM_PAGE_MANAGER::set_page(int16_t area, void (*create)(WM_PAGE_MANAGER*), void (*release)(void**), void* page,
                               WM_RESULT_CODE (*monitor)(), bool keep, int32_t page_id,
                               void (*update_history)())
{
    // On this early return the manager has not taken the page, so it stays with the caller.
    if (create == nullptr || area < 0 || area >= area_count)
        return;
    set_current_area(area);
    WM_PAGE_AREA& a = areas[area];
    if (!a.pending.is_empty() || a.pending.page != nullptr)
        release_slot(a.pending);
    a.pending.create = create;
    a.pending.release = release;
    a.pending.monitor = monitor;
    a.pending.page = page;
    a.pending.keep = keep;
    a.pending.page_id = page_id;
    a.pending.update_history = update_history;
    // There is no parameter for compare, so a new registration is matched by its page pointer
    // unless compare is set on the pending slot afterwards.
    a.pending.compare = nullptr;
    // Cancels an earlier history jump. show_area looks at the target slot first, so a leftover one
    // would win over this page.
    a.target_slot = -1;
}

// All callbacks and the id must agree before the pages themselves are looked at; the same page
// object under ids 7 and 8 counts as two pages. The compare function, when there is one, decides
// in place of pointer equality.
bool WM_PAGE_MANAGER::slots_show_same_page(const WM_PAGE_SLOT& s, const WM_PAGE_SLOT& o) const
{
    if (s.create != o.create || s.release != o.release || s.monitor != o.monitor || s.compare != o.compare ||
        s.update_history != o.update_history || s.page_id != o.page_id)
        return false;
    if (s.compare != nullptr)
        return s.compare(s.page, o.page);
    return s.page == o.page;
}

// A pending page or a target slot leads to a page change, a recreate request alone rebuilds the
// current page, and otherwise the area is merely made current.
void WM_PAGE_MANAGER::show_area(int16_t area)
{
    if (area < 0 || area >= area_count)
        return;
    WM_PAGE_AREA& a = areas[area];
    WM_MANAGER& container = a.container;
    // Put back after the swap, so an area that was hidden stays hidden and is not marked dirty.
    const bool was_visible = container.visible;
    set_current_area(area);
    if (!a.pending.is_empty() || a.target_slot != -1)
    {
        container.hide(false, true);
        // Must run before current_slot changes, because the callback belongs to the page being
        // left.
        wpm::call_update_history(a);
        container.remove_all_objects(false, true);
        if (a.target_slot != -1)
        {
            // Through these methods a page that is not kept ends up in the last used slot, so
            // lowering the count drops exactly that page. With three slots, slot 2 current and
            // target 1, slot 2 is released and the count becomes 2.
            if (!a.current().keep)
            {
                release_slot(a.current());
                --a.slot_count;
            }
            a.current_slot = a.target_slot;
        }
        else
        {
            // Showing the same page again replaces its slot instead of adding a duplicate to the
            // history.
            if (slots_show_same_page(a.current(), a.pending))
                a.current().keep = false;
            int32_t position;
            if (a.current().keep)
            {
                // The history is full: the oldest page is released and the rest move down one, so
                // the page being left goes from slot 19 to 18 and the new one takes 19. The last
                // slot is cleared, not released, because slot 18 now owns its page.
                if (a.current_slot == WM_PAGE_HISTORY_SIZE - 1)
                {
                    release_slot(a.history[0]);
                    for (int32_t i = 1; i < WM_PAGE_HISTORY_SIZE; ++i)
                        a.history[i - 1] = a.history[i];
                    clear_page_slot(a.history[WM_PAGE_HISTORY_SIZE - 1]);
                    position = WM_PAGE_HISTORY_SIZE - 1;
                }
                else
                {
                    // A new page cuts off the forward history. With slot 3 current out of 8, slots
                    // 4 to 7 are released, the new page goes into 4 and the count becomes 5.
                    for (int32_t i = a.current_slot + 1; i < WM_PAGE_HISTORY_SIZE; ++i)
                        release_slot(a.history[i]);
                    position = a.current_slot + 1;
                }
            }
            else
            {
                // The same page object registered again must not be freed with its old slot.
                if (a.current().page == a.pending.page)
                    clear_page_slot(a.current());
                for (int32_t i = a.current_slot; i < WM_PAGE_HISTORY_SIZE; ++i)
                    release_slot(a.history[i]);
                position = a.current_slot;
            }
            a.current_slot = position;
            a.slot_count = position + 1;
            a.history[position] = a.pending;
        }
        // Cleared rather than released: the history slot owns the page now, and releasing it here
        // would free it under the page about to be shown.
        clear_page_slot(a.pending);
        a.target_slot = -1;
        // Called after the slot and current_slot are settled, so the page can find its own data
        // through the current area.
        if (a.current().create != nullptr)
            a.current().create(this);
        if (focused_object == nullptr)
            focus_next();
        container.redraw();
        container.visible = was_visible;
        container.dirty = was_visible;
        // The page was just built afresh, so both requests are met, including any its create
        // function raised.
        a.recreate_request = false;
        a.rebuild_request = false;
    }
    else if (a.recreate_request)
    {
        // Dropped before the page is created, so a request made during creation survives until the
        // next call.
        a.recreate_request = false;
        wpm::call_update_history(a);
        container.remove_all_objects(false, true);
        container.redraw();
        container.visible = was_visible;
        container.dirty = was_visible;
        if (a.current().create != nullptr)
            create_and_focus(a.current().create);
        // The rebuilt page is drawn at once; after a page change, drawing is left to the caller,
        // as in show_all_areas.
        draw_dirty_rectangles();
    }
}

void WM_PAGE_MANAGER::show_all_areas(int16_t first_area)
{
    if (first_area < 0 || first_area >= area_count)
        first_area = 0;
    // Starts at first_area and wraps around: with three areas and first_area 1 the order is 1, 2,
    // 0. The area shown first gets the first chance at the focus.
    for (int16_t i = 0; i < area_count; ++i)
        show_area(static_cast<int16_t>((first_area + i) % area_count));
    draw_dirty_rectangles();
}

void WM_PAGE_MANAGER::create_and_focus(void (*create)(WM_PAGE_MANAGER*))
{
    if (create != nullptr)
        create(this);
    if (focused_object == nullptr)
        focus_next();
}

// ---- History -----------------------------------------------------------------------------

void WM_PAGE_MANAGER::go_to_history_slot(int32_t slot, int16_t area)
{
    WM_PAGE_AREA* a = get_area(area);
    if (a == nullptr || slot < 0 || slot >= a->slot_count)
        return;
    // Jumping to the page already shown asks for it to be rebuilt. A pending page is left alone
    // here and takes precedence in show_area.
    if (slot == a->current_slot)
    {
        a->recreate_request = true;
        return;
    }
    set_current_area(resolve_area(area));
    // A page still waiting to be shown would otherwise be lost with nobody to free it.
    release_slot(a->pending);
    a->target_slot = slot;
}

void WM_PAGE_MANAGER::go_back(int16_t area)
{
    WM_PAGE_AREA* a = get_area(area);
    if (a == nullptr)
        return;
    // Neighbours with the current page's id are skipped as the same page. With ids 5, 7, 7 and
    // slot 2 current, the jump goes to slot 0; if all older ids match, nothing happens.
    for (int32_t i = a->current_slot - 1; i >= 0; --i)
        if (a->history[i].page_id != a->current().page_id)
        {
            go_to_history_slot(i, resolve_area(area));
            return;
        }
}

void WM_PAGE_MANAGER::go_forward(int16_t area)
{
    WM_PAGE_AREA* a = get_area(area);
    if (a == nullptr)
        return;
    for (int32_t i = a->current_slot + 1; i < a->slot_count; ++i)
        if (a->history[i].page_id != a->current().page_id)
        {
            go_to_history_slot(i, resolve_area(area));
            return;
        }
}

bool WM_PAGE_MANAGER::has_older_page(int16_t area)
{
    WM_PAGE_AREA* a = get_area(area);
    if (a == nullptr)
        return false;
    // A slot without a create function does not count, so a cleared slot is not reported as an
    // older page.
    for (int32_t i = a->current_slot - 1; i >= 0; --i)
        if (a->history[i].page_id != a->current().page_id && a->history[i].create != nullptr)
            return true;
    return false;
}

bool WM_PAGE_MANAGER::has_newer_page(int16_t area)
{
    WM_PAGE_AREA* a = get_area(area);
    if (a == nullptr)
        return false;
    for (int32_t i = a->current_slot + 1; i < a->slot_count; ++i)
        if (a->history[i].page_id != a->current().page_id && a->history[i].create != nullptr)
            return true;
    return false;
}

// Removes one page and closes the gap; the current page is refused because it is on screen.
// Removing slot 1 of 6 with slot 4 current moves slots 2 to 5 down to 1 to 4, leaving a count of 5
// and slot 3 current.
void WM_PAGE_MANAGER::remove_history_slot(int32_t slot, int16_t area)
{
    WM_PAGE_AREA* a = get_area(area);
    if (a == nullptr || slot < 0 || slot >= a->slot_count || slot == a->current_slot)
        return;
    release_slot(a->history[slot]);
    for (int32_t i = slot + 1; i < a->slot_count; ++i)
    {
        a->history[i - 1] = a->history[i];
        // The page has just moved one slot down, so its old slot is only cleared.
        clear_page_slot(a->history[i]);
    }
    --a->slot_count;
    if (a->current_slot > slot)
        --a->current_slot;
}

void WM_PAGE_MANAGER::clear_history(int16_t area)
{
    WM_PAGE_AREA* a = get_area(area);
    if (a == nullptr)
        return;
    for (int32_t i = 0; i < WM_PAGE_HISTORY_SIZE; ++i)
        if (i != a->current_slot)
            release_slot(a->history[i]);
    if (a->current_slot != 0)
    {
        // Slot 0 was released in the loop above and can be overwritten; the old slot is then
        // cleared so that the page has a single owner.
        a->history[0] = a->history[a->current_slot];
        clear_page_slot(a->history[a->current_slot]);
    }
    a->current_slot = 0;
    a->slot_count = 1;
    // The next page shown will replace this one instead of being added after it.
    a->history[0].keep = false;
}

// Null means either no such slot or a page registered without a page object.
void* WM_PAGE_MANAGER::get_history_page(int32_t slot, int16_t area)
{
    WM_PAGE_AREA* a = get_area(area);
    if (a == nullptr || slot < 0 || slot >= a->slot_count)
        return nullptr;
    return a->history[slot].page;
}

bool WM_PAGE_MANAGER::is_page_registered(const void* page) const
{
    // Empty slots hold a null page, so null would otherwise be found in them.
    if (page == nullptr)
        return false;
    for (int16_t a = 0; a < area_count; ++a)
    {
        if (areas[a].pending.page == page)
            return true;
        for (int32_t i = 0; i < areas[a].slot_count; ++i)
            if (areas[a].history[i].page == page)
                return true;
    }
    return false;
}

// ---- Resets and shutdown -----------------------------------------------------------------

void WM_PAGE_MANAGER::reset_area(int16_t area)
{
    WM_PAGE_AREA& a = areas[area];
    set_current_area(area);
    const bool was_visible = a.container.visible;
    wpm::call_update_history(a);
    a.container.remove_all_objects(false, true);
    a.container.redraw();
    a.container.visible = was_visible;
    for (WM_PAGE_SLOT& slot : a.history)
        release_slot(slot);
    // Pending pages belong to nobody else: release them too, or they would leak.
    release_slot(a.pending);
    a.current_slot = 0;
    // The count never drops to 0 here: current() needs a valid slot, even an empty one.
    a.slot_count = 1;
    a.target_slot = -1;
    a.recreate_request = false;
    a.rebuild_request = false;
}

void release_all_pages()
{
    WM_PAGE_MANAGER* m = page_manager;
    if (m == nullptr)
        return;
    IMAGE* target = get_target_image();
    if (target != nullptr && target->has_pixels())
    {
        // A clip left over from earlier drawing would keep the background from covering the whole
        // screen.
        target->reset_clip();
        IMAGE& background = m->backgrounds[0];
        if (is_screen_open(0) && background.has_pixels())
            target->blit(&background, 0, 0, 0, 0, background.get_width(), background.get_height(), BLIT_MODE_COPY);
    }
    for (int16_t a = 0; a < m->area_count; ++a)
    {
        m->set_current_area(a);
        WM_PAGE_AREA& area = m->areas[a];
        area.container.hide(false, true);
        wpm::call_update_history(area);
        area.container.remove_all_objects(false, true);
        WM_PAGE_SLOT& slot = area.current();
        if (slot.release != nullptr && slot.page != nullptr)
        {
            // Released directly, not through release_slot, so nothing is postponed even during a
            // pass.
            void* page = slot.page;
            slot.release(&page);
        }
        // Keeps the destructor from releasing the same page again.
        clear_page_slot(slot);
    }
    if (m->area_count > 0)
        m->areas[0].container.remove_all_objects(true, false);
}

// ---- Dialogs and look-ups ----------------------------------------------------------------

void WM_PAGE_MANAGER::close_all_dialogs(bool skip_transitions)
{
    if (close_dialog_hook == nullptr)
        return;
    // Closing a dialog can change top_level_list, so the loop walks a copy, from the last entry to
    // the first.
    std::vector<WM_SCREEN_OBJECT*> list = top_level_list;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (((*it)->kind_flags & WM_KIND_DIALOG) != 0 && is_top_level_object(*it))
            close_dialog_hook(*it, skip_transitions);
}

// Areas are searched from the highest index down. A widget in any area beats a bare container: if
// area 2 offers just its container and area 0 a button, the button is returned.
WM_SCREEN_OBJECT* WM_PAGE_MANAGER::find_object_at(int16_t px, int16_t py)
{
    WM_SCREEN_OBJECT* container_hit = nullptr;
    for (int16_t a = static_cast<int16_t>(area_count - 1); a >= 0; --a)
    {
        WM_SCREEN_OBJECT* hit = areas[a].container.find_object_at(px, py);
        if (hit == nullptr)
            continue;
        if (hit != &areas[a].container)
            return hit;
        if (container_hit == nullptr)
            container_hit = hit;
    }
    return container_hit;
}

// Any pointer may be null. A negative bound counts as unset and becomes the screen edge; edges are
// inclusive, so a width of 800 gives a right edge of 799.
void get_popup_bounds(int16_t* left, int16_t* top, int16_t* right, int16_t* bottom)
{
    if (left != nullptr)
        *left = popup_bounds.left < 0 ? 0 : popup_bounds.left;
    if (top != nullptr)
        *top = popup_bounds.top < 0 ? 0 : popup_bounds.top;
    if (right != nullptr)
        *right = popup_bounds.right < 0 ? static_cast<int16_t>(get_screen_width(0) - 1) : popup_bounds.right;
    if (bottom != nullptr)
        *bottom = popup_bounds.bottom < 0 ? static_cast<int16_t>(get_screen_height(0) - 1) : popup_bounds.bottom;
}

void WM_PAGE_MANAGER::draw_area_background(const IMAGE& image, int16_t x, int16_t y, int32_t index)
{
    if (index < 0 || index >= WM_SCREEN_COUNT)
        return;
    const int16_t w = get_screen_width(0), h = get_screen_height(0);
    if (w <= 0 || h <= 0)
        return;
    add_dirty_rectangle(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1));
    IMAGE& background = backgrounds[index];
    // Read before set_size, after which the background may have pixels in any case. Only one that
    // was empty is filled with black, so the blended image has a defined base.
    const bool had_pixels = background.has_pixels();
    background.set_size(w, h);
    if (!had_pixels)
        background.clear(0xFF000000u, true);
    image.draw_to(x, y, &background, BLIT_MODE_BLEND);
}
