/*
 * Exercises the binary form of a league by writing it to an in-memory byte device, reading it back
 * and comparing fields, bytes and the final read position. Most tests start from make_league,
 * whose values differ from the defaults, so a field that is skipped or misread shows up. The
 * record version and the old-format flag reach the reader either as arguments of read_record or
 * through process-wide settings that get_from_data_device relies on. The remaining tests feed
 * damaged or shortened bytes, check the alert for an absent historical database, and compare the
 * bulk table writer with a plain field-by-field one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "util/pending_alert.h"
#include "model/world/division.h"
#include "model/trades/draft_pick.h"
#include "model/trades/traded_pick.h"
#include "model/world/league.h"
#include "model/database/league_accomplishment.h"
#include "model/world/league_history.h"
#include "model/database/league_value.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "platform/byte_buffer_device.h"

namespace league_serialisation
{
// Declared here so that the table writer can be called apart from the whole record. The record
// arrives as an untyped pointer, and the test below passes a LEAGUE. The parameter types have to
// match the definition, or the test no longer links.
bool write_custom_series(DATA_DEVICE* device, const void* record, int32_t version);
}

namespace league_serialisation_test
{
using kwel_test::BYTE_BUFFER_DEVICE;

// A league with something other than the default in the fields each gate adds.
std::unique_ptr<LEAGUE> make_league()
{
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 3;
    league->nation_id = 7;
    league->name = "Northern League";
    league->abbr = "NL";
    league->league_level = 2;
    league->salary_scale = 1.25;
    league->rules_minimum_salary = 501;
    league->rules_revenue_sharing = 2;
    league->rules_revenue_share_percent = 35;
    // The high byte is set on purpose: ReadingCorrectsOldValues expects only the low byte, 0x32,
    // to be carried into the draft pool rounds.
    league->rules_amateur_draft_rounds = 0x0132;
    league->rules_draft_pool_rounds = 9;
    league->start_date.set_date(5, 4, 2010);
    league->playoffs.best_of[10] = 3;
    league->playoffs.best_of[47] = 9; // beyond the 46 stored values
    league->playoffs.round_names[2] = "Final";
    league->playoffs.winner = 12;
    league->playoffs.home_field_pattern[1] = 4;
    league->playoffs.matchup_mode[0] = 1;
    league->playoffs.custom_playoffs = true;
    // Row 5 fits in the 11 rows that version 6 stores, while row 40 in the next line needs version
    // 7. The pair tells the two layouts apart.
    league->playoffs.custom_playoff_slots[0][5][2] = 6;
    league->playoffs.custom_playoff_slots[1][40][49] = 8;
    // A negative value and a byte above 127 in the same cell show whether each field keeps its
    // signedness on the way back.
    league->playoffs.custom_playoff_series[511][9][1].value = -3;
    league->playoffs.custom_playoff_series[511][9][1].byte3 = 200;
    league->position_value_third[13] = -40;
    league->league_totals_mod_balks = 0.75;
    league->rules_retire_by_history = true;
    league->rules_ratings_on_neutralized_stats = true;
    league->rules_double_weight_current_year = true;
    league->rules_disabled_list_days = 20;
    league->rules_foreigner_limit_by_team = 1;
    league->rules_trade_recent_draftees = true;
    league->rules_rookie_fielding_base = 2;
    league->feeder_league_id = 4;
    // No database is to be found under this path, which is what the alert test at the end needs.
    league->historical_import_path = "/nowhere";

    // The objects from here on are handed to the league's lists as raw pointers, and no test
    // deletes them itself.
    auto* value = new LEAGUE_VALUE;
    value->code = 2;
    value->value = 77;
    league->league_values.add(value);
    auto* fixture = new PLAYOFF_FIXTURE;
    fixture->team_id0 = 5;
    fixture->team_id1 = 6;
    fixture->best_of = 7;
    league->playoff_fixtures.add(fixture);
    auto* sub = new SUB_LEAGUE;
    sub->sub_league_id = 1;
    sub->name = "East";
    auto* division = new DIVISION;
    division->division_id = 1;
    division->add_team_id(5);
    division->add_team_id(6);
    sub->divisions.add(division);
    league->sub_leagues.add(sub);
    auto* feat = new LEAGUE_ACCOMPLISHMENT;
    feat->player_id = 44;
    league->accomplishments.add(feat);
    auto* pick = new DRAFT_PICK;
    pick->round = 2;
    pick->pick = 3;
    pick->team_id = 6;
    league->draft.picks.add(pick);
    league->draft.rounds = 25;
    league->draft.type = 2; // the writer makes the amateur draft type 0
    auto* traded = new TRADED_PICK;
    traded->from_team_id = 5;
    traded->to_team_id = 6;
    traded->round = 1;
    traded->unprotected = 1;
    league->draft.traded_picks.add(traded);
    league->expansion_draft.reserved_table_a[199][299] = 17;
    auto* rule_5_pick = new DRAFT_PICK;
    rule_5_pick->team_id = 5;
    league->rule_5_draft.picks.add(rule_5_pick);
    league->rule_5_draft.pick_made_in_round = 1;
    auto* history = new LEAGUE_HISTORY(0);
    history->year = 2009;
    history->league_id = 3;
    league->history.add(history);
    return league;
}

// Gives the bytes of one record in the wanted layout. A failed write is reported with EXPECT
// because ASSERT cannot be used in a function that returns a value, so the caller still gets
// whatever was written.
std::vector<uint8_t> write_league(LEAGUE& league, int32_t version, bool old_format = false)
{
    BYTE_BUFFER_DEVICE device;
    EXPECT_TRUE(league.write_record(&device, version, old_format));
    return device.bytes;
}

class LeagueSerialisation : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The format flag, data version, database check and pending alert outlive a single test.
        // They are reset before and after each one, so that neither an earlier suite nor a failed
        // test can change how the next record is read.
        reset_league_reading_state();
        reset_pending_alert();
    }
    void TearDown() override
    {
        reset_league_reading_state();
        reset_pending_alert();
    }
};

TEST_F(LeagueSerialisation, NewestLayoutRoundTripsByteForByte)
{
    auto source = make_league();
    BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(source->put_to_data_device(&device));
    // Reading continues from the device's current position, which is at the end after the write.
    device.position = 0;
    LEAGUE back;
    ASSERT_TRUE(back.get_from_data_device(&device));
    // Ending exactly at the last byte proves that reader and writer agree on the length of every
    // field, even of those not compared below.
    EXPECT_EQ(device.position, static_cast<int32_t>(device.bytes.size()));

    EXPECT_EQ(back.league_id, 3);
    EXPECT_STREQ(back.name.c_str(), "Northern League");
    EXPECT_EQ(back.start_date.get_day(), 5);
    EXPECT_EQ(back.playoffs.best_of[10], 3);
    EXPECT_EQ(back.playoffs.best_of[47], 7); // not stored: constructor value
    EXPECT_STREQ(back.playoffs.round_names[2].c_str(), "Final");
    EXPECT_EQ(back.playoffs.custom_playoff_slots[1][40][49], 8);
    EXPECT_EQ(back.playoffs.custom_playoff_series[511][9][1].value, -3);
    EXPECT_EQ(back.playoffs.custom_playoff_series[511][9][1].byte3, 200);
    EXPECT_EQ(back.position_value_third[13], -40);
    EXPECT_EQ(back.feeder_league_id, 4);
    // The step is not set in make_league. A minimum salary of 501 gives 10 here, and 250001 gives
    // 10000 in ReadingCorrectsOldValues.
    EXPECT_EQ(back.money_step, 10);
    ASSERT_EQ(back.sub_leagues.count, 1);
    EXPECT_EQ(static_cast<DIVISION*>(back.get_sub_league(0)->divisions.items[0])->get_team_id(1), 6);
    ASSERT_EQ(back.history.count, 1);
    EXPECT_EQ(static_cast<LEAGUE_HISTORY*>(back.history.items[0])->year, 2009);
    // make_league gives the three drafts no league id, so the 3 has to come from the league
    // itself.
    EXPECT_EQ(back.draft.league_id, 3);
    EXPECT_EQ(back.expansion_draft.league_id, 3);
    EXPECT_EQ(back.rule_5_draft.league_id, 3);
    EXPECT_EQ(back.draft.type, 0);
    EXPECT_EQ(back.expansion_draft.type, 1);
    EXPECT_EQ(back.draft.rounds, 25);
    ASSERT_EQ(back.draft.picks.count, 1);
    EXPECT_EQ(static_cast<DRAFT_PICK*>(back.draft.picks.items[0])->team_id, 6);
    ASSERT_EQ(back.draft.traded_picks.count, 1);
    EXPECT_EQ(static_cast<TRADED_PICK*>(back.draft.traded_picks.items[0])->unprotected, 1);
    EXPECT_EQ(back.expansion_draft.reserved_table_a[199][299], 17);
    ASSERT_EQ(back.rule_5_draft.picks.count, 1);
    EXPECT_EQ(back.rule_5_draft.pick_made_in_round, 1);

    BYTE_BUFFER_DEVICE again;
    source->playoffs.best_of[47] = 7;
    // Writing the copy again must give the same bytes, which also covers fields without an
    // expectation above. The copy differs from the written league in best_of[47], 7 against 9, and
    // the bytes still match because that entry is not stored.
    ASSERT_TRUE(back.put_to_data_device(&again));
    EXPECT_EQ(again.bytes, device.bytes);
}

TEST_F(LeagueSerialisation, EachVersionGateReadsItsOwnLayout)
{
    // One row per version with the values expected after reading. A field that the version does
    // not hold must come back as its fallback and not as the value make_league set: disabled list
    // days are 20 in the source but 15 up to version 7.
    struct CASE
    {
        int32_t version;
        bool retire_by_history;      // version 3 on
        bool neutralized;            // version 4 on
        bool double_weight;          // version 5 on
        uint16_t matchup;            // version 6 on
        uint8_t slot_row_40;         // version 7 on (version 6 holds 11 rows)
        uint8_t disabled_list_days;  // version 8 on, else 15
        uint8_t limit_by_team;       // version 9 on, else 0
        bool recent_draftees;        // version 10 on
        uint8_t rookie_fielding;     // version 11 on, else the constructor's 1
    };
    const CASE cases[] = {
        {1, false, false, false, 0, 0, 15, 0, false, 1}, {2, false, false, false, 0, 0, 15, 0, false, 1},
        {3, true, false, false, 0, 0, 15, 0, false, 1},  {4, true, true, false, 0, 0, 15, 0, false, 1},
        {5, true, true, true, 0, 0, 15, 0, false, 1},    {6, true, true, true, 1, 0, 15, 0, false, 1},
        {7, true, true, true, 1, 8, 15, 0, false, 1},    {8, true, true, true, 1, 8, 20, 0, false, 1},
        {9, true, true, true, 1, 8, 20, 1, false, 1},    {10, true, true, true, 1, 8, 20, 1, true, 1},
        {11, true, true, true, 1, 8, 20, 1, true, 2},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.version);
        auto source = make_league();
        // Writer and reader get the same version, so each gate has to add or leave out the same
        // bytes on both sides.
        BYTE_BUFFER_DEVICE device(write_league(*source, c.version));
        LEAGUE back;
        ASSERT_TRUE(back.read_record(&device, c.version, false, false));
        // A gate that is open on one side only would leave bytes over or run past the end, even
        // where the compared fields happen to agree.
        EXPECT_EQ(device.position, static_cast<int32_t>(device.bytes.size()));
        EXPECT_EQ(back.rules_retire_by_history, c.retire_by_history);
        EXPECT_EQ(back.rules_ratings_on_neutralized_stats, c.neutralized);
        EXPECT_EQ(back.rules_double_weight_current_year, c.double_weight);
        EXPECT_EQ(back.playoffs.matchup_mode[0], c.matchup);
        EXPECT_EQ(back.playoffs.custom_playoff_slots[0][5][2], c.version >= 6 ? 6 : 0);
        EXPECT_EQ(back.playoffs.custom_playoff_slots[1][40][49], c.slot_row_40);
        EXPECT_EQ(back.rules_disabled_list_days, c.disabled_list_days);
        // Below version 9 the reader sets this to 0 itself. The constructor's value is 1, so a
        // gate that merely skipped the field would fail here.
        EXPECT_EQ(back.rules_foreigner_limit_by_team, c.limit_by_team);
        EXPECT_EQ(back.rules_trade_recent_draftees, c.recent_draftees);
        EXPECT_EQ(back.rules_rookie_fielding_base, c.rookie_fielding);
        // The version 3 gate covers this factor as well; before it the neutral 1.0 is expected
        // instead of 0.75.
        EXPECT_EQ(back.league_totals_mod_balks, c.version >= 3 ? 0.75 : 1.0);
    }
}

TEST_F(LeagueSerialisation, OldFormatWorldsEndAfterTheHistory)
{
    auto source = make_league();
    source->rules_average_scouting_budget = 5;
    BYTE_BUFFER_DEVICE device(write_league(*source, 1, true));
    // get_from_data_device takes only the device, so format and version have to be set beforehand.
    // They must match the arguments given to write_league above.
    set_old_data_format(true);
    set_league_data_version(1);
    LEAGUE back;
    ASSERT_TRUE(back.get_from_data_device(&device));
    EXPECT_EQ(device.position, static_cast<int32_t>(device.bytes.size()));
    // The 5 set in the source does not survive: an old-format world comes back with the fixed
    // budget of 2000000.
    EXPECT_EQ(back.rules_average_scouting_budget, 2000000u);
    EXPECT_EQ(back.rules_disabled_list_days, 15);
    EXPECT_EQ(back.rules_foreigner_limit_by_team, 1); // not touched: constructor value
    EXPECT_EQ(back.history.count, 1);
}

// Each source value below is out of range or contradicts another one, and the load is expected to
// replace it. The bytes are in the newest layout, so these corrections depend on the values and
// not on an old version number.
TEST_F(LeagueSerialisation, ReadingCorrectsOldValues)
{
    auto source = make_league();
    source->salary_scale = 0.0;
    source->rules_revenue_sharing = 5;
    source->rules_revenue_share_percent = 0;
    source->rules_soft_cap_percent = 40;
    source->rules_fa_minimum_years = 6;
    // Arbitration after 7 years would come later than free agency after 6, and such a pair comes
    // back with arbitration at 0.
    source->rules_salary_arbitration_minimum_years = 7;
    source->rules_draft_pool_rounds = 0;
    source->league_totals_mod_errors = 0.0;
    source->rules_draft_pool_reveal_days = 0;
    source->rules_minimum_salary = 250001;
    BYTE_BUFFER_DEVICE device(write_league(*source, LEAGUE_DATA_VERSION));
    LEAGUE back;
    ASSERT_TRUE(back.get_from_data_device(&device));
    EXPECT_EQ(back.salary_scale, 1.0);
    EXPECT_EQ(back.rules_revenue_sharing, 1);
    EXPECT_EQ(back.rules_revenue_share_percent, 20);
    EXPECT_EQ(back.rules_soft_cap_percent, 120);
    EXPECT_EQ(back.rules_salary_arbitration_minimum_years, 0);
    EXPECT_EQ(back.rules_draft_pool_rounds, 0x32); // low byte of the draft rounds
    EXPECT_EQ(back.league_totals_mod_errors, 1.0);
    EXPECT_EQ(back.rules_draft_pool_reveal_days, 30);
    EXPECT_EQ(back.money_step, 10000);
}

TEST_F(LeagueSerialisation, TruncatedInputFails)
{
    auto source = make_league();
    std::vector<uint8_t> bytes = write_league(*source, LEAGUE_DATA_VERSION);
    // The fixed cuts hit the empty input, the first few fields, the middle and the tail, down to a
    // single missing byte. The record has to be longer than 61441 bytes, as the subtraction is
    // unsigned.
    std::vector<size_t> cuts = {0, 3, 40, 74, 78, bytes.size() / 3, bytes.size() / 2,
                                bytes.size() - 61441, bytes.size() - 1000, bytes.size() - 1};
    // Adds up to about 37 evenly spaced cuts, so that the parts in between are covered without
    // trying every length.
    for (size_t cut = 100; cut < bytes.size(); cut += bytes.size() / 37)
        cuts.push_back(cut);
    for (size_t cut : cuts)
    {
        SCOPED_TRACE(cut);
        BYTE_BUFFER_DEVICE device(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
        LEAGUE back;
        EXPECT_FALSE(back.get_from_data_device(&device));
        // The device has to remember the failure too, so that a caller who looks only at the
        // device also learns of it.
        EXPECT_TRUE(device.has_failed());
    }
}

TEST_F(LeagueSerialisation, BadCountsFailTheLoad)
{
    // With empty texts the count of league values sits at byte 74.
    LEAGUE source;
    // Texts take a varying number of bytes, so the award names are emptied to put the count at a
    // known place.
    source.pitcher_award_name = "";
    source.hitter_award_name = "";
    source.rookie_award_name = "";
    source.defense_award_name = "";
    std::vector<uint8_t> bytes = write_league(source, LEAGUE_DATA_VERSION);
    // Guards the offset: a league without values has a count of 0 here. If a field is added in
    // front, this check or the expected failures below should point to the offset.
    ASSERT_EQ(bytes[74], 0);
    // Read as a signed number the first is -1 and the second the largest possible value, while
    // 2000000 is a plausible number with far too few bytes behind it.
    for (uint32_t bad : {0xFFFFFFFFu, 0x7FFFFFFFu, 2000000u})
    {
        SCOPED_TRACE(bad);
        std::vector<uint8_t> corrupt = bytes;
        for (int i = 0; i < 4; i++)
            corrupt[74 + static_cast<size_t>(i)] = static_cast<uint8_t>(bad >> (8 * i));
        BYTE_BUFFER_DEVICE device(corrupt);
        LEAGUE back;
        EXPECT_FALSE(back.get_from_data_device(&device));
        EXPECT_TRUE(device.has_failed());
        // Not even one entry may have been added before the count is turned down.
        EXPECT_EQ(back.league_values.count, 0);
    }
}

TEST_F(LeagueSerialisation, MissingHistoricalDatabaseRaisesOneAlert)
{
    auto source = make_league();
    // Both switches are set for this test; make_league leaves them alone and supplies only the
    // path that leads nowhere.
    source->historical_league = true;
    source->rules_historical_import_rookies = true;
    std::vector<uint8_t> bytes = write_league(*source, LEAGUE_DATA_VERSION);

    BYTE_BUFFER_DEVICE unchecked(bytes);
    LEAGUE quiet;
    ASSERT_TRUE(quiet.get_from_data_device(&unchecked)); // check flag clear at start
    EXPECT_FALSE(get_pending_alert().pending);

    set_check_historical_database(true);
    BYTE_BUFFER_DEVICE first(bytes);
    LEAGUE a;
    ASSERT_TRUE(a.get_from_data_device(&first));
    ASSERT_TRUE(get_pending_alert().pending);
    EXPECT_EQ(get_pending_alert().kind, 21);
    EXPECT_STREQ(get_pending_alert().text.c_str(),
                 "Could not find Historical Database! Please check your database path in the league options!");

    // The changed text serves as a marker. Had the second load raised the alert again, the full
    // message would be back in its place.
    get_pending_alert().text = "earlier";
    BYTE_BUFFER_DEVICE second(bytes);
    LEAGUE b;
    ASSERT_TRUE(b.get_from_data_device(&second));
    EXPECT_STREQ(get_pending_alert().text.c_str(), "earlier");
}

// The custom series table as it is stored: cell by cell, the value and then its four
// bytes, each field in the device's byte order.
std::vector<uint8_t> series_cell_by_cell(const LEAGUE& league, int32_t swap)
{
    BYTE_BUFFER_DEVICE device;
    device.set_swap(swap);
    for (const auto& row : league.playoffs.custom_playoff_series)
        for (const auto& column : row)
            for (const CUSTOM_PLAYOFF_SERIES& cell : column)
            {
                EXPECT_TRUE(device.write_short(static_cast<uint16_t>(cell.value)));
                EXPECT_TRUE(device.write_byte(cell.byte0) && device.write_byte(cell.byte1) &&
                            device.write_byte(cell.byte2) && device.write_byte(cell.byte3));
            }
    return device.bytes;
}

TEST_F(LeagueSerialisation, TheCustomSeriesTableIsStoredCellByCellInEitherByteOrder)
{
    auto league = std::make_unique<LEAGUE>();
    // The fixed seed gives the same table on each run, so a mismatch can be reproduced.
    std::mt19937 random(51);
    for (auto& row : league->playoffs.custom_playoff_series)
        for (auto& column : row)
            for (CUSTOM_PLAYOFF_SERIES& cell : column)
            {
                // The casts keep only the low bits of each number, so values of both signs and the
                // full byte range occur.
                cell.value = static_cast<int16_t>(random());
                cell.byte0 = static_cast<uint8_t>(random());
                cell.byte1 = static_cast<uint8_t>(random());
                cell.byte2 = static_cast<uint8_t>(random());
                cell.byte3 = static_cast<uint8_t>(random());
            }
    for (int32_t swap : {0, 1})
    {
        BYTE_BUFFER_DEVICE device;
        device.set_swap(swap);
        // Called directly, so the device holds the table alone and can be compared from its first
        // byte.
        ASSERT_TRUE(league_serialisation::write_custom_series(&device, league.get(), LEAGUE_DATA_VERSION));
        EXPECT_EQ(device.bytes, series_cell_by_cell(*league, swap)) << "swap " << swap;
        EXPECT_FALSE(device.has_failed());

        // A device that takes fewer bytes than the table fails the write.
        BYTE_BUFFER_DEVICE short_device;
        short_device.set_swap(swap);
        // A cell takes 6 bytes and the table has thousands of cells, so 1000 bytes run out early
        // in the write.
        short_device.limit = 1000;
        EXPECT_FALSE(
            league_serialisation::write_custom_series(&short_device, league.get(), LEAGUE_DATA_VERSION))
            << "swap " << swap;
        EXPECT_TRUE(short_device.has_failed()) << "swap " << swap;
    }
}
} // namespace league_serialisation_test
