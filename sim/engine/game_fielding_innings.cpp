// The fielders' innings: every out gives a third of an inning to each fielder at
// positions 1 to 9, on his game line and, in regular-season games, on his season record
// at the position. A game played in one go reads none of them before its end, and its
// fielders stay the same for innings at a time: it counts the outs while the same players
// hold the same lines and adds the count to each when the field changes (a substitution,
// a double switch, a new pitcher, an injury) or the game ends, as many thirds at once as
// adding one at a time would have given.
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

void add_counted(GAME::FIELD_THIRDS& field)
{
    if (field.thirds > 0)
        for (int32_t k = 0; k < field.count; ++k)
        {
            if (field.lines[k] != nullptr)
                add_thirds(*field.lines[k], field.thirds);
            if (field.records[k] != nullptr)
                add_thirds(*field.records[k], field.thirds);
        }
    field.thirds = 0;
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
    const bool season_game = get_game_type() == GAME_TYPE_REGULAR_SEASON;
    if (!plays_in_one_go)
    {
        // Whoever watches the game reads the lines after every out.
        for (int32_t position = 1; position <= FIELD_THIRDS::POSITIONS; ++position)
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
        return;
    }
    FIELD_THIRDS& field = field_thirds[fielding_side];
    // The same players at the same positions, and no player's links changed: the same
    // lines take the third.
    // Nine pointers compared in line: a library call costs more than the compares.
    bool same = field.links == PLAYER::fielding_link_changes;
    for (int32_t k = 0; same && k < FIELD_THIRDS::POSITIONS; ++k)
        same = field.field[k] == fielders[k + 1];
    if (!same)
    {
        // The field changed: those who held it until now take their thirds.
        add_counted(field);
        std::memcpy(field.field, fielders + 1, sizeof(field.field));
        field.links = PLAYER::fielding_link_changes;
        field.count = 0;
        for (; field.count < FIELD_THIRDS::POSITIONS && fielders[field.count + 1] != nullptr; ++field.count)
        {
            PLAYER* player = fielders[field.count + 1];
            field.lines[field.count] = player->game_fielding_line;
            field.records[field.count] = season_game ? player->game_fielding_record : nullptr;
        }
    }
    ++field.thirds;
}

void GAME::settle_fielding_innings()
{
    for (FIELD_THIRDS& field : field_thirds)
    {
        game_fielding_innings_impl::add_counted(field);
        field.count = 0;
        field.links = ~uint64_t{0};
    }
}

void GAME::settle_waiting_lines()
{
    settle_league_rates();
    settle_fielding_innings();
}
