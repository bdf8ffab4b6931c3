/*
 * Collects the screen areas that need repainting and paints them through the tree of screen
 * objects. The redraw methods limit an area to its screen and pass it to add_dirty_rectangle,
 * which joins it with near neighbours in a fixed array. A paint selects one entry through
 * current_dirty_index, and draw() then walks an object and its children, rendering what meets that
 * entry under a clip set by the outermost call. The immediate functions borrow entry 0 for a
 * rectangle of their own and put the queue back afterwards.
 */
#include "gui/core/wm_dirty_rectangles.h"

#include <algorithm>

#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "platform/image.h"
#include "platform/text_clip_log.h"
#include "platform/window.h"

WM_DIRTY_RECTANGLE dirty_rectangles[WM_DIRTY_RECTANGLE_CAPACITY];
int16_t dirty_rectangle_count = 0;
int16_t current_dirty_index = -1;
bool clip_set = false;

namespace wm_dirty_rectangles_impl
{
// Open holds of the queue.
int32_t holds = 0;

// The clip rectangle the outermost draw of a paint walk found (left, top, right, bottom).
int16_t saved_clip[4] = {-1, -1, -1, -1};

// One edge of -1 is enough to mark an entry as unset. The redraw methods below keep their edges at
// 0 or above, so what they queue cannot be taken for unset.
bool is_set(const WM_DIRTY_RECTANGLE& r) { return r.top != -1 && r.left != -1 && r.right != -1 && r.bottom != -1; }

} // namespace wm_dirty_rectangles_impl

namespace wdr = wm_dirty_rectangles_impl;

WM_SAVED_CLIP::WM_SAVED_CLIP(IMAGE* target)
    : image(target), left(target->get_clip_left()), top(target->get_clip_top()), right(target->get_clip_right()),
      bottom(target->get_clip_bottom()), empty(target->is_clip_empty())
{
}

void WM_SAVED_CLIP::restore() const
{
    // An empty clip is remade by cutting the reset clip with a rectangle at negative coordinates,
    // where the image has no pixels.
    if (empty)
    {
        image->reset_clip();
        image->intersect_clip(-2, -2, -1, -1);
        return;
    }
    image->set_clip(left, top, right, bottom);
}

void add_dirty_rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    // Requests made while a paint runs or a hold is open are dropped, not kept for later. This
    // also stops the merging below from moving the entry that the walk is reading.
    if (current_dirty_index != -1 || wdr::holds > 0)
        return;
    // A merge enlarges the rectangle, which may now reach entries it missed before, so the search
    // starts again. Each merge removes one entry, so the loop ends.
    for (;;)
    {
        bool merged = false;
        for (int16_t i = 0; i < dirty_rectangle_count; ++i)
        {
            const WM_DIRTY_RECTANGLE& e = dirty_rectangles[i];
            if (left >= e.left && right <= e.right && top >= e.top && bottom <= e.bottom)
                return;
        }
        for (int16_t i = 0; i < dirty_rectangle_count; ++i)
        {
            const WM_DIRTY_RECTANGLE& e = dirty_rectangles[i];
            // Rectangles less than 32 pixels apart are joined, gap included. Beside an entry whose
            // right edge is 99, a left edge of 130 passes the test (130 < 131) and 131 does not.
            if (left < e.right + 32 && right > e.left - 32 && top < e.bottom + 32 && bottom > e.top - 32)
            {
                left = std::min(left, e.left);
                top = std::min(top, e.top);
                right = std::max(right, e.right);
                bottom = std::max(bottom, e.bottom);
                // The reference e is this very slot, so the union has to be taken before the last
                // entry is moved in. The move keeps the used entries together at the front.
                dirty_rectangles[i] = dirty_rectangles[dirty_rectangle_count - 1];
                dirty_rectangles[dirty_rectangle_count - 1] = WM_DIRTY_RECTANGLE{};
                --dirty_rectangle_count;
                merged = true;
                break;
            }
        }
        if (!merged)
            break;
    }
    if (dirty_rectangle_count < WM_DIRTY_RECTANGLE_CAPACITY)
    {
        dirty_rectangles[dirty_rectangle_count++] = {top, left, right, bottom};
        return;
    }
    // With the queue full, entry 0 grows to take in the new area: more is repainted than asked
    // for, but the request is not lost.
    WM_DIRTY_RECTANGLE& e = dirty_rectangles[0];
    e.left = e.left == -1 ? left : std::min(e.left, left);
    e.top = e.top == -1 ? top : std::min(e.top, top);
    e.right = e.right == -1 ? right : std::max(e.right, right);
    e.bottom = e.bottom == -1 ? bottom : std::max(e.bottom, bottom);
}

bool is_dirty_rectangle_set()
{
    return current_dirty_index >= 0 && current_dirty_index < WM_DIRTY_RECTANGLE_CAPACITY &&
           wdr::is_set(dirty_rectangles[current_dirty_index]);
}

const WM_DIRTY_RECTANGLE* get_current_dirty_rectangle()
{
    return is_dirty_rectangle_set() ? &dirty_rectangles[current_dirty_index] : nullptr;
}

void hold_dirty_rectangles()
{
    ++wdr::holds;
}

void release_dirty_rectangles(WM_SCREEN_OBJECT* covering)
{
    // The hold has to be given up before the redraw below, which add_dirty_rectangle would
    // otherwise drop. While an outer hold is still open, it is dropped all the same.
    if (wdr::holds > 0)
        --wdr::holds;
    // Queued shown or not: a covering object hidden during the rebuild leaves its place
    // to repaint.
    if (covering != nullptr)
        covering->redraw();
}

void reset_dirty_rectangles()
{
    wdr::holds = 0;
    for (WM_DIRTY_RECTANGLE& e : dirty_rectangles)
        e = WM_DIRTY_RECTANGLE{};
    dirty_rectangle_count = 0;
    current_dirty_index = -1;
    clip_set = false;
}

// ---- Queueing from screen objects --------------------------------------------------------

static int16_t screen_of(int16_t x, int16_t y) { return static_cast<int16_t>(get_screen_index(x, y)); }

void WM_SCREEN_OBJECT::redraw()
{
    const int16_t screen = screen_of(x, y);
    const int32_t sw = get_screen_width(screen);
    const int32_t sh = get_screen_height(screen);
    // The sums are made in 32 bits, so a position near the int16_t limit cannot wrap. An object at
    // x -10 with width 50 queues 0 to 39.
    const int32_t left = std::max<int32_t>(x, 0);
    const int32_t top = std::max<int32_t>(y, 0);
    const int32_t right = std::min<int32_t>(x + get_width() - 1, sw - 1);
    const int32_t bottom = std::min<int32_t>(y + get_height() - 1, sh - 1);
    if (right < left || bottom < top)
        return;
    add_dirty_rectangle(static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                        static_cast<int16_t>(bottom));
}

// The corners are screen coordinates and are not limited to the object's box; the object's
// position only selects the screen.
void WM_SCREEN_OBJECT::redraw_area(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    if (x2 < x1 || y2 < y1)
        return;
    const int16_t screen = screen_of(x, y);
    const int32_t right = std::min<int32_t>(x2, get_screen_width(screen) - 1);
    const int32_t bottom = std::min<int32_t>(y2, get_screen_height(screen) - 1);
    const int32_t left = std::max<int32_t>(x1, 0);
    const int32_t top = std::max<int32_t>(y1, 0);
    if (right < left || bottom < top)
        return;
    add_dirty_rectangle(static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                        static_cast<int16_t>(bottom));
}

void WM_SCREEN_OBJECT::redraw_screen()
{
    const int16_t screen = screen_of(x, y);
    const int16_t w = get_screen_width(screen);
    const int16_t h = get_screen_height(screen);
    if (w <= 0 || h <= 0)
        return;
    add_dirty_rectangle(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1));
}

bool WM_SCREEN_OBJECT::meets_dirty_rectangle()
{
    const WM_DIRTY_RECTANGLE* r = get_current_dirty_rectangle();
    if (r == nullptr)
        return false;
    // Right and bottom edges are inclusive: an object at x 10 with width 20 ends at 29, so it
    // meets a rectangle starting at 29 but not one starting at 30.
    return r->right >= x && x + get_width() > r->left && r->bottom >= y && y + get_height() > r->top;
}

// ---- The paint walk ----------------------------------------------------------------------

void WM_SCREEN_OBJECT::draw()
{
    const WM_DIRTY_RECTANGLE* r = get_current_dirty_rectangle();
    if (r == nullptr || !visible)
        return;
    IMAGE* target = get_target_image();
    const bool outermost = !clip_set;
    const WM_SAVED_CLIP saved(target);
    if (outermost)
    {
        target->intersect_clip(r->left, r->top, r->right, r->bottom);
        clip_set = true;
    }
    if (r->right >= x && x + width > r->left && r->bottom >= y && y + height > r->top)
    {
        render();
        drawn = true;
        dirty = false;
    }
    else if (dirty)
    {
        drawn = true;
        dirty = false;
    }
    // Children come after their parent and so lie over it. They are visited even when the parent
    // misses the rectangle, but a hidden parent has already returned and hides them too.
    for (size_t i = 0; i < children.size(); ++i)
    {
        WM_SCREEN_OBJECT* child = children[i];
        if (!child->is_in_top_level_list())
            child->draw();
    }
    if (outermost)
    {
        saved.restore();
        clip_set = false;
    }
}

void WM_SCREEN_OBJECT::draw_top_level_objects()
{
    if (!is_dirty_rectangle_set())
        return;
    for (size_t i = 0; i < top_level_list.size(); ++i)
    {
        WM_SCREEN_OBJECT* o = top_level_list[i];
        // An area_id of 0 here gives -2 and 3 gives -5, so the result stays clear of -1, which
        // paint_now takes as belonging to no area.
        if (o->area_id >= 0)
            o->set_area_id(static_cast<WM_AREA_ID>(-area_id - 2));
        o->draw();
    }
}

void WM_SCREEN_OBJECT::draw_arrow(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour,
                                  int16_t direction, int16_t margin_x, int16_t margin_y)
{
    // With -1 the margin is a third of the box: x 0 to 29 gives 10, so the arrow spans 10 to 19
    // about mid_x 15.
    if (margin_x == -1)
        margin_x = static_cast<int16_t>((x2 - x1 + 1) / 3);
    if (margin_y == -1)
        margin_y = static_cast<int16_t>((y2 - y1 + 1) / 3);
    IMAGE* target = get_target_image();
    if (target == nullptr || get_alpha(colour) == 0)
        return;
    const int16_t mid_x = static_cast<int16_t>(x1 + (x2 - x1 + 1) / 2);
    const int16_t mid_y = static_cast<int16_t>(y1 + (y2 - y1 + 1) / 2);
    // A fan of lines from the tip to each pixel of the opposite side fills the triangle: tip up
    // for 0, down for 1, left for 2, right for 3. Margins too large for the box leave the loops
    // empty.
    switch (direction)
    {
    case 0:
        for (int32_t px = x1 + margin_x; px <= x2 - margin_x; ++px)
            target->draw_line(static_cast<int16_t>(px), static_cast<int16_t>(y2 - margin_y), mid_x,
                              static_cast<int16_t>(y1 + margin_y), colour, 1, true);
        break;
    case 1:
        for (int32_t px = x1 + margin_x; px <= x2 - margin_x; ++px)
            target->draw_line(mid_x, static_cast<int16_t>(y2 - margin_y), static_cast<int16_t>(px),
                              static_cast<int16_t>(y1 + margin_y), colour, 1, true);
        break;
    case 2:
        for (int32_t py = y1 + margin_y; py <= y2 - margin_y; ++py)
            target->draw_line(static_cast<int16_t>(x1 + margin_x), mid_y, static_cast<int16_t>(x2 - margin_x),
                              static_cast<int16_t>(py), colour, 1, true);
        break;
    case 3:
        for (int32_t py = y1 + margin_y; py <= y2 - margin_y; ++py)
            target->draw_line(static_cast<int16_t>(x1 + margin_x), static_cast<int16_t>(py),
                              static_cast<int16_t>(x2 - margin_x), mid_y, colour, 1, true);
        break;
    default:
        break;
    }
}

// ---- Immediate drawing -------------------------------------------------------------------

namespace wm_dirty_rectangles_impl
{
// Paints rect (and, when object is set and belongs to no area, the object) at once,
// borrowing entry 0 of the queue.
void paint_now(const WM_DIRTY_RECTANGLE& rect, WM_SCREEN_OBJECT* object, bool paint_lone_object)
{
    WM_PAGE_MANAGER* manager = page_manager;
    IMAGE* target = get_target_image();
    if (manager == nullptr || target == nullptr || !target->has_pixels())
        return;
    // Index and entry are put back at the end, so waiting rectangles survive and a paint already
    // running can go on. Until then, redraw requests from the painted objects are dropped.
    const int16_t saved_index = current_dirty_index;
    const WM_DIRTY_RECTANGLE saved_entry = dirty_rectangles[0];
    dirty_rectangles[0] = rect;
    current_dirty_index = 0;
    const WM_SAVED_CLIP saved(target);
    target->set_clip(rect.left, rect.top, rect.right, rect.bottom);
    set_text_clip_paint_region(rect.left, rect.top, rect.right, rect.bottom);
    const int16_t screen = static_cast<int16_t>(get_screen_index(rect.left, rect.top));
    IMAGE& background = manager->backgrounds[screen];
    // The whole background is blitted, but the clip limits it to the rectangle. It comes first so
    // that the objects lie over it.
    if (background.has_pixels())
        target->blit(&background, 0, 0, 0, 0, background.get_width(), background.get_height(), BLIT_MODE_BLEND);
    for (int16_t a = 0; a < manager->area_count; ++a)
        manager->get_area_container(a)->draw();
    if (manager->area_count > 0)
        manager->get_area_container(0)->draw_top_level_objects();
    if (paint_lone_object && object != nullptr && object->area_id == -1)
        object->draw();
    saved.restore();
    set_text_clip_paint_region(-1, -1, -1, -1);
    dirty_rectangles[0] = saved_entry;
    current_dirty_index = saved_index;
}
} // namespace wm_dirty_rectangles_impl

// This does not pass through add_dirty_rectangle, so it paints even while the queue is held.
void draw_screen_object_now(WM_SCREEN_OBJECT* object)
{
    if (object == nullptr)
        return;
    WM_DIRTY_RECTANGLE r;
    r.top = object->y;
    r.left = object->x;
    r.right = static_cast<int16_t>(object->x + object->width - 1);
    r.bottom = static_cast<int16_t>(object->y + object->height - 1);
    wdr::paint_now(r, object, true);
}

void draw_screen_now(int16_t screen)
{
    const int16_t w = get_screen_width(screen);
    const int16_t h = get_screen_height(screen);
    if (w <= 0 || h <= 0)
        return;
    WM_DIRTY_RECTANGLE r;
    r.top = 0;
    r.left = 0;
    r.right = static_cast<int16_t>(w - 1);
    r.bottom = static_cast<int16_t>(h - 1);
    wdr::paint_now(r, nullptr, false);
}
