// Building the data archives and installing an update at start-up.
#include "common/test_files.h"
#include "util/data_archive.h"

#include "common/recording_hooks.h"
#include "common/test_support.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/kwel_string.h"
#include "platform/tar_file.h"
#include "util/app_config_hooks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace data_archive_test
{
namespace fs = std::filesystem;
using kwel_test::folder_at;
using kwel_test::write_file;
using kwel_test::read_file;

// Builds one tar member by hand: a 512-byte header block, then the data filled up to whole blocks.
// Only the name, size and type fields are written, so the checksum stays zero and the archives
// need a reader that accepts that. The name must fit the header's 100-byte name field, because the
// copy has no limit of its own.
std::string tar_entry(const std::string& name, const std::string& data)
{
    std::string block(512, '\0');
    std::memcpy(&block[0], name.data(), name.size());
    char size[16];
    // The size field at offset 124 holds eleven octal digits, and the zero byte after them ends
    // it. The 11 bytes of "new nations" are written as 00000000013.
    std::snprintf(size, sizeof(size), "%011o", static_cast<unsigned>(data.size()));
    std::memcpy(&block[124], size, 11);
    // Type flag '0' at offset 156 marks a regular file.
    block[156] = '0';
    std::string padded = data;
    // Data that already ends on a block boundary gets no padding, and empty data adds no block at
    // all. Eleven bytes get 501 zeros to make 512.
    if (padded.size() % 512)
        padded.append(512 - padded.size() % 512, '\0');
    return block + padded;
}

// Writes a gzip-compressed archive of the entries as folder/data_archive.tar.gz.
void write_update_archive(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string tar;
    for (const auto& [name, data] : entries)
        tar += tar_entry(name, data);
    // Two zero blocks mark the end of a tar archive.
    tar += std::string(1024, '\0');
    write_file(folder + "/data_archive.tar", tar);
    FOLDER f = folder_at(folder);
    // In this helper ASSERT_TRUE leaves only the helper, not the test that called it, so after a
    // failure the test runs on without a new archive.
    ASSERT_TRUE(gzip_file("data_archive.tar", &f));
    fs::remove(folder + "/data_archive.tar");
}

// The entries of a .tar.gz as name and content.
std::vector<std::pair<std::string, std::string>> read_archive(const std::string& folder)
{
    // Unpacks a copy in a folder of its own, so the build folder under test gains no extra file.
    std::string scratch = kwel_test::make_temp_folder("da_read");
    fs::copy_file(folder + "/data_archive.tar.gz", scratch + "/a.tar.gz");
    FOLDER f = folder_at(scratch);
    EXPECT_TRUE(ungzip_file("a.tar.gz", "a.tar", &f));
    std::string bytes = read_file(scratch + "/a.tar");
    std::vector<std::pair<std::string, std::string>> entries;
    size_t at = 0;
    // A zero byte where a name should start is the end marker. The length check comes first, so a
    // cut-off archive ends the loop before a partial header is read.
    while (at + 512 <= bytes.size() && bytes[at] != '\0')
    {
        std::string name(bytes.c_str() + at);
        // The size is octal text, hence base 8.
        size_t size = std::strtoul(bytes.substr(at + 124, 11).c_str(), nullptr, 8);
        entries.emplace_back(name, bytes.substr(at + 512, size));
        // Steps over the header and the data rounded up to whole blocks: 7 bytes of data advance
        // by 512 + 512, an empty file by 512 alone.
        at += 512 + (size + 511) / 512 * 512;
    }
    return entries;
}

// Records the progress texts in addition to the errors. Each text is copied into a string, so it
// can be compared after the build has finished.
class MESSAGE_HOOKS : public RECORDING_HOOKS
{
  public:
    std::vector<std::string> progress_messages;
    void set_progress_bar_message(const char* text) override { progress_messages.emplace_back(text); }
};

// Lays out a program folder, an application data folder and a user folder below one temporary
// root. The two directions use different places: builds read lists and sources from root/data,
// beside the program folder, while updates are looked for in install and unpacked into custom.
class DataArchive : public ::testing::Test
{
  protected:
    std::string root;    // parent of the program folder
    std::string parent;  // parent of the user's custom data folder
    std::string custom;  // $MYCUSTDATA
    std::string install; // $MYBASEDATA/install
    void SetUp() override
    {
        root = kwel_test::make_temp_folder("da");
        parent = root + "/user";
        custom = parent + "/data";
        install = root + "/base/data/install";
        // Path variables, configuration and archive state outlive a test, so they are reset here
        // as well as in TearDown, and before the new paths are set.
        reset_path_variables();
        reset_app_config_defaults();
        reset_data_archive_state();
        set_path_variable("$MYBASE", folder_at(root + "/base"));
        set_path_variable("$MYBASEDATA", folder_at(root + "/base/data"));
        set_path_variable("$MYAPPDATA", folder_at(root + "/appdata"));
        set_path_variable("$MYCUSTDATA", folder_at(custom));
        // The database folder is the sign that user data is installed. Without it the update check
        // returns DATA_UPDATE_NOTHING whatever archive is present.
        fs::create_directories(custom + "/database");
        fs::create_directories(install);
    }
    void TearDown() override
    {
        reset_path_variables();
        reset_app_config_defaults();
        reset_data_archive_state();
    }
    // Gives the stamp of the last installed archive, or "(none)" when the configuration has no
    // such string. The tests use it to see whether an archive counts as done.
    std::string patch_installed()
    {
        KWEL_STRING value;
        if (!app_config_hooks().read_app_config_string("patch_installed", value))
            return "(none)";
        return value.c_str();
    }
};

TEST_F(DataArchive, BuildsPcAndMacArchivesFromTheList)
{
    MESSAGE_HOOKS hooks;
    // The list mixes surrounding blanks, an empty line, a wildcard and backslashes, all of which
    // the build must cope with.
    write_file(root + "/data/install/complete_data_files_list.txt",
               "data/database/nations.txt\n  data/logos/*  \n\ntop.txt\ndata\\facegen\\face.dat\n");
    write_file(root + "/data/database/nations.txt", "nations");
    // Numbering from 10 to 30 keeps two digits throughout, so sorting by name and by number gives
    // the same order. The 21 files also carry the count past 20 for a third progress message.
    for (int i = 0; i < 21; ++i)
        write_file(root + "/data/logos/logo" + std::to_string(10 + i) + ".png", "L" + std::to_string(i));
    // The wildcard takes files of the folder itself, not of its subfolders. Taking this one would
    // raise the count to 25.
    write_file(root + "/data/logos/sub/not_taken.png", "no");
    write_file(root + "/top.txt", "top");
    // The listed facegen folder stays empty. The content comes from facegen_pc or facegen_mac,
    // depending on the archive, but is stored under the plain facegen name.
    fs::create_directories(root + "/data/facegen");
    write_file(root + "/data/facegen_pc/face.dat", "pc face");
    write_file(root + "/data/facegen_mac/face.dat", "mac face");

    // One nations file, 21 logos, top.txt and face.dat make 24. Files are counted once, although
    // two archives are built.
    EXPECT_EQ(create_data_files_list(true), 24);
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors[0];
    EXPECT_EQ(read_file(root + "/data/install/number_of_files.txt"), "24\n");
    const std::vector<std::string> expected_messages = {"Adding file 0...", "Adding file 10...", "Adding file 20..."};
    // A message appears at every tenth file, so at 0, 10 and 20, for each of the two archives.
    ASSERT_EQ(hooks.progress_messages.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(hooks.progress_messages.begin(), hooks.progress_messages.begin() + 3),
              expected_messages);

    for (const char* platform : {"install_pc", "install_mac"})
    {
        std::string folder = root + "/data/" + platform;
        EXPECT_FALSE(fs::exists(folder + "/data_archive.tar")) << platform;
        auto entries = read_archive(folder);
        // The file with the count is added as the last entry and does not count itself: 24 + 1.
        ASSERT_EQ(entries.size(), 25u) << platform;
        EXPECT_EQ(entries[0], std::make_pair(std::string("data/database/nations.txt"), std::string("nations")));
        EXPECT_EQ(entries[1].first, "data/logos/logo10.png");
        EXPECT_EQ(entries[22], std::make_pair(std::string("top.txt"), std::string("top")));
        EXPECT_EQ(entries[23].first, "data/facegen/face.dat");
        EXPECT_EQ(entries[23].second, std::string(platform) == "install_pc" ? "pc face" : "mac face");
        EXPECT_EQ(entries[24], std::make_pair(std::string("data/install/number_of_files.txt"), std::string("24\n")));
    }
}

TEST_F(DataArchive, BuildFailsOnAMissingFile)
{
    RECORDING_HOOKS hooks;
    write_file(root + "/data/install/patch_data_files_list.txt", "data/facegen/nothere.dat\n");
    // The folder exists, so it is the file alone that is missing.
    fs::create_directories(root + "/data/facegen");
    EXPECT_EQ(create_data_files_list(false), -1);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "create_data_files_list - could not write file 'data/facegen/nothere.dat' to tar file");

    // A second recorder starts with an empty list, so the next build's error is counted by itself.
    RECORDING_HOOKS later;
    fs::remove_all(root + "/data/install");
    EXPECT_EQ(create_data_files_list(false), -1);
    ASSERT_EQ(later.errors.size(), 1u);
    EXPECT_EQ(later.errors[0], "create_data_files_list - could not open folder /data/install");
}

TEST_F(DataArchive, InstallsANewArchiveOnce)
{
    RECORDING_HOOKS hooks;
    write_file(custom + "/database/nations.txt", "old nations");
    // The count file states 2 for three entries, as it leaves itself out. The leading "data/"
    // stands for the user's data folder, so data/logos/new.png lands in custom/logos, a folder the
    // installer has to create.
    write_update_archive(install, {{"data/database/nations.txt", "new nations"},
                                   {"data/logos/new.png", "logo"},
                                   {"data/install/number_of_files.txt", "2\n"}});
    EXPECT_EQ(patch_installed(), "(none)");
    EXPECT_EQ(check_for_data_files_update(), 2);
    EXPECT_EQ(read_file(custom + "/database/nations.txt"), "new nations");
    EXPECT_EQ(read_file(custom + "/logos/new.png"), "logo");
    EXPECT_EQ(read_file(custom + "/install/number_of_files.txt"), "2\n");
    struct stat st;
    ASSERT_EQ(stat((install + "/data_archive.tar.gz").c_str(), &st), 0);
    // The stamp is the archive's modification time in seconds. An archive with the recorded time
    // is not installed again.
    EXPECT_EQ(patch_installed(), std::to_string(st.st_mtime));
    // Nothing of the staging is left beside the user's data.
    for (const auto& entry : fs::directory_iterator(parent))
        EXPECT_EQ(entry.path().filename(), "data");

    // A second installation would put "new nations" back, so the edit surviving proves that
    // nothing was unpacked.
    write_file(custom + "/database/nations.txt", "edited");
    EXPECT_EQ(check_for_data_files_update(), DATA_UPDATE_NOTHING);
    EXPECT_EQ(read_file(custom + "/database/nations.txt"), "edited");
    EXPECT_TRUE(hooks.errors.empty()); // the installer never shows a box
}

TEST_F(DataArchive, NothingToInstall)
{
    // No archive at all.
    EXPECT_EQ(check_for_data_files_update(), DATA_UPDATE_NOTHING);
    // An archive in the user-writable application data folder is not taken.
    write_update_archive(root + "/appdata/install",
                         {{"data/x.txt", "x"}, {"data/install/number_of_files.txt", "1\n"}});
    EXPECT_EQ(check_for_data_files_update(), DATA_UPDATE_NOTHING);
    EXPECT_FALSE(fs::exists(custom + "/x.txt"));
    // Without the user's data there is nothing to update.
    write_update_archive(install, {{"data/x.txt", "x"}, {"data/install/number_of_files.txt", "1\n"}});
    fs::remove_all(custom + "/database");
    EXPECT_EQ(check_for_data_files_update(), DATA_UPDATE_NOTHING);
    EXPECT_FALSE(fs::exists(custom + "/x.txt"));
}

TEST_F(DataArchive, IncompleteArchiveInstallsNothingAndIsRetried)
{
    write_file(custom + "/database/nations.txt", "old nations");
    // The archive claims 5 files but carries one besides the count file.
    write_update_archive(install, {{"data/database/nations.txt", "new nations"},
                                   {"data/install/number_of_files.txt", "5\n"}});
    EXPECT_EQ(check_for_data_files_update(), DATA_UPDATE_FAILED);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(std::string(data_update_message.c_str()).rfind("There are 5 files in the patch, but only 1 were", 0), 0u)
        << data_update_message.c_str();
    EXPECT_EQ(read_file(custom + "/database/nations.txt"), "old nations");
    // Without a recorded stamp the archive stays due, which is what makes the retry below
    // possible.
    EXPECT_EQ(patch_installed(), "(none)");
    // Tried again at the next start.
    reset_data_archive_state();
    EXPECT_EQ(check_for_data_files_update(), DATA_UPDATE_FAILED);
    EXPECT_GT(data_update_message.length(), 0);
}

TEST_F(DataArchive, UnsafeOrBrokenArchivesFail)
{
    // The messages are compared by their beginning only, since some go on with details of the
    // archive.
    struct CASE
    {
        const char* label;
        std::vector<std::pair<std::string, std::string>> entries;
        const char* message_start;
    };
    const CASE cases[] = {
        {"escaping entry",
         {{"../escape.txt", "x"}, {"data/install/number_of_files.txt", "1\n"}},
         "Could not unpack archive "},
        {"no count file", {{"data/a.txt", "a"}}, "Could not open file number_of_files.txt for reading"},
        {"unreadable count", {{"data/a.txt", "a"}, {"data/install/number_of_files.txt", "many\n"}},
         "Could not read number of files from file"},
    };
    for (const CASE& c : cases)
    {
        // Clears what the previous case left in memory. The archive file itself is replaced by the
        // next call.
        reset_data_archive_state();
        write_update_archive(install, c.entries);
        EXPECT_EQ(check_for_data_files_update(), DATA_UPDATE_FAILED) << c.label;
        EXPECT_EQ(std::string(data_update_message.c_str()).rfind(c.message_start, 0), 0u)
            << c.label << ": " << data_update_message.c_str();
        EXPECT_FALSE(fs::exists(parent + "/escape.txt")) << c.label;
        EXPECT_FALSE(fs::exists(custom + "/a.txt")) << c.label;
        EXPECT_EQ(patch_installed(), "(none)") << c.label;
    }

    reset_data_archive_state();
    // This fails already at decompression, so the message names the .tar.gz by its full path,
    // unlike the one for a bad entry inside a readable archive.
    write_file(install + "/data_archive.tar.gz", "not compressed at all");
    EXPECT_EQ(check_for_data_files_update(), DATA_UPDATE_FAILED);
    EXPECT_EQ(std::string(data_update_message.c_str()), "Could not unpack " + install + "/data_archive.tar.gz");
}

TEST_F(DataArchive, UserDataInstalledTellsByTheDatabaseFolder)
{
    EXPECT_TRUE(is_user_data_installed());
    fs::remove_all(custom + "/database");
    EXPECT_FALSE(is_user_data_installed());
}
} // namespace data_archive_test
