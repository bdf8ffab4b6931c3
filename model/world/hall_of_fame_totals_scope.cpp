#include "model/world/hall_of_fame_totals_scope.h"

#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/world/open_season_year.h"

namespace hall_of_fame_totals_scope_impl
{
// A career total as the walk left it on the player, and when.
struct KEPT
{
    const PLAYER* player = nullptr;
    int32_t league_id = 0;
    uint64_t made_at = 0;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    int32_t first_year = 0;
    int32_t last_year = 0;
};

// What the kept totals were made under: the game, the record lists' order generation (a
// list sorted moves records without telling the clock; one freed or erased is a change of
// its man on the clock) and the clock's reading at the last look (a clock set back belongs
// to another game).
struct MADE_UNDER
{
    uint64_t database_serial = 0;
    uint32_t order_generation = 0;
    uint64_t clock = 0;

    bool operator==(const MADE_UNDER&) const = default;
};

// A career's lines of the seasons before every league's present one, totalled once: no
// game writes into them, so they stay as they were from one day to the next (a game's end
// forgets only the whole careers above), and a veteran's daily walks go over this
// season's lines alone. Each list's part is its leading lines of those earlier years; the
// walk goes on from the state it left, line by line as the whole walk would.
struct PAST
{
    const PLAYER* player = nullptr;
    int32_t league_id = 0;
    int32_t before_year = 0;
    uint64_t made_at = 0;
    int32_t batting_lines = 0;
    const void* last_batting = nullptr;
    BATTING_STATS batting;
    bool batting_taken = false;
    int32_t pitching_lines = 0;
    const void* last_pitching = nullptr;
    PITCHING_STATS pitching;
    bool pitching_taken = false;
    int32_t first_year = 0; // of the pitching lines taken, as the pitching walk notes them
    int32_t last_year = 0;
};

// One player's kept career and earlier seasons' part, each current while its epoch is the
// store's: forgetting every kept career after each game is one step of a counter, not a
// table emptied and filled again through the next day's walks.
struct ENTRY
{
    uint64_t kept_epoch = 0;
    KEPT kept;
    uint64_t past_epoch = 0;
    PAST past;
};

// Whether a player holds a yearly line of a league, as PLAYER::has_played_in_league walks
// his lists for it, and the lists it was found in. The clubs' roster walks ask it of every
// long-serving man before his career is totalled: one who never reached the league has
// every line of a career walked for a no, daily, and the lines lengthen with the years.
// Only which leagues his lines belong to matters, so the answer stands until a line of his
// came, went or moved (the clock's layout of him) or his lists are other ones.
struct alignas(64) PLAYED
{
    const PLAYER* player = nullptr;
    void* const* batting_items = nullptr;
    void* const* pitching_items = nullptr;
    uint64_t made_at = 0;
    int32_t league_id = 0;
    int32_t batting_count = -1;
    int32_t pitching_count = -1;
    bool played = false;
};

struct STORE
{
    int32_t depth = 0;
    MADE_UNDER made_under;
    uint64_t kept_epoch = 1;
    // Kept through the games: what they were made under apart from the clock's reading.
    MADE_UNDER past_made_under;
    uint64_t past_epoch = 1;
    // Each player's entry by id (index + 1, 0 for none): a look-up is one read.
    std::vector<uint32_t> slot_of_id;
    std::vector<ENTRY> entries;
    // By id: one small place a man, apart from the careers' large entries, so that the
    // many who are only asked this cost one read.
    std::vector<PLAYED> played;
    uint64_t walks = 0;
    uint64_t played_walks = 0;
    uint64_t earlier_lines_walked = 0;
};

STORE& store()
{
    static STORE s;
    return s;
}

void forget(STORE& s)
{
    ++s.kept_epoch;
}

void forget_past(STORE& s)
{
    ++s.past_epoch;
}

// The player's entry, made on the first question; none for an id no list could hold
// (those careers are walked whole, as they would be without a scope).
ENTRY* entry_of(STORE& s, int32_t player_id)
{
    const size_t limit = 2 * static_cast<size_t>(db->players.count) + 1024;
    if (player_id < 0 || static_cast<size_t>(player_id) >= limit)
        return nullptr;
    const size_t id = static_cast<size_t>(player_id);
    if (id >= s.slot_of_id.size())
        s.slot_of_id.resize(id + 1 + s.slot_of_id.size() / 2, 0);
    uint32_t& slot = s.slot_of_id[id];
    if (slot == 0)
    {
        s.entries.emplace_back();
        slot = static_cast<uint32_t>(s.entries.size());
    }
    return &s.entries[slot - 1];
}

// Forgets what was kept under another game or generation; false outside a scope.
bool ready(STORE& s)
{
    if (s.depth <= 0 || db == nullptr)
        return false;
    const uint64_t clock = season_line_clock().now();
    const MADE_UNDER now{db->instance_serial, get_yearly_records_order_generation(), clock};
    MADE_UNDER then = s.made_under;
    if (then.database_serial != now.database_serial)
    {
        // Another game's men: their entries go, not only their epochs.
        s.slot_of_id.clear();
        s.entries.clear();
        s.played.clear();
    }
    if (then.clock <= clock)
        then.clock = clock;
    else
    {
        // A clock set back belongs to another game: the earlier seasons' parts go too.
        forget_past(s);
    }
    if (!(then == now))
        forget(s);
    s.made_under = now;
    return true;
}

bool played_holds(const PLAYED& played, const PLAYER& player, int32_t league_id)
{
    const SEASON_LINE_CLOCK& clock = season_line_clock();
    return played.player == &player && played.league_id == league_id && player.records_loaded != 0 &&
           played.batting_items == player.yearly_batting_records.items &&
           played.batting_count == player.yearly_batting_records.count &&
           played.pitching_items == player.yearly_pitching_records.items &&
           played.pitching_count == player.yearly_pitching_records.count && played.made_at <= clock.now() &&
           clock.layout_changed_at(player.id) <= played.made_at;
}

void walk(PLAYER& player, int32_t league_id)
{
    ++store().walks;
    player.total_career_batting_stats(league_id, 1, 0, 0);
    player.total_career_pitching_stats(league_id, 1, 0);
}

// The lines the career walk takes: the league's (every league's for 0) of the regular
// season or of no split, as total_career_batting_stats(league, 1, 0, 0) and
// total_career_pitching_stats(league, 1, 0) filter them.
template <typename LINE> bool career_line_passes(const LINE& line, int32_t league_id)
{
    return (league_id == 0 || line.league_id == league_id) && (line.split_id == 1 || line.split_id == 0);
}

// The walk of list's lines from `from` on, carried on from the total and the years the
// lines before it left (taken: a line was taken), each line as the whole walk adds it.
template <typename LINE, typename TOTAL>
void walk_on(const PTRARRAY& list, int32_t from, int32_t to, int32_t league_id, TOTAL& total, bool& taken,
             int32_t& first_year, int32_t& last_year)
{
    for (int32_t i = from; i < to; ++i)
    {
        const auto* line = static_cast<const LINE*>(list.items[i]);
        if (line == nullptr || !career_line_passes(*line, league_id))
            continue;
        if (!taken)
            first_year = line->year;
        if (!taken || line->year > last_year)
            last_year = line->year;
        taken = true;
        total.add_basic(line);
    }
}

// How many of the list's leading lines are of years before before_year, counting on
// from `from` leading lines known to be.
template <typename LINE> int32_t count_past_lines(const PTRARRAY& list, int32_t before_year, int32_t from = 0)
{
    int32_t count = from;
    while (count < list.count)
    {
        const auto* line = static_cast<const LINE*>(list.items[count]);
        if (line != nullptr && line->year >= before_year)
            break;
        ++count;
    }
    return count;
}

bool past_holds(const PAST& past, const PLAYER& player, int32_t league_id, int32_t before_year)
{
    const PTRARRAY& batting = player.yearly_batting_records;
    const PTRARRAY& pitching = player.yearly_pitching_records;
    return past.player == &player && past.league_id == league_id && past.before_year == before_year &&
           season_line_clock().earlier_seasons_changed_at(player.id) <= past.made_at &&
           past.batting_lines <= batting.count &&
           past.pitching_lines <= pitching.count &&
           (past.batting_lines == 0 || batting.items[past.batting_lines - 1] == past.last_batting) &&
           (past.pitching_lines == 0 || pitching.items[past.pitching_lines - 1] == past.last_pitching);
}

void take_past(PAST& past, PLAYER& player, int32_t league_id, int32_t before_year)
{
    const PTRARRAY& batting = player.yearly_batting_records;
    const PTRARRAY& pitching = player.yearly_pitching_records;
    past = PAST{};
    past.player = &player;
    past.league_id = league_id;
    past.before_year = before_year;
    past.made_at = season_line_clock().now();
    past.batting_lines = count_past_lines<BASIC_BATTING_STATS>(batting, before_year);
    past.last_batting = past.batting_lines > 0 ? batting.items[past.batting_lines - 1] : nullptr;
    past.pitching_lines = count_past_lines<BASIC_PITCHING_STATS>(pitching, before_year);
    past.last_pitching = past.pitching_lines > 0 ? pitching.items[past.pitching_lines - 1] : nullptr;
    store().earlier_lines_walked += static_cast<uint64_t>(past.batting_lines + past.pitching_lines);
    int32_t unused_first = 0;
    int32_t unused_last = 0;
    walk_on<BASIC_BATTING_STATS>(batting, 0, past.batting_lines, league_id, past.batting, past.batting_taken,
                                 unused_first, unused_last);
    walk_on<BASIC_PITCHING_STATS>(pitching, 0, past.pitching_lines, league_id, past.pitching,
                                  past.pitching_taken, past.first_year, past.last_year);
}

// A part kept while an earlier season was the first open one, its lines as they were,
// carried on over the seasons closed since: the seasons' lines walked on from where it
// ended, as the whole walk of the new part would walk them. False when it cannot be.
bool carry_past_on(PAST& past, PLAYER& player, int32_t league_id, int32_t before_year)
{
    if (past.before_year <= 0 || past.before_year >= before_year ||
        !past_holds(past, player, league_id, past.before_year))
        return false;
    const PTRARRAY& batting = player.yearly_batting_records;
    const PTRARRAY& pitching = player.yearly_pitching_records;
    const int32_t batting_from = past.batting_lines;
    const int32_t pitching_from = past.pitching_lines;
    past.before_year = before_year;
    past.made_at = season_line_clock().now();
    past.batting_lines = count_past_lines<BASIC_BATTING_STATS>(batting, before_year, batting_from);
    past.last_batting = past.batting_lines > 0 ? batting.items[past.batting_lines - 1] : nullptr;
    past.pitching_lines = count_past_lines<BASIC_PITCHING_STATS>(pitching, before_year, pitching_from);
    past.last_pitching = past.pitching_lines > 0 ? pitching.items[past.pitching_lines - 1] : nullptr;
    store().earlier_lines_walked +=
        static_cast<uint64_t>(past.batting_lines - batting_from + past.pitching_lines - pitching_from);
    int32_t unused_first = 0;
    int32_t unused_last = 0;
    walk_on<BASIC_BATTING_STATS>(batting, batting_from, past.batting_lines, league_id, past.batting,
                                 past.batting_taken, unused_first, unused_last);
    walk_on<BASIC_PITCHING_STATS>(pitching, pitching_from, past.pitching_lines, league_id, past.pitching,
                                  past.pitching_taken, past.first_year, past.last_year);
    return true;
}

// The whole career's walk, its earlier seasons' part kept across days; walked whole
// where there are no earlier seasons to keep.
void walk_from_past(STORE& s, ENTRY& entry, PLAYER& player, int32_t league_id)
{
    const int32_t before_year = get_first_open_season_year();
    if (before_year <= 0)
    {
        walk(player, league_id);
        return;
    }
    ++s.walks;
    player.load_records_if_needed();
    const MADE_UNDER now{db->instance_serial, get_yearly_records_order_generation(), 0};
    if (!(now == s.past_made_under))
    {
        forget_past(s);
        s.past_made_under = now;
    }
    PAST* past = &entry.past;
    if (entry.past_epoch != s.past_epoch)
    {
        take_past(*past, player, league_id, before_year);
        entry.past_epoch = s.past_epoch;
    }
    else if (!past_holds(*past, player, league_id, before_year) && !carry_past_on(*past, player, league_id, before_year))
        take_past(*past, player, league_id, before_year);
    const PTRARRAY& batting = player.yearly_batting_records;
    const PTRARRAY& pitching = player.yearly_pitching_records;
    player.batting_stats = past->batting;
    bool taken = past->batting_taken;
    int32_t first_year = 0;
    int32_t last_year = 0;
    walk_on<BASIC_BATTING_STATS>(batting, past->batting_lines, batting.count, league_id, player.batting_stats,
                                 taken, first_year, last_year);
    // The pitching walk clears the years the batting walk noted and notes its own.
    player.pitching_stats = past->pitching;
    taken = past->pitching_taken;
    first_year = past->first_year;
    last_year = past->last_year;
    walk_on<BASIC_PITCHING_STATS>(pitching, past->pitching_lines, pitching.count, league_id, player.pitching_stats,
                                  taken, first_year, last_year);
    player.working_first_year = taken ? first_year : 0;
    player.working_last_year = taken ? last_year : 0;
}

void keep(KEPT& kept, const PLAYER& player, int32_t league_id)
{
    kept.player = &player;
    kept.league_id = league_id;
    kept.made_at = season_line_clock().now();
    kept.batting = player.batting_stats;
    kept.pitching = player.pitching_stats;
    kept.first_year = player.working_first_year;
    kept.last_year = player.working_last_year;
}
} // namespace hall_of_fame_totals_scope_impl

HALL_OF_FAME_TOTALS_SCOPE::HALL_OF_FAME_TOTALS_SCOPE()
{
    ++hall_of_fame_totals_scope_impl::store().depth;
}

HALL_OF_FAME_TOTALS_SCOPE::~HALL_OF_FAME_TOTALS_SCOPE()
{
    --hall_of_fame_totals_scope_impl::store().depth;
}

void total_hall_of_fame_career(PLAYER& player, int32_t league_id)
{
    using namespace hall_of_fame_totals_scope_impl;
    STORE& s = store();
    ENTRY* entry = ready(s) ? entry_of(s, player.id) : nullptr;
    if (entry == nullptr)
    {
        walk(player, league_id);
        return;
    }
    KEPT& kept = entry->kept;
    if (entry->kept_epoch != s.kept_epoch || kept.player != &player || kept.league_id != league_id ||
        season_line_clock().changed_at(player.id) > kept.made_at)
    {
        walk_from_past(s, *entry, player, league_id);
        keep(kept, player, league_id);
        entry->kept_epoch = s.kept_epoch;
        return;
    }
    player.batting_stats = kept.batting;
    player.pitching_stats = kept.pitching;
    player.working_first_year = kept.first_year;
    player.working_last_year = kept.last_year;
}

void forget_hall_of_fame_totals()
{
    hall_of_fame_totals_scope_impl::forget(hall_of_fame_totals_scope_impl::store());
}

bool has_played_in_league_for_hall_of_fame(PLAYER& player, int32_t league_id)
{
    using namespace hall_of_fame_totals_scope_impl;
    // A man of the league mostly has his newest line there: the walk's first step answers
    // him, one read, as it would; only the others need what was kept.
    if (const PTRARRAY& batting = player.yearly_batting_records; player.records_loaded != 0 && batting.count > 0)
        if (const auto* newest = static_cast<const BASIC_BATTING_STATS*>(batting.items[batting.count - 1]);
            newest != nullptr && newest->league_id == league_id)
            return true;
    STORE& s = store();
    const size_t limit = db != nullptr ? 2 * static_cast<size_t>(db->players.count) + 1024 : 0;
    if (!ready(s) || player.id < 0 || static_cast<size_t>(player.id) >= limit)
    {
        ++s.played_walks;
        return player.has_played_in_league(league_id);
    }
    const size_t id = static_cast<size_t>(player.id);
    if (id >= s.played.size())
        s.played.resize(id + 1 + s.played.size() / 2);
    PLAYED& played = s.played[id];
    if (played_holds(played, player, league_id))
        return played.played;
    ++s.played_walks;
    // The walk reads his records back first when only his summary is held: noted after
    // it, so that the answer is of the lists as they are now.
    const bool answer = player.has_played_in_league(league_id);
    played.player = &player;
    played.league_id = league_id;
    played.batting_items = player.yearly_batting_records.items;
    played.batting_count = player.yearly_batting_records.count;
    played.pitching_items = player.yearly_pitching_records.items;
    played.pitching_count = player.yearly_pitching_records.count;
    played.made_at = season_line_clock().now();
    played.played = answer;
    return answer;
}

uint64_t count_hall_of_fame_played_walks()
{
    return hall_of_fame_totals_scope_impl::store().played_walks;
}

uint64_t count_hall_of_fame_career_walks()
{
    return hall_of_fame_totals_scope_impl::store().walks;
}

uint64_t count_hall_of_fame_earlier_lines_walked()
{
    return hall_of_fame_totals_scope_impl::store().earlier_lines_walked;
}
