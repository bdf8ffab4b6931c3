// Names given to a browser: addresses leave only through the opener, a page is moved
// aside only when the report writer recorded it too long by name.
#include "gui/headless_gui.h"

#include "html/browser.h"
#include "html/browser_address.h"
#include "html/html_element_node.h"
#include "html/html_parser.h"
#include "platform/folder.h"
#include "reports/news/txt_news_pages.h"
#include "text/template_cache.h"

#include "common/recording_hooks.h"
#include "common/test_files.h"
#include "common/test_support.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// Both lists outlive a single test, so SetUp empties them, and the loop over the cases empties
// them again before each name.
std::vector<std::string> opened_documents;
std::vector<std::string> opened_urls;
// Keeps the name alone. The folder argument is dropped, so no test here checks which folder a
// document was opened from.
void record_document(FOLDER*, const char* name)
{
    opened_documents.push_back(name);
}
// Answers 1 for every address, so the tests below never see an opener that answers anything else.
int32_t record_url(const char* url)
{
    opened_urls.push_back(url);
    return 1;
}

// Puts the recording opener in place of the real one for each test, and resets the too-long flag
// and list, which are shared state and would otherwise carry over from one test to the next.
class BrowserAddress : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        kwel_test::HEADLESS_GUI::SetUp();
        opened_documents.clear();
        opened_urls.clear();
        BROWSER_OPENER recording;
        recording.open_document = record_document;
        recording.open_url = record_url;
        // The opener that was installed is kept for TearDown to put back; without that, later
        // tests in the same program would go on writing into these lists.
        before = install_browser_opener(recording);
        g_news_page_too_big = false;
        forget_news_pages_too_big();
    }
    void TearDown() override
    {
        install_browser_opener(before);
        clear_templates();
        forget_news_pages_too_big();
        g_news_page_too_big = false;
        kwel_test::HEADLESS_GUI::TearDown();
    }
    // A failed ASSERT_NE leaves only this helper, not the test that called it. The "wb" mode
    // writes the text byte for byte, with no line end translation.
    static void write(const FOLDER& folder, const char* name, const char* text)
    {
        FILE* f = folder.open_file(name, "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
    }
    // Tests by opening for reading, so a file that is there but can't be read counts as missing.
    static bool exists(const FOLDER& folder, const char* name)
    {
        FILE* f = std::fopen(folder.get_path(name), "rb");
        if (f)
            std::fclose(f);
        return f != nullptr;
    }
    BROWSER_OPENER before;
    RECORDING_HOOKS hooks;
};
} // namespace

TEST_F(BrowserAddress, AddressesGoToTheOpenerAndEverythingElseIsAFile)
{
    struct CASE
    {
        const char* name;
        BROWSER_ADDRESS route;
        const char* document;
        const char* url;
    } cases[] = {
        {"file://localhost/home/u/vorn/manual.pdf", BROWSER_ADDRESS::handed_on, "/home/u/vorn/manual.pdf",
         ""},
        {"http://example.org/a b", BROWSER_ADDRESS::handed_on, "", "http://example.org/a b"},
        {"https://example.org/", BROWSER_ADDRESS::handed_on, "", "https://example.org/"},
        {"mailto:someone@example.org", BROWSER_ADDRESS::handed_on, "", "mailto:someone@example.org"},
        {"HTTP://example.org/", BROWSER_ADDRESS::file, "", ""},
        {"FILE://LOCALHOST/etc/passwd", BROWSER_ADDRESS::file, "", ""},
        {" http://example.org/", BROWSER_ADDRESS::file, "", ""},
        {"-x", BROWSER_ADDRESS::refused, "", ""},
        {"--help", BROWSER_ADDRESS::refused, "", ""},
        {"file://localhost/", BROWSER_ADDRESS::refused, "", ""},
        {"team_3.html", BROWSER_ADDRESS::file, "", ""},
    };
    for (const CASE& c : cases)
    {
        // Emptied for each case, so that the comparisons below see the calls of this name alone.
        opened_documents.clear();
        opened_urls.clear();
        EXPECT_EQ(route_browser_address(c.name), c.route) << c.name;
        // The whole list is compared, not just its last item, so a second call for the same name
        // fails too.
        EXPECT_EQ(opened_documents,
                  c.document[0] ? std::vector<std::string>{c.document} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(opened_urls, c.url[0] ? std::vector<std::string>{c.url} : std::vector<std::string>{})
            << c.name;
    }
    // A browser asked for an address shows nothing and keeps no last page.
    BROWSER browser;
    FOLDER folder = kwel_test::folder_at(kwel_test::make_temp_folder("addr"));
    WM_SCREEN_OBJECT content(true);
    // False tells that no page was shown. It is the answer for an address handed on as well as for
    // a refused name, as the next line checks.
    EXPECT_FALSE(browser.load_page(folder, "http://example.org/", &content, 300));
    EXPECT_FALSE(browser.load_page(folder, "-x", &content, 300));
    EXPECT_FALSE(get_last_browser_page(nullptr, nullptr));
    EXPECT_EQ(content.get_object_count(), 0);
}

// The steps build on each other: first the flag without a record, then a record for another
// folder, then the matching record, which the load uses up. Changing their order changes what each
// check proves.
TEST_F(BrowserAddress, OnlyAPageRecordedTooLongIsSwapped)
{
    FOLDER folder = kwel_test::folder_at(kwel_test::make_temp_folder("toolong"));
    const char* page = "<html><head><title>Long</title></head><body><p>many lines</p></body></html>";
    set_path_variable("$MYCUSTDATA", folder); // where the short page's template is looked for
    write(folder, "league_1_transactions.html", page);
    write(folder, "other.html", page);
    // A file already stands under the name the long page will be moved to, so the swap has to
    // replace it; the check of the first bytes further down depends on this.
    write(folder, "toolong_league_1_transactions.html", "old copy");

    // The flag alone moves nothing.
    g_news_page_too_big = true;
    {
        BROWSER browser;
        WM_SCREEN_OBJECT content(true);
        EXPECT_TRUE(browser.load_page(folder, "other.html", &content, 300));
        EXPECT_STREQ(browser.get_title().c_str(), "Long");
    }
    EXPECT_TRUE(exists(folder, "other.html"));
    EXPECT_FALSE(exists(folder, "toolong_other.html"));
    EXPECT_TRUE(opened_urls.empty());

    // A recorded page in another folder is not this one.
    record_news_page_too_big("/elsewhere", "league_1_transactions.html");
    // The file name matches the record and only the folder differs, so both must be compared.
    EXPECT_FALSE(swap_too_long_page(folder, "league_1_transactions.html"));

    record_news_page_too_big(folder.get_path(), "league_1_transactions.html");
    {
        BROWSER browser;
        WM_SCREEN_OBJECT content(true);
        // The load still succeeds: the long page goes to the opener and this browser shows a short
        // one in its place.
        EXPECT_TRUE(browser.load_page(folder, "league_1_transactions.html", &content, 300));
        FOLDER last;
        KWEL_STRING name;
        ASSERT_TRUE(get_last_browser_page(&last, &name));
        // The last page keeps the name that was asked for, not the "toolong_" name of the moved
        // file.
        EXPECT_STREQ(name.c_str(), "league_1_transactions.html");
    }
    // The load has also cleared the flag that the test set by hand.
    EXPECT_FALSE(g_news_page_too_big);
    ASSERT_EQ(opened_urls.size(), 1u);
    EXPECT_EQ(opened_urls[0], std::string("file://") + folder.get_path("toolong_league_1_transactions.html"));
    FILE* moved = std::fopen(folder.get_path("toolong_league_1_transactions.html"), "rb");
    ASSERT_NE(moved, nullptr);
    // Zero-filled, and at most 15 of the 16 bytes are read, so the text stays terminated whatever
    // the file holds.
    char head[16] = {};
    EXPECT_GT(std::fread(head, 1, sizeof head - 1, moved), 0u);
    std::fclose(moved);
    EXPECT_EQ(std::string(head).rfind("<html>", 0), 0u); // the long page, not the old copy
    // Taken off the list: a second load shows the short page as it is.
    EXPECT_FALSE(swap_too_long_page(folder, "league_1_transactions.html"));
    // Names that are not one plain component are never touched.
    record_news_page_too_big(folder.get_path(), "../other.html");
    EXPECT_FALSE(swap_too_long_page(folder, "../other.html"));
}

TEST_F(BrowserAddress, APageBelowTheViewMinusOneNeedsNoScrolling)
{
    const char* page = "<html><body><p>x</p></body></html>";
    BROWSER browser;
    // Laid out first in a view of height 1, so the body keeps the height of its content. The cases
    // are built from that measured height and don't depend on font sizes.
    ASSERT_TRUE(browser.parse_text(page));
    browser.layout_page(nullptr, 1);
    EXPECT_EQ(browser.get_needs_scrolling(), 1);
    const int32_t natural = browser.get_parser()->get_body()->height;
    ASSERT_GT(natural, 0);
    // A page needs no scrolling only when its height is below the view minus one, and the body is
    // then stretched to the view minus one. With a natural height of 20, a view of 21 scrolls and
    // leaves 20; a view of 22 doesn't scroll and gives 21.
    struct CASE
    {
        int32_t view;
        uint8_t scrolls;
        int32_t body_height;
    } cases[] = {{natural + 1, 1, natural}, {natural + 2, 0, natural + 1}, {300, 0, 299}};
    for (const CASE& c : cases)
    {
        // Parsed again for each case, so that a body stretched by the layout before it can't pass
        // for the natural height.
        ASSERT_TRUE(browser.parse_text(page));
        browser.layout_page(nullptr, c.view);
        EXPECT_EQ(browser.get_needs_scrolling(), c.scrolls) << c.view;
        EXPECT_EQ(browser.get_parser()->get_body()->height, c.body_height) << c.view;
    }
}
