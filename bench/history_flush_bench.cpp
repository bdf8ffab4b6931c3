// Flushes a simulated day's history lines: 3,000 queued lines spread over 1,000 files
// (league, team and player histories of a large world), the load txt_file_cache takes
// every day. Each file is opened once per flush; the cache writes them all through one
// small file buffer instead of allocating a large one per file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"

namespace
{
constexpr int32_t line_count = 3000;
constexpr int32_t file_count = 1000;

class BENCH_GAME : public OPEN_GAME_HOOKS
{
  public:
    std::string root;
    FOLDER folders[OPEN_GAME_FOLDER_COUNT];

    BENCH_GAME()
    {
        root = (std::filesystem::temp_directory_path() / ("kwel_bench_history_" + std::to_string(getpid())))
                   .string();
        for (int i = 0; i < OPEN_GAME_FOLDER_COUNT; ++i)
        {
            std::string path = root;
            if (i == OPEN_GAME_FOLDER_TXT_LEAGUES)
                path += "/news/txt/leagues";
            else if (i == OPEN_GAME_FOLDER_TXT_TEAMS)
                path += "/news/txt/teams";
            else if (i == OPEN_GAME_FOLDER_TXT_PLAYERS)
                path += "/news/txt/players";
            std::filesystem::create_directories(path);
            folders[i].set_from_absolute_path(path.c_str());
        }
    }
    ~BENCH_GAME() override
    {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    bool is_game_open() const override { return true; }
    const FOLDER* get_folder(OPEN_GAME_FOLDER which) const override { return &folders[which]; }
    void load_almanac_list() override {}
};

void BM_FlushDailyHistory(benchmark::State& state)
{
    BENCH_GAME game;
    OPEN_GAME_HOOKS* previous = install_open_game_hooks(&game);
    TXT_FILE_CACHE cache(line_count);
    CALENDAR_DATE date;
    date.set_date(7, 3, 2007);
    for (auto _ : state)
    {
        // Truncate between rounds so files do not grow without bound.
        state.PauseTiming();
        for (const char* sub : {"/news/txt/leagues", "/news/txt/teams", "/news/txt/players"})
            for (const auto& entry : std::filesystem::directory_iterator(game.root + sub))
                std::filesystem::resize_file(entry.path(), 0);
        for (int32_t i = 0; i < line_count; ++i)
        {
            int32_t file = i % file_count;
            // 20 league files, 180 team files, 800 player files.
            TXT_FILE_TYPE type = file < 20    ? TXT_FILE_LEAGUE_NEWS
                                 : file < 200 ? TXT_FILE_TEAM_TRANSACTIONS
                                              : TXT_FILE_PLAYER_HISTORY;
            cache.add_line_to_txt_file(type, file, &date,
                                       "Signed Mu\xF1oz to a minor league contract <Mu\xF1oz:player#1234>");
        }
        state.ResumeTiming();
        cache.flush_txt_file_cache();
    }
    state.SetItemsProcessed(state.iterations() * line_count);
    install_open_game_hooks(previous);
}
BENCHMARK(BM_FlushDailyHistory)->Unit(benchmark::kMillisecond);
} // namespace
