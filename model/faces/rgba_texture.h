#pragma once
// The picture form the face kit takes and gives: model textures, detail pictures, hair
// and beard layers, club caps and jerseys. Rows from top to bottom, each pixel red,
// green, blue, alpha.
#include <cstddef>
#include <cstdint>
#include <vector>

class IMAGE;

struct RGBA_TEXTURE
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> bytes;

    // Sets the size; bytes within the new size are kept, added ones are 0.
    void resize(uint32_t new_width, uint32_t new_height)
    {
        width = new_width;
        height = new_height;
        bytes.resize(static_cast<std::size_t>(new_width) * new_height * 4);
    }
    uint8_t* pixel(uint32_t x, uint32_t y) { return bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const uint8_t* pixel(uint32_t x, uint32_t y) const
    {
        return bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

// IMAGE -> texture: size taken over; pixels outside the clip rectangle (all of them when
// the image has no pixels) become the default colour.
void copy_image_to_rgba_texture(const IMAGE& image, RGBA_TEXTURE& texture);
// Texture -> IMAGE: the image is resized to the texture's size first.
void copy_rgba_texture_to_image(const RGBA_TEXTURE& texture, IMAGE& image);
// Row r of the copy is row height - 1 - r of the source.
void flip_rgba_texture(const RGBA_TEXTURE& source, RGBA_TEXTURE& target);
