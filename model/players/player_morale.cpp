// A player's mood: the morale components moved by events, the dated events, the
// morale of 1 to 100 made from them, the trade demand of an unhappy veteran, and
// the awards he wins.
#include <algorithm>
#include <cstdint>
#include <string>

#include "model/database/database.h"
#include "model/database/player_award.h"
#include "model/people/human_manager.h"
#include "model/players/contract_support.h"
#include "model/players/player.h"
#include "model/players/player_event.h"
#include "model/players/player_news_hooks.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace player_morale_impl
{
constexpr int32_t COMPONENT_LIMIT = 500;
// Ten times the other limit because calculate_morale divides the role component by 10: at its
// limit, each component moves the sum by 500, or 50 points of morale.
constexpr int32_t ROLE_COMPONENT_LIMIT = 5000;
constexpr int32_t RECENT_EVENT_DAYS = 60;
constexpr int32_t EVENT_TRADE_DEMAND = 2;

// Every write keeps a component within its range, so no run of events can push it
// out of range or wrap it round the 16-bit limits.
void add_to_component(int16_t& component, int64_t change, int32_t limit = COMPONENT_LIMIT)
{
    // The sum is clamped before it is narrowed to 16 bits. What exceeds the limit is lost: 480
    // plus 200 stops at 500, and a later loss of 200 leaves 300, not 480.
    component = static_cast<int16_t>(std::clamp<int64_t>(component + change, -limit, limit));
}

void clamp_components(PLAYER& player)
{
    // Adding zero pulls a component that was set out of range back to its limit; the base field
    // morale is left as it is.
    add_to_component(player.morale_team_transactions, 0);
    add_to_component(player.morale_team_performance, 0);
    add_to_component(player.morale_player_performance, 0);
    add_to_component(player.morale_player_role, 0, ROLE_COMPONENT_LIMIT);
}

CALENDAR_DATE today()
{
    return db != nullptr && db->world != nullptr ? db->world->date : CALENDAR_DATE();
}

void add_event(PLAYER& player, int32_t kind)
{
    auto* event = new PLAYER_EVENT();
    event->date = today();
    event->kind = static_cast<uint8_t>(kind);
    // A zero value keeps this event out of the sum in calculate_morale; has_recent_morale_event
    // goes by its kind and date.
    event->value = 0;
    player.events.add(event);
}

// An unhappy veteran of a losing club run by a person may ask to be traded.
void check_trade_demand(PLAYER& player, int32_t kind)
{
    // The club and the player's temper are asked before his morale: nearly every club
    // is the computer's, and the morale reads every one of his dated events. The
    // components are kept in range as the morale's look at them keeps them either way.
    clamp_components(player);
    const int32_t w = player.personality_play_for_winner;
    TEAM* team = contract_support::find_team(player.team_id);
    if (w <= 100 || team == nullptr || team->human_id == 0 || team->record.g <= 40 ||
        team->record.pct >= 0.450)
        return;
    if (player.calculate_morale() >= 30)
        return;
    if (player.get_team_attachment(team->team_id) > 59 || player.mlb_service_years <= 5)
        return;
    // Fewer than two years by this count rule a demand out unless there is an extension: 4 years
    // with current_year at 3 gives 1 and stops here.
    if (player.contract.get_years() - player.contract.current_year < 2 && player.contract_extension.years == 0)
        return;
    // Only kind 7 gets the roll out of 300, and when that fails the roll out of 3000 still
    // follows. With w at 150, a roll below 150 passes in either. The number of draws depends on
    // the kind and the first result, so reordering these tests shifts later random numbers.
    const bool at_once = kind == 7 && get_random_number(300) < w;
    if (!at_once && get_random_number(3000) >= w)
        return;
    if (player.has_recent_morale_event(EVENT_TRADE_DEMAND))
        return;
    // Only the manager of a club with no parent club gets the message, but the event is recorded
    // either way and blocks another demand for 60 days.
    if (team->parent_team_id == 0)
        if (HUMAN_MANAGER* manager = db->get_human_manager(team->human_id))
            player_news_hooks().send_trade_demand_message(&player, manager);
    add_event(player, EVENT_TRADE_DEMAND);
}
} // namespace player_morale_impl

// Starts from a neutral 500 and divides the sum by ten. With team performance at -150, the role at
// 1000 and the rest at zero, 500 - 150 + 100 gives 450, a morale of 45. It writes the clamped
// components back, so it cannot be const.
int32_t PLAYER::calculate_morale()
{
    using namespace player_morale_impl;
    clamp_components(*this);
    double sum = 500.0 + morale + morale_team_transactions + morale_team_performance + morale_player_performance +
                 morale_player_role / 10.0;
    for (int32_t i = 0; i < events.count; ++i)
        if (const auto* event = static_cast<const PLAYER_EVENT*>(events.items[i]))
            sum += event->value;
    const double value = sum / 10.0;
    // The base field and the event values have no limit here, so the result needs bounds of its
    // own. Between them the fraction is cut off: 45.9 becomes 45.
    if (value < 1.0)
        return 1;
    if (value > 100.0)
        return 100;
    return static_cast<int32_t>(value);
}

// Kinds 1 to 6 leave a dated event, kinds 7 to 32 work on a single component, and other numbers do
// nothing. The divisions are on integers, so w / 10 is 11 for a w of 119.
void PLAYER::apply_morale_event(int32_t kind)
{
    using namespace player_morale_impl;
    const int32_t w = personality_play_for_winner;
    const int32_t y = personality_loyalty;
    if (kind >= 1 && kind <= 6)
    {
        add_event(*this, kind);
        return;
    }
    switch (kind)
    {
    case 7:
        // The loss has to come before the demand check, which reads the morale it has just
        // lowered.
        add_to_component(morale_team_performance, -(w / 2));
        check_trade_demand(*this, kind);
        return;
    case 8: add_to_component(morale_team_performance, w / 2 + 100); return;
    case 9: add_to_component(morale_team_performance, w / 2 + 50); return;
    case 10: add_to_component(morale_team_performance, -(w / 2 + 100)); return;
    case 11: add_to_component(morale_team_performance, w / 2 + 200); return;
    case 12: add_to_component(morale_team_performance, w / 10 + 5); return;
    case 13:
    {
        // Takes back the step of kind 12, twice over if one step would still leave more than 300.
        // With w at 120 the step is 17: from 400 one step gives 383, so the target becomes 366,
        // while from 310 it gives 293 and stays there. Subtracting t turns the target into the
        // change that add_to_component expects.
        const int32_t t = morale_team_performance;
        const int32_t first = t - w / 10 - 5;
        add_to_component(morale_team_performance, (first > 300 ? t - 2 * (w / 10) - 10 : first) - t);
        check_trade_demand(*this, kind);
        return;
    }
    case 14: add_to_component(morale_team_performance, w / 10 + 10); return;
    case 15: add_to_component(morale_team_performance, -(w / 10 + 30)); return;
    case 16: add_to_component(morale_team_transactions, w / 5 + 20); return;
    case 17: add_to_component(morale_team_transactions, -(w / 5 + 20)); return;
    case 18: add_to_component(morale_team_transactions, -(w + 100)); return;
    case 19: add_to_component(morale_team_transactions, w + 100); return;
    case 20: add_to_component(morale_team_transactions, -((200 - y) / 5) - 25); return;
    // As large as the limit, so it lifts even the lowest value, -500, to 0 and a value of 0 or
    // more to the maximum.
    case 21: add_to_component(morale_team_transactions, 500); return;
    case 22:
    {
        // The factor is 0 up to age 23 and reaches its cap of 1.5 at 28. At 25 with y at 100 the
        // loss is 0.6 * 150, or 90.
        const double c = std::clamp((age - 23) * 0.3, 0.0, 1.5);
        add_to_component(morale_team_transactions, -round_to_long(c * ((200 - y) / 2 + 100)));
        return;
    }
    case 23: add_to_component(morale_team_transactions, (200 - y) / 2 + 100); return;
    case 24: add_to_component(morale_team_transactions, -((200 - y) / 2) - 250); return;
    case 25: add_to_component(morale_team_transactions, (200 - y) / 2 + 500); return;
    case 26: add_to_component(morale_team_transactions, -((200 - y) / 2) - 100); return;
    case 27:
        // A morale of 20 or less is spared this loss, as it is under kind 28. The loss grows with
        // the organization's rating: a rating of 80 costs 38 here and 180 there.
        if (calculate_morale() > 20)
            add_to_component(morale_team_transactions, -(rate_team_attractiveness(organization_id, false) / 10 + 30));
        return;
    case 28:
        if (calculate_morale() > 20)
            add_to_component(morale_team_transactions, -(rate_team_attractiveness(organization_id, false) + 100));
        return;
    case 29: add_to_component(morale_player_performance, 20); return;
    case 30: add_to_component(morale_player_performance, 70); return;
    case 31: add_to_component(morale_player_performance, 150); return;
    case 32: add_to_component(morale_player_performance, 50); return;
    default: return;
    }
}

bool PLAYER::has_recent_morale_event(int32_t kind) const
{
    using namespace player_morale_impl;
    const CALENDAR_DATE now = today();
    for (int32_t i = 0; i < events.count; ++i)
    {
        const auto* event = static_cast<const PLAYER_EVENT*>(events.items[i]);
        // An event 59 days old still counts, one of 60 days does not. The whole list is searched,
        // so it needs no date order.
        if (event != nullptr && event->kind == kind && now.get_days_since(event->date) < RECENT_EVENT_DAYS)
            return true;
    }
    return false;
}

namespace player_morale_impl
{
// The award's history text (empty for a kind that is only recorded).
std::string make_award_text(const LEAGUE* league, int32_t sub_league_index, int32_t kind, int32_t award_position)
{
    const auto text_of = [&](const KWEL_STRING LEAGUE::*field) {
        return league != nullptr ? std::string((league->*field).c_str()) : std::string();
    };
    std::string abbr = text_of(&LEAGUE::abbr);
    if (league != nullptr)
        if (const SUB_LEAGUE* sub = league->get_sub_league(sub_league_index))
            if (sub->name.length() > 0)
                abbr += std::string(" ") + sub->name.c_str();
    const std::string year = std::to_string(league != nullptr ? league->season_year : 0);
    const auto season_award = [&](const KWEL_STRING LEAGUE::*name) {
        return "Wins the " + year + " " + abbr + " " + text_of(name) + ".";
    };
    switch (kind)
    {
    case 0: return "Wins the " + abbr + " Player of the Week Award.";
    case 1: return "Wins the " + abbr + " Pitcher of the Month Award.";
    case 2: return "Wins the " + abbr + " Batter of the Month Award.";
    case 3: return "Wins the " + abbr + " Rookie of the Month Award.";
    case 4: return season_award(&LEAGUE::pitcher_award_name);
    case 5: return season_award(&LEAGUE::hitter_award_name);
    case 6: return season_award(&LEAGUE::rookie_award_name);
    case 7:
        return "Wins the " + year + " " + abbr + " " + text_of(&LEAGUE::defense_award_name) + " at " +
               get_position_string(static_cast<uint8_t>(award_position), false).c_str() + ".";
    case 9: return "Was selected to the " + year + " " + text_of(&LEAGUE::name) + " All-Star Game.";
    case 10: return season_award(&LEAGUE::custom_award_name);
    default: return std::string();
    }
}

// Indexed by the award's kind and holding the kind passed to apply_morale_event, with 0 for no
// effect. Award kind 4 gives 31, which adds 150 to the player performance component. The range
// check in give_award has to match the size of this table.
constexpr int32_t AWARD_MORALE_EVENTS[11] = {29, 30, 30, 30, 31, 31, 31, 32, 0, 30, 32};
} // namespace player_morale_impl

// Works in stages, and an early return keeps what is already done: first the award record, then
// the history line and morale, then the news, which needs a club.
void PLAYER::give_award(int32_t award_league_id, int32_t sub_league_index, int32_t kind, int32_t award_position)
{
    using namespace player_morale_impl;
    if (db == nullptr)
        return;
    LEAGUE* league = db->get_league(award_league_id);
    const CALENDAR_DATE now = today();
    auto* award = new PLAYER_AWARD();
    award->league_id = award_league_id;
    award->team_id = team_id;
    award->sub_league_id = static_cast<uint8_t>(sub_league_index);
    award->award_id = static_cast<uint8_t>(kind);
    award->year = now.get_year();
    award->season = static_cast<int16_t>(league != nullptr ? league->season_year : now.get_year());
    award->position = static_cast<uint8_t>(award_position);
    award->day = static_cast<uint8_t>(now.get_day());
    award->month = static_cast<uint8_t>(now.get_month());
    awards.add(award);

    const std::string text = make_award_text(league, sub_league_index, kind, award_position);
    // Kinds without a text, such as 8, end here with the award recorded but no history line,
    // morale change or news.
    if (text.empty())
        return;
    add_history_line(text.c_str());
    if (kind >= 0 && kind <= 10 && AWARD_MORALE_EVENTS[kind] != 0)
        apply_morale_event(AWARD_MORALE_EVENTS[kind]);
    TEAM* team = contract_support::find_team(team_id);
    if (team == nullptr)
        return;
    // A pitcher is named by his role. c_str() points into a temporary that ends with the
    // statement, so the text is copied into a std::string at once.
    const std::string position_text = get_position_string(position == POSITION_PITCHER ? role : position, false).c_str();
    const std::string link = get_html_link_string().c_str();
    if (kind != 9)
    {
        team->add_team_news((position_text + " " + link + " honored: " + text).c_str(), false);
        // The comparison of the ids keeps a club that is its own organization from getting the
        // same news twice.
        if ((kind == 4 || kind == 5) && organization_id != team_id)
            if (TEAM* organization = contract_support::find_team(organization_id))
                organization->add_team_news((position_text + " " + link + " honored: " + text).c_str(), true);
        if (league != nullptr)
            league->add_to_news_log(
                (position_text + " " + link + " of the " + team->get_html_link(true).c_str() + " honored: " + text).c_str());
    }
}
