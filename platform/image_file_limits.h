#pragma once
// The largest pictures the image-file readers accept. Sizes come from file headers,
// which are outside input: a header may claim any size, and the pixels are allocated
// before they are read, so a size is checked before any allocation.
#include <cstdint>

// Largest width or height (the coordinates of an IMAGE are 16-bit).
constexpr int32_t IMAGE_FILE_MAX_SIDE = 32767;
// Largest area: 8192 x 8192 pixels (256 MiB of 32-bit pixels).
constexpr int64_t IMAGE_FILE_MAX_PIXELS = 8192LL * 8192LL;

// Width and height above 0, neither above IMAGE_FILE_MAX_SIDE, and the area not above
// IMAGE_FILE_MAX_PIXELS.
bool is_image_file_size_sane(int64_t width, int64_t height);
