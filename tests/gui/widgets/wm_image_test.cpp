/*
 * Drives a picture widget with simulated pointer, key and frame steps, then checks the clicks it
 * reports, how its picture is fitted to its size, and the pixels drawn. The fixture places the
 * widget at (100, 100) and registers a callback that appends each click position to the fixture's
 * vector, whose address travels as an integer argument. Input takes effect when a frame runs, so
 * the tests call frame() between changing the input and reading the outcome. The last test puts
 * the picture in a grid cell instead, loaded from a PNG it has just written.
 */
#include "gui/headless_gui.h"

#include "common/test_support.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "platform/folder.h"
#include "platform/keyboard_handler.h"

#include <string>
#include <vector>

namespace
{
using kwel_test::HEADLESS_GUI;

struct CLICK
{
    // Relative to the picture's top left corner: the pointer at (110, 105) over a picture at (100,
    // 100) gives (10, 5).
    int16_t x, y;
};

WM_RESULT_CODE record_click(WM_SCREEN_OBJECT* object, intptr_t data, intptr_t)
{
    // The cast is unchecked, so this callback may be registered only on WM_IMAGE objects.
    auto* picture = static_cast<WM_IMAGE*>(object);
    reinterpret_cast<std::vector<CLICK>*>(data)->push_back({picture->click_x, picture->click_y});
    return 0;
}

class Image : public HEADLESS_GUI
{
  protected:
    WM_IMAGE* add_image(int16_t w, int16_t h, uint8_t flags)
    {
        auto* p = new WM_IMAGE(100, 100, w, h, true, record_click, reinterpret_cast<intptr_t>(&clicks), 0, flags);
        manager->get_area_container(2)->add_object(p, false);
        p->redraw();
        return p;
    }
    std::vector<CLICK> clicks;
};

TEST_F(Image, ClickFlagsTable)
{
    struct CASE
    {
        uint8_t flags;
        bool while_held;
        bool release_inside;
        size_t expected;
    } cases[] = {
        {3, false, true, 2},  // press and release
        {1, false, true, 1},  // press only
        {2, false, true, 1},  // release only
        {2, false, false, 0}, // released outside: no release over the picture
        {1, true, true, 4},   // every held frame: the press and three more
        {0, false, true, 0},
    };
    for (const CASE& c : cases)
    {
        // All cases run in one fixture, so clicks of the case before would otherwise be counted
        // again.
        clicks.clear();
        WM_IMAGE* p = add_image(40, 30, c.flags);
        p->fire_while_held = c.while_held;
        pointer(110, 105);
        frame();
        left(true);
        frame();
        frame();
        frame();
        frame();
        if (!c.release_inside)
            pointer(10, 10);
        left(false);
        frame();
        EXPECT_EQ(clicks.size(), c.expected) << int(c.flags) << " held " << c.while_held;
        for (const CLICK& k : clicks)
        {
            EXPECT_EQ(k.x, 10);
            EXPECT_EQ(k.y, 5);
        }
        // The position is back at -1 once the button is up, which is why the callback copies it
        // during the click.
        EXPECT_EQ(p->click_x, -1);
        manager->get_area_container(2)->remove_object(p, true, false);
        pointer(-1, -1);
        frame();
    }
}

// No pointer is involved, so the click position comes from the size: 40 / 2 = 20 and 30 / 2 = 15.
// With flags 1 the key's release adds no second click.
TEST_F(Image, ActivateKeyOnFocusedPictureClicksAtItsCentre)
{
    WM_IMAGE* p = add_image(40, 30, 1);
    p->focusable = true;
    p->set_focus();
    frame();
    set_key_held(activation_key, true);
    frame();
    set_key_held(activation_key, false);
    frame();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].x, 20);
    EXPECT_EQ(clicks[0].y, 15);
}

TEST_F(Image, LargerPictureIsResampledToFitAndCentred)
{
    WM_IMAGE* p = add_image(150, 150, 3);
    p->image.set_size(300, 200);
    p->image.clear(0xFFFF0000u, true);
    p->image.set_keep_aspect_ratio(true);
    p->redraw();
    frame();
    // The width is the tighter limit: 150 / 300 halves the picture, so its 200 rows become 100.
    EXPECT_EQ(p->image.get_width(), 150);
    EXPECT_EQ(p->image.get_height(), 100);
    // 100 rows high in a 150-row object: 25 rows of background above and below.
    EXPECT_NE(pixel(175, 110), 0xFF0000u);
    EXPECT_EQ(pixel(175, 126), 0xFF0000u);
    // The picture covers y 125 to 224, so this is its last row.
    EXPECT_EQ(pixel(175, 224), 0xFF0000u);
    EXPECT_NE(pixel(175, 240 - 1), 0xFF0000u);
}

TEST_F(Image, ZeroSizeTakesThePictureSize)
{
    WM_IMAGE* p = add_image(0, 0, 3);
    p->image.set_size(30, 20);
    p->image.clear(0xFF00FF00u, true);
    // Nothing of a size-0 object meets a dirty rectangle: its owner paints it once.
    p->render();
    EXPECT_EQ(p->width, 30);
    EXPECT_EQ(p->height, 20);
    // The picture's bottom right pixel: 100 + 30 - 1 and 100 + 20 - 1.
    EXPECT_EQ(pixel(129, 119), 0x00FF00u);
}

TEST_F(Image, BorderOnlyWithBorderFlagsAndTintOnlyWhileHovered)
{
    WM_IMAGE* p = add_image(40, 30, 3);
    p->image.clear(0xFF204060u, true);
    p->shading_type = 2;
    p->highlight_colour = 0xFF0000FFu;
    frame();
    EXPECT_EQ(pixel(100, 100), 0x204060u);
    p->border_flags = 15;
    p->redraw();
    frame();
    EXPECT_NE(pixel(100, 100), 0x204060u);
    EXPECT_EQ(pixel(120, 115), 0x204060u);
    // No redraw() follows the pointer moves, so the widget itself has to repaint when hovering
    // starts and ends.
    pointer(120, 115);
    frame();
    EXPECT_EQ(pixel(120, 115), 0x0000FFu);
    pointer(10, 10);
    frame();
    EXPECT_EQ(pixel(120, 115), 0x204060u);
}

TEST_F(Image, ResizeResamplesThePicture)
{
    WM_IMAGE* p = add_image(40, 30, 3);
    p->resize(80, 60, false);
    EXPECT_EQ(p->width, 80);
    EXPECT_EQ(p->image.get_width(), 80);
    EXPECT_EQ(p->image.get_height(), 60);
}

TEST_F(Image, GridCellPictureIsLoadedAtTheCellSize)
{
    const std::string dir = kwel_test::make_temp_folder("cell_image");
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(dir.c_str()));
    IMAGE logo(64, 64);
    logo.clear(0xFFFF0000u, true);
    ASSERT_TRUE(logo.save_png_file(&folder, "logo.png"));

    WM_STYLE_SET look, bar_look;
    const int16_t widths[] = {50};
    auto* g = new WM_GRID(10, 10, 209, 221, 20, 1, widths, look, bar_look, nullptr, 0, 0);
    manager->get_area_container(2)->add_object(g, false);
    // The name is passed without the extension of the saved file. At 64 by 64 the logo exceeds
    // both the 50-pixel column and the 20-pixel row, so it fits only if it is shrunk.
    WM_IMAGE* p = g->new_cell_image(0, 0, &folder, "logo", record_click, reinterpret_cast<intptr_t>(&clicks), 0);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->visible);
    EXPECT_EQ(p->click_flags, 3);
    EXPECT_TRUE(p->image.has_pixels());
    EXPECT_LE(p->image.get_width(), p->width);
    EXPECT_LE(p->image.get_height(), p->height);
    EXPECT_EQ(p->image.get_pixel(0, 0) & 0xFFFFFFu, 0xFF0000u);
}
} // namespace
