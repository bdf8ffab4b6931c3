#pragma once
// A league's schedule made from scratch when no schedule file fits: each sub-league a
// balanced round robin of its own, in series of the league's typical length, home and
// away games evened out, laid out from the start date with off days after long runs
// and, in a regular season, an all-star break at mid-season. Spring training uses it
// too (single games). One object serves one generation; it is never stored.
#include <cstdint>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/data_device_client.h"

class LEAGUE;

class SCHEDULE_GENERATOR2 final : public DATA_DEVICE_CLIENT
{
  public:
    // An odd number of games per team is raised by one. The balanced-schedule and
    // interleague flags are accepted and ignored: sub-leagues never meet.
    SCHEDULE_GENERATOR2(int32_t league_id, int32_t games_per_team, const CALENDAR_DATE& start_date,
                        int32_t typical_series_length, bool balanced, bool interleague, int32_t game_type);
    ~SCHEDULE_GENERATOR2();

    // Never stored: both move nothing and succeed.
    bool get_from_data_device(DATA_DEVICE*) override { return true; }
    bool put_to_data_device(DATA_DEVICE*) override { return true; }

    // True when a schedule was made or there was nothing to schedule.
    bool generate_schedule();

    // Games of the generator's type that the team hosts (visits), over the world's list.
    int32_t count_scheduled_home_games(int32_t team_id) const;
    int32_t count_scheduled_away_games(int32_t team_id) const;

    int32_t games_per_team = 0;
    int32_t typical_series_length = 0;
    int32_t schedule_game_type = 0;
    CALENDAR_DATE schedule_start_date;

  private:
    struct ORDERED_TEAM
    {
        int32_t team_id = 0;
        int32_t division = 0;
    };
    struct TEAM_TOTALS
    {
        int32_t team_id = 0;
        int32_t away = 0;
        int32_t home = 0;
    };
    struct PAIRING
    {
        int16_t home = 0; // 1-based team index, 0 no pair
        int16_t away = 0; // 1-based team index, -1 bye
    };

    bool schedule_sub_leagues();
    void schedule_sub_league(int32_t sub_league_index);
    void build_team_order(int32_t sub_league_index);
    void pair_rounds(int32_t rounds);
    std::vector<int32_t> plan_series_lengths() const;
    void lay_out_series(int32_t rounds);
    void count_totals();
    void balance_series_locations();
    void create_games();
    void swap_games_randomly();
    void swap_games_on_same_day();
    void free_work_arrays();
    int32_t slot_index(int32_t team, int32_t slot) const { return team * games_per_team + slot; }
    // Every pair of teams (short of home games, with a surplus) that may trade a home
    // game, in the order both swap passes walk them; visit answers the new diff.
    template <typename VISIT>
    void for_each_unbalanced_pair(VISIT visit);
    void exchange_home(int32_t short_team, int32_t surplus_team);

    LEAGUE* league = nullptr;
    int32_t n = 0;
    std::vector<ORDERED_TEAM> team_order;
    std::vector<TEAM_TOTALS> team_totals;
    std::vector<int16_t> series_opponent; // n x games_per_team, -2 empty
    std::vector<int16_t> series_length;   // n x games_per_team, -1 empty
    std::vector<uint8_t> series_at_home;  // n x games_per_team
    std::vector<int16_t> rotation_ring;   // positions 1..n
    std::vector<std::vector<PAIRING>> pairing_table; // rounds 1..R, pairs 1..ceil(n/2)
};
