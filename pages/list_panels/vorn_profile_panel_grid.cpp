/*
 * Shows a box of label and value rows as a grid of one column, where each row's cell is the value
 * and its label is laid over it as the last child. Setting a row drops the old cell, makes a new
 * one in the style its flags choose and then adds the label; the number variants only prepare text
 * and flags and pass them on. An optional photo lies over the left of the rows, and labels beside
 * it get a wider left gap. New labels look for the photo and photo changes go through the existing
 * labels, so rows and photo can be set in either order.
 */
#include "pages/list_panels/vorn_profile_panel_grid.h"

#include <cinttypes>
#include <cstdio>

#include "gui/app/hyper_text_base.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "platform/image.h"

// The table order decides when several bits are set: 0x14 holds both high and low and gives the
// high style. The grey bit is not in the table, since it only affects the label, so alone it
// leaves the plain entry style.
const char* get_profile_value_style_name(int32_t flags)
{
    static constexpr struct
    {
        int32_t bit;
        const char* name;
    } styles[] = {
        {PROFILE_ROW_VERY_HIGH, "PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE"},
        {PROFILE_ROW_HIGH, "PANEL_PROFILE_ENTRY_HIGH_VALUE"},
        {PROFILE_ROW_MEDIUM, "PANEL_PROFILE_ENTRY_MEDIUM_VALUE"},
        {PROFILE_ROW_LOW, "PANEL_PROFILE_ENTRY_LOW_VALUE"},
        {PROFILE_ROW_VERY_LOW, "PANEL_PROFILE_ENTRY_VERY_LOW_VALUE"},
        {PROFILE_ROW_LONG_TEXT, "PANEL_PROFILE_ENTRY_LONG_TEXT"},
        {PROFILE_ROW_POSITIVE_CASH, "PANEL_PROFILE_ENTRY_POSITIVE_CASH"},
        {PROFILE_ROW_NEGATIVE_CASH, "PANEL_PROFILE_ENTRY_NEGATIVE_CASH"},
    };
    for (const auto& s : styles)
        if ((flags & s.bit) != 0)
            return s.name;
    return "PANEL_PROFILE_ENTRY";
}

namespace
{
std::string number_text(int64_t value)
{
    // The longest 64-bit value takes 20 characters with its sign, so 32 leaves room for the
    // terminator.
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%" PRId64, value);
    return buffer;
}

// With low 40 and high 60, 60 is high, 41 to 59 medium and 40 low. The high limit is tested first,
// so with both limits at 50 a value of 50 is high and no value is medium.
int32_t grade_flags(int64_t value, int64_t low, int64_t high)
{
    return value >= high ? PROFILE_ROW_HIGH : value > low ? PROFILE_ROW_MEDIUM : PROFILE_ROW_LOW;
}
} // namespace

// Keeps the skin pointer for styling later rows and never deletes it, so a skin passed in must
// outlive the panel; null picks the shared one.
VORN_PROFILE_PANEL_GRID::VORN_PROFILE_PANEL_GRID(GUI_SKIN* panel_skin, int16_t left, int16_t top,
                                                 int16_t right, int16_t bottom, int16_t row_count,
                                                 const char* title, WM_CALLBACK click, intptr_t data_1,
                                                 intptr_t data_2)
    : WM_SCREEN_OBJECT(true, click, data_1, data_2)
{
    x = left;
    y = top;
    // The edges are inclusive: 10 to 209 makes a width of 200, and the grid then spans 0 to 199
    // inside the panel.
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    kind_flags |= PROFILE_PANEL_KIND;
    skin = panel_skin != nullptr ? panel_skin : &get_gui_skin();
    // At least one row, so the title always has its place.
    rows = row_count > 0 ? row_count : 1;
    const WM_STYLE_SET& style = skin->get_style_set("PANEL_PROFILE_GRID");
    grid = new WM_GRID(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), 1, nullptr,
                       rows, style, skin->get_style_set("BLANK"), nullptr, 0, 0);
    add_object(grid, true);
    grid->new_cell_label(0, 0, title != nullptr ? title : "", skin->get_style_set("PANEL_PROFILE_TITLE"));
}

// Pointers a caller kept from an earlier setting of this row are no longer valid after this.
void VORN_PROFILE_PANEL_GRID::clear_row(int16_t row)
{
    // The grid deletes the object the row held.
    if (grid->get_cell(0, row) != nullptr)
        grid->set_cell(0, row, nullptr);
}

// Lays a label of the value's full size over it. It has to be the last child, because
// get_row_label finds it by that place; an object added to the value afterwards would hide it from
// the photo's indenting.
void VORN_PROFILE_PANEL_GRID::add_label(WM_SCREEN_OBJECT* value, const char* label, int32_t flags)
{
    const char* style =
        (flags & PROFILE_ROW_GREYED) != 0 ? "PANEL_PROFILE_LABEL_GREYED_OUT" : "PANEL_PROFILE_LABEL";
    auto* text =
        new WM_SCRIPT(0, 0, static_cast<int16_t>(value->width - 1), static_cast<int16_t>(value->height - 1),
                      skin->get_style_set(style), label != nullptr ? label : "");
    value->add_object(text, true);
    // Without a photo the gap that came with the style is already right.
    if (photo != nullptr)
        indent_label(text);
}

int16_t VORN_PROFILE_PANEL_GRID::photo_border() const
{
    return static_cast<int16_t>(skin->get_constant("PROFILE_PANEL_PICTURE_IMAGE_BORDER_SIZE"));
}

// Measured on a throwaway label, because the gap of a label in the panel may already include the
// photo's room.
int16_t VORN_PROFILE_PANEL_GRID::default_left_gap() const
{
    // What a label of the style takes (an unset gap follows the font).
    const WM_SCRIPT probe(0, 0, 9, 9, skin->get_style_set("PANEL_PROFILE_LABEL"), "");
    return probe.border_left_gap;
}

void VORN_PROFILE_PANEL_GRID::indent_label(WM_SCRIPT* label)
{
    // Starts from the default each time, so repeated calls do not add up and a removed photo
    // leaves no trace.
    int16_t gap = default_left_gap();
    // Two spans overlap when each starts before the other ends. A photo at 10 with height 30
    // reaches a label at 20, but not one at 40. With a default gap of 4, a photo width of 60 and a
    // border of 2, the gap becomes 4 + 60 + 4 = 68.
    if (photo != nullptr && label->y < photo->y + photo->height && photo->y < label->y + label->height)
        gap = static_cast<int16_t>(gap + photo->width + 2 * photo_border());
    label->border_left_gap = gap;
    if (label->visible)
        label->refresh();
}

// Replaces any earlier photo. The photo has its own callback and user values, apart from those of
// the panel and its rows.
void VORN_PROFILE_PANEL_GRID::set_image(const IMAGE& image, WM_CALLBACK click, intptr_t data_1,
                                        intptr_t data_2)
{
    remove_image();
    photo = new WM_IMAGE(0, 0, 0, 0, true, click, data_1, data_2, WM_CLICK_RELEASE);
    add_object(photo, true);
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    grid->get_cell_area(0, 1, &x1, &y1, &x2, &y2);
    grid->get_cell_area(0, rows - 1, &lx1, &ly1, &lx2, &ly2);
    // Works on a copy, so neither the scaling nor the frame touches the caller's image.
    photo->image.copy_from(image);
    const int16_t border = photo_border();
    // From the top of row 1 to the bottom of the last row, less a border at each end: 20 to 219
    // with a border of 2 leaves 196. A lower picture keeps its size, as it is never scaled up.
    const int32_t room = ly2 - y1 - 2 * border + 1;
    if (room > 0 && photo->image.get_height() > room)
    {
        photo->image.set_keep_aspect_ratio(true);
        photo->image.resample(photo->image.get_width(), static_cast<int16_t>(room), true);
    }
    // Read after the scaling, which can change the width as well as the height. The frame is also
    // drawn only now, so it is not scaled with the picture.
    const int16_t w = photo->image.get_width();
    const int16_t h = photo->image.get_height();
    if (w > 0 && h > 0)
        photo->image.draw_rect(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1), 0xFF000000u);
    // The photo was created with no size; it must have its final place and size before the loop
    // below, because indent_label reads both.
    photo->move_to(static_cast<int16_t>(x1 + border), static_cast<int16_t>(y1 + border));
    photo->resize(w, h, false);
    for (int16_t row = 1; row < rows; ++row)
        if (WM_SCRIPT* label = get_row_label(row))
            indent_label(label);
    refresh();
}

void VORN_PROFILE_PANEL_GRID::remove_image()
{
    if (photo == nullptr)
        return;
    remove_object(photo, true, false);
    // Cleared before the loop, so that indent_label finds no photo and gives every label its
    // default gap back.
    photo = nullptr;
    for (int16_t row = 1; row < rows; ++row)
        if (WM_SCRIPT* label = get_row_label(row))
            indent_label(label);
    refresh();
}

// Row 0 is refused to protect the title. The returned cell belongs to the grid and lasts until the
// row is set again.
WM_SCRIPT* VORN_PROFILE_PANEL_GRID::set_row(int16_t row, const char* label, const char* value, int32_t flags)
{
    if (row < 1 || row >= rows)
        return nullptr;
    clear_row(row);
    WM_SCRIPT* cell = grid->new_cell_label(0, row, value != nullptr ? value : "",
                                           skin->get_style_set(get_profile_value_style_name(flags)));
    if (cell != nullptr)
        add_label(cell, label, flags);
    return cell;
}

// Works as set_row does, but the value is a button whose clicks go to the callback given for this
// row.
WM_BUTTON* VORN_PROFILE_PANEL_GRID::set_row_button(int16_t row, const char* label, const char* value,
                                                   int32_t flags, WM_CALLBACK click, intptr_t data_1,
                                                   intptr_t data_2)
{
    if (row < 1 || row >= rows)
        return nullptr;
    clear_row(row);
    WM_BUTTON* cell = grid->new_cell_button(0, row, value != nullptr ? value : "",
                                            skin->get_style_set(get_profile_value_style_name(flags)), click,
                                            data_1, data_2, WM_CLICK_RELEASE);
    if (cell != nullptr)
        add_label(cell, label, flags);
    return cell;
}

WM_SCRIPT* VORN_PROFILE_PANEL_GRID::set_row_number(int16_t row, const char* label, int64_t value,
                                                   int32_t flags)
{
    return set_row(row, label, number_text(value).c_str(), flags);
}

// The flags come from the grade alone, so the label of such a row is never greyed.
WM_SCRIPT* VORN_PROFILE_PANEL_GRID::set_row_graded_number(int16_t row, const char* label, int64_t value,
                                                          int64_t low, int64_t high)
{
    return set_row(row, label, number_text(value).c_str(), grade_flags(value, low, high));
}

WM_BUTTON* VORN_PROFILE_PANEL_GRID::set_row_button_number(int16_t row, const char* label, int64_t value,
                                                          int32_t flags, WM_CALLBACK click, intptr_t data_1,
                                                          intptr_t data_2)
{
    return set_row_button(row, label, number_text(value).c_str(), flags, click, data_1, data_2);
}

WM_BUTTON* VORN_PROFILE_PANEL_GRID::set_row_button_graded_number(int16_t row, const char* label,
                                                                 int64_t value, int64_t low, int64_t high,
                                                                 WM_CALLBACK click, intptr_t data_1,
                                                                 intptr_t data_2)
{
    return set_row_button(row, label, number_text(value).c_str(), grade_flags(value, low, high), click,
                          data_1, data_2);
}

HYPER_TEXT_BASE* VORN_PROFILE_PANEL_GRID::set_row_hyper_text(int16_t row, const char* label, const char* text,
                                                             HYPER_TEXT_BASE* object)
{
    // Tested before the row is cleared, so a refused call leaves the old row as it was.
    if (row < 1 || row >= rows || object == nullptr)
        return nullptr;
    clear_row(row);
    object->set_text(text != nullptr ? text : "");
    // If the grid does not take the object, the row stays empty, since its old content is already
    // gone.
    if (grid->set_cell(0, row, object) == nullptr)
        return nullptr;
    // No flags are passed, so the label is never greyed; the value keeps the look the caller gave
    // the object.
    add_label(object, label, 0);
    return object;
}

// The line has no label laid over it, so a photo does not indent it.
WM_SCRIPT* VORN_PROFILE_PANEL_GRID::set_row_line(int16_t row, const char* text)
{
    if (row < 0 || row >= rows)
        return nullptr;
    clear_row(row);
    return grid->new_cell_label(0, row, text != nullptr ? text : "",
                                skin->get_style_set("PANEL_PROFILE_TITLE"));
}

WM_SCREEN_OBJECT* VORN_PROFILE_PANEL_GRID::get_row_object(int16_t row) const
{
    return grid != nullptr ? grid->get_cell(0, row) : nullptr;
}

WM_SCRIPT* VORN_PROFILE_PANEL_GRID::get_row_label(int16_t row) const
{
    // The title and plain lines have no label child and give null, as does a row whose last child
    // is not a text label; the photo loops rely on this to skip them.
    WM_SCREEN_OBJECT* cell = get_row_object(row);
    if (cell == nullptr || row == 0 || cell->children.empty())
        return nullptr;
    // The label goes over the value last (a text object has its own objects first).
    return dynamic_cast<WM_SCRIPT*>(cell->children.back());
}
