#pragma once
// The rating blocks a player carries (each held twice: the true set the simulation
// uses and the shown set scouting reveals) and the expected lines the conversions
// make of them. Plain value records; PLAYER embeds them.
#include <cstdint>

// Player positions. Entry n of the fielding experience belongs to position n.
typedef uint8_t PLAYER_POSITION;
constexpr PLAYER_POSITION POSITION_NONE = 0;
constexpr PLAYER_POSITION POSITION_PITCHER = 1;
constexpr PLAYER_POSITION POSITION_CATCHER = 2;
constexpr PLAYER_POSITION POSITION_FIRST_BASE = 3;
constexpr PLAYER_POSITION POSITION_SECOND_BASE = 4;
constexpr PLAYER_POSITION POSITION_THIRD_BASE = 5;
constexpr PLAYER_POSITION POSITION_SHORTSTOP = 6;
constexpr PLAYER_POSITION POSITION_LEFT_FIELD = 7;
constexpr PLAYER_POSITION POSITION_CENTER_FIELD = 8;
constexpr PLAYER_POSITION POSITION_RIGHT_FIELD = 9;
constexpr PLAYER_POSITION POSITION_DESIGNATED_HITTER = 10;

// A pitcher's role.
constexpr uint8_t ROLE_STARTER = 11;
constexpr uint8_t ROLE_RELIEVER = 12;
constexpr uint8_t ROLE_CLOSER = 13;

// One batting set. Ratings run 1..200 (0 = none); power is signed and wider because
// ratings made back from statistics may reach 350.
struct BATTING_RATINGS
{
    uint8_t contact = 0;
    uint8_t gap = 0;
    uint8_t eye = 0;
    uint8_t strikeouts = 0;
    uint8_t hp = 0;
    uint8_t babip = 0;
    int16_t power = 0;
};

// One pitching set.
struct PITCHING_RATINGS
{
    uint8_t stuff = 0;
    uint8_t control = 0;
    uint8_t movement = 0;
    uint8_t balk = 0;
    uint8_t hp = 0;
    uint8_t wild_pitch = 0;
};

// The hidden targets that progression moves the pitching potentials toward. Only the
// first three are kept on disk.
struct PITCHING_TALENT_TARGET
{
    uint8_t stuff = 0;
    uint8_t control = 0;
    uint8_t movement = 0;
    uint8_t reserved[3] = {};
};

struct BATTING_MISC_RATINGS
{
    uint8_t bunt = 0;
    uint8_t bunt_for_hit = 0;
    uint8_t hitter_type = 0;
    uint8_t groundball_pct = 0;
};

// Velocity, the twelve pitches, endurance, ground/fly tendency and holding runners.
struct PITCHING_MISC_RATINGS
{
    uint8_t velocity = 0;
    uint8_t fastball = 0;
    uint8_t slider = 0;
    uint8_t curveball = 0;
    uint8_t screwball = 0;
    uint8_t forkball = 0;
    uint8_t changeup = 0;
    uint8_t sinker = 0;
    uint8_t splitter = 0;
    uint8_t knuckleball = 0;
    uint8_t cutter = 0;
    uint8_t circlechange = 0;
    uint8_t knucklecurve = 0;
    uint8_t endurance = 0;
    uint8_t ground_fly = 0;
    uint8_t hold = 0;
};

struct FIELDING_RATINGS
{
    uint8_t infield_range = 0;
    uint8_t infield_arm = 0;
    uint8_t turn_doubleplay = 0;
    uint8_t outfield_range = 0;
    uint8_t outfield_arm = 0;
    uint8_t catcher_arm = 0;
    uint8_t catcher_ability = 0;
    uint8_t infield_error = 0;
    uint8_t outfield_error = 0;
};

// The last best position a player's fielding worked out to, with what it was worked out
// from (memory only): his stored position, his true fielding ratings and experience.
struct BEST_POSITION_MEMO
{
    uint64_t inputs[3] = {};
    int32_t answer = 0;
    bool held = false;
};

struct RUNNING_RATINGS
{
    uint8_t speed = 0;
    uint8_t stealing = 0;
    uint8_t baserunning = 0;
};

// An expected batting line, per 550 at-bats unless asked otherwise.
struct BATTING_RATES
{
    double average = 0.0;
    double on_base = 0.0;
    double slugging = 0.0;
    double babip = 0.0;
    double hits = 0.0;
    double doubles = 0.0;
    double triples = 0.0;
    double home_runs = 0.0;
    double walks = 0.0;
    double strikeouts = 0.0;
    double hit_by_pitch = 0.0;
    double at_bats = 0.0;
    double plate_appearances = 0.0;
};

// An expected pitching line, per 550 at-bats against unless asked otherwise.
struct PITCHING_RATES
{
    double at_bats = 0.0;
    double batters_faced = 0.0;
    double hits = 0.0;
    double innings = 0.0;
    double era = 0.0;
    double average = 0.0;
    double unused1 = 0.0;
    double unused2 = 0.0;
    double home_runs = 0.0;
    double walks = 0.0;
    double strikeouts = 0.0;
    double hit_batters = 0.0;
    double balks = 0.0;
    double wild_pitches = 0.0;
    double babip = 0.0;
};
