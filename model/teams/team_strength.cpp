// Team-level evaluations of the computer general manager: the strength of a list of
// players as the team would field them, the needs of the active roster, the strength of
// the active roster, the expansion protection list, the average age, the running
// strategies and the rotation's look-ahead. Every list is the operation's own.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_gm_lists.h"
#include "model/teams/team_judged_values.h"
#include "model/teams/team_needs.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

using namespace team_gm_lists;

namespace team_strength_impl
{
// Saturates instead of wrapping: 40000 becomes 32767, where a bare cast to 16 bits would turn it
// negative. Judged values that have been multiplied go through here.
int16_t clamp_value(int64_t value)
{
    return static_cast<int16_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// The keep factor that lifts the judged values of a player the team already has.
double compute_keep_factor(const TEAM& team, const LEAGUE& league, PLAYER* player)
{
    // Collects the contract and service shares; it is halved once below, so a share of 0.2 here
    // lifts a value by 10 percent.
    double c = 0.0;
    if (league.rules_financials)
    {
        // The salary of the contract year now running, not an average over the contract.
        const int64_t salary = player->contract.get_salary(player->contract.current_year);
        // From the highest level down to the lowest, in step with factors below: index 0 pairs
        // level 7 with 1.0 and index 6 pairs level 1 with 0.02.
        const uint32_t levels[] = {league.rules_player_salary7, league.rules_player_salary6,
                                   league.rules_player_salary5, league.rules_player_salary4,
                                   league.rules_player_salary3, league.rules_player_salary2,
                                   league.rules_player_salary1};
        const double factors[] = {1.0, 0.7, 0.35, 0.2, 0.1, 0.05, 0.02};
        // The first level reached wins, so the search must run from the top; a salary under the
        // lowest level adds nothing.
        for (int32_t k = 0; k < 7; ++k)
            if (salary >= levels[k])
            {
                c = factors[k];
                break;
            }
        // Counts the years left after the current one. A three-year contract in year index 0
        // leaves 3 - 0 - 1 = 2 and earns the extra share; in year index 2 it leaves 0 and does
        // not.
        if (salary >= league.rules_player_salary3 &&
            player->contract.years - player->contract.current_year - 1 > 0)
            c += 0.1;
        // An extension already agreed counts on top, provided its first salary reaches the lowest
        // level.
        if (static_cast<int64_t>(player->contract_extension.salary0) >= league.rules_player_salary1)
            c += 0.3;
    }
    if (player->mlb_service_days > 0)
        c += 0.02;
    // Service shares do not add up: one branch applies. A single year gives nothing beyond the
    // 0.02 for service days.
    const int32_t service = player->mlb_service_years;
    if (service >= 9)
        c += 0.18;
    else if (service >= 5)
        c += 0.13;
    else if (service >= 3)
        c += 0.10;
    else if (service == 2)
        c += 0.05;

    // Example: salary at level 5 (0.35), years left (0.1), service days (0.02) and five years of
    // service (0.13) make 0.6, so t is 0.3 and a value of 1000 becomes 1300.
    double t = 0.5 * c;
    // Replaces the sum instead of adding to it. The callers add value times t, so 3.0 makes such a
    // player count four times his value. Leagues with a parent are left out.
    if (league.parent_league_id <= 0 && player->pro_service_years > 11 &&
        league.meets_hall_of_fame_standards(player))
        t = 3.0;
    if (player->draft_year > 0 && db != nullptr && db->world != nullptr)
    {
        // A recent draftee loses a little: 0.08 in his draft year, then 0.06, 0.04 and 0.02, and
        // nothing from the fourth year on.
        const int32_t years_since = db->world->date.get_year() - player->draft_year;
        if (years_since >= 0 && years_since <= 3)
            t -= 0.02 * (4 - years_since);
    }
    // Wipes out what was gathered so far, the draft deduction included. The team's focus below is
    // still applied, so the result need not be zero.
    if (player->must_be_active != 0)
        t = 0.0;
    if (team.team_focus == 1)
    {
        // Indexed by years of service from 0 to 7, with longer service handled beside it. New
        // players lose and long-serving ones gain: one year costs 0.05, six years add 0.03.
        constexpr double by_service[] = {-0.07, -0.05, -0.03, -0.03, 0.0, 0.0, 0.03, 0.03};
        t += service < 8 ? by_service[service] : 0.05;
    }
    else if (team.team_focus != 0)
    {
        // For the other focuses age decides, in the opposite direction: the young gain up to 0.12
        // and those over 37 lose 0.08.
        const int32_t age = player->age;
        if (age <= 26)
            t += service > 0 ? 0.12 : 0.10;
        else if (age <= 30)
            t += 0.0;
        else if (age <= 33)
            t -= 0.03;
        else if (age <= 37)
            t -= 0.05;
        else
            t -= 0.08;
        // Focus 2 also marks down a player over 29 who is about to leave: eligible for free agency
        // and in the last year of his contract.
        if (team.team_focus == 2 && age > 29 && league.is_free_agency_eligible(player->id) &&
            player->contract.years - player->contract.current_year - 1 <= 0)
            t -= 0.3;
    }
    // Can be negative, in which case the caller's "lift" lowers the judged values.
    return t;
}

// The roster places the strength counts: N in all, the rotation, the bullpen, the
// designated hitter and the bench.
struct STRENGTH_QUOTAS
{
    // The final pass in choose_strength fills up to this number, whatever the separate quotas add
    // up to.
    int32_t total = 0;
    int32_t starters = 0;
    int32_t relievers = 0;
    // Indexed by position: 2 to 9 are the fielders and 0 stands for the designated hitter. Entry 1
    // stays zero because pitchers have quotas of their own.
    int32_t position_need[10] = {};
    int32_t bench_infield = 0;
    int32_t bench_outfield = 0;
};

STRENGTH_QUOTAS compute_strength_quotas(const TEAM& team, const LEAGUE& league)
{
    STRENGTH_QUOTAS q;
    // Two places more than the active roster limit; a limit of 0 means none is set and gives 27.
    q.total = league.rules_active_roster_limit != 0 ? league.rules_active_roster_limit + 2 : 27;
    // The catcher is the one position that gets two men.
    q.position_need[2] = 2;
    for (int32_t p = 3; p <= 9; ++p)
        q.position_need[p] = 1;
    const bool dh = league.sub_league_uses_dh(team.sub_league_id);
    q.position_need[0] = dh ? 1 : 0; // the designated hitter
    q.starters = league.strategy_rotation_size;
    // With a designated hitter one pitcher fewer is planned, so both cases come to 21 places
    // before the bench: 9 fielders, 1 hitter and 11 pitchers, or 9 fielders and 12 pitchers.
    q.relievers = (dh ? 11 : 12) - q.starters;
    const int32_t relief_use = league.strategy_relievers;
    const int32_t endurance = league.strategy_pitcher_endurance;
    // Places taken from the bullpen and given to the bench. With both settings at 0 it is 2; with
    // endurance at -1 it is 1; a positive relief setting gives none.
    int32_t extra = 0;
    if (relief_use <= 0)
        extra = endurance < 0 ? 1 - relief_use : 2 - relief_use + endurance;
    // A small roster gives up one more reliever.
    if (q.total <= 23)
        ++extra;
    q.relievers -= extra;
    // The bench grows by what the bullpen lost, so its size is worked out from the total plus
    // extra.
    const int32_t m = q.total + extra;
    // No room for a bench: the bullpen shrinks instead. With a total of 20, extra 1 and 5
    // relievers left, 20 + 5 - 22 leaves 3.
    if (m <= 22)
        q.relievers = q.total + q.relievers - 22;
    else
    {
        // The two bench halves together make m - 21. For m = 27 that is 3 and 3, for m = 26 it is
        // 2 and 3, so with the 21 other places less extra the quotas add up to the total exactly.
        q.bench_infield = (m - 22) / 2 + m % 2;
        q.bench_outfield = (m - 22) / 2 + 1;
    }
    return q;
}

// A listed player with the value the strength adds for him.
struct STRENGTH_ENTRY
{
    PLAYER* player = nullptr;
    int32_t value = 0;
    // Shared by the orders below, which point at the same entries, so a player taken in one pass
    // is gone for the next.
    bool chosen = false;
};

// The foreigner rule of the league for the players chosen so far.
struct FOREIGNER_COUNT
{
    // Counts foreigners among those chosen, not all pitchers chosen.
    int32_t pitchers = 0;
    int32_t hitters = 0;

    // A limit of 0 means no limit and a negative one means no foreigners; players who are not
    // foreign here pass before any limit is looked at.
    bool admits(const TEAM& team, const LEAGUE& league, const PLAYER* player) const
    {
        if (!player->is_foreigner_for(league.league_id, team.team_id))
            return true;
        const int32_t limit = league.rules_foreigner_limit;
        if (limit == 0)
            return true;
        if (limit < 0)
            return false;
        // A positive limit for his kind answers alone. With a pitcher limit of 2, a third foreign
        // pitcher is refused whatever the overall limit still allows.
        if (is_pitcher(player) && league.rules_foreigner_pitcher_limit > 0)
            return pitchers < league.rules_foreigner_pitcher_limit;
        if (!is_pitcher(player) && league.rules_foreigner_hitter_limit > 0)
            return hitters < league.rules_foreigner_hitter_limit;
        // Reached when his kind has no limit of its own; pitchers and hitters then share the
        // overall one.
        return pitchers + hitters < limit;
    }

    // Must be called once for each player chosen, or admits works with stale counts.
    void add(const TEAM& team, const LEAGUE& league, const PLAYER* player)
    {
        if (player->is_foreigner_for(league.league_id, team.team_id))
            ++(is_pitcher(player) ? pitchers : hitters);
    }
};

using ENTRY_ORDER = std::vector<STRENGTH_ENTRY*>;

// Returns pointers into entries, highest key first. The vector must not grow or move while an
// order is in use.
template <typename KEY> ENTRY_ORDER make_order(std::vector<STRENGTH_ENTRY>& entries, KEY key)
{
    ENTRY_ORDER order;
    for (STRENGTH_ENTRY& entry : entries)
        order.push_back(&entry);
    std::sort(order.begin(), order.end(),
              [&key](const STRENGTH_ENTRY* a, const STRENGTH_ENTRY* b)
              {
                  const int32_t ka = key(a->player);
                  const int32_t kb = key(b->player);
                  if (ka != kb)
                      return ka > kb;
                  // Equal keys are settled by the higher id. std::sort does not keep equal
                  // elements in place, so without this the choice among equals could change from
                  // run to run.
                  return a->player->id > b->player->id;
              });
    return order;
}

// A human team is judged by its manager, a computer team by its general manager.
int32_t get_judging_coach_id(const TEAM& team)
{
    return team.human_team != 0 ? team.manager : team.general_manager;
}

// Null when there is no database or the post is empty; the judging call is then made without a
// coach.
const COACH* get_judging_coach(const TEAM& team)
{
    if (db == nullptr)
        return nullptr;
    const int32_t coach_id = get_judging_coach_id(team);
    return coach_id > 0 ? db->get_coach(coach_id) : nullptr;
}

// The players' own values: mostly as the players' day left them, so the kept judgement
// without a coach answers; the records and places are asked for a few players ahead.
void judge_own_values(const PLAYER_LIST& players)
{
    // The record is requested eight players ahead and the kept judgement four ahead, so a player's
    // record has had four turns to arrive before his judgement is asked for. These are hints for
    // speed and do not change a result.
    constexpr size_t RECORD_AHEAD = 8;
    constexpr size_t PLACE_AHEAD = 4;
    // Near the end of the list there is nobody that far ahead, and null is passed on.
    const auto ahead = [&](size_t i) -> const PLAYER* { return i < players.size() ? players[i] : nullptr; };
    for (size_t i = 0; i < players.size(); ++i)
    {
        prefetch_judged_player(ahead(i + RECORD_AHEAD));
        prefetch_uncoached_judgement(ahead(i + PLACE_AHEAD));
        // Writes to values, the player's own judgement; team_values, as the team's coach sees him,
        // is left alone.
        judge_player_values(nullptr, 0, players[i], &players[i]->values);
    }
}

// The array must have at least TEAM_ROSTER_SIZE entries, for its length is not passed.
bool slot_holds_id(const int32_t* slots, int32_t id)
{
    return std::find(slots, slots + TEAM_ROSTER_SIZE, id) != slots + TEAM_ROSTER_SIZE;
}
} // namespace team_strength_impl

using namespace team_strength_impl;

namespace team_strength_impl
{
// The view a kind asks for: 0 now, 1 career, any other potential.
int32_t strength_view(int32_t kind)
{
    // Keeps the result within 0 to 2, since it is used as an index into value; 2, 5 and -1 all
    // mean potential.
    return kind == 0 || kind == 1 ? kind : 2;
}

// A listed player fit to play (out for 29 days at most) with the value the strength adds
// for him in each view asked for.
struct STRENGTH_PLAYER
{
    PLAYER* player = nullptr;
    // Indexed by view. A view that was not asked for stays at 0.
    int32_t value[3] = {};
};

// Judges the listed players as the team does and works out each one's value in the views
// from first_kind to last_kind, leaving his judged values and working fields as rating
// those views one after another leaves them: the judgement is the same in every view, the
// potential view ages his talent, and the keep factor lifts his judged values once.
std::vector<STRENGTH_PLAYER> judge_strength_players(const TEAM& team, const LEAGUE& league, const PTRARRAY& players,
                                                    int32_t first_kind, int32_t last_kind)
{
    const COACH* judge = get_judging_coach(team);
    const int32_t judge_id = get_judging_coach_id(team);
    std::vector<STRENGTH_PLAYER> fit;
    for (int32_t i = 0; i < players.count; ++i)
    {
        PLAYER* p = static_cast<PLAYER*>(players.items[i]);
        if (p == nullptr)
            continue;
        // The club's own players were mostly judged by the same coach a moment before:
        // the kept judgement answers.
        judge_player_values(judge, judge_id, p, &p->team_values);
        // A reference into the player, so the changes below to judged values stay with him after
        // the call, and choose_strength sorts by them.
        PLAYER_VALUES& judged = p->team_values;
        p->was_on_active = slot_holds_id(team.active_roster, p->id) ? 1 : 0;
        // Stored once here because choose_strength compares it over and over while filling
        // positions and bench.
        p->best_position_work = p->get_best_position();
        const bool pitcher = is_pitcher(p);
        STRENGTH_PLAYER entry{p, {}};
        // Runs upwards so that potential comes last: it overwrites talent_value, and
        // judged_overall_before_adjustment ends up holding the last view rated.
        for (int32_t kind = first_kind; kind <= last_kind; ++kind)
        {
            int32_t v = 0;
            if (kind == 0)
                v = pitcher ? judged.pitching_value : judged.overall_value;
            else if (kind == 1)
                v = std::max(0, pitcher
                                    ? round_to_long(0.5 * (judged.pitching_value_talent + judged.pitching_value))
                                    : static_cast<int32_t>(judged.career_value));
            else
            {
                v = pitcher ? judged.pitching_value_talent : judged.talent_value;
                // One fortieth off for each year past 30: at 34, a talent of 1000 loses 100 and
                // counts 900.
                if (p->age > 30)
                    v -= round_to_long(v * (p->age - 30) / 40.0);
                v = std::clamp(v, 0, 2500);
                // For a pitcher too, talent_value now holds the aged pitching talent. The
                // potential order in choose_strength reads this field for everybody, so hitters
                // and pitchers are compared on one scale.
                judged.talent_value = static_cast<int16_t>(v);
            }
            p->judged_overall_before_adjustment = clamp_value(v);
            // One of the organization's own players with trade status 2 counts 70 percent, so 1000
            // adds as 700. The judged fields keep the full number, so his place in the order is
            // not affected.
            if (p->organization_id == team.team_id && p->trade_status == 2)
                v = round_to_long(0.7 * v);
            entry.value[kind] = v;
        }

        // Applied after the values were taken. In the present view the factor therefore moves a
        // player up or down the order, while what he adds to the strength is his value without it.
        const double t = compute_keep_factor(team, league, p);
        judged.overall_value = clamp_value(judged.overall_value + round_to_long(judged.overall_value * t));
        judged.offensive_value =
            clamp_value(judged.offensive_value + round_to_long(judged.offensive_value * t));
        judged.pitching_value = clamp_value(judged.pitching_value + round_to_long(judged.pitching_value * t));

        // The longer of the two absences decides. The test comes last so that injured players are
        // judged and updated as well, though they do not count.
        if (std::max<int32_t>(p->injury_left, p->injury_dl_left) <= 29)
            fit.push_back(entry);
    }
    return fit;
}

// The strength of the fit players in one view: the rotation, the bullpen, a man for each
// position, the designated hitter and the bench, each chosen best first by the view's
// value of his place.
int32_t choose_strength(const TEAM& team, const LEAGUE& league_ref, const std::vector<STRENGTH_PLAYER>& fit,
                        int32_t kind)
{
    const LEAGUE* league = &league_ref;
    std::vector<STRENGTH_ENTRY> entries;
    // Reserved for exactly what is added; the orders below keep pointers into this vector, so
    // nothing may be appended once they are made.
    entries.reserve(fit.size());
    for (const STRENGTH_PLAYER& f : fit)
        entries.push_back({f.player, f.value[strength_view(kind)], false});

    // A copy that is changed further down, when bench places move from outfield to infield.
    STRENGTH_QUOTAS q = compute_strength_quotas(team, *league);
    // The general order, used for starters, fielders and the bench; a kind other than 0 or 1 sorts
    // by talent.
    const ENTRY_ORDER main = make_order(entries,
                                        [kind](const PLAYER* p) -> int32_t
                                        {
                                            return kind == 0 ? p->team_values.overall_value
                                                             : (kind == 1 ? p->team_values.career_value
                                                                          : p->team_values.talent_value);
                                        });
    // Differs from the general order for pitchers, who are ranked here by their pitching values in
    // the present and potential views.
    const ENTRY_ORDER bullpen =
        make_order(entries,
                   [kind](const PLAYER* p) -> int32_t
                   {
                       return kind == 0 ? p->team_values.pitching_value
                                        : (kind == 1 ? p->team_values.career_value
                                                     : p->team_values.pitching_value_talent);
                   });
    const ENTRY_ORDER hitters = make_order(entries,
                                           [kind](const PLAYER* p) -> int32_t
                                           {
                                               return kind == 0 ? p->team_values.offensive_value
                                                                : (kind == 1 ? p->team_values.career_value
                                                                             : p->team_values.talent_value);
                                           });

    int64_t strength = 0;
    int32_t chosen = 0;
    FOREIGNER_COUNT foreigners;
    // The mark, the total and the foreigner count have to change together, so passes take a player
    // through this and not by hand.
    auto choose = [&](STRENGTH_ENTRY* entry)
    {
        entry->chosen = true;
        ++chosen;
        foreigners.add(team, *league, entry->player);
    };
    auto open = [&](const STRENGTH_ENTRY* entry)
    { return !entry->chosen && foreigners.admits(team, *league, entry->player); };

    int32_t taken = 0;
    // The passes run from the most particular place to the least, and whoever is taken early is
    // missing later. A starter counts 110 percent: 1000 adds 1100.
    for (STRENGTH_ENTRY* e : main)
    {
        if (taken >= q.starters)
            break;
        if (open(e) && is_pitcher(e->player) && e->player->is_starter_capable(team.league_id))
        {
            choose(e);
            ++taken;
            strength += round_to_long(1.1 * e->value);
        }
    }
    taken = 0;
    // Starter-capable pitchers left over from the rotation may land here.
    for (STRENGTH_ENTRY* e : bullpen)
    {
        if (taken >= q.relievers)
            break;
        if (open(e) && is_pitcher(e->player))
        {
            choose(e);
            // The first reliever counts 70 percent, the next two 50 and the rest 40. Six relievers
            // of 1000 add 700 + 500 + 500 + 3 × 400 = 2900.
            const double share = taken == 0 ? 0.7 : (taken < 3 ? 0.5 : 0.4);
            ++taken;
            strength += round_to_long(share * e->value);
        }
    }
    // Positions are filled in number order, so a man who could play two of them goes to the lower
    // number.
    for (int32_t position = 2; position <= 9; ++position)
    {
        int32_t filled = 0;
        for (STRENGTH_ENTRY* e : main)
        {
            if (filled >= q.position_need[position])
                break;
            PLAYER* p = e->player;
            // His best position fits at once; elsewhere he needs a fielding rating above 20. If
            // nobody qualifies, the place stays empty and adds nothing.
            if (open(e) && !is_pitcher(p) &&
                (p->best_position_work == position ||
                 p->get_fielding_rating_at(static_cast<int16_t>(position), true) > 20))
            {
                choose(e);
                // Here filled is above 0 just for the second catcher, who counts 30 percent.
                strength += filled == 0 ? e->value : round_to_long(0.3 * e->value);
                ++filled;
            }
        }
    }
    int32_t designated = 0;
    int32_t designated_outfielders = 0;
    for (STRENGTH_ENTRY* e : hitters)
    {
        if (designated >= q.position_need[0])
            break;
        if (open(e) && !is_pitcher(e->player))
        {
            choose(e);
            ++designated;
            // Remembered for the bench: a designated hitter whose best position is 7 to 9 can also
            // stand in the outfield.
            if (e->player->best_position_work >= 7 && e->player->best_position_work <= 9)
                ++designated_outfielders;
            strength += e->value / 3;
        }
    }
    // One bench place passes from outfield to infield, so the size of the bench does not change.
    if (designated_outfielders == 1 && q.bench_outfield > 0)
    {
        --q.bench_outfield;
        ++q.bench_infield;
    }
    int32_t infielders = 0;
    int32_t outfielders = 0;
    for (STRENGTH_ENTRY* e : main)
    {
        if (infielders >= q.bench_infield && outfielders >= q.bench_outfield)
            break;
        if (!open(e) || is_pitcher(e->player))
            continue;
        // The bench goes by best position alone. A man whose best is catcher gets no place in this
        // pass but may in the next.
        const int32_t best = e->player->best_position_work;
        int32_t* count = nullptr;
        if (best >= 3 && best <= 6 && infielders < q.bench_infield)
            count = &infielders;
        else if (best >= 7 && best <= 9 && outfielders < q.bench_outfield)
            count = &outfielders;
        if (count != nullptr)
        {
            choose(e);
            ++*count;
            strength += e->value / 4;
        }
    }
    // Fills what is still short of the total, for example when a position found nobody. It asks
    // just whether a player is already chosen, not what he plays.
    for (STRENGTH_ENTRY* e : main)
    {
        if (chosen >= q.total)
            break;
        if (!e->chosen)
        {
            choose(e);
            strength += e->value / 4;
        }
    }
    // Summed in 64 bits and brought into range here; a negative sum counts as no strength.
    return static_cast<int32_t>(std::clamp<int64_t>(strength, 0, std::numeric_limits<int32_t>::max()));
}
} // namespace team_strength_impl

// A null list means the team's own player_list. Not a mere query: judging rewrites team_values and
// working fields of the listed players.
int32_t TEAM::compute_team_strength(PTRARRAY* list, int32_t kind)
{
    LEAGUE* league = find_team_league(*this);
    if (league == nullptr)
        return 0;
    const PTRARRAY& players = list != nullptr ? *list : player_list;
    // Passing the same view as first and last has the players rated in that view alone.
    const int32_t view = strength_view(kind);
    return choose_strength(*this, *league, judge_strength_players(*this, *league, players, view, view), kind);
}

// Results are indexed by view: present, career, potential. Without a league all three are 0.
std::array<int32_t, 3> TEAM::compute_team_strengths(PTRARRAY* list)
{
    LEAGUE* league = find_team_league(*this);
    if (league == nullptr)
        return {};
    const PTRARRAY& players = list != nullptr ? *list : player_list;
    // Every player is judged once for the three views, not once for each.
    const std::vector<STRENGTH_PLAYER> fit = judge_strength_players(*this, *league, players, 0, 2);
    // Sharing the judged players works because choose_strength keeps its marks in entries of its
    // own and leaves the players unchanged.
    return {choose_strength(*this, *league, fit, 0), choose_strength(*this, *league, fit, 1),
            choose_strength(*this, *league, fit, 2)};
}

// Ratings run from -3, far below the league's level, to 3, far above. Entries that are not rated
// keep the value a fresh TEAM_NEEDS gives them.
void TEAM::rate_position_needs(TEAM_NEEDS* needs)
{
    if (needs == nullptr)
        return;
    *needs = TEAM_NEEDS{};
    // May be null; it is tested only after the sums, as the league's averages are first needed
    // there.
    LEAGUE* league = find_team_league(*this);
    PLAYER_LIST players = get_slot_players(active_roster);
    judge_own_values(players);

    int32_t slots[TEAM_NEEDS_ENTRIES] = {};
    int64_t sums[TEAM_NEEDS_ENTRIES] = {};
    for (int32_t k = 2; k <= 10; ++k)
        slots[k] = 1;
    // Entry 11 is the rotation, 12 the bullpen and 13 the closer. A stored rotation size above six
    // counts as six.
    slots[11] = std::min<int32_t>(pitching_staff.rotation_size, 6);
    slots[12] = 5;
    slots[13] = 1;
    int32_t used[TEAM_NEEDS_ENTRIES] = {};

    PLAYER_LIST fielders;
    PLAYER_LIST pitchers;
    for (PLAYER* p : players)
        (is_pitcher(p) ? pitchers : fielders).push_back(p);
    sort_best_first(&fielders, [](const PLAYER* p) { return p->values.overall_value; });
    for (PLAYER* p : fielders)
    {
        const int32_t k = p->position;
        // The list is sorted best first, so the place goes to the best man listed at that position
        // and others there are passed over.
        if (k >= 2 && k <= 10 && used[k] < slots[k])
        {
            ++used[k];
            sums[k] += p->values.overall_value;
        }
    }
    sort_best_first(&pitchers, [](const PLAYER* p) { return p->values.pitching_value; });
    for (PLAYER* p : pitchers)
    {
        // Rotation first, then the closer, then the bullpen: the best pitcher not taken for the
        // rotation becomes the closer. Anyone beyond those places adds nothing.
        if (p->is_starter_capable(league_id) && used[11] < slots[11])
        {
            ++used[11];
            sums[11] += p->values.overall_value;
        }
        else if (used[13] < slots[13])
        {
            ++used[13];
            sums[13] += p->values.pitching_value;
        }
        else if (used[12] < slots[12])
        {
            ++used[12];
            sums[12] += p->values.pitching_value;
        }
    }
    if (league == nullptr)
        return;

    struct BANDS
    {
        double low3, low2, low1, high3, high2, high1;
    };
    // With a league level of 1000, an average under 700 rates -3, under 850 -2, under 950 -1; over
    // 1050 gives 1, over 1150 gives 2, over 1250 gives 3.
    constexpr BANDS positions{0.7, 0.85, 0.95, 1.25, 1.15, 1.05};
    // Narrower bands: at a level of 1000, 890 already rates -3 here, where a position would get
    // -1.
    constexpr BANDS staff{0.9, 0.93, 0.98, 1.15, 1.08, 1.03};
    for (int32_t k = 2; k <= 13; ++k)
    {
        // The designated hitter is not rated, and a rotation of no places has nothing to rate.
        if (k == 10 || slots[k] == 0)
            continue;
        // Divided by the places, not by the men found, so a gap pulls the average down: four
        // starters of 1000 in a rotation of five give 800. Skipping empty quotas above prevents a
        // division by zero.
        const int32_t a = round_to_long(static_cast<double>(sums[k]) / slots[k]);
        // Each place is measured against its own level; the bullpen and the closer too.
        const int32_t v = league->position_value_avg[k];
        const BANDS& b = k == 11 || k == 12 ? staff : positions;
        int16_t rating = 0;
        // The widest band is tested first on either side; in another order a very low average
        // would stop at -1.
        if (a < round_to_long(b.low3 * v))
            rating = -3;
        else if (a < round_to_long(b.low2 * v))
            rating = -2;
        else if (a < round_to_long(b.low1 * v))
            rating = -1;
        else if (a > round_to_long(b.high3 * v))
            rating = 3;
        else if (a > round_to_long(b.high2 * v))
            rating = 2;
        else if (a > round_to_long(b.high1 * v))
            rating = 1;
        needs->ratings[k] = rating;
    }
}

// Adds the values of the active roster, in full while a player's place has room and by half beyond
// that. It uses the players' own values, not a coach's view.
int32_t TEAM::compute_roster_strength()
{
    PLAYER_LIST players = get_slot_players(active_roster);
    judge_own_values(players);
    int32_t quota[TEAM_NEEDS_ENTRIES] = {};
    for (int32_t k = 1; k <= 10; ++k)
        quota[k] = 1;
    // One less than the rotation, but at least one: with a rotation of five, the fifth starter
    // already counts half.
    quota[11] = std::max(1, pitching_staff.rotation_size - 1);
    quota[12] = 4;
    quota[13] = 1;

    PLAYER_LIST fielders;
    PLAYER_LIST pitchers;
    for (PLAYER* p : players)
        (is_pitcher(p) ? pitchers : fielders).push_back(p);
    int64_t sum = 0;
    auto add = [&](int32_t index, int32_t value)
    {
        // The range is checked before quota is read, so a role outside the table simply falls to
        // the half share.
        if (index >= 0 && index < TEAM_NEEDS_ENTRIES && quota[index] > 0)
        {
            --quota[index];
            sum += value;
        }
        else
            sum += value / 2;
    };
    sort_best_first(&fielders, [](const PLAYER* p) { return p->values.overall_value; });
    for (PLAYER* p : fielders)
        add(p->position, p->values.overall_value);
    sort_best_first(&pitchers, [](const PLAYER* p) { return p->values.pitching_value; });
    // Endurance of 100 or more makes a pitcher a starter whatever his role says; the others use
    // their role as the index.
    for (PLAYER* p : pitchers)
        add(p->pitching_ratings_misc.endurance >= 100 ? 11 : p->role, p->values.pitching_value);
    return static_cast<int32_t>(sum);
}

void TEAM::fill_protection_list()
{
    LEAGUE* league = find_team_league(*this);
    if (league == nullptr)
        return;
    const int32_t c = league->rules_protected_players;
    // Any of the three leaves the existing marks untouched, so a list already submitted is not
    // rebuilt.
    if (protection_list_required != 0 || c == 0 || protection_list_submitted != 0)
        return;
    // Must run before the list is copied below, since it refreshes player_list for the whole
    // organization.
    build_organization_player_list();
    PLAYER_LIST players = get_listed_players(player_list);
    // Old marks have to go first: the passes skip marked players without counting them, which
    // would leave the list with too many names.
    for (PLAYER* p : players)
        p->draft_protected = 0;
    calculate_player_values(human_team != 0 ? manager : general_manager, &player_list, false);

    // A quarter goes to the young and the rest is split. With c = 15: 3 young, 6 hitters, 3
    // starters and 3 relievers.
    const int32_t young = c / 4;
    const int32_t rest = c - young;
    int32_t hitters = rest / 2;
    const int32_t pitchers = rest - hitters;
    int32_t relievers = pitchers / 2;
    int32_t starters = pitchers - relievers;
    // With c = 1 the halves round down to no hitter. The extra place cannot overfill the list,
    // because the passes stop at c.
    if (hitters == 0)
        hitters = 1;
    // Takes off one place, not everything above four. With c = 40, 15 hitters, 8 starters and 7
    // relievers become 17, 7 and 6.
    if (starters > 4)
    {
        --starters;
        ++hitters;
    }
    if (relievers > 4)
    {
        --relievers;
        ++hitters;
    }

    // Shared by the passes, so the limit c holds for all of them together.
    int32_t chosen = 0;
    // Marks up to places players who satisfy fits, best by key first. A player marked in an
    // earlier pass is skipped and does not use up a place.
    auto pass = [&](auto key, auto fits, int32_t places)
    {
        PLAYER_LIST order = players;
        sort_best_first(&order, key);
        for (PLAYER* p : order)
        {
            if (chosen >= c || places <= 0)
                return;
            if (p->draft_protected == 0 && fits(p) && p->is_eligible_in_league(league))
            {
                p->draft_protected = 1;
                ++chosen;
                --places;
            }
        }
    };
    auto by_overall = [](const PLAYER* p) { return p->team_values.overall_value; };
    auto by_pitching = [](const PLAYER* p) { return p->team_values.pitching_value; };
    auto by_talent = [](const PLAYER* p) { return p->team_values.talent_value; };
    pass(
        by_overall, [](const PLAYER* p) { return p->position >= 2; }, hitters);
    pass(
        by_pitching, [](const PLAYER* p) { return is_pitcher(p) && p->role == 11; }, starters);
    pass(
        by_pitching, [](const PLAYER* p) { return is_pitcher(p) && (p->role == 12 || p->role == 13); },
        relievers);
    // Young players of any position, ranked by talent instead of present value.
    pass(
        by_talent, [](const PLAYER* p) { return p->age <= 25; }, young);
    // Fills what the earlier passes left open. The c places are just an upper bound, since chosen
    // stops the pass first if anyone was marked before.
    pass(
        by_overall, [](const PLAYER*) { return true; }, c);
    // A computer team's list is final at once. A human team's stays open, so calling again
    // rebuilds the marks.
    if (human_team == 0)
        protection_list_submitted = 1;
}

double TEAM::get_average_age()
{
    PLAYER_LIST players = get_slot_players(active_roster);
    append_slot_players(disabled_list, &players);
    // An empty list would otherwise divide by zero at the end.
    if (players.empty() || db == nullptr || db->world == nullptr)
        return 0.0;
    const CALENDAR_DATE& today = db->world->date;
    double total = 0.0;
    for (const PLAYER* p : players)
        total += p->age + p->date_of_birth.days_until(today) / 365.0;
    return total / static_cast<double>(players.size());
}

namespace team_strength_impl
{
// A strategy setting by the first threshold the value lies above, highest first; a
// value at or below every threshold leaves the setting alone.
struct STRATEGY_STEP
{
    // Strictly above: a stealing value of exactly 80 misses the first step and gets setting 4,
    // while 81 gets 5.
    int32_t above;
    int32_t setting;
};
constexpr STRATEGY_STEP HISTORICAL_STEALING_STEPS[] = {{80, 5}, {65, 4}, {55, 3}, {50, 2}, {45, 1}};
// Must stay in falling order, for the first match ends the search: 205 gives 3, and 170 or less
// changes nothing.
constexpr STRATEGY_STEP RUNNING_STEPS[] = {{220, 4}, {200, 3}, {190, 2}, {170, 1}};

template <size_t N> void apply_step(const STRATEGY_STEP (&steps)[N], int32_t value, int32_t* setting)
{
    for (const STRATEGY_STEP& step : steps)
        if (value > step.above)
        {
            *setting = step.setting;
            // Without leaving here, later and lower steps would overwrite the setting.
            return;
        }
}
} // namespace team_strength_impl

void TEAM::set_player_running_strategies()
{
    const LEAGUE* league = find_rules_league(*this);
    if (league == nullptr)
        return;
    if (db == nullptr)
        return;
    // Straight from the slots: no list is built for a walk that only sets each player.
    for (int32_t id : active_roster)
    {
        // Id 0 marks an empty slot, and an id without a player is skipped as well.
        PLAYER* p = id != 0 ? db->get_player(id) : nullptr;
        if (p == nullptr)
            continue;
        const int32_t stealing = p->values.stealing_value;
        if (league->historical_league)
        {
            apply_step(HISTORICAL_STEALING_STEPS, stealing, &p->strategy_stealing);
            // Values from 1 to 45 match neither a step nor this test, so the former setting stays.
            if (stealing <= 0)
                p->strategy_stealing = -2;
            // The same bound as the lowest step, so the player overrides the team exactly when a
            // step has given him a setting. The flag is not cleared here when his value drops.
            if (stealing > 45)
                p->strategy_override_team = 1;
        }
        // Elsewhere the computer gives nobody a green light of his own: the decision to run
        // already weighs the runner's speed and stealing, the league's attempts are held to
        // its year by the era's modifier, and a lift for the fastest (kept for good once
        // given) only moves the league's steals to its leaders.
        apply_step(RUNNING_STEPS, p->values.running_value, &p->strategy_running);
    }
}

// Returns the player id in the rotation slot expected to start that many days from today, or 0 for
// a negative day or an empty rotation.
int32_t TEAM::get_probable_starter(int32_t days_ahead)
{
    // A rotation of no places has no starter; a stored size past the six slots counts
    // as six and a next starter outside the rotation as its first slot.
    const int32_t size = std::min<int32_t>(pitching_staff.rotation_size, 6);
    if (size <= 0 || days_ahead < 0)
        return 0;
    int32_t next = pitching_staff.next_starter;
    if (next < 1 || next > size)
        next = 1;
    // Today's starter needs no calendar, so he is known even without a database; later days
    // without one give 0.
    if (days_ahead == 0 || db == nullptr || db->world == nullptr)
        return days_ahead == 0 ? pitching_staff.rotation[next - 1] : 0;

    const WORLD& world = *db->world;
    CALENDAR_DATE date = world.date;
    if (pitching_staff.rotation_mode != 0)
    {
        for (int32_t day = 0; day < days_ahead; ++day)
        {
            // In this mode the turn passes on game days alone and injuries are ignored. After slot
            // 5 of 5 comes 5 % 5 + 1 = 1.
            if (world.team_has_game_on_date(team_id, date))
                next = next % size + 1;
            date.add_days(1);
        }
        return pitching_staff.rotation[next - 1];
    }

    // Pitches thrown per slot over six days, on a copy so the players' fatigue is not touched.
    // Entry 5 is the current day and lower entries lie further back.
    int32_t pitches[6][6] = {};
    bool available[6] = {};
    for (int32_t slot = 0; slot < size; ++slot)
    {
        const int32_t id = pitching_staff.rotation[slot];
        const PLAYER* p = id != 0 ? db->get_player(id) : nullptr;
        // A day-to-day injury does not keep a pitcher out, while an empty slot does.
        available[slot] = p != nullptr && (p->injury_is_injured == 0 || p->injury_dtd_injury != 0);
        if (available[slot])
            for (int32_t k = 0; k < 6; ++k)
                pitches[slot][k] = p->fatigue_pitches[k];
    }
    // Indexed by rotation size: the first entry that must be free of pitches. Size 5 looks at
    // entries 1 to 4, four days of rest; size 3 at entries 3 and 4, two days. For size 1 the range
    // is empty, so he is always rested.
    constexpr int32_t first_rest_entry[] = {1, 5, 4, 3, 2, 1, 1};
    const int32_t f = first_rest_entry[size];
    for (int32_t day = 0; day < days_ahead; ++day)
    {
        // The supposed start is booked before the shift below, which makes it yesterday's work
        // when the next starter is sought.
        if (world.team_has_game_on_date(team_id, date))
            pitches[next - 1][5] = 100;
        for (int32_t slot = 0; slot < size; ++slot)
            if (available[slot])
            {
                // Moves the days back by one, and the oldest drops out. A start booked in entry 5
                // reaches entry 0 after five shifts, where a rotation of five no longer counts it.
                for (int32_t k = 0; k < 5; ++k)
                    pitches[slot][k] = pitches[slot][k + 1];
                pitches[slot][5] = 0;
            }
        for (int32_t slot = 0; slot < size; ++slot)
        {
            if (!available[slot])
                continue;
            int32_t recent = 0;
            for (int32_t k = f; k <= 4; ++k)
                recent += pitches[slot][k];
            if (recent == 0)
            {
                // The first rested slot in rotation order gets the start, not the one rested
                // longest. If none is rested, next keeps its value.
                next = slot + 1;
                break;
            }
        }
        date.add_days(1);
    }
    return pitching_staff.rotation[next - 1];
}
