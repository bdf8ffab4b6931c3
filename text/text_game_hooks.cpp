/*
 * Keeps the one process-wide pointer to the game hooks, which starts at a built-in default that
 * reads no game and so is never null.
 */
#include "text/text_game_hooks.h"

namespace text_game_hooks_impl
{
class NO_GAME_HOOKS final : public TEXT_GAME_HOOKS
{
  public:
    bool read_game(const void*, TEXT_GAME_FACTS&) override { return false; }
    void expand_game_token(TEXT_CATEGORY&, const char* token, KWEL_STRING& result) override
    {
        result.assign(token);
    }
};

NO_GAME_HOOKS default_hooks;
TEXT_GAME_HOOKS* installed = &default_hooks;
}  // namespace text_game_hooks_impl

TEXT_GAME_HOOKS& text_game_hooks()
{
    return *text_game_hooks_impl::installed;
}

TEXT_GAME_HOOKS* install_text_game_hooks(TEXT_GAME_HOOKS* hooks)
{
    TEXT_GAME_HOOKS* previous = text_game_hooks_impl::installed;
    text_game_hooks_impl::installed = hooks ? hooks : &text_game_hooks_impl::default_hooks;
    // The default is reported as null, so passing the result back in restores what was there.
    return previous == &text_game_hooks_impl::default_hooks ? nullptr : previous;
}
