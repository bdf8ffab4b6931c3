// IMAGE: smooth and nearest-neighbour rescaling, aspect ratio and bounds, rotation.
#include <gtest/gtest.h>

#include <vector>

#include "platform/c2_pass_scale.h"
#include "platform/image.h"

namespace
{
// Makes a one-row picture with one opaque pixel per value. The shift binds tighter than the OR, so
// each value lands in bits 16 to 23 and must lie in 0 to 255 to leave the alpha alone. The caller
// owns the picture and has to delete it.
IMAGE* row_of_reds(std::vector<int> reds)
{
    IMAGE* im = new IMAGE(static_cast<int16_t>(reds.size()), 1);
    for (size_t i = 0; i < reds.size(); ++i)
        im->get_row(0)[i] = 0xFF000000u | static_cast<COLOUR>(reds[i]) << 16;
    return im;
}

// Reads as many pixels as the width says, not the stride, so the padding pixel of an odd-width row
// does not show up in the result.
std::vector<int> reds_of(const IMAGE& im, int16_t row = 0)
{
    std::vector<int> out;
    for (int16_t x = 0; x < im.get_width(); ++x)
        out.push_back(get_red(im.get_row(row)[x]));
    return out;
}

TEST(ImageScale, SmoothMagnifiesWithTheTent)
{
    // Target pixels sample the source at their centres (-0.25, 0.25, 0.75, 1.25), so
    // the result is symmetric and not shifted by half a pixel.
    IMAGE* im = row_of_reds({200, 100});
    // Target x sits at (x + 0.5) * 2/4 - 0.5 in the source. For x = 1 that is 0.25, which gives
    // 0.75 * 200 + 0.25 * 100 = 175. For x = 0 it is -0.25, where the second source pixel is out
    // of reach and the remaining weight is scaled up to 1, hence a plain 200.
    im->resample(4, 1, true);
    EXPECT_EQ(reds_of(*im), (std::vector<int>{200, 175, 125, 100}));
    for (int16_t x = 0; x < 4; ++x)
        EXPECT_EQ(get_alpha(im->get_row(0)[x]), 255) << x;
    delete im;
}

TEST(ImageScale, SmoothMinifiesWithTheWideTent)
{
    // Centres 0.5 and 2.5 with reach 2: weights 3/7, 3/7, 1/7 (source 3 at the tent's
    // zero) and 1/7, 3/7, 3/7.
    IMAGE* im = row_of_reds({0, 100, 200, 100});
    // When shrinking, the tent widens by the scale factor, so distances 0.5 and 1.5 weigh 0.75 and
    // 0.25 before they are divided by their sum. The first pixel is (3 * 0 + 3 * 100 + 1 * 200) /
    // 7 = 71.4, the second (100 + 3 * 200 + 3 * 100) / 7 = 142.9; both are rounded to the nearest
    // whole number.
    im->resample(2, 1, true);
    EXPECT_EQ(reds_of(*im), (std::vector<int>{71, 143}));
    delete im;
}

TEST(ImageScale, AllFourChannelsAndBothPasses)
{
    // 2 x 2 to 3 x 3 (odd size): every channel goes through both passes. Weights
    // (1, 0), (1/2, 1/2), (0, 1) both ways; colours are mixed by their alpha, so the
    // invisible corner lends its neighbours no colour, only its lack of alpha.
    IMAGE im(2, 2);
    im.get_row(0)[0] = 0x00000000u;
    im.get_row(0)[1] = 0xC8C8C8C8u;
    im.get_row(1)[0] = 0x64646464u;
    im.get_row(1)[1] = 0xFFFFFFFFu;
    im.resample(3, 3, true);
    ASSERT_EQ(im.get_width(), 3);
    // Rows are padded to an even number of pixels, so a width of 3 gives a stride of 4. Code that
    // walks the pixels has to go through get_row or the stride.
    ASSERT_EQ(im.get_stride(), 4);
    // The centre pixel shows the rule. Its alpha is (0 + 200 + 100 + 255) / 4 = 138.75, so 0x8B.
    // Its colour is (200 * 200 + 100 * 100 + 255 * 255) / 555 = 207.3, so 0xCF. A plain average of
    // the colours would give 0x8B there as well and darken the picture.
    const COLOUR expected[3][3] = {{0x00000000u, 0x64C8C8C8u, 0xC8C8C8C8u},
                                   {0x32646464u, 0x8BCFCFCFu, 0xE4E7E7E7u},
                                   {0x64646464u, 0xB2D3D3D3u, 0xFFFFFFFFu}};
    for (int16_t y = 0; y < 3; ++y)
        for (int16_t x = 0; x < 3; ++x)
            EXPECT_EQ(im.get_row(y)[x], expected[y][x]) << x << "," << y;
}

TEST(ImageScale, WeightTableOfTheTent)
{
    C2PassScale<CBilinearFilter> scaler;
    // Asks for the weights of 2 target pixels over 4 source pixels at scale 0.5. The bounds are
    // inclusive and may take in a source pixel whose weight is 0, as source 3 is for target 0 and
    // source 0 for target 1.
    const auto table = scaler.compute_weights(2, 4, 0.5);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].left, 0);
    EXPECT_EQ(table[0].right, 3);
    EXPECT_NEAR(table[0].weights[0], 3.0 / 7, 1e-12);
    EXPECT_NEAR(table[0].weights[1], 3.0 / 7, 1e-12);
    EXPECT_NEAR(table[0].weights[2], 1.0 / 7, 1e-12);
    EXPECT_NEAR(table[0].weights[3], 0.0, 1e-12);
    EXPECT_EQ(table[1].left, 0);
    EXPECT_EQ(table[1].right, 3);
    EXPECT_NEAR(table[1].weights[0], 0.0, 1e-12);
    EXPECT_NEAR(table[1].weights[3], 3.0 / 7, 1e-12);
}

// A flat picture scaled to any size keeps its colour within 1 per channel, and an
// opaque one stays exactly opaque, whichever way each side goes.
TEST(ImageScale, FlatColoursAndOpaquePicturesSurviveScaling)
{
    struct CASE
    {
        COLOUR colour;
        int16_t w, h, to_w, to_h;
    };
    // The sizes shrink both sides, grow both sides, and shrink one while growing the other (31 x
    // 31 to 4 x 60). The colour with alpha 1 is the hardest: weighted by so small an alpha its
    // sums are tiny, and rounding them before the division would lose the colour.
    const CASE cases[] = {
        {0xFF336699u, 100, 100, 10, 10}, {0xFF336699u, 7, 3, 100, 41}, {0xFF010203u, 640, 480, 33, 17},
        {0xFFFFFFFFu, 5, 9, 6, 8},       {0x80336699u, 100, 100, 13, 7}, {0x01FEFDFCu, 31, 31, 4, 60},
    };
    for (const CASE& c : cases)
    {
        IMAGE im(c.w, c.h);
        for (int16_t y = 0; y < c.h; ++y)
            for (int16_t x = 0; x < c.w; ++x)
                im.get_row(y)[x] = c.colour;
        im.resample(c.to_w, c.to_h, true);
        ASSERT_EQ(im.get_width(), c.to_w);
        ASSERT_EQ(im.get_height(), c.to_h);
        for (int16_t y = 0; y < c.to_h; ++y)
            for (int16_t x = 0; x < c.to_w; ++x)
            {
                const COLOUR p = im.get_row(y)[x];
                // The tolerance of 1 further down would accept an alpha of 254, so opaque pictures
                // get this exact check first.
                if (get_alpha(c.colour) == 255)
                {
                    ASSERT_EQ(get_alpha(p), 255) << std::hex << c.colour << " at " << x << "," << y;
                }
                ASSERT_NEAR(get_alpha(p), get_alpha(c.colour), 1) << std::hex << c.colour;
                ASSERT_NEAR(get_red(p), get_red(c.colour), 1) << std::hex << c.colour;
                ASSERT_NEAR(get_green(p), get_green(c.colour), 1) << std::hex << c.colour;
                ASSERT_NEAR(get_blue(p), get_blue(c.colour), 1) << std::hex << c.colour;
            }
    }
    // The case from the field: opaque #336699, 100 x 100 to 10 x 10, exactly.
    IMAGE im(100, 100);
    for (int16_t y = 0; y < 100; ++y)
        for (int16_t x = 0; x < 100; ++x)
            im.get_row(y)[x] = 0xFF336699u;
    im.resample(10, 10, true);
    for (int16_t y = 0; y < 10; ++y)
        for (int16_t x = 0; x < 10; ++x)
            ASSERT_EQ(im.get_row(y)[x], 0xFF336699u) << x << "," << y;
}

TEST(ImageScale, InvisiblePixelsLendNoColourAndMirrorImagesStayMirrored)
{
    // Red that cannot be seen beside visible blue: every visible result is pure blue.
    IMAGE im(2, 1);
    im.get_row(0)[0] = 0x00FF0000u;
    im.get_row(0)[1] = 0xFF0000FFu;
    // Across, the target centres are -0.3, 0.1, 0.5, 0.9 and 1.3. Column 0 is out of reach of the
    // blue pixel and stays invisible, while the others get a growing share of its alpha.
    im.resample(5, 3, true);
    for (int16_t y = 0; y < 3; ++y)
        for (int16_t x = 0; x < 5; ++x)
        {
            const COLOUR p = im.get_row(y)[x];
            // The colour of a wholly invisible pixel has no meaning, so it is not compared.
            if (get_alpha(p) != 0)
            {
                EXPECT_EQ(p & 0x00FFFFFFu, 0x0000FFu) << x << "," << y;
            }
        }
    // A picture symmetric left to right stays so at any size: no half-pixel shift.
    IMAGE bar(9, 1);
    const int reds[9] = {0, 10, 60, 200, 255, 200, 60, 10, 0};
    for (int16_t x = 0; x < 9; ++x)
        bar.get_row(0)[x] = make_colour(255, static_cast<uint32_t>(reds[x]), 0, 0);
    // Two sizes shrink the bar and two grow it, each with an even and an odd width. Each round
    // starts from a fresh copy because resample replaces the picture's own pixels. Rounding may
    // part mirrored columns by 1.
    for (int16_t to : {4, 5, 13, 20})
    {
        IMAGE copy(9, 1);
        copy.copy_from(bar);
        copy.resample(to, 1, true);
        for (int16_t x = 0; x < to; ++x)
            EXPECT_NEAR(get_red(copy.get_row(0)[x]), get_red(copy.get_row(0)[to - 1 - x]), 1) << to << ": " << x;
    }
}

TEST(ImageScale, ProgressCallbackCanStop)
{
    // The callback asks the scaler to go on by returning true, so this one stops it at the first
    // report of 50 percent or more. A stopped scale returns nullptr and sets aborted, and the
    // target must then not be taken for a finished picture.
    C2PassScale<CBilinearFilter> scaler([](uint8_t percent) { return percent < 50; });
    uint32_t source[4] = {1, 2, 3, 4}, target[16] = {};
    EXPECT_EQ(scaler.scale(source, 2, 2, 2, target, 4, 4, 4), nullptr);
    EXPECT_TRUE(scaler.aborted);
}

TEST(ImageScale, NearestNeighbourFixedPoint)
{
    IMAGE* im = row_of_reds({10, 20, 30});
    // The step is 3 * 65536 / 2 in 16.16 fixed point. Target 1 lands on 1.5 and the fraction is
    // cut off, which gives column 1. Positions start at the pixel's left edge, not at its centre
    // as in smooth scaling.
    im->resample(2, 1, false); // step 98304: columns 0 and 1
    EXPECT_EQ(reds_of(*im), (std::vector<int>{10, 20}));
    delete im;

    IMAGE grid(2, 3);
    // The red value y * 10 + x names the source pixel, so a wrong row and a wrong column can be
    // told apart in a failure.
    for (int16_t y = 0; y < 3; ++y)
        for (int16_t x = 0; x < 2; ++x)
            grid.get_row(y)[x] = 0xFF000000u | static_cast<COLOUR>(y * 10 + x) << 16;
    grid.resample(5, 7, false);
    // Columns step 2/5: 0,0,0,1,1. Rows step 3/7: 0,0,0,1,1,2,2.
    const int rows[7] = {0, 0, 0, 1, 1, 2, 2}, cols[5] = {0, 0, 0, 1, 1};
    for (int16_t y = 0; y < 7; ++y)
        for (int16_t x = 0; x < 5; ++x)
            EXPECT_EQ(get_red(grid.get_row(y)[x]), rows[y] * 10 + cols[x]) << x << "," << y;
}

struct ASPECT_CASE
{
    int16_t w, h;
    int16_t expected_w, expected_h;
};

TEST(ImageScale, KeepAspectRatio)
{
    // A side of -1 stands for the present size. The side with the smaller ratio leads and the
    // other follows it: for 400 x 100 the ratios are 400/200 = 2 and 100/100 = 1, so the height
    // leads and the picture stays 200 x 100. The result thus fits inside the size asked for.
    const ASPECT_CASE cases[] = {
        {50, -1, 50, 25}, {100, 100, 100, 50},                       // width leads: 100/100 < 200/100
        {-1, 20, 40, 20}, {-1, -1, 200, 100},  {400, 100, 200, 100}, // height leads
    };
    for (const ASPECT_CASE& c : cases)
    {
        IMAGE im(200, 100);
        im.set_keep_aspect_ratio(true);
        im.resample(c.w, c.h, true);
        EXPECT_EQ(im.get_width(), c.expected_w) << c.w << "x" << c.h;
        EXPECT_EQ(im.get_height(), c.expected_h) << c.w << "x" << c.h;
    }
    IMAGE free_form(200, 100);
    free_form.resample(50, -1, true);
    EXPECT_EQ(free_form.get_width(), 50);
    EXPECT_EQ(free_form.get_height(), 100);
}

TEST(ImageScale, MaximumSizeIsKeptAndRespected)
{
    IMAGE im(200, 200);
    im.set_keep_aspect_ratio(true);
    im.set_maximum_size(100, 50);
    im.resample(100, -1, true); // width leads to 100 x 100, which breaks the height bound
    EXPECT_EQ(im.get_width(), 50);
    EXPECT_EQ(im.get_height(), 50);
    // The bounds outlive resample, unlike set_size, which puts them back to 0.
    EXPECT_EQ(im.get_maximum_width(), 100);
    EXPECT_EQ(im.get_maximum_height(), 50);

    IMAGE plain(10, 10);
    // A bound of 0 means no limit on that side, so the width is cut from 20 to 8 and the height
    // may reach 20.
    plain.set_maximum_size(8, 0);
    plain.resample(20, 20, false);
    EXPECT_EQ(plain.get_width(), 8);
    EXPECT_EQ(plain.get_height(), 20);
}

TEST(ImageScale, SameSizeLockedEmptyAndNegative)
{
    IMAGE im(4, 4);
    im.get_row(1)[1] = 0xFF123456u;
    // With both sides at -1 the pixels are left as they are, yet the whole picture is marked as
    // changed.
    im.resample(-1, -1, true);
    EXPECT_EQ(im.get_row(1)[1], 0xFF123456u);
    EXPECT_EQ(im.get_changed_left(), 0);
    EXPECT_EQ(im.get_changed_bottom(), 3);

    im.set_size_locked(true);
    im.resample(8, 8, true);
    EXPECT_EQ(im.get_width(), 4);
    im.set_size_locked(false);

    // Of the negative sizes -1 has a meaning of its own; with -5 the call leaves the picture
    // alone, even though the height is valid.
    im.resample(-5, 8, true);
    EXPECT_EQ(im.get_width(), 4);

    IMAGE empty;
    // There is nothing to sample from, so the picture takes the new size with zeroed pixels.
    empty.resample(10, 10, true);
    EXPECT_EQ(empty.get_width(), 10);
    EXPECT_EQ(empty.get_height(), 10);
    EXPECT_EQ(empty.get_row(9)[9], 0u);

    im.resample(0, 5, true);
    EXPECT_FALSE(im.has_pixels());
}

TEST(ImageScale, ResampleDefaultFollowsFastScaling)
{
    fast_image_scaling = false;
    IMAGE* smooth = row_of_reds({200, 100});
    smooth->resample_default(4, 1);
    EXPECT_EQ(reds_of(*smooth), (std::vector<int>{200, 175, 125, 100}));
    delete smooth;
    fast_image_scaling = true;
    IMAGE* fast = row_of_reds({200, 100});
    fast->resample_default(4, 1);
    EXPECT_EQ(reds_of(*fast), (std::vector<int>{200, 200, 100, 100}));
    delete fast;
    // The flag is global and would change how later tests in the same process scale. The checks
    // above do not leave the test when they fail, so this line is still reached.
    reset_fast_image_scaling();
}

TEST(ImageRotate, QuarterTurnAndHalfTurn)
{
    // old pixel (x, y) holds y * 3 + x + 1
    auto make = [](IMAGE& im)
    {
        im.set_size(3, 2);
        for (int16_t y = 0; y < 2; ++y)
            for (int16_t x = 0; x < 3; ++x)
                im.get_row(y)[x] = 0xFF000000u | static_cast<COLOUR>(y * 3 + x + 1);
    };
    IMAGE half;
    make(half);
    half.rotate_degrees(180.0f);
    ASSERT_EQ(half.get_width(), 3);
    ASSERT_EQ(half.get_height(), 2);
    for (int16_t y = 0; y < 2; ++y)
        for (int16_t x = 0; x < 3; ++x)
            EXPECT_EQ(half.get_row(y)[x], 0xFF000000u | static_cast<COLOUR>((1 - y) * 3 + (2 - x) + 1));

    IMAGE quarter;
    make(quarter);
    // The angle is a quarter turn as near as a float can hold it. The sides must still swap to
    // exactly 2 x 3 and the pixels must be moved unmixed. New (0, 0) takes old (0, 1), value 4:
    // the bottom left corner goes to the top left, a clockwise turn.
    quarter.rotate(1.5707963f);
    ASSERT_EQ(quarter.get_width(), 2);
    ASSERT_EQ(quarter.get_height(), 3);
    // new (j, i) = old (i, h - 1 - j)
    for (int16_t i = 0; i < 3; ++i)
        for (int16_t j = 0; j < 2; ++j)
            EXPECT_EQ(quarter.get_row(i)[j], 0xFF000000u | static_cast<COLOUR>((1 - j) * 3 + i + 1))
                << j << "," << i;

    IMAGE empty;
    empty.rotate(1.0f);
    EXPECT_FALSE(empty.has_pixels());
}
} // namespace
