// Runs crossing the plate, booked in one place after each play: the line score, the run
// for the runner, the run batted in for the batter, the run (earned or not) for the
// pitcher who put the runner on, run support, the league's totals, and the pitchers of
// record when the lead changes.
#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/players/short_batting_stats.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"

namespace game_runs_impl
{
// The league's batting totals of the player's position code and, for any real position,
// the totals of every position (code 0) too, so that code 0 stays the sum of the others.
void add_to_league_batting(GAME& game, const PLAYER* player, const BASIC_BATTING_STATS& line)
{
    // Both totals in one go where the position has totals of its own: the line is read
    // once, and while the league's rates wait it is summed for both at once.
    const int32_t position = player->game.game_position;
    if (position >= 0 && position < LEAGUE_POSITION_CODES)
        game.add_league_batting_lines(position, line);
    else
        game.add_league_batting(0, line);
}

void count_up(uint8_t& counter)
{
    if (counter < 255)
        ++counter;
}

// n counted up one at a time, stopping at 255.
void count_up(uint8_t& counter, int32_t n)
{
    counter = static_cast<uint8_t>(counter + n < 255 ? counter + n : 255);
}

// Runs and runs batted in on the player's lines, his latest plate appearance and, in
// regular-season games, the league's totals. One line of several adds what a line for
// each would: every count of the lines and totals is a sum.
void book_batting(GAME& game, PLAYER* player, int32_t runs, int32_t batted_in)
{
    BASIC_BATTING_STATS line;
    line.r = static_cast<int16_t>(runs);
    line.rbi = static_cast<int16_t>(batted_in);
    player->record_game_batting(&line, game.scheduled_game);
    if (SHORT_BATTING_STATS* plate_appearance = player->last_plate_appearance; plate_appearance != nullptr)
    {
        count_up(plate_appearance->r, runs);
        count_up(plate_appearance->rbi, batted_in);
    }
    if (game.league != nullptr && game.get_game_type() == GAME_TYPE_REGULAR_SEASON)
        add_to_league_batting(game, player, line);
}
} // namespace game_runs_impl

// Out of line: the runs are asked for after every pitch, and nearly every pitch scores
// none.
[[gnu::noinline]] void GAME::book_pending_runs()
{
    using namespace game_runs_impl;
    LEAGUE* league_totals = get_game_type() == GAME_TYPE_REGULAR_SEASON ? league : nullptr;
    PLAYER* batter = current_batter;
    PLAYER* catcher = get_fielding_player(POSITION_CATCHER);
    PLAYER* supported = nullptr;
    if (pitchers_used[batting_side].count == 1)
        supported = static_cast<PLAYER*>(pitchers_used[batting_side].items[0]);

    // The batter's own run and his runs batted in go on his lines in one line after the
    // runs: nothing booked in between reads them.
    int32_t batter_runs = 0;
    int32_t batted_in = 0;
    for (int32_t i = 0; i < pending_runs.count; ++i)
    {
        PLAYER* runner = static_cast<PLAYER*>(pending_runs.items[i]);

        // The line score; innings past the 39th count only in the total.
        if (scheduled_game != nullptr)
        {
            count_up(batting_side == 0 ? scheduled_game->runs0 : scheduled_game->runs1);
            const int32_t inning = scheduled_game->innings;
            uint8_t* line = batting_side == 0 ? scheduled_game->line_score0 : scheduled_game->line_score1;
            if (inning >= 1 && inning < SCHEDULED_GAME_LINE_SCORE_SIZE)
                count_up(line[inning]);
        }
        ++half_inning_runs;

        if (runner != nullptr && runner == batter)
            ++batter_runs;
        else if (runner != nullptr)
            book_batting(*this, runner, 1, 0);
        // No run batted in for the first run of a play the runners made themselves (an
        // error, a wild pitch, a balk, a steal and the like).
        if (batter != nullptr && !(i == 0 && pa_ended_by_runner_play))
            ++batted_in;

        // The pitcher who let him on: an error on this play, his reaching on an error, or
        // an error earlier in the half-inning that should have made the third out leaves
        // the run unearned.
        BASIC_PITCHING_STATS allowed;
        allowed.r = 1;
        const bool unearned = runs_unearned_on_play || (runner != nullptr && runner->game.reached_on_error) ||
                              (outs >= 2 && error_in_half_inning);
        allowed.er = unearned ? 0 : 1;
        if (!unearned && catcher != nullptr && catcher->game_fielding_record != nullptr)
            ++catcher->game_fielding_record->er;
        PLAYER* responsible = runner != nullptr ? runner->game.game_responsible_pitcher : nullptr;
        if (responsible == nullptr)
            error_msgbox("NO OPPONENT PITCHER FOR SCORED RUNNER!");
        else
        {
            responsible->record_game_pitching(&allowed, scheduled_game, batter_bats_left != 0);
            if (responsible != current_pitcher && current_pitcher != nullptr)
                count_up(current_pitcher->game.game_inherited_runners_scored);
        }
        if (league_totals != nullptr)
            add_league_pitching(allowed);

        // Run support for a starter still in the game.
        if (supported != nullptr)
        {
            BASIC_PITCHING_STATS support;
            support.rs = 1;
            supported->record_game_pitching(&support, scheduled_game, batter_bats_left != 0);
        }
    }

    if (batter_runs + batted_in > 0)
        book_batting(*this, batter, batter_runs, batted_in);

    runs_unearned_on_play = 0;
    pa_ended_by_runner_play = 0;
    update_lead_and_pitchers_of_record();
    pending_runs.clear();
}
