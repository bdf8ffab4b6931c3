/*
 * Writes the contract page's summary as one tagged text and decides whether the offer may be
 * submitted. compose_offer_summary runs its steps in a fixed order, each appending to the same
 * string: the player's demand, the structure check, the offer in words, the approval and patience
 * notes, then the favoured offer. A structure fault ends the text early and leaves submission
 * disabled. Amounts are summed as stored, in 64 bits, and turned into the shown currency only in
 * format_offer_money.
 */
#include "pages/coach/offer_summary.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "model/database/database.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace offer_summary_impl
{
std::string tr(const char* text)
{
    return translate(text);
}

// The first occurrence only, after translation.
std::string replace_first(std::string text, const char* tag, const std::string& with)
{
    const size_t at = text.find(tag);
    if (at != std::string::npos)
        text.replace(at, std::char_traits<char>::length(tag), with);
    return text;
}

std::string lower(std::string text)
{
    // std::tolower takes only unsigned char values or EOF, so a negative char must be cast first.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Rounds to the nearest unit: 11,000,000 over 3 years gives 3,666,667. With no years the total
// comes back undivided, which avoids dividing by zero.
int64_t per_season(int64_t total, int64_t years)
{
    return years > 0 ? static_cast<int64_t>(std::llround(static_cast<double>(total) / static_cast<double>(years)))
                     : total;
}

// year counts from 0 here, while the page's salary_field counts from 1. A year outside the table
// reads as 0 instead of indexing past the member pointers.
int32_t salary_of(const PLAYER_CONTRACT& c, int32_t year)
{
    return year >= 0 && year < PLAYER_CONTRACT_MAX_YEARS ? c.*player_contract_salary_members[year] : 0;
}

int32_t contract_years(const PLAYER_CONTRACT& c)
{
    return std::clamp<int32_t>(c.years, 0, PLAYER_CONTRACT_MAX_YEARS);
}

// Without a league the name is empty, and the %a in the bonus text is then replaced by nothing.
std::string award_name(const LEAGUE* league, bool pitcher)
{
    if (league == nullptr)
        return std::string();
    return pitcher ? league->pitcher_award_name.c_str() : league->hitter_award_name.c_str();
}

// Puts the demand into words. A player who would take a minor league contract gets that one
// sentence and no figures. A null team asks with team id 0.
void append_demand(std::string& out, PLAYER* player, uint8_t kind, TEAM* team, const LEAGUE* manager_league)
{
    const int32_t team_id = team != nullptr ? team->team_id : 0;
    if (player->would_accept_minor_league_contract(team_id, false))
    {
        out += tr("The player would accept a minor league contract.") + "\n\n";
        return;
    }
    // The page's meet_demand chooses between the same two calls, so the text and the copied terms
    // stay in step only if both change together.
    const CONTRACT_OFFER demand =
        kind == CONTRACT_OFFER_EXTENSION ? player->get_extension_demand(team_id) : player->get_contract_demand(team_id);
    const int32_t n = contract_years(demand);
    const int64_t total = sum_offer_salaries(demand);
    out += tr(kind == CONTRACT_OFFER_EXTENSION ? "The player is looking for a "
                                               : "The player feels that his market value would at least warrant a ");
    out += std::to_string(n) + tr("-year") + tr(" contract worth a total of ") + format_offer_money(total);
    if (n > 1)
        out += tr(", which equals ") + format_offer_money(per_season(total, n)) + tr(" per season. ");
    else
        out += ".";
    // Gathered apart, so the introducing sentence appears only when something was asked for. Plate
    // appearance and innings bonuses are listed by their threshold, award bonuses by their amount.
    std::string list;
    if (demand.minimum_pa > 0)
        list += replace_first(tr("Bonus for minimum %a plate appearances of "), "%a", std::to_string(demand.minimum_pa)) +
                format_offer_money(demand.minimum_pa_bonus) + "; ";
    if (demand.minimum_ip > 0)
        list += replace_first(tr("Bonus for minimum %a innings pitched of "), "%a", std::to_string(demand.minimum_ip)) +
                format_offer_money(demand.minimum_ip_bonus) + "; ";
    if (demand.mvp_bonus > 0)
        list += replace_first(tr("Bonus for winning the %a of "), "%a", award_name(manager_league, false)) +
                format_offer_money(demand.mvp_bonus) + "; ";
    if (demand.cyyoung_bonus > 0)
        list += replace_first(tr("Bonus for winning the %a of "), "%a", award_name(manager_league, true)) +
                format_offer_money(demand.cyyoung_bonus) + "; ";
    if (demand.no_trade != 0)
        list += tr("No-trade clause;");
    // Both flags together mean a mutual option, so this case must come before the single ones.
    if (demand.last_year_team_option != 0 && demand.last_year_player_option != 0)
        list += tr("Last year being a mutual option; ");
    else if (demand.last_year_team_option != 0)
        list += tr("Last year being a team option; ");
    else if (demand.last_year_player_option != 0)
        list += tr("Last year being a player option; ");
    if (!list.empty())
        out += tr(" The player wishes that the contract includes the following incentive(s): ") + list;
    out += "\n\n";
}

// False when the structure is faulty (the fault's message appended).
bool check_structure(std::string& out, const CONTRACT_OFFER& offer, const LEAGUE* team_league)
{
    // Only an open major league offer is judged; the page no longer lets a submitted one be
    // edited.
    if (offer.is_major == 0 || offer.submitted != 0)
        return true;
    const int32_t years = contract_years(offer);
    if (offer.current_year >= years)
        return true;
    int64_t low = INT64_MAX, high = INT64_MIN;
    for (int32_t y = offer.current_year; y < years; ++y)
    {
        low = std::min<int64_t>(low, salary_of(offer, y));
        high = std::max<int64_t>(high, salary_of(offer, y));
    }
    // Without a league the limits open up: a minimum of 0 and a ceiling no salary can exceed.
    const int64_t minimum = team_league != nullptr ? team_league->rules_minimum_salary : 0;
    const int64_t ceiling = team_league != nullptr ? team_league->rules_player_salary2 : INT64_MAX;
    if (low < minimum)
    {
        out += tr("Your proposed deal is not properly structured! One year has a salary below the minimum.") + "\n";
        return false;
    }
    // A year fails only when it is above the ceiling and also more than twice the lowest year.
    // With a ceiling of 4m, years of 3m and 5m pass because 5m is not over 6m, while 2m and 5m
    // fail.
    if (high > ceiling && high > 2 * low)
    {
        out += tr("Your proposed deal is not properly structured! The owner would not accept this. Make sure you "
                  "distribute the total salary more evenly over the duration of the contract.") +
               "\n";
        return false;
    }
    return true;
}

void append_offer(std::string& out, PLAYER* player, const CONTRACT_OFFER& offer, uint8_t kind)
{
    out += tr(offer.submitted != 0 ? "You have offered " : "You are offering ");
    const std::string position =
        player->position == 1 ? lower(get_pitcher_role_string(player->role, true).c_str())
                              : lower(get_position_name_string(player->position, false, false).c_str());
    out += std::to_string(player->age) + tr("-year old ") + position + " " + player->get_link_markup(true).c_str();
    const bool extension = kind == CONTRACT_OFFER_EXTENSION;
    if (offer.is_major == 0)
    {
        out += tr(" a minor league contract") + (extension ? tr(" extension.") : std::string("."));
        out += "\n\n";
        return;
    }
    out += tr(" the following major league contract") + (extension ? tr(" extension:") : std::string(":")) + "\n";
    const int32_t years = contract_years(offer);
    // A one-year contract is never treated as having an option year, which keeps its guaranteed
    // count from falling to 0.
    const bool option = years > 1 && (offer.last_year_team_option != 0 || offer.last_year_player_option != 0);
    const int32_t guaranteed = option ? years - 1 : years;
    out += tr("The contract runs over ") + std::to_string(guaranteed) + tr(" guaranteed year") +
           (guaranteed > 1 ? "s" : "");
    if (option)
    {
        // The last season counts from the first: season_year 2030 with 4 years names 2033.
        out += tr(". The ") + std::to_string(offer.season_year + years - 1) + tr(" season is a");
        if (offer.last_year_team_option != 0 && offer.last_year_player_option != 0)
            out += tr(" mutual option year. ");
        else if (offer.last_year_team_option != 0)
            out += tr(" team option year. ");
        else
            out += tr(" player option year. ");
    }
    else
        out += ". ";
    int64_t guaranteed_total = 0;
    for (int32_t y = 0; y < years; ++y)
        if (!(option && y == years - 1))
            guaranteed_total += salary_of(offer, y);
    // The most the deal can pay: all salaries, the option year included, plus each bonus once per
    // contract year. Three years at 2m with a team option and a 100k award bonus give 4m
    // guaranteed and 6m + 3 * 100k = 6.3m potential. The casts widen before adding, so the sum is
    // not held to 32 bits.
    int64_t potential = sum_offer_salaries(offer) +
                        static_cast<int64_t>(years) * (static_cast<int64_t>(offer.minimum_pa_bonus) +
                                                       offer.minimum_ip_bonus + offer.mvp_bonus + offer.cyyoung_bonus);
    // Equal sums mean that neither a bonus nor an option year adds money, so one value is enough.
    if (potential == guaranteed_total)
    {
        out += tr("The total value of the contract is ") + format_offer_money(guaranteed_total);
        if (years > 1)
            out += tr(", which equals a value of ") + format_offer_money(per_season(guaranteed_total, years)) +
                   tr(" per season. ");
        else
            out += ". ";
    }
    else
    {
        out += tr("The total guaranteed value of the contract is ") + format_offer_money(guaranteed_total);
        if (years > 1)
            out += tr(", which equals a value of ") +
                   format_offer_money(guaranteed > 0 ? guaranteed_total / guaranteed : guaranteed_total) +
                   tr(" per season. ");
        else
            out += ". ";
        out += tr("Through incentives and options, however, the deal could be worth a total of ") +
               format_offer_money(potential);
        if (years > 1)
            out += tr(", which equals a value of ") + format_offer_money(per_season(potential, years)) +
                   tr(" per season. ");
        else
            out += ". ";
    }
    if (offer.no_trade != 0)
        out += "\n" + tr("A no-trade clause is included in the contract. The player may block any trades that "
                         "involve him.");
    out += "\n\n";
}

// Returns whether the offer may be submitted and writes the grounds for it. The notes on the last
// answered offer and on patience only inform; they do not change the result.
bool append_state(std::string& out, PLAYER* player, const CONTRACT_OFFER& offer, uint8_t kind, TEAM* team,
                  bool commissioner)
{
    // A submitted offer cannot be submitted again, so money and approval are left out. The waiting
    // note stands only until an answer is recorded.
    if (offer.submitted != 0)
    {
        if (offer.answered == 0)
            out += tr("You are waiting for a response from the player.");
        return false;
    }
    bool enabled = false;
    const int32_t money = team != nullptr ? team->get_money_available(kind == CONTRACT_OFFER_EXTENSION) : 0;
    out += tr("You have ") + (money < 1 ? tr("no money") : format_offer_money(money));
    out += tr(kind == CONTRACT_OFFER_EXTENSION ? " left for player contract extensions for the next season. "
                                               : " left for player contracts this season. ");
    // Commissioner mode is tested first, so it approves even without a team.
    if (commissioner || (team != nullptr && team->can_afford_contract(offer)))
    {
        out += tr("The owner has given approval for this deal, so you may submit the offer to the player.") + "\n";
        enabled = true;
    }
    else
    {
        out += tr("Your owner does NOT approve this deal!");
        // The payroll reason is added when the multi-year budget test fails or there is no team; a
        // deal refused on other grounds gets the bare refusal.
        if (team == nullptr || !team->can_budget_multi_year_offer(offer))
            out += tr(" The reason is that your projected payroll in a future season is higher than the current "
                      "budget.");
        out += "\n";
    }
    const int32_t team_id = team != nullptr ? team->team_id : 0;
    const CONTRACT_OFFER* answered = player->find_accepted_offer_from(team_id, kind);
    if (answered != nullptr)
    {
        if (answered->is_major != 0)
        {
            const int32_t years = contract_years(*answered);
            const int64_t total = sum_offer_salaries(*answered);
            out += tr("The last contract you offered was for ") + std::to_string(years) + tr(" year") +
                   (years > 1 ? "s" : "") + tr(" and a total value of ") + format_offer_money(total);
            if (years > 1)
                out += tr(", which equals ") + format_offer_money(per_season(total, years)) + tr(" per season.");
            else
                out += ". ";
        }
        else
            out += tr("The last contract you offered was a minor league contract.");
        // Compared with the count of offers already made: at a patience of 5, 3 offers give the
        // running-low warning and 4 the last-offer warning. Other counts add nothing.
        const int32_t patience = player->get_offer_patience(team_id);
        if (patience - 2 == answered->times_offered)
            out += "\n" + tr("The player has indicated that his patience is running low!");
        else if (patience - 1 == answered->times_offered)
            out += "\n" + tr("The player has indicated that his patience is gone, this could be your last offer!");
    }
    return enabled;
}

// Speaks of new contracts only. An id of 0 or below, or one the database does not find, names no
// favourite.
void append_favourite(std::string& out, const PLAYER* player, uint8_t kind, const TEAM* team)
{
    if (kind != CONTRACT_OFFER_NEW_CONTRACT || db == nullptr || player->best_contract_offer_id <= 0)
        return;
    const CONTRACT_OFFER* best = db->get_contract_offer(player->best_contract_offer_id);
    if (best == nullptr)
        return;
    out += "\n";
    if (team != nullptr && best->contract_team_id == team->team_id)
        out += tr("The player favors your recent offer!");
    else
        out += replace_first(tr("The player favors the offer of the %n."), "%n",
                             db->get_team_name(best->contract_team_id, true).c_str());
}
} // namespace offer_summary_impl

namespace osi = offer_summary_impl;

// Reads through contract_years and salary_of, so salaries stored beyond the contract's length are
// not counted.
int64_t sum_offer_salaries(const CONTRACT_OFFER& offer)
{
    int64_t total = 0;
    for (int32_t y = 0; y < osi::contract_years(offer); ++y)
        total += osi::salary_of(offer, y);
    return total;
}

// Multiplies by the financial coefficient and rounds: 1,500,000 at 0.5 shows as $750,000. Without
// a database the amount is shown as stored.
std::string format_offer_money(int64_t amount)
{
    const double factor = db != nullptr ? db->get_financial_coefficient() : 1.0;
    const long long shown = std::llround(static_cast<double>(amount) * factor);
    // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose positive
    // counterpart does not fit a signed one.
    const unsigned long long magnitude =
        shown < 0 ? 0ULL - static_cast<unsigned long long>(shown) : static_cast<unsigned long long>(shown);
    const std::string digits = std::to_string(magnitude);
    // Groups of three from the right, appended left to right.
    std::string text = shown < 0 ? "$-" : "$";
    // The first group takes the digits left over: 1234567 gives 1, so $1,234,567. When nothing is
    // left over it takes 3, since 0 would put a comma before the first digit, as in $,750,000.
    size_t lead = digits.size() % 3;
    if (lead == 0)
        lead = 3;
    text.append(digits, 0, lead);
    for (size_t at = lead; at < digits.size(); at += 3)
    {
        text.push_back(',');
        text.append(digits, at, 3);
    }
    return text;
}

// Apart from the player and the offer, the pointers may be null; the helpers have a fallback for
// each.
OFFER_SUMMARY compose_offer_summary(PLAYER* player, const CONTRACT_OFFER* offer, uint8_t offer_kind, TEAM* team,
                                    const LEAGUE* team_league, const LEAGUE* manager_league, bool commissioner)
{
    OFFER_SUMMARY summary;
    if (player == nullptr || offer == nullptr)
        return summary;
    osi::append_demand(summary.text, player, offer_kind, team, manager_league);
    // The demand is already written, so a faulty offer still shows what the player wants.
    // submit_enabled keeps its default of false on this path.
    if (!osi::check_structure(summary.text, *offer, team_league))
    {
        summary.structure_fault = true;
        return summary;
    }
    osi::append_offer(summary.text, player, *offer, offer_kind);
    summary.submit_enabled = osi::append_state(summary.text, player, *offer, offer_kind, team, commissioner);
    osi::append_favourite(summary.text, player, offer_kind, team);
    return summary;
}
