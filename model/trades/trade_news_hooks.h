#pragma once
// The mail and news of trades, the Rule 5 draft and the players' moods. Writing them
// is the news and mail code's work, above the model; it installs its hooks at start-up.
// Until then (and in tests without a recording fake) nothing is sent.
#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;
class TRADE;

class TRADE_NEWS_HOOKS
{
  public:
    virtual ~TRADE_NEWS_HOOKS() = default;
    // The news of a trade just made; the give-texts of both sides.
    virtual void post_trade_news(TRADE* trade, const char* side0_gives, const char* side1_gives);
    // A computer club proposes the trade to a human manager.
    virtual void send_trade_proposal(TRADE* trade);
    // A computer club answered a human manager's proposal (accepted or not).
    virtual void send_trade_answer(TRADE* trade, bool accepted);
    // A proposal expired or became impossible and was dropped.
    virtual void send_trade_withdrawn(TRADE* trade);
    // A trade could not be made when it was carried out (a player gone, a club gone,
    // cash spent): it was deleted.
    virtual void report_trade_failed(TRADE* trade, const char* reason);
    // The players of a trade cleared waivers and it was made, or it was cancelled.
    virtual void send_waiver_trade_result(TRADE* trade, bool completed);
    // A club lost a player in the Rule 5 draft (the parent of an affiliate hears it).
    virtual void send_rule5_loss(TEAM* parent, TEAM* drafter, PLAYER* player);
    // A player's letter or news about his role: kind 0 complaint, 1 trade request,
    // 2 retirement announcement, 3 the wish for a contract extension (a letter only).
    // The letters go to the club's human manager, when it has one.
    virtual void send_player_mood_message(TEAM* team, PLAYER* player, int32_t kind);
};

// The installed hooks (never null).
TRADE_NEWS_HOOKS& trade_news_hooks();
// Installs hooks (null restores the silent default); answers the ones installed before.
TRADE_NEWS_HOOKS* install_trade_news_hooks(TRADE_NEWS_HOOKS* hooks);
