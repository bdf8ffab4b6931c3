// The league calendar events of a new date.
#include <string>

#include "model/database/database.h"
#include "model/database/game_result.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_opening_day_roster.h"
#include "model/world/league.h"
#include "model/world/league_award_candidates.h"
#include "model/world/league_event.h"
#include "model/world/league_news_hooks.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"
#include "season/engine/allstar_game.h"
#include "season/engine/draft_season_hooks.h"
#include "season/engine/era_file_hooks.h"
#include "season/engine/era_step.h"
#include "season/engine/season_calendar.h"
#include "season/engine/world_day_checks.h"
#include "util/txt_file_cache.h"

namespace world_day_events_impl
{
constexpr uint8_t STATE_PRESEASON = 0;
constexpr uint8_t STATE_SPRING_TRAINING = 1;
constexpr uint8_t STATE_SEASON = 2;
constexpr uint8_t STATE_OFFSEASON = 4;
// Events of the types up to this one post the league's mail and news.
constexpr int32_t LAST_EVENT_WITH_MAIL = 19;
// Every player of a club reports to spring training this rusty.
constexpr int16_t SPRING_RUST = 25;

void next_year(CALENDAR_DATE& date)
{
    set_year_keeping_day(date, static_cast<int16_t>(date.get_year() + 1));
}

// A league named after its season ("Major League 2008") takes the new season's year, or
// its pages and news go on speaking of 2008 through 2009. Other names stay as given.
void carry_year_in_name(LEAGUE& league, int32_t old_year, int32_t new_year)
{
    const std::string name = league.name.c_str();
    const std::string old_text = std::to_string(old_year);
    if (old_year <= 0 || old_year == new_year || name.size() <= old_text.size() + 1)
        return;
    const size_t at = name.size() - old_text.size();
    if (name.compare(at, std::string::npos, old_text) == 0 && name[at - 1] == ' ')
        league.name = (name.substr(0, at) + std::to_string(new_year)).c_str();
}

void start_preseason(const WORLD& world, LEAGUE& league)
{
    ++league.historical_year;
    league.contracts_processed = 0;
    league.clear_allstar_rosters();
    run_league_era_step(world, league);
    league.start_new_season();
    league.league_state = STATE_PRESEASON;
    carry_year_in_name(league, league.season_year, world.date.get_year());
    league.season_year = world.date.get_year();
    if (league.rules_historical_import_rookies && !league.rules_amateur_draft)
        era_file_hooks().import_historical_rookies(league);
    // A date already set for the coming season in the offseason (the game setup's
    // rules, a league file) is the user's: only a date the last season used moves on.
    for (CALENDAR_DATE* date : {&league.roster_expand_date, &league.trade_deadline_date, &league.draft_date})
        if (date->is_before(world.date))
            next_year(*date);
    league.alter_schedule(true);
    create_season_events(league, false, false);
    run_computer_managers(true);
}

void start_spring_training(const WORLD& world, LEAGUE& league)
{
    league.set_scouting_budgets();
    league.create_spring_training_schedule();
    league.league_state = STATE_SPRING_TRAINING;
    league.rosters_expanded = true;
    league.season_year = world.date.get_year();
    PTRARRAY teams(32);
    league.get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        for (int32_t r = 0; r < team->game_results.count; ++r)
            delete static_cast<GAME_RESULT*>(team->game_results.items[r]);
        team->game_results.clear();
        team->build_organization_player_list();
        for (int32_t p = 0; p < team->player_list.count; ++p)
            if (PLAYER* player = static_cast<PLAYER*>(team->player_list.items[p]))
                player->rust = SPRING_RUST;
    }
    league.rescout_human_teams();
    run_computer_managers(true);
}

void open_regular_season(const WORLD& world, LEAGUE& league)
{
    league.rosters_expanded = false;
    league.trading_deadline = false;
    league.season_year = world.date.get_year();
    // Without spring training the scouting budgets are set here.
    if (!league.rules_spring_training)
        league.set_scouting_budgets();
    league.rescout_human_teams();
    run_computer_managers(true);
    PTRARRAY teams(32);
    league.get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
        static_cast<TEAM*>(teams.items[i])->pitching_staff.next_starter = 1;
    league.league_state = STATE_SEASON;
    league.set_owner_expectations();
    run_computer_managers(true);
    // A club still short of its active roster has nobody left to call up (injuries in a
    // small organisation): it opens with the players it signs for the places open.
    for (int32_t i = 0; i < teams.count; ++i)
        if (TEAM* team = static_cast<TEAM*>(teams.items[i]); complete_short_active_roster(*team))
            team->run_computer_manager(true, false);
    if (league.parent_league_id == 0)
        league.rank_prospects();
    // The league's own list of free agents is refreshed for the clubs' first signings.
    league.get_eligible_free_agents(nullptr);
    for (int32_t i = 0; i < league.free_agents.count; ++i)
        static_cast<PLAYER*>(league.free_agents.items[i])->get_ability_class();
}

// The new free agents of the offseason, by the kind of league; an amateur league that
// also qualifies as a top-level league without a draft creates two batches.
void create_end_of_season_free_agents(const WORLD& world, LEAGUE& league)
{
    constexpr int16_t LAST_HISTORICAL_ROOKIE_YEAR = 2007;
    const bool imports_rookies =
        league.rules_historical_import_rookies && league.historical_year <= LAST_HISTORICAL_ROOKIE_YEAR;
    if (league.parent_league_id == 0 && !league.rules_amateur_draft && !imports_rookies)
        league.create_free_agents();
    if (league.feeder_league_id != 0)
        league.create_free_agents();
    if (league.parent_league_id != 0 && league.feeder_league_id == 0)
    {
        // A minor league below a historical league that takes its rookies from history
        // gets fictional free agents to fill its rosters, unless that league lets its
        // minor rosters stay incomplete.
        const LEAGUE* parent = nullptr;
        for (int32_t i = 0; i < world.leagues.count && parent == nullptr; ++i)
            if (const LEAGUE* other = static_cast<const LEAGUE*>(world.leagues.items[i]);
                other != nullptr && other->league_id == league.parent_league_id)
                parent = other;
        if (parent != nullptr && parent->historical_league && parent->rules_historical_import_rookies &&
            !parent->rules_allow_ghost_players)
            league.create_free_agents();
    }
    if (league.parent_league_id != 0)
        league.release_minor_league_free_agents();
}

void start_offseason(const WORLD& world, LEAGUE& league)
{
    league.league_state = STATE_OFFSEASON;
    league.rosters_expanded = false;
    league.trading_deadline = false;
    league.awards_given = false;
    league.close_season();
    league.run_yearly_organisation_routines();
    // A historical league takes its real changes (and may stop being historical), then
    // next year's parks and its ratings from the real statistics; the import's own
    // options say whether each applies.
    if (league.historical_league)
        era_file_hooks().apply_historical_season_changes(league);
    if (league.historical_league)
    {
        era_file_hooks().import_ballparks(league, league.season_year + 1);
        era_file_hooks().recalculate_ratings_from_stats(league, true);
    }
    league.scout_league_players();
    league.rescout_human_teams();
    create_end_of_season_free_agents(world, league);
}

void process_event(const WORLD& world, LEAGUE_EVENT& event, LEAGUE& league)
{
    switch (event.type)
    {
    case LEAGUE_EVENT_INAUGURAL_DRAFT:
        start_inaugural_draft(league);
        break;
    case LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT:
        start_first_year_player_draft(league);
        break;
    case LEAGUE_EVENT_DRAFT_POOL_PUBLISHED:
        // The pool is made with next season's creation modifiers.
        if (league.rules_import_creation_modifiers)
            era_file_hooks().import_historical_creation_modifiers(league, true);
        publish_draft_pool(league);
        break;
    case LEAGUE_EVENT_RULE_5_DRAFT:
        league.rule_5_draft.league_id = league.league_id;
        league.rule_5_draft.set_up_order_by_record();
        league.rule_5_draft.started = 0;
        league.rule_5_draft.finished = 0;
        league.show_draft_pool = true;
        break;
    case LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS:
        settle_protection_lists(league, event);
        break;
    case LEAGUE_EVENT_ROSTER_EXPANSION:
        league.rosters_expanded = true;
        run_computer_managers(true);
        break;
    case LEAGUE_EVENT_PRESEASON:
        start_preseason(world, league);
        break;
    case LEAGUE_EVENT_SPRING_TRAINING:
        start_spring_training(world, league);
        break;
    case LEAGUE_EVENT_REGULAR_SEASON_BEGINS:
        open_regular_season(world, league);
        break;
    case LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED:
        select_allstars(league, true);
        next_year(league.allstar_date);
        break;
    case LEAGUE_EVENT_OFFSEASON:
        start_offseason(world, league);
        break;
    case LEAGUE_EVENT_FREE_AGENCY_FILING:
        league.renew_contracts();
        break;
    case LEAGUE_EVENT_WINTER_MEETINGS_START:
        league.winter_meetings = true;
        break;
    case LEAGUE_EVENT_BATTER_OF_THE_MONTH:
        league.select_batter_of_the_month();
        break;
    case LEAGUE_EVENT_PITCHER_OF_THE_MONTH:
        league.select_pitcher_of_the_month();
        break;
    case LEAGUE_EVENT_ROOKIE_OF_THE_MONTH:
        league.select_rookie_of_the_month();
        break;
    case LEAGUE_EVENT_PLAYER_OF_THE_WEEK:
        league.select_player_of_the_week();
        break;
    default:
        break;
    }
}
} // namespace world_day_events_impl

void WORLD::process_todays_events()
{
    using namespace world_day_events_impl;
    if (db == nullptr)
        return;
    // The day's week and month awards share one list of each league's players; every
    // other event may move players, so the lists are forgotten before it.
    AWARD_CANDIDATE_LISTS award_candidates;
    // By index, re-reading the count: a new calendar may take deleted slots or append.
    for (int32_t i = 0; i < events.count; ++i)
    {
        LEAGUE_EVENT* event = static_cast<LEAGUE_EVENT*>(events.items[i]);
        LEAGUE* league = get_league_of_todays_event(*this, event);
        if (league == nullptr)
            continue;
        // Read first: a new calendar may put another event into this one's slot.
        const int32_t type = event->type;
        if (type != LEAGUE_EVENT_PLAYER_OF_THE_WEEK && type != LEAGUE_EVENT_BATTER_OF_THE_MONTH &&
            type != LEAGUE_EVENT_PITCHER_OF_THE_MONTH && type != LEAGUE_EVENT_ROOKIE_OF_THE_MONTH)
            AWARD_CANDIDATE_LISTS::forget();
        process_event(*this, *event, *league);
        // The playoffs' start posts its own when the day's pass starts them.
        if (type <= LAST_EVENT_WITH_MAIL && type != LEAGUE_EVENT_PLAYOFFS_BEGIN)
            league_news_hooks().post_league_event_message(type, league);
    }
}
