/*
 * Strengths sit in a hash map keyed by team id, and a single global pointer names the memory in
 * use. That pointer is borrowed and nothing here deletes it, so an installer must put back the
 * returned one before its own memory is destroyed.
 */
#include "model/trades/trade_strength_memory.h"

namespace trade_strength_memory_impl
{
TRADE_STRENGTH_MEMORY* installed = nullptr;
} // namespace trade_strength_memory_impl

bool TRADE_STRENGTH_MEMORY::find(int32_t team_id, STRENGTHS* out) const
{
    const auto found = strengths_by_team.find(team_id);
    // A miss leaves *out untouched, so test the result before reading it.
    if (found == strengths_by_team.end())
        return false;
    *out = found->second;
    return true;
}

void TRADE_STRENGTH_MEMORY::store(int32_t team_id, const STRENGTHS& strengths)
{
    strengths_by_team[team_id] = strengths;
}

void TRADE_STRENGTH_MEMORY::forget(int32_t team_id)
{
    strengths_by_team.erase(team_id);
}

void TRADE_STRENGTH_MEMORY::clear()
{
    strengths_by_team.clear();
}

TRADE_STRENGTH_MEMORY* installed_trade_strength_memory()
{
    return trade_strength_memory_impl::installed;
}

TRADE_STRENGTH_MEMORY* install_trade_strength_memory(TRADE_STRENGTH_MEMORY* memory)
{
    TRADE_STRENGTH_MEMORY* before = trade_strength_memory_impl::installed;
    trade_strength_memory_impl::installed = memory;
    return before;
}
