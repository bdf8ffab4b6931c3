/*
 * Checks the binary form of a team record by writing teams to an in-memory device, reading the
 * bytes back and comparing the two. A table of field sizes turns a field number into a byte
 * offset, so tests can inspect, cut or overwrite one chosen spot in a written record. Several
 * tests share one richly filled team, while others use a nearly empty one whose offsets are easy
 * to compute. Reading can also depend on state kept outside the team object, which the fixture
 * resets after each test, and errors reported while reading are collected by the fixture's hooks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/teams/draft_list.h"
#include "model/database/game_result.h"
#include "model/people/scouting_report.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/platform/byte_buffer_device.h"

namespace team_storage_test
{
using kwel_test::BYTE_BUFFER_DEVICE;

// Byte sizes of the team record's fields in file order, as the file format lays them
// out (texts counted by their 4-byte length only). Field n of the format is entry n - 1.
constexpr int32_t stats_bytes = 188 + 3 * 380 + 102;
// Offsets are sums over this table, so one wrong size shifts the offset of every later field. All
// 53 entries together come to 10865 bytes.
constexpr int32_t field_bytes[] = {
    4 * 13 * 36, 4 * 9 * 5, 4 * 9 * 5, 6 * 4, 10,  12 * 4,  3, 36 * 23 * 4, 5 * 4 + 2, stats_bytes, // 1-10
    28,          74,        74,        800,   800, 166 * 4, 1, 3 * 9 * 5,   800,       13 * 4,      // 11-20
    4,           1,         4 * 4,     6 * 4, 6,   12,      8, 80,          4,         20,          // 21-30
    1,           4,         2,         1,     4,   3,       4, 7,           4,         7,           // 31-40
    4 * 4,       8,         20,        2,     1,   12,      4, 4,           4,         40,          // 41-50
    4,           28,        1,                                                                      // 51-53
};

// Offset of field n (1-based) in a record whose texts are all empty.
int32_t offset_of_field(int32_t n)
{
    int32_t offset = 0;
    // Stops before entry n - 1, the size of field n itself. Field 1 gives 0, field 21 gives 10509,
    // and n = 54 adds all 53 entries and so gives the fixed size of the whole record. A larger n
    // would read past the table.
    for (int32_t i = 0; i < n - 1; i++)
        offset += field_bytes[i];
    // Up to field 23 this holds for a team with names too, because the names begin there. For
    // later fields callers must add the length of the texts written before them.
    return offset;
}

int32_t read_int32_at(const std::vector<uint8_t>& bytes, int32_t offset)
{
    int32_t value = 0;
    // Copied rather than read through an int32 pointer because fields are packed without
    // alignment: field 23 starts at byte 10514, which is not a multiple of four. The bytes are
    // taken in the host's order, so this suits buffers written without swapping.
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

std::vector<uint8_t> write_team(TEAM& team)
{
    BYTE_BUFFER_DEVICE device;
    // A failed write marks the test as failed but does not stop it, since a helper that returns a
    // value cannot use ASSERT. The caller then still gets whatever bytes were stored.
    EXPECT_TRUE(team.put_to_data_device(&device));
    return device.bytes;
}

// Reads one record from the bytes; the whole buffer must be consumed on success.
std::unique_ptr<TEAM> read_team(const std::vector<uint8_t>& bytes, int32_t version, bool reduced, bool* ok)
{
    BYTE_BUFFER_DEVICE device(bytes);
    auto team = std::make_unique<TEAM>();
    *ok = team->read_team_record(&device, version, reduced);
    // The position is compared only after a successful read, so tests that expect a failure can
    // use this helper without a second complaint.
    if (*ok)
    {
        // A reader that stops early would otherwise pass unnoticed. This check is what shows that
        // the older versions and the reduced load end exactly where their shortened buffers end.
        EXPECT_EQ(device.position, static_cast<int32_t>(bytes.size()));
    }
    return team;
}

// A team with something other than the default in every block of the record.
std::unique_ptr<TEAM> make_full_team()
{
    auto team = std::make_unique<TEAM>("Springfield", "SPR", "Owls");
    team->team_id = 7;
    // Many values below sit at the last index of their array, so a loop that ends one short or a
    // block written in the wrong size shows up in the round trip.
    team->depth_charts[3][12].spare.reserved = -2;
    team->depth_charts[1][4].utility2 = {41, 1, 0};
    team->lineups[2][8] = {44, 9};
    // The layout has no single block for seven days of nine 5-byte slots (315 bytes). They are
    // split into 4 x 9 x 5 and 3 x 9 x 5 bytes, so day 3 and day 6 test the last day of each part.
    team->seven_day_lineups[3][0] = {45, 2};
    team->seven_day_lineups[6][8] = {46, 10};
    team->pitching_staff.rotation[5] = 50;
    team->pitching_staff.spot_starters[1] = 51;
    team->pitching_staff.spot_start_pct[1] = 35;
    team->pitching_staff.closers[1] = 52;
    team->pitching_staff.rotation_size = 5;
    team->pitching_staff.next_starter = 3;
    team->pitching_staff.rotation_mode = 1;
    team->manager_strategies[3][8].shift_of = 4;
    team->manager_strategies[0][0].bunt = -1;
    team->gm_preferences.num_pitchers = 12;
    team->gm_preferences.favor_veterans_to_prospects = 3;
    team->batting_stats.hr = 201;
    team->pitching_stats[2].k = 1300;
    team->fielding_stats.e = 77;
    team->record.w = 90;
    team->record.pct = 0.556;
    team->record.magic_number = 1000;
    team->finances.ticket_price = 27.5;
    team->finances.owner_expectation = 3;
    team->last_finances.market = -2;
    team->finances.previous_balance = -5000000;
    team->last_finances.scouting_international = 123456;
    team->roster[199] = 60;
    team->active_roster[0] = 60;
    team->forty_man_roster[39] = 60;
    // The file keeps 166 disabled-list entries, so 165 is the last index that would fit without
    // compaction. Writing moves the id to slot 0.
    team->disabled_list[165] = 61;
    team->allow_beards = 0;
    team->head_scout = 70;
    team->doctor = 71;
    team->deleted = 1;
    team->gender = 1;
    team->park_id = 5;
    team->league_id = 100;
    team->human_team = 1;
    team->human_id = 2;
    team->background_color = 0x123456;
    team->text_color = 0xFFFFFF;
    team->level = 2;
    team->parent_team_id = 3;
    team->affiliates[19] = 9;
    team->hitting_coach_fired = 1;
    team->reserved_values[4] = 8;
    team->allstar_team = 1;
    team->historical_id = "SPR1884";
    team->last_power_rank = 4;
    team->protection_list_submitted = 1;
    team->historical_franchise_id = "SPR-alt";
    team->team_focus = 2;
    team->seven_day_clear_after_use = 1;
    team->seven_day_game_flags[6] = 1;
    team->last_export_date.set_date_and_time(3, 4, 2011, 5, 6, 7);
    team->day_league_transactions_text = "Placed SP <J. Doe:player#50> on waivers.\n";
    team->ballcaps_visor_color = 0x00FF00;
    team->jersey_id = 12;
    team->pending_transactions_logged = 1;
    team->keep_identity_mark = TEAM_KEEP_IDENTITY;
    team->expansion_team = 1;
    // This object and the history, report and draft entry below are created with new and handed to
    // the team's lists; nothing here deletes them.
    auto* result = new GAME_RESULT();
    result->opponent_id = 8;
    result->runs = 5;
    team->game_results.add(result);
    auto* history = new TEAM_HISTORY();
    history->year = 2010;
    history->name = "Old Springfield";
    history->finances.attendance = 2000000;
    // One stored value gives the history a part of variable length, so the reader has to follow
    // its count to find the fields after it.
    history->add_value(61);
    history->value_table[9].id = 4;
    team->team_histories.add(history);
    auto* report = new SCOUTING_REPORT();
    report->player_id = 60;
    report->scout_id = 70;
    team->scouting_reports.add(report);
    auto* entry = new DRAFT_LIST();
    entry->player_id = 80;
    entry->list_key = 2;
    entry->rank = 1;
    entry->flag = 1;
    team->draft_lists.add(entry);
    team->seven_day_starters[6] = 50;
    team->seven_day_sit_tired_starter = 1;
    return team;
}

class TeamStorageTest : public ::testing::Test
{
  protected:
    RECORDING_HOOKS hooks;
    // The reduced-load switch is global and would carry over into the next test. TearDown also
    // runs when an ASSERT has ended the test early, which a reset at the end of the test body
    // would miss.
    void TearDown() override { reset_team_reading_state(); }
};

TEST_F(TeamStorageTest, EmptyTeamHasTheFixedSizeOfTheLayout)
{
    TEAM team;
    std::vector<uint8_t> bytes = write_team(team);
    int32_t fixed = offset_of_field(54);
    // The fixed part is 10865 bytes. The only text that is not empty is the logo file name, which
    // is "_" for a team without names, so the record takes 10866 bytes.
    EXPECT_EQ(static_cast<int32_t>(bytes.size()), fixed + team.logo_file.length());
    // team_id sits where the layout puts field 21.
    team.team_id = 0x01020304;
    bytes = write_team(team);
    // The four bytes of the id all differ, so a misplaced field or a changed byte order cannot
    // give the same number by chance.
    EXPECT_EQ(read_int32_at(bytes, offset_of_field(21)), 0x01020304);
}

TEST_F(TeamStorageTest, FullTeamRoundTripsAtVersion4)
{
    auto team = make_full_team();
    std::vector<uint8_t> bytes = write_team(*team);
    bool ok = false;
    auto back = read_team(bytes, 4, false, &ok);
    ASSERT_TRUE(ok);
    // Every stored field came back: writing the copy gives the same bytes.
    EXPECT_EQ(write_team(*back), bytes);
    EXPECT_STREQ(back->name.c_str(), "Springfield");
    EXPECT_EQ(back->manager_strategies[3][8].shift_of, 4);
    EXPECT_EQ(back->manager_strategies[0][0].bunt, -1);
    EXPECT_EQ(back->pitching_staff.spot_start_pct[1], 35);
    EXPECT_EQ(back->pitching_staff.rotation_mode, 1);
    EXPECT_EQ(back->seven_day_lineups[6][8].player_id, 46);
    EXPECT_EQ(back->disabled_list[0], 61); // compacted on writing
    EXPECT_DOUBLE_EQ(back->finances.ticket_price, 27.5);
    EXPECT_EQ(back->finances.previous_balance, -5000000);
    EXPECT_EQ(back->last_finances.scouting_international, 123456);
    EXPECT_EQ(back->keep_identity_mark, TEAM_KEEP_IDENTITY);
    EXPECT_EQ(back->expansion_team, 1);
    ASSERT_EQ(back->team_histories.count, 1);
    auto* history = static_cast<TEAM_HISTORY*>(back->team_histories.items[0]);
    EXPECT_STREQ(history->name.c_str(), "Old Springfield");
    EXPECT_EQ(history->get_value(0), 61);
    ASSERT_EQ(back->draft_lists.count, 1);
    EXPECT_EQ(static_cast<DRAFT_LIST*>(back->draft_lists.items[0])->player_id, 80);
    EXPECT_EQ(back->scouting_reports.count, 1);
    EXPECT_EQ(back->seven_day_starters[6], 50);
    EXPECT_EQ(back->seven_day_sit_tired_starter, 1);
    // Memory-only fields keep their defaults.
    EXPECT_EQ(back->get_logo_image().get_width(), team->get_logo_image().get_width());
}

TEST_F(TeamStorageTest, SwappedByteOrderRoundTrips)
{
    auto team = make_full_team();
    BYTE_BUFFER_DEVICE out;
    out.set_swap(1);
    ASSERT_TRUE(team->put_to_data_device(&out));
    // Without this check a swap setting that did nothing would still pass the round trip below.
    EXPECT_NE(out.bytes, write_team(*team));
    BYTE_BUFFER_DEVICE in(out.bytes, 1);
    TEAM back;
    ASSERT_TRUE(back.read_team_record(&in, 4, false));
    // Both teams are written without swapping here, so equal bytes mean that the swapped order
    // affected the stream only and not the values in memory.
    EXPECT_EQ(write_team(back), write_team(*team));
}

// Older versions are the newest record without its later tail: version 3 lacks the
// seven-day starters (29 bytes), version 2 also the draft-list count and entries.
TEST_F(TeamStorageTest, Version3HasDraftListsButNoSevenDayStarters)
{
    auto team = make_full_team();
    std::vector<uint8_t> bytes = write_team(*team);
    // The 29 bytes are seven 4-byte starters and the 1-byte flag. The full team has 50 in the last
    // starter slot, so the 0 expected below can only mean that the reader did not look for them.
    bytes.resize(bytes.size() - 29);
    bool ok = false;
    auto back = read_team(bytes, 3, false, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back->draft_lists.count, 1);
    EXPECT_EQ(back->seven_day_starters[6], 0);
    EXPECT_EQ(back->seven_day_sit_tired_starter, 0);
}

TEST_F(TeamStorageTest, Version2LoadsWithoutDraftListAndSavesAsVersion4)
{
    auto team = make_full_team();
    // With no entries the draft section is just its 4-byte count, so a fixed cut of 29 + 4 bytes
    // removes it. Each entry would add another 13 bytes.
    team->delete_draft_lists();
    std::vector<uint8_t> bytes = write_team(*team);
    bytes.resize(bytes.size() - 29 - 4);
    bool ok = false;
    auto back = read_team(bytes, 2, false, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back->draft_lists.count, 0);
    EXPECT_EQ(back->seven_day_starters[6], 0);
    EXPECT_EQ(back->scouting_reports.count, 1);

    // The next save writes the newest form, with the absent parts empty and 0.
    team->seven_day_starters[6] = 0;
    team->seven_day_sit_tired_starter = 0;
    EXPECT_EQ(write_team(*back), write_team(*team));
}

TEST_F(TeamStorageTest, ReducedLoadEndsAfterTheHistories)
{
    auto team = make_full_team();
    // Taken before the lists are emptied, because the second half of the test needs a record that
    // still contains a scouting report to skip.
    std::vector<uint8_t> full = write_team(*team);
    team->delete_scouting_reports();
    team->delete_draft_lists();
    std::vector<uint8_t> bytes = write_team(*team);
    // Drop scouting count, scouting fields, draft count, starters and flag.
    bytes.resize(bytes.size() - 4 - 40 - 4 - 28 - 1);
    bool ok = false;
    auto back = read_team(bytes, 4, true, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back->team_histories.count, 1);
    EXPECT_EQ(back->scouting_reports.count, 0);
    EXPECT_EQ(back->last_finances.scouting_international, 0);
    EXPECT_STREQ(back->day_league_transactions_text.c_str(), team->day_league_transactions_text.c_str());

    // The reading state drives get_from_data_device the same way.
    teams_reduced_load = true;
    // The buffer holds the whole record, so a reduced load leaves its tail unread. That is why the
    // position is not compared with the size here.
    BYTE_BUFFER_DEVICE device(full);
    TEAM via_state;
    ASSERT_TRUE(via_state.get_from_data_device(&device));
    EXPECT_EQ(via_state.scouting_reports.count, 0);
    EXPECT_EQ(via_state.team_histories.count, 1);
}

TEST_F(TeamStorageTest, DisabledListIsCompactedSoLateSlotsSurvive)
{
    TEAM team;
    team.disabled_list[10] = 5;
    // Slots 180 and 199 lie beyond the 166 entries the file keeps, so both ids would be lost if
    // the slots were written in place. Packed in order, 5, 7 and 9 come back in slots 0 to 2.
    team.disabled_list[180] = 7;
    team.disabled_list[199] = 9;
    std::vector<uint8_t> bytes = write_team(team);
    bool ok = false;
    auto back = read_team(bytes, 4, false, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back->disabled_list[0], 5);
    EXPECT_EQ(back->disabled_list[1], 7);
    EXPECT_EQ(back->disabled_list[2], 9);
    EXPECT_EQ(back->count_roster(), 0);
    // The loop passes over slot 10 as well, which shows that the id was moved to the front and not
    // merely copied there.
    for (int32_t i = 3; i < TEAM_ROSTER_SIZE; i++)
        EXPECT_EQ(back->disabled_list[i], 0) << i;
}

TEST_F(TeamStorageTest, FailedWriteStopsAtOnce)
{
    auto team = make_full_team();
    BYTE_BUFFER_DEVICE device;
    // The depth charts take the first 1872 bytes, so the limit is reached inside the first field,
    // in the 28th of its 36-byte entries.
    device.limit = 1000; // inside the depth charts
    EXPECT_FALSE(team->put_to_data_device(&device));
    EXPECT_TRUE(device.has_failed());
    EXPECT_LE(device.bytes.size(), 1000u);
    // The position must not run ahead of the stored bytes, as it would if later fields still
    // advanced it after the failure.
    EXPECT_EQ(device.position, static_cast<int32_t>(device.bytes.size()));
}

TEST_F(TeamStorageTest, TruncatedRecordFailsWhereverItIsCut)
{
    auto team = make_full_team();
    std::vector<uint8_t> bytes = write_team(*team);
    // The cuts are an empty buffer, less than one 4-byte value, the exact end of the depth charts,
    // the middle of the name's length, a point inside the histories or scouting reports, and a
    // record lacking only its final flag. At 1872 no value is split, so the failure has to come
    // from the next read.
    const int32_t cuts[] = {0,
                            3,
                            1872,
                            offset_of_field(23) + 2,
                            static_cast<int32_t>(bytes.size()) - 200,
                            static_cast<int32_t>(bytes.size()) - 1};
    for (int32_t cut : cuts)
    {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + cut);
        BYTE_BUFFER_DEVICE device(part);
        TEAM back;
        EXPECT_FALSE(back.read_team_record(&device, 4, false)) << cut;
        EXPECT_TRUE(device.has_failed()) << cut;
    }
}

// Overwrites the int32 at the offset with a value.
std::vector<uint8_t> patched(std::vector<uint8_t> bytes, int32_t offset, int32_t value)
{
    // The vector was passed by value, so the caller's bytes stay intact and each case starts again
    // from the same good record.
    std::memcpy(bytes.data() + offset, &value, 4);
    return bytes;
}

TEST_F(TeamStorageTest, BadCountsAndLengthsFailWithAnError)
{
    TEAM team; // empty texts but the logo file name "_"
    std::vector<uint8_t> bytes = write_team(team);
    const int32_t name_offset = offset_of_field(23);
    // The three list counts follow one another at 0, 4 and 8 bytes from here, because the lists
    // are empty. The logo file name is the only text that pushes them back.
    const int32_t lists_offset = offset_of_field(47) + team.logo_file.length();
    // For the name, 348 bytes follow its length, so 1000 cannot fit. For the histories even a
    // count of 1 is too many: 77 bytes follow it, while one history has 743 bytes before its value
    // count. The expected message names the count, so it must be refused before a history is read.
    struct CASE
    {
        int32_t offset;
        int32_t value;
        const char* error;
    } cases[] = {
        {name_offset, -1, "TEAM::get_from_data_device - bad name length"},
        {name_offset, 5000, "TEAM::get_from_data_device - bad name length"},
        {name_offset, 1000, "TEAM::get_from_data_device - bad name length"}, // beyond the bytes left
        {lists_offset, -1, "TEAM::get_from_data_device - bad game result count"},
        {lists_offset, 2000, "TEAM::get_from_data_device - bad game result count"},
        {lists_offset + 4, 1, "TEAM::get_from_data_device - bad team history count"},
        {lists_offset + 8, 1000000, "TEAM::get_from_data_device - bad scouting report count"},
    };
    for (const CASE& c : cases)
    {
        // The hooks live as long as the test, so errors from the previous case must go before this
        // one is counted.
        hooks.errors.clear();
        bool ok = true;
        auto back = read_team(patched(bytes, c.offset, c.value), 4, false, &ok);
        EXPECT_FALSE(ok) << c.error << " " << c.value;
        // Exactly one error means that reading stopped at the bad value instead of going on to
        // report later fields. ASSERT also guards the access to entry 0 below.
        ASSERT_EQ(hooks.errors.size(), 1u) << c.error << " " << c.value;
        EXPECT_EQ(hooks.errors[0], c.error);
    }
}

TEST_F(TeamStorageTest, ReservedBytesHoldTheIdentityMarkAndExpansionFlag)
{
    TEAM team;
    team.keep_identity_mark = TEAM_KEEP_IDENTITY;
    team.expansion_team = 1;
    std::vector<uint8_t> bytes = write_team(team);
    // The 12 reserved bytes come after the texts: 8 for the mark, 1 for the expansion flag and 3
    // that stay zero.
    const int32_t reserved = offset_of_field(46) + team.logo_file.length();
    int64_t mark = 0;
    std::memcpy(&mark, bytes.data() + reserved, 8);
    EXPECT_EQ(mark, TEAM_KEEP_IDENTITY);
    EXPECT_EQ(bytes[reserved + 8], 1);
    // The OR of the three bytes is 0 only if each of them is 0.
    EXPECT_EQ(bytes[reserved + 9] | bytes[reserved + 10] | bytes[reserved + 11], 0);

    // An older file has zeros there: both read as 0.
    TEAM plain;
    bool ok = false;
    std::vector<uint8_t> old = write_team(plain);
    old.resize(old.size() - 29);
    auto back = read_team(old, 3, false, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back->keep_identity_mark, 0);
    EXPECT_EQ(back->expansion_team, 0);
}

TEST_F(TeamStorageTest, HistoryAndDraftListRecordsRoundTrip)
{
    TEAM_HISTORY history;
    history.team_id = 4;
    history.fired = 1;
    history.year = 1999;
    history.record.gb = 2.5;
    history.finances.staff_expenses = 77;
    history.season_score = 88;
    history.score_flag = 1;
    history.add_value(10);
    history.add_value(-3);
    history.finances.market = 5;
    history.best_rookie_id = 99;
    history.position_in_division = 2;
    history.value_table[0] = {12, -4, 1, 2};
    history.division_id = 3;
    history.abbr = "ABC";
    // The copy must come back with 0.0 here, while the bytes of both histories still match because
    // the price is never written.
    history.finances.ticket_price = 9.0; // not in the history record
    BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(history.put_to_data_device(&device));
    BYTE_BUFFER_DEVICE in(device.bytes);
    TEAM_HISTORY back;
    ASSERT_TRUE(back.get_from_data_device(&in));
    EXPECT_EQ(in.position, static_cast<int32_t>(device.bytes.size()));
    EXPECT_EQ(back.count_values(), 2);
    EXPECT_EQ(back.get_value(1), -3);
    EXPECT_EQ(back.value_table[0].value, -4);
    EXPECT_EQ(back.value_table[0].flag2, 2);
    EXPECT_STREQ(back.abbr.c_str(), "ABC");
    EXPECT_DOUBLE_EQ(back.finances.ticket_price, 0.0);
    BYTE_BUFFER_DEVICE again;
    ASSERT_TRUE(back.put_to_data_device(&again));
    EXPECT_EQ(again.bytes, device.bytes);

    DRAFT_LIST entry;
    entry.player_id = 1;
    entry.list_key = 2;
    entry.rank = 3;
    entry.flag = 4;
    BYTE_BUFFER_DEVICE draft;
    ASSERT_TRUE(entry.put_to_data_device(&draft));
    // A draft entry takes 13 bytes: three 4-byte numbers with the low byte first, then a 1-byte
    // flag. The size matters to tests that cut records from the end.
    EXPECT_EQ(draft.bytes, (std::vector<uint8_t>{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}));
}

TEST_F(TeamStorageTest, HistoryWithBadValueCountFails)
{
    TEAM_HISTORY history;
    BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(history.put_to_data_device(&device));
    // The value count follows the fixed head: 4+1+4 + totals + 8+16+4 + 16 + 2+1+1 + 16.
    const int32_t count_offset = 9 + 188 + 380 + 102 + 28 + 16 + 4 + 16;
    // Confirms that the offset lands on a zero, as the count of a history without values must be,
    // before it is overwritten.
    ASSERT_EQ(read_int32_at(device.bytes, count_offset), 0);
    // A count of 2^30 would need 2^32 bytes at four bytes each, which becomes 0 in 32-bit
    // arithmetic, so this value also tests a size check that multiplies.
    BYTE_BUFFER_DEVICE in(patched(device.bytes, count_offset, 1 << 30));
    TEAM_HISTORY back;
    EXPECT_FALSE(back.get_from_data_device(&in));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "TEAM_HISTORY::get_from_data_device - bad value count");
}

// A small team written byte for byte as the checked-in fixture holds it. Set
// KWEL_WRITE_GOLDEN=1 to write the fixture anew after a deliberate format change.
TEST_F(TeamStorageTest, SmallTeamMatchesGoldenBytes)
{
    TEAM team("Mt. Vernon", "MTV", "Night Owls");
    team.team_id = 3;
    team.league_id = 100;
    team.roster[0] = 11;
    team.roster[1] = 12;
    team.active_roster[0] = 11;
    team.lineups[0][0] = {11, 6};
    team.manager_strategies[0][0].stealing = 2;
    team.gm_preferences.favor_avg_to_obp = 1;
    team.finances.playoff_revenue = 500;
    team.disabled_list[0] = 12;
    team.background_color = 0x102030;
    auto* result = new GAME_RESULT();
    result->day = 4;
    result->month = 5;
    result->opponent_id = 2;
    team.game_results.add(result);
    std::vector<uint8_t> bytes = write_team(team);

    const std::string path = kwel_test::source_folder() + "/tests/model/fixtures/team_small.dat";
    const char* rewrite = std::getenv("KWEL_WRITE_GOLDEN");
    // The null test must come first, because building a std::string from a null pointer is
    // undefined. When rewriting is on, the file is replaced before it is read, so the comparison
    // below then checks the bytes just written.
    if (rewrite != nullptr && std::string(rewrite) == "1")
        kwel_test::write_file(path, std::string(bytes.begin(), bytes.end()));
    std::string golden = kwel_test::read_file(path);
    // Stops here on an empty fixture, since the checks below index into its bytes.
    ASSERT_FALSE(golden.empty()) << path;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), golden);

    // The fixture agrees with the layout: the strategies in their file order
    // (stealing last), the preferences (favor_avg_to_obp first), the finances
    // (playoff_revenue second), the disabled list after both rosters.
    const std::vector<uint8_t> g(golden.begin(), golden.end());
    EXPECT_EQ(read_int32_at(g, offset_of_field(2)), 11);
    // A lineup slot takes 5 bytes: the player id in four, then this single byte.
    EXPECT_EQ(g[offset_of_field(2) + 4], 6);
    // Each strategy entry has 23 four-byte values, so index 22, at bytes 88 to 91, is the last.
    EXPECT_EQ(read_int32_at(g, offset_of_field(8) + 22 * 4), 2);
    EXPECT_EQ(read_int32_at(g, offset_of_field(9)), 1);
    EXPECT_EQ(read_int32_at(g, offset_of_field(12) + 4), 500);
    EXPECT_EQ(read_int32_at(g, offset_of_field(16)), 12);
    EXPECT_EQ(read_int32_at(g, offset_of_field(19) + 4), 12);
    EXPECT_EQ(read_int32_at(g, offset_of_field(21)), 3);
    const int32_t names = offset_of_field(23);
    EXPECT_EQ(read_int32_at(g, names), 10);
    EXPECT_EQ(std::string(golden, names + 4, 10), "Mt. Vernon");
    // The sum skips three texts of 10, 3 and 10 characters and four 4-byte lengths, 39 bytes in
    // all. The logo name joins name and nickname with an underscore, drops the dot and turns
    // spaces into underscores, which gives 20 characters.
    EXPECT_EQ(std::string(golden, names + 4 + 10 + 4 + 3 + 4 + 10 + 4, 20), "Mt_Vernon_Night_Owls");
}
} // namespace team_storage_test
