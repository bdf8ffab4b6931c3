/*
 * Assembles a framed panel from skinned pieces: main tabs, a title bar that can carry sub tabs and
 * objects, a centre with a content area, and a bottom edge that can hold objects. build, called by
 * the constructor, places the tab row, the title bar and the bottom edge, and gives the centre the
 * height left over. The caller's tab array is used in place and written to, so it must stay valid
 * while the frame lives. A click on a tab or on a line of the tab menu stores the new id and param
 * and calls the owner; the frame does not rebuild itself.
 */
#include "gui/app/panel_frame.h"

#include <algorithm>
#include <cstring>

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_manager.h"
#include "platform/image.h"
#include "platform/mouse_handler.h"

namespace panel_frame_impl
{
// Every look-up of the frame, each with its own index slot.
enum STYLE : int
{
    // The order has to match style_names. Each plain tab and sub-tab style is followed directly by
    // its selected form, because build adds 1 to the plain style to get it.
    BACKGROUND,
    TAB_FIRST,
    TAB_FIRST_SELECTED,
    TAB_MID,
    TAB_MID_SELECTED,
    TAB_LAST,
    TAB_LAST_SELECTED,
    TOP_FIRST,
    TOP_MID,
    TOP_MID_SELECTED,
    TOP_LAST,
    TOP_NO_TABS_FIRST,
    TOP_NO_TABS_MID,
    TOP_NO_TABS_LAST,
    SUB_FIRST,
    SUB_FIRST_SELECTED,
    SUB_MID,
    SUB_MID_SELECTED,
    SUB_LAST,
    SUB_LAST_SELECTED,
    TITLE,
    TITLE_SUBS,
    CENTRE,
    CENTRE_SMALL_BORDER,
    CENTRE_HOLDER,
    CENTRE_HOLDER_SMALL_BORDER,
    BOTTOM_FIRST,
    BOTTOM_MID,
    BOTTOM_LAST,
    BOTTOM_FIRST_HOLDER,
    BOTTOM_MID_HOLDER,
    BOTTOM_LAST_HOLDER,
    STYLE_COUNT
};

constexpr const char* style_names[STYLE_COUNT] = {
    "PANEL_FRAME_BACKGROUND",
    "PANEL_FRAME_TAB_FIRST",
    "PANEL_FRAME_TAB_FIRST_SELECTED",
    "PANEL_FRAME_TAB_MID",
    "PANEL_FRAME_TAB_MID_SELECTED",
    "PANEL_FRAME_TAB_LAST",
    "PANEL_FRAME_TAB_LAST_SELECTED",
    "PANEL_FRAME_TOP_FIRST",
    "PANEL_FRAME_TOP_MID",
    "PANEL_FRAME_TOP_MID_SELECTED",
    "PANEL_FRAME_TOP_LAST",
    "PANEL_FRAME_TOP_NO_TABS_FIRST",
    "PANEL_FRAME_TOP_NO_TABS_MID",
    "PANEL_FRAME_TOP_NO_TABS_LAST",
    "PANEL_FRAME_SUB_FIRST",
    "PANEL_FRAME_SUB_FIRST_SELECTED",
    "PANEL_FRAME_SUB_MID",
    "PANEL_FRAME_SUB_MID_SELECTED",
    "PANEL_FRAME_SUB_LAST",
    "PANEL_FRAME_SUB_LAST_SELECTED",
    "PANEL_FRAME_TITLE",
    "PANEL_FRAME_TITLE_SUBS",
    "PANEL_FRAME_CENTRE",
    "PANEL_FRAME_CENTRE_SMALL_BORDER",
    "PANEL_FRAME_CENTRE_HOLDER",
    "PANEL_FRAME_CENTRE_HOLDER_SMALL_BORDER",
    "PANEL_FRAME_BOTTOM_FIRST",
    "PANEL_FRAME_BOTTOM_MID",
    "PANEL_FRAME_BOTTOM_LAST",
    "PANEL_FRAME_BOTTOM_FIRST_HOLDER",
    "PANEL_FRAME_BOTTOM_MID_HOLDER",
    "PANEL_FRAME_BOTTOM_LAST_HOLDER",
};

enum CONSTANT : int
{
    // The order has to match constant_names and the slots in constant.
    MAIN_TAB_START_X,
    MAIN_TAB_X_GAP,
    SUB_TAB_START_X,
    SUB_TAB_X_GAP,
    CONSTANT_COUNT
};

constexpr const char* constant_names[CONSTANT_COUNT] = {
    "PANEL_FRAME_MAIN_TAB_START_X",
    "PANEL_FRAME_MAIN_TAB_X_GAP",
    "PANEL_FRAME_SUB_TAB_START_X",
    "PANEL_FRAME_SUB_TAB_X_GAP",
};

constexpr const char* menu_style_names[5] = {"FLOATING_MENU_POPUP", "FLOATING_MENU_TITLE",
                                             "FLOATING_MENU_ITEM", "FLOATING_MENU_ITEM_ALTERNATE",
                                             "FLOATING_MENU_SEPARATOR"};

// Each style has a look-up slot that must start at -1. A plain static array starts at 0, so the
// first call fills it; the slots are shared by every frame.
const WM_STYLE_SET& style(GUI_SKIN* skin, const std::string& prefix, STYLE which)
{
    static int32_t slots[STYLE_COUNT];
    static bool slots_set = false;
    if (!slots_set)
    {
        std::fill(std::begin(slots), std::end(slots), -1);
        slots_set = true;
    }
    return skin->get_style_set(style_names[which], prefix.c_str(), &slots[which]);
}

int32_t constant(GUI_SKIN* skin, const std::string& prefix, CONSTANT which)
{
    static int16_t slots[CONSTANT_COUNT] = {-1, -1, -1, -1};
    return skin->get_constant(constant_names[which], prefix.c_str(), &slots[which]);
}

const WM_STYLE_SET& menu_style(GUI_SKIN* skin, int which)
{
    static int32_t slots[5] = {-1, -1, -1, -1, -1};
    return skin->get_style_set(menu_style_names[which], nullptr, &slots[which]);
}

// Limits instead of wrapping: 40000 becomes 32767, where a bare cast would give -25536.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

// A label as wide as its text (or the given width) and as high as its font (or the
// given height), at (px, py) inside the parent.
WM_SCRIPT* place_label(WM_SCREEN_OBJECT* parent, const WM_STYLE_SET& s, int32_t px, int32_t py, int32_t w,
                       int32_t h, const char* text)
{
    auto* label = new WM_SCRIPT(0, 0, -1, -1, s, text != nullptr ? text : "");
    if (w >= 0 || h >= 0)
        label->resize(to16(w >= 0 ? w : label->width), to16(h >= 0 ? h : label->height), false);
    // The move comes first, as add_object with true reads the label's place as relative to the
    // parent.
    label->move_to(to16(px), to16(py));
    parent->add_object(label, true);
    return label;
}

// Copies at most 255 bytes and ends the target with a zero in each case; null gives an empty
// caption.
void copy_caption(char (&target)[256], const char* text)
{
    const char* source = text != nullptr ? text : "";
    const size_t length = std::min<size_t>(std::strlen(source), sizeof target - 1);
    std::memcpy(target, source, length);
    target[length] = '\0';
}

bool is_sub(const PANEL_FRAME_TAB& tab)
{
    // Only the lowest byte counts, so 1 marks a sub tab but 256 does not.
    return (tab.is_sub_tab & 0xFF) != 0;
}
} // namespace panel_frame_impl

namespace pfi = panel_frame_impl;

void PANEL_FRAME_TAB::set(const char* new_caption, int32_t sub_tab, int32_t new_id, int32_t new_param,
                          int32_t new_state)
{
    pfi::copy_caption(caption, new_caption);
    is_sub_tab = sub_tab;
    id = new_id;
    param = new_param;
    state = new_state;
}

void set_panel_frame_tab(PANEL_FRAME_TAB* tab, const char* caption, int32_t is_sub_tab, int32_t id,
                         int32_t param, int32_t state)
{
    if (tab != nullptr)
        tab->set(caption, is_sub_tab, id, param, state);
}

// The rectangle is inclusive: left 10 and right 109 make a width of 100. tab_array is kept as a
// pointer, and build as well as tab_clicked may change its ids and params.
PANEL_FRAME::PANEL_FRAME(GUI_SKIN* frame_skin, int16_t left, int16_t top, int16_t right, int16_t bottom,
                         const char* title_text, PANEL_FRAME_TAB* tab_array, int32_t count, int32_t sel_id,
                         int32_t sel_param, uint8_t frame_flags, const char* prefix, WM_CALLBACK owner,
                         intptr_t data_1, intptr_t data_2)
    : WM_SCREEN_OBJECT(true, owner, data_1, data_2)
{
    skin = frame_skin != nullptr ? frame_skin : &get_gui_skin();
    x = left;
    y = top;
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    tabs = tab_array;
    // Without an array there is nothing to count.
    tab_count = tab_array != nullptr && count > 0 ? count : 0;
    selected_id = sel_id;
    selected_param = sel_param;
    flags = frame_flags;
    style_prefix = prefix != nullptr ? prefix : "";
    // Last, since build reads the size, the tabs, the selection, the flags and the prefix set
    // above.
    build(title_text);
}

// The tab menu is no child of the frame and may still be open, so it is taken off the top-level
// list before it is disposed of. tab_menu is cleared first, so show_tab_menu finds no menu from
// then on.
PANEL_FRAME::~PANEL_FRAME()
{
    drop_focus_and_press();
    if (tab_menu != nullptr)
    {
        WM_FLOATING_MENU* menu = tab_menu;
        tab_menu = nullptr;
        if (menu->is_in_top_level_list())
            take_out_of_top_level_list(menu);
        dispose_screen_object(menu);
    }
}

// Lays out all pieces in one pass. L, T, R and B are the background's border gaps, and
// tab_row_height stays 0 without a tab row, so the title and the centre then start higher without
// a separate case.
void PANEL_FRAME::build(const char* title_text)
{
    using namespace panel_frame_impl;
    auto st = [&](STYLE which) -> const WM_STYLE_SET& { return style(skin, style_prefix, which); };
    const int32_t main_start = constant(skin, style_prefix, MAIN_TAB_START_X);
    const int32_t main_gap = constant(skin, style_prefix, MAIN_TAB_X_GAP);
    const int32_t sub_start = constant(skin, style_prefix, SUB_TAB_START_X);
    const int32_t sub_gap = constant(skin, style_prefix, SUB_TAB_X_GAP);
    selected_caption.clear();

    const int32_t W = width, H = height;
    background = new WM_SCRIPT(0, 0, to16(W - 1), to16(H - 1), st(BACKGROUND), "");
    // The base version is called by name so that the background becomes a child of the frame
    // itself; the frame's own add_object passes children on to content.
    WM_SCREEN_OBJECT::add_object(background, true);
    const int32_t L = background->border_left_gap, R = background->border_right_gap;
    const int32_t T = background->border_top_gap, B = background->border_bottom_gap;

    WM_SCRIPT* top_first =
        place_label(background, st(tab_count == 0 ? TOP_NO_TABS_FIRST : TOP_FIRST), L, T, -1, -1, "");
    const int32_t Wf = top_first->width, Hf = top_first->height;
    WM_SCRIPT* top_last = new WM_SCRIPT(0, 0, -1, -1, st(tab_count == 0 ? TOP_NO_TABS_LAST : TOP_LAST), "");
    const int32_t Wl = top_last->width;
    top_last->move_to(to16(W - R - Wl), to16(T));
    background->add_object(top_last, true);

    // A strip under the tab row that never reaches over the first top piece.
    auto strip = [&](STYLE which, int32_t sx, int32_t sw, int32_t sy)
    {
        // Moves the left end but keeps the right end: a strip of 50 starting at L + 4 with Wf = 10
        // becomes 44 wide from L + 10.
        if (sx < L + Wf)
        {
            sw -= L + Wf - sx;
            sx = L + Wf;
        }
        place_label(background, st(which), sx, sy, std::max<int32_t>(sw, 0), -1, "");
    };

    int32_t tab_row_height = 0;
    int32_t sub_count = 0;
    int32_t selected_main_entry = -1; // the array index of the selected main tab
    // One tab alone gets no row; its caption can serve as the title further down.
    const bool with_tab_row = tab_count >= 2;
    if (!with_tab_row)
        place_label(background, st(TOP_NO_TABS_MID), L + Wf, T, std::max<int32_t>(W - L - R - Wf - Wl, 0), -1,
                    "");
    else
    {
        // A main tab with sub tabs always reports one of them.
        for (int32_t i = 0; i < tab_count; ++i)
        {
            if (is_sub(tabs[i]))
                continue;
            int32_t j = i + 1;
            bool own = false;
            for (; j < tab_count && is_sub(tabs[j]); ++j)
                own = own || (tabs[j].id == tabs[i].id && tabs[j].param == tabs[i].param);
            // Example: a main tab (5, 0) over sub tabs (7, 0) and (7, 1) takes over (7, 0), in the
            // caller's array. A click on it then reports a pair that names a sub tab.
            if (j > i + 1 && !own)
            {
                tabs[i].id = tabs[i + 1].id;
                tabs[i].param = tabs[i + 1].param;
            }
        }
        // The selection: the last entry that matches names the selected main tab, and
        // that tab's group gives the sub-tab count; with no match, the last group's.
        int32_t last_main = -1, group_subs = 0;
        int32_t main_count = 0;
        for (int32_t i = 0; i < tab_count; ++i)
        {
            if (!is_sub(tabs[i]))
            {
                last_main = i;
                ++main_count;
                group_subs = 0;
                for (int32_t j = i + 1; j < tab_count && is_sub(tabs[j]); ++j)
                    ++group_subs;
            }
            // A negative selected_id selects nothing. The test on last_main leaves out sub tabs
            // that stand before the first main tab and so have no group.
            if (selected_id >= 0 && tabs[i].id == selected_id && tabs[i].param == selected_param &&
                last_main >= 0)
            {
                selected_main_entry = last_main;
                sub_count = group_subs;
            }
        }
        if (selected_main_entry < 0)
            sub_count = group_subs;

        const intptr_t self = reinterpret_cast<intptr_t>(this);
        auto make_tab_button = [&](const WM_STYLE_SET& s, const PANEL_FRAME_TAB& tab)
        {
            // The id travels in the second user word of the left click, the param in
            // right_user_data_1. tab_clicked and set_tab_state both take the pair from there, and
            // show_tab_menu finds the frame in right_user_data_2.
            auto* button = new WM_BUTTON(0, 0, -1, -1, s, tab.caption, nullptr, tab_clicked, self, tab.id,
                                         WM_CLICK_RELEASE);
            button->right_callback = show_tab_menu;
            button->click_mode = 1;
            button->right_user_data_1 = tab.param;
            button->right_user_data_2 = self;
            return button;
        };

        int32_t px = L + main_start;
        int32_t k = 0;
        for (int32_t i = 0; i < tab_count; ++i)
        {
            const PANEL_FRAME_TAB& tab = tabs[i];
            if (is_sub(tab))
                continue;
            const bool selected = i == selected_main_entry;
            // k counts main tabs only. Three of them get first, mid and last; a single one counts
            // as first.
            STYLE which = k == 0 ? TAB_FIRST : k == main_count - 1 ? TAB_LAST : TAB_MID;
            if (selected)
                which = static_cast<STYLE>(which + 1);
            WM_BUTTON* button = make_tab_button(st(which), tab);
            button->move_to(to16(px), to16(T));
            background->add_object(button, true);
            if ((tab.state & 0xFF) != 0)
                button->set_state(1);
            tab_buttons.add(button);
            const int32_t tab_height = button->height;
            strip(selected ? TOP_MID_SELECTED : TOP_MID, px, button->width + main_gap, T + tab_height);
            // A negative id marks a tab that cannot be chosen; its button is disabled unless it is
            // the selected one.
            if (selected)
                selected_caption = tab.caption;
            else if (tab.id < 0)
                button->set_enabled(false);
            px += button->width + main_gap;
            tab_row_height = tab_height;
            // Done once, at the first tab: until the tab's height is known these pieces stand at
            // the top of the frame.
            if (k == 0)
            {
                // The top pieces become part of the title bar below the tab row.
                top_first->move_to(top_first->x, to16(top_first->y + tab_height));
                top_last->move_to(top_last->x, to16(top_last->y + tab_height));
                if (Wf < main_start)
                    strip(TOP_MID, L + Wf, main_start - Wf, T + tab_height);
            }
            // Fills the rest up to the last top piece: with W 400, no gaps, Wl 10 and px 210 it is
            // 180 wide.
            if (k == main_count - 1)
                strip(TOP_MID, px, W - R - Wl - px, T + tab_height);
            ++k;
        }
    }

    // The title bar; the sub tabs lie over it, so it comes first.
    const bool subs_shown = with_tab_row && sub_count != 0;
    const char* shown_title = title_text;
    // A null title falls back to the caption of a lone tab, else to nothing; an empty string from
    // the caller is kept as it is.
    if (shown_title == nullptr)
        shown_title = !subs_shown && tab_count == 1 ? tabs[0].caption : "";
    title = place_label(background, st(subs_shown ? TITLE_SUBS : TITLE), L, T + tab_row_height, W - R - L, Hf,
                        shown_title);

    if (with_tab_row && selected_main_entry >= 0)
    {
        int32_t tt = 0, tb = 0;
        {
            WM_SCRIPT gaps(0, 0, -1, -1, st(TITLE), "");
            tt = gaps.border_top_gap;
            tb = gaps.border_bottom_gap;
        }
        const intptr_t self = reinterpret_cast<intptr_t>(this);
        int32_t px = L + sub_start;
        for (int32_t j = 0; j < sub_count; ++j)
        {
            // The sub tabs of a main tab follow it directly in the array, so its index plus 1 + j
            // reaches each of them.
            const PANEL_FRAME_TAB& tab = tabs[selected_main_entry + 1 + j];
            const bool selected = selected_id >= 0 && tab.id == selected_id && tab.param == selected_param;
            STYLE which = j == 0 ? SUB_FIRST : j < sub_count - 1 ? SUB_MID : SUB_LAST;
            if (selected)
                which = static_cast<STYLE>(which + 1);
            auto* button = new WM_BUTTON(0, 0, -1, -1, st(which), tab.caption, nullptr, tab_clicked, self,
                                         tab.id, WM_CLICK_RELEASE);
            button->right_callback = show_tab_menu;
            button->click_mode = 1;
            button->right_user_data_1 = tab.param;
            button->right_user_data_2 = self;
            if (selected)
            {
                selected_caption += " - ";
                selected_caption += tab.caption;
            }
            // Centres the button between the title's gaps: with Hf 30, gaps 2 and 4 and a button
            // 20 high it stands 4 below the top of the bar.
            const int32_t py = T + tab_row_height + tt + (Hf - tt - tb - button->height) / 2;
            button->move_to(to16(px), to16(py));
            background->add_object(button, true);
            if ((tab.state & 0xFF) != 0)
                button->set_state(1);
            tab_buttons.add(button);
            px += button->width + sub_gap;
            // After the last pass this holds the right end of the whole sub-tab row, which
            // keep_title_clear_of_sub_tabs needs next.
            sub_tabs_right = to16(button->x + button->width);
        }
    }
    keep_title_clear_of_sub_tabs();

    // The bottom edge.
    const bool holder = (flags & PANEL_FRAME_BOTTOM_HOLDER) != 0;
    auto* first = new WM_SCRIPT(0, 0, -1, -1, st(holder ? BOTTOM_FIRST_HOLDER : BOTTOM_FIRST), "");
    auto* last = new WM_SCRIPT(0, 0, -1, -1, st(holder ? BOTTOM_LAST_HOLDER : BOTTOM_LAST), "");
    first->move_to(to16(L), to16(H - B - first->height));
    last->move_to(to16(W - R - last->width), to16(H - B - last->height));
    background->add_object(first, true);
    background->add_object(last, true);
    auto* mid = new WM_SCRIPT(0, 0, -1, -1, st(holder ? BOTTOM_MID_HOLDER : BOTTOM_MID), "");
    mid->resize(to16(std::max<int32_t>(W - L - R - first->width - last->width, 0)), mid->height, false);
    mid->move_to(to16(L + first->width), to16(H - B - mid->height));
    background->add_object(mid, true);
    // Kept for lay_out_bottom_objects, which widens the last piece and narrows the middle one.
    bottom_first = first;
    bottom_mid = mid;
    bottom_last = last;

    // The centre and the content area inside its gaps.
    const bool small = (flags & PANEL_FRAME_SMALL_BORDER) != 0;
    const STYLE centre_style = holder ? (small ? CENTRE_HOLDER_SMALL_BORDER : CENTRE_HOLDER)
                                      : (small ? CENTRE_SMALL_BORDER : CENTRE);
    const int32_t centre_top = T + tab_row_height + Hf;
    const int32_t centre_height = std::max<int32_t>(H - B - first->height - centre_top, 0);
    centre = place_label(background, st(centre_style), L, centre_top, std::max<int32_t>(W - R - L, 0),
                         centre_height, "");
    content = new WM_MANAGER(true);
    // Without a holder the content also covers the height of the bottom edge. With a centre of
    // 200, gaps of 3 and 3 and a bottom piece of 8 it is 202 high, with a holder 194.
    const int32_t content_height =
        centre->height - centre->border_top_gap - centre->border_bottom_gap + (holder ? 0 : first->height);
    content->resize(
        to16(std::max<int32_t>(centre->width - centre->border_left_gap - centre->border_right_gap, 1)),
        to16(std::max<int32_t>(content_height, 1)), false);
    content->move_to(to16(L + centre->border_left_gap), to16(centre_top + centre->border_top_gap));
    // Added after the bottom pieces, so it lies over them where it reaches into their area.
    background->add_object(content, true);

    if (tab_count != 0)
        build_tab_menu();
}

// Fills a pop-up menu with a line for each sub tab and for each main tab without any. A line
// carries its id and param in the same places as a tab button, so tab_clicked serves both.
void PANEL_FRAME::build_tab_menu()
{
    const WM_STYLE_SET& popup = pfi::menu_style(skin, 0);
    tab_menu = new WM_FLOATING_MENU(0, 0, nullptr, &popup, &pfi::menu_style(skin, 1),
                                    &pfi::menu_style(skin, 2), &pfi::menu_style(skin, 3), true, true,
                                    &pfi::menu_style(skin, 4), nullptr, nullptr, nullptr, nullptr);
    // Closing the menu only hides it; the frame deletes it.
    tab_menu->not_owned = true;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto add_line = [&](const std::string& text, const PANEL_FRAME_TAB& tab, bool separator)
    {
        WM_BUTTON* line = tab_menu->add_item(text.c_str(), tab_clicked, self, tab.id, separator);
        if (line == nullptr)
            return;
        line->right_user_data_1 = tab.param;
        if (tab.id < 0)
            line->set_enabled(false);
    };
    for (int32_t i = 0; i < tab_count; ++i)
    {
        const PANEL_FRAME_TAB& tab = tabs[i];
        if (pfi::is_sub(tab))
            continue;
        // A separator stands before each main tab but the entry at index 0.
        const bool separator = i != 0;
        // A main tab with sub tabs gets no line of its own. Files with Open and Recent gives
        // "Files - Open" and "Files - Recent", and only the first of them may carry the separator.
        if (i + 1 < tab_count && pfi::is_sub(tabs[i + 1]))
        {
            for (int32_t j = i + 1; j < tab_count && pfi::is_sub(tabs[j]); ++j)
                add_line(std::string(tab.caption) + " - " + tabs[j].caption, tabs[j],
                         separator && j == i + 1);
        }
        else
            add_line(tab.caption, tab, separator);
    }
    tab_menu->fit_to_items();
}

// Once content exists, children given to the frame land in it, so with relative their place counts
// from the content area, not from the frame's corner.
void PANEL_FRAME::add_object(WM_SCREEN_OBJECT* child, bool relative)
{
    if (content != nullptr)
        content->add_object(child, relative);
    else
        WM_SCREEN_OBJECT::add_object(child, relative);
}

void PANEL_FRAME::remove_object(WM_SCREEN_OBJECT* child, bool delete_it, bool relative)
{
    if (content != nullptr)
        content->remove_object(child, delete_it, relative);
    else
        WM_SCREEN_OBJECT::remove_object(child, delete_it, relative);
}

void PANEL_FRAME::set_title(const char* text, const IMAGE* image)
{
    if (title == nullptr)
        return;
    if (title->visible)
        title->redraw();
    title->set_string_and_fit(text != nullptr ? text : "", false);
    if (image != nullptr)
        title->icon().copy_from(*image);
    else
        title->icon().set_size(0, 0);
    // The new text may have another width, so the distance to the sub tabs is worked out again.
    keep_title_clear_of_sub_tabs();
    if (title->visible)
        title->redraw();
}

void PANEL_FRAME::keep_title_clear_of_sub_tabs()
{
    // The title is centred on the whole bar; one too long for the room right of the sub
    // tabs would run under them, so it keeps right of them instead (and is cut at its
    // end by the label's own rule when even that room is short). A title that fits is
    // left where it was.
    if (title == nullptr || sub_tabs_right <= 0)
        return;
    // The skin's own gap is stored the first time and put back on each call; otherwise a shift
    // made for a long title would stay for a short one.
    if (title_left_gap < 0)
        title_left_gap = title->border_left_gap;
    title->border_left_gap = title_left_gap;
    const char* text = title->text.value.text;
    if (text == nullptr || *text == '\0')
        return;
    const WM_STYLE_SET& look = pfi::style(skin, style_prefix, pfi::TITLE_SUBS);
    const WM_SCRIPT probe(0, 0, -1, -1, look, text);
    const int32_t text_width = probe.width - probe.border_left_gap - probe.border_right_gap;
    const int32_t left = title->x + title_left_gap;
    const int32_t right = title->x + title->width - title->border_right_gap;
    const int32_t clear = sub_tabs_right + look.x_spacing;
    // Example: with the title at x 0, edges at 4 and 396 and a text 100 wide, the text starts at 4
    // + 292 / 2 = 150. With sub tabs ending at 180 and a spacing of 6 the clear place is 186, so
    // the gap becomes 186.
    if (left + (right - left - text_width) / 2 < clear)
        title->border_left_gap = pfi::to16(clear - title->x);
}

void PANEL_FRAME::add_title_object(WM_SCREEN_OBJECT* object)
{
    if (object == nullptr || title == nullptr)
        return;
    // Moving the objects repaints where they stood, so they need no hiding first.
    title->add_object(object, false);
    title_objects.add(object);
    lay_out_title_objects();
}

void PANEL_FRAME::add_title_objects(const PTRARRAY& objects)
{
    if (title == nullptr || objects.count == 0)
        return;
    for (int32_t i = 0; i < objects.count; ++i)
        if (auto* object = static_cast<WM_SCREEN_OBJECT*>(objects.items[i]))
        {
            title->add_object(object, false);
            title_objects.add(object);
        }
    lay_out_title_objects();
}

// Places the objects from right to left in the order they were added, the first at the far right.
// With a right limit of 390, spacing 4 and widths 20 and 30 they start at 370 and 336.
void PANEL_FRAME::lay_out_title_objects()
{
    const int16_t spacing = pfi::style(skin, style_prefix, pfi::TITLE).x_spacing;
    const int32_t inner_height = title->height - title->border_top_gap - title->border_bottom_gap;
    // The gap is widened at the end of this method, so the first value is saved and each layout
    // starts from it.
    if (title_right_gap < 0)
        title_right_gap = title->border_right_gap;
    int32_t right = title->x + title->width - title_right_gap;
    for (int32_t i = 0; i < title_objects.count; ++i)
    {
        auto* object = static_cast<WM_SCREEN_OBJECT*>(title_objects.items[i]);
        // A menu's arrow beside its caption, never over it.
        if (auto* button = dynamic_cast<WM_BUTTON*>(object))
            button->widen_for_side_icon();
        const int32_t ox = right - object->width;
        const int32_t oy = title->y + title->border_top_gap + (inner_height - object->height) / 2;
        object->move_to(pfi::to16(ox), pfi::to16(oy));
        object->redraw();
        right = ox - spacing;
    }
    // The title's text keeps to the part of the bar the objects leave, so they never
    // stand over it (a longer title is cut there by the label's own rule).
    title->border_right_gap =
        pfi::to16(std::max<int32_t>(title_right_gap, title->x + title->width - right + spacing));
    // In the example of this method, a title 400 wide at x 0 now has a right gap of 72. That
    // changes the room the text is centred in, so its left side is checked again.
    keep_title_clear_of_sub_tabs();
    title->redraw();
}

void PANEL_FRAME::add_bottom_object(WM_SCREEN_OBJECT* object)
{
    // Without the holder flag the object is not taken, and it stays with the caller.
    if (object == nullptr || (flags & PANEL_FRAME_BOTTOM_HOLDER) == 0 || bottom_last == nullptr)
        return;
    bottom_last->add_object(object, false);
    bottom_objects.add(object);
    lay_out_bottom_objects();
}

void PANEL_FRAME::add_bottom_objects(const PTRARRAY& objects)
{
    if ((flags & PANEL_FRAME_BOTTOM_HOLDER) == 0 || bottom_last == nullptr || objects.count == 0)
        return;
    for (int32_t i = 0; i < objects.count; ++i)
        if (auto* object = static_cast<WM_SCREEN_OBJECT*>(objects.items[i]))
        {
            bottom_last->add_object(object, false);
            bottom_objects.add(object);
        }
    lay_out_bottom_objects();
}

// Objects run left to right inside the last piece, whose right edge stays fixed while it grows to
// the left. Gaps of 5, spacing 4 and widths 40 and 30 make it 50 wide, then 84, with objects at 5
// and 49.
void PANEL_FRAME::lay_out_bottom_objects()
{
    const int16_t spacing = pfi::style(skin, style_prefix, pfi::BOTTOM_LAST_HOLDER).x_spacing;
    WM_SCRIPT* last = bottom_last;
    const int32_t inner_right = background->x + background->width - background->border_right_gap;
    const int32_t inner_bottom = background->y + background->height - background->border_bottom_gap;
    int32_t run = last->border_left_gap; // x inside the last piece
    int32_t objects_width = 0;
    for (int32_t i = 0; i < bottom_objects.count; ++i)
    {
        auto* object = static_cast<WM_SCREEN_OBJECT*>(bottom_objects.items[i]);
        if (auto* button = dynamic_cast<WM_BUTTON*>(object))
            button->widen_for_side_icon();
        objects_width += object->width + (i > 0 ? spacing : 0);
        // The holder grows to the left; its objects move with it, so they are placed
        // after it.
        const int32_t new_width = last->border_left_gap + objects_width + last->border_right_gap;
        // Resized before it is moved, because the new place is worked out from the new width.
        last->resize(pfi::to16(new_width), last->height, false);
        last->move_to(pfi::to16(inner_right - last->width), pfi::to16(inner_bottom - last->height));
        if (bottom_mid != nullptr && bottom_first != nullptr)
        {
            const int32_t mid_left = bottom_first->x + bottom_first->width;
            bottom_mid->resize(pfi::to16(std::max<int32_t>(last->x - mid_left, 0)), bottom_mid->height,
                               false);
            bottom_mid->move_to(pfi::to16(mid_left), pfi::to16(inner_bottom - bottom_mid->height));
        }
        // Every object so far is placed again inside the moved piece.
        int32_t ox = run;
        for (int32_t j = 0; j <= i; ++j)
        {
            auto* placed = static_cast<WM_SCREEN_OBJECT*>(bottom_objects.items[j]);
            const int32_t inner_height = last->height - last->border_top_gap - last->border_bottom_gap;
            placed->move_to(pfi::to16(last->x + ox),
                            pfi::to16(last->y + last->border_top_gap + (inner_height - placed->height) / 2));
            placed->redraw();
            ox += placed->width + spacing;
        }
    }
}

// Removes and deletes the objects, then empties the list so that no layout reaches them again, and
// gives the text back the skin's right gap.
void PANEL_FRAME::clear_title_objects()
{
    for (int32_t i = 0; i < title_objects.count; ++i)
        title->remove_object(static_cast<WM_SCREEN_OBJECT*>(title_objects.items[i]), true, false);
    title_objects.clear();
    if (title != nullptr && title_right_gap >= 0)
    {
        title->border_right_gap = title_right_gap;
        keep_title_clear_of_sub_tabs();
        title->redraw();
    }
}

void PANEL_FRAME::clear_bottom_objects()
{
    if ((flags & PANEL_FRAME_BOTTOM_HOLDER) == 0)
        return;
    for (int32_t i = 0; i < bottom_objects.count; ++i)
        bottom_last->remove_object(static_cast<WM_SCREEN_OBJECT*>(bottom_objects.items[i]), true, false);
    // The last piece keeps its width until the next layout, which counts the objects from 0 again.
    bottom_objects.clear();
}

void PANEL_FRAME::hide_title_objects()
{
    for (int32_t i = 0; i < title_objects.count; ++i)
        static_cast<WM_SCREEN_OBJECT*>(title_objects.items[i])->hide(false, false);
}

void PANEL_FRAME::hide_bottom_objects()
{
    for (int32_t i = 0; i < bottom_objects.count; ++i)
        static_cast<WM_SCREEN_OBJECT*>(bottom_objects.items[i])->hide(false, false);
}

// Changes the button only, not the state in the tab array. The search ends at the first match;
// main tabs come before sub tabs in tab_buttons, so where both carry the pair the main tab
// changes.
void PANEL_FRAME::set_tab_state(int32_t id, int32_t param, uint8_t new_state)
{
    for (int32_t i = 0; i < tab_buttons.count; ++i)
    {
        auto* button = static_cast<WM_BUTTON*>(tab_buttons.items[i]);
        if (button->user_data_2 == id && button->right_user_data_1 == param)
        {
            button->set_state(new_state);
            button->redraw();
            return;
        }
    }
}

int16_t PANEL_FRAME::get_centre_width() const
{
    return content->get_width();
}

int16_t PANEL_FRAME::get_centre_height() const
{
    return content->get_height();
}

WM_RESULT_CODE PANEL_FRAME::tab_clicked(WM_SCREEN_OBJECT* object, intptr_t frame_word, intptr_t id_word)
{
    auto* frame = reinterpret_cast<PANEL_FRAME*>(frame_word);
    if (frame == nullptr || object == nullptr)
        return 0;
    const int32_t id = static_cast<int32_t>(id_word);
    const int32_t param = static_cast<int32_t>(object->right_user_data_1);
    // A click on the tab already selected ends here, and the owner is not called.
    if (id == frame->selected_id && param == frame->selected_param)
        return 0;
    frame->selected_id = id;
    frame->selected_param = param;
    if ((frame->flags & PANEL_FRAME_REMEMBER_SUB_TAB) != 0 && frame->tabs != nullptr)
    {
        // The main tab leads back to this sub tab the next time the frame is built.
        for (int32_t i = 0; i < frame->tab_count; ++i)
        {
            const PANEL_FRAME_TAB& tab = frame->tabs[i];
            if (!pfi::is_sub(tab) || tab.id != id || tab.param != param)
                continue;
            // Walks back to the nearest main tab. After a click on sub tab (8, 0) its main tab
            // holds (8, 0); the next build finds that pair among the sub tabs and leaves it alone.
            for (int32_t m = i - 1; m >= 0; --m)
                if (!pfi::is_sub(frame->tabs[m]))
                {
                    frame->tabs[m].id = id;
                    frame->tabs[m].param = param;
                    break;
                }
            break;
        }
    }
    // The selection is stored before the call, so the owner finds the new pair in the frame.
    // Nothing of the frame is used afterwards.
    return frame->fire_callback();
}

WM_RESULT_CODE PANEL_FRAME::show_tab_menu(WM_SCREEN_OBJECT*, intptr_t, intptr_t frame_word)
{
    auto* frame = reinterpret_cast<PANEL_FRAME*>(frame_word);
    if (frame == nullptr || frame->tab_menu == nullptr)
        return 0;
    WM_FLOATING_MENU* menu = frame->tab_menu;
    // A menu that is still open from an earlier click is taken off the list first, so that it is
    // not added twice.
    if (menu->is_in_top_level_list())
        take_out_of_top_level_list(menu);
    menu->hide(false, false);
    menu->move_to(get_mouse_x(), get_mouse_y());
    // Passed with false, as the mouse position is not relative to the frame.
    frame->add_top_level_object(menu, false);
    menu->reset();
    menu->refresh();
    return 0;
}
