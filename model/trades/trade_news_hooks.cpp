/*
 * Gives every trade, draft and mood message a default that does nothing, and keeps one
 * process-wide pointer to the hooks in use. Callers reach them through trade_news_hooks(), and
 * installing null puts the silent object back, so the pointer stays usable.
 */
#include "model/trades/trade_news_hooks.h"

void TRADE_NEWS_HOOKS::post_trade_news(TRADE*, const char*, const char*) {}
void TRADE_NEWS_HOOKS::send_trade_proposal(TRADE*) {}
void TRADE_NEWS_HOOKS::send_trade_answer(TRADE*, bool) {}
void TRADE_NEWS_HOOKS::send_trade_withdrawn(TRADE*) {}
void TRADE_NEWS_HOOKS::report_trade_failed(TRADE*, const char*) {}
void TRADE_NEWS_HOOKS::send_waiver_trade_result(TRADE*, bool) {}
void TRADE_NEWS_HOOKS::send_rule5_loss(TEAM*, TEAM*, PLAYER*) {}
void TRADE_NEWS_HOOKS::send_player_mood_message(TEAM*, PLAYER*, int32_t) {}

namespace trade_news_hooks_impl
{
TRADE_NEWS_HOOKS silent_hooks;
TRADE_NEWS_HOOKS* installed_hooks = &silent_hooks;
} // namespace trade_news_hooks_impl

TRADE_NEWS_HOOKS& trade_news_hooks()
{
    return *trade_news_hooks_impl::installed_hooks;
}

TRADE_NEWS_HOOKS* install_trade_news_hooks(TRADE_NEWS_HOOKS* hooks)
{
    using namespace trade_news_hooks_impl;
    // The silent default is reported as null, so passing the answer back to this function later
    // restores exactly the earlier state.
    TRADE_NEWS_HOOKS* before = installed_hooks == &silent_hooks ? nullptr : installed_hooks;
    installed_hooks = hooks != nullptr ? hooks : &silent_hooks;
    return before;
}
