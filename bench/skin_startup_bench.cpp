// Skin start-up for a skin the size of the program's: 150 style sets (30 of them with
// nine-piece frames), 100 pictures, 100 constants, 50 colours and two fonts. Compiling
// the folder (and writing skin.bin, as the loader does) against reading skin.bin with
// its image cache. The same two for the shipped skin "vorn modern" of data/skins, and
// a full repaint at 1280 x 1024 of a demo page in its page looks: grade rows, table
// rows with status and mood icons, stars, trading cards and team-coloured markers.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_shipped_skin.h"
#include "code/config_file.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_image.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/window.h"

namespace
{
namespace fs = std::filesystem;

constexpr int frames = 10;           // nine pieces each: 90 pictures
constexpr int plain_pictures = 10;   // plus ten single pictures
// Style sets outnumber frames on purpose: sets 0, 10 and 20 all name frame_0, so a load meets
// several sets that refer to the same pieces.
constexpr int style_sets = 150;
constexpr int framed_style_sets = 30;
constexpr int constants = 100;
constexpr int colours = 50;

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read as soon as this returns. An existing file is replaced. Binary mode keeps the newlines
// exactly as given.
void write_text(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A 32 x 32 picture of one colour, written through the program's own PNG writer.
void write_picture(const std::string& folder, const std::string& name, COLOUR colour)
{
    IMAGE picture(32, 32);
    picture.clear(colour, true);
    FOLDER f;
    f.set_from_absolute_path(folder.c_str());
    picture.save_png_file(&f, name.c_str());
}

// Fills one .ss file as pairs of lines, a key and then its value behind a tab. Only the name,
// frame, shading type, foreground colour, font and justification vary with n; the rest is the same
// in every set, so parsing cost stays even over the 150 files.
std::string style_text(int n)
{
    // A framed set gets only the stem of its pictures: set 23 names "frame_3", while make_skin
    // writes the pieces as "frame_3_top_left.png" and so on. Sets from 30 up get an empty value
    // line.
    const bool framed = n < framed_style_sets;
    char text[2048];
    // The temporary string behind c_str() lives until the whole call is done, so the pointer is
    // valid while it is formatted. The colour is worked out left to right, (n * 4099) % 0xFFFFFF:
    // set 149 gives 610751, written as #FF0951BF. Keys added here must still fit in the buffer,
    // because snprintf cuts longer text without an error.
    std::snprintf(text, sizeof(text),
                  "name\n\tSTYLE_%03d\nimage_filename\n\t%s\nimage_path\n\t$HERE/../images\nshading_type\n\t%d\n"
                  "fg_colour\n\t#FF%06X\nbg_colour\n\t#FFE0E0E0\nfading_colour\n\t#00000000\n"
                  "highlight_colour\n\t#FF3060C0\nhighlight_text_colour\n\t#FFFFFFFF\nactive_colour\n\t#FF2060C0\n"
                  "visible\n\t1\nshading_flags\n\t15\nfont_id\n\t-1\nfont_x_sz\n\t12\nfont_y_sz\n\t12\n"
                  "font_name\n\t%s\nborder_left_gap\n\t2\nborder_right_gap\n\t2\nborder_top_gap\n\t2\n"
                  "border_bottom_gap\n\t2\ncell_left_gap\n\t-1\ncell_right_gap\n\t-1\ncell_top_gap\n\t-1\n"
                  "cell_bottom_gap\n\t-1\nx_spacing\n\t1\ny_spacing\n\t1\nscrollbar_button_width\n\t15\n"
                  "scrollbar_slider_width\n\t10\ngrid_scrollbar_width\n\t15\ngrid_two_tone_value\n\t20\n"
                  "ssf_draw_border\n\t1\nssf_left_justify_text\n\t%d\n",
                  n, framed ? ("frame_" + std::to_string(n % frames)).c_str() : "", n % 7, n * 4099 % 0xFFFFFF,
                  n % 2 ? "DejaVuSans-Bold" : "DejaVuSans", n % 2);
    return text;
}

// Builds the skin under root/skins/big and points $APPDATA at root.
void make_skin(const std::string& root)
{
    const std::string skin = root + "/skins/big";
    // The folders have to exist before anything below writes into them, since opening a file for
    // output does not create its folder.
    for (const char* sub : {"fonts", "style_sets", "images", "constants", "colours"})
        fs::create_directories(skin + "/" + sub);
    // The fonts come from the system's DejaVu folder, and copy_file throws if they are not
    // installed there. Their file stems are the font names that defaults.cfg and the style sets
    // use.
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        fs::copy_file(std::string("/usr/share/fonts/truetype/dejavu/") + font, skin + "/fonts/" + font,
                      fs::copy_options::overwrite_existing);
    write_text(skin + "/defaults.cfg", "skin_version\n\t1\nfont_name\n\tDejaVuSans\nfont_x_sz\n\t12\nfont_y_sz\n\t12\n");
    std::string images = "# pictures\n";
    const char* pieces[] = {"top_left", "top_mid", "top_right", "mid_left", "mid_mid",
                            "mid_right", "bottom_left", "bottom_mid", "bottom_right"};
    // Runs on through all frames, so piece names and colours do not repeat from one frame to the
    // next. The second piece of frame 2 has count 19: it is PIECE_19 with colour 0xFF00CB6F. The
    // largest product, 89 * 2741, stays below 24 bits and leaves the alpha byte alone.
    int count = 0;
    for (int f = 0; f < frames; ++f)
        for (const char* piece : pieces)
        {
            const std::string name = "frame_" + std::to_string(f) + "_" + piece;
            write_picture(skin + "/images", name + ".png", 0xFF000000u | static_cast<COLOUR>(count * 2741));
            images += "PIECE_" + std::to_string(count++) + "\n\t" + name + ".png\n";
        }
    for (int p = 0; p < plain_pictures; ++p)
    {
        const std::string name = "picture_" + std::to_string(p);
        write_picture(skin + "/images", name + ".png", 0xFF000000u | static_cast<COLOUR>(p * 977));
        images += "PICTURE_" + std::to_string(p) + "\n\t" + name + ".png\n";
    }
    write_text(skin + "/images/images.cfg", images);
    for (int n = 0; n < style_sets; ++n)
        write_text(skin + "/style_sets/style_" + std::to_string(n) + ".ss", style_text(n));
    std::string text;
    for (int n = 0; n < constants; ++n)
        text += "CONSTANT_" + std::to_string(n) + "\n\t" + std::to_string(n * 3) + "\n";
    write_text(skin + "/constants/layout.cfg", text);
    text.clear();
    // The decimal digits of 100000 + n are used as the six hex digits after the alpha: COLOUR_7
    // becomes #FF100007. Starting at 100000 keeps the number six digits wide without padding.
    for (int n = 0; n < colours; ++n)
        text += "COLOUR_" + std::to_string(n) + "\n\t#FF" + std::to_string(100000 + n) + "\n";
    write_text(skin + "/colours/colours.cfg", text);
}

// Owns a temporary root folder and the process-wide font, window and skin state for one call of a
// benchmark function. The library may call such a function several times while it settles the
// iteration count, so each call builds everything anew and must leave nothing behind. Construction
// and destruction lie outside the timed loop.
struct BIG_SKIN
{
    BIG_SKIN()
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/kwel_skin_bench_XXXXXX";
        root = mkdtemp(pattern);
        setenv("HOME", root.c_str(), 1);
        init_font_system();
        open_headless_screen(800, 600);
        make_skin(root);
        FOLDER app_data;
        app_data.set_from_absolute_path(root.c_str());
        set_path_variable("$APPDATA", app_data);
        // Assigns only the FOLDER base of the settings, and does so before init runs with the
        // file's name.
        static_cast<FOLDER&>(settings) = app_data;
        settings.init("app", true);
    }
    // Skin, image cache, window and fonts are global and would otherwise carry over into the next
    // benchmark. The folder is deleted last, once they have been let go; root and settings are
    // members and outlive this body.
    ~BIG_SKIN()
    {
        reset_gui_skin();
        reset_skin_database_state();
        get_image_cache().free_all();
        reset_window_state();
        close_font_system();
        fs::remove_all(root);
    }
    // With force the folder is compiled again even if skin.bin exists; without it skin.bin can be
    // used.
    bool load(bool force) { return get_gui_skin().load("big", &settings, force, nullptr, nullptr); }

    std::string root;
    CONFIG_FILE settings;
};

// What a start does when the version changed: scan, parse and decode the whole folder,
// then write skin.bin with the image cache.
void BM_SkinStartupCompiling(benchmark::State& state)
{
    BIG_SKIN skin;
    for (auto _ : state)
        if (!skin.load(true))
            state.SkipWithError("load failed");
    state.counters["style_sets"] = get_gui_skin().get_app_info().get_style_set_count();
    state.counters["images"] = get_gui_skin().get_app_info().get_image_count();
}
BENCHMARK(BM_SkinStartupCompiling)->Unit(benchmark::kMillisecond);

// Every later start: read skin.bin, pictures from its cache.
void BM_SkinStartupReadingSkinBin(benchmark::State& state)
{
    BIG_SKIN skin;
    // Writes the skin.bin that the timed loop reads; this compile is not timed.
    skin.load(true);
    for (auto _ : state)
        if (!skin.load(false) || !get_gui_skin().get_app_info().is_loaded())
            state.SkipWithError("skin.bin was not read");
    state.counters["style_sets"] = get_gui_skin().get_app_info().get_style_set_count();
    // Counts skin.bin alone, without the image cache beside it.
    state.counters["bytes"] =
        static_cast<double>(fs::file_size(skin.root + "/skins/big/skin.bin"));
}
BENCHMARK(BM_SkinStartupReadingSkinBin)->Unit(benchmark::kMillisecond);

void BM_ShippedSkinCompiling(benchmark::State& state)
{
    SHIPPED_SKIN skin;
    for (auto _ : state)
        if (!skin.load(true))
            state.SkipWithError("load failed");
    state.counters["style_sets"] = get_gui_skin().get_app_info().get_style_set_count();
    state.counters["images"] = get_gui_skin().get_app_info().get_image_count();
}
BENCHMARK(BM_ShippedSkinCompiling)->Unit(benchmark::kMillisecond);

void BM_ShippedSkinReadingSkinBin(benchmark::State& state)
{
    // Same scheme as for the big skin: one untimed compile, then timed reads.
    SHIPPED_SKIN skin;
    skin.load(true);
    for (auto _ : state)
        if (!skin.load(false) || !get_gui_skin().get_app_info().is_loaded())
            state.SkipWithError("skin.bin was not read");
    state.counters["bytes"] = static_cast<double>(fs::file_size(skin.root + "/skins/vorn modern/skin.bin"));
}
BENCHMARK(BM_ShippedSkinReadingSkinBin)->Unit(benchmark::kMillisecond);

// Makes a widget of the source's size with its own image filled from it, because the demo page
// also passes a local picture that ends with its loop pass. The source must not be null.
WM_IMAGE* skin_picture_at(int16_t x, int16_t y, const IMAGE* source)
{
    auto* image = new WM_IMAGE(x, y, source->get_width(), source->get_height(), true, nullptr, 0, 0, 0);
    image->image.copy_from(*source);
    return image;
}

// The whole screen repainted: 40 grid rows of five grades, 40 highlighted table rows
// with a status and a mood icon and three and a half stars, four trading cards and
// eight fielders' markers recoloured in team colours.
void BM_ShippedSkinDemoPage(benchmark::State& state)
{
    SHIPPED_SKIN skin;
    if (!skin.load(false))
    {
        state.SkipWithError("load failed");
        return;
    }
    constexpr int16_t width = 1280, height = 1024;
    reset_window_state();
    open_headless_screen(width, height);
    GUI_SKIN& gui = get_gui_skin();
    auto manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
    manager->backgrounds[0].set_size(width, height);
    manager->backgrounds[0].clear(0xFF000000u, true);
    WM_MANAGER* area = manager->get_area_container(2);
    // WM_SCRIPT takes its two corners, hence width - 1 and height - 1, whereas WM_IMAGE takes a
    // position and a size.
    area->add_object(new WM_SCRIPT(0, 0, width - 1, height - 1, gui.get_style_set("WHITE_BACKGROUND"), ""), false);
    const char* grades[] = {"VERY_HIGH", "HIGH", "MEDIUM", "LOW", "VERY_LOW"};
    const char* team_colours[] = {"TEAM_COLOR_RED_3", "TEAM_COLOR_BLUE_2", "TEAM_COLOR_GREEN_2", "TEAM_COLOR_GOLD_1"};
    // Starts at 1 for the background script. Forty rows of 12, four cards and eight markers of two
    // pictures each bring it to 501.
    int objects = 1;
    for (int row = 0; row < 40; ++row)
    {
        // The last row starts at 975 and ends at 992, so all 40 fit in the height of 1024.
        const auto y = static_cast<int16_t>(row * 25);
        for (int g = 0; g < 5; ++g)
        {
            const auto x = static_cast<int16_t>(g * 60);
            const std::string name = std::string("GRID_ENTRY_") + grades[g] + "_VALUE";
            area->add_object(new WM_SCRIPT(x, y, x + 55, y + 17, gui.get_style_set(name.c_str()), "72"), false);
        }
        const std::string cell = std::string("TABLE_CELL_HIGHLIGHTED_") + grades[row % 5] + "_VALUE";
        area->add_object(new WM_SCRIPT(310, y, 640, y + 17, gui.get_style_set(cell.c_str()), "Pitcher 3.41"),
                         false);
        area->add_object(skin_picture_at(312, static_cast<int16_t>(y + 1), gui.get_image("PLAYER_STATUS_HOT")), false);
        area->add_object(skin_picture_at(330, static_cast<int16_t>(y + 1), gui.get_image("PLAYER_MOOD_GOOD")), false);
        for (int s = 0; s < 4; ++s)
            area->add_object(skin_picture_at(static_cast<int16_t>(560 + s * 16), static_cast<int16_t>(y + 1),
                                             gui.get_image(s < 3 ? "STAR_GOLD" : "STAR_HALF_GOLD")),
                             false);
        objects += 5 + 1 + 2 + 4;
    }
    for (int c = 0; c < 4; ++c)
        area->add_object(skin_picture_at(static_cast<int16_t>(660 + (c % 2) * 196), static_cast<int16_t>((c / 2) * 290),
                                         gui.get_image("PLAYER_TRADING_CARD")),
                         false);
    for (int m = 0; m < 8; ++m)
    {
        const auto x = static_cast<int16_t>(1060 - (m % 2) * 190), y = static_cast<int16_t>(600 + (m / 2) * 60);
        area->add_object(skin_picture_at(x, y, gui.get_image("PLAYER_DEFENDING")), false);
        // Each marker recolours a fresh copy, so the skin's own picture keeps its colours for the
        // next one. Marker 5 stands at (870, 720) and takes the blue team colour; its band is
        // added after the base picture at the same place.
        IMAGE band;
        band.copy_from(*gui.get_image("PLAYER_DEFENDING_TEXT"));
        band.reset_clip();
        band.recolour(gui.get_colour(team_colours[m % 4]), gui.get_colour("TEAM_COLOR_WHITE"),
                      COLOUR_INVISIBLE, false);
        area->add_object(skin_picture_at(x, y, &band), false);
    }
    objects += 4 + 16;
    // One frame before timing keeps first-time drawing work out of the result.
    manager->run_frame(false);
    for (auto _ : state)
    {
        // Requested before every frame, so that each iteration repaints the whole page.
        area->redraw_screen();
        manager->run_frame(false);
    }
    state.counters["objects"] = objects;
    // The page goes before the fixture is torn down, as its widgets were built with the skin's
    // style sets.
    manager.reset();
}
BENCHMARK(BM_ShippedSkinDemoPage)->Unit(benchmark::kMillisecond);
} // namespace
