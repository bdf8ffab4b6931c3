// The fielders' innings: every out gives a third of an inning to each fielder at
// positions 1 to 9, on his game line and, in regular-season games, on his season record
// at the position. A game played in one go reads none of them before its end, and its
// fielders stay the same for innings at a time: it counts the outs while the same players
// hold the same lines and, when the field changes (a substitution, a double switch, a new
// pitcher, an injury), adds its count to each position whose lines changed, and to every
// position when the game ends, as many thirds at once as adding one at a time would have
// given.
#include <cstring>
#include <limits>

#include "model/players/basic_fielding_stats.h"
#include "model/players/player.h"
#include "model/players/statistics_counts.h"
#include "model/teams/team.h"
#include "sim/engine/game.h"

namespace game_fielding_innings_impl
{
// A third of an inning, as statistics_counts::add_innings adds it: the thirds go up
// while they stand at 0 or 1, and at 2 they carry into a whole inning below the limit;
// anything else (a count out of its range) takes the full rule.
template <typename I, typename F> inline void add_one_third(I& ip, F& ipf)
{
    if (ipf >= 0 && ipf < 2)
    {
        ++ipf;
        return;
    }
    if (ipf == 2 && ip >= 0 && ip < std::numeric_limits<I>::max())
    {
        ++ip;
        ipf = 0;
        return;
    }
    statistics_counts::add_innings(ip, ipf, 0, 1);
}

// `thirds` thirds added to a line, one at a time where a count stands out of its range or
// the innings would reach their limit, at once otherwise (the same sum).
void add_thirds(BASIC_FIELDING_STATS& line, int32_t thirds)
{
    if (line.ipf >= 0 && line.ipf <= 2 && line.ip >= 0)
    {
        const int32_t all = line.ipf + thirds;
        const int32_t ip = line.ip + all / 3;
        if (ip < std::numeric_limits<int16_t>::max())
        {
            line.ip = static_cast<int16_t>(ip);
            line.ipf = static_cast<int16_t>(all % 3);
            return;
        }
    }
    for (int32_t i = 0; i < thirds; ++i)
        add_one_third(line.ip, line.ipf);
}

// The thirds a position counted since its lines were taken go to those lines.
void add_counted(GAME::FIELD_THIRDS& field, int32_t k)
{
    const int32_t thirds = field.thirds - field.since[k];
    if (thirds <= 0)
        return;
    if (field.lines[k] != nullptr)
        add_thirds(*field.lines[k], thirds);
    if (field.records[k] != nullptr)
        add_thirds(*field.records[k], thirds);
}

// Whoever watches the game reads the lines after every out.
[[gnu::noinline]] void credit_third_now(PLAYER* const* fielders, bool season_game)
{
    for (int32_t position = 1; position <= GAME::FIELD_THIRDS::POSITIONS; ++position)
    {
        PLAYER* player = fielders[position];
        if (player == nullptr)
            return;
        if (BASIC_FIELDING_STATS* line = player->game_fielding_line; line != nullptr)
            add_one_third(line->ip, line->ipf);
        if (season_game)
            if (BASIC_FIELDING_STATS* record = player->game_fielding_record; record != nullptr)
                add_one_third(record->ip, record->ipf);
    }
}

// The field or some player's links changed: each position whose lines are no longer the
// ones it counted for hands its thirds to those and starts counting for the new ones; a
// position that kept its lines (the rest of the field through a new pitcher, or every
// position when only the other side changed) goes on counting. The positions after the
// first empty one count for nobody.
[[gnu::noinline]] void retake_lines(GAME::FIELD_THIRDS& field, PLAYER* const* fielders, bool season_game)
{
    std::memcpy(field.field, fielders + 1, sizeof(field.field));
    field.links = PLAYER::fielding_link_changes;
    bool counted = true;
    for (int32_t k = 0; k < GAME::FIELD_THIRDS::POSITIONS; ++k)
    {
        PLAYER* player = fielders[k + 1];
        counted = counted && player != nullptr;
        BASIC_FIELDING_STATS* line = counted ? player->game_fielding_line : nullptr;
        BASIC_FIELDING_STATS* record = counted && season_game ? player->game_fielding_record : nullptr;
        if (line == field.lines[k] && record == field.records[k])
            continue;
        add_counted(field, k);
        field.lines[k] = line;
        field.records[k] = record;
        field.since[k] = field.thirds;
    }
}
} // namespace game_fielding_innings_impl

void GAME::credit_innings_in_field()
{
    // The fielders' innings feed the fielding pages and the fatigue a position player takes
    // home from the game.
    using namespace game_fielding_innings_impl;
    if (fielding_side < 0 || fielding_side >= GAME_SIDES || teams[fielding_side] == nullptr)
        return;
    PLAYER* const* fielders = teams[fielding_side]->game_position_player;
    if (!plays_in_one_go) [[unlikely]]
        return credit_third_now(fielders, get_game_type() == GAME_TYPE_REGULAR_SEASON);
    FIELD_THIRDS& field = field_thirds[fielding_side];
    // The same players at the same positions, and no player's links changed: the same
    // lines take the third.
    // Nine pointers compared in line, without a branch each: a library call costs more
    // than the compares, and the field nearly always is the same.
    uint64_t differs = field.links ^ PLAYER::fielding_link_changes;
    for (int32_t k = 0; k < FIELD_THIRDS::POSITIONS; ++k)
        differs |= reinterpret_cast<uintptr_t>(field.field[k]) ^ reinterpret_cast<uintptr_t>(fielders[k + 1]);
    if (differs != 0) [[unlikely]]
        retake_lines(field, fielders, get_game_type() == GAME_TYPE_REGULAR_SEASON);
    ++field.thirds;
}

void GAME::settle_fielding_innings()
{
    using namespace game_fielding_innings_impl;
    for (FIELD_THIRDS& field : field_thirds)
    {
        for (int32_t k = 0; k < FIELD_THIRDS::POSITIONS; ++k)
        {
            add_counted(field, k);
            field.lines[k] = nullptr;
            field.records[k] = nullptr;
            field.since[k] = 0;
        }
        field.thirds = 0;
        field.links = ~uint64_t{0};
    }
}

void GAME::settle_waiting_lines()
{
    settle_league_rates();
    settle_fielding_innings();
}
