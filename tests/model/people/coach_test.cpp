/*
 * Checks COACH through its binary record, its team file block, its SQL row and the values worked
 * out from ratings and history. fill_coach builds one coach with known values and write_coach
 * turns him into bytes. The round-trip tests read those bytes into a fresh object, write that
 * object again and compare, so a lost field shows up as a differing byte. Damaged input is made by
 * cutting or patching the same bytes. The data versions and db are shared by the whole program, so
 * the fixture resets the versions around each test and the SQL test puts db back itself.
 */
#include "model/people/coach.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/sql_column_setter.h"
#include "model/people/coach_contract.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/template_id_map.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "tests/common/recording_hooks.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/byte_buffer_device.h"

namespace coach_test
{
using kwel_test::BYTE_BUFFER_DEVICE;

// Every field set to something other than its default, with two tasks, two seasons and
// an offer.
void fill_coach(COACH& c)
{
    c.id = 12;
    c.first_name_id = 3;
    c.last_name_id = 4;
    c.team_id = 5;
    c.organization_id = 5;
    c.league_id = 2;
    c.contract_salary = 450000;
    c.contract_years = 3;
    c.contract_extension_salary = 500000;
    c.contract_extension_years = 2;
    int16_t rating = 101;
    // Consecutive values make a swapped or skipped field visible: the list starts at 101, so
    // heal_rest, the 17th entry, gets 117. Inserting a field before it shifts the numbers the
    // tests expect.
    for (int16_t* r : {&c.scout_amateur, &c.scout_major, &c.scout_minor, &c.scout_international,
                       &c.scout_amateur_preference, &c.teach_hitting, &c.teach_pitching, &c.teach_fielding,
                       &c.handle_veterans, &c.handle_rookies, &c.handle_players, &c.strategy_knowledge, &c.heal_legs,
                       &c.heal_arms, &c.heal_back, &c.heal_other, &c.heal_rest, &c.coach_extra1, &c.coach_extra2})
        *r = rating++;
    int32_t tendency = -11;
    // Runs from -11 to 16 over 28 fields, which covers negative values too. shift_of, the 23rd,
    // becomes 11 and favor_veterans_to_prospects, the last, becomes 16; both numbers are expected
    // by tests further down.
    for (int32_t* t : {&c.stealing, &c.running, &c.pinchrun, &c.pinchhit_pos, &c.pinchhit_pitch, &c.hook_start,
                       &c.hook_relief, &c.closer, &c.lr_matchup, &c.bunt_hit, &c.bunt, &c.hit_run, &c.run_hit,
                       &c.squeeze, &c.pitch_around, &c.intentional_walk, &c.hold_runner, &c.guard_lines,
                       &c.infield_in, &c.outfield_in, &c.corners_in, &c.shift_if, &c.shift_of,
                       &c.favor_speed_to_power, &c.favor_avg_to_obp, &c.favor_defense_to_offense,
                       &c.favor_pitching_to_hitting, &c.favor_veterans_to_prospects})
        *t = tendency++;
    c.num_pitchers = 12;
    c.num_hitters = 13;
    c.manager_value = 90;
    c.pitching_coach_value = 91;
    c.hitting_coach_value = 92;
    c.scout_value = 93;
    c.doctor_value = 94;
    c.current_task = {};
    c.current_task.busy = 1;
    c.current_task.type = 2;
    c.current_task.data = 3;
    // Differs from the 7 and 30 days of the queued tasks, so a test can tell which task a value
    // came from.
    c.current_task.days_left = 40;
    c.idle_task.type = 5;
    c.idle_task.data = 1;
    c.idle_task.send_report = 0;
    c.scout_next_opponent = 0;
    c.send_opponent_report = 0;
    c.cycle_task_queue = 0;
    c.queue_position = 1;
    // Two different lengths let the round trip check that the queue keeps its order: the second
    // task must come back with 30 days.
    for (int32_t days : {7, 30})
    {
        auto* task = new COACH_TASK();
        task->type = 1;
        task->data = 5;
        task->days_left = days;
        c.task_queue.add(task);
    }
    // The helper returns the new season, so a value can be set on it directly. The two seasons
    // differ in wins and in the fired flag, so they can't be mistaken for each other.
    add_history_season(&c.history, 5, 2008, nullptr)->record.w = 81;
    add_history_season(&c.history, 5, 2009, nullptr)->fired = 1;
    auto* offer = new COACH_CONTRACT();
    offer->salary = 300000;
    offer->years = 2;
    // Offers are looked up by the offering team, so find_contract_offer(7) must find this one; the
    // hiring team 8 is not the key.
    offer->offering_team_id = 7;
    offer->hiring_team_id = 8;
    offer->coach_id = 12;
    offer->status = -1;
    offer->waiting_days = 4;
    offer->job = 4;
    offer->offer_date.set_date_and_time(3, 11, 2009, 0, 0, 0);
    c.contract_offers.add(offer);
    c.position = 7;
    c.experience = 9;
    c.occupation = 8;
    c.decision_seed1 = 65000;
    c.decision_seed2 = 17;
    c.former_player_id = 400;
    c.quick_left = 3;
}

// Returns the bytes of one record in the chosen byte order. The write is checked with EXPECT
// because the fatal ASSERT macros can't be used in a function that returns a value.
std::vector<uint8_t> write_coach(COACH& c, int32_t swap)
{
    BYTE_BUFFER_DEVICE device;
    device.set_swap(swap);
    EXPECT_TRUE(c.put_to_data_device(&device));
    return device.bytes;
}

class CoachTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Versions are global, and a test that sets an older one would change how the next test
        // reads its records.
        reset_data_versions();
        reset_person_data_version();
    }
    void TearDown() override { reset_data_versions(); }
    // GoogleTest builds a new fixture for each test, so the recorded errors start empty every
    // time.
    RECORDING_HOOKS hooks;
};

TEST_F(CoachTest, RecordRoundTripsByteForByteInBothByteOrders)
{
    for (int32_t swap : {0, 1})
    {
        COACH written;
        fill_coach(written);
        const std::vector<uint8_t> bytes = write_coach(written, swap);
        // The record ends with 71 reserved zero bytes and the two head-scout switches.
        ASSERT_GT(bytes.size(), 73u);
        // Stops two bytes before the end, because the switches behind the reserved block are data
        // and needn't be zero.
        for (size_t i = bytes.size() - 73; i < bytes.size() - 2; ++i)
            ASSERT_EQ(bytes[i], 0) << i;

        BYTE_BUFFER_DEVICE device(bytes, swap);
        COACH read;
        // Passes the version directly, so this read doesn't depend on the global version table.
        ASSERT_TRUE(read.get_from_data_device_version(&device, 3));
        // Reading must use up exactly one record. A byte too many or too few would put the next
        // record in a file out of step.
        EXPECT_EQ(device.position, static_cast<int32_t>(bytes.size()));
        // Compares whole records instead of single fields, so a field missing from the checks
        // below is still covered, as long as fill_coach moved it off its default.
        EXPECT_EQ(write_coach(read, swap), bytes);
        EXPECT_EQ(read.task_queue.count, 2);
        EXPECT_EQ(static_cast<COACH_TASK*>(read.task_queue.items[1])->days_left, 30);
        ASSERT_EQ(read.history.count, 2);
        EXPECT_EQ(static_cast<TEAM_HISTORY*>(read.history.items[0])->record.w, 81);
        ASSERT_NE(read.find_contract_offer(7), nullptr);
        EXPECT_EQ(read.find_contract_offer(7)->status, -1);
        EXPECT_EQ(read.scout_next_opponent, 0);
        EXPECT_EQ(read.idle_task.send_report, 0);
        EXPECT_EQ(read.heal_rest, 117);
        EXPECT_EQ(read.favor_veterans_to_prospects, 16);
    }
}

TEST_F(CoachTest, VersionTwoRecordKeepsTheHeadScoutSwitchesOn)
{
    COACH written;
    fill_coach(written);
    std::vector<uint8_t> bytes = write_coach(written, 0);
    bytes.resize(bytes.size() - 2); // version 2 ends with the reserved block
    bytes.push_back(0xEE);           // the next record's first byte stays unread
    BYTE_BUFFER_DEVICE device(bytes);
    COACH read;
    // Both switches start at 0, so the 1 expected after the read must have been set by the read
    // and can't be left over from construction.
    read.scout_next_opponent = 0;
    read.send_opponent_report = 0;
    // get_from_data_device takes no version argument and goes by this table entry; TearDown resets
    // it.
    set_data_version(DATA_VERSION_COACHES, 2);
    ASSERT_TRUE(read.get_from_data_device(&device));
    // One less than the size: the extra 0xEE is still there, so the reader did not look for the
    // two switches that version 2 lacks.
    EXPECT_EQ(device.position, static_cast<int32_t>(bytes.size()) - 1);
    EXPECT_EQ(read.scout_next_opponent, 1);
    EXPECT_EQ(read.send_opponent_report, 1);
    EXPECT_EQ(read.quick_left, 3);
    EXPECT_EQ(read.contract_offers.count, 1);
    // A version newer than this program writes is refused.
    device.position = 0;
    COACH newer;
    EXPECT_FALSE(newer.get_from_data_device_version(&device, COACH_DATA_VERSION + 1));
}

TEST_F(CoachTest, TruncatedRecordOrHugeCountFailsTheRead)
{
    COACH written;
    fill_coach(written);
    const std::vector<uint8_t> bytes = write_coach(written, 0);
    // Tries every seventh length from 0, the empty file, upwards. The full length is never
    // reached, so each of these reads must fail.
    for (size_t cut = 0; cut < bytes.size(); cut += 7)
    {
        BYTE_BUFFER_DEVICE device(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
        COACH read;
        EXPECT_FALSE(read.get_from_data_device_version(&device, 3)) << cut;
    }
    // The task, history and offer counts, each replaced by a huge or negative one.
    COACH empty;
    // An empty coach has no variable-length lists, which is what makes the fixed offsets below
    // possible.
    const std::vector<uint8_t> plain = write_coach(empty, 0);
    // Offsets of the three counts in a record without tasks, seasons or offers.
    const size_t task_count = 102 + 4 + 1 + 4 + 1 + 19 * 2 + 23 * 4 + 5 * 4 + 2 + 5 + 14 + 3 + 8 + 2 + 4;
    // The sum above comes to 300, so the history count lies at 321 and the offer count at 325. A
    // new field in the record has to be added to these sums as well.
    const size_t history_count = task_count + 4 + 14 + 1 + 2;
    const size_t offer_count = history_count + 4;
    for (size_t at : {task_count, history_count, offer_count})
        for (int32_t huge : {0x7FFFFFFF, 5000, -1})
        {
            std::vector<uint8_t> bad = plain;
            // Stores the count low byte first, the order of a record written with swap 0: 5000 is
            // 0x1388 and becomes 88 13 00 00. Shifting the unsigned value makes -1 four FF bytes.
            for (int32_t b = 0; b < 4; ++b)
                bad[at + b] = static_cast<uint8_t>(static_cast<uint32_t>(huge) >> (8 * b));
            BYTE_BUFFER_DEVICE device(bad);
            COACH read;
            EXPECT_FALSE(read.get_from_data_device_version(&device, 3)) << at << " " << huge;
        }
    // The offsets are right: zero counts there read back.
    BYTE_BUFFER_DEVICE device(plain);
    COACH read;
    EXPECT_TRUE(read.get_from_data_device_version(&device, 3));
}

// Adds a club with id 5 and an affiliate with id 6, matching the team and organization that
// fill_coach gives its coach.
class CoachTeamFileTest : public CoachTest
{
  protected:
    void SetUp() override
    {
        // This override replaces the base SetUp, so the version reset has to be called explicitly.
        CoachTest::SetUp();
        club.team_id = 5;
        club.affiliates[0] = 6;
        other.team_id = 9;
    }
    TEAM club{"Alpha", "ALP", "Ants"};
    TEAM other{"Beta", "BET", "Bees"};
};

TEST_F(CoachTeamFileTest, OwnStaffMemberTakesTheBlock)
{
    for (int32_t swap : {0, 1})
    {
        COACH written;
        fill_coach(written);
        // The organization stays 5, so the block still belongs to the club even though it names
        // another team.
        written.team_id = 6; // moved to the affiliate
        BYTE_BUFFER_DEVICE device;
        device.set_swap(swap);
        ASSERT_TRUE(written.write_team_file_record(&device));
        for (size_t i = device.bytes.size() - 18; i < device.bytes.size(); ++i)
            ASSERT_EQ(device.bytes[i], 0);

        COACH here;
        here.team_id = 5;
        here.organization_id = 5;
        here.teach_hitting = 77; // not in the block
        auto* stale = new COACH_TASK();
        // Must be replaced by the block's queue: the count afterwards is 2, and 3 would mean the
        // old task had been kept.
        here.task_queue.add(stale);
        device.position = 0;
        ASSERT_TRUE(here.read_team_file_record(&device, &club));
        EXPECT_EQ(device.position, static_cast<int32_t>(device.bytes.size()));
        EXPECT_EQ(here.team_id, 6);
        EXPECT_EQ(here.task_queue.count, 2);
        EXPECT_EQ(here.queue_position, 1);
        EXPECT_EQ(here.contract_extension_salary, 500000);
        // The writing coach had 106 here, so 77 shows that the block neither carries nor resets
        // this rating.
        EXPECT_EQ(here.teach_hitting, 77);
        BYTE_BUFFER_DEVICE again;
        again.set_swap(swap);
        ASSERT_TRUE(here.write_team_file_record(&again));
        // The receiver writes the same block again. A field that is written but not read would
        // differ here if its filled value isn't the default.
        EXPECT_EQ(again.bytes, device.bytes);
    }
}

TEST_F(CoachTeamFileTest, ForeignOrBrokenBlockChangesNothing)
{
    struct CASE
    {
        // Shown when a row fails. A row is taken only if the coach here belongs to the club and
        // the block either keeps him there or releases him with team and organization 0.
        const char* what;
        int32_t here_team;
        int32_t here_organization;
        int32_t block_team;
        int32_t block_organization;
        bool taken;
    } cases[] = {
        {"own coach to the club", 5, 5, 5, 5, true},
        {"own coach released", 5, 5, 0, 0, true},
        {"coach of another organisation", 9, 9, 5, 5, false},
        {"free coach", 0, 0, 5, 5, false},
        {"block names another club", 5, 5, 9, 5, false},
        {"block names another organisation", 5, 5, 5, 9, false},
    };
    for (const CASE& c : cases)
    {
        COACH written;
        fill_coach(written);
        written.team_id = c.block_team;
        written.organization_id = c.block_organization;
        BYTE_BUFFER_DEVICE device;
        ASSERT_TRUE(written.write_team_file_record(&device));
        device.position = 0;
        COACH here;
        here.team_id = c.here_team;
        here.organization_id = c.here_organization;
        // A marker value: 450000 afterwards means the block was applied, 1 means it was left
        // alone.
        here.contract_salary = 1;
        EXPECT_EQ(here.read_team_file_record(&device, &club), c.taken) << c.what;
        EXPECT_EQ(here.contract_salary, c.taken ? 450000 : 1) << c.what;
        // A release counts as taken too, so in that row the team becomes 0.
        EXPECT_EQ(here.team_id, c.taken ? c.block_team : c.here_team) << c.what;
    }
    // A block cut short is refused whole, also for the club's own coach.
    COACH written;
    fill_coach(written);
    BYTE_BUFFER_DEVICE full;
    ASSERT_TRUE(written.write_team_file_record(&full));
    // The list needs one common type, hence size_t{0}; plain ints next to a size_t would not
    // compile here.
    for (size_t cut : {size_t{0}, size_t{30}, full.bytes.size() - 1})
    {
        BYTE_BUFFER_DEVICE device(std::vector<uint8_t>(full.bytes.begin(), full.bytes.begin() + cut));
        COACH here;
        here.team_id = 5;
        here.organization_id = 5;
        EXPECT_FALSE(here.read_team_file_record(&device, &club)) << cut;
        // Still the default, even when only the last byte is missing. The block therefore has to
        // be read to its end before anything is assigned.
        EXPECT_EQ(here.contract_salary, 0);
    }
    COACH here;
    here.team_id = 5;
    full.position = 0;
    // The block is complete here; without an importing club there is nothing to compare the coach
    // with, so the read must refuse.
    EXPECT_FALSE(here.read_team_file_record(&full, nullptr));
}

TEST_F(CoachTest, JobRatings)
{
    COACH c;
    c.teach_hitting = c.teach_fielding = c.teach_pitching = c.handle_players = 200;
    c.scout_major = 100;
    c.scout_minor = 50;
    c.scout_international = 20;
    c.scout_amateur = 80;
    c.heal_legs = 10;
    c.heal_arms = 20;
    c.heal_back = 30;
    c.heal_other = 40;
    c.heal_rest = 51;
    c.update_job_ratings();
    EXPECT_EQ(c.manager_value, 133); // no seasons: track record 0
    EXPECT_EQ(c.hitting_coach_value, 200);
    EXPECT_EQ(c.pitching_coach_value, 200);
    // The weights are major 3, minor 2, international 1 and amateur 3, which add up to the divisor
    // 9.
    EXPECT_EQ(c.scout_value, 73); // (300 + 100 + 20 + 240) / 9 = 73.3
    // The five healing ratings add up to 151. The fraction is dropped.
    EXPECT_EQ(c.doctor_value, 30); // 151 / 5 = 30.2
    // Seven great seasons: track record 10, 133 + 100 = 233.
    for (int32_t year = 2000; year < 2007; ++year)
        add_history_season(&c.history, 0, year, nullptr)->record.pct = 0.75;
    EXPECT_EQ(c.get_track_record(), 10);
    // The ratings are stored fields, so they have to be worked out again after the history has
    // changed.
    c.update_job_ratings();
    // The value may rise above 200, the highest rating put in.
    EXPECT_EQ(c.manager_value, 233);
}

TEST_F(CoachTest, TrackRecordBands)
{
    // Seasons with a fixed winning percentage and no playoffs, position 3 in the
    // division: (pct - 0.45) * 100 points each.
    struct CASE
    {
        int32_t seasons;
        double pct;
        int32_t expected;
    } cases[] = {
        {0, 0.9, 0},   {1, 0.1, 1},   {2, 0.9, 2},   {3, 0.75, 8},  {7, 0.75, 10}, {3, 0.30, 5},
        {7, 0.30, 3},  {7, 0.40, 4},  {7, 0.45, 5},  {3, 0.45, 6},  {7, 0.50, 6},  {7, 0.55, 7},
        {3, 0.55, 7},  {7, 0.62, 8},  {7, 0.67, 9},  {3, 0.67, 8},
    };
    for (const CASE& c : cases)
    {
        COACH coach;
        // Under three seasons the result is just the number of seasons, whatever the percentage:
        // one season at 0.1 gives 1, two at 0.9 give 2. From three on the mean points decide, and
        // a short career is held nearer the middle: 30 points give 8 after three seasons but 10
        // after seven.
        for (int32_t i = 0; i < c.seasons; ++i)
        {
            TEAM_HISTORY* season = add_history_season(&coach.history, 0, 2000 + i, nullptr);
            season->record.pct = c.pct;
            season->position_in_division = 3;
        }
        EXPECT_EQ(coach.get_track_record(), c.expected) << c.seasons << " " << c.pct;
    }
    // Playoffs and a firing move the points.
    COACH coach;
    for (int32_t i = 0; i < 3; ++i)
    {
        TEAM_HISTORY* season = add_history_season(&coach.history, 0, 2000 + i, nullptr);
        season->record.pct = 0.45;
        season->won_playoffs = 1; // +20 each: mean 20 -> 8
    }
    EXPECT_EQ(coach.get_track_record(), 8);
    // The sum drops from 60 to 50, so a firing costs 10 points: 50 / 3 = 16.7.
    static_cast<TEAM_HISTORY*>(coach.history.items[0])->fired = 1; // mean 16.7 -> 7
    EXPECT_EQ(coach.get_track_record(), 7);
}

TEST_F(CoachTest, HistoryQueriesByLeague)
{
    COACH c;
    struct
    {
        int32_t league;
        int32_t year;
        int16_t w;
        int16_t l;
    } seasons[] = {{1, 2001, 90, 72}, {2, 2002, 60, 80}, {1, 2003, 81, 81}};
    for (const auto& s : seasons)
    {
        TEAM_HISTORY* season = add_history_season(&c.history, 3, s.year, nullptr);
        season->league_id = s.league;
        season->record.w = s.w;
        season->record.l = s.l;
        season->record.g = static_cast<int16_t>(s.w + s.l);
    }
    COACH_HISTORY_TOTALS totals;
    c.sum_history_record(&totals, 1);
    // Two seasons of 162 games in league 1; the league 2 season between them is left out.
    EXPECT_EQ(totals.g, 324);
    EXPECT_EQ(totals.w, 171);
    EXPECT_DOUBLE_EQ(totals.pct, 171.0 / 324.0);
    // League 0 means all leagues: 324 + 140 = 464.
    c.sum_history_record(&totals, 0);
    EXPECT_EQ(totals.g, 464);
    // The same totals object is used again, so each call has to start from zero. With no games the
    // percentage must be 0, not the result of a division by zero.
    c.sum_history_record(&totals, 9);
    EXPECT_EQ(totals.g, 0);
    EXPECT_EQ(totals.pct, 0.0);
    EXPECT_EQ(c.get_first_year_in_league(1), 2001);
    EXPECT_EQ(c.get_last_year_in_league(1), 2003);
    EXPECT_EQ(c.get_last_year_in_league(9), 0);
    EXPECT_EQ(c.count_seasons_in_league(2), 1);
    EXPECT_TRUE(c.has_history_in_league(2));
    EXPECT_FALSE(c.has_history_in_league(9));
}

// Records the row as "column=value" texts.
class RECORDING_ROW : public SQL_COLUMN_SETTER
{
  public:
    std::vector<std::string> columns;
    void set_long(const char* column, int32_t value) override { add(column, std::to_string(value)); }
    // A null text is recorded as empty, since a std::string can't be built from a null pointer.
    void set_text(const char* column, const char* text) override { add(column, text ? text : ""); }
    void set_short(const char* column, int16_t value) override { add(column, std::to_string(value)); }
    void set_date(const char* column, const CALENDAR_DATE& date) override
    {
        // Only the year is kept, which is enough to tell a set date from an unset one.
        add(column, date.is_set() ? std::to_string(date.get_year()) : "NULL");
    }
    // to_string treats the small integer types as int, so 7 is recorded as "7" and not as a
    // character.
    void set_uchar(const char* column, uint8_t value) override { add(column, std::to_string(value)); }
    void set_ushort(const char* column, uint16_t value) override { add(column, std::to_string(value)); }
    void set_ulong(const char* column, uint32_t value) override { add(column, std::to_string(value)); }
    void set_char(const char* column, int8_t value) override { add(column, std::to_string(value)); }
    void set_double(const char* column, double value) override { add(column, std::to_string(value)); }
    // Matches the name together with its "=", so one column name that begins with another can't
    // match by mistake. A missing column gives "?", which differs from both "NULL" and an empty
    // text.
    std::string find(const std::string& column) const
    {
        for (const std::string& entry : columns)
            if (entry.rfind(column + "=", 0) == 0)
                return entry.substr(column.size() + 1);
        return "?";
    }

  private:
    void add(const char* column, const std::string& value) { columns.push_back(std::string(column) + "=" + value); }
};

TEST_F(CoachTest, SqlRowConvertsTheSalaryAndTheExtension)
{
    database_test_paths::register_database_test_paths();
    DATABASE game("coach.lg");
    game.world = new WORLD();
    game.world->currency_factor = 1.5;
    // The conversion depends on the currency factor of the world in db. Up to the restore below
    // only EXPECT is used, because a failing ASSERT would return with db still pointing at this
    // local game.
    DATABASE* previous = db;
    db = &game;
    COACH c;
    fill_coach(c);
    c.contract_salary = 333333;
    RECORDING_ROW row;
    EXPECT_TRUE(c.sqldb_copy_values_into_table_object(&row));
    db = previous;
    EXPECT_EQ(row.columns.size(), 76u);
    EXPECT_EQ(row.columns.front(), "coach_id=12");
    EXPECT_EQ(row.find("contract_salary"), "500000"); // 499999.5 rounds away from zero
    // The extension is current-season money as well.
    EXPECT_EQ(row.find("contract_extension_salary"), "750000");
    // fill_coach sets no birth date.
    EXPECT_EQ(row.find("date_of_birth"), "NULL");
    EXPECT_EQ(row.find("heal_rest"), "117");
    EXPECT_EQ(row.find("shift_of"), "11");
    // The row ends with the current task; 40 is its length, while the queued tasks have 7 and 30.
    EXPECT_EQ(row.columns.back(), "days_left=40");
    EXPECT_TRUE(hooks.errors.empty());

    // Without a row the call must return false and report exactly one error through the hooks.
    EXPECT_FALSE(c.sqldb_copy_values_into_table_object(nullptr));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "COACH::sqldb_copy_values_into_table_object - empty table object");
}

TEST_F(CoachTest, RemapKeepsBirthplaceAndSecondNation)
{
    TEMPLATE_ID_MAP teams;
    // The new id comes first and the old one second: 5 becomes 50.
    teams.add_pair(50, 5);
    TEMPLATE_ID_MAP players;
    players.add_pair(4000, 400);
    TEMPLATE_ID_MAPS maps;
    maps.teams = &teams;
    maps.players = &players;
    COACH c;
    fill_coach(c);
    // Both get the number 5, which the team map does contain, so running either through that map
    // would turn it into 50.
    c.city_of_birth_id = 5;
    c.second_nation_id = 5;
    c.remap_ids(maps);
    EXPECT_EQ(c.team_id, 50);
    EXPECT_EQ(c.organization_id, 50);
    EXPECT_EQ(c.former_player_id, 4000);
    EXPECT_EQ(c.city_of_birth_id, 5);
    EXPECT_EQ(c.second_nation_id, 5);
    EXPECT_EQ(c.league_id, 2); // no league map
}
} // namespace coach_test
