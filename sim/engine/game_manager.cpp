// The computer manager's batting decision for the coming pitch: a chain of independent
// tests in a fixed order (the forced send on a full count with two outs, the hit and
// run, one steal, the forced send on a full count, the bunts); the first that succeeds
// decides. Everything here is arithmetic on the values at hand: it runs every pitch.
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "sim/engine/game.h"
#include "sim/engine/game_decisions.h"
#include "sim/engine/game_manager_helpers.h"
#include "sim/engine/game_manager_quick_answers.h"
#include "sim/engine/play_chance.h"
#include "sim/engine/steal_speed_bonus.h"
#include "util/random_numbers.h"

namespace game_manager_impl
{
using namespace game_manager_quick_answers;
using namespace game_manager_helpers;

// What every test of the chain reads, gathered once; every field but the row is set
// before the first test, so none is cleared first.
struct BATTING_SITUATION
{
    const GAME* game;
    const LEAGUE* league;
    mutable const SITUATION_STRATEGY* cached_row = nullptr;
    const PLAYER* batter;
    const PLAYER* runner[3];
    int32_t inning;
    int32_t deficit; // the other side's runs minus the batting side's
    int32_t spot;
    int32_t runners;

    bool on(int32_t base) const { return runner[base] != nullptr; }
    bool heart_of_order() const { return spot >= 2 && spot <= 4; } // third to fifth in the order
    // The batter's lineup entry is the pitcher's: read where the bunts need it.
    bool batter_is_pitcher() const
    {
        return get_entry_position(game, game->batting_side, spot) == POSITION_PITCHER;
    }
    // The runs between the sides, whoever leads, and the batter's contact and avoiding
    // strikeouts above the league's: worked out where a test reaches them, which most
    // pitches do not.
    int32_t margin() const { return deficit < 0 ? -deficit : deficit; }
    bool good_contact() const
    {
        return batter->batting_ratings_overall.contact + batter->batting_ratings_overall.strikeouts >
               league->avg_rating_contact + league->avg_rating_strikeouts;
    }
    // The club's strategy row, looked up the first time a test needs it with the inning
    // and the score already at hand.
    const SITUATION_STRATEGY& row() const
    {
        if (cached_row == nullptr)
            cached_row = &get_strategy_row(game, game->batting_side, inning, -deficit);
        return *cached_row;
    }
    bool count_is(int32_t b, int32_t s) const { return game->balls == b && game->strikes == s; }
};

// The share for second by the runner's speed rating (a byte), weighed on most pitches
// with first taken and second open: looked up rather than sent through the tests.
struct SPEED_BONUSES
{
    double by_speed[256];
};
constexpr SPEED_BONUSES speed_bonuses_to_second = []
{
    SPEED_BONUSES bonuses{};
    for (int32_t speed = 0; speed < 256; ++speed)
        bonuses.by_speed[speed] = get_steal_speed_bonus(speed, false);
    return bonuses;
}();

int32_t get_stealing_value(const BATTING_SITUATION& s, const PLAYER* runner)
{
    return get_strategy_value(runner, runner->strategy_stealing, s.row().stealing);
}

// The runner's stealing value for the steals of second and third: late and behind by one
// to three runs, a runner without the green light stays put.
[[gnu::always_inline]] inline int32_t get_late_stealing_value(const BATTING_SITUATION& s, const PLAYER* runner)
{
    const int32_t v = get_stealing_value(s, runner);
    return s.deficit >= 1 && s.deficit <= 3 && s.inning >= 8 && v <= 3 ? -5 : v;
}

[[gnu::always_inline]] inline int32_t get_catcher_arm(const BATTING_SITUATION& s)
{
    const TEAM* fielding = s.game->teams[s.game->fielding_side];
    const PLAYER* catcher = fielding != nullptr ? fielding->game_position_player[POSITION_CATCHER] : nullptr;
    return catcher != nullptr ? catcher->fielding_ratings.catcher_arm : 0;
}

// Inline in the chain, like the other short tests: it runs on every pitch with a runner
// on, and the bases rule it out on most of them before the count is read.
[[gnu::always_inline]] inline int32_t try_hit_and_run(const BATTING_SITUATION& s)
{
    const GAME* g = s.game;
    if (!s.on(0) || s.on(1) || s.on(2) || g->outs >= 2)
        return 0;
    const bool count_ok = s.count_is(0, 0) || s.count_is(0, 1) || s.count_is(1, 0) || s.count_is(1, 1) ||
                          s.count_is(2, 1);
    if (!count_ok)
        return 0;
    int32_t base = 5000;
    int32_t divisor = 1;
    if (s.margin() <= 1 && s.inning >= 7)
    {
        base = 500;
        divisor = 10;
    }
    const PLAYER* batter = s.batter;
    const PLAYER* runner = s.runner[0];
    const bool suited = s.good_contact() && runner->running_ratings.stealing > 50 &&
                        runner->running_ratings.speed + runner->running_ratings.stealing <= 279 &&
                        batter->batting_ratings_overall.power < s.league->avg_rating_power &&
                        (!s.heart_of_order() || batter->strategy_hit_run > 0);
    if (!suited)
        return 0;
    if (!batter->strategy_override_team)
        base += s.row().hit_run * 1000 / divisor;
    const int32_t sum = s.league->strategy_hit_and_run * 2500 / divisor + batter->strategy_hit_run * 1000 / divisor + base;
    const int32_t value = round_play_value(sum / 200.0 * (200 - batter->running_ratings.speed));
    return value >= 1 && check_chance_at_par(20000, value) ? BATTING_HIT_AND_RUN : 0;
}

// The steals' tests that end in no draw are asked before the club's row and the catcher
// are read: the order of tests that all answer 0 changes no answer.
int32_t try_steal_second(const BATTING_SITUATION& s)
{
    const GAME* g = s.game;
    const PLAYER* runner = s.runner[0];
    if (s.count_is(3, 0))
        return 0;
    if ((s.deficit >= (s.on(2) ? 3 : 2) && s.inning >= 8) || runner->strategy_stealing < -4)
        return 0;
    const int32_t speed = runner->running_ratings.speed;
    // A slow pitcher on first, or a slow runner with two strikes, has a weight of nothing,
    // which draws nothing: known before the weight is worked out.
    if ((runner->position == POSITION_PITCHER && speed < 100) || (g->strikes >= 2 && speed < 80))
        return 0;
    const int32_t v = get_late_stealing_value(s, runner);
    if (v < -4)
        return 0;
    const int32_t arm = get_catcher_arm(s);
    int32_t w = 2 * runner->running_ratings.stealing + 150 - arm;
    if (arm > 150)
        w -= 2 * (arm - 150);
    if (speed > 200)
        w += speed - 200;

    // The slow pitcher and the slow runner with two strikes, whose weight is nothing,
    // returned above.
    double m = v * 0.15 + 1.0 + speed_bonuses_to_second.by_speed[speed];
    m *= s.league->strategy_stealing * 0.3 + 1.0;
    const RUNNING_COUNT_FACTORS factors = get_running_count_factors(g->balls, g->strikes, g->outs);
    m *= factors.count;
    m *= factors.outs;
    const int32_t chance = round_play_value(m * s.league->league_totals_mod_sb_attempts * w);
    if (!check_chance_at_par(3500, chance))
        return 0;
    if (s.on(2))
        return g->strikes == 2 ? BATTING_SEND_FORCED : BATTING_STEAL_SECOND;
    if (g->strikes == 2)
        return BATTING_RUN_AND_HIT;
    if (s.good_contact() && draw_play_number(10) == 1)
        return BATTING_RUN_AND_HIT;
    return BATTING_STEAL_SECOND;
}

int32_t try_steal_third(const BATTING_SITUATION& s)
{
    const GAME* g = s.game;
    const PLAYER* runner = s.runner[1];
    if (g->strikes >= 2 || s.count_is(3, 0))
        return 0;
    if ((s.deficit >= (s.on(0) ? 3 : 2) && s.inning >= 8) || runner->strategy_stealing < -4)
        return 0;
    const int32_t speed = runner->running_ratings.speed;
    // Without one out, a slow runner, or any runner with two out and his side not ahead,
    // has a weight of nothing, which draws nothing: known before the weight is worked out.
    if (g->outs != 1 && ((g->outs == 2 && s.deficit >= 0) || speed < 120))
        return 0;
    const int32_t v = get_late_stealing_value(s, runner);
    if (v < -4)
        return 0;
    const int32_t arm = get_catcher_arm(s);
    int32_t w = 2 * runner->running_ratings.stealing - arm;
    if (arm > 150)
        w -= 2 * (arm - 150);
    if (speed > 200)
        w += speed - 200;
    if (w < 20)
        w = 20;

    double m = speed <= 79 ? 0.3 : v * 0.3 + 1.0 + get_steal_speed_bonus(speed, true);
    m *= s.league->strategy_stealing * 0.3 + 1.0;
    if (g->outs == 1)
        m *= 2.0;
    m *= get_running_count_factor(g->balls, g->strikes);
    const int32_t chance = round_play_value(m * s.league->league_totals_mod_sb_attempts * w);
    if (!check_chance_at_par(1800, chance))
        return 0;
    if (const PLAYER* first = s.runner[0]; first != nullptr)
        if (first->running_ratings.stealing > 120 ||
            draw_play_number(250) < first->running_ratings.stealing + 50)
            return BATTING_DOUBLE_STEAL;
    return BATTING_STEAL_THIRD;
}

int32_t try_steal_home(const BATTING_SITUATION& s)
{
    const GAME* g = s.game;
    const PLAYER* runner = s.runner[2];
    const PLAYER* pitcher = g->current_pitcher;
    if (g->outs < 1 || g->strikes >= 2 || s.count_is(3, 0) || pitcher == nullptr || pitcher->throws != 2 ||
        s.margin() <= 1)
        return 0;
    if (g->outs == 2 && draw_play_number(3) != 1)
        return 0;
    const int32_t v = get_stealing_value(s, runner);
    const int32_t speed = runner->running_ratings.speed;
    if (runner->strategy_stealing <= -5 || v <= -5 || speed + runner->running_ratings.stealing <= 300 ||
        s.batter->batting_ratings_overall.contact >= s.league->avg_rating_contact)
        return 0;
    return draw_play_number(100) < round_play_value((v * 0.15 + 1.0) * speed / 10.0) ? BATTING_STEAL_HOME : 0;
}

[[gnu::always_inline]] inline int32_t try_steal(const BATTING_SITUATION& s)
{
    if (s.on(2) && !s.on(0) && !s.on(1))
        return try_steal_home(s);
    // Second with second open, third with third open: nothing else is stolen.
    const bool second = s.on(0) && !s.on(1);
    if (!second && !(s.on(1) && !s.on(2)))
        return 0;
    return second ? try_steal_second(s) : try_steal_third(s);
}

[[gnu::always_inline]] inline int32_t try_send_forced(const BATTING_SITUATION& s)
{
    const GAME* g = s.game;
    if (!s.count_is(3, 2) || g->outs >= 2 || !s.on(0) || (s.on(1) && s.on(2)))
        return 0;
    const int32_t batter_speed = s.batter->running_ratings.speed;
    const bool trailing = s.deficit > 0;
    if (!s.on(1))
    {
        const PLAYER* runner = s.runner[0];
        const int32_t stealing = runner->running_ratings.stealing;
        if (runner->running_ratings.speed + stealing > 150 && draw_play_number(700) < 2 * stealing &&
            !(s.inning >= 8 && s.margin() <= 1 && trailing) && (batter_speed < 75 || draw_play_number(3) == 1))
            return BATTING_SEND_FORCED;
        return 0;
    }
    const PLAYER* runner = s.runner[1];
    const int32_t stealing = runner->running_ratings.stealing;
    if (runner->running_ratings.speed + stealing > 200 && draw_play_number(700) < stealing &&
        !(s.inning >= 7 && s.margin() <= 2 && trailing) &&
        (batter_speed < 75 || (draw_play_number(3) == 1 && batter_speed < 110)))
        return BATTING_SEND_FORCED;
    return 0;
}

int32_t try_bunt_for_hit(const BATTING_SITUATION& s)
{
    const GAME* g = s.game;
    const PLAYER* batter = s.batter;
    const int32_t rating = batter->batting_ratings_misc.bunt_for_hit;
    const int32_t base = get_bunt_for_hit_base(*batter);
    if (!can_bunt_for_a_hit(*batter, *s.league))
        return 0;
    const int32_t k = get_strategy_value(batter, batter->strategy_bunt_for_hit, s.row().bunt_hit);
    int32_t value = round_play_value(base * (k * 0.2 + 1.0) * (s.league->strategy_bunting * 0.2 + 1.0));
    if (g->outs == 1)
        value = round_play_value(value * 0.5);
    else if (g->outs == 2)
        value = round_play_value(value * 0.25);
    if (k < -4 || (s.inning >= 7 && rating < 150 && s.margin() <= 2))
        value = 0;
    return check_chance_at_par(3000, value) ? BATTING_BUNT : 0;
}

// Nobody sacrifices with two out, with the bases empty, with third alone, or in the ninth
// with fewer runners on than his side is behind. Inline, ahead of the weighing's call.
inline bool rules_out_sacrifice(const BATTING_SITUATION& s)
{
    const bool third_alone = s.on(2) && !s.on(0) && !s.on(1);
    return s.game->outs == 2 || s.runners == 0 || third_alone || (s.inning >= 9 && s.runners < s.deficit);
}

int32_t try_sacrifice(const BATTING_SITUATION& s)
{
    const GAME* g = s.game;
    const PLAYER* batter = s.batter;
    const int32_t bunting = s.league->strategy_bunting;
    const bool batter_is_pitcher = s.batter_is_pitcher();
    // Before the club's bunting inning (whatever the batter's own tendency), or with second
    // alone and an out, the weight is nothing unless the batter is the pitcher or a bunt
    // was tried, or a historical league's floor lifts a batter outside the heart of the
    // order (see below): most sacrifices weighed come to this, asked first. Twice the
    // tendency is whole, so it needs no rounding.
    const bool lifted = batter_is_pitcher || g->bunt_attempted;
    const bool second_alone = s.on(1) && !s.on(0) && !s.on(2);
    const bool before_bunting_inning = s.inning < 5 - 2 * bunting;
    if (!lifted && (before_bunting_inning || (second_alone && g->outs != 0)) &&
        (s.heart_of_order() || !s.league->historical_league))
        return 0;
    // Who is on deck matters only before the seventh: looked up last.
    if (s.inning < 7 &&
        get_entry_position(g, g->batting_side, GAME::add_batting_order_spots(s.spot, 1)) == POSITION_PITCHER)
        return 0;
    const bool close_enough = (s.margin() <= 3 && s.inning < 9) || s.margin() == 0;
    if (!close_enough && bunting <= 0 &&
        !(s.deficit == 1 || (s.runners == s.deficit && g->outs == 0) || batter_is_pitcher))
        return 0;

    const int32_t k = get_strategy_value(batter, batter->strategy_sac_bunt, s.row().bunt);
    // Before the club's bunting inning, for a batter told not to bunt, or with second alone
    // and an out, the weight is nothing unless the batter is the pitcher or a bunt was
    // tried: a weight of nothing draws nothing, and only a historical league's floor for
    // the batters outside the heart of the order lifts it. Known before it is worked out.
    const bool too_early = k < -4 || before_bunting_inning;
    if (!lifted && (too_early || (second_alone && g->outs != 0)) &&
        (s.heart_of_order() || !s.league->historical_league))
        return 0;
    const int32_t rating = batter->batting_ratings_misc.bunt;
    int32_t b = 2 * rating - (bunting == 2 ? 0 : 150);
    if (s.spot == 2)
        b /= 5;
    else if (s.spot == 3)
        b /= 3;
    else if (s.spot == 4)
        b /= 2;
    b = round_play_value(b * 1.15);
    if (b < 10 && batter->strategy_sac_bunt > 0)
        b = 10;
    if (!batter_is_pitcher && s.deficit > 1 && s.runners == 1 && rating < 125)
        b /= 4;

    double n = k * 0.2 + 1.0 + (g->dh_in_use ? 0.8 : 0.0);
    n *= bunting * 0.4 + 1.0;
    if (bunting == 2)
        n += 1.0;

    int32_t p = b;
    if (lifted)
        p = 2000;
    else if (too_early)
        p = 0;
    else if (second_alone)
        p = g->outs == 0 ? b / 10 : 0;

    const double modifier = s.league->league_totals_mod_sac_bunts;
    int32_t value = round_play_value(p * n * modifier);
    if (g->outs == 1)
        value = round_play_value(value * 0.5);
    if (!s.heart_of_order() && s.league->historical_league && value < 10)
        value = 10;
    if (batter_is_pitcher && k >= -2 &&
        batter->batting_ratings_overall.contact < round_play_value(0.8 * s.league->avg_rating_contact))
        value = round_play_value(modifier * 500.0);
    return check_chance_at_par(500, value) ? BATTING_BUNT : 0;
}

[[gnu::always_inline]] inline int32_t try_bunt(const BATTING_SITUATION& s)
{
    const GAME* g = s.game;
    if ((s.heart_of_order() && s.league->strategy_bunting <= 0) || (s.on(1) && s.on(2)) ||
        (g->strikes >= 2 && !s.batter_is_pitcher()) || s.count_is(3, 0))
        return 0;
    const int32_t positioning = g->infield_positioning;
    const bool infield_drawn_in = positioning == 2 || positioning == 3 || positioning == 4;
    const bool for_a_hit =
        s.runners == 0 || (s.batter->batting_ratings_misc.bunt_for_hit > 150 && draw_play_number(10) == 1);
    if (for_a_hit && !infield_drawn_in)
        return try_bunt_for_hit(s);
    return rules_out_sacrifice(s) ? 0 : try_sacrifice(s);
}
} // namespace game_manager_impl

int32_t GAME::weigh_running_plays()
{
    using namespace game_manager_impl;
    const int32_t side = batting_side;
    // With two strikes the hit and run, the steals of third and home and every bunt but the
    // pitcher's are ruled out by the count, and a slow runner's steal of second weighs
    // nothing: unless a runner may go from first, the count is full or the pitcher bats,
    // nothing is weighed and nothing drawn, known before the situation is gathered.
    if (strikes >= 2 && balls != 3 &&
        !(runner_on[0] != nullptr && runner_on[1] == nullptr && runner_on[0]->running_ratings.speed >= 80) &&
        get_entry_position(this, side, lineup_spot[side]) != POSITION_PITCHER)
        return 0;
    BATTING_SITUATION s;
    s.game = this;
    s.league = league;
    s.batter = current_batter;
    for (int32_t b = 0; b < 3; ++b)
        s.runner[b] = runner_on[b];
    s.inning = get_inning();
    s.deficit = -get_lead(side);
    s.spot = lineup_spot[side];
    s.runners = count_runners_on_base();

    // The hit and run, the steals and the forced send all need a runner: with the bases
    // empty (about half the pitches) only the bunts are weighed.
    int32_t code = 0;
    if (s.runners > 0)
    {
        code = try_hit_and_run(s);
        if (code == 0)
            code = try_steal(s);
        if (code == 0)
            code = try_send_forced(s);
    }
    if (code == 0)
        code = try_bunt(s);
    return code;
}
