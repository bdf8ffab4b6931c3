// How a simulated game files its events into a player's statistics records.
#include <limits>
#include <new>
#include <vector>

#include "model/database/database.h"
#include "model/database/player_award.h"
#include "model/database/player_league_leader.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player.h"
#include "model/players/player_kept_lists.h"
#include "model/players/player_streak.h"
#include "model/players/season_line_places.h"
#include "model/players/season_lines.h"
#include "model/players/season_player_index.h"
#include "model/players/short_batting_stats.h"
#include "model/players/statistics_counts.h"
#include "model/world/scheduled_game.h"
#include "util/random_numbers.h"

namespace player_game_recording_impl
{
constexpr int32_t GAME_TYPE_REGULAR = 0;
constexpr int32_t GAME_TYPE_SPRING = 2;
constexpr int32_t GAME_TYPE_PLAYOFF = 3;
constexpr int32_t SPLIT_OVERALL = 1;
constexpr int32_t SPLIT_VS_LEFT = 2;
constexpr int32_t SPLIT_VS_RIGHT = 3;
constexpr int32_t SPLIT_PLAYOFFS = 21;
constexpr int32_t POSITION_PINCH_HITTER = 11;
constexpr int32_t MAJOR_LEAGUE_LEVEL = 1;

// The key of a yearly record: the season of the game's league, for the player's club.
struct RECORD_KEY
{
    int32_t year;
    int32_t league_id;
    int32_t level_id;
    int32_t team_id;
};

RECORD_KEY key_for(const PLAYER* player, int32_t league_id)
{
    return RECORD_KEY{game_recording::get_league_season_year(league_id), league_id,
                      game_recording::get_league_level(league_id), player->team_id};
}

template <typename RECORD> bool matches(const RECORD* record, const RECORD_KEY& key)
{
    return record->year == key.year && record->league_id == key.league_id &&
           record->level_id == key.level_id && record->team_id == key.team_id;
}

// Newest first: the latest record of a key wins.
template <typename RECORD> RECORD* find_split(const PTRARRAY& list, const RECORD_KEY& key, int32_t split)
{
    for (int32_t i = list.count - 1; i >= 0; i--)
    {
        auto record = static_cast<RECORD*>(list.items[i]);
        if (matches(record, key) && record->split_id == split)
            return record;
    }
    return nullptr;
}

BASIC_FIELDING_STATS* find_position(const PTRARRAY& list, const RECORD_KEY& key, int32_t position)
{
    for (int32_t i = list.count - 1; i >= 0; i--)
    {
        auto record = static_cast<BASIC_FIELDING_STATS*>(list.items[i]);
        if (matches(record, key) && record->position == position)
            return record;
    }
    return nullptr;
}

template <typename RECORD> void set_key(RECORD* record, const RECORD_KEY& key)
{
    record->year = static_cast<int16_t>(key.year);
    record->league_id = key.league_id;
    record->level_id = static_cast<uint8_t>(key.level_id);
    record->team_id = key.team_id;
}

template <typename RECORD> constexpr STAT_LINE_KIND line_kind_of();
template <> constexpr STAT_LINE_KIND line_kind_of<BASIC_BATTING_STATS>()
{
    return STAT_LINE_KIND::BATTING;
}
template <> constexpr STAT_LINE_KIND line_kind_of<BASIC_PITCHING_STATS>()
{
    return STAT_LINE_KIND::PITCHING;
}
template <> constexpr STAT_LINE_KIND line_kind_of<BASIC_FIELDING_STATS>()
{
    return STAT_LINE_KIND::FIELDING;
}

// A zeroed season line of the owner, in one of the places laid out for his season's
// lines when he has one left; null when memory fails.
template <typename RECORD> RECORD* make_season_line(const PLAYER& owner, const RECORD_KEY& key)
{
    SEASON_LINE_PLACES& places = season_line_places();
    if (db != nullptr)
        places.prepare(db->instance_serial, db->active_players, key.year);
    if (void* place = places.take(line_kind_of<RECORD>(), owner))
        return ::new (place) RECORD();
    return new (std::nothrow) RECORD();
}

// Appends a zeroed season line of the owner with the key; null when memory fails.
template <typename RECORD>
RECORD* append_record(const PLAYER& owner, PTRARRAY& list, const RECORD_KEY& key, int32_t split)
{
    RECORD* record = make_season_line<RECORD>(owner, key);
    if (!record)
        return nullptr;
    set_key(record, key);
    record->split_id = static_cast<uint8_t>(split);
    if (!list.add(record))
    {
        delete record;
        return nullptr;
    }
    return record;
}

// Finds the owner's yearly record of a split or appends one; `created` tells which. A new
// record is told to the index of who played for which league in the season.
template <typename RECORD>
RECORD* find_or_append(const PLAYER& owner, PTRARRAY& list, const RECORD_KEY& key, int32_t split,
                       bool* created)
{
    *created = false;
    RECORD* record = find_split<RECORD>(list, key, split);
    if (record)
        return record;
    record = append_record<RECORD>(owner, list, key, split);
    *created = record != nullptr;
    if (record)
    {
        season_player_index().note_record(owner, key.league_id, key.year);
        // A record of the league's present season joined the end of his list: its layout
        // changed, not only its counts, but every line before it stays in its place.
        season_line_clock().note_present_season_change(owner.id);
    }
    return record;
}

// The lines a game's set-up noted for him wait to be copied before this game files into
// them (tested here, so that his later filings make no call).
bool lines_wait_for_copy(const PLAYER& player)
{
    const uint16_t waiting = player.game.game_season_totals_waiting;
    return waiting != 0 && (waiting & WAITING_SEASON_TOTALS::LINES_COPIED) == 0;
}

template <typename COUNT> void count_one(COUNT& count)
{
    if (count < std::numeric_limits<COUNT>::max())
        count++;
}

bool list_holds(const PTRARRAY& list, const void* item)
{
    for (int32_t i = list.count - 1; i >= 0; i--)
        if (list.items[i] == item)
            return true;
    return false;
}

uint64_t league_bit(int32_t league_id)
{
    return uint64_t{1} << (static_cast<uint32_t>(league_id) & 63u);
}

// The league bits of the list's records from the given one on.
template <typename RECORD> uint64_t league_bits_of(const PTRARRAY& list, int32_t from)
{
    uint64_t bits = 0;
    for (int32_t i = from; i < list.count; i++)
        bits |= league_bit(static_cast<const RECORD*>(list.items[i])->league_id);
    return bits;
}

// The kept leagues of the game lines made to stand for the lists as they are: the lines
// added at the end since are added in; lists that are not the kept ones extended are
// walked afresh.
void bring_up_to_date(PLAYER_GAME_LINE_LEAGUES& kept, const PTRARRAY& batting, const PTRARRAY& pitching)
{
    const bool extended = kept.batting >= 0 && kept.pitching >= 0 && kept.batting <= batting.count &&
                          kept.pitching <= pitching.count && kept.batting_slots == batting.items &&
                          kept.pitching_slots == pitching.items;
    if (!extended)
        kept = PLAYER_GAME_LINE_LEAGUES{0, 0, nullptr, nullptr, 0};
    kept.bits |= league_bits_of<BASIC_BATTING_STATS>(batting, kept.batting) |
                 league_bits_of<BASIC_PITCHING_STATS>(pitching, kept.pitching);
    kept.batting = batting.count;
    kept.pitching = pitching.count;
    kept.batting_slots = batting.items;
    kept.pitching_slots = pitching.items;
}

// A league's new season trims the splits of its present season from every player's yearly
// records, and asks every player the world ever had: a veteran's career or a retired
// man's, read whole to find nothing of that season. What a walk found is kept by player
// id: the two newest years of his three yearly lists with the leagues of each year's
// records, and the newest year below them. A later season's trim reads his records again
// only when that year and league may be among them, or when the lists may have changed
// since: his records came, went or moved (the clock of record changes: every reader and
// game recording tell it), the lists' slots, lengths or last records are not the ones
// found, another game opened, or the clock went back. A list freed or sorted needs nothing
// more: freed it is empty until records come (told), and the years and their leagues do
// not follow the order.
//
// The leagues whose seasons start late (the short-season levels) trim after the spring
// games of the others have added this year's records to nearly every man: those records
// only join the ends of the lists, and nothing before them moves while no line of an
// earlier season changed (the clock's own reading of that), no list was freed or sorted
// (the records' generations) and the records found last are still where they were. Such
// a mark is brought up to date by the records added since, and last season's trim still
// finds nothing of its league in most men without reading their careers.
constexpr int32_t NO_YEAR = std::numeric_limits<int32_t>::min();

struct TRIM_YEARS_MARK
{
    const PLAYER* player = nullptr;
    void* const* items[3] = {};
    const void* last[3] = {};
    int32_t counts[3] = {};
    uint64_t made_at = 0;
    uint32_t records_generation = 0;
    uint32_t order_generation = 0;
    // The years held, newest first: newest_year > second_year > older_year, each NO_YEAR
    // when the lists hold no such year. A year between them, or above the newest, is
    // held by no record.
    int32_t newest_year = NO_YEAR;
    uint64_t newest_bits = 0;
    int32_t second_year = NO_YEAR;
    uint64_t second_bits = 0;
    int32_t older_year = NO_YEAR;

    void note(int32_t year, int32_t league_id)
    {
        const uint64_t bit = league_bit(league_id);
        if (year > newest_year)
        {
            older_year = second_year;
            second_year = newest_year;
            second_bits = newest_bits;
            newest_year = year;
            newest_bits = bit;
        }
        else if (year == newest_year)
            newest_bits |= bit;
        else if (year > second_year)
        {
            older_year = second_year;
            second_year = year;
            second_bits = bit;
        }
        else if (year == second_year)
            second_bits |= bit;
        else if (year > older_year)
            older_year = year;
    }
    // Surely no record of the league (by its bit) in the year.
    bool shows_none_of(int32_t year, uint64_t bit) const
    {
        if (year > newest_year)
            return true;
        if (year == newest_year)
            return (newest_bits & bit) == 0;
        if (year > second_year)
            return true;
        if (year == second_year)
            return (second_bits & bit) == 0;
        return year > older_year;
    }
};

struct TRIM_YEARS_KEEPER
{
    uint64_t database_serial = 0;
    std::vector<TRIM_YEARS_MARK> by_id;
};

TRIM_YEARS_KEEPER& trim_years_keeper()
{
    static TRIM_YEARS_KEEPER keeper;
    return keeper;
}

// Ids beyond this are not kept: a damaged id from a file sizes nothing.
constexpr int32_t TRIM_YEARS_KEPT_IDS = 1 << 22;

const PTRARRAY* yearly_lists(const PLAYER& player, int32_t which)
{
    return which == 0   ? &player.yearly_batting_records
           : which == 1 ? &player.yearly_pitching_records
                        : &player.yearly_fielding_records;
}

int32_t year_of(int32_t which, const void* record)
{
    return which == 0   ? static_cast<const BASIC_BATTING_STATS*>(record)->year
           : which == 1 ? static_cast<const BASIC_PITCHING_STATS*>(record)->year
                        : static_cast<const BASIC_FIELDING_STATS*>(record)->year;
}

int32_t league_of(int32_t which, const void* record)
{
    return which == 0   ? static_cast<const BASIC_BATTING_STATS*>(record)->league_id
           : which == 1 ? static_cast<const BASIC_PITCHING_STATS*>(record)->league_id
                        : static_cast<const BASIC_FIELDING_STATS*>(record)->league_id;
}

// The lists hold exactly the records the mark was made from, in their slots.
bool mark_stands_as_made(const TRIM_YEARS_MARK& mark, const PLAYER& player)
{
    if (season_line_clock().layout_changed_at(player.id) > mark.made_at)
        return false;
    for (int32_t w = 0; w < 3; ++w)
    {
        const PTRARRAY& list = *yearly_lists(player, w);
        if (list.items != mark.items[w] || list.count != mark.counts[w] ||
            (list.count > 0 && list.items[list.count - 1] != mark.last[w]))
            return false;
    }
    return true;
}

// The lists hold the records the mark was made from, in their slots, and maybe more
// after them.
bool mark_leads_the_lists(const TRIM_YEARS_MARK& mark, const PLAYER& player)
{
    if (season_line_clock().earlier_seasons_changed_at(player.id) > mark.made_at ||
        mark.records_generation != get_stats_records_generation() ||
        mark.order_generation != get_yearly_records_order_generation())
        return false;
    for (int32_t w = 0; w < 3; ++w)
    {
        const PTRARRAY& list = *yearly_lists(player, w);
        const int32_t found = mark.counts[w];
        if (list.count < found || (found > 0 && list.items[found - 1] != mark.last[w]))
            return false;
    }
    return true;
}

void note_slots(TRIM_YEARS_MARK& mark, const PLAYER& player)
{
    for (int32_t w = 0; w < 3; ++w)
    {
        const PTRARRAY& list = *yearly_lists(player, w);
        mark.items[w] = list.items;
        mark.counts[w] = list.count;
        mark.last[w] = list.count > 0 ? list.items[list.count - 1] : nullptr;
    }
    mark.made_at = season_line_clock().now();
    mark.records_generation = get_stats_records_generation();
    mark.order_generation = get_yearly_records_order_generation();
}

// The kept mark of the player's yearly lists as they are now, brought up to date by the
// records added at their ends since; null when none holds.
const TRIM_YEARS_MARK* held_trim_years_mark(const PLAYER& player)
{
    TRIM_YEARS_KEEPER& keeper = trim_years_keeper();
    if (player.id < 0 || static_cast<size_t>(player.id) >= keeper.by_id.size() ||
        keeper.database_serial != (db != nullptr ? db->instance_serial : 0))
        return nullptr;
    TRIM_YEARS_MARK& mark = keeper.by_id[static_cast<size_t>(player.id)];
    if (mark.player != &player || mark.made_at > season_line_clock().now())
        return nullptr;
    if (mark_stands_as_made(mark, player))
        return &mark;
    if (!mark_leads_the_lists(mark, player))
        return nullptr;
    for (int32_t w = 0; w < 3; ++w)
    {
        const PTRARRAY& list = *yearly_lists(player, w);
        for (int32_t i = mark.counts[w]; i < list.count; ++i)
            mark.note(year_of(w, list.items[i]), league_of(w, list.items[i]));
    }
    note_slots(mark, player);
    return &mark;
}

// Keeps what the lists hold now, read whole.
void stamp_trim_years_mark(const PLAYER& player)
{
    if (player.id < 0 || player.id >= TRIM_YEARS_KEPT_IDS)
        return;
    TRIM_YEARS_KEEPER& keeper = trim_years_keeper();
    const uint64_t serial = db != nullptr ? db->instance_serial : 0;
    if (keeper.database_serial != serial)
    {
        keeper.by_id.clear();
        keeper.database_serial = serial;
    }
    if (static_cast<size_t>(player.id) >= keeper.by_id.size())
        keeper.by_id.resize(static_cast<size_t>(player.id) + 1 + keeper.by_id.size() / 2);
    TRIM_YEARS_MARK& mark = keeper.by_id[static_cast<size_t>(player.id)];
    mark = TRIM_YEARS_MARK{};
    mark.player = &player;
    for (int32_t w = 0; w < 3; ++w)
    {
        const PTRARRAY& list = *yearly_lists(player, w);
        for (int32_t i = 0; i < list.count; ++i)
            mark.note(year_of(w, list.items[i]), league_of(w, list.items[i]));
    }
    note_slots(mark, player);
}

// Deletes the items of `list` that `keep` says go, and closes the gaps.
template <typename RECORD, typename PREDICATE> void delete_where(PTRARRAY& list, PREDICATE goes)
{
    int32_t kept = 0;
    for (int32_t i = 0; i < list.count; i++)
    {
        auto record = static_cast<RECORD*>(list.items[i]);
        if (goes(record))
            delete record;
        else
            list.items[kept++] = record;
    }
    list.count = kept;
}

// The pitch repertoire in the order the engine picks from: the code's rating by the
// order of the twelve pitch ratings (1 fastball .. 12 knucklecurve).
constexpr int32_t repertoire_order[] = {9, 1, 6, 3, 2, 8, 7, 4, 11, 5, 10, 12};

int32_t get_pitch_rating(const PITCHING_MISC_RATINGS& misc, int32_t code)
{
    const uint8_t ratings[12] = {misc.fastball, misc.slider,      misc.curveball,   misc.screwball,
                                 misc.forkball, misc.changeup,    misc.sinker,      misc.splitter,
                                 misc.knuckleball, misc.cutter,   misc.circlechange, misc.knucklecurve};
    return code >= 1 && code <= 12 ? ratings[code - 1] : 0;
}

// Whether a streak counts for a best-streak question.
bool streak_counts(const PLAYER_STREAK* streak, int32_t league_id, int32_t kind, int32_t first_year)
{
    if (streak->league_id != league_id || streak->kind != kind)
        return false;
    return !streak->ended || streak->end_date.get_year() >= first_year;
}

// A record as new: the spare a past game left, cleared, or else a fresh one.
template <typename RECORD> RECORD* take_spare_or_new(RECORD*& spare)
{
    RECORD* record = spare;
    if (record == nullptr)
        return new (std::nothrow) RECORD();
    spare = nullptr;
    *record = RECORD();
    return record;
}

// A game's own record that no list holds, kept as the spare of its kind (freed when one
// waits already).
template <typename RECORD> void keep_as_spare(RECORD* record, RECORD*& spare)
{
    if (spare == nullptr)
        spare = record;
    else
        delete record;
}

// Makes this game's line (the batting or pitching side) when there is none yet; the line
// joins the player's game lines when the league keeps them.
template <typename RECORD>
RECORD* make_game_line(PTRARRAY& list, RECORD*& spare, const RECORD_KEY& key, const SCHEDULED_GAME* scheduled)
{
    RECORD* line = take_spare_or_new(spare);
    if (!line)
        return nullptr;
    set_key(line, key);
    line->game_id = scheduled->game_id;
    if (game_recording::get_stats_detail(scheduled->league_id) > 0 && !list.add(line))
    {
        delete line;
        return nullptr;
    }
    return line;
}

// The first place an opponent id's search looks at; the places are a power of two.
size_t first_vs_pitcher_place(int32_t pitcher_id, size_t places)
{
    // Ids of one world run in order: a multiplier spreads neighbours over the places.
    return static_cast<size_t>((static_cast<uint32_t>(pitcher_id) * 0x9E3779B1u) >> 7) & (places - 1);
}

using VS_PITCHER_PLACES = std::vector<PLAYER::VS_PITCHER_PLACE>;

// Puts the slot in the id's place: a later slot of the same id takes the earlier one's,
// so each id's place holds its newest slot, the one a search from the end finds.
void place_vs_pitcher_slot(VS_PITCHER_PLACES& places, int32_t id, int32_t slot)
{
    for (size_t at = first_vs_pitcher_place(id, places.size());; at = (at + 1) & (places.size() - 1))
    {
        PLAYER::VS_PITCHER_PLACE& place = places[at];
        if (place.slot == 0 || place.id == id)
        {
            place.id = id;
            place.slot = slot + 1;
            return;
        }
    }
}

// Every slot placed again, in list order, in at least twice as many places as ids.
void place_vs_pitcher_slots(const std::vector<int32_t>& ids, VS_PITCHER_PLACES& places)
{
    size_t count = 16;
    while (count < ids.size() * 2)
        count *= 2;
    places.assign(count, PLAYER::VS_PITCHER_PLACE{});
    for (size_t slot = 0; slot < ids.size(); ++slot)
        place_vs_pitcher_slot(places, ids[slot], static_cast<int32_t>(slot));
}

// The newest slot holding the opponent id, -1 when none does.
int32_t find_vs_pitcher_slot(const VS_PITCHER_PLACES& places, int32_t pitcher_id)
{
    if (places.empty())
        return -1;
    for (size_t at = first_vs_pitcher_place(pitcher_id, places.size());; at = (at + 1) & (places.size() - 1))
    {
        const PLAYER::VS_PITCHER_PLACE& place = places[at];
        if (place.slot == 0)
            return -1;
        if (place.id == pitcher_id)
            return place.slot - 1;
    }
}
} // namespace player_game_recording_impl

void PLAYER::enter_game_as_batter(const SCHEDULED_GAME* scheduled, bool started)
{
    using namespace player_game_recording_impl;
    if (!scheduled)
        return;
    // A game's set-up may still hold where his season lines lie, to be copied before
    // this game's counts go in.
    if (player_game_recording_impl::lines_wait_for_copy(*this))
        copy_waiting_season_lines(*this);
    season_line_clock().note_counts_added(id);
    RECORD_KEY key = key_for(this, scheduled->league_id);
    if (scheduled->game_type == GAME_TYPE_REGULAR || scheduled->game_type == GAME_TYPE_PLAYOFF)
    {
        int32_t split = scheduled->game_type == GAME_TYPE_PLAYOFF ? SPLIT_PLAYOFFS : SPLIT_OVERALL;
        bool created = false;
        game_batting_record =
            find_or_append<BASIC_BATTING_STATS>(*this, yearly_batting_records, key, split, &created);
        if (game_batting_record)
        {
            count_one(game_batting_record->g);
            if (started)
                count_one(game_batting_record->gs);
        }
    }
    if (!game_batting_line)
    {
        game_batting_line = make_game_line(game_batting_lines, spare_batting_line, key, scheduled);
        if (!game_batting_line)
            return;
        game_batting_line->position = game.game_position <= 10 ? game.game_position : 0;
        count_one(game_batting_line->g);
        if (started)
            count_one(game_batting_line->gs);
    }
}

void PLAYER::enter_game_as_pitcher(const SCHEDULED_GAME* scheduled, bool started)
{
    using namespace player_game_recording_impl;
    if (!scheduled)
        return;
    if (player_game_recording_impl::lines_wait_for_copy(*this))
        copy_waiting_season_lines(*this);
    season_line_clock().note_counts_added(id);
    // The repertoire holds pitch codes as pointer-sized words, not allocated items; its
    // slots stay for his next game's.
    game_pitches.clear();
    for (int32_t code : repertoire_order)
        if (get_pitch_rating(pitching_ratings_misc, code) != 0)
            game_pitches.add(reinterpret_cast<void*>(static_cast<intptr_t>(code)));

    RECORD_KEY key = key_for(this, scheduled->league_id);
    if (scheduled->game_type == GAME_TYPE_REGULAR || scheduled->game_type == GAME_TYPE_PLAYOFF)
    {
        int32_t split = scheduled->game_type == GAME_TYPE_PLAYOFF ? SPLIT_PLAYOFFS : SPLIT_OVERALL;
        bool created = false;
        game_pitching_record =
            find_or_append<BASIC_PITCHING_STATS>(*this, yearly_pitching_records, key, split, &created);
        if (game_pitching_record)
        {
            count_one(game_pitching_record->g);
            count_one(started ? game_pitching_record->gs : game_pitching_record->ra);
        }
    }
    if (!game_pitching_line)
    {
        game_pitching_line = make_game_line(game_pitching_lines, spare_pitching_line, key, scheduled);
        if (!game_pitching_line)
            return;
        count_one(game_pitching_line->g);
        count_one(started ? game_pitching_line->gs : game_pitching_line->ra);
    }
}

uint64_t PLAYER::fielding_link_changes = 0;

void PLAYER::enter_game_as_fielder(const SCHEDULED_GAME* scheduled, bool started)
{
    using namespace player_game_recording_impl;
    if (!scheduled)
        return;
    ++fielding_link_changes;
    if (!game_fielding_line)
        game_fielding_line = take_spare_or_new(spare_fielding_line);
    const int32_t at = game.game_position;
    if (scheduled->game_type == GAME_TYPE_REGULAR)
    {
        RECORD_KEY key = key_for(this, scheduled->league_id);
        BASIC_FIELDING_STATS* record = find_position(yearly_fielding_records, key, at);
        if (!record)
        {
            record = append_record<BASIC_FIELDING_STATS>(*this, yearly_fielding_records, key, 0);
            if (record)
                record->position = static_cast<int16_t>(at);
        }
        game_fielding_record = record;
        if (record)
        {
            count_one(record->g);
            if (started)
                count_one(record->gs);
        }
    }

    // Experience at the position; the array has a byte for each fielding position.
    constexpr int32_t slots = static_cast<int32_t>(sizeof(fielding_experience));
    if (at < 1 || at >= slots || fielding_experience[at] >= 200)
        return;
    if (at == 1 && position != 1)
        return;
    const int32_t draw_range = age > 18 ? 600 : 12000 - 600 * age;
    const int32_t bound = personality_work_ethic + personality_intelligence + 200;
    uint8_t& experience_at = fielding_experience[at];
    if (experience_at < 50 || get_random_number(draw_range) < bound)
        experience_at++;
    if (scheduled->game_type == GAME_TYPE_SPRING && get_random_number(draw_range) < bound)
        experience_at = static_cast<uint8_t>(experience_at + 2 > 255 ? 255 : experience_at + 2);
}

namespace player_game_recording_impl
{
// Files the event into the season record of a split this game has not filed into yet,
// found or made and linked: the first filing of this game into a record is a game played
// in it, whether the record was found or made.
[[gnu::noinline]] void file_batting_into_new_link(PLAYER& player, BASIC_BATTING_STATS*& link, int32_t split,
                                                  const BASIC_BATTING_STATS* line, const SCHEDULED_GAME* scheduled)
{
    bool created = false;
    link = find_or_append<BASIC_BATTING_STATS>(player, player.yearly_batting_records,
                                               key_for(&player, scheduled->league_id), split, &created);
    if (!link)
        return;
    link->add(line);
    count_one(link->g);
    if (player.game.in_starting_lineup)
        count_one(link->gs);
}

// Files a batting event into one season record; its link is made at the game's first
// event of the split.
void file_batting_into(PLAYER& player, BASIC_BATTING_STATS*& link, int32_t split, const BASIC_BATTING_STATS* line,
                       const SCHEDULED_GAME* scheduled)
{
    if (link != nullptr) [[likely]]
        link->add(line);
    else
        file_batting_into_new_link(player, link, split, line, scheduled);
}
} // namespace player_game_recording_impl

void PLAYER::record_game_batting(const BASIC_BATTING_STATS* line, const SCHEDULED_GAME* scheduled)
{
    using namespace player_game_recording_impl;
    if (!line || !scheduled)
        return;
    if (player_game_recording_impl::lines_wait_for_copy(*this))
        copy_waiting_season_lines(*this);
    season_line_clock().note_counts_added(id);
    // The season's key is looked up only for a record this game has no link to yet.
    if (scheduled->game_type == GAME_TYPE_REGULAR)
    {
        file_batting_into(*this, game_batting_record, SPLIT_OVERALL, line, scheduled);
        int32_t throws = game_recording::get_opposing_pitcher_throws(this);
        if (throws == 2)
            file_batting_into(*this, game_batting_vs_left_record, SPLIT_VS_LEFT, line, scheduled);
        else if (throws == 1)
            file_batting_into(*this, game_batting_vs_right_record, SPLIT_VS_RIGHT, line, scheduled);
    }
    else if (scheduled->game_type == GAME_TYPE_PLAYOFF)
        file_batting_into(*this, game_batting_record, SPLIT_PLAYOFFS, line, scheduled);
    if (game_batting_line)
        game_batting_line->add(line);
}

namespace player_game_recording_impl
{
// As for batting: the event into a season record this game has not filed into yet, its
// link made and the game counted in it.
template <typename ADD>
[[gnu::noinline]] void file_pitching_into_new_link(PLAYER& player, BASIC_PITCHING_STATS*& link, int32_t split,
                                                   const SCHEDULED_GAME* scheduled, ADD add_to)
{
    bool created = false;
    link = find_or_append<BASIC_PITCHING_STATS>(player, player.yearly_pitching_records,
                                                key_for(&player, scheduled->league_id), split, &created);
    if (!link)
        return;
    add_to(*link);
    count_one(link->g);
    count_one(player.game.in_starting_lineup ? link->gs : link->ra);
}

template <typename ADD>
void file_pitching_into(PLAYER& player, BASIC_PITCHING_STATS*& link, int32_t split, const SCHEDULED_GAME* scheduled,
                        ADD add_to)
{
    if (link != nullptr) [[likely]]
        add_to(*link);
    else
        file_pitching_into_new_link(player, link, split, scheduled, add_to);
}

// Files one pitching event into the season records the game's type keeps and the game
// line; add_to adds the event into each of them.
template <typename ADD>
void file_pitching(PLAYER& player, const SCHEDULED_GAME* scheduled, bool batter_bats_left, ADD add_to)
{
    if (lines_wait_for_copy(player))
        copy_waiting_season_lines(player);
    season_line_clock().note_counts_added(player.id);
    if (scheduled->game_type == GAME_TYPE_REGULAR)
    {
        file_pitching_into(player, player.game_pitching_record, SPLIT_OVERALL, scheduled, add_to);
        if (batter_bats_left)
            file_pitching_into(player, player.game_pitching_vs_left_record, SPLIT_VS_LEFT, scheduled, add_to);
        else
            file_pitching_into(player, player.game_pitching_vs_right_record, SPLIT_VS_RIGHT, scheduled, add_to);
    }
    else if (scheduled->game_type == GAME_TYPE_PLAYOFF)
        file_pitching_into(player, player.game_pitching_record, SPLIT_PLAYOFFS, scheduled, add_to);
    if (player.game_pitching_line)
        add_to(*player.game_pitching_line);
}

// What adding a line of one third of an inning and nothing else does: to innings of at
// most two thirds a third, or the inning it completes (up to the innings' limit); others
// carry as the line's adding carries them. Its VORP of +0 turns a -0 into +0.
void add_third(BASIC_PITCHING_STATS& to)
{
    if (to.ipf < 2)
        ++to.ipf;
    else if (to.ipf == 2)
    {
        to.ipf = 0;
        if (to.ip < std::numeric_limits<int16_t>::max())
            ++to.ip;
    }
    else
        statistics_counts::add_innings(to.ip, to.ipf, 0, 1);
    to.vorp += 0.0;
}
} // namespace player_game_recording_impl

void PLAYER::record_game_pitching(const BASIC_PITCHING_STATS* line, const SCHEDULED_GAME* scheduled,
                                  bool batter_bats_left)
{
    using namespace player_game_recording_impl;
    if (!line || !scheduled)
        return;
    file_pitching(*this, scheduled, batter_bats_left, [line](BASIC_PITCHING_STATS& to) { to.add(line); });
}

void PLAYER::record_game_out(const SCHEDULED_GAME* scheduled, bool batter_bats_left)
{
    using namespace player_game_recording_impl;
    if (!scheduled)
        return;
    file_pitching(*this, scheduled, batter_bats_left, [](BASIC_PITCHING_STATS& to) { add_third(to); });
}

SHORT_BATTING_STATS* PLAYER::add_plate_appearance(const SHORT_BATTING_STATS* plate_appearance,
                                                  bool keep)
{
    if (!plate_appearance)
        return nullptr;
    SHORT_BATTING_STATS* record = nullptr;
    if (spare_plate_appearances.count > 0)
    {
        record = static_cast<SHORT_BATTING_STATS*>(spare_plate_appearances.items[--spare_plate_appearances.count]);
        *record = *plate_appearance;
    }
    else
    {
        record = new (std::nothrow) SHORT_BATTING_STATS(*plate_appearance);
        if (!record)
            return nullptr;
    }
    if (game.game_position == player_game_recording_impl::POSITION_PINCH_HITTER)
        record->pinch_hit = 1;
    if (keep && !plate_appearance_records.add(record))
    {
        delete record;
        return nullptr;
    }
    if (!game_plate_appearances.add(record))
    {
        // Not in this game's list: only a kept record survives, owned by the records.
        if (!keep)
            delete record;
        return keep ? record : nullptr;
    }
    return record;
}

void PLAYER::record_batting_vs_pitcher(const SCHEDULED_GAME* scheduled, int32_t pitcher_id,
                                       int32_t result, bool sacrifice)
{
    if (!scheduled || scheduled->game_type != player_game_recording_impl::GAME_TYPE_REGULAR)
        return;
    bool at_bat = false;
    bool hit = false;
    switch (result)
    {
    case PA_RESULT_STRIKEOUT:
    case PA_RESULT_OTHER_OUT:
    case PA_RESULT_GROUND_OUT:
    case PA_RESULT_FLY_OUT:
        at_bat = !sacrifice;
        break;
    case PA_RESULT_SINGLE:
    case PA_RESULT_DOUBLE:
    case PA_RESULT_TRIPLE:
    case PA_RESULT_HOME_RUN:
        at_bat = hit = true;
        break;
    default:
        break;
    }
    if (!at_bat)
        return;
    using player_game_recording_impl::find_vs_pitcher_slot;
    using player_game_recording_impl::place_vs_pitcher_slots;
    // The ids stand for the list only while its slots and count are the ones they were
    // taken from; otherwise they are taken again, one visit of each record.
    PTRARRAY& list = batter_vs_pitcher_records;
    if (vs_pitcher_ids_slots != list.items || static_cast<int32_t>(vs_pitcher_ids.size()) != list.count)
    {
        vs_pitcher_ids.resize(static_cast<size_t>(list.count));
        for (int32_t i = 0; i < list.count; ++i)
            vs_pitcher_ids[static_cast<size_t>(i)] =
                static_cast<INDIVIDUAL_BATTING_STATS*>(list.items[i])->opponent_id;
        vs_pitcher_ids_slots = list.items;
        place_vs_pitcher_slots(vs_pitcher_ids, vs_pitcher_places);
    }
    // The newest record of the pitcher, as a search from the end finds it.
    const int32_t slot = find_vs_pitcher_slot(vs_pitcher_places, pitcher_id);
    INDIVIDUAL_BATTING_STATS* record =
        slot >= 0 ? static_cast<INDIVIDUAL_BATTING_STATS*>(list.items[slot]) : nullptr;
    if (!record)
    {
        record = new (std::nothrow) INDIVIDUAL_BATTING_STATS();
        if (!record)
            return;
        record->opponent_id = pitcher_id;
        if (!list.add(record))
        {
            delete record;
            return;
        }
        vs_pitcher_ids.push_back(pitcher_id);
        vs_pitcher_ids_slots = list.items;
        // Kept at most half full: a search then meets a free place within a few steps.
        if (vs_pitcher_ids.size() * 2 > vs_pitcher_places.size())
            place_vs_pitcher_slots(vs_pitcher_ids, vs_pitcher_places);
        else
            player_game_recording_impl::place_vs_pitcher_slot(vs_pitcher_places, pitcher_id, list.count - 1);
    }
    player_game_recording_impl::count_one(record->ab);
    if (hit)
        player_game_recording_impl::count_one(record->h);
    if (result == PA_RESULT_HOME_RUN)
        player_game_recording_impl::count_one(record->hr);
}

void PLAYER::ask_for_vs_pitcher_place(int32_t pitcher_id) const
{
    // Only places that stand for the list are read by the filing.
    if (vs_pitcher_places.empty() || vs_pitcher_ids_slots != batter_vs_pitcher_records.items)
        return;
    __builtin_prefetch(&vs_pitcher_places[player_game_recording_impl::first_vs_pitcher_place(
        pitcher_id, vs_pitcher_places.size())]);
}

void PLAYER::forget_vs_pitcher_ids()
{
    vs_pitcher_ids.clear();
    vs_pitcher_places.clear();
    vs_pitcher_ids_slots = nullptr;
}

BASIC_BATTING_STATS* PLAYER::find_batting_record(int32_t league_id, int32_t level, int32_t team,
                                                 int32_t split) const
{
    using namespace player_game_recording_impl;
    RECORD_KEY key{game_recording::get_league_season_year(league_id), league_id, level, team};
    return find_split<BASIC_BATTING_STATS>(yearly_batting_records, key, split);
}

BASIC_PITCHING_STATS* PLAYER::find_pitching_record(int32_t league_id, int32_t level, int32_t team,
                                                   int32_t split) const
{
    using namespace player_game_recording_impl;
    RECORD_KEY key{game_recording::get_league_season_year(league_id), league_id, level, team};
    return find_split<BASIC_PITCHING_STATS>(yearly_pitching_records, key, split);
}

BASIC_FIELDING_STATS* PLAYER::find_fielding_record(int32_t league_id, int32_t level, int32_t team,
                                                   int32_t at_position) const
{
    using namespace player_game_recording_impl;
    RECORD_KEY key{game_recording::get_league_season_year(league_id), league_id, level, team};
    return find_position(yearly_fielding_records, key, at_position);
}

void PLAYER::list_opponent_teams_this_season(PTRARRAY* list) const
{
    if (!list)
        return;
    list->free_all();
    auto consider = [list](int32_t game_id, int32_t team, int32_t year) {
        const SCHEDULED_GAME* scheduled = game_recording::get_scheduled_game(game_id);
        // A game taken out of the schedule, or a club that is gone, names no opponent.
        if (!scheduled || scheduled->deleted)
            return;
        int32_t opponent = scheduled->home_team == team ? scheduled->away_team : scheduled->home_team;
        int32_t opponent_league = game_recording::get_team_league_id(opponent);
        if (opponent_league == 0)
            return;
        if (year != game_recording::get_league_season_year(opponent_league))
            return;
        void* word = reinterpret_cast<void*>(static_cast<intptr_t>(opponent));
        if (!player_game_recording_impl::list_holds(*list, word))
            list->add(word);
    };
    for (int32_t i = 0; i < game_batting_lines.count; i++)
    {
        auto line = static_cast<const BASIC_BATTING_STATS*>(game_batting_lines.items[i]);
        consider(line->game_id, line->team_id, line->year);
    }
    for (int32_t i = 0; i < game_pitching_lines.count; i++)
    {
        auto line = static_cast<const BASIC_PITCHING_STATS*>(game_pitching_lines.items[i]);
        consider(line->game_id, line->team_id, line->year);
    }
}

bool PLAYER::played_in_spring_training(int32_t league_id) const
{
    auto spring = [league_id](int32_t line_league, int32_t game_id) {
        if (line_league != league_id)
            return false;
        const SCHEDULED_GAME* scheduled = game_recording::get_scheduled_game(game_id);
        return scheduled && scheduled->game_type == player_game_recording_impl::GAME_TYPE_SPRING;
    };
    for (int32_t i = 0; i < game_batting_lines.count; i++)
    {
        auto line = static_cast<const BASIC_BATTING_STATS*>(game_batting_lines.items[i]);
        if (spring(line->league_id, line->game_id))
            return true;
    }
    for (int32_t i = 0; i < game_pitching_lines.count; i++)
    {
        auto line = static_cast<const BASIC_PITCHING_STATS*>(game_pitching_lines.items[i]);
        if (spring(line->league_id, line->game_id))
            return true;
    }
    return false;
}

void PLAYER::clear_game_logs(int32_t league_id)
{
    using namespace player_game_recording_impl;
    const bool all = league_id == 0;
    // Each league's new season asks every player of the world, the retired too, more
    // every year: one who holds no line or record has nothing to give up, and nothing of
    // his changes, so what was totalled of him (a retired man's career, read back from
    // retired.dat and given up again) stays good.
    if (game_batting_lines.count == 0 && game_pitching_lines.count == 0 && plate_appearance_records.count == 0 &&
        yearly_batting_records.count == 0 && yearly_pitching_records.count == 0 &&
        yearly_fielding_records.count == 0 && (!all || batter_vs_pitcher_records.count == 0))
    {
        if (all)
            forget_vs_pitcher_ids();
        return;
    }
    auto in_league = [all, league_id](int32_t line_league) { return all || line_league == league_id; };
    // A league's new season asks every player of the world; most hold no line of it, and
    // the lines lie all over memory: the leagues they belong to are kept, and brought up
    // to date by the lines added since. Empty lists need nothing kept to be passed over.
    const bool any_lines = game_batting_lines.count > 0 || game_pitching_lines.count > 0;
    bool lines_may_go = any_lines;
    if (!all && any_lines && !kept_lists)
        kept_lists.reset(new (std::nothrow) PLAYER_KEPT_LISTS());
    if (!all && any_lines && kept_lists)
    {
        PLAYER_GAME_LINE_LEAGUES& leagues = kept_lists->line_leagues;
        bring_up_to_date(leagues, game_batting_lines, game_pitching_lines);
        lines_may_go = (leagues.bits & league_bit(league_id)) != 0;
    }
    const int32_t before =
        game_batting_lines.count + game_pitching_lines.count + plate_appearance_records.count;
    uint64_t kept_bits = 0;
    if (lines_may_go)
    {
        // A line of the league goes; the leagues of those kept are noted.
        const auto goes = [&](const auto* r)
        {
            if (in_league(r->league_id))
                return true;
            kept_bits |= league_bit(r->league_id);
            return false;
        };
        delete_where<BASIC_BATTING_STATS>(game_batting_lines, goes);
        delete_where<BASIC_PITCHING_STATS>(game_pitching_lines, goes);
    }
    delete_where<SHORT_BATTING_STATS>(plate_appearance_records,
                                      [&](const SHORT_BATTING_STATS* r)
                                      {
                                          if (all)
                                              return true;
                                          const SCHEDULED_GAME* scheduled =
                                              game_recording::get_scheduled_game(r->game_id);
                                          return !scheduled || scheduled->league_id == league_id;
                                      });
    if (all)
    {
        delete_where<INDIVIDUAL_BATTING_STATS>(batter_vs_pitcher_records,
                                               [](const INDIVIDUAL_BATTING_STATS*) { return true; });
        forget_vs_pitcher_ids();
    }
    // The kept bytes stand while nothing left the lists; the leagues of the lines left are
    // those the walk kept (or, not walked, those kept before).
    if (game_batting_lines.count + game_pitching_lines.count + plate_appearance_records.count != before)
    {
        const PLAYER_GAME_LINE_LEAGUES leagues =
            kept_lists ? kept_lists->line_leagues : PLAYER_GAME_LINE_LEAGUES{};
        forget_kept_lists();
        if (!all && leagues.batting >= 0 && game_batting_lines.count + game_pitching_lines.count > 0)
        {
            kept_lists.reset(new (std::nothrow) PLAYER_KEPT_LISTS());
            if (kept_lists)
            {
                PLAYER_GAME_LINE_LEAGUES& now = kept_lists->line_leagues;
                now.bits = lines_may_go ? kept_bits : leagues.bits;
                now.batting = game_batting_lines.count;
                now.pitching = game_pitching_lines.count;
                now.batting_slots = game_batting_lines.items;
                now.pitching_slots = game_pitching_lines.items;
            }
        }
    }

    // Trim this season's detailed yearly records as the world settings say.
    const bool league_known = !all && game_recording::league_exists(league_id);
    const int32_t season = league_known ? game_recording::get_league_season_year(league_id) : 0;
    // What was kept of the yearly lists, looked at before this change is noted.
    const TRIM_YEARS_MARK* mark = league_known ? held_trim_years_mark(*this) : nullptr;
    // Of a known league only lines of its present season may go.
    if (league_known)
        season_line_clock().note_present_season_change(id);
    else
        season_line_clock().note_change(id);
    auto trimmed = [&](int32_t setting, int32_t record_league, int32_t year, int32_t level) {
        if (setting == CAREER_KEEP_ALL || !in_league(record_league))
            return false;
        if (league_known && year != season)
            return false;
        return !(setting == CAREER_KEEP_MAJOR_LEAGUES && level == MAJOR_LEAGUE_LEVEL);
    };
    const int32_t keep_splits = game_recording::get_career_stats_setting(CAREER_KEEP_SPLITS);
    const int32_t keep_post = game_recording::get_career_stats_setting(CAREER_KEEP_POSTSEASON);
    const int32_t keep_fielding = game_recording::get_career_stats_setting(CAREER_KEEP_FIELDING);
    auto split_goes = [&](int32_t split, int32_t record_league, int32_t year, int32_t level) {
        if (split == SPLIT_VS_LEFT || split == SPLIT_VS_RIGHT)
            return trimmed(keep_splits, record_league, year, level);
        if (split == SPLIT_PLAYOFFS)
            return trimmed(keep_post, record_league, year, level);
        return false;
    };
    // Settings that keep everything trim nothing: the records need not be read (a
    // league's new season passes over every player of the world). Nor need they be when
    // what was kept of them shows no record of the league's present season.
    const bool splits_trimmed = keep_splits != CAREER_KEEP_ALL || keep_post != CAREER_KEEP_ALL;
    const bool fielding_trimmed = keep_fielding != CAREER_KEEP_ALL;
    if (!splits_trimmed && !fielding_trimmed)
        return;
    if (mark != nullptr && mark->shows_none_of(season, league_bit(league_id)))
    {
        // The walk would read every record and find none to trim; the mark stands for
        // the lists as they stay.
        trim_years_keeper().by_id[static_cast<size_t>(id)].made_at = season_line_clock().now();
        return;
    }
    if (splits_trimmed)
    {
        delete_where<BASIC_BATTING_STATS>(yearly_batting_records, [&](const BASIC_BATTING_STATS* r) {
            return split_goes(r->split_id, r->league_id, r->year, r->level_id);
        });
        delete_where<BASIC_PITCHING_STATS>(yearly_pitching_records, [&](const BASIC_PITCHING_STATS* r) {
            return split_goes(r->split_id, r->league_id, r->year, r->level_id);
        });
    }
    if (fielding_trimmed)
        delete_where<BASIC_FIELDING_STATS>(yearly_fielding_records, [&](const BASIC_FIELDING_STATS* r) {
            return trimmed(keep_fielding, r->league_id, r->year, r->level_id);
        });
    if (league_known)
        stamp_trim_years_mark(*this);
}

void PLAYER::clear_league_statistics(int32_t league_id)
{
    using namespace player_game_recording_impl;
    season_line_clock().note_change(id);
    clear_game_logs(league_id);
    auto in_league = [league_id](int32_t record_league) {
        return league_id == 0 || record_league == league_id;
    };
    delete_where<BASIC_BATTING_STATS>(yearly_batting_records,
                                      [&](const BASIC_BATTING_STATS* r) { return in_league(r->league_id); });
    delete_where<BASIC_PITCHING_STATS>(yearly_pitching_records,
                                       [&](const BASIC_PITCHING_STATS* r) { return in_league(r->league_id); });
    delete_where<BASIC_FIELDING_STATS>(yearly_fielding_records,
                                       [&](const BASIC_FIELDING_STATS* r) { return in_league(r->league_id); });
    delete_where<PLAYER_AWARD>(awards, [&](const PLAYER_AWARD* r) { return in_league(r->league_id); });
    delete_where<PLAYER_STREAK>(streaks, [&](const PLAYER_STREAK* r) { return in_league(r->league_id); });
    // Leader places are recomputed from the boards, whatever league they came from.
    delete_where<PLAYER_LEAGUE_LEADER>(league_leaders, [](const PLAYER_LEAGUE_LEADER*) { return true; });
}

void PLAYER::clear_game_links()
{
    using player_game_recording_impl::list_holds;
    using player_game_recording_impl::keep_as_spare;
    // The end of his last game cleared the links of nearly every player a game's set-up
    // clears: with none set there is nothing to hand on, and no fielder's links change.
    const uintptr_t links = reinterpret_cast<uintptr_t>(game_batting_record) |
                            reinterpret_cast<uintptr_t>(game_batting_vs_left_record) |
                            reinterpret_cast<uintptr_t>(game_batting_vs_right_record) |
                            reinterpret_cast<uintptr_t>(game_batting_line) |
                            reinterpret_cast<uintptr_t>(last_plate_appearance) |
                            reinterpret_cast<uintptr_t>(game_pitching_record) |
                            reinterpret_cast<uintptr_t>(game_pitching_vs_left_record) |
                            reinterpret_cast<uintptr_t>(game_pitching_vs_right_record) |
                            reinterpret_cast<uintptr_t>(game_pitching_line) |
                            reinterpret_cast<uintptr_t>(game_fielding_record) |
                            reinterpret_cast<uintptr_t>(game_fielding_line);
    if (links == 0 && game_plate_appearances.count == 0)
        return;
    // Game lines the league does not keep, the fielding line and plate appearances not
    // kept belong to no list and end with the game: they wait as spares for his next.
    if (game_batting_line && !list_holds(game_batting_lines, game_batting_line))
        keep_as_spare(game_batting_line, spare_batting_line);
    if (game_pitching_line && !list_holds(game_pitching_lines, game_pitching_line))
        keep_as_spare(game_pitching_line, spare_pitching_line);
    for (int32_t i = 0; i < game_plate_appearances.count; i++)
        if (void* record = game_plate_appearances.items[i];
            !list_holds(plate_appearance_records, record) && !spare_plate_appearances.add(record))
            delete static_cast<SHORT_BATTING_STATS*>(record);
    // The slots stay for his next game: a regular bats four times a game all season, and
    // growing the list afresh every game cost an allocation and a free each time.
    game_plate_appearances.clear();
    if (game_fielding_line)
        keep_as_spare(game_fielding_line, spare_fielding_line);
    ++fielding_link_changes;
    game_batting_record = nullptr;
    game_batting_vs_left_record = nullptr;
    game_batting_vs_right_record = nullptr;
    game_batting_line = nullptr;
    last_plate_appearance = nullptr;
    game_pitching_record = nullptr;
    game_pitching_vs_left_record = nullptr;
    game_pitching_vs_right_record = nullptr;
    game_pitching_line = nullptr;
    game_fielding_record = nullptr;
    game_fielding_line = nullptr;
}

void PLAYER::free_spare_game_records()
{
    for (int32_t i = 0; i < spare_plate_appearances.count; i++)
        delete static_cast<SHORT_BATTING_STATS*>(spare_plate_appearances.items[i]);
    spare_plate_appearances.free_all();
    delete spare_batting_line;
    delete spare_pitching_line;
    delete spare_fielding_line;
    spare_batting_line = nullptr;
    spare_pitching_line = nullptr;
    spare_fielding_line = nullptr;
}

int32_t PLAYER::get_current_streak(int32_t league_id) const
{
    for (int32_t i = 0; i < streaks.count; i++)
    {
        auto streak = static_cast<const PLAYER_STREAK*>(streaks.items[i]);
        if (streak->league_id == league_id && streak->kind == STREAK_HITTING && !streak->ended)
            return streak->length;
    }
    return 0;
}

PLAYER_STREAK* PLAYER::find_best_streak(int32_t league_id, int32_t kind, int32_t first_year) const
{
    PLAYER_STREAK* best = nullptr;
    for (int32_t i = 0; i < streaks.count; i++)
    {
        auto streak = static_cast<PLAYER_STREAK*>(streaks.items[i]);
        // On equal length the later one wins.
        if (player_game_recording_impl::streak_counts(streak, league_id, kind, first_year) &&
            (!best || streak->length >= best->length))
            best = streak;
    }
    return best;
}

int32_t PLAYER::get_best_streak(int32_t league_id, int32_t kind, int32_t first_year)
{
    PLAYER_STREAK* best = find_best_streak(league_id, kind, first_year);
    best_streak_running = best && !best->ended ? 1 : 0;
    return best ? best->length : 0;
}
