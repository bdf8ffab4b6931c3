// The transactions page's trade screen and commands, headless: what each command
// changes, which ones are refused for a user who may not give them (with the stored
// trades, players and coaches byte for byte as before), the summary column's texts and
// buttons, the side columns, the cash entries and the candidate search.
#include "tests/pages/league/league_page_fixture.h"

#include <algorithm>
#include <functional>

#include "dialogs/application/select_file_dialog.h"
#include "dialogs/application/shell_commands.h"
#include "dialogs/league/import_historical_dialog.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "gui/widgets/wm_list_box.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/trades/draft.h"
#include "model/trades/trade.h"
#include "model/trades/traded_pick.h"
#include "model/world/league_event.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league/trade_candidates.h"
#include "pages/league/trade_summary.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "pages/team/team_page_settings.h"
#include "platform/message.h"
#include "tests/model/teams/gm_world.h"

namespace
{
using league_page_fixture::LeaguePageTest;
using P = LEAGUE_TRANSACTIONS_PAGE;

// Fixture for the trade screen: the user manages teams[0] and deals with teams[1]. A test opens
// the page with open_trade_screen, which goes through choose_team and rebuilt, then sends commands
// through handle_page or handle_callback and reads the results from the stored TRADE. Side 0 of a
// trade opened here is the manager's club and side 1 the other. A rebuild may replace the page, so
// tests go on with the pointer rebuilt returns, not with the one they held before.
class TradeScreen : public LeaguePageTest
{
  protected:
    // Owned by the fixture; database->current_manager merely points at it. become_manager replaces
    // the object, so a pointer kept from before such a call is dead afterwards.
    HUMAN_MANAGER* manager_person = nullptr;

    // The base SetUp has to come first, since the database, the league and the clubs used below
    // come from it. The three resets clear choices that outlive a page and would otherwise carry
    // over from the test before.
    void SetUp() override
    {
        LeaguePageTest::SetUp();
        reset_transactions_selections();
        reset_trade_candidate_cache();
        reset_team_page_settings();
        league->name = "Fixture League";
        league->abbr = "FXL";
        league->rules_trading = true;
        league->rules_financials = true;
        database->world->complete_scouting_system = 0;
        for (TEAM* team : teams)
        {
            // This is also the ceiling of the cash entries: the cash test asks for $99,000,000 and
            // expects exactly the club's finances.cash to be stored.
            team->finances.cash = 2000000;
            for (int32_t id : team->roster)
                if (PLAYER* p = id > 0 ? database->get_player(id) : nullptr)
                {
                    // A player belongs in a deal only while his organisation is the club on that
                    // side. Tests take him out of the club by setting this field to 0 and leave
                    // the roster as it is.
                    p->organization_id = team->team_id;
                    p->experience = 5; // not a player drafted this year
                    p->pro_service_years = 5;
                    // Position 1 is the pitcher's, so his overall value is taken from his pitching
                    // value. Without this the clubs would judge pitchers in a deal by whatever
                    // overall value the fixture left them.
                    if (p->position == 1)
                        p->values.overall_value = p->values.pitching_value;
                }
        }
        // The league's value levels, so the clubs judge deals by their players.
        gm_world::fill_value_levels(database, league);
        // Each test starts as an ordinary manager. Those that need commissioner rights call
        // become_manager(true) themselves, before they build the page.
        become_manager(false);
    }
    // The database's pointer is cleared before the manager is deleted, so that the base TearDown
    // does not find a current manager that is already gone. The database itself may be null here,
    // hence the check. The selections are reset once more so that nothing is left for other
    // fixtures.
    void TearDown() override
    {
        if (database != nullptr)
            database->current_manager = nullptr;
        delete manager_person;
        reset_transactions_selections();
        reset_trade_candidate_cache();
        reset_team_page_settings();
        LeaguePageTest::TearDown();
    }
    // Replaces the user by a new person who manages teams[0], with or without commissioner mode.
    // It may be called repeatedly in a test, as the guard table does for each of its rows; the
    // person before is deleted every time.
    void become_manager(bool commissioner)
    {
        delete manager_person;
        manager_person = new HUMAN_MANAGER();
        manager_person->set_commissioner_mode(commissioner);
        // Leaving commissioner mode takes over the club that names him: set after.
        manager_person->team_id = teams[0]->team_id;
        database->current_manager = manager_person;
    }
    // The trade screen with the second club chosen (the team list's choice).
    P* open_trade_screen()
    {
        // The arguments are the tab, a trade id and a player id: 8 is the trade screen, and the
        // zeros name neither a deal nor a player. The new page is not held here, because show()
        // hands back the page that is on display.
        new P(8, 0, 0);
        auto* page = static_cast<P*>(show());
        choose_team(page, teams[1]->team_id);
        return rebuilt(page);
    }
    // Runs one frame, in which a requested rebuild is carried out, and returns the page that is
    // current afterwards. The argument is not used; it lets a call read as "this page, rebuilt".
    // Code that changes a rule or a setting calls request_rebuild first.
    P* rebuilt(P* page)
    {
        (void)page;
        frame();
        manager->set_current_area(AREA_CONTENT);
        return static_cast<P*>(WM_PAGE_BASE::get_current_page());
    }
    // Makes the team choice without opening the page's own list: a throwaway list box holding the
    // single club is given to the handler as the sender. The handler reads the selected value from
    // the sender and the page from the second argument, so the sizes and the missing parent do not
    // matter.
    static void choose_team(P* page, int32_t team_id)
    {
        WM_LIST_BOX list(0, 0, 0, 0, 0, 0, nullptr, -1, get_gui_skin().get_style_set("DIALOG_LIST_BOX_BUTTON"),
                         get_gui_skin().get_style_set("DIALOG_LIST_BOX_POPUP"), 0, nullptr, nullptr, nullptr, nullptr,
                         nullptr, 0, 0, nullptr);
        list.add_item("team", team_id);
        list.select_value(team_id, true);
        P::handle_callback(&list, reinterpret_cast<intptr_t>(page), P::COMMAND_TEAM_LIST);
    }
    // Types a text into one side's cash entry and sends its change command. Without an entry, as
    // when cash rows are not shown, it returns -100, which no caller expects, so a check of the
    // result against 0 fails instead of reading a null pointer.
    static WM_RESULT_CODE enter_cash(P* page, int32_t side, const char* text)
    {
        WM_TEXT_EDIT* entry = page->cash_entries[side];
        if (entry == nullptr)
            return -100;
        entry->set_text(text);
        // The two cash commands are consecutive numbers: side 0 sends COMMAND_CASH_SIDE_0 and side
        // 1 the number after it.
        return P::handle_callback(entry, reinterpret_cast<intptr_t>(page), P::COMMAND_CASH_SIDE_0 + side);
    }
    // Whether a label of the object's tree or of a grid cell in it shows the text.
    static bool shows_cell(WM_SCREEN_OBJECT* object, const std::string& text)
    {
        // Grid cells are not reached through the object tree alone, so they are added to the same
        // list as the grids are met. The match is on the whole text: looking for "1" does not find
        // "10".
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(object, all);
        // The loop goes by index and reads the size anew each time because collect appends to the
        // list being walked. An iterator would be invalidated by the growth, and a grid inside a
        // cell is visited in its turn. Rows end at the first missing one, and the first eight
        // columns are looked at.
        for (size_t i = 0; i < all.size(); ++i)
            if (auto* grid = dynamic_cast<WM_GRID*>(all[i]))
                for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                    for (int16_t c = 0; c < 8; ++c)
                        if (WM_SCREEN_OBJECT* cell = grid->get_cell(c, r))
                            collect(cell, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (label_text(o) == text)
                return true;
        return false;
    }

    // Every stored record the commands may touch, as bytes.
    std::string snapshot()
    {
        // The records are written one after another in list order, so two snapshots are equal only
        // if no record was added, removed, moved or changed between them. The draft lists are
        // those of the fixture's clubs.
        std::string out;
        auto put = [&](DATA_DEVICE_CLIENT* record)
        {
            // A fresh message for each record keeps the bytes of one out of the next. The bar
            // appended after each record marks where it ends.
            MESSAGE m;
            record->put_to_data_device(&m);
            out.append(reinterpret_cast<const char*>(m.get_data()), static_cast<size_t>(m.get_size()));
            out += '|';
        };
        for (int32_t i = 0; i < database->trades.count; ++i)
            if (auto* t = static_cast<TRADE*>(database->trades.items[i]))
                put(t);
        for (int32_t i = 0; i < database->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(database->players.items[i]))
                put(p);
        for (int32_t i = 0; i < database->coaches.count; ++i)
            if (auto* c = static_cast<COACH*>(database->coaches.items[i]))
                put(c);
        for (int32_t i = 0; i < database->contract_offers.count; ++i)
            if (auto* o = static_cast<CONTRACT_OFFER*>(database->contract_offers.items[i]))
                put(o);
        for (TEAM* team : teams)
            for (int32_t i = 0; i < team->draft_lists.count; ++i)
                put(static_cast<DRAFT_LIST*>(team->draft_lists.items[i]));
        return out;
    }
    COACH* add_scout(TEAM* team)
    {
        // The coach goes into the database before his id is read for the staff slot. The team id
        // and the organisation id are both the club's: the refused-commands table relies on them
        // to make a scout foreign. The slot is always STAFF_JOB_SCOUT_1, so a club has room for
        // one scout made this way.
        auto* coach = new COACH();
        database->add_coach(coach);
        coach->set_first_name_entry(database->add_first_name("Sam"));
        coach->set_last_name_entry(database->add_last_name("Spotter"));
        coach->team_id = team->team_id;
        coach->organization_id = team->team_id;
        team->set_staff_job(coach->id, STAFF_JOB_SCOUT_1);
        return coach;
    }
};

TEST_F(TradeScreen, TheTeamListOpensTheOpenTradeOfThePairAndADropAddsThePlayerToHisSide)
{
    // Choosing the club in the list is enough to give the page a deal: the trade is found or made
    // for the pair, with the manager's club as side 0. get_shown_action_trade names the same
    // object, so actions outside the page work on the deal on display.
    P* page = open_trade_screen();
    ASSERT_NE(page->current_trade, nullptr);
    TRADE* trade = page->current_trade;
    EXPECT_EQ(trade->team_ids[0], teams[0]->team_id);
    EXPECT_EQ(trade->team_ids[1], teams[1]->team_id);
    EXPECT_EQ(get_shown_action_trade(), trade);
    ASSERT_NE(page->side_backgrounds[0], nullptr);
    ASSERT_NE(page->side_backgrounds[1], nullptr);
    ASSERT_NE(page->roster_panels[1], nullptr);
    // Both backgrounds take players of either club: each goes to his own side.
    const DROP_PLACE on_left = page->find_drop_place(page->side_backgrounds[0]);
    EXPECT_TRUE(on_left.is(DROP_OFFER_BOX));
    // The drop is aimed at the left background on purpose while the player belongs to the second
    // club. He must land in player_ids[1][0], the first slot of side 1: his club decides the side,
    // not the place he was dropped on.
    DROP_EVENT e;
    e.value = hitter(1, 0)->id;
    e.to = on_left;
    const DROP_OUTCOME out = drop_rules::drop_on_transactions_page(*page, e);
    EXPECT_TRUE(out.rebuild);
    EXPECT_EQ(trade->player_ids[1][0], hitter(1, 0)->id);
    // The rebuild must find the same TRADE object again and keep the player in his slot; a new
    // deal at this point would lose what was just dropped.
    manager->request_rebuild(AREA_CONTENT);
    page = rebuilt(page);
    EXPECT_EQ(page->current_trade, trade);
    EXPECT_EQ(trade->player_ids[1][0], hitter(1, 0)->id);
    // The manager's side gives nothing yet.
    EXPECT_EQ(page->summary_text.rfind("Away does not offer anything! Invalid trade.", 0), 0u)
        << "TEXT " << page->summary_text.substr(0, 200);
    // The row of the dropped player is numbered by his slot plus one, so slot 0 shows as "1".
    EXPECT_TRUE(shows_cell(page->panel_frame, "1"));
}

// Every row gets an empty deal and a page of its own, prepares both, sends one command with no
// sender and checks the result code and what is left. The 4 for removing a player and the 0 of the
// other rows are part of what is tested.
TEST_F(TradeScreen, TheCommandTable)
{
    struct CASE
    {
        const char* name;
        // May be null for a row that starts from the empty deal; the loop checks it before the
        // call. It runs after the deal was cleared, so whatever it adds is all the deal holds.
        std::function<void(P*, TRADE*)> prepare;
        int32_t command, value;
        WM_RESULT_CODE result;
        std::function<void(P*, TRADE*)> check;
    };
    PLAYER* a = hitter(0, 0);
    PLAYER* b = hitter(1, 0);
    const CASE cases[] = {
        {"remove clears the player from the deal", [&](P*, TRADE* t) { t->add_player(a->id); t->add_player(b->id); },
         P::COMMAND_REMOVE_FROM_TRADE, a->id, 4,
         [&](P* p, TRADE* t)
         {
             EXPECT_FALSE(t->lists_player(a->id));
             EXPECT_TRUE(t->lists_player(b->id));
             EXPECT_EQ(p->candidate_mode, 0);
         }},
        {"clear offer empties both sides",
         [&](P*, TRADE* t)
         {
             t->add_player(a->id);
             t->add_player(b->id);
             t->cash[1] = 5;
             t->draft_pick_rounds[0][0] = 1;
         },
         P::COMMAND_CLEAR_OFFER, 0, 0,
         [&](P*, TRADE* t)
         {
             // Clearing takes players, cash and draft picks from both sides but leaves the two
             // clubs in place, so the screen goes on with the same pair.
             EXPECT_TRUE(is_trade_empty(*t));
             EXPECT_EQ(t->team_ids[1], teams[1]->team_id);
         }},
        {"make it work turns the candidates on", [&](P*, TRADE* t) { t->add_player(b->id); }, P::COMMAND_MAKE_IT_WORK,
         0, 0, [&](P* p, TRADE*) { EXPECT_EQ(p->candidate_mode, 1); }},
        {"never mind turns them off", [&](P* p, TRADE*) { p->candidate_mode = 1; }, P::COMMAND_NEVER_MIND, 0, 0,
         [&](P* p, TRADE*) { EXPECT_EQ(p->candidate_mode, 0); }},
        {"add puts an own player into side 0", [&](P* p, TRADE*) { p->candidate_mode = 1; }, P::COMMAND_ADD_CANDIDATE,
         a->id, 0,
         [&](P* p, TRADE* t)
         {
             // An added candidate takes the first slot of the manager's side, and the candidate
             // list closes with it: the mode goes from 1 back to 0.
             EXPECT_EQ(t->player_ids[0][0], a->id);
             EXPECT_EQ(p->candidate_mode, 0);
         }},
        {"add refuses a player of the other club", nullptr, P::COMMAND_ADD_CANDIDATE, b->id, 0,
         [&](P*, TRADE* t) { EXPECT_FALSE(t->lists_player(b->id)); }},
        {"the scout menu takes the scouting body", nullptr, P::COMMAND_CHOOSE_SCOUT, -1, 0,
         [&](P*, TRADE*) { EXPECT_EQ(team_page_settings().ratings_source, -1); }},
        {"an unknown command changes nothing", [&](P*, TRADE* t) { t->add_player(a->id); }, 9999, 5, 0,
         [&](P*, TRADE* t) { EXPECT_EQ(t->player_ids[0][0], a->id); }},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        P* page = open_trade_screen();
        TRADE* trade = page->current_trade;
        ASSERT_NE(trade, nullptr);
        // The pair's open deal can be the one the row before left behind, so it is emptied here
        // and each row stands on its own, whatever their order.
        clear_trade_offer(trade);
        if (c.prepare)
            c.prepare(page, trade);
        EXPECT_EQ(page->handle_page(nullptr, c.command, c.value), c.result);
        c.check(page, trade);
    }
}

TEST_F(TradeScreen, SubmittingFlagsTheDealAndTheNextBuildStartsAnEmptyOne)
{
    P* page = open_trade_screen();
    TRADE* trade = page->current_trade;
    // Side 0 gives a little more than it gets: the other club would think about it.
    trade->add_player(hitter(0, 1)->id);
    // The submit rule depends on the judged values of these two players. The assertion below stops
    // the test with the verdict in its message if a change to the fixture moves the deal out of
    // the range in which it may be submitted.
    trade->add_player(hitter(1, 12)->id);
    const TRADE_SITUATION s = assess_trade(*trade, false);
    ASSERT_TRUE(would_enable_submit(*trade, s)) << "the fixture deal is judged " << s.verdict_other;
    EXPECT_EQ(page->handle_page(nullptr, P::COMMAND_SUBMIT_OFFER, 0), 4);
    // Submitting keeps the deal in the database, flagged, and sets the page's trade_id to 0. With
    // the id gone and the flag set, the next build makes a new empty trade for the same two clubs
    // instead of opening the submitted one again.
    EXPECT_EQ(trade->submitted, 1);
    EXPECT_EQ(page->trade_id, 0);
    page = rebuilt(page);
    ASSERT_NE(page->current_trade, nullptr);
    EXPECT_NE(page->current_trade, trade);
    EXPECT_TRUE(is_trade_empty(*page->current_trade));
}

// Each row brings the world into a situation in which its command must be refused, takes a
// snapshot, sends the command and compares the bytes. A refusal therefore has to come before the
// first change; undoing a change afterwards would pass only if every stored byte came back.
TEST_F(TradeScreen, RefusedCommandsLeaveTheStoredRecordsByteIdentical)
{
    PLAYER* star = hitter(1, 0);
    COACH* foreign_scout = add_scout(teams[1]);
    struct CASE
    {
        const char* name;
        std::function<void(P*)> situation;
        int32_t command, value;
        // True for the cash command, which needs the text entry as its sender and so goes through
        // handle_callback. The other rows go to handle_page with a null sender.
        bool via_callback;
    };
    const CASE cases[] = {
        {"force without commissioner mode", nullptr, P::COMMAND_FORCE_TRADE, 0, false},
        {"complete a deal the other club turns down", nullptr, P::COMMAND_COMPLETE_TRADE, 0, false},
        {"submit a deal outside the rule", nullptr, P::COMMAND_SUBMIT_OFFER, 0, false},
        {"complete after the deal became invalid",
         [&](P* page)
         {
             // The star went to another club since the screen was built.
             page->current_trade->player_ids[1][0] = star->id;
             // The player is still listed in the deal while his organisation no longer matches the
             // side. The button could have been drawn enabled before this happened, so the command
             // has to judge the deal again for itself.
             star->organization_id = 0;
         },
         P::COMMAND_COMPLETE_TRADE, 0, false},
        {"a link's trade id of another pair",
         [&](P* page)
         {
             // Here the clubs are swapped: teams[1] is side 0 and the manager's club side 1. The
             // deal is given a player so that clearing it by mistake would show up in the
             // snapshot.
             auto* other = new TRADE(teams[1]->team_id, teams[0]->team_id);
             database->add_trade(other);
             other->add_player(hitter(1, 3)->id);
             page->current_trade_id = other->id;
         },
         P::COMMAND_CLEAR_OFFER, 0, false},
        {"online without commissioner mode",
         [&](P*) { database->world->online_league_mode = 1; }, P::COMMAND_REMOVE_FROM_TRADE, star->id, false},
        {"online cash", [&](P*) { database->world->online_league_mode = 1; }, P::COMMAND_CASH_SIDE_0, 0, true},
        {"delete a trade of two other clubs",
         [&](P* page)
         {
             // Both sides are teams[1], so the manager's club has no part in it. The value -1 of
             // this row is turned into this trade's id further down.
             auto* other = new TRADE(teams[1]->team_id, teams[1]->team_id);
             database->add_trade(other);
             page->current_trade_id = 0;
         },
         P::COMMAND_DELETE_TRADE, -1, false},
        {"delete online by a manager",
         [&](P*) { database->world->online_league_mode = 1; }, P::COMMAND_DELETE_TRADE, -2, false},
        {"create staff", nullptr, P::COMMAND_CREATE_STAFF, 2, false},
        {"delete free agents", nullptr, P::COMMAND_DELETED_FREE_AGENTS, 0, false},
        {"scout of another organisation", nullptr, P::COMMAND_SEND_SCOUT + foreign_scout->id, 0, false},
        {"quick scout of another organisation", nullptr, P::COMMAND_QUICK_SCOUT + foreign_scout->id, 0, false},
        {"scouting answer for a foreign scout", [&](P* page) { page->scout_coach_id = foreign_scout->id; },
         P::COMMAND_SCOUT_LEAGUE, 0, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        // What an earlier row may have changed is put back before the screen opens: the online
        // mode, and the star's organisation, which one row sets to 0.
        database->world->online_league_mode = 0;
        star->organization_id = teams[1]->team_id;
        P* page = open_trade_screen();
        TRADE* trade = page->current_trade;
        ASSERT_NE(trade, nullptr);
        clear_trade_offer(trade);
        // The manager asks for the other club's untouchable star for nothing much.
        star->trade_status = 1;
        // The deal asks for a player with trade status 1 and offers a cash amount of 1. That keeps
        // it away from both the complete and the submit rule, and it leaves a player and cash in
        // the record that a wrongly accepted command would change.
        trade->add_player(star->id);
        trade->cash[0] = 1;
        int32_t value = c.value;
        // Runs once the deal is filled and before the placeholders are resolved, since a row may
        // add the very trade that -1 stands for.
        if (c.situation)
            c.situation(page);
        // Trade ids are known only at run time, so the table uses placeholders: -1 is the trade
        // added last, -2 the deal on the screen. For example, the row of two other clubs adds its
        // trade at the end of the list, and its id becomes the value to delete.
        if (value == -1)
            value = static_cast<TRADE*>(database->trades.items[database->trades.count - 1])->id;
        if (value == -2)
            value = trade->id;
        // For these two commands the rule itself must say no first. Otherwise an unchanged
        // snapshot could come from another cause and the row would prove nothing.
        if (c.command == P::COMMAND_COMPLETE_TRADE || c.command == P::COMMAND_SUBMIT_OFFER)
        {
            const TRADE_SITUATION s = assess_trade(*trade, false);
            EXPECT_FALSE(c.command == P::COMMAND_COMPLETE_TRADE ? would_enable_complete(*trade, s)
                                                                : would_enable_submit(*trade, s))
                << "allowed " << s.allowed << " verdict " << s.verdict_other;
        }
        // Taken after the situation was set up, so the changes of the situation are not counted as
        // the command's.
        const std::string before = snapshot();
        // Creating staff would lengthen the list of coaches; the number is compared as well, so
        // that a failure says so directly and not just by a byte position.
        const int32_t coaches = database->coaches.count;
        if (c.via_callback)
        {
            WM_TEXT_EDIT entry(0, 0, 100, 20, "$100", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
            P::handle_callback(&entry, reinterpret_cast<intptr_t>(page), c.command);
        }
        else
            page->handle_page(nullptr, c.command, value);
        const std::string after = snapshot();
        // The first differing position only serves the failure message. If one snapshot is the
        // beginning of the other, it is the length of the shorter one.
        size_t at = 0;
        while (at < before.size() && at < after.size() && before[at] == after[at])
            ++at;
        EXPECT_TRUE(after == before) << "first difference at byte " << at << " of " << before.size();
        EXPECT_EQ(database->coaches.count, coaches);
        for (int32_t i = 0; i < database->trades.count; ++i)
            if (auto* t = static_cast<TRADE*>(database->trades.items[i]))
                t->deleted = 1; // the next case starts with a new deal
    }
}

// The same steps run with a financial coefficient of 1.0 and of 1.5. No stored number is written
// down here: what counts is that the stored amount is shown as the text that was typed, under
// either coefficient.
TEST_F(TradeScreen, CashIsReadBackExactlyAsItIsShownRefusedBelowZeroAndHeldToTheClubsCash)
{
    for (double factor : {1.0, 1.5})
    {
        SCOPED_TRACE(factor);
        database->world->financial_coefficient = factor;
        P* page = open_trade_screen();
        TRADE* trade = page->current_trade;
        ASSERT_NE(trade, nullptr);
        clear_trade_offer(trade);
        trade->add_player(hitter(1, 0)->id);
        page = rebuilt(page);
        ASSERT_NE(page->cash_entries[0], nullptr);
        EXPECT_EQ(enter_cash(page, 0, "$1,500,000"), 0);
        const int32_t stored = trade->cash[0];
        EXPECT_EQ(std::string(database->format_money(stored, true).c_str()), "$1,500,000");
        // Reading back the shown text must give the same stored number. Doing it five times
        // reveals a slow drift: a conversion that lost a single unit per round would already
        // differ from the stored amount in the first.
        for (int32_t again = 0; again < 5; ++again)
        {
            page = rebuilt(page);
            ASSERT_NE(page->cash_entries[0], nullptr);
            EXPECT_EQ(std::string(page->cash_entries[0]->text.c_str()), "$1,500,000");
            enter_cash(page, 0, page->cash_entries[0]->text.c_str());
            EXPECT_EQ(trade->cash[0], stored);
        }
        // Emptied so that an error found below comes from the negative amount. That entry is
        // refused with an error and leaves the amount as it was, while the one too high is
        // accepted and cut down to the club's cash.
        hooks.errors.clear();
        enter_cash(page, 0, "-5");
        EXPECT_EQ(trade->cash[0], stored);
        EXPECT_FALSE(hooks.errors.empty());
        page = rebuilt(page);
        enter_cash(page, 0, "$99,000,000");
        EXPECT_EQ(trade->cash[0], teams[0]->finances.cash);
        clear_trade_offer(trade);
        // Trades marked as deleted are not opened again, so the next coefficient begins with a new
        // deal and empty cash.
        for (int32_t i = 0; i < database->trades.count; ++i)
            static_cast<TRADE*>(database->trades.items[i])->deleted = 1;
    }
}

// A page that may not trade shows one message and builds no sides, which leaves
// side_backgrounds[0] null; that pointer is how the test tells the two outcomes apart. The
// deadline rows show the exception: a waiver period longer than 0 keeps the screen open after the
// deadline.
TEST_F(TradeScreen, TheGuardsShowOneMessageInPlaceOfTheScreen)
{
    struct CASE
    {
        const char* name;
        std::function<void()> situation;
        const char* message; // null: the screen is built
    };
    const CASE cases[] = {
        {"online manager", [&] { database->world->online_league_mode = 1; }, "You are not the commish!"},
        {"online commissioner",
         [&]
         {
             database->world->online_league_mode = 1;
             become_manager(true);
         },
         nullptr},
        {"no team", [&] { manager_person->team_id = 0; },
         "You do not manage a team or your league does not allow trading!"},
        {"no trading", [&] { league->rules_trading = false; },
         "You do not manage a team or your league does not allow trading!"},
        {"deadline passed", [&] { league->trading_deadline = true; league->rules_waiver_period_length = 0; },
         "The trading deadline has passed!"},
        {"deadline passed with waivers", [&] { league->trading_deadline = true; league->rules_waiver_period_length = 7; },
         nullptr},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every switch that a situation turns is set back first, and the manager is made anew,
        // because one row takes his team away and another makes him commissioner. The waiver
        // length is not reset; the rows that depend on it set it themselves.
        database->world->online_league_mode = 0;
        league->rules_trading = true;
        league->trading_deadline = false;
        become_manager(false);
        c.situation();
        // Built directly and not with open_trade_screen, because most rows end in a message and
        // have no team list to choose from.
        new P(8, 0, 0);
        auto* page = static_cast<P*>(show());
        if (c.message != nullptr)
        {
            EXPECT_TRUE(shows_cell(page->panel_frame, c.message));
            EXPECT_EQ(page->side_backgrounds[0], nullptr);
        }
        else
            EXPECT_NE(page->side_backgrounds[0], nullptr);
    }
}

// Three players take slots 0, 1 and 2. The first is removed by command and the second drops out in
// the rebuild because he left the club, yet the third stays in slot 2 and is still shown as "3".
// Slots are emptied, not closed up, so code walking a side must skip zeros and must not stop at
// the first one.
TEST_F(TradeScreen, ADepartedPlayerLeavesTheStoredDealAndRowsKeepTheirSlotNumbers)
{
    P* page = open_trade_screen();
    TRADE* trade = page->current_trade;
    for (int32_t k = 0; k < 3; ++k)
        trade->add_player(hitter(1, k)->id);
    hitter(1, 1)->organization_id = 0; // released meanwhile
    page->handle_page(nullptr, P::COMMAND_REMOVE_FROM_TRADE, hitter(1, 0)->id);
    page = rebuilt(page);
    EXPECT_EQ(trade->player_ids[1][0], 0);
    EXPECT_EQ(trade->player_ids[1][1], 0);
    EXPECT_EQ(trade->player_ids[1][2], hitter(1, 2)->id);
    EXPECT_TRUE(shows_cell(page->panel_frame, "3"));
    EXPECT_FALSE(shows_cell(page->panel_frame, "1"));
}

// ---------------------------------------------------------------------------------------
// The summary column

class TradeSummary : public TradeScreen
{
  protected:
    // A deal outside the database: the summary functions get it directly, together with a
    // hand-made situation, so no page is needed and no stored trade is involved.
    TRADE deal;
    void SetUp() override
    {
        // The clubs exist only after the base SetUp, so the deal gets its team ids here and not
        // where it is declared. The second club's names are made of characters that mean something
        // in markup and in format strings, so a summary that used a name as either would come out
        // wrong in every test of this class.
        TradeScreen::SetUp();
        deal = TRADE(teams[0]->team_id, teams[1]->team_id);
        teams[1]->name = "&";
        teams[1]->nickname = "%s %n";
        teams[0]->name = "Away";
        teams[0]->nickname = "Robins";
    }
    // A deal that passes all rules, with the two verdicts given by hand in place of assess_trade.
    // All other fields keep their defaults, and a test sets just the ones it is about.
    static TRADE_SITUATION allowed(int32_t other, int32_t own)
    {
        TRADE_SITUATION s;
        s.allowed = true;
        s.verdict_other = other;
        s.verdict_own = own;
        return s;
    }
};

// The other club's verdict picks the answer and the buttons, and the calendar shifts the middle of
// the scale. Take verdict 0: on a normal day the club wants to think, so the deal can be submitted
// but not completed; in the winter meetings or 7 days before the deadline it can be completed at
// once and not submitted. Great offers and poor ones are answered alike at all times.
TEST_F(TradeSummary, VerdictsAcrossTheSeasonDecideTheReactionAndTheButtons)
{
    deal.add_player(hitter(1, 0)->id);
    deal.add_player(hitter(0, 0)->id);
    struct CASE
    {
        int32_t verdict;
        const char* reaction; // the start of the quoted answer
        bool complete, submit, make_work;
    };
    // Normal days, then winter meetings and a deadline 7 days away alike; 10 days away
    // is a normal day.
    const CASE normal[] = {
        {5, "That is a great offer.", true, false, false},
        {3, "That is a fair offer", true, false, false},
        {1, "That is a rather fair offer", true, false, false},
        {0, "OK, I have to think about this.", false, true, true},
        {-1, "OK, I have to think about this.", false, true, true},
        {-2, "That's not a fair deal", false, true, true},
        {-3, "That's not a good deal for us.", false, false, true},
        {-5, "You are kidding, right?", false, false, true},
        {-6, "I am sorry, but I will not accept trades that include vastly", false, false, true},
        {-8, "I am sorry, but I will not accept trades that include players who", false, false, true},
        {-9, "I am sorry, a player you offer", false, false, true},
    };
    // Only the verdicts around zero differ from the normal table. At -1 neither completing nor
    // submitting is possible here, although the worse -2 can still be submitted, so the buttons do
    // not follow the verdict in one direction.
    const CASE late[] = {
        {5, "That is a great offer.", true, false, false},
        {0, "This is barely fair, so let's trade now before I reconsider.", true, false, true},
        {-1, "I cannot agree to this trade, but it's close to being alright.", false, false, true},
        {-2, "That's not a fair deal", false, true, true},
        {-3, "That's not a good deal for us.", false, false, true},
    };
    struct WHEN
    {
        const char* name;
        bool winter;
        int32_t days;
        const CASE* cases;
        // The tables differ in length and are reached through a pointer, which does not know its
        // size; the length therefore travels with it.
        size_t count;
    };
    // The days 10 and 7 hold the limit between them: 10 still uses the normal table, 7 the late
    // one. The rows with -1 have no deadline ahead, so a negative number must not be read as a
    // near one.
    const WHEN whens[] = {{"normal", false, -1, normal, std::size(normal)},
                          {"deadline 10 days away", false, 10, normal, std::size(normal)},
                          {"winter meetings", true, -1, late, std::size(late)},
                          {"deadline 7 days away", false, 7, late, std::size(late)}};
    for (const WHEN& when : whens)
        for (size_t i = 0; i < when.count; ++i)
        {
            const CASE& c = when.cases[i];
            SCOPED_TRACE(std::string(when.name) + " " + std::to_string(c.verdict));
            TRADE_SITUATION s = allowed(c.verdict, 0);
            s.winter_meetings = when.winter;
            s.days_to_deadline = when.days;
            const TRADE_DECISIONS d = make_trade_summary(&deal, s);
            // The colon and the opening quote are part of the search, so the reaction has to be
            // the beginning of the quoted answer and not a phrase somewhere in it.
            EXPECT_NE(d.text.find(std::string(": \"") + c.reaction), std::string::npos) << d.text;
            EXPECT_EQ(d.complete_enabled, c.complete);
            // The cash fields lock exactly when the deal can be completed; changing the amount
            // then would change a deal that was already agreed to.
            EXPECT_EQ(d.cash_read_only, c.complete);
            EXPECT_EQ(d.submit_enabled, c.submit);
            EXPECT_EQ(d.make_work_enabled, c.make_work);
            EXPECT_FALSE(d.force_enabled);
            EXPECT_TRUE(d.show_make_work);
        }
}

// An invalid deal gives one reason, the first in a fixed order: no-trade clause, recent draft,
// nothing offered. The first two rows also set a reason that ranks lower, and the text must still
// name the higher one.
TEST_F(TradeSummary, InvalidDealsAreExplainedInOrder)
{
    // Only the second club gives a player. Side 0 is empty, which is the reason the third row
    // expects; the first two rows outrank it.
    deal.add_player(hitter(1, 0)->id);
    PLAYER* blocker = hitter(1, 0);
    blocker->set_first_name_entry(database->add_first_name("Bo"));
    blocker->set_last_name_entry(database->add_last_name("Block"));
    struct CASE
    {
        const char* name;
        std::function<void(TRADE_SITUATION&)> reason;
        std::string text;
        bool make_work;
    };
    // Taken after the player was renamed, since the markup holds his name. These sentences use the
    // markup made with false, the long summary below the one made with true.
    const std::string link = blocker->get_link_markup(false).c_str();
    const CASE cases[] = {
        {"no-trade clause", [&](TRADE_SITUATION& s) { s.no_trade_blocker = blocker->id; s.recently_drafted = blocker->id; },
         link + " exercises his no-trade clause and blocks this trade!", false},
        {"recently drafted", [&](TRADE_SITUATION& s) { s.recently_drafted = blocker->id; s.pays_cash[1] = false; },
         link + " cannot be traded since he was drafted less than a year ago!", false},
        {"own side gives nothing", [&](TRADE_SITUATION& s) { s.pays_cash[1] = false; },
         "Away does not offer anything! Invalid trade.", false},
        {"injured", [&](TRADE_SITUATION&) {}, "Invalid trade! Injured players cannot be traded.", true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The situation is not marked as allowed. If none of the specific reasons applies, the
        // text falls back to the injured players, which is why that row sets no field at all.
        TRADE_SITUATION s;
        s.commissioner = true;
        c.reason(s);
        // A copy, because the injured row adds a player of the manager's side; the shared deal has
        // to stay one-sided for the other rows.
        TRADE t = deal;
        if (std::string(c.name) == "injured")
            t.add_player(hitter(0, 0)->id);
        const TRADE_DECISIONS d = make_trade_summary(&t, s);
        EXPECT_EQ(d.text.rfind(c.text, 0), 0u) << d.text;
        EXPECT_EQ(d.make_work_enabled, c.make_work);
        EXPECT_TRUE(d.force_enabled); // the commissioner may force even an invalid deal
        EXPECT_FALSE(d.complete_enabled);
        EXPECT_FALSE(d.submit_enabled);
    }
    // With both sides giving a player, the money reasons are reached. The index selects the club
    // in the text: pays_cash[0] names "Away", affords[1] names the second club, "&".
    TRADE t = deal;
    t.add_player(hitter(0, 0)->id);
    TRADE_SITUATION s;
    s.pays_cash[0] = false;
    EXPECT_EQ(make_trade_summary(&t, s).text.rfind("Away does not have enough cash.", 0), 0u);
    s.pays_cash[0] = true;
    s.affords[1] = false;
    EXPECT_EQ(make_trade_summary(&t, s).text.rfind("& cannot afford the contracts of the offered players.", 0), 0u);
}

// Being commissioner normally allows forcing even an invalid deal, but a deal without content has
// nothing to force, so all these flags stay false.
TEST_F(TradeSummary, AnEmptyDealOffersOnlyClearOfferEvenToTheCommissioner)
{
    TRADE_SITUATION s;
    s.commissioner = true;
    const TRADE_DECISIONS d = make_trade_summary(&deal, s);
    // Only the start is compared: the request to select players is followed directly by the report
    // on the clubs' needs, whose words are tested elsewhere.
    EXPECT_EQ(d.text.rfind("Please select players! Use drag & drop or the right-click menu...\n\nVSA reports", 0), 0u)
        << d.text;
    EXPECT_FALSE(d.force_enabled || d.complete_enabled || d.submit_enabled || d.show_make_work);
    // A null deal stands for no second club. It has a text of its own, and no report on needs
    // follows it.
    EXPECT_EQ(make_trade_summary(nullptr, s).text, "Please select a second team!\n \n \n \n ");
}

// One deal that uses every part of the summary, compared as a whole. The names hold markup and
// format characters, and each is expected just as the link markup gives it. Spaces and line breaks
// count too, such as the double space after "weakness" and the blank lines at the end.
TEST_F(TradeSummary, TheGoldenTextShowsEveryNameLiterally)
{
    PLAYER* sent = hitter(0, 4); // a shortstop
    PLAYER* got = hitter(1, 1);  // a first baseman
    PLAYER* second = pitcher(1, 0);
    sent->set_first_name_entry(database->add_first_name("<script>"));
    sent->set_last_name_entry(database->add_last_name("&"));
    got->set_first_name_entry(database->add_first_name("%s"));
    got->set_last_name_entry(database->add_last_name("%n"));
    second->set_first_name_entry(database->add_first_name(":player#1"));
    second->set_last_name_entry(database->add_last_name("Arm"));
    // Trade status 1 together with verdict -7 gives the answer that names the player the club
    // wants an awesome offer for. Of the two players asked for it has to be the one with the
    // status, so his link is expected in the quote.
    second->trade_status = 1;
    deal.add_player(sent->id);
    deal.add_player(got->id);
    deal.add_player(second->id);
    deal.cash[1] = 500000;
    // The first index is the side, the second a slot, and the value is the round: side 0 gives its
    // 2nd-round pick.
    deal.draft_pick_rounds[0][0] = 2;
    TRADE_SITUATION s = allowed(-7, 1);
    s.financials = true;
    // The room falls from 3,000,000 to 2,500,000, so the sentence must give both the difference of
    // $500,000 and the new total.
    s.budget_before = 3000000;
    s.budget_after = 2500000;
    // Negative ratings are weaknesses, and the size picks the words: -2 is "a weakness", -1 "a
    // slight weakness". Entry 2 is the catcher and entry 12 the bullpen. The second club's needs
    // keep their defaults, which must read as "no real weaknesses".
    s.needs[0].ratings[2] = -2;
    s.needs[0].ratings[12] = -1;
    const std::string text = make_trade_summary(&deal, s).text;
    const std::string got_link = got->get_link_markup(true).c_str();
    const std::string arm_link = second->get_link_markup(true).c_str();
    const std::string sent_link = sent->get_link_markup(true).c_str();
    const std::string away = teams[0]->get_link_markup(true, false).c_str();
    const std::string other = teams[1]->get_link_markup(true, false).c_str();
    const std::string expected =
        "The initial reaction of &: \"I am sorry, but unless you put an awesome offer on the table I will not trade " +
        arm_link +
        "!\"\n\nYour manager says: \"That seems like a good deal to me. Hopefully the other side agrees. Our projected "
        "budget room would drop by $500,000 to a total of $2,500,000.\"\n\nThe " +
        away + " would send 27-year old shortstop " + sent_link + " and a 2nd round draft pick to the " + other +
        ", getting 27-year old first baseman " + got_link + ", 27-year old starting pitcher " + arm_link +
        " and $500,000 in cash in return.\n\nVSA reports that the " + away +
        " have a weakness  at the catcher position and a slight weakness  in their bullpen. Meanwhile, the " + other +
        " have no real weaknesses.\n \n \n \n ";
    EXPECT_EQ(text, expected);
    // The names reach the text as the link markup escapes them, never as markup.
    EXPECT_EQ(text.find("<<script>"), std::string::npos);
}

TEST_F(TradeSummary, BudgetSentencesAndSidePieces)
{
    deal.add_player(hitter(1, 0)->id);
    deal.add_player(hitter(0, 0)->id);
    TRADE_SITUATION s = allowed(0, 0);
    s.financials = true;
    // Equal amounts before and after take the sentence for an untouched budget. In the next check
    // the room grows from 1,000,000 to 1,250,000, which is the improvement of $250,000.
    s.budget_before = s.budget_after = 1000000;
    EXPECT_NE(make_trade_summary(&deal, s).text.find("Our projected budget room of $1,000,000 is not touched by this deal."),
              std::string::npos);
    s.budget_after = 1250000;
    EXPECT_NE(make_trade_summary(&deal, s).text.find("would improve by $250,000 to a total of $1,250,000."),
              std::string::npos);
    // A club already over its budget hears how far over, never a room of "$-...".
    const struct
    {
        int32_t before, after;
        const char* sentence;
    } over[] = {
        {-2993600, -2993600,
         "We are already $2,993,600 over our projected budget, and this deal does not change that."},
        {-1000000, -1500000, "Our projected budget room would drop by $500,000, leaving us $1,500,000 over budget."},
        {250000, -250000, "Our projected budget room would drop by $500,000, leaving us $250,000 over budget."},
        {-1000000, -400000,
         "Our projected budget room would improve by $600,000, but we would still be $400,000 over budget."},
        {-1000000, 300000, "Our projected budget room would improve by $1,300,000 to a total of $300,000."},
    };
    for (const auto& c : over)
    {
        s.budget_before = c.before;
        s.budget_after = c.after;
        const std::string text = make_trade_summary(&deal, s).text;
        EXPECT_NE(text.find(c.sentence), std::string::npos) << c.before << " -> " << c.after << "\n" << text;
        EXPECT_EQ(text.find("$-"), std::string::npos) << text;
    }
    s.financials = false;
    EXPECT_EQ(make_trade_summary(&deal, s).text.find("budget room"), std::string::npos);

    TRADE pick(teams[0]->team_id, teams[1]->team_id);
    // The pick sits in the fourth slot with the first three empty. The text must still begin
    // without a comma, and the side that gives nothing reads "nothing".
    pick.draft_pick_rounds[1][3] = 1;
    EXPECT_EQ(describe_trade_side(pick, 1), "a 1st round draft pick");
    EXPECT_EQ(describe_trade_side(pick, 0), "nothing");
    // The last separator is a comma followed by a space. The commas inside the amount have no
    // space after them and must be left alone, so only the one after "a" becomes "and".
    std::string money = "a, $1,500,000";
    join_last_with_and(money, true);
    EXPECT_EQ(money, "a and $1,500,000");
    TEAM_NEEDS none;
    EXPECT_EQ(describe_team_weaknesses(none), "no real weaknesses.");
}

// ---------------------------------------------------------------------------------------
// The candidate search

TEST_F(TradeScreen, CandidatesComeCheapestFirstAreCachedAndNeverChangeTheStoredDeal)
{
    P* page = open_trade_screen();
    TRADE* trade = page->current_trade;
    trade->add_player(hitter(1, 12)->id);
    // Modulo 7 the values run 1, 2, 3, 4, 5, 6, 0 and begin again, so on a full roster several
    // players share each value and the order by id is really put to the test.
    int16_t value = 50;
    for (int32_t id : teams[0]->roster)
        if (PLAYER* p = id > 0 ? database->get_player(id) : nullptr)
            p->values.career_value = value++ % 7; // ties, broken by id
    // Trying out a candidate means judging the deal with him in it. The bytes before and after
    // show that the search did this without leaving anything in the stored trade.
    MESSAGE before;
    trade->put_to_data_device(&before);
    const std::vector<int32_t> first = find_trade_candidates(*trade, -1, false);
    // The counter tells a cached answer from a new search: asking the same again must return the
    // same list and leave the counter as it is, while every change that matters must raise it.
    const int64_t judged = count_candidate_evaluations();
    EXPECT_LE(first.size(), 20u);
    // Each neighbouring pair must be strictly in order: by career value, and between equal values
    // by the lower id. A player listed twice would fail as well. An empty or one-player list skips
    // the loop.
    for (size_t i = 1; i < first.size(); ++i)
    {
        const PLAYER* a = database->get_player(first[i - 1]);
        const PLAYER* b = database->get_player(first[i]);
        EXPECT_TRUE(a->values.career_value < b->values.career_value ||
                    (a->values.career_value == b->values.career_value && a->id < b->id));
    }
    for (int32_t id : first)
        EXPECT_FALSE(trade->lists_player(id));
    MESSAGE after;
    trade->put_to_data_device(&after);
    EXPECT_TRUE(before.equals(after));
    EXPECT_EQ(find_trade_candidates(*trade, -1, false), first);
    EXPECT_EQ(count_candidate_evaluations(), judged);
    // Another scout, another day or another deal: searched again.
    find_trade_candidates(*trade, 0, false);
    const int64_t after_scout = count_candidate_evaluations();
    EXPECT_GT(after_scout, judged);
    trade->add_player(hitter(1, 11)->id);
    find_trade_candidates(*trade, 0, false);
    EXPECT_GT(count_candidate_evaluations(), after_scout);
    const int64_t after_deal = count_candidate_evaluations();
    // Just the day has to differ from the date of the searches before; deal and scout stay the
    // same, so the new evaluations can come from nothing else.
    database->world->date.set_date_and_time(16, 6, 2011, 12, 0, 0);
    find_trade_candidates(*trade, 0, false);
    EXPECT_GT(count_candidate_evaluations(), after_deal);
}

// ---------------------------------------------------------------------------------------
// Draft lists and the scouting questions

TEST_F(TradeScreen, DraftListCommandsOnTheManagersTeam)
{
    new P(1, 0, 0);
    auto* page = static_cast<P*>(show());
    TEAM* own = teams[0];
    // Adds one entry to the manager's own club, which takes it over. Round and rank together
    // identify an entry. The lists start as players 11 and 12 in round 1 and player 21 in round 2.
    auto put = [&](int32_t round, int32_t rank, int32_t player)
    {
        auto* e = new DRAFT_LIST();
        e->list_key = round;
        e->rank = rank;
        e->player_id = player;
        own->draft_lists.add(e);
    };
    put(1, 1, 11);
    put(1, 2, 12);
    put(2, 1, 21);
    // Paste with nothing copied empties the round.
    page->selected_round = 2;
    page->handle_page(nullptr, P::COMMAND_PASTE_LIST, 0);
    // The empty clipboard is pasted like any other list: it replaces the round's entries, so
    // player 21 is gone.
    EXPECT_EQ(own->find_draft_list(2, 1), nullptr);
    // Copy round 1, paste to all rounds: round 1 keeps its own list.
    league->draft.rounds = 3;
    page->selected_round = 1;
    page->handle_page(nullptr, P::COMMAND_COPY_LIST, 0);
    page->handle_page(nullptr, P::COMMAND_PASTE_ALL_ROUNDS, 0);
    // With three rounds the copy goes to rounds 2 and 3. Counting round 1 shows that it was not
    // pasted onto itself: it still has its two entries and not four.
    int32_t round_one = 0;
    for (int32_t i = 0; i < own->draft_lists.count; ++i)
        if (static_cast<DRAFT_LIST*>(own->draft_lists.items[i])->list_key == 1)
            ++round_one;
    EXPECT_EQ(round_one, 2);
    ASSERT_NE(own->find_draft_list(3, 2), nullptr);
    EXPECT_EQ(own->find_draft_list(3, 2)->player_id, 12);
    // Clearing works on the selected round alone, so round 2 keeps the copy it was given; the
    // command for all lists then empties the rest.
    page->selected_round = 3;
    page->handle_page(nullptr, P::COMMAND_CLEAR_LIST, 0);
    EXPECT_EQ(own->find_draft_list(3, 1), nullptr);
    EXPECT_NE(own->find_draft_list(2, 1), nullptr);
    page->handle_page(nullptr, P::COMMAND_CLEAR_ALL_LISTS, 0);
    EXPECT_EQ(own->draft_lists.count, 0);
}

TEST_F(TradeScreen, ScoutingQuestionsAskFirstAndAnswerAlreadyForALeagueBeingScouted)
{
    COACH* scout = add_scout(teams[0]);
    ASSERT_EQ(*teams[0]->get_staff_slot(STAFF_JOB_SCOUT_1), scout->id);
    // Starts the scout without a task, so the type 0 checked after the question really means that
    // nothing was assigned yet.
    scout->current_task = COACH_TASK();
    new P(1, 0, 0);
    auto* page = static_cast<P*>(show());
    // The scout's id is added to the command number. The page has to remember him in
    // scout_coach_id, because the answer that follows, COMMAND_SCOUT_LEAGUE, carries no id;
    // sending the answer without the question would have no scout to work on.
    page->handle_page(nullptr, P::COMMAND_SEND_SCOUT + scout->id, 0);
    EXPECT_EQ(page->scout_coach_id, scout->id);
    EXPECT_EQ(scout->current_task.type, 0); // only asked
    EXPECT_EQ(page->handle_page(nullptr, P::COMMAND_SCOUT_LEAGUE, 0), 4);
    EXPECT_EQ(scout->current_task.type, SCOUTING_TASK_LEAGUE);
    // The task's data is the league to scout, here the fixture's league with id 1.
    EXPECT_EQ(scout->current_task.data, 1);
    // Already on the league: a quick-scout command answers "already" and changes nothing.
    scout->current_task.busy = 1;
    scout->current_task.days_left = 0;
    // A copy, not a reference, since the command works on the scout's own task. With days_left at
    // 0, a quick scouting that started after all would have to change the type or the days.
    const COACH_TASK before = scout->current_task;
    page->handle_page(nullptr, P::COMMAND_QUICK_SCOUT + scout->id, 0);
    EXPECT_EQ(scout->current_task.type, before.type);
    EXPECT_EQ(scout->current_task.days_left, before.days_left);
}
} // namespace

namespace
{
// A command that builds a new page returns at once: the old page, deleted when the new
// one is shown, is never touched again (the sanitizer build reads freed memory loudly).
TEST_F(TradeScreen, ATabClickAndTradeBuildANewPageFromInsideTheOldOne)
{
    // Both commands construct a page while a method of the old one is still running. The return
    // value tells the caller to show the areas; from the moment the new page is shown the old
    // pointer may only be compared, not followed.
    P* page = open_trade_screen();
    // A click on a tab arrives with the panel frame as the sender and the chosen tab in
    // selected_id. The new page opens on tab 12 without a trade, and the team list's league goes
    // to that of the manager's club.
    page->panel_frame->selected_id = 12;
    EXPECT_EQ(page->handle_page(page->panel_frame, 0, 0), WM_RESULT_SHOW_AREAS);
    auto* pending = static_cast<P*>(show());
    ASSERT_NE(pending, page);
    EXPECT_EQ(pending->tab_item_id, 12);
    EXPECT_EQ(pending->trade_id, 0);
    EXPECT_EQ(trade_team_list_league, teams[0]->league_id);
    frame();
    // Here the third argument names the player on offer. Trading for a player of the other club
    // must open the trade screen with both in one deal.
    new P(9, 0, hitter(0, 0)->id);
    auto* shop = static_cast<P*>(show());
    EXPECT_EQ(shop->handle_page(nullptr, P::COMMAND_TRADE_FOR_OFFER, hitter(1, 0)->id), WM_RESULT_SHOW_AREAS);
    auto* screen = static_cast<P*>(show());
    frame();
    ASSERT_NE(screen->current_trade, nullptr);
    EXPECT_TRUE(screen->current_trade->lists_player(hitter(0, 0)->id));
    EXPECT_TRUE(screen->current_trade->lists_player(hitter(1, 0)->id));
}
} // namespace

namespace
{
TEST_F(TradeScreen, TheListTabsOfferEveryScoutOfTheOrganisationBySendScout)
{
    // Without scouts: no menu.
    new P(1, 0, 0);
    auto* page = static_cast<P*>(show());
    // Finds the menu by its caption, as the menus of a page differ by nothing else here. Null
    // means that the tab offers none.
    auto find_menu = [&](P* p) -> WM_MENU*
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(p->panel_frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* m = dynamic_cast<WM_MENU*>(o); m != nullptr && std::string(m->get_text()) == "Send Scout")
                return m;
        return nullptr;
    };
    EXPECT_EQ(find_menu(page), nullptr);
    COACH* scout = add_scout(teams[0]);
    for (int32_t tab : {1, 3, 13})
    {
        new P(tab, 0, 0);
        page = static_cast<P*>(show());
        WM_MENU* menu = find_menu(page);
        ASSERT_NE(menu, nullptr) << tab;
        std::vector<int32_t> commands;
        // The lines can be read only while the popup is open. Each carries its command in
        // user_data_1 with the scout's id already added, so one scout gives exactly two lines:
        // send, then quick scout.
        menu->open_at_once();
        for (int32_t row = 0; row < 10; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row))
                commands.push_back(static_cast<int32_t>(line->user_data_1));
        menu->close_at_once();
        EXPECT_EQ(commands, (std::vector<int32_t>{P::COMMAND_SEND_SCOUT + scout->id, P::COMMAND_QUICK_SCOUT + scout->id}));
    }
    // The scout is still there, so the menu is missing because of the tab and not for want of a
    // scout.
    new P(11, 0, 0);
    EXPECT_EQ(find_menu(static_cast<P*>(show())), nullptr);
}

TEST_F(TradeScreen, DeletingAllFreeAgentsTakesExactlyTheFreeAgentsTabsList)
{
    // Deleting is the commissioner's right; for a manager the same command is refused, as the
    // table of refused commands shows.
    become_manager(true);
    std::vector<PLAYER*> agents;
    for (int16_t value : {100, 200})
    {
        PLAYER* p = new PLAYER();
        database->add_player(p);
        p->free_agent = 1;
        p->last_league_id = 1;
        p->is_active = 1;
        p->values.overall_value = value;
        agents.push_back(p);
    }
    // A free agent like the others except for his last league, 9. He is the one a deletion running
    // over all free agents of the database would wrongly take.
    PLAYER* elsewhere = new PLAYER();
    database->add_player(elsewhere);
    elsewhere->free_agent = 1;
    elsewhere->last_league_id = 9;
    elsewhere->is_active = 1;
    // The players were flagged after they had been added, so the list of active players has to be
    // made again before the page collects its free agents from it.
    database->rebuild_active_players();
    new P(1, 0, 0);
    auto* page = static_cast<P*>(show());
    // The pointers are copied before the command because the page's list can change with the
    // deletion. Deleted players stay in the database with a mark, so they can still be compared
    // afterwards.
    const std::vector<void*> listed(page->player_list.items, page->player_list.items + page->player_list.count);
    // The two commands have similar names: COMMAND_DELETE_FREE_AGENTS only asks,
    // COMMAND_DELETED_FREE_AGENTS is the confirmed answer and does the work.
    EXPECT_EQ(page->handle_page(nullptr, P::COMMAND_DELETE_FREE_AGENTS, 0), 0);
    for (PLAYER* p : agents)
        EXPECT_FALSE(p->is_deleted()) << "only asked";
    EXPECT_EQ(page->handle_page(nullptr, P::COMMAND_DELETED_FREE_AGENTS, 0), 4);
    int32_t deleted = 0;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(database->players.items[i]); p != nullptr && p->is_deleted())
        {
            ++deleted;
            EXPECT_NE(std::find(listed.begin(), listed.end(), p), listed.end());
        }
    // Every deleted player was on the list and the numbers are equal, so the two sets are the
    // same. The lower bound of two keeps the check from passing with an empty list.
    EXPECT_EQ(deleted, static_cast<int32_t>(listed.size()));
    EXPECT_GE(deleted, 2);
    EXPECT_FALSE(hitter(0, 0)->is_deleted());
}

TEST_F(TradeScreen, TheDraftListBoxesSetTheRoundTheOrFlagAndTheHideChoice)
{
    new P(1, 0, 0);
    auto* page = static_cast<P*>(show());
    auto* entry = new DRAFT_LIST();
    entry->list_key = 2;
    entry->rank = 3;
    entry->player_id = 7;
    teams[0]->draft_lists.add(entry);
    WM_LIST_BOX box(0, 0, 0, 0, 0, 0, nullptr, -1, get_gui_skin().get_style_set("DIALOG_LIST_BOX_BUTTON"),
                    get_gui_skin().get_style_set("DIALOG_LIST_BOX_POPUP"), 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                    0, 0, nullptr);
    box.add_item("1", 1);
    box.add_item("4", 4);
    box.select_value(1, true);
    // The value packs the entry's place as round times 10000 plus rank: 2 * 10000 + 3 = 20003 is
    // round 2, rank 3. The flag comes from the box's selection: 1 sets it, and 4, chosen further
    // down, clears it.
    EXPECT_EQ(page->handle_page(&box, P::COMMAND_DRAFT_LIST_OR, 2 * 10000 + 3), 0);
    EXPECT_EQ(entry->flag, 1);
    box.select_value(4, true);
    page->handle_page(&box, P::COMMAND_ROUND, 0);
    EXPECT_EQ(page->selected_round, 4);
    page->handle_page(&box, P::COMMAND_DRAFT_LIST_OR, 2 * 10000 + 3);
    EXPECT_EQ(entry->flag, 0);
    WM_CHECK_BOX hide(0, 0, get_gui_skin().get_style_set("GAME_CHECK_BOX"), "Hide", nullptr, 0, 0);
    hide.set_checked(false);
    page->handle_page(&hide, P::COMMAND_HIDE_UNAVAILABLE, 0);
    EXPECT_EQ(page->hide_unavailable, 0);
    // An entry of another club's list is never touched.
    auto* theirs = new DRAFT_LIST();
    theirs->list_key = 1;
    theirs->rank = 1;
    teams[1]->draft_lists.add(theirs);
    // Round 1, rank 1 exists only in the other club's list. The command looks the place up in the
    // manager's own list, finds nothing there and must leave the foreign entry alone, although the
    // box says 1.
    box.select_value(1, true);
    page->handle_page(&box, P::COMMAND_DRAFT_LIST_OR, 1 * 10000 + 1);
    EXPECT_EQ(theirs->flag, 0);
}
} // namespace

namespace
{
// A record of the folders passed to the fake service. It is shared by the whole run, so the test
// empties it after reading.
std::vector<std::string> imported_from;
bool fake_import(const FOLDER& folder)
{
    imported_from.push_back(folder.get_path());
    return true;
}

// The buttons depend on services that the program sets in page_base_services. The test walks the
// whole path with a fake one: choose a folder, confirm it, name the player, import. Button states
// are decided when the page is built, so a new page is made after the service is set.
TEST_F(TradeScreen, TheCommissionersCreateAndImportButtonsWaitForTheirServices)
{
    become_manager(true);
    // Returns the two buttons in the order they stand on the page: create first, import second.
    // The size check must come before the indexes are used.
    auto buttons = [&](P* page)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->panel_frame, all);
        std::vector<WM_BUTTON*> out;
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o);
                b != nullptr && (std::string(b->get_text()) == "Create Fictional Player" ||
                                 std::string(b->get_text()) == "Import Historical Player"))
                out.push_back(b);
        return out;
    };
    new P(1, 0, 0);
    auto* page = static_cast<P*>(show());
    std::vector<WM_BUTTON*> found = buttons(page);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_FALSE(found[0]->enabled);
    EXPECT_FALSE(found[1]->enabled);
    // Counts only visible choosers, since a closed dialog can stay in the top-level list. The
    // counts are compared with the one taken at the start, so dialogs from before do not matter.
    auto choosers = []
    {
        size_t n = 0;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            n += dynamic_cast<SELECT_FILE_DIALOG*>(o) != nullptr && o->visible;
        return n;
    };
    const size_t open_before = choosers();
    // The command is sent although the button is disabled: the handler has to check for the
    // service itself and not rely on the button's state.
    P::handle_callback(found[1], reinterpret_cast<intptr_t>(page), P::COMMAND_IMPORT_HISTORICAL);
    EXPECT_EQ(choosers(), open_before) << "no chooser without the import service";
    page_base_services().import_historical_players = fake_import;
    set_path_variable("$MYBASE", database_test_paths::folder_at_path(saved_games));
    new P(1, 0, 0);
    page = static_cast<P*>(show());
    found = buttons(page);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[1]->enabled);
    P::handle_callback(found[1], reinterpret_cast<intptr_t>(page), P::COMMAND_IMPORT_HISTORICAL);
    EXPECT_EQ(choosers(), open_before + 1) << "the file chooser opens";
    // Confirming the folder asks for the player and the season; "Import Player" imports
    // from that folder.
    SELECT_FILE_DIALOG* chooser = nullptr;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* c = dynamic_cast<SELECT_FILE_DIALOG*>(o); c != nullptr && c->visible)
            chooser = c;
    ASSERT_NE(chooser, nullptr);
    WM_BUTTON* confirm = nullptr;
    // The confirm button is found by the command it carries and not by its caption or position.
    for (int32_t i = 0; i < chooser->record_count; ++i)
        if (chooser->records[i].user_data_2 == P::COMMAND_FILE_CONFIRM)
            confirm = chooser->records[i].button;
    ASSERT_NE(confirm, nullptr);
    P::handle_callback(confirm, reinterpret_cast<intptr_t>(page), P::COMMAND_FILE_CONFIRM);
    IMPORT_HISTORICAL_DIALOG* options = nullptr;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* d = dynamic_cast<IMPORT_HISTORICAL_DIALOG*>(o))
            options = d;
    ASSERT_NE(options, nullptr) << "the player options follow the folder";
    EXPECT_EQ(options->import_mode, 1);
    EXPECT_TRUE(imported_from.empty()) << "nothing imported before the player is named";
    // Confirming the folder has stored it in the import options. The path is read before the
    // import runs, so that what the service receives is compared with the choice itself.
    const std::string chosen = db->historical_import_options.source_folder.get_path();
    P::handle_callback(options->get_button(0), reinterpret_cast<intptr_t>(page), P::COMMAND_IMPORT_PLAYER);
    ASSERT_EQ(imported_from.size(), 1u);
    EXPECT_EQ(imported_from[0], chosen);
    imported_from.clear();
    // Not the commissioner: nothing more opens.
    become_manager(false);
    // The old button and page are used again after the user lost his commissioner rights. The
    // number of choosers must stay the same, so the right is checked at the time of the command.
    P::handle_callback(found[1], reinterpret_cast<intptr_t>(page), P::COMMAND_IMPORT_HISTORICAL);
    EXPECT_EQ(choosers(), open_before + 1);
    manager->close_all_dialogs(true);
    // The service and the path variable belong to the program and not to the fixture; left in
    // place, they would change what later tests see.
    page_base_services().import_historical_players = nullptr;
    remove_path_variable("$MYBASE");
}
} // namespace

namespace
{
TEST_F(TradeScreen, FillingARoundMarksOrOnlyBetweenPlayersOfOnePosition)
{
    PLAYER* short_1 = hitter(0, 4); // shortstop
    PLAYER* short_2 = hitter(0, 10); // shortstop
    PLAYER* centre = hitter(0, 6);  // centre field
    // The rest depends on these positions in the fixture's roster; if the roster changes, the test
    // stops here and not at a flag that is hard to explain.
    ASSERT_EQ(short_1->position, 6);
    ASSERT_EQ(short_2->position, 6);
    ASSERT_EQ(centre->position, 8);
    PTRARRAY players(5);
    players.add(short_1);
    players.add(short_2);
    players.add(centre);
    // An entry is marked when the player after him has the same position. Shortstop, shortstop,
    // centre field gives 1, 0, 0: the second is followed by another position, and the last by
    // nobody.
    P::fill_draft_list_round(teams[0], 3, players);
    ASSERT_NE(teams[0]->find_draft_list(3, 1), nullptr);
    EXPECT_EQ(teams[0]->find_draft_list(3, 1)->player_id, short_1->id);
    EXPECT_EQ(teams[0]->find_draft_list(3, 1)->flag, 1);
    EXPECT_EQ(teams[0]->find_draft_list(3, 2)->flag, 0);
    EXPECT_EQ(teams[0]->find_draft_list(3, 3)->player_id, centre->id);
    EXPECT_EQ(teams[0]->find_draft_list(3, 3)->flag, 0);
    // A starter and a reliever are not the same position.
    PTRARRAY arms(2);
    arms.add(pitcher(0, 0)); // starter
    arms.add(pitcher(0, 6)); // reliever
    // The same round is filled again with two players, so the old third entry must vanish. Starter
    // and reliever are both pitchers, but the comparison goes by role as well, and the first stays
    // unmarked until the reliever is exchanged for another starter.
    P::fill_draft_list_round(teams[0], 3, arms);
    EXPECT_EQ(teams[0]->find_draft_list(3, 1)->flag, 0);
    EXPECT_EQ(teams[0]->find_draft_list(3, 3), nullptr) << "the round is made anew";
    arms.items[1] = pitcher(0, 1); // another starter
    P::fill_draft_list_round(teams[0], 3, arms);
    EXPECT_EQ(teams[0]->find_draft_list(3, 1)->flag, 1);
    players.free_all();
    arms.free_all();
}
} // namespace

namespace
{
// The items (value, text) of the page's list box sending the command.
std::vector<std::pair<int32_t, std::string>> list_items(P* page, int32_t command)
{
    std::vector<WM_SCREEN_OBJECT*> all;
    // Recursive, hence a std::function that can call itself. It visits the children and also the
    // cells of grids, since the page's list boxes may stand in a grid; empty cells arrive as null
    // and end the branch.
    std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* o)
    {
        if (o == nullptr)
            return;
        all.push_back(o);
        for (WM_SCREEN_OBJECT* c : o->children)
            walk(c);
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                for (int16_t k = 0; k < 8; ++k)
                    walk(grid->get_cell(k, r));
    };
    walk(page->panel_frame);
    std::vector<std::pair<int32_t, std::string>> items;
    // A list box is recognised by the command it sends on a change. Its lines exist only while the
    // popup is open, so it is opened, read for up to 100 rows and closed again. With no matching
    // box the result is empty.
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(o); list != nullptr && list->change_user_data_2 == command)
        {
            list->open_at_once();
            for (int32_t row = 0; row < 100; ++row)
                if (WM_BUTTON* line = list->popup_menu->get_item(row))
                    items.emplace_back(static_cast<int32_t>(line->user_data_2), line->get_text());
            list->close_at_once();
        }
    return items;
}

TEST_F(TradeScreen, TheTeamListLeavesOutTheOwnClubAndAffiliatesAndSortsEqualNamesById)
{
    // Two clubs with one name can be told apart only by their ids, and the farm club belongs to
    // teams[1]. The expected list starts with 0 for no choice and holds neither the manager's own
    // club nor the farm.
    TEAM* twin_a = add_club("Twins", 1, 1);
    TEAM* twin_b = add_club("Twins", 1, 1);
    TEAM* farm = add_club("Farm", 1, 1);
    farm->parent_team_id = teams[1]->team_id;
    add_division(add_sub_league("Sub"), "Division", {teams[0], teams[1], twin_a, twin_b, farm});
    new P(8, 0, 0);
    auto* page = static_cast<P*>(show());
    const auto items = list_items(page, P::COMMAND_TEAM_LIST);
    std::vector<int32_t> values;
    for (const auto& item : items)
        values.push_back(item.first);
    EXPECT_EQ(values, (std::vector<int32_t>{0, teams[1]->team_id, twin_a->team_id, twin_b->team_id}));
    EXPECT_EQ(items[0].second, "No Team Selected");
}

TEST_F(TradeScreen, TheLeagueListFollowsTheTradingRules)
{
    // Adds a league that differs from the others only in the four rules given. A rule per row
    // makes it clear which one kept a league out of the list.
    auto add_league = [&](int32_t id, bool trading, bool across, bool deadline, int16_t waivers)
    {
        auto* l = new LEAGUE();
        l->league_id = id;
        l->name = ("League " + std::to_string(id)).c_str();
        l->league_level = 1;
        l->rules_trading = trading;
        l->rules_trades_other_leagues = across;
        l->trading_deadline = deadline;
        l->rules_waiver_period_length = waivers;
        database->world->leagues.add(l);
    };
    add_league(2, true, true, false, 0);  // listed
    add_league(3, false, true, false, 0); // no trading
    add_league(4, true, false, false, 0); // no trades with other leagues
    add_league(5, true, true, true, 0);   // past its deadline, no waivers
    add_league(6, true, true, true, 7);   // past its deadline with waivers
    league->rules_trades_other_leagues = false; // the own league is listed all the same
    new P(8, 0, 0);
    auto* page = static_cast<P*>(show());
    std::vector<int32_t> values;
    for (const auto& item : list_items(page, P::COMMAND_LEAGUE_LIST))
        values.push_back(item.first);
    // The 0 heads the list as the entry that stands for no league. League 6 is past its deadline
    // like league 5 but has a waiver period of 7, so it stays, by the same exception the screen's
    // own guard makes.
    EXPECT_EQ(values, (std::vector<int32_t>{0, 1, 2, 6}));
}

TEST_F(TradeScreen, PickListsOfferOwnedRoundsAndVanishOnTheDraftDay)
{
    league->rules_draft_pick_trading = true;
    league->rules_amateur_draft = true;
    league->draft.rounds = 3;
    league->draft.league_id = league->league_id;
    // The second club gave its 2nd-round pick to the manager's club.
    auto* traded = new TRADED_PICK();
    traded->from_team_id = teams[1]->team_id;
    traded->to_team_id = teams[0]->team_id;
    traded->round = 2;
    traded->unprotected = 1;
    league->draft.traded_picks.add(traded);
    P* page = open_trade_screen();
    TRADE* trade = page->current_trade;
    ASSERT_NE(trade, nullptr);
    EXPECT_TRUE(page->pick_rows_shown);
    const DRAFT& draft = league->draft;
    // The rounds already offered in a side's five pick slots, 0 for a free slot. The last argument
    // of the calls below is the slot whose list is being made.
    int32_t slots[5] = {};
    EXPECT_EQ(list_offered_pick_rounds(draft, teams[1]->team_id, slots, 0), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(list_offered_pick_rounds(draft, teams[0]->team_id, slots, 0), (std::vector<int32_t>{1, 2, 3}));
    // Two 2nd-rounders owned: one offered in slot 0, slot 1 still offers the other.
    slots[0] = 2;
    EXPECT_EQ(list_offered_pick_rounds(draft, teams[0]->team_id, slots, 0), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(list_offered_pick_rounds(draft, teams[0]->team_id, slots, 1), (std::vector<int32_t>{1, 2, 3}));
    slots[1] = 2;
    // Both 2nd-round picks are now used up by slots 0 and 1, so slot 2 can choose 1 and 3. A
    // slot's own choice does not count against it; otherwise slot 1 could not show what is
    // selected in it.
    EXPECT_EQ(list_offered_pick_rounds(draft, teams[0]->team_id, slots, 2), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(list_offered_pick_rounds(draft, teams[0]->team_id, slots, 1), (std::vector<int32_t>{1, 2, 3}))
        << "the slot's own round stays";
    // The draft day: no pick rows; the next day they are back.
    auto* event = new LEAGUE_EVENT();
    event->type = LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT;
    event->league_id = league->league_id;
    event->start_date = database->world->date;
    database->world->events.add(event);
    manager->request_rebuild(AREA_CONTENT);
    page = rebuilt(page);
    EXPECT_FALSE(page->pick_rows_shown);
    // The event stays in the list and only the date moves on, so it is the day itself that hides
    // the rows.
    database->world->date.add_days(1);
    manager->request_rebuild(AREA_CONTENT);
    page = rebuilt(page);
    EXPECT_TRUE(page->pick_rows_shown);
    // Cash rows need financials in both leagues.
    EXPECT_NE(page->cash_entries[0], nullptr);
    // Turning financials off in one of the two leagues is enough; here both clubs play in the same
    // one, so the entry pointer is null after the rebuild.
    league->rules_financials = false;
    manager->request_rebuild(AREA_CONTENT);
    page = rebuilt(page);
    EXPECT_EQ(page->cash_entries[0], nullptr);
}
} // namespace

namespace
{
// The candidate rows' rating cells by the rating display and the chosen scout.
TEST_F(TradeScreen, CandidateRatingCellsFollowTheDisplayAndTheScout)
{
    P* page = open_trade_screen();
    TRADE* trade = page->current_trade;
    trade->add_player(hitter(1, 12)->id);
    // Without candidates there would be no rows to look at. The search is asked directly first, so
    // a failure says that the deal is the cause and not the cells.
    ASSERT_FALSE(find_trade_candidates(*trade, -1, false).empty()) << "the fixture deal has candidates";
    struct CASE
    {
        const char* name;
        uint8_t display, scouting;
        int32_t scout;
        // The column of the "Add" button in a candidate's row. With ratings displayed it is 6;
        // without them the two rating columns are gone and the button moves up to 4, the place
        // where the overall rating would stand.
        int16_t add_column;
        const char* overall; // the first row's "Overall" cell, "" when none
        bool director = false; // the user's club has a scouting director
    };
    const CASE cases[] = {
        {"VSA chosen over the user's director", 1, 1, -1, 6, "-", true},
        {"VSA as the view of a club without a director", 1, 1, -1, 6, nullptr},
        {"numbers without scouting", 1, 0, -1, 6, nullptr},
        {"none displayed", 2, 0, -1, 4, ""},
    };
    auto* director = new COACH();
    database->add_coach(director);
    director->team_id = teams[0]->team_id;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The director is attached or taken away for each row, because he decides how source -1 is
        // read: the VSA view shows "-" when the user has a director of his own, and a grade when
        // he has none.
        teams[0]->head_scout = c.director ? director->id : 0;
        database->world->overall_rating_display = c.display;
        database->world->complete_scouting_system = c.scouting;
        team_page_settings().ratings_source = c.scout;
        page->candidate_mode = 1;
        manager->request_rebuild(AREA_CONTENT);
        page = rebuilt(page);
        WM_GRID* grid = nullptr;
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->panel_frame, all);
        // The candidate grid is recognised by its second header cell, "Pos" in row 1, and by
        // having a row 2, which is the first candidate.
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* g = dynamic_cast<WM_GRID*>(o); g != nullptr && g->get_row(2) != nullptr && g->get_cell(1, 1) != nullptr &&
                                                      label_text(g->get_cell(1, 1)) == "Pos")
                grid = g;
        ASSERT_NE(grid, nullptr);
        auto* add = dynamic_cast<WM_BUTTON*>(grid->get_cell(c.add_column, 2));
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add->user_data_1, P::COMMAND_ADD_CANDIDATE);
        WM_SCREEN_OBJECT* overall = grid->get_cell(4, 2);
        // A null expectation means any real grade, an empty one that the column does not exist and
        // the button stands in its place, and any other text the exact content of the cell.
        if (c.overall == nullptr)
        {
            ASSERT_NE(overall, nullptr);
            EXPECT_NE(label_text(overall), "-"); // a grade number
        }
        else if (std::string(c.overall).empty())
            EXPECT_EQ(overall, static_cast<WM_SCREEN_OBJECT*>(add));
        else
            EXPECT_EQ(label_text(overall), c.overall);
        EXPECT_FALSE(page->submit_button->enabled);
        EXPECT_FALSE(page->complete_button->enabled);
    }
}
} // namespace

namespace
{
TEST_F(TradeScreen, AGameOpensWithTheScoutingDirectorsRatingsWhenTheWorldScouts)
{
    auto* director = new COACH();
    database->add_coach(director);
    director->team_id = teams[0]->team_id;
    teams[0]->set_staff_job(director->id, STAFF_JOB_SCOUTING_DIRECTOR);
    ASSERT_EQ(teams[0]->get_head_scout_id(), director->id);
    // Leftovers of an earlier game are imitated here: opening a game has to reset the chosen
    // league to 0 and must set the ratings source anew.
    trade_team_list_league = 5;
    void (*open)() = shell_services().open_starting_page;
    ASSERT_NE(open, nullptr);
    // The same call with both settings of the world: with scouting on, the source is the
    // director's id; with it off it goes back to -1, although the director is still in his job.
    database->world->complete_scouting_system = 1;
    open();
    EXPECT_EQ(team_page_settings().ratings_source, director->id);
    EXPECT_EQ(trade_team_list_league, 0) << "the last game's choices are forgotten";
    database->world->complete_scouting_system = 0;
    open();
    EXPECT_EQ(team_page_settings().ratings_source, -1);
}
} // namespace

namespace
{
// After a deal went through, the screen opened on it goes on with the same club: a fresh
// empty deal, the club's side and its roster shown again.
TEST_F(TradeScreen, AfterACompletedDealTheScreenGoesOnWithTheSameClub)
{
    TRADE* done = database->get_or_create_trade(teams[0]->team_id, teams[1]->team_id);
    ASSERT_NE(done, nullptr);
    done->add_player(hitter(0, 1)->id);
    done->add_player(hitter(1, 12)->id);
    // The page is opened on the deal itself by its id, with no choice made in the team list. After
    // the deal is gone, the second club can therefore be known only from the page's own memory of
    // it.
    new P(8, done->id, 0);
    P* page = rebuilt(static_cast<P*>(show()));
    ASSERT_EQ(page->current_trade, done);
    done->deleted = 1; // as carrying it out leaves it
    manager->request_rebuild(AREA_CONTENT);
    page = rebuilt(page);
    ASSERT_NE(page->current_trade, nullptr) << "the second club's boxes are empty";
    EXPECT_NE(page->current_trade, done);
    EXPECT_EQ(page->current_trade->team_ids[1], teams[1]->team_id);
    EXPECT_TRUE(is_trade_empty(*page->current_trade));
    // The club is remembered apart from the deal, which is what lets the rebuild make a new trade
    // for the same pair.
    EXPECT_EQ(page->second_team_id, teams[1]->team_id);
    // A deal of two other clubs named by a link still opens nothing here.
    TRADE* others = database->get_or_create_trade(teams[1]->team_id, teams[0]->team_id);
    ASSERT_NE(others, nullptr);
    new P(8, others->id, 0);
    page = rebuilt(static_cast<P*>(show()));
    // In this deal the manager's club stands on side 1, not on side 0, so it is not one the screen
    // can edit for him; naming its id must not make it the current trade.
    EXPECT_EQ(page->current_trade, nullptr);
}
} // namespace
