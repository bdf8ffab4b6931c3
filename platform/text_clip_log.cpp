// The clipped-text log (platform/text_clip_log.h).
#include "platform/text_clip_log.h"

namespace text_clip_log_impl
{
bool logging = false;
std::vector<CLIPPED_TEXT> entries;
// A negative region_left means no region is set; the other three are then not looked at.
int16_t region_left = -1, region_top = -1, region_right = -1, region_bottom = -1;
// A page repainted every frame would note the same text again and again.
constexpr size_t ENTRY_LIMIT = 4096;
} // namespace text_clip_log_impl

// Only the switch changes: entries noted before stay until take_clipped_texts or
// reset_text_clip_log removes them.
void set_text_clip_logging(bool on) { text_clip_log_impl::logging = on; }

bool is_text_clip_logging() { return text_clip_log_impl::logging; }

void set_text_clip_paint_region(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    using namespace text_clip_log_impl;
    region_left = left;
    region_top = top;
    region_right = right;
    region_bottom = bottom;
}

uint8_t drop_paint_region_sides(uint8_t sides, int16_t clip_left, int16_t clip_top, int16_t clip_right,
                                int16_t clip_bottom, int16_t image_width, int16_t image_height)
{
    using namespace text_clip_log_impl;
    if (region_left < 0)
        return sides;
    // A region that starts at column 0 ends at the image's own edge, so that cut stays. With
    // region_left and clip_left both 100 the left bit goes; with both 0 it is kept.
    if ((sides & TEXT_CUT_LEFT) && clip_left == region_left && region_left > 0)
        sides &= static_cast<uint8_t>(~TEXT_CUT_LEFT);
    if ((sides & TEXT_CUT_TOP) && clip_top == region_top && region_top > 0)
        sides &= static_cast<uint8_t>(~TEXT_CUT_TOP);
    // Right and bottom are inclusive, hence the - 1: in an image 640 wide, a region_right of 319
    // drops the bit and 639 keeps it.
    if ((sides & TEXT_CUT_RIGHT) && clip_right == region_right && region_right < image_width - 1)
        sides &= static_cast<uint8_t>(~TEXT_CUT_RIGHT);
    if ((sides & TEXT_CUT_BOTTOM) && clip_bottom == region_bottom && region_bottom < image_height - 1)
        sides &= static_cast<uint8_t>(~TEXT_CUT_BOTTOM);
    return sides;
}

void note_clipped_text(const CLIPPED_TEXT& entry)
{
    using namespace text_clip_log_impl;
    if (!logging || entries.size() >= ENTRY_LIMIT)
        return;
    // Ink and clip are not compared, so a repeat under another clip leaves the first entry's
    // rectangle standing.
    for (const CLIPPED_TEXT& e : entries)
        if (e.x == entry.x && e.y == entry.y && e.text == entry.text && e.sides == entry.sides)
            return;
    entries.push_back(entry);
}

std::vector<CLIPPED_TEXT> take_clipped_texts()
{
    std::vector<CLIPPED_TEXT> out;
    out.swap(text_clip_log_impl::entries);
    return out;
}

void reset_text_clip_log()
{
    text_clip_log_impl::logging = false;
    text_clip_log_impl::entries.clear();
    // A region left set would go on removing sides after the reset.
    set_text_clip_paint_region(-1, -1, -1, -1);
}
