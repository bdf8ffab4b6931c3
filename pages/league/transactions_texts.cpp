/*
 * Turns trades, contract offers and the draft order into the cell texts and rows of the
 * transactions tables. The text functions only read the records they are given, with the database
 * supplying names and the money factor. compute_shown_draft_order instead rebuilds the order on a
 * private copy of the league's draft, so that sorting and traded picks do not touch the stored
 * one.
 */
#include "pages/league/transactions_texts.h"

#include <algorithm>
#include <cmath>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/draft_pick.h"
#include "model/trades/trade.h"
#include "model/trades/traded_pick.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

bool is_pending_trade(const TRADE& trade)
{
    // Deletion overrides the other flags. A submitted trade that was answered and accepted stays
    // pending only while it waits for waivers; one never submitted counts as soon as it is
    // accepted.
    if (trade.deleted)
        return false;
    if (trade.submitted)
        return !trade.answered || (trade.accepted && trade.waiting_for_waivers);
    return trade.accepted != 0;
}

std::string describe_pending_trade_side(const TRADE& trade, int32_t side)
{
    std::string text;
    int32_t items = 0;
    // Called before each item, and for a player before his record is looked up, which is why a
    // missing player still leaves his separator behind.
    auto next = [&]
    {
        if (items++ > 0)
            text += ", ";
    };
    for (int32_t id : trade.player_ids[side])
    {
        if (id == 0)
            continue;
        next();
        const PLAYER* p = db != nullptr ? db->get_player(id) : nullptr;
        if (p == nullptr)
            continue;
        const uint8_t position = p->position == 1 && p->role >= 11 && p->role <= 13 ? p->role : p->position;
        text += std::string(get_position_string(position, false).c_str()) + " " + p->get_short_name(false).c_str();
    }
    for (int32_t round : trade.draft_pick_rounds[side])
        if (round != 0)
        {
            next();
            text += std::string(get_ordinal_number_string(round).c_str()) + translate(" rd pick");
        }
    if (trade.cash[side] > 0)
    {
        next();
        text += format_money_64(trade.cash[side]);
    }
    return text;
}

std::string format_money_64(int64_t amount)
{
    const double factor = db != nullptr ? db->get_financial_coefficient() : 1.0;
    // The factor is applied before rounding, so the digits grouped below are those of the
    // converted amount.
    const long long shown = std::llround(static_cast<double>(amount) * factor);
    const std::string digits = std::to_string(shown < 0 ? -shown : shown);
    std::string text;
    // Room for the digits, their separators, the dollar sign and a minus.
    text.reserve(digits.size() + digits.size() / 3 + 2);
    text.push_back('$');
    if (shown < 0)
        text.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i)
    {
        // A separator before every group of three from the right.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text.push_back(',');
        text.push_back(digits[i]);
    }
    return text;
}

int64_t get_average_salary(int64_t total, int32_t years)
{
    if (years <= 0)
        return 0;
    // Halves away from zero, in whole numbers only.
    const int64_t twice = 2 * static_cast<int64_t>(years);
    // Doubling keeps the half exact: 5 over 2 years is (10 + 2) / 4 = 3, and -5 gives -3. Negative
    // totals are mirrored because integer division cuts towards zero.
    return total >= 0 ? (2 * total + years) / twice : -((-2 * total + years) / twice);
}

bool is_listed_player_offer(const CONTRACT_OFFER& offer, int32_t team_id)
{
    // The test for a positive id keeps a manager without a club from matching offers whose team id
    // is 0.
    return team_id > 0 && offer.contract_team_id == team_id && !offer.withdrawn && offer.submitted &&
           offer.reply_code != 8;
}

std::string get_player_offer_reaction(const PLAYER& player, const CONTRACT_OFFER& offer)
{
    if (!offer.answered)
        return translate("Pending");
    // Checked before the reply code, so the favoured offer shows as such whatever code it carries.
    // The test for 0 keeps "no favourite" from matching an offer with id 0.
    if (player.best_contract_offer_id != 0 && player.best_contract_offer_id == offer.offer_id)
        return translate("Favors Offer");
    switch (offer.reply_code)
    {
    case 1:
        return translate("Liked Offer but better offer was received");
    case 2:
        // A negative value marks a complaint: only the salary verdict negative asks for money,
        // only the length wish negative asks for years, and both negative ask for both.
        if (offer.reply_length_wish >= 0)
            return translate("Wants more $$");
        if (offer.reply_salary_verdict >= 0)
            return translate("Wants more years");
        return translate("Wants more $$ and more years");
    case 3:
        return translate("Wants no minor league deal");
    case 5:
        return translate("Does not like league");
    case 6:
        return translate("Wants winning team");
    case 7:
        return translate("Wants no-trade clause");
    default:
        return "-";
    }
}

std::string get_staff_offer_reaction(const COACH& coach, const COACH_CONTRACT& offer)
{
    if (!offer.answered)
        return translate("Pending");
    // Compares addresses, so the offer passed in must be the coach's own record; a copy with equal
    // contents would never show as favoured.
    if (coach.get_best_contract_offer(0) == &offer)
        return translate("Favors Offer");
    if (offer.status == 0)
        return translate("Liked Offer but better offer was received");
    if (offer.status == -1)
        return translate("Wants more $$.");
    return translate("Broke off negotiations");
}

std::vector<SHOWN_PICK> compute_shown_draft_order(LEAGUE* league, int32_t* rounds)
{
    std::vector<SHOWN_PICK> shown;
    // Set before the early return, so the caller reads 0 rounds when there is no league or
    // database.
    if (rounds != nullptr)
        *rounds = 0;
    if (league == nullptr || db == nullptr)
        return shown;
    const DRAFT& stored = league->next_draft_type == 0 ? league->draft : league->expansion_draft;
    if (rounds != nullptr)
        *rounds = stored.rounds;
    // A working copy: the order and the traded picks, never the stored record.
    DRAFT copy;
    copy.rounds = stored.rounds;
    copy.type = stored.type;
    copy.mode = stored.mode;
    copy.league_id = stored.league_id != 0 ? stored.league_id : league->league_id;
    // Each pick is cloned, not just its pointer, because the steps below rewrite team ids.
    for (int32_t i = 0; i < stored.picks.count; ++i)
        if (const auto* p = static_cast<const DRAFT_PICK*>(stored.picks.items[i]))
            copy.picks.add(new DRAFT_PICK(*p));
    for (int32_t i = 0; i < stored.traded_picks.count; ++i)
        if (const auto* t = static_cast<const TRADED_PICK*>(stored.traded_picks.items[i]))
            copy.traded_picks.add(new TRADED_PICK(*t));
    // On draft day the stored order is shown as it stands: neither the sorting nor the traded
    // picks are applied again.
    const bool draft_day =
        db->world != nullptr && db->world->has_event_today(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT, league->league_id, true);
    if (!draft_day)
    {
        if (league->next_draft_type == 0)
        {
            const bool had_picks = copy.picks.count > 0;
            // Without picks the order comes from the records alone: a placeholder keeps
            // the ordering from drawing lots, and equal records go by team id.
            if (!had_picks)
                copy.picks.add(new DRAFT_PICK());
            copy.set_up_order_by_record();
            if (!had_picks)
            {
                std::vector<DRAFT_PICK*> first;
                for (int32_t i = 0; i < copy.picks.count; ++i)
                    if (auto* p = static_cast<DRAFT_PICK*>(copy.picks.items[i]); p != nullptr && p->round == 1)
                        first.push_back(p);
                std::vector<int32_t> order;
                for (const DRAFT_PICK* p : first)
                    order.push_back(p->team_id);
                // A team that no longer exists counts as 0 and so sorts to the front.
                auto pct = [](int32_t id)
                {
                    const TEAM* t = db->get_team(id);
                    return t != nullptr ? t->last_season_pct : 0;
                };
                // Worst record first: teams 7, 3 and 9 with 400, 400 and 350 come out as 9, 3, 7.
                std::stable_sort(order.begin(), order.end(),
                                 [&](int32_t a, int32_t b) { return pct(a) != pct(b) ? pct(a) < pct(b) : a < b; });
                // The sorted first round is repeated in every round by pick number, so pick 3 of
                // each round goes to order[2]. Picks numbered outside the list keep their team.
                for (int32_t i = 0; i < copy.picks.count; ++i)
                    if (auto* p = static_cast<DRAFT_PICK*>(copy.picks.items[i]);
                        p != nullptr && p->pick >= 1 && p->pick <= static_cast<int32_t>(order.size()))
                        p->team_id = order[static_cast<size_t>(p->pick - 1)];
            }
        }
        // Must follow the ordering, which would otherwise overwrite the new owners of traded
        // picks. It also runs for the other draft type, whose order is not recomputed.
        copy.apply_traded_picks(false);
    }
    for (int32_t i = 0; i < copy.picks.count; ++i)
        if (const auto* p = static_cast<const DRAFT_PICK*>(copy.picks.items[i]))
            shown.push_back({p->round, p->pick, p->team_id});
    return shown;
}
