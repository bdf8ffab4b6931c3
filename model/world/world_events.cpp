// The world's calendar: the dated league events and the schedule of games. Both lists
// keep an object's id equal to its slot + 1, so a deleted record stays in place (it is
// still written to world.dat) until the next addition of the same kind takes the slot.
#include <algorithm>
#include <functional>
#include <new>
#include <vector>

#include "model/database/database.h"
#include "model/world/league_event.h"
#include "model/world/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/kwel_string.h"
#include "util/file_operations.h"

namespace world_events_impl
{
// A wanted id of 0 accepts every league, so callers can pass 0 to search the whole world. The
// reverse does not hold: an event or game of league 0 is not matched when, say, league 5 is
// wanted.
bool league_matches(int32_t wanted, int32_t have)
{
    return wanted == 0 || wanted == have;
}

// The positions of the games whose fields hold the day's date, in list order.
SCHEDULE_DATE_INDEX::POSITIONS day_positions(const WORLD& world, const CALENDAR_DATE& when)
{
    return world.schedule_date_index.get_day(world.scheduled_games, when.get_year(), when.get_month(), when.get_day());
}

// Only the calendar day counts. The time of day is left out, so an event set for 14:00 is already
// one of today's events when the world's clock stands at midnight.
bool same_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    return a.get_day() == b.get_day() && a.get_month() == b.get_month() && a.get_year() == b.get_year();
}

// The day and month are compared as bytes, the width in which a game stores them. The date queries
// run this on every position the date index hands them, so the game's own fields have the last
// word and the index only narrows the search.
bool game_on_day(const SCHEDULED_GAME* game, const CALENDAR_DATE& date)
{
    return game->day == static_cast<uint8_t>(date.get_day()) &&
           game->month == static_cast<uint8_t>(date.get_month()) && game->year == date.get_year();
}

// Index of the first deleted event, or -1.
int32_t find_free_event_slot(const PTRARRAY& events)
{
    for (int32_t i = 0; i < events.count; ++i)
    {
        const LEAGUE_EVENT* event = static_cast<const LEAGUE_EVENT*>(events.items[i]);
        if (event != nullptr && event->deleted)
            return i;
    }
    return -1;
}

// First slot whose game is flagged deleted, or -1 when there is none. An empty (null) slot is not
// offered for reuse.
int32_t find_free_game_slot(const PTRARRAY& games)
{
    for (int32_t i = 0; i < games.count; ++i)
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game != nullptr && game->deleted)
            return i;
    }
    return -1;
}

} // namespace world_events_impl

// --- events ---

LEAGUE_EVENT* WORLD::add_event(const CALENDAR_DATE& when, int32_t type, int32_t league_id, const char* text)
{
    LEAGUE_EVENT* event = new (std::nothrow) LEAGUE_EVENT;
    if (event == nullptr)
        return nullptr;
    // The time of day is copied along with the date, although the day queries ignore it.
    event->start_date.set_date_and_time(when.get_day(), when.get_month(), when.get_year(), when.get_hour(),
                                        when.get_minute(), when.get_second());
    event->type = type;
    event->league_id = league_id;
    event->name = text;
    event->event_over = false;
    event->deleted = false;
    event->gender = 0;
    event->needs_human_action = league_event_needs_human_action(type);

    // Taking over a deleted slot leaves both the array pointer and the count as they were, so this
    // counter is the only sign by which has_any_event_today can tell that its kept list of today's
    // slots is out of date.
    ++event_additions;
    int32_t slot = world_events_impl::find_free_event_slot(events);
    if (slot >= 0)
    {
        // The deleted record is freed here, so a pointer to a deleted event must not be held
        // across an addition.
        delete static_cast<LEAGUE_EVENT*>(events.items[slot]);
        events.items[slot] = event;
    }
    else
    {
        // When the list cannot grow, the new event is released again and the caller gets null,
        // just as when the allocation fails.
        if (!events.add(event))
        {
            delete event;
            return nullptr;
        }
        slot = events.count - 1;
    }
    // Holds the rule that an id is its slot + 1: a new event put into slot 12 gets id 13, the same
    // id the deleted record there had. An id kept from before a deletion can therefore name a
    // different event later.
    event->event_id = slot + 1;
    return event;
}

// Answers with the first match in slot order, whether or not it is flagged deleted or over.
// Callers who need an event still in force use find_live_event.
LEAGUE_EVENT* WORLD::find_event(int32_t type, int32_t league_id) const
{
    for (int32_t i = 0; i < events.count; ++i)
    {
        LEAGUE_EVENT* event = static_cast<LEAGUE_EVENT*>(events.items[i]);
        if (event != nullptr && event->type == type && world_events_impl::league_matches(league_id, event->league_id))
            return event;
    }
    return nullptr;
}

// Like find_event but passes over deleted records. An event that is already over still counts as
// live.
LEAGUE_EVENT* WORLD::find_live_event(int32_t type, int32_t league_id) const
{
    for (int32_t i = 0; i < events.count; ++i)
    {
        LEAGUE_EVENT* event = static_cast<LEAGUE_EVENT*>(events.items[i]);
        if (event != nullptr && !event->deleted && event->type == type &&
            world_events_impl::league_matches(league_id, event->league_id))
            return event;
    }
    return nullptr;
}

// The league id must match exactly, so 0 touches just the events that belong to no league. The
// events are only flagged; they keep their slot and id until add_event takes the slot over.
void WORLD::delete_league_events(int32_t league_id, const int32_t* types, int32_t type_count)
{
    for (int32_t i = 0; i < events.count; ++i)
    {
        LEAGUE_EVENT* event = static_cast<LEAGUE_EVENT*>(events.items[i]);
        if (event == nullptr || event->league_id != league_id)
            continue;
        for (int32_t k = 0; k < type_count; ++k)
            if (event->type == types[k])
                event->deleted = true;
    }
}

// Passes the addresses of its two parameters as lists of one, so both forms of the question share
// the same rules and the same kept list.
bool WORLD::has_event_today(int32_t type, int32_t league_id, bool include_closed) const
{
    return has_any_event_today(&type, 1, &league_id, 1, include_closed);
}

// Switching in either direction throws the kept list away. The count of -1 can never equal a real
// count, so the next question rebuilds the list. While keeping is on, moving another day's event
// onto today by changing its start date in place goes unnoticed; add_event is noticed.
void WORLD::keep_todays_events(bool keep)
{
    todays_events_kept = keep;
    todays_event_slots.clear();
    todays_events_items = nullptr;
    todays_events_count = -1;
    todays_events_additions = -1;
}

bool WORLD::has_any_event_today(const int32_t* types, int32_t type_count, const int32_t* league_ids,
                                int32_t league_count, bool include_closed) const
{
    if (types == nullptr || league_ids == nullptr || type_count <= 0 || league_count <= 0)
        return false;
    // The full test for one slot. It is applied to the kept slots as well as in the plain scan,
    // because an event may have been closed, deleted or postponed since the list was made. With
    // include_closed set, deleted events count as well as finished ones.
    auto answers = [&](int32_t i)
    {
        const LEAGUE_EVENT* event = static_cast<const LEAGUE_EVENT*>(events.items[i]);
        // Most events are of another day: the day of the month tells first.
        if (event == nullptr || event->start_date.get_day() != date.get_day() ||
            !world_events_impl::same_day(event->start_date, date) ||
            !(include_closed || (!event->deleted && !event->event_over)))
            return false;
        if (std::find(types, types + type_count, event->type) == types + type_count)
            return false;
        for (int32_t k = 0; k < league_count; ++k)
            if (world_events_impl::league_matches(league_ids[k], event->league_id))
                return true;
        return false;
    };
    if (!todays_events_kept)
    {
        for (int32_t i = 0; i < events.count; ++i)
            if (answers(i))
                return true;
        return false;
    }
    // The list is rebuilt when the array has moved, its length has changed, a slot may have been
    // taken over by an addition, or the world has gone on to another day. Closing or deleting an
    // event needs no rebuild, since the answer is checked again for each slot.
    if (todays_events_items != events.items || todays_events_count != events.count ||
        todays_events_additions != event_additions || !world_events_impl::same_day(todays_events_date, date))
    {
        todays_event_slots.clear();
        for (int32_t i = 0; i < events.count; ++i)
        {
            // Deleted and finished events go into the list too, and no type or league is looked
            // at, so one list serves every question asked on this day.
            const LEAGUE_EVENT* event = static_cast<const LEAGUE_EVENT*>(events.items[i]);
            if (event != nullptr && world_events_impl::same_day(event->start_date, date))
                todays_event_slots.push_back(i);
        }
        todays_events_items = events.items;
        todays_events_count = events.count;
        todays_events_additions = event_additions;
        todays_events_date = date;
    }
    for (int32_t i : todays_event_slots)
        if (answers(i))
            return true;
    return false;
}

// True when a matching event, neither deleted nor over, lies after the world's current date.
// Events whose date has passed do not count, even if nobody closed them.
bool WORLD::has_pending_event(int32_t type, int32_t league_id) const
{
    for (int32_t i = 0; i < events.count; ++i)
    {
        const LEAGUE_EVENT* event = static_cast<const LEAGUE_EVENT*>(events.items[i]);
        if (event == nullptr || event->type != type || !world_events_impl::league_matches(league_id, event->league_id))
            continue;
        if (event->deleted || event->event_over)
            continue;
        if (event->start_date.is_after(date))
            return true;
    }
    return false;
}

// The league id matches exactly, and events that are already over still count; only deleted ones
// do not.
bool WORLD::has_league_events(int32_t league_id) const
{
    for (int32_t i = 0; i < events.count; ++i)
    {
        const LEAGUE_EVENT* event = static_cast<const LEAGUE_EVENT*>(events.items[i]);
        if (event != nullptr && !event->deleted && event->league_id == league_id)
            return true;
    }
    return false;
}

void WORLD::delete_events(int32_t type, int32_t league_id)
{
    // The league id matches exactly here: 0 names the events that belong to no league.
    for (int32_t i = 0; i < events.count; ++i)
    {
        LEAGUE_EVENT* event = static_cast<LEAGUE_EVENT*>(events.items[i]);
        if (event != nullptr && event->type == type && event->league_id == league_id)
            event->deleted = true;
    }
}

// Handles all matching open events of today. Without postpone they are marked over; with it they
// move by a week (mode 0), to the next month (mode 1) or to the next year (mode 2), and another
// mode leaves the date alone. The result is 0 in every case, so it tells the caller nothing.
int32_t WORLD::close_or_postpone_events(int32_t type, int32_t league_id, bool postpone, int32_t mode)
{
    for (int32_t i = 0; i < events.count; ++i)
    {
        LEAGUE_EVENT* event = static_cast<LEAGUE_EVENT*>(events.items[i]);
        if (event == nullptr || event->type != type || !world_events_impl::league_matches(league_id, event->league_id))
            continue;
        if (event->deleted || event->event_over || !world_events_impl::same_day(event->start_date, date))
            continue;
        if (!postpone)
        {
            event->event_over = true;
            continue;
        }
        CALENDAR_DATE& when = event->start_date;
        if (mode == 0)
            when.add_days(7);
        else if (mode == 1)
        {
            // December has no month 13: an event of month 12 in 2024 moves to month 1 of 2025,
            // while one of month 5 moves to month 6 of the same year.
            if (when.get_month() >= 12)
                when.set_month_and_year(1, static_cast<int16_t>(when.get_year() + 1));
            else
                when.set_month_and_year(static_cast<int8_t>(when.get_month() + 1), when.get_year());
        }
        else if (mode == 2)
            when.set_month_and_year(when.get_month(), static_cast<int16_t>(when.get_year() + 1));
    }
    return 0;
}

// --- scheduled games ---

int32_t WORLD::add_scheduled_game(SCHEDULED_GAME* game)
{
    // From here on the game belongs to the world, even on failure: if the list cannot grow the
    // object is deleted and the caller must not touch it again. A result of 0 means nothing was
    // added, which cannot be confused with an id because ids start at 1.
    if (game == nullptr)
        return 0;
    int32_t slot = world_events_impl::find_free_game_slot(scheduled_games);
    if (slot >= 0)
    {
        // The old record is freed before the new game takes its place, so pointers to deleted
        // games do not survive an addition.
        delete static_cast<SCHEDULED_GAME*>(scheduled_games.items[slot]);
        scheduled_games.items[slot] = game;
    }
    else
    {
        if (!scheduled_games.add(game))
        {
            delete game;
            return 0;
        }
        slot = scheduled_games.count - 1;
    }
    game->game_id = slot + 1;
    // Reported once the game is in its slot and has its id, so whatever follows from the change
    // sees the finished list.
    note_schedule_changed();
    return game->game_id;
}

// Gives the games the slots they would get from add_scheduled_game one at a time, but looks for
// deleted slots only once. With slots 3 and 7 deleted and 20 slots in all, four games land in 3,
// 7, 20 and 21 and get ids 4, 8, 21 and 22. Ownership passes to the world here too.
int32_t WORLD::add_scheduled_games(const std::vector<SCHEDULED_GAME*>& games)
{
    // The deleted slots, smallest first: ascending slots already form a min-heap. A game
    // that comes in flagged deleted frees its slot for the next one, as one by one.
    std::vector<int32_t> free_slots;
    for (int32_t i = 0; i < scheduled_games.count; ++i)
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (game != nullptr && game->deleted)
            free_slots.push_back(i);
    }
    const auto smallest_first = std::greater<int32_t>();
    int32_t added = 0;
    for (SCHEDULED_GAME* game : games)
    {
        if (game == nullptr)
            continue;
        int32_t slot = -1;
        if (!free_slots.empty())
        {
            // The heap routine moves the smallest slot to the back of the vector, where it can be
            // read and taken off.
            std::pop_heap(free_slots.begin(), free_slots.end(), smallest_first);
            slot = free_slots.back();
            free_slots.pop_back();
            delete static_cast<SCHEDULED_GAME*>(scheduled_games.items[slot]);
            scheduled_games.items[slot] = game;
        }
        else
        {
            if (!scheduled_games.add(game))
            {
                // A game that finds no room is released and the loop goes on, so the returned
                // number can be smaller than the number of games passed in.
                delete game;
                continue;
            }
            slot = scheduled_games.count - 1;
        }
        game->game_id = slot + 1;
        ++added;
        if (game->deleted)
        {
            free_slots.push_back(slot);
            std::push_heap(free_slots.begin(), free_slots.end(), smallest_first);
        }
    }
    // One notice covers the whole batch, and none is given when nothing was added.
    if (added > 0)
        note_schedule_changed();
    return added;
}

// The list is emptied first, so it holds just this day's games in schedule order. It receives
// pointers to the world's own objects, which remain valid only until a game is deleted and its
// slot reused.
void WORLD::get_games_on_date(PTRARRAY* list, int32_t league_id, const CALENDAR_DATE& when) const
{
    if (list == nullptr)
        return;
    list->clear();
    for (const int32_t i : world_events_impl::day_positions(*this, when))
    {
        SCHEDULED_GAME* game = static_cast<SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (game != nullptr && !game->deleted && world_events_impl::league_matches(league_id, game->league_id) &&
            world_events_impl::game_on_day(game, when))
            list->add(game);
    }
}

// Applies the same conditions as get_games_on_date without building a list; a league id of 0
// counts the games of all leagues.
int16_t WORLD::count_games_on_date(int32_t league_id, const CALENDAR_DATE& when) const
{
    int16_t count = 0;
    for (const int32_t i : world_events_impl::day_positions(*this, when))
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (game != nullptr && !game->deleted && world_events_impl::league_matches(league_id, game->league_id) &&
            world_events_impl::game_on_day(game, when))
            ++count;
    }
    return count;
}

// Looks at both sides of the game and at neither league nor game type, so an exhibition game keeps
// a club busy as much as a regular one.
bool WORLD::team_has_game_on_date(int32_t team_id, const CALENDAR_DATE& when) const
{
    for (const int32_t i : world_events_impl::day_positions(*this, when))
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (game != nullptr && !game->deleted && world_events_impl::game_on_day(game, when) &&
            (game->home_team == team_id || game->away_team == team_id))
            return true;
    }
    return false;
}

int32_t WORLD::get_opponent_on_date(int32_t team_id, const CALENDAR_DATE& when, uint8_t* home) const
{
    // This world's own schedule is asked, so the world of a game under creation answers
    // for itself rather than for the open game.
    if (home != nullptr)
        *home = 0;
    for (const int32_t i : world_events_impl::day_positions(*this, when))
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (game == nullptr || game->deleted || !world_events_impl::game_on_day(game, when))
            continue;
        // The first live game of the day in schedule order decides, so with two games on one day
        // the second is not looked at. Home stays 0 both for an away game and for no game, so the
        // caller must first check that the result is not 0.
        if (game->home_team == team_id)
        {
            if (home != nullptr)
                *home = 1;
            return game->away_team;
        }
        if (game->away_team == team_id)
            return game->home_team;
    }
    return 0;
}

// The league id matches exactly, and games already played count as well.
bool WORLD::league_has_games(int32_t league_id) const
{
    for (int32_t i = 0; i < scheduled_games.count; ++i)
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (game != nullptr && !game->deleted && game->league_id == league_id)
            return true;
    }
    return false;
}

// With keep set, only game types 2 and 3 and extra games go; the others stay in the schedule.
// Without it every game of the league is flagged, played ones included. The records keep their
// slots until a later addition.
void WORLD::delete_league_games(int32_t league_id, bool keep)
{
    for (int32_t i = 0; i < scheduled_games.count; ++i)
    {
        SCHEDULED_GAME* game = static_cast<SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (game == nullptr || game->deleted || game->league_id != league_id)
            continue;
        bool spring_or_playoff = game->game_type == 2 || game->game_type == 3;
        if (spring_or_playoff || !keep || game->extra_game)
            game->deleted = 1;
    }
}

// Looks for game type 4 under the exact league id. A game already played is found as well.
SCHEDULED_GAME* WORLD::find_all_star_game(int32_t league_id) const
{
    for (int32_t i = 0; i < scheduled_games.count; ++i)
    {
        SCHEDULED_GAME* game = static_cast<SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (game != nullptr && !game->deleted && game->league_id == league_id && game->game_type == 4)
            return game;
    }
    return nullptr;
}

// The season is over when no unplayed game of type 0 is dated today or later. With today 29
// September, an unplayed game of the 28th does not hold the season open, but one of the 29th does.
// A league without any games is reported as over.
bool WORLD::is_regular_season_over(int32_t league_id) const
{
    CALENDAR_DATE today;
    // Built with set_date, just as the games' days are below, so that the world's time of day
    // cannot make a game of today look as if it were before today.
    today.set_date(date.get_day(), date.get_month(), date.get_year());
    const auto open_from_today = [&](int32_t i)
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (game == nullptr || game->deleted || game->played || game->game_type != 0 || game->league_id != league_id)
            return false;
        CALENDAR_DATE day;
        day.set_date(static_cast<int8_t>(game->day), static_cast<int8_t>(game->month), game->year);
        return !day.is_before(today);
    };
    // A game whose fields make a calendar day is before today exactly when its day's key
    // is: only the league's days from today on are read, and the games of no such day
    // apart.
    SCHEDULE_DATE_INDEX& index = schedule_date_index;
    // Games whose fields form no calendar day have no place in the ordered days, so they are asked
    // separately. Both walks use the same test, which does the final checking of league, type and
    // date.
    for (const int32_t i : index.get_undated(scheduled_games))
        if (open_from_today(i))
            return false;
    for (const int32_t i :
         index.get_league_from(scheduled_games, league_id, today.get_year(), today.get_month(), today.get_day()))
        if (open_from_today(i))
            return false;
    return true;
}

CALENDAR_DATE WORLD::get_first_game_date(int32_t league_id) const
{
    const SCHEDULED_GAME* first = nullptr;
    for (int32_t i = 0; i < scheduled_games.count; ++i)
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (game == nullptr || game->deleted || game->league_id != league_id)
            continue;
        // Compares year, then month, then day, so 30 April comes before 1 May although its day is
        // larger. On equal dates the earlier slot stays. Game type and whether the game was played
        // do not matter.
        if (first == nullptr || game->year < first->year || (game->year == first->year && game->month < first->month) ||
            (game->year == first->year && game->month == first->month && game->day < first->day))
            first = game;
    }
    // Without a live game the date is returned as its constructor leaves it, so a caller should
    // know that the league has games.
    CALENDAR_DATE result;
    if (first != nullptr)
        result.set_date_and_time(static_cast<int8_t>(first->day), static_cast<int8_t>(first->month), first->year, 0, 0,
                                 0);
    return result;
}

// Side 0 counts away games, 1 home games and -1 both; another side or an unknown club gives 0. A
// game type of -1 takes all types. Played and unplayed games are counted alike.
int32_t WORLD::count_team_games(int32_t team_id, int32_t game_type, int32_t side) const
{
    if (db == nullptr || db->get_team(team_id) == nullptr)
        return 0;
    if (side < -1 || side > 1)
        return 0;
    int32_t count = 0;
    for (int32_t i = 0; i < scheduled_games.count; ++i)
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (game == nullptr || game->deleted)
            continue;
        if (game_type != -1 && game->game_type != game_type)
            continue;
        bool away = game->away_team == team_id;
        bool at_home = game->home_team == team_id;
        if ((side == 0 && away) || (side == 1 && at_home) || (side == -1 && (away || at_home)))
            ++count;
    }
    return count;
}

void write_last_date_simulated()
{
    if (db == nullptr || db->world == nullptr || db->game_folder == nullptr)
        return;
    // Written every day over yesterday's date of the same length: a file emptied and
    // written again is pushed to the disk at its close, one that is written over in place
    // is not, and a day of play waited on that push more than on some of its routines.
    hold_in_place_rewrites(true);
    // The in-place setting is switched on just for this one open and off again before the result
    // is looked at, so a failed open cannot leave it on for other files.
    DATA_FILE* file = open_data_file_savely(*db->game_folder, "last_date_simulated.log", SAVELY_CREATE, true);
    hold_in_place_rewrites(false);
    if (file == nullptr)
        return;
    // A failed write is marked before the close, because the file can no longer be told about it
    // afterwards.
    if (!db->world->date.put_to_data_device(file))
        file->mark_failed();
    close_data_file(file);
}
