// Seeded trading days of a 30-club league, as a table: an ordinary day, the day before
// the deadline, the winter meetings, the lowest and highest trading frequency, rebuilding
// sellers, and two leagues trading with each other. Every deal the computer accepts is
// rated again, as it is made, from each computer side: no club takes a deal below its
// routine's floor or gives more than 5% of its weighted strength, and no veto passes.
// After every day the rosters are whole. Also: the search's working memory and the Rule 5
// draft's change no deal and no pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "model/trades/rule5_draft.h"
#include "model/trades/trade.h"
#include "model/trades/trade_search.h"
#include "tests/model/teams/gm_world.h"
#include "tests/model/teams/organization_fixture.h"

namespace trade_search_plausibility_test
{
constexpr int32_t SECOND_LEAGUE = 40;

// The least weighted strength ratio a verdict floor allows (the bands of the rating).
double least_ratio(int32_t floor)
{
    switch (floor)
    {
    case -3:
        return 0.95;
    case -2:
        return 0.985;
    case -1:
        return 0.99;
    default:
        return 1.0; // 0 and better: above 1.0
    }
}

class TradeSeasonTest : public organization_fixture::OrganizationTest
{
  protected:
    gm_world::WORLD_SHAPE shape = []
    {
        gm_world::WORLD_SHAPE s;
        s.organizations = 30;
        s.affiliates = 1;
        s.affiliate_roster = 12;
        s.free_agents = 30;
        s.year = 2011;
        return s;
    }();

    void SetUp() override
    {
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        install_team_news_hooks(&news);
    }
    void TearDown() override
    {
        TRADE_SEARCH::remember_by_default = true;
        reset_random_generator();
        OrganizationTest::TearDown();
    }

    // The world of the seed in mid-season, records spread so that some clubs sell.
    void build_world(uint32_t seed, bool two_leagues)
    {
        reset_databases();
        reset_random_generator();
        seed_random_generator(seed);
        database = new DATABASE("league.lg");
        db = database;
        gm_world::build(database, shape);
        LEAGUE* major = database->get_league(1);
        // The clubs grade their needs against the league's regulars, as in a played
        // season; the build's plain levels stand under them, and then hardly a club
        // needs anyone and the deadline's deals hang on one or two candidates.
        gm_world::measure_value_levels(database, major);
        gm_world::add_one_division_per_sub_league(database, major);
        for (int32_t i = 0; i < database->world->leagues.count; ++i)
            static_cast<LEAGUE*>(database->world->leagues.items[i])->league_state = 2;
        database->world->date.set_date_and_time(1, 7, shape.year, 12, 0, 0);
        for (int32_t i = 0; i < database->players.count; ++i)
            if (PLAYER* p = static_cast<PLAYER*>(database->players.items[i]))
                p->signing_hold_days = 0;
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (TEAM* team = database->get_team(t); team != nullptr && team->parent_team_id == 0)
            {
                team->record.g = 80;
                team->record.pct = 0.35 + 0.01 * (t % 30);
                team->finances.market = static_cast<int16_t>(1 + t % 10);
            }
        if (!two_leagues)
            return;
        // A third of the clubs move to a second top league that trades with the first.
        LEAGUE* second = gm_world::add_league(database, SECOND_LEAGUE, 0, 1, shape);
        second->league_state = 2;
        for (int32_t s = 0; s < second->sub_leagues.count; ++s)
            second->get_sub_league(s)->divisions.add(new DIVISION());
        std::vector<int32_t> movers;
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (const TEAM* team = database->get_team(t); team->parent_team_id == 0 && movers.size() < 10)
                movers.push_back(t);
        for (size_t k = 0; k < movers.size(); ++k)
            major->move_team(movers[k], SECOND_LEAGUE, static_cast<int32_t>(k % 2), 0);
        for (LEAGUE* league : {major, second})
            league->rules_trades_other_leagues = true;
        for (LEAGUE* league : {major, second})
            gm_world::measure_value_levels(database, league);
    }

    std::vector<LEAGUE*> top_leagues() const
    {
        std::vector<LEAGUE*> leagues;
        for (int32_t i = 0; i < database->world->leagues.count; ++i)
            if (LEAGUE* l = static_cast<LEAGUE*>(database->world->leagues.items[i]); l->parent_league_id == 0)
                leagues.push_back(l);
        return leagues;
    }
};

TEST_F(TradeSeasonTest, EveryDealTheComputerTakesMeetsItsRoutinesFloorFromEachComputerSide)
{
    struct ROW
    {
        const char* what;
        int32_t frequency;
        int32_t deadline_in_days; // from the first day
        bool winter_meetings;
        bool rebuilding_sellers;
        bool two_leagues;
        int32_t days;
        bool expect_deals;
    } rows[] = {
        {"an ordinary day", 0, 60, false, false, false, 10, false},
        {"the day before the deadline", 0, 1, false, false, false, 1, true},
        {"winter meetings", 0, -30, true, false, false, 1, false},
        {"frequency -2", -2, 2, false, false, false, 2, false},
        {"frequency 2", 2, 1, false, false, false, 1, true},
        {"rebuilding sellers", 0, 2, false, true, false, 2, true},
        {"two leagues trading", 1, 1, false, false, true, 1, true},
    };
    int32_t all_deals = 0;
    for (const ROW& row : rows)
    {
        build_world(2011, row.two_leagues);
        database->world->ai_trading_frequency = row.frequency;
        if (row.rebuilding_sellers)
            for (int32_t t = 1; t <= database->teams.count; ++t)
                if (TEAM* team = database->get_team(t); team->parent_team_id == 0 && t % 3 == 0)
                {
                    team->team_focus = 2;
                    team->record.pct = 0.38;
                    team->finances.market = 3;
                    // Its veterans are on the block.
                    for (int32_t id : team->active_roster)
                        if (PLAYER* p = id != 0 ? database->get_player(id) : nullptr;
                            p != nullptr && p->age >= 29)
                            p->trade_status = 2;
                }
        for (LEAGUE* league : top_leagues())
        {
            league->trade_deadline_date = database->world->date;
            league->trade_deadline_date.add_days(row.deadline_in_days);
            league->winter_meetings = row.winter_meetings;
            if (row.winter_meetings)
                league->league_state = 4;
        }
        int32_t deals = 0;
        int32_t cross_league = 0;
        std::map<int32_t, int32_t> by_floor;
        const auto check = [&](const TRADE& deal, const TRADE_SEARCH::ACCEPT_RULES& rules, bool human)
        {
            ++deals;
            by_floor[rules.own_floor]++;
            const TEAM* a = database->get_team(deal.team_ids[0]);
            const TEAM* b = database->get_team(deal.team_ids[1]);
            cross_league += a->league_id != b->league_id ? 1 : 0;
            // As made, less the pick the proposing side may add after its own rating.
            TRADE rated = deal;
            for (int32_t& round : rated.draft_pick_rounds[0])
                round = 0;
            for (int32_t side = 0; side < (human ? 1 : 2); ++side)
            {
                const int32_t floor =
                    side == 0 ? (human ? rules.own_floor_human : rules.own_floor) : rules.partner_floor;
                const int32_t verdict = rated.evaluate(side);
                const double ratio = rated.rate_strength_ratio(side);
                EXPECT_GE(verdict, floor) << row.what << ": side " << side;
                EXPECT_GT(verdict, -6) << row.what << ": a veto passed";
                if (verdict == 5 && ratio == 1.0)
                    continue; // cash and no view worse: a clear gain whatever the ratio
                EXPECT_GE(ratio, 0.95) << row.what << ": side " << side << " gives more than 5%";
                if (floor >= 0)
                {
                    EXPECT_GT(ratio, least_ratio(floor)) << row.what << ": side " << side;
                }
                else
                {
                    EXPECT_GE(ratio, least_ratio(floor)) << row.what << ": side " << side;
                }
            }
        };
        for (int32_t day = 0; day < row.days; ++day)
        {
            for (LEAGUE* league : top_leagues())
            {
                league->days_until_deadline =
                    count_days_until_trade_deadline(database->world->date, league->trade_deadline_date);
                if (league->days_until_deadline == 0)
                    continue;
                const int32_t rounds =
                    get_trade_search_rounds(league->days_until_deadline, league->winter_meetings);
                TRADE_SEARCH search;
                search.on_deal = check;
                if (rounds > 0 && search.prepare(league->league_id))
                    for (int32_t r = 0; r < rounds; ++r)
                        search.run_round();
                league->visit_trades();
            }
            expect_invariants(false, std::string(row.what) + ", day " + std::to_string(day));
            database->world->date.add_days(1);
        }
        all_deals += deals;
        if (row.expect_deals)
        {
            EXPECT_GT(deals, 0) << row.what;
        }
        std::string floors;
        for (const auto& [floor, n] : by_floor)
            floors += " " + std::to_string(floor) + ":" + std::to_string(n);
        RecordProperty(std::string("deals, ") + row.what, std::to_string(deals) + floors);
        std::printf("%-28s %3d deals (by own floor%s), %d across leagues\n", row.what, deals, floors.c_str(),
                    cross_league);
    }
    EXPECT_GT(all_deals, 3);
}

// The same seeded day with the working memory on and off: the same stored players,
// clubs and trades afterwards, and the same next draw.
TEST_F(TradeSeasonTest, TheWorkingMemoryChangesNoDealAndNoPick)
{
    shape.organizations = 12;
    const auto run = [&](bool remember)
    {
        build_world(2012, false);
        database->world->ai_trading_frequency = 2;
        LEAGUE* major = database->get_league(1);
        major->trade_deadline_date = database->world->date;
        major->trade_deadline_date.add_days(1);
        TRADE_SEARCH::remember_by_default = remember;
        major->process_computer_trades();
        const int32_t made = static_cast<int32_t>(major->last_trade_search_candidates);
        // The winter's Rule 5 draft over everyone unprotected.
        for (int32_t i = 0; i < database->players.count; ++i)
            if (PLAYER* p = static_cast<PLAYER*>(database->players.items[i]); p->organization_id != 0)
                p->years_protected_from_rule_5 = p->id % 3 == 0 ? 99 : 0;
        RULE5_DRAFT& draft = major->rule_5_draft;
        draft.league_id = 1;
        draft.rounds = 4;
        draft.use_working_memory = remember;
        draft.set_up_order_by_record();
        draft.run_to_end();
        std::vector<uint8_t> bytes;
        for (int32_t t = 1; t <= database->teams.count; ++t)
        {
            const std::vector<uint8_t> record = bytes_of(database->get_team(t));
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            const std::vector<uint8_t> record = bytes_of(static_cast<PLAYER*>(database->players.items[i]));
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        int32_t trades = 0;
        for (int32_t i = 0; i < database->trades.count; ++i)
        {
            TRADE* trade = static_cast<TRADE*>(database->trades.items[i]);
            trades += trade->accepted ? 1 : 0;
            const std::vector<uint8_t> record = bytes_of(trade);
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        int32_t drafted = 0;
        for (int32_t i = 0; i < database->players.count; ++i)
            drafted += static_cast<PLAYER*>(database->players.items[i])->must_be_active ? 1 : 0;
        bytes.push_back(static_cast<uint8_t>(get_random_number(250)));
        EXPECT_GT(made, 0);
        EXPECT_GT(trades, 0) << "the day made no deal to compare";
        EXPECT_GT(drafted, 0) << "the draft took nobody to compare";
        return bytes;
    };
    const std::vector<uint8_t> remembered = run(true);
    const std::vector<uint8_t> plain = run(false);
    EXPECT_TRUE(remembered == plain);
}
// The budgets the search keeps between its deals are those a fresh look gives, at every
// deal it takes: each deal made moves salaries between two clubs and must let go of what
// the search knew of their money.
TEST_F(TradeSeasonTest, TheBudgetsKeptBetweenDealsAreTheClubsBudgetsAtEveryDeal)
{
    build_world(2012, false);
    database->world->ai_trading_frequency = 2;
    LEAGUE* major = database->get_league(1);
    major->rules_financials = true;
    TRADE_SEARCH search;
    int32_t deals = 0;
    int32_t budgets_seen = 0;
    search.on_deal = [&](const TRADE&, const TRADE_SEARCH::ACCEPT_RULES&, bool)
    {
        ++deals;
        for (const auto& [team_id, budget] : search.get_kept_budgets().known)
        {
            TEAM* team = database->get_team(team_id);
            // The fresh look rebuilds the club's player list, which the search reads.
            const std::vector<void*> list(team->player_list.items,
                                          team->player_list.items + team->player_list.count);
            EXPECT_EQ(budget, team->compute_available_budget(nullptr, true))
                << "club " << team_id << " deal " << deals;
            team->player_list.clear();
            for (void* player : list)
                team->player_list.add(player);
            ++budgets_seen;
        }
    };
    ASSERT_TRUE(search.prepare(1));
    for (int32_t round = 0; round < 20; ++round)
        search.run_round();
    EXPECT_GT(search.trades_made, 2);
    EXPECT_GT(budgets_seen, deals);
}

// Random deals of one to three players a side, with cash, over clubs whose budgets and
// salary cap sit close to their payrolls: a keeper of budgets, which works each deal out
// from the organisations it keeps, answers as the full check does and leaves each club's
// player list as the full check leaves it. Between batches a player is released, signed,
// given a new salary or put on the active roster, and the keeper cleared as the search
// clears it; a keeper left uncleared would answer from the old organisation.
TEST_F(TradeSeasonTest, KeptOrganisationsAffordDealsAsTheFullCheck)
{
    shape.organizations = 12;
    build_world(2013, false);
    LEAGUE* major = database->get_league(1);
    major->rules_financials = true;
    std::mt19937 random(2013);
    std::vector<TEAM*> clubs;
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (TEAM* team = database->get_team(t); team != nullptr && team->parent_team_id == 0)
            clubs.push_back(team);
    for (TEAM* team : clubs)
    {
        const int32_t payroll = team->compute_payroll(true);
        team->finances.budget = payroll + static_cast<int32_t>(random() % 4000000) - 2000000;
        team->finances.cash = static_cast<int32_t>(random() % 3000000);
    }
    major->rules_salary_cap = clubs[0]->compute_payroll(true) + 1000000;
    const auto organization_of = [](TEAM* team)
    {
        team->build_organization_player_list();
        return std::vector<void*>(team->player_list.items, team->player_list.items + team->player_list.count);
    };
    const auto list_of = [](const TEAM* team)
    { return std::vector<void*>(team->player_list.items, team->player_list.items + team->player_list.count); };
    TRADE_BUDGETS_BEFORE kept;
    int32_t affordable = 0;
    int32_t refused = 0;
    for (int32_t batch = 0; batch < 8; ++batch)
    {
        for (int32_t k = 0; k < 40; ++k)
        {
            TEAM* sides[2] = {clubs[random() % clubs.size()], clubs[random() % clubs.size()]};
            if (sides[0] == sides[1])
                continue;
            TRADE trade(sides[0]->team_id, sides[1]->team_id);
            for (int32_t side = 0; side < 2; ++side)
            {
                const std::vector<void*> players = organization_of(sides[side]);
                const int32_t n = 1 + static_cast<int32_t>(random() % 3);
                for (int32_t i = 0; i < n && !players.empty(); ++i)
                {
                    const PLAYER* p = static_cast<const PLAYER*>(players[random() % players.size()]);
                    if (!trade.lists_player(p->id))
                        trade.player_ids[side][i] = p->id;
                }
                if (random() % 3 == 0)
                    trade.cash[side] = static_cast<int32_t>(random() % 2000000);
            }
            for (int32_t side = 0; side < 2; ++side)
            {
                TEAM* team = sides[side];
                const bool full = trade.can_afford(side);
                const std::vector<void*> full_list = list_of(team);
                const bool from_kept = trade.can_afford(side, &kept);
                ASSERT_EQ(from_kept, full) << "batch " << batch << " deal " << k << " side " << side;
                ASSERT_EQ(list_of(team), full_list);
                (full ? affordable : refused) += 1;
            }
        }
        // The day goes on: one club's organisation changes in one of four ways.
        TEAM* team = clubs[random() % clubs.size()];
        const std::vector<void*> players = organization_of(team);
        PLAYER* p = static_cast<PLAYER*>(players[random() % players.size()]);
        switch (batch % 4)
        {
        case 0:
            team->remove_player_from_organization(p, true, false);
            break;
        case 1:
            for (int32_t i = 0; i < database->players.count; ++i)
                if (PLAYER* free = static_cast<PLAYER*>(database->players.items[i]);
                    free->organization_id == 0 && free->free_agent && team->add_player_to_roster(free))
                {
                    free->contract.is_major = 1;
                    free->contract.years = 2;
                    free->contract.current_year = 0;
                    free->contract.salary0 = 9000000;
                    break;
                }
            break;
        case 2:
            p->contract.is_major = 1;
            p->contract.years = 1;
            p->contract.current_year = 0;
            p->contract.salary0 = 12000000;
            break;
        default:
            p->contract.is_major = 0;
            team->add_player_to_roster(p);
            break;
        }
        kept.clear();
    }
    EXPECT_GT(affordable, 20);
    EXPECT_GT(refused, 20);
}

// Between runs the user may delete a player on the list or change a player's position
// in any club; a run that follows, and single picks made in between, must list and take
// the same players as the draft that rebuilds and judges everything on every pick.
TEST_F(TradeSeasonTest, ARule5DraftChangedBetweenItsRunsListsAndTakesAsThePlainDraft)
{
    shape.organizations = 12;
    const auto run = [&](bool remember)
    {
        build_world(2013, false);
        for (int32_t i = 0; i < database->players.count; ++i)
            if (PLAYER* p = static_cast<PLAYER*>(database->players.items[i]); p->organization_id != 0)
                p->years_protected_from_rule_5 = p->id % 3 == 0 ? 99 : 0;
        RULE5_DRAFT& draft = database->get_league(1)->rule_5_draft;
        draft.league_id = 1;
        draft.rounds = 5;
        draft.use_working_memory = remember;
        draft.set_up_order_by_record();
        std::vector<int32_t> seen; // the list after each step, then who went where
        const auto note_list = [&]
        {
            std::vector<int32_t> ids;
            for (int32_t i = 0; i < draft.eligible.count; ++i)
                ids.push_back(static_cast<const PLAYER*>(draft.eligible.items[i])->id);
            std::sort(ids.begin(), ids.end());
            seen.push_back(-1);
            seen.insert(seen.end(), ids.begin(), ids.end());
        };
        draft.run_until_round_end();
        note_list();
        EXPECT_FALSE(draft.finished);
        // The best two listed hitters: the first is deleted; after a pick the second,
        // an outfielder, is made a catcher.
        std::vector<PLAYER*> hitters;
        for (int32_t i = 0; i < draft.eligible.count; ++i)
            if (PLAYER* p = static_cast<PLAYER*>(draft.eligible.items[i]);
                p->position >= 7 && p->position <= 9)
                hitters.push_back(p);
        std::sort(hitters.begin(), hitters.end(),
                  [](const PLAYER* a, const PLAYER* b)
                  { return a->values.overall_value > b->values.overall_value; });
        if (hitters.size() < 2)
        {
            ADD_FAILURE() << "fewer than two outfielders left on the list";
            return seen;
        }
        database->delete_player(hitters[0]);
        note_list();
        draft.make_next_pick();
        note_list();
        hitters[1]->position = 2;
        for (int32_t k = 0; k < 3 && !draft.finished; ++k)
        {
            draft.make_next_pick();
            note_list();
        }
        draft.run_to_end();
        note_list();
        EXPECT_TRUE(draft.finished);
        for (int32_t i = 0; i < database->players.count; ++i)
            if (const PLAYER* p = static_cast<const PLAYER*>(database->players.items[i]))
                for (const int32_t value :
                     {p->id, p->organization_id, static_cast<int32_t>(p->must_be_active)})
                    seen.push_back(value);
        return seen;
    };
    const std::vector<int32_t> remembered = run(true);
    const std::vector<int32_t> plain = run(false);
    EXPECT_TRUE(remembered == plain);
}
} // namespace trade_search_plausibility_test
