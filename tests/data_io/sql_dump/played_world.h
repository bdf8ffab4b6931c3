#pragma once
// A fictional league of eight clubs (one sub-league, two divisions of four) made as a
// new game makes it and played for a month of its season. Its league, a nation, a city,
// a park and a player carry hostile names, so every form of the dump has to keep them.
#include <string>

#include "data_io/creation/league_structure.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace played_world
{
constexpr const char* HOSTILE_LEAGUE = "x'); DROP TABLE leagues; --";
constexpr const char* HOSTILE_NATION = "Quote \" and 'apostrophe' \\";
constexpr const char* HOSTILE_CITY = "Back\\slash\r\nNew line\tTab\x1A";
constexpr const char* HOSTILE_PARK = "\xDDves \"Park\", the \x01,0141\x01od";

class PlayedWorldTest : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    int32_t league_id = 0;

    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data();
        seed_random_generator(1987);
    }

    // Builds the league and its world, not yet played; a games_per_team above 0 sets its
    // schedule's length.
    bool make_league(int32_t games_per_team, std::string* error)
    {
        create_blank_game();
        if (db_new == nullptr)
        {
            *error = "no blank game";
            return false;
        }
        LEAGUE_STRUCTURE shape;
        shape.sub_league_count = 1;
        shape.division_count[0] = 2;
        shape.team_count[0][0] = 4;
        shape.team_count[0][1] = 4;
        league_id = db_new->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
        if (league_id == 0)
            return false;
        if (games_per_team > 0)
            db_new->get_league(league_id)->rules_schedule_games_per_team = static_cast<uint16_t>(games_per_team);
        return new_world_runner::make_playable(error);
    }

    // Builds and plays the league; days_of_games regular-season days are played.
    bool make_world(int32_t days_of_games, std::string* error)
    {
        if (!make_league(0, error))
            return false;
        int32_t played = 0;
        const int32_t open_at_start = new_world_runner::unplayed_games(league_id);
        int32_t open = open_at_start;
        for (int32_t day = 0; day < 400 && played < days_of_games; ++day)
        {
            if (!db->world->simulate_day(false))
            {
                *error = "a day did not run";
                return false;
            }
            const int32_t now = new_world_runner::unplayed_games(league_id);
            if (now < open)
                ++played;
            open = now;
        }
        give_hostile_names();
        return played == days_of_games;
    }

    // The league's first club goes to a manager who leaves his decisions to the computer
    // and is on vacation, so the days play on by themselves; null when the league has none.
    TEAM* hand_first_club_to_a_manager()
    {
        TEAM* club = nullptr;
        for (int32_t t = 1; t <= db->teams.count && club == nullptr; ++t)
            if (TEAM* team = db->get_team(t); team != nullptr && !team->deleted && team->league_id == league_id)
                club = team;
        if (club == nullptr)
            return nullptr;
        auto* manager = new HUMAN_MANAGER();
        manager->set_first_name("Hank", db);
        manager->set_last_name("O'Hara", db);
        for (uint8_t& control : manager->computer_control)
            control = 1;
        for (uint8_t& control : manager->vacation_computer_control)
            control = 1;
        db->add_human_manager(manager);
        manager->assign_to_team(club->team_id, 0, club->league_id);
        manager->on_vacation = 1;
        db->current_manager = manager;
        club->human_team = 1;
        club->human_id = manager->id;
        return club;
    }

    void give_hostile_names()
    {
        LEAGUE* league = db->get_league(league_id);
        league->name = HOSTILE_LEAGUE;
        auto* nation = static_cast<NATION*>(db->world->nations.items[0]);
        nation->name = HOSTILE_NATION;
        if (nation->cities.count > 0)
            static_cast<CITY*>(nation->cities.items[0])->name = HOSTILE_CITY;
        for (int32_t i = 0; i < db->parks.count; ++i)
            if (auto* park = static_cast<PARK*>(db->parks.items[i]); park != nullptr && park->deleted == 0)
            {
                park->name = HOSTILE_PARK;
                break;
            }
    }
};
} // namespace played_world
