// The text engine's conditions read the game through these hooks.
#include "sim/engine/game_text_hooks.h"

#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "text/text_category.h"

namespace game_text_hooks_impl
{
// One shared object; install_game_text_hooks recognises its own hooks by this address.
GAME_TEXT_HOOKS hooks;
} // namespace game_text_hooks_impl

void read_game_text_facts(const GAME& game, TEXT_GAME_FACTS& facts)
{
    // Starts from defaults, so without a current pitch the pitch facts do not keep values from an
    // earlier read.
    facts = TEXT_GAME_FACTS{};
    if (game.current_pitch != nullptr)
    {
        facts.has_current_pitch = true;
        facts.pitch_type = game.current_pitch->pitch_type;
        facts.pitch_row = game.current_pitch->row;
    }
    facts.balls = game.balls;
    facts.strikes = game.strikes;
    facts.outs = game.outs;
    for (int32_t base = 0; base < 3; ++base)
        facts.runner_on[base] = game.runner_on[base] != nullptr;
    facts.ball_depth = game.ball_depth;
    facts.range_class = game.range_class;
    facts.fielder = game.fielder;
    facts.ball_sector = game.ball_sector;
    facts.infield_lane = game.infield_lane;
    facts.series_sweep_pending = game.series_sweep_pending != 0;
    facts.play_code = game.text_context;
    // Index 1 is the home side. The schedule steps in while no team is attached, and with neither
    // the id stays at its default.
    if (game.teams[1] != nullptr)
        facts.home_team_id = game.teams[1]->team_id;
    else if (game.scheduled_game != nullptr)
        facts.home_team_id = game.scheduled_game->home_team;
    facts.runs[0] = game.get_runs(0);
    facts.runs[1] = game.get_runs(1);
    facts.injury_text.assign(game.injury_text.c_str());
}

bool GAME_TEXT_HOOKS::read_game(const void* game, TEXT_GAME_FACTS& facts)
{
    if (game == nullptr)
        return false;
    // A context slot of kind GAME_OBJECT always holds a GAME.
    read_game_text_facts(*static_cast<const GAME*>(game), facts);
    return true;
}

// A null game object is passed on as it is and leaves the result untouched.
void GAME_TEXT_HOOKS::expand_game_token(TEXT_CATEGORY& category, const char* token, KWEL_STRING& result)
{
    expand_game_text_token(static_cast<const GAME*>(category.get_game_object()), token, result);
}

bool install_game_text_hooks()
{
    // The call returns what was in place before, so foreign hooks are replaced for a moment and
    // then put back. A second call finds the game's own hooks and returns false.
    TEXT_GAME_HOOKS* previous = install_text_game_hooks(&game_text_hooks_impl::hooks);
    if (previous == nullptr || previous == &game_text_hooks_impl::hooks)
        return previous == nullptr;
    // Somebody else's hooks (a test's fake game) stay in place.
    install_text_game_hooks(previous);
    return false;
}
