// Box borders in every shading type, their bevel colours, rounded corners, and the
// background fill that widgets draw under them.
#include <gtest/gtest.h>

#include <string>

#include "common/test_support.h"
#include "gui/core/shaded_box.h"
#include "gui/core/wm_style_set.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/image_frame_set.h"

namespace
{
constexpr COLOUR background = 0xFF102030u;
constexpr COLOUR dark_default = 0xFF808080u;
constexpr COLOUR light_default = 0xFFFFFFFFu;
constexpr COLOUR middle = 0xFF000000u;
constexpr COLOUR outline = 0xFFFFFF00u;

class ShadedBoxTest : public ::testing::Test
{
  protected:
    IMAGE image{40, 30};

    void SetUp() override
    {
        reset_shading_settings();
        image.clear(background, true);
    }
    void TearDown() override { reset_shading_settings(); }

    COLOUR at(int x, int y) { return image.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)); }

    // The running application derives every bevel from the box's own colour.
    static void use_application_settings()
    {
        shading_dark_colour = COLOUR_INVISIBLE;
        shading_light_colour = COLOUR_INVISIBLE;
    }
};

TEST_F(ShadedBoxTest, BevelFromAGreyBase)
{
    use_application_settings();
    draw_shaded_box(&image, 0, 0, 9, 9, 0x000F, 0xFF808080u, 4, -1);
    const COLOUR light = 0xFFA6A6A6u; // 128 * 130 / 100 = 166
    const COLOUR dark = 0xFF595959u;  // 128 * 70 / 100 = 89
    EXPECT_EQ(at(5, 0), light);
    EXPECT_EQ(at(0, 5), light);
    EXPECT_EQ(at(0, 0), light);
    EXPECT_EQ(at(5, 9), dark);
    EXPECT_EQ(at(9, 5), dark);
    // Right and bottom are drawn last, so the two shared corners are dark.
    EXPECT_EQ(at(9, 0), dark);
    EXPECT_EQ(at(0, 9), dark);
    EXPECT_EQ(at(5, 5), background);
    EXPECT_EQ(at(10, 5), background);

    // Indented: the colours change sides.
    image.clear(background, true);
    draw_shaded_box(&image, 0, 0, 9, 9, 0x800F, 0xFF808080u, 4, -1);
    EXPECT_EQ(at(5, 0), dark);
    EXPECT_EQ(at(0, 5), dark);
    EXPECT_EQ(at(5, 9), light);
    EXPECT_EQ(at(9, 5), light);
}

struct RING_CASE
{
    WM_SHADING_TYPE type;
    int16_t width;
    std::vector<COLOUR> top;    // down the middle column from the top edge
    std::vector<COLOUR> bottom; // up the middle column from the bottom edge
};

TEST_F(ShadedBoxTest, RingsOfEveryShadingType)
{
    const RING_CASE cases[] = {
        {0, 0, {}, {}},
        {2, 3, {dark_default, middle, light_default}, {light_default, middle, dark_default}},
        {3, 1, {outline}, {outline}},
        {4, 1, {light_default}, {dark_default}},
        {5, 2, {outline, light_default}, {outline, dark_default}},
        {6, 2, {light_default, light_default}, {dark_default, dark_default}},
        {7, 3, {outline, light_default, light_default}, {outline, dark_default, dark_default}},
        {8, 3, {light_default, light_default, light_default}, {dark_default, dark_default, dark_default}},
        {9, 4, {outline, light_default, light_default, light_default},
         {outline, dark_default, dark_default, dark_default}},
        {10, 0, {}, {}},
        {-3, 0, {}, {}},
    };
    for (const RING_CASE& c : cases)
    {
        SCOPED_TRACE("type " + std::to_string(c.type));
        image.clear(background, true);
        EXPECT_EQ(get_shading_border_width(c.type), c.width);
        draw_shaded_box(&image, 2, 2, 21, 21, 0x000F, 0xFF808080u, c.type, -1);
        for (int k = 0; k < 5; ++k)
        {
            const COLOUR top = k < c.width ? c.top[static_cast<size_t>(k)] : background;
            const COLOUR bottom = k < c.width ? c.bottom[static_cast<size_t>(k)] : background;
            EXPECT_EQ(at(11, 2 + k), top) << "top ring " << k;
            EXPECT_EQ(at(11, 21 - k), bottom) << "bottom ring " << k;
            // Left takes the top's colours, right the bottom's.
            EXPECT_EQ(at(2 + k, 11), top) << "left ring " << k;
            EXPECT_EQ(at(21 - k, 11), bottom) << "right ring " << k;
        }
        EXPECT_EQ(at(1, 1), background);
        EXPECT_EQ(at(22, 22), background);
    }
}

TEST_F(ShadedBoxTest, TypeOneResolvesThroughTheObjectThenTheDefault)
{
    EXPECT_EQ(resolve_shading_type(1, 1), 6);
    EXPECT_EQ(resolve_shading_type(1, 3), 3);
    EXPECT_EQ(resolve_shading_type(5, 3), 5);
    EXPECT_EQ(get_shading_border_width(1), 2);

    draw_shaded_box(&image, 0, 0, 9, 9, 0x000F, 0xFF808080u, 1, -1); // object type 1: the default 6
    EXPECT_EQ(at(5, 0), light_default);
    EXPECT_EQ(at(5, 1), light_default);
    EXPECT_EQ(at(5, 2), background);

    image.clear(background, true);
    draw_shaded_box(&image, 0, 0, 9, 9, 0x000F, 0xFF808080u, 1, -1, 3); // the object's own type
    EXPECT_EQ(at(5, 0), outline);
    EXPECT_EQ(at(5, 1), background);

    default_shading_type = 1; // a default of 1 as well: nothing
    EXPECT_EQ(get_shading_border_width(1), 0);
    image.clear(background, true);
    draw_shaded_box(&image, 0, 0, 9, 9, 0x000F, 0xFF808080u, 1, -1);
    EXPECT_EQ(at(5, 0), background);
}

TEST(ShadingColours, ComeFromTheBorderTheSettingsOrTheBase)
{
    reset_shading_settings();
    COLOUR dark = 0, light = 0;
    // The toolkit's colours win over the base.
    get_shading_colours(COLOUR_INVISIBLE, 0xFF646464u, &dark, &light);
    EXPECT_EQ(dark, dark_default);
    EXPECT_EQ(light, light_default);
    // An own border colour wins over everything.
    get_shading_colours(0x80646464u, 0xFF202020u, &dark, &light);
    EXPECT_EQ(dark, 0x80464646u);
    EXPECT_EQ(light, 0x80828282u);

    shading_dark_colour = COLOUR_INVISIBLE;
    shading_light_colour = COLOUR_INVISIBLE;
    // From the base: 200 * 1.3 is capped at 255, and the base's alpha stays.
    get_shading_colours(COLOUR_INVISIBLE, 0x90C8C8C8u, &dark, &light);
    EXPECT_EQ(dark, 0x908C8C8Cu);
    EXPECT_EQ(light, 0x90FFFFFFu);
    // Nothing visible anywhere: grey and white.
    get_shading_colours(COLOUR_INVISIBLE, COLOUR_INVISIBLE, &dark, &light);
    EXPECT_EQ(dark, 0xFF808080u);
    EXPECT_EQ(light, 0xFFFFFFFFu);
    reset_shading_settings();
}

TEST_F(ShadedBoxTest, OnlyTheFlaggedSidesAreDrawn)
{
    draw_shaded_box(&image, 0, 0, 9, 9, 0x0005, 0xFF808080u, 3, -1); // top and left
    EXPECT_EQ(at(5, 0), outline);
    EXPECT_EQ(at(0, 5), outline);
    EXPECT_EQ(at(5, 9), background);
    EXPECT_EQ(at(9, 5), background);

    image.clear(background, true);
    draw_shaded_box(&image, 0, 0, 9, 9, 0x0001, 0xFF808080u, 5, -1); // top only: outline and bevel
    EXPECT_EQ(at(5, 0), outline);
    EXPECT_EQ(at(5, 1), light_default);
    EXPECT_EQ(at(0, 5), background);
    EXPECT_EQ(at(1, 5), background);
    EXPECT_EQ(at(5, 9), background);
    EXPECT_EQ(at(5, 8), background);
}

TEST_F(ShadedBoxTest, RoundedCornerShortensItsLinesAndDrawsAnArc)
{
    // Top side with a rounded top-right corner of radius 5.
    draw_shaded_box(&image, 0, 0, 29, 19, 0x0021, 0xFF808080u, 3, 5);
    EXPECT_EQ(at(24, 0), outline); // where the line meets the arc
    EXPECT_EQ(at(29, 0), background);
    EXPECT_EQ(at(29, 5), outline); // the arc reaches the right edge five rows down
    EXPECT_EQ(at(29, 10), background); // no right side
    EXPECT_EQ(at(29, 19), background); // no bottom-right arc
    EXPECT_EQ(at(0, 0), outline);      // square top-left corner

    // Radius -1 on a 30 x 12 box: min(10, 4) = 4.
    image.clear(background, true);
    draw_shaded_box(&image, 0, 0, 29, 11, 0x0015, 0xFF808080u, 3, -1);
    EXPECT_EQ(at(3, 0), background);
    EXPECT_EQ(at(4, 0), outline);
    EXPECT_EQ(at(5, 0), outline);
    EXPECT_EQ(at(0, 4), outline);
    EXPECT_EQ(at(0, 3), background);
    EXPECT_EQ(at(0, 0), background);
}

TEST_F(ShadedBoxTest, TypeTwoIsDarkAllRoundWhenRounded)
{
    draw_shaded_box(&image, 0, 0, 29, 19, 0x000F, 0xFF808080u, 2, -1);
    EXPECT_EQ(at(15, 19), light_default);
    EXPECT_EQ(at(29, 10), light_default);

    image.clear(background, true);
    draw_shaded_box(&image, 0, 0, 29, 19, 0x001F, 0xFF808080u, 2, 3);
    EXPECT_EQ(at(15, 0), dark_default);
    EXPECT_EQ(at(15, 19), dark_default);
    EXPECT_EQ(at(29, 10), dark_default);
    EXPECT_EQ(at(15, 1), middle);
    EXPECT_EQ(at(15, 18), middle);
}

TEST_F(ShadedBoxTest, InvisibleRingColoursDrawNothing)
{
    shading_outline_colour = COLOUR_INVISIBLE;
    shading_middle_colour = COLOUR_INVISIBLE;
    draw_shaded_box(&image, 0, 0, 9, 9, 0x000F, 0xFF808080u, 3, -1);
    EXPECT_EQ(at(5, 0), background);
    draw_shaded_box(&image, 0, 0, 9, 9, 0x001F, 0xFF808080u, 2, -1);
    EXPECT_EQ(at(5, 1), background);
    EXPECT_EQ(at(5, 0), dark_default);
}

TEST_F(ShadedBoxTest, BackgroundFills)
{
    // Solid.
    fill_box_background(&image, 0, 0, 9, 9, nullptr, 0, 0xFFC86432u, COLOUR_INVISIBLE, 0x000F, -1);
    EXPECT_EQ(at(0, 0), 0xFFC86432u);
    EXPECT_EQ(at(9, 9), 0xFFC86432u);
    EXPECT_EQ(at(10, 10), background);

    // Horizontal and vertical fading run from the fill colour to the fading colour.
    fill_box_background(&image, 0, 0, 10, 10, nullptr, ssf_hfading, 0xFF000000u, 0xFFC8C8C8u, 0x000F, -1);
    EXPECT_EQ(at(0, 5), 0xFF000000u);
    EXPECT_EQ(at(10, 5), 0xFFC8C8C8u);
    fill_box_background(&image, 0, 0, 10, 10, nullptr, ssf_vfading, 0xFF000000u, 0xFFC8C8C8u, 0x000F, -1);
    EXPECT_EQ(at(5, 0), 0xFF000000u);
    EXPECT_EQ(at(5, 10), 0xFFC8C8C8u);

    // Darkened: what lies beneath shows through at half strength, whatever the colour.
    image.clear(0xFFC86432u, true);
    fill_box_background(&image, 0, 0, 9, 9, nullptr, ssf_darkened_background, 0xFFFFFFFFu, COLOUR_INVISIBLE,
                        0x000F, -1);
    EXPECT_EQ(at(5, 5), 0xFF643219u);
    EXPECT_EQ(at(10, 10), 0xFFC86432u);

    // Invisible fill: nothing.
    image.clear(background, true);
    fill_box_background(&image, 0, 0, 9, 9, nullptr, 0, COLOUR_INVISIBLE, COLOUR_INVISIBLE, 0x000F, -1);
    EXPECT_EQ(at(5, 5), background);

    // Rounded corners (border bits 4 to 7) shape the fill.
    fill_box_background(&image, 0, 0, 29, 29, nullptr, 0, 0xFFC86432u, COLOUR_INVISIBLE, 0x001F, 6);
    EXPECT_EQ(at(0, 0), background);  // rounded top-left
    EXPECT_EQ(at(29, 0), 0xFFC86432u); // square top-right
    EXPECT_EQ(at(15, 15), 0xFFC86432u);
}

TEST_F(ShadedBoxTest, LoadedFramePicturesReplaceTheFill)
{
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(kwel_test::make_temp_folder("box_frames").c_str()));
    set_path_variable("$BOX_TEST_PICTURES", folder);
    IMAGE picture(4, 4);
    picture.clear(0xFF336699u, true);
    ASSERT_TRUE(picture.save_png_file(&folder, "panel.png"));
    {
        IMAGE_FRAME_SET frames(&get_image_cache());
        ASSERT_TRUE(frames.load("$BOX_TEST_PICTURES", "panel", IMAGE_CACHE_NO_PLACEHOLDER));
        fill_box_background(&image, 0, 0, 9, 9, &frames, ssf_darkened_background, 0xFFC86432u, COLOUR_INVISIBLE,
                            0x000F, -1);
        EXPECT_EQ(at(0, 0), 0xFF336699u); // stretched over the whole box
        EXPECT_EQ(at(9, 9), 0xFF336699u);
        EXPECT_EQ(at(10, 10), background);

        // A set without its middle picture falls back to the fill.
        IMAGE_FRAME_SET empty(&get_image_cache());
        fill_box_background(&image, 0, 0, 9, 9, &empty, 0, 0xFFC86432u, COLOUR_INVISIBLE, 0x000F, -1);
        EXPECT_EQ(at(5, 5), 0xFFC86432u);
        frames.release();
    }
    get_image_cache().purge_idle();
    remove_path_variable("$BOX_TEST_PICTURES");
}

TEST(StyleBorderFlags, IndentOutstandingOrNone)
{
    uint16_t flags = 0;
    EXPECT_TRUE(get_style_border_flags(ssf_indent_border, 0x000F, &flags));
    EXPECT_EQ(flags, 0x800F);
    EXPECT_TRUE(get_style_border_flags(ssf_outstanding_border, 0x800F, &flags));
    EXPECT_EQ(flags, 0x000F);
    EXPECT_FALSE(get_style_border_flags(ssf_draw_border, 0x000F, &flags));
}
} // namespace
