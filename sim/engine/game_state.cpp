// The running game's small state questions and moves: is it over, the next batter,
// lineup checks for the live screen, the bullpen warm-up counters, batting-order
// arithmetic, and who leads with which pitchers in line for the win and the loss.
#include <algorithm>

#include "model/players/basic_pitching_stats.h"
#include "model/world/scheduled_game.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "sim/engine/game_helpers.h"

PLAYER* GAME::get_lineup_player(int32_t side, int32_t spot) const
{
    if (side < 0 || side >= GAME_SIDES || spot < 0 || spot >= GAME_LINEUP_SPOTS || teams[side] == nullptr)
        return nullptr;
    return game_helpers::find_player(teams[side]->game_lineup[spot].player_id);
}

bool GAME::is_game_over() const
{
    if (get_inning() <= 8)
        return false;
    int32_t d = get_runs(1) - get_runs(0);
    d += batting_side == 1 ? pending_runs.count : -pending_runs.count;
    if (outs >= 3 && batting_side == 1 && d < 0)
        return true;
    if (d > 0 && batting_side == 1)
        return true;
    return d > 0 && batting_side == 0 && outs >= 3;
}

bool GAME::check_game_over()
{
    if (get_inning() <= 8)
        return false;
    const int32_t d = get_runs(1) - get_runs(0);
    const bool over = (outs >= 3 && batting_side == 1 && d < 0) || (d > 0 && batting_side == 1) ||
                      (d > 0 && batting_side == 0 && outs >= 3);
    if (over)
        game_over = 1;
    return over;
}

void GAME::next_batter()
{
    wind_play = 0;
    balls = 0;
    strikes = 0;
    // The pitch in flight goes with the finished ones, back into the pool.
    recycle_pitches();

    if (current_batter != nullptr)
    {
        PLAYER_GAME_BLOCK& finished = current_batter->game;
        if (finished.game_plate_appearances < 255)
            ++finished.game_plate_appearances;
        // Each finished plate appearance is one more look at the pitcher on the mound.
        if (finished.game_faced_current_pitcher < 255)
            ++finished.game_faced_current_pitcher;
    }

    bunt_attempted = 0;
    bunt_shown = 0;
    clear_commentary_state();
    const int32_t side = batting_side;
    lineup_spot[side] = static_cast<int16_t>(add_batting_order_spots(lineup_spot[side], 1));
    if (outs < 3)
    {
        current_batter = get_lineup_player(side, lineup_spot[side]);
        if (current_batter == nullptr)
            error_msgbox("NO BATTER");
        else
        {
            // A new plate appearance: an error that once kept him alive no longer counts,
            // and the scoring log heads his time up with his name again.
            current_batter->game.reached_on_error = 0;
            current_batter->game.game_logged_as_batter = 0;
            current_batter->game.game_responsible_pitcher = current_pitcher;
            std::fill(std::begin(current_batter->game.game_pa_flags),
                      std::end(current_batter->game.game_pa_flags), 0);
        }
    }

    hit_location = -1;
    ball_type = -1;
    drawn_pa_outcome = 0;
    fielder = 0;
    second_fielder = 0;
    third_fielder = 0;
    backup_fielder = -1;
    beaten_infielder = 0;
    retrieving_outfielder = 0;
    pa_outcome = PA_OUTCOME_NONE;
    pitch_result = -1;
    infield_positioning = outfield_positioning = 1;
    pitching_decision = batting_decision = 1;
    ball_stays_infield = 0;
    pitch_on_edge = 0;
    set_batter_side();
}

bool GAME::validate_lineup(int32_t side, bool players_only)
{
    TEAM* team = teams[side];
    if (team == nullptr)
        return true;
    bool incomplete = false;
    for (TEAM_LINEUP_SPOT& entry : team->game_lineup)
    {
        const bool bad = entry.player_id == 0 ||
                         (!players_only && (entry.position < 1 || entry.position > GAME_POSITION_DH));
        if (bad)
        {
            entry.position = 0;
            incomplete = true;
        }
    }
    return incomplete || team->game_position_player[POSITION_PITCHER] == nullptr;
}

int32_t GAME::find_uncovered_position(int32_t side) const
{
    const TEAM* team = teams[side];
    if (team == nullptr)
        return 0;
    bool covered[GAME_POSITION_CODES] = {};
    for (const TEAM_LINEUP_SPOT& entry : team->game_lineup)
        if (entry.position >= 2 && entry.position <= GAME_POSITION_DH)
            covered[entry.position] = true;
    const int32_t last = dh_in_use ? GAME_POSITION_DH : 9;
    for (int32_t p = 2; p <= last; ++p)
        if (!covered[p])
            return p;
    return 0;
}

namespace game_state_impl
{
void warm_up_one_step(PLAYER* player)
{
    PLAYER_GAME_BLOCK& block = player->game;
    if (block.game_warm_up_count < 20)
        ++block.game_warm_up_count;
    if (block.game_warm_up_count > 16)
        block.game_warmed_up = 1;
}
} // namespace game_state_impl

void GAME::update_bullpen_warmup(bool six_steps)
{
    if (options == nullptr || !options->live_display)
        return;
    const int32_t steps = six_steps ? 6 : 1;
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        TEAM* team = teams[side];
        if (team == nullptr)
            continue;
        PLAYER* pitcher = team->game_position_player[POSITION_PITCHER];
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            PLAYER* player = game_helpers::active_player(team, i);
            if (player == nullptr)
                continue;
            PLAYER_GAME_BLOCK& block = player->game;
            for (int32_t step = 0; step < steps; ++step)
            {
                if (block.game_warming_up)
                    game_state_impl::warm_up_one_step(player);
                else if (block.game_warm_up_count > 0 && player != pitcher)
                {
                    --block.game_warm_up_count;
                    block.game_warmed_up = block.game_warm_up_count > 16 ? 1 : 0;
                }
            }
        }
        // A pitcher who came in cold warms up on the mound.
        if (pitcher != nullptr && !pitcher->game.game_warmed_up)
            game_state_impl::warm_up_one_step(pitcher);
    }
}

void GAME::set_batter_side()
{
    if (current_batter == nullptr)
    {
        batter_bats_left = 0;
        return;
    }
    const bool pitcher_left = current_pitcher != nullptr && current_pitcher->throws == 2;
    batter_bats_left = current_batter->bats == 2 || (current_batter->bats == 3 && !pitcher_left) ? 1 : 0;
}

int32_t GAME::get_batting_order_distance(int32_t from_spot, int32_t to_spot)
{
    if (to_spot < 0 || to_spot > 8)
        return to_spot < 0 ? 10 : 9;
    return (to_spot - from_spot + 9) % 9;
}

int32_t GAME::add_batting_order_spots(int32_t spot, int32_t n)
{
    const int32_t sum = spot + n;
    return sum > 8 ? sum - 9 : sum;
}

void GAME::update_lead_and_pitchers_of_record()
{
    const int32_t d = get_runs(0) - get_runs(1);
    const int16_t now = d > 0 ? 0 : d < 0 ? 1 : 2;
    if (now == lead_side)
        return;

    // The go-ahead run is the one that took the margin past level: the pitcher who let
    // its runner on is charged. A tie, or a lead no runner of this play explains, falls
    // to the pitcher on the mound.
    PLAYER* charged = current_pitcher;
    if (now != 2)
    {
        const int32_t index = pending_runs.count - (d > 0 ? d : -d);
        if (index >= 0 && index < pending_runs.count)
        {
            const PLAYER* runner = static_cast<const PLAYER*>(pending_runs.items[index]);
            if (runner != nullptr && runner->game.game_responsible_pitcher != nullptr)
                charged = runner->game.game_responsible_pitcher;
        }
    }

    // The pitcher on the mound let the lead go: a save he could still earn is blown
    // (once a game), and so is a hold.
    if (PLAYER* mound = current_pitcher; mound != nullptr)
    {
        if (mound->game.game_save_opportunity[1])
        {
            mound->game.game_save_opportunity[1] = 0;
            if (mound->game_pitching_line != nullptr && mound->game_pitching_line->bs == 0)
            {
                mound->game_pitching_line->bs = 1;
                if (get_game_type() == GAME_TYPE_REGULAR_SEASON && mound->game_pitching_record != nullptr &&
                    mound->game_pitching_record->bs < 255)
                    ++mound->game_pitching_record->bs;
            }
        }
        mound->game.game_hold_opportunity = 0;
    }

    lead_side = now;
    if (now == 2)
    {
        winning_pitcher_candidate = nullptr;
        losing_pitcher_candidate = nullptr;
        return;
    }
    const TEAM* leader = teams[now];
    winning_pitcher_candidate = leader != nullptr ? leader->game_position_player[POSITION_PITCHER] : nullptr;
    losing_pitcher_candidate = charged;
}
