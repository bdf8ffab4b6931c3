// The sound cues a game queues while a play is described: the bat, the glove, the
// umpire, and the home crowd's cheers, boos, gasps and rally chants, loud as the crowd
// is at the moment. Nothing is queued for a game nobody sees or hears.
#include <algorithm>
#include <cstdlib>

#include "model/players/player.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "util/random_numbers.h"

namespace game_sound_cues_impl
{
constexpr int32_t MAX_VOLUME = 100;
// The least volumes: an umpire's call or the glove is heard over a quiet crowd.
constexpr int32_t CALL_VOLUME = 70;
constexpr int32_t OOH_VOLUME = 40;
constexpr int32_t HIT_VOLUME = 80;
constexpr int32_t HARD_HIT_EXTRA = 5;
constexpr int32_t RALLY_VOLUME = 60;
constexpr int32_t PLAYER_SOUND_VOLUME = 90;
// A crowd reaction stays between murmur and roar.
constexpr int32_t REACTION_MIN_VOLUME = 30;
constexpr int32_t REACTION_MAX_VOLUME = 70;
constexpr int32_t REACTION_STEP = 5;
// Excitement per unit: the home crowd gets far louder for its own side.
constexpr int32_t HOME_EXCITEMENT = 15;
constexpr int32_t VISITORS_EXCITEMENT = 5;
// A star (three stars and up) may get any of the player sounds in a big moment.
constexpr int32_t STAR_CLASS = 5;

constexpr int32_t HOME = 1;
constexpr int32_t VISITORS = 0;

// A cue that is heard at least at the given volume, louder when the crowd is louder.
void add_over_crowd(GAME& game, int32_t category, int32_t least_volume)
{
    game.add_sound_cue(category, std::max(game.get_crowd_sum(), least_volume));
}

// The cheer levels a fielding play earns by inning and score; with two outs the upper
// pair counts, otherwise the lower.
struct DEFENCE_LEVELS
{
    int32_t levels[3];
};
} // namespace game_sound_cues_impl

int32_t GAME::get_crowd_sum() const
{
    return crowd_mood + crowd_mood_extra;
}

void GAME::queue_sound_cue(int32_t category, int32_t volume, int32_t excitement)
{
    auto* cue = new GAME_PBP_SOUND();
    cue->category = category;
    cue->volume = std::clamp(volume, 0, game_sound_cues_impl::MAX_VOLUME);
    cue->excitement = excitement;
    if (!pending_cues.add(cue))
        delete cue;
}

void GAME::add_crowd_excitement(int32_t n)
{
    using namespace game_sound_cues_impl;
    if (!is_commentary_wanted())
        return;
    queue_sound_cue(GAME_SOUND_NONE, 0, n * (batting_side == HOME ? HOME_EXCITEMENT : VISITORS_EXCITEMENT));
}

void GAME::add_sound_cue(int32_t category, int32_t volume)
{
    if (is_commentary_wanted())
        queue_sound_cue(category, volume, 0);
}

void GAME::add_catch_sound()
{
    game_sound_cues_impl::add_over_crowd(*this, GAME_SOUND_CATCH_BALL, game_sound_cues_impl::CALL_VOLUME);
}

void GAME::add_out_sound()
{
    game_sound_cues_impl::add_over_crowd(*this, GAME_SOUND_OUT, game_sound_cues_impl::CALL_VOLUME);
}

void GAME::add_safe_sound()
{
    game_sound_cues_impl::add_over_crowd(*this, GAME_SOUND_SAFE, game_sound_cues_impl::CALL_VOLUME);
}

void GAME::add_ooh_sound()
{
    game_sound_cues_impl::add_over_crowd(*this, GAME_SOUND_OOH, game_sound_cues_impl::OOH_VOLUME);
}

void GAME::add_strike_three_sound()
{
    game_sound_cues_impl::add_over_crowd(*this, GAME_SOUND_STRIKE_THREE, game_sound_cues_impl::CALL_VOLUME);
}

void GAME::add_slide_sound()
{
    game_sound_cues_impl::add_over_crowd(*this, GAME_SOUND_SLIDE, game_sound_cues_impl::CALL_VOLUME);
}

void GAME::add_hit_sound(bool hard)
{
    using namespace game_sound_cues_impl;
    const int32_t volume = std::max(get_crowd_sum(), HIT_VOLUME);
    if (hard)
        add_sound_cue(GAME_SOUND_HIT_HARD, volume + HARD_HIT_EXTRA);
    else
        add_sound_cue(GAME_SOUND_HIT_NORMAL, volume);
}

void GAME::add_crowd_reaction(int32_t strength, bool boo)
{
    using namespace game_sound_cues_impl;
    const int32_t volume =
        std::clamp(get_crowd_sum() + REACTION_STEP * strength, REACTION_MIN_VOLUME, REACTION_MAX_VOLUME);
    const bool heavy = strength > 2;
    if (boo)
        add_sound_cue(heavy ? GAME_SOUND_BOO_HEAVY : GAME_SOUND_BOO_LIGHT, volume);
    else
        add_sound_cue(heavy ? GAME_SOUND_CHEER_HEAVY : GAME_SOUND_CHEER_LIGHT, volume);
}

void GAME::add_crowd_reaction_to_offence(int32_t strength)
{
    using namespace game_sound_cues_impl;
    if (!is_commentary_wanted())
        return;
    const int32_t inning = get_inning();
    const int32_t runners = count_runners_on_base();
    const int32_t home_lead = get_lead(HOME);
    int32_t s = strength;
    if (batting_side == HOME)
    {
        // The home crowd cheers louder the nearer its side comes to the tying run.
        const int32_t deficit = -home_lead;
        if (inning >= 9 && runners >= deficit)
            s += 2;
        if (inning == 8 && runners >= deficit && home_lead <= 0)
            s += 1;
        if (runners > 0)
            s += 1;
        if (deficit >= 5)
            s -= 1;
        if (deficit >= 10)
            s -= 1;
        add_crowd_reaction(s, false);
        return;
    }

    // The visitors helped themselves: the home crowd boos, louder late in a close game.
    if (inning <= 6 || std::abs(home_lead) > 3)
        s -= 1;
    if (inning > 3)
    {
        // A pitcher who keeps giving up runs has the crowd on his back.
        const BASIC_PITCHING_STATS* line =
            current_pitcher != nullptr ? current_pitcher->game_pitching_line : nullptr;
        if (line != nullptr && line->ip >= 1 && line->er > line->ip)
            s += 1;
        if (inning >= 6 && scheduled_game != nullptr && scheduled_game->hits0 == 0)
            add_ooh_sound();
    }
    add_crowd_reaction(s, true);
}

void GAME::add_crowd_reaction_to_defence(int32_t strength)
{
    using namespace game_sound_cues_impl;
    if (!is_commentary_wanted())
        return;
    const int32_t inning = get_inning();
    const int32_t runners = count_runners_on_base();
    const int32_t home_lead = get_lead(HOME);
    const bool bases_loaded = runners == 3;
    const bool visitors_hitless = scheduled_game != nullptr && scheduled_game->hits0 == 0;

    if (batting_side == VISITORS)
    {
        // The home fielders are cheered the more, the later and closer the game.
        DEFENCE_LEVELS t = {{1, 2, 3}};
        if (inning >= 9 && home_lead >= 0 && home_lead <= 3)
            t = {{4, 5, 6}};
        else if (inning >= 9 && home_lead >= -3 && home_lead <= -1)
            t = {{3, 4, 5}};
        else if (inning >= 8 && home_lead >= 0 && home_lead <= 3)
            t = {{3, 4, 5}};
        else if (inning >= 6 && std::abs(home_lead) <= 3)
            t = {{2, 3, 4}};
        if (home_lead <= -8)
            t = {{0, 1, 2}};
        const int32_t low = outs == 2 ? t.levels[1] : t.levels[0];
        const int32_t high = outs == 2 ? t.levels[2] : t.levels[1];

        int32_t base = low;
        if (visitors_hitless)
        {
            // A no-hitter in the making: every out is louder.
            if (inning >= 9)
                base = 4;
            else if (inning >= 8)
                base = high + 1;
            else if (inning >= 6)
                base = high;
        }
        if (bases_loaded)
            base += 1;
        if (range_class == 3)
            base += 1;
        else if (range_class == 4)
            base += 2;
        const int32_t total = std::min(base + strength, 4);
        // Nothing to cheer at a play that earns no credit at all.
        if (total > 0)
            add_crowd_reaction(total, false);
        return;
    }

    // The home side made an out: the crowd groans.
    const int32_t deficit = -home_lead;
    if (deficit > 0 && outs == 2 && inning >= 9)
        add_crowd_reaction(3, true);
    if (range_class == 3 || range_class == 4 || strength > 0)
    {
        add_ooh_sound();
        if (strength > 1)
            add_crowd_reaction(3, true);
        return;
    }
    const bool late_and_close = runners >= 2 && inning >= 7 && home_lead <= 0 && deficit <= 3;
    const bool two_out_chance = outs == 2 && (bases_loaded || runners == deficit);
    if (late_and_close || two_out_chance)
        add_ooh_sound();
}

void GAME::add_player_sound(PLAYER* player)
{
    using namespace game_sound_cues_impl;
    if (player == nullptr || !is_commentary_wanted())
        return;
    const int32_t inning = get_inning();
    const int32_t runners = count_runners_on_base();
    const int32_t home_lead = get_lead(HOME);
    const bool bases_loaded = runners == 3;

    auto* cue = new GAME_PBP_SOUND();
    cue->category = GAME_SOUND_OTHER;
    cue->volume = PLAYER_SOUND_VOLUME;
    cue->named = 1;
    cue->name = player->get_full_name(false);
    // In a big moment a star may get any of the player sounds; the pitcher keeps his own.
    // The moment is looked at first: the player's class is costly to find.
    const bool big_moment = std::abs(home_lead) <= 3 && inning >= 7 ? runners > 0 : bases_loaded;
    if (big_moment && player != current_pitcher && player->get_ability_class() >= STAR_CLASS)
        cue->random = 1;
    const bool random = cue->random != 0;
    if (!pending_cues.add(cue))
        delete cue;

    if (batting_side != HOME || random)
        return;
    // The home crowd starts a rally chant for its own man when the game is within reach.
    const int32_t volume = std::max(get_crowd_sum(), RALLY_VOLUME);
    const bool close = home_lead == 0 || (home_lead >= -5 && home_lead <= -1 && runners > 0) ||
                       (home_lead >= 1 && home_lead <= 3 && runners > 0);
    if (close && inning >= 3)
    {
        if (get_random_bool() || inning >= 7)
        {
            queue_sound_cue(GAME_SOUND_RALLY, volume, 0);
            return;
        }
    }
    if (runners >= 2 && (bases_loaded || get_random_number(3) == 1))
        queue_sound_cue(GAME_SOUND_RALLY, volume, 0);
}
