// The machine-wide settings: the "app" and "engine" files, their defaults, the setters
// that write a changed setting at once, and the checks applied when settings are read.
#include "app/framework/app_face_generator.h"
#include "app/framework/app_framework.h"
#include "gui/app/table.h"

#include <cstdio>
#include <cstring>

#include "app/framework/app_globals.h"
#include "code/config_file.h"
#include "gui/widgets/wm_menu.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "net/net_settings.h"
#include "platform/kwel_string.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "text/text_settings.h"
#include "util/engine.h"
#include "util/log_file.h"
#include "util/txt_file_cache.h"

namespace app_settings_impl
{
struct DEFAULT_ENTRY
{
    const char* key;
    const char* value;
};

// The "app" file as start-up creates it, in file order. The entry after CURRENT_SKIN
// records the skin version for which the default skin's skin.bin was written.
constexpr DEFAULT_ENTRY app_defaults[] = {
    {"CURRENT_SKIN", "vorn modern"},
    {"vorn modern", "1"},
    {"show_rebuild_skin", "0"},
    {"FULL_SCREEN", "0"},
    {"HEIGHT_UNIT", "0"},
    {"MENU_MODE", "0"},
    {"WEIGHT_UNIT", "2"},
    {"WINDOW_SIZE", "0"},
    {"add_debug_info_to_in_game_commentary", "0"},
    {"cache_templates", "1"},
    {"compress_html", "1"},
    {"disable_facegen", "0"},
    {"facegen_mode", "1"},
    {"endian_files_status", "0"},
    {"dump_in_game_commentary_to_file", "0"},
    {"facegen_angle", "0"},
    {"facegen_zoom", "1"},
    {"facegen_sepia_r", "206"},
    {"facegen_sepia_g", "189"},
    {"facegen_sepia_b", "163"},
    {"facegen_female_faces", "0"},
    {"handle_team_files_after_import", "0"},
    {"max_txt_file_cache_size", "3000"},
    {"sqldump_create_structure", "1"},
    {"sqldump_csv_delimiter", ","},
    {"sqldump_drop_table", "1"},
    {"sqldump_include_field_names_in_inserts", "0"},
    {"trace_mode", "0"},
    {"ftp_timeout_milliseconds", "15000"},
    // 0 plain FTP, 1 explicit TLS when the server offers it, 2 TLS or no login.
    {"ftp_tls_mode", "1"},
    {"http_timeout_milliseconds", "5000"},
    {"help_dialog_mode", "0"},
    {"online_mode", "2"},
    // The remote view of web mode: loopback unless the user opens it wider; port 0
    // takes any free port (the printed address names it).
    {"web_server_address", "127.0.0.1"},
    {"web_server_port", "8008"},
    // A mail login only over TLS unless set to 1.
    {"smtp_allow_plain", "0"},
    {"sms_gateway_url", ""},
    // The online manual's host; empty: help pages come only from this machine.
    {"online_manual_host", ""},
};

constexpr const char* engine_header =
    "#\tGame Engine configuration file\n"
    "#\tEditing is simple: When you want an event to occur more often, raise the number of the event.\n"
    "#\tDefault is 100.\n"
    "#\tExample: If you want the double-play frequency to be increased by 20%, enter 120 instead of 100 under "
    "GAME_DOUBLE_PLAY_FREQUENCY\n"
    "#\tThe file is read when the program starts; a missing key counts as 100.\n"
    "\n";

struct ENGINE_KEY
{
    const char* key;
    int32_t ENGINE::*field;
};

// In file order (which differs from the field order; keys are found by name).
constexpr ENGINE_KEY engine_keys[] = {
    {"GAME_GROUNDBALL_FLYBALL_FACTOR", &ENGINE::GAME_GROUNDBALL_FLYBALL_FACTOR},
    {"GAME_DEFENSE_INFLUENCE", &ENGINE::GAME_DEFENSE_INFLUENCE},
    {"GAME_FIELDING_ERROR_FREQUENCY", &ENGINE::GAME_FIELDING_ERROR_FREQUENCY},
    {"GAME_THROWING_ERROR_FREQUENCY", &ENGINE::GAME_THROWING_ERROR_FREQUENCY},
    {"GAME_DOUBLE_PLAY_FREQUENCY", &ENGINE::GAME_DOUBLE_PLAY_FREQUENCY},
    {"GAME_TRIPLE_PLAY_FREQUENCY", &ENGINE::GAME_TRIPLE_PLAY_FREQUENCY},
    {"GAME_LINE_DOUBLE_PLAY_FREQUENCY", &ENGINE::GAME_LINE_DOUBLE_PLAY_FREQUENCY},
    {"GAME_TAGUP_FIRST_FREQUENCY", &ENGINE::GAME_TAGUP_FIRST_FREQUENCY},
    {"GAME_TAGUP_FIRST_SUCCESS", &ENGINE::GAME_TAGUP_FIRST_SUCCESS},
    {"GAME_TAGUP_SECOND_FREQUENCY", &ENGINE::GAME_TAGUP_SECOND_FREQUENCY},
    {"GAME_TAGUP_SECOND_SUCCESS", &ENGINE::GAME_TAGUP_SECOND_SUCCESS},
    {"GAME_TAGUP_THIRD_FREQUENCY", &ENGINE::GAME_TAGUP_THIRD_FREQUENCY},
    {"GAME_TAGUP_THIRD_SUCCESS", &ENGINE::GAME_TAGUP_THIRD_SUCCESS},
    {"GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY", &ENGINE::GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY},
    {"GAME_EXTRA_BASE_FROM_SECOND_SUCCESS", &ENGINE::GAME_EXTRA_BASE_FROM_SECOND_SUCCESS},
    {"GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY", &ENGINE::GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY},
    {"GAME_EXTRA_BASE_FROM_THIRD_SUCCESS", &ENGINE::GAME_EXTRA_BASE_FROM_THIRD_SUCCESS},
    {"GAME_STEALING_SUCCESS", &ENGINE::GAME_STEALING_SUCCESS},
    {"GAME_BUNTING_SUCCESS", &ENGINE::GAME_BUNTING_SUCCESS},
    {"GAME_BUNT_FOR_HIT_SUCCESS", &ENGINE::GAME_BUNT_FOR_HIT_SUCCESS},
    {"GAME_HIT_RUN_SUCCESS", &ENGINE::GAME_HIT_RUN_SUCCESS},
    {"GAME_WILD_PITCH_FREQUENCY", &ENGINE::GAME_WILD_PITCH_FREQUENCY},
    {"GAME_PASSED_BALL_FREQUENCY", &ENGINE::GAME_PASSED_BALL_FREQUENCY},
    {"GAME_BALK_FREQUENCY", &ENGINE::GAME_BALK_FREQUENCY},
    {"GAME_PICKOFF_FREQUENCY", &ENGINE::GAME_PICKOFF_FREQUENCY},
    {"GAME_PICKOFF_SUCCESS", &ENGINE::GAME_PICKOFF_SUCCESS},
};

// Writes a whole new file under a temporary name and renames it into place, so a
// failed write never leaves half a settings file.
bool write_new_file(const FOLDER& folder, const char* name, const std::string& content)
{
    const std::string temporary = std::string(name) + ".new";
    FILE* file = folder.open_file(temporary.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok)
        ok = folder.rename_file(temporary.c_str(), folder, name);
    if (!ok)
        folder.delete_file(temporary.c_str());
    return ok;
}

// A number key of "app": true when present and holding a number.
bool read_number(const char* key, int32_t* out)
{
    CONFIG_FILE& app = get_app_config();
    char value[CONFIG_VALUE_LIMIT + 1];
    if (!app.get_value(app, key, value))
        return false;
    int32_t parsed = 0;
    if (std::sscanf(value, "%d", &parsed) != 1)
        return false;
    *out = parsed;
    return true;
}

// A flag is set exactly when its value reads as the number 1.
// A present key with any other text clears the flag.
void read_flag(const char* key, bool* flag)
{
    CONFIG_FILE& app = get_app_config();
    char value[CONFIG_VALUE_LIMIT + 1];
    if (!app.get_value(app, key, value))
        return;
    int32_t number = 0;
    *flag = std::sscanf(value, "%d", &number) == 1 && number == 1;
}

// The common body of the integer setters: nothing for an unchanged value; otherwise the
// new value stays in effect even when it cannot be written.
void set_int_setting(int32_t* global, int32_t value, const char* key, const char* error_text)
{
    if (*global == value)
        return;
    *global = value;
    CONFIG_FILE& app = get_app_config();
    if (!app.set_number(app, key, value, false))
        error_msgbox(error_text);
}
} // namespace app_settings_impl

namespace asi = app_settings_impl;

bool APP_FRAMEWORK::create_app_config_file(const FOLDER& folder)
{
    std::string content;
    for (const asi::DEFAULT_ENTRY& entry : asi::app_defaults)
    {
        content += entry.key;
        content += "\n\t";
        content += entry.value;
        content += "\n";
    }
    const bool ok = asi::write_new_file(folder, "app", content);
    get_app_config().init("app", true);
    return ok;
}

bool APP_FRAMEWORK::create_engine_config_file(const FOLDER& folder)
{
    std::string content = asi::engine_header;
    for (const asi::ENGINE_KEY& entry : asi::engine_keys)
    {
        content += entry.key;
        content += "\n\t100\n";
    }
    const bool ok = asi::write_new_file(folder, "engine", content);
    get_engine_config().init("engine", true);
    return ok;
}

void APP_FRAMEWORK::read_engine_factors()
{
    ENGINE& factors = get_engine_factors();
    CONFIG_FILE& engine = get_engine_config();
    for (const asi::ENGINE_KEY& entry : asi::engine_keys)
    {
        // Values are taken as read, without limits; a missing key is normal.
        int32_t value = 100;
        engine.get_number(engine, entry.key, &value, false);
        factors.*entry.field = value;
    }
}

const char* APP_FRAMEWORK::read_app_config_string(const char* key)
{
    static char shared[CONFIG_VALUE_LIMIT + 1];
    CONFIG_FILE& app = get_app_config();
    if (key == nullptr || !app.get_value(app, key, shared))
        return nullptr;
    return shared;
}

bool APP_FRAMEWORK::write_app_config_string(const char* key, const char* value)
{
    CONFIG_FILE& app = get_app_config();
    return app.set_value(app, key, value);
}

void APP_FRAMEWORK::set_menu_mode(int32_t value)
{
    asi::set_int_setting(&menu_mode, value, "MENU_MODE",
                         "APP_FRAMEWORK::set_menu_mode - unable to write menu mode to app config file");
}

void APP_FRAMEWORK::set_weight_unit(int32_t value)
{
    asi::set_int_setting(&weight_unit, value, "WEIGHT_UNIT",
                         "APP_FRAMEWORK::set_weight_unit - unable to write weight unit to app config file");
}

void APP_FRAMEWORK::set_height_unit(int32_t value)
{
    asi::set_int_setting(&height_unit, value, "HEIGHT_UNIT",
                         "APP_FRAMEWORK::set_height_unit - unable to write height unit to app config file");
}

void APP_FRAMEWORK::set_table_sub_sort_key(int32_t value)
{
    asi::set_int_setting(
        &table_sub_sort_key, value, "TABLE_SUB_SORT_KEY",
        "APP_FRAMEWORK::set_table_sub_sort_key - unable to write table sub sort key to app config file");
    // The tables below read the key from their own layer.
    table_sub_sort_key_code = table_sub_sort_key;
}

void APP_FRAMEWORK::set_facegen_zoom(int32_t value)
{
    asi::set_int_setting(&app_settings.facegen_zoom, value, "facegen_zoom",
                         "APP_FRAMEWORK::set_facegen_zoom - unable to write facegen_zoom to app config file");
    APP_FACE_GENERATOR_STARTUP::copy_settings();
}

void APP_FRAMEWORK::set_facegen_angle(int32_t value)
{
    asi::set_int_setting(&app_settings.facegen_angle, value, "facegen_angle",
                         "APP_FRAMEWORK::set_facegen_angle - unable to write facegen_angle to app config file");
    APP_FACE_GENERATOR_STARTUP::copy_settings();
}

void APP_FRAMEWORK::set_handle_team_files_after_import(int32_t value)
{
    asi::set_int_setting(&app_settings.handle_team_files_after_import, value, "handle_team_files_after_import",
                         "APP_FRAMEWORK::set_handle_team_files_after_import - unable to write "
                         "handle_team_files_after_import to app config file");
}

void APP_FRAMEWORK::set_field_delimiter(const KWEL_STRING& value)
{
    if (&value == &app_settings.sqldump_csv_delimiter)
        return;
    app_settings.sqldump_csv_delimiter = value;
    if (!write_app_config_string("sqldump_csv_delimiter", value.c_str()))
        error_msgbox("APP_FRAMEWORK::set_field_delimiter - unable to write field delimiter to app config file");
}

void APP_FRAMEWORK::set_full_screen(uint8_t flag)
{
    CONFIG_FILE& app = get_app_config();
    if (!app.set_number(app, "WINDOW_SIZE", window_size_index, false))
        return;
    if (flag == full_screen_flag)
        return;
    full_screen_flag = flag;
    if (!open_graphics())
        fatal_error("%s", "APP_FRAMEWORK::set_full_screen - unable to open graphics");
    if (!app.set_number(app, "FULL_SCREEN", flag, false))
        error_msgbox("APP_FRAMEWORK::set_full_screen - unable to write full screen to app config file");
}

bool APP_FRAMEWORK::reset_graphics_settings()
{
    CONFIG_FILE& app = get_app_config();
    bool ok = app.set_number(app, "WINDOW_SIZE", 0, false);
    ok = app.set_number(app, "FULL_SCREEN", 0, false) && ok;
    ok = app.set_value(app, "CURRENT_SKIN", "vorn modern") && ok;
    return ok;
}

void APP_FRAMEWORK::clear_crash_flags()
{
    CONFIG_FILE& app = get_app_config();
    // Only where start-up found its settings: a shutdown before that has no file to mend.
    if (!app.exists(app))
        return;
    app.set_number(app, "crashed_on_startup", 0, false);
    app.set_number(app, "program_running", 0, false);
}

void APP_FRAMEWORK::read_application_settings()
{
    APP_SETTINGS& s = app_settings;
    int32_t n = 0;
    // The text engines read their three keys through the configuration hooks.
    read_text_settings();
    asi::read_flag("enable_performance_tests", &s.enable_performance_tests);
    n = 3000;
    asi::read_number("max_txt_file_cache_size", &n);
    set_max_txt_file_cache_size(n);
    asi::read_flag("dump_in_game_commentary_to_file", &s.dump_in_game_commentary_to_file);
    // The games read the switch, not the settings: with it on every commentary line also
    // goes to the open game's in-game log.
    game_dump_commentary_switch = s.dump_in_game_commentary_to_file ? 1 : 0;
    asi::read_flag("show_rebuild_skin", &s.show_rebuild_skin);
    asi::read_flag("sqldump_include_field_names_in_inserts", &s.sqldump_include_field_names_in_inserts);
    if (const char* text = read_app_config_string("sqldump_csv_delimiter"))
    {
        KWEL_STRING delimiter(text);
        delimiter.trim_left();
        delimiter.trim_right();
        s.sqldump_csv_delimiter = delimiter.length() == 1 ? delimiter.c_str() : ",";
    }
    asi::read_flag("sqldump_drop_table", &s.sqldump_drop_table);
    asi::read_flag("sqldump_create_structure", &s.sqldump_create_structure);
    // keep_it: read for the record; the flag it would guard stays on.
    read_app_config_string("keep_it");
    s.keep_it = true;
    if (asi::read_number("ftp_timeout_milliseconds", &n))
        s.ftp_timeout_milliseconds = n < 1000 ? 1000 : n;
    net_settings.ftp_timeout_milliseconds = s.ftp_timeout_milliseconds;
    // Explicit TLS when the server offers it unless the user asks for plain FTP (0) or
    // for TLS or nothing (2); a key that is missing or wrong keeps the default.
    net_settings.ftp_tls_mode = FTP_TLS_WHEN_OFFERED;
    if (asi::read_number("ftp_tls_mode", &n) && n >= FTP_TLS_OFF && n <= FTP_TLS_REQUIRED)
        net_settings.ftp_tls_mode = n;
    net_settings.tls_extra_ca_file = "";
    if (const char* text = read_app_config_string("tls_extra_ca_file"); text != nullptr)
        net_settings.tls_extra_ca_file = text;
    if (asi::read_number("http_timeout_milliseconds", &n))
        s.http_timeout_milliseconds = n < 1000 ? 1000 : n;
    net_settings.http_timeout_milliseconds = s.http_timeout_milliseconds;
    net_settings.web_server_address = "127.0.0.1";
    if (const char* text = read_app_config_string("web_server_address"); text != nullptr && *text != '\0')
        net_settings.web_server_address = text;
    net_settings.web_server_port = 8008;
    if (asi::read_number("web_server_port", &n) && n >= 0 && n <= 65535)
        net_settings.web_server_port = n;
    net_settings.smtp_allow_plain = asi::read_number("smtp_allow_plain", &n) && n == 1 ? 1 : 0;
    net_settings.sms_gateway_url = "";
    if (const char* text = read_app_config_string("sms_gateway_url"); text != nullptr)
        net_settings.sms_gateway_url = text;
    if (asi::read_number("facegen_detail_level", &n))
    {
        const int16_t level = static_cast<int16_t>(n);
        s.facegen_detail_level = level >= 1 && level <= 3 ? level : 3;
    }

    // The face generator: the command line's nofacegen wins over the key.
    if (facegen_disabled)
    {
        add_to_log_file("startup", "Did not initialize OpenGL and myfacegen due to command line parameter 'nofacegen'!");
        if (trace_mode)
            error_msgbox("startup - Facegen disabled due to command line parameter 'nofacegen'");
    }
    else
    {
        bool disable = false;
        asi::read_flag("disable_facegen", &disable);
        if (disable)
        {
            facegen_disabled = true;
            add_to_log_file("startup",
                            "Did not initialize OpenGL and myfacegen: disable_facegen is set to '1' in /data/config/app");
            if (trace_mode)
                error_msgbox("startup - Facegen disabled due to setting 'disable_facegen = 1' in /data/config/app");
        }
    }
    if (facegen_mode == 0)
    {
        facegen_mode = 1;
        if (asi::read_number("facegen_mode", &n) && (n == 2 || n == 3))
            facegen_mode = n;
    }
    if (asi::read_number("endian_files_status", &n))
        s.endian_files_status = n == 1 || n == 2 ? n : 0;
    if (asi::read_number("facegen_sepia_r", &n))
        s.facegen_sepia_r = static_cast<uint8_t>(n & 0xFF);
    if (asi::read_number("facegen_sepia_g", &n))
        s.facegen_sepia_g = static_cast<uint8_t>(n & 0xFF);
    if (asi::read_number("facegen_sepia_b", &n))
        s.facegen_sepia_b = static_cast<uint8_t>(n & 0xFF);
    if (asi::read_number("gl_perspective_near", &n) && n != 0)
        s.gl_perspective_near = n / 100.0;
    if (asi::read_number("gl_perspective_far", &n) && n != 0)
        s.gl_perspective_far = n / 100.0;
    if (asi::read_number("gl_scale", &n) && n != 0)
        s.gl_scale = n / 100.0;
    asi::read_flag("facegen_female_faces", &s.facegen_female_faces);
    if (asi::read_number("facegen_angle", &n))
        s.facegen_angle = n >= 1 && n <= 3 ? n : 0;
    if (asi::read_number("facegen_zoom", &n))
        s.facegen_zoom = n == 0 || n == 2 || n == 3 ? n : 1;
    if (asi::read_number("handle_team_files_after_import", &n))
        s.handle_team_files_after_import = n == 1 || n == 2 ? n : 0;
    if (asi::read_number("help_dialog_mode", &n))
        s.help_dialog_mode = static_cast<int16_t>(n) == 1 ? 1 : 0;
    if (asi::read_number("online_mode", &n))
        s.online_mode = static_cast<uint16_t>(n) <= 2 ? n : 2;
    s.online_manual_host = "";
    if (const char* text = read_app_config_string("online_manual_host"); text != nullptr)
        s.online_manual_host = text;
    if (const char* text = read_app_config_string("my_browser_exe"); text != nullptr && *text != '\0')
        s.my_browser_exe = text;
    if (const char* text = read_app_config_string("my_browser_cmd"); text != nullptr && *text != '\0')
        s.my_browser_cmd = text;
    asi::read_flag("enable_developer_tools", &s.enable_developer_tools);
}
