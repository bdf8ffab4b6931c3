// The simulated roster from pools as large as a whole free-agent list: a pass that must
// read to the very end of the order still finds its player, the fill takes the best by
// value (equal values by the higher id), and the roster is the same whatever range the ids lie in and
// whatever order the pool has.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/players/player.h"
#include "model/teams/team_roster_selection.h"
#include "util/random_numbers.h"

namespace
{
struct POOL_OF_PLAYERS
{
    std::vector<std::unique_ptr<PLAYER>> owned;
    std::vector<PLAYER*> pool;

    PLAYER* add(int32_t id, int32_t position, int32_t overall, int32_t pitching, int32_t offence)
    {
        owned.push_back(std::make_unique<PLAYER>());
        PLAYER* p = owned.back().get();
        p->id = id;
        p->position = static_cast<uint8_t>(position);
        p->best_position_work = position;
        p->team_values.overall_value = static_cast<int16_t>(overall);
        p->team_values.pitching_value = static_cast<int16_t>(pitching);
        p->team_values.offensive_value = static_cast<int16_t>(offence);
        // Starters by endurance alone, so that no league is asked.
        p->pitching_ratings_misc.endurance = static_cast<uint8_t>(position == 1 && id % 3 == 0 ? 120 : 20);
        pool.push_back(p);
        return p;
    }
};

ROSTER_SELECTION_RULES fill_only(int32_t size)
{
    ROSTER_SELECTION_RULES rules;
    rules.size = size;
    return rules;
}

std::vector<int32_t> ids_of(const std::vector<PLAYER*>& players)
{
    std::vector<int32_t> ids;
    for (const PLAYER* p : players)
        ids.push_back(p->id);
    return ids;
}

TEST(TeamRosterSelectionTest, DeepPassFindsTheLastPlayerAndFillTakesTheBestInOrder)
{
    POOL_OF_PLAYERS players;
    for (int32_t i = 1; i <= 1500; ++i)
        players.add(i, 3 + i % 7, 900 - i / 2, 0, 0); // pairs of equal values
    PLAYER* catcher = players.add(1501, 2, -50, 0, 0);
    ROSTER_SELECTION_RULES rules = fill_only(6);
    rules.shape.at_position[2] = 1;
    const std::vector<PLAYER*> chosen = select_simulated_roster(players.pool, rules);
    // The catcher first (the fielders' pass), then the best five, the higher id first
    // among equal values: 1 (900), 3 and 2 (899), 5 and 4 (898).
    EXPECT_EQ(ids_of(chosen), (std::vector<int32_t>{catcher->id, 1, 3, 2, 5, 4}));
}

TEST(TeamRosterSelectionTest, KeepersTakeTheirPlacesBestFirst)
{
    // One starter's place, two injured keepers for it and a better healthy starter: the
    // better keeper takes the place, the other keeper and the healthy one find none.
    POOL_OF_PLAYERS players;
    players.add(3, 1, 10, 10, 0)->injury_is_injured = 1;
    players.add(6, 1, 30, 30, 0)->injury_is_injured = 1;
    players.add(9, 1, 50, 50, 0);
    ROSTER_SELECTION_RULES rules;
    rules.size = 1;
    rules.shape.starters = 1;
    rules.is_keeper = [](const PLAYER* p) { return p->injury_is_injured != 0; };
    EXPECT_EQ(ids_of(select_simulated_roster(players.pool, rules)), (std::vector<int32_t>{6}));
    // A keeper who keeps his place free leaves it to the next.
    rules.keeps_place_free = [](const PLAYER* p) { return p->id == 6; };
    EXPECT_EQ(ids_of(select_simulated_roster(players.pool, rules)), (std::vector<int32_t>{6, 3}));
}

// A random pool with many ties, every pass of the shape in use.
ROSTER_SELECTION_RULES full_shape()
{
    ROSTER_SELECTION_RULES rules;
    rules.size = 25;
    rules.shape.starters = 5;
    rules.shape.relievers = 7;
    rules.shape.at_position[2] = 2;
    for (int32_t position = 3; position <= 9; ++position)
        rules.shape.at_position[position] = 1;
    rules.shape.designated_hitters = 1;
    rules.shape.extra_infielders = 2;
    rules.shape.extra_outfielders = 1;
    rules.is_keeper = [](const PLAYER* p) { return p->injury_is_injured != 0; };
    return rules;
}

TEST(TeamRosterSelectionTest, SameRosterForEveryIdRangeAndPoolOrder)
{
    for (const int32_t size : {12, 90, 700, 2500})
    {
        SCOPED_TRACE(size);
        seed_random_generator(static_cast<uint32_t>(size));
        // The same players three times: ids 1..n (looked up by id), ids spread far apart
        // and one negative id (looked up in sorted ids), and the first again, shuffled.
        POOL_OF_PLAYERS dense;
        POOL_OF_PLAYERS spread;
        for (int32_t i = 1; i <= size; ++i)
        {
            const int32_t position = get_random_number(9);
            const int32_t overall = get_random_number(30);
            const int32_t pitching = get_random_number(30);
            const int32_t offence = get_random_number(30);
            const bool injured = get_random_number(20) == 1;
            dense.add(i, position, overall, pitching, offence)->injury_is_injured = injured;
            PLAYER* far = spread.add(i == 1 ? -5 : i * 100003, position, overall, pitching, offence);
            far->injury_is_injured = injured;
            far->pitching_ratings_misc.endurance = dense.pool.back()->pitching_ratings_misc.endurance;
        }
        std::vector<PLAYER*> shuffled = dense.pool;
        for (size_t i = shuffled.size() - 1; i > 0; --i)
            std::swap(shuffled[i],
                      shuffled[static_cast<size_t>(get_random_number(static_cast<int32_t>(i + 1)) - 1)]);

        const std::vector<PLAYER*> by_dense = select_simulated_roster(dense.pool, full_shape());
        const std::vector<PLAYER*> by_spread = select_simulated_roster(spread.pool, full_shape());
        const std::vector<PLAYER*> by_shuffled = select_simulated_roster(shuffled, full_shape());
        ASSERT_EQ(by_dense.size(), std::min<size_t>(25, dense.pool.size()));
        EXPECT_EQ(ids_of(by_shuffled), ids_of(by_dense));
        // The ids keep their order from one range to the other (1 and -5 the lowest), so
        // the same places of the pool make the roster.
        auto places = [](const POOL_OF_PLAYERS& players, const std::vector<PLAYER*>& chosen)
        {
            std::vector<size_t> found;
            for (const PLAYER* p : chosen)
                found.push_back(static_cast<size_t>(std::find(players.pool.begin(), players.pool.end(), p) -
                                                    players.pool.begin()));
            return found;
        };
        EXPECT_EQ(places(spread, by_spread), places(dense, by_dense));
        std::vector<int32_t> distinct = ids_of(by_dense);
        std::sort(distinct.begin(), distinct.end());
        EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
    }
}
// The kept selection of a pool answers for one more player after another what the
// selection of the pool and him gives: over random pools with many ties, small and
// crowded shapes, the talent orders and keepers, and players who make it in each pass.
// The pool with all the players it would not take gives the pool's own selection.
TEST(TeamRosterSelectionTest, KeptSelectionAnswersAsTheFullSelection)
{
    int32_t taken = 0;
    int32_t left_out = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        SCOPED_TRACE(seed);
        seed_random_generator(seed);
        const int32_t size = 10 + get_random_number(50);
        POOL_OF_PLAYERS incumbents;
        for (int32_t i = 1; i <= size; ++i)
        {
            PLAYER* p = incumbents.add(2 * i, get_random_number(9), get_random_number(30),
                                       get_random_number(30), get_random_number(30));
            p->injury_is_injured = get_random_number(15) == 1;
            p->team_values.talent_value = static_cast<int16_t>(get_random_number(30));
        }
        POOL_OF_PLAYERS extras;
        for (int32_t i = 0; i < 30; ++i)
        {
            PLAYER* p = extras.add(2 * size + 1 + 2 * i, get_random_number(9), get_random_number(32),
                                   get_random_number(32), get_random_number(32));
            p->injury_is_injured = get_random_number(15) == 1;
            p->team_values.talent_value = static_cast<int16_t>(get_random_number(32));
        }
        ROSTER_SELECTION_RULES rules = full_shape();
        rules.by_talent = seed % 4 == 0;
        if (seed % 3 == 0)
            rules.size = 12; // the fill has no room left
        if (seed % 5 == 0)
            rules.keeps_place_free = [](const PLAYER* p) { return p->id % 4 == 0; };
        const SIMULATED_ROSTER_TRIAL trial(incumbents.pool, rules);
        EXPECT_EQ(ids_of(trial.chosen()), ids_of(select_simulated_roster(incumbents.pool, rules)));
        // Every player it would not take, all of them together, changes nothing either.
        std::vector<PLAYER*> with_untaken = incumbents.pool;
        for (PLAYER* extra : extras.pool)
        {
            SCOPED_TRACE(extra->id);
            std::vector<PLAYER*> pool{extra};
            pool.insert(pool.end(), incumbents.pool.begin(), incumbents.pool.end());
            const std::vector<PLAYER*> chosen = select_simulated_roster(pool, rules);
            const bool in = std::find(chosen.begin(), chosen.end(), extra) != chosen.end();
            const std::optional<bool> answer = trial.would_take(extra);
            if (extra->injury_is_injured)
            {
                EXPECT_FALSE(answer.has_value()); // a keeper: the full run is needed
                continue;
            }
            ASSERT_TRUE(answer.has_value());
            EXPECT_EQ(*answer, in);
            if (!in)
            {
                EXPECT_EQ(ids_of(chosen), ids_of(trial.chosen()));
                with_untaken.push_back(extra);
            }
            ++(in ? taken : left_out);
        }
        EXPECT_EQ(ids_of(select_simulated_roster(with_untaken, rules)), ids_of(trial.chosen()));
    }
    EXPECT_GT(taken, 100);
    EXPECT_GT(left_out, 100);
}

// The seven passes written plainly: each pass sorts the players not taken before it
// afresh by its value and walks them. No foreigner rules (none are given).
std::vector<PLAYER*> plain_selection(const std::vector<PLAYER*>& pool, const ROSTER_SELECTION_RULES& r)
{
    auto value_a = [&r](const PLAYER* p)
    { return r.by_talent ? p->team_values.talent_value : p->team_values.overall_value; };
    auto value_b = [&r](const PLAYER* p)
    { return r.by_talent ? p->team_values.pitching_value_talent : p->team_values.pitching_value; };
    auto value_c = [&r](const PLAYER* p)
    { return r.by_talent ? p->values.offensive_value_talent : p->team_values.offensive_value; };
    auto is_starter = [&r](const PLAYER* p)
    { return p->is_starter_capable(r.league_id) || (r.role_makes_starter && p->role == 11); };
    TEAM_ROSTER_SHAPE open = r.shape;
    std::vector<PLAYER*> chosen;
    auto left_by = [&](auto value)
    {
        std::vector<PLAYER*> left;
        for (PLAYER* p : pool)
            if (std::find(chosen.begin(), chosen.end(), p) == chosen.end())
                left.push_back(p);
        std::stable_sort(left.begin(), left.end(),
                         [&](const PLAYER* x, const PLAYER* y)
                         { return value(x) != value(y) ? value(x) > value(y) : x->id > y->id; });
        return left;
    };
    if (r.is_keeper)
        for (PLAYER* p : left_by(value_a))
        {
            if (!r.is_keeper(p))
                continue;
            int32_t* place = nullptr;
            const int32_t work = p->best_position_work;
            if (p->position == 1)
                place = is_starter(p) ? (open.starters > 0 ? &open.starters : nullptr)
                                      : (open.relievers > 0 ? &open.relievers : nullptr);
            else if (work >= 2 && work <= 9 && open.at_position[work] > 0)
                place = &open.at_position[work];
            else if (open.designated_hitters > 0)
                place = &open.designated_hitters;
            else if (int32_t* bench = work <= 6 ? &open.extra_infielders : &open.extra_outfielders;
                     *bench > 0)
                place = bench;
            if (place == nullptr)
                continue;
            if (!(r.keeps_place_free && r.keeps_place_free(p)))
                --*place;
            chosen.push_back(p);
        }
    for (PLAYER* p : left_by(value_a))
        if (open.starters > 0 && p->position == 1 && is_starter(p))
        {
            --open.starters;
            chosen.push_back(p);
        }
    for (PLAYER* p : left_by(value_b))
        if (open.relievers > 0 && p->position == 1)
        {
            --open.relievers;
            chosen.push_back(p);
        }
    for (int32_t position = 2; position <= 9; ++position)
        for (PLAYER* p : left_by(value_a))
            if (open.at_position[position] > 0 && p->position != 1 &&
                (p->best_position_work == position ||
                 p->get_fielding_rating_at(static_cast<int16_t>(position), true) > 20))
            {
                --open.at_position[position];
                chosen.push_back(p);
            }
    int32_t hitters = 0;
    int32_t outfielders = 0;
    for (PLAYER* p : left_by(value_c))
        if (open.designated_hitters > 0 && p->position != 1)
        {
            --open.designated_hitters;
            ++hitters;
            outfielders += p->best_position_work >= 7 && p->best_position_work <= 9 ? 1 : 0;
            chosen.push_back(p);
        }
    if (hitters > 0 && outfielders == 1 && open.extra_outfielders > 0)
    {
        --open.extra_outfielders;
        ++open.extra_infielders;
    }
    bool first_baseman = false;
    for (PLAYER* p : left_by(value_a))
    {
        const int32_t work = p->best_position_work;
        if (p->position == 1)
            continue;
        if (work >= 3 && work <= 6 && open.extra_infielders > 0 && !(work == 3 && first_baseman))
        {
            first_baseman = first_baseman || work == 3;
            --open.extra_infielders;
            chosen.push_back(p);
        }
        else if (work >= 7 && work <= 9 && open.extra_outfielders > 0)
        {
            --open.extra_outfielders;
            chosen.push_back(p);
        }
    }
    for (PLAYER* p : left_by(value_a))
        if (static_cast<int32_t>(chosen.size()) < r.size)
            chosen.push_back(p);
    return chosen;
}

// The selection takes the players the plain passes take, in their order: over random
// pools from a few players to a whole free-agent list, with ties, every order (present
// values and talents), keepers and rotation roles.
TEST(TeamRosterSelectionTest, SameRosterAsThePlainPasses)
{
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        SCOPED_TRACE(seed);
        seed_random_generator(seed);
        const int32_t size = seed % 10 == 0 ? 1500 : 5 + get_random_number(120);
        POOL_OF_PLAYERS players;
        for (int32_t i = 1; i <= size; ++i)
        {
            const int32_t position = get_random_number(9);
            PLAYER* p = players.add(seed % 3 == 0 ? i * 7919 : i, position, get_random_number(40),
                                    get_random_number(40), get_random_number(40));
            p->best_position_work = position == 1 ? 1 : 2 + get_random_number(8) % 8;
            p->team_values.talent_value = static_cast<int16_t>(get_random_number(40));
            p->team_values.pitching_value_talent = static_cast<int16_t>(get_random_number(40));
            p->values.offensive_value_talent = static_cast<int16_t>(get_random_number(40));
            p->injury_is_injured = get_random_number(12) == 1;
            p->role = static_cast<uint8_t>(get_random_number(4) == 1 ? 11 : 12);
        }
        ROSTER_SELECTION_RULES rules = full_shape();
        rules.by_talent = seed % 2 == 0;
        rules.role_makes_starter = seed % 5 != 0;
        if (seed % 7 == 0)
            rules.is_keeper = nullptr;
        if (seed % 4 == 1)
            rules.keeps_place_free = [](const PLAYER* p) { return p->id % 3 == 0; };
        if (seed % 6 == 0)
            rules.size = 14;
        EXPECT_EQ(ids_of(select_simulated_roster(players.pool, rules)),
                  ids_of(plain_selection(players.pool, rules)));
    }
}

// Pools as large as a whole free-agent list: the club's own players valued above most of
// the free agents, who come in hundreds to a few thousand with many ties. The selection,
// made over the best part of a pool wherever that provably gives the same, takes the
// players the plain passes take, in their order. Pools whose passes must reach far down
// (pitchers or catchers scarce, keepers far down, a roster larger than the best part)
// are selected whole, and both ways are taken.
TEST(TeamRosterSelectionTest, LargePoolsGiveThePlainPassesRosterFromTheirBestPart)
{
    const SIMULATED_ROSTER_COUNTS before = simulated_roster_counts();
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        SCOPED_TRACE(seed);
        seed_random_generator(seed * 7 + 3);
        POOL_OF_PLAYERS players;
        const int32_t own = 20 + get_random_number(10);
        const int32_t free = 250 + get_random_number(1100);
        const int32_t scarce = static_cast<int32_t>(seed % 5); // 1 pitchers, 2 catchers
        for (int32_t i = 1; i <= own + free; ++i)
        {
            const bool incumbent = i <= own;
            int32_t position = get_random_number(2) == 1 ? 1 : 2 + get_random_number(8) % 8;
            if ((scarce == 1 && position == 1) || (scarce == 2 && position == 2))
                position = get_random_number(40) == 1 ? position : 3 + get_random_number(7);
            const int32_t base = incumbent ? 20 : 0;
            const int32_t id = seed % 3 == 0 ? i * 7919 : i;
            PLAYER* p = players.add(id, position, base + get_random_number(30), base + get_random_number(30),
                                    base + get_random_number(30));
            p->best_position_work = position == 1 ? 1 : 2 + get_random_number(8) % 8;
            if (scarce == 2 && p->best_position_work == 2 && position != 2)
                p->best_position_work = 3;
            p->team_values.talent_value = static_cast<int16_t>(base + get_random_number(30));
            p->team_values.pitching_value_talent = static_cast<int16_t>(base + get_random_number(30));
            p->values.offensive_value_talent = static_cast<int16_t>(base + get_random_number(30));
            p->injury_is_injured = get_random_number(incumbent ? 8 : 300) == 1;
            p->role = static_cast<uint8_t>(get_random_number(4) == 1 ? 11 : 12);
        }
        // The club's own players first, the free agents after, as the pursuit lists them.
        ROSTER_SELECTION_RULES rules = full_shape();
        rules.by_talent = seed % 4 == 0;
        rules.role_makes_starter = seed % 3 != 0;
        if (seed % 7 == 0)
            rules.is_keeper = nullptr;
        if (seed % 6 == 1)
            rules.keeps_place_free = [](const PLAYER* p) { return p->id % 3 == 0; };
        if (seed % 9 == 0)
            rules.size = 14;
        if (seed % 2 == 0)
            rules.shape.designated_hitters = 0;
        if (seed % 11 == 0)
            rules.size = 90; // more places than the best part holds
        EXPECT_EQ(ids_of(select_simulated_roster(players.pool, rules)),
                  ids_of(plain_selection(players.pool, rules)));
    }
    const SIMULATED_ROSTER_COUNTS after = simulated_roster_counts();
    EXPECT_GT(after.narrowed - before.narrowed, 25);
    EXPECT_GT(after.whole - before.whole, 4);
}
} // namespace

namespace
{
// A large pool listed best first: only the first players of each order are ever among
// its best when they come, and a later catcher with no key among the best is left out
// of the best part. A catcher there by his pitching value, with a worse overall value
// than the one left out, is taken by the fielders' pass over the best part and it ends
// just after him: only the left-out catcher's overall value, higher than where that pass
// ended, shows that the whole pool must be selected, which takes him.
TEST(TeamRosterSelectionTest, LargePoolListedBestFirstTakesTheCatcherLeftOutOfItsBestPart)
{
    POOL_OF_PLAYERS players;
    PLAYER* in_best_part = players.add(1, 2, 10, 1000, 0);
    players.add(2, 4, 1, 0, 1000); // in by his offence, after the catcher by overall value
    for (int32_t i = 0; i < 60; ++i)
        players.add(100 + i, 3 + i % 7, 500 - i, 500 - i, 500 - i);
    for (int32_t i = 0; i < 150; ++i)
        players.add(1000 + i, 3 + i % 7, 0, 0, 0);
    PLAYER* left_out = players.add(5000, 2, 20, 0, 0);
    ROSTER_SELECTION_RULES rules = fill_only(3);
    rules.shape.at_position[2] = 1;
    const std::vector<PLAYER*> chosen = select_simulated_roster(players.pool, rules);
    EXPECT_EQ(ids_of(chosen), ids_of(plain_selection(players.pool, rules)));
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(chosen.front(), left_out);
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), in_best_part), 0);
}

// A player listed twice in a pool (a club's own player who is also on a list it merges)
// is one player to the passes: taken by one, his other listing is passed over by the
// later ones, as the plain passes do. Whatever range the ids lie in: next to each other,
// far apart (many alike in their low bits), or at both ends of the id's range.
TEST(TeamRosterSelectionTest, APlayerListedTwiceIsOnePlayerWhateverTheIds)
{
    struct LAYOUT
    {
        const char* name;
        int32_t (*id_of)(int32_t i);
    };
    const LAYOUT layouts[] = {
        {"dense", [](int32_t i) { return i; }},
        {"far apart", [](int32_t i) { return i * 65536; }},
        {"both ends", [](int32_t i) { return i % 2 == 0 ? 2147483000 - i : -i; }},
    };
    for (const LAYOUT& layout : layouts)
        for (uint32_t seed = 1; seed <= 12; ++seed)
        {
            SCOPED_TRACE(std::string(layout.name) + ", seed " + std::to_string(seed));
            seed_random_generator(seed);
            POOL_OF_PLAYERS players;
            const int32_t size = 20 + get_random_number(seed % 4 == 0 ? 600 : 80);
            for (int32_t i = 1; i <= size; ++i)
            {
                const int32_t position = get_random_number(9);
                PLAYER* p = players.add(layout.id_of(i), position, get_random_number(30), get_random_number(30),
                                        get_random_number(30));
                p->injury_is_injured = get_random_number(15) == 1;
            }
            std::vector<PLAYER*> pool = players.pool;
            for (int32_t copies = size / 4; copies > 0; --copies)
                pool.insert(pool.begin() + get_random_number(static_cast<int32_t>(pool.size())) - 1,
                            players.pool[static_cast<size_t>(get_random_number(size) - 1)]);
            ROSTER_SELECTION_RULES rules = full_shape();
            if (seed % 3 == 0)
                rules.size = 14;
            const std::vector<PLAYER*> chosen = select_simulated_roster(pool, rules);
            EXPECT_EQ(ids_of(chosen), ids_of(plain_selection(pool, rules)));
        }
}
} // namespace

namespace
{
// A pass ends on the player after its last take, whatever his key: its places were full
// from that take on. Over a large pool the fielders' pass for the catcher takes the one
// catcher of the best part and ends on a man far down the overall order (in the best
// part by his offence alone), below the best overall value left out; the left-out men,
// after the catcher, would have found the pass full too, so the best part's selection
// is the whole pool's and no selection of the whole pool is made.
TEST(TeamRosterSelectionTest, APassFullAfterItsLastTakeLeavesTheMenBelowItOut)
{
    POOL_OF_PLAYERS players;
    PLAYER* catcher = players.add(1, 2, 10, 1000, 0); // in the best part by his pitching value
    players.add(2, 4, -5, 0, 1000);                   // ... and he by his offence
    // With the catcher, the best part by overall value.
    for (int32_t i = 0; i < 47; ++i)
        players.add(100 + i, 3 + i % 7, 500 - i, 500 - i, 500 - i);
    for (int32_t i = 0; i < 150; ++i)
        players.add(1000 + i, 3 + i % 7, 0, 0, 0);
    ROSTER_SELECTION_RULES rules = fill_only(3);
    rules.shape.at_position[2] = 1;
    const SIMULATED_ROSTER_COUNTS before = simulated_roster_counts();
    const std::vector<PLAYER*> chosen = select_simulated_roster(players.pool, rules);
    const SIMULATED_ROSTER_COUNTS after = simulated_roster_counts();
    EXPECT_EQ(ids_of(chosen), ids_of(plain_selection(players.pool, rules)));
    EXPECT_EQ(ids_of(chosen), (std::vector<int32_t>{catcher->id, 100, 101}));
    EXPECT_EQ(after.narrowed - before.narrowed, 1);
    EXPECT_EQ(after.whole - before.whole, 0);
}
} // namespace

namespace
{
// The selection of a pool with players left out beside it answers only where it is the
// selection of the pool with them: over small and large pools, some left-out players
// weaker than the pool's (mostly answered), some as good (often not).
TEST(TeamRosterSelectionTest, SelectionBesideLeftOutPlayersIsThePoolWithThem)
{
    int32_t answered = 0;
    int32_t unanswered = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        SCOPED_TRACE(seed);
        seed_random_generator(seed * 11 + 5);
        POOL_OF_PLAYERS players;
        const int32_t size = seed % 2 == 1 ? 200 + get_random_number(300) : 10 + get_random_number(50);
        const int32_t strength = seed % 4 == 1 ? 10 : 30; // of the left-out ones
        const int32_t out = 40 + get_random_number(200);
        std::vector<PLAYER*> left_out;
        SIMULATED_ROSTER_LEFT_OUT beside;
        ROSTER_SELECTION_RULES rules = full_shape();
        rules.by_talent = seed % 5 == 0;
        if (seed % 3 == 0)
            rules.size = 14;
        for (int32_t i = 1; i <= size + out; ++i)
        {
            const bool kept_out = i > size;
            const int32_t top = kept_out ? strength : 30;
            PLAYER* p = players.add(3 * i, get_random_number(9), get_random_number(top), get_random_number(top),
                                    get_random_number(top));
            p->team_values.talent_value = static_cast<int16_t>(get_random_number(top));
            p->team_values.pitching_value_talent = static_cast<int16_t>(get_random_number(top));
            p->values.offensive_value_talent = static_cast<int16_t>(get_random_number(top));
            p->injury_is_injured = !kept_out && get_random_number(15) == 1;
            if (kept_out)
            {
                left_out.push_back(p);
                beside.add(p, rules);
            }
        }
        const std::vector<PLAYER*> pool(players.pool.begin(), players.pool.begin() + size);
        const std::optional<std::vector<PLAYER*>> within = select_simulated_roster_beside(pool, rules, beside);
        if (!within.has_value())
        {
            ++unanswered;
            continue;
        }
        ++answered;
        EXPECT_EQ(ids_of(*within), ids_of(plain_selection(players.pool, rules)));
    }
    EXPECT_GT(answered, 6);
    EXPECT_GT(unanswered, 6);
}
} // namespace
