/*
 * Checks that a LEAGUE_HISTORY survives being written to a data device and read back, and that it
 * can take its own copy of a league's sub-league structure. Entries go through BYTE_BUFFER_DEVICE,
 * whose bytes and position are open, so the tests can compare, cut or overwrite a written record
 * directly. The reader must consume exactly what the writer produced and report failure when the
 * bytes run out or a count is negative.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/world/division.h"
#include "model/world/league_history.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "platform/byte_buffer_device.h"

namespace league_history_test
{
using kwel_test::BYTE_BUFFER_DEVICE;

// Sets the last elements of some arrays, such as all_stars[0][29] and best_of[49], because a loop
// that stops one short would lose them. best_manager_id and home_field_pattern are filled although
// the record leaves them out, so that a 0 after reading proves they were skipped.
void fill(LEAGUE_HISTORY& entry)
{
    entry.league_id = 4;
    entry.year = 2012;
    entry.best_hitter_id[0] = 101;
    entry.best_pitcher_id[1] = 202;
    entry.best_rookie_id[0] = 303;
    entry.custom_award_id[1] = 404;
    entry.best_manager_id[0] = 505;
    entry.best_fielder_id[1][9] = 606;
    entry.all_stars[0][29] = 707;
    entry.playoffs.best_of[49] = 9;
    entry.playoffs.round_names[0] = "Semi";
    entry.playoffs.max_round = 3;
    entry.playoffs.winner = 8;
    entry.playoffs.allstar_winner_homefield = true;
    entry.playoffs.home_field_pattern[0] = 2;
    auto* fixture = new PLAYOFF_FIXTURE;
    fixture->team_id0 = 8;
    fixture->winner = 8;
    fixture->result0 = 4;
    fixture->finished = true;
    // The lists take raw pointers; no test here deletes the fixture, sub-league or division
    // itself.
    entry.playoff_fixtures.add(fixture);
    auto* sub = new SUB_LEAGUE;
    sub->sub_league_id = 1;
    sub->abbr = "E";
    sub->designated_hitter = true;
    auto* division = new DIVISION;
    division->division_id = 2;
    division->name = "Central";
    division->add_team_id(8);
    sub->divisions.add(division);
    entry.sub_leagues.add(sub);
}

TEST(LeagueHistory, RoundTripKeepsStoredFieldsOnly)
{
    LEAGUE_HISTORY entry;
    fill(entry);
    BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(entry.put_to_data_device(&device));
    // Rewinds the device so that the read begins at the first byte written.
    device.position = 0;
    LEAGUE_HISTORY back;
    ASSERT_TRUE(back.get_from_data_device(&device));
    // The read must end exactly at the last byte; a field missing on either side would leave the
    // position off.
    EXPECT_EQ(device.position, static_cast<int32_t>(device.bytes.size()));
    EXPECT_EQ(back.league_id, 4);
    EXPECT_EQ(back.year, 2012);
    EXPECT_EQ(back.best_hitter_id[0], 101);
    EXPECT_EQ(back.best_pitcher_id[1], 202);
    EXPECT_EQ(back.best_rookie_id[0], 303);
    EXPECT_EQ(back.custom_award_id[1], 404);
    EXPECT_EQ(back.best_fielder_id[1][9], 606);
    EXPECT_EQ(back.all_stars[0][29], 707);
    EXPECT_EQ(back.playoffs.best_of[49], 9); // all 50 kept, unlike the league record
    EXPECT_STREQ(back.playoffs.round_names[0].c_str(), "Semi");
    EXPECT_EQ(back.playoffs.max_round, 3);
    EXPECT_EQ(back.playoffs.winner, 8);
    EXPECT_TRUE(back.playoffs.allstar_winner_homefield);
    EXPECT_EQ(back.best_manager_id[0], 0);              // not stored
    EXPECT_EQ(back.playoffs.home_field_pattern[0], 0); // not stored
    ASSERT_EQ(back.playoff_fixtures.count, 1);
    auto* fixture = static_cast<PLAYOFF_FIXTURE*>(back.playoff_fixtures.items[0]);
    EXPECT_EQ(fixture->team_id0, 8u);
    EXPECT_EQ(fixture->result0, 4);
    EXPECT_TRUE(fixture->finished);
    ASSERT_EQ(back.sub_leagues.count, 1);
    auto* sub = static_cast<SUB_LEAGUE*>(back.sub_leagues.items[0]);
    EXPECT_STREQ(sub->abbr.c_str(), "E");
    EXPECT_TRUE(sub->designated_hitter);
    EXPECT_STREQ(sub->get_division(0)->name.c_str(), "Central");
    EXPECT_EQ(sub->get_division(0)->get_team_id(0), 8);

    BYTE_BUFFER_DEVICE again;
    ASSERT_TRUE(back.put_to_data_device(&again));
    // Writing the copy again compares every stored byte, including fields without a check of their
    // own above.
    EXPECT_EQ(again.bytes, device.bytes);
}

TEST(LeagueHistory, TwoSetsOfSubLeagueFieldsAreAlwaysWritten)
{
    LEAGUE_HISTORY one;
    LEAGUE_HISTORY two;
    two.best_hitter_id[1] = 9;
    two.all_stars[1][0] = 3;
    BYTE_BUFFER_DEVICE a;
    BYTE_BUFFER_DEVICE b;
    ASSERT_TRUE(one.put_to_data_device(&a));
    ASSERT_TRUE(two.put_to_data_device(&b));
    // Only entries of the second set differ, so equal sizes show that an unused set still takes
    // its full room.
    EXPECT_EQ(a.bytes.size(), b.bytes.size());
}

TEST(LeagueHistory, TruncatedOrCorruptInputFails)
{
    LEAGUE_HISTORY entry;
    fill(entry);
    BYTE_BUFFER_DEVICE full;
    ASSERT_TRUE(entry.put_to_data_device(&full));
    // Cuts of 0, 7, 14 and so on stay below the full size, so each one is a true prefix that has
    // to fail.
    for (size_t cut = 0; cut < full.bytes.size(); cut += 7)
    {
        BYTE_BUFFER_DEVICE device(std::vector<uint8_t>(full.bytes.begin(), full.bytes.begin() + static_cast<long>(cut)));
        LEAGUE_HISTORY back;
        EXPECT_FALSE(back.get_from_data_device(&device)) << cut;
        EXPECT_TRUE(device.has_failed()) << cut;
    }
    // A negative sub-league count (the last count of the record) fails.
    std::vector<uint8_t> corrupt = full.bytes;
    LEAGUE_HISTORY empty;
    BYTE_BUFFER_DEVICE empty_device;
    ASSERT_TRUE(empty.put_to_data_device(&empty_device));
    size_t at = empty_device.bytes.size() - 4; // sub-league count of an empty entry
    std::vector<uint8_t> bad = empty_device.bytes;
    // Four 0xFF bytes read as -1 in a signed 32-bit count, whichever byte order is used.
    bad[at] = bad[at + 1] = bad[at + 2] = bad[at + 3] = 0xFF;
    BYTE_BUFFER_DEVICE device(bad);
    LEAGUE_HISTORY back;
    EXPECT_FALSE(back.get_from_data_device(&device));
    EXPECT_EQ(back.sub_leagues.count, 0);
}

TEST(LeagueHistory, StructureCopyIsIndependent)
{
    PTRARRAY structure(10);
    auto* sub = new SUB_LEAGUE;
    sub->sub_league_id = 1;
    for (int32_t d = 0; d < 3; d++)
    {
        auto* division = new DIVISION;
        division->division_id = d + 1;
        // Team ids run from 1 to 15 in order: division 2, slot 4 gives 2 * 5 + 4 + 1 = 15.
        for (int32_t t = 0; t < 5; t++)
            division->add_team_id(d * 5 + t + 1);
        sub->divisions.add(division);
    }
    structure.add(sub);

    LEAGUE_HISTORY entry;
    entry.copy_sub_leagues_from(structure);
    // Changes the source after the copy; a shared third division would lose ids 11 to 15 and leave
    // the count below at 10.
    sub->get_division(2)->free_teams();
    sub->name = "renamed";

    ASSERT_EQ(entry.sub_leagues.count, 1);
    auto* copy = static_cast<SUB_LEAGUE*>(entry.sub_leagues.items[0]);
    EXPECT_NE(copy, sub);
    int32_t ids = 0;
    for (int32_t d = 0; d < copy->divisions.count; d++)
        for (int32_t t = 0; t < copy->get_division(d)->teams.count; t++)
            EXPECT_EQ(copy->get_division(d)->get_team_id(t), ++ids);
    EXPECT_EQ(ids, 15);
    EXPECT_STREQ(copy->name.c_str(), "");
    // Frees the source's sub-league, which the entry's copy does not share.
    free_sub_league_list(&structure);
}
} // namespace league_history_test
