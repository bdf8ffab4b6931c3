#pragma once
// What a coach is by trade (COACH_OCCUPATION, his `position`) and the job he holds on a
// club's staff (STAFF_JOB, his `occupation`) number the same roles differently; these two
// functions are the one place that translates between them.
#include <cstdint>

typedef uint8_t COACH_OCCUPATION;
constexpr COACH_OCCUPATION OCCUPATION_NONE = 0;
constexpr COACH_OCCUPATION OCCUPATION_MANAGER = 1;
constexpr COACH_OCCUPATION OCCUPATION_BENCH_COACH = 2;
constexpr COACH_OCCUPATION OCCUPATION_GENERAL_MANAGER = 3;
constexpr COACH_OCCUPATION OCCUPATION_PITCHING_COACH = 4;
constexpr COACH_OCCUPATION OCCUPATION_HITTING_COACH = 5;
constexpr COACH_OCCUPATION OCCUPATION_SCOUTING_DIRECTOR = 6;
constexpr COACH_OCCUPATION OCCUPATION_SCOUT = 7;
constexpr COACH_OCCUPATION OCCUPATION_TEAM_TRAINER = 8;
constexpr COACH_OCCUPATION OCCUPATION_OWNER = 9;

// The staff job (1..13) an occupation is hired into; a scout takes the first scout
// slot. 0 for an unknown occupation.
int32_t get_staff_job_for_occupation(COACH_OCCUPATION occupation);
// The occupation behind a staff job; every scout slot is a Scout. 0 for an unknown job.
COACH_OCCUPATION get_occupation_for_staff_job(int32_t job);
