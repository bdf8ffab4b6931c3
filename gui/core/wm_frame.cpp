// One frame of the whole interface (WM_PAGE_MANAGER::run_frame), the focus walk and
// the painting of the dirty-rectangle queue.
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "platform/image.h"
#include "platform/input_state.h"
#include "platform/platform_poll.h"
#include "platform/text_clip_log.h"
#include "platform/window.h"

struct WM_FOCUS_WALK
{
    bool passed = false;
    WM_SCREEN_OBJECT* first = nullptr;
    WM_SCREEN_OBJECT* last = nullptr;
    WM_SCREEN_OBJECT* before = nullptr;
    WM_SCREEN_OBJECT* after = nullptr;
};

namespace wm_frame_impl
{
void visit(WM_SCREEN_OBJECT* object, void* data)
{
    WM_FOCUS_WALK& w = *static_cast<WM_FOCUS_WALK*>(data);
    if (object == nullptr || (w.before != nullptr && w.after != nullptr))
        return;
    if (!object->visible)
    {
        if (object == focused_object)
            w.passed = true;
        return;
    }
    const bool focusable = object->can_take_focus() && object->visible;
    if (focusable)
    {
        if (w.first == nullptr)
            w.first = object;
        w.last = object;
    }
    if (object == focused_object)
        w.passed = true;
    else if (focusable && w.after == nullptr)
    {
        if (w.passed)
            w.after = object;
        else if (focused_object != nullptr)
            w.before = object;
        else
            w.after = object;
    }
    for (size_t i = 0; i < object->children.size(); ++i)
        visit(object->children[i], data);
    if ((object->kind_flags & WM_KIND_GRID) != 0 && walk_grid_cells != nullptr)
        walk_grid_cells(object, visit, data);
}

WM_SCREEN_OBJECT* newest_visible_top_level()
{
    for (auto it = top_level_list.rbegin(); it != top_level_list.rend(); ++it)
        if ((*it)->visible)
            return *it;
    return nullptr;
}

bool is_shift_down() { return is_key_down(PC_KEY_LEFT_SHIFT) || is_key_down(PC_KEY_RIGHT_SHIFT); }
bool is_control_down() { return is_key_down(PC_KEY_LEFT_CONTROL) || is_key_down(PC_KEY_RIGHT_CONTROL); }
} // namespace wm_frame_impl

namespace wfr = wm_frame_impl;

// scope_area -1: the newest visible top-level object, else every area in order.
void WM_PAGE_MANAGER::walk_focus(int32_t scope_area, WM_FOCUS_WALK& walk)
{
    if (scope_area >= 0)
    {
        wfr::visit(&areas[scope_area].container, &walk);
        return;
    }
    if (WM_SCREEN_OBJECT* top = wfr::newest_visible_top_level())
    {
        wfr::visit(top, &walk);
        return;
    }
    for (int16_t a = 0; a < area_count; ++a)
        wfr::visit(&areas[a].container, &walk);
}

bool WM_PAGE_MANAGER::focus_next()
{
    WM_FOCUS_WALK walk;
    walk_focus(-1, walk);
    WM_SCREEN_OBJECT* target = walk.after != nullptr ? walk.after : walk.first;
    if (target == nullptr)
        return false;
    target->set_focus();
    return true;
}

bool WM_PAGE_MANAGER::focus_previous()
{
    WM_FOCUS_WALK walk;
    walk_focus(-1, walk);
    WM_SCREEN_OBJECT* target = walk.before != nullptr ? walk.before : walk.last;
    if (target == nullptr)
        return false;
    target->set_focus();
    return true;
}

// Tries the areas from start in the step direction, wrapping; the first visible one's
// first focusable object gets the focus.
static bool focus_area_from(WM_PAGE_MANAGER* m, int16_t start, int16_t step)
{
    if (wfr::newest_visible_top_level() != nullptr || m->area_count <= 0)
        return false;
    if (start < 0 || start >= m->area_count)
        start = 0;
    for (int16_t i = 0; i < m->area_count; ++i)
    {
        const int16_t a = static_cast<int16_t>(((start + step * i) % m->area_count + m->area_count) % m->area_count);
        WM_MANAGER* container = m->get_area_container(a);
        if (!container->visible)
            continue;
        WM_FOCUS_WALK walk;
        wfr::visit(container, &walk);
        if (walk.first == nullptr)
            return false;
        walk.first->set_focus();
        return true;
    }
    return false;
}

bool WM_PAGE_MANAGER::focus_area_forward()
{
    int16_t start = 0;
    if (focused_object != nullptr && focused_object->area_id >= 0)
        start = focused_object->area_id;
    return focus_area_from(this, start, 1);
}

bool WM_PAGE_MANAGER::focus_area_backward()
{
    int16_t start = 1;
    if (focused_object != nullptr)
        start = focused_object->area_id >= 0 ? focused_object->area_id : 0;
    return focus_area_from(this, start, -1);
}

bool WM_PAGE_MANAGER::set_pointer_shape(int8_t shape)
{
    if (shape < -1 || shape > 6)
        return false;
    if (shape == last_pointer_shape)
        return true;
    last_pointer_shape = shape;
    return set_mouse_cursor(static_cast<uint8_t>(shape), false);
}

void WM_PAGE_MANAGER::draw_dirty_rectangles()
{
    IMAGE* target = get_target_image();
    if (target == nullptr || !target->has_pixels())
    {
        reset_dirty_rectangles();
        return;
    }
    for (int16_t i = 0; i < dirty_rectangle_count; ++i)
    {
        current_dirty_index = i;
        const WM_DIRTY_RECTANGLE& e = dirty_rectangles[i];
        if (e.top == -1 || e.left == -1 || e.right == -1 || e.bottom == -1)
            continue;
        target->set_clip(e.left, e.top, e.right, e.bottom);
        set_text_clip_paint_region(e.left, e.top, e.right, e.bottom);
        for (int16_t s = 0; s < WM_SCREEN_COUNT; ++s)
        {
            if (get_screen_width(s) == 0)
                continue;
            IMAGE& background = backgrounds[s];
            if (background.has_pixels())
                target->blit(&background, 0, 0, 0, 0, background.get_width(), background.get_height(),
                             BLIT_MODE_COPY);
        }
        for (int16_t a = 0; a < area_count; ++a)
            areas[a].container.draw();
        if (area_count > 0)
            areas[0].container.draw_top_level_objects();
        target->reset_clip();
    }
    set_text_clip_paint_region(-1, -1, -1, -1);
    current_dirty_index = -1;
    for (int16_t i = 0; i < dirty_rectangle_count; ++i)
        dirty_rectangles[i] = WM_DIRTY_RECTANGLE{};
    dirty_rectangle_count = 0;
}

WM_RESULT_CODE WM_PAGE_MANAGER::run_frame(bool present)
{
    WM_PASS_GUARD guard;
    begin_input_frame();
    take_key_queue();
    pointer_shape_request = 0;
    focus_settled = false;

    if (peek_last_key() == PC_KEY_TAB)
    {
        get_last_key();
        const bool shift = wfr::is_shift_down();
        const bool control = wfr::is_control_down();
        if (shift && control)
            focus_area_backward();
        else if (shift)
            focus_previous();
        else if (control)
            focus_area_forward();
        else
            focus_next();
    }

    WM_RESULT_CODE r = 0;
    bool rebuilt = false;
    for (int16_t a = static_cast<int16_t>(area_count - 1); a >= 0; --a)
    {
        set_current_area(a);
        WM_PAGE_AREA& area = areas[a];
        if (area.current().is_empty() && !area.pending.is_empty())
        {
            area.container.visible = true;
            area.container.dirty = true;
            area.container.redraw();
            rebuilt = true;
            r = fade_in_first_pages ? 12 : WM_RESULT_SHOW_AREAS;
        }
        if (area.rebuild_request)
        {
            area.rebuild_request = false;
            if (area.current().update_history != nullptr)
                area.current().update_history();
            area.container.remove_all_objects(false, true);
            if (area.current().create != nullptr)
                area.current().create(this);
            if (focused_object == nullptr)
                focus_next();
            rebuilt = true;
        }
        if (r == 0)
        {
            const WM_RESULT_CODE pr = area.container.process(false);
            draw_dirty_rectangles();
            if (pr != 0 && pr != 1)
            {
                r = pr;
                rebuilt = true;
            }
        }
    }
    if (r == 0 && area_count > 0)
    {
        r = areas[0].container.process(true);
        // 1 is a dialog's transition step, not a result: the frame's input is still to be
        // read, also when the only dialog is on its way out and the pages take the input.
        if (r == 1)
            r = 0;
    }

    int16_t result_area = 0;
    if (!rebuilt)
    {
        if (WM_SCREEN_OBJECT* top = get_input_top_level_object())
        {
            WM_AREA_ID top_area = top->area_id;
            if (top_area <= -2)
                top_area = static_cast<WM_AREA_ID>(-top_area - 2);
            if (top_area >= 0 && top_area < area_count)
            {
                set_current_area(top_area);
                result_area = top_area;
                WM_PAGE_AREA& area = areas[top_area];
                if (area.current().monitor != nullptr)
                    r = area.current().monitor();
                if (r == 0)
                    r = area.container.monitor();
            }
        }
        else
        {
            for (int16_t a = static_cast<int16_t>(area_count - 1); a >= 0 && r == 0; --a)
            {
                set_current_area(a);
                result_area = a;
                WM_PAGE_AREA& area = areas[a];
                if (area.container.visible && area.current().monitor != nullptr)
                {
                    r = area.current().monitor();
                    if (r == 0)
                        r = area.container.monitor();
                }
                else
                    r = area.container.monitor();
            }
        }
    }

    set_current_area(result_area);
    // A frame that acted (a command ran, a page was built or shown, a box was opened or
    // closed) leaves work to the next one: the pages' monitors see what it set, the new
    // widgets take in where the pointer is. That frame runs at once instead of after the
    // main loop's rest.
    if (r != 0 || rebuilt)
        request_next_frame(0);
    switch (r)
    {
    case WM_RESULT_CLOSE_DIALOGS:
        close_all_dialogs(false);
        break;
    case WM_RESULT_RECREATE_PAGE:
    case WM_RESULT_RECREATE_PAGE_CLOSE_ALL:
    {
        set_pointer_shape(6);
        WM_PAGE_AREA& area = areas[result_area];
        if (area.current().update_history != nullptr)
            area.current().update_history();
        area.container.remove_all_objects(r == WM_RESULT_RECREATE_PAGE_CLOSE_ALL, true);
        if (area.current().create != nullptr)
            create_and_focus(area.current().create);
        r = 0;
        break;
    }
    case WM_RESULT_RECREATE_ALL_PAGES:
    case WM_RESULT_RECREATE_ALL_PAGES_CLOSE_ALL:
    {
        set_pointer_shape(6);
        for (int16_t i = 0; i < area_count; ++i)
        {
            const int16_t a = static_cast<int16_t>((result_area + i) % area_count);
            set_current_area(a);
            WM_PAGE_AREA& area = areas[a];
            if (area.current().update_history != nullptr)
                area.current().update_history();
            area.container.remove_all_objects(r == WM_RESULT_RECREATE_ALL_PAGES_CLOSE_ALL && i == 0, true);
            if (area.current().create != nullptr)
                area.current().create(this);
            if (focused_object == nullptr)
                focus_next();
        }
        r = 0;
        break;
    }
    case WM_RESULT_DELETE_TOP_LEVEL:
        if (area_count > 0)
            areas[0].container.remove_all_objects(true, false);
        r = 0;
        break;
    default:
        if (r >= WM_RESULT_SHOW_AREAS && r <= WM_RESULT_SHOW_AREAS_LAST_EFFECT)
        {
            focus_settled = true;
            set_pointer_shape(6);
            if (r == WM_RESULT_SHOW_AREAS)
                show_all_areas(result_area);
            else
                show_areas_with_effect(r, result_area);
        }
        break;
    }

    if (!focus_settled && r != WM_RESULT_HANDLED)
    {
        if (!focus_next() && focused_object != nullptr)
        {
            WM_SCREEN_OBJECT* old = focused_object;
            focused_object = nullptr;
            if (old->visible)
                old->refresh();
            if (old->focus_callback != nullptr)
                old->focus_callback(old, old->focus_user_data);
        }
    }

    draw_dirty_rectangles();
    if (present)
        present_screen(-1);
    if (pointer_shape_request >= 0 && pointer_shape_request <= 6 && pointer_shape_request != last_pointer_shape)
    {
        set_mouse_cursor(static_cast<uint8_t>(pointer_shape_request), false);
        last_pointer_shape = pointer_shape_request;
    }
    release_key_queue();
    return r;
}
