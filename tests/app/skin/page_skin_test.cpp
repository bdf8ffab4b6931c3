// The shipped skin against the names of the main pages, the tables, the panels and the
// game screen (page_skin_manifest.txt): each is in the compiled skin with its kind and
// size, and the looks hold up where the pages draw them: grade colours apart and
// readable, icons and text inside their rows, recolouring templates that take the
// team colour exactly, and ballpark pictures that hold every marker and ball point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/skin/page_skin_manifest.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_ptm_font_info.h"
#include "gui/core/wm_ptm_image_info.h"
#include "gui/core/wm_style_set.h"
#include "model/world/park.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"

namespace page_skin_test
{
namespace fs = std::filesystem;
using namespace kwel_test;

// Each test gets its own freshly installed and loaded skin. The helpers below read it through the
// global get_gui_skin(), so they work only after SetUp has loaded it.
class PageSkinTest : public TEST_SKIN_GUI
{
  protected:
    void SetUp() override
    {
        TEST_SKIN_GUI::SetUp();
        shipped = install_shipped_skin(app_data);
        FOLDER config = folder_at(app_data + "/config");
        // The settings object takes its folder through its FOLDER base first, because init is
        // given only a file name.
        static_cast<FOLDER&>(settings) = config;
        settings.init("app", true);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to read a
        // skin that did not load.
        ASSERT_TRUE(get_gui_skin().load(SHIPPED_SKIN, &settings, false, nullptr, nullptr));
        manifest = read_page_skin_manifest();
        // The manifest reader returns an empty list when its file cannot be opened, and the loops
        // over the entries would then check nothing. This bound turns that into a failure.
        ASSERT_GT(manifest.size(), 200u);
    }
    WM_PTM_APP_INFO& skin() { return get_gui_skin().get_app_info(); }
    // An unknown name records a failure but does not stop the test: the caller gets a default
    // style set and can go on comparing without a null check.
    const WM_STYLE_SET& style(const std::string& name)
    {
        const WM_STYLE_SET* found = skin().find_style_set(name.c_str());
        EXPECT_NE(found, nullptr) << name;
        // Static because it is returned by reference and has to outlive the call.
        static const WM_STYLE_SET none;
        return found ? *found : none;
    }
    // Unlike style(), an unknown name is not reported here. The result is null and the caller has
    // to check it.
    const IMAGE* picture(const std::string& name)
    {
        const WM_PTM_IMAGE_INFO* info = skin().find_image(name.c_str());
        return info ? info->get_image() : nullptr;
    }

    std::string shipped;
    CONFIG_FILE settings;
    std::vector<MANIFEST_ENTRY> manifest;
};

// Maps each .ss file's name without extension to its full path, from all subfolders. Two files
// with the same stem would share one key, and the one visited last would win. Keys keep the case
// they have on disk, while the lookup uses lower case.
std::map<std::string, std::string> style_set_files(const std::string& skin_path)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(skin_path + "/style_sets"))
        if (entry.is_regular_file() && entry.path().extension() == ".ss")
            files[entry.path().stem().string()] = entry.path().string();
    return files;
}

std::string lower(std::string text)
{
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char above 127 can be.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(PageSkinTest, EveryManifestNameIsInTheSkinWithItsKindAndSize)
{
    // Problems are gathered and reported together at the end, so one run names every entry at
    // fault instead of stopping at the first.
    std::vector<std::string> problems;
    size_t authored_styles = 0, authored_pictures = 0;
    const std::map<std::string, std::string> files = style_set_files(shipped);
    CONFIG_FILE defaults;
    static_cast<FOLDER&>(defaults) = folder_at(shipped);
    defaults.init("defaults.cfg", true);
    char default_font[CONFIG_VALUE_LIMIT + 1] = {};
    ASSERT_TRUE(defaults.get_value(defaults, "font_name", default_font));
    // An entry whose kind is none of the four handled below is a problem too, so a misspelt kind
    // cannot skip its check unnoticed.
    for (const MANIFEST_ENTRY& entry : manifest)
    {
        const char* name = entry.name.c_str();
        if (entry.kind == "style")
        {
            // Counted before the lookup, so the totals at the end check the manifest's own
            // contents even when a style is missing from the skin. Adding an authored entry means
            // raising the expected total.
            authored_styles += entry.authored;
            if (skin().find_style_set(name) == nullptr)
            {
                problems.push_back("missing style set " + entry.name);
                continue;
            }
            // The font its file names is one the skin ships.
            const auto file = files.find(lower(entry.name));
            if (file == files.end())
            {
                problems.push_back("no .ss file for " + entry.name);
                continue;
            }
            CONFIG_FILE ss;
            static_cast<FOLDER&>(ss) = folder_at(fs::path(file->second).parent_path().string());
            ss.init(fs::path(file->second).filename().c_str(), true);
            // A style set without a font of its own takes the skin's default font.
            char font[CONFIG_VALUE_LIMIT + 1] = {};
            if (!ss.get_value(ss, "font_name", font) || font[0] == '\0')
                std::snprintf(font, sizeof font, "%s", default_font);
            // A font can be found by name and still carry the id 255, which counts here as not
            // having the font.
            if (skin().find_font(font) == nullptr || skin().find_font(font)->font_id == 255)
                problems.push_back(entry.name + " names the font " + font + ", which the skin lacks");
        }
        else if (entry.kind == "picture")
        {
            authored_pictures += entry.authored;
            const IMAGE* image = picture(entry.name);
            // A size written as "-" in the manifest stays -1 and is not compared. Only the width
            // decides this, so an entry needs both numbers or neither: a width with a height of
            // "-" would compare the height with -1 and be reported.
            if (image == nullptr || !image->has_pixels())
                problems.push_back("missing or undecodable picture " + entry.name);
            else if (entry.width > 0 &&
                     (image->get_width() != entry.width || image->get_height() != entry.height))
                problems.push_back("picture " + entry.name + " is " + std::to_string(image->get_width()) +
                                   " x " + std::to_string(image->get_height()) + ", drawn at " +
                                   std::to_string(entry.width) + " x " + std::to_string(entry.height));
        }
        else if (entry.kind == "constant")
        {
            if (skin().find_constant(name) == nullptr)
                problems.push_back("missing constant " + entry.name);
        }
        else if (entry.kind == "colour")
        {
            if (skin().find_colour(name) == nullptr)
                problems.push_back("missing colour " + entry.name);
        }
        else
            problems.push_back("manifest kind " + entry.kind + " of " + entry.name);
    }
    // The 22 style sets and 5 of the 14 prefixed ones came with the pages; 39 pictures
    // and the right arrow of the menus.
    EXPECT_EQ(authored_styles, 27u);
    EXPECT_EQ(authored_pictures, 40u);
    std::string report;
    for (const std::string& problem : problems)
        report += problem + "\n";
    EXPECT_TRUE(problems.empty()) << report;
}

// The rendered height of a style's text: the tallest ascent over the deepest descent of
// a line that holds both.
int32_t text_height(const WM_STYLE_SET& style)
{
    // The two extremes may come from different letters. With one glyph 9 above the line and 0
    // below, and another 7 above and 3 below, the result is 12, although neither glyph is taller
    // than 10.
    int32_t above = 0, below = 0;
    // A std::string rather than a bare literal, because a range loop over a literal would also
    // visit its terminating zero.
    for (const char c : std::string("MHgjy|(Q"))
    {
        const GLYPH_RECORD* glyph = get_cached_glyph(
            static_cast<int8_t>(style.font_id), static_cast<uint8_t>(c), style.font_x_sz, style.font_y_sz);
        // Glyphs that cannot be had are skipped, so a font that yields none gives a height of 0,
        // which the caller's lower bound on the height catches.
        if (glyph == nullptr)
            continue;
        above = std::max<int32_t>(above, glyph->top_bearing);
        below = std::max<int32_t>(below, glyph->bitmap_rows - glyph->top_bearing);
    }
    return above + below;
}

TEST_F(PageSkinTest, IconsFitTableRowsAndGridTextFitsProfileRows)
{
    GUI_SKIN& gui = get_gui_skin();
    const int32_t table_row = gui.get_constant("TABLE_DEFAULT_ROW_HEIGHT");
    const int32_t profile_row = gui.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    ASSERT_GT(table_row, 0);
    ASSERT_GT(profile_row, 0);
    int icons = 0;
    for (const MANIFEST_ENTRY& entry : manifest)
    {
        // rfind with position 0 can match only at the start of the name, so each comparison is a
        // prefix test.
        const std::string& n = entry.name;
        if (entry.kind == "picture" &&
            (n.rfind("PLAYER_STATUS_", 0) == 0 || n.rfind("PLAYER_MOOD_", 0) == 0 || n.rfind("NIS_", 0) == 0))
        {
            const IMAGE* image = picture(n);
            ASSERT_NE(image, nullptr) << n;
            EXPECT_LE(image->get_height(), table_row) << n;
            ++icons;
        }
    }
    // An exact count, so a prefix that stops matching cannot let the loop pass without checking
    // anything. It has to change when such icons are added to the manifest or removed.
    EXPECT_EQ(icons, 16);

    int rows = 0;
    // This walks the style sets of the loaded skin, not the manifest, so a grid, profile or table
    // style that the manifest does not list is measured as well.
    for (int32_t i = 0; i < skin().get_style_set_count(); ++i)
    {
        const WM_STYLE_SET* s = skin().get_style_set(i);
        // A style set may have no name, and a std::string must not be built from null. The empty
        // name matches none of the prefixes.
        const std::string n = s->get_name() ? s->get_name() : "";
        if (n.rfind("GRID_ENTRY", 0) != 0 && n.rfind("PANEL_PROFILE_ENTRY", 0) != 0 &&
            n.rfind("TABLE_CELL", 0) != 0)
            continue;
        // text_height casts the id to int8_t, which would turn 255 into -1, so the test stops
        // before measuring.
        ASSERT_NE(s->font_id, 255) << n;
        const int32_t height = text_height(*s);
        EXPECT_GT(height, 5) << n;
        // Negative gaps count as 0: a text height of 13 with gaps of 1 and -1 needs 14 pixels. The
        // smaller of the two row heights is the limit for all three families.
        EXPECT_LE(height + std::max<int16_t>(s->border_top_gap, 0) +
                      std::max<int16_t>(s->border_bottom_gap, 0),
                  std::min(profile_row, table_row))
            << n << " text " << height;
        ++rows;
    }
    EXPECT_GT(rows, 40);
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white; the alpha byte is
// ignored. Each channel is made linear before weighting, so a mid grey of 128 comes out near
// 0.216, not 0.5.
double luminance(COLOUR c)
{
    auto channel = [](uint32_t v)
    {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) +
           0.0722 * channel(c & 0xFF);
}

// The order of the arguments does not matter. Equal colours give 1, black on white gives 1.05 /
// 0.05 = 21. The 4.5 asked for below is the WCAG minimum for normal text: on white, 0x767676 just
// passes and 0x777777 just fails.
double contrast(COLOUR a, COLOUR b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(PageSkinTest, GradeFamiliesHaveFiveColoursAndHighlightedTwinsDiffer)
{
    const char* grades[] = {"VERY_HIGH", "HIGH", "MEDIUM", "LOW", "VERY_LOW"};
    for (const char* family :
         {"GRID_ENTRY_", "TABLE_CELL_", "TABLE_CELL_HIGHLIGHTED_", "PANEL_PROFILE_ENTRY_"})
    {
        // The set drops duplicates, so a size of 5 means that no two grades share a colour.
        std::set<COLOUR> colours;
        for (const char* grade : grades)
            colours.insert(style(std::string(family) + grade + "_VALUE").fg_colour);
        EXPECT_EQ(colours.size(), 5u) << family;
    }
    for (const char* grade : {"VERY_HIGH", "HIGH", "MEDIUM", "LOW", "VERY_LOW", "NO"})
    {
        const WM_STYLE_SET& plain = style(std::string("TABLE_CELL_") + grade + "_VALUE");
        const WM_STYLE_SET& lit = style(std::string("TABLE_CELL_HIGHLIGHTED_") + grade + "_VALUE");
        // A difference in either colour is enough. "NO" is checked here as a sixth grade, though
        // it is not part of the five-colour scale.
        EXPECT_TRUE(plain.bg_colour != lit.bg_colour || plain.fg_colour != lit.fg_colour) << grade;
    }
    // One scale: the grid, table and profile grades share their colours.
    for (const char* grade : grades)
    {
        // The grid's colour is the reference for the other two families. The highlighted table
        // cells are left out, so they may use shades of their own.
        const COLOUR grid = style(std::string("GRID_ENTRY_") + grade + "_VALUE").fg_colour;
        EXPECT_EQ(style(std::string("TABLE_CELL_") + grade + "_VALUE").fg_colour, grid) << grade;
        EXPECT_EQ(style(std::string("PANEL_PROFILE_ENTRY_") + grade + "_VALUE").fg_colour, grid) << grade;
    }
}

TEST_F(PageSkinTest, AuthoredStyleSetsWithABackgroundReadAgainstIt)
{
    int opaque = 0;
    for (const MANIFEST_ENTRY& entry : manifest)
    {
        if (entry.kind != "style" || !entry.authored)
            continue;
        const WM_STYLE_SET& s = style(entry.name);
        // With a background that is not fully opaque, what lies behind shows through, so there is
        // no fixed colour to measure against.
        if ((s.bg_colour >> 24) != 0xFF)
            continue;
        ++opaque;
        EXPECT_GE(contrast(s.fg_colour, s.bg_colour), 4.5) << entry.name;
    }
    EXPECT_GE(opaque, 8); // the six highlighted grades, the slider, the play-by-play
    // The plain grade colours read on the tables' white rows too.
    for (const char* grade : {"VERY_HIGH", "HIGH", "MEDIUM", "LOW", "VERY_LOW", "NO"})
        EXPECT_GE(contrast(style(std::string("TABLE_CELL_") + grade + "_VALUE").fg_colour, 0xFFFFFFFFu), 4.5)
            << grade;
}

TEST_F(PageSkinTest, RecolouringTemplatesHoldWeightsAndAPureRedBand)
{
    for (const char* name : {"PLAYER_ATTACKING_TEXT", "PLAYER_ATTACKING_TEXT_NO_PICTURE",
                             "PLAYER_DEFENDING_TEXT", "PLAYER_DEFENDING_TEXT_NO_PICTURE"})
    {
        const IMAGE* image = picture(name);
        ASSERT_NE(image, nullptr) << name;
        // Among visible pixels, over counts channel sums above 255, and smoothed counts any red
        // that is not pure. So (0, 128, 127) passes both, (200, 40, 15) is smoothed only, and
        // (128, 128, 0) with its sum of 256 is both.
        int band = 0, over = 0, smoothed = 0;
        for (int16_t y = 0; y < image->get_height(); ++y)
            for (int16_t x = 0; x < image->get_width(); ++x)
            {
                const COLOUR p = image->get_pixel(x, y);
                const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                over += (p >> 24) != 0 && r + g + b > 255;
                band += (p >> 24) == 0xFF && r == 255 && g == 0 && b == 0;
                smoothed += (p >> 24) != 0 && r != 0 && !(r == 255 && g == 0 && b == 0);
            }
        EXPECT_EQ(over, 0) << name;
        EXPECT_EQ(smoothed, 0) << name;
        // A fully transparent picture would also have no faulty pixels, so the band has to be
        // there in quantity.
        EXPECT_GT(band, 1000) << name;
    }
}

// The two default ballpark pictures hold every marker (171 x 53 at its stored corner)
// and every ball point of the default geometry of their surface.
TEST(DefaultBallparks, AreFullSizeAndHoldEveryMarkerAndBallPoint)
{
    constexpr int16_t width = 640, height = 480, card_w = 171, card_h = 53;
    for (const bool turf : {false, true})
    {
        const char* file = turf ? "default_turf.jpg" : "default_grass.jpg";
        FOLDER folder = folder_at(source_folder() + "/data/ballparks");
        IMAGE image;
        ASSERT_TRUE(image.load_jpeg_file(&folder, file)) << file;
        EXPECT_EQ(image.get_width(), width) << file;
        EXPECT_EQ(image.get_height(), height) << file;

        PARK park;
        park.turf = turf;
        park.set_default_geometry(false);
        std::vector<std::pair<std::string, std::pair<int16_t, int16_t>>> cards = {
            {"left-handed batter", {park.batter_left_x, park.batter_left_y}},
            {"right-handed batter", {park.batter_right_x, park.batter_right_y}}};
        for (int32_t base = 0; base < PARK_BASES; ++base)
            cards.push_back({"runner " + std::to_string(base + 1), {park.bases_x[base], park.bases_y[base]}});
        // Slot 0 is not checked. The label built here is compared with "fielder 2" below to allow
        // the overhang, so the two texts must stay in step.
        for (int32_t position = 1; position < PARK_POSITION_SLOTS; ++position)
            cards.push_back({"fielder " + std::to_string(position),
                             {park.positions_x[position], park.positions_y[position]}});
        for (const auto& [who, at] : cards)
        {
            EXPECT_GE(at.first, 0) << who;
            EXPECT_GE(at.second, 0) << who;
            // The stored point is the marker's top-left corner. The largest x that fits is 469, as
            // 469 + 171 = 640, and the largest y is 427, as 427 + 53 = 480.
            EXPECT_LE(at.first + card_w, width) << who << " on " << file;
            // The catcher's stored corner (y 430) lets his marker overhang the bottom
            // by three rows; the marker is drawn clipped. Every other marker fits.
            EXPECT_LE(at.second + card_h, height + (who == "fielder 2" ? 3 : 0)) << who << " on " << file;
        }
        for (int32_t code = 0; code < PARK_HIT_LOCATIONS; ++code)
        {
            // A ball point is a single pixel, so the upper bounds are strict: x goes to 639 and y
            // to 479.
            EXPECT_TRUE(park.ball_location_x[code] >= 0 && park.ball_location_x[code] < width) << code;
            EXPECT_TRUE(park.ball_location_y[code] >= 0 && park.ball_location_y[code] < height) << code;
        }
    }
}

// A file that cannot be opened reads as empty, so a missing checked-in file shows up as different
// from any fresh file with content.
std::string file_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The skin script run afresh into an empty folder writes exactly the checked-in files:
// the pictures are reproducible byte for byte, and nobody edited a generated file by
// hand or forgot to run the script.
TEST(SkinScript, AFreshRunWritesTheCheckedInFilesByteForByte)
{
    if (access("/usr/bin/python3", X_OK) != 0)
        GTEST_SKIP() << "no /usr/bin/python3";
    const std::string out = make_temp_folder("skin_script");
    const std::string script = source_folder() + "/scripts/make_skin.py";
    std::vector<std::string> env_text;
    // An inherited KWEL_SKIN_DATA is dropped so that the script sees only the value added below.
    // The prefix is 15 characters long with its equals sign.
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "KWEL_SKIN_DATA=", 15) != 0)
            env_text.emplace_back(*e);
    env_text.push_back("KWEL_SKIN_DATA=" + out);
    // The pointers are taken only once env_text is complete, since a later push_back could move
    // the strings. env_text must stay alive and unchanged until the spawn.
    std::vector<char*> env;
    for (std::string& text : env_text)
        env.push_back(text.data());
    env.push_back(nullptr);
    char python[] = "/usr/bin/python3";
    std::vector<char*> argv = {python, const_cast<char*>(script.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is discarded. Standard error is left alone, so a Python traceback still
    // appears in the test's output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, not -1 with errno set, so 0 is the only
    // success.
    ASSERT_EQ(posix_spawn(&pid, python, &actions, nullptr, argv.data(), env.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A script killed by a signal fails here just like one with a non-zero exit code, so partial
    // output is never compared.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const fs::path data = fs::path(source_folder()) / "data";
    size_t compared = 0;
    std::vector<std::string> differ;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out))
    {
        if (!entry.is_regular_file())
            continue;
        // The output folder mirrors the data folder: ballparks/default_turf.jpg in one is compared
        // with the same relative path in the other.
        const fs::path relative = fs::relative(entry.path(), out);
        ++compared;
        if (file_bytes(entry.path()) != file_bytes(data / relative))
            differ.push_back(relative.string());
    }
    // Nothing the script no longer writes stays behind in the skin or the ballparks.
    for (const char* written : {"skins/vorn modern", "ballparks"})
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data / written))
        {
            // The opposite direction, from checked-in to fresh. skin.bin and .ttf files are
            // exempt, so they may stand in these folders without the script writing them.
            const fs::path relative = fs::relative(entry.path(), data);
            if (entry.is_regular_file() && entry.path().filename() != "skin.bin" &&
                entry.path().extension() != ".ttf" && !fs::exists(fs::path(out) / relative))
                differ.push_back(relative.string() + " (not written by the script)");
        }
    // Guards against a script that exits with 0 but writes little or nothing, which would leave
    // the first loop with nothing to compare.
    EXPECT_GT(compared, 600u);
    std::string report;
    for (const std::string& path : differ)
        report += path + "\n";
    EXPECT_TRUE(differ.empty()) << differ.size() << " files differ:\n" << report;
}
} // namespace page_skin_test
