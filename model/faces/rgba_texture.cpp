// Conversions between the kit's pictures and the program's images.
#include "model/faces/rgba_texture.h"

#include <cstring>

#include "platform/image.h"

namespace rgba_texture_impl
{
// What a pixel the image cannot give is read as.
constexpr COLOUR default_colour = COLOUR_INVISIBLE;
} // namespace rgba_texture_impl

void copy_image_to_rgba_texture(const IMAGE& image, RGBA_TEXTURE& texture)
{
    // A negative size is read as 0, so it cannot turn into a huge unsigned value in the casts
    // below; an empty image gives an empty texture.
    const int16_t w = image.get_width() > 0 ? image.get_width() : 0;
    const int16_t h = image.get_height() > 0 ? image.get_height() : 0;
    texture.resize(static_cast<uint32_t>(w), static_cast<uint32_t>(h));
    // The pixels can be read only when the image has some and the clip rectangle is not empty.
    // Otherwise the loops still run and fill the texture with the default colour, so no older
    // bytes stay behind.
    const bool has = image.has_pixels() && !image.is_clip_empty();
    for (int16_t y = 0; y < h; ++y)
        for (int16_t x = 0; x < w; ++x)
        {
            COLOUR c = rgba_texture_impl::default_colour;
            if (has && x >= image.get_clip_left() && x <= image.get_clip_right() && y >= image.get_clip_top() &&
                y <= image.get_clip_bottom())
                c = image.get_row(y)[x];
            uint8_t* p = texture.pixel(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
            p[0] = get_red(c);
            p[1] = get_green(c);
            p[2] = get_blue(c);
            p[3] = get_alpha(c);
        }
}

void copy_rgba_texture_to_image(const RGBA_TEXTURE& texture, IMAGE& image)
{
    // 32767 is the largest int16_t. A bigger side would wrap in the casts below, so such a texture
    // empties the image, just as an empty one does.
    if (texture.width == 0 || texture.height == 0 || texture.width > 32767 || texture.height > 32767)
    {
        image.set_size(0, 0);
        return;
    }
    image.set_size(static_cast<int16_t>(texture.width), static_cast<int16_t>(texture.height));
    if (!image.has_pixels() || image.is_clip_empty())
        return;
    // Both clip bounds are inclusive, hence the <= in the two loops.
    for (int16_t y = image.get_clip_top(); y <= image.get_clip_bottom(); ++y)
    {
        COLOUR* row = image.get_row(y);
        for (int16_t x = image.get_clip_left(); x <= image.get_clip_right(); ++x)
        {
            const uint8_t* p = texture.pixel(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
            // make_colour takes alpha first, while the texture stores it last.
            row[x] = make_colour(p[3], p[0], p[1], p[2]);
        }
    }
}

void flip_rgba_texture(const RGBA_TEXTURE& source, RGBA_TEXTURE& target)
{
    // Source and target must be two different textures. Rows are copied straight across without a
    // buffer, so flipping four rows in place would overwrite rows 0 and 1 before they are needed
    // for rows 3 and 2.
    target.resize(source.width, source.height);
    const size_t row_bytes = static_cast<size_t>(source.width) * 4;
    for (uint32_t r = 0; r < source.height; ++r)
        std::memcpy(target.bytes.data() + r * row_bytes, source.bytes.data() + (source.height - 1 - r) * row_bytes,
                    row_bytes);
}
