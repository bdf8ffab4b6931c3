/*
 * Checks how SETTINGS_PROFILE keeps a list of items, each an id, a name and a 16-bit value, and
 * stores it as tab-separated text. A profile is first pointed at a folder and file name with
 * set_file; load then replaces its items from that file and save writes them back. The tests
 * compare the raw text as well as the items, and they make saves fail through a replaceable fault
 * function to see that the old file survives.
 */
#include "util/settings_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_files.h"
#include "common/test_support.h"
#include "util/replacing_file.h"
#include "util/settings_profile_item.h"

namespace
{
// A plain copy of an item, so that two profiles can be compared as vectors, order included.
struct ITEM
{
    int32_t id;
    std::string name;
    uint16_t value;
    bool operator==(const ITEM&) const = default;
};

std::vector<ITEM> items_of(const SETTINGS_PROFILE& profile)
{
    std::vector<ITEM> items;
    for (int32_t i = 0; i < profile.get_count(); ++i)
    {
        const SETTINGS_PROFILE_ITEM* item = profile.get_item(i);
        items.push_back({item->get_id(), item->get_name().c_str(), item->get_value()});
    }
    return items;
}

class SettingsProfileTest : public ::testing::Test
{
  protected:
    std::string dir;
    FOLDER folder;

    void SetUp() override
    {
        dir = kwel_test::make_temp_folder("profile");
        folder = kwel_test::folder_at(dir);
    }
    // The fault function is shared by the whole program. Clearing it here keeps a test that
    // stopped early from making later saves fail.
    void TearDown() override { install_replacing_file_fault(nullptr); }

    std::vector<ITEM> load_text(const std::string& text)
    {
        kwel_test::write_file(dir + "/p.cfg", text);
        SETTINGS_PROFILE profile;
        EXPECT_TRUE(profile.set_file(folder, "p.cfg"));
        EXPECT_TRUE(profile.load());
        return items_of(profile);
    }
};

TEST_F(SettingsProfileTest, SavedProfileLoadsTheSameItemsAndValuesAboveTheSignedRange)
{
    SETTINGS_PROFILE profile;
    // False just tells that the file is not there yet; the name is kept all the same, as the save
    // below shows.
    EXPECT_FALSE(profile.set_file(folder, "p.cfg"));
    ASSERT_TRUE(profile.add_item(3, "leagues_basic", 1));
    ASSERT_TRUE(profile.add_item(-2, " spaced name ", 32768));
    ASSERT_TRUE(profile.add_item(7, "top", 65535));
    ASSERT_TRUE(profile.save());
    // Values are written as signed 16-bit numbers, so 32768 becomes -32768 and 65535 becomes -1.
    // Loading turns them back into the unsigned values. Spaces around a name are kept.
    EXPECT_EQ(kwel_test::read_file(dir + "/p.cfg"), "3\t1\tleagues_basic\n-2\t-32768\t spaced name \n7\t-1\ttop\n");

    SETTINGS_PROFILE again;
    ASSERT_TRUE(again.set_file(folder, "p.cfg"));
    ASSERT_TRUE(again.load());
    EXPECT_EQ(items_of(again), items_of(profile));
}

// A line with fewer than three fields gives no item, and fields left over after the last full
// group are dropped. A run of tabs between fields counts as one, but a tab at the start of a line
// leaves the id empty, which reads as 0. Values wrap at 16 bits, so 70000 becomes 70000 - 65536 =
// 4464, and a word reads as 0.
TEST_F(SettingsProfileTest, LinesAreCutIntoGroupsOfThreeFields)
{
    const struct
    {
        const char* text;
        std::vector<ITEM> items;
    } cases[] = {
        {"", {}},
        {"7\t1\n2\t0\tb\n", {{2, "b", 0}}},
        {"1\t1\ta\t2\t0\tb\n", {{1, "a", 1}, {2, "b", 0}}},
        {"1\t1\ta\t9\n", {{1, "a", 1}}},
        {"\t5\tname\n", {{0, "name", 5}}},
        {"1\t\t\t1\t\tx y \n", {{1, "x y ", 1}}},
        {"1\t1\ta\r\n2\t0\tb\r\n", {{1, "a", 1}, {2, "b", 0}}},
        {"4\t70000\tbig\n5\ton\tword\n", {{4, "big", 4464}, {5, "word", 0}}},
        {"\n\n3\t1\tafter blank lines\n", {{3, "after blank lines", 1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(load_text(c.text), c.items) << c.text;
}

TEST_F(SettingsProfileTest, TheFirstItemOfAnIdAnswersAndBothAreSaved)
{
    SETTINGS_PROFILE profile;
    profile.set_file(folder, "p.cfg");
    profile.add_item(5, "first", 1);
    // Adding does not look for an existing id, so both items stay. Lookups stop at the first
    // match, and set_value(5, 9) leaves the second item at 2.
    profile.add_item(5, "second", 2);
    EXPECT_EQ(profile.get_value(5), 1);
    EXPECT_TRUE(profile.set_value(5, 9));
    EXPECT_EQ(profile.get_item(1)->get_value(), 2);
    // Setting an unknown id adds nothing, and reading it gives 0, the same as an item whose value
    // is 0.
    EXPECT_FALSE(profile.set_value(6, 1));
    EXPECT_EQ(profile.get_value(6), 0);
    EXPECT_EQ(profile.get_count(), 2);
    EXPECT_EQ(profile.get_item(-1), nullptr);
    EXPECT_EQ(profile.get_item(2), nullptr);
    ASSERT_TRUE(profile.save());
    EXPECT_EQ(kwel_test::read_file(dir + "/p.cfg"), "5\t9\tfirst\n5\t2\tsecond\n");
}

TEST_F(SettingsProfileTest, LoadingAMissingFileEmptiesTheProfile)
{
    kwel_test::write_file(dir + "/p.cfg", "1\t1\ta\n");
    SETTINGS_PROFILE profile;
    profile.set_file(folder, "p.cfg");
    ASSERT_TRUE(profile.load());
    ASSERT_EQ(profile.get_count(), 1);
    // Removed after a good load, so the test sees that the failed load also drops the item already
    // held.
    std::filesystem::remove(dir + "/p.cfg");
    EXPECT_FALSE(profile.load());
    EXPECT_EQ(profile.get_count(), 0);
    EXPECT_EQ(profile.get_value(1), 0);
}

// A save that fails at any step leaves the old file whole and no temporary behind.
TEST_F(SettingsProfileTest, AFailedSaveKeepsTheOldFile)
{
    kwel_test::write_file(dir + "/p.cfg", "1\t1\told\n");
    for (REPLACING_FILE_STEP step : {REPLACING_FILE_OPEN, REPLACING_FILE_WRITE, REPLACING_FILE_RENAME})
    {
        // Static so that the lambda can use it without a capture; a lambda with captures would not
        // convert to a plain function pointer.
        static REPLACING_FILE_STEP failing;
        failing = step;
        install_replacing_file_fault([](REPLACING_FILE_STEP at, const char*) { return at == failing; });
        SETTINGS_PROFILE profile;
        profile.set_file(folder, "p.cfg");
        profile.add_item(1, "new", 0);
        EXPECT_FALSE(profile.save()) << step;
        EXPECT_EQ(kwel_test::read_file(dir + "/p.cfg"), "1\t1\told\n") << step;
        EXPECT_FALSE(std::filesystem::exists(dir + "/p.cfg.tmp")) << step;
    }
    // The fault must go first, so that the next save fails because of the missing folder and
    // nothing else.
    install_replacing_file_fault(nullptr);
    SETTINGS_PROFILE profile;
    profile.set_file(kwel_test::folder_at(dir + "/gone"), "p.cfg");
    std::filesystem::remove(dir + "/gone");
    profile.add_item(1, "x", 1);
    EXPECT_FALSE(profile.save());
}
} // namespace
