/*
 * Checks the run's log file, written as vorn.log in the folder behind $MYCUSTDATA, and the message
 * boxes raised when a line cannot be logged. The fixture points that path variable at a temporary
 * folder and sends fatal-error boxes to a global list, so a test can look at both the file and the
 * boxes. Logging depends on the global trace_mode and on a flag that makes the first write of a
 * run replace the old file. Both are shared state, so the fixture resets the log before and after
 * each test.
 */
#include "util/log_file.h"

#include "common/recording_hooks.h"
#include "common/test_support.h"
#include "platform/debug_stream.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Global because the hook is a plain function that receives just a title and a message; SetUp
// empties it for each test.
std::vector<std::string> g_boxes;

void record_box(const char* title, const char* message)
{
    g_boxes.push_back(std::string(title) + "|" + message);
}

// The application's error box writes what it shows to the log as well.
class LOGGING_HOOKS : public RECORDING_HOOKS
{
  public:
    void error_msgbox(const char* text, const char* detail) override
    {
        RECORDING_HOOKS::error_msgbox(text, detail);
        add_to_log_file("error_msgbox", text);
    }
};

class LogFile : public ::testing::Test
{
  protected:
    std::string custom;

    void SetUp() override
    {
        reset_log_file();
        reset_path_variables();
        custom = kwel_test::make_temp_folder("log");
        FOLDER folder;
        ASSERT_TRUE(folder.set_from_absolute_path(custom.c_str()));
        // The variable must be set after reset_path_variables, which would otherwise drop it, and
        // before a test writes its first line.
        set_path_variable("$MYCUSTDATA", folder);
        g_boxes.clear();
        fatal_error_hooks().show_message = record_box;
    }
    void TearDown() override
    {
        reset_log_file();
        reset_path_variables();
        // The hook is cleared so that later tests in the same program do not keep adding to this
        // file's list.
        fatal_error_hooks().show_message = nullptr;
    }

    std::string log_path() const { return custom + "/vorn.log"; }

    // Each line as (tag, text); the time stamp is only checked for being present.
    std::vector<std::pair<std::string, std::string>> read_log() const
    {
        std::vector<std::pair<std::string, std::string>> lines;
        std::ifstream in(log_path());
        std::string line;
        while (std::getline(in, line))
        {
            // A line is stamp, tab, tag, tab, text. The tag lies between the two tabs, hence the
            // length second - first - 1, and the text is everything after the second.
            size_t first = line.find('\t');
            size_t second = line.find('\t', first + 1);
            EXPECT_NE(first, std::string::npos);
            EXPECT_GT(first, 0u) << "time stamp missing";
            lines.emplace_back(line.substr(first + 1, second - first - 1), line.substr(second + 1));
        }
        return lines;
    }
};
} // namespace

TEST_F(LogFile, TraceModeOffWritesNothingButMissingParameterIsStillShown)
{
    add_to_log_file("startup", "hello");
    EXPECT_FALSE(std::filesystem::exists(log_path()));
    EXPECT_TRUE(g_boxes.empty());

    // The parameters are checked before trace mode, so a null tag or text raises a box even while
    // logging is off.
    add_to_log_file(nullptr, "x");
    add_to_log_file("tag", nullptr);
    ASSERT_EQ(g_boxes.size(), 2u);
    EXPECT_EQ(g_boxes[0], "Error|add_to_log_file - missing parameter!");
    EXPECT_FALSE(std::filesystem::exists(log_path()));
}

TEST_F(LogFile, FirstLineOfRunReplacesOldLogAndLaterLinesAppend)
{
    {
        // The inner block closes this stream, flushing the old line to disk before the logger
        // opens the same file.
        std::ofstream old(log_path());
        old << "Mon 1st Jan 10:00\told\tprevious run\n";
    }
    trace_mode = true;
    add_to_log_file("startup", "first");
    add_to_log_file("execute", "second");
    auto lines = read_log();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair(std::string("startup"), std::string("first")));
    EXPECT_EQ(lines[1], std::make_pair(std::string("execute"), std::string("second")));
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(LogFile, TimeStampIsShortWeekdayOrdinalDayMonthAndTime)
{
    trace_mode = true;
    add_to_log_file("tag", "text");
    std::ifstream in(log_path());
    std::string line;
    std::getline(in, line);
    std::string stamp = line.substr(0, line.find('\t'));
    // "Tue 3rd Apr 14:05"
    std::istringstream parts(stamp);
    std::string weekday, day, month, time;
    parts >> weekday >> day >> month >> time;
    EXPECT_EQ(weekday.size(), 3u) << stamp;
    EXPECT_EQ(month.size(), 3u) << stamp;
    // This one asserts because time[2] is read next. The day's length is not checked, as it varies
    // between "3rd" and "23rd".
    ASSERT_EQ(time.size(), 5u) << stamp;
    EXPECT_EQ(time[2], ':');
}

TEST_F(LogFile, AccentedTextIsWrittenAsUtf8)
{
    trace_mode = true;
    // The byte F1 is the single-byte code for n with tilde; in UTF-8 it becomes the two bytes C3
    // B1.
    add_to_log_file("Data", "Mu\xF1oz");
    auto lines = read_log();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "Mu\xC3\xB1oz");
}

TEST_F(LogFile, LogErrorWritesDataLineOnlyWhenThereIsData)
{
    trace_mode = true;
    // Empty and null data both count as no data, so the three calls write 1 + 1 + 2 lines.
    log_error(KWEL_STRING("problem one"), "");
    log_error(KWEL_STRING("problem two"), nullptr);
    log_error(KWEL_STRING("problem three"), "file.txt");
    auto lines = read_log();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].first, "ERROR");
    EXPECT_EQ(lines[1].second, "problem two");
    EXPECT_EQ(lines[2], std::make_pair(std::string("ERROR"), std::string("problem three")));
    EXPECT_EQ(lines[3], std::make_pair(std::string("Data"), std::string("file.txt")));
}

TEST_F(LogFile, ReportErrorLogsTwiceAndShowsOneBox)
{
    // Constructing the object is enough to make report_error reach it. The ERROR line comes first
    // in the log, so the error is written before the box is shown.
    LOGGING_HOOKS hooks;
    trace_mode = true;
    report_error(KWEL_STRING("something failed"));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "something failed");
    auto lines = read_log();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair(std::string("ERROR"), std::string("something failed")));
    EXPECT_EQ(lines[1], std::make_pair(std::string("error_msgbox"), std::string("something failed")));
}

TEST_F(LogFile, UnopenableLogIsShownAndFirstWriteFlagStays)
{
    trace_mode = true;
    // A folder in the log's place cannot be opened as a file.
    std::filesystem::create_directory(log_path());
    add_to_log_file("tag", "lost");
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "Error|add_to_log_file - could not open vorn.log!");

    // Once the file can be opened the next line still starts it afresh.
    std::filesystem::remove(log_path());
    {
        std::ofstream old(log_path());
        old << "stale\n";
    }
    // Had the failed attempt used up the first-write flag, this line would be appended and the
    // stale one would survive.
    add_to_log_file("tag", "kept");
    auto lines = read_log();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "kept");
}

TEST_F(LogFile, TraceIgnoresNullAndDoesNotTouchTheLog)
{
    trace_mode = true;
    // Trace text goes to a debug stream of its own, which is disabled here, so even with
    // trace_mode on no log file appears.
    trace(nullptr);
    trace("Trying to load help page from server: ");
    EXPECT_STREQ(get_trace_stream().get_name(), "VORN_Trace");
    EXPECT_STREQ(get_trace_stream().file_name, "VORN_Trace.txt");
    EXPECT_FALSE(get_trace_stream().is_enabled());
    EXPECT_FALSE(std::filesystem::exists(log_path()));
}
