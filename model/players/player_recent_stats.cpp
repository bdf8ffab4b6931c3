// A hot or cold run: walking back from his newest game line, the stretch in which he
// has been far better or far worse than the league, ended at the first older line
// that pulls his numbers clearly back toward the league's.
#include <cstdint>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"

namespace player_recent_stats_impl
{
// Only regular season and playoff games make a run.
bool counts_for_run(const SCHEDULED_GAME* game)
{
    return game != nullptr && (game->game_type == 0 || game->game_type == 3);
}

// The band a run must stay in and how far back toward the league its end is.
struct RUN_MARKS
{
    double hot_above = 0;
    double cold_below = 0;
    double end_margin = 0;
};

// One step of the walk: compares the running figure with the marks and either ends the
// run (true) or moves the best-so-far. Hot runs end when the figure falls below the
// best by the margin, cold runs when it rises above it; for a pitcher the figure is
// his ERA, so "hot" means a low one and the comparisons turn.
enum RUN_RESULT
{
    RUN_GOES_ON,
    RUN_ENDED_HOT,
    RUN_ENDED_COLD,
};

template <typename TOTAL>
RUN_RESULT judge_step(const TOTAL& running, TOTAL& best, double figure, double best_figure,
                      bool higher_is_better, const RUN_MARKS& marks)
{
    const bool hot = higher_is_better ? figure > marks.hot_above : figure < marks.hot_above;
    const bool cold = higher_is_better ? figure < marks.cold_below : figure > marks.cold_below;
    if (!hot && !cold)
        return RUN_GOES_ON;
    const bool has_best = best.g != 0;
    if (cold)
    {
        const bool recovered = higher_is_better ? figure > best_figure + marks.end_margin
                                                : figure < best_figure - marks.end_margin;
        if (has_best && recovered)
            return RUN_ENDED_COLD;
    }
    else
    {
        const bool fell = higher_is_better ? figure < best_figure - marks.end_margin
                                           : figure > best_figure + marks.end_margin;
        if (has_best && fell)
            return RUN_ENDED_HOT;
    }
    best = running;
    return RUN_GOES_ON;
}
} // namespace player_recent_stats_impl

void PLAYER::compute_recent_stats(int32_t league_id)
{
    using namespace player_recent_stats_impl;
    hot = 0;
    cold = 0;
    if (league_id == 0)
        return;
    batting_stats = BATTING_STATS{};
    const LEAGUE* league = nullptr;
    bool league_read = false;
    auto get_league = [&]()
    {
        if (!league_read)
        {
            league = db != nullptr ? db->get_league(league_id) : nullptr;
            league_read = true;
        }
        return league;
    };
    auto finish = [&](RUN_RESULT result, int32_t game_id)
    {
        (result == RUN_ENDED_HOT ? hot : cold) = 1;
        working_first_year = game_id;
    };
    if (position == 1)
    {
        PITCHING_STATS running, best;
        for (int32_t i = game_pitching_lines.count - 1; i >= 0; --i)
        {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(game_pitching_lines.items[i]);
            if (line == nullptr || !counts_for_run(game_recording::get_scheduled_game(line->game_id)))
                continue;
            if (line->league_id == league_id)
                running.add_basic(line);
            if (!(running.gs > 2 || (running.gs == 0 && running.ip > 14)))
                continue;
            const LEAGUE* l = get_league();
            if (l == nullptr)
                return;
            const double league_era = l->league_pitching_totals.era;
            const RUN_MARKS marks{league_era - 2.0, league_era + 3.0, 0.3};
            const RUN_RESULT result = judge_step(running, best, running.era, best.era, false, marks);
            if (result != RUN_GOES_ON)
            {
                pitching_stats = best;
                finish(result, line->game_id);
                return;
            }
        }
        return;
    }
    BATTING_STATS running, best;
    for (int32_t i = game_batting_lines.count - 1; i >= 0; --i)
    {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(game_batting_lines.items[i]);
        if (line == nullptr || !counts_for_run(game_recording::get_scheduled_game(line->game_id)))
            continue;
        if (line->league_id == league_id)
            running.add_basic(line);
        if (running.ab < 20)
            continue;
        const LEAGUE* l = get_league();
        if (l == nullptr)
            return;
        if (position >= LEAGUE_POSITION_CODES)
            return;
        const BATTING_STATS& reference = l->position_batting_totals[position];
        if (reference.ab <= 100)
            continue;
        const RUN_MARKS marks{reference.ops + 0.4, reference.ops / 1.8, 0.05};
        const RUN_RESULT result = judge_step(running, best, running.ops, best.ops, true, marks);
        if (result != RUN_GOES_ON)
        {
            batting_stats = best;
            finish(result, line->game_id);
            return;
        }
    }
}
