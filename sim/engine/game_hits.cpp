// Base hits: singles, doubles, triples and home runs.
#include "model/players/player.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "sim/engine/game_event_dispatch.h"

namespace game_hits_impl
{
// Every runner moves by the hit's bases and the batter takes the base the hit gives him.
void play_plain_hit(GAME& game, int32_t bases, int32_t event)
{
    PLAYER* batter = game.current_batter;
    game.add_pbp_event(event);
    for (int32_t b = 2; b >= 0; --b)
        game.advance_runner(b, bases);
    if (bases == 4)
    {
        if (batter != nullptr)
            game.pending_runs.add(batter);
    }
    else
        game.runner_on[bases - 1] = batter;
    ++game.half_hits;
    if (game.scheduled_game != nullptr)
    {
        uint8_t& hits = game.batting_side == 0 ? game.scheduled_game->hits0 : game.scheduled_game->hits1;
        if (hits < 255)
            ++hits;
    }
}
} // namespace game_hits_impl

void GAME::play_single(bool)
{
    game_hits_impl::play_plain_hit(*this, 1, GAME_EVENT_SINGLE);
}

void GAME::play_double()
{
    game_hits_impl::play_plain_hit(*this, 2, GAME_EVENT_DOUBLE);
}

void GAME::play_triple()
{
    game_hits_impl::play_plain_hit(*this, 3, GAME_EVENT_TRIPLE);
}

void GAME::play_home_run()
{
    game_hits_impl::play_plain_hit(*this, 4, GAME_EVENT_HOME_RUN);
}
