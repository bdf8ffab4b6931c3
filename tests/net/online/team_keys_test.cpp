// Team keys on a league made as a new game makes it: the commissioner's key of a club
// a person runs, the manager's own copy of it, the signature his export writes, and the
// import that refuses a keyed club's file without the right one (code 198) while clubs
// without a key import as before. The keys and the manager's login live only in 0600
// files of the user's private folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "model/teams/team_files.h"
#include "model/teams/team_keys.h"
#include "net/online/team_file_import.h"
#include "platform/folder.h"
#include "tests/data_io/creation/team_file_league.h"

namespace
{
using namespace team_file_league;
namespace fs = std::filesystem;

class TeamKeys : public TEAM_FILE_LEAGUE_TEST
{
  protected:
    void SetUp() override
    {
        TEAM_FILE_LEAGUE_TEST::SetUp();
        forget_private_files();
        make_league();
        db->world->league_file_name = "vorn league";
    }
    void TearDown() override
    {
        forget_private_files();
        TEAM_FILE_LEAGUE_TEST::TearDown();
    }
    static std::string private_folder()
    {
        FOLDER config("$USERDATA/config");
        return std::string(config.get_path("private"));
    }
    static void forget_private_files()
    {
        for (const char* name : {"team_keys", "own_team_keys", "own_logins"})
            fs::remove(fs::path(private_folder()) / name);
    }
    static uint32_t mode_of(const std::string& path)
    {
        struct stat info{};
        return stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
    }
};

TEST_F(TeamKeys, AKeyedClubTakesOnlyFilesSignedWithItsKey)
{
    const char* league = db->world->league_file_name.c_str();
    std::string key;
    ASSERT_TRUE(get_or_make_team_key(league, club->team_id, &key));
    ASSERT_EQ(key.size(), 64u);
    std::string again;
    ASSERT_TRUE(get_or_make_team_key(league, club->team_id, &again));
    EXPECT_EQ(again, key); // made once
    std::string other;
    ASSERT_TRUE(get_or_make_team_key(league, rival->team_id, &other));
    EXPECT_NE(other, key);
    EXPECT_EQ(mode_of(private_folder() + "/team_keys"), 0600u);
    EXPECT_EQ(mode_of(private_folder()), 0700u);
    const std::string wrong = std::string(64, 'a');

    // Where the club's own body keeps its price: a byte the reading passes whatever it is.
    const auto price_byte = [&]() { return item_offsets[5] + BODY_FIRST_TEXT - 15; };
    const struct
    {
        const char* name;
        const char* own_key; // the manager's key ("" none)
        bool forge;          // a byte of the signed file changed after the export
        uint16_t code;
    } rows[] = {
        {"no key of his own: unsigned", "", false, TEAM_FILE_NOT_SIGNED},
        {"the club's key", key.c_str(), false, 0},
        {"another key", wrong.c_str(), false, TEAM_FILE_NOT_SIGNED},
        {"signed, then changed", key.c_str(), true, TEAM_FILE_NOT_SIGNED},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(save_own_team_key(league, club->team_id, row.own_key));
        // A commissioner's own key signs too; the manager here has only his.
        fs::copy_file(private_folder() + "/team_keys", private_folder() + "/team_keys.kept",
                      fs::copy_options::overwrite_existing);
        fs::remove(private_folder() + "/team_keys");
        ASSERT_TRUE(club->export_team_file());
        fs::rename(private_folder() + "/team_keys.kept", private_folder() + "/team_keys");
        if (row.forge)
        {
            Bytes bytes = read_file(file_path());
            ASSERT_GT(bytes.size(), price_byte());
            bytes[price_byte()] ^= 0x01;
            write_file(file_path(), bytes);
        }
        EXPECT_EQ(club->import_team_file(), row.code);
    }
    EXPECT_EQ(mode_of(private_folder() + "/own_team_keys"), 0600u);

    // A club without a key imports as before; a text that is no key is never stored.
    ASSERT_TRUE(rival->export_team_file());
    fs::remove(private_folder() + "/team_keys");
    EXPECT_EQ(rival->import_team_file(), 0);
    EXPECT_FALSE(save_own_team_key(league, club->team_id, "12345"));
    char text[512];
    EXPECT_NE(std::string(get_team_file_import_error_text(TEAM_FILE_NOT_SIGNED, text, sizeof text))
                  .find("It was not signed with this team's key."),
              std::string::npos);
}

TEST_F(TeamKeys, TheSignatureCoversEveryByteButItsOwn)
{
    uint8_t key[TEAM_KEY_BYTES];
    ASSERT_TRUE(parse_team_key(std::string(64, 'b'), key));
    std::string bytes(300, 'x');
    for (size_t i = 200; i < 233; ++i)
        bytes[i] = 0;
    const int64_t from_end = 100;
    ASSERT_TRUE(sign_team_file_bytes(bytes, from_end, key));
    EXPECT_EQ(static_cast<uint8_t>(bytes[200]), TEAM_FILE_SIGNATURE_VERSION);
    EXPECT_TRUE(check_team_file_signature(bytes, from_end, key));
    const struct
    {
        size_t at;
        bool signed_still;
    } flips[] = {{0, false}, {199, false}, {200, false}, {215, false}, {233, false}, {299, false}};
    for (const auto& row : flips)
    {
        std::string copy = bytes;
        copy[row.at] = static_cast<char>(copy[row.at] ^ 0x40);
        EXPECT_EQ(check_team_file_signature(copy, from_end, key), row.signed_still) << row.at;
    }
    // Regions that do not fit are refused, never read past.
    for (int64_t bad : {int64_t{-1}, int64_t{10}, int64_t{301}})
    {
        std::string copy = bytes;
        EXPECT_FALSE(sign_team_file_bytes(copy, bad, key)) << bad;
        EXPECT_FALSE(check_team_file_signature(copy, bad, key)) << bad;
    }
}

TEST_F(TeamKeys, AManagersLoginIsKeptPerLeagueAndManager)
{
    ASSERT_TRUE(save_own_login_hash("vorn league", 3, "$argon2id$v=19$m=1$abc"));
    ASSERT_TRUE(save_own_login_hash("other", 3, "$argon2id$v=19$m=1$def"));
    std::string hash;
    ASSERT_TRUE(read_own_login_hash("vorn league", 3, &hash));
    EXPECT_EQ(hash, "$argon2id$v=19$m=1$abc");
    EXPECT_FALSE(read_own_login_hash("vorn league", 4, &hash));
    ASSERT_TRUE(save_own_login_hash("vorn league", 3, ""));
    EXPECT_FALSE(read_own_login_hash("vorn league", 3, &hash));
    EXPECT_EQ(mode_of(private_folder() + "/own_logins"), 0600u);
}
} // namespace
