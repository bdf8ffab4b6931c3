#pragma once
// A day step that only moves the calendar: every routine of the day does nothing and
// every day may start. Tests and benchmarks derive from it and keep the few routines
// whose effect they script or count.
#include <cstdint>

#include "season/engine/world_day_step.h"

class IDLE_DAY_STEP : public DAY_STEP_ROUTINES
{
  public:
    void play_todays_games(WORLD&, bool) override {}
    bool check_day_can_start(WORLD&) override { return true; }
    void prepare_todays_events(WORLD&) override {}
    void write_last_date_simulated() override {}
    void create_season_almanac(int32_t) override {}
    void update_report_site() override {}
    void scout_all_players(WORLD&) override {}
    void run_automatic_dumps(bool, int32_t, int32_t) override {}
    void process_todays_events(WORLD&) override {}
    void update_teams_daily(WORLD&) override {}
    void update_season_states(WORLD&) override {}
    void update_fan_interest(LEAGUE&) override {}
    void update_players_daily(WORLD&) override {}
    void update_coach_daily(COACH&) override {}
    void update_manager_age(HUMAN_MANAGER&) override {}
    void offer_manager_jobs(WORLD&) override {}
    void run_daily_computer_managers(WORLD&) override {}
    void update_all_player_popularity(WORLD&) override {}
    void update_weekly_league_values(WORLD&) override {}
    void run_monthly_scouting(WORLD&) override {}
    void clear_trade_marks() override {}
    void process_waivers(LEAGUE&) override {}
    void run_daily_signings(LEAGUE&) override {}
    void fill_staff_vacancies(LEAGUE&) override {}
    void process_computer_trades(LEAGUE&) override {}
    void save_game() override {}
    void poll() override {}
};
