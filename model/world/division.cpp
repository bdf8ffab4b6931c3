/*
 * Keeps team ids in an untyped pointer list by giving each its own heap integer, which the
 * division allocates and deletes.
 */
#include "model/world/division.h"

#include <new>

DIVISION::~DIVISION()
{
    free_teams();
}

bool DIVISION::add_team_id(int32_t team_id)
{
    int32_t* cell = new (std::nothrow) int32_t(team_id);
    if (!cell)
        return false;
    if (!teams.add(cell))
    {
        // The list did not take the cell, so it would leak here.
        delete cell;
        return false;
    }
    return true;
}

int32_t DIVISION::get_team_id(int32_t index) const
{
    if (index < 0 || index >= teams.count || !teams.items[index])
        return 0;
    return *static_cast<int32_t*>(teams.items[index]);
}

void DIVISION::free_teams()
{
    for (int32_t i = 0; i < teams.count; i++)
        delete static_cast<int32_t*>(teams.items[i]);
    teams.free_all();
}
