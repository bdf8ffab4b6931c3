/*
 * Turns a plain player list into graded entries and ranks them for the scouts' mails. Call
 * grade_players first: the sorts read the grades it stores and follow each player pointer, which
 * it guarantees is not null. The prospect test is separate and looks only at the player himself.
 */
#include "season/news/scouting_report_lists.h"

#include <algorithm>
#include <tuple>

#include "model/database/database.h"
#include "model/people/scouting_report.h"
#include "model/players/player.h"
#include "platform/ptrarray.h"

namespace scouting_report_lists_impl
{
// Inclusive: a player of 25 still qualifies, one of 26 does not.
constexpr int16_t OLDEST_PROSPECT = 25;
} // namespace scouting_report_lists_impl

std::vector<GRADED_PLAYER> grade_players(const PTRARRAY& players, int32_t scout_id)
{
    std::vector<GRADED_PLAYER> list;
    list.reserve(static_cast<size_t>(players.count));
    for (int32_t i = 0; i < players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(players.items[i]);
        if (player == nullptr)
            continue;
        GRADED_PLAYER entry;
        entry.player = player;
        // Without a database or a report the entry keeps its default grades of 0 and still joins
        // the list, so nobody is lost for lack of a report.
        if (const SCOUTING_REPORT* report =
                db != nullptr ? db->find_scouting_report(player->id, scout_id) : nullptr)
        {
            entry.grades.ability = report->ability_grade;
            entry.grades.potential = report->potential_grade;
        }
        list.push_back(entry);
    }
    return list;
}

namespace scouting_report_lists_impl
{
bool ranks_before_by_ability(const GRADED_PLAYER& a, const GRADED_PLAYER& b)
{
    // Tuples compare from left to right, so a later value counts only when the earlier ones are
    // equal: ability 60 with potential 70 comes before 60 with 65, and both come after ability 61.
    // Using > makes every key descending.
    return std::make_tuple(a.grades.ability, a.grades.potential, a.player->values.talent_value,
                           a.player->id) >
           std::make_tuple(b.grades.ability, b.grades.potential, b.player->values.talent_value, b.player->id);
}

bool ranks_before_by_potential(const GRADED_PLAYER& a, const GRADED_PLAYER& b)
{
    // Ability plays no part here; equal potential goes straight to talent value.
    return std::make_tuple(a.grades.potential, a.player->values.talent_value, a.player->id) >
           std::make_tuple(b.grades.potential, b.player->values.talent_value, b.player->id);
}

// The ids make the order total, so the leading entries are the same either way.
template <class BEFORE> void sort_leading(std::vector<GRADED_PLAYER>& list, size_t first, BEFORE before)
{
    // With 40 entries and first 10, only the top ten are put in order. With 8 entries, or the
    // default SIZE_MAX, the whole list is sorted, which also keeps begin() + first from running
    // past the end.
    if (first < list.size())
        std::partial_sort(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(first), list.end(),
                          before);
    else
        std::sort(list.begin(), list.end(), before);
}
} // namespace scouting_report_lists_impl

void sort_by_ability(std::vector<GRADED_PLAYER>& list, size_t first)
{
    using namespace scouting_report_lists_impl;
    sort_leading(list, first, ranks_before_by_ability);
}

void sort_by_potential(std::vector<GRADED_PLAYER>& list, size_t first)
{
    using namespace scouting_report_lists_impl;
    sort_leading(list, first, ranks_before_by_potential);
}

bool is_report_prospect(const PLAYER& player)
{
    // Both conditions must hold: a player of 22 with one year of service is not a prospect.
    return player.age <= scouting_report_lists_impl::OLDEST_PROSPECT && player.mlb_service_years == 0;
}
