// Roster fills with generated players, and the league's list of eligible free agents,
// over the organisation fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/database/person_name.h"
#include "model/generation/rating_generation.h"
#include "model/players/contract_offer.h"
#include "model/teams/team_gm_hooks.h"
#include "model/teams/team_keep_shares.h"
#include "model/teams/team_opening_day_roster.h"
#include "model/teams/team_signing_need.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/playoff_fixture.h"
#include "tests/model/fixtures/home_nation.h"
#include "tests/model/teams/organization_fixture.h"
#include "util/random_numbers.h"

namespace
{
using organization_fixture::OrganizationTest;

// The man turned the club's offer down with a grudge: he refuses every offer of it.
bool hold_grudge(PLAYER* player, int32_t team_id)
{
    CONTRACT_OFFER* refused = player->get_or_create_offer(team_id, CONTRACT_OFFER_NEW_CONTRACT);
    if (refused == nullptr)
        return false;
    refused->submitted = 1;
    refused->answered = 1;
    refused->reply_code = 8;
    return true;
}

class RECORDING_GM_HOOKS final : public TEAM_GM_HOOKS
{
  public:
    std::vector<int32_t> runs;
    void run_computer_manager(TEAM* team, bool respect_settings, bool light) override
    {
        EXPECT_TRUE(respect_settings);
        EXPECT_FALSE(light);
        runs.push_back(team->team_id);
    }
};

class FreeAgentSigningsTest : public OrganizationTest
{
  protected:
    RECORDING_GM_HOOKS gm_hooks;

    void SetUp() override
    {
        OrganizationTest::SetUp();
        seed_random_generator(20100615);
        reset_generation_tier();
        install_team_gm_hooks(&gm_hooks);
        ASSERT_NE(database->add_first_name("Ned"), nullptr);
        ASSERT_NE(database->add_last_name("Stone"), nullptr);
        ASSERT_NE(database->add_nick_name("Ace"), nullptr);
        test_world::add_home_nation(database->world, 1000);
        for (int32_t id = 1; id <= 3; ++id)
            league(id)->nation_id = 1;
    }

    void TearDown() override
    {
        install_team_gm_hooks(nullptr);
        reset_generation_tier();
        reset_random_generator();
        OrganizationTest::TearDown();
    }

    void empty_roster(TEAM* team)
    {
        for (int32_t id : team->roster)
            if (id != 0)
                team->remove_player_from_organization(database->get_player(id), true, false);
    }

    // Every player of the club's roster on its active roster too.
    void activate_whole_roster(TEAM* team)
    {
        for (int32_t id : team->roster)
            if (id != 0 && !team->is_on_active_roster(id))
                team->add_to_active_roster(database->get_player(id));
    }

    std::map<int32_t, int32_t> positions_of(const TEAM* team) const
    {
        std::map<int32_t, int32_t> counts;
        for (int32_t id : team->roster)
            if (id != 0)
                ++counts[database->get_player(id)->position];
        return counts;
    }
};

TEST_F(FreeAgentSigningsTest, EmptyRosterIsFilledInTheActiveRosterShape)
{
    empty_roster(rival);
    ASSERT_EQ(rival->count_roster(), 0);
    rival->fill_roster_with_generated_players();

    // 25 places without the designated hitter: 12 pitchers, two catchers, one of every
    // other fielder and two extra infielders and outfielders.
    EXPECT_EQ(rival->count_roster(), 25);
    const std::map<int32_t, int32_t> counts = positions_of(rival);
    EXPECT_EQ(counts.at(1), 12);
    EXPECT_EQ(counts.at(2), 2);
    int32_t infielders = 0;
    int32_t outfielders = 0;
    for (int32_t position = 3; position <= 9; ++position)
    {
        EXPECT_GE(counts.count(position) ? counts.at(position) : 0, 1) << position;
        (position <= 6 ? infielders : outfielders) += counts.count(position) ? counts.at(position) : 0;
    }
    EXPECT_EQ(infielders, 6);
    EXPECT_EQ(outfielders, 5);
    for (int32_t id : rival->roster)
        if (id != 0)
        {
            const PLAYER* player = database->get_player(id);
            EXPECT_EQ(player->team_id, rival->team_id);
            EXPECT_FALSE(player->free_agent);
        }
    EXPECT_EQ(gm_hooks.runs, std::vector<int32_t>{rival->team_id});
    expect_invariants(false, "generated fill");

    // A full roster gets nobody more.
    rival->fill_roster_with_generated_players();
    EXPECT_EQ(rival->count_roster(), 25);
}

// Without a fake the fill hands over to the club's own daily run, which puts the new
// players on the active roster.
TEST_F(FreeAgentSigningsTest, FillStartsTheDailyRunByDefault)
{
    install_team_gm_hooks(nullptr);
    empty_roster(rival);
    rival->fill_roster_with_generated_players();
    EXPECT_EQ(rival->count_roster(), 25);
    EXPECT_EQ(rival->count_active_roster(), 25);
    expect_invariants(false, "generated fill with the daily run");
}

TEST_F(FreeAgentSigningsTest, PartlyFilledRosterGetsOnlyTheOpenPlaces)
{
    // The rival keeps its five players; with the designated hitter 20 more come.
    league(1)->rules_active_roster_limit = 0; // read as 25
    const std::map<int32_t, int32_t> before = positions_of(rival);
    rival->fill_roster_with_generated_players();
    EXPECT_EQ(rival->count_roster(), 25);
    const std::map<int32_t, int32_t> after = positions_of(rival);
    for (const auto& [position, count] : before)
        EXPECT_GE(after.at(position), count);
    expect_invariants(false, "partial fill");
}

// A club of 25 with three of them on the disabled list and nobody else to call up opens
// with three new players on its active roster, the injured kept on their list; a league
// that blocks fictional players and a club its manager runs are left as they are.
TEST_F(FreeAgentSigningsTest, AShortActiveRosterIsCompletedFromOutside)
{
    struct CASE
    {
        const char* what;
        bool blocked, human;
        int32_t active_after;
    } cases[] = {{"computer club", false, false, 25}, {"fictional players blocked", true, false, 22},
                 {"manager's club", false, true, 22}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        league(1)->rules_active_roster_limit = 25;
        league(1)->historical_league = c.blocked;
        league(1)->rules_block_fictional_players = c.blocked;
        rival->human_team = c.human ? 1 : 0;
        empty_roster(rival);
        rival->fill_roster_with_generated_players();
        activate_whole_roster(rival);
        ASSERT_EQ(rival->count_active_roster(), 25);
        std::vector<int32_t> injured;
        for (int32_t id : rival->active_roster)
            if (id != 0 && injured.size() < 3)
                injured.push_back(id);
        for (int32_t id : injured)
            ASSERT_TRUE(rival->place_on_disabled_list(database->get_player(id), false));
        ASSERT_EQ(rival->count_active_roster(), 22);

        EXPECT_EQ(complete_short_active_roster(*rival), c.active_after == 25);
        EXPECT_EQ(rival->count_active_roster(), c.active_after);
        for (int32_t id : injured)
        {
            EXPECT_FALSE(rival->is_on_active_roster(id));
            EXPECT_TRUE(database->get_player(id)->is_on_dl);
        }
        // Once full, or where nothing may join, a second call takes no one.
        EXPECT_FALSE(complete_short_active_roster(*rival));
        expect_invariants(false, c.what);
    }
}

TEST_F(FreeAgentSigningsTest, EligibleFreeAgentsAreOrderedByValueThenId)
{
    PLAYER* low = add_free_agent(6);
    PLAYER* high = add_free_agent(2);
    PLAYER* tie = add_free_agent(1);
    PLAYER* waiting = add_free_agent(3);
    PLAYER* hidden = add_free_agent(4);
    low->values.overall_value = 100;
    high->values.overall_value = 300;
    tie->values.overall_value = 100;
    waiting->values.overall_value = 500;
    waiting->free_agent_wait_days = 3;
    hidden->values.overall_value = 500;
    hidden->hidden = 1;
    LEAGUE* major = league(1);
    major->get_eligible_free_agents(nullptr);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < major->free_agents.count; ++i)
        ids.push_back(static_cast<PLAYER*>(major->free_agents.items[i])->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{high->id, tie->id, low->id}));
    EXPECT_EQ(high->best_position_work, high->get_best_position());
}
// Each bar alone keeps the best free agent off the list; without it he leads it.
TEST_F(FreeAgentSigningsTest, EachBarAloneKeepsAFreeAgentOffTheList)
{
    const std::vector<std::pair<const char*, void (*)(PLAYER*)>> bars = {
        {"none", [](PLAYER*) {}},
        {"under contract", [](PLAYER* p) { p->free_agent = 0; }},
        {"retired", [](PLAYER* p) { p->retired = 1; }},
        {"deleted", [](PLAYER* p) { p->deleted = 1; }},
        {"temporary", [](PLAYER* p) { p->temporary_player = 1; }},
        {"draft eligible", [](PLAYER* p) { p->draft_eligible = 1; }},
        {"hidden", [](PLAYER* p) { p->hidden = 1; }},
        {"waiting", [](PLAYER* p) { p->free_agent_wait_days = 1; }},
        {"career ended", [](PLAYER* p) { p->injury_career_ending = 1; }},
    };
    PLAYER* other = add_free_agent(6);
    other->values.overall_value = 100;
    PLAYER* best = add_free_agent(4);
    LEAGUE* major = league(1);
    for (const auto& [name, bar] : bars)
    {
        SCOPED_TRACE(name);
        best->values.overall_value = 900;
        bar(best);
        major->get_eligible_free_agents(nullptr);
        ASSERT_GE(major->free_agents.count, 1);
        const bool barred = std::string(name) != "none";
        EXPECT_EQ(major->free_agents.items[0] == best, !barred);
        EXPECT_EQ(major->free_agents.count, barred ? 1 : 2);
        best->free_agent = 1;
        best->retired = 0;
        best->deleted = 0;
        best->temporary_player = 0;
        best->draft_eligible = 0;
        best->hidden = 0;
        best->free_agent_wait_days = 0;
        best->injury_career_ending = 0;
    }
}

TEST_F(FreeAgentSigningsTest, ProspectsSignMinorLeagueDealsOnlyWhenYoungAndGoodEnough)
{
    LEAGUE* major = league(1);
    for (int16_t& level : major->position_value_avg)
        level = 100;
    PLAYER* prospect = add_free_agent(6);
    prospect->age = 21;
    prospect->values.talent_value = 400;
    PLAYER* too_old = add_free_agent(6);
    too_old->age = 27;
    too_old->values.talent_value = 400;
    PLAYER* short_of_level = add_free_agent(6);
    short_of_level->age = 21;
    short_of_level->values.talent_value = 99;
    major->get_eligible_free_agents(nullptr);

    // Each day's draw against his liking for the club decides; within a season of days
    // he signs.
    bool signed_any = false;
    for (int32_t day = 0; day < 200 && prospect->free_agent; ++day)
        signed_any = top->sign_minor_league_prospects() || signed_any;
    EXPECT_TRUE(signed_any);
    EXPECT_FALSE(prospect->free_agent);
    EXPECT_EQ(prospect->organization_id, top->team_id);
    EXPECT_EQ(prospect->contract.years, 1);
    EXPECT_EQ(prospect->contract.is_major, 0);
    EXPECT_TRUE(too_old->free_agent);
    EXPECT_TRUE(short_of_level->free_agent);
    expect_invariants(false, "prospect signing");

    // Affiliates and clubs whose signings a human makes sign nobody.
    EXPECT_FALSE(high_a->sign_minor_league_prospects());
}
// The rival club has five players: a roster in need. Without finances the computer
// signs the free agents its simulated roster takes, outright, to one-year minor league
// terms.
TEST_F(FreeAgentSigningsTest, ANeedySignsOutrightWithoutFinances)
{
    LEAGUE* major = league(1);
    major->rules_financials = false;
    std::vector<PLAYER*> agents;
    for (int32_t position : {2, 3, 1, 1, 6, 8})
        agents.push_back(add_free_agent(position));
    major->get_eligible_free_agents(nullptr);
    ASSERT_EQ(major->free_agents.count, 6);

    EXPECT_TRUE(rival->sign_needed_free_agents());
    for (PLAYER* player : agents)
    {
        EXPECT_EQ(player->free_agent, 0) << player->id;
        EXPECT_EQ(player->team_id, rival->team_id) << player->id;
        EXPECT_EQ(player->contract.years, 1);
        EXPECT_EQ(player->contract.is_major, 0);
    }
    expect_invariants(false, "needed signings");
}

// A club in need signs a free agent only on terms it can offer: with money to spare any
// it could sign, short of money only those who take minor league terms; never one who
// holds a grudge against it (he turned its offer down for good).
TEST_F(FreeAgentSigningsTest, ANeedySignsOnlyOnTermsItCanOfferAndNoneWithAGrudge)
{
    struct CASE
    {
        const char* name;
        int32_t budget; // the money without finances is 10 million: short from 200 million
        bool star_signs;
    } const cases[] = {
        {"money to spare", 0, true},
        {"short of money", 400000000, false},
    };
    LEAGUE* major = league(1);
    major->rules_financials = false;
    for (int16_t& level : major->position_value_avg)
        level = 100;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        rival->finances.budget = c.budget;
        PLAYER* cheap = add_free_agent(2); // takes minor league terms
        cheap->values.overall_value = 10;
        PLAYER* star = add_free_agent(6); // too good for them
        star->values.overall_value = 200;
        PLAYER* grudge = add_free_agent(8);
        grudge->values.overall_value = 10;
        ASSERT_TRUE(hold_grudge(grudge, rival->team_id));
        ASSERT_TRUE(grudge->refuses_offers_from(rival->team_id));
        ASSERT_TRUE(cheap->would_accept_minor_league_contract(rival->team_id, true));
        ASSERT_FALSE(star->would_accept_minor_league_contract(rival->team_id, true));
        major->get_eligible_free_agents(nullptr);

        EXPECT_TRUE(rival->sign_needed_free_agents());
        EXPECT_EQ(cheap->team_id, rival->team_id);
        EXPECT_EQ(star->team_id == rival->team_id, c.star_signs);
        EXPECT_TRUE(grudge->free_agent);
        for (PLAYER* signed_one : {cheap, star})
            if (signed_one->team_id == rival->team_id)
                rival->remove_player_from_organization(signed_one, true, false);
    }
}

// The terms hold whatever a free agent's judged values hold: his own values (as a walk
// of another club leaves them) or another pass's figures. Short of money, a club in need
// signs the one who takes minor league terms, and neither one with a grudge, one too good
// for those terms nor one the league's rules keep from the club; the judged values of
// those it passed over stay as they were.
TEST_F(FreeAgentSigningsTest, ANeedyHoldsEveryFreeAgentToTheTermsWhateverHisJudgedValues)
{
    struct CASE
    {
        const char* name;
        bool judged_as_own;
    } const cases[] = {
        {"judged as his own", true},
        {"judged by another pass", false},
    };
    LEAGUE* major = league(1);
    major->rules_financials = false;
    // Natives of the club's own nation only.
    major->rules_foreigner_limit = -1;
    major->rules_foreigner_limit_by_team = 1;
    rival->nation_id = 1;
    for (int16_t& level : major->position_value_avg)
        level = 100;
    rival->finances.budget = 400000000; // short of money: minor league terms only
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        PLAYER* fit = add_free_agent(2);
        fit->values.overall_value = 10;
        PLAYER* star = add_free_agent(6);
        star->values.overall_value = 200;
        PLAYER* grudge = add_free_agent(8);
        grudge->values.overall_value = 10;
        ASSERT_TRUE(hold_grudge(grudge, rival->team_id));
        PLAYER* foreigner = add_free_agent(4);
        foreigner->values.overall_value = 10;
        const std::vector<PLAYER*> barred = {star, grudge, foreigner};
        // Ahead of them on the list, a roster's worth of better men out for the season.
        std::vector<PLAYER*> injured;
        for (int32_t i = 0; i < team_keep_shares::planned_roster_size(major); ++i)
        {
            injured.push_back(add_free_agent(3));
            injured.back()->values.overall_value = 300;
            injured.back()->injury_left = 100;
        }
        for (PLAYER* player : {fit, star, grudge, foreigner})
        {
            player->nation_id = player == foreigner ? 2 : 1;
            player->team_values = player->values;
            if (!c.judged_as_own)
            {
                player->team_values.overall_value = -1;
                player->team_values.offensive_value = -1;
                player->team_values.pitching_value = -1;
            }
        }
        ASSERT_TRUE(fit->would_accept_minor_league_contract(rival->team_id, true));
        ASSERT_FALSE(star->would_accept_minor_league_contract(rival->team_id, true));
        ASSERT_TRUE(grudge->refuses_offers_from(rival->team_id));
        ASSERT_FALSE(major->is_player_allowed(foreigner->id, rival->team_id, true));
        major->get_eligible_free_agents(nullptr);
        ASSERT_EQ(major->free_agents.count, static_cast<int32_t>(4 + injured.size()));
        std::vector<PLAYER_VALUES> judged_before;
        for (const PLAYER* player : barred)
            judged_before.push_back(player->team_values);

        EXPECT_TRUE(rival->sign_needed_free_agents());
        EXPECT_EQ(fit->team_id, rival->team_id);
        for (size_t i = 0; i < barred.size(); ++i)
        {
            EXPECT_TRUE(barred[i]->free_agent) << barred[i]->id;
            EXPECT_EQ(barred[i]->team_values.overall_value, judged_before[i].overall_value) << barred[i]->id;
            EXPECT_EQ(barred[i]->team_values.offensive_value, judged_before[i].offensive_value) << barred[i]->id;
        }
        // The next case's club has its own players and the next case's free agents only.
        rival->remove_player_from_organization(fit, true, false);
        for (PLAYER* gone : {fit, star, grudge, foreigner})
            gone->free_agent = 0;
        for (PLAYER* gone : injured)
            gone->free_agent = 0;
    }
}

// With finances a club in need signs outright the free agents who take minor league
// terms and offers the others what it offered before while its budget holds them: each
// offer it makes counts against the ones after it, before a signing and after it.
TEST_F(FreeAgentSigningsTest, ANeedyWithFinancesCountsEachOfferItMakesAgainstTheNext)
{
    constexpr int32_t ANSWERED_SALARY = 5000000; // offered again raised by 2%
    struct CASE
    {
        const char* name;
        int32_t room; // the budget beyond this season's payroll
        int32_t offers;
    } const cases[] = {
        {"room for none", ANSWERED_SALARY / 2, 0},
        {"room for one", ANSWERED_SALARY * 3 / 2, 1},
        {"room for two", ANSWERED_SALARY * 5 / 2, 2},
        {"room for all three", ANSWERED_SALARY * 4, 3},
    };
    LEAGUE* major = league(1);
    major->rules_financials = true;
    major->rules_minimum_salary = 400000;
    major->league_state = 2;
    for (int16_t& level : major->position_value_avg)
        level = 100;
    rival->human_team = 1; // no manager of its own: the computer signs, unbound by its valuation
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        PLAYER* cheap = add_free_agent(6); // takes minor league terms
        cheap->values.overall_value = 10;
        std::vector<PLAYER*> stars;
        // The walk goes by the roster's places: the catcher's offer is weighed before the
        // signing, the centre and right fielders' one after the other after it (his major
        // league contract still on his record keeps a weak one from minor league terms).
        for (const auto& [position, value] : {std::pair{2, 200}, std::pair{8, 5}, std::pair{9, 5}})
        {
            PLAYER* star = add_free_agent(position);
            star->values.overall_value = static_cast<int16_t>(value);
            star->contract.is_major = 1;
            star->contract.years = 1;
            star->contract.current_year = 0;
            star->contract.salary0 = ANSWERED_SALARY;
            CONTRACT_OFFER* answered = star->get_or_create_offer(rival->team_id, CONTRACT_OFFER_NEW_CONTRACT);
            ASSERT_NE(answered, nullptr);
            answered->is_major = 1;
            answered->years = 1;
            answered->salary0 = ANSWERED_SALARY;
            answered->submitted = 1;
            answered->answered = 1;
            answered->reply_code = 3;
            ASSERT_FALSE(star->would_accept_minor_league_contract(rival->team_id, true));
            ASSERT_FALSE(star->refuses_offers_from(rival->team_id));
            stars.push_back(star);
        }
        ASSERT_TRUE(cheap->would_accept_minor_league_contract(rival->team_id, true));
        major->get_eligible_free_agents(nullptr);
        rival->finances.cash = 0;
        rival->finances.budget = rival->compute_payroll(true) + c.room;

        EXPECT_TRUE(rival->sign_needed_free_agents());
        EXPECT_EQ(cheap->team_id, rival->team_id);
        int32_t offers = 0;
        for (PLAYER* star : stars)
        {
            EXPECT_TRUE(star->free_agent);
            offers += star->has_pending_offer_from(rival->team_id, CONTRACT_OFFER_NEW_CONTRACT) ? 1 : 0;
        }
        EXPECT_EQ(offers, c.offers);
        // The next case's club has its five players and the next case's free agents only.
        rival->remove_player_from_organization(cheap, true, false);
        for (PLAYER* gone : {cheap, stars[0], stars[1], stars[2]})
            gone->free_agent = 0;
    }
}

TEST_F(FreeAgentSigningsTest, NeededSigningsKeepToTheSeasonWindow)
{
    struct CASE
    {
        const char* name;
        uint8_t state;
        bool paired;
        bool signs;
    } const cases[] = {
        {"offseason", 4, false, false},
        {"playoffs, out", 3, false, false},
        {"playoffs, in a pairing", 3, true, true},
        {"preseason, top club", 0, false, true},
    };
    LEAGUE* major = league(1);
    major->rules_financials = false;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        major->league_state = c.state;
        free_playoff_fixture_list(&major->playoff_fixtures);
        if (c.paired)
        {
            auto* fixture = new PLAYOFF_FIXTURE();
            fixture->team_id0 = static_cast<uint32_t>(top->team_id);
            fixture->team_id1 = static_cast<uint32_t>(rival->team_id);
            major->playoff_fixtures.add(fixture);
        }
        PLAYER* agent = add_free_agent(2);
        major->get_eligible_free_agents(nullptr);
        EXPECT_EQ(rival->sign_needed_free_agents(), c.signs);
        EXPECT_EQ(agent->team_id == rival->team_id, c.signs);
    }
}

// Before the season a top club without finances signs its pick to a one-year major
// league contract.
TEST_F(FreeAgentSigningsTest, OffseasonPursuitSignsMajorLeagueTerms)
{
    LEAGUE* major = league(1);
    major->rules_financials = false;
    major->league_state = 4;
    PLAYER* catcher = add_free_agent(2);
    major->get_eligible_free_agents(nullptr);
    activate_whole_roster(rival);
    EXPECT_TRUE(rival->pursue_offseason_free_agents());
    EXPECT_EQ(catcher->team_id, rival->team_id);
    EXPECT_EQ(catcher->contract.is_major, 1);
    EXPECT_EQ(catcher->contract.years, 1);
    // An affiliate never bids.
    EXPECT_FALSE(high_a->pursue_offseason_free_agents());
}

// A free agent the club courts but may not count as its own (back from injury only well
// after the opening day, a veteran while rebuilding) is still one it could sign.
TEST_F(FreeAgentSigningsTest, OffseasonPursuitStillSignsACourtedFreeAgentItCannotCountOn)
{
    for (const bool veteran : {false, true})
    {
        SCOPED_TRACE(veteran ? "a veteran while rebuilding" : "injured past the opening day");
        LEAGUE* major = league(1);
        major->rules_financials = false;
        major->league_state = 4;
        major->start_date = database->world->date;
        PLAYER* catcher = add_free_agent(2);
        if (veteran)
        {
            catcher->age = 35;
            rival->team_focus = 2;
        }
        else
            catcher->injury_left = 20;
        CONTRACT_OFFER* offer = catcher->get_or_create_offer(rival->team_id, CONTRACT_OFFER_NEW_CONTRACT);
        ASSERT_NE(offer, nullptr);
        offer->submitted = 1;
        offer->answered = 0;
        ASSERT_TRUE(catcher->has_pending_offer_from(rival->team_id, CONTRACT_OFFER_NEW_CONTRACT));
        ASSERT_FALSE(catcher->has_best_offer_from(rival->team_id));
        major->get_eligible_free_agents(nullptr);
        activate_whole_roster(rival);
        EXPECT_TRUE(rival->pursue_offseason_free_agents());
        EXPECT_EQ(catcher->team_id, rival->team_id);
        rival->team_focus = 0;
    }
}

// In a daily signing pass the prospects' walk reads only the kept places of the list:
// every place whose free agent can pass its first test (free, talent at the level of his
// position) must be among them whatever happens in the pass: players signed, valued
// again and released while with a club, deleted, the list refilled. Without an open pass
// the walk takes the whole list.
TEST_F(FreeAgentSigningsTest, KeptProspectPlacesHoldEveryTakeablePlaceThroughAPass)
{
    using team_signing_need::prospect_places;
    LEAGUE* major = league(1);
    for (int16_t& level : major->position_value_avg)
        level = 100;
    std::vector<PLAYER*> agents;
    for (int32_t i = 0; i < 40; ++i)
    {
        PLAYER* agent = add_free_agent(1 + i % 9);
        agent->values.talent_value = static_cast<int16_t>(60 + get_random_number(60));
        agent->values.overall_value = static_cast<int16_t>(get_random_number(300));
        agents.push_back(agent);
    }
    major->get_eligible_free_agents(nullptr);
    ASSERT_EQ(major->free_agents.count, 40);
    EXPECT_EQ(prospect_places(*major), nullptr);

    auto takeable = [major]
    {
        std::vector<int32_t> places;
        for (int32_t i = 0; i < major->free_agents.count; ++i)
            if (const PLAYER* p = static_cast<const PLAYER*>(major->free_agents.items[i]);
                p != nullptr && p->free_agent &&
                p->values.talent_value >= major->position_value_avg[p->position == 1 ? p->role : p->position])
                places.push_back(i);
        return places;
    };
    int32_t events[4] = {};
    {
        const team_signing_need::SIGNING_PASS pass(*major);
        const std::vector<int32_t>* first = prospect_places(*major);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(*first, takeable()); // nobody signed yet: exactly the takeable ones
        for (int32_t step = 0; step < 300; ++step)
        {
            SCOPED_TRACE(step);
            PLAYER* agent =
                agents[static_cast<size_t>(get_random_number(static_cast<int32_t>(agents.size())) - 1)];
            const int32_t kind = get_random_number(10);
            if (kind <= 4 && agent->free_agent)
            {
                // Signed, then valued and given a role by the club.
                agent->assign_to_team(top->team_id, 0, top->league_id);
                agent->values.talent_value = static_cast<int16_t>(60 + get_random_number(60));
                agent->role = static_cast<uint8_t>(11 + get_random_number(2));
                ++events[0];
            }
            else if (kind <= 8 && !agent->free_agent)
            {
                agent->release_to_free_agency();
                ++events[1];
            }
            else if (kind == 9 && major->free_agents.count > 20 && agent->free_agent)
            {
                // Deleted: his slot goes to the next new player, and the list loses him.
                database->delete_player(agent);
                database->add_player(new PLAYER());
                agents.erase(std::find(agents.begin(), agents.end(), agent));
                ++events[2];
            }
            else if (kind == 10)
            {
                major->get_eligible_free_agents(nullptr);
                ++events[3];
            }
            const std::vector<int32_t>* kept = prospect_places(*major);
            ASSERT_NE(kept, nullptr);
            EXPECT_TRUE(std::is_sorted(kept->begin(), kept->end()));
            for (int32_t place : *kept)
                EXPECT_LT(place, major->free_agents.count);
            for (int32_t place : takeable())
                EXPECT_TRUE(std::binary_search(kept->begin(), kept->end(), place)) << place;
        }
    }
    for (int32_t count : events)
        EXPECT_GT(count, 3);
    // The pass is over: nothing is kept.
    EXPECT_EQ(prospect_places(*major), nullptr);
    EXPECT_TRUE(major->kept_prospect_places.places.empty());
}

// In a daily signing pass a club's walk for the free agents it courts reads only the kept
// places of offer holders: every place whose free agent holds an offer (and so every one a
// club of the league courts) must be among them whatever happens in the pass: offers
// made, submitted and taken back, players signed, released, deleted, the list refilled.
// Without an open pass of the list's league the walk takes the whole list.
TEST_F(FreeAgentSigningsTest, KeptOfferHolderPlacesHoldEveryCourtedPlaceThroughAPass)
{
    using team_signing_need::offer_holder_places;
    LEAGUE* major = league(1);
    std::vector<PLAYER*> agents;
    for (int32_t i = 0; i < 40; ++i)
    {
        PLAYER* agent = add_free_agent(1 + i % 9);
        agent->values.overall_value = static_cast<int16_t>(get_random_number(300));
        agents.push_back(agent);
    }
    const int32_t clubs[] = {top->team_id, rival->team_id};
    for (int32_t i = 0; i < 40; i += 7)
        agents[static_cast<size_t>(i)]->get_or_create_offer(clubs[i % 2], CONTRACT_OFFER_NEW_CONTRACT);
    major->get_eligible_free_agents(nullptr);
    ASSERT_EQ(major->free_agents.count, 40);
    EXPECT_EQ(offer_holder_places(*major), nullptr);

    auto holding = [major]
    {
        std::vector<int32_t> places;
        for (int32_t i = 0; i < major->free_agents.count; ++i)
            if (const PLAYER* p = static_cast<const PLAYER*>(major->free_agents.items[i]);
                p != nullptr && p->contract_offers.count > 0)
                places.push_back(i);
        return places;
    };
    auto courted = [&]
    {
        std::vector<int32_t> places;
        for (int32_t i = 0; i < major->free_agents.count; ++i)
            if (const PLAYER* p = static_cast<const PLAYER*>(major->free_agents.items[i]); p != nullptr)
                for (const int32_t club : clubs)
                    if (p->has_pending_offer_from(club, CONTRACT_OFFER_NEW_CONTRACT) ||
                        p->has_best_offer_from(club))
                    {
                        places.push_back(i);
                        break;
                    }
        return places;
    };
    int32_t events[6] = {};
    {
        const team_signing_need::SIGNING_PASS pass(*major);
        EXPECT_EQ(offer_holder_places(*league(2)), nullptr); // another league's list
        const std::vector<int32_t>* first = offer_holder_places(*major);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(*first, holding());
        for (int32_t step = 0; step < 400; ++step)
        {
            SCOPED_TRACE(step);
            PLAYER* agent =
                agents[static_cast<size_t>(get_random_number(static_cast<int32_t>(agents.size())) - 1)];
            const int32_t club = clubs[get_random_number(2) - 1];
            const int32_t kind = get_random_number(12);
            if (kind <= 4)
            {
                // An offer made, and mostly submitted: pending, or the best one he holds.
                CONTRACT_OFFER* offer = agent->get_or_create_offer(club, CONTRACT_OFFER_NEW_CONTRACT);
                ASSERT_NE(offer, nullptr);
                if (get_random_number(3) > 1)
                {
                    offer->submitted = 1;
                    if (get_random_number(2) == 1)
                        agent->best_contract_offer_id = offer->offer_id;
                }
                ++events[0];
            }
            else if (kind <= 6 && agent->contract_offers.count > 0)
            {
                agent->clear_contract_offers();
                ++events[1];
            }
            else if (kind <= 8 && agent->free_agent)
            {
                agent->assign_to_team(top->team_id, 0, top->league_id);
                ++events[2];
            }
            else if (kind <= 10 && !agent->free_agent)
            {
                agent->release_to_free_agency();
                ++events[3];
            }
            else if (kind == 11 && major->free_agents.count > 20 && agent->free_agent)
            {
                database->delete_player(agent);
                database->add_player(new PLAYER());
                agents.erase(std::find(agents.begin(), agents.end(), agent));
                ++events[4];
            }
            else if (kind == 12)
            {
                major->get_eligible_free_agents(nullptr);
                ++events[5];
            }
            const std::vector<int32_t>* kept = offer_holder_places(*major);
            ASSERT_NE(kept, nullptr);
            EXPECT_TRUE(std::is_sorted(kept->begin(), kept->end()));
            for (const int32_t place : *kept)
                EXPECT_LT(place, major->free_agents.count);
            for (const std::vector<int32_t>& must : {holding(), courted()})
                for (const int32_t place : must)
                    EXPECT_TRUE(std::binary_search(kept->begin(), kept->end(), place)) << place;
        }
    }
    for (const int32_t count : events)
        EXPECT_GT(count, 3);
    EXPECT_EQ(offer_holder_places(*major), nullptr); // the pass is over: nothing is kept
}

// In a signing pass an organisation's walk of a long list stops where none of the rest
// can make the selection over its own players; it signs and offers what the walk of the
// whole list (no pass open) does: with a man worth taking at the top (the men left out
// then weighed by their bound) or far down the list, with one the terms turn away, with
// none. A man of the rest still holding another pass's judged values shows that the walk
// stopped short.
TEST_F(FreeAgentSigningsTest, AWalkCutShortInAPassSignsWhatTheWholeWalkSigns)
{
    struct CASE
    {
        const char* name;
        bool star;
        bool financials; // and no money: minor league terms only
        bool star_signs;
        bool deep_pitcher; // one far down the list whom the bullpen takes
    } const cases[] = {
        {"a man to take", true, false, true, false},
        {"a man the terms turn away", true, true, false, false},
        {"nobody to take", false, false, false, false},
        {"a man to take far down the list", false, false, false, true},
    };
    constexpr int32_t DEEP = 36; // a pitcher's place (every ninth man is one)
    constexpr int32_t AGENTS = 60;
    constexpr int32_t MARKED = AGENTS - 1; // the last of the list
    struct OUTCOME
    {
        std::vector<std::pair<int32_t, int32_t>> clubs_and_offers;
        bool result = false;
        int16_t marked_judgement = 0;
    };
    // An organisation with men for every pass of its selection: half of them pitchers
    // who can start, the others at every field position.
    for (const TEAM* team : {top, high_a, low_a})
        for (int32_t id : team->roster)
            if (PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
            {
                const bool pitcher = id % 2 == 0;
                player->position = static_cast<uint8_t>(pitcher ? 1 : 2 + id / 2 % 8);
                player->role = pitcher ? 11 : 0;
                player->pitching_ratings_misc.endurance = pitcher ? 200 : 0;
            }
    auto play = [&](const CASE& c, bool in_pass)
    {
        seed_random_generator(20100616);
        LEAGUE* major = league(1);
        major->rules_financials = c.financials;
        std::vector<PLAYER*> agents;
        for (int32_t i = 0; i < AGENTS; ++i)
        {
            PLAYER* agent = add_free_agent(1 + i % 9);
            // Below every man of the club (their judged values are none), the list's order
            // apart: none of them is taken.
            const int16_t value = static_cast<int16_t>(-10 - i);
            agent->values.overall_value = value;
            agent->values.pitching_value = static_cast<int16_t>(-10 - get_random_number(50));
            agent->values.offensive_value = static_cast<int16_t>(-10 - get_random_number(50));
            agent->team_values = agent->values;
            agents.push_back(agent);
        }
        if (c.star)
        {
            agents.front()->values.overall_value = 400;
            agents.front()->values.pitching_value = 400;
            agents.front()->values.offensive_value = 400;
            agents.front()->team_values = agents.front()->values;
        }
        if (c.deep_pitcher)
        {
            agents[DEEP]->values.pitching_value = 400;
            agents[DEEP]->pitching_ratings_misc.endurance = 200;
            agents[DEEP]->team_values = agents[DEEP]->values;
        }
        agents[MARKED]->team_values.overall_value = -1; // another pass's figure
        major->get_eligible_free_agents(nullptr);
        EXPECT_EQ(major->free_agents.count, AGENTS);
        OUTCOME outcome;
        {
            std::optional<team_signing_need::SIGNING_PASS> pass;
            if (in_pass)
                pass.emplace(*major);
            outcome.result = top->sign_needed_free_agents();
        }
        for (const PLAYER* agent : agents)
            outcome.clubs_and_offers.emplace_back(agent->team_id, agent->contract_offers.count);
        outcome.marked_judgement = agents[MARKED]->team_values.overall_value;
        // The next walk's club has its own players and the next list's men only.
        for (PLAYER* agent : agents)
        {
            if (agent->team_id == top->team_id)
                top->remove_player_from_organization(agent, true, false);
            agent->clear_contract_offers();
            agent->free_agent = 0;
        }
        return outcome;
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        const OUTCOME whole = play(c, false);
        const OUTCOME cut = play(c, true);
        EXPECT_EQ(cut.result, whole.result);
        EXPECT_EQ(cut.clubs_and_offers, whole.clubs_and_offers);
        EXPECT_EQ(whole.clubs_and_offers.front().first == top->team_id, c.star_signs);
        EXPECT_EQ(whole.clubs_and_offers[DEEP].first == top->team_id, c.deep_pitcher);
        EXPECT_EQ(whole.marked_judgement, -10 - MARKED);
        EXPECT_EQ(cut.marked_judgement, -1);
    }
}

// Taking the rotation marks off a list leaves what a walk of the whole list leaves: every
// player of the list with the mark gets work 1 back, nobody else changes. In a pass only
// the players marked since the last walk are looked at; the test holds that through
// random marks on players of the list and others, other working positions written, the
// list refilled and losing a deleted player, another list, and the games where a stored
// position or a league of real roles could give the mark without the pass.
TEST_F(FreeAgentSigningsTest, TakingMarksOffLeavesWhatAWalkOfTheWholeListLeaves)
{
    using team_signing_need::give_rotation_mark;
    using team_signing_need::take_off_rotation_marks;
    LEAGUE* major = league(1);
    LEAGUE* other = league(2);
    std::vector<PLAYER*> agents;
    for (int32_t i = 0; i < 60; ++i)
    {
        PLAYER* agent = add_free_agent(1 + i % 9);
        agent->values.overall_value = static_cast<int16_t>(get_random_number(300));
        agents.push_back(agent);
    }
    std::vector<PLAYER*> everyone = agents;
    for (int32_t id : top->roster)
        if (id != 0)
            everyone.push_back(database->get_player(id));
    major->get_eligible_free_agents(nullptr);
    ASSERT_EQ(major->free_agents.count, 60);
    int32_t taken_off = 0;
    int32_t left_on = 0;
    auto check = [&](const PTRARRAY& list)
    {
        std::vector<int32_t> expected;
        for (PLAYER* player : everyone)
        {
            bool listed = false;
            for (int32_t i = 0; i < list.count; ++i)
                listed = listed || list.items[i] == player;
            const int32_t work = player->best_position_work;
            expected.push_back(listed && work == 11 ? 1 : work);
            if (work == 11)
                ++(listed ? taken_off : left_on);
        }
        take_off_rotation_marks(list);
        for (size_t k = 0; k < everyone.size(); ++k)
            EXPECT_EQ(everyone[k]->best_position_work, expected[k]) << everyone[k]->id;
    };
    for (int32_t round = 0; round < 4; ++round)
    {
        SCOPED_TRACE(round);
        // Round 2: a stored position with the rotation's code; round 3: a league of real
        // roles. Either may mark a player without the pass.
        PLAYER* odd = agents[5];
        odd->position = static_cast<uint8_t>(round == 2 ? 11 : 1);
        league(3)->historical_league = round == 3;
        league(3)->rules_roles_from_real_stats = round == 3;
        major->get_eligible_free_agents(nullptr);
        const team_signing_need::SIGNING_PASS pass(*major);
        for (int32_t step = 0; step < 200; ++step)
        {
            SCOPED_TRACE(step);
            PLAYER* player =
                everyone[static_cast<size_t>(get_random_number(static_cast<int32_t>(everyone.size())) - 1)];
            const int32_t kind = get_random_number(12);
            if (kind <= 5)
                give_rotation_mark(player);
            else if (kind <= 7)
                player->best_position_work = get_random_number(10);
            else if (kind == 8 && round >= 2)
                odd->best_position_work = round == 2 ? odd->position : 11;
            else if (kind == 9)
            {
                major->get_eligible_free_agents(nullptr);
                for (PLAYER* p : everyone)
                    if (p->best_position_work == 11 && p->free_agent)
                        p->best_position_work = 1; // as a refill's best positions leave them
            }
            else if (kind == 10 && player->free_agent && player != odd && major->free_agents.count > 40)
            {
                // Deleted: his slot goes to the next new player, and the list loses him.
                database->delete_player(player);
                database->add_player(new PLAYER());
                agents.erase(std::find(agents.begin(), agents.end(), player));
                everyone.erase(std::find(everyone.begin(), everyone.end(), player));
                continue;
            }
            else if (kind == 11 && player->free_agent && player != odd)
            {
                // One free agent signs and a player of the club is let go: the refilled
                // list is as long as before, with another player in it.
                for (PLAYER* p : everyone)
                    if (!p->free_agent && p != player)
                    {
                        p->release_to_free_agency();
                        break;
                    }
                player->assign_to_team(rival->team_id, 0, rival->league_id);
                major->get_eligible_free_agents(nullptr);
            }
            check(get_random_number(8) == 1 ? other->free_agents : major->free_agents);
        }
    }
    EXPECT_GT(taken_off, 100);
    EXPECT_GT(left_on, 50);
    league(3)->historical_league = false;
    league(3)->rules_roles_from_real_stats = false;
}

// The list's order against a sort by the comparison it was made with before (value, then
// the higher id), over random lists with many equal values, negative ones among them.
TEST_F(FreeAgentSigningsTest, EligibleListOrderIsTheComparisonSort)
{
    LEAGUE* major = league(1);
    std::vector<PLAYER*> agents;
    for (int32_t round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(round);
        for (int32_t i = 0; i < 15; ++i)
            agents.push_back(add_free_agent(1 + get_random_number(9)));
        for (PLAYER* agent : agents)
            agent->values.overall_value =
                static_cast<int16_t>(get_random_number(round % 2 == 0 ? 8 : 2000) - 400);
        major->get_eligible_free_agents(nullptr);
        std::vector<PLAYER*> expected = agents;
        std::sort(expected.begin(), expected.end(),
                  [](const PLAYER* a, const PLAYER* b)
                  {
                      return a->values.overall_value != b->values.overall_value
                                 ? a->values.overall_value > b->values.overall_value
                                 : a->id > b->id;
                  });
        ASSERT_EQ(major->free_agents.count, static_cast<int32_t>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(major->free_agents.items[i], expected[i]) << i;
    }
}
} // namespace
