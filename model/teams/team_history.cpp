/*
 * Moves a club's season record to and from a data device and keeps lists of such seasons. Writing
 * and reading share the same two field walks, one before and one after a counted list of values,
 * so both follow one layout. The checked readers at the top bound each stored length or count
 * before it is used, and report a bad one through a common routine. The list functions work on
 * arrays of season pointers, which they search, extend and free.
 */
#include "model/teams/team_history.h"

#include <string>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/database/record_table.h"
#include "model/teams/team_record_io.h"
#include "platform/app_hooks.h"
#include "platform/data_device.h"

// ---------------------------------------------------------------------------------------
// Checked reading shared by the team records (declared in team_record_io.h).

void report_bad_team_value(DATA_DEVICE* device, const char* where, const char* what)
{
    // The device is marked failed as well as the message shown. A bad count in a season reads
    // "TEAM_HISTORY::get_from_data_device - bad value count".
    device->mark_failed();
    std::string text = where;
    text += " - bad ";
    text += what;
    error_msgbox(text.c_str());
}

bool read_bounded_team_text(DATA_DEVICE* device, KWEL_STRING& text, int32_t maximum, const char* where,
                            const char* what)
{
    int32_t length = 0;
    if (!device->read_long(&length))
        return false;
    // Checked before the buffer is made, so a damaged length can neither ask for a huge allocation
    // nor read past the data left.
    if (length < 0 || length > maximum || length > get_device_bytes_left(device))
    {
        std::string problem = what;
        problem += " length";
        report_bad_team_value(device, where, problem.c_str());
        return false;
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    if (length > 0 && !device->check_transfer(device->read(bytes.data(), length), length))
        return false;
    // Assigned as a C string, so the text ends at the first zero byte even if the stored length
    // goes on.
    text.assign(bytes.c_str());
    return true;
}

bool read_bounded_team_count(DATA_DEVICE* device, int32_t* count, int32_t maximum, int32_t min_item_bytes,
                             const char* where, const char* what)
{
    *count = 0;
    int32_t stored = 0;
    if (!device->read_long(&stored))
        return false;
    // The product is taken in 64 bits so it cannot overflow: 1000 items of at least 4 bytes need
    // 4000 bytes left. On any failure the caller's count stays 0.
    if (stored < 0 || stored > maximum ||
        static_cast<int64_t>(stored) * min_item_bytes > get_device_bytes_left(device))
    {
        report_bad_team_value(device, where, what);
        return false;
    }
    *count = stored;
    return true;
}

// ---------------------------------------------------------------------------------------

namespace team_history_impl
{
constexpr int32_t max_name_length = 4096;

// The order of the calls is the stored layout, so moving one changes the format for writer and
// reader alike. The first failure ends the chain.
template <typename IO> bool move_head(IO& io, TEAM_HISTORY& h)
{
    TEAM_FINANCES& f = h.finances;
    TEAM_RECORD& r = h.record;
    // Holds a byte's place in the layout; what is read into it is dropped.
    uint8_t reserved = 0;
    return io(h.team_id) && io(h.fired) && io(h.year) && io.record(h.batting_stats) &&
           io.record(h.pitching_stats) && io.record(h.fielding_stats) && io(r.g) && io(r.w) && io(r.l) &&
           io(r.pos) && io(r.pct) && io(r.gb) && io(r.streak) && io(r.magic_number) && io(f.gate_revenue) &&
           io(f.playoff_revenue) && io(f.media_revenue) && io(f.merchandising_revenue) &&
           io(h.season_score) && io(h.score_flag) && io(reserved) && io(f.revenue_sharing) && io(f.cash) &&
           io(f.player_expenses) && io(f.staff_expenses);
}

template <typename IO> bool move_tail(IO& io, TEAM_HISTORY& h)
{
    TEAM_FINANCES& f = h.finances;
    if (!(io(f.fan_interest) && io(f.fan_loyalty) && io(f.fan_modifier) && io(f.media_contract) &&
          io(f.media_contract_expires) && io(f.market) && io(f.budget) && io(f.attendance) &&
          io(h.best_hitter_id) && io(h.best_pitcher_id) && io(h.best_rookie_id) && io(h.manager_id) &&
          io(h.made_playoffs) && io(h.won_playoffs) && io(h.position_in_division)))
        return false;
    for (TEAM_HISTORY_TABLE_ENTRY& e : h.value_table)
        if (!(io(e.id) && io(e.value) && io(e.flag1) && io(e.flag2)))
            return false;
    return io(h.league_id) && io(h.sub_league_id) && io(h.division_id) &&
           io.text(h.name, max_name_length, "name") && io.text(h.nickname, max_name_length, "nickname") &&
           io.text(h.abbr, max_name_length, "abbreviation");
}
} // namespace team_history_impl

TEAM_HISTORY::~TEAM_HISTORY()
{
    value_list.free_all();
}

int32_t TEAM_HISTORY::get_value(int32_t index) const
{
    if (index < 0 || index >= value_list.count)
        return 0;
    // The pointer slot holds the number itself, not an address. An index out of range gives 0, the
    // same as a stored 0.
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(value_list.items[index]));
}

void TEAM_HISTORY::set_value(int32_t index, int32_t value)
{
    if (index >= 0 && index < value_list.count)
        value_list.items[index] = reinterpret_cast<void*>(static_cast<intptr_t>(value));
}

bool TEAM_HISTORY::add_value(int32_t value)
{
    return value_list.add(reinterpret_cast<void*>(static_cast<intptr_t>(value)));
}

bool TEAM_HISTORY::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    TEAM_RECORD_WRITER io{device};
    if (!team_history_impl::move_head(io, *this))
        return false;
    // The count goes between head and tail, where the reader expects it before the values.
    if (!device->write_long(static_cast<uint32_t>(value_list.count)))
        return false;
    for (int32_t i = 0; i < value_list.count; i++)
        if (!device->write_long(static_cast<uint32_t>(get_value(i))))
            return false;
    return team_history_impl::move_tail(io, *this);
}

bool TEAM_HISTORY::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    constexpr const char* where = "TEAM_HISTORY::get_from_data_device";
    TEAM_RECORD_READER io{device, where};
    if (!team_history_impl::move_head(io, *this))
        return false;
    int32_t count = 0;
    if (!read_bounded_team_count(device, &count, TEAM_HISTORY_MAX_VALUES, 4, where, "value count"))
        return false;
    for (int32_t i = 0; i < count; i++)
    {
        int32_t value = 0;
        if (!device->read_long(&value))
            return false;
        // Values are appended, so the list should be empty before a read; those added before a
        // failure stay.
        add_value(value);
    }
    return team_history_impl::move_tail(io, *this);
}

// Searches from the end, so the latest added of duplicate seasons wins. On null, has_year tells
// whether another club has that year; on a match it covers only the entries passed on the way.
TEAM_HISTORY* find_history_season(const PTRARRAY& seasons, int32_t team_id, int32_t year, bool* has_year)
{
    *has_year = false;
    for (int32_t i = seasons.count - 1; i >= 0; --i)
    {
        auto* season = static_cast<TEAM_HISTORY*>(seasons.items[i]);
        if (season == nullptr)
            continue;
        if (season->team_id == team_id && season->year == year)
            return season;
        *has_year = *has_year || season->year == year;
    }
    return nullptr;
}

void TEAM_HISTORY::fill_from_team(const TEAM& club)
{
    league_id = club.league_id;
    sub_league_id = club.sub_league_id;
    const LEAGUE* league = db != nullptr ? db->get_league(club.league_id) : nullptr;
    // Without a league the division keeps the value it had.
    if (league != nullptr)
        division_id = league->get_division_of_team(club.team_id, club.sub_league_id);
}

TEAM_HISTORY* add_history_season(PTRARRAY* seasons, int32_t team_id, int32_t year, const TEAM* club)
{
    auto* season = new TEAM_HISTORY();
    season->team_id = team_id;
    season->year = year;
    if (club != nullptr)
        season->fill_from_team(*club);
    if (!seasons->add(season))
    {
        // The array did not take the season, so it is freed here; once added, it belongs to the
        // list until free_history_seasons.
        delete season;
        return nullptr;
    }
    return season;
}

void free_history_seasons(PTRARRAY* seasons)
{
    for (int32_t i = 0; i < seasons->count; ++i)
        delete static_cast<TEAM_HISTORY*>(seasons->items[i]);
    // Emptied after the deletes so no freed pointers stay listed.
    seasons->clear();
}
