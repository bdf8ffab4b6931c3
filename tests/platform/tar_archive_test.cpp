// Tar archives: writing, reading back, and unpacking archives from outside that try to
// leave their target folder or end too early.
#include "common/test_files.h"
#include "platform/tar_file.h"

#include "common/test_support.h"
#include "platform/folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace tar_archive_test
{
namespace fs = std::filesystem;
using kwel_test::folder_at;
using kwel_test::write_file;
using kwel_test::read_file;

std::string pattern(size_t size)
{
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>('a' + i % 23);
    return s;
}

// One raw header block as other tar writers make them (type and size given).
std::string raw_header(const std::string& name, size_t size, char type = '0', const std::string& link = "")
{
    // Starting from zero bytes ends shorter fields and leaves unused ones empty. A name of 100
    // characters fills its field with no terminator.
    std::string block(512, '\0');
    std::memcpy(&block[0], name.data(), std::min<size_t>(name.size(), 100));
    std::memcpy(&block[100], "0000644", 7);
    char field[16];
    // Sizes are octal text: 1000 becomes 00000001750. Only the 11 digits are copied, and the zero
    // byte after them stays.
    std::snprintf(field, sizeof(field), "%011o", static_cast<unsigned>(size));
    std::memcpy(&block[124], field, 11);
    block[156] = type;
    std::memcpy(&block[157], link.data(), std::min<size_t>(link.size(), 100));
    std::memcpy(&block[257], "ustar", 6);
    std::memcpy(&block[263], "00", 2);
    // The checksum counts its own field as eight blanks, so these must be in place before the
    // bytes are summed.
    std::memset(&block[148], ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : block)
        sum += c;
    std::snprintf(field, sizeof(field), "%06o", sum);
    // Six octal digits and their terminator are copied, 7 bytes; the eighth keeps its blank.
    std::memcpy(&block[148], field, 7);
    return block;
}

std::string padded(const std::string& data)
{
    std::string out = data;
    // Data takes whole blocks: 513 bytes grow to 1024, while 512 or 0 bytes get no padding.
    if (out.size() % 512)
        out.append(512 - out.size() % 512, '\0');
    return out;
}

std::string end_blocks()
{
    // Two blocks of 512 zero bytes mark the end of an archive.
    return std::string(1024, '\0');
}

struct UNPACKED
{
    bool ok;
    int32_t files;
    std::string error;
};

UNPACKED unpack(const std::string& archive_folder, const char* name, const std::string& target)
{
    FOLDER source = folder_at(archive_folder);
    FOLDER into = folder_at(target);
    TAR_FILE tar;
    // The ASSERT macros return without a value and so cannot be used in a function with a result;
    // a failed open is recorded and the function goes on.
    EXPECT_TRUE(tar.open(name, &source));
    UNPACKED result;
    result.ok = tar.unpack_all(&into);
    result.files = tar.get_file_count();
    // The error text and the file count are copied out before the archive is closed.
    result.error = tar.last_error.c_str();
    tar.close();
    return result;
}

TEST(TarArchive, WrittenArchiveUnpacksToTheSameFiles)
{
    std::string root = kwel_test::make_temp_folder("tar");
    // The sizes sit around the block boundary: 1000 needs padding, 512 none, 513 almost a whole
    // block, and the empty file has a header and no data.
    write_file(root + "/src/a.txt", pattern(1000));
    write_file(root + "/src/block.bin", pattern(512));
    write_file(root + "/src/over.bin", pattern(513));
    write_file(root + "/src/empty.txt", "");
    FOLDER src = folder_at(root + "/src");
    FOLDER out = folder_at(root + "/out");

    TAR_FILE tar;
    ASSERT_TRUE(tar.create_archive("t.tar", &out));
    EXPECT_TRUE(tar.add_file("a.txt", "data", &src));
    EXPECT_TRUE(tar.add_file("block.bin", "", &src));
    EXPECT_TRUE(tar.add_file("over.bin", "data/deep", &src));
    EXPECT_TRUE(tar.add_file("empty.txt", "data", &src));
    // A file that cannot be read must add nothing; the archive size checked below has room for the
    // four good files only.
    EXPECT_FALSE(tar.add_file("missing.txt", "data", &src));
    // The end blocks come after the last file and before the close.
    EXPECT_TRUE(tar.write_end_blocks());
    EXPECT_TRUE(tar.close());

    // Headers, data in whole blocks (512 bytes need no padding, 513 need 511), two end
    // blocks.
    std::string bytes = read_file(root + "/out/t.tar");
    // In order: 512 + 1024 for a.txt, 512 + 512 for block.bin, 512 + 1024 for over.bin, 512 for
    // empty.txt and 1024 for the end.
    ASSERT_EQ(bytes.size(), 512u + 1024 + 512 + 512 + 512 + 1024 + 512 + 1024);
    EXPECT_EQ(std::string(bytes.c_str()), "data/a.txt");
    EXPECT_EQ(bytes.substr(100, 8), std::string("000644 \0", 8));
    // Octal 1750 is 512 + 448 + 40 = 1000, the size of a.txt; here the digits end with a blank.
    EXPECT_EQ(bytes.substr(124, 12), "00000001750 ");
    EXPECT_EQ(bytes.substr(257, 8), std::string("ustar\0" "00", 8));
    EXPECT_EQ(bytes[156], '0');
    // The checksum is the byte sum with the field taken as eight blanks.
    unsigned sum = 0;
    for (int i = 0; i < 512; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(bytes[i]);
    char expected[8];
    std::snprintf(expected, sizeof(expected), "%06o", sum);
    // The field is laid out as six digits, a zero byte and a blank.
    EXPECT_EQ(bytes.substr(148, 8), std::string(expected) + std::string("\0 ", 2));
    // 513 bytes of data are followed by 511 zero bytes.
    size_t over_data = 512 + 1024 + 512 + 512 + 512;
    // The data of over.bin starts at byte 3072, after two complete entries and its own header.
    EXPECT_EQ(bytes.substr(over_data + 513, 511), std::string(511, '\0'));

    UNPACKED result = unpack(root + "/out", "t.tar", root + "/unpacked");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.files, 4);
    EXPECT_EQ(read_file(root + "/unpacked/data/a.txt"), pattern(1000));
    EXPECT_EQ(read_file(root + "/unpacked/block.bin"), pattern(512));
    EXPECT_EQ(read_file(root + "/unpacked/data/deep/over.bin"), pattern(513));
    // An empty file must be created although no data block follows its header; its existence is
    // checked separately from its size.
    EXPECT_TRUE(fs::is_regular_file(root + "/unpacked/data/empty.txt"));
    EXPECT_EQ(fs::file_size(root + "/unpacked/data/empty.txt"), 0u);
}

TEST(TarArchive, OtherToolsReadOurArchives)
{
    if (std::system("tar --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no tar program";
    std::string root = kwel_test::make_temp_folder("tar");
    write_file(root + "/src/a.txt", pattern(700));
    FOLDER src = folder_at(root + "/src");
    TAR_FILE tar;
    ASSERT_TRUE(tar.create_archive("t.tar", &src));
    ASSERT_TRUE(tar.add_file("a.txt", "x/y", &src));
    ASSERT_TRUE(tar.write_end_blocks());
    ASSERT_TRUE(tar.close());
    std::string command = "cd '" + root + "' && mkdir ext && tar -xf src/t.tar -C ext 2>/dev/null";
    // The archive is unpacked by the system's tar, so a mistake shared by our writer and our
    // reader would still show.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(read_file(root + "/ext/x/y/a.txt"), pattern(700));
}

TEST(TarArchive, ReadsArchivesOfOtherWriters)
{
    std::string root = kwel_test::make_temp_folder("tar");
    // Mixes what other writers produce: a folder entry of type 5, a backslash as separator, and
    // empty files both between entries and right before the end blocks.
    std::string archive = raw_header("data/", 0, '5') + raw_header("data/a.txt", 1000) + padded(pattern(1000)) +
                          raw_header("sub\\file.txt", 3) + padded("abc") + raw_header("zero.txt", 0) +
                          raw_header("last.txt", 2) + padded("zz") + raw_header("empty_at_end.txt", 0) +
                          end_blocks();
    write_file(root + "/in/x.tar", archive);
    UNPACKED result = unpack(root + "/in", "x.tar", root + "/out");
    EXPECT_TRUE(result.ok) << result.error;
    // The folder entry is not counted, just the five files.
    EXPECT_EQ(result.files, 5);
    EXPECT_EQ(read_file(root + "/out/data/a.txt"), pattern(1000));
    EXPECT_EQ(read_file(root + "/out/sub/file.txt"), "abc");
    EXPECT_TRUE(fs::is_regular_file(root + "/out/zero.txt"));
    EXPECT_EQ(read_file(root + "/out/last.txt"), "zz");
    EXPECT_TRUE(fs::is_regular_file(root + "/out/empty_at_end.txt"));
}

TEST(TarArchive, SizeFieldIsReadAsOctalDigits)
{
    std::string root = kwel_test::make_temp_folder("tar");
    std::string header = raw_header("n.txt", 0);
    // Puts octal 1750 into the size field, which must be read as 1000 and not as decimal 1750.
    std::memcpy(&header[124], "00000001750", 11);
    write_file(root + "/x.tar", header + padded(pattern(1000)) + end_blocks());
    FOLDER folder = folder_at(root);
    TAR_FILE tar;
    ASSERT_TRUE(tar.open("x.tar", &folder));
    ASSERT_TRUE(tar.read_header());
    EXPECT_EQ(tar.get_entry_size(), 1000);
    EXPECT_STREQ(tar.get_entry_name(), "n.txt");
    tar.close();
}

// Archives from outside (add-ons, league files) must never write beside or above the
// folder they are unpacked into.
TEST(TarArchive, EntriesLeavingTheTargetAreRefused)
{
    std::string root = kwel_test::make_temp_folder("tar");
    // The process id keeps runs on the same machine from seeing each other's file.
    std::string outside = "/tmp/kwel_tar_escape_" + std::to_string(getpid());
    struct CASE
    {
        const char* label;
        std::string header;
    };
    // The inner parent row would end inside the target once resolved, yet it is refused too: any
    // parent step is enough. Links are refused for their type, whatever their name.
    const CASE cases[] = {
        {"parent", raw_header("../x", 4)},
        {"nested parent", raw_header("a/../../x", 4)},
        {"inner parent", raw_header("a/../x", 4)},
        {"absolute", raw_header(outside, 4)},
        {"symbolic link", raw_header("link", 0, '2', "/etc/passwd")},
        {"hard link", raw_header("hard", 0, '1', "/etc/passwd")},
    };
    int n = 0;
    for (const CASE& c : cases)
    {
        std::string dir = root + "/case" + std::to_string(n++);
        std::string archive = c.header;
        // Only the regular files promise 4 bytes of data. The link headers give size 0, so the
        // next header must follow directly.
        if (c.header[156] == '0')
            archive += padded("evil");
        archive += raw_header("after.txt", 2) + padded("ok") + end_blocks();
        write_file(dir + "/in/x.tar", archive);
        UNPACKED result = unpack(dir + "/in", "x.tar", dir + "/target");
        EXPECT_FALSE(result.ok) << c.label;
        EXPECT_NE(result.error.find("TAR_FILE::unpack_file - refused"), std::string::npos) << c.label << ": "
                                                                                            << result.error;
        // Seen from the target folder, ../x would land here, beside it.
        EXPECT_FALSE(fs::exists(dir + "/x")) << c.label;
        EXPECT_FALSE(fs::exists(dir + "/target/x")) << c.label;
        EXPECT_FALSE(fs::exists(outside)) << c.label;
        // symlink_status looks at the link itself; a plain existence check would follow it and
        // answer for the file it points to.
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir + "/target/link"))) << c.label;
        EXPECT_FALSE(fs::exists(dir + "/target/hard")) << c.label;
        // A harmless entry follows the refused one, so a count of 0 shows that unpacking stops at
        // the first refusal.
        EXPECT_EQ(result.files, 0) << c.label;
    }
}

TEST(TarArchive, TruncatedEntryIsAnError)
{
    std::string root = kwel_test::make_temp_folder("tar");
    // The header promises 1000 bytes; the archive ends after 600.
    write_file(root + "/in/x.tar", raw_header("cut.txt", 1000) + pattern(600));
    UNPACKED result = unpack(root + "/in", "x.tar", root + "/out");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("truncated"), std::string::npos) << result.error;
    EXPECT_EQ(result.files, 0);
    // The partly read file must not stay behind, where it could pass for a complete one.
    EXPECT_FALSE(fs::exists(root + "/out/cut.txt"));
}

TEST(TarArchive, NamesLongerThanTheNameFieldAreRefused)
{
    std::string root = kwel_test::make_temp_folder("tar");
    write_file(root + "/src/a.txt", "x");
    FOLDER src = folder_at(root + "/src");
    TAR_FILE tar;
    ASSERT_TRUE(tar.create_archive("t.tar", &src));
    // The stored name is folder, slash and file: 95 + 1 + 5 = 101 characters, one more than the
    // field holds.
    EXPECT_FALSE(tar.add_file("a.txt", std::string(95, 'p').c_str(), &src));
    EXPECT_TRUE(tar.add_file("a.txt", std::string(94, 'p').c_str(), &src)); // exactly 100
    EXPECT_TRUE(tar.close());
}

TEST(TarArchive, CreateReplacesAReadOnlyArchive)
{
    std::string root = kwel_test::make_temp_folder("tar");
    write_file(root + "/old.tar", "old");
    // With read permission alone the old file cannot simply be opened for writing by an ordinary
    // user, so creating the archive has to get past that.
    fs::permissions(root + "/old.tar", fs::perms::owner_read);
    FOLDER folder = folder_at(root);
    TAR_FILE tar;
    EXPECT_TRUE(tar.create_archive("old.tar", &folder));
    EXPECT_TRUE(tar.is_open());
    EXPECT_TRUE(tar.close());
    // The old three bytes are gone, and nothing is written until a file or the end blocks are
    // added.
    EXPECT_EQ(fs::file_size(root + "/old.tar"), 0u);
}

TEST(TarArchive, UnpackWithoutOpenArchiveFails)
{
    std::string root = kwel_test::make_temp_folder("tar");
    FOLDER folder = folder_at(root);
    TAR_FILE tar;
    EXPECT_FALSE(tar.open("none.tar", &folder));
    // After a failed open, unpacking and adding must both answer false rather than use a stream
    // that is not there.
    EXPECT_FALSE(tar.unpack_all(&folder));
    EXPECT_FALSE(tar.add_file("x", "", &folder));
}

TEST(TarArchive, PathPartsAndMakeTarPath)
{
    struct CASE
    {
        const char* path;
        const char* file;
        const char* folder;
    };
    // Both slash kinds separate folders. A path without one has an empty folder part, and a path
    // that ends in one has an empty file part.
    const CASE cases[] = {
        {"a/b/c.txt", "c.txt", "a/b"}, {"a\\b.txt", "b.txt", "a"}, {"name", "name", ""}, {"dir/", "", "dir"},
    };
    for (const CASE& c : cases)
    {
        EXPECT_STREQ(tar_get_file_name_part(c.path), c.file) << c.path;
        EXPECT_STREQ(tar_get_folder_part(c.path), c.folder) << c.path;
    }

    std::string root = kwel_test::make_temp_folder("tar");
    FOLDER base = folder_at(root);
    FOLDER f(base);
    // The leading slash does not mean the system root: the path is taken below the folder passed
    // in, and true asks for missing folders to be created.
    EXPECT_TRUE(make_tar_path(&f, "/x/y", true));
    EXPECT_TRUE(fs::is_directory(root + "/x/y"));
    FOLDER up(base);
    EXPECT_FALSE(make_tar_path(&up, "..", false)); // never above where it started
    // A refused path must also leave the folder object where it was.
    EXPECT_TRUE(up.is_same_folder(base));
}
} // namespace tar_archive_test
