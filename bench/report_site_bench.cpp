// The report run of a 30-team league as the online league's report set writes it: a full
// run after a whole 162-game season (league pages, 365 daily scores pages, 2,430 game
// logs, news, every team, person and league family) under 10 s with the average page of
// each family in the run, single pages of those families alone, the schedule evaluation
// over 50,000 games, and the daily update of a
// season in its middle under 0.5 s, optimised, one core. The counters give seconds per
// report key family and the number of pages. Then single pages of a played league: a
// 15-season veteran of two leagues with records in every split and leader-board rows
// every year (under 5 ms), a typical player (under 1 ms), the league's and a team's
// home page (under 10 ms each); and a player link of a box score in a browser panel,
// from the click to the painted page (rewrite, parse, layout, paint; under 100 ms).
// Then the whole site of the played season with every key and switch on at the complete
// level (every statistics set and split: under 10 s, a statistics page under 0.5 ms on
// average), single pages of the roster, statistics and players families outside a run
// (a batting page of split 40 under 5 ms, a players letter page under 2 ms, the weekly
// power rankings with their store under 5 ms), and the online set's daily update with
// these families against the same update with their stand-ins (at most 0.2 s apart).
// The league above is hand-made (30 clubs, no minor leagues, 150 free agents). Last, the
// same daily update on the world a user's new game has: the major-league structure as
// Start Game builds it (bench_major_world.h: 17 preset leagues, 214 clubs, about 6,400
// players, the minor leagues with them), played by the day step 90 days into its top
// league's regular season; each of 5 days is stepped untimed, then the online set is
// loaded afresh from the game's settings and updated as the day step's report service
// does it (a new game stores no selection: every league at its default switches, every
// key on but retired players, the days back at their default), the update timed against
// the same 0.5 s. Its counters add the world's sizes, the pages made per day and the
// files the last update changed.
// Then the first update after the game is saved, closed and opened again, beside the
// next day's update of the game kept open (the same 0.5 s), with what keeping the
// update's state beside the site adds to the save and to the opening.
// Then the full run on that world after its whole first season, written from nothing.
#include <benchmark/benchmark.h>

#include <ctime>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_major_world.h"
#include "bench/bench_new_world.h"
#include "bench/bench_profiler_control.h"
#include "bench/bench_report_templates.h"
#include "html/browser_history.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/database/player_league_leader.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/mouse_handler.h"
#include "platform/platform_clock.h"
#include "reports/games/report_box_score_hooks.h"
#include "reports/league/league_financial_page.h"
#include "reports/league/league_home_page.h"
#include "reports/league/league_news_article_page.h"
#include "reports/league/schedule_evaluation_page.h"
#include "reports/league/team_power_rankings_page.h"
#include "reports/person/coach_report.h"
#include "reports/person/person_cards.h"
#include "reports/person/player_report.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_set_service.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/report_sets/report_site_changes.h"
#include "reports/report_sets/report_site_state.h"
#include "reports/report_sets/reports_set.h"
#include "reports/report_sets/reports_set_league.h"
#include "reports/team/team_positional_strength_overview.h"
#include "reports/team/team_report_page.h"
#include "reports/team/team_schedule_page.h"
#include "reports/team/team_stats_report.h"
#include "season/engine/schedule_generator2.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/model/teams/gm_world.h"
#include "text/template_cache.h"
#include "util/open_game.h"
#include "util/random_numbers.h"
#include "util/settings_profile.h"

// Under callgrind started with --instr-atstart=no, only the daily updates are counted:
// the 90 days of play before them would take the tool an hour.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define REPORT_SITE_BENCH_COUNT_ON() CALLGRIND_START_INSTRUMENTATION
#define REPORT_SITE_BENCH_COUNT_OFF() CALLGRIND_STOP_INSTRUMENTATION
#else
#define REPORT_SITE_BENCH_COUNT_ON()
#define REPORT_SITE_BENCH_COUNT_OFF()
#endif

namespace report_site_bench
{
using clock_type = std::chrono::steady_clock;

// Seconds and pages per report key.
double key_seconds[REPORT_SETTING_COUNT] = {};
int32_t key_pages[REPORT_SETTING_COUNT] = {};
REPORT_MAKER key_makers[REPORT_SETTING_COUNT] = {};

template <int32_t KEY> KWEL_STRING timed_maker(const REPORT_MAKER_ARGS& args)
{
    const auto start = clock_type::now();
    KWEL_STRING name = key_makers[KEY] ? key_makers[KEY](args) : make_report_stand_in_page(KEY, args);
    key_seconds[KEY] += std::chrono::duration<double>(clock_type::now() - start).count();
    ++key_pages[KEY];
    return name;
}

template <int32_t... KEYS> void install_timed_makers(std::integer_sequence<int32_t, KEYS...>)
{
    ((key_makers[KEYS] = install_report_maker(KEYS, timed_maker<KEYS>)), ...);
}

void reset_key_times()
{
    for (int32_t key = 0; key < REPORT_SETTING_COUNT; ++key)
        key_seconds[key] = 0.0, key_pages[key] = 0;
}

// The families the counters name.
void report_families(benchmark::State& state)
{
    std::map<std::string, std::pair<double, int32_t>> families;
    for (int32_t key = 0; key < REPORT_SETTING_COUNT; ++key)
    {
        if (key_pages[key] == 0)
            continue;
        std::string name = REPORT_SETTING_NAMES[key];
        const char* family = name.rfind("txt_", 0) == 0       ? "news_text"
                             : name.rfind("team_", 0) == 0    ? "team"
                             : key == REPORT_PLAYER_REPORT    ? "player"
                             : key == REPORT_GAME_LOG_FILE    ? "game_log"
                             : key == REPORT_LEAGUE_SCORES_PAGE ? "scores"
                             : key == REPORT_COACH_REPORT || key == REPORT_HUMAN_MANAGER_REPORT ? "person"
                                                                                                 : "league";
        families[family].first += key_seconds[key];
        families[family].second += key_pages[key];
    }
    int32_t pages = 0;
    for (const auto& [family, figures] : families)
    {
        state.counters[family + "_s"] = figures.first;
        state.counters[family + "_pages"] = figures.second;
        pages += figures.second;
    }
    state.counters["pages"] = pages;
    // The average page of each family built last, within the run (milliseconds).
    const struct
    {
        const char* name;
        int32_t key;
    } averages[] = {{"in_run_schedule_ms", REPORT_TEAM_SCHEDULE_PAGE},
                    {"in_run_leaders_ms", REPORT_TEAM_STATS_REPORT},
                    {"in_run_positional_strength_ms", REPORT_TEAM_POSITIONAL_STRENGTH_OVERVIEW},
                    {"in_run_fielding_ms", REPORT_TEAM_FIELDING_STATS_REPORT},
                    {"in_run_team_financial_ms", REPORT_TEAM_FINANCIAL_REPORT},
                    {"in_run_salary_ms", REPORT_TEAM_PLAYER_SALARY_REPORT},
                    {"in_run_personnel_ms", REPORT_TEAM_PERSONNEL_REPORT},
                    {"in_run_league_financial_ms", REPORT_LEAGUE_FINANCIAL_PAGE},
                    {"in_run_schedule_evaluation_ms", REPORT_EVALUATE_SCHEDULE},
                    {"in_run_news_article_ms", REPORT_LEAGUE_NEWS_ARTICLE_PAGE},
                    {"in_run_coach_ms", REPORT_COACH_REPORT}};
    for (const auto& a : averages)
        if (key_pages[a.key] > 0)
            state.counters[a.name] = 1000.0 * key_seconds[a.key] / key_pages[a.key];
}

int32_t open_games(const DATABASE& database)
{
    int32_t open = 0;
    const PTRARRAY& games = database.world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            game != nullptr && !game->deleted && !game->played)
            ++open;
    return open;
}

// A 30-team league with its 162-game schedule, played for the given number of days (or
// to its end), game logs and box scores written as the program writes them.
std::unique_ptr<DATABASE> make_played_league(int32_t days)
{
    const std::string root = bench_game_root("report_site_bench");
    install_bench_report_templates(root);
    auto database = std::make_unique<DATABASE>("reports.lg");
    db = database.get();
    seed_random_generator(2005);
    gm_world::WORLD_SHAPE shape;
    shape.organizations = 30;
    shape.affiliates = 0;
    shape.free_agents = 150;
    gm_world::build(database.get(), shape);
    LEAGUE* league = database->get_league(1);
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (TEAM* team = database->get_team(t); team != nullptr)
            team->sub_league_id = t <= 16 ? 0 : 1;
    gm_world::add_one_division_per_sub_league(database.get(), league);
    database->world->auto_save = 0;
    database->game_loaded = 1;
    database->create_folder_tree();
    install_database_open_game_hooks();
    install_game_recording_answers();
    install_report_box_score_hooks();
    SCHEDULE_GENERATOR2 generator(1, 162, league->start_date, 3, true, false, 0);
    generator.generate_schedule();
    for (int32_t day = 0; day < days && open_games(*database) > 0; ++day)
        database->world->simulate_day(false);
    return database;
}

void set_up_makers()
{
    reset_report_makers();
    install_built_report_makers();
    for (int32_t key = 0; key < REPORT_SETTING_COUNT; ++key)
        key_makers[key] = nullptr;
    install_timed_makers(std::make_integer_sequence<int32_t, REPORT_SETTING_COUNT>());
}

void BM_FullRunAfterASeason(benchmark::State& state)
{
    auto database = make_played_league(400);
    set_up_makers();
    for (auto _ : state)
    {
        reset_key_times();
        REPORTS_SET set;
        set.load(REPORTS_SET_ONLINE_LEAGUE);
        set.set_days_back(0);
        KWEL_STRING title;
        const auto start = clock_type::now();
        set.create_reports(title);
        state.counters["run_s"] = std::chrono::duration<double>(clock_type::now() - start).count();
    }
    report_families(state);
    reset_report_makers();
    install_open_game_hooks(nullptr);
    db = nullptr;
}
BENCHMARK(BM_FullRunAfterASeason)->Unit(benchmark::kSecond)->Iterations(1);

void BM_DailyUpdateInMidSeason(benchmark::State& state)
{
    auto database = make_played_league(90);
    set_up_makers();
    REPORTS_SET set;
    set.load(REPORTS_SET_ONLINE_LEAGUE);
    set.set_days_back(0);
    KWEL_STRING title;
    set.create_reports(title);
    reset_key_times();
    double seconds = 0.0;
    int32_t days = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        database->world->simulate_day(false);
        state.ResumeTiming();
        const auto start = clock_type::now();
        REPORT_SITE_BENCH_COUNT_ON();
        set.update_reports(title);
        REPORT_SITE_BENCH_COUNT_OFF();
        seconds += std::chrono::duration<double>(clock_type::now() - start).count();
        ++days;
    }
    state.counters["update_s"] = seconds / days;
    report_families(state);
    reset_report_site_snapshots();
    reset_report_makers();
    install_open_game_hooks(nullptr);
    db = nullptr;
}
BENCHMARK(BM_DailyUpdateInMidSeason)->Unit(benchmark::kMillisecond)->Iterations(5);

// Fifteen earlier seasons for the player, in this league and a second one, each a copy
// of this season's records (every split and level he has) and fielding lines, one more
// record in every split from 4 to 63 this season, and a leader-board row in every
// category each year.
void make_veteran(PLAYER* player, int16_t year)
{
    std::vector<const BASIC_BATTING_STATS*> season;
    const BASIC_BATTING_STATS* total = nullptr;
    for (int32_t i = 0; i < player->yearly_batting_records.count; ++i)
        if (auto* r = static_cast<const BASIC_BATTING_STATS*>(player->yearly_batting_records.items[i]);
            r->year == year)
        {
            season.push_back(r);
            if (total == nullptr || r->split_id == 1)
                total = r;
        }
    std::vector<const BASIC_FIELDING_STATS*> fielding;
    for (int32_t i = 0; i < player->yearly_fielding_records.count; ++i)
        if (auto* r = static_cast<const BASIC_FIELDING_STATS*>(player->yearly_fielding_records.items[i]);
            r->year == year)
            fielding.push_back(r);
    PTRARRAY batting(64), fields(64);
    for (int16_t y = static_cast<int16_t>(year - 15); y < year; ++y)
        for (int32_t league : {1, 2})
        {
            for (const BASIC_BATTING_STATS* r : season)
            {
                auto* copy = new BASIC_BATTING_STATS(*r);
                copy->year = y;
                copy->league_id = league;
                batting.add(copy);
            }
            for (const BASIC_FIELDING_STATS* r : fielding)
            {
                auto* copy = new BASIC_FIELDING_STATS(*r);
                copy->year = y;
                copy->league_id = league;
                fields.add(copy);
            }
            for (uint8_t category = 0; category < 58; ++category)
            {
                auto* leader = new PLAYER_LEAGUE_LEADER();
                leader->league_id = league;
                leader->year = y;
                leader->category = category;
                leader->place = static_cast<uint8_t>(1 + (y + category) % 10);
                leader->amount = 10.0 + category;
                player->league_leaders.add(leader);
            }
        }
    // The earlier seasons go before this season's records, which keep their order.
    for (int32_t i = 0; i < player->yearly_batting_records.count; ++i)
        batting.add(player->yearly_batting_records.items[i]);
    player->yearly_batting_records.clear();
    for (int32_t i = 0; i < batting.count; ++i)
        player->yearly_batting_records.add(batting.items[i]);
    for (int32_t i = 0; i < player->yearly_fielding_records.count; ++i)
        fields.add(player->yearly_fielding_records.items[i]);
    player->yearly_fielding_records.clear();
    for (int32_t i = 0; i < fields.count; ++i)
        player->yearly_fielding_records.add(fields.items[i]);
    if (total != nullptr)
        for (uint8_t split = 4; split <= 63; ++split)
        {
            auto* copy = new BASIC_BATTING_STATS(*total);
            copy->split_id = split;
            player->yearly_batting_records.add(copy);
        }
}

// Milliseconds per page over repeated writes of one page.
// The thread's own processor time per page: on a loaded machine the wall clock also
// counts the time others had the core.
template <typename WRITE> double cpu_time_page(WRITE write, int32_t times)
{
    timespec a{}, b{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
    for (int32_t i = 0; i < times; ++i)
        write();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
    return ((b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6) / times;
}

template <typename WRITE> double time_page(WRITE write, int32_t times)
{
    const auto start = clock_type::now();
    for (int32_t i = 0; i < times; ++i)
        write();
    return std::chrono::duration<double, std::milli>(clock_type::now() - start).count() / times;
}

void BM_PlayerAndHomePages(benchmark::State& state)
{
    auto database = make_played_league(40);
    set_up_makers();
    const int16_t year = static_cast<int16_t>(database->world->date.get_year());
    PLAYER* veteran = nullptr;
    PLAYER* typical = nullptr;
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(database->players.items[i]);
        if (player == nullptr || player->position == 1 || player->game_batting_lines.count < 20)
            continue;
        if (veteran == nullptr)
            veteran = player;
        else if (typical == nullptr)
            typical = player;
    }
    if (veteran == nullptr || typical == nullptr)
    {
        state.SkipWithError("no hitters who played");
        return;
    }
    make_veteran(veteran, year);
    const int32_t team = typical->team_id;
    for (auto _ : state)
    {
        state.counters["veteran_ms"] = time_page([&] { make_player_report(veteran->id); }, 50);
        state.counters["typical_ms"] = time_page([&] { make_player_report(typical->id); }, 200);
        state.counters["league_home_ms"] = time_page([&] { make_league_home_page(1); }, 50);
        state.counters["team_home_ms"] = time_page([&] { make_team_report(team); }, 50);
    }
    state.counters["veteran_records"] = veteran->yearly_batting_records.count;
    reset_report_makers();
    install_open_game_hooks(nullptr);
    db = nullptr;
}
BENCHMARK(BM_PlayerAndHomePages)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PlayerLinkToPaintedPage(benchmark::State& state)
{
    BENCH_GUI_SCREEN screen;
    auto database = make_played_league(20);
    set_up_makers();
    const FOLDER* boxes = get_open_game_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES);
    PLAYER* player = nullptr;
    for (int32_t i = 0; i < database->players.count && player == nullptr; ++i)
        if (auto* p = static_cast<PLAYER*>(database->players.items[i]);
            p != nullptr && p->game_batting_lines.count > 5)
            player = p;
    if (boxes == nullptr || player == nullptr)
    {
        state.SkipWithError("no box scores or no player who played");
        return;
    }
    // The panel shows the league's first box score, as a page of the program does.
    FOLDER folder = *boxes;
    page_history = new BROWSER_HISTORY();
    auto* panel = new BROWSER_PANEL(0, 0, 1264, 900, folder, KWEL_STRING("game_box_1.html"), nullptr, false,
                                    true, false);
    WM_MANAGER* area = screen.manager->get_area_container(2);
    area->add_object(panel, false);
    screen.manager->show_area(2);
    screen.manager->run_frame(false);
    const std::string target = "../players/player_" + std::to_string(player->id) + ".html";
    for (auto _ : state)
    {
        KWEL_STRING link(target.c_str());
        BROWSER_PANEL::open_report_link(link);
        panel->monitor();
        advance_milliseconds_clock(20);
        screen.manager->run_frame(false);
    }
    state.counters["page_title"] = static_cast<double>(panel->get_title().length());
    area->remove_object(panel, true, false);
    free_browser_histories();
    reset_report_makers();
    install_open_game_hooks(nullptr);
    db = nullptr;
}
BENCHMARK(BM_PlayerLinkToPaintedPage)->Unit(benchmark::kMillisecond);

// The whole site of the played season with every report key and league switch on at the
// complete level: every statistics set and split of every team (about 7,400 pages), the
// players' lists, rosters, ratings, prospects, draft pool and free agents. The counters
// give the families, and the statistics pages' average, which the run's team index keeps
// low.
void BM_CompleteSiteAfterASeason(benchmark::State& state)
{
    auto database = make_played_league(400);
    set_up_makers();
    for (auto _ : state)
    {
        reset_key_times();
        REPORTS_SET set;
        set.load(REPORTS_SET_ONLINE_LEAGUE);
        for (int32_t id = 0; id < set.get_profile()->get_count(); ++id)
            set.get_profile()->set_value(id, 1);
        for (int32_t i = 0; i < set.get_league_count(); ++i)
            for (uint8_t& flag : set.get_league_entry(i)->flags)
                flag = 1;
        set.online_league_level = 0;
        set.set_days_back(0);
        KWEL_STRING title;
        const auto start = clock_type::now();
        set.create_reports(title);
        state.counters["run_s"] = std::chrono::duration<double>(clock_type::now() - start).count();
    }
    report_families(state);
    const int32_t stats_pages =
        key_pages[REPORT_TEAM_BATTING_STATS_REPORT] + key_pages[REPORT_TEAM_PITCHING_STATS_REPORT];
    state.counters["stats_pages"] = stats_pages;
    if (stats_pages > 0)
        state.counters["stats_page_ms"] =
            1000.0 *
            (key_seconds[REPORT_TEAM_BATTING_STATS_REPORT] + key_seconds[REPORT_TEAM_PITCHING_STATS_REPORT]) /
            stats_pages;
    for (const auto& [key, name] :
         {std::pair{REPORT_TEAM_ROSTER_PAGE, "roster"}, std::pair{REPORT_TEAM_RATINGS_REPORT, "ratings"},
          std::pair{REPORT_TEAM_POTENTIAL_RATINGS_REPORT, "potential"},
          std::pair{REPORT_LEAGUE_PLAYERS_PAGE_LETTER, "players_letter"},
          std::pair{REPORT_TEAM_MINOR_LEAGUE_SYSTEM_REPORT, "minor_system"},
          std::pair{REPORT_LEAGUE_TOP_PROSPECTS_PAGE, "top_100"}})
        if (key_pages[key] > 0)
            state.counters[std::string(name) + "_ms"] = 1000.0 * key_seconds[key] / key_pages[key];
    reset_report_makers();
    install_open_game_hooks(nullptr);
    db = nullptr;
}
BENCHMARK(BM_CompleteSiteAfterASeason)->Unit(benchmark::kSecond)->Iterations(1);

// Single pages of these families outside a run, as the team page and the in-game
// browser ask for them: a batting page of split 40 (the maker lists the one team's
// players itself), a players letter page, and the weekly power rankings of the 30 teams
// with their store.
void BM_FamilyPagesOutsideARun(benchmark::State& state)
{
    auto database = make_played_league(90);
    set_up_makers();
    int32_t team = 0;
    for (int32_t t = 1; t <= database->teams.count && team == 0; ++t)
        if (database->get_team(t) != nullptr)
            team = t;
    const REPORT_MAKER_ARGS batting{team, 0, 40, 0, ""};
    const REPORT_MAKER_ARGS letter{1, 0, 0, 0, "s"};
    for (auto _ : state)
    {
        state.counters["batting_split_40_ms"] =
            time_page([&] { make_report_page(REPORT_TEAM_BATTING_STATS_REPORT, batting); }, 100);
        state.counters["players_letter_ms"] =
            time_page([&] { make_report_page(REPORT_LEAGUE_PLAYERS_PAGE_LETTER, letter); }, 100);
        state.counters["power_rankings_store_ms"] =
            time_page([&] { make_league_team_power_rankings_page(1, 1); }, 100);
    }
    reset_report_makers();
    install_open_game_hooks(nullptr);
    db = nullptr;
}
BENCHMARK(BM_FamilyPagesOutsideARun)->Unit(benchmark::kMillisecond)->Iterations(1);

// The online set's daily update in mid-season, side by side in one run: with this
// program's makers, and with the keys of the rosters, statistics, ratings, prospects,
// players, draft pool and free agents families back on their stand-ins.
void BM_DailyUpdateSideBySide(benchmark::State& state)
{
    static constexpr int32_t FAMILY_KEYS[] = {
        REPORT_LEAGUE_PLAYERS_PAGE,        REPORT_LEAGUE_PLAYERS_PAGE_LETTER,  REPORT_TEAM_ROSTER_PAGE,
        REPORT_TEAM_BATTING_STATS_REPORT,  REPORT_TEAM_PITCHING_STATS_REPORT,  REPORT_TEAM_POTENTIAL_RATINGS_REPORT,
        REPORT_TEAM_RATINGS_REPORT,        REPORT_TEAM_TOP_PROSPECTS_PAGE,     REPORT_TEAM_MINOR_LEAGUE_SYSTEM_REPORT,
        REPORT_LEAGUE_TOP_PROSPECTS_PAGE,  REPORT_LEAGUE_ROOKIE_DRAFT_POOL_REPORT, REPORT_LEAGUE_FREE_AGENTS_REPORT};
    auto database = make_played_league(90);
    set_up_makers();
    REPORTS_SET set;
    set.load(REPORTS_SET_ONLINE_LEAGUE);
    set.set_days_back(0);
    KWEL_STRING title;
    set.create_reports(title);
    double with_families = 0.0, with_stand_ins = 0.0;
    int32_t days = 0;
    for (auto _ : state)
    {
        // Two days: the first updated with the families' makers, the second with their
        // stand-ins (the site written whole by the stand-ins first, so neither day
        // rewrites more than its changes).
        state.PauseTiming();
        database->world->simulate_day(false);
        state.ResumeTiming();
        auto start = clock_type::now();
        set.update_reports(title);
        with_families += std::chrono::duration<double>(clock_type::now() - start).count();
        state.PauseTiming();
        for (int32_t key : FAMILY_KEYS)
            key_makers[key] = nullptr;
        database->world->simulate_day(false);
        state.ResumeTiming();
        start = clock_type::now();
        set.update_reports(title);
        with_stand_ins += std::chrono::duration<double>(clock_type::now() - start).count();
        state.PauseTiming();
        set_up_makers();
        state.ResumeTiming();
        ++days;
    }
    state.counters["update_s"] = with_families / days;
    state.counters["update_stand_ins_s"] = with_stand_ins / days;
    state.counters["families_cost_s"] = (with_families - with_stand_ins) / days;
    reset_report_site_snapshots();
    reset_report_makers();
    install_open_game_hooks(nullptr);
    db = nullptr;
}
BENCHMARK(BM_DailyUpdateSideBySide)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace report_site_bench

namespace report_site_bench
{
// The pages of the fielding to cards families alone, outside a run, after the same
// season; and the schedule evaluation over a world schedule of 50,000 games (the
// season's games copied into earlier years).
void BM_SingleFamilyPages(benchmark::State& state)
{
    auto database = make_played_league(400);
    set_up_makers();
    const int32_t team = 1;
    auto* news = new MAIL_MESSAGE();
    news->distribution = MAIL_DISTRIBUTION_NEWS;
    news->add_league_link(1);
    news->stamp_date(database->world);
    news->subject = "Season review";
    news->body = "The season is over.";
    database->post_message(news, false);
    const COACH* coach = database->coaches.count > 0 ? static_cast<const COACH*>(database->coaches.items[0]) : nullptr;
    for (auto _ : state)
    {
        state.counters["schedule_ms"] = time_page([&] { make_team_schedule_page(team, 6); }, 100);
        state.counters["leaders_ms"] = time_page([&] { make_team_stats_report(team); }, 20);
        state.counters["positional_strength_ms"] = time_page([&] { make_team_positional_strength_overview(team); }, 10);
        state.counters["league_financial_ms"] = time_page([&] { make_league_financial_page(1); }, 10);
        state.counters["news_article_ms"] = time_page([&] { make_league_news_article_page(1, news->message_id); }, 200);
        if (coach != nullptr)
        {
            state.counters["coach_ms"] = time_page([&] { make_coach_report(coach->id); }, 200);
            state.counters["coach_card_ms"] = time_page([&] { make_coach_card(coach->id); }, 200);
        }
        state.counters["player_card_ms"] = time_page([&] { make_player_card(30); }, 200);
        // Processor time alone, and the part the template files' check after each page
        // takes (held as a report run holds it).
        state.counters["news_article_cpu_ms"] =
            cpu_time_page([&] { make_league_news_article_page(1, news->message_id); }, 200);
        state.counters["player_card_cpu_ms"] = cpu_time_page([&] { make_player_card(30); }, 200);
        hold_template_checks(true);
        state.counters["news_article_unchecked_cpu_ms"] =
            cpu_time_page([&] { make_league_news_article_page(1, news->message_id); }, 200);
        state.counters["player_card_unchecked_cpu_ms"] = cpu_time_page([&] { make_player_card(30); }, 200);
        hold_template_checks(false);
    }
    // A world schedule of 50,000 games.
    PTRARRAY& games = database->world->scheduled_games;
    const int32_t season = games.count;
    for (int32_t copy = 1; games.count < 50000; ++copy)
        for (int32_t i = 0; i < season && games.count < 50000; ++i)
        {
            auto* game = new SCHEDULED_GAME(*static_cast<const SCHEDULED_GAME*>(games.items[i]));
            game->year = static_cast<int16_t>(game->year - copy);
            games.add(game);
            game->game_id = games.count;
        }
    state.counters["evaluation_games"] = games.count;
    state.counters["evaluate_schedule_ms"] = time_page([&] { evaluate_schedule(1); }, 5);
    reset_report_makers();
    install_open_game_hooks(nullptr);
    db = nullptr;
}
BENCHMARK(BM_SingleFamilyPages)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace report_site_bench

namespace report_site_bench
{
double seconds_between(const timeval& from, const timeval& to)
{
    return static_cast<double>(to.tv_sec - from.tv_sec) +
           static_cast<double>(to.tv_usec - from.tv_usec) / 1e6;
}

// The world a user's new game has (the major-league preset structure as Start Game builds
// it) with the report templates the program ships in its data folder and the hooks the
// running program installs for its report site and box scores.
bool make_new_game_world(const char* name, std::string* saved, std::string* error)
{
    if (!bench_new_world::make_major_league_world(name, saved, error))
        return false;
    const std::filesystem::path templates = bench_new_world::folder_root(name) / "cust" / "templates";
    std::filesystem::create_directories(templates);
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(KWEL_SOURCE_DIR) / "data/templates"))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), templates / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    install_database_open_game_hooks();
    install_report_box_score_hooks();
    return true;
}

// The world a user's new game has, built as Start Game builds the major-league preset
// structure, played by the day step to a point of its first season (`play_to`); then
// each iteration steps a day untimed and times the online set's update as the day
// step's report service makes it: the set loaded afresh from the game's settings (a new
// game has no stored selection, so every league of the world at its default switches,
// every report key on but retired players, days back left at 7), then updated. The
// first update after the world is opened is a full run and stays out of the figures.
// Registered last: the world installs its own data and saved-games folders.
template <typename PLAY_TO>
void time_new_game_daily_updates(benchmark::State& state, const char* NAME, PLAY_TO play_to)
{
    std::string saved, error;
    if (!make_new_game_world(NAME, &saved, &error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    int32_t clubs = 0, players = 0, leagues = 0;
    // The all-star sides are teams of the world but no clubs.
    for (int32_t t = 1; t <= db->teams.count; ++t)
        if (const TEAM* team = db->get_team(t); team != nullptr && !team->deleted && !team->allstar_team)
            ++clubs;
    for (int32_t i = 0; i < db->players.count; ++i)
        if (db->players.items[i] != nullptr)
            ++players;
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(db->world->leagues.items[i]);
            league != nullptr && !league->deleted)
            ++leagues;
    if (!play_to(&error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    set_up_makers();
    reset_report_site_snapshots();
    KWEL_STRING title;
    int32_t set_leagues = 0, days_back = 0;
    {
        REPORTS_SET first;
        if (!first.load(REPORTS_SET_ONLINE_LEAGUE) || !first.update_reports(title))
        {
            state.SkipWithError("the first run of the online set did not complete");
            return;
        }
        set_leagues = first.get_league_count();
        days_back = first.get_days_back();
    }
    reset_key_times();
    // The processor's time in the kernel (opening and writing the pages) apart from the
    // program's own.
    double seconds = 0.0, load_seconds = 0.0, kernel_seconds = 0.0, user_seconds = 0.0;
    int32_t days = 0;
    std::vector<double> each_day;
    // The files the last update wrote are those changed since it began: an unchanged
    // page is left untouched on disk.
    std::filesystem::file_time_type last_start;
    for (auto _ : state)
    {
        state.PauseTiming();
        db->world->simulate_day(false);
        state.ResumeTiming();
        auto start = clock_type::now();
        REPORTS_SET online;
        online.load(REPORTS_SET_ONLINE_LEAGUE);
        load_seconds += std::chrono::duration<double>(clock_type::now() - start).count();
        last_start = std::filesystem::file_time_type::clock::now();
        start = clock_type::now();
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        REPORT_SITE_BENCH_COUNT_ON();
        bench_profiler_control::tell_profiler("enable");
        online.update_reports(title);
        bench_profiler_control::tell_profiler("disable");
        REPORT_SITE_BENCH_COUNT_OFF();
        each_day.push_back(std::chrono::duration<double>(clock_type::now() - start).count());
        seconds += each_day.back();
        getrusage(RUSAGE_SELF, &after);
        kernel_seconds += seconds_between(before.ru_stime, after.ru_stime);
        user_seconds += seconds_between(before.ru_utime, after.ru_utime);
        ++days;
    }
    state.counters["update_s"] = seconds / days;
    // The days differ (games, news, a new week): their spread, not only their mean.
    std::sort(each_day.begin(), each_day.end());
    state.counters["update_min_s"] = each_day.front();
    state.counters["update_median_s"] = each_day[each_day.size() / 2];
    state.counters["update_max_s"] = each_day.back();
    state.counters["kernel_s"] = kernel_seconds / days;
    state.counters["user_s"] = user_seconds / days;
    state.counters["load_s"] = load_seconds / days;
    report_families(state);
    state.counters["pages_per_day"] = state.counters["pages"] / days;
    int32_t written = 0;
    std::error_code failed;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(saved, failed))
        if (entry.is_regular_file(failed) && entry.last_write_time(failed) >= last_start)
            ++written;
    state.counters["files_written_last_day"] = written;
    state.counters["clubs"] = clubs;
    state.counters["players"] = players;
    state.counters["leagues"] = leagues;
    state.counters["set_leagues"] = set_leagues;
    state.counters["days_back"] = days_back;
    // KWEL_BENCH_COMPARE_FULL_RUN names a folder (it must not exist) that is given a copy
    // of the site as the daily updates left it; then one full run writes the site again
    // in its place, so that `diff -r` of the two shows every page an update made otherwise
    // than a full run does.
    if (const char* copy = std::getenv("KWEL_BENCH_COMPARE_FULL_RUN"); copy != nullptr && *copy != 0)
    {
        const FOLDER* pages = get_open_game_folder(OPEN_GAME_FOLDER_HTML);
        std::error_code failed;
        if (pages == nullptr || std::filesystem::exists(copy))
            state.SkipWithError("no site, or the comparison's folder stands already");
        else if (std::filesystem::copy(pages->get_path(), copy, std::filesystem::copy_options::recursive, failed);
                 failed)
            state.SkipWithError(("the site was not copied: " + failed.message()).c_str());
        else
        {
            reset_report_site_snapshots();
            REPORTS_SET full;
            if (!full.load(REPORTS_SET_ONLINE_LEAGUE) || !full.update_reports(title))
                state.SkipWithError("the full run of the online set did not complete");
        }
    }
    reset_report_site_snapshots();
    reset_report_makers();
}
void BM_NewGameDailyUpdateInMidSeason(benchmark::State& state)
{
    time_new_game_daily_updates(state, "report_site_bench_new_game",
                                [](std::string* error)
                                { return bench_new_world::play_regular_season_days(90, error); });
}
BENCHMARK(BM_NewGameDailyUpdateInMidSeason)->Unit(benchmark::kMillisecond)->Iterations(5);

// Late in the regular season (its 150th day, late August): every club's page carries a
// season's lines, and the days that follow are the season's fullest.
void BM_NewGameDailyUpdateLateInTheSeason(benchmark::State& state)
{
    time_new_game_daily_updates(state, "report_site_bench_new_game_late",
                                [](std::string* error)
                                { return bench_new_world::play_regular_season_days(150, error); });
}
BENCHMARK(BM_NewGameDailyUpdateLateInTheSeason)->Unit(benchmark::kMillisecond)->Iterations(10);

// From the top league's first playoff day on: days of few games or none, then the
// offseason's first days.
void BM_NewGameDailyUpdateInThePlayoffs(benchmark::State& state)
{
    time_new_game_daily_updates(state, "report_site_bench_new_game_playoffs",
                                [](std::string* error)
                                {
                                    constexpr uint8_t STATE_PLAYOFFS = 3;
                                    if (!bench_new_world::play_regular_season_days(1, error))
                                        return false;
                                    for (int32_t day = 0; day < 400; ++day)
                                    {
                                        const LEAGUE* top = bench_new_world::first_top_league();
                                        if (top != nullptr && top->league_state == STATE_PLAYOFFS)
                                            return true;
                                        if (!db->world->simulate_day(false))
                                            break;
                                    }
                                    *error = "the top league's playoffs did not come";
                                    return false;
                                });
}
BENCHMARK(BM_NewGameDailyUpdateInThePlayoffs)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same world 90 days into its top league's regular season with the site kept current
// as the day step's report service keeps it (its first run, then a day's update). Each
// iteration saves the game, closes it and opens it again from its folder as "Continue
// Game" does, steps a day, and times the online set's first update after the opening;
// then the next day's update of the game kept open, for the figure that first one should
// match. KWEL_BENCH_REOPEN_FULL_RUN=1 removes what the set kept beside its site before
// each opening: every such first update is then the full run it was before anything was
// kept. The save, the opening and the days' play stay out of the figures.
void BM_NewGameDailyUpdateAfterReopen(benchmark::State& state)
{
    constexpr const char* NAME = "report_site_bench_new_game_reopen";
    constexpr const char* STATE_FILE = "reports_set_online_league_site_state.dat";
    std::string saved, error;
    if (!make_new_game_world(NAME, &saved, &error) || !bench_new_world::play_regular_season_days(90, &error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    install_report_set_service(true);
    set_up_makers();
    reset_report_site_snapshots();
    KWEL_STRING title;
    const auto update = [&title]()
    {
        REPORTS_SET online;
        return online.load(REPORTS_SET_ONLINE_LEAGUE) && online.update_reports(title);
    };
    if (!update() || !db->world->simulate_day(false) || !update())
    {
        state.SkipWithError("the site was not made and kept for a day");
        return;
    }
    const char* full = std::getenv("KWEL_BENCH_REOPEN_FULL_RUN");
    const bool forget_kept = full != nullptr && std::atoi(full) != 0;
    std::vector<double> reopened, kept_open, keep_state, restore_state, reopened_user, reopened_kernel, saves, opens;
    double state_bytes = 0.0;
    int32_t full_runs = 0;
    const std::string list = std::string(get_open_game_folder(OPEN_GAME_FOLDER_IMPORT_EXPORT)->get_path()) +
                             "/reports_set_online_league_files.txt";
    for (auto _ : state)
    {
        state.PauseTiming();
        const std::string name = db->game_name.c_str();
        auto start = clock_type::now();
        if (!db->save_database(false))
        {
            state.SkipWithError("the game was not saved");
            return;
        }
        saves.push_back(std::chrono::duration<double>(clock_type::now() - start).count());
        // What keeping the state adds to the save and to the opening: the same work once
        // more, the file written again and read back again as the save and the opening
        // did it.
        start = clock_type::now();
        keep_report_site_state(REPORTS_SET_ONLINE_LEAGUE);
        keep_state.push_back(std::chrono::duration<double>(clock_type::now() - start).count());
        std::error_code unread;
        state_bytes = static_cast<double>(std::filesystem::file_size(
            std::string(get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path()) + "/" + STATE_FILE, unread));
        if (forget_kept)
            std::filesystem::remove(std::string(get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path()) + "/" +
                                    STATE_FILE);
        reset_databases();
        db = new DATABASE(name.c_str());
        start = clock_type::now();
        const bool opened = db->open_database();
        opens.push_back(std::chrono::duration<double>(clock_type::now() - start).count());
        if (!opened || !db->world->simulate_day(false))
        {
            state.SkipWithError("the saved game did not open and play a day");
            return;
        }
        if (!forget_kept)
        {
            start = clock_type::now();
            restore_report_site_state(REPORTS_SET_ONLINE_LEAGUE);
            restore_state.push_back(std::chrono::duration<double>(clock_type::now() - start).count());
        }
        std::error_code failed;
        const auto listed_at = std::filesystem::last_write_time(list, failed);
        state.ResumeTiming();
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        start = clock_type::now();
        REPORT_SITE_BENCH_COUNT_ON();
        const bool first = update();
        REPORT_SITE_BENCH_COUNT_OFF();
        reopened.push_back(std::chrono::duration<double>(clock_type::now() - start).count());
        getrusage(RUSAGE_SELF, &after);
        reopened_user.push_back(seconds_between(before.ru_utime, after.ru_utime));
        reopened_kernel.push_back(seconds_between(before.ru_stime, after.ru_stime));
        // Only a full run writes the upload list.
        full_runs += std::filesystem::last_write_time(list, failed) != listed_at ? 1 : 0;
        state.PauseTiming();
        const bool played = db->world->simulate_day(false);
        state.ResumeTiming();
        start = clock_type::now();
        const bool next = played && update();
        kept_open.push_back(std::chrono::duration<double>(clock_type::now() - start).count());
        if (!first || !next)
        {
            state.SkipWithError("an update did not complete");
            return;
        }
    }
    for (auto* days :
         {&reopened, &kept_open, &keep_state, &restore_state, &reopened_user, &reopened_kernel, &saves, &opens})
        std::sort(days->begin(), days->end());
    // The whole save and opening, for the share the state's keeping takes of each.
    state.counters["save_median_s"] = saves[saves.size() / 2];
    state.counters["open_median_s"] = opens[opens.size() / 2];
    state.counters["reopen_user_s"] = reopened_user[reopened_user.size() / 2];
    state.counters["reopen_kernel_s"] = reopened_kernel[reopened_kernel.size() / 2];
    state.counters["keep_state_median_s"] = keep_state[keep_state.size() / 2];
    if (!restore_state.empty())
        state.counters["restore_state_median_s"] = restore_state[restore_state.size() / 2];
    state.counters["state_file_bytes"] = state_bytes;
    std::error_code failed;
    int32_t site_files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path(), failed))
        site_files += entry.is_regular_file(failed) ? 1 : 0;
    state.counters["site_files"] = site_files;
    state.counters["reopen_update_min_s"] = reopened.front();
    state.counters["reopen_update_median_s"] = reopened[reopened.size() / 2];
    state.counters["reopen_update_max_s"] = reopened.back();
    state.counters["kept_open_update_min_s"] = kept_open.front();
    state.counters["kept_open_update_median_s"] = kept_open[kept_open.size() / 2];
    state.counters["kept_open_update_max_s"] = kept_open.back();
    state.counters["reopen_full_runs"] = full_runs;
    install_report_set_service(false);
    reset_report_site_snapshots();
    reset_report_makers();
}
BENCHMARK(BM_NewGameDailyUpdateAfterReopen)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same world played by the day step through its whole first season (every league's
// regular season and playoffs, to the top league's offseason); then the online set is
// loaded from the game's settings as the day step's report service loads it and the site
// written afresh from nothing: the full run a user's first report site after a season
// makes. Runs alone (its own world and folders, like the daily update above).
void BM_NewGameFullRunAfterItsSeason(benchmark::State& state)
{
    constexpr const char* NAME = "report_site_bench_new_game_season";
    constexpr uint8_t STATE_OFFSEASON = 4;
    std::string saved, error;
    if (!make_new_game_world(NAME, &saved, &error) || !bench_new_world::play_regular_season_days(1, &error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int32_t day = 0; day < 400; ++day)
    {
        const LEAGUE* top = bench_new_world::first_top_league();
        if (top != nullptr && top->league_state == STATE_OFFSEASON)
            break;
        if (!db->world->simulate_day(false))
        {
            state.SkipWithError("a day did not run");
            return;
        }
    }
    set_up_makers();
    KWEL_STRING title;
    for (auto _ : state)
    {
        reset_key_times();
        reset_report_site_snapshots();
        REPORTS_SET online;
        online.load(REPORTS_SET_ONLINE_LEAGUE);
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        const auto start = clock_type::now();
        if (!online.update_reports(title))
        {
            state.SkipWithError("the full run of the online set did not complete");
            return;
        }
        state.counters["run_s"] = std::chrono::duration<double>(clock_type::now() - start).count();
        getrusage(RUSAGE_SELF, &after);
        state.counters["user_s"] = seconds_between(before.ru_utime, after.ru_utime);
        state.counters["kernel_s"] = seconds_between(before.ru_stime, after.ru_stime);
    }
    report_families(state);
    reset_report_site_snapshots();
    reset_report_makers();
}
BENCHMARK(BM_NewGameFullRunAfterItsSeason)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace report_site_bench
