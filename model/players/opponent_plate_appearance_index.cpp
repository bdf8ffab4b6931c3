// One pass over every batter's plate appearances, filed by pitcher.
#include "model/players/opponent_plate_appearance_index.h"

#include "model/players/player.h"
#include "model/players/short_batting_stats.h"

void OPPONENT_PLATE_APPEARANCE_INDEX::build(const PTRARRAY& players)
{
    // The old lists go first, otherwise a second build would file the same records twice.
    by_pitcher.clear();
    for (int32_t i = 0; i < players.count; ++i)
    {
        const auto* batter = static_cast<const PLAYER*>(players.items[i]);
        if (batter == nullptr)
            continue;
        for (int32_t j = 0; j < batter->plate_appearance_records.count; ++j)
        {
            auto* pa = static_cast<SHORT_BATTING_STATS*>(batter->plate_appearance_records.items[j]);
            if (pa == nullptr || pa->pitcher_id == 0)
                continue;
            // A negative id turned into size_t would become a huge slot number.
            if (pa->pitcher_id < 0)
                continue;
            // Once filed under the pitcher, the record is no longer reached through its batter, so
            // it has to name him itself.
            pa->batter_id = batter->id;
            const auto slot = static_cast<size_t>(pa->pitcher_id);
            // Grows up to the id met: with 10 slots, pitcher 25 makes it 26. The reference to the
            // slot is taken only afterwards, as growing may move the slots.
            if (slot >= by_pitcher.size())
                by_pitcher.resize(slot + 1);
            std::unique_ptr<PTRARRAY>& list = by_pitcher[slot];
            if (!list)
                list = std::make_unique<PTRARRAY>(64);
            list->add(pa);
        }
    }
}

// Never answers null. The list belongs to the index and lasts until the next build or clear.
const PTRARRAY* OPPONENT_PLATE_APPEARANCE_INDEX::get_records(int32_t pitcher_id) const
{
    if (pitcher_id < 0 || static_cast<size_t>(pitcher_id) >= by_pitcher.size() ||
        !by_pitcher[static_cast<size_t>(pitcher_id)])
        return &empty;
    return by_pitcher[static_cast<size_t>(pitcher_id)].get();
}
