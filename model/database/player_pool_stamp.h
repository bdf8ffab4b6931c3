#pragma once
// What a kept list of players read from a pool of the open game: the game, its players'
// additions and the pool's slots. While the stamp still matches, no player can have come
// into or left the pool, so a list found by walking it holds (each player on it may still
// need asking afresh).
#include <cstdint>

#include "model/database/database.h"
#include "platform/ptrarray.h"

struct PLAYER_POOL_STAMP
{
    const DATABASE* game = nullptr;
    uint64_t serial = 0;
    uint64_t additions = 0;
    void* const* slots = nullptr;
    int32_t slot_count = 0;

    bool matches(const DATABASE* database, const PTRARRAY& pool) const
    {
        return database != nullptr && game == database && serial == database->instance_serial &&
               additions == database->player_additions && slots == pool.items && slot_count == pool.count;
    }
    void take(const DATABASE* database, const PTRARRAY& pool)
    {
        game = database;
        serial = database != nullptr ? database->instance_serial : 0;
        additions = database != nullptr ? database->player_additions : 0;
        slots = pool.items;
        slot_count = pool.count;
    }
};
