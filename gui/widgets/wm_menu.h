#pragma once
// WM_MENU: a push button that owns a pop-up menu and opens it beside itself (below,
// above, left or right, on the side that fits the pop-up bounds); a second press
// closes it. Menu-bar entries, list boxes and the sub-menu lines of pop-up menus are
// drop-down buttons. Buttons joined into a group (a menu bar) hand the open pop-up on
// when the pointer moves from one to another.
#include <cstdint>

#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_transition.h"

class WM_FLOATING_MENU;

// The toolkit's menu mode (the application sets it from its settings): 1 plain
// buttons, 2 pop-ups open when the pointer enters. Read at construction.
extern int32_t menu_mode;

enum : int32_t
{
    WM_MENU_BELOW = 0,
    WM_MENU_ABOVE = 1,
    WM_MENU_LEFT = 2,
    WM_MENU_RIGHT = 3,
};

class WM_MENU : public WM_BUTTON
{
  public:
    // The four further pop-up styles are the alternate line, separator, "^" and "v"
    // styles; the last one is the style of the pop-up's own sub-menu lines.
    WM_MENU(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* caption, int32_t placement,
            const WM_STYLE_SET& button_style, const WM_STYLE_SET& list_style, const WM_STYLE_SET* item_style,
            const WM_STYLE_SET* alternate_style, const WM_STYLE_SET* separator_style,
            const WM_STYLE_SET* up_arrow_style, const WM_STYLE_SET* down_arrow_style,
            const WM_TRANSITION* transition, const WM_STYLE_SET* submenu_style);
    ~WM_MENU() override;

    void place_floating_menu();
    void join_menu_group(WM_MENU* other);
    void leave_menu_group();
    WM_MENU* find_group_member_at(int16_t px, int16_t py);
    // Adds a command entry to the pop-up (null without a pop-up or text) and places
    // the pop-up again.
    WM_BUTTON* add_command(const char* text, WM_CALLBACK callback, int32_t command, int32_t value,
                           bool separator_before);
    // Closes the pop-up at once (no transition) and releases the button.
    void close_at_once();
    // Opens the pop-up at once (no transition) as a top-level object.
    void open_at_once();

    void hide(bool hide_top_level, bool hide_children) override;
    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE process(bool top_level) override;
    void move_to(int16_t new_x, int16_t new_y) override;
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;
    void set_area_id(WM_AREA_ID id) override;
    void set_shortcut_key(int32_t key_code) override;

    WM_FLOATING_MENU* popup_menu = nullptr;
    // The side the pop-up opened on last; every placement starts again from the side
    // the button asks for, so a flip made where the other side did not fit (near a
    // screen edge, in the middle of a slide or a scroll) is not kept after the button
    // has moved to where the pop-up fits again.
    int32_t placement = WM_MENU_BELOW;
    int32_t preferred_placement = WM_MENU_BELOW;
    bool open = false;
    int16_t menu_gap_x = 0;
    int16_t menu_gap_y = 0;
    WM_MENU* next_in_group = nullptr;
    WM_MENU* previous_in_group = nullptr;
    // The object that owns this drop-down: a pop-up menu for a sub-menu line, another
    // drop-down for lines of a drop-down's menu, else null.
    WM_SCREEN_OBJECT* owner = nullptr;
    // A sub-menu line: the pop-up menu it stands in. As in desktop menus its list opens
    // when the pointer rests on the line, and goes when the pointer rests on another line
    // of that menu (unless the menu mode asks for clicks).
    WM_FLOATING_MENU* hover_parent = nullptr;
    // How long the pointer rests before a sub-menu opens or closes (milliseconds): a
    // pointer crossing lines on its way to an open list does not close it.
    static constexpr uint32_t HOVER_DELAY = 200;

  private:
    static WM_RESULT_CODE toggle_callback(WM_SCREEN_OBJECT* button, intptr_t menu, intptr_t);
    void set_popup_minimum_width();
    void follow_hover();
    // When the pointer came to rest where it asks for an opening or a closing; 0 none.
    uint32_t hover_since = 0;
};
