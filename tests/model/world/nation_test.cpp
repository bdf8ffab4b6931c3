/*
 * These tests cover nations and their cities: the binary records, the derived totals, distances,
 * flag pictures and the shipped text tables. Record tests write a filled nation into a MESSAGE,
 * rewind it and read it into another object, in both byte orders, then damage or shorten the bytes
 * to see the read refuse them. Flag tests work in a temporary folder reached through a path
 * variable, and the table tests read the real data folder and check the tables against each other.
 * RECORDING_HOOKS collects reported errors, so a test can compare their text or require that there
 * were none.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/world/city.h"
#include "model/world/nation.h"
#include "platform/folder.h"
#include "platform/message.h"
#include "platform/text_file.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "util/csv_fields.h"
#include "util/random_numbers.h"

#include <map>
#include <set>
#include <vector>

namespace nation_test
{
// The city comes from new. Most callers hand it to a nation's list, and the one test that keeps it
// deletes it itself.
CITY* make_city(const char* name, const char* region, double latitude, double longitude, int32_t population,
                int32_t id)
{
    CITY* city = new CITY;
    city->name = name;
    city->region = region;
    city->latitude = latitude;
    city->longitude = longitude;
    city->population = population;
    city->city_id = id;
    return city;
}

// Gives the fields values that differ from one another where possible, so that two fields swapped
// in the record are noticed. One city has an empty region and one pool id is negative, which the
// record must carry too.
void fill_nation(NATION& nation)
{
    nation.nation_id = 8;
    nation.language_id = 2;
    nation.name = "Japan";
    nation.short_name = "Japan";
    nation.abbreviation = "JPN";
    nation.name_nationality = "Japanese";
    nation.continent_id = 4;
    nation.gender = 1;
    nation.baseball_quality = 4;
    for (int32_t i = 0; i < NATION_LANGUAGES; i++)
    {
        nation.language_ids[i] = 2 + i;
        nation.language_ids_pct[i] = 10 * (i + 1);
    }
    nation.language_pct_total = 150;
    nation.add_city(make_city("Tokyo", "Tokyo", 35.6762, 139.6503, 13960000, 1));
    nation.add_city(make_city("Osaka", "", 34.6937, 135.5023, 2750000, 2));
    nation.add_player_id(17);
    nation.add_player_id(-3); // ids are kept as they are, whatever they hold
    nation.ethnicity_pct[1] = 990;
    nation.ethnicity_pct[3] = 10;
    nation.ethnicity_pct[4] = 0;
}

// Leaves out the ethnic shares, which have a record and a round trip test of their own, and the
// derived population and quality total, which the caller checks against numbers.
void expect_same_nation(const NATION& a, const NATION& b)
{
    EXPECT_EQ(a.nation_id, b.nation_id);
    EXPECT_EQ(a.language_id, b.language_id);
    EXPECT_STREQ(a.name.c_str(), b.name.c_str());
    EXPECT_STREQ(a.short_name.c_str(), b.short_name.c_str());
    EXPECT_STREQ(a.abbreviation.c_str(), b.abbreviation.c_str());
    EXPECT_STREQ(a.name_nationality.c_str(), b.name_nationality.c_str());
    EXPECT_EQ(a.continent_id, b.continent_id);
    EXPECT_EQ(a.gender, b.gender);
    EXPECT_EQ(a.baseball_quality, b.baseball_quality);
    for (int32_t i = 0; i < NATION_LANGUAGES; i++)
    {
        EXPECT_EQ(a.language_ids[i], b.language_ids[i]);
        EXPECT_EQ(a.language_ids_pct[i], b.language_ids_pct[i]);
    }
    EXPECT_EQ(a.language_pct_total, b.language_pct_total);
    // The counts must agree before the loop, or get_city would be asked for a city that one side
    // lacks. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(a.cities.count, b.cities.count);
    for (int32_t i = 0; i < a.cities.count; i++)
    {
        const CITY* x = a.get_city(i);
        const CITY* y = b.get_city(i);
        EXPECT_EQ(x->city_id, y->city_id);
        EXPECT_STREQ(x->name.c_str(), y->name.c_str());
        EXPECT_STREQ(x->region.c_str(), y->region.c_str());
        // Exact equality is intended for these doubles: the record carries them without rounding,
        // so a tolerance would only hide a loss.
        EXPECT_EQ(x->latitude, y->latitude);
        EXPECT_EQ(x->longitude, y->longitude);
        EXPECT_EQ(x->population, y->population);
    }
    ASSERT_EQ(a.get_pool_size(), b.get_pool_size());
    for (int32_t i = 0; i < a.get_pool_size(); i++)
        EXPECT_EQ(a.get_pool_player_id(i), b.get_pool_player_id(i));
}

// A copy of the first `length` bytes of the message, in the same byte order.
void copy_prefix(const MESSAGE& source, int32_t length, MESSAGE& target)
{
    target.clear();
    // The bytes are copied raw and already stand in the order of the source. Without the same swap
    // setting the reader would take lengths and counts in reverse, and the test would fail for the
    // wrong reason.
    target.set_swap(source.get_swap());
    target.write(source.get_data(), length);
    target.set_position(0, false);
}

// The parameter is the swap setting of the message, 0 or 1, so each TEST_P below runs once per
// byte order.
class NationRecord : public ::testing::TestWithParam<int32_t>
{
};

TEST_P(NationRecord, RoundTripsAndRecomputesDerivedFields)
{
    NATION source;
    fill_nation(source);
    MESSAGE message;
    message.set_swap(GetParam());
    ASSERT_TRUE(source.put_to_data_device(&message));
    EXPECT_FALSE(message.has_failed());

    message.set_position(0, false);
    NATION target;
    target.population = 77; // stale values the read must replace
    target.add_player_id(99);
    ASSERT_TRUE(target.get_from_data_device(&message));
    expect_same_nation(source, target);
    // The sum comes from the cities and must replace the stale 77. In the same way the quality
    // total of 120 is the weight of baseball quality 4.
    EXPECT_EQ(target.population, 13960000 + 2750000);
    EXPECT_EQ(target.quality_total, 120);
    // The reader must end exactly at the end of the message. Stopping short or going past would
    // put whatever follows the record out of step.
    EXPECT_EQ(message.get_position(), message.get_size());

    // Written again, the read record gives the same bytes.
    MESSAGE again;
    again.set_swap(GetParam());
    ASSERT_TRUE(target.put_to_data_device(&again));
    EXPECT_TRUE(message.equals(again));
}

TEST_P(NationRecord, EveryTruncationFails)
{
    NATION source;
    fill_nation(source);
    MESSAGE message;
    message.set_swap(GetParam());
    ASSERT_TRUE(source.put_to_data_device(&message));
    RECORDING_HOOKS hooks;
    // Tries each length from 0 to one byte short of the full record, so a cut inside any field is
    // met, including one between two fields. A reader that ignores a single failed read would
    // return true for some length.
    for (int32_t length = 0; length < message.get_size(); length++)
    {
        MESSAGE prefix;
        copy_prefix(message, length, prefix);
        NATION target;
        EXPECT_FALSE(target.get_from_data_device(&prefix)) << "length " << length;
    }
}

TEST_P(NationRecord, Nations2RoundTrip)
{
    NATION source;
    source.nation_id = 5;
    const int32_t shares[NATION_ETHNIC_GROUPS] = {300, 0, 0, 80, 620};
    std::memcpy(source.ethnicity_pct, shares, sizeof(shares));
    MESSAGE message;
    message.set_swap(GetParam());
    ASSERT_TRUE(source.write_nations2_record(&message));
    // Four bytes for the nation id and four for each of the five shares: 4 + 5 * 4 = 24. The
    // prefix of 23 bytes below therefore cuts into the last share.
    EXPECT_EQ(message.get_size(), 24);
    message.set_position(0, false);
    NATION target;
    ASSERT_TRUE(target.read_nations2_record(&message));
    EXPECT_EQ(target.nation_id, 5);
    for (int32_t i = 0; i < NATION_ETHNIC_GROUPS; i++)
        EXPECT_EQ(target.ethnicity_pct[i], shares[i]);

    MESSAGE short_message;
    copy_prefix(message, 23, short_message);
    EXPECT_FALSE(target.read_nations2_record(&short_message));
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, NationRecord, ::testing::Values(0, 1));

TEST(NationRecord, SwappedBytesAreReversed)
{
    NATION nation;
    // Four different bytes make the order visible. The id opens the record, so the first byte is
    // the lowest one, 0x04, in plain order and the highest, 0x01, when swapped.
    nation.nation_id = 0x01020304;
    MESSAGE plain;
    MESSAGE swapped;
    swapped.set_swap(1);
    ASSERT_TRUE(nation.write_nations2_record(&plain));
    ASSERT_TRUE(nation.write_nations2_record(&swapped));
    EXPECT_EQ(plain.get_data()[0], 0x04);
    EXPECT_EQ(swapped.get_data()[0], 0x01);
}

TEST(NationRecord, DropsCitiesWithoutName)
{
    NATION source;
    fill_nation(source);
    // The population of 5000 shows whether a dropped city still counts: after the trip the nation
    // has two cities and the sum of just those two.
    CITY* nameless = make_city("", "Nowhere", 1.0, 1.0, 5000, 3);
    source.add_city(nameless);
    MESSAGE message;
    ASSERT_TRUE(source.put_to_data_device(&message));
    message.set_position(0, false);
    NATION target;
    ASSERT_TRUE(target.get_from_data_device(&message));
    EXPECT_EQ(target.cities.count, 2);
    EXPECT_EQ(target.population, 13960000 + 2750000);
}

// A nation record up to and including field 11, then the given city count.
void write_head_with_city_count(MESSAGE& message, int32_t city_count)
{
    NATION head;
    head.name = "X";
    head.abbreviation = "X";
    ASSERT_TRUE(head.put_to_data_device(&message));
    // The empty nation ends with two zero counts; replace them.
    message.set_position(-8, true);
    message.write_long(static_cast<uint32_t>(city_count));
    message.write_long(0);
    message.set_position(0, false);
}

TEST(NationRecord, BadCountsFailWithError)
{
    // A negative count, one far above what follows in the message, and the largest 32-bit value.
    // Each must be refused with a single error and leave the city list empty, so no loop or
    // allocation runs on the bad number.
    for (int32_t count : {-1, 1000, 0x7fffffff})
    {
        MESSAGE message;
        write_head_with_city_count(message, count);
        RECORDING_HOOKS hooks;
        NATION target;
        EXPECT_FALSE(target.get_from_data_device(&message)) << count;
        ASSERT_EQ(hooks.errors.size(), 1u) << count;
        EXPECT_EQ(hooks.errors[0], "NATION::get_from_data_device - bad city count");
        EXPECT_EQ(target.cities.count, 0);
    }
}

// world.dat of an older save, like an exchanged template, may hold a city population
// that is negative or cities that together pass what a nation holds: the nation is
// refused with the reason, where the sum would have overflowed. Sums up to the largest
// population still read.
TEST(NationRecord, PopulationsPastWhatANationHoldsAreRefused)
{
    struct CASE
    {
        std::vector<int32_t> populations;
        const char* error; // null: read
    };
    const CASE cases[] = {
        {{-1}, "NATION::get_from_data_device - the population -1 of a city of Japan is negative or takes the "
               "nation past 2147483647"},
        {{2147483647, 1}, "NATION::get_from_data_device - the population 1 of a city of Japan is negative or takes "
                          "the nation past 2147483647"},
        {{2000000000, 147483647}, nullptr},
        {{0, 5}, nullptr},
    };
    for (const CASE& c : cases)
    {
        NATION source;
        fill_nation(source);
        // Drops the two cities from fill_nation so that only the populations of the row add up.
        // The name stays Japan, which the expected error text contains.
        source.clear_cities();
        // Straight into the list: the record is written as a damaged or forged file holds it.
        int32_t id = 0;
        for (int32_t population : c.populations)
            source.cities.add(make_city("Town", "", 1.0, 1.0, population, ++id));
        MESSAGE message;
        ASSERT_TRUE(source.put_to_data_device(&message));
        message.set_position(0, false);
        RECORDING_HOOKS hooks;
        NATION target;
        const bool read = target.get_from_data_device(&message);
        EXPECT_EQ(read, c.error == nullptr) << c.populations.size();
        if (c.error != nullptr)
        {
            ASSERT_EQ(hooks.errors.size(), 1u);
            EXPECT_EQ(hooks.errors[0], c.error);
        }
        else
        {
            // Summed in 64 bits so that the expectation itself can't overflow. The row of
            // 2000000000 and 147483647 comes to exactly 2147483647, the largest value that still
            // fits.
            int64_t sum = 0;
            for (int32_t population : c.populations)
                sum += population;
            EXPECT_EQ(target.population, sum);
            EXPECT_EQ(target.cities.count, static_cast<int32_t>(c.populations.size()));
        }
    }
}

TEST(NationQuality, WeightsByProgramme)
{
    // The weights are far from even: a step from 4 to 5 more than quadruples the weight, while 2
    // and 1 are worth almost nothing.
    const int32_t expected[][2] = {{5, 500}, {4, 120}, {3, 90}, {2, 2}, {1, 1}};
    for (const auto& row : expected)
        EXPECT_EQ(NATION::get_quality_weight(row[0]), row[1]) << row[0];
    // Without a programme only a draw of 1 out of 1000 gives any weight.
    reset_random_generator();
    // The scripted draw replaces chance: 0 is the lowest draw and counts as the 1 out of 1000, and
    // the maximum lands at the other end. The generator is shared, so it is reset before and after
    // to keep scripted draws out of other tests.
    script_random_draws({0});
    EXPECT_EQ(NATION::get_quality_weight(0), 1);
    script_random_draws({RANDOM_DRAW_MAX});
    EXPECT_EQ(NATION::get_quality_weight(0), 0);
    reset_random_generator();
}

TEST(NationPool, RemovesEveryCellOfAnId)
{
    NATION nation;
    // The id 4 stands at the start, in the middle and at the end. All three go, and the remaining
    // ids keep their order, 9 before 7. Removing an id that isn't there changes nothing.
    for (int32_t id : {4, 9, 4, 7, 4})
        nation.add_player_id(id);
    nation.remove_player_id(4);
    ASSERT_EQ(nation.get_pool_size(), 2);
    EXPECT_EQ(nation.get_pool_player_id(0), 9);
    EXPECT_EQ(nation.get_pool_player_id(1), 7);
    nation.remove_player_id(12);
    EXPECT_EQ(nation.get_pool_size(), 2);
}

TEST(NationDefaults, EthnicSharesFallToLastGroup)
{
    // A new nation puts the full 1000 into the last group, so its shares already have the total
    // that the shipped nation table is checked for.
    NATION nation;
    EXPECT_EQ(nation.ethnicity_pct[4], 1000);
    EXPECT_EQ(nation.ethnicity_pct[0] + nation.ethnicity_pct[1] + nation.ethnicity_pct[2] +
                  nation.ethnicity_pct[3],
              0);
}

TEST(NationCityDistance, Cases)
{
    CITY new_york;
    new_york.latitude = 40.7128;
    new_york.longitude = -74.0060;
    CITY los_angeles;
    los_angeles.latitude = 34.0522;
    los_angeles.longitude = -118.2437;
    CITY chicago;
    chicago.latitude = 41.8781;
    chicago.longitude = -87.6298;
    CITY toronto;
    toronto.latitude = 43.6532;
    toronto.longitude = -79.3832;
    // A city without coordinates must give the unknown distance from either side, and even to
    // itself. Treating its position as a real one would yield a believable but wrong number.
    CITY nowhere; // no coordinates

    EXPECT_EQ(new_york.distance_to(&los_angeles), 2444);
    EXPECT_EQ(los_angeles.distance_to(&new_york), 2444);
    EXPECT_EQ(chicago.distance_to(&toronto), 435);
    EXPECT_EQ(new_york.distance_to(&new_york), 0);
    EXPECT_EQ(new_york.distance_to(&nowhere), CITY_UNKNOWN_DISTANCE);
    EXPECT_EQ(nowhere.distance_to(&new_york), CITY_UNKNOWN_DISTANCE);
    EXPECT_EQ(nowhere.distance_to(&nowhere), CITY_UNKNOWN_DISTANCE);
    EXPECT_EQ(new_york.distance_to(nullptr), CITY_UNKNOWN_DISTANCE);

    // Antipodes stay finite: the square root is held at 1.
    CITY north;
    north.latitude = 45.0;
    north.longitude = 10.0;
    CITY south;
    south.latitude = -45.0;
    south.longitude = -170.0;
    const int32_t far = north.distance_to(&south);
    EXPECT_GT(far, 12400);
    EXPECT_LE(far, 12430);
}

TEST(NationCityRecord, RoundTripsBothOrders)
{
    for (int32_t swap : {0, 1})
    {
        CITY* source = make_city("Santo Domingo", "Distrito Nacional", 18.4861, -69.9312, 1029110, 42);
        MESSAGE message;
        message.set_swap(swap);
        ASSERT_TRUE(source->put_to_data_device(&message));
        // Each text takes a length of four bytes and its characters without a terminator: 4 + 13
        // for the name and 4 + 17 for the region. With two doubles and two 32-bit numbers the
        // record is 62 bytes long.
        EXPECT_EQ(message.get_size(), 4 + 4 + 13 + 4 + 17 + 8 + 8 + 4);
        message.set_position(0, false);
        CITY target;
        ASSERT_TRUE(target.get_from_data_device(&message));
        EXPECT_STREQ(target.name.c_str(), "Santo Domingo");
        EXPECT_STREQ(target.region.c_str(), "Distrito Nacional");
        EXPECT_EQ(target.latitude, 18.4861);
        EXPECT_EQ(target.longitude, -69.9312);
        EXPECT_EQ(target.population, 1029110);
        EXPECT_EQ(target.city_id, 42);
        delete source;
    }
}
// Uses EXPECT because an ASSERT can't stand in a function that returns a value. A bad path is
// reported and the test carries on with the folder as it is.
FOLDER folder_at(const std::string& path)
{
    FOLDER folder;
    EXPECT_TRUE(folder.set_from_absolute_path(path.c_str())) << path;
    return folder;
}

class NationFlag : public ::testing::Test
{
  protected:
    std::string custom;
    RECORDING_HOOKS hooks;
    void SetUp() override
    {
        // Path variables are shared by the whole process. They are cleared first so that no
        // earlier setting is in the way, and again in TearDown so that the temporary folder does
        // not leak into later tests.
        reset_path_variables();
        custom = kwel_test::make_temp_folder("flags");
        set_path_variable("$MYCUSTDATA", folder_at(custom));
    }
    void TearDown() override { reset_path_variables(); }
};

TEST_F(NationFlag, LoadsByLowerCaseAbbreviation)
{
    FOLDER flags = folder_at(custom);
    // The true lets enter create the folder where it is missing, as it is here in a new temporary
    // folder. The import does not create folders, as the test of missing folders shows.
    ASSERT_TRUE(flags.enter("database", true));
    ASSERT_TRUE(flags.enter("nation_flags", true));
    // The width of 6 serves as a mark: finding it in the nation's flag later proves that this
    // picture was the one loaded.
    IMAGE picture(6, 4);
    ASSERT_TRUE(picture.save_png_file(&flags, "usa.png"));

    NATION nation;
    nation.abbreviation = "USA";
    EXPECT_TRUE(nation.import_flag_image());
    EXPECT_EQ(nation.flag.get_width(), 6);

    NATION unknown; // no file: false, quietly
    unknown.abbreviation = "XYZ";
    EXPECT_FALSE(unknown.import_flag_image());
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(NationFlag, MissingFoldersAreReported)
{
    NATION nation;
    nation.abbreviation = "USA";
    EXPECT_FALSE(nation.import_flag_image());
    // Creates only the first of the two levels, so the second import gets one step further and
    // complains about nation_flags. The order of the two recorded errors follows from that.
    FOLDER database = folder_at(custom);
    ASSERT_TRUE(database.enter("database", true));
    EXPECT_FALSE(nation.import_flag_image());
    ASSERT_EQ(hooks.errors.size(), 2u);
    EXPECT_EQ(hooks.errors[0], "NATION::import_flag_image - unable to move down into database directory");
    EXPECT_EQ(hooks.errors[1], "NATION::import_flag_image - unable to move down into nation_flags directory");
}

// Abbreviations come from exchanged league files: only their letters, digits, "_" and
// "-" make the flag's file name, so no abbreviation reaches a file outside the flag
// folder, a hidden file or another extension.
TEST_F(NationFlag, FileNameTakesOnlySafeCharacters)
{
    FOLDER flags = folder_at(custom);
    ASSERT_TRUE(flags.enter("database", true));
    // A picture with another width stands for the files that must not be reached: one lies a level
    // above the flags, and one is named with nothing but the extension. Loading either would show
    // up as a width of 9.
    IMAGE outside(9, 9);
    ASSERT_TRUE(outside.save_png_file(&flags, "secret.png"));
    ASSERT_TRUE(flags.enter("nation_flags", true));
    IMAGE picture(6, 4);
    ASSERT_TRUE(picture.save_png_file(&flags, "usa.png"));
    ASSERT_TRUE(picture.save_png_file(&flags, "a_b-2.png"));
    ASSERT_TRUE(outside.save_png_file(&flags, ".png"));

    struct CASE
    {
        const char* abbreviation;
        bool loads;
    };
    // Characters outside the permitted set are dropped and the rest is put in lower case: "U.S.A."
    // and "../USA" both become usa and load. "../secret" becomes secret, which the flag folder
    // lacks, and "usa.png/.." becomes usapng. Names with nothing left, such as "/" or "..", must
    // load no file, not even the one called ".png".
    const CASE cases[] = {
        {"USA", true}, {"U.S.A.", true}, {"../USA", true}, {"A_b-2", true},       {"../secret", false},
        {"..", false}, {"", false},      {"/", false},     {"usa.png/..", false}, {"\xc3\xa9", false},
    };
    for (const CASE& c : cases)
    {
        NATION nation;
        nation.abbreviation = c.abbreviation;
        EXPECT_EQ(nation.import_flag_image(), c.loads) << c.abbreviation;
        if (c.loads)
            EXPECT_EQ(nation.flag.get_width(), 6) << c.abbreviation;
        else
            EXPECT_FALSE(nation.flag.has_pixels()) << c.abbreviation;
    }
    EXPECT_TRUE(hooks.errors.empty());
}

// Each line of a shipped text database, with the trailing delimiter the field reader
// wants.
std::vector<KWEL_STRING> read_data_lines(const char* name)
{
    std::vector<KWEL_STRING> lines;
    FOLDER folder = folder_at(kwel_test::source_folder() + "/data/database");
    TEXT_FILE file;
    EXPECT_TRUE(folder.open_text_file_into(name, 0, false, &file)) << name;
    char line[TEXT_FILE_LINE_LIMIT];
    // The open check matters because a failed EXPECT above does not end the function. A missing
    // file is reported once and then yields an empty list.
    while (file.is_open() && file.read_line(line))
    {
        // A line longer than the buffer would arrive in pieces, and each piece would then be
        // parsed as a row of its own.
        EXPECT_TRUE(file.line_was_complete()) << name << ": " << line;
        KWEL_STRING text(line);
        text.append(",");
        lines.push_back(text);
    }
    file.close();
    return lines;
}

// Counts commas, which equals the number of fields because read_data_lines has added one at the
// end: "a,b" is stored as "a,b," and gives 2.
int32_t count_fields(const KWEL_STRING& line)
{
    int32_t count = 0;
    for (const char* c = line.c_str(); *c; c++)
        count += *c == ',';
    return count;
}

TEST(NationData, ShippedTablesAgree)
{
    // Ids and names are gathered from the nation table first, because the tables after it are
    // checked against them, some by id and one by name.
    std::map<int32_t, std::string> nations;
    std::set<std::string> nation_names;
    std::vector<KWEL_STRING> lines = read_data_lines("nations.txt");
    ASSERT_GT(lines.size(), 12u);
    for (size_t i = 1; i < lines.size(); i++) // the first line is the header
    {
        const KWEL_STRING& line = lines[i];
        // The highest field read below is number 19, counted from 0, so at least 20 must be there.
        // Extra fields are allowed.
        ASSERT_GE(count_fields(line), 20) << line.c_str();
        const int32_t id = get_csv_field_long(0, line, ",");
        KWEL_STRING name;
        KWEL_STRING abbreviation;
        ASSERT_TRUE(get_csv_field(1, line, name, ","));
        ASSERT_TRUE(get_csv_field(3, line, abbreviation, ","));
        // emplace leaves an existing entry alone and returns false in its second part, which is
        // how a repeated id is caught.
        EXPECT_TRUE(nations.emplace(id, name.c_str()).second) << "duplicate id " << id;
        nation_names.insert(name.c_str());
        int32_t language_total = 0;
        // Shares stand in every second field, 8, 10, 12 and 14, and must total 100. The five
        // ethnic shares follow one another in fields 15 to 19 and total 1000, so they count in
        // tenths of a percent.
        for (int32_t f = 8; f <= 14; f += 2)
            language_total += get_csv_field_long(f, line, ",");
        EXPECT_EQ(language_total, 100) << name.c_str();
        int32_t ethnic_total = 0;
        for (int32_t f = 15; f <= 19; f++)
            ethnic_total += get_csv_field_long(f, line, ",");
        EXPECT_EQ(ethnic_total, 1000) << name.c_str();
    }
    EXPECT_TRUE(nation_names.count("The United States"));

    std::map<int32_t, int32_t> cities_per_nation;
    for (const KWEL_STRING& line : read_data_lines("cities.txt"))
    {
        ASSERT_EQ(count_fields(line), 6) << line.c_str();
        const int32_t nation = get_csv_field_long(2, line, ",");
        EXPECT_TRUE(nations.count(nation)) << line.c_str();
        const double latitude = get_csv_field_double(4, line, ",");
        const double longitude = get_csv_field_double(5, line, ",");
        // A coordinate of exactly 0 fails here just like one out of range. The distance tests show
        // what is at stake: a city without coordinates has no usable distance.
        EXPECT_TRUE(latitude != 0.0 && latitude >= -90.0 && latitude <= 90.0) << line.c_str();
        EXPECT_TRUE(longitude != 0.0 && longitude >= -180.0 && longitude <= 180.0) << line.c_str();
        EXPECT_GT(get_csv_field_long(1, line, ","), 1000) << line.c_str();
        // A nation's first city creates its counter at 0. The lookup below does the same for a
        // nation without cities, which then fails with 0 instead of being passed over.
        cities_per_nation[nation]++;
    }
    // A league's teams need at least five cities of their nation.
    for (const auto& [id, name] : nations)
        EXPECT_GE(cities_per_nation[id], 5) << name;

    for (const KWEL_STRING& line : read_data_lines("cities2.txt"))
    {
        ASSERT_EQ(count_fields(line), 8) << line.c_str();
        KWEL_STRING nation;
        // This table refers to a nation by its name and not by its id, so it is looked up in the
        // set of names and a differing spelling counts as unknown.
        get_csv_field(4, line, nation, ",");
        EXPECT_TRUE(nation_names.count(nation.c_str())) << line.c_str();
    }

    std::set<int32_t> nations_with_climate;
    for (const KWEL_STRING& line : read_data_lines("weather.txt"))
    {
        // Lines that begin with a slash are remarks and hold no data.
        if (line.c_str()[0] == '/')
            continue;
        const int32_t nation = get_csv_field_long(0, line, ",");
        EXPECT_TRUE(nations.count(nation)) << line.c_str();
        KWEL_STRING city;
        KWEL_STRING region;
        // get_csv_field returns false for an empty field, so this picks the rows with neither city
        // nor region, which apply to the nation as a whole. A set is used because a nation may
        // have several such rows.
        if (!get_csv_field(1, line, city, ",") && !get_csv_field(2, line, region, ","))
            nations_with_climate.insert(nation);
    }
    // The ids in the set were checked to be known nations, so equal sizes mean that none of them
    // lacks a general climate row.
    EXPECT_EQ(nations_with_climate.size(), nations.size());
}

TEST(NationData, ShippedNamesAndInjuries)
{
    struct EXPECTED
    {
        const char* file;
        int32_t field;
        const char* text;
        size_t min_lines;
    };
    // Each row names a file, a field counted from 0, a text that some line must hold there, and
    // the fewest lines accepted. The sample text shows that the columns are where they are
    // expected, and the minimum catches an emptied or cut file.
    const EXPECTED cases[] = {
        {"first_names.txt", 0, "Joe", 30},
        {"names.txt", 0, "Unknown", 30},
        {"nick_names.txt", 0, "Lefty", 20},
        {"team_nick_names.txt", 0, "Comets", 30},
        {"ethnicities.txt", 1, "Spanish", 5},
        {"injuries.txt", 11, "undisclosed injury", 10},
        {"off_field_injuries.txt", 3, "left the team for personal reasons", 5},
    };
    for (const EXPECTED& c : cases)
    {
        std::vector<KWEL_STRING> lines = read_data_lines(c.file);
        EXPECT_GE(lines.size(), c.min_lines) << c.file;
        bool found = false;
        for (const KWEL_STRING& line : lines)
        {
            KWEL_STRING field;
            get_csv_field(c.field, line, field, ",");
            // One matching line is enough, and a later line without a match must not undo it, so
            // the earlier result is carried along.
            found = found || field.equals(c.text);
        }
        EXPECT_TRUE(found) << c.file << " lacks " << c.text;
    }
}
} // namespace nation_test
