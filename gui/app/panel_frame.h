#pragma once
// PANEL_FRAME: the skinned frame most pages and several dialogs show their content in:
// a row of main tabs, a title bar that can carry the sub tabs of the selected main tab,
// the caption or a fixed title and small objects at its right end, the content area
// and a bottom edge that can hold buttons. Every piece's look comes from the skin's
// PANEL_FRAME_* style sets and constants, under an optional prefix.
//
// The tabs are the caller's PANEL_FRAME_TAB array (a page member or a static table):
// the frame keeps a pointer and the count, and writes into it: a main tab with sub tabs
// always reports one of them, and with flags bit 2 a click on a sub tab is remembered
// in its main tab's entry, so then the array must outlive the frame. A click on a tab
// records it as selected and calls the frame's owner (its own callback and user data),
// which reads selected_id and selected_param and as a rule builds its page again; a
// right click on any tab pops up a menu of every tab.
//
// The frame is built once by its constructor and cannot be resized.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_screen_object.h"
#include "platform/ptrarray.h"

class GUI_SKIN;
class IMAGE;
class WM_BUTTON;
class WM_FLOATING_MENU;
class WM_MANAGER;
class WM_SCRIPT;

struct PANEL_FRAME_TAB
{
    // At most 255 characters; a longer caption is cut.
    char caption[256] = {};
    // 0 a main tab; otherwise a sub tab of the main tab before it (low byte tested).
    int32_t is_sub_tab = 0;
    // The command a click reports with param; a negative id disables the tab's menu
    // line and, for a main tab that is not selected, its button.
    int32_t id = 0;
    int32_t param = 0;
    // Low byte non-zero: the tab's button gets state 1.
    int32_t state = 0;

    // A null caption is the empty text.
    void set(const char* new_caption, int32_t sub_tab, int32_t new_id, int32_t new_param, int32_t new_state);
};

void set_panel_frame_tab(PANEL_FRAME_TAB* tab, const char* caption, int32_t is_sub_tab, int32_t id,
                         int32_t param, int32_t state);

enum : uint8_t
{
    // The bottom edge holds objects (the content area stops above it).
    PANEL_FRAME_BOTTOM_HOLDER = 1,
    // The content area uses the small-border centre styles.
    PANEL_FRAME_SMALL_BORDER = 2,
    // A click on a sub tab is remembered in its main tab's entry.
    PANEL_FRAME_REMEMBER_SUB_TAB = 4,
};

class PANEL_FRAME : public WM_SCREEN_OBJECT
{
  public:
    // Inclusive rectangle. tabs may be null only with a count of 0; selected_id -1
    // selects nothing. The callback and its user data are the owner's.
    PANEL_FRAME(GUI_SKIN* skin, int16_t left, int16_t top, int16_t right, int16_t bottom, const char* title,
                PANEL_FRAME_TAB* tabs, int32_t tab_count, int32_t selected_id, int32_t selected_param,
                uint8_t flags, const char* style_prefix, WM_CALLBACK callback, intptr_t user_data_1,
                intptr_t user_data_2);
    ~PANEL_FRAME() override;

    // A frame keeps the size it was built with.
    void resize(int16_t, int16_t, bool) override {}
    // Children go into the content area, placed relative to it.
    void add_object(WM_SCREEN_OBJECT* child, bool relative) override;
    void remove_object(WM_SCREEN_OBJECT* child, bool delete_it, bool relative) override;

    // The title label's text and icon (a copy; null: none).
    void set_title(const char* text, const IMAGE* image);
    // Small objects at the right end of the title bar: the first added stays rightmost.
    void add_title_object(WM_SCREEN_OBJECT* object);
    void add_title_objects(const PTRARRAY& objects);
    // Objects in the bottom holder, growing it to the left; only with the holder flag.
    void add_bottom_object(WM_SCREEN_OBJECT* object);
    void add_bottom_objects(const PTRARRAY& objects);
    void clear_title_objects();
    void clear_bottom_objects();
    void hide_title_objects();
    void hide_bottom_objects();
    // The first tab button with the id and param takes the state.
    void set_tab_state(int32_t id, int32_t param, uint8_t new_state);

    // A tab button's or menu line's click (user data 1 the frame, 2 the id; the param
    // is the object's first secondary word).
    static WM_RESULT_CODE tab_clicked(WM_SCREEN_OBJECT* object, intptr_t frame, intptr_t id);
    // A tab button's right click: the menu of all tabs at the pointer.
    static WM_RESULT_CODE show_tab_menu(WM_SCREEN_OBJECT* object, intptr_t param, intptr_t frame);

    WM_MANAGER* get_content() const { return content; }
    // The content area's size: what every panel and view added to the frame lays itself
    // out in.
    int16_t get_centre_width() const;
    int16_t get_centre_height() const;
    const char* get_selected_caption() const { return selected_caption.c_str(); }

    GUI_SKIN* skin = nullptr;
    PANEL_FRAME_TAB* tabs = nullptr;
    int32_t tab_count = 0;
    int32_t selected_id = -1;
    int32_t selected_param = -1;
    uint8_t flags = 0;
    std::string style_prefix;
    // The selected main tab's caption, then " - " and the selected sub tab's when there
    // is one; empty with nothing selected.
    std::string selected_caption;
    WM_SCRIPT* background = nullptr;
    WM_SCRIPT* title = nullptr;
    WM_SCRIPT* bottom_first = nullptr;
    WM_SCRIPT* bottom_mid = nullptr;
    WM_SCRIPT* bottom_last = nullptr;
    WM_SCRIPT* centre = nullptr;
    WM_MANAGER* content = nullptr;
    WM_FLOATING_MENU* tab_menu = nullptr;
    // Not owning: every object belongs to its parent label.
    PTRARRAY title_objects{10};
    PTRARRAY bottom_objects{10};
    PTRARRAY tab_buttons{10};
    // The title label's own right gap, before the title objects widened it (-1: not
    // yet laid out).
    int16_t title_right_gap = -1;
    // The screen x where the sub tabs lying over the title bar end (0: none), and the
    // title's own left gap before a long title was moved clear of them (-1: not yet).
    int16_t sub_tabs_right = 0;
    int16_t title_left_gap = -1;

  private:
    void keep_title_clear_of_sub_tabs();
    void build(const char* title_text);
    void build_tab_menu();
    void lay_out_title_objects();
    void lay_out_bottom_objects();
};
