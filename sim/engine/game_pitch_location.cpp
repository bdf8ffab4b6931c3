// Where each pitch crosses the plate: a cell of the zone grid chosen to fit what the
// pitch does, then a point inside the cell; and counting a finished pitch.
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_pitch_location_impl
{
// Both ends belong to the range. One pair serves a column (x) or a row (y), so neighbouring cells
// must neither overlap nor leave a gap.
struct ZONE_RANGE
{
    int32_t start;
    int32_t end;
};
// Columns from the left-side batter's box across the plate, rows from the dirt upward.
constexpr ZONE_RANGE column_ranges[7] = {{-36, -27}, {-26, -17}, {-16, 4}, {5, 18}, {19, 39}, {40, 49}, {50, 59}};
// y shrinks as the row number grows: row 0 has the largest values, row 7 the smallest.
constexpr ZONE_RANGE row_ranges[8] = {{80, 99}, {70, 79}, {60, 69}, {32, 59}, {12, 31}, {-16, 11}, {-26, -17}, {-46, -27}};

// Anywhere in the range; -1 outside the grid.
int32_t draw_inside(const ZONE_RANGE* ranges, int32_t count, int32_t index)
{
    if (index < 0 || index >= count)
        return -1;
    // The draw runs from 1 to the width of the range, so both ends can come up: {-36, -27} is ten
    // wide, a draw of 1 gives -36 and a draw of 10 gives -27.
    return ranges[index].start - 1 + draw_play_number(ranges[index].end - ranges[index].start + 1);
}

// The column on the other side of the plate's middle.
int32_t swap_column(int32_t column)
{
    // The outermost columns come back one step in: 6 becomes 1 and 0 becomes 5. Columns 3 and 4
    // pass through unchanged, so a caller that wants 4 mirrored must do it itself.
    if (column == 5 || column == 6)
        return 1;
    if (column == 2)
        return 4;
    if (column == 0 || column == 1)
        return 5;
    return column;
}

// Column 2 or 4 by the batter's side: the inner half for most pitches.
int32_t choose_side_column(bool batter_bats_left, int32_t r2)
{
    // A left-side batter gets column 2 for 29 of 100 values of r2, any other batter for 69 of 100.
    if (batter_bats_left)
        return r2 < 30 ? 2 : 4;
    return r2 < 70 ? 2 : 4;
}
} // namespace game_pitch_location_impl

bool PITCH::set_location()
{
    using namespace game_pitch_location_impl;
    x = draw_inside(column_ranges, 7, column);
    y = draw_inside(row_ranges, 8, row);
    // A few pitches land on the edge of a cell; each rule has its own draw.
    if (draw_play_number(30) == 1 && column == 2)
    {
        // Gives -17 to -19, just beyond column 2, while the column field stays 2. The rules for
        // columns 4, 1 and 5 also cross into the neighbouring cell.
        x = -16 - draw_play_number(3);
        return true;
    }
    if (draw_play_number(30) == 1 && column == 4)
    {
        x = 40 + draw_play_number(3);
        return true;
    }
    if (draw_play_number(150) == 1 && column == 1)
    {
        x = -16 + draw_play_number(3);
        return true;
    }
    if (draw_play_number(150) == 1 && column == 5)
    {
        x = 40 - draw_play_number(3);
        return true;
    }
    if (draw_play_number(20) == 1 && row == 3)
    {
        // Gives 33 to 35, which is still inside row 3; the rule for row 2 likewise stays in its
        // own cell with 67 to 69.
        y = 32 + draw_play_number(3);
        return true;
    }
    if (draw_play_number(150) == 1 && row == 2)
    {
        y = 70 - draw_play_number(3);
        return true;
    }
    return false;
}

void GAME::choose_pitch_location(int32_t location_class)
{
    using namespace game_pitch_location_impl;
    if (current_pitch == nullptr)
        return;
    const bool left = batter_bats_left != 0;

    // The aim: a high value keeps pitches low. Ground-ball pitchers aim low, hard
    // throwers up; a pitcher past his limit loses his aim at the edges and the middle.
    int32_t aim = 0;
    if (current_pitcher != nullptr)
    {
        const int32_t ground_fly = current_pitcher->pitching_ratings_misc.ground_fly;
        // With ground_fly 60 and velocity 100 the aim is 60 + 40 - 50 = 50; with ground_fly 40 it
        // is 30, and the next step takes it to 20.
        aim = ground_fly + 40 - current_pitcher->pitching_ratings_misc.velocity / 2;
        if (ground_fly < 45)
            aim -= 10;
        // Positive from nine pitches before the limit. At 95 thrown of 100, over is 5 and the aim
        // drops by 2.
        const int32_t over = current_pitcher->game.game_pitches_thrown + 10 - current_pitcher->game.game_pitch_limit;
        if (location_class >= 1 && location_class <= 4 && over > 0)
            aim -= over / 2;
    }
    // The aim is compared with draws from 1 to 100, so the cap leaves at least six values in a
    // hundred that go high. There is no lower cap: zero or less simply never beats a draw.
    if (aim > 95)
        aim = 95;

    // The middle cell, kept when the class is not one of 0 to 4.
    int32_t column = 3;
    int32_t row = 4;
    if (location_class == 0)
    {
        const int32_t r1 = draw_play_number(100);
        const int32_t r2 = draw_play_number(100);
        if (pitch_result == PITCH_SWINGING_STRIKE)
        {
            column = draw_play_number(3) + 1;
            row = r2 < 40 ? 0 : 7; // a chased pitch in the dirt or up high
        }
        else if (pitch_result == PITCH_IN_PLAY && pa_outcome == PA_HIT_BY_PITCH)
        {
            column = left ? 0 : 6;
            row = draw_play_number(3) + 1;
        }
        else if (r1 < 50)
        {
            column = draw_play_number(3) + 1;
            // One draw settles both questions: up to 39 is the dirt, above that the aim decides.
            // With aim 60, draws 40 to 59 give row 1 and 60 or more give row 7.
            row = r2 > 39 ? (aim > r2 ? 1 : 7) : 0;
        }
        else if (r1 < 80)
        {
            row = draw_play_number(5) + 1;
            column = r2 < 50 ? 0 : 6;
        }
        else
        {
            row = r2 > 39 ? (r2 > 79 ? 7 : 1) : 0;
            column = draw_play_number(100) < 50 ? 0 : 6;
        }
    }
    else if (location_class == 1 || location_class == 2)
    {
        // Class 2 draws from 70, so the corner branch below is left with the single value 70;
        // class 1 reaches it with 31 values in 100.
        const int32_t r1 = draw_play_number(location_class == 2 ? 70 : 100);
        const int32_t r2 = draw_play_number(100);
        if (r1 < 40)
        {
            column = draw_play_number(3) + 1;
            row = aim > r2 ? 2 : 6;
        }
        else if (r1 < 70)
        {
            row = draw_play_number(3) + 2;
            column = r2 < 50 ? 1 : 5;
        }
        else
        {
            row = aim > r2 ? 2 : 6;
            column = draw_play_number(100) < 50 ? 1 : 5;
        }
    }
    else if (location_class == 3 || location_class == 4)
    {
        const bool middle_class = location_class == 4;
        const int32_t r1 = draw_play_number(middle_class ? 70 : 100);
        const int32_t r2 = draw_play_number(100);
        if (r1 < 40)
        {
            const bool extra_bases = pa_outcome >= PA_DOUBLE && pa_outcome <= PA_HOME_RUN;
            if (extra_bases && draw_play_number(3) == 1)
                row = 5;
            else
                row = aim > r2 ? 3 : 5;
            column = 3;
            // The second draw is made for class 4 alone, which raises its chance of the middle
            // cell from 5 to about 19 in 100.
            if (draw_play_number(20) == 1 || (middle_class && draw_play_number(7) == 1))
            {
                row = 4;
                column = 3;
            }
        }
        else if (r1 > 69)
        {
            row = aim > r2 ? 3 : 5;
            // The same r2 has just chosen the row, so row and column are linked: a low draw
            // favours both row 3 and column 2.
            column = choose_side_column(left, r2);
        }
        else
        {
            column = choose_side_column(left, r2);
            row = 4;
            if (draw_play_number(20) == 1 || (middle_class && draw_play_number(7) == 1))
                column = 3;
        }
    }

    if (pitch_result == PITCH_IN_PLAY)
    {
        // The ball went where the pitch let the batter hit it.
        const bool hit = pa_outcome >= PA_SINGLE && pa_outcome <= PA_HOME_RUN;
        const bool out = pa_outcome >= PA_OUT_IN_PLAY && pa_outcome <= PA_AIR_OUT;
        if (hit || (out && draw_play_coin()))
        {
            const bool to_left = ball_sector >= 0 && ball_sector <= 2;
            const bool to_right = ball_sector >= 4 && ball_sector <= 6;
            if (!left)
            {
                // For this batter columns 4 to 6 are the near side. A ball hit to the right off
                // such a pitch is moved across the plate six times in seven; column 4 is mirrored
                // here because swap_column leaves it alone.
                if (to_right && column >= 4)
                {
                    if (draw_play_number(7) != 1)
                        column = column == 4 ? 2 : swap_column(column);
                }
                else if (to_left && (column == 0 || (column == 1 && draw_play_number(3) == 1)))
                    column = swap_column(column);
            }
            else
            {
                if (to_left && column <= 2)
                {
                    if (draw_play_number(7) != 1)
                        column = swap_column(column);
                }
                else if (to_right && (column == 6 || (column == 5 && draw_play_number(3) == 1)))
                    column = swap_column(column);
            }
        }
        // A ground ball is seldom hit off a high pitch.
        if (ball_type == BALL_TYPE_GROUND_BALL && pa_outcome < PA_HIT_BY_PITCH && row >= 6)
        {
            // Row 7 always drops to row 1, while row 6 drops to row 2 except once in twenty.
            if (row == 7)
                row = 1;
            else if (draw_play_number(20) != 1)
                row = 2;
        }
    }

    // Row and column must be stored first, because set_location reads them to draw x and y.
    current_pitch->row = row;
    current_pitch->column = column;
    pitch_on_edge = current_pitch->set_location() ? 1 : 0;
    // Clears the mark but keeps the coordinates, even if an edge rule has moved them.
    if (runner_going[0] || runner_going[1] || runner_going[2])
        pitch_on_edge = 0;
}

void GAME::count_finished_pitch()
{
    PITCH* pitch = current_pitch;
    if (pitch == nullptr)
        return;
    if (current_batter != nullptr)
    {
        if (current_batter->game_batting_line != nullptr)
            current_batter->game_batting_line->pitches_seen++;
        // The season record counts regular season games alone, unlike the game line above.
        if (get_game_type() == GAME_TYPE_REGULAR_SEASON && current_batter->game_batting_record != nullptr)
            current_batter->game_batting_record->pitches_seen++;
    }
    if (current_pitcher != nullptr)
    {
        // Slot 5 is today's count, the one has_not_pitched_for reads first.
        current_pitcher->fatigue_pitches[5]++;
        current_pitcher->game.game_pitches_thrown++;
        if (pitch->result != PITCH_BALL)
            current_pitcher->game.game_strikes_thrown++;
    }
    switch (pitch->result)
    {
    case PITCH_BALL:
        balls++;
        break;
    case PITCH_SWINGING_STRIKE:
    case PITCH_CALLED_STRIKE:
        strikes++;
        break;
    case PITCH_FOUL:
        // A foul cannot be the third strike.
        if (strikes < 2)
            strikes++;
        break;
    default:
        break;
    }
    // The list takes over the pitch, and clearing the pointer makes a second call harmless: it
    // finds no pitch and counts nothing twice.
    pitches.add(pitch);
    current_pitch = nullptr;
}

void GAME::free_pitches()
{
    // Remembers whether the current pitch was also in the list, so that it is not deleted a second
    // time after the loop.
    bool filed = false;
    for (int32_t i = 0; i < pitches.count; i++)
    {
        PITCH* pitch = static_cast<PITCH*>(pitches.items[i]);
        filed = filed || pitch == current_pitch;
        delete pitch;
    }
    pitches.clear();
    // A pitch still in flight belongs to the game as well.
    if (!filed)
        delete current_pitch;
    current_pitch = nullptr;
}
