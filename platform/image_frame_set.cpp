// Frame sets: nine-, three- or one-piece pictures drawn stretched and tiled to any
// rectangle, with optional overlays.
#include "platform/image_frame_set.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/window.h"

// Draws frames of any size from pieces borrowed from an IMAGE_CACHE. load fills the slots, and
// which names exist settles the layout: nine pieces, three across, three down or one; render later
// recognises it by the filled slots. draw keeps the finished frame and reuses it until the size
// changes or a recolouring sets re_render, but with this flag off it renders straight to the
// target. Rendering resizes the pieces through the cache, and is_opaque_at works with those sizes,
// so it describes the frame as last rendered. Scaled and tiled overlays are cut to the shape of
// the frame.
bool frame_set_prerendering = true;

void reset_frame_set_prerendering() { frame_set_prerendering = true; }

namespace image_frame_set_impl
{
// A missing piece counts as size 0, so one test for a size above 0 covers both missing and empty
// pieces.
int16_t width_of(const IMAGE* image) { return image ? image->get_width() : 0; }
int16_t height_of(const IMAGE* image) { return image ? image->get_height() : 0; }

// Blits piece at (x, y) of target, whole or only its first width x height pixels.
void put_piece(const IMAGE* piece, int32_t x, int32_t y, int32_t width, int32_t height, IMAGE* target, int mode)
{
    // Missing pieces and empty areas are dropped here, before the sizes are cut to 16 bits.
    if (!piece || width <= 0 || height <= 0)
        return;
    piece->draw_part_to(static_cast<int16_t>(x), static_cast<int16_t>(y), 0, 0, static_cast<int16_t>(width),
                        static_cast<int16_t>(height), target, mode);
}

// Two sides that together do not fit the room shrink in proportion.
void shrink_sides(int32_t room, int32_t& first, int32_t& second)
{
    if (first + second > room && first + second > 0)
    {
        // The sum is kept because first is overwritten before second is worked out. Room 9 with
        // sides 8 and 12 gives 9 * 8 / 20 = 3 and 9 * 12 / 20 = 5; both round down, so the sides
        // may leave a pixel for the middle but do not overlap.
        const int32_t sum = first + second;
        first = room * first / sum;
        second = room * second / sum;
    }
}
} // namespace image_frame_set_impl

IMAGE_FRAME_SET::IMAGE_FRAME_SET(IMAGE_CACHE* image_cache) : cache(image_cache) {}

// Gives the pieces back to the cache, so the cache has to outlive the frame set.
IMAGE_FRAME_SET::~IMAGE_FRAME_SET() { release(); }

void IMAGE_FRAME_SET::set_cache(IMAGE_CACHE* new_cache)
{
    if (new_cache == cache)
        return;
    // The pieces must go back to the cache they came from, so this comes before the pointer
    // changes. The set is empty afterwards and has to be loaded again.
    release();
    cache = new_cache;
}

// The pieces belong to the cache and are handed back, while the pre-rendered frame is owned here
// and deleted. The pointers are cleared, so a second call has nothing left to do.
void IMAGE_FRAME_SET::release()
{
    for (IMAGE*& piece : pieces)
    {
        if (piece && cache)
            cache->release(piece);
        piece = nullptr;
    }
    delete prerendered;
    prerendered = nullptr;
}

// Needs a cache, which load has checked for. The slot is overwritten without a release; that works
// because load empties the slots first and finds nothing in a slot it fills.
void IMAGE_FRAME_SET::take_piece(int piece, const char* folder, const char* name_format, const char* name,
                                 int32_t flags)
{
    char piece_name[1024];
    std::snprintf(piece_name, sizeof(piece_name), name_format, name);
    pieces[piece] = cache->get_image(folder, piece_name, -1, -1, flags);
}

// One telling piece decides each layout, tried in the order top left corner, left end, top end.
// Once that piece is found, the set is committed: if another of its pieces is missing, the result
// is false and no simpler layout is tried. The pieces found stay in their slots until the next
// release.
bool IMAGE_FRAME_SET::load(const char* folder, const char* name, int32_t flags)
{
    release();
    if (!cache || !folder || !name)
        return false;
    // The overlays are optional. They are taken before the layout is known, so they work with any
    // of them, and a missing one does not change the result.
    take_piece(CENTRED_OVERLAY, folder, "%s_colay", name, flags);
    take_piece(SCALED_OVERLAY, folder, "%s_solay", name, flags);
    take_piece(TILED_OVERLAY, folder, "%s_tolay", name, flags);
    take_piece(TOP_LEFT, folder, "%s_top_left", name, flags);
    if (pieces[TOP_LEFT])
    {
        take_piece(TOP_MID, folder, "%s_top_mid", name, flags);
        take_piece(TOP_RIGHT, folder, "%s_top_right", name, flags);
        take_piece(MID_LEFT, folder, "%s_mid_left", name, flags);
        take_piece(MID_MID, folder, "%s_mid_mid", name, flags);
        take_piece(MID_RIGHT, folder, "%s_mid_right", name, flags);
        take_piece(BOTTOM_LEFT, folder, "%s_bottom_left", name, flags);
        take_piece(BOTTOM_MID, folder, "%s_bottom_mid", name, flags);
        take_piece(BOTTOM_RIGHT, folder, "%s_bottom_right", name, flags);
        // Goes by the numeric order of the piece constants, as do render and is_opaque_at, so
        // reordering the constants changes what counts as a full set.
        for (int i = MID_LEFT; i <= BOTTOM_RIGHT; ++i)
            if (!pieces[i])
                return false;
        return true;
    }
    // Three across uses the middle row of the nine slots. With the corners left empty, the test
    // for nine pieces fails and render comes to this layout.
    take_piece(MID_LEFT, folder, "%s_left", name, flags);
    if (pieces[MID_LEFT])
    {
        take_piece(MID_MID, folder, "%s_mid", name, flags);
        take_piece(MID_RIGHT, folder, "%s_right", name, flags);
        return pieces[MID_MID] && pieces[MID_RIGHT];
    }
    // MID_LEFT is empty at this point, and it has to stay so: render and is_opaque_at tell three
    // down from three across by it.
    take_piece(TOP_MID, folder, "%s_top", name, flags);
    if (pieces[TOP_MID])
    {
        take_piece(MID_MID, folder, "%s_mid", name, flags);
        take_piece(BOTTOM_MID, folder, "%s_bottom", name, flags);
        return pieces[MID_MID] && pieces[BOTTOM_MID];
    }
    // The last resort is one picture under the bare name, kept in the middle slot.
    take_piece(MID_MID, folder, "%s", name, flags);
    return pieces[MID_MID] != nullptr;
}

bool IMAGE_FRAME_SET::load_from_folder(const FOLDER* folder, const char* name, int32_t flags)
{
    // A null folder still empties the set, as load does for a null name, so the old pieces do not
    // survive a failed call.
    if (!folder)
    {
        release();
        return false;
    }
    char expression[FOLDER_PATH_SIZE];
    folder->make_path_expression(expression, nullptr);
    return load(expression, name, flags);
}

// Asks for the middle piece because all the layouts have one.
bool IMAGE_FRAME_SET::is_loaded() const { return pieces[MID_MID] != nullptr; }

// Adds up the pieces of the top row at their present sizes: 16, 8 and 16 give 40. Sets of three
// across or of one piece have no top row and give 0.
int16_t IMAGE_FRAME_SET::get_min_width() const
{
    int32_t w = 0;
    for (int piece : {TOP_LEFT, TOP_MID, TOP_RIGHT})
        if (pieces[piece] != nullptr)
            w += pieces[piece]->get_width();
    // Three 16-bit widths can add up to more than 32767, so the sum is made in 32 bits and capped
    // before the cast.
    return static_cast<int16_t>(std::min<int32_t>(w, INT16_MAX));
}

// The pieces are shared through add_reference and not duplicated. The pre-rendered frame is not
// taken over; release has deleted the old one, so the next draw makes its own.
void IMAGE_FRAME_SET::copy(const IMAGE_FRAME_SET& other)
{
    if (&other == this)
        return;
    release();
    // A cache that is already set is kept. Only a set without one takes over that of the other
    // set.
    if (!cache)
        cache = other.cache;
    if (!cache)
        return;
    for (int i = 0; i < PIECE_COUNT; ++i)
        pieces[i] = cache->add_reference(other.pieces[i]);
    overlay_offset_x = other.overlay_offset_x;
    overlay_offset_y = other.overlay_offset_y;
}

void IMAGE_FRAME_SET::resize_piece(int piece, int16_t width, int16_t height)
{
    // A side that shrink_sides brought down to 0 arrives here as 0. The piece then keeps its
    // former size, and the render methods skip drawing it.
    if (!pieces[piece] || !cache || width <= 0 || height <= 0)
        return;
    cache->resize_image(pieces[piece], width, height);
}

void IMAGE_FRAME_SET::draw(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool stretch_single, IMAGE* target,
                           int mode)
{
    // Without a target, the screen that holds the corner (x1, y1) is used.
    if (!target)
        target = get_screen_image(static_cast<int16_t>(get_screen_index(x1, y1)));
    if (!target || !target->has_pixels() || target->is_clip_empty())
        return;
    // The corners are inclusive: 10 to 19 is 10 pixels wide. The sum is done in 32 bits and can
    // exceed 16 bits.
    const int32_t w = x2 - x1 + 1;
    const int32_t h = y2 - y1 + 1;
    if (w <= 0 || h <= 0 || !pieces[MID_MID])
        return;
    if (!frame_set_prerendering)
    {
        ++render_count;
        render(x1, y1, x2, y2, stretch_single, target, mode, true);
        return;
    }
    // Beside a new size, re_render forces a new rendering: the recolouring methods set it because
    // the stored frame still shows the old colours.
    if (!prerendered || prerendered->get_width() != w || prerendered->get_height() != h || re_render)
    {
        if (!prerendered)
            prerendered = new IMAGE();
        prerendered->set_size(static_cast<int16_t>(w), static_cast<int16_t>(h));
        re_render = false;
        // Wipes the former frame. Without this, its pixels would remain wherever the new pieces do
        // not reach, such as around a single centred piece.
        prerendered->clear(COLOUR_INVISIBLE, true);
        ++render_count;
        // Rendered at the origin, so the stored frame can be drawn at any position. Copy mode is
        // used here because the caller's mode is applied once, when the finished frame is drawn;
        // it also means the overlays are part of the stored frame.
        render(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1), stretch_single, prerendered,
               BLIT_MODE_COPY, true);
    }
    prerendered->draw_to(x1, y1, target, mode);
}

void IMAGE_FRAME_SET::render(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool stretch_single, IMAGE* target,
                             int mode, bool with_overlays)
{
    // Nine pieces are tested first because a full set also has the three pieces of the middle row
    // and would pass as three across. An incomplete set drops to a simpler layout that its pieces
    // allow, down to the middle piece alone.
    bool all_nine = true;
    for (int i = MID_LEFT; i <= BOTTOM_RIGHT; ++i)
        all_nine = all_nine && pieces[i];
    if (all_nine)
        render_nine(x1, y1, x2, y2, target, mode);
    else if (pieces[MID_LEFT] && pieces[MID_MID] && pieces[MID_RIGHT])
        render_three_across(x1, y1, x2, y2, target, mode);
    else if (!pieces[MID_LEFT] && pieces[TOP_MID] && pieces[MID_MID] && pieces[BOTTOM_MID])
        render_three_down(x1, y1, x2, y2, target, mode);
    else if (pieces[MID_MID])
        render_single(x1, y1, x2, y2, stretch_single, target, mode);
    // The overlays are blended onto the target, so they are left out when the frame is drawn in
    // any other mode.
    if (with_overlays && (mode == BLIT_MODE_BLEND || mode == BLIT_MODE_COPY))
        render_overlays(x1, y1, x2, y2, stretch_single, target);
}

void IMAGE_FRAME_SET::render_nine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, IMAGE* target, int mode)
{
    using namespace image_frame_set_impl;
    const int32_t w = x2 - x1 + 1;
    const int32_t h = y2 - y1 + 1;
    // The sides come from the pictures' own sizes, so a frame once drawn small grows
    // back when it is drawn large again.
    int32_t left = cache->get_natural_width(pieces[MID_LEFT]);
    int32_t right = cache->get_natural_width(pieces[MID_RIGHT]);
    int32_t top = cache->get_natural_height(pieces[TOP_MID]);
    int32_t bottom = cache->get_natural_height(pieces[BOTTOM_MID]);
    // From here on left + right is at most w and top + bottom at most h, so opposite corners do
    // not overlap.
    shrink_sides(w, left, right);
    shrink_sides(h, top, bottom);

    const int16_t l = static_cast<int16_t>(left), r = static_cast<int16_t>(right);
    const int16_t t = static_cast<int16_t>(top), b = static_cast<int16_t>(bottom);
    // The corners take both shrunk sides. The edges take only the shrunk thickness and keep their
    // natural length, since they are tiled in that direction.
    resize_piece(TOP_LEFT, l, t);
    resize_piece(MID_LEFT, l, cache->get_natural_height(pieces[MID_LEFT]));
    resize_piece(BOTTOM_LEFT, l, b);
    resize_piece(TOP_RIGHT, r, t);
    resize_piece(MID_RIGHT, r, cache->get_natural_height(pieces[MID_RIGHT]));
    resize_piece(BOTTOM_RIGHT, r, b);
    resize_piece(TOP_MID, cache->get_natural_width(pieces[TOP_MID]), t);
    resize_piece(BOTTOM_MID, cache->get_natural_width(pieces[BOTTOM_MID]), b);

    if (left > 0 && top > 0)
        put_piece(pieces[TOP_LEFT], x1, y1, left, top, target, mode);
    if (right > 0 && top > 0)
        put_piece(pieces[TOP_RIGHT], x2 + 1 - right, y1, right, top, target, mode);
    if (left > 0 && bottom > 0)
        put_piece(pieces[BOTTOM_LEFT], x1, y2 + 1 - bottom, left, bottom, target, mode);
    if (right > 0 && bottom > 0)
        put_piece(pieces[BOTTOM_RIGHT], x2 + 1 - right, y2 + 1 - bottom, right, bottom, target, mode);

    // A width of 100 with sides of 16 leaves 68 columns for the middle. A width of 20 shrinks the
    // sides to 10 each and leaves none, so the top, bottom and centre tiles are skipped.
    const bool middle_columns = w > left + right;
    const bool middle_rows = h > top + bottom;
    if (middle_columns)
    {
        if (middle_rows)
        {
            // Clipped to the middle area exactly: a clip one pixel wider and taller
            // would let the middle tiles paint over the bottom-right corner's first
            // pixel, which no piece drawn later covers again.
            const IMAGE* mid = pieces[MID_MID];
            const int32_t mw = mid->get_width(), mh = mid->get_height();
            // A tile of size 0 would keep the loops below from ever advancing.
            if (mw > 0 && mh > 0)
            {
                // The clip belongs to the target and may be narrower than the frame, so it is
                // saved, narrowed further and put back after the tiles, even if nothing was left
                // to draw.
                const int16_t cl = target->get_clip_left(), cr = target->get_clip_right();
                const int16_t ct = target->get_clip_top(), cb = target->get_clip_bottom();
                target->intersect_clip(static_cast<int16_t>(x1 + left), static_cast<int16_t>(y1 + top),
                                       static_cast<int16_t>(x2 - right), static_cast<int16_t>(y2 - bottom));
                if (!target->is_clip_empty())
                    for (int32_t y = y1 + top; y <= y2 - bottom; y += mh)
                        for (int32_t x = x1 + left; x <= x2 - right; x += mw)
                            put_piece(mid, x, y, mw, mh, target, mode);
                target->set_clip(cl, ct, cr, cb);
            }
        }
        const int32_t tw = width_of(pieces[TOP_MID]);
        const int32_t bw = width_of(pieces[BOTTOM_MID]);
        // These tiles are cut by their width and not by a clip. With x1 = 0, x2 = 99, sides of 16
        // and tiles of 32 they start at 16, 48 and 80, and the last is min(32, 99 - 16 - 80 + 1) =
        // 4 wide, ending just before the right corner.
        if (tw > 0 && top > 0)
            for (int32_t x = x1 + left; x <= x2 - right; x += tw)
                put_piece(pieces[TOP_MID], x, y1, std::min(tw, x2 - right - x + 1), top, target, mode);
        if (bw > 0 && bottom > 0)
            for (int32_t x = x1 + left; x <= x2 - right; x += bw)
                put_piece(pieces[BOTTOM_MID], x, y2 + 1 - bottom, std::min(bw, x2 - right - x + 1), bottom, target,
                          mode);
    }
    if (middle_rows)
    {
        const int32_t lh = height_of(pieces[MID_LEFT]);
        const int32_t rh = height_of(pieces[MID_RIGHT]);
        // Tiled downwards in the same way, with the last tile shortened to end just above the
        // bottom corner.
        if (lh > 0 && left > 0)
            for (int32_t y = y1 + top; y <= y2 - bottom; y += lh)
                put_piece(pieces[MID_LEFT], x1, y, left, std::min(lh, y2 - bottom - y + 1), target, mode);
        if (rh > 0 && right > 0)
            for (int32_t y = y1 + top; y <= y2 - bottom; y += lh > 0 ? lh : rh)
                put_piece(pieces[MID_RIGHT], x2 + 1 - right, y, right, std::min(rh, y2 - bottom - y + 1), target,
                          mode);
    }
}

void IMAGE_FRAME_SET::render_three_across(int16_t x1, int16_t y1, int16_t x2, int16_t y2, IMAGE* target, int mode)
{
    using namespace image_frame_set_impl;
    const int32_t w = x2 - x1 + 1;
    const int32_t h = y2 - y1 + 1;
    int32_t left = cache->get_natural_width(pieces[MID_LEFT]);
    int32_t right = cache->get_natural_width(pieces[MID_RIGHT]);
    shrink_sides(w, left, right);
    // All three pieces are stretched to the full height. The ends keep their shrunk widths and the
    // middle its natural one, because it is repeated across.
    resize_piece(MID_LEFT, static_cast<int16_t>(left), static_cast<int16_t>(h));
    resize_piece(MID_RIGHT, static_cast<int16_t>(right), static_cast<int16_t>(h));
    resize_piece(MID_MID, cache->get_natural_width(pieces[MID_MID]), static_cast<int16_t>(h));
    if (left > 0)
        put_piece(pieces[MID_LEFT], x1, y1, left, h, target, mode);
    if (right > 0)
        put_piece(pieces[MID_RIGHT], x2 + 1 - right, y1, right, h, target, mode);
    const int32_t mw = width_of(pieces[MID_MID]);
    // Starts behind the left end and shortens the last tile, so the middle does not paint over the
    // right end already drawn.
    if (mw > 0)
        for (int32_t x = x1 + left; x <= x2 - right; x += mw)
            put_piece(pieces[MID_MID], x, y1, std::min(mw, x2 - right - x + 1), h, target, mode);
}

void IMAGE_FRAME_SET::render_three_down(int16_t x1, int16_t y1, int16_t x2, int16_t y2, IMAGE* target, int mode)
{
    using namespace image_frame_set_impl;
    const int32_t w = x2 - x1 + 1;
    const int32_t h = y2 - y1 + 1;
    int32_t top = cache->get_natural_height(pieces[TOP_MID]);
    int32_t bottom = cache->get_natural_height(pieces[BOTTOM_MID]);
    shrink_sides(h, top, bottom);
    // Turned by a quarter from three across: the pieces are stretched to the full width, and the
    // middle keeps its natural height for tiling.
    resize_piece(TOP_MID, static_cast<int16_t>(w), static_cast<int16_t>(top));
    resize_piece(BOTTOM_MID, static_cast<int16_t>(w), static_cast<int16_t>(bottom));
    resize_piece(MID_MID, static_cast<int16_t>(w), cache->get_natural_height(pieces[MID_MID]));
    if (top > 0)
        put_piece(pieces[TOP_MID], x1, y1, w, top, target, mode);
    if (bottom > 0)
        put_piece(pieces[BOTTOM_MID], x1, y2 + 1 - bottom, w, bottom, target, mode);
    const int32_t mh = height_of(pieces[MID_MID]);
    // With h = 50, ends of 10 and a middle of 12 the tiles start at 10, 22 and 34 below y1, and
    // the last is cut to 6 rows.
    if (mh > 0)
        for (int32_t y = y1 + top; y <= y2 - bottom; y += mh)
            put_piece(pieces[MID_MID], x1, y, w, std::min(mh, y2 - bottom - y + 1), target, mode);
}

// Needs a middle piece, which render has checked for. Without stretching, the piece keeps its
// present size.
void IMAGE_FRAME_SET::render_single(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool stretch_single,
                                    IMAGE* target, int mode)
{
    using namespace image_frame_set_impl;
    const int32_t w = x2 - x1 + 1;
    const int32_t h = y2 - y1 + 1;
    if (stretch_single)
        resize_piece(MID_MID, static_cast<int16_t>(w), static_cast<int16_t>(h));
    const IMAGE* mid = pieces[MID_MID];
    // Centred: a piece 40 wide in a frame of 100 starts at (100 - 40) / 2 = 30. A piece larger
    // than the frame gets a negative offset and reaches past both sides.
    put_piece(mid, x1 + (w - mid->get_width()) / 2, y1 + (h - mid->get_height()) / 2, mid->get_width(),
              mid->get_height(), target, mode);
}

// Multiplies the alpha of work by that of the frame, so an overlay shows only where the frame
// itself does.
void IMAGE_FRAME_SET::cut_to_shape(IMAGE* work, int16_t x, int16_t y, int16_t width, int16_t height,
                                   bool stretch_single)
{
    if (width <= 0 || height <= 0)
        return;
    // The shape is rendered on its own, so the pre-rendered copy (which may be the very
    // image being drawn) is never resized in the middle of a draw.
    IMAGE shape(width, height);
    if (!shape.has_pixels())
        return;
    shape.clear(COLOUR_INVISIBLE, true);
    // Must be rendered without overlays: render_overlays calls this method, so rendering them here
    // would go round in circles without end.
    render(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), stretch_single, &shape,
           BLIT_MODE_COPY, false);
    shape.draw_to(x, y, work, BLIT_MODE_MULTIPLY_ALPHA);
}

void IMAGE_FRAME_SET::render_overlays(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool stretch_single,
                                      IMAGE* target)
{
    const int32_t w = x2 - x1 + 1;
    const int32_t h = y2 - y1 + 1;
    const int32_t ox = overlay_offset_x;
    const int32_t oy = overlay_offset_y;
    // The centred overlay keeps its own size and is not cut to the frame. With a frame 100 wide,
    // an overlay 40 wide and an offset of 5 it starts at x1 + 30 + 5.
    if (const IMAGE* centred = pieces[CENTRED_OVERLAY])
        centred->draw_to(static_cast<int16_t>(x1 + (w - centred->get_width()) / 2 + ox),
                         static_cast<int16_t>(y1 + (h - centred->get_height()) / 2 + oy), target, BLIT_MODE_BLEND);
    if (const IMAGE* scaled = pieces[SCALED_OVERLAY])
    {
        // Offsets as large as the frame leave nothing to scale to, and the overlay is skipped.
        if (w - ox > 0 && h - oy > 0)
        {
            // A private copy is scaled and cut, so the shared piece in the cache keeps its size
            // and alpha.
            IMAGE work;
            work.copy_from(*scaled);
            work.resample(static_cast<int16_t>(w - ox), static_cast<int16_t>(h - oy), !fast_image_scaling);
            cut_to_shape(&work, static_cast<int16_t>(ox), static_cast<int16_t>(oy), static_cast<int16_t>(w - ox),
                         static_cast<int16_t>(h - oy), stretch_single);
            work.draw_to(x1, y1, target, BLIT_MODE_BLEND);
        }
    }
    if (const IMAGE* tiled = pieces[TILED_OVERLAY])
    {
        const int32_t tw = tiled->get_width(), th = tiled->get_height();
        IMAGE work(static_cast<int16_t>(w), static_cast<int16_t>(h));
        // Tiles without width or height are ruled out, as the loops below step by them.
        if (work.has_pixels() && tw > 0 && th > 0)
        {
            // The working picture starts from what the target already shows, so the tiles blend
            // over the frame before the result is cut and drawn back.
            work.grab_from(x1, y1, target, BLIT_MODE_BLEND);
            // A positive offset moves the pattern left and up: with an offset of 5 and tiles 20
            // wide, the columns start at -5, 15 and 35.
            for (int32_t y = -oy; y < h; y += th)
                for (int32_t x = -ox; x < w; x += tw)
                    tiled->draw_to(static_cast<int16_t>(x), static_cast<int16_t>(y), &work, BLIT_MODE_BLEND);
            cut_to_shape(&work, 0, 0, static_cast<int16_t>(w), static_cast<int16_t>(h), stretch_single);
            work.draw_to(x1, y1, target, BLIT_MODE_BLEND);
        }
    }
}

// Takes a point relative to the frame's top left corner and the size of the frame, and looks up
// the pixel of the piece lying there. Overlays are not considered.
bool IMAGE_FRAME_SET::is_opaque_at(int16_t x, int16_t y, int16_t width, int16_t height) const
{
    using namespace image_frame_set_impl;
    const auto visible = [](const IMAGE* image, int32_t px, int32_t py) {
        // Any alpha above 0 counts, so a faint pixel is a hit as well. A missing piece is not.
        return image && get_alpha(image->get_pixel(static_cast<int16_t>(px), static_cast<int16_t>(py))) > 0;
    };
    bool all_nine = true;
    for (int i = MID_LEFT; i <= BOTTOM_RIGHT; ++i)
        all_nine = all_nine && pieces[i];
    if (all_nine)
    {
        const int32_t lw = width_of(pieces[MID_LEFT]), rw = width_of(pieces[MID_RIGHT]);
        const int32_t th = height_of(pieces[TOP_MID]), bh = height_of(pieces[BOTTOM_MID]);
        // Splits the width into left, middle and right by the present widths of the side pieces;
        // the row is found likewise from the heights.
        const int column = x < lw ? 0 : (x > width - rw ? 2 : 1);
        const int row = y < th ? 0 : (y > height - bh ? 2 : 1);
        const IMAGE* grid[3][3] = {{pieces[TOP_LEFT], pieces[TOP_MID], pieces[TOP_RIGHT]},
                                   {pieces[MID_LEFT], pieces[MID_MID], pieces[MID_RIGHT]},
                                   {pieces[BOTTOM_LEFT], pieces[BOTTOM_MID], pieces[BOTTOM_RIGHT]}};
        const IMAGE* piece = grid[row][column];
        // The middle column and row keep 0, so the first pixel of a tile answers for its whole
        // length. On the far sides the position is counted from where the piece starts: x = 90 in
        // a frame of 100 with a right piece of 16 gives 90 - (100 - 16) = 6.
        int32_t px = 0, py = 0;
        if (column == 0)
            px = x;
        else if (column == 2)
            px = x - (width - width_of(piece));
        if (row == 0)
            py = y;
        else if (row == 2)
            py = y - (height - height_of(piece));
        return visible(piece, px, py);
    }
    if (pieces[MID_LEFT] && pieces[MID_MID] && pieces[MID_RIGHT])
    {
        if (x < width_of(pieces[MID_LEFT]))
            return visible(pieces[MID_LEFT], x, y);
        if (x > width - width_of(pieces[MID_RIGHT]))
            return visible(pieces[MID_RIGHT], x + width_of(pieces[MID_RIGHT]) - width, y);
        // One column answers for the tiled middle; only y matters there.
        return visible(pieces[MID_MID], 0, y);
    }
    if (!pieces[MID_LEFT] && pieces[TOP_MID] && pieces[MID_MID] && pieces[BOTTOM_MID])
    {
        if (y < height_of(pieces[TOP_MID]))
            return visible(pieces[TOP_MID], x, y);
        if (y > height - height_of(pieces[BOTTOM_MID]))
            return visible(pieces[BOTTOM_MID], x, y + height_of(pieces[BOTTOM_MID]) - height);
        return visible(pieces[MID_MID], x, 0);
    }
    if (const IMAGE* mid = pieces[MID_MID])
    {
        // The same centring as in render_single, so the point is tested where the piece was drawn.
        // Points beside the piece are no hit.
        const int32_t left = (width - mid->get_width()) / 2;
        const int32_t top = (height - mid->get_height()) / 2;
        const int32_t px = x - left, py = y - top;
        if (px < 0 || py < 0 || px >= mid->get_width() || py >= mid->get_height())
            return false;
        return visible(mid, px, py);
    }
    return false;
}

// Goes over all slots, overlays included, and lets the cache make the change.
void IMAGE_FRAME_SET::recolour(const COLOUR& colour1, const COLOUR& colour2, const COLOUR& colour3)
{
    if (!cache)
        return;
    for (IMAGE*& piece : pieces)
        if (piece)
            cache->recolour(piece, colour1, colour2, colour3);
    // The stored frame still has the old colours, so the next draw has to render it again.
    re_render = true;
}

void IMAGE_FRAME_SET::tint(const COLOUR& colour)
{
    // Pieces can be changed only through the cache, so without one the call does nothing.
    if (!cache)
        return;
    for (IMAGE*& piece : pieces)
        if (piece)
            cache->tint(piece, colour);
    re_render = true;
}

void IMAGE_FRAME_SET::replace_colour(const COLOUR& from, const COLOUR& to)
{
    if (!cache)
        return;
    for (IMAGE*& piece : pieces)
        if (piece)
            cache->replace_colour(piece, from, to);
    // Set even if no piece held the colour, which costs one extra rendering at the next draw.
    re_render = true;
}

void IMAGE_FRAME_SET::make_grey()
{
    if (!cache)
        return;
    for (IMAGE*& piece : pieces)
        if (piece)
            cache->make_grey(piece);
    re_render = true;
}
