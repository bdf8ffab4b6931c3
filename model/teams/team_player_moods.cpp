// The daily roster review under the morale system: each active player's role against
// the role he expects moves his role morale; out of season the moods drift back to
// even; unhappy veterans complain or ask to be traded, contented ones in their last
// contract year ask for an extension, and fading veterans announce their retirement.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_roster_slots.h"
#include "model/trades/trade_news_hooks.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/kwel_string.h"
#include "util/random_numbers.h"

namespace team_player_moods_impl
{
constexpr uint8_t STATE_REGULAR_SEASON = 2;
constexpr uint8_t STATE_PLAYOFFS = 3;
constexpr uint8_t ON_TRADING_BLOCK = 2;
constexpr uint8_t NO_EXPECTATION = 9;
constexpr int32_t EVENT_ROLE_COMPLAINT = 1;
constexpr int32_t EVENT_TRADE_DEMAND = 2;
constexpr int32_t EVENT_EXTENSION_WISH = 6;
constexpr int32_t EVENT_ON_TRADING_BLOCK = 27;
constexpr int32_t MOOD_COMPLAINT = 0;
constexpr int32_t MOOD_TRADE_REQUEST = 1;
constexpr int32_t MOOD_RETIREMENT = 2;
constexpr int32_t MOOD_EXTENSION_WISH = 3;

// One cell of the role tables: the role value and whether the player is content there.
struct ROLE_CELL
{
    double value;
    bool satisfied;
};

// Pitchers by staff role (none, rotation, spot starter, mop-up, middle, setup, closer)
// for the expectations starter, bullpen member and closer.
constexpr ROLE_CELL PITCHER_ROLES[3][7] = {
    {{0, false}, {0.2, true}, {-0.15, false}, {-0.25, false}, {-0.25, false}, {-0.15, false}, {-0.05, false}},
    {{-0.1, false}, {0.3, true}, {-0.1, false}, {-0.1, false}, {0.1, true}, {0.1, true}, {0.3, true}},
    {{0, false}, {0.1, false}, {-0.25, false}, {-0.25, false}, {-0.25, false}, {-0.15, false}, {0.2, true}},
};

// Hitters by the batting-order spot against right-handers (rows) and left-handers
// (columns), each grouped as not in the lineup, 1-2, 3-5, 6-7, 8-9; for the
// expectations starting lineup, bench, top and middle of the lineup.
constexpr ROLE_CELL HITTER_ROLES[4][5][5] = {
    {{{-0.6, false}, {-0.3, false}, {-0.25, false}, {-0.35, false}, {-0.35, false}},
     {{-0.1, false}, {0.2, false}, {0.25, false}, {0.15, false}, {0.15, false}},
     {{0, false}, {0.3, false}, {0.35, false}, {0.25, true}, {0.25, true}},
     {{0, false}, {0.3, false}, {0.35, false}, {0.25, true}, {0.25, true}},
     {{0, false}, {0.3, false}, {0.35, false}, {0.25, true}, {0.25, true}}},
    {{{0.2, true}, {0.4, true}, {0.6, true}, {0.4, true}, {0.4, true}},
     {{0.3, false}, {0.5, false}, {0.7, false}, {0.5, false}, {0.5, false}},
     {{0.5, false}, {0.7, false}, {0.9, false}, {0.2, false}, {0.2, false}},
     {{0.5, false}, {0.7, false}, {0.9, false}, {0.4, false}, {0.4, false}},
     {{0.5, false}, {0.7, false}, {0.9, false}, {0.2, false}, {0.4, false}}},
    {{{-0.7, false}, {-0.3, false}, {-0.3, false}, {-0.45, false}, {-0.45, false}},
     {{-0.1, true}, {0.3, true}, {0.3, true}, {0.15, true}, {0.15, true}},
     {{-0.1, false}, {0.3, false}, {0.3, false}, {-0.05, false}, {-0.05, false}},
     {{-0.1, false}, {0.3, false}, {0.3, false}, {-0.2, false}, {-0.2, false}},
     {{-0.1, false}, {0.3, false}, {0.3, false}, {-0.25, false}, {-0.4, false}}},
    {{{-0.85, false}, {-0.55, false}, {-0.4, false}, {-0.65, false}, {-0.65, false}},
     {{-0.45, false}, {-0.15, false}, {0, false}, {-0.25, false}, {-0.25, false}},
     {{-0.15, true}, {0.15, true}, {0.3, true}, {-0.15, false}, {-0.15, false}},
     {{-0.15, true}, {0.15, true}, {0.3, true}, {-0.4, false}, {-0.4, false}},
     {{-0.15, true}, {0.15, true}, {0.3, true}, {-0.35, false}, {-0.5, false}}},
};

// The group of a batting-order spot (0 not in the lineup, 1..9 the spot).
int32_t spot_group(int32_t spot)
{
    if (spot <= 0)
        return 0;
    if (spot <= 2)
        return 1;
    if (spot <= 5)
        return 2;
    return spot <= 7 ? 3 : 4;
}

// What the review reads of the club for each player, read once a day: whether its
// sub-league uses the designated hitter, and so which two lineups judge hitters.
struct CLUB_VIEW
{
    const TEAM_LINEUP_SPOT* lineups[2] = {};

    CLUB_VIEW(const TEAM& team, const LEAGUE* league)
    {
        const bool dh = league != nullptr && league->sub_league_uses_dh(team.sub_league_id);
        lineups[0] = team.lineups[dh ? 2 : 0];
        lineups[1] = team.lineups[dh ? 3 : 1];
    }
    // The player's first spot in the lineup against right- (0) or left-handers (1); 0
    // when he is not in it.
    int32_t spot(int32_t side, int32_t player_id) const
    {
        for (int32_t k = 0; k < TEAM_LINEUP_SPOTS; ++k)
            if (lineups[side][k].player_id == player_id)
                return k + 1;
        return 0;
    }
};

ROLE_CELL find_role_value(const TEAM& team, const CLUB_VIEW& view, const PLAYER& p)
{
    if (team.parent_team_id != 0)
        return {p.expectation == NO_EXPECTATION ? -0.25 : 0.0, false};
    if (p.position == 1)
    {
        if (p.expectation < 3 || p.expectation > 5)
            return {0.0, false};
        const int32_t role = std::clamp(team.get_pitching_staff_role(p.id), 0, 6);
        return PITCHER_ROLES[p.expectation - 3][role];
    }
    int32_t table;
    switch (p.expectation)
    {
    case 2:
        table = 0;
        break;
    case 6:
        table = 1;
        break;
    case 7:
        table = 2;
        break;
    case 8:
        table = 3;
        break;
    default:
        return {0.0, false};
    }
    const int32_t r = view.spot(0, p.id);
    const int32_t l = view.spot(1, p.id);
    return HITTER_ROLES[table][spot_group(r)][spot_group(l)];
}

void add_to(int16_t& field, int64_t change)
{
    field = static_cast<int16_t>(std::clamp<int64_t>(field + change, INT16_MIN, INT16_MAX));
}

// Two points back toward 0 when the value lies beyond the band.
void drift(int16_t& field, int32_t above, int32_t below)
{
    if (field > above)
        field = static_cast<int16_t>(field - 2);
    else if (field < below)
        field = static_cast<int16_t>(field + 2);
}

// Disloyal players take a disappointment harder: from half to one and a half times it.
double disappointment_weight(const PLAYER& p)
{
    return (200 - p.personality_loyalty) / 200.0 + 0.5;
}

// A player fresh in the majors starts from a clean slate.
void reset_fresh_player(const TEAM& team, PLAYER& p)
{
    if (p.expectation != NO_EXPECTATION || team.parent_team_id != 0)
        return;
    p.morale = 200;
    p.morale_player_performance = 0;
    p.morale_team_performance = 0;
    p.morale_team_transactions = 0;
    p.morale_player_role = 0;
    p.calculate_expectation();
}

// A pitcher close to 300 wins or a hitter close to 500 home runs or 3,000 hits plays on.
bool is_near_milestone(PLAYER& p, const LEAGUE& league)
{
    if (p.position == 1)
    {
        p.total_career_pitching_stats(league.league_id, 1, 0);
        return p.pitching_stats.w >= 285 && p.pitching_stats.w <= 299;
    }
    p.total_career_batting_stats(league.league_id, 1, 0, 0);
    return (p.batting_stats.hr >= 470 && p.batting_stats.hr <= 499) ||
           (p.batting_stats.h >= 2850 && p.batting_stats.h <= 2999);
}

bool is_doing_well(PLAYER& p, const LEAGUE& league)
{
    if (p.position == 1)
    {
        p.total_pitching_stats_this_season(league.league_id, 0, 0, 1, -1);
        return p.pitching_stats.g > 5 && p.pitching_stats.era <= league.league_pitching_totals.era + 2.0;
    }
    p.total_batting_stats_this_season(league.league_id, 0, 0, 1, -1);
    return p.batting_stats.g > 5 && p.batting_stats.avg >= league.position_batting_totals[0].avg - 0.055;
}

// The trade demand of an unhappy veteran of a club that is not winning; true when he
// spoke up, so nothing else is said today.
bool check_trade_demand(TEAM& team, PLAYER& p, double v)
{
    // The morale (which also keeps his components within their ranges) always; the
    // attachment, a walk over his seasons, only for a veteran it may concern.
    const int32_t morale = p.calculate_morale();
    if (morale >= 60 || v >= -0.1 || team.record.g <= 20 || team.record.pct >= 0.55 ||
        p.mlb_service_years <= 5)
        return false;
    if (p.get_team_attachment(team.team_id) >= 80)
        return false;
    if (get_random_number(2000) >= 200 - round_to_long(2.0 * morale))
        return false;
    if (morale < 20)
    {
        if (!p.has_recent_morale_event(EVENT_TRADE_DEMAND) && get_random_number(3) == 1)
        {
            if (team.human_id == 0 && get_random_bool())
            {
                // A computer club shops the player who wants out.
                p.trade_status = ON_TRADING_BLOCK;
                KWEL_STRING text;
                set_translated_text(text, "Put %n on the trading block.");
                text.replace("%n", p.get_html_link_string().c_str());
                team.add_team_news(text.c_str(), true);
            }
            p.apply_morale_event(EVENT_TRADE_DEMAND);
            // The letter goes only to a club with a manager; the news of the demand always.
            trade_news_hooks().send_player_mood_message(&team, &p, MOOD_TRADE_REQUEST);
        }
        return true;
    }
    if (!p.has_recent_morale_event(EVENT_ROLE_COMPLAINT))
    {
        if (team.human_id != 0)
            trade_news_hooks().send_player_mood_message(&team, &p, MOOD_COMPLAINT);
        p.apply_morale_event(EVENT_ROLE_COMPLAINT);
    }
    return true;
}

bool check_extension_wish(TEAM& team, const LEAGUE& league, PLAYER& p, double v)
{
    // Only a club with a manager hears such a wish, so the one-in-ten draw is made only
    // for a player of one who may ask: computer clubs' days draw nothing here.
    if (team.parent_team_id != 0 || p.retiring || team.human_id == 0 || v < 0.0 || team.record.g <= 20 ||
        league.league_state != STATE_REGULAR_SEASON || p.calculate_morale() <= 70)
        return false;
    if (!p.contract.is_major || p.contract.get_years() - p.contract.current_year != 1 ||
        p.contract_extension.years != 0)
        return false;
    if (p.will_test_free_agency(team.team_id) || !league.is_free_agency_eligible(p.id) ||
        p.refuses_offers_from(team.team_id) || p.has_recent_morale_event(EVENT_EXTENSION_WISH))
        return false;
    if (get_random_number(10) != 1)
        return false;
    trade_news_hooks().send_player_mood_message(&team, &p, MOOD_EXTENSION_WISH);
    p.apply_morale_event(EVENT_EXTENSION_WISH);
    return true;
}

void check_retirement(TEAM& team, const LEAGUE& league, PLAYER& p)
{
    if (team.parent_team_id != 0 || p.retiring || p.age <= 35 || p.contract_extension.years != 0)
        return;
    const int32_t code = p.position == 1 ? p.role : p.position;
    const int32_t level = code >= 0 && code < LEAGUE_POSITION_CODES ? league.position_value_avg[code] : 0;
    const int32_t threshold = round_to_long(0.8 * level);
    bool considered = false;
    // The season's line first: a career's totals are read only for one doing well.
    if (p.values.overall_value < threshold)
        considered = !is_doing_well(p, league) || league.meets_hall_of_fame_standards(&p);
    if (!considered && p.calculate_season_performance(league.season_year, 0) <= 0.0)
        considered = (p.age > 41 && get_random_bool()) || (p.age >= 38 && get_random_number(6) == 1);
    if (!considered || is_near_milestone(p, league) || get_random_number(5000) >= 10)
        return;
    p.retiring = 1;
    trade_news_hooks().send_player_mood_message(&team, &p, MOOD_RETIREMENT);
}

void review_in_season(TEAM& team, const LEAGUE& league, const CLUB_VIEW& view, PLAYER& p)
{
    if (p.trade_status == ON_TRADING_BLOCK)
        p.apply_morale_event(EVENT_ON_TRADING_BLOCK);
    reset_fresh_player(team, p);
    if (p.injury_is_injured)
        return;
    const ROLE_CELL cell = find_role_value(team, view, p);
    double v = cell.value;
    if (p.hot)
        add_to(p.morale_player_performance, 10);
    else if (p.cold)
        add_to(p.morale_player_performance, -10);
    if (v > 0.0)
    {
        const int32_t morale = p.calculate_morale();
        if (morale > 49 && cell.satisfied)
            v -= 0.2;
        if (v > 0.0 && morale > 69)
            v = 0.0;
    }
    if ((cell.satisfied || v > 0.0) && p.morale_player_role < 0)
        p.morale_player_role = static_cast<int16_t>(round_to_long(p.morale_player_role * 0.9));
    if (v >= 0.0)
        add_to(p.morale_player_role, round_to_long(v * 100.0));
    else
        add_to(p.morale_player_role, round_to_long(disappointment_weight(p) * v * 100.0));
    if (check_trade_demand(team, p, v))
        return;
    if (check_extension_wish(team, league, p, v))
        return;
    check_retirement(team, league, p);
}

void review_out_of_season(TEAM& team, PLAYER& p)
{
    if (p.trade_status == ON_TRADING_BLOCK)
        p.apply_morale_event(EVENT_ON_TRADING_BLOCK);
    drift(p.morale, 1, -1);
    drift(p.morale_team_transactions, 11, -1);
    drift(p.morale_team_performance, 11, -1);
    drift(p.morale_player_performance, 11, -1);
    drift(p.morale_player_role, 1, -1);
    reset_fresh_player(team, p);
}

} // namespace team_player_moods_impl

void TEAM::update_player_roles_morale()
{
    using namespace team_player_moods_impl;
    if (db == nullptr || db->world == nullptr || !db->world->morale_system)
        return;
    const LEAGUE* league = db->get_league(league_id);
    if (league == nullptr)
        return;
    build_active_roster_player_list();
    // A copy: the news and morale code may refill player_list while the players are seen.
    std::vector<PLAYER*> players;
    players.reserve(static_cast<size_t>(player_list.count));
    for (int32_t i = 0; i < player_list.count; ++i)
        if (PLAYER* p = static_cast<PLAYER*>(player_list.items[i]))
            players.push_back(p);
    const bool in_season =
        league->league_state == STATE_REGULAR_SEASON || league->league_state == STATE_PLAYOFFS;
    if (in_season)
    {
        // The news and morale code changes no lineup and no sub-league's rules.
        const CLUB_VIEW view(*this, league);
        // The list's build read one line of each record; the review reads his mood, his
        // role and his form on others, asked for a few players ahead.
        constexpr size_t AHEAD = 4;
        for (size_t i = 0; i < players.size(); ++i)
        {
            if (i + AHEAD < players.size())
            {
                const PLAYER* ahead = players[i + AHEAD];
                __builtin_prefetch(&ahead->morale, 1);
                __builtin_prefetch(&ahead->trade_status);
                __builtin_prefetch(&ahead->hot);
                __builtin_prefetch(&ahead->expectation);
            }
            review_in_season(*this, *league, view, *players[i]);
        }
    }
    else
        for (PLAYER* p : players)
            review_out_of_season(*this, *p);
    // A player kept off both the active roster and the disabled list sulks every day.
    const team_rosters_impl::GROUP_INDEX active(active_roster);
    const team_rosters_impl::GROUP_INDEX disabled(disabled_list);
    int32_t sulking[TEAM_ROSTER_SIZE];
    int32_t n = 0;
    team_rosters_impl::for_each_filled_slot(roster,
                                            [&](int32_t id)
                                            {
                                                if (!active.contains(id) && !disabled.contains(id))
                                                    sulking[n++] = id;
                                            });
    // Nobody else looked at these men today.
    team_rosters_impl::for_each_player_of(
        sulking, n, [](const PLAYER* ahead) { __builtin_prefetch(&ahead->morale_player_role, 1); },
        [](PLAYER* p) { add_to(p->morale_player_role, -round_to_long(disappointment_weight(*p) * 0.5 * 100.0)); });
}
