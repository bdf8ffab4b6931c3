/*
 * Writes small tab-separated text files into the league and team text folders, has
 * convert_txt_news_file_to_html turn them into pages, and checks both the returned page name and
 * the stored HTML. That call's first argument selects the kind of file (4 transactions, 6 news, 7
 * injuries, 8 draft log, 13 team development), the second is the league or team id and the last is
 * the paging mode. The input file must be in place before the call, and the page is then read back
 * from the HTML folder under the returned name. The too-big flag, the record of too-big pages and
 * the installed report set hooks are shared beyond one test, so the tests put them back.
 */
#include "reports/news/txt_news_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/teams/team.h"
#include "model/world/league.h"
#include "tests/reports/report_page_fixture.h"
#include "tests/reports/strict_html.h"
#include "util/season_almanac.h"

namespace txt_news_pages_test
{
class TxtNewsPagesTest : public report_page_fixture::ReportPageTest
{
  protected:
    void SetUp() override
    {
        ReportPageTest::SetUp();
        // The flag is a global that outlives a test. It is cleared before and after each one,
        // because a leftover true would fail the first expectation of the page size test.
        g_news_page_too_big = false;
    }
    void TearDown() override
    {
        g_news_page_too_big = false;
        // Pages that grew too big are also recorded by folder and name, apart from the flag, so
        // clearing the flag alone would leave entries for the next test.
        forget_news_pages_too_big();
        ReportPageTest::TearDown();
    }
    void write_league_file(const std::string& name, const std::string& text)
    {
        // Several tests write the same name again with a longer or different text and count on the
        // new text being what the next conversion reads.
        kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_TXT_LEAGUES) + "/" + name, text);
    }
    std::string league_page(const std::string& name)
    {
        return read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, name);
    }
    // Gives npos, the largest size_t, when the text is absent. The date test therefore asserts
    // that both headings were found before it compares their positions.
    static size_t at(const std::string& page, const std::string& text) { return page.find(text); }
};

TEST_F(TxtNewsPagesTest, NewestDateFirstAndTheLinesOfADayInFileOrder)
{
    // The older day comes first in the file, so the newest-first order on the page cannot come
    // from copying the file. The last two lines have no usable date: one has no date field at all,
    // the other has a letter in the day.
    write_league_file("league_1_news.txt", "20110305\tfirst of the fifth\n20110305\tsecond of the fifth\n"
                                           "20110307\tthe seventh\nno date here\n2011030X\tbad date\n");
    EXPECT_STREQ(convert_txt_news_file_to_html(6, 1, 0, 0, 1).c_str(), "league_1_news.html");
    const std::string page = league_page("league_1_news.html");
    const size_t seventh = at(page, "Monday, March 7th, 2011");
    const size_t fifth = at(page, "Saturday, March 5th, 2011");
    ASSERT_NE(seventh, std::string::npos) << page;
    ASSERT_NE(fifth, std::string::npos);
    EXPECT_LT(seventh, fifth);
    // The row class is part of the searched text, so this pins the alternation of line1 and line2
    // within a day as well as the file order.
    EXPECT_LT(at(page, "line1\"><td class=\"l\">first of the fifth"),
              at(page, "line2\"><td class=\"l\">second of the fifth"));
    EXPECT_EQ(at(page, "no date here"), std::string::npos);
    EXPECT_EQ(at(page, "bad date"), std::string::npos);
    EXPECT_TRUE(strict_html::read(page).errors.empty());
}

TEST_F(TxtNewsPagesTest, MonthPagesWithTheirMenu)
{
    // The lines run February, March, February. The last one decides the page name, so the result
    // is 2_2011 although March is the newest month in the file.
    write_league_file("league_1_transactions.txt",
                      "20110210\tin February\n20110301\tin March\n20110220\tFebruary again\n");
    // Without a selection the last month met names the page.
    EXPECT_STREQ(convert_txt_news_file_to_html(4, 1, 0, 0, 1).c_str(), "league_1_transactions_2_2011.html");
    std::string page = league_page("league_1_transactions_2_2011.html");
    EXPECT_NE(at(page, "Major Transactions Feb 2011"), std::string::npos);
    const size_t feb = at(page, "league_1_transactions_2_2011.html\">Feb 2011");
    const size_t mar = at(page, "league_1_transactions_3_2011.html\">Mar 2011");
    ASSERT_NE(feb, std::string::npos);
    ASSERT_NE(mar, std::string::npos);
    // The search starts at the March link, so it can only find a second February link behind it. A
    // menu that listed February and March once each would give npos here.
    EXPECT_NE(page.find("league_1_transactions_2_2011.html\">Feb 2011", mar), std::string::npos);
    EXPECT_EQ(at(page, "in March"), std::string::npos);
    // Paging 2: every line on the page of no month.
    EXPECT_STREQ(convert_txt_news_file_to_html(4, 1, 0, 0, 2).c_str(), "league_1_transactions_0_0.html");
    page = league_page("league_1_transactions_0_0.html");
    for (const char* line : {"in February", "in March", "February again"})
        EXPECT_NE(at(page, line), std::string::npos) << line;
}

TEST_F(TxtNewsPagesTest, DraftLogsByGroupsOfTenRounds)
{
    std::string log;
    // A round's page number is the round divided by ten: 1 to 9 go to page 0, 10 to 19 to page 1
    // and 20 to 23 to page 2. That is why the first group has nine rounds and the newest page ends
    // in _2.
    for (int round = 1; round <= 23; ++round)
        log += "\tRound " + std::to_string(round) + ", Pick 1: someone " + std::to_string(round) + "\n";
    log += "not a pick\n";
    write_league_file("league_1_draft_log.txt", log);
    EXPECT_STREQ(convert_txt_news_file_to_html(8, 1, 0, 0, 1).c_str(), "league_1_draft_log_2.html");
    const std::string page = league_page("league_1_draft_log_2.html");
    // Each link holds its rounds and year together: a long menu broke "R110-R119" from
    // its "2008" at the end of a line.
    for (const char* menu : {"R1-R9&nbsp;2011<", "R10-R19&nbsp;2011<", "R20-R29&nbsp;2011<"})
        EXPECT_NE(at(page, menu), std::string::npos) << menu;
    // The title names the group up to round 29 although the log stops at 23. Rounds are listed
    // newest first, and round 19 belongs to the page before.
    EXPECT_NE(at(page, "2011 Draft Log Round 20 - Round 29"), std::string::npos);
    EXPECT_LT(at(page, "someone 23"), at(page, "someone 20"));
    EXPECT_EQ(at(page, "someone 19"), std::string::npos);
    EXPECT_EQ(at(page, "not a pick"), std::string::npos);
    EXPECT_TRUE(strict_html::read(page).errors.empty());
}

// The last group of a draft log ends with the draft's last round: the title and the menu
// never name rounds the draft does not have, and a group of one round names that round.
// Once the draft is over the rounds named are those the log holds: the log is begun anew
// by each draft, so an earlier draft's rounds say nothing of it, and a draft may end early.
TEST_F(TxtNewsPagesTest, TheLastRoundGroupEndsWithTheDraftsLastRound)
{
    // The rows show which count closes the last group. Until the draft is finished it is the
    // planned one: expansion_draft.rounds before the first-year draft has started (25, though only
    // 23 are logged), draft.rounds once it has (12, not 200). With the finished flag set it is the
    // highest logged round, so 40 planned rounds with 7 logged give 1 to 7.
    const struct
    {
        int16_t inaugural_rounds, first_year_rounds;
        bool first_year_started, first_year_finished;
        int32_t logged;
        const char* page_name;
        const char* title;
        // Starts right at the link's text and runs up to the space before the year, so a range
        // with another end does not match.
        const char* last_menu;
    } cases[] = {
        {200, 0, false, false, 200, "league_1_draft_log_20.html", "2011 Draft Log Round 200<", ">R200&nbsp;"},
        {25, 0, false, false, 23, "league_1_draft_log_2.html", "2011 Draft Log Round 20 - Round 25", ">R20-R25&nbsp;"},
        {200, 12, true, false, 12, "league_1_draft_log_1.html", "2011 Draft Log Round 10 - Round 12",
         ">R10-R12&nbsp;"},
        // An expansion draft of 35 rounds held after a first-year draft of 30.
        {35, 30, true, true, 35, "league_1_draft_log_3.html", "2011 Draft Log Round 30 - Round 35",
         ">R30-R35&nbsp;"},
        // A first-year draft of 40 planned rounds whose pool ran dry after the seventh.
        {35, 40, true, true, 7, "league_1_draft_log_0.html", "2011 Draft Log Round 1 - Round 7<", ">R1-R7&nbsp;"},
    };
    for (const auto& c : cases)
    {
        // All four values are set for each row because the rows share one league object; a started
        // or finished flag left from the row before would change which count is used.
        league->expansion_draft.rounds = c.inaugural_rounds;
        league->draft.rounds = c.first_year_rounds;
        league->draft.started = c.first_year_started ? 1 : 0;
        league->draft.finished = c.first_year_finished ? 1 : 0;
        std::string log;
        for (int32_t round = 1; round <= c.logged; ++round)
            log += "\tRound " + std::to_string(round) + ", Pick 1: someone " + std::to_string(round) + "\n";
        write_league_file("league_1_draft_log.txt", log);
        ASSERT_STREQ(convert_txt_news_file_to_html(8, 1, 0, 0, 1).c_str(), c.page_name) << c.title;
        const std::string page = league_page(c.page_name);
        EXPECT_NE(at(page, c.title), std::string::npos) << c.title << "\n" << page;
        EXPECT_NE(at(page, c.last_menu), std::string::npos) << c.last_menu;
        // Round 209 is where the group beginning at 200 would end if it were always ten rounds
        // long.
        EXPECT_EQ(at(page, "R209"), std::string::npos);
        EXPECT_TRUE(strict_html::read(page).errors.empty());
    }
}

// While news/html is kept as the user's site, a page of months or rounds comes with every
// page its menu names, each holding its own lines; else only the page asked for is
// written (the program's browser makes a menu's page when it is clicked).
class KEPT_SITE final : public REPORT_SET_HOOKS
{
  public:
    // These three do no work. Only the answer of keeps_live_site bears on the test below.
    bool load_report_set(const char*) override { return false; }
    bool create_reports(const char*) override { return false; }
    void free_report_set() override {}
    bool keeps_live_site() override { return true; }
};

TEST_F(TxtNewsPagesTest, AKeptSiteHoldsEveryPageAMenuNames)
{
    std::string log;
    for (int round = 1; round <= 23; ++round)
        log += "\tRound " + std::to_string(round) + ", Pick 1: someone " + std::to_string(round) + "\n";
    write_league_file("league_1_draft_log.txt", log);
    write_league_file("league_1_transactions.txt", "20110210\tin February\n20110301\tin March\n");
    const struct
    {
        int32_t kind;
        const char* asked;
        const char* other;
        const char* other_line;
    } cases[] = {
        {8, "league_1_draft_log_2.html", "league_1_draft_log_0.html", "someone 9<"},
        {8, "league_1_draft_log_2.html", "league_1_draft_log_1.html", "someone 19<"},
        {4, "league_1_transactions_3_2011.html", "league_1_transactions_2_2011.html", "in February"},
    };
    const std::string leagues = folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/";
    for (const bool kept : {false, true})
    {
        KEPT_SITE site;
        // Installing returns the hooks that were active, and they go back at the end of the pass.
        // The object lives on the stack of this loop body, so the pointer must not stay installed
        // after it.
        REPORT_SET_HOOKS* before = install_report_set_hooks(kept ? &site : nullptr);
        for (const auto& c : cases)
        {
            // The row before may have written this very page: with a kept site, asking for group 2
            // also writes groups 0 and 1. Removing it first makes its existence prove what this
            // one call did.
            std::filesystem::remove(leagues + c.other);
            EXPECT_STREQ(convert_txt_news_file_to_html(c.kind, 1, 0, 0, 1).c_str(), c.asked);
            ASSERT_NE(league_page(c.asked).find(c.other), std::string::npos) << c.asked;
            EXPECT_EQ(std::filesystem::exists(leagues + c.other), kept) << c.other;
            if (kept)
            {
                EXPECT_NE(league_page(c.other).find(c.other_line), std::string::npos) << c.other;
            }
        }
        install_report_set_hooks(before);
    }
}

// A history file is outside input (edited or imported): only the program's own links
// and bold survive as markup.
TEST_F(TxtNewsPagesTest, HistoryLinesCarryNoForeignMarkup)
{
    // The rows fix the escaping rules. A link survives when it leads to one of the program's
    // relative pages, otherwise even its quotes are escaped. An entity already written stays
    // single while a bare ampersand is escaped, tags left open are closed innermost first, and
    // percent signs and bracketed placeholders pass through unchanged.
    const struct
    {
        const char* line;
        const char* shown;
    } cases[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"<a href=\"javascript:alert(1)\">x</a>",
         "&lt;a href=&quot;javascript:alert(1)&quot;&gt;x&lt;/a&gt;"},
        {"<a href=\"../players/player_12.html\">A &amp; B</a> signed",
         "<a href=\"../players/player_12.html\">A &amp; B</a> signed"},
        {"<b>bold</b> & more", "<b>bold</b> &amp; more"},
        {"<b>left open <a href=\"../teams/team_3.html\">Team",
         "<b>left open <a href=\"../teams/team_3.html\">Team</a></b>"},
        {"%s %n [%TITLE] :player#1", "%s %n [%TITLE] :player#1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(make_history_line_safe(c.line), c.shown) << c.line;

    // The same lines now go through a file and the whole conversion, which shows that the page
    // gets the treatment checked above by direct calls.
    std::string text;
    for (const auto& c : cases)
        text += std::string("20110601\t") + c.line + "\n";
    write_league_file("league_1_news.txt", text);
    convert_txt_news_file_to_html(6, 1, 0, 0, 2);
    const std::string page = league_page("league_1_news.html");
    EXPECT_EQ(at(page, "<script>alert"), std::string::npos);
    // The words themselves may stay on the page as text. Only the form with a raw quote and
    // bracket behind it would be a working attribute.
    EXPECT_EQ(at(page, "javascript:alert(1)\">"), std::string::npos);
    const strict_html::PAGE read = strict_html::read(page);
    EXPECT_TRUE(read.errors.empty());
    bool player_link = false;
    for (const strict_html::LINK& link : read.links)
        player_link = player_link || link.href == "../players/player_12.html";
    EXPECT_TRUE(player_link);
}

TEST_F(TxtNewsPagesTest, MissingFilesUnknownKindsAndTeamPages)
{
    // No injuries file is written here, yet a page is made that says so. The single error counted
    // below also shows that a missing file is not reported as one; only the unknown kind 14 is,
    // and it returns an empty name.
    EXPECT_STREQ(convert_txt_news_file_to_html(7, 1, 0, 0, 2).c_str(), "league_1_injuries.html");
    EXPECT_NE(league_page("league_1_injuries.html").find("No injuries"), std::string::npos);
    EXPECT_STREQ(convert_txt_news_file_to_html(14, 1, 0, 0, 2).c_str(), "");
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "convert_txt_news_file_to_html - unknown txt file type");

    TEAM* team = teams[0];
    team->name = "Hostile <b>";
    // For kind 13 the id is a team's, and both the text file and the page are in the team folders
    // instead of the league ones.
    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_TXT_TEAMS) + "/team_" + std::to_string(team->team_id) +
                              "_development.txt",
                          "20110601\tgrew\n");
    const std::string name = "team_" + std::to_string(team->team_id) + "_development.html";
    EXPECT_STREQ(convert_txt_news_file_to_html(13, team->team_id, 0, 0, 2).c_str(), name.c_str());
    const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name);
    EXPECT_NE(page.find("grew"), std::string::npos);
    EXPECT_EQ(page.find("Hostile <b>"), std::string::npos);
    EXPECT_NE(page.find("../images/pixel.gif"), std::string::npos);
    EXPECT_TRUE(strict_html::read(page).errors.empty());
}

TEST_F(TxtNewsPagesTest, APageOfMoreThan2000PiecesIsFlaggedTooBig)
{
    // One day of 1000 lines stays under the limit and two days of 1000 lines each pass it, so the
    // limit is tested from both sides with the same page name.
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "20110601\tline\n";
    write_league_file("league_1_news.txt", text);
    KWEL_STRING small = convert_txt_news_file_to_html(6, 1, 0, 0, 2);
    EXPECT_FALSE(g_news_page_too_big);
    const std::string leagues = folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES);
    EXPECT_FALSE(take_news_page_too_big(leagues.c_str(), small.c_str()));
    for (int i = 0; i < 1000; ++i)
        text += "20110602\tline\n";
    write_league_file("league_1_news.txt", text);
    KWEL_STRING big = convert_txt_news_file_to_html(6, 1, 0, 0, 2);
    EXPECT_TRUE(g_news_page_too_big);
    // The page is recorded by its folder and name, for the browser to move it aside once.
    EXPECT_TRUE(take_news_page_too_big(leagues.c_str(), big.c_str()));
    EXPECT_FALSE(take_news_page_too_big(leagues.c_str(), big.c_str()));
}
} // namespace txt_news_pages_test
