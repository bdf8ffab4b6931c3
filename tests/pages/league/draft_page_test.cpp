// The draft page through its handlers on the headless screen: a league of seven clubs
// with an inaugural draft today and a pool of free players. The link, the tabs and
// titles by the kind of draft pending, picks by hand with every refusal leaving the
// league as it was, the rounds entry, the order repeated for the later rounds, and the
// end-of-draft question with its answer, which sets up the asking manager's club alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/current_draft_league.h"
#include "app/framework/drag_and_drop.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/trades/draft.h"
#include "model/trades/draft_pick.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/league/draft_page.h"
#include "pages/league/draft_page_commands.h"
#include "pages/league/league_transactions_page.h"
#include "model/teams/draft_list.h"
#include "model/teams/team.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/message.h"
#include "platform/window.h"
#include "tests/app/program_screen.h"
#include "tests/pages/league/league_page_fixture.h"
#include "tests/pages/list_panels/measure_unit_cases.h"

namespace
{
using league_page_fixture::LeaguePageTest;
namespace cmd = draft_page_commands;

// Puts an inaugural draft of three rounds on today's date for seven clubs, with thirty free
// players for its 7 x 3 = 21 picks. The manager runs the first club. The tests send commands to
// the page's handlers and then read the draft, the clubs or the drawn grids.
class DraftPageTest : public LeaguePageTest
{
  public:
    HUMAN_MANAGER* user = nullptr;
    std::vector<TEAM*> clubs;
    std::vector<PLAYER*> free_players;
    int32_t boxes = 0;
    std::string last_box;

    void SetUp() override
    {
        LeaguePageTest::SetUp();
        // The first two clubs come from the base fixture together with their players. The five
        // added by name follow them in the list.
        clubs = {teams[0], teams[1]};
        for (const char* name : {"Cedar", "Dover", "Elm", "Fargo", "Gale"})
            clubs.push_back(add_club(name, 0, 0));
        SUB_LEAGUE* sub = add_sub_league("Only");
        add_division(sub, "East", {clubs[0], clubs[1], clubs[2], clubs[3]});
        add_division(sub, "West", {clubs[4], clubs[5], clubs[6]});
        for (int32_t i = 0; i < 30; ++i)
        {
            PLAYER* p = new PLAYER();
            database->add_player(p);
            p->set_first_name("Free", database);
            p->set_last_name(("Agent" + std::to_string(i)).c_str(), database);
            // Positions run from 1 to 9 in turn, so indexes 0, 9, 18 and 27 are pitchers and get a
            // pitching role, while the others get role 0.
            p->position = static_cast<uint8_t>(1 + i % 9);
            p->role = p->position == 1 ? 11 : 0;
            p->age = 22;
            // This flag keeps the player in the pool. A later test clears it to make a selection
            // that can no longer be drafted.
            p->draft_eligible = 1;
            free_players.push_back(p);
        }
        user = new HUMAN_MANAGER();
        user->team_id = clubs[0]->team_id;
        clubs[0]->human_team = 1;
        database->current_manager = user;
        // The kinds used in these tests are 0 for the first-year player draft, 1 for the inaugural
        // draft and 2 for the expansion draft.
        league->next_draft_type = 1;
        // The inaugural draft is kept in the same record as the expansion draft. The first-year
        // draft has its own, league->draft.
        DRAFT& d = league->expansion_draft;
        d.type = 1;
        d.league_id = 1;
        d.rounds = 3;
        // The order is built after the type, league and rounds are set. Tests that change the type
        // or the expansion clubs call this again.
        d.set_up_order();
        // Without an event on the current date the board shows only that the draft does not take
        // place today, and has no card to drop a player on.
        database->world->add_event(database->world->date, LEAGUE_EVENT_INAUGURAL_DRAFT, 1, "Inaugural Draft");
        // The current draft league is kept outside the page and the fixture, so it is set here for
        // each test and put back in TearDown.
        set_current_draft_league_id(1);
        page_base_services().make_box = nullptr;
        boxes = 0;
    }
    void TearDown() override
    {
        // As the manager belongs to the fixture, the database lets go of him before he is deleted.
        database->current_manager = nullptr;
        delete user;
        reset_current_draft_league();
        LeaguePageTest::TearDown();
    }

    // Serves the inaugural and the expansion tests alike. A test on the first-year draft must use
    // league->draft directly.
    DRAFT& draft() { return league->expansion_draft; }
    static void collect_all(WM_SCREEN_OBJECT* o, std::vector<WM_SCREEN_OBJECT*>& out) { collect(o, out); }
    // The board's "Auto-Draft" list, opened at once.
    static WM_MENU* open_auto_draft_menu(DRAFT_PAGE* page)
    {
        // The menu is found by its caption among the objects of the frame. If the board has none
        // the result is null, which the callers assert against.
        std::vector<WM_SCREEN_OBJECT*> all;
        collect_all(page->panel_frame, all);
        WM_MENU* menu = nullptr;
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* m = dynamic_cast<WM_MENU*>(o); m != nullptr && std::string(m->get_text()) == "Auto-Draft")
                menu = m;
        if (menu != nullptr)
            menu->open_at_once();
        return menu;
    }
    static std::string text_of(WM_SCREEN_OBJECT* o) { return label_text(o); }
    // Gives the current pick to the club without moving the draft on. Later picks keep their
    // owners, so after a pick the club must be put on the clock again. Note that find_pick takes
    // the pick first and then the round.
    void put_on_the_clock(TEAM* team) { draft().find_pick(draft().current_pick, draft().current_round)->team_id = team->team_id; }
    DRAFT_PAGE* open(int32_t tab, int32_t player = 0)
    {
        new DRAFT_PAGE(tab, player);
        return static_cast<DRAFT_PAGE*>(show());
    }
    // What a refused command must leave alone: the league record and every player's club.
    std::string digest()
    {
        // The league is written out as bytes and the clubs of the free players and the submitted
        // flags are added as text, so a change to one of them makes two digests differ. A player's
        // draft_protected is not added here, and tests that care check it themselves.
        MESSAGE bytes;
        league->put_to_data_device(&bytes);
        std::string out(reinterpret_cast<const char*>(bytes.get_data()), static_cast<size_t>(bytes.get_size()));
        for (PLAYER* p : free_players)
            out += "|" + std::to_string(p->team_id) + "," + std::to_string(p->organization_id);
        for (TEAM* t : clubs)
            out += "|" + std::to_string(t->protection_list_submitted);
        return out;
    }
};

TEST_F(DraftPageTest, TheLinkHoldsFiveValuesInEitherOrderAndNamesTheLeagueOnlyAfterFour)
{
    // The link is written and read back in both byte orders, and the values must come out the
    // same.
    for (bool swap : {false, true})
    {
        SCOPED_TRACE(swap ? "swapped" : "plain");
        DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_BOARD, free_players[3]->id);
        page->selected_team_id = clubs[2]->team_id;
        page->roster_display_mode = 2;
        PAGE_LINK link;
        link.set_swap(swap ? 1 : 0);
        ASSERT_TRUE(page->write_to_page_link(&link));
        // Five values of four bytes each make 20 bytes.
        ASSERT_EQ(link.get_size(), 20);
        const auto* bytes = static_cast<const uint8_t*>(link.get_data());
        // The league id, 1, is written first. Its low byte stands at index 0 in plain order and at
        // index 3 when the bytes are swapped.
        EXPECT_EQ(swap ? bytes[3] : bytes[0], 1);
        // The current league is cleared after writing, so the 1 expected below can only come from
        // reading the link.
        set_current_draft_league_id(0);
        link.set_position(0, false);
        // A page registers itself: the page manager owns it.
        DRAFT_PAGE& read = *new DRAFT_PAGE(&link);
        EXPECT_EQ(read.league_id, 1);
        EXPECT_EQ(read.selected_player_id, free_players[3]->id);
        EXPECT_EQ(read.tab_item_id, DRAFT_PAGE::TAB_BOARD);
        EXPECT_EQ(read.selected_team_id, clubs[2]->team_id);
        EXPECT_EQ(read.roster_display_mode, 2);
        EXPECT_EQ(get_current_draft_league_id(), 1);
    }
    // Cut after each of the first four values: the reading stops, the draft league stays.
    struct CUT
    {
        int32_t values;
        const char* error;
    };
    // With no value or one, reading stops at the first message. With two or three it stops at the
    // second. Four are enough to pass, although the link normally holds five.
    const CUT cuts[] = {{0, "DRAFT_PAGE::DRAFT_PAGE - unable to read user id from page link"},
                        {1, "DRAFT_PAGE::DRAFT_PAGE - unable to read user id from page link"},
                        {2, "DRAFT_PAGE::DRAFT_PAGE - unable to read tab item id from page link"},
                        {3, "DRAFT_PAGE::DRAFT_PAGE - unable to read tab item id from page link"},
                        {4, nullptr}};
    for (const CUT& c : cuts)
    {
        SCOPED_TRACE(c.values);
        hooks.errors.clear();
        PAGE_LINK link;
        // The first value, 7, is the league id. It differs from the 1 set before reading, so it
        // shows whether the page has already named its league.
        const int32_t values[4] = {7, 55, 2, 3};
        for (int32_t i = 0; i < c.values; ++i)
            link.write_long(static_cast<uint32_t>(values[i]));
        link.set_position(0, false);
        // The league is set again for each cut, because the case with four values changes it.
        set_current_draft_league_id(1);
        // A page registers itself: the page manager owns it.
        DRAFT_PAGE& read = *new DRAFT_PAGE(&link);
        if (c.error == nullptr)
        {
            EXPECT_TRUE(hooks.errors.empty());
            EXPECT_EQ(get_current_draft_league_id(), 7);
            EXPECT_EQ(read.roster_display_mode, 1) << "the mode is read without a check";
        }
        else
        {
            // A cut link gives one error, not a further one for each missing value, and leaves the
            // current league at 1.
            ASSERT_EQ(hooks.errors.size(), 1u);
            EXPECT_EQ(hooks.errors[0], c.error);
            EXPECT_EQ(get_current_draft_league_id(), 1);
        }
    }
}

TEST_F(DraftPageTest, TabsAndTitleFollowTheKindOfDraftPending)
{
    struct CASE
    {
        int32_t next_draft_type;
        int32_t tabs;
        int32_t first_tab;
        const char* title;
    };
    // Kinds 0 and 1 share their three tabs and their title. The expansion draft puts a fourth tab
    // in front, which moves "Draft Order & Rules" to second place.
    const CASE cases[] = {{0, 3, 1, "Fixture League Draft"},
                          {1, 3, 1, "Fixture League Draft"},
                          {2, 4, 4, "Fixture League Expansion Draft"}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.next_draft_type);
        league->next_draft_type = c.next_draft_type;
        DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_RULES);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->get_main_title(), c.title);
        EXPECT_EQ(page->get_sub_title(), "Draft Order & Rules");
        EXPECT_EQ(page->panel_frame->tab_buttons.count, c.tabs);
        int32_t count = 0;
        // The tab list is also asked for directly, as its ids and captions depend on nothing but
        // the flag for an expansion draft.
        const PANEL_FRAME_TAB* tabs = DRAFT_PAGE::get_tab_list(c.next_draft_type == 2, &count);
        EXPECT_EQ(tabs[0].id, c.first_tab);
        EXPECT_STREQ(tabs[1].caption, c.next_draft_type == 2 ? "Draft Order & Rules" : "Continue Draft ");
    }
    // Outside its day every kind of draft says so on its board, and the ordinary drafts on
    // their order tab too, instead of leaving a user who stays on the page through the
    // winter an empty frame.
    for (int32_t i = 0; i < database->world->events.count; ++i)
        static_cast<LEAGUE_EVENT*>(database->world->events.items[i])->event_over = 1;
    // Three kinds on two tabs, less the one skipped, leave five combinations to check with the
    // events marked as over.
    for (const int32_t kind : {0, 1, 2})
        for (const int32_t tab : {static_cast<int32_t>(DRAFT_PAGE::TAB_BOARD), static_cast<int32_t>(DRAFT_PAGE::TAB_RULES)})
        {
            if (kind == 2 && tab == DRAFT_PAGE::TAB_RULES)
                continue; // the expansion draft's rules tab works on any day
            SCOPED_TRACE(testing::Message() << "kind " << kind << " tab " << tab);
            league->next_draft_type = kind;
            DRAFT_PAGE* board = open(tab);
            EXPECT_TRUE(grid_shows(board->panel_frame, "The draft does not take place today!"));
            // With no card on the board, there is no place to drop a player and so no way to
            // choose one by hand.
            EXPECT_EQ(board->selected_player_box, nullptr);
        }
}

TEST_F(DraftPageTest, APlayerDroppedOnTheCardIsDraftedByHand)
{
    // The current pick may belong to another club in the order just built, and the card would then
    // refuse the user.
    put_on_the_clock(clubs[0]);
    DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_BOARD);
    ASSERT_NE(page->selected_player_box, nullptr);
    EXPECT_TRUE(shows_label(page->panel_frame, "DRAG & DROP A PLAYER HERE"));
    PLAYER* chosen = free_players[5];
    WM_SCREEN_OBJECT dragged{false};
    const DROP_SCENE scene{page, DRAFT_PAGE::PAGE_ID, nullptr};
    // The drop only selects the player and asks for the page to be rebuilt. He is drafted by the
    // separate command below.
    EXPECT_TRUE(dispatch_drop(scene, &dragged, page->selected_player_box, 5, 5, chosen->id, 0).rebuild);
    EXPECT_EQ(page->selected_player_id, chosen->id);
    page->handle_page(nullptr, cmd::DRAFT_SELECTED_PLAYER, 0);
    // The selection is cleared after the pick, so repeating the command could not draft the same
    // player again.
    EXPECT_EQ(page->selected_player_id, 0);
    EXPECT_EQ(chosen->organization_id, clubs[0]->team_id);
    EXPECT_EQ(draft().last_drafted_player_id, chosen->id);
    // A frame is run before the grids are read, so that the page shows the state after the pick.
    frame();
    EXPECT_TRUE(grid_shows(page->panel_frame, "Last Pick"));
    // Only the one pick was given to the user's club. The next belongs to another club, and the
    // card says so.
    EXPECT_TRUE(shows_label(page->panel_frame, "Not your turn!"));
}

// The card beside the board names the chosen player's nation with its whole flag, as
// the player page does, not a sliver of it at the cell's edge.
TEST_F(DraftPageTest, TheSelectedPlayersNationShowsItsWholeFlag)
{
    // The shipped look on a screen of the program's size: the card lies below the board.
    ASSERT_TRUE(program_screen::load_shipped_skin("draftflag"));
    // The screen is opened at this size before the areas are laid out, so that the layout is
    // worked out for it.
    ASSERT_TRUE(open_headless_screen(1024, 728));
    APP_FRAMEWORK::layout_screen_areas();
    constexpr int16_t FLAG_W = 18, FLAG_H = 12;
    constexpr COLOUR FLAG_COLOUR = 0xFF20E020u; // red and blue alike: either byte order
    auto* nation = new NATION();
    nation->nation_id = 9;
    nation->name = "Zetland";
    nation->flag.create(FLAG_W, FLAG_H);
    // The whole flag is filled with one colour, so its visible part can be measured by counting
    // pixels.
    nation->flag.clear(FLAG_COLOUR, true);
    database->world->nations.add(nation);
    PLAYER* chosen = free_players[5];
    chosen->nation_id = nation->nation_id;
    put_on_the_clock(clubs[0]);
    DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_BOARD);
    WM_SCREEN_OBJECT dragged{false};
    const DROP_SCENE scene{page, DRAFT_PAGE::PAGE_ID, nullptr};
    // The drop chooses the player, and the page is then shown again and drawn before the screen is
    // read.
    ASSERT_TRUE(dispatch_drop(scene, &dragged, page->selected_player_box, 5, 5, chosen->id, 0).rebuild);
    frame();
    page = static_cast<DRAFT_PAGE*>(show());
    frame();
    ASSERT_TRUE(grid_shows(page->panel_frame, "Zetland"));
    const IMAGE* screen = get_screen_image(0);
    int32_t flag_pixels = 0;
    // The whole screen is searched, and the mask leaves the alpha byte out of the comparison. The
    // colour must not occur elsewhere in the look, or the count would be too high.
    for (int16_t y = 0; y < screen->get_height(); ++y)
        for (int16_t x = 0; x < screen->get_width(); ++x)
            flag_pixels += (screen->get_pixel(x, y) & 0xFFFFFFu) == (FLAG_COLOUR & 0xFFFFFFu) ? 1 : 0;
    // A whole flag gives 18 x 12 = 216 pixels. A flag cut at the cell's edge gives fewer, and one
    // drawn twice gives more.
    EXPECT_EQ(flag_pixels, FLAG_W * FLAG_H);
}

TEST_F(DraftPageTest, APickThisUserMayNotMakeChangesNothing)
{
    // The two booleans say whether the chosen player is still in the pool, and whether the
    // scouting director may be asked in that state. A bad selection does not rule out asking him,
    // while the other three refusals do.
    struct CASE
    {
        const char* why;
        void (*set_up)(DraftPageTest&);
        bool selection_in_pool;
        bool may_ask_director;
    };
    const CASE cases[] = {
        {"finished", [](DraftPageTest& t) { t.draft().finished = 1; }, true, false},
        {"another club on the clock", [](DraftPageTest& t) { t.put_on_the_clock(t.clubs[3]); }, true, false},
        {"a selection from a link, no longer in the pool", [](DraftPageTest&) {}, false, true},
        {"online without commissioner mode", [](DraftPageTest& t) { t.database->world->online_league_mode = 1; },
         true, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.why);
        // The clock, the finished flag and the online mode are put back first, so that each
        // refusal has a single cause.
        put_on_the_clock(clubs[0]);
        draft().finished = 0;
        database->world->online_league_mode = 0;
        c.set_up(*this);
        PLAYER* chosen = free_players[7];
        if (!c.selection_in_pool)
        {
            // The player leaves the pool both by eligibility and by belonging to another club,
            // while the page is still opened with his id as a link would do.
            chosen->draft_eligible = 0;
            chosen->organization_id = clubs[4]->team_id;
        }
        DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_BOARD, chosen->id);
        // The digest is taken after the page is opened, so that changes made by opening it are not
        // blamed on the command.
        const std::string before = digest();
        page->handle_page(nullptr, cmd::DRAFT_SELECTED_PLAYER, 0);
        EXPECT_EQ(digest(), before);
        EXPECT_EQ(page->selected_player_id, chosen->id);
        // Where asking is refused, the selection must stay as it was. In the remaining case the
        // director may choose somebody, so nothing is claimed about the selection.
        if (!c.may_ask_director)
        {
            page->handle_page(nullptr, cmd::ASK_SCOUTING_DIRECTOR, 0);
            EXPECT_EQ(page->selected_player_id, chosen->id);
        }
        // The same player is used in each case, so he goes back into the pool before the next one.
        chosen->draft_eligible = 1;
        chosen->organization_id = 0;
    }
    // Online, the engine's runs are the commissioner's too.
    put_on_the_clock(clubs[3]);
    // Here the mode is online, commissioner mode is off and another club is on the clock, so none
    // of the four automatic runs may change the digest.
    database->world->online_league_mode = 1;
    DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_BOARD);
    const std::string before = digest();
    page->handle_page(nullptr, cmd::RUN_UNTIL_HUMAN_PICK, 0);
    page->handle_page(nullptr, cmd::RUN_ROUND, 0);
    page->handle_page(nullptr, cmd::RUN_TO_END, 0);
    WM_SCREEN_OBJECT button{false};
    // The single computer pick arrives through a widget's callback, not through handle_page. The
    // page travels as the callback's user value, and the button serves only as a valid sender.
    DRAFT_PAGE::handle_callback(&button, reinterpret_cast<intptr_t>(page), cmd::COMPUTER_PICK);
    EXPECT_EQ(digest(), before);
}

TEST_F(DraftPageTest, TheRoundsEntryTakesSixToNineHundredNinetyNineFromTheCommissioner)
{
    user->set_commissioner_mode(true);
    DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_RULES);
    // The entry stands alone, outside the page: the callback reads its text from the object it is
    // handed.
    WM_TEXT_EDIT entry(0, 0, 40, 4, "", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
    struct CASE
    {
        const char* text;
        int16_t rounds;
    };
    // The cases build on each other, and a refused text leaves the last accepted value. The draft
    // starts at 3 rounds, "5" leaves 3, "6" is taken, "1000" leaves 6, "999" is taken, and "12x"
    // and the empty text leave 999.
    const CASE cases[] = {{"5", 3}, {"6", 6}, {"1000", 6}, {"999", 999}, {"12x", 999}, {"", 999}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.text);
        entry.text = c.text;
        DRAFT_PAGE::handle_callback(&entry, reinterpret_cast<intptr_t>(page), cmd::SET_ROUNDS);
        EXPECT_EQ(draft().rounds, c.rounds);
    }
    // Not the commissioner: nothing.
    user->set_commissioner_mode(false);
    // Eight lies within the range, so the refusal must come from the missing commissioner mode and
    // not from the number.
    entry.text = "8";
    DRAFT_PAGE::handle_callback(&entry, reinterpret_cast<intptr_t>(page), cmd::SET_ROUNDS);
    EXPECT_EQ(draft().rounds, 999);
    // A callback without its widget or page is reported.
    hooks.errors.clear();
    // A null sender must be reported and must not be read. The error list was cleared so that this
    // report is the one counted.
    DRAFT_PAGE::handle_callback(nullptr, reinterpret_cast<intptr_t>(page), cmd::SET_ROUNDS);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "DRAFT_PAGE::handle_callback - invalid object");
}

TEST_F(DraftPageTest, TheCurrentOrderGivesATradedLaterPickBackToItsNumbersOwner)
{
    user->set_commissioner_mode(true);
    // This is pick 3 of round 2. The expected owner is read from pick 3 of round 1, the round the
    // draft is in.
    DRAFT_PICK* traded = draft().find_pick(3, 2);
    ASSERT_NE(traded, nullptr);
    const int32_t owner = draft().find_pick(3, 1)->team_id;
    // The pick is given to a club that surely differs from the owner. Otherwise the command could
    // do nothing and the check would still pass.
    traded->team_id = owner == clubs[6]->team_id ? clubs[5]->team_id : clubs[6]->team_id;
    DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_RULES);
    page->handle_page(nullptr, cmd::REPEAT_CURRENT_ORDER, 0);
    EXPECT_EQ(traded->team_id, owner);
    // Round 3 must follow round 1 as well, pick by pick for all seven clubs.
    for (int32_t pick = 1; pick <= 7; ++pick)
        EXPECT_EQ(draft().find_pick(pick, 3)->team_id, draft().find_pick(pick, 1)->team_id) << pick;
    // Without commissioner mode the order stays.
    user->set_commissioner_mode(false);
    // Again a club other than the owner is chosen, so that an order repeated in spite of the
    // refusal would show.
    traded->team_id = clubs[0]->team_id == owner ? clubs[1]->team_id : clubs[0]->team_id;
    const int32_t kept = traded->team_id;
    page->handle_page(nullptr, cmd::REPEAT_CURRENT_ORDER, 0);
    EXPECT_EQ(traded->team_id, kept);
}

TEST_F(DraftPageTest, TheEndOfTheDraftAsksOncePerPageAndSetsUpTheAskingClubAlone)
{
    // A second human club, whose record must not change.
    auto* other = new HUMAN_MANAGER();
    other->team_id = clubs[1]->team_id;
    clubs[1]->human_team = 1;
    // The second manager is entered in the database so that he counts as a human manager there. He
    // has to be taken out again before he is deleted.
    database->human_managers.add(other);
    DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_BOARD);
    page->handle_page(nullptr, cmd::RUN_TO_END, 0);
    EXPECT_NE(draft().finished, 0);
    // The page is fetched again after the run, because the finished draft opens on its log tab.
    page = static_cast<DRAFT_PAGE*>(show());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, DRAFT_PAGE::TAB_LOG);
    EXPECT_FALSE(page->question_asked);
    // The question comes from monitor, not from opening the page, and the page's own flag records
    // that it has been asked.
    page->monitor();
    EXPECT_TRUE(page->question_asked);
    MESSAGE other_before;
    // The second club's record is written out as bytes before and after the answer, so a change to
    // a saved field would show without naming the fields.
    clubs[1]->put_to_data_device(&other_before);
    const std::string other_bytes(reinterpret_cast<const char*>(other_before.get_data()),
                                  static_cast<size_t>(other_before.get_size()));
    page->handle_page(nullptr, cmd::SET_UP_TEAM, 0);
    MESSAGE other_after;
    clubs[1]->put_to_data_device(&other_after);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(other_after.get_data()),
                          static_cast<size_t>(other_after.get_size())),
              other_bytes);
    // The asking club gets both an active roster and a first starter in its rotation.
    EXPECT_GT(clubs[0]->count_active_roster(), 0);
    EXPECT_NE(clubs[0]->pitching_staff.rotation[0], 0);
    EXPECT_EQ(show()->page_id, 5);

    // A manager without a club, and a first-year player draft, are never asked.
    user->team_id = 0;
    // Without a club there is nothing to set up, so monitor leaves the flag alone although the
    // draft is finished.
    DRAFT_PAGE* again = open(DRAFT_PAGE::TAB_LOG);
    again->monitor();
    EXPECT_FALSE(again->question_asked);
    // The second manager leaves the database's list before he is deleted, so the list does not
    // keep a pointer to a freed object.
    for (int32_t i = 0; i < database->human_managers.count; ++i)
        if (database->human_managers.items[i] == other)
            database->human_managers.remove_at(i);
    delete other;
}
} // namespace

namespace
{
TEST_F(DraftPageTest, ProtectionCommandsActOnlyOnAnOpenListTheManagerControls)
{
    league->next_draft_type = 2;
    league->rules_protected_players = 25;
    PLAYER* own = hitter(0, 0);
    PLAYER* theirs = hitter(1, 0);
    own->draft_protected = 1;
    theirs->draft_protected = 1;
    DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_PROTECTION);
    // The tab opens on the manager's own club. The test then moves the selection by hand to reach
    // another club's list.
    ASSERT_EQ(page->selected_team_id, clubs[0]->team_id);
    ASSERT_NE(page->protected_players_box, nullptr);
    // Another club's list: nothing the manager does reaches it.
    page->selected_team_id = clubs[1]->team_id;
    // The three commands are sent with the other club selected. They must check who controls it,
    // not just which club is selected.
    const std::string before = digest();
    page->handle_page(nullptr, cmd::UNPROTECT, theirs->id);
    page->handle_page(nullptr, cmd::COMPILE_PROTECTION, 0);
    page->handle_page(nullptr, cmd::SUBMIT_PROTECTION, 0);
    EXPECT_EQ(digest(), before);
    // The digest does not hold this flag, so it is checked on its own.
    EXPECT_EQ(theirs->draft_protected, 1);
    // His own: unprotect, compile, submit; then the list is closed.
    page->selected_team_id = clubs[0]->team_id;
    // The order counts: unprotecting and compiling need an open list, and submitting closes it.
    page->handle_page(nullptr, cmd::UNPROTECT, own->id);
    EXPECT_EQ(own->draft_protected, 0);
    page->handle_page(nullptr, cmd::COMPILE_PROTECTION, 0);
    EXPECT_GT(clubs[0]->count_protected_players(), 0);
    page->handle_page(nullptr, cmd::SUBMIT_PROTECTION, 0);
    EXPECT_EQ(clubs[0]->protection_list_submitted, 1);
    const int32_t protected_now = clubs[0]->count_protected_players();
    // Compiling decides who is protected, so the test looks for a player who is, instead of
    // assuming one. He is needed to show that a closed list cannot be changed.
    PLAYER* kept = nullptr;
    // The club's player list is rebuilt before it is read, as it is a list made on request.
    clubs[0]->build_organization_player_list();
    for (int32_t i = 0; i < clubs[0]->player_list.count && kept == nullptr; ++i)
        if (static_cast<PLAYER*>(clubs[0]->player_list.items[i])->draft_protected != 0)
            kept = static_cast<PLAYER*>(clubs[0]->player_list.items[i]);
    ASSERT_NE(kept, nullptr);
    // After submission neither unprotecting nor compiling has an effect, even for the club's own
    // manager. Both the chosen player and the total are compared.
    page->handle_page(nullptr, cmd::UNPROTECT, kept->id);
    page->handle_page(nullptr, cmd::COMPILE_PROTECTION, 0);
    EXPECT_EQ(kept->draft_protected, 1);
    EXPECT_EQ(clubs[0]->count_protected_players(), protected_now);
    // A submitted list shows no bottom buttons, also for the commissioner.
    user->set_commissioner_mode(true);
    DRAFT_PAGE* shown = open(DRAFT_PAGE::TAB_PROTECTION);
    EXPECT_EQ(shown->panel_frame->bottom_objects.count, 0);
}
} // namespace

namespace
{
// The WM_GRID of the page's frame whose first cell reads the text.
WM_GRID* find_grid_titled(WM_SCREEN_OBJECT* frame, const std::string& title)
{
    std::vector<WM_SCREEN_OBJECT*> all;
    DraftPageTest::collect_all(frame, all);
    // The first grid that matches is returned, and objects of other kinds are passed over. Callers
    // must allow for null.
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            if (DraftPageTest::text_of(grid->get_cell(0, 0)) == title)
                return grid;
    return nullptr;
}

TEST_F(DraftPageTest, SevenClubsTakeFourOrderRowsAndTheDraftIsNamedOnEachTab)
{
    DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_RULES);
    // Row 0 is the title. The left half takes picks 1 to 4 and the right half goes on with 5 to 7,
    // so pick 7 stands in row 3 from column 3 on and row 5 does not exist.
    WM_GRID* order = find_grid_titled(page->panel_frame, "Draft Order in Round 1");
    ASSERT_NE(order, nullptr);
    EXPECT_NE(order->get_row(4), nullptr);
    EXPECT_EQ(order->get_row(5), nullptr);
    EXPECT_EQ(label_text(order->get_cell(0, 4)), "4) ");
    EXPECT_EQ(order->get_cell(3, 4), nullptr) << "the fourth row's right half stays empty";
    EXPECT_EQ(label_text(order->get_cell(3, 3)), "7) ");
    EXPECT_TRUE(grid_shows(page->panel_frame, "Inaugural Draft"));
    DRAFT_PAGE* board = open(DRAFT_PAGE::TAB_BOARD);
    // The same draft has two names: the rules tab calls it "Inaugural Draft", the board "Fantasy
    // Draft".
    EXPECT_TRUE(grid_shows(board->panel_frame, "Fantasy Draft"));
    EXPECT_FALSE(grid_shows(board->panel_frame, "Inaugural Draft"));
    // The commissioner changes each pick's club in a list sorted by name, then by id.
    user->set_commissioner_mode(true);
    // The seventh club takes the first one's name, so that two entries of the list are equal and
    // their order must be settled by id.
    clubs[6]->name = "Cedar";
    clubs[6]->nickname = "Cedar";
    page = open(DRAFT_PAGE::TAB_RULES);
    order = find_grid_titled(page->panel_frame, "Draft Order in Round 1");
    ASSERT_NE(order, nullptr);
    // With commissioner mode on, the club in column 1 is a list box, and its popup holds one
    // button for each club.
    auto* box = dynamic_cast<WM_LIST_BOX*>(order->get_cell(1, 1));
    ASSERT_NE(box, nullptr);
    std::vector<std::pair<std::string, int32_t>> rows;
    // Each row is read as its text and the club id that the button carries as user data.
    for (int32_t row = 0; row < box->row_count; ++row)
        if (WM_BUTTON* b = box->popup_menu->get_item(row))
            rows.emplace_back(b->get_text(), static_cast<int32_t>(b->user_data_2));
    ASSERT_EQ(rows.size(), 7u);
    // Neighbours are compared: the text must rise, or with equal texts the id must. Two rows alike
    // in both would fail.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i - 1].first < rows[i].first ||
                    (rows[i - 1].first == rows[i].first && rows[i - 1].second < rows[i].second))
            << rows[i - 1].first << " before " << rows[i].first;
}
} // namespace

namespace
{
// The button text of a grid cell, or "<none>".
std::string button_text(WM_SCREEN_OBJECT* cell)
{
    auto* button = dynamic_cast<WM_BUTTON*>(cell);
    return button != nullptr ? std::string(button->get_text()) : "<none>";
}
// Whether any button under the object reads the text.
bool shows_button(WM_SCREEN_OBJECT* object, const std::string& text)
{
    std::vector<WM_SCREEN_OBJECT*> all;
    DraftPageTest::collect_all(object, all);
    for (WM_SCREEN_OBJECT* o : all)
        if (button_text(o) == text)
            return true;
    return false;
}
// The grid of a details box whose row reads the label in its first column.
WM_GRID* find_grid_with_row(WM_SCREEN_OBJECT* frame, int32_t row, const std::string& label)
{
    std::vector<WM_SCREEN_OBJECT*> all;
    DraftPageTest::collect_all(frame, all);
    // The row is checked for existence before its cell is read, since grids of other sizes stand
    // in the same frame.
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            if (grid->get_row(row) != nullptr && DraftPageTest::text_of(grid->get_cell(0, row)) == label)
                return grid;
    return nullptr;
}

TEST_F(DraftPageTest, TheBoardRulesAndProtectionTabsShowTheirEdgeCases)
{
    struct CASE
    {
        // A check does its own set-up on the fixture. A failed ASSERT leaves only that lambda, so
        // the loop below still restores the state and runs the remaining cases.
        const char* what;
        void (*check)(DraftPageTest&);
    };
    const CASE cases[] = {
        {"ratings shown as none put Unprotect under Overall",
         [](DraftPageTest& t)
         {
             t.league->next_draft_type = 2;
             t.league->rules_protected_players = 25;
             t.hitter(0, 0)->draft_protected = 1;
             // With this setting there are no rating cells, so the Unprotect button moves up to
             // column 4, under the "Overall" heading, and column 6 stays empty.
             t.database->world->overall_rating_display = 2;
             DRAFT_PAGE* page = t.open(DRAFT_PAGE::TAB_PROTECTION);
             WM_GRID* grid = find_grid_titled(page->panel_frame, "Player");
             ASSERT_NE(grid, nullptr);
             EXPECT_EQ(label_text(grid->get_cell(4, 0)), "Overall");
             EXPECT_EQ(button_text(grid->get_cell(4, 1)), "Unprotect");
             EXPECT_EQ(grid->get_cell(6, 1), nullptr);
         }},
        {"the league-wide scout chosen over the user's director shows dashes",
         [](DraftPageTest& t)
         {
             t.league->next_draft_type = 2;
             t.league->rules_protected_players = 25;
             t.hitter(0, 0)->draft_protected = 1;
             t.database->world->overall_rating_display = 1;
             t.database->world->complete_scouting_system = 1;
             // The chosen scout is a static value shared by pages, so it is set before the page is
             // opened and put back by the loop below.
             PLAYER_LIST_PANEL::page_scout_id = -1;
             // Without a director the league-wide view is the club's view: grades.
             {
                 DRAFT_PAGE* page = t.open(DRAFT_PAGE::TAB_PROTECTION);
                 WM_GRID* grid = find_grid_titled(page->panel_frame, "Player");
                 ASSERT_NE(grid, nullptr);
                 EXPECT_NE(label_text(grid->get_cell(4, 1)), "-");
                 EXPECT_NE(label_text(grid->get_cell(5, 1)), "-");
             }
             auto* director = new COACH();
             t.database->add_coach(director);
             director->team_id = t.clubs[0]->team_id;
             // The club now has a director of its own. The same scout value that gave grades
             // before must now give dashes in both rating columns.
             t.clubs[0]->head_scout = director->id;
             // The value is set again so that both pages start from the same choice, whatever the
             // first one left there.
             PLAYER_LIST_PANEL::page_scout_id = -1;
             DRAFT_PAGE* page = t.open(DRAFT_PAGE::TAB_PROTECTION);
             WM_GRID* grid = find_grid_titled(page->panel_frame, "Player");
             ASSERT_NE(grid, nullptr);
             EXPECT_EQ(label_text(grid->get_cell(4, 1)), "-");
             EXPECT_EQ(label_text(grid->get_cell(5, 1)), "-");
             EXPECT_EQ(button_text(grid->get_cell(6, 1)), "Unprotect");
             // The common reset below does not touch the head scout, so this case clears him
             // itself.
             t.clubs[0]->head_scout = 0;
         }},
        {"a full list refuses a further drop and counts 25 of 25",
         [](DraftPageTest& t)
         {
             t.league->next_draft_type = 2;
             t.league->rules_protected_players = 25;
             t.clubs[0]->build_organization_player_list();
             std::vector<PLAYER*> players;
             for (int32_t i = 0; i < t.clubs[0]->player_list.count; ++i)
                 players.push_back(static_cast<PLAYER*>(t.clubs[0]->player_list.items[i]));
             // Twenty-five players fill the list and one more is needed to be refused.
             ASSERT_GE(players.size(), 26u);
             for (size_t i = 0; i < 25; ++i)
                 players[i]->draft_protected = 1;
             DRAFT_PAGE* page = t.open(DRAFT_PAGE::TAB_PROTECTION);
             ASSERT_NE(page->protected_players_box, nullptr);
             WM_SCREEN_OBJECT dragged{false};
             const DROP_SCENE scene{page, DRAFT_PAGE::PAGE_ID, nullptr};
             // A refused drop asks for no rebuild, and the player's flag and the count of 25 stay
             // as they were.
             EXPECT_FALSE(
                 dispatch_drop(scene, &dragged, page->protected_players_box, 5, 5, players[25]->id, 0).rebuild);
             EXPECT_EQ(players[25]->draft_protected, 0);
             EXPECT_EQ(t.clubs[0]->count_protected_players(), 25);
             EXPECT_TRUE(grid_shows(page->panel_frame, "25 players protected. Maximum is 25!"));
         }},
        {"a submitted list keeps its players without Unprotect or bottom buttons",
         [](DraftPageTest& t)
         {
             t.league->next_draft_type = 2;
             t.league->rules_protected_players = 25;
             PLAYER* kept = t.hitter(0, 0);
             kept->draft_protected = 1;
             t.clubs[0]->protection_list_submitted = 1;
             DRAFT_PAGE* page = t.open(DRAFT_PAGE::TAB_PROTECTION);
             WM_GRID* grid = find_grid_titled(page->panel_frame, "Player");
             ASSERT_NE(grid, nullptr);
             // The player's name is still a button on a submitted list. What is missing is
             // Unprotect and the buttons below the panel.
             EXPECT_EQ(button_text(grid->get_cell(0, 1)), kept->get_full_name(false).c_str());
             EXPECT_FALSE(shows_button(page->panel_frame, "Unprotect"));
             EXPECT_EQ(page->panel_frame->bottom_objects.count, 0);
             EXPECT_TRUE(grid_shows(page->panel_frame, "1 players protected. Maximum is 25!"));
         }},
        {"no club selected: an empty grid, no roster and no bottom buttons",
         [](DraftPageTest& t)
         {
             t.league->next_draft_type = 2;
             t.league->rules_protected_players = 25;
             t.hitter(0, 0)->draft_protected = 1;
             // Without a club the page has no default selection. The loop below gives the manager
             // his club again.
             t.user->team_id = 0;
             DRAFT_PAGE* page = t.open(DRAFT_PAGE::TAB_PROTECTION);
             EXPECT_EQ(page->selected_team_id, 0);
             EXPECT_EQ(page->roster_panel, nullptr);
             EXPECT_EQ(page->panel_frame->bottom_objects.count, 0);
             EXPECT_TRUE(shows_label(page->panel_frame, " Protected Players (Drag & Drop Players below to protect)"));
             // The box's title is drawn, but the grid below it has not even its column headings.
             EXPECT_FALSE(grid_shows(page->panel_frame, "Player"));
             EXPECT_FALSE(shows_button(page->panel_frame, "Unprotect"));
         }},
        {"two expansion clubs take one order row",
         [](DraftPageTest& t)
         {
             t.league->next_draft_type = 2;
             // The expansion flags and the type are set before the order is built, so that it
             // covers these two clubs alone: pick 1 in the left half and pick 2 in the right half
             // of one row.
             t.clubs[5]->expansion_team = 1;
             t.clubs[6]->expansion_team = 1;
             t.draft().type = 2;
             t.draft().set_up_order();
             DRAFT_PAGE* page = t.open(DRAFT_PAGE::TAB_RULES);
             WM_GRID* order = find_grid_titled(page->panel_frame, "Draft Order in Round 1");
             ASSERT_NE(order, nullptr);
             EXPECT_EQ(label_text(order->get_cell(0, 1)), "1) ");
             EXPECT_EQ(label_text(order->get_cell(3, 1)), "2) ");
             EXPECT_EQ(order->get_row(2), nullptr);
         }},
        {"Team Info counts a starter under Starting Pitcher",
         [](DraftPageTest& t)
         {
             t.put_on_the_clock(t.clubs[0]);
             DRAFT_PAGE* page = t.open(DRAFT_PAGE::TAB_BOARD);
             WM_GRID* info = find_grid_with_row(page->panel_frame, 1, "Total Players");
             ASSERT_NE(info, nullptr);
             // The fixture club has five starters among its thirteen pitchers.
             ASSERT_NE(info->get_row(11), nullptr);
             EXPECT_EQ(label_text(info->get_cell(0, 11)), "Starting Pitcher");
             EXPECT_EQ(label_text(info->get_cell(1, 11)), "5 (5)");
             // Pitchers are counted by their kind, so this box has no line that reads just
             // "Pitcher".
             EXPECT_FALSE(grid_shows(info, "Pitcher"));
         }},
        {"the card of an inaugural pick has nine rows and no Out of",
         [](DraftPageTest& t)
         {
             t.put_on_the_clock(t.clubs[0]);
             DRAFT_PAGE* page = t.open(DRAFT_PAGE::TAB_BOARD, t.free_players[2]->id);
             WM_GRID* card = find_grid_with_row(page->panel_frame, 8, "Position");
             ASSERT_NE(card, nullptr);
             // Rows 0 to 8 make nine, and "Position" is the last of them. A tenth row belongs to
             // the first-year draft.
             EXPECT_EQ(card->get_row(9), nullptr);
             EXPECT_FALSE(grid_shows(page->panel_frame, "Out of"));
         }},
        {"the card gives height and weight in the units the user chose, as the list does",
         [](DraftPageTest& t)
         {
             t.put_on_the_clock(t.clubs[0]);
             PLAYER* p = t.free_players[2];
             p->height = measure_unit_cases::HEIGHT_CM;
             p->weight = measure_unit_cases::WEIGHT_LB;
             for (const measure_unit_cases::UNIT_CASE& u : measure_unit_cases::CASES)
             {
                 // The units are set by an object that lives until the end of the round, so it
                 // must be made before the page is opened.
                 const measure_unit_cases::UNITS_SET units(u);
                 DRAFT_PAGE* page = t.open(DRAFT_PAGE::TAB_BOARD, p->id);
                 WM_GRID* card = find_grid_with_row(page->panel_frame, 8, "Position");
                 ASSERT_NE(card, nullptr) << u.weight_text;
                 EXPECT_EQ(label_text(card->get_cell(1, 4)), u.height_text);
                 EXPECT_EQ(label_text(card->get_cell(1, 5)), u.weight_text);
             }
         }},
        {"the card of a first-year pick says where he comes out of",
         [](DraftPageTest& t)
         {
             t.league->next_draft_type = 0;
             // The first-year draft is a separate record that the fixture leaves without an order,
             // so type, league, rounds and order are set here. put_on_the_clock works on the other
             // record, which is why the pick's club is written directly.
             DRAFT& d = t.league->draft;
             d.type = 0;
             d.league_id = 1;
             d.rounds = 3;
             d.set_up_order();
             d.find_pick(d.current_pick, d.current_round)->team_id = t.clubs[0]->team_id;
             // One player with the college flag and one without, so that both texts of the row are
             // seen.
             t.free_players[2]->college = 1;
             t.free_players[3]->college = 0;
             const struct
             {
                 PLAYER* player;
                 const char* out_of;
             } rows[] = {{t.free_players[2], "College"}, {t.free_players[3], "Highschool"}};
             for (const auto& row : rows)
             {
                 DRAFT_PAGE* page = t.open(DRAFT_PAGE::TAB_BOARD, row.player->id);
                 WM_GRID* card = find_grid_with_row(page->panel_frame, 9, "Out of");
                 ASSERT_NE(card, nullptr) << row.out_of;
                 EXPECT_EQ(label_text(card->get_cell(1, 9)), row.out_of);
             }
         }},
    };
    // Each case starts from the fixture's inaugural draft again.
    const int32_t scout = PLAYER_LIST_PANEL::page_scout_id;
    // These world settings and the scout are saved before the first case, and the loop puts them
    // back after each one.
    const uint8_t display = database->world->overall_rating_display;
    const uint8_t scouting = database->world->complete_scouting_system;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.check(*this);
        PLAYER_LIST_PANEL::page_scout_id = scout;
        database->world->overall_rating_display = display;
        database->world->complete_scouting_system = scouting;
        league->next_draft_type = 1;
        user->team_id = clubs[0]->team_id;
        // Protection and expansion flags are cleared for all seven clubs, since the cases set them
        // on different ones.
        for (TEAM* club : clubs)
        {
            club->protection_list_submitted = 0;
            club->expansion_team = 0;
            // The list is rebuilt first, so that the loop clears the players the club has now.
            club->build_organization_player_list();
            for (int32_t i = 0; i < club->player_list.count; ++i)
                static_cast<PLAYER*>(club->player_list.items[i])->draft_protected = 0;
        }
        draft().type = 1;
        // The expansion case leaves an order for two clubs. It is rebuilt after the type and the
        // expansion flags are back.
        draft().set_up_order();
    }
}
} // namespace

namespace
{
// A round's list as the club holds it: player ids by rank.
std::vector<int32_t> listed(const TEAM* team, int32_t round)
{
    // The rank comes first in the pair, so plain sorting puts the ids in rank order whatever order
    // the entries were stored in.
    std::vector<std::pair<int32_t, int32_t>> ranked;
    for (int32_t i = 0; i < team->draft_lists.count; ++i)
        if (const auto* e = static_cast<const DRAFT_LIST*>(team->draft_lists.items[i]); e->list_key == round)
            ranked.emplace_back(e->rank, e->player_id);
    std::sort(ranked.begin(), ranked.end());
    std::vector<int32_t> ids;
    for (const auto& [rank, id] : ranked)
        ids.push_back(id);
    return ids;
}

TEST_F(DraftPageTest, AskingForEveryRoundListsTheDraftsSuggestionsAndTheClubsPicksFollowThem)
{
    league->start_fantasy_draft = 1;
    league->show_draft_pool = true;
    database->world->online_league_mode = 1;
    put_on_the_clock(clubs[0]);
    new LEAGUE_TRANSACTIONS_PAGE(5, 0, 0);
    auto* page = static_cast<LEAGUE_TRANSACTIONS_PAGE*>(show());
    // On this day the transactions page works on the same draft record as the draft page, so its
    // lists are the ones the picks below follow.
    ASSERT_EQ(page->shown_draft, &draft());
    page->handle_page(nullptr, LEAGUE_TRANSACTIONS_PAGE::COMMAND_SUGGEST_ALL_ROUNDS, 0);

    // The pool is built here independently of the page, as the measure for what the lists should
    // hold.
    draft().build_pool();
    std::vector<int32_t> pool;
    for (int32_t i = 0; i < draft().pool.count; ++i)
        pool.push_back(static_cast<PLAYER*>(draft().pool.items[i])->id);
    // Each round's list holds the whole pool, not a share of it. Both sides are sorted because the
    // lists have an order of preference and the pool another one.
    for (int32_t round = 1; round <= draft().rounds; ++round)
    {
        SCOPED_TRACE(round);
        std::vector<int32_t> ids = listed(clubs[0], round);
        // Every pool player once, ranks without gaps: the whole suggestion list.
        EXPECT_EQ(ids.size(), pool.size());
        std::sort(ids.begin(), ids.end());
        std::vector<int32_t> sorted_pool = pool;
        std::sort(sorted_pool.begin(), sorted_pool.end());
        EXPECT_EQ(ids, sorted_pool);
    }
    // The draft has three rounds, so a list for round 4 would mean the command went too far.
    EXPECT_TRUE(listed(clubs[0], draft().rounds + 1).empty());
    EXPECT_TRUE(listed(clubs[1], 1).empty()) << "only the asking club's lists are filled";

    // The club's pick goes to its first listed player still free: another club takes
    // that one first.
    const std::vector<int32_t> first_round = listed(clubs[0], 1);
    // Two listed players are needed: the first is taken by another club, and the second must then
    // be the pick.
    ASSERT_GE(first_round.size(), 2u);
    PLAYER* taken = database->get_player(first_round[0]);
    // The first choice goes to the second club through the draft itself, so that he leaves the
    // pool as in a real pick.
    put_on_the_clock(clubs[1]);
    draft().assign_player(taken);
    EXPECT_EQ(taken->organization_id, clubs[1]->team_id);
    // The draft has moved on to its next pick, so the club is put on the clock again before the
    // computer picks for it.
    put_on_the_clock(clubs[0]);
    draft().make_computer_pick();
    EXPECT_EQ(database->get_player(first_round[1])->organization_id, clubs[0]->team_id);
}
} // namespace

namespace
{
// In a serpentine draft the even rounds run backwards through the pick slots: the board
// and the rules tab name the pick as the draft log does, the seventh club to pick in
// round 2 being pick 2 of seven (its slot is 6), and an odd round's pick is its slot.
TEST_F(DraftPageTest, ASerpentineRoundsCurrentPickReadsAsTheDraftLogNamesIt)
{
    // In an even round of seven the number shown is 8 less the slot: slot 6 reads 2, slot 7 reads
    // 1 and slot 1 reads 7. Round 3 is odd, so slot 6 stays 6.
    const struct
    {
        int16_t round, slot;
        const char* shown;
    } cases[] = {{2, 6, "2"}, {2, 7, "1"}, {2, 1, "7"}, {3, 6, "6"}};
    // Mode 1 is the serpentine order, in which even rounds run backwards.
    draft().mode = 1;
    for (const auto& c : cases)
    {
        // Round and slot are set directly, so no picks have to be made to reach them. Both tabs
        // read them when they are opened.
        draft().current_round = c.round;
        draft().current_pick = c.slot;
        DRAFT_PAGE* board = open(DRAFT_PAGE::TAB_BOARD);
        WM_GRID* info = find_grid_with_row(board->panel_frame, 3, "Current Pick");
        ASSERT_NE(info, nullptr) << c.round << "/" << c.slot;
        EXPECT_EQ(DraftPageTest::text_of(info->get_cell(1, 3)), c.shown) << "board " << c.round << "/" << c.slot;
        DRAFT_PAGE* rules = open(DRAFT_PAGE::TAB_RULES);
        // The line has the same label on both tabs but stands in row 5 here and in row 3 on the
        // board.
        WM_GRID* state = find_grid_with_row(rules->panel_frame, 5, "Current Pick");
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(DraftPageTest::text_of(state->get_cell(1, 5)), c.shown) << "rules " << c.round << "/" << c.slot;
    }
}
} // namespace

// The count line below an empty protection list stands in a row of its own: in the
// shipped look every line of the grid is as high as the text it draws, so neither the
// heading nor the count runs into the other.
TEST_F(DraftPageTest, TheProtectionCountAndHeadingEachFitTheirRow)
{
    ASSERT_TRUE(program_screen::load_shipped_skin("draftprot"));
    ASSERT_TRUE(open_headless_screen(1024, 728));
    APP_FRAMEWORK::layout_screen_areas();
    league->next_draft_type = 2;
    league->rules_protected_players = 25;
    DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_PROTECTION);
    WM_GRID* grid = find_grid_titled(page->panel_frame, "Player");
    ASSERT_NE(grid, nullptr);
    // With nobody protected the count follows directly below the heading, so the two stand in rows
    // 0 and 1.
    auto* heading = dynamic_cast<WM_SCRIPT*>(grid->get_cell(0, 0));
    auto* count = dynamic_cast<WM_SCRIPT*>(grid->get_cell(0, 1));
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(text_of(count), "0 players protected. Maximum is 25!");
    const std::pair<WM_SCRIPT*, const char*> lines[] = {{heading, "VERDANA_BLACK_BOLD_SMALL"},
                                                        {count, "VERDANA_BLACK"}};
    for (const auto& [cell, style] : lines)
    {
        // The same text in the same style, sized to itself.
        WM_SCRIPT natural(0, 0, -1, -1, get_gui_skin().get_style_set(style), text_of(cell).c_str());
        // The free-standing script was given -1 for width and height and so took the size its text
        // needs. The cell must be at least as high, or the text would be cut or run over.
        EXPECT_GE(cell->height, natural.height) << text_of(cell);
    }
    // The count must begin at or below the heading's lower edge, so the two lines do not overlap.
    EXPECT_GE(count->y, heading->y + heading->height);
}

namespace
{
// The Auto-Draft list in the shipped look: every entry's button leaves its text the full
// font height between its gaps above and below, so "Until next Pick by " and the club's
// name show whole on the last line too, as on the others.
TEST_F(DraftPageTest, TheAutoDraftEntriesShowTheirWholeTextInTheShippedLook)
{
    ASSERT_TRUE(program_screen::load_shipped_skin("draftmenu"));
    ASSERT_TRUE(open_headless_screen(1024, 728));
    APP_FRAMEWORK::layout_screen_areas();
    // The name is set so that the last entry's full text is known and can be compared.
    clubs[0]->name = "Cincinnati";
    clubs[0]->league_id = league->league_id;
    // Another club is on the clock, so running until the user's next pick makes sense.
    put_on_the_clock(clubs[1]);
    DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_BOARD);
    frame();
    WM_MENU* menu = open_auto_draft_menu(page);
    ASSERT_NE(menu, nullptr);
    // The opened list needs a frame before its buttons have the positions and sizes measured
    // below.
    frame();
    const WM_FLOATING_MENU* popup = menu->popup_menu;
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> entries;
    for (int32_t row = 0; row < popup->line_count; ++row)
        if (auto* entry = dynamic_cast<WM_BUTTON*>(popup->get_grid()->get_cell(0, static_cast<int16_t>(row))))
        {
            entries.emplace_back(entry->get_text());
            // What is left of the button's height after both gaps must hold the font's full
            // height.
            EXPECT_GE(entry->height - entry->border_top_gap - entry->border_bottom_gap, entry->font_y_sz)
                << entry->get_text();
            // The lower edge of each button must lie within the grid, which would catch a last
            // line cut off by the popup.
            EXPECT_LE(entry->y + entry->height, popup->get_grid()->y + popup->get_grid()->height) << entry->get_text();
        }
    EXPECT_EQ(entries, (std::vector<std::string>{"Complete Draft", "Current Round", "Until next Pick by Cincinnati"}));
}

// "Until next Pick by " and the club's name are offered only to a club that picks: in an
// expansion draft only the new clubs do, and for an old club of the league the entry
// would run the whole draft unasked.
TEST_F(DraftPageTest, UntilNextPickIsOfferedOnlyToAClubThatPicksInThisDraft)
{
    // The second flag applies to the user's club. The two clubs that make up the expansion draft
    // are marked as new in the loop whatever the case.
    struct CASE
    {
        const char* what;
        bool expansion;
        bool own_club_new;
        bool offered;
    };
    const CASE cases[] = {
        {"inaugural draft, the user's club", false, false, true},
        {"expansion draft, the user's club is an old one", true, false, false},
        {"expansion draft, the user's club is a new one", true, true, true},
    };
    clubs[0]->name = "Cincinnati";
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The flag is written both ways, so that no case inherits it from the one before.
        clubs[0]->expansion_team = c.own_club_new ? 1 : 0;
        clubs[5]->expansion_team = 1;
        clubs[6]->expansion_team = 1;
        // The inaugural case uses the draft the fixture has set up and must stay first, because
        // the loop does not turn an expansion draft back into an inaugural one.
        if (c.expansion)
        {
            league->next_draft_type = 2;
            draft().type = 2;
            // The order is rebuilt after the type and the flags. It holds clubs 5 and 6, and the
            // user's club as well in the last case, which is what decides whether the third entry
            // appears.
            draft().set_up_order();
            // The expansion draft needs an event of its own kind today, as the fixture's event is
            // for the inaugural draft.
            database->world->add_event(database->world->date, LEAGUE_EVENT_EXPANSION_DRAFT, 1, "Expansion Draft");
            put_on_the_clock(clubs[5]);
        }
        DRAFT_PAGE* page = open(DRAFT_PAGE::TAB_BOARD);
        frame();
        WM_MENU* menu = open_auto_draft_menu(page);
        ASSERT_NE(menu, nullptr);
        frame();
        ASSERT_NE(menu->popup_menu, nullptr);
        std::vector<std::string> entries;
        for (int32_t row = 0; row < menu->popup_menu->line_count; ++row)
            if (auto* entry =
                    dynamic_cast<WM_BUTTON*>(menu->popup_menu->get_grid()->get_cell(0, static_cast<int16_t>(row))))
                entries.emplace_back(entry->get_text());
        std::vector<std::string> expected{"Complete Draft", "Current Round"};
        // The first two entries are expected in all three cases, so a missing third entry cannot
        // be mistaken for an empty menu.
        if (c.offered)
            expected.emplace_back("Until next Pick by Cincinnati");
        EXPECT_EQ(entries, expected);
        // The popup is closed before the next case, so that it does not stay open over the new
        // page.
        manager->close_all_dialogs(true);
    }
}
} // namespace
