#pragma once
// The seeded major-league structure the year's and the season's benchmarks play: fresh
// folders under `name`, the world seed, and the world built as Start Game builds it.
// Benchmarks of pages and files that stand for a world some seasons on grow it to the
// player count users then have.
#include <cstdint>
#include <string>

#include "bench/bench_new_world.h"
#include "model/database/database.h"
#include "model/generation/player_generation.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace bench_new_world
{
// The world's first top league (no parent), or nothing.
inline LEAGUE* first_top_league()
{
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
        if (auto* league = static_cast<LEAGUE*>(db->world->leagues.items[i]);
            league != nullptr && !league->deleted && league->parent_league_id == 0)
            return league;
    return nullptr;
}

// Answers false with the reason when the world could not be built; `saved` gets the
// saved-games folder.
inline bool make_major_league_world(const char* name, std::string* saved, std::string* error)
{
    *saved = prepare_folders(name);
    seed_random_generator(world_seed());
    return new_world_runner::create_world(new_world_runner::major_league_structure(), error);
}

// The major-league world with `players` players in all: its 214 clubs' organisations as
// Start Game fills them (about 6,400 players), then unsigned free agents of the top
// league drawn by the program's own generator as the offseason draws them (half draft
// prospects, half young and slightly established) until the count is reached.
inline bool make_major_league_world_of(const char* name, int32_t players, std::string* saved,
                                       std::string* error)
{
    if (!make_major_league_world(name, saved, error))
        return false;
    LEAGUE* top = db->get_league(1);
    if (top == nullptr)
    {
        *error = "the world has no top league";
        return false;
    }
    while (db->players.count < players)
    {
        const uint8_t type = get_random_bool() ? GENERATION_DRAFT_PROSPECT : GENERATION_YOUNG_ESTABLISHED;
        PLAYER* player = db->generate_player(0, type, top, nullptr, 0, 0);
        if (player == nullptr)
        {
            *error = "the generator made no player";
            return false;
        }
        player->free_agent = 1;
        player->draft_eligible = 0;
        if (db->add_player(player) == 0)
        {
            delete player;
            *error = "a free agent could not be added";
            return false;
        }
    }
    return true;
}

// Plays the world's days, as the program's day step plays them, until its top league
// has played `days` days of its regular season; answers false with the reason when a
// day did not run or the season never came.
inline bool play_regular_season_days(int32_t days, std::string* error)
{
    constexpr uint8_t STATE_REGULAR_SEASON = 2;
    int32_t played = 0;
    for (int32_t day = 0; day < 400 && played < days; ++day)
    {
        if (!db->world->simulate_day(false))
        {
            *error = "a day did not run";
            return false;
        }
        const LEAGUE* top = db->get_league(1);
        if (top != nullptr && top->league_state == STATE_REGULAR_SEASON)
            ++played;
    }
    if (played < days)
    {
        *error = "the top league's regular season did not come";
        return false;
    }
    return true;
}
} // namespace bench_new_world
