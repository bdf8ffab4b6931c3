// The computer general manager's team focus through the regular season and the trading
// block that follows it, the team's strength at a position or role for the positional
// reports, and a rebuild of the four depth charts.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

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

// The players a pool of a mode (0 current, 1 prospects) is ranked from, in the order the
// ranking hooks are handed them, the same for every code. Prospects are the players under
// prospect age; keep_affiliates_older adds the affiliates' older players for the prospect
// scoring to judge. Mode 1 leaves the organisation in player_list.
PLAYER_LIST gather_strength_candidates(TEAM* team, const LEAGUE* league, int32_t mode,
                                       bool keep_affiliates_older)
{
    PLAYER_LIST players;
    if (mode == 0)
    {
        players = get_slot_players(team->active_roster);
        const int32_t allowance =
            get_current_injury_allowance(league != nullptr ? league->league_state : STATE_PRESEASON);
        for (PLAYER* p : get_slot_players(team->disabled_list))
            if (p->injury_left <= allowance)
                players.push_back(p);
    }
    else
    {
        team->build_organization_player_list();
        for (PLAYER* p : get_listed_players(team->player_list))
            if (p->age < PROSPECT_AGE || (keep_affiliates_older && p->team_id != team->team_id))
                players.push_back(p);
    }
    return players;
}

// The value a pool of the mode is ordered by, best first.
int32_t get_pool_value(int32_t mode, const PLAYER* p)
{
    return mode == 0 ? p->values.overall_value : p->values.talent_value;
}

// The candidates of one team and mode, gathered once for the pools of several codes, and
// already in the pool's final order: the ranking hooks only score and drop players (they
// change no value the order reads), and the order by value and id is total, so each
// code's pool is this order without the players its ranking dropped.
struct STRENGTH_CANDIDATES
{
    int32_t mode = 0;
    int32_t season_year = 0;
    PLAYER_LIST players;                             // as the hooks are handed them
    PLAYER_LIST ordered;                             // best first
    std::vector<std::pair<PLAYER*, int32_t>> places; // by address: the place in ordered
    bool distinct = true;                            // no player twice, no key twice
    std::vector<uint8_t> kept;                       // scratch: ordered's survivors

    STRENGTH_CANDIDATES(TEAM* team, const LEAGUE* league, int32_t pool_mode, bool keep_affiliates_older)
        : mode(pool_mode), season_year(league != nullptr ? league->season_year : 0),
          players(gather_strength_candidates(team, league, pool_mode, keep_affiliates_older))
    {
        std::vector<std::pair<int64_t, PLAYER*>> keyed;
        keyed.reserve(players.size());
        for (PLAYER* p : players)
            keyed.emplace_back(best_first_key(get_pool_value(mode, p), p->id), p);
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        ordered.reserve(keyed.size());
        places.reserve(keyed.size());
        for (size_t i = 0; i < keyed.size(); ++i)
        {
            distinct = distinct && (i == 0 || keyed[i].first != keyed[i - 1].first);
            ordered.push_back(keyed[i].second);
            places.emplace_back(keyed[i].second, static_cast<int32_t>(i));
        }
        std::sort(places.begin(), places.end());
        for (size_t i = 1; i < places.size(); ++i)
            distinct = distinct && places[i].first != places[i - 1].first;
    }

    // The pool of the code, ranked by the hooks in `pool`, in its final order: `ordered`
    // itself when the hooks left the list as they were handed it, else in `scratch`.
    const PLAYER_LIST& rank(int32_t code, PTRARRAY* pool, PLAYER_LIST* scratch)
    {
        fill_ptrarray(pool, players);
        if (mode == 0)
            get_team_ranking_hooks()->score_top_player_list(*pool, season_year, code);
        else
            get_team_ranking_hooks()->sort_prospect_list(*pool, season_year, code);
        if (distinct && is_untouched(*pool))
            return ordered;
        scratch->clear();
        if (distinct && mark_survivors(*pool))
        {
            for (size_t i = 0; i < ordered.size(); ++i)
                if (kept[i] != 0)
                    scratch->push_back(ordered[i]);
            return *scratch;
        }
        // Hooks that hand back players they were not given, or candidates that repeat:
        // the full sort, as a single pool is made.
        *scratch = get_listed_players(*pool);
        if (mode == 0)
            sort_best_first(scratch, [](const PLAYER* p) { return p->values.overall_value; });
        else
            sort_best_first(scratch, [](const PLAYER* p) { return p->values.talent_value; });
        return *scratch;
    }

  private:
    // Whether the hooks left the candidates as they were handed them.
    bool is_untouched(const PTRARRAY& pool) const
    {
        if (static_cast<size_t>(pool.count) != players.size())
            return false;
        for (size_t i = 0; i < players.size(); ++i)
            if (pool.items[i] != players[i])
                return false;
        return true;
    }

    // False when a listed player is no candidate or is listed twice.
    bool mark_survivors(const PTRARRAY& pool)
    {
        kept.assign(ordered.size(), 0);
        for (int32_t i = 0; i < pool.count; ++i)
        {
            PLAYER* p = static_cast<PLAYER*>(pool.items[i]);
            if (p == nullptr)
                continue;
            const auto at =
                std::lower_bound(places.begin(), places.end(), std::pair<PLAYER*, int32_t>(p, -1));
            if (at == places.end() || at->first != p || kept[static_cast<size_t>(at->second)] != 0)
                return false;
            kept[static_cast<size_t>(at->second)] = 1;
        }
        return true;
    }
};

// The last ranking of several codes' candidates, kept for the codes after it that the
// hooks rank alike: the scores it wrote into the players are those of such a code too.
// Only the run of codes since that ranking may share it; another code's ranking between
// has overwritten the scores.
struct RANKED_RUN
{
    const PLAYER_LIST* ordered = nullptr;
    int32_t code = 0;

    const PLAYER_LIST& get(STRENGTH_CANDIDATES& candidates, int32_t wanted_code, PTRARRAY* pool,
                           PLAYER_LIST* scratch)
    {
        if (ordered == nullptr || !get_team_ranking_hooks()->ranks_codes_alike(code, wanted_code))
        {
            ordered = &candidates.rank(wanted_code, pool, scratch);
            code = wanted_code;
        }
        return *ordered;
    }
};

// The scored and ordered pool of a mode (0 current, 1 prospects) in `pool`.
void build_strength_pool(TEAM* team, int32_t mode, int32_t code, bool keep_affiliates_older, PTRARRAY* pool)
{
    STRENGTH_CANDIDATES candidates(team, find_team_league(*team), mode, keep_affiliates_older);
    PLAYER_LIST scratch;
    const PLAYER_LIST& players = candidates.rank(code, pool, &scratch);
    fill_ptrarray(pool, players);
}

// The first `limit` players of the list that fit the code, in list order (relievers
// and closers: those of the role before the other pitchers out of the rotation role).
void collect_matching_players(const TEAM& team, const PLAYER_LIST& all, int32_t code, size_t limit,
                              PLAYER_LIST* matches)
{
    matches->clear();
    if (code == 12 || code == 13)
    {
        for (PLAYER* p : all)
            if (matches->size() < limit && is_pitcher(p) && p->role == code)
                matches->push_back(p);
        for (PLAYER* p : all)
            if (matches->size() < limit && is_pitcher(p) && p->role != code && p->role != 11)
                matches->push_back(p);
        return;
    }
    for (PLAYER* p : all)
    {
        if (matches->size() >= limit)
            return;
        bool fits = false;
        if (code == 10)
            fits = !is_pitcher(p) || p->role == 10;
        else if (code == 11)
            fits = is_pitcher(p) && p->is_starter_capable(team.league_id);
        else
            fits = (is_pitcher(p) ? p->role : p->position) == code;
        if (fits)
            matches->push_back(p);
    }
}

// The pool's players that fit the code, in pool order.
PLAYER_LIST find_matching_players(const TEAM& team, const PTRARRAY& pool, int32_t code)
{
    PLAYER_LIST matches;
    collect_matching_players(team, get_listed_players(pool), code, SIZE_MAX, &matches);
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
    double score = 0.0;
    get_strength_scores(mode, &code, 1, &score, best);
    return score;
}

// With best, each code's best man is the one build_sorted_player_list(mode, code) answers.
void TEAM::get_strength_scores(int32_t mode, const int32_t* codes, int32_t count, double* scores,
                               PLAYER** best)
{
    if (count <= 0)
        return;
    const LEAGUE* league = find_team_league(*this);
    const int32_t rotation = league != nullptr ? league->strategy_rotation_size : 5;
    STRENGTH_CANDIDATES candidates(this, league, mode, true);
    // The prospects' pool counts the affiliates' older players, the pool their leader
    // comes from does not; a ranking that drops every one of them leaves the two alike.
    const bool best_from_pool =
        mode == 0 || get_team_ranking_hooks()->get_oldest_prospect_age() < PROSPECT_AGE;
    PTRARRAY pool(200);
    PLAYER_LIST scratch;
    PLAYER_LIST matches;
    RANKED_RUN ranked;
    for (int32_t c = 0; c < count; ++c)
    {
        const int32_t code = codes[c];
        int32_t wanted = code == 11 ? rotation - 1 : (code == 12 ? 10 - rotation : 1);
        if (mode == 1)
            ++wanted;
        // The hooks write the scores into the players: each code is summed before the next
        // code's ranking overwrites them.
        const PLAYER_LIST& ordered = ranked.get(candidates, code, &pool, &scratch);
        collect_matching_players(*this, ordered, code, static_cast<size_t>(std::max(wanted, 1)), &matches);
        if (best != nullptr && best_from_pool)
            best[c] = matches.empty() ? nullptr : matches.front();
        double score = 0.0;
        if (wanted > 0 && static_cast<int32_t>(matches.size()) >= wanted)
            for (int32_t i = 0; i < wanted; ++i)
                score += matches[i]->list_score;
        scores[c] = score;
    }
    if (best != nullptr && !best_from_pool)
        find_sorted_player_list_leaders(mode, codes, count, best);
}

void TEAM::find_sorted_player_list_leaders(int32_t mode, const int32_t* codes, int32_t count, PLAYER** best)
{
    if (count <= 0)
        return;
    if (mode != 0 && mode != 1)
    {
        for (int32_t c = 0; c < count; ++c)
            best[c] = build_sorted_player_list(mode, codes[c]);
        return;
    }
    STRENGTH_CANDIDATES candidates(this, find_team_league(*this), mode, false);
    PLAYER_LIST scratch;
    PLAYER_LIST matches;
    RANKED_RUN ranked;
    const PLAYER_LIST* last = nullptr;
    for (int32_t c = 0; c < count; ++c)
    {
        last = &ranked.get(candidates, codes[c], &player_list, &scratch);
        collect_matching_players(*this, *last, codes[c], 1, &matches);
        best[c] = matches.empty() ? nullptr : matches.front();
    }
    fill_ptrarray(&player_list, *last);
}

void TEAM::rebuild_depth_charts(bool refill)
{
    if (refill)
        build_active_roster_player_list();
    for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
        build_depth_chart(chart, false, false);
}
