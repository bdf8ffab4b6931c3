// A league archive fetched from the server is outside input: tar files written here
// block by block, good ones and hostile ones, unpacked into a staging folder that must
// hold only what a league archive may carry.
#include "net/online/league_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "platform/folder.h"

namespace
{
namespace fs = std::filesystem;

// Entries are brace-initialised by position, so a link target can be given only after a size; the
// link cases pass -1 there to keep the size of their empty data.
struct ENTRY
{
    std::string name;
    char type = '0';
    std::string data;
    int64_t declared_size = -1; // the data's size unless set
    std::string link;
};

// Writes width - 1 zero-padded octal digits and a closing NUL: 0644 in a field of 8 becomes
// "0000644". A field of 12 holds 11 digits, enough for the largest size used here, 5 << 30, which
// is "50000000000". A longer value would lose its last digits.
void put_octal(char* field, int width, int64_t value)
{
    std::snprintf(field, static_cast<size_t>(width), "%0*llo", width - 1, static_cast<unsigned long long>(value));
}

// Each entry becomes a 512-byte header followed by its data, padded to a whole block. Names and
// sizes go in unchecked, so that hostile headers can be built.
std::vector<char> make_tar(const std::vector<ENTRY>& entries)
{
    std::vector<char> out;
    for (const ENTRY& e : entries)
    {
        char block[512] = {};
        // Copies at most 100 bytes; a longer name would be cut without notice, and one of exactly
        // 100 has no NUL.
        std::strncpy(block, e.name.c_str(), 100);
        put_octal(block + 100, 8, 0644);
        put_octal(block + 108, 8, 0);
        put_octal(block + 116, 8, 0);
        // Only the header carries a declared size. The data written stays as it is, so an entry
        // can announce a gigabyte while the tar remains tiny.
        put_octal(block + 124, 12, e.declared_size >= 0 ? e.declared_size : static_cast<int64_t>(e.data.size()));
        put_octal(block + 136, 12, 1700000000);
        block[156] = e.type;
        std::strncpy(block + 157, e.link.c_str(), 100);
        std::memcpy(block + 257, "ustar", 6);
        std::memcpy(block + 263, "00", 2);
        // The checksum is taken with its own field filled with blanks, so this must come after the
        // other fields are set and before the sum.
        std::memset(block + 148, ' ', 8);
        unsigned sum = 0;
        for (unsigned char c : block)
            sum += c;
        // Six digits and a NUL replace the first seven blanks; the eighth stays.
        std::snprintf(block + 148, 7, "%06o", sum);
        out.insert(out.end(), block, block + 512);
        out.insert(out.end(), e.data.begin(), e.data.end());
        // Rounds up to the next block: 513 bytes become 1024, while an entry without data stays at
        // 512.
        out.resize((out.size() + 511) / 512 * 512, 0);
    }
    // Two zero blocks mark the end of a tar.
    out.resize(out.size() + 1024, 0);
    return out;
}

class LeagueArchive : public ::testing::Test
{
  protected:
    std::string source = kwel_test::make_temp_folder("league_archive_source");
    std::string staging = kwel_test::make_temp_folder("league_archive_staging");

    void TearDown() override
    {
        fs::remove_all(source);
        fs::remove_all(staging);
    }

    bool unpack(const std::vector<ENTRY>& entries, std::string* error, int32_t* files,
                const LEAGUE_ARCHIVE_BUDGET& budget = {})
    {
        const std::vector<char> bytes = make_tar(entries);
        // The stream is a temporary, closed at the end of this statement, so the tar is complete
        // on disk before it is unpacked. A further call in the same test overwrites it.
        std::ofstream(source + "/league.tar", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        FOLDER from, to;
        EXPECT_TRUE(from.set_from_absolute_path(source.c_str()));
        EXPECT_TRUE(to.set_from_absolute_path(staging.c_str()));
        return unpack_league_archive("league.tar", from, to, budget, error, files);
    }

    // Every path below the staging folder, folders with a trailing "/".
    std::vector<std::string> staged() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(staging))
            names.push_back(fs::relative(e.path(), staging).string() + (e.is_directory() ? "/" : ""));
        // Directory iteration has no fixed order, so the names are sorted for comparison.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(LeagueArchive, AGoodArchiveLandsWhereTheGameKeepsItsFiles)
{
    std::string error;
    int32_t files = 0;
    ASSERT_TRUE(unpack({{"world.dat", '0', "w"},
                        {"faces.dat", '0', "f"},
                        {"news/", '5'},
                        {"news/html/box_scores/game_box_12.html", '0', "<p>"},
                        {"news/txt/players/player_7_history.txt", '0', ""},
                        {"replays/replay_12.rpl", '0', "r"},
                        {"news/html/images/FBL Triple A.png", '0', "p"},
                        {"messages/message3.txt", '0', "m"}},
                       &error, &files))
        << error;
    // Eight entries but seven files: "news/" is a folder and is not counted, while the empty
    // history file is. The other folders have no entry and come from the paths of their files.
    EXPECT_EQ(files, 7);
    EXPECT_EQ(staged(), (std::vector<std::string>{"faces.dat", "messages/", "messages/message3.txt", "news/",
                                                  "news/html/", "news/html/box_scores/",
                                                  "news/html/box_scores/game_box_12.html", "news/html/images/",
                                                  "news/html/images/FBL Triple A.png", "news/txt/",
                                                  "news/txt/players/", "news/txt/players/player_7_history.txt",
                                                  "replays/", "replays/replay_12.rpl", "world.dat"}));
}

// Each hostile entry follows a good one, so the refusal must also hold once unpacking has begun.
// Of the two size cases, 5 << 30 cut to 32 bits would be just 1 << 30, hiding its excess.
TEST_F(LeagueArchive, HostileEntriesRefuseTheArchive)
{
    const struct
    {
        const char* what;
        ENTRY entry;
    } cases[] = {
        {"parent step", {"../x", '0', "x"}},
        {"parent inside", {"news/html/images/../../../x.dat", '0', "x"}},
        {"absolute", {"/etc/x", '0', "x"}},
        {"symbolic link", {"news/html/images/a.png", '2', "", -1, "/etc/passwd"}},
        {"hard link", {"world.dat", '1', "", -1, "players.dat"}},
        {"character device", {"news/html/images/dev", '3'}},
        {"fifo", {"replays/pipe", '6'}},
        {"unexpected root file", {"autorun.sh", '0', "x"}},
        {"unexpected folder", {"config/", '5'}},
        {"file in an unknown folder", {"news/html/scripts/x.js", '0', "x"}},
        {"hidden name", {"replays/.hidden", '0', "x"}},
        {"odd character", {"replays/a*b.rpl", '0', "x"}},
        {"a blank at the end", {"news/html/images/logo.png ", '0', "x"}},
        {"a blank in front", {"news/html/images/ logo.png", '0', "x"}},
        {"declared size past the budget", {"replays/big.rpl", '0', "", (int64_t{1} << 30) + 1}},
        {"declared size past 32 bits", {"replays/huge.rpl", '0', "", int64_t{5} << 30}},
    };
    for (const auto& c : cases)
    {
        // Leftovers of the previous case would otherwise be taken for this one's.
        fs::remove_all(staging);
        fs::create_directories(staging);
        std::string error;
        int32_t files = 0;
        EXPECT_FALSE(unpack({{"world.dat", '0', "w"}, c.entry}, &error, &files)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        // The good first entry may remain after a refusal, but nothing else. This also catches
        // "news/html/images/../../../x.dat", which resolves to x.dat inside the staging folder.
        for (const std::string& name : staged())
            EXPECT_TRUE(name == "world.dat") << c.what << ": " << name;
        // "../x" would land beside the staging folder, where staged() does not look.
        EXPECT_FALSE(fs::exists(fs::path(staging).parent_path() / "x")) << c.what;
    }
}

TEST_F(LeagueArchive, TheTotalAndTheEntryCountHaveBudgetsToo)
{
    LEAGUE_ARCHIVE_BUDGET budget;
    budget.total_limit = 10;
    std::string error;
    int32_t files = 0;
    EXPECT_FALSE(unpack({{"world.dat", '0', "123456"}, {"teams.dat", '0', "123456"}}, &error, &files, budget));
    // The first 6 bytes fit into 10 and the second file would make 12, so the error must name
    // teams.dat.
    EXPECT_NE(error.find("teams.dat"), std::string::npos) << error;
    // Restores the default total, leaving the entry count as the only lowered limit: three entries
    // against two.
    budget = {};
    budget.entry_limit = 2;
    EXPECT_FALSE(unpack({{"world.dat", '0', "1"}, {"teams.dat", '0', "1"}, {"parks.dat", '0', "1"}}, &error, &files,
                        budget));
    // An archive of nothing is no league file.
    EXPECT_FALSE(unpack({{"news/", '5'}}, &error, &files));
}
} // namespace
