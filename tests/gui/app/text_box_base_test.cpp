// The read-only layout of text boxes, measured with a fixed-width test font of 8 pixels
// per character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/text_box_base.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"

namespace text_box_base_test
{
int16_t eight_pixels(const TEXT_BOX_WORD&, const char*, int32_t length)
{
    return static_cast<int16_t>(8 * length);
}

class TextBoxLayout : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        text_box_measure = eight_pixels;
    }
    void TearDown() override
    {
        delete box;
        reset_text_box_measure();
        reset_gui_skin();
        HEADLESS_GUI::TearDown();
    }
    // A box whose lines may use text_width pixels.
    TEXT_BOX_BASE* make(const char* text, int16_t flags, int16_t text_width = 200, int16_t height = 200)
    {
        delete box;
        box = new TEXT_BOX_BASE(&get_gui_skin(), 0, 0, static_cast<int16_t>(text_width - 1),
                                static_cast<int16_t>(height - 1), text, 0, nullptr, flags, nullptr, nullptr, 0, 0);
        // The background's gaps come off the width; widen the box by them.
        box->monitor();
        const int16_t extra = static_cast<int16_t>(box->width - box->get_grid()->width);
        if (extra != 0)
            box->resize(static_cast<int16_t>(text_width + extra), height, true);
        return box;
    }
    // Each row as its words' texts, "|" then the line-end index.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> out;
        for (int32_t r = 0; r < box->get_line_count(); ++r)
        {
            std::string line;
            const int32_t n = box->get_word_count(r);
            for (int32_t c = 0; c < n; ++c)
            {
                const TEXT_BOX_WORD* w = box->get_word(r, c);
                if (c + 1 == n)
                    line += "|" + std::to_string(w->first_index);
                else if (w->text.empty() && !w->children.empty())
                    line += "[" + static_cast<TEXT_BOX_WORD*>(w->children[0])->text + "]";
                else
                    line += "{" + w->text + "}";
            }
            out.push_back(line);
        }
        return out;
    }
    TEXT_BOX_BASE* box = nullptr;
};

using ROWS = std::vector<std::string>;

TEST_F(TextBoxLayout, RunsLinesAndBreaks)
{
    struct CASE
    {
        const char* text;
        int16_t flags;
        int16_t width;
        ROWS expected;
    };
    const std::string long_run(1100, 'x');
    const CASE cases[] = {
        {"one two three", 0, 40, {"{one two three}|13"}},
        // Too narrow for "one ": a read-only box drops the blank at the wrap, an editable
        // one starts the next row with it.
        {"one tw", TEXT_BOX_MULTI_LINE, 30, {"{one}|3", "{tw}|6"}},
        {"one tw", TEXT_BOX_MULTI_LINE | TEXT_BOX_EDITABLE, 30, {"{one}|3", "{ tw}|6"}},
        {"a\nb", TEXT_BOX_MULTI_LINE, 100, {"{a}|1", "{b}|3"}},
        {"a\n\nb", TEXT_BOX_MULTI_LINE, 100, {"{a}|1", "|2", "{b}|4"}},
        {"a\nb", 0, 100, {"{a b}|3"}},
        {"a\tb", 0, 100, {"{ab}|3"}}, // the tab is not shown
        // A link's NAME never breaks: it moves to the next line whole.
        {"aaa <B C:player#1> d", TEXT_BOX_MULTI_LINE, 50, {"{aaa }|4", "[B C]{ d}|20"}},
        {"<a:b#c>", TEXT_BOX_LITERAL, 100, {"{<a:b#c>}|7"}},
        {"ab <X Y:p#1>", TEXT_BOX_PASSWORD, 200, {"{***}[***]|12"}},
        {"a < b", 0, 100, {"{a < b}|5"}},
    };
    for (const CASE& c : cases)
    {
        make(c.text, c.flags, c.width);
        EXPECT_EQ(c.expected, rows()) << c.text << " flags " << c.flags;
    }
}

TEST_F(TextBoxLayout, LongRunsAreReadInPiecesOf1023)
{
    const std::string text(1100, 'x');
    make(text.c_str(), 0, 100);
    ASSERT_EQ(1, box->get_line_count());
    EXPECT_EQ(1100u, box->get_word(0, 0)->text.size());

    make(text.c_str(), TEXT_BOX_MULTI_LINE, 800, 2000);
    ASSERT_EQ(3, box->get_line_count());
    EXPECT_EQ(1, box->get_word_count(0)); // only the line end: the piece did not fit
    EXPECT_EQ(1023u, box->get_word(1, 0)->text.size());
    EXPECT_EQ(77u, box->get_word(2, 0)->text.size());
    EXPECT_EQ(1023, box->get_word(2, 0)->first_index);
}

TEST_F(TextBoxLayout, ColourTagsColourTheirRunAndShowNothing)
{
    for (const char* text : {"<red:colour#4294901760>alert", "<red:Colour#4294901760>alert"})
    {
        make(text, 0, 200);
        EXPECT_EQ(ROWS{"{alert}|28"}, rows()) << text;
        EXPECT_EQ(0xFFFF0000u, box->get_word(0, 0)->colour);
    }
    // A colour change starts a new run.
    make("a <c:colour#4278190335>b c", 0, 200);
    EXPECT_EQ(ROWS{"{a }{b c}|26"}, rows());
    ASSERT_EQ(1u, box->tag_records.size());
    EXPECT_EQ("colour", box->tag_records[0].kind);
}

TEST_F(TextBoxLayout, LinesThatNoLongerFitLeaveRoomForTheScrollBar)
{
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "word ";
    make(text.c_str(), TEXT_BOX_MULTI_LINE, 200, 60);
    const WM_STYLE_SET& bar = get_gui_skin().get_style_set("TEXT_BOX_SCROLLBAR");
    EXPECT_EQ(box->get_grid()->width - bar.grid_scrollbar_width, box->get_text_width());
    for (int32_t r = 0; r < box->get_line_count(); ++r)
    {
        int32_t used = 0;
        for (int32_t c = 0; c + 1 < box->get_word_count(r); ++c)
            used += box->get_word(r, c)->width;
        EXPECT_LE(used, box->get_text_width()) << r;
    }
}

TEST_F(TextBoxLayout, TinyBoxShowsNothingAndSetTextGrowsTheLimit)
{
    box = new TEXT_BOX_BASE(&get_gui_skin(), 0, 0, 0, 50, "abc", 0, nullptr, TEXT_BOX_MULTI_LINE, nullptr, nullptr, 0, 0);
    box->monitor();
    EXPECT_EQ(0, box->get_line_count());
    delete box;
    box = nullptr;
    make("x", 0, 100);
    EXPECT_EQ(256, box->max_length);
    const std::string text(300, 'y');
    box->set_text(text.c_str());
    EXPECT_EQ(300, box->max_length);
    EXPECT_EQ(0, box->caret.row);
    EXPECT_EQ(1, box->caret.column); // the line end of the last line
}
// Drawn with the screen's real font: a coloured run shows its colour, a disabled box the
// disabled look, and the caret a line in the word's colour.
TEST_F(TextBoxLayout, WordsDrawTheirColourAndCaret)
{
    reset_text_box_measure();
    IMAGE* screen = get_screen_image(0);
    // Pixels of the word's rectangle that are clearly red (glyph edges are blended).
    auto count_colour = [screen](const TEXT_BOX_WORD* w, COLOUR)
    {
        int n = 0;
        for (int16_t py = w->y; py < w->y + w->height; ++py)
            for (int16_t px = w->x; px < w->x + w->width; ++px)
            {
                const COLOUR p = screen->get_pixel(px, py);
                n += ((p >> 16) & 0xFF) > 0x80 && ((p >> 8) & 0xFF) < 0x40 && (p & 0xFF) < 0x40;
            }
        return n;
    };
    make("<r:colour#4294901760>MMMM", 0, 200);
    TEXT_BOX_WORD* word = box->get_word(0, 0);
    ASSERT_NE(nullptr, word);
    ASSERT_GT(word->width, 0);
    screen->clear(0xFF000000u, true);
    word->render();
    const int red = count_colour(word, 0xFFFF0000u);
    EXPECT_GT(red, 10);
    // The caret: one more column of the word's colour.
    screen->clear(0xFF000000u, true);
    word->caret_x = static_cast<int16_t>(word->width - 1);
    word->render();
    EXPECT_GT(count_colour(word, 0xFFFF0000u), red);
    // Disabled: the words lose the plain colour (the disabled look).
    box->set_enabled(false);
    word = box->get_word(0, 0);
    screen->clear(0xFF000000u, true);
    word->render();
    EXPECT_LT(count_colour(word, 0xFFFF0000u), red);
}
} // namespace text_box_base_test
