/*
 * Drives a text window through add, resize, click, drag, clear and file load, and checks both its
 * stored lines and the pixels it draws. Each case shapes the two style sets if it needs to, builds
 * a window sized in characters and rows, adds text, then runs frames with a scripted pointer. Text
 * goes in as paragraphs, which the window breaks into lines kept in a ring, so the checks go from
 * age to ring index to text. Link clicks come back through a callback that writes into a record
 * held by the fixture.
 */
#include "gui/headless_gui.h"

#include <string>
#include <vector>

#include "gui/core/wm_scrollbar.h"
#include "gui/core/wm_style_set.h"
#include "gui/core/wm_text_win.h"
#include "platform/folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace
{
using kwel_test::HEADLESS_GUI;

constexpr int8_t mono_font = 18;  // a monospaced built-in font: every character as wide
constexpr int16_t font_size = 12;
constexpr int16_t gap = 2;
// pixel() clears the top byte of what it reads, so comparisons with this colour mask it with
// 0xFFFFFF first. It differs from the window's background 0x102030, which lets the drawing checks
// tell text from empty space.
constexpr COLOUR ink = 0xFFFFFF00u;

// One entry per callback in each of the three vectors, so the same index in all of them describes
// the same click.
struct CLICKS
{
    std::vector<std::string> links;
    std::vector<bool> left;
    std::vector<bool> right;
};

// Gets the address of the fixture's record as an integer in data, the value add() passes to the
// constructor. The link is copied into a string because clicked_link is null again once the click
// has been handled; the button flags are likewise read during the call.
WM_RESULT_CODE record_click(WM_SCREEN_OBJECT* object, intptr_t data, intptr_t)
{
    auto* window = static_cast<WM_TEXT_WIN*>(object);
    auto* clicks = reinterpret_cast<CLICKS*>(data);
    clicks->links.emplace_back(window->clicked_link != nullptr ? window->clicked_link : "(null)");
    clicks->left.push_back(window->left_released);
    clicks->right.push_back(window->right_released);
    return 0;
}

// Measures the font once per test, so that window sizes and pointer positions can be given in
// characters and rows instead of pixels.
class TextWin : public HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        // Has to come first: it starts the font system and opens the screen image that the width
        // measurement below asks.
        HEADLESS_GUI::SetUp();
        look.font_id = mono_font;
        look.font_x_sz = look.font_y_sz = font_size;
        look.border_left_gap = look.border_right_gap = look.border_top_gap = look.border_bottom_gap = gap;
        look.style_flags = ssf_top_align_text | ssf_left_justify_text;
        look.bg_colour = 0xFF102030u;
        look.shading_flags = 0x000F;  // square corners
        bar.extended_flags = ssef_sb_with_buttons;
        bar.scrollbar_button_width = 15;
        char_w = get_screen_image(0)->get_text_width(mono_font, font_size, font_size, "a");
        ASSERT_GT(char_w, 0);
        // The line breaking cases count spaces as full columns, so a space must be exactly as wide
        // as a letter.
        ASSERT_EQ(get_screen_image(0)->get_text_width(mono_font, font_size, font_size, " "), char_w);
    }
    // A window whose text area takes `columns` characters (and half of one more) and
    // `rows` lines, at (10, 10).
    WM_TEXT_WIN* add(int16_t columns, int16_t rows, int16_t ring, bool selectable = true)
    {
        // The spare half character absorbs small differences without letting another character in.
        // With char_w 7 and 10 columns this is 73 pixels: ten characters need 70, eleven would
        // need 77.
        const auto available = static_cast<int16_t>(columns * char_w + char_w / 2);
        const auto w = static_cast<int16_t>(available + 2 * gap + 2);
        const auto h = static_cast<int16_t>(rows * font_size + 2 * gap + 2);
        // The corner coordinates are inclusive, hence the - 1. Four rows give a height of 4 * 12 +
        // 4 + 2 = 54, so the window runs from y 10 to y 63.
        auto* window = new WM_TEXT_WIN(10, 10, static_cast<int16_t>(10 + w - 1), static_cast<int16_t>(10 + h - 1),
                                       look, bar, ring, selectable, record_click,
                                       reinterpret_cast<intptr_t>(&clicks), 0);
        manager->get_area_container(2)->add_object(window, false);
        return window;
    }
    // The lines held, oldest first, as shown.
    static std::vector<std::string> shown(const WM_TEXT_WIN* window)
    {
        std::vector<std::string> out;
        for (int16_t n = 0; n < window->get_line_count(); ++n)
        {
            const int16_t i = window->get_line_index(n);
            out.emplace_back(window->get_line_text(i), static_cast<size_t>(window->get_line_length(i)));
        }
        return out;
    }
    // The pointer over the middle of a character of a row (top-aligned window at 10, 10).
    int16_t column_x(int16_t column) const
    {
        // For column 4 with char_w 7 this is 10 + 2 + 28 + 3 = 43, well inside the character, so
        // rounding cannot move the hit to a neighbour.
        return static_cast<int16_t>(10 + gap + column * char_w + char_w / 2);
    }
    static int16_t row_y(int16_t row) { return static_cast<int16_t>(10 + gap + row * font_size + font_size / 2); }

    // Read when add() builds a window, so a test that wants other flags changes it before that
    // call.
    WM_STYLE_SET look;
    WM_STYLE_SET bar;
    CLICKS clicks;
    int16_t char_w = 0;
};

TEST_F(TextWin, ARingOfEightLetsTheNinthLineOverwriteTheFirst)
{
    WM_TEXT_WIN* w = add(10, 10, 8);
    // The index of the last visible row, not the number of rows: ten rows give 9.
    ASSERT_EQ(w->get_page_last(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(w->add_text(("p" + std::to_string(i)).c_str(), nullptr, ink, false, false));
    EXPECT_EQ(w->get_line_count(), 8);
    EXPECT_EQ(w->get_paragraph_count(), 8);
    // The ninth line wraps round to index 0, where p0 was.
    EXPECT_STREQ(w->get_line_text(0), "p8");
    EXPECT_STREQ(w->get_paragraph_text(0), "p8");
    EXPECT_EQ(shown(w), (std::vector<std::string>{"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"}));
    EXPECT_EQ(w->get_scroll_bar(), nullptr);
    // The page holds the whole ring: it shows it from the oldest line down.
    EXPECT_STREQ(w->get_line_text(w->get_line_at(row_y(0))), "p1");
    EXPECT_STREQ(w->get_line_text(w->get_line_at(row_y(7))), "p8");
    EXPECT_EQ(w->get_line_at(row_y(8)), -1);
    frame();
}

TEST_F(TextWin, LineBreaksSplitIntoParagraphs)
{
    // A carriage return and a line feed each end a paragraph, so the pair leaves an empty one
    // between them. A break at the very end also opens a last, empty paragraph.
    struct CASE
    {
        const char* text;
        std::vector<std::string> paragraphs;
    } cases[] = {
        {"a\r\nb", {"a", "", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\n", {"a", ""}},
        {"", {""}},
        {"\n\n", {"", "", ""}},
    };
    for (const CASE& c : cases)
    {
        WM_TEXT_WIN* w = add(10, 10, 8);
        EXPECT_TRUE(w->add_text(c.text, nullptr, ink, false, true));
        std::vector<std::string> got;
        for (int16_t i = 0; i < w->get_paragraph_count(); ++i)
            got.emplace_back(w->get_paragraph_text(i));
        EXPECT_EQ(got, c.paragraphs) << "text \"" << c.text << "\"";
        EXPECT_EQ(shown(w), c.paragraphs);
        manager->get_area_container(2)->remove_object(w, true, false);
    }
    WM_TEXT_WIN* w = add(10, 10, 8);
    // Null text is refused and adds nothing, unlike the empty string above, which adds one empty
    // paragraph.
    EXPECT_FALSE(w->add_text(nullptr, "link", ink, false, true));
    EXPECT_EQ(w->get_paragraph_count(), 0);
}

TEST_F(TextWin, AHugeRunOfLineBreaksIsAddedWithoutDeepCalls)
{
    WM_TEXT_WIN* w = add(10, 10, 8);
    // Makes 300001 paragraphs, far more than the ring holds. The eight that remain are seven empty
    // ones and the final word.
    std::string text(300000, '\n');
    text += "last";
    EXPECT_TRUE(w->add_text(text.c_str(), nullptr, ink, false, true));
    EXPECT_EQ(w->get_paragraph_count(), 8);
    EXPECT_EQ(shown(w).back(), "last");
}

TEST_F(TextWin, LongParagraphsBreakAtSpacesOrInsideWords)
{
    // All cases use lines of ten columns. A break at a space drops that space and any that follow
    // it, but keeps earlier ones: in the fifth case the last space within reach is at column 7, so
    // the first line keeps "abc" and four spaces. A space at column 0 is no use as a break, since
    // the line would be empty.
    struct CASE
    {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"abcdefghij", {"abcdefghij"}},                                           // exactly fits
        {"abcdefghijklmnopqrstuvwxy", {"abcdefghij", "klmnopqrst", "uvwxy"}},  // inside the word
        {"ab cdefghijklmnop", {"ab", "cdefghijkl", "mnop"}},                      // at the last space
        {"abcdefghi     jkl", {"abcdefghi ", "jkl"}},                            // on a run of spaces
        {"abc     defghijklmn", {"abc    ", "defghijklm", "n"}},                // before a run
        {" abcdefghijklmn", {" abcdefghi", "jklmn"}},                            // a leading space only
        {"abcdefghij   ", {"abcdefghij"}},                                       // trailing spaces dropped
    };
    for (const CASE& c : cases)
    {
        WM_TEXT_WIN* w = add(10, 10, 8);
        w->add_text(c.text, nullptr, ink, false, true);
        EXPECT_EQ(shown(w), c.lines) << "text \"" << c.text << "\"";
        EXPECT_EQ(w->get_paragraph_count(), 1);
        manager->get_area_container(2)->remove_object(w, true, false);
    }
}

TEST_F(TextWin, OverflowMakesTheScrollBarAndLaysEverythingOutNarrower)
{
    WM_TEXT_WIN* w = add(10, 4, 20);
    w->add_text("abcdefghij", nullptr, ink, false, true);  // fits the full width
    for (int i = 0; i < 3; ++i)
        w->add_text("x", nullptr, ink, false, true);
    EXPECT_EQ(w->get_scroll_bar(), nullptr);
    // The fifth line no longer fits the four rows, and this call allows a scroll bar, so one is
    // made and the earlier paragraphs are broken again.
    w->add_text("y", nullptr, ink, false, true);
    WM_SCROLLBAR* bar_object = w->get_scroll_bar();
    ASSERT_NE(bar_object, nullptr);
    EXPECT_EQ(w->get_object(0), bar_object);
    EXPECT_EQ(bar_object->x + bar_object->width - 1, w->x + w->width - 1 - 3);
    // Narrower by the bar, the first paragraph takes two lines now.
    ASSERT_EQ(w->get_line_count(), 6);
    EXPECT_LT(shown(w)[0].size(), 10u);
    EXPECT_EQ(shown(w)[0] + shown(w)[1], "abcdefghij");
    // Last line index 5 less last row index 3 gives 2 steps of scrolling. The value counts back
    // from the newest line, so 0 is the bottom of the text.
    EXPECT_EQ(w->scroll_value.get_maximum(), 6 - 1 - 3);
    EXPECT_EQ(w->scroll_value.get_value(), 0);
    EXPECT_STREQ(w->get_line_text(w->get_line_at(row_y(3))), "y");  // the newest at the bottom

    // Without scroll bars an overflow is reported.
    WM_TEXT_WIN* plain = add(10, 2, 20);
    EXPECT_TRUE(plain->add_text("a\nb", nullptr, ink, false, false));
    EXPECT_FALSE(plain->add_text("c", nullptr, ink, false, false));
    EXPECT_EQ(plain->get_scroll_bar(), nullptr);

    // Taller, the bar goes; smaller again, it comes back.
    w->resize(w->width, static_cast<int16_t>(10 * font_size + 2 * gap + 2), false);
    EXPECT_EQ(w->get_scroll_bar(), nullptr);
    EXPECT_EQ(w->get_object_count(), 0);
    EXPECT_EQ(shown(w).front(), "abcdefghij");
    w->resize(w->width, static_cast<int16_t>(4 * font_size + 2 * gap + 2), false);
    EXPECT_NE(w->get_scroll_bar(), nullptr);
    frame();
}

TEST_F(TextWin, ShowFromTopKeepsTheOldestLineInView)
{
    WM_TEXT_WIN* w = add(10, 3, 20);
    w->show_from_top = true;
    for (int i = 0; i < 6; ++i)
        w->add_text(("line" + std::to_string(i)).c_str(), nullptr, ink, false, true);
    ASSERT_NE(w->get_scroll_bar(), nullptr);
    // The maximum is the furthest scroll back from the newest line, which puts the oldest one on
    // the top row.
    EXPECT_EQ(w->scroll_value.get_value(), w->scroll_value.get_maximum());
    EXPECT_STREQ(w->get_line_text(w->get_line_at(row_y(0))), "line0");
}

TEST_F(TextWin, BottomAlignedLinesAreFoundWhereTheyAreDrawn)
{
    // Set before add(), as the window takes its alignment from the style.
    look.style_flags = ssf_bottom_align_text | ssf_left_justify_text;
    WM_TEXT_WIN* w = add(10, 10, 8);
    w->add_text("one\ntwo\nthree", "go", ink, false, true);
    const int16_t last_row_y = static_cast<int16_t>(w->y + w->height - gap - font_size / 2);
    EXPECT_STREQ(w->get_line_text(w->get_line_at(last_row_y)), "three");
    EXPECT_STREQ(w->get_line_text(w->get_line_at(static_cast<int16_t>(last_row_y - 2 * font_size))), "one");
    // Three lines in ten rows leave the top rows empty, and a row without a line gives -1.
    EXPECT_EQ(w->get_line_at(row_y(0)), -1);
    // Drawn there too: text pixels on the last row, none on the first.
    frame();
    // Counts pixels of exactly the text colour in one row, across five columns, the length of
    // "three".
    auto text_pixels = [&](int16_t top) {
        int n = 0;
        for (int16_t py = top; py < top + font_size; ++py)
            for (int16_t px = static_cast<int16_t>(w->x + gap); px < w->x + gap + 5 * char_w; ++px)
                n += pixel(px, py) == (ink & 0xFFFFFFu);
        return n;
    };
    EXPECT_GT(text_pixels(static_cast<int16_t>(w->y + w->height - gap - font_size)), 0);
    EXPECT_EQ(text_pixels(static_cast<int16_t>(w->y + gap)), 0);
}

TEST_F(TextWin, ColumnUnderThePointer)
{
    WM_TEXT_WIN* w = add(10, 4, 8);
    w->add_text("abcdefghijklmn", nullptr, ink, false, true);
    const int16_t first = w->get_line_index(0);
    EXPECT_EQ(w->column_at(first, column_x(0)), 0);
    EXPECT_EQ(w->column_at(first, column_x(4)), 4);
    EXPECT_EQ(w->column_at(first, 0), 0);
    // Past the text: its last character, counted to the end of the paragraph.
    EXPECT_EQ(w->column_at(first, 300), 13);
    // Counted from the start of this line, not of the paragraph: the last character is number 13
    // and the line begins at 10.
    EXPECT_EQ(w->column_at(w->get_line_index(1), 300), 3);
    // The ring has indexes 0 to 7, so 8 is out of range and gives column 0.
    EXPECT_EQ(w->column_at(8, column_x(2)), 0);
    EXPECT_EQ(w->column_at(5, column_x(2)), 0);  // an empty entry
}

// The line carries a link, so the empty click record shows that a drag over it selects instead of
// following it.
TEST_F(TextWin, DraggingSelectsAndFiresNothing)
{
    WM_TEXT_WIN* w = add(10, 4, 8);
    w->add_text("abcdefghijklmnopqrst", "link", ink, false, true);
    frame();
    // The pointer and button helpers only set the input state; the window reacts when a frame
    // runs. Press, move and release therefore each get their own frame.
    pointer(column_x(1), row_y(0));
    left(true);
    frame();
    pointer(column_x(3), row_y(1));
    frame();
    left(false);
    frame();
    EXPECT_TRUE(clicks.links.empty());
    ASSERT_TRUE(w->has_selection());
    char text[64];
    // Both end characters are included, from "b" in column 1 to "n" in column 3 of the next row,
    // and each line's part is followed by a space.
    EXPECT_STREQ(w->get_selected_text(text, sizeof text), "bcdefghij klmn ");
    // The size counts the terminating zero, so 6 leaves room for five characters.
    EXPECT_STREQ(w->get_selected_text(text, 6), "bcdef");
    // Selected characters are drawn reversed: a block of the line's colour.
    frame();
    EXPECT_EQ(pixel(column_x(5), row_y(0)), ink & 0xFFFFFFu);
    EXPECT_EQ(pixel(column_x(2), row_y(1)), ink & 0xFFFFFFu);
    // Near the top left corner of an unselected character's cell, clear of its strokes, so the
    // plain background must show. The next check does the same just past the end of the selection.
    EXPECT_EQ(pixel(static_cast<int16_t>(column_x(0) - 2), static_cast<int16_t>(row_y(0) - 5)), look.bg_colour & 0xFFFFFFu);
    EXPECT_EQ(pixel(static_cast<int16_t>(column_x(5) - 2), static_cast<int16_t>(row_y(1) - 5)), look.bg_colour & 0xFFFFFFu);

    // Dragged upwards, the start is still the earlier line.
    pointer(column_x(2), row_y(1));
    left(true);
    frame();
    pointer(column_x(8), row_y(0));
    frame();
    left(false);
    frame();
    // Pressed on "m" and let go on "i", the two ends are put in text order before copying.
    EXPECT_STREQ(w->get_selected_text(text, sizeof text), "ij klm ");
    EXPECT_TRUE(clicks.links.empty());

    w->clear_selection();
    EXPECT_STREQ(w->get_selected_text(text, sizeof text), "");
}

TEST_F(TextWin, ClickingALinkLineFollowsTheLink)
{
    WM_TEXT_WIN* w = add(10, 4, 8);
    w->add_text("plain", nullptr, ink, false, true);
    w->add_text("player", "player 17", ink, false, true);
    frame();
    click(column_x(2), row_y(0));
    EXPECT_TRUE(clicks.links.empty());  // no link text: no call
    click(column_x(2), row_y(1));
    ASSERT_EQ(clicks.links, std::vector<std::string>{"player 17"});
    EXPECT_TRUE(clicks.left[0]);
    EXPECT_FALSE(clicks.right[0]);
    // The link is set only for the length of the callback.
    EXPECT_EQ(w->clicked_link, nullptr);
    EXPECT_FALSE(w->has_selection());

    pointer(column_x(2), row_y(1));
    right(true);
    frame();
    right(false);
    frame();
    ASSERT_EQ(clicks.links.size(), 2u);
    EXPECT_FALSE(clicks.left[1]);
    EXPECT_TRUE(clicks.right[1]);

    // Let go outside, then come back: nothing.
    pointer(column_x(2), row_y(1));
    left(true);
    frame();
    pointer(300, 200);
    frame();
    left(false);
    frame();
    pointer(column_x(2), row_y(1));
    frame();
    frame();
    EXPECT_EQ(clicks.links.size(), 2u);

    // A press that began outside is no click either.
    pointer(300, 200);
    left(true);
    frame();
    pointer(column_x(2), row_y(1));
    frame();
    left(false);
    frame();
    EXPECT_EQ(clicks.links.size(), 2u);
}

TEST_F(TextWin, AWindowThatIsNotSelectableClicksEvenWhenThePointerMoved)
{
    WM_TEXT_WIN* w = add(10, 4, 8, false);
    w->add_text("player", "player 17", ink, false, true);
    frame();
    pointer(column_x(1), row_y(0));
    left(true);
    frame();
    // Moving three columns with the button held would select text in a selectable window; here the
    // release still counts as a click.
    pointer(column_x(4), row_y(0));
    frame();
    left(false);
    frame();
    EXPECT_FALSE(w->has_selection());
    EXPECT_EQ(clicks.links, std::vector<std::string>{"player 17"});
}

TEST_F(TextWin, ClearEmptiesTheRingsAndDropsTheScrollBar)
{
    WM_TEXT_WIN* w = add(10, 2, 8);
    w->add_text("a\nb\nc\nd", nullptr, ink, false, true);
    ASSERT_NE(w->get_scroll_bar(), nullptr);
    // The bar is one of the window's own objects, so the object count falls to zero along with the
    // lines.
    w->clear();
    EXPECT_EQ(w->get_line_count(), 0);
    EXPECT_EQ(w->get_paragraph_count(), 0);
    EXPECT_EQ(w->get_scroll_bar(), nullptr);
    EXPECT_EQ(w->get_object_count(), 0);
    w->add_text("again", nullptr, ink, true, true);
    EXPECT_EQ(shown(w), std::vector<std::string>{"again"});
    frame();
}

TEST_F(TextWin, LoadsATextFileLineByLine)
{
    // Must be a writable array: mkdtemp replaces the X characters in place, and the array then
    // names the new folder.
    char pattern[] = "/tmp/text_win_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string path = std::string(pattern) + "/notes.txt";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Here a carriage return and line feed together count as one break, unlike in add_text, so
    // only the doubled pair gives an empty line. Binary mode writes the bytes as they stand.
    std::fputs("first\r\nsecond\r\n\r\nlast", f);
    std::fclose(f);
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(pattern));

    WM_TEXT_WIN* w = add(10, 10, 8);
    EXPECT_TRUE(w->load_text_file(folder, "notes.txt", ink));
    EXPECT_EQ(shown(w), (std::vector<std::string>{"first", "second", "", "last"}));
    EXPECT_EQ(w->get_line_colour(w->get_line_index(0)), ink);
    EXPECT_FALSE(w->load_text_file(folder, "missing.txt", ink));
    // A file that cannot be loaded leaves the text already held untouched.
    EXPECT_EQ(w->get_paragraph_count(), 4);

    // The file goes first because rmdir removes only an empty folder.
    std::remove(path.c_str());
    rmdir(pattern);
}
TEST_F(TextWin, TheColourFormBuildsItsScrollBarFromTheThreeColours)
{
    constexpr COLOUR active = 0xFF00C000u, back = 0xFF000040u, text = 0xFFE0E0E0u;
    auto* w = new WM_TEXT_WIN(10, 10, 209, 49, 3, 20, 12, active, back, text, false, true, nullptr, 0, 0);
    manager->get_area_container(2)->add_object(w, false);
    // The gap passed in is widened by the border, so text starts inside the frame.
    const int16_t gap_expected = static_cast<int16_t>(3 + w->get_border_width(1));
    EXPECT_EQ(w->gap_left, gap_expected);
    EXPECT_EQ(w->gap_bottom, gap_expected);
    EXPECT_EQ(w->text_flags, WM_TW_INDENTED_BORDER | WM_TW_LEFT_JUSTIFY);
    EXPECT_EQ(w->bg_colour, COLOUR_INVISIBLE);
    EXPECT_EQ(w->font_id, static_cast<uint8_t>(get_screen_image(0)->get_default_font_id()));
    EXPECT_FALSE(w->can_take_focus());
    // Enough lines to overflow a window 40 pixels high, because the bar exists only after an
    // overflow.
    for (int i = 0; i < 10; ++i)
        w->add_text("line", nullptr, ink, false, true);
    WM_SCROLLBAR* b = w->get_scroll_bar();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->orientation, WM_SCROLLBAR_VERTICAL_BUTTONS);
    EXPECT_EQ(b->button_length, 12);
    EXPECT_EQ(b->bar_colour, back);
    EXPECT_EQ(b->slider_colour, active);
    EXPECT_EQ(b->arrow_colour, text);
    frame();
}

TEST_F(TextWin, TheStyleFormTakesItsFlagsFromTheStyle)
{
    // The top bit of the shading flags survives only when an indented border is really drawn:
    // 0x80FF stays whole in the first case and becomes 0x00FF in the others.
    struct CASE
    {
        uint32_t style_flags;
        uint16_t text_flags;
        bool indent_bit;
    } cases[] = {
        {ssf_draw_border | ssf_indent_border, WM_TW_INDENTED_BORDER, true},
        {ssf_draw_border | ssf_outstanding_border, WM_TW_RAISED_BORDER, false},
        {ssf_indent_border, 0, false},  // no border drawn without ssf_draw_border
        {ssf_hfading | ssf_darkened_background, WM_TW_HFADING | WM_TW_DARKENED, false},
        {ssf_right_justify_text | ssf_bottom_align_text | ssf_shadow_text,
         WM_TW_RIGHT_JUSTIFY | WM_TW_BOTTOM_ALIGN | WM_TW_SHADOW_TEXT, false},
    };
    for (const CASE& c : cases)
    {
        look.style_flags = c.style_flags;
        look.shading_flags = 0x80FF;
        WM_TEXT_WIN* w = add(10, 4, 8);
        EXPECT_EQ(w->text_flags, c.text_flags) << c.style_flags;
        EXPECT_EQ(w->shading_flags, c.indent_bit ? 0x80FF : 0x00FF) << c.style_flags;
        manager->get_area_container(2)->remove_object(w, true, false);
    }
}
} // namespace
