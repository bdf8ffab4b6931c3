/*
 * Checks how the historical data files are turned into rows: splitting a line, coping with
 * encodings and long lines, and bringing different headers and file names onto one fixed column
 * order. Each folder test writes small files into a temporary folder and reads them through a
 * helper that keeps the reader's error text. Tests may rewrite a file and read again, since every
 * read uses a new reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_files.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/log_file.h"

namespace historical_files_test
{
using ROWS = std::vector<HISTORICAL_ROW>;

// Reduces the rows to their plain fields, so that whole files can be compared with EXPECT_EQ.
std::vector<std::vector<std::string>> texts(const ROWS& rows)
{
    std::vector<std::vector<std::string>> out;
    for (const HISTORICAL_ROW& row : rows)
        out.push_back(row.fields);
    return out;
}

TEST(HistoricalLines, SplitsAsTheDatabankWritesThem)
{
    struct CASE
    {
        const char* line;
        std::vector<std::string> fields;
    };
    // An empty line still gives one empty field, and a comma at the end adds one. A comma inside
    // quotes becomes a slash and the quotes go, so "x, y" turns into x/ y. The byte A7 passes
    // through unchanged.
    const CASE cases[] = {
        {"a,,b", {"a", "", "b"}},
        {",x,y", {"", "x", "y"}},
        {"", {""}},
        {"\"x, y\",z", {"x/ y", "z"}},
        {"a,b,", {"a", "b", ""}},
        {"\xA7,1", {"\xA7", "1"}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(split_historical_line(c.line), c.fields) << c.line;
    // Sixty numbers, each with a comma after it, make 61 fields, the last of them empty.
    std::string many;
    for (int i = 0; i < 60; ++i)
        many += std::to_string(i) + ",";
    EXPECT_EQ(split_historical_line(many).size(), 61u) << "more than 50 fields are all kept";
}

class HistoricalFolder : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string folder = kwel_test::make_temp_folder("hist");
    void TearDown() override
    {
        trace_mode = false;
        reset_log_file();
        database_test_paths::remove_database_test_paths();
    }
    void write(const char* name, const std::string& bytes) { kwel_test::write_file(folder + "/" + name, bytes); }
    // Passes no filter, so every row is returned. The error is copied out because the reader ends
    // with this call; expect is false where the read should fail.
    ROWS read(HISTORICAL_SOURCE source, bool expect = true)
    {
        HISTORICAL_FILES files(folder);
        ROWS rows;
        EXPECT_EQ(files.read_rows(source, nullptr, &rows), expect) << files.get_error();
        last_error = files.get_error();
        return rows;
    }
    std::string last_error;
};

TEST_F(HistoricalFolder, ReadsLinesOfEveryEncodingAndLength)
{
    const std::string long_id(2040, 'a');
    // 2047 bytes fit one line; a 2048th byte goes on as a line of its own.
    const std::string fits = long_id + ",1927"; // 2045 bytes
    const std::string line_2047 = fits + "12";  // year field "192712"
    const std::string line_2048 = fits + "123";
    // Four written lines come back as five rows. The third is 2040 + 5 + 3 = 2048 bytes long, so
    // its last byte, the 3, becomes a row of its own before y is read.
    write("batting.csv", "x,1927,1,NYA\r\n" + line_2047 + "\r\n" + line_2048 + "\r\ny,1927\r\n");
    const ROWS rows = read(HISTORICAL_BATTING);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"x", "1927", "1", "NYA"})) << "CR LF ends a line";
    EXPECT_EQ(rows[1].field(1), "192712");
    EXPECT_EQ(rows[2].field(1), "192712") << "the 2047 bytes that fit";
    EXPECT_EQ(rows[3].fields, (std::vector<std::string>{"3"})) << "the 2048th byte";
    EXPECT_EQ(rows[4].field(0), "y");

    // UTF-16 with its mark, a header line, a NUL byte cutting its line.
    std::string utf16 = "\xFF\xFE";
    // Puts a zero byte after each character, which is UTF-16 in little-endian order, as the mark
    // FF FE announces.
    for (const char c : std::string("playerID,yearID\nz,1927\n"))
    {
        utf16.push_back(c);
        utf16.push_back('\0');
    }
    write("pitching.csv", utf16);
    const ROWS pitching = read(HISTORICAL_PITCHING, false);
    EXPECT_EQ(last_error, "pitching.csv: no column stint") << "the header was read, and is short";
    // The lengths are given because a std::string made from a bare literal would end at the zero
    // byte. The literal is split after \0 since "\027" would be read as one octal character.
    write("fieldingof.csv", std::string("a,1927,1,5,6,7\nb,19", 19) + std::string("\0" "27,1,1,1,1\n", 12));
    const ROWS of = read(HISTORICAL_FIELDING_OF);
    ASSERT_GE(of.size(), 2u);
    EXPECT_EQ(of[1].field(1), "19") << "a NUL byte ends what the line holds";
}

TEST_F(HistoricalFolder, TakesHeaderColumnsByNameOntoThePositions)
{
    // The positional layout, the public names, and the same shuffled with extra columns.
    const std::string positional = "ruthba01,1927,1,NYA,AL,151,540,158,192,29,8,60,164,7,6,137,89,,0,14,,\n";
    write("batting.csv", positional);
    const ROWS plain = read(HISTORICAL_BATTING);
    write("Batting.csv", "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP\n" +
                             positional);
    // The reader accepts both spellings of the name; the first file goes so that its rows cannot
    // be mistaken for those of the second.
    std::filesystem::remove(folder + "/batting.csv");
    const ROWS named = read(HISTORICAL_BATTING);
    write("Batting.csv", "extra,GIDP,SF,SH,HBP,IBB,SO,BB,CS,SB,RBI,HR,3B,2B,H,R,AB,G,lgID,teamID,stint,yearID,playerID,"
                         "more\nq,,,14,0,,89,137,6,7,164,60,8,29,192,158,540,151,AL,NYA,1,1927,ruthba01,r\n");
    const ROWS shuffled = read(HISTORICAL_BATTING);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(texts(named), texts(plain));
    // Equal down to the number of fields, so the unknown columns "extra" and "more" are dropped,
    // not appended.
    EXPECT_EQ(texts(shuffled), texts(plain));

    trace_mode = true;
    // Several columns are missing here, AB among them, but the error names only the first in the
    // expected order, teamID.
    write("Batting.csv", "playerID,yearID,stint,lgID,G\nx,1927,1,AL,5\n");
    read(HISTORICAL_BATTING, false);
    EXPECT_EQ(last_error, "Batting.csv: no column teamID");
    EXPECT_NE(kwel_test::read_file(paths.custom + "/" + LOG_FILE_NAME).find("Batting.csv: no column teamID"),
              std::string::npos)
        << "the application log names the file and the column";
}

TEST_F(HistoricalFolder, FindsMasterUnderEitherNameAndHallOfFameIdsByTheirColumn)
{
    write("Master.csv", "1,aaron01,,aaron01h,1934,2,5,USA\n");
    EXPECT_EQ(read(HISTORICAL_MASTER)[0].field(1), "aaron01");
    // Master.csv is still in the folder, so this also tests which file wins. Weight stands before
    // height in this header, yet HEIGHT must give 72, not 180.
    write("People.csv", "playerID,birthYear,birthMonth,birthDay,birthCountry,birthCity,nameFirst,nameLast,weight,"
                        "height,bats,throws\nbeta01,1950,1,2,USA,Mobile,B,C,180,72,R,R\n");
    EXPECT_EQ(read(HISTORICAL_MASTER)[0].field(MASTER_COL::PLAYER_ID), "beta01") << "People.csv comes first";
    EXPECT_EQ(read(HISTORICAL_MASTER)[0].field(MASTER_COL::HEIGHT), "72");

    struct CASE
    {
        const char* text;
        const char* id;
    };
    // The id may come without a header, under hofID or under playerID. In the first two forms it
    // carries a final h, which is removed: ruthba01h becomes ruthba01.
    const CASE cases[] = {
        {"ruthba01h,1936,BBWAA,226,170,215,Y,Player\n", "ruthba01"},
        {"hofID,yearID,votedBy,ballots,needed,votes,inducted,category\nruthba01h,1936,x,1,1,1,Y,Player\n",
         "ruthba01"},
        {"playerID,yearID,votedBy,ballots,needed,votes,inducted,category,needed_note\nruthba01,1936,x,1,1,1,Y,"
         "Player,\n",
         "ruthba01"},
    };
    for (const CASE& c : cases)
    {
        write("HallOfFame.csv", c.text);
        const ROWS rows = read(HISTORICAL_HALL_OF_FAME);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].field(HALL_OF_FAME_COL::PLAYER_ID), c.id) << c.text;
        EXPECT_EQ(rows[0].field(HALL_OF_FAME_COL::CATEGORY), "Player");
    }
}

TEST_F(HistoricalFolder, FillsTheOutfieldSplitFromTheSplitFileWhereFieldingOfLacksIt)
{
    // old01 is in both files and keeps the 10 games in left field given here, not the 99 of the
    // split file. new01 is only in the split file, where its LF and RF rows merge into one: 60, 0
    // and 40, with 0 for the missing center field.
    write("FieldingOF.csv", "playerID,yearID,stint,Glf,Gcf,Grf\nold01,1927,1,10,20,30\n");
    write("FieldingOFsplit.csv", "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP\n"
                                 "new01,1998,1,NYA,AL,LF,60,50,1,1,1,1,1\nnew01,1998,1,NYA,AL,RF,40,30,1,1,1,1,1\n"
                                 "old01,1927,1,NYA,AL,LF,99,50,1,1,1,1,1\n");
    const ROWS rows = read(HISTORICAL_FIELDING_OF);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"old01", "1927", "1", "10", "20", "30"}));
    EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"new01", "1998", "1", "60", "0", "40"}));
}
} // namespace historical_files_test
