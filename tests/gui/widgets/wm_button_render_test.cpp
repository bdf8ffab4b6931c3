#include "gui/headless_gui.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "gui/core/shaded_box.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_button.h"

namespace
{
using kwel_test::HEADLESS_GUI;

constexpr COLOUR fill = 0xFF3060A0u;
constexpr COLOUR ink = 0xFFFFFFFFu;

class ButtonRender : public HEADLESS_GUI
{
  protected:
    WM_BUTTON* add(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* caption, uint32_t look,
                   uint16_t border = 15)
    {
        auto* b = new WM_BUTTON(x1, y1, x2, y2, fill, ink, caption, 0, look, border, nullptr, 0, 0, true, 2);
        manager->get_area_container(2)->add_object(b, false);
        return b;
    }
    void drop(WM_BUTTON* b) { manager->get_area_container(2)->remove_object(b, true, false); }
    void paint(WM_BUTTON* b)
    {
        IMAGE* screen = get_screen_image(0);
        screen->reset_clip();
        screen->clear(COLOUR_BLACK, true);
        b->render();
    }
};

TEST_F(ButtonRender, CornerRadiusFollowsTheFrameCornerSize)
{
    struct CASE
    {
        int16_t w, h, radius;
    } cases[] = {{100, 30, 5}, {150, 150, 20}, {120, 120, 20}, {60, 60, 10}};
    for (const CASE& c : cases)
    {
        WM_BUTTON* b = add(10, 10, static_cast<int16_t>(10 + c.w - 1), static_cast<int16_t>(10 + c.h - 1), "", 0);
        EXPECT_EQ(b->get_corner_radius(), c.radius) << c.w << " x " << c.h;
        drop(b);
    }
}

// A shared icon is laid out and painted exactly as the same picture held by the button
// itself; the button's own icon wins over it.
TEST_F(ButtonRender, ASharedIconPaintsAsItsOwnCopyWouldAndAnOwnIconWins)
{
    WM_BUTTON* b = add(20, 20, 139, 41, "USA", 0);
    b->border_left_gap = b->border_right_gap = 4;
    IMAGE flag(12, 8);
    flag.clear(0xFFFF0000u, true);
    auto pixels = [&]
    {
        paint(b);
        const IMAGE* screen = get_screen_image(0);
        std::vector<COLOUR> out;
        for (int16_t y = 20; y <= 41; ++y)
            out.insert(out.end(), screen->get_row(y) + 20, screen->get_row(y) + 140);
        return out;
    };
    auto count = [](const std::vector<COLOUR>& shot, COLOUR c)
    {
        size_t n = 0;
        for (COLOUR p : shot)
            n += p == c ? 1 : 0;
        return n;
    };
    b->icon.copy_from(flag);
    const int16_t own_room = b->get_icon_side_room();
    const std::vector<COLOUR> own = pixels();
    EXPECT_EQ(count(own, 0xFFFF0000u), 12u * 8u);

    b->icon.set_size(0, 0);
    auto shared = std::make_shared<IMAGE>();
    shared->copy_from(flag);
    b->shared_icon = shared;
    EXPECT_EQ(b->get_icon_side_room(), own_room);
    EXPECT_EQ(pixels(), own);

    IMAGE green(12, 8);
    green.clear(0xFF00FF00u, true);
    b->icon.copy_from(green);
    const std::vector<COLOUR> mine = pixels();
    EXPECT_EQ(count(mine, 0xFF00FF00u), 12u * 8u);
    EXPECT_EQ(count(mine, 0xFFFF0000u), 0u);
}

// A list's closed button keeps its right border for the drop arrow the skin draws there:
// the chosen row's icon (a nation's flag) stands left of it, whole, never over it.
TEST_F(ButtonRender, AnIconBesideTheCaptionStaysOutOfTheRightBordersRoom)
{
    WM_BUTTON* b = add(20, 20, 219, 41, "The United States", 0);
    b->kind_flags |= WM_KIND_LIST_BOX;
    b->border_left_gap = 4;
    b->border_right_gap = 20;
    IMAGE flag(24, 8);
    flag.clear(0xFFFF0000u, true);
    b->icon.copy_from(flag);
    paint(b);
    const IMAGE* screen = get_screen_image(0);
    size_t in_border = 0, drawn = 0;
    for (int16_t y = 20; y <= 41; ++y)
        for (int16_t x = 20; x <= 219; ++x)
        {
            const bool red = screen->get_row(y)[x] == 0xFFFF0000u;
            drawn += red ? 1 : 0;
            in_border += red && x > 219 - 20 ? 1 : 0;
        }
    EXPECT_EQ(drawn, 24u * 8u) << "the whole flag";
    EXPECT_EQ(in_border, 0u) << "the flag reaches into the arrow's room";
}

TEST_F(ButtonRender, RightJustifiedCaptionMovesOnePixelWhenPressed)
{
    WM_BUTTON* b = add(20, 20, 119, 49, "Roster", WM_BUTTON_RIGHT);
    b->border_left_gap = b->border_right_gap = 4;
    const int32_t W = get_screen_image(0)->get_text_width(b->font_id, b->font_x_sz, b->font_y_sz, "Roster");
    // A 40-pixel caption starts at x + 55, one further when pressed.
    EXPECT_EQ(b->get_caption_x(), 20 + 100 - 4 - W - 1);
    EXPECT_EQ(b->get_caption_x() - 20 - (40 - W), 55);
    paint(b);
    EXPECT_EQ(b->get_caption_shift(), 0);
    b->pressed = true;
    paint(b);
    EXPECT_EQ(b->get_caption_shift(), 1);
    EXPECT_TRUE(b->shading_flags & WM_BORDER_INDENT);

    // No border side: never shifts. A fixed border: shifts by its own indent only.
    b->shading_flags = 0;
    EXPECT_EQ(b->get_caption_shift(), 0);
    b->shading_flags = 0x800F;
    b->button_flags |= WM_BUTTON_FIXED_BORDER;
    b->pressed = false;
    paint(b);
    EXPECT_EQ(b->get_caption_shift(), 1);
    EXPECT_TRUE(b->shading_flags & WM_BORDER_INDENT);
    b->shading_flags = 0x000F;
    b->pressed = true;
    paint(b);
    EXPECT_EQ(b->get_caption_shift(), 0);
    // Disabled: never shifts.
    b->button_flags &= ~WM_BUTTON_FIXED_BORDER;
    b->set_enabled(false);
    EXPECT_EQ(b->get_caption_shift(), 0);
}

TEST_F(ButtonRender, FillColourByState)
{
    constexpr COLOUR over = 0xFF00A000u, active = 0xFFA0A000u, high = 0xFFA00000u;
    struct CASE
    {
        bool hovered, focused, active, pressed;
        uint32_t look;
        COLOUR expected;
    } cases[] = {
        {false, false, false, false, 0, fill},
        {true, false, false, false, 0, over},
        {false, true, false, false, 0, over}, // focus looks like the pointer over it
        {true, false, true, false, 0, active},
        {true, false, true, true, 0, high},
        // Pressed with a highlight colour: solid, although the style fades.
        {false, false, false, true, WM_BUTTON_HFADING, high},
    };
    for (const CASE& c : cases)
    {
        WM_BUTTON* b = add(20, 20, 119, 49, "", c.look, 0);
        b->mouse_over_colour = over;
        b->active_colour = active;
        b->highlight_colour = high;
        b->fading_colour = 0xFF000010u;
        b->hovered = c.hovered;
        b->pressed = c.pressed;
        b->state = c.active ? 1 : 0;
        if (c.focused)
            b->set_focus();
        paint(b);
        EXPECT_EQ(pixel(30, 35), c.expected & 0xFFFFFF);
        EXPECT_EQ(pixel(110, 35), c.expected & 0xFFFFFF);
        focused_object = nullptr;
        drop(b);
    }
}

TEST_F(ButtonRender, DisabledArrowsAreEmbossed)
{
    WM_BUTTON* b = add(20, 20, 119, 49, "", WM_BUTTON_DOWN_ARROW, 0);
    COLOUR dark = 0, light = 0;
    b->get_shading_colours(fill, &dark, &light);
    ASSERT_NE(dark, light);
    int enabled_dark = 0;
    paint(b);
    for (int16_t py = 20; py < 50; ++py)
        for (int16_t px = 90; px < 120; ++px)
            enabled_dark += pixel(px, py) == (dark & 0xFFFFFF);
    EXPECT_EQ(enabled_dark, 0);
    b->set_enabled(false);
    paint(b);
    int dark_count = 0, light_count = 0, light_below_dark = 0;
    for (int16_t py = 20; py < 50; ++py)
        for (int16_t px = 90; px < 120; ++px)
        {
            dark_count += pixel(px, py) == (dark & 0xFFFFFF);
            light_count += pixel(px, py) == (light & 0xFFFFFF);
            light_below_dark += pixel(px, py) == (dark & 0xFFFFFF) && pixel(px + 1, py + 1) == (light & 0xFFFFFF);
        }
    EXPECT_GT(dark_count, 10);
    EXPECT_GT(light_count, 0);
    EXPECT_GT(light_below_dark, 0);
}

TEST_F(ButtonRender, DraggedButtonDrawsOneGhost)
{
    WM_BUTTON* b = add(20, 20, 59, 39, "", 0, 0);
    b->drag_started = true;
    b->drag_pointer_x = 150;
    b->drag_pointer_y = 100;
    paint(b);
    EXPECT_EQ(pixel(30, 30), fill & 0xFFFFFF);
    // The ghost: the button at about three eighths over black.
    const COLOUR ghost = pixel(160, 110);
    EXPECT_NE(ghost, 0u);
    EXPECT_NE(ghost, fill & 0xFFFFFF);
    EXPECT_LT(ghost & 0xFF, fill & 0xFF);
    // Nothing beyond the ghost's own rectangle.
    EXPECT_EQ(pixel(200, 100), 0u);
    b->drag_started = false;
}
} // namespace

namespace
{
// A link of a row (the skin's grid entry look: blue ink, an orange pointer colour, and a
// blue selection fill with white ink while pressed) under the pointer. Drawn on the
// selection fill, pressed by the pointer or active, its text is the selection's white; a
// link that only shows the pointer (no fill) keeps the orange. Button pictures keep the
// pointer's colour: their fill is the picture.
class RowLinkRender : public HEADLESS_GUI
{
  protected:
    static constexpr COLOUR ORANGE = 0xFFC85014u, SELECTION = 0xFF3A64A8u, WHITE = 0xFFFFFFFFu;
    void fill_link_style(WM_STYLE_SET& s, bool auto_depress)
    {
        s.fg_colour = 0xFF18408Cu;
        s.bg_colour = COLOUR_INVISIBLE;
        s.highlight_colour = SELECTION;
        s.highlight_text_colour = WHITE;
        s.active_colour = 0xFF2C508Cu;
        s.active_text_colour = WHITE;
        s.mouse_over_text_colour = ORANGE;
        s.font_x_sz = s.font_y_sz = 12;
        s.extended_flags = auto_depress ? static_cast<uint32_t>(ssef_auto_depress) : 0u;
    }
    // Pixels of the button close to the colour (each channel within 40).
    int count_near(const WM_BUTTON* b, COLOUR c)
    {
        IMAGE* screen = get_screen_image(0);
        int n = 0;
        for (int16_t yy = b->y; yy < b->y + b->height; ++yy)
            for (int16_t xx = b->x; xx < b->x + b->width; ++xx)
            {
                const COLOUR p = screen->get_pixel(xx, yy);
                bool near = true;
                for (int shift : {0, 8, 16})
                    near = near && std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((c >> shift) & 0xFF)) <= 40;
                n += near ? 1 : 0;
            }
        return n;
    }
};

TEST_F(RowLinkRender, OnTheSelectionFillTheTextIsTheSelectionsOwn)
{
    const struct
    {
        const char* what;
        bool auto_depress, active, focus_only;
        bool expect_orange;
    } cases[] = {
        {"pressed by the pointer over it", true, false, false, false},
        {"active and under the pointer", false, true, false, false},
        {"active and focused", false, true, true, false},
        {"only under the pointer, no fill", false, false, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        WM_STYLE_SET style;
        fill_link_style(style, c.auto_depress);
        auto* b = new WM_BUTTON(20, 20, 139, 39, style, "WWWW MMMM", nullptr, nullptr, 0, 0, WM_CLICK_RELEASE);
        manager->get_area_container(2)->add_object(b, false);
        if (c.active)
            b->set_state(1);
        if (c.focus_only)
        {
            pointer(300, 230);
            b->set_focus();
        }
        else
            pointer(60, 30);
        frame();
        frame();
        IMAGE* screen = get_screen_image(0);
        screen->reset_clip();
        screen->clear(0xFFFAFAFCu, true);
        b->render();
        EXPECT_EQ(count_near(b, ORANGE) > 0, c.expect_orange);
        if (!c.expect_orange)
        {
            EXPECT_GT(count_near(b, WHITE), 20) << "no white text on the selection";
        }
        manager->get_area_container(2)->remove_object(b, true, false);
        frame();
    }
}
} // namespace
