/*
 * Packs a folder of CSV tables into one binary file with convert_db, then checks its bytes, its
 * read-back and its failures. A small hand-written set of tables gives a result that can be
 * spelled out byte by byte, while the bundled sample is compared row by row with what the CSV
 * reader returns. Every test works in its own temporary folder, where the tables must lie before
 * convert_db runs. Damaged input is made by editing the packed bytes and loading them again.
 */
#include <gtest/gtest.h>

#include <ctime>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data_io/history/historical_database_file.h"
#include "data_io/history/historical_files.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"


namespace
{
// Counts the processor time of the calling thread alone, so waiting for the disk or for other
// processes adds nothing. 2 s and 500000 ns give 2000.5.
double thread_cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}
} // namespace

namespace historical_database_file_test
{
namespace fs = std::filesystem;

// Resolved against the working directory, so the tests have to be started where
// data/historical_sample lies.
std::string sample_folder()
{
    return (fs::current_path() / "data" / "historical_sample").string();
}

// Pairs of file name and whole content. Just People, Batting and TeamsFranchises have a data row,
// which makes the three records the layout test expects. The batting row stops after AB, whose
// quoted value holds a comma.
const char* MINIMAL[][2] = {
    {"People.csv", "playerID,birthYear,birthMonth,birthDay,birthCountry,birthCity,nameFirst,nameLast,weight,height,"
                   "bats,throws\nab01,1970,1,2,USA,Mobile,A,B,180,72,R,L\n"},
    {"Batting.csv", "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP\n"
                    "ab01,1998,1,NYA,AL,5,\"1,2\"\n"},
    {"Pitching.csv", "playerID,yearID,stint,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,IBB,WP,HBP,BK,BFP,GF,"
                     "R,SH,SF,GIDP\n"},
    {"Fielding.csv", "playerID,yearID,stint,teamID,POS,G,GS,InnOuts,PO,A,E,DP\n"},
    {"FieldingOF.csv", "playerID,yearID,stint,Glf,Gcf,Grf\n"},
    {"AllstarFull.csv", "playerID,yearID,lgID\n"},
    {"AwardsPlayers.csv", "playerID,awardID,yearID,lgID\n"},
    {"HallOfFame.csv", "playerID,yearID,votedBy,ballots,needed,votes,inducted,category\n"},
    {"Teams.csv", "yearID,lgID,teamID,franchID,divID,Rank,G,W,L,DivWin,WCWin,WSWin,R,AB,H,2B,3B,HR,BB,SO,SB,CS,HBP,SF,"
                  "RA,ER,ERA,CG,SHO,SV,IPouts,HA,HRA,BBA,SOA,E,DP,name,park,attendance,BPF\n"},
    {"TeamsFranchises.csv", "franchID,franchName,active,NAassoc\nNYY,New York Yankees,Y,\n"},
    {"SeriesPost.csv", "yearID,round,teamIDwinner,teamIDloser,wins,losses\n"},
};

class PackedFile : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string folder = kwel_test::make_temp_folder("packed");
    void TearDown() override { database_test_paths::remove_database_test_paths(); }
    void write_minimal()
    {
        for (const auto& file : MINIMAL)
            kwel_test::write_file(folder + "/" + file[0], file[1]);
    }
    std::string packed() const { return kwel_test::read_file(folder + "/" + HISTORICAL_DATABASE_FILE_NAME); }
};

// The positional record of a tag: tag, length (little-endian), the fields each with a TAB.
std::string record(uint8_t tag, const std::vector<std::string>& fields)
{
    // The text is built first because its length goes in front of it. An empty field still adds
    // its TAB, so a field is known by its position.
    std::string text;
    for (const std::string& f : fields)
        text += f + "\t";
    std::string out(1, static_cast<char>(tag));
    // Two bytes hold the length, so the text must stay within 65535 bytes. The franchise record
    // has 4 + 17 + 2 + 1 = 24 bytes of text and gets 0x18 0x00.
    out.push_back(static_cast<char>(text.size() & 0xFF));
    out.push_back(static_cast<char>(text.size() >> 8));
    return out + text;
}

TEST_F(PackedFile, WritesThreeRecordsInThePositionalLayout)
{
    write_minimal();
    std::string error;
    int32_t count = 0;
    ASSERT_TRUE(convert_db(folder, &error, &count)) << error;
    EXPECT_EQ(count, 3);
    // The record has 26 places and People.csv fills twelve of them, not in column order: nameFirst
    // is column 6 of the file, counted from 0, but goes to place 16.
    std::vector<std::string> master(26);
    master[1] = "ab01";
    master[4] = "1970";
    master[5] = "1";
    master[6] = "2";
    master[7] = "USA";
    master[9] = "Mobile";
    master[16] = "A";
    master[17] = "B";
    master[21] = "180";
    master[22] = "72";
    master[23] = "R";
    master[24] = "L";
    std::vector<std::string> batting(22);
    batting[0] = "ab01";
    batting[1] = "1998";
    batting[2] = "1";
    batting[3] = "NYA";
    batting[4] = "AL";
    batting[5] = "5";
    // A comma inside a quoted value comes out as a slash. The row ends here, so places 7 to 21
    // stay empty.
    batting[6] = "1/2";
    // Byte order mark 0, then the record count 3 in four bytes, lowest first. The explicit size 5
    // is needed because the literal begins with a zero byte.
    std::string expected("\0\3\0\0\0", 5);
    expected += record(0, master) + record(1, batting) + record(13, {"NYY", "New York Yankees", "Y", ""});
    EXPECT_EQ(packed(), expected);
    EXPECT_FALSE(fs::exists(folder + "/historical_database.odb.tmp"));
}

TEST_F(PackedFile, TheSamplePackedReadsBackAsItsRows)
{
    // The sample is copied so that the packed file lands in the temporary folder and not among the
    // sample's own files.
    for (const fs::directory_entry& e : fs::directory_iterator(sample_folder()))
        fs::copy_file(e.path(), folder + "/" + e.path().filename().string());
    std::string error;
    int32_t count = 0;
    ASSERT_TRUE(convert_db(folder, &error, &count)) << error;
    HISTORICAL_DATABASE_FILE file;
    ASSERT_TRUE(file.load(folder)) << file.get_error();
    EXPECT_EQ(static_cast<int32_t>(file.records.size()), count);
    HISTORICAL_FILES csv(folder);
    for (int32_t tag = 0; tag < HISTORICAL_DATABASE_TAG_COUNT; ++tag)
    {
        const HISTORICAL_SOURCE source = HISTORICAL_DATABASE_TAGS[tag];
        // A table the sample does not have cannot be compared, so its tag is passed over.
        if (!csv.has(source))
            continue;
        std::vector<HISTORICAL_ROW> from_csv, from_packed;
        ASSERT_TRUE(csv.read_rows(source, nullptr, &from_csv));
        ASSERT_TRUE(file.read_rows(source, nullptr, &from_packed));
        ASSERT_EQ(from_csv.size(), from_packed.size()) << tag;
        for (size_t i = 0; i < from_csv.size(); ++i)
            ASSERT_EQ(from_csv[i].fields, from_packed[i].fields) << tag << " row " << i;
    }

    // The other byte order reads the same.
    std::string bytes = packed();
    std::string swapped = bytes;
    // Mark 1 announces the other order: the four count bytes are reversed here, and the loop below
    // swaps the two length bytes of each record. Tags are single bytes and stay as they are.
    swapped[0] = 1;
    for (int i = 0; i < 4; ++i)
        swapped[static_cast<size_t>(1 + i)] = bytes[static_cast<size_t>(4 - i)];
    for (size_t at = 5; at < swapped.size();)
    {
        // The length is read from the untouched copy, low byte first. A record with 24 bytes of
        // text moves the position on by 27, to the next tag.
        const size_t length = static_cast<uint8_t>(bytes[at + 1]) | static_cast<uint8_t>(bytes[at + 2]) << 8;
        std::swap(swapped[at + 1], swapped[at + 2]);
        at += 3 + length;
    }
    kwel_test::write_file(folder + "/" + HISTORICAL_DATABASE_FILE_NAME, swapped);
    HISTORICAL_DATABASE_FILE other;
    ASSERT_TRUE(other.load(folder)) << other.get_error();
    ASSERT_EQ(other.records.size(), file.records.size());
    for (size_t i = 0; i < file.records.size(); ++i)
    {
        EXPECT_EQ(other.records[i].tag, file.records[i].tag);
        EXPECT_EQ(other.records[i].text, file.records[i].text);
    }
}

TEST_F(PackedFile, ABrokenFileFailsQuicklyAndKeepsNothing)
{
    write_minimal();
    ASSERT_TRUE(convert_db(folder, nullptr, nullptr));
    const std::string good = packed();
    std::vector<std::string> broken;
    // Cuts of 0 bytes and up, always short of the whole file. Even a cut exactly between two
    // records must fail, since the header still promises three.
    for (size_t cut = 0; cut < good.size() && cut < 200; ++cut)
        broken.push_back(good.substr(0, cut));
    // A header that claims 2147483647 records, followed by ten bytes.
    broken.push_back(std::string("\0\xFF\xFF\xFF\x7F", 5) + std::string(10, 'x'));
    // A good header and tag, then a length of 0xFFF0 = 65520 with three bytes of text behind it.
    std::string long_text = good.substr(0, 5) + good.substr(5, 1) + std::string("\xF0\xFF", 2) + "abc";
    broken.push_back(long_text);
    for (const std::string& bytes : broken)
    {
        kwel_test::write_file(folder + "/" + HISTORICAL_DATABASE_FILE_NAME, bytes);
        HISTORICAL_DATABASE_FILE file;
        // The reader's own work, not the disk's or the machine's load: a count it cannot
        // hold must never make it allocate or loop for it.
        const double start = thread_cpu_ms();
        EXPECT_FALSE(file.load(folder)) << bytes.size();
        EXPECT_LT(thread_cpu_ms() - start, 10.0) << bytes.size();
        EXPECT_TRUE(file.records.empty());
        EXPECT_FALSE(file.get_error().empty());
    }
}

TEST_F(PackedFile, AConversionMissingAFileKeepsTheOldPackedFile)
{
    write_minimal();
    ASSERT_TRUE(convert_db(folder, nullptr, nullptr));
    const std::string before = packed();
    // Batting.csv changes as well, so a packed file written from the new tables would differ from
    // the old bytes and be noticed.
    fs::remove(folder + "/Teams.csv");
    kwel_test::write_file(folder + "/Batting.csv", "zz01,2000,1,X\n");
    std::string error;
    EXPECT_FALSE(convert_db(folder, &error, nullptr));
    EXPECT_EQ(error, "convert_db - teams.csv: no such file");
    EXPECT_EQ(packed(), before);
    EXPECT_FALSE(fs::exists(folder + "/historical_database.odb.tmp"));
}
} // namespace historical_database_file_test
