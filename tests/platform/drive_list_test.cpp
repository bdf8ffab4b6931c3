// The drive list, from a table of mounts the test writes.
#include "platform/drive_list.h"

#include "common/test_support.h"
#include "platform/folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// Gives a test its own mounts file, a home folder with a "tmp" inside, and a base path, so the
// list does not depend on the drives of the machine.
class DriveListTest : public ::testing::Test
{
  protected:
    std::string home;
    std::string mounts;

    void SetUp() override
    {
        reset_path_variables();
        home = kwel_test::home_folder();
        std::filesystem::create_directories(home + "/tmp");
        FOLDER app;
        app.set_from_absolute_path(kwel_test::make_temp_folder("app").c_str());
        // The name given here returns as the last part of the Temp entry, home + "/tmp/vorn".
        set_base_path(app, "vorn");
        mounts = kwel_test::make_temp_folder("mounts") + "/mounts";
    }
    void TearDown() override
    {
        // The file override and the path variables are global, so both are reset for the tests
        // that follow.
        set_drive_list_mounts_file(nullptr);
        reset_path_variables();
    }

    void use_mounts(const std::string& text)
    {
        std::ofstream(mounts) << text;
        set_drive_list_mounts_file(mounts.c_str());
    }

    static FOLDER folder_at(const std::string& p)
    {
        FOLDER f;
        // EXPECT is used because ASSERT returns without a value, which a function returning a
        // FOLDER does not allow.
        EXPECT_TRUE(f.set_from_absolute_path(p.c_str())) << p;
        return f;
    }
};

TEST_F(DriveListTest, FixedEntriesOnly)
{
    // None of these lines adds an entry: the root is already entry 2, proc is not a drive, and the
    // last line has too few fields.
    use_mounts("/dev/sda1 / ext3 rw 0 0\nproc /proc proc rw 0 0\nshort line\n");
    EXPECT_EQ(get_drive_list_count(), 3);
    EXPECT_STREQ(get_drive_list_entry_name(0), "Home");
    // A negative index is treated as 0, whereas one past the end gives null.
    EXPECT_STREQ(get_drive_list_entry_name(-4), "Home");
    EXPECT_STREQ(get_drive_list_entry_name(1), "Temp");
    EXPECT_STREQ(get_drive_list_entry_name(2), "File System");
    EXPECT_EQ(get_drive_list_entry_name(3), nullptr);
    for (int16_t i = 0; i < 3; ++i)
        EXPECT_EQ(get_drive_list_entry_kind(i), DRIVE_KIND_LINUX);

    FOLDER f;
    ASSERT_TRUE(get_drive_list_entry_path(&f, 0));
    EXPECT_EQ(std::string(f.get_path()), home);
    ASSERT_TRUE(get_drive_list_entry_path(&f, 1));
    EXPECT_EQ(std::string(f.get_path()), home + "/tmp/vorn");
    ASSERT_TRUE(get_drive_list_entry_path(&f, 2));
    EXPECT_EQ(std::string(f.get_path()), "/");
    EXPECT_FALSE(get_drive_list_entry_path(&f, 3));
}

TEST_F(DriveListTest, MountPointsByTypeAndDevice)
{
    // Blanks in a mount table are written as the octal escape "\040", which must be decoded for
    // the name. The device can outweigh the type: cdrom0 is optical and fd0 a floppy, although
    // both carry FAT types.
    use_mounts("/dev/sda1 / ext3 rw 0 0\n"
               "/dev/sdb1 /media/my\\040stick vfat rw 0 0\n"
               "/dev/sdc1 " +
               home +
               " ext3 rw 0 0\n" // the home partition: entry 0 only
               "/dev/cdrom0 /media/cd vfat ro 0 0\n"
               "/dev/fd0 /media/floppy msdos rw 0 0\n"
               "server:/x /net nfs4 rw 0 0\n"
               "/dev/sdd1 /win ntfs rw 0 0\n"
               "/dev/sde1 /mac hfs rw 0 0\n"
               "/dev/sdf1 /os2 hpfs rw 0 0\n"
               "/dev/sdg1 /big xfs rw 0 0\n"
               "/dev/sr0 /media/dvd iso9660 ro 0 0\n"
               "/dev/sdh1 /data ext4 rw 0 0\n"); // not a type the list offers
    // Three fixed entries and nine mounts; the root, the home partition and the ext4 line are left
    // out.
    ASSERT_EQ(get_drive_list_count(), 12);
    struct CASE
    {
        int16_t index;
        const char* name;
        int16_t kind;
    };
    const CASE cases[] = {
        {3, "/media/my stick", DRIVE_KIND_FAT},
        {4, "/media/cd", DRIVE_KIND_OPTICAL},
        {5, "/media/floppy", DRIVE_KIND_FLOPPY},
        {6, "/net", DRIVE_KIND_NETWORK},
        {7, "/win", DRIVE_KIND_NTFS},
        {8, "/mac", DRIVE_KIND_HFS},
        {9, "/os2", DRIVE_KIND_HPFS},
        {10, "/big", DRIVE_KIND_SYSV_XFS},
        {11, "/media/dvd", DRIVE_KIND_OPTICAL},
    };
    for (const CASE& c : cases)
    {
        EXPECT_STREQ(get_drive_list_entry_name(c.index), c.name) << c.index;
        EXPECT_EQ(get_drive_list_entry_kind(c.index), c.kind) << c.index;
    }
    EXPECT_EQ(get_drive_list_entry_kind(12), DRIVE_KIND_NONE);
    EXPECT_EQ(get_drive_list_entry_name(12), nullptr);
}

TEST_F(DriveListTest, IndexComparesWholeComponents)
{
    // "/us" is entry 3 and "/usr" entry 4. A plain text prefix test would put "/usr/lib" under
    // "/us", and likewise "vornx" under the Temp folder "vorn".
    use_mounts("/dev/sda1 / ext3 rw 0 0\n/dev/sdb1 /us vfat rw 0 0\n/dev/sdc1 /usr vfat rw 0 0\n");
    std::string temp = home + "/tmp/vorn";
    std::filesystem::create_directories(temp + "/inner");
    std::filesystem::create_directories(home + "/tmp/vornx");
    struct CASE
    {
        std::string folder;
        int16_t index;
        std::string after;
    };
    const CASE cases[] = {
        {temp + "/inner", 1, temp + "/inner"}, // inside the home folder, but Temp first
        {temp, 1, temp},
        {home + "/tmp/vornx", 0, home + "/tmp/vornx"},
        {home, 0, home},
        {"/usr/lib", 4, "/usr"}, // moved to the root of its drive
        {"/usr", 4, "/usr"},
        {"/", 2, "/"},
        {"/etc", 2, "/etc"},
    };
    for (const CASE& c : cases)
    {
        // A fresh folder is needed for each case, because the lookup may change it: "/usr/lib"
        // comes back as "/usr", while folders under the fixed entries keep their path.
        FOLDER f = folder_at(c.folder);
        EXPECT_EQ(get_drive_list_index(&f), c.index) << c.folder;
        EXPECT_EQ(std::string(f.get_path()), c.after) << c.folder;
    }
}

TEST_F(DriveListTest, UnreadableTableLeavesTheFixedEntries)
{
    set_drive_list_mounts_file("/nonexistent/mounts");
    // The count still covers the fixed entries, but names and kinds are not available without the
    // table. The lookup of "/etc" then gives 3, one past the last entry, instead of the 2 it gives
    // with a readable table.
    EXPECT_EQ(get_drive_list_count(), 3);
    EXPECT_EQ(get_drive_list_entry_name(0), nullptr);
    EXPECT_EQ(get_drive_list_entry_kind(0), DRIVE_KIND_NONE);
    FOLDER f = folder_at("/etc");
    EXPECT_EQ(get_drive_list_index(&f), 3);
}
} // namespace
