// The league value scale: quotas by position code, the averages it keeps, and the
// measuring that loading a game's players runs once the season layer installs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/database/league_value.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "season/engine/league_player_values.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace
{
// Any id will do as long as it differs from 8, 9 and 99, which the tests give to other leagues or
// to none.
constexpr int32_t LEAGUE_ID = 7;

// A player group the scale sees: how many, where, and for pitchers whether a reliever
// has the endurance to start (100 always does, 0 never).
struct GROUP
{
    uint8_t position;
    // Fielders and designated hitters carry 0; the role matters only for pitchers.
    uint8_t role;
    int32_t count;
    // The default keeps a reliever a reliever. Groups that should count among the starters state
    // 100.
    uint8_t endurance = 0;
};

// One make-up of the league's players together with the number of samples it must leave under each
// code.
struct QUOTA_CASE
{
    std::string name;
    // Sets the starters' quota for 14 teams: 5 gives 14 x 5 + 4 = 74 and 4 gives 60.
    int16_t rotation_size;
    std::vector<GROUP> groups;
    // Samples expected under codes 1 .. 13 (index 0 unused).
    std::vector<int32_t> samples;
};

// SetUp makes a league of 14 teams without players. A test adds players, has the league measured
// and reads the samples and averages the league then holds.
class LeaguePlayerValuesTest : public ::testing::TestWithParam<QUOTA_CASE>
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;

    void SetUp() override
    {
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        database = new DATABASE("league.lg");
        // The global has to point at this database before the model is used, as model code looks
        // it up there.
        db = database;
        database->world = new WORLD();
        database->world->date.set_date_and_time(1, 7, 2010, 12, 0, 0);
        league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        database->world->leagues.add(league);
        // The league finds its teams through sub-leagues and divisions, so the ids must be entered
        // there; a league whose sub-leagues are gone counts as having no teams.
        auto* sub = new SUB_LEAGUE();
        auto* division = new DIVISION();
        sub->divisions.add(division);
        league->sub_leagues.add(sub);
        // Quotas grow with the number of teams plus a third of it, in whole numbers: 14 + 14 / 3 =
        // 18.
        for (int32_t t = 0; t < 14; ++t)
        {
            TEAM* team = database->get_team(database->add_team(new TEAM("Club", "CLB", "Clubs"), false));
            team->league_id = LEAGUE_ID;
            division->add_team_id(team->team_id);
        }
    }

    void TearDown() override
    {
        // The routine belongs to the class, not to this world, and would outlive the test. It is
        // taken out here too, so that a test stopped by a failed ASSERT leaves nothing installed.
        WORLD::install_league_values_routine(nullptr);
        reset_databases();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
    }

    // Ratings spread by the serial so values differ from player to player.
    PLAYER* add_player(uint8_t position, uint8_t role, uint8_t endurance, int32_t serial)
    {
        auto* player = new PLAYER();
        player->position = position;
        player->role = role;
        player->league_id = LEAGUE_ID;
        // Ages run from 20 to 34 and then start over.
        player->age = static_cast<int16_t>(20 + serial % 15);
        player->date_of_birth.set_date_and_time(1, 1, 1985, 0, 0, 0);
        // Ratings run from 30 to 179, which fits the type. Serial 1 gives 37, 21 gives 177 and 22
        // wraps round to 34. As 7 and 150 share no factor, 150 serials in a row all differ; serial
        // 151 repeats serial 1.
        const auto r = static_cast<uint8_t>(30 + (serial * 7) % 150);
        player->batting_ratings_overall = {r, r, r, r, 0, r, r};
        player->pitching_ratings_overall.stuff = r;
        player->pitching_ratings_overall.control = r;
        player->pitching_ratings_overall.movement = r;
        player->pitching_ratings_misc.endurance = endurance;
        // All zero, so a fielding average of 0 can be told from one that was never written.
        player->fielding_ratings = {};
        database->add_player(player);
        // The player is already in the database when returned, so a test can still change his
        // leagues or retire him before the league is measured.
        return player;
    }

    void add_groups(const std::vector<GROUP>& groups)
    {
        // Runs on through all the groups, so players in different groups get different ratings as
        // well.
        int32_t serial = 0;
        for (const GROUP& g : groups)
            for (int32_t i = 0; i < g.count; ++i)
                add_player(g.position, g.role, g.endurance, ++serial);
    }

    // Counts samples, not players: a counted player leaves two, one under his own code and one
    // under 10 for fielders or 1 for pitchers. A code is used as an index unchecked, so it must
    // lie below LEAGUE_POSITION_CODES.
    std::vector<int32_t> sample_counts() const
    {
        std::vector<int32_t> counts(LEAGUE_POSITION_CODES, 0);
        for (int32_t i = 0; i < league->league_values.count; ++i)
            ++counts[static_cast<const LEAGUE_VALUE*>(league->league_values.items[i])->code];
        return counts;
    }
};

// Covers the eight codes from catcher to right field, so `every_fielder(25)` makes 200 players.
std::vector<GROUP> every_fielder(int32_t count)
{
    std::vector<GROUP> groups;
    for (uint8_t p = POSITION_CATCHER; p <= POSITION_RIGHT_FIELD; ++p)
        groups.push_back({p, 0, count});
    return groups;
}

// Takes its lists by value and returns the joined copy, which lets it be used inside the table of
// cases.
std::vector<GROUP> with(std::vector<GROUP> groups, std::vector<GROUP> more)
{
    groups.insert(groups.end(), more.begin(), more.end());
    return groups;
}

// In the full league, 25 men at each position are cut to 18, and the eight positions together put
// 8 x 18 = 144 under code 10. The pitchers leave 74 starters, 74 relievers and 18 closers, 166
// under code 1.
TEST_P(LeaguePlayerValuesTest, counts_each_code_up_to_its_quota)
{
    const QUOTA_CASE& c = GetParam();
    // Must be set before the league is measured, since the starters' quota is worked out from it.
    league->strategy_rotation_size = c.rotation_size;
    add_groups(c.groups);
    league->compute_league_values();
    const std::vector<int32_t> counts = sample_counts();
    EXPECT_EQ(counts[0], 0);
    // Codes 1 and 10 have no quota of their own and follow the others. With 10 starters and 90
    // relievers and closers able to start, code 11 takes 74 of the 100, code 12 the 5 others, and
    // code 1 the sum, 79. Twelve designated hitters and twelve first basemen share the 18 places
    // of code 3.
    for (int32_t code = 1; code < LEAGUE_POSITION_CODES; ++code)
        EXPECT_EQ(counts[code], c.samples[code]) << "code " << code;
}

// 14 teams: 18 at each fielding position and among closers, 74 middle relievers, and
// 14 x rotation + 4 starters.
INSTANTIATE_TEST_SUITE_P(
    FourteenTeams, LeaguePlayerValuesTest,
    ::testing::Values(
        QUOTA_CASE{"full_league",
                   5,
                   with(every_fielder(25), {{POSITION_PITCHER, ROLE_STARTER, 80},
                                            {POSITION_PITCHER, ROLE_RELIEVER, 80},
                                            {POSITION_PITCHER, ROLE_CLOSER, 20}}),
                   {0, 166, 18, 18, 18, 18, 18, 18, 18, 18, 144, 74, 74, 18}},
        QUOTA_CASE{"short_lists_count_everyone",
                   5,
                   with(every_fielder(3), {{POSITION_PITCHER, ROLE_STARTER, 10},
                                           {POSITION_PITCHER, ROLE_RELIEVER, 12},
                                           {POSITION_PITCHER, ROLE_CLOSER, 2}}),
                   {0, 24, 3, 3, 3, 3, 3, 3, 3, 3, 24, 10, 12, 2}},
        QUOTA_CASE{"rotation_of_four",
                   4,
                   {{POSITION_PITCHER, ROLE_STARTER, 80}},
                   {0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0}},
        QUOTA_CASE{"designated_hitters_at_first_base",
                   5,
                   {{POSITION_DESIGNATED_HITTER, 0, 12}, {POSITION_FIRST_BASE, 0, 12}},
                   {0, 0, 0, 18, 0, 0, 0, 0, 0, 0, 18, 0, 0, 0}},
        QUOTA_CASE{"relievers_able_to_start_among_starters",
                   5,
                   {{POSITION_PITCHER, ROLE_STARTER, 10},
                    {POSITION_PITCHER, ROLE_RELIEVER, 80, 100},
                    {POSITION_PITCHER, ROLE_CLOSER, 10, 100},
                    {POSITION_PITCHER, ROLE_RELIEVER, 5, 0}},
                   {0, 79, 0, 0, 0, 0, 0, 0, 0, 0, 0, 74, 5, 0}}),
    [](const ::testing::TestParamInfo<QUOTA_CASE>& info) { return info.param.name; });

// A suite of its own, because GoogleTest does not let TEST_F and TEST_P share one. These tests run
// once and have no parameter, so they must not call GetParam.
class LeagueScaleTest : public LeaguePlayerValuesTest
{
};

TEST_F(LeagueScaleTest, averages_the_best_of_each_code)
{
    // 25 catchers for 18 places and 80 starters for 74, so the averages depend on who is picked
    // and not just on who is there.
    add_groups(with(every_fielder(25), {{POSITION_PITCHER, ROLE_STARTER, 80}, {POSITION_DESIGNATED_HITTER, 0, 4}}));
    // No average of zero ratings gives -1, so the 0 expected later proves that the field was
    // written.
    league->avg_rating_fielding3 = -1;
    league->compute_league_values();

    // The best catchers and starters, by the values the routine just computed.
    std::vector<const PLAYER*> catchers, starters;
    // Read after the measure, because the players' values are only worked out by it.
    for (int32_t i = 0; i < database->active_players.count; ++i)
    {
        const auto* p = static_cast<const PLAYER*>(database->active_players.items[i]);
        if (p->position == POSITION_CATCHER)
            catchers.push_back(p);
        if (p->position == POSITION_PITCHER)
            starters.push_back(p);
    }
    // Highest value first. Together with a stable sort, players of equal value stay in the order
    // of the active list.
    auto by_value = [](const PLAYER* a, const PLAYER* b) { return a->values.overall_value > b->values.overall_value; };
    std::stable_sort(catchers.begin(), catchers.end(), by_value);
    std::stable_sort(starters.begin(), starters.end(), by_value);
    // The fixture only shows a wrong pick when the values differ.
    ASSERT_GT(catchers.front()->values.overall_value, catchers.back()->values.overall_value);
    // Serials of the starters lie close together in the cycle of ratings, so the spread is checked
    // rather than assumed.
    ASSERT_GT(starters.front()->values.overall_value, starters.back()->values.overall_value);
    double value = 0, stats = 0, ratings = 0;
    // 18 is the quota of a fielding position for 14 teams.
    for (int32_t i = 0; i < 18; ++i)
    {
        value += catchers[i]->values.overall_value;
        stats += catchers[i]->values.stats_value;
        ratings += catchers[i]->values.ratings_value;
    }
    // The sum is divided first and rounded once, so no rounding builds up from player to player.
    EXPECT_EQ(league->position_value_avg[POSITION_CATCHER], round_to_long(value / 18));
    EXPECT_EQ(league->position_value_second[POSITION_CATCHER], round_to_long(stats / 18));
    EXPECT_EQ(league->position_value_third[POSITION_CATCHER], round_to_long(ratings / 18));
    double pitching = 0;
    // The 74 are picked by overall value although their pitching value is averaged; sorting by
    // pitching value could pick others.
    for (int32_t i = 0; i < 74; ++i)
        pitching += starters[i]->values.pitching_value;
    EXPECT_EQ(league->position_value_avg[1], round_to_long(pitching / 74));
    // Stats and ratings values are summed only under a player's own code.
    EXPECT_EQ(league->position_value_second[0], 0);
    // Codes 1 and 10 gather players who already count under another code, and code 0 has none, so
    // these sums stay at zero.
    EXPECT_EQ(league->position_value_third[10], 0);
    EXPECT_EQ(league->position_value_second[1], 0);

    // A pitcher's code-1 sample is his pitching value, his code-11 sample his overall value.
    std::vector<int32_t> code1, code11, expected1, expected11;
    // Gathers both kinds of samples a starter leaves, to show which of his values goes under which
    // code.
    for (int32_t i = 0; i < league->league_values.count; ++i)
    {
        const auto* s = static_cast<const LEAGUE_VALUE*>(league->league_values.items[i]);
        if (s->code == 1)
            code1.push_back(s->value);
        if (s->code == ROLE_STARTER)
            code11.push_back(s->value);
    }
    for (int32_t i = 0; i < 74; ++i)
    {
        expected1.push_back(starters[i]->values.pitching_value);
        expected11.push_back(starters[i]->values.overall_value);
    }
    // Samples are stored in order of overall value, so pitching values need not come sorted.
    // Sorting both sides compares what was counted and leaves the order out.
    std::sort(code1.begin(), code1.end());
    std::sort(code11.begin(), code11.end());
    std::sort(expected1.begin(), expected1.end());
    std::sort(expected11.begin(), expected11.end());
    EXPECT_EQ(code1, expected1);
    EXPECT_EQ(code11, expected11);

    // Designated hitters count among first basemen but field nowhere: the first-base
    // average comes from first basemen alone (their fielding ratings are all 0 here).
    EXPECT_EQ(league->avg_rating_fielding3, 0);
    // The youngest players are 20 and the others older, so a correct average lies above 20.
    EXPECT_GT(league->avg_rating_age, 20.0);
    EXPECT_GT(league->avg_rating_contact, 0);
    // The mean of seven batting and pitching ratings; fielding and age have no part in it.
    EXPECT_EQ(league->avg_rating_overall,
              (league->avg_rating_gap + league->avg_rating_contact + league->avg_rating_power +
               league->avg_rating_eye + league->avg_rating_stuff + league->avg_rating_control +
               league->avg_rating_movement) /
                  7);
}

TEST_F(LeagueScaleTest, designated_hitters_alone_leave_the_first_base_fielding_average)
{
    // Five men count under first base, yet none of them plays there, so there is nothing to
    // average for the position.
    add_groups({{POSITION_DESIGNATED_HITTER, 0, 5}});
    // A value the measure would not arrive at from these players, so finding it again shows that
    // it was left alone.
    league->avg_rating_fielding3 = 77;
    league->compute_league_values();
    EXPECT_EQ(sample_counts()[POSITION_FIRST_BASE], 5);
    EXPECT_EQ(league->avg_rating_fielding3, 77);
}

TEST_F(LeagueScaleTest, a_league_without_teams_keeps_its_averages)
{
    add_groups(with(every_fielder(5), {{POSITION_PITCHER, ROLE_STARTER, 5}}));
    league->compute_league_values();
    // The league must have samples first; otherwise finding none at the end would prove nothing.
    ASSERT_GT(league->league_values.count, 0);
    // The sub-league is freed before the list is cleared, since clearing drops the last pointer to
    // it. The league must not be measured between the two steps.
    delete static_cast<SUB_LEAGUE*>(league->sub_leagues.items[0]);
    league->sub_leagues.clear();
    // Each code gets its own number, 40 to 40 plus its code, so an average moved to another code
    // would show as well as one reset.
    for (int32_t code = 0; code < LEAGUE_POSITION_CODES; ++code)
        league->position_value_avg[code] = static_cast<int16_t>(40 + code);
    league->position_value_second[2] = 12;
    league->avg_rating_contact = 66;
    league->avg_rating_fielding2 = 55;
    league->compute_league_values();
    EXPECT_EQ(league->league_values.count, 0);
    for (int32_t code = 0; code < LEAGUE_POSITION_CODES; ++code)
        EXPECT_EQ(league->position_value_avg[code], 40 + code);
    EXPECT_EQ(league->position_value_second[2], 12);
    EXPECT_EQ(league->avg_rating_contact, 66);
    EXPECT_EQ(league->avg_rating_fielding2, 55);
    // The average age is the exception: with nobody to count it falls to 0, while the ratings keep
    // their old values.
    EXPECT_EQ(league->avg_rating_age, 0.0);
}

TEST_F(LeagueScaleTest, only_players_attached_to_the_league_count)
{
    PLAYER* own = add_player(POSITION_CATCHER, 0, 0, 1);
    // Attached by the draft alone: his current league is cleared so that nothing else ties him to
    // this one.
    PLAYER* drafted = add_player(POSITION_CATCHER, 0, 0, 2);
    drafted->league_id = 0;
    drafted->draft_league_id = LEAGUE_ID;
    // Now in a league with another id and attached only because this was his last one.
    PLAYER* former = add_player(POSITION_CATCHER, 0, 0, 3);
    former->league_id = 99;
    former->last_league_id = LEAGUE_ID;
    // Names this league in none of the three fields, so he must be left out.
    PLAYER* elsewhere = add_player(POSITION_CATCHER, 0, 0, 4);
    elsewhere->league_id = 99;
    PLAYER* retired = add_player(POSITION_CATCHER, 0, 0, 5);
    // His league matches, so retirement alone keeps him out. The count is own, drafted and former,
    // three in all, far below the quota of 18.
    retired->retired = 1;
    (void)own;
    league->compute_league_values();
    EXPECT_EQ(sample_counts()[POSITION_CATCHER], 3);
}

// Measured again, a scale writes over the samples it had, in their order, and comes out
// as a measure from no samples at all does, whether it now counts fewer or more.
TEST_F(LeagueScaleTest, a_scale_measured_again_writes_over_its_samples)
{
    // 48 fielders and 20 starters, all within their quotas, leave two samples each: 136.
    add_groups(with(every_fielder(6), {{POSITION_PITCHER, ROLE_STARTER, 20}}));
    // Records each sample's address with its contents. The address shows that the object was used
    // again, the contents that it was filled correctly.
    const auto samples_of = [&]
    {
        std::vector<std::pair<const LEAGUE_VALUE*, std::pair<int32_t, int32_t>>> samples;
        for (int32_t i = 0; i < league->league_values.count; ++i)
        {
            const auto* v = static_cast<const LEAGUE_VALUE*>(league->league_values.items[i]);
            samples.push_back({v, {v->code, v->value}});
        }
        return samples;
    };
    league->compute_league_values();
    int32_t serial = 1000;
    // The second round builds on the first: half the players are retired, then new ones join those
    // who are left.
    for (const bool fewer : {true, false})
    {
        SCOPED_TRACE(fewer ? "fewer" : "more");
        const auto before = samples_of();
        ASSERT_FALSE(before.empty());
        // Retiring every other player takes 68 players down to 34 and the samples to 68. The other
        // branch adds 72 fielders and 40 starters, still within the quotas.
        if (fewer)
            for (int32_t i = 0; i < database->active_players.count; i += 2)
                static_cast<PLAYER*>(database->active_players.items[i])->retired = 1;
        else
            for (const GROUP& g : with(every_fielder(9), {{POSITION_PITCHER, ROLE_STARTER, 40}}))
                for (int32_t i = 0; i < g.count; ++i)
                    add_player(g.position, g.role, g.endurance, ++serial);
        league->compute_league_values();
        const auto again = samples_of();
        // Makes sure that the round really shrank or grew the scale as intended, so both ways of
        // writing over it are exercised.
        ASSERT_EQ(again.size() < before.size(), fewer);
        // Only the samples both measures have can be the same objects; beyond the shorter list,
        // they were dropped or newly made.
        for (size_t i = 0; i < std::min(before.size(), again.size()); ++i)
            EXPECT_EQ(again[i].first, before[i].first) << "sample " << i;

        // Frees the samples so that the next measure starts from none. The addresses kept in
        // `again` point to freed objects after this, so from here on only the copied codes and
        // values may be compared.
        for (int32_t i = 0; i < league->league_values.count; ++i)
            delete static_cast<LEAGUE_VALUE*>(league->league_values.items[i]);
        league->league_values.clear();
        league->compute_league_values();
        const auto fresh = samples_of();
        // Checked before the loop, which reads both lists by the same index.
        ASSERT_EQ(again.size(), fresh.size());
        for (size_t i = 0; i < fresh.size(); ++i)
            EXPECT_EQ(again[i].second, fresh[i].second) << "sample " << i;
    }
}

TEST_F(LeagueScaleTest, the_world_skips_deleted_leagues_and_loading_measures_only_leagues_without_a_scale)
{
    // Deleted but still in the world's list, and without teams.
    auto* gone = new LEAGUE();
    gone->league_id = 8;
    gone->deleted = true;
    database->world->leagues.add(gone);
    add_groups(every_fielder(2));
    // Attaches the players to the deleted league as well, so it is passed over for being deleted
    // and not for lack of players.
    for (int32_t i = 0; i < database->active_players.count; ++i)
        static_cast<PLAYER*>(database->active_players.items[i])->last_league_id = 8;
    // A marker: measuring a league without teams leaves it no samples, so finding this one
    // afterwards shows that the league was skipped.
    auto* sample = new LEAGUE_VALUE();
    gone->league_values.add(sample);

    // Without the season layer, loading keeps the stored scale.
    database->compute_loaded_player_values();
    // The league started without a scale and nothing was installed to measure it, so it still has
    // none.
    EXPECT_EQ(league->league_values.count, 0);

    // From here on, loading measures leagues whose scale is empty.
    install_league_player_values(true);
    database->compute_loaded_player_values();
    EXPECT_EQ(sample_counts()[POSITION_SHORTSTOP], 2);
    EXPECT_EQ(gone->league_values.count, 1);

    // A league that has a scale keeps it when the game is opened again, though its
    // players have changed since it was measured: a reopened game is the game saved.
    add_player(POSITION_SHORTSTOP, 0, 0, 99)->last_league_id = 8;
    // The new shortstop is in the database by now, so a count of 2 means that the stored scale was
    // left alone.
    database->compute_loaded_player_values();
    EXPECT_EQ(sample_counts()[POSITION_SHORTSTOP], 2);
    // Called on the league itself, the measure runs whether or not there is a scale.
    league->compute_league_values();
    EXPECT_EQ(sample_counts()[POSITION_SHORTSTOP], 3) << "a measure anew counts him";
    // Undoes the installation, which otherwise reaches beyond this database.
    install_league_player_values(false);
}
// The world's walks (the weekly pass and the measure of every league) find each league's
// players in one walk of the active list; every league must come out as measuring it
// alone does, over players attached to several leagues at once, retired and deleted.
TEST_F(LeagueScaleTest, one_walk_for_every_league_measures_each_as_it_alone_would)
{
    // Leagues exist for 0, 7, 8 and 9. No league has the id 99, so players sent there fall out of
    // the count unless another field ties them to one.
    constexpr int32_t IDS[] = {0, LEAGUE_ID, 8, 9, 99};
    std::vector<LEAGUE*> leagues{league};
    for (int32_t id : {0, 8, 9})
    {
        auto* other = new LEAGUE();
        other->league_id = id;
        // The added leagues are in state 1 and the first is put in state 2; the weekly pass has to
        // measure them all the same.
        other->league_state = 1;
        auto* sub = new SUB_LEAGUE();
        auto* division = new DIVISION();
        sub->divisions.add(division);
        other->sub_leagues.add(sub);
        // Ids 0 and 8 get three teams and 9 gets four, so the quotas are small, 4 or 5 at a
        // position, and differ between leagues.
        for (int32_t t = 0; t < 3 + id % 4; ++t)
        {
            TEAM* team = database->get_team(database->add_team(new TEAM("Club", "CLB", "Clubs"), false));
            team->league_id = id;
            division->add_team_id(team->team_id);
        }
        database->world->leagues.add(other);
        leagues.push_back(other);
    }
    league->league_state = 2;
    // Every code, pitchers most, so that each league fills its quotas.
    const uint8_t positions[] = {POSITION_PITCHER,    POSITION_PITCHER,     POSITION_PITCHER,
                                 POSITION_PITCHER,    POSITION_PITCHER,     POSITION_CATCHER,
                                 POSITION_FIRST_BASE, POSITION_SECOND_BASE, POSITION_THIRD_BASE,
                                 POSITION_SHORTSTOP,  POSITION_LEFT_FIELD,  POSITION_CENTER_FIELD,
                                 POSITION_RIGHT_FIELD, POSITION_DESIGNATED_HITTER};
    const uint8_t roles[] = {ROLE_STARTER, ROLE_RELIEVER, ROLE_CLOSER};
    uint32_t seed = 12345;
    // A small generator with its own fixed seed, so the players do not depend on the state of the
    // game's random numbers. The product wraps round as unsigned arithmetic does, and the upper
    // bits are used because the low bits of such a sequence repeat quickly. `n` must not be 0.
    const auto next = [&seed](uint32_t n)
    {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int32_t serial = 1; serial <= 1500; ++serial)
    {
        // Five of the 14 entries are pitchers, so a good third of the players pitch.
        const uint8_t position = positions[next(14)];
        PLAYER* player = add_player(position, position == POSITION_PITCHER ? roles[next(3)] : 0,
                                    static_cast<uint8_t>(next(2) * 100), serial);
        player->league_id = IDS[next(5)];
        // Half the players name the same league twice, and chance ties others to two or three
        // leagues. A player must count once in each league he is tied to, however many fields name
        // it.
        player->last_league_id = next(2) == 0 ? player->league_id : IDS[next(5)];
        player->draft_league_id = IDS[next(5)];
        // About one in twenty is retired and about one in twenty of the others deleted; both kinds
        // stay in the walk and must be passed over.
        if (next(20) == 0)
            player->retired = 1;
        else if (next(20) == 0)
            player->set_deleted(true);
    }

    // A copy of a league's scale that can be compared as a whole and stays valid when the league
    // is measured again.
    struct SCALE
    {
        std::vector<std::pair<int32_t, int32_t>> samples;
        std::vector<int32_t> averages;
        bool operator==(const SCALE&) const = default;
    };
    // Samples keep their stored order, so a different order counts as a difference. The age is
    // multiplied by 1000 before it is cut to a whole number, which keeps three decimals in the
    // comparison.
    const auto scale_of = [](const LEAGUE& l)
    {
        SCALE scale;
        for (int32_t i = 0; i < l.league_values.count; ++i)
        {
            const auto* v = static_cast<const LEAGUE_VALUE*>(l.league_values.items[i]);
            scale.samples.emplace_back(v->code, v->value);
        }
        for (int32_t code = 0; code < LEAGUE_POSITION_CODES; ++code)
            scale.averages.insert(scale.averages.end(),
                                  {l.position_value_avg[code], l.position_value_second[code],
                                   l.position_value_third[code]});
        scale.averages.insert(scale.averages.end(),
                              {l.avg_rating_contact, l.avg_rating_power, l.avg_rating_stuff,
                               l.avg_rating_fielding2, l.avg_rating_fielding6, l.avg_rating_overall,
                               static_cast<int32_t>(l.avg_rating_age * 1000)});
        return scale;
    };
    // The reference: each league measured by its own call, and its scale copied before the next
    // league is measured.
    const auto alone = [&]
    {
        std::vector<SCALE> scales;
        for (LEAGUE* l : leagues)
        {
            l->compute_league_values();
            scales.push_back(scale_of(*l));
        }
        return scales;
    };
    // Runs one of the world's two passes over leagues made blank first, so whatever the copies
    // hold afterwards came from that pass.
    const auto of_world = [&](bool weekly)
    {
        for (LEAGUE* l : leagues)
            l->compute_league_values(); // nothing left over from before
        for (LEAGUE* l : leagues)
        {
            for (int32_t i = 0; i < l->league_values.count; ++i)
                delete static_cast<LEAGUE_VALUE*>(l->league_values.items[i]);
            l->league_values.clear();
            // Together with the empty list, this gives away a league the pass leaves out: it would
            // still show -5 and no samples.
            l->avg_rating_contact = -5;
        }
        if (weekly)
            database->world->update_weekly_league_values();
        else
            database->world->compute_league_values();
        std::vector<SCALE> scales;
        for (LEAGUE* l : leagues)
            scales.push_back(scale_of(*l));
        return scales;
    };

    const std::vector<SCALE> expected = alone();
    // Empty scales would agree with each other and prove nothing.
    for (size_t i = 0; i < leagues.size(); ++i)
        ASSERT_FALSE(expected[i].samples.empty()) << "league " << leagues[i]->league_id;

    // The samples, as the first version took them: a walk of the whole active list per
    // league, a stable sort of the players, then every player read against the quotas.
    for (size_t l = 0; l < leagues.size(); ++l)
    {
        const LEAGUE& measured = *leagues[l];
        const int32_t id = measured.league_id;
        std::vector<const PLAYER*> attached;
        // Three fields can tie a player to the league, but one condition joins them, so he is
        // entered once even when all three match.
        for (int32_t i = 0; i < database->active_players.count; ++i)
        {
            const auto* p = static_cast<const PLAYER*>(database->active_players.items[i]);
            if (!p->retired && !p->is_deleted() &&
                (p->league_id == id || p->last_league_id == id || p->draft_league_id == id))
                attached.push_back(p);
        }
        // Reads the values that `alone` left on the players, so it has to come after that call.
        // Equal values keep the order of the active list.
        std::stable_sort(attached.begin(), attached.end(), [](const PLAYER* a, const PLAYER* b) {
            return a->values.overall_value > b->values.overall_value;
        });
        PTRARRAY teams{32};
        measured.get_teams(&teams);
        // The third is cut to a whole number: three teams give 3 + 1 = 4, four give 5 and fourteen
        // give 18. Closers keep this basic quota, while starters and relievers get their own
        // below.
        int32_t quota[LEAGUE_POSITION_CODES];
        for (int32_t code = 0; code < LEAGUE_POSITION_CODES; ++code)
            quota[code] = teams.count + teams.count / 3;
        quota[ROLE_STARTER] = teams.count * measured.strategy_rotation_size + teams.count / 3;
        quota[ROLE_RELIEVER] = teams.count * 5 + teams.count / 3;
        std::vector<std::pair<int32_t, int32_t>> samples;
        for (const PLAYER* p : attached)
        {
            // Asked per league, since the code is worked out for the player and the league's id
            // together. Codes 0 and 1 are no position or role of his own, so such a player leaves
            // no sample.
            const int32_t code = get_league_value_code(*p, id);
            if (code <= 1 || quota[code] <= 0)
                continue;
            // One place is used per player, although he leaves two samples; the second one, under
            // 10 or 1, draws on no quota.
            --quota[code];
            // His own code comes first and the joint one right after it. The lists are compared in
            // order, so this sequence is part of what is checked.
            samples.emplace_back(code, p->values.overall_value);
            if (code < 10)
                samples.emplace_back(10, p->values.overall_value);
            else
                samples.emplace_back(1, p->values.pitching_value);
        }
        EXPECT_EQ(expected[l].samples, samples) << "league " << id;
        // Two samples for every attached player would mean that nobody was turned away and the
        // quotas were never put to the test.
        EXPECT_LT(samples.size(), 2 * attached.size()) << "quotas run out in league " << id;
    }
    EXPECT_TRUE(of_world(false) == expected);
    EXPECT_TRUE(of_world(true) == expected);

    // Nothing is kept from one pass to the next: players moved, retired and deleted
    // since count as they are now.
    for (int32_t i = 0; i < database->active_players.count; i += 7)
    {
        auto* player = static_cast<PLAYER*>(database->active_players.items[i]);
        // Moves a player out of league 8 into 9, and anyone else into 8, so his current league
        // always changes.
        if (i % 3 == 0)
            player->league_id = player->league_id == 8 ? 9 : 8;
        else if (i % 3 == 1)
            player->retired = player->retired != 0 ? 0 : 1;
        else
            player->set_deleted(!player->is_deleted());
    }
    const std::vector<SCALE> moved = alone();
    // If the changes had left every scale as it was, the two comparisons after this could not show
    // that the passes see them.
    EXPECT_FALSE(moved == expected);
    // The weekly pass goes first this time, so each kind of pass is once the first to meet changed
    // players.
    EXPECT_TRUE(of_world(true) == moved);
    EXPECT_TRUE(of_world(false) == moved);
}
} // namespace
