#pragma once
// Ratings of a newly made fictional player. The ratings are not drawn one by one: the
// batting and pitching steps draw an expected season line from banded tables by
// position, role and tier and turn it into ratings through the rate conversions of
// PLAYER, once at the level the player's talent is set for and once at the level he
// plays at now; fielding and running are drawn from decile weights by position.
//
// The steps run inside DATABASE::generate_player, in its order, and share the
// generation tier of the player being made (file-level state, so generation must not
// run on two threads at once).
#include <cstdint>

class PLAYER;

// The tier of the player being generated. The batting step sets it for hitters, the
// pitching step for pitchers; later steps of the same player read it.
struct GENERATION_TIER
{
    bool star = false;
    bool tier_top = false;
    bool tier_elite = false;
    bool tier_high = false;
    bool tier_low = false;
    bool tier_speed = false;
};

// The tier of the player being generated (and, after a generation, all clear).
extern GENERATION_TIER generation_tier;
// Clears every flag. The generator calls it at the start and the end of every player,
// so no player or staff member inherits another's tier; tests call it too.
void reset_generation_tier();

// A league's player-creation modifiers, in the league's order.
struct CREATION_MODIFIERS
{
    double contact = 1.0;
    double gap = 1.0;
    double power = 1.0;
    double eye = 1.0;
    double strikeouts = 1.0;
    double stuff = 1.0;
    double movement = 1.0;
    double control = 1.0;
    double speed = 1.0;
    double fielding = 1.0;
    double endurance = 1.0;
};
class LEAGUE;
// The league's modifiers; all 1.0 without a league.
CREATION_MODIFIERS get_creation_modifiers(const LEAGUE* league);

// How a level's results compare with the major leagues' (a league's equivalencies).
struct LEVEL_EQUIVALENCIES
{
    double avg = 1.0;
    double hr = 1.0;
    double eb = 1.0;
    double bb = 1.0;
    double k = 1.0;
    double hp = 1.0;
};

// Caps of the current ratings (255 = no cap in practice). The batting hp is not used.
struct BATTING_RATING_TARGETS
{
    int32_t contact = 255;
    int32_t gap = 255;
    int32_t eye = 255;
    int32_t strikeouts = 255;
    int32_t babip = 255;
    int32_t power = 255;
};

struct PITCHING_RATING_TARGETS
{
    int32_t stuff = 255;
    int32_t control = 255;
    int32_t movement = 255;
};

struct RATING_TARGETS
{
    BATTING_RATING_TARGETS batting;
    PITCHING_RATING_TARGETS pitching;
};

// The line of the league players are made for against the modern line, rate by rate
// (home runs, strikeouts and extra-base hits per at-bat, walks and hit batsmen per plate
// appearance, hits per ball in play): 1.0 throughout for a league of the modern line.
// The drawn lines are put on it, so that the league's players describe its own line.
struct LEAGUE_LINE_LEVEL
{
    double home_runs = 1.0;
    double walks = 1.0;
    double strikeouts = 1.0;
    double hit_by_pitch = 1.0;
    double extra_bases = 1.0;
    double babip = 1.0;
};

// Walks and hit batsmen of a line of so many at-bats moved to the level's rates per
// plate appearance (walks and hit batsmen count in their own plate appearances).
void put_walks_on_level(double* walks, double* hit_by_pitch, double at_bats, const LEAGUE_LINE_LEVEL& level);

class LEAGUE;
// The level of the league's reference line; the modern level for no league or a league
// without at-bats in its line.
LEAGUE_LINE_LEVEL get_league_line_level(const LEAGUE* league);

struct BATTING_RATINGS;
struct PITCHING_RATINGS;
struct BATTING_RATES;
struct PITCHING_RATES;

// --- band tables (exposed so their edges can be checked draw by draw) ---
// Each takes the band draw (1..10000; an index below 1 or above 10000 is taken into the
// table's range) and draws the value inside the band. Position players 2..9 have their
// own columns (position 10 and any other use first base's); pitcher roles 12 and 13
// have theirs, any other role the starter's.
int32_t draw_batting_average_band(int32_t position, int32_t draw); // thousandths
int32_t draw_batting_doubles_band(int32_t position, int32_t draw);
int32_t draw_batting_home_runs_band(int32_t position, int32_t draw);
int32_t draw_batting_walks_band(int32_t index);
int32_t draw_batting_strikeouts_band(int32_t index);
int32_t pick_batting_hit_by_pitch_band(int32_t draw);
int32_t draw_pitching_strikeouts_band(int32_t role, int32_t draw);
int32_t draw_pitching_walks_band(int32_t role, int32_t draw);
int32_t draw_pitching_home_runs_band(int32_t role, int32_t draw);
int32_t pick_pitching_hit_batsmen_band(int32_t index);

// --- batting ---
// The line a new player's batting is drawn as, per 550 at-bats, with its adjustments
// (average, hits, doubles, home runs, walks, strikeouts, hit by pitch; triples 0),
// before it is put on the league's scale; draws and sets the tier of a position player.
BATTING_RATES draw_batting_profile(const PLAYER& player, bool plain_tier);
// Overall and talent batting blocks; sets the tier of a position player.
void generate_batting_ratings(PLAYER* player, const CREATION_MODIFIERS& modifiers,
                              const LEVEL_EQUIVALENCIES& current_level,
                              const LEVEL_EQUIVALENCIES& talent_level, const BATTING_RATING_TARGETS& targets,
                              bool plain_tier, const LEAGUE_LINE_LEVEL& line = LEAGUE_LINE_LEVEL());
// vsR and vsL from the overall block; with raise_talent the overall block may become
// the talent block.
void set_batting_split_ratings(PLAYER* player, bool randomise, bool raise_talent);
void apply_batting_creation_modifiers(BATTING_RATINGS* block, const CREATION_MODIFIERS& modifiers);
void cap_batting_ratings_to_targets(BATTING_RATINGS* block, const LEVEL_EQUIVALENCIES& level,
                                    const BATTING_RATING_TARGETS& targets);
void set_batting_talent_from_splits(PLAYER* player);

// --- pitching ---
// The line a new player's pitching is drawn as, per 550 batters (home runs, walks,
// strikeouts, hit batsmen, balks, wild pitches; every other field 0), before it is put
// on the league's scale; draws and sets the tier of a pitcher.
PITCHING_RATES draw_pitching_profile(const PLAYER& player, bool plain_tier);
// Overall and talent pitching blocks; sets the tier of a pitcher.
void generate_pitching_ratings(PLAYER* player, const CREATION_MODIFIERS& modifiers,
                               const LEVEL_EQUIVALENCIES& current_level,
                               const LEVEL_EQUIVALENCIES& talent_level,
                               const PITCHING_RATING_TARGETS& targets, bool plain_tier,
                               const LEAGUE_LINE_LEVEL& line = LEAGUE_LINE_LEVEL());
// Endurance (only with draw_endurance), pitches, velocity, ground/fly and hold.
void generate_pitch_repertoire(PLAYER* player, bool draw_endurance, const CREATION_MODIFIERS& modifiers);
void set_pitching_split_ratings(PLAYER* player, bool randomise, bool raise_talent);
void apply_pitching_creation_modifiers(PITCHING_RATINGS* block, const CREATION_MODIFIERS& modifiers);
void cap_pitching_ratings_to_targets(PITCHING_RATINGS* block, const LEVEL_EQUIVALENCIES& level,
                                     const PITCHING_RATING_TARGETS& targets);
void set_pitching_talent_from_splits(PLAYER* player);

// --- fielding and running ---
// The nine fielding ratings from the player's position (1..9; others get none).
void generate_fielding_ratings(PLAYER* player, const CREATION_MODIFIERS& modifiers);
// Experience at the own position and at related ones, by generation type (0..3).
void generate_fielding_experience(PLAYER* player, int32_t generation_type);
// Speed, stealing and baserunning; reads the outfield range, the age and the tier.
void generate_running_ratings(PLAYER* player, const CREATION_MODIFIERS& modifiers);
