/*
 * Checks that a SCOUTING_REPORT written to a MESSAGE by put_to_data_device comes back the same
 * through get_from_data_device. make_report supplies a filled record, expect_same_report compares
 * two of them, and the parameterised suite repeats its tests with byte swapping off and on.
 * Reading also depends on the global scouting_report_world_format_version, which that suite resets
 * after a test. The plain tests cover values left out of the record, the byte offsets of leading
 * fields, input that is cut short and the state of a new report.
 */
#include "model/people/scouting_report.h"

#include <gtest/gtest.h>

#include "platform/message.h"

namespace scouting_report_test
{
// The ratings come from one running counter, so neighbouring fields hold different values and two
// reads in the wrong order show up. The four bytes of player_id differ, which exposes a wrong byte
// order, and the negative scout_id and build_counter check that the sign survives.
SCOUTING_REPORT make_report()
{
    SCOUTING_REPORT r;
    r.report_id = 3;
    r.player_id = 0x01020304;
    r.scout_id = -1;
    r.team_id = 17;
    r.quick = 1;
    r.reserved = 99;
    r.date.set_date_and_time(2, 4, 2027, 8, 30, 0);
    r.deleted = 0;
    r.league_id = 100;
    r.role = 12;
    r.ability_grade = 55;
    r.league_ability_grade = 60;
    r.potential_grade = 70;
    uint8_t v = 10;
    for (BATTING_RATINGS& set : r.batting)
    {
        set.contact = v++;
        set.gap = v++;
        set.eye = v++;
        set.strikeouts = v++;
        set.hp = v++;
        // In the first set the counter stands at 15 here, so power is 315. That does not fit in
        // one byte: a reader that kept only the low byte would return 59.
        set.power = static_cast<int16_t>(300 + v++);
    }
    for (PITCHING_RATINGS& set : r.pitching)
    {
        set.stuff = v++;
        set.control = v++;
        set.movement = v++;
        set.balk = v++;
        set.hp = v++;
        set.wild_pitch = v++;
    }
    // The reader gives 0 for this value, so a counter value left here would make
    // expect_same_report fail on the talent set.
    r.pitching[RATING_SET_TALENT].wild_pitch = 0; // not stored
    r.batting_extras = {v, static_cast<uint8_t>(v + 1), static_cast<uint8_t>(v + 2), static_cast<uint8_t>(v + 3)};
    r.endurance = 150;
    r.fielding = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    r.running = {11, 12, 13};
    r.build_counter = -15;
    return r;
}

// Pass full_form as false for a record read in the old world format: build_counter and team_id are
// then not taken from the message and cannot match. Not every field is compared here, deleted for
// example.
void expect_same_report(const SCOUTING_REPORT& a, const SCOUTING_REPORT& b, bool full_form)
{
    EXPECT_EQ(a.report_id, b.report_id);
    EXPECT_EQ(a.player_id, b.player_id);
    EXPECT_EQ(a.scout_id, b.scout_id);
    EXPECT_EQ(a.quick, b.quick);
    EXPECT_EQ(a.reserved, b.reserved);
    EXPECT_EQ(a.date.get_day(), b.date.get_day());
    EXPECT_EQ(a.date.get_year(), b.date.get_year());
    EXPECT_EQ(a.date.get_minute(), b.date.get_minute());
    EXPECT_EQ(a.league_id, b.league_id);
    EXPECT_EQ(a.role, b.role);
    EXPECT_EQ(a.ability_grade, b.ability_grade);
    EXPECT_EQ(a.league_ability_grade, b.league_ability_grade);
    EXPECT_EQ(a.potential_grade, b.potential_grade);
    for (int32_t i = 0; i < RATING_SET_COUNT; i++)
    {
        EXPECT_EQ(a.batting[i].contact, b.batting[i].contact);
        EXPECT_EQ(a.batting[i].gap, b.batting[i].gap);
        EXPECT_EQ(a.batting[i].eye, b.batting[i].eye);
        EXPECT_EQ(a.batting[i].strikeouts, b.batting[i].strikeouts);
        EXPECT_EQ(a.batting[i].hp, b.batting[i].hp);
        EXPECT_EQ(a.batting[i].power, b.batting[i].power);
        EXPECT_EQ(a.pitching[i].stuff, b.pitching[i].stuff);
        EXPECT_EQ(a.pitching[i].control, b.pitching[i].control);
        EXPECT_EQ(a.pitching[i].movement, b.pitching[i].movement);
        EXPECT_EQ(a.pitching[i].balk, b.pitching[i].balk);
        EXPECT_EQ(a.pitching[i].hp, b.pitching[i].hp);
        EXPECT_EQ(a.pitching[i].wild_pitch, b.pitching[i].wild_pitch);
    }
    EXPECT_EQ(a.batting_extras.groundball_pct, b.batting_extras.groundball_pct);
    EXPECT_EQ(a.endurance, b.endurance);
    EXPECT_EQ(a.fielding.infield_range, b.fielding.infield_range);
    EXPECT_EQ(a.fielding.outfield_error, b.fielding.outfield_error);
    EXPECT_EQ(a.running.speed, b.running.speed);
    EXPECT_EQ(a.running.baserunning, b.running.baserunning);
    if (full_form)
    {
        EXPECT_EQ(a.build_counter, b.build_counter);
        EXPECT_EQ(a.team_id, b.team_id);
    }
}

class ScoutingReportByteOrder : public ::testing::TestWithParam<int32_t>
{
  protected:
    // The version is global, so a test that lowers it would change how later tests in the same
    // process read. TearDown runs even when an ASSERT has ended the test body early.
    void TearDown() override { reset_scouting_report_world_format_version(); }
};

TEST_P(ScoutingReportByteOrder, RoundTripIsByteExactAt124Bytes)
{
    SCOUTING_REPORT original = make_report();
    MESSAGE out;
    out.set_swap(GetParam());
    ASSERT_TRUE(original.put_to_data_device(&out));
    ASSERT_EQ(out.get_size(), SCOUTING_REPORT_STORED_SIZE);

    out.set_position(0, false);
    SCOUTING_REPORT copy;
    ASSERT_TRUE(copy.get_from_data_device(&out));
    EXPECT_EQ(out.get_position(), SCOUTING_REPORT_STORED_SIZE);
    expect_same_report(original, copy, true);

    // Writing the copy again and comparing the bytes also catches stored fields that
    // expect_same_report passes over: a value lost in reading would come out different here.
    MESSAGE again;
    again.set_swap(GetParam());
    ASSERT_TRUE(copy.put_to_data_device(&again));
    EXPECT_TRUE(again.equals(out));
}

TEST_P(ScoutingReportByteOrder, OldWorldReportEndsAfterTheRunningRatings)
{
    SCOUTING_REPORT original = make_report();
    MESSAGE out;
    out.set_swap(GetParam());
    ASSERT_TRUE(original.put_to_data_device(&out));
    out.set_position(0, false);

    // The version is lowered only after the write, so the message still holds the full record and
    // the reader must stop early by itself, 8 bytes before the end.
    scouting_report_world_format_version = 3;
    SCOUTING_REPORT copy;
    // Non-zero values beforehand prove that the old-format read sets both fields to 0 and does not
    // merely leave them alone.
    copy.build_counter = 5;
    copy.team_id = 6;
    ASSERT_TRUE(copy.get_from_data_device(&out));
    EXPECT_EQ(out.get_position(), SCOUTING_REPORT_STORED_SIZE - 8);
    expect_same_report(original, copy, false);
    EXPECT_EQ(copy.build_counter, 0);
    EXPECT_EQ(copy.team_id, 0);
}

// The parameter goes to set_swap, so each TEST_P above runs once with 0 and once with 1.
INSTANTIATE_TEST_SUITE_P(ScoutingReportOrders, ScoutingReportByteOrder, ::testing::Values(0, 1));

TEST(ScoutingReportRecord, BabipAndTalentWildPitchAreNotStored)
{
    SCOUTING_REPORT original = make_report();
    for (BATTING_RATINGS& set : original.batting)
        set.babip = 90;
    original.pitching[RATING_SET_TALENT].wild_pitch = 77;
    MESSAGE out;
    ASSERT_TRUE(original.put_to_data_device(&out));
    EXPECT_EQ(out.get_size(), SCOUTING_REPORT_STORED_SIZE);
    out.set_position(0, false);
    SCOUTING_REPORT copy;
    // The 5 makes the later check meaningful: babip must be cleared by the read, not just keep a
    // default of 0.
    for (BATTING_RATINGS& set : copy.batting)
        set.babip = 5;
    ASSERT_TRUE(copy.get_from_data_device(&out));
    for (const BATTING_RATINGS& set : copy.batting)
        EXPECT_EQ(set.babip, 0);
    EXPECT_EQ(copy.pitching[RATING_SET_TALENT].wild_pitch, 0);
    EXPECT_EQ(copy.pitching[RATING_SET_OVERALL].wild_pitch, original.pitching[RATING_SET_OVERALL].wild_pitch);
}

TEST(ScoutingReportRecord, StoredOrderOfTheLeadingFields)
{
    SCOUTING_REPORT r;
    r.report_id = 1;
    r.player_id = 2;
    r.scout_id = 3;
    r.quick = 4;
    r.reserved = 5;
    r.deleted = 6;
    r.league_id = 7;
    r.batting[RATING_SET_OVERALL].contact = 8;
    r.batting[RATING_SET_OVERALL].gap = 9;
    // The two bytes differ so that their order can be seen: 0x0B is expected at offset 47 and 0x0A
    // at 48. In the record power lies between gap and eye.
    r.batting[RATING_SET_OVERALL].power = 0x0A0B;
    r.batting[RATING_SET_OVERALL].eye = 12;
    MESSAGE out;
    ASSERT_TRUE(r.put_to_data_device(&out));
    const uint8_t* b = out.get_data();
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[4], 2);
    EXPECT_EQ(b[8], 3);
    EXPECT_EQ(b[12], 4);  // quick
    EXPECT_EQ(b[13], 5);  // reserved
    EXPECT_EQ(b[24], 6);  // deleted, after the 7-byte date
    EXPECT_EQ(b[25], 7);  // league id
    EXPECT_EQ(b[45], 8);  // contact of the overall batting set
    EXPECT_EQ(b[46], 9);  // gap
    EXPECT_EQ(b[47], 0x0B); // power, low byte first
    EXPECT_EQ(b[48], 0x0A);
    EXPECT_EQ(b[49], 12); // eye
}

TEST(ScoutingReportRecord, TruncatedRecordFails)
{
    SCOUTING_REPORT original = make_report();
    MESSAGE out;
    ASSERT_TRUE(original.put_to_data_device(&out));
    // The cuts fall in different places: no data at all, inside scout_id (bytes 8 to 11), among
    // the ratings that begin at byte 45, and one byte short of a whole record.
    for (int32_t length : {0, 10, 60, SCOUTING_REPORT_STORED_SIZE - 1})
    {
        MESSAGE in;
        if (length > 0)
        {
            ASSERT_EQ(in.write(out.get_data(), length), length);
        }
        in.set_position(0, false);
        SCOUTING_REPORT copy;
        EXPECT_FALSE(copy.get_from_data_device(&in)) << length;
        EXPECT_TRUE(in.has_failed());
    }
}

TEST(ScoutingReportRecord, NewReportIsEmpty)
{
    SCOUTING_REPORT r;
    EXPECT_EQ(r.player_id, 0);
    EXPECT_EQ(r.build_counter, 0);
    EXPECT_FALSE(r.date.is_set());
    EXPECT_FALSE(r.is_deleted());
    EXPECT_EQ(r.batting[RATING_SET_TALENT].power, 0);
}
} // namespace scouting_report_test
