// The spring training page on the headless screen over the fixture league: the link,
// the standings of played spring games (games behind by the division's best win-loss
// difference), the leader tabs' selectors and boards, the tab change, and a current
// league that is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_menu.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/spring/spring_page.h"
#include "pages/spring/spring_page_commands.h"
#include "tests/pages/league/league_page_fixture.h"

namespace
{
using league_page_fixture::LeaguePageTest;

// Adds spring games to the league fixture and reads the built page back as text. Tests that call
// play() with games must set opponent first, since its team id goes into each one.
class SpringPageTest : public LeaguePageTest
{
  public:
    TEAM* opponent = nullptr;
    void SetUp() override
    {
        LeaguePageTest::SetUp();
        register_spring_page();
    }
    // The new page is not passed to show(); tests work with the page that show() returns, not with
    // this pointer.
    SPRING_PAGE* open(int32_t tab)
    {
        auto* page = new SPRING_PAGE();
        page->tab_item_id = tab;
        return static_cast<SPRING_PAGE*>(show());
    }
    // The team is at home in each game and runs1 is the home score: the first games are won 5-3,
    // the rest lost 1-3. With 3 wins and 1 loss, games 0 to 2 are wins and game 3 is a loss. The
    // opponent collects the reverse record over all calls.
    void play(TEAM* team, int32_t wins, int32_t losses, int16_t type = 2)
    {
        for (int32_t i = 0; i < wins + losses; ++i)
        {
            auto* game = new SCHEDULED_GAME();
            game->league_id = 1;
            game->game_type = type;
            game->played = 1;
            game->home_team = team->team_id;
            game->away_team = opponent->team_id;
            game->runs1 = static_cast<uint8_t>(i < wins ? 5 : 1);
            game->runs0 = 3;
            database->world->scheduled_games.add(game);
        }
    }
    // The rows of every standings grid: the cells' texts joined by "|".
    static std::vector<std::string> rows_of(SPRING_PAGE* page)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->panel_frame, all);
        std::vector<std::string> rows;
        // Grids follow one another in the order collect() finds them, and each is read until
        // get_row() gives null, so heading rows are part of the result. A cell's text comes from
        // the button if it is one, otherwise from its label.
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* grid = dynamic_cast<WM_GRID*>(o))
                for (int32_t row = 0; grid->get_row(row) != nullptr; ++row)
                {
                    std::string line;
                    for (int16_t c = 0; c < 6; ++c)
                    {
                        WM_SCREEN_OBJECT* cell = grid->get_cell(c, row);
                        auto* button = dynamic_cast<WM_BUTTON*>(cell);
                        line += (c > 0 ? "|" : "") + (button != nullptr ? std::string(button->get_text()) : label_text(cell));
                    }
                    rows.push_back(line);
                }
        return rows;
    }
    static std::string menu_caption(WM_SCREEN_OBJECT* root, int32_t index)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(root, all);
        int32_t k = 0;
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* menu = dynamic_cast<WM_MENU*>(o); menu != nullptr && k++ == index)
                return menu->get_text() != nullptr ? menu->get_text() : "";
        return "<none>";
    }
};

TEST_F(SpringPageTest, TheLinkHoldsLeagueAndTabInEitherByteOrder)
{
    SPRING_PAGE* page = open(SPRING_TAB_PITCHING);
    for (bool swap : {false, true})
    {
        PAGE_LINK link;
        link.set_swap(swap ? 1 : 0);
        ASSERT_TRUE(page->write_to_page_link(&link));
        EXPECT_EQ(link.get_size(), 8);
        // Writing leaves the position at the end, so the link is rewound before it is read.
        link.set_position(0, false);
        // Cleared so that the 1 expected below can come only from reading the link.
        local_user.current_league_id = 0;
        SPRING_PAGE& read = *new SPRING_PAGE(&link);
        EXPECT_EQ(read.user_id, 1);
        EXPECT_EQ(read.tab_item_id, SPRING_TAB_PITCHING);
        EXPECT_EQ(local_user.current_league_id, 1);
    }
    hooks.errors.clear();
    PAGE_LINK cut;
    // Holds the first of the two values, the league id, so reading the tab item id runs out of
    // data.
    cut.write_long(1);
    cut.set_position(0, false);
    new SPRING_PAGE(&cut);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "SPRING_PAGE::SPRING_PAGE - unable to read tab item id from page link");
}

TEST_F(SpringPageTest, GamesBehindFollowTheBestWinLossDifference)
{
    SUB_LEAGUE* east = add_sub_league("East");
    SUB_LEAGUE* west = add_sub_league("West");
    TEAM* ahead_by_percentage = add_club("Three One", 0, 0);
    TEAM* idle = add_club("Idle", 0, 0);
    TEAM* alone = add_club("Alone", 0, 0);
    opponent = add_club("Opponents", 0, 0);
    add_division(east, "North", {teams[0], ahead_by_percentage, idle});
    add_division(west, "Only", {alone});
    add_division(west, "Rest", {teams[1], opponent});
    play(ahead_by_percentage, 3, 1);
    // The difference of +3 beats the +2 of the 3-1 club despite the lower percentage. That club is
    // (3 - 2) / 2 = .5 behind and the idle one (3 - 0) / 2 = 1.5.
    play(teams[0], 6, 3);
    play(alone, 1, 4);
    play(idle, 5, 0, 0); // the regular season's games do not count
    // Kept to show that building the spring standings leaves the team's stored games behind
    // untouched.
    const double regular_gb = teams[0]->record.gb;
    SPRING_PAGE* page = open(SPRING_TAB_STANDINGS);
    const std::vector<std::string> rows = rows_of(page);
    const std::vector<std::string> expected = {
        "East North|W|L|PCT|GB|G",
        "Away|6|3|.667|-|9",
        "Three One|3|1|.750|.5|4",
        "Idle|0|0|.000|1.5|0",
        "West Only|W|L|PCT|GB|G",
        "Alone|1|4|.200|-|5",
        "West Rest|W|L|PCT|GB|G",
        // 8-10 against the others: the idle club's 0-0 is the better difference.
        "Home|0|0|.000|-|0",
        "Opponents|8|10|.444|1|18",
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(teams[0]->record.gb, regular_gb);
}

TEST_F(SpringPageTest, GamesBehindTexts)
{
    // Zero becomes a dash, whole numbers lose their decimals, and a half below one loses its
    // leading zero.
    const struct
    {
        double gb;
        const char* text;
    } cases[] = {{0.0, "-"}, {2.0, "2"}, {1.5, "1.5"}, {0.5, ".5"}, {11.0, "11"}};
    for (const auto& c : cases)
        EXPECT_EQ(SPRING_PAGE::get_games_behind_text(c.gb), c.text) << c.gb;
}

TEST_F(SpringPageTest, ALeagueWithoutSubLeaguesShowsNoStandings)
{
    SPRING_PAGE* page = open(SPRING_TAB_STANDINGS);
    EXPECT_TRUE(rows_of(page).empty());
}

TEST_F(SpringPageTest, TheLeaderTabsReadTheSharedSelectionsAndATabChangeResetsThePosition)
{
    // These settings are static and shared with the league statistics page, so values set there
    // reach this one. Opening the tab turns group 3 into 0 but keeps position 6, shown as "SS".
    LEAGUE_STATS_PAGE::settings.player_group = 3;
    LEAGUE_STATS_PAGE::settings.position_filter = 6;
    SPRING_PAGE* page = open(SPRING_TAB_BATTING);
    EXPECT_EQ(LEAGUE_STATS_PAGE::settings.player_group, 0);
    EXPECT_EQ(menu_caption(page->panel_frame, 0), "Players: Qualified Players");
    EXPECT_EQ(menu_caption(page->panel_frame, 1), "Position: SS");
    EXPECT_TRUE(shows_label(page->panel_frame, "Batting Average"));
    EXPECT_TRUE(shows_label(page->panel_frame, "Total Bases"));
    // The menu commands carry their choice as an offset: 11 sets player group 1 and 21 sets
    // position 1. The handler asks for the page to be recreated, so the new captions are checked
    // on a page opened afterwards.
    EXPECT_EQ(page->handle_page(nullptr, 11, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, 21, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(LEAGUE_STATS_PAGE::settings.player_group, 1);
    EXPECT_EQ(LEAGUE_STATS_PAGE::settings.position_filter, 1);
    page = open(SPRING_TAB_PITCHING);
    EXPECT_EQ(menu_caption(page->panel_frame, 0), "Players: Qualified Relievers");
    EXPECT_TRUE(shows_label(page->panel_frame, "Games Pitched"));
    EXPECT_FALSE(shows_label(page->panel_frame, "Games Started"));
    // Back to group 0, where the starters' board returns; the page is opened again because the old
    // frame was built for relievers.
    page->handle_page(nullptr, 10, 0);
    page = open(SPRING_TAB_PITCHING);
    EXPECT_TRUE(shows_label(page->panel_frame, "Games Started"));
    // A tab picked: the position filter starts over, the players mode stays.
    page->panel_frame->selected_id = SPRING_TAB_BATTING;
    // Passing the frame itself as the sender is what marks this as a tab change; the new tab is
    // taken from its selected_id, which must be set beforehand.
    EXPECT_EQ(page->handle_page(page->panel_frame, 0, 0), WM_RESULT_SHOW_AREAS);
    EXPECT_EQ(LEAGUE_STATS_PAGE::settings.position_filter, 0);
    EXPECT_EQ(LEAGUE_STATS_PAGE::settings.player_group, 0);
    // No new page is made here, so the tab shown must come from what the handler stored.
    page = static_cast<SPRING_PAGE*>(show());
    EXPECT_EQ(page->tab_item_id, SPRING_TAB_BATTING);
}

TEST_F(SpringPageTest, AGoneLeagueShowsAnErrorAndAnEmptyFrame)
{
    local_user.current_league_id = 77;
    hooks.errors.clear();
    // Each of the four tabs must still give a frame, so that code using panel_frame has an object
    // to work on, but no player list.
    for (int32_t tab = 1; tab <= 4; ++tab)
    {
        SPRING_PAGE* page = open(tab);
        ASSERT_NE(page->panel_frame, nullptr);
        EXPECT_EQ(page->player_list, nullptr);
    }
    // Stops the test on an empty list, which the index below could not read.
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors[0], "SPRING_PAGE::create_page - invalid league ID");
}
} // namespace
