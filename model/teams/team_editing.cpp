// The small edits the team page, its drag and drop, the action menus and the team-file
// export make: clearing and filling lineups, depth charts and the pitching staff,
// appointing staff, and keeping the draft lists. An index out of range does nothing.
#include <cstdint>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/teams/team.h"
#include "model/teams/team_pitching_slots.h"
#include "model/world/world.h"

namespace team_editing_impl
{
// Upper bound of the jobs that assign_staff_job and set_staff_job accept; the general manager's
// job is the lower one.
constexpr int32_t LAST_STAFF_JOB = STAFF_JOB_TEAM_DOCTOR;
// Highest rank tried when a player is added to several lists at once. A list with ranks 1 to 999
// all taken does not get him.
constexpr int32_t LAST_DRAFT_RANK = 999;
// More lists than any kind of draft needs; a larger count is a caller's error.
constexpr int32_t MOST_DRAFT_LISTS = 100;

bool valid_index(int32_t index, int32_t count)
{
    return index >= 0 && index < count;
}

using team_pitching_slots::role_slots;

// The staff slot of a job 1..12, the scouts' five included; null for any other job
// (the owner is not edited here).
int32_t* staff_slot(TEAM& team, int32_t job)
{
    // Callers dereference the result unchecked, so they must pass only jobs that have a slot.
    return job == STAFF_JOB_OWNER ? nullptr : team.get_staff_slot(job);
}

// The job whose slot holds the coach, the scout slots included; 0 for none.
int32_t find_staff_job(TEAM& team, int32_t coach_id)
{
    // The order decides the answer when a coach sits in more than one slot: the earliest job
    // listed wins. The id must be a real one, since 0 would match the first empty slot.
    constexpr int32_t order[] = {STAFF_JOB_MANAGER,       STAFF_JOB_GENERAL_MANAGER,   STAFF_JOB_BENCH_COACH,
                                 STAFF_JOB_PITCHING_COACH, STAFF_JOB_HITTING_COACH,    STAFF_JOB_SCOUTING_DIRECTOR,
                                 STAFF_JOB_TEAM_DOCTOR,    STAFF_JOB_SCOUT_1,          STAFF_JOB_SCOUT_1 + 1,
                                 STAFF_JOB_SCOUT_1 + 2,    STAFF_JOB_SCOUT_1 + 3,      STAFF_JOB_SCOUT_5};
    for (int32_t job : order)
        if (*staff_slot(team, job) == coach_id)
            return job;
    return STAFF_JOB_NONE;
}

COACH* find_coach(int32_t id)
{
    // An id of 0 or less stands for an empty slot and gives null without a lookup.
    return db != nullptr && id > 0 ? db->get_coach(id) : nullptr;
}

// Puts the coach into the job's slot, gives him the job number and links him to the team.
void appoint(TEAM& team, COACH* coach, int32_t job)
{
    *staff_slot(team, job) = coach->id;
    // Only the new slot and the coach's own record change here. His former slot and the coach he
    // replaces are left to the caller.
    coach->occupation = static_cast<uint8_t>(job);
    if (coach->team_id != team.team_id)
        coach->assign_to_team(team.team_id, team.parent_team_id, team.league_id);
}

// Deletes the entries that meet all three filters. A negative filter matches anything, so (2, -1,
// -1) empties list 2 and (-1, 57, -1) takes player 57 off each list. Zero is compared like any
// other value.
void delete_draft_entries(PTRARRAY& lists, int32_t list_key, int32_t player_id, int32_t rank)
{
    for (int32_t i = 0; i < lists.count;)
    {
        DRAFT_LIST* entry = static_cast<DRAFT_LIST*>(lists.items[i]);
        const bool matches = entry != nullptr && (list_key < 0 || entry->list_key == list_key) &&
                             (player_id < 0 || entry->player_id == player_id) && (rank < 0 || entry->rank == rank);
        if (!matches)
        {
            ++i;
            continue;
        }
        // The array holds bare pointers, so the entry is freed by hand before its place goes. The
        // index stays put because the next entry moves down into this place; advancing would skip
        // it.
        delete entry;
        lists.remove_at(i);
    }
}

bool has_draft_entry(const PTRARRAY& lists, int32_t list_key, int32_t player_id)
{
    for (int32_t i = 0; i < lists.count; ++i)
    {
        const DRAFT_LIST* entry = static_cast<const DRAFT_LIST*>(lists.items[i]);
        if (entry != nullptr && entry->list_key == list_key && entry->player_id == player_id)
            return true;
    }
    return false;
}

void append_draft_entry(PTRARRAY& lists, int32_t player_id, int32_t list_key, int32_t rank, uint8_t flag)
{
    DRAFT_LIST* entry = new DRAFT_LIST();
    entry->player_id = player_id;
    entry->list_key = list_key;
    entry->rank = rank;
    entry->flag = flag;
    // The array owns the entry only once the add succeeds; after a failure it is freed here, or it
    // would leak.
    if (!lists.add(entry))
        delete entry;
}
// Exchanges the player's place with the target place, positions travelling with the
// players.
void exchange_spots(TEAM_LINEUP_SPOT* spots, int32_t player_id, int32_t spot)
{
    if (player_id <= 0 || !valid_index(spot, TEAM_LINEUP_SPOTS))
        return;
    for (int32_t i = 0; i < TEAM_LINEUP_SPOTS; ++i)
        if (spots[i].player_id == player_id)
        {
            // The whole spot is copied, so the position goes along. If the target is empty, the
            // gap moves to the player's old spot; if he is not in the lineup, nothing changes.
            const TEAM_LINEUP_SPOT moved = spots[i];
            spots[i] = spots[spot];
            spots[spot] = moved;
            return;
        }
}
} // namespace team_editing_impl

using namespace team_editing_impl;

// Removes the first entry with this address and leaves the object itself alive. False means a null
// list, no match or a failed removal.
bool ptrarray_remove_item(const void* item, PTRARRAY* list)
{
    if (list == nullptr)
        return false;
    for (int32_t i = 0; i < list->count; ++i)
        if (list->items[i] == item)
            return list->remove_at(i);
    return false;
}

// ---------------------------------------------------------------------------------------
// Clearing

void TEAM::clear_lineup(int32_t lineup)
{
    if (!valid_index(lineup, TEAM_CHART_COUNT))
        return;
    for (TEAM_LINEUP_SPOT& spot : lineups[lineup])
        spot = TEAM_LINEUP_SPOT{};
}

void TEAM::clear_depth_chart(int32_t chart)
{
    if (!valid_index(chart, TEAM_CHART_COUNT))
        return;
    for (TEAM_DEPTH_CHART_ENTRY& entry : depth_charts[chart])
        entry = TEAM_DEPTH_CHART_ENTRY{};
}

void TEAM::clear_pitching_staff()
{
    // The rotation's size, its next starter and its mode outlive the clearing; everything else
    // falls back to the defaults of a new staff.
    TEAM_PITCHING_STAFF cleared;
    cleared.rotation_size = pitching_staff.rotation_size;
    cleared.next_starter = pitching_staff.next_starter;
    cleared.rotation_mode = pitching_staff.rotation_mode;
    pitching_staff = cleared;
}

void TEAM::clear_manager_strategies()
{
    for (auto& group : manager_strategies)
        for (TEAM_STRATEGY& strategy : group)
            strategy = TEAM_STRATEGY{};
}

void TEAM::clear_gm_preferences()
{
    gm_preferences = TEAM_GM_PREFERENCES{};
}

// ---------------------------------------------------------------------------------------
// Lineups

void TEAM::set_lineup_spot(int32_t lineup, int32_t player_id, int32_t spot)
{
    // All arguments are checked before the first write, so a bad call leaves the lineup as it was.
    if (!valid_index(lineup, TEAM_CHART_COUNT) || !valid_index(spot, TEAM_LINEUP_SPOTS) || player_id <= 0)
        return;
    TEAM_LINEUP_SPOT* spots = lineups[lineup];
    // The player is lifted out of each spot he holds before he is placed, so he cannot bat twice.
    // The first nonzero position found is remembered and goes with him.
    uint8_t kept_position = 0;
    for (int32_t i = 0; i < TEAM_LINEUP_SPOTS; ++i)
        if (spots[i].player_id == player_id)
        {
            if (kept_position == 0)
                kept_position = spots[i].position;
            spots[i] = TEAM_LINEUP_SPOT{};
        }
    // Only an empty target is tested, because replacing someone fills no further spot. The count
    // is taken after the player was lifted out: if he moves into the only gap, his old spot makes
    // it two and the move goes through, while a newcomer finds one and is turned away.
    if (lineup < 2 && spots[spot].player_id == 0)
    {
        // Without the designated hitter the last empty spot is the pitcher's.
        int32_t empty = 0;
        for (const TEAM_LINEUP_SPOT& s : lineups[lineup])
            if (s.player_id == 0)
                ++empty;
        if (empty == 1)
            return;
    }
    // Whoever held the spot drops out of the lineup. The position stays 0, meaning none chosen, if
    // the player's record cannot be found below.
    spots[spot].player_id = player_id;
    spots[spot].position = 0;
    uint8_t position = kept_position;
    if (position == 0)
    {
        const PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
        if (player == nullptr)
            return;
        // A newcomer takes the first position where the depth chart of the same index has him as
        // starter, and failing that his own listed position.
        for (int32_t p = POSITION_CATCHER; p <= POSITION_DESIGNATED_HITTER && position == 0; ++p)
            if (depth_charts[lineup][p].starter == player_id)
                position = static_cast<uint8_t>(p);
        if (position == 0)
            position = player->position;
        // A position another player in this lineup already holds is not given twice; the newcomer
        // then gets 0. A position he brought along skips this check.
        for (int32_t i = 0; i < TEAM_LINEUP_SPOTS; ++i)
            if (i != spot && spots[i].player_id != 0 && spots[i].position == position)
                position = 0;
    }
    spots[spot].position = position;
}

void TEAM::swap_lineup_spots(int32_t lineup, int32_t player_id, int32_t spot)
{
    if (valid_index(lineup, TEAM_CHART_COUNT))
        exchange_spots(lineups[lineup], player_id, spot);
}

void TEAM::swap_day_lineup_spots(int32_t day, int32_t player_id, int32_t spot)
{
    if (valid_index(day, TEAM_DAYS_PER_WEEK))
        exchange_spots(seven_day_lineups[day], player_id, spot);
}

void TEAM::swap_game_lineup_spots(int32_t player_id, int32_t spot)
{
    exchange_spots(game_lineup, player_id, spot);
}

void TEAM::set_game_lineup_spot(int32_t player_id, int32_t spot, bool designated_hitter)
{
    if (player_id > 0)
        put_in_game_lineup(player_id, spot, designated_hitter);
}

// ---------------------------------------------------------------------------------------
// Pitching staff

void TEAM::move_pitching_staff_player(int32_t from_role, int32_t from_slot, int32_t player_id, int32_t to_role,
                                      int32_t to_slot)
{
    // Moves a pitcher between two slots and sends the one he displaces back to the slot he came
    // from. With A in slot 0 and B in slot 3 of one role, moving A to 3 puts B in 0.
    if (player_id <= 0 || (from_role == to_role && from_slot == to_slot))
        return;
    int32_t from_count = 0;
    int32_t to_count = 0;
    int32_t* from = role_slots(pitching_staff, from_role, &from_count);
    int32_t* to = role_slots(pitching_staff, to_role, &to_count);
    // A role outside the staff is the space around it: dropping there or taking from
    // there is allowed; a bad slot of a real role is not.
    if ((from != nullptr && !valid_index(from_slot, from_count)) || (to != nullptr && !valid_index(to_slot, to_count)))
        return;
    int32_t displaced = 0;
    if (to != nullptr)
    {
        // The player leaves the target role first, so he holds one slot there at most. The
        // displaced pitcher is read only afterwards, so the player is not taken for his own
        // predecessor.
        remove_from_pitching_role(to_role, player_id);
        displaced = to[to_slot];
        to[to_slot] = player_id;
    }
    // When the player comes from outside the staff there is no slot to swap into, so the displaced
    // pitcher just loses this one.
    if (from == nullptr)
        return;
    if (displaced != 0)
    {
        // The displaced pitcher may already have another slot in the source role; it is given up
        // first so that he is not listed twice.
        remove_from_pitching_role(from_role, displaced);
        from[from_slot] = displaced;
    }
    else if (from[from_slot] == player_id)
    {
        // The source is emptied only if it still holds this player, so an outdated slot number
        // does not remove someone else. A spot starter's percentage belongs to the slot and is
        // reset with it.
        from[from_slot] = 0;
        if (from_role == TEAM_ROLE_SPOT_STARTER)
            pitching_staff.spot_start_pct[from_slot] = 0;
    }
}

void TEAM::set_pitching_staff_slot(int32_t role, int32_t player_id, int32_t slot)
{
    int32_t count = 0;
    int32_t* slots = role_slots(pitching_staff, role, &count);
    if (player_id <= 0 || (slots != nullptr && !valid_index(slot, count)))
        return;
    // A rotation starter gives up his other roles on the staff. Any other role takes him out of
    // that role and the rotation but leaves the rest, and a role outside the staff only takes him
    // out of the rotation.
    if (role == TEAM_ROLE_ROTATION)
        remove_from_pitching_staff(player_id);
    else if (slots != nullptr)
        remove_from_pitching_role(role, player_id);
    remove_from_pitching_role(TEAM_ROLE_ROTATION, player_id);
    if (slots != nullptr)
        slots[slot] = player_id;
}

// ---------------------------------------------------------------------------------------
// Staff

void TEAM::assign_staff_job(int32_t coach_id, int32_t job)
{
    COACH* coach = find_coach(coach_id);
    if (coach == nullptr || job < STAFF_JOB_GENERAL_MANAGER || job > LAST_STAFF_JOB)
        return;
    // Both the current holder and the coach's old job must be read before appoint overwrites the
    // slot; afterwards the search could find the new job instead.
    const int32_t displaced_id = *staff_slot(*this, job);
    const int32_t old_job = find_staff_job(*this, coach_id);
    appoint(*this, coach, job);
    COACH* displaced = displaced_id != coach_id ? find_coach(displaced_id) : nullptr;
    // The two coaches trade jobs. If coach 7 is bench coach and 9 is pitching coach, giving 7 the
    // pitching job makes 9 bench coach. If the new slot was empty, the old one becomes 0.
    if (old_job != STAFF_JOB_NONE && old_job != job)
    {
        *staff_slot(*this, old_job) = displaced_id != coach_id ? displaced_id : 0;
        if (displaced != nullptr)
            appoint(*this, displaced, old_job);
    }
    else if (displaced != nullptr && displaced->occupation == job)
        displaced->occupation = STAFF_JOB_NONE; // out of his slot, so out of the job
    // Whatever the slots held before, the coach now holds one job only.
    for (int32_t other = STAFF_JOB_GENERAL_MANAGER; other <= LAST_STAFF_JOB; ++other)
        if (other != job && *staff_slot(*this, other) == coach_id)
            *staff_slot(*this, other) = 0;

    // The appointed coach starts with no queued or running task, even if he already held this job.
    // The displaced coach's tasks are not touched.
    coach->clear_task_queue();
    coach->current_task.busy = 0;
    coach->current_task.type = 0;
    coach->current_task.data = 0;
    coach->current_task.days_left = 0;
}

// The plain form of assign_staff_job: it fills the slot without trading jobs, clearing the coach's
// old slot or dropping his tasks.
void TEAM::set_staff_job(int32_t coach_id, int32_t job)
{
    COACH* coach = find_coach(coach_id);
    if (coach == nullptr || job < STAFF_JOB_GENERAL_MANAGER || job > LAST_STAFF_JOB)
        return;
    appoint(*this, coach, job);
}

// ---------------------------------------------------------------------------------------
// Draft lists

void TEAM::put_player_on_draft_list(int32_t player_id, int32_t list_key, int32_t rank, int32_t list_count)
{
    // List key 0 means lists 1 to list_count, each at its first free rank, and ignores rank. Any
    // other key means that one list at exactly the given rank, and ignores list_count.
    if (player_id <= 0 || list_key < 0)
        return;
    if (list_key != 0)
    {
        if (rank < 1)
            return;
        // His old entry goes first, so he keeps one rank per list. If the wanted rank is taken,
        // its entry is handed to him and the former holder leaves the list; other ranks do not
        // shift.
        delete_draft_entries(draft_lists, list_key, player_id, -1);
        if (DRAFT_LIST* entry = find_draft_list(list_key, rank))
            entry->player_id = player_id;
        else
            append_draft_entry(draft_lists, player_id, list_key, rank, 0);
        return;
    }
    if (list_count < 1 || list_count > MOST_DRAFT_LISTS)
        return;
    for (int32_t key = 1; key <= list_count; ++key)
    {
        // A list that already has him is skipped, so he keeps his rank there.
        if (has_draft_entry(draft_lists, key, player_id))
            continue;
        // Gaps are filled before the end is used: with ranks 1, 2 and 4 taken he gets 3.
        for (int32_t r = 1; r <= LAST_DRAFT_RANK; ++r)
            if (find_draft_list(key, r) == nullptr)
            {
                append_draft_entry(draft_lists, player_id, key, r, 0);
                break;
            }
    }
}

void TEAM::remove_draft_list_rank(int32_t list_key, int32_t rank)
{
    delete_draft_entries(draft_lists, list_key, -1, rank);
}

void TEAM::remove_player_from_draft_lists(int32_t player_id)
{
    // The rank and list filters are open, so he disappears from each list. The ranks he held stay
    // free.
    delete_draft_entries(draft_lists, -1, player_id, -1);
}

void TEAM::clear_draft_list(int32_t list_key)
{
    delete_draft_entries(draft_lists, list_key, -1, -1);
}

void TEAM::copy_draft_list(int32_t from_key, int32_t to_key)
{
    // Equal keys must stop here, because the target is emptied before the copying and that would
    // destroy the source.
    if (from_key == to_key || draft_lists.count == 0)
        return;
    delete_draft_entries(draft_lists, to_key, -1, -1);
    // The copies are appended to the array being read, so the count is fixed beforehand and the
    // loop covers only the older entries. A source list without entries leaves the target empty.
    const int32_t before = draft_lists.count;
    for (int32_t i = 0; i < before; ++i)
    {
        const DRAFT_LIST* entry = static_cast<const DRAFT_LIST*>(draft_lists.items[i]);
        if (entry != nullptr && entry->list_key == from_key)
            append_draft_entry(draft_lists, entry->player_id, to_key, entry->rank, entry->flag);
    }
}

// ---------------------------------------------------------------------------------------
// The day's items for the team file

void TEAM::collect_todays_contract_offers(PTRARRAY* list, int32_t for_team_id) const
{
    // Adds to whatever the list already holds. The pointers are the database's own offers, so the
    // caller must not delete them.
    if (list == nullptr || db == nullptr || db->world == nullptr)
        return;
    const CALENDAR_DATE& today = db->world->date;
    for (int32_t i = 0; i < db->contract_offers.count; ++i)
    {
        CONTRACT_OFFER* offer = static_cast<CONTRACT_OFFER*>(db->contract_offers.items[i]);
        // Only offers that were submitted, not withdrawn and made for the given team count,
        // whichever team this is called on.
        if (offer == nullptr || offer->withdrawn != 0 || offer->submitted == 0 ||
            offer->contract_team_id != for_team_id)
            continue;
        const CALENDAR_DATE& date = offer->offer_date;
        // Day, month and year must all match the world's current date; an offer from the same day
        // of another month is left out.
        if (date.get_day() == today.get_day() && date.get_month() == today.get_month() &&
            date.get_year() == today.get_year())
            list->add(offer);
    }
}
