/*
 * Paints scroll bars straight into the screen image and reads single pixels back, to tell painted
 * colours, pictures and pressed buttons apart. The fixture builds a bar on its own value, and
 * paint() renders it without running a frame, so states the tests set by hand, such as repeat_mode
 * or enabled, reach the renderer unchanged. Sample points are taken relative to the slider
 * position the bar itself reports.
 */
#include "gui/headless_gui.h"

#include "common/test_support.h"
#include "gui/core/shaded_box.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/widgets/wm_value.h"
#include "platform/folder.h"
#include "platform/image_cache.h"

namespace
{
using kwel_test::HEADLESS_GUI;

// The two colours differ in every channel, so a sample cannot be mistaken for the other part. They
// are masked with 0xFFFFFF in the checks because pixel() returns no alpha.
constexpr COLOUR bar_colour = 0xFF204080u;
constexpr COLOUR slider_colour = 0xFF80C020u;

class ScrollBarRender : public HEADLESS_GUI
{
  protected:
    WM_SCROLLBAR* add(int32_t orientation)
    {
        value.type = INT_S32_TYPE;
        value.set_long(value.minimum, 0);
        value.set_long(value.maximum, 100);
        value.set_value(100);
        // The bar is given the address of the fixture's value and not a copy, so a later
        // value.set_value is visible to it.
        auto* bar = new WM_SCROLLBAR(50, 20, 69, 219, 20, 16, &value, orientation, 0, bar_colour, slider_colour,
                                     0xFF808080u, 0xFFFFFFFFu, true, nullptr, 0, 0);
        manager->get_area_container(2)->add_object(bar, false);
        return bar;
    }
    void paint(WM_SCROLLBAR* bar)
    {
        // A leftover clip could keep parts of the bar from being drawn, and leftover pixels could
        // pass for new ones, so both are reset before each render.
        get_screen_image(0)->reset_clip();
        get_screen_image(0)->clear(COLOUR_BLACK, true);
        bar->render();
    }
    WM_VALUE value;
};

TEST_F(ScrollBarRender, PaintedSliderSitsAtItsPosition)
{
    WM_SCROLLBAR* bar = add(WM_SCROLLBAR_VERTICAL);
    paint(bar);
    // At the maximum the slider is at the top end of its travel, which leaves bar below it: P + 10
    // falls on the slider and P + 60 beyond it.
    const int16_t P = bar->get_slider_position(100);
    EXPECT_EQ(pixel(60, static_cast<int16_t>(P + 10)), slider_colour & 0xFFFFFF);
    EXPECT_EQ(pixel(60, static_cast<int16_t>(P + 60)), bar_colour & 0xFFFFFF);
}

TEST_F(ScrollBarRender, ImagesOnlyWhenTheSetIsUsable)
{
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(kwel_test::make_temp_folder("bar_pictures").c_str()));
    set_path_variable("$BAR_TEST_PICTURES", folder);
    // Each picture is a single flat colour, so the expected pixel is the same wherever in the 4 x
    // 4 picture it comes from.
    IMAGE picture(4, 4);
    picture.clear(0xFF112233u, true);
    ASSERT_TRUE(picture.save_png_file(&folder, "bar.png"));
    picture.clear(0xFF445566u, true);
    ASSERT_TRUE(picture.save_png_file(&folder, "slider.png"));
    {
        WM_SCROLLBAR* bar = add(WM_SCROLLBAR_VERTICAL);
        auto load = [&](int slot, const char* name) {
            bar->images[slot].set_cache(&get_image_cache());
            // A failing ASSERT leaves only the lambda, not the test, so the later pixel checks
            // still run.
            ASSERT_TRUE(bar->images[slot].load("$BAR_TEST_PICTURES", name, IMAGE_CACHE_NO_PLACEHOLDER));
        };
        load(WM_SB_BAR, "bar");
        load(WM_SB_SLIDER_UP, "slider");
        // Without a slider-down picture the bar is painted.
        paint(bar);
        const int16_t P = bar->get_slider_position(100);
        EXPECT_EQ(pixel(60, static_cast<int16_t>(P + 60)), bar_colour & 0xFFFFFF);
        load(WM_SB_SLIDER_DOWN, "slider");
        paint(bar);
        EXPECT_EQ(pixel(60, static_cast<int16_t>(P + 60)), 0x112233u);
        EXPECT_EQ(pixel(60, static_cast<int16_t>(P + 10)), 0x445566u);
        // Disabled without a disabled picture: the normal bar picture.
        bar->enabled = false;
        paint(bar);
        EXPECT_EQ(pixel(60, static_cast<int16_t>(P + 60)), 0x112233u);
        // The bar lets go of its pictures first, so that the purge finds them idle and they do not
        // stay cached for other tests.
        bar->release_images();
    }
    get_image_cache().purge_idle();
    remove_path_variable("$BAR_TEST_PICTURES");
}

TEST_F(ScrollBarRender, HeldMoreButtonIsIndented)
{
    WM_SCROLLBAR* bar = add(WM_SCROLLBAR_VERTICAL_BUTTONS);
    // At the minimum the slider is at the far end from the sampled top button, and last_value is
    // set to match so that the bar has no change pending.
    value.set_value(0);
    bar->last_value = 0;
    paint(bar);
    const COLOUR top_left_up = pixel(52, 22);
    bar->repeat_mode = WM_STEP_LINE_MORE;
    paint(bar);
    // Same point as before, two pixels in from the corner of the top button: only the bevel of a
    // pressed button can make it differ.
    const COLOUR top_left_held = pixel(52, 22);
    EXPECT_NE(top_left_up, top_left_held);
    // A held page step presses no button.
    bar->repeat_mode = WM_STEP_PAGE_MORE;
    paint(bar);
    EXPECT_EQ(pixel(52, 22), top_left_up);
}
} // namespace
