// IMAGE: smooth and nearest-neighbour rescaling, aspect ratio and bounds, rotation.
#include <gtest/gtest.h>

#include <vector>

#include "platform/c2_pass_scale.h"
#include "platform/image.h"

namespace
{
IMAGE* row_of_reds(std::vector<int> reds)
{
    IMAGE* im = new IMAGE(static_cast<int16_t>(reds.size()), 1);
    for (size_t i = 0; i < reds.size(); ++i)
        im->get_row(0)[i] = 0xFF000000u | static_cast<COLOUR>(reds[i]) << 16;
    return im;
}

std::vector<int> reds_of(const IMAGE& im, int16_t row = 0)
{
    std::vector<int> out;
    for (int16_t x = 0; x < im.get_width(); ++x)
        out.push_back(get_red(im.get_row(row)[x]));
    return out;
}

TEST(ImageScale, SmoothMagnifiesWithTheTent)
{
    IMAGE* im = row_of_reds({200, 100});
    im->resample(4, 1, true);
    EXPECT_EQ(reds_of(*im), (std::vector<int>{200, 150, 100, 100}));
    // Each term is truncated: two halves of 255 give 127 + 127.
    EXPECT_EQ(get_alpha(im->get_row(0)[0]), 255);
    EXPECT_EQ(get_alpha(im->get_row(0)[1]), 254);
    delete im;
}

TEST(ImageScale, SmoothMinifiesWithTheWideTent)
{
    IMAGE* im = row_of_reds({0, 100, 200, 100});
    im->resample(2, 1, true);
    EXPECT_EQ(reds_of(*im), (std::vector<int>{33, 150}));
    delete im;
}

TEST(ImageScale, AllFourChannelsAndBothPasses)
{
    // 2 x 2 to 3 x 3 (odd size): every channel goes through both passes.
    IMAGE im(2, 2);
    im.get_row(0)[0] = 0x00000000u;
    im.get_row(0)[1] = 0xC8C8C8C8u;
    im.get_row(1)[0] = 0x64646464u;
    im.get_row(1)[1] = 0xFFFFFFFFu;
    im.resample(3, 3, true);
    ASSERT_EQ(im.get_width(), 3);
    ASSERT_EQ(im.get_stride(), 4);
    // Scale 1.5: centres 0, 2/3, 4/3 map onto weights (1, 0), (1/3, 2/3), (0, 1); rows
    // first (0, 133, 200 and 100, 33 + 170, 255), then columns.
    const COLOUR expected[3][3] = {{0x00000000u, 0x85858585u, 0xC8C8C8C8u},
                                   {0x42424242u, 0xB3B3B3B3u, 0xECECECECu},
                                   {0x64646464u, 0xCBCBCBCBu, 0xFFFFFFFFu}};
    for (int16_t y = 0; y < 3; ++y)
        for (int16_t x = 0; x < 3; ++x)
            EXPECT_EQ(im.get_row(y)[x], expected[y][x]) << x << "," << y;
}

TEST(ImageScale, WeightTableOfTheTent)
{
    C2PassScale<CBilinearFilter> scaler;
    const auto table = scaler.compute_weights(2, 4, 0.5);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].left, 0);
    EXPECT_EQ(table[0].right, 2);
    EXPECT_NEAR(table[0].weights[0], 2.0 / 3, 1e-12);
    EXPECT_NEAR(table[0].weights[1], 1.0 / 3, 1e-12);
    EXPECT_NEAR(table[0].weights[2], 0.0, 1e-12);
    EXPECT_EQ(table[1].left, 0);
    EXPECT_EQ(table[1].right, 3);
    EXPECT_NEAR(table[1].weights[2], 0.5, 1e-12);
}

TEST(ImageScale, ProgressCallbackCanStop)
{
    C2PassScale<CBilinearFilter> scaler([](uint8_t percent) { return percent < 50; });
    uint32_t source[4] = {1, 2, 3, 4}, target[16] = {};
    EXPECT_EQ(scaler.scale(source, 2, 2, 2, target, 4, 4, 4), nullptr);
    EXPECT_TRUE(scaler.aborted);
}

TEST(ImageScale, NearestNeighbourFixedPoint)
{
    IMAGE* im = row_of_reds({10, 20, 30});
    im->resample(2, 1, false); // step 98304: columns 0 and 1
    EXPECT_EQ(reds_of(*im), (std::vector<int>{10, 20}));
    delete im;

    IMAGE grid(2, 3);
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
    EXPECT_EQ(im.get_maximum_width(), 100);
    EXPECT_EQ(im.get_maximum_height(), 50);

    IMAGE plain(10, 10);
    plain.set_maximum_size(8, 0);
    plain.resample(20, 20, false);
    EXPECT_EQ(plain.get_width(), 8);
    EXPECT_EQ(plain.get_height(), 20);
}

TEST(ImageScale, SameSizeLockedEmptyAndNegative)
{
    IMAGE im(4, 4);
    im.get_row(1)[1] = 0xFF123456u;
    im.resample(-1, -1, true);
    EXPECT_EQ(im.get_row(1)[1], 0xFF123456u);
    EXPECT_EQ(im.get_changed_left(), 0);
    EXPECT_EQ(im.get_changed_bottom(), 3);

    im.set_size_locked(true);
    im.resample(8, 8, true);
    EXPECT_EQ(im.get_width(), 4);
    im.set_size_locked(false);

    im.resample(-5, 8, true);
    EXPECT_EQ(im.get_width(), 4);

    IMAGE empty;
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
    EXPECT_EQ(reds_of(*smooth), (std::vector<int>{200, 150, 100, 100}));
    delete smooth;
    fast_image_scaling = true;
    IMAGE* fast = row_of_reds({200, 100});
    fast->resample_default(4, 1);
    EXPECT_EQ(reds_of(*fast), (std::vector<int>{200, 200, 100, 100}));
    delete fast;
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
