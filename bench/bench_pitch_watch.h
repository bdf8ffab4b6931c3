#pragma once
// The pitch-by-pitch sweeps (run expectancy, run environment) tell what a pitch made of the
// plate appearance from the players' game lines before and after it, so both read the
// lines, the bases and the pinch hitters alike.
#include <cstdint>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "sim/engine/game.h"

namespace bench_pitch_watch
{
// The counts of a player's line in this game the plays are read from.
struct LINE_COUNTS
{
    int32_t pa = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, ci = 0, k = 0, sf = 0, sh = 0,
            gdp = 0, r = 0, sb = 0, cs = 0;
};

inline LINE_COUNTS counts_of(const PLAYER* player)
{
    LINE_COUNTS c;
    const BASIC_BATTING_STATS* line = player != nullptr ? player->game_batting_line : nullptr;
    if (line == nullptr)
        return c;
    c.pa = line->pa, c.ab = line->ab, c.h = line->h, c.d = line->d, c.t = line->t, c.hr = line->hr;
    c.bb = line->bb, c.hp = line->hp, c.ci = line->ci, c.k = line->k, c.sf = line->sf, c.sh = line->sh;
    c.gdp = line->gdp, c.r = line->r, c.sb = line->sb, c.cs = line->cs;
    return c;
}

inline int32_t base_of(const GAME& game, const PLAYER* player)
{
    for (int32_t b = 0; b < 3; ++b)
        if (player != nullptr && game.runner_on[b] == player)
            return b;
    return -1;
}

// The ball's own type is gone once the play is over; the pitcher's line still tells a
// ground ball.
inline int32_t ground_balls_of(const PLAYER* player)
{
    return player != nullptr && player->game_pitching_line != nullptr ? player->game_pitching_line->gb : 0;
}

// The batter, the runners, the outs and the pitcher before a pitch.
struct PITCH_START
{
    const PLAYER* batter = nullptr;
    LINE_COUNTS batter_before;
    const PLAYER* runners[3] = {};
    LINE_COUNTS runner_before[3];
    int32_t outs = 0, side = 0, spot = 0, pitcher_gb = 0;
    const PLAYER* pitcher = nullptr;

    void read_start(const GAME& game)
    {
        batter = game.current_batter;
        batter_before = counts_of(batter);
        for (int32_t b = 0; b < 3; ++b)
        {
            runners[b] = game.runner_on[b];
            runner_before[b] = counts_of(runners[b]);
        }
        outs = game.outs, side = game.batting_side, spot = game.lineup_spot[side];
        pitcher = game.current_pitcher;
        pitcher_gb = ground_balls_of(pitcher);
    }

    // A pinch hitter sent up during the pitch's step bats in his place: his line (new to
    // the game) holds the plate appearance.
    void take_pinch_hitter(const GAME& game)
    {
        if (counts_of(batter).pa != batter_before.pa)
            return;
        if (const PLAYER* in_spot = game.get_lineup_player(side, spot);
            in_spot != nullptr && in_spot != batter && counts_of(in_spot).pa > 0)
        {
            batter = in_spot;
            batter_before = LINE_COUNTS();
        }
    }
};
} // namespace bench_pitch_watch
