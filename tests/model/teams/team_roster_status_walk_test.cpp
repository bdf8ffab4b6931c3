// The daily status update counts each player on the contract check's own walk; a copy
// of the old two-walk update (the check, then a second walk over fresh indexes) must
// leave every player and every group exactly as the new one does.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "model/teams/team_roster_slots.h"
#include "tests/model/teams/organization_fixture.h"

namespace team_roster_status_walk_test
{
using organization_fixture::OrganizationTest;
using team_rosters_impl::GROUP_INDEX;
// The league_state value under which service days accrue. scramble sets it outright in 70 percent
// of rounds, and its pick(5) fallback lands on it one time in five, so about 76 percent of rounds
// are in season.
constexpr uint8_t REGULAR_SEASON = 2;

// The update as it was: the contract check's walk, then the count on a walk of its own.
void old_update_roster_status_daily(TEAM* team)
{
    if (team->parent_team_id != 0)
        return;
    const LEAGUE* league = db->get_league(team->league_id);
    // With the rule at 0 the yearly counters still rise in season, but no raised count is <= 0, so
    // the totals stand still and the years are not recomputed.
    const int32_t d = league != nullptr ? league->rules_min_service_days : 0;
    const bool in_season = league != nullptr && league->league_state == REGULAR_SEASON;
    const bool professional = league != nullptr && league->feeder_league_id == 0;
    // The check has to run first: it leaves player_list filled for the loop below, and it takes
    // stray free agents off the groups, so the three indexes must be built after it.
    team->check_organization_contracts();
    const GROUP_INDEX active(team->active_roster);
    const GROUP_INDEX forty_man(team->forty_man_roster);
    const GROUP_INDEX disabled(team->disabled_list);
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(team->player_list.items[i]);
        if (player == nullptr)
            continue;
        player->is_active = active.contains(player->id) ? 1 : 0;
        player->is_on_secondary = forty_man.contains(player->id) ? 1 : 0;
        player->is_on_dl = disabled.contains(player->id) ? 1 : 0;
        if (in_season)
        {
            if (player->is_active)
            {
                // The yearly count goes up before it is compared, so day d itself still earns
                // service: with d = 172 a player at 171 reaches 172 and his total rises, while one
                // at 172 reaches 173 and it does not.
                player->mlb_service_days_this_year++;
                // The guarantee ends on the 90th day: 88 becomes 89 and keeps it, 89 becomes 90
                // and clears it.
                if (player->must_be_active && player->mlb_service_days_this_year > 89)
                    player->must_be_active = 0;
                if (player->mlb_service_days_this_year <= d)
                    player->mlb_service_days++;
            }
            if (player->is_on_secondary)
            {
                player->secondary_service_days_this_year++;
                if (player->secondary_service_days_this_year <= d)
                    player->secondary_service_days++;
            }
            if (player->is_on_dl)
            {
                // These are the same counters as in the active branch, so a player found in both
                // groups gains two days in one visit. scramble draws the groups independently and
                // can produce such players.
                player->mlb_service_days_this_year++;
                if (player->mlb_service_days_this_year <= d)
                    player->mlb_service_days++;
                player->dl_days_this_year++;
                // is_on_dl60 is looked at only for a player on the disabled list. Combined with
                // is_on_secondary it credits a second secondary day in the same visit.
                if (player->is_on_dl60)
                {
                    player->secondary_service_days_this_year++;
                    if (player->secondary_service_days_this_year <= d)
                        player->secondary_service_days++;
                }
            }
            if (d != 0)
            {
                player->mlb_service_years = static_cast<uint8_t>(player->mlb_service_days / d);
                player->secondary_service_years = static_cast<uint8_t>(player->secondary_service_days / d);
            }
            // A player on this team's 40-man roster who is linked to another team uses up an
            // option. The flag set below limits that to one a season, and the bound lets
            // options_used go from 2 to 3 but no further.
            if (player->is_on_secondary && player->team_id != team->team_id &&
                !player->option_used_this_year && player->options_used <= 2)
            {
                player->option_used_this_year = 1;
                player->options_used++;
            }
            if (professional)
            {
                player->pro_service_days++;
                player->pro_service_days_this_year++;
            }
        }
        // The waiver and designation counters lie outside the in-season block and run all year.
        // The days left stop at 0 while the days spent go on rising.
        if (player->is_on_waivers)
        {
            if (player->days_on_waivers_left > 0)
                player->days_on_waivers_left--;
            player->days_on_waivers++;
        }
        if (player->designated_for_assignment && player->days_on_dfa_left > 0)
            player->days_on_dfa_left--;
    }
}

// What the update reads and writes of a player.
struct PLAYER_STATE
{
    int32_t team_id, organization_id, league_id, last_team_id, last_organization_id, last_league_id;
    uint8_t free_agent, is_active, is_on_secondary, is_on_dl, is_on_dl60, was_on_dl,
        designated_for_assignment;
    // Several members are wider than the player's own fields; put_state casts back through
    // decltype, so a change of a field's type needs no edit here as long as its values fit
    // int32_t.
    int32_t days_on_dfa_left, is_on_waivers, days_on_waivers_left, days_on_waivers, must_be_active;
    int32_t mlb_days_year, mlb_days, secondary_days_year, secondary_days, dl_days_year;
    int32_t mlb_years, secondary_years, option_used_this_year, options_used, pro_days, pro_days_year;
    uint8_t is_major;
    int32_t years, contract_team_id, season_year;
    std::array<int64_t, 5> salaries;

    // The comparison takes in each member by itself, so a new one needs no line here, but it must
    // be filled in state_of and written back in put_state, or the second update starts from what
    // the first one left.
    bool operator==(const PLAYER_STATE&) const = default;
};

PLAYER_STATE state_of(const PLAYER& p)
{
    PLAYER_STATE s{};
    s.team_id = p.team_id;
    s.organization_id = p.organization_id;
    s.league_id = p.league_id;
    s.last_team_id = p.last_team_id;
    s.last_organization_id = p.last_organization_id;
    s.last_league_id = p.last_league_id;
    s.free_agent = p.free_agent;
    s.is_active = p.is_active;
    s.is_on_secondary = p.is_on_secondary;
    s.is_on_dl = p.is_on_dl;
    s.is_on_dl60 = p.is_on_dl60;
    s.was_on_dl = p.was_on_dl;
    s.designated_for_assignment = p.designated_for_assignment;
    s.days_on_dfa_left = p.days_on_dfa_left;
    s.is_on_waivers = p.is_on_waivers;
    s.days_on_waivers_left = p.days_on_waivers_left;
    s.days_on_waivers = p.days_on_waivers;
    s.must_be_active = p.must_be_active;
    s.mlb_days_year = p.mlb_service_days_this_year;
    s.mlb_days = p.mlb_service_days;
    s.secondary_days_year = p.secondary_service_days_this_year;
    s.secondary_days = p.secondary_service_days;
    s.dl_days_year = p.dl_days_this_year;
    s.mlb_years = p.mlb_service_years;
    s.secondary_years = p.secondary_service_years;
    s.option_used_this_year = p.option_used_this_year;
    s.options_used = p.options_used;
    s.pro_days = p.pro_service_days;
    s.pro_days_year = p.pro_service_days_this_year;
    s.is_major = p.contract.is_major;
    s.years = p.contract.years;
    s.contract_team_id = p.contract.contract_team_id;
    s.season_year = p.contract.season_year;
    for (int32_t y = 0; y < 5; ++y)
        s.salaries[static_cast<size_t>(y)] = p.contract.get_salary(y);
    return s;
}

// Puts the player back as the state describes him.
void put_state(PLAYER& p, const PLAYER_STATE& s)
{
    p.team_id = s.team_id;
    p.organization_id = s.organization_id;
    p.league_id = s.league_id;
    p.last_team_id = s.last_team_id;
    p.last_organization_id = s.last_organization_id;
    p.last_league_id = s.last_league_id;
    p.free_agent = s.free_agent;
    p.is_active = s.is_active;
    p.is_on_secondary = s.is_on_secondary;
    p.is_on_dl = s.is_on_dl;
    p.is_on_dl60 = s.is_on_dl60;
    p.was_on_dl = s.was_on_dl;
    p.designated_for_assignment = s.designated_for_assignment;
    p.days_on_dfa_left = static_cast<decltype(p.days_on_dfa_left)>(s.days_on_dfa_left);
    p.is_on_waivers = static_cast<decltype(p.is_on_waivers)>(s.is_on_waivers);
    p.days_on_waivers_left = static_cast<decltype(p.days_on_waivers_left)>(s.days_on_waivers_left);
    p.days_on_waivers = static_cast<decltype(p.days_on_waivers)>(s.days_on_waivers);
    p.must_be_active = static_cast<decltype(p.must_be_active)>(s.must_be_active);
    p.mlb_service_days_this_year = static_cast<decltype(p.mlb_service_days_this_year)>(s.mlb_days_year);
    p.mlb_service_days = static_cast<decltype(p.mlb_service_days)>(s.mlb_days);
    p.secondary_service_days_this_year =
        static_cast<decltype(p.secondary_service_days_this_year)>(s.secondary_days_year);
    p.secondary_service_days = static_cast<decltype(p.secondary_service_days)>(s.secondary_days);
    p.dl_days_this_year = static_cast<decltype(p.dl_days_this_year)>(s.dl_days_year);
    p.mlb_service_years = static_cast<decltype(p.mlb_service_years)>(s.mlb_years);
    p.secondary_service_years = static_cast<decltype(p.secondary_service_years)>(s.secondary_years);
    p.option_used_this_year = static_cast<decltype(p.option_used_this_year)>(s.option_used_this_year);
    p.options_used = static_cast<decltype(p.options_used)>(s.options_used);
    p.pro_service_days = static_cast<decltype(p.pro_service_days)>(s.pro_days);
    p.pro_service_days_this_year = static_cast<decltype(p.pro_service_days_this_year)>(s.pro_days_year);
    // Clearing comes before the saved fields are written; done afterwards it would wipe them.
    // Contract fields outside PLAYER_STATE, such as current_year, are not written back.
    p.contract.clear();
    p.contract.is_major = s.is_major;
    p.contract.years = static_cast<decltype(p.contract.years)>(s.years);
    p.contract.contract_team_id = s.contract_team_id;
    p.contract.season_year = static_cast<decltype(p.contract.season_year)>(s.season_year);
    for (int32_t y = 0; y < 5; ++y)
        p.contract.set_salary(y, static_cast<int32_t>(s.salaries[static_cast<size_t>(y)]));
}

// Runs both updates from one starting point. scramble prepares a round, take records it, the old
// update runs, states and group_ids keep its result, and put_back restores the start for the new
// update. All of these walk players and teams in the same order, so entries are matched by
// position, not by id.
class RosterStatusWalkTest : public OrganizationTest
{
  protected:
    // Everything the update may change, to be put back before the other update runs.
    struct SNAPSHOT
    {
        std::vector<PLAYER_STATE> players;
        std::vector<std::array<std::array<int32_t, TEAM_ROSTER_SIZE>, 4>> groups;
    };

    // Empty places in the table are skipped, so index i names the same player from call to call
    // only while nobody enters or leaves the table. A departing free agent loses his team, not his
    // record.
    std::vector<PLAYER*> all_players() const
    {
        std::vector<PLAYER*> out;
        for (int32_t i = 0; i < database->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(database->players.items[i]))
                out.push_back(p);
        return out;
    }

    // The rival is included although no update is run on it, so a change that spills outside the
    // organisation shows up too.
    std::vector<TEAM*> all_teams() const { return {top, high_a, low_a, rival}; }

    static std::array<int32_t*, 4> groups_of(TEAM* team)
    {
        return {team->roster, team->active_roster, team->forty_man_roster, team->disabled_list};
    }

    SNAPSHOT take() const
    {
        SNAPSHOT s;
        for (PLAYER* p : all_players())
            s.players.push_back(state_of(*p));
        for (TEAM* team : all_teams())
        {
            auto& g = s.groups.emplace_back();
            const auto groups = groups_of(team);
            for (size_t k = 0; k < groups.size(); ++k)
                std::copy(groups[k], groups[k] + TEAM_ROSTER_SIZE, g[k].begin());
        }
        return s;
    }

    void put_back(const SNAPSHOT& s)
    {
        const std::vector<PLAYER*> players = all_players();
        for (size_t i = 0; i < players.size(); ++i)
            put_state(*players[i], s.players[i]);
        const std::vector<TEAM*> teams = all_teams();
        for (size_t t = 0; t < teams.size(); ++t)
        {
            const auto groups = groups_of(teams[t]);
            for (size_t k = 0; k < groups.size(); ++k)
                std::copy(s.groups[t][k].begin(), s.groups[t][k].end(), groups[k]);
        }
    }

    std::vector<PLAYER_STATE> states() const
    {
        std::vector<PLAYER_STATE> out;
        for (PLAYER* p : all_players())
            out.push_back(state_of(*p));
        return out;
    }

    std::vector<int32_t> group_ids() const
    {
        // All slots are flattened into one row: slot i of group k of team t stands at (t * 4 + k)
        // * TEAM_ROSTER_SIZE + i. The disabled list of low_a, team 2 and group 3, starts at 11 *
        // TEAM_ROSTER_SIZE.
        std::vector<int32_t> out;
        for (TEAM* team : all_teams())
            for (int32_t* group : groups_of(team))
                out.insert(out.end(), group, group + TEAM_ROSTER_SIZE);
        return out;
    }

    // Random groups, flags, counters and contracts over the organisation, and now and
    // then a stray free agent or a player listed on two of its teams.
    void scramble(std::mt19937& rng)
    {
        // chance(70) holds for remainders 0 to 69; pick(n) gives 0 to n - 1 and needs a positive
        // n. The output of mt19937 is the same on every standard library, which does not hold for
        // the standard's distributions.
        auto chance = [&rng](int32_t percent) { return static_cast<int32_t>(rng() % 100) < percent; };
        auto pick = [&rng](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
        LEAGUE* major = league(1);
        major->league_state = static_cast<uint8_t>(chance(70) ? REGULAR_SEASON : pick(5));
        // Besides the usual 172 the rule becomes 0, 1 or 2: 0 takes the path without a division,
        // and 1 and 2 put most yearly counts past the limit at once.
        major->rules_min_service_days = static_cast<uint16_t>(chance(80) ? 172 : pick(3));
        major->rules_financials = chance(80) ? 1 : 0;
        major->rules_minimum_salary = 400000 + pick(3) * 100000;
        major->feeder_league_id = chance(85) ? 0 : 2;
        // Day and month are drawn separately, so 1 April, on which the contract check replaces
        // nobody's contract, comes up in about one round in a hundred.
        database->world->date.set_date_and_time(chance(10) ? 1 : 15, chance(10) ? 4 : 6, 2010, 12, 0, 0);
        for (PLAYER* p : all_players())
        {
            if (p->team_id == rival->team_id)
                continue;
            p->free_agent = chance(4) ? 1 : 0;
            p->is_on_dl60 = chance(30) ? 1 : 0;
            p->designated_for_assignment = chance(15) ? 1 : 0;
            p->days_on_dfa_left = pick(3);
            p->is_on_waivers = chance(15) ? 1 : 0;
            p->days_on_waivers_left = pick(3);
            p->days_on_waivers = pick(5);
            p->must_be_active = chance(20) ? 1 : 0;
            p->mlb_service_days_this_year = static_cast<int16_t>(pick(180));
            p->mlb_service_days = static_cast<int16_t>(pick(1000));
            p->secondary_service_days_this_year = static_cast<int16_t>(pick(180));
            p->secondary_service_days = static_cast<int16_t>(pick(1000));
            p->dl_days_this_year = static_cast<int16_t>(pick(60));
            p->option_used_this_year = chance(30) ? 1 : 0;
            p->options_used = static_cast<uint8_t>(pick(4));
            p->contract.is_major = chance(60) ? 1 : 0;
            p->contract.years = 1 + pick(3);
            p->contract.current_year = 0;
            p->contract.salary0 = chance(80) ? 200000 + pick(10) * 100000 : 0;
            p->contract.salary1 = 300000 + pick(10) * 100000;
            p->contract.salary2 = pick(2) * 700000;
        }
        // The top team's groups drawn afresh from its roster and its affiliates'.
        std::vector<int32_t> organization;
        // Gathered from the rosters, which are not emptied between rounds, so a player doubled by
        // an earlier round can appear twice here and be drawn twice into one group.
        for (TEAM* team : {top, high_a, low_a})
            for (int32_t id : team->roster)
                if (id != 0)
                    organization.push_back(id);
        std::fill(top->active_roster, top->active_roster + TEAM_ROSTER_SIZE, 0);
        std::fill(top->forty_man_roster, top->forty_man_roster + TEAM_ROSTER_SIZE, 0);
        std::fill(top->disabled_list, top->disabled_list + TEAM_ROSTER_SIZE, 0);
        int32_t a = 0, f = 0, dl = 0;
        for (int32_t id : organization)
        {
            // Independent draws: a player may land in all three groups or in none. Each group
            // fills from slot 0 without gaps, and the disabled list stops at
            // TEAM_STORED_DISABLED_LIST_SLOTS.
            if (chance(50))
                top->active_roster[a++] = id;
            if (chance(60))
                top->forty_man_roster[f++] = id;
            if (chance(10) && dl < TEAM_STORED_DISABLED_LIST_SLOTS)
                top->disabled_list[dl++] = id;
        }
        // A player listed on two teams of the organisation is walked twice.
        if (chance(30))
            for (int32_t& slot : top->roster)
                if (slot == 0)
                {
                    // The first empty slot gets him. If the drawn affiliate slot is itself empty,
                    // 0 is written and nobody is doubled this time.
                    slot = high_a->roster[pick(10)];
                    break;
                }
    }
};

TEST_F(RosterStatusWalkTest, OneWalkLeavesWhatTheCheckAndASecondWalkLeft)
{
    std::mt19937 rng(51);
    int32_t strays = 0;
    int32_t counted = 0;
    for (int32_t round = 0; round < 300; ++round)
    {
        scramble(rng);
        const SNAPSHOT start = take();
        const int32_t days = 1 + static_cast<int32_t>(rng() % 3);
        for (int32_t day = 0; day < days; ++day)
            old_update_roster_status_daily(top);
        const std::vector<PLAYER_STATE> expected = states();
        const std::vector<int32_t> expected_groups = group_ids();
        // Copied out because the new update works on the same list. Comparing pointers in order
        // also checks the sequence and any player listed twice.
        const std::vector<void*> expected_list(top->player_list.items,
                                               top->player_list.items + top->player_list.count);
        for (size_t i = 0; i < expected.size(); ++i)
        {
            // Counts departures within this round: a player who left in an earlier round starts
            // with team_id 0 and is not counted again.
            strays += expected[i].free_agent != 0 && start.players[i].team_id != 0 && expected[i].team_id == 0
                          ? 1
                          : 0;
            counted += expected[i].mlb_days != start.players[i].mlb_days ? 1 : 0;
        }

        // Without this the new update would start from days the old one has already counted, and
        // from rosters it has already cleared of strays.
        put_back(start);
        for (int32_t day = 0; day < days; ++day)
            top->update_roster_status_daily();
        const std::vector<PLAYER_STATE> got = states();
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_TRUE(got[i] == expected[i]) << "round " << round << ", player " << i;
        ASSERT_EQ(group_ids(), expected_groups) << "round " << round;
        ASSERT_EQ(std::vector<void*>(top->player_list.items, top->player_list.items + top->player_list.count),
                  expected_list)
            << "round " << round;
    }
    // The rounds reached both a stray's departure and the service counts.
    EXPECT_GT(strays, 20);
    // Floors of this kind make the test fail when a change to scramble stops reaching the paths it
    // is meant to compare.
    EXPECT_GT(counted, 300);
}
} // namespace team_roster_status_walk_test
