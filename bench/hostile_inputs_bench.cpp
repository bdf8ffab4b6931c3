// Files from outside at their worst: a message text of 1 MB of "<" (and 10,000 lines of
// 100 "<") shown as HTML, and a generated schedule of 200,000 games (10 MB) offered to
// a league of 6 clubs of 30 games a team, which must refuse it. Targets: under 50 ms for
// the message, under 2 s for the schedule's refusal.
// And a saved game of the major-league structure (made as Start Game makes it) with one
// file damaged: a player id of 0x40000000 or a record count of 2^31 - 1 in players.dat
// of a save without checksums (an earlier version's), and, in a save with them, bytes
// of retired.dat flipped or players.dat cut to half, retired.dat or injuries.dat gone
// from the folder; a player id of 1,000,000 or 200,000 in players.dat of a save without
// checksums. Each open must be refused within 1 s and 300 MB.
// A world template of that game whose city would take its nation past 32 bits, loaded
// into the game: refused within 1 s and 300 MB.
// A roster file of 1,000,000 rows (4 MB) and of 5,000,000 rows (20 MB) whose last row is
// bad, imported into that game: refused within 50 MB over the file's size.
// Every case reports its time and its peak memory over the process's memory before it
// ("peak_MB").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/bench_game_root.h"
#include "model/world/city.h"
#include "model/world/nation.h"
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
// The process's resident memory now and its peak since the last reset, in kilobytes
// (Linux: /proc/self/status; writing 5 to clear_refs starts a new peak).
int64_t read_status_kilobytes(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, length, field) == 0)
            return std::atoll(line.c_str() + length + 1);
    return 0;
}

// Measures the peak memory of what runs between start() and the counter's reading.
class PEAK_MEMORY
{
  public:
    void start()
    {
        std::ofstream("/proc/self/clear_refs") << "5";
        before = read_status_kilobytes("VmRSS");
    }
    void note()
    {
        peak = std::max<int64_t>(peak, read_status_kilobytes("VmHWM") - before);
    }
    double megabytes() const { return static_cast<double>(peak) / 1024.0; }

  private:
    int64_t before = 0;
    int64_t peak = 0;
};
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
    const char* labels[] = {"player id 0x40000000",     "record count 2^31 - 1",      "retired.dat bytes flipped",
                            "players.dat cut to half",  "retired.dat gone",           "injuries.dat gone",
                            "player id 1,000,000, no checksums", "player id 200,000, no checksums"};
    PEAK_MEMORY memory;
    for (auto _ : state)
    {
        state.PauseTiming();
        fs::remove_all(other);
        fs::copy(game, other, fs::copy_options::recursive);
        const char* name = which == 2 || which == 4 ? "retired.dat" : "players.dat";
        std::vector<char> bytes = read_all(other + "/" + name);
        // Raw offsets: the record count in the header, the first field of the first record.
        const int32_t value = which == 0 ? 0x40000000 : which == 6 ? 1000000 : which == 7 ? 200000 : 0x7fffffff;
        if ((which <= 1 || which >= 6) && bytes.size() > 177)
        {
            std::memcpy(bytes.data() + (which == 1 ? 115 : 173), &value, sizeof(value));
            fs::remove(other + "/" + DATABASE_SUMS_LIST_NAME);
        }
        else if (which == 2)
            for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 3 && i < bytes.size(); ++i)
                bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
        else if (which == 3)
            bytes.resize(bytes.size() / 2);
        if (which == 4)
            fs::remove(other + "/" + name);
        else if (which == 5)
            fs::remove(other + "/injuries.dat");
        else
            write_all(other + "/" + name, bytes);
        memory.start();
        state.ResumeTiming();
        DATABASE damaged("damaged.lg");
        const bool opened = damaged.open_database();
        damaged.game_loaded = 0;
        if (opened)
        {
            state.SkipWithError("the damaged game was opened");
            break;
        }
        state.PauseTiming();
        memory.note();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = memory.megabytes();
    state.SetLabel(labels[which]);
}
BENCHMARK(BM_OpenOfDamagedGameRefused)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->Iterations(3);

// A template of the major game whose nation gains a city that fills it to the largest
// population a nation can hold: loaded into the game, whose nation of the same name has
// a town of its own the template lacks, the sum would pass 32 bits, and the template is
// refused before anything changes.
void BM_TemplateWithHostilePopulationRefused(benchmark::State& state)
{
    const std::string& game = saved_major_game();
    if (game.empty() || db == nullptr || db->world == nullptr)
    {
        state.SkipWithError("the major-league game was not made");
        return;
    }
    NATION* nation = nullptr;
    for (int32_t i = 0; i < db->world->nations.count && nation == nullptr; ++i)
        if (auto* n = static_cast<NATION*>(db->world->nations.items[i]); n != nullptr && n->cities.count > 1)
            nation = n;
    if (nation == nullptr)
    {
        state.SkipWithError("no nation with cities");
        return;
    }
    // A city of its own name only in the template: it joins the nation on a load.
    auto* city = new CITY();
    city->city_id = 999999;
    city->name = "Hostile City";
    city->population = NATION::max_population - nation->population;
    nation->add_city(city);
    KWEL_STRING name("Hostile Population");
    FOLDER templates("$MYCUSTDATA");
    templates.enter("world_templates", true);
    std::filesystem::remove(std::string(templates.path_text()) + "/Hostile Population.wtp");
    const bool saved = db->save_world_template(name);
    // The game's nation then gains a town of its own in place of that city: the
    // template's city would take it one person past what a nation holds.
    city->city_id = 999998;
    city->name = "Own Town";
    city->population = 1;
    nation->population = 1;
    for (int32_t i = 0; i < nation->cities.count; ++i)
        if (auto* own = static_cast<CITY*>(nation->cities.items[i]); own != city)
            nation->population += own->population;
    if (!saved)
    {
        state.SkipWithError("the template was not written");
        return;
    }
    PEAK_MEMORY memory;
    for (auto _ : state)
    {
        memory.start();
        if (db->load_world_template(name.c_str()))
        {
            state.SkipWithError("the template was loaded");
            break;
        }
        state.PauseTiming();
        memory.note();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = memory.megabytes();
    state.SetLabel("a city that takes its nation past 32 bits");
}
BENCHMARK(BM_TemplateWithHostilePopulationRefused)->Unit(benchmark::kMillisecond)->Iterations(3);

// A roster file of the major game's players, every row naming a player and his club,
// the last row's club not a number: refused, and the game untouched.
void BM_CsvRosterWithABadLastRowRefused(benchmark::State& state)
{
    const std::string& game = saved_major_game();
    if (game.empty() || db == nullptr || db->world == nullptr || db->world->leagues.count == 0)
    {
        state.SkipWithError("the major-league game was not made");
        return;
    }
    const int64_t rows = state.range(0);
    std::string text = "// a roster file\n";
    text.reserve(static_cast<size_t>(rows) * 5 + 64);
    for (int64_t i = 0; i < rows; ++i)
        text += "1,0,\n";
    text += "1,x,\n";
    const std::string path = game + "/huge_roster.csv";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    const double file_megabytes = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    text.clear();
    text.shrink_to_fit();
    auto* league = static_cast<LEAGUE*>(db->world->leagues.items[0]);
    PEAK_MEMORY memory;
    for (auto _ : state)
    {
        memory.start();
        const KWEL_STRING answer = db->import_rosters_csv(league, KWEL_STRING("huge_roster.csv"), *db->game_folder);
        if (std::strncmp(answer.c_str(), "DATABASE::import_rosters_csv - ", 31) != 0)
        {
            state.SkipWithError("the roster file was not refused");
            break;
        }
        state.PauseTiming();
        memory.note();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
    state.counters["peak_MB"] = memory.megabytes();
    state.counters["file_MB"] = file_megabytes;
    state.SetLabel(std::to_string(rows) + " rows, the last bad");
}
BENCHMARK(BM_CsvRosterWithABadLastRowRefused)->Arg(1000000)->Arg(5000000)->Unit(benchmark::kMillisecond)->Iterations(2);
} // namespace hostile_inputs_bench
