// The recurring passes over the organisations, their staff and the idle human managers:
// the daily team pass, the job offers, the weekly value scales, the monthly scouting, the
// daily staff vacancies of a league and the yearly bundle run when the offseason starts.
// Each pass only decides who takes part and in which order; the teams, staff and
// managers do the work.
#include "season/engine/organisation_routines.h"

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "season/engine/era_file_hooks.h"
#include "season/engine/league_player_values.h"
#include "season/engine/league_report_hooks.h"
#include "season/news/manager_career_news.h"
#include "util/baseball_code_texts.h"
#include "util/random_numbers.h"

namespace organisation_routines_impl
{
constexpr uint8_t STATE_SPRING_TRAINING = 1;
constexpr uint8_t STATE_REGULAR_SEASON = 2;
// From this reputation level on only top-level organisations offer a manager a job.
constexpr int32_t TOP_LEVEL_ONLY_REPUTATION = 7;

bool is_live(const LEAGUE* league)
{
    return league != nullptr && !league->deleted;
}

bool may_offer_job(const HUMAN_MANAGER& manager)
{
    return !manager.is_deleted() && !manager.retired && !manager.is_commissioner() && manager.team_id == 0;
}

// The free coaches the last staff pass left, and when and from what.
struct KEPT_FREE_COACHES
{
    bool held = false;
    uint64_t database_serial = 0;
    int32_t day = 0;
    FREE_COACH_SOURCES sources;
    void* const* coach_slots = nullptr;
    std::vector<void*> coaches;
};

KEPT_FREE_COACHES& kept_free_coaches()
{
    static KEPT_FREE_COACHES kept;
    return kept;
}

int32_t day_of(const WORLD& world)
{
    return world.date.get_year() * 10000 + world.date.get_month() * 100 + world.date.get_day();
}

// Keeps, in order, the listed coaches who still pass get_free_agent_coaches's test.
void keep_still_free(PTRARRAY& list)
{
    int32_t kept = 0;
    for (int32_t i = 0; i < list.count; ++i)
        if (const COACH* coach = static_cast<const COACH*>(list.items[i]);
            coach != nullptr && !coach->retired && !coach->deleted && coach->free_agent)
            list.items[kept++] = list.items[i];
    list.count = kept;
}

// The league's list as the last pass left it, less those no longer free; false (nothing
// done) when a coach may have become free since, or the last pass was another day's or
// another game's.
bool take_kept_free_coaches(LEAGUE& league)
{
    const KEPT_FREE_COACHES& kept = kept_free_coaches();
    if (!kept.held || kept.database_serial != db->instance_serial || kept.day != day_of(*db->world) ||
        kept.sources != get_free_coach_sources(*db) || kept.coach_slots != db->coaches.items)
        return false;
    PTRARRAY& list = league.free_agent_coaches;
    list.clear();
    for (void* coach : kept.coaches)
        list.add(coach);
    keep_still_free(list);
    return true;
}

void keep_free_coaches(const LEAGUE& league)
{
    KEPT_FREE_COACHES& kept = kept_free_coaches();
    kept.held = true;
    kept.database_serial = db->instance_serial;
    kept.day = day_of(*db->world);
    kept.sources = get_free_coach_sources(*db);
    kept.coach_slots = db->coaches.items;
    kept.coaches.assign(league.free_agent_coaches.items,
                        league.free_agent_coaches.items + league.free_agent_coaches.count);
}
} // namespace organisation_routines_impl

void WORLD::update_teams_daily()
{
    using namespace organisation_routines_impl;
    PTRARRAY teams(32);
    for (int32_t l = 0; l < leagues.count; ++l)
    {
        const LEAGUE* league = static_cast<const LEAGUE*>(leagues.items[l]);
        if (!is_live(league))
            continue;
        league->get_teams(&teams);
        for (int32_t i = 0; i < teams.count; ++i)
        {
            TEAM* team = static_cast<TEAM*>(teams.items[i]);
            team->players_received_text.clear();
            team->players_lost_text.clear();
            // Counts service time for a top-level organisation only.
            team->update_roster_status_daily();
            team->pending_transactions_logged = 0;
            if (team->parent_team_id == 0 && league->rules_dfa_period_length != 0)
                team->release_expired_designations();
        }
    }
}

void offer_manager_jobs(WORLD& world, MANAGER_JOB_DECISION would_offer)
{
    using namespace organisation_routines_impl;
    if (world.online_league_mode != 0 || db == nullptr || would_offer == nullptr)
        return;
    PTRARRAY teams(32);
    for (int32_t m = 0; m < db->human_managers.count; ++m)
    {
        HUMAN_MANAGER* manager = static_cast<HUMAN_MANAGER*>(db->human_managers.items[m]);
        if (manager == nullptr || !may_offer_job(*manager))
            continue;
        const bool affiliates_ask = manager->get_reputation() < TOP_LEVEL_ONLY_REPUTATION;
        for (int32_t l = 0; l < world.leagues.count; ++l)
        {
            const LEAGUE* league = static_cast<const LEAGUE*>(world.leagues.items[l]);
            // Amateur leagues offer no jobs.
            if (!is_live(league) || league->feeder_league_id != 0)
                continue;
            league->get_teams(&teams);
            for (int32_t i = 0; i < teams.count; ++i)
            {
                TEAM* team = static_cast<TEAM*>(teams.items[i]);
                if (team->parent_team_id != 0 && !affiliates_ask)
                    continue;
                if (manager->had_recent_job_offer(team->team_id) || !would_offer(team, manager))
                    continue;
                manager->record_job_offer(team->team_id);
                ::post_job_offer_message(manager, team);
            }
        }
    }
}

void WORLD::offer_manager_jobs()
{
    ::offer_manager_jobs(*this, [](TEAM* team, HUMAN_MANAGER* manager) { return team->would_offer_manager_job(manager); });
}

void WORLD::update_weekly_league_values()
{
    using namespace organisation_routines_impl;
    // Neither a scale nor the rankings page moves a player between leagues, so one walk
    // of the active players finds every league's.
    LEAGUE_VALUES_ROUND round(db);
    for (int32_t l = 0; l < leagues.count; ++l)
    {
        LEAGUE* league = static_cast<LEAGUE*>(leagues.items[l]);
        if (!is_live(league) ||
            (league->league_state != STATE_SPRING_TRAINING && league->league_state != STATE_REGULAR_SEASON))
            continue;
        round.compute(*league);
        // The week's ranks are stored, so the page shows next week's movement.
        league_report_hooks().make_league_team_power_rankings_page(league->league_id, true);
    }
}

void WORLD::run_monthly_scouting()
{
    using namespace organisation_routines_impl;
    if (date.get_month() % 2 == 0)
    {
        PTRARRAY teams(32);
        for (int32_t l = 0; l < leagues.count; ++l)
        {
            const LEAGUE* league = static_cast<const LEAGUE*>(leagues.items[l]);
            if (!is_live(league) || league->league_state != STATE_REGULAR_SEASON)
                continue;
            league->get_teams(&teams);
            for (int32_t i = 0; i < teams.count; ++i)
                if (TEAM* team = static_cast<TEAM*>(teams.items[i]); team->human_team != 0)
                    team->scout_all_players();
        }
    }
    if (db == nullptr)
        return;
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(db->active_players.items[i]);
        if (player != nullptr && !player->is_deleted() && !player->retired)
            player->calculate_expectation();
    }
}

void LEAGUE::fill_staff_vacancies()
{
    using namespace organisation_routines_impl;
    if (db == nullptr || db->world == nullptr)
        return;
    if (db->world->complete_scouting_system == 0 && db->world->complete_coaching_system == 0)
        return;
    if (!take_kept_free_coaches(*this))
        get_free_agent_coaches(&free_agent_coaches);
    const FREE_COACH_SOURCES before = get_free_coach_sources(*db);
    PTRARRAY teams(32);
    get_teams(&teams);
    // Random order, so that no club always has the first pick of the free staff.
    while (teams.count > 0)
    {
        const int32_t pick = get_random_number(teams.count) - 1;
        TEAM* team = static_cast<TEAM*>(teams.items[pick]);
        teams.remove_at(pick);
        team->make_staff_firing_decisions();
        team->fill_staff_vacancies();
    }
    // Those just hired leave the list.
    update_free_agent_coaches(*this, before);
    keep_free_coaches(*this);
}

FREE_COACH_SOURCES get_free_coach_sources(const DATABASE& database)
{
    return FREE_COACH_SOURCES{PERSON::free_agency_returns, database.coach_additions, database.coaches.count};
}

void update_free_agent_coaches(LEAGUE& league, const FREE_COACH_SOURCES& before)
{
    if (db == nullptr || get_free_coach_sources(*db) != before)
    {
        league.get_free_agent_coaches(&league.free_agent_coaches);
        return;
    }
    organisation_routines_impl::keep_still_free(league.free_agent_coaches);
}

void reset_kept_free_coaches()
{
    organisation_routines_impl::kept_free_coaches() = organisation_routines_impl::KEPT_FREE_COACHES{};
}

void LEAGUE::score_human_manager_seasons()
{
    // Every club of the structure closes its season (a removed club, or one of another
    // league still listed, is passed over).
    PTRARRAY teams(32);
    get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        if (team->league_id == league_id && team->deleted == 0)
            team->record_season_history();
    }
}

void LEAGUE::renew_all_staff_contracts()
{
    PTRARRAY teams(32);
    get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        // A club of a removed league keeps its place in the structure but is flagged.
        if (team->league_id == league_id && team->deleted == 0)
            team->renew_staff_contracts();
    }
}

void LEAGUE::run_yearly_organisation_routines()
{
    // A league following real seasons closes its books under the year's money rules and
    // then takes the year's attendance too.
    const bool real_money = rules_financials && rules_import_financials;
    if (real_money)
        era_file_hooks().import_historical_financials(*this, false);
    close_season_finances();
    if (real_money)
        era_file_hooks().import_historical_financials(*this, true);
    score_human_manager_seasons();
    process_retirements();
    process_coach_retirements();
    renew_all_staff_contracts();
    // Without free agency no filing event renews the contracts, so it happens now.
    if (rules_fa_minimum_years == 0 && rules_financials && parent_league_id == 0)
        renew_contracts();
}
