#pragma once
// Weekly player development: young players grow toward their hidden talent targets,
// players in their prime wander around them, older players decline, and now and then a
// breakout or a bust turns a career at once.
//
// PLAYER::develop sets up one shared context for a player (team, organisation, league,
// the staff's influence, his season performance and the ages and speeds of his career
// curve); every routine below then works on that player. A set-up and the routines
// that follow it must not be interleaved with another player's set-up. Every draw goes
// through the utilities' generator, so a seed or a script of raw draws reproduces a
// step exactly.
#include <cstdint>

class DATABASE;
class LEAGUE;
class PLAYER;
class TEAM;

struct DEVELOPMENT_CONTEXT
{
    PLAYER* player = nullptr; // null when the last set-up was not for a player
    TEAM* team = nullptr;
    TEAM* parent_team = nullptr;
    LEAGUE* league = nullptr; // the organisation's league, else the team's
    int32_t season_performance = 0;
    int32_t coaching_total = 0;
    int32_t fielding_instruction = 0;
    int32_t doctor_rating = 0;
    int32_t growth_end_age = 0;      // last age of the growth phase, 19..28
    int32_t peak_end_age = 0;        // first age of the decline phase, 28..43
    int32_t growth_speed_class = 0;  // 1..15, larger grows faster
    int32_t decline_speed_class = 0; // 1..7, larger declines faster
    bool in_season = false;          // spring training or the regular season
    bool amateur_league = false;     // the team's own league feeds another's draft
    bool is_pitcher = false;
};

// The one context every routine reads.
DEVELOPMENT_CONTEXT& development_context();

// One step for the context's player; nothing when it holds none.
void develop_current_player();
// Growth, prime or decline by age, running aging when due, talent drift, a rare new
// roll of the progression values and the weekly chance of an event. Only right after
// PLAYER::develop for the same player.
void develop_step();

// The player's curve, from his stored rolls, personality and the context's coaching.
int32_t get_growth_end_age();
int32_t get_growth_speed_class();
int32_t get_peak_end_age();
int32_t get_decline_speed_class();
bool is_in_growth_age();
bool is_past_peak_age();
bool is_running_decline_due();

// --- curves (player_development_curves.cpp); forced: an event's extra steps ---
void move_ratings_toward_potential();
void age_running_ratings(bool forced);
void develop_prime_pitcher();
void develop_prime_batter();
void develop_young_pitcher(bool forced);
void develop_young_batter(bool forced);
void age_pitcher(bool forced);
void age_batter(bool forced);

// --- events (player_development_events.cpp) ---
void apply_development_event();
void apply_development_jump(bool big);
// Also run by the injury and suspension handlers right after PLAYER::develop.
void apply_sudden_decline(bool severe, bool keep_eye);

// Develops the players whose turn it is on the world's weekday: a player's id fixes his
// weekday (id mod 7, Sunday first), so players added or removed mid-week are neither
// skipped nor developed twice. Nothing while "Disable Player Development" is set.
// Returns how many players developed.
int32_t develop_players_of_the_day(DATABASE& database);
// The weekday (1 Sunday .. 7 Saturday) on which a player of this id develops.
int32_t get_development_weekday(int32_t player_id);
