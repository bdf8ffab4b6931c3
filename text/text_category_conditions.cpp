// The usage, chance and exclusion checks and the condition table of a text.
#include "platform/app_hooks.h"
#include "model/database/database.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "text/text_category.h"
#include "text/text_game_hooks.h"
#include "text/text_object.h"
#include "util/random_numbers.h"
#include "util/rating_scales.h"

namespace text_conditions_impl
{
// The bool results of the checks are returned as int8_t, so these two must stay 0 and 1: a true
// from at_least() has to equal CONDITION_HOLDS. UNKNOWN differs from FAILS because it sends
// check_condition() on to the next group.
constexpr int8_t CONDITION_FAILS = 0;
constexpr int8_t CONDITION_HOLDS = 1;
constexpr int8_t CONDITION_UNKNOWN = -1;

bool any_used(const PTRARRAY& list, bool x1)
{
    for (int32_t i = 0; i < list.count; ++i)
    {
        const auto* t = static_cast<const TEXT_OBJECT*>(list.items[i]);
        if (x1 ? t->used_x1 : t->used_x2)
            return true;
    }
    return false;
}

// Personality classes 0..5 of the 1..200 values.
int32_t rating_class(uint8_t value)
{
    // The scaled value is rounded and then divided, cutting the fraction off: 36 gives 39.6,
    // rounded to 40 and class 1, while 200 gives 220 and class 5.
    return round_to_long(value * 1.1) / 40;
}

int32_t loyalty_class(uint8_t value)
{
    // Here the quotient itself is rounded, so the steps lie elsewhere than in rating_class(): 30
    // gives 0.75 and class 1, where rating_class() gets 33 / 40 and class 0.
    return round_to_long(value / 40.0);
}

bool at_least(double x, double v)
{
    return x >= v;
}

bool at_most(double x, double v)
{
    return x <= v;
}

// A flag rule: v = 1 asks for the state, v = 0 for its absence, other values fail.
bool flag_matches(bool state, double v)
{
    if (v == 1.0)
        return state;
    if (v == 0.0)
        return !state;
    return false;
}


LEAGUE* league_of(const PERSON* person)
{
    // Null without a database, so callers must test the result; the person itself must not be
    // null.
    return db ? db->get_league(person->league_id) : nullptr;
}

int32_t days_until_season_start(const LEAGUE* league)
{
    if (!db || !db->world)
        return 0;
    return league->start_date.get_days_since(db->world->date);
}

// Conditions on the person (7..38, 63..66, 72, 74..76); -1 for an id that is not one.
int8_t check_person_condition(int32_t id, double v, const PERSON* p)
{
    // This list must match the cases of the two switches below. An id missing here comes back as
    // unknown and never reaches its case; 24, for example, goes on to check_offer_condition().
    const bool person_condition = (id >= 7 && id <= 23) || (id >= 27 && id <= 38) || (id >= 63 && id <= 66) ||
                                  id == 72 || id == 74 || id == 75 || id == 76;
    if (!person_condition)
        return CONDITION_UNKNOWN;
    if (!p)
        return CONDITION_FAILS;
    switch (id)
    {
    case 7: return at_least(p->age, v);
    case 8: return at_most(p->age, v);
    case 27: return at_least(rating_class(p->personality_leader), v);
    case 28: return at_most(rating_class(p->personality_leader), v);
    case 29: return at_least(rating_class(p->personality_greed), v);
    case 30: return at_most(rating_class(p->personality_greed), v);
    case 31: return at_least(loyalty_class(p->personality_loyalty), v);
    case 32: return at_most(loyalty_class(p->personality_loyalty), v);
    case 33: return at_least(rating_class(p->personality_play_for_winner), v);
    case 34: return at_most(rating_class(p->personality_play_for_winner), v);
    case 35: return at_most(rating_class(p->personality_intelligence), v);
    case 36: return at_least(rating_class(p->personality_intelligence), v);
    case 37: return at_most(rating_class(p->personality_work_ethic), v);
    case 38: return at_least(rating_class(p->personality_work_ethic), v);
    case 74: return p->bats == v;
    case 75: return p->throws == v;
    default: break;
    }
    // The rest read the person as a player.
    const PLAYER* pl = get_player_of(p);
    if (!pl)
        return CONDITION_FAILS;
    switch (id)
    {
    case 9: return at_least(pl->mlb_service_years, v);
    case 10: return at_most(pl->mlb_service_years, v);
    // Any non-zero v is turned into 1 first, so a value such as 2 asks for the state here instead
    // of failing.
    case 11: return flag_matches(pl->becomes_free_agent_after_contract(), v != 0.0 ? 1.0 : 0.0);
    case 12:
    case 13:
    case 14:
    {
        const LEAGUE* league = league_of(p);
        const int32_t year = league ? league->season_year : (db && db->world ? db->world->date.get_year() : 0);
        // A performance of 30 becomes 3.75 and so score 4, which the three ids test for equal, at
        // least and at most.
        const int32_t score =
            round_to_long(const_cast<PLAYER*>(pl)->calculate_season_performance(year, 0) * 0.125);
        return id == 12 ? score == v : (id == 13 ? at_least(score, v) : at_most(score, v));
    }
    case 15:
    case 16:
    case 17:
    {
        // Ability grades are computed on demand and cached by the player.
        const int32_t ability = const_cast<PLAYER*>(pl)->get_ability_class();
        return id == 15 ? ability == v : (id == 16 ? at_least(ability, v) : at_most(ability, v));
    }
    case 18:
    case 19:
    {
        const int32_t velocity = pl->pitching_ratings_misc.velocity;
        // The size of v picks the scale: up to 20 it is compared with the raw rating, above that
        // with miles per hour less one. With v = 95, a pitcher at 96 mph gives x = 95 and passes
        // id 18; one at 95 gives 94 and fails.
        const double x = v <= 20.0 ? velocity : get_velocity_mph(velocity) - 1;
        return id == 18 ? at_least(x, v) : at_most(x, v);
    }
    case 20: return at_least(pl->running_ratings.speed, v);
    case 21: return at_most(pl->running_ratings.speed, v);
    case 22: return at_least(pl->batting_ratings_overall.power, v);
    case 23: return at_most(pl->batting_ratings_overall.power, v);
    case 63: return pl->injury_dtd_injury == static_cast<uint8_t>(static_cast<int32_t>(v));
    case 64: return at_least(pl->injury_left, v);
    case 65:
    {
        const LEAGUE* league = league_of(p);
        if (!league || league->league_state > 3)
            return CONDITION_FAILS;
        // The injury must last more than 28 days beyond the season start: with 10 days to go, an
        // injury_left of 38 fails and 39 goes on to the team test.
        if (days_until_season_start(league) + 28 >= pl->injury_left)
            return CONDITION_FAILS;
        // db needs no test here, since league_of() yields a league only when there is a database.
        const TEAM* team = db->get_team(p->team_id);
        return team && team->record.pos == 1;
    }
    case 66:
    {
        const LEAGUE* league = league_of(p);
        // No 28 days are added here and the team's place doesn't matter: with 10 days to go, an
        // injury_left of 11 is enough.
        return league && league->league_state <= 2 && days_until_season_start(league) < pl->injury_left;
    }
    case 72: return pl->position == v;
    case 76:
    {
        // A free agent fails for v = 0 as well as v = 1, so the two values aren't opposites for
        // him.
        if (p->free_agent)
            return CONDITION_FAILS;
        const LEAGUE* league = league_of(p);
        if (!league)
            return CONDITION_FAILS;
        return static_cast<uint8_t>(static_cast<int32_t>(v)) == (league->parent_league_id == 0 ? 1 : 0);
    }
    default:
        return CONDITION_FAILS;
    }
}

int8_t check_offer_condition(int32_t id, double v, const CONTRACT_OFFER* o)
{
    if (!(id >= 24 && id <= 26) && id != 39 && id != 40)
        return CONDITION_UNKNOWN;
    if (!o)
        return CONDITION_FAILS;
    switch (id)
    {
    case 24: return v != 0.0 ? o->offer_kind != 0 : o->offer_kind == 0;
    case 25: return at_least(o->get_years(), v);
    case 26:
        // The years are tested first to keep zero out of the division; such an offer fails for
        // every v. A total of 12,000,000 over 3 years is compared as 4,000,000.
        return o->get_years() > 0 && at_least(o->get_total_value() / o->get_years(), v);
    case 39: return o->reply_salary_verdict == v;
    default: return o->reply_length_wish == v;
    }
}

int32_t pitch_height_band(int32_t row)
{
    return row <= 2 ? 0 : (row <= 5 ? 1 : 2);
}

// Conditions on the game (43..62, 68..71, 73). Without a game the conditions that
// describe a ball or pitch are passed over; counts and bases fail.
int8_t check_game_condition(int32_t id, double v, const void* game, const TEAM* team)
{
    const bool game_condition = (id >= 43 && id <= 62) || (id >= 68 && id <= 71) || id == 73;
    if (!game_condition)
        return CONDITION_UNKNOWN;
    TEXT_GAME_FACTS g;
    if (!game || !text_game_hooks().read_game(game, g))
    {
        // Of the game ids only 44..54 fail without facts. The exact balls, strikes and outs of 60,
        // 61 and 69 hold, so a text with such a rule can still be chosen.
        const bool passed_over = id == 43 || (id >= 55 && id <= 62) || (id >= 68 && id <= 71) || id == 73;
        return passed_over ? CONDITION_HOLDS : CONDITION_FAILS;
    }
    const bool* on = g.runner_on;
    switch (id)
    {
    case 43: return !g.has_current_pitch || g.pitch_type == v;
    case 44: return flag_matches(g.strikes - g.balls >= 2, v);
    case 45: return flag_matches(g.balls - g.strikes >= 2 && g.strikes <= 1, v);
    case 46: return flag_matches(g.balls == 3 && g.strikes == 2, v);
    // Ids 47 to 54 cover the eight ways three bases can be filled, so with v = 1 exactly one of
    // them holds at a time.
    case 47: return flag_matches(on[0] && on[1] && on[2], v);
    case 48: return flag_matches(on[0] && !on[1] && !on[2], v);
    case 49: return flag_matches(on[0] && on[1] && !on[2], v);
    case 50: return flag_matches(on[0] && !on[1] && on[2], v);
    case 51: return flag_matches(!on[0] && on[1] && !on[2], v);
    case 52: return flag_matches(!on[0] && on[1] && on[2], v);
    case 53: return flag_matches(!on[0] && !on[1] && on[2], v);
    case 54: return flag_matches(!on[0] && !on[1] && !on[2], v);
    case 55: return g.ball_depth == v;
    case 56: return g.range_class == v;
    case 57:
        // Below 10, v names one position; 10 takes positions up to 6 and 11 those from 7. Other
        // values, such as 12, fail.
        if (v < 10.0)
            return g.fielder == v;
        if (v == 10.0)
            return g.fielder <= 6;
        if (v == 11.0)
            return g.fielder >= 7;
        return CONDITION_FAILS;
    case 58: return g.ball_sector == v;
    // The stored lane is one higher than the rule's value: lane 3 matches v = 2.
    case 59: return g.infield_lane - 1 == v;
    case 60: return g.balls == v;
    case 61: return g.strikes == v;
    case 62:
    {
        if (!team)
            return CONDITION_FAILS;
        // Every team that isn't the home side counts as the visitors. A tie isn't a lead, so at
        // 3-3 v = 0 holds and v = 1 fails.
        const int32_t side = team->team_id == g.home_team_id ? 1 : 0;
        return flag_matches(g.runs[side] > g.runs[1 - side], v);
    }
    case 68: return (g.series_sweep_pending ? 1.0 : 0.0) == v;
    case 69: return g.outs == v;
    case 70: return !g.has_current_pitch || pitch_height_band(g.pitch_row) == v;
    case 71: return g.play_code == v;
    // Id 73 ignores v and holds with fewer than two outs.
    default: return g.outs <= 1;
    }
}
}  // namespace text_conditions_impl

bool TEXT_CATEGORY::check_condition(int32_t condition_id, double value)
{
    using namespace text_conditions_impl;
    int8_t result = check_person_condition(condition_id, value, get_person_object());
    if (result == CONDITION_UNKNOWN)
        result = check_offer_condition(condition_id, value, get_contract_offer_object());
    if (result == CONDITION_UNKNOWN)
        result = check_game_condition(condition_id, value, get_game_object(), get_team_object());
    if (result == CONDITION_UNKNOWN)
    {
        // Ids in no group, such as 41, 42 or 67, end here, and the text that carries one is
        // rejected.
        error_msgbox("TEXT_CATEGORY::check_conditions() - unknown condition-id!");
        return false;
    }
    return result == CONDITION_HOLDS;
}

bool TEXT_CATEGORY::check_conditions(TEXT_OBJECT* t)
{
    using namespace text_conditions_impl;
    if ((t->only_once_per_x1 && t->used_x1) || (t->only_once_per_x2 && t->used_x2) || !t->enabled)
        return false;
    // A negative usage_chance means no chance test. Otherwise it is run anew on each call, so a
    // text may be refused now and pass the next time.
    if (t->usage_chance >= 0 && !check_percent_chance(t->usage_chance))
        return false;
    // produce_text() sets the used flags of the listed texts, so using one of them blocks this
    // text until that flag is cleared.
    if (any_used(t->exclusions_x1, true) || any_used(t->exclusions_x2, false))
        return false;
    // The first failure ends the loop; a text without conditions passes.
    for (int32_t i = 0; i < t->conditions.count; ++i)
    {
        const TEXT_CONDITION* condition = t->get_condition(i);
        if (!check_condition(condition->id, condition->value))
            return false;
    }
    return true;
}
