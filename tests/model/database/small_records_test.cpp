/*
 * Pins down the byte layout of small database records and how they fail on short input. A test
 * fills a record, writes it to an in-memory device, compares the size or chosen bytes, and reads
 * it back into a fresh object to compare fields. The shared round_trip helper does the write, the
 * read and the cut-off reads, so its expected size is the layout check for the record. The last
 * two tests cover the device's failure flag and a record that holds a counted list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/data_client_io.h"
#include "model/database/game_result.h"
#include "model/database/injury.h"
#include "model/database/league_accomplishment.h"
#include "model/world/league_event.h"
#include "model/database/league_value.h"
#include "model/database/player_award.h"
#include "model/database/player_league_leader.h"
#include "model/people/scouting_report.h"
#include "model/database/scouting_set.h"
#include "platform/byte_buffer_device.h"

namespace small_records_test
{
using kwel_test::BYTE_BUFFER_DEVICE;

// Writes the record, checks the size, reads it back into `target`, then checks that
// every shorter prefix fails with the device's flag set.
template <typename RECORD>
void round_trip(RECORD& source, RECORD& target, size_t expected_size)
{
    BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(write_client(&device, &source));
    ASSERT_EQ(device.bytes.size(), expected_size);
    // The device keeps one position, so it is put back to the first byte before the record is read
    // from the same buffer.
    device.position = 0;
    ASSERT_TRUE(read_client(&device, &target));
    EXPECT_EQ(static_cast<size_t>(device.position), expected_size);
    // A 9-byte record is tried with 0 to 8 bytes. The device and the scratch record are new each
    // time, so a flag or field from one cut cannot hide a missed failure in the next.
    for (size_t cut = 0; cut < expected_size; cut++)
    {
        BYTE_BUFFER_DEVICE truncated(
            std::vector<uint8_t>(device.bytes.begin(), device.bytes.begin() + static_cast<long>(cut)));
        RECORD scratch;
        // Called on the record itself, not through read_client, so the flag checked below cannot
        // have been set by that helper.
        EXPECT_FALSE(scratch.get_from_data_device(&truncated)) << "cut at " << cut;
        EXPECT_TRUE(truncated.has_failed()) << "cut at " << cut;
    }
}

TEST(SmallRecords, GameResultKeepsEachSidesRuns)
{
    GAME_RESULT home;
    home.day = 4;
    home.month = 7;
    home.opponent_id = 12;
    home.runs = 12;
    home.opponent_runs = 3;
    home.home_game = 1;
    // The same game from the other club's side: day and month are copied, while 12 to 3 at home
    // becomes 3 to 12 away.
    GAME_RESULT away = home;
    away.opponent_id = 30;
    away.runs = 3;
    away.opponent_runs = 12;
    away.home_game = 0;

    BYTE_BUFFER_DEVICE a;
    BYTE_BUFFER_DEVICE b;
    ASSERT_TRUE(home.put_to_data_device(&a));
    ASSERT_TRUE(away.put_to_data_device(&b));
    // One byte each for day and month, four for the opponent id with the low byte first, then own
    // runs, opponent runs and the home flag: 1 + 1 + 4 + 1 + 1 + 1 = 9. A writer that ordered the
    // runs by home and away would give both records the same two run bytes.
    EXPECT_EQ(a.bytes, (std::vector<uint8_t>{4, 7, 12, 0, 0, 0, 12, 3, 1}));
    EXPECT_EQ(b.bytes, (std::vector<uint8_t>{4, 7, 30, 0, 0, 0, 3, 12, 0}));

    GAME_RESULT back;
    round_trip(home, back, 9);
    EXPECT_EQ(back.opponent_id, 12);
    EXPECT_EQ(back.runs, 12);
    EXPECT_EQ(back.home_game, 1);
}

TEST(SmallRecords, PlayerAwardStoresSeasonBeforeYear)
{
    PLAYER_AWARD award;
    award.league_id = 2;
    award.team_id = 17;
    award.sub_league_id = 1;
    award.award_id = 5;
    award.year = 2011;
    award.season = 3;
    award.position = 8;
    award.day = 30;
    award.month = 9;
    PLAYER_AWARD back;
    round_trip(award, back, 18);
    EXPECT_EQ(back.season, 3);
    EXPECT_EQ(back.year, 2011);
    EXPECT_EQ(back.position, 8);
    EXPECT_EQ(back.month, 9);

    BYTE_BUFFER_DEVICE device;
    award.put_to_data_device(&device);
    EXPECT_EQ(device.bytes[8], 3);                         // season at offset 8
    // The low byte comes first: 2011 is 219 + 7 * 256.
    EXPECT_EQ(device.bytes[12] | (device.bytes[13] << 8), 2011); // year at offset 12
    EXPECT_EQ(device.bytes[16], 8);                        // position last
}

TEST(SmallRecords, LeaderAccomplishmentAndValueRoundTrip)
{
    PLAYER_LEAGUE_LEADER leader;
    leader.league_id = 4;
    leader.sub_league_id = 1;
    leader.year = 1999;
    leader.category = 57;
    leader.place = 2;
    // 0.3125 is 5/16, which binary floating point holds exactly, so the value read back can be
    // compared for equality.
    leader.amount = 0.3125;
    PLAYER_LEAGUE_LEADER leader_back;
    round_trip(leader, leader_back, 17);
    EXPECT_EQ(leader_back.category, 57);
    EXPECT_EQ(leader_back.year, 1999);
    EXPECT_EQ(leader_back.amount, 0.3125);

    LEAGUE_ACCOMPLISHMENT feat;
    feat.player_id = 901;
    feat.team_id = 3;
    feat.date.set_date_and_time(12, 8, 2010, 21, 5, 9);
    feat.accomplishment_type = 10;
    feat.value1 = 2010;
    feat.value2 = 500;
    // A negative number, so a field read back without its sign would show.
    feat.value6 = -7;
    LEAGUE_ACCOMPLISHMENT feat_back;
    round_trip(feat, feat_back, 28);
    EXPECT_EQ(feat_back.date.get_year(), 2010);
    EXPECT_EQ(feat_back.date.get_minute(), 5);
    EXPECT_EQ(feat_back.value2, 500);
    EXPECT_EQ(feat_back.value6, -7);

    LEAGUE_VALUE value;
    value.code = 13;
    // Below the range of a signed byte, so the value survives only if more than its lowest byte is
    // stored.
    value.value = -250;
    LEAGUE_VALUE value_back;
    round_trip(value, value_back, 5);
    EXPECT_EQ(value_back.code, 13);
    EXPECT_EQ(value_back.value, -250);
}

TEST(SmallRecords, InjuryLayoutAndFlags)
{
    INJURY injury;
    injury.injury_id = 42;
    injury.day_to_day_effect = 5;
    injury.min_days = 2;
    injury.max_days = 20;
    injury.body_area = 3;
    injury.kind_flag1 = 1;
    injury.kind_flag5 = 1;
    injury.may_be_career_ending = 1;
    injury.description = "not stored";

    BYTE_BUFFER_DEVICE empty_name;
    ASSERT_TRUE(injury.put_to_data_device(&empty_name));
    ASSERT_EQ(empty_name.bytes.size(), 33u);
    // The empty name takes four bytes, its length, which puts the id at offset 4. The fixed
    // offsets below hold only while the name is empty, as its characters would push them back.
    EXPECT_EQ(empty_name.bytes[4], 42); // the id right after an empty name
    EXPECT_EQ(empty_name.bytes[26], 1); // kind flag 1 is the third flag byte
    EXPECT_EQ(empty_name.bytes[30], 1); // kind flag 5 after the two reserved bytes

    injury.name = "sprained ankle";
    INJURY back;
    // "sprained ankle" adds its 14 characters and nothing else: 33 + 14 = 47 bytes, with no end
    // mark and no description.
    round_trip(injury, back, 33 + 14);
    EXPECT_STREQ(back.name.c_str(), "sprained ankle");
    EXPECT_STREQ(back.description.c_str(), "");
    EXPECT_EQ(back.injury_id, 42);
    EXPECT_EQ(back.get_kind_flag(1), 1);
    EXPECT_EQ(back.get_kind_flag(2), 0);
    EXPECT_EQ(back.get_kind_flag(5), 1);
    EXPECT_EQ(back.get_kind_flag(6), 0);
    EXPECT_EQ(back.may_be_career_ending, 1);
}

TEST(SmallRecords, LeagueEventKeepsEverythingButGender)
{
    LEAGUE_EVENT event;
    event.event_id = 9;
    event.league_id = 2;
    event.type = 13;
    event.start_date.set_date(28, 9, 2009);
    event.name = "Regular Season Ends";
    event.event_over = true;
    event.needs_human_action = true;
    event.gender = 1;
    LEAGUE_EVENT back;
    // Three numbers of 4 bytes, a 7-byte date, a 4-byte name length, the 19 characters of the name
    // and three flag bytes make 45. There is no room for the gender, which is why 1 goes in and 0
    // comes back.
    round_trip(event, back, 4 + 4 + 4 + 7 + 4 + 19 + 3);
    EXPECT_EQ(back.event_id, 9);
    EXPECT_EQ(back.type, 13);
    EXPECT_EQ(back.start_date.get_day(), 28);
    EXPECT_STREQ(back.name.c_str(), "Regular Season Ends");
    EXPECT_TRUE(back.event_over);
    EXPECT_FALSE(back.deleted);
    EXPECT_TRUE(back.needs_human_action);
    EXPECT_EQ(back.gender, 0);
}

TEST(SmallRecords, ClientFailureSetsTheFlagAndSuccessKeepsAnEarlierOne)
{
    LEAGUE_VALUE value;
    BYTE_BUFFER_DEVICE empty;
    EXPECT_FALSE(read_client(&empty, &value));
    EXPECT_TRUE(empty.has_failed());

    BYTE_BUFFER_DEVICE device;
    device.mark_failed();
    // The result tells of this call alone, while the flag tells of the device since it was made: a
    // good write returns true and leaves the earlier failure standing.
    EXPECT_TRUE(write_client(&device, &value));
    EXPECT_TRUE(device.has_failed());
    EXPECT_FALSE(read_client(&device, nullptr));
}
TEST(SmallRecords, ScoutingSetCountsItsReports)
{
    SCOUTING_SET set;
    set.owner_id = -1;
    BYTE_BUFFER_DEVICE empty;
    ASSERT_TRUE(set.put_to_data_device(&empty));
    EXPECT_EQ(empty.bytes.size(), 9u);
    empty.position = 0;
    SCOUTING_SET back;
    ASSERT_TRUE(back.get_from_data_device(&empty));
    EXPECT_EQ(back.owner_id, -1);
    EXPECT_EQ(back.reports.count, 0);

    set.reports.add(new SCOUTING_REPORT);
    set.reports.add(new SCOUTING_REPORT);
    BYTE_BUFFER_DEVICE two;
    ASSERT_TRUE(set.put_to_data_device(&two));
    two.position = 0;
    SCOUTING_SET two_back;
    ASSERT_TRUE(two_back.get_from_data_device(&two));
    EXPECT_EQ(two_back.reports.count, 2);

    // A count that the bytes left cannot hold, a negative count, and a cut report fail.
    struct CASE
    {
        uint8_t count_byte0;
        uint8_t count_byte3;
        size_t keep;
    };
    // The bytes hold two reports. The first case claims three, the second claims -1, and the third
    // claims the right two but lacks the last byte.
    const CASE cases[] = {{3, 0, two.bytes.size()}, {0xFF, 0xFF, two.bytes.size()}, {2, 0, two.bytes.size() - 1}};
    for (const CASE& c : cases)
    {
        std::vector<uint8_t> bytes(two.bytes.begin(), two.bytes.begin() + static_cast<long>(c.keep));
        bytes[5] = c.count_byte0;
        bytes[8] = c.count_byte3;
        // The count fills bytes 5 to 8, low byte first. Setting the middle two as well makes it
        // exactly -1; in the other cases they are already 0.
        if (c.count_byte0 == 0xFF)
            bytes[6] = bytes[7] = 0xFF;
        BYTE_BUFFER_DEVICE device(bytes);
        SCOUTING_SET bad;
        EXPECT_FALSE(bad.get_from_data_device(&device));
        EXPECT_TRUE(device.has_failed());
        // With a count of 3, the bytes would still yield two whole reports, so a reader that
        // filled the list until the bytes ran out would leave 2 here. In the cut case only the
        // first report is whole.
        EXPECT_LE(bad.reports.count, 1);
    }
}
} // namespace small_records_test
