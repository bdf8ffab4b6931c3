// The research counts over an event file the test writes in the export's column
// layout: quoted commas, short rows, empty and non-numeric fields, fielders 0, 10 and
// "x", three outs, four balls and the bases loaded; the reports against hand-written
// expectations.
#include "sim/playbyplay/research_analyses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "common/test_support.h"
#include "platform/folder.h"

namespace
{
namespace fs = std::filesystem;

// One row: 72 empty columns with the given ones set (a quoted text keeps its quotes).
std::string row(const std::map<int, std::string>& columns, int width = 72)
{
    // Column numbers count from 0 and the separators go between columns, so a row of 72 has 71
    // commas and {4, "1"} puts its 1 after the fourth comma.
    std::string line;
    for (int i = 0; i < width; ++i)
    {
        if (i > 0)
            line += ',';
        // A column that is not given stays an empty field, and a key at or past width is dropped
        // without a word.
        if (auto at = columns.find(i); at != columns.end())
            line += at->second;
    }
    return line + "\n";
}

// Gives each test a temporary research folder. write_events puts all_events.csv there, the
// analyses read it and write their reports beside it, and report reads them back. The bunt, steal
// and error tests share the one event file, so each analysis also has to pass over the rows meant
// for the others.
class ResearchAnalyses : public ::testing::Test
{
  protected:
    std::string folder = kwel_test::make_temp_folder("research");
    FOLDER research = kwel_test::folder_at(folder);

    void write_events()
    {
        std::string events;
        // Bunts.
        events += row({{48, "T"}, {38, "T"}, {26, "r1"}, {4, "0"}, {62, "13"}});          // sacrifice
        // This row and the next differ in the runner in column 27 and in the outs: the first falls
        // under "empty" with 1 out, the second under "second" with 2 out.
        events += row({{48, "T"}, {34, "20"}, {58, "1"}, {4, "1"}});                      // single, empty
        events += row({{48, "T"}, {34, "20"}, {58, "1"}, {27, "r2"}, {4, "2"}});          // single, on second
        // A lone fielder in column 62 is an unassisted putout, shown as U3, where "13" in the
        // first row is shown as 1-3.
        events += row({{48, "T"}, {47, "G"}, {40, "1"}, {58, "0"}, {4, "0"}, {62, "3"}}); // out, empty
        // Column 62 feeds the plays at first and column 63 those at second. "54" and "543" both
        // come out as 5-4, as a longer chain is shown by its first two fielders.
        events += row({{48, "T"}, {41, "T"}, {47, "G"}, {26, "r"}, {4, "1"}, {62, "54"}, {63, "543"}});
        // With column 62 empty this row adds nothing at first; its "25" in column 63 is the 2-5 at
        // second.
        events += row({{48, "T"}, {40, "1"}, {58, "1"}, {26, "r"}, {27, "r"}, {4, "0"}, {63, "25"}});
        // Also seen by the error analysis: fielder 5 with "F" is the fielding error expected there
        // in groups 0 and 2.
        events += row({{48, "T"}, {51, "1"}, {52, "5"}, {53, "F"}});                      // fielding error
        // With column 53 empty, the bunt report expects a throwing error of the pitcher, while the
        // errors report expects nothing for fielder 1 and does not count the row as skipped.
        events += row({{48, "T"}, {51, "1"}, {52, "1"}});                                 // error, no kind
        // The situation table has seven lines and none for three runners, so this row has no place
        // in it.
        events += row({{48, "T"}, {26, "a"}, {27, "b"}, {28, "c"}, {4, "1"}, {47, "F"}}); // bases loaded
        // The situation lines have places for 0, 1 and 2 outs only.
        events += row({{48, "T"}, {4, "3"}});                                             // three outs
        events += row({{48, "T"}, {4, "0"}, {62, "x4"}});                                 // fielder "x"
        // The error table ends with fielder 9, the right fielder. This row is also one of the two
        // that the errors report skips.
        events += row({{48, "T"}, {51, "1"}, {52, "10"}, {53, "F"}});                     // fielder 10
        // A reader that split at the quoted comma would shift the later columns by one and miss
        // the "T" in column 48. The one empty-base bunt with 2 out in the expected report comes
        // from this row.
        events += row({{1, "\"Smith, John\""}, {48, "T"}, {38, "T"}, {4, "2"}});          // quoted comma
        events += row({{48, "T"}, {4, "ab"}});                                            // outs not a number
        // Steals.
        events += row({{34, "4"}, {66, "T"}, {5, "1"}, {6, "2"}, {4, "0"}});
        // Flag 66 marks a steal of second, 70 of third and 71 of home. This one is expected as
        // "Outs 1, Count 0-0" in the table for third.
        events += row({{34, "6"}, {70, "T"}, {5, "0"}, {6, "0"}, {4, "1"}});
        // The table for home is split by outs alone, so the count of 3-1 leaves no trace in the
        // report.
        events += row({{34, "6"}, {71, "T"}, {5, "3"}, {6, "1"}, {4, "2"}});
        // The count tables run from 0 to 3 balls, so a fourth has no line.
        events += row({{34, "4"}, {66, "T"}, {5, "4"}, {6, "0"}, {4, "0"}}); // four balls
        events += row({{34, "6"}, {5, "0"}, {6, "0"}, {4, "0"}});            // no runner flag
        // Errors.
        events += row({{34, "18"}, {52, "6"}, {53, "T"}});
        events += row({{34, "2"}, {52, "4"}, {53, "F"}});
        events += row({{52, "10"}, {53, "F"}});
        // Ends long before the columns the analyses look at. The steal and error reports do not
        // count it among their skipped rows.
        events += "1,2,3\n"; // a short row
        kwel_test::write_file(folder + "/all_events.csv", events);
    }
    std::string report(const char* name) const { return kwel_test::read_file(folder + "/" + name); }
};

TEST_F(ResearchAnalyses, BuntsAreCountedByOutcomeSituationAndFieldersAsWritten)
{
    write_events();
    // The answer is the name of the report written, without its folder; it is empty when there are
    // no events to read.
    EXPECT_EQ(analyze_bunts_in(research), "bunt_attempts.txt");
    // The whole text is compared, so spacing, the order of the lines and the entries that stay at
    // zero are fixed as well as the counts.
    EXPECT_EQ(report("bunt_attempts.txt"), "ERRORS\n"
                                           "Total 2\n"
                                           "P: 0 fielding, 1 throw\n"
                                           "C: 0 fielding, 0 throw\n"
                                           "1B: 0 fielding, 0 throw\n"
                                           "2B: 0 fielding, 0 throw\n"
                                           "3B: 1 fielding, 0 throw\n"
                                           "SS: 0 fielding, 0 throw\n"
                                           "LF: 0 fielding, 0 throw\n"
                                           "CF: 0 fielding, 0 throw\n"
                                           "RF: 0 fielding, 0 throw\n"
                                           "\n"
                                           "Total Bunts : 11\n"
                                           "Sac Bunts: 2\n"
                                           "Out at base: 1\n"
                                           "Sac Hits: 1\n"
                                           "For hit & safe: 1\n"
                                           "For hit & out: 1\n"
                                           "Flyout: 2\n"
                                           "Flyout DP: 0\n"
                                           "Groundout DP: 1\n"
                                           "Other: 0\n"
                                           "\n"
                                           "By Situation:\n"
                                           "empty: 2 (0 out); 1 (1 out); 1 (2 out); \n"
                                           "first: 1 (0 out); 1 (1 out); 0 (2 out); \n"
                                           "first & second: 1 (0 out); 0 (1 out); 0 (2 out); \n"
                                           "first & third: 0 (0 out); 0 (1 out); 0 (2 out); \n"
                                           "second: 0 (0 out); 0 (1 out); 1 (2 out); \n"
                                           "second & third: 0 (0 out); 0 (1 out); 0 (2 out); \n"
                                           "third: 0 (0 out); 0 (1 out); 0 (2 out); \n"
                                           "\n"
                                           "Assist-Putout:\n"
                                           "Play at 1st Base: \n"
                                           "U3: 1\n"
                                           "1-3: 1\n"
                                           "5-4: 1\n"
                                           "Play at 2nd Base: \n"
                                           "2-5: 1\n"
                                           "5-4: 1\n"
                                           "Play at 3rd Base: \n"
                                           "Play at 4th Base: \n"
                                           "Skipped rows: 3\n");
}

TEST_F(ResearchAnalyses, StealsAndErrorsAreCountedAndRowsOutsideTheTablesSkipped)
{
    write_events();
    EXPECT_EQ(analyze_steals_in(research), "steal_attempts.txt");
    const std::string steals = report("steal_attempts.txt");
    int lines = 0;
    for (const char c : steals)
        lines += c == '\n' ? 1 : 0;
    // The header, 36 lines for second (3 outs by 4 balls by 3 strikes), a blank line and a header,
    // 36 for third, again a blank line and a header, 3 for home and the skipped count: 81 in all.
    EXPECT_EQ(lines, 1 + 36 + 2 + 36 + 2 + 3 + 1) << steals;
    // rfind with position 0 can match only at the very start, so this checks how the report
    // begins.
    EXPECT_EQ(steals.rfind("Stealing 2nd\nOuts 0, Count 0-0:  0\n", 0), 0u) << steals;
    for (const char* line :
         {"Stealing 2nd\n", "Outs 0, Count 1-2:  1\n", "\nStealing 3rd\n", "Outs 1, Count 0-0:  1\n",
          "\nStealing Home\nOuts 0:  0\nOuts 1:  0\nOuts 2:  1\nSkipped rows: 1\n"})
        EXPECT_NE(steals.find(line), std::string::npos) << line;
    // The 1-2 steal of second and the 0-0 steal of third, each in its own table only.
    EXPECT_EQ(steals.find("Outs 0, Count 1-2:  1\n"), steals.rfind("Outs 0, Count 1-2:  1\n"));
    EXPECT_LT(steals.find("Outs 0, Count 1-2:  1\n"), steals.find("Stealing 3rd"));
    EXPECT_GT(steals.find("Outs 1, Count 0-0:  1\n"), steals.find("Stealing 3rd"));

    EXPECT_EQ(analyze_errors_in(research), "errors.txt");
    std::string expected;
    // For each group, fielder to {fielding errors, throwing errors}. Group 0 is the sum of the
    // other two: fielders 4 and 5 come from group 2 and fielder 6 from group 1.
    const std::map<int, std::pair<int, int>> groups[3] = {
        {{4, {1, 0}}, {5, {1, 0}}, {6, {0, 1}}}, {{6, {0, 1}}}, {{4, {1, 0}}, {5, {1, 0}}}};
    for (int g = 0; g < 3; ++g)
    {
        expected += std::to_string(g) + ":\n";
        for (int p = 1; p <= 9; ++p)
        {
            // A fielder without an entry still gets a line with two zeros, so each group has nine
            // lines.
            const auto at = groups[g].find(p);
            const auto counts = at == groups[g].end() ? std::pair{0, 0} : at->second;
            expected += std::to_string(p) + ", " + std::to_string(counts.first) + ", " +
                        std::to_string(counts.second) + "\n";
        }
        expected += "*****************************\n";
    }
    EXPECT_EQ(report("errors.txt"), expected + "Skipped rows: 2\n");
}

TEST_F(ResearchAnalyses, AMissingFileWritesNothingAndTheSilentAnalysesWriteNothing)
{
    EXPECT_EQ(analyze_bunts_in(research), "");
    EXPECT_EQ(analyze_steals_in(research), "");
    EXPECT_EQ(analyze_errors_in(research), "");
    // Besides the empty answers, no empty report file may be left behind.
    EXPECT_TRUE(fs::is_empty(folder));
    // In the user's data folder: its research folder made, the events read, no report
    // written; the installation gets no research folder.
    const std::string installed = kwel_test::make_temp_folder("research_installed");
    // From here on the analyses without a folder argument are tried, which find their folder
    // through these path variables. Both are set, to two different folders, so that the test can
    // tell which one was used.
    set_path_variable("$MYBASE", kwel_test::folder_at(installed));
    const std::string base = kwel_test::make_temp_folder("research_base");
    set_path_variable("$MYAPPDATA", kwel_test::folder_at(base));
    fs::create_directories(base + "/research");
    kwel_test::write_file(base + "/research/all_events.csv", row({{48, "T"}, {34, "4"}, {66, "T"}}));
    analyze_k_pb();
    analyze_pickoffs();
    // Counts the folder's entries: the one is all_events.csv, so neither silent analysis added a
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(base + "/research"), fs::directory_iterator()), 1);
    // The same folder now does get a report, which shows that the events were within reach of the
    // argument-free calls.
    EXPECT_EQ(analyze_bunts(), "bunt_attempts.txt");
    EXPECT_TRUE(fs::exists(base + "/research/bunt_attempts.txt"));
    EXPECT_FALSE(fs::exists(installed + "/research"));
    // The variables are set by name and not held by the fixture, so they would stay set for later
    // tests.
    remove_path_variable("$MYAPPDATA");
    remove_path_variable("$MYBASE");
}
} // namespace
