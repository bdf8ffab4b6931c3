/*
 * Checks the dated history lines a team writes to its own and its league's text files, together
 * with the undated texts it gathers for the day. Each test calls the team's add methods, then
 * compares the files read back from the saved game folder, the day texts, or both. The fixture
 * puts a text file cache between the two, so files are read through a helper that flushes it
 * first. League lines differ from team lines by a link to the team's page in front of the text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/model/teams/organization_fixture.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"

namespace team_history_lines_test
{
class TeamHistoryLinesTest : public organization_fixture::OrganizationTest
{
  protected:
    void SetUp() override
    {
        OrganizationTest::SetUp();
        database->game_loaded = 1;
        database->create_folder_tree();
        install_database_open_game_hooks();
        txt_file_cache = new TXT_FILE_CACHE(50);
        // The nickname becomes part of the link text "Top Tops" that the league lines are expected
        // to carry.
        top->nickname = "Tops";
    }

    // Undoes SetUp in reverse: the cache goes first, then the open game hooks, then the base
    // fixture.
    void TearDown() override
    {
        reset_txt_file_cache();
        install_open_game_hooks(nullptr);
        OrganizationTest::TearDown();
    }

    // Returns the whole file under the league's news/txt folder. A file that can't be opened gives
    // an empty string, so a comparison with "" can't tell a missing file from an empty one.
    std::string read_history(const char* relative) const
    {
        // Lines may still sit in the cache; without the flush the file on disk could lag behind
        // what the team added.
        flush_txt_file_cache();
        std::ifstream in(saved_games + "/league.lg/news/txt/" + relative);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(TeamHistoryLinesTest, EachFlagCombinationReachesItsFilesAndDayTexts)
{
    const std::string link = "<a href=\"../teams/team_1.html\">Top Tops</a>";
    // With both flags true the line reaches all four files. With only the second true it reaches
    // the two "all" files, and with both false the team's "all" file alone.
    EXPECT_EQ(top->add_transaction("Placed SP Joe on waivers.", true, true), 1);
    EXPECT_EQ(top->add_transaction("Optioned C Al to High.", false, true), 1);
    EXPECT_EQ(top->add_transaction("Optioned C Al to High.", false, false), 1);

    EXPECT_EQ(read_history("teams/team_1_transactions.txt"), "20100615\tPlaced SP Joe on waivers.\n");
    // The same text added twice stays twice: repeated lines are not merged.
    EXPECT_EQ(read_history("teams/team_1_all_transactions.txt"),
              "20100615\tPlaced SP Joe on waivers.\n"
              "20100615\tOptioned C Al to High.\n"
              "20100615\tOptioned C Al to High.\n");
    EXPECT_EQ(read_history("leagues/league_1_transactions.txt"),
              "20100615\t" + link + ": Placed SP Joe on waivers.\n");
    EXPECT_EQ(read_history("leagues/league_1_all_transactions.txt"),
              "20100615\t" + link + ": Placed SP Joe on waivers.\n"
              "20100615\t" + link + ": Optioned C Al to High.\n");
    // Day texts hold the same lines as the files but without the date and tab.
    EXPECT_STREQ(top->day_transactions_text.c_str(), "Placed SP Joe on waivers.\n");
    EXPECT_STREQ(top->day_all_transactions_text.c_str(),
                 "Placed SP Joe on waivers.\nOptioned C Al to High.\nOptioned C Al to High.\n");
    EXPECT_EQ(std::string(top->day_league_all_transactions_text.c_str()),
              link + ": Placed SP Joe on waivers.\n" + link + ": Optioned C Al to High.\n");
    EXPECT_EQ(std::string(top->day_league_transactions_text.c_str()), link + ": Placed SP Joe on waivers.\n");
}

// A draft's day collects hundreds of lines in one text, which grows past its capacity
// many times and is written in place: every line stays whole and in order.
TEST_F(TeamHistoryLinesTest, ADayOfManyTransactionsKeepsEveryLineInOrder)
{
    std::string expected;
    for (int32_t i = 0; i < 600; ++i)
    {
        // The tail of 0 to 36 letters varies the line lengths, so growth is met at differing
        // offsets; i = 40 gives "Drafted P Player 40xxx".
        const std::string line =
            "Drafted P Player " + std::to_string(i) + std::string(static_cast<size_t>(i % 37), 'x');
        top->add_transaction(line.c_str(), false, false);
        expected += line + "\n";
    }
    EXPECT_EQ(std::string(top->day_all_transactions_text.c_str()), expected);
    // A null text still adds a line to the day text, an empty one holding just the newline.
    top->add_transaction(nullptr, false, false);
    EXPECT_EQ(std::string(top->day_all_transactions_text.c_str()), expected + "\n");
}

TEST_F(TeamHistoryLinesTest, SuppressedTransactionsRecordNothingButNewsAndInjuriesStillWrite)
{
    database->suppress_transaction_lines = 1;
    // The result is 0 while suppressed, even with both flags true, against 1 for a recorded line.
    EXPECT_EQ(top->add_transaction("Released C Al.", true, true), 0);
    EXPECT_EQ(top->add_team_news("Top hires a new manager.", true), 1);
    EXPECT_EQ(top->add_injury_line("Al is out for 3 days."), 1);
    EXPECT_STREQ(top->day_all_transactions_text.c_str(), "");
    EXPECT_EQ(read_history("teams/team_1_all_transactions.txt"), "");
    EXPECT_EQ(read_history("teams/team_1_news.txt"), "20100615\tTop hires a new manager.\n");
    EXPECT_EQ(read_history("leagues/league_1_news.txt"),
              "20100615\t<a href=\"../teams/team_1.html\">Top Tops</a>: Top hires a new manager.\n");
    EXPECT_EQ(read_history("teams/team_1_injuries.txt"), "20100615\tAl is out for 3 days.\n");
    EXPECT_EQ(read_history("leagues/league_1_injuries.txt"),
              "20100615\t<a href=\"../teams/team_1.html\">Top Tops</a>: Al is out for 3 days.\n");
    // A team without a league writes its own files only; a null line writes nothing.
    rival->league_id = 0;
    EXPECT_EQ(rival->add_team_news("Rival news.", true), 1);
    // The result is 1 although nothing is written, so it doesn't show that a line reached the
    // file.
    EXPECT_EQ(rival->add_injury_line(nullptr), 1);
    EXPECT_EQ(read_history("teams/team_4_news.txt"), "20100615\tRival news.\n");
    EXPECT_EQ(read_history("teams/team_4_injuries.txt"), "");
}
TEST_F(TeamHistoryLinesTest, TheTeamPagesLinesReachOneFileEachAndANullTextNone)
{
    EXPECT_EQ(top->add_transactions_line("Signed C Al."), 1);
    EXPECT_EQ(top->add_all_transactions_line("Optioned C Al to High."), 1);
    EXPECT_EQ(top->add_development_line("Al gained power."), 1);
    EXPECT_EQ(top->add_development_line(nullptr), 1);
    EXPECT_EQ(read_history("teams/team_1_transactions.txt"), "20100615\tSigned C Al.\n");
    EXPECT_EQ(read_history("teams/team_1_all_transactions.txt"), "20100615\tOptioned C Al to High.\n");
    EXPECT_EQ(read_history("teams/team_1_development.txt"), "20100615\tAl gained power.\n");
    // Unlike add_transaction, these methods leave the day text untouched.
    EXPECT_STREQ(top->day_all_transactions_text.c_str(), "");
}
} // namespace team_history_lines_test
