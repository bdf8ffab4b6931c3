#include "gui/headless_gui.h"

#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_dialog.h"
#include "platform/platform_poll.h"

namespace
{
using kwel_test::HEADLESS_GUI;

class Dialog : public HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        reset_default_transitions();
        WM_DIALOG::reset_defaults();
    }
    void TearDown() override
    {
        HEADLESS_GUI::TearDown();
        reset_default_transitions();
    }
    WM_DIALOG* open(int16_t px, int16_t py, int16_t w, int16_t h, uint16_t flags, const char* title = "Trade")
    {
        WM_TRANSITION t{flags, 300, 1000, 192};
        auto* d = new WM_DIALOG(px, py, w, h, title, nullptr, nullptr, nullptr, &t);
        manager->get_area_container(2)->add_top_level_object(d, false);
        return d;
    }
    // One top-level process pass at the set clock.
    WM_RESULT_CODE step(WM_DIALOG* d, uint32_t ms)
    {
        advance_milliseconds_clock(ms);
        return d->process(false);
    }
};

TEST_F(Dialog, MinusOneCentresOnScreenZero)
{
    ASSERT_TRUE(open_headless_screen(800, 600));
    struct CASE
    {
        int16_t w, h, x, y;
    } cases[] = {{400, 200, 200, 200}, {401, 201, 199, 199}, {800, 600, 0, 0}};
    for (const CASE& c : cases)
    {
        // The default transition does not slide: the dialog stands at its rest
        // position from the start, which get_x and get_y give.
        WM_DIALOG d(-1, -1, c.w, c.h, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(d.get_x(), c.x);
        EXPECT_EQ(d.get_y(), c.y);
        EXPECT_EQ(d.x, c.x);
        EXPECT_EQ(d.y, c.y);
        EXPECT_TRUE(d.at_slide_end());
    }
}

TEST_F(Dialog, LayoutWithAndWithoutTitle)
{
    const WM_TRANSITION still{};
    WM_DIALOG plain(10, 20, 200, 100, nullptr, nullptr, nullptr, nullptr, &still);
    const int16_t bw = plain.background_style.border_top_gap;
    EXPECT_EQ(plain.get_client_area()->y, 20 + bw);
    EXPECT_STREQ(plain.get_title(), "");
    EXPECT_FALSE(plain.title_contains_point(15, 22));
    EXPECT_EQ(plain.get_title_height(), bw);

    WM_DIALOG titled(10, 20, 200, 100, "Roster", nullptr, nullptr, nullptr, &still);
    ASSERT_NE(titled.title, nullptr);
    EXPECT_STREQ(titled.get_title(), "Roster");
    EXPECT_EQ(titled.get_client_area()->y, 20 + titled.get_title_height());
    titled.set_title("Lineup");
    EXPECT_STREQ(titled.get_title(), "Lineup");
    // Moving keeps title and client area in place relative to the dialog.
    titled.move_to(50, 60);
    EXPECT_EQ(titled.title->x, 50 + titled.background_style.border_left_gap);
    EXPECT_EQ(titled.get_client_area()->y, 60 + titled.get_title_height());
}

TEST_F(Dialog, CloseWithoutTransitionsAnswersFourAtTheNextProcess)
{
    WM_DIALOG* d = open(20, 20, 100, 80, 0);
    frame();
    d->close(true);
    EXPECT_EQ(d->process(false), WM_RESULT_CLOSE_TOP_LEVEL);
    EXPECT_FALSE(d->visible);
    // Through the top-level pass it is removed and deleted.
    WM_DIALOG* e = open(20, 20, 100, 80, 0);
    frame();
    e->close(true);
    ASSERT_EQ(top_level_list.size(), 2u);
    frame();
    ASSERT_EQ(top_level_list.size(), 1u);
    EXPECT_EQ(top_level_list[0], d);
}

TEST_F(Dialog, SlideOutToTheTopEdgeStandsAtZeroAtHalfTime)
{
    ASSERT_TRUE(open_headless_screen(800, 600));
    WM_DIALOG* d = open(100, 200, 300, 200, tf_slide_out | tf_top | tf_screen_edge);
    frame();
    d->close(false);
    EXPECT_EQ(d->slide_to_y, -200);
    EXPECT_EQ(step(d, 0), 1); // starts the clock
    EXPECT_EQ(step(d, 0), 0); // the other objects' turn
    EXPECT_EQ(step(d, 150), 1);
    EXPECT_EQ(d->y, 0);
    EXPECT_EQ(d->get_y(), 200); // the rest position
    step(d, 0);
    step(d, 100);
    EXPECT_EQ(d->y, -133);
    step(d, 0);
    // The slide ends and the dialog is hidden back at its rest position.
    EXPECT_EQ(step(d, 50), 1);
    EXPECT_FALSE(d->visible);
    EXPECT_EQ(d->y, 200);
}

TEST_F(Dialog, FadeDurations)
{
    WM_DIALOG* d = open(20, 20, 100, 80, tf_fade_in | tf_fade_out | tf_fade_up | tf_fade_down);
    struct CASE
    {
        uint8_t from, to;
        uint32_t duration;
    } cases[] = {{255, 192, 1000}, {192, 255, 1000}, {255, 0, 300}, {0, 255, 300}};
    for (const CASE& c : cases)
    {
        d->opacity = c.from;
        d->begin_fade(c.to);
        EXPECT_EQ(d->current_duration, c.duration) << int(c.from) << " to " << int(c.to);
        EXPECT_EQ(d->opacity, c.from); // animated
    }
    // Not animated without the flag: jumps.
    d->transition.flags = 0;
    d->opacity = 255;
    d->begin_fade(192);
    EXPECT_EQ(d->opacity, 192);
}

TEST_F(Dialog, SlideOutWithoutFadeOutShowsTheDialogOpaque)
{
    WM_DIALOG* d = open(20, 100, 100, 80, tf_slide_out | tf_bottom);
    frame();
    d->close(true);
    EXPECT_EQ(d->opacity, 255);
    EXPECT_EQ(d->target_opacity, 255);
    EXPECT_EQ(d->slide_to_y, 180);
    // Without a slide it would have been hidden at once.
    d->transition.flags = 0;
    d->hide(false, false);
    EXPECT_EQ(d->y, 100); // hide cuts the slide short
    EXPECT_EQ(d->opacity, d->target_opacity);
}

TEST_F(Dialog, TwoDialogsTakeTurns)
{
    WM_DIALOG* a = open(10, 10, 100, 80, tf_fade_in);
    WM_DIALOG* b = open(150, 10, 100, 80, tf_fade_in);
    frame();
    for (WM_DIALOG* d : {a, b})
    {
        d->opacity = 0;
        d->begin_fade(255);
        d->transition_turn = true;
    }
    WM_SCREEN_OBJECT root(true);
    EXPECT_EQ(root.process(true), 1); // a advances and ends the pass
    EXPECT_NE(a->start_time, 0u);
    EXPECT_EQ(b->start_time, 0u);
    EXPECT_EQ(root.process(true), 1); // a waits a turn, b advances
    EXPECT_NE(b->start_time, 0u);
    advance_milliseconds_clock(150);
    EXPECT_EQ(root.process(true), 1);
    EXPECT_EQ(a->opacity, 127);
    EXPECT_EQ(b->opacity, 0);
    // b skips the turn after its own advance, though a ended the pass in between.
    EXPECT_EQ(root.process(true), 0);
    EXPECT_EQ(root.process(true), 1); // a
    EXPECT_EQ(root.process(true), 1); // b
    EXPECT_EQ(b->opacity, 127);
}

TEST_F(Dialog, EveryFrameOfASlideAsksForTheNextOneAndARestingDialogAsksForNone)
{
    ASSERT_TRUE(open_headless_screen(800, 600));
    WM_DIALOG* d = open(100, 200, 300, 200, tf_slide_in | tf_top | tf_screen_edge);
    d->begin_slide(true);
    ASSERT_FALSE(d->at_slide_end());
    // The loop rests until input unless a frame asks for the next: both turns of the
    // slide (its own and the one it leaves to the others) must ask, or the dialog stands
    // still until the pointer moves.
    int frames = 0;
    for (; frames < 40 && !d->at_slide_end(); ++frames)
    {
        reset_platform_poll_state();
        step(d, frames % 2 == 0 ? 0 : 30);
        EXPECT_GE(get_requested_frame_wait(), 0) << "frame " << frames;
    }
    EXPECT_TRUE(d->at_slide_end());
    EXPECT_EQ(d->y, 200);
    EXPECT_LT(frames, 40);
    // At rest the idle program sleeps.
    for (int i = 0; i < 3; ++i)
    {
        reset_platform_poll_state();
        step(d, 30);
        EXPECT_EQ(get_requested_frame_wait(), -1);
    }
}

TEST_F(Dialog, DragByTitleOrBackgroundButNotByControls)
{
    WM_DIALOG* d = open(40, 40, 120, 100, 0);
    auto* ok =
        new WM_BUTTON(10, 30, 49, 49, 0xFF808080u, 0xFF000000u, "OK", 0, 0, 15, nullptr, 0, 0, true, 2);
    d->add_object(ok, true);
    frame();
    // A press on the control starts no drag.
    pointer(static_cast<int16_t>(ok->x + 5), static_cast<int16_t>(ok->y + 5));
    left(true);
    frame();
    EXPECT_FALSE(d->dragging);
    // Holding on while moving onto the title starts none either.
    pointer(50, 45);
    frame();
    EXPECT_FALSE(d->dragging);
    left(false);
    frame();
    left(true);
    frame();
    ASSERT_TRUE(d->dragging);
    EXPECT_EQ(d->target_opacity, 192);
    pointer(90, 75);
    frame();
    EXPECT_EQ(d->x, 80);
    EXPECT_EQ(d->y, 70);
    // The title strip stays on the screen.
    pointer(-500, -500);
    frame();
    EXPECT_EQ(d->x, 0);
    EXPECT_EQ(d->y, 0);
    pointer(1000, 1000);
    frame();
    EXPECT_EQ(d->x, 320 - 120);
    EXPECT_EQ(d->y, 240 - std::max<int16_t>(d->get_title_height(), 8));
    left(false);
    frame();
    EXPECT_FALSE(d->dragging);
    EXPECT_EQ(d->target_opacity, 255);
}

TEST_F(Dialog, ControlAnsweringTwoClosesTheDialogButKeepsIt)
{
    WM_DIALOG* d = open(40, 40, 120, 100, 0, nullptr);
    auto* ok = new WM_BUTTON(
        10, 10, 49, 29, 0xFF808080u, 0xFF000000u, "OK", 0, 0, 15,
        [](WM_SCREEN_OBJECT*, intptr_t, intptr_t) -> WM_RESULT_CODE { return 2; }, 0, 0, true, 2);
    d->add_object(ok, true);
    frame();
    pointer(static_cast<int16_t>(ok->x + 5), static_cast<int16_t>(ok->y + 5));
    left(true);
    frame();
    left(false);
    frame();
    frame();
    EXPECT_FALSE(d->visible);
    ASSERT_EQ(top_level_list.size(), 1u);
    d->begin_fade(255);
    d->refresh();
    frame();
    EXPECT_TRUE(d->visible);
}

TEST_F(Dialog, HalfOpaqueDialogIsBlendedOverThePage)
{
    WM_DIALOG* d = open(40, 40, 100, 80, tf_fade_in, nullptr);
    d->background_style.style_flags = 0;
    frame();
    d->opacity = 128;
    d->target_opacity = 128;
    d->refresh();
    frame();
    const COLOUR mixed = pixel(90, 80);
    EXPECT_NE(mixed, 0xC0C0C0u);
    EXPECT_GT(mixed & 0xFF, 0x30u);
    EXPECT_LT(mixed & 0xFF, 0xC0u);
}
} // namespace
