// A name that looks like markup, written by the text engine's name tokens, reaches every
// place its text becomes HTML as text: a news page of the report site, a mail body, a
// report page made from tagged text, and the same page in the in-game browser.
#include <gtest/gtest.h>

#include <string>

#include "html/browser.h"
#include "html/html_element_node.h"
#include "html/html_parser.h"
#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "reports/news/txt_news_pages.h"
#include "reports/person/player_report.h"
#include "tests/reports/report_page_fixture.h"
#include "tests/reports/strict_html.h"
#include "text/text_category.h"
#include "text/text_engine.h"
#include "text/text_object.h"

namespace hostile_name_pages_test
{
constexpr const char* FIRST = "<script>alert(1)</script>";
constexpr const char* LAST = "O'Neil & \"Sons\"";
constexpr const char* FULL = "<script>alert(1)</script> O'Neil & \"Sons\"";

std::string page_of(const std::string& body)
{
    return "<!DOCTYPE html>\n<html><head><title>T</title></head><body><p>" + body + "</p></body></html>";
}

// Every text the browser shows of the page, and whether it made a script element.
void collect(HTML_ELEMENT_NODE* node, std::string& text, bool& script)
{
    if (node == nullptr)
        return;
    script = script || node->element_type == HTML_SCRIPT;
    text += node->text.c_str();
    for (int32_t i = 0; i < node->get_child_count(); ++i)
        collect(node->get_child(i), text, script);
}

class HostileNamePagesTest : public report_page_fixture::ReportPageTest
{
  protected:
    PLAYER* player = nullptr;

    void SetUp() override
    {
        ReportPageTest::SetUp();
        player = hitters[0][0];
        ASSERT_TRUE(player->set_first_name(FIRST, database));
        ASSERT_TRUE(player->set_last_name(LAST, database));
        reset_text_engine();
        g_text_engine = new TEXT_ENGINE();
        auto* category = new TEXT_CATEGORY();
        category->set_id(1);
        auto* object = new TEXT_OBJECT();
        object->id = 1;
        object->set_text("[%personname f l] signs; [%personlink] and [%personname l] agree.");
        category->add_text(object);
        g_text_engine->add_category(category);
        g_text_engine->reset_text_usage();
    }
    void TearDown() override
    {
        reset_text_engine();
        ReportPageTest::TearDown();
    }

    std::string produce() const { return g_text_engine->get_text(1, player, PERSON_OBJECT).c_str(); }

    static void expect_name_as_text(const std::string& page, const std::string& what)
    {
        const strict_html::PAGE read = strict_html::read(page);
        EXPECT_TRUE(read.errors.empty()) << what << ": " << (read.errors.empty() ? "" : read.errors.front());
        // The site's own script may be linked; no script comes from the name.
        for (const strict_html::ELEMENT& element : read.elements)
            if (element.name == "script")
            {
                EXPECT_EQ(element.attributes.count("src"), 1u) << what;
            }
        EXPECT_EQ(page.find("alert(1)</script>"), std::string::npos) << what;
        EXPECT_NE(read.text.find(std::string(FULL) + " signs"), std::string::npos) << what << ": " << read.text;
        EXPECT_NE(read.text.find(std::string("and ") + LAST + " agree"), std::string::npos) << what;
    }
};

TEST_F(HostileNamePagesTest, NameTokensReachEveryPageAsText)
{
    const std::string text = produce();
    EXPECT_EQ(text.find("<script>"), std::string::npos) << text;

    // A news item of the report site: the league's news file, made into its page.
    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_TXT_LEAGUES) + "/league_" +
                              std::to_string(league->league_id) + "_news.txt",
                          "20110601\t" + text + "\n");
    const std::string news_name = convert_txt_news_file_to_html(6, league->league_id, 0, 0, 2).c_str();
    expect_name_as_text(read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, news_name), "news page");

    // A mail body, as the inbox shows it.
    MAIL_MESSAGE mail;
    mail.body = text.c_str();
    const std::string mail_page = page_of(mail.get_body_html().c_str());
    expect_name_as_text(mail_page, "mail body");

    // A line of a player's history on his report page.
    const std::string report_page = page_of(get_history_line_html(text.c_str()));
    expect_name_as_text(report_page, "report page");

    // The in-game browser shows the name as text and runs no script.
    for (const std::string* page : {&mail_page, &report_page})
    {
        BROWSER browser;
        ASSERT_TRUE(browser.parse_text(page->c_str()));
        std::string shown;
        bool script = false;
        collect(browser.get_parser()->get_body(), shown, script);
        EXPECT_FALSE(script);
        EXPECT_NE(shown.find(FIRST), std::string::npos) << shown;
        EXPECT_NE(shown.find(LAST), std::string::npos) << shown;
    }
}
} // namespace hostile_name_pages_test
