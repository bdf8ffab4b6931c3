// The world building's league values step hands a parent league's environment to its
// affiliates: reference totals, their modifiers and the managers' strategy, but not to a
// removed affiliate nor to a league of another parent.
#include <gtest/gtest.h>

#include <string>

#include "data_io/creation/blank_game.h"
#include "data_io/creation/league_structure.h"
#include "data_io/creation/new_world.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "tests/data_io/creation/new_world_fixture.h"

namespace
{
using new_world_fixture::one_division;

// Services that build nothing and touch no folder: only the build's own steps run.
NEW_WORLD_SERVICES quiet_services()
{
    NEW_WORLD_SERVICES s = new_world_services();
    s.load_weather = s.create_missing_parks = s.create_schedules = s.create_inaugural_draft =
        s.read_league_eras = s.generate_fictional_teams = s.create_missing_logos = s.generate_pictures =
            s.populate_nations = [](DATABASE*) {};
    s.copy_templates_and_images = [](DATABASE*, bool) {};
    s.save_game = s.save_big_files = [](DATABASE*) { return true; };
    s.reopen_game = [] { return true; };
    s.create_initial_contracts = s.compute_team_finances = s.compute_league_values = [](LEAGUE*) {};
    s.scout_player = [](PLAYER*) {};
    s.run_computer_manager = [](TEAM*) {};
    return s;
}

class NewWorldBuild : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    void TearDown() override
    {
        reset_new_world_services();
        NEW_WORLD_TEST::TearDown();
    }
};

TEST_F(NewWorldBuild, AffiliatesTakeTheirParentsTotalsModifiersAndStrategy)
{
    create_blank_game();
    ASSERT_NE(db_new, nullptr);
    const int32_t top = db_new->create_fictional_league_structure(one_division(2), 0, 1, 0, nullptr);
    const int32_t affiliate = db_new->create_fictional_league_structure(one_division(2), top, 2, 0, nullptr);
    const int32_t removed = db_new->create_fictional_league_structure(one_division(2), top, 3, 0, nullptr);
    const int32_t other = db_new->create_fictional_league_structure(one_division(2), 0, 1, 0, nullptr);
    ASSERT_TRUE(top != 0 && affiliate != 0 && removed != 0 && other != 0);
    LEAGUE* parent = db_new->get_league(top);
    parent->league_totals_ab = 5500;
    parent->league_totals_hr = 170;
    parent->league_totals_babip = 0.301;
    parent->league_totals_mod_hr = 0.913;
    parent->league_totals_mod_double_plays = 1.07;
    parent->strategy_relievers = 7;
    parent->strategy_reserved[1] = 3;
    parent->strategy_rotation_size = 4;
    db_new->get_league(removed)->deleted = true;
    // What the other leagues held before the build (both made alike).
    const LEAGUE& made = *db_new->get_league(other);
    const int32_t own_ab = made.league_totals_ab;
    const double own_mod_hr = made.league_totals_mod_hr;
    const int16_t own_rotation = made.strategy_rotation_size;
    db = db_new;
    db_new = nullptr;
    new_world_services() = quiet_services();

    std::string error;
    ASSERT_TRUE(build_new_world(&error)) << error;

    const LEAGUE* child = db->get_league(affiliate);
    EXPECT_EQ(child->league_totals_ab, 5500);
    EXPECT_EQ(child->league_totals_hr, 170);
    EXPECT_DOUBLE_EQ(child->league_totals_babip, 0.301);
    EXPECT_DOUBLE_EQ(child->league_totals_mod_hr, 0.913);
    EXPECT_DOUBLE_EQ(child->league_totals_mod_double_plays, 1.07);
    EXPECT_EQ(child->strategy_relievers, 7);
    EXPECT_EQ(child->strategy_reserved[1], 3);
    EXPECT_EQ(child->strategy_rotation_size, 4);
    for (const int32_t id : {removed, other})
    {
        const LEAGUE* untouched = db->get_league(id);
        EXPECT_EQ(untouched->league_totals_ab, own_ab) << id;
        EXPECT_DOUBLE_EQ(untouched->league_totals_mod_hr, own_mod_hr) << id;
        EXPECT_EQ(untouched->strategy_rotation_size, own_rotation) << id;
    }
}
} // namespace
