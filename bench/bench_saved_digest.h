#pragma once
// A digest of a saved game, so that two builds can be shown to play the same seeded days
// into the same bytes.
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "tests/data_io/creation/new_world_runner.h"

namespace bench_saved_digest
{
// Saves the open game and prints each data file's size and digest (save times left out)
// to standard error, each line headed by `label`, and last the digest of all files.
inline void print_saved_digest(const std::string& saved, const char* label)
{
    if (!db->save_database(false))
    {
        std::fprintf(stderr, "%s: the game was not saved\n", label);
        return;
    }
    uint64_t all = 1469598103934665603ULL;
    for (const auto& [name, bytes] : new_world_runner::saved_files(saved))
    {
        uint64_t hash = 1469598103934665603ULL;
        for (const auto byte : bytes)
        {
            hash = (hash ^ static_cast<uint8_t>(byte)) * 1099511628211ULL;
            all = (all ^ static_cast<uint8_t>(byte)) * 1099511628211ULL;
        }
        std::fprintf(stderr, "%s: %s %zu %016llx\n", label, name.c_str(), bytes.size(),
                     static_cast<unsigned long long>(hash));
    }
    std::fprintf(stderr, "%s: all %016llx\n", label, static_cast<unsigned long long>(all));
}
} // namespace bench_saved_digest
