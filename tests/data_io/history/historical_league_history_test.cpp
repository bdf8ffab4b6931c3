/*
 * Writes small CSV folders, runs the historical importer over them and checks the leagues, clubs,
 * past seasons and players it leaves in the database. A test first writes its rows, then imports a
 * year; the import stores the new league's id and the error text in the fixture, and the lookups
 * for league, season and franchise read that id from db_new. They therefore need a successful
 * import and a live db_new. A second fixture builds on the first: it imports 1998 without history,
 * then adds single clubs to that league and checks what a good or a refused import leaves behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data_io/creation/blank_game.h"
#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace historical_league_history_test
{
namespace fs = std::filesystem;

// File name and header row of the source files, each header ending in its newline so that rows can
// be appended directly. write_folder walks this table, so a file name missing here is never
// written, even if a test supplies rows for it.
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
    {"SeriesPost.csv", "yearID,round,teamIDwinner,lgIDwinner,teamIDloser,lgIDloser,wins,losses,ties\n"},
};

// One club season: record and names as given, the same totals for every club (1400
// hits, 4300 outs pitched, 600 earned runs) unless outs say otherwise.
std::string club(int year, const char* league, const char* code, const char* franchise, const char* division, int g,
                 int w, int l, const char* division_won, const char* series_won, const char* name, int outs = 4300)
{
    // The fields follow the Teams.csv header in order. Rank is 1 and the wild card and league
    // flags are N for whichever club is asked for, so an expected standing can't come from them.
    // The name goes in unquoted: a comma in it would shift the park, attendance and park factor
    // columns behind it.
    return std::to_string(year) + "," + league + "," + code + "," + franchise + "," + division + ",1," +
           std::to_string(g) + ",81," + std::to_string(w) + "," + std::to_string(l) + "," + division_won + ",N,N," +
           series_won + ",700,5500,1400,250,30,150,500,900,80,40,40,40,650,600,3.75,10,8,40," + std::to_string(outs) +
           ",1350,140,480,950,100,150,0.98," + name + ",Park,2000000,100,100\n";
}

std::string batter(const std::string& id, int year, const char* code, const char* league)
{
    // Fills the columns up to H: 100 games, 300 at bats, 40 runs, 90 hits. The row ends there,
    // shorter than its header. The stint is fixed at 1.
    return id + "," + std::to_string(year) + ",1," + code + "," + league + ",100,300,40,90\n";
}

// Gives a test a blank game in db_new, temporary folders of its own and the lookups to inspect an
// import. The folders are made by the member initialisers, so they exist before SetUp runs.
class HistoricalLeagueHistory : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    std::string folder = kwel_test::make_temp_folder("history");
    RECORDING_HOOKS hooks;
    // Stays 0 until import() has run; the lookups below pass it on as it is.
    int32_t league_id = 0;
    std::string error;

    void SetUp() override
    {
        reset_random_generator();
        fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
                 fs::copy_options::recursive);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        create_blank_game();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // db_new without checking it.
        ASSERT_NE(db_new, nullptr);
    }
    void TearDown() override
    {
        // The databases go first, while the path variables they were created under still exist.
        // The framework calls this after a failed assertion too, so one test's globals don't reach
        // the next.
        reset_databases();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }
    void write_folder(const std::map<std::string, std::string>& rows)
    {
        // Goes through the headers and not through the rows, so a file without rows is still
        // written with its header alone. A test that needs a file to be absent has to delete it
        // afterwards.
        for (const auto& header : HEADERS)
        {
            const auto it = rows.find(header[0]);
            kwel_test::write_file(folder + "/" + header[0],
                                  std::string(header[1]) + (it != rows.end() ? it->second : std::string()));
        }
    }
    // Runs a whole league import for the year. With keep, the imported season's own statistics go
    // into the history as well; complete asks for the seasons before it.
    bool import(int32_t year, bool keep, bool complete = true)
    {
        // The options belong to the game and not to the importer, so they are set on whatever
        // db_new is now and have to be set again after a new blank game.
        HISTORICAL_IMPORT_OPTIONS& o = db_new->historical_import_options;
        o.source_folder.set_from_absolute_path(folder.c_str());
        o.start_year = year;
        o.complete_history = complete ? 1 : 0;
        o.keep_season_statistics = keep ? 1 : 0;
        HISTORICAL_IMPORTER importer(db_new);
        const bool ok = importer.import_league();
        // Copied out on failure as well, because the importer and its error text are gone when
        // this returns.
        league_id = importer.get_league_id();
        error = importer.get_error();
        return ok;
    }
    // Looked up anew on each call, so it follows a replaced db_new. The callers use the result
    // unchecked.
    LEAGUE* league() const { return db_new->get_league(league_id); }
    // Searches the league's history by year and gives null for a year it doesn't hold; tests use
    // that null to show that a season was left out.
    LEAGUE_HISTORY* season(int32_t year) const
    {
        for (int32_t i = 0; i < league()->history.count; ++i)
            if (auto* h = static_cast<LEAGUE_HISTORY*>(league()->history.items[i]); h->year == year)
                return h;
        return nullptr;
    }
    TEAM* franchise(const char* key) const
    {
        // The key is the franchID column, not the club code: "LAD" finds the club that Teams.csv
        // lists as BRO. Clubs marked deleted are found too, which the test of the vanished
        // franchise relies on.
        return db_new->find_team_by_historical_key(KWEL_STRING(key), league_id, true);
    }
    // Null when the club has no season of that year.
    static TEAM_HISTORY* team_season(const TEAM* team, int32_t year)
    {
        for (int32_t i = 0; i < team->team_histories.count; ++i)
            if (auto* h = static_cast<TEAM_HISTORY*>(team->team_histories.items[i]); h->year == year)
                return h;
        return nullptr;
    }
    int32_t player_id(const char* historical_id) const
    {
        const PLAYER* p = db_new->find_player_by_historical_id(KWEL_STRING(historical_id));
        // An unknown player gives -1 and not 0, because 0 is what an empty award slot holds. An
        // expected winner who was never imported then fails the comparison instead of matching the
        // empty slot.
        return p != nullptr ? p->id : -1;
    }
};

TEST_F(HistoricalLeagueHistory, The1901ImportCarriesTheSeasonsFrom1871AndItsVanishedFranchises)
{
    // Baltimore's 1899 row stands before its 1898 row on purpose: the club must be named after its
    // earliest season, not after the first row read. It has no 1901 row, while Brooklyn and
    // Pittsburgh play on into the imported year.
    write_folder({{"Teams.csv", club(1899, "NL", "BLN", "BLO", "", 150, 86, 62, "N", "N", "Baltimore Orioles") +
                                    club(1898, "NL", "BLN", "BLO", "", 154, 96, 53, "N", "N", "Baltimore Birds") +
                                    club(1900, "NL", "BRO", "LAD", "", 142, 82, 54, "N", "Y", "Brooklyn Superbas") +
                                    club(1900, "NL", "PIT", "PIT", "", 140, 79, 60, "N", "N", "Pittsburgh Pirates") +
                                    club(1901, "AL", "BOS", "BOS", "", 138, 79, 57, "N", "N", "Boston Americans") +
                                    club(1901, "NL", "PIT", "PIT", "", 140, 90, 49, "N", "N", "Pittsburgh Pirates") +
                                    club(1901, "NL", "BRO", "LAD", "", 137, 79, 57, "N", "N", "Brooklyn Superbas")},
                  {"Batting.csv", batter("a01", 1901, "PIT", "NL") + batter("b01", 1899, "BLN", "NL")},
                  {"People.csv", "a01,1875,1,1,USA,,A,B,,,,R,R,\nb01,1870,1,1,USA,,C,D,,,,R,R,\n"}});
    ASSERT_TRUE(import(1901, false)) << error;

    // One season a year up to the one before the import.
    ASSERT_EQ(league()->history.count, 30);
    // The oldest season comes first: 1871 to 1900 makes 30 entries, and entry i is the year 1871 +
    // i.
    EXPECT_EQ(static_cast<LEAGUE_HISTORY*>(league()->history.items[0])->year, 1871);
    EXPECT_EQ(static_cast<LEAGUE_HISTORY*>(league()->history.items[29])->year, 1900);
    // A season without clubs still has its two sub-leagues, empty.
    const LEAGUE_HISTORY* empty = season(1880);
    // Entry 0 is the American and entry 1 the National League. The arrays of totals and awards in
    // a season use the same index.
    ASSERT_EQ(empty->sub_leagues.count, 2);
    EXPECT_STREQ(static_cast<SUB_LEAGUE*>(empty->sub_leagues.items[1])->name.c_str(), "National");
    EXPECT_EQ(static_cast<SUB_LEAGUE*>(empty->sub_leagues.items[0])->divisions.count, 0);
    // 0 stands for no winner.
    EXPECT_EQ(empty->playoffs.winner, 0);
    EXPECT_STREQ(empty->playoffs.round_names[0].c_str(), "World Series");

    // 1900: the National League clubs in National's one division, their seasons in
    // sub-league 0 as the time had it, the totals in the National League's.
    const LEAGUE_HISTORY* h1900 = season(1900);
    const auto* national = static_cast<SUB_LEAGUE*>(h1900->sub_leagues.items[1]);
    ASSERT_EQ(national->divisions.count, 1);
    EXPECT_EQ(static_cast<DIVISION*>(national->divisions.items[0])->teams.count, 2);
    EXPECT_STREQ(static_cast<DIVISION*>(national->divisions.items[0])->name.c_str(), "");
    // Two clubs with 1400 hits each. The American side must stay at 0, although both clubs' own
    // seasons carry sub-league 0.
    EXPECT_EQ(h1900->batting_totals[1].h, 2800);
    EXPECT_EQ(h1900->batting_totals[0].h, 0);
    // 8600 outs divided by three are 2866 full innings with 2 outs over. The outs have to be added
    // up before the division; adding 1433 and 1433 innings alone would lose them.
    EXPECT_EQ(h1900->pitching_totals[1].ip, 2866); // two times 4300 outs
    EXPECT_EQ(h1900->pitching_totals[1].ipf, 2);
    TEAM* brooklyn = franchise("LAD");
    TEAM* pittsburgh = franchise("PIT");
    ASSERT_FALSE(brooklyn->deleted) << "the league's own club takes its past seasons";
    EXPECT_EQ(h1900->playoffs.winner, brooklyn->team_id);
    const TEAM_HISTORY* bro = team_season(brooklyn, 1900);
    const TEAM_HISTORY* pit = team_season(pittsburgh, 1900);
    ASSERT_NE(bro, nullptr);
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(bro->sub_league_id, 0);
    // Brooklyn's 82 wins and 54 losses make 136 decisions in 142 games, so the divisor shows:
    // 0.577 over games, 0.603 over decisions.
    EXPECT_DOUBLE_EQ(bro->record.pct, 82.0 / 142.0) << "wins over games";
    EXPECT_DOUBLE_EQ(bro->record.gb, 0.0);
    // Half the difference in games played plus the difference in wins: -1 + 3 = 2 games behind
    // Brooklyn. The losses take no part in it.
    EXPECT_DOUBLE_EQ(pit->record.gb, (140 - 142) * 0.5 + (82 - 79));
    // SeriesPost.csv holds just its header here, so the title comes from the Y in Brooklyn's
    // Teams.csv row.
    EXPECT_EQ(bro->won_playoffs, 1);
    EXPECT_EQ(bro->finances.attendance, 2000000);
    // A hit counts one base, and a double, triple or homer adds one, two or three more: 1400 + 250
    // + 60 + 450 = 2160.
    EXPECT_EQ(bro->batting_stats.tb, 1400 + 250 + 2 * 30 + 3 * 150);
    // 4300 outs are 1433 innings and 1 out, and the odd out counts as 0.333 of an inning. That
    // gives about 3.767, far enough from the 3.75 in the row that the tolerance of 0.01 tells a
    // computed value from a copied one.
    EXPECT_NEAR(bro->pitching_stats.era, 600 * 9 / (1433 + 1 * 0.333), 0.01);

    // The franchise gone by 1901: one deleted club named after its first season,
    // holding both its seasons with their own names.
    TEAM* baltimore = franchise("BLO");
    ASSERT_NE(baltimore, nullptr);
    EXPECT_TRUE(baltimore->deleted);
    EXPECT_STREQ(baltimore->name.c_str(), "Baltimore");
    EXPECT_STREQ(baltimore->nickname.c_str(), "Birds");
    ASSERT_EQ(baltimore->team_histories.count, 2);
    EXPECT_STREQ(team_season(baltimore, 1898)->nickname.c_str(), "Birds");
    EXPECT_STREQ(team_season(baltimore, 1899)->nickname.c_str(), "Orioles");
    // Counts over the whole database, so a second deleted club made for Baltimore's other season
    // would be noticed even though the lookup by franchise returns one.
    int32_t gone = 0;
    for (int32_t i = 0; i < db_new->teams.count; ++i)
        if (auto* t = static_cast<TEAM*>(db_new->teams.items[i]); t->league_id == league_id && t->deleted)
            ++gone;
    EXPECT_EQ(gone, 1);
}

// Describes the imported league as text, saves the game, drops it, opens it from disk and expects
// the same text again.
TEST_F(HistoricalLeagueHistory, ThePastIsThereAfterSavingAndReopeningTheGame)
{
    // The 1904 rows bring a series and an award, so that the description has more than default
    // values to carry through the save. Baltimore adds a deleted club with a past season.
    write_folder({{"Teams.csv", club(1899, "NL", "BLN", "BLO", "", 150, 86, 62, "N", "N", "Baltimore Orioles") +
                                    club(1904, "AL", "BOS", "BOS", "", 157, 95, 59, "N", "Y", "Boston Americans") +
                                    club(1904, "NL", "NY1", "SFG", "", 158, 106, 47, "N", "N", "New York Giants") +
                                    club(1905, "AL", "BOS", "BOS", "", 153, 78, 74, "N", "N", "Boston Americans") +
                                    club(1905, "NL", "NY1", "SFG", "", 155, 105, 48, "N", "Y", "New York Giants")},
                  {"SeriesPost.csv", "1904,WS,NY1,NL,BOS,AL,4,1,0\n"},
                  {"Batting.csv", batter("a01", 1905, "BOS", "AL") + batter("b01", 1904, "NY1", "NL")},
                  {"People.csv", "a01,1875,1,1,USA,,A,B,,,,R,R,\nb01,1870,1,1,USA,,C,D,,,,R,R,\n"},
                  {"AwardsPlayers.csv", "b01,MVP,1904,NL,,\n"}});
    ASSERT_TRUE(import(1905, false)) << error;
    // Puts the history into one string that outlives the database it was read from. The database
    // is a parameter because the fixture's lookups read db_new, which is null by the time of the
    // second call.
    auto describe = [](DATABASE* database, int32_t id)
    {
        std::string out;
        const LEAGUE* l = database->get_league(id);
        // This text matches no description of an existing league, so a league lost in the save
        // shows up as a difference.
        if (l == nullptr)
            return std::string("no league");
        for (int32_t i = 0; i < l->history.count; ++i)
        {
            const auto* h = static_cast<LEAGUE_HISTORY*>(l->history.items[i]);
            out += std::to_string(h->year) + ":" + std::to_string(h->playoffs.winner) + ":" +
                   std::to_string(h->best_hitter_id[1]) + ":" + std::to_string(h->playoff_fixtures.count) + ":" +
                   std::to_string(h->sub_leagues.count) + ":" + std::to_string(h->batting_totals[1].h) + ";";
        }
        for (int32_t i = 0; i < database->teams.count; ++i)
        {
            const auto* t = static_cast<TEAM*>(database->teams.items[i]);
            // Skips empty entries and the clubs of other leagues; deleted clubs stay in, with
            // their flag written after the name.
            if (t == nullptr || t->league_id != id)
                continue;
            out += std::string(t->name.c_str()) + "/" + std::to_string(t->deleted);
            for (int32_t k = 0; k < t->team_histories.count; ++k)
            {
                const auto* h = static_cast<TEAM_HISTORY*>(t->team_histories.items[k]);
                out += "," + std::to_string(h->year) + " " + h->nickname.c_str() + " " + std::to_string(h->record.w) +
                       " " + std::to_string(h->record.gb) + " " + std::to_string(h->division_id);
            }
            out += ";";
        }
        return out;
    };
    const std::string before = describe(db_new, league_id);
    EXPECT_NE(before.find("1904:"), std::string::npos);
    // Name, deleted flag, then year, nickname and wins of a season. Without these two checks, a
    // history that was empty before and after the save would compare as equal.
    EXPECT_NE(before.find("Baltimore/1,1899 Orioles 86"), std::string::npos) << before;
    // The game moves from db_new to db, so just one of the two globals refers to it. From here on
    // league(), season(), franchise() and player_id() can't be used.
    db = db_new;
    db_new = nullptr;
    // A copy of the text, since reset_databases() drops the game that owns the name before the new
    // DATABASE is built from it.
    const std::string name = db->game_name.c_str();
    db->game_loaded = 1;
    db->create_folder_tree();
    ASSERT_TRUE(db->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    db->game_loaded = 0;
    reset_databases();
    db = new DATABASE(name.c_str());
    ASSERT_TRUE(db->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    // The league is asked for by its old id, so the ids have to survive the save along with the
    // contents.
    EXPECT_EQ(describe(db, league_id), before);
}

// Two seasons of the division era, imported with the season's own statistics kept, plus series
// rows that test which series become fixtures and who counts as winner.
TEST_F(HistoricalLeagueHistory, KeepingTheSeasonTakesItsYearAndTheDivisionsOfTheTime)
{
    // Oakland's 100 wins and 60 losses don't add up to its 162 games, Boston has fewer wins than
    // Oakland, and Cincinnati has no outs pitched in 1975; the checks below depend on these three.
    write_folder({{"Teams.csv", club(1975, "AL", "OAK", "OAK", "W", 162, 100, 60, "Y", "N", "Oakland Athletics") +
                                    club(1975, "AL", "BOS", "BOS", "E", 160, 95, 65, "Y", "N", "Boston Red Sox") +
                                    club(1975, "NL", "CIN", "CIN", "W", 162, 108, 54, "Y", "Y", "Cincinnati Reds", 0) +
                                    club(1980, "AL", "OAK", "OAK", "W", 162, 83, 79, "N", "N", "Oakland Athletics") +
                                    club(1980, "AL", "BOS", "BOS", "E", 160, 83, 77, "N", "N", "Boston Red Sox") +
                                    club(1980, "NL", "CIN", "CIN", "W", 163, 89, 73, "N", "N", "Cincinnati Reds")},
                  {"SeriesPost.csv", "1975,WS,CIN,NL,BOS,AL,4,3,0\n1975,ALCS,BOS,AL,OAK,AL,3,0,0\n"
                                     "1976,WS,OAK,AL,CIN,NL,0,4,0\n1902,WS,BOS,AL,CIN,NL,5,3,0\n"},
                  {"Batting.csv", batter("a01", 1980, "OAK", "AL")},
                  {"People.csv", "a01,1955,1,1,USA,,A,B,,,,R,R,\n"}});
    ASSERT_TRUE(import(1980, true)) << error;
    // 1871 to 1980 with both ends counted, 110 seasons. Without keeping the season it would be one
    // less.
    ASSERT_EQ(league()->history.count, 1980 - 1871 + 1);
    ASSERT_NE(season(1980), nullptr);

    TEAM* oakland = franchise("OAK");
    TEAM* boston = franchise("BOS");
    TEAM* cincinnati = franchise("CIN");
    const TEAM_HISTORY* oak = team_season(oakland, 1975);
    EXPECT_EQ(oak->division_id, 1) << "West was the second division before 1994";
    EXPECT_EQ(oak->made_playoffs, 1);
    EXPECT_DOUBLE_EQ(oak->record.pct, 100.0 / 162.0);
    // Measured against Oakland, the best of the whole sub-league, Boston would be (160 - 162) *
    // 0.5 + (100 - 95) = 4 games behind. The 0 shows that the leader is taken per division.
    EXPECT_DOUBLE_EQ(team_season(boston, 1975)->record.gb, 0.0) << "the East's leader, behind nobody";
    EXPECT_EQ(team_season(cincinnati, 1975)->sub_league_id, 1);
    // No out pitched: the row's own ERA stays.
    EXPECT_DOUBLE_EQ(team_season(cincinnati, 1975)->pitching_stats.era, 3.75);
    const auto* american = static_cast<SUB_LEAGUE*>(season(1975)->sub_leagues.items[0]);
    // The East comes first although Oakland's row, a western one, stands first in the file: the
    // order follows the division ids and not the rows.
    ASSERT_EQ(american->divisions.count, 2);
    EXPECT_EQ(static_cast<DIVISION*>(american->divisions.items[0])->division_id, 0);
    EXPECT_STREQ(static_cast<DIVISION*>(american->divisions.items[0])->name.c_str(), "Eastern Division");
    EXPECT_EQ(static_cast<DIVISION*>(american->divisions.items[1])->division_id, 1);
    EXPECT_STREQ(static_cast<DIVISION*>(american->divisions.items[1])->name.c_str(), "Western Division");

    // The World Series only, after 1902; its winner from the wins, whichever column.
    struct SERIES
    {
        int32_t year;
        // The clubs in the order of the file's columns, the one in the winner column first. The
        // actual winner is kept apart from them.
        const TEAM* first;
        const TEAM* second;
        const TEAM* winner;
        int result0, result1;
    };
    // The 1976 row names Oakland as winner with 0 wins to Cincinnati's 4. Clubs and results keep
    // their columns, but Cincinnati must be the winner. Teams.csv has no 1976 row, so that season
    // gets its fixture from SeriesPost.csv alone.
    const SERIES expected[] = {{1975, cincinnati, boston, cincinnati, 4, 3}, {1976, oakland, cincinnati, cincinnati, 0, 4}};
    for (const SERIES& e : expected)
    {
        const LEAGUE_HISTORY* h = season(e.year);
        // For 1975 the file also holds an ALCS row; a count of 1 means it made no fixture.
        ASSERT_EQ(h->playoff_fixtures.count, 1) << e.year;
        const auto* f = static_cast<PLAYOFF_FIXTURE*>(h->playoff_fixtures.items[0]);
        EXPECT_EQ(f->team_id0, static_cast<uint32_t>(e.first->team_id)) << e.year;
        EXPECT_EQ(f->team_id1, static_cast<uint32_t>(e.second->team_id)) << e.year;
        EXPECT_EQ(f->winner, static_cast<uint32_t>(e.winner->team_id)) << e.year;
        EXPECT_EQ(f->result0, e.result0) << e.year;
        EXPECT_EQ(f->result1, e.result1) << e.year;
        EXPECT_TRUE(f->finished);
        EXPECT_EQ(f->best_of, 7);
    }
    EXPECT_EQ(season(1975)->playoffs.winner, cincinnati->team_id);
    EXPECT_EQ(season(1902)->playoff_fixtures.count, 0);
}

// The import itself succeeds, but with SeriesPost.csv missing the league gets no past season at
// all, not merely seasons without a series.
TEST_F(HistoricalLeagueHistory, AFolderWithoutTheSeriesFileGivesTheSeasonWithoutItsPast)
{
    write_folder({{"Teams.csv", club(1997, "AL", "NYA", "NYY", "E", 162, 96, 66, "N", "N", "New York Yankees") +
                                    club(1998, "AL", "NYA", "NYY", "E", 162, 114, 48, "Y", "Y", "New York Yankees")},
                  {"Batting.csv", batter("a01", 1998, "NYA", "AL")},
                  {"People.csv", "a01,1970,1,1,USA,,A,B,,,,R,R,\n"}});
    // Deleted after write_folder, which would otherwise leave the file there with its header.
    fs::remove(folder + "/SeriesPost.csv");
    ASSERT_TRUE(import(1998, false)) << error;
    EXPECT_EQ(league()->history.count, 0);
}

// Award and all-star rows of 1997 have to land in the slots of that season's history, with more
// candidates than slots in two places.
TEST_F(HistoricalLeagueHistory, TheAwardsOfThePastSeasonsGoIntoTheirHistory)
{
    std::string batting, people, allstars;
    // Gives the player a 1997 batting line and a row in People.csv. The award rows also name zz01,
    // who has neither and so is never imported.
    auto add_player = [&](const std::string& id)
    {
        batting += batter(id, 1997, "NYA", "AL");
        people += id + ",1970,1,1,USA,,A,B,,,,R,R,\n";
    };
    for (const char* id : {"o1", "o2", "o3", "o4", "m1", "n1", "n2", "n3"})
        add_player(id);
    // One all-star more than a sub-league has slots. The rows keep this order, so s1 belongs in
    // slot 0 and s30 in slot 29.
    for (int i = 1; i <= 31; ++i)
    {
        const std::string id = "s" + std::to_string(i);
        add_player(id);
        allstars += id + ",1997,0,,NYA,AL,1,\n";
    }
    // The imported season needs a player line of its own; the other batting rows are from 1997.
    batting += batter("o1", 1998, "NYA", "AL");
    write_folder({{"Teams.csv", club(1997, "AL", "NYA", "NYY", "E", 162, 96, 66, "N", "N", "New York Yankees") +
                                    club(1998, "AL", "NYA", "NYY", "E", 162, 114, 48, "Y", "Y", "New York Yankees")},
                  {"Batting.csv", batting},
                  {"People.csv", people},
                  {"AllstarFull.csv", allstars},
                  {"AwardsPlayers.csv", "o1,Gold Glove,1997,AL,,OF\no2,Gold Glove,1997,AL,,OF\n"
                                        "o3,Gold Glove,1997,AL,,OF\no4,Gold Glove,1997,AL,,OF\n"
                                        "o1,Gold Glove,1997,AL,,SS\n"
                                        "m1,MVP,1997,NL,,OF\nn1,Gold Glove,1997,NL,,OF\nn2,Gold Glove,1997,NL,,OF\n"
                                        "n3,Gold Glove,1997,NL,,OF\n"
                                        "zz01,Rookie of the Year,1997,AL,,\nm1,Rookie of the Year,1997,AL,,\n"
                                        "zz01,Rookie of the Year,1997,AL,,\nn1,Cy Young Award,1997,AL,,\n"
                                        "o1,Silver Slugger,1997,AL,,\no1,MVP,1998,AL,,\n"}});
    ASSERT_TRUE(import(1998, false)) << error;
    const LEAGUE_HISTORY* h = season(1997);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(season(1998), nullptr);
    // Three outfield slots in record order; the fourth is not stored.
    EXPECT_EQ(h->best_fielder_id[0][7], player_id("o1"));
    EXPECT_EQ(h->best_fielder_id[0][8], player_id("o2"));
    EXPECT_EQ(h->best_fielder_id[0][9], player_id("o3"));
    // The slot is the fielding position, 6 for the shortstop. The same player may hold two slots:
    // o1 is also the first outfielder.
    EXPECT_EQ(h->best_fielder_id[0][6], player_id("o1"));
    // An earlier "OF" row of another award moves them one slot on.
    EXPECT_EQ(h->best_hitter_id[1], player_id("m1"));
    // The MVP row of m1 carries "OF" too and stands before the National fielders. It uses up slot
    // 7, so n1 and n2 go to 8 and 9, and n3 comes too late.
    EXPECT_EQ(h->best_fielder_id[1][7], 0);
    EXPECT_EQ(h->best_fielder_id[1][8], player_id("n1"));
    EXPECT_EQ(h->best_fielder_id[1][9], player_id("n2"));
    // A player the import did not make is ignored; a later row of the award overwrites.
    EXPECT_EQ(h->best_rookie_id[0], player_id("m1"));
    EXPECT_EQ(h->best_pitcher_id[0], player_id("n1"));
    EXPECT_EQ(h->best_hitter_id[0], 0) << "the season's own award waits for it";
    // Thirty all-stars a sub-league; the 31st is not stored.
    for (int i = 0; i < LEAGUE_HISTORY_ALL_STARS; ++i)
        EXPECT_EQ(h->all_stars[0][i], player_id(("s" + std::to_string(i + 1)).c_str())) << i;
    // The all-star rows are all American, so the National slots stay empty.
    EXPECT_EQ(h->all_stars[1][0], 0);

    // Keeping the season's statistics takes its own history and award too.
    reset_databases();
    // The CSV files are still in the folder, so the second import differs just in the keep flag.
    // Pointers taken from the first game, such as h, are dead after the reset; the lookups below
    // read the new game.
    create_blank_game();
    ASSERT_TRUE(import(1998, true)) << error;
    ASSERT_NE(season(1998), nullptr);
    EXPECT_EQ(season(1998)->best_hitter_id[0], player_id("o1"));
}

// A season's clubs into a league of the game, one at a time.
class HistoricalTeamImport : public HistoricalLeagueHistory
{
  protected:
    void SetUp() override
    {
        HistoricalLeagueHistory::SetUp();
        std::string texas = club(1998, "AL", "TEX", "TEX", "W", 162, 79, 83, "N", "N", "Texas Rangers");
        // Changes the batting park factor at the end of the row from 100 to 105. The pattern
        // includes the newline, so it can match nowhere but at the row's end, and it is the 9
        // characters that are replaced.
        texas.replace(texas.find(",100,100\n"), 9, ",105,100\n");
        // The rows set up the cases: t2 also batted for another club in 1997, t3 only pitched, r1
        // has a line from 1960, and Baltimore has a club row but no player.
        write_folder({{"Teams.csv", texas +
                                        club(1998, "AL", "MIN", "MIN", "C", 162, 70, 92, "N", "N", "Minnesota Twins") +
                                        club(1998, "AL", "TOR", "TOR", "E", 162, 88, 74, "N", "N", "Toronto Blue Jays") +
                                        club(1998, "AL", "BAL", "BAL", "E", 162, 79, 83, "N", "N", "Baltimore Orioles")},
                      {"Batting.csv", batter("t1", 1998, "TEX", "AL") + batter("t2", 1998, "TEX", "AL") +
                                          batter("t2", 1997, "SEA", "AL") + batter("m1", 1998, "MIN", "AL") +
                                          batter("r1", 1998, "TOR", "AL") + batter("r1", 1960, "TOR", "AL")},
                      {"Pitching.csv", "t3,1998,1,TEX,AL,10,8,30,30,2,1,0,600,180,80,20,60,150\n"},
                      {"People.csv", "t1,1970,5,5,USA,,A,B,,,,R,R,\nt2,1972,1,1,USA,,C,D,,,,L,L,\n"
                                     "t3,1968,1,1,USA,,E,F,,,,R,R,\nm1,1971,1,1,USA,,G,H,,,,R,R,\n"
                                     "r1,1969,1,1,USA,,I,J,,,,R,R,\n"}});
        // Without complete history, so the league holds the 1998 season's structure and the tests
        // can add clubs to it.
        ASSERT_TRUE(import(1998, false, false)) << error;
    }
    // Returns the new club's id, or 0 with the reason in error. Sub-league and division are
    // positions counted from 0. Folder and year aren't passed: they come from what the import in
    // SetUp left in the game.
    int32_t import_team(const char* code, int32_t sub_league, int32_t division)
    {
        return run_historical_team_import(db_new, league_id, code, sub_league, division, &error);
    }
    // The players not deleted whose current club is this one. The pointers still belong to the
    // database.
    std::vector<PLAYER*> players_of(int32_t team_id) const
    {
        std::vector<PLAYER*> out;
        for (int32_t i = 0; i < db_new->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(db_new->players.items[i]); !p->is_deleted() && p->team_id == team_id)
                out.push_back(p);
        return out;
    }
};

TEST_F(HistoricalTeamImport, AddsTheClubWithItsSeasonCityParkAndPlayers)
{
    const int32_t teams_before = static_cast<int32_t>(db_new->teams.count);
    // The same division that import_team is told to use below: the first of the first sub-league.
    auto* east = static_cast<DIVISION*>(static_cast<SUB_LEAGUE*>(league()->sub_leagues.items[0])->divisions.items[0]);
    const int32_t east_before = east->teams.count;
    const int32_t id = import_team("TEX", 0, 0);
    ASSERT_NE(id, 0) << error;
    TEAM* team = db_new->get_team(id);
    EXPECT_STREQ(team->name.c_str(), "Texas");
    // The nickname gets the season's year appended, so clubs of one franchise from different
    // seasons can be told apart.
    EXPECT_STREQ(team->nickname.c_str(), "Rangers 1998");
    EXPECT_STREQ(team->abbr.c_str(), "TEX");
    EXPECT_EQ(team->league_id, league_id);
    EXPECT_EQ(team->level, 1);
    const int32_t usa = db_new->find_nation_id(KWEL_STRING("The United States"));
    EXPECT_EQ(team->nation_id, usa);
    // The row's name starts with a state and not a city, so a city of that state has to be chosen;
    // for Texas it is Arlington.
    EXPECT_EQ(team->city_id, db_new->find_city_id(KWEL_STRING("Arlington"), usa));
    EXPECT_NE(team->city_id, 0);
    ASSERT_EQ(east->teams.count, east_before + 1);
    EXPECT_EQ(east->get_team_id(east->teams.count - 1), id);
    const PARK* park = db_new->get_park(team->park_id);
    ASSERT_NE(park, nullptr);
    // The row's 105 becomes 1.05, and the one figure is used for all eight factors of the park.
    for (double factor : {park->avg, park->avg_l, park->avg_r, park->d, park->t, park->hr, park->hr_r, park->hr_l})
        EXPECT_DOUBLE_EQ(factor, 1.05);
    EXPECT_EQ(static_cast<int32_t>(db_new->teams.count), teams_before + 1) << "no second park's club left behind";

    // Everyone who batted or pitched for the club that season, at his age of that season.
    const std::vector<PLAYER*> players = players_of(id);
    // t1 and t2 from the batting file and t3 from the pitching file. A player found in one of the
    // two files is enough.
    ASSERT_EQ(players.size(), 3u);
    const int32_t world_year = db_new->world->date.get_year();
    for (PLAYER* p : players)
    {
        EXPECT_EQ(p->league_id, league_id);
        // The sum is checked because t1 has no pitching line and t3 no batting line.
        EXPECT_GT(p->real_batting_records.count + p->real_pitching_records.count, 0);
        if (std::string(p->historical_id.c_str()) == "t1")
        {
            // The birth year moves by the distance between the game's year and 1998. In a game set
            // in 2020, a player born in 1970 gets 1992 and is 28 in the game's year, as he was in
            // 1998.
            EXPECT_EQ(p->date_of_birth.get_year(), 1970 + world_year - 1998);
        }
        if (std::string(p->historical_id.c_str()) == "t2")
        {
            EXPECT_EQ(p->real_batting_records.count, 2) << "his line for another club too";
        }
    }

    // State names play in a city of the state; Toronto plays in Canada.
    struct CASE
    {
        const char* code;
        const char* nation;
        const char* city;
    };
    const CASE cases[] = {{"MIN", "The United States", "Minneapolis"}, {"TOR", "Canada", "Toronto"}};
    for (const CASE& c : cases)
    {
        const int32_t other = import_team(c.code, 0, 1);
        ASSERT_NE(other, 0) << c.code << " " << error;
        const int32_t nation = db_new->find_nation_id(KWEL_STRING(c.nation));
        EXPECT_EQ(db_new->get_team(other)->nation_id, nation) << c.code;
        EXPECT_EQ(db_new->get_team(other)->city_id, db_new->find_city_id(KWEL_STRING(c.city), nation)) << c.code;
        EXPECT_NE(db_new->get_team(other)->city_id, 0) << c.code;
    }
    EXPECT_EQ(players_of(import_team("TOR", 0, 1)).size(), 1u) << "r1's 1960 line is outside the window";

    // The same club twice: two clubs, each with players of its own.
    const int32_t again = import_team("TEX", 0, 2);
    ASSERT_NE(again, 0) << error;
    EXPECT_NE(again, id);
    EXPECT_EQ(players_of(again).size(), 3u);
    EXPECT_EQ(players_of(id).size(), 3u);
}

// An import that is refused returns 0, gives its reason and leaves no club, park, player or name
// behind, whichever step refused it.
TEST_F(HistoricalTeamImport, AFailedImportLeavesTheGameAsItWas)
{
    // Taken once before the loop, so what one case leaves behind also fails the cases after it.
    const int32_t teams = db_new->teams.count, parks = db_new->parks.count, players = db_new->players.count;
    const int32_t names = db_new->names.count;
    struct CASE
    {
        const char* code;
        int32_t sub_league, division;
        const char* error;
    };
    // XXX has no club row, and Baltimore has one but no player line. The Texas rows are complete,
    // so there the position alone is at fault: a division past the end, a sub-league past the end
    // and a negative one.
    const CASE cases[] = {
        {"XXX", 0, 0, "HISTORICAL_IMPORTER::import_historical_teams - no club XXX in 1998"},
        {"BAL", 0, 0, "HISTORICAL_IMPORTER::import_historical_teams - the club has no player line that season"},
        {"TEX", 0, 7, "HISTORICAL_IMPORTER::import_historical_teams - the league has no such sub-league or division"},
        {"TEX", 2, 0, "HISTORICAL_IMPORTER::import_historical_teams - the league has no such sub-league or division"},
        {"TEX", -1, 0, "HISTORICAL_IMPORTER::import_historical_teams - the league has no such sub-league or division"},
    };
    for (const CASE& c : cases)
    {
        EXPECT_EQ(import_team(c.code, c.sub_league, c.division), 0) << c.code;
        EXPECT_EQ(error, c.error) << c.code;
        EXPECT_EQ(db_new->teams.count, teams) << c.code;
        EXPECT_EQ(db_new->parks.count, parks) << c.code;
        EXPECT_EQ(db_new->players.count, players) << c.code;
        EXPECT_EQ(db_new->names.count, names) << c.code;
    }
}
// Club names holding shell syntax, path parts and separators must reach the team unchanged, and no
// command or path in them may take effect.
TEST_F(HistoricalTeamImport, HostileClubNamesStayTextAndMakeNoFileOutsideTheGamesFolders)
{
    const char* names[] = {"$(touch canary) Rangers", "`touch canary` Twins", "../../x Toronto Blue Jays",
                           "a;b Chicago White Sox"};
    std::string rows;
    std::string batting;
    // The one player bats for all four clubs, since a club without a player line would be refused
    // before its name is used.
    for (int i = 0; i < 4; ++i)
    {
        const std::string code = "H" + std::to_string(i);
        rows += club(1998, "AL", code.c_str(), code.c_str(), "E", 162, 80, 82, "N", "N", names[i]);
        batting += batter("t1", 1998, code.c_str(), "AL");
    }
    // Replaces the files from SetUp, while the league imported from them stays and takes the new
    // clubs.
    write_folder({{"Teams.csv", rows}, {"Batting.csv", batting}, {"People.csv", "t1,1970,5,5,USA,,A,B,,,,R,R,\n"}});
    // Every file of the test's own folder, before and after; above it (the shared temporary
    // folder and the working folder, where other tests come and go) only what a name could
    // make there.
    const fs::path root = fs::path(paths.custom).parent_path();
    auto listing = [&]()
    {
        std::set<std::string> files;
        for (const fs::path& top : {root.parent_path(), fs::current_path()})
            for (const fs::directory_entry& e : fs::directory_iterator(top))
            {
                const std::string name = e.path().filename().string();
                if (name.find("canary") != std::string::npos || name == "x")
                    files.insert(e.path().string());
            }
        // Folders are listed along with files, so a folder made from a name would be seen as well.
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
            files.insert(e.path().string());
        return files;
    };
    // Taken after write_folder, so the CSV files don't count as new.
    const std::set<std::string> before = listing();
    for (int i = 0; i < 4; ++i)
    {
        const int32_t id = import_team(("H" + std::to_string(i)).c_str(), 0, 0);
        ASSERT_NE(id, 0) << names[i] << " " << error;
        const TEAM* team = db_new->get_team(id);
        // Where the text is split into name and nickname doesn't matter here; joined again it has
        // to be the original name followed by the year.
        EXPECT_EQ(std::string(team->name.c_str()) + " " + team->nickname.c_str(), std::string(names[i]) + " 1998");
    }
    for (const std::string& file : listing())
        if (before.count(file) == 0)
        {
            EXPECT_EQ(file.find("canary"), std::string::npos) << file;
            // rfind at position 0 tests whether the path starts with the folder. New files may lie
            // under the custom folder or the saved games, nowhere else.
            EXPECT_EQ(file.rfind(paths.custom, 0) == 0 || file.rfind(saved_games, 0) == 0, true) << file;
        }
    // These two look at the disk directly and don't depend on the earlier listing.
    EXPECT_FALSE(fs::exists(fs::current_path() / "canary"));
    EXPECT_FALSE(fs::exists(root / "x"));
}
} // namespace historical_league_history_test
