#pragma once
// What a world's records hold of the games played, to tell whether a game was counted
// once, twice or not at all.
#include <cstdint>
#include <ostream>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"

namespace played_figures_support
{
// What the records hold of the games played: every player's yearly batting and pitching
// lines and every club's won-lost record.
struct PLAYED_FIGURES
{
    int64_t batting_games = 0, plate_appearances = 0, pitching_games = 0, batters_faced = 0, decisions = 0;
    bool operator==(const PLAYED_FIGURES&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const PLAYED_FIGURES& f)
    {
        return out << "G " << f.batting_games << ", PA " << f.plate_appearances << ", pitching G " << f.pitching_games
                   << ", BF " << f.batters_faced << ", W+L " << f.decisions;
    }
};

inline PLAYED_FIGURES played_figures(const DATABASE& d)
{
    PLAYED_FIGURES f;
    for (int32_t i = 0; i < d.players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(d.players.items[i]))
        {
            for (int32_t j = 0; j < player->yearly_batting_records.count; ++j)
                if (const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->yearly_batting_records.items[j]))
                {
                    f.batting_games += line->g;
                    f.plate_appearances += line->pa;
                }
            for (int32_t j = 0; j < player->yearly_pitching_records.count; ++j)
                if (const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player->yearly_pitching_records.items[j]))
                {
                    f.pitching_games += line->g;
                    f.batters_faced += line->bf;
                }
        }
    for (int32_t i = 0; i < d.teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(d.teams.items[i]))
            f.decisions += team->record.w + team->record.l;
    return f;
}

} // namespace played_figures_support
