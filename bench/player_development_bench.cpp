// A week of player development for 30,000 generated players on 150 teams with full
// staffs: one day's slice (a seventh of them) should stay under 5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/generation/player_development.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t team_count = 150;
constexpr int32_t player_count = 30000;

// Builds the whole world before any timing and hands ownership to the caller. The global db is
// left pointing at the same object, so the caller has to clear it before the returned pointer is
// destroyed.
std::unique_ptr<DATABASE> make_database()
{
    FOLDER temp("$TEMP");
    set_path_variable("$MYBASEDATA", temp);
    set_path_variable("$MYCUSTDATA", temp);
    auto database = std::make_unique<DATABASE>("bench.lg");
    db = database.get();
    database->world = new WORLD();
    database->world->date.set_date_and_time(13, 6, 2024, 12, 0, 0);
    for (int32_t i = 0; i < 50; ++i)
    {
        database->add_first_name(("First" + std::to_string(i)).c_str());
        database->add_last_name(("Last" + std::to_string(i)).c_str());
    }
    LEAGUE* league = new LEAGUE();
    league->league_id = 1;
    league->league_level = 1;
    league->league_state = 2;
    league->season_year = 2024;
    league->avg_rating_stuff = league->avg_rating_movement = league->avg_rating_control = 100;
    league->avg_rating_gap = league->avg_rating_power = league->avg_rating_eye = league->avg_rating_strikeouts = 100;
    league->avg_rating_babip = 100;
    // Taken by reference, as a plain int16_t would change only a copy and leave the league's array
    // as it was.
    for (int16_t& level : league->position_value_avg)
        level = 60;
    database->world->leagues.add(league);
    for (int32_t t = 0; t < team_count; ++t)
    {
        TEAM* team = new TEAM("Team", "Team", "T");
        database->add_team(team, false);
        team->league_id = 1;
        // Addresses of the team's own staff fields, so the loop below can store a different
        // coach's id in each: 5 per team, 750 in all.
        int32_t* staff[] = {&team->manager, &team->bench_coach, &team->pitching_coach, &team->hitting_coach,
                            &team->doctor};
        for (int32_t* slot : staff)
        {
            COACH* coach = new COACH();
            database->add_coach(coach);
            coach->handle_rookies = coach->handle_players = coach->handle_veterans = 100;
            coach->teach_fielding = coach->teach_hitting = coach->teach_pitching = 100;
            coach->doctor_value = 100;
            *slot = coach->id;
        }
    }
    // The fixed seed gives the same players on each run. An added, removed or reordered draw in
    // the loop below shifts the values of the players after it too.
    seed_random_generator(1);
    for (int32_t i = 0; i < player_count; ++i)
    {
        PLAYER* p = new PLAYER();
        database->add_player(p);
        // Deals the players out in turn: player 0 goes to team 1, player 149 to team 150, player
        // 150 to team 1 again, which makes 200 per team.
        p->team_id = 1 + i % team_count;
        p->age = static_cast<int16_t>(18 + get_random_number(22));
        p->position = static_cast<uint8_t>(1 + get_random_number(9));
        // Reads the position just drawn, so it must follow it: position 1 gets role 11, position 4
        // gets role 0.
        p->role = p->position == 1 ? 11 : 0;
        p->personality_work_ethic = static_cast<uint8_t>(get_random_number(200));
        p->personality_intelligence = static_cast<uint8_t>(get_random_number(200));
        p->hidden_value_1 = get_random_number(10000000);
        p->hidden_value_2 = get_random_number(10000000);
        p->hidden_roll_c = get_random_number(10000000);
        p->hidden_roll_d = get_random_number(10000000);
        p->running_ratings = {100, 100, 100};
        p->fielding_ratings = {100, 100, 100, 100, 100, 100, 100, 100, 100};
        p->pitching_ratings_misc.velocity = 14;
        p->pitching_ratings_misc.endurance = 120;
        p->pitching_ratings_misc.ground_fly = 50;
        for (BATTING_RATINGS* b : {&p->batting_ratings_overall, &p->batting_ratings_vsl, &p->batting_ratings_vsr,
                                   &p->batting_ratings_talent, &p->batting_talent_target})
            *b = {100, 100, 100, 100, 5, 100, 100};
        for (PITCHING_RATINGS* r : {&p->pitching_ratings_overall, &p->pitching_ratings_vsl, &p->pitching_ratings_vsr,
                                    &p->pitching_ratings_talent})
            *r = {100, 100, 100, 2, 5, 3};
        p->pitching_talent_target.stuff = p->pitching_talent_target.control = p->pitching_talent_target.movement = 120;
        // Must come after the loop over the batting sets, which would put this target back to 100.
        p->batting_talent_target.gap = 130;
    }
    return database;
}

// The world is built once per call, outside the timed loop, and not reset between iterations, so
// later passes start from the players as earlier ones left them.
void BM_development_day(benchmark::State& state)
{
    std::unique_ptr<DATABASE> database = make_database();
    int32_t day = 13;
    for (auto _ : state)
    {
        database->world->date.set_date_and_time(day, 6, 2024, 12, 0, 0);
        // Runs from 13 to 19 and back to 13, so seven iterations in a row cover seven different
        // dates.
        day = day == 19 ? 13 : day + 1;
        benchmark::DoNotOptimize(develop_players_of_the_day(*database));
    }
    // Multiplies before dividing, so rounding happens once: 14 iterations count as 420,000 / 7 =
    // 60,000 players.
    state.SetItemsProcessed(state.iterations() * player_count / 7);
    db = nullptr;
}
BENCHMARK(BM_development_day)->Unit(benchmark::kMillisecond);
} // namespace
