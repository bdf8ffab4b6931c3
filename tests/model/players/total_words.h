#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"

// A total's keys, counts and rates, the rates bit for bit: the pages print them, and the
// value over replacement is a floating-point sum whose digits follow the order of adding.
template <typename TOTAL> std::vector<int64_t> get_total_words(const TOTAL& total)
{
    std::vector<int64_t> words = {total.year,      total.team_id,  total.game_id,
                                  total.league_id, total.level_id, total.split_id};
    const int32_t* first_count = nullptr;
    const int32_t* last_count = nullptr;
    const double* first_rate = nullptr;
    const double* last_rate = nullptr;
    if constexpr (std::is_same_v<TOTAL, BATTING_STATS>)
    {
        first_count = &total.pa;
        last_count = &total.pitches_seen;
        first_rate = &total.avg;
        last_rate = &total.vorp;
    }
    else
    {
        first_count = &total.ab;
        last_count = &total.hld;
        first_rate = &total.r9;
        last_rate = &total.vorp;
    }
    for (const int32_t* count = first_count; count <= last_count; ++count)
        words.push_back(*count);
    for (const double* rate = first_rate; rate <= last_rate; ++rate)
    {
        int64_t bits = 0;
        std::memcpy(&bits, rate, sizeof bits);
        words.push_back(bits);
    }
    return words;
}
