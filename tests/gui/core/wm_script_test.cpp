/*
 * Checks labels against figures worked out beforehand: fitted size, text position, flags taken
 * from a style, flashing, and the painted fill, border and icon. A WM_STYLE_SET is filled in first
 * and then handed to the WM_SCRIPT constructor or to FIXED_SIZE_WM_SCRIPT::make; the checks read
 * the fields of the result or, for painting, pixels of the headless screen after frame(). Labels
 * built by the constructor also serve as the reference for those built by make, which may start
 * from a look it kept earlier. Cases that change global shading values put them back, since those
 * outlive a single test.
 */
#include "gui/headless_gui.h"

#include "gui/core/wm_script.h"
#include "gui/core/shaded_box.h"
#include "gui/core/wm_style_set.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace
{
using kwel_test::HEADLESS_GUI;

class Label : public HEADLESS_GUI
{
  protected:
    // Measures with the screen image's default font and glyph size, so the result matches a label
    // only while its style leaves the font unset.
    int16_t text_width(const char* t)
    {
        IMAGE* s = get_screen_image(0);
        return s->get_text_width(s->get_default_font_id(), s->get_default_glyph_width(), s->get_default_glyph_height(),
                                 t);
    }
};

// A right or bottom edge of -1 asks for a size fitted to the text, while 0 is an ordinary
// coordinate. Edges are inclusive, so the label from 0 to 0 is one pixel wide and high however
// long its text is.
TEST_F(Label, FittedSizeComesFromTheTextAndTheGaps)
{
    WM_STYLE_SET style;
    style.border_left_gap = style.border_right_gap = 4;
    style.shading_type = 4;
    WM_SCRIPT label(0, 0, -1, -1, style, "Standings");
    EXPECT_EQ(label.width, text_width("Standings") + 8);
    EXPECT_EQ(label.border_top_gap, 1);  // -1 takes the border width of type 4
    // The unset top and bottom gaps are one border pixel each, which makes the 2 added to the
    // glyph height.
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
    // Inclusive edges again: 10 to 109 is 100 pixels wide, and the top edge at 20 is what the last
    // check expects back for a label with no top gap.
    WM_SCRIPT label(10, 20, 109, 49, style, "Pitching");
    const int16_t tw = text_width("Pitching");
    int16_t tx = 0, ty = 0;
    label.get_text_origin(&tx, &ty);
    // Centred text shares out what the gaps leave: 100 - 2 - 3 = 95 pixels, less the text width,
    // halved and counted from x = 12. The unequal gaps would expose a calculation that centred on
    // the whole label.
    EXPECT_EQ(tx, 10 + 2 + (100 - 2 - 3 - tw) / 2);
    // The flags are changed on the finished label, so get_text_origin has to work from the current
    // flags and not from a position stored by the constructor.
    label.label_flags = WM_LABEL_RIGHT;
    label.get_text_origin(&tx, &ty);
    // Right justification keeps the right gap and one more pixel free, so the text starts at 106
    // less its width.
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
    // The low bits of the style's shading flags are kept and bit 0x8000 is added for the indented
    // border.
    EXPECT_EQ(label.shading_flags, 0x800F);
    style.style_flags = ssf_indent_border;  // without draw border: no border at all
    WM_SCRIPT plain(0, 0, 9, 9, style, "");
    EXPECT_EQ(plain.label_flags & (WM_LABEL_INDENTED_BORDER | WM_LABEL_RAISED_BORDER), 0u);
}

// The small box gives a radius below the limit; the large one is big enough to reach the cap of
// 20.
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
        // The cases sit on both sides of each switch: 1999 is still normal and 2000 flashes, 3999
        // still flashes and 4000 is normal again. In other words, the label flashes while ms /
        // 2000 is odd.
        uint32_t ms;
        bool flashing;
    } cases[] = {{0, false}, {1999, false}, {2000, true}, {3999, true}, {4000, false}};
    for (const CASE& c : cases)
    {
        // The clock must be set before process runs, because the label's state follows from the
        // time read in that pass.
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
    // With no fixed dark or light colour, the border shades are derived from the fill, which is
    // what the two edge checks calculate. Both variables are global, hence the reset at the end.
    shading_dark_colour = shading_light_colour = COLOUR_INVISIBLE;
    manager->get_area_container(2)->add_object(label, false);
    frame();
    label->redraw();
    frame();
    // pixel() gives the colour without its alpha byte, so the opaque fill 0xFF808080 is compared
    // as 0x808080. The point lies well inside the label; the next two lie on its top row, 10, and
    // its bottom row, 29.
    EXPECT_EQ(pixel(30, 20), 0x808080u);
    EXPECT_EQ(pixel(30, 10), 0xA6A6A6u);  // 128 x 130 %: 166
    EXPECT_EQ(pixel(30, 29), 0x595959u);  // 128 x 70 %: 89
    reset_shading_settings();
}

TEST_F(Label, PicturesAreMadeOnlyForTheLabelsThatShowThem)
{
    WM_STYLE_SET style;
    style.bg_colour = 0xFF808080u;
    // The two labels cover separate rows, 10 to 29 and 40 to 59, so red pixels can be counted for
    // one without touching the other.
    auto* text = FIXED_SIZE_WM_SCRIPT::make(10, 10, 59, 29, style, "Batting");
    auto* icon = new WM_SCRIPT(10, 40, 59, 59, style, "");
    WM_MANAGER* area = manager->get_area_container(2);
    area->add_object(text, false);
    area->add_object(icon, false);
    // Only this label is asked for its icon. The text label's icon() is never called here, because
    // the test is about a label that has had no need of a picture.
    icon->icon().set_size(8, 8);
    icon->icon().clear(0xFFFF0000u, true);
    frame();
    text->redraw();
    icon->redraw();
    frame();
    // Counts pure red in the 50 x 20 pixels a label covers, starting at the given top row. An 8 x
    // 8 icon drawn unscaled and unclipped gives exactly 64.
    auto red_pixels = [&](int16_t top) {
        int count = 0;
        for (int16_t y = top; y < top + 20; ++y)
            for (int16_t x = 10; x < 60; ++x)
                count += pixel(x, y) == 0xFF0000u ? 1 : 0;
        return count;
    };
    EXPECT_EQ(red_pixels(40), 64) << "the icon is drawn whole, in the middle";
    EXPECT_EQ(red_pixels(10), 0);
    // Drawing, hit tests, recolouring and clearing leave a text label without pictures.
    EXPECT_TRUE(text->contains_point(20, 20));
    text->set_colours(0xFF808080u, COLOUR_BLACK, COLOUR_BLACK, true);
    text->clear_image();
    text->release_images();
    EXPECT_FALSE(text->has_images());
    EXPECT_FALSE(text->has_pictures());
    EXPECT_EQ(text->get_icon_width(), 0);
    // Clearing also takes the icon's size back to 0; the redraw and frame are needed before the
    // screen shows the change.
    icon->clear_image();
    icon->redraw();
    frame();
    EXPECT_EQ(red_pixels(40), 0) << "a cleared icon is gone";
    EXPECT_EQ(icon->get_icon_width(), 0);
}

TEST_F(Label, FixedSizeLabelIgnoresResizing)
{
    WM_STYLE_SET style;
    WM_SCREEN_OBJECT parent(true);
    // The parent needs a size before resize is called, so that going to 150 x 150 is a real growth
    // from 100 x 100.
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
    // The text needs far less than the 300 pixels of 0 to 299, so the old width is kept and
    // returned, and the new text is still stored.
    EXPECT_EQ(label.set_string_and_fit("a", true), 300);
    EXPECT_STREQ(label.text.value.text, "a");
}
// Every field the style-set constructor sets, for comparing two labels.
std::string describe_look(const WM_SCRIPT& l)
{
    // snprintf cuts the description off at 511 characters, so a difference beyond that point would
    // not be seen. A field missing from the format goes uncompared too: anything new that the
    // constructor sets has to be added here.
    char line[512];
    std::snprintf(line, sizeof line,
                  "xy %d,%d size %dx%d vis %d dirty %d shade %d kind %x border %x text '%s' colours %x %x %x %x %x %x "
                  "bg %d font %d %d %d gaps %d %d %d %d icon %d %d flags %x %x enabled %d mask %d flashing %d",
                  l.x, l.y, l.width, l.height, l.visible, l.dirty, l.shading_type, l.kind_flags, l.border_colour,
                  l.text.type == STRING_TYPE && l.text.value.text ? l.text.value.text : "?", l.text_colour,
                  l.underline_colour, l.bg_colour, l.fading_colour, l.flashing_colour, l.flashing_text_colour,
                  l.draw_background, l.font_id, l.font_x_sz, l.font_y_sz, l.border_left_gap, l.border_right_gap,
                  l.border_top_gap, l.border_bottom_gap, l.icon_x_gap, l.icon_y_gap, l.label_flags, l.shading_flags,
                  l.enabled, l.flash_mask, l.flashing);
    return line;
}

// A label made through make is the constructor's, whichever looks make keeps: each
// case changes one thing the constructor reads, right after a label of the plain style
// was made (so a kept look that ignored the change would show).
TEST_F(Label, MadeLabelsAreTheConstructorsForEveryStyle)
{
    // The lambdas capture nothing, which lets them be stored as plain function pointers. Each
    // starts from the same base style, so a failure points to the one setting named in the trace.
    const struct
    {
        const char* what;
        void (*change)(WM_STYLE_SET&);
    } cases[] = {
        {"as it is", [](WM_STYLE_SET&) {}},
        {"text colour", [](WM_STYLE_SET& s) { s.fg_colour = 0xFF102030; }},
        {"fill", [](WM_STYLE_SET& s) { s.bg_colour = 0xFFE8ECF4; }},
        {"underline", [](WM_STYLE_SET& s) { s.underline_colour = 0xFF0000FF; }},
        {"fading", [](WM_STYLE_SET& s) { s.fading_colour = 0xFF00FF00; }},
        {"flashing text", [](WM_STYLE_SET& s) { s.flashing_text_colour = 0xFFFF0000; }},
        {"border colour", [](WM_STYLE_SET& s) { s.border_colour = 0xFF00FFFF; }},
        {"style flags", [](WM_STYLE_SET& s) { s.style_flags = ssf_draw_border | ssf_indent_border | ssf_hfading; }},
        {"shading flags", [](WM_STYLE_SET& s) { s.shading_flags = 0x000F; }},
        {"font", [](WM_STYLE_SET& s) { s.font_id = 0; }},
        {"font sizes", [](WM_STYLE_SET& s) { s.font_x_sz = s.font_y_sz = 17; }},
        {"left gap", [](WM_STYLE_SET& s) { s.border_left_gap = 6; }},
        {"top gap unset", [](WM_STYLE_SET& s) { s.border_top_gap = -1; }},
        {"icon spacing", [](WM_STYLE_SET& s) { s.x_spacing = s.y_spacing = -1; }},
        {"shading type", [](WM_STYLE_SET& s) { s.shading_type = 4; }},
        {"hidden", [](WM_STYLE_SET& s) { s.visible = 0; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        WM_STYLE_SET plain;
        plain.border_left_gap = plain.border_right_gap = -1;
        plain.border_top_gap = plain.border_bottom_gap = 1;
        // Made only so that make has just handled the plain style; the label itself is not needed.
        delete FIXED_SIZE_WM_SCRIPT::make(0, 0, -1, -1, plain, "Batting");
        WM_STYLE_SET style;
        style.border_left_gap = style.border_right_gap = -1;
        style.border_top_gap = style.border_bottom_gap = 1;
        c.change(style);
        // Runs the fitted size and a fixed one. With the corner at 3, 4 the fixed edges 59, 14
        // give 57 x 11 pixels.
        for (const auto& [x2, y2] : {std::pair<int16_t, int16_t>{-1, -1}, {59, 14}})
        {
            FIXED_SIZE_WM_SCRIPT built(3, 4, x2, y2, style, "Player 12");
            std::unique_ptr<FIXED_SIZE_WM_SCRIPT> made(FIXED_SIZE_WM_SCRIPT::make(3, 4, x2, y2, style, "Player 12"));
            EXPECT_EQ(describe_look(*made), describe_look(built));
        }
    }
    // What the style leaves unset is the surroundings': a changed default shading counts
    // too.
    WM_STYLE_SET unset;
    // Gives make a chance to keep a look of the unset style under the old default shading, before
    // the default changes.
    delete FIXED_SIZE_WM_SCRIPT::make(0, 0, -1, -1, unset, "x");
    // The default is global, so it is saved here and restored once both labels exist; both have to
    // be built while it is 4.
    const WM_SHADING_TYPE shading = default_shading_type;
    default_shading_type = 4;
    FIXED_SIZE_WM_SCRIPT built(0, 0, -1, -1, unset, "Pitching");
    std::unique_ptr<FIXED_SIZE_WM_SCRIPT> made(FIXED_SIZE_WM_SCRIPT::make(0, 0, -1, -1, unset, "Pitching"));
    default_shading_type = shading;
    EXPECT_EQ(describe_look(*made), describe_look(built));
}
} // namespace

// A label the pages make from a kept look goes into a pool block that held another
// label before: every slot of its flashing text starts as nothing, so destroying it
// frees no pointer made of what the block held.
TEST_F(Label, AMadeLabelInAUsedPoolBlockStartsWithEmptyTextSlots)
{
    WM_STYLE_SET style;
    for (int32_t round = 0; round < 3; ++round)
    {
        FIXED_SIZE_WM_SCRIPT* before = FIXED_SIZE_WM_SCRIPT::make(0, 0, 40, 12, style, "Standings");
        // Its slots hold bytes that are no pointer of this label's.
        before->flashing_text.value.raw = 0xA5A5A5A5A5A5A5A5u;
        before->flashing_text.minimum.raw = 0xA5A5A5A5A5A5A5A5u;
        before->flashing_text.maximum.raw = 0xA5A5A5A5A5A5A5A5u;
        // With an integer type the filler bytes are not taken for a text pointer when the label is
        // deleted.
        before->flashing_text.type = INT_S32_TYPE;
        // The delete has to come before the next make, so that the block is free to be handed out
        // again.
        delete before;
        FIXED_SIZE_WM_SCRIPT* label = FIXED_SIZE_WM_SCRIPT::make(0, 0, 40, 12, style, "Leagues");
        EXPECT_EQ(label->flashing_text.type, STRING_TYPE);
        EXPECT_EQ(label->flashing_text.value.raw, 0u) << round;
        EXPECT_EQ(label->flashing_text.minimum.raw, 0u) << round;
        EXPECT_EQ(label->flashing_text.maximum.raw, 0u) << round;
        delete label;
    }
}
