#pragma once
// The clipped-text log: while it is on, every text whose glyphs the drawing could show
// only in part (ink cut by the clip rectangle, or running past the image's edge) is
// noted with where it was drawn and the clip that cut it. Layout code keeps texts inside
// their boxes, or cuts them with an ellipsis before drawing; a text in this log is one
// that slipped through, so a painted page with an empty log shows every text whole.
// Off unless a test or a debugging session turns it on; main thread only.
#include <cstdint>
#include <string>
#include <vector>

// Which sides of the clip cut a text.
enum : uint8_t
{
    TEXT_CUT_LEFT = 1,
    TEXT_CUT_RIGHT = 2,
    TEXT_CUT_TOP = 4,
    TEXT_CUT_BOTTOM = 8,
};

struct CLIPPED_TEXT
{
    std::string text;
    int16_t x = 0;
    int16_t y = 0;
    // The drawn ink's horizontal extent, and the clip rectangle that cut it.
    int16_t ink_left = 0;
    int16_t ink_right = 0;
    int16_t clip_left = 0;
    int16_t clip_top = 0;
    int16_t clip_right = 0;
    int16_t clip_bottom = 0;
    uint8_t sides = 0;
};

void set_text_clip_logging(bool on);
// The region the interface paints now (one queued changed rectangle). A text cut where
// the clip is this region's edge is painted whole across the neighbouring regions, so
// that cut is none of its box's; the image's own edges still count. Cleared with -1s.
void set_text_clip_paint_region(int16_t left, int16_t top, int16_t right, int16_t bottom);
// The sides of `sides` that a box, not the paint region, cut.
uint8_t drop_paint_region_sides(uint8_t sides, int16_t clip_left, int16_t clip_top, int16_t clip_right,
                                int16_t clip_bottom, int16_t image_width, int16_t image_height);
bool is_text_clip_logging();
void note_clipped_text(const CLIPPED_TEXT& entry);
// The texts noted since the last take, oldest first; the log is empty afterwards.
std::vector<CLIPPED_TEXT> take_clipped_texts();
// Logging off, the log empty.
void reset_text_clip_log();
