// Injuries on plays and pitches: the chance by activity, the injury drawn from the
// table, its marks on the player, and the news of it (box-score note, history, the
// team's injury file, the manager's auto-play stop and mail, commentary).
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "util/auto_play_stop.h"
#include "model/database/database.h"
#include "model/database/injury.h"
#include "model/people/human_manager.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_development_hooks.h"
#include "model/players/player_news_hooks.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "sim/engine/game.h"
#include "sim/engine/play_chance.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/tagged_text.h"
#include "util/vocabulary_texts.h"

namespace game_injuries_impl
{
constexpr int32_t KIND_PITCHING = 0;
constexpr int32_t KIND_RUNNING = 1;
constexpr int32_t KIND_STEALING = 2;
constexpr int32_t KIND_DEFENSIVE_PLAY = 4;
constexpr int32_t KIND_COLLISION_AT_BASE = 5;
constexpr int32_t KIND_COLLISION_AT_HOME = 6;
constexpr int32_t KIND_THROWING = 7;
constexpr int32_t KIND_HIT_BY_PITCH = 8;
constexpr int32_t KIND_COUNT = 9;

constexpr int32_t CAREER_ENDING_DAYS = 500;
constexpr int32_t LEG = 2; // INJURY::body_area of injuries that may cost running ratings

struct KIND_TEXTS
{
    int32_t injury_class; // 0: the kind never injures anybody
    const char* phrase;
    const char* activity;
};
constexpr KIND_TEXTS kind_texts[KIND_COUNT] = {
    {1, " was injured while pitching.", "throwing a pitch"},
    {2, " was injured while running the bases.", "running the bases"},
    {2, " was injured while stealing a base.", "stealing a base"},
    {0, nullptr, nullptr},
    {3, " was injured on a defensive play.", "making a defensive play"},
    {3, " was injured in a collision at a base.", "colliding with a player at a base"},
    {3, " was injured in a collision at home plate.", "colliding with a player at home plate"},
    {1, " was injured while throwing the ball.", "throwing the ball"},
    {4, " was injured being hit by a pitch.", "being hit by a pitch"},
};

const KIND_TEXTS* texts_of(int32_t kind)
{
    if (kind < 0 || kind >= KIND_COUNT || kind_texts[kind].injury_class == 0)
        return nullptr;
    return &kind_texts[kind];
}

// How long an injury lasts, from one draw 1..range: the thresholds below which the draw
// gives a short, a two-week, a month, a two-month and a three-month injury; above them
// it is season-ending below season_limit, else career-ending.
struct DURATION_TABLE
{
    int32_t range;
    int32_t shortest_below;
    int32_t shortest_base;
    int32_t shortest_span;
    int32_t weeks_below;
    int32_t weeks_below_month;
    int32_t month_below;
    int32_t two_months_below;
    int32_t season_below;
};
constexpr DURATION_TABLE pitching_durations = {300, 50, 1, 6, 120, 167, 218, 240, 297};
constexpr DURATION_TABLE throwing_durations = {315, 100, 1, 6, 120, 207, 254, 280, 313};
constexpr DURATION_TABLE contact_durations = {317, 50, 1, 6, 120, 207, 254, 280, 313};
constexpr DURATION_TABLE hit_by_pitch_durations = {317, 50, 2, 5, 120, 207, 254, 280, 315};

struct DRAWN_DURATION
{
    int32_t days = 0;
    bool season_ending = false;
    bool career_ending = false;
};

DRAWN_DURATION draw_duration(const DURATION_TABLE& table)
{
    DRAWN_DURATION drawn;
    const int32_t r = draw_play_number(table.range);
    if (r < table.shortest_below)
        drawn.days = table.shortest_base + draw_play_number(table.shortest_span);
    else if (r < table.weeks_below || draw_play_number(10) < 5)
        drawn.days = 2 + draw_play_number(13);
    else if (r < table.weeks_below_month)
        drawn.days = 15 + draw_play_number(15);
    else if (r < table.month_below)
        drawn.days = 30 + draw_play_number(30);
    else if (r < table.two_months_below)
        drawn.days = 60 + draw_play_number(30);
    else
    {
        drawn.days = 1;
        drawn.season_ending = r < table.season_below;
        drawn.career_ending = !drawn.season_ending;
    }
    return drawn;
}

int32_t times(int32_t chance, double factor)
{
    return round_play_value(chance * factor);
}

// Very sturdy players get a fixed small chance, sturdy ones a quarter of it.
int32_t apply_proneness(int32_t chance, const PLAYER* player)
{
    if (player->prone_overall < 2)
        return 10;
    if (player->prone_overall < 11)
        return chance / 4;
    return chance;
}

// A value by steps of age or days: the first step whose bound the number is below.
template <typename T> struct STEP
{
    int32_t below;
    T value;
};
template <typename T, size_t N> T step_value(const STEP<T> (&steps)[N], int32_t x, T otherwise)
{
    for (const STEP<T>& step : steps)
        if (x < step.below)
            return step.value;
    return otherwise;
}

// The pitcher's days-to-recover curve: young arms bounce back from overwork sooner.
constexpr STEP<double> overwork_divisors[] = {{19, 3.5}, {21, 4.5}, {23, 5.0}, {26, 5.5}};
// What age adds to the chance of each activity.
constexpr STEP<int32_t> pitching_age_bonus[] = {{26, 200}, {33, 0}, {37, 25}, {39, 50}};
constexpr STEP<int32_t> throwing_age_bonus[] = {{19, 400}, {21, 350}, {23, 300}, {26, 200},
                                                {33, 0},   {37, 50},  {39, 100}};
constexpr STEP<int32_t> running_age_bonus[] = {{33, 0}, {37, 50}, {39, 150}};
// Rust by the days out.
constexpr STEP<int32_t> rust_by_days[] = {{5, 5}, {30, 10}, {60, 15}, {90, 25}};

int32_t arm_base_chance(const PLAYER* player, bool spring)
{
    int32_t c = std::min((player->prone_overall + player->prone_arm + player->prone_back) / 5 + 100, 200);
    return spring ? times(c, 1.1) : c;
}

// Inline in the pitcher's check after every plate appearance.
[[gnu::always_inline]] inline int32_t pitching_chance(const GAME& game, const PLAYER* player, bool spring)
{
    int32_t c = arm_base_chance(player, spring);
    if (player->game_pitching_line != nullptr && player->game_pitching_line->gs)
        c /= 2;
    const int32_t excess = player->game.game_pitches_thrown - player->game.game_pitch_limit;
    const int32_t endurance = game.league != nullptr ? game.league->strategy_pitcher_endurance : 0;
    const int32_t allowance = 5 * endurance + 15;
    if (excess > allowance)
        c = times(c, (excess - allowance) / step_value(overwork_divisors, player->age, 6.0) + 1.0);
    if (player->injury_is_injured)
        c *= 3;
    c += step_value(pitching_age_bonus, player->age, 100);
    if (game.pitchers_on_roster[game.fielding_side] < 7)
        c = 30;
    return std::min(apply_proneness(c, player), 10000);
}

int32_t throwing_chance(const PLAYER* player, bool spring)
{
    int32_t c = arm_base_chance(player, spring);
    if (player->injury_is_injured)
        c *= 3;
    c += step_value(throwing_age_bonus, player->age, 150);
    if (player->game.game_position < 7)
        c /= 10;
    return apply_proneness(c, player);
}

int32_t running_chance(const PLAYER* player, bool spring, bool stealing)
{
    int32_t c = (player->prone_overall + 2 * player->prone_leg) / 8 + 100;
    if (spring)
        c = times(c, 1.1);
    if (player->injury_is_injured)
        c *= 3;
    if (player->game.game_tired)
        c *= 3;
    c += step_value(running_age_bonus, player->age, 300);
    c = std::min(c, 10000);
    if (stealing)
        c = round_play_value(c / (player->running_ratings.speed / 5.0 + 1.0));
    return apply_proneness(c, player);
}

int32_t contact_chance(const PLAYER* player, bool spring, bool at_home_plate)
{
    int32_t c = std::min((player->prone_leg + player->prone_overall + 2 * player->prone_back) / 8 + 100, 200);
    if (spring)
        c = times(c, 1.1);
    if (player->injury_is_injured)
        c *= 3;
    if (player->game.game_tired)
        c *= 3;
    c = at_home_plate ? 1000 : std::min(c, 10000);
    return apply_proneness(c, player);
}

int32_t hit_by_pitch_chance(const PLAYER* player, bool spring)
{
    int32_t c = spring ? 132 : 120;
    if (player->injury_is_injured)
        c *= 3;
    if (player->game.game_tired)
        c *= 2;
    return apply_proneness(std::min(c, 1000), player);
}

// The chance of the kind on its range, and the durations it draws from.
struct KIND_ODDS
{
    int32_t chance = 0;
    int32_t range = 0;
    const DURATION_TABLE* durations = nullptr;
};

[[gnu::always_inline]] inline KIND_ODDS pitching_odds(const GAME& game, const PLAYER* player, bool spring)
{
    return {pitching_chance(game, player, spring), 105000, &pitching_durations};
}

KIND_ODDS odds_of(const GAME& game, int32_t kind, const PLAYER* player, bool spring)
{
    switch (kind)
    {
    case KIND_PITCHING:
        return pitching_odds(game, player, spring);
    case KIND_THROWING:
        return {throwing_chance(player, spring), 15000, &throwing_durations};
    case KIND_RUNNING:
    case KIND_STEALING:
        return {running_chance(player, spring, kind == KIND_STEALING), 10000, &throwing_durations};
    case KIND_DEFENSIVE_PLAY:
    case KIND_COLLISION_AT_BASE:
    case KIND_COLLISION_AT_HOME:
        return {contact_chance(player, spring, kind == KIND_COLLISION_AT_HOME), 12000, &contact_durations};
    case KIND_HIT_BY_PITCH:
        return {hit_by_pitch_chance(player, spring), 4000, &hit_by_pitch_durations};
    default:
        return {};
    }
}

// How likely the injury costs him ability (on 1000).
int32_t decline_chance(const GAME& game, int32_t kind, const PLAYER* player, int32_t days)
{
    const int32_t age = player->age;
    int32_t v = 0;
    if (kind == KIND_PITCHING)
        v = 3 * days + 100 + 20 * (30 - age);
    else
        v = 100 + 2 * days + (age < 30 ? 15 : 25) * (30 - age);
    v = game.injury_factor > 0.0 ? round_play_value(v / game.injury_factor) : 700;
    v = std::clamp(v, 10, 700);
    if (age >= 30)
        v = std::min(v, 50);
    return v;
}

// The text that stops auto-play for the manager's own injured player; empty when his
// settings let the game go on.
std::string auto_play_stop_text(const PLAYER* player, const TEAM* team, const HUMAN_MANAGER* manager,
                                const std::string& duration)
{
    const std::string who =
        std::string(player->get_full_name(false).c_str()) + " (" + team->get_name(false).c_str() + ")";
    if (player->injury_dtd_injury)
    {
        if (!manager->stop_on_day_to_day_injury || player->dtd_injury_effect < manager->day_to_day_limit)
            return "";
        return who + " suffered a day-to-day injury with an effect of " +
               short_to_string(player->dtd_injury_effect) + "%. Recovery is expected to take " + duration +
               ".";
    }
    if (!manager->stop_on_injury ||
        (player->injury_left < manager->injury_limit && !player->injury_career_ending))
        return "";
    if (player->injury_career_ending)
        return who + " suffered an injury. It's a career-ending injury!";
    return who + " suffered an injury. He is out for at least " + duration + ".";
}

TEAM* team_of(const PLAYER* player)
{
    return db != nullptr ? db->get_team(player->team_id) : nullptr;
}

// The threshold the pitcher's odds test draws against: round(chance x factor / 100), with
// the factor the game's injury rate in percent (rounded). His chance stays the same from
// one plate appearance to the next and the rate through a game, so the last threshold of
// each side's pitcher (they take turns every half-inning) is kept with the chance and the
// rate it came from.
struct KEPT_INJURY_THRESHOLD
{
    uint64_t rate_bits = 0;
    int32_t chance = -1; // a chance below 1 draws nothing and is never kept
    int32_t threshold = 0;
};
thread_local KEPT_INJURY_THRESHOLD kept_injury_thresholds[2];

[[gnu::noinline]] void keep_injury_threshold(KEPT_INJURY_THRESHOLD& kept, int32_t chance, double rate,
                                             uint64_t rate_bits)
{
    const int32_t factor = round_play_value(rate * 100.0);
    kept.threshold = round_play_value(static_cast<double>(chance) * factor / 100.0);
    kept.chance = chance;
    kept.rate_bits = rate_bits;
}

// check_chance(odds.range, odds.chance, factor) with the threshold kept: the same draw
// 1..range, made only for a chance of at least 1.
inline bool draws_pitching_injury(const KIND_ODDS& odds, double rate, KEPT_INJURY_THRESHOLD& kept)
{
    if (odds.chance < 1)
        return false;
    uint64_t rate_bits = 0;
    std::memcpy(&rate_bits, &rate, sizeof rate_bits);
    if (kept.chance != odds.chance || kept.rate_bits != rate_bits) [[unlikely]]
        keep_injury_threshold(kept, odds.chance, rate, rate_bits);
    const int32_t d = draw_play_number(odds.range);
    return kept.threshold >= d;
}

// The player is hurt: the injury drawn and its marks on him, and the news of it. Out of
// line, so that the chance asked after every plate appearance runs through less code.
[[gnu::noinline]] bool injure(GAME& game, int32_t kind, PLAYER* player, const KIND_ODDS& odds,
                              const KIND_TEXTS& texts, const WORLD& world)
{
    DRAWN_DURATION drawn = draw_duration(*odds.durations);
    if (kind == KIND_PITCHING)
    {
        // Hurt again while still hurt: the new injury outlasts the old one.
        if (player->injury_is_injured)
            drawn.days = std::max(drawn.days, player->injury_left + 10);
    }
    else if (drawn.days < player->injury_left)
        drawn.days = player->injury_left + 10;
    const INJURY* injury =
        db->pick_random_injury(texts.injury_class, drawn.days, drawn.season_ending, drawn.career_ending);
    if (injury == nullptr)
        return false;

    int32_t d = drawn.days;
    player->injury_is_injured = 1;
    player->game.injured_today = 1;
    player->game.game_injured = 1;
    player->injury_dtd_injury = 0;
    player->injury_id = injury->injury_id;
    if (drawn.career_ending)
    {
        player->injury_career_ending = 1;
        d = CAREER_ENDING_DAYS;
        player->injury_left = CAREER_ENDING_DAYS;
        player->dtd_injury_effect = 0;
        player->rust = 40;
    }
    else
    {
        if (drawn.season_ending)
            d = draw_play_number(3) == 1 ? 300 + draw_play_number(100) : 200 + draw_play_number(50);
        else if (injury->day_to_day_effect >= 1 && d <= 14)
        {
            if (d < 8 || !draw_play_coin())
            {
                player->injury_dtd_injury = 1;
                player->dtd_injury_effect =
                    static_cast<int16_t>(injury->day_to_day_effect + draw_play_number(5));
            }
        }
        else if (d > 84 && draw_play_coin())
            d = 90 + draw_play_number(60);
        player->injury_left = static_cast<int16_t>(d);
        player->rust = static_cast<int16_t>(step_value(rust_by_days, d, 40));
    }

    game.report_injury(kind, player);

    const bool development = !world.player_development_disabled;
    const int32_t v = decline_chance(game, kind, player, d);
    if (d > 6 && draw_play_number(1000) <= v && development &&
        draw_play_number(100) < world.talent_change_randomness)
        player_development_hooks().apply_sudden_decline(player, d >= 31 && draw_play_number(450) < d);
    if (injury->body_area == LEG &&
        (draw_play_number(v / 3) < d || (drawn.season_ending && draw_play_coin())) && development)
    {
        const int32_t steps = drawn.season_ending ? 5 : player->injury_dtd_injury ? 1 : 3;
        for (int32_t step = 0; step < steps; ++step)
            player_development_hooks().age_running_ratings(player);
    }

    if (player->game.game_position == GAME_POSITION_DH)
        game.dh_replacement_needed = 1;
    if (!game.auto_play)
    {
        KWEL_STRING line("It looks like %n was injured on the play...");
        line.replace("%n", player->get_full_name(false).c_str());
        game.add_pbp_line(line.c_str());
        game.add_pbp_line("and they have to take him out of the ballgame...");
    }
    game.force_pa_end = 1;
    return true;
}

// The chance of a kind other than the pitcher's, on a play: asked on some plays only.
[[gnu::noinline]] bool check_play_injury(GAME& game, int32_t kind, PLAYER* player)
{
    const WORLD* world = db != nullptr ? db->world : nullptr;
    const KIND_TEXTS* texts = texts_of(kind);
    if (player == nullptr || texts == nullptr || world == nullptr || !world->injuries_enabled)
        return false;
    const int16_t game_type = game.get_game_type();
    if (game_type == GAME_TYPE_EXHIBITION || game_type == GAME_TYPE_ALL_STAR)
        return false;
    const KIND_ODDS odds = odds_of(game, kind, player, game_type == GAME_TYPE_SPRING_TRAINING);
    if (!check_play_chance(odds.range, odds.chance, round_play_value(game.injury_factor * 100.0)))
        return false;
    return injure(game, kind, player, odds, *texts, *world);
}
} // namespace game_injuries_impl

bool GAME::check_injury(int32_t kind, PLAYER* player)
{
    using namespace game_injuries_impl;
    // The pitcher's chance is asked after every plate appearance; the other kinds only on
    // some plays, out of line, so that the pitcher's check runs through less code.
    if (kind != KIND_PITCHING) [[unlikely]]
        return check_play_injury(*this, kind, player);
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (player == nullptr || world == nullptr || !world->injuries_enabled)
        return false;
    const int16_t game_type = get_game_type();
    if (game_type == GAME_TYPE_EXHIBITION || game_type == GAME_TYPE_ALL_STAR)
        return false;

    const KIND_ODDS odds = pitching_odds(*this, player, game_type == GAME_TYPE_SPRING_TRAINING);
    const bool forced = force_pitcher_injury != 0;
    force_pitcher_injury = 0;
    if (!forced &&
        !draws_pitching_injury(odds, injury_factor, kept_injury_thresholds[fielding_side == 0 ? 0 : 1]))
        return false;
    return injure(*this, kind, player, odds, kind_texts[KIND_PITCHING], *world);
}

void GAME::report_injury(int32_t kind, PLAYER* player)
{
    using namespace game_injuries_impl;
    const KIND_TEXTS* texts = texts_of(kind);
    if (texts == nullptr || player == nullptr)
        return;

    std::string message = std::string(player->get_html_link_string().c_str()) + texts->phrase;
    if (special_notes.length() > 0)
        special_notes.append(" ");
    special_notes.append(message.c_str());
    injury_text.assign(texts->activity);

    const INJURY* injury = db != nullptr ? db->get_injury(player->injury_id) : nullptr;
    const std::string name = injury != nullptr ? injury->name.c_str() : " ";
    message += std::string(" The Diagnosis: ") + get_html_escaped_string(KWEL_STRING(name.c_str())).c_str();
    std::string history = "Injured (" + name + "), ";
    const std::string duration = get_duration_string(player->injury_left, false).c_str();
    if (player->injury_dtd_injury)
    {
        message += ". This is a day-to-day injury expected to last " + duration + ".";
        history += "day-to-day for " + duration + ".";
    }
    else if (player->injury_career_ending)
    {
        message += ". This is a CAREER ENDING injury!";
        history += "career-ending injury!";
    }
    else
    {
        message += ". He's expected to miss about " + duration + ".";
        history += "out for " + duration + ".";
    }
    player->add_history_line(history.c_str());
    TEAM* team = team_of(player);
    if (team != nullptr)
        team->add_injury_line(message.c_str());

    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    if (manager != nullptr && manager->watches_injuries_of(team, player->id) && auto_play && !human_decided &&
        !manager->on_vacation)
    {
        const std::string text = auto_play_stop_text(player, team, manager, duration);
        if (!text.empty())
            raise_auto_play_stop_request(text.c_str(), AUTO_PLAY_STOP_INJURY, player->id);
    }

    if (player->injury_career_ending || player->injury_left > 119 ||
        (!player->injury_dtd_injury && player->get_ability_class() >= 5) ||
        (player->injury_left >= 7 && player->get_ability_class() == 7))
    {
        TEAM* opponent = teams[0] == team ? teams[1] : teams[0];
        // The news text may quote his season.
        season_totals_ready(player);
        player_news_hooks().post_game_injury_message(player, team, opponent, this);
    }
}
