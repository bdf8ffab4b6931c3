#include "sim/playbyplay/game_news_hooks.h"

namespace
{
GAME_NEWS_HOOKS silent_hooks;
GAME_NEWS_HOOKS* installed = &silent_hooks;
} // namespace

GAME_NEWS_HOOKS& game_news_hooks()
{
    return *installed;
}

GAME_NEWS_HOOKS* install_game_news_hooks(GAME_NEWS_HOOKS* hooks)
{
    GAME_NEWS_HOOKS* before = installed == &silent_hooks ? nullptr : installed;
    installed = hooks != nullptr ? hooks : &silent_hooks;
    return before;
}
