#pragma once
// IMAGE_SPRITE: one frame of a strip of equal frames laid side by side, drawn into a
// target image. It can keep the target pixels under its frame and put them back, draw
// part of a frame, tell whether a colour lies under the frame and whether two sprites
// overlap. The strip and the target belong to the caller.
#include <cstdint>

#include "platform/image.h"

class IMAGE_SPRITE
{
  public:
    IMAGE_SPRITE() = default;
    IMAGE_SPRITE(const IMAGE_SPRITE&) = delete;
    IMAGE_SPRITE& operator=(const IMAGE_SPRITE&) = delete;

    // A frame count below 1 or a missing strip ends the program (errors 40 and 41).
    void init(IMAGE* target, IMAGE* strip, int16_t frame_count);
    // Frames run 1 .. frame_count; others are ignored. Drops the saved background.
    void set_frame(int16_t x, int16_t y, int16_t frame);
    void draw(bool save_under);
    void restore_background();
    void draw_part(int16_t sx, int16_t sy, int16_t width, int16_t height, bool save_under);
    bool covers_colour(const COLOUR& colour);
    // Rectangles that only touch do not overlap.
    bool overlaps(const IMAGE_SPRITE& other) const;

    IMAGE* strip = nullptr;
    IMAGE* target = nullptr;
    IMAGE saved_background;
    int16_t frame = 1;
    int16_t frame_count = 1;
    int16_t frame_height = 0;
    int16_t frame_width = 0;
    int16_t x = 0;
    int16_t y = 0;

  private:
    void save_background();
};
