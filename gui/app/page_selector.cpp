/*
 * Builds a row of seven controls for moving through numbered pages and keeps them in step with the
 * current page. The four buttons and the number field share one callback: it works out the wanted
 * page from the text in the field, limits it to the valid range, writes it back, switches the
 * buttons on or off and then calls the owner. A new page count makes the whole row anew, because
 * the field and the count label are sized by its digits.
 */
#include "gui/app/page_selector.h"

#include <algorithm>
#include <cstdlib>

#include "gui/app/text_box_base.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"

namespace page_selector_impl
{
constexpr int16_t field_flags = TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_CONTEXT_MENU |
                                TEXT_BOX_ENTER_CONFIRMS;

// Raising the upper end to at least 1 keeps it from falling below the lower end, which std::clamp
// requires. With 9 pages, 12 gives 9 and 0 gives 1.
int16_t clamp_page(int32_t page, int32_t count)
{
    return static_cast<int16_t>(std::clamp<int32_t>(page, 1, std::max(1, count)));
}
} // namespace page_selector_impl

namespace psi = page_selector_impl;

PAGE_SELECTOR::PAGE_SELECTOR(GUI_SKIN* box_skin, int16_t px, int16_t py, int16_t pr, int16_t pb, int16_t current,
                             int16_t count, const char* prefix, WM_CALLBACK owner_callback, intptr_t data_1,
                             intptr_t data_2)
    : WM_SCREEN_OBJECT(true, owner_callback, data_1, data_2)
{
    skin = box_skin != nullptr ? box_skin : &get_gui_skin();
    place_x = px;
    place_y = py;
    place_right = pr;
    place_bottom = pb;
    style_prefix = prefix != nullptr ? prefix : "";
    page_count = count > 0 ? count : 1;
    current_page = psi::clamp_page(current, page_count);
    origin_x = x;
    origin_y = y;
    const WM_STYLE_SET& blank = skin->get_style_set("BLANK");
    anchor = new WM_SCRIPT(0, 0, 0, 0, blank, "");
    row = new WM_SCRIPT(0, 0, 0, 0, blank, "");
    // The anchor is a child with a place of its own. build overwrites the selector's x and y with
    // the row's, so only the anchor still tells a later build where to start.
    add_object(anchor, true);
    add_object(row, true);
    build();
    update_buttons();
}

PAGE_SELECTOR::~PAGE_SELECTOR()
{
    drop_focus_and_press();
}

void PAGE_SELECTOR::build()
{
    const char* prefix = style_prefix.c_str();
    const WM_STYLE_SET& first_style = skin->get_style_set("PAGE_SELECTOR_FIRST_PAGE_BUTTON", prefix);
    const WM_STYLE_SET& back_style = skin->get_style_set("PAGE_SELECTOR_PAGE_BACK_BUTTON", prefix);
    const WM_STYLE_SET& page_style = skin->get_style_set("PAGE_SELECTOR_CURRENT_PAGE_LABEL", prefix);
    const WM_STYLE_SET& count_style = skin->get_style_set("PAGE_SELECTOR_NUM_PAGES_LABEL", prefix);
    const WM_STYLE_SET& next_style = skin->get_style_set("PAGE_SELECTOR_PAGE_NEXT_BUTTON", prefix);
    const WM_STYLE_SET& last_style = skin->get_style_set("PAGE_SELECTOR_LAST_PAGE_BUTTON", prefix);
    // All seven controls are replaced on each call, so a pointer to one of them must not be kept
    // across set_page_count.
    row->remove_all_objects(false, true);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto button = [&](const WM_STYLE_SET& style) {
        return new WM_BUTTON(0, 0, -1, -1, style, nullptr, nullptr, control_changed, self, 0, WM_CLICK_RELEASE);
    };
    first_button = button(first_style);
    back_button = button(back_style);
    page_label = new WM_SCRIPT(0, 0, -1, -1, page_style, "Page");
    const std::string digits = std::to_string(page_count);
    // Serves only to measure the count's digits for the field. For 120 pages the field takes the
    // width of "120" plus 4, as its right edge is inclusive, and accepts three characters.
    WM_SCRIPT measure(0, 0, -1, -1, count_style, digits.c_str());
    const std::string field_prefix = style_prefix.empty() ? std::string() : style_prefix + "_PAGE_SELECTOR_PAGE";
    page_box = new TEXT_BOX_BASE(skin, 0, 0, static_cast<int16_t>(measure.width + 3),
                                 static_cast<int16_t>(std::max<int16_t>(1, measure.height) - 1),
                                 std::to_string(current_page).c_str(), static_cast<int32_t>(digits.size()),
                                 "0123456789", psi::field_flags, field_prefix.c_str(), control_changed, self, 0);
    count_label = new WM_SCRIPT(0, 0, -1, -1, count_style, ("of " + digits).c_str());
    next_button = button(next_style);
    last_button = button(last_style);
    WM_SCREEN_OBJECT* controls[7] = {first_button, back_button, page_label,  page_box,
                                     count_label,  next_button, last_button};
    int16_t total = 0, tallest = 0;
    for (WM_SCREEN_OBJECT* c : controls)
    {
        total = static_cast<int16_t>(total + c->width);
        tallest = std::max(tallest, c->height);
    }
    // The row is placed from the anchor, which stays where the selector was put.
    const int16_t ax = anchor->x, ay = anchor->y;
    // A negative place_x aligns the right edge: with the anchor at 100, place_right 299 and a
    // total of 180 the row starts at 220 and its last column is 399.
    const int16_t rx = static_cast<int16_t>(place_x >= 0 ? ax + place_x : ax + place_right + 1 - total);
    const int16_t ry = static_cast<int16_t>(place_y >= 0 ? ay + place_y : ay + place_bottom + 1 - tallest);
    row->move_to(rx, ry);
    row->resize(total, tallest, false);
    int16_t left = 0;
    for (WM_SCREEN_OBJECT* c : controls)
    {
        c->move_to(left, 0);
        left = static_cast<int16_t>(left + c->width);
        row->add_object(c, true);
    }
    x = row->x;
    y = row->y;
    width = row->width;
    height = row->height;
}

// Compares for equality, so it needs current_page already inside 1 to page_count. With a single
// page all four buttons are off.
void PAGE_SELECTOR::update_buttons()
{
    first_button->set_enabled(current_page != 1);
    back_button->set_enabled(current_page != 1);
    next_button->set_enabled(current_page != page_count);
    last_button->set_enabled(current_page != page_count);
}

void PAGE_SELECTOR::show_page()
{
    page_text = std::to_string(current_page);
    page_box->set_text(page_text.c_str());
    page_box->max_length = static_cast<int32_t>(std::to_string(page_count).size());
}

void PAGE_SELECTOR::set_page_count(int32_t count)
{
    page_count = static_cast<int16_t>(std::clamp<int32_t>(count, 1, INT16_MAX));
    // Has to come before build, which writes current_page into the new field.
    if (current_page > page_count)
        current_page = page_count;
    build();
    show_page();
    update_buttons();
}

void PAGE_SELECTOR::set_current_page(int32_t page)
{
    current_page = psi::clamp_page(page, page_count);
    show_page();
    update_buttons();
}

WM_RESULT_CODE PAGE_SELECTOR::control_changed(WM_SCREEN_OBJECT* control, intptr_t selector, intptr_t)
{
    auto* self = reinterpret_cast<PAGE_SELECTOR*>(selector);
    return self != nullptr ? self->apply_control(control) : 0;
}

// Steps count from the number in the field, not from current_page: with 7 typed but not confirmed,
// page next goes to 8. The field itself matches no button and keeps the typed number; an empty
// field and page back give -1, which becomes 1.
WM_RESULT_CODE PAGE_SELECTOR::apply_control(WM_SCREEN_OBJECT* control)
{
    // What the field holds, typed but perhaps not confirmed; no digits count as 0.
    const int32_t base = static_cast<int16_t>(std::atoi(page_box->get_text().c_str()));
    int32_t page = base;
    if (control == first_button)
        page = 1;
    else if (control == back_button)
        page = base - 1;
    else if (control == next_button)
        page = base + 1;
    else if (control == last_button)
        page = page_count;
    current_page = psi::clamp_page(page, page_count);
    show_page();
    update_buttons();
    // Called last, when current_page, page_text and the buttons already agree; it runs even if the
    // page did not change.
    return fire_callback();
}
