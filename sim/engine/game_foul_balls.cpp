// Foul balls that do not end the plate appearance: where the foul went, so that the field
// view shows it where the commentary said it went.
#include "sim/engine/game.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_foul_balls_impl
{
// The words of the commentary that place a foul, each found anywhere in a line.
struct FOUL_WORDS
{
    bool left = false;
    bool line = false;
    bool right = false;
    bool field = false;
    bool third = false;
    bool first = false;
};

FOUL_WORDS find_foul_words(const PTRARRAY& lines)
{
    FOUL_WORDS words;
    for (int32_t i = 0; i < lines.count; ++i)
    {
        const auto* pbp = static_cast<const GAME_PBP*>(lines.items[i]);
        if (pbp == nullptr)
            continue;
        const KWEL_STRING& text = pbp->text;
        words.left = words.left || text.find("left", 0, false) >= 0;
        words.line = words.line || text.find("line", 0, false) >= 0;
        words.right = words.right || text.find("right", 0, false) >= 0;
        words.field = words.field || text.find("field", 0, false) >= 0;
        words.third = words.third || text.find("third", 0, false) >= 0;
        words.first = words.first || text.find("first", 0, false) >= 0;
    }
    return words;
}

int32_t foul_location_of(const FOUL_WORDS& w)
{
    if (w.left && w.line)
        return HL_7LSF;
    if (w.line && w.right)
        return HL_9LSF;
    if (w.left && w.field)
        return HL_7LMF;
    if (w.right && w.field)
        return HL_9LMF;
    if (w.third)
        return HL_5F;
    if (w.first)
        return HL_3F;
    if (w.left)
        return HL_25F;
    if (w.right)
        return HL_23F;
    return HL_2F;
}

} // namespace game_foul_balls_impl

int32_t foul_location_from_commentary(const PTRARRAY& lines)
{
    using namespace game_foul_balls_impl;
    return foul_location_of(find_foul_words(lines));
}

namespace game_foul_balls_impl
{
// Fouls on the ground that stay near the infield, by a draw of 1..10.
constexpr int32_t ground_fouls[10] = {HL_23F, HL_25F, HL_2LF, HL_2RF, HL_3DF, HL_3F, HL_3SF, HL_5DF, HL_5F, HL_5SF};
// Fouls in the air down the lines, by a draw of 1..3.
constexpr int32_t left_air_fouls[3] = {HL_7LDF, HL_7LMF, HL_7LSF};
constexpr int32_t right_air_fouls[3] = {HL_9LDF, HL_9LMF, HL_9LSF};

// The foul every game plays, watched or not: the foul pop behind the plate, on the ball as
// choose_batted_ball(HL_2F, false) leaves it. Its row is read here at compile time, so
// that a foul costs its landing point and little more.
constexpr HIT_LOCATION_INFO foul_pop = hit_location_info[HL_2F];
// No depth is drawn for the foul pop, and no pop-up there turns into a fly ball.
static_assert(foul_pop.depth_class != DEPTH_CLASS_DEEP_OR_FENCE && foul_pop.depth_class <= 2);

void play_foul_pop(GAME& game)
{
    game.ball_stays_infield = 0;
    game.hit_location = HL_2F;
    game.ball_sector = foul_pop.sector < 0 ? 3 : foul_pop.sector;
    game.ball_depth = foul_pop.depth_class;
    game.infield_lane = foul_pop.lane;
    game.infield_depth = foul_pop.infield_depth;
    game.compute_landing_point(false, 0);
}

// The set-up of the ball in play for the location just chosen.
void set_up_ball_in_play(GAME& game)
{
    game.choose_fielder();
    game.classify_ball_in_play();
    game.classify_fielder_range();
    game.assign_cover_and_relay();
}
} // namespace game_foul_balls_impl

void GAME::place_foul_for_viewer()
{
    using namespace game_foul_balls_impl;
    if (draw_play_number(100) <= 79)
    {
        ball_type = BALL_TYPE_GROUND_BALL;
        hit_location = HL_2F;
        add_pbp_event(GAME_EVENT_FOUL, 0);
        choose_batted_ball(foul_location_from_commentary(pbp_lines), false);
        return;
    }
    const int32_t column = current_pitch != nullptr ? current_pitch->column : 3;
    const bool left_side = column <= (batter_bats_left ? 3 : 2);
    int32_t location = 0;
    if (draw_play_number(100) >= 60)
    {
        ball_type = BALL_TYPE_GROUND_BALL;
        location = ground_fouls[draw_play_number(10) - 1];
    }
    else
    {
        if (draw_play_coin())
            ball_type = BALL_TYPE_POP_UP;
        else
            ball_type = draw_play_coin() ? BALL_TYPE_FLY_BALL : BALL_TYPE_LINE_DRIVE;
        const int32_t k = draw_play_number(3) - 1;
        location = left_side ? left_air_fouls[k] : right_air_fouls[k];
    }
    choose_batted_ball(location, false);
    compute_landing_point(true, location);
    set_up_ball_in_play(*this);
    add_pbp_event(GAME_EVENT_FOUL, 1);
}

void GAME::play_foul_ball()
{
    using namespace game_foul_balls_impl;
    const int32_t saved_location = hit_location;
    const int32_t saved_type = ball_type;
    ball_is_foul = 1;
    // Nobody watches a game played on its own, so nothing has to agree with the commentary.
    const bool unwatched = auto_play != 0 && human_decided == 0;
    if (unwatched)
    {
        ball_type = BALL_TYPE_GROUND_BALL;
        hit_location = HL_2F;
        add_pbp_event(GAME_EVENT_FOUL, 0);
        play_foul_pop(*this);
    }
    else
    {
        // Where a viewer sees the foul go is drawn from the commentary stream; the play
        // then takes the foul of a game nobody sees, so that watching never changes it,
        // and the picture keeps the viewer's landing point.
        {
            COMMENTARY_RANDOM_SCOPE picture_draws(commentary_stream);
            place_foul_for_viewer();
        }
        const int16_t picture[6] = {landing_x, landing_y, ball_start_x, ball_start_y, home_plate_x, home_plate_y};
        ball_type = BALL_TYPE_GROUND_BALL;
        hit_location = HL_2F;
        play_foul_pop(*this);
        landing_x = picture[0];
        landing_y = picture[1];
        ball_start_x = picture[2];
        ball_start_y = picture[3];
        home_plate_x = picture[4];
        home_plate_y = picture[5];
    }

    hit_location = saved_location;
    ball_type = saved_type;
    landing_point_stale = 1;
    if (saved_location == -1)
        return;
    choose_batted_ball(0, true);
    set_up_ball_in_play(*this);
}
