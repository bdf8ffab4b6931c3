/*
 * Checks how a game recap is stored in and read back from the block between the two recap markers
 * of a kept box score page. The fixture plays out a scripted game and writes its page, so every
 * test starts with game 1 having a page with a recap, and game 2 having none. Tests then save
 * through write_recap_into_box_scores, read through read_recap_from_box_score, and compare the
 * result with the raw page. Some first swap the page for a plain one, put a failing file behind
 * the writer, or take the template away.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "reports/games/box_score_page.h"
#include "reports/games/box_score_recap.h"
#include "tests/reports/games/scripted_box_score_game.h"
#include "util/kept_game_file.h"

namespace box_score_recap_test
{
using scripted_box_score_game::ScriptedGameTest;

// A data file whose writes fail once the budget is spent (a disk that fills up).
class FAILING_DATA_FILE final : public DATA_FILE
{
  public:
    // Shared by all instances, because the opener is a plain function with no parameter through
    // which a test could pass a limit. A failed write leaves it at 0, so it must be set again
    // before each save.
    static inline int32_t budget = 0;
    int32_t write(const void* buffer, int32_t length) override
    {
        if (budget < length)
        {
            // Spending what is left makes the failure last: with 100 left, a write of 150 fails,
            // and a later write of 20 fails too instead of slipping through.
            budget = 0;
            return 0;
        }
        budget -= length;
        return DATA_FILE::write(buffer, length);
    }
};

// Has the signature the recap writer expects of its opener. On success the caller gets the open
// file; on failure the object is deleted here, since the null result leaves nobody else to do it.
DATA_FILE* open_failing(const FOLDER& folder, const char* name)
{
    auto* file = new FAILING_DATA_FILE();
    if (!folder.open_data_file_into(name, DATA_FILE_CREATE, 0, file))
    {
        delete file;
        return nullptr;
    }
    return file;
}

class BoxScoreRecapTest : public ScriptedGameTest
{
  protected:
    std::string page_path;

    void SetUp() override
    {
        ScriptedGameTest::SetUp();
        // Needs the game that the base SetUp builds, so it comes second. An ASSERT stops the setup
        // here if the page can't be written.
        ASSERT_TRUE(write_box_score_page(game.get()));
        page_path = folder_path(OPEN_GAME_FOLDER_HTML_BOX_SCORES) + "/game_box_1.html";
    }

    // The page as its readers get it (the program keeps it compressed).
    std::string page() const
    {
        FOLDER folder;
        folder.set_from_absolute_path(folder_path(OPEN_GAME_FOLDER_HTML_BOX_SCORES).c_str());
        std::string text;
        EXPECT_TRUE(read_kept_file(folder, "game_box_1.html", &text));
        return text;
    }
    // The page as an older save kept it: plain.
    void write_plain_page(const std::string& text) const
    {
        // The compressed copy goes first, so that the plain file is the only one left for page()
        // and the recap functions to find.
        std::filesystem::remove(page_path + ".gz");
        kwel_test::write_file(page_path, text);
    }

    // The page outside the recap block.
    static std::string outside_block(const std::string& text)
    {
        // Both markers must be present: substr throws when the end marker is not found. The end
        // marker stays in the result, while the start marker is cut out with the recap.
        const size_t start = text.find("<!--RECAP_START-->");
        const size_t end = text.find("<!--RECAP_END-->");
        return text.substr(0, start) + text.substr(end);
    }
};

// A page is UTF-8, and the recap goes in and comes out as the characters it holds; a
// page written before pages were UTF-8 declares Latin-1 and keeps its own encoding.
TEST_F(BoxScoreRecapTest, RecapTextKeepsItsCharactersInThePagesEncoding)
{
    const std::string utf8_page = page();
    for (const bool latin1 : {false, true})
    {
        std::string start = utf8_page;
        if (latin1)
            start.replace(start.find("<meta charset=\"utf-8\">"), 22,
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">");
        write_plain_page(start);
        // One byte, E9, in the program's own text and on a Latin-1 page, but the two bytes C3 A9
        // on a UTF-8 page.
        KWEL_STRING subject("Jos\xe9");
        // The internal form carries the code point in hexadecimal: 0141 is 1*256 + 4*16 + 1 = 321,
        // hence the &#321; expected from the Latin-1 page below.
        KWEL_STRING text("\x01,0141\x01" "ukasz");
        ASSERT_TRUE(write_recap_into_box_scores(1, subject, text));
        const std::string written = page();
        EXPECT_NE(written.find(latin1 ? "Jos\xe9" : "Jos\xc3\xa9"), std::string::npos) << latin1;
        KWEL_STRING read_subject;
        KWEL_STRING read_text;
        ASSERT_TRUE(read_recap_from_box_score(1, read_subject, read_text));
        EXPECT_STREQ(read_subject.c_str(), "Jos\xe9") << latin1;
        // A Latin-1 page holds the character past U+00FF as its reference.
        EXPECT_STREQ(read_text.c_str(), latin1 ? "&#321;ukasz" : "\x01,0141\x01ukasz") << latin1;
    }
}

TEST_F(BoxScoreRecapTest, WriteThenReadGivesTheRecapBackAndKeepsTheRestOfThePage)
{
    const std::string before = page();
    KWEL_STRING subject("A new headline");
    KWEL_STRING text("First line with <a href=\"../teams/team_1.html\">Away Away</a>\nSecond line\nThird");
    ASSERT_TRUE(write_recap_into_box_scores(1, subject, text));
    // The save changes the caller's text in place, turning newlines into <BR>. That is why the
    // second save below starts from a fresh string.
    EXPECT_STREQ(text.c_str(),
                 "First line with <a href=\"../teams/team_1.html\">Away Away</a><BR>Second line<BR>Third");
    const std::string after = page();
    EXPECT_EQ(outside_block(after), outside_block(before));

    KWEL_STRING read_subject;
    KWEL_STRING read_text;
    ASSERT_TRUE(read_recap_from_box_score(1, read_subject, read_text));
    EXPECT_STREQ(read_subject.c_str(), "A new headline");
    // Reading turns <BR> back into newlines but drops other tags, so the link's words survive and
    // its address does not.
    EXPECT_STREQ(read_text.c_str(), "First line with Away Away\nSecond line\nThird");

    // Saving again replaces the block; the page does not grow.
    KWEL_STRING again("First line with <a href=\"../teams/team_1.html\">Away Away</a>\nSecond line\nThird");
    ASSERT_TRUE(write_recap_into_box_scores(1, subject, again));
    EXPECT_EQ(page(), after);
}

// No save comes first: the recap read here is the one that went in with the page during SetUp.
TEST_F(BoxScoreRecapTest, ReadingTheRecapTheGameWrote)
{
    KWEL_STRING subject;
    KWEL_STRING text;
    ASSERT_TRUE(read_recap_from_box_score(1, subject, text));
    EXPECT_STREQ(subject.c_str(), "Avery's double wins it in the twelfth");
    EXPECT_STREQ(text.c_str(), "Jay Dalton doubled home the winner in the 12th.\nThe Home Home have lost three in a row.");
}

TEST_F(BoxScoreRecapTest, ASubjectWithMarkupCharactersSurvivesRepeatedSaves)
{
    const char* typed = "Tom's <b>walk-off</b> & \"more\"";
    // The second round saves the subject as read back from the page. If reading did not undo the
    // escaping, that save would escape it twice and the last comparison would fail.
    for (int32_t save = 0; save < 2; ++save)
    {
        KWEL_STRING subject;
        KWEL_STRING text;
        if (save > 0)
            ASSERT_TRUE(read_recap_from_box_score(1, subject, text));
        else
            subject = typed;
        KWEL_STRING body("Body");
        ASSERT_TRUE(write_recap_into_box_scores(1, subject, body));
        EXPECT_EQ(page().find("<b>walk-off"), std::string::npos);
        KWEL_STRING read_subject;
        ASSERT_TRUE(read_recap_from_box_score(1, read_subject, text));
        EXPECT_STREQ(read_subject.c_str(), typed) << save;
    }
}

TEST_F(BoxScoreRecapTest, LowerCaseBreaksAreTagsAndAnUnclosedTagDropsTheRest)
{
    KWEL_STRING subject("S");
    KWEL_STRING text("one<br>two <b>three</b> four < five");
    ASSERT_TRUE(write_recap_into_box_scores(1, subject, text));
    KWEL_STRING read_subject;
    KWEL_STRING read_text;
    ASSERT_TRUE(read_recap_from_box_score(1, read_subject, read_text));
    // Only the upper-case <BR> becomes a newline; <br> vanishes like <b>, which joins "one" and
    // "two". The lone "<" has no closing ">", so " five" goes with it and the space after "four"
    // remains.
    EXPECT_STREQ(read_text.c_str(), "onetwo three four ");
}

TEST_F(BoxScoreRecapTest, AWriteThatFailsPartWayLeavesTheOldPageWhole)
{
    // An older save's plain page is rewritten plain, through the opener.
    write_plain_page(page());
    const std::string before = page();
    // Each budget is smaller than the page, so the save fails at its first write, early on, or
    // about halfway through.
    for (int32_t budget : {0, 100, static_cast<int32_t>(before.size()) / 2})
    {
        FAILING_DATA_FILE::budget = budget;
        RECAP_FILE_OPENER previous = install_recap_file_opener(open_failing);
        KWEL_STRING subject("Lost");
        KWEL_STRING text("Never written");
        // EXPECT, not ASSERT: an ASSERT that failed would return before the old opener is put
        // back, and later tests would write through the failing file.
        EXPECT_FALSE(write_recap_into_box_scores(1, subject, text)) << budget;
        install_recap_file_opener(previous);
        EXPECT_EQ(page(), before) << budget;
        EXPECT_FALSE(std::filesystem::exists(page_path + ".tmp")) << budget;
    }
}

TEST_F(BoxScoreRecapTest, PagesWithoutABlockOrWithoutAFile)
{
    // A page without markers: the save reports success and changes nothing.
    const std::string plain = "<html><body>old page<!--RECAP_END--> then <!--RECAP_START--></body></html>";
    write_plain_page(plain);
    KWEL_STRING subject("S");
    KWEL_STRING text("T");
    EXPECT_TRUE(write_recap_into_box_scores(1, subject, text));
    EXPECT_EQ(page(), plain);
    // Filled beforehand to show that a successful read without a block empties both strings rather
    // than leaving them alone.
    KWEL_STRING read_subject("x");
    KWEL_STRING read_text("y");
    EXPECT_TRUE(read_recap_from_box_score(1, read_subject, read_text));
    EXPECT_STREQ(read_subject.c_str(), "");
    EXPECT_STREQ(read_text.c_str(), "");

    // No page at all.
    EXPECT_FALSE(read_recap_from_box_score(2, read_subject, read_text));
    KWEL_STRING more("T");
    EXPECT_FALSE(write_recap_into_box_scores(2, subject, more));
}

TEST_F(BoxScoreRecapTest, AMissingRecapTemplateIsReported)
{
    std::filesystem::remove(paths.custom + "/templates/boxscores_recap.tpl");
    // SetUp has already used templates to write the page, so the loaded ones are cleared to make
    // the save look for the file just removed.
    clear_templates();
    reset_missing_template_reports();
    KWEL_STRING subject("S");
    KWEL_STRING text("T");
    EXPECT_FALSE(write_recap_into_box_scores(1, subject, text));
    // Must be an ASSERT, since back() on an empty list is undefined.
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors.back(), "write_recap_into_box_scores - could not load template E_TEMPLATE_RECAP");
}
} // namespace box_score_recap_test
