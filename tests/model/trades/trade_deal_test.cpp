// Judging, checking and making trades between two fixture organisations: the top club
// (with two affiliates) and its rival in the same league.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/trades/trade.h"
#include "model/trades/trade_news_hooks.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/model/teams/team_gm_fixture.h"

namespace trade_deal_test
{
// Stands in for the news side of the game: it keeps the texts of finished and failed trades in two
// lists, so a test can check what was reported and how often, and that the other kind of report
// never came.
class RECORDING_TRADE_NEWS final : public TRADE_NEWS_HOOKS
{
  public:
    // One entry for a finished trade, with what side 0 gave, then a bar, then what side 1 gave. A
    // search across the bar checks both sides at once.
    std::vector<std::string> gives;
    std::vector<std::string> failures;
    void post_trade_news(TRADE*, const char* side0, const char* side1) override
    {
        // The first text is made a std::string before the bar is added, because two plain char
        // pointers or literals cannot be joined with a plus.
        gives.push_back(std::string(side0) + " | " + side1);
    }
    void report_trade_failed(TRADE*, const char* reason) override { failures.push_back(reason); }
};

// Side 0 of the trades is mostly the top club and side 1 the rival. SetUp makes the two clubs
// alike, so a difference in a verdict comes from what the test itself changes.
class TradeDealTest : public team_gm_fixture::TeamGmTest
{
  protected:
    RECORDING_TRADE_NEWS trade_news;
    // The index is the position number less 2, in both lists: 3 is the third baseman (position 5),
    // 4 the shortstop (6), 6 the centre fielder (8), and 8 the last hitter added (10).
    std::vector<PLAYER*> top_hitters;
    std::vector<PLAYER*> rival_hitters;

    void SetUp() override
    {
        TeamGmTest::SetUp();
        // The hooks point at a member of this fixture, so the pointer must be taken back in
        // TearDown before the fixture goes away.
        install_trade_news_hooks(&trade_news);
        clear_groups(top);
        clear_groups(rival);
        // Two equal clubs: a hitter at every position and a staff each.
        for (TEAM* team : {top, rival})
        {
            // Nine hitters, all rated 100. The tests find a man by his place in the list, so a
            // change to the order or the first position shifts every index they use.
            for (int32_t position = 2; position <= 10; ++position)
                (team == top ? top_hitters : rival_hitters).push_back(add_hitter(team, position, 100));
            for (int32_t k = 0; k < 5; ++k)
                add_pitcher(team, 11, 100);
            // The last of the six gets role 13 and the first five role 12. With the five above, a
            // club has eleven pitchers and nine hitters.
            for (int32_t k = 0; k < 6; ++k)
                add_pitcher(team, k == 5 ? 13 : 12, 90);
        }
        // Comes after both clubs are filled, since the levels are drawn from the players present
        // at the call.
        fill_levels_from_players(league(1));
        // Money and draft rules start switched off. A test about cash, budgets or picks turns on
        // the one it needs, and the others are not held up by them.
        league(1)->rules_financials = false;
        league(1)->rules_amateur_draft = false;
    }
    void TearDown() override
    {
        // Done before the base class tears down the world. Left in place, the pointer would
        // outlive the recorder and a later trade would report into a dead object.
        install_trade_news_hooks(nullptr);
        TeamGmTest::TearDown();
    }

    // Returns an empty trade by value, so a test can fill or copy it without touching another. The
    // first index of its arrays is the giving side: player_ids[0] leaves top, and cash[1] is paid
    // by the rival.
    TRADE make_trade() const { return TRADE(top->team_id, rival->team_id); }
};

// The blocks share one world, each with a trade of its own. They put back trade status and the age
// rule so that one block's setting does not decide the next one's verdict.
TEST_F(TradeDealTest, EvaluationEdgeCases)
{
    struct CASE
    {
        const char* name;
        int32_t expected;
    };
    // Cash alone received with nothing given.
    {
        TRADE trade = make_trade();
        trade.cash[1] = 5;
        // The 5 expected here is a verdict, the highest in the range from -9 to 5 that a later
        // test accepts. It only happens to equal the five dollars paid.
        EXPECT_EQ(trade.evaluate(0), 5) << "cash only";
    }
    // A like-for-like swap: the same strength before and after.
    {
        TRADE trade = make_trade();
        // Both men play the same position with the same rating, so top's strength after the deal
        // equals its strength before: a ratio of 1.0, which the verdict ranks just below zero.
        trade.player_ids[0][0] = top_hitters[3]->id;
        trade.player_ids[1][0] = rival_hitters[3]->id;
        EXPECT_DOUBLE_EQ(trade.rate_strength_ratio(0), 1.0);
        EXPECT_EQ(trade.evaluate(0), -1) << "equal strength";
    }
    // Giving an untouchable starter away for nothing: -7; for a clear gain no veto.
    {
        TRADE trade = make_trade();
        top_hitters[0]->trade_status = 1;
        trade.player_ids[0][0] = top_hitters[0]->id;
        trade.cash[1] = 1;
        EXPECT_EQ(trade.evaluate(0), -7) << "untouchable";
        // The same trade is judged again with only the mark removed. The veto of -7 goes, and what
        // is left is the loss of a starter for one dollar, which must still come out at -3 or
        // lower.
        top_hitters[0]->trade_status = 0;
        EXPECT_LE(trade.evaluate(0), -3) << "losing a starter for a dollar";
    }
    // A player the league's age rule refuses: -9 even in a gift.
    {
        // The limit is 30 and the player is 35. Top gives nothing for him, so strength alone could
        // not explain a refusal; the -9 has to come from the rule.
        league(1)->rules_age_maximum = 30;
        rival_hitters[1]->age = 35;
        TRADE trade = make_trade();
        trade.player_ids[1][0] = rival_hitters[1]->id;
        EXPECT_EQ(trade.evaluate(0), -9) << "not allowed";
        league(1)->rules_age_maximum = 0;
        rival_hitters[1]->age = 28;
    }
    // No team on the side.
    {
        // Team id 0 names no club, so the evaluation has to answer with -3 without any club to
        // read from.
        TRADE trade(0, rival->team_id);
        EXPECT_EQ(trade.evaluate(0), -3);
    }
}

TEST_F(TradeDealTest, DifficultyAgainstAHumanLowersTheRatio)
{
    TRADE trade = make_trade();
    trade.player_ids[1][0] = rival_hitters[2]->id;
    trade.player_ids[0][0] = top_hitters[2]->id;
    database->world->trading_difficulty = 2;
    // Read after the difficulty is set but while the rival is still run by the computer, so the
    // human flag is the only thing that differs between the two ratios.
    const double plain = trade.rate_strength_ratio(0);
    rival->human_team = 1;
    // At difficulty 2 the ratio is cut by 1.4 percent: an even swap at 1.0 becomes 0.986.
    EXPECT_NEAR(trade.rate_strength_ratio(0), plain * (1.0 - 0.014), 1e-12);
    rival->human_team = 0;
}

TEST_F(TradeDealTest, EmptyOrganisationAndZeroReferenceSalaryGiveADefinedVerdict)
{
    // A club with no players at all, and no salary scale to value cash on.
    TEAM* empty = add_team("Empty", 1, 0, 1);
    // With a zero here, valuing the cash by a plain division would give infinity or NaN, which the
    // finite checks below would catch.
    league(1)->rules_player_salary4 = 0;
    TRADE trade(empty->team_id, rival->team_id);
    trade.cash[0] = 2000000;
    trade.player_ids[1][0] = rival_hitters[0]->id;
    const double ratio = trade.rate_strength_ratio(0);
    EXPECT_TRUE(std::isfinite(ratio));
    const int32_t verdict = trade.evaluate(0);
    // Any verdict on the scale will do. The test asks for a defined answer from a club without
    // players, not for a particular one.
    EXPECT_GE(verdict, -9);
    EXPECT_LE(verdict, 5);
    // Nothing changes hands, so an empty club is compared with itself, where an unguarded ratio
    // would be zero over zero.
    TRADE nothing(empty->team_id, rival->team_id);
    nothing.cash[1] = 0;
    EXPECT_TRUE(std::isfinite(nothing.rate_strength_ratio(0)));
}

TEST_F(TradeDealTest, CheckAllowedGates)
{
    PLAYER* hurt = top_hitters[4];
    struct CASE
    {
        const char* name;
        int32_t injury_left;
        bool career_ending;
        bool offer_nothing;
        bool pick_only;
        bool loose;
        bool strict;
    };
    // The last two columns are the answers of check_allowed(false) and check_allowed(true). An
    // injury stops a deal only in the strict form, and there 30 days left still pass while 31 do
    // not. An empty offer fails in both.
    const CASE cases[] = {
        {"healthy", 0, false, false, false, true, true},
        {"31 days left", 31, false, false, false, true, false},
        {"30 days left", 30, false, false, false, true, true},
        {"career ending", 0, true, false, false, true, false},
        {"nothing offered", 0, false, true, false, false, false},
        // Picks move only where the league drafts; this league does not.
        {"pick only without a draft", 0, false, false, true, false, false},
    };
    for (const CASE& c : cases)
    {
        // Both injury fields are written for every row, so the 31 days of one row cannot leak into
        // the next.
        hurt->injury_left = static_cast<int16_t>(c.injury_left);
        hurt->injury_career_ending = c.career_ending ? 1 : 0;
        TRADE trade = make_trade();
        trade.player_ids[0][0] = hurt->id;
        // The hurt player is listed first and then taken out again, for the rows where top offers
        // nothing or only a pick.
        if (c.offer_nothing)
            trade.player_ids[0][0] = 0;
        if (c.pick_only)
        {
            trade.player_ids[0][0] = 0;
            trade.draft_pick_rounds[0][0] = 2;
        }
        // The rival always gives a dollar, so a refusal cannot be put down to an empty side 1.
        trade.cash[1] = 1;
        EXPECT_EQ(trade.check_allowed(false), c.loose) << c.name;
        EXPECT_EQ(trade.check_allowed(true), c.strict) << c.name;
    }
    hurt->injury_left = 0;
    hurt->injury_career_ending = 0;
    league(1)->rules_amateur_draft = true;
    TRADE pick = make_trade();
    // The same second-round pick that the table refuses. Only the league's draft rule has changed,
    // and now even the strict form lets it through.
    pick.draft_pick_rounds[0][0] = 2;
    pick.cash[1] = 1;
    EXPECT_TRUE(pick.check_allowed(true)) << "a pick where the league drafts";
}

TEST_F(TradeDealTest, RecentlyDraftedProtectionByDaysAndSeason)
{
    struct CASE
    {
        int32_t season;
        int32_t days_since_draft;
        bool protected_player;
    };
    // Two limits must hold together. On day 364 the player is protected and on day 365 no longer;
    // at 100 days he is protected in the 1986 season but not in 1985.
    const CASE cases[] = {{2010, 364, true}, {2010, 365, false}, {1986, 100, true}, {1985, 100, false}};
    PLAYER* rookie = top_hitters[6];
    // No experience, no service and a draft year equal to that of the league's draft date make him
    // a fresh draftee.
    rookie->experience = 0;
    rookie->pro_service_years = 0;
    league(1)->rules_amateur_draft = true;
    for (const CASE& c : cases)
    {
        // Only the season number moves to 1985 or 1986; the draft and today's date stay in 2009
        // and 2010. The season limit is therefore tested apart from the day count.
        league(1)->season_year = c.season;
        CALENDAR_DATE drafted;
        drafted.set_date(15, 6, 2009);
        league(1)->draft_date = drafted;
        rookie->draft_year = 2009;
        database->world->date = drafted;
        database->world->date.add_days(c.days_since_draft);
        TRADE trade = make_trade();
        trade.player_ids[0][0] = rookie->id;
        // The search returns a player id, with 0 for nobody, so comparing it with the rookie's id
        // gives the yes or no of the table.
        EXPECT_EQ(trade.find_recently_drafted_player() == rookie->id, c.protected_player)
            << c.season << " " << c.days_since_draft;
    }
    league(1)->rules_trade_recent_draftees = true;
    TRADE trade = make_trade();
    trade.player_ids[0][0] = rookie->id;
    EXPECT_EQ(trade.find_recently_drafted_player(), 0);
}

TEST_F(TradeDealTest, CashCheckedOnlyUnderMoneyRules)
{
    TRADE trade = make_trade();
    trade.player_ids[1][0] = rival_hitters[0]->id;
    // Top owes 1,000 and holds 500. That passes while money rules are off and fails once they are
    // on; with exactly 1,000 in hand it passes again, so the limit includes the full amount.
    trade.cash[0] = 1000;
    top->finances.cash = 500;
    EXPECT_TRUE(trade.can_pay_cash(0));
    league(1)->rules_financials = true;
    EXPECT_FALSE(trade.can_pay_cash(0));
    // The loose check refuses too: unlike an injury, missing cash is not left to the strict form.
    EXPECT_FALSE(trade.check_allowed(false));
    top->finances.cash = 1000;
    EXPECT_TRUE(trade.can_pay_cash(0));
}

// A keeper of budgets gives the answers of budgets worked out afresh while nothing
// changes, and holds what it was told until it is cleared: after money is spent only a
// cleared keeper answers as a fresh check does.
TEST_F(TradeDealTest, KeptBudgetsAnswerAsFreshOnesUntilMoneyMovesAndAreClearedThen)
{
    league(1)->rules_financials = true;
    for (PLAYER* hitter : top_hitters)
    {
        hitter->contract.is_major = 1;
        hitter->contract.years = 3;
        hitter->contract.current_year = 0;
        hitter->contract.salary0 = 2000000;
    }
    top->finances.budget = 900000000;
    // Top sheds one salary, or two, or takes one of the rival's players for his.
    TRADE shed = make_trade();
    shed.player_ids[0][0] = top_hitters[0]->id;
    // Each variant starts as a copy of the first trade, so all three shed the same salary and
    // differ only in a second player given or one taken back.
    TRADE shed_two = shed;
    shed_two.player_ids[0][1] = top_hitters[1]->id;
    TRADE swap = shed;
    swap.player_ids[1][0] = rival_hitters[0]->id;
    // Filled as questions are asked: a club's budget goes in under its team id at the first
    // question and is reused for later ones.
    TRADE_BUDGETS_BEFORE kept;
    for (const TRADE* trade : {&shed, &shed_two, &swap})
        for (int32_t side = 0; side < 2; ++side)
            EXPECT_EQ(trade->can_afford(side, &kept), trade->can_afford(side));
    // Each club's budget was worked out once.
    EXPECT_EQ(kept.known.size(), 2u);

    // The club spends far beyond its budget: shedding a salary still helps it, but a
    // keeper that still holds the old budget sees the deal leave it short.
    top->finances.budget = -900000000;
    // Must hold before the next line means anything: the keeper's refusal counts as stale only if
    // a fresh check says yes.
    ASSERT_TRUE(shed.can_afford(0));
    EXPECT_FALSE(shed.can_afford(0, &kept));
    kept.clear();
    for (const TRADE* trade : {&shed, &shed_two, &swap})
        for (int32_t side = 0; side < 2; ++side)
            EXPECT_EQ(trade->can_afford(side, &kept), trade->can_afford(side));
}

TEST_F(TradeDealTest, HistoryLinesKeepTheirSeparators)
{
    TRADE one = make_trade();
    one.player_ids[0][0] = top_hitters[4]->id;
    one.player_ids[1][0] = rival_hitters[6]->id;
    // The text is copied into a std::string in the same statement, because a pointer into a
    // returned temporary would be dead by the next line.
    const std::string single = one.get_history_text(top_hitters[4]->id, 0).c_str();
    EXPECT_EQ(single.find(", along with"), std::string::npos) << single;
    EXPECT_NE(single.find(" in exchange for CF "), std::string::npos) << single;
    EXPECT_EQ(single.back(), '.');

    TRADE two = one;
    two.player_ids[0][1] = top_hitters[3]->id;
    const std::string pair = two.get_history_text(top_hitters[4]->id, 0).c_str();
    EXPECT_NE(pair.find(", along with 3B "), std::string::npos) << pair;
    // The comma closes the list of further players and is followed by two spaces. The expected
    // text is exact, so tidying the spacing in the writer fails here.
    EXPECT_NE(pair.find(",  in exchange for CF "), std::string::npos) << pair;
}

TEST_F(TradeDealTest, CarryOutMovesPlayersAndWritesTheGiveTexts)
{
    PLAYER* a = top_hitters[4];
    PLAYER* b = top_hitters[3];
    PLAYER* c = rival_hitters[6];
    TRADE trade = make_trade();
    trade.player_ids[0][0] = a->id;
    trade.player_ids[0][1] = b->id;
    trade.player_ids[1][0] = c->id;
    trade.cash[0] = 0;
    ASSERT_TRUE(trade.execute());
    // A finished trade is marked deleted just as a failed one is. The mark says the trade is over;
    // the return value of execute says which way it ended.
    EXPECT_TRUE(trade.deleted);
    EXPECT_EQ(a->organization_id, rival->team_id);
    EXPECT_EQ(b->organization_id, rival->team_id);
    EXPECT_EQ(c->organization_id, top->team_id);
    EXPECT_TRUE(a->was_traded);
    // An ASSERT, since the next line reads entry 0 and would run past the end of an empty list.
    ASSERT_EQ(trade_news.gives.size(), 1U);
    const std::string& line = trade_news.gives[0];
    // Two items joined by " and", no comma left between them.
    EXPECT_EQ(line.find("28-year old shortstop "), 0U) << line;
    // The closing link tag shows that the first name is wrapped in a link, with the joining word
    // placed outside it.
    EXPECT_NE(line.find("</a> and 28-year old third baseman "), std::string::npos) << line;
    EXPECT_EQ(line.find(", 28-year old third baseman"), std::string::npos) << line;
    // Each moved player holds one roster place, on his new club's roster.
    for (const PLAYER* p : {a, b, c})
    {
        int32_t places = 0;
        // Team ids start at 1, so the loop includes the count itself. Every roster in the world is
        // searched, which catches a player left behind at his old club as well as one entered
        // twice.
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (const TEAM* team = database->get_team(t))
                places += static_cast<int32_t>(std::count(team->roster, team->roster + TEAM_ROSTER_SIZE, p->id));
        EXPECT_EQ(places, 1) << p->id;
        const TEAM* on = database->get_team(p->team_id);
        ASSERT_NE(on, nullptr);
        // Together with the total of one above, this proves that his single place is at the club
        // his own team_id names.
        EXPECT_EQ(std::count(on->roster, on->roster + TEAM_ROSTER_SIZE, p->id), 1);
    }
}

// A player sent to a club he rates more attractive (here a winning one) is glad of it;
// the player coming the other way is sorry.
TEST_F(TradeDealTest, ATradeToAMoreAttractiveClubCheersThePlayerAndTheOtherWaySaddens)
{
    // Equal games on both sides leave the winning percentage as the only difference in the
    // records.
    top->record.g = rival->record.g = 100;
    top->record.pct = 0.0;
    rival->record.pct = 1.0;
    PLAYER* to_winner = top_hitters[4];
    PLAYER* to_loser = rival_hitters[6];
    for (PLAYER* p : {to_winner, to_loser})
        p->personality_play_for_winner = 100;
    // Checks the premise first: if the players did not rate the winner higher, the mood changes
    // below would prove nothing.
    ASSERT_GT(to_winner->rate_team_attractiveness(rival->team_id, false),
              to_winner->rate_team_attractiveness(top->team_id, false));
    ASSERT_LT(to_loser->rate_team_attractiveness(top->team_id, false),
              to_loser->rate_team_attractiveness(rival->team_id, false));
    // The clubs' managers stay still, so their roster moves add no other mood.
    top->prevent_any_moves = rival->prevent_any_moves = 1;
    // The mood is read before the trade and compared as a difference, so the starting value does
    // not matter.
    const int32_t winner_before = to_winner->morale_team_transactions;
    const int32_t loser_before = to_loser->morale_team_transactions;
    TRADE trade = make_trade();
    trade.player_ids[0][0] = to_winner->id;
    trade.player_ids[1][0] = to_loser->id;
    ASSERT_TRUE(trade.execute());
    // Each by his liking for winners and 100 more.
    EXPECT_EQ(to_winner->morale_team_transactions - winner_before, 200);
    EXPECT_EQ(to_loser->morale_team_transactions - loser_before, -200);
}

TEST_F(TradeDealTest, MoneyCommasStayAndNothingIsNamed)
{
    league(1)->rules_financials = true;
    top->finances.cash = 5000000;
    top->finances.budget = rival->finances.budget = 100000000;
    TRADE trade = make_trade();
    trade.player_ids[0][0] = top_hitters[4]->id;
    // An amount with commas in its printed form, because the step that joins items must not treat
    // those commas as separators between items.
    trade.cash[0] = 1250000;
    ASSERT_TRUE(trade.execute());
    ASSERT_EQ(trade_news.gives.size(), 1U);
    const std::string& line = trade_news.gives[0];
    // The rival gives neither player, pick nor cash, and its half of the entry then reads as the
    // word nothing.
    EXPECT_NE(line.find(" and $1,250,000 in cash | nothing"), std::string::npos) << line;
    // The cash leaves once: 5,000,000 less 1,250,000 is 3,750,000.
    EXPECT_EQ(top->finances.cash, 5000000 - 1250000);
}

TEST_F(TradeDealTest, AGonePlayerOrClubDeletesTheTradeAndMovesNothing)
{
    struct CASE
    {
        const char* name;
        int32_t what; // 0 player moved away, 1 club deleted, 2 cash spent
    };
    const CASE cases[] = {{"player gone", 0}, {"club deleted", 1}, {"cash spent", 2}};
    for (const CASE& c : cases)
    {
        trade_news.failures.clear();
        league(1)->rules_financials = c.what == 2;
        // Each row takes the hitters at its own number, so no row depends on players used by
        // another.
        PLAYER* mover = rival_hitters[static_cast<size_t>(c.what)];
        const int32_t org_before = mover->organization_id;
        TRADE trade = make_trade();
        trade.player_ids[1][0] = mover->id;
        trade.player_ids[0][0] = top_hitters[static_cast<size_t>(c.what)]->id;
        // This man belongs to top but is listed as the rival's gift, which is how a trade looks
        // once its player has moved on. The mover is then out of the deal and must simply stay
        // where he is.
        if (c.what == 0)
            trade.player_ids[1][0] = top_hitters[8]->id; // not the rival's player
        if (c.what == 1)
            rival->deleted = 1;
        if (c.what == 2)
        {
            top->finances.cash = 10;
            trade.cash[0] = 1000;
        }
        EXPECT_FALSE(trade.execute()) << c.name;
        EXPECT_TRUE(trade.deleted) << c.name;
        EXPECT_EQ(mover->organization_id, org_before) << c.name;
        EXPECT_EQ(top_hitters[static_cast<size_t>(c.what)]->organization_id, top->team_id) << c.name;
        // The list is emptied at the start of each row, so exactly one report per failed trade is
        // required.
        EXPECT_EQ(trade_news.failures.size(), 1U) << c.name;
        EXPECT_TRUE(trade_news.gives.empty()) << c.name;
        // Undone for the row after the deleted club; otherwise the cash case would fail because of
        // the club and not the money.
        rival->deleted = 0;
    }
}

TEST_F(TradeDealTest, PastTheDeadlineTheWaiverPathMovesNothing)
{
    league(1)->trading_deadline = true;
    league(1)->rules_waiver_period_length = 3;
    TRADE trade = make_trade();
    trade.player_ids[0][0] = top_hitters[4]->id;
    trade.player_ids[1][0] = rival_hitters[4]->id;
    // False does not mean failure here. The trade is not deleted but waits, and its players go on
    // waivers while still belonging to their old clubs.
    EXPECT_FALSE(trade.execute());
    EXPECT_TRUE(trade.waiting_for_waivers);
    EXPECT_FALSE(trade.deleted);
    EXPECT_EQ(top_hitters[4]->organization_id, top->team_id);
    EXPECT_EQ(rival_hitters[4]->organization_id, rival->team_id);
    EXPECT_TRUE(top_hitters[4]->is_on_waivers);
    EXPECT_TRUE(trade_news.gives.empty());
}
} // namespace trade_deal_test

namespace trade_deal_test
{
TEST_F(TradeDealTest, WaiverTradesWaitThenCompleteOrBreak)
{
    league(1)->trading_deadline = true;
    league(1)->rules_waiver_period_length = 3;
    struct CASE
    {
        const char* name;
        bool claimed;
    };
    size_t k = 0;
    for (const CASE& c : {CASE{"completed", false}, CASE{"cancelled", true}})
    {
        PLAYER* given = top_hitters[k];
        PLAYER* received = rival_hitters[k];
        ++k;
        // Made with new and handed to the database, where the league's waiver processing finds it.
        // The object is still read after the trade is over, since deleted is only a mark on it.
        auto* trade = new TRADE(top->team_id, rival->team_id);
        trade->player_ids[0][0] = given->id;
        trade->player_ids[1][0] = received->id;
        database->add_trade(trade);
        ASSERT_FALSE(trade->execute()) << c.name;
        ASSERT_TRUE(trade->waiting_for_waivers);
        // The days are set by hand in place of passing time. With 2 and 0 left, one player has
        // cleared and the other has not, and the trade must wait for both.
        given->days_on_waivers_left = 2;
        received->days_on_waivers_left = 0;
        league(1)->process_waiver_trades();
        EXPECT_FALSE(trade->deleted) << c.name << ": one player still waiting";
        given->days_on_waivers_left = 0;
        // The claim comes from the very club the trade would send him to, and it still breaks the
        // deal.
        if (c.claimed)
            given->claimed_team_id = rival->team_id;
        league(1)->process_waiver_trades();
        EXPECT_TRUE(trade->deleted) << c.name;
        EXPECT_FALSE(given->is_on_waivers) << c.name;
        EXPECT_FALSE(received->is_on_waivers) << c.name;
        EXPECT_EQ(given->claimed_team_id, 0) << c.name;
        // Completed, the two men change clubs; cancelled, both stay home. Either way the waiver
        // marks and the claim are wiped, so nothing carries over to a later deal.
        EXPECT_EQ(given->organization_id, c.claimed ? top->team_id : rival->team_id) << c.name;
        EXPECT_EQ(received->organization_id, c.claimed ? rival->team_id : top->team_id) << c.name;
    }
}
} // namespace trade_deal_test

namespace trade_deal_test
{
// What a club may take on in a deal: the rest of this season within its budget less any
// debt it already carries, and the later years of a received contract within next
// season's money. A table over the club's budget, cash and the contract it receives,
// two thirds of the season played.
TEST_F(TradeDealTest, ADealTakesOnNoMoreThanTheClubHasThisSeasonOrNext)
{
    struct CASE
    {
        const char* what;
        int32_t budget_m;       // millions above the club's staff and scouting
        int32_t cash_m;         // cash carried into the season, millions
        int32_t received_years; // of the received 9,000,000 a year
        int32_t given_salary_m; // top's one-year salary going the other way, 0 none
        bool owner_decides_budget;
        bool affordable;
    };
    // With 108 of 162 games played, a third of 9 million, so 3 million, falls in this season. Room
    // of 10 covers it and room of 2 does not; a debt of 1 leaves 4 of 5, a debt of 4 leaves only
    // 1. Later years need the full 9: a budget of 10 holds them, 8 does not, and 8 plus 2 in cash
    // does when the owner does not decide. Shedding 12 frees 4 now but nothing next season.
    const CASE cases[] = {
        {"room this season, nothing later", 10, 0, 1, 0, true, true},
        {"this season's third of the salary passes the budget", 2, 0, 1, 0, true, false},
        {"cash on hand does not widen the season's room", 2, 5, 1, 0, true, false},
        {"a debt smaller than the room left", 5, -1, 1, 0, true, true},
        {"the debt takes the room left", 5, -4, 1, 0, true, false},
        {"later years within next season's budget", 10, 0, 3, 0, true, true},
        {"later years beyond next season's budget", 8, 0, 3, 0, true, false},
        {"next season's money counts cash when the owner does not set the budget", 8, 2, 3, 0, false, true},
        {"freeing this season's money does not excuse next season's", 8, 0, 3, 12, true, false},
    };
    league(1)->rules_financials = true;
    league(1)->rules_minimum_salary = 0;
    league(1)->rules_schedule_games_per_team = 162;
    league(1)->league_state = 2;
    top->record.g = 108;
    top->finances.scouting_budget = 0;
    top->finances.player_expenses = 0;
    top->finances.staff_expenses = 0;
    // The staff cost is added to every row's budget, so the table's millions are what is left over
    // for players.
    const int64_t fixed = top->compute_staff_salaries();
    PLAYER* received = rival_hitters[0];
    PLAYER* given = top_hitters[0];
    for (const CASE& c : cases)
    {
        league(1)->rules_owner_decides_budget = c.owner_decides_budget;
        // Cleared for every row, or the later years of a three-year contract would remain under a
        // shorter one.
        received->contract.clear();
        received->contract.is_major = 1;
        received->contract.years = static_cast<uint8_t>(c.received_years);
        for (int32_t year = 0; year < c.received_years; ++year)
            received->contract.set_salary(year, 9000000);
        given->contract.clear();
        if (c.given_salary_m > 0)
        {
            given->contract.is_major = 1;
            given->contract.years = 1;
            given->contract.salary0 = c.given_salary_m * 1000000;
        }
        // Neither one-year contract runs on: a veteran leaves when it ends.
        ASSERT_EQ(top->get_next_season_salary(*given), 0) << c.what;
        ASSERT_EQ(top->get_next_season_salary(*received), c.received_years > 1 ? 9000000 : 0) << c.what;
        // Next season starts from an empty payroll, so only the received contract counts against
        // it. If this failed, the table's sums would no longer hold.
        ASSERT_EQ(top->compute_next_season_payroll(), 0) << c.what;
        // The LL suffix makes the sum run in 64 bits before it is narrowed to the budget's type.
        top->finances.budget = static_cast<int32_t>(fixed + c.budget_m * 1000000LL);
        top->finances.cash = c.cash_m * 1000000;
        TRADE trade = make_trade();
        trade.player_ids[1][0] = received->id;
        if (c.given_salary_m > 0)
            trade.player_ids[0][0] = given->id;
        EXPECT_EQ(trade.can_afford(0), c.affordable) << c.what;
        // A new keeper for each row, because the budget and cash have just changed and an old one
        // would answer from the row before.
        TRADE_BUDGETS_BEFORE kept;
        EXPECT_EQ(trade.can_afford(0, &kept), c.affordable) << c.what << ", budgets kept";
    }
}
} // namespace trade_deal_test
