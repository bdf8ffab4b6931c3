// The creation steps of a playable world: parks, schedules and inaugural drafts are
// made once, however often the steps run, and hidden nation pools top up to their size
// with the ages and growth a pool in play holds.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/database/database.h"
#include "data_io/creation/creation_steps.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "tests/data_io/creation/creation_world_fixture.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
class CreationSteps : public creation_world_fixture::CreationWorldTest
{
  protected:
    int32_t count_events(int32_t type, int32_t league_id) const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < database->world->events.count; ++i)
            if (const auto* e = static_cast<const LEAGUE_EVENT*>(database->world->events.items[i]);
                e != nullptr && !e->deleted && e->type == type && e->league_id == league_id)
                ++n;
        return n;
    }
};

TEST_F(CreationSteps, TheInauguralDraftIsSetUpOnceWithRoundsFromTheLargestOrganisation)
{
    struct CASE
    {
        int32_t minor_leagues;
        int16_t rounds;
    } cases[] = {{0, 25 + 20}, {3, 4 * 25}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.minor_leagues);
        TearDown();
        SetUp();
        LEAGUE* league = build(4, c.minor_leagues);
        league->start_fantasy_draft = true;
        database->create_inaugural_draft();
        database->create_inaugural_draft();

        ASSERT_EQ(count_events(1, 1), 1);
        const LEAGUE_EVENT* event = database->world->find_event(1, 1);
        ASSERT_NE(event, nullptr);
        EXPECT_STREQ(event->name.c_str(), "TL Inaugural Draft");
        EXPECT_EQ(event->start_date.get_day(), 2);
        EXPECT_EQ(event->start_date.get_month(), 1);
        EXPECT_EQ(league->expansion_draft.rounds, c.rounds);
        EXPECT_EQ(league->expansion_draft.type, 1);
        EXPECT_EQ(league->expansion_draft.league_id, 1);
        EXPECT_EQ(league->next_draft_type, 1);
        EXPECT_EQ(count_events(1, 2), 0) << "a minor league holds no inaugural draft";
    }
}

TEST_F(CreationSteps, ParksAndSchedulesAreMadeOnlyWhereMissing)
{
    LEAGUE* league = build(4, 0);
    league->rules_schedule_games_per_team = 12;
    database->get_team(4)->deleted = 1;
    database->create_missing_parks();
    for (int32_t t = 1; t <= 3; ++t)
        EXPECT_NE(database->get_team(t)->park_id, 0);
    EXPECT_EQ(database->get_team(4)->park_id, 0);
    const int32_t parks = database->parks.count;
    database->create_missing_parks();
    EXPECT_EQ(database->parks.count, parks);

    database->get_team(4)->deleted = 0;
    database->create_schedules();
    const int32_t games = database->world->scheduled_games.count;
    EXPECT_GT(games, 0);
    EXPECT_TRUE(league->schedule_created);
    database->create_schedules();
    EXPECT_EQ(database->world->scheduled_games.count, games);
}

TEST_F(CreationSteps, HiddenNationPoolsTopUpToTenTimesTheirQuality)
{
    build(2, 0); // the home nation (id 1) has a league
    struct CASE
    {
        int32_t already;
        int32_t expected;
    } cases[] = {{0, 50}, {50, 53}, {60, 60}};
    int32_t next_id = 2;
    for (const CASE& c : cases)
    {
        NATION* nation = new NATION();
        nation->nation_id = next_id++;
        nation->name = "Far";
        nation->abbreviation = "FAR";
        nation->baseball_quality = 5;
        nation->language_ids_pct[0] = 100;
        nation->language_pct_total = 100;
        for (int32_t i = 0; i < c.already; ++i)
            nation->add_player_id(100000 + i);
        database->world->nations.add(nation);
    }
    database->populate_nations();
    const NATION* home = static_cast<const NATION*>(database->world->nations.items[0]);
    EXPECT_EQ(home->get_pool_size(), 0);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<const NATION*>(database->world->nations.items[1 + i])->get_pool_size(),
                  cases[i].expected)
            << "case " << i;
}
// A new world's pools hold what a pool in play holds: boys the programme took at 16 to 20
// and players who have spent up to a decade in it since, grown by the years they spent,
// up to the age past which the pool lets them go. Made as one class of entrants they
// would age the whole world through its first seasons.
TEST_F(CreationSteps, NewNationPoolsHoldEveryAgeAPoolInPlayHolds)
{
    build(2, 0);
    constexpr int32_t NATIONS = 8;
    for (int32_t n = 0; n < NATIONS; ++n)
    {
        NATION* nation = new NATION();
        nation->nation_id = 2 + n;
        nation->name = "Far";
        nation->abbreviation = "FAR";
        nation->baseball_quality = 5;
        nation->language_ids_pct[0] = 100;
        nation->language_pct_total = 100;
        database->world->nations.add(nation);
    }
    database->populate_nations();

    std::map<int32_t, int32_t> by_age;
    int32_t players = 0;
    double ages = 0;
    // How near his talent a player stands, among the youngest and the oldest of the pools.
    double young_share = 0, old_share = 0;
    int32_t young = 0, old = 0;
    for (int32_t n = 0; n < NATIONS; ++n)
    {
        const NATION* nation = static_cast<const NATION*>(database->world->nations.items[1 + n]);
        ASSERT_EQ(nation->get_pool_size(), 50);
        for (int32_t i = 0; i < nation->get_pool_size(); ++i)
        {
            const PLAYER* player = database->get_player(nation->get_pool_player_id(i));
            ASSERT_NE(player, nullptr);
            EXPECT_TRUE(player->hidden);
            EXPECT_GE(player->age, 15);
            EXPECT_LE(player->age, 32) << "older than any made pool player";
            ++by_age[player->age], ++players, ages += player->age;
            if (player->values.talent_value <= 0)
                continue;
            const double share = static_cast<double>(player->values.overall_value) / player->values.talent_value;
            if (player->age <= 19)
                young_share += share, ++young;
            else if (player->age >= 26)
                old_share += share, ++old;
        }
    }
    // Ages spread evenly from the entry ages to 29 would give about 7% a year past the
    // entry ages (the youngest years hold only the entrants who spent none or one there);
    // one class of entrants leaves the years above 20 to the one player in eight made older.
    for (int32_t age = 20; age <= 29; ++age)
        EXPECT_GE(by_age[age], players * 2 / 100) << "age " << age;
    EXPECT_GT(ages / players, 23.0);
    EXPECT_LT(ages / players, 25.5);
    // The years in the pool are years of growth: the old are not entrants with a later
    // birth date.
    ASSERT_GT(young, 20);
    ASSERT_GT(old, 20);
    EXPECT_GT(old_share / old, young_share / young + 0.15)
        << "young " << young_share / young << ", old " << old_share / old;
}

TEST_F(CreationSteps, TheFantasyPoolHoldsAPlayerForEveryPickAndTheDefaultManagerIsJoeNobody)
{
    LEAGUE* league = build(4, 0);
    league->start_fantasy_draft = true;
    gm_world::add_league(database, 2, 0, 1, shape); // a top league without a fantasy draft
    database->create_inaugural_draft();
    ASSERT_EQ(league->expansion_draft.rounds, 45);
    const int32_t before = database->players.count;
    generate_fantasy_draft_pool();
    EXPECT_EQ(database->players.count - before, 45 * 4);
    for (int32_t i = before; i < database->players.count; ++i)
        EXPECT_EQ(static_cast<const PLAYER*>(database->players.items[i])->team_id, 0);

    // The game under creation gets the manager; the open game does not.
    db_new = database;
    db = nullptr;
    add_default_human_manager();
    db = database;
    db_new = nullptr;
    ASSERT_EQ(database->human_managers.count, 1);
    const auto* manager = static_cast<const HUMAN_MANAGER*>(database->human_managers.items[0]);
    EXPECT_STREQ(manager->get_first_name(), "Joe");
    EXPECT_STREQ(manager->get_last_name(), "Nobody");
    EXPECT_EQ(manager->team_id, 1);
    EXPECT_EQ(manager->league_id, 1);
}
} // namespace
