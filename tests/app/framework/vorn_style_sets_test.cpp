// The skin's copies for builders, the team colours, and the background picture that is
// resampled only when it is not already there.
#include "app/framework/vorn_style_sets.h"

#include <cstring>
#include <set>
#include <string>

#include "app/framework/app_test_install.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_style_set.h"

namespace
{
using app_test::APP_INSTALL;

TEST_F(APP_INSTALL, TheSplashCopiesEveryStyleSetAndConstantOfTheList)
{
    ASSERT_TRUE(start()) << problem.c_str();
    APP_FRAMEWORK::logo_displaying();
    EXPECT_EQ(229, VORN_STYLE_COUNT);
    EXPECT_EQ(44, VORN_LAYOUT_COUNT);
    std::set<std::string> names;
    for (int32_t i = 0; i < VORN_STYLE_COUNT; ++i)
        names.insert(get_vorn_style_name(static_cast<VORN_STYLE>(i)));
    EXPECT_EQ(229u, names.size()) << "each name has its own copy";
    GUI_SKIN& skin = get_gui_skin();
    const WM_STYLE_SET& copy = vorn_style_set(VORN_STYLE::DIALOG_BACKGROUND);
    const WM_STYLE_SET& original = skin.get_style_set("DIALOG_BACKGROUND");
    EXPECT_EQ(original.bg_colour, copy.bg_colour);
    EXPECT_EQ(original.border_left_gap, copy.border_left_gap);
    // Divisors are at least 1 whatever the skin holds.
    EXPECT_GE(vorn_layout.PROFILE_PANEL_ROW_HEIGHT, 1);
    EXPECT_GE(vorn_layout.BOOKMARKS_DIALOG_NUMBER_OF_ROWS, 1);
    EXPECT_GE(vorn_layout.LOAD_GAME_DIALOG_NUMBER_OF_COLUMNS, 1);
    EXPECT_EQ(skin.get_constant("MIDDLE_AREA_PANEL_X_GAP"), vorn_layout.MIDDLE_AREA_PANEL_X_GAP);
}

TEST_F(APP_INSTALL, TeamColoursOutsideThePaletteAreTheTitleBackground)
{
    ASSERT_TRUE(start()) << problem.c_str();
    APP_FRAMEWORK::logo_displaying();
    const COLOUR fallback = get_gui_skin().get_colour("DEFAULT_TITLE_BACKGROUND_COLOUR");
    EXPECT_EQ(fallback, APP_FRAMEWORK::get_team_color(19));
    EXPECT_EQ(fallback, APP_FRAMEWORK::get_team_color(static_cast<uint32_t>(-1)));
    EXPECT_STREQ("TEAM_COLOR_SILVER_1", APP_FRAMEWORK::get_team_color_name(18));
}

TEST_F(APP_INSTALL, TheBackgroundPictureIsDrawnOnceUntilASnapshotReplacesIt)
{
    ASSERT_TRUE(start()) << problem.c_str();
    APP_FRAMEWORK::logo_displaying();
    ASSERT_NE(nullptr, app_page_manager);
    EXPECT_TRUE(APP_FRAMEWORK::draw_background_image(false));
    const bool has_picture = get_gui_skin().get_image("BACKGROUND_IMAGE")->has_pixels();
    EXPECT_EQ(has_picture, app_background_drawn);
    IMAGE& background = app_page_manager->backgrounds[0];
    // A snapshot larger than the screen goes to (0, 0).
    IMAGE snapshot;
    snapshot.set_size(static_cast<int16_t>(background.get_width() + 40), static_cast<int16_t>(background.get_height() + 40));
    snapshot.clear(make_colour(255, 1, 2, 3), true);
    APP_FRAMEWORK::set_background_from_image(snapshot);
    EXPECT_FALSE(app_background_drawn);
    EXPECT_EQ(make_colour(255, 1, 2, 3), background.get_pixel(0, 0));
    APP_FRAMEWORK::draw_background_image(false);
    EXPECT_EQ(has_picture, app_background_drawn) << "the next page build puts the picture back";
}
} // namespace
