#pragma once
// The objects a requested text is about: up to five pointers, each with the kind code
// that says what it points to.
#include <cstdint>

#include "platform/kwel_string.h"

typedef int32_t TEXT_OBJECT_KIND;
constexpr TEXT_OBJECT_KIND GAME_OBJECT = 1;           // a GAME
constexpr TEXT_OBJECT_KIND PLAYER_OBJECT = 2;         // a PLAYER
constexpr TEXT_OBJECT_KIND PERSON_OBJECT = 7;         // a PERSON (player, coach or manager)
constexpr TEXT_OBJECT_KIND TEAM_OBJECT = 8;           // a TEAM
constexpr TEXT_OBJECT_KIND STRING_OBJECT = 9;         // a NUL-terminated text
constexpr TEXT_OBJECT_KIND SUBLEAGUE_OBJECT = 10;     // a SUB_LEAGUE
constexpr TEXT_OBJECT_KIND LEAGUE_OBJECT = 11;        // a LEAGUE
constexpr TEXT_OBJECT_KIND CONTRACT_OFFER_OBJECT = 12; // a CONTRACT_OFFER

constexpr int32_t TEXT_CONTEXT_SLOTS = 5;

struct TEXT_CONTEXT
{
    const void* objects[TEXT_CONTEXT_SLOTS] = {};
    TEXT_OBJECT_KIND kinds[TEXT_CONTEXT_SLOTS] = {STRING_OBJECT, STRING_OBJECT, STRING_OBJECT, STRING_OBJECT,
                                                  STRING_OBJECT};

    // The n-th object (from 1) of that kind in slot order, or null.
    const void* get_nth_object(TEXT_OBJECT_KIND kind, int32_t n) const
    {
        for (int32_t i = 0; i < TEXT_CONTEXT_SLOTS; ++i)
            if (kinds[i] == kind && objects[i] && --n == 0)
                return objects[i];
        return nullptr;
    }
};

// "GAME_OBJECT", "PLAYER_OBJECT", ... or "UNKNOWN" (debugging).
KWEL_STRING get_text_object_kind_name(TEXT_OBJECT_KIND kind);
