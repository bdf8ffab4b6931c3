// The computer general manager's daily run over the scripted organisation: the size and
// make-up of the rebuilt active roster, the clubs it leaves alone, the players it
// waives or releases on the way down, with 0, 1 and 3 affiliates; and the run-out
// designations and minimum contracts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/people/human_manager.h"
#include "model/players/player_contract.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/model/teams/team_gm_fixture.h"

namespace
{
using team_gm_fixture::TeamGmTest;

// A case's label as a test name: its letters and digits.
std::string case_name(const char* label)
{
    std::string name;
    for (const char* p = label; *p != 0; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
    return name;
}

struct QUOTA_CASE
{
    const char* label;
    bool designated_hitter;
    int16_t use_of_relievers;
    int16_t pitcher_endurance;
    uint8_t league_state;
    bool affiliate_in_season; // one affiliate's league already plays its regular season
    int32_t active_size;
    int32_t pitchers; // -1: not checked
};

class ComputerManagerTest : public TeamGmTest
{
  protected:
    TEAM* third = nullptr; // a third affiliate, used in the three-affiliate runs

    // Sends the fixture's players to free agency, so each case builds its own club.
    void empty_organization()
    {
        for (TEAM* team : {top, high_a, low_a})
        {
            for (int32_t id : team->roster)
                if (PLAYER* p = id != 0 ? database->get_player(id) : nullptr)
                {
                    p->release_to_free_agency();
                    p->is_active = p->is_on_secondary = p->is_on_dl = 0;
                }
            clear_groups(team);
        }
    }

    void set_affiliates(int32_t count)
    {
        std::fill(std::begin(top->affiliates), std::end(top->affiliates), 0);
        if (count >= 1)
            top->affiliates[0] = high_a->team_id;
        if (count >= 2)
            top->affiliates[1] = low_a->team_id;
        if (count >= 3)
        {
            third = add_team("Third", 3, top->team_id, 5);
            top->affiliates[2] = third->team_id;
        }
        // An emptied slot may hold a negative id: it counts as no affiliate.
        top->affiliates[5] = -7;
    }

    // 26 pitchers (13 starters) and 30 hitters, every hitter better overall than any
    // pitcher, so the pitchers taken are exactly the rotation and bullpen quotas.
    void stock_top()
    {
        for (int32_t i = 0; i < 13; ++i)
        {
            add_pitcher(top, 11, 40 + i, i < 5);
            add_pitcher(top, 12, 40 + i, i < 8);
        }
        for (int32_t i = 0; i < 30; ++i)
            add_hitter(top, 2 + i % 8, 90 + i, i < 12);
        league(1)->rules_secondary_roster_limit = 0;
    }

    int32_t count_active_pitchers() const
    {
        int32_t n = 0;
        for (int32_t id : top->active_roster)
            if (id != 0 && database->get_player(id)->position == POSITION_PITCHER)
                ++n;
        return n;
    }

    void set_designated_hitter(bool on)
    {
        auto* sub = new SUB_LEAGUE();
        sub->sub_league_id = 1;
        sub->designated_hitter = on;
        league(1)->sub_leagues.add(sub);
        top->sub_league_id = 1;
    }
};

class ComputerManagerByAffiliates : public ComputerManagerTest, public ::testing::WithParamInterface<int32_t>
{
};

// 25-man quotas: with the DH 5 SP + 6 RP when relievers are used, 5 + 4 when not;
// without it 5 + 7 and 5 + 5. Spring training doubles the target unless part of the
// organisation already plays its regular season.
const QUOTA_CASE quota_cases[] = {
    {"DH, relievers used", true, 1, 0, 2, false, 25, 11},
    {"DH, relievers and endurance 0", true, 0, 0, 2, false, 25, 9},
    {"no DH, relievers used", false, 1, 0, 2, false, 25, 12},
    {"no DH, relievers and endurance 0", false, 0, 0, 2, false, 25, 10},
    {"spring training", true, 1, 0, 1, false, 50, -1},
    {"spring training, affiliate in season", true, 1, 0, 1, true, 25, 11},
};

class ComputerManagerQuotas : public ComputerManagerTest,
                              public ::testing::WithParamInterface<std::tuple<int32_t, int32_t>>
{
};

TEST_P(ComputerManagerQuotas, RebuildsTheActiveRosterToTheLeaguesShape)
{
    const QUOTA_CASE& c = quota_cases[std::get<1>(GetParam())];
    SCOPED_TRACE(c.label);
    empty_organization();
    set_affiliates(std::get<0>(GetParam()));
    set_designated_hitter(c.designated_hitter);
    stock_top();
    LEAGUE* major = league(1);
    major->strategy_relievers = c.use_of_relievers;
    major->strategy_pitcher_endurance = c.pitcher_endurance;
    major->league_state = c.league_state;
    league(2)->league_state = c.affiliate_in_season ? 2 : 0;
    league(3)->league_state = 0;

    top->run_computer_manager(true, false);

    // Without affiliates no part of the organisation can already be in season.
    const bool doubled = c.league_state == 1 && !(c.affiliate_in_season && std::get<0>(GetParam()) > 0);
    EXPECT_EQ(top->count_active_roster(), doubled ? 50 : c.active_size);
    if (c.pitchers >= 0 && !doubled)
    {
        EXPECT_EQ(count_active_pitchers(), c.pitchers);
    }
    for (int32_t id : top->active_roster)
        if (id != 0)
        {
            EXPECT_EQ(database->get_player(id)->is_active, 1);
        }
    expect_invariants(false, c.label);
}

INSTANTIATE_TEST_SUITE_P(Affiliates, ComputerManagerQuotas,
                         ::testing::Combine(::testing::Values(0, 1, 3),
                                            ::testing::Range(0, static_cast<int32_t>(std::size(quota_cases)))));

TEST_P(ComputerManagerByAffiliates, LeavesAClubThatPreventsMovesAloneUnlessForced)
{
    empty_organization();
    set_affiliates(GetParam());
    stock_top();
    int32_t before[TEAM_ROSTER_SIZE];
    std::copy(std::begin(top->active_roster), std::end(top->active_roster), before);
    top->prevent_any_moves = 1;

    top->run_computer_manager(true, false);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), top->active_roster));
    EXPECT_EQ(top->count_active_roster(), 25); // the stock's 25 active players, untouched

    computer_gm_forced = true;
    top->run_computer_manager(false, false);
    computer_gm_forced = false;
    EXPECT_EQ(count_active_pitchers(), 12); // no DH, relievers used: 5 SP + 7 RP
    expect_invariants(false, "forced");
}

struct LEAVING_CASE
{
    const char* label;
    int32_t waiver_days;
    bool veteran; // else out of options
    bool expect_released;
    bool expect_irrevocable;
};
const LEAVING_CASE leaving_cases[] = {
    {"out of options", 3, false, false, true},
    {"veteran, waivers", 3, true, false, false},
    {"veteran, no waiver period", 0, true, true, false},
};

class ComputerManagerLeaving : public ComputerManagerTest,
                               public ::testing::WithParamInterface<std::tuple<int32_t, int32_t>>
{
};

TEST_P(ComputerManagerLeaving, WaivesOrReleasesThePlayersWhoDropOff)
{
    const LEAVING_CASE& c = leaving_cases[std::get<1>(GetParam())];
    const int32_t affiliates = std::get<0>(GetParam());
    SCOPED_TRACE(c.label);
    empty_organization();
    set_affiliates(affiliates);
    stock_top();
    LEAGUE* major = league(1);
    major->rules_waiver_period_length = static_cast<uint16_t>(c.waiver_days);
    major->rules_minor_league_options = true;
    // A weak active hitter who will not keep his place.
    PLAYER* weak = add_hitter(top, 3, 5, true);
    if (c.veteran)
    {
        weak->mlb_service_years = 12; // beyond any loyalty: he refuses to go down
        weak->contract.is_major = 1;
        weak->contract.salary0 = 1000000;
        weak->contract.years = 1;
    }
    else
        weak->options_used = 3;

    top->run_computer_manager(true, false);

    EXPECT_FALSE(top->is_on_active_roster(weak->id));
    // Without affiliates there is nowhere to send a veteran down, so he never refuses:
    // he just leaves the active roster.
    const bool refuses = c.veteran && affiliates != 0;
    if (c.veteran && !refuses)
        EXPECT_EQ(weak->designated_for_assignment, 0);
    else if (c.expect_released)
        EXPECT_EQ(weak->team_id, 0);
    else
    {
        EXPECT_EQ(weak->designated_for_assignment, 1);
        EXPECT_EQ(weak->is_on_waivers, 1);
        EXPECT_EQ(weak->irrevocable_waivers != 0, c.expect_irrevocable);
    }
    expect_invariants(false, c.label);
}

INSTANTIATE_TEST_SUITE_P(Affiliates, ComputerManagerLeaving,
                         ::testing::Combine(::testing::Values(0, 1, 3),
                                            ::testing::Range(0, static_cast<int32_t>(std::size(leaving_cases)))));

INSTANTIATE_TEST_SUITE_P(Affiliates, ComputerManagerByAffiliates, ::testing::Values(0, 1, 3));

// While spring training doubles the target, a young player of a low affiliate is no
// candidate; once the organisation plays its season the same target is not raised and
// he is.
class ComputerManagerSpring : public ComputerManagerTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ComputerManagerSpring, YoungLowMinorLeaguersSitOutTheDoubledSpringTarget)
{
    const bool doubled = GetParam();
    empty_organization();
    set_affiliates(3);
    stock_top();
    low_a->level = 4;
    PLAYER* prospect = add_hitter(low_a, 6, 200, false);
    prospect->age = 22;
    league(1)->league_state = 1;
    league(2)->league_state = doubled ? 0 : 2;
    top->run_computer_manager(true, false);
    EXPECT_EQ(top->is_on_active_roster(prospect->id), !doubled);
    expect_invariants(false, "prospect");
}

INSTANTIATE_TEST_SUITE_P(Target, ComputerManagerSpring, ::testing::Bool());

TEST_F(ComputerManagerTest, ReleasesOnlyRunOutDesignations)
{
    PLAYER* run_out = database->get_player(top->roster[30]);
    PLAYER* waiting = database->get_player(top->roster[31]);
    run_out->designated_for_assignment = 1;
    waiting->designated_for_assignment = 1;
    waiting->days_on_dfa_left = 2;
    EXPECT_TRUE(top->release_expired_designations());
    EXPECT_EQ(run_out->team_id, 0);
    EXPECT_EQ(waiting->team_id, top->team_id);
    EXPECT_FALSE(top->release_expired_designations());
    EXPECT_FALSE(high_a->release_expired_designations());
    expect_invariants(false, "designations");
}

TEST_F(ComputerManagerTest, MinimumContractsChargeThePlayedShareAndSurviveAnUnsetSchedule)
{
    LEAGUE* major = league(1);
    major->rules_financials = true;
    major->rules_minimum_salary = 400000;
    top->record.g = 81;
    PLAYER* cheap = database->get_player(top->active_roster[0]);
    cheap->contract.is_major = 1;
    cheap->contract.salary0 = 100;
    const PLAYER_CONTRACT fresh = make_default_contract(major->league_id);
    const int32_t salary = fresh.get_salary(fresh.current_year);

    for (int32_t games : {0, 162})
    {
        SCOPED_TRACE(games);
        for (int32_t id : top->active_roster)
            if (id != 0)
                database->get_player(id)->contract.salary0 = 100;
        major->rules_schedule_games_per_team = static_cast<uint16_t>(games);
        top->finances.player_expenses = 0;
        top->ensure_minimum_contracts();
        EXPECT_EQ(cheap->contract.contract_team_id, top->team_id);
        EXPECT_EQ(cheap->contract.season_year, major->season_year);
        const int64_t per_player = games == 0 || !fresh.is_major ? 0 : round_to_long(81.0 * salary / games);
        EXPECT_EQ(top->finances.player_expenses, per_player * top->count_active_roster());
    }
    // Opening Day itself is left alone.
    database->world->date = major->start_date;
    cheap->contract.salary0 = 100;
    top->ensure_minimum_contracts();
    EXPECT_EQ(cheap->contract.salary0, 100);
}

// A club's run reads and writes only its own organisation: running another club in
// between leaves the club's next result as it would have been (a second run keeps the
// same players, perhaps in other slots).
TEST_F(ComputerManagerTest, OneClubsRunLeavesAnothersResultAlone)
{
    empty_organization();
    set_affiliates(2);
    stock_top();
    top->run_computer_manager(true, false);
    const std::set<int32_t> first(std::begin(top->active_roster), std::end(top->active_roster));
    rival->run_computer_manager(true, false);
    top->run_computer_manager(true, false);
    EXPECT_EQ(std::set<int32_t>(std::begin(top->active_roster), std::end(top->active_roster)), first);
    run_computer_managers(true);
    expect_invariants(false, "all clubs");
}
} // namespace

namespace
{
// A human organisation whose manager keeps the roster moves but leaves the lineups to
// the computer: the daily run never touches the active roster, and rebuilds the
// lineups only on a Monday in season (or after the active roster changed).
TEST_F(ComputerManagerTest, AHumanClubIsRunOnlyInTheAspectsItLeavesToTheComputer)
{
    empty_organization();
    set_affiliates(1);
    stock_top();
    auto* manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    manager->computer_control[1] = 1;
    top->human_team = 1;
    top->human_id = manager->id;
    int32_t before[TEAM_ROSTER_SIZE];
    std::copy(std::begin(top->active_roster), std::end(top->active_roster), before);

    database->world->date.set_date_and_time(15, 6, 2010, 12, 0, 0); // a Tuesday
    top->run_computer_manager(true, true);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), top->active_roster));
    EXPECT_EQ(top->lineups[0][0].player_id, 0);

    database->world->date.set_date_and_time(14, 6, 2010, 12, 0, 0); // a Monday
    top->run_computer_manager(true, true);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), top->active_roster));
    EXPECT_NE(top->lineups[0][0].player_id, 0);
    expect_invariants(false, "human");
}
} // namespace

namespace
{
// A short run of days: the date moves on, every player's daily routine runs, run-out
// designations go, and every club's computer manager runs (light except on the first
// of the month); the organisations keep their invariants after every day.
TEST_F(ComputerManagerTest, AFewDaysKeepTheOrganisationsWhole)
{
    empty_organization();
    set_affiliates(3);
    stock_top();
    for (int32_t i = 0; i < 8; ++i)
    {
        add_pitcher(rival, i < 4 ? 11 : 12, 50 + i);
        add_hitter(rival, 2 + i, 70 + i);
        add_hitter(high_a, 2 + i, 40 + i, false);
        add_pitcher(low_a, 12, 30 + i, false);
    }
    for (int32_t i = 0; i < 6; ++i)
        add_hitter(rival, 2 + i, 60 + i, false);
    database->world->date.set_date_and_time(27, 6, 2010, 12, 0, 0);
    for (int32_t day = 1; day <= 8; ++day)
    {
        database->world->date.add_days(1);
        for (int32_t i = 0; i < database->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(database->players.items[i]);
                player != nullptr && !player->retired && !player->deleted)
                player->do_daily_update();
        for (TEAM* team : {top, rival})
            team->release_expired_designations();
        const bool first_of_month = database->world->date.get_day() == 1;
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (TEAM* team = database->get_team(t); team != nullptr && !team->deleted && !team->allstar_team)
                team->run_computer_manager(true, !first_of_month);
        const std::string where = "day " + std::to_string(day);
        expect_invariants(false, where);
        for (TEAM* team : {top, rival})
            EXPECT_LE(team->count_active_roster(), 25) << where;
    }
}
} // namespace

namespace
{
TEST_F(ComputerManagerTest, CityTextCarriesTheRegionWithoutABlank)
{
    auto* nation = new NATION();
    nation->nation_id = 1;
    auto* city = new CITY();
    city->city_id = 7;
    city->name = "Springfield";
    nation->add_city(city);
    auto* plain = new CITY();
    plain->city_id = 8;
    plain->name = "Oldtown";
    nation->add_city(plain);
    database->world->nations.add(nation);
    top->nation_id = 1;

    top->city_id = 8;
    EXPECT_STREQ(top->get_city_text().c_str(), "Oldtown");
    city->region = "Ohio";
    top->city_id = 7;
    EXPECT_STREQ(top->get_city_text().c_str(), "Springfield(Ohio)");
    top->city_id = 99;
    EXPECT_STREQ(top->get_city_text().c_str(), "Unknown");
}
} // namespace

namespace
{
// An affiliate whose pass ran quietly inside its parent's pass is spared its own turn
// later in the same sweep, and only then: any change of its slots, another setting, a
// rebuilt chart, a sweep begun or run in between gives it its pass again. Where it is
// spared, a pass run after all finds nothing to change.
enum class QUIET_CHANGE
{
    NONE,
    NONE_LIGHT_TURN,
    PLAYER_JOINS,
    PLAYER_RELEASED,
    ACTIVE_SLOTS_SWAPPED,
    ROSTER_SLOTS_SWAPPED,
    SLOTS_SWAPPED_IN_EVERY_GROUP,
    ROTATION_RESIZED,
    ROTATION_SLOT_CHANGED,
    ROTATION_MODE_CHANGED,
    PARENTS_COPY_CHANGED,
    LAST_ROSTER_SLOT_CHANGED,
    OTHER_SETTING,
    NEW_SWEEP,
    SWEEP_RUN_IN_BETWEEN,
    CHARTS_REBUILT,
    NO_SWEEP,
};

struct QUIET_CASE
{
    const char* label;
    QUIET_CHANGE change;
    bool spared;
};

const QUIET_CASE quiet_cases[] = {
    {"nothing changed", QUIET_CHANGE::NONE, true},
    {"nothing changed, a light turn", QUIET_CHANGE::NONE_LIGHT_TURN, true},
    {"a player joins its roster", QUIET_CHANGE::PLAYER_JOINS, false},
    {"a player released", QUIET_CHANGE::PLAYER_RELEASED, false},
    {"two active slots swapped", QUIET_CHANGE::ACTIVE_SLOTS_SWAPPED, false},
    {"the third and fourth roster slots swapped", QUIET_CHANGE::ROSTER_SLOTS_SWAPPED, false},
    {"two slots swapped alike in the roster, the active roster and its copy",
     QUIET_CHANGE::SLOTS_SWAPPED_IN_EVERY_GROUP, false},
    {"the rotation resized", QUIET_CHANGE::ROTATION_RESIZED, false},
    {"a starter of the rotation swapped out", QUIET_CHANGE::ROTATION_SLOT_CHANGED, false},
    {"the rotation's mode changed", QUIET_CHANGE::ROTATION_MODE_CHANGED, false},
    {"its parent's copy of its active roster changed", QUIET_CHANGE::PARENTS_COPY_CHANGED, false},
    {"a player put in its roster's last slot", QUIET_CHANGE::LAST_ROSTER_SLOT_CHANGED, false},
    {"its turn without respecting the settings", QUIET_CHANGE::OTHER_SETTING, false},
    {"a new sweep", QUIET_CHANGE::NEW_SWEEP, false},
    {"a sweep run in between", QUIET_CHANGE::SWEEP_RUN_IN_BETWEEN, false},
    {"its parent's pass rebuilt its charts", QUIET_CHANGE::CHARTS_REBUILT, false},
    {"no sweep open", QUIET_CHANGE::NO_SWEEP, false},
};

void PrintTo(const QUIET_CASE& c, std::ostream* out)
{
    *out << c.label;
}

class ComputerManagerQuietAffiliate : public ComputerManagerTest,
                                      public ::testing::WithParamInterface<QUIET_CASE>
{
  protected:
    // The affiliate's record and its players' records.
    std::vector<std::vector<uint8_t>> affiliate_bytes() const
    {
        std::vector<std::vector<uint8_t>> bytes{bytes_of(high_a)};
        for (int32_t id : high_a->roster)
            if (PLAYER* p = id != 0 ? database->get_player(id) : nullptr)
                bytes.push_back(bytes_of(p));
        return bytes;
    }
};

TEST_P(ComputerManagerQuietAffiliate, IsSparedOnlyWhileNothingItReadsChanged)
{
    const QUIET_CASE& c = GetParam();
    empty_organization();
    set_affiliates(1);
    stock_top();
    for (int32_t i = 0; i < 6; ++i)
    {
        add_hitter(high_a, 2 + i, 50 + i, false);
        add_pitcher(high_a, i < 3 ? 11 : 12, 45 + i, false);
    }
    league(2)->league_state = 2;
    // Two runs outside a sweep settle the organisation: the second moves nobody.
    top->run_computer_manager(true, true);
    top->run_computer_manager(true, true);
    ASSERT_GT(high_a->pitching_staff.rotation_size, 0);
    if (c.change == QUIET_CHANGE::CHARTS_REBUILT)
        database->world->date.set_date_and_time(14, 6, 2010, 12, 0, 0); // a Monday in season
    PLAYER* joined = nullptr;
    const int64_t spared_before = MANAGER_SWEEP::spared_passes();
    {
        std::optional<MANAGER_SWEEP> sweep;
        if (c.change != QUIET_CHANGE::NO_SWEEP)
            sweep.emplace();
        top->run_computer_manager(true, true);
        switch (c.change)
        {
        case QUIET_CHANGE::PLAYER_JOINS:
            joined = add_hitter(high_a, 9, 60, false);
            break;
        case QUIET_CHANGE::PLAYER_RELEASED:
            high_a->release_player(database->get_player(high_a->active_roster[0]), false);
            break;
        case QUIET_CHANGE::ACTIVE_SLOTS_SWAPPED:
            std::swap(high_a->active_roster[0], high_a->active_roster[1]);
            break;
        case QUIET_CHANGE::ROSTER_SLOTS_SWAPPED:
            ASSERT_NE(high_a->roster[2], high_a->roster[3]);
            std::swap(high_a->roster[2], high_a->roster[3]);
            break;
        case QUIET_CHANGE::SLOTS_SWAPPED_IN_EVERY_GROUP:
            // The three groups stay one another's copies, as they mostly are.
            ASSERT_TRUE(std::equal(std::begin(high_a->roster), std::end(high_a->roster),
                                   std::begin(high_a->active_roster)));
            ASSERT_TRUE(std::equal(std::begin(high_a->roster), std::end(high_a->roster),
                                   std::begin(high_a->last_active_roster)));
            for (int32_t* group : {high_a->roster, high_a->active_roster, high_a->last_active_roster})
                std::swap(group[1], group[4]);
            break;
        case QUIET_CHANGE::ROTATION_RESIZED:
            high_a->pitching_staff.rotation_size = 4;
            break;
        case QUIET_CHANGE::ROTATION_SLOT_CHANGED:
            std::swap(high_a->pitching_staff.rotation[0], high_a->pitching_staff.rotation[5]);
            break;
        case QUIET_CHANGE::ROTATION_MODE_CHANGED:
            high_a->pitching_staff.rotation_mode ^= 1;
            break;
        case QUIET_CHANGE::PARENTS_COPY_CHANGED:
            std::swap(high_a->last_active_roster[0], high_a->last_active_roster[TEAM_ROSTER_SIZE - 1]);
            break;
        case QUIET_CHANGE::LAST_ROSTER_SLOT_CHANGED:
            std::swap(high_a->roster[0], high_a->roster[TEAM_ROSTER_SIZE - 1]);
            break;
        case QUIET_CHANGE::NEW_SWEEP:
            sweep.reset();
            sweep.emplace();
            break;
        case QUIET_CHANGE::SWEEP_RUN_IN_BETWEEN:
            rival->run_computer_manager(true, false);
            {
                const MANAGER_SWEEP inner;
            }
            break;
        default:
            break;
        }
        const std::vector<std::vector<uint8_t>> before = affiliate_bytes();
        high_a->run_computer_manager(c.change != QUIET_CHANGE::OTHER_SETTING,
                                     c.change == QUIET_CHANGE::NONE_LIGHT_TURN);
        EXPECT_EQ(MANAGER_SWEEP::spared_passes() - spared_before, c.spared ? 1 : 0) << c.label;
        if (c.spared)
        {
            // The pass it was spared changes nothing.
            sweep.reset();
            high_a->run_computer_manager(true, c.change == QUIET_CHANGE::NONE_LIGHT_TURN);
            EXPECT_TRUE(affiliate_bytes() == before) << c.label;
        }
    }
    if (joined != nullptr)
    {
        EXPECT_TRUE(high_a->is_on_active_roster(joined->id)) << c.label;
    }
    expect_invariants(false, c.label);
}

INSTANTIATE_TEST_SUITE_P(Changes, ComputerManagerQuietAffiliate, ::testing::ValuesIn(quiet_cases),
                         [](const ::testing::TestParamInfo<QUIET_CASE>& info)
                         { return case_name(info.param.label); });
} // namespace

namespace
{
// A light pass of a top club asks the list of its organisation made at the start of the
// pass whether anyone has just signed and walks it for the contract check, and lists
// the organisation again where a step has changed who belongs to it: the day's moves
// on and off the disabled list (a healed player's return counts as a signing), a
// career-ending injury's release, an affiliate's new signing and a stray free agent
// are each handled as by the walks of the rosters.
enum class LIGHT_DAY
{
    QUIET,
    STRAY_FREE_AGENT,
    HEALED_ON_THE_LIST,
    AFFILIATE_SIGNING,
    CAREER_ENDING_INJURY,
};

struct LIGHT_CASE
{
    const char* label;
    LIGHT_DAY day;
    bool rebuilds; // the active roster is built again
};

const LIGHT_CASE light_cases[] = {
    {"a quiet day", LIGHT_DAY::QUIET, false},
    {"a stray free agent on the affiliate", LIGHT_DAY::STRAY_FREE_AGENT, false},
    {"a healed player on the disabled list", LIGHT_DAY::HEALED_ON_THE_LIST, true},
    {"the affiliate signed a player", LIGHT_DAY::AFFILIATE_SIGNING, true},
    {"a career-ending injury", LIGHT_DAY::CAREER_ENDING_INJURY, false},
};

void PrintTo(const LIGHT_CASE& c, std::ostream* out)
{
    *out << c.label;
}

class ComputerManagerLightPass : public ComputerManagerTest, public ::testing::WithParamInterface<LIGHT_CASE>
{
  protected:
    static bool on_roster(const TEAM* team, int32_t id)
    {
        return std::find(std::begin(team->roster), std::end(team->roster), id) != std::end(team->roster);
    }
};

TEST_P(ComputerManagerLightPass, AsksTheOrganisationsListWhileItStands)
{
    const LIGHT_CASE& c = GetParam();
    empty_organization();
    set_affiliates(1);
    stock_top();
    for (int32_t i = 0; i < 6; ++i)
        add_hitter(high_a, 2 + i, 50 + i, false);
    top->run_computer_manager(true, false);
    top->run_computer_manager(true, true);
    ASSERT_FALSE(HasFailure());
    PLAYER* subject = nullptr;
    switch (c.day)
    {
    case LIGHT_DAY::STRAY_FREE_AGENT:
        subject = database->get_player(high_a->roster[0]);
        subject->free_agent = 1;
        break;
    case LIGHT_DAY::HEALED_ON_THE_LIST:
        subject = database->get_player(top->active_roster[0]);
        ASSERT_TRUE(top->place_on_disabled_list(subject, false));
        subject->injury_dl_left = 0;
        break;
    case LIGHT_DAY::AFFILIATE_SIGNING:
        subject = add_hitter(high_a, 9, 40, false);
        subject->just_signed = 1;
        break;
    case LIGHT_DAY::CAREER_ENDING_INJURY:
        subject = database->get_player(top->active_roster[0]);
        subject->injury_is_injured = 1;
        subject->injury_career_ending = 1;
        subject->injury_left = 300;
        break;
    default:
        break;
    }
    // Marks the build: it sets every player's flag of the active roster he was on.
    PLAYER* marker = nullptr;
    for (int32_t id : top->roster)
        if (id != 0 && (subject == nullptr || id != subject->id) && marker == nullptr)
            marker = database->get_player(id);
    ASSERT_NE(marker, nullptr);
    marker->was_on_active = 7;
    top->run_computer_manager(true, true);
    EXPECT_EQ(marker->was_on_active != 7, c.rebuilds) << c.label;
    switch (c.day)
    {
    case LIGHT_DAY::STRAY_FREE_AGENT:
        EXPECT_FALSE(on_roster(high_a, subject->id)) << c.label;
        EXPECT_TRUE(subject->free_agent) << c.label;
        break;
    case LIGHT_DAY::HEALED_ON_THE_LIST:
        EXPECT_FALSE(top->is_on_disabled_list(subject->id)) << c.label;
        EXPECT_TRUE(top->is_on_active_roster(subject->id)) << c.label;
        break;
    case LIGHT_DAY::AFFILIATE_SIGNING:
        EXPECT_EQ(subject->just_signed, 0) << c.label;
        break;
    case LIGHT_DAY::CAREER_ENDING_INJURY:
        EXPECT_FALSE(on_roster(top, subject->id)) << c.label;
        break;
    default:
        break;
    }
    // The contract check saw every player of the organisation: the active flags follow
    // the active rosters.
    for (int32_t id : top->roster)
        if (const PLAYER* p = id != 0 ? database->get_player(id) : nullptr)
        {
            EXPECT_EQ(p->is_active != 0, top->is_on_active_roster(id)) << c.label << " id " << id;
        }
    expect_invariants(false, c.label);
}

INSTANTIATE_TEST_SUITE_P(Days, ComputerManagerLightPass, ::testing::ValuesIn(light_cases),
                         [](const ::testing::TestParamInfo<LIGHT_CASE>& info)
                         { return case_name(info.param.label); });
} // namespace
