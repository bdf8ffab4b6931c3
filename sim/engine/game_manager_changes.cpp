// The computer manager's changes between batters: the fielding side's step (pitching
// change, lineup repair, late defensive replacements) and the batting side's (pinch
// hitter, pinch runner), with the hooks that decide them. A started count blocks every
// change but the removal of an injured player, so the roster scans behind these
// decisions run once per batter, never once per pitch.
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "sim/engine/game.h"
#include "sim/engine/game_helpers.h"
#include "sim/engine/game_manager_helpers.h"
#include "sim/engine/game_manager_quick_answers.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_manager_changes_impl
{
using namespace game_manager_helpers;
using namespace game_manager_quick_answers;

bool is_walk_or_hit(int32_t outcome)
{
    return outcome == PA_WALK || outcome > PA_AIR_OUT;
}

// A side's pitcher who started the game is the first of its pitchers used.
bool is_starter(const GAME* g, int32_t side, const PLAYER* pitcher)
{
    const PTRARRAY& used = g->pitchers_used[side];
    return used.count > 0 && used.items[0] == pitcher;
}

int32_t get_pitches(const PLAYER* p)
{
    return p->game.game_pitches_thrown;
}

int32_t get_limit(const PLAYER* p)
{
    return p->game.game_pitch_limit;
}

bool has_allowed_no_hit(const PLAYER* p)
{
    return p->game_pitching_line == nullptr || p->game_pitching_line->ha == 0;
}

// An entry the defence cannot take the field with: nobody in it, or no place of the
// field (a pinch hitter or runner who stays in the game, or a place cleared).
bool is_lineup_hole(const TEAM_LINEUP_SPOT& entry)
{
    return entry.position < 1 || entry.position > GAME_POSITION_DH || entry.player_id == 0;
}

// A starter of a game that counts who has given up no run and is short of his limit
// stays, whatever the bullpen holds: the hook's weighing would find him not hit hard with
// no draw (the coin of two out and the bases empty is left to it) and keep him. Known
// from his line and the situation, before the bullpen is scanned and the hook's
// tendencies are read; most fresh counts of a starter meet it.
bool is_unscored_starter_kept(const GAME* g, int32_t side, const PLAYER* p, int32_t pitches, int32_t limit)
{
    const BASIC_PITCHING_STATS* line = p->game_pitching_line;
    if (line->r != 0 || line->er > 0)
        return false;
    const int16_t type = g->get_game_type();
    if (type == GAME_TYPE_ALL_STAR || type == GAME_TYPE_SPRING_TRAINING)
        return false;
    const int32_t runners = g->count_runners_on_base();
    const int32_t outs = g->outs;
    if (runners == 0 && outs == 2)
        return false;
    if (p->strategy_pitch_count > 0 && pitches >= p->strategy_pitch_count)
        return false;
    if (!(pitches + 10 < limit || (outs == 2 && runners < 3) || get_score_margin(g) > 6))
        return false;
    return !has_pitched_more_than(p, 1) || !is_mop_up_man(g->teams[side], p->id);
}

// The hook's coin for the fielding side's pitcher in a quiet inning: the bases empty with
// two out, and the last batter did not homer. The only draw of its weighing.
bool tosses_two_out_coin(const GAME* g, int32_t side)
{
    return side == g->fielding_side && g->outs == 2 && g->count_runners_on_base() == 0 &&
           g->recent_outcomes[1 - side][9] != PA_HOME_RUN;
}

// Before the eighth for a reliever and the ninth for a starter, in a game that counts and
// with no two-out coin to toss, a pitcher within his limit whose line does not mark him as
// hit hard stays, whatever the bullpen holds: every rule that would take him out needs a
// later inning (the closer's situation, the matchup of the eighth), more pitches, a pitch
// count or mop-up innings he has reached, or runs he has not given up, and none of those
// he meets draws (a league that rests its relievers on a coin is left to the weighing).
// Known from his line and the situation before the bullpen is scanned and the hook is
// called; most fresh counts before the late innings meet it.
// Inline in the defence's step, ahead of the fresh count's weighing: the walk it asks about
// first draws nothing either, so the order of the two short answers does not matter.
[[gnu::always_inline]] inline bool is_quiet_pitcher_kept(const GAME* g, int32_t side, const PLAYER* p)
{
    const BASIC_PITCHING_STATS* line = p->game_pitching_line;
    const int32_t pitches = get_pitches(p);
    if (line == nullptr || pitches > get_limit(p))
        return false;
    const bool starter_in = g->pitchers_used[side].count <= 1;
    if (g->get_inning() >= (starter_in ? 9 : 8))
        return false;
    // The hook's own short answers for a line not hit hard, as is_pitcher_hit_hard has them.
    if ((line->r > 0 || line->er > 0) && !(is_starter(g, side, p) && line->r < 5 && line->er < 4))
        return false;
    const int16_t type = g->get_game_type();
    if (type == GAME_TYPE_ALL_STAR || type == GAME_TYPE_SPRING_TRAINING || tosses_two_out_coin(g, side))
        return false;
    if (p->strategy_pitch_count > 0 && pitches >= p->strategy_pitch_count)
        return false;
    if (!starter_in && g->league != nullptr && g->league->strategy_relievers < 0)
        return false;
    return !has_pitched_more_than(p, 1) || !is_mop_up_man(g->teams[side], p->id);
}

// The hook's weighing of a pitcher who gave up enough to be thought of as hit hard: his
// and the club's tendencies against the runs and earned runs of his line. Out of line,
// so that the pitchers answered by their line alone return without its set-up.
[[gnu::noinline]] bool weigh_hit_hard(const GAME& g, int32_t side, const PLAYER* pitcher, bool pinch_hit_check,
                                      bool starter, const int32_t* recent)
{
    const int32_t relievers = g.league != nullptr ? g.league->strategy_relievers : 0;
    const int32_t d = relievers == 2 ? 0 : 1;
    const SITUATION_STRATEGY& row = get_strategy_row(&g, side);
    const int32_t own = starter ? pitcher->strategy_hook_start : pitcher->strategy_hook_relief;
    const int32_t h5 = get_strategy_value(pitcher, own, starter ? row.hook_start : row.hook_relief) + 5;
    const int32_t lead = g.get_lead(side);
    const int32_t inning = g.get_inning();
    const bool on_base_streak = is_walk_or_hit(recent[8]) && is_walk_or_hit(recent[9]);
    int32_t t = 0;
    int32_t u = 0;
    const auto shift = [&t, &u](int32_t by)
    {
        t += by;
        u += by;
    };
    if (starter)
    {
        if (h5 > 10)
            t = u = d + 8;
        else if (h5 < 0)
            t = u = d + 3;
        else
        {
            u = d + 3 + h5 / 2;
            t = u + (h5 % 2 != 0 ? 1 : 0);
        }
        if (pinch_hit_check)
            shift(-1);
        if (lead > 5)
            shift(1);
        if (pinch_hit_check && lead < 0 && inning >= 7)
            shift(-1);
        if (pinch_hit_check && lead <= -3 && inning >= 8)
            shift(-1);
        t = t < 1 ? 1 : t;
        u = u < 1 ? 1 : u;
        if (on_base_streak)
            shift(-1);
        t = t < 5 ? 5 : t;
        u = u < 4 ? 4 : u;
    }
    else
    {
        if (h5 > 10)
            t = u = (d + 8) / 2;
        else if (h5 < 0)
            t = u = (d + 3) / 2;
        else
        {
            u = (d + 3 + h5 / 2) / 2;
            t = u + (h5 % 2 != 0 ? 1 : 0);
        }
        if (relievers < 0)
            shift(1);
        if (pinch_hit_check)
            shift(-1);
        if (on_base_streak)
            shift(-1);
        if ((get_score_margin(&g) > 6 && inning >= 8) || lead > 5 || inning <= 5)
            shift(1);
        t = t < 1 ? 1 : t;
        u = u < 1 ? 1 : u;
    }
    const BASIC_PITCHING_STATS* line = pitcher->game_pitching_line;
    return line->r >= t || line->er >= u;
}

// The runner the pinch-runner decision looks at, by the bases and the score.
PLAYER* get_runner_to_replace(const GAME* g, int32_t deficit)
{
    PLAYER* const* r = g->runner_on;
    if (deficit == 1 || r[0] == nullptr)
        return r[2];
    if (r[1] != nullptr)
        return r[2] != nullptr ? r[2] : r[1];
    return r[2] != nullptr && deficit != 2 ? r[2] : r[0];
}

// The offence's step when something may change: a pinch hitter, then a pinch runner.
[[gnu::noinline]] void make_offense_changes(GAME& g, int32_t side)
{
    if (g.should_pinch_hit(side))
    {
        PLAYER* hitter = g.chosen_substitute != nullptr
                             ? g.chosen_substitute
                             : g.choose_substitute(side, GAME_POSITION_PINCH_HITTER, true);
        g.chosen_substitute = nullptr;
        insert_player_lineup(&g, side, hitter, g.lineup_spot[side], GAME_POSITION_PINCH_HITTER);
    }
    // A started count or empty bases leave nobody to run for, known before the call.
    if (!is_count_started(&g) && g.count_runners_on_base() > 0)
        g.consider_pinch_runner(side);
}

// The defence's step when something may change: the pitching change, a successor for a
// pitcher gone, the lineup's repair and the late defensive replacements.
[[gnu::noinline]] void make_defense_changes(GAME& g, int32_t side, TEAM* team)
{
    if (g.should_change_pitcher(side))
    {
        PLAYER* reliever = g.chosen_substitute != nullptr ? g.chosen_substitute : g.choose_reliever(side);
        g.chosen_substitute = nullptr;
        g.change_pitcher(side, reliever, true);
    }
    // A side the computer runs never plays on without a pitcher: the one taken out
    // through a manual side's injury gets his successor here.
    if (team->game_position_player[POSITION_PITCHER] == nullptr)
        g.change_pitcher(side, g.choose_reliever(side), true);

    // A lineup found whole before and unchanged since is whole still: nearly every pitch
    // meets the lineup of the last, so its entries are gone through only after a change.
    bool repair = team->game_position_player[POSITION_PITCHER] == nullptr;
    GAME::WHOLE_LINEUP_WATCH& watch = g.whole_lineups[side];
    if (repair || !is_lineup_as_watched(team, watch))
    {
        bool hole = false;
        for (TEAM_LINEUP_SPOT& entry : team->game_lineup)
            if (is_lineup_hole(entry))
            {
                entry.position = 0;
                hole = true;
            }
        repair = repair || hole;
        watch.team = nullptr;
        if (!repair)
        {
            read_lineup_words(team, watch.words);
            watch.team = team;
        }
    }
    if (repair)
        g.order_defense(side);
    if (g.half_inning_start)
        g.make_defensive_replacements(side);
}
} // namespace game_manager_changes_impl

bool GAME::should_change_pitcher(int32_t side)
{
    using namespace game_manager_changes_impl;
    if (side < 0 || side >= GAME_SIDES || teams[side] == nullptr)
        return false;
    if (pitcher_spot_hit_for[side])
        return true;
    PLAYER* p = teams[side]->game_position_player[POSITION_PITCHER];
    if (p == nullptr)
        return false;
    if (is_hurt(p))
        return true;
    // A started count blocks every other change (most pitches): answered without the
    // weighing below.
    if (is_count_started(this) || is_quiet_pitcher_kept(this, side, p))
        return false;
    return should_change_pitcher_at_fresh_count(side, p);
}

bool GAME::should_change_pitcher_at_fresh_count(int32_t side, PLAYER* p)
{
    using namespace game_manager_changes_impl;
    if (has_open_base_to_fill(this) && should_walk_intentionally())
        return false;
    const int32_t pitches = get_pitches(p);
    const int32_t limit = get_limit(p);
    if (pitches > 60 && pitches > 2 * limit)
        return true;
    const BASIC_PITCHING_STATS* line = p->game_pitching_line;
    if (line == nullptr || line->bf == 0)
        return false;
    const bool starter_in = pitchers_used[side].count <= 1;
    // A no-hitter stays; known before the bullpen is looked at, which scans the roster.
    if (starter_in && line->ha == 0 && pitches <= limit + 19 && get_game_type() != GAME_TYPE_ALL_STAR &&
        get_game_type() != GAME_TYPE_SPRING_TRAINING)
        return false;
    if (starter_in && side == fielding_side && is_unscored_starter_kept(this, side, p, pitches, limit))
        return false;

    const int16_t type = get_game_type();
    const int32_t margin = get_score_margin(this);
    const int32_t runners = count_runners_on_base();
    if (starter_in)
    {
        const auto takes_him_out = [&]
        {
            if (type == GAME_TYPE_ALL_STAR && has_pitched_more_than(p, 1))
                return true;
            if (type == GAME_TYPE_SPRING_TRAINING && has_pitched_more_than(p, 3) && pitchers_on_roster[side] > 6)
                return true;
            if (line->ha == 0 && pitches <= limit + 19)
                return false; // a no-hitter stays
            if (is_pitcher_hit_hard(side, p, false))
                return true;
            if (line->r == 0)
            {
                if (pitches + 10 < limit || (outs == 2 && runners < 3) || margin > 6)
                    return false;
            }
            if (pitches <= limit || (outs == 2 && runners == 0))
                return is_closer_situation(side, false);
            return true;
        };
        // Before the ninth (the closer's situation starts there) and with no two-out coin
        // for the hook to toss, the weighing draws nothing: it comes first, and the bullpen
        // is scanned only for a starter it would take out. Otherwise the bullpen comes
        // first, as a weighing that draws must not run for a side with nobody to bring in.
        if (get_inning() < 9 && !tosses_two_out_coin(this, side))
            return takes_him_out() && is_substitute_available(side, 1);
        return is_substitute_available(side, 1) && takes_him_out();
    }
    if (!is_substitute_available(side, 1))
        return false;

    if (type == GAME_TYPE_ALL_STAR && has_pitched_more_than(p, 0))
        return true;
    if (is_pitcher_hit_hard(side, p, false))
        return true;
    if (p->game.game_save_opportunity[0] && get_lead(side) >= 0 && pitches <= limit + 19)
        return false;
    if (pitches > limit && !(outs == 2 && margin >= 6))
        return true;
    if (pitches > limit + 15)
        return true;
    const int32_t relievers = league != nullptr ? league->strategy_relievers : 0;
    if (relievers != -2 && is_closer_situation(side, false))
        return true;
    if (relievers < 0 && draw_play_coin())
        return false;
    if (type != GAME_TYPE_SPRING_TRAINING && get_inning() == 8 && is_save_situation(side, 3) &&
        (runners > 0 || margin <= 1))
    {
        if (PLAYER* matchup = choose_matchup_reliever(side); matchup != nullptr)
        {
            chosen_substitute = matchup;
            return true;
        }
    }
    return false;
}

bool GAME::is_pitcher_hit_hard(int32_t side, PLAYER* pitcher, bool pinch_hit_check)
{
    using namespace game_manager_changes_impl;
    if (pitcher == nullptr || side < 0 || side >= GAME_SIDES || teams[side] == nullptr)
        return false;
    const int32_t runners = count_runners_on_base();
    // The plate appearances against him are the other side's; a pitcher at bat has faced
    // nobody in this half-inning.
    static const int32_t none[10] = {};
    const int32_t* recent = side == fielding_side ? recent_outcomes[1 - side] : none;
    if (tosses_two_out_coin(this, side) && draw_play_coin())
        return false;
    if (pitcher->strategy_pitch_count > 0 && get_pitches(pitcher) >= pitcher->strategy_pitch_count &&
        !(runners == 0 && outs == 2))
        return true;
    if (has_pitched_more_than(pitcher, 1) && is_mop_up_man(teams[side], pitcher->id))
        return true;
    // The runs he may give up are at least one whatever the situation: a pitcher who gave
    // up none (most are) has not been hit hard, known before the tendencies are read.
    const BASIC_PITCHING_STATS* line = pitcher->game_pitching_line;
    if (line == nullptr || (line->r <= 0 && line->er <= 0))
        return false;
    // A starter's marks never fall below five runs and four earned, whatever the hook and
    // the situation: one short of both keeps him, known before the tendencies are read
    // (most starters who gave up a run are there).
    const bool starter = is_starter(this, side, pitcher);
    if (starter && line->r < 5 && line->er < 4)
        return false;

    return weigh_hit_hard(*this, side, pitcher, pinch_hit_check, starter, recent);
}

bool GAME::should_pinch_hit(int32_t side)
{
    using namespace game_manager_changes_impl;
    if (side < 0 || side >= GAME_SIDES || teams[side] == nullptr)
        return false;
    const int32_t spot = lineup_spot[side];
    // The lineup's player looked up in place, as get_lineup_player does for a side
    // checked above: it runs every pitch.
    PLAYER* b = spot >= 0 && spot < GAME_LINEUP_SPOTS ? game_helpers::find_player(teams[side]->game_lineup[spot].player_id)
                                                       : nullptr;
    if (b == nullptr)
        return false;
    if (is_hurt(b))
        return true;
    // A started count blocks every other change (most pitches): answered without the
    // weighing below.
    if (is_count_started(this))
        return false;
    // A regular early in a game that is not a rout is never hit for (the weighing's first
    // rule): most plate appearances are answered without its call.
    const int32_t inning = get_inning();
    const int16_t type = get_game_type();
    if (inning < 7 && spot != pitcher_spot[side] && type != GAME_TYPE_ALL_STAR && type != GAME_TYPE_SPRING_TRAINING &&
        !(inning >= 6 && get_score_margin(this) > 9))
        return false;
    return should_pinch_hit_at_fresh_count(side, spot, b);
}

bool GAME::should_pinch_hit_at_fresh_count(int32_t side, int32_t spot, PLAYER* b)
{
    using namespace game_manager_changes_impl;
    const int32_t position = get_entry_position(this, side, spot);
    if (b->strategy_never_pinch_hit || position == GAME_POSITION_PINCH_HITTER || position == GAME_POSITION_DH)
        return false;

    const int16_t type = get_game_type();
    const int32_t inning = get_inning();
    const int32_t margin = get_score_margin(this);
    const int32_t runners = count_runners_on_base();
    // A regular early in a game that is not a rout was answered by the caller; nor is he
    // hit for later in a game neither close late nor a rout (the rout's rest is a draw):
    // known without the roster scan of the bench.
    const bool exhibition_rest = type == GAME_TYPE_ALL_STAR || type == GAME_TYPE_SPRING_TRAINING;
    const bool regular = spot != pitcher_spot[side] && !exhibition_rest;
    const bool late_and_close =
        ((inning == 7 || inning == 8) && runners > 0 && margin <= 3) || (inning >= 9 && margin <= 3);
    if (regular && !late_and_close && margin <= 6)
        return false;
    if (!is_substitute_available(side, position))
        return false;
    if (exhibition_rest && b->game.game_plate_appearances > 2 &&
        inning >= 4)
        return true;

    const int32_t lead = get_lead(side);
    const int32_t deficit = -lead;
    if (spot == pitcher_spot[side])
    {
        if (!is_substitute_available(side, 0))
            return false;
        const int32_t l = league != nullptr ? league->strategy_pinch_hit_pitchers : 0;
        const bool near_limit = is_pitcher_near_limit(b, runners, inning);
        if (pitchers_used[side].count <= 1)
        {
            if (type == GAME_TYPE_ALL_STAR && has_pitched_more_than(b, 2))
                return true;
            if ((lead >= 2 || (runners <= 1 && outs >= 1)) && has_allowed_no_hit(b))
                return false;
            if (near_limit || is_pitcher_hit_hard(side, b, true) || (inning >= 9 && deficit > runners))
                return true;
            if (l == -2 || (l == -1 && runners == 0))
                return false;
            if (inning >= 9 - l / 2 && lead <= 2)
                return true;
            if (inning < 8)
                return false;
            return is_closer_situation(side, true);
        }
        if (type == GAME_TYPE_ALL_STAR && has_pitched_more_than(b, 0))
            return true;
        if (b->game.game_save_opportunity[0] && lead > 0)
            return false;
        if (is_pitcher_hit_hard(side, b, true) || (inning >= 9 && deficit > runners))
            return true;
        if (l == -2 || (l == -1 && (runners == 0 || inning < 8)))
            return false;
        if (margin > 6 && !near_limit && (runners > 0 || outs > 0) && runners < 2 && inning <= 7 - l)
            return false;
        if (inning > 6 - l / 2 || runners >= 2 || (runners > 0 && outs == 2))
            return true;
        return near_limit;
    }

    if (late_and_close)
    {
        if (PLAYER* late = choose_pinch_hitter(side); late != nullptr)
        {
            chosen_substitute = late;
            return true;
        }
    }
    // Resting the regulars in a rout.
    if (margin > 6 && inning >= 7 && draw_play_number(12) == 1)
        return true;
    return margin > 9 && inning >= 6 && draw_play_number(8) == 1;
}

bool GAME::consider_pinch_runner(int32_t side)
{
    using namespace game_manager_changes_impl;
    TEAM* team = side >= 0 && side < GAME_SIDES ? teams[side] : nullptr;
    const int32_t runners = count_runners_on_base();
    if (team == nullptr || is_count_started(this) || runners == 0)
        return false;
    const int32_t e = get_strategy_row(this, side).pinchrun;
    const int32_t inning = get_inning();
    if (inning <= 6 - e / 2)
        return false;
    const int32_t deficit = -get_lead(side);
    PLAYER* runner = get_runner_to_replace(this, deficit);
    if (runner == nullptr)
        return false;
    const int32_t spot = lineup_spot[side];
    if ((spot == 2 || spot == 3) && inning < 8)
        return false;
    const bool late_and_close = runners == 1 && inning >= 8 && (deficit == 0 || deficit == 1);
    if (!late_and_close && draw_play_number(25) > e + 5)
        return false;

    const int32_t entry = find_entry_of(this, side, runner);
    if (entry < 0)
        return false;
    const int32_t position = team->game_lineup[entry].position;
    if (position < GAME_POSITION_DH && (position == POSITION_PITCHER || !is_substitute_available(side, position)))
        return false;

    // The best runner on the bench: by stealing for the runner on first, by base running
    // elsewhere.
    const bool on_first = runner == runner_on[0];
    const auto value_of = [on_first](const PLAYER* p)
    { return on_first ? p->values.stealing_value : p->values.running_value; };
    PLAYER* best = nullptr;
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        PLAYER* p = game_helpers::active_player(team, i);
        if (p == nullptr || game_helpers::is_pitcher(p) || !game_helpers::is_available(p, true))
            continue;
        if (best == nullptr || value_of(p) > value_of(best) || (value_of(p) == value_of(best) && p->id > best->id))
            best = p;
    }
    if (best == nullptr || round_play_value(value_of(runner) * (1.2 + 0.1 * (5 - e))) >= value_of(best))
        return false;
    insert_player_lineup(this, side, best, entry, GAME_POSITION_PINCH_RUNNER);
    return true;
}
