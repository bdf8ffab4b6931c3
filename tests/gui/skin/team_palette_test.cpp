// The program's built-in team palette is the shipped skin's: a world built while no skin
// is loaded (the build's quick-start game) colours its clubs as the program would.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "gui/skin/gui_skin.h"
#include "gui/skin/team_palette.h"
#include "platform/include/colour.h"
#include "tests/common/test_support.h"

TEST(TeamPalette, WithoutALoadedSkinItGivesTheShippedSkinsColours)
{
    reset_gui_skin();
    std::ifstream file(kwel_test::source_folder() + "/data/skins/vorn modern/colours/colours.cfg");
    ASSERT_TRUE(file.good());
    int found = 0;
    std::string name;
    std::string value;
    while (std::getline(file, name))
    {
        if (name.rfind("TEAM_COLOR_", 0) != 0 || !std::getline(file, value))
            continue;
        value.erase(0, value.find_first_not_of('\t'));
        COLOUR expected = 0;
        parse_colour(&expected, value.c_str());
        bool named = false;
        for (uint32_t i = 0; i < TEAM_PALETTE_COUNT; ++i)
            if (name == get_team_palette_colour_name(i))
            {
                named = true;
                ++found;
                EXPECT_EQ(expected, get_team_palette_colour(i)) << name;
            }
        EXPECT_TRUE(named) << name << " is no palette entry";
    }
    EXPECT_EQ(static_cast<int>(TEAM_PALETTE_COUNT), found);
    EXPECT_NE(get_team_palette_colour(0), get_team_palette_colour(1)) << "black and white differ";
}
