/*
 * Imports historical baseball seasons into a blank game and compares the league, clubs, players
 * and statistics that result with known figures. The HistoricalImport fixture puts a blank game
 * into db_new; a test then writes CSV rows with write_folder or points at the sample or the real
 * databank, sets options on db_new, calls import, and reads the outcome through league, player and
 * teams_of. Options and earlier leagues stay in db_new between imports of one test, so a test that
 * needs a clean start calls reset_databases and create_blank_game and sets its options again. The
 * plain TEST cases check name splitting and fielding arithmetic without a game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "data_io/creation/blank_game.h"
#include "data_io/history/era_file_hooks.h"
#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_database_file.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "data_io/history/historical_running.h"
#include "model/database/database.h"
#include "model/database/player_award.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league_history.h"
#include "model/world/playoff_fixture.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "season/engine/era_file_hooks.h"
#include "season/engine/schedule_creation.h"
#include "season/engine/schedule_importer.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace historical_import_test
{
namespace fs = std::filesystem;

// The build's sample of the historical database (made before the tests run).
std::string sample_folder()
{
    // The path hangs on the working directory, so the tests must be started from the folder that
    // holds data/historical_sample.
    return (fs::current_path() / "data" / "historical_sample").string();
}

// Splits with split_historical_line, declared among the importer's own headers, so quoted fields
// follow one set of rules. The header line stays in the result as an ordinary row; callers get rid
// of it by comparing the year column, as "yearID" equals no year. A file that can't be opened
// gives an empty list and no error, which is why several callers check afterwards that they found
// something.
std::vector<std::vector<std::string>> read_csv(const std::string& path)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        rows.push_back(split_historical_line(line));
    return rows;
}

// File name and header line of each CSV file that write_folder makes. The rows in the tests follow
// these column orders, and a row may stop early, as in "p01,1998,1,NYA,AL,1,1" for Batting.csv.
// Every header ends in a newline because rows are appended to it directly. Fielding.csv has no
// stolen-base columns here, so the catcher tests write that file themselves with a longer header.
const char* HEADERS[][2] = {
    {"People.csv", "playerID,birthYear,birthMonth,birthDay,birthCountry,birthCity,nameFirst,nameLast,nameNick,weight,"
                   "height,bats,throws,debut\n"},
    {"Batting.csv", "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP\n"},
    {"Pitching.csv", "playerID,yearID,stint,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,BAOpp,ERA,IBB,WP,HBP,"
                     "BK,BFP,GF,R,SH,SF,GIDP\n"},
    {"Fielding.csv", "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB\n"},
    {"FieldingOF.csv", "playerID,yearID,stint,Glf,Gcf,Grf\n"},
    {"AllstarFull.csv", "playerID,yearID,gameNum,gameID,teamID,lgID,GP,startingPos\n"},
    {"AwardsPlayers.csv", "playerID,awardID,yearID,lgID,tie,notes\n"},
    {"HallOfFame.csv", "playerID,yearID,votedBy,ballots,needed,votes,inducted,category,needed_note\n"},
    {"Teams.csv", "yearID,lgID,teamID,franchID,divID,Rank,G,Ghome,W,L,DivWin,WCWin,LgWin,WSWin,R,AB,H,2B,3B,HR,BB,SO,"
                  "SB,CS,HBP,SF,RA,ER,ERA,CG,SHO,SV,IPouts,HA,HRA,BBA,SOA,E,DP,FP,name,park,attendance,BPF,PPF\n"},
};

// GoogleTest builds a new fixture object for each test, so league_id, error and the folders don't
// carry over from one test to another. Within a test the same db_new serves all imports until the
// test resets it.
class HistoricalImport : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    std::string folder = kwel_test::make_temp_folder("hist");
    RECORDING_HOOKS hooks;

    // The shipped database folder is copied beneath the custom path and $SAVEDGAMES is set before
    // the blank game is created, so both are in place by then. TearDown takes back the path
    // variable and the registered paths.
    void SetUp() override
    {
        // Puts the random generator in a known state, so what the importer draws at random doesn't
        // depend on the tests that ran before.
        reset_random_generator();
        // The recursive option matters: without it the copy would take the files directly in the
        // folder and leave out what lies in its subfolders.
        fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
                 fs::copy_options::recursive);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        create_blank_game();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, so the
        // tests themselves can use db_new without checking it.
        ASSERT_NE(db_new, nullptr);
    }
    // The databases go first, while the path variable and the registered paths are still there,
    // and the paths are removed after them. The random generator is reset again so that the next
    // test, of this fixture or not, isn't affected by the draws made here.
    void TearDown() override
    {
        reset_databases();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }
    // A small folder: the header lines, then the rows given per file.
    void write_folder(const std::map<std::string, std::string>& rows)
    {
        // Goes through HEADERS and not through the rows given, so a file without rows is still
        // written with its header alone, and a second call in the same test leaves nothing of the
        // first one's rows. The reverse also holds: a key that doesn't match a name in HEADERS
        // exactly, letter case included, is passed over silently.
        for (const auto& header : HEADERS)
        {
            const auto it = rows.find(header[0]);
            kwel_test::write_file(folder + "/" + header[0],
                                  std::string(header[1]) + (it != rows.end() ? it->second : std::string()));
        }
    }
    // Runs one import into db_new and keeps its league id and error text in the fixture, both read
    // before the importer can be deleted. With kept given, the importer is handed to the caller,
    // who must delete it, whether or not the import worked; otherwise it ends here. Just the
    // folder and the start year are set, so any other option a test has set before the call takes
    // effect and stays set for the next import.
    bool import(const std::string& from, int32_t year, HISTORICAL_IMPORTER** kept = nullptr)
    {
        db_new->historical_import_options.source_folder.set_from_absolute_path(from.c_str());
        db_new->historical_import_options.start_year = year;
        auto* importer = new HISTORICAL_IMPORTER(db_new);
        const bool ok = importer->import_league();
        league_id = importer->get_league_id();
        error = importer->get_error();
        if (kept != nullptr)
            *kept = importer;
        else
            delete importer;
        return ok;
    }
    // Looks the league up anew at each call, by the id of the latest import. A pointer taken from
    // it belongs to the present db_new and must not be used after reset_databases.
    LEAGUE* league() const { return db_new->get_league(league_id); }
    // Gives nullptr for an id that isn't in the game, which one test relies on to show that a
    // later debutant was left out. Once two leagues of the same season are in db_new, two players
    // share an id and this can't tell them apart.
    PLAYER* player(const char* id) const { return db_new->find_player_by_historical_id(KWEL_STRING(id)); }
    // Counts over the whole database and not one league, so it equals a season's player count only
    // after a single import into a blank game. Empty slots and deleted players are passed over.
    int32_t live_players() const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < db_new->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(db_new->players.items[i]); p != nullptr && !p->is_deleted())
                ++n;
        return n;
    }
    // Clubs of one league in the order the database holds them, without empty slots and deleted
    // clubs. SetsTheRulesOfTheSeason relies on that order when it takes the first club written as
    // clubs[0].
    std::vector<TEAM*> teams_of(int32_t id) const
    {
        std::vector<TEAM*> out;
        for (int32_t i = 0; i < db_new->teams.count; ++i)
            if (auto* t = static_cast<TEAM*>(db_new->teams.items[i]); t != nullptr && !t->deleted && t->league_id == id)
                out.push_back(t);
        return out;
    }
    // League id and error text of the latest import call. The error is streamed into the ASSERT
    // messages, so a failed import says why.
    int32_t league_id = 0;
    std::string error;
};

// A complete Teams.csv row for one club: code NYA, which the players' rows refer to, and franchise
// NYY. It ends in a newline, so another club can be appended to it, as the season-lines test does
// with Boston. Most tests with a small folder need just this one club for their season to exist.
const char* TEAM_1998 = "1998,AL,NYA,NYY,E,1,162,81,114,48,Y,N,Y,Y,965,5643,1625,290,31,207,653,1025,153,63,78,"
                        "50,656,619,3.82,22,16,48,4373,1357,156,466,1080,98,146,0.98,New York Yankees,"
                        "Yankee Stadium II,2955193,97,95\n";

// Takes the expected clubs and players from the sample's CSV files at run time and not from fixed
// lists, then compares both the counts and the single entries.
TEST_F(HistoricalImport, BuildsThe1998LeagueOfTheSample)
{
    ASSERT_TRUE(import(sample_folder(), 1998)) << error;
    LEAGUE* l = league();
    ASSERT_NE(l, nullptr);
    EXPECT_STREQ(l->name.c_str(), "Major League 1998");
    EXPECT_EQ(l->league_id, 100);
    ASSERT_EQ(l->sub_leagues.count, 2);
    const char* names[] = {"Eastern Division", "Central Division", "Western Division"};
    // Sub-league 0 is the American League and 1 the National, which is why the designated hitter
    // is expected for s == 0 alone and why Milwaukee is looked for in sub-league 1 further down.
    for (int32_t s = 0; s < 2; ++s)
    {
        auto* sub = static_cast<SUB_LEAGUE*>(l->sub_leagues.items[s]);
        ASSERT_EQ(sub->divisions.count, 3);
        EXPECT_EQ(sub->designated_hitter, s == 0);
        for (int32_t d = 0; d < 3; ++d)
            EXPECT_STREQ(static_cast<DIVISION*>(sub->divisions.items[d])->name.c_str(), names[d]);
    }
    EXPECT_EQ(l->playoffs.play_off_mode, 1);
    EXPECT_EQ(l->rules_schedule_games_per_team, 162);
    EXPECT_TRUE(l->rules_schedule_inter_league);
    EXPECT_EQ(l->historical_year, 1998);
    EXPECT_EQ(l->rules_recalc_years, 1);

    // Every club of the season with its park, and the move of 1998: Milwaukee in the
    // National League under its new code, the same franchise.
    std::set<std::string> codes;
    // A set, so a club code counts once however often it occurs. Column 0 is the year and column 2
    // the club code.
    for (const auto& row : read_csv(sample_folder() + "/Teams.csv"))
        if (row[0] == "1998")
            codes.insert(row[2]);
    const std::vector<TEAM*> clubs = teams_of(league_id);
    // The equal count has to come first: the loop asks only whether a club's code is known and
    // wouldn't notice a missing club. With the sample a club's abbreviation is the files' code
    // itself, whereas the real databank gives separate ones, such as NYY for NYA.
    ASSERT_EQ(clubs.size(), codes.size());
    for (TEAM* t : clubs)
    {
        EXPECT_EQ(codes.count(t->abbr.c_str()), 1u) << t->abbr.c_str();
        ASSERT_NE(db_new->get_park(t->park_id), nullptr);
        EXPECT_GT(db_new->get_park(t->park_id)->name.length(), 0);
    }
    TEAM* milwaukee = db_new->find_team_by_historical_id(KWEL_STRING("MIL"), league_id, false);
    ASSERT_NE(milwaukee, nullptr);
    EXPECT_EQ(milwaukee->sub_league_id, 1);
    EXPECT_STREQ(milwaukee->historical_franchise_id.c_str(), "MIL");
    TEAM* tampa = db_new->find_team_by_historical_id(KWEL_STRING("TBA"), league_id, false);
    ASSERT_NE(tampa, nullptr);
    EXPECT_STREQ(tampa->name.c_str(), "Tampa Bay");
    EXPECT_STREQ(tampa->nickname.c_str(), "Devil Rays");

    // Every player of the season, on the club of his first stint, with his lines.
    std::map<std::string, std::string> first_club;
    // Batting.csv is read before Pitching.csv and emplace keeps the first entry, so a man with
    // rows in both files is expected on the club of his batting row. Rows of a second or later
    // stint are left out, because the importer puts a traded player on the club he began the
    // season with.
    for (const char* file : {"/Batting.csv", "/Pitching.csv"})
        for (const auto& row : read_csv(sample_folder() + file))
            if (row[1] == "1998" && row[2] == "1")
                first_club.emplace(row[0], row[3]);
    // Together with the lookups below this makes the match exact: each id must be found, and the
    // equal count leaves no room for a player who isn't in the files.
    EXPECT_EQ(live_players(), static_cast<int32_t>(first_club.size()));
    for (const auto& [id, code] : first_club)
    {
        PLAYER* p = player(id.c_str());
        ASSERT_NE(p, nullptr) << id;
        TEAM* team = db_new->get_team(p->team_id);
        ASSERT_NE(team, nullptr) << id;
        EXPECT_STREQ(team->abbr.c_str(), code.c_str()) << id;
        EXPECT_GT(p->real_batting_records.count + p->real_pitching_records.count, 0) << id;
        EXPECT_NE(p->position, 0) << id;
        // Position 10 is the designated hitter, who has no fielding position to be experienced at.
        // Below 10 a player must have the full 200 at his own position.
        if (p->position < 10)
        {
            EXPECT_EQ(p->fielding_experience[p->position], 200) << id;
        }
        // Range is asked of everyone, whatever his position, so a player without any fielding row
        // must come out with made ratings and not with zeros.
        EXPECT_NE(p->fielding_ratings.infield_range, 0) << id;
        EXPECT_EQ(p->draft_league_id, league_id);
    }
}

// Imports several seasons into the same game, each on one side of a change in how the leagues were
// built, and then checks one season's league totals against the sum over its clubs.
TEST_F(HistoricalImport, BuildsTheStructureOfEachEra)
{
    struct CASE
    {
        int32_t year;
        int32_t games;
        int32_t divisions;
        bool dh;
        bool interleague;
        int32_t first_round;
        int32_t mode;
    };
    // 1996 and 1997 differ in interleague play alone, so the pair pins the year it begins. A
    // first_round of 0 means that the length of the first round isn't checked for that season, not
    // that it should be 0.
    const CASE cases[] = {
        {1927, 154, 1, false, false, 7, 0},
        {1996, 162, 3, true, false, 0, 1},
        {1997, 162, 3, true, true, 0, 1},
    };
    for (const CASE& c : cases)
    {
        ASSERT_TRUE(import(sample_folder(), c.year)) << c.year << " " << error;
        LEAGUE* l = league();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->rules_schedule_games_per_team, c.games) << c.year;
        auto* american = static_cast<SUB_LEAGUE*>(l->sub_leagues.items[0]);
        EXPECT_EQ(american->divisions.count, c.divisions) << c.year;
        EXPECT_EQ(american->designated_hitter, c.dh) << c.year;
        // A season without divisions is still built with one division per sub-league, and that one
        // has an empty name.
        if (c.divisions == 1)
        {
            EXPECT_STREQ(static_cast<DIVISION*>(american->divisions.items[0])->name.c_str(), "");
        }
        EXPECT_EQ(l->rules_schedule_inter_league, c.interleague) << c.year;
        if (c.first_round != 0)
        {
            EXPECT_EQ(l->playoffs.best_of[0], c.first_round) << c.year;
        }
        EXPECT_EQ(l->playoffs.play_off_mode, c.mode) << c.year;
    }
    // The season's reference line is its clubs' own batting.
    ASSERT_TRUE(import(sample_folder(), 1927)) << error;
    int64_t sums[8] = {};
    // Columns of Teams.csv in the order of the totals below: AB, H, 2B, 3B, HR, BB, HBP, SO.
    // Strikeouts stand at 21, before hit batsmen at 24, so the last two are out of numerical order
    // on purpose. std::stol throws on an empty field, so the sample's rows of 1927 must have all
    // eight filled.
    const int32_t columns[8] = {15, 16, 17, 18, 19, 20, 24, 21};
    for (const auto& row : read_csv(sample_folder() + "/Teams.csv"))
        if (row[0] == "1927")
            for (int32_t i = 0; i < 8; ++i)
                sums[i] += std::stol(row[static_cast<size_t>(columns[i])]);
    LEAGUE* l = league();
    const int32_t totals[8] = {l->league_totals_ab, l->league_totals_h,  l->league_totals_d,  l->league_totals_t,
                               l->league_totals_hr, l->league_totals_bb, l->league_totals_hp, l->league_totals_k};
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(totals[i], sums[i]) << "column " << columns[i];
    // Plate appearances are made of at-bats, walks and hit batsmen (entries 0, 5 and 6);
    // sacrifices aren't in the sum.
    EXPECT_EQ(l->league_totals_pa, totals[0] + totals[5] + totals[6]);
    // Each import takes the next free league id.
    EXPECT_EQ(league_id, 103);
}

// A season up to 1949 makes its errors at its own fielding percentage against .975, the
// engine's own rate (the sample's few 1927 clubs fielded about .982: fewer errors); 1998
// as the engine makes them.
TEST_F(HistoricalImport, AnOlderSeasonMakesItsErrorsAtItsOwnFieldingPercentage)
{
    // One year on each side of the 1949 limit. The older one must follow its own fielding, the
    // newer one must get exactly the neutral factor, whatever its fielding was.
    for (const int32_t year : {1927, 1998})
    {
        ASSERT_TRUE(import(sample_folder(), year)) << year << " " << error;
        double po = 0, a = 0, e = 0;
        // Columns 9 to 11 are putouts, assists and errors. The size check keeps short rows from
        // being read past their end, and std::atof turns a blank field into 0, so a gap in the
        // data adds nothing.
        for (const auto& row : read_csv(sample_folder() + "/Fielding.csv"))
            if (row.size() > 11 && row[1] == std::to_string(year))
                po += std::atof(row[9].c_str()), a += std::atof(row[10].c_str()), e += std::atof(row[11].c_str());
        ASSERT_GT(e, 0) << year;
        // Share of chances handled without an error. At .982 the factor expected below is 0.018 /
        // 0.025 = 0.72, so about 28 in 100 errors fewer; at .975 it would be exactly 1.
        const double fielding = (po + a) / (po + a + e);
        // The era line keeps four decimals of it.
        const double expected = year <= 1949 ? (1 - fielding) / 0.025 : 1.0;
        // With four decimals the fielding percentage can be off by 0.00005, and dividing by 0.025
        // turns that into 0.002. The tolerance lies just above it.
        EXPECT_NEAR(league()->league_totals_mod_errors, expected, 0.0021) << year << " at " << fielding;
    }
}

// Gives the importer a season with two clubs and one player, so that the rules can come from the
// year alone and not from much data. Club rows claim 100 games played, yet the expected schedules
// are 30, 140, 154 or 162 long, which shows that the length isn't taken from them.
TEST_F(HistoricalImport, SetsTheRulesOfTheSeason)
{
    struct CASE
    {
        int32_t year;
        const char* leagues[2];
        int32_t games;
        bool inaugural;
        int32_t protected_players;
        int32_t first_round;
        bool dh;
    };
    // Neighbouring years stand for changes: 1900 to 1901 ends the inaugural draft and raises the
    // protected players from 12 to 25, 1901 to 1903 brings a first round of best of nine, 1919 to
    // 1921 takes the schedule from 140 to 154 games. As above, a first_round of 0 is left
    // unchecked.
    const CASE cases[] = {
        {1871, {"NA", "NA"}, 30, true, 12, 0, false},  {1900, {"NL", "NL"}, 140, true, 12, 0, false},
        {1901, {"AL", "NL"}, 140, false, 25, 0, false}, {1903, {"AL", "NL"}, 140, false, 25, 9, false},
        {1919, {"AL", "NL"}, 140, false, 25, 9, false}, {1921, {"AL", "NL"}, 154, false, 25, 9, false},
        {1975, {"AL", "NL"}, 162, false, 25, 5, true},
    };
    // The cases share one game, so every import must take the id after the one before it,
    // beginning at 100.
    int32_t expected_id = 100;
    for (const CASE& c : cases)
    {
        const std::string y = std::to_string(c.year);
        std::string teams;
        // Two clubs, T0 and T1, in the leagues of the case. Both have the same name and park, and
        // the run of commas leaves the columns between losses and name empty, so blank statistics
        // must not stop an import.
        for (int i = 0; i < 2; ++i)
            teams += y + "," + c.leagues[i] + ",T" + std::to_string(i) + ",F" + std::to_string(i) +
                     ",,1,100,50,50,50,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,Boston Red Stockings,Park,1000,100\n";
        write_folder({{"Teams.csv", teams}, {"Batting.csv", "p01," + y + ",1,T0,AL,1,1\n"},
                      {"People.csv", "p01,1850,1,1,USA,,A,B,,,,R,R,\n"}});
        ASSERT_TRUE(import(folder, c.year)) << c.year << " " << error;
        LEAGUE* l = league();
        EXPECT_EQ(l->league_id, expected_id++) << c.year;
        EXPECT_EQ(l->rules_schedule_games_per_team, c.games) << c.year;
        EXPECT_EQ(l->start_fantasy_draft, c.inaugural) << c.year;
        EXPECT_EQ(l->rules_protected_players, c.protected_players) << c.year;
        if (c.first_round != 0)
        {
            EXPECT_EQ(l->playoffs.best_of[0], c.first_round) << c.year;
        }
        EXPECT_EQ(static_cast<SUB_LEAGUE*>(l->sub_leagues.items[0])->designated_hitter, c.dh) << c.year;
        const std::vector<TEAM*> clubs = teams_of(league_id);
        // The count must be fatal: the checks below take clubs[0], which doesn't exist in an empty
        // list.
        ASSERT_EQ(clubs.size(), 2u) << c.year;
        if (c.year == 1871)
        {
            // Before the two leagues, every club plays in the National.
            EXPECT_EQ(clubs[0]->sub_league_id, 1);
            // With all clubs in the National, the American sub-league is still there, but without
            // a single division.
            EXPECT_EQ(static_cast<SUB_LEAGUE*>(l->sub_leagues.items[0])->divisions.count, 0);
        }
        EXPECT_STREQ(clubs[0]->name.c_str(), "Boston");
        EXPECT_STREQ(clubs[0]->nickname.c_str(), "Red Stockings");
        EXPECT_STREQ(db_new->get_park(clubs[0]->park_id)->name.c_str(), "Park");
    }
}

// Fills the ids from 100 to 1000 with empty leagues, so the importer has to go on to 1001. The
// season itself is as small as possible, because only the id matters.
TEST_F(HistoricalImport, TakesTheNextFreeLeagueIdWithoutAnUpperStop)
{
    write_folder({{"Teams.csv", TEAM_1998}, {"Batting.csv", "p01,1998,1,NYA,AL,1,1\n"},
                  {"People.csv", "p01,1970,1,1,USA,,A,B,,,,R,R,\n"}});
    for (int32_t id = 100; id <= 1000; ++id)
    {
        auto* taken = new LEAGUE;
        taken->league_id = id;
        db_new->world->leagues.add(taken);
    }
    // The leagues were put straight into the world's list, so cached league lookups are cleared
    // before the importer searches for a free id.
    db_new->clear_league_cache();
    ASSERT_TRUE(import(folder, 1998)) << error;
    EXPECT_EQ(league_id, 1001);
}

// Notes the sizes of the lists an import adds to, makes imports fail at different stages, and
// compares the sizes after each. No import in this test succeeds, which is why the league id in
// the options must still be 0 at the end.
TEST_F(HistoricalImport, AFailedImportLeavesTheDatabaseAsItWas)
{
    const int32_t teams = db_new->teams.count, parks = db_new->parks.count, players = db_new->players.count;
    const int32_t names = db_new->names.count, leagues = db_new->world->leagues.count;
    // Compares counts, not contents: it would show anything left behind or taken away by a failed
    // import, but not a change inside an existing entry. The text names the failing case in the
    // message.
    auto unchanged = [&](const char* what)
    {
        EXPECT_EQ(db_new->teams.count, teams) << what;
        EXPECT_EQ(db_new->parks.count, parks) << what;
        EXPECT_EQ(db_new->players.count, players) << what;
        EXPECT_EQ(db_new->names.count, names) << what;
        EXPECT_EQ(db_new->world->leagues.count, leagues) << what;
        EXPECT_EQ(db_new->historical_import_options.league_id, 0) << what;
    };
    // No Teams.csv.
    EXPECT_FALSE(import(folder, 1998));
    // This case needs the folder as it was made, still empty, so it has to come before the first
    // write_folder. The message has the file name in lower case, though the CSV files themselves
    // are written with capitals.
    EXPECT_EQ(error, "teams.csv: no such file");
    unchanged("no Teams.csv");
    // Clubs, but no player line of the season.
    write_folder({{"Teams.csv", TEAM_1998}, {"Batting.csv", "x,1997,1,NYA,AL,1,1\n"}});
    // The batting row is of 1997, so the files exist and can be read but hold nobody for 1998. The
    // importer must notice it before it leaves any club behind.
    EXPECT_FALSE(import(folder, 1998));
    EXPECT_EQ(error, "Batting.csv, Pitching.csv: no player line of 1998");
    unchanged("no player line");
    // A season without clubs.
    EXPECT_FALSE(import(sample_folder(), 1950));
    // The error text isn't pinned here; only the refusal and the unchanged game count.
    unchanged("no club");
}

// Names with markup, quotes, path parts, control characters and great length must arrive as plain
// text: printable characters stay as written, control characters drop out, and the length is
// capped.
TEST_F(HistoricalImport, TakesHostileNamesAsTextCutToTheirLimits)
{
    // Far longer than HISTORICAL_NAME_LIMIT, so the check at the end sees the cut and not the
    // natural length.
    const std::string long_name(3000, 'n');
    // The literal for the last name Bad is split after \x02 because a hexadecimal escape takes in
    // all hexadecimal digits that follow: written in one piece, B, a and d would become part of
    // the number. The first player's names are in quotation marks, which must be removed, while
    // the apostrophe inside belongs to the name.
    write_folder({{"Teams.csv", TEAM_1998},
                  {"Batting.csv", "a01,1998,1,NYA,AL,1,1\nb01,1998,1,NYA,AL,1,1\nc01,1998,1,NYA,AL,1,1\n"},
                  {"People.csv", "a01,1970,1,1,USA,,\"<script>\",\"'x\",,180,72,R,R,\nb01,1970,1,1,USA,,../x,"
                                 "\x01\x02" "Bad\x7F" ",,180,72,R,R,\nc01,1970,1,1,USA,," +
                                     long_name + "," + long_name + ",,180,72,R,R,\n"}});
    ASSERT_TRUE(import(folder, 1998)) << error;
    EXPECT_STREQ(player("a01")->get_first_name(), "<script>");
    EXPECT_STREQ(player("a01")->get_last_name(), "'x");
    EXPECT_STREQ(player("b01")->get_first_name(), "../x");
    EXPECT_STREQ(player("b01")->get_last_name(), "Bad");
    EXPECT_EQ(std::string(player("c01")->get_first_name()).size(), HISTORICAL_NAME_LIMIT);
}

// Three players cover the birth date, size, hands, nickname and nation: one with odd but complete
// data, one with almost nothing, and one from another country.
TEST_F(HistoricalImport, ReadsThePlayersIdentity)
{
    write_folder({{"Teams.csv", TEAM_1998},
                  {"Batting.csv", "leap01,1998,1,NYA,AL,1,1\nnone01,1998,1,NYA,AL,1,1\ncan01,1998,1,NYA,AL,1,1\n"},
                  {"People.csv", "leap01,1972,2,29,USA,Mobile,Al,Leap,Al;Bud,200,74,B,,\n"
                                 "none01,,,,Atlantis,,No,Date,NULL,,,R,L,\n"
                                 "can01,1970,5,6,CAN,Toronto,Ca,Nuck,,175,70,L,R,\n"}});
    ASSERT_TRUE(import(folder, 1998)) << error;
    PLAYER* leap = player("leap01");
    // Born on 29 February 1972, moved to the 28th, so that his birthday exists in every year.
    EXPECT_EQ(leap->date_of_birth.get_day(), 28);
    EXPECT_EQ(leap->date_of_birth.get_month(), 2);
    // The file gives 74 inches, kept as centimetres: 74 * 2.54 = 187.96, rounded to 188. The
    // weight of 200 is taken over as it is.
    EXPECT_EQ(leap->height, 188);
    EXPECT_EQ(leap->weight, 200);
    // Bats "B" gives 3. The throws field is empty and falls back to 1.
    EXPECT_EQ(leap->bats, 3);
    EXPECT_EQ(leap->throws, 1);
    // The field holds "Al;Bud": only the part before the semicolon becomes the nickname.
    EXPECT_STREQ(leap->get_nick_name(), "Al");
    EXPECT_EQ(leap->language_ids0, 0);
    EXPECT_EQ(leap->ethnicity, 0) << "imported players keep ethnicity (Not set)";
    PLAYER* none = player("none01");
    // Without a birth year the player is made 28 years old in the season imported, so born in
    // 1970. The day is checked as a range because it isn't fixed by the data; ending at 27, it
    // exists in any month.
    EXPECT_EQ(none->date_of_birth.get_year(), 1998 - 28);
    EXPECT_GE(none->date_of_birth.get_day(), 1);
    EXPECT_LE(none->date_of_birth.get_day(), 27);
    // An empty height and weight get 183 and 190. The nickname "NULL" is the data's way of writing
    // none and must come out empty.
    EXPECT_EQ(none->height, 183);
    EXPECT_EQ(none->weight, 190);
    EXPECT_STREQ(none->get_nick_name(), "");
    // "Atlantis" matches no nation, so the player is given the United States and isn't left
    // without a nation.
    EXPECT_EQ(none->nation_id, db_new->find_nation_id(KWEL_STRING("The United States")));
    EXPECT_EQ(none->throws, 2);
    EXPECT_EQ(player("can01")->nation_id, db_new->find_nation_id(KWEL_STRING("Canada")));
}

// Checks how rows become season lines: two clubs in one year, missing figures that are filled in,
// counts too large for their field, and outs turned into innings. Records keep the order of the
// file, so index 0 of arm01 is his 1998 row, which stands first, and index 1 his 1997 row.
TEST_F(HistoricalImport, MakesTheSeasonLinesOfEachRecord)
{
    write_folder({{"Teams.csv", TEAM_1998 + std::string("1998,AL,BOS,BOS,E,2,162,81,92,70,N,Y,N,N,876,5601,1568,"
                                                       "338,35,205,541,1049,72,39,0,0,729,668,4.18,5,8,53,4331,1406,"
                                                       "168,504,1025,105,128,0.98,Boston Red Sox,Fenway Park II,"
                                                       "2314704,102,101\n")},
                  {"Batting.csv", "two01,1998,1,NYA,AL,50,100,10,30\ntwo01,1998,2,BOS,AL,40,90,9,20\n"
                                  "old01,1912,1,NYA,AL,100,400,50,100\nold01,1998,1,NYA,AL,1,1\n"},
                  {"Pitching.csv", "arm01,1998,1,NYA,AL,1,1,300,1,0,0,0,540,150,50,10,50,100,,,5,0,3,0,0,0,60,3,2\n"
                                   "arm01,1997,1,NYA,AL,1,1,30,1,0,0,0,200,150,50,10,50,100,,,5,0,3,0,0,0,60,0,0\n"},
                  {"People.csv", "two01,1970,1,1,USA,,A,B,,,,R,R,\nold01,1970,1,1,USA,,C,D,,,,R,R,\n"
                                 "arm01,1970,1,1,USA,,E,F,,,,R,R,\n"}});
    // The complete history keeps the 1912 line, far outside the season's window.
    db_new->historical_import_options.complete_history = 1;
    ASSERT_TRUE(import(folder, 1998)) << error;
    PLAYER* two = player("two01");
    // Two stints in one season stay two lines, one per club, and aren't added together. The player
    // himself belongs to the club of the first.
    ASSERT_EQ(two->real_batting_records.count, 2);
    auto bat = [](PLAYER* p, int32_t i) { return static_cast<BASIC_BATTING_STATS*>(p->real_batting_records.items[i]); };
    EXPECT_STREQ(db_new->get_team(bat(two, 0)->team_id)->abbr.c_str(), "NYA");
    EXPECT_STREQ(db_new->get_team(bat(two, 1)->team_id)->abbr.c_str(), "BOS");
    EXPECT_STREQ(two->historical_team_id.c_str(), "NYA");
    EXPECT_STREQ(db_new->get_team(two->team_id)->abbr.c_str(), "NYA");
    // His row ends after the hits, so no strikeouts are given. For the 400 at-bats of 1912 the
    // importer puts in 44.
    EXPECT_EQ(bat(player("old01"), 0)->k, 44) << "the 1912 strikeout fill";
    PLAYER* arm = player("arm01");
    auto pitch = [](PLAYER* p, int32_t i) { return static_cast<BASIC_PITCHING_STATS*>(p->real_pitching_records.items[i]); };
    // The row says 300 games.
    EXPECT_EQ(pitch(arm, 0)->g, 255) << "a count past its field's maximum saturates";
    // The row has 0 batters faced, so the number is built from the rest: 540 outs + 150 hits + 50
    // walks + 3 hit batsmen + 3 sacrifice hits + 2 sacrifice flies = 748.
    EXPECT_EQ(pitch(arm, 0)->bf, 748);
    // 748 - 3 - 50 - 3 - 2 = 690, which is again the 540 outs and 150 hits.
    EXPECT_EQ(pitch(arm, 0)->ab, 690) << "bf - hp - bb - sh - sf";
    // 200 outs are 66 full innings with 2 outs over; ip holds the whole innings and ipf the
    // thirds.
    EXPECT_EQ(pitch(arm, 1)->ip, 66);
    EXPECT_EQ(pitch(arm, 1)->ipf, 2);
    EXPECT_EQ(arm->real_pitching_records.count, 2);
    ASSERT_EQ(arm->yearly_pitching_records.count, 1) << "the season itself leaves the shown lines unless kept";
    EXPECT_EQ(static_cast<BASIC_PITCHING_STATS*>(arm->yearly_pitching_records.items[0])->year, 1997);
}

// Player a01 has an honour for each rule: two spellings of the same award, another league, an
// unknown award, an outfield Gold Glove and honours of the season itself. The row of zz01, who
// isn't in the league, must not disturb the import.
TEST_F(HistoricalImport, KeepsTheAwardsAndHonoursBeforeTheSeason)
{
    write_folder({{"Teams.csv", TEAM_1998},
                  {"Batting.csv", "a01,1998,1,NYA,AL,100,300,40,90\na01,1997,1,NYA,AL,100,300,40,90\n"
                                  "b01,1998,1,NYA,AL,10,30,4,9\n"},
                  {"People.csv", "a01,1970,1,1,USA,,A,B,,,,R,R,\nb01,1970,1,1,USA,,C,D,,,,R,R,\n"},
                  {"AwardsPlayers.csv", "a01,MVP,1997,AL,,\na01,Most Valuable Player,1996,NL,,\n"
                                        "a01,Cy Young Award,1995,AL,,\na01,Orvik,1996,AL,,\n"
                                        "a01,Gold Glove,1997,AL,,OF\na01,MVP,1998,AL,,\nzz01,MVP,1997,AL,,\n"},
                  {"AllstarFull.csv", "a01,1997,0,,NYA,AL,1,\na01,1998,0,,NYA,AL,1,\n"},
                  {"HallOfFame.csv", "a01,1996,BBWAA,1,1,1,Y,Player,\nb01,1996,BBWAA,1,1,1,N,Player,\n"}});
    ASSERT_TRUE(import(folder, 1998)) << error;
    struct EXPECTED
    {
        int award_id, year, sub_league, position, month;
    };
    // In file order, then the all-star selections; "Orvik" is no award, the season's own
    // honours wait for it to be played.
    const EXPECTED expected[] = {{5, 1997, 0, 0, 11}, {5, 1996, 1, 0, 11}, {4, 1995, 0, 0, 11},
                                 {7, 1997, 0, 8, 11}, {9, 1997, 0, 0, 7}};
    PLAYER* a = player("a01");
    // Seven award rows and two all-star rows name a01's world, but one award is unknown, one
    // belongs to another man, and one award and one selection are of 1998. That leaves four awards
    // and one selection. The count is fatal because the loop indexes the list.
    ASSERT_EQ(a->awards.count, 5);
    for (int32_t i = 0; i < 5; ++i)
    {
        const auto* award = static_cast<const PLAYER_AWARD*>(a->awards.items[i]);
        EXPECT_EQ(award->award_id, expected[i].award_id) << i;
        EXPECT_EQ(award->year, expected[i].year) << i;
        EXPECT_EQ(award->season, expected[i].year) << i;
        // "AL" gives sub-league 0 and "NL" 1. The outfield Gold Glove is filed under position 8,
        // and the other awards here carry position 0. All-star selections are dated to month 7,
        // the awards to month 11.
        EXPECT_EQ(award->sub_league_id, expected[i].sub_league) << i;
        EXPECT_EQ(award->position, expected[i].position) << i;
        EXPECT_EQ(award->month, expected[i].month) << i;
        EXPECT_EQ(award->league_id, league_id) << i;
    }
    // Both players have a Hall of Fame row of 1996; the inducted column, Y or N, decides, and not
    // the mere presence of a row.
    EXPECT_EQ(a->hall_of_fame, 1);
    EXPECT_EQ(a->inducted, 1996);
    EXPECT_EQ(player("b01")->hall_of_fame, 0) << "not inducted";
    // With the season's statistics kept, its honours come too (a second league of it).
    db_new->historical_import_options.keep_season_statistics = 1;
    ASSERT_TRUE(import(folder, 1998)) << error;
    const PLAYER* kept = nullptr;
    // The same season is now in the game twice, so the id a01 belongs to two players. The pointer
    // to the first one still holds, as nothing was reset, and the search takes the one that isn't
    // him.
    for (int32_t i = 0; i < db_new->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(db_new->players.items[i]);
            p != nullptr && std::string(p->historical_id.c_str()) == "a01" && p != a)
            kept = p;
    ASSERT_NE(kept, nullptr);
    // The five from before plus the 1998 MVP award and the 1998 all-star selection.
    EXPECT_EQ(kept->awards.count, 7);
}

// A Fielding.csv row marked OF covers all three outfield positions; FieldingOF.csv tells how the
// games were divided. One player tests the division, the other the rows that must not be divided.
TEST_F(HistoricalImport, SplitsOutfieldRowsAndPicksThePrimaryPosition)
{
    write_folder({{"Teams.csv", TEAM_1998},
                  {"Batting.csv", "of01,1998,1,NYA,AL,100\nx01,1998,1,NYA,AL,1\n"},
                  {"Fielding.csv", "of01,1998,1,NYA,AL,OF,100,90,2400,200,0,10,0,0\n"
                                   "x01,1998,1,NYA,AL,of,1,0,2,0,0,0,0,0\nx01,1998,1,NYA,AL,DH,3,0,0,0,0,0,0,0\n"},
                  {"FieldingOF.csv", "of01,1998,1,60,0,40\n"},
                  {"People.csv", "of01,1970,1,1,USA,,A,B,,,,R,R,\nx01,1970,1,1,USA,,C,D,,,,R,R,\n"}});
    db_new->historical_import_options.keep_season_statistics = 1;
    ASSERT_TRUE(import(folder, 1998)) << error;
    PLAYER* of = player("of01");
    ASSERT_EQ(of->real_fielding_records.count, 2);
    auto line = [](PLAYER* p, int32_t i) { return static_cast<BASIC_FIELDING_STATS*>(p->real_fielding_records.items[i]); };
    struct WANT
    {
        int16_t position, g, gs, ip, ipf, po, e;
    };
    // The 100 games split 60, 0 and 40, and the rest follows the same shares. Left field gets 90 *
    // 0.6 = 54 starts, 2400 * 0.6 = 1440 outs or 480 innings, 120 putouts and 6 errors; right
    // field gets the other four tenths. Centre field with 0 games gets no line at all.
    const WANT want[] = {{7, 60, 54, 480, 0, 120, 6}, {9, 40, 36, 320, 0, 80, 4}};
    for (int32_t i = 0; i < 2; ++i)
    {
        const BASIC_FIELDING_STATS* l = line(of, i);
        EXPECT_EQ(l->position, want[i].position);
        EXPECT_EQ(l->g, want[i].g);
        EXPECT_EQ(l->gs, want[i].gs);
        EXPECT_EQ(l->ip, want[i].ip);
        EXPECT_EQ(l->ipf, want[i].ipf);
        EXPECT_EQ(l->po, want[i].po);
        EXPECT_EQ(l->e, want[i].e);
    }
    // Left field wins with 60 games against 40 in right.
    EXPECT_EQ(of->position, 7);
    PLAYER* x = player("x01");
    ASSERT_EQ(x->real_fielding_records.count, 2);
    // The comparison with "OF" respects letter case. A lower-case "of" is neither divided nor
    // taken for a fielding position, and its line ends up at position 10.
    EXPECT_EQ(line(x, 0)->position, 10) << "\"of\" is no outfield row";
    // The row's 2 outs make no whole inning. The whole innings are filled in as 8, while the 2
    // outs stay in ipf.
    EXPECT_EQ(line(x, 0)->ip, 8) << "the 8-innings fill";
    EXPECT_EQ(line(x, 0)->ipf, 2);
    // Only designated-hitter games: he stays the designated hitter.
    EXPECT_EQ(x->position, 10);
}

// The league as text: structure, rules, clubs with parks, players with identity, lines,
// position and fielding ratings, in id order.
std::string dump_league(DATABASE* database, int32_t league_id)
{
    // Writes the league out so that two imports can be compared as strings. Small integers are
    // cast to int before printing, since a uint8_t would be written as a character. Clubs go out
    // in database order and with their ids, so two dumps agree only if the clubs were also created
    // in the same order; the players are sorted first and don't depend on it.
    std::ostringstream out;
    LEAGUE* l = database->get_league(league_id);
    // Two failed lookups would give equal texts, so a caller must also check that the dump has a
    // plausible size, as the layout test does.
    if (l == nullptr)
        return "no league";
    out << l->name.c_str() << '|' << l->rules_schedule_games_per_team << '|' << l->playoffs.play_off_mode << '|'
        << l->playoffs.best_of[0] << '|' << l->strategy_rotation_size << '|' << l->historical_year << '\n';
    for (int32_t s = 0; s < l->sub_leagues.count; ++s)
    {
        auto* sub = static_cast<SUB_LEAGUE*>(l->sub_leagues.items[s]);
        out << sub->name.c_str() << '|' << sub->designated_hitter;
        for (int32_t d = 0; d < sub->divisions.count; ++d)
        {
            auto* division = static_cast<DIVISION*>(sub->divisions.items[d]);
            out << '|' << division->division_id << ':' << division->name.c_str() << ':' << division->teams.count;
        }
        out << '\n';
    }
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* t = static_cast<TEAM*>(database->teams.items[i]); t != nullptr && t->league_id == league_id)
        {
            // A club may point at no park; it is then written with an empty name and an average of
            // 0.
            const PARK* park = database->get_park(t->park_id);
            out << t->team_id << '|' << t->name.c_str() << '|' << t->nickname.c_str() << '|' << t->abbr.c_str() << '|'
                << t->historical_franchise_id.c_str() << '|' << t->sub_league_id << '|' << t->nation_id << '|'
                << t->city_id << '|' << (park != nullptr ? park->name.c_str() : "") << '|'
                << (park != nullptr ? park->avg : 0.0);
            for (int32_t k = 0; k < t->team_histories.count; ++k)
            {
                auto* h = static_cast<TEAM_HISTORY*>(t->team_histories.items[k]);
                out << "|H" << h->year << ',' << h->name.c_str() << ',' << h->abbr.c_str() << ',' << h->sub_league_id
                    << ',' << h->division_id << ',' << h->record.w << ',' << h->record.gb << ','
                    << h->batting_stats.hr << ',' << h->pitching_stats.ip;
            }
            out << '\n';
        }
    for (int32_t i = 0; i < l->history.count; ++i)
    {
        auto* h = static_cast<LEAGUE_HISTORY*>(l->history.items[i]);
        out << 'Y' << h->year << '|' << h->playoffs.winner << '|' << h->batting_totals[0].h << '|'
            << h->batting_totals[1].h << '|' << h->best_hitter_id[0] << '|' << h->best_hitter_id[1] << '|'
            << h->all_stars[0][0] << '|' << h->all_stars[1][0];
        for (int32_t k = 0; k < h->playoff_fixtures.count; ++k)
        {
            auto* f = static_cast<PLAYOFF_FIXTURE*>(h->playoff_fixtures.items[k]);
            out << "|S" << f->team_id0 << ',' << f->team_id1 << ',' << f->winner << ',' << int(f->result0) << ','
                << int(f->result1);
        }
        out << '\n';
    }
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(database->players.items[i]); p != nullptr && !p->is_deleted())
            players.push_back(p);
    // Orders by the id from the data files, which is the same whatever layout the players were
    // read from.
    std::sort(players.begin(), players.end(), [](PLAYER* a, PLAYER* b)
              { return std::string(a->historical_id.c_str()) < b->historical_id.c_str(); });
    for (PLAYER* p : players)
    {
        out << p->historical_id.c_str() << '|' << p->get_first_name() << '|' << p->get_last_name() << '|'
            << p->get_nick_name() << '|' << static_cast<int>(p->date_of_birth.get_day()) << '/'
            << static_cast<int>(p->date_of_birth.get_month()) << '/' << p->date_of_birth.get_year() << '|'
            << p->height << '|' << p->weight << '|' << int(p->bats) << int(p->throws) << '|' << p->nation_id << '|'
            << p->team_id << '|' << int(p->retired) << '|' << int(p->position) << '|' << int(p->role) << '|';
        const FIELDING_RATINGS& f = p->fielding_ratings;
        for (int v : {f.infield_range, f.infield_arm, f.turn_doubleplay, f.outfield_range, f.outfield_arm,
                      f.catcher_arm, f.catcher_ability, f.infield_error, f.outfield_error})
            out << v << ',';
        for (uint8_t e : p->fielding_experience)
            out << int(e) << ',';
        for (int32_t i = 0; i < p->real_batting_records.count; ++i)
        {
            auto* b = static_cast<BASIC_BATTING_STATS*>(p->real_batting_records.items[i]);
            out << "|B" << b->year << ',' << b->team_id << ',' << b->g << ',' << b->ab << ',' << b->h << ',' << int(b->hr)
                << ',' << b->k << ',' << b->pa;
        }
        for (int32_t i = 0; i < p->real_pitching_records.count; ++i)
        {
            auto* q = static_cast<BASIC_PITCHING_STATS*>(p->real_pitching_records.items[i]);
            out << "|P" << q->year << ',' << q->team_id << ',' << int(q->g) << ',' << q->ip << ',' << int(q->ipf)
                << ',' << q->bf << ',' << q->ab << ',' << q->er;
        }
        for (int32_t i = 0; i < p->real_fielding_records.count; ++i)
        {
            auto* q = static_cast<BASIC_FIELDING_STATS*>(p->real_fielding_records.items[i]);
            out << "|F" << q->year << ',' << q->position << ',' << q->g << ',' << q->ip << ',' << q->ipf << ',' << q->po
                << ',' << q->a << ',' << q->e;
        }
        out << '\n';
    }
    return out.str();
}

// Builds three folders from the same sample, imports each into a new blank game, and expects the
// very same dump, once without and once with the complete history.
TEST_F(HistoricalImport, TheSameSeasonFromEveryLayoutGivesTheSameLeague)
{
    // The CSV files with headers; the packed file made from them alone; the headerless
    // positional layout written from the rows.
    const std::string packed = kwel_test::make_temp_folder("packed");
    const std::string positional = kwel_test::make_temp_folder("positional");
    // The packed folder starts as a copy because convert_db works on the folder it is given; the
    // sample itself must stay unchanged for the other tests.
    for (const fs::directory_entry& e : fs::directory_iterator(sample_folder()))
        fs::copy_file(e.path(), packed + "/" + e.path().filename().string());
    std::string problem;
    ASSERT_TRUE(convert_db(packed, &problem, nullptr)) << problem;
    HISTORICAL_FILES files(sample_folder());
    struct FILE_OF
    {
        HISTORICAL_SOURCE source;
        const char* name;
    };
    // The lower-case names are those of the older layout. The Hall of Fame isn't in the list,
    // because its file is written empty further down.
    const FILE_OF sources[] = {{HISTORICAL_MASTER, "master.csv"},         {HISTORICAL_BATTING, "batting.csv"},
                               {HISTORICAL_PITCHING, "pitching.csv"},     {HISTORICAL_FIELDING, "fielding.csv"},
                               {HISTORICAL_FIELDING_OF, "fieldingof.csv"}, {HISTORICAL_ALLSTAR, "allstar.csv"},
                               {HISTORICAL_AWARDS, "awardsplayers.csv"},  {HISTORICAL_TEAMS, "teams.csv"},
                               {HISTORICAL_SERIES_POST, "seriespost.csv"}};
    for (const FILE_OF& f : sources)
    {
        std::vector<HISTORICAL_ROW> rows;
        ASSERT_TRUE(files.read_rows(f.source, nullptr, &rows));
        std::string text;
        int32_t number = 0;
        for (HISTORICAL_ROW& row : rows)
        {
            // The old master file numbers its rows in its first column.
            if (f.source == HISTORICAL_MASTER)
                row.fields[0] = std::to_string(++number);
            // Fields are joined with bare commas and no quotation marks, so this works for data
            // whose fields contain no comma; one that did would come back as two.
            for (size_t i = 0; i < row.fields.size(); ++i)
                text += (i > 0 ? "," : "") + row.fields[i];
            text += "\n";
        }
        kwel_test::write_file(positional + "/" + f.name, text);
    }
    // The old layout's Hall of Fame ids carry a last letter the reader drops.
    kwel_test::write_file(positional + "/halloffame.csv", "");
    // Once the CSV files are gone, only the packed file can supply the data. The deletion has to
    // wait until convert_db has read them.
    for (const fs::directory_entry& e : fs::directory_iterator(packed))
        if (e.path().extension() == ".csv")
            fs::remove(e.path());

    for (const int complete : {0, 1})
    {
        std::vector<std::string> dumps;
        for (const std::string& from : {sample_folder(), packed, positional})
        {
            // A new game and a reset generator before every import: otherwise club ids would go on
            // counting and the random draws would differ, and the dumps could not be equal. The
            // option is set afterwards because it lives in db_new, which has just been replaced.
            reset_random_generator();
            reset_databases();
            create_blank_game();
            db_new->historical_import_options.complete_history = static_cast<uint8_t>(complete);
            HISTORICAL_IMPORTER* importer = nullptr;
            ASSERT_TRUE(import(from, 1998, &importer)) << from << " " << error;
            // Makes sure the packed folder really went through the packed file, and that the other
            // two did not.
            EXPECT_EQ(importer->used_packed_file, from == packed);
            delete importer;
            dumps.push_back(dump_league(db_new, league_id));
        }
        // Guards the two comparisons below against being true for empty or failed dumps.
        EXPECT_GT(dumps[0].size(), 10000u);
        EXPECT_EQ(dumps[0], dumps[1]) << "the packed file, complete history " << complete;
        EXPECT_EQ(dumps[0], dumps[2]) << "the positional layout, complete history " << complete;
    }
}

// Rates players directly, without an import. The league's range factors are written into the
// importer by hand, so the expected ratings depend on the lines of the case and on these few
// numbers.
TEST_F(HistoricalImport, RatesFieldingAgainstTheLeaguesFielding)
{
    db_new->historical_import_options.start_year = 1998;
    HISTORICAL_IMPORTER importer(db_new);
    // League range factors: 2.0 for pitchers, 4.0 at short, 2.5 in left field.
    importer.league_fielding[1].range = 2.0;
    importer.league_fielding[6].range = 4.0;
    importer.league_fielding[7].range = 2.5;
    importer.league_fielding[8].range = 2.5;
    // Makes a season line on the heap with just the fields the ratings use here. Chances are given
    // apart from assists and putouts and must be their sum.
    auto line = [](int16_t position, int16_t g, int16_t ip, int16_t a, int16_t po, int16_t tc)
    {
        auto* l = new BASIC_FIELDING_STATS;
        l->year = 1998;
        l->position = position;
        l->g = g;
        l->ip = ip;
        l->a = a;
        l->po = po;
        l->tc = tc;
        return l;
    };
    struct CASE
    {
        const char* name;
        uint8_t position;
        std::vector<BASIC_FIELDING_STATS*> lines;
        // A pointer to a member, so each case can name the rating it checks and one loop serves
        // them all.
        uint8_t FIELDING_RATINGS::*rating;
        int32_t expected;
    };
    // Range is chances per nine innings. The pitcher with 44 assists in 150 innings has 44 * 9 /
    // 150 = 2.64 against the league's 2.0, the shortstop 100 * 9 / 150 = 6.0 against 4.0, the left
    // fielder 250 * 9 / 900 = 2.5, just the league's. The pairs around 150 innings and 20 games
    // differ by a single unit, so they show the limit is reached at that number and not after it.
    std::vector<CASE> cases;
    // A pitcher far above the league: 149 innings hold him at 9, 150 do not.
    cases.push_back({"149 innings", 1, {line(1, 30, 149, 44, 0, 44)}, &FIELDING_RATINGS::infield_range, 64});
    cases.push_back({"150 innings", 1, {line(1, 30, 150, 44, 0, 44)}, &FIELDING_RATINGS::infield_range, 76});
    // A shortstop far above the league: 19 games hold him at 6, 20 do not.
    cases.push_back({"19 games", 6, {line(6, 19, 150, 60, 40, 100)}, &FIELDING_RATINGS::infield_range, 130});
    cases.push_back({"20 games", 6, {line(6, 20, 150, 60, 40, 100)}, &FIELDING_RATINGS::infield_range, 180});
    // A left fielder at the league's range: 3 more with games in centre field.
    cases.push_back({"left field", 7, {line(7, 100, 900, 0, 250, 250)}, &FIELDING_RATINGS::outfield_range, 75});
    cases.push_back({"left and centre", 7, {line(7, 100, 900, 0, 250, 250), line(8, 10, 72, 0, 0, 0)},
                     &FIELDING_RATINGS::outfield_range, 96});
    // 101 outfield chances with 2 assists over 150 games: arm round(63.4) + 40.
    cases.push_back({"arm", 8, {line(8, 150, 1200, 2, 99, 101)}, &FIELDING_RATINGS::outfield_arm, 103});
    for (CASE& c : cases)
    {
        // A new player for each case, so no rating or experience from the case before can show.
        PLAYER player;
        player.position = c.position;
        for (BASIC_FIELDING_STATS* l : c.lines)
            player.yearly_fielding_records.add(l);
        importer.rate_player_fielding(&player);
        EXPECT_EQ(player.fielding_ratings.*c.rating, c.expected) << c.name;
        EXPECT_EQ(player.fielding_experience[c.position], 200) << c.name;
        EXPECT_EQ(player.yearly_fielding_records.count, 0) << c.name << ": the season's lines leave the shown ones";
    }
}

// A catcher's throwing is rated on the seasons of the fielding basis (the three about
// the import year), so the league's share he is weighed against is theirs too: two
// catchers who each threw out exactly their league's share in every one of them get
// the made catchers' arm, whether the neighbouring seasons' share stood below the
// import year's or above it.
TEST_F(HistoricalImport, ACatcherAtHisLeaguesShareInEverySeasonRatedHasTheMadeArm)
{
    // Runs once with neighbouring seasons below the import year's 35 caught in 100 and once above.
    // Over the three seasons the share is 85 of 300, about 28 %, or 125 of 300, about 42 %.
    // Weighed against the 35 % of 1998 alone, the same catchers would look worse the first time
    // and better the second.
    for (const int32_t neighbours_caught : {25, 45})
    {
        SCOPED_TRACE(neighbours_caught);
        // Unlike the header in HEADERS, this one goes on with WP, SB, CS and ZR. SB and CS are
        // needed here: steals allowed and runners caught, together 100 attempts in each row.
        std::string fielding = "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB,WP,SB,CS,ZR\n";
        for (const char* id : {"c01", "c02"})
            for (const int32_t year : {1997, 1998, 1999})
            {
                const int32_t caught = year == 1998 ? 35 : neighbours_caught;
                fielding += std::string(id) + "," + std::to_string(year) + ",1,NYA,AL,C,100,100,2700,700,60,5,5,5,0," +
                            std::to_string(100 - caught) + "," + std::to_string(caught) + ",\n";
            }
        write_folder({{"Teams.csv", TEAM_1998},
                      {"Batting.csv", "c01,1998,1,NYA,AL,100,300\nc02,1998,1,NYA,AL,100,300\n"},
                      {"People.csv", "c01,1970,1,1,USA,,A,B,,,,R,R,\nc02,1970,1,1,USA,,C,D,,,,R,R,\n"}});
        // Must come after write_folder, which writes a Fielding.csv of its own with nothing but
        // the shorter header.
        kwel_test::write_file(folder + "/Fielding.csv", fielding);
        db_new->historical_import_options.fielding_basis = 1;
        ASSERT_TRUE(import(folder, 1998)) << error;
        for (const char* id : {"c01", "c02"})
        {
            const PLAYER* catcher = player(id);
            ASSERT_NE(catcher, nullptr) << id;
            EXPECT_EQ(catcher->position, 2) << id;
            EXPECT_EQ(catcher->fielding_ratings.catcher_arm, historical_running::MADE_CATCHER_ARM) << id;
        }
        // The option and the league end with the old database, so the next round starts from a
        // blank game and finds 100 free again. After the last round this leaves a game for
        // TearDown.
        reset_databases();
        create_blank_game();
    }
}

// The draft pool rates a newcomer's throwing on the seasons about his first (the fielding
// basis), where the season the league last played holds none of his: the league's share
// he is weighed against is its catchers' over those same seasons. A debutant who threw
// out exactly that share gets the made catchers' arm, whether the season last played
// threw out more than the seasons he is rated on or fewer.
TEST_F(HistoricalImport, ADebutantAtHisLeaguesShareOverTheSeasonsRatedHasTheMadeArm)
{
    // Both cases give the league the same share over three seasons: (40 + 25 + 25) / 300 and (20 +
    // 35 + 35) / 300 are 30 %. Only the weight of the season last played changes, and that must
    // make no difference to the debutant.
    const struct
    {
        const char* name;
        int32_t last_played_caught; // of 100 attempts against each veteran in 1998
        int32_t later_caught;       // of 100 against each in 1999 and 2000
    } cases[] = {
        {"the season last played threw out more", 40, 25},
        {"the season last played threw out fewer", 20, 35},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Over 1998-2000 the league's catchers threw out 30 of every 100, as did the debutant.
        auto line = [](const char* id, int32_t year, int32_t caught)
        {
            return std::string(id) + "," + std::to_string(year) + ",1,NYA,AL,C,100,100,2700,700,60,5,5,5,0," +
                   std::to_string(100 - caught) + "," + std::to_string(caught) + ",\n";
        };
        std::string fielding = "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB,WP,SB,CS,ZR\n";
        for (const char* id : {"c01", "c02"})
            for (const int32_t year : {1998, 1999, 2000})
                fielding += line(id, year, year == 1998 ? c.last_played_caught : c.later_caught);
        // The debutant has no 1998 row. He throws out 30 of 100 in both seasons he has, which is
        // the league's share over the three.
        for (const int32_t year : {1999, 2000})
            fielding += line("d01", year, 30);
        write_folder({{"Teams.csv", TEAM_1998},
                      {"Batting.csv", "c01,1998,1,NYA,AL,100,300\nc02,1998,1,NYA,AL,100,300\n"
                                      "d01,1999,1,NYA,AL,100,300\n"},
                      {"People.csv", "c01,1970,1,1,USA,,A,B,,,,R,R,1990-04-01\nc02,1970,1,1,USA,,C,D,,,,R,R,1990-04-01\n"
                                     "d01,1977,1,1,USA,,E,F,,,,R,R,1999-04-01\n"}});
        kwel_test::write_file(folder + "/Fielding.csv", fielding);
        db_new->historical_import_options.fielding_basis = 1;
        ASSERT_TRUE(import(folder, 1998)) << error;
        // He has no 1998 line, so the first import must leave him out. If he were already there,
        // the draft pool would prove nothing.
        ASSERT_EQ(player("d01"), nullptr);
        // After the 1998 season, the pool of those who came in 1999.
        league()->season_year = 1998;
        league()->league_state = 3;
        // Recalculation is switched off, and the pool import below gets its target through two
        // options: the year of the newcomers and the id of the league imported before.
        league()->rules_recalc_ratings = false;
        db_new->historical_import_options.start_year = 1999;
        db_new->historical_import_options.league_id = league_id;
        ASSERT_EQ(run_historical_import(HISTORICAL_IMPORT_DRAFT_POOL, db_new, &error), 1) << error;
        const PLAYER* debutant = player("d01");
        ASSERT_NE(debutant, nullptr);
        EXPECT_EQ(debutant->position, 2);
        EXPECT_EQ(debutant->fielding_ratings.catcher_arm, historical_running::MADE_CATCHER_ARM);
        reset_databases();
        create_blank_game();
    }
}

// Asks for one year before the first line and one after the last, and checks both the totals taken
// over and the note in the log.
TEST_F(HistoricalImport, ASeasonOutsideTheShippedEraLinesTakesTheNearest)
{
    // The shipped era_stats.txt runs from 1886 to 2024.
    reset_log_file();
    // The log line is wanted, so tracing is switched on for this test. The flag is global and has
    // to be put back at the end; the checks in between are EXPECTs, so a failed one doesn't skip
    // that.
    trace_mode = true;
    struct CASE
    {
        int16_t year;
        int32_t served_by; // the shipped line's year
        const char* logged;
    };
    const CASE cases[] = {{1880, 1886, "era_stats.txt has no line of 1880: the line of 1886 serves"},
                          {2030, 2024, "era_stats.txt has no line of 2030: the line of 2024 serves"}};
    std::map<int32_t, int32_t> shipped;
    // Column 0 of the file is the year and column 1 the at-bats. std::stoi would throw on a line
    // that doesn't begin with a number.
    for (const auto& row : read_csv(kwel_test::source_folder() + "/data/database/era_stats.txt"))
        shipped[std::stoi(row[0])] = std::stoi(row[1]);
    for (const CASE& c : cases)
    {
        // A league on its own is enough: the totals are looked up by its historical_year, without
        // an import.
        LEAGUE league;
        league.historical_year = c.year;
        league.import_historical_totals();
        EXPECT_EQ(league.league_totals_ab, shipped[c.served_by]) << c.year;
        EXPECT_NE(kwel_test::read_file(paths.custom + "/vorn.log").find(c.logged), std::string::npos) << c.year;
    }
    trace_mode = false;
    reset_log_file();
}

// Keeps the importer after the import so that its rows can be searched twice, through its index
// and by a plain pass. The complete history is switched on to give the index more rows per player.
TEST_F(HistoricalImport, TheIndexesSelectWhatALinearPassSelects)
{
    // The importer's rows by player, and its id set, against a plain pass over the rows.
    HISTORICAL_IMPORTER* importer = nullptr;
    db_new->historical_import_options.complete_history = 1;
    ASSERT_TRUE(import(sample_folder(), 1998, &importer)) << error;
    // Takes over the importer that import handed out, so it is deleted at the end even if a check
    // ends the test early.
    const std::unique_ptr<HISTORICAL_IMPORTER> owned(importer);
    const std::pair<const HISTORICAL_RECORD_SET*, int32_t> sets[] = {
        {&importer->batting, BATTING_COL::PLAYER_ID},   {&importer->pitching, PITCHING_COL::PLAYER_ID},
        {&importer->fielding, FIELDING_COL::PLAYER_ID}, {&importer->outfield, FIELDING_OF_COL::PLAYER_ID},
        {&importer->awards, AWARD_COL::PLAYER_ID},      {&importer->allstars, ALLSTAR_COL::PLAYER_ID}};
    size_t checked = 0;
    for (const HISTORICAL_ROW& master : importer->master_rows)
    {
        const std::string id(master.field(MASTER_COL::PLAYER_ID));
        EXPECT_EQ(importer->player_ids.count(id), 1u) << id;
        for (const auto& [set, column] : sets)
        {
            std::vector<const HISTORICAL_RECORD*> linear;
            for (const HISTORICAL_ROW& row : set->rows)
                if (row.field(column) == id)
                    linear.push_back(&row);
            // Compares lists of addresses: the index must give the same rows in the same order as
            // the file, not just rows with equal contents.
            EXPECT_EQ(set->of_player(id), linear) << id;
            checked += linear.size();
        }
    }
    // Without this, the test would also pass if both ways found nothing.
    EXPECT_GT(checked, 1000u);
    // Every id of the set has its master row, and nobody else is in it.
    std::set<std::string> masters;
    for (const HISTORICAL_ROW& master : importer->master_rows)
        masters.insert(std::string(master.field(MASTER_COL::PLAYER_ID)));
    // The loop above showed that every master id is in the set. With equal sizes the set can hold
    // no other.
    EXPECT_EQ(masters.size(), importer->player_ids.size());
}

// Splits names with no help from the franchise. Most nicknames are the last word, but "Blue Jays",
// "White Sox", "Devil Rays" and "Colt .45's" must stay whole, a lone "s" is joined to the number
// before it, and a single word becomes the city with no nickname.
TEST(HistoricalNames, SplitsClubNamesIntoCityAndNickname)
{
    struct CASE
    {
        const char* full;
        const char* city;
        const char* nickname;
    };
    const CASE cases[] = {
        {"Toronto Blue Jays", "Toronto", "Blue Jays"},
        {"Chicago White Sox", "Chicago", "White Sox"},
        {"Houston Colt .45's", "Houston", "Colt .45's"},
        {"Houston Colt 45 s", "Houston", "Colt 45s"},
        {"New York Yankees", "New York", "Yankees"},
        {"Blues", "Blues", ""},
        {"Tampa Bay Devil Rays", "Tampa Bay", "Devil Rays"},
        // The full name is kept: nothing of it is dropped.
        {"Los Angeles Angels of Anaheim", "Los Angeles", "Angels of Anaheim"},
        {"White Sox", "", " Sox"},
    };
    for (const CASE& c : cases)
    {
        const HISTORICAL_TEAM_NAME name = split_historical_team_name(c.full);
        EXPECT_EQ(name.city, c.city) << c.full;
        EXPECT_EQ(name.nickname, c.nickname) << c.full;
    }
}

// With the franchise's other names, the words a name shares with them at its start are the
// city; city and nickname always give the full name back.
TEST(HistoricalNames, TheFranchisesOtherNamesTellTheCity)
{
    struct CASE
    {
        const char* full;
        std::vector<std::string> franchise;
        const char* city;
        const char* nickname;
    };
    // The full name is usually in its own franchise list, and that match must not count, or all of
    // it would be the city: "Kansas City Royals" has no other entry and still gives Kansas City.
    // "Boston Red Caps" shares two words with "Boston Red Stockings" but one with "Boston
    // Beaneaters", so the smaller number wins. A name that shares nothing, as with Montreal and
    // Washington, has no say.
    const CASE cases[] = {
        {"Tampa Bay Rays", {"Tampa Bay Devil Rays", "Tampa Bay Rays"}, "Tampa Bay", "Rays"},
        {"Tampa Bay Devil Rays", {"Tampa Bay Devil Rays", "Tampa Bay Rays"}, "Tampa Bay", "Devil Rays"},
        {"Los Angeles Angels of Anaheim",
         {"Los Angeles Angels", "California Angels", "Anaheim Angels", "Los Angeles Angels of Anaheim"},
         "Los Angeles",
         "Angels of Anaheim"},
        {"Los Angeles Angels", {"Los Angeles Angels", "Los Angeles Angels of Anaheim"}, "Los Angeles", "Angels"},
        // The fewest shared words: a Boston club, not a "Boston Red" one.
        {"Boston Red Caps", {"Boston Red Stockings", "Boston Red Caps", "Boston Beaneaters"}, "Boston", "Red Caps"},
        {"Kansas City Royals", {"Kansas City Royals"}, "Kansas City", "Royals"},
        // Names sharing nothing: the plain split.
        {"Montreal Expos", {"Montreal Expos", "Washington Nationals"}, "Montreal", "Expos"},
        {"Toronto Blue Jays", {}, "Toronto", "Blue Jays"},
    };
    for (const CASE& c : cases)
    {
        const HISTORICAL_TEAM_NAME name = split_historical_team_name(c.full, c.franchise);
        EXPECT_EQ(name.city, c.city) << c.full;
        EXPECT_EQ(name.nickname, c.nickname) << c.full;
    }
}

// Checks two helpers on their own: the ratings made from one quality figure at position 4, and the
// adding of a fielding line to a league total.
TEST(HistoricalFielding, RatesAQualityByPosition)
{
    PLAYER player;
    set_fielding_ratings_for_position(&player, 4, 4.995);
    EXPECT_EQ(player.fielding_ratings.infield_range, 85);
    EXPECT_EQ(player.fielding_ratings.infield_error, 105);
    EXPECT_EQ(player.fielding_ratings.infield_arm, 80);
    EXPECT_EQ(player.fielding_ratings.turn_doubleplay, 135);
    // The league total example: 10 innings and a third, 20 putouts, 5 assists, 2 double
    // plays give 24.3 once the double plays count over whole innings.
    FIELDING_STATS total;
    BASIC_FIELDING_STATS line;
    line.position = 6;
    line.ip = 10;
    line.ipf = 1;
    line.po = 20;
    line.a = 5;
    line.dp = 2;
    add_league_fielding(total, line);
    // At this point the range counts the thirds but not the double plays: 25 * 9 / 10.333 is about
    // 21.77.
    EXPECT_NEAR(total.range, 25.0 * 9.0 / (10.0 + 1.0 / 3.0), 1e-9);
    // Works the range out again from the sums in the total: (5 + 20 + 2) * 9 / 10 = 24.3. It comes
    // out right only if assists, putouts, double plays and whole innings were all added up.
    total.range = (total.a + total.po + total.dp) * 9.0 / total.ip;
    EXPECT_NEAR(total.range, 24.3, 1e-9);
}
// A player's batting ratings as text, to compare two games' players.
std::string batting_text(const BATTING_RATINGS& r)
{
    // Contact must stay first: the test below cuts the text at the first comma to compare
    // everything but contact.
    return std::to_string(r.contact) + "," + std::to_string(r.gap) + "," + std::to_string(r.eye) + "," +
           std::to_string(r.strikeouts) + "," + std::to_string(r.hp) + "," + std::to_string(r.power);
}

// Imports 1997 and turns the league to 1998, then imports 1998 into a new game, and compares the
// same players' batting ratings. Only regulars with one club and an unchanged park are used,
// because then both ways start from the same line in the same surroundings.
TEST_F(HistoricalImport, TheSeasonsTurnRatesThePlayersOnTheComingSeasonAsAnImportOfItWould)
{
    // The clubs whose park is the same in both seasons: their players' lines are taken
    // out of the same park by either way.
    std::map<std::string, std::string> park_1997, park_1998;
    // Two maps from club code to park factor, one per season. The size check is needed because the
    // factor stands far to the right and a shorter row wouldn't have it.
    for (const auto& row : read_csv(sample_folder() + "/Teams.csv"))
        if (row.size() > TEAMS_COL::PARK_FACTOR && (row[0] == "1997" || row[0] == "1998"))
            (row[0] == "1997" ? park_1997 : park_1998)[row[TEAMS_COL::TEAM]] = row[TEAMS_COL::PARK_FACTOR];
    // Regulars of 1998 on one such club all season.
    std::map<std::string, std::string> club_1998;
    std::map<std::string, int> stints, at_bats;
    for (const auto& row : read_csv(sample_folder() + "/Batting.csv"))
        if (row.size() > BATTING_COL::AB && row[1] == "1998")
        {
            club_1998[row[0]] = row[BATTING_COL::TEAM];
            ++stints[row[0]];
            at_bats[row[0]] += std::atoi(row[BATTING_COL::AB].c_str());
        }
    std::set<std::string> regulars;
    // One stint and at least 300 at-bats in 1998, with a club that also existed in 1997 and had
    // the same park factor. The count comes before the lookups in the condition, so a club new in
    // 1998 is turned away there.
    for (const auto& [id, club] : club_1998)
        if (stints[id] == 1 && at_bats[id] >= 300 && park_1997.count(club) != 0 && park_1997[club] == park_1998[club])
            regulars.insert(id);
    ASSERT_FALSE(regulars.empty());

    install_era_file_readers(true);
    // Takes the readers out again when the test ends, also when an ASSERT leaves it early;
    // otherwise they would stay installed for the tests that follow.
    struct READERS_OFF
    {
        ~READERS_OFF() { install_era_file_readers(false); }
    } off;
    // Splits without draws, so the two games' different draws do not show.
    db_new->historical_import_options.random_splits = 0;
    ASSERT_TRUE(import(sample_folder(), 1997)) << error;
    LEAGUE* l = league();
    l->rules_recalc_years = 0; // the import's own window: the season alone
    std::map<std::string, std::string> before, recalculated;
    // A regular of 1998 who wasn't in the game in 1997 has no ratings to compare and is left out
    // here. From now on the test goes by this map.
    for (const std::string& id : regulars)
        if (PLAYER* p = player(id.c_str()))
            before[id] = batting_text(p->batting_ratings_overall);
    ASSERT_FALSE(before.empty());
    // A player the game made, without real seasons, in the league.
    auto* made = new PLAYER;
    // He belongs to the league but has no real statistics. His 77 and 66 are set by hand so that
    // any recalculation would show.
    made->league_id = l->league_id;
    made->batting_ratings_overall.contact = 77;
    made->batting_ratings_overall.power = 66;
    ASSERT_NE(db_new->add_player(made), 0);
    // The turn: the coming season's era line, then the ratings (without split draws too).
    db_new->world->use_platoon_splits = 0;
    // The order matters: the first call moves the league on to the coming season, and the second
    // rates the players by the season the league then stands in.
    era_file_hooks().apply_historical_season_changes(*l);
    era_file_hooks().recalculate_ratings_from_stats(*l, true);
    int changed = 0;
    for (const auto& [id, text] : before)
    {
        recalculated[id] = batting_text(player(id.c_str())->batting_ratings_overall);
        changed += recalculated[id] != text ? 1 : 0;
    }
    // Equal ratings in both games could also mean the turn did nothing, so at least one regular
    // must have changed.
    EXPECT_GT(changed, 0);
    EXPECT_EQ(made->batting_ratings_overall.contact, 77);
    EXPECT_EQ(made->batting_ratings_overall.power, 66);

    // Contact is kept as a number as well, and has to be read now, since these players are gone
    // after the reset.
    std::map<std::string, int> recalculated_contact;
    for (const auto& [id, text] : recalculated)
        recalculated_contact[id] = player(id.c_str())->batting_ratings_overall.contact;

    reset_databases();
    create_blank_game();
    db_new->historical_import_options.random_splits = 0;
    ASSERT_TRUE(import(sample_folder(), 1998)) << error;
    // The same line either way, but the import counts 96 % of a man's hits and the turn
    // every one: his contact stands for his imported average over 0.96 (within what the
    // rounding of the hits and of both ratings leaves).
    auto without_contact = [](const std::string& text) { return text.substr(text.find(',')); };
    // Turns a contact rating back into a batting average. Up to 100 a point is worth 0.002, above
    // it 0.001, and both parts meet at 100 with 0.265; a contact of 150 stands for 0.315.
    auto average_of = [](int contact) { return contact <= 100 ? contact / 500.0 + 0.065 : (contact - 100) / 1000.0 + 0.265; };
    for (const auto& [id, text] : recalculated)
    {
        const BATTING_RATINGS& imported = player(id.c_str())->batting_ratings_overall;
        EXPECT_EQ(without_contact(text), without_contact(batting_text(imported))) << id;
        EXPECT_GT(recalculated_contact[id], imported.contact) << id;
        // For example, a recalculated contact of 150 is an average of 0.315; times 0.96 that is
        // 0.3024, which an imported contact of 137, or 0.302, matches within the tolerance.
        EXPECT_NEAR(average_of(recalculated_contact[id]) * 0.96, average_of(imported.contact), 0.0035) << id;
    }
}

// Asks for a recalculation twice when none may happen, for two different reasons, and compares the
// ratings of every living player with those right after the import.
TEST_F(HistoricalImport, RatingsStayWhenTheDataHasNoComingSeason)
{
    install_era_file_readers(true);
    struct READERS_OFF
    {
        ~READERS_OFF() { install_era_file_readers(false); }
    } off;
    ASSERT_TRUE(import(sample_folder(), 1999)) << error;
    std::map<int32_t, std::string> before;
    for (int32_t i = 0; i < db_new->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(db_new->players.items[i]); !p->is_deleted())
            before[p->id] = batting_text(p->batting_ratings_overall);
    // Switched off beforehand, so that the 0 checked below can only come from the recalculation
    // call.
    db_new->world->player_development_disabled = 1;
    era_file_hooks().recalculate_ratings_from_stats(*league(), true);
    for (const auto& [id, text] : before)
        EXPECT_EQ(batting_text(db_new->get_player(id)->batting_ratings_overall), text) << id;
    // Past the data's last season the players develop as in any other league.
    EXPECT_EQ(db_new->world->player_development_disabled, 0);
    // A league not set to recalculate is left alone too.
    league()->rules_recalc_ratings = false;
    // Back in 1997 a coming season does exist in the sample, so this time only the league's own
    // setting can keep the ratings as they are.
    league()->historical_year = 1997;
    era_file_hooks().recalculate_ratings_from_stats(*league(), true);
    for (const auto& [id, text] : before)
        EXPECT_EQ(batting_text(db_new->get_player(id)->batting_ratings_overall), text) << id;
}
} // namespace historical_import_test

namespace historical_import_test
{
// The real databank beside the checkout (or a worktree of it), read only; the test skips
// without it.
std::string real_databank_folder()
{
    // Looks beside the source folder and one level higher, and takes the first place that has a
    // People.csv. If neither has one, the path returned at the end leads to no data that was found
    // and serves for the skip message.
    for (const char* up : {"..", "../.."})
        if (const fs::path at = fs::path(kwel_test::source_folder()) / up / "shared" / "data" / "baseball_databank";
            fs::exists(at / "People.csv"))
            return at.lexically_normal().string();
    return "../shared/data/baseball_databank";
}

// Three real seasons as a user imports them: the clubs of each year with the names and
// abbreviations people know, and a known man's real line on his club.
TEST_F(HistoricalImport, ImportsRealSeasonsWithTheirRealNamesAndLines)
{
    std::string from = real_databank_folder();
    // The environment variable wins over the folder found beside the sources, even if that one
    // exists.
    if (const char* set = std::getenv("KWEL_BASEBALL_DATABANK"))
        from = set;
    if (!fs::exists(fs::path(from) / "People.csv"))
        GTEST_SKIP() << "no baseball databank at " << from << " (set KWEL_BASEBALL_DATABANK to its folder)";
    struct CLUB
    {
        const char* code; // the files' club code, which keys the players' lines
        const char* city;
        const char* nickname;
        const char* abbr;
    };
    struct LINE
    {
        const char* player;
        const char* club;
        int16_t g, ab, h, hr, rbi;
    };
    struct SEASON
    {
        int32_t year;
        size_t clubs;
        std::vector<CLUB> named;
        LINE line;
    };
    // The seasons have clubs whose code and abbreviation differ, such as NYA and NYY or ML4 and
    // MIL, others where they agree, and cities of two words. The player lines are regular-season
    // totals of men with a single club that year.
    const SEASON seasons[] = {
        {1927,
         16,
         {{"NYA", "New York", "Yankees", "NYY"}, {"SLA", "St. Louis", "Browns", "SLB"}},
         {"ruthba01", "NYA", 151, 540, 192, 60, 164}},
        {1976,
         24,
         {{"ML4", "Milwaukee", "Brewers", "MIL"},
          {"CAL", "California", "Angels", "CAL"},
          {"MON", "Montreal", "Expos", "MON"},
          {"KCA", "Kansas City", "Royals", "KCR"}},
         {"rosepe01", "CIN", 162, 665, 215, 10, 63}},
        {2008,
         30,
         {{"TBA", "Tampa Bay", "Rays", "TBR"},
          {"LAA", "Los Angeles", "Angels of Anaheim", "LAA"},
          {"MIL", "Milwaukee", "Brewers", "MIL"},
          {"CHA", "Chicago", "White Sox", "CHW"},
          {"TOR", "Toronto", "Blue Jays", "TOR"}},
         {"longoev01", "TBA", 122, 448, 122, 27, 85}},
    };
    for (const SEASON& s : seasons)
    {
        SCOPED_TRACE(s.year);
        reset_databases();
        create_blank_game();
        ASSERT_NE(db_new, nullptr);
        ASSERT_TRUE(import(from, s.year)) << error;
        LEAGUE* l = league();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->name.c_str(), "Major League " + std::to_string(s.year));
        ASSERT_EQ(l->sub_leagues.count, 2);
        const std::vector<TEAM*> clubs = teams_of(league_id);
        EXPECT_EQ(clubs.size(), s.clubs);
        for (const CLUB& c : s.named)
        {
            TEAM* team = db_new->find_team_by_historical_id(KWEL_STRING(c.code), league_id, false);
            ASSERT_NE(team, nullptr) << c.code;
            EXPECT_STREQ(team->name.c_str(), c.city) << c.code;
            EXPECT_STREQ(team->nickname.c_str(), c.nickname) << c.code;
            EXPECT_STREQ(team->abbr.c_str(), c.abbr) << c.code;
        }
        PLAYER* p = player(s.line.player);
        ASSERT_NE(p, nullptr) << s.line.player;
        TEAM* club = db_new->get_team(p->team_id);
        ASSERT_NE(club, nullptr);
        EXPECT_STREQ(club->historical_id.c_str(), s.line.club);
        // Picks his line by year, as the records may hold other seasons too.
        const BASIC_BATTING_STATS* line = nullptr;
        for (int32_t i = 0; i < p->real_batting_records.count; ++i)
            if (auto* b = static_cast<BASIC_BATTING_STATS*>(p->real_batting_records.items[i]); b->year == s.year)
                line = b;
        ASSERT_NE(line, nullptr) << "no real line of " << s.year;
        EXPECT_EQ(line->team_id, club->team_id);
        EXPECT_EQ(line->g, s.line.g);
        EXPECT_EQ(line->ab, s.line.ab);
        EXPECT_EQ(line->h, s.line.h);
        EXPECT_EQ(line->hr, s.line.hr);
        EXPECT_EQ(line->rbi, s.line.rbi);
        if (s.year == 1976)
        {
            // The steals against a catcher: Bench's 1976 row has 57 stolen and 42 caught.
            PLAYER* bench = player("benchjo01");
            ASSERT_NE(bench, nullptr);
            const BASIC_FIELDING_STATS* caught = nullptr;
            for (int32_t i = 0; i < bench->real_fielding_records.count; ++i)
                if (auto* f = static_cast<BASIC_FIELDING_STATS*>(bench->real_fielding_records.items[i]);
                    f->year == 1976 && f->position == 2)
                    caught = f;
            ASSERT_NE(caught, nullptr);
            // Attempts are steals and runners caught together: 57 + 42 = 99, of which rto has the
            // 42 caught.
            EXPECT_EQ(caught->sba, 99);
            EXPECT_EQ(caught->rto, 42);
        }
        if (s.year != 2008)
            continue;
        // A club whose code changed keeps its older lines: Anderson's 1999 Angels line
        // (code "ANA") belongs to the 2008 club (code "LAA") of the same franchise.
        PLAYER* anderson = player("anderga01");
        ASSERT_NE(anderson, nullptr);
        TEAM* angels = db_new->find_team_by_historical_id(KWEL_STRING("LAA"), league_id, false);
        ASSERT_NE(angels, nullptr);
        int32_t angels_lines = 0;
        for (int32_t i = 0; i < anderson->real_batting_records.count; ++i)
        {
            const auto* b = static_cast<BASIC_BATTING_STATS*>(anderson->real_batting_records.items[i]);
            // A line without a club would carry 0. Anderson's career has several clubs, and each
            // of his lines must have found one.
            EXPECT_NE(b->team_id, 0) << b->year;
            angels_lines += b->team_id == angels->team_id && b->year == 1999;
        }
        // One line of 1999 with the Angels: none would mean the old code lost its club, two that
        // the line was counted double.
        EXPECT_EQ(angels_lines, 1);
    }
}
// Does nothing. It is installed as the season events builder while schedules are made, so that
// step adds nothing to the game here.
void ignore_season_events(LEAGUE*, bool, bool) {}

// The generator schedules each sub-league alone (no interleague games, and a sub-league
// of an odd number of clubs leaves one idle every round), so every imported season with
// interleague play takes a shipped file of its shape: each club plays its full season, at
// home for half, never twice on a day, an off day at least every 21 days, its division
// rivals more often than any other club of its sub-league, and its interleague games
// against the other sub-league's division of its own number, as many as the real
// seasons of that shape gave a club. Two leagues of fifteen (2013 on) have that shape's
// own pattern: 19 games against a division rival, 6 or 7 against another club of its
// sub-league, 4 against each club of the paired division.
TEST_F(HistoricalImport, SeasonsWithInterleaguePlayPlayTheirFullSchedule)
{
    std::string from = real_databank_folder();
    if (const char* set = std::getenv("KWEL_BASEBALL_DATABANK"))
        from = set;
    if (!fs::exists(fs::path(from) / "People.csv"))
        GTEST_SKIP() << "no baseball databank at " << from << " (set KWEL_BASEBALL_DATABANK to its folder)";
    fs::copy(kwel_test::source_folder() + "/data/schedules", paths.custom + "/schedules");
    // Remembers the current game and the events builder that was installed, and puts both back
    // when the test ends, also after a failed ASSERT. It goes out of scope before TearDown resets
    // the databases, so db no longer points at the test's game by then.
    struct OPEN_GAME
    {
        DATABASE* saved = db;
        SEASON_EVENTS_BUILDER builder = install_season_events_builder(ignore_season_events);
        ~OPEN_GAME()
        {
            install_season_events_builder(builder);
            db = saved;
        }
    } open;
    struct SHAPE
    {
        int32_t year;
        size_t clubs;
        const char* file;
        int32_t fewest_interleague, most_interleague; // a club's, in the real seasons of the shape
        bool fifteen;
    };
    // The file name spells the shape out, sub-league by sub-league and division by division: 5, 5
    // and 4 clubs twice are the 28 of 1997. 2013 and 2024 share a file, as both have six divisions
    // of five.
    const SHAPE shapes[] = {
        // 1997: three divisions of 5, 5 and 4 in each league; 15 or 16 interleague games.
        {1997, 28, "ily_bgn_g162_sl1_d1_t5_d2_t5_d3_t4_sl2_d1_t5_d2_t5_d3_t4_c_.lsdl", 15, 16, false},
        // 1998-2012: 5, 5, 4 against 5, 6, 5; from 12 (a club of the National's West) to 18.
        {2005, 30, "ily_bgn_g162_sl1_d1_t5_d2_t5_d3_t4_sl2_d1_t5_d2_t6_d3_t5_c_.lsdl", 12, 18, false},
        {2013, 30, "ily_bgn_g162_sl1_d1_t5_d2_t5_d3_t5_sl2_d1_t5_d2_t5_d3_t5_c_.lsdl", 20, 20, true},
        {2024, 30, "ily_bgn_g162_sl1_d1_t5_d2_t5_d3_t5_sl2_d1_t5_d2_t5_d3_t5_c_.lsdl", 20, 20, true},
    };
    for (const SHAPE& shape : shapes)
    {
        SCOPED_TRACE(shape.year);
        // The round before left db pointing at db_new, so it goes back to its earlier value before
        // that database is reset.
        db = open.saved;
        reset_databases();
        create_blank_game();
        ASSERT_TRUE(import(from, shape.year)) << error;
        // The schedule is made in the current game, so the newly imported one has to become
        // current first.
        db = db_new;
        LEAGUE* l = league();
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->rules_schedule_inter_league);
        ASSERT_TRUE(db->world->generate_schedule(l->league_id, l->rules_schedule_games_per_team, l->start_date,
                                                 l->rules_schedule_typical_series, l->rules_schedule_balanced,
                                                 l->rules_schedule_inter_league, 0, false));
        // Shows that the shipped file was used and not the generator, which could not give
        // interleague games.
        EXPECT_STREQ(l->schedule_file_1.c_str(), shape.file);

        std::map<int32_t, int32_t> games, home;
        // Games between two clubs, with the smaller id first in the key, so it doesn't matter who
        // was at home.
        std::map<std::pair<int32_t, int32_t>, int32_t> met;
        std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> team_days;
        std::map<int32_t, std::set<int16_t>> days_of; // the season lies within one year
        const PTRARRAY& list = db->world->scheduled_games;
        for (int32_t i = 0; i < list.count; ++i)
        {
            const auto* g = static_cast<const SCHEDULED_GAME*>(list.items[i]);
            // Other leagues' games and any other game type are left out, so the counts below are
            // of the regular schedule alone.
            if (g == nullptr || g->deleted || g->league_id != l->league_id || g->game_type != 0)
                continue;
            ++home[g->home_team];
            ++met[{std::min(g->home_team, g->away_team), std::max(g->home_team, g->away_team)}];
            for (const int32_t team : {g->home_team, g->away_team})
            {
                ++games[team];
                // insert reports false if the club already has a game on that date, which is how a
                // second game on one day is caught.
                EXPECT_TRUE(team_days.insert({team, g->year, g->month, g->day}).second)
                    << "club " << team << " twice on " << int(g->day) << "." << int(g->month) << "." << g->year;
                CALENDAR_DATE date;
                date.set_date_and_time(g->day, g->month, g->year, 0, 0, 0);
                // Day numbers within the year make neighbouring days differ by one, also from the
                // end of one month to the start of the next.
                days_of[team].insert(date.get_day_of_year());
            }
        }
        for (const auto& [team, days] : days_of)
        {
            // The set gives the days in ascending order. Days 90, 91 and 93 make runs of 1, 2 and
            // then 1 again, so the longest is 2. The start of -9 keeps the first day from counting
            // as a continuation. At most 20 in a row means an off day among any 21.
            int32_t run = 0, longest = 0, previous = -9;
            for (const int16_t day : days)
                longest = std::max(longest, run = day == previous + 1 ? run + 1 : 1), previous = day;
            EXPECT_LE(longest, 20) << "club " << team << " days in a row";
        }
        const std::vector<SCHEDULE_TEAM_ENTRY> clubs = list_schedule_teams(l, -1);
        ASSERT_EQ(clubs.size(), shape.clubs);
        EXPECT_EQ(games.size(), clubs.size());
        // Uses find and not the index operator, so asking about two clubs that never met adds no
        // entry to the map.
        auto meetings = [&met](int32_t a, int32_t b)
        {
            const auto it = met.find({std::min(a, b), std::max(a, b)});
            return it != met.end() ? it->second : 0;
        };
        for (const SCHEDULE_TEAM_ENTRY& a : clubs)
        {
            EXPECT_EQ(games[a.team_id], 162) << "club " << a.team_id;
            EXPECT_EQ(home[a.team_id], 81) << "club " << a.team_id;
            // The rivals' minimum starts far above any real count, so the first rival sets it, and
            // the maximum of the others starts at 0. The weakest rival must still have more
            // meetings than the strongest other club.
            int32_t interleague = 0, fewest_rival = 1 << 30, most_other = 0;
            for (const SCHEDULE_TEAM_ENTRY& b : clubs)
            {
                if (a.team_id == b.team_id)
                    continue;
                const int32_t n = meetings(a.team_id, b.team_id);
                if (a.sub_league != b.sub_league)
                {
                    interleague += n;
                    if (a.division != b.division)
                    {
                        EXPECT_EQ(n, 0) << a.team_id << " v " << b.team_id;
                    }
                }
                else if (a.division == b.division)
                    fewest_rival = std::min(fewest_rival, n);
                else
                    most_other = std::max(most_other, n);
                // The exact pattern holds for two leagues of fifteen only, and each pair is looked
                // at once. It adds up to a full season: 4 rivals * 19 = 76, ten other clubs with 6
                // or 7 games = 66, and 5 interleague opponents * 4 = 20, together 162.
                if (!shape.fifteen || a.team_id > b.team_id)
                    continue;
                if (a.sub_league == b.sub_league && a.division == b.division)
                    EXPECT_EQ(n, 19) << a.team_id << " v " << b.team_id;
                else if (a.sub_league == b.sub_league)
                    EXPECT_TRUE(n == 6 || n == 7) << a.team_id << " v " << b.team_id << ": " << n;
                else
                    EXPECT_EQ(n, a.division == b.division ? 4 : 0) << a.team_id << " v " << b.team_id;
            }
            EXPECT_GT(fewest_rival, most_other) << "club " << a.team_id;
            EXPECT_GE(interleague, shape.fewest_interleague) << "club " << a.team_id;
            EXPECT_LE(interleague, shape.most_interleague) << "club " << a.team_id;
        }
    }
}
} // namespace historical_import_test
