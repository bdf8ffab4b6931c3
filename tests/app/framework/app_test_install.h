#pragma once
// A private installation and HOME for start-up tests: install/data with the test skin
// as "vorn modern", a database folder and the three start-up pictures; HOME fresh; the
// window opened as a headless screen of the size asked (cut to a settable display
// height); message boxes recorded instead of shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "common/test_files.h"
#include "common/test_support.h"
#include "gui/core/wm_screen_object.h"
#include "gui/skin/gui_skin.h"
#include "gui/skin/test_skin.h"
#include "gui/widgets/wm_logo.h"
#include "model/people/face_tables.h"
#include "platform/data_file.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include "util/engine.h"
#include "util/log_file.h"

namespace app_test
{
namespace fs = std::filesystem;

inline int16_t display_height = 1024;
inline std::vector<WINDOW_DESCRIPTION> opened;
inline std::vector<std::string> boxes;

inline bool open_fake_window(const WINDOW_DESCRIPTION& d)
{
    opened.push_back(d);
    const int16_t w = d.width > 0 ? d.width : 1280;
    int16_t h = d.height > 0 ? d.height : display_height;
    if (h > display_height)
        h = display_height;
    reset_window_state();
    return open_headless_screen(w, h);
}

inline void record_box(const char* title, const char* text)
{
    boxes.push_back(std::string(title) + ": " + text);
}

inline void save_picture(const std::string& folder, const char* name, int16_t w, int16_t h, COLOUR colour)
{
    IMAGE picture;
    picture.set_size(w, h);
    picture.clear(colour, true);
    FOLDER f = kwel_test::folder_at(folder);
    DATA_FILE* file = f.open_data_file(name, 1, 0);
    ASSERT_NE(nullptr, file);
    ASSERT_TRUE(picture.save_png(file));
    ASSERT_TRUE(close_data_file(file));
}

class APP_INSTALL : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        root = kwel_test::make_temp_folder("app");
        home = root + "/home";
        install = root + "/install";
        data = install + "/data";
        fs::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        setenv("KWEL_ALSA_DEVICE", "null", 1);
        init_font_system();
        reset_all();
        kwel_test::install_test_skin(data, "vorn modern");
        fs::create_directories(data + "/database");
        // A face kit's folder without a kit: start-up makes no face generator and says so
        // only in its log, as an installation without the folder would say in a box.
        fs::create_directories(data + "/facegen");
        save_picture(data, "background.png", 64, 48, make_colour(255, 10, 20, 30));
        save_picture(data, "vorn.png", 40, 20, make_colour(255, 200, 0, 0));
        save_picture(data, "loading.png", 18 * 4, 4, make_colour(255, 0, 200, 0));
        base = kwel_test::folder_at(install);
        app_install_folder = &base;
        app_window_opener = open_fake_window;
        fatal_error_hooks().show_message = record_box;
    }
    void TearDown() override
    {
        APP_FRAMEWORK::shutdown();
        reset_all();
        close_font_system();
        setenv("HOME", kwel_test::home_folder().c_str(), 1);
    }
    void reset_all()
    {
        reset_logo_state();
        reset_toolkit_state();
        reset_app_globals();
        reset_gui_skin();
        reset_log_file();
        reset_engine_factors();
        reset_program_entry_state();
        reset_platform_poll_state();
        reset_fatal_error_hooks();
        reset_window_state();
        reset_path_variables();
        reset_face_tables();
        get_image_cache().free_all();
        display_height = 1024;
        opened.clear();
        boxes.clear();
    }

    std::string config_path() const { return home + "/.Vornworks/VORN Baseball 9/data/config"; }
    std::string app_file() const { return kwel_test::read_file(config_path() + "/app"); }
    void write_config(const char* name, const std::string& text)
    {
        kwel_test::write_file(config_path() + "/" + name, text);
    }

    // Start-up with this command line; false with the fatal text in problem.
    bool start(const char* line = "vorn")
    {
        started = APP_FRAMEWORK::try_startup(KWEL_STRING(line), problem);
        return started;
    }

    std::string root, home, install, data;
    FOLDER base;
    KWEL_STRING problem;
    bool started = false;
};
} // namespace app_test
