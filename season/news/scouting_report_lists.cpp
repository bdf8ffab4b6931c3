#include "season/news/scouting_report_lists.h"

#include <algorithm>
#include <tuple>

#include "model/database/database.h"
#include "model/people/scouting_report.h"
#include "model/players/player.h"
#include "platform/ptrarray.h"

namespace scouting_report_lists_impl
{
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

void sort_by_ability(std::vector<GRADED_PLAYER>& list)
{
    std::sort(list.begin(), list.end(),
              [](const GRADED_PLAYER& a, const GRADED_PLAYER& b)
              {
                  return std::make_tuple(a.grades.ability, a.grades.potential, a.player->values.talent_value,
                                         a.player->id) > std::make_tuple(b.grades.ability, b.grades.potential,
                                                                         b.player->values.talent_value,
                                                                         b.player->id);
              });
}

void sort_by_potential(std::vector<GRADED_PLAYER>& list)
{
    std::sort(list.begin(), list.end(),
              [](const GRADED_PLAYER& a, const GRADED_PLAYER& b)
              {
                  return std::make_tuple(a.grades.potential, a.player->values.talent_value, a.player->id) >
                         std::make_tuple(b.grades.potential, b.player->values.talent_value, b.player->id);
              });
}

bool is_report_prospect(const PLAYER& player)
{
    return player.age <= scouting_report_lists_impl::OLDEST_PROSPECT && player.mlb_service_years == 0;
}
