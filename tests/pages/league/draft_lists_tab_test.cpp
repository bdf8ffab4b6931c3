// The transactions page's draft-lists tab: its guards, the slots a list takes, the Or
// chains, the rounds offered on the Rule 5 draft's day and on other days, and a listed
// player who has left the game.
#include <gtest/gtest.h>

#include <string>

#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/league/draft_lists_tab.h"
#include "pages/league/league_transactions_page.h"
#include "tests/pages/league/league_page_fixture.h"

namespace
{
using league_page_fixture::LeaguePageTest;

class DraftListsTabTest : public LeaguePageTest
{
  public:
    HUMAN_MANAGER* user = nullptr;
    void SetUp() override
    {
        LeaguePageTest::SetUp();
        league->show_draft_pool = true;
        league->draft.rounds = 7;
        league->draft.league_id = 1;
        database->world->online_league_mode = 1;
        user = new HUMAN_MANAGER();
        user->team_id = teams[0]->team_id;
        database->current_manager = user;
    }
    void TearDown() override
    {
        database->current_manager = nullptr;
        delete user;
        clear_draft_list_slots();
        LeaguePageTest::TearDown();
    }
    LEAGUE_TRANSACTIONS_PAGE* open()
    {
        new LEAGUE_TRANSACTIONS_PAGE(5, 0, 0);
        return static_cast<LEAGUE_TRANSACTIONS_PAGE*>(show());
    }
    void list(int32_t player_id, int32_t round, int32_t slot, bool linked)
    {
        teams[0]->put_player_on_draft_list(player_id, round, slot, 0);
        if (linked)
            teams[0]->find_draft_list(round, slot)->flag = 1;
    }
};

TEST_F(DraftListsTabTest, TheGuardsTellWhyNoListIsShown)
{
    struct CASE
    {
        const char* text;
        void (*set_up)(DraftListsTabTest&);
    };
    const CASE cases[] = {
        {"Draft lists are only available in online leagues!",
         [](DraftListsTabTest& t) { t.database->world->online_league_mode = 0; }},
        {"You do not control a team!", [](DraftListsTabTest& t) { t.user->team_id = 0; }},
        {"You do not control an expansion team!", [](DraftListsTabTest& t) { t.league->next_draft_type = 2; }},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.text);
        database->world->online_league_mode = 1;
        user->team_id = teams[0]->team_id;
        league->next_draft_type = 0;
        c.set_up(*this);
        LEAGUE_TRANSACTIONS_PAGE* page = open();
        EXPECT_TRUE(grid_shows(page->panel_frame, c.text));
        EXPECT_EQ(page->list_panel, nullptr);
        EXPECT_EQ(get_draft_list_tab_rounds(), 0);
    }
}

TEST_F(DraftListsTabTest, SlotsFollowTheHighestEntryAndOrLinksChainTheButtons)
{
    const int32_t a = hitter(1, 0)->id, b = hitter(1, 1)->id, c = hitter(1, 2)->id;
    EXPECT_EQ(count_draft_list_rows(*teams[0], 1), 10);
    list(a, 1, 1, false);
    list(b, 1, 2, false);
    list(c, 1, 45, false);
    EXPECT_EQ(count_draft_list_rows(*teams[0], 1), 12) << "48 slots";
    list(c, 2, 999, false);
    EXPECT_EQ(count_draft_list_rows(*teams[0], 2), 250) << "never past the 1000 slots shown";
    // A (And), B (And): red; A (Or) then B: both cyan; A (Or), an empty slot, then C.
    EXPECT_FALSE(is_draft_list_slot_chained(*teams[0], 1, 1));
    EXPECT_FALSE(is_draft_list_slot_chained(*teams[0], 1, 2));
    teams[0]->find_draft_list(1, 1)->flag = 1;
    EXPECT_TRUE(is_draft_list_slot_chained(*teams[0], 1, 1));
    EXPECT_TRUE(is_draft_list_slot_chained(*teams[0], 1, 2));
    list(a, 3, 1, true);
    list(c, 3, 3, false);
    EXPECT_TRUE(is_draft_list_slot_chained(*teams[0], 3, 3));

    LEAGUE_TRANSACTIONS_PAGE* page = open();
    ASSERT_NE(page->list_panel, nullptr);
    bool filled = false;
    int32_t found = 0;
    // Every slot of the 12 rows stands for its number; slot 49 is not drawn.
    std::vector<WM_SCREEN_OBJECT*> all;
    collect(page->panel_frame, all);
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t row = 0; grid->get_row(row) != nullptr; ++row)
                for (int16_t column = 0; column < 12; ++column)
                    if (int32_t s = find_draft_list_slot(grid->get_cell(column, row), &filled); s > 0)
                    {
                        ++found;
                        EXPECT_LE(s, 48);
                        EXPECT_EQ(filled, s == 1 || s == 2 || s == 45) << s;
                    }
    EXPECT_EQ(found, 48);
    EXPECT_EQ(get_draft_list_tab_rounds(), 7);
}

TEST_F(DraftListsTabTest, OnTheRuleFiveDaysTheListsAreTenAndAGonePlayerLeavesHisSlot)
{
    database->world->add_event(database->world->date, LEAGUE_EVENT_RULE_5_DRAFT, 1, "Rule 5 Draft");
    league->rule_5_draft.league_id = 1;
    list(987654, 1, 4, false);
    LEAGUE_TRANSACTIONS_PAGE* page = open();
    EXPECT_EQ(page->shown_rule5_draft, &league->rule_5_draft);
    EXPECT_EQ(page->shown_draft, nullptr);
    EXPECT_EQ(get_draft_list_tab_rounds(), DRAFT_LIST_RULE5_ROUNDS);
    EXPECT_EQ(teams[0]->find_draft_list(1, 4), nullptr);
}
} // namespace
