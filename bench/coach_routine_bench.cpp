// One day of every coach's daily routine in a 30-club fixture world: ages and job
// ratings, task housekeeping, scouting tasks that finish and build reports on a club's
// roster, growth on the job and the answers to open offers. The whole day for a few
// hundred coaches should take well under the 5 ms that one day of player and coach
// routines may spend, and grow linearly with the number of coaches (up to 2,000).
//
// Where the time goes: a finished scouting task builds one report per player of the
// scouted roster (grading asks for the player's values); everything else is a few
// field updates per coach. Offers are few and answered within days.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t club_count = 30;
constexpr int32_t roster_size = 40;

uint8_t draw_rating()
{
    return static_cast<uint8_t>(20 + get_random_number(180));
}

void fill_player(PLAYER& p)
{
    p.position = static_cast<uint8_t>(1 + get_random_number(9));
    p.role = p.position == 1 ? static_cast<uint8_t>(10 + get_random_number(3)) : 0;
    p.age = static_cast<int16_t>(20 + get_random_number(16));
    p.experience = static_cast<int16_t>(get_random_number(12));
    p.hidden_value_1 = get_random_number(10000000);
    p.hidden_value_2 = get_random_number(10000000);
    p.date_of_birth.set_date(static_cast<int8_t>(get_random_number(28)), static_cast<int8_t>(get_random_number(12)),
                             static_cast<int16_t>(2024 - p.age));
    for (BATTING_RATINGS* set : {&p.batting_ratings_overall, &p.batting_ratings_vsl, &p.batting_ratings_vsr,
                                 &p.batting_ratings_talent})
    {
        set->contact = draw_rating();
        set->gap = draw_rating();
        set->eye = draw_rating();
        set->strikeouts = draw_rating();
        set->power = draw_rating();
    }
    for (PITCHING_RATINGS* set : {&p.pitching_ratings_overall, &p.pitching_ratings_vsl, &p.pitching_ratings_vsr,
                                  &p.pitching_ratings_talent})
    {
        set->stuff = draw_rating();
        set->control = draw_rating();
        set->movement = draw_rating();
    }
    p.pitching_ratings_misc.endurance = draw_rating();
    p.running_ratings = {draw_rating(), draw_rating(), draw_rating()};
}

struct BENCH_WORLD
{
    std::unique_ptr<DATABASE> database;
    std::vector<COACH*> coaches;
};

// A fresh world with the given number of coaches spread over the clubs' jobs; every
// tenth is a free agent with two open offers, and the scouts work on idle tasks
// across the league.
std::unique_ptr<BENCH_WORLD> make_world(int32_t coach_count)
{
    auto world = std::make_unique<BENCH_WORLD>();
    world->database = std::make_unique<DATABASE>("coaches.lg");
    db = world->database.get();
    db->world = new WORLD();
    db->world->date.set_date_and_time(1, 6, 2024, 12, 0, 0);
    LEAGUE* league = new LEAGUE();
    league->league_id = 1;
    league->league_level = 1;
    league->season_year = 2024;
    league->league_state = 2;
    league->avg_rating_overall = 1000;
    db->world->leagues.add(league);
    seed_random_generator(11);
    // Five clubs are run by people: only their scouts finish their tasks.
    auto* manager = new HUMAN_MANAGER();
    db->add_human_manager(manager);
    for (int32_t t = 0; t < club_count; ++t)
    {
        TEAM* club = new TEAM("Club", "CLB", "Clubs");
        db->add_team(club, false);
        club->league_id = 1;
        club->level = 1;
        club->record.g = 60;
        club->record.pct = 0.4 + get_random_number(20) / 100.0;
        if (t < 5)
        {
            club->human_team = 1;
            club->human_id = manager->id;
        }
        for (int32_t r = 0; r < roster_size; ++r)
        {
            auto* player = new PLAYER();
            fill_player(*player);
            db->add_player(player);
            player->assign_to_team(club->team_id, 0, 1);
            club->roster[r] = player->id;
        }
    }
    for (int32_t i = 0; i < coach_count; ++i)
    {
        auto* coach = new COACH();
        db->add_coach(coach);
        coach->date_of_birth.set_date(1, 1, static_cast<int16_t>(1950 + get_random_number(30)));
        coach->decision_seed1 = get_random_number(65535);
        coach->decision_seed2 = get_random_number(65535);
        for (int16_t* rating : {&coach->scout_major, &coach->scout_minor, &coach->scout_international,
                                &coach->scout_amateur, &coach->teach_hitting, &coach->teach_pitching,
                                &coach->teach_fielding, &coach->handle_veterans, &coach->handle_rookies,
                                &coach->heal_legs, &coach->heal_arms})
            *rating = static_cast<int16_t>(50 + get_random_number(150));
        coach->position = static_cast<uint8_t>(1 + get_random_number(8));
        if (i % 10 == 9)
        {
            coach->free_agent = 1;
            for (int32_t k = 0; k < 2; ++k)
            {
                auto* offer = new COACH_CONTRACT();
                offer->offering_team_id = 1 + get_random_number(club_count);
                offer->hiring_team_id = offer->offering_team_id;
                offer->salary = 100000 + 1000 * get_random_number(300);
                offer->years = static_cast<uint8_t>(get_random_number(4));
                offer->job = STAFF_JOB_PITCHING_COACH;
                offer->offer_date = db->world->date;
                coach->contract_offers.add(offer);
            }
            coach->rank_contract_offers();
        }
        else
        {
            const int32_t club = 1 + i % club_count;
            coach->assign_to_team(club, 0, 1);
            coach->occupation = static_cast<uint8_t>(1 + (i / club_count) % 12);
            if (coach->occupation >= 7 && coach->occupation <= 11)
            {
                coach->idle_task.type = SCOUTING_TASK_TEAM;
                coach->idle_task.data = 1 + get_random_number(club_count);
            }
        }
        world->coaches.push_back(coach);
    }
    return world;
}

void run_day(BENCH_WORLD& world)
{
    for (COACH* coach : world.coaches)
        if (coach->deleted == 0 && coach->retired == 0)
            coach->do_daily_update();
    db->world->date.add_days(1);
}

void BM_coach_daily_routine(benchmark::State& state)
{
    bench_game_root("coach_routine_bench");
    std::unique_ptr<BENCH_WORLD> world = make_world(static_cast<int32_t>(state.range(0)));
    // A few days first, so that tasks are under way and offers answered as in play.
    for (int32_t day = 0; day < 5; ++day)
        run_day(*world);
    for (auto _ : state)
        run_day(*world);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    db = nullptr;
}
BENCHMARK(BM_coach_daily_routine)->Arg(300)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
} // namespace
