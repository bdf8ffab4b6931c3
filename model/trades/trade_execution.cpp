// Making a trade: players change organisations, picks and cash change hands, and the
// league, both clubs and every traded player get their lines.
#include <cctype>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/trades/trade_news_hooks.h"
#include "model/world/league.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/vocabulary_texts.h"

namespace trade_execution_impl
{
constexpr int32_t MORALE_TRADED_AWAY_FROM_BETTER = 18;
constexpr int32_t MORALE_TRADED_TO_BETTER = 19;

// For position 1 a role that is set replaces the position, so the texts can name the more specific
// job.
uint8_t position_code(const PLAYER& p)
{
    return p.position == 1 && p.role != 0 ? p.role : p.position;
}

// A list's last separator becomes " and": the last comma that is not a thousands
// separator of an amount (one preceded by a digit), or one in the first two characters.
void join_last_item(KWEL_STRING* text)
{
    const char* s = text->c_str();
    for (int32_t i = text->length() - 1; i >= 0; --i)
    {
        if (s[i] != ',')
            continue;
        // "a, b, c" becomes "a, b and c", while the commas in "1,500,000" are passed over. Testing
        // i < 2 first also keeps s[i - 1] from reading before the text.
        if (i < 2 || !std::isdigit(static_cast<unsigned char>(s[i - 1])))
        {
            KWEL_STRING head;
            // The head loses everything from the comma on; the tail keeps the space after it,
            // which is why " and" has none at its end. Both are built before text is overwritten,
            // because s points into text.
            head.assign(s).remove_range(i, text->length() - 1);
            KWEL_STRING tail;
            tail.assign(s + i + 1);
            head.append(" and").append(tail);
            *text = head;
            return;
        }
    }
}

// The item separator: nothing before the first item, ", " before the others.
void add_item(KWEL_STRING* text, int32_t* count, const KWEL_STRING& item)
{
    // The caller keeps the count across players, picks and cash, and uses it afterwards to choose
    // "nothing" or the final " and".
    if (*count > 0)
        text->append(", ");
    text->append(item);
    ++*count;
}

// Why the trade can no longer be made; null when it can.
const char* find_failure(const TRADE& trade)
{
    // The order is needed: the club lookups require a database, and is_still_valid is asked only
    // once both clubs are known to exist.
    if (db == nullptr)
        return "no game";
    for (int32_t side = 0; side < 2; ++side)
    {
        const TEAM* team = db->get_team(trade.team_ids[side]);
        if (team == nullptr || team->deleted)
            return "a club of the trade no longer exists";
    }
    if (!trade.is_still_valid())
        return "a player is gone or a club cannot carry the deal";
    return nullptr;
}

// Retires the trade before reporting it, and returns false so that callers can return the result
// directly.
bool fail(TRADE* trade, const char* reason)
{
    trade->deleted = 1;
    trade_news_hooks().report_trade_failed(trade, reason);
    return false;
}
} // namespace trade_execution_impl

// True means the trade was carried out now. False covers both a failed trade, which is marked
// deleted, and one that has just begun waiting for waivers.
bool TRADE::execute()
{
    using namespace trade_execution_impl;
    if (const char* failure = find_failure(*this))
        return fail(this, failure);
    // Competing trades are cancelled before the waiver question, so they go even if this trade
    // still has to wait.
    db->cancel_conflicting_trades(this);
    if (!needs_waivers())
        return carry_out();
    for (int32_t side = 0; side < 2; ++side)
    {
        TEAM* team = db->get_team(team_ids[side]);
        // Players already on waivers are left as they are, so they are not placed there a second
        // time.
        for (int32_t id : player_ids[side])
            if (PLAYER* p = id != 0 ? db->get_player(id) : nullptr; p != nullptr && !p->is_on_waivers)
                team->place_on_waivers(p, false);
    }
    // Nothing has changed hands yet. The flag tells this case apart from a failure, since both
    // return false.
    waiting_for_waivers = 1;
    return false;
}

bool TRADE::carry_out()
{
    using namespace trade_execution_impl;
    // An empty trade is turned down without being marked deleted or reported, unlike one that
    // fails the check below. One side giving nothing is fine as long as the other offers
    // something.
    if (team_ids[0] == 0 && team_ids[1] == 0)
        return false;
    if (!offers_anything(0) && !offers_anything(1))
        return false;
    // carry_out checks for itself, so it does not depend on execute having run just before.
    // Passing also guarantees that both entries of teams are set.
    if (const char* failure = find_failure(*this))
        return fail(this, failure);

    TEAM* teams[2] = {db->get_team(team_ids[0]), db->get_team(team_ids[1])};
    KWEL_STRING gives[2];
    bool player_moved = false;
    // Each pass handles what side s gives to side r, and fills gives[s] along the way. The news
    // needs both texts, so it waits until both passes are done.
    for (int32_t s = 0; s < 2; ++s)
    {
        const int32_t r = 1 - s;
        int32_t count = 0;
        for (int32_t id : player_ids[s])
        {
            PLAYER* p = id != 0 ? db->get_player(id) : nullptr;
            if (p == nullptr)
                continue;
            // A player without a club is taken out of the giving organisation but not signed by
            // the other, and he is left out of the texts.
            if (p->team_id == 0)
            {
                teams[s]->remove_player_from_organization(p, true, false);
                continue;
            }
            // He may play for a different club than the one making the trade, such as an
            // affiliate; its level decides the "minor league" wording, and it gets the "Lost" line
            // below.
            const TEAM* plays_for = db->get_team(p->team_id);
            KWEL_STRING item;
            item.append_long(p->age).append(translate("-year old "));
            if (plays_for != nullptr && plays_for->level >= 2 && plays_for->level <= 6)
                item.append(translate("minor league "));
            item.append(get_position_name_string(position_code(*p), false, false))
                .append(" ")
                .append(p->get_html_link_string());
            add_item(&gives[s], &count, item);
            // Saved here and put back after the signing, so the flag survives the move.
            const uint8_t must_be_active = p->must_be_active;
            // Both ratings are taken before the move, while p->team_id still names the old club.
            // Equal ratings cause no morale event.
            const int32_t old_rating = p->rate_team_attractiveness(p->team_id, false);
            const int32_t new_rating = p->rate_team_attractiveness(teams[r]->team_id, false);
            if (TEAM* lost_by = db->get_team(p->team_id))
                lost_by->players_lost_text.append("Lost ")
                    .append(get_position_string(position_code(*p), false))
                    .append(" ")
                    .append(p->get_link_markup(false))
                    .append(" (Trade).\n");
            // Composed before the player moves, but added to his history only after he has joined
            // the new club.
            const KWEL_STRING history = get_history_text(id, s);
            // He leaves the old organisation before the new one signs him, so he does not belong
            // to both at once.
            teams[s]->remove_player_from_organization(p, false, true);
            teams[r]->sign_free_agent(p, nullptr, 0, false, false, false);
            if (old_rating < new_rating)
                p->apply_morale_event(MORALE_TRADED_TO_BETTER);
            else if (old_rating > new_rating)
                p->apply_morale_event(MORALE_TRADED_AWAY_FROM_BETTER);
            teams[r]->apply_fan_reaction_to_player_move(p, false, 0);
            p->was_traded = 1;
            p->must_be_active = must_be_active;
            p->add_history_line(history.c_str());
            player_moved = true;
        }
        LEAGUE* league = db->get_league(teams[s]->league_id);
        // Picks change hands only between clubs of the same league, and only if it holds an
        // amateur draft. Otherwise they are neither transferred nor mentioned in gives.
        if (league != nullptr && teams[s]->league_id == teams[r]->league_id && league->rules_amateur_draft)
            for (int32_t round : draft_pick_rounds[s])
            {
                if (round == 0)
                    continue;
                KWEL_STRING item;
                item.append(translate("a "))
                    .append(get_ordinal_number_string(round))
                    .append(translate(" round draft pick"));
                add_item(&gives[s], &count, item);
                league->draft.add_traded_pick(teams[s]->team_id, teams[r]->team_id, round, true);
            }
        if (cash[s] > 0 && league != nullptr && league->rules_financials)
        {
            KWEL_STRING item = db->format_money(cash[s], true);
            item.append(translate(" in cash"));
            add_item(&gives[s], &count, item);
            // Each pass moves its own side's amount, so if both sides send cash, the balances end
            // up changed by the difference.
            teams[s]->finances.cash -= cash[s];
            teams[r]->finances.cash += cash[s];
        }
        else if (count == 0)
            gives[s].assign(translate("nothing"));
        // A single item is left alone, since any comma inside it would not be a list separator.
        if (count >= 2)
            join_last_item(&gives[s]);
    }
    // The texts belong to this call, so a hook that wants them later has to copy them.
    trade_news_hooks().post_trade_news(this, gives[0].c_str(), gives[1].c_str());
    // The computer manager runs after both passes, when each club has its final set of players.
    // Trades of picks or cash alone skip it.
    if (player_moved)
    {
        teams[0]->run_computer_manager(teams[0]->human_team != 0, false);
        teams[1]->run_computer_manager(teams[1]->human_team != 0, false);
    }
    KWEL_STRING news;
    news.append(translate("The "))
        .append(teams[0]->get_html_link(true))
        .append(translate(" traded "))
        .append(gives[0])
        .append(translate(" to the "))
        .append(teams[1]->get_html_link(true))
        .append(translate(", getting "))
        .append(gives[1])
        .append(translate(" in return."));
    if (const LEAGUE* league = db->get_league(teams[0]->league_id))
    {
        league->add_to_transactions_log(news.c_str());
        league->add_to_all_transactions_log(news.c_str());
    }
    // The second league is logged only if it differs from the first, so a trade within one league
    // does not appear twice.
    if (teams[1]->league_id != teams[0]->league_id)
        if (const LEAGUE* league = db->get_league(teams[1]->league_id))
        {
            league->add_to_transactions_log(news.c_str());
            league->add_to_all_transactions_log(news.c_str());
        }
    // Each club's own line is told from its side: what it gave comes first, and what the other
    // gave follows as its return.
    for (int32_t s = 0; s < 2; ++s)
    {
        KWEL_STRING line;
        line.append(translate("Traded "))
            .append(gives[s])
            .append(translate(" to the "))
            .append(teams[1 - s]->get_html_link(true))
            .append(translate(", getting "))
            .append(gives[1 - s])
            .append(translate(" in return."));
        teams[s]->add_transaction(line.c_str(), true, false);
    }
    // A finished trade is retired with the same flag as a failed one; the return value tells them
    // apart.
    deleted = 1;
    return true;
}

// Tells the trade from the view of one player, where side is the one giving him up. A missing
// database or an invalid side gives an empty text, and a missing club just leaves its name out.
KWEL_STRING TRADE::get_history_text(int32_t player_id, int32_t side) const
{
    using namespace trade_execution_impl;
    KWEL_STRING text;
    if (db == nullptr || side < 0 || side > 1)
        return text;
    const TEAM* own = db->get_team(team_ids[side]);
    const TEAM* other = db->get_team(team_ids[1 - side]);
    text.append("Was traded by the ");
    if (own != nullptr)
        text.append(own->get_html_link(true));
    text.append(" to the ");
    if (other != nullptr)
        text.append(other->get_html_link(true));

    // Writes a side's players, picks and cash; lead_in before the first item when set.
    auto list_side = [&](int32_t s, int32_t skip_id, const char* lead_in, bool closing_comma) {
        // One counter runs through players, picks and cash, so the first item gets the opening
        // treatment whatever its kind.
        int32_t listed = 0;
        // With a lead-in, the first item is introduced by it and later ones by a comma.
        // first_plain puts nothing before the first item instead.
        auto separator = [&]() { text.append(listed++ == 0 && lead_in != nullptr ? lead_in : ", "); };
        auto first_plain = [&]() {
            if (listed++ > 0)
                text.append(", ");
        };
        for (int32_t id : player_ids[s])
        {
            // skip_id leaves out the player whose history this is, as the sentence is already
            // about him.
            const PLAYER* p = id > 0 && id != skip_id ? db->get_player(id) : nullptr;
            if (p == nullptr)
                continue;
            lead_in != nullptr ? separator() : first_plain();
            text.append(get_position_string(position_code(*p), false)).append(" ").append(p->get_html_link_string());
        }
        for (int32_t round : draft_pick_rounds[s])
        {
            if (round <= 0)
                continue;
            lead_in != nullptr ? separator() : first_plain();
            text.append("a ").append(get_ordinal_number_string(round)).append(" draft pick");
        }
        if (cash[s] > 0)
        {
            lead_in != nullptr ? separator() : first_plain();
            text.append(db->format_money(cash[s], true));
            if (closing_comma)
                text.append(", ");
        }
        else if (closing_comma && listed > 0)
            text.append(", ");
    };
    // If he was traded alone, with no picks or cash, this adds nothing and the sentence runs
    // straight on to "in exchange for".
    list_side(side, player_id, ", along with ", true);
    text.append(" in exchange for ");
    // The other side is listed in full: a skip id of 0 matches no player, since ids must be above
    // 0 to be looked up.
    list_side(1 - side, 0, nullptr, false);
    text.append(".");
    return text;
}
