/*
 * Checks that status codes become message text, that the last status set stays readable until it
 * is reset, and that closing a stream hands back the close result. The last status is shared
 * state, so the test that sets it resets it before and after.
 */
#include "platform/platform_status.h"

#include "platform/file_stream.h"

#include <gtest/gtest.h>

#include <string>

TEST(PlatformStatus, MessagesTakeTheirArgument)
{
    struct CASE
    {
        int32_t code;
        const char* argument;
        const char* text;
    };
    const CASE cases[] = {
        {0, "x", "No Error"},
        {256, "K", "Warning: The requested entry was not found in the config file (K)."},
        {4098, nullptr, "Error: Error trying to open the config file ."},
        {4096, "x",
         "Error: Colour darkening percentage was over 100% or less than -100% which makes no sense."},
        {12345, "x", "Unknown Error Code"},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(get_status_message(c.code, c.argument), c.text) << c.code;
}

TEST(PlatformStatus, LastStatusIsKept)
{
    reset_last_status();
    EXPECT_STREQ(get_last_status_message(), "No Error");
    // The string is a temporary that dies with this statement, so the text read below cannot lean
    // on it. Of its 2000 characters, 1023 appear in the message.
    set_last_status(4108, std::string(2000, 'n').c_str());
    EXPECT_EQ(get_last_status_code(), 4108);
    std::string text = get_last_status_message();
    EXPECT_EQ(text, "Error: Can not open file " + std::string(1023, 'n') + " as it was not found.");
    reset_last_status();
}

TEST(PlatformStatus, CloseFileStreamAnswersTheCloseResult)
{
    EXPECT_EQ(close_file_stream(nullptr), EOF);
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(close_file_stream(f), 0);
}
