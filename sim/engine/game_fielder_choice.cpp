// Who plays the ball in play, how hard it was hit and how far he has to go, who backs
// him up, and the defence's effect on the drawn outcome.
#include "util/engine.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "platform/app_hooks.h"
#include "sim/engine/fielder_table.h"
#include "sim/engine/field_geometry.h"
#include "sim/engine/game.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/engine/matchup_odds.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_fielder_choice_impl
{
// INFIELD_POSITIONING and OUTFIELD_POSITIONING values the rules test.
constexpr int32_t INFIELD_IN = 2;
constexpr int32_t CORNERS_IN = 3;
constexpr int32_t THIRD_BASEMAN_IN = 4;
constexpr int32_t FIRST_BASEMAN_IN = 5;
constexpr int32_t GUARD_LINES = 6;
constexpr int32_t SHIFT_LEFT = 7;
constexpr int32_t SHIFT_RIGHT = 8;
constexpr int32_t OUTFIELD_IN = 2;
constexpr int32_t OUTFIELD_DEEP = 3;

bool is_outfielder(int32_t position)
{
    return position >= 7 && position <= 9;
}

// Wind directions that blow against (in) or with (out) a ball in each sector.
struct SECTOR_WIND
{
    int8_t in[2];
    int8_t out[2];
};
constexpr SECTOR_WIND sector_winds[7] = {
    {{3, 4}, {0, 7}}, {{4, 4}, {0, 0}}, {{4, 5}, {0, 1}}, {{5, 5}, {1, 1}},
    {{5, 6}, {1, 2}}, {{6, 6}, {2, 2}}, {{6, 7}, {2, 3}},
};

// The statistics-replay leagues hardly let the defence change a result. A historical
// league whose ratings follow its players' real statistics replays them: every batter's
// and pitcher's real line already holds the fielders behind him, and its fielders are
// rated against their own league, not on the scale new players are made on, so letting
// the defence play again turned outs into hits: half a run a game more in every
// imported season.
bool replays_statistics(const LEAGUE* league)
{
    return league->rules_recalc_ratings;
}
// The ground balls that die short: in front of the plate and the mound, and the short
// spots in front of each infielder.
constexpr bool is_short_ground_ball(int32_t code)
{
    return (code >= HL_13 && code <= HL_2RF) || code == HL_34S || code == HL_3S || code == HL_3SF || code == HL_4MS ||
           code == HL_4S || code == HL_56S || code == HL_5S || code == HL_5SF || code == HL_6MS || code == HL_6S;
}

// A set of codes as one bit each, asked with a shift instead of a chain of comparisons.
struct CODE_SET
{
    uint64_t words[2] = {};
    constexpr bool holds(int32_t code) const
    {
        return code >= 0 && code < 128 && ((words[code >> 6] >> (code & 63)) & 1u) != 0;
    }
};
static_assert(HIT_LOCATION_CODES <= 128);
constexpr CODE_SET make_code_set(bool (*member)(int32_t))
{
    CODE_SET set;
    for (int32_t code = 0; code < HIT_LOCATION_CODES; ++code)
        if (member(code))
            set.words[code >> 6] |= uint64_t{1} << (code & 63);
    return set;
}
constexpr CODE_SET short_ground_balls = make_code_set(is_short_ground_ball);
} // namespace game_fielder_choice_impl

bool GAME::choose_shift_fielder()
{
    const int32_t shift_fielder = get_shift_fielder(infield_positioning, hit_location);
    if (shift_fielder == 0)
        return false;
    fielder = shift_fielder;
    return true;
}

void GAME::choose_fielder()
{
    using namespace game_fielder_choice_impl;
    second_fielder = 0;
    third_fielder = 0;
    fielder = 0;
    if ((infield_positioning == SHIFT_LEFT || infield_positioning == SHIFT_RIGHT) && choose_shift_fielder())
        return;
    const bool bases_loaded = runner_on[0] != nullptr && runner_on[1] != nullptr && runner_on[2] != nullptr;
    fielder = draw_fielder(
        find_fielder_row(batter_bats_left != 0, ball_type, hit_location, infield_positioning == INFIELD_IN, bases_loaded));
    if (hit_location == HL_2F)
    {
        fielder = 2;
        return;
    }
    // Outfielders keep to their own parts of the field.
    if (fielder == 7 && ball_sector == 3)
        ball_sector = 2;
    else if (fielder == 8 && ball_sector == 1)
        ball_sector = 2;
    else if (fielder == 8 && ball_sector == 5)
        ball_sector = 4;
    else if (fielder == 9 && ball_sector == 3)
        ball_sector = 4;
    if (fielder == 0)
    {
        fielder = ::get_location_zone_fielder(hit_location);
        if (fielder == 0)
            error_msgbox("NO BALL PERSON :(");
    }
}

void GAME::classify_ball_in_play()
{
    using namespace game_fielder_choice_impl;
    ball_speed = 1;
    switch (ball_type)
    {
    case BALL_TYPE_FLY_BALL:
        break;
    case BALL_TYPE_POP_UP:
        ball_speed = ball_depth > 2 ? 1 : 0;
        break;
    case BALL_TYPE_LINE_DRIVE:
        ball_speed = draw_play_number(3) == 1 && ball_depth <= 2 ? 1 : 2;
        break;
    case BALL_TYPE_GROUND_BALL:
    {
        if (short_ground_balls.holds(hit_location))
            ball_speed = 0;
        else if (infield_depth == 4)
            ball_speed = 2;
        else if (infield_depth == 3)
            ball_speed = draw_play_coin() ? 2 : 1;
        else if (pa_outcome == PA_SINGLE)
            ball_speed = range_class > 2 && draw_play_number(3) == 1 ? 1 : 2;
        else if (pa_outcome == PA_DOUBLE || pa_outcome == PA_TRIPLE)
            ball_speed = 2;
        else
            ball_speed = draw_play_number(3) == 1 ? 2 : 1;
        break;
    }
    default:
        break;
    }
}

void GAME::classify_fielder_range()
{
    using namespace game_fielder_choice_impl;
    if (ball_type != BALL_TYPE_FLY_BALL && (infield_positioning == SHIFT_LEFT || infield_positioning == SHIFT_RIGHT))
    {
        // The shifted infielders stand where the pulled ball goes and far from the rest.
        const bool middle_or_third = fielder == 4 || fielder == 5 || fielder == 6;
        const bool pull_side = infield_positioning == SHIFT_LEFT;
        if (middle_or_third && hit_location >= HL_5 && hit_location <= HL_6S)
        {
            range_class = pull_side ? 0 : 4;
            return;
        }
        if (fielder == 3 && hit_location >= HL_3 && hit_location <= HL_4S)
        {
            range_class = pull_side ? 4 : 0;
            return;
        }
    }
    if (ball_type == BALL_TYPE_POP_UP)
    {
        range_class = 0;
        return;
    }
    range_class = get_table_range_class(fielder, hit_location);
    if (ball_type == BALL_TYPE_LINE_DRIVE && range_class < 4)
        range_class++;
}

void GAME::assign_cover_and_relay()
{
    using namespace game_fielder_choice_impl;
    retrieving_outfielder = is_outfielder(fielder) ? fielder : 0;
    beaten_infielder = 0;
    if (pa_outcome > PA_AIR_OUT && hit_location >= 0 && hit_location <= HIT_LOCATION_LAST_INFIELD &&
        !ball_stays_infield)
    {
        beaten_infielder = fielder;
        switch (ball_sector)
        {
        case 0:
        case 1:
            retrieving_outfielder = 7;
            break;
        case 2:
            retrieving_outfielder = draw_play_number(3) == 1 ? 7 : 8;
            break;
        case 3:
            retrieving_outfielder = 8;
            break;
        case 4:
            retrieving_outfielder = draw_play_number(3) == 1 ? 9 : 8;
            break;
        default:
            retrieving_outfielder = 9;
            break;
        }
    }
    backup_fielder = -1;
    if (ball_type == BALL_TYPE_FLY_BALL && range_class > 1 && draw_play_number(3) == 1)
    {
        if (ball_sector == 2 && (fielder == 7 || fielder == 8))
            backup_fielder = fielder == 7 ? 8 : 7;
        else if (ball_sector == 4 && (fielder == 8 || fielder == 9))
            backup_fielder = fielder == 8 ? 9 : 8;
    }
}

bool GAME::is_fielder_drawn_in(int32_t position) const
{
    using namespace game_fielder_choice_impl;
    switch (position)
    {
    case 1:
        return true;
    case 3:
        return infield_positioning == INFIELD_IN || infield_positioning == CORNERS_IN ||
               infield_positioning == FIRST_BASEMAN_IN;
    case 5:
        return infield_positioning == INFIELD_IN || infield_positioning == CORNERS_IN ||
               infield_positioning == THIRD_BASEMAN_IN;
    case 4:
    case 6:
        return infield_positioning == INFIELD_IN;
    case 9:
        return outfield_positioning == OUTFIELD_IN;
    default:
        return false;
    }
}

namespace game_fielder_choice_impl
{
// Whether the wind blows from one of the two directions for the ball's sector.
bool is_wind_from(int32_t wind_speed, int32_t sector, int32_t direction, bool against)
{
    if (wind_speed <= 0 || sector < 0 || sector > 6)
        return false;
    const int8_t* directions = against ? sector_winds[sector].in : sector_winds[sector].out;
    return direction == directions[0] || direction == directions[1];
}
} // namespace game_fielder_choice_impl

bool GAME::is_wind_blowing_in() const
{
    return game_fielder_choice_impl::is_wind_from(wind_speed, ball_sector, wind_direction, true);
}

bool GAME::is_wind_blowing_out() const
{
    return game_fielder_choice_impl::is_wind_from(wind_speed, ball_sector, wind_direction, false);
}

namespace game_fielder_choice_impl
{
// A fielder's rating for the defence: his true rating at the position as the game took
// it at its start, a first baseman's counted at 60 percent (his plays decide fewer hits).
[[gnu::noinline]] int32_t get_defense_rating(const GAME& game, int32_t position)
{
    const PLAYER* player = game.get_fielding_player(position);
    if (player == nullptr || position < 1 || position > 9)
        return 0;
    const int32_t rating = player->game.game_fielding_rating[position - 1];
    return position == 3 ? round_play_value(0.6 * rating) : rating;
}

// The threshold out of S below which an out in play becomes a hit, by range class.
int32_t get_out_to_hit_threshold(int32_t range, int32_t rating)
{
    const int32_t room = 200 - rating;
    switch (range)
    {
    case 0:
        return room / 10;
    case 1:
        return room / 5;
    case 2:
        return room / 2;
    case 3:
        return round_play_value(1.25 * room);
    default:
        return round_play_value(2.5 * room);
    }
}

// The threshold out of 1.2 S below which a hit becomes an out, by range class.
int32_t get_hit_to_out_threshold(int32_t range, int32_t rating)
{
    switch (range)
    {
    case 0:
        return 5 * rating;
    case 1:
        return 3 * rating;
    case 2:
        return rating;
    case 3:
        return rating / 3;
    default:
        return rating / 5;
    }
}
} // namespace game_fielder_choice_impl

bool GAME::apply_defense()
{
    using namespace game_fielder_choice_impl;
    drawn_pa_outcome = pa_outcome;
    const int32_t drawn_fielder = fielder;
    const int32_t drawn_range = range_class;
    const uint8_t drawn_wind_play = wind_play;
    if (fielder == 0)
        error_msgbox("NO FIELDER!");
    int32_t rating = get_defense_rating(*this, fielder);
    int32_t scale = factor_to_chance_scale(get_engine_factors().GAME_DEFENSE_INFLUENCE);
    if (league != nullptr && league->historical_league && replays_statistics(league))
        scale *= 100;
    int32_t range = range_class < 0 ? 0 : range_class;
    const int32_t speed = current_batter != nullptr ? current_batter->running_ratings.speed : 0;
    DATABASE* database = db;

    if (pa_outcome == PA_GROUND_OUT)
    {
        if (runner_on[0] != nullptr && runner_going[0] && fielder == 4 &&
            (infield_lane == 7 || (infield_lane == 6 && ball_speed == 2)))
            pa_outcome = PA_SINGLE; // the second baseman had gone to cover second
        else if (runner_on[1] != nullptr && runner_going[1] && fielder == 5 && infield_lane == 3 && ball_speed != 0)
            pa_outcome = PA_SINGLE;
        else if (infield_positioning == GUARD_LINES && ball_speed != 0 &&
                 ((fielder == 3 && infield_lane == 7) || (fielder == 5 && infield_lane == 3)))
        {
            pa_outcome = PA_SINGLE;
            range_class = 4;
        }
        if (is_fielder_drawn_in(fielder) && infield_depth >= 2)
            range += 3;
    }
    else if (pa_outcome == PA_AIR_OUT)
    {
        if (is_fielder_drawn_in(fielder) && ball_depth > 2)
        {
            pa_outcome = PA_DOUBLE;
            range_class = 4;
        }
        else if (outfield_positioning == OUTFIELD_DEEP && ball_depth < 2)
        {
            pa_outcome = PA_SINGLE;
            range_class = 4;
        }
        else if (wind_speed > 3)
        {
            const int32_t power = current_batter != nullptr ? current_batter->batting_ratings_overall.power : 0;
            const int32_t limit = power > 130 ? 80 : 210 - power;
            if (draw_play_number(limit) < wind_speed - 2 && is_wind_blowing_out() && ball_depth > 2)
            {
                pa_outcome = PA_HOME_RUN;
                wind_play = 1;
                range_class = 4;
                if (database != nullptr)
                    database->wind_home_runs++;
            }
        }
    }

    if (pa_outcome == PA_GROUND_OUT || pa_outcome == PA_AIR_OUT)
    {
        if (range >= 5)
            range = 4;
        const bool sure_hands = rating >= 100 && range < 3;
        if (!sure_hands && draw_play_number(scale) < get_out_to_hit_threshold(range, rating))
        {
            const bool ground = ball_type == BALL_TYPE_GROUND_BALL;
            const bool down_a_line = hit_location == HL_3D || hit_location == HL_3DF || hit_location == HL_5D ||
                                     hit_location == HL_5DF;
            pa_outcome = PA_SINGLE;
            if ((ground && down_a_line) || (!ground && ball_depth >= 3))
            {
                if (speed > 100 && draw_play_number(ground ? 3000 : 2000) == 1)
                    pa_outcome = PA_HOME_RUN;
                else
                    pa_outcome = draw_play_number(1500) < speed ? PA_TRIPLE : PA_DOUBLE;
            }
            if (database != nullptr)
                database->defense_outs_to_hits[range]++;
        }
    }
    else if (pa_outcome >= PA_SINGLE && pa_outcome <= PA_TRIPLE && drawn_pa_outcome == pa_outcome)
    {
        const bool infielder_beaten = beaten_infielder >= 1 && beaten_infielder <= 6;
        if (infielder_beaten)
            rating = get_defense_rating(*this, beaten_infielder);
        const int32_t scale12 = round_play_value(1.2 * scale);
        int32_t taken_by = infielder_beaten ? beaten_infielder : fielder;
        bool taken = false;
        if (ball_type != BALL_TYPE_GROUND_BALL && is_outfielder(fielder) &&
            ((outfield_positioning == OUTFIELD_DEEP && ball_depth > 2) ||
             (outfield_positioning == OUTFIELD_IN && ball_depth < 2)) &&
            (ball_type == BALL_TYPE_POP_UP || draw_play_coin()))
        {
            pa_outcome = PA_AIR_OUT;
            range_class = 3;
            taken_by = fielder;
            taken = true;
        }
        else
        {
            if (pa_outcome == PA_SINGLE && ball_type == BALL_TYPE_GROUND_BALL && is_fielder_drawn_in(fielder) &&
                infield_depth < 2)
                range = range < 2 ? 0 : range - 2;
            const bool out_of_reach = range > 4 || (rating < 100 && range > 2);
            if (!out_of_reach && draw_play_number(scale12) < get_hit_to_out_threshold(range, rating))
            {
                pa_outcome = ball_type == BALL_TYPE_GROUND_BALL ? PA_GROUND_OUT : PA_AIR_OUT;
                taken = true;
            }
        }
        if (taken)
        {
            fielder = taken_by;
            if (database != nullptr && range >= 0 && range <= 4)
                database->defense_hits_to_outs[range]++;
        }
    }
    else if (pa_outcome == PA_HOME_RUN && drawn_pa_outcome == PA_HOME_RUN)
    {
        const bool low_wall = park != nullptr && ball_sector >= 0 && ball_sector <= 6 &&
                              park->wall_heights[ball_sector] <= 8;
        if (draw_play_number(scale) < (rating - 50) / 20 && low_wall)
            pa_outcome = PA_AIR_OUT; // robbed at the wall
        else if (wind_speed >= 4 && is_wind_blowing_in() && draw_play_number(50) < wind_speed - 2)
        {
            pa_outcome = PA_AIR_OUT;
            range_class = 2;
            wind_play = 1;
            if (database != nullptr)
                database->wind_held_balls++;
        }
    }
    return pa_outcome != drawn_pa_outcome || fielder != drawn_fielder || range_class != drawn_range ||
           wind_play != drawn_wind_play;
}
