// Trades made past the deadline wait until every player of both sides has cleared
// waivers; a claim, a withdrawal or a player gone breaks them.
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/trades/trade_news_hooks.h"
#include "model/world/league.h"

namespace league_waiver_trades_impl
{
// The verdict judge passes to process_waiver_trades: WAITING leaves the trade untouched for a
// later call, while the other two both end with it marked deleted.
enum class WAIVER_TRADE_STATE
{
    WAITING,
    CLEARED,
    BROKEN,
};

// One failing player returns BROKEN at once, whatever the others have left to wait. Otherwise the
// longest wait decides: players with 0 and 2 days left give WAITING, 0 and 0 give CLEARED.
WAIVER_TRADE_STATE judge(const TRADE& trade)
{
    bool waiting = false;
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t id : trade.player_ids[side])
        {
            const PLAYER* p = id != 0 ? db->get_player(id) : nullptr;
            if (p == nullptr)
                continue;
            // The side index ties each player to the club giving him up, so one who has since
            // changed organization breaks the trade.
            if (!p->is_on_waivers || p->claimed_team_id != 0 || p->organization_id != trade.team_ids[side])
                return WAIVER_TRADE_STATE::BROKEN;
            waiting = waiting || p->days_on_waivers_left > 0;
        }
    return waiting ? WAIVER_TRADE_STATE::WAITING : WAIVER_TRADE_STATE::CLEARED;
}

// Off waivers: a player whose trade is settled neither waits nor can be claimed.
void clear_waivers(const TRADE& trade)
{
    for (const auto& side : trade.player_ids)
        for (int32_t id : side)
            if (PLAYER* p = id != 0 ? db->get_player(id) : nullptr)
            {
                p->is_on_waivers = 0;
                p->claimed_team_id = 0;
                p->days_on_waivers_left = 0;
                p->irrevocable_waivers = 0;
            }
}

// One club in the league is enough, so a trade between two leagues comes up for both; the deleted
// mark keeps the second from settling it again.
bool involves_league(const TRADE& trade, int32_t league_id)
{
    for (int32_t team_id : trade.team_ids)
        if (const TEAM* team = db->get_team(team_id); team != nullptr && team->league_id == league_id)
            return true;
    return false;
}
} // namespace league_waiver_trades_impl

void LEAGUE::process_waiver_trades()
{
    using namespace league_waiver_trades_impl;
    if (!rules_trading || rules_waiver_period_length == 0 || db == nullptr)
        return;
    for (int32_t i = 0; i < db->trades.count; ++i)
    {
        TRADE* trade = static_cast<TRADE*>(db->trades.items[i]);
        if (trade == nullptr || trade->deleted || !trade->waiting_for_waivers || !involves_league(*trade, league_id))
            continue;
        const WAIVER_TRADE_STATE state = judge(*trade);
        if (state == WAIVER_TRADE_STATE::WAITING)
            continue;
        // Must follow judge, which reads a player with is_on_waivers at 0 as a broken trade.
        clear_waivers(*trade);
        if (state == WAIVER_TRADE_STATE::BROKEN)
        {
            trade->deleted = 1;
            trade_news_hooks().send_waiver_trade_result(trade, false);
            continue;
        }
        trade_news_hooks().send_waiver_trade_result(trade, true);
        trade->carry_out();
        // Marked rather than taken out of the array, so the loop's index stays valid.
        trade->deleted = 1;
    }
}
