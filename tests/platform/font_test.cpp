// The font table, glyph caching, text measuring, line layout and text drawing.
#include "common/recording_hooks.h"
#include "common/test_support.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{
constexpr COLOUR white = 0xFFFFFFFFu;
constexpr COLOUR black = 0xFF000000u;
constexpr int8_t sans = DEFAULT_FONT_SLOT;

class FontTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        reset_font_system();
        init_font_system();
        ASSERT_TRUE(is_font_loaded(sans)) << "the build installs the built-in fonts into <build>/data/fonts";
    }
    void TearDown() override { reset_font_system(); }
};

// The bounding box of pixels that differ from the background, or all -1.
struct INK_BOX
{
    int left = -1, top = -1, right = -1, bottom = -1;
    int count = 0;
};

INK_BOX find_ink(const IMAGE& image, COLOUR background)
{
    INK_BOX box;
    for (int y = 0; y < image.get_height(); ++y)
        for (int x = 0; x < image.get_width(); ++x)
            if (image.get_row(static_cast<int16_t>(y))[x] != background)
            {
                if (box.count++ == 0)
                {
                    box.left = box.right = x;
                    box.top = box.bottom = y;
                }
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

std::vector<COLOUR> pixels_of(const IMAGE& image)
{
    std::vector<COLOUR> out;
    for (int y = 0; y < image.get_height(); ++y)
        for (int x = 0; x < image.get_width(); ++x)
            out.push_back(image.get_row(static_cast<int16_t>(y))[x]);
    return out;
}

std::string line_text(const char* text, const TEXT_LINE& line)
{
    if (line.chars < 0)
        return std::string(text + line.start);
    return std::string(text + line.start, static_cast<size_t>(line.chars));
}
} // namespace

TEST_F(FontTest, BuiltInFontsFillTheirSlotsUnderTheirNames)
{
    EXPECT_GE(get_font_slot_count(), BUILTIN_FONT_COUNT);
    for (int8_t i = 0; i < BUILTIN_FONT_COUNT; ++i)
    {
        ASSERT_TRUE(is_font_loaded(i)) << get_builtin_font_file(i);
        EXPECT_STREQ(get_font_slot(i)->display_name, get_builtin_font_name(i));
    }
    EXPECT_STREQ(get_builtin_font_file(10), "BabelSans.ttf");
    EXPECT_STREQ(get_builtin_font_name(10), "Babel Sans");
    EXPECT_EQ(get_builtin_font_file(19), nullptr);
    EXPECT_EQ(get_builtin_font_name(-1), nullptr);
    // A second start changes nothing.
    init_font_system();
    EXPECT_TRUE(is_font_loaded(sans));
}

TEST_F(FontTest, LoadFontRefusesForeignBuiltInFilesUsedSlotsAndMissingFiles)
{
    FOLDER fonts("$FONTDATA");
    EXPECT_EQ(load_font("BabelSans-Bold.ttf", nullptr, 10, &fonts), -1); // slot 10 takes only its own file
    EXPECT_EQ(load_font("BabelSans.ttf", nullptr, 10, &fonts), -1);      // already used
    EXPECT_EQ(load_font("no_such_font.ttf", nullptr, -1, &fonts), -1);
    // A free slot: the skin's fonts go from 19 up, and a display name defaults to the file.
    EXPECT_EQ(load_font("BabelSans-Bold.ttf", nullptr, -1, &fonts), 19);
    EXPECT_STREQ(get_font_slot(19)->display_name, "BabelSans-Bold.ttf");
    EXPECT_EQ(load_font("BabelSans.ttf", "Second", -1, &fonts), 20);
    unload_font(19);
    EXPECT_FALSE(is_font_loaded(19));
    EXPECT_EQ(load_font("BabelSans.ttf", "Again", -1, &fonts), 19);
    unload_font(100); // ignored
    EXPECT_TRUE(is_font_loaded(20));
}

TEST_F(FontTest, UnreadableFontFileLeavesTheSlotEmptyWithAnErrorInsteadOfEndingTheProgram)
{
    RECORDING_HOOKS hooks;
    const std::string dir = kwel_test::make_temp_folder("fonts");
    FILE* f = std::fopen((dir + "/broken.ttf").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("this is not a font", f);
    std::fclose(f);
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(dir.c_str()));
    const int16_t before = get_font_slot_count();
    EXPECT_EQ(load_font("broken.ttf", nullptr, -1, &folder), -1);
    EXPECT_EQ(get_font_slot_count(), before);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_NE(hooks.errors[0].find("load_font - could not read the font file"), std::string::npos);
}

TEST_F(FontTest, MissingBuiltInFilesLeaveTheirSlotsEmpty)
{
    // A font folder that holds only the default font.
    const std::string real = FOLDER("$FONTDATA").get_path("BabelSans.ttf");
    const std::string dir = kwel_test::make_temp_folder("one_font");
    {
        std::ifstream in(real, std::ios::binary);
        std::ofstream out(dir + "/BabelSans.ttf", std::ios::binary);
        out << in.rdbuf();
    }
    FOLDER only_one;
    ASSERT_TRUE(only_one.set_from_absolute_path(dir.c_str()));
    reset_font_system();
    set_path_variable("$FONTDATA", only_one);
    init_font_system();
    remove_path_variable("$FONTDATA");
    EXPECT_TRUE(is_font_loaded(10));
    for (int8_t i = 0; i < BUILTIN_FONT_COUNT; ++i)
    {
        if (i != 10)
        {
            EXPECT_FALSE(is_font_loaded(i)) << static_cast<int>(i);
        }
    }
    // Text in a missing font is measured in bytes and not drawn.
    IMAGE image(40, 30);
    image.clear(white, true);
    EXPECT_EQ(image.get_text_width(3, 22, 22, "abc"), 3);
    image.draw_glyphs(0, 0, black, nullptr, nullptr, 0.0, 3, 22, 22, "abc");
    EXPECT_EQ(find_ink(image, white).count, 0);

    // Skipped built-in fonts leave every slot empty.
    reset_font_system();
    skip_builtin_fonts();
    init_font_system();
    EXPECT_TRUE(are_fonts_started());
    EXPECT_EQ(get_font_slot_count(), 0);
}

// Golden measurements: the same text measures the same on every run. They follow the
// installed DejaVu Sans (slot 10) and FreeType; a change of either shows here first.
TEST_F(FontTest, TextMeasuresTheSameOnEveryRun)
{
    IMAGE image(8, 8);
    const char* text = "Vorn Baseball 2024: Home 5, Away 3";
    const int16_t w22 = image.get_text_width(sans, 22, 22, text);
    const int16_t w14 = image.get_text_width(sans, 14, 14, text);
    EXPECT_EQ(w22, 390);
    EXPECT_EQ(w14, 241);
    // Measuring again, and after the other size, gives the same.
    EXPECT_EQ(image.get_text_width(sans, 22, 22, text), w22);
    EXPECT_EQ(image.get_text_width(sans, 14, 14, text), w14);
    // Font -1 and sizes -1 are the image's defaults: slot 10 at 22 by 22.
    EXPECT_EQ(image.get_text_width(-1, -1, -1, text), w22);
    // A count measures that many characters.
    EXPECT_EQ(image.get_text_width(sans, 22, 22, text, 4), image.get_text_width(sans, 22, 22, "Vorn"));
    EXPECT_EQ(image.get_text_width(sans, 22, 22, text, 0), 0);
    EXPECT_EQ(image.get_text_width(sans, 22, 22, ""), 0);
}

TEST_F(FontTest, UnusableFontsMeasureTheTextInBytes)
{
    IMAGE image(8, 8);
    EXPECT_EQ(image.get_text_width(40, 22, 22, "abcde"), 5);    // no such slot
    EXPECT_EQ(image.get_text_width(sans, 0, 22, "abcde", 2), 5); // size 0; count does not matter
    EXPECT_EQ(image.get_text_width(25, 22, 22, "abc"), 3);       // free slot
    reset_font_system();
    EXPECT_EQ(image.get_text_width(sans, 22, 22, "abcdef"), 6);
}

TEST_F(FontTest, HexEscapeModeCarriesCharactersAsFourDigitGroups)
{
    IMAGE image(8, 8);
    const int16_t plain = image.get_text_width(sans, 22, 22, "ABAB");
    // A and B, then the byte 1 switches to hex mode; the comma after a group is skipped.
    EXPECT_EQ(image.get_text_width(sans, 22, 22, "AB\x01" "0041,0042"), plain);
    // The text file form: a comma right after the byte 1, and a closing byte 1.
    EXPECT_EQ(image.get_text_width(sans, 22, 22, "A\x01,0042,0041\x01" "B"), plain);
    // The caller may start in hex mode; digits of either case.
    EXPECT_EQ(image.get_text_width(sans, 22, 22, "0041004200410042", -1, true), plain);
    EXPECT_EQ(image.get_text_width(sans, 22, 22, "004100420041004a", -1, true),
              image.get_text_width(sans, 22, 22, "ABAJ"));
    // A character that is not a hex digit drops the digits before it.
    EXPECT_EQ(image.get_text_width(sans, 22, 22, "00x0041", -1, true), image.get_text_width(sans, 22, 22, "A"));
    // Codes above 255 are measured too (U+0141, a Polish L).
    EXPECT_GT(image.get_text_width(sans, 22, 22, "\x01" "0141"), 0);
}

TEST_F(FontTest, GlyphsAreRenderedOneSmallerAndCachedPerSize)
{
    IMAGE image(8, 8);
    image.get_text_width(sans, 22, 22, "A");
    const GLYPH_RECORD* a21 = get_cached_glyph(sans, 'A', 21, 21);
    ASSERT_NE(a21, nullptr);
    EXPECT_EQ(a21->x_size, 21); // a font asked for at 22 is rendered at 21 pixels
    EXPECT_EQ(a21->y_size, 21);
    EXPECT_GT(a21->advance, 0);

    // Mixing two sizes renders each glyph once per size, not once per switch.
    const char* text = "The quick brown fox";
    image.get_text_width(sans, 14, 14, text);
    image.get_text_width(sans, 22, 22, text);
    const uint32_t rendered = get_glyph_render_count();
    for (int i = 0; i < 5; ++i)
    {
        image.get_text_width(sans, 14, 14, text);
        image.get_text_width(sans, 22, 22, text);
    }
    EXPECT_EQ(get_glyph_render_count(), rendered);
}

TEST_F(FontTest, DrawingIsTheSameOnEveryRunAndStaysInsideTheTextBox)
{
    IMAGE first(120, 40), second(120, 40);
    first.clear(white, true);
    second.clear(white, true);
    first.clear_changed_rect();
    first.draw_glyphs(5, 5, black, nullptr, nullptr, 0.0, sans, 22, 22, "Hg");
    second.draw_glyphs(5, 5, black, nullptr, nullptr, 0.0, sans, 22, 22, "Hg");
    EXPECT_EQ(pixels_of(first), pixels_of(second));

    const INK_BOX ink = find_ink(first, white);
    const int16_t advance = first.get_text_width(sans, 22, 22, "Hg");
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.left, 5);
    EXPECT_LE(ink.right, 5 + advance);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 5 + 22);
    // The changed rectangle covers what was drawn.
    EXPECT_LE(first.get_changed_left(), ink.left);
    EXPECT_GE(first.get_changed_right(), ink.right);
    EXPECT_LE(first.get_changed_top(), ink.top);
    EXPECT_GE(first.get_changed_bottom(), ink.bottom);
    // Full coverage in the opaque colour copies it.
    bool found_black = false;
    for (COLOUR c : pixels_of(first))
        found_black = found_black || c == black;
    EXPECT_TRUE(found_black);
}

TEST_F(FontTest, DrawingNeverWritesOutsideTheClip)
{
    IMAGE image(80, 30);
    image.clear(white, true);
    image.set_clip(10, 0, 20, 29);
    image.draw_glyphs(0, 2, black, nullptr, nullptr, 0.0, sans, 22, 22, "WWWW");
    const INK_BOX ink = find_ink(image, white);
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 20);
}

TEST_F(FontTest, GlyphReachingTheLastColumnIsDrawnUpToIt)
{
    IMAGE wide(60, 30);
    wide.clear(white, true);
    wide.draw_glyphs(0, 2, black, nullptr, nullptr, 0.0, sans, 22, 22, "M");
    const INK_BOX full = find_ink(wide, white);
    ASSERT_GT(full.count, 0);
    // An image that ends exactly at the glyph's last inked column.
    IMAGE tight(static_cast<int16_t>(full.right + 1), 30);
    tight.clear(white, true);
    tight.draw_glyphs(0, 2, black, nullptr, nullptr, 0.0, sans, 22, 22, "M");
    const INK_BOX cut = find_ink(tight, white);
    EXPECT_EQ(cut.right, full.right);
    EXPECT_EQ(cut.count, full.count);
}

TEST_F(FontTest, DrawingWithoutAUsableFontOrSizeDrawsNothing)
{
    IMAGE image(40, 30);
    image.clear(white, true);
    image.draw_glyphs(0, 0, black, nullptr, nullptr, 0.0, -1, 22, 22, "A");  // -1 draws nothing
    image.draw_glyphs(0, 0, black, nullptr, nullptr, 0.0, sans, -1, 22, "A");
    image.draw_glyphs(0, 0, black, nullptr, nullptr, 0.0, 30, 22, 22, "A");
    image.draw_text(0, 0, 39, 29, black, nullptr, nullptr, sans, 0, 22, "A", 0);
    image.draw_glyphs(0, 0, black, nullptr, nullptr, 0.0, sans, 22, 22, "A", 0); // count 0
    EXPECT_EQ(find_ink(image, white).count, 0);
    IMAGE empty;
    empty.draw_glyphs(0, 0, black, nullptr, nullptr, 0.0, sans, 22, 22, "A"); // no pixels: no fatal error
}

TEST_F(FontTest, BackgroundAndUnderlineCoverTheAdvance)
{
    IMAGE image(60, 40);
    image.clear(white, true);
    const COLOUR red = 0xFFFF0000u, blue = 0xFF0000FFu;
    image.draw_glyphs(3, 4, black, &red, &blue, 0.0, sans, 20, 20, "AB");
    const int16_t advance = image.get_text_width(sans, 20, 20, "AB");
    // The background fills (x, y)-(x + advance, y + size) of each character.
    EXPECT_EQ(image.get_row(4)[3], red);
    EXPECT_EQ(image.get_row(24)[3 + advance], red);
    EXPECT_EQ(image.get_row(25)[3], white);
    // The underline is one row below the baseline, across the advance.
    int underline_row = -1;
    for (int y = 4; y <= 24; ++y)
        if (image.get_row(static_cast<int16_t>(y))[4] == blue)
            underline_row = y;
    ASSERT_GT(underline_row, 4);
    EXPECT_EQ(image.get_row(static_cast<int16_t>(underline_row))[3 + advance - 1], blue);
}

TEST_F(FontTest, ShadowIsDrawnTwoPixelsRightAndDownAtItsOwnAlphaAndWinsOverEmboss)
{
    IMAGE plain(60, 40), shadowed(60, 40), both(60, 40);
    for (IMAGE* image : {&plain, &shadowed, &both})
        image->clear(white, true);
    const COLOUR red = 0xFFFF0000u;
    plain.draw_text_with_effects(5, 5, red, nullptr, nullptr, sans, 22, 22, "I", 0);
    shadowed.draw_text_with_effects(5, 5, red, nullptr, nullptr, sans, 22, 22, "I", TEXT_FLAG_SHADOW);
    both.draw_text_with_effects(5, 5, red, nullptr, nullptr, sans, 22, 22, "I", TEXT_FLAG_SHADOW | TEXT_FLAG_EMBOSS);
    EXPECT_EQ(pixels_of(shadowed), pixels_of(both));

    const INK_BOX letter = find_ink(plain, white);
    const INK_BOX all = find_ink(shadowed, white);
    EXPECT_EQ(all.right, letter.right + 2);
    EXPECT_EQ(all.bottom, letter.bottom + 2);
    // Where a fully covered pixel of the letter casts its shadow on white paper, black
    // at alpha 50 gives 255 x 205 / 256 = 204.
    int checked = 0;
    for (int y = 0; y + 2 < 40; ++y)
        for (int x = 0; x + 2 < 60; ++x)
            if (plain.get_row(static_cast<int16_t>(y))[x] == red &&
                plain.get_row(static_cast<int16_t>(y + 2))[x + 2] == white)
            {
                EXPECT_EQ(shadowed.get_row(static_cast<int16_t>(y + 2))[x + 2], 0xFFCCCCCCu);
                ++checked;
            }
    EXPECT_GT(checked, 0);
}

TEST_F(FontTest, BevelChangesTheLightnessOfThePixelsUnderTheGlyph)
{
    IMAGE image(60, 40);
    const COLOUR grey = 0xFF808080u;
    image.clear(grey, true);
    image.draw_text_with_effects(5, 5, black, nullptr, nullptr, sans, 22, 22, "I", TEXT_FLAG_BEVEL);
    bool lighter = false, darker = false;
    for (COLOUR c : pixels_of(image))
    {
        lighter = lighter || get_red(c) > 0x80;
        darker = darker || get_red(c) < 0x80;
    }
    EXPECT_TRUE(lighter);
    EXPECT_TRUE(darker);
}

TEST_F(FontTest, FormattedDrawingIsBoundedAndMatchesThePlainText)
{
    IMAGE formatted(200, 30), plain(200, 30);
    formatted.clear(white, true);
    plain.clear(white, true);
    formatted.draw_text_format(0, 0, black, nullptr, nullptr, sans, 16, 16, "%s %d", "Runs", 12);
    plain.draw_text_with_effects(0, 0, black, nullptr, nullptr, sans, 16, 16, "Runs 12", 0);
    EXPECT_EQ(pixels_of(formatted), pixels_of(plain));
    // A result longer than the 5120-byte buffer is cut, never written past it.
    const std::string huge(20000, 'x');
    formatted.draw_text_format(0, 0, black, nullptr, nullptr, sans, 16, 16, "%s", huge.c_str());
    formatted.draw_text_format_no_underline(0, 0, black, nullptr, sans, 16, 16, "%s%s", huge.c_str(), huge.c_str());
    formatted.draw_text_format_default_font(0, 0, black, nullptr, "%s", huge.c_str());
}

TEST_F(FontTest, DrawCharacterDrawsTheLowByte)
{
    IMAGE one(40, 30), other(40, 30);
    one.clear(white, true);
    other.clear(white, true);
    one.draw_character(2, 2, black, nullptr, nullptr, sans, 20, 20, 0x100 + 'Q');
    other.draw_glyphs(2, 2, black, nullptr, nullptr, 0.0, sans, 20, 20, "Q");
    EXPECT_EQ(pixels_of(one), pixels_of(other));
}

// Line layout: widths are measured in the font, so each case builds its box from the
// widths of the words it expects on a line.
TEST_F(FontTest, LayoutBreaksAfterAHyphenAndKeepsIt)
{
    IMAGE image(8, 8);
    const char* text = "well-known";
    const int32_t box = image.get_text_width(sans, 20, 20, "well-kn");
    TEXT_LINE lines[TEXT_MAX_LINES];
    ASSERT_EQ(layout_text(sans, 20, 20, text, box, 60, lines), 2);
    EXPECT_EQ(line_text(text, lines[0]), "well-");
    EXPECT_EQ(lines[0].flags & TEXT_LINE_HYPHEN, 0); // the text's own hyphen
    EXPECT_EQ(lines[0].width, image.get_text_width(sans, 20, 20, "well-"));
    EXPECT_EQ(line_text(text, lines[1]), "known");
}

TEST_F(FontTest, LayoutBreaksAtBlanksAndDropsThem)
{
    IMAGE image(8, 8);
    const char* text = "  alpha beta  gamma";
    const int32_t box = image.get_text_width(sans, 20, 20, "alpha be");
    TEXT_LINE lines[TEXT_MAX_LINES];
    ASSERT_EQ(layout_text(sans, 20, 20, text, box, 100, lines), 3);
    EXPECT_EQ(line_text(text, lines[0]), "alpha"); // leading blanks skipped, trailing one dropped
    EXPECT_EQ(line_text(text, lines[1]), "beta");
    EXPECT_EQ(line_text(text, lines[2]), "gamma");
    EXPECT_EQ(lines[1].width, image.get_text_width(sans, 20, 20, "beta"));
}

TEST_F(FontTest, LayoutHyphenatesALongWordWhereItsStartStillFitsWithAHyphen)
{
    IMAGE image(8, 8);
    const char* text = "abcdefghij";
    const int32_t hyphen = image.get_text_width(sans, 20, 20, "-");
    // Room for "abcd" plus the hyphen, but not for "abcde" plus the hyphen.
    const int32_t box = image.get_text_width(sans, 20, 20, "abcd") + hyphen + 1;
    ASSERT_GE(image.get_text_width(sans, 20, 20, "abcde") + hyphen, box);
    TEXT_LINE lines[TEXT_MAX_LINES];
    const int16_t n = layout_text(sans, 20, 20, text, box, 200, lines);
    ASSERT_GE(n, 2);
    EXPECT_EQ(line_text(text, lines[0]), "abcd");
    EXPECT_NE(lines[0].flags & TEXT_LINE_HYPHEN, 0);
    EXPECT_EQ(lines[1].start, 4);
}

TEST_F(FontTest, LayoutEndsTheLastLineWithAnEllipsisWhenTheRestDoesNotFit)
{
    IMAGE image(8, 8);
    const char* text = "Baseball is a game of inches";
    const int32_t box = image.get_text_width(sans, 20, 20, "Baseball is a");
    TEXT_LINE lines[TEXT_MAX_LINES];
    ASSERT_EQ(layout_text(sans, 20, 20, text, box, 20, lines), 1); // one line high
    EXPECT_NE(lines[0].flags & TEXT_LINE_ELLIPSIS, 0);
    const int32_t ellipsis = image.get_text_width(sans, 20, 20, "...");
    EXPECT_LE(lines[0].width + ellipsis, box);
    EXPECT_EQ(text[lines[0].start], 'B');
    // A rest that fits is taken whole.
    const int32_t whole = image.get_text_width(sans, 20, 20, text);
    ASSERT_EQ(layout_text(sans, 20, 20, text, whole + 2, 20, lines), 1);
    EXPECT_EQ(lines[0].chars, -1);
    EXPECT_EQ(lines[0].width, whole);
}

TEST_F(FontTest, LayoutStartsNewLinesAtNewlinesInTheRightHexMode)
{
    // In hex mode a newline is the group 000A.
    const char* text = "ab\ncd\x01" "0041000A0042";
    TEXT_LINE lines[TEXT_MAX_LINES];
    ASSERT_EQ(layout_text(sans, 20, 20, text, 500, 200, lines), 3);
    EXPECT_EQ(line_text(text, lines[0]), "ab");
    EXPECT_EQ(lines[1].chars, 3); // c, d and the hex A
    EXPECT_EQ(lines[1].flags & TEXT_LINE_HEX, 0);
    EXPECT_EQ(lines[2].chars, 1);
    EXPECT_NE(lines[2].flags & TEXT_LINE_HEX, 0);
}

TEST_F(FontTest, LayoutOfACharacterWiderThanTheBoxStillMovesOn)
{
    TEXT_LINE lines[TEXT_MAX_LINES];
    const char* text = "WWW";
    ASSERT_EQ(layout_text(sans, 20, 20, text, 3, 200, lines), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i].chars, 1);
}

TEST_F(FontTest, DrawTextPlacesLinesByTheAlignmentFlags)
{
    struct CASE
    {
        int16_t flags;
        int first_top; // top of the first line's cell, relative to the box
    };
    // Two lines of 20 in a box 100 high (rows 10 to 109): top-aligned at 0 and 20,
    // centred at 30 and 50, bottom-aligned from the box's last row (109 - 2 x 20).
    const CASE cases[] = {{TEXT_FLAG_ALIGN_TOP | TEXT_FLAG_ALIGN_LEFT, 0}, {TEXT_FLAG_ALIGN_LEFT, 30},
                          {TEXT_FLAG_ALIGN_BOTTOM | TEXT_FLAG_ALIGN_LEFT, 59}};
    for (const CASE& c : cases)
    {
        IMAGE boxed(200, 120), reference(200, 120);
        boxed.clear(white, true);
        reference.clear(white, true);
        boxed.draw_text(10, 10, 189, 109, black, nullptr, nullptr, sans, 20, 20, "Ab\nCd", c.flags);
        reference.draw_glyphs(10, static_cast<int16_t>(10 + c.first_top), black, nullptr, nullptr, 0.0, sans, 20, 20,
                              "Ab");
        reference.draw_glyphs(10, static_cast<int16_t>(10 + c.first_top + 20), black, nullptr, nullptr, 0.0, sans, 20,
                              20, "Cd");
        EXPECT_EQ(pixels_of(boxed), pixels_of(reference)) << "flags " << c.flags;
    }
}

TEST_F(FontTest, DrawTextCentresAndRightAlignsEachLine)
{
    IMAGE image(8, 8);
    const int16_t w = image.get_text_width(sans, 20, 20, "Hi");
    IMAGE centred(200, 40), right(200, 40), reference(200, 40);
    for (IMAGE* i : {&centred, &right, &reference})
        i->clear(white, true);
    centred.draw_text(0, 0, 99, 19, black, nullptr, nullptr, sans, 20, 20, "Hi", TEXT_FLAG_ALIGN_TOP);
    reference.draw_glyphs(static_cast<int16_t>((100 - w) / 2), 0, black, nullptr, nullptr, 0.0, sans, 20, 20, "Hi");
    EXPECT_EQ(pixels_of(centred), pixels_of(reference));
    reference.clear(white, true);
    right.draw_text(0, 0, 99, 19, black, nullptr, nullptr, sans, 20, 20, "Hi", TEXT_FLAG_ALIGN_TOP | TEXT_FLAG_ALIGN_RIGHT);
    reference.draw_glyphs(static_cast<int16_t>(99 - w), 0, black, nullptr, nullptr, 0.0, sans, 20, 20, "Hi");
    EXPECT_EQ(pixels_of(right), pixels_of(reference));
}

TEST_F(FontTest, DrawTextDrawsTheEllipsisAfterACutLine)
{
    IMAGE image(8, 8);
    const char* text = "Baseball is a game of inches";
    const int16_t box = image.get_text_width(sans, 20, 20, "Baseball is a");
    TEXT_LINE lines[TEXT_MAX_LINES];
    ASSERT_EQ(layout_text(sans, 20, 20, text, box, 20, lines), 1);
    IMAGE drawn(300, 20), reference(300, 20);
    drawn.clear(white, true);
    reference.clear(white, true);
    drawn.draw_text(0, 0, static_cast<int16_t>(box - 1), 19, black, nullptr, nullptr, sans, 20, 20, text,
                    TEXT_FLAG_ALIGN_LEFT);
    reference.draw_glyphs(0, 0, black, nullptr, nullptr, 0.0, sans, 20, 20, text, static_cast<int16_t>(lines[0].chars));
    reference.draw_glyphs(static_cast<int16_t>(lines[0].width), 0, black, nullptr, nullptr, 0.0, sans, 20, 20, "...");
    EXPECT_EQ(pixels_of(drawn), pixels_of(reference));
}
