// A player's standing with the public: national popularity from his grade in the
// primary league, his career and his awards; local popularity from that, his season
// and his years and awards with his present club. Each player's two fixed hidden
// values give him quirks that stay the same from one week to the next.
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/database/league_value.h"
#include "model/world/park.h"
#include "model/players/contract_support.h"
#include "model/players/past_season_lines.h"
#include "model/players/player.h"
#include "model/database/player_award.h"
#include "model/teams/team.h"
#include "model/world/open_season_year.h"
#include "model/players/popularity_pass_scope.h"
#include "model/players/season_player_index.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace player_popularity_impl
{
constexpr uint8_t POP_SPLIT_REGULAR_SEASON = 1;
constexpr int32_t POP_CODE_STARTER = 11;
constexpr int32_t POP_CODE_RELIEVER = 12;
constexpr int32_t POP_CODE_CLOSER = 13;
constexpr int32_t POP_CODE_ALL_HITTERS = 10;
constexpr int32_t POP_POSITION_PITCHER = 1;
constexpr int32_t POP_POSITION_DH = 10;
constexpr int32_t POP_POPULARITY_MAX = 6;
constexpr int32_t POP_POPULARITY_DISLIKED = 7;
constexpr double POP_DEFAULT_AVERAGE_OPS = 0.74;
constexpr int32_t POP_DEFAULT_QUALIFYING_PA = 502;
constexpr int32_t POP_DEFAULT_VALUE_LEVEL = 1200;

enum POP_AWARD_KIND : uint8_t
{
    POP_AWARD_PITCHER = 4,
    POP_AWARD_HITTER = 5,
    POP_AWARD_ROOKIE = 6,
    POP_AWARD_DEFENSE = 7,
    POP_AWARD_ALL_STAR = 9,
};

bool is_regular_season(uint8_t split_id)
{
    return split_id == POP_SPLIT_REGULAR_SEASON;
}

double clamp_popularity(double p)
{
    return std::clamp(p, 0.0, static_cast<double>(POP_POPULARITY_MAX));
}

int16_t get_value_level(const LEAGUE* league, int32_t code)
{
    if (league == nullptr || code < 0 || code >= LEAGUE_POSITION_CODES)
        return 0;
    return league->position_value_avg[code];
}

// The first open season and the primary league, from the weekly pass while one runs.
int32_t first_open_season_year();
const LEAGUE* primary_league();

struct NO_SUMS
{
};

// Where his yearly fielding lines of seasons a game may still write into begin: the
// lines before are of seasons before every league's present one (kept from one week to
// the next while they stay where they were), 0 when year is earlier than that. before_year
// is the first open season.
int32_t fielding_lines_before(const PLAYER& player, int32_t year, int32_t before_year)
{
    static PAST_LINES_KEEPER<NO_SUMS> keeper;
    if (before_year <= 0 || before_year > year)
        return 0;
    return keeper
        .get<BASIC_FIELDING_STATS>(player, player.id, player.yearly_fielding_records, 0, before_year,
                                            [](NO_SUMS&, const BASIC_FIELDING_STATS&) {})
        .lines;
}

// The fielding position 2..9 he played most in the year (the lower number wins a
// tie); without any, his stored position with the designated hitter read as 1B. A
// veteran's fielding lines of earlier seasons are not read to find the year's.
int32_t get_hitter_code(const PLAYER& player, int32_t year, int32_t first_open_year)
{
    const int32_t best = contract_support::get_most_fielded_position(
        player, year, fielding_lines_before(player, year, first_open_year));
    if (best != 0)
        return best;
    return player.position == POP_POSITION_DH ? 3 : player.position;
}

bool is_major_league_level(int32_t level)
{
    return level == 1 || level == 7;
}

// What the popularity asks of a career, over the yearly lines of his kind (pitching for a
// pitcher): the regular season's top-level wins and saves (hits and home runs), its
// seasons with his present club, and whether he played a major-league game.
struct CAREER_COUNTS
{
    int32_t first = 0;
    int32_t second = 0;
    int32_t seasons_with_team = 0;
    bool major_league_games = false;
};

template <typename LINE> void add_career_line(CAREER_COUNTS& counts, const LINE& line, int32_t team_id)
{
    if (!is_regular_season(line.split_id))
        return;
    if (line.level_id == 1)
    {
        if constexpr (std::is_same_v<LINE, BASIC_PITCHING_STATS>)
        {
            counts.first += line.w;
            counts.second += line.s;
        }
        else
        {
            counts.first += line.h;
            counts.second += line.hr;
        }
    }
    if (line.team_id == team_id)
        ++counts.seasons_with_team;
    if (is_major_league_level(line.level_id) && line.g > 0)
        counts.major_league_games = true;
}

bool is_pass_open();

// A man's career counts as a weekly pass counted them, for the next pass. Most weeks of a
// veteran's year none of his lines changed since (the off-season, the idle reliever, the
// injured, the man without a club), yet each pass read this season's lines again, one
// record apart from the next among the records of a world twice as old. The clock of
// record changes moves for every line that comes, goes or takes counts: while it has not
// moved for him since, and his list, club and first open season are the ones counted, so
// are the counts. A pitcher's entry keeps his use of the first open season beside them,
// once asked, for his class. One cache line a man, by id.
struct alignas(64) KEPT_CAREER
{
    const PLAYER* player = nullptr;
    void* const* items = nullptr;
    uint64_t made_at = 0; // the clock's reading when counted
    int32_t count = 0;
    int32_t team_id = 0;
    int32_t past_lines = 0;
    int32_t first = 0;
    int32_t second = 0;
    int32_t seasons_with_team = 0;
    int16_t before_year = 0;
    bool major_league_games = false;
    bool use_kept = false;
    // A pitcher's use of the first open season from his past lines on, while use_kept.
    int16_t use_g = 0;
    int16_t use_gs = 0;
    int16_t use_s = 0;
    int32_t use_ip = 0;

    CAREER_COUNTS counts() const { return {first, second, seasons_with_team, major_league_games}; }
};
static_assert(sizeof(KEPT_CAREER) == 64);

struct CAREER_KEEPING
{
    POPULARITY_CAREER_COUNTS counts;
    KEPT_BY_PLAYER_ID<KEPT_CAREER> batting;
    KEPT_BY_PLAYER_ID<KEPT_CAREER> pitching;
};

CAREER_KEEPING kept_careers;

// A pass opens: a kept entry holds only in the game and under the record lists' order
// generation it was made in, which the pass itself never moves. Another man's lists let
// go (every retired man's at a save) leave it standing: his own are a change of his on
// the clock the entry is checked against.
void note_career_pass()
{
    const PAST_LINES_GENERATIONS now = get_past_lines_order_generations();
    kept_careers.batting.hold_to(now);
    kept_careers.pitching.hold_to(now);
}

template <typename LINE>
CAREER_COUNTS count_career_lines(const PLAYER& player, const PTRARRAY& list, int32_t before_year, int32_t* past_lines);

// His career counts, kept from the last pass when they hold; *kept his entry while a pass
// runs (null outside one, or when the year is beyond the entry's reach).
template <typename LINE>
CAREER_COUNTS count_career(const PLAYER& player, const PTRARRAY& list, int32_t before_year, int32_t* past_lines,
                           KEPT_CAREER** kept)
{
    *kept = nullptr;
    if (!is_pass_open() || player.id < 0 || before_year < INT16_MIN || before_year > INT16_MAX)
        return count_career_lines<LINE>(player, list, before_year, past_lines);
    KEPT_CAREER& entry =
        (std::is_same_v<LINE, BASIC_PITCHING_STATS> ? kept_careers.pitching : kept_careers.batting).at(player.id);
    *kept = &entry;
    const SEASON_LINE_CLOCK& clock = season_line_clock();
    if (entry.player == &player && entry.items == list.items && entry.count == list.count &&
        entry.team_id == player.team_id && entry.before_year == before_year && entry.made_at <= clock.now() &&
        clock.changed_at(player.id) <= entry.made_at)
    {
        ++kept_careers.counts.reused;
        *past_lines = entry.past_lines;
        return entry.counts();
    }
    ++kept_careers.counts.counted;
    const CAREER_COUNTS counts = count_career_lines<LINE>(player, list, before_year, past_lines);
    entry = KEPT_CAREER{};
    entry.player = &player;
    entry.items = list.items;
    entry.made_at = clock.now();
    entry.count = list.count;
    entry.team_id = player.team_id;
    entry.past_lines = *past_lines;
    entry.first = counts.first;
    entry.second = counts.second;
    entry.seasons_with_team = counts.seasons_with_team;
    entry.before_year = static_cast<int16_t>(before_year);
    entry.major_league_games = counts.major_league_games;
    return counts;
}

// A pitcher's use of the first open season from his past lines on: kept in his entry
// once asked (counts too large for it are asked again each time).
contract_support::PITCHING_USE first_open_season_use(const PLAYER& player, int32_t year, int32_t first_line,
                                                     KEPT_CAREER* kept)
{
    if (kept != nullptr && kept->use_kept)
        return {kept->use_g, kept->use_gs, kept->use_s, kept->use_ip};
    const contract_support::PITCHING_USE use = contract_support::total_pitching_use(player, year, first_line);
    const auto fits = [](int32_t n) { return n >= INT16_MIN && n <= INT16_MAX; };
    if (kept != nullptr && fits(use.g) && fits(use.gs) && fits(use.s))
    {
        kept->use_kept = true;
        kept->use_g = static_cast<int16_t>(use.g);
        kept->use_gs = static_cast<int16_t>(use.gs);
        kept->use_s = static_cast<int16_t>(use.s);
        kept->use_ip = use.ip;
    }
    return use;
}

template <typename LINE>
CAREER_COUNTS count_career_lines(const PLAYER& player, const PTRARRAY& list, int32_t before_year, int32_t* past_lines)
{
    // The lines of seasons no game writes into any more are kept counted; this season's
    // are read. The club is the kept counts' key: a player who moved is counted again.
    static PAST_LINES_KEEPER<CAREER_COUNTS> keeper;
    const int32_t team_id = player.team_id;
    const auto add = [team_id](CAREER_COUNTS& counts, const LINE& line) { add_career_line(counts, line, team_id); };
    CAREER_COUNTS counts;
    int32_t from = 0;
    if (before_year > 0)
    {
        const auto part = keeper.template get<LINE>(player, player.id, list, team_id, before_year, add);
        counts = part.sums;
        from = part.lines;
    }
    *past_lines = from;
    for (int32_t i = from; i < list.count; ++i)
        if (const auto* line = static_cast<const LINE*>(list.items[i]); line != nullptr)
            add(counts, *line);
    return counts;
}

CAREER_COUNTS count_career(const PLAYER& player, bool as_pitcher, int32_t before_year, int32_t* past_lines,
                           KEPT_CAREER** kept)
{
    return as_pitcher ? count_career<BASIC_PITCHING_STATS>(player, player.yearly_pitching_records, before_year,
                                                           past_lines, kept)
                      : count_career<BASIC_BATTING_STATS>(player, player.yearly_batting_records, before_year,
                                                          past_lines, kept);
}

// A pitcher's overall use of the season before before_year (above 0, the first open
// season), over every line of it: his class falls back on that season when he has not
// pitched in this one, and a veteran's lines of it lie among his earlier seasons' lines,
// kept summed here (by few: most men have pitched this season) instead of his whole career
// being walked each week.
contract_support::PITCHING_USE pitching_use_of_season_before(const PLAYER& player, int32_t before_year)
{
    static PAST_LINES_KEEPER<contract_support::PITCHING_USE> keeper;
    const int32_t year = before_year - 1;
    const auto add = [year](contract_support::PITCHING_USE& use, const BASIC_PITCHING_STATS& line) {
        if (line.year != year || !is_regular_season(line.split_id))
            return;
        use.g += line.g;
        use.gs += line.gs;
        use.s += line.s;
        use.ip += line.ip;
    };
    const PTRARRAY& list = player.yearly_pitching_records;
    const auto part = keeper.get<BASIC_PITCHING_STATS>(player, player.id, list, 0, before_year, add);
    contract_support::PITCHING_USE use = part.sums;
    for (int32_t i = part.lines; i < list.count; ++i)
        if (const auto* line = static_cast<const BASIC_PITCHING_STATS*>(list.items[i]); line != nullptr)
            add(use, *line);
    return use;
}

// The career's counts of one update, counted on its first question.
class CAREER_QUESTIONS
{
  public:
    explicit CAREER_QUESTIONS(const PLAYER& player) : player(player) {}
    const CAREER_COUNTS& get()
    {
        if (!counted)
        {
            as_pitcher = player.position == POP_POSITION_PITCHER;
            counts = count_career(player, as_pitcher, open_year(), &past_lines, &kept);
            counted = true;
        }
        return counts;
    }
    // The first season a game may still write into (0 none), looked up once an update.
    int32_t open_year()
    {
        if (!year_known)
        {
            first_open_year = first_open_season_year();
            year_known = true;
        }
        return first_open_year;
    }
    // Where in his yearly batting (pitching) list a season's lines may begin: every line
    // before it is of a season before year. 0 when not known.
    int32_t lines_before(int32_t year, bool pitching)
    {
        get();
        return as_pitcher == pitching && first_open_year > 0 && first_open_year <= year ? past_lines : 0;
    }
    int32_t batting_lines_before(int32_t year) { return lines_before(year, false); }
    // A pitcher's class in the league's season: one who has not pitched in it is classed by
    // the season before, summed from what was kept of his earlier seasons when the
    // league's season is the first open one.
    int32_t pitcher_class(const LEAGUE& league)
    {
        const int32_t first_line = lines_before(league.season_year, true);
        if (first_open_year <= 0 || first_open_year != league.season_year)
            return contract_support::get_pitcher_class(player, league, first_line);
        const contract_support::PITCHING_USE use =
            first_open_season_use(player, league.season_year, first_line, kept);
        // His use of the season, summed above, is given as the one to class him by: the
        // class is then worked out without his lines being read again (none from the
        // list's end on is of the season, and a season with games is classed by its use).
        if (use.g != 0)
            return contract_support::get_pitcher_class(player, league, player.yearly_pitching_records.count, &use);
        const contract_support::PITCHING_USE before = pitching_use_of_season_before(player, first_open_year);
        return contract_support::get_pitcher_class(player, league, first_line, &before);
    }

  private:
    const PLAYER& player;
    bool counted = false;
    bool year_known = false;
    bool as_pitcher = false;
    int32_t first_open_year = 0;
    int32_t past_lines = 0; // the leading lines of seasons before first_open_year
    CAREER_COUNTS counts;
    KEPT_CAREER* kept = nullptr; // his entry of the pass, when one runs
};

// A prospect without major-league time is known by where he was drafted.
int32_t get_draft_popularity(const PLAYER& player)
{
    if (player.draft_round != 1)
        return 0;
    if (player.draft_pick == 1)
        return 4;
    if (player.draft_pick >= 2 && player.draft_pick <= 10)
        return 3;
    if (player.draft_pick >= 11 && player.draft_pick <= 20)
        return 2;
    return 1;
}

// The first step of a ladder of (threshold, bonus) that the total exceeds.
struct MILESTONE
{
    int32_t above;
    double bonus;
};

template <size_t N> double get_milestone_bonus(int32_t total, const MILESTONE (&ladder)[N])
{
    for (const MILESTONE& step : ladder)
        if (total > step.above)
            return step.bonus;
    return 0.0;
}

constexpr MILESTONE WIN_MILESTONES[] = {{300, 1.5}, {250, 1.0}, {200, 0.5}, {150, 0.3}};
constexpr MILESTONE SAVE_MILESTONES[] = {{600, 1.5}, {500, 1.0}, {400, 0.5}};
constexpr MILESTONE HIT_MILESTONES[] = {{3000, 1.0}, {2500, 0.5}, {2000, 0.3}};
constexpr MILESTONE HOME_RUN_MILESTONES[] = {{600, 1.5}, {500, 1.0}, {400, 0.5}, {300, 0.3}};

double get_career_bonus(const CAREER_COUNTS& counts, bool as_pitcher)
{
    if (as_pitcher)
        return get_milestone_bonus(counts.first, WIN_MILESTONES) + get_milestone_bonus(counts.second, SAVE_MILESTONES);
    return get_milestone_bonus(counts.first, HIT_MILESTONES) + get_milestone_bonus(counts.second, HOME_RUN_MILESTONES);
}

bool is_odd(int32_t value)
{
    return value % 2 != 0;
}

struct PASS_ANSWERS
{
    bool open = false;
    const LEAGUE* primary_league = nullptr;
    int32_t first_open_year = 0;
};

PASS_ANSWERS& pass_answers()
{
    static PASS_ANSWERS answers;
    return answers;
}

bool is_pass_open()
{
    return pass_answers().open;
}

const LEAGUE* primary_league()
{
    const LEAGUE* league = nullptr;
    if (!POPULARITY_PASS_SCOPE::get(&league, nullptr))
        league = db != nullptr ? db->get_primary_league() : nullptr;
    return league;
}

int32_t first_open_season_year()
{
    int32_t year = 0;
    if (!POPULARITY_PASS_SCOPE::get(nullptr, &year))
        year = get_first_open_season_year();
    return year;
}

// A man's award bonuses kept from one weekly pass to the next. His list only grows with
// his career, by the season's, month's and week's awards, and each award is a record of its
// own: walking a veteran's every week read more of them each year the world aged, though
// what they add up to changes only when he wins one, moves club, his loyalty moves, the
// leagues change or his records are read or renumbered. Men with fewer awards than
// KEEP_FROM are walked: their walk reads no more than the kept entry would. One cache
// line a man: the entry is read for every man with awards enough each week.
struct alignas(64) KEPT_AWARD_BONUSES
{
    const PLAYER* player = nullptr;
    void* const* items = nullptr;
    const void* last = nullptr;
    uint64_t made_at = 0; // the clock of his records' layout when walked
    int32_t count = 0;
    int32_t team_id = 0;
    uint32_t leagues_generation = 0;
    uint8_t loyalty = 0;
    double national = 0.0;
    double local = 0.0;
};

struct AWARD_KEEPING
{
    static constexpr int32_t KEEP_FROM = 2;
    std::vector<uint64_t> league_inputs;
    uint32_t leagues_generation = 0;
    POPULARITY_AWARD_COUNTS counts;
    KEPT_BY_PLAYER_ID<KEPT_AWARD_BONUSES> kept;
};

AWARD_KEEPING kept_awards;

AWARD_KEEPING& award_keeping()
{
    return kept_awards;
}

// A pass opens: a kept entry holds only in the game and under the record lists' order
// generation it was made in, which the pass itself never moves (his own lists let go are
// a change of his layout on the clock, as for the career counts). An award counts in the
// nation by its league's level, found by id among the world's leagues; when any of them
// came, went or changed level since the last pass, no kept national bonus holds.
void note_award_pass()
{
    AWARD_KEEPING& keeping = award_keeping();
    keeping.kept.hold_to(get_past_lines_order_generations());
    std::vector<uint64_t> inputs;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    inputs.push_back(reinterpret_cast<uintptr_t>(world));
    for (int32_t i = 0; world != nullptr && i < world->leagues.count; ++i)
    {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.items[i]);
        inputs.push_back(reinterpret_cast<uintptr_t>(league));
        if (league != nullptr)
            inputs.push_back(static_cast<uint64_t>(static_cast<uint32_t>(league->league_id)) << 8 |
                             league->league_level);
    }
    if (inputs != keeping.league_inputs)
    {
        ++keeping.leagues_generation;
        keeping.league_inputs = std::move(inputs);
    }
}

// His kept entry while a pass runs and he has enough awards to keep, else null.
KEPT_AWARD_BONUSES* kept_award_entry(const PLAYER& player)
{
    if (!is_pass_open() || player.awards.count < AWARD_KEEPING::KEEP_FROM || player.id < 0)
        return nullptr;
    return &award_keeping().kept.at(player.id);
}

bool kept_award_bonuses_hold(const KEPT_AWARD_BONUSES& entry, const PLAYER& player)
{
    const SEASON_LINE_CLOCK& clock = season_line_clock();
    const PTRARRAY& awards = player.awards;
    return entry.player == &player && entry.items == awards.items && entry.count == awards.count &&
           entry.last == awards.items[awards.count - 1] && entry.team_id == player.team_id &&
           entry.loyalty == player.personality_loyalty &&
           entry.leagues_generation == award_keeping().leagues_generation && entry.made_at <= clock.now() &&
           clock.layout_changed_at(player.id) <= entry.made_at;
}

// The national and local bonuses of his awards, from one walk of them: each sum is
// added in the awards' order, as two walks add them.
class AWARD_BONUSES
{
  public:
    explicit AWARD_BONUSES(const PLAYER& player) : player(player) {}
    double national()
    {
        add_up();
        return national_bonus;
    }
    double local()
    {
        add_up();
        return local_bonus;
    }

  private:
    void add_up()
    {
        if (added)
            return;
        added = true;
        KEPT_AWARD_BONUSES* entry = kept_award_entry(player);
        if (entry != nullptr && kept_award_bonuses_hold(*entry, player))
        {
            ++award_keeping().counts.reused;
            national_bonus = entry->national;
            local_bonus = entry->local;
            return;
        }
        walk();
        if (entry == nullptr)
            return;
        ++award_keeping().counts.walked;
        *entry = KEPT_AWARD_BONUSES{&player,
                                    player.awards.items,
                                    player.awards.items[player.awards.count - 1],
                                    season_line_clock().now(),
                                    player.awards.count,
                                    player.team_id,
                                    award_keeping().leagues_generation,
                                    player.personality_loyalty,
                                    national_bonus,
                                    local_bonus};
    }
    void walk()
    {
        const double loyalty_share = player.personality_loyalty / 200.0;
        for (int32_t i = 0; i < player.awards.count; ++i)
        {
            const auto* award = static_cast<const PLAYER_AWARD*>(player.awards.items[i]);
            if (award == nullptr)
                continue;
            // The week's and month's awards, most of a veteran's, count for neither.
            const uint8_t kind = award->award_id;
            if (kind != POP_AWARD_PITCHER && kind != POP_AWARD_HITTER && kind != POP_AWARD_ROOKIE &&
                kind != POP_AWARD_DEFENSE && kind != POP_AWARD_ALL_STAR)
                continue;
            const LEAGUE* league = db != nullptr ? db->get_league(award->league_id) : nullptr;
            if (league != nullptr && is_major_league_level(league->league_level))
                national_bonus += national_award_bonus(kind);
            if (award->team_id == player.team_id)
                local_bonus += local_award_bonus(kind, loyalty_share);
        }
    }
    static double national_award_bonus(uint8_t kind)
    {
        switch (kind)
        {
        case POP_AWARD_PITCHER:
        case POP_AWARD_HITTER:
            return 0.4;
        case POP_AWARD_ROOKIE:
        case POP_AWARD_ALL_STAR:
            return 0.3;
        default:
            return 0.2; // defence
        }
    }
    static double local_award_bonus(uint8_t kind, double loyalty_share)
    {
        switch (kind)
        {
        case POP_AWARD_PITCHER:
        case POP_AWARD_HITTER:
            return loyalty_share + 0.2;
        case POP_AWARD_DEFENSE:
        case POP_AWARD_ALL_STAR:
            return loyalty_share + 0.1;
        default:
            return loyalty_share; // rookie
        }
    }

    const PLAYER& player;
    bool added = false;
    double national_bonus = 0.0;
    double local_bonus = 0.0;
};
} // namespace player_popularity_impl

POPULARITY_PASS_SCOPE::POPULARITY_PASS_SCOPE()
{
    player_popularity_impl::PASS_ANSWERS& answers = player_popularity_impl::pass_answers();
    if (answers.open)
        return;
    opened = true;
    answers.primary_league = db != nullptr ? db->get_primary_league() : nullptr;
    answers.first_open_year = get_first_open_season_year();
    player_popularity_impl::note_award_pass();
    player_popularity_impl::note_career_pass();
    answers.open = true;
}

POPULARITY_PASS_SCOPE::~POPULARITY_PASS_SCOPE()
{
    if (opened)
        player_popularity_impl::pass_answers() = {};
}

namespace player_popularity_impl
{
// How far ahead of the man updated the pass asks for a man's record, for the lists it
// points to, and for the newest lines of those lists. A man's update is bound by the
// memory it reads: some ten cache lines of his record, scattered over its three and a
// half kilobytes, his lists' slots and their newest lines, all of them apart from the
// last man's, more so each year as the active men come from every part of a heap that
// keeps the world's history. Asked in three steps, each reads what the step before
// brought in.
constexpr int32_t RECORD_AHEAD = 12;
constexpr int32_t LISTS_AHEAD = 6;
constexpr int32_t LINES_AHEAD = 3;

const PLAYER* player_at(const PTRARRAY& players, int32_t at)
{
    return at < players.count ? static_cast<const PLAYER*>(players.items[at]) : nullptr;
}

void ask_for_record(const PLAYER& player)
{
    __builtin_prefetch(&player.personality_leader);
    __builtin_prefetch(&player.team_id);
    __builtin_prefetch(&player.yearly_batting_records);
    __builtin_prefetch(&player.yearly_pitching_records);
    __builtin_prefetch(&player.values.overall_value);
    __builtin_prefetch(&player.hidden_value_1);
    __builtin_prefetch(&player.yearly_fielding_records);
    __builtin_prefetch(&player.mlb_service_days);
    __builtin_prefetch(&player.draft_round);
    __builtin_prefetch(&player.popularity_locked);
    __builtin_prefetch(&player.awards);
}

// The slots a list's walks read first: its newest and its oldest.
void ask_for_slots(const PTRARRAY& list)
{
    if (list.count <= 0 || list.items == nullptr)
        return;
    __builtin_prefetch(&list.items[list.count - 1]);
    __builtin_prefetch(&list.items[0]);
}

void ask_for_lists(const PLAYER& player)
{
    ask_for_slots(player.position == POP_POSITION_PITCHER ? player.yearly_pitching_records
                                                         : player.yearly_batting_records);
    ask_for_slots(player.yearly_fielding_records);
    ask_for_slots(player.awards);
}

// The newest two lines of a list, whose slots the step before asked for.
void ask_for_newest_lines(const PTRARRAY& list)
{
    if (list.count <= 0 || list.items == nullptr)
        return;
    __builtin_prefetch(list.items[list.count - 1]);
    if (list.count > 1)
        __builtin_prefetch(list.items[list.count - 2]);
}

void ask_for_lines(const PLAYER& player)
{
    ask_for_newest_lines(player.position == POP_POSITION_PITCHER ? player.yearly_pitching_records
                                                                : player.yearly_batting_records);
    ask_for_newest_lines(player.yearly_fielding_records);
}
} // namespace player_popularity_impl

void POPULARITY_PASS_SCOPE::ask_ahead(const PTRARRAY& players, int32_t at)
{
    using namespace player_popularity_impl;
    if (at < 0)
        return;
    if (const PLAYER* far = player_at(players, at + RECORD_AHEAD))
        ask_for_record(*far);
    if (const PLAYER* nearer = player_at(players, at + LISTS_AHEAD))
        ask_for_lists(*nearer);
    if (const PLAYER* next = player_at(players, at + LINES_AHEAD))
        ask_for_lines(*next);
}

POPULARITY_AWARD_COUNTS get_popularity_award_counts()
{
    return player_popularity_impl::award_keeping().counts;
}

POPULARITY_CAREER_COUNTS get_popularity_career_counts()
{
    return player_popularity_impl::kept_careers.counts;
}

bool POPULARITY_PASS_SCOPE::get(const LEAGUE** primary_league, int32_t* first_open_year)
{
    const player_popularity_impl::PASS_ANSWERS& answers = player_popularity_impl::pass_answers();
    if (!answers.open)
        return false;
    if (primary_league != nullptr)
        *primary_league = answers.primary_league;
    if (first_open_year != nullptr)
        *first_open_year = answers.first_open_year;
    return true;
}

PLAYER_GRADE value_to_level_grade(int32_t value, int32_t level)
{
    static constexpr double BAND_BOUNDS[] = {0.0, 0.7, 0.8, 0.9, 0.96, 1.07, 1.2, 1.32, 1.4};
    if (value < 0)
        value = 0;
    if (level == 0)
        level = player_popularity_impl::POP_DEFAULT_VALUE_LEVEL;
    PLAYER_GRADE grade;
    for (int32_t band = 0; band < 8; ++band)
    {
        const int32_t lower = round_to_long(BAND_BOUNDS[band] * level);
        const int32_t upper = round_to_long(BAND_BOUNDS[band + 1] * level);
        if (value < lower || value > upper)
            continue;
        grade.whole = band;
        const double step = (upper - lower) / 20.0;
        grade.fraction = step > 0.0 ? round_to_long((value - lower) / step) : 0;
        return grade;
    }
    grade.whole = 7;
    grade.fraction = (value - round_to_long(1.32 * level)) / 200;
    return grade;
}

PLAYER_GRADE value_to_league_grade(int32_t value, int32_t code, int32_t league_id)
{
    PLAYER_GRADE grade;
    LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
    {
        grade.whole = 4;
        grade.fraction = 10;
        return grade;
    }
    const std::vector<int32_t>& samples = league->get_sorted_value_samples(code);
    if (samples.size() <= 5)
        return value_to_level_grade(value, player_popularity_impl::get_value_level(league, code));

    const double n = static_cast<double>(samples.size());
    const int32_t top = samples.back();
    double share = 0.0;
    if (value < samples.front())
    {
        share = samples.front() > 0 ? static_cast<double>(value) / samples.front() / n : 0.0;
    }
    else if (value >= top)
    {
        const int32_t headroom = round_to_long(1.1 * top) - top;
        share = 1.0 + (headroom > 0 ? static_cast<double>(value - top) / headroom / n : 0.0);
    }
    else
    {
        // The highest entry not above the value (the samples are sorted).
        const size_t j = static_cast<size_t>(std::upper_bound(samples.begin(), samples.end(), value) - samples.begin()) - 1;
        share = (j + 1) / n + static_cast<double>(value - samples[j]) / (samples[j + 1] - samples[j]) / n;
    }
    double percentile = 100.0 * share;
    if (percentile < 100.0)
        percentile -= 7.0;
    else if (code <= player_popularity_impl::POP_CODE_STARTER)
    {
        // Far above the best sampled player: the level of the class says by how much.
        const int32_t level = player_popularity_impl::get_value_level(
            league, code < player_popularity_impl::POP_CODE_ALL_HITTERS ? player_popularity_impl::POP_CODE_ALL_HITTERS : code);
        if (level > 0)
        {
            const double ratio = static_cast<double>(value) / level;
            if (ratio > 1.4)
                percentile += (ratio - 1.4) * 50.0;
        }
    }
    constexpr double STEP = 100.0 / 7.0;
    grade.whole = round_to_long(percentile / STEP);
    grade.fraction = round_to_long((percentile + 7.0 - grade.whole * STEP) / STEP * 20.0);
    if (grade.whole > 7)
    {
        grade.whole = 7;
        grade.fraction += 20;
    }
    return grade;
}

double PLAYER::calculate_season_performance(int32_t year, int32_t level)
{
    return work_out_season_performance(*this, year, level, nullptr);
}

namespace player_popularity_impl
{
// A season performance's sum over its records, in the order they are walked: each record
// of a league found takes that league's average at his best position (a league that no
// longer exists keeps the figure of the record before), and each with plate appearances
// adds its share.
struct SEASON_SCORE
{
    double score = 0.0;
    double share_sum = 0.0;
    double average_ops = POP_DEFAULT_AVERAGE_OPS;

    void take_league(PLAYER& player, const LEAGUE* league, bool* asked_best)
    {
        if (league == nullptr)
            return;
        if (asked_best != nullptr)
            *asked_best = true;
        const int32_t best = player.get_best_position();
        const double ops = best >= 0 && best < LEAGUE_POSITION_CODES ? league->position_batting_totals[best].ops : 0.0;
        average_ops = ops != 0.0 ? ops : POP_DEFAULT_AVERAGE_OPS;
    }
    void add(const LEAGUE* league, int32_t pa, double on_base_plus_slugging)
    {
        int32_t qualifying = POP_DEFAULT_QUALIFYING_PA;
        if (league != nullptr && league->rules_schedule_games_per_team > 0)
            qualifying = round_to_long(3.1 * league->rules_schedule_games_per_team);
        const double over = std::clamp((on_base_plus_slugging - average_ops) * 75.0, -25.0, 25.0);
        const double share = static_cast<double>(pa) / qualifying;
        share_sum += share;
        score += std::min(share, 1.0) * over;
    }
    double result() const { return share_sum > 1.0 ? score / share_sum : score; }
};

void note_part(SEASON_PERFORMANCE_PARTS* parts, const BASIC_BATTING_STATS& record, int32_t index,
               double on_base_plus_slugging)
{
    if (parts == nullptr || parts->count < 0)
        return;
    if (parts->count >= SEASON_PERFORMANCE_PARTS::MOST)
    {
        parts->count = -1;
        return;
    }
    SEASON_PERFORMANCE_PART& part = parts->parts[parts->count++];
    part.record = &record;
    part.index = index;
    part.league_id = record.league_id;
    part.team_id = record.team_id;
    part.year = record.year;
    part.split_id = record.split_id;
    part.level_id = record.level_id;
    part.pa = record.pa;
    part.ab = record.ab;
    part.h = record.h;
    part.bb = record.bb;
    part.k = record.k;
    part.d = record.d;
    part.t = record.t;
    part.hr = record.hr;
    part.hp = record.hp;
    part.on_base_plus_slugging = on_base_plus_slugging;
}

double work_out(PLAYER& player, int32_t year, int32_t level, bool* asked_best, SEASON_PERFORMANCE_PARTS* parts,
                int32_t lowest = 0)
{
    if (parts != nullptr)
        parts->count = 0;
    if (player.position == POP_POSITION_PITCHER || db == nullptr)
    {
        if (parts != nullptr)
            parts->count = -1;
        return 0.0;
    }
    SEASON_SCORE sum;
    for (int32_t i = player.yearly_batting_records.count - 1; i >= std::max(lowest, 0); --i)
    {
        const auto* record = static_cast<const BASIC_BATTING_STATS*>(player.yearly_batting_records.items[i]);
        if (record == nullptr)
            continue;
        if (record->year < year)
            break;
        if (record->year != year || !is_regular_season(record->split_id) || (level != 0 && record->level_id != level))
            continue;
        const LEAGUE* league = db->get_league(record->league_id);
        sum.take_league(player, league, asked_best);
        if (record->pa <= 0)
        {
            note_part(parts, *record, i, 0.0);
            continue;
        }
        BATTING_RATES rates;
        rates.at_bats = record->ab;
        rates.plate_appearances = record->pa;
        rates.hits = record->h;
        rates.doubles = record->d;
        rates.triples = record->t;
        rates.home_runs = record->hr;
        rates.walks = record->bb;
        rates.strikeouts = record->k;
        rates.hit_by_pitch = record->hp;
        // Taking the park out works the rates out again from the counts it divided, so
        // they are worked out here only for a line without a park.
        const TEAM* team = db->get_team(record->team_id);
        if (const PARK* park = team != nullptr ? db->get_park(team->park_id) : nullptr; park != nullptr)
            player.remove_park_from_batting_rates(&rates, park);
        else
        {
            if (rates.at_bats > 0.0)
            {
                rates.average = rates.hits / rates.at_bats;
                rates.slugging =
                    (rates.hits + rates.doubles + 2.0 * rates.triples + 3.0 * rates.home_runs) / rates.at_bats;
            }
            rates.on_base = (rates.hits + rates.walks + rates.hit_by_pitch) / rates.plate_appearances;
        }
        const double on_base_plus_slugging = rates.slugging + rates.on_base;
        note_part(parts, *record, i, on_base_plus_slugging);
        sum.add(league, record->pa, on_base_plus_slugging);
    }
    return sum.result();
}
} // namespace player_popularity_impl

double work_out_season_performance(PLAYER& player, int32_t year, int32_t level, bool* asked_best)
{
    return player_popularity_impl::work_out(player, year, level, asked_best, nullptr);
}

double work_out_season_performance(PLAYER& player, int32_t year, bool* asked_best, SEASON_PERFORMANCE_PARTS* parts)
{
    return player_popularity_impl::work_out(player, year, 0, asked_best, parts);
}

double work_out_season_performance_above(PLAYER& player, int32_t year, int32_t level, int32_t lowest,
                                         bool* asked_best)
{
    return player_popularity_impl::work_out(player, year, level, asked_best, nullptr, lowest);
}

double score_season_performance_parts(PLAYER& player, const SEASON_PERFORMANCE_PARTS& parts, bool* asked_best)
{
    using namespace player_popularity_impl;
    SEASON_SCORE sum;
    for (int32_t i = 0; i < parts.count; ++i)
    {
        const SEASON_PERFORMANCE_PART& part = parts.parts[i];
        const LEAGUE* league = db->get_league(part.league_id);
        sum.take_league(player, league, asked_best);
        if (part.pa > 0)
            sum.add(league, part.pa, part.on_base_plus_slugging);
    }
    return sum.result();
}

namespace player_popularity_impl
{
void update_national(PLAYER& player, CAREER_QUESTIONS& career, AWARD_BONUSES& awards)
{
    if (player.popularity_locked != 0)
        return;
    if (player.games_suspended != 0)
    {
        player.national_pop = POP_POPULARITY_DISLIKED;
        return;
    }
    const LEAGUE* league = primary_league();
    if (league == nullptr)
        return;
    const bool as_pitcher = player.position == POP_POSITION_PITCHER;
    if (player.mlb_service_days == 0 && !career.get().major_league_games)
    {
        player.national_pop = static_cast<uint8_t>(get_draft_popularity(player));
        return;
    }
    // Only a player known in the majors is graded against his class (both walks over his
    // records read and change nothing).
    const int32_t code = as_pitcher ? career.pitcher_class(*league)
                                    : get_hitter_code(player, league->season_year, career.open_year());
    const PLAYER_GRADE grade = value_to_league_grade(player.values.overall_value, code, league->league_id);
    double p = grade.whole - 1 + grade.fraction / 20.0;
    if (code == POP_CODE_STARTER && player.hidden_value_1 % 4 != 3)
        p -= 1.5;
    else if (code == POP_CODE_CLOSER && player.hidden_value_1 % 4 != 3)
        p -= 1.0;
    else if (code == POP_CODE_RELIEVER && player.hidden_value_1 % 11 != 2)
        p -= 1.5;
    p -= 1.5 + (is_odd(player.hidden_value_2) ? 0.5 : 0.0);
    if (grade.whole > 5 && is_odd(player.hidden_value_1))
        p += 1.0;
    p += (player.personality_work_ethic - 100) / 100.0 + (player.personality_intelligence - 100) / 300.0 +
         (player.personality_leader - 100) / 300.0 - (player.personality_greed - 100) / 200.0;
    p += get_career_bonus(career.get(), as_pitcher);
    p += awards.national();
    player.national_pop = static_cast<uint8_t>(round_to_long(clamp_popularity(p)));
}
} // namespace player_popularity_impl

void PLAYER::update_national_popularity()
{
    player_popularity_impl::CAREER_QUESTIONS career(*this);
    player_popularity_impl::AWARD_BONUSES awards(*this);
    player_popularity_impl::update_national(*this, career, awards);
}

void PLAYER::update_popularity()
{
    using namespace player_popularity_impl;
    if (popularity_locked != 0)
        return;
    CAREER_QUESTIONS career(*this);
    AWARD_BONUSES awards(*this);
    update_national(*this, career, awards);
    const TEAM* team = db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
    if (team == nullptr || games_suspended != 0)
    {
        local_pop = national_pop;
        return;
    }
    double p = national_pop;
    const LEAGUE* league = db->get_league(team->league_id);
    // The season's walk stops where his kept career counts begin to cover the seasons
    // no game writes any more, instead of reading the newest of them to see it is past.
    if (league != nullptr)
        p += work_out_season_performance_above(*this, league->season_year, league->league_level,
                                               career.batting_lines_before(league->season_year), nullptr) /
             10.0;

    const int32_t h1 = hidden_value_1;
    const int32_t h2 = hidden_value_2;
    if (is_odd(h2))
        p += personality_loyalty / 200.0;
    else if (personality_loyalty < 50 && h1 % 4 != 0)
        p -= 1.5;
    p += personality_leader / 100.0 - 1.5;
    if (h1 % 9 == 1)
        p += 1.0;
    else if (h2 % 9 == 2)
        p -= 1.0;
    if (h1 % 13 == 1)
        p -= 1.5;
    if (h2 % 13 == 0)
        p += 1.5;
    if (h1 % 41 == 0)
        p += 3.5;
    if (!is_odd(h2))
        p -= 0.5;
    p += 0.1 * career.get().seasons_with_team;
    p += awards.local();

    const int32_t local = round_to_long(clamp_popularity(p));
    // Most players are at least as well known at home as in the nation.
    if (local < national_pop && h1 % 50 != 1)
        local_pop = national_pop;
    else
        local_pop = static_cast<uint8_t>(local);
}
