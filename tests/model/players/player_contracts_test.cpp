#include <gtest/gtest.h>

#include <cstring>

#include "model/database/database.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/model/players/contract_fixture.h"

namespace player_contracts_test
{
using contract_fixture::ContractTest;

template <typename T> bool same_bytes(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Valuing a player borrows his position and role; nothing of what pages and games read
// of him may change, whatever path the valuation takes.
TEST_F(ContractTest, MarketContractLeavesTheShownPlayerAsHeWas)
{
    struct CASE
    {
        uint8_t position, role, hold;
    } cases[] = {{1, 12, 40}, {1, 13, 0}, {6, 0, 0}, {10, 0, 0}};
    for (const CASE& c : cases)
    {
        PLAYER* p = database->get_player(3);
        p->position = c.position;
        p->role = c.role;
        p->pitching_ratings_misc.hold = c.hold;
        p->shown_batting_overall.contact = 77;
        p->shown_pitching_overall.stuff = 66;
        p->batting_stats.ab = 321;
        p->pitching_stats.g = 12;
        p->fielding_stats.g = 9;
        p->update_list_status();
        const BATTING_RATINGS shown_batting = p->shown_batting_overall;
        const PITCHING_RATINGS shown_pitching = p->shown_pitching_overall;
        const FIELDING_RATINGS shown_fielding = p->shown_fielding_ratings;
        const PLAYER_CONTRACT market = calculate_market_contract(p->id, 1, false);
        (void)p->get_fatigue(false);
        EXPECT_EQ(p->position, c.position);
        EXPECT_EQ(p->role, c.role);
        EXPECT_TRUE(same_bytes(shown_batting, p->shown_batting_overall));
        EXPECT_TRUE(same_bytes(shown_pitching, p->shown_pitching_overall));
        EXPECT_TRUE(same_bytes(shown_fielding, p->shown_fielding_ratings));
        EXPECT_EQ(p->batting_stats.ab, 321);
        EXPECT_EQ(p->pitching_stats.g, 12);
        EXPECT_EQ(p->fielding_stats.g, 9);
        EXPECT_GE(market.years, 1);
        EXPECT_GE(market.salary0, static_cast<int32_t>(league(1)->rules_minimum_salary));
    }
}

// Lengths stay within ten seasons and no salary is left after the length, for players
// of every age, service time and quirk.
TEST_F(ContractTest, ContractMakersKeepTheirShape)
{
    LEAGUE* major = league(1);
    major->league_state = 4;
    for (int32_t id = 1; id <= 40; ++id)
    {
        PLAYER* p = database->get_player(id);
        p->age = static_cast<int16_t>(20 + id % 22);
        p->mlb_service_years = static_cast<uint8_t>(id % 12);
        p->values.overall_value = static_cast<int16_t>(600 + 40 * id);
        p->values.talent_value = static_cast<int16_t>(700 + 35 * id);
        p->pitching_ratings_misc.hold = id % 3 == 0 ? 50 : 0;
        for (bool own_only : {false, true})
        {
            const PLAYER_CONTRACT market = calculate_market_contract(id, 2, own_only);
            const PLAYER_CONTRACT initial = make_initial_player_contract(id, 1, own_only);
            for (const PLAYER_CONTRACT* c : {&market, &initial})
            {
                ASSERT_GE(c->years, 1) << id;
                ASSERT_LE(c->years, 10) << id;
                EXPECT_EQ(c->contract_league_id, 1) << id;
                for (int32_t k = 0; k < 10; ++k)
                {
                    if (k < c->years)
                        EXPECT_GE(c->get_salary(k), static_cast<int32_t>(major->rules_minimum_salary)) << id;
                    else
                        EXPECT_EQ(c->get_salary(k), 0) << id << " year " << k;
                }
            }
            if (major->is_pre_arbitration(id))
            {
                EXPECT_EQ(initial.years, 1 + p->hidden_value_2 % 2);
                EXPECT_EQ(initial.salary0, std::max<int32_t>(round_to_long(market.salary0 * 0.5),
                                                             static_cast<int32_t>(major->rules_minimum_salary)));
            }
        }
    }
}

TEST_F(ContractTest, RenewalIsOneYearAndNeverBelowMinimumOrEightyPercent)
{
    LEAGUE* major = league(1);
    PLAYER* p = database->get_player(5);
    p->mlb_service_years = 4;
    for (int32_t current : {0, 400000, 9000000})
    {
        p->contract.salary0 = current;
        PLAYER_CONTRACT renewal;
        renewal.no_trade = 1;
        renewal.last_year_team_option = 1;
        major->make_renewal_contract(p, &renewal);
        EXPECT_EQ(renewal.years, 1);
        EXPECT_EQ(renewal.season_year, major->season_year + 1);
        EXPECT_EQ(renewal.last_year_team_option, 0);
        EXPECT_EQ(renewal.no_trade, 0);
        EXPECT_GE(renewal.salary0, static_cast<int32_t>(major->rules_minimum_salary));
        EXPECT_GE(renewal.salary0, round_to_long(0.8 * current));
    }
}

// The share of the market salary falls only once the market salary is above a level: at
// the level itself the player keeps the share of the level below.
TEST_F(ContractTest, RenewalShareFallsOnlyAboveASalaryLevel)
{
    LEAGUE* major = league(1);
    // The fixture's player with the highest market salary, under a minimum salary low
    // enough that no share is raised to it.
    major->rules_minimum_salary = 1000;
    PLAYER* p = nullptr;
    int64_t best = 0;
    for (int32_t id = 1; id <= 40; ++id)
    {
        const int64_t salary = calculate_market_contract(id, major->league_id, true).salary0;
        if (salary > best)
        {
            best = salary;
            p = database->get_player(id);
        }
    }
    ASSERT_NE(p, nullptr);
    p->mlb_service_years = 2;
    p->contract.salary0 = 0;
    const int64_t market = calculate_market_contract(p->id, major->league_id, true).salary0;
    ASSERT_GT(market, 2 * static_cast<int64_t>(major->rules_minimum_salary));
    struct CASE
    {
        int64_t level4;
        double share;
    } cases[] = {{market, 0.60}, {market - 1, 0.55}, {market + 1, 0.60}};
    for (const CASE& c : cases)
    {
        major->rules_player_salary4 = static_cast<uint32_t>(c.level4);
        major->rules_player_salary5 = major->rules_player_salary6 = major->rules_player_salary7 =
            static_cast<uint32_t>(market + 1000000);
        PLAYER_CONTRACT renewal;
        major->make_renewal_contract(p, &renewal);
        EXPECT_EQ(renewal.salary0, round_to_long(market * c.share) + round_to_long(market * 0.03 * 2)) << c.level4;
    }
}

TEST_F(ContractTest, OfferInitDatesTheFirstSeason)
{
    PLAYER* p = database->get_player(4);
    p->contract.years = 4;
    p->contract.current_year = 1;
    struct CASE
    {
        uint8_t state, kind;
        int32_t season;
    } cases[] = {{4, CONTRACT_OFFER_NEW_CONTRACT, 2011}, {2, CONTRACT_OFFER_NEW_CONTRACT, 2010},
                 {2, CONTRACT_OFFER_EXTENSION, 2013}};
    for (const CASE& c : cases)
    {
        league(1)->league_state = c.state;
        CONTRACT_OFFER offer;
        offer.init(p->id, top->team_id, c.kind, true);
        EXPECT_EQ(offer.season_year, c.season);
        EXPECT_EQ(offer.years, 1);
        EXPECT_EQ(offer.salary0, static_cast<int32_t>(league(1)->rules_minimum_salary));
    }
}

TEST_F(ContractTest, NewSubmissionWithdrawsTheClubsEarlierOfferOnly)
{
    PLAYER* fa = add_free_agent();
    CONTRACT_OFFER* first = submit(fa, top, CONTRACT_OFFER_NEW_CONTRACT, 500000, 1);
    CONTRACT_OFFER* rivals = submit(fa, rival, CONTRACT_OFFER_NEW_CONTRACT, 500000, 1);
    CONTRACT_OFFER* second = fa->get_or_create_offer(top->team_id, CONTRACT_OFFER_NEW_CONTRACT);
    ASSERT_NE(second, first);
    fa->register_contract_offer(second);
    EXPECT_TRUE(first->withdrawn);
    EXPECT_FALSE(rivals->withdrawn);
    EXPECT_EQ(fa->contract_offers.count, 2);
    EXPECT_EQ(second->times_offered, 1);
    EXPECT_TRUE(fa->has_pending_offer_from(top->team_id, CONTRACT_OFFER_NEW_CONTRACT));
}

TEST_F(ContractTest, ValueToPlayerDiscountsLaterYearsAndClubOptions)
{
    PLAYER_CONTRACT c;
    c.years = 3;
    c.salary0 = c.salary1 = c.salary2 = 1000000;
    c.player_id = 2;
    EXPECT_EQ(c.get_value_to_player(), 2910000);
    c.last_year_team_option = 1;
    EXPECT_EQ(c.get_value_to_player(), 2160000);
    c.last_year_player_option = 1;
    EXPECT_EQ(c.get_value_to_player(), 2910000);
    c.years = 0;
    EXPECT_EQ(c.get_value_to_player(), 0);
}

TEST_F(ContractTest, PatienceWithOwnOrganisationFollowsMorale)
{
    PLAYER* p = database->get_player(2);
    p->morale = -350; // sum 150: morale 15
    EXPECT_EQ(p->calculate_morale(), 15);
    EXPECT_EQ(p->get_offer_patience(p->organization_id), 3);
    p->morale = 600;
    EXPECT_EQ(p->get_offer_patience(p->organization_id), 12);
}

TEST_F(ContractTest, EqualOffersAreAcceptedOnlyFromTheSameClub)
{
    PLAYER* fa = add_free_agent();
    CONTRACT_OFFER best;
    best.player_id = fa->id;
    best.contract_team_id = rival->team_id;
    best.years = 2;
    best.salary0 = best.salary1 = 800000;
    CONTRACT_OFFER offer = best;
    OFFER_REPLY reply;
    offer.evaluate_reply(&best, &reply);
    EXPECT_EQ(reply.reply_code, 1);
    offer.contract_team_id = top->team_id;
    offer.evaluate_reply(&best, &reply);
    EXPECT_EQ(reply.reply_code, 2);
    EXPECT_EQ(reply.reply_salary_verdict, -1);
    // A young player will not sign long and cheap.
    fa->age = 25;
    offer.years = 4;
    offer.evaluate_reply(&best, &reply);
    EXPECT_EQ(reply.reply_code, 2);
    EXPECT_EQ(reply.reply_length_wish, 2);
}

// The best offer counts only while it is a live, unwithdrawn offer of his own list.
TEST_F(ContractTest, BestOfferIdNamesOnlyALiveOfferOfThePlayer)
{
    league(1)->league_state = 4;
    enum KIND
    {
        WITHDRAWN,
        OTHER_PLAYERS,
        NOT_IN_LIST,
        MISSING_SLOT
    };
    for (KIND kind : {WITHDRAWN, OTHER_PLAYERS, NOT_IN_LIST, MISSING_SLOT})
    {
        PLAYER* fa = add_free_agent();
        PLAYER* other = add_free_agent();
        CONTRACT_OFFER* offer = submit(fa, top, CONTRACT_OFFER_NEW_CONTRACT, 500000, 1);
        CONTRACT_OFFER* others = submit(other, top, CONTRACT_OFFER_NEW_CONTRACT, 500000, 1);
        fa->best_contract_offer_id = offer->offer_id;
        if (kind == WITHDRAWN)
            offer->withdrawn = 1;
        else if (kind == OTHER_PLAYERS)
            fa->best_contract_offer_id = others->offer_id;
        else if (kind == NOT_IN_LIST)
            fa->contract_offers.clear();
        else
            fa->best_contract_offer_id = database->contract_offers.count + 5;
        EXPECT_EQ(fa->get_best_contract_offer(), nullptr) << kind;
        fa->handle_contract_events();
        EXPECT_EQ(fa->best_contract_offer_id, 0) << kind;
        EXPECT_TRUE(fa->free_agent) << kind;
    }
}

TEST_F(ContractTest, OfferOfARemovedClubIsWithdrawn)
{
    PLAYER* fa = add_free_agent();
    CONTRACT_OFFER* offer = submit(fa, rival, CONTRACT_OFFER_NEW_CONTRACT, 500000, 1);
    fa->best_contract_offer_id = offer->offer_id;
    rival->deleted = 1;
    fa->handle_contract_events();
    EXPECT_TRUE(offer->withdrawn);
    EXPECT_EQ(fa->contract_offers.count, 0);
    EXPECT_EQ(fa->best_contract_offer_id, 0);
    EXPECT_TRUE(fa->free_agent);
}

TEST_F(ContractTest, UnderContractHeLosesNewContractOffers)
{
    PLAYER* p = database->get_player(6);
    p->free_agent = 0;
    CONTRACT_OFFER* offer = submit(p, rival, CONTRACT_OFFER_NEW_CONTRACT, 500000, 1);
    p->handle_contract_events();
    EXPECT_TRUE(offer->withdrawn);
    EXPECT_EQ(p->contract_offers.count, 0);
}

TEST_F(ContractTest, RegularSeasonFreeAgentAcceptsAndSignsTheSameDay)
{
    PLAYER* fa = add_free_agent();
    CONTRACT_OFFER* offer = submit(fa, rival, CONTRACT_OFFER_NEW_CONTRACT, 700000, 2);
    player_news.mails.clear();
    fa->handle_contract_events();
    EXPECT_EQ(offer->reply_code, 1);
    EXPECT_FALSE(fa->free_agent);
    EXPECT_EQ(fa->team_id, rival->team_id);
    EXPECT_EQ(fa->contract.years, 2);
    EXPECT_EQ(fa->contract.salary1, 700000);
    EXPECT_EQ(fa->contract.salary2, 0);
    EXPECT_EQ(fa->signing_hold_days, 90);
    EXPECT_EQ(fa->best_contract_offer_id, 0);
    EXPECT_EQ(fa->contract_offers.count, 0);
    EXPECT_TRUE(offer->withdrawn);
    for (const std::string& mail : player_news.mails)
        EXPECT_NE(mail.rfind("reply", 0), 0u) << mail;
}

// In the off-season an offer waits at least a day past its first and is answered by
// the end of its waiting time; the free agent then signs only after his own.
TEST_F(ContractTest, OffSeasonOffersAreAnsweredOnTheirDays)
{
    league(1)->league_state = 4;
    for (uint32_t seed = 1; seed <= 12; ++seed)
    {
        seed_random_generator(seed);
        PLAYER* fa = add_free_agent();
        const int32_t c = fa->get_ability_class();
        CONTRACT_OFFER* offer = submit(fa, rival, CONTRACT_OFFER_NEW_CONTRACT, 700000, 1);
        int32_t answered_on = -1;
        int32_t signed_on = -1;
        for (int32_t day = 0; day <= 40 && signed_on < 0; ++day)
        {
            fa->handle_contract_events();
            if (answered_on < 0 && offer->answered)
                answered_on = day;
            if (!fa->free_agent)
                signed_on = day;
            next_day();
        }
        EXPECT_GE(answered_on, 2) << seed;
        EXPECT_LE(answered_on, 3 + 2 * c) << seed;
        EXPECT_GT(signed_on, fa->personality_greed / 10 + 2 + 2 * c) << seed;
        database->world->date.set_date_and_time(15, 6, 2010, 12, 0, 0);
    }
}

TEST_F(ContractTest, ExtensionIsSignedAtOnceAndDropsOptions)
{
    PLAYER* p = database->get_player(7);
    p->contract.years = 2;
    p->contract.current_year = 1;
    p->contract.salary0 = p->contract.salary1 = 500000;
    p->contract.last_year_team_option = 1;
    CONTRACT_OFFER* offer = p->get_or_create_offer(top->team_id, CONTRACT_OFFER_EXTENSION);
    static_cast<PLAYER_CONTRACT&>(*offer) = p->make_contract_offer_for_team(top->team_id);
    offer->offer_kind = CONTRACT_OFFER_EXTENSION;
    offer->player_id = p->id;
    offer->contract_team_id = top->team_id;
    for (int32_t k = 0; k < offer->years; ++k)
        offer->set_salary(k, offer->get_salary(k) * 2);
    p->register_contract_offer(offer);
    for (int32_t day = 0; day < 10 && p->contract_extension.years == 0; ++day)
    {
        p->handle_contract_events();
        next_day();
    }
    ASSERT_GE(p->contract_extension.years, 1);
    EXPECT_EQ(p->contract.last_year_team_option, 0);
    EXPECT_EQ(p->contract_offers.count, 0);
    EXPECT_EQ(p->best_contract_offer_id, 0);
}

TEST_F(ContractTest, WillingnessJudgements)
{
    PLAYER* p = database->get_player(8);
    p->contract.is_major = 1;
    p->contract.years = 3;
    p->contract.salary0 = 2000000;
    p->personality_loyalty = 60;
    p->mlb_service_years = 9;
    EXPECT_TRUE(p->refuses_demotion(0));
    league(1)->rules_refuse_assignment_disabled = true;
    EXPECT_FALSE(p->refuses_demotion(0));
    EXPECT_FALSE(p->would_accept_minor_league_contract(top->team_id, true));

    PLAYER* fa = add_free_agent();
    fa->last_team_id = rival->team_id; // a top club
    fa->contract.clear();
    fa->contract.is_major = 0;
    league(1)->position_value_avg[6] = 1000;
    fa->values.overall_value = 300; // below half the threshold
    EXPECT_FALSE(fa->would_accept_minor_league_contract(top->team_id, false));
    EXPECT_TRUE(fa->would_accept_minor_league_contract(top->team_id, true));
    fa->values.overall_value = 800; // at 0.8 of it he never takes a minor league deal
    EXPECT_FALSE(fa->would_accept_minor_league_contract(top->team_id, true));

    // In the last year of his contract with morale 19 he tests free agency.
    PLAYER* veteran = database->get_player(9);
    veteran->contract.is_major = 1;
    veteran->contract.years = 3;
    veteran->contract.current_year = 2;
    veteran->contract_extension.years = 0;
    veteran->mlb_service_years = 7;
    veteran->morale = -310; // sum 190: morale 19
    EXPECT_TRUE(veteran->will_test_free_agency(top->team_id));
    veteran->contract_extension.years = 2;
    EXPECT_FALSE(veteran->will_test_free_agency(top->team_id));
}
} // namespace player_contracts_test
