// The history section of a 30-team league of two sub-leagues (three divisions of five
// each) with 20 archived seasons and the running one: about 10,000 players, each with a
// career of eight seasons (batting, pitching for every second one, fielding at his
// position), those whose career ended before the running season retired and, the game
// saved and reopened, read from retired.dat only when a page asks for them. Every
// archived season has its league record (structure, playoffs, award winners and 30
// all-stars per sub-league) and every club its season record with books; each season's
// best hitter holds his award, club 3 wins every final with its roster kept, and one
// retired player in a hundred stands in the Hall of Fame. Optimised, one core.
//   BM_HistoryGroup/20: the report run's history group with every key and all twelve
//     leaderboard groups, the stand-ins of the other kinds included (under 6 s); the
//     counters give the pages, the peak resident size and, per history type NN, its
//     pages (nNN) and the seconds they took (sNN). /50: the same over 50 seasons.
//   BM_LeaderboardPage: one single-season leaderboard alone, outside a run (under 50 ms).
//   BM_SubLeagueYearPage: one sub-league's "Statistics & Leaders" of an archived season
//     (under 20 ms).
//   BM_TeamIndex: a club's year-by-year index (under 5 ms).
//   BM_LeagueHistoryTab/<tab>/<players>: the league history page (page 19) of the
//     program built and painted on a headless 1280 x 1024 screen with the shipped skin,
//     per tab: History with the league index written (under 100 ms), Champions (under
//     16 ms), each Milestone Watch tab over the league's active players and each Hall of
//     Fame tab (under 50 ms); first_visit_ms is the first build after the game opened:
//     for Retired Players over 28,000 players, 20,000 of them retired and read from
//     retired.dat under the progress box (under 1.5 s), the timed ones the visits after
//     (under 50 ms).
//   BM_HistoryLinkInBrowser: a leaderboard link followed in an in-game browser panel of
//     the content area's size, from the click to the painted page: the page written, the
//     panel's next frame building it and the screen drawn (under 150 ms).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_report_templates.h"
#include "bench/bench_shipped_skin.h"
#include "model/database/database.h"
#include "model/database/player_award.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser.h"
#include "html/browser_history.h"
#include "html/browser_panel.h"
#include "pages/league/league_history_page.h"
#include "platform/platform_clock.h"
#include "reports/history/history_report.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/report_sets/reports_set.h"
#include "reports/report_sets/reports_set_league.h"
#include "text/template_cache.h"
#include "util/open_game.h"
#include "util/random_numbers.h"
#include "util/settings_profile.h"

namespace history_reports_bench
{
constexpr int32_t CLUBS = 30;
constexpr int32_t PLAYERS = 10000;
constexpr int32_t CAREER = 8;
constexpr int32_t FIRST_YEAR = 1990;
constexpr int32_t LEAGUE_ID = 1;
constexpr int32_t CHAMPION = 3; // the club that wins every archived final

int16_t draw(int32_t below)
{
    return static_cast<int16_t>(get_random_number(below));
}

void add_season(PLAYER* player, int16_t year, int32_t team, bool pitcher, int16_t position)
{
    auto* b = new BASIC_BATTING_STATS();
    b->year = year;
    b->team_id = team;
    b->league_id = LEAGUE_ID;
    b->level_id = 1;
    b->split_id = 1;
    b->g = static_cast<int16_t>(20 + draw(140));
    b->ab = static_cast<int16_t>(b->g * 3 + draw(100));
    b->bb = draw(60);
    b->pa = static_cast<int16_t>(b->ab + b->bb);
    b->h = static_cast<int16_t>(b->ab / 5 + draw(b->ab / 6 + 1));
    b->d = draw(40);
    b->hr = draw(40);
    b->r = draw(100);
    b->rbi = draw(100);
    b->sb = draw(30);
    b->k = draw(150);
    player->yearly_batting_records.add(b);
    if (pitcher)
    {
        auto* p = new BASIC_PITCHING_STATS();
        p->year = year;
        p->team_id = team;
        p->league_id = LEAGUE_ID;
        p->level_id = 1;
        p->split_id = 1;
        p->g = static_cast<uint8_t>(10 + draw(50));
        p->gs = static_cast<uint8_t>(draw(p->g));
        p->ip = static_cast<int16_t>(20 + draw(200));
        p->ipf = static_cast<uint8_t>(draw(3));
        p->er = static_cast<int16_t>(p->ip / 3 + draw(40));
        p->ha = static_cast<int16_t>(p->ip + draw(40));
        p->ab = static_cast<int16_t>(p->ip * 3 + p->ha);
        p->k = static_cast<int16_t>(draw(200));
        p->bb = static_cast<int16_t>(draw(80));
        p->w = static_cast<uint8_t>(draw(20));
        p->l = static_cast<uint8_t>(draw(15));
        player->yearly_pitching_records.add(p);
    }
    auto* f = new BASIC_FIELDING_STATS();
    f->year = year;
    f->team_id = team;
    f->league_id = LEAGUE_ID;
    f->level_id = 1;
    f->split_id = 1;
    f->position = position;
    f->g = b->g;
    f->ip = static_cast<int16_t>(b->g * 8);
    f->po = draw(300);
    f->a = draw(200);
    f->e = draw(15);
    f->tc = static_cast<int16_t>(f->po + f->a + f->e);
    player->yearly_fielding_records.add(f);
}

// The league with its seasons, saved and opened again so the retired players are read
// on demand. Answers the number of retired players.
int32_t build_game(int32_t seasons, int32_t players = PLAYERS)
{
    const std::string root = bench_game_root("history_reports_bench");
    install_bench_report_templates(root);
    seed_random_generator(2011);
    auto* game = new DATABASE("History.lg");
    db = game;
    game->world = new WORLD();
    const int32_t current = FIRST_YEAR + seasons;
    game->world->date.set_date_and_time(1, 6, current, 12, 0, 0);
    auto* nation = new NATION();
    nation->nation_id = 1;
    nation->name = "The United States";
    nation->abbreviation = "USA";
    game->world->nations.add(nation);
    game->add_park(new PARK());
    auto* league = new LEAGUE();
    league->league_id = LEAGUE_ID;
    league->name = "Bench League";
    league->abbr = "BL";
    league->season_year = current;
    league->league_level = 1;
    league->rules_schedule_games_per_team = 162;
    game->world->leagues.add(league);
    const char* sub_names[] = {"East League", "West League"};
    for (int32_t s = 0; s < 2; ++s)
    {
        auto* sub = new SUB_LEAGUE();
        sub->name = sub_names[s];
        sub->abbr = s == 0 ? "EL" : "WL";
        for (int32_t d = 0; d < 3; ++d)
        {
            auto* division = new DIVISION();
            division->name = d == 0 ? "East" : d == 1 ? "Central" : "West";
            for (int32_t t = 0; t < 5; ++t)
            {
                auto* team = new TEAM(("Club " + std::to_string(s * 15 + d * 5 + t + 1)).c_str(), "CL", "Nines");
                team->league_id = LEAGUE_ID;
                team->sub_league_id = s;
                team->park_id = 1;
                team->record.g = 60;
                team->record.w = static_cast<int16_t>(20 + draw(20));
                team->record.l = static_cast<int16_t>(60 - team->record.w);
                team->record.pct = team->record.w / 60.0;
                game->add_team(team, false);
                division->add_team_id(team->team_id);
            }
            sub->divisions.add(division);
        }
        league->sub_leagues.add(sub);
    }
    int32_t retired = 0;
    for (int32_t i = 0; i < players; ++i)
    {
        auto* player = new PLAYER();
        player->set_first_name(("Joe" + std::to_string(i % 97)).c_str(), game);
        player->set_last_name((std::string(1, static_cast<char>('A' + i % 26)) + "son" + std::to_string(i % 31)).c_str(),
                              game);
        game->add_player(player);
        const bool pitcher = i % 2 == 0;
        player->position = static_cast<uint8_t>(pitcher ? 1 : 2 + i % 8);
        const int32_t start = i % (seasons + CAREER) - CAREER + 1;
        const int32_t team = 1 + i % CLUBS;
        player->team_id = team;
        player->league_id = LEAGUE_ID;
        for (int32_t s = std::max(start, 0); s < start + CAREER && s <= seasons; ++s)
            add_season(player, static_cast<int16_t>(FIRST_YEAR + s), team, pitcher, player->position);
        if (start + CAREER - 1 < seasons)
        {
            player->retired = 1;
            // One retired player in a hundred stands in the Hall of Fame.
            player->hall_of_fame = retired % 100 == 0 ? 1 : 0;
            ++retired;
        }
        if (start + CAREER - 1 >= 0 && i % 40 == 0)
        {
            auto* award = new PLAYER_AWARD();
            award->league_id = LEAGUE_ID;
            award->award_id = 5;
            award->year = static_cast<int16_t>(FIRST_YEAR + std::max(start, 0));
            player->awards.add(award);
        }
    }
    for (int32_t s = 0; s < seasons; ++s)
    {
        auto* season = new LEAGUE_HISTORY();
        season->year = FIRST_YEAR + s;
        season->league_id = LEAGUE_ID;
        season->copy_sub_leagues_from(league->sub_leagues);
        season->playoffs.round_names[0] = "Division Series";
        season->playoffs.round_names[1] = "World Series";
        season->playoffs.winner = CHAMPION; // the final's winner below
        for (int32_t k = 0; k < 3; ++k)
        {
            auto* f = new PLAYOFF_FIXTURE();
            f->team_id0 = static_cast<uint32_t>(1 + k);
            f->team_id1 = static_cast<uint32_t>(16 + k);
            f->winner = f->team_id0;
            f->finished = true;
            f->round = static_cast<uint8_t>(k / 2);
            f->result0 = 4;
            f->result1 = static_cast<uint8_t>(k);
            season->playoff_fixtures.add(f);
        }
        // Players whose careers cover the season, by the formula above.
        auto player_of_year = [&](int32_t k)
        {
            const int32_t offset = (s + CAREER - 1 - k % CAREER + seasons + CAREER) % (seasons + CAREER);
            return 1 + offset + (seasons + CAREER) * (k / CAREER);
        };
        for (int32_t sl = 0; sl < 2; ++sl)
        {
            season->best_hitter_id[sl] = player_of_year(1 + sl * 2);
            season->best_pitcher_id[sl] = player_of_year(sl * 2);
            season->best_rookie_id[sl] = player_of_year(3 + sl * 2);
            for (int32_t pos = 1; pos <= 9; ++pos)
                season->best_fielder_id[sl][pos] = player_of_year(pos + sl * 9);
            for (int32_t k = 0; k < 30; ++k)
                season->all_stars[sl][k] = player_of_year(k * 3 + sl);
        }
        league->history.add(season);
        for (int32_t t = 1; t <= CLUBS; ++t)
        {
            TEAM* team = game->get_team(t);
            auto* h = new TEAM_HISTORY();
            h->year = FIRST_YEAR + s;
            h->team_id = t;
            h->league_id = LEAGUE_ID;
            h->name = team->name;
            h->nickname = team->nickname;
            h->abbr = team->abbr;
            h->record.g = 162;
            h->record.w = static_cast<int16_t>(60 + draw(40));
            h->record.l = static_cast<int16_t>(162 - h->record.w);
            h->record.pct = h->record.w / 162.0;
            h->record.gb = draw(30);
            h->batting_stats.g = 162;
            h->batting_stats.ab = 5500;
            h->batting_stats.h = static_cast<int32_t>(1400 + draw(200));
            h->batting_stats.r = static_cast<int32_t>(650 + draw(150));
            h->pitching_stats.g = 162;
            h->pitching_stats.ip = 1440;
            h->pitching_stats.r = static_cast<int32_t>(650 + draw(150));
            h->finances.attendance = 2000000 + draw(10000) * 100;
            h->finances.gate_revenue = 60000000;
            h->finances.player_expenses = 80000000;
            if (t == CHAMPION)
            {
                // The champion's roster of the year: its players whose careers cover it
                // (player i has id i + 1 and plays for club 1 + i % CLUBS).
                for (int32_t i = t - 1; i < players && h->count_values() < 26; i += CLUBS)
                {
                    const int32_t start = i % (seasons + CAREER) - CAREER + 1;
                    if (s >= std::max(start, 0) && s < start + CAREER)
                        h->add_value(i + 1);
                }
            }
            team->team_histories.add(h);
        }
    }
    game->rebuild_active_players();
    game->game_loaded = 1;
    game->set_game_title("History");
    game->create_folder_tree();
    if (!game->save_database(true))
        return -1;
    delete db;
    db = new DATABASE("History.lg");
    if (!db->open_database())
        return -1;
    db->create_folder_tree();
    install_database_open_game_hooks();
    return retired;
}

void drop_game()
{
    install_open_game_hooks(nullptr);
    reset_databases();
    clear_templates();
    std::filesystem::remove_all(bench_game_root("history_reports_bench") + "/saved/History.lg");
}

double peak_rss_mb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}
} // namespace history_reports_bench

using namespace history_reports_bench;

void BM_HistoryGroup(benchmark::State& state)
{
    const int32_t retired = build_game(static_cast<int32_t>(state.range(0)));
    if (retired < 0)
    {
        state.SkipWithError("the game could not be saved and opened");
        drop_game();
        return;
    }
    reset_report_makers();
    install_built_report_makers();
    REPORTS_SET set;
    set.load(REPORTS_SET_ONLINE_LEAGUE);
    set.copy_images = 0;
    set.set_days_back(0);
    // Every history key and leaderboard group on, every other family off: the run is
    // the history group with the site's few fixed pages.
    for (int32_t id = 0; id < REPORT_SETTING_COUNT; ++id)
        set.get_profile()->set_value(id, std::strstr(REPORT_SETTING_NAMES[id], "history") != nullptr ? 1 : 0);
    for (int32_t i = 0; i < set.get_league_count(); ++i)
        set.get_league_entry(i)->flags[REPORTS_SET_FLAG_HISTORY] = 1;
    const std::string folder = get_open_game_folder(OPEN_GAME_FOLDER_HTML_HISTORY)->get_path();
    reset_history_report_tallies();
    for (auto _ : state)
    {
        KWEL_STRING title;
        const auto start = std::chrono::steady_clock::now();
        set.create_reports(title);
        state.counters["run_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    int32_t pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        pages += entry.is_regular_file() ? 1 : 0;
    // Where the time went: each type's pages (nNN) and seconds (sNN).
    for (int32_t type = HISTORY_REPORT_FIRST; type <= HISTORY_REPORT_LAST; ++type)
    {
        const HISTORY_REPORT_TALLY tally = get_history_report_tally(type);
        if (tally.pages == 0)
            continue;
        state.counters[std::string("n").append(std::to_string(type))] = static_cast<double>(tally.pages);
        state.counters[std::string("s").append(std::to_string(type))] = tally.seconds;
    }
    state.counters["pages"] = pages;
    state.counters["players"] = PLAYERS;
    state.counters["retired"] = retired;
    state.counters["peak_rss_mb"] = peak_rss_mb();
    reset_report_makers();
    drop_game();
}
BENCHMARK(BM_HistoryGroup)->Arg(20)->Arg(50)->Unit(benchmark::kSecond)->Iterations(1);

template <typename WRITE> void one_page(benchmark::State& state, WRITE write)
{
    if (build_game(20) < 0)
    {
        state.SkipWithError("the game could not be saved and opened");
        drop_game();
        return;
    }
    // The first page pays for reading the retired players; the pages after it do not.
    write();
    for (auto _ : state)
        benchmark::DoNotOptimize(write().length());
    drop_game();
}

void BM_LeaderboardPage(benchmark::State& state)
{
    one_page(state,
             []
             {
                 HISTORY_REPORT_ARGS a;
                 a.league_id = LEAGUE_ID;
                 a.group = 0;
                 a.stat_id = 101;
                 return make_history_report(HISTORY_LEADERBOARD_SEASON, a);
             });
}
BENCHMARK(BM_LeaderboardPage)->Unit(benchmark::kMillisecond);

void BM_SubLeagueYearPage(benchmark::State& state)
{
    one_page(state,
             []
             {
                 HISTORY_REPORT_ARGS a;
                 a.league_id = LEAGUE_ID;
                 a.sub_league = 0;
                 a.year = FIRST_YEAR + 10;
                 return make_history_report(HISTORY_SUB_LEAGUE_STATS, a);
             });
}
BENCHMARK(BM_SubLeagueYearPage)->Unit(benchmark::kMillisecond);

void BM_TeamIndex(benchmark::State& state)
{
    one_page(state,
             []
             {
                 HISTORY_REPORT_ARGS a;
                 a.team_id = 1;
                 return make_history_report(HISTORY_TEAM_INDEX, a);
             });
}
BENCHMARK(BM_TeamIndex)->Unit(benchmark::kMillisecond);

void BM_LeagueHistoryTab(benchmark::State& state)
{
    const auto tab = static_cast<int32_t>(state.range(0));
    const int32_t retired = build_game(20, static_cast<int32_t>(state.range(1)));
    if (retired < 0)
    {
        state.SkipWithError("the game could not be saved and opened");
        drop_game();
        return;
    }
    {
        SHIPPED_SKIN skin;
        skin.load(false);
        open_headless_screen(1280, 1024);
        auto manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        page_history = new BROWSER_HISTORY();
        show_empty_frame_areas(*manager);
        manager->set_current_area(AREA_CONTENT);
        local_user.current_league_id = LEAGUE_ID;
        const auto show = [&]
        {
            new LEAGUE_HISTORY_PAGE(tab);
            manager->show_area(AREA_CONTENT);
            manager->run_frame(true);
        };
        const auto start = std::chrono::steady_clock::now();
        show();
        state.counters["first_visit_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        for (auto _ : state)
            show();
        state.counters["retired"] = retired;
        manager.reset();
        app_page_manager = nullptr;
        free_browser_histories();
    }
    drop_game();
}
BENCHMARK(BM_LeagueHistoryTab)
    ->Args({1, PLAYERS})
    ->Args({2, PLAYERS})
    ->Args({3, PLAYERS})
    ->Args({4, PLAYERS})
    ->Args({5, PLAYERS})
    ->Args({6, PLAYERS})
    ->Args({7, 28000})
    ->Unit(benchmark::kMillisecond);

void BM_HistoryLinkInBrowser(benchmark::State& state)
{
    if (build_game(20) < 0)
    {
        state.SkipWithError("the game could not be saved and opened");
        drop_game();
        return;
    }
    {
        BENCH_GUI_SCREEN screen;
        HISTORY_REPORT_ARGS index;
        index.league_id = LEAGUE_ID;
        const KWEL_STRING first = make_history_report(HISTORY_LEAGUE_INDEX, index);
        page_history = new BROWSER_HISTORY();
        auto* panel = new BROWSER_PANEL(0, 0, 1264, 900, *get_open_game_folder(OPEN_GAME_FOLDER_HTML_HISTORY),
                                        first, nullptr, false, true, false);
        WM_MANAGER* area = screen.manager->get_area_container(2);
        area->add_object(panel, false);
        screen.manager->show_area(2);
        for (int i = 0; i < 3; ++i)
            screen.manager->run_frame(false);
        // Two leaderboards in turn, so that every click writes and shows another page;
        // the first pays for reading the retired players.
        const char* links[] = {"../history/league_1_leaderboard_season_0_101.html",
                               "../history/league_1_leaderboard_season_0_102.html"};
        int next = 0;
        const auto follow = [&]
        {
            KWEL_STRING link(links[next]);
            next = 1 - next;
            BROWSER_PANEL::open_report_link(link);
            advance_milliseconds_clock(20);
            screen.manager->run_frame(false);
        };
        follow();
        if (panel->get_browser() == nullptr ||
            std::strcmp(panel->get_browser()->get_shown_file().c_str(), links[0] + 11) != 0)
            state.SkipWithError("the link does not show its leaderboard");
        else
            for (auto _ : state)
                follow();
        state.counters["title_chars"] = static_cast<double>(panel->get_title().length());
        area->remove_object(panel, true, false);
        free_browser_histories();
        free_html_style_cache();
    }
    drop_game();
}
BENCHMARK(BM_HistoryLinkInBrowser)->Unit(benchmark::kMillisecond);
