// Plate events: strikeouts, walks, hit batsmen and catcher's interference.
#include "sim/engine/game.h"
#include "sim/engine/game_event_dispatch.h"

namespace game_plate_events_impl
{
// The batter takes first; only forced runners move.
void award_first_base(GAME& game)
{
    if (game.runner_on[0] != nullptr)
    {
        if (game.runner_on[1] != nullptr)
        {
            if (game.runner_on[2] != nullptr)
                game.advance_runner(2, 1);
            game.advance_runner(1, 1);
        }
        game.advance_runner(0, 1);
    }
    game.runner_on[0] = game.current_batter;
}
} // namespace game_plate_events_impl

void GAME::play_strikeout(bool quiet)
{
    if (quiet)
        return;
    add_pbp_event(GAME_EVENT_STRIKEOUT, 0);
    record_out();
}

void GAME::play_walk(bool intentional, bool quiet)
{
    if (!quiet)
        add_pbp_event(GAME_EVENT_WALK, intentional ? 1 : 0);
    game_plate_events_impl::award_first_base(*this);
}

void GAME::play_hit_by_pitch()
{
    add_pbp_event(GAME_EVENT_HIT_BY_PITCH, 0);
    game_plate_events_impl::award_first_base(*this);
}

void GAME::play_catcher_interference()
{
    add_pbp_event(GAME_EVENT_CATCHERS_INTERFERENCE, 0);
    game_plate_events_impl::award_first_base(*this);
}
