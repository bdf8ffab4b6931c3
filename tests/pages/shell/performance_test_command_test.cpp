// The Game menu's "Run Performance Tests" on a small played world: in trace mode one log
// line per step in order, each with its time; outside it no line at all; without an open
// game the steps that need it say they were skipped; the box comes at the end each time.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pages/shell/main_menu_commands.h"
#include "pages/shell/upper_area_page.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/log_file.h"

namespace
{
using namespace schedule_pages_fixture;

class PerformanceTestCommand : public SchedulePagesTest
{
  protected:
    void TearDown() override
    {
        trace_mode = false;
        reset_log_file();
        SchedulePagesTest::TearDown();
    }
    // The log's lines of the performance test.
    std::vector<std::string> logged() const
    {
        std::ifstream in(paths.custom + "/" + LOG_FILE_NAME);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.find("Performance Test") != std::string::npos)
                lines.push_back(line);
        return lines;
    }
    UPPER_AREA_PAGE* upper() const
    {
        return dynamic_cast<UPPER_AREA_PAGE*>(
            static_cast<WM_PAGE_BASE*>(manager->get_area(AREA_TOP)->current().page));
    }
};
} // namespace

TEST_F(PerformanceTestCommand, EachStepLogsItsTimeInTraceModeOnlyAndTheBoxEndsIt)
{
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    ASSERT_NE(upper(), nullptr);
    const std::vector<std::string> labels = {"#1 - Multiplying/random msec. = ",
                                             "#2 - Create PTRARRAY/LONG = ",
                                             "#3 - Delete PTRARRAY/LONG = ",
                                             "#4 - Create PTRARRAY/KWEL_STRING = ",
                                             "#5 - Delete PTRARRAY/KWEL_STRING = ",
                                             "#6 - DATA_FILE open/close = ",
                                             "#7 - TEXT_FILE open/close = ",
                                             "#8 - Load objects from PTRARRAY = ",
                                             "#9 - Copy available_players array PTRARRAY = ",
                                             "#10 - Sort copy of available_players by names = ",
                                             "#11 - Sort copy of available_players by numbers = "};
    // Outside trace mode: the run, its box, and no line.
    trace_mode = false;
    hooks.errors.clear();
    upper()->handle(upper()->menu_bar, MAIN_MENU_PERFORMANCE_TESTS, 0);
    ASSERT_EQ(1u, hooks.errors.size());
    EXPECT_EQ("Nix error - performance test complete :)", hooks.errors[0]);
    EXPECT_TRUE(logged().empty());

    // In trace mode, with the game open: the eleven steps in order, each timed.
    ASSERT_GT(database->active_players.count, 0);
    trace_mode = true;
    hooks.errors.clear();
    upper()->handle(upper()->menu_bar, MAIN_MENU_PERFORMANCE_TESTS, 0);
    EXPECT_EQ(1u, hooks.errors.size());
    std::vector<std::string> lines = logged();
    ASSERT_EQ(labels.size(), lines.size());
    for (size_t i = 0; i < labels.size(); ++i)
    {
        const size_t at = lines[i].find(labels[i]);
        ASSERT_NE(std::string::npos, at) << lines[i];
        const std::string rest = lines[i].substr(at + labels[i].size());
        EXPECT_NE(std::string::npos, rest.find(" msec.")) << lines[i];
        EXPECT_TRUE(!rest.empty() && rest[0] >= '0' && rest[0] <= '9') << lines[i];
    }

    // Without an open game the steps on its files and players say they were skipped.
    database->game_loaded = 0;
    reset_log_file();
    trace_mode = true;
    std::remove((paths.custom + "/" + LOG_FILE_NAME).c_str());
    hooks.errors.clear();
    upper()->handle(upper()->menu_bar, MAIN_MENU_PERFORMANCE_TESTS, 0);
    database->game_loaded = 1;
    EXPECT_EQ(1u, hooks.errors.size());
    lines = logged();
    ASSERT_EQ(labels.size(), lines.size());
    for (size_t i : {5u, 7u, 8u, 9u, 10u})
        EXPECT_NE(std::string::npos, lines[i].find(labels[i] + "skipped: ")) << lines[i];
    for (size_t i : {0u, 1u, 2u, 3u, 4u, 6u})
        EXPECT_NE(std::string::npos, lines[i].find(" msec.")) << lines[i];
}
