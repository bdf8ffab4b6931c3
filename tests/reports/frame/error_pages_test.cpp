/*
 * Checks the small pages shown in place of a report: a missing file, a page that is too big and
 * the status of an online league. Each test calls a maker, reads the file it wrote and looks both
 * at the raw HTML and at the text the strict reader decodes from it. The makers' return value is
 * checked as well, since for two of them it is the name of the written file.
 */
#include "reports/frame/error_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/world/league.h"
#include "tests/reports/report_page_fixture.h"
#include "tests/reports/strict_html.h"

namespace error_pages_test
{
class ErrorPagesTest : public report_page_fixture::ReportPageTest
{
  protected:
    FOLDER temp;
    // The base SetUp must run first, because folder_path depends on the folders it prepares.
    void SetUp() override
    {
        ReportPageTest::SetUp();
        temp = kwel_test::folder_at(folder_path(OPEN_GAME_FOLDER_HTML) + "/temp");
    }
    std::string temp_page(const std::string& name) const
    {
        return kwel_test::read_file(temp.get_path(name.c_str()));
    }
};

// The names come from the browser's request: they reach the page as text.
TEST_F(ErrorPagesTest, TheMissingFilePageNamesTheFileEscaped)
{
    database_persistence_hooks().set_current_league_id(database, league->league_id);
    EXPECT_STREQ(make_file_not_found_page("/games/a&b", "<script>x</script>.html", temp, false).c_str(),
                 "file_not_found.html");
    const std::string page = temp_page("file_not_found.html");
    // The raw page must not hold the tag, while the decoded text below must: together they show
    // that the name was escaped and not dropped.
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    const strict_html::PAGE read = strict_html::read(page);
    EXPECT_TRUE(read.errors.empty());
    EXPECT_NE(read.text.find("<script>x</script>.html"), std::string::npos);
    EXPECT_NE(read.text.find("/games/a&b"), std::string::npos);
    // The header carries the current league, whatever league the file was of.
    EXPECT_NE(page.find("league_1_home.html"), std::string::npos);
    // The file name is the same for every missing page, so a second call has to replace the first
    // page.
    make_file_not_found_page("/x", "second.html", temp, false);
    EXPECT_NE(temp_page("file_not_found.html").find("second.html"), std::string::npos);
}

// The browser hands over a folder's path as the folders give it, in their shared buffer:
// the page names that folder, not the template's path found meanwhile.
TEST_F(ErrorPagesTest, TheMissingFilePageNamesTheFolderSearchedNotTheTemplate)
{
    const FOLDER box_scores = kwel_test::folder_at(folder_path(OPEN_GAME_FOLDER_HTML_BOX_SCORES));
    // Copied before the call, because get_path returns a shared buffer that later path lookups
    // write over. The call itself is given the raw pointer on purpose, to test that case.
    const std::string expected = box_scores.get_path();
    make_file_not_found_page(box_scores.get_path(), "game_box_2.html", temp, false);
    const strict_html::PAGE read = strict_html::read(temp_page("file_not_found.html"));
    EXPECT_TRUE(read.errors.empty());
    EXPECT_NE(read.text.find("The page game_box_2.html was not found in " + expected + "."), std::string::npos)
        << read.text;
    EXPECT_EQ(read.text.find(".tpl"), std::string::npos) << read.text;
}

TEST_F(ErrorPagesTest, TheTooBigPageLinksToTheMovedFile)
{
    // The notice takes the name of the page it replaces, so old links lead to it, and it points to
    // the same name with "toolong_" in front.
    EXPECT_TRUE(make_page_too_big_page(temp, "league_1_stats.html"));
    const std::string page = temp_page("league_1_stats.html");
    const std::string url = std::string("file://localhost") + temp.get_path("toolong_league_1_stats.html");
    EXPECT_NE(page.find("href=\"" + url + "\""), std::string::npos);
    EXPECT_TRUE(strict_html::read(page).errors.empty());
}

TEST_F(ErrorPagesTest, TheStatusPageShowsEachLineEndAsABreak)
{
    // In the second case each line end becomes a break, and the angle brackets become numeric
    // entities, so a tag in the log stays text. An empty log still gives a cell, with nothing in
    // it.
    const struct
    {
        const char* log;
        const char* content;
    } cases[] = {
        {"one line", "one line"},
        {"a\nb\n<c>", "a<br>b<br>&#060;c&#062;"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_STREQ(make_online_league_status_page(c.log).c_str(), "online_league_status.html");
        // This maker is given no folder; its page goes to the import and export folder.
        const std::string page = read_page(OPEN_GAME_FOLDER_IMPORT_EXPORT, "online_league_status.html");
        EXPECT_NE(page.find(std::string("<td>") + c.content + "</td>"), std::string::npos) << c.log;
        // The date comes from the wall clock that the fixture sets, so it does not change from day
        // to day.
        EXPECT_NE(page.find("Online league status, Sunday, January 5th, 2025"), std::string::npos);
    }
}
} // namespace error_pages_test
