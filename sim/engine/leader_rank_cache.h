#pragma once
// The places of the players among their sub-league's leaders, as the game commentary
// quotes them ("he is 2nd in the league in home runs") and every game with a box score
// keeps them, on a day when a game of its league may be told (nobody reads them in
// another). Building a leader list totals the season of every player of the league,
// far too slow for every batter of every game, so the places are worked out once per
// day, league and sub-league (all ten categories in one pass over the players who played
// for the league this season) and kept until the world's date moves on (or another
// game is opened). Each player's season totals behind the places are kept from day to
// day too, for every sub-league at once, and taken afresh only once the record clock
// says his records changed; a day reads the record of a kept player only when he
// changed, had left the game when last read, or stands within the places.
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "platform/ptrarray.h"

class LEAGUE;
class PLAYER;

// The ten leader categories, in the order of PLAYER_GAME_BLOCK::game_leader_rank: wins,
// saves, earned run average, strikeouts, innings pitched, batting average, home runs,
// runs batted in, runs scored, stolen bases.
constexpr int32_t LEADER_CATEGORY_COUNT = 10;
constexpr int32_t LEADER_BATTING_AVERAGE = 5;
constexpr int32_t LEADER_HOME_RUNS = 6;
constexpr int32_t LEADER_RUNS_BATTED_IN = 7;
constexpr int32_t LEADER_RUNS_SCORED = 8;
constexpr int32_t LEADER_STOLEN_BASES = 9;
// Only the first five places are quoted.
constexpr int32_t LEADER_PLACES = 5;
// How much of each leader list the day's places sort: enough for five places with ties.
constexpr int32_t LEADER_LIST_HEAD = 24;

// A category: the leader-list statistic code and the value of a listed player's working
// total that the places are counted on.
struct LEADER_CATEGORY
{
    int32_t code;
    bool lower_is_better;
    double (*value)(const PLAYER* player);
};
extern const LEADER_CATEGORY leader_categories[LEADER_CATEGORY_COUNT];

// Walks a leader list of the category (best first, as LEAGUE::build_leader_list leaves
// it) and calls mark (player, place) for everyone within the first five places. Equal
// values share a place and places count distinct values, so two leaders tied at the top
// are both first and the next man is second. Each listed player's sort_value is set.
// True when the walk went past the last place; false when the list ended first.
bool mark_leader_places(const PTRARRAY& list, const LEADER_CATEGORY& category,
                        void (*mark)(PLAYER*, uint8_t, void*), void* context);

// One player's place in one category.
struct LEADER_MARK
{
    int32_t player_id;
    uint8_t category;
    uint8_t place;
};

// What the places read of a player's season totals in one sub-league: the counts
// their categories and qualifying minimums read, each added as the full totals add
// it, and the two rates worked out from them as the full totals work them out.
struct LEADER_PLACES_BATTING
{
    decltype(BATTING_STATS::g) g = 0;
    decltype(BATTING_STATS::pa) pa = 0;
    decltype(BATTING_STATS::ab) ab = 0;
    decltype(BATTING_STATS::h) h = 0;
    decltype(BATTING_STATS::hr) hr = 0;
    decltype(BATTING_STATS::rbi) rbi = 0;
    decltype(BATTING_STATS::r) r = 0;
    decltype(BATTING_STATS::sb) sb = 0;
    decltype(BATTING_STATS::avg) avg = 0.0;
};
struct LEADER_PLACES_PITCHING
{
    decltype(PITCHING_STATS::g) g = 0;
    decltype(PITCHING_STATS::ip) ip = 0;
    decltype(PITCHING_STATS::ipf) ipf = 0;
    decltype(PITCHING_STATS::er) er = 0;
    decltype(PITCHING_STATS::w) w = 0;
    decltype(PITCHING_STATS::s) s = 0;
    decltype(PITCHING_STATS::k) k = 0;
    decltype(PITCHING_STATS::era) era = 0.0;
};

class LEADER_RANK_CACHE
{
  public:
    LEADER_RANK_CACHE() = default;
    // The cache points into its own kept totals.
    LEADER_RANK_CACHE(const LEADER_RANK_CACHE&) = delete;
    LEADER_RANK_CACHE& operator=(const LEADER_RANK_CACHE&) = delete;
    // The player's place 1..5 among the leaders of the league's sub-league in the
    // category, 0 when he is not among them, when the league has not reached its regular
    // season, or when no game is open.
    uint8_t get_place(LEAGUE* league, int32_t sub_league, int32_t category, int32_t player_id);
    // Every category's places of the league's sub-league at once, category by category
    // and each category's by player id (a game's set-up marks them all); empty when
    // get_place would answer 0 for all.
    const std::vector<LEADER_MARK>& get_marks(LEAGUE* league, int32_t sub_league);
    // Whether a game of the league on the world's date may read its places: only the
    // commentary of a game somebody can follow reads them, so a day whose games of the
    // league nobody can follow builds none (the kept totals only wait longer). The
    // leagues are found once a date from the day's schedule (game_helpers::may_be_told);
    // told: the asking game is told itself, and its league counts from now on (a game
    // added to the day since).
    bool may_be_read_today(const LEAGUE& league, bool told);
    // Forgets every list.
    void clear();
    // The player's game for the league has ended: his kept season totals are taken
    // afresh now, while the lines the game wrote are at hand, instead of at the next
    // day's places. Only a player the kept totals already hold, out of every game.
    void take_after_game(const LEAGUE& league, PLAYER& player);
    // Leader lists built since the cache was made, ten for each league and sub-league
    // (for the tests of its reuse).
    int32_t lists_built = 0;

    // Players whose season totals a day's places took afresh from their records (the
    // rest were kept from an earlier day), for the tests of the kept totals.
    int32_t players_totalled = 0;

  private:
    using KEY = std::tuple<int32_t, int32_t, int32_t>; // league id, sub-league, category
    // What the lists need of one player's season in one sub-league of a league (or in
    // the whole league: slot 0 holds sub-league -1, slot s + 1 sub-league s).
    struct SUB_LEAGUE_TOTALS
    {
        bool played = false; // a game for the sub-league this year
        int32_t batting_games = 0;
        int32_t plate_appearances = 0;
        int32_t pitching_games = 0;
        int32_t innings = 0;
        double values[LEADER_CATEGORY_COUNT] = {};
    };
    // One player of the league's season, kept from day to day until his records change:
    // his totals of every sub-league, taken in one pass over his records.
    struct SEASON_TOTALS
    {
        int32_t id = 0;
        const PLAYER* player = nullptr;
        // The record clock's reading when totalled; kept only while valid.
        uint64_t made_at = 0;
        bool valid = false;
        // Deleted or retired when last looked at (he is looked at again every day).
        bool left = false;
        // The build that last found him still in the game (the places' leaders are).
        uint64_t seen_in_build = 0;
        int32_t club_id = 0; // his club in the league, by his records
    };
    // Which of a player's yearly records his last totals read, in the order they were
    // added, and the slot of each (0: the whole league's alone), kept while his records
    // keep their layout: a game only adds counts to records he holds, so the totals at
    // its end read the same records into the same slots without finding their clubs and
    // sub-leagues again. A count of -1: not kept (more records than the room).
    static constexpr int32_t RECORDS_KEPT = 4;
    struct RECORD_TAKEN
    {
        int32_t at = 0; // in the player's list
        int32_t slot = 0;
    };
    struct RECORDS_TAKEN
    {
        RECORD_TAKEN batting[RECORDS_KEPT];
        RECORD_TAKEN pitching[RECORDS_KEPT];
        int32_t batting_listed = 0; // the lists' lengths when read
        int32_t pitching_listed = 0;
        int8_t batting_count = -1;
        int8_t pitching_count = -1;
    };
    // Everybody of a league's season, in the order of the season's index of players.
    struct KEPT_TOTALS
    {
        uint64_t clubs_print = 0;
        uint32_t records_generation = 0;
        int32_t slots = 0;         // sub-league slots of each player
        bool whole_league = false; // slot 0 totalled too
        std::vector<SEASON_TOTALS> players;
        std::vector<SUB_LEAGUE_TOTALS> sub_leagues; // players.size() x slots
        std::vector<RECORDS_TAKEN> records_taken;   // one a player, apart: only totals read it
        // Each held player's place in players, plus 1, by id (0: not held).
        std::vector<uint32_t> at_by_id;
    };
    // The places of every category of the league's sub-league.
    void build_places(LEAGUE& league, int32_t sub_league);
    // Puts the kept players from the first one out of step (same) in the order of the
    // season's index of players, which started over; players it no longer names go.
    static void reorder_kept(KEPT_TOTALS& kept, const std::vector<int32_t>& candidates, size_t same);
    // The player's totals of every sub-league of the league this season, taken afresh
    // into the cache's own scratch (his working totals are not touched). same_records:
    // his records hold the layout his kept totals were taken from, so the records they
    // read are read again where they lie.
    void total_player(const LEAGUE& league, PLAYER& player, KEPT_TOTALS& kept, size_t at,
                      bool same_records = false);
    // The places of every category of a league's sub-league, as one list of marks,
    // category by category and each category's by player id. Kept with their storage
    // from day to day and made again in it: a day's places were some two hundred small
    // allocations for each sub-league, and in a world of many seasons the allocator's
    // free blocks lie scattered, each a miss.
    struct SUB_LEAGUE_PLACES
    {
        uint64_t built_for = 0; // the places_day they were made for; older ones are made again
        std::vector<LEADER_MARK> marks;
        uint32_t category_first[LEADER_CATEGORY_COUNT + 1] = {}; // each category's first mark
    };
    // The day's places of the league's sub-league, built when first asked; null before
    // the league's regular season or without an open game.
    const SUB_LEAGUE_PLACES* find_places(LEAGUE* league, int32_t sub_league);
    static int64_t places_key(int32_t league_id, int32_t sub_league)
    {
        return static_cast<int64_t>(league_id) << 32 | static_cast<uint32_t>(sub_league);
    }
    std::unordered_map<int64_t, SUB_LEAGUE_PLACES> places;
    // Goes up when the date or the game changes: places made before are out of date.
    uint64_t places_day = 0;
    // By league id and season year (the third key is unused).
    std::map<KEY, KEPT_TOTALS> kept_totals;
    // The kept totals a game's end found last and their key: the end of a game asks for
    // those of its league once for each man who played. Forgotten whenever kept totals
    // go (forget_taken_totals).
    KEY taken_key{};
    KEPT_TOTALS* taken_totals = nullptr;
    void forget_taken_totals() { taken_totals = nullptr; }
    // A listed player's value in a category (the lists of one build, reused).
    struct LISTED
    {
        int32_t at; // in the kept players
        double value;
    };
    std::vector<LISTED> listed_scratch[LEADER_CATEGORY_COUNT];
    // A category's marks while they are put in player id order (reused).
    std::vector<uint64_t> mark_keys_scratch;
    std::vector<LEADER_MARK> marks_scratch;
    // One player's totals by sub-league slot while he is totalled (reused).
    std::vector<LEADER_PLACES_BATTING> batting_scratch;
    std::vector<LEADER_PLACES_PITCHING> pitching_scratch;
    // Builds since the cache was made: a player read in this build is not read again.
    uint64_t builds = 0;
    // The record clock's arrivals when the index of the season's players started over.
    uint64_t records_arrived = 0;
    uint64_t database_serial = 0;
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
    // The leagues whose places a game of the date may read, and the date and open game
    // they were found for (a serial of 0: none found).
    std::vector<int32_t> read_league_ids;
    uint64_t read_serial = 0;
    int32_t read_day = 0;
    int32_t read_month = 0;
    int32_t read_year = 0;
};

// The program's cache (main thread only).
LEADER_RANK_CACHE& leader_rank_cache();
// Empties the program's cache (opening another game, tests).
void reset_leader_rank_cache();
