// The shipped sample of the historical database as the build made it: the generator
// writes the same bytes every run, each club's row is its players' lines summed, its
// rates per game lie on the era line it was made from, and every line's player is in
// People.csv.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data_io/history/historical_files.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"

namespace historical_sample_test
{
namespace fs = std::filesystem;
using TABLE = std::vector<std::vector<std::string>>;

TABLE read_table(const std::string& path)
{
    TABLE rows;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line))
        rows.push_back(split_historical_line(line));
    return rows;
}

std::string sample() { return (fs::current_path() / "data" / "historical_sample").string(); }

long number(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

TEST(HistoricalSample, TwoRunsOfTheGeneratorWriteTheSameBytes)
{
    const std::string a = kwel_test::make_temp_folder("sample_a") + "/out";
    const std::string b = kwel_test::make_temp_folder("sample_b") + "/out";
    const std::string data = kwel_test::source_folder() + "/data";
    for (const std::string& out : {a, b})
        ASSERT_EQ(std::system(("./make_historical_sample '" + data + "' '" + out + "'").c_str()), 0);
    int files = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(a))
    {
        ++files;
        const std::string name = e.path().filename().string();
        EXPECT_EQ(kwel_test::read_file(a + "/" + name), kwel_test::read_file(b + "/" + name)) << name;
        EXPECT_EQ(kwel_test::read_file(a + "/" + name), kwel_test::read_file(sample() + "/" + name)) << name;
    }
    EXPECT_EQ(files, 12);
}

TEST(HistoricalSample, ClubRowsAreTheirPlayersLinesOnTheEraLine)
{
    const TABLE teams = read_table(sample() + "/Teams.csv");
    const TABLE batting = read_table(sample() + "/Batting.csv");
    const TABLE pitching = read_table(sample() + "/Pitching.csv");
    const TABLE people = read_table(sample() + "/People.csv");
    std::set<std::string> ids;
    for (const auto& row : people)
        ids.insert(row[0]);
    // Club batting: AB H 2B 3B HR BB SO SB CS HBP SF R from the lines.
    struct PAIR
    {
        size_t team, line;
    };
    const PAIR bat[] = {{15, 6}, {16, 8}, {17, 9}, {18, 10}, {19, 11}, {20, 15}, {21, 16},
                        {22, 13}, {23, 14}, {24, 18}, {25, 20}, {14, 7}};
    const PAIR arm[] = {{32, 12}, {33, 13}, {34, 15}, {35, 16}, {36, 17}, {26, 26}, {27, 14}, {31, 11}};
    std::map<std::string, std::vector<long>> bat_sums, arm_sums;
    for (const auto& row : batting)
    {
        EXPECT_EQ(ids.count(row[0]), 1u) << row[0];
        std::vector<long>& s = bat_sums[row[1] + row[3]];
        s.resize(std::size(bat));
        for (size_t i = 0; i < std::size(bat); ++i)
            s[i] += number(row[bat[i].line]);
    }
    for (const auto& row : pitching)
    {
        EXPECT_EQ(ids.count(row[0]), 1u) << row[0];
        std::vector<long>& s = arm_sums[row[1] + row[3]];
        s.resize(std::size(arm));
        for (size_t i = 0; i < std::size(arm); ++i)
            s[i] += number(row[arm[i].line]);
    }
    // The era lines: at-bats, hits, home runs, walks and strikeouts per team game.
    std::map<int, std::vector<double>> era;
    std::ifstream in(kwel_test::source_folder() + "/data/database/era_stats.txt");
    std::string line;
    while (std::getline(in, line))
    {
        const std::vector<std::string> f = split_historical_line(line);
        const double games = std::atof(f[19].c_str());
        era[std::atoi(f[0].c_str())] = {std::atof(f[1].c_str()) / games, std::atof(f[2].c_str()) / games,
                                        std::atof(f[5].c_str()) / games, std::atof(f[6].c_str()) / games,
                                        std::atof(f[8].c_str()) / games};
    }
    std::map<std::string, long> wins, losses;
    for (const auto& row : teams)
    {
        const std::string key = row[0] + row[2];
        ASSERT_EQ(bat_sums.count(key), 1u) << key;
        for (size_t i = 0; i < std::size(bat); ++i)
            EXPECT_EQ(number(row[bat[i].team]), bat_sums[key][i]) << key << " column " << bat[i].team;
        for (size_t i = 0; i < std::size(arm); ++i)
            EXPECT_EQ(number(row[arm[i].team]), arm_sums[key][i]) << key << " column " << arm[i].team;
        const int year = std::atoi(row[0].c_str());
        const std::vector<double>& rates = era[year < 1975 ? 1975 : year];
        const double games = number(row[6]);
        const size_t columns[] = {15, 16, 19, 20, 21};
        for (size_t i = 0; i < 5; ++i)
            EXPECT_NEAR(number(row[columns[i]]) / games, rates[i], rates[i] * 0.005) << key << " column " << columns[i];
        wins[row[0] + row[1]] += number(row[8]);
        losses[row[0] + row[1]] += number(row[9]);
    }
    EXPECT_EQ(wins, losses) << "wins equal losses over each league";
}
} // namespace historical_sample_test

namespace historical_sample_test
{
// One id is one person: a career lies inside one block of seasons, never from the 1920s
// into the 1990s, and a debut is the first season he played.
TEST(HistoricalSample, CareersStayInsideTheirBlockOfSeasons)
{
    std::map<std::string, std::set<long>> seasons;
    for (const char* file : {"/Batting.csv", "/Pitching.csv"})
        for (const auto& row : read_table(sample() + file))
            seasons[row[0]].insert(number(row[1]));
    ASSERT_FALSE(seasons.empty());
    std::map<std::string, long> debut;
    for (const auto& row : read_table(sample() + "/People.csv"))
        if (row.size() > 20)
            debut[row[0]] = number(row[20].substr(0, 4));
    for (const auto& [id, years] : seasons)
    {
        EXPECT_LT(*years.rbegin() - *years.begin(), 10) << id;
        ASSERT_EQ(debut.count(id), 1u) << id;
        EXPECT_EQ(debut[id], *years.begin()) << id;
    }
}
} // namespace historical_sample_test
