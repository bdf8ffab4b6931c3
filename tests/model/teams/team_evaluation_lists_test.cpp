// The computer general manager's evaluation lists: the model roster's places by
// position and role, the random picks off the trading block and from a band of
// prospects, and the active roster's limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "model/teams/team_gm_lists.h"
#include "tests/model/teams/team_gm_fixture.h"
#include "util/random_numbers.h"

namespace team_evaluation_lists_test
{
namespace
{
using namespace team_gm_lists;

// The count of places as it was before its walks put their orders in place lazily: three
// full sorts, every walk to the end of its list.
void counted_with_full_sorts(TEAM& team, int32_t* counts)
{
    LEAGUE* league = find_team_league(team);
    if (league == nullptr)
        return;
    MODEL_ROSTER_PLAN plan = plan_model_roster(*league, team.sub_league_id);
    const int32_t total = plan.total;
    const int32_t* need = plan.need;
    const int32_t starters = plan.starters;
    const int32_t relievers = plan.relievers;
    int32_t& bench_infield = plan.bench_infield;
    int32_t& bench_outfield = plan.bench_outfield;
    PLAYER_LIST by_overall = get_listed_players(team.player_list);
    sort_best_first(&by_overall, [](const PLAYER* p) { return p->team_values.overall_value; });
    PLAYER_LIST by_pitching = by_overall;
    sort_best_first(&by_pitching, [](const PLAYER* p) { return p->team_values.pitching_value; });
    PLAYER_LIST by_offense = by_overall;
    sort_best_first(&by_offense, [](const PLAYER* p) { return p->team_values.offensive_value; });
    std::vector<const PLAYER*> taken_players;
    auto is_taken = [&](const PLAYER* p)
    { return std::find(taken_players.begin(), taken_players.end(), p) != taken_players.end(); };
    auto take = [&](const PLAYER* p, int32_t index)
    {
        taken_players.push_back(p);
        if (index >= 0 && index < 14)
            ++counts[index];
    };
    int32_t taken = 0;
    for (PLAYER* p : by_overall)
        if (taken < starters && is_pitcher(p) && p->is_starter_capable(team.league_id))
        {
            take(p, 11);
            ++taken;
        }
    taken = 0;
    for (PLAYER* p : by_pitching)
        if (taken < relievers && is_pitcher(p) && !is_taken(p))
        {
            take(p, 12);
            ++taken;
        }
    for (int32_t position = 2; position <= 9; ++position)
    {
        int32_t filled = 0;
        for (PLAYER* p : by_overall)
        {
            if (filled >= need[position])
                break;
            if (!is_pitcher(p) && !is_taken(p) &&
                (p->best_position_work == position ||
                 p->get_fielding_rating_at(static_cast<int16_t>(position), team.parent_team_id == 0) > 20))
            {
                take(p, position);
                ++filled;
            }
        }
    }
    int32_t designated = 0;
    int32_t designated_outfielders = 0;
    for (PLAYER* p : by_offense)
    {
        if (designated >= need[10])
            break;
        if (!is_pitcher(p) && !is_taken(p))
        {
            take(p, 10);
            ++designated;
            if (p->best_position_work >= 7 && p->best_position_work <= 9)
                ++designated_outfielders;
        }
    }
    if (designated_outfielders == 1 && bench_outfield > 0)
    {
        --bench_outfield;
        ++bench_infield;
    }
    int32_t infielders = 0;
    int32_t outfielders = 0;
    for (PLAYER* p : by_overall)
    {
        if (static_cast<int32_t>(taken_players.size()) >= total)
            break;
        if (is_pitcher(p) || is_taken(p))
            continue;
        const int32_t best = p->best_position_work;
        if (best >= 3 && best <= 6 && infielders < bench_infield)
        {
            take(p, best);
            ++infielders;
        }
        else if (best >= 7 && best <= 9 && outfielders < bench_outfield)
        {
            take(p, best);
            ++outfielders;
        }
        else if (infielders >= bench_infield && outfielders >= bench_outfield)
            break;
    }
    for (PLAYER* p : by_overall)
    {
        if (static_cast<int32_t>(taken_players.size()) >= total)
            break;
        if (!is_taken(p))
            take(p, is_pitcher(p) ? p->role : p->position);
    }
}
} // namespace

using team_gm_fixture::TeamGmTest;

class TeamEvaluationListsTest : public TeamGmTest
{
  protected:
    void list_players(std::initializer_list<PLAYER*> players)
    {
        top->player_list.clear();
        for (PLAYER* p : players)
            top->player_list.add(p);
    }

    void judge_list()
    {
        for (int32_t i = 0; i < top->player_list.count; ++i)
        {
            PLAYER* p = static_cast<PLAYER*>(top->player_list.items[i]);
            p->team_values = p->values;
            p->best_position_work = p->get_best_position();
        }
    }
};

TEST_F(TeamEvaluationListsTest, CountsPlacesOfTheModelRoster)
{
    clear_groups(top);
    LEAGUE* major = league(1);
    major->strategy_rotation_size = 5;
    major->strategy_relievers = 0;
    major->strategy_pitcher_endurance = 0;
    major->rules_active_roster_limit = 25;

    int32_t counts[14] = {};
    top->player_list.clear();
    top->count_roster_places_by_position(counts);
    for (int32_t k = 0; k < 14; ++k)
        EXPECT_EQ(counts[k], 0);

    // Fewer players than the roster: each counted once, the closer in the fill under 13.
    PLAYER* starter = add_pitcher(top, 11, 120);
    PLAYER* closer = add_pitcher(top, 13, 60);
    std::vector<PLAYER*> relievers;
    for (int32_t k = 0; k < 3; ++k)
        relievers.push_back(add_pitcher(top, 12, 100));
    PLAYER* catcher = add_hitter(top, 2, 100);
    PLAYER* shortstop = add_hitter(top, 6, 100);
    list_players({starter, closer, relievers[0], relievers[1], relievers[2], catcher, shortstop});
    judge_list();
    top->count_roster_places_by_position(counts);
    // Without the designated hitter: 12 - 5 = 7 relievers less 3 extra = 4 planned.
    const int32_t expected[14] = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 4, 0};
    for (int32_t k = 0; k < 14; ++k)
        EXPECT_EQ(counts[k], expected[k]) << k;

    // Relievers use 1: two planned fewer than 12 minus the rotation, so of the seven
    // relievers two reach only the fill, each counted under his own role.
    major->strategy_relievers = 1;
    for (int32_t& c : counts)
        c = 0;
    list_players({starter, closer, relievers[0], relievers[1], relievers[2]});
    judge_list();
    PLAYER* more[3];
    for (PLAYER*& p : more)
    {
        p = add_pitcher(top, 0, 90); // no role: counted under 0 in the fill
        top->player_list.add(p);
    }
    judge_list();
    top->count_roster_places_by_position(counts);
    EXPECT_EQ(counts[11], 1);
    EXPECT_EQ(counts[12], 5); // 7 - (3 - 1 + 0) planned
    EXPECT_EQ(counts[0], 1);  // the sixth reliever only in the fill
    EXPECT_EQ(counts[13], 1); // the closer, last by value, in the fill
}

TEST_F(TeamEvaluationListsTest, PicksFromTheBlockAndFromProspectBands)
{
    clear_groups(top);
    EXPECT_EQ(top->pick_trading_block_player(), nullptr);
    PLAYER* blocked = add_hitter(top, 3, 100);
    PLAYER* kept = add_hitter(top, 4, 100);
    blocked->trade_status = 2;
    list_players({blocked, kept});
    for (int32_t k = 0; k < 5; ++k)
        EXPECT_EQ(top->pick_trading_block_player(), blocked);

    // Nine prospects far from their potential, by talent 9 down to 1 (places 0..8), and
    // an untouchable and an older player with the highest talent.
    std::vector<PLAYER*> prospects;
    top->player_list.clear();
    for (int32_t k = 0; k < 9; ++k)
    {
        PLAYER* p = add_hitter(top, 5, 40);
        p->age = 20;
        p->values.overall_value = 10;
        p->values.talent_value = static_cast<int16_t>(900 - 100 * k);
        prospects.push_back(p);
        top->player_list.add(p);
    }
    PLAYER* untouchable = add_hitter(top, 5, 40);
    untouchable->age = 20;
    untouchable->trade_status = 1;
    PLAYER* older = add_hitter(top, 5, 40);
    older->age = 25;
    for (PLAYER* p : {untouchable, older})
    {
        p->values.overall_value = 10;
        p->values.talent_value = 1000;
        top->player_list.add(p);
    }
    EXPECT_EQ(top->pick_prospect(0), nullptr);
    std::set<PLAYER*> middle;
    for (int32_t k = 0; k < 40; ++k)
        middle.insert(top->pick_prospect(1));
    EXPECT_EQ(middle, (std::set<PLAYER*>{prospects[3], prospects[4], prospects[5]}));
    std::set<PLAYER*> bottom;
    for (int32_t k = 0; k < 40; ++k)
        bottom.insert(top->pick_prospect(2));
    EXPECT_EQ(bottom, (std::set<PLAYER*>{prospects[6], prospects[7], prospects[8]}));
    EXPECT_EQ(top->pick_prospect(3), nullptr);

    // Close to his potential and above the league's level: no prospect; four are too few.
    for (int32_t k = 0; k < 5; ++k)
        prospects[k]->values.overall_value = 2000;
    EXPECT_EQ(top->pick_prospect(1), nullptr);
    // Below 70% of the league's level at his position he counts again.
    league(1)->position_value_avg[5] = 3000;
    EXPECT_NE(top->pick_prospect(1), nullptr);
}

TEST_F(TeamEvaluationListsTest, ActiveRosterLimitOfTheRulesLeague)
{
    LEAGUE* major = league(1);
    major->rules_active_roster_limit = 25;
    EXPECT_FALSE(top->is_active_roster_over_limit()); // 25 of 25
    add_player(top, true);
    EXPECT_TRUE(top->is_active_roster_over_limit());
    major->rosters_expanded = true;
    EXPECT_FALSE(top->is_active_roster_over_limit());
    major->rules_active_roster_limit = 0;
    major->rosters_expanded = false;
    EXPECT_FALSE(top->is_active_roster_over_limit());

    // The affiliate's league has the majors as parent: their limit decides.
    major->rules_active_roster_limit = 9;
    league(2)->rules_active_roster_limit = 100;
    EXPECT_TRUE(high_a->is_active_roster_over_limit());
    major->rules_active_roster_limit = 10;
    EXPECT_FALSE(high_a->is_active_roster_over_limit());
}

// The count with its orders made as far as each walk reads against the full sorts and
// walks, over random organisations: from a handful of players to more than a roster
// holds, many equal values, every strategy and roster size, fielders who play other
// positions, with and without experience counted.
TEST_F(TeamEvaluationListsTest, CountsAsTheFullSortsOverRandomOrganisations)
{
    clear_groups(top);
    LEAGUE* major = league(1);
    seed_random_generator(20081120);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 200; ++i)
        players.push_back(
            i % 2 == 0 ? add_pitcher(top, 10 + get_random_number(4), 20 + get_random_number(100), false)
                       : add_hitter(top, 2 + get_random_number(8), 20 + get_random_number(100), false));
    for (int32_t round = 0; round < 150; ++round)
    {
        SCOPED_TRACE(round);
        major->strategy_rotation_size = static_cast<int16_t>(3 + get_random_number(4));
        major->strategy_relievers = static_cast<int16_t>(get_random_number(3) - 1);
        major->strategy_pitcher_endurance = static_cast<int16_t>(get_random_number(3) - 2);
        const int32_t limits[] = {0, 21, 23, 25, 26, 28};
        major->rules_active_roster_limit = static_cast<int16_t>(limits[get_random_number(6) - 1]);
        top->parent_team_id = round % 4 == 3 ? high_a->team_id : 0;
        top->player_list.clear();
        const int32_t size = round % 10 == 0 ? get_random_number(8) : 10 + get_random_number(180);
        for (int32_t i = 0; i < size; ++i)
        {
            PLAYER* p = players[static_cast<size_t>(i)];
            const bool pitcher = p->position == POSITION_PITCHER;
            p->team_values.overall_value = static_cast<int16_t>(get_random_number(40));
            p->team_values.pitching_value = static_cast<int16_t>(get_random_number(40));
            p->team_values.offensive_value = static_cast<int16_t>(get_random_number(40));
            p->best_position_work = pitcher ? 1 : 1 + get_random_number(10);
            p->pitching_ratings_misc.endurance = static_cast<uint8_t>(get_random_number(3) == 1 ? 100 : 0);
            p->role = static_cast<uint8_t>(pitcher ? 10 + get_random_number(4) : 0);
            for (uint8_t* rating :
                 {&p->fielding_ratings.infield_range, &p->fielding_ratings.infield_arm,
                  &p->fielding_ratings.outfield_range, &p->fielding_ratings.catcher_ability})
                *rating = static_cast<uint8_t>(get_random_number(4) == 1 ? get_random_number(200) : 0);
            p->fielding_experience[static_cast<size_t>(get_random_number(9))] =
                static_cast<uint8_t>(get_random_number(200));
            top->player_list.add(p);
        }
        int32_t counted[14] = {};
        int32_t expected[14] = {};
        top->count_roster_places_by_position(counted);
        counted_with_full_sorts(*top, expected);
        for (int32_t k = 0; k < 14; ++k)
            EXPECT_EQ(counted[k], expected[k]) << k;
    }
    top->parent_team_id = 0;
}
} // namespace team_evaluation_lists_test
