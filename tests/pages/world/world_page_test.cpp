// The world page on the headless screen: two nations of the world with the fixture's
// clubs and players counted under them, the population shown, the names of the codes,
// the link of a nation's name, the link of the page itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/widgets/wm_button.h"
#include "model/players/player.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/world/world_page.h"
#include "gui/core/wm_script.h"
#include "tests/common/test_support.h"
#include "tests/pages/league/league_page_fixture.h"

namespace
{
using league_page_fixture::LeaguePageTest;

class WorldPageTest : public LeaguePageTest
{
  public:
    NATION* add_nation(int32_t id, const char* name, int32_t population, int32_t continent, int32_t quality)
    {
        auto* n = new NATION();
        n->nation_id = id;
        n->name = name;
        n->abbreviation = std::string(name).substr(0, 3).c_str();
        n->population = population;
        n->continent_id = continent;
        n->baseball_quality = quality;
        database->world->nations.add(n);
        return n;
    }
    static std::vector<std::string> row(WORLD_PAGE* page, int32_t r)
    {
        std::vector<std::string> out;
        for (int16_t c = 0; c < 8; ++c)
        {
            WM_SCREEN_OBJECT* cell = page->grid->get_cell(c, r);
            auto* button = dynamic_cast<WM_BUTTON*>(cell);
            out.push_back(button != nullptr ? button->get_text() : label_text(cell));
        }
        return out;
    }
};

TEST_F(WorldPageTest, EachNationShowsItsCountsInTheWorldsOrder)
{
    add_nation(7, "Zeeland", 40, 3, 0);
    add_nation(2, "Avalon", 19, 6, 5);
    // Club 0 and its players are Zeeland's; of them one retired, one of the nation's
    // pool and one deleted do not count. A deleted club does not count.
    teams[0]->nation_id = 7;
    TEAM* gone = add_club("Gone", 0, 0);
    gone->nation_id = 7;
    gone->deleted = 1;
    TEAM* stars = add_club("All-Stars", 0, 0);
    stars->nation_id = 2;
    for (int32_t i = 0; i < 6; ++i)
        hitter(0, i)->nation_id = 7;
    hitter(0, 0)->retired = 1;
    hitter(0, 1)->hidden = 1;
    hitter(0, 2)->deleted = 1;
    league->nation_id = 2;
    database->rebuild_active_players();
    hitter(0, 0)->retired = 1;
    auto* page = new WORLD_PAGE();
    page = static_cast<WORLD_PAGE*>(show());
    ASSERT_NE(page->grid, nullptr);
    EXPECT_EQ(row(page, 0), (std::vector<std::string>{"Nation", "Abbreviation", "Continent", "Population", "Leagues",
                                                      "Teams", "Players", "Baseball Quality"}));
    // The population is the nation's own figure, the one its nation page shows.
    EXPECT_EQ(row(page, 1),
              (std::vector<std::string>{"Zeeland", "Zee", "Europe", "40", "0", "1", "3", "Non-Existent"}));
    EXPECT_EQ(row(page, 2), (std::vector<std::string>{"Avalon", "Ava", "South America", "19", "1", "1", "0",
                                                      "Excellent"}));
    auto* link = dynamic_cast<WM_BUTTON*>(page->grid->get_cell(0, 2));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->user_data_1, -1012);
    EXPECT_EQ(link->user_data_2, 2);
    EXPECT_EQ(page->get_main_title(), "WORLD");
}

TEST_F(WorldPageTest, AReopenedGamesNationsGetTheirFlagsFromTheFlagFolder)
{
    const std::string flags = paths.custom + "/database/nation_flags";
    std::filesystem::create_directories(flags);
    std::filesystem::copy_file(kwel_test::source_folder() + "/data/database/nation_flags/can.png", flags + "/can.png");
    NATION* canada = add_nation(5, "Canada", 100, 4, 3);
    canada->abbreviation = "CAN";
    NATION* unknown = add_nation(6, "Nowhere", 100, 4, 3);
    unknown->abbreviation = "NOW";
    ASSERT_EQ(canada->flag.get_width(), 0);
    auto* page = new WORLD_PAGE();
    page = static_cast<WORLD_PAGE*>(show());
    auto* label = dynamic_cast<WM_SCRIPT*>(page->grid->get_cell(1, 1));
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->icon().get_width(), 0);
    EXPECT_EQ(label->icon().get_width(), canada->flag.get_width());
    // Every row is as tall as the flags it holds.
    EXPECT_GE(page->grid->row_height, canada->flag.get_height());
    // A nation without a flag file is listed without one, and nothing is reported.
    auto* bare = dynamic_cast<WM_SCRIPT*>(page->grid->get_cell(1, 2));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->icon().get_width(), 0);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(WorldPageTest, ShownPopulationsAndTheLink)
{
    EXPECT_EQ(WORLD_PAGE::get_shown_population(40), 40);
    EXPECT_EQ(WORLD_PAGE::get_shown_population(19), 19);
    EXPECT_EQ(WORLD_PAGE::get_shown_population(1000000), 1000000);
    auto* page = new WORLD_PAGE();
    page->user_id = 5;
    PAGE_LINK links[2];
    for (int32_t swap : {0, 1})
    {
        links[swap].set_swap(swap);
        ASSERT_TRUE(page->write_to_page_link(&links[swap]));
        EXPECT_EQ(links[swap].get_size(), 4);
    }
    for (PAGE_LINK& link : links)
    {
        link.set_position(0, false);
        EXPECT_EQ((new WORLD_PAGE(&link))->user_id, 5);
    }
    hooks.errors.clear();
    PAGE_LINK empty;
    new WORLD_PAGE(&empty);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "WORLD_PAGE::WORLD_PAGE - unable to read user id from page link");
}
} // namespace
