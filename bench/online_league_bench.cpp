// The commissioner's publishing of an online league after a full season: the calibration
// league (thirty clubs in two sub-leagues, 162 games, over an affiliate level of thirty
// clubs playing 40) made as a new game makes it, every league's box scores and game logs
// kept, played through the day step from the inaugural draft to the top league's last
// three days of its regular season (left for the Automator's days) with the program's box
// score writers and report makers. Then
// the online league's report site is written once (its time reported for scale) and
//   - sent file by file to the FTP test peer on loopback (target under 15 s),
//   - packed into one archive and sent (under 3 s),
// and the league files are listed with every box on and every day (under 2 s) and packed
// (under 5 s); the commissioner's Automator fetches and imports the thirty clubs' files
// and plays one day (under 10 s beside the day's own time, which a run without the day
// gives apart); a manager's copy loads the league archive from the server (download,
// unpack, commit, reopen: under 5 s). The world carries 30,000 messages and 6,000 players
// (free agents made as a new game makes them fill the clubs' players up to that many), as a
// league of some seasons has. Each row runs KWEL_BENCH_REPEATS times (3) and prints min / median / max
// of the wall seconds. Optimised, one core (taskset), the peer on loopback: python3 with
// pyftpdlib. KWEL_BENCH_DAYS stops the season after that many days.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_new_world.h"
#include "data_io/history/era_file_hooks.h"
#include "gui/core/wm_page_manager.h"
#include "app/framework/app_globals.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "net/online/league_file_load.h"
#include "pages/manager/manager_home_page.h"
#include "platform/app_hooks.h"
#include "platform/font.h"
#include "platform/window.h"
#include "season/news/letter_support.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "net/net_settings.h"
#include "net/online/league_files.h"
#include "net/online/report_upload.h"
#include "reports/games/report_box_score_hooks.h"
#include "reports/report_sets/report_set_service.h"
#include "reports/report_sets/reports_set.h"
#include "season/engine/league_player_values.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/net/peers/ftp_peer_process.h"
#include "util/open_game.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

int32_t env_number(const char* name, int32_t fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

double seconds_of(const std::function<bool()>& work, bool* ok)
{
    const auto start = clock_type::now();
    *ok = work() && *ok;
    return std::chrono::duration<double>(clock_type::now() - start).count();
}

int32_t count_files(const fs::path& root)
{
    int32_t n = 0;
    std::error_code error;
    if (!fs::is_directory(root, error))
        return 0;
    for (auto it = fs::recursive_directory_iterator(root, error); it != fs::recursive_directory_iterator();
         it.increment(error))
        n += it->is_regular_file(error) ? 1 : 0;
    return n;
}

constexpr int32_t PLAYERS = 6000;
constexpr int32_t MESSAGES = 30000;
constexpr int32_t GAMES_LEFT_FOR_THE_AUTOMATOR = 45;

// The league after its season, made once for every row.
struct SEASON_WORLD
{
    bool ready = false;
    std::string error;
    ftp_peer::PROCESS peer;
    std::string server_root;
    int32_t top_league_id = 0;

    SEASON_WORLD()
    {
        bench_new_world::prepare_folders("kwel_online_league_bench");
        install_era_file_readers(false);
        install_league_player_values(true);
        seed_random_generator(1);
        int32_t top = 0;
        int32_t affiliate = 0;
        if (!new_world_runner::create_calibration_world(162, 40, &top, &affiliate, &error))
            return;
        top_league_id = top;
        // Every league's games keep their box score and game log.
        db->world->box_scores_from = 0;
        db->world->game_logs_from = 0;
        db->world->auto_save = 0;
        db->world->archive_reports_annually = 0;
        FOLDER custom;
        custom.set_from_path("$MYCUSTDATA");
        fs::copy(fs::path(KWEL_SOURCE_DIR) / "data" / "templates", fs::path(custom.get_path()) / "templates",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        db->create_folder_tree();
        install_database_open_game_hooks();
        install_report_box_score_hooks();
        install_report_set_service(true);
        const auto season_start = clock_type::now();
        // To the top league's last three days of its regular season.
        const int32_t limit = env_number("KWEL_BENCH_DAYS", 400);
        bool scheduled = false;
        for (int32_t day = 0; day < limit; ++day)
        {
            if (!db->world->simulate_day(false))
            {
                error = "a day did not end";
                return;
            }
            // The schedule is drawn some days in; the season ends with its last game.
            const int32_t open = new_world_runner::unplayed_games(top);
            scheduled = scheduled || open > 0;
            // Three days' games are left for the Automator's days, so that each plays a
            // whole day of the league.
            if (scheduled && open <= GAMES_LEFT_FOR_THE_AUTOMATOR)
                break;
        }
        std::printf("season: %.1f s to %d-%02d-%02d, %d games left\n",
                    std::chrono::duration<double>(clock_type::now() - season_start).count(),
                    db->world->date.get_year(), db->world->date.get_month(), db->world->date.get_day(),
                    new_world_runner::unplayed_games(top));
        // A league of some seasons: its managers' mail and the players it has made.
        auto* commissioner = new HUMAN_MANAGER();
        commissioner->set_first_name("Bench", db);
        commissioner->set_last_name("Commish", db);
        db->add_human_manager(commissioner);
        commissioner->set_commissioner_mode(true);
        db->current_manager = commissioner;
        LEAGUE* top_league = db->get_league(top);
        while (db->players.count < PLAYERS)
        {
            PLAYER* player = db->generate_player(static_cast<uint8_t>(1 + db->players.count % 9), 0, top_league,
                                                 nullptr, 0, 0);
            if (player == nullptr || db->add_player(player) == 0)
            {
                delete player;
                error = "no free agent could be made";
                return;
            }
        }
        for (int32_t i = db->messages.count; i < MESSAGES; ++i)
        {
            MAIL_MESSAGE* letter = start_letter(0, i % 12, 0, 0, commissioner->id);
            post_letter(letter, "Bench letter " + std::to_string(i),
                        "A letter of the league's seasons, as long as a report of a game or a trade is.", false);
        }
        if (!db->save_database(false))
        {
            error = "the season was not saved";
            return;
        }
        const fs::path game = db->game_folder->get_path();
        std::printf("box scores %d, game logs %d, replays %d, messages %d, players %d\n",
                    count_files(game / "news" / "pages" / "box_scores"), count_files(game / "news" / "txt" / "leagues"),
                    count_files(game / "replays"), db->messages.count, db->players.count);

        // The report site, written as "Create Reports" writes it.
        // The whole site: every day's box scores, game logs and news.
        REPORT_UPLOAD_ENGINE engine(db, REPORTS_SET_ONLINE_LEAGUE);
        engine.load_settings();
        engine.set_days(0);
        const auto reports_start = clock_type::now();
        if (!engine.create_reports())
        {
            error = "the reports were not written";
            return;
        }
        std::printf("report site: %.1f s, %d list lines\n",
                    std::chrono::duration<double>(clock_type::now() - reports_start).count(), list_lines());

        server_root = (bench_new_world::folder_root("kwel_online_league_bench") / "server").string();
        fs::create_directories(server_root);
        if (!peer.start(std::string(KWEL_SOURCE_DIR) + "/tests/net/peers/ftp_peer.py",
                        {"--root", server_root, "--user", "commish:bench-pw:/:elradfmwMT"}))
        {
            error = "the FTP peer did not start: " + peer.error + peer.skip_reason;
            return;
        }
        reset_net_settings();
        net_settings.ftp_timeout_milliseconds = 30000;
        db->world->ftp_host = "127.0.0.1";
        db->world->ftp_user = "commish";
        db->world->ftp_password = "bench-pw";
        db->world->ftp_port = peer.port;
        db->world->reports_directory = "/site";
        db->world->team_exports_directory = "/league";
        db->world->league_file_name = "bench league";
        const fs::path user_data = bench_new_world::folder_root("kwel_online_league_bench") / "user_data";
        fs::create_directories(user_data / "config");
        FOLDER user_folder;
        user_folder.set_from_absolute_path(user_data.string().c_str());
        set_path_variable("$USERDATA", user_folder);
        if (!db->world->save_ftp_password())
        {
            error = "the FTP password was not kept";
            return;
        }
        ready = true;
    }

    static int32_t list_lines()
    {
        std::FILE* file = std::fopen(
            db->import_export_folder->get_path((std::string(REPORTS_SET_ONLINE_LEAGUE) + "_files.txt").c_str()), "r");
        if (file == nullptr)
            return 0;
        int32_t lines = 0;
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
            lines += c == '\n' ? 1 : 0;
        std::fclose(file);
        return lines;
    }
};

SEASON_WORLD& season_world()
{
    static SEASON_WORLD world;
    return world;
}

void report(benchmark::State& state, const char* name, std::vector<double> seconds, double target)
{
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    std::printf("%s: min %.3f / median %.3f / max %.3f s (target %.0f s)\n", name, seconds.front(), median,
                seconds.back(), target);
    state.counters[std::string(name) + "_min_s"] = seconds.front();
    state.counters[std::string(name) + "_median_s"] = median;
    state.counters[std::string(name) + "_max_s"] = seconds.back();
}

void BM_ReportSiteFileByFile(benchmark::State& state)
{
    SEASON_WORLD& world = season_world();
    if (!world.ready)
    {
        state.SkipWithError(world.error.c_str());
        return;
    }
    for (auto _ : state)
    {
        std::vector<double> seconds;
        bool ok = true;
        int32_t sent = 0;
        for (int32_t r = 0; r < env_number("KWEL_BENCH_REPEATS", 3); ++r)
        {
            fs::remove_all(world.server_root + "/site");
            REPORT_UPLOAD_ENGINE engine(db, REPORTS_SET_ONLINE_LEAGUE);
            seconds.push_back(seconds_of(
                [&] {
                    if (!engine.start_upload())
                        return false;
                    bool last = true;
                    while (engine.is_uploading())
                        last = engine.upload_files();
                    engine.close_connection();
                    return last;
                },
                &ok));
            sent = count_files(world.server_root + "/site");
            std::printf("  %s\n", engine.summary.c_str());
        }
        if (!ok)
            state.SkipWithError("the upload failed");
        state.counters["files_on_server"] = sent;
        report(state, "file_by_file", seconds, 15);
    }
}

void BM_ReportSiteArchive(benchmark::State& state)
{
    SEASON_WORLD& world = season_world();
    if (!world.ready)
    {
        state.SkipWithError(world.error.c_str());
        return;
    }
    for (auto _ : state)
    {
        std::vector<double> whole, packing, sending;
        bool ok = true;
        for (int32_t r = 0; r < env_number("KWEL_BENCH_REPEATS", 3); ++r)
        {
            REPORT_UPLOAD_ENGINE engine(db, REPORTS_SET_ONLINE_LEAGUE);
            const double pack = seconds_of([&] { return engine.create_archive(); }, &ok);
            const double send =
                seconds_of([&] { return engine.connect_for_upload() && engine.upload_archive(); }, &ok);
            packing.push_back(pack);
            sending.push_back(send);
            whole.push_back(pack + send);
            std::error_code error;
            state.counters["archive_MB"] =
                static_cast<double>(fs::file_size(engine.archive_folder.get_path(engine.archive_name.c_str()), error)) /
                (1024.0 * 1024.0);
        }
        if (!ok)
            state.SkipWithError("the archive failed");
        report(state, "archive_pack", packing, 3);
        report(state, "archive_send", sending, 3);
        report(state, "archive", whole, 3);
    }
}

void BM_LeagueFiles(benchmark::State& state)
{
    SEASON_WORLD& world = season_world();
    if (!world.ready)
    {
        state.SkipWithError(world.error.c_str());
        return;
    }
    for (auto _ : state)
    {
        std::vector<double> listing, packing;
        bool ok = true;
        for (int32_t r = 0; r < env_number("KWEL_BENCH_REPEATS", 3); ++r)
        {
            LEAGUE_FILES_ENGINE engine(db);
            for (int32_t kind = 0; kind < LEAGUE_FILES_DAY_KINDS; ++kind)
                engine.set_days(kind, 0);
            for (LEAGUE_FILES_ENTRY& entry : engine.leagues)
                for (uint8_t& slot : entry.slots)
                    slot = 1;
            engine.include_names = engine.include_retired = engine.include_images = 1;
            listing.push_back(seconds_of([&] { return engine.create_files(); }, &ok));
            packing.push_back(seconds_of([&] { return engine.create_archive(); }, &ok));
            state.counters["league_files"] = engine.files_listed;
        }
        if (!ok)
            state.SkipWithError("the league files failed");
        report(state, "league_files_create", listing, 2);
        report(state, "league_files_archive", packing, 5);
    }
}

// Every club's file of today on the server, as the managers send them.
bool send_club_files(const SEASON_WORLD& world)
{
    const fs::path league = fs::path(world.server_root) / "league";
    fs::create_directories(league);
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        auto* club = static_cast<TEAM*>(db->teams.items[i]);
        if (club == nullptr || club->deleted != 0 || club->allstar_team != 0 || club->parent_team_id != 0)
            continue;
        if (!club->export_team_file())
            return false;
        const std::string name = club->get_team_file_name().c_str();
        std::error_code error;
        fs::copy_file(fs::path(db->import_export_folder->get_path()) / name, league / name,
                      fs::copy_options::overwrite_existing, error);
        if (error)
            return false;
    }
    return true;
}

// The commissioner's run on the Commissioner Home tab, headless.
struct AUTOMATOR_SCREEN
{
    std::unique_ptr<WM_PAGE_MANAGER> pages;
    MANAGER_HOME_PAGE* page = nullptr;
    AUTOMATOR_SCREEN()
    {
        init_font_system();
        open_headless_screen(1024, 728);
        pages = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = pages.get();
        page = new MANAGER_HOME_PAGE(3);
    }
};

void BM_AutomatorImportsAndADay(benchmark::State& state)
{
    SEASON_WORLD& world = season_world();
    if (!world.ready)
    {
        state.SkipWithError(world.error.c_str());
        return;
    }
    static AUTOMATOR_SCREEN screen;
    WORLD& w = *db->world;
    w.online_league_mode = 1;
    w.unlocked = 1;
    for (uint8_t* s : {&w.automator_backup, &w.automator_release_dfa, &w.automator_retrieve_from_server,
                       &w.automator_retrieve_from_pc, &w.automator_auto_play, &w.automator_upload_league_file,
                       &w.automator_upload_reports, &w.automator_upload_status, &w.automator_break_if_missing})
        *s = 0;
    w.automator_retrieve_from_server = 1;
    w.automator_auto_play_days = 1;
    for (auto _ : state)
    {
        std::vector<double> imports, with_day;
        bool ok = true;
        for (int32_t r = 0; r < env_number("KWEL_BENCH_REPEATS", 3); ++r)
            for (const uint8_t play : {0, 1})
            {
                if (!send_club_files(world))
                {
                    state.SkipWithError("the clubs' files were not made");
                    return;
                }
                w.automator_auto_play = play;
                const int32_t open_before = new_world_runner::unplayed_games(world.top_league_id);
                const double seconds = seconds_of([&] { screen.page->run_automator(); return true; }, &ok);
                const std::string log = screen.page->automator_log;
                int32_t imported = 0;
                for (size_t at = log.find("Successfully imported team "); at != std::string::npos;
                     at = log.find("Successfully imported team ", at + 1))
                    ++imported;
                ok = ok && imported == 30 && (play == 0 || log.find("Finished simulate_days successfully") != std::string::npos);
                if (imported != 30)
                    std::printf("  %d clubs imported:\n%s\n", imported, log.c_str());
                if (play != 0)
                    std::printf("  the day played %d games of the top league\n",
                                open_before - new_world_runner::unplayed_games(world.top_league_id));
                (play != 0 ? with_day : imports).push_back(seconds);
            }
        if (!ok)
            state.SkipWithError("the Automator's run failed");
        report(state, "automator_30_imports", imports, 10);
        report(state, "automator_30_imports_and_a_day", with_day, 10);
    }
}

// Where a load's time goes: every message its progress bars show, timed until the next.
struct PHASE_HOOKS final : APP_HOOKS
{
    std::vector<std::pair<clock_type::time_point, std::string>> marks;
    void mark(const char* text) { marks.emplace_back(clock_type::now(), text != nullptr ? text : ""); }
    void error_msgbox(const char* text, const char*) override { std::printf("  error: %s\n", text); }
    int msgbox(const char*, const char* text, int, const char*, int32_t) override
    {
        std::printf("  box: %s\n", text != nullptr ? text : "");
        return 0;
    }
    void show_progress_bar(const char*, const char* message, int32_t, bool) override { mark(message); }
    void set_progress_bar_message(const char* text) override { mark(text); }
    void step_progress_bar() override {}
    void close_progress_bar() override {}
    void print(clock_type::time_point end) const
    {
        for (size_t i = 0; i < marks.size(); ++i)
        {
            const auto until = i + 1 < marks.size() ? marks[i + 1].first : end;
            const double ms = std::chrono::duration<double, std::milli>(until - marks[i].first).count();
            if (ms >= 50)
                std::printf("    %7.0f ms  %s\n", ms, marks[i].second.c_str());
        }
    }
};

void BM_LoadOnlineLeagueFile(benchmark::State& state)
{
    SEASON_WORLD& world = season_world();
    if (!world.ready)
    {
        state.SkipWithError(world.error.c_str());
        return;
    }
    for (auto _ : state)
    {
        std::vector<double> seconds;
        bool ok = true;
        for (int32_t r = 0; r < env_number("KWEL_BENCH_REPEATS", 3); ++r)
        {
            {
                LEAGUE_FILES_ENGINE engine(db);
                for (int32_t kind = 0; kind < LEAGUE_FILES_DAY_KINDS; ++kind)
                    engine.set_days(kind, 0);
                for (LEAGUE_FILES_ENTRY& entry : engine.leagues)
                    for (uint8_t& slot : entry.slots)
                        slot = 1;
                engine.include_names = engine.include_retired = engine.include_images = 1;
                const bool sent = engine.create_files() && engine.create_archive() && engine.connect_for_upload() &&
                                  engine.send_archive();
                engine.close_connection();
                if (!sent)
                {
                    state.SkipWithError("the league archive was not sent");
                    return;
                }
            }
            // The server's time of the file is kept to the second: the next one is newer.
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
            std::string text;
            PHASE_HOOKS phases;
            APP_HOOKS* before = install_app_hooks(&phases);
            // Loaded as a manager's copy of the league: the commissioner's own game
            // sends the file and refuses to load one.
            db->world->member_copy = 1;
            seconds.push_back(seconds_of(
                [&]
                {
                    const LEAGUE_FILE_LOAD_RESULT result = load_online_league_file_into_game();
                    text = result.text;
                    return result.loaded;
                },
                &ok));
            install_app_hooks(before);
            std::printf("  %s\n", text.c_str());
            phases.print(clock_type::now());
            if (db == nullptr || db->world == nullptr)
            {
                state.SkipWithError("no game after the load");
                return;
            }
            // The copy reopened as a member's: the next round sends from it as the master.
            db->world->member_copy = 0;
            db->world->ftp_password = "bench-pw";
        }
        if (!ok)
            state.SkipWithError("the league file did not load");
        state.counters["players"] = db->players.count;
        state.counters["messages"] = db->messages.count;
        report(state, "load_online_league_file", seconds, 5);
    }
}

BENCHMARK(BM_ReportSiteFileByFile)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ReportSiteArchive)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_LeagueFiles)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_AutomatorImportsAndADay)->Unit(benchmark::kSecond)->Iterations(1);
// Last: the load replaces the open game.
BENCHMARK(BM_LoadOnlineLeagueFile)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
