#pragma once
// The test skin of tests/data/skins/test, installed into a fresh $APPDATA with the
// DejaVu fonts of the installed fonts-dejavu-core package in its fonts folder, and
// the skin database reset around each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/test_files.h"
#include "common/test_support.h"
#include "gui/core/wm_ptm_app_info.h"
#include "gui/skin/gui_skin.h"
#include "gui/headless_gui.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/window.h"

namespace kwel_test
{
// Where the Debian package puts the fonts the test skin uses.
inline const char* dejavu_font_folder()
{
    return "/usr/share/fonts/truetype/dejavu";
}

// Copies the test skin to <app_data>/skins/<name> with its two fonts, and points
// $APPDATA at app_data. Answers the skin folder's path.
inline std::string install_test_skin(const std::string& app_data, const char* name = "test")
{
    namespace fs = std::filesystem;
    const std::string skin = app_data + "/skins/" + name;
    fs::create_directories(skin);
    fs::copy(source_folder() + "/tests/data/skins/test", skin, fs::copy_options::recursive);
    fs::create_directories(skin + "/fonts");
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        fs::copy_file(std::string(dejavu_font_folder()) + "/" + font, skin + "/fonts/" + font);
    set_path_variable("$APPDATA", folder_at(app_data));
    return skin;
}

// A headless screen with the test skin installed in a fresh $APPDATA.
class TEST_SKIN_GUI : public HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        reset_skin_database_state();
        app_data = make_temp_folder("skin");
        skin_path = install_test_skin(app_data);
        const IMAGE* screen = get_screen_image(0);
        screen_font = screen->get_default_font_id();
        screen_glyph_width = screen->get_default_glyph_width();
        screen_glyph_height = screen->get_default_glyph_height();
    }
    void TearDown() override
    {
        // A loaded skin sets the screen's default font; the screen outlives the test.
        IMAGE* screen = get_screen_image(0);
        screen->set_default_font_id(screen_font);
        screen->set_default_glyph_size(screen_glyph_width, screen_glyph_height);
        reset_gui_skin();
        reset_skin_database_state();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        HEADLESS_GUI::TearDown();
    }
    FOLDER skin_folder() const { return folder_at(skin_path); }

    std::string app_data;
    std::string skin_path;
    int8_t screen_font = 0;
    int16_t screen_glyph_width = 0;
    int16_t screen_glyph_height = 0;
};
} // namespace kwel_test
