#pragma once
// A staff member: manager, coach, scout, general manager, doctor or owner. The person
// part plus his contract, component ratings, game-strategy tendencies, roster
// preferences, five job ratings derived from the ratings, his scouting work (current
// task, queue, idle task), his career seasons and the offers made to him.
//
// A coach owns his queued tasks, history seasons and offers.
//
// Stored forms: coaches.dat (whole record, data versions 2 and 3; see coach_storage.cpp)
// and the team file's block of his club fields (coach_team_file.cpp).
#include <cstdint>
#include <vector>

#include "model/people/coach_task.h"
#include "model/people/person.h"
#include "model/teams/game_strategy_fields.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class COACH_CONTRACT;
class DATA_DEVICE;
class SQL_COLUMN_SETTER;
class TEAM;
class TEAM_HISTORY;
struct TEMPLATE_ID_MAPS;

// Newest coaches.dat data version; the writer always writes it.
constexpr int32_t COACH_DATA_VERSION = 3;
// Most queued tasks, history seasons and offers a stored coach may carry; a larger
// count is a damaged file.
constexpr int32_t COACH_MAX_STORED_TASKS = 10000;
constexpr int32_t COACH_MAX_STORED_SEASONS = 1000;
constexpr int32_t COACH_MAX_STORED_OFFERS = 10000;

// What a coach asks of a club: salary per year in the league's money units, and years
// (1..5); both 0 when the league plays without financial rules.
struct COACH_CONTRACT_DEMAND
{
    int32_t salary = 0;
    uint8_t years = 0;
};

// Totals of a coach's seasons (COACH::sum_history_record).
struct COACH_HISTORY_TOTALS
{
    int16_t g = 0;
    int16_t w = 0;
    int16_t l = 0;
    double pct = 0.0;
};

class COACH final : public PERSON
{
  public:
    COACH();
    // Frees the queued tasks, history seasons and offers.
    ~COACH();
    COACH(const COACH&) = delete;
    COACH& operator=(const COACH&) = delete;

    // --- stored forms (coach_storage.cpp, coach_team_file.cpp) ---
    // coaches.dat form under the coaches data version in force (get_data_version).
    // Stop at the first failed field; a count out of bounds fails the read.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    bool get_from_data_device_version(DATA_DEVICE* device, int32_t version);
    // Team-file block. Reading takes the block only when it belongs to the importing
    // club: the coach must be in the club's organisation here, and the block's team and
    // organisation ids must be the club, one of its affiliates or 0. Otherwise, or when
    // the block cannot be read whole, nothing changes and the answer is false.
    bool read_team_file_record(DATA_DEVICE* device, const TEAM* importing_club);
    bool write_team_file_record(DATA_DEVICE* device);
    // The counted task queue of both forms; reading empties the queue first.
    bool read_task_queue(DATA_DEVICE* device);
    bool write_task_queue(DATA_DEVICE* device) const;
    // The same as fields of a record table (the record is a COACH).
    static bool read_task_queue_field(DATA_DEVICE* device, void* record, int32_t version);
    static bool write_task_queue_field(DATA_DEVICE* device, const void* record, int32_t version);

    // One row of the SQL dump's coaches table; false (with an error box) without a table.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table);

    // --- job ratings and history (coach.cpp) ---
    void update_job_ratings();
    // 0 .. 10 from his managing seasons.
    int32_t get_track_record() const;
    // His season with the club in the year, searched from the newest. Missing and
    // asked to create: a new season linked to the club's league, sub-league and
    // division (when the club exists) is appended, and a year he had no season in
    // yet adds a year of experience. Null when missing and not asked to create.
    TEAM_HISTORY* find_or_add_history(int32_t team_id, int32_t year, bool create);
    // League 0: every season.
    void sum_history_record(COACH_HISTORY_TOTALS* totals, int32_t league_id) const;
    bool has_history_in_league(int32_t league_id) const;
    int32_t get_first_year_in_league(int32_t league_id) const;
    int32_t get_last_year_in_league(int32_t league_id) const;
    int32_t count_seasons_in_league(int32_t league_id) const;
    // The first offer made by that organisation, or null.
    COACH_CONTRACT* find_contract_offer(int32_t team_id) const;
    // Frees the queued tasks; queue_position 0.
    void clear_task_queue();
    // Appends a queued task of the kind and target with the days it needs, reporting
    // when it ends; null when the queue is full.
    COACH_TASK* add_scouting_task(int32_t kind, int32_t target_id);
    void free_contract_offers();
    // Rewrites the ids he holds through a world template's maps.
    void remap_ids(const TEMPLATE_ID_MAPS& maps);

    // --- daily routine, offers and scouting tasks (coach_routine.cpp) ---
    // Once a day: age and job ratings, quick reports, the task queue, the next
    // opponent, the current task's progress, growth on the job and his offers.
    void do_daily_update();
    // Makes the next queued task, or the idle task, the current one.
    void start_next_task();
    // The sentence the pages show about a busy scout; " " when he is not busy.
    KWEL_STRING get_task_description() const;
    // 0..100: how much the club appeals to him.
    int32_t get_team_attractiveness(int32_t club_id) const;
    bool would_talk_to_team(int32_t club_id) const;
    // What he asks of the club; both 0 without financial rules or without the club.
    COACH_CONTRACT_DEMAND get_contract_demand(int32_t club_id, bool keep_salary) const;
    // Kind 0: the best answered, acceptable offer; kind 1: unanswered ones count too.
    COACH_CONTRACT* get_best_contract_offer(int32_t kind) const;
    // Answers today's offers; may sign an extension or join a club.
    void handle_contract_offers();
    // Sets each offer's ranking value (after loading).
    void rank_contract_offers();

    // --- fields, in declaration order ---
    int32_t contract_salary = 0;
    uint8_t contract_years = 0;
    int32_t contract_extension_salary = 0;
    uint8_t contract_extension_years = 0;
    int16_t scout_amateur = 0;
    int16_t scout_major = 0;
    int16_t scout_minor = 0;
    int16_t scout_international = 0;
    int16_t scout_amateur_preference = 0; // "Projection"
    int16_t teach_hitting = 0;
    int16_t teach_pitching = 0;
    int16_t teach_fielding = 0;
    int16_t handle_veterans = 0;
    int16_t handle_rookies = 0;
    int16_t handle_players = 0;
    int16_t strategy_knowledge = 0;
    int16_t heal_legs = 0;
    int16_t heal_arms = 0;
    int16_t heal_back = 0;
    int16_t heal_other = 0;
    int16_t heal_rest = 0; // "Fatigue Recovery"
    int16_t coach_extra1 = 0;
    int16_t coach_extra2 = 0;
    // Game-strategy tendencies.
    GAME_STRATEGY_FIELDS(GAME_STRATEGY_DECLARE_FIELD)
    uint8_t num_pitchers = 0;
    uint8_t num_hitters = 0;
    // "Overall Roster Strategy".
    int32_t favor_speed_to_power = 0;
    int32_t favor_avg_to_obp = 0;
    int32_t favor_defense_to_offense = 0;
    int32_t favor_pitching_to_hitting = 0;
    int32_t favor_veterans_to_prospects = 0;
    // Job ratings (update_job_ratings).
    uint8_t manager_value = 0;
    uint8_t pitching_coach_value = 0;
    uint8_t hitting_coach_value = 0;
    uint8_t scout_value = 0;
    uint8_t doctor_value = 0;
    COACH_TASK current_task;
    COACH_TASK idle_task; // "Task if Idle"
    uint8_t scout_next_opponent = 1;
    uint8_t send_opponent_report = 1;
    uint8_t cycle_task_queue = 1; // "Cycle Tasklist"
    int16_t queue_position = 0;
    PTRARRAY task_queue{10};      // COACH_TASK*, owned ("Task List")
    PTRARRAY history{10};         // TEAM_HISTORY*, owned: one season per club and year
    PTRARRAY contract_offers{10}; // COACH_CONTRACT*, owned: open offers
    uint8_t position = 0;   // COACH_OCCUPATION: preferred role
    // Years of experience: the coach's own count ("Years Experience"), not the
    // person's int16 experience.
    uint8_t experience = 0;
    uint8_t occupation = 0; // STAFF_JOB held on his club's staff
    int32_t decision_seed1 = 0;
    int32_t decision_seed2 = 0;
    int32_t former_player_id = 0;
    int16_t quick_left = 0; // quick reports he may still make today
    // Memory only: the first of his seasons handed out for writing (find_or_add_history)
    // or read anew (a load) since the coaches' day last kept what his track record reads
    // of them (TRACK_RECORD_DAY); the seasons before it are as that day read them.
    // INT32_MAX: none since. Mutable: the track record, asked of a const coach, keeps it.
    mutable int32_t first_season_handed_out = 0;

  private:
    // The team-file block read without the ownership check.
    bool read_team_file_fields(DATA_DEVICE* device);
    // What his track record reads of one season and of its club.
    struct TRACK_SEASON
    {
        double pct = 0.0;
        double level_factor = 1.0;
        uint8_t won_playoffs = 0;
        uint8_t made_playoffs = 0;
        uint8_t fired = 0;
        uint8_t position_in_division = 0;
        bool listed = false; // a season in the list's slot
        bool has_club = false;
        bool operator==(const TRACK_SEASON&) const = default;
    };
    // The track record as a coaches' day last worked it out, and what it read of each
    // season, of his list of seasons as it then was, under the clubs' levels' generation.
    struct TRACK_RECORD_MEMO
    {
        void* const* seasons = nullptr;
        int32_t count = 0;
        uint32_t levels_generation = 0; // 0: none kept
        int32_t value = 0;
        std::vector<TRACK_SEASON> read;
    };
    mutable TRACK_RECORD_MEMO track_record_memo;
    static TRACK_SEASON read_track_season(const TEAM_HISTORY* season);
    static double add_track_season(double points, const TRACK_SEASON& season);
    static int32_t get_track_band(double points, int32_t seasons);
};
