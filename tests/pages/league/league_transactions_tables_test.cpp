// The transactions page's tables: which trades wait and how their sides read, the open
// contract offers with their reactions, money and withdraw answers, and the draft order
// worked out without touching the stored draft.
#include "tests/pages/league/league_page_fixture.h"

#include <functional>

#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/trades/draft.h"
#include "model/trades/draft_pick.h"
#include "model/trades/trade.h"
#include "model/trades/traded_pick.h"
#include "model/world/league_event.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league/transactions_texts.h"
#include "platform/message.h"
#include "util/random_numbers.h"

namespace
{
using league_page_fixture::LeaguePageTest;
using P = LEAGUE_TRANSACTIONS_PAGE;

// Holds the one manager these tests act as. The page decides what to offer from that manager, his
// club and the world's online flag, so a test changes those first and then opens a page again.
class TransactionsTables : public LeaguePageTest
{
  protected:
    HUMAN_MANAGER* person = nullptr;
    // The base set-up has to run first, because be() reads teams[0] and writes into the database
    // that it creates.
    void SetUp() override
    {
        LeaguePageTest::SetUp();
        be(false);
    }
    void TearDown() override
    {
        // The database's pointer is cleared before the manager is deleted, so the base tear-down
        // never meets a freed manager.
        if (database != nullptr)
            database->current_manager = nullptr;
        delete person;
        LeaguePageTest::TearDown();
    }
    // Replaces the manager, so a pointer to the former one is dead after this call. He starts at
    // teams[0] each time; a test that wants another club must set team_id after calling be().
    void be(bool commissioner)
    {
        delete person;
        person = new HUMAN_MANAGER();
        person->set_commissioner_mode(commissioner);
        person->team_id = teams[0]->team_id;
        database->current_manager = person;
    }
    // The new page is not kept here; show() hands back the page on display. The cast is unchecked,
    // so this is only for tabs of the transactions page.
    P* open(int32_t tab)
    {
        new P(tab, 0, 0);
        return static_cast<P*>(show());
    }
    // The texts of the grid's labels and buttons, row by row, cells joined by "|"; each
    // row scrolled into view first, as the user reaches it.
    static std::vector<std::string> rows_of(P* page)
    {
        // Rows of all grids directly under the panel's content land in one list, in child order,
        // so an index counts header and title rows too.
        std::vector<std::string> rows;
        for (WM_SCREEN_OBJECT* o : page->panel_frame->get_content()->children)
            if (auto* grid = dynamic_cast<WM_GRID*>(o))
                for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                {
                    // Without showing the row and processing the grid, a row out of view would
                    // have no widgets yet and would read as an empty line.
                    grid->show_row(r);
                    grid->process(false);
                    std::string line;
                    // A missing cell adds nothing, not even a separator, while an empty label
                    // still adds its "|". So "||" in an expected row means a cell that exists
                    // without text, and "" means a row with no widgets at all.
                    for (int16_t c = 0; c < 8; ++c)
                    {
                        WM_SCREEN_OBJECT* cell = grid->get_cell(c, r);
                        if (cell == nullptr)
                            continue;
                        if (auto* b = dynamic_cast<WM_BUTTON*>(cell))
                            line += std::string(b->get_text()) + "|";
                        else
                            line += label_text(cell) + "|";
                    }
                    rows.push_back(line);
                }
        return rows;
    }
    PLAYER* named(PLAYER* p, const char* first, const char* last)
    {
        p->set_first_name_entry(database->add_first_name(first));
        p->set_last_name_entry(database->add_last_name(last));
        return p;
    }
    // The salary is a yearly figure put into each year of the deal, and the offer comes from
    // teams[0], the club be() gives the manager. Tests that need uneven years overwrite the fields
    // afterwards.
    CONTRACT_OFFER* offer_to(PLAYER* p, int32_t years, int32_t salary)
    {
        auto* offer = new CONTRACT_OFFER();
        offer->player_id = p->id;
        offer->contract_team_id = teams[0]->team_id;
        offer->years = static_cast<uint8_t>(years);
        // The yearly salaries are separate fields, so pointers to them let the loop index them.
        // With years = 3 it fills salary0 to salary2; the second bound keeps a longer deal inside
        // the seven entries.
        int32_t* salaries[] = {&offer->salary0, &offer->salary1, &offer->salary2, &offer->salary3,
                               &offer->salary4, &offer->salary5, &offer->salary6};
        for (int32_t y = 0; y < years && y < 7; ++y)
            *salaries[y] = salary;
        offer->submitted = 1;
        // The day comes before the month here, while the page prints the month first: 3, 4, 2011
        // is shown as 04-03-2011.
        offer->offer_date.set_date_and_time(3, 4, 2011, 10, 0, 0);
        // The same object goes into the database and into the player's own list, so a change made
        // through the returned pointer is seen from both.
        database->add_contract_offer(offer);
        p->contract_offers.add(offer);
        return offer;
    }
};

// By these rows a submitted deal waits until it is answered, and after a yes only while waivers
// are pending. An accepted deal that was not submitted is listed as well, and the deleted flag
// overrides both.
TEST_F(TransactionsTables, PendingTradesAreSelectedByTheirFlags)
{
    struct CASE
    {
        uint8_t deleted, submitted, answered, accepted, waiting;
        bool listed;
    };
    const CASE cases[] = {
        {0, 1, 0, 0, 0, true},  {0, 1, 1, 0, 0, false}, {0, 1, 1, 1, 0, false}, {0, 1, 1, 1, 1, true},
        {0, 0, 0, 1, 0, true},  {0, 0, 0, 0, 0, false}, {1, 1, 0, 0, 0, false}, {1, 0, 0, 1, 0, false},
    };
    for (const CASE& c : cases)
    {
        // The trade stays on the stack and out of the database, so the answer can depend only on
        // its own flags.
        TRADE t(1, 2);
        t.deleted = c.deleted;
        t.submitted = c.submitted;
        t.answered = c.answered;
        t.accepted = c.accepted;
        t.waiting_for_waivers = c.waiting;
        // The flags are cast to int because a uint8_t would be streamed as a character and leave
        // the failing case unreadable.
        EXPECT_EQ(is_pending_trade(t), c.listed) << int(c.deleted) << int(c.submitted) << int(c.answered)
                                                  << int(c.accepted) << int(c.waiting);
    }
}

TEST_F(TransactionsTables, APendingSideReadsItemByItemAndEveryLeaguesTradesAreListedWithDelete)
{
    PLAYER* smith = named(pitcher(0, 0), "John", "Smith"); // a starter
    PLAYER* jones = named(hitter(0, 0), "Al", "Jones");    // a catcher
    TRADE t(teams[0]->team_id, teams[1]->team_id);
    // The first index is the side, the second the slot on that side. Everything here is given by
    // side 0, which is why side 1 reads as an empty text.
    t.player_ids[0][0] = smith->id;
    t.player_ids[0][1] = jones->id;
    t.draft_pick_rounds[0][0] = 1;
    t.cash[0] = 500000;
    EXPECT_EQ(describe_pending_trade_side(t, 0), "SP J.Smith, C A.Jones, 1st rd pick, $500,000");
    EXPECT_EQ(describe_pending_trade_side(t, 1), "");
    t.player_ids[0][1] = 99999; // gone from the game: its separator stays
    EXPECT_EQ(describe_pending_trade_side(t, 0), "SP J.Smith, , 1st rd pick, $500,000");
    // An amount below zero drops out together with its separator, unlike the missing player, whose
    // place is kept.
    t.cash[0] = -5;
    EXPECT_EQ(describe_pending_trade_side(t, 0), "SP J.Smith, , 1st rd pick");

    // A submitted deal of two clubs of another league is listed too.
    auto* other = new TRADE(teams[1]->team_id, teams[0]->team_id);
    other->submitted = 1;
    database->add_trade(other);
    // Moves the first side's club to league 77; the two rows counted below, header and deal, show
    // that the deal is still listed.
    teams[1]->league_id = 77;
    struct WHO
    {
        bool online, commissioner, delete_shown;
    };
    // The offline manager sees "Delete" because his club, teams[0], is the second side of the
    // deal. Online the same manager loses it, and only commissioner mode brings it back.
    for (const WHO& w : {WHO{false, false, true}, WHO{true, false, false}, WHO{true, true, true}})
    {
        database->world->online_league_mode = w.online ? 1 : 0;
        be(w.commissioner);
        P* page = open(12);
        const std::vector<std::string> rows = rows_of(page);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].find("Delete") != std::string::npos, w.delete_shown) << rows[1];
    }
    database->world->online_league_mode = 0;
    be(false);
    P* page = open(12);
    EXPECT_EQ(page->handle_page(nullptr, P::COMMAND_DELETE_TRADE, other->id), 0);
    // Deleting only sets a flag, so the object can still be read here. The flagged deal then
    // leaves the list: the next tables have two rows again, the header and the new trade.
    EXPECT_EQ(other->deleted, 1);

    // Offline a manager throws away only his own club's trades: a deal of two other clubs
    // shows no "Delete" he could not use; the commissioner sees it on every row.
    auto* theirs = new TRADE(teams[1]->team_id, teams[0]->team_id);
    theirs->submitted = 1;
    database->add_trade(theirs);
    for (const bool commissioner : {false, true})
    {
        be(commissioner);
        // The sum of two positive ids equals neither of them, as 1 and 2 give 3. It must follow
        // be(), which puts him back at teams[0].
        person->team_id = teams[0]->team_id + teams[1]->team_id; // a club of neither side
        const std::vector<std::string> rows = rows_of(open(12));
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].find("Delete") != std::string::npos, commissioner) << rows[1];
    }
}

// A long list makes a row's widgets only when the row comes into view, yet scrolls over
// every trade; a row reached after the trades are gone stays empty.
TEST_F(TransactionsTables, ALongPendingListMakesItsRowsAsTheyComeIntoView)
{
    PLAYER* smith = named(pitcher(0, 0), "John", "Smith");
    std::vector<TRADE*> made;
    for (int32_t i = 0; i < 300; ++i)
    {
        auto* t = new TRADE(teams[0]->team_id, teams[1]->team_id);
        t->submitted = 1;
        // Each trade gets its own amount so that a row can be told from its neighbours: trade 0
        // shows $1,000 in row 1, trade 299 shows $300,000 in row 300.
        t->cash[1] = 1000 * (i + 1);
        if (i == 299)
            t->player_ids[0][0] = smith->id;
        database->add_trade(t);
        made.push_back(t);
    }
    P* page = open(12);
    WM_GRID* grid = nullptr;
    for (WM_SCREEN_OBJECT* o : page->panel_frame->get_content()->children)
        if (auto* g = dynamic_cast<WM_GRID*>(o))
            grid = g;
    ASSERT_NE(grid, nullptr);
    // 300 trades and the header row. The count is complete from the start, although most rows have
    // no widgets yet.
    ASSERT_EQ(grid->row_count, 301);
    EXPECT_TRUE(grid->is_scrolling());
    EXPECT_NE(grid->get_cell(1, 1), nullptr);
    // This must be checked before rows_of runs, since that scrolls to every row and so makes its
    // cells.
    EXPECT_EQ(grid->get_cell(1, 300), nullptr) << "a row out of view was made at once";
    const std::vector<std::string> rows = rows_of(page);
    ASSERT_EQ(rows.size(), 301u);
    // The empty cell after the first club's name is its side of the deal, which gives nothing; the
    // second club gives the cash.
    EXPECT_EQ(rows[1], std::string(database->get_team_name(teams[0]->team_id, false).c_str()) + "||" +
                           database->get_team_name(teams[1]->team_id, false).c_str() + "|$1,000|Delete|");
    // The first "|" ends the club's name, so the text of side 0 has to begin at the very next
    // character.
    EXPECT_EQ(rows[300].find(describe_pending_trade_side(*made[299], 0) + "|"), rows[300].find("|") + 1) << rows[300];
    EXPECT_NE(rows[300].find("|$300,000|Delete|"), std::string::npos) << rows[300];

    // Rebuilt, then every trade freed before the user scrolls: the rows reached show nothing.
    page = open(12);
    // From here on the pointers in made are dangling. The rebuilt grid keeps its 301 rows, but the
    // last one finds no trade when it is first shown and makes no cells.
    database->free_trades();
    std::vector<std::string> after = rows_of(page);
    ASSERT_EQ(after.size(), 301u);
    EXPECT_EQ(after[300], "");
}

TEST_F(TransactionsTables, PlayerOfferReactionsMoneyAndDates)
{
    PLAYER* p = named(hitter(1, 0), "Free", "Agent");
    struct CASE
    {
        uint8_t answered;
        bool favoured;
        int16_t code, salary_gap, years_gap;
        const char* text;
    };
    // An unanswered offer reads "Pending" whatever its code, and being favoured wins over the
    // code. With code 2 the two gaps choose the words: -1 in the first asks for money, -1 in the
    // second for years, and both together for both.
    const CASE cases[] = {
        {0, false, 2, 0, 0, "Pending"},
        {1, true, 2, -1, -1, "Favors Offer"},
        {1, false, 1, 0, 0, "Liked Offer but better offer was received"},
        {1, false, 2, -1, 0, "Wants more $$"},
        {1, false, 2, 0, -1, "Wants more years"},
        {1, false, 2, -1, -1, "Wants more $$ and more years"},
        {1, false, 3, 0, 0, "Wants no minor league deal"},
        {1, false, 5, 0, 0, "Does not like league"},
        {1, false, 6, 0, 0, "Wants winning team"},
        {1, false, 7, 0, 0, "Wants no-trade clause"},
        {1, false, 0, 0, 0, "-"},
        {1, false, 4, 0, 0, "-"},
        {1, false, 9, 0, 0, "-"},
    };
    for (const CASE& c : cases)
    {
        CONTRACT_OFFER offer;
        offer.offer_id = 5;
        offer.answered = c.answered;
        offer.reply_code = c.code;
        offer.reply_salary_verdict = c.salary_gap;
        offer.reply_length_wish = c.years_gap;
        // Every offer here has id 5, so a best offer of 5 marks it as the favoured one and 6
        // stands for some other offer.
        p->best_contract_offer_id = c.favoured ? 5 : 6;
        EXPECT_EQ(get_player_offer_reaction(*p, offer), c.text) << c.code;
    }
    // The loop leaves 6 behind as the favoured id; it is cleared so that it cannot match an offer
    // made below.
    p->best_contract_offer_id = 0;
    // The average is rounded to the nearest dollar: 10,000,000 over 3 years goes down to
    // 3,333,333, and 5 over 2 is 2.5 and goes up to 3. Zero years give 0 instead of a division by
    // zero.
    EXPECT_EQ(get_average_salary(10000000, 3), 3333333);
    EXPECT_EQ(get_average_salary(5, 2), 3);
    EXPECT_EQ(get_average_salary(7, 0), 0);
    EXPECT_EQ(format_money_64(10LL * 300000000), "$3,000,000,000");

    // The years differ on purpose: 3, 3 and 4 million make the $10,000,000 total and the
    // $3,333,333 average expected in the row.
    CONTRACT_OFFER* major = offer_to(p, 3, 0);
    major->salary0 = 3000000;
    major->salary1 = 3000000;
    major->salary2 = 4000000;
    CONTRACT_OFFER* minor = offer_to(named(hitter(1, 1), "Minor", "Man"), 1, 50000);
    // For a minor league deal one text cell takes the place of the average, the years and the
    // total, so its row has fewer cells.
    minor->is_major = 0;
    // Reply code 8 marks an offer as broken off, which keeps it out of the table: three rows are
    // the header and the two other offers.
    offer_to(named(hitter(1, 2), "Broke", "Off"), 1, 1)->reply_code = 8;
    P* page = open(2);
    const std::vector<std::string> rows = rows_of(page);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], "C Free Agent|04-03-2011|$3,333,333|3|$10,000,000|Pending|Withdraw|");
    EXPECT_EQ(rows[2], "1B Minor Man|04-03-2011|Minor League Contract|Pending|Withdraw|");

    // Withdrawing the favoured offer: broken off, no longer favoured, no longer listed.
    p->best_contract_offer_id = major->offer_id;
    // Withdrawing takes two commands on the same page object. The first names the player and only
    // asks; the second carries 0, so the page must remember whom it asked about.
    page->handle_page(nullptr, P::COMMAND_WITHDRAW_PLAYER_OFFER, p->id);
    EXPECT_EQ(major->reply_code, 0); // only asked so far
    EXPECT_EQ(page->handle_page(nullptr, P::COMMAND_WITHDRAWN_PLAYER_OFFER, 0), 4);
    EXPECT_EQ(major->reply_code, 8);
    EXPECT_EQ(major->answered, 1);
    EXPECT_EQ(p->best_contract_offer_id, 0);
    // The withdrawn offer stays in the player's list; its reply code alone hides it from the
    // table.
    EXPECT_EQ(p->contract_offers.count, 1);
    EXPECT_FALSE(is_listed_player_offer(*major, teams[0]->team_id));
}

TEST_F(TransactionsTables, StaffOffersSumIn64BitsAndAreWithdrawnWhole)
{
    auto* coach = new COACH();
    database->add_coach(coach);
    coach->set_first_name_entry(database->add_first_name("Pat"));
    coach->set_last_name_entry(database->add_last_name("Coach"));
    // Two offers from the same club to the same coach, so that the withdrawal can be seen to take
    // both and not just the first.
    for (int32_t k = 0; k < 2; ++k)
    {
        auto* offer = new COACH_CONTRACT();
        offer->offering_team_id = teams[0]->team_id;
        offer->coach_id = coach->id;
        // 300,000,000 a year over 10 years is 3,000,000,000, more than the 2,147,483,647 a signed
        // 32-bit total can hold.
        offer->salary = 300000000;
        offer->years = 10;
        offer->job = STAFF_JOB_BENCH_COACH;
        offer->offer_date.set_date_and_time(12, 1, 2011, 10, 0, 0);
        coach->contract_offers.add(offer);
    }
    // Another club's offer to the same coach: it must not appear in this manager's table and must
    // survive his withdrawal.
    auto* others = new COACH_CONTRACT();
    others->offering_team_id = teams[1]->team_id;
    coach->contract_offers.add(others);
    P* page = open(15);
    std::vector<std::string> rows = rows_of(page);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[1].find("|01-12-2011|"), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find("|$300,000,000|10|$3,000,000,000|Pending|Withdraw|"), std::string::npos) << rows[1];
    database->world->online_league_mode = 1;
    page = open(15);
    rows = rows_of(page);
    EXPECT_EQ(rows[1].find("Withdraw"), std::string::npos);
    // Sending the command directly, without its button, covers the handler as well: online it
    // answers 0, where a completed withdrawal offline answers 4.
    EXPECT_EQ(page->handle_page(nullptr, P::COMMAND_WITHDRAW_STAFF_OFFER, coach->id), 0);
    database->world->online_league_mode = 0;
    page = open(15);
    page->handle_page(nullptr, P::COMMAND_WITHDRAW_STAFF_OFFER, coach->id);
    EXPECT_EQ(page->handle_page(nullptr, P::COMMAND_WITHDRAWN_STAFF_OFFER, 0), 4);
    // Staff offers are taken out of the coach's list, unlike a player's offer, which stays there
    // with a reply code.
    ASSERT_EQ(coach->contract_offers.count, 1);
    EXPECT_EQ(coach->contract_offers.items[0], others);
}

// ---------------------------------------------------------------------------------------
// The draft order

class DraftOrder : public TransactionsTables
{
  protected:
    std::vector<TEAM*> clubs;
    // teams[0] and teams[1] always come first and the rest are added, so count should be at least
    // 2. All join one new division with equal records, and a test that needs a ranking changes pct
    // afterwards.
    void make_clubs(int32_t count)
    {
        clubs = {teams[0], teams[1]};
        for (int32_t i = 2; i < count; ++i)
            clubs.push_back(add_club(("Club " + std::to_string(i)).c_str(), static_cast<int16_t>(50 + i), 50));
        SUB_LEAGUE* sub = add_sub_league("Sub");
        add_division(sub, "Division", clubs);
        // Every club has the same record: ties.
        for (TEAM* t : clubs)
        {
            t->record.w = 50;
            t->record.l = 50;
            t->record.g = 100;
            t->record.pct = 0.5;
        }
        league->draft.rounds = 2;
        league->draft.league_id = league->league_id;
        league->next_draft_type = 0;
    }
    // Writes both drafts out as they would be stored, so comparing two results compares every
    // stored byte. The length is passed explicitly because the data may contain zero bytes, which
    // would otherwise end the string early.
    std::string stored_draft()
    {
        MESSAGE m;
        league->draft.put_to_data_device(&m);
        league->expansion_draft.put_to_data_device(&m);
        return std::string(reinterpret_cast<const char*>(m.get_data()), static_cast<size_t>(m.get_size()));
    }
};

TEST_F(DraftOrder, SixteenClubsMakeEightRowsARound)
{
    make_clubs(16);
    P* page = open(6);
    const std::vector<std::string> rows = rows_of(page);
    // Two rounds, each with a title and eight rows, make 18. The picks run down the left half and
    // then the right: row 1 holds picks 1 and 9, row 8 ends with 16, and row 9 is the next title.
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows[0], "Draft Order in Round 1|");
    EXPECT_EQ(rows[1].rfind(" 1)|", 0), 0u) << rows[1];
    EXPECT_NE(rows[1].find("|9|"), std::string::npos) << rows[1];
    EXPECT_NE(rows[8].find("|16|"), std::string::npos) << rows[8];
    EXPECT_EQ(rows[9], "Draft Order in Round 2|");
}

TEST_F(DraftOrder, SevenClubsLeaveTheFourthRowsRightHalfEmpty)
{
    make_clubs(7);
    P* page = open(6);
    const std::vector<std::string> rows = rows_of(page);
    // Seven picks need four rows, so two rounds with titles make 10. Row 1 pairs picks 1 and 5,
    // while row 4 has pick 4 and no pick 8 beside it.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_NE(rows[1].find("|5|"), std::string::npos) << rows[1];
    EXPECT_EQ(rows[4].rfind(" 4)|", 0), 0u) << rows[4];
    // Three separators mean three cells, those of the left half only; the right half has no cells
    // at all, not empty ones.
    EXPECT_EQ(std::count(rows[4].begin(), rows[4].end(), '|'), 3) << rows[4];
}

TEST_F(DraftOrder, ViewingChangesNoStoredDraftAndDrawsNoRandomNumber)
{
    make_clubs(4);
    // Club 3 has given its first-round pick to club 2, an original owner with two
    // picks of the round.
    auto* traded = new TRADED_PICK();
    traded->from_team_id = clubs[3]->team_id;
    traded->to_team_id = clubs[2]->team_id;
    traded->round = 1;
    traded->unprotected = 1;
    league->draft.traded_picks.add(traded);
    // Taken after the traded pick is added, so any difference found later comes from the viewing.
    const std::string before = stored_draft();
    seed_random_generator(5);
    const int32_t first_draw = get_random_number(1000000);
    // Seeding again with the same number rewinds the sequence. If any of the ten views drew a
    // number, the next draw would be a later one and would not match first_draw.
    seed_random_generator(5);
    for (int32_t view = 0; view < 10; ++view)
        open(6);
    EXPECT_EQ(get_random_number(1000000), first_draw) << "a view drew a random number";
    EXPECT_EQ(stored_draft(), before);
    int32_t rounds = 0;
    const std::vector<SHOWN_PICK> order = compute_shown_draft_order(league, &rounds);
    ASSERT_EQ(order.size(), 8u);
    // Equal records go by team id; the traded pick shows its new owner.
    std::vector<int32_t> round_one;
    for (const SHOWN_PICK& p : order)
        if (p.round == 1)
            round_one.push_back(p.team_id);
    // Pick 4 would belong to clubs[3], but its first-round pick was traded, so clubs[2] appears
    // twice in a row.
    EXPECT_EQ(round_one, (std::vector<int32_t>{clubs[0]->team_id, clubs[1]->team_id, clubs[2]->team_id,
                                              clubs[2]->team_id}));
}

TEST_F(DraftOrder, TheDraftDayShowsTheStoredOrderAndASpecialDraftOnlyItsTradedPicks)
{
    make_clubs(2);
    auto pick = [](DRAFT& d, int32_t round, int32_t number, int32_t team)
    {
        auto* p = new DRAFT_PICK();
        p->round = round;
        p->pick = number;
        p->team_id = team;
        d.picks.add(p);
    };
    // Stored: the better club first, which a re-sort by record would turn round.
    teams[0]->record.pct = 0.7;
    teams[1]->record.pct = 0.3;
    // The lambda appends in call order, so the stored list has the 0.7 club at pick 1 and the 0.3
    // club at pick 2.
    pick(league->draft, 1, 1, teams[0]->team_id);
    pick(league->draft, 1, 2, teams[1]->team_id);
    league->draft.rounds = 1;
    auto* event = new LEAGUE_EVENT();
    event->type = LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT;
    event->league_id = league->league_id;
    // Dating the league's draft event today is what makes this the draft day. The event stays
    // reachable through the pointer, so moving its date below changes the day without adding
    // another event.
    event->start_date = database->world->date;
    database->world->events.add(event);
    std::vector<SHOWN_PICK> order = compute_shown_draft_order(league, nullptr);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].team_id, teams[0]->team_id);
    // On another day the weaker club goes first.
    event->start_date.add_days(1);
    order = compute_shown_draft_order(league, nullptr);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].team_id, teams[1]->team_id);
    // A special draft is never re-sorted.
    league->next_draft_type = 2;
    // With this draft type the order comes from expansion_draft. The 0.7 club is stored first
    // again, so a sort by record would show up as teams[1] in front.
    pick(league->expansion_draft, 1, 1, teams[0]->team_id);
    pick(league->expansion_draft, 1, 2, teams[1]->team_id);
    league->expansion_draft.rounds = 1;
    league->expansion_draft.league_id = league->league_id;
    order = compute_shown_draft_order(league, nullptr);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].team_id, teams[0]->team_id);
    // No rounds: an empty table.
    league->expansion_draft.rounds = 0;
    P* page = open(6);
    EXPECT_TRUE(rows_of(page).empty());
}
} // namespace
