/*
 * Drives DEBUG_STREAM through settings files on disk and checks what reaches the console, the
 * output file and the message box. The DebugStream fixture empties the debug folder and the
 * recorded boxes before a test. Settings must be written before the stream that uses them is built
 * with a third argument of true, or before load_settings is called. Results come back through
 * captured stdout, the files in the folder and g_boxes. The last tests cover the debugger check
 * that goes with the breakpoint flag.
 */
#include "code/config_file.h"
#include "platform/debug_stream.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace debug_stream_test
{
// Filled by record_box, which is a free function and cannot reach the fixture, so the list lives
// at namespace scope. An entry reads "title|message", and SetUp clears the list.
std::vector<std::string> g_boxes;

void record_box(const char* title, const char* message)
{
    // The first operand has to be a std::string, because two char pointers cannot be joined with
    // +.
    g_boxes.push_back(std::string(title) + "|" + message);
}

struct DebugStream : ::testing::Test
{
    std::string folder_path;

    // If the folder cannot be set, ASSERT_TRUE leaves SetUp at once, so the deleting loop does not
    // run on an unset path. Google Test then skips the test body but still calls TearDown.
    void SetUp() override
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_from_path("$USERPREFS/debug", true, nullptr, true));
        folder_path = folder.get_path();
        // The folder outlives a test. Old settings would switch outputs on, and old output files
        // would be appended to, so both must go.
        for (const auto& entry : std::filesystem::directory_iterator(folder_path))
            std::filesystem::remove_all(entry.path());
        g_boxes.clear();
        fatal_error_hooks().show_message = record_box;
    }
    void TearDown() override { reset_fatal_error_hooks(); }

    // Writes a key on its own line and its value on the next after a tab, so {"disabled", "1"}
    // becomes "disabled\n\t1\n". This is the layout the stream itself produces when it saves its
    // settings.
    void put_settings(const char* stream, const std::vector<std::pair<std::string, std::string>>& keys)
    {
        std::ofstream out(folder_path + "/" + stream + "_release.cfg", std::ios::binary);
        for (const auto& [key, value] : keys)
            out << key << "\n\t" << value << "\n";
    }
    std::string get(const std::string& name)
    {
        std::ifstream in(folder_path + "/" + name, std::ios::binary);
        if (!in)
            return "<none>";
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Sends the messages with no source location and with the last argument true, which ends each
    // one with a newline. One capture spans them all, so the result is a single string.
    std::string console_of(DEBUG_STREAM& stream, const std::vector<std::string>& messages)
    {
        ::testing::internal::CaptureStdout();
        for (const std::string& message : messages)
            stream.write(nullptr, 0, message.c_str(), true);
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(DebugStream, DebugStreamWithoutSettingsOrDisabledWritesNothing)
{
    DEBUG_STREAM quiet("Quiet Stream", 0, true);
    EXPECT_FALSE(quiet.is_enabled());
    EXPECT_EQ(console_of(quiet, {"m"}), "");

    // The disabled key outweighs both outputs: the flags come out as 0 rather than as the two
    // outputs plus a disabled mark.
    put_settings("Off Stream", {{"disabled", "1"}, {"write_to_console", "1"}, {"write_to_file", "1"}});
    DEBUG_STREAM off("Off Stream", 0, true);
    EXPECT_EQ(off.flags, 0);
    EXPECT_EQ(console_of(off, {"m"}), "");
    EXPECT_EQ(get("Off Stream.txt"), "<none>");
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(DebugStream, DebugStreamNamesItselfOnConsoleButNotInTheBox)
{
    put_settings("S", {{"write_to_console", "1"},
                       {"write_to_popup_dialog", "1"},
                       {"write_stream_name", "1"},
                       {"write_code_location", "1"}});
    DEBUG_STREAM stream("S", 0, true);
    // The location switch is on, but this write passes a null file, so no "(file,line)" part
    // appears.
    EXPECT_EQ(console_of(stream, {"m"}), "<S>: m\n");
    ASSERT_EQ(g_boxes.size(), 1u);
    // The stream name is the title of the box, and the message arrives without the "<S>: " prefix.
    EXPECT_EQ(g_boxes[0], "S|m");

    ::testing::internal::CaptureStdout();
    // With the last argument false no newline is added, so the printf output follows on the same
    // line. printf carries no location either, which leaves just the name in front of its text.
    stream.write("src/x.cpp", 12, "here", false);
    stream.printf("%d-%s", 5, "five");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "<S>: (src/x.cpp,12) here<S>: 5-five");
}

TEST_F(DebugStream, DebugStreamRollsTheFileAfterTheLimit)
{
    put_settings("Roll", {{"write_to_file", "1"}, {"file_rolling_backup", "1"}, {"file_rolling_limit", "2"}});
    // A backup from earlier has to survive until the first roll, so it is given content that can
    // be recognised.
    std::ofstream(folder_path + "/Roll.txt.bak") << "older\n";
    DEBUG_STREAM stream("Roll", 0, true);
    EXPECT_EQ(stream.rolling_limit, 2);
    stream.write(nullptr, 0, "one", true);
    stream.write(nullptr, 0, "two", true);
    EXPECT_EQ(get("Roll.txt.bak"), "older\n");
    // With a limit of 2, "one" and "two" fill the file. The third write first moves them to the
    // backup, replacing "older", and then starts a new file with "three".
    stream.write(nullptr, 0, "three", true);
    EXPECT_EQ(get("Roll.txt.bak"), "one\ntwo\n");
    EXPECT_EQ(get("Roll.txt"), "three\n");
}

TEST_F(DebugStream, DebugStreamTruncatesOnceAndWritesItsHeader)
{
    put_settings("Head", {{"write_to_file", "1"},
                          {"truncate_file_on_first_write", "1"},
                          {"write_file_header", "1"},
                          {"keep_file_open", "1"},
                          {"filename", "head_log.txt"}});
    std::ofstream(folder_path + "/head_log.txt") << "from the last run\n";
    {
        // The stream is destroyed at the end of this block, before the file is read. With
        // keep_file_open set, the check then does not depend on what has already been flushed.
        DEBUG_STREAM stream("Head", 0, true);
        // The lone byte E9 is not valid UTF-8. It is expected in the file as C3 A9, the UTF-8 form
        // of the same Latin-1 character.
        stream.write(nullptr, 0, "first \xE9", true);
        stream.write(nullptr, 0, "second", true);
    }
    std::string text = get("head_log.txt");
    EXPECT_EQ(text.find("from the last run"), std::string::npos);
    // rfind with position 0 can match at the very start alone, so this is a "starts with" test.
    EXPECT_EQ(text.rfind("======================================\n> Debug stream: Head\n> Written: ", 0), 0u)
        << text;
    // Both messages stand directly after one header, so the second write neither truncated the
    // file nor repeated the header.
    EXPECT_NE(text.find(" GMT\n\nfirst \xC3\xA9\nsecond\n"), std::string::npos) << text;
}

TEST_F(DebugStream, DebugStreamMasksCredentialsOfProtocolStreams)
{
    put_settings("FTP Trace", {{"write_to_console", "1"}});
    put_settings("Email Trace", {{"write_to_console", "1"}});
    DEBUG_STREAM ftp("FTP Trace", 0, true);
    // The command word keeps its case and the message its own "\r\n"; the argument alone becomes
    // "****". PASSIVE starts with the letters PASS but is another word, so it passes unchanged.
    EXPECT_EQ(console_of(ftp, {"USER bob", "PASS s3cret\r\n", "pass s3cret", "CWD /league", "PASSIVE mode"}),
              "USER ****\nPASS ****\r\n\npass ****\nCWD /league\nPASSIVE mode\n");

    DEBUG_STREAM email("Email Trace", 0, true);
    // The replies to the 334 prompts hold no command word, so masking them needs state carried
    // from one write to the next. After the 235 line, client lines such as MAIL FROM are written
    // in full again.
    std::string out =
        console_of(email, {"> AUTH LOGIN", "= 334 VXNlcm5hbWU6", "> Ym9i", "= 334 UGFzc3dvcmQ6", "> c2VjcmV0",
                           "= 235 Authentication successful", "> MAIL FROM:<a@b.c>", "> DATA"});
    EXPECT_EQ(out, "> AUTH ****\n= 334 VXNlcm5hbWU6\n> ****\n= 334 UGFzc3dvcmQ6\n> ****\n"
                   "= 235 Authentication successful\n> MAIL FROM:<a@b.c>\n> DATA\n");

    // Other streams write what they are given.
    put_settings("Plain", {{"write_to_console", "1"}});
    DEBUG_STREAM plain("Plain", 0, true);
    EXPECT_EQ(console_of(plain, {"PASS visible"}), "PASS visible\n");
}

TEST_F(DebugStream, DebugStreamFilesAreTheUsersAlone)
{
    // Traces name servers, accounts and folders: other users of the machine read none.
    put_settings("FTP Trace", {{"write_to_file", "1"}});
    std::ofstream(folder_path + "/FTP Trace.txt") << "older\n";
    // Starting one file at 0644 shows that an existing file is narrowed to 0600, while "Fresh"
    // shows the same for a newly created one.
    std::filesystem::permissions(folder_path + "/FTP Trace.txt", std::filesystem::perms(0644));
    put_settings("Fresh", {{"write_to_file", "1"}});
    DEBUG_STREAM ftp("FTP Trace", 0, true);
    DEBUG_STREAM fresh("Fresh", 0, true);
    ftp.write(nullptr, 0, "> PASS s3cret", true);
    fresh.write(nullptr, 0, "line", true);
    for (const char* name : {"FTP Trace.txt", "Fresh.txt"})
        EXPECT_EQ(std::filesystem::perms(0600),
                  std::filesystem::status(folder_path + "/" + name).permissions() & std::filesystem::perms::all)
            << name;
    EXPECT_EQ("older\n> PASS ****\n", get("FTP Trace.txt"));
}

TEST_F(DebugStream, DebugStreamRegistersAndSavesItsSettings)
{
    // Other streams may already be registered, so counts are compared with this start value. A new
    // stream goes to the end, which makes the old count its index.
    int16_t before = get_debug_stream_count();
    {
        DEBUG_STREAM stream("Saved Stream", DEBUG_TO_FILE | DEBUG_STREAM_NAME | DEBUG_SAVE_ON_DESTROY, false);
        EXPECT_EQ(get_debug_stream_count(), before + 1);
        EXPECT_EQ(find_debug_stream_name("Saved Stream"), &stream);
        EXPECT_EQ(get_debug_stream(static_cast<int16_t>(before)), &stream);
        // Changed after construction, so the 7 in the saved file shows that saving happens on
        // destruction.
        stream.rolling_limit = 7;
    }
    EXPECT_EQ(get_debug_stream_count(), before);
    EXPECT_EQ(find_debug_stream_name("Saved Stream"), nullptr);
    EXPECT_EQ(
        get("Saved Stream_release.cfg"),
        "filename\n\tSaved Stream.txt\ndisabled\n\t0\nwrite_to_console\n\t0\nwrite_to_popup_dialog\n\t0\n"
        "write_to_file\n\t1\ntruncate_file_on_first_write\n\t0\nkeep_file_open\n\t0\nwrite_file_header\n\t0\n"
        "write_stream_name\n\t1\nwrite_code_location\n\t0\ntrigger_breakpoint\n\t0\n"
        "file_rolling_backup\n\t0\nfile_rolling_limit\n\t7\n");

    DEBUG_STREAM reloaded("Saved Stream", 0, true);
    // The flags come from the file, not from the 0 passed in. DEBUG_SAVE_ON_DESTROY has no key
    // there, so it does not come back.
    EXPECT_EQ(reloaded.flags, DEBUG_TO_FILE | DEBUG_STREAM_NAME);
    EXPECT_EQ(reloaded.rolling_limit, 7);

    DEBUG_STREAM unnamed(nullptr, 0, false);
    EXPECT_EQ(std::string(unnamed.name).rfind("Debug Stream 0x", 0), 0u);
}

// A settings file's name for the output stays inside the debug folder.
TEST_F(DebugStream, DebugStreamIgnoresAnOutputNameThatLeavesItsFolder)
{
    put_settings("Escape", {{"write_to_file", "1"}, {"filename", "../escaped.txt"}});
    DEBUG_STREAM stream("Escape", 0, true);
    EXPECT_STREQ(stream.file_name, "Escape.txt");
    stream.write(nullptr, 0, "x", true);
    EXPECT_EQ(get("Escape.txt"), "x\n");
}

// A stream name as long as the name field allows still gives a ".txt" file whose name the
// file system takes (at most 255 bytes), cut between characters, never inside one.
TEST_F(DebugStream, LongestStreamNameKeepsItsFileExtension)
{
    // The limit of 255 bytes less 4 for ".txt" leaves 251 for the name. In the third case the
    // two-byte character occupies bytes 251 and 252, so a cut at 251 would split it, and the name
    // ends at 250 instead.
    const struct
    {
        std::string name;
        std::string file_name;
    } cases[] = {
        {std::string(255, 'a'), std::string(251, 'a') + ".txt"},
        {std::string(251, 'b'), std::string(251, 'b') + ".txt"},
        {std::string(250, 'c') + "\xC3\xA9" + "d", std::string(250, 'c') + ".txt"},  // the e-acute would be cut
        {"x/y", "x_y.txt"},
    };
    for (const auto& c : cases)
    {
        DEBUG_STREAM stream(c.name.c_str(), 0, false);
        EXPECT_EQ(c.file_name, stream.file_name) << c.name.size();
    }
}

TEST_F(DebugStream, DebugStreamOfThePlatformHearsOfConfigurationFailures)
{
    put_settings("KWEL Platform", {{"write_to_console", "1"}, {"write_code_location", "1"}});
    DEBUG_STREAM& platform = get_platform_debug_stream();
    // The platform stream is shared and may have been built before this test wrote its settings,
    // so they are loaded explicitly.
    platform.load_settings();
    ASSERT_TRUE(platform.is_enabled());

    CONFIG_FILE config;
    ASSERT_TRUE(config.set_from_path("$USERPREFS/debug"));
    config.init("no_such_file", false);
    char value[CONFIG_VALUE_LIMIT + 1];
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(config.get_value(config, "KEY", value));
    std::string out = ::testing::internal::GetCapturedStdout();
    // The stream outlives the test, so it is silenced here, ahead of the checks, to keep later
    // tests free of its output.
    platform.flags = 0;
    EXPECT_EQ(out.rfind("(code/config_file,", 0), 0u) << out;
    EXPECT_NE(out.find(") Error: Error trying to open the config file no_such_file.\n"), std::string::npos)
        << out;
}
} // namespace debug_stream_test

namespace debug_stream_test
{
TEST(DebugStreamBreakpoint, OnlyATracerNumberOtherThanZeroCountsAsADebugger)
{
    // The label counts just at the start of a line: in the sixth case it is the value of "Name:",
    // so its 99 is ignored. A missing number means no tracer, and the last line needs no newline.
    const struct
    {
        const char* status;
        bool traced;
    } cases[] = {
        {"Name:\tvorn\nTracerPid:\t0\nUid:\t1000\n", false},
        {"Name:\tvorn\nTracerPid:\t4242\nUid:\t1000\n", true},
        {"TracerPid: 17", true},
        {"Name:\tvorn\nUid:\t1000\n", false},
        {"Name:\tvorn\nTracerPid:\t\n", false},
        {"Name:\tTracerPid:\t99\n", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(status_names_tracer(c.status), c.traced) << c.status;
    EXPECT_FALSE(status_names_tracer(nullptr));
}

TEST_F(DebugStream, TheBreakpointSwitchLeavesAnUnwatchedProgramRunning)
{
    // Under a debugger the breakpoint flag could stop the run, so the test first makes sure none
    // is attached.
    ASSERT_FALSE(is_debugger_attached());
    DEBUG_STREAM stream("Trap Trace", DEBUG_TO_FILE | DEBUG_BREAKPOINT, false);
    stream.write(nullptr, 0, "first", true);
    stream.write(nullptr, 0, "second", true);
    EXPECT_EQ("first\nsecond\n", get("Trap Trace.txt"));
}
} // namespace debug_stream_test
