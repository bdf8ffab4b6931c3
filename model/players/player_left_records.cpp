#include "model/players/player_left_records.h"

#include <cstdlib>

PLAYER_LEFT_RECORDS::~PLAYER_LEFT_RECORDS()
{
    free_all();
}

void PLAYER_LEFT_RECORDS::add(void** items, int32_t count, void (*destroy)(void* item))
{
    if (items != nullptr)
        lists.push_back({items, count, destroy});
}

void PLAYER_LEFT_RECORDS::free_all()
{
    for (const LIST& list : lists)
    {
        for (int32_t i = 0; i < list.count; ++i)
            list.destroy(list.items[i]);
        // The slot arrays are the lists' own (PTRARRAY frees them with std::free).
        std::free(list.items);
    }
    lists.clear();
    lists.shrink_to_fit();
}
