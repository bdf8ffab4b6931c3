#pragma once
// IMAGE: the program's one bitmap type. 32-bit pixels (alpha in the top byte, then
// red, green, blue), rows stored with an even number of pixels, one clip rectangle
// that no drawing ever writes outside, and one changed rectangle (a bounding box)
// that tells the window what to show again.
//
// The members are spread over several sources:
//   image.cpp        construction, size, clip and changed rectangles, presentation,
//                    the raw image record (get_from_data_device / put_to_data_device)
//   image_draw.cpp   shapes: rectangles, lines, rounded frames and boxes, circles,
//                    gradients, darkening
//   image_blit.cpp   blits and whole-image pixel operations
//   image_scale.cpp  resample and rotate
//   image_files.cpp, image_png.cpp, image_jpeg.cpp
//                    loading by name, PNG, JPEG, PCX, embedded data, strips, frame sets
//   image_text.cpp   text measuring and drawing
// Coordinates and sizes are signed 16-bit. Colours are passed by address and never
// changed by the drawing operations.
#include <cstdint>
#include <string>

#include "platform/data_device_client.h"
#include "platform/include/colour.h"

class DATA_DEVICE;
class DATA_FILE;
class FOLDER;
class TEXT_FILE;

// Combining modes of IMAGE::blit.
enum BLIT_MODE : int
{
    BLIT_MODE_BLEND = 0,          // alpha 0 skipped, below the opaque limit mixed, else copied
    BLIT_MODE_COPY = 1,           // every pixel copied
    BLIT_MODE_ALPHA_TO_MASK = 2,  // destination alpha 255 where the source shows, 0 elsewhere
    BLIT_MODE_MULTIPLY_ALPHA = 3, // destination alpha scaled by the source alpha
};

// Flag bits of IMAGE::draw_rect.
enum : int16_t
{
    RECT_SIDE_LEFT = 1,
    RECT_SIDE_RIGHT = 2,
    RECT_SIDE_TOP = 4,
    RECT_SIDE_BOTTOM = 8,
    RECT_SIDE_ALL = 15,
};

// Corner bits of IMAGE::draw_styled_box, IMAGE::draw_rounded_frame and
// IMAGE::draw_corner_arc.
enum : int16_t
{
    CORNER_TOP_LEFT = 1,
    CORNER_TOP_RIGHT = 2,
    CORNER_BOTTOM_LEFT = 4,
    CORNER_BOTTOM_RIGHT = 8,
    CORNER_ALL = 15,
};

// Fill kinds of IMAGE::draw_styled_box.
enum : int16_t
{
    BOX_FILL_SOLID = 0,
    BOX_FILL_HORIZONTAL_GRADIENT = 1,
    BOX_FILL_VERTICAL_GRADIENT = 2,
    BOX_FILL_DARKEN = 3,
};

// Kinds of IMAGE::draw_filled_circle.
enum : int16_t
{
    CIRCLE_RING = 0,
    CIRCLE_DISC = 1,
    CIRCLE_DARKENED_DISC = 2,
};

// Loaded pictures are scaled smoothly unless this is set. True until the
// application's start-up clears it.
extern bool fast_image_scaling;
void reset_fast_image_scaling();

class IMAGE : public DATA_DEVICE_CLIENT
{
  public:
    // An empty image (no pixels, size 0, clip empty).
    IMAGE();
    IMAGE(int16_t width, int16_t height);
    virtual ~IMAGE();

    IMAGE(const IMAGE&) = delete;
    IMAGE& operator=(const IMAGE&) = delete;

    // The raw image record: "kwelrawimg", version byte 1, int16 width, int16 height,
    // then the 32-bit pixels row by row, all in the device's byte order.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // ---- Construction and size ----------------------------------------------------
    // Resets every field to its start value, then set_size (width, height).
    void create(int16_t width, int16_t height);
    // Does nothing while the size is locked. The same size again keeps the pixels,
    // marks the whole image changed and resets the clip; another size gives fresh
    // pixels of 0 and marks the old area changed. A side of 0 or less empties it.
    void set_size(int16_t width, int16_t height);
    // Same size as `other`, then a copy-mode blit of all of it. Returns *this.
    IMAGE& copy_from(const IMAGE& other);

    int16_t get_width() const { return width; }
    int16_t get_height() const { return height; }
    // Pixels per stored row; 32-bit because a width of 32767 rounds up to 32768.
    int32_t get_stride() const { return stride; }
    bool has_pixels() const { return pixels != nullptr; }
    COLOUR* get_pixels() { return pixels; }
    const COLOUR* get_pixels() const { return pixels; }
    // Row y (no bounds check); only valid while the image has pixels.
    COLOUR* get_row(int16_t y) { return pixels + static_cast<intptr_t>(y) * stride; }
    const COLOUR* get_row(int16_t y) const { return pixels + static_cast<intptr_t>(y) * stride; }

    bool is_size_locked() const { return size_locked; }
    void set_size_locked(bool locked) { size_locked = locked; }
    bool get_keep_aspect_ratio() const { return keep_aspect_ratio; }
    void set_keep_aspect_ratio(bool keep) { keep_aspect_ratio = keep; }
    int8_t get_default_font_id() const { return default_font_id; }
    void set_default_font_id(int8_t font) { default_font_id = font; }
    int16_t get_default_glyph_width() const { return default_glyph_width; }
    int16_t get_default_glyph_height() const { return default_glyph_height; }
    void set_default_glyph_size(int16_t w, int16_t h)
    {
        default_glyph_width = w;
        default_glyph_height = h;
    }
    // Upper bounds kept by resample; 0 means none. set_size clears them.
    int16_t get_maximum_width() const { return maximum_width; }
    int16_t get_maximum_height() const { return maximum_height; }
    void set_maximum_size(int16_t w, int16_t h)
    {
        maximum_width = w;
        maximum_height = h;
    }
    // A link for the image's owner (picture strips, the image cache); never followed
    // or freed by the image.
    void* get_next_image() const { return next_image; }
    void set_next_image(void* next) { next_image = next; }

    // ---- Clip rectangle (inclusive; all -1 when empty) -----------------------------
    void set_clip(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    void intersect_clip(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    // The whole image (empty for size 0).
    void reset_clip();
    bool is_clip_empty() const { return clip_left < 0 || clip_top < 0 || clip_right < 0 || clip_bottom < 0; }
    int16_t get_clip_left() const { return clip_left; }
    int16_t get_clip_right() const { return clip_right; }
    int16_t get_clip_top() const { return clip_top; }
    int16_t get_clip_bottom() const { return clip_bottom; }

    // ---- Changed rectangle (inclusive; -1 in a coordinate means none) --------------
    void add_dirty_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    bool is_changed_rect_empty() const
    {
        return changed_left == -1 || changed_right == -1 || changed_top == -1 || changed_bottom == -1;
    }
    int16_t get_changed_left() const { return changed_left; }
    int16_t get_changed_right() const { return changed_right; }
    int16_t get_changed_top() const { return changed_top; }
    int16_t get_changed_bottom() const { return changed_bottom; }
    // All four -1 (the window layer, after presenting).
    void clear_changed_rect();

    // min((x2 - x1 + 1) / 3, (y2 - y1 + 1) / 3): the default corner size of frames.
    static int16_t get_frame_corner_size(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

    // ---- Presentation ----------------------------------------------------------------
    // The width x height visible pixels, packed, last row first, into `out`.
    void copy_pixels_bottom_up(uint32_t* out) const;

    // ---- Shapes (image_draw.cpp) ----------------------------------------------------
    // Every shape does nothing on an empty clip, ends the program with fatal error
    // 0x02 on an image without pixels, marks the area it touches changed and never
    // writes outside the clip.
    void fill_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour, bool blend);
    void clear(const COLOUR& colour, bool whole_image);
    // Blended outline; thickness 2 or more draws that many nested outlines around the
    // rectangle. An invisible colour draws nothing.
    void draw_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour,
                   int16_t thickness = 1, int16_t sides = RECT_SIDE_ALL);
    // Inverting outline (pixel XOR colour, alpha 255). An invisible colour draws nothing.
    void draw_xor_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour);
    // An invisible colour draws nothing.
    void draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour,
                   int16_t thickness = 1, bool blend = true);
    void draw_corner_arc(int16_t x, int16_t y, int16_t radius, int16_t corner, const COLOUR& colour);
    // Radius -1: get_frame_corner_size of the rectangle. Corners are not reordered.
    void draw_rounded_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour,
                            int16_t radius = -1, int16_t corners = CORNER_ALL);
    // Widget and button backgrounds: kind 0 solid (blended), 1 horizontal gradient,
    // 2 vertical gradient, 3 darken by percent. Radius -1: the frame corner size.
    void draw_styled_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t radius, int16_t corners,
                         const COLOUR& colour1, const COLOUR& colour2, int8_t percent, int16_t kind);
    // Kind 0 ring, 1 disc, 2 darkened disc; anti-aliased when smooth.
    void draw_filled_circle(int16_t cx, int16_t cy, int16_t radius, const COLOUR& colour, int8_t percent,
                            int16_t kind, int16_t thickness = 1, bool smooth = true);
    void fill_vertical_gradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour_top,
                                const COLOUR& colour_bottom, bool blend);
    void fill_horizontal_gradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour_left,
                                  const COLOUR& colour_right, bool blend);
    // Percent below 1 does nothing; above 100 counts as 100.
    void darken_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t percent);

    // ---- Blits and whole-image pixel operations (image_blit.cpp) --------------------
    // This image is the destination. Nothing happens for a missing or empty source, an
    // empty destination or clip, or a size of 0 or less.
    void blit(const IMAGE* source, int16_t src_x, int16_t src_y, int16_t dst_x, int16_t dst_y, int16_t width,
              int16_t height, int mode = BLIT_MODE_BLEND);
    // All of this image to (x, y) of `target` (null: the screen image).
    void draw_to(int16_t x, int16_t y, IMAGE* target = nullptr, int mode = BLIT_MODE_BLEND) const;
    void draw_part_to(int16_t dst_x, int16_t dst_y, int16_t src_x, int16_t src_y, int16_t width,
                      int16_t height, IMAGE* target = nullptr, int mode = BLIT_MODE_BLEND) const;
    // Fills all of this image from `source` (null: the screen image) at (x, y).
    void grab_from(int16_t x, int16_t y, const IMAGE* source = nullptr, int mode = BLIT_MODE_COPY);
    // The pixel operations below work on the clip rectangle.
    void recolour(const COLOUR& colour1, const COLOUR& colour2, const COLOUR& colour3, bool keep_alpha);
    void replace_colour(const COLOUR& from, const COLOUR& to, bool colour_only);
    void set_alpha(uint8_t alpha, bool multiply, bool only_visible);
    void make_grey();
    void tint(const COLOUR& colour);
    // The pixel when inside the clip, else COLOUR_INVISIBLE; also stored in `out`.
    COLOUR get_pixel(int16_t x, int16_t y, COLOUR* out = nullptr) const;

    // ---- Scaling (image_scale.cpp) ---------------------------------------------------
    // Rescales in place; -1 keeps a side (or derives it from the aspect ratio when
    // keep_aspect_ratio is set). Nothing while the size is locked.
    void resample(int16_t width, int16_t height, bool smooth);
    // resample (width, height, !fast_image_scaling).
    void resample_default(int16_t width, int16_t height);
    void rotate(float angle);
    void rotate_degrees(float angle);

    // ---- Image files (image_files.cpp) -----------------------------------------------
    // By base name: PNG, name.png, JPEG, name.jpg, PCX, name.pcx, raw, name.raw; then
    // resample (width, height, !fast_image_scaling).
    bool load_file(FOLDER* folder, const char* name, int16_t width = -1, int16_t height = -1);
    // A file whose exact name is known: opened once, by the loader its extension names
    // (".png", ".jpg" or ".jpeg", ".pcx", ".raw", any case); another name goes through
    // load_file. Then resample as load_file does.
    bool load_named_file(FOLDER* folder, const char* file_name, int16_t width = -1, int16_t height = -1);
    bool load_png_file(FOLDER* folder, const char* name);
    bool load_jpeg_file(FOLDER* folder, const char* name, int16_t width = -1, int16_t height = -1);
    bool load_pcx_file(FOLDER* folder, const char* name);
    bool load_raw_file(FOLDER* folder, const char* name);
    bool save_png_file(FOLDER* folder, const char* name);
    // Any device: a file, or the bytes of one kept in memory (a club's logo is read at
    // the open and decoded when first shown).
    bool load_png(DATA_DEVICE* device);
    // What load_png checks before it decodes the rows (signature, header, size budget,
    // enough data for the declared rows), with the same error boxes, and every chunk
    // framed inside the device with its critical chunks' checksums whole: a picture that
    // passes can fail later only on damage inside the compressed rows. Reads from the
    // device's position and leaves the position where it was.
    static bool check_png(DATA_DEVICE* device);
    bool save_png(DATA_FILE* file);
    bool load_jpeg(DATA_FILE* file, int16_t width = -1, int16_t height = -1);
    bool save_jpeg(DATA_FILE* file, uint8_t quality, bool progressive = false);
    bool load_pcx(DATA_DEVICE* device);
    bool save_pcx(DATA_DEVICE* device);
    bool load_embedded(const uint8_t* data);
    bool write_source_listing(TEXT_FILE* file, const char* name);
    void load_strip(FOLDER* folder, const char* pattern, int16_t first, int16_t last);
    void save_frame_set(FOLDER* folder, const char* name);

    // ---- Text (image_text.cpp) -------------------------------------------------------
    // Font -1 and sizes -1 mean the image's defaults. Background and underline may be
    // null or invisible for none.
    int16_t get_text_width(int8_t font, int16_t x_size, int16_t y_size, const char* text, int16_t count = -1,
                           bool hex = false);
    // The one rule for a text wider than its room: the text itself when it fits, else
    // its start cut at a word boundary (when that keeps at least half of what fits) or
    // at a character boundary, with the blanks before the cut dropped and "..." after
    // it. A room too small even for "..." gets an empty text.
    std::string fit_text(int8_t font, int16_t x_size, int16_t y_size, const char* text, int32_t room);
    void draw_glyphs(int16_t x, int16_t y, const COLOUR& colour, const COLOUR* background,
                     const COLOUR* underline, double lightness_change, int8_t font, int16_t x_size,
                     int16_t y_size, const char* text, int16_t count = -1, bool hex = false);
    void draw_text_with_effects(int16_t x, int16_t y, const COLOUR& colour, const COLOUR* background,
                                const COLOUR* underline, int8_t font, int16_t x_size, int16_t y_size,
                                const char* text, int16_t flags = 0, int16_t count = -1, bool hex = false);
    void draw_text(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour,
                   const COLOUR* background, const COLOUR* underline, int8_t font, int16_t x_size,
                   int16_t y_size, const char* text, int16_t flags = 0);
    void draw_character(int16_t x, int16_t y, const COLOUR& colour, const COLOUR* background,
                        const COLOUR* underline, int8_t font, int16_t x_size, int16_t y_size, int character,
                        int16_t flags = 0);
    void draw_text_format(int16_t x, int16_t y, const COLOUR& colour, const COLOUR* background,
                          const COLOUR* underline, int8_t font, int16_t x_size, int16_t y_size,
                          const char* format, ...) __attribute__((format(printf, 10, 11)));
    void draw_text_format_no_underline(int16_t x, int16_t y, const COLOUR& colour, const COLOUR* background,
                                       int8_t font, int16_t x_size, int16_t y_size, const char* format, ...)
        __attribute__((format(printf, 9, 10)));
    void draw_text_format_default_font(int16_t x, int16_t y, const COLOUR& colour, const COLOUR* background,
                                       const char* format, ...) __attribute__((format(printf, 6, 7)));

  private:
    // Ends the program (fatal error 0x02) when the image has no pixels; answers false
    // when the clip is empty and nothing is to be drawn.
    bool check_drawable() const;
    // Puts the corners of a filled area in order and cuts it to the clip rectangle,
    // growing the changed rectangle by what is left; false when nothing is left.
    bool clip_and_mark_area(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2);
    void release_pixels();
    // Cuts the changed rectangle to the current size (empty when nothing of it is left).
    void fit_changed_rect();
    // Takes the pixels of a picture decoded aside as this image's own, the way
    // set_size followed by a copy would, but without a second block; `decoded` is left
    // empty. A size-locked image takes only a picture of its own size (copied); false
    // when it cannot take it, and then nothing has changed.
    bool adopt_pixels(IMAGE& decoded);

    int16_t height = 0;
    int16_t width = 0;
    int32_t stride = 0;
    COLOUR* pixels = nullptr;
    bool size_locked = false;
    int16_t clip_left = -1;
    int16_t clip_right = -1;
    int16_t clip_top = -1;
    int16_t clip_bottom = -1;
    bool keep_aspect_ratio = false;
    int8_t default_font_id = 10;
    int16_t default_glyph_width = 22;
    int16_t default_glyph_height = 22;
    int16_t changed_left = -1;
    int16_t changed_right = -1;
    int16_t changed_top = -1;
    int16_t changed_bottom = -1;
    int16_t maximum_width = 0;
    int16_t maximum_height = 0;
    void* next_image = nullptr;
    // Set while resample retries with the other side leading, so it retries once.
    bool resampling_within_bounds = false;
};

// ---- The screen layout plane: 8 by 8 screens of 4096 by 4096 units ------------------
int get_screen_index(int x, int y);
int get_screen_origin_x(int n);
int get_screen_origin_y(int n);

// ---- Screen-level calls beside the window layer (only screen 0 exists) --------------
bool open_screen(const char* title, int16_t width, int16_t height, bool full_screen, int16_t screen);
bool close_screen(int16_t screen);
bool close_screen_and_check(int16_t screen);

