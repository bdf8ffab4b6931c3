#pragma once
// The largest pictures the image-file readers accept. Sizes come from file headers,
// which are outside input: a header may claim any size, and the pixels are allocated
// before they are read, so a size is checked before any allocation.
#include <cstdint>

class DATA_DEVICE;

// Largest width or height (the coordinates of an IMAGE are 16-bit).
constexpr int32_t IMAGE_FILE_MAX_SIDE = 32767;
// The pixel budget of one load unless the application sets another.
constexpr int64_t DEFAULT_IMAGE_PIXEL_BUDGET = 16000000;

// The most pixels one picture load may make (the setting; 0 or less restores the
// default).
void set_image_pixel_budget(int64_t pixels);
int64_t get_image_pixel_budget();

// Width and height above 0, neither above IMAGE_FILE_MAX_SIDE, and the area within the
// pixel budget.
bool is_image_file_size_sane(int64_t width, int64_t height);

// is_image_file_size_sane, with the error box "<where> - ..." that says why when not.
bool check_image_file_size(const char* where, int64_t width, int64_t height);

// Bytes from the device's position to its end (the position is kept).
int64_t get_bytes_left(DATA_DEVICE* device);
