// A hot or cold run: walking back from his newest game line, the stretch in which he
// has been far better or far worse than the league, ended at the first older line
// that pulls his numbers clearly back toward the league's.
#include <cstdint>
#include <unordered_map>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/players/recent_run_memo.h"
#include "model/world/league.h"
#include "model/players/season_player_index.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"

namespace player_recent_stats_impl
{
std::unordered_map<const PLAYER*, RECENT_RUN_MEMO>& kept_memos()
{
    static std::unordered_map<const PLAYER*, RECENT_RUN_MEMO> memos;
    return memos;
}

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

// The walk's answer: whether a run ended, which kind, the newest game outside it and
// the run's totals in the role's working total.
struct RUN_ANSWER
{
    bool ended = false;
    bool hot = false;
    int32_t game_before = 0;
    BATTING_STATS best_batting;
    PITCHING_STATS best_pitching;
};

// Walks back from his newest game line until a run ends; league is the league of the
// lines' marks (null when there is none).
RUN_ANSWER walk_recent_run(const PLAYER& player, int32_t league_id, const LEAGUE* l)
{
    RUN_ANSWER answer;
    auto finish = [&](RUN_RESULT result, int32_t game_id)
    {
        answer.ended = true;
        answer.hot = result == RUN_ENDED_HOT;
        answer.game_before = game_id;
    };
    if (player.position == 1)
    {
        PITCHING_STATS running, best;
        for (int32_t i = player.game_pitching_lines.count - 1; i >= 0; --i)
        {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player.game_pitching_lines.items[i]);
            if (line == nullptr || !counts_for_run(game_recording::get_scheduled_game(line->game_id)))
                continue;
            if (line->league_id == league_id)
                running.add_basic(line);
            if (!(running.gs > 2 || (running.gs == 0 && running.ip > 14)))
                continue;
            if (l == nullptr)
                return answer;
            const double league_era = l->league_pitching_totals.era;
            const RUN_MARKS marks{league_era - 2.0, league_era + 3.0, 0.3};
            const RUN_RESULT result = judge_step(running, best, running.era, best.era, false, marks);
            if (result != RUN_GOES_ON)
            {
                answer.best_pitching = best;
                finish(result, line->game_id);
                return answer;
            }
        }
        return answer;
    }
    BATTING_STATS running, best;
    for (int32_t i = player.game_batting_lines.count - 1; i >= 0; --i)
    {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(player.game_batting_lines.items[i]);
        if (line == nullptr || !counts_for_run(game_recording::get_scheduled_game(line->game_id)))
            continue;
        if (line->league_id == league_id)
            running.add_basic(line);
        if (running.ab < 20)
            continue;
        if (l == nullptr)
            return answer;
        if (player.position >= LEAGUE_POSITION_CODES)
            return answer;
        const BATTING_STATS& reference = l->position_batting_totals[player.position];
        if (reference.ab <= 100)
            continue;
        const RUN_MARKS marks{reference.ops + 0.4, reference.ops / 1.8, 0.05};
        const RUN_RESULT result = judge_step(running, best, running.ops, best.ops, true, marks);
        if (result != RUN_GOES_ON)
        {
            answer.best_batting = best;
            finish(result, line->game_id);
            return answer;
        }
    }
    return answer;
}

// The memo a walk made now would be made for.
void describe_walk(const PLAYER& player, int32_t league_id, const LEAGUE* league, RECENT_RUN_MEMO* key)
{
    key->made_at = season_line_clock().now();
    key->lookup_serial = game_recording::get_installation_serial();
    key->league_id = league_id;
    key->position = player.position;
    key->league = league;
    key->batting_slots = player.game_batting_lines.items;
    key->batting_count = player.game_batting_lines.count;
    key->pitching_slots = player.game_pitching_lines.items;
    key->pitching_count = player.game_pitching_lines.count;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    key->schedule_slots = world != nullptr ? static_cast<const void*>(world->scheduled_games.items) : nullptr;
    key->schedule_count = world != nullptr ? world->scheduled_games.count : 0;
    key->mark = 0.0;
    key->mark_at_bats = 0;
    if (league == nullptr)
        return;
    if (player.position == 1)
        key->mark = league->league_pitching_totals.era;
    else if (player.position < LEAGUE_POSITION_CODES)
    {
        key->mark = league->position_batting_totals[player.position].ops;
        key->mark_at_bats = league->position_batting_totals[player.position].ab;
    }
}

// Whether the kept memo was made from what a walk now would read: nothing of his
// records changed since (the season line clock), the same lines, schedule, lookups and
// marks.
bool memo_holds(const RECENT_RUN_MEMO& memo, const RECENT_RUN_MEMO& now, int32_t player_id)
{
    return memo.held && memo.made_at >= season_line_clock().changed_at(player_id) &&
           memo.lookup_serial == now.lookup_serial && memo.league_id == now.league_id &&
           memo.position == now.position && memo.league == now.league &&
           memo.batting_slots == now.batting_slots && memo.batting_count == now.batting_count &&
           memo.pitching_slots == now.pitching_slots && memo.pitching_count == now.pitching_count &&
           memo.schedule_slots == now.schedule_slots && memo.schedule_count == now.schedule_count &&
           memo.mark == now.mark && memo.mark_at_bats == now.mark_at_bats;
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
    // Without a game line there is no run, and nothing worth keeping.
    if (game_batting_lines.count == 0 && game_pitching_lines.count == 0)
        return;
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    RECENT_RUN_MEMO now;
    describe_walk(*this, league_id, league, &now);
    RECENT_RUN_MEMO& memo = get_recent_run_memo(this);
    if (!memo_holds(memo, now, id))
    {
        const RUN_ANSWER answer = walk_recent_run(*this, league_id, league);
        now.held = true;
        now.ended = answer.ended;
        now.hot = answer.ended && answer.hot ? 1 : 0;
        now.cold = answer.ended && !answer.hot ? 1 : 0;
        now.game_before = answer.game_before;
        // Only a run that ended leaves totals; most players have none to keep.
        if (answer.ended && position == 1)
            now.best_pitching = std::make_unique<PITCHING_STATS>(answer.best_pitching);
        else if (answer.ended)
            now.best_batting = std::make_unique<BATTING_STATS>(answer.best_batting);
        memo = std::move(now);
    }
    if (!memo.ended)
        return;
    if (memo.best_pitching)
        pitching_stats = *memo.best_pitching;
    if (memo.best_batting)
        batting_stats = *memo.best_batting;
    hot = memo.hot;
    cold = memo.cold;
    working_first_year = memo.game_before;
}

RECENT_RUN_MEMO& get_recent_run_memo(const PLAYER* player)
{
    return player_recent_stats_impl::kept_memos()[player];
}

void forget_recent_run_memo(const PLAYER* player)
{
    player_recent_stats_impl::kept_memos().erase(player);
}

void reset_recent_run_memos()
{
    player_recent_stats_impl::kept_memos().clear();
}

size_t count_recent_run_memos()
{
    return player_recent_stats_impl::kept_memos().size();
}
