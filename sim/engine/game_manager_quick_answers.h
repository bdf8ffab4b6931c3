#pragma once
// The computer manager's answers at a pitch where nothing is his to do: no change for
// either side, the plain pitch, the standard positioning, the batter swinging away. The
// step asks each inline and calls the decision's weighing only where the answer leaves
// something to weigh: most pitches end here, without a call, with no draw and with the
// stores the decision makes. GAME's decisions are the same code (the functions at the end).
// Each answers false where the function has more to weigh; it never draws.
#include <cstdint>
#include <cstring>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "sim/engine/game.h"
#include "sim/engine/game_decisions.h"
#include "sim/engine/game_manager_helpers.h"

namespace game_manager_changes_impl
{
// The offence's and the defence's steps when something may change (game_manager_changes.cpp).
void make_offense_changes(GAME& g, int32_t side);
void make_defense_changes(GAME& g, int32_t side, TEAM* team);
} // namespace game_manager_changes_impl

namespace game_manager_quick_answers
{
inline bool is_hurt(const PLAYER* player)
{
    return player->injury_is_injured && !player->injury_dtd_injury;
}

inline bool is_count_started(const GAME* g)
{
    return g->balls + g->strikes > 0;
}

// The lineup's entries as words, padding and all: a word that differs from the watch's
// is a lineup that may have changed (or was only copied anew), and is looked at again.
static_assert(sizeof(TEAM_LINEUP_SPOT) == sizeof(uint64_t), "a lineup entry fills one word");
inline void read_lineup_words(const TEAM* team, uint64_t (&words)[TEAM_LINEUP_SPOTS])
{
    std::memcpy(words, team->game_lineup, sizeof(words));
}

inline bool is_lineup_as_watched(const TEAM* team, const GAME::WHOLE_LINEUP_WATCH& watch)
{
    if (watch.team != team)
        return false;
    uint64_t moved = 0;
    for (int32_t spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
    {
        uint64_t word = 0;
        std::memcpy(&word, &team->game_lineup[spot], sizeof(word));
        moved |= word ^ watch.words[spot];
    }
    return moved == 0;
}

// The batting side's batter, found in the players' list where find_player looks first,
// and not hurt beyond day-to-day: nobody hits for him at a started count. False for a
// batter found any other way, whom the offence's step looks up again, so that the answer
// is should_pinch_hit's.
inline bool is_sound_batter(const GAME* g, int32_t side)
{
    const int32_t spot = g->lineup_spot[side];
    if (spot < 0 || spot >= GAME_LINEUP_SPOTS || db == nullptr)
        return false;
    const int32_t id = g->teams[side]->game_lineup[spot].player_id;
    if (id <= 0 || id > db->players.count)
        return false;
    const PLAYER* batter = static_cast<const PLAYER*>(db->players.items[id - 1]);
    return batter != nullptr && !batter->retired && !is_hurt(batter);
}

// The bunt for a hit's base weight: the rating's, lifted to 10 for a batter told to try.
inline int32_t get_bunt_for_hit_base(const PLAYER& batter)
{
    const int32_t base = 5 * batter.batting_ratings_misc.bunt_for_hit - 375;
    return base < 10 && batter.strategy_bunt_for_hit > 0 ? 10 : base;
}

// A batter who bunts too badly for a hit never tries: his weight is no more than 0
// whatever the club's tendency (a tendency of -5 or less forbids it), and a weight below
// 1 draws nothing. Most batters are such, and the tendency is not looked up.
inline bool can_bunt_for_a_hit(const PLAYER& batter, const LEAGUE& league)
{
    return get_bunt_for_hit_base(batter) > 0 || league.strategy_bunting < -5;
}

// With nobody on third and no bunt shown early in the count, only a batter who could
// bunt his way on or pull into a shift in a game close enough for it, or a pitcher at
// the plate with a runner to move up, moves anybody; most pitches of a game meet none of
// them, so the weighing (its set-up and the club's tendencies) is left for the rest.
// Needs fewer than two out and a batter.
inline bool is_standard_positioning(const GAME& g)
{
    const PLAYER* batter = g.current_batter;
    if (batter == nullptr || g.outs > 1 || g.runner_on[2] != nullptr || (g.bunt_shown && g.strikes < 2))
        return false;
    const int32_t spot =
        g.batting_side >= 0 && g.batting_side < GAME_SIDES ? g.lineup_spot[g.batting_side] : 0;
    const bool heart_of_order = spot >= 2 && spot <= 4;
    const bool first = g.runner_on[0] != nullptr;
    // The score is read last, for the few batters one of the rules could move.
    if (first || g.runner_on[1] != nullptr)
    {
        if (batter->game.game_position == POSITION_PITCHER)
            return false;
        return !first || heart_of_order || batter->batting_ratings_misc.bunt <= 80 ||
               game_manager_helpers::get_score_margin(&g) > 1;
    }
    const BATTING_MISC_RATINGS& misc = batter->batting_ratings_misc;
    if (heart_of_order ? misc.hitter_type != 2 : misc.bunt_for_hit <= 150)
        return true;
    return game_manager_helpers::get_score_margin(&g) > (heart_of_order ? 2 : 3);
}

// GAME::manage_defense. Most pitches come with a started count, a sound pitcher whose
// spot nobody hit for, the lineup as last found whole and the half-inning under way:
// nothing changes then (should_change_pitcher answers no). Without a team there is
// nothing to manage either, and the kept substitute is left alone.
[[gnu::always_inline]] inline bool answers_defense_at_once(GAME& g)
{
    const int32_t side = g.fielding_side;
    TEAM* team = side >= 0 && side < GAME_SIDES ? g.teams[side] : nullptr;
    if (team == nullptr)
        return true;
    g.chosen_substitute = nullptr;
    const PLAYER* pitcher = team->game_position_player[POSITION_PITCHER];
    return is_count_started(&g) && !g.half_inning_start && !g.pitcher_spot_hit_for[side] &&
           pitcher != nullptr && !is_hurt(pitcher) && is_lineup_as_watched(team, g.whole_lineups[side]);
}

// GAME::manage_offense. A started count (most pitches) leaves only a hurt batter to hit
// for and nobody to run for: a sound batter answers it.
[[gnu::always_inline]] inline bool answers_offense_at_once(GAME& g)
{
    const int32_t side = g.batting_side;
    if (side < 0 || side >= GAME_SIDES || g.teams[side] == nullptr)
        return true;
    g.chosen_substitute = nullptr;
    return is_count_started(&g) && is_sound_batter(&g, side);
}

// GAME::choose_pitching_strategy. With the bases empty, about half the pitches, only a
// slugger is pitched around: everything else asks for a runner, so the pitch is known
// without the weighing.
[[gnu::always_inline]] inline bool answers_pitching_at_once(GAME& g)
{
    if (g.runner_on[0] != nullptr || g.runner_on[1] != nullptr || g.runner_on[2] != nullptr ||
        game_manager_helpers::is_slugger(g.current_batter))
        return false;
    g.pitching_decision = PITCHING_PITCH;
    return true;
}

// GAME::choose_defensive_positioning. With two out only a bunt shown early in the count
// moves anybody; with fewer, is_standard_positioning answers most pitches.
[[gnu::always_inline]] inline bool answers_positioning_at_once(GAME& g)
{
    if ((g.outs >= 2 && !(g.bunt_shown && g.strikes < 2)) || is_standard_positioning(g))
    {
        g.infield_positioning = 1;
        g.outfield_positioning = 1;
        return true;
    }
    return false;
}

// GAME::choose_runner_strategy: the batter swings away unless weigh_running_plays finds
// a play, and two out with a full count sends the runners.
[[gnu::always_inline]] inline bool answers_running_at_once(GAME& g)
{
    g.batting_decision = BATTING_SWING_AWAY;
    if (g.outs == 2 && g.balls == 3 && g.strikes == 2)
    {
        g.batting_decision = BATTING_SEND_FORCED;
        return true;
    }
    if (g.current_batter == nullptr || g.league == nullptr)
        return true;
    // With the bases empty (about half the pitches) only the bunt for a hit is weighed,
    // and a batter who bunts too badly for one never tries (see try_bunt_for_hit): most
    // batters swing away, known before the situation is gathered and with no draw, as the
    // chain would find it.
    if (g.runner_on[0] == nullptr && g.runner_on[1] == nullptr && g.runner_on[2] == nullptr &&
        !can_bunt_for_a_hit(*g.current_batter, *g.league))
        return true;
    const int32_t side = g.batting_side;
    if (side < 0 || side >= GAME_SIDES || g.teams[side] == nullptr)
        return true;
    // With second and third taken nothing is stolen, nobody is sent and nobody bunts
    // (see try_steal, try_send_forced and try_bunt): the batter swings away, with no draw.
    return g.runner_on[1] != nullptr && g.runner_on[2] != nullptr;
}

// The five decisions whole, each its quick answer first: GAME's functions of the same
// names are these, and the step calls these inline.
[[gnu::always_inline]] inline void manage_defense(GAME& g)
{
    if (!answers_defense_at_once(g))
        game_manager_changes_impl::make_defense_changes(g, g.fielding_side, g.teams[g.fielding_side]);
}

[[gnu::always_inline]] inline void manage_offense(GAME& g)
{
    if (!answers_offense_at_once(g))
        game_manager_changes_impl::make_offense_changes(g, g.batting_side);
}

[[gnu::always_inline]] inline void choose_pitching_strategy(GAME& g)
{
    if (!answers_pitching_at_once(g))
        g.pitching_decision = g.weigh_pitching_plays();
}

[[gnu::always_inline]] inline void choose_defensive_positioning(GAME& g)
{
    if (!answers_positioning_at_once(g))
        g.choose_positioning_in_play();
}

[[gnu::always_inline]] inline void choose_runner_strategy(GAME& g)
{
    if (answers_running_at_once(g))
        return;
    if (const int32_t code = g.weigh_running_plays(); code != 0)
        g.batting_decision = code;
}
} // namespace game_manager_quick_answers

// The managers' five calls at every pitch, inline where this header is read (the pitch
// step, and the tests that ask one decision alone): the step and the tests call the same
// code, and the step's copy makes no call where the quick answer settles the pitch.
[[gnu::always_inline]] inline void GAME::manage_defense()
{
    game_manager_quick_answers::manage_defense(*this);
}
[[gnu::always_inline]] inline void GAME::manage_offense()
{
    game_manager_quick_answers::manage_offense(*this);
}
[[gnu::always_inline]] inline void GAME::choose_pitching_strategy()
{
    game_manager_quick_answers::choose_pitching_strategy(*this);
}
[[gnu::always_inline]] inline void GAME::choose_defensive_positioning()
{
    game_manager_quick_answers::choose_defensive_positioning(*this);
}
[[gnu::always_inline]] inline void GAME::choose_runner_strategy()
{
    game_manager_quick_answers::choose_runner_strategy(*this);
}
