/*
 * Exercises the ballpark model from four sides: stored records, geometry and factor classes,
 * default and random park generation, and weather and pictures. Record tests push a filled park
 * through an in-memory byte device and read it back, comparing fields, byte positions and failure
 * results. Generation tests queue raw random draws in the order in which the code consumes them,
 * then check that the queue is empty, so an added, dropped or reordered draw shows up as a
 * failure. The data version, the random generator, the open database and the registered test
 * folders are shared state, and the fixtures or tests that change them put them back. Weather
 * tests build on the team fixture and add a nation, a city and a park linked to the team by id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/world/city.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/teams/team.h"
#include "model/database/weather.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/image.h"
#include "tests/common/test_files.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/byte_buffer_device.h"
#include "util/random_numbers.h"

namespace park_test
{
using kwel_test::BYTE_BUFFER_DEVICE;

// The raw draw that makes get_random_number(n) answer k.
int32_t draw(int32_t k, int32_t n)
{
    // Splits the raw range into n equal slices and aims at the middle of slice k, so truncation to
    // an integer cannot push the draw into a neighbouring slice. For k = 1, n = 2 this is a
    // quarter of RANDOM_DRAW_MAX, for k = 2 three quarters.
    return static_cast<int32_t>((k - 0.5) / n * RANDOM_DRAW_MAX);
}
const int32_t HEADS = draw(1, 2);
const int32_t TAILS = draw(2, 2);

// Fixed size of a stored park: everything but the three texts' bytes.
constexpr int32_t STORED_SIZE_WITHOUT_TEXTS = 742;
// Bytes of the ball-location block, absent before data version 3.
constexpr int32_t BALL_LOCATION_BYTES = PARK_BALL_LOCATION_SLOTS * 4;

// A park with a distinct value in every stored field.
void fill_park(PARK& park)
{
    park.park_id = 12;
    park.deleted = 1;
    park.gender = 1;
    park.dimensions_x = 640;
    park.dimensions_y = 480;
    park.batter_left_x = 1;
    park.batter_left_y = 2;
    park.batter_right_x = 3;
    // The one negative coordinate, so the round trip also covers the sign of a 16-bit value.
    park.batter_right_y = -4;
    for (int i = 0; i < PARK_BASES; i++)
    {
        park.bases_x[i] = static_cast<int16_t>(10 + i);
        park.bases_y[i] = static_cast<int16_t>(20 + i);
    }
    for (int i = 0; i < PARK_POSITION_SLOTS; i++)
    {
        park.positions_x[i] = static_cast<int16_t>(30 + i);
        park.positions_y[i] = static_cast<int16_t>(40 + i);
    }
    for (int i = 0; i < PARK_BALL_LOCATION_SLOTS; i++)
    {
        // x starts at 100 and y at 300, so swapped axes or slots shifted by one change the bytes
        // that are read back.
        park.ball_location_x[i] = static_cast<int16_t>(100 + i);
        park.ball_location_y[i] = static_cast<int16_t>(300 + i);
    }
    // The eight factors rise by 0.01 in their stored order, which lets an offset probe tell them
    // apart. hr_r gets 1.07 and hr_l 1.08 because the right-handed value comes first in the
    // record.
    park.avg = 1.01;
    park.avg_l = 1.02;
    park.avg_r = 1.03;
    park.d = 1.04;
    park.t = 1.05;
    park.hr = 1.06;
    park.hr_r = 1.07;
    park.hr_l = 1.08;
    for (int m = 0; m < PARK_MONTHS; m++)
    {
        park.temperature[m] = static_cast<int16_t>(40 + m);
        park.rain[m] = static_cast<int16_t>(m * 2);
    }
    park.wind = 9;
    park.wind_direction = WIND_RIGHT_TO_LEFT;
    for (int i = 0; i < PARK_DIRECTIONS; i++)
    {
        park.distances[i] = static_cast<int16_t>(320 + i);
        park.wall_heights[i] = static_cast<int16_t>(8 + i);
    }
    // The lengths of the three texts, 12, 10 and 16 bytes, are used in the size check of the
    // round-trip test, so changing a text means changing that sum too.
    park.name = "Harbor Field";
    park.picture = "harbor.jpg";
    park.picture_night = "harbor_night.jpg";
    park.nation_id = 7;
    park.capacity = 41234;
    park.type = PARK_TYPE_RETRACTABLE_ROOF;
    park.foul_ground = 3;
    park.turf = true;
}

// Serializes the park into a fresh buffer and returns a copy of the bytes. A swap of 1 selects the
// other byte order.
std::vector<uint8_t> write_park(PARK& park, int32_t swap)
{
    BYTE_BUFFER_DEVICE device;
    device.set_swap(swap);
    // EXPECT rather than ASSERT, since gtest's fatal assertions can only be used in functions that
    // return void. After a failed write the caller still gets the bytes written so far.
    EXPECT_TRUE(park.put_to_data_device(&device));
    return device.bytes;
}

// Compares a sample from each group of fields, not the whole record. The round-trip test closes
// the gap by writing the copy again and comparing the bytes. The doubles are compared exactly
// because storing them must not change a bit.
void expect_same_stored_fields(const PARK& a, const PARK& b)
{
    EXPECT_EQ(a.park_id, b.park_id);
    EXPECT_EQ(a.deleted, b.deleted);
    EXPECT_EQ(a.gender, b.gender);
    EXPECT_EQ(a.dimensions_x, b.dimensions_x);
    EXPECT_EQ(a.batter_right_y, b.batter_right_y);
    EXPECT_EQ(0, std::memcmp(a.bases_y, b.bases_y, sizeof a.bases_y));
    EXPECT_EQ(0, std::memcmp(a.positions_x, b.positions_x, sizeof a.positions_x));
    EXPECT_EQ(0, std::memcmp(a.ball_location_y, b.ball_location_y, sizeof a.ball_location_y));
    EXPECT_EQ(a.avg_l, b.avg_l);
    EXPECT_EQ(a.hr_r, b.hr_r);
    EXPECT_EQ(a.hr_l, b.hr_l);
    EXPECT_EQ(0, std::memcmp(a.rain, b.rain, sizeof a.rain));
    EXPECT_EQ(a.wind_direction, b.wind_direction);
    EXPECT_EQ(0, std::memcmp(a.wall_heights, b.wall_heights, sizeof a.wall_heights));
    EXPECT_STREQ(a.name.c_str(), b.name.c_str());
    EXPECT_STREQ(a.picture_night.c_str(), b.picture_night.c_str());
    EXPECT_EQ(a.nation_id, b.nation_id);
    EXPECT_EQ(a.capacity, b.capacity);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.foul_ground, b.foul_ground);
    EXPECT_EQ(a.turf, b.turf);
}

class ParkRecord : public ::testing::Test
{
  protected:
    // The version test sets the global park_data_version to 2. Without this reset, later reads
    // through get_from_data_device would still expect the old layout.
    void TearDown() override { reset_park_data_version(); }
};

TEST_F(ParkRecord, NewParkIsEmpty)
{
    PARK park;
    EXPECT_EQ(park.park_id, 0);
    EXPECT_EQ(park.capacity, 0);
    EXPECT_EQ(park.avg, 0.0);
    EXPECT_FALSE(park.turf);
    EXPECT_EQ(park.name.length(), 0);
    EXPECT_FALSE(park.picture_image.has_pixels());
    // ASSERT stops at the first bad slot instead of reporting a failure for each one.
    for (int i = 0; i < PARK_BALL_LOCATION_SLOTS; i++)
        ASSERT_EQ(park.ball_location_x[i], 0) << i;
}

TEST_F(ParkRecord, RoundTripInBothByteOrdersAtTheGivenOffsets)
{
    for (int32_t swap : {0, 1})
    {
        PARK park;
        fill_park(park);
        std::vector<uint8_t> bytes = write_park(park, swap);
        // Byte lengths of the name, the day picture and the night picture set by fill_park, so the
        // record should take 742 + 38 = 780 bytes.
        const int32_t texts = 12 + 10 + 16;
        ASSERT_EQ(static_cast<int32_t>(bytes.size()), STORED_SIZE_WITHOUT_TEXTS + texts) << swap;

        // Spot checks of the layout: the factor block at 73 (avg first, hr_r before
        // hr_l) and the name's length at 217.
        BYTE_BUFFER_DEVICE probe(bytes, swap);
        double value = 0;
        // The expected offsets are written as plain numbers on purpose: a round trip alone would
        // still pass if reader and writer moved a field together, while files already on disk
        // would no longer load.
        probe.set_position(73, false);
        ASSERT_TRUE(probe.read_double(&value));
        EXPECT_EQ(value, 1.01);
        // Factor 6, counted from 0, is hr_r, at 73 + 48 = 121.
        probe.set_position(73 + 6 * 8, false);
        ASSERT_TRUE(probe.read_double(&value));
        EXPECT_EQ(value, 1.07);
        int32_t length = 0;
        probe.set_position(217, false);
        ASSERT_TRUE(probe.read_long(&length));
        EXPECT_EQ(length, 12);
        int16_t short_value = 0;
        // The pairs start at 21 with x before y, 4 bytes a base, so base 1 has its x at 25, where
        // fill_park put 10 + 1 = 11.
        probe.set_position(21 + 4, false); // bases_x[1], bases_y interleaved
        ASSERT_TRUE(probe.read_short(&short_value));
        EXPECT_EQ(short_value, 11);

        BYTE_BUFFER_DEVICE device(bytes, swap);
        PARK copy;
        ASSERT_TRUE(copy.get_from_data_device(&device));
        // The reader must stop exactly at the end of the record, or the next record in a file
        // would be read from the wrong place.
        EXPECT_EQ(device.position, static_cast<int32_t>(bytes.size()));
        expect_same_stored_fields(park, copy);
        // Writing the copy again must give identical bytes, which also covers the fields that the
        // comparison above leaves out.
        EXPECT_EQ(write_park(copy, swap), bytes);
    }
}

TEST_F(ParkRecord, VersionTwoGetsTheSurfaceTableAndConsumesTheReservedBytes)
{
    for (bool turf : {false, true})
    {
        PARK park;
        fill_park(park);
        park.turf = turf;
        // In the second pass the data version is still 2 here. That does no harm because the
        // writer uses the newest layout whatever the version, as the last check of the loop
        // confirms.
        std::vector<uint8_t> bytes = write_park(park, 0);
        // The version-2 layout: the same record without the ball-location block.
        std::vector<uint8_t> old_bytes(bytes.begin(), bytes.end() - PARK_RESERVED_BYTES - BALL_LOCATION_BYTES);
        // The ball locations sit directly before the reserved bytes, so cutting both off and
        // putting the reserved tail back yields the shorter old record.
        old_bytes.insert(old_bytes.end(), bytes.end() - PARK_RESERVED_BYTES, bytes.end());
        old_bytes.push_back(0x5A); // the next record's first byte must stay unread

        park_data_version = 2;
        BYTE_BUFFER_DEVICE device(old_bytes);
        PARK copy;
        ASSERT_TRUE(copy.get_from_data_device(&device));
        // One byte less than the buffer holds: the reserved bytes are consumed, the 0x5A marker is
        // not.
        EXPECT_EQ(device.position, static_cast<int32_t>(old_bytes.size()) - 1);
        // The table is picked by the surface stored in the same record, hence one pass with grass
        // and one with turf. Only the codes below PARK_HIT_LOCATIONS have an entry in it.
        for (int32_t code = 0; code < PARK_HIT_LOCATIONS; code++)
        {
            int16_t x = 0;
            int16_t y = 0;
            ASSERT_TRUE(PARK::get_default_ball_location(code, turf, &x, &y));
            ASSERT_EQ(copy.ball_location_x[code], x) << code;
            ASSERT_EQ(copy.ball_location_y[code], y) << code;
        }
        // Only the ball locations come from the table.
        EXPECT_EQ(copy.batter_left_x, 1);
        // Slot 5 as written by fill_park, 30 + 5.
        EXPECT_EQ(copy.positions_x[5], 35);
        // Written again it has the newest layout.
        EXPECT_EQ(static_cast<int32_t>(write_park(copy, 0).size()), static_cast<int32_t>(bytes.size()));
    }
}

TEST_F(ParkRecord, ZeroFallbackLocationIsRepairedOtherZerosKept)
{
    PARK park;
    fill_park(park);
    park.ball_location_x[PARK_HIT_LOCATION_FALLBACK] = 0;
    // With x at 0 and y at 5, a zero x alone is enough to trigger the repair, and the y must be
    // replaced along with it.
    park.ball_location_y[PARK_HIT_LOCATION_FALLBACK] = 5;
    // An ordinary slot with both coordinates at zero, which must come through unchanged.
    park.ball_location_x[10] = 0;
    park.ball_location_y[10] = 0;
    std::vector<uint8_t> bytes = write_park(park, 0);
    BYTE_BUFFER_DEVICE device(bytes);
    PARK copy;
    // read_record takes the version as an argument, so this test does not depend on the global
    // data version.
    ASSERT_TRUE(copy.read_record(&device, 3));
    EXPECT_EQ(copy.ball_location_x[PARK_HIT_LOCATION_FALLBACK], 332);
    EXPECT_EQ(copy.ball_location_y[PARK_HIT_LOCATION_FALLBACK], 448);
    EXPECT_EQ(copy.ball_location_x[10], 0);
    EXPECT_EQ(copy.ball_location_y[10], 0);
}

TEST_F(ParkRecord, TruncatedRecordAndFullDeviceFail)
{
    PARK park;
    fill_park(park);
    std::vector<uint8_t> bytes = write_park(park, 0);
    const int32_t size = static_cast<int32_t>(bytes.size());
    // The cuts fall at telling places: nothing at all, one byte before the factors at 73, inside
    // the fourth factor (97 to 104), one byte before the name's length at 217, three bytes into
    // that length, nine bytes into the name, one byte short of the end of the ball locations, and
    // just the last reserved byte missing.
    for (int32_t cut : {0, 4, 72, 100, 216, 220, 230, size - PARK_RESERVED_BYTES - 1, size - 1})
    {
        BYTE_BUFFER_DEVICE device(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
        PARK copy;
        EXPECT_FALSE(copy.get_from_data_device(&device)) << cut;
        // The device has to remember the failure as well, so code that looks only at the device
        // afterwards notices it too.
        EXPECT_TRUE(device.has_failed()) << cut;

        BYTE_BUFFER_DEVICE full;
        // The same sizes serve as a write limit, so the writer must report failure wherever the
        // space runs out, even on the last byte.
        full.limit = cut;
        EXPECT_FALSE(park.put_to_data_device(&full)) << cut;
    }
    // A stored text length that no file can hold fails instead of allocating.
    std::vector<uint8_t> corrupt(bytes);
    // Overwrites the name's length, low byte first, with 0x7FFFFFFF = 2147483647. It is the
    // largest positive value, so a test for negative lengths alone would let it through.
    corrupt[217] = 0xFF;
    corrupt[218] = 0xFF;
    corrupt[219] = 0xFF;
    corrupt[220] = 0x7F;
    BYTE_BUFFER_DEVICE device(corrupt);
    PARK copy;
    EXPECT_FALSE(copy.get_from_data_device(&device));
}

TEST(ParkFactorClass, BoundariesOfEachClass)
{
    // The classes are symmetric around neutral and each limit belongs to the milder class: 1.15 is
    // still 2 and 1.1501 is 3, while 0.88 is still -2 and 0.8799 is -3. Class 0 runs from 0.98 to
    // 1.03 with both ends included.
    const struct
    {
        double m;
        int32_t expected;
    } cases[] = {{1.1501, 3}, {1.15, 2},  {1.0801, 2}, {1.08, 1},  {1.0301, 1}, {1.03, 0},   {1.0, 0},
                 {0.98, 0},   {0.9799, -1}, {0.93, -1}, {0.9299, -2}, {0.88, -2}, {0.8799, -3}, {0.5, -3}};
    for (const auto& c : cases)
    {
        PARK park;
        // Both factors get the same value, so their mean is exactly that value and the limits can
        // be tested without rounding.
        park.avg = c.m;
        park.hr = c.m;
        EXPECT_EQ(park.get_park_factor_class(), c.expected) << c.m;
    }
    // The mean of the two factors decides, not either one.
    PARK park;
    // Taken alone, 1.2 would give class 3 and 0.8 class -3; their mean of 1.0 gives 0.
    park.avg = 1.2;
    park.hr = 0.8;
    EXPECT_EQ(park.get_park_factor_class(), 0);
}

TEST(ParkGeometry, DefaultSetForEachSurface)
{
    // Codes 3 and 49 appear with both surfaces, which shows that the two tables differ: code 3 has
    // x = 300 on grass and 308 on turf.
    const struct
    {
        bool turf;
        int32_t code;
        int16_t x;
        int16_t y;
        const char* label;
    } cases[] = {{false, 3, 300, 359, "15S"}, {true, 3, 308, 359, "15S"}, {false, 49, 0, 243, "7LD"},
                 {true, 49, 13, 245, "7LD"},  {false, 86, 332, 448, "2F"}, {true, 81, 173, 191, "W LC"}};
    for (const auto& c : cases)
    {
        PARK park;
        park.turf = c.turf;
        // Marker values in places that the defaults must not touch. They are set before the call
        // and checked after it.
        park.positions_x[0] = 77;
        park.dimensions_x = 640;
        park.ball_location_x[87] = 5;
        // With false, the batter, base and fielder positions are set together with the ball
        // locations. With true, only the ball locations change, as the park after the loop shows.
        park.set_default_geometry(false);
        EXPECT_EQ(park.ball_location_x[c.code], c.x) << c.code << c.turf;
        EXPECT_EQ(park.ball_location_y[c.code], c.y) << c.code << c.turf;
        EXPECT_STREQ(PARK::get_hit_location_label(c.code), c.label);
        EXPECT_EQ(park.batter_left_x, 350);
        EXPECT_EQ(park.batter_right_x, 167);
        EXPECT_EQ(park.bases_x[2], 79);
        EXPECT_EQ(park.positions_x[2], 276); // catcher
        EXPECT_EQ(park.positions_y[9], 198); // right field
        // Slot 0, the dimensions and the unused codes stay.
        EXPECT_EQ(park.positions_x[0], 77);
        EXPECT_EQ(park.dimensions_x, 640);
        EXPECT_EQ(park.ball_location_x[87], 5);
    }
    PARK park;
    // 9 is not the default of 350, so it would be lost if the positions were reset as well.
    park.batter_left_x = 9;
    park.set_default_geometry(true);
    EXPECT_EQ(park.batter_left_x, 9);
    EXPECT_EQ(park.ball_location_x[0], 356);
    // Codes outside the table, 87 at the top and -1 below zero, give an empty text and not a null
    // pointer, so a caller can use the result directly.
    EXPECT_STREQ(PARK::get_hit_location_label(87), "");
    EXPECT_STREQ(PARK::get_hit_location_label(-1), "");
}

// A game with one league (average attendance 28000) and its team.
class ParkWithTeam : public ::testing::Test
{
  protected:
    // Declared before the database because members are constructed in this order: the test paths
    // must be registered by the time the DATABASE constructor runs.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE database{"parks.lg"};
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    int32_t team_id = 0;

    void SetUp() override
    {
        // Drops whatever an earlier test left in the shared generator, so that each test starts
        // from the same state.
        reset_random_generator();
        database.world = new WORLD();
        league = new LEAGUE();
        league->league_id = 100;
        league->rules_average_attendance = 28000;
        database.world->leagues.add(league);
        team = new TEAM("Springfield", "SPR", "Isotopes");
        // The league id ties the team to the league above, whose average attendance feeds the
        // park's capacity.
        team->league_id = 100;
        team->nation_id = 1;
        // The tests use the id that add_team returns and do not assume a number.
        team_id = database.add_team(team, false);
    }
    void TearDown() override
    {
        reset_random_generator();
        database_test_paths::remove_database_test_paths();
    }
};

TEST_F(ParkWithTeam, DefaultParkWithoutTeam)
{
    // The only draw is for the wind. An answer of 4 out of 8 becomes direction 3, since directions
    // count from 0.
    script_random_draws({draw(4, 8)});
    PARK park;
    // Without a team the nation is cleared too, so the 5 has to turn into 0.
    park.nation_id = 5;
    park.init_default_park(0, &database);
    EXPECT_STREQ(park.name.c_str(), "Field of Dreams");
    EXPECT_EQ(park.nation_id, 0);
    EXPECT_EQ(park.capacity, 42000);
    EXPECT_EQ(park.wind_direction, 3);
    for (double factor : {park.avg, park.avg_l, park.avg_r, park.d, park.t, park.hr, park.hr_r, park.hr_l})
        EXPECT_EQ(factor, 1.0);
    const int16_t distances[PARK_DIRECTIONS] = {320, 340, 385, 405, 370, 330, 315};
    for (int i = 0; i < PARK_DIRECTIONS; i++)
    {
        EXPECT_EQ(park.distances[i], distances[i]);
        EXPECT_EQ(park.wall_heights[i], 8);
    }
    EXPECT_STREQ(park.picture.c_str(), "default_grass.jpg");
    EXPECT_STREQ(park.picture_night.c_str(), "default_grass.jpg");
    EXPECT_EQ(park.ball_location_x[3], 300); // the grass table
    EXPECT_EQ(park.positions_x[1], 272);
    EXPECT_EQ(count_scripted_random_draws(), 0);
}

TEST_F(ParkWithTeam, DefaultParkNameAndCapacityFromTheTeam)
{
    // The first HEADS picks the name form, so the number of TAILS before it selects the entry.
    // Four TAILS put the nickname in front of the name the park already had. Capacity is 1.5 times
    // the average attendance: 28700 gives 43050, then 43000. A result of 0 falls back to 42000,
    // which 28000 also gives, so only the 28700 case proves that the league's figure is used.
    const struct
    {
        std::vector<int32_t> flips;
        uint32_t attendance;
        const char* name;
        int32_t capacity;
    } cases[] = {
        {{HEADS}, 28000, "Isotopes Ballpark", 42000},
        {{TAILS, HEADS}, 28700, "Isotopes Grounds", 43000}, // 43050 cut to thousands
        {{TAILS, TAILS, HEADS}, 600, "Isotopes Stadium", 42000}, // 900 cuts to 0
        {{TAILS, TAILS, TAILS, HEADS}, 28000, "Isotopes Fields", 42000},
        {{TAILS, TAILS, TAILS, TAILS}, 28000, "Isotopes Old Yard", 42000}, // the current name
    };
    for (const auto& c : cases)
    {
        league->rules_average_attendance = c.attendance;
        // The wind is drawn before the name, so its draw has to stand first.
        std::vector<int32_t> draws{draw(1, 8)};
        draws.insert(draws.end(), c.flips.begin(), c.flips.end());
        script_random_draws(draws);
        PARK park;
        park.name = "Old Yard";
        park.init_default_park(team_id, &database);
        EXPECT_STREQ(park.name.c_str(), c.name);
        EXPECT_EQ(park.capacity, c.capacity) << c.attendance;
        EXPECT_EQ(count_scripted_random_draws(), 0) << c.name;
    }
}

TEST_F(ParkWithTeam, DefaultParkUsesTheOpenGameWhenNoDatabaseIsGiven)
{
    // db is a global pointer. It is put back before the checks, and nothing in between can leave
    // the test early, so it cannot go on pointing at this fixture's database after the fixture is
    // gone.
    DATABASE* saved = db;
    db = &database;
    script_random_draws({draw(1, 8), HEADS});
    PARK park;
    park.init_default_park(team_id);
    db = saved;
    EXPECT_STREQ(park.name.c_str(), "Isotopes Ballpark");
    EXPECT_EQ(park.capacity, 42000);
}

TEST_F(ParkWithTeam, RandomSymmetricDomeWithoutTeam)
{
    // The queue must follow the generator's order of draws exactly. With no team there is no draw
    // for capacity or name, and this symmetric shape needs none for the walls.
    std::vector<int32_t> draws = {draw(1, 3), TAILS,                                  // shape 0
                                  draw(1, 5), draw(5, 5), draw(2, 5), draw(4, 5)};      // side factors
    for (int i = 0; i < PARK_DIRECTIONS; i++)
        draws.push_back(draw(1, 10));                                                   // distances
    draws.insert(draws.end(), {draw(2, 4),                                              // no deep center
                               draw(1, 10), draw(10, 10),                               // d, t
                               draw(1, 3), draw(1, 3),                                  // a dome
                               draw(5, 8),                                              // surface roll
                               draw(8, 8)});                                            // wind
    script_random_draws(draws);
    PARK park;
    park.generate_random_park(0, 3, 3, 3, 3, true, &database);
    EXPECT_EQ(count_scripted_random_draws(), 0);

    EXPECT_EQ(park.capacity, 42000);
    // A side draw k out of 5 shifts its factor by (k - 3) x 0.01. The draws 1, 5, 2 and 4 give
    // -0.02, +0.02, -0.01 and +0.01 around 1.0.
    EXPECT_NEAR(park.avg_l, 0.98, 1e-9);
    EXPECT_NEAR(park.avg_r, 1.02, 1e-9);
    EXPECT_NEAR(park.hr_l, 0.99, 1e-9);
    EXPECT_NEAR(park.hr_r, 1.01, 1e-9);
    // The overall factor weighs left at 0.35 and right at 0.65: 0.343 + 0.663 = 1.006.
    EXPECT_NEAR(park.avg, 0.35 * 0.98 + 0.65 * 1.02, 1e-9);
    EXPECT_NEAR(park.hr, 0.35 * 0.99 + 0.65 * 1.01, 1e-9);
    const int16_t distances[PARK_DIRECTIONS] = {326, 357, 396, 422, 391, 352, 321};
    for (int i = 0; i < PARK_DIRECTIONS; i++)
    {
        EXPECT_EQ(park.distances[i], distances[i]) << i;
        EXPECT_EQ(park.wall_heights[i], 9) << i; // round(4.5) + 4
    }
    // The lowest and highest draws of d and t, plus the turf bonus of a dome.
    EXPECT_NEAR(park.d, 0.948 + 0.15, 1e-9);
    EXPECT_NEAR(park.t, 1.04 + 0.25, 1e-9);
    EXPECT_EQ(park.type, PARK_TYPE_DOME);
    EXPECT_TRUE(park.turf);
    EXPECT_STREQ(park.picture.c_str(), "default_turf.jpg");
    EXPECT_STREQ(park.picture_night.c_str(), "default_turf.jpg");
    EXPECT_EQ(park.wind_direction, 7);
    EXPECT_STREQ(park.name.c_str(), "Field of Dreams");
    EXPECT_EQ(park.ball_location_x[3], 308); // the turf table
}

TEST_F(ParkWithTeam, RandomParkShortToRightWithDeepCenter)
{
    league->rules_average_attendance = 30000;
    // With a team in a league, the capacity is drawn before anything else, which moves the rest of
    // the queue back by one.
    std::vector<int32_t> draws = {draw(2, 3),                                      // capacity
                                  draw(2, 3), TAILS,                               // shape 1
                                  draw(3, 5), draw(3, 5), draw(3, 5), draw(3, 5)};
    for (int i = 0; i < PARK_DIRECTIONS; i++)
        draws.push_back(draw(1, 10));
    // Unlike the symmetric shape, this one spends ten more draws on its walls before the
    // deep-center roll.
    draws.insert(draws.end(), {draw(1, 5), draw(1, 7), draw(1, 5), draw(1, 5), draw(1, 7), draw(1, 5),
                               HEADS, HEADS, HEADS, draw(3, 3),                    // walls
                               draw(1, 4), draw(1, 3),                             // deep center
                               draw(6, 10), draw(6, 10),                           // d, t
                               draw(2, 3),                                         // open
                               draw(2, 8),                                         // grass
                               draw(1, 8),                                         // wind
                               TAILS, HEADS});                                     // name form 2
    script_random_draws(draws);
    PARK park;
    park.generate_random_park(team_id, 3, 3, 3, 3, false, &database);
    EXPECT_EQ(count_scripted_random_draws(), 0);

    // Not cut to whole thousands, in contrast to init_default_park.
    EXPECT_EQ(park.capacity, 44100); // 30000 x 1.47
    // Both left factors start from 1.09 and both right ones from 0.955. The side draws of 3 add
    // nothing, so what remains is a shift shared by both sides: +0.01 for avg and -0.02 for hr.
    EXPECT_NEAR(park.avg_l, 1.09 + 0.01, 1e-9);
    EXPECT_NEAR(park.avg_r, 0.955 + 0.01, 1e-9);
    EXPECT_NEAR(park.hr_l, 1.09 - 0.02, 1e-9);
    EXPECT_NEAR(park.hr_r, 0.955 - 0.02, 1e-9);
    // The distance draws are the same as in the symmetric test, so the shape's effect is visible:
    // the first three values are 6 longer (326 to 332), the last three 6 shorter (321 to 315), and
    // the middle one stays at 422.
    const int16_t distances[PARK_DIRECTIONS] = {332, 363, 402, 422, 385, 346, 315};
    const int16_t walls[PARK_DIRECTIONS] = {17, 17, 13, 13, 6, 6, 6};
    for (int i = 0; i < PARK_DIRECTIONS; i++)
    {
        EXPECT_EQ(park.distances[i], distances[i]) << i;
        EXPECT_EQ(park.wall_heights[i], walls[i]) << i;
    }
    // Draw 6 out of 10: 0.948 + 0.05 for d and 0.95 + 0.05 for t.
    EXPECT_NEAR(park.d, 0.998, 1e-9);
    EXPECT_NEAR(park.t, 1.0, 1e-9);
    EXPECT_EQ(park.type, PARK_TYPE_OPEN);
    EXPECT_FALSE(park.turf);
    EXPECT_STREQ(park.picture.c_str(), "default_grass.jpg");
    EXPECT_EQ(park.wind_direction, 0);
    // The random park has its own list of name forms: TAILS, HEADS gives "Grounds" in
    // init_default_park but this form with the city's name here.
    EXPECT_STREQ(park.name.c_str(), "Ballpark of Springfield");
    EXPECT_EQ(park.ball_location_x[3], 0); // no coordinates asked for
}

TEST_F(ParkWithTeam, RandomizingANamedTurfParkKeepsItsIdentity)
{
    // Only shape, side factors, distances, center and the d and t rolls are queued. Any further
    // draw would mean that the generator is replacing something the park should keep.
    std::vector<int32_t> draws = {draw(1, 3), HEADS, draw(3, 5), draw(3, 5), draw(3, 5), draw(3, 5)};
    for (int i = 0; i < PARK_DIRECTIONS; i++)
        draws.push_back(draw(5, 10));
    draws.insert(draws.end(), {draw(2, 4), draw(6, 10), draw(6, 10)});
    script_random_draws(draws);
    PARK park;
    park.name = "Old Yard";
    park.type = PARK_TYPE_RETRACTABLE_ROOF;
    park.turf = true;
    park.picture = "yard.jpg";
    park.wind_direction = 4;
    park.capacity = 25000;
    park.generate_random_park(team_id, 0, 3, 3, 3, false, &database);
    EXPECT_EQ(count_scripted_random_draws(), 0); // no capacity, type, surface, wind or name draw
    EXPECT_STREQ(park.name.c_str(), "Old Yard");
    EXPECT_EQ(park.type, PARK_TYPE_RETRACTABLE_ROOF);
    EXPECT_STREQ(park.picture.c_str(), "yard.jpg");
    EXPECT_EQ(park.wind_direction, 4);
    EXPECT_EQ(park.capacity, 25000);
    // The turf bonus is added even though the surface was set beforehand and not rolled.
    EXPECT_NEAR(park.d, 0.998 + 0.15, 1e-9);
    EXPECT_NEAR(park.t, 1.0 + 0.25, 1e-9);
}

TEST_F(ParkWithTeam, RandomParksKeepTheirInvariants)
{
    league->rules_average_attendance = 10000;
    // A fixed seed makes the 400 parks the same on every run, so a failure can be repeated.
    seed_random_generator(4242);
    for (int i = 0; i < 400; i++)
    {
        PARK park;
        // Kept in variables because the range check at the end of the loop depends on them.
        // Separate statements also fix the order of the draws, which C++ leaves open between the
        // arguments of one call.
        const int32_t h = get_random_number(5);
        const int32_t s = get_random_number(5);
        park.generate_random_park(team_id, 1, h, s, get_random_number(5), true, &database);
        ASSERT_NEAR(park.avg, 0.35 * park.avg_l + 0.65 * park.avg_r, 1e-12);
        ASSERT_NEAR(park.hr, 0.35 * park.hr_l + 0.65 * park.hr_r, 1e-12);
        ASSERT_LT(park.capacity, 30000);
        ASSERT_EQ(park.type, PARK_TYPE_OPEN); // too small for a roof
        ASSERT_STREQ(park.picture.c_str(), park.turf ? "default_turf.jpg" : "default_grass.jpg");
        ASSERT_GE(park.wind_direction, 0);
        ASSERT_LE(park.wind_direction, 7);
        ASSERT_GT(park.name.length(), 0);
        if (h == 3 && s == 3)
        {
            // Middle levels: d and t within their spread (plus the turf bonus).
            const double bonus_d = park.turf ? 0.15 : 0.0;
            const double bonus_t = park.turf ? 0.25 : 0.0;
            // The limits are the results of the lowest and highest of ten draws, 0.948 to 1.038
            // for d. The 1e-9 allows for rounding when the bonus is added.
            ASSERT_GE(park.d, 0.948 + bonus_d - 1e-9);
            ASSERT_LE(park.d, 1.038 + bonus_d + 1e-9);
            ASSERT_GE(park.t, 0.95 + bonus_t - 1e-9);
            ASSERT_LE(park.t, 1.04 + bonus_t + 1e-9);
        }
    }
}

// Weather: the team of park 1 plays in Springfield, region "Il", nation 1.
class ParkWeather : public ParkWithTeam
{
  protected:
    // A separate object from the park stored in the database. Only the shared id links it to the
    // team.
    PARK park;

    void SetUp() override
    {
        // The base class must run first: it creates the world and the team that the lines below
        // use.
        ParkWithTeam::SetUp();
        NATION* nation = new NATION();
        nation->nation_id = 1;
        nation->name = "Freedonia";
        CITY* city = new CITY();
        city->city_id = 5;
        city->nation_id = 1;
        city->name = "Springfield";
        city->region = "Il";
        nation->cities.add(city);
        database.world->nations.add(nation);
        team->city_id = 5;
        park.park_id = database.add_park(new PARK()); // a park in slot 1, so ids match
        team->park_id = park.park_id;
    }

    // A weather record told apart by its wind.
    void add_weather(int32_t nation, const char* city, const char* region, int16_t wind)
    {
        WEATHER* record = new WEATHER();
        record->nation_id = nation;
        record->city = city;
        record->region = region;
        record->wind = wind;
        for (int m = 0; m < WEATHER_MONTHS; m++)
        {
            // Temperature and rain are derived from the wind, so each expected value follows from
            // the one number in the case table. Wind 2 gives 31 in the last month: 20 + 11.
            record->temperature[m] = static_cast<int16_t>(wind * 10 + m);
            record->rain[m] = wind;
        }
        database.add_weather(record);
    }
};

TEST_F(ParkWeather, BestFittingRecordIsCopied)
{
    struct RECORD
    {
        int32_t nation;
        const char* city;
        const char* region;
        int16_t wind;
        bool deleted;
    };
    // Records of the park's own nation come first. Among them the first that matches the region,
    // with the same city or with none, wins even over a later exact match. Next comes a matching
    // city in another region, the last such record winning, and then the nation's entry without
    // city and region. If nothing fits, the last record in the list is taken, whatever its nation.
    // Case is ignored in the names, and a deleted record still counts.
    const struct
    {
        std::vector<RECORD> records;
        int32_t city_id;
        int16_t expected_wind;
    } cases[] = {
        {{{1, "", "", 1, false}, {1, "SPRINGFIELD", "IL", 2, false}, {1, "", "IL", 3, false}}, 5, 2},
        {{{1, "", "", 1, false}, {1, "", "il", 3, false}, {1, "springfield", "il", 2, false}}, 5, 3},
        {{{1, "SPRINGFIELD", "MO", 4, false}, {1, "", "", 1, false}}, 5, 4},
        {{{1, "SPRINGFIELD", "MO", 4, false}, {1, "", "IL", 3, false}}, 5, 3},
        {{{1, "Springfield", "MO", 4, false}, {1, "SPRINGFIELD", "OH", 5, false}}, 5, 5},
        {{{2, "SPRINGFIELD", "IL", 6, false}, {1, "", "", 1, false}, {2, "", "", 7, false}}, 5, 1},
        {{{2, "", "", 6, false}, {3, "", "", 7, false}}, 5, 7},
        {{{1, "SPRINGFIELD", "IL", 8, true}, {1, "", "", 1, false}}, 5, 8},
        // Without a city only the nation's default fits, else the last record.
        {{{1, "SPRINGFIELD", "IL", 2, false}, {1, "", "", 1, false}, {2, "", "", 7, false}}, 0, 1},
        {{{1, "SPRINGFIELD", "IL", 2, false}, {1, "", "IL", 3, false}, {2, "", "", 7, false}}, 0, 7},
        {{{1, "SPRINGFIELD", "IL", 2, false}, {1, "", "", 1, false}}, 99, 1}, // unknown city
    };
    for (const auto& c : cases)
    {
        // Empties the list so that records from the previous case cannot win.
        database.free_weather();
        for (const RECORD& r : c.records)
            add_weather(r.nation, r.city, r.region, r.wind);
        // Flagged afterwards: the next add would take a deleted record's slot.
        for (size_t i = 0; i < c.records.size(); i++)
            static_cast<WEATHER*>(database.weather.items[i])->deleted = c.records[i].deleted;
        team->city_id = c.city_id;
        // No record has a wind of -1, so a call that copies nothing cannot pass.
        park.wind = -1;
        park.assign_weather(&database);
        EXPECT_EQ(park.wind, c.expected_wind) << c.records.size() << " city " << c.city_id;
        EXPECT_EQ(park.temperature[11], c.expected_wind * 10 + 11);
        EXPECT_EQ(park.rain[0], c.expected_wind);
    }
}

TEST_F(ParkWeather, DomeGetsIndoorClimate)
{
    // A perfectly matching record is present, so the values below show that the dome overrides it.
    add_weather(1, "SPRINGFIELD", "IL", 12);
    park.type = PARK_TYPE_DOME;
    park.wind_direction = 5;
    park.assign_weather(&database);
    for (int m = 0; m < PARK_MONTHS; m++)
    {
        EXPECT_EQ(park.temperature[m], 75);
        EXPECT_EQ(park.rain[m], 0);
    }
    EXPECT_EQ(park.wind, 0);
    EXPECT_EQ(park.wind_direction, 0);
}

TEST_F(ParkWeather, ParkWithoutTeamOrRecordsChangesOnlyTheWind)
{
    // Two separate reasons for having no weather: first a record exists but no team plays in the
    // park, then the team is there but the list is empty.
    for (bool with_team : {false, true})
    {
        database.free_weather();
        if (!with_team)
        {
            add_weather(1, "", "", 3);
            team->park_id = 0;
        }
        else
            team->park_id = park.park_id; // but the weather list is empty
        park.wind = 33;
        park.temperature[0] = 44;
        // The direction is drawn even when no record can be copied: 3 out of 8 gives 2. The wind's
        // strength, the 33 set above, stays.
        script_random_draws({draw(3, 8)});
        park.assign_weather(&database);
        EXPECT_EQ(park.wind_direction, 2);
        EXPECT_EQ(park.wind, 33);
        EXPECT_EQ(park.temperature[0], 44);
    }
}

class ParkPicture : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    PARK park;

    void TearDown() override { database_test_paths::remove_database_test_paths(); }

    // Writes a real JPEG through the game's own file and image classes. An ASSERT that fails in
    // here leaves only this helper, and the calling test goes on.
    void write_jpeg(const std::string& folder_path, const char* name, int16_t width, int16_t height)
    {
        FOLDER folder = kwel_test::folder_at(folder_path);
        IMAGE image(width, height);
        DATA_FILE* file = folder.open_data_file(name, DATA_FILE_CREATE, 0);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(image.save_jpeg(file, 90));
        ASSERT_TRUE(close_data_file(file));
    }
};

TEST_F(ParkPicture, LoadsDayOrNightPictureFromTheBallparksFolder)
{
    // The two sizes differ, so the width alone tells which picture was loaded.
    write_jpeg(paths.custom + "/ballparks", "day.jpg", 8, 6);
    write_jpeg(paths.custom + "/ballparks", "night.jpg", 4, 2);
    park.picture = "day.jpg";
    park.picture_night = "night.jpg";
    ASSERT_TRUE(park.load_picture(false));
    EXPECT_EQ(park.picture_image.get_width(), 8);
    ASSERT_TRUE(park.load_picture(true));
    EXPECT_EQ(park.picture_image.get_width(), 4);
    EXPECT_EQ(park.picture_image.get_height(), 2);
}

TEST_F(ParkPicture, RefusedMissingOrBrokenPicturesLeaveTheImage)
{
    write_jpeg(paths.custom + "/ballparks", "day.jpg", 8, 6);
    // Pictures outside the ballparks folder that a crafted name could reach.
    write_jpeg(paths.custom, "outside.jpg", 3, 3);
    write_jpeg(paths.custom + "/ballparks/sub", "inner.jpg", 3, 3);
    write_jpeg(paths.custom + "/ballparks", ".hidden.jpg", 3, 3);
    kwel_test::write_file(paths.custom + "/ballparks/broken.jpg", "not a picture at all");
    // Loads a valid 8 x 6 picture first, so the loop can tell that a failed load keeps the old
    // image.
    park.picture = "day.jpg";
    ASSERT_TRUE(park.load_picture(false));

    // Held in a named string because the array below stores only its character pointer.
    const std::string absolute = paths.custom + "/outside.jpg";
    // Covers a parent path, subfolders with either kind of slash, an absolute path, the dot names,
    // an empty name and a hidden file. The last two are plain names that fail later, one because
    // the file is missing and one because its content is no JPEG.
    const char* names[] = {"../outside.jpg", "sub/inner.jpg", absolute.c_str(),
                           "..",             ".",             "",
                           ".hidden.jpg",    "sub\\inner.jpg", "missing.jpg",
                           "broken.jpg"};
    for (const char* name : names)
    {
        park.picture_night = name;
        EXPECT_FALSE(park.load_picture(true)) << name;
        EXPECT_EQ(park.picture_image.get_width(), 8) << name;
        EXPECT_EQ(park.picture_image.get_height(), 6) << name;
    }
}
} // namespace park_test
