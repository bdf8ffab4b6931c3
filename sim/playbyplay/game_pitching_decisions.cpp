// The pitching decisions of a finished game: the win (with the five-inning rule for
// starters), the loss, complete games and shutouts, games finished, saves and holds,
// quality starts, pitch counts, the pitchers' rust and the team's starters' and
// bullpen totals. The engine keeps the play-by-play counts; these need the whole game.
#include <cstdint>
#include <limits>

#include "model/players/basic_pitching_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"

namespace game_pitching_decisions_impl
{
// A starter needs five whole innings for the win.
constexpr int16_t WIN_MIN_INNINGS = 5;
// A finisher who threw this many innings without a save situation still earns the save.
constexpr int16_t LONG_SAVE_INNINGS = 3;
constexpr int16_t QUALITY_START_INNINGS = 6;
constexpr int16_t QUALITY_START_EARNED_RUNS = 3;
constexpr int32_t DECISION_MORALE = 20;
constexpr int32_t IDLE_RUST_RECOVERY = 5;
// The team totals: index 1 the bullpen, 2 the starters (0 is the whole staff).
constexpr int32_t TEAM_BULLPEN_TOTALS = 1;
constexpr int32_t TEAM_STARTER_TOTALS = 2;

template <typename COUNT> void add_up_to_cap(COUNT& count, int32_t by = 1)
{
    const int32_t sum = static_cast<int32_t>(count) + by;
    count =
        static_cast<COUNT>(sum > std::numeric_limits<COUNT>::max() ? std::numeric_limits<COUNT>::max() : sum);
}

bool keeps_season_lines(int16_t type)
{
    return type == GAME_TYPE_REGULAR_SEASON || type == GAME_TYPE_PLAYOFF;
}

// One more of a counter on the game line, and on the season line where the game type
// keeps one.
void credit_decision_counter(const GAME& game, PLAYER* pitcher, uint8_t BASIC_PITCHING_STATS::*counter)
{
    if (pitcher == nullptr || pitcher->game_pitching_line == nullptr)
        return;
    add_up_to_cap(pitcher->game_pitching_line->*counter);
    if (keeps_season_lines(game.get_game_type()) && pitcher->game_pitching_record != nullptr)
        add_up_to_cap(pitcher->game_pitching_record->*counter);
}

PLAYER* pitcher_used(const GAME& game, int32_t side, int32_t index)
{
    const PTRARRAY& used = game.pitchers_used[side];
    return index >= 0 && index < used.count ? static_cast<PLAYER*>(used.items[index]) : nullptr;
}

void wear_off_pitcher_rust(PLAYER* pitcher, bool starter)
{
    if (pitcher->rust <= 0)
        return;
    const BASIC_PITCHING_STATS* line = pitcher->game_pitching_line;
    const int32_t recovered = line == nullptr ? IDLE_RUST_RECOVERY : starter ? line->bf / 3 : line->bf;
    const int32_t left = pitcher->rust - recovered;
    pitcher->rust = static_cast<int16_t>(left < 0 ? 0 : left);
}
} // namespace game_pitching_decisions_impl

void GAME::change_performance_morale(PLAYER* player, int32_t by)
{
    const int32_t value = player->morale_player_performance + by;
    player->morale_player_performance = static_cast<int16_t>(value > INT16_MAX   ? INT16_MAX
                                                             : value < INT16_MIN ? INT16_MIN
                                                                                 : value);
}

int32_t GAME::get_winning_side() const
{
    return get_runs(1) >= get_runs(0) ? 1 : 0;
}

void GAME::apply_five_inning_rule()
{
    using namespace game_pitching_decisions_impl;
    PLAYER* winner = winning_pitcher_candidate;
    const int32_t w = get_winning_side();
    if (winner == nullptr || winner != pitcher_used(*this, w, 0) || winner->game_pitching_line == nullptr ||
        winner->game_pitching_line->ip >= WIN_MIN_INNINGS || get_game_type() == GAME_TYPE_SPRING_TRAINING)
        return;
    // The second pitcher of the side takes the win, whoever was of record; a side that
    // used nobody else has no winning pitcher at all.
    winning_pitcher_candidate = pitcher_used(*this, w, 1);
}

bool GAME::credit_win()
{
    using namespace game_pitching_decisions_impl;
    PLAYER* winner = winning_pitcher_candidate;
    if (winner == nullptr || winner->game_pitching_line == nullptr)
        return false;
    credit_decision_counter(*this, winner, &BASIC_PITCHING_STATS::w);
    change_performance_morale(winner, DECISION_MORALE);
    return true;
}

bool GAME::credit_winner_complete_game()
{
    using namespace game_pitching_decisions_impl;
    PLAYER* winner = winning_pitcher_candidate;
    if (winner == nullptr || winner->game_pitching_line == nullptr ||
        pitchers_used[get_winning_side()].count != 1)
        return false;
    credit_decision_counter(*this, winner, &BASIC_PITCHING_STATS::cg);
    if (winner->game_pitching_line->r == 0)
        credit_decision_counter(*this, winner, &BASIC_PITCHING_STATS::sho);
    return true;
}

bool GAME::credit_loss()
{
    using namespace game_pitching_decisions_impl;
    PLAYER* loser = losing_pitcher_candidate;
    if (loser == nullptr || loser->game_pitching_line == nullptr)
        return false;
    credit_decision_counter(*this, loser, &BASIC_PITCHING_STATS::l);
    change_performance_morale(loser, -DECISION_MORALE);
    if (pitchers_used[1 - get_winning_side()].count != 1)
        return false;
    credit_decision_counter(*this, loser, &BASIC_PITCHING_STATS::cg);
    return true;
}

PLAYER* GAME::credit_games_finished_and_save(int32_t side)
{
    using namespace game_pitching_decisions_impl;
    if (pitchers_used[side].count < 2)
        return nullptr;
    PLAYER* last = pitcher_used(*this, side, pitchers_used[side].count - 1);
    if (last == nullptr || last->game_pitching_line == nullptr)
        return nullptr;
    credit_decision_counter(*this, last, &BASIC_PITCHING_STATS::gf);
    if (side != get_winning_side())
        return nullptr;

    PLAYER* candidate = nullptr;
    if (last->game.game_save_opportunity[1])
        candidate = last;
    else if (last->game_pitching_line->ip >= LONG_SAVE_INNINGS)
    {
        // A long finish is a save opportunity even without the situation.
        candidate = last;
        if (last->game_pitching_line->svo == 0)
            credit_decision_counter(*this, last, &BASIC_PITCHING_STATS::svo);
    }
    save_pitcher = candidate;
    if (candidate == nullptr || candidate == winning_pitcher_candidate)
        return nullptr;
    credit_decision_counter(*this, candidate, &BASIC_PITCHING_STATS::s);
    if (scheduled_game != nullptr)
        scheduled_game->save_pitcher = candidate->id;
    return candidate;
}

void GAME::settle_pitchers_of_side(int32_t side)
{
    using namespace game_pitching_decisions_impl;
    const bool totals = keeps_season_lines(get_game_type()) && teams[side] != nullptr;
    for (int32_t i = 0; i < pitchers_used[side].count; ++i)
    {
        PLAYER* pitcher = pitcher_used(*this, side, i);
        if (pitcher == nullptr)
            continue;
        const bool starter = i == 0;
        BASIC_PITCHING_STATS* line = pitcher->game_pitching_line;
        if (starter && line != nullptr && line->ip >= QUALITY_START_INNINGS &&
            line->er <= QUALITY_START_EARNED_RUNS)
            credit_decision_counter(*this, pitcher, &BASIC_PITCHING_STATS::qs);
        wear_off_pitcher_rust(pitcher, starter);
        if (line == nullptr)
            continue;
        // The engine clears both situations together when the lead goes; one still
        // standing is a hold for a pitcher who left it intact.
        const bool hold_situation =
            pitcher->game.game_hold_opportunity != 0 || pitcher->game.game_save_opportunity[1] != 0;
        if (hold_situation && pitcher != save_pitcher &&
            (pitcher->game.game_pitches_thrown > 0 || line->ip + line->ipf > 0))
            credit_decision_counter(*this, pitcher, &BASIC_PITCHING_STATS::hld);
        const int32_t pitches = pitcher->game.game_pitches_thrown;
        add_up_to_cap(line->pi, pitches);
        if (keeps_season_lines(get_game_type()) && pitcher->game_pitching_record != nullptr)
            add_up_to_cap(pitcher->game_pitching_record->pi, pitches);
        if (totals)
            teams[side]->pitching_stats[starter ? TEAM_STARTER_TOTALS : TEAM_BULLPEN_TOTALS].add_basic(line);
    }
}

void GAME::record_decision_ids()
{
    if (scheduled_game == nullptr)
        return;
    scheduled_game->winning_pitcher =
        winning_pitcher_candidate != nullptr ? winning_pitcher_candidate->id : 0;
    scheduled_game->losing_pitcher = losing_pitcher_candidate != nullptr ? losing_pitcher_candidate->id : 0;
}
