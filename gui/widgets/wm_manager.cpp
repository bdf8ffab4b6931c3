/*
 * Paints a container's children within its own rectangle and nowhere else. The size getters and
 * draw first replace a width or height of 0 with the screen's, and that value then stays in the
 * object.
 */
#include "gui/widgets/wm_manager.h"

#include "gui/core/wm_dirty_rectangles.h"
#include "platform/image.h"
#include "platform/window.h"

WM_MANAGER::WM_MANAGER(bool is_visible, WM_CALLBACK cb, intptr_t data_1, intptr_t data_2)
    : WM_SCREEN_OBJECT(is_visible, cb, data_1, data_2)
{
    kind_flags |= WM_KIND_MANAGER;
}

WM_MANAGER::~WM_MANAGER() { drop_focus_and_press(); }

void WM_MANAGER::apply_screen_size()
{
    // Each side is filled in on its own, so a given width survives a height of 0.
    if (width == 0)
        width = get_screen_width(0);
    if (height == 0)
        height = get_screen_height(0);
}

int16_t WM_MANAGER::get_width()
{
    apply_screen_size();
    return width;
}

int16_t WM_MANAGER::get_height()
{
    apply_screen_size();
    return height;
}

void WM_MANAGER::resize(int16_t new_width, int16_t new_height, bool)
{
    if (new_width == width && new_height == height)
        return;
    width = new_width;
    height = new_height;
    if (visible)
        refresh();
}

void WM_MANAGER::draw()
{
    apply_screen_size();
    IMAGE* target = get_target_image();
    if (target == nullptr || !visible || !is_dirty_rectangle_set())
        return;
    // The clip is narrowed, never widened, so nested containers cut each other's children.
    // Restoring it afterwards keeps the cut from reaching objects painted next.
    const WM_SAVED_CLIP saved(target);
    target->intersect_clip(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1));
    // Nothing of a container outside the rectangle being painted can show: its children
    // are cut at its edges, so the walk skips the whole subtree.
    if (!target->is_clip_empty())
        WM_SCREEN_OBJECT::draw();
    saved.restore();
}
