#pragma once
// A player's value record: offensive, pitching and overall values (0..2500) against
// left and right and for the talent, plus the career, running, stealing and
// statistics-blended values and the season performance. The stored order differs from
// this one (the leadoff values move up); the player's field table gives it.
#include <cstdint>

struct PLAYER_VALUES
{
    int16_t offensive_value = 0;
    int16_t offensive_value_talent = 0;
    int16_t offensive_value_vsl = 0;
    int16_t offensive_value_vsr = 0;
    int16_t pitching_value = 0;
    int16_t pitching_value_talent = 0;
    int16_t pitching_value_vsl = 0;
    int16_t pitching_value_vsr = 0;
    int16_t reserved_values[10] = {}; // stored, set by nothing
    int16_t overall_value = 0;
    int16_t overall_value_vsl = 0;
    int16_t overall_value_vsr = 0;
    int16_t talent_value = 0;
    int16_t career_value = 0;
    int16_t leadoff_value_vsl = 0;
    int16_t leadoff_value_vsr = 0;
    int16_t running_value = 0;
    int16_t stealing_value = 0;
    int16_t stats_value = 0;
    int16_t stats_value2 = 0;
    int16_t stats_mod = 0;
    int16_t ratings_value = 0;
    int16_t extra_value = 0; // not stored
    double season_performance = 0.0;
};

class COACH;
class PLAYER;

// What a judgement's figures that blend in the statistics parts were worked out from,
// apart from those parts: the ratings-only values the blend was handed (the offence of
// a hitter, the pitching value of a pitcher, the overall value) and the talent-and-age
// term of the career value. With them a judgement whose inputs changed in the statistics
// parts alone (their refresh twice a month) is blended again instead of worked out anew.
struct JUDGEMENT_BLEND
{
    double offence = 0.0;
    double pitching = 0.0;
    double overall = 0.0;
    double career_base = 0.0;
};

// PLAYER::calculate_values(coach, target, false, false), noting in blend what its blended
// figures were worked out from.
void calculate_judged_values(PLAYER& player, const COACH* coach, PLAYER_VALUES* target, JUDGEMENT_BLEND* blend);
// The blended figures of target (a judgement of the player noted in blend) worked out
// again from his statistics parts of now, as calculate_values gives them while his
// statistics parts are worked out (both flags of a pitcher, the first of a hitter).
void blend_judged_values(const PLAYER& player, const JUDGEMENT_BLEND& blend, PLAYER_VALUES* target);

// What one record of a season's regular-season batting gives that season's performance,
// apart from his league's average at his best position (which moves every game day): the
// record's keys and counts as they were read, to tell that it is still the same, and its
// on-base plus slugging with his park taken out.
struct SEASON_PERFORMANCE_PART
{
    const void* record = nullptr;
    int32_t index = 0; // in his list of yearly batting records
    int32_t league_id = 0;
    int32_t team_id = 0;
    int16_t year = 0;
    uint8_t split_id = 0;
    uint8_t level_id = 0;
    int16_t pa = 0;
    int16_t ab = 0;
    int16_t h = 0;
    int16_t bb = 0;
    int16_t k = 0;
    uint8_t d = 0;
    uint8_t t = 0;
    uint8_t hr = 0;
    uint8_t hp = 0;
    double on_base_plus_slugging = 0.0;
};

// The parts of the season before, kept by the players' day: a finished season's lines do
// not change, so each day its performance is scored again from these against the leagues'
// averages of the day instead of his whole list of records being walked. They hold while
// his list, its order, his batting side and the clubs', parks' and leagues' figures other
// than the averages are as they were, and each part's record still reads the same. The
// clock's reading and the generation of the leagues' earliest season year when they were
// noted tell, without his records being read, that no line of a season before every
// league's present one changed since.
struct SEASON_PERFORMANCE_PARTS
{
    static constexpr int32_t MOST = 3;
    int8_t count = -1; // -1: none kept
    uint8_t bats = 0;
    int32_t year = 0;
    uint32_t places_generation = 0;
    uint32_t order_generation = 0;
    uint32_t first_open_generation = 0;
    uint64_t database_serial = 0;
    uint64_t made_at = 0;
    void* const* records = nullptr;
    int32_t record_count = 0;
    SEASON_PERFORMANCE_PART parts[MOST];
};

// A hitter's season performance as the players' day last worked it out, with what it
// was worked out from: the clock reading of his season lines, the slots and count of his
// yearly batting list, the season, his stored position and batting side, his best
// position when the work asked for it, and the generations of the leagues', clubs' and
// parks' figures and of the lists' order (memory only; a new player starts without one).
struct SEASON_PERFORMANCE_MEMO
{
    uint64_t made_at = 0;
    uint64_t database_serial = 0;
    void* const* records = nullptr;
    int32_t record_count = 0;
    int32_t year = 0;
    uint32_t world_generation = 0;
    uint32_t order_generation = 0;
    double value = 0.0;
    int32_t best_position = -1; // -1: the work never asked for it
    uint8_t position = 0;
    uint8_t bats = 0;
    bool held = false;
    // The season's and the season before's own performances it was made of.
    double this_year = 0.0;
    double last_year = 0.0;
    SEASON_PERFORMANCE_PARTS season_before;
};

// The season performance of a year (level 0 any), as PLAYER::calculate_season_performance
// gives it; asked_best (when given) is set once the work asks for his best position.
double work_out_season_performance(PLAYER& player, int32_t year, int32_t level, bool* asked_best);
// The same (level 0), noting in parts (count -1 when more records than it holds) what
// each record gave.
double work_out_season_performance(PLAYER& player, int32_t year, bool* asked_best, SEASON_PERFORMANCE_PARTS* parts);
// The same (of a level, 0 any) with the walk of his yearly batting list from the newest
// line back going no lower than index lowest: every line before it is of an earlier year.
double work_out_season_performance_above(PLAYER& player, int32_t year, int32_t level, int32_t lowest,
                                         bool* asked_best);
// The season performance scored from kept parts against the leagues' averages of now, as
// the work would score the records they were noted from.
double score_season_performance_parts(PLAYER& player, const SEASON_PERFORMANCE_PARTS& parts, bool* asked_best);

// The season performance of a year (any level), from his kept one while it holds and the
// year is the one it was kept for or the one before, else worked out.
double get_season_performance_of_year(PLAYER& player, int32_t year);

// Held by the players' day while it walks the players: the leagues', clubs' and parks'
// figures a season performance reads are compared with those of the day before when it
// starts, and while it is held each hitter's kept season performance is handed out again
// as long as nothing it was worked out from changed. Without one held every season
// performance is worked out afresh. The same holds for the sums of a player's latest
// seasons' lines by level that his statistics parts are valued from: twice a month every
// active player's are asked for, and most men's lines of those seasons are as they were.
class SEASON_PERFORMANCE_DAY
{
  public:
    SEASON_PERFORMANCE_DAY();
    ~SEASON_PERFORMANCE_DAY();
    SEASON_PERFORMANCE_DAY(const SEASON_PERFORMANCE_DAY&) = delete;
    SEASON_PERFORMANCE_DAY& operator=(const SEASON_PERFORMANCE_DAY&) = delete;
};

// How many season performances were handed out again and how many worked out since the
// program started (the benchmarks, the tests).
struct SEASON_PERFORMANCE_COUNTS
{
    int64_t reused = 0;
    int64_t worked_out = 0;
    // Of the worked out, the season before scored from its kept parts; of those, the
    // parts found to hold by the clock of record changes, none of his records read.
    int64_t season_before_from_parts = 0;
    int64_t season_before_by_clock = 0;
    // The statistics parts' sums of his latest seasons' lines by level: found again as
    // the players' day kept them, or summed from his lines.
    int64_t line_sums_kept = 0;
    int64_t line_sums_walked = 0;
    // Of the kept, those with the latest season's lines summed again (only counts moved).
    int64_t line_sums_latest_resummed = 0;
};
SEASON_PERFORMANCE_COUNTS get_season_performance_counts();
// Drops every kept season performance and line sum (the tests).
void reset_kept_season_performances();
