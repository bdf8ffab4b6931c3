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

// Club text on club colours: the club's own text colour where it reads on the background
// (a contrast of at least 3 to 1), else white or black, whichever reads better. The
// Twins' red on navy drew titles and logo letters nobody could read.
TEST(TeamPalette, ClubTextTakesWhiteOrBlackOnlyWhereItsOwnColourDoesNotRead)
{
    constexpr COLOUR navy = 0xFF002B5Cu, red = 0xFFD31145u, black = 0xFF000000u, white = 0xFFFFFFFFu,
                     gold = 0xFFFDB827u, orange = 0xFFFF5910u, blue = 0xFF002D72u, grey = 0xFF777777u;
    const struct
    {
        COLOUR text, background, shown;
    } cases[] = {
        {red, navy, white},                                // two dark colours
        {navy, navy, white},                               // one colour twice
        {gold, white, black},                              // a light colour on white
        {white, 0xFFFFFFF0u, black}, {red, black, red},    // bright enough on black to keep
        {gold, black, gold},         {blue, orange, blue}, // dark on light keeps its colour
        {white, navy, white},        {grey, grey, black},  // a middle grey reads better with black
        {0x00D31145u, black, red},                         // a colour without alpha comes back opaque
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, get_readable_team_text_colour(c.text, c.background))
            << std::hex << c.text << " on " << c.background;
}
