/*
 * Checks the conversion of a game's text log into its HTML page. A test writes log_1.txt with
 * write_log, calls make_game_log_file(1), and looks for fragments in the page read back from
 * log_1.html. The fixture's teams and league supply the names around the log, and some tests
 * change them before converting. Covered are the line format and row shading, the escaping of
 * names and text, the few tags a log may use, the box score link and absent input.
 */
#include <gtest/gtest.h>

#include <string>

#include "reports/games/game_log_page.h"
#include "tests/reports/report_page_fixture.h"

namespace game_log_page_test
{
// The file names are fixed to game 1, so tests must pass 1 to make_game_log_file for write_log and
// page() to match it.
class GameLogPageTest : public report_page_fixture::ReportPageTest
{
  protected:
    void write_log(const std::string& text)
    {
        kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_TXT_LEAGUES) + "/log_1.txt", text);
    }
    std::string page() const { return read_page(OPEN_GAME_FOLDER_HTML_GAME_LOGS, "log_1.html"); }
};

// A line's kind is its third character and a tab must be the fifth; the text follows. B opens a
// row with a heading in the left cell, and N adds text to the right cell, joined with <br>.
TEST_F(GameLogPageTest, HandWrittenLogMatchesItsGoldenPage)
{
    // Text before any heading, headings with and without text, a title line that
    // restarts the shading, a footer, and lines the converter skips.
    write_log("[%N]\tPlay ball!\n"
              "[%N]\tA & B <at> the park\n"
              "[%T]\tTop of the 1st\n"
              "[%B]\tAway batting: G. Grant\n"
              "[%N]\tBall 1\n"
              "[%N]\tSingle to center\n"
              "[%B]\tE. Ellis\n"
              "[%B]\tB. Baker\n"
              "[%N]\tx\n"
              "[%N]\t\n"
              "[%X]\tunknown kind\n"
              "[%N] no tab in fifth place\n"
              "abNd\tthe first two characters and the fourth may be anything\n"
              "[%T]\tBottom of the 1st\n"
              "[%B]\tHome batting: G. Turner\n"
              "[%N]\tStrike out\n"
              "[%F]\tEnd of the game\n");
    EXPECT_STREQ(make_game_log_file(1).c_str(), "log_1.html");
    const std::string html = page();
    report_page_fixture::expect_golden(html, "game_log.html");
    // Text ahead of any heading gets a row of its own with an empty left cell and no shading.
    EXPECT_NE(html.find("<tr class=\"\"><td class=\"l\"></td><td class=\"l\">Play ball!<br>A &amp; B &#060;at&#062; the park</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr class=\"g\"><td class=\"l\">Away batting: G. Grant</td><td class=\"l\">Ball 1<br>Single to center</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr class=\"\"><td class=\"l\">E. Ellis</td><td class=\"l\"></td>"), std::string::npos);
    // The empty N line adds no <br>, and the skipped lines don't end the row: "x" is followed
    // directly by the text of the "abNd" line.
    EXPECT_NE(html.find("<tr class=\"g\"><td class=\"l\">B. Baker</td><td class=\"l\">x<br>the first two"),
              std::string::npos);
    // Shading alternates between headings: Grant "g", Ellis none, Baker "g". Turner would be
    // unshaded next, but the title line in between restarts the count, so the row is "g" again.
    EXPECT_NE(html.find("<tr class=\"g\"><td class=\"l\">Home batting: G. Turner</td>"), std::string::npos);
    EXPECT_EQ(html.find("unknown kind"), std::string::npos);
    EXPECT_EQ(html.find("no tab"), std::string::npos);
}

TEST_F(GameLogPageTest, LongLinesReachThePageWhole)
{
    const std::string long_text(4000, 'w');
    write_log("[%B]\tHeading\n[%N]\t" + long_text + "\n[%N]\tafter\n");
    EXPECT_STREQ(make_game_log_file(1).c_str(), "log_1.html");
    // The line after the long one must follow it in the same cell, which shows that the long line
    // was neither cut nor split.
    EXPECT_NE(page().find(long_text + "<br>after</td>"), std::string::npos);
}

TEST_F(GameLogPageTest, HostileTeamAndLeagueNamesAreEscaped)
{
    teams[1]->name = "<script>x</script>";
    league->name = "A & \"B\"";
    write_log("[%B]\t<i>batter</i>\n");
    make_game_log_file(1);
    const std::string html = page();
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<i>batter"), std::string::npos);
    EXPECT_NE(html.find("Away Away vs &#060;script&#062;x&#060;/script&#062; Home"), std::string::npos);
    EXPECT_NE(html.find("A &amp; &quot;B&quot;"), std::string::npos);
    EXPECT_NE(html.find("href=\"../leagues/league_1_home.html\""), std::string::npos);
}

// The log's own markup stays markup and everything else is text; each line is
// well-formed on its own.
TEST_F(GameLogPageTest, LinesKeepTheLogsOwnTagsOnly)
{
    // The rules behind the cases: a tag left open is closed at the end of the line, a closing tag
    // with nothing open is dropped, and a repeated <b> counts once. Closing a link first closes
    // the bold inside it, so the later </b> is stray. A link is kept only if it leads to a player
    // page with a number; otherwise its opening tag is shown as text and its </a> dropped.
    // Character references stay if valid: x110000 is one past the last Unicode code point, so its
    // ampersand is escaped.
    const struct
    {
        const char* line;
        const char* shown; // the line's text in the page
    } cases[] = {
        {"0-0: <b>SINGLE</b>  (Groundball, 6)", "0-0: <b>SINGLE</b>  (Groundball, 6)"},
        {"<b><a href=\"../players/player_12.html\">A. O&#039;Neil &#060;b&#062;</a> scores</b>",
         "<b><a href=\"../players/player_12.html\">A. O&#039;Neil &#060;b&#062;</a> scores</b>"},
        {"<b>Steal of home, <a href=\"../players/player_3.html\">B. Cole</a> is out",
         "<b>Steal of home, <a href=\"../players/player_3.html\">B. Cole</a> is out</b>"},
        {"<a href=\"../players/player_3.html\"><b>x</a> y</b>", "<a href=\"../players/player_3.html\"><b>x</b></a> y"},
        {"</b>stray</a> end", "stray end"},
        {"<b><b>twice</b>", "<b>twice</b>"},
        {"<i>x</i> <script>", "&#060;i&#062;x&#060;/i&#062; &#060;script&#062;"},
        {"<a href=\"javascript:alert(1)\">x</a>", "&#060;a href=&quot;javascript:alert(1)&quot;&#062;x"},
        {"<a href=\"../players/player_.html\">x", "&#060;a href=&quot;../players/player_.html&quot;&#062;x"},
        {"A &amp; B & C &#060; &#x3C; &bogus; &#; &#0; &#x110000;",
         "A &amp; B &amp; C &#060; &#x3C; &amp;bogus; &amp;#; &amp;#0; &amp;#x110000;"},
    };
    for (const auto& c : cases)
    {
        write_log(std::string("[%B]\tHead\n[%N]\t") + c.line + "\n");
        ASSERT_STREQ(make_game_log_file(1).c_str(), "log_1.html");
        // Ending on </td> makes the match cover the whole cell, so leftover text or an extra
        // closing tag would fail the case.
        const std::string expected = std::string("<td class=\"l\">Head</td><td class=\"l\">") + c.shown + "</td>";
        EXPECT_NE(page().find(expected), std::string::npos) << c.line << "\n" << page().substr(page().find("Head"), 200);
    }
}

// The page links back to its box score when the game kept one, and only then.
TEST_F(GameLogPageTest, LinksToTheBoxScoreWhenThereIsOne)
{
    write_log("[%N]\tline\n");
    make_game_log_file(1);
    EXPECT_EQ(page().find("game_box_1.html"), std::string::npos);
    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_HTML_BOX_SCORES) + "/game_box_1.html", "<html></html>");
    // The link is decided when the page is made, so the page has to be made again after the box
    // score appears. A stub is enough.
    make_game_log_file(1);
    EXPECT_NE(page().find("<a href=\"../box_scores/game_box_1.html\">Box Score</a>"), std::string::npos);
}

TEST_F(GameLogPageTest, MissingLogGameOrLeague)
{
    // Runs before the log is written, and leaves no page behind that could hide the result of the
    // last check.
    EXPECT_STREQ(make_game_log_file(1).c_str(), "") << "no text log";
    write_log("[%N]\tline\n");
    league->league_id = 7; // the game's league is gone: the name, but no page
    // The returned name alone does not prove that a page was written; page() gives an empty string
    // here because there is none.
    EXPECT_STREQ(make_game_log_file(1).c_str(), "log_1.html");
    EXPECT_EQ(page(), "");
}
} // namespace game_log_page_test
