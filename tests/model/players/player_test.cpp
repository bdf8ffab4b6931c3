/*
 * Checks a player's stored record and the small calculations made from his lists. Most tests fill
 * a PLAYER, write him to a MESSAGE, rewind it to the start and read it into a second player, then
 * compare fields, bytes or stream positions. Reading is more than copying: it sorts yearly lists,
 * replaces missing values and rebuilds talent sets, so the fill helpers use values that these
 * steps leave alone. Retired players can be read without most of their lists, and the stream must
 * still end in the same place. The last tests cover fielding totals, an expected batting line,
 * defaults, rest days and game positions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player.h"
#include "model/players/player_left_records.h"
#include "model/database/player_award.h"
#include "model/players/player_event.h"
#include "model/database/player_league_leader.h"
#include "model/players/player_streak.h"
#include "model/players/short_batting_stats.h"
#include "model/people/scouting_report.h"
#include "platform/message.h"
#include "util/random_numbers.h"

namespace player_test
{
// A set that is its own image through the expected line and back, so the overall
// ratings derived on reading match what was written.
constexpr BATTING_RATINGS stable_batting = {100, 70, 100, 100, 5, 99, 100};

// At bats are four times the hits, plus one more plate appearance: 100 hits give 400 at bats and
// 401 appearances. The hits also serve as a tag for finding a line again after sorting.
BASIC_BATTING_STATS* batting_line(int16_t year, uint8_t level, int32_t league, int16_t hits)
{
    auto* line = new BASIC_BATTING_STATS();
    line->year = year;
    line->level_id = level;
    line->league_id = league;
    line->team_id = 7;
    line->split_id = 1;
    line->h = hits;
    line->ab = static_cast<int16_t>(hits * 4);
    line->pa = static_cast<int16_t>(hits * 4 + 1);
    return line;
}

// The number of games serves as the tag for a fielding line. League 3 is the default, so only
// tests that filter by league need to pass one.
BASIC_FIELDING_STATS* fielding_line(int16_t year, int16_t position, int16_t games,
                                    int32_t league = 3)
{
    auto* line = new BASIC_FIELDING_STATS();
    line->year = year;
    line->position = position;
    line->g = games;
    line->league_id = league;
    line->team_id = 7;
    return line;
}

// Every list holds something, each yearly list in its sorted order.
void add_statistics(PLAYER* p)
{
    // Within 2025 the level 2 line precedes the level 1 line although its league id is lower,
    // since level is compared first. Any other order would be changed on reading, and the second
    // save would then differ from the first.
    p->yearly_batting_records.add(batting_line(2024, 1, 3, 100));
    p->yearly_batting_records.add(batting_line(2025, 2, 5, 90));
    p->yearly_batting_records.add(batting_line(2025, 1, 9, 80));
    p->real_batting_records.add(batting_line(1990, 1, 3, 150));
    p->neutral_batting_records.add(batting_line(1990, 1, 3, 140));
    auto* game = batting_line(2026, 1, 3, 2);
    game->game_id = 991;
    p->game_batting_lines.add(game);
    auto* pa = new SHORT_BATTING_STATS();
    p->plate_appearance_records.add(pa);
    auto* vs = new INDIVIDUAL_BATTING_STATS();
    p->batter_vs_pitcher_records.add(vs);
    auto* pitching = new BASIC_PITCHING_STATS();
    pitching->year = 2025;
    pitching->ip = 180;
    p->yearly_pitching_records.add(pitching);
    p->real_pitching_records.add(new BASIC_PITCHING_STATS());
    p->neutral_pitching_records.add(new BASIC_PITCHING_STATS());
    p->game_pitching_lines.add(new BASIC_PITCHING_STATS());
    // Same year, so the lower position comes first.
    p->yearly_fielding_records.add(fielding_line(2025, 6, 120));
    p->yearly_fielding_records.add(fielding_line(2025, 8, 30));
    p->real_fielding_records.add(fielding_line(1990, 4, 100));
    p->neutral_fielding_records.add(fielding_line(1990, 4, 100));
    auto* event = new PLAYER_EVENT();
    event->value = -12;
    event->kind = 3;
    p->events.add(event);
    auto* streak = new PLAYER_STREAK();
    streak->length = 17;
    p->streaks.add(streak);
}

// Gives nearly every stored field a value that differs from its default, so a field dropped in
// saving or loading can be noticed. Lists are added to and not emptied, so a second call on the
// same player adds further records to whatever he still holds.
void fill_player(PLAYER* p)
{
    p->id = 4711;
    p->team_id = 12;
    p->league_id = 3;
    p->bats = 3;
    p->throws = 1;
    p->height = 190;
    p->historical_id = "smithjo01";
    p->historical_team_id = "BOS";
    p->third_text = "x";
    p->status_code = 3;
    // Four different bytes, so a wrong byte order cannot give the same number.
    p->best_contract_offer_id = 0x01020304;
    p->injury_is_injured = 1;
    p->injury_dl_left = 12;
    // Negative and too large for one byte, which tests both the sign and the width.
    p->injury_left = -300;
    p->injury_id = 77;
    p->prone_arm = 150;
    p->dtd_injury_effect = 15;
    p->fatigue_points = 0xABCD;
    for (int32_t i = 0; i < 6; i++)
        p->fatigue_pitches[i] = static_cast<uint16_t>(10 * i + 1);
    p->is_on_secondary = 1;
    p->designated_for_assignment = 1;
    p->mlb_service_days = 1234;
    p->dl_days_this_year = -2;
    p->claimed_team_id = -9;
    p->options_used = 2;
    p->years_protected_from_rule_5 = 4;
    p->contract.years = 3;
    p->contract.salary1 = 2000000;
    p->contract_extension.years = 2;
    // A new contract starts with is_major at 1, so only 0 shows that the flag was really stored.
    p->contract_extension.is_major = 0;
    p->strategy_override_team = 1;
    p->strategy_hit_run = 5;
    p->strategy_bunt_for_hit = 6;
    p->strategy_pitch_around = -4;
    p->strategy_never_defensive_sub_for = 1;
    // All four sets use the stable values because reading rebuilds ratings; other numbers could
    // come back changed and break the byte comparison.
    p->batting_ratings_vsl = stable_batting;
    p->batting_ratings_vsr = stable_batting;
    p->batting_ratings_overall = stable_batting;
    p->batting_ratings_talent = stable_batting;
    p->batting_talent_target = {120, 80, 110, 90, 0, 101, 130};
    // The 300 does not fit in one byte, so a shown rating stored too narrowly would come back
    // different.
    p->shown_batting_vsl = {1, 2, 3, 4, 5, 6, 300};
    p->shown_batting_talent = {7, 8, 9, 10, 11, 12, -3};
    p->batting_ratings_misc = {40, 50, 2, 45};
    p->shown_batting_misc = {41, 51, 3, 46};
    p->pitching_ratings_vsl = {90, 90, 90, 3, 4, 5};
    p->pitching_ratings_vsr = {90, 90, 90, 3, 4, 5};
    p->pitching_ratings_overall = {90, 90, 90, 6, 7, 8};
    p->pitching_ratings_talent = {150, 140, 130, 1, 2, 3};
    // All three targets are non-zero, because reading takes a stored 0 as missing and replaces it
    // from the talent set.
    p->pitching_talent_target.stuff = 160;
    p->pitching_talent_target.control = 150;
    p->pitching_talent_target.movement = 140;
    p->shown_pitching_talent = {11, 12, 13, 14, 15, 16};
    p->pitching_ratings_misc.velocity = 9;
    p->pitching_ratings_misc.cutter = 77;
    p->pitching_ratings_misc.hold = 33;
    p->shown_pitching_misc.knucklecurve = 66;
    p->fielding_ratings.outfield_error = 99;
    p->shown_fielding_ratings.catcher_arm = 98;
    p->fielding_experience[9] = 200;
    p->running_ratings.speed = 120;
    p->shown_running_ratings.baserunning = 121;
    // These ratios are exact binary fractions, so they come back without rounding and can be
    // compared exactly.
    p->ratio_contact = 1.25;
    p->ratio_gap = 0.75;
    p->ratio_control = 1.0625;
    p->position = POSITION_CENTER_FIELD;
    p->fixed_position = POSITION_LEFT_FIELD;
    p->values.offensive_value = 1500;
    p->values.leadoff_value_vsr = 1400;
    p->values.reserved_values[9] = 5;
    p->values.stealing_value = 2500;
    p->values.season_performance = 0.875;
    p->values.stats_value = 900;
    p->values.stats_value2 = 901;
    p->draft_year = 2019;
    p->draft_reserve = 2;
    p->hidden_roll_c = 123456;
    p->hidden_roll_d = 654321;
    // Lies inside the range 1 to 10000000, so reading keeps it; a missing value would be drawn
    // anew and the bytes would differ.
    p->hidden_value_1 = 9999999;
    p->hidden_value_2 = 1;
    p->fa_compensation_class = 3;
    p->draft_team_id = 8;
    p->waiver_recall = 1;
    p->inducted = 2040;
    p->morale_player_role = -4500;
    p->expectation = 7;
    p->signing_hold_days = 90;
    p->stats_value_cached = 1;
    p->stats_value2_cached = 1;
    p->prospect_rank = 65000;
    p->strategy_extra = 4;
    p->free_agent_wait_days = 3;
    p->exclusive_days = 14;
    p->retiring = 1;
    p->unavailable_for_draft_lists = 1;
    p->suspended = 1;
    p->games_suspended = 50;
    p->failed_drug_tests = 2;

    // The report takes its player_id from the player, so the id must be set before this point.
    auto* report = new SCOUTING_REPORT();
    report->player_id = p->id;
    report->scout_id = 5;
    report->ability_grade = 60;
    p->scouting_reports.add(report);
    auto* award = new PLAYER_AWARD();
    award->award_id = 4;
    award->year = 2026;
    p->awards.add(award);
    auto* leader = new PLAYER_LEAGUE_LEADER();
    p->league_leaders.add(leader);
    add_statistics(p);
}

// Runs with the byte swap off and on. The data version is shared by the whole process, so it is
// reset both before and after, and neither an earlier nor a later test is affected.
class PlayerByteOrder : public ::testing::TestWithParam<int32_t>
{
  protected:
    void SetUp() override
    {
        reset_player_data_version();
        reset_random_generator();
    }
    void TearDown() override { reset_player_data_version(); }
};

// Writes, reads and writes again, then compares the two messages. That catches whatever reading
// changes, but not a field that is left out of both saves; the single checks at the end are there
// for those.
TEST_P(PlayerByteOrder, RoundTripIsByteExact)
{
    PLAYER original;
    fill_player(&original);
    MESSAGE out;
    out.set_swap(GetParam());
    ASSERT_TRUE(original.put_to_data_device(&out));

    out.set_position(0, false);
    PLAYER copy;
    ASSERT_TRUE(copy.get_from_data_device(&out));
    // The reader must use up the whole record, since bytes left over would shift whatever is
    // stored next.
    EXPECT_EQ(out.get_position(), out.get_size());

    MESSAGE again;
    // The second message needs the same byte order, or equal players would give different bytes.
    again.set_swap(GetParam());
    ASSERT_TRUE(copy.put_to_data_device(&again));
    EXPECT_TRUE(again.equals(out));

    EXPECT_STREQ(copy.historical_id.get_text(), "smithjo01");
    // The last slot was filled with 10 * 5 + 1.
    EXPECT_EQ(copy.fatigue_pitches[5], 51);
    EXPECT_EQ(copy.contract_extension.years, 2);
    EXPECT_EQ(copy.strategy_hit_run, 5);
    EXPECT_EQ(copy.shown_batting_vsl.power, 300);
    EXPECT_EQ(copy.pitching_ratings_misc.cutter, 77);
    EXPECT_DOUBLE_EQ(copy.ratio_gap, 0.75);
    EXPECT_EQ(copy.fixed_position, POSITION_LEFT_FIELD);
    EXPECT_EQ(copy.exclusive_days, 14);
    EXPECT_EQ(copy.retiring, 1);
    EXPECT_EQ(copy.waiver_recall, 1);
    EXPECT_EQ(copy.values.stats_value2, 901);
    EXPECT_EQ(copy.failed_drug_tests, 2);
    // Asserted, not just expected, because the next line reads the first item.
    ASSERT_EQ(copy.scouting_reports.count, 1);
    EXPECT_EQ(static_cast<SCOUTING_REPORT*>(copy.scouting_reports.items[0])->ability_grade, 60);
    ASSERT_EQ(copy.awards.count, 1);
    EXPECT_EQ(static_cast<PLAYER_AWARD*>(copy.awards.items[0])->year, 2026);
    EXPECT_EQ(copy.league_leaders.count, 1);
    // An ordinary read brings in the statistics lists and marks them as loaded.
    EXPECT_EQ(copy.records_loaded, 1);
    EXPECT_EQ(copy.yearly_batting_records.count, 3);
    EXPECT_EQ(copy.neutral_fielding_records.count, 1);
    EXPECT_EQ(copy.events.count, 1);
    EXPECT_EQ(static_cast<PLAYER_STREAK*>(copy.streaks.items[0])->length, 17);
}

INSTANTIATE_TEST_SUITE_P(PlayerOrders, PlayerByteOrder, ::testing::Values(0, 1));

// Sets fields that are not part of the record to non-default values and expects a fresh copy to
// keep its defaults. One member may be left out while others of the same structure are stored, as
// with hp in the talent target.
TEST(PlayerRecord, FieldsOutsideTheStoredFormStayAtDefaults)
{
    PLAYER original;
    fill_player(&original);
    original.was_on_active = 1;
    original.was_on_dl = 1;
    original.shown_pitching_misc.cutter = 9;
    original.batting_talent_target.hp = 9;
    original.temporary_player = 1;
    MESSAGE out;
    ASSERT_TRUE(original.put_to_data_device(&out));
    out.set_position(0, false);
    PLAYER copy;
    ASSERT_TRUE(copy.get_from_data_device(&out));
    EXPECT_EQ(copy.was_on_active, 0);
    EXPECT_EQ(copy.was_on_dl, 0);
    EXPECT_EQ(copy.shown_pitching_misc.cutter, 0);
    EXPECT_EQ(copy.batting_talent_target.hp, 0);
    EXPECT_EQ(copy.temporary_player, 0);
}

// Reading repairs gaps, but not all alike: a first hidden value of -1 is replaced by one from 1 to
// 10000000, while a second hidden value of 0 is valid and stays. Talent targets of 0 take the
// value of the matching talent rating.
TEST(PlayerRecord, MissingHiddenValuesAndTargetsAreFilledOnReading)
{
    reset_random_generator();
    PLAYER original;
    fill_player(&original);
    original.hidden_value_1 = -1;
    original.hidden_value_2 = 0;
    original.pitching_talent_target.control = 0;
    original.batting_talent_target.power = 0;
    MESSAGE out;
    ASSERT_TRUE(original.put_to_data_device(&out));
    out.set_position(0, false);
    PLAYER copy;
    ASSERT_TRUE(copy.get_from_data_device(&out));
    EXPECT_GE(copy.hidden_value_1, 1);
    EXPECT_LE(copy.hidden_value_1, 10000000);
    EXPECT_EQ(copy.hidden_value_2, 0);
    // Compared with the copy's own talent and not the original's, because reading may rebuild that
    // set.
    EXPECT_EQ(copy.pitching_talent_target.control, copy.pitching_ratings_talent.control);
    EXPECT_EQ(copy.batting_talent_target.power, copy.batting_ratings_talent.power);
}

// Missing talent targets (stored as 0) read as the talent set the reader ends with,
// which it rebuilds from the stored one; a record read once is then saved and read back
// unchanged. Each talent set here is changed by that rebuild.
TEST(PlayerRecord, MissingTargetsTakeTheRebuiltTalentAndSettleAfterOneRead)
{
    const struct
    {
        const char* name;
        BATTING_RATINGS talent;
    } cases[] = {
        {"all zero, as a record built in memory", {}},
        {"babip missing", {100, 70, 100, 100, 5, 0, 100}},
        {"contact out of line with babip", {60, 40, 80, 120, 3, 90, 50}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        PLAYER original;
        fill_player(&original);
        original.batting_ratings_talent = c.talent;
        // Clears the whole batting target, so every stored part of it has to be filled in from the
        // talent.
        original.batting_talent_target = {};
        original.pitching_talent_target.stuff = 0;
        original.pitching_talent_target.control = 0;
        original.pitching_talent_target.movement = 0;
        MESSAGE out;
        ASSERT_TRUE(original.put_to_data_device(&out));
        out.set_position(0, false);
        PLAYER copy;
        ASSERT_TRUE(copy.get_from_data_device(&out));

        const BATTING_RATINGS& talent = copy.batting_ratings_talent;
        const BATTING_RATINGS& target = copy.batting_talent_target;
        // Makes sure that the case proves something: if the rebuild changed nothing, a target
        // taken from the old talent would pass as well.
        EXPECT_NE(std::memcmp(&talent, &c.talent, sizeof talent), 0) << "the case must be rebuilt";
        // The parts are compared one by one because hp is not stored in the target and stays 0
        // there.
        EXPECT_EQ(target.contact, talent.contact);
        EXPECT_EQ(target.gap, talent.gap);
        EXPECT_EQ(target.power, talent.power);
        EXPECT_EQ(target.eye, talent.eye);
        EXPECT_EQ(target.strikeouts, talent.strikeouts);
        EXPECT_EQ(target.babip, talent.babip);
        EXPECT_EQ(copy.pitching_talent_target.stuff, copy.pitching_ratings_talent.stuff);
        EXPECT_EQ(copy.pitching_talent_target.control, copy.pitching_ratings_talent.control);
        EXPECT_EQ(copy.pitching_talent_target.movement, copy.pitching_ratings_talent.movement);

        // The first save already holds the repaired values, so it is compared with the save after
        // it and not with the original message, whose targets were 0.
        MESSAGE first_save;
        ASSERT_TRUE(copy.put_to_data_device(&first_save));
        first_save.set_position(0, false);
        PLAYER reopened;
        ASSERT_TRUE(reopened.get_from_data_device(&first_save));
        MESSAGE second_save;
        ASSERT_TRUE(reopened.put_to_data_device(&second_save));
        EXPECT_TRUE(second_save.equals(first_save));
    }
}

// Cuts a full record at its start, near its start, in the middle and close to its end. Each
// shortened read must report failure, even when only the last byte is missing.
TEST(PlayerRecord, TruncatedAndCorruptRecordsFail)
{
    PLAYER original;
    fill_player(&original);
    MESSAGE out;
    ASSERT_TRUE(original.put_to_data_device(&out));
    const int32_t size = out.get_size();
    for (int32_t cut : {0, 10, 150, size / 2, size - 30, size - 1})
    {
        MESSAGE shortened;
        // Writing returns the number of bytes written, so the cut of 0 expects 0 and leaves an
        // empty message.
        ASSERT_EQ(shortened.write(out.get_data(), cut), cut);
        shortened.set_position(0, false);
        PLAYER copy;
        EXPECT_FALSE(copy.get_from_data_device(&shortened)) << "cut at " << cut;
    }

    // The record ends with the count of its last list, empty here: a count far beyond
    // the bytes that follow must fail the read, not allocate or crash.
    PLAYER plain;
    // With every list empty, the last four bytes are a count of 0 that can be exchanged without
    // touching anything else.
    plain.historical_id = "abc";
    MESSAGE plain_out;
    ASSERT_TRUE(plain.put_to_data_device(&plain_out));
    const int32_t plain_size = plain_out.get_size();
    // A negative count, a huge one, and a believable 3 with no records behind it: the last shows
    // that a limit on the count alone is not enough.
    for (int32_t bad : {-1, 2000000000, 3})
    {
        MESSAGE corrupt;
        // Keeps everything but the old count; the bad one is then written in its place.
        ASSERT_EQ(corrupt.write(plain_out.get_data(), plain_size - 4), plain_size - 4);
        ASSERT_TRUE(corrupt.write_long(bad));
        corrupt.set_position(0, false);
        PLAYER copy;
        EXPECT_FALSE(copy.get_from_data_device(&corrupt)) << bad;
        EXPECT_TRUE(corrupt.has_failed()) << bad;
    }
}

// Records are added out of order and carry 1, 2, 3 and so on as tags, in the order they were
// added. The expected arrays list those tags in sorted order.
TEST(PlayerRecord, YearlyRecordsComeBackSorted)
{
    PLAYER original;
    // Year ascending; in a year the higher level first, then the higher league id.
    original.yearly_batting_records.add(batting_line(2025, 1, 9, 1));
    original.yearly_batting_records.add(batting_line(2024, 1, 3, 2));
    original.yearly_batting_records.add(batting_line(2025, 1, 12, 3));
    original.yearly_batting_records.add(batting_line(2025, 2, 5, 4));
    original.yearly_fielding_records.add(fielding_line(2025, 8, 1));
    original.yearly_fielding_records.add(fielding_line(2024, 9, 2));
    original.yearly_fielding_records.add(fielding_line(2025, 2, 3));
    MESSAGE out;
    ASSERT_TRUE(original.put_to_data_device(&out));
    out.set_position(0, false);
    PLAYER copy;
    ASSERT_TRUE(copy.get_from_data_device(&out));
    // Tag 2 is the only line of 2024. In 2025, tag 4 leads by its level 2, then league 12 (tag 3)
    // comes before league 9 (tag 1).
    const int16_t hits[4] = {2, 4, 3, 1};
    for (int32_t i = 0; i < 4; i++)
        EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(copy.yearly_batting_records.items[i])->h,
                  hits[i])
            << i;
    // Fielding lines sort by year and then by ascending position: 2024 first, then position 2
    // before position 8 in 2025.
    const int16_t games[3] = {2, 3, 1};
    for (int32_t i = 0; i < 3; i++)
        EXPECT_EQ(static_cast<BASIC_FIELDING_STATS*>(copy.yearly_fielding_records.items[i])->g,
                  games[i])
            << i;
    EXPECT_EQ(copy.get_last_season_year(), 2025);
}

// With retired_load set, reading keeps events and scouting reports and passes over the other
// lists, while records_loaded stays 0 to show that they are absent.
TEST(PlayerRecord, RetiredLoadKeepsOnlyEventsAndReports)
{
    PLAYER original;
    fill_player(&original);
    original.retired = 1;
    MESSAGE out;
    ASSERT_TRUE(original.put_to_data_device(&out));

    out.set_position(0, false);
    PLAYER lazy;
    lazy.retired_load = 1;
    ASSERT_TRUE(lazy.get_from_data_device(&out));
    // Passing over the lists still has to move the stream to the end of the record.
    EXPECT_EQ(out.get_position(), out.get_size());
    EXPECT_EQ(lazy.records_loaded, 0);
    EXPECT_EQ(lazy.events.count, 1);
    EXPECT_EQ(lazy.scouting_reports.count, 1);
    EXPECT_EQ(lazy.yearly_batting_records.count, 0);
    EXPECT_EQ(lazy.neutral_fielding_records.count, 0);
    EXPECT_EQ(lazy.awards.count, 0);
    EXPECT_EQ(lazy.streaks.count, 0);
    EXPECT_EQ(lazy.league_leaders.count, 0);

    // Read again in full at the same place: every list is there.
    out.set_position(0, false);
    // The second read goes into the same player. There is still one event and one report
    // afterwards, so a read replaces the lists and does not add to them.
    lazy.retired_load = 0;
    ASSERT_TRUE(lazy.get_from_data_device(&out));
    EXPECT_EQ(lazy.records_loaded, 1);
    EXPECT_EQ(lazy.events.count, 1);
    EXPECT_EQ(lazy.scouting_reports.count, 1);
    EXPECT_EQ(lazy.yearly_batting_records.count, 3);
    EXPECT_EQ(lazy.awards.count, 1);

    // Freeing drops the events too, which the short read had kept; only the scouting reports stay.
    lazy.free_stats_records();
    EXPECT_EQ(lazy.records_loaded, 0);
    EXPECT_EQ(lazy.events.count, 0);
    EXPECT_EQ(lazy.scouting_reports.count, 1);
}

// A save lets its retired players' lists go at once and has them freed later: the
// player is left exactly as free_stats_records leaves him, and the records go with the
// holder (freed by it, whether asked or when it goes).
TEST(PlayerRecord, LeftRecordsLeaveThePlayerAsFreeingThemDoes)
{
    PLAYER freed;
    PLAYER left;
    fill_player(&freed);
    fill_player(&left);
    freed.free_stats_records();
    // Taken after the other player was freed, so a change seen later comes from
    // leave_stats_records alone.
    const uint32_t generation = get_stats_records_generation();
    {
        // The inner block ends the holder's life before the player's, which lets the last lines
        // use the player after his former records are gone.
        PLAYER_LEFT_RECORDS holder;
        left.leave_stats_records(holder);
        EXPECT_FALSE(holder.empty());
        EXPECT_NE(get_stats_records_generation(), generation);
        MESSAGE a;
        MESSAGE b;
        ASSERT_TRUE(freed.put_to_data_device(&a));
        ASSERT_TRUE(left.put_to_data_device(&b));
        // Equal sizes are asserted first, so the byte comparison cannot run past the shorter
        // message.
        ASSERT_EQ(a.get_size(), b.get_size());
        EXPECT_EQ(std::memcmp(a.get_data(), b.get_data(), static_cast<size_t>(a.get_size())), 0);
        EXPECT_EQ(left.records_loaded, 0);
        // The item array itself has moved to the holder, so the player keeps no pointer to records
        // that will be freed.
        EXPECT_EQ(left.yearly_batting_records.items, nullptr);
        EXPECT_EQ(left.awards.items, nullptr);
        EXPECT_EQ(left.scouting_reports.count, 1);
        holder.free_all();
        EXPECT_TRUE(holder.empty());
        // Lists given up once can be given up again, and the holder frees them as it goes.
        fill_player(&left);
        // Nothing calls free_all this time; the records go when the holder leaves the block.
        left.leave_stats_records(holder);
    }
    // A list that was given up must still accept new records and start again from a count of 0.
    left.yearly_batting_records.add(batting_line(2030, 1, 1, 5));
    EXPECT_EQ(left.yearly_batting_records.count, 1);
}

// A lazy read steps over the lists it does not keep by their record size: with one
// record in every list (two in some), it must end exactly where the full read ends.
TEST(PlayerRecord, RetiredLoadStepsOverEveryListExactly)
{
    // The extra records give most lists at least two entries, so an error in a record's size adds
    // up and shows in the end position. Their order does not matter, as only sizes are tested.
    PLAYER original;
    fill_player(&original);
    original.retired = 1;
    original.real_batting_records.add(new BASIC_BATTING_STATS());
    original.neutral_batting_records.add(new BASIC_BATTING_STATS());
    original.game_batting_lines.add(new BASIC_BATTING_STATS());
    original.yearly_batting_records.add(new BASIC_BATTING_STATS());
    original.yearly_batting_records.add(new BASIC_BATTING_STATS());
    original.real_pitching_records.add(new BASIC_PITCHING_STATS());
    original.neutral_pitching_records.add(new BASIC_PITCHING_STATS());
    original.game_pitching_lines.add(new BASIC_PITCHING_STATS());
    original.yearly_pitching_records.add(new BASIC_PITCHING_STATS());
    original.real_fielding_records.add(new BASIC_FIELDING_STATS());
    original.neutral_fielding_records.add(new BASIC_FIELDING_STATS());
    original.yearly_fielding_records.add(new BASIC_FIELDING_STATS());
    original.plate_appearance_records.add(new SHORT_BATTING_STATS());
    original.batter_vs_pitcher_records.add(new INDIVIDUAL_BATTING_STATS());
    original.awards.add(new PLAYER_AWARD());
    original.streaks.add(new PLAYER_STREAK());
    original.streaks.add(new PLAYER_STREAK());
    original.league_leaders.add(new PLAYER_LEAGUE_LEADER());
    MESSAGE out;
    ASSERT_TRUE(original.put_to_data_device(&out));
    // Marks where the record ends, before a known number is written behind it.
    const int32_t record_end = out.get_position();
    ASSERT_TRUE(out.write_long(0x5a5a1234));

    out.set_position(0, false);
    PLAYER lazy;
    lazy.retired_load = 1;
    ASSERT_TRUE(lazy.get_from_data_device(&out));
    // Both a stop too early and a step too far show up here; reading the number back then proves
    // that the stream is still usable at that point.
    EXPECT_EQ(out.get_position(), record_end);
    int32_t after = 0;
    ASSERT_TRUE(out.read_long(&after));
    EXPECT_EQ(after, 0x5a5a1234);
    EXPECT_EQ(lazy.streaks.count, 0);

    // One byte short of the last list: the lazy read fails as the full read does.
    MESSAGE cut;
    out.set_position(0, false);
    // Copies all but the last byte of the record, which leaves out the number behind it as well.
    for (int32_t i = 0; i < record_end - 1; ++i)
    {
        uint8_t byte = 0;
        ASSERT_TRUE(out.read_byte(&byte));
        ASSERT_TRUE(cut.write_byte(byte));
    }
    cut.set_position(0, false);
    PLAYER short_lazy;
    short_lazy.retired_load = 1;
    EXPECT_FALSE(short_lazy.get_from_data_device(&cut));
    cut.set_position(0, false);
    PLAYER short_full;
    EXPECT_FALSE(short_full.get_from_data_device(&cut));
}

// First the main position of a year, taken from the real fielding lines, then totals over the
// yearly lines. The 150 games of 2024 do not count for 2025, and a year without lines, such as
// 2023, falls back to the player's own position.
TEST(PlayerRecord, MainPositionInYearAndFieldingTotals)
{
    PLAYER p;
    p.position = POSITION_FIRST_BASE;
    p.real_fielding_records.add(fielding_line(2025, 6, 50));
    p.real_fielding_records.add(fielding_line(2025, 4, 50)); // newer wins the tie
    p.real_fielding_records.add(fielding_line(2024, 8, 150));
    EXPECT_EQ(p.get_main_position_in_year(2025), POSITION_SECOND_BASE);
    EXPECT_EQ(p.get_main_position_in_year(2023), POSITION_FIRST_BASE);

    auto* a = fielding_line(2024, 6, 10, 3);
    a->ip = 80;
    a->ipf = 2;
    a->tc = 50;
    a->e = 5;
    auto* b = fielding_line(2025, 6, 20, 3);
    b->ip = 100;
    b->ipf = 2;
    b->tc = 50;
    // In another league and at another position, so the first total must leave out its 30 games.
    auto* c = fielding_line(2025, 8, 30, 4);
    p.yearly_fielding_records.add(a);
    p.yearly_fielding_records.add(b);
    p.yearly_fielding_records.add(c);
    p.total_fielding_stats_for_league(3, 6);
    EXPECT_EQ(p.fielding_stats.g, 30);
    EXPECT_EQ(p.fielding_stats.ip, 181); // 180 and 4 thirds carry into 181.1
    EXPECT_EQ(p.fielding_stats.ipf, 1);
    // 100 chances with 5 errors: (100 - 5) / 100 = 0.95.
    EXPECT_DOUBLE_EQ(p.fielding_stats.pct, 0.95);
    // The working years span the lines that were added up, here one from 2024 and one from 2025.
    EXPECT_EQ(p.working_first_year, 2024);
    EXPECT_EQ(p.working_last_year, 2025);
    // A 0 means no limit on league or position, so all three lines count: 10 + 20 + 30 = 60. The
    // 30 games of the earlier total are not carried over.
    p.total_fielding_stats_for_league(0, 0);
    EXPECT_EQ(p.fielding_stats.g, 60);
    // Team 0 is no limit either, so position 8 alone picks the single line with 30 games.
    p.total_fielding_stats_for_team(0, 8);
    EXPECT_EQ(p.fielding_stats.g, 30);
    EXPECT_EQ(p.fielding_stats.position, 8);
}

// Without blending the line comes from the right-hand ratings, as the 0 power on the left side has
// no effect on the 16 home runs. With 75 instead of 100 power they fall to 16 * 0.75 = 12.
TEST(PlayerRecord, ExpectedBattingLineFillsTheWorkingTotal)
{
    PLAYER p;
    p.running_ratings.speed = 50;
    p.batting_ratings_vsr = stable_batting;
    p.batting_ratings_vsl = stable_batting;
    p.batting_ratings_vsl.power = 0;
    // A leftover value from earlier use; it must be cleared, as the working total is replaced and
    // not added to.
    p.batting_stats.g = 99;
    p.set_expected_batting_line(1, false);
    EXPECT_EQ(p.batting_stats.g, 0);
    EXPECT_EQ(p.batting_stats.ab, 550);
    EXPECT_EQ(p.batting_stats.pa, 605);
    EXPECT_EQ(p.batting_stats.h, 145);
    EXPECT_EQ(p.batting_stats.hr, 16);
    EXPECT_EQ(p.batting_stats.bb, 50);
    EXPECT_NEAR(p.batting_stats.avg, 145.0 / 550.0, 1e-9);
    // Blended towards the weaker left side: (0 + 3 * 100) / 4 = 75 power, fewer homers.
    p.set_expected_batting_line(1, true);
    EXPECT_EQ(p.batting_stats.hr, 12);
}

// The other tests depend on these starting values, for example on is_major being 1 in both
// contracts. A player built in memory counts as loaded, since his empty lists are complete.
TEST(PlayerRecord, NewPlayerDefaults)
{
    PLAYER p;
    EXPECT_DOUBLE_EQ(p.ratio_contact, 1.0);
    EXPECT_DOUBLE_EQ(p.ratio_control, 1.0);
    EXPECT_EQ(p.records_loaded, 1);
    EXPECT_EQ(p.person_type, PERSON_TYPE_PLAYER);
    EXPECT_EQ(p.historical_id.length(), 0);
    EXPECT_EQ(p.contract.is_major, 1);
    EXPECT_EQ(p.contract_extension.is_major, 1);
    EXPECT_EQ(p.contract_extension.years, 0);
}

// Looks for the most recent slot with any pitches: slot 0 means five days ago and slot 5 today.
// Six is the answer when all slots are empty.
TEST(PlayerRecord, DaysSinceLastPitched)
{
    PLAYER p;
    EXPECT_EQ(p.days_since_last_pitched(), 6);
    p.fatigue_pitches[0] = 30;
    EXPECT_EQ(p.days_since_last_pitched(), 5);
    // One pitch today outweighs the 30 still held in the oldest slot.
    p.fatigue_pitches[5] = 1;
    EXPECT_EQ(p.days_since_last_pitched(), 0);
}

// The slots keep the first ten positions in order. An eleventh changes the current position but
// neither overwrites a slot nor writes beyond the array.
TEST(PlayerRecord, GamePositionsFillTenSlotsThenOnlyTheCurrentChanges)
{
    PLAYER p;
    for (uint8_t i = 1; i <= 10; i++)
        p.add_game_position(i);
    EXPECT_EQ(p.game.game_positions[9], 10);
    p.add_game_position(3);
    EXPECT_EQ(p.game.game_position, 3);
    EXPECT_EQ(p.game.game_positions[0], 1);
    EXPECT_EQ(p.game.game_positions[9], 10);
}
} // namespace player_test
