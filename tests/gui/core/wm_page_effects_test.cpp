/*
 * Runs page transition effects on a clock that moves when the test moves it. The hook installed by
 * the fixture is called once for a step: it records the step value and the time, then advances the
 * clock by the next entry of the advance list. An effect therefore sees exactly the elapsed times
 * a test has laid out, and the tests compare the recorded values and the screen's pixels with
 * results worked out by hand.
 */
#include "gui/headless_gui.h"

#include <vector>

namespace
{
using kwel_test::HEADLESS_GUI;

std::vector<int32_t> g_steps;
std::vector<uint32_t> g_clock_at_step;
// Milliseconds the clock moves after each step (the last entry repeats).
std::vector<uint32_t> g_advance;
std::vector<COLOUR> g_mid_pixels;

// Runs after the step has been drawn, so the pixels read here already show that step. It is a
// plain function without a context argument, which is why the records are globals.
void record_step(int32_t value)
{
    g_steps.push_back(value);
    g_clock_at_step.push_back(get_milliseconds());
    if (g_steps.size() == 2)
        g_mid_pixels = {get_screen_image(0)->get_pixel(0, 0), get_screen_image(0)->get_pixel(1, 0),
                        get_screen_image(0)->get_pixel(0, 1), get_screen_image(0)->get_pixel(1, 1)};
    // Fill the advance list before an effect starts, as an empty one has no last entry to repeat.
    // With {0, 0, 100000}, the third step and those after it use index 2.
    const size_t i = std::min(g_steps.size() - 1, g_advance.size() - 1);
    advance_milliseconds_clock(g_advance[i]);
    ASSERT_LT(g_steps.size(), 1000u) << "the effect never ends";
}

class PageEffects : public HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        g_steps.clear();
        g_clock_at_step.clear();
        g_mid_pixels.clear();
        page_effect_step_hook = record_step;
    }
    void TearDown() override
    {
        // The hook is a global pointer, so it is taken out before the next test can run an effect.
        page_effect_step_hook = nullptr;
        HEADLESS_GUI::TearDown();
    }
};

TEST_F(PageEffects, StillClockHoldsTheFirstStepAndAJumpEndsIt)
{
    get_screen_image(0)->clear(0xFF406080u, true);
    g_advance = {0, 0, 100000};
    manager->fade_to_black();
    EXPECT_EQ(g_steps, (std::vector<int32_t>{0, 0, 0, 255}));
    EXPECT_EQ(pixel(5, 5), 0u);

    g_steps.clear();
    // Half of the 700 ms gives 255 * 350 / 700 = 127 in whole numbers.
    g_advance = {350};
    get_screen_image(0)->clear(0xFF406080u, true);
    manager->fade_to_black();
    EXPECT_EQ(g_steps, (std::vector<int32_t>{0, 127, 255}));
}

TEST_F(PageEffects, EveryEffectEndsWithTheClock)
{
    for (WM_RESULT_CODE code = 11; code <= 17; ++code)
    {
        g_steps.clear();
        g_advance = {100};
        const uint32_t start = get_milliseconds();
        manager->show_areas_with_effect(code, 0);
        const uint32_t took = get_milliseconds() - start;
        // 700 ms (two halves of 350 for 14 and 15); each run ends one step past its time.
        EXPECT_GE(took, 700u) << code;
        // The clock also moves after the final step. One run ends at 700 and leaves 800; a half of
        // 350 ends at 400 and leaves 500, so two take 1000.
        EXPECT_LE(took, (code == 14 || code == 15) ? 1000u : 800u) << code;
        EXPECT_EQ(manager->transition_time, 700) << code;
    }
}

TEST_F(PageEffects, ThroughBlackRunsTwoHalvesAndRestoresTheTime)
{
    g_advance = {50};
    manager->show_areas_through_black(0);
    // Each half: 0, 36, ... up to 255 at 350 ms.
    ASSERT_EQ(g_steps.size(), 16u);
    EXPECT_EQ(g_steps[7], 255);
    EXPECT_EQ(g_clock_at_step[7] - g_clock_at_step[0], 350u);
    EXPECT_EQ(g_steps[8], 0);
    EXPECT_EQ(manager->transition_time, 700);
}

TEST_F(PageEffects, ZeroTimeShowsTheEndAtOnce)
{
    manager->transition_time = 0;
    get_screen_image(0)->clear(0xFF406080u, true);
    g_advance = {0};
    manager->fade_to_black();
    EXPECT_EQ(g_steps.size(), 1u);
    EXPECT_EQ(pixel(3, 3), 0u);
    manager->transition_time = 1;
    g_steps.clear();
    manager->show_areas_through_grey(0); // 1 halved is 0
    EXPECT_EQ(manager->transition_time, 1);
}

TEST_F(PageEffects, GreyRuleOnFourPixels)
{
    ASSERT_TRUE(open_headless_screen(2, 2));
    IMAGE* screen = get_screen_image(0);
    const COLOUR colours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF102030u, 0xFFFFFFFFu};
    const int16_t at[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i)
        screen->fill_rect(at[i][0], at[i][1], at[i][0], at[i][1], colours[i], false);
    manager->transition_time = 700;
    g_advance = {350};
    manager->fade_to_grey();
    // This effect reports elapsed milliseconds, not a level up to 255.
    ASSERT_EQ(g_steps, (std::vector<int32_t>{0, 350, 700}));
    ASSERT_EQ(g_mid_pixels.size(), 4u);
    for (int i = 0; i < 4; ++i)
    {
        const int32_t c[3] = {static_cast<int32_t>((colours[i] >> 16) & 0xFF),
                              static_cast<int32_t>((colours[i] >> 8) & 0xFF), static_cast<int32_t>(colours[i] & 0xFF)};
        const int32_t g = (c[0] + c[1] + c[2]) / 3;
        COLOUR half = 0xFF000000u, grey = 0xFF000000u;
        for (int k = 0; k < 3; ++k)
        {
            // For 0xFF102030 the mean is 32, so halfway gives 24, 32 and 40, and the end gives 32
            // in all three channels.
            half |= static_cast<COLOUR>((c[k] + (g - c[k]) * 350 / 700) & 0xFF) << (16 - 8 * k);
            grey |= static_cast<COLOUR>(g) << (16 - 8 * k);
        }
        EXPECT_EQ(g_mid_pixels[i], half) << i;
        EXPECT_EQ(screen->get_pixel(at[i][0], at[i][1]), grey) << i;
    }
}
} // namespace
