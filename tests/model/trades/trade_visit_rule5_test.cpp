// The day's visit of trades, and the Rule 5 draft, on the fixture organisations: the
// top club (with two affiliates) and its rival in one league of one sub-league.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/trades/rule5_draft.h"
#include "model/trades/trade.h"
#include "model/trades/trade_news_hooks.h"
#include "model/trades/trade_search.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/model/teams/team_gm_fixture.h"

namespace trade_visit_rule5_test
{
// Runs a league's daily visit of trades, its Rule 5 draft and its computer trade search on two
// small clubs, and checks what each leaves on the trades, players and draft. TradeVisitTest stocks
// both clubs and puts them in a division of league 1; the draft and search fixtures build on it,
// so its set-up runs before theirs. A recorder installed as the trade news hooks turns each call
// into a line of text, which tests compare with the ids they expect. The league, the database and
// the installed hooks are shared state, so set-up order matters and tear-down takes the hooks out
// again.
class RECORDING_TRADE_NEWS final : public TRADE_NEWS_HOOKS
{
  public:
    std::vector<std::string> lines;
    void send_trade_withdrawn(TRADE* trade) override
    {
        lines.push_back("withdrawn " + std::to_string(trade->id));
    }
    void send_trade_answer(TRADE* trade, bool accepted) override
    {
        lines.push_back("answer " + std::to_string(trade->id) + (accepted ? " yes" : " no"));
    }
    void send_rule5_loss(TEAM* parent, TEAM* drafter, PLAYER* player) override
    {
        lines.push_back("rule5 " + std::to_string(parent->team_id) + " " + std::to_string(drafter->team_id) +
                        " " + std::to_string(player->id));
    }
};

class TradeVisitTest : public team_gm_fixture::TeamGmTest
{
  protected:
    RECORDING_TRADE_NEWS trade_news;
    std::vector<PLAYER*> top_hitters;
    std::vector<PLAYER*> rival_hitters;

    void SetUp() override
    {
        TeamGmTest::SetUp();
        // The hooks get a pointer to a member of this fixture, so TearDown must take it out before
        // the fixture is destroyed.
        install_trade_news_hooks(&trade_news);
        clear_groups(top);
        clear_groups(rival);
        for (TEAM* team : {top, rival})
        {
            // Nine hitters a club, one for each position from 2 to 10, so the hitter at index i
            // plays position i + 2: top_hitters[5] is the one at position 7.
            for (int32_t position = 2; position <= 10; ++position)
                (team == top ? top_hitters : rival_hitters).push_back(add_hitter(team, position, 100));
            for (int32_t k = 0; k < 5; ++k)
                add_pitcher(team, 11, 100);
        }
        fill_levels_from_players(league(1));
        league(1)->rules_financials = false;
        league(1)->rules_amateur_draft = false;
        auto* sub = new SUB_LEAGUE();
        auto* division = new DIVISION();
        // The division is given team ids, not pointers, so both clubs must already have their ids
        // here.
        division->add_team_id(top->team_id);
        division->add_team_id(rival->team_id);
        sub->divisions.add(division);
        league(1)->sub_leagues.add(sub);
    }
    void TearDown() override
    {
        install_trade_news_hooks(nullptr);
        TeamGmTest::TearDown();
    }

    // A trade dated days ago, added to the database.
    TRADE* add_trade(int32_t days_ago, bool submitted)
    {
        // Top is side 0 and rival side 1, so callers put top's players in player_ids[0] and
        // rival's in player_ids[1].
        auto* trade = new TRADE(top->team_id, rival->team_id);
        trade->date = database->world->date;
        trade->date.subtract_days(days_ago);
        trade->submitted = submitted ? 1 : 0;
        database->add_trade(trade);
        return trade;
    }
};

// The two ages sit on either side of the limit: at 14 days a trade still stands, at 15 it is
// deleted.
TEST_F(TradeVisitTest, WorkingTradesLapseAfterTwoWeeks)
{
    TRADE* fresh = add_trade(14, false);
    TRADE* stale = add_trade(15, false);
    league(1)->days_until_deadline = 40;
    league(1)->visit_trades();
    EXPECT_FALSE(fresh->deleted);
    EXPECT_TRUE(stale->deleted);
}

TEST_F(TradeVisitTest, AProposalIsAnsweredAfterHalfItsItemsInDaysOrAtOnceNearTheDeadline)
{
    struct CASE
    {
        int32_t days_to_deadline;
        int32_t answered_on_day;
    };
    size_t first = 0;
    // Half of five items is two and a half, so with 20 days left the answer comes on the third
    // visit; with 10 days left it comes on the first.
    for (const CASE& c : {CASE{20, 3}, CASE{10, 1}})
    {
        TRADE* trade = add_trade(0, true);
        // Five items: two players a side (others each time: a made deal moves them) and
        // cash from one.
        trade->player_ids[0][0] = top_hitters[first]->id;
        trade->player_ids[0][1] = top_hitters[first + 1]->id;
        trade->player_ids[1][0] = rival_hitters[first]->id;
        trade->player_ids[1][1] = rival_hitters[first + 1]->id;
        // The first case uses hitters 0 and 1 of each club, the second hitters 2 and 3.
        first += 2;
        trade->cash[0] = 10;
        league(1)->days_until_deadline = c.days_to_deadline;
        int32_t day = 0;
        // Each call stands for one day. The cap of ten ends the loop if no answer comes, and the
        // day count then fails the check below.
        while (!trade->answered && day < 10)
        {
            ++day;
            league(1)->visit_trades();
        }
        EXPECT_EQ(day, c.answered_on_day) << c.days_to_deadline;
        // Two computer clubs: an accepted deal is made, a refused one deleted.
        EXPECT_TRUE(trade->deleted || trade->waiting_for_waivers);
        // A deal waiting for waivers is not yet deleted, so it is marked here to keep it apart
        // from the next case's visits.
        trade->deleted = 1;
    }
}

TEST_F(TradeVisitTest, AComputerProposalToAHumanLapsesAfterItsFourteenDays)
{
    rival->human_team = 1;
    TRADE* trade = add_trade(14, true);
    trade->player_ids[0][0] = top_hitters[2]->id;
    trade->player_ids[1][0] = rival_hitters[2]->id;
    trade->computer_proposal = 1;
    league(1)->days_until_deadline = 40;
    league(1)->visit_trades();
    EXPECT_FALSE(trade->deleted);
    EXPECT_EQ(trade->computer_proposal, 1);
    EXPECT_FALSE(trade->answered) << "a human answers his own mail";
    // Moving the trade's date back ages it from 14 to 15 days without touching the world's date.
    trade->date.subtract_days(1);
    league(1)->visit_trades();
    EXPECT_TRUE(trade->deleted);
    // Exactly one line shows that the visit on day 14 sent no news and that the lapse is reported
    // as a withdrawal, not as an answer.
    ASSERT_EQ(trade_news.lines.size(), 1U);
    EXPECT_EQ(trade_news.lines[0], "withdrawn " + std::to_string(trade->id));
}

TEST_F(TradeVisitTest, AProposalWhosePlayerLeftIsDeleted)
{
    TRADE* trade = add_trade(0, true);
    trade->player_ids[0][0] = top_hitters[2]->id;
    trade->player_ids[1][0] = rival_hitters[2]->id;
    // The trade still lists him on rival's side, but his organisation is now top, so rival no
    // longer has him to give.
    rival_hitters[2]->organization_id = top->team_id;
    league(1)->visit_trades();
    EXPECT_TRUE(trade->deleted);
}

// --- the Rule 5 draft ---

class Rule5DraftTest : public TradeVisitTest
{
  protected:
    // Returned by reference, so that what a test does to the draft is done to the league's own.
    RULE5_DRAFT& draft() { return league(1)->rule_5_draft; }

    void SetUp() override
    {
        TradeVisitTest::SetUp();
        draft().league_id = 1;
        draft().rounds = 3;
        // Zero means no limit here, so a full roster refuses no pick unless a test sets a limit
        // itself.
        league(1)->rules_secondary_roster_limit = 0;
        // Everybody protected at first: on the 40-man roster.
        for (int32_t i = 0; i < database->players.count; ++i)
            if (PLAYER* p = static_cast<PLAYER*>(database->players.items[i]))
            {
                // Besides the roster place, one service year against four protected years keeps
                // these players off the list. Players made by expose() come after this loop and so
                // escape it.
                p->is_on_secondary = 1;
                p->years_protected_from_rule_5 = 4;
                p->pro_service_years = 1;
            }
    }

    // An unprotected affiliate player of the top organisation with the service years.
    PLAYER* expose(int32_t service_years)
    {
        PLAYER* p = add_hitter(high_a, 4, 100, true);
        p->is_on_secondary = 0;
        p->years_protected_from_rule_5 = 4;
        p->pro_service_years = static_cast<uint8_t>(service_years);
        return p;
    }
};

// The boundary counts as eligible: four service years against four protected years is enough,
// three is not.
TEST_F(Rule5DraftTest, ServiceYearsAgainstProtectionDecideEligibility)
{
    PLAYER* four = expose(4);
    PLAYER* three = expose(3);
    draft().build_eligible_list();
    EXPECT_TRUE(draft().is_eligible(four->id));
    EXPECT_FALSE(draft().is_eligible(three->id));
}

// Two clubs and three rounds give six picks, yet a first round in which both clubs pass is enough
// to end the draft.
TEST_F(Rule5DraftTest, AllPassingEndsTheDraftAtTheFirstPickOfRoundTwo)
{
    expose(4);
    draft().set_up_order_by_record();
    ASSERT_EQ(draft().picks.count, 2 * draft().rounds);
    while (!draft().finished)
        draft().draft_player_by_id(0);
    EXPECT_EQ(draft().current_round, 2);
    EXPECT_EQ(draft().current_pick, 1);
}

TEST_F(Rule5DraftTest, PicksByIdRefuseOwnAndIneligiblePlayersAndTheLastTakenEndsIt)
{
    PLAYER* exposed = expose(4);
    PLAYER* protected_player = expose(3);
    draft().set_up_order_by_record();
    draft().build_eligible_list();
    // Find whose pick it is: the top organisation may not take its own player.
    if (draft().get_team_id_on_the_clock() == top->team_id)
    {
        // The refusal must leave top on the clock, because the next call passes for that same club
        // and the rival has to follow.
        EXPECT_FALSE(draft().draft_player_by_id(exposed->id));
        ASSERT_TRUE(draft().draft_player_by_id(0));
    }
    ASSERT_EQ(draft().get_team_id_on_the_clock(), rival->team_id);
    EXPECT_FALSE(draft().draft_player_by_id(protected_player->id));
    top->human_team = 1;
    ASSERT_TRUE(draft().draft_player_by_id(exposed->id));
    EXPECT_EQ(exposed->organization_id, rival->team_id);
    EXPECT_TRUE(exposed->must_be_active);
    // The other player has three service years against four and was never eligible, so this pick
    // empties the list.
    EXPECT_TRUE(draft().finished) << "nobody left to take";
    // The affiliate's loss reaches its parent club.
    ASSERT_EQ(trade_news.lines.size(), 1U);
    // The parent named is top, although the player was on its affiliate's team.
    EXPECT_EQ(trade_news.lines[0], "rule5 " + std::to_string(top->team_id) + " " +
                                       std::to_string(rival->team_id) + " " + std::to_string(exposed->id));
}

TEST_F(Rule5DraftTest, AFullSecondaryRosterRefusesAPickByIdUnlessTheLimitIsZero)
{
    PLAYER* exposed = expose(4);
    draft().set_up_order_by_record();
    draft().build_eligible_list();
    if (draft().get_team_id_on_the_clock() == top->team_id)
        draft().draft_player_by_id(0);
    league(1)->rules_secondary_roster_limit = 1;
    // One filled place against a limit of one makes the roster full. The same pick is then tried
    // again with the limit at zero, so the refusal must not have moved the clock on.
    rival->forty_man_roster[0] = rival_hitters[0]->id;
    EXPECT_FALSE(draft().draft_player_by_id(exposed->id));
    league(1)->rules_secondary_roster_limit = 0;
    EXPECT_TRUE(draft().draft_player_by_id(exposed->id));
}

TEST_F(Rule5DraftTest, TheComputerNeverChoosesItsOwnPlayer)
{
    expose(4);
    draft().set_up_order_by_record();
    draft().build_eligible_list();
    // With two clubs a single pass is enough to bring top to the clock, where the one exposed
    // player is its own.
    if (draft().get_team_id_on_the_clock() != top->team_id)
        draft().draft_player_by_id(0);
    ASSERT_EQ(draft().get_team_id_on_the_clock(), top->team_id);
    EXPECT_EQ(draft().choose_player(), nullptr);
}

TEST_F(Rule5DraftTest, AFreedPlayerSlotTakesHimOffTheEligibleList)
{
    PLAYER* exposed = expose(4);
    draft().build_eligible_list();
    // The count is taken while he is still listed. Afterwards it is compared instead of asking by
    // his id, since the exposed pointer must not be read once he is freed.
    const int32_t before = draft().eligible.count;
    ASSERT_TRUE(draft().is_eligible(exposed->id));
    // Reusing his slot frees him; the list must not keep the freed player.
    database->delete_player(exposed);
    database->add_player(new PLAYER());
    EXPECT_EQ(draft().eligible.count, before - 1);
}
} // namespace trade_visit_rule5_test

// --- the day's search ---

namespace trade_visit_rule5_test
{
// Adds nothing to the visit fixture; it gives the search tests a suite name of their own.
class TradeSearchTest : public TradeVisitTest
{
};

TEST_F(TradeSearchTest, FrequencyFollowsTheWorldSettingAndASecondPrepareDuplicatesNothing)
{
    // Indexed by the setting plus 2: a setting of -2 reads the first entry, 1, and a setting of 2
    // reads the last, 15.
    const int32_t expected[] = {1, 3, 5, 10, 15};
    for (int32_t setting = -2; setting <= 2; ++setting)
    {
        database->world->ai_trading_frequency = setting;
        TRADE_SEARCH search;
        ASSERT_TRUE(search.prepare(1));
        EXPECT_EQ(search.frequency, expected[setting + 2]);
        const int32_t partners = search.partner_teams.count;
        const size_t needs = search.needs.size();
        const int32_t own = search.own_teams.count;
        // The second call is made on the same object, so lists that were added to rather than
        // rebuilt would show larger counts.
        ASSERT_TRUE(search.prepare(1));
        EXPECT_EQ(search.partner_teams.count, partners);
        EXPECT_EQ(search.needs.size(), needs);
        EXPECT_EQ(search.own_teams.count, own);
        EXPECT_EQ(partners, 2) << "the two top clubs, not the affiliates";
    }
}

TEST_F(TradeSearchTest, ALeagueOfNoClubThatMayStartADealHasNoSearch)
{
    // League 2 holds only an affiliate, which never starts a deal.
    TRADE_SEARCH search;
    EXPECT_FALSE(search.prepare(2));
    EXPECT_FALSE(search.prepare(999));
}

TEST_F(TradeSearchTest, AHumansWorkingTradeSurvivesADayOfSearchingAndOnlineModeProposesNothing)
{
    rival->human_team = 1;
    database->world->online_league_mode = 1;
    database->world->ai_trading_frequency = 2;
    // The human's trade being built between the same two clubs.
    auto* working = new TRADE(rival->team_id, top->team_id);
    // Rival is side 0 in this trade, the reverse of add_trade(), so its player goes in
    // player_ids[0].
    working->date = database->world->date;
    working->player_ids[0][0] = rival_hitters[5]->id;
    working->player_ids[1][0] = top_hitters[5]->id;
    database->add_trade(working);
    // A copy by value, taken before the search runs, so that each player slot can be compared with
    // what the human had entered.
    const TRADE before = *working;
    // Every hitter of the top club on the block, so the search has something to shop.
    for (PLAYER* p : top_hitters)
        p->trade_status = 2;
    league(1)->league_state = 2;
    league(1)->trade_deadline_date = database->world->date;
    // The deadline is put one day after the world's date, so it has not passed when the search is
    // run.
    league(1)->trade_deadline_date.add_days(1);
    for (int32_t day = 0; day < 3; ++day)
        league(1)->process_computer_trades();
    EXPECT_FALSE(working->deleted);
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t k = 0; k < TRADE_PLAYERS_PER_SIDE; ++k)
            EXPECT_EQ(working->player_ids[side][k], before.player_ids[side][k]);
    // Looks through the whole trade list, the human's own trade included, for anything marked as a
    // computer proposal.
    for (int32_t i = 0; i < database->trades.count; ++i)
        EXPECT_FALSE(static_cast<TRADE*>(database->trades.items[i])->computer_proposal);
}
} // namespace trade_visit_rule5_test

namespace trade_visit_rule5_test
{
// At the lowest frequency (1) each routine makes the attempts the rules give: 2 x 1 + 1
// for the block, prospect and backup-swap routines, 1 + 1 for the starter swap and the
// backup-for-pitcher trade (after its own coin). Organisations without players end each
// attempt at its first step, so every attempt draws just its club.
TEST_F(TradeSearchTest, FrequencyOneGivesEachRoutinesAttemptCounts)
{
    clear_groups(top);
    clear_groups(rival);
    database->world->ai_trading_frequency = -2;
    struct CASE
    {
        const char* what;
        void (TRADE_SEARCH::*routine)();
        // The first scripted value; the rest are zeros. It matters for the routine with a coin: 0
        // stops it after one draw, while the highest value lets it go on to its two attempts,
        // three draws in all.
        int32_t first_draw;
        int32_t draws;
    } cases[] = {
        {"shop a block player", &TRADE_SEARCH::shop_block_player, 0, 3},
        {"sell a block player for a prospect", &TRADE_SEARCH::sell_block_player_for_prospect, 0, 3},
        {"swap starters", &TRADE_SEARCH::swap_starters, 0, 2},
        {"sell a backup for a prospect", &TRADE_SEARCH::sell_backup_for_prospect, 0, 3},
        {"a backup for a pitcher, the coin says no", &TRADE_SEARCH::trade_backup_for_pitcher, 0, 1},
        {"a backup for a pitcher", &TRADE_SEARCH::trade_backup_for_pitcher, RANDOM_DRAW_MAX - 1, 3},
        {"swap backups", &TRADE_SEARCH::swap_backups, 0, 3},
    };
    for (const CASE& c : cases)
    {
        TRADE_SEARCH search;
        ASSERT_TRUE(search.prepare(1));
        ASSERT_EQ(search.frequency, 1);
        ASSERT_EQ(search.own_teams.count, 2);
        // Twenty values are more than any case should use, so what is left over tells how many
        // were drawn: 17 left means 3 draws. They are scripted after prepare(), so its own draws,
        // if it makes any, are not counted.
        std::vector<int32_t> draws(20, 0);
        draws[0] = c.first_draw;
        script_random_draws(draws);
        (search.*c.routine)();
        EXPECT_EQ(20 - count_scripted_random_draws(), c.draws) << c.what;
        EXPECT_EQ(search.candidates, 0) << c.what;
        // Drops the unused scripted values, which would otherwise still be waiting when the next
        // case prepares its search.
        reset_random_generator();
    }
}
} // namespace trade_visit_rule5_test
