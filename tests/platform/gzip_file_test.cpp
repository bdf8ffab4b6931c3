// Whole-file gzip compression and expansion.
#include "platform/gzip_file.h"

#include "common/test_support.h"
#include "platform/folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace gzip_file_test
{
namespace fs = std::filesystem;

// Turns an absolute path into a FOLDER. The check is EXPECT because gtest's ASSERT macros cannot
// be used in a function that returns a value; a path that is refused is reported by name and the
// test runs on.
FOLDER folder_at(const std::string& path)
{
    FOLDER f;
    EXPECT_TRUE(f.set_from_absolute_path(path.c_str())) << path;
    return f;
}

void write_file(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps newline bytes as they are. The stream closes when the function returns, so
    // the file is complete before the code under test opens it.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Builds the same bytes for the same size on every run. Every third byte, from index 0, is 'q' and
// the others come from a wrapping 32-bit generator, so the data mixes a regular pattern with
// noise.
std::string sample(size_t size)
{
    std::string s(size, '\0');
    uint32_t x = 12345;
    for (size_t i = 0; i < size; ++i)
    {
        x = x * 1103515245u + 12345u;
        s[i] = static_cast<char>(i % 3 ? (x >> 16) : 'q');
    }
    return s;
}

TEST(GzipFile, CompressesBesideTheFileAndExpandsBack)
{
    std::string root = kwel_test::make_temp_folder("gz");
    std::string data = sample(20000); // several pieces of 4096 and 4095 bytes
    write_file(root + "/a.tar", data);
    FOLDER folder = folder_at(root);
    ASSERT_TRUE(gzip_file("a.tar", &folder));
    EXPECT_EQ(read_file(root + "/a.tar"), data); // the source stays
    std::string gz = read_file(root + "/a.tar.gz");
    ASSERT_GE(gz.size(), 2u);
    // 0x1f 0x8b are the two bytes that open every gzip file.
    EXPECT_EQ(static_cast<unsigned char>(gz[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(gz[1]), 0x8b);

    ASSERT_TRUE(ungzip_file("a.tar.gz", "b.tar", &folder));
    EXPECT_EQ(read_file(root + "/b.tar"), data);
}

TEST(GzipFile, EmptyFileRoundTrips)
{
    std::string root = kwel_test::make_temp_folder("gz");
    write_file(root + "/e", "");
    FOLDER folder = folder_at(root);
    ASSERT_TRUE(gzip_file("e", &folder));
    ASSERT_TRUE(ungzip_file("e.gz", "f", &folder));
    // An empty source must still produce a file of length zero, not a missing one.
    EXPECT_TRUE(fs::is_regular_file(root + "/f"));
    EXPECT_EQ(fs::file_size(root + "/f"), 0u);
}

TEST(GzipFile, MissingSourceFailsAndTouchesNothing)
{
    std::string root = kwel_test::make_temp_folder("gz");
    FOLDER folder = folder_at(root);
    EXPECT_FALSE(gzip_file("none", &folder));
    EXPECT_FALSE(fs::exists(root + "/none.gz"));
    // The target already exists here, so a failed expansion must not empty or replace it on the
    // way.
    write_file(root + "/keep", "old");
    EXPECT_FALSE(ungzip_file("none.gz", "keep", &folder));
    EXPECT_EQ(read_file(root + "/keep"), "old");
    EXPECT_FALSE(ungzip_file("none.gz", "new", &folder));
    EXPECT_FALSE(fs::exists(root + "/new"));
}

TEST(GzipFile, BadArgumentsFail)
{
    std::string root = kwel_test::make_temp_folder("gz");
    write_file(root + "/a", "x");
    FOLDER folder = folder_at(root);
    ASSERT_TRUE(gzip_file("a", &folder));
    // Source and target are the same file, which is refused.
    EXPECT_FALSE(ungzip_file("a.gz", "a.gz", &folder));
    EXPECT_EQ(read_file(root + "/a"), "x");
    EXPECT_FALSE(ungzip_file(nullptr, "b", &folder));
    EXPECT_FALSE(ungzip_file("a.gz", nullptr, &folder));
    EXPECT_FALSE(gzip_file(nullptr, &folder));
}

TEST(GzipFile, TruncatedOrForeignInputFailsWithoutOutput)
{
    std::string root = kwel_test::make_temp_folder("gz");
    write_file(root + "/a", sample(50000));
    FOLDER folder = folder_at(root);
    ASSERT_TRUE(gzip_file("a", &folder));
    std::string gz = read_file(root + "/a.gz");
    // The first half keeps the gzip header, so the damage shows only while the data is being read.
    // The failed call must leave no partial target.
    write_file(root + "/cut.gz", gz.substr(0, gz.size() / 2));
    EXPECT_FALSE(ungzip_file("cut.gz", "cut", &folder));
    EXPECT_FALSE(fs::exists(root + "/cut"));

    // Without the gzip marker bytes the text must be refused, not copied through unchanged.
    write_file(root + "/plain.gz", "this is not compressed");
    EXPECT_FALSE(ungzip_file("plain.gz", "plain", &folder));
    EXPECT_FALSE(fs::exists(root + "/plain"));
}
} // namespace gzip_file_test
