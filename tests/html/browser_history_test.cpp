// The back and forward list: its limit, cutting after the cursor, repeats, the ends,
// and scroll positions stored in the first list that knows the browser.
#include "html/browser_history.h"

#include <string>

namespace
{
// Links with the same id still differ by the value written into them, which lets the tests tell
// one entry from another.
PAGE_LINK link_of(PAGE_ID id, int32_t value)
{
    PAGE_LINK link;
    link.page_id = id;
    link.write_long(static_cast<uint32_t>(value));
    return link;
}

// The folder is the same for all, so two of these differ by number and file. The default scroll of
// 40 is the value the later checks expect to find unchanged.
BROWSER_SHOWN shown(int32_t id, const char* file, int32_t scroll = 40)
{
    BROWSER_SHOWN b;
    b.browser_id = id;
    b.folder.set("$TEMP");
    b.file_name = file;
    b.scroll_position = scroll;
    return b;
}

TEST(BrowserHistoryTest, KeepsAHundredAndCutsWhatLiesAheadOfTheCursor)
{
    BROWSER_HISTORY h;
    EXPECT_FALSE(h.go_back());
    EXPECT_FALSE(h.go_forward());
    for (int32_t i = 0; i < 101; ++i)
        h.add_entry(link_of(4, i), nullptr, nullptr);
    // Values 0 to 100 were added. The 101st pushed out value 0, so entry 0 now holds value 1 and
    // the cursor stands on the last index, 99.
    EXPECT_EQ(100, h.get_count());
    EXPECT_EQ(99, h.get_cursor());
    ASSERT_TRUE(h.get_entry(0)->page_link.page_id == 4);
    EXPECT_TRUE(h.get_entry(0)->page_link.is_equal(link_of(4, 1))) << "the first one added is gone";
    EXPECT_FALSE(h.go_forward());
    EXPECT_TRUE(h.go_back());
    EXPECT_TRUE(h.go_back());
    // Two steps back put the cursor on 97. Adding cuts entries 98 and 99 and appends one, which
    // leaves 99.
    h.add_entry(link_of(13, 1), nullptr, nullptr);
    EXPECT_EQ(99, h.get_count());
    EXPECT_FALSE(h.go_forward()) << "the two newer entries went";
    // An entry without browser.
    EXPECT_EQ(-1, h.get_current_scroll_position());
    EXPECT_EQ(-1, h.get_current_browser_id());
    EXPECT_FALSE(h.is_current_file_entry());
    EXPECT_TRUE(h.is_current_page_entry());
    BROWSER_HISTORY one;
    one.add_entry(link_of(4, 1), nullptr, nullptr);
    EXPECT_FALSE(one.go_back());
}

TEST(BrowserHistoryTest, RepeatsAddNothingAndScrollPositionsFindTheirBrowser)
{
    BROWSER_HISTORY h;
    BROWSER_SHOWN a = shown(5, "a.html"), b = shown(6, "b.html");
    h.add_entry(link_of(26, 1), &a, nullptr);
    h.add_entry(link_of(26, 1), &a, nullptr);
    EXPECT_EQ(1, h.get_count());
    h.add_entry(link_of(26, 1), &b, nullptr);
    EXPECT_EQ(2, h.get_count()) << "the same link with another file";
    // The current entry already shows b.html, so nothing is added.
    h.add_browser_entry(&b, nullptr);
    EXPECT_EQ(2, h.get_count()) << "the same file, whatever the link";
    EXPECT_STREQ("b.html", h.get_current_file_name());
    EXPECT_EQ(40, h.get_current_scroll_position());

    // These lists are globals allocated by the test; free_browser_histories at the end releases
    // them and sets page_history back to null.
    page_history = new BROWSER_HISTORY();
    panel_history_1 = new BROWSER_HISTORY();
    page_history->add_entry(link_of(26, 2), &a, nullptr);
    panel_history_1->add_browser_entry(&a, nullptr);
    // Browser 5 is in both lists, but the search stops at page_history, so the panel's list keeps
    // its 40.
    BROWSER_HISTORY::store_scroll_position(5, 99);
    EXPECT_EQ(99, page_history->get_current_scroll_position());
    EXPECT_EQ(40, panel_history_1->get_current_scroll_position()) << "only the first list takes it";
    // The list knows browsers 5 and 6 only; an unknown number changes nothing and gives false.
    EXPECT_FALSE(h.set_scroll_position(77, 1));
    PAGE_LINK changed = link_of(26, 3);
    EXPECT_TRUE(page_history->update_page_link(changed, page_history->get_current_entry()));
    EXPECT_TRUE(page_history->get_current_entry()->page_link.is_equal(changed));
    // The entry belongs to h, and a list updates only entries of its own.
    EXPECT_FALSE(page_history->update_page_link(changed, h.get_current_entry()));
    free_browser_histories();
    EXPECT_EQ(nullptr, page_history);
}
} // namespace
