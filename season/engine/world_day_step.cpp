#include "season/engine/world_day_step.h"

#include <cmath>
#include <optional>
#include <string>

#include "model/database/database.h"
#include "model/database/working_coach_list.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/track_record_day.h"
#include "model/teams/team.h"
#include "model/teams/team_judged_values.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/platform_poll.h"
#include "season/engine/human_roster_check.h"
#include "sim/engine/game_driver.h"
#include "text/template_cache.h"
#include "util/date_texts.h"
#include "util/kept_game_file.h"
#include "util/number_texts.h"
#include "util/pending_alert.h"
#include "util/season_almanac.h"
#include "util/vocabulary_texts.h"

int32_t trading_block_offer_key = 0;

namespace world_day_step_impl
{
// The world's auto-save setting.
constexpr uint8_t SAVE_YEARLY = 1, SAVE_MONTHLY = 2, SAVE_WEEKLY = 3, SAVE_DAILY = 4;
constexpr int32_t MONDAY = 2, TUESDAY = 3;
// LEAGUE_STATE values the progress line tells apart.
constexpr int32_t PRESEASON = 0, SPRING = 1, REGULAR_SEASON = 2, PLAYOFFS = 3, OFFSEASON = 4;
constexpr int32_t SPRING_TRAINING_GAMES = 2;

DAY_STEP_ROUTINES real_routines;
DAY_STEP_ROUTINES* installed = &real_routines;
DAY_STEP_PAGE_RESET page_reset = nullptr;
AUTOMATIC_DUMP_HOOK automatic_dumps = nullptr;

bool is_on_date(const SCHEDULED_GAME& game, const CALENDAR_DATE& date)
{
    return game.day == date.get_day() && game.month == date.get_month() && game.year == date.get_year();
}

bool is_open_today(const SCHEDULED_GAME* game, const CALENDAR_DATE& date)
{
    return game != nullptr && !game->played && !game->deleted && is_on_date(*game, date);
}

std::string games_behind_text(double gb)
{
    if (gb == 0.0)
        return "-";
    if (gb == std::floor(gb))
        return std::to_string(static_cast<int32_t>(gb));
    return get_double_string(gb, 1).c_str();
}

std::string record_text(const TEAM& team, const TEAM_RECORD& record)
{
    return std::string(" - ") + team.name.c_str() + ": " + std::to_string(record.w) + "-" + std::to_string(record.l) +
           ", " + get_double_string(record.pct, 3).c_str();
}

// The date, then the state of the user's club: the season's phase, or its record.
std::string progress_line(const WORLD& world)
{
    std::string line = get_date_string(world.date, DATE_FORMAT_MDY_DIGITS).c_str();
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    const TEAM* team = manager != nullptr && manager->team_id != 0 ? db->get_team(manager->team_id) : nullptr;
    if (team == nullptr)
        return line;
    const LEAGUE* league = db->get_league(team->league_id);
    const int32_t state = league != nullptr ? league->league_state : -1;
    switch (state)
    {
    case OFFSEASON: return line + " - Offseason";
    case PRESEASON: return line + " - Preseason";
    case PLAYOFFS: return line + " - Playoffs";
    case SPRING:
    {
        TEAM_RECORD spring;
        team->compute_record_split(&spring, SPRING_TRAINING_GAMES, 0, 0);
        return line + " - Spring: " + record_text(*team, spring);
    }
    default:
        return line + record_text(*team, team->record) + ", " + games_behind_text(team->record.gb) + " GB, " +
               get_ordinal_number_string(team->record.pos).c_str();
    }
}
} // namespace world_day_step_impl

DAY_STEP_ROUTINES& day_step_routines()
{
    return *world_day_step_impl::installed;
}

void install_automatic_dump_hook(AUTOMATIC_DUMP_HOOK hook)
{
    world_day_step_impl::automatic_dumps = hook;
}

void install_day_step_page_reset(DAY_STEP_PAGE_RESET reset)
{
    world_day_step_impl::page_reset = reset;
}

DAY_STEP_ROUTINES* install_day_step_routines(DAY_STEP_ROUTINES* routines)
{
    using world_day_step_impl::installed;
    using world_day_step_impl::real_routines;
    DAY_STEP_ROUTINES* before = installed == &real_routines ? nullptr : installed;
    installed = routines != nullptr ? routines : &real_routines;
    return before;
}

bool DAY_STEP_ROUTINES::check_human_rosters(WORLD& world)
{
    // The day's games are the engine's: it fills a hurt regular's place itself.
    return check_human_rosters_before_games(world, GAME_PLAYED_BY::ENGINE);
}

void DAY_STEP_ROUTINES::play_todays_games(WORLD& world, bool show_progress)
{
    world.play_todays_games(show_progress);
}

bool DAY_STEP_ROUTINES::check_day_can_start(WORLD& world)
{
    return world.check_day_can_start();
}

void DAY_STEP_ROUTINES::prepare_todays_events(WORLD& world)
{
    world.prepare_todays_events();
}

void DAY_STEP_ROUTINES::write_last_date_simulated()
{
    ::write_last_date_simulated();
}

void DAY_STEP_ROUTINES::create_season_almanac(int32_t year)
{
    ::create_season_almanac(year);
}

void DAY_STEP_ROUTINES::update_report_site()
{
    report_set_hooks().update_site_after_day();
}

void DAY_STEP_ROUTINES::scout_all_players(WORLD& world)
{
    world.scout_all_players();
}

void DAY_STEP_ROUTINES::run_automatic_dumps(bool yearly, int32_t month, int32_t year)
{
    if (world_day_step_impl::automatic_dumps != nullptr)
        world_day_step_impl::automatic_dumps(yearly, month, year);
}

void DAY_STEP_ROUTINES::process_todays_events(WORLD& world)
{
    world.process_todays_events();
}

void DAY_STEP_ROUTINES::update_teams_daily(WORLD& world)
{
    world.update_teams_daily();
}

void DAY_STEP_ROUTINES::update_fan_interest(LEAGUE& league)
{
    league.update_fan_interest();
}

void DAY_STEP_ROUTINES::offer_manager_jobs(WORLD& world)
{
    world.offer_manager_jobs();
}

void DAY_STEP_ROUTINES::update_weekly_league_values(WORLD& world)
{
    world.update_weekly_league_values();
}

void DAY_STEP_ROUTINES::run_monthly_scouting(WORLD& world)
{
    world.run_monthly_scouting();
}

void DAY_STEP_ROUTINES::fill_staff_vacancies(LEAGUE& league)
{
    league.fill_staff_vacancies();
}

void DAY_STEP_ROUTINES::update_players_daily(WORLD& world)
{
    world.update_players_daily();
}

void DAY_STEP_ROUTINES::update_coach_daily(COACH& coach)
{
    coach.do_daily_update();
}

void DAY_STEP_ROUTINES::update_manager_age(HUMAN_MANAGER& manager)
{
    manager.update_age();
}

void DAY_STEP_ROUTINES::run_daily_computer_managers(WORLD& world)
{
    world.run_daily_computer_managers();
}

void DAY_STEP_ROUTINES::update_all_player_popularity(WORLD& world)
{
    // Every player of the open game, whatever his league: any league will do to ask.
    for (int32_t i = 0; i < world.leagues.count; ++i)
        if (const LEAGUE* league = static_cast<const LEAGUE*>(world.leagues.items[i]); league != nullptr)
        {
            league->update_all_player_popularity();
            return;
        }
}

void DAY_STEP_ROUTINES::clear_trade_marks()
{
    if (db != nullptr)
        db->clear_trade_marks();
}

void DAY_STEP_ROUTINES::process_computer_trades(LEAGUE& league)
{
    league.process_computer_trades();
}

void DAY_STEP_ROUTINES::save_game()
{
    // A failed save shows its own error; the day goes on.
    if (db != nullptr)
        db->save_database(false);
}

void DAY_STEP_ROUTINES::poll()
{
    platform_poll();
}

bool WORLD::simulate_day(bool show_progress)
{
    using namespace world_day_step_impl;
    DAY_STEP_ROUTINES& routines = day_step_routines();
    trading_block_offer_key = 0;
    // Each day starts from the active list a save and reopening would give, so that a
    // game kept open plays as the same game saved and reopened.
    if (db != nullptr)
        db->relist_active_players();
    // Before the day's games: a club run by a person that would take the field short is
    // stopped while its manager can still mend it.
    if (!routines.check_human_rosters(*this))
        return false;
    routines.play_todays_games(*this, show_progress);
    if (!routines.check_day_can_start(*this))
    {
        // The games played have their box scores in the site already, each naming its
        // log: the site shows them now, not after the day the user has yet to settle.
        routines.update_report_site();
        return false;
    }
    routines.prepare_todays_events(*this);
    routines.write_last_date_simulated();
    if (archive_reports_annually && date.get_day() == 31 && date.get_month() == 12)
        routines.create_season_almanac(date.get_year());

    date.add_days(1);
    forget_told_notices();
    if (page_reset != nullptr)
        page_reset();
    const bool first_of_month = date.get_day() == 1;
    const bool new_year = first_of_month && date.get_month() == 1;
    const int32_t weekday = date.get_day_of_week();
    if (first_of_month)
    {
        // The month just ended (December on 1 January, after the year's dump).
        const int32_t month = new_year ? 12 : date.get_month() - 1;
        const int32_t year = new_year ? date.get_year() - 1 : date.get_year();
        if (new_year)
        {
            routines.scout_all_players(*this);
            routines.run_automatic_dumps(true, month, year);
        }
        routines.run_automatic_dumps(false, month, year);
    }

    routines.process_todays_events(*this);
    routines.update_teams_daily(*this);
    routines.update_season_states(*this);
    routines.update_players_daily(*this);
    if (db != nullptr)
    {
        // A veteran's track record reads all his seasons; kept from yesterday while
        // they and the clubs' levels are as they were.
        const TRACK_RECORD_DAY track_records;
        for_each_working_coach_as_they_change(*db, [&](COACH& coach) { routines.update_coach_daily(coach); });
        for (int32_t i = 0; i < db->human_managers.count; ++i)
            if (HUMAN_MANAGER* manager = static_cast<HUMAN_MANAGER*>(db->human_managers.items[i]); manager != nullptr)
                routines.update_manager_age(*manager);
    }
    routines.offer_manager_jobs(*this);
    // The players' day has written today's ratings, ages and statistics parts; from here
    // to the trades nothing writes what a judgement of a player reads (players and
    // coaches joining and a new position are noticed), so a judgement checked once
    // today is not checked again.
    std::optional<STEADY_JUDGEMENT_INPUTS> steady_judgements(std::in_place);
    routines.run_daily_computer_managers(*this);
    if (weekday == MONDAY)
        routines.update_all_player_popularity(*this);
    if (weekday == TUESDAY)
        routines.update_weekly_league_values(*this);
    if (first_of_month)
    {
        routines.run_monthly_scouting(*this);
        if (date.get_month() % 2 == 0)
            routines.clear_trade_marks();
    }
    // Each league's waivers, daily signings and staff vacancies; then, in a second pass,
    // every league's computer trades, so that trades see the day's moves of all leagues.
    for (int32_t i = 0; i < leagues.count; ++i)
    {
        LEAGUE* league = static_cast<LEAGUE*>(leagues.items[i]);
        if (league == nullptr || league->deleted || league->next_draft_type == 1)
            continue;
        routines.process_waivers(*league);
        routines.run_daily_signings(*league);
        routines.fill_staff_vacancies(*league);
    }
    for (int32_t i = 0; i < leagues.count; ++i)
    {
        LEAGUE* league = static_cast<LEAGUE*>(leagues.items[i]);
        if (league != nullptr && !league->deleted && league->next_draft_type != 1)
            routines.process_computer_trades(*league);
    }
    steady_judgements.reset();

    routines.update_report_site();

    // Saves come last, so that a save holds the whole day it names and a game reopened
    // from it never runs that day's events again.
    const bool save = (auto_save == SAVE_DAILY) || (auto_save == SAVE_WEEKLY && weekday == MONDAY) ||
                      (auto_save == SAVE_MONTHLY && first_of_month) || (auto_save == SAVE_YEARLY && new_year);
    if (save)
        routines.save_game();
    routines.poll();
    return true;
}

void WORLD::play_todays_games(bool show_progress)
{
    using namespace world_day_step_impl;
    // Only the progress bar needs the day's count.
    int32_t open_games = 0;
    if (show_progress)
        for (const int32_t i :
             schedule_date_index.get_day(scheduled_games, date.get_year(), date.get_month(), date.get_day()))
            if (is_open_today(static_cast<const SCHEDULED_GAME*>(scheduled_games.items[i]), date))
                ++open_games;
    const int32_t steps = open_games == 0 ? 0 : (open_games < 10 ? 1 : open_games / 10);
    APP_HOOKS& bar = app_hooks();
    if (show_progress)
        bar.show_progress_bar("Simulating (ESC for exit)", progress_line(*this).c_str(), steps, false);

    // Every game's box score asks for its two dozen templates, and each page done asks
    // for their files to be looked at again: the day's games look at them once.
    struct HELD_TEMPLATE_CHECKS
    {
        HELD_TEMPLATE_CHECKS() { hold_template_checks(true); }
        ~HELD_TEMPLATE_CHECKS() { hold_template_checks(false); }
        HELD_TEMPLATE_CHECKS(const HELD_TEMPLATE_CHECKS&) = delete;
        HELD_TEMPLATE_CHECKS& operator=(const HELD_TEMPLATE_CHECKS&) = delete;
    } held_template_checks;
    // Every game keeps its box score and log in the same two folders: the day's games look
    // at each folder once.
    struct HELD_KEPT_FOLDER_LOOKS
    {
        HELD_KEPT_FOLDER_LOOKS() { hold_kept_folder_looks(true); }
        ~HELD_KEPT_FOLDER_LOOKS() { hold_kept_folder_looks(false); }
        HELD_KEPT_FOLDER_LOOKS(const HELD_KEPT_FOLDER_LOOKS&) = delete;
        HELD_KEPT_FOLDER_LOOKS& operator=(const HELD_KEPT_FOLDER_LOOKS&) = delete;
    } held_kept_folder_looks;
    int32_t handled = 0;
    // In list order, the day's games asked of the schedule's index again after each one:
    // a game played may add games to the list, and one put after it on this day is
    // played too.
    for (int32_t next = 0;;)
    {
        int32_t i = -1;
        for (const int32_t at :
             schedule_date_index.get_day(scheduled_games, date.get_year(), date.get_month(), date.get_day()))
            if (at >= next)
            {
                i = at;
                break;
            }
        if (i < 0)
            break;
        next = i + 1;
        SCHEDULED_GAME* game = static_cast<SCHEDULED_GAME*>(scheduled_games.items[i]);
        if (!is_open_today(game, date))
            continue;
        if (show_progress && handled % 10 == 0)
            bar.step_progress_bar();
        ++handled;
        const LEAGUE* league = db != nullptr ? db->get_league(game->league_id) : nullptr;
        if (league == nullptr || league->deleted)
        {
            // A game of a league that is gone never blocks a day.
            game->deleted = 1;
            continue;
        }
        play_scheduled_game(game);
    }
    if (show_progress && steps == 1)
        bar.step_progress_bar();
    for (int32_t i = 0; i < leagues.count; ++i)
        if (LEAGUE* league = static_cast<LEAGUE*>(leagues.items[i]); league != nullptr)
            league->compute_games_behind();
    if (show_progress)
        bar.close_progress_bar();
}
