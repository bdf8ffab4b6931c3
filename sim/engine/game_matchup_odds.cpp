// The condition modifiers of a plate appearance: the working ratings of the batter and
// the pitcher scaled by their matchup, readiness, rust, morale and, for the pitcher,
// the pitches beyond his limit; and the pitcher's fatigue grade.
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "sim/engine/game.h"
#include "sim/engine/matchup_odds.h"

namespace game_matchup_odds_impl
{
// The morale a player brings to the plate appearance, 1..100 (50 content). Computing
// it only clamps his stored components, so it is safe between pitches.
//
// It is asked for twice every plate appearance, and a player's morale is made only from
// his base morale, his four components and the values of his dated events. The answers
// are kept by those inputs themselves, not by the player, for players without dated
// events (most of them): a kept answer is handed out only when every input equals the
// one it was worked out from, so it cannot go stale whoever changes them. The kept
// components are the clamped ones, so when they match, the clamp would leave them as
// they are and skipping it changes nothing.
struct KEPT_MORALE
{
    bool valid = false;
    int16_t morale = 0;
    int16_t player_performance = 0;
    int16_t team_performance = 0;
    int16_t team_transactions = 0;
    int16_t player_role = 0;
    int32_t value = 0;
};
constexpr int32_t KEPT_MORALE_SLOTS = 256;
thread_local KEPT_MORALE kept_morale[KEPT_MORALE_SLOTS];

bool matches_kept_morale(const KEPT_MORALE& kept, const PLAYER& player)
{
    return kept.valid && kept.morale == player.morale &&
           kept.player_performance == player.morale_player_performance &&
           kept.team_performance == player.morale_team_performance &&
           kept.team_transactions == player.morale_team_transactions &&
           kept.player_role == player.morale_player_role;
}

// The slot only spreads players out; any player with the same inputs has the same
// morale, so a slot shared by two players still answers right.
KEPT_MORALE& get_kept_morale_slot(const PLAYER& player)
{
    return kept_morale[static_cast<uint32_t>(player.id) % KEPT_MORALE_SLOTS];
}

// Kept out of line so that the plate appearance's usual path, a kept answer, stays small.
[[gnu::noinline]] int32_t work_out_condition_morale(PLAYER* player)
{
    const int32_t value = player->calculate_morale();
    if (player->events.count > 0)
        return value;
    KEPT_MORALE& kept = get_kept_morale_slot(*player);
    kept.valid = true;
    kept.morale = player->morale;
    kept.player_performance = player->morale_player_performance;
    kept.team_performance = player->morale_team_performance;
    kept.team_transactions = player->morale_team_transactions;
    kept.player_role = player->morale_player_role;
    kept.value = value;
    return value;
}

int32_t get_condition_morale(const PLAYER* player)
{
    if (player->events.count == 0)
        if (const KEPT_MORALE& kept = get_kept_morale_slot(*player); matches_kept_morale(kept, *player))
            return kept.value;
    return work_out_condition_morale(const_cast<PLAYER*>(player));
}

bool is_morale_on()
{
    return db != nullptr && db->world != nullptr && db->world->morale_system != 0;
}

PLAYER_CONDITION read_condition(const PLAYER* player, bool use_readiness, bool morale_on)
{
    PLAYER_CONDITION condition;
    if (player == nullptr)
        return condition;
    if (use_readiness)
        condition.readiness = player->game.game_readiness;
    condition.rust = player->rust;
    condition.morale_on = morale_on;
    if (condition.morale_on)
        condition.morale = get_condition_morale(player);
    return condition;
}

uint8_t scale_byte_rating(uint8_t rating, float factor)
{
    return static_cast<uint8_t>(scale_condition_rating(rating, factor));
}

// The bodies of the two conditions, in line in each of their callers: the plate
// appearance applies both in one call, which reads the world's morale switch once.
[[gnu::always_inline]] inline void apply_batter_condition_to(GAME& game, bool morale_on)
{
    const PLAYER* batter = game.current_batter;
    if (batter == nullptr)
        return;
    const int64_t seed_sum = static_cast<int64_t>(batter->hidden_value_1) +
                             (game.current_pitcher != nullptr ? game.current_pitcher->hidden_value_1 : 0);
    const double m = compute_batter_condition_factor(seed_sum, read_condition(batter, true, morale_on));
    if (m == 1.0)
        return;
    BATTING_RATINGS& ratings = game.batter_ratings;
    ratings.strikeouts = static_cast<uint8_t>(scale_condition_rating(ratings.strikeouts, m));
    ratings.power = static_cast<int16_t>(scale_condition_rating(ratings.power, m));
}

// Whether the pitcher is the first his side used in the game.
bool is_starter(const GAME& game, const PLAYER* pitcher)
{
    const int32_t side = game.fielding_side;
    return side >= 0 && side < GAME_SIDES && game.pitchers_used[side].count > 0 &&
           game.pitchers_used[side].items[0] == pitcher;
}

[[gnu::always_inline]] inline void apply_pitcher_condition_to(GAME& game, bool morale_on, bool starter)
{
    const PLAYER* pitcher = game.current_pitcher;
    if (pitcher == nullptr)
        return;
    const float m =
        compute_pitcher_condition_factor(read_condition(pitcher, false, morale_on),
                                         pitcher->game.game_pitches_thrown, pitcher->game.game_pitch_limit);
    PITCHING_RATINGS& ratings = game.pitcher_ratings;
    if (m != 1.0f)
    {
        ratings.stuff = scale_byte_rating(ratings.stuff, m);
        ratings.control = scale_byte_rating(ratings.control, m);
    }
    if (starter && pitcher->pitching_ratings_misc.endurance < 100)
    {
        const float d = get_starter_stamina_factor(pitcher->pitching_ratings_misc.endurance);
        ratings.stuff = scale_byte_rating(ratings.stuff, d);
        ratings.movement = scale_byte_rating(ratings.movement, d);
    }
}
} // namespace game_matchup_odds_impl

void GAME::apply_batter_condition()
{
    using namespace game_matchup_odds_impl;
    apply_batter_condition_to(*this, is_morale_on());
}

void GAME::apply_pitcher_condition()
{
    using namespace game_matchup_odds_impl;
    apply_pitcher_condition_to(*this, is_morale_on(),
                               current_pitcher != nullptr && is_starter(*this, current_pitcher));
}

void GAME::apply_pitcher_and_batter_condition(bool starter)
{
    using namespace game_matchup_odds_impl;
    const bool morale_on = is_morale_on();
    apply_pitcher_condition_to(*this, morale_on, starter);
    apply_batter_condition_to(*this, morale_on);
}

int32_t GAME::get_pitcher_fatigue_grade() const
{
    if (current_pitcher == nullptr)
        return 0;
    return get_fatigue_grade(current_pitcher->game.game_pitch_limit, current_pitcher->game.game_pitches_thrown);
}
