/*
 * Exercises the queue of screen areas waiting to be repainted, on a 320 x 240 screen without a
 * display. Rectangles enter it directly through add_dirty_rectangle or from objects that are
 * redrawn, added or refreshed; the tests then read the queue itself, or have the manager paint it
 * and check pixels and paint counts. The queue is global, so tests that inspect it empty it first.
 * PAINTED_BOX takes the place of a real widget and can raise a repaint request in the middle of
 * its own painting.
 */
#include "gui/headless_gui.h"

#include <vector>

namespace
{
using kwel_test::HEADLESS_GUI;

struct RECT
{
    // All four edges are inclusive: {0, 0, 9, 9} is 10 pixels wide and high.
    int16_t left, top, right, bottom;
};

std::vector<RECT> queued()
{
    std::vector<RECT> out;
    for (int16_t i = 0; i < dirty_rectangle_count; ++i)
        out.push_back({dirty_rectangles[i].left, dirty_rectangles[i].top, dirty_rectangles[i].right,
                       dirty_rectangles[i].bottom});
    return out;
}

// A box that paints itself in one colour and counts its paints.
class PAINTED_BOX : public WM_SCREEN_OBJECT
{
  public:
    PAINTED_BOX(int16_t x1, int16_t y1, int16_t w, int16_t h, COLOUR c) : WM_SCREEN_OBJECT(true), colour(c)
    {
        x = x1;
        y = y1;
        width = w;
        height = h;
    }
    void render() override
    {
        ++renders;
        get_target_image()->fill_rect(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1),
                                      colour, false);
        // Lets a test raise a request for another object while the queue is being painted.
        if (refresh_child_while_painting != nullptr)
            refresh_child_while_painting->refresh();
    }
    COLOUR colour;
    int renders = 0;
    WM_SCREEN_OBJECT* refresh_child_while_painting = nullptr;
};

using DirtyQueue = HEADLESS_GUI;

TEST_F(DirtyQueue, MergingTable)
{
    // The distance is the new left minus the old right: 40 - 9 = 31 merges, 41 - 9 = 32 does not.
    // In the cascade the first two lie 51 apart and stay separate until 35 to 44 arrives, 26 from
    // one and 16 from the other, and joins all three.
    struct CASE
    {
        const char* name;
        std::vector<RECT> adds;
        std::vector<RECT> expected;
    } cases[] = {
        {"same twice", {{0, 0, 9, 9}, {0, 0, 9, 9}}, {{0, 0, 9, 9}}},
        {"inside", {{0, 0, 49, 49}, {10, 10, 20, 20}}, {{0, 0, 49, 49}}},
        {"31 pixels apart merge", {{0, 0, 9, 9}, {40, 0, 49, 9}}, {{0, 0, 49, 9}}},
        {"32 pixels apart stay", {{0, 0, 9, 9}, {41, 0, 50, 9}}, {{0, 0, 9, 9}, {41, 0, 50, 9}}},
        {"bridge cascades", {{0, 0, 9, 9}, {60, 0, 69, 9}, {35, 0, 44, 9}}, {{0, 0, 69, 9}}},
        {"far below stays", {{0, 0, 9, 9}, {0, 100, 9, 109}}, {{0, 0, 9, 9}, {0, 100, 9, 109}}},
    };
    for (const CASE& c : cases)
    {
        reset_dirty_rectangles();
        for (const RECT& r : c.adds)
            add_dirty_rectangle(r.left, r.top, r.right, r.bottom);
        std::vector<RECT> got = queued();
        // The loop below indexes both lists by the same i, so a difference in size has to end the
        // test here.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i)
        {
            EXPECT_EQ(got[i].left, c.expected[i].left) << c.name;
            EXPECT_EQ(got[i].top, c.expected[i].top) << c.name;
            EXPECT_EQ(got[i].right, c.expected[i].right) << c.name;
            EXPECT_EQ(got[i].bottom, c.expected[i].bottom) << c.name;
        }
    }
}

TEST_F(DirtyQueue, FullQueueGrowsTheFirstEntry)
{
    reset_dirty_rectangles();
    for (int i = 0; i < 128; ++i)
    {
        // A grid of 16 columns and 8 rows, 50 pixels apart. Neighbours are 50 - 1 = 49 apart, too
        // far to merge, so every rectangle takes an entry of its own.
        const int16_t x = static_cast<int16_t>((i % 16) * 50);
        const int16_t y = static_cast<int16_t>((i / 16) * 50);
        add_dirty_rectangle(x, y, static_cast<int16_t>(x + 1), static_cast<int16_t>(y + 1));
    }
    ASSERT_EQ(dirty_rectangle_count, 128);
    // With all 128 entries taken, the new rectangle is united with entry 0, (0, 0) to (1, 1), so
    // its area is still covered at the price of a much larger repaint.
    add_dirty_rectangle(2000, 2000, 2005, 2005);
    EXPECT_EQ(dirty_rectangle_count, 128);
    EXPECT_EQ(dirty_rectangles[0].left, 0);
    EXPECT_EQ(dirty_rectangles[0].top, 0);
    EXPECT_EQ(dirty_rectangles[0].right, 2005);
    EXPECT_EQ(dirty_rectangles[0].bottom, 2005);
}

TEST_F(DirtyQueue, RedrawClipsToTheScreenAndDropsWhatIsOff)
{
    // The box spans -5 to 14 in both directions, so clipping moves its left and top to 0 and
    // leaves the right at 14.
    PAINTED_BOX partly(-5, -5, 20, 20, COLOUR_BLACK);
    reset_dirty_rectangles();
    partly.redraw();
    ASSERT_EQ(dirty_rectangle_count, 1);
    EXPECT_EQ(dirty_rectangles[0].left, 0);
    EXPECT_EQ(dirty_rectangles[0].top, 0);
    EXPECT_EQ(dirty_rectangles[0].right, 14);
    PAINTED_BOX beyond(400, 10, 20, 20, COLOUR_BLACK);
    reset_dirty_rectangles();
    beyond.redraw();
    EXPECT_EQ(dirty_rectangle_count, 0);
    // The queue is still empty from the check above. Unclipped, this box would end at 329 and 249;
    // the screen's last pixel is (319, 239).
    PAINTED_BOX right_edge(310, 230, 20, 20, COLOUR_BLACK);
    right_edge.redraw();
    ASSERT_EQ(dirty_rectangle_count, 1);
    EXPECT_EQ(dirty_rectangles[0].right, 319);
    EXPECT_EQ(dirty_rectangles[0].bottom, 239);
}

TEST_F(DirtyQueue, PaintingCoversOnlyTheRectangleAndDropsRequestsMadeMeanwhile)
{
    WM_MANAGER* area = manager->get_area_container(0);
    auto* a = new PAINTED_BOX(0, 0, 100, 100, 0xFFFF0000u);
    auto* b = new PAINTED_BOX(200, 150, 50, 50, 0xFF00FF00u);
    a->refresh_child_while_painting = b;
    area->add_object(a, false);
    area->add_object(b, false);
    manager->backgrounds[0].set_size(320, 240);
    manager->backgrounds[0].clear(0xFF000080u, true);
    reset_dirty_rectangles();
    // Only 10 x 10 pixels of the first box are dirty. It must still render, but the clip keeps its
    // fill_rect from reaching (20, 20), which lies inside the box.
    add_dirty_rectangle(10, 10, 19, 19);
    manager->draw_dirty_rectangles();
    EXPECT_EQ(a->renders, 1);
    EXPECT_EQ(b->renders, 0);  // outside the rectangle
    EXPECT_EQ(dirty_rectangle_count, 0);  // b's refresh during painting was dropped
    EXPECT_EQ(pixel(10, 10), 0xFF0000u);
    EXPECT_EQ(pixel(19, 19), 0xFF0000u);
    EXPECT_EQ(pixel(20, 20), 0u);  // never painted: the screen starts black
    EXPECT_TRUE(get_screen_image(0)->get_clip_right() == 319);  // the clip is whole again
}

TEST_F(DirtyQueue, ChildThatIsAlsoADialogIsPaintedOnceAboveTheAreas)
{
    WM_MANAGER* area0 = manager->get_area_container(0);
    WM_MANAGER* area2 = manager->get_area_container(2);
    auto* parent = new PAINTED_BOX(0, 0, 100, 100, 0xFF0000FFu);
    auto* dialog = new PAINTED_BOX(10, 10, 20, 20, 0xFFFFFFFFu);
    auto* later = new PAINTED_BOX(0, 0, 100, 100, 0xFF00FF00u);
    area0->add_object(parent, false);
    parent->add_object(dialog, false);
    // The dialog can now be reached twice, as the parent's child and as a top-level object, yet it
    // may render only once, and after area 2, whose box covers the parent.
    area0->add_top_level_object(dialog, false);
    area2->add_object(later, false);
    reset_dirty_rectangles();
    add_dirty_rectangle(0, 0, 99, 99);
    manager->draw_dirty_rectangles();
    EXPECT_EQ(dialog->renders, 1);
    EXPECT_EQ(pixel(15, 15), 0xFFFFFFu);  // above area 2's box
    EXPECT_EQ(pixel(50, 50), 0x00FF00u);
    area0->remove_top_level_object(dialog, false, false);
}

TEST_F(DirtyQueue, AHeldRebuildQueuesOnlyItsCoveringObject)
{
    WM_MANAGER* area = manager->get_area_container(0);
    auto* holder = new PAINTED_BOX(200, 150, 100, 80, 0xFF0000FFu);
    area->add_object(holder, false);
    // A piece built at its own coordinates and placed in the holder queues where it stood
    // before (at the screen's top-left corner): the fault the hold is there for.
    reset_dirty_rectangles();
    holder->add_object(new PAINTED_BOX(5, 5, 10, 10, 0xFFFFFFFFu), true);
    ASSERT_GE(dirty_rectangle_count, 1);
    EXPECT_EQ(dirty_rectangles[0].left, 5);
    // Takes the first piece out again so that the held half starts with an empty holder.
    holder->remove_all_objects(false, true);

    reset_dirty_rectangles();
    hold_dirty_rectangles();
    hold_dirty_rectangles(); // nested: the inner release leaves the queue held
    holder->add_object(new PAINTED_BOX(5, 5, 10, 10, 0xFFFFFFFFu), true);
    release_dirty_rectangles(nullptr);
    holder->add_object(new PAINTED_BOX(20, 5, 10, 10, 0xFFFFFFFFu), true);
    // Rectangles that arrive during a hold are dropped, not stored: after the last release this
    // one is absent from the queue.
    add_dirty_rectangle(0, 0, 9, 9);
    EXPECT_EQ(dirty_rectangle_count, 0);
    // The outermost release queues the holder's whole rectangle, 200 to 299 by 150 to 229, which
    // covers the pieces placed in it meanwhile.
    release_dirty_rectangles(holder);
    ASSERT_EQ(dirty_rectangle_count, 1);
    EXPECT_EQ(dirty_rectangles[0].left, 200);
    EXPECT_EQ(dirty_rectangles[0].top, 150);
    EXPECT_EQ(dirty_rectangles[0].right, 299);
    EXPECT_EQ(dirty_rectangles[0].bottom, 229);
    // The same rectangle that was dropped during the hold now gets its own entry, as it is too far
    // from the holder to merge.
    add_dirty_rectangle(0, 0, 9, 9);
    EXPECT_EQ(dirty_rectangle_count, 2) << "released: the queue takes rectangles again";
}

TEST_F(DirtyQueue, ArrowWithDefaultMargins)
{
    IMAGE* screen = get_screen_image(0);
    screen->clear(COLOUR_BLACK, true);
    // The box only gives access to draw_arrow and is never rendered itself.
    PAINTED_BOX box(0, 0, 1, 1, 0);
    box.draw_arrow(1, 1, 9, 9, 0xFFFFFFFFu, 0, -1, -1);
    // Lines for x from 4 to 6 meet at the tip (5, 4); base row 6.
    EXPECT_EQ(pixel(5, 4), 0xFFFFFFu);
    EXPECT_EQ(pixel(4, 6), 0xFFFFFFu);
    EXPECT_EQ(pixel(6, 6), 0xFFFFFFu);
    EXPECT_EQ(pixel(3, 6), 0u);
    EXPECT_EQ(pixel(7, 6), 0u);
}

TEST_F(DirtyQueue, DrawObjectNowLeavesTheQueueAsItWas)
{
    WM_MANAGER* area = manager->get_area_container(0);
    auto* box = new PAINTED_BOX(50, 50, 10, 10, 0xFFFFFF00u);
    area->add_object(box, false);
    reset_dirty_rectangles();
    // Lies well away from the box, so a rectangle queued by the immediate drawing would show up as
    // a second entry.
    add_dirty_rectangle(200, 200, 210, 210);
    draw_screen_object_now(box);
    EXPECT_EQ(box->renders, 1);
    EXPECT_EQ(pixel(55, 55), 0xFFFF00u);
    ASSERT_EQ(dirty_rectangle_count, 1);
    EXPECT_EQ(dirty_rectangles[0].left, 200);
    EXPECT_EQ(current_dirty_index, -1);
}
} // namespace
