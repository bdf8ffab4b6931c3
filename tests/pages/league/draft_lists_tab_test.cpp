// The transactions page's draft-lists tab: its guards, the slots a list takes, the Or
// chains, the rounds offered on the Rule 5 draft's day and on other days, and a listed
// player who has left the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/framework/drag_and_drop.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_list_box.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/league/draft_lists_tab.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league/lazy_rows_grid.h"
#include "tests/pages/league/league_page_fixture.h"

namespace
{
using league_page_fixture::LeaguePageTest;

// Sets up the state in which the tab shows its lists: an online league, a draft of seven rounds
// and a manager who controls the first club. Tests then break one of these conditions or add
// entries. Slots are looked up from the drawn screen objects, so a check covers both the stored
// list and what the page made of it.
class DraftListsTabTest : public LeaguePageTest
{
  public:
    HUMAN_MANAGER* user = nullptr;
    void SetUp() override
    {
        // The base set-up comes first because league, teams and database, used just below, are
        // made there.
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
        // The database's pointer is cleared before the manager is deleted, so the base tear-down
        // that follows cannot reach a freed object through it.
        database->current_manager = nullptr;
        delete user;
        // Slots are looked up through free functions, not through the page, so the record is
        // emptied here. Otherwise entries for this test's screen objects could outlast the
        // objects.
        clear_draft_list_slots();
        LeaguePageTest::TearDown();
    }
    LEAGUE_TRANSACTIONS_PAGE* open()
    {
        // The result of new is dropped on purpose: a page registers itself with the page manager,
        // which owns it, and show() returns the page to check.
        new LEAGUE_TRANSACTIONS_PAGE(5, 0, 0);
        return static_cast<LEAGUE_TRANSACTIONS_PAGE*>(show());
    }
    // The slot rows are made as they come into view: scrolled through as a user would,
    // every row of the list gets its widgets.
    static void scroll_through(const std::vector<WM_SCREEN_OBJECT*>& all)
    {
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* grid = dynamic_cast<LAZY_ROWS_GRID*>(o))
                for (int32_t row = 0; row < grid->row_count; ++row)
                {
                    // The order matters: the row is scrolled to, the visible range is brought up
                    // to date, and then the rows in that range get their widgets.
                    grid->show_row(row);
                    grid->update_visible_rows();
                    grid->fill_visible_rows();
                }
    }
    // The screen object of a slot on the shown tab (null when it is not drawn).
    WM_SCREEN_OBJECT* slot_object(LEAGUE_TRANSACTIONS_PAGE* page, int32_t slot)
    {
        // The objects are collected before the scrolling, which is enough because the grids are
        // already among them. Their cells are asked for afresh in the search, after the rows have
        // been filled.
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->panel_frame, all);
        scroll_through(all);
        // A null row marks the end of a grid. Twelve columns hold four slots, so slots 1 to 4
        // stand in the first row of slots and 48 slots need twelve rows.
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* grid = dynamic_cast<WM_GRID*>(o))
                for (int32_t row = 0; grid->get_row(row) != nullptr; ++row)
                    for (int16_t column = 0; column < 12; ++column)
                        if (find_draft_list_slot(grid->get_cell(column, row), nullptr) == slot)
                            return grid->get_cell(column, row);
        return nullptr;
    }
    // A player dragged from the pool (source 0) or from a slot onto the object, through
    // the program's one drop dispatch; the page as rebuilt after it.
    LEAGUE_TRANSACTIONS_PAGE* drop(LEAGUE_TRANSACTIONS_PAGE* page, int32_t player_id, int32_t source,
                                   WM_SCREEN_OBJECT* target)
    {
        WM_SCREEN_OBJECT dragged(false);
        DROP_SCENE scene;
        scene.page = page;
        scene.page_id = DROP_PAGE_ID_TRANSACTIONS;
        dispatch_drop(scene, &dragged, target, 10, 10, player_id, source);
        // The drop may rebuild the page, so a frame is run and the current page fetched again.
        // Callers must go on with the returned pointer, not the one they passed in.
        frame();
        manager->set_current_area(AREA_CONTENT);
        return static_cast<LEAGUE_TRANSACTIONS_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
    int32_t at(int32_t round, int32_t slot) const
    {
        // An empty slot reads as 0, which lets a test compare player ids without handling a null
        // entry.
        const DRAFT_LIST* entry = teams[0]->find_draft_list(round, slot);
        return entry != nullptr ? entry->player_id : 0;
    }
    void list(int32_t player_id, int32_t round, int32_t slot, bool linked)
    {
        // The entry is stored first and then looked up again to set its flag: 1 links it by Or to
        // the next entry, 0 leaves it as And.
        teams[0]->put_player_on_draft_list(player_id, round, slot, 0);
        if (linked)
            teams[0]->find_draft_list(round, slot)->flag = 1;
    }
};

TEST_F(DraftListsTabTest, TheGuardsTellWhyNoListIsShown)
{
    // The set-up is a plain function pointer, so the lambdas capture nothing and reach the fixture
    // through their argument.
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
        // All three conditions are put back to passing values before each case, so one guard at a
        // time fails. Without this the second case would still be offline and show the first
        // case's text.
        database->world->online_league_mode = 1;
        user->team_id = teams[0]->team_id;
        league->next_draft_type = 0;
        c.set_up(*this);
        LEAGUE_TRANSACTIONS_PAGE* page = open();
        EXPECT_TRUE(grid_shows(page->panel_frame, c.text));
        // A guard stops the tab before its lists: no list panel is made and the number of rounds
        // reads 0, although the league's draft has seven.
        EXPECT_EQ(page->list_panel, nullptr);
        EXPECT_EQ(get_draft_list_tab_rounds(), 0);
    }
}

TEST_F(DraftListsTabTest, SlotsFollowTheHighestEntryAndOrLinksChainTheButtons)
{
    const int32_t a = hitter(1, 0)->id, b = hitter(1, 1)->id, c = hitter(1, 2)->id;
    // A list without entries still gets ten rows, 40 slots at four to a row. The entry put at 45
    // below lies beyond them and brings the list to twelve rows.
    EXPECT_EQ(count_draft_list_rows(*teams[0], 1), 10);
    list(a, 1, 1, false);
    list(b, 1, 2, false);
    list(c, 1, 45, false);
    EXPECT_EQ(count_draft_list_rows(*teams[0], 1), 12) << "48 slots";
    // Rank 999 needs the full height: 250 rows of four are the 1000 slots.
    list(c, 2, 999, false);
    EXPECT_EQ(count_draft_list_rows(*teams[0], 2), 250) << "never past the 1000 slots shown";
    // A (And), B (And): red; A (Or) then B: both cyan; A (Or), an empty slot, then C.
    EXPECT_FALSE(is_draft_list_slot_chained(*teams[0], 1, 1));
    EXPECT_FALSE(is_draft_list_slot_chained(*teams[0], 1, 2));
    // Only slot 1's flag changes, yet slot 2 becomes chained as well: an entry belongs to a chain
    // through its own Or or through the Or of the entry before it.
    teams[0]->find_draft_list(1, 1)->flag = 1;
    EXPECT_TRUE(is_draft_list_slot_chained(*teams[0], 1, 1));
    EXPECT_TRUE(is_draft_list_slot_chained(*teams[0], 1, 2));
    // Slot 2 of round 3 stays empty. The Or on slot 1 reaches over the gap to slot 3, the next
    // entry.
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
    scroll_through(all);
    // Cells that stand for no slot give 0 and are skipped by the test for s > 0.
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t row = 0; grid->get_row(row) != nullptr; ++row)
                for (int16_t column = 0; column < 12; ++column)
                    if (int32_t s = find_draft_list_slot(grid->get_cell(column, row), &filled); s > 0)
                    {
                        ++found;
                        EXPECT_LE(s, 48);
                        // Round 1 is shown, so its slots 1, 2 and 45 are filled. Slot 3, taken in
                        // round 3, must read as empty here.
                        EXPECT_EQ(filled, s == 1 || s == 2 || s == 45) << s;
                    }
    // The exact count catches slots that were not drawn, which the loop above cannot notice.
    EXPECT_EQ(found, 48);
    EXPECT_EQ(get_draft_list_tab_rounds(), 7);
}

TEST_F(DraftListsTabTest, EachSlotShowsTheFirstEntryStoredForItWhateverOrderTheListsWereStoredIn)
{
    const int32_t a = hitter(1, 0)->id, b = hitter(1, 1)->id, c = hitter(1, 2)->id;
    // Other rounds' entries first, the shown round's out of rank order, and a second
    // entry for slot 2 stored after the first.
    list(a, 7, 3, false);
    // Rank 40 is stored before rank 2 of the same round, so a lookup that expected entries in rank
    // order would miss one of them.
    list(b, 1, 40, false);
    list(c, 5, 2, false);
    list(a, 1, 2, false);
    // The second entry goes straight into the club's array, past put_player_on_draft_list, so that
    // slot 2 of round 1 really holds two entries: a's first, then c's.
    auto* second = new DRAFT_LIST();
    second->player_id = c;
    second->list_key = 1;
    second->rank = 2;
    teams[0]->draft_lists.add(second);
    LEAGUE_TRANSACTIONS_PAGE* page = open();
    for (int32_t s = 1; s <= 48; ++s)
    {
        SCOPED_TRACE(s);
        bool filled = false;
        ASSERT_EQ(find_draft_list_slot(slot_object(page, s), &filled), s);
        // Slot 3 is taken in round 7 and must stay empty in round 1. This fails if entries are
        // matched by rank without their round.
        EXPECT_EQ(filled, s == 2 || s == 40);
    }
    // Both a and c are stored for slot 2. The button must carry a's name, the first one stored.
    auto* shown = dynamic_cast<WM_BUTTON*>(slot_object(page, 2));
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(std::string(shown->get_text()).find(hitter(1, 0)->get_full_name(false).c_str()), std::string::npos);
    EXPECT_EQ(find_draft_list_slot(slot_object(page, 49), nullptr), 0) << "12 rows for an entry at 40";
}

TEST_F(DraftListsTabTest, OnTheRuleFiveDaysTheListsAreTenAndAGonePlayerLeavesHisSlot)
{
    // The event stands on the current date, and the page then shows the Rule 5 draft in place of
    // the ordinary one, although the latter still has its seven rounds.
    database->world->add_event(database->world->date, LEAGUE_EVENT_RULE_5_DRAFT, 1, "Rule 5 Draft");
    league->rule_5_draft.league_id = 1;
    list(987654, 1, 4, false);
    LEAGUE_TRANSACTIONS_PAGE* page = open();
    EXPECT_EQ(page->shown_rule5_draft, &league->rule_5_draft);
    EXPECT_EQ(page->shown_draft, nullptr);
    EXPECT_EQ(get_draft_list_tab_rounds(), DRAFT_LIST_RULE5_ROUNDS);
    // Opening the tab removes the entry of a player the database does not have from the club's
    // list, and does not merely draw the slot empty.
    EXPECT_EQ(teams[0]->find_draft_list(1, 4), nullptr);
}

TEST_F(DraftListsTabTest, TheFourDropsPlaceMoveSwapAndTakeOffEntries)
{
    const int32_t a = hitter(0, 0)->id, b = hitter(0, 1)->id, c = hitter(1, 0)->id;
    list(a, 1, 1, false);
    list(b, 1, 2, false);
    LEAGUE_TRANSACTIONS_PAGE* page = open();
    EXPECT_EQ(page->get_draft_list_kind(), 1);
    EXPECT_EQ(page->get_drop_team(), teams[0]);
    // A drop place gives the slot number as its row, and in its column whether the slot is taken:
    // slot 5 reads 5 and 0, slot 2 reads 2 and 1.
    const DROP_PLACE empty = page->find_drop_place(slot_object(page, 5));
    const DROP_PLACE filled = page->find_drop_place(slot_object(page, 2));
    EXPECT_TRUE(empty.is(DROP_DRAFT_POSITION));
    EXPECT_EQ(empty.row, 5);
    EXPECT_EQ(empty.column, 0);
    EXPECT_TRUE(filled.is(DROP_DRAFT_POSITION));
    EXPECT_EQ(filled.row, 2);
    EXPECT_EQ(filled.column, 1);
    // The player list is a drop place of another kind. That difference lets a drop there take an
    // entry off the list.
    EXPECT_FALSE(page->find_drop_place(page->list_panel).is(DROP_DRAFT_POSITION));

    // From the pool onto empty slot 5.
    page = drop(page, c, 0, slot_object(page, 5));
    EXPECT_EQ(at(1, 5), c);
    // A's entry moved from slot 1 onto empty slot 7.
    page = drop(page, a, 1, slot_object(page, 7));
    EXPECT_EQ(at(1, 1), 0);
    EXPECT_EQ(at(1, 7), a);
    // B's entry dropped on C's: they change places.
    page = drop(page, b, 2, slot_object(page, 5));
    EXPECT_EQ(at(1, 2), c);
    EXPECT_EQ(at(1, 5), b);
    // A's entry dropped on the pool leaves the list.
    page = drop(page, a, 7, page->list_panel);
    EXPECT_EQ(at(1, 7), 0);
    EXPECT_EQ(at(1, 2), c);
    EXPECT_EQ(at(1, 5), b);

    // Behind a guard the lists take no drop.
    database->world->online_league_mode = 0;
    page = open();
    EXPECT_EQ(page->get_drop_team(), nullptr);
    drop(page, a, 0, page->panel_frame);
    // The two entries left are c in slot 2 and b in slot 5. The refused drop of a, whose entry was
    // taken off before, adds no third.
    EXPECT_EQ(teams[0]->draft_lists.count, 2);
}

TEST_F(DraftListsTabTest, SuggestionsFillAtMostTheSlotsShownAndAllListsMeansEveryRoundHeld)
{
    // 1,500 suggested players fill the 1,000 slots, best first.
    std::vector<std::unique_ptr<PLAYER>> players;
    PTRARRAY suggested(1500);
    for (int32_t i = 0; i < 1500; ++i)
    {
        // The unique pointers own the players, while the array handed to the page code holds bare
        // pointers to them.
        players.push_back(std::make_unique<PLAYER>());
        players.back()->id = 100000 + i;
        players.back()->position = static_cast<uint8_t>(2 + i % 8);
        suggested.add(players.back().get());
    }
    LEAGUE_TRANSACTIONS_PAGE::fill_draft_list_round(teams[0], 3, suggested);
    EXPECT_EQ(teams[0]->draft_lists.count, DRAFT_LIST_SLOTS);
    EXPECT_EQ(at(3, 1), 100000);
    // A player's slot is his index plus one, so slot 1000 holds index 999, id 100999, and the
    // remaining 500 suggestions are dropped.
    EXPECT_EQ(at(3, 1000), 100999);
    EXPECT_FALSE(teams[0]->draft_list_reaches_rank(3, 1001));
    // The array is emptied by its count, which leaves the players to the unique pointers that own
    // them.
    suggested.count = 0;

    const int32_t a = hitter(0, 0)->id, b = hitter(0, 1)->id;
    struct CASE
    {
        int32_t command;
        std::vector<int32_t> left; // round 1 slots 1, 2, round 999 slots 1, 2
    };
    const CASE cases[] = {
        {LEAGUE_TRANSACTIONS_PAGE::COMMAND_CONSOLIDATE_ALL_LISTS, {a, b, a, b}},
        {LEAGUE_TRANSACTIONS_PAGE::COMMAND_CLEAR_ALL_LISTS, {0, 0, 0, 0}},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.command);
        // Each case starts from the same five entries, since the case before has moved or deleted
        // them.
        teams[0]->delete_draft_lists();
        // Consolidating turns ranks 2 and 5 of round 1 into 1 and 2, ranks 3 and 10 of round 999
        // into 1 and 2, and rank 40 of round 600 into 1. Rounds 600 and 999 lie far beyond the
        // draft's seven, so the commands must go by the lists held, not by the rounds offered.
        list(a, 1, 2, false);
        list(b, 1, 5, false);
        list(a, 999, 3, false);
        list(b, 999, 10, false);
        list(a, 600, 40, false);
        LEAGUE_TRANSACTIONS_PAGE* page = open();
        page->handle_page(nullptr, c.command, 0);
        EXPECT_EQ((std::vector<int32_t>{at(1, 1), at(1, 2), at(999, 1), at(999, 2)}), c.left);
        EXPECT_EQ(at(600, 1), c.left[0]);
    }

    // All lists at once close their gaps as each list's own consolidation does, ranks
    // past the 1000 slots left where they are.
    const int32_t ids[] = {hitter(0, 0)->id, hitter(0, 1)->id, hitter(0, 2)->id, hitter(1, 0)->id, hitter(1, 1)->id};
    // Each triple is the list's key, the rank and an index into ids. Within a list no player comes
    // twice, which ranks() relies on to recognise an entry.
    const int32_t placed[][3] = {{1, 3, 0}, {1, 9, 1}, {1, 1000, 2}, {1, 1004, 3}, {2, 7, 0}, {2, 2, 4},
                                 {999, 500, 1}, {999, 999, 2}, {999, 1, 3}};
    auto fill = [&]
    {
        teams[0]->delete_draft_lists();
        for (const auto& p : placed)
            list(ids[p[2]], p[0], p[1], false);
    };
    // The ranks come out in the order of the placed table, not in storage order, so the two ways
    // of consolidating can be compared even if one of them reorders the array.
    auto ranks = [&]
    {
        std::vector<int32_t> out;
        for (const auto& p : placed)
            for (int32_t i = 0; i < teams[0]->draft_lists.count; ++i)
                if (const auto* e = static_cast<const DRAFT_LIST*>(teams[0]->draft_lists.items[i]);
                    e->list_key == p[0] && e->player_id == ids[p[2]])
                    out.push_back(e->rank);
        return out;
    };
    fill();
    for (int32_t key : {1, 2, 999})
        teams[0]->renumber_draft_list(key);
    const std::vector<int32_t> one_by_one = ranks();
    // List 1 goes from 3, 9, 1000 to 1, 2, 3 and keeps 1004. In list 2 rank 7 becomes 2 and rank 2
    // becomes 1. In list 999 the ranks 500, 999, 1 become 2, 3, 1.
    EXPECT_EQ(one_by_one, (std::vector<int32_t>{1, 2, 3, 1004, 2, 1, 2, 3, 1}));
    // The lists are filled again so that the joint consolidation starts from the same gaps, not
    // from the result of the first run.
    fill();
    LEAGUE_TRANSACTIONS_PAGE::consolidate_all_draft_lists(teams[0]);
    EXPECT_EQ(ranks(), one_by_one);
}
} // namespace

namespace
{
TEST_F(DraftListsTabTest, ChoosingOrInASlotsBoxChainsThatEntry)
{
    list(hitter(1, 0)->id, 1, 1, false);
    list(hitter(1, 1)->id, 1, 2, false);
    LEAGUE_TRANSACTIONS_PAGE* page = open();
    std::vector<WM_SCREEN_OBJECT*> all;
    collect(page->panel_frame, all);
    WM_LIST_BOX* box = nullptr;
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* grid = dynamic_cast<LAZY_ROWS_GRID*>(o))
            box = dynamic_cast<WM_LIST_BOX*>(grid->get_cell(2, 1));
    ASSERT_NE(box, nullptr) << "slot 1's \"And\"/\"Or\" box";
    ASSERT_TRUE(box->enabled);
    // Index 1 is "Or". The box's monitor is then run by hand, which carries the new choice to the
    // stored entry.
    box->select_index(1, false);
    box->monitor();
    EXPECT_EQ(teams[0]->find_draft_list(1, 1)->flag, 1);
    // The link is kept on the entry whose box was changed. The entry it leads to keeps its own
    // flag.
    EXPECT_EQ(teams[0]->find_draft_list(1, 2)->flag, 0);
}
} // namespace
