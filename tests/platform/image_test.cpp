// IMAGE: size, clip and changed rectangles, presentation copy, the raw image record
// and the screen layout plane.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/image.h"
#include "platform/message.h"

namespace
{
// Holds a rectangle by its inclusive edges: left, top, right, bottom. A picture 7 wide and 3 high
// is therefore (0,0)-(6,2).
struct RECT16
{
    int16_t l, t, r, b;
    bool operator==(const RECT16&) const = default;
};

RECT16 clip_of(const IMAGE& im)
{
    return {im.get_clip_left(), im.get_clip_top(), im.get_clip_right(), im.get_clip_bottom()};
}

RECT16 changed_of(const IMAGE& im)
{
    return {im.get_changed_left(), im.get_changed_top(), im.get_changed_right(), im.get_changed_bottom()};
}

::std::ostream& operator<<(::std::ostream& os, const RECT16& r)
{
    // The test library finds this operator because it shares the namespace of RECT16, so a failed
    // comparison prints the edges instead of raw bytes.
    return os << "(" << r.l << "," << r.t << ")-(" << r.r << "," << r.b << ")";
}

// The empty rectangle, for the clip as well as the changed area. Zeros would not do, since
// (0,0)-(0,0) covers one pixel.
constexpr RECT16 none{-1, -1, -1, -1};

TEST(ImageSize, NewImageHasEvenStrideZeroPixelsAndNoChangedRect)
{
    IMAGE im(7, 3);
    EXPECT_EQ(im.get_width(), 7);
    EXPECT_EQ(im.get_height(), 3);
    EXPECT_EQ(im.get_stride(), 8);
    // Runs over the stride of 8, not the width of 7, so the padding column is checked for zeros
    // too.
    for (int i = 0; i < 8 * 3; ++i)
        EXPECT_EQ(im.get_pixels()[i], 0u);
    EXPECT_EQ(changed_of(im), none);
    EXPECT_EQ(clip_of(im), (RECT16{0, 0, 6, 2}));
    EXPECT_EQ(im.get_default_font_id(), 10);
    EXPECT_EQ(im.get_default_glyph_width(), 22);
    EXPECT_EQ(im.get_default_glyph_height(), 22);
    EXPECT_FALSE(im.get_keep_aspect_ratio());
    IMAGE even(8, 1);
    EXPECT_EQ(even.get_stride(), 8);
}

TEST(ImageSize, SameSizeKeepsContentAndMarksWholeImage)
{
    IMAGE im(10, 10);
    im.get_row(4)[5] = 0xFF112233u;
    im.set_clip(2, 2, 3, 3);
    im.set_maximum_size(50, 60);
    // Asking for the present size keeps the pixels but is no empty step: the whole picture counts
    // as changed, the clip opens fully and both maximum sizes go back to 0.
    im.set_size(10, 10);
    EXPECT_EQ(im.get_row(4)[5], 0xFF112233u);
    EXPECT_EQ(changed_of(im), (RECT16{0, 0, 9, 9}));
    EXPECT_EQ(clip_of(im), (RECT16{0, 0, 9, 9}));
    EXPECT_EQ(im.get_maximum_width(), 0);
    EXPECT_EQ(im.get_maximum_height(), 0);
}

TEST(ImageSize, ResizeMarksOldAreaAndClearsPixels)
{
    IMAGE im(50, 50);
    im.get_row(0)[0] = 0xFFFFFFFFu;
    im.set_size(100, 100);
    // What is marked is the area the old picture covered, not the new one; the clip does follow
    // the new size.
    EXPECT_EQ(changed_of(im), (RECT16{0, 0, 49, 49}));
    EXPECT_EQ(im.get_row(0)[0], 0u);
    EXPECT_EQ(clip_of(im), (RECT16{0, 0, 99, 99}));

    // Shrinking keeps the changed rectangle inside the image.
    im.set_size(20, 30);
    // The old area reached to 99 on both sides and is cut to the new picture's last column and
    // row.
    EXPECT_EQ(changed_of(im), (RECT16{0, 0, 19, 29}));
}

TEST(ImageSize, ZeroSideEmptiesEverything)
{
    IMAGE im(10, 10);
    // Marks something first, so that the check below shows that emptying the picture also drops
    // the changed area.
    im.add_dirty_rect(1, 1, 2, 2);
    // One zero side is enough to drop the pixels, and the other side is not kept: the height reads
    // 0, not 10.
    im.set_size(0, 10);
    EXPECT_FALSE(im.has_pixels());
    EXPECT_EQ(im.get_width(), 0);
    EXPECT_EQ(im.get_height(), 0);
    EXPECT_EQ(im.get_stride(), 0);
    EXPECT_EQ(changed_of(im), none);
    EXPECT_TRUE(im.is_clip_empty());
    IMAGE empty;
    EXPECT_FALSE(empty.has_pixels());
    EXPECT_TRUE(empty.is_clip_empty());
}

TEST(ImageSize, LockedImageIgnoresSetSize)
{
    IMAGE im(10, 10);
    im.set_maximum_size(5, 5);
    im.set_size_locked(true);
    // The lock takes effect before anything is touched. The maximum size, which an unlocked call
    // would reset, stays at 5 and nothing is marked as changed.
    im.set_size(20, 20);
    EXPECT_EQ(im.get_width(), 10);
    EXPECT_EQ(im.get_maximum_width(), 5);
    EXPECT_EQ(changed_of(im), none);
}

TEST(ImageSize, CopyFromTakesSizeAndPixels)
{
    IMAGE a(3, 2);
    a.get_row(1)[2] = 0x12345678u;
    a.get_row(0)[0] = 0x00FFFFFFu; // invisible pixels are copied too
    IMAGE b(9, 9);
    // The target is resized from 9 x 9 to the source's size and the pixels are copied as they are,
    // without blending.
    b.copy_from(a);
    EXPECT_EQ(b.get_width(), 3);
    EXPECT_EQ(b.get_height(), 2);
    EXPECT_EQ(b.get_row(1)[2], 0x12345678u);
    EXPECT_EQ(b.get_row(0)[0], 0x00FFFFFFu);
}

TEST(ImageClip, SetClipOrdersAndLimits)
{
    IMAGE im(20, 20);
    // The edges come in reversed. They are put in order first, 10 to 50 and 5 to 40, and then
    // limited to the last pixel, 19.
    im.set_clip(50, 40, 10, 5);
    EXPECT_EQ(clip_of(im), (RECT16{10, 5, 19, 19}));
    im.set_clip(-5, -5, 3, 4);
    EXPECT_EQ(clip_of(im), (RECT16{0, 0, 3, 4}));
    IMAGE empty;
    empty.set_clip(0, 0, 5, 5);
    EXPECT_TRUE(empty.is_clip_empty());
}

TEST(ImageClip, IntersectClip)
{
    IMAGE im(20, 20);
    im.set_clip(5, 5, 15, 15);
    // The left edge is the larger of 5 and 10, the bottom the smaller of 15 and 12. Unlike
    // set_clip, this can shrink the clip but never widen it.
    im.intersect_clip(10, 0, 30, 12);
    EXPECT_EQ(clip_of(im), (RECT16{10, 5, 15, 12}));
    // Outside the current clip: empty.
    im.intersect_clip(0, 0, 2, 2);
    EXPECT_TRUE(im.is_clip_empty());
    EXPECT_EQ(clip_of(im), none);
    // set_clip replaces the clip whatever it was, so it also recovers from an empty one.
    im.set_clip(0, 0, 19, 19);
    EXPECT_EQ(clip_of(im), (RECT16{0, 0, 19, 19}));
    // Wholly outside the image: empty, not shrunk onto the edge.
    im.intersect_clip(25, 25, 30, 30);
    EXPECT_TRUE(im.is_clip_empty());
    // Without this the clip would still be empty from the step before, and the next check would
    // prove nothing.
    im.reset_clip();
    im.intersect_clip(-10, -10, -1, 5);
    EXPECT_TRUE(im.is_clip_empty());
}

TEST(ImageDirty, AddDirtyRectLimitsAndGrows)
{
    IMAGE im(20, 20);
    im.add_dirty_rect(-5, -5, 3, 3);
    EXPECT_EQ(changed_of(im), (RECT16{0, 0, 3, 3}));
    // Ordered and limited, the new part is (6,8)-(10,19). The two areas are kept as one rectangle
    // around both, so pixels that lie between them count as changed as well.
    im.add_dirty_rect(10, 8, 6, 30);
    EXPECT_EQ(changed_of(im), (RECT16{0, 0, 10, 19}));
    im.clear_changed_rect();
    EXPECT_TRUE(im.is_changed_rect_empty());
}

TEST(ImageGeometry, FrameCornerSize)
{
    // The corner is a third of the shorter side, counted with both edges and rounded down: 30 x 9
    // gives 3, 30 x 30 gives 10, and 2 x 11 gives 0.
    EXPECT_EQ(IMAGE::get_frame_corner_size(0, 0, 29, 8), 3);
    EXPECT_EQ(IMAGE::get_frame_corner_size(0, 0, 29, 29), 10);
    EXPECT_EQ(IMAGE::get_frame_corner_size(0, 0, 1, 10), 0);
}

TEST(ImageGeometry, ScreenPlane)
{
    // Screens are tiles of 4096 x 4096, eight to a row, numbered row by row: x = 4096 is column 1,
    // y = 8192 is row 2, so 2 * 8 + 1 = 10. A negative coordinate gives screen 0.
    EXPECT_EQ(get_screen_index(4096, 8192), 10);
    EXPECT_EQ(get_screen_index(-1, 100), 0);
    EXPECT_EQ(get_screen_index(100, -1), 0);
    EXPECT_EQ(get_screen_index(4095, 4095), 0);
    EXPECT_EQ(get_screen_origin_x(10), 4096);
    EXPECT_EQ(get_screen_origin_y(10), 8192);
    EXPECT_EQ(get_screen_origin_x(63), 7 * 4096);
}

TEST(ImagePresent, CopyPixelsBottomUpSkipsRowPadding)
{
    IMAGE im(3, 2);
    const COLOUR top[3] = {1, 2, 3}, bottom[3] = {4, 5, 6};
    std::memcpy(im.get_row(0), top, sizeof top);
    std::memcpy(im.get_row(1), bottom, sizeof bottom);
    im.get_row(0)[3] = 99; // padding pixel of the odd width
    // The output has room for exactly width times height pixels. A copy that took the padding
    // along would run past its end.
    std::vector<uint32_t> out(6, 0xDEADu);
    im.copy_pixels_bottom_up(out.data());
    EXPECT_EQ(out, (std::vector<uint32_t>{4, 5, 6, 1, 2, 3}));
}

TEST(ImageBlend, RuleAtAlpha0_128_249_250)
{
    // The alpha from which a pixel counts as opaque is a global setting, so it is put back to its
    // default before the rule is tested.
    reset_opaque_alpha_limit();
    COLOUR p = 0xFFFFFFFFu;
    blend_pixel(&p, 0x00000000u);
    EXPECT_EQ(p, 0xFFFFFFFFu);
    // Black at alpha 128 over white leaves 255 * (255 - 128) / 256 = 126, cut off to 0x7E. The
    // target keeps its own alpha; at 250 and above the source replaces the whole pixel, alpha
    // included.
    blend_pixel(&p, 0x80000000u);
    EXPECT_EQ(p, 0xFF7E7E7Eu);
    p = 0x30FFFFFFu;
    blend_pixel(&p, 0xF9000000u);
    EXPECT_EQ(p, 0x30050505u);
    blend_pixel(&p, 0xFA0A0B0Cu);
    EXPECT_EQ(p, 0xFA0A0B0Cu);
}

// ---- The raw image record -------------------------------------------------------

std::vector<uint8_t> bytes_of(const MESSAGE& m)
{
    return std::vector<uint8_t>(m.get_data(), m.get_data() + m.get_size());
}

TEST(ImageRawRecord, RoundTripLittleEndian)
{
    IMAGE im(3, 2);
    // Pixels are 1 to 6 times 0x01020304. No byte overflows into the next, so each pixel differs
    // and a wrong byte order shows.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            im.get_row(static_cast<int16_t>(y))[x] = 0x01020304u * static_cast<uint32_t>(y * 3 + x + 1);
    MESSAGE m;
    ASSERT_TRUE(im.put_to_data_device(&m));
    const std::vector<uint8_t> b = bytes_of(m);
    // The header is the 10-byte mark, a version byte and two 16-bit sides. Six pixels follow and
    // not eight, so the row padding is not part of the record.
    ASSERT_EQ(b.size(), 15u + 4 * 6);
    EXPECT_EQ(std::memcmp(b.data(), "kwelrawimg", 10), 0);
    EXPECT_EQ(b[10], 1);
    EXPECT_EQ(b[11], 3);
    EXPECT_EQ(b[12], 0);
    EXPECT_EQ(b[13], 2);
    EXPECT_EQ(b[14], 0);
    EXPECT_EQ(b[15], 0x04); // first pixel, least significant byte first
    EXPECT_EQ(b[18], 0x01);

    // Writing has left the position at the end of the data, so it goes back to the start before
    // reading.
    m.set_position(0, false);
    IMAGE back;
    ASSERT_TRUE(back.get_from_data_device(&m));
    ASSERT_EQ(back.get_width(), 3);
    ASSERT_EQ(back.get_height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(back.get_row(static_cast<int16_t>(y))[x], im.get_row(static_cast<int16_t>(y))[x]);
}

TEST(ImageRawRecord, SwappedDeviceReversesEveryField)
{
    MESSAGE m;
    m.write("kwelrawimg", 10);
    // After the version byte come width 0, 2 and height 0, 1 with the high byte first, then two
    // pixels in the same order. The mark and the version read the same either way because they are
    // handled byte by byte.
    const uint8_t rest[] = {1, 0, 2, 0, 1, 0x11, 0x22, 0x33, 0x44, 0xAA, 0xBB, 0xCC, 0xDD};
    m.write(rest, sizeof rest);
    m.set_swap(1);
    m.set_position(0, false);
    IMAGE im;
    ASSERT_TRUE(im.get_from_data_device(&m));
    ASSERT_EQ(im.get_width(), 2);
    ASSERT_EQ(im.get_height(), 1);
    EXPECT_EQ(im.get_row(0)[0], 0x11223344u);
    EXPECT_EQ(im.get_row(0)[1], 0xAABBCCDDu);

    // And written back through the swapped device, the bytes come out the same.
    MESSAGE out;
    out.set_swap(1);
    ASSERT_TRUE(im.put_to_data_device(&out));
    EXPECT_EQ(bytes_of(out), bytes_of(m));
}

// One record with the outcome expected of it: the return value and the picture's size afterwards.
// A size of 5 x 5 means the refused record left the picture's size as it was.
struct BAD_RECORD_CASE
{
    const char* what;
    std::vector<uint8_t> tail; // after the magic
    bool result;
    int16_t width, height;
};

TEST(ImageRawRecord, BadRecordsAreRefused)
{
    // A zero side is a valid record and empties the picture, although its height says 5. The bytes
    // 0xFF, 0xFF read as -1. The absurd size is 32767 x 32767, over 4 GB of pixels, with four
    // bytes to back it.
    const BAD_RECORD_CASE cases[] = {
        {"version 2", {2, 1, 0, 1, 0, 1, 2, 3, 4}, false, 5, 5},
        {"width 0 is an empty image", {1, 0, 0, 5, 0}, true, 0, 0},
        {"negative width", {1, 0xFF, 0xFF, 1, 0, 1, 2, 3, 4}, false, 5, 5},
        {"short header", {1, 2}, false, 5, 5},
        {"too few pixels for the size", {1, 2, 0, 2, 0, 1, 2, 3, 4}, false, 5, 5},
        {"absurd size", {1, 0xFF, 0x7F, 0xFF, 0x7F, 1, 2, 3, 4}, false, 5, 5},
    };
    for (const BAD_RECORD_CASE& c : cases)
    {
        MESSAGE m;
        m.write("kwelrawimg", 10);
        m.write(c.tail.data(), static_cast<int32_t>(c.tail.size()));
        m.set_position(0, false);
        IMAGE im(5, 5);
        EXPECT_EQ(im.get_from_data_device(&m), c.result) << c.what;
        EXPECT_EQ(im.get_width(), c.width) << c.what;
        EXPECT_EQ(im.get_height(), c.height) << c.what;
    }
    MESSAGE wrong;
    // The length is given by hand because the text contains zero bytes, at which a C string would
    // end early.
    wrong.write("kwelrawIMG\x01\x01\x00\x01\x00", 15);
    wrong.set_position(0, false);
    IMAGE im;
    EXPECT_FALSE(im.get_from_data_device(&wrong));
}
} // namespace
