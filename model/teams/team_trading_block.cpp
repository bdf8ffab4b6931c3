// The computer general manager's team focus through the regular season and the trading
// block that follows it, the team's strength at a position or role for the positional
// reports, and a rebuild of the four depth charts.
#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_gm_lists.h"
#include "model/teams/team_ranking_hooks.h"
#include "model/world/league.h"
#include "platform/kwel_string.h"

using namespace team_gm_lists;

namespace team_trading_block_impl
{
constexpr uint8_t STATE_PRESEASON = 0;
constexpr uint8_t STATE_SPRING_TRAINING = 1;
constexpr uint8_t STATE_REGULAR_SEASON = 2;
constexpr uint8_t STATE_PLAYOFFS = 3;
constexpr int32_t PROSPECT_AGE = 26;

// A translated news text with its "%n" replaced by the link, written as team and league news.
void add_focus_news(TEAM* team, const char* english, const KWEL_STRING& link)
{
    KWEL_STRING text;
    set_translated_text(text, english);
    text.replace("%n", link.c_str());
    team->add_team_news(text.c_str(), true);
}

PLAYER_LIST get_roster_copy(const TEAM& team)
{
    // A private copy: the payroll and offer code refill player_list while we walk it.
    return get_slot_players(team.roster);
}

// The days of injury a disabled player may have left and still count as current.
int32_t get_current_injury_allowance(uint8_t league_state)
{
    switch (league_state)
    {
    case STATE_REGULAR_SEASON:
        return 30;
    case STATE_SPRING_TRAINING:
        return 15;
    case STATE_PLAYOFFS:
        return 0;
    default:
        return 90;
    }
}

// The scored and ordered pool of a mode (0 current, 1 prospects) in `pool`.
// own_prospects_only drops the team's own players of prospect age or older and keeps
// the affiliates' players of any age for the prospect scoring to judge.
void build_strength_pool(TEAM* team, int32_t mode, int32_t code, bool keep_affiliates_older, PTRARRAY* pool)
{
    LEAGUE* league = find_team_league(*team);
    const int32_t season_year = league != nullptr ? league->season_year : 0;
    PLAYER_LIST players;
    if (mode == 0)
    {
        players = get_slot_players(team->active_roster);
        const int32_t allowance =
            get_current_injury_allowance(league != nullptr ? league->league_state : STATE_PRESEASON);
        for (PLAYER* p : get_slot_players(team->disabled_list))
            if (p->injury_left <= allowance)
                players.push_back(p);
        fill_ptrarray(pool, players);
        get_team_ranking_hooks()->score_top_player_list(*pool, season_year, code);
        players = get_listed_players(*pool);
        sort_best_first(&players, [](const PLAYER* p) { return p->values.overall_value; });
    }
    else
    {
        team->build_organization_player_list();
        for (PLAYER* p : get_listed_players(team->player_list))
            if (p->age < PROSPECT_AGE || (keep_affiliates_older && p->team_id != team->team_id))
                players.push_back(p);
        fill_ptrarray(pool, players);
        get_team_ranking_hooks()->sort_prospect_list(*pool, season_year, code);
        players = get_listed_players(*pool);
        sort_best_first(&players, [](const PLAYER* p) { return p->values.talent_value; });
    }
    fill_ptrarray(pool, players);
}

// The pool's players that fit the code, in pool order.
PLAYER_LIST find_matching_players(const TEAM& team, const PTRARRAY& pool, int32_t code)
{
    PLAYER_LIST all = get_listed_players(pool);
    PLAYER_LIST matches;
    if (code == 12 || code == 13)
    {
        for (PLAYER* p : all)
            if (is_pitcher(p) && p->role == code)
                matches.push_back(p);
        for (PLAYER* p : all)
            if (is_pitcher(p) && p->role != code && p->role != 11)
                matches.push_back(p);
        return matches;
    }
    for (PLAYER* p : all)
    {
        bool fits = false;
        if (code == 10)
            fits = !is_pitcher(p) || p->role == 10;
        else if (code == 11)
            fits = is_pitcher(p) && p->is_starter_capable(team.league_id);
        else
            fits = (is_pitcher(p) ? p->role : p->position) == code;
        if (fits)
            matches.push_back(p);
    }
    return matches;
}
} // namespace team_trading_block_impl

using namespace team_trading_block_impl;

void TEAM::update_team_focus()
{
    const LEAGUE* league = find_team_league(*this);
    if (human_team != 0 || league == nullptr || !league->rules_financials ||
        league->league_state != STATE_REGULAR_SEASON ||
        record.g < league->rules_schedule_games_per_team / 3 || league->trading_deadline ||
        team_focus_changed != 0)
        return;
    const double average_age = get_average_age();
    const double league_age = league->avg_rating_age;
    const bool wild_cards = league->playoffs.num_wild_cards > 0;
    const double wild_card_distance = power_points;
    const bool far_behind = record.gb >= 8.0 && (!wild_cards || wild_card_distance >= 6.0);
    const bool close = record.gb <= 3.0 || (wild_cards && wild_card_distance <= 3.0);
    const KWEL_STRING link = get_html_link(true);

    if (team_focus == 0)
    {
        if (far_behind && average_age - 0.5 > league_age)
        {
            team_focus = 2;
            team_focus_changed = 1;
            add_focus_news(this, "The %n have announced that they set their team focus to 'Rebulding'", link);
            put_expiring_contracts_on_block();
            return;
        }
        if (close)
        {
            bool aging_core = false;
            if (average_age - 0.7 <= league_age)
            {
                PLAYER_LIST core = get_slot_players(active_roster);
                append_slot_players(disabled_list, &core);
                PTRARRAY list(static_cast<int32_t>(core.size()) + 1);
                fill_ptrarray(&list, core);
                aging_core = has_aging_core(&list);
            }
            if (average_age - 0.7 > league_age || aging_core)
            {
                team_focus = 1;
                team_focus_changed = 1;
                add_focus_news(this, "The %n have announced that they set their team focus to 'Win Now'",
                               link);
            }
        }
    }
    else if (team_focus == 1)
    {
        if (far_behind)
        {
            team_focus = 0;
            team_focus_changed = 1;
            add_focus_news(this,
                           "The %n have announced that they set their team focus from 'Win Now' to 'Neutral'",
                           link);
        }
    }
    else if (close)
    {
        team_focus = 0;
        team_focus_changed = 1;
        add_focus_news(this,
                       "The %n have announced that they set their team focus from 'Rebuilding' to 'Neutral'",
                       link);
        clear_trading_block();
    }
}

void TEAM::put_expiring_contracts_on_block()
{
    const LEAGUE* league = find_team_league(*this);
    if (parent_team_id != 0 || human_team != 0 || league == nullptr || !league->rules_trading)
        return;
    for (PLAYER* p : get_roster_copy(*this))
    {
        if (p->contract.years - p->contract.current_year != 1 || p->contract_extension.years != 0 ||
            !league->is_free_agency_eligible(p->id) || p->trade_status == 2)
            continue;
        int32_t salary = 0;
        bool affordable = true;
        if (!get_team_ranking_hooks()->get_team_contract_offer(this, p, &salary, &affordable))
            continue;
        if (!affordable ||
            (finances.market <= 4 && static_cast<int64_t>(salary) >= league->rules_player_salary6))
        {
            p->trade_status = 2;
            add_focus_news(this, "Put %n on the trading block.", p->get_html_link_string());
        }
    }
}

void TEAM::clear_trading_block()
{
    if (parent_team_id != 0 || human_team != 0)
        return;
    for (PLAYER* p : get_roster_copy(*this))
        if (p->trade_status == 2)
        {
            p->trade_status = 0;
            add_focus_news(this, "Removed %n from the trading block.", p->get_html_link_string());
        }
}

PLAYER* TEAM::build_sorted_player_list(int32_t mode, int32_t code)
{
    if (mode == 0 || mode == 1)
        build_strength_pool(this, mode, code, false, &player_list);
    else
    {
        PLAYER_LIST players = get_listed_players(player_list);
        sort_best_first(&players, [](const PLAYER* p) { return p->values.talent_value; });
        fill_ptrarray(&player_list, players);
    }
    PLAYER_LIST matches = find_matching_players(*this, player_list, code);
    return matches.empty() ? nullptr : matches.front();
}

double TEAM::get_strength_score(int32_t mode, int32_t code)
{
    if (mode == 2)
        return get_strength_score(0, code) + 0.5 * get_strength_score(1, code);
    if (mode != 0 && mode != 1)
        return 0.0;
    return score_strength(mode, code, nullptr);
}

double TEAM::get_current_strength_score(int32_t code, PLAYER** best)
{
    return score_strength(0, code, best);
}

double TEAM::score_strength(int32_t mode, int32_t code, PLAYER** best)
{
    const LEAGUE* league = find_team_league(*this);
    const int32_t rotation = league != nullptr ? league->strategy_rotation_size : 5;
    int32_t wanted = code == 11 ? rotation - 1 : (code == 12 ? 10 - rotation : 1);
    if (mode == 1)
        ++wanted;
    PTRARRAY pool(200);
    build_strength_pool(this, mode, code, true, &pool);
    const PLAYER_LIST matches = find_matching_players(*this, pool, code);
    if (best != nullptr)
        *best = matches.empty() ? nullptr : matches.front();
    if (wanted <= 0 || static_cast<int32_t>(matches.size()) < wanted)
        return 0.0;
    double score = 0.0;
    for (int32_t i = 0; i < wanted; ++i)
        score += matches[i]->list_score;
    return score;
}

void TEAM::rebuild_depth_charts(bool refill)
{
    if (refill)
        build_active_roster_player_list();
    for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
        build_depth_chart(chart, false, false);
}
