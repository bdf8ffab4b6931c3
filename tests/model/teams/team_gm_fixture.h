#pragma once
// The organisation fixture with players of chosen quality for the computer general
// manager's evaluations: hitters and pitchers whose ratings give ordered values, empty
// groups to fill, and league value levels taken from the players' own values (the way
// the league's value step will set them).
#include <cstdint>
#include <vector>

#include "model/players/player.h"
#include "tests/model/teams/gm_world.h"
#include "tests/model/teams/organization_fixture.h"
#include "util/random_numbers.h"

namespace team_gm_fixture
{
class TeamGmTest : public organization_fixture::OrganizationTest
{
  protected:
    void SetUp() override
    {
        OrganizationTest::SetUp();
        seed_random_generator(7);
    }

    // Empties the team's roster groups (the players stay in the database).
    void clear_groups(TEAM* team)
    {
        for (int32_t k = 0; k < TEAM_ROSTER_SIZE; ++k)
            team->roster[k] = team->active_roster[k] = team->forty_man_roster[k] = team->disabled_list[k] = 0;
    }

    static void set_batting(PLAYER* player, int32_t quality)
    {
        BATTING_RATINGS ratings;
        ratings.contact = static_cast<uint8_t>(quality);
        ratings.gap = static_cast<uint8_t>(quality);
        ratings.eye = static_cast<uint8_t>(quality);
        ratings.strikeouts = static_cast<uint8_t>(quality);
        ratings.power = static_cast<int16_t>(quality);
        player->batting_ratings_overall = player->batting_ratings_vsl = player->batting_ratings_vsr = ratings;
        player->batting_ratings_talent = ratings;
    }

    // A hitter at the position, on the team's roster (and active roster when asked).
    PLAYER* add_hitter(TEAM* team, int32_t position, int32_t quality, bool active = true)
    {
        PLAYER* player = add_player(team, active);
        player->position = static_cast<uint8_t>(position);
        player->role = 0;
        player->age = 28;
        set_batting(player, quality);
        player->calculate_values(nullptr, nullptr, false, false);
        return player;
    }

    // A pitcher of the role; endurance 100 makes a starter, 0 a reliever.
    PLAYER* add_pitcher(TEAM* team, int32_t role, int32_t quality, bool active = true)
    {
        PLAYER* player = add_player(team, active);
        player->position = POSITION_PITCHER;
        player->role = static_cast<uint8_t>(role);
        player->age = 28;
        PITCHING_RATINGS ratings;
        ratings.stuff = static_cast<uint8_t>(quality);
        ratings.control = static_cast<uint8_t>(quality);
        ratings.movement = static_cast<uint8_t>(quality);
        player->pitching_ratings_overall = player->pitching_ratings_vsl = player->pitching_ratings_vsr =
            ratings;
        player->pitching_ratings_talent = ratings;
        player->pitching_ratings_misc.endurance = role == 11 ? 100 : 0;
        player->calculate_values(nullptr, nullptr, false, false);
        return player;
    }

    // Each level of the league the mean value of the active players of its teams at
    // that code, as the league's value step sets them.
    void fill_levels_from_players(LEAGUE* target) { gm_world::fill_value_levels(database, target); }
};
} // namespace team_gm_fixture
