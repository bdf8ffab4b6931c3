/*
 * Checks warnings, fatal errors and debug output by the exact text they produce and, where the
 * program ends, by its exit status. Calls that return run in the test process, where a hook
 * collects boxes in g_boxes. Calls that end the program run in a death test's child process, which
 * leaves its output in a file for the parent to compare. A shell script placed first on the search
 * path stands in for xmessage and records what it was given. The hooks belong to the whole
 * process, so the fixtures reset them before and after each test.
 */
#include "platform/fatal_error.h"

#include "common/test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
std::vector<std::string> g_boxes;  // "title|message" of each box shown

void record_box(const char* title, const char* message) { g_boxes.push_back(std::string(title) + "|" + message); }

std::string read_file(const std::string& path)
{
    // A file that cannot be opened gives an empty string, so the comparison in the test fails
    // instead of the helper.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class FatalErrorBox : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        g_boxes.clear();
        reset_fatal_error_hooks();
        // Set after the reset, which would otherwise drop it again.
        fatal_error_hooks().show_message = record_box;
    }
    void TearDown() override { reset_fatal_error_hooks(); }
};

// Runs the fatal path as a person without a display would meet it: no X server, no
// message tool on the search path, no terminal; standard output goes to a file. A
// hang becomes SIGALRM, which fails the exit-code check.
void run_without_display(const std::string& stdout_path, const std::string& empty_path,
                         const std::function<void()>& body)
{
    alarm(20);
    // The test program quiets system messages for every other test; here the real
    // path is under test.
    reset_fatal_error_hooks();
    // The changes to the environment and the descriptors are not undone here. Call this only
    // inside a death test, whose child process takes them with it when it ends.
    unsetenv("DISPLAY");
    setenv("PATH", empty_path.c_str(), 1);
    // Reading /dev/null reports end of input at once, so a wait for the Return key ends without a
    // person.
    int in = open("/dev/null", O_RDONLY);
    dup2(in, STDIN_FILENO);
    // Text still buffered for the old standard output would otherwise be written into the file
    // after dup2 and spoil the exact comparison.
    std::fflush(stdout);
    // Truncated on opening, because the cases of one test run one after another into the same
    // file.
    int out = open(stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDOUT_FILENO);
    body();
}

// The whole console form of a box. Only the first line of the message gets the star and tab:
// "ERROR: 0012:\nThe desktop..." continues its second line at the left margin.
std::string console_box(const std::string& title, const std::string& message)
{
    return "\n*\n*\t" + title + "\n*\n*\t" + message + "\n*\n*  Press Return\n*\n";
}

// What report_fatal_error prints after its box. The middle line is the general reason; fatal_error
// and emergency_exit print their own text in that place.
const std::string exit_text = "\nError, unable to continue...\n\nApplication was unable to continue\n\n";
// Ends the text of some codes and not of others: 0x10 and 0x12 have it, 0x20 and 0x0C do not.
const std::string more_info = "\n\nDo you require more information?";
} // namespace

TEST_F(FatalErrorBox, WarningsComposeTheirTextAndReturn)
{
    struct CASE
    {
        int32_t code;
        const char* detail;
        std::string shown;
    };
    // The code is shown as four hexadecimal digits. Code 0x20 has no place for a detail, so
    // "ignored" gives the same text as null, while 0x01 appends its detail. An unknown code such
    // as 0x55 gets a general text without number or detail.
    const CASE cases[] = {
        {0x20, nullptr, "Warning|WARNING: 0020:\nScrollbar dimentions are invalid "},
        {0x20, "ignored", "Warning|WARNING: 0020:\nScrollbar dimentions are invalid "},
        {0x01, "debug.txt", "Warning|WARNING: 0001:\nUnable to create debug file debug.txt"},
        {0x10, nullptr, "Warning|WARNING: 0010:\nToo many colour for a 256 Palette " + more_info},
        {0x55, "x", "Warning|WARNING: Undefined warning encountered"},
    };
    for (const CASE& c : cases)
    {
        // Emptied for each case, so that a size of 1 below means this call showed exactly one box.
        g_boxes.clear();
        report_warning(c.code, c.detail);
        ASSERT_EQ(g_boxes.size(), 1u) << c.code;
        EXPECT_EQ(g_boxes[0], c.shown);
    }
}

TEST_F(FatalErrorBox, ErrorPrintfFormatsAndNullCallsShowNothing)
{
    show_error_printf("CLASS::method - %d items lost in %s", 3, "save");
    show_error_printf(nullptr);
    fatal_error(nullptr);  // returns at once
    show_system_message_box(nullptr, "text");
    show_system_message_box("title", nullptr);
    show_message_box("T", "M", "hint text is never shown");
    // Six calls were made; the four with a null argument leave no box.
    ASSERT_EQ(g_boxes.size(), 2u);
    EXPECT_EQ(g_boxes[0], "Error|CLASS::method - 3 items lost in save");
    // A hint is not shown itself, but its presence adds the question to the message.
    EXPECT_EQ(g_boxes[1], "T|M" + more_info);
}

TEST_F(FatalErrorBox, LongDetailIsCutTo1023Characters)
{
    std::string detail(5000, 'd');
    report_warning(0x00, detail.c_str());
    ASSERT_EQ(g_boxes.size(), 1u);
    // The limit holds for the composed message, with its "WARNING: 0000:" heading, and not for the
    // detail alone. The title is not counted: 8 characters of "Warning|" and 1023 of message make
    // 1031.
    EXPECT_EQ(g_boxes[0].size(), std::string("Warning|").size() + 1023);
}

TEST_F(FatalErrorBox, EveryErrorRowIsUniqueAndTheTableHasItsRows)
{
    int rows = 0;
    std::vector<int32_t> codes;
    // The table has no length of its own: the row with code -1 ends it, so no real message can use
    // that code.
    for (const PLATFORM_MESSAGE_ROW* row = get_platform_error_table(); row->code != -1; ++row, ++rows)
    {
        ASSERT_NE(row->message, nullptr);
        // Each code is compared with those of the rows before it, which covers each pair once.
        for (int32_t c : codes)
            EXPECT_NE(c, row->code);
        codes.push_back(row->code);
    }
    // A row added to or taken from the table needs this number changed with it.
    EXPECT_EQ(rows, 67);
}

// A statement that ends its program ends it before the test program could clean up: in
// the style that starts the program again for it, the new run's home must lie inside the
// home of the test that started it, or every such test leaves a folder in /tmp.
TEST(FatalErrorDeathTest, AProgramRunAgainForItsStatementKeepsItsHomeInsideItsParents)
{
    // googletest restores its flags after each test, so this choice of style does not reach the
    // other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Counts the entries whose name starts with the prefix: rfind with position 0 can match only
    // at the beginning of the name.
    auto homes_inside = []
    {
        int32_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(kwel_test::home_folder()))
            count += entry.path().filename().string().rfind("death_test_home_", 0) == 0 ? 1 : 0;
        return count;
    };
    // Other death tests of the same run may already have left folders here, so the test compares
    // the growth and not the total.
    const int32_t before = homes_inside();
    // The run for the statement sees HOME as its own home: it must be a folder of ours.
    EXPECT_EXIT(std::exit(kwel_test::home_folder() == std::getenv("HOME") ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
    // The child exits inside its statement and leaves its folder behind, so one run adds exactly
    // one.
    EXPECT_EQ(homes_inside(), before + 1);
}

// The system passes on only the low eight bits of an exit status, so the -1 of the fatal path
// arrives as 255 in these tests.
TEST(FatalErrorDeathTest, ErrorsShowTheirBoxOnTheConsoleAndExitWithMinusOne)
{
    struct CASE
    {
        int32_t code;
        const char* detail;
        std::string message;
    };
    // Code 0x13 shows its detail. Code 0x0C has no place for one, so "$NOPE" does not appear, and
    // its number shows that the hexadecimal digits are upper case.
    const CASE cases[] = {
        {0x12, nullptr, "ERROR: 0012:\nThe desktop colour depth is not supported " + more_info},
        {0x13, "1280x1024", "ERROR: 0013:\nUnable to open the window 1280x1024" + more_info},
        {0x0C, "$NOPE", "ERROR: 000C:\nPath type constant passed to function FOLDER::set() was invalid "},
        {0x7777, "x", "ERROR: Undefined error encountered"},
    };
    const std::string folder = kwel_test::make_temp_folder("fatal");
    const std::string empty_path = kwel_test::make_temp_folder("nopath");
    // The child's memory, g_boxes included, is lost when it ends; a file is how its output reaches
    // the parent.
    const std::string out = folder + "/stdout.txt";
    for (const CASE& c : cases)
    {
        EXPECT_EXIT(run_without_display(out, empty_path, [&] { report_fatal_error(c.code, c.detail); }),
                    ::testing::ExitedWithCode(255), "");
        EXPECT_EQ(read_file(out), console_box("Error", c.message) + exit_text) << c.code;
    }
}

TEST(FatalErrorDeathTest, XmessageWithoutDisplayFallsBackToTheConsole)
{
    if (access("/usr/bin/xmessage", X_OK) != 0)
        GTEST_SKIP() << "xmessage is not installed";
    const std::string folder = kwel_test::make_temp_folder("fatal");
    const std::string out = folder + "/stdout.txt";
    // This search path does contain the real xmessage. It is started, cannot open a window because
    // DISPLAY is unset, and the text must then appear on the console.
    EXPECT_EXIT(run_without_display(out, "/usr/bin:/bin", [] { report_fatal_error(0x21, nullptr); }),
                ::testing::ExitedWithCode(255), "");
    EXPECT_EQ(read_file(out), console_box("Error", "ERROR: 0021:\nUnable to startup the font system ") + exit_text);
}

TEST(FatalErrorDeathTest, InputThatNeverEndsDoesNotHoldTheFatalPath)
{
    const std::string folder = kwel_test::make_temp_folder("fatal");
    const std::string empty_path = kwel_test::make_temp_folder("nopath");
    const std::string out = folder + "/stdout.txt";
    EXPECT_EXIT(run_without_display(out, empty_path,
                                    [] {
                                        // A pipe whose writer stays open: reading it would wait forever.
                                        int fds[2];
                                        // Takes the place of the /dev/null that
                                        // run_without_display put on standard input. A read that
                                        // waits here is ended by the alarm, and death by signal
                                        // does not match exit status 255.
                                        if (pipe(fds) == 0)
                                            dup2(fds[0], STDIN_FILENO);
                                        report_fatal_error(0x02, nullptr);
                                    }),
                ::testing::ExitedWithCode(255), "");
    // Only the closing text is looked for, so the box above it is free to change without failing
    // this test.
    EXPECT_NE(read_file(out).find(exit_text), std::string::npos);

    EXPECT_EXIT(run_without_display(out, empty_path,
                                    [] {
                                        // With descriptor 0 closed a read fails instead of
                                        // reporting end of input, and the next file opened gets
                                        // the number 0.
                                        close(STDIN_FILENO);
                                        report_fatal_error(0x02, nullptr);
                                    }),
                ::testing::ExitedWithCode(255), "");
    EXPECT_NE(read_file(out).find(exit_text), std::string::npos);
}

TEST(FatalErrorDeathTest, EmergencyExitTakesTheOwnersDownInOrder)
{
    const std::string folder = kwel_test::make_temp_folder("fatal");
    const std::string empty_path = kwel_test::make_temp_folder("nopath");
    const std::string out = folder + "/stdout.txt";
    EXPECT_EXIT(run_without_display(out, empty_path,
                                    [] {
                                        // The hooks must be set inside the body, because
                                        // run_without_display resets them just before it calls the
                                        // body.
                                        FATAL_ERROR_HOOKS& h = fatal_error_hooks();
                                        h.close_window = [] { std::printf("window\n"); };
                                        h.stop_sound_mixer = [] { std::printf("mixer\n"); };
                                        h.close_display = [] { std::printf("display\n"); };
                                        h.close_joysticks = [] { std::printf("joysticks\n"); };
                                        h.show_message = record_box;
                                        fatal_error("TEXT_FILE::open - %s", "no such file");
                                    }),
                ::testing::ExitedWithCode(255), "");
    // fatal_error shows no box: the reason goes to the console only.
    EXPECT_EQ(read_file(out), "window\nmixer\ndisplay\njoysticks\n"
                              "\nError, unable to continue...\n\nTEXT_FILE::open - no such file\n\n");
}

TEST(FatalErrorDeathTest, AFatalErrorInsideAShutdownStepEndsAtOnce)
{
    const std::string folder = kwel_test::make_temp_folder("fatal");
    const std::string empty_path = kwel_test::make_temp_folder("nopath");
    const std::string out = folder + "/stdout.txt";
    EXPECT_EXIT(run_without_display(out, empty_path,
                                    [] {
                                        FATAL_ERROR_HOOKS& h = fatal_error_hooks();
                                        h.close_window = [] {
                                            std::printf("window\n");
                                            // Calls the fatal path again while it is still running
                                            // its first shutdown step. Starting the steps over
                                            // would call this hook again, without end.
                                            fatal_error("window would not close");
                                        };
                                        h.stop_sound_mixer = [] { std::printf("mixer\n"); };
                                        emergency_exit("first");
                                    }),
                ::testing::ExitedWithCode(255), "");
    // "window" appears once and "mixer" not at all: the second error skips the remaining steps,
    // and its reason is printed in place of "first".
    EXPECT_EQ(read_file(out), "window\n\nError, unable to continue...\n\nwindow would not close\n\n");
}

// A stand-in for xmessage that records its arguments, one per block, and ends with the
// status given in TOOL_STATUS.
class FatalErrorTool : public ::testing::Test
{
  protected:
    std::string folder;
    std::string saved_path;
    void SetUp() override
    {
        reset_fatal_error_hooks();
        folder = kwel_test::make_temp_folder("tool");
        // The text is copied into saved_path before PATH is changed, because setenv may invalidate
        // the pointer that getenv returned.
        const char* p = std::getenv("PATH");
        saved_path = p ? p : "";
        const std::string tool = folder + "/xmessage";
        // The script writes "released" to the order file only if the marker file exists when it
        // starts, which shows whether the hook ran first. Each argument is followed by a line of
        // two dashes, so the args file shows where one ends and the next begins. The noise on both
        // outputs must not reach the console of the program.
        write_file(tool, "#!/bin/sh\n"
                         "[ -e \"$TOOL_DIR/released\" ] && echo released > \"$TOOL_DIR/order\"\n"
                         "for a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done > \"$TOOL_DIR/args\"\n"
                         "echo noise; echo noise >&2\n"
                         "exit \"$TOOL_STATUS\"\n");
        // A search along PATH runs only files with an execute bit.
        chmod(tool.c_str(), 0755);
        // The folder comes first, so the script is found before an installed xmessage.
        setenv("PATH", (folder + ":/usr/bin:/bin").c_str(), 1);
        setenv("TOOL_DIR", folder.c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", saved_path.c_str(), 1);
        unsetenv("TOOL_DIR");
        unsetenv("TOOL_STATUS");
        reset_fatal_error_hooks();
    }
};

TEST_F(FatalErrorTool, TextReachesTheToolUnchangedAsOneArgument)
{
    setenv("TOOL_STATUS", "2", 1);
    // The hook's lambda captures nothing, so it can reach the path only through a static. It is
    // assigned on a line of its own because a static is initialised once, and a repeated run of
    // the test has a new folder.
    static std::string released_marker;
    released_marker = folder + "/released";
    fatal_error_hooks().release_input_grabs = [] { write_file(released_marker, "x"); };
    // A shell would expand or split the quotes, the backticks, $HOME and $(id). The text must
    // arrive as it stands here.
    const char* message = "He said \"go\" for $HOME; `rm -rf x` 'quoted' & $(id)";
    testing::internal::CaptureStdout();
    show_system_message_box("Title", message);
    const std::string console = testing::internal::GetCapturedStdout();
    // Three arguments in all: the title has none of its own but heads the text.
    EXPECT_EQ(read_file(folder + "/args"), std::string("-buttons\n--\nOK:2\n--\nTitle:\n\n") + message + "\n--\n");
    EXPECT_EQ(read_file(folder + "/order"), "released\n");
    EXPECT_EQ(console, "");  // status 2: OK was pressed; the tool's own output is discarded
}

TEST_F(FatalErrorTool, ToolThatCannotShowItselfFallsBackToTheConsole)
{
    // The button was given as OK:2, so status 1 means that nobody pressed it and the text still
    // has to be shown.
    setenv("TOOL_STATUS", "1", 1);
    testing::internal::CaptureStdout();
    show_system_message_box("Warning", "disk full");
    const std::string console = testing::internal::GetCapturedStdout();
    // An exact match, so the script's "noise" must be absent here too.
    EXPECT_EQ(console, console_box("Warning", "disk full"));
}

TEST(FatalErrorConsole, DebugPrintWritesTheSourceLine)
{
    testing::internal::CaptureStdout();
    debug_print("sim/game.cpp", 120, "pitch count");
    // Without a file name the whole heading is dropped, the line number 5 included.
    debug_print(nullptr, 5, "plain");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Debug - File: sim/game.cpp Line 120: = pitch count\nplain\n");
}

TEST_F(FatalErrorBox, DebugFileStartsEmptyOncePerRunThenAppends)
{
    const std::string folder = kwel_test::make_temp_folder("debug");
    // The current folder belongs to the process, so it is kept here and restored at the end for
    // the tests that follow.
    char saved[4096];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    write_file("debug.txt", "left from the last run\n");
    // Makes the next write count as the first of a run, the one that empties debug.txt.
    reset_debug_file_state();

    // Removes the text of the last run; the call after it must append, or "one" would be lost.
    debug_file_printf("a.cpp", 1, "one", nullptr);
    debug_file_printf(nullptr, 2, "two", nullptr);
    EXPECT_EQ(read_file("debug.txt"), "Debug - File: a.cpp Line 1: = one\ntwo\n");

    // A file given by name is not emptied, even on its first use.
    write_file("named.txt", "kept\n");
    debug_file_printf(nullptr, 0, "three", "named.txt");
    EXPECT_EQ(read_file("named.txt"), "kept\nthree\n");

    // The folder "missing" does not exist, so the file cannot be opened. The text is lost and a
    // warning is shown, but the program goes on.
    debug_file_printf(nullptr, 0, "lost", (folder + "/missing/x.txt").c_str());
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "Warning|WARNING: 0002:\nUnable to open debug file " + folder + "/missing/x.txt");

    // After this the next write starts the file afresh, so "one" and "two" are gone.
    reset_debug_file_state();
    debug_file_printf(nullptr, 0, "fresh", nullptr);
    EXPECT_EQ(read_file("debug.txt"), "fresh\n");
    ASSERT_EQ(chdir(saved), 0);
}
