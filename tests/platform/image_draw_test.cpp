// IMAGE: shapes, checked pixel by pixel on small bitmaps.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/image.h"
#include "platform/platform_status.h"

namespace
{
// Exercises the drawing calls of IMAGE by painting a small bitmap in one colour, making a call and
// comparing the pixels with a hand-written picture, a set of coordinates or a reference rule.
// paint() has to come before the drawing, because touched() and picture() recognise a drawn pixel
// by its difference from that background. Coordinates are inclusive at both ends, so a box from 0
// to 6 is seven pixels wide. A clip set with set_clip() stays on the image and limits the calls
// after it. Blended results are compared exactly, so the truncation in the blend arithmetic is
// part of what is pinned down.
constexpr COLOUR white = 0xFFFFFFFFu;
constexpr COLOUR black = 0xFF000000u;
// Opaque, with three different channel values, so a mix-up of channels shows wherever the exact
// colour is compared.
constexpr COLOUR ink = 0xFF102030u;

// Rows of 'X' (pixel differs from the background) and '.' (untouched).
std::vector<std::string> picture(const IMAGE& im, COLOUR background, int16_t w = -1, int16_t h = -1)
{
    // A negative size means the full image; a caller may pass a smaller one to see just the top
    // left part, but not a larger one, since the loops index rows and columns directly.
    if (w < 0)
        w = im.get_width();
    if (h < 0)
        h = im.get_height();
    std::vector<std::string> rows;
    for (int16_t y = 0; y < h; ++y)
    {
        std::string row;
        for (int16_t x = 0; x < w; ++x)
            row += im.get_row(y)[x] == background ? '.' : 'X';
        rows.push_back(row);
    }
    return rows;
}

// Collects (x, y) pairs, x first, for comparison with an expected set. A pixel drawn in exactly
// the background colour is not seen, so the drawing colour must differ from the one passed to
// paint().
std::set<std::pair<int, int>> touched(const IMAGE& im, COLOUR background)
{
    std::set<std::pair<int, int>> out;
    for (int16_t y = 0; y < im.get_height(); ++y)
        for (int16_t x = 0; x < im.get_width(); ++x)
            if (im.get_row(y)[x] != background)
                out.insert({x, y});
    return out;
}

// Fills the image and forgets the changed rectangle, so a test sees only its own drawing.
void paint(IMAGE& im, COLOUR c)
{
    // The second argument makes the clear cover the whole image instead of just the clip.
    im.clear(c, true);
    im.clear_changed_rect();
}

TEST(ImageDrawRect, OutlineBlendsEachPixelOnce)
{
    IMAGE im(32, 32);
    paint(im, white);
    // The corners are given bottom right first, so the call must order them itself. Black at alpha
    // 128 over white leaves 127 * 255 / 256 = 126, which is 0x7E. A pixel blended a second time
    // would fall to 62, so a corner shared by two sides would show.
    im.draw_rect(20, 20, 10, 10, 0x80000000u, 1, RECT_SIDE_ALL);
    int count = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
        {
            const bool on =
                ((x == 10 || x == 20) && y >= 10 && y <= 20) || ((y == 10 || y == 20) && x > 10 && x < 20);
            EXPECT_EQ(im.get_row(static_cast<int16_t>(y))[x], on ? 0xFF7E7E7Eu : white) << x << "," << y;
            count += on;
        }
    // Two vertical sides of 11 pixels, corners included, and two horizontal ones of 9 between
    // them: 22 + 18 = 40.
    EXPECT_EQ(count, 40);
    EXPECT_EQ(im.get_changed_left(), 10);
    EXPECT_EQ(im.get_changed_bottom(), 20);
}

TEST(ImageDrawRect, TopSideOnlyLeavesCornersToTheVerticalSides)
{
    IMAGE im(32, 32);
    paint(im, white);
    im.draw_rect(10, 10, 20, 20, ink, 1, RECT_SIDE_TOP);
    std::set<std::pair<int, int>> expected;
    // The rectangle runs from 10 to 20, but the top side covers 11 to 19. The corners stay blank
    // even though no vertical side is drawn to fill them.
    for (int x = 11; x <= 19; ++x)
        expected.insert({x, 10});
    EXPECT_EQ(touched(im, white), expected);
}

TEST(ImageDrawRect, ThicknessThreeNestsAroundTheRectangle)
{
    IMAGE im(32, 32);
    paint(im, white);
    im.draw_rect(10, 10, 20, 20, ink, 3, RECT_SIDE_ALL);
    std::set<std::pair<int, int>> expected;
    // Thickness 3 is three nested outlines: k = -1 gives the one from 9 to 21, k = 0 the rectangle
    // itself from 10 to 20, and k = 1 the one from 11 to 19. The line therefore grows one pixel to
    // both sides of the given edge.
    for (int k = -1; k <= 1; ++k)
        for (int i = 10 + k; i <= 20 - k; ++i)
        {
            expected.insert({i, 10 + k});
            expected.insert({i, 20 - k});
            expected.insert({10 + k, i});
            expected.insert({20 - k, i});
        }
    EXPECT_EQ(touched(im, white), expected);
}

TEST(ImageDrawRect, SidesCutByTheClipAreNotDrawn)
{
    IMAGE im(32, 32);
    paint(im, white);
    im.set_clip(12, 0, 31, 15);
    im.draw_rect(10, 10, 20, 20, ink, 1, RECT_SIDE_ALL);
    // Left side cut (no pixel in the clip's left column 12 except the top row's inner
    // columns), bottom side cut; the right side runs down to the clip's bottom.
    std::set<std::pair<int, int>> expected;
    // The row starts at 13, one past the clip's left column, just as an unclipped top side starts
    // one past the rectangle's left edge.
    for (int x = 13; x <= 19; ++x)
        expected.insert({x, 10});
    // The right side owns its top corner (20, 10), which is why the row above stops at 19. It ends
    // at 15, the last row of the clip.
    for (int y = 10; y <= 15; ++y)
        expected.insert({20, y});
    EXPECT_EQ(touched(im, white), expected);
}

TEST(ImageDrawRect, InvisibleColourDrawsNothing)
{
    IMAGE im(16, 16);
    paint(im, white);
    im.draw_rect(1, 1, 10, 10, COLOUR_INVISIBLE, 1, RECT_SIDE_ALL);
    im.draw_rect(1, 1, 10, 10, 0x00FF0000u, 3, RECT_SIDE_ALL);
    im.draw_xor_rect(1, 1, 10, 10, 0x00FFFFFFu);
    // Copy mode makes no exception for a line: alpha 0 is still skipped. fill_rect() differs, as
    // it stores such a colour when asked to copy.
    im.draw_line(0, 0, 15, 15, 0x00123456u, 1, false);
    EXPECT_TRUE(touched(im, white).empty());
    // An invisible colour must also leave the changed rectangle empty, not merely the pixels
    // unchanged.
    EXPECT_TRUE(im.is_changed_rect_empty());
}

TEST(ImageDrawRect, XorTwiceRestoresColoursWithOpaqueAlpha)
{
    IMAGE im(8, 8);
    // Gives every pixel its own colour, so a value restored to the wrong place is noticed. The
    // largest factor is 63 and 63 * 3 = 189 still fits in a byte, so no channel carries into the
    // next or into the alpha of 0x80.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            im.get_row(static_cast<int16_t>(y))[x] = 0x80000000u | static_cast<COLOUR>(y * 8 + x) * 0x030201u;
    IMAGE before;
    before.copy_from(im);
    im.draw_xor_rect(1, 1, 6, 5, 0xFF00FF00u);
    // One pass: the edges are inverted, the four corners twice (colour back, alpha 255).
    EXPECT_EQ(im.get_row(1)[3], (before.get_row(1)[3] ^ 0xFF00FF00u) | 0xFF000000u);
    EXPECT_EQ(im.get_row(1)[1], before.get_row(1)[1] | 0xFF000000u);
    EXPECT_EQ(im.get_row(3)[3], before.get_row(3)[3]);
    // The second pass brings the colours back but not the alpha. Outline pixels stay at 255, while
    // those off the outline keep their 0x80.
    im.draw_xor_rect(1, 1, 6, 5, 0xFF00FF00u);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
        {
            const bool outline =
                (x >= 1 && x <= 6 && (y == 1 || y == 5)) || (y >= 1 && y <= 5 && (x == 1 || x == 6));
            const COLOUR b = before.get_row(static_cast<int16_t>(y))[x];
            EXPECT_EQ(im.get_row(static_cast<int16_t>(y))[x], outline ? (b | 0xFF000000u) : b)
                << x << "," << y;
        }
}

TEST(ImageDrawLine, BresenhamPixels)
{
    struct LINE_CASE
    {
        int16_t x1, y1, x2, y2;
        std::set<std::pair<int, int>> pixels;
    };
    // The minor coordinate is truncated, not rounded: y = 3 * x / 10, so x = 3 gives 0.9 and stays
    // on row 0, x = 4 gives 1.2 and moves to row 1, and x = 9 gives 2.7 and stays on row 2.
    const std::set<std::pair<int, int>> flat = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1},
                                                {6, 1}, {7, 2}, {8, 2}, {9, 2}, {10, 3}};
    // The steep line is the flat one with x and y exchanged, which holds both main directions to
    // the same rule.
    std::set<std::pair<int, int>> steep;
    for (const auto& p : flat)
        steep.insert({p.second, p.first});
    // The flat and steep lines are listed from both ends and must give the same pixels. Truncating
    // from the far end instead would put (9, 3) in the flat line where (9, 2) is expected. The
    // first case is a line of zero length, which still draws its one point.
    const LINE_CASE cases[] = {
        {5, 5, 5, 5, {{5, 5}}},
        {0, 0, 10, 3, flat},
        {10, 3, 0, 0, flat},
        {0, 0, 3, 10, steep},
        {3, 10, 0, 0, steep},
        {2, 4, 6, 4, {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}},
        {0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
    };
    for (const LINE_CASE& c : cases)
    {
        IMAGE im(12, 12);
        paint(im, white);
        im.draw_line(c.x1, c.y1, c.x2, c.y2, ink, 1, true);
        EXPECT_EQ(touched(im, white), c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(ImageDrawLine, ThicknessClipAndCopyMode)
{
    IMAGE im(12, 12);
    paint(im, white);
    // Thickness widens the line across its direction, to rows 4 to 6, and does not lengthen it: x
    // still runs from 1 to 8.
    im.draw_line(1, 5, 8, 5, ink, 3, true);
    std::set<std::pair<int, int>> expected;
    for (int x = 1; x <= 8; ++x)
        for (int y = 4; y <= 6; ++y)
            expected.insert({x, y});
    EXPECT_EQ(touched(im, white), expected);

    IMAGE clipped(12, 12);
    paint(clipped, white);
    clipped.set_clip(0, 0, 4, 11);
    clipped.draw_line(0, 0, 10, 3, 0x01020304u, 1, false); // copied, alpha and all
    EXPECT_EQ(clipped.get_row(1)[4], 0x01020304u);
    EXPECT_EQ(clipped.get_row(1)[5], white);
    // The clip drops pixels without shifting the path. Of the line from (0, 0) to (10, 3) these
    // remain: x = 0 to 3 on row 0, and (4, 1).
    EXPECT_EQ(touched(clipped, white).size(), 5u);
}

TEST(ImageDrawFrame, RoundedFrameShape)
{
    IMAGE im(7, 7);
    paint(im, white);
    // With corner size 2 the straight sides stop two pixels short of the corners, and a diagonal
    // step such as (2, 0), (1, 1), (0, 2) joins them. The inside is left alone.
    im.draw_rounded_frame(0, 0, 6, 6, ink, 2, CORNER_ALL);
    EXPECT_EQ(picture(im, white), (std::vector<std::string>{"..XXX..", ".X...X.", "X.....X", "X.....X",
                                                            "X.....X", ".X...X.", "..XXX.."}));

    IMAGE square(7, 7);
    paint(square, white);
    // Without corner flags the size of 2 has no effect and the sides meet in square corners.
    square.draw_rounded_frame(0, 0, 6, 6, ink, 2, 0);
    EXPECT_EQ(picture(square, white), (std::vector<std::string>{"XXXXXXX", "X.....X", "X.....X", "X.....X",
                                                                "X.....X", "X.....X", "XXXXXXX"}));
}

TEST(ImageDrawFrame, CornerArcEnds)
{
    IMAGE im(8, 8);
    paint(im, white);
    im.draw_corner_arc(7, 7, 3, CORNER_BOTTOM_RIGHT | CORNER_TOP_LEFT, ink); // top-left wins
    const auto t = touched(im, white);
    EXPECT_TRUE(t.count({7, 10 - 0}) == 0);
    EXPECT_TRUE(t.count({7, 7 + 3}) == 0);
    IMAGE br(8, 8);
    paint(br, white);
    // The point passed is the square corner that the arc rounds off, not the centre of a circle.
    // For a bottom right corner at (7, 7) with radius 3 the ends lie on the two box edges, three
    // pixels back: (4, 7) and (7, 4).
    br.draw_corner_arc(7, 7, 3, CORNER_BOTTOM_RIGHT, ink);
    const auto b = touched(br, white);
    EXPECT_TRUE(b.count({4, 7}) == 1); // first point (x - r, y)
    EXPECT_TRUE(b.count({7, 4}) == 1); // last point (x, y - r)
}

TEST(ImageDrawBox, RoundedCornersShape)
{
    IMAGE im(7, 7);
    paint(im, white);
    im.draw_styled_box(0, 0, 6, 6, 3, CORNER_ALL, ink, ink, 0, BOX_FILL_SOLID);
    // In the top left corner, distances are taken from (3, 3) and a pixel stays if the square is
    // below 9. (2, 0) gives 1 + 9 = 10 and is cut; (1, 1) gives 4 + 4 = 8 and stays.
    EXPECT_EQ(picture(im, white), (std::vector<std::string>{"...X...", ".XXXXX.", ".XXXXX.", "XXXXXXX",
                                                            ".XXXXX.", ".XXXXX.", "...X..."}));

    IMAGE one(7, 7);
    paint(one, white);
    // Reversed coordinates again: the flag refers to the top left of the ordered box, not to the
    // first point passed.
    one.draw_styled_box(6, 6, 0, 0, 3, CORNER_TOP_LEFT, ink, ink, 0, BOX_FILL_SOLID);
    EXPECT_EQ(picture(one, white), (std::vector<std::string>{"...XXXX", ".XXXXXX", ".XXXXXX", "XXXXXXX",
                                                             "XXXXXXX", "XXXXXXX", "XXXXXXX"}));
}

TEST(ImageDrawBox, HorizontalGradientTruncates)
{
    IMAGE im(11, 1);
    paint(im, white);
    im.draw_styled_box(0, 0, 10, 0, 1, 0, 0xFF000000u, 0xFFFFFFFFu, 0, BOX_FILL_HORIZONTAL_GRADIENT);
    // Eleven columns make ten steps, so column x holds 255 * x / 10 without rounding: 25.5 becomes
    // 25 and 76.5 becomes 76, while both end colours are reached exactly.
    const int expected[11] = {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 255};
    for (int x = 0; x < 11; ++x)
    {
        EXPECT_EQ(get_blue(im.get_row(0)[x]), expected[x]) << x;
        EXPECT_EQ(get_alpha(im.get_row(0)[x]), 255);
    }
}

TEST(ImageDrawBox, VerticalGradientDarkenAndEdgeCases)
{
    IMAGE im(3, 5);
    paint(im, 0x80C86400u);
    // Gradient pixels are stored opaque, whatever the colours' alphas.
    im.draw_styled_box(0, 0, 0, 4, 1, 0, 0x10000000u, 0x200000C8u, 0, BOX_FILL_VERTICAL_GRADIENT);
    EXPECT_EQ(im.get_row(0)[0], 0xFF000000u);
    // Row 2 is halfway through four steps, so blue is 200 / 2 = 100, or 0x64.
    EXPECT_EQ(im.get_row(2)[0], 0xFF000064u);
    EXPECT_EQ(im.get_row(4)[0], 0xFF0000C8u);
    // Darken keeps alpha.
    im.draw_styled_box(1, 0, 1, 4, 1, 0, ink, ink, 50, BOX_FILL_DARKEN);
    // Fifty percent halves the channels: 0xC8 to 0x64, 0x64 to 0x32. The ink colours passed play
    // no part in darkening.
    EXPECT_EQ(im.get_row(3)[1], 0x80643200u);
    // Radius -1 on a box two pixels wide is a corner size of 0: nothing; so is kind 4.
    im.clear_changed_rect();
    im.draw_styled_box(2, 0, 3, 4, -1, CORNER_ALL, ink, ink, 0, BOX_FILL_SOLID);
    im.draw_styled_box(0, 0, 2, 4, 1, 0, ink, ink, 0, 4);
    EXPECT_EQ(im.get_row(0)[2], 0x80C86400u);
    EXPECT_TRUE(im.is_changed_rect_empty());
    // A gradient one pixel wide takes the first colour.
    im.draw_styled_box(2, 0, 2, 0, 1, 0, 0xFF0A0B0Cu, 0xFFFFFFFFu, 0, BOX_FILL_HORIZONTAL_GRADIENT);
    EXPECT_EQ(im.get_row(0)[2], 0xFF0A0B0Cu);
}

// The pixels a rounded box covers, by the plain rule: the first corner region (top left,
// bottom left, top right, bottom right) that holds a pixel cuts it when its distance from
// the corner's centre, squared, reaches r². Boxes narrower or lower than 2r included.
bool is_inside_rounded_box(int x, int y, int x1, int y1, int x2, int y2, int r, int corners)
{
    int cx = 0, cy = 0;
    // The order of these tests matters once corner regions overlap. In the box 3,1 to 9,18 with r
    // = 5 and all corners, pixel (7, 2) lies in both top regions. The left centre (8, 6) gives 1 +
    // 16 = 17, below 25, and keeps it; the right centre (4, 6) would give 9 + 16 = 25 and cut it.
    // A region without its flag is passed over, so the next one may claim the pixel.
    if (x < x1 + r && y < y1 + r && (corners & CORNER_TOP_LEFT))
        cx = x1 + r, cy = y1 + r;
    else if (x < x1 + r && y > y2 - r && (corners & CORNER_BOTTOM_LEFT))
        cx = x1 + r, cy = y2 - r;
    else if (x > x2 - r && y < y1 + r && (corners & CORNER_TOP_RIGHT))
        cx = x2 - r, cy = y1 + r;
    else if (x > x2 - r && y > y2 - r && (corners & CORNER_BOTTOM_RIGHT))
        cx = x2 - r, cy = y2 - r;
    else
        return true;
    // The comparison is strict: with r = 5 an offset of (3, 4) gives exactly 25 and is outside.
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r;
}

TEST(ImageDrawBox, RoundedBoxesCoverExactlyTheirPixelsUnderAnyClip)
{
    struct BOX_CASE
    {
        int x1, y1, x2, y2, r, corners;
        int clip_x1, clip_y1, clip_x2, clip_y2;
    };
    const BOX_CASE cases[] = {
        {2, 2, 25, 17, 5, CORNER_ALL, 0, 0, 29, 19},
        {2, 2, 25, 17, 5, CORNER_TOP_LEFT | CORNER_BOTTOM_RIGHT, 0, 0, 29, 19},
        {2, 2, 25, 17, 5, CORNER_TOP_RIGHT | CORNER_BOTTOM_LEFT, 0, 0, 29, 19},
        {3, 1, 9, 18, 5, CORNER_ALL, 0, 0, 29, 19},  // narrower than 2r
        {3, 1, 9, 18, 5, CORNER_TOP_RIGHT, 0, 0, 29, 19},
        {1, 4, 27, 9, 4, CORNER_ALL, 0, 0, 29, 19},  // lower than 2r
        {1, 4, 27, 9, 4, CORNER_BOTTOM_LEFT | CORNER_TOP_RIGHT, 0, 0, 29, 19},
        {0, 0, 29, 19, 7, CORNER_ALL, 4, 3, 9, 15},  // clipped inside the left corners
        {0, 0, 29, 19, 7, CORNER_ALL, 24, 0, 29, 19}, // clipped to the right corners
        {0, 0, 29, 19, 7, CORNER_ALL, 9, 2, 20, 17},  // clipped to the middle
        {5, 5, 11, 11, 3, CORNER_ALL, 0, 0, 29, 19},  // exactly 2r + 1 wide
        {5, 5, 10, 10, 3, CORNER_ALL, 0, 0, 29, 19},  // exactly 2r wide
    };
    // Solid fill cannot show a pixel written twice, but darkening can: white becomes 127 after one
    // pass and 63 after two. Running both kinds thus checks the shape and that its spans do not
    // overlap.
    const int kinds[] = {BOX_FILL_SOLID, BOX_FILL_DARKEN};
    for (const BOX_CASE& c : cases)
        for (int kind : kinds)
        {
            IMAGE im(30, 20);
            paint(im, white);
            im.set_clip(static_cast<int16_t>(c.clip_x1), static_cast<int16_t>(c.clip_y1),
                        static_cast<int16_t>(c.clip_x2), static_cast<int16_t>(c.clip_y2));
            im.draw_styled_box(static_cast<int16_t>(c.x1), static_cast<int16_t>(c.y1), static_cast<int16_t>(c.x2),
                               static_cast<int16_t>(c.y2), static_cast<int16_t>(c.r),
                               static_cast<int16_t>(c.corners), ink, ink, 50, static_cast<int16_t>(kind));
            const COLOUR expected_ink = kind == BOX_FILL_SOLID ? ink : 0xFF7F7F7Fu;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 30; ++x)
                {
                    const bool in = x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2 && x >= c.clip_x1 &&
                                    x <= c.clip_x2 && y >= c.clip_y1 && y <= c.clip_y2 &&
                                    is_inside_rounded_box(x, y, c.x1, c.y1, c.x2, c.y2, c.r, c.corners);
                    // ASSERT ends the test at the first wrong pixel, so a broken shape does not
                    // print hundreds of failures.
                    ASSERT_EQ(im.get_row(static_cast<int16_t>(y))[x], in ? expected_ink : white)
                        << "box " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " r " << c.r << " corners "
                        << c.corners << " kind " << kind << " at " << x << "," << y;
                }
        }
}

TEST(ImageDrawCircle, SizeLimitOfTheMask)
{
    IMAGE im(600, 600);
    paint(im, black);
    // Radius 296 is over the limit and draws nothing at all, while 295 is the largest that works.
    // The same image serves for both because the first call must leave it black.
    im.draw_filled_circle(300, 300, 296, white, 0, CIRCLE_DISC, 1, true);
    EXPECT_EQ(im.get_row(300)[300], black);
    im.draw_filled_circle(300, 300, 295, white, 0, CIRCLE_DISC, 1, true);
    EXPECT_EQ(im.get_row(300)[300], white);
    EXPECT_EQ(im.get_row(300)[10], white);
    EXPECT_EQ(im.get_row(300)[4], black); // outside the circle's square
}

// Adds up how much of each pixel is covered, giving an area in pixels. This holds just for white
// drawn on black, where red / 255 is the covered share.
double coverage_sum(const IMAGE& im)
{
    double sum = 0;
    for (int16_t y = 0; y < im.get_height(); ++y)
        for (int16_t x = 0; x < im.get_width(); ++x)
            sum += get_red(im.get_row(y)[x]) / 255.0;
    return sum;
}

TEST(ImageDrawCircle, SmoothDiscCoversItsAreaSymmetrically)
{
    IMAGE im(41, 41);
    paint(im, black);
    im.draw_filled_circle(20, 20, 10, white, 0, CIRCLE_DISC, 1, true);
    const double area = coverage_sum(im);
    // The ideal area is about 314.2 pixels, and 5 percent allows an error of about 15.7.
    EXPECT_NEAR(area, M_PI * 10 * 10, M_PI * 10 * 10 * 0.05);
    for (int16_t y = 0; y < 41; ++y)
        for (int16_t x = 0; x < 41; ++x)
        {
            const COLOUR p = im.get_row(y)[x];
            // The centre is at 20 in a 41-pixel image, so 40 - x mirrors a column about it. The
            // three comparisons cover left and right, top and bottom, and the exchange of x and y.
            EXPECT_EQ(p, im.get_row(y)[40 - x]);
            EXPECT_EQ(p, im.get_row(static_cast<int16_t>(40 - y))[x]);
            EXPECT_EQ(p, im.get_row(x)[y]);
            if ((x - 20) * (x - 20) + (y - 20) * (y - 20) > 12 * 12)
            {
                EXPECT_EQ(p, black);
            }
            EXPECT_EQ(get_alpha(p), 255);
        }
    EXPECT_EQ(im.get_row(20)[20], white);
    EXPECT_EQ(im.get_row(20)[30], im.get_row(20)[10]);
    // Edge pixels are partly covered.
    int partial = 0;
    // Row 13 is 7 above the centre, where the disc's edge lies at sqrt(100 - 49), about 7.14
    // columns out, and so falls inside a pixel.
    for (int16_t x = 0; x < 41; ++x)
        partial += get_red(im.get_row(20 - 7)[x]) != 0 && get_red(im.get_row(20 - 7)[x]) != 255;
    EXPECT_GT(partial, 0);
}

TEST(ImageDrawCircle, SmallDiscExactCoverage)
{
    // Radius 1: a 9 x 9 sub-sample mask; corners hold 1 of 9 sub-samples, edges 6.
    IMAGE im(3, 3);
    paint(im, black);
    im.draw_filled_circle(1, 1, 1, white, 0, CIRCLE_DISC, 1, true);
    // One sub-sample of nine is alpha 255 / 9 = 28, and 28 * 255 / 256 gives 27. Six of nine is
    // alpha 170, which gives 169. The fully covered centre reaches 255 without that loss.
    const int expected[3][3] = {{27, 169, 27}, {169, 255, 169}, {27, 169, 27}};
    for (int16_t y = 0; y < 3; ++y)
        for (int16_t x = 0; x < 3; ++x)
        {
            const COLOUR c = static_cast<COLOUR>(expected[y][x]);
            EXPECT_EQ(im.get_row(y)[x], 0xFF000000u | c << 16 | c << 8 | c) << x << "," << y;
        }
}

TEST(ImageDrawCircle, RingLeavesTheCentreAndStaleMaskNeverLeaks)
{
    IMAGE ring(41, 41);
    paint(ring, black);
    ring.draw_filled_circle(20, 20, 10, white, 0, CIRCLE_RING, 2, true);
    EXPECT_EQ(ring.get_row(20)[20], black);
    // Five pixels from the centre is well inside a ring of radius 10 and thickness 2, so the hole
    // must reach this far.
    EXPECT_EQ(ring.get_row(20)[15], black);
    EXPECT_NE(ring.get_row(20)[30], black);
    EXPECT_NE(ring.get_row(10)[20], black);
    EXPECT_EQ(ring.get_row(20)[1], black);

    // Only the part of the mask a circle needs is cleared; a big circle first must not
    // change what a small one draws afterwards.
    IMAGE first(9, 9);
    paint(first, black);
    first.draw_filled_circle(4, 4, 3, white, 0, CIRCLE_DISC, 1, true);
    IMAGE big(300, 300);
    paint(big, black);
    big.draw_filled_circle(150, 150, 140, white, 0, CIRCLE_DISC, 1, true);
    IMAGE again(9, 9);
    paint(again, black);
    // Repeats the call made on the first image, now after the big circle. The comparison depends
    // on this order: small, big, small.
    again.draw_filled_circle(4, 4, 3, white, 0, CIRCLE_DISC, 1, true);
    for (int16_t y = 0; y < 9; ++y)
        for (int16_t x = 0; x < 9; ++x)
            EXPECT_EQ(again.get_row(y)[x], first.get_row(y)[x]) << x << "," << y;
}

TEST(ImageDrawCircle, KindsClipAndDarkening)
{
    // Darkened disc: fully covered pixels are darkened by the percent, alpha kept.
    IMAGE dark(21, 21);
    paint(dark, 0x80C86400u);
    dark.draw_filled_circle(10, 10, 5, ink, 50, CIRCLE_DARKENED_DISC, 1, true);
    EXPECT_EQ(dark.get_row(10)[10], 0x80643200u);
    EXPECT_EQ(dark.get_row(0)[0], 0x80C86400u);

    // Unsmoothed disc: two blends where at least four sub-samples are covered.
    IMAGE hard(21, 21);
    paint(hard, white);
    hard.draw_filled_circle(10, 10, 5, 0x80000000u, 0, CIRCLE_DISC, 1, false);
    EXPECT_EQ(hard.get_row(10)[10], 0xFF3E3E3Eu); // 255 -> 126 -> 62

    // Clipped: nothing outside the clip; the changed rectangle is the clipped square.
    IMAGE clipped(21, 21);
    paint(clipped, black);
    clipped.set_clip(10, 0, 20, 20);
    clipped.draw_filled_circle(10, 10, 5, white, 0, CIRCLE_DISC, 1, true);
    for (int16_t y = 0; y < 21; ++y)
        for (int16_t x = 0; x < 10; ++x)
            EXPECT_EQ(clipped.get_row(y)[x], black);
    EXPECT_EQ(clipped.get_row(10)[12], white);
    // The square around the circle runs from 5 to 15 in both directions; the clip moves its left
    // side to 10 and leaves the right and top as they were.
    EXPECT_EQ(clipped.get_changed_left(), 10);
    EXPECT_EQ(clipped.get_changed_right(), 15);
    EXPECT_EQ(clipped.get_changed_top(), 5);

    IMAGE none(21, 21);
    paint(none, black);
    // Radius 0 is not a single dot but nothing, and kind 3 is likewise ignored.
    none.draw_filled_circle(10, 10, 0, white, 0, CIRCLE_DISC, 1, true);
    none.draw_filled_circle(10, 10, 5, white, 0, 3, 1, true);
    EXPECT_TRUE(touched(none, black).empty());
}

TEST(ImageDrawGradient, ClippedRowsStillCountTowardTheStep)
{
    IMAGE im(2, 101);
    paint(im, white);
    im.set_clip(0, 50, 1, 100);
    im.fill_vertical_gradient(0, 0, 1, 100, 0x000000FFu, 0xC80000FFu, false);
    // Row 50 is 50 of 100 steps from the top of the gradient, so alpha is 200 * 50 / 100 = 100, or
    // 0x64. Counting from the first visible row would give 0 here.
    EXPECT_EQ(im.get_row(50)[0], 0x640000FFu); // the middle colour, alpha interpolated too
    EXPECT_EQ(im.get_row(100)[1], 0xC80000FFu);
    EXPECT_EQ(im.get_row(49)[0], white);
    EXPECT_EQ(im.get_changed_top(), 50);
}

TEST(ImageDrawGradient, BlendedHorizontalGradient)
{
    IMAGE im(3, 1);
    paint(im, white);
    // Both colours are black and just the alpha runs, through 0, 127 and 255, so the three pixels
    // meet the blend's three cases: skip, mix and copy.
    im.fill_horizontal_gradient(0, 0, 2, 0, 0x00000000u, 0xFF000000u, true);
    EXPECT_EQ(im.get_row(0)[0], white);       // alpha 0: unchanged
    EXPECT_EQ(im.get_row(0)[1], 0xFF7F7F7Fu); // alpha 127 mixed: 128 * 255 / 256 = 127
    EXPECT_EQ(im.get_row(0)[2], 0xFF000000u); // opaque: copied
}

TEST(ImageDrawFill, FillRectClearAndDarkenRect)
{
    IMAGE im(6, 6);
    paint(im, 0x80C86400u);
    im.fill_rect(0, 0, 5, 5, 0x00FFFFFFu, true);
    EXPECT_EQ(im.get_row(3)[3], 0x80C86400u);
    im.clear_changed_rect();
    // Copying stores the colour even with alpha 0, where the blended call above changed nothing.
    // The corners are reversed, yet the changed rectangle comes out ordered, from 1 to 4.
    im.fill_rect(4, 4, 1, 1, 0x00FFFFFFu, false);
    EXPECT_EQ(im.get_row(3)[3], 0x00FFFFFFu);
    EXPECT_EQ(im.get_row(0)[0], 0x80C86400u);
    EXPECT_EQ(im.get_changed_left(), 1);
    EXPECT_EQ(im.get_changed_right(), 4);

    im.clear(0x80C86400u, true);
    im.set_clip(0, 0, 1, 1);
    // Zero percent leaves the pixels as they are.
    im.darken_rect(0, 0, 5, 5, 0);
    EXPECT_EQ(im.get_row(0)[0], 0x80C86400u);
    im.darken_rect(0, 0, 5, 5, 50);
    EXPECT_EQ(im.get_row(0)[0], 0x80643200u);
    EXPECT_EQ(im.get_row(2)[2], 0x80C86400u); // outside the clip
    // A percentage above 100 acts as 100: the channels stop at 0 instead of wrapping round, and
    // alpha stays 0x80.
    im.darken_rect(0, 0, 5, 5, 150);
    EXPECT_EQ(im.get_row(1)[1], 0x80000000u);

    im.clear(white, false); // only the clip
    EXPECT_EQ(im.get_row(1)[1], white);
    EXPECT_EQ(im.get_row(2)[2], 0x80C86400u);
    im.clear(ink, true); // the whole image, and the clip stays
    EXPECT_EQ(im.get_row(5)[5], ink);
    EXPECT_EQ(im.get_clip_right(), 1);
}
} // namespace
