// The settings of "app" with their checks, and the setters that write only a change.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "common/test_support.h"
#include "net/net_settings.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "util/txt_file_cache.h"

namespace app_settings_test
{
class AppSettings : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        reset_app_globals();
        folder = kwel_test::make_temp_folder("settings");
        static_cast<FOLDER&>(get_app_config()) = kwel_test::folder_at(folder);
    }
    void TearDown() override
    {
        reset_app_globals();
        set_max_txt_file_cache_size(3000);
        game_dump_commentary_switch = 0;
    }
    // Reads the settings from an "app" file holding just this entry.
    void read_with(const char* key, const char* value)
    {
        reset_app_globals();
        static_cast<FOLDER&>(get_app_config()) = kwel_test::folder_at(folder);
        kwel_test::write_file(folder + "/app", std::string(key) + "\n\t" + value + "\n");
        APP_FRAMEWORK::read_application_settings();
    }
    std::string folder;
};

// The games follow the setting that copies every commentary line into the in-game log,
// on and off again, as start-up reads it.
TEST_F(AppSettings, TheInGameLogSettingReachesTheGames)
{
    const struct
    {
        const char* value;
        uint8_t expected;
    } cases[] = {{"1", 1}, {"0", 0}, {"yes", 0}, {"1", 1}};
    for (const auto& c : cases)
    {
        read_with("dump_in_game_commentary_to_file", c.value);
        EXPECT_EQ(c.expected, game_dump_commentary_switch) << c.value;
    }
    read_with("none", "0");
    EXPECT_EQ(0, game_dump_commentary_switch) << "a missing key is off";
}

TEST_F(AppSettings, ValuesThatFailTheirCheckTakeTheFallback)
{
    struct CASE
    {
        const char* key;
        const char* value;
        double expected;
        double (*read)();
    };
    auto delimiter = [] { return static_cast<double>(app_settings.sqldump_csv_delimiter.c_str()[0]); };
    auto cache = [] { return static_cast<double>(max_txt_file_cache_size); };
    auto http = [] { return static_cast<double>(app_settings.http_timeout_milliseconds); };
    auto ftp = [] { return static_cast<double>(app_settings.ftp_timeout_milliseconds); };
    auto online = [] { return static_cast<double>(app_settings.online_mode); };
    auto http_net = [] { return static_cast<double>(net_settings.http_timeout_milliseconds); };
    auto ftp_net = [] { return static_cast<double>(net_settings.ftp_timeout_milliseconds); };
    auto tls = [] { return static_cast<double>(net_settings.ftp_tls_mode); };
    auto zoom = [] { return static_cast<double>(app_settings.facegen_zoom); };
    auto scale = [] { return app_settings.gl_scale; };
    auto flag = [] { return app_settings.sqldump_drop_table ? 1.0 : 0.0; };
    const CASE cases[] = {
        {"sqldump_csv_delimiter", " ; ", ';', delimiter},
        {"sqldump_csv_delimiter", "ab", ',', delimiter},
        {"sqldump_csv_delimiter", "   ", ',', delimiter},
        {"max_txt_file_cache_size", "0", 3000, cache},
        {"max_txt_file_cache_size", "10001", 3000, cache},
        {"max_txt_file_cache_size", "10000", 10000, cache},
        {"http_timeout_milliseconds", "500", 1000, http},
        {"none", "0", 5000, http}, // missing: the 5000 of a new file
        {"http_timeout_milliseconds", "2500", 2500, http_net}, // the HTTP client reads it there
        {"ftp_timeout_milliseconds", "20", 1000, ftp},
        {"ftp_timeout_milliseconds", "2500", 2500, ftp_net}, // the FTP client reads it there
        {"ftp_tls_mode", "0", 0, tls},
        {"ftp_tls_mode", "2", 2, tls},
        {"ftp_tls_mode", "3", 1, tls},
        {"none", "0", 1, tls}, // missing: TLS when the server offers it
        {"online_mode", "3", 2, online},
        {"online_mode", "-1", 2, online},
        {"online_mode", "0", 0, online},
        {"facegen_zoom", "7", 1, zoom},
        {"facegen_zoom", "0", 0, zoom},
        {"gl_scale", "0", 0.55, scale},
        {"gl_scale", "80", 0.8, scale},
        {"sqldump_drop_table", "yes", 0, flag}, // a flag is set only by the number 1
        {"sqldump_drop_table", "1", 1, flag},
    };
    for (const CASE& c : cases)
    {
        read_with(c.key, c.value);
        EXPECT_DOUBLE_EQ(c.expected, c.read()) << c.key << " = '" << c.value << "'";
    }
}

TEST_F(AppSettings, SettersWriteOnlyAChange)
{
    kwel_test::write_file(folder + "/app", "WEIGHT_UNIT\n\t2\n");
    std::filesystem::remove(folder + "/app");
    APP_FRAMEWORK::set_weight_unit(weight_unit); // unchanged: nothing written
    EXPECT_FALSE(std::filesystem::exists(folder + "/app"));
    APP_FRAMEWORK::set_weight_unit(0);
    EXPECT_EQ(0, weight_unit);
    EXPECT_EQ("WEIGHT_UNIT\n\t0\n", kwel_test::read_file(folder + "/app"));
    APP_FRAMEWORK::set_table_sub_sort_key(37);
    EXPECT_STREQ("37", APP_FRAMEWORK::read_app_config_string("TABLE_SUB_SORT_KEY"));
    EXPECT_EQ(nullptr, APP_FRAMEWORK::read_app_config_string("missing"));
    // The delimiter is unchanged only when it is the very text the setting holds.
    APP_FRAMEWORK::set_field_delimiter(app_settings.sqldump_csv_delimiter);
    EXPECT_EQ(nullptr, APP_FRAMEWORK::read_app_config_string("sqldump_csv_delimiter"));
    APP_FRAMEWORK::set_field_delimiter(KWEL_STRING(";"));
    EXPECT_STREQ(";", APP_FRAMEWORK::read_app_config_string("sqldump_csv_delimiter"));
}
} // namespace app_settings_test
