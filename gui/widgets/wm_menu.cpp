/*
 * Runs a button that opens a floating list of its own. Clicks arrive through toggle_callback,
 * while process handles what pointer movement alone does: opening sub-menus, switching within a
 * group and closing on leaving. The open flag outlasts the closing of the list; monitor clears it
 * once the pop-up is no longer visible and takes the pop-up off the top-level list. Changes of
 * position, size or lines end in place_floating_menu, which picks the side where the list fits.
 */
#include "gui/widgets/wm_menu.h"

#include <algorithm>

#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_floating_menu.h"
#include "platform/input_state.h"
#include "platform/platform_poll.h"

// Read as a menu is constructed, so a new value does not reach menus that already exist.
int32_t menu_mode = 0;

WM_MENU::WM_MENU(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* caption_text, int32_t side,
                 const WM_STYLE_SET& button_style, const WM_STYLE_SET& list_style, const WM_STYLE_SET* items,
                 const WM_STYLE_SET* alternate, const WM_STYLE_SET* separator, const WM_STYLE_SET* up,
                 const WM_STYLE_SET* down, const WM_TRANSITION* settings, const WM_STYLE_SET* submenu)
    : WM_BUTTON(x1, y1, x2, y2, button_style, caption_text, nullptr, toggle_callback, 0, 0, WM_CLICK_PRESS)
{
    // toggle_callback finds its menu through this value, so it must not be used for anything else.
    user_data_1 = reinterpret_cast<intptr_t>(this);
    placement = preferred_placement = side;
    WM_STYLE_SET own_items;
    if (items != nullptr)
        own_items.copy_from(*items);
    else
    {
        // Without an item style, the lines take their colours and font from the list's style.
        own_items.fg_colour = list_style.fg_colour;
        own_items.bg_colour = list_style.bg_colour;
        own_items.highlight_colour = list_style.highlight_colour;
        own_items.highlight_text_colour = list_style.highlight_text_colour;
        own_items.font_id = list_style.font_id;
        own_items.font_x_sz = list_style.font_x_sz;
        own_items.font_y_sz = list_style.font_y_sz;
        own_items.style_flags = 0x40;
        own_items.extended_flags = 0x40;
    }
    popup_menu = new WM_FLOATING_MENU(x, y, nullptr, &list_style, &list_style, &own_items, alternate, false, true,
                                      separator, up, down,
                                      settings != nullptr ? settings : &default_drop_down_transition, submenu);
    // The menu's alternate style may point at its own item copy; a given one outlives it.
    set_popup_minimum_width();
    popup_menu->owner = this;
    popup_menu->not_owned = true;
    if (menu_mode == 1)
        hover_mode = 0;
    else if (menu_mode == 2)
        hover_mode = 2;
    kind_flags |= WM_KIND_MENU;
    place_floating_menu();
    menu_gap_x = button_style.x_spacing;
    menu_gap_y = button_style.y_spacing;
}

WM_MENU::~WM_MENU()
{
    drop_focus_and_press();
    leave_menu_group();
    if (popup_menu != nullptr)
    {
        WM_FLOATING_MENU* menu = popup_menu;
        // Cleared before the pop-up is taken apart, so nothing reached from there can use it
        // through this menu. It must leave the top-level list before it is disposed of, or the
        // list would keep a dead pointer.
        popup_menu = nullptr;
        if (menu->is_in_top_level_list())
            take_out_of_top_level_list(menu);
        dispose_screen_object(menu);
    }
}

void WM_MENU::set_popup_minimum_width()
{
    if (popup_menu == nullptr)
        return;
    // Makes the pop-up at least as wide as the button, frame included: a button of 200 with
    // borders of 2 and cell gaps of 4 on each side gives lines of at least 188.
    const WM_STYLE_SET& bs = popup_menu->background_style;
    popup_menu->minimum_width = static_cast<int16_t>(width - bs.border_left_gap - bs.border_right_gap -
                                                     bs.cell_left_gap - bs.cell_right_gap);
}

// ---- Opening and closing -----------------------------------------------------------------

WM_RESULT_CODE WM_MENU::toggle_callback(WM_SCREEN_OBJECT*, intptr_t data, intptr_t)
{
    auto* self = reinterpret_cast<WM_MENU*>(data);
    WM_FLOATING_MENU* menu = self->popup_menu;
    if (menu == nullptr)
        return 0;
    // A list that is shown and staying is closed by the press; one already on its way out falls
    // through and is opened again.
    if (menu->is_in_top_level_list() && menu->visible && !menu->is_leaving())
    {
        // A sub-menu line that opened as the pointer came to it stays open for the click
        // that follows out of habit.
        if (self->hover_parent == nullptr)
            menu->close(false);
        return 0;
    }
    // A pop-up still in the list from its last showing must not be added twice.
    if (!menu->is_in_top_level_list())
        self->add_top_level_object(menu, false);
    // A press while the pop-up is still going opens it again where it rests.
    menu->stand_shown();
    menu->reset();
    menu->refresh();
    self->place_floating_menu();
    self->open = true;
    return 0;
}

void WM_MENU::close_at_once()
{
    if (popup_menu != nullptr)
    {
        // Drops the closing effect, so a neighbouring menu can take over in the same pass.
        popup_menu->skip_transitions = true;
        popup_menu->close(false);
    }
    clear_press_state();
}

void WM_MENU::open_at_once()
{
    if (popup_menu == nullptr)
        return;
    place_floating_menu();
    popup_menu->hide(false, false);
    popup_menu->stand_shown();
    popup_menu->skip_transitions = true;
    if (!popup_menu->is_in_top_level_list())
        add_top_level_object(popup_menu, false);
    popup_menu->reset();
    popup_menu->refresh();
    open = true;
    // The button is drawn as held down although nobody clicked it, matching the look of a list
    // opened by a press.
    pressed = true;
    refresh();
}

WM_BUTTON* WM_MENU::add_command(const char* text, WM_CALLBACK cb, int32_t command, int32_t value, bool separator_before)
{
    WM_BUTTON* entry = popup_menu != nullptr ? popup_menu->add_command(text, cb, command, value, separator_before)
                                             : nullptr;
    // The new line can change the pop-up's size, and with it the side where it fits.
    place_floating_menu();
    return entry;
}

// ---- Groups ------------------------------------------------------------------------------

void WM_MENU::join_menu_group(WM_MENU* other)
{
    // A menu belongs to one group at a time. Passing null or the menu itself just leaves the
    // present group.
    leave_menu_group();
    if (other == nullptr || other == this)
        return;
    // Groups are rings, and null links mean no group. A lone menu is first made a ring of one, so
    // the insertion below needs no special case.
    if (other->next_in_group == nullptr)
        other->next_in_group = other->previous_in_group = other;
    // The new member goes in just before other: C joining A in the ring A, B gives A, B, C and
    // back to A.
    WM_MENU* before = other->previous_in_group;
    before->next_in_group = this;
    previous_in_group = before;
    next_in_group = other;
    other->previous_in_group = this;
}

void WM_MENU::leave_menu_group()
{
    if (next_in_group == nullptr)
        return;
    WM_MENU* next = next_in_group;
    WM_MENU* previous = previous_in_group;
    next->previous_in_group = previous;
    previous->next_in_group = next;
    // Two equal neighbours mean that one menu remains. Its links now point to itself and go back
    // to null, the mark of having no group.
    if (next == previous)
        next->next_in_group = next->previous_in_group = nullptr;
    next_in_group = previous_in_group = nullptr;
}

WM_MENU* WM_MENU::find_group_member_at(int16_t px, int16_t py)
{
    if (next_in_group == nullptr)
        return nullptr;
    if (contains_point(px, py))
        return this;
    // The ring has no end, so the walk stops when it comes back to this menu.
    for (WM_MENU* m = next_in_group; m != this; m = m->next_in_group)
        if (m->contains_point(px, py))
            return m;
    return nullptr;
}

// ---- Screen-object operations ------------------------------------------------------------

void WM_MENU::hide(bool hide_top_level, bool hide_children)
{
    // The pop-up is a top-level object rather than a child, so it has to be hidden separately.
    WM_SCREEN_OBJECT::hide(hide_top_level, hide_children);
    if (popup_menu != nullptr)
        popup_menu->hide_all();
}

WM_RESULT_CODE WM_MENU::monitor()
{
    if (open && popup_menu != nullptr && (!popup_menu->visible || popup_menu->is_leaving()))
    {
        // The button was not watched while its pop-up took the input, so what it holds of
        // the mouse is the press that opened it: kept, a press made as the pop-up went (a
        // click on the button straight after Escape) would read as still held, and lost.
        left_was_down = armed = false;
        // A pop-up still fading or sliding stays in the list, as it must go on being painted. Only
        // when it is gone does the menu count as closed.
        if (!popup_menu->visible)
        {
            take_out_of_top_level_list(popup_menu);
            open = false;
        }
    }
    return WM_BUTTON::monitor();
}

void WM_MENU::follow_hover()
{
    // Call this only with hover_parent set, as process does. One timer serves both directions: it
    // opens a closed list under the pointer and closes an open one when the pointer rests on
    // another line.
    WM_FLOATING_MENU* parent = hover_parent;
    WM_FLOATING_MENU* menu = popup_menu;
    // While the parent moves or fades, its lines can pass under a still pointer, so no time is
    // counted then.
    const bool parent_at_rest = parent->visible && parent->opacity == parent->target_opacity && parent->at_slide_end() &&
                                !parent->is_leaving();
    if (menu == nullptr || !enabled || !parent_at_rest || is_mouse_button_down(MOUSE_BUTTON_LEFT) ||
        is_mouse_button_down(MOUSE_BUTTON_RIGHT))
    {
        hover_since = 0;
        return;
    }
    const int16_t mx = get_mouse_x(), my = get_mouse_y();
    const bool shown = open && menu->visible && !menu->is_leaving();
    bool wanted = false;
    if (!shown)
        // Only the menu that takes the input opens a list: not one under a dialog.
        wanted = contains_point(mx, my) && get_input_top_level_object() == parent;
    else
        // Another line of this line's menu; anywhere else (the open list, the page) the
        // list stays.
        wanted = parent->contains_point(mx, my) && !contains_point(mx, my) && !menu->contains_point_in_tree(mx, my);
    if (!wanted)
    {
        hover_since = 0;
        return;
    }
    // 0 stands for no timer running, so a start at frame time 0 is stored as 1.
    if (hover_since == 0)
        hover_since = frame_time != 0 ? frame_time : 1;
    const uint32_t rested = frame_time - hover_since;
    if (rested < HOVER_DELAY)
    {
        // Asks for a frame when the rest of the delay is over, so the timer can run out under a
        // pointer that does not move.
        request_next_frame(static_cast<int32_t>(HOVER_DELAY - rested));
        return;
    }
    // Cleared before acting, so the opposite action needs a full delay of its own.
    hover_since = 0;
    if (shown)
        close_at_once();
    else
        open_at_once();
}

WM_RESULT_CODE WM_MENU::process(bool top_level)
{
    if (!visible)
        return 0;
    if (hover_parent != nullptr)
        follow_hover();
    const WM_RESULT_CODE result = WM_SCREEN_OBJECT::process(top_level);
    if (result != 0 || !open)
        return result;
    WM_FLOATING_MENU* menu = popup_menu;
    // Until the list is fully shown, the pointer's place does not close it or pass it on.
    if (menu == nullptr || !menu->visible || menu->opacity != menu->target_opacity || !menu->at_slide_end())
        return result;
    const int16_t mx = get_mouse_x(), my = get_mouse_y();
    if (contains_point(mx, my) || menu->contains_point_in_tree(mx, my))
        return result;
    // Once one list of a group is open, moving to another enabled member switches lists without a
    // click. Over a disabled member the list stays open, even with hover_mode 2.
    WM_MENU* member = find_group_member_at(mx, my);
    if (member != nullptr && member != this && member->enabled)
    {
        close_at_once();
        member->open_at_once();
    }
    else if (member == nullptr && hover_mode == 2)
        close_at_once();
    return result;
}

void WM_MENU::move_to(int16_t new_x, int16_t new_y)
{
    if (new_x == x && new_y == y)
        return;
    // The button moves first, because the placement reads its new x and y.
    WM_BUTTON::move_to(new_x, new_y);
    place_floating_menu();
}

void WM_MENU::resize(int16_t new_width, int16_t new_height, bool resize_children)
{
    if (new_width == width && new_height == height)
        return;
    const bool was_visible = popup_menu != nullptr && popup_menu->visible;
    WM_BUTTON::resize(new_width, new_height, resize_children);
    // Needs the new width, so it follows the base resize; the fit below then uses the new minimum.
    set_popup_minimum_width();
    if (popup_menu != nullptr)
    {
        popup_menu->fit_to_items();
        if (was_visible)
            popup_menu->refresh();
    }
    place_floating_menu();
}

void WM_MENU::set_area_id(WM_AREA_ID id)
{
    // The pop-up is not among the children, so the id is handed to it here.
    if (popup_menu != nullptr)
        popup_menu->set_area_id(id);
    WM_BUTTON::set_area_id(id);
}

void WM_MENU::set_shortcut_key(int32_t key_code)
{
    WM_BUTTON::set_shortcut_key(key_code);
    // One key both works the button and closes its list.
    if (popup_menu != nullptr)
        popup_menu->close_key = key_code;
}

void WM_MENU::place_floating_menu()
{
    if (popup_menu == nullptr)
        return;
    int16_t left, top, right, bottom;
    get_popup_bounds(&left, &top, &right, &bottom);
    // Starts again from the wanted side, so an earlier switch does not stick once there is room.
    placement = preferred_placement;
    // At most one switch to the opposite side: a side that fits neither way stays.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const int32_t mw0 = popup_menu->width, mh0 = popup_menu->height;
        int32_t px = x, py = y;
        switch (placement)
        {
        case WM_MENU_BELOW: py = y + height + menu_gap_y; break;
        case WM_MENU_ABOVE: py = y - mh0 - menu_gap_y; break;
        case WM_MENU_LEFT: px = x - mw0 - menu_gap_x; break;
        default: px = x + width + menu_gap_x; break;
        }
        popup_menu->move_to(static_cast<int16_t>(px), static_cast<int16_t>(py));
        popup_menu->fit_to_items();
        // Measured again, since fitting may have changed the size.
        const int32_t mw = popup_menu->width, mh = popup_menu->height;
        // A pop-up above or below a button near the right edge hangs from the button's
        // right end rather than being pushed against the window's edge.
        if ((placement == WM_MENU_BELOW || placement == WM_MENU_ABOVE) && x + mw - 1 > right)
            popup_menu->move_to(static_cast<int16_t>(std::max<int32_t>(left, x + width - mw)), popup_menu->get_y());
        // A side is kept if the list fits there or if the opposite side has no room either. With y
        // 500, height 20, no gap, a list 200 high, top 0 and bottom 599, below would reach 720 and
        // above starts at 300, so the list goes above. With bottom 250 and y 100, neither side
        // fits and it stays below.
        const int32_t gx = menu_gap_x, gy = menu_gap_y;
        bool stays = true;
        int32_t opposite = placement;
        switch (placement)
        {
        case WM_MENU_BELOW:
            stays = y + height + gy + mh <= bottom || y - gy - mh <= top;
            opposite = WM_MENU_ABOVE;
            break;
        case WM_MENU_ABOVE:
            stays = y + height + gy + mh >= bottom || y - gy - mh >= top;
            opposite = WM_MENU_BELOW;
            break;
        case WM_MENU_RIGHT:
            stays = x - mw - gx <= left || x + width + gx + mw <= right;
            opposite = WM_MENU_LEFT;
            break;
        default:
            stays = x - mw - gx >= left || x + width + gx + mw >= right;
            opposite = WM_MENU_RIGHT;
            break;
        }
        if (stays)
            return;
        placement = opposite;
    }
}
