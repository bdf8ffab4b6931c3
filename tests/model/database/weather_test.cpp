/*
 * Checks how a WEATHER record is filled from three sources: one comma-separated text line, a
 * binary MESSAGE, and a whole text file read into a PTRARRAY. The text tests build their lines
 * with fields(), whose numbered values show which member each field lands in. The file tests
 * collect heap records in a WEATHER_LIST, which frees them on every way out, including an early
 * return from a failed ASSERT.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/database/weather.h"
#include "platform/folder.h"
#include "platform/message.h"
#include "platform/ptrarray.h"
#include "tests/common/test_support.h"

namespace weather_test
{
// Frees the records an array holds when the test ends.
struct WEATHER_LIST
{
    PTRARRAY records{10};
    ~WEATHER_LIST()
    {
        // The array holds untyped pointers, so the cast is needed for delete to run the WEATHER
        // destructor.
        for (int32_t i = 0; i < records.count; i++)
            delete static_cast<WEATHER*>(records.items[i]);
        records.clear();
    }
    // No range check: callers must keep i below records.count, which the tests assert first.
    WEATHER* at(int32_t i) const { return static_cast<WEATHER*>(records.items[i]); }
};

// Builds a line of count fields in which each field after the first holds its own index: fields(4)
// gives "3,1,2,3". A test can thus read a field's position from its value.
std::string fields(int32_t count, const char* first = "3")
{
    std::string line = first;
    for (int32_t i = 1; i < count; i++)
        line += "," + std::to_string(i);
    return line;
}

TEST(WeatherTextLine, FieldCounts)
{
    struct CASE
    {
        std::string line;
        bool accepted;
    };
    // 28 fields are the minimum: nation, city, region, wind, 12 temperatures and 12 rain values. A
    // surplus field is accepted, while a first field that is empty or starts with // refuses the
    // line even when the count is right.
    const CASE cases[] = {
        {fields(28), true},
        {fields(27), false},
        {fields(29), true},
        {fields(28, "//3"), false},
        {fields(28, ""), false},
        {"", false},
        {"not,a,weather,line", false},
    };
    for (const CASE& c : cases)
    {
        WEATHER record;
        // A marker that none of the lines carries: the generated ones have 3 as wind, so 77
        // survives only if the parser stores nothing before it refuses.
        record.wind = 77;
        EXPECT_EQ(record.set_from_text_line(c.line.c_str()), c.accepted) << c.line;
        if (!c.accepted)
        {
            EXPECT_EQ(record.wind, 77) << "a refused line changes nothing: " << c.line;
        }
    }
}

TEST(WeatherTextLine, FieldsLandInOrder)
{
    WEATHER record;
    ASSERT_TRUE(record.set_from_text_line(fields(29).c_str()));
    EXPECT_EQ(record.nation_id, 3);
    EXPECT_STREQ(record.city.c_str(), "1");
    EXPECT_STREQ(record.region.c_str(), "2");
    EXPECT_EQ(record.wind, 3);
    for (int32_t m = 0; m < WEATHER_MONTHS; m++)
    {
        // Temperatures take fields 4 to 15 and rain fields 16 to 27, so December's rain is 16 + 11
        // = 27.
        EXPECT_EQ(record.temperature[m], 4 + m);
        EXPECT_EQ(record.rain[m], 16 + m);
    }
}

TEST(WeatherTextLine, TabsQuotesAndJunk)
{
    // These seven fields have indexes 0 to 6, and the loop adds 7 to 27 to reach the required 28.
    // The empty region still counts as a field, and the tabs before numbers must be skipped.
    std::string line = "5,\"San Juan\",,\t45,-3,x12,70000";
    for (int32_t i = 7; i < 28; i++)
        line += ",\t" + std::to_string(i);
    WEATHER record;
    ASSERT_TRUE(record.set_from_text_line(line.c_str()));
    EXPECT_STREQ(record.city.c_str(), "San Juan");
    EXPECT_STREQ(record.region.c_str(), "");
    EXPECT_EQ(record.wind, 45);
    EXPECT_EQ(record.temperature[0], -3);
    EXPECT_EQ(record.temperature[1], 0);     // no digits
    EXPECT_EQ(record.temperature[2], 32767); // held inside the stored width
    EXPECT_EQ(record.temperature[3], 7);
    EXPECT_EQ(record.rain[11], 27);
}

TEST(WeatherRecord, RoundTripsBothOrders)
{
    // Writing and reading share one swap setting, so this proves the two agree in either byte
    // order. The raw bytes checked below are a one-byte flag and zeros, which look the same in
    // both.
    for (int32_t swap : {0, 1})
    {
        WEATHER source;
        source.weather_id = 12;
        source.deleted = true;
        for (int32_t m = 0; m < WEATHER_MONTHS; m++)
        {
            source.temperature[m] = static_cast<int16_t>(30 + 4 * m - 20);
            source.rain[m] = static_cast<int16_t>(10 + m);
        }
        source.wind = 11;
        source.nation_id = 2;
        source.city = "Toronto";
        source.region = "Ontario";
        MESSAGE message;
        message.set_swap(swap);
        ASSERT_TRUE(source.put_to_data_device(&message));
        // 85 bytes in all: 59 fixed, then 4 plus the seven characters for each of the two names,
        // then 4 reserved bytes at offsets 81 to 84. Changing either name's length changes this
        // sum.
        ASSERT_EQ(message.get_size(), 59 + 4 + 7 + 4 + 7 + 4);
        const uint8_t* bytes = message.get_data();
        for (int32_t i = message.get_size() - 4; i < message.get_size(); i++)
            EXPECT_EQ(bytes[i], 0) << "reserved byte " << i;
        EXPECT_EQ(bytes[4], 1); // the deleted flag

        // Back to the first byte, so that the read starts where the record does.
        message.set_position(0, false);
        WEATHER target;
        ASSERT_TRUE(target.get_from_data_device(&message));
        EXPECT_EQ(target.weather_id, 12);
        EXPECT_TRUE(target.deleted);
        for (int32_t m = 0; m < WEATHER_MONTHS; m++)
        {
            EXPECT_EQ(target.temperature[m], source.temperature[m]);
            EXPECT_EQ(target.rain[m], source.rain[m]);
        }
        EXPECT_EQ(target.wind, 11);
        EXPECT_EQ(target.nation_id, 2);
        EXPECT_STREQ(target.city.c_str(), "Toronto");
        EXPECT_STREQ(target.region.c_str(), "Ontario");

        // Every cut-short record fails.
        for (int32_t length = 0; length < message.get_size(); length++)
        {
            // Lengths run from 0 to 84, so even a record that lacks only its last reserved byte
            // must be refused. The prefix needs the same swap setting, or it could fail for the
            // wrong reason.
            MESSAGE prefix;
            prefix.set_swap(swap);
            prefix.write(message.get_data(), length);
            prefix.set_position(0, false);
            WEATHER cut;
            EXPECT_FALSE(cut.get_from_data_device(&prefix)) << length;
        }
    }
}

TEST(WeatherTextFile, ReadsShippedData)
{
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path((kwel_test::source_folder() + "/data/database").c_str()));
    WEATHER_LIST list;
    const int32_t added = WEATHER::read_text_file(folder, "weather.txt", &list.records);
    ASSERT_GT(added, 12);
    ASSERT_EQ(added, list.records.count);

    // Every nation of the shipped data has its own climate line.
    bool has_default[13] = {};
    for (int32_t i = 0; i < list.records.count; i++)
    {
        const WEATHER* record = list.at(i);
        ASSERT_GE(record->nation_id, 1);
        ASSERT_LE(record->nation_id, 12);
        if (record->is_nation_default())
            has_default[record->nation_id] = true;
        for (int32_t m = 0; m < WEATHER_MONTHS; m++)
        {
            EXPECT_GT(record->temperature[m], 0);
            EXPECT_LT(record->temperature[m], 110);
            EXPECT_GE(record->rain[m], 0);
            EXPECT_LE(record->rain[m], 100);
            // A game draws rain below 1.5 times the chance and a threatening sky below 4
            // times it: every month of every climate keeps clear and partly cloudy games
            // (with a month's share of rainy days here, a summer in New York had none,
            // and the rain that wets the infield doubled its errors every other game).
            EXPECT_LT(4 * record->rain[m], 100) << record->city.c_str() << " month " << m + 1;
        }
    }
    for (int32_t nation = 1; nation <= 12; nation++)
        EXPECT_TRUE(has_default[nation]) << "nation " << nation;
    // Records keep the order of the file, so this depends on New York being the second accepted
    // line.
    EXPECT_STREQ(list.at(1)->city.c_str(), "New York");
}

TEST(WeatherTextFile, BrokenLinesAreSkipped)
{
    const std::string path = kwel_test::make_temp_folder("weather");
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(path.c_str()));
    // Binary mode keeps each "\n" as a single byte on every platform.
    std::FILE* file = std::fopen((path + "/weather.txt").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("// comment\n", file);
    std::fputs((fields(28, "4") + "\n").c_str(), file);
    std::fputs("4,Havana,La Habana,10,72,72\n", file);                          // broken: cut short
    // This line has 28 fields, the last one stretched by 400 digits, so its field count alone
    // would not refuse it.
    std::fputs((fields(28, "9") + std::string(400, '7') + "\n").c_str(), file); // too long
    std::fputs("\n", file);
    std::fputs(fields(28, "7").c_str(), file); // last line without a line end
    // Closing flushes the buffered text, so it must come before the file is read.
    std::fclose(file);

    WEATHER_LIST list;
    // Only the lines starting with 4 and 7 count; the comment, the short line, the long line and
    // the blank one add nothing and do not stop the reading.
    EXPECT_EQ(WEATHER::read_text_file(folder, "weather.txt", &list.records), 2);
    ASSERT_EQ(list.records.count, 2);
    EXPECT_EQ(list.at(0)->nation_id, 4);
    EXPECT_EQ(list.at(1)->nation_id, 7);

    WEATHER_LIST untouched;
    // A file that cannot be found gives -1, which tells it apart from one that yields no records,
    // and leaves the array empty.
    EXPECT_EQ(WEATHER::read_text_file(folder, "missing.txt", &untouched.records), -1);
    EXPECT_EQ(untouched.records.count, 0);
}
} // namespace weather_test
