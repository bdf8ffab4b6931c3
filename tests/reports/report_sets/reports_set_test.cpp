/*
 * These tests drive REPORTS_SET through files in the open game's settings folder: a tab-separated
 * .cfg for the profile and a binary .cfgb for the league entries and options. The fixture puts a
 * second league beside the base fixture's one, and CFGB_WRITER builds binary files by hand, so
 * load can be checked against bytes that save did not produce. Most tests change the world or a
 * file, load a set and compare its entries and options. The world date, the platform clock, the
 * pending key and the global db are shared state, so tests that alter them depend on the order of
 * their steps and on the fixture's teardown.
 */
#include "reports/report_sets/reports_set.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_clock.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/report_sets/reports_set_league.h"
#include "tests/reports/report_page_fixture.h"
#include "util/settings_profile.h"
#include "util/settings_profile_item.h"

namespace reports_set_test
{
using FLAGS = std::vector<int>;

// Copies the array into a vector, so that a failed comparison prints all the flags. The entry must
// not be null.
FLAGS flags_of(const REPORTS_SET_LEAGUE* entry)
{
    return FLAGS(entry->flags, entry->flags + REPORTS_SET_LEAGUE_FLAG_COUNT);
}

// Bytes of a .cfgb, in either byte order.
class CFGB_WRITER
{
  public:
    // The first byte of the file tells the reader its byte order: 1 when numbers are swapped
    // against this machine, 0 when they are not.
    explicit CFGB_WRITER(bool swapped) : swapped(swapped) { bytes.push_back(swapped ? 1 : 0); }
    CFGB_WRITER& u8(uint8_t v)
    {
        bytes.push_back(static_cast<char>(v));
        return *this;
    }
    CFGB_WRITER& i16(int16_t v) { return put(&v, 2); }
    CFGB_WRITER& i32(int32_t v) { return put(&v, 4); }
    // The length goes through i32 and so follows the byte order; the characters follow unswapped
    // and without a terminating zero.
    CFGB_WRITER& text(const std::string& t)
    {
        i32(static_cast<int32_t>(t.size()));
        bytes += t;
        return *this;
    }
    // No flag count is written, so the caller must pass exactly as many flags as the reader
    // expects. With the name "Second" and ten flags an entry takes 4 + 4 + 6 + 10 = 24 bytes.
    CFGB_WRITER& entry(int32_t id, const std::string& name, const FLAGS& flags)
    {
        i32(id).text(name);
        for (int f : flags)
            u8(static_cast<uint8_t>(f));
        return *this;
    }
    std::string bytes;

  private:
    // n may be at most 4, the size of the buffer. Swapping exchanges the outer bytes inwards: 300
    // is 0x012C, so a little-endian machine's 2C 01 is written as 01 2C.
    CFGB_WRITER& put(const void* v, size_t n)
    {
        char b[4];
        std::memcpy(b, v, n);
        if (swapped)
            for (size_t i = 0; i < n / 2; ++i)
                std::swap(b[i], b[n - 1 - i]);
        bytes.append(b, n);
        return *this;
    }
    bool swapped;
};

class ReportsSetTest : public report_page_fixture::ReportPageTest
{
  protected:
    LEAGUE* second = nullptr;

    void SetUp() override
    {
        ReportPageTest::SetUp();
        second = new LEAGUE();
        second->league_id = 2;
        second->name = "Second League";
        database->world->leagues.add(second);
        // The cache is cleared after the league list changes, so that lookups don't answer from
        // the list as it was before.
        database->clear_league_cache();
    }
    void TearDown() override
    {
        reset_platform_clock();
        // The result is dropped; the call is made to take a key left pending by set_last_key,
        // which would otherwise reach the next test.
        get_last_key();
        ReportPageTest::TearDown();
    }
    std::string settings_path(const std::string& file) const
    {
        return std::string(database->settings_folder->get_path()) + "/" + file;
    }
};

TEST_F(ReportsSetTest, AFreshGameGetsTheDefaultKeysAndEveryLeague)
{
    REPORTS_SET set;
    ASSERT_TRUE(set.load("reports_set_online_league"));
    const std::string cfg = kwel_test::read_file(settings_path("reports_set_online_league.cfg"));
    // One line for each setting, ids 0 to 111.
    EXPECT_EQ(std::count(cfg.begin(), cfg.end(), '\n'), 112);
    EXPECT_EQ(cfg.substr(0, cfg.find('\n')), "0\t0\tInclude pages for retired players");
    // The newlines on both sides make this match a whole line, not the tail of a longer id.
    EXPECT_NE(cfg.find("\n111\t1\thistory_report_sub_league_rookies\n"), std::string::npos);
    ASSERT_EQ(set.get_profile()->get_count(), REPORT_SETTING_COUNT);
    // Starts at 1 because setting 0, the retired players, is the one that is off by default.
    for (int32_t id = 1; id < REPORT_SETTING_COUNT; ++id)
        EXPECT_EQ(set.get_profile()->get_value(id), 1) << id;
    ASSERT_EQ(set.get_league_count(), 2);
    EXPECT_STREQ(set.get_league_entry(0)->league_name.c_str(), "Fixture League");
    EXPECT_EQ(flags_of(set.get_league_entry(1)), (FLAGS{1, 1, 1, 1, 1, 1, 1, 0, 1, 1}));
    EXPECT_EQ(set.get_days_back(), 7);
    // The default of 7 days gives no date by itself; one appears after set_days_back or after
    // loading a saved set, as the next tests show.
    EXPECT_FALSE(set.get_since_date().is_set());
    EXPECT_EQ(set.get_league_entry(-1), nullptr);
    EXPECT_EQ(set.get_league_entry(2), nullptr);
    // Loading writes the missing .cfg but leaves the .cfgb to save.
    EXPECT_FALSE(std::filesystem::exists(settings_path("reports_set_online_league.cfgb")));
}

TEST_F(ReportsSetTest, SavedSetLoadsTheSameEntriesAndOptions)
{
    {
        REPORTS_SET set;
        ASSERT_TRUE(set.load("s"));
        // Flags 3 and 7 are turned against their defaults in opposite directions, so entries
        // refilled with defaults would fail the comparison below.
        set.get_league_entry(1)->flags[3] = 0;
        set.get_league_entry(1)->flags[7] = 1;
        set.online_league_level = 0;
        set.upload_as_archive = 1;
        set.copy_images = 0;
        set.update_pictures = 1;
        set.copy_folder = "/srv/site";
        set.set_days_back(3);
        ASSERT_TRUE(set.save());
    }
    // The first set is gone by now, so these values can only come from the files.
    REPORTS_SET set;
    ASSERT_TRUE(set.load("s"));
    ASSERT_EQ(set.get_league_count(), 2);
    EXPECT_EQ(flags_of(set.get_league_entry(1)), (FLAGS{1, 1, 1, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(set.online_league_level, 0);
    EXPECT_EQ(set.upload_as_archive, 1);
    EXPECT_EQ(set.copy_images, 0);
    EXPECT_EQ(set.update_pictures, 1);
    EXPECT_STREQ(set.copy_folder.c_str(), "/srv/site");
    EXPECT_EQ(set.get_days_back(), 3);
    // The world stands on 15 June 2011.
    const CALENDAR_DATE since = set.get_since_date();
    // 15 June less the 3 saved days.
    EXPECT_EQ(since.get_day(), 12);
    EXPECT_EQ(since.get_month(), 6);
    EXPECT_EQ(since.get_year(), 2011);
}

TEST_F(ReportsSetTest, DaysBackCountFromTheWorldDateOrFrom1900)
{
    REPORTS_SET set;
    // No load comes first: the date is worked out from the world's date alone.
    set.set_days_back(0);
    EXPECT_EQ(set.get_since_date().get_day(), 15);
    EXPECT_EQ(set.get_since_date().get_month(), 6);
    // With the world's date cleared the count starts at 1 January 1900, so one day back is 31
    // December 1899.
    database->world->date.clear();
    set.set_days_back(1);
    EXPECT_EQ(set.get_since_date().get_day(), 31);
    EXPECT_EQ(set.get_since_date().get_month(), 12);
    EXPECT_EQ(set.get_since_date().get_year(), 1899);
}

TEST_F(ReportsSetTest, StoredLeaguesFollowTheWorld)
{
    {
        REPORTS_SET set;
        ASSERT_TRUE(set.load("s"));
        ASSERT_TRUE(set.save());
    }
    // The first league is deleted, the second renamed, a third added.
    league->deleted = true;
    second->name = "Renamed";
    auto* third = new LEAGUE();
    third->league_id = 3;
    third->name = "Third";
    database->world->leagues.add(third);
    database->clear_league_cache();
    REPORTS_SET set;
    ASSERT_TRUE(set.load("s"));
    // Three leagues exist, but the deleted one loses its stored entry and the third, which the
    // file lacks, is added.
    ASSERT_EQ(set.get_league_count(), 2);
    EXPECT_EQ(set.get_league_entry(0)->league, second);
    // The entry is tied to its league by id and keeps the name it was saved under, although the
    // league is now called "Renamed".
    EXPECT_STREQ(set.get_league_entry(0)->league_name.c_str(), "Second League");
    EXPECT_EQ(set.get_league_entry(1)->league, third);
    EXPECT_STREQ(set.get_league_entry(1)->league_name.c_str(), "Third");
}

// A duplicate keeps the first entry's flags; a file of the other byte order reads the
// same values, string lengths included.
TEST_F(ReportsSetTest, BinaryFilesOfEitherByteOrderAndDuplicates)
{
    for (bool swapped : {false, true})
    {
        CFGB_WRITER w(swapped);
        // Id 2 comes twice and no league has id 9, so one of the three entries survives; league 1,
        // absent from the file, is then added behind it.
        w.i16(3)
            .entry(2, "Second", {0, 1, 0, 1, 0, 1, 0, 1, 0, 1})
            .entry(2, "Again", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1})
            .entry(9, "Gone", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        // The options follow the entries without any marker. 300 needs both bytes of its field, so
        // a missed swap shows: it would read as 0x2C01, or 11265.
        w.u8(0).i16(300).u8(0).u8(1).text("folder").u8(1);
        kwel_test::write_file(settings_path("s.cfgb"), w.bytes);
        REPORTS_SET set;
        ASSERT_TRUE(set.load("s")) << swapped;
        ASSERT_EQ(set.get_league_count(), 2) << swapped;
        EXPECT_STREQ(set.get_league_entry(0)->league_name.c_str(), "Second") << swapped;
        EXPECT_EQ(flags_of(set.get_league_entry(0)), (FLAGS{0, 1, 0, 1, 0, 1, 0, 1, 0, 1})) << swapped;
        EXPECT_EQ(set.get_league_entry(1)->league, league) << swapped;
        EXPECT_EQ(set.get_days_back(), 300) << swapped;
        EXPECT_EQ(set.online_league_level, 0) << swapped;
        EXPECT_EQ(set.copy_images, 0) << swapped;
        EXPECT_EQ(set.update_pictures, 1) << swapped;
        EXPECT_STREQ(set.copy_folder.c_str(), "folder") << swapped;
        EXPECT_EQ(set.upload_as_archive, 1) << swapped;
    }
}

// A damaged file is read up to the damage: nothing past it is trusted, nothing crashes.
TEST_F(ReportsSetTest, DamagedBinaryFilesAreReadUpToTheDamage)
{
    CFGB_WRITER whole(false);
    // The file has 38 bytes: 1 for the order, 2 for the count, 24 for the entry and 11 for the
    // options. Cutting 9 leaves 29, which ends between the two bytes of the days back.
    whole.i16(1).entry(2, "Second", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).u8(0).i16(30).u8(0).u8(0).text("f").u8(0);
    CFGB_WRITER huge_name(false);
    // The name length is negative, and the four bytes after it are too few for ten flags.
    huge_name.i16(1).i32(2).i32(INT32_MIN).i32(0x7fffffff);
    CFGB_WRITER huge_count(false);
    // The count promises 32767 entries but one follows, so reading has to stop at the end of the
    // data.
    huge_count.i16(32767).entry(2, "Second", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The last case is the order byte alone. It is built by count because a "\0" literal would
    // convert to an empty string.
    const std::string cases[] = {whole.bytes.substr(0, whole.bytes.size() - 9), huge_name.bytes,
                                 huge_count.bytes, std::string(1, '\0')};
    for (const std::string& bytes : cases)
    {
        kwel_test::write_file(settings_path("s.cfgb"), bytes);
        REPORTS_SET set;
        ASSERT_TRUE(set.load("s"));
        // Leagues that could not be read are filled in from the world, so both are present in each
        // case.
        EXPECT_EQ(set.get_league_count(), 2);
        EXPECT_LE(set.get_days_back(), 30);
    }
}

TEST_F(ReportsSetTest, ResetWithTheGamesOnlyProfile)
{
    // The second argument picks the profile: 2 leaves just flags 3, 4 and 6 on, while 1, used
    // below, gives the same flags as a fresh set.
    REPORTS_SET::reset(REPORTS_SET_SEASON_ALMANAC, 2);
    REPORTS_SET set;
    ASSERT_TRUE(set.load(REPORTS_SET_SEASON_ALMANAC));
    for (int32_t i = 0; i < set.get_league_count(); ++i)
        EXPECT_EQ(flags_of(set.get_league_entry(i)), (FLAGS{0, 0, 0, 1, 1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(set.get_profile()->get_value(REPORT_INCLUDE_RETIRED_PLAYERS), 0);
    for (int32_t id = 1; id < REPORT_SETTING_COUNT; ++id)
        EXPECT_EQ(set.get_profile()->get_value(id), 1) << id;
    EXPECT_EQ(set.copy_images, 0);
    EXPECT_EQ(set.update_pictures, 1);
    EXPECT_EQ(set.get_days_back(), 0);
    EXPECT_EQ(set.online_league_level, 0);
    REPORTS_SET::reset(REPORTS_SET_SEASON_ALMANAC, 1);
    // The same object is loaded again, so load has to replace the entries and options of the first
    // load.
    ASSERT_TRUE(set.load(REPORTS_SET_SEASON_ALMANAC));
    EXPECT_EQ(flags_of(set.get_league_entry(0)), (FLAGS{1, 1, 1, 1, 1, 1, 1, 0, 1, 1}));
    EXPECT_EQ(set.copy_images, 1);
}

TEST_F(ReportsSetTest, WithoutAGameNothingIsTouched)
{
    // The checks up to the restoring of db are EXPECTs on purpose: a failing ASSERT would return
    // early and leave db null for the teardown.
    DATABASE* open = db;
    db = nullptr;
    REPORTS_SET set;
    EXPECT_FALSE(set.load("s"));
    EXPECT_FALSE(set.save());
    EXPECT_FALSE(REPORTS_SET::create_default_profile("s"));
    db = open;
    EXPECT_FALSE(std::filesystem::exists(settings_path("s.cfg")));
}

// The keyboard is looked at once in 300 ms, also across a wrap of the clock; an ESC
// pressed between two looks is seen at the next.
TEST_F(ReportsSetTest, EscapeIsLookedForAtMostEvery300Milliseconds)
{
    REPORTS_SET set;
    // The clock stands 256 ms before its 32-bit wrap. After 299 ms it reads 43 and after 300 ms
    // 44, so the elapsed time must come from an unsigned difference.
    set_milliseconds_clock(0xFFFFFF00u);
    set.start_escape_watch();
    set_last_key(9);
    advance_milliseconds_clock(299);
    EXPECT_TRUE(set.check_escape());
    // The key is still pending, which shows that the keyboard was not looked at yet.
    EXPECT_EQ(peek_last_key(), 9);
    advance_milliseconds_clock(1);
    EXPECT_FALSE(set.check_escape());
    EXPECT_EQ(peek_last_key(), 0);
    // The key has been taken and no time has passed, yet the answer stays false until
    // start_escape_watch begins a new watch.
    EXPECT_FALSE(set.check_escape());
    set.start_escape_watch();
    EXPECT_TRUE(set.check_escape());
}
} // namespace reports_set_test
