#pragma once
// IMAGE_FRAME_SET: the pictures of one widget look, taken from the image cache: nine
// frame pieces (corners, edges, middle), or three (side by side or stacked), or one,
// plus up to three overlays, drawn stretched and tiled to any rectangle. A pre-rendered
// copy at the size of the last use makes redrawing a widget of unchanged size one blit.
//
// Piece names: "<name>_top_left" ... "<name>_bottom_right"; three-part "<name>_left",
// "<name>_mid", "<name>_right" or "<name>_top", "<name>_mid", "<name>_bottom";
// overlays "<name>_colay" (centred), "<name>_solay" (scaled), "<name>_tolay" (tiled).
//
// Main thread only.
#include <cstdint>

#include "platform/include/colour.h"

class FOLDER;
class IMAGE;
class IMAGE_CACHE;

// Draws frame sets through their pre-rendered copies (on at start).
extern bool frame_set_prerendering;
void reset_frame_set_prerendering();

class IMAGE_FRAME_SET
{
  public:
    // Indexes of the twelve held pictures.
    enum PIECE : int
    {
        MID_LEFT = 0,
        MID_MID,
        MID_RIGHT,
        TOP_MID,
        BOTTOM_MID,
        TOP_LEFT,
        TOP_RIGHT,
        BOTTOM_LEFT,
        BOTTOM_RIGHT,
        CENTRED_OVERLAY,
        SCALED_OVERLAY,
        TILED_OVERLAY,
        PIECE_COUNT
    };

    explicit IMAGE_FRAME_SET(IMAGE_CACHE* cache = nullptr);
    ~IMAGE_FRAME_SET();
    IMAGE_FRAME_SET(const IMAGE_FRAME_SET&) = delete;
    IMAGE_FRAME_SET& operator=(const IMAGE_FRAME_SET&) = delete;

    void set_cache(IMAGE_CACHE* new_cache);
    IMAGE_CACHE* get_cache() const { return cache; }

    // Releases the held pictures, then takes the overlays and the pieces of name from
    // folder (a path expression) at natural size. True when a complete nine-, three- or
    // one-piece set was found; pieces found stay held even when false.
    bool load(const char* folder, const char* name, int32_t flags = 0);
    bool load_from_folder(const FOLDER* folder, const char* name, int32_t flags = 0);
    // The middle piece is held.
    bool is_loaded() const;
    // The widths of the top-left, top and top-right pieces added (0 for missing ones):
    // the least width the set can be drawn at without overlapping itself.
    int16_t get_min_width() const;
    // Releases all twelve pictures and deletes the pre-rendered copy.
    void release();
    // Releases, then shares each of the other set's twelve pictures.
    void copy(const IMAGE_FRAME_SET& other);

    // Fills (x1, y1)-(x2, y2) of target (null: the screen image) with the frame in the
    // blit mode. stretch_single stretches a one-piece set to the rectangle instead of
    // centring it.
    void draw(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool stretch_single, IMAGE* target, int mode);
    // Whether the frame drawn at width x height shows a pixel at (x, y) of it.
    bool is_opaque_at(int16_t x, int16_t y, int16_t width, int16_t height) const;

    void recolour(const COLOUR& colour1, const COLOUR& colour2, const COLOUR& colour3);
    void tint(const COLOUR& colour);
    void replace_colour(const COLOUR& from, const COLOUR& to);
    void make_grey();

    IMAGE* get_piece(int piece) const { return piece >= 0 && piece < PIECE_COUNT ? pieces[piece] : nullptr; }
    const IMAGE* get_prerendered() const { return prerendered; }
    void set_overlay_offset(int16_t x, int16_t y)
    {
        overlay_offset_x = x;
        overlay_offset_y = y;
    }
    int16_t get_overlay_offset_x() const { return overlay_offset_x; }
    int16_t get_overlay_offset_y() const { return overlay_offset_y; }
    // The next draw renders the pre-rendered copy anew.
    void set_re_render(bool value) { re_render = value; }
    bool get_re_render() const { return re_render; }
    // Times the frame was rendered piece by piece (tests check that a redraw at the
    // same size is one blit).
    uint32_t get_render_count() const { return render_count; }

  private:
    // Steps of drawing below the pre-rendered copy: the pieces, then the overlays when
    // with_overlays and the mode is blend or copy.
    void render(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool stretch_single, IMAGE* target, int mode,
                bool with_overlays);
    void render_nine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, IMAGE* target, int mode);
    void render_three_across(int16_t x1, int16_t y1, int16_t x2, int16_t y2, IMAGE* target, int mode);
    void render_three_down(int16_t x1, int16_t y1, int16_t x2, int16_t y2, IMAGE* target, int mode);
    void render_single(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool stretch_single, IMAGE* target,
                       int mode);
    void render_overlays(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool stretch_single, IMAGE* target);
    // The frame's shape: the pieces rendered at width x height into a fresh image and
    // blitted in multiply-alpha mode onto target at (x, y).
    void cut_to_shape(IMAGE* target, int16_t x, int16_t y, int16_t width, int16_t height, bool stretch_single);
    void resize_piece(int piece, int16_t width, int16_t height);
    void take_piece(int piece, const char* folder, const char* name_format, const char* name, int32_t flags);

    IMAGE_CACHE* cache = nullptr;
    IMAGE* pieces[PIECE_COUNT] = {};
    IMAGE* prerendered = nullptr;
    int16_t overlay_offset_x = 0;
    int16_t overlay_offset_y = 0;
    bool re_render = false;
    uint32_t render_count = 0;
};
