// Runners moving up and runs crossing the plate.
#include "model/players/player.h"
#include "model/world/scheduled_game.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"

void GAME::advance_runner(int32_t base, int32_t bases, bool)
{
    if (base < 0 || base > 2 || runner_on[base] == nullptr || bases <= 0)
        return;
    PLAYER* runner = runner_on[base];
    runner_on[base] = nullptr;
    runner_going[base] = 0;
    runner_stealing[base] = 0;
    const int32_t to = base + bases;
    if (to >= 3)
        pending_runs.add(runner);
    else if (runner_on[to] == nullptr)
        runner_on[to] = runner;
    else
    {
        // Never two runners on one base: the one ahead must move first.
        error_msgbox("GAME::advance_runner - base already occupied");
        runner_on[base] = runner;
    }
}

void GAME::advance_all_runners()
{
    for (int32_t b = 2; b >= 0; --b)
        advance_runner(b, 1);
}

void GAME::advance_base_close(int32_t) {}

void GAME::score_runs()
{
    if (pending_runs.count == 0)
        return;
    const int32_t runs = pending_runs.count;
    if (scheduled_game != nullptr)
    {
        uint8_t& total = batting_side == 0 ? scheduled_game->runs0 : scheduled_game->runs1;
        uint8_t* line = batting_side == 0 ? scheduled_game->line_score0 : scheduled_game->line_score1;
        const int32_t inning = scheduled_game->innings;
        for (int32_t i = 0; i < runs; ++i)
        {
            if (total < 255)
                ++total;
            if (inning >= 1 && inning < SCHEDULED_GAME_LINE_SCORE_SIZE && line[inning] < 255)
                ++line[inning];
        }
    }
    half_inning_runs = static_cast<int16_t>(half_inning_runs + runs);
    update_lead_and_pitchers_of_record();
    pending_runs.clear();
    runs_unearned_on_play = 0;
}
