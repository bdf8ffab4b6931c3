// The toolkit's one rule for a text wider than its room (cut at a word or character
// boundary with an ellipsis), and the clipped-text log that reports a text the drawing
// had to cut at its box.
#include "platform/font.h"
#include "platform/image.h"
#include "platform/text_clip_log.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr COLOUR white = 0xFFFFFFFFu;
constexpr COLOUR black = 0xFF000000u;
constexpr int8_t sans = DEFAULT_FONT_SLOT;
constexpr int16_t size = 12;

class TextFit : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        reset_font_system();
        reset_text_clip_log();
        init_font_system();
        ASSERT_TRUE(is_font_loaded(sans)) << "the build installs the built-in fonts into <build>/data/fonts";
    }
    void TearDown() override
    {
        reset_text_clip_log();
        reset_font_system();
    }
    int width(const std::string& text) { return image.get_text_width(sans, size, size, text.c_str()); }
    std::string fit(const std::string& text, int room) { return image.fit_text(sans, size, size, text.c_str(), room); }
    IMAGE image{200, 40};
};

TEST_F(TextFit, ATextWiderThanItsRoomIsCutAtAWordOrCharacterWithAnEllipsis)
{
    const std::string league = "Fictional Baseball League";
    const std::string pitch = "Circle Change";
    struct CASE
    {
        std::string text;
        int room;
        std::string expected;
    } cases[] = {
        // Fits: unchanged, also exactly.
        {league, width(league), league},
        // The word boundary keeps more than half of what fits.
        {league, width("Fictional Baseball L..."), "Fictional Baseball..."},
        {pitch, width("Circle Cha..."), "Circle..."},
        // The only boundary keeps too little: cut between characters.
        {"Al Knuckleballer", width("Al Knuckleb..."), "Al Knuckleb..."},
        // A blank before the cut never stands before the dots.
        {"Top Minor Leagues", width("Top Minor ..."), "Top Minor..."},
        // Room for the dots only, and less than that.
        {pitch, width("..."), "..."},
        {pitch, width("...") - 1, ""},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.room));
        const std::string got = fit(c.text, c.room);
        EXPECT_EQ(got, c.expected);
        EXPECT_LE(width(got), c.room);
    }
}

TEST_F(TextFit, AHexRunCutInsideIsClosedBeforeTheDots)
{
    // "AB" then a hex run of two characters: the cut falls inside the run.
    const std::string text = std::string("AB\001") + "0043,0044,0045,0046" + "\001";
    const int room = image.get_text_width(sans, size, size, "ABCD...");
    const std::string got = fit(text, room);
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(got.substr(got.size() - 4), "\001...");
    EXPECT_LE(width(got), room);
}

TEST_F(TextFit, TheLogNotesATextCutByItsBoxAndNotOneThatFitsOrLiesWhollyOutside)
{
    image.clear(white, true);
    set_text_clip_logging(true);
    // Fits its box.
    image.set_clip(0, 0, 199, 39);
    image.draw_text_with_effects(2, 2, black, nullptr, nullptr, sans, size, size, "Baltimore");
    // Runs past the right edge of its box.
    image.set_clip(0, 0, 40, 39);
    image.draw_text_with_effects(2, 2, black, nullptr, nullptr, sans, size, size, "Selected League");
    // Lies wholly outside the box (a row scrolled away): nothing a reader sees is cut.
    image.set_clip(0, 20, 199, 39);
    image.draw_text_with_effects(2, 2, black, nullptr, nullptr, sans, size, size, "Hidden");
    // Cut at the top: a row drawn into the one above it.
    image.set_clip(0, 6, 199, 39);
    image.draw_text_with_effects(2, 2, black, nullptr, nullptr, sans, size, size, "Record");
    // The fitted text of the same box is whole.
    image.set_clip(0, 0, 40, 39);
    image.draw_text_with_effects(2, 22, black, nullptr, nullptr, sans, size, size,
                                 image.fit_text(sans, size, size, "Selected League", 38).c_str());
    const std::vector<CLIPPED_TEXT> cut = take_clipped_texts();
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].text, "Selected League");
    EXPECT_EQ(cut[0].sides, TEXT_CUT_RIGHT);
    EXPECT_EQ(cut[0].clip_right, 40);
    EXPECT_EQ(cut[1].text, "Record");
    EXPECT_EQ(cut[1].sides, TEXT_CUT_TOP);
    EXPECT_TRUE(take_clipped_texts().empty()) << "taken once";
}

TEST_F(TextFit, AnEdgeOfThePaintedRegionIsNoBoxButTheImagesEdgeIs)
{
    image.clear(white, true);
    set_text_clip_logging(true);
    // The interface paints a changed rectangle that ends inside the text: the rest is
    // painted with the neighbouring rectangle.
    set_text_clip_paint_region(0, 0, 30, 39);
    image.set_clip(0, 0, 30, 39);
    image.draw_text_with_effects(2, 2, black, nullptr, nullptr, sans, size, size, "Selected League");
    EXPECT_TRUE(take_clipped_texts().empty());
    // A region reaching the image's right edge: a text running off the image is cut.
    set_text_clip_paint_region(0, 0, 199, 39);
    image.set_clip(0, 0, 199, 39);
    image.draw_text_with_effects(150, 2, black, nullptr, nullptr, sans, size, size, "Selected League");
    const std::vector<CLIPPED_TEXT> cut = take_clipped_texts();
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].sides, TEXT_CUT_RIGHT);
    // Off, the log notes nothing.
    set_text_clip_logging(false);
    image.draw_text_with_effects(150, 2, black, nullptr, nullptr, sans, size, size, "Selected League");
    EXPECT_TRUE(take_clipped_texts().empty());
}
} // namespace
