// Files from outside at their worst: a message text of 1 MB of "<" (and 10,000 lines of
// 100 "<") shown as HTML, and a generated schedule of 200,000 games (10 MB) offered to
// a league of 6 clubs of 30 games a team, which must refuse it. Targets: under 50 ms for
// the message, under 2 s for the schedule's refusal.
// And a saved game of the major-league structure (made as Start Game makes it) with one
// file damaged: a player id of 0x40000000 or a record count of 2^31 - 1 in players.dat
// of a save without checksums (an earlier version's), and, in a save with them, bytes
// of retired.dat flipped or players.dat cut to half. Each open must be refused within
// 1 s.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/bench_game_root.h"
#include "bench/bench_major_world.h"
#include "model/database/database_save_set.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "season/engine/schedule_importer.h"

namespace hostile_inputs_bench
{
constexpr int32_t league_id = 100;
constexpr int32_t clubs = 6;
constexpr int32_t games_per_team = 30;
constexpr int32_t file_games = 200000;
// The file's games lie on the days of a season, many a day.
constexpr int32_t season_days = 180;

void BM_BodyHtmlOfOpenAngles(benchmark::State& state)
{
    MAIL_MESSAGE message;
    std::string text;
    if (state.range(0) == 0)
        text.assign(1 << 20, '<');
    else
        for (int32_t i = 0; i < 10000; ++i)
            text += std::string(100, '<') + "\n";
    message.body = text.c_str();
    for (auto _ : state)
    {
        KWEL_STRING html = message.get_body_html();
        benchmark::DoNotOptimize(html.c_str());
    }
    state.SetLabel(state.range(0) == 0 ? "1 MB of <" : "10,000 lines of 100 <");
}
BENCHMARK(BM_BodyHtmlOfOpenAngles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

DATABASE* make_league()
{
    bench_game_root("hostile_inputs_bench");
    auto* game = new DATABASE("bench.lg");
    db = game;
    game->world = new WORLD();
    game->world->date.set_date_and_time(1, 3, 2010, 0, 0, 0);
    auto* league = new LEAGUE();
    league->league_id = league_id;
    league->name = "Bench League";
    league->league_level = 2;
    league->allstar_game = false;
    league->rules_schedule_games_per_team = games_per_team;
    league->rules_schedule_balanced = true;
    league->rules_schedule_inter_league = false;
    league->start_date.set_date_and_time(5, 4, 2010, 0, 0, 0);
    league->preferred_start_date = league->start_date;
    game->world->leagues.add(league);
    auto* sub = new SUB_LEAGUE();
    auto* division = new DIVISION();
    for (int32_t t = 0; t < clubs; ++t)
    {
        auto* team = new TEAM("Club");
        team->league_id = league_id;
        game->add_team(team, false);
        division->add_team_id(team->team_id);
    }
    sub->divisions.add(division);
    league->sub_leagues.add(sub);
    return game;
}

void write_schedule(const std::string& path, const LEAGUE& league)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<SCHEDULE type=\"" +
                       std::string(league.get_schedule_file_code(-1).c_str()) +
                       "\" inter_league=\"0\" balanced_games=\"1\" games_per_team=\"" +
                       std::to_string(games_per_team) + "\">\n<GAMES>\n";
    for (int32_t round = 0; round < file_games / (clubs / 2); ++round)
        for (int32_t pair = 0; pair < clubs / 2; ++pair)
            text += "<GAME day=\"" + std::to_string(1 + round % season_days) + "\" time=\"1905\" away=\"" +
                    std::to_string(1 + (pair * 2 + round) % clubs) + "\" home=\"" +
                    std::to_string(1 + (pair * 2 + 1 + round) % clubs) + "\" />\n";
    text += "</GAMES>\n</SCHEDULE>\n";
    std::ofstream(path, std::ios::binary) << text;
}

void BM_ScheduleOf200000GamesRefused(benchmark::State& state)
{
    DATABASE* game = make_league();
    const std::string root = bench_game_root("hostile_inputs_bench");
    write_schedule(root + "/large.lsdl", *game->get_league(league_id));
    FOLDER folder;
    folder.set_from_absolute_path(root.c_str());
    for (auto _ : state)
    {
        SCHEDULE_IMPORTER importer(league_id, -1, folder, "large.lsdl");
        if (importer.import())
            state.SkipWithError("a schedule that does not fit the league was imported");
    }
    state.counters["games"] = game->world->scheduled_games.count;
    delete game;
    db = nullptr;
}
BENCHMARK(BM_ScheduleOf200000GamesRefused)->Unit(benchmark::kMillisecond)->Iterations(3);

// The saved major-league game, made once: the folder of its save.
const std::string& saved_major_game()
{
    static std::string folder;
    if (folder.empty())
    {
        std::string saved;
        std::string error;
        if (!bench_new_world::make_major_league_world("kwel_hostile_inputs_bench", &saved, &error) ||
            !db->save_database(false))
            return folder;
        folder = db->game_folder->path_text();
    }
    return folder;
}

std::vector<char> read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_all(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void BM_OpenOfDamagedGameRefused(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const std::string& game = saved_major_game();
    if (game.empty())
    {
        state.SkipWithError("the major-league game was not made");
        return;
    }
    const std::string other = fs::path(game).parent_path().string() + "/damaged.lg";
    const int64_t which = state.range(0);
    const char* labels[] = {"player id 0x40000000", "record count 2^31 - 1", "retired.dat bytes flipped",
                            "players.dat cut to half"};
    for (auto _ : state)
    {
        state.PauseTiming();
        fs::remove_all(other);
        fs::copy(game, other, fs::copy_options::recursive);
        const char* name = which == 2 ? "retired.dat" : "players.dat";
        std::vector<char> bytes = read_all(other + "/" + name);
        // Raw offsets: the record count in the header, the first field of the first record.
        const int32_t value = which == 0 ? 0x40000000 : 0x7fffffff;
        if (which <= 1 && bytes.size() > 177)
        {
            std::memcpy(bytes.data() + (which == 0 ? 173 : 115), &value, sizeof(value));
            fs::remove(other + "/" + DATABASE_SUMS_LIST_NAME);
        }
        else if (which == 2)
            for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 3 && i < bytes.size(); ++i)
                bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
        else
            bytes.resize(bytes.size() / 2);
        write_all(other + "/" + name, bytes);
        state.ResumeTiming();
        DATABASE damaged("damaged.lg");
        if (damaged.open_database())
            state.SkipWithError("the damaged game was opened");
        damaged.game_loaded = 0;
    }
    state.SetLabel(labels[which]);
}
BENCHMARK(BM_OpenOfDamagedGameRefused)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace hostile_inputs_bench
