#include "sim/playbyplay/game_box_score_hooks.h"

void GAME_BOX_SCORE_HOOKS::write_box_score_page(GAME*, const char*, const FOLDER&) {}

namespace game_box_score_hooks_impl
{
GAME_BOX_SCORE_HOOKS silent_hooks;
GAME_BOX_SCORE_HOOKS* installed = &silent_hooks;
} // namespace game_box_score_hooks_impl

GAME_BOX_SCORE_HOOKS& game_box_score_hooks()
{
    return *game_box_score_hooks_impl::installed;
}

GAME_BOX_SCORE_HOOKS* install_game_box_score_hooks(GAME_BOX_SCORE_HOOKS* hooks)
{
    using namespace game_box_score_hooks_impl;
    GAME_BOX_SCORE_HOOKS* before = installed == &silent_hooks ? nullptr : installed;
    installed = hooks != nullptr ? hooks : &silent_hooks;
    return before;
}
