#pragma once
// The seeded major-league structure the year's and the season's benchmarks play: fresh
// folders under `name`, the world seed, and the world built as Start Game builds it.
#include <string>

#include "bench/bench_new_world.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace bench_new_world
{
// Answers false with the reason when the world could not be built; `saved` gets the
// saved-games folder.
inline bool make_major_league_world(const char* name, std::string* saved, std::string* error)
{
    *saved = prepare_folders(name);
    seed_random_generator(world_seed());
    return new_world_runner::create_world(new_world_runner::major_league_structure(), error);
}
} // namespace bench_new_world
