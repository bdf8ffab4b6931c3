// Standings are never kept up to date between uses: every reader recomputes them from
// the teams' won-lost records right before it reads gb, pos and magic_number.
#include <algorithm>
#include <cstring>
#include <vector>

#include "model/people/coach.h"
#include "model/database/database.h"
#include "model/world/division.h"
#include "model/people/human_manager.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/sub_league.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/teams/team_history.h"

namespace league_standings_impl
{
constexpr int16_t NO_MAGIC_NUMBER = 1000;
constexpr uint8_t STATE_OFFSEASON = 4;
constexpr int32_t PERSON_TYPE_COACH = 1;
constexpr int32_t PERSON_TYPE_HUMAN_MANAGER = 2;

// The standing of a season goes into the manager's own history entry of that club
// and year, which is made when missing.
void write_standing_to_manager_history(int32_t person_type, int32_t person_id, int32_t team_id, int32_t season_year,
                                       double gb, int16_t pos)
{
    if (db == nullptr)
        return;
    TEAM_HISTORY* season = nullptr;
    if (person_type == PERSON_TYPE_HUMAN_MANAGER)
    {
        HUMAN_MANAGER* manager = db->get_human_manager(person_id);
        if (manager != nullptr)
            season = manager->find_or_add_history(team_id, season_year, true);
    }
    else if (person_type == PERSON_TYPE_COACH)
    {
        COACH* coach = db->get_coach(person_id);
        if (coach != nullptr)
            season = coach->find_or_add_history(team_id, season_year, true);
    }
    if (season == nullptr)
        return;
    season->record.gb = gb;
    season->record.pos = pos;
}

LEAGUE_STANDING_HISTORY_WRITER g_history_writer = write_standing_to_manager_history;

// One line of a standings table: the record it reads and writes, and the team's name
// and id that break ties.
struct STANDING
{
    TEAM_RECORD* record = nullptr;
    TEAM* team = nullptr;
    const char* name = "";
    int32_t team_id = 0;
};

using STANDING_LIST = std::vector<STANDING>;

STANDING make_standing(TEAM* team, TEAM_RECORD* record)
{
    STANDING entry;
    entry.record = record;
    entry.team = team;
    entry.name = team->name.c_str();
    entry.team_id = team->team_id;
    return entry;
}

// Highest pct first; equal values by name and then id, both descending.
bool goes_before_by_pct(const STANDING& a, const STANDING& b)
{
    return compare_team_keys(a.record->pct, b.record->pct, a.team, b.team, 0) < 0;
}

// Lowest gb first; equal values by name and then id, both ascending.
bool goes_before_by_gb(const STANDING& a, const STANDING& b)
{
    return compare_team_keys(a.record->gb, b.record->gb, a.team, b.team, 1) < 0;
}

void sort_by_gb(STANDING_LIST& list)
{
    std::sort(list.begin(), list.end(), goes_before_by_gb);
}

// Games behind the best percentage, then ordered by them; when a team with a lower
// percentage has the better win-loss difference (it played fewer games), everybody is
// shifted so that the lowest value is exactly 0.
void compute_games_behind_step(STANDING_LIST& list)
{
    if (list.size() < 2)
        return;
    std::sort(list.begin(), list.end(), goes_before_by_pct);
    const TEAM_RECORD* reference = list[0].record;
    list[0].record->gb = 0.0;
    for (size_t i = 1; i < list.size(); ++i)
    {
        TEAM_RECORD* record = list[i].record;
        record->gb = static_cast<double>(reference->w - record->w) + 0.5 * static_cast<double>(record->g - reference->g);
    }
    sort_by_gb(list);
    const double lowest = list[0].record->gb;
    if (lowest < 0.0)
        for (STANDING& entry : list)
            entry.record->gb -= lowest;
}

// Positions and magic numbers of a sorted table; G is the season's games per team.
void set_positions_and_magic_numbers(STANDING_LIST& list, int32_t games_per_team)
{
    const int32_t runner_up_losses = list.size() > 1 ? list[1].record->l : 0;
    for (size_t i = 0; i < list.size(); ++i)
    {
        TEAM_RECORD* record = list[i].record;
        if (record->gb != 0.0)
            record->magic_number = NO_MAGIC_NUMBER;
        else
            record->magic_number = static_cast<int16_t>(games_per_team + 1 - runner_up_losses - record->w);
        record->pos = record->gb > 0.0 ? static_cast<int16_t>(i + 1) : 1;
    }
}

void collect_division(STANDING_LIST& list, const LEAGUE& league, const DIVISION* division)
{
    list.clear();
    if (division == nullptr || db == nullptr)
        return;
    for (int32_t k = 0; k < division->teams.count; ++k)
    {
        TEAM* team = db->get_team(division->get_team_id(k));
        if (team == nullptr)
            continue;
        if (!league.sits_out_shown_season(*team))
            list.push_back(make_standing(team, &team->record));
        else
        {
            // Nothing left over from a ranking made before the rule above held.
            team->record.pct = 0.0;
            team->record.gb = 0.0;
            team->record.pos = 0;
            team->record.magic_number = NO_MAGIC_NUMBER;
        }
    }
}

void write_manager_histories(const TEAM* team, int32_t season_year)
{
    if (g_history_writer == nullptr || db == nullptr)
        return;
    const TEAM_RECORD& record = team->record;
    const bool human_branch = team->human_team != 0 && team->human_id > 0;
    if (human_branch && db->get_human_manager(team->human_id) != nullptr)
        g_history_writer(PERSON_TYPE_HUMAN_MANAGER, team->human_id, team->team_id, season_year, record.gb, record.pos);
    // A human-run affiliate's season belongs to the human alone.
    if (human_branch && team->parent_team_id != 0)
        return;
    if (team->manager > 0 && db->get_coach(team->manager) != nullptr)
        g_history_writer(PERSON_TYPE_COACH, team->manager, team->team_id, season_year, record.gb, record.pos);
}
} // namespace league_standings_impl

LEAGUE_STANDING_HISTORY_WRITER install_league_standing_history_writer(LEAGUE_STANDING_HISTORY_WRITER writer)
{
    LEAGUE_STANDING_HISTORY_WRITER previous = league_standings_impl::g_history_writer;
    league_standings_impl::g_history_writer = writer;
    return previous;
}

bool LEAGUE::sits_out_shown_season(const TEAM& team) const
{
    if (league_state != league_standings_impl::STATE_OFFSEASON || team.record.g != 0 || db == nullptr)
        return false;
    // Before the first season every club is without games, and all of them are shown.
    for (int32_t i = 0; i < sub_leagues.count; ++i)
    {
        const SUB_LEAGUE* sub_league = get_sub_league(i);
        for (int32_t j = 0; sub_league != nullptr && j < sub_league->divisions.count; ++j)
        {
            const DIVISION* division = sub_league->get_division(j);
            for (int32_t k = 0; division != nullptr && k < division->teams.count; ++k)
                if (const TEAM* other = db->get_team(division->get_team_id(k)); other != nullptr && other->record.g > 0)
                    return true;
        }
    }
    return false;
}

void LEAGUE::compute_games_behind()
{
    league_standings_impl::STANDING_LIST list;
    for (int32_t i = 0; i < sub_leagues.count; ++i)
    {
        const SUB_LEAGUE* sub_league = get_sub_league(i);
        for (int32_t j = 0; sub_league != nullptr && j < sub_league->divisions.count; ++j)
        {
            league_standings_impl::collect_division(list, *this, sub_league->get_division(j));
            for (league_standings_impl::STANDING& entry : list)
                if (entry.record->g == 0)
                    entry.record->pct = 0.0;
            // A team alone in its division keeps whatever standing it had.
            if (list.size() < 2)
                continue;
            league_standings_impl::compute_games_behind_step(list);
            league_standings_impl::set_positions_and_magic_numbers(list, rules_schedule_games_per_team);
            for (const league_standings_impl::STANDING& entry : list)
                league_standings_impl::write_manager_histories(entry.team, season_year);
        }
    }
}

void LEAGUE::update_standings()
{
    if (playoffs.num_wild_cards == 0)
        return;
    compute_games_behind();

    league_standings_impl::STANDING_LIST division;
    league_standings_impl::STANDING_LIST race;
    for (int32_t i = 0; i < sub_leagues.count; ++i)
    {
        const SUB_LEAGUE* sub_league = get_sub_league(i);
        if (sub_league == nullptr)
            continue;
        race.clear();
        for (int32_t j = 0; j < sub_league->divisions.count; ++j)
        {
            league_standings_impl::collect_division(division, *this, sub_league->get_division(j));
            if (division.size() < 2)
                continue;
            league_standings_impl::sort_by_gb(division);
            league_standings_impl::STANDING& leader = division[0];
            for (size_t k = 1; k < division.size(); ++k)
            {
                const league_standings_impl::STANDING& entry = division[k];
                if (entry.record->gb == leader.record->gb)
                {
                    // A shared lead sends every leader into the race.
                    if (k == 1)
                        race.push_back(leader);
                    race.push_back(entry);
                }
                else if (entry.record->gb > 0.0)
                {
                    race.push_back(entry);
                    if (k == 1)
                        leader.record->pos = 0;
                }
            }
        }
        if (race.size() < 2)
            continue;
        league_standings_impl::compute_games_behind_step(race);
        league_standings_impl::set_positions_and_magic_numbers(race, rules_schedule_games_per_team);
    }
}

void LEAGUE_HISTORY::compute_games_behind()
{
    if (db == nullptr)
        return;
    league_standings_impl::STANDING_LIST list;
    for (int32_t i = 0; i < sub_leagues.count; ++i)
    {
        const SUB_LEAGUE* sub_league = static_cast<const SUB_LEAGUE*>(sub_leagues.items[i]);
        for (int32_t j = 0; sub_league != nullptr && j < sub_league->divisions.count; ++j)
        {
            const DIVISION* division = sub_league->get_division(j);
            list.clear();
            for (int32_t k = 0; division != nullptr && k < division->teams.count; ++k)
            {
                TEAM* team = db->get_team(division->get_team_id(k));
                if (team == nullptr)
                    continue;
                for (int32_t h = 0; h < team->team_histories.count; ++h)
                {
                    TEAM_HISTORY* entry = static_cast<TEAM_HISTORY*>(team->team_histories.items[h]);
                    if (entry != nullptr && entry->year == year)
                    {
                        list.push_back(league_standings_impl::make_standing(team, &entry->record));
                        break;
                    }
                }
            }
            if (list.size() < 2)
                continue;
            league_standings_impl::compute_games_behind_step(list);
            for (size_t n = 0; n < list.size(); ++n)
                list[n].record->pos = list[n].record->gb > 0.0 ? static_cast<int16_t>(n + 1) : 1;
        }
    }
}
