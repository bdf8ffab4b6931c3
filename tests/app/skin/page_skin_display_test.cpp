// The shipped skin's page looks on a real X server: a demo page built from the
// compiled skin (a grid row in the five grades, a highlighted table row with status
// and mood icons, three and a half stars, the trading card and a fielder's marker
// recoloured in a team colour) is read back from the window pixel by pixel.
#include <gtest/gtest.h>

#include <X11/Xutil.h>

#include <memory>
#include <string>

#include "app/skin/shipped_skin_display.h"
#include "code/config_file.h"
#include "gui/core/shaded_box.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_image.h"
#include "platform/font.h"
#include "platform/image_cache.h"
#include "platform/input_state.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include "platform/x_test_support.h"

namespace page_skin_display_test
{
using namespace kwel_test;

constexpr int16_t W = 640, H = 480;
const char* const grades[] = {"VERY_HIGH", "HIGH", "MEDIUM", "LOW", "VERY_LOW"};
constexpr int16_t grade_x = 10, grade_y = 10, grade_w = 100, grade_h = 18;
constexpr int16_t row_x = 10, row_y = 40, row_w = 260, row_h = 18;
constexpr int16_t stars_x = 10, stars_y = 70;
constexpr int16_t marker_x = 10, marker_y = 100;
constexpr int16_t card_x = 300, card_y = 100;
constexpr const char* team_colour_name = "TEAM_COLOR_RED_3";

WM_IMAGE* picture_at(int16_t x, int16_t y, const IMAGE* source)
{
    auto* image = new WM_IMAGE(x, y, source->get_width(), source->get_height(), true, nullptr, 0, 0, 0);
    image->image.copy_from(*source);
    return image;
}

class DEMO_PAGE : public WM_PAGE_BASE
{
  public:
    explicit DEMO_PAGE(WM_PAGE_MANAGER* m) : WM_PAGE_BASE(2, m, false, true, 1) {}
    void create(WM_PAGE_MANAGER*) override
    {
        GUI_SKIN& skin = get_gui_skin();
        add_object(new WM_SCRIPT(0, 0, W - 1, 95, skin.get_style_set("WHITE_BACKGROUND"), ""), false);
        for (int i = 0; i < 5; ++i)
        {
            const std::string style = std::string("GRID_ENTRY_") + grades[i] + "_VALUE";
            const int16_t x = grade_x + i * (grade_w + 10);
            add_object(new WM_SCRIPT(x, grade_y, x + grade_w - 1, grade_y + grade_h - 1,
                                     skin.get_style_set(style.c_str()), "88 MWM 88"),
                       false);
        }
        add_object(new WM_SCRIPT(row_x, row_y, row_x + row_w - 1, row_y + row_h - 1,
                                 skin.get_style_set("TABLE_CELL_HIGHLIGHTED_HIGH_VALUE"), ""),
                   false);
        add_object(picture_at(row_x + 2, row_y + 1, skin.get_image("PLAYER_STATUS_INJURED")), false);
        add_object(picture_at(row_x + 22, row_y + 1, skin.get_image("PLAYER_MOOD_GREAT")), false);
        for (int i = 0; i < 3; ++i)
            add_object(picture_at(stars_x + i * 16, stars_y, skin.get_image("STAR_GOLD")), false);
        add_object(picture_at(stars_x + 48, stars_y, skin.get_image("STAR_HALF_GOLD")), false);

        add_object(picture_at(marker_x, marker_y, skin.get_image("PLAYER_DEFENDING")), false);
        const IMAGE* text = skin.get_image("PLAYER_DEFENDING_TEXT");
        IMAGE recoloured;
        recoloured.copy_from(*text);
        recoloured.reset_clip();
        recoloured.recolour(skin.get_colour(team_colour_name), skin.get_colour("TEAM_COLOR_WHITE"),
                            COLOUR_INVISIBLE, false);
        add_object(picture_at(marker_x, marker_y, &recoloured), false);
        add_object(picture_at(card_x, card_y, skin.get_image("PLAYER_TRADING_CARD")), false);
    }
};

class PageSkinOnDisplay : public SHIPPED_SKIN_DISPLAY<>
{
  protected:
    void SetUp() override
    {
        open_shipped_skin_window(W, H, "page_skin", false);
        if (!ready())
            return;
        manager_ = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        manager_->backgrounds[0].set_size(W, H);
        manager_->backgrounds[0].clear(COLOUR_BLACK, true);
        new DEMO_PAGE(manager_.get());
        shading_dark_colour = shading_light_colour = COLOUR_INVISIBLE;
        manager_->run_frame(true);
        XSync(get_x_display(), False);
    }
    void TearDown() override
    {
        manager_.reset();
        close_shipped_skin_window();
    }
    // Pixels of the window rectangle, 0xRRGGBB each, row by row.
    std::vector<uint32_t> read(int x, int y, int w, int h)
    {
        std::vector<uint32_t> out;
        XImage* image = XGetImage(peer_, window_, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                  AllPlanes, ZPixmap);
        if (image == nullptr)
            return out;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                out.push_back(static_cast<uint32_t>(XGetPixel(image, i, j)) & 0xFFFFFFu);
        XDestroyImage(image);
        return out;
    }
    int count(int x, int y, int w, int h, COLOUR colour)
    {
        int n = 0;
        for (const uint32_t p : read(x, y, w, h))
            n += p == (colour & 0xFFFFFFu);
        return n;
    }

    std::unique_ptr<WM_PAGE_MANAGER> manager_;
};

TEST_F(PageSkinOnDisplay, TheDemoPageShowsGradesIconsStarsTheCardAndATeamColouredMarker)
{
    GUI_SKIN& skin = get_gui_skin();
    // Each grade's label holds text in its own colour and in no other grade's.
    for (int i = 0; i < 5; ++i)
    {
        const int x = grade_x + i * (grade_w + 10);
        for (int j = 0; j < 5; ++j)
        {
            const COLOUR colour =
                skin.get_style_set((std::string("GRID_ENTRY_") + grades[j] + "_VALUE").c_str()).fg_colour;
            const int n = count(x, grade_y, grade_w, grade_h, colour);
            if (i == j)
                EXPECT_GE(n, 5) << grades[i]; // the fully covered pixels of the glyphs
            else
                EXPECT_EQ(n, 0) << grades[i] << " shows " << grades[j];
        }
    }

    // The highlighted row's fill beside the icons, and each icon's own middle pixel.
    const WM_STYLE_SET& lit = skin.get_style_set("TABLE_CELL_HIGHLIGHTED_HIGH_VALUE");
    EXPECT_EQ(read(row_x + row_w - 20, row_y + 9, 1, 1).at(0), lit.bg_colour & 0xFFFFFFu);
    for (const auto& [name, x] : {std::pair<const char*, int>{"PLAYER_STATUS_INJURED", row_x + 2},
                                  std::pair<const char*, int>{"PLAYER_MOOD_GREAT", row_x + 22}})
    {
        const IMAGE* icon = skin.get_image(name);
        const COLOUR middle = icon->get_pixel(8, 12);
        ASSERT_EQ(middle >> 24, 0xFFu) << name;
        EXPECT_EQ(read(x + 8, row_y + 1 + 12, 1, 1).at(0), middle & 0xFFFFFFu) << name;
    }

    // Stars: the 16-pixel slots that show the gold fill, and the half star's right half
    // without it.
    const COLOUR gold = skin.get_image("STAR_GOLD")->get_pixel(8, 9);
    int stars = 0;
    for (int slot = 0; slot < 6; ++slot)
        stars += count(stars_x + slot * 16, stars_y, 16, 16, gold) > 0;
    EXPECT_EQ(stars, 4);
    EXPECT_GT(count(stars_x + 48, stars_y, 8, 16, gold), 0);
    EXPECT_EQ(count(stars_x + 56, stars_y, 8, 16, gold), 0);

    // The marker's band is the team colour wherever its template is pure red.
    const COLOUR team = skin.get_colour(team_colour_name);
    const IMAGE* text = skin.get_image("PLAYER_DEFENDING_TEXT");
    const std::vector<uint32_t> marker = read(marker_x, marker_y, 171, 53);
    int band = 0, wrong = 0;
    for (int16_t y = 0; y < 53; ++y)
        for (int16_t x = 0; x < 171; ++x)
            if (text->get_pixel(x, y) == 0xFFFF0000u)
            {
                ++band;
                wrong += marker.at(y * 171 + x) != (team & 0xFFFFFFu);
            }
    EXPECT_GT(band, 1000);
    EXPECT_EQ(wrong, 0);

    // The trading card at its own size: its name band's colour at the middle.
    const IMAGE* card = skin.get_image("PLAYER_TRADING_CARD");
    EXPECT_EQ(read(card_x + 93, card_y + 180, 1, 1).at(0), card->get_pixel(93, 180) & 0xFFFFFFu);
    EXPECT_EQ(read(card_x + 93, card_y + 80, 1, 1).at(0), card->get_pixel(93, 80) & 0xFFFFFFu);
}
} // namespace page_skin_display_test
