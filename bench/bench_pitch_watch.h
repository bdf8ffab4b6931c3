#pragma once
// The pitch-by-pitch sweeps (run expectancy, run environment) tell what a pitch made of the
// plate appearance from the players' game lines before and after it, so both read the
// lines, the bases and the pinch hitters alike; both pick the games they watch out of the
// day step and set them up as the driver does, and read the shipped era line the same way.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"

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

// The options the driver gives a game nobody watches on screen: the home club's park and
// its sub-league's designated-hitter rule.
inline GAME_OPTIONS unseen_game_options(const SCHEDULED_GAME* scheduled)
{
    GAME_OPTIONS options;
    options.auto_play = 1;
    if (const TEAM* home = db->get_team(scheduled->home_team); home != nullptr)
    {
        options.park_id = home->park_id;
        if (const LEAGUE* league = db->get_league(scheduled->league_id); league != nullptr)
            options.designated_hitter = league->sub_league_uses_dh(home->sub_league_id) ? 1 : 0;
    }
    return options;
}

// Today's games of the world as the day step plays them, but the regular-season games of
// league `top` go to `watch` to be played pitch by pitch.
template <typename WATCH_GAME> void play_todays_games_watching(WORLD& world, int32_t top, WATCH_GAME&& watch)
{
    for (int32_t i = 0; i < world.scheduled_games.count; ++i)
    {
        auto* scheduled = static_cast<SCHEDULED_GAME*>(world.scheduled_games.items[i]);
        if (scheduled == nullptr || scheduled->played || scheduled->deleted ||
            scheduled->day != world.date.get_day() || scheduled->month != world.date.get_month() ||
            scheduled->year != world.date.get_year())
            continue;
        const LEAGUE* league = db->get_league(scheduled->league_id);
        if (league == nullptr || league->deleted)
        {
            scheduled->deleted = 1;
            continue;
        }
        if (scheduled->league_id == top && scheduled->game_type == GAME_TYPE_REGULAR_SEASON)
            watch(scheduled);
        else
            play_scheduled_game(scheduled);
    }
    for (int32_t i = 0; i < world.leagues.count; ++i)
        if (auto* league = static_cast<LEAGUE*>(world.leagues.items[i]); league != nullptr)
            league->compute_games_behind();
}

// The numbers of a line of the shipped era data, split at its commas.
inline std::vector<double> era_columns_of(const std::string& line)
{
    std::vector<double> column;
    size_t start = 0;
    while (start <= line.size())
    {
        const size_t comma = line.find(',', start);
        column.push_back(std::atof(
            line.substr(start, comma == std::string::npos ? std::string::npos : comma - start).c_str()));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return column;
}
} // namespace bench_pitch_watch
