// Folder listings and the file operations of a folder.
#include "platform/folder_scan.h"

#include "common/test_support.h"
#include "platform/folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;

void write_file(const std::string& p, const std::string& text)
{
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next line looks at it.
    std::ofstream(p, std::ios::binary) << text;
}

std::string read_file(const std::string& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FolderScanTest : public ::testing::Test
{
  protected:
    std::string root;
    FOLDER folder;

    void SetUp() override
    {
        // Path variables are shared by the process, so they are reset before and after each test.
        reset_path_variables();
        root = kwel_test::make_temp_folder("scan");
        ASSERT_TRUE(folder.set_from_absolute_path(root.c_str()));
    }
    void TearDown() override { reset_path_variables(); }

    // Gathers the names of one whole scan in the order it gives them. A null scan becomes an empty
    // list, so callers cannot tell an empty folder from a filter that matched nothing.
    std::vector<std::string> scan(const char* filter, bool hidden, int32_t match, bool filter_folders = false)
    {
        std::vector<std::string> names;
        FOLDER_SCAN* s = folder.begin_scan(filter, hidden, match, filter_folders);
        if (s == nullptr)
            return names;
        FOLDER_SCAN_ENTRY e;
        while (s->get_next_entry(&e))
        {
            // The entry points back at the FOLDER object that began the scan, so that object has
            // to outlive the use of its entries.
            EXPECT_EQ(e.folder, &folder);
            // Copied into a string of its own, because the next call fills e again.
            names.emplace_back(e.name);
        }
        // The caller ends the scan through destroy; a null result needs none.
        s->destroy();
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(FolderScanTest, FiltersAndSortsEntries)
{
    write_file(root + "/b.txt", "b");
    write_file(root + "/A.txt", "a");
    write_file(root + "/.hidden.txt", "h");
    write_file(root + "/c.TXT", "c");
    write_file(root + "/readme", "r");
    fs::create_directory(root + "/x");

    struct CASE
    {
        const char* filter;
        bool hidden;
        int32_t match;
        // When false, folders pass whatever the filter says, which is why x is listed beside the
        // .txt files.
        bool filter_folders;
        Names expected;
    };
    // The kinds without NO_CASE compare letters exactly: "a" does not find A.txt, and ".TXT" finds
    // only c.TXT. A null filter lets every name through, but .hidden.txt still needs the hidden
    // flag.
    const CASE cases[] = {
        {".txt", false, FOLDER_MATCH_END, false, {"A.txt", "b.txt", "x"}},
        {".txt", true, FOLDER_MATCH_END, false, {".hidden.txt", "A.txt", "b.txt", "x"}},
        {".TXT", false, FOLDER_MATCH_END_NO_CASE, false, {"A.txt", "b.txt", "c.TXT", "x"}},
        {".TXT", false, FOLDER_MATCH_END, false, {"c.TXT", "x"}},
        {".txt", false, FOLDER_MATCH_END, true, {"A.txt", "b.txt"}},
        {"a", false, FOLDER_MATCH_BEGIN, true, {}},
        {"a", false, FOLDER_MATCH_BEGIN_NO_CASE, true, {"A.txt"}},
        {"EAD", false, FOLDER_MATCH_CONTAIN, true, {}},
        {"EAD", false, FOLDER_MATCH_CONTAIN_NO_CASE, true, {"readme"}},
        {"readme", false, FOLDER_MATCH_EQUAL, true, {"readme"}},
        {"README", false, FOLDER_MATCH_EQUAL, true, {}},
        {"README", false, FOLDER_MATCH_EQUAL_NO_CASE, true, {"readme"}},
        {nullptr, false, 0, false, {"A.txt", "b.txt", "c.TXT", "readme", "x"}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(scan(c.filter, c.hidden, c.match, c.filter_folders), c.expected)
            << (c.filter ? c.filter : "null") << " match " << c.match;
}

TEST_F(FolderScanTest, EmptyOrMissingFolderGivesNoScan)
{
    // An empty folder gives null and not a scan without entries, so a caller must test the result
    // before using it.
    EXPECT_EQ(folder.begin_scan(nullptr, true, 0, false), nullptr);
    // A copy, so that entering "gone" leaves the fixture's folder at root.
    FOLDER gone = folder;
    fs::create_directory(root + "/gone");
    ASSERT_TRUE(gone.enter("gone"));
    // Removed only after it was entered, so the FOLDER now names a place that does not exist.
    fs::remove(root + "/gone");
    EXPECT_EQ(gone.begin_scan(nullptr, true, 0, false), nullptr);
}

TEST_F(FolderScanTest, EntryListsCollectOneKindAndAppend)
{
    // Numbers from 100 to 111 have equal length, so sorting by name keeps the order of creation,
    // and file i holds i bytes. That is why entries[11] has size 11.
    for (int i = 0; i < 12; ++i)
        write_file(root + "/f" + std::to_string(100 + i) + ".dat", std::string(static_cast<size_t>(i), 'x'));
    fs::create_directory(root + "/sub");
    chmod((root + "/f100.dat").c_str(), 0400);

    // Null and 0 stand for an empty list; the calls below allocate it and update both.
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    folder.get_entry_list(false, false, false, &entries, &count, ".dat", 0, 10, 5);
    // Only the files: "sub" is left out, although folders are not held to the filter.
    ASSERT_EQ(count, 12);
    EXPECT_STREQ(entries[0].name, "f100.dat");
    EXPECT_STREQ(entries[0].folder_path, root.c_str());
    EXPECT_TRUE(entries[0].read_only);
    EXPECT_FALSE(entries[1].read_only);
    EXPECT_EQ(entries[11].size, 11);
    EXPECT_FALSE(entries[11].is_folder);

    // Folders pass any filter; appending keeps what was there.
    folder.get_entry_list(true, false, true, &entries, &count, ".dat", 0, 0, 0);
    // The twelve files keep their places and the folder follows at index 12.
    ASSERT_EQ(count, 13);
    EXPECT_STREQ(entries[12].name, "sub");
    EXPECT_TRUE(entries[12].is_folder);

    // Takes the address of the pointer so that it can set it to null after freeing the list.
    free_entry_list(&entries);
    EXPECT_EQ(entries, nullptr);
}

TEST_F(FolderScanTest, FileInfoAndModes)
{
    write_file(root + "/f", "12345");
    FILE_INFO info;
    ASSERT_TRUE(folder.set_file_mode("f", 0640));
    ASSERT_TRUE(folder.get_file_info("f", &info));
    EXPECT_EQ(info.size, 5);
    // The mode was set to 0640 and reads back as 0600: the group's right to read does not come
    // through.
    EXPECT_EQ(info.permissions, 0600);
    EXPECT_FALSE(info.is_folder);
    EXPECT_FALSE(info.hidden);
    EXPECT_FALSE(info.is_link);
    EXPECT_FALSE(folder.get_file_info("missing", &info));
    EXPECT_FALSE(folder.get_file_info("../f", &info));

    std::string text = get_file_time_text(info);
    EXPECT_FALSE(text.empty());
    // The C library's ctime ends its text with a newline; this text must have none.
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

// A scan reads each entry's status by its name in the folder: the same status a look-up
// by its whole path gives, a link showing its target's kind and size, a dangling link
// itself.
TEST_F(FolderScanTest, AScanReadsEachEntryAsItsWholePathWouldBeRead)
{
    write_file(root + "/a.txt", "123");
    fs::create_directory(root + "/sub");
    fs::create_symlink(root + "/a.txt", root + "/to_file");
    fs::create_directory_symlink(root + "/sub", root + "/to_folder");
    fs::create_symlink(root + "/missing", root + "/broken");
    // Listed in name order, because the loop below pairs entries with cases by position.
    const struct
    {
        const char* name;
        bool is_folder;
        bool is_link;
        int32_t size; // -1: not checked (a folder's or a link's own size)
    } cases[] = {
        {"a.txt", false, false, 3},  {"broken", false, true, -1},   {"sub", true, false, -1},
        {"to_file", false, true, 3}, {"to_folder", true, true, -1},
    };
    FOLDER_SCAN* s = folder.begin_scan(nullptr, false, 0, false);
    ASSERT_NE(s, nullptr);
    FOLDER_SCAN_ENTRY e;
    size_t seen = 0;
    while (s->get_next_entry(&e))
    {
        // Stops the test before an unexpected extra entry reads past the end of cases; the count
        // after the loop catches an entry too few.
        ASSERT_LT(seen, std::size(cases));
        const auto& c = cases[seen++];
        EXPECT_STREQ(e.name, c.name);
        EXPECT_EQ(e.info.is_folder, c.is_folder) << c.name;
        EXPECT_EQ(e.info.is_link, c.is_link) << c.name;
        if (c.size >= 0)
        {
            EXPECT_EQ(e.info.size, c.size) << c.name;
        }
        // A second look-up of the same entry, this time by name through the folder. For "broken"
        // both ways must describe the link itself, as its target does not exist.
        FILE_INFO by_path;
        ASSERT_TRUE(folder.get_file_info(c.name, &by_path)) << c.name;
        EXPECT_EQ(by_path.size, e.info.size) << c.name;
        EXPECT_EQ(by_path.modified, e.info.modified) << c.name;
        EXPECT_EQ(by_path.permissions, e.info.permissions) << c.name;
        EXPECT_EQ(by_path.is_folder, e.info.is_folder) << c.name;
    }
    s->destroy();
    EXPECT_EQ(seen, std::size(cases));
}

TEST_F(FolderScanTest, ByteSizesAndDisplayNames)
{
    struct SIZE_CASE
    {
        int32_t size;
        const char* text;
    };
    // A unit changes only above its limit: 1024 stays in bytes, while 1025 / 1024 rounds to "1.0
    // k". The other rows divide further: 1536 / 1024 = 1.5, 2097152 is 2 * 1024 * 1024, and
    // 1610612736 is one and a half times 1024 cubed.
    for (const SIZE_CASE& c :
         {SIZE_CASE{512, "512.0 b"}, SIZE_CASE{1024, "1024.0 b"}, SIZE_CASE{1025, "1.0 k"},
          SIZE_CASE{1536, "1.5 k"}, SIZE_CASE{2097152, "2.0 M"}, SIZE_CASE{1610612736, "1.5 G"}})
    {
        FILE_INFO info;
        info.size = c.size;
        EXPECT_STREQ(format_byte_size(info), c.text) << c.size;
    }

    FOLDER f;
    ASSERT_TRUE(f.set_from_absolute_path(kwel_test::home_folder().c_str()));
    EXPECT_STREQ(f.get_display_name(), "Home");
    ASSERT_TRUE(f.set_from_absolute_path("/"));
    EXPECT_STREQ(f.get_display_name(), "File System");
    ASSERT_TRUE(f.set("$TEMP"));
    EXPECT_STREQ(f.get_display_name(), "Temp");
    // A folder without a special name shows the last part of its path.
    EXPECT_EQ(std::string(folder.get_display_name()), root.substr(root.rfind('/') + 1));
}

TEST_F(FolderScanTest, UniqueNamesNeedRoomForTheSuffix)
{
    // Eight digits, four characters of suffix and the closing zero make exactly 13. A size of 12
    // is refused, not answered with a shortened name.
    char buffer[13];
    EXPECT_FALSE(folder.make_unique_file_name(buffer, 12, ".tmp"));
    ASSERT_TRUE(folder.make_unique_file_name(buffer, 13, ".tmp"));
    EXPECT_EQ(std::strlen(buffer), 12u);
    EXPECT_STREQ(buffer + 8, ".tmp");
    EXPECT_EQ(std::string(buffer, 8).find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // Only a name is made, not the file, so it is free just until something creates it.
    EXPECT_FALSE(fs::exists(root + "/" + buffer));
}

// Adds a second folder inside root as the target of copies and moves, and a folder outside root
// whose one file shows whether an operation went through a link. Tests that list root find
// "target" there as well.
class FolderFilesTest : public FolderScanTest
{
  protected:
    FOLDER target;
    std::string target_path;
    std::string outside;

    void SetUp() override
    {
        // Must run first: it creates root, on which the target path is built.
        FolderScanTest::SetUp();
        target_path = root + "/target";
        fs::create_directory(target_path);
        ASSERT_TRUE(target.set_from_absolute_path(target_path.c_str()));
        // Something that must survive whatever is done to links pointing at it.
        outside = kwel_test::make_temp_folder("outside");
        write_file(outside + "/keep.txt", "keep");
    }
};

TEST_F(FolderFilesTest, CopyReplacesAndKeepsBytes)
{
    // The length is given because the bytes include a zero, at which a plain literal would end.
    std::string bytes("a\0b\xff", 4);
    write_file(root + "/src.bin", bytes);
    // Fourteen bytes against the four that replace them, so a rest of the old content would show.
    write_file(target_path + "/dst.bin", "old and longer");
    ASSERT_TRUE(folder.copy_file("src.bin", target, "dst.bin"));
    EXPECT_EQ(read_file(target_path + "/dst.bin"), bytes);
    // The same file reached through a linked folder is left whole.
    fs::create_directory_symlink(root, target_path + "/again");
    FOLDER again = target;
    ASSERT_TRUE(again.enter("again"));
    // Source and target are one file under two paths. Emptying the target before reading the
    // source would destroy it; the copy succeeds and changes nothing.
    EXPECT_TRUE(folder.copy_file("src.bin", again, "src.bin"));
    EXPECT_EQ(read_file(root + "/src.bin"), bytes);
    EXPECT_FALSE(folder.copy_file("missing", target, "x"));
    EXPECT_FALSE(folder.copy_file("src.bin", target, nullptr));
}

TEST_F(FolderFilesTest, CopyTakesLinksAsLinks)
{
    fs::create_symlink(outside + "/keep.txt", root + "/link");
    ASSERT_TRUE(folder.copy_file("link", target, "link2"));
    EXPECT_TRUE(fs::is_symlink(target_path + "/link2"));
    // The copy holds the same target text as the link it was made from, and that path is absolute,
    // so it still leads to keep.txt.
    EXPECT_EQ(fs::read_symlink(target_path + "/link2").string(), outside + "/keep.txt");

    // A link standing at the target name is replaced, not written through.
    write_file(root + "/plain", "plain");
    fs::create_symlink(outside + "/keep.txt", target_path + "/trap");
    ASSERT_TRUE(folder.copy_file("plain", target, "trap"));
    EXPECT_FALSE(fs::is_symlink(target_path + "/trap"));
    EXPECT_EQ(read_file(target_path + "/trap"), "plain");
    EXPECT_EQ(read_file(outside + "/keep.txt"), "keep");
}

TEST_F(FolderFilesTest, NamesFromDataStayInsideTheFolder)
{
    write_file(root + "/a", "a");
    // Each operation must refuse an empty name, the two dot names and a name with a slash. From
    // target, "../a" would reach the file a in root, and removing ".." with its content would take
    // the parent of the whole test folder.
    for (const char* bad : {"", ".", "..", "../a", "x/a", "/etc/passwd"})
    {
        EXPECT_FALSE(folder.copy_file("a", target, bad)) << bad;
        EXPECT_FALSE(folder.copy_file(bad, target, "b")) << bad;
        EXPECT_FALSE(folder.rename_file("a", target, bad)) << bad;
        EXPECT_FALSE(target.delete_file(bad)) << bad;
        EXPECT_FALSE(folder.remove_folder(bad, true)) << bad;
        EXPECT_FALSE(folder.empty_folder(bad)) << bad;
        EXPECT_FALSE(folder.set_file_mode(bad, 0600)) << bad;
    }
    EXPECT_TRUE(fs::exists(root + "/a"));
    EXPECT_TRUE(fs::exists(target_path));
}

TEST_F(FolderFilesTest, RenameMovesAndReplaces)
{
    write_file(root + "/a", "new");
    write_file(target_path + "/b", "old");
    ASSERT_TRUE(folder.rename_file("a", target, "b"));
    EXPECT_FALSE(fs::exists(root + "/a"));
    EXPECT_EQ(read_file(target_path + "/b"), "new");
    // Without a third argument the file keeps its own name, so b arrives in root as b.
    ASSERT_TRUE(target.rename_file("b", folder));
    EXPECT_EQ(read_file(root + "/b"), "new");
    EXPECT_FALSE(folder.rename_file("missing", target));
}

TEST_F(FolderFilesTest, DeleteRemovesFilesEmptyFoldersAndLinks)
{
    write_file(root + "/f", "f");
    fs::create_directory(root + "/empty");
    fs::create_directory_symlink(outside, root + "/link");
    EXPECT_TRUE(folder.delete_file("f"));
    EXPECT_TRUE(folder.delete_file("empty"));
    // Removes the link and not the folder it points at, as the check of keep.txt at the end shows.
    EXPECT_TRUE(folder.delete_file("link"));
    // The file is already gone; deleting what does not exist counts as a failure.
    EXPECT_FALSE(folder.delete_file("f"));
    EXPECT_FALSE(fs::exists(root + "/empty"));
    EXPECT_EQ(read_file(outside + "/keep.txt"), "keep");
}

TEST_F(FolderFilesTest, RemovingATreeNeverFollowsLinks)
{
    std::string tree = root + "/tree";
    fs::create_directories(tree + "/.hidden_dir/deep");
    // Hidden entries must be removed as well, because a folder that still holds one cannot be
    // deleted.
    write_file(tree + "/.hidden", "h");
    write_file(tree + "/.hidden_dir/deep/f", "f");
    write_file(tree + "/plain", "p");
    fs::create_directory_symlink(outside, tree + "/to_outside");
    fs::create_symlink(outside + "/keep.txt", tree + "/.hidden_dir/file_link");
    // A test for existence that follows links would call this entry absent and leave it behind,
    // and the tree with it.
    fs::create_symlink(tree + "/nowhere", tree + "/dangling");

    // Without the second argument a folder with content is refused, and the tree stays for the
    // next call.
    EXPECT_FALSE(folder.remove_folder("tree", false)); // not empty
    ASSERT_TRUE(folder.remove_folder("tree", true));
    // symlink_status looks at the name itself, so it would also find a link without a target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
    EXPECT_EQ(read_file(outside + "/keep.txt"), "keep");
}

TEST_F(FolderFilesTest, EmptyFolderKeepsTheFolderAndRefusesLinks)
{
    fs::create_directories(root + "/box/inner");
    write_file(root + "/box/inner/f", "f");
    write_file(root + "/box/.h", "h");
    // Takes the nested folder and the hidden file, but not "box" itself.
    ASSERT_TRUE(folder.empty_folder("box"));
    EXPECT_TRUE(fs::is_directory(root + "/box"));
    EXPECT_TRUE(fs::is_empty(root + "/box"));

    fs::create_directory_symlink(outside, root + "/link");
    // Emptying through the link would delete keep.txt outside the folder, so a link is refused
    // here, whereas remove_folder below takes the link itself away.
    EXPECT_FALSE(folder.empty_folder("link"));
    EXPECT_TRUE(folder.remove_folder("link", true)); // the link goes, its target stays
    EXPECT_FALSE(fs::exists(fs::symlink_status(root + "/link")));
    EXPECT_EQ(read_file(outside + "/keep.txt"), "keep");
    EXPECT_FALSE(folder.empty_folder("missing"));
}

TEST_F(FolderFilesTest, ListingsTellLinksApart)
{
    fs::create_directory_symlink(outside, root + "/dirlink");
    fs::create_symlink(root + "/nowhere", root + "/dangling");
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    // Asks for folders only; a link to a folder counts as one and is marked as a link too.
    folder.get_entry_list(true, false, false, &entries, &count, nullptr, 0, 4, 4);
    // Without this flag a listing that lacked "dirlink" would pass, since the checks in the loop
    // would never run.
    bool seen = false;
    for (int32_t i = 0; i < count; ++i)
        if (std::string(entries[i].name) == "dirlink")
        {
            seen = true;
            EXPECT_TRUE(entries[i].is_link);
            EXPECT_TRUE(entries[i].is_folder);
        }
    EXPECT_TRUE(seen);
    free_entry_list(&entries);

    FILE_INFO info;
    // A link without a target can still be described, unlike a name that does not exist, for which
    // get_file_info returns false.
    ASSERT_TRUE(folder.get_file_info("dangling", &info));
    EXPECT_TRUE(info.is_link);
    EXPECT_FALSE(info.is_folder);
}
} // namespace
