/*
 * Checks BROWSER's style rules, its ids, and the process-wide lists of open browsers and shared
 * style records. Rules come from two places: a page list that clear_page_styles() empties and a
 * shared cache that free_html_style_cache() empties, with add_style_rule(false) and
 * add_style_rule(true) filling them. Look-ups go by element type or by name and class, and the
 * later tests alternate look-ups with list changes so that an outdated answer shows up. Because
 * the counter and both global lists outlive a test, the fixture resets them around each one.
 */
#include "html/browser.h"
#include "html/html_element_node.h"
#include "html/html_style_set.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{
class BrowserTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The id test expects numbering to start at 0, so ids handed out by earlier tests must not
        // count.
        reset_browser_id_counter();
        open_browsers.clear();
    }
    void TearDown() override
    {
        open_browsers.clear();
        free_html_style_cache();
    }
};
} // namespace

TEST_F(BrowserTest, DefaultBodyRuleAtIndexZero)
{
    BROWSER browser;
    HTML_STYLE_SET* body = browser.get_style(0);
    ASSERT_NE(body, nullptr);
    EXPECT_STREQ(body->element.c_str(), "body");
    EXPECT_STREQ(body->class_name.c_str(), "");
    // A new browser holds just the body rule, so both neighbours of index 0 are out of range and
    // answer null.
    EXPECT_EQ(browser.get_style(-1), nullptr);
    EXPECT_EQ(browser.get_style(1), nullptr);
    EXPECT_EQ(BROWSER::empty_callback(nullptr, 1, 2), 0);
}

TEST_F(BrowserTest, IdsComeFromTheRequestOrTheSharedCounter)
{
    BROWSER first;
    BROWSER asked(42);
    BROWSER second;
    EXPECT_EQ(first.get_id(), 0);
    EXPECT_EQ(asked.get_id(), 42);
    // The requested 42 does not use up a number: the counter gives 0 to the first browser and 1 to
    // this one.
    EXPECT_EQ(second.get_id(), 1);
    reset_browser_id_counter(INT32_MAX);
    // A negative request counts as no request, so this browser takes the counter's INT32_MAX. The
    // next id is then 0 instead of an overflowed negative number.
    BROWSER last(-5);
    BROWSER wrapped;
    EXPECT_EQ(last.get_id(), INT32_MAX);
    EXPECT_EQ(wrapped.get_id(), 0);
}

TEST_F(BrowserTest, DestroyedBrowserLeavesTheListInOrder)
{
    BROWSER* a = new BROWSER();
    BROWSER* b = new BROWSER();
    BROWSER* c = new BROWSER();
    open_browsers.add(a);
    open_browsers.add(b);
    open_browsers.add(c);
    EXPECT_EQ(get_newest_open_browser(), c);
    // Deleting a browser takes it out of open_browsers and closes the gap, so c moves from index 2
    // to 1 and stays the newest.
    delete b;
    ASSERT_EQ(open_browsers.count, 2);
    EXPECT_EQ(open_browsers.items[0], a);
    EXPECT_EQ(open_browsers.items[1], c);
    delete c;
    EXPECT_EQ(get_newest_open_browser(), a);
    open_browsers.add(nullptr);
    EXPECT_EQ(get_newest_open_browser(), a);  // null entries are passed over
    delete a;
    open_browsers.clear();
    EXPECT_EQ(get_newest_open_browser(), nullptr);
    open_browsers.add(nullptr);
    EXPECT_EQ(get_newest_open_browser(), nullptr);
}

TEST_F(BrowserTest, StyleCacheIsFreedAndEmptied)
{
    html_style_cache.add(new HTML_STYLE_SET(HTML_STYLE_ELEMENT_RULE));
    html_style_cache.add(new HTML_STYLE_SET(HTML_STYLE_ELEMENT_RULE));
    free_html_style_cache();  // the leak checker sees the records freed
    EXPECT_EQ(html_style_cache.count, 0);
    // Emptying the cache leaves its growth step as it was.
    EXPECT_EQ(html_style_cache.grow_step, 1000);
    EXPECT_EQ(open_browsers.grow_step, 10);
}

TEST(BrowserStyleSet, InitialValuesByElement)
{
    HTML_STYLE_SET body(HTML_STYLE_ELEMENT_BODY);
    HTML_STYLE_SET cell(HTML_STYLE_ELEMENT_TD);
    HTML_STYLE_SET item(HTML_STYLE_ELEMENT_LI);
    // The plain rule is the baseline: its zero background and indent show that the body's and list
    // item's values depend on the element.
    HTML_STYLE_SET rule(HTML_STYLE_ELEMENT_RULE);
    EXPECT_EQ(body.background_colour, 0xFFFFFFFFu);
    EXPECT_EQ(rule.background_colour, 0u);
    EXPECT_EQ(cell.vertical_alignment, 6);
    EXPECT_TRUE(cell.vertical_align_unset);
    EXPECT_EQ(item.list_indent, 12);
    EXPECT_EQ(rule.list_indent, 0);
    EXPECT_EQ(rule.padding_left, -1);
}

// An element type alone is looked up by its number; the answers are those of the
// look-up by name, and follow every change of the lists as those do.
TEST_F(BrowserTest, TypeLookUpsAnswerAsNamedOnesThroughEveryChangeOfTheLists)
{
    BROWSER browser;
    auto same_as_named = [&]() {
        // Starts at 0 and runs past HTML_ELEMENT_TYPE_COUNT, so numbers outside the named types
        // must also agree with the look-up by name.
        for (uint32_t type = 0; type <= HTML_ELEMENT_TYPE_COUNT + 1; ++type)
            EXPECT_EQ(browser.find_type_style_rule(type),
                      browser.find_style_rule(get_html_element_type_name(type), "", ""))
                << type;
    };
    same_as_named();
    EXPECT_EQ(browser.find_type_style_rule(HTML_TD), nullptr);
    HTML_STYLE_SET* own = browser.add_style_rule(false);
    // The record is filled in after it has joined the list, so a look-up has to see fields written
    // later.
    own->element = "td";
    own->class_name = "";
    EXPECT_EQ(browser.find_type_style_rule(HTML_TD), own);
    same_as_named();
    HTML_STYLE_SET* classed = browser.add_style_rule(false);
    classed->element = "span";
    classed->class_name = "x";
    // The only span rule carries a class; the type look-up must treat it just as the look-up with
    // an empty class does.
    EXPECT_EQ(browser.find_type_style_rule(HTML_SPAN), browser.find_style_rule("span", "", ""));
    browser.clear_page_styles();
    EXPECT_EQ(browser.find_type_style_rule(HTML_TD), nullptr);
    HTML_STYLE_SET* shared = browser.add_style_rule(true);
    shared->element = "td";
    shared->class_name = "";
    EXPECT_EQ(browser.find_type_style_rule(HTML_TD), shared);
    same_as_named();
    free_html_style_cache();
    EXPECT_EQ(browser.find_type_style_rule(HTML_TD), nullptr);
    same_as_named();
}

// Answers are remembered between look-ups; every change to either rule list must show
// in the next answer, also when a freed list is filled again to the same length.
TEST_F(BrowserTest, RememberedRuleAnswersFollowEveryChangeOfTheLists)
{
    BROWSER browser;
    // This miss is asked for first on purpose: a remembered null must give way once a matching
    // rule is added.
    EXPECT_EQ(browser.find_style_rule("td", "x", ""), nullptr);
    HTML_STYLE_SET* own = browser.add_style_rule(false);
    own->element = "td";
    own->class_name = "x";
    EXPECT_EQ(browser.find_style_rule("td", "x", ""), own);
    EXPECT_EQ(browser.find_style_rule("td", "x", ""), own);

    browser.clear_page_styles();
    EXPECT_EQ(browser.find_style_rule("td", "x", ""), nullptr);

    for (const char* cls : {"one", "two"})
    {
        HTML_STYLE_SET* shared = browser.add_style_rule(true);
        shared->element = "td";
        shared->class_name = cls;
        EXPECT_EQ(browser.find_style_rule("td", cls, ""), shared);
        // In the second round the list again has length 1, but "one" must now give null. An answer
        // kept by list length alone would return the first round's record.
        EXPECT_EQ(browser.find_style_rule("td", "one", ""), std::string(cls) == "one" ? shared : nullptr);
        free_html_style_cache();  // the next record may take the freed one's place
    }

    BROWSER other;  // its own list, not the first browser's answers
    HTML_STYLE_SET* mine = browser.add_style_rule(false);
    mine->element = "span";
    EXPECT_EQ(browser.find_style_rule("span", "", ""), mine);
    EXPECT_EQ(other.find_style_rule("span", "", ""), nullptr);
    // Asked again after the other browser's null, which must not have replaced this browser's
    // answer.
    EXPECT_EQ(browser.find_style_rule("span", "", ""), mine);
}
