#pragma once
// The day step: plays the current date's games, checks the day may end, logs the date
// for the crash check, moves the date on and runs everything that belongs to the new
// day, in a fixed order, with the automatic saves last. Each piece of work goes through
// DAY_STEP_ROUTINES, so the order can be watched (tests install a recording fake); the
// default routines are the real ones.
#include <cstdint>

class COACH;
class HUMAN_MANAGER;
class LEAGUE;
class WORLD;

// The id for which the trading block last worked out its offers; the day step clears it
// so that the offers are made afresh on a new day.
extern int32_t trading_block_offer_key;

class DAY_STEP_ROUTINES
{
  public:
    virtual ~DAY_STEP_ROUTINES() = default;
    // The clubs run by people that play today have a full roster and lineups, or the
    // day stops once with a notice (season/engine/human_roster_check.h).
    virtual bool check_human_rosters(WORLD& world);
    virtual void play_todays_games(WORLD& world, bool show_progress);
    virtual bool check_day_can_start(WORLD& world);
    virtual void prepare_todays_events(WORLD& world);
    virtual void write_last_date_simulated();
    virtual void create_season_almanac(int32_t year);
    // Brings the report site up to date with the day, when the user asked for that.
    virtual void update_report_site();
    virtual void scout_all_players(WORLD& world);
    // The automatic dumps of the month (yearly: of the year) just ended; none by default.
    virtual void run_automatic_dumps(bool yearly, int32_t month, int32_t year);
    virtual void process_todays_events(WORLD& world);
    virtual void update_teams_daily(WORLD& world);
    // The real pass asks for each league's fans' day through update_fan_interest.
    virtual void update_season_states(WORLD& world);
    virtual void update_fan_interest(LEAGUE& league);
    virtual void update_players_daily(WORLD& world);
    virtual void update_coach_daily(COACH& coach);
    virtual void update_manager_age(HUMAN_MANAGER& manager);
    virtual void offer_manager_jobs(WORLD& world);
    virtual void run_daily_computer_managers(WORLD& world);
    virtual void update_all_player_popularity(WORLD& world);
    virtual void update_weekly_league_values(WORLD& world);
    virtual void run_monthly_scouting(WORLD& world);
    virtual void clear_trade_marks();
    virtual void process_waivers(LEAGUE& league);
    virtual void run_daily_signings(LEAGUE& league);
    virtual void fill_staff_vacancies(LEAGUE& league);
    virtual void process_computer_trades(LEAGUE& league);
    virtual void save_game();
    virtual void poll();
};

// The automatic SQL dumps of a month (yearly: of a year) just ended, which the default
// run_automatic_dumps hands on to: none until the data exchange installs its passes at
// start-up; null takes them out again.
typedef void (*AUTOMATIC_DUMP_HOOK)(bool yearly, int32_t month, int32_t year);
void install_automatic_dump_hook(AUTOMATIC_DUMP_HOOK hook);

// What the pages forget when a new day starts (the shopped player): nothing until the
// pages install theirs at start-up; null restores the silent default.
typedef void (*DAY_STEP_PAGE_RESET)();
void install_day_step_page_reset(DAY_STEP_PAGE_RESET reset);

// The installed routines (never null).
DAY_STEP_ROUTINES& day_step_routines();
// Installs routines (null restores the real ones); answers the ones installed before.
DAY_STEP_ROUTINES* install_day_step_routines(DAY_STEP_ROUTINES* routines);
