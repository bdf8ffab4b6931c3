// Team files on the major-league structure (17 preset leagues, 214 clubs) made as a new
// game makes it (bench/bench_major_world.h) and played to the first day of its regular
// season: the organisation with the most players, affiliates included (about 200
// players), run by a person.
//   BM_ExportTeamFile: the club's team file written into the import and export folder
//     (under 50 ms).
//   BM_ImportTeamFile: that file read back into the same club, both passes (under 50 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_major_world.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"

namespace
{
struct TEAM_FILE_FIXTURE
{
    std::string error;
    TEAM* club = nullptr;

    TEAM_FILE_FIXTURE()
    {
        std::string saved;
        if (!bench_new_world::make_major_league_world("team_file_bench", &saved, &error))
            return;
        // The organisations are filled by the inaugural draft of the first days; the
        // club's file stands for a day of the season.
        if (!bench_new_world::play_regular_season_days(1, &error))
            return;
        int32_t most = -1;
        for (int32_t t = 1; t <= db->teams.count; ++t)
        {
            TEAM* team = db->get_team(t);
            if (team == nullptr || team->deleted || team->parent_team_id != 0 || team->allstar_team)
                continue;
            team->build_organization_player_list();
            if (team->player_list.count > most)
            {
                most = team->player_list.count;
                club = team;
            }
        }
        if (club == nullptr)
        {
            error = "no organisation";
            return;
        }
        auto* human = new HUMAN_MANAGER();
        human->set_first_name("Hank", db);
        human->set_last_name("Human", db);
        db->add_human_manager(human);
        human->assign_to_team(club->team_id, 0, club->league_id);
        club->human_team = 1;
        club->human_id = human->id;
        db->world->online_league_mode = 1;
    }
};

TEAM_FILE_FIXTURE& fixture()
{
    static TEAM_FILE_FIXTURE f;
    return f;
}

void BM_ExportTeamFile(benchmark::State& state)
{
    TEAM_FILE_FIXTURE& f = fixture();
    if (f.club == nullptr)
    {
        state.SkipWithError(f.error.c_str());
        return;
    }
    for (auto _ : state)
        if (!f.club->export_team_file())
        {
            state.SkipWithError("the export failed");
            return;
        }
    f.club->build_organization_player_list();
    state.counters["players"] = f.club->player_list.count;
}
BENCHMARK(BM_ExportTeamFile)->Unit(benchmark::kMillisecond);

void BM_ImportTeamFile(benchmark::State& state)
{
    TEAM_FILE_FIXTURE& f = fixture();
    if (f.club == nullptr || !f.club->export_team_file())
    {
        state.SkipWithError(f.error.empty() ? "the export failed" : f.error.c_str());
        return;
    }
    for (auto _ : state)
        if (const uint16_t code = f.club->import_team_file(); code != 0)
        {
            state.SkipWithError(("the import answered " + std::to_string(code)).c_str());
            return;
        }
}
BENCHMARK(BM_ImportTeamFile)->Unit(benchmark::kMillisecond);
} // namespace
