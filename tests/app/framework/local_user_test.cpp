// The local user's profile: defaults, a round trip in both byte orders through
// user.dat, a file cut short, and lengths that cannot be in the file.
#include "app/framework/local_user.h"

#include <filesystem>
#include <string>

#include "common/test_files.h"
#include "common/test_support.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/message.h"

namespace
{
void fill(LOCAL_USER& u)
{
    u.list_panel_setting = 5;
    u.text_1 = "one";
    u.number_1 = -3;
    u.number_2 = 123456;
    u.flag_3 = 9;
    u.current_league_id = 104;
    u.last_game_name = "My League";
    u.live_game_setting_3 = 12;
    u.organisation_grid[9][9] = LOCAL_USER_ENTRY{-7, 2, 300};
    u.new_manager_birth_date.set_date_and_time(2, 8, 1980, 1, 2, 3);
    u.new_manager_first_name = "Ann";
    u.list_texts[3] = "last list";
    u.schedule_option = 1;
}

void expect_filled(const LOCAL_USER& u)
{
    EXPECT_EQ(5, u.list_panel_setting);
    EXPECT_STREQ("one", u.text_1.c_str());
    EXPECT_EQ(-3, u.number_1);
    EXPECT_EQ(123456, u.number_2);
    EXPECT_EQ(104, u.current_league_id);
    EXPECT_STREQ("My League", u.last_game_name.c_str());
    EXPECT_EQ(12, u.live_game_setting_3);
    EXPECT_EQ(-7, u.organisation_grid[9][9].first);
    EXPECT_EQ(300, u.organisation_grid[9][9].second);
    EXPECT_EQ(1980, u.new_manager_birth_date.get_year());
    EXPECT_EQ(3, u.new_manager_birth_date.get_second());
    EXPECT_STREQ("Ann", u.new_manager_first_name.c_str());
    EXPECT_STREQ("last list", u.list_texts[3].c_str());
    EXPECT_EQ(1, u.schedule_option);
}

TEST(LocalUserTest, AFreshInstallationStartsFromTheDefaults)
{
    LOCAL_USER u;
    const std::string root = kwel_test::make_temp_folder("user");
    EXPECT_TRUE(load_local_user_from(kwel_test::folder_at(root), u)) << "no user.dat: defaults";
    EXPECT_EQ(1, u.current_league_id);
    EXPECT_STREQ("", u.last_game_name.c_str());
    EXPECT_EQ(1, u.in_game_sound);
    EXPECT_EQ(1, u.show_start_dialog);
    EXPECT_STREQ("Jim", u.new_manager_first_name.c_str());
    EXPECT_STREQ("Smith", u.new_manager_last_name.c_str());
    EXPECT_EQ(15, u.new_manager_birth_date.get_day());
    EXPECT_EQ(3, u.new_manager_birth_date.get_month());
    EXPECT_EQ(1977, u.new_manager_birth_date.get_year());
    EXPECT_EQ(206, u.new_manager_nation_id);
    EXPECT_EQ(-1, u.lineup_draft_entries[1].second);
    EXPECT_EQ(-1, u.transaction_entry.second);
}

TEST(LocalUserTest, RoundTripsInBothByteOrdersAndACutFileKeepsWhatItHolds)
{
    const std::string root = kwel_test::make_temp_folder("user");
    const FOLDER folder = kwel_test::folder_at(root);
    LOCAL_USER written;
    fill(written);
    ASSERT_TRUE(save_local_user_to(folder, written));
    EXPECT_FALSE(std::filesystem::exists(root + "/config/user.dat.tmp"));
    LOCAL_USER back;
    ASSERT_TRUE(load_local_user_from(folder, back));
    expect_filled(back);

    // The other byte order: the marker byte says swap, every value is big-endian.
    FOLDER config = folder;
    ASSERT_TRUE(config.enter("config"));
    DATA_FILE* file = config.open_data_file("user.dat", DATA_FILE_CREATE, 1);
    ASSERT_NE(nullptr, file);
    ASSERT_TRUE(file->write(std::string(1, '\1').data(), 1) == 1);
    ASSERT_TRUE(written.put_to_data_device(file));
    ASSERT_TRUE(close_data_file(file));
    LOCAL_USER swapped;
    ASSERT_TRUE(load_local_user_from(folder, swapped));
    expect_filled(swapped);

    // Cut after the current league id (field 10): marker, 4, three texts, 1, 1, 2, 4, 1, 4.
    ASSERT_TRUE(save_local_user_to(folder, written));
    const size_t through_league = 1 + 4 + (4 + 3) + 4 + 4 + 1 + 1 + 2 + 4 + 1 + 4;
    std::filesystem::resize_file(root + "/config/user.dat", through_league);
    LOCAL_USER cut;
    EXPECT_FALSE(load_local_user_from(folder, cut));
    EXPECT_EQ(104, cut.current_league_id);
    EXPECT_EQ(123456, cut.number_2);
    EXPECT_STREQ("", cut.last_game_name.c_str()) << "field 11 on keeps its default";
    EXPECT_STREQ("Jim", cut.new_manager_first_name.c_str());
}

TEST(LocalUserTest, AStringLengthOfTwoToTheThirtyFirstFailsAtOnce)
{
    MESSAGE device;
    device.write_long(7);
    device.write_long(0x80000000u);
    device.write_long(0);
    device.set_position(0, false);
    LOCAL_USER u;
    EXPECT_FALSE(u.get_from_data_device(&device));
    EXPECT_EQ(7, u.list_panel_setting);
    EXPECT_STREQ("", u.text_1.c_str());
    EXPECT_EQ(1, u.current_league_id);
}
} // namespace
