// The Rule 5 draft page through its handlers on the headless screen: the fixture league
// of two clubs with seven more, a Rule 5 draft today. The link, the page outside its
// day, picks by hand with one message for each reason a pick cannot be made, a pass,
// the commands an online manager may not give, and the board closing the day's event
// once the draft is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/framework/current_draft_league.h"
#include "gui/skin/gui_skin.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/trades/draft_pick.h"
#include "model/trades/rule5_draft.h"
#include "model/world/league_event.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/list_panels/star_panel.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "pages/world/rule5_draft_page.h"
#include "platform/message.h"
#include "tests/pages/league/league_page_fixture.h"
#include "tests/pages/list_panels/measure_unit_cases.h"

namespace
{
using league_page_fixture::LeaguePageTest;

// Runs the page's own handlers on a headless screen and judges them by three things: the page's
// fields and grids, the message boxes caught in `messages`, and `digest()`, a snapshot of the
// draft that shows whether a command changed anything. SetUp gives the first club to a human
// manager and makes league 1 the current draft league, with a two-round draft held today. A test
// usually calls `put_on_the_clock()`, opens the page, sends a command and compares. Where the page
// redraws itself after a command, `frame()` has to run before its contents are read.
class Rule5DraftPageTest : public LeaguePageTest
{
  public:
    HUMAN_MANAGER* user = nullptr;
    // One entry for each box, as "title: text". Tests clear it just before the command under test,
    // so a size of 1 means that command alone raised the box.
    std::vector<std::string> messages;
    // The box hook set in SetUp captures nothing, so it finds the running test's `messages`
    // through this pointer. It must point at the live fixture before a box can be made.
    static Rule5DraftPageTest* current;

    // The base SetUp runs first because the teams, league and database used here come from it. The
    // draft order is built only after the division has its clubs and the draft has its league id
    // and round count.
    void SetUp() override
    {
        LeaguePageTest::SetUp();
        SUB_LEAGUE* sub = add_sub_league("Only");
        add_division(sub, "All", {teams[0], teams[1]});
        user = new HUMAN_MANAGER();
        // Club and manager are tied from both ends: the manager holds the team id and the team
        // carries the human flag.
        user->team_id = teams[0]->team_id;
        teams[0]->human_team = 1;
        database->current_manager = user;
        RULE5_DRAFT& d = league->rule_5_draft;
        d.league_id = 1;
        d.rounds = 2;
        d.set_up_order();
        // The page looks for this event. Once it is over and the draft has not been run, only the
        // frame and title are shown.
        database->world->add_event(database->world->date, LEAGUE_EVENT_RULE_5_DRAFT, 1, "Rule 5 Draft");
        set_current_draft_league_id(1);
        current = this;
        page_base_services().make_box = [](const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*,
                                           int32_t) -> WM_SCREEN_OBJECT*
        {
            current->messages.push_back(std::string(title) + ": " + text);
            // Kept by the page as its box, never shown.
            static WM_SCREEN_OBJECT sentinel(false);
            // Static, so the address stays valid after the hook returns. Every box gets this same
            // object, and the caller gets a non-null result.
            return &sentinel;
        };
    }
    // The database lets go of the manager before he is deleted, so it never holds a dangling
    // pointer while the base class tears down.
    void TearDown() override
    {
        page_base_services().make_box = nullptr;
        database->current_manager = nullptr;
        delete user;
        reset_current_draft_league();
        LeaguePageTest::TearDown();
    }
    RULE5_DRAFT& draft() { return league->rule_5_draft; }
    // Hands the slot now current to the given club instead of advancing the draft to that club's
    // turn. The slot must exist, as the result of `find_pick` is used unchecked. Only that one
    // slot changes, so a test that picks twice calls this again before the second pick.
    void put_on_the_clock(TEAM* team)
    {
        draft().find_pick(draft().current_pick, draft().current_round)->team_id = team->team_id;
    }
    RULE5_DRAFT_PAGE* open(int32_t tab, int32_t player = 0)
    {
        new RULE5_DRAFT_PAGE(tab, player);
        return static_cast<RULE5_DRAFT_PAGE*>(show());
    }
    // Serialises the draft as it would be saved, then adds the organisation id of each hitter, so
    // a player changing clubs shows up even if the draft's own data stays the same. The explicit
    // length keeps zero bytes in the string.
    std::string digest()
    {
        MESSAGE bytes;
        draft().put_to_data_device(&bytes);
        std::string out(reinterpret_cast<const char*>(bytes.get_data()), static_cast<size_t>(bytes.get_size()));
        for (TEAM* t : teams)
            for (PLAYER* p : hitters[t == teams[0] ? 0 : 1])
                out += "|" + std::to_string(p->organization_id);
        return out;
    }
};
Rule5DraftPageTest* Rule5DraftPageTest::current = nullptr;

// The card of the chosen player gives his height and weight in the units the user chose.
TEST_F(Rule5DraftPageTest, TheCardGivesHeightAndWeightInTheUsersUnits)
{
    PLAYER* chosen = hitter(1, 2);
    chosen->height = measure_unit_cases::HEIGHT_CM;
    chosen->weight = measure_unit_cases::WEIGHT_LB;
    for (const measure_unit_cases::UNIT_CASE& u : measure_unit_cases::CASES)
    {
        // Made before the page is opened, because the height and weight texts are looked up on a
        // page built under these units.
        const measure_unit_cases::UNITS_SET units(u);
        RULE5_DRAFT_PAGE* page = open(RULE5_DRAFT_PAGE::TAB_BOARD, chosen->id);
        EXPECT_TRUE(grid_shows(page->panel_frame, u.height_text)) << u.height_text;
        EXPECT_TRUE(grid_shows(page->panel_frame, u.weight_text)) << u.weight_text;
    }
}

TEST_F(Rule5DraftPageTest, TheLinkHoldsLeagueSelectionAndTabAndNamesTheDraftLeague)
{
    RULE5_DRAFT_PAGE* page = open(RULE5_DRAFT_PAGE::TAB_BOARD, hitter(1, 2)->id);
    // The link must read back the same with byte swapping off and on.
    for (bool swap : {false, true})
    {
        PAGE_LINK link;
        link.set_swap(swap ? 1 : 0);
        ASSERT_TRUE(page->write_to_page_link(&link));
        // Three four-byte values: league, selected player and tab.
        ASSERT_EQ(link.get_size(), 12);
        // Back to the start, otherwise the constructor would read from the end of what was just
        // written.
        link.set_position(0, false);
        // Cleared so that the 1 expected below can only come from reading the link.
        set_current_draft_league_id(0);
        RULE5_DRAFT_PAGE& read = *new RULE5_DRAFT_PAGE(&link);
        EXPECT_EQ(read.user_id, 1);
        EXPECT_EQ(read.selected_player_id, hitter(1, 2)->id);
        EXPECT_EQ(read.tab_item_id, RULE5_DRAFT_PAGE::TAB_BOARD);
        EXPECT_EQ(get_current_draft_league_id(), 1);
    }
    hooks.errors.clear();
    // Holds 8 of the 12 bytes, league 9 and selection 4, so the read fails at the tab.
    PAGE_LINK short_link;
    short_link.write_long(9);
    short_link.write_long(4);
    short_link.set_position(0, false);
    new RULE5_DRAFT_PAGE(&short_link);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE - unable to read tab item id from page link");
    // Still 1 and not 9: a link that cannot be read whole does not change the current draft
    // league.
    EXPECT_EQ(get_current_draft_league_id(), 1);
}

TEST_F(Rule5DraftPageTest, WithoutItsEventThePageShowsFrameAndTitleOnly)
{
    // The events stay in the list and are only marked over, which is enough for the page to treat
    // the day as having no draft.
    for (int32_t i = 0; i < database->world->events.count; ++i)
        static_cast<LEAGUE_EVENT*>(database->world->events.items[i])->event_over = 1;
    for (int32_t tab : {RULE5_DRAFT_PAGE::TAB_INFO, RULE5_DRAFT_PAGE::TAB_BOARD})
    {
        RULE5_DRAFT_PAGE* page = open(tab);
        EXPECT_EQ(page->get_main_title(), "Fixture League Draft");
        EXPECT_EQ(page->panel_frame->tab_buttons.count, 2);
        EXPECT_EQ(page->panel_frame->bottom_objects.count, 0);
        EXPECT_EQ(page->drop_area, nullptr);
        EXPECT_EQ(page->draft, nullptr);
    }
}

TEST_F(Rule5DraftPageTest, EachReasonAPickCannotBeMadeHasItsMessageAndChangesNothing)
{
    put_on_the_clock(teams[0]);
    // The set-up is a plain function pointer, so its lambdas capture nothing and get the fixture
    // and the chosen player as arguments.
    struct CASE
    {
        const char* why;
        void (*set_up)(Rule5DraftPageTest&, PLAYER*);
        const char* message;
    };
    const CASE cases[] = {
        {"roster full",
         [](Rule5DraftPageTest& t, PLAYER*)
         {
             // A limit of 1 with one id in the first slot makes the roster full at 1 of 1.
             t.league->rules_secondary_roster_limit = 1;
             t.teams[0]->forty_man_roster[0] = t.hitter(0, 0)->id;
         },
         "Error!: Cannot draft player, your roster is full!"},
        {"no longer eligible", [](Rule5DraftPageTest&, PLAYER* p) { p->is_on_secondary = 1; },
         "Error!: Cannot draft player, he is no longer eligible for the Rule 5 draft!"},
        {"the league's rules",
         [](Rule5DraftPageTest& t, PLAYER* p)
         {
             t.league->rules_foreigner_limit = -1;
             t.league->rules_foreigner_limit_by_team = 1;
             // Club nation 1 against player nation 2 makes him a foreigner to this club.
             t.teams[0]->nation_id = 1;
             p->nation_id = 2;
         },
         "Error!: Cannot draft player, the league's rules do not allow him on your team!"},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.why);
        PLAYER* chosen = hitter(1, 3);
        RULE5_DRAFT_PAGE* page = open(RULE5_DRAFT_PAGE::TAB_BOARD, chosen->id);
        ASSERT_NE(page->drop_area, nullptr);
        // The obstacle comes after the page is open, so the player was a valid choice when the
        // board was built and the refusal has to come from the check made at the pick.
        c.set_up(*this, chosen);
        messages.clear();
        // Taken after the set-up, so the comparison covers the command alone.
        const std::string before = digest();
        page->handle_page(nullptr, RULE5_DRAFT_PAGE::COMMAND_PICK, 0);
        EXPECT_EQ(digest(), before);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.message);
        // A refusal also drops the selection, which is why each case opens the page anew with its
        // player.
        EXPECT_EQ(page->selected_player_id, 0);
        // The cases share one league. A roster left full at 1 of 1 would give the next case a
        // second reason for refusal, and its message might not be the expected one.
        league->rules_secondary_roster_limit = 0;
        teams[0]->forty_man_roster[0] = 0;
        chosen->is_on_secondary = 0;
        league->rules_foreigner_limit = 0;
        chosen->nation_id = teams[0]->nation_id = 0;
    }
    // One of his own organisation, chosen without a drop (a link): refused by the page too.
    messages.clear();
    RULE5_DRAFT_PAGE* page = open(RULE5_DRAFT_PAGE::TAB_BOARD, hitter(0, 4)->id);
    const std::string before = digest();
    page->handle_page(nullptr, RULE5_DRAFT_PAGE::COMMAND_PICK, 0);
    EXPECT_EQ(digest(), before);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error!: The player is already part of your organization!");
    // A good pick, then a pass.
    PLAYER* taken = hitter(1, 3);
    // Sets the selection directly, as the refusal just before left none.
    page->selected_player_id = taken->id;
    page->handle_page(nullptr, RULE5_DRAFT_PAGE::COMMAND_PICK, 0);
    EXPECT_EQ(taken->organization_id, teams[0]->team_id);
    EXPECT_EQ(draft().last_drafted_player_id, taken->id);
    put_on_the_clock(teams[0]);
    // The same command with nobody selected is a pass, recorded as player -1.
    page->handle_page(nullptr, RULE5_DRAFT_PAGE::COMMAND_PICK, 0);
    EXPECT_EQ(draft().last_drafted_player_id, -1);
    frame();
    EXPECT_TRUE(grid_shows(page->panel_frame, "NO PICK!"));
}

TEST_F(Rule5DraftPageTest, OnlineTheBoardAndItsCommandsAreTheCommissionersOnly)
{
    database->world->online_league_mode = 1;
    // The user's own club is on the clock, so a refusal cannot be put down to it being another
    // club's turn.
    put_on_the_clock(teams[0]);
    RULE5_DRAFT_PAGE* page = open(RULE5_DRAFT_PAGE::TAB_BOARD, hitter(1, 1)->id);
    EXPECT_EQ(page->eligible_list_panel, nullptr);
    EXPECT_EQ(page->drop_area, nullptr);
    const std::string before = digest();
    for (int32_t command : {RULE5_DRAFT_PAGE::COMMAND_PICK, RULE5_DRAFT_PAGE::COMMAND_RUN_UNTIL_HUMAN_PICK,
                            RULE5_DRAFT_PAGE::COMMAND_RUN_ROUND, RULE5_DRAFT_PAGE::COMMAND_RUN_TO_END})
        page->handle_page(nullptr, command, 0);
    WM_SCREEN_OBJECT button{false};
    // The computer pick goes through the static callback, which receives the page's address as an
    // integer.
    RULE5_DRAFT_PAGE::handle_callback(&button, reinterpret_cast<intptr_t>(page),
                                      RULE5_DRAFT_PAGE::COMMAND_COMPUTER_PICK);
    EXPECT_EQ(digest(), before);
    // The commands are ignored silently, without a message box.
    EXPECT_TRUE(messages.empty());
    user->set_commissioner_mode(true);
    // Opened again because the eligible list is created when the board is built.
    page = open(RULE5_DRAFT_PAGE::TAB_BOARD);
    EXPECT_NE(page->eligible_list_panel, nullptr);
}

// The eligible list of a club whose scouting director is gone grades every player
// through the association's reports: stars, not dashes.
TEST_F(Rule5DraftPageTest, AClubWithoutADirectorSeesTheEligiblePlayersAssociationGrades)
{
    database->world->complete_scouting_system = 1;
    database->world->overall_rating_display = 0; // stars
    teams[0]->head_scout = 0;
    // Reports are made for all players before the board opens, so each eligible player has one to
    // be graded from.
    for (int32_t i = 0; i < database->players.count; ++i)
        make_scouting_report(static_cast<PLAYER*>(database->players.items[i])->id, -1, false);
    put_on_the_clock(teams[0]);
    RULE5_DRAFT_PAGE* page = open(RULE5_DRAFT_PAGE::TAB_BOARD);
    ASSERT_NE(page->eligible_list_panel, nullptr);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_GT(draft().eligible.count, 0);
    const WM_STYLE_SET& style = get_gui_skin().get_style_set("TABLE_CELL");
    for (int32_t i = 0; i < draft().eligible.count; ++i)
    {
        auto* p = static_cast<PLAYER*>(draft().eligible.items[i]);
        EXPECT_NE(p->list_ability_grade, PLAYER_LIST_NO_GRADE) << p->id;
        WM_SCREEN_OBJECT* cell = make_styled_player_cell(p, 29, style, style, false, PLAYER_LIST_LEAGUE);
        EXPECT_NE(dynamic_cast<STAR_PANEL*>(cell), nullptr) << p->id;
        // The cell was made here and never given to a grid, so the test deletes it.
        delete cell;
    }
}

TEST_F(Rule5DraftPageTest, TheFinishedDraftsBoardClosesTheDaysEvent)
{
    RULE5_DRAFT_PAGE* page = open(RULE5_DRAFT_PAGE::TAB_BOARD);
    page->handle_page(nullptr, RULE5_DRAFT_PAGE::COMMAND_RUN_TO_END, 0);
    EXPECT_NE(draft().finished, 0);
    // The board closes the event while the frame is processed, not inside the command.
    frame();
    // The last argument says whether events already over count. False here and true on the next
    // line together prove the event was marked over and not removed.
    EXPECT_FALSE(database->world->has_event_today(LEAGUE_EVENT_RULE_5_DRAFT, 1, false));
    EXPECT_TRUE(database->world->has_event_today(LEAGUE_EVENT_RULE_5_DRAFT, 1, true));
    // Built again, it offers nothing more to do.
    EXPECT_EQ(page->panel_frame->bottom_objects.count, 0);
}
} // namespace

namespace
{
// The order's logos keep their shape: each logo cell is as wide as it is high.
TEST_F(Rule5DraftPageTest, TheOrdersLogoCellsAreSquare)
{
    RULE5_DRAFT_PAGE* page = open(RULE5_DRAFT_PAGE::TAB_INFO);
    WM_GRID* order = nullptr;
    std::vector<WM_SCREEN_OBJECT*> all;
    collect(page->panel_frame, all);
    // The grid is recognised by the heading in its top left cell.
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* grid = dynamic_cast<WM_GRID*>(o); grid != nullptr && label_text(grid->get_cell(0, 0)) == "Draft Order")
            order = grid;
    ASSERT_NE(order, nullptr);
    int32_t logos = 0;
    // Row 0 is the heading, and the first missing row ends the loop.
    for (int32_t row = 1; order->get_row(row) != nullptr; ++row)
        for (int16_t column : {1, 3})
            if (dynamic_cast<WM_IMAGE*>(order->get_cell(column, row)) != nullptr)
            {
                int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                ASSERT_TRUE(order->get_cell_area(column, row, &x1, &y1, &x2, &y2));
                // Within the grid's cell gap of a square; a stretched logo was three times wider.
                EXPECT_NEAR(x2 - x1, y2 - y1, 2) << "row " << row << ", column " << column;
                ++logos;
            }
    // Makes sure the shape check really ran, since a grid without logos would skip it.
    EXPECT_EQ(logos, 2);
}

// Off its day the page says there is no draft, and when the next one is; the day a
// draft finished it still shows how it ended, with nothing more to do.
TEST_F(Rule5DraftPageTest, OffItsDayThePageSaysSoAndAFinishedDraftStaysShownThatDay)
{
    // Compares whole labels, so the short sentence does not match the longer one that names the
    // next date.
    auto shows = [](RULE5_DRAFT_PAGE* page, const std::string& text)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->panel_frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (label_text(o) == text)
                return true;
        return false;
    };
    for (int32_t i = 0; i < database->world->events.count; ++i)
        static_cast<LEAGUE_EVENT*>(database->world->events.items[i])->event_over = 1;
    EXPECT_TRUE(shows(open(RULE5_DRAFT_PAGE::TAB_INFO), "There is no Rule 5 draft today."));
    CALENDAR_DATE next = database->world->date;
    // Day first, then month: 5 December of the following year, so the event can never fall on
    // today.
    next.set_date_and_time(5, 12, static_cast<int16_t>(next.get_year() + 1), 12, 0, 0);
    database->world->add_event(next, LEAGUE_EVENT_RULE_5_DRAFT, 1, "Rule 5 Draft");
    const std::string expected = "There is no Rule 5 draft today. The next one is held on " +
                                 std::string(next.get_text(DATE_FORMAT_WEEKDAY_COMMAS, database->world->date, true,
                                                           nullptr)) +
                                 ".";
    EXPECT_EQ(RULE5_DRAFT_PAGE::get_no_draft_text(league), expected);
    EXPECT_TRUE(shows(open(RULE5_DRAFT_PAGE::TAB_BOARD), expected));
    // `expected` is built with the same date formatter as the page's text, so this separate check
    // confirms that day and month were not exchanged.
    EXPECT_NE(expected.find(", December 5th, "), std::string::npos) << expected;

    // Today's event again, run to its end from the board.
    database->world->add_event(database->world->date, LEAGUE_EVENT_RULE_5_DRAFT, 1, "Rule 5 Draft");
    RULE5_DRAFT_PAGE* page = open(RULE5_DRAFT_PAGE::TAB_BOARD);
    page->handle_page(nullptr, RULE5_DRAFT_PAGE::COMMAND_RUN_TO_END, 0);
    // Lets the board close today's event, so the pages opened below find it over.
    frame();
    ASSERT_NE(draft().finished, 0);
    for (int32_t tab : {RULE5_DRAFT_PAGE::TAB_BOARD, RULE5_DRAFT_PAGE::TAB_INFO})
    {
        page = open(tab);
        // The event is over here as well, yet the draft is kept because it was finished today.
        // When the event is over without the draft having been run, this pointer is null.
        EXPECT_NE(page->draft, nullptr) << tab;
        EXPECT_FALSE(shows(page, "There is no Rule 5 draft today.")) << tab;
    }
    page = open(RULE5_DRAFT_PAGE::TAB_BOARD);
    EXPECT_TRUE(shows(page, "The Draft is finished!"));
    EXPECT_EQ(page->eligible_list_panel, nullptr);
    EXPECT_EQ(page->panel_frame->bottom_objects.count, 0);
}
} // namespace
