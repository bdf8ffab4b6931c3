// The changing side of the database: adding objects under their ids with reuse of the
// slots of deleted ones, and taking players and leagues out of the game.
#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/database/database.h"
#include "model/database/injury.h"
#include "model/database/person_name.h"
#include "model/database/scouting_report_index.h"
#include "model/database/scouting_set.h"
#include "model/database/weather.h"
#include "model/mail/message_recipient.h"
#include "model/people/coach.h"
#include "model/people/face_tables.h"
#include "model/people/human_manager.h"
#include "model/people/person_comparators.h"
#include "model/people/person_face.h"
#include "model/people/scouting_report.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "util/txt_file_cache.h"

namespace database_objects_impl
{
// Removes every entry that is the item, keeping the order of the others.
void remove_pointer(PTRARRAY& list, const void* item)
{
    // Walks from the end because remove_at closes the gap: going forward, the entry after a
    // removed one would move into the slot just passed and be missed. With the item in slots 1 and
    // 2 of three, 2 goes first, then 1, and only slot 0 is left.
    for (int32_t i = list.count - 1; i >= 0; --i)
        if (list.items[i] == item)
            list.remove_at(i);
}

// Slot of the first item from the start for which deleted() holds, or -1.
template <typename T, typename F> int32_t find_first_deleted(const PTRARRAY& array, F deleted)
{
    // Takes the lowest match, and the scan is linear on every call. Null slots are stepped over,
    // so they are never offered for reuse.
    for (int32_t i = 0; i < array.count; ++i)
    {
        T* item = static_cast<T*>(array.items[i]);
        if (item != nullptr && deleted(item))
            return i;
    }
    return -1;
}

// Both flags false makes a last name, as add_last_name does. The entry belongs to the caller until
// names.add has accepted it, which is why the three callers delete it when that fails.
PERSON_NAME* make_name(const char* text, bool first, bool nick)
{
    PERSON_NAME* entry = new PERSON_NAME();
    entry->text.assign(text);
    entry->weight = 1;
    entry->name_group = 0;
    entry->is_first_name = first ? 1 : 0;
    entry->is_nick_name = nick ? 1 : 0;
    return entry;
}
} // namespace database_objects_impl

// Needed after players were deleted or moved between slots without delete_player. INT32_MAX means
// nothing is known about the player slots, so the next add_player starts at the last slot again.
void DATABASE::invalidate_free_slot_hints()
{
    deleted_player_ceiling = INT32_MAX;
    free_message_slots.invalidate();
    free_recipient_slots.invalidate();
}

// Takes the player out of the lists that merely borrow him and frees nothing. It has to run before
// the delete in add_player, since the lists would otherwise keep a pointer to freed memory.
void DATABASE::forget_player(PLAYER* player)
{
    // The active list belongs to the database and not to the world, so it is cleaned even when
    // there is no world.
    remove_active_player(player);
    if (world == nullptr)
        return;
    database_objects_impl::remove_pointer(world->coach_candidates, player);
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (LEAGUE* league = static_cast<LEAGUE*>(world->leagues.items[i]))
        {
            database_objects_impl::remove_pointer(league->waiver_wire, player);
            database_objects_impl::remove_pointer(league->free_agents, player);
            database_objects_impl::remove_pointer(league->rule_5_draft.eligible, player);
        }
}

// The counterpart of forget_player for coaches: drops the coach from each league's free agent list
// before add_coach frees him. Without a world there are no such lists to clean.
void DATABASE::forget_coach(COACH* coach)
{
    if (world == nullptr)
        return;
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (LEAGUE* league = static_cast<LEAGUE*>(world->leagues.items[i]))
            database_objects_impl::remove_pointer(league->free_agent_coaches, coach);
}

// --- adding with slot reuse ---

int32_t DATABASE::add_player(PLAYER* player)
{
    // Ids start at 1, so 0 can stand for failure in all the add methods. An id is the slot plus
    // one, and lookups by position such as players.items[id - 1] rely on that.
    if (player == nullptr)
        return 0;
    ++player_additions;
    // Done before a slot is looked for, so the failure path at the end has to take the player out
    // again.
    if (!player->retired)
        active_players.add(player);
    // Search from the end, but never above the highest slot that may hold a deleted
    // player: everything above it is known to be live.
    int32_t start = deleted_player_ceiling < players.count ? deleted_player_ceiling : players.count - 1;
    // With 10 players and a ceiling of INT32_MAX the search starts at slot 9, with a ceiling of 4
    // at slot 4. A ceiling of -1 skips the loop and goes straight to appending.
    for (int32_t i = start; i >= 0; --i)
    {
        PLAYER* old = static_cast<PLAYER*>(players.items[i]);
        if (old == nullptr || !old->is_deleted())
            continue;
        // The face stays owned by faces, which drops deleted faces when it saves.
        if (old->face != nullptr)
        {
            // The player gives up his face before he is freed; marking it deleted is what lets
            // faces drop it later.
            old->face->set_deleted(true);
            old->face = nullptr;
        }
        // Must come before the delete, because the borrowing lists are searched by this pointer.
        forget_player(old);
        delete old;
        players.items[i] = player;
        player->id = i + 1;
        // The slots above i were just found to hold no deleted player and slot i now holds the new
        // one, so the next search can begin one lower. Reusing slot 7 gives id 8 and a ceiling of
        // 6.
        deleted_player_ceiling = i - 1;
        return player->id;
    }
    // The whole range was searched without a hit. Until delete_player raises the ceiling or the
    // hints are invalidated, further adds append without searching.
    deleted_player_ceiling = -1;
    if (!players.add(player))
    {
        // Undoes the early entry in active_players. The player was not stored, so he still belongs
        // to the caller.
        if (!player->retired)
            remove_active_player(player);
        return 0;
    }
    // The count already includes the new player, so it equals his slot plus one.
    player->id = players.count;
    return player->id;
}

// Unlike add_player this keeps no hint: each call scans from the first coach and reuses the lowest
// deleted slot. The old coach leaves the leagues' lists before he is freed, and the new one takes
// over his id.
int32_t DATABASE::add_coach(COACH* coach)
{
    if (coach == nullptr)
        return 0;
    ++coach_additions;
    int32_t slot =
        database_objects_impl::find_first_deleted<COACH>(coaches, [](COACH* c) { return c->is_deleted(); });
    if (slot >= 0)
    {
        COACH* old = static_cast<COACH*>(coaches.items[slot]);
        forget_coach(old);
        delete old;
        coaches.items[slot] = coach;
        coach->id = slot + 1;
        return coach->id;
    }
    if (!coaches.add(coach))
        return 0;
    coach->id = coaches.count;
    return coach->id;
}

// Reuses the lowest deleted slot, else appends. The replaced manager is freed here, so the two
// pointers the database keeps to managers are checked first.
int32_t DATABASE::add_human_manager(HUMAN_MANAGER* manager)
{
    if (manager == nullptr)
        return 0;
    int32_t slot = database_objects_impl::find_first_deleted<HUMAN_MANAGER>(
        human_managers, [](HUMAN_MANAGER* m) { return m->is_deleted(); });
    if (slot >= 0)
    {
        HUMAN_MANAGER* old = static_cast<HUMAN_MANAGER*>(human_managers.items[slot]);
        // Neither borrowed pointer may name the manager being freed.
        if (current_manager == old)
            current_manager = nullptr;
        if (selected_manager == old)
            selected_manager = nullptr;
        delete old;
        human_managers.items[slot] = manager;
        manager->id = slot + 1;
        return manager->id;
    }
    if (!human_managers.add(manager))
        return 0;
    manager->id = human_managers.count;
    // An appended manager becomes the current one when there is none; one already set is left
    // alone.
    if (current_manager == nullptr)
        current_manager = manager;
    return manager->id;
}

// With reuse_deleted false the team is appended even if deleted slots exist, so no old team id
// gets a new meaning. Returns 0 without storing the team if it is null or the list cannot take it.
int32_t DATABASE::add_team(TEAM* team, bool reuse_deleted)
{
    if (team == nullptr)
        return 0;
    // A deleted team a human manager still names keeps its slot: his check before a
    // start tells him that team is gone, which a new team under its id would hide.
    const auto named_by_a_manager = [this](int32_t team_id)
    {
        // Looks at every manager slot, but runs only for teams already flagged deleted, as the
        // caller's && tests that flag first.
        for (int32_t m = 0; m < human_managers.count; ++m)
            if (const auto* manager = static_cast<const HUMAN_MANAGER*>(human_managers.items[m]);
                manager != nullptr && manager->team_id == team_id)
                return true;
        return false;
    };
    // If teams 3 and 6 are deleted and a manager still has team_id 3, slot 5 is chosen and the new
    // team gets id 6.
    const int32_t slot = reuse_deleted ? database_objects_impl::find_first_deleted<TEAM>(
                                             teams, [&](TEAM* t) { return t->deleted != 0 && !named_by_a_manager(t->team_id); })
                                       : -1;
    if (slot >= 0)
    {
        delete static_cast<TEAM*>(teams.items[slot]);
        teams.items[slot] = team;
        team->team_id = slot + 1;
    }
    else
    {
        // Leaves before the jersey and new_team are set, so a team that was not stored keeps its
        // own values for both.
        if (!teams.add(team))
            return 0;
        team->team_id = teams.count;
    }
    // A team in a reused slot is as new as an appended one.
    if (!face_tables().jersey_style_ids.empty())
        team->set_jersey_id(static_cast<int16_t>(pick_random_jersey_style()));
    // The logo pass gives a team new to a running game its colours, then clears this.
    if (this != db_new)
        team->new_team = 1;
    return team->team_id;
}

// The park's id follows its slot: reusing slot 4 gives park_id 5, the id the deleted park had.
// Anything that still holds that id now reaches the new park.
int32_t DATABASE::add_park(PARK* park)
{
    if (park == nullptr)
        return 0;
    int32_t slot =
        database_objects_impl::find_first_deleted<PARK>(parks, [](PARK* p) { return p->deleted != 0; });
    if (slot >= 0)
    {
        delete static_cast<PARK*>(parks.items[slot]);
        parks.items[slot] = park;
        park->park_id = slot + 1;
        return park->park_id;
    }
    if (!parks.add(park))
        return 0;
    park->park_id = parks.count;
    return park->park_id;
}

// Same slot rule as for parks. The old record is freed at the moment of reuse, so no pointer to a
// deleted record may be kept across this call.
int32_t DATABASE::add_weather(WEATHER* record)
{
    if (record == nullptr)
        return 0;
    int32_t slot =
        database_objects_impl::find_first_deleted<WEATHER>(weather, [](WEATHER* w) { return w->deleted; });
    if (slot >= 0)
    {
        delete static_cast<WEATHER*>(weather.items[slot]);
        weather.items[slot] = record;
        record->weather_id = slot + 1;
        return record->weather_id;
    }
    if (!weather.add(record))
        return 0;
    record->weather_id = weather.count;
    return record->weather_id;
}

namespace database_objects_impl
{
// Club ids past this are no club's (a club's id is its slot): their offers are listed
// under no club.
constexpr int32_t MOST_INDEXED_CLUB_ID = 1 << 20;

// Guards the use of a team id as a vector index: a negative id would index out of bounds, and a
// huge stray one would make list_offer_slot grow the outer vector to that size. Id 0 passes, so
// offers with club id 0 have a list of their own.
bool is_indexed_club(int32_t team_id)
{
    return team_id >= 0 && team_id < MOST_INDEXED_CLUB_ID;
}

// Keeps each club's slots in ascending order, which unlist_offer_slot needs for its binary search.
// Putting slot 5 into {2, 9} gives {2, 5, 9}. Duplicates are not checked for, so a slot must be
// unlisted before it is listed again.
void list_offer_slot(std::vector<std::vector<int32_t>>& by_club, int32_t team_id, int32_t slot)
{
    if (!is_indexed_club(team_id))
        return;
    // Grows the outer vector to reach this club; the clubs in between get empty lists. Growing may
    // move the inner vectors, so references to them do not outlive an add.
    if (by_club.size() <= static_cast<size_t>(team_id))
        by_club.resize(static_cast<size_t>(team_id) + 1);
    std::vector<int32_t>& slots = by_club[static_cast<size_t>(team_id)];
    slots.insert(std::lower_bound(slots.begin(), slots.end(), slot), slot);
}

// Does nothing when the club has no list or the slot is not on it, so it can be called for an
// entry that was already taken out.
void unlist_offer_slot(std::vector<std::vector<int32_t>>& by_club, int32_t team_id, int32_t slot)
{
    if (!is_indexed_club(team_id) || by_club.size() <= static_cast<size_t>(team_id))
        return;
    std::vector<int32_t>& slots = by_club[static_cast<size_t>(team_id)];
    const auto at = std::lower_bound(slots.begin(), slots.end(), slot);
    if (at != slots.end() && *at == slot)
        slots.erase(at);
}
} // namespace database_objects_impl

// The reference is to the live list, or to a shared empty one if the club has none. It must not be
// held across add_contract_offer or index_contract_offers_by_club, which change or move the lists.
const std::vector<int32_t>& DATABASE::get_contract_offer_slots(int32_t team_id) const
{
    static const std::vector<int32_t> none;
#ifndef NDEBUG
    // Every offer naming the club is on its list, and only those.
    size_t naming = 0;
    // Debug builds count by reading every offer, so there each call costs a full scan; with NDEBUG
    // the call is a plain lookup.
    for (int32_t i = 0; i < contract_offers.count; ++i)
        if (const auto* offer = static_cast<const CONTRACT_OFFER*>(contract_offers.items[i]);
            offer != nullptr && offer->contract_team_id == team_id)
            ++naming;
    const size_t listed = database_objects_impl::is_indexed_club(team_id) &&
                                  static_cast<size_t>(team_id) < contract_offer_slots_by_club.size()
                              ? contract_offer_slots_by_club[static_cast<size_t>(team_id)].size()
                              : 0;
    assert(naming == listed && "a contract offer's club changed, or an offer was stored past add_contract_offer");
#endif
    if (!database_objects_impl::is_indexed_club(team_id) ||
        static_cast<size_t>(team_id) >= contract_offer_slots_by_club.size())
        return none;
    return contract_offer_slots_by_club[static_cast<size_t>(team_id)];
}

// Returns nullptr where get_contract_offer_slots would return an empty list. The pointer allows
// changes, so this list may come to hold fewer slots than the other one; it dangles once the outer
// vector grows.
std::vector<int32_t>* DATABASE::get_counted_contract_offer_slots(int32_t team_id)
{
    if (!database_objects_impl::is_indexed_club(team_id) ||
        static_cast<size_t>(team_id) >= contract_offer_counted_slots_by_club.size())
        return nullptr;
    return &contract_offer_counted_slots_by_club[static_cast<size_t>(team_id)];
}

// Rebuilds both lists from the offers themselves, for when contract_offers was filled by other
// means than add_contract_offer. Withdrawn offers are listed too. Slots are visited in rising
// order, so each insertion lands at the end of its list.
void DATABASE::index_contract_offers_by_club()
{
    contract_offer_slots_by_club.clear();
    contract_offer_counted_slots_by_club.clear();
    for (int32_t i = 0; i < contract_offers.count; ++i)
        if (const auto* offer = static_cast<const CONTRACT_OFFER*>(contract_offers.items[i]))
        {
            database_objects_impl::list_offer_slot(contract_offer_slots_by_club, offer->contract_team_id, i);
            database_objects_impl::list_offer_slot(contract_offer_counted_slots_by_club, offer->contract_team_id, i);
        }
}

// To be called when an offer marked answered is withdrawn, because the search for a reusable slot
// skips answered ones. Any other mark already has its bit set in contract_offers_unanswered and
// needs no change; slots without a mark are ignored.
void DATABASE::note_contract_offer_withdrawn(int32_t slot)
{
    if (slot >= 0 && static_cast<size_t>(slot) < contract_offers_settled.size() &&
        contract_offers_settled[static_cast<size_t>(slot)] == OFFER_SETTLED_ANSWERED)
        set_contract_offer_settled(slot, OFFER_SETTLED_WITHDRAWN);
}

// Grows the marks and their bit set together and never shrinks them. Existing marks are kept.
void DATABASE::reserve_contract_offer_marks(size_t count)
{
    const size_t before = contract_offers_settled.size();
    if (before >= count)
        return;
    contract_offers_settled.resize(count, 0);
    // Rounds up to whole 64-bit words: 64 marks need one word, 65 need two.
    contract_offers_unanswered.resize((count + 63) / 64, 0);
    // A new mark is 0: not answered.
    for (size_t slot = before; slot < count; ++slot)
        contract_offers_unanswered[slot / 64] |= uint64_t{1} << (slot % 64);
}

// The one place that changes an existing mark, so that mark and bit stay in step. A slot beyond
// the marks is ignored, which does no harm to the search: it reads unmarked slots directly.
void DATABASE::set_contract_offer_settled(int32_t slot, uint8_t mark)
{
    if (slot < 0 || static_cast<size_t>(slot) >= contract_offers_settled.size())
        return;
    contract_offers_settled[static_cast<size_t>(slot)] = mark;
    // Slot 70 is bit 6 of word 1.
    uint64_t& word = contract_offers_unanswered[static_cast<size_t>(slot) / 64];
    const uint64_t bit = uint64_t{1} << (static_cast<size_t>(slot) % 64);
    // Only the answered mark clears the bit. Both 0 and OFFER_SETTLED_WITHDRAWN set it, so those
    // slots are looked at by the search.
    word = mark == OFFER_SETTLED_ANSWERED ? word & ~bit : word | bit;
}

int32_t DATABASE::find_first_withdrawn_offer_slot() const
{
    // A world's answered offers, more every year, stay in their slots for good, and the
    // live ones lie between them: the search goes from one slot not marked answered to
    // the next by the bits of contract_offers_unanswered, 64 slots a word, instead of
    // reading every mark, and reads only those slots' offers.
    const int32_t marked = static_cast<int32_t>(std::min(contract_offers_settled.size(),
                                                         static_cast<size_t>(contract_offers.count)));
    // Read only for slots below marked, which is capped by both the number of marks and the number
    // of offers.
    const uint8_t* marks = contract_offers_settled.data();
    const auto withdrawn_at = [this](int32_t slot)
    {
        const auto* item = static_cast<const CONTRACT_OFFER*>(contract_offers.items[slot]);
        return item != nullptr && item->withdrawn != 0;
    };
    // With 150 marked slots among 200 offers, words 0 and 1 cover slots 0 to 127, slots 128 to 149
    // are filtered by their single marks, and 150 to 199 have no mark and are read directly.
    int32_t found = -1;
    // The whole words of marked slots, then one slot at a time past them.
    const int32_t whole = marked / 64 * 64;
    const uint64_t* words = contract_offers_unanswered.data();
    // The lowest set bit is taken first and bits &= bits - 1 then clears it, so slots come in
    // rising order and the first hit is the lowest. __builtin_ctzll is undefined for 0, which the
    // loop condition rules out.
    for (int32_t w = 0; found < 0 && w * 64 < whole; ++w)
        for (uint64_t bits = words[w]; bits != 0; bits &= bits - 1)
            if (const int32_t slot = w * 64 + __builtin_ctzll(bits); withdrawn_at(slot))
            {
                found = slot;
                break;
            }
    // The test i >= marked must stand first, as it keeps marks[i] from being read past its end.
    for (int32_t i = whole; found < 0 && i < contract_offers.count; ++i)
        if ((i >= marked || marks[i] != OFFER_SETTLED_ANSWERED) && withdrawn_at(i))
            found = i;
#ifndef NDEBUG
    // An answered offer withdrawn since its mark was set, and not noted, would be passed over.
    const int32_t scanned = database_objects_impl::find_first_deleted<CONTRACT_OFFER>(
        contract_offers, [](CONTRACT_OFFER* o) { return o->withdrawn != 0; });
    assert(found == scanned && "an answered offer was withdrawn past note_contract_offer_withdrawn");
#endif
    return found;
}

int32_t DATABASE::add_contract_offer(CONTRACT_OFFER* offer)
{
    if (offer == nullptr)
        return 0;
    // Counts attempts: it goes up even if the offer cannot be stored below.
    ++CONTRACT_OFFER::offers_added;
    int32_t slot = find_first_withdrawn_offer_slot();
    if (slot >= 0)
    {
        // The old offer is needed until its player and club have been read from it, so it is freed
        // only after all the lists are updated.
        CONTRACT_OFFER* old = static_cast<CONTRACT_OFFER*>(contract_offers.items[slot]);
        // Players borrow their offers; none may keep the one being freed. An offer is only
        // ever lent to the player it names (every place that attaches one, a load
        // included, attaches it to that player, and a live player's id never changes), so
        // only he is looked at; an offer naming no player is searched for in every player.
        PLAYER* named = old->player_id > 0 && old->player_id <= players.count
                            ? static_cast<PLAYER*>(players.items[old->player_id - 1])
                            : nullptr;
        // If the offer's player_id is out of range or that slot is null, the slower search through
        // all players takes over.
        if (named != nullptr)
            database_objects_impl::remove_pointer(named->contract_offers, old);
        else
            for (int32_t i = 0; i < players.count; ++i)
                if (PLAYER* player = static_cast<PLAYER*>(players.items[i]))
                    database_objects_impl::remove_pointer(player->contract_offers, old);
        // The slot changes clubs in both indexes: if slot 5 held an offer of club 3 and the new
        // one is from club 8, 5 leaves list 3 and enters list 8. Unlisting first also keeps 5 from
        // appearing twice when the club is the same.
        database_objects_impl::unlist_offer_slot(contract_offer_slots_by_club, old->contract_team_id, slot);
        database_objects_impl::list_offer_slot(contract_offer_slots_by_club, offer->contract_team_id, slot);
        database_objects_impl::unlist_offer_slot(contract_offer_counted_slots_by_club, old->contract_team_id, slot);
        database_objects_impl::list_offer_slot(contract_offer_counted_slots_by_club, offer->contract_team_id, slot);
        delete old;
        contract_offers.items[slot] = offer;
        // The daily withdrawal was done with the old offer, not with this one.
        set_contract_offer_settled(slot, 0);
        offer->offer_id = slot + 1;
        return offer->offer_id;
    }
    // Appending does not extend the marks. A slot past their end counts as not answered, so the
    // offer is still found if it is withdrawn.
    if (!contract_offers.add(offer))
        return 0;
    // The count already includes the new offer, so its slot is count - 1.
    database_objects_impl::list_offer_slot(contract_offer_slots_by_club, offer->contract_team_id,
                                           contract_offers.count - 1);
    database_objects_impl::list_offer_slot(contract_offer_counted_slots_by_club, offer->contract_team_id,
                                           contract_offers.count - 1);
    offer->offer_id = contract_offers.count;
    return offer->offer_id;
}

int32_t DATABASE::add_trade(TRADE* trade)
{
    if (trade == nullptr)
        return 0;
    // Deleted computer proposals are passed over, so they keep their slot and id; only other
    // deleted trades are replaced.
    int32_t slot = database_objects_impl::find_first_deleted<TRADE>(
        trades, [](TRADE* t) { return t->deleted != 0 && t->computer_proposal == 0; });
    if (slot >= 0)
    {
        delete static_cast<TRADE*>(trades.items[slot]);
        trades.items[slot] = trade;
        trade->id = slot + 1;
        return trade->id;
    }
    // Never more trades than a load accepts back.
    if (trades.count >= TRADE_MAX_COUNT || !trades.add(trade))
        return 0;
    trade->id = trades.count;
    return trade->id;
}

int32_t DATABASE::add_message_recipient(MESSAGE_RECIPIENT* recipient)
{
    if (recipient == nullptr)
        return 0;
    // The search goes through free_recipient_slots, which remembers state between calls. Code that
    // moves or deletes recipients behind its back has to call invalidate_free_slot_hints.
    int32_t slot = free_recipient_slots.take_first<MESSAGE_RECIPIENT>(
        message_recipients, [](MESSAGE_RECIPIENT* r) { return r->is_deleted != 0; });
    if (slot >= 0)
    {
        delete static_cast<MESSAGE_RECIPIENT*>(message_recipients.items[slot]);
        message_recipients.items[slot] = recipient;
        recipient->id = slot + 1;
        return recipient->id;
    }
    if (!message_recipients.add(recipient))
        return 0;
    // The hint object has to hear of each append to stay in step with the list.
    free_recipient_slots.note_appended(message_recipients);
    recipient->id = message_recipients.count;
    return recipient->id;
}

namespace database_objects_impl
{
// Into the list: reuse the first deleted report from the start, else append.
int32_t put_report_into(PTRARRAY& list, SCOUTING_REPORT* report)
{
    // The id given here is the position within this one list, so reports in different teams or
    // sets can share an id. The third report of two teams is number 3 in both.
    int32_t slot = find_first_deleted_report(list);
    if (slot >= 0)
    {
        delete static_cast<SCOUTING_REPORT*>(list.items[slot]);
        list.items[slot] = report;
        report->report_id = slot + 1;
        // Told after the slot and id are filled in; the append branch keeps the same order.
        note_report_put(list, slot);
        return report->report_id;
    }
    if (!list.add(report))
        return 0;
    report->report_id = list.count;
    note_report_put(list, list.count - 1);
    return report->report_id;
}
} // namespace database_objects_impl

int32_t DATABASE::add_scouting_report(SCOUTING_REPORT* report)
{
    if (report == nullptr)
        return 0;
    // A report goes to the scout's team if he has one. Otherwise, and for scout ids of 0 or less,
    // it goes to the scouting set whose owner_id matches, then to a revived deleted set, and last
    // to a new set.
    if (report->scout_id > 0)
    {
        // Scouts and their teams belong to the open game.
        DATABASE* open = db != nullptr ? db : this;
        COACH* scout = open->get_coach(report->scout_id);
        TEAM* team = scout != nullptr ? open->get_team(scout->team_id) : nullptr;
        // A scout of an affiliate reports to the parent club, one level up. If the parent cannot
        // be found, team becomes null and the report falls through to the scouting sets.
        if (team != nullptr && team->parent_team_id > 0)
            team = open->get_team(team->parent_team_id);
        if (team != nullptr)
            return database_objects_impl::put_report_into(team->scouting_reports, report);
    }
    SCOUTING_SET* target = nullptr;
    for (int32_t i = 0; i < scouting_sets.count && target == nullptr; ++i)
    {
        SCOUTING_SET* set = static_cast<SCOUTING_SET*>(scouting_sets.items[i]);
        if (set != nullptr && !set->deleted && set->owner_id == report->scout_id)
            target = set;
    }
    // An existing set may hold deleted reports, so it gets the same slot reuse as a team's list.
    if (target != nullptr)
        return database_objects_impl::put_report_into(target->reports, report);
    for (int32_t i = 0; i < scouting_sets.count && target == nullptr; ++i)
    {
        SCOUTING_SET* set = static_cast<SCOUTING_SET*>(scouting_sets.items[i]);
        if (set != nullptr && set->deleted)
        {
            // A deleted set still owns its reports: they are freed before the list is emptied, as
            // their pointers are gone afterwards.
            for (int32_t k = 0; k < set->reports.count; ++k)
                delete static_cast<SCOUTING_REPORT*>(set->reports.items[k]);
            set->reports.free_all();
            set->deleted = 0;
            target = set;
        }
    }
    // Reached with null only if there was neither a matching set nor a deleted one.
    if (target == nullptr)
    {
        target = new SCOUTING_SET();
        if (!scouting_sets.add(target))
        {
            delete target;
            return 0;
        }
    }
    // Makes the set findable, so the next report of the same scout lands in it instead of opening
    // another.
    target->owner_id = report->scout_id;
    // The list is empty here, whether the set is new or revived, so no slot is searched for and
    // the report gets id 1.
    if (!target->reports.add(report))
        return 0;
    report->report_id = target->reports.count;
    note_report_put(target->reports, target->reports.count - 1);
    return report->report_id;
}

// --- adding without reuse ---

int32_t DATABASE::add_injury(INJURY* injury)
{
    // The null test short-circuits, so a null injury is never stored. Injuries are only appended
    // and their ids are never handed out twice here.
    if (injury == nullptr || !injuries.add(injury))
        return 0;
    injury->injury_id = injuries.count;
    return injury->injury_id;
}

// A nickname goes into names alone; the per-language lists and weight totals cover first and last
// names.
PERSON_NAME* DATABASE::add_nick_name(const char* text)
{
    PERSON_NAME* entry = database_objects_impl::make_name(text, false, true);
    if (!names.add(entry))
    {
        delete entry;
        return nullptr;
    }
    entry->id = names.count;
    return entry;
}

PERSON_NAME* DATABASE::add_first_name(const char* text)
{
    PERSON_NAME* entry = database_objects_impl::make_name(text, true, false);
    if (!names.add(entry))
    {
        delete entry;
        return nullptr;
    }
    entry->id = names.count;
    // The language list borrows the same entry that names holds, so it is added only once names
    // has accepted it.
    first_names_by_language[0].add(entry);
    // Grows by 1, the weight make_name gives each entry, to keep the total in step with the list.
    first_name_weights[0] += 1;
    return entry;
}

PERSON_NAME* DATABASE::add_last_name(const char* text)
{
    PERSON_NAME* entry = database_objects_impl::make_name(text, false, false);
    if (!names.add(entry))
    {
        delete entry;
        return nullptr;
    }
    entry->id = names.count;
    // Index 0 takes every last name added this way, and its weight total is raised to match, as
    // for first names.
    last_names_by_language[0].add(entry);
    last_name_weights[0] += 1;
    return entry;
}

// --- trades ---

TRADE* DATABASE::get_or_create_trade(int32_t first_team_id, int32_t second_team_id)
{
    // A trade needs a second team; the first id is not checked.
    if (second_team_id == 0)
        return nullptr;
    // The order of the teams matters: an open trade between 2 and 5 is not found when asked for 5
    // and 2, and a second one is created. Submitted trades and computer proposals are not handed
    // out for editing.
    for (int32_t i = 0; i < trades.count; ++i)
    {
        TRADE* trade = static_cast<TRADE*>(trades.items[i]);
        if (trade != nullptr && !trade->deleted && !trade->computer_proposal && !trade->submitted &&
            trade->team_ids[0] == first_team_id && trade->team_ids[1] == second_team_id)
            return trade;
    }
    TRADE* trade = new TRADE(first_team_id, second_team_id);
    if (world != nullptr)
        trade->date = world->date;
    // Ownership passes only on success, so on failure the trade is freed here.
    if (add_trade(trade) == 0)
    {
        delete trade;
        return nullptr;
    }
    return trade;
}

// Drops every other trade listing a player who has just changed hands. The trades are only
// flagged, so pointers to them stay valid until add_trade reuses the slot.
void DATABASE::cancel_conflicting_trades(const TRADE* executed)
{
    if (executed == nullptr)
        return;
    for (const auto& side : executed->player_ids)
        for (int32_t player_id : side)
        {
            // Empty places in the player lists are 0 or below and match nobody.
            if (player_id <= 0)
                continue;
            for (int32_t i = 0; i < trades.count; ++i)
            {
                // The executed trade is recognised by its id and not by its address, so the id
                // must be set before this call.
                TRADE* trade = static_cast<TRADE*>(trades.items[i]);
                if (trade != nullptr && !trade->deleted && trade->id != executed->id &&
                    trade->lists_player(player_id))
                    trade->deleted = 1;
            }
        }
}

// --- removing ---

void DATABASE::delete_player(PLAYER* player)
{
    // The player is only marked here. The object stays in its slot, and pointers to him stay
    // valid, until add_player puts someone else there.
    if (player == nullptr)
        return;
    flush_txt_file_cache();
    // A later player with this id starts with an empty history.
    add_line_to_txt_file(TXT_FILE_PLAYER_HISTORY, player->id, 0);
    player->set_deleted(true);
    remove_active_player(player);
    int32_t slot = player->id - 1;
    // Raises the ceiling so that add_player sees the slot: with a ceiling of 4, deleting id 9
    // raises it to 8, while deleting id 3 leaves it at 4. INT32_MAX already covers every slot and
    // must stay.
    if (deleted_player_ceiling != INT32_MAX && slot > deleted_player_ceiling)
        deleted_player_ceiling = slot;
}

void DATABASE::remove_league(int32_t league_id, bool delete_league)
{
    // Games, events and teams are flagged deleted and stay in their slots, while people are
    // detached. Whether the league object itself is freed depends on delete_league.
    if (world == nullptr)
        return;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i)
    {
        SCHEDULED_GAME* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.items[i]);
        if (game != nullptr && game->league_id == league_id)
            game->deleted = 1;
    }
    for (int32_t i = 0; i < world->events.count; ++i)
    {
        LEAGUE_EVENT* event = static_cast<LEAGUE_EVENT*>(world->events.items[i]);
        if (event != nullptr && event->league_id == league_id)
            event->deleted = true;
    }
    // While a new database is being set up the league's players are deleted; in any other they
    // live on as free agents.
    bool creating = this == db_new;
    for (int32_t i = 0; i < players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(players.items[i]);
        if (player == nullptr)
            continue;
        if (player->league_id == league_id)
        {
            // He plays for an affiliate, so the parent club's rosters have to let go of him too.
            // This must happen before organization_id is cleared, as it is the way to that club.
            if (player->organization_id != 0 && player->organization_id != player->team_id)
                if (TEAM* organization = get_team(player->organization_id))
                    organization->remove_player_from_rosters(player, true, true);
            player->team_id = 0;
            player->league_id = 0;
            player->organization_id = 0;
            player->free_agent = 1;
            // His offers are withdrawn; they stay owned by contract_offers.
            for (int32_t k = 0; k < player->contract_offers.count; ++k)
                if (CONTRACT_OFFER* offer = static_cast<CONTRACT_OFFER*>(player->contract_offers.items[k]))
                    offer->withdrawn = 1;
            player->contract_offers.free_all();
            if (creating)
            {
                player->set_deleted(true);
                remove_active_player(player);
                // The player was marked without delete_player, so the ceiling may lie below his
                // slot and add_player would pass him over.
                invalidate_free_slot_hints();
            }
        }
        // Outside the test above, because a player now in another league may still name this one
        // as his last.
        if (player->last_league_id == league_id)
            player->last_league_id = 0;
    }
    // Coaches are released in the same way but never deleted, not even during creation.
    for (int32_t i = 0; i < coaches.count; ++i)
    {
        COACH* coach = static_cast<COACH*>(coaches.items[i]);
        if (coach == nullptr)
            continue;
        if (coach->league_id == league_id)
        {
            coach->team_id = 0;
            coach->league_id = 0;
            coach->organization_id = 0;
            coach->free_agent = 1;
        }
        if (coach->last_league_id == league_id)
            coach->last_league_id = 0;
    }
    // The league's teams first, then one pass over every team for the links to them: a
    // league of thousands of clubs is rebuilt while its structure is edited.
    std::vector<int32_t> removed;
    for (int32_t i = 0; i < teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        if (team == nullptr || team->league_id != league_id)
            continue;
        team->deleted = 1;
        removed.push_back(team->team_id);
    }
    // binary_search in is_removed needs sorted ids.
    std::sort(removed.begin(), removed.end());
    // An id of 0 means no link and is never counted as removed.
    const auto is_removed = [&removed](int32_t team_id)
    { return team_id != 0 && std::binary_search(removed.begin(), removed.end(), team_id); };
    // Skipped when the league had no teams. If teams 11 and 12 were removed, a club with parent 12
    // loses its parent and an affiliate entry of 11 becomes 0, all in this one pass.
    for (int32_t k = 0; k < teams.count && !removed.empty(); ++k)
    {
        TEAM* other = static_cast<TEAM*>(teams.items[k]);
        if (other == nullptr)
            continue;
        if (is_removed(other->parent_team_id))
        {
            // The affiliate becomes its own organisation.
            other->parent_team_id = 0;
            // The players' organization_id still names the removed parent, so it is moved to the
            // club they play for. Roster places for which get_player finds nobody are skipped.
            for (int32_t r = 0; r < TEAM_ROSTER_SIZE; ++r)
                if (PLAYER* player = get_player(other->roster[r]))
                    player->organization_id = other->team_id;
        }
        for (int32_t& affiliate : other->affiliates)
            if (is_removed(affiliate))
                affiliate = 0;
    }
    // Runs backwards because remove_at shifts the leagues behind the removed one.
    for (int32_t i = world->leagues.count - 1; i >= 0; --i)
    {
        LEAGUE* league = static_cast<LEAGUE*>(world->leagues.items[i]);
        if (league == nullptr || league->league_id != league_id)
            continue;
        if (delete_league)
        {
            delete league;
            world->leagues.remove_at(i);
            // The league has just been freed, so nothing cached for leagues may outlive it.
            clear_league_cache();
        }
        else
        {
            // The league keeps its place in world->leagues and can still be found there by its id.
            league->deleted = true;
            // Everyone still listed with its organisations (affiliates in other
            // leagues included) is released; the league works on the open game.
            if (this == db)
                league->release_all_players(false);
            // Its players were released above; its lists of borrowed people go too.
            league->waiver_wire.free_all();
            league->free_agents.free_all();
        }
    }
    // Clears the links of the remaining leagues, including one kept with its deleted flag, so none
    // names the removed league as parent or feeder.
    for (int32_t i = 0; i < world->leagues.count; ++i)
    {
        LEAGUE* league = static_cast<LEAGUE*>(world->leagues.items[i]);
        if (league == nullptr)
            continue;
        if (league->parent_league_id == league_id)
            league->parent_league_id = 0;
        if (league->feeder_league_id == league_id)
            league->feeder_league_id = 0;
    }
}

void DATABASE::fill_player_id_gaps()
{
    // Expects players in ascending id order and makes each id equal its slot plus one again. The
    // count is read anew on each turn, as the list grows inside the loop.
    for (int32_t i = 1; i <= players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(players.items[i - 1]);
        if (player == nullptr || player->id <= i)
            continue;
        // With ids 1, 2 and 5, the gap shows at i = 3: blanks 3 and 4 are appended, the sort moves
        // them before 5, and i is set to 4 so that the loop goes on with 5.
        int32_t missing_to = player->id;
        for (int32_t id = i; id < missing_to; ++id)
        {
            PLAYER* blank = new PLAYER();
            blank->id = id;
            if (!players.add(blank))
            {
                // The blank was not stored, so it is freed here; those added before it stay and
                // are still sorted in.
                delete blank;
                break;
            }
        }
        // Blanks were appended behind players with higher ids, so without the sort the slots would
        // not match the ids.
        players.sort(&compare_persons_by_id, 1);
        i = missing_to - 1;
    }
    // Sorting moves players between slots, so what the ceiling said about them no longer holds.
    invalidate_free_slot_hints();
}
