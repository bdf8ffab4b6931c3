/*
 * Builds the box as text labels nested in blank background cells. The rectangle from cell is
 * placed in the box, and the label inside it uses coordinates counted from that cell, so a column
 * moves by changing its cell alone. Labels and cells alike are made by add_count_header_label,
 * which also attaches them to their parent; the returned struct holds the inner text labels for
 * later updates.
 */
#include "pages/live_game/count_header_cells.h"

#include <cstdint>

#include "gui/skin/gui_skin.h"
#include "platform/translation.h"

namespace
{
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}


// A rectangle of the box holding one label placed inside it.
WM_SCRIPT* cell(WM_SCREEN_OBJECT* parent, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // No flags are passed, so the cell keeps the label flags its constructor gave it.
    return add_count_header_label(parent, left, top, right, bottom, "BLANK", "");
}

constexpr int32_t RIGHT = 8, CENTRE = 0;
} // namespace

COUNT_HEADER_CELLS lay_out_count_header_cells(WM_SCREEN_OBJECT* top, const char* const team_names[2])
{
    COUNT_HEADER_CELLS c;
    for (int32_t side = 0; side < 2; ++side)
    {
        // Two rows 20 pixels high with a 2 pixel gap: 24 to 44 for side 0, 46 to 66 for side 1.
        const int32_t y1 = side == 0 ? 24 : 46, y2 = side == 0 ? 44 : 66;
        c.team[side] = add_count_header_label(cell(top, 2, y1, 46, y2), 4, 3, 44, -1, "YELLOW_DIGIT_BIG", team_names[side]);
        // Columns are 18 wide at a pitch of 20: inning 1 spans 50 to 68, inning 9 spans 210 to
        // 228, clear of the runs column at 256.
        for (int32_t k = 0; k < 9; ++k)
            c.inning_runs[side][k] =
                add_count_header_label(cell(top, 50 + 20 * k, y1, 68 + 20 * k, y2), 0, 3, 18, -1, "YELLOW_DIGIT_BIG", "", CENTRE);
        c.runs[side] = add_count_header_label(cell(top, 256, y1, 284, y2), 0, 3, 28, -1, "YELLOW_DIGIT_BIG", "", RIGHT);
        c.hits[side] = add_count_header_label(cell(top, 286, y1, 314, y2), 0, 3, 28, -1, "YELLOW_DIGIT_BIG", "", RIGHT);
        c.errors[side] = add_count_header_label(cell(top, 316, y1, 344, y2), 0, 3, 28, -1, "YELLOW_DIGIT_BIG", "", RIGHT);
    }
    // The captions sit directly in the box without a cell and are not kept in the struct.
    add_count_header_label(top, 4, 79, -1, 99, "VERDANA_WHITE_BIG", translate("Balls"));
    c.balls = add_count_header_label(cell(top, 49, 79, 67, 99), 0, 3, 18, -1, "YELLOW_DIGIT_BIG", "", RIGHT);
    add_count_header_label(top, 84, 79, -1, 99, "VERDANA_WHITE_BIG", translate("Strikes"));
    c.strikes = add_count_header_label(cell(top, 149, 79, 167, 99), 0, 3, 18, -1, "YELLOW_DIGIT_BIG", "", RIGHT);
    add_count_header_label(top, 184, 79, -1, 99, "VERDANA_WHITE_BIG", translate("Outs"));
    c.outs = add_count_header_label(cell(top, 229, 79, 247, 99), 0, 3, 18, -1, "YELLOW_DIGIT_BIG", "", RIGHT);
    add_count_header_label(top, 269, 79, -1, 99, "VERDANA_WHITE_BIG", translate("LP"));
    c.last_pitch = add_count_header_label(cell(top, 304, 79, 346, 99), 0, 3, 36, -1, "YELLOW_DIGIT_BIG", "", RIGHT);
    return c;
}

WM_SCRIPT* add_count_header_label(WM_SCREEN_OBJECT* parent, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                  const char* style, const char* text, int32_t flags)
{
    auto* l = new WM_SCRIPT(to16(left), to16(top), to16(right), to16(bottom), get_gui_skin().get_style_set(style), text);
    // Zero is a real value here (CENTRE), so a negative number stands for "leave the flags alone".
    if (flags >= 0)
        l->label_flags = static_cast<uint32_t>(flags);
    parent->add_object(l, true);
    return l;
}
