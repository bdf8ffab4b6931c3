/*
 * Reserves runs of arena slots for each listed player and hands them out one by one as his season
 * lines are made. prepare decides whether a new layout is due, lay_out returns the leftovers
 * through reset and reserves new runs, and take moves a player's pointer forward while lowering
 * his count. Slots counted in left still belong to this object; once taken they are the caller's,
 * and reset does not touch them.
 */
#include "model/players/season_line_places.h"

#include <new>

#include "model/players/player.h"
#include "model/players/player_arena.h"
#include "platform/ptrarray.h"

SEASON_LINE_PLACES::~SEASON_LINE_PLACES()
{
    reset();
}

void SEASON_LINE_PLACES::prepare(uint64_t game_serial, const PTRARRAY& active_players, int32_t year)
{
    // Only a later season lays out again: leagues whose seasons run a year apart would
    // else lay out at every line.
    if (game_serial == game_serial_ && year <= year_)
        return;
    lay_out(active_players, year);
    // Set after lay_out, because the reset inside it clears the serial.
    game_serial_ = game_serial;
}

void SEASON_LINE_PLACES::lay_out(const PTRARRAY& active_players, int32_t year)
{
    reset();
    // Stored before the arena test, so that without a batting arena prepare does not try again for
    // every line.
    year_ = year;
    if (arenas_[0] == nullptr)
        return;
    for (int32_t i = 0; i < active_players.count; ++i)
    {
        const auto* player = static_cast<const PLAYER*>(active_players.items[i]);
        if (player == nullptr || player->id <= 0)
            continue;
        const auto slot = static_cast<size_t>(player->id - 1);
        if (slot >= men_.size())
            men_.resize(slot + 1);
        MAN& man = men_[slot];
        if (man.owner != nullptr)
            continue; // listed twice: his places are laid out already
        man.owner = player;
        const uint8_t* counts = player->position == POSITION_PITCHER ? PITCHER_PLACES : HITTER_PLACES;
        for (int32_t kind = 0; kind < STAT_LINE_KINDS; ++kind)
        {
            // A kind without an arena keeps a count of 0, which is what stops take and reset from
            // using the null pointer.
            if (counts[kind] == 0 || arenas_[static_cast<size_t>(kind)] == nullptr)
                continue;
            try
            {
                man.next[kind] =
                    static_cast<char*>(arenas_[static_cast<size_t>(kind)]->take_run(counts[kind]));
                // The count is set only once the run is held, so a failed reservation leaves 0 and
                // nothing to give back.
                man.left[kind] = counts[kind];
            }
            catch (const std::bad_alloc&)
            {
                // Without places his lines are made one by one as before.
            }
        }
    }
}

void* SEASON_LINE_PLACES::take(STAT_LINE_KIND kind, const PLAYER& owner)
{
    // An id of 0 or less wraps to a useless index here, so the test below must come before any use
    // of slot.
    const auto slot = static_cast<size_t>(owner.id - 1);
    if (owner.id <= 0 || slot >= men_.size())
        return nullptr;
    MAN& man = men_[slot];
    const auto k = static_cast<size_t>(kind);
    // The address is compared as well as the id: another player object with the same id gets no
    // place.
    if (man.owner != &owner || man.left[k] == 0)
        return nullptr;
    char* place = man.next[k];
    man.next[k] += arenas_[k]->slot_bytes();
    --man.left[k];
    return place;
}

void SEASON_LINE_PLACES::reset()
{
    for (MAN& man : men_)
        for (int32_t kind = 0; kind < STAT_LINE_KINDS; ++kind)
        {
            RECORD_ARENA* arena = arenas_[static_cast<size_t>(kind)];
            for (; man.left[kind] > 0; --man.left[kind])
            {
                // Each free slot goes back singly, starting at the first one not taken.
                arena->give_back(man.next[kind]);
                man.next[kind] += arena->slot_bytes();
            }
        }
    men_.clear();
    game_serial_ = 0;
    year_ = 0;
}

int64_t SEASON_LINE_PLACES::free_places() const
{
    int64_t count = 0;
    for (const MAN& man : men_)
        for (int32_t kind = 0; kind < STAT_LINE_KINDS; ++kind)
            count += man.left[kind];
    return count;
}

SEASON_LINE_PLACES& season_line_places()
{
    // Never destroyed: its places belong to arenas that outlive it.
    static SEASON_LINE_PLACES* places = new SEASON_LINE_PLACES(
        {get_stat_line_arena(STAT_LINE_KIND::BATTING), get_stat_line_arena(STAT_LINE_KIND::PITCHING),
         get_stat_line_arena(STAT_LINE_KIND::FIELDING)});
    return *places;
}
