/*
 * Cuts one frame out of a strip by its number and blits it to the target at the sprite's position,
 * with an optional copy of the pixels beneath. init has to run first, because it sets the frame
 * size that the other calls work with. set_frame then places the sprite, draw(true) saves and
 * paints, and restore_background puts the saved pixels back. The saved copy is its own flag:
 * without pixels, nothing is saved.
 */
#include "gui/widgets/image_sprite.h"

#include "platform/fatal_error.h"

void IMAGE_SPRITE::init(IMAGE* target_image, IMAGE* strip_image, int16_t count)
{
    if (count <= 0)
        report_fatal_error(0x28, nullptr);
    if (strip_image == nullptr)
        report_fatal_error(0x29, nullptr);
    target = target_image;
    strip = strip_image;
    frame_count = count;
    frame = 1;
    x = y = 0;
    frame_height = strip->get_height();
    // Rounded down: a strip 100 wide with 3 frames gives frames of 33, and draw leaves out the
    // last column.
    frame_width = static_cast<int16_t>(strip->get_width() / count);
    saved_background.set_size(0, 0);
}

void IMAGE_SPRITE::set_frame(int16_t new_x, int16_t new_y, int16_t new_frame)
{
    if (new_frame < 1 || new_frame > frame_count)
        return;
    frame = new_frame;
    x = new_x;
    y = new_y;
    // The saved pixels belong to the old position; kept, they would be restored at the new one.
    saved_background.set_size(0, 0);
}

void IMAGE_SPRITE::save_background()
{
    if (!saved_background.has_pixels())
        saved_background.set_size(frame_width, frame_height);
    saved_background.blit(target, x, y, 0, 0, frame_width, frame_height, BLIT_MODE_BLEND);
}

void IMAGE_SPRITE::draw(bool save_under)
{
    if (save_under)
        save_background();
    if (target != nullptr)
        target->blit(strip, static_cast<int16_t>(frame_width * (frame - 1)), 0, x, y, frame_width, frame_height,
                     BLIT_MODE_BLEND);
}

void IMAGE_SPRITE::restore_background()
{
    if (!saved_background.has_pixels())
        return;
    if (target != nullptr)
        target->blit(&saved_background, 0, 0, x, y, frame_width, frame_height, BLIT_MODE_BLEND);
    saved_background.set_size(0, 0);
}

// sx and sy pick the part within the frame, but it lands at x, y itself, not shifted by them.
// save_under still saves the whole frame's area.
void IMAGE_SPRITE::draw_part(int16_t sx, int16_t sy, int16_t width, int16_t height, bool save_under)
{
    if (save_under)
        save_background();
    if (target != nullptr)
        target->blit(strip, static_cast<int16_t>(frame_width * (frame - 1) + sx), sy, x, y, width, height,
                     BLIT_MODE_BLEND);
}

bool IMAGE_SPRITE::covers_colour(const COLOUR& colour)
{
    const bool was_empty = !saved_background.has_pixels();
    if (was_empty)
        save_background();
    bool found = false;
    // get_pixel answers COLOUR_INVISIBLE outside the clip and without pixels.
    for (int16_t px = 0; px < saved_background.get_width() && !found; ++px)
        for (int16_t py = 0; py < saved_background.get_height() && !found; ++py)
            found = saved_background.get_pixel(px, py) == colour;
    // A copy made only for this test is dropped, so a later restore_background does not paint it.
    if (was_empty)
        saved_background.set_size(0, 0);
    return found;
}

bool IMAGE_SPRITE::overlaps(const IMAGE_SPRITE& other) const
{
    return other.x < x + frame_width && other.x + other.frame_width > x && other.y < y + frame_height &&
           other.y + other.frame_height > y;
}
