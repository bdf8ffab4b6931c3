/*
 * Checks the site's front page, which links to each league's home page, by making it for three
 * leagues and an empty slot and reading the HTML both as raw text and through the strict reader.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/world/league.h"
#include "model/world/world.h"
#include "reports/league/rvx_home_page.h"
#include "tests/common/test_files.h"
#include "tests/reports/report_page_fixture.h"
#include "tests/reports/strict_html.h"

namespace rvx_home_page_test
{
using RvxHomePageTest = report_page_fixture::ReportPageTest;

TEST_F(RvxHomePageTest, EveryLeagueInListOrderWithLinksFromTheSitesOwnFolder)
{
    league->name = "Alpha League";
    league->abbr = "AL";
    league->logo_file = "alpha \"logo\".png";
    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_HTML_IMAGES) + "/alpha \"logo\".png", "png");
    auto* second = new LEAGUE();
    second->league_id = 7;
    second->name = "<script>alert(1)</script> & Co";
    second->abbr = "B'L";
    second->logo_file = "missing.png";
    auto* third = new LEAGUE();
    // Id 3 comes after id 7 in the list, so a page sorted by id would fail the order checks.
    third->league_id = 3;
    third->name = "Gamma";
    third->abbr = "GL";
    database->world->leagues.add(nullptr); // an empty slot is skipped
    database->world->leagues.add(second);
    database->world->leagues.add(third);

    EXPECT_STREQ(make_rvx_home_page().c_str(), "index.html");
    const std::string page = read_page(OPEN_GAME_FOLDER_HTML, "index.html");
    const strict_html::PAGE read = strict_html::read(page);
    // The message is built just when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(read.errors.empty()) << read.errors.front();
    const size_t alpha = page.find(">Alpha League (AL)</a>");
    const size_t beta = page.find(">&#060;script&#062;alert(1)&#060;/script&#062; &amp; Co (B&#039;L)</a>");
    const size_t gamma = page.find(">Gamma (GL)</a>");
    // These must stop the test: a text not found gives the largest size_t value, and a missing
    // Gamma would then pass as coming last.
    ASSERT_NE(alpha, std::string::npos) << page;
    ASSERT_NE(beta, std::string::npos) << page;
    ASSERT_NE(gamma, std::string::npos);
    EXPECT_LT(alpha, beta);
    EXPECT_LT(beta, gamma);
    // Quotes and spaces in a file name are percent-encoded. A logo whose file does not exist, like
    // missing.png, is not linked; the pixel image stands in.
    EXPECT_NE(page.find("<img src=\"images/alpha%20%22logo%22.png\""), std::string::npos) << page;
    EXPECT_NE(page.find("<img src=\"images/pixel.gif\""), std::string::npos);
    EXPECT_NE(page.find("href=\"leagues/league_7_home.html\""), std::string::npos);
    EXPECT_EQ(page.find("../"), std::string::npos);
    EXPECT_NE(page.find("<title>RVX Home Page</title>"), std::string::npos);
    EXPECT_NE(page.find("RVX Network"), std::string::npos);
}
} // namespace rvx_home_page_test
