// The off-season contract days: service classes, the market factor, arbitration awards
// and the renewal of contracts that run on, run out or were extended.
#include "season/engine/contract_renewal.h"

#include <gtest/gtest.h>

#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/players/player_contract.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "tests/season/engine/roster_player_fixture.h"
#include "tests/season/engine/season_league_fixture.h"

namespace
{
using namespace season_league_fixture;

// `fa` and `arb` are the league's minimum service years for free agency and for arbitration, and 0
// turns the rule off. `years` is the player's own service.
struct SERVICE_ROW
{
    int32_t fa;
    int32_t arb;
    int32_t years;
    CONTRACT_SERVICE_CLASS expected;
};

TEST(ContractServiceClass, ByServiceYearsAndLeagueRules)
{
    // Both minimums are inclusive: with 6 and 3, three years already mean arbitration and six mean
    // free agency. Without arbitration a player stays in the first class until the free-agency
    // minimum. Without free agency the arbitration minimum no longer matters, as the row 0, 3, 4
    // shows.
    const SERVICE_ROW rows[] = {
        {6, 3, 0, SERVICE_PRE_ARBITRATION}, {6, 3, 2, SERVICE_PRE_ARBITRATION},
        {6, 3, 3, SERVICE_ARBITRATION},     {6, 3, 5, SERVICE_ARBITRATION},
        {6, 3, 6, SERVICE_FREE_AGENT},      {6, 3, 15, SERVICE_FREE_AGENT},
        {6, 0, 5, SERVICE_PRE_ARBITRATION}, {6, 0, 6, SERVICE_FREE_AGENT},
        {0, 3, 4, SERVICE_NO_FREE_AGENCY},  {0, 0, 0, SERVICE_NO_FREE_AGENCY},
    };
    for (const SERVICE_ROW& row : rows)
        EXPECT_EQ(get_contract_service_class(row.fa, row.arb, row.years), row.expected)
            << "fa " << row.fa << " arb " << row.arb << " years " << row.years;
}

struct FACTOR_ROW
{
    double ratio;
    bool historical;
    double expected;
};

TEST(ContractMarketFactor, ByMoneyAgainstDemand)
{
    // Between the limits the ratio is itself the factor, as 0.9 shows. Below 0.5 it is held at
    // 0.5. Above, it is held at 1.2 up to and including a ratio of 2.5, and 2.6 already jumps to
    // 1.5. A historical league has neither step and stops at 1.1.
    const FACTOR_ROW rows[] = {
        {3.0, false, 1.5}, {2.6, false, 1.5}, {2.5, false, 1.2}, {2.0, false, 1.2},
        {1.2, false, 1.2}, {0.9, false, 0.9}, {0.5, false, 0.5}, {0.3, false, 0.5},
        {3.0, true, 1.1},  {2.0, true, 1.1},  {0.9, true, 0.9},  {0.3, true, 0.5},
    };
    for (const FACTOR_ROW& row : rows)
        EXPECT_DOUBLE_EQ(get_market_factor_for_ratio(row.ratio, row.historical), row.expected)
            << "ratio " << row.ratio << (row.historical ? " historical" : "");
}

// Stands in for the game's message hooks and records who would have been written to, as pairs of
// player id and team id, so a test can count the arbitration messages.
class RecordingContractHooks : public CONTRACT_NEWS_HOOKS
{
  public:
    void post_arbitration_decision_message(PLAYER* player, TEAM* team) override
    {
        mails.emplace_back(player->id, team->team_id);
    }
    std::vector<std::pair<int32_t, int32_t>> mails;
};

class ContractRenewalTest : public SeasonLeagueTest
{
  protected:
    RecordingContractHooks hooks;
    // The hooks that were installed before the test, kept so that TearDown can put them back.
    CONTRACT_NEWS_HOOKS* before = nullptr;

    void SetUp() override
    {
        // The base class has to run first, because it provides the league that the next lines
        // configure.
        SeasonLeagueTest::SetUp();
        league->rules_financials = 1;
        // The service rules most tests build on: arbitration from 3 years, free agency from 6. A
        // test that needs other rules changes them before it calls the engine.
        league->rules_fa_minimum_years = 6;
        league->rules_salary_arbitration_minimum_years = 3;
        league->rules_minor_league_fa_minimum_years = 6;
        league->rules_minimum_salary = 400000;
        league->rules_fa_compensation = 0;
        league->league_state = 4;
        league->salary_scale = 1.0;
        before = install_contract_news_hooks(&hooks);
    }

    void TearDown() override
    {
        // The engine holds a pointer to a member of this fixture, so the earlier hooks must return
        // before the fixture is destroyed. Otherwise the pointer would dangle in the next test.
        install_contract_news_hooks(before);
        SeasonLeagueTest::TearDown();
    }

    // A major-league player of the first club with a contract of `years` years that is in
    // year `current` (0-based) and began in the league's season minus `current`.
    PLAYER* add_signed_player(int32_t service, int32_t years, int32_t current, int32_t salary = 500000,
                              int32_t club = 0)
    {
        TEAM& team = *teams[club];
        PLAYER* player = roster_player_fixture::add_roster_player(*database, team, LEAGUE_ID);
        player->position = 6;
        player->mlb_service_years = static_cast<uint8_t>(service);
        PLAYER_CONTRACT& c = player->contract;
        c.clear();
        c.is_major = 1;
        c.player_id = player->id;
        c.contract_team_id = team.team_id;
        c.contract_league_id = LEAGUE_ID;
        // This is the league's present season whatever `current` is. The tests recognise a renewed
        // or awarded contract by a season_year of SEASON + 1.
        c.season_year = league->season_year;
        c.years = static_cast<uint8_t>(years);
        c.current_year = static_cast<uint8_t>(current);
        // Each year pays 100,000 more than the one before: a two-year contract from 500,000 pays
        // 500,000 and then 600,000. Tests that look at last year's salary depend on this step.
        for (int32_t k = 0; k < years; ++k)
            c.set_salary(k, salary + 100000 * k);
        // An extension left here would take over when the contract runs out and hide the outcome
        // under test.
        player->contract_extension.clear();
        return player;
    }

    // A batting line with the league in its season.
    void give_season_record(PLAYER* player, int32_t club = 0)
    {
        // This line is what makes a player count as having played for the club this season.
        // Without it, and off the disabled list, arbitration and automatic renewal pass him by.
        auto* line = new BASIC_BATTING_STATS();
        line->year = static_cast<int16_t>(league->season_year);
        line->team_id = teams[club]->team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->ab = 100;
        line->g = 30;
        player->yearly_batting_records.add(line);
    }

    void put_on_active_roster(PLAYER* player)
    {
        // Only the first club's roster is filled, and a full roster leaves the player off without
        // a failure.
        for (int32_t& slot : teams[0]->active_roster)
            if (slot == 0)
            {
                slot = player->id;
                return;
            }
    }

    // A fatal assertion needs a function returning void, and it leaves only this helper: the
    // calling test would carry on after the failure.
    void put_on_disabled_list(PLAYER* player) { ASSERT_TRUE(teams[0]->add_to_disabled_list(player->id)); }
};

TEST_F(ContractRenewalTest, AThreeYearContractRunsThroughThreeRenewalDays)
{
    PLAYER* player = add_signed_player(8, 3, 0);
    // Both options belong to the last year. They must survive the step to year index 1 and be
    // cleared on reaching index 2, the last of three.
    player->contract.last_year_team_option = 1;
    player->contract.last_year_player_option = 1;

    league->renew_contracts();
    EXPECT_EQ(player->contract.current_year, 1);
    EXPECT_EQ(player->contract.last_year_team_option, 1);
    EXPECT_FALSE(player->free_agent);

    // Renewal does not move the season on, so the test does it by hand before each further renewal
    // day.
    league->season_year = SEASON + 1;
    league->renew_contracts();
    EXPECT_EQ(player->contract.current_year, 2);
    EXPECT_EQ(player->contract.last_year_team_option, 0);
    EXPECT_EQ(player->contract.last_year_player_option, 0);
    EXPECT_FALSE(player->free_agent);

    league->season_year = SEASON + 2;
    league->renew_contracts();
    EXPECT_TRUE(player->free_agent) << "a veteran whose contract ran out becomes a free agent";
    // The count is 1 after three renewal days, not 3, so it is no running total of every contract
    // carried forward.
    EXPECT_EQ(league->contracts_processed, 1);
}

TEST_F(ContractRenewalTest, AFreeAgentIsFiledWithTheCompensationHisClubWouldGet)
{
    league->rules_fa_compensation = 1;
    // Two hitters whose contracts run out: one far above his position's level (type A),
    // one far below his (no compensation).
    PLAYER* star = add_signed_player(8, 1, 0);
    PLAYER* plain = add_signed_player(8, 1, 0);
    // The two players have equal ratings but different positions, so each can be measured against
    // a league average of his own.
    plain->position = 4;
    for (PLAYER* player : {star, plain})
    {
        BATTING_RATINGS ratings;
        ratings.contact = ratings.gap = ratings.eye = ratings.strikeouts = 120;
        ratings.power = 120;
        player->batting_ratings_overall = player->batting_ratings_vsl = player->batting_ratings_vsr = ratings;
        player->batting_ratings_talent = ratings;
        player->calculate_values(nullptr, nullptr, false, false);
    }
    // The averages below are cut to whole numbers. With values above 100 that shifts the ratio by
    // little more than one percent, too little to blur the distance between 1.12 and 0.8.
    ASSERT_GT(star->values.overall_value, 100);
    ASSERT_GT(plain->values.overall_value, 100);
    // The averages are worked back from the players' values, so the test does not depend on the
    // rating formula. A value of 224 gives an average of 200 and a ratio of 1.12; at position 4 a
    // value of 200 gives 250 and a ratio of 0.8.
    league->position_value_avg[6] = static_cast<int16_t>(star->values.overall_value / 1.12);
    league->position_value_avg[4] = static_cast<int16_t>(plain->values.overall_value / 0.8);

    league->renew_contracts();
    ASSERT_TRUE(star->free_agent);
    ASSERT_TRUE(plain->free_agent);
    EXPECT_EQ(star->fa_compensation_class, 3);
    EXPECT_EQ(plain->fa_compensation_class, 0);
}

TEST_F(ContractRenewalTest, PreArbitrationPlayersAreRenewedAutomaticallyWhenTheyPlayedOrAreDisabled)
{
    PLAYER* regular = add_signed_player(1, 1, 0, 300000); // last salary below the minimum
    give_season_record(regular);
    put_on_active_roster(regular);
    PLAYER* well_paid = add_signed_player(2, 2, 1, 500000); // last year's salary 600,000
    give_season_record(well_paid);
    put_on_active_roster(well_paid);
    PLAYER* disabled = add_signed_player(1, 1, 0);
    put_on_disabled_list(disabled);
    // He has no season line, no active roster place and no disabled list place, so nothing earns
    // him a renewal. His contract is emptied, yet with one year of service he does not become a
    // free agent.
    PLAYER* in_the_minors = add_signed_player(1, 1, 0);

    league->renew_contracts();

    for (PLAYER* renewed : {regular, well_paid, disabled})
    {
        EXPECT_EQ(renewed->contract.is_major, 1);
        EXPECT_EQ(renewed->contract.years, 1);
        EXPECT_EQ(renewed->contract.current_year, 0);
        EXPECT_EQ(renewed->contract.season_year, SEASON + 1);
        EXPECT_EQ(renewed->contract.contract_team_id, teams[0]->team_id);
    }
    // The new salary is the last one paid, raised to the league minimum where needed: 300,000
    // becomes 400,000, while 600,000 and 500,000 stay as they were.
    EXPECT_EQ(regular->contract.salary0, 400000);
    EXPECT_EQ(well_paid->contract.salary0, 600000);
    EXPECT_EQ(disabled->contract.salary0, 500000);
    EXPECT_EQ(in_the_minors->contract.years, 0);
    EXPECT_EQ(in_the_minors->contract.is_major, 0);
    EXPECT_FALSE(in_the_minors->free_agent);
}

TEST_F(ContractRenewalTest, WithoutArbitrationFiveYearsAreRenewedAndSixBecomeAFreeAgent)
{
    // With arbitration off, five years still fall in the class that is renewed automatically. Six
    // years reach the free-agency minimum, and neither his season line nor his roster place holds
    // the player back.
    league->rules_salary_arbitration_minimum_years = 0;
    PLAYER* five = add_signed_player(5, 1, 0);
    give_season_record(five);
    put_on_active_roster(five);
    PLAYER* six = add_signed_player(6, 1, 0);
    give_season_record(six);
    put_on_active_roster(six);

    league->renew_contracts();

    EXPECT_FALSE(five->free_agent);
    EXPECT_EQ(five->contract.season_year, SEASON + 1);
    EXPECT_EQ(five->contract.years, 1);
    EXPECT_TRUE(six->free_agent);
}

TEST_F(ContractRenewalTest, WithoutFreeAgencyEveryRunOutContractBecomesAOneYearMarketContract)
{
    league->rules_fa_minimum_years = 0;
    // Neither player has a season line or an active roster place. Unlike the automatic renewal
    // before arbitration, this one does not ask for them, and it covers twelve years of service as
    // well as none.
    PLAYER* veteran = add_signed_player(12, 2, 1);
    PLAYER* rookie = add_signed_player(0, 1, 0);
    // The market salary is taken before the renewal, because renewing rewrites the contract and
    // may change what a later calculation returns.
    const int32_t veteran_market = calculate_market_contract(veteran->id, LEAGUE_ID, false).salary0;

    league->renew_contracts();

    for (PLAYER* player : {veteran, rookie})
    {
        EXPECT_FALSE(player->free_agent);
        EXPECT_EQ(player->contract.is_major, 1);
        EXPECT_EQ(player->contract.years, 1);
        EXPECT_EQ(player->contract.current_year, 0);
        EXPECT_EQ(player->contract.season_year, SEASON + 1);
        EXPECT_GT(player->contract.salary0, 0);
    }
    EXPECT_EQ(veteran->contract.salary0, veteran_market);
}

TEST_F(ContractRenewalTest, AnExtensionTakesOverWhenTheContractRunsOut)
{
    // Eight years of service would make him a free agent once the contract ran out, so staying
    // with the club is due to the extension alone.
    PLAYER* player = add_signed_player(8, 1, 0);
    PLAYER_CONTRACT& extension = player->contract_extension;
    extension.is_major = 1;
    extension.years = 4;
    extension.salary0 = 2000000;
    extension.season_year = SEASON + 1;

    league->renew_contracts();

    EXPECT_FALSE(player->free_agent);
    EXPECT_EQ(player->contract.years, 4);
    EXPECT_EQ(player->contract.current_year, 0);
    EXPECT_EQ(player->contract.salary0, 2000000);
    EXPECT_EQ(player->contract.season_year, SEASON + 1);
    // A used extension is emptied, and years at 0 is the sign of that. is_major is no such sign,
    // since it reads 1 afterwards.
    EXPECT_EQ(player->contract_extension.years, 0);
    EXPECT_EQ(player->contract_extension.is_major, 1);
}

TEST_F(ContractRenewalTest, ArbitrationAwardsAOneYearContractThatTheRenewalLeavesAlone)
{
    teams[0]->human_team = 1;
    // Six players, each testing one condition. The first is in the last year of his contract and
    // has played; the second has exactly the minimum of 3 years and qualifies through the disabled
    // list.
    PLAYER* played = add_signed_player(4, 2, 1);
    give_season_record(played);
    PLAYER* disabled = add_signed_player(3, 1, 0);
    put_on_disabled_list(disabled);
    PLAYER* unseen = add_signed_player(5, 1, 0);
    PLAYER* veteran = add_signed_player(7, 1, 0);
    give_season_record(veteran);
    // Year index 1 of three leaves another season to run, so there is nothing to award although
    // his service and record would qualify him.
    PLAYER* running = add_signed_player(4, 3, 1);
    give_season_record(running);
    PLAYER* extended = add_signed_player(4, 1, 0);
    give_season_record(extended);
    // An extension of any length takes a player out of arbitration. His present contract stays
    // untouched until the renewal day.
    extended->contract_extension.years = 2;
    extended->contract_extension.salary0 = 900000;

    league->run_salary_arbitration();

    for (PLAYER* awarded : {played, disabled})
    {
        EXPECT_EQ(awarded->contract.is_major, 1);
        EXPECT_EQ(awarded->contract.years, 1);
        EXPECT_EQ(awarded->contract.current_year, 0);
        EXPECT_EQ(awarded->contract.season_year, SEASON + 1);
        EXPECT_GE(awarded->contract.salary0, 400000);
        EXPECT_EQ(awarded->contract.contract_team_id, teams[0]->team_id);
        EXPECT_EQ(awarded->has_received_arbitration, 1);
    }
    EXPECT_EQ(hooks.mails.size(), 2u);
    // A player with arbitration service who neither played nor was disabled gets no award: his
    // contract is emptied instead, and no message is sent.
    EXPECT_EQ(unseen->contract.is_major, 0);
    EXPECT_EQ(unseen->contract.years, 0);
    // Seven years are past arbitration. The hearing leaves this run-out contract alone, and the
    // renewal below turns the player into a free agent.
    EXPECT_EQ(veteran->contract.years, 1);
    EXPECT_EQ(veteran->contract.season_year, SEASON);
    EXPECT_EQ(running->contract.years, 3);
    EXPECT_EQ(extended->contract.salary0, 500000);
    EXPECT_EQ(extended->has_received_arbitration, 0);

    const int32_t award = played->contract.salary0;
    // Renewal runs in the same season as the hearings. The received-arbitration flag keeps it from
    // moving the new one-year contract past its only year, and the renewal then clears the flag so
    // that it protects the contract just once.
    league->renew_contracts();
    EXPECT_EQ(played->contract.current_year, 0);
    EXPECT_EQ(played->contract.salary0, award);
    EXPECT_EQ(played->has_received_arbitration, 0);
    EXPECT_FALSE(played->free_agent);
    EXPECT_TRUE(veteran->free_agent);
}

TEST_F(ContractRenewalTest, AnAwardStillInItsLastYearStaysThere)
{
    // An award that reached the renewal in the same season keeps its last year.
    PLAYER* player = add_signed_player(4, 1, 0);
    // The flag is set by hand on a contract still dated this season, which separates its effect
    // from that of an award dated for next season.
    player->has_received_arbitration = 1;
    league->renew_contracts();
    EXPECT_EQ(player->contract.current_year, 0);
    EXPECT_EQ(player->has_received_arbitration, 0);
    EXPECT_FALSE(player->free_agent);

    // Without an award the contract is left run out.
    PLAYER* unawarded = add_signed_player(4, 1, 0);
    league->renew_contracts();
    // Year index 1 of a one-year contract lies past its end. With four years of service the player
    // is neither renewed nor released here.
    EXPECT_EQ(unawarded->contract.current_year, 1);
    EXPECT_FALSE(unawarded->free_agent);
}

TEST_F(ContractRenewalTest, MinorLeagueContracts)
{
    PLAYER* long_served = add_signed_player(0, 1, 0);
    long_served->contract.is_major = 0;
    // Seven professional years, one of them also a secondary year, are enough for the minor-league
    // minimum of 6. The three years of the next player are not.
    long_served->pro_service_years = 7;
    long_served->secondary_service_years = 1;
    PLAYER* young = add_signed_player(0, 1, 0);
    young->contract.is_major = 0;
    young->pro_service_years = 3;
    PLAYER* extended = add_signed_player(0, 1, 0);
    extended->contract.is_major = 0;
    extended->contract_extension.years = 2;
    // Even with a salary of 0 the extension counts, because its years mark it as present. The
    // player moves onto it and remains on a minor-league contract.
    extended->contract_extension.salary0 = 0;

    league->renew_contracts();

    EXPECT_TRUE(long_served->free_agent);
    EXPECT_FALSE(young->free_agent);
    EXPECT_EQ(extended->contract.years, 2);
    EXPECT_EQ(extended->contract.is_major, 0);
    EXPECT_EQ(extended->contract.season_year, SEASON + 1);
    EXPECT_EQ(extended->contract_extension.years, 0);
}

TEST_F(ContractRenewalTest, LeaguesWithoutFinancesOrWithAParentChangeNothing)
{
    PLAYER* player = add_signed_player(8, 1, 0);
    player->has_received_arbitration = 1;
    league->salary_scale = 0.8;
    // The first pass turns finances off, the second turns them on but gives the league a parent,
    // so each condition is tested alone. In an ordinary league this player would lose his flag, so
    // the kept flag shows that renewal stopped early.
    for (int32_t variant = 0; variant < 2; ++variant)
    {
        league->rules_financials = variant == 0 ? 0 : 1;
        league->parent_league_id = variant == 0 ? 0 : 55;
        league->run_salary_arbitration();
        league->renew_contracts();
        EXPECT_EQ(player->contract.current_year, 0);
        EXPECT_EQ(player->has_received_arbitration, 1);
        EXPECT_FALSE(player->free_agent);
        EXPECT_EQ(league->contracts_processed, 0);
        EXPECT_DOUBLE_EQ(league->salary_scale, 0.8);
    }
}

struct MARKET_ROW
{
    int32_t free_agent_value; // against a league average of 1,000 at his position
    uint32_t salary_cap;      // 1: the clubs have no room at all
    uint8_t historical;
    double expected;
};

TEST_F(ContractRenewalTest, TheFactorFollowsTheClubsMoneyAgainstTheFreeAgentsDemands)
{
    const MARKET_ROW rows[] = {
        {900, 0, 0, 1.5}, // rich clubs: demands go up
        {900, 0, 1, 1.1}, // but only a little in a historical league
        {900, 1, 0, 0.5}, // no money: demands go down
        {500, 1, 0, 0.8}, // a free agent below 0.6 of the average asks nothing: kept
    };
    league->position_value_avg[6] = 1000;
    for (TEAM* team : teams)
        team->finances.cash = 50000000;
    // The only free agent the test adds, so his value sets the demand. At an average of 1,000, a
    // value of 900 is 0.9 of it and creates demand, while 500 is 0.5 and falls below the 0.6
    // limit.
    auto* free_agent = new PLAYER();
    database->add_player(free_agent);
    free_agent->free_agent = 1;
    free_agent->position = 6;
    free_agent->mlb_service_years = 8;
    // The player was added and marked a free agent after the fixture was set up, so the list of
    // active players is rebuilt before the renewals run.
    database->rebuild_active_players();
    for (const MARKET_ROW& row : rows)
    {
        free_agent->values.overall_value = static_cast<int16_t>(row.free_agent_value);
        league->rules_salary_cap = row.salary_cap;
        league->historical_league = row.historical;
        // The rows share one league, so each starts again from 0.8. No calculated result in the
        // table has that value, so reading 0.8 in the last row proves the factor was kept and not
        // worked out anew.
        league->salary_scale = 0.8;
        league->renew_contracts();
        EXPECT_DOUBLE_EQ(league->salary_scale, row.expected)
            << "value " << row.free_agent_value << " cap " << row.salary_cap << " historical "
            << int(row.historical);
    }
}

TEST_F(ContractRenewalTest, TheFactorKeepsItsValueWithoutDemand)
{
    league->salary_scale = 0.7;
    // A contract with years left to run, and no free agent added: nobody is asking for money, so
    // there is no ratio to work out.
    add_signed_player(2, 3, 0);
    league->renew_contracts();
    EXPECT_DOUBLE_EQ(league->salary_scale, 0.7);
}

// Before the hearings a computer-run club whose next season's commitments pass that
// season's budget and cash lets its least valuable award-bound players go, until the
// rest fits; a player above the league's average at his place stays, and the release
// of a run-out contract before the filing owes nothing. A human-run club decides for
// itself. One club per case, all on one hearing day.
TEST_F(ContractRenewalTest, AClubOverItsMoneyLetsItsLeastValuableArbitrationPlayersGoBeforeTheHearings)
{
    struct CASE
    {
        const char* what;
        bool human;
        // The budget: c_share x next season's commitments (awards included) - `lacks`
        // least valuable players' awards + budget_extra.
        int64_t c_share, lacks, budget_extra;
        int32_t cash;
        bool released[3];
    };
    // Budget and cash are added together. In the first case a budget 1,000,000 short is made up
    // exactly by the cash. In the second a debt of 1 is already enough to cost one player. In the
    // third the club is still 1,000,000 short after two releases, but the last player is above the
    // average and stays.
    const CASE cases[] = {
        {"cash covers what the budget lacks", false, 1, 0, -1000000, 1000000, {false, false, false}},
        {"a debt carried in counts against the budget", false, 1, 0, 0, -1, {true, false, false}},
        {"over by more than the awards of the players below the average", false, 1, 2, -1000000, 0,
         {true, true, false}},
        {"a human-run club keeps them all", true, 0, 0, 0, -10000000, {false, false, false}},
    };
    auto* filing = new LEAGUE_EVENT();
    filing->type = 17;
    filing->league_id = LEAGUE_ID;
    filing->start_date = make_date(1, 12, SEASON);
    database->world->events.add(filing);

    // The most valuable player of each club is above the league's average at shortstop.
    league->position_value_avg[6] = 250;
    // Indexed by club, then from least to most valuable, the order in which releases are expected.
    // The players are created the other way round, hence the 2 - k below.
    PLAYER* eligible[4][3] = {};
    for (int32_t club = 0; club < 4; ++club)
    {
        const CASE& c = cases[club];
        TEAM& team = *teams[club];
        team.human_team = c.human ? 1 : 0;
        // A contract running on into next season and three players for the hearings.
        add_signed_player(8, 3, 1, 2000000, club);
        for (int32_t k = 0; k < 3; ++k)
        {
            // Last salaries run against value: the most valuable player earned 3,000,000 and the
            // least valuable 5,000,000. Releasing the cheapest player first would therefore pick
            // the wrong one.
            PLAYER* player = add_signed_player(4, 1, 0, 3000000 + 1000000 * k, club);
            give_season_record(player, club);
            // Listed most valuable first: the club must not take them in list order.
            player->values.overall_value = static_cast<int16_t>(300 - 100 * k);
            eligible[club][2 - k] = player;
        }
        // The finances are reset so that only the budget and cash set below count, and so that
        // player_expenses starts at 0 for the last check.
        team.finances = TEAM_FINANCES();
        const int64_t committed = team.compute_next_season_payroll();
        int64_t lacking = 0;
        for (int32_t k = 0; k < c.lacks; ++k)
            lacking += team.get_next_season_salary(*eligible[club][k]);
        // An award of 0 would leave nothing to save by a release, and the third case would no
        // longer differ from a plain shortage of 1,000,000.
        ASSERT_GT(team.get_next_season_salary(*eligible[club][0]), 0) << c.what;
        team.finances.budget = static_cast<int32_t>(c.c_share * committed - lacking + c.budget_extra);
        team.finances.cash = c.cash;
    }

    league->run_salary_arbitration();

    for (int32_t club = 0; club < 4; ++club)
    {
        const CASE& c = cases[club];
        for (int32_t k = 0; k < 3; ++k)
        {
            PLAYER* player = eligible[club][k];
            EXPECT_EQ(player->free_agent != 0, c.released[k]) << c.what << ", player " << k;
            // Each player must end up either released or awarded: the flag has to be the exact
            // opposite of the release, for the human-run club too.
            EXPECT_EQ(player->has_received_arbitration != 0, !c.released[k]) << c.what << ", player " << k;
        }
        // Paying off a released player would show up here, as the amount started at 0.
        EXPECT_EQ(teams[club]->finances.player_expenses, 0) << c.what;
    }
}
} // namespace
