#include "gui/core/wm_screen_object.h"

#include <algorithm>
#include <unordered_set>

#include "gui/core/wm_dirty_rectangles.h"
#include "platform/image.h"
#include "platform/image_frame_set.h"
#include "platform/input_state.h"
#include "platform/mouse_handler.h"
#include "platform/platform_clock.h"
#include "platform/window.h"

std::vector<WM_SCREEN_OBJECT*> top_level_list;
WM_SCREEN_OBJECT* pressed_object = nullptr;
WM_SCREEN_OBJECT* focused_object = nullptr;
bool focus_settled = false;
bool top_level_dispatch_enabled = true;
uint32_t frame_time = 0;
time_t keep_alive_second = 0;
uint8_t flash_bits = 0;
WM_LEFT_BUTTON_SEEN previous_frame_left;
uint32_t input_frame_serial = 0;
int32_t activation_key = PC_KEY_RETURN;

namespace wm_screen_object_impl
{
IMAGE* target_image = nullptr;
// Set while the outermost process call of a frame runs.
bool in_process = false;
int32_t pass_depth = 0;
// The left mouse button as the current frame found it; previous_frame_left next frame.
WM_LEFT_BUTTON_SEEN this_frame_left;
std::vector<WM_SCREEN_OBJECT*> disposed_objects;
// The same objects, for the question whether one is already waiting: a page's content
// object disposes its tens of thousands of labels one by one while a pass is under way.
std::unordered_set<const WM_SCREEN_OBJECT*> disposed_set;
struct LATER
{
    void (*release)(void*);
    void* data;
};
std::vector<LATER> disposed_other;

// Removes the first occurrence; answers whether it was there.
bool erase_pointer(std::vector<WM_SCREEN_OBJECT*>& list, const WM_SCREEN_OBJECT* object)
{
    auto it = std::find(list.begin(), list.end(), object);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

// Calls fn on each entry of a list that the callee may change: after every call the
// walk goes on after the entry it just visited, wherever that is now.
template <typename FN> WM_RESULT_CODE walk_forward(std::vector<WM_SCREEN_OBJECT*>& list, FN fn)
{
    size_t i = 0;
    while (i < list.size())
    {
        WM_SCREEN_OBJECT* entry = list[i];
        WM_RESULT_CODE r = fn(entry);
        if (r != 0)
            return r;
        if (i < list.size() && list[i] == entry)
            ++i;
        else
        {
            auto it = std::find(list.begin(), list.end(), entry);
            if (it != list.end())
                i = static_cast<size_t>(it - list.begin()) + 1;
        }
    }
    return 0;
}

// Clears the focus, the pressed object and top-level membership for the object and
// everything below it, and hides each of them, so a disposed subtree is out of every
// walk at once.
void detach_subtree(WM_SCREEN_OBJECT* object)
{
    for (WM_SCREEN_OBJECT* child : object->children)
        detach_subtree(child);
    object->drop_focus_and_press();
    if (object->is_in_top_level_list())
    {
        erase_pointer(top_level_list, object);
        set_top_level_membership(object, false);
    }
    object->hide(false, false);
}

void free_disposed()
{
    // Freeing may dispose more (destructors remove their children): loop until empty.
    while (!disposed_objects.empty() || !disposed_other.empty())
    {
        std::vector<WM_SCREEN_OBJECT*> objects;
        objects.swap(disposed_objects);
        disposed_set.clear();
        for (WM_SCREEN_OBJECT* o : objects)
            delete o;
        std::vector<LATER> others;
        others.swap(disposed_other);
        for (const LATER& l : others)
            l.release(l.data);
    }
}
} // namespace wm_screen_object_impl

namespace wso = wm_screen_object_impl;

void set_top_level_membership(WM_SCREEN_OBJECT* object, bool member) { object->in_top_level_list = member; }

IMAGE* get_target_image()
{
    if (wso::target_image == nullptr)
        wso::target_image = get_screen_image(0);
    return wso::target_image;
}

void set_target_image(IMAGE* image) { wso::target_image = image; }

WM_PASS_GUARD::WM_PASS_GUARD() { ++wso::pass_depth; }

WM_PASS_GUARD::~WM_PASS_GUARD()
{
    if (--wso::pass_depth == 0)
    {
        // Objects freed here may dispose others; keep the guard up while freeing.
        ++wso::pass_depth;
        wso::free_disposed();
        --wso::pass_depth;
    }
}

bool is_pass_under_way() { return wso::pass_depth > 0; }

void dispose_screen_object(WM_SCREEN_OBJECT* object)
{
    if (object == nullptr)
        return;
    if (wso::pass_depth == 0)
    {
        delete object;
        return;
    }
    if (!wso::disposed_set.insert(object).second)
        return;
    wso::detach_subtree(object);
    wso::disposed_objects.push_back(object);
}

void dispose_later_or_now(void (*release)(void*), void* data)
{
    if (release == nullptr)
        return;
    if (wso::pass_depth == 0)
        release(data);
    else
        wso::disposed_other.push_back({release, data});
}

void update_frame_time()
{
    frame_time = get_milliseconds();
    uint8_t bits = ((frame_time / 50) & 1) ? 1 : 0;
    for (int k = 1; k <= 7; ++k)
    {
        const uint32_t period = 125u << (k - 1);
        if ((frame_time / period) & 1)
            bits = static_cast<uint8_t>(bits | (1u << k));
    }
    flash_bits = bits;
}

void begin_input_frame()
{
    ++input_frame_serial;
    previous_frame_left = wso::this_frame_left;
    wso::this_frame_left = {get_mouse_press_count(MOUSE_BUTTON_LEFT), is_mouse_button_down(MOUSE_BUTTON_LEFT)};
}

// ---- Construction and destruction --------------------------------------------------------

WM_SCREEN_OBJECT::WM_SCREEN_OBJECT(bool is_visible, WM_CALLBACK cb, intptr_t data_1, intptr_t data_2)
    : visible(is_visible), dirty(is_visible), callback(cb), user_data_1(data_1), user_data_2(data_2)
{
    get_target_image();
}

void WM_SCREEN_OBJECT::drop_focus_and_press()
{
    if (pressed_object == this)
        pressed_object = nullptr;
    if (focused_object == this)
    {
        focused_object = nullptr;
        if (focus_callback != nullptr)
            focus_callback(this, focus_user_data);
    }
}

WM_SCREEN_OBJECT::~WM_SCREEN_OBJECT()
{
    drop_focus_and_press();
    if (in_top_level_list)
    {
        wso::erase_pointer(top_level_list, this);
        in_top_level_list = false;
    }
    remove_all_objects(false, true);
}

// ---- Visibility and state ----------------------------------------------------------------

void WM_SCREEN_OBJECT::refresh()
{
    visible = true;
    dirty = true;
    redraw();
}

void WM_SCREEN_OBJECT::hide(bool hide_top_level, bool hide_children)
{
    dirty = false;
    drawn = false;
    if (!visible)
        return;
    if (hide_top_level)
    {
        std::vector<WM_SCREEN_OBJECT*> list = top_level_list;
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            (*it)->hide(false, false);
    }
    if (hide_children)
    {
        for (size_t i = children.size(); i-- > 0;)
            if (i < children.size())
                children[i]->hide(false, false);
    }
    visible = false;
    redraw();
}

void WM_SCREEN_OBJECT::set_state(uint8_t new_state)
{
    if (visible)
        refresh();
    state = new_state;
}

void WM_SCREEN_OBJECT::set_area_id(WM_AREA_ID id)
{
    area_id = id;
    for (WM_SCREEN_OBJECT* child : children)
        child->set_area_id(id);
}

// ---- Hit tests ---------------------------------------------------------------------------

bool WM_SCREEN_OBJECT::is_inside_rectangle(int16_t px, int16_t py)
{
    if (!visible)
        return false;
    return px >= x && px < x + get_width() && py >= y && py < y + get_height();
}

bool WM_SCREEN_OBJECT::is_inside_child(int16_t px, int16_t py)
{
    for (WM_SCREEN_OBJECT* child : children)
        if (child->visible && child->contains_point(px, py))
            return true;
    return false;
}

bool WM_SCREEN_OBJECT::contains_point(int16_t px, int16_t py)
{
    if (!visible)
        return false;
    if (is_inside_rectangle(px, py))
        return true;
    return is_inside_child(px, py);
}

bool WM_SCREEN_OBJECT::contains_point_masked(int16_t px, int16_t py, const IMAGE_FRAME_SET* mask)
{
    if (!visible)
        return false;
    if (is_inside_child(px, py))
        return true;
    if (!is_inside_rectangle(px, py))
        return false;
    if (mask != nullptr && mask->is_loaded())
        return mask->is_opaque_at(static_cast<int16_t>(px - x), static_cast<int16_t>(py - y), width, height);
    return true;
}

WM_SCREEN_OBJECT* WM_SCREEN_OBJECT::find_object_at(int16_t px, int16_t py)
{
    if (!visible || !contains_point(px, py))
        return nullptr;
    WM_SCREEN_OBJECT* found = this;
    for (WM_SCREEN_OBJECT* child : children)
    {
        if (!child->visible)
            continue;
        if (WM_SCREEN_OBJECT* hit = child->find_object_at(px, py))
            found = hit;
    }
    return found;
}

// ---- Geometry ----------------------------------------------------------------------------

void WM_SCREEN_OBJECT::move_to(int16_t new_x, int16_t new_y)
{
    if (new_x == x && new_y == y)
        return;
    const int16_t dx = static_cast<int16_t>(new_x - x);
    const int16_t dy = static_cast<int16_t>(new_y - y);
    for (size_t i = 0; i < children.size(); ++i)
    {
        WM_SCREEN_OBJECT* child = children[i];
        child->move_to(static_cast<int16_t>(child->x + dx), static_cast<int16_t>(child->y + dy));
    }
    if (visible)
        redraw();
    x = new_x;
    y = new_y;
    if (visible)
        redraw();
}

void WM_SCREEN_OBJECT::resize(int16_t new_width, int16_t new_height, bool resize_children)
{
    if (new_width == width && new_height == height)
        return;
    if (visible)
        redraw();
    const int16_t dw = static_cast<int16_t>(new_width - width);
    const int16_t dh = static_cast<int16_t>(new_height - height);
    if (resize_children)
    {
        for (size_t i = 0; i < children.size(); ++i)
        {
            WM_SCREEN_OBJECT* child = children[i];
            child->resize(static_cast<int16_t>(child->width + dw), static_cast<int16_t>(child->height + dh), true);
        }
    }
    width = new_width;
    height = new_height;
    if (visible)
        redraw();
}

// ---- Children and top-level objects ------------------------------------------------------

void WM_SCREEN_OBJECT::add_object(WM_SCREEN_OBJECT* child, bool relative)
{
    if (child == nullptr)
        return;
    if (relative)
        child->move_to(static_cast<int16_t>(child->x + x), static_cast<int16_t>(child->y + y));
    child->set_area_id(area_id);
    children.push_back(child);
    if (child->visible && drawn)
        child->redraw();
}

// The area id an object takes when it leaves a list of this object without deletion.
static WM_AREA_ID decoded_area_id(WM_AREA_ID owner_area)
{
    return owner_area <= -2 ? static_cast<WM_AREA_ID>(-owner_area - 2) : 0;
}

void WM_SCREEN_OBJECT::remove_object(WM_SCREEN_OBJECT* child, bool delete_it, bool relative)
{
    if (child == nullptr || !wso::erase_pointer(children, child))
        return;
    child->hide(false, false);
    if (delete_it && !child->not_owned)
    {
        if (child->in_top_level_list)
        {
            wso::erase_pointer(top_level_list, child);
            child->in_top_level_list = false;
        }
        dispose_screen_object(child);
        return;
    }
    child->set_area_id(decoded_area_id(area_id));
    if (relative)
        child->move_to(static_cast<int16_t>(child->x - x), static_cast<int16_t>(child->y - y));
}

void WM_SCREEN_OBJECT::add_top_level_object(WM_SCREEN_OBJECT* object, bool relative)
{
    if (object == nullptr)
        return;
    if (relative)
        object->move_to(static_cast<int16_t>(object->x + x), static_cast<int16_t>(object->y + y));
    object->set_area_id(area_id < 0 ? area_id : static_cast<WM_AREA_ID>(-area_id - 2));
    top_level_list.push_back(object);
    object->in_top_level_list = true;
    if (object->visible && drawn)
        object->redraw();
}

void WM_SCREEN_OBJECT::remove_top_level_object(WM_SCREEN_OBJECT* object, bool delete_it, bool relative)
{
    if (object == nullptr || !wso::erase_pointer(top_level_list, object))
        return;
    object->in_top_level_list = false;
    redraw();
    if (delete_it && !object->not_owned)
    {
        // An object that is also someone's child leaves that list first.
        dispose_screen_object(object);
        return;
    }
    object->set_area_id(decoded_area_id(object->area_id));
    if (relative)
        object->move_to(static_cast<int16_t>(object->x - x), static_cast<int16_t>(object->y - y));
}

void WM_SCREEN_OBJECT::remove_all_objects(bool top_level, bool children_too)
{
    if (top_level)
    {
        std::vector<WM_SCREEN_OBJECT*> list;
        list.swap(top_level_list);
        for (auto it = list.rbegin(); it != list.rend(); ++it)
        {
            WM_SCREEN_OBJECT* o = *it;
            o->in_top_level_list = false;
            if (o->not_owned)
                o->hide(false, false);
            else
                dispose_screen_object(o);
        }
    }
    if (children_too)
    {
        std::vector<WM_SCREEN_OBJECT*> list;
        list.swap(children);
        for (auto it = list.rbegin(); it != list.rend(); ++it)
        {
            WM_SCREEN_OBJECT* o = *it;
            if (!top_level && o->in_top_level_list)
            {
                wso::erase_pointer(top_level_list, o);
                o->in_top_level_list = false;
            }
            if (o->not_owned)
                o->hide(false, false);
            else
                dispose_screen_object(o);
        }
    }
    if (visible)
        redraw();
}

WM_RESULT_CODE WM_SCREEN_OBJECT::fire_callback()
{
    return callback != nullptr ? callback(this, user_data_1, user_data_2) : 0;
}

WM_SCREEN_OBJECT* WM_SCREEN_OBJECT::get_object(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(children.size()))
        return nullptr;
    return children[static_cast<size_t>(index)];
}

// ---- Focus -------------------------------------------------------------------------------

bool WM_SCREEN_OBJECT::can_take_focus() { return focusable; }

void WM_SCREEN_OBJECT::set_focus()
{
    if (!can_take_focus() || focused_object == this || !visible)
        return;
    WM_SCREEN_OBJECT* old = focused_object;
    focused_object = this;
    if (old != nullptr && old->visible)
    {
        old->refresh();
    }
    if (old != nullptr && old->focus_callback != nullptr)
        old->focus_callback(old, old->focus_user_data);
    if (visible)
        refresh();
    if (focus_callback != nullptr)
        focus_callback(this, focus_user_data);
    focus_settled = true;
}

// ---- Per-frame passes --------------------------------------------------------------------

WM_RESULT_CODE WM_SCREEN_OBJECT::process(bool top_level)
{
    const bool outermost = !wso::in_process;
    if (outermost)
    {
        wso::in_process = true;
        update_frame_time();
    }
    WM_RESULT_CODE r = 0;
    if (top_level)
    {
        r = wso::walk_forward(top_level_list, [this](WM_SCREEN_OBJECT* entry) -> WM_RESULT_CODE {
            WM_RESULT_CODE result = entry->process(false);
            if (result == 4)
            {
                remove_top_level_object(entry, true, false);
                return 0;
            }
            return result;
        });
    }
    else if (visible)
    {
        r = wso::walk_forward(children, [](WM_SCREEN_OBJECT* child) { return child->process(false); });
    }
    if (outermost)
        wso::in_process = false;
    return r;
}

WM_RESULT_CODE WM_SCREEN_OBJECT::monitor()
{
    // A hidden focused object does not hold the focus: the frame then moves it on.
    if (focused_object == this && visible)
        focus_settled = true;
    if (top_level_dispatch_enabled && !top_level_list.empty())
    {
        WM_SCREEN_OBJECT* entry = get_input_top_level_object();
        if (entry != nullptr)
        {
            if (entry->area_id >= 0)
                entry->set_area_id(static_cast<WM_AREA_ID>(-area_id - 2));
            top_level_dispatch_enabled = false;
            WM_RESULT_CODE r = entry->monitor();
            top_level_dispatch_enabled = true;
            if (r == 4)
            {
                remove_top_level_object(entry, true, false);
                return 0;
            }
            return r;
        }
    }
    if (!visible)
        return 0;
    WM_RESULT_CODE r = wso::walk_forward(children, [](WM_SCREEN_OBJECT* child) { return child->monitor(); });
    if (r != 0)
        return r;
    if (right_callback == nullptr)
        return 0;

    take_key_queue();
    int16_t px = get_mouse_x();
    int16_t py = get_mouse_y();
    bool down = is_mouse_button_down(MOUSE_BUTTON_RIGHT);
    const bool key_down = is_key_down(activation_key);
    if (focused_object == this && (key_down || return_was_down) &&
        (is_key_down(PC_KEY_LEFT_CONTROL) || is_key_down(PC_KEY_RIGHT_CONTROL)))
    {
        down = key_down;
        px = static_cast<int16_t>(x + width / 2);
        py = static_cast<int16_t>(y + height / 2);
    }
    return_was_down = key_down;
    WM_RESULT_CODE result = 0;
    if (down)
    {
        if (pressed_object == nullptr && contains_point(px, py))
        {
            pressed_object = this;
            set_focus();
            if (click_mode == 0 || click_mode == 2)
                result = right_callback(this, right_user_data_1, right_user_data_2);
        }
    }
    else if (pressed_object == this)
    {
        pressed_object = nullptr;
        if (contains_point(px, py) && (click_mode == 1 || click_mode == 2))
            result = right_callback(this, right_user_data_1, right_user_data_2);
    }
    release_key_queue();
    return result;
}

// ---- Shaded boxes ------------------------------------------------------------------------

void WM_SCREEN_OBJECT::draw_shaded_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t border_flags,
                                       const COLOUR& base_colour, WM_SHADING_TYPE type, int16_t corner_radius)
{
    ::draw_shaded_box(get_target_image(), x1, y1, x2, y2, border_flags, base_colour, type, corner_radius,
                      shading_type, border_colour);
}

void WM_SCREEN_OBJECT::get_shading_colours(const COLOUR& base_colour, COLOUR* dark_out, COLOUR* light_out) const
{
    ::get_shading_colours(border_colour, base_colour, dark_out, light_out);
}

int16_t WM_SCREEN_OBJECT::get_border_width(WM_SHADING_TYPE type) const
{
    return get_shading_border_width(resolve_shading_type(type, shading_type));
}

// ---- Top-level list helpers --------------------------------------------------------------

int16_t count_visible_top_level_objects()
{
    int16_t n = 0;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (o->visible)
            ++n;
    return n;
}

WM_AREA_ID get_top_level_area()
{
    for (auto it = top_level_list.rbegin(); it != top_level_list.rend(); ++it)
        if ((*it)->visible)
            return (*it)->area_id;
    return -1;
}

WM_SCREEN_OBJECT* get_input_top_level_object()
{
    for (auto it = top_level_list.rbegin(); it != top_level_list.rend(); ++it)
        if ((*it)->visible && !(*it)->is_leaving())
            return *it;
    return nullptr;
}

bool is_top_level_object(const WM_SCREEN_OBJECT* object)
{
    return object != nullptr && object->is_in_top_level_list();
}

WM_SCREEN_OBJECT* find_top_level_object(uint32_t kind_mask)
{
    for (auto it = top_level_list.rbegin(); it != top_level_list.rend(); ++it)
    {
        WM_SCREEN_OBJECT* o = *it;
        if (o->visible && (o->kind_flags & kind_mask) == kind_mask)
            return o;
    }
    return nullptr;
}

void take_out_of_top_level_list(WM_SCREEN_OBJECT* object)
{
    if (object == nullptr || !object->is_in_top_level_list())
        return;
    wso::erase_pointer(top_level_list, object);
    set_top_level_membership(object, false);
    if (object->area_id <= -2)
        object->set_area_id(static_cast<WM_AREA_ID>(-object->area_id - 2));
}

namespace wso_pointer_clip
{
constexpr int32_t OPEN = 1 << 30;
int32_t clip[4] = {-OPEN, -OPEN, OPEN, OPEN};
} // namespace wso_pointer_clip

bool is_pointer_within_monitor_clip(int16_t px, int16_t py)
{
    using wso_pointer_clip::clip;
    return px >= clip[0] && py >= clip[1] && px <= clip[2] && py <= clip[3];
}

WM_POINTER_CLIP::WM_POINTER_CLIP(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    using wso_pointer_clip::clip;
    std::copy(clip, clip + 4, saved);
    clip[0] = std::max(clip[0], left);
    clip[1] = std::max(clip[1], top);
    clip[2] = std::min(clip[2], right);
    clip[3] = std::min(clip[3], bottom);
}

WM_POINTER_CLIP::~WM_POINTER_CLIP()
{
    std::copy(saved, saved + 4, wso_pointer_clip::clip);
}

void reset_toolkit_state()
{
    wso_pointer_clip::clip[0] = wso_pointer_clip::clip[1] = -wso_pointer_clip::OPEN;
    wso_pointer_clip::clip[2] = wso_pointer_clip::clip[3] = wso_pointer_clip::OPEN;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        set_top_level_membership(o, false);
    top_level_list.clear();
    pressed_object = nullptr;
    focused_object = nullptr;
    focus_settled = false;
    top_level_dispatch_enabled = true;
    frame_time = 0;
    keep_alive_second = 0;
    flash_bits = 0;
    activation_key = PC_KEY_RETURN;
    wso::target_image = nullptr;
    wso::in_process = false;
    reset_dirty_rectangles();
}
