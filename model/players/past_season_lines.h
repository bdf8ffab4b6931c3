#pragma once
// Sums over a player's yearly lines of the seasons before every league's present one,
// kept per player from one game and day to the next: a game writes only into its league's
// season lines, so those earlier lines change only through writers that tell the clock
// of record changes, and a walk over a veteran's career reads this season's lines alone.
// A kept sum is summed again when the player's lines came, went or moved since (the
// clock, which sees his lists freed too), a list was sorted (the order generation), another
// game opened, the clock went back, a new season opened or the list's slots are not the
// ones summed.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ptrarray.h"

class PLAYER;

// What a kept sum was made from: the player, his list's slots and its last line summed,
// the asker's key (a league, a club), the first open season and the clock's reading.
struct PAST_LINES_MARK
{
    const PLAYER* player = nullptr;
    void* const* items = nullptr;
    const void* last = nullptr;
    int32_t key = 0;
    int32_t before_year = 0;
    uint64_t made_at = 0;
    int32_t lines = 0; // the leading lines summed
};

// The game and the record lists' generations a keeper's sums were made under.
struct PAST_LINES_GENERATIONS
{
    uint64_t database_serial = 0;
    uint32_t records_generation = 0;
    uint32_t order_generation = 0;

    bool operator==(const PAST_LINES_GENERATIONS&) const = default;
};

PAST_LINES_GENERATIONS get_past_lines_generations();
// The same without the records generation, for entries that check his own changes on the
// clock of record changes (which notes his lists freed, left or erased): another man's
// lists let go leave them standing.
PAST_LINES_GENERATIONS get_past_lines_order_generations();
bool past_lines_mark_holds(const PAST_LINES_MARK& mark, const PLAYER& player, const PTRARRAY& list, int32_t key,
                           int32_t before_year);
void stamp_past_lines_mark(PAST_LINES_MARK& mark, const PLAYER& player, const PTRARRAY& list, int32_t key,
                           int32_t before_year, int32_t lines);

// Entries kept by player id in one table, every one forgotten when the game or the
// record lists' generations move. A lookup is one read, where a hash map's buckets and
// nodes were two or three, more of them missed as the world's men (every one who was
// ever asked about, the retired too) outgrew the processor's caches.
template <typename ENTRY> class KEPT_BY_PLAYER_ID
{
  public:
    // Forgets every entry when the generations moved since the last call.
    void hold_to(const PAST_LINES_GENERATIONS& now)
    {
        if (!(now == generations))
        {
            entries.clear();
            generations = now;
        }
    }
    // The player's entry (player_id at least 0), made empty when new.
    ENTRY& at(int32_t player_id)
    {
        const size_t index = static_cast<size_t>(player_id);
        if (index >= entries.size())
            entries.resize(index + 1);
        return entries[index];
    }
    void forget()
    {
        entries.clear();
        generations = {};
    }

  private:
    PAST_LINES_GENERATIONS generations;
    std::vector<ENTRY> entries;
};

// One walk's sums of the earlier seasons' lines, by player id.
template <typename SUMS> class PAST_LINES_KEEPER
{
  public:
    struct PART
    {
        int32_t lines = 0; // the list's leading lines the sums cover; the rest are read
        SUMS sums{};
    };

    // The sums add(sums, line) makes over the leading lines of list (one of the player's
    // yearly lists, LINE its records) of years before before_year (above 0, the first
    // open season), a line absent passed over as the walks pass it.
    template <typename LINE, typename ADD>
    PART get(const PLAYER& player, int32_t player_id, const PTRARRAY& list, int32_t key, int32_t before_year,
             ADD add)
    {
        kept.hold_to(get_past_lines_order_generations());
        ENTRY unkept;
        ENTRY& entry = player_id >= 0 ? kept.at(player_id) : unkept;
        if (!past_lines_mark_holds(entry.mark, player, list, key, before_year))
        {
            entry.sums = SUMS{};
            int32_t lines = 0;
            for (; lines < list.count; ++lines)
            {
                const auto* line = static_cast<const LINE*>(list.items[lines]);
                if (line == nullptr)
                    continue;
                if (line->year >= before_year)
                    break;
                add(entry.sums, *line);
            }
            stamp_past_lines_mark(entry.mark, player, list, key, before_year, lines);
        }
        return PART{entry.mark.lines, entry.sums};
    }
    void forget() { kept.forget(); }

  private:
    // An entry that fits one cache line is laid in one: a walk reads one entry a man, and
    // one straddling two lines cost two misses.
    static constexpr size_t ENTRY_ALIGNMENT =
        sizeof(PAST_LINES_MARK) + sizeof(SUMS) <= 64 ? 64 : alignof(PAST_LINES_MARK);
    struct alignas(ENTRY_ALIGNMENT) ENTRY
    {
        PAST_LINES_MARK mark;
        SUMS sums{};
    };
    KEPT_BY_PLAYER_ID<ENTRY> kept;
};
