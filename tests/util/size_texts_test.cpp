/*
 * Checks the functions that turn numbers, paths and machine data into text for display. Most tests
 * run a table of inputs against exact strings, with the values picked around the points where the
 * wording or the unit changes. The system information is tested twice: once from a filled record,
 * where the whole text is known, and once from the real machine, where just the shape of the text
 * can be checked.
 */
#include "util/size_texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "common/test_support.h"
#include "platform/folder.h"
#include "platform/platform_names.h"
#include "platform/system_info.h"

// Zero and one have wordings of their own: zero is "None" when capitals are wanted, and one alone
// takes the singular. Minus one counts as plural.
TEST(SizeTexts, DaysAndYearsInWords)
{
    const struct
    {
        int16_t value;
        bool lower_case;
        const char* days;
        const char* years;
    } cases[] = {{0, true, "0 days", "0 years"},
                 {0, false, "None", "None"},
                 {1, true, "1 day", "1 year"},
                 {1, false, "1 Day", "1 Year"},
                 {5, true, "5 days", "5 years"},
                 {5, false, "5 Days", "5 Years"},
                 {-3, true, "-3 days", "-3 years"},
                 {-1, false, "-1 Days", "-1 Years"},
                 {10, false, "10 Days", "10 Years"},
                 {32767, true, "32767 days", "32767 years"},
                 {-32768, true, "-32768 days", "-32768 years"}};
    for (const auto& c : cases)
    {
        EXPECT_STREQ(get_days_string(c.value, c.lower_case).c_str(), c.days) << c.value;
        EXPECT_STREQ(get_years_string(c.value, c.lower_case).c_str(), c.years) << c.value;
    }
    // Every other count is printf's digits before the word.
    for (int32_t value = -32768; value <= 32767; value += 331)
    {
        if (value == 0 || value == 1)
            continue;
        char text[32];
        std::snprintf(text, sizeof text, "%hd%s", static_cast<int16_t>(value), " days");
        EXPECT_STREQ(get_days_string(static_cast<int16_t>(value), true).c_str(), text) << value;
        std::snprintf(text, sizeof text, "%hd%s", static_cast<int16_t>(value), " Years");
        EXPECT_STREQ(get_years_string(static_cast<int16_t>(value), false).c_str(), text) << value;
    }
}

// Zero and negative sizes give the bare word without a number. Below 1 MB the part of a kilobyte
// is dropped, so 1535 still shows 1.00 KB. In megabytes the fraction counts: 1536 KB is 1.50 MB,
// and 1023 more bytes change nothing. INT32_MAX falls just short of 2 GB and rounds up to 2.00.
TEST(SizeTexts, ByteSizes)
{
    const struct
    {
        int32_t bytes;
        const char* text;
    } cases[] = {{-5, "byte"},           {0, "byte"},           {1, "1 bytes"},           {1023, "1023 bytes"},
                 {1024, "1.00 KB"},      {1535, "1.00 KB"},     {1048575, "1023.00 KB"},  {1048576, "1.00 MB"},
                 {1536 * 1024, "1.50 MB"}, {1536 * 1024 + 1023, "1.50 MB"},
                 {1073741824, "1.00 GB"},  {INT32_MAX, "2.00 GB"}};
    for (const auto& c : cases)
        EXPECT_STREQ(get_byte_size_string(c.bytes).c_str(), c.text) << c.bytes;
}

// The sample path has 21 characters. Replacing "home" with three dots saves one, which fits a
// limit of 20; a limit of 19 needs a second pass over "user". The last part, the file name, is
// never shortened, so the result may stay longer than the limit.
TEST(SizeTexts, ShortenedPathsLoseOneFolderNamePerPass)
{
    const struct
    {
        const char* path;
        int16_t max_length;
        const char* shortened;
    } cases[] = {
        {"/home/user/docs/x.txt", 30, "/home/user/docs/x.txt"},  // fits
        {"/home/user/docs/x.txt", 20, "/.../user/docs/x.txt"},
        {"/home/user/docs/x.txt", 19, "/.../.../docs/x.txt"},
        {"/home/user/docs/x.txt", 5, "/.../.../.../x.txt"},     // no folder name left
        {"/a_very_long_file_name.txt", 3, "/a_very_long_file_name.txt"},
        {"no_slash_at_all", 3, "no_slash_at_all"},
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(shorten_path_for_display(KWEL_STRING(c.path), c.max_length).c_str(), c.shortened) << c.path;

    // After 10 passes the text is given back even when it is still too long.
    std::string deep;
    // Makes /f0 to /f13. The ten passes use up f0 to f9, so f10 to f13 remain although the limit
    // is 5.
    for (int i = 0; i < 14; i++)
        deep += "/f" + std::to_string(i);
    std::string expected;
    for (int i = 0; i < 10; i++)
        expected += "/...";
    for (int i = 10; i < 14; i++)
        expected += "/f" + std::to_string(i);
    EXPECT_EQ(shorten_path_for_display(KWEL_STRING(deep.c_str()), 5).c_str(), expected);
}

TEST(SizeTexts, CommaBytes)
{
    EXPECT_STREQ(ulong_to_comma_bytes_string(0).c_str(), "0,0,0,0");
    // The highest byte comes first: C0, A8, 00, 01 give 192, 168, 0, 1.
    EXPECT_STREQ(ulong_to_comma_bytes_string(0xC0A80001u).c_str(), "192,168,0,1");
    EXPECT_STREQ(ulong_to_comma_bytes_string(0xFFFFFFFFu).c_str(), "255,255,255,255");
}

TEST(SizeTexts, SystemInfoLinesFromARecord)
{
    SYSTEM_INFO info;
    info.os_type = 1;
    info.cpu_count = 4;
    info.cpu_type = 2;
    info.cpu_mhz = std::make_unique<int32_t[]>(4);
    // Four CPUs are recorded but the text shows the speed of the first alone. make_unique sets the
    // other entries to zero.
    info.cpu_mhz[0] = 2400;
    info.memory_mb = 16384;
    info.free_memory_mb = 1200;
    info.virtual_memory_mb = 18432;
    info.free_virtual_memory_mb = 3248;
    info.drive_count = 3;
    info.drive_free_mb = std::make_unique<int32_t[]>(3);
    info.drive_free_mb[2] = 1234567;

    const std::string memory_lines = "Physical memory: 16,384 MB\nFree physical memory: 1,200 MB\n"
                                     "Virtual memory: 18,432 MB\nFree virtual memory: 3,248 MB\n";
    const std::string os_line = std::string("Operating System: ") + get_os_name(1) + "\n";
    // Index 2 is the third and last drive, whose free space is set above; index 3 equals
    // drive_count and is already outside.
    EXPECT_EQ(std::string(format_system_info_string(info, 2).c_str()),
              os_line + "CPU: Intel or AMD, 4 CPUs, 2400 MHz\nFree disk space: 1,234,567 MB\n" + memory_lines);
    // A drive index outside the list leaves the disk line out.
    EXPECT_EQ(std::string(format_system_info_string(info, 3).c_str()),
              os_line + "CPU: Intel or AMD, 4 CPUs, 2400 MHz\n" + memory_lines);

    // A single CPU drops the count from the line, and type 0 drops the maker as well.
    info.cpu_count = 1;
    info.cpu_type = 0;
    EXPECT_EQ(std::string(format_system_info_string(info, -1).c_str()), os_line + "CPU: 2400 MHz\n" + memory_lines);
    info.cpu_type = 3;
    EXPECT_EQ(std::string(format_system_info_string(info, -1).c_str()), os_line + "CPU: PPC, 2400 MHz\n" + memory_lines);
}

TEST(SizeTexts, SystemInfoOfThisMachine)
{
    const std::string folder = kwel_test::make_temp_folder("custdata");
    FOLDER custdata;
    ASSERT_TRUE(custdata.set_from_absolute_path(folder.c_str()));
    // The path variable outlives this test unless it is removed, so it is taken away right after
    // the call, before any check can fail.
    set_path_variable("$MYCUSTDATA", custdata);
    const std::string text = get_system_info_string().c_str();
    remove_path_variable("$MYCUSTDATA");
    // Searching backwards from position 0 can match nowhere but at the start, so this tests the
    // beginning of the text.
    EXPECT_EQ(text.rfind("Operating System: ", 0), 0u);
    EXPECT_NE(text.find("\nCPU: "), std::string::npos);
    EXPECT_NE(text.find(" MHz\n"), std::string::npos);
    // The test HOME lies on a mounted file system, so its drive is found.
    EXPECT_NE(text.find("\nFree disk space: "), std::string::npos);
    EXPECT_NE(text.find("\nFree virtual memory: "), std::string::npos);
}
