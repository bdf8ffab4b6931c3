// IMAGE: blits with their clipping and modes, and the whole-image pixel operations.
#include <gtest/gtest.h>

#include "platform/image.h"

namespace
{
// A one-row picture whose pixel x is opaque with blue = x + 1 (so 0 means "untouched").
void fill_numbered_row(IMAGE& im)
{
    for (int x = 0; x < im.get_width(); ++x)
        im.get_row(0)[x] = 0xFF000000u | static_cast<COLOUR>(x + 1);
}

TEST(ImageBlit, NegativeDestinationIsClippedToColumnZero)
{
    IMAGE src(30, 1), dst(40, 1);
    fill_numbered_row(src);
    // The ten source columns left of the image are lost. Column 0 shows source column 10 (value
    // 11) and column 19 shows source column 29 (value 30), the last one.
    dst.blit(&src, 0, 0, -10, 0, 30, 1, BLIT_MODE_COPY);
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(dst.get_row(0)[x], x < 20 ? 0xFF000000u | static_cast<COLOUR>(x + 11) : 0u) << x;
    EXPECT_EQ(dst.get_changed_left(), 0);
    EXPECT_EQ(dst.get_changed_right(), 19);
}

TEST(ImageBlit, NegativeSourceStartShiftsTheDestination)
{
    IMAGE src(10, 1), dst(20, 1);
    fill_numbered_row(src);
    // Source columns -5 to -1 do not exist, so the copy loses five columns and starts five further
    // right: 3 + 5 = 8. Source columns 0 to 4 land in columns 8 to 12.
    dst.blit(&src, -5, 0, 3, 0, 10, 1, BLIT_MODE_COPY);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(dst.get_row(0)[x], x >= 8 && x <= 12 ? 0xFF000000u | static_cast<COLOUR>(x - 8 + 1) : 0u)
            << x;
}

TEST(ImageBlit, ClipRectangleAndSourceEdgesLimitTheCopy)
{
    IMAGE src(5, 3), dst(12, 6);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            src.get_row(static_cast<int16_t>(y))[x] = 0xFF000000u | static_cast<COLOUR>(y * 16 + x + 1);
    src.get_row(0)[5] = 0xFFFFFFFFu; // the padding pixel of the odd width is never read
    // Clip corners are inclusive: columns 3 to 7 and rows 1 to 2 may change.
    dst.set_clip(3, 1, 7, 2);
    // The 8 by 8 request exceeds the 5 by 3 source, which would cover columns 2 to 6 and rows 0 to
    // 2. With the clip, columns 3 to 6 and rows 1 to 2 remain. Pixel (3, 1) comes from source (1,
    // 1), value 16 + 1 + 1 = 18.
    dst.blit(&src, 0, 0, 2, 0, 8, 8, BLIT_MODE_COPY);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x)
        {
            COLOUR expected = 0;
            if (y >= 1 && y <= 2 && x >= 3 && x <= 6) // source column 5 does not exist
                expected = 0xFF000000u | static_cast<COLOUR>(y * 16 + (x - 2) + 1);
            EXPECT_EQ(dst.get_row(static_cast<int16_t>(y))[x], expected) << x << "," << y;
        }
    EXPECT_EQ(dst.get_changed_left(), 3);
    EXPECT_EQ(dst.get_changed_top(), 1);
    EXPECT_EQ(dst.get_changed_right(), 6);
    EXPECT_EQ(dst.get_changed_bottom(), 2);
}

TEST(ImageBlit, NothingHappensForEmptyInputs)
{
    IMAGE src(4, 4), dst(4, 4), empty;
    src.clear(0xFFFFFFFFu, true);
    dst.blit(&src, 0, 0, 0, 0, 0, 4, BLIT_MODE_COPY);
    dst.blit(&src, 0, 0, 0, 0, 4, -1, BLIT_MODE_COPY);
    dst.blit(nullptr, 0, 0, 0, 0, 4, 4, BLIT_MODE_COPY);
    dst.blit(&empty, 0, 0, 0, 0, 4, 4, BLIT_MODE_COPY);
    dst.blit(&src, 0, 0, 10, 10, 4, 4, BLIT_MODE_COPY);
    // This rectangle lies outside the 4 by 4 image, so the clip becomes empty. The next blit would
    // otherwise fill the whole image.
    dst.intersect_clip(9, 9, 9, 9);
    dst.blit(&src, 0, 0, 0, 0, 4, 4, BLIT_MODE_COPY);
    empty.blit(&src, 0, 0, 0, 0, 4, 4, BLIT_MODE_COPY);
    EXPECT_TRUE(dst.is_changed_rect_empty());
    EXPECT_EQ(dst.get_row(0)[0], 0u);
}

// One source pixel blitted over one destination pixel in the given mode, and the destination value
// it must leave.
struct MODE_CASE
{
    int mode;
    COLOUR source, destination, expected;
};

TEST(ImageBlit, ModesPerPixel)
{
    // The limit is shared by the whole process, and the blend cases rely on its default: alpha
    // 0xF9 (249) is still mixed and 0xFA (250) is copied. Black at alpha 128 over white gives 127
    // * 255 / 256 = 126, or 0x7E; at alpha 249 it gives 6 * 255 / 256 = 5.
    reset_opaque_alpha_limit();
    const MODE_CASE cases[] = {
        // Blend: alpha 0 skipped, below the limit mixed keeping the destination alpha,
        // at the limit copied with the source alpha.
        {BLIT_MODE_BLEND, 0x00123456u, 0x40FFFFFFu, 0x40FFFFFFu},
        {BLIT_MODE_BLEND, 0x80000000u, 0xFFFFFFFFu, 0xFF7E7E7Eu},
        {BLIT_MODE_BLEND, 0xF9000000u, 0x40FFFFFFu, 0x40050505u},
        {BLIT_MODE_BLEND, 0xFA0A0B0Cu, 0x40FFFFFFu, 0xFA0A0B0Cu},
        {BLIT_MODE_BLEND, 0xFF0A0B0Cu, 0x00000000u, 0xFF0A0B0Cu},
        {7, 0x80000000u, 0xFFFFFFFFu, 0xFF7E7E7Eu}, // unknown modes blend
        {BLIT_MODE_COPY, 0x00123456u, 0xFFFFFFFFu, 0x00123456u},
        // Alpha to mask: only whether the source shows counts.
        {BLIT_MODE_ALPHA_TO_MASK, 0x01000000u, 0x00123456u, 0xFF123456u},
        {BLIT_MODE_ALPHA_TO_MASK, 0x00FFFFFFu, 0xFF123456u, 0x00123456u},
        // Multiply alpha: floor(a * b / 255).
        {BLIT_MODE_MULTIPLY_ALPHA, 0x80FFFFFFu, 0xFF123456u, 0x80123456u},
        {BLIT_MODE_MULTIPLY_ALPHA, 0x80000000u, 0x64123456u, 0x32123456u},
        {BLIT_MODE_MULTIPLY_ALPHA, 0x00000000u, 0xFF123456u, 0x00123456u},
    };
    // Each case gets fresh 1 by 1 images, so no result carries over into the next.
    for (const MODE_CASE& c : cases)
    {
        IMAGE src(1, 1), dst(1, 1);
        src.get_row(0)[0] = c.source;
        dst.get_row(0)[0] = c.destination;
        dst.blit(&src, 0, 0, 0, 0, 1, 1, c.mode);
        EXPECT_EQ(dst.get_row(0)[0], c.expected) << "mode " << c.mode << " source " << std::hex << c.source;
    }
}

TEST(ImageBlit, OpaqueLimitIsProcessWide)
{
    // Raised to 255, the limit makes alpha 250 mix, where the default would copy it.
    opaque_alpha_limit = 255;
    IMAGE src(1, 1), dst(1, 1);
    src.get_row(0)[0] = 0xFA000000u;
    dst.get_row(0)[0] = 0xFFFFFFFFu;
    dst.blit(&src, 0, 0, 0, 0, 1, 1, BLIT_MODE_BLEND);
    // Restored at once, because later tests in the same process would see the changed limit.
    reset_opaque_alpha_limit();
    EXPECT_EQ(dst.get_row(0)[0], 0xFF040404u); // (5 * 255) / 256
}

TEST(ImageBlit, DrawToGrabFromAndSelf)
{
    IMAGE a(4, 4), b(6, 6);
    a.clear(0xFF0000FFu, true);
    a.draw_to(1, 1, &a, BLIT_MODE_COPY); // onto itself: nothing
    EXPECT_TRUE(a.get_changed_left() == -1 || a.get_changed_left() == 0);
    // Takes the 2 by 2 block at (1, 1) of a to (2, 3) of b, so only columns 2 to 3 and rows 3 to 4
    // of b change.
    a.draw_part_to(2, 3, 1, 1, 2, 2, &b, BLIT_MODE_COPY);
    EXPECT_EQ(b.get_row(3)[2], 0xFF0000FFu);
    EXPECT_EQ(b.get_row(4)[3], 0xFF0000FFu);
    EXPECT_EQ(b.get_row(4)[4], 0u);
    EXPECT_EQ(b.get_row(2)[2], 0u);

    // grab_from fills all of this image whatever its clip says, and keeps the clip.
    IMAGE c(2, 2);
    // The clip leaves only pixel (0, 0) open, so an ordinary blit could not fill the other three.
    c.set_clip(0, 0, 0, 0);
    c.grab_from(2, 3, &b, BLIT_MODE_COPY);
    EXPECT_EQ(c.get_row(0)[0], 0xFF0000FFu);
    EXPECT_EQ(c.get_row(0)[1], 0xFF0000FFu);
    EXPECT_EQ(c.get_row(1)[1], 0xFF0000FFu);
    EXPECT_EQ(c.get_clip_right(), 0);
    c.grab_from(0, 0, &c, BLIT_MODE_COPY); // from itself: nothing
}

// ---- Whole-image pixel operations ------------------------------------------------

TEST(ImagePixelOps, MakeGreyOnlyInsideTheClip)
{
    IMAGE im(12, 12);
    im.clear(0x801F140Au, true); // (31, 20, 10)
    // Forgets the area marked by the clear, so the rectangle checked below comes from make_grey
    // alone.
    im.clear_changed_rect();
    im.set_clip(5, 5, 9, 9);
    im.make_grey();
    int changed = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
        {
            const COLOUR p = im.get_row(static_cast<int16_t>(y))[x];
            if (p != 0x801F140Au)
            {
                ++changed;
                // All three channels become 20 (0x14) and the alpha stays 0x80.
                EXPECT_EQ(p, 0x80141414u);
                EXPECT_TRUE(x >= 5 && x <= 9 && y >= 5 && y <= 9);
            }
        }
    // Columns and rows 5 to 9 are inclusive: 5 x 5 pixels.
    EXPECT_EQ(changed, 25);
    EXPECT_EQ(im.get_changed_left(), 5);
    EXPECT_EQ(im.get_changed_bottom(), 9);
}

TEST(ImagePixelOps, SetAlphaVariants)
{
    IMAGE im(3, 1);
    const COLOUR start[3] = {0x00112233u, 0x80112233u, 0xFF112233u};
    // Each set_alpha call overwrites the row, so the start values are put back before the next
    // one.
    auto reset = [&]
    {
        for (int i = 0; i < 3; ++i)
            im.get_row(0)[i] = start[i];
    };
    reset();
    // With the last argument true, a pixel of alpha 0 stays invisible while the others are set to
    // 128. With false, as in the next call, it gets 128 too.
    im.set_alpha(128, false, true);
    EXPECT_EQ(im.get_row(0)[0], 0x00112233u);
    EXPECT_EQ(im.get_row(0)[1], 0x80112233u);
    EXPECT_EQ(im.get_row(0)[2], 0x80112233u);
    reset();
    im.set_alpha(128, false, false);
    EXPECT_EQ(im.get_row(0)[0], 0x80112233u);
    reset();
    // The second argument scales the old alpha instead of replacing it: 128 * 128 / 255 = 64
    // (0x40), 255 becomes 128 and 0 stays 0.
    im.set_alpha(128, true, false); // floor(a * 128 / 255)
    EXPECT_EQ(im.get_row(0)[0], 0x00112233u);
    EXPECT_EQ(im.get_row(0)[1], 0x40112233u);
    EXPECT_EQ(im.get_row(0)[2], 0x80112233u);
}

TEST(ImagePixelOps, ReplaceColour)
{
    IMAGE im(3, 1);
    im.get_row(0)[0] = 0x10ABCDEFu;
    im.get_row(0)[1] = 0xFFABCDEFu;
    im.get_row(0)[2] = 0xFFABCDEEu;
    // With false the alpha must match as well, so pixel 0 with the same colour at alpha 0x10 is
    // left alone. Pixel 2 differs by one in blue and matches in neither call.
    im.replace_colour(0xFFABCDEFu, 0x00010203u, false);
    EXPECT_EQ(im.get_row(0)[0], 0x10ABCDEFu);
    EXPECT_EQ(im.get_row(0)[1], 0x00010203u);
    im.get_row(0)[1] = 0xFFABCDEFu;
    im.replace_colour(0x00ABCDEFu, 0xFF010203u, true); // any alpha matches, alpha kept
    EXPECT_EQ(im.get_row(0)[0], 0x10010203u);
    EXPECT_EQ(im.get_row(0)[1], 0xFF010203u);
    EXPECT_EQ(im.get_row(0)[2], 0xFFABCDEEu);
}

TEST(ImagePixelOps, RecolourTemplateAndTint)
{
    IMAGE im(2, 1);
    im.get_row(0)[0] = 0x80FF0000u; // pure first-colour template at alpha 128
    im.get_row(0)[1] = 0xFF000000u; // no weight at all
    // The red channel weighs the first colour, so pure red turns into it. With true the template's
    // alpha carries over, and a pixel without any weight becomes fully transparent.
    im.recolour(0xFF102030u, 0xFF405060u, 0xFF708090u, true);
    EXPECT_EQ(im.get_row(0)[0], 0x80102030u); // 255 * 128 / 255
    EXPECT_EQ(im.get_row(0)[1], 0x00000000u);
    im.get_row(0)[0] = 0x80FF0000u;
    // With false the template's alpha of 128 is not used and the result is opaque.
    im.recolour(0xFF102030u, 0xFF405060u, 0xFF708090u, false);
    EXPECT_EQ(im.get_row(0)[0], 0xFF102030u);

    im.get_row(0)[0] = 0x40323232u;
    im.get_row(0)[1] = 0x20C8C8C8u;
    // The tint (200, 100, 0) counts as brightness 100. A pixel of 50 is darker and scales it by 50
    // / 100 to (100, 50, 0). A pixel of 200 is lighter and moves it 100 / 155 of the way to white,
    // giving (235, 200, 164). Each pixel keeps its own alpha.
    im.tint(0xFFC86400u);
    EXPECT_EQ(im.get_row(0)[0], 0x40643200u);
    EXPECT_EQ(im.get_row(0)[1], 0x20EBC8A4u);
}

TEST(ImagePixelOps, GetPixelHonoursTheClip)
{
    IMAGE im(4, 4);
    im.get_row(2)[1] = 0xFF010203u;
    // A value no check expects, which shows that get_pixel really writes the output.
    COLOUR out = 7;
    EXPECT_EQ(im.get_pixel(1, 2, &out), 0xFF010203u);
    EXPECT_EQ(out, 0xFF010203u);
    // Column 1 now lies left of the clip, so the pixel reads as invisible although it is inside
    // the image and still holds its colour.
    im.set_clip(2, 2, 3, 3);
    EXPECT_EQ(im.get_pixel(1, 2, &out), COLOUR_INVISIBLE);
    EXPECT_EQ(out, COLOUR_INVISIBLE);
    EXPECT_EQ(im.get_pixel(-1, 100), COLOUR_INVISIBLE);
}
} // namespace
