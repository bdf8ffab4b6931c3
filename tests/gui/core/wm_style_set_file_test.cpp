// Style sets in their ".ss" text form: written and read back whole, the rules of each
// key (required, optional, not a number, older names, "$HERE"), and the compiler's
// rewrite mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "code/config_file.h"
#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/test_skin.h"
#include "platform/byte_buffer_device.h"

namespace
{
using kwel_test::read_file;
using kwel_test::write_file;

// The stored record of a style set: equal records mean equal style sets.
std::vector<uint8_t> record_of(WM_STYLE_SET& style)
{
    // Compares through the binary form, so two style sets that differ only in something the record
    // does not store count as equal.
    kwel_test::BYTE_BUFFER_DEVICE d;
    EXPECT_TRUE(style.put_to_data_device(&d));
    return d.bytes;
}

// Gives the tests a compiled test skin and a current folder, styles, against which read and write
// resolve both the file name and "$HERE". Both pass the app info along with a font lookup, since
// the text form stores fonts by name while the style set holds an id.
class STYLE_SET_FILE : public kwel_test::TEST_SKIN_GUI
{
  protected:
    void SetUp() override
    {
        // The base class has to run first, because it provides the skin folder that is compiled
        // here.
        TEST_SKIN_GUI::SetUp();
        app = std::make_unique<WM_PTM_APP_INFO>();
        app->compile(skin_folder());
        styles = skin_folder();
        ASSERT_TRUE(styles.enter("style_sets"));
    }
    void TearDown() override
    {
        // The app info is released while the test GUI is still up, before the base class takes
        // that down.
        app.reset();
        TEST_SKIN_GUI::TearDown();
    }
    // Reads the file of that name from the style_sets folder.
    bool read(const char* name, WM_STYLE_SET* style)
    {
        CONFIG_FILE file;
        // Assigns only the FOLDER part of the config file, which tells init where the name is to
        // be looked up.
        static_cast<FOLDER&>(file) = styles;
        file.init(name, true);
        return style->read_from_config_file(&file, font_id_of_name, app.get(), styles);
    }
    bool write(const char* name, WM_STYLE_SET* style)
    {
        CONFIG_FILE file;
        static_cast<FOLDER&>(file) = styles;
        file.init(name, true);
        return style->write_to_config_file(&file, font_name_of_id, app.get(), styles);
    }
    // A style file of the required keys, with some keys replaced, added or (value
    // null) left out.
    std::string style_text(const std::map<std::string, const char*>& changes)
    {
        std::vector<std::pair<std::string, std::string>> keys = {
            {"name", "TEST"}, {"image_filename", ""}, {"image_path", "$HERE/../images"}, {"shading_type", "2"},
            {"fg_colour", "#FF010203"}, {"bg_colour", "#FF040506"}, {"fading_colour", "#00000000"},
            {"highlight_colour", "#FF070809"}, {"highlight_text_colour", "#FF0A0B0C"}, {"active_colour", "#FF0D0E0F"},
            {"visible", "1"}, {"shading_flags", "15"}, {"font_id", "-1"}, {"font_x_sz", "11"}, {"font_y_sz", "13"},
            {"border_left_gap", "1"}, {"border_right_gap", "2"}, {"border_top_gap", "3"}, {"border_bottom_gap", "4"},
            {"cell_left_gap", "5"}, {"cell_right_gap", "6"}, {"cell_top_gap", "7"}, {"cell_bottom_gap", "8"},
            {"x_spacing", "9"}, {"y_spacing", "10"}, {"scrollbar_button_width", "11"},
            {"scrollbar_slider_width", "12"}, {"grid_scrollbar_width", "13"}, {"grid_two_tone_value", "14"}};
        std::string text = "# made by the test\n";
        for (const auto& [key, value] : keys)
        {
            // A key without a change keeps its default; one with a null value matches neither
            // branch and so vanishes from the text. For example, {"active_colour", nullptr} gives
            // a file with no active_colour key.
            auto change = changes.find(key);
            if (change == changes.end())
                text += key + "\n\t" + value + "\n";
            else if (change->second)
                text += key + "\n\t" + change->second + "\n";
        }
        // Adds the keys that are not in the required list, such as drawing_flags, after the
        // others. They come in the map's alphabetical order, not in the order the test wrote them.
        for (const auto& [key, value] : changes)
        {
            bool known = false;
            for (const auto& k : keys)
                known = known || k.first == key;
            if (!known && value)
                text += key + "\n\t" + value + "\n";
        }
        return text;
    }

    std::unique_ptr<WM_PTM_APP_INFO> app;
    // Read and write use whatever this holds at the time of the call, which lets a test move to
    // another folder by assigning it.
    FOLDER styles;
};

TEST_F(STYLE_SET_FILE, WrittenAndReadBackGivesTheSameStyleSet)
{
    WM_STYLE_SET source;
    // Starts from a real style of the skin, so the source already has an image path that lies in
    // the skin.
    ASSERT_TRUE(read("panel.ss", &source));
    source.set_name("Written");
    source.shading_type = 7;
    source.fg_colour = 0x11223344u;
    source.active_text_colour = 0x55667788u;
    source.underline_colour = 0x99AABBCCu;
    source.visible = 0;
    source.style_flags = 0x0C0FFFFFu; // every named bit
    source.extended_flags = 0x03FFFFFFu;
    source.retain_flags = 0x5A;
    source.shading_flags = 0xFFFF;
    source.font_id = 20;
    // The negative size here and the -300 below check that signs survive the text form.
    source.font_x_sz = -1;
    source.grid_two_tone_value = -300;
    ASSERT_TRUE(write("written.ss", &source));
    const std::string text = read_file(skin_path + "/style_sets/written.ss");
    // The writer turns the stored path into one relative to the file's folder; reading turns it
    // back into the "$APPDATA" form checked below.
    EXPECT_NE(text.find("image_path\n\t$HERE/../images\n"), std::string::npos);
    EXPECT_NE(text.find("font_name\n\tDejaVuSans-Bold\n"), std::string::npos);
    EXPECT_NE(text.find("fg_colour\n\t#11223344\n"), std::string::npos);

    WM_STYLE_SET back;
    ASSERT_TRUE(read("written.ss", &back));
    EXPECT_STREQ(back.image_path, "$APPDATA/skins/test/images");
    // Reading the text also makes the images available, not just the path to them.
    EXPECT_NE(back.get_state_image(WM_STATE_NORMAL), nullptr);
    EXPECT_EQ(record_of(back), record_of(source));
}

TEST_F(STYLE_SET_FILE, UnsetFontIsWrittenAsMinusOneAndReadAs255)
{
    WM_STYLE_SET source;
    source.set_image_path("$APPDATA/skins/test/images");
    ASSERT_TRUE(write("plain.ss", &source));
    EXPECT_NE(read_file(skin_path + "/style_sets/plain.ss").find("font_id\n\t-1\n"), std::string::npos);
    WM_STYLE_SET back;
    // Set to a real id beforehand, so that 255 afterwards can only come from the file's -1.
    back.font_id = 3;
    ASSERT_TRUE(read("plain.ss", &back));
    EXPECT_EQ(back.font_id, 255);
    EXPECT_EQ(record_of(back), record_of(source));
}

TEST_F(STYLE_SET_FILE, KeyRules)
{
    constexpr COLOUR unset = COLOUR_INVISIBLE;
    struct CASE
    {
        const char* what;
        std::map<std::string, const char*> changes;
        bool reads;
        uint32_t style_flags;
        uint32_t extended_flags;
        uint8_t font_id;
    };
    // The number 196613 is 0x30005: its low 16 bits, 5, become the style flags and its high 16
    // bits, 3, the extended flags. A single flag key then overrides its own bit, so
    // ssf_draw_border 0 turns 5 into 4, while "yes" is not a number and leaves the bit alone. Flag
    // 256 counts as clear because its low byte is 0. A font name outranks font_id even when the
    // skin lacks it: the result is then 255 and not 3.
    const CASE cases[] = {
        {"required keys only", {}, true, 0, 0, 255},
        {"drawing flags split", {{"drawing_flags", "196613"}}, true, 5, 3, 255},
        {"single flag beats drawing flags", {{"drawing_flags", "196613"}, {"ssf_draw_border", "0"}}, true, 4, 3, 255},
        {"new name beats old name", {{"ssf_left_arrow", "1"}, {"ssef_left_arrow", "0"}}, true, 0, 0, 255},
        {"old name alone", {{"ssf_left_arrow", "1"}}, true, 0, ssef_left_arrow, 255},
        {"flag 256 is clear", {{"ssf_hfading", "256"}}, true, 0, 0, 255},
        {"optional flag not a number", {{"drawing_flags", "1"}, {"ssf_draw_border", "yes"}}, true, 1, 0, 255},
        {"font name the skin lacks", {{"font_id", "3"}, {"font_name", "Nothing"}}, true, 0, 0, 255},
        {"font name of the skin", {{"font_id", "3"}, {"font_name", "DejaVuSans"}}, true, 0, 0, 19},
        {"font id only", {{"font_id", "3"}}, true, 0, 0, 3},
        {"required number missing", {{"grid_two_tone_value", nullptr}}, false, 0, 0, 255},
        {"required number not a number", {{"shading_type", "abc"}}, false, 0, 0, 255},
        {"required colour missing", {{"active_colour", nullptr}}, false, 0, 0, 255},
        {"image path missing", {{"image_path", nullptr}}, false, 0, 0, 255},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        write_file(skin_path + "/style_sets/case.ss", style_text(c.changes));
        // A fresh style set for each case, so that a value from the previous file cannot hide a
        // missing one.
        WM_STYLE_SET style;
        EXPECT_EQ(read("case.ss", &style), c.reads);
        EXPECT_EQ(style.style_flags, c.style_flags);
        // After a failed read only the style flags are checked; the other fields are not compared.
        if (!c.reads)
            continue;
        EXPECT_EQ(style.extended_flags, c.extended_flags);
        // The test files have no retain keys, so this is the value a style set has without them.
        EXPECT_EQ(style.retain_flags, 0xEE);
        EXPECT_EQ(style.font_id, c.font_id);
        EXPECT_STREQ(style.get_name(), "TEST");
        EXPECT_EQ(style.shading_type, 2);
        EXPECT_EQ(style.fg_colour, 0xFF010203u);
        EXPECT_EQ(style.active_colour, 0xFF0D0E0Fu);
        // These colours are optional and absent from the file, and must come out as unset rather
        // than make the read fail.
        for (COLOUR colour : {style.active_text_colour, style.mouse_over_colour, style.mouse_over_text_colour,
                              style.flashing_colour, style.flashing_text_colour, style.underline_colour})
            EXPECT_EQ(colour, unset);
        EXPECT_EQ(style.font_y_sz, 13);
        EXPECT_EQ(style.grid_two_tone_value, 14);
    }
}

TEST_F(STYLE_SET_FILE, ImagePathMustLieInsideAppData)
{
    struct CASE
    {
        const char* value;
        const char* stored;
    };
    // "$HERE" is three folders below $APPDATA (skins, test, style_sets), so three steps up would
    // still reach $APPDATA itself and the fourth leaves it.
    const CASE cases[] = {
        {"$HERE/../images", "$APPDATA/skins/test/images"},
        {"$HERE", "$APPDATA/skins/test/style_sets"},
        {"$APPDATA/skins/test/images", "$APPDATA/skins/test/images"},
        {"$HERE/../../../..", ""},     // above $APPDATA
        {"$HERE/../../../../etc", ""}, // and down somewhere else
        {"$APPDATA/../..", ""},        // steps up are not allowed outside "$HERE"
        {"$NO_SUCH_VARIABLE/x", ""},
        {"/etc", ""},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.value);
        write_file(skin_path + "/style_sets/case.ss",
                   style_text({{"image_path", c.value}}));
        WM_STYLE_SET style;
        // A refused path does not fail the read: the style set loads with an empty image path.
        // That differs from a missing image_path key, which does fail.
        EXPECT_TRUE(read("case.ss", &style));
        EXPECT_STREQ(style.image_path, c.stored);
    }
}

TEST_F(STYLE_SET_FILE, RewriteModeWritesTheNormalFormInPlace)
{
    // A folder of its own, one level down like the skin's, so "$HERE/../images" still
    // names a folder of the skin.
    const std::string folder = skin_path + "/rewrite";
    write_file(folder + "/old.ss",
               style_text({{"name", "OLD"}, {"drawing_flags", "196613"}, {"ssf_left_arrow", "1"}}));
    // From here on read() looks in the new folder and resolves "$HERE" against it.
    styles = kwel_test::folder_at(folder);
    WM_STYLE_SET before;
    ASSERT_TRUE(read("old.ss", &before));

    // Drops the style sets gathered when the skin was compiled, then scans only this folder; the
    // second argument of the scan turns the rewriting on.
    app->reset_style_sets(0);
    app->scan_style_sets(styles, true);
    app->sort_style_sets();
    ASSERT_NE(app->find_style_set("OLD"), nullptr);

    const std::string text = read_file(folder + "/old.ss");
    // Every key the file had, with the writer's keys after them; comments go.
    EXPECT_EQ(text.find("# made by the test"), std::string::npos);
    // The file's own keys stay in front, and the single flags the writer adds come after them.
    EXPECT_LT(text.find("drawing_flags"), text.find("ssf_draw_border"));
    EXPECT_NE(text.find("ssef_grid_dont_shorten_scrollbar\n\t0\n"), std::string::npos);
    WM_STYLE_SET after;
    ASSERT_TRUE(read("old.ss", &after));
    // The rewritten file still holds drawing_flags and the old arrow name next to the new single
    // keys. Since the newer keys take precedence and carry the same settings, the meaning has to
    // stay the same.
    EXPECT_EQ(record_of(after), record_of(before));
    // No temporary file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}
} // namespace
