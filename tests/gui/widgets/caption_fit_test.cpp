// Captions and label texts wider than their widgets: drawn cut by the toolkit's rule
// (the clipped-text log stays empty), and a menu's arrow beside its caption, never over it.
#include "gui/headless_gui.h"

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_button.h"
#include "platform/text_clip_log.h"

namespace
{
using kwel_test::HEADLESS_GUI;

constexpr COLOUR fill = 0xFF3060A0u;
constexpr COLOUR ink = 0xFFFFFFFFu;
constexpr COLOUR arrow_colour = 0xFFFF0000u;
constexpr const char* LONG = "Selected League: Major American League";

class CaptionFit : public HEADLESS_GUI
{
  protected:
    void TearDown() override
    {
        reset_text_clip_log();
        HEADLESS_GUI::TearDown();
    }
    WM_BUTTON* add(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* caption)
    {
        auto* b = new WM_BUTTON(x1, y1, x2, y2, fill, ink, caption, 0, 0, 15, nullptr, 0, 0, true, 2);
        manager->get_area_container(2)->add_object(b, false);
        return b;
    }
    // The object painted alone on black with the log on: what it cut.
    std::vector<CLIPPED_TEXT> paint(WM_SCREEN_OBJECT* o)
    {
        IMAGE* screen = get_screen_image(0);
        screen->reset_clip();
        screen->clear(COLOUR_BLACK, true);
        take_clipped_texts();
        set_text_clip_logging(true);
        o->render();
        set_text_clip_logging(false);
        return take_clipped_texts();
    }
    // Columns of the rectangle holding a pixel of the colour.
    int count_columns(int16_t x1, int16_t x2, int16_t y1, int16_t y2, COLOUR colour)
    {
        int n = 0;
        for (int16_t x = x1; x <= x2; ++x)
            for (int16_t y = y1; y <= y2; ++y)
                if (pixel(x, y) == (colour & 0xFFFFFFu))
                {
                    ++n;
                    break;
                }
        return n;
    }
};

TEST_F(CaptionFit, ACaptionOrLabelWiderThanItsBoxIsDrawnCutByTheRule)
{
    WM_BUTTON* button = add(10, 10, 109, 39, LONG);
    EXPECT_TRUE(paint(button).empty());
    // Something of the caption shows, inside the button.
    EXPECT_GT(count_columns(12, 107, 12, 37, ink), 20);
    EXPECT_EQ(count_columns(110, 200, 10, 39, ink), 0);

    WM_STYLE_SET style;
    auto* label = new WM_SCRIPT(10, 50, 109, 79, style, LONG);
    manager->get_area_container(2)->add_object(label, false);
    EXPECT_TRUE(paint(label).empty());
    label->label_flags |= WM_LABEL_LEFT;
    EXPECT_TRUE(paint(label).empty());
}

TEST_F(CaptionFit, AnArrowWithoutAPlaceStandsBesideTheCaption)
{
    WM_BUTTON* menu = add(10, 10, 109, 39, "Listed Players");
    menu->icon.set_size(9, 5);
    menu->icon.clear(arrow_colour, true);
    ASSERT_GT(menu->get_icon_side_room(), 0);
    menu->widen_for_side_icon();
    const int16_t room_end = static_cast<int16_t>(menu->x + menu->width - menu->get_icon_side_room() - 1);
    // Inside the button's bevelled border.
    const int16_t top = static_cast<int16_t>(menu->y + 4), bottom = static_cast<int16_t>(menu->y + menu->height - 5);
    const int16_t right = static_cast<int16_t>(menu->x + menu->width - 5);
    EXPECT_TRUE(paint(menu).empty());
    // The arrow in its own room at the right end; no caption ink there, and the whole
    // caption left of it.
    EXPECT_GT(count_columns(static_cast<int16_t>(room_end + 1), right, top, bottom, arrow_colour), 5);
    EXPECT_EQ(count_columns(static_cast<int16_t>(room_end + 1), right, top, bottom, ink), 0);
    EXPECT_EQ(count_columns(static_cast<int16_t>(menu->x + 4), room_end, top, bottom, arrow_colour), 0);
    EXPECT_GT(count_columns(static_cast<int16_t>(menu->x + 4), room_end, top, bottom, ink), 20);
    // Wide enough for the caption whole: it is not cut.
    IMAGE* screen = get_screen_image(0);
    const int room = room_end - menu->x - menu->border_left_gap + 1;
    EXPECT_EQ(screen->fit_text(menu->font_id, menu->font_x_sz, menu->font_y_sz, "Listed Players", room),
              "Listed Players");
}
} // namespace
