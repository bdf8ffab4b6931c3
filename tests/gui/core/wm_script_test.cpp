#include "gui/headless_gui.h"

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"

namespace
{
using kwel_test::HEADLESS_GUI;

class Label : public HEADLESS_GUI
{
  protected:
    int16_t text_width(const char* t)
    {
        IMAGE* s = get_screen_image(0);
        return s->get_text_width(s->get_default_font_id(), s->get_default_glyph_width(), s->get_default_glyph_height(),
                                 t);
    }
};

TEST_F(Label, FittedSizeComesFromTheTextAndTheGaps)
{
    WM_STYLE_SET style;
    style.border_left_gap = style.border_right_gap = 4;
    style.shading_type = 4;
    WM_SCRIPT label(0, 0, -1, -1, style, "Standings");
    EXPECT_EQ(label.width, text_width("Standings") + 8);
    EXPECT_EQ(label.border_top_gap, 1);  // -1 takes the border width of type 4
    EXPECT_EQ(label.height, get_screen_image(0)->get_default_glyph_height() + 2);
    WM_SCRIPT tiny(0, 0, 0, 0, style, "x");
    EXPECT_EQ(tiny.width, 1);
    EXPECT_EQ(tiny.height, 1);
}

TEST_F(Label, TextPositionFollowsTheJustification)
{
    WM_STYLE_SET style;
    style.border_left_gap = 2;
    style.border_right_gap = 3;
    style.border_top_gap = style.border_bottom_gap = 0;
    WM_SCRIPT label(10, 20, 109, 49, style, "Pitching");
    const int16_t tw = text_width("Pitching");
    int16_t tx = 0, ty = 0;
    label.get_text_origin(&tx, &ty);
    EXPECT_EQ(tx, 10 + 2 + (100 - 2 - 3 - tw) / 2);
    label.label_flags = WM_LABEL_RIGHT;
    label.get_text_origin(&tx, &ty);
    EXPECT_EQ(tx, 10 + 100 - 3 - tw - 1);
    label.label_flags = WM_LABEL_LEFT | WM_LABEL_TOP;
    label.get_text_origin(&tx, &ty);
    EXPECT_EQ(tx, 12);
    EXPECT_EQ(ty, 20);
}

TEST_F(Label, StyleFlagsBecomeLabelFlags)
{
    WM_STYLE_SET style;
    style.style_flags = ssf_draw_border | ssf_indent_border | ssf_hfading;
    style.shading_flags = 0x000F;
    WM_SCRIPT label(0, 0, 9, 9, style, "");
    EXPECT_EQ(label.label_flags, WM_LABEL_INDENTED_BORDER | WM_LABEL_HFADING);
    EXPECT_EQ(label.shading_flags, 0x800F);
    style.style_flags = ssf_indent_border;  // without draw border: no border at all
    WM_SCRIPT plain(0, 0, 9, 9, style, "");
    EXPECT_EQ(plain.label_flags & (WM_LABEL_INDENTED_BORDER | WM_LABEL_RAISED_BORDER), 0u);
}

TEST_F(Label, CornerRadiusIsHalfTheCornerSizeUpToTwenty)
{
    EXPECT_EQ(get_widget_corner_radius(0, 0, 30, 24), 4);
    EXPECT_EQ(get_widget_corner_radius(0, 0, 200, 150), 20);
}

TEST_F(Label, FlashesEveryTwoSeconds)
{
    WM_STYLE_SET style;
    WM_SCREEN_OBJECT parent(true);
    auto* label_object = new WM_SCRIPT(0, 0, 50, 20, style, "Normal");
    parent.add_object(label_object, false);
    WM_SCRIPT& label = *label_object;
    label.flashing_text.set_from_text(label.flashing_text.value, "Flash");
    struct CASE
    {
        uint32_t ms;
        bool flashing;
    } cases[] = {{0, false}, {1999, false}, {2000, true}, {3999, true}, {4000, false}};
    for (const CASE& c : cases)
    {
        set_milliseconds_clock(c.ms);
        parent.process(false);  // the outermost pass reads the clock first
        EXPECT_EQ(label.flashing, c.flashing) << c.ms;
    }
}

TEST_F(Label, PaintsItsFillAndBevelledBorder)
{
    WM_STYLE_SET style;
    style.shading_type = 4;
    style.style_flags = ssf_draw_border | ssf_outstanding_border;
    style.shading_flags = 0x000F;
    style.bg_colour = 0xFF808080u;
    auto* label = new WM_SCRIPT(10, 10, 59, 29, style, "");
    shading_dark_colour = shading_light_colour = COLOUR_INVISIBLE;
    manager->get_area_container(2)->add_object(label, false);
    frame();
    label->redraw();
    frame();
    EXPECT_EQ(pixel(30, 20), 0x808080u);
    EXPECT_EQ(pixel(30, 10), 0xA6A6A6u);  // 128 x 130 %: 166
    EXPECT_EQ(pixel(30, 29), 0x595959u);  // 128 x 70 %: 89
    reset_shading_settings();
}

TEST_F(Label, FixedSizeLabelIgnoresResizing)
{
    WM_STYLE_SET style;
    WM_SCREEN_OBJECT parent(true);
    parent.width = parent.height = 100;
    auto* fixed = new FIXED_SIZE_WM_SCRIPT(0, 0, 19, 9, style, "x");
    parent.add_object(fixed, false);
    parent.resize(150, 150, true);
    EXPECT_EQ(fixed->width, 20);
    EXPECT_EQ(fixed->height, 10);
}

TEST_F(Label, FitNeverNarrows)
{
    WM_STYLE_SET style;
    WM_SCRIPT label(0, 0, 299, 20, style, "");
    EXPECT_EQ(label.set_string_and_fit("a", true), 300);
    EXPECT_STREQ(label.text.value.text, "a");
}
} // namespace
