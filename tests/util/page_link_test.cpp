// Page links: the stored form in both byte orders, titles cut at 255 bytes with the
// next record intact, damage refused, equality, the string form and the factory.
#include "util/page_link.h"

#include <string>

#include "common/recording_hooks.h"
#include "platform/message.h"

namespace
{
// Values are appended in list order, so the first one given is the first that read_long hands back
// after a rewind. The title goes on after the values and may be null.
PAGE_LINK make_link(PAGE_ID id, std::initializer_list<int32_t> values, const char* title)
{
    PAGE_LINK link;
    link.page_id = id;
    for (int32_t v : values)
        link.write_long(static_cast<uint32_t>(v));
    link.set_title_string(title);
    return link;
}

int32_t made = 0;
// Adds to made only when the first long read from the link is 77. It does not rewind the link, so
// a second count for the same link depends on create_page doing that. It returns true either way,
// which leaves made as the sole sign of what was read.
bool count_made(PAGE_LINK& link)
{
    int32_t first = 0;
    made += link.read_long(&first) && first == 77 ? 1 : 0;
    return true;
}

TEST(PageLinkTest, StoredFormRoundTripsInBothByteOrdersAndCutsLongTitles)
{
    RECORDING_HOOKS hooks;
    for (bool swapped : {false, true})
    {
        MESSAGE file;
        file.set_swap(swapped);
        PAGE_LINK long_title = make_link(4, {1234, 2}, std::string(300, 'x').c_str());
        PAGE_LINK no_title = make_link(13, {7}, nullptr);
        ASSERT_TRUE(long_title.put_to_data_device(&file));
        ASSERT_TRUE(no_title.put_to_data_device(&file));
        // Both records go in before the rewind, and a and b must then be read in the order they
        // were written.
        file.set_position(0, false);
        PAGE_LINK a, b;
        ASSERT_TRUE(a.get_from_data_device(&file));
        // Had all 300 title bytes been stored but only 255 read, 45 bytes of 'x' would be left
        // over and b would start inside them.
        ASSERT_TRUE(b.get_from_data_device(&file)) << "the record after a long title reads";
        EXPECT_EQ(std::string(255, 'x'), a.get_title());
        EXPECT_EQ(4, a.page_id);
        EXPECT_TRUE(a.is_equal(long_title));
        int32_t v = 0;
        a.set_position(0, false);
        ASSERT_TRUE(a.read_long(&v));
        EXPECT_EQ(1234, v);
        EXPECT_STREQ("", b.get_title()) << "no title reads back as an empty one";
        EXPECT_EQ(13, b.page_id);
    }
    EXPECT_TRUE(hooks.errors.empty());
}

TEST(PageLinkTest, DamagedRecordsAreRefusedAndReported)
{
    RECORDING_HOOKS hooks;
    struct CASE
    {
        int32_t title_length;
        const char* why;
    };
    for (const CASE& c : {CASE{-1, "negative"}, CASE{INT32_MIN, "2^31"}, CASE{1000, "beyond the bytes left"}})
    {
        MESSAGE file;
        PAGE_LINK link = make_link(3, {1}, nullptr);
        // The qualified call writes just the MESSAGE part. The longs after it fill the rest of the
        // record by hand: page id 3, the title length under test, and one more long in place of
        // title bytes, far short of 1000.
        ASSERT_TRUE(link.MESSAGE::put_to_data_device(&file));
        file.write_long(3);
        file.write_long(static_cast<uint32_t>(c.title_length));
        file.write_long(0);
        file.set_position(0, false);
        PAGE_LINK back;
        hooks.errors.clear();
        EXPECT_FALSE(back.get_from_data_device(&file)) << c.why;
        // The errors are cleared for each case, so this counts one report per damaged record and
        // not a running total.
        ASSERT_EQ(1u, hooks.errors.size()) << c.why;
        EXPECT_EQ("PAGE_LINK::get_from_data_device - unable to read title string from data device", hooks.errors[0]);
    }
}

TEST(PageLinkTest, EqualityIgnoresTitlesAndTheStringFormRoundTrips)
{
    RECORDING_HOOKS hooks;
    EXPECT_TRUE(make_link(4, {9}, "one").is_equal(make_link(4, {9}, "two")));
    EXPECT_FALSE(make_link(4, {9}, "one").is_equal(make_link(5, {9}, "one")));
    EXPECT_FALSE(make_link(4, {9}, "one").is_equal(make_link(4, {8}, "one")));
    PAGE_LINK link = make_link(17, {100, 3}, "League Stats");
    const std::string text = PAGE_DEFINITION::get_as_string(link);
    PAGE_LINK back;
    ASSERT_TRUE(PAGE_DEFINITION::set_from_string(&back, text.c_str()));
    EXPECT_TRUE(back.is_equal(link));
    EXPECT_STREQ("League Stats", back.get_title());
    // Too short, and a size the digits do not hold.
    for (const char* bad : {"0000", "0000000FF00"})
    {
        hooks.errors.clear();
        EXPECT_FALSE(PAGE_DEFINITION::set_from_string(&back, bad)) << bad;
        ASSERT_EQ(1u, hooks.errors.size());
        EXPECT_EQ("PAGE_DEFINITION::set_from_string - unable to get from string", hooks.errors[0]);
    }
}

TEST(PageLinkTest, TheFactoryRefusesIdsThatNameNoPageAndRereadsALinkEachTime)
{
    RECORDING_HOOKS hooks;
    // Installing a factory hands back the one before it, which is put back at the end so that
    // later tests do not run with count_made.
    PAGE_LINK_FACTORY before = install_page_link_factory(count_made);
    for (PAGE_ID id : {0, 2, 29, 33, -1, 42})
    {
        PAGE_LINK link = make_link(id, {77}, nullptr);
        hooks.errors.clear();
        EXPECT_FALSE(link.create_page()) << id;
        ASSERT_EQ(1u, hooks.errors.size());
        EXPECT_EQ("PAGE_LINK::create_page - invalid page id", hooks.errors[0]);
    }
    made = 0;
    PAGE_LINK link = make_link(4, {77}, nullptr);
    EXPECT_TRUE(link.create_page());
    // The first call has already read the 77. Without a rewind this one would read past it, and
    // made would stay at 1.
    EXPECT_TRUE(link.create_page());
    EXPECT_EQ(2, made) << "a link used twice builds the same page twice";
    install_page_link_factory(before);
}
} // namespace
