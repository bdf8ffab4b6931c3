// Loading a skin: compiled once and cached in skin.bin, the version recorded only after
// the cache was written, read-only skin folders, damaged caches; the five look-ups.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "code/config_file.h"
#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "gui/skin/test_skin.h"
#include "platform/image.h"
#include "platform/window.h"

namespace
{
using kwel_test::folder_at;
using kwel_test::read_file;
using kwel_test::write_file;

void count_progress(void* argument)
{
    ++*static_cast<int32_t*>(argument);
}

class SKIN_LOADING : public kwel_test::TEST_SKIN_GUI
{
  protected:
    void SetUp() override
    {
        TEST_SKIN_GUI::SetUp();
        static_cast<FOLDER&>(settings) = folder_at(kwel_test::make_temp_folder("config"));
        settings.init("app", true);
    }
    bool load(bool force = false)
    {
        progress_calls = 0;
        return get_gui_skin().load("test", &settings, force, count_progress, &progress_calls);
    }
    int32_t recorded_version()
    {
        int32_t version = -1;
        settings.get_number(settings, "test", &version, false);
        return version;
    }
    // Changes the label's text colour in its style file: visible only to a compile.
    void edit_label(const char* colour)
    {
        const std::string path = skin_path + "/style_sets/label.ss";
        std::string text = read_file(path);
        const size_t at = text.find("fg_colour\n\t#") + 12;
        text.replace(at, 8, colour);
        write_file(path, text);
    }
    COLOUR label_colour() { return get_gui_skin().get_style_set("LABEL").fg_colour; }
    void set_skin_version(int32_t version)
    {
        CONFIG_FILE defaults;
        static_cast<FOLDER&>(defaults) = skin_folder();
        defaults.init("defaults.cfg", false);
        ASSERT_TRUE(defaults.set_number(defaults, "skin_version", version, false));
    }

    CONFIG_FILE settings;
    int32_t progress_calls = 0;
};

TEST_F(SKIN_LOADING, FirstLoadCompilesWritesTheCacheAndRecordsTheVersion)
{
    ASSERT_TRUE(load());
    EXPECT_TRUE(get_gui_skin().is_loaded());
    EXPECT_STREQ(get_gui_skin().get_name(), "test");
    EXPECT_TRUE(std::filesystem::exists(skin_path + "/skin.bin"));
    EXPECT_EQ(recorded_version(), 1);
    EXPECT_GT(progress_calls, 9); // one per file read
    EXPECT_EQ(skin_progress_hook, nullptr);
    // The screen's default font and size come from defaults.cfg.
    EXPECT_EQ(get_screen_image(0)->get_default_font_id(), 19);
    EXPECT_EQ(get_screen_image(0)->get_default_glyph_width(), 12);
    EXPECT_EQ(get_screen_image(0)->get_default_glyph_height(), 12);
}

TEST_F(SKIN_LOADING, RaisedVersionCompilesOnceAndIsRecorded)
{
    ASSERT_TRUE(load());
    edit_label("FF00FF00");
    ASSERT_TRUE(load()); // same version: the cache, not the edit
    EXPECT_EQ(label_colour(), 0xFF203040u);

    set_skin_version(2);
    ASSERT_TRUE(load());
    EXPECT_EQ(label_colour(), 0xFF00FF00u);
    EXPECT_EQ(recorded_version(), 2);

    edit_label("FF0000FF");
    ASSERT_TRUE(load()); // read from the new cache again
    EXPECT_EQ(label_colour(), 0xFF00FF00u);
    ASSERT_TRUE(load(true)); // a forced rebuild compiles
    EXPECT_EQ(label_colour(), 0xFF0000FFu);
}

TEST_F(SKIN_LOADING, FailedCacheWriteRecordsNothing)
{
    // A folder where skin.bin should go: the cache cannot be written.
    std::filesystem::create_directories(skin_path + "/skin.bin/blocker");
    ASSERT_TRUE(load());
    EXPECT_EQ(recorded_version(), -1);
    EXPECT_EQ(label_colour(), 0xFF203040u); // the compiled tables are in use
    edit_label("FF00FF00");
    ASSERT_TRUE(load()); // compiles again
    EXPECT_EQ(label_colour(), 0xFF00FF00u);
}

TEST_F(SKIN_LOADING, ReadOnlySkinFolderKeepsItsCacheInUserData)
{
    skin_folder_is_writable = [](const FOLDER&) { return false; };
    ASSERT_TRUE(load());
    FOLDER user;
    ASSERT_TRUE(user.set("$USERDATA"));
    const std::string cached = std::string(user.path_text()) + "/skins/test/skin.bin";
    EXPECT_TRUE(std::filesystem::exists(cached));
    EXPECT_FALSE(std::filesystem::exists(skin_path + "/skin.bin"));
    EXPECT_EQ(recorded_version(), 1);
    edit_label("FF00FF00");
    ASSERT_TRUE(load()); // read from $USERDATA, not compiled
    EXPECT_EQ(label_colour(), 0xFF203040u);
}

TEST_F(SKIN_LOADING, DamagedCacheIsCompiled)
{
    ASSERT_TRUE(load());
    const std::string good = read_file(skin_path + "/skin.bin");
    struct CASE
    {
        const char* what;
        std::string bytes;
    };
    std::string areas = good;
    areas[areas.size() - 4] = 1;
    std::string unterminated = good;
    const size_t folder_at_ = unterminated.find(std::string("$APPDATA/skins/test/fonts") + '\0');
    ASSERT_NE(folder_at_, std::string::npos);
    unterminated.replace(folder_at_, 2048, std::string(2048, 'x'));
    const CASE cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 3)},
        {"page templates", areas},
        {"unterminated folder", unterminated},
    };
    const char* colours[] = {"FF000001", "FF000002", "FF000003", "FF000004"};
    int32_t n = 0;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        write_file(skin_path + "/skin.bin", c.bytes);
        edit_label(colours[n]);
        ASSERT_TRUE(load());
        EXPECT_EQ(label_colour(), 0xFF000001u + static_cast<COLOUR>(n));
        EXPECT_EQ(get_gui_skin().get_app_info().get_style_set_count(), 9);
        // The cache was written anew.
        EXPECT_EQ(read_file(skin_path + "/skin.bin").size(), good.size());
        ++n;
    }
}

TEST_F(SKIN_LOADING, MissingSkinFailsAndKeepsTheTables)
{
    ASSERT_TRUE(load());
    EXPECT_FALSE(get_gui_skin().load("no_such_skin", &settings, false, nullptr, nullptr));
    EXPECT_FALSE(get_gui_skin().load("../test", &settings, false, nullptr, nullptr));
    EXPECT_EQ(get_gui_skin().get_app_info().get_style_set_count(), 9);
}

TEST_F(SKIN_LOADING, SkinWithoutDefaultsGetsVersionOne)
{
    std::filesystem::remove(skin_path + "/defaults.cfg");
    ASSERT_TRUE(load());
    EXPECT_NE(read_file(skin_path + "/defaults.cfg").find("skin_version\n\t1\n"), std::string::npos);
    EXPECT_EQ(recorded_version(), 1);
}

TEST_F(SKIN_LOADING, LookUps)
{
    ASSERT_TRUE(load());
    GUI_SKIN& skin = get_gui_skin();
    EXPECT_EQ(skin.get_style_set("LABEL").fg_colour, 0xFF203040u);
    EXPECT_EQ(skin.get_style_set("TITLE", "DIALOG").bg_colour, 0xFF203070u);
    // A miss gives a default style set.
    EXPECT_EQ(skin.get_style_set("NONE").get_name(), nullptr);
    EXPECT_EQ(skin.get_style_set("NONE").style_flags, 5u);

    int32_t kept = -1;
    EXPECT_EQ(skin.get_font("DejaVuSans-Bold", nullptr, &kept), 20);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(skin.get_font("DejaVuSans-Bold", nullptr, &kept), 20); // through the kept index
    kept = 0;                                                        // a stale index is searched past
    EXPECT_EQ(skin.get_font("DejaVuSans-Bold", nullptr, &kept), 20);
    EXPECT_EQ(kept, 1);
    kept = 99;
    EXPECT_EQ(skin.get_font("Nothing", nullptr, &kept), 255);
    EXPECT_EQ(kept, -1);

    EXPECT_EQ(skin.get_colour("ACCENT"), 0xFF2060C0u);
    EXPECT_EQ(skin.get_colour("NONE"), 0u);
    ASSERT_NE(skin.get_image("LOGO"), nullptr);
    EXPECT_EQ(skin.get_image("LOGO")->get_width(), 16);
    ASSERT_NE(skin.get_image("MISSING_PICTURE"), nullptr);
    EXPECT_FALSE(skin.get_image("MISSING_PICTURE")->has_pixels());
    EXPECT_FALSE(skin.get_image("NONE")->has_pixels());

    int16_t kept_constant = -1;
    EXPECT_EQ(skin.get_constant("MARGIN", "DEMO", &kept_constant), 12);
    EXPECT_EQ(kept_constant, 2);
    EXPECT_EQ(skin.get_constant("NONE", nullptr, &kept_constant), 0);
    EXPECT_EQ(kept_constant, 2); // kept only on a hit
    EXPECT_EQ(skin.get_constant("NUDGE", "DEMO"), -5);
}
TEST_F(SKIN_LOADING, KeysAndKeptIndexesAtTheirLimits)
{
    ASSERT_TRUE(load());
    GUI_SKIN& skin = get_gui_skin();
    // Prefix "" and no prefix both take the bare name.
    EXPECT_EQ(skin.get_colour("ACCENT", ""), 0xFF2060C0u);
    EXPECT_EQ(skin.get_colour("ACCENT", nullptr), 0xFF2060C0u);
    // A key over 255 characters names nothing: the fallback, the slot -1 (constants keep it).
    const std::string long_name(250, 'A');
    int32_t kept = 0;
    EXPECT_EQ(skin.get_colour(long_name.c_str(), "ACCENT", &kept), 0u);
    EXPECT_EQ(kept, -1);
    EXPECT_EQ(skin.get_style_set(std::string(300, 'L').c_str()).get_name(), nullptr);
    int16_t kept_constant = 2;
    EXPECT_EQ(skin.get_constant(long_name.c_str(), "DEMO_MARGIN"), 0);
    EXPECT_EQ(skin.get_constant("MARGIN", long_name.c_str(), &kept_constant), 0);
    EXPECT_EQ(kept_constant, 2);
    // The kept index of a picture record without a picture does not short-cut to it.
    int32_t kept_image = -1;
    EXPECT_FALSE(skin.get_image("MISSING_PICTURE", nullptr, &kept_image)->has_pixels());
    EXPECT_GE(kept_image, 0);
    EXPECT_FALSE(skin.get_image("MISSING_PICTURE", nullptr, &kept_image)->has_pixels());
}

TEST_F(SKIN_LOADING, FontSettingsOfTheSkin)
{
    IMAGE* screen = get_screen_image(0);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(load());
    EXPECT_EQ(static_cast<uint8_t>(screen->get_default_font_id()), get_gui_skin().get_font("DejaVuSans"));
    EXPECT_EQ(screen->get_default_glyph_width(), 12);
    // A font the skin lacks gives 255; a size of 0 or less leaves the screen's size.
    write_file(skin_path + "/defaults.cfg",
               "skin_version\n\t1\nfont_name\n\tnone\nfont_x_sz\n\t0\nfont_y_sz\n\t-3\n");
    ASSERT_TRUE(load(true));
    EXPECT_EQ(static_cast<uint8_t>(screen->get_default_font_id()), 255);
    EXPECT_EQ(screen->get_default_glyph_width(), 12);
    EXPECT_EQ(screen->get_default_glyph_height(), 12);
}
} // namespace
