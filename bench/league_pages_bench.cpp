// The league pages at full size, optimised, on a headless 1280 x 1024 screen with the
// shipped skin: the world of leaders_bench (30 organisations of about 200 active
// players each, 10 seasons), its major league of 30 clubs in two sub-leagues of three
// divisions.
//   BM_StandingsPage: the standings built and painted (target under 16 ms).
//   BM_StatsTab/<tab>: each statistics tab built and painted (target under 16 ms; the
//     first visit of the streaks tab reads every player's streaks, its time is the
//     first_visit_ms counter).
//   BM_TransactionsTab/<tab>: the free agents (1) and all players (13) tabs (target
//     under 16 ms).
//   BM_SortableSort/<paged>: a Sortable Stats column sort of the league's qualified
//     players with the table's rows rebuilt (target under 5 ms); /1 with the user's
//     page-selector setting on, so only one page of rows is rebuilt.
//   BM_SortableSortOfEveryPlayer: the same sort with the Sortable Stats list over all
//     6,000 active players of the world (the size of a user's world), which the list
//     pages (target under 5 ms).
//   BM_PagedListTabs/<tab>: Sortable Stats (0) and all players (1) with that setting on.
// Every league has played its full season of 162 games per club (14,580 played games in
// the world's schedule, random scores), so the standings' Last 10, the half tables and
// the wild-card race read a schedule of a real season's size.
//   BM_StandingsSections/<case>: the standings built and painted with the wild-card
//     sections (0), the split-season half tables (1), the leaders layout with its
//     compact tables and wild-card sections (2), and in the playoffs with the bracket of
//     four rounds over the tables (3) (target under 16 ms each).
//   BM_PlayoffBracket: the bracket of four rounds and the champion's column built into
//     the standings' frame (target under 2 ms).
//   BM_PlayoffDialog/<qualifiers>: "Customize Playoffs" opened on a league of 128 clubs
//     (two sub-leagues of four divisions of 16) with 64 (target under 50 ms) and 128
//     (reported) places ticked, built and painted.
// On the major-league structure (17 preset leagues, 214 clubs) made as a new game makes
// it (bench/bench_major_world.h), whose top league has 30 clubs; these run after the
// cases above, as the world replaces the open game:
//   BM_ConfigurationPage: the structure editor of the 30-club league built and painted
//     (target under 16 ms).
//   BM_ExpandLeague: "Expand League" for two new clubs on the preseason league: the
//     clubs with parks, staff and books, their affiliates in every minor league below,
//     and the new schedules (target under 2 s); the saved world is opened again,
//     untimed, before each run.
// The league pages as a user has them, last: the same major-league structure made as a
// new game makes it (its 214 clubs' organisations, about 6,400 players, every one of
// them the program's own), played day by day as the user plays it, through spring
// training to the middle of the regular season (81 games of the top league's first
// club), so every statistics tab reads real season lines of the world's own games:
//   BM_PlayedStandingsPage, BM_PlayedStatsTab/<tab>, BM_PlayedTransactionsTab/<tab>:
//     the standings, each statistics tab and the free agents (1) and all players (13)
//     tabs of the top league built and painted (each under 16 ms).
//   BM_PlayedSortableSort: a Sortable Stats column sort of the league's players with
//     the table's rows rebuilt (under 5 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_game_root.h"
#include "bench/bench_major_world.h"
#include "bench/bench_shipped_skin.h"
#include "dialogs/league/expansion_dialog.h"
#include "dialogs/league/playoff_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/league/league_configuration_page.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/window.h"
#include "util/random_numbers.h"

namespace league_pages_bench
{
constexpr int32_t league_count = 6;
constexpr int32_t clubs_per_league = 30;
constexpr int32_t active_players = 6000;
constexpr int32_t first_year = 2000;
constexpr int32_t seasons = 10;

void add_season(PLAYER* player, int16_t year, int32_t team, int32_t league)
{
    for (uint8_t split = 1; split <= 3; ++split)
    {
        auto* batting = new BASIC_BATTING_STATS();
        batting->year = year;
        batting->team_id = team;
        batting->league_id = league;
        batting->level_id = league == 100 ? 1 : 2;
        batting->split_id = split;
        batting->g = static_cast<int16_t>(40 + get_random_number(100));
        batting->ab = static_cast<int16_t>(batting->g * 4);
        batting->pa = static_cast<int16_t>(batting->ab + 40);
        batting->h = static_cast<int16_t>(batting->ab / 5 + get_random_number(batting->ab / 6));
        batting->hr = static_cast<int16_t>(get_random_number(40));
        player->yearly_batting_records.add(batting);
        if (player->id % 2 == 0)
        {
            auto* pitching = new BASIC_PITCHING_STATS();
            pitching->year = year;
            pitching->team_id = team;
            pitching->league_id = league;
            pitching->level_id = batting->level_id;
            pitching->split_id = split;
            pitching->g = 30;
            pitching->ip = static_cast<int16_t>(get_random_number(200));
            pitching->er = static_cast<int16_t>(pitching->ip / 3);
            player->yearly_pitching_records.add(pitching);
        }
    }
}

// A full season of every league: each day the clubs meet in the pairs of a rotating
// circle (30 clubs, 15 games), 162 days, random scores without ties; each club's record
// (and its running streak) is the sum of its games.
void play_full_season(DATABASE* game)
{
    std::vector<SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < game->world->leagues.count; ++i)
    {
        auto* league = static_cast<LEAGUE*>(game->world->leagues.items[i]);
        PTRARRAY list{32};
        league->get_teams(&list);
        std::vector<TEAM*> clubs;
        for (int32_t t = 0; t < list.count; ++t)
        {
            auto* team = static_cast<TEAM*>(list.items[t]);
            team->record = TEAM_RECORD();
            clubs.push_back(team);
        }
        const auto n = static_cast<int32_t>(clubs.size());
        if (n < 2 || n % 2 != 0)
            continue;
        const int32_t days = league->rules_schedule_games_per_team;
        for (int32_t day = 0; day < days; ++day)
            for (int32_t k = 0; k < n / 2; ++k)
            {
                // The circle: club 0 stays, the others turn one place a day.
                auto at = [&](int32_t place) { return place == 0 ? 0 : 1 + (place - 1 + day) % (n - 1); };
                TEAM* away = clubs[static_cast<size_t>(at(k))];
                TEAM* home = clubs[static_cast<size_t>(at(n - 1 - k))];
                if (day % 2 == 1)
                    std::swap(away, home);
                auto* g = new SCHEDULED_GAME();
                g->league_id = league->league_id;
                g->away_team = away->team_id;
                g->home_team = home->team_id;
                g->year = static_cast<int16_t>(league->season_year);
                g->month = static_cast<uint8_t>(4 + day / 30);
                g->day = static_cast<uint8_t>(1 + day % 30);
                g->played = 1;
                g->runs0 = static_cast<uint8_t>(get_random_number(10));
                g->runs1 = static_cast<uint8_t>(get_random_number(10));
                if (g->runs0 == g->runs1)
                    ++g->runs1;
                for (TEAM* team : {away, home})
                {
                    const bool won = (team == home) == (g->runs1 > g->runs0);
                    TEAM_RECORD& r = team->record;
                    ++r.g;
                    won ? ++r.w : ++r.l;
                    r.pct = static_cast<double>(r.w) / r.g;
                    r.streak = static_cast<int16_t>(won ? (r.streak > 0 ? r.streak + 1 : 1)
                                                        : (r.streak < 0 ? r.streak - 1 : -1));
                }
                games.push_back(g);
            }
    }
    game->world->add_scheduled_games(games);
    game->world->note_schedule_changed();
}

struct WORLD_FIXTURE
{
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;

    WORLD_FIXTURE()
    {
        bench_game_root("league_pages_bench");
        skin.load(false);
        open_headless_screen(1280, 1024);
        reset_random_generator();
        DATABASE* game = new DATABASE("bench.lg");
        db = game;
        game->world = new WORLD();
        game->world->date.set_date_and_time(1, 8, first_year + seasons - 1, 12, 0, 0);
        auto* nation = new NATION();
        nation->nation_id = 1;
        nation->name = "The United States";
        game->world->nations.add(nation);
        game->add_park(new PARK());
        for (int32_t l = 0; l < league_count; ++l)
        {
            auto* league = new LEAGUE();
            league->league_id = 100 + l;
            league->name = "League";
            league->season_year = first_year + seasons - 1;
            league->league_level = static_cast<uint8_t>(l == 0 ? 1 : 2);
            league->parent_league_id = l == 0 ? 0 : 100;
            league->rules_schedule_games_per_team = 162;
            for (int32_t s = 0; s + 1 < seasons; ++s)
            {
                auto* history = new LEAGUE_HISTORY();
                history->year = first_year + s;
                league->history.add(history);
            }
            for (int32_t s = 0; s < 2; ++s)
            {
                auto* sub = new SUB_LEAGUE();
                sub->sub_league_id = s;
                sub->name = s == 0 ? "East" : "West";
                for (int32_t d = 0; d < 3; ++d)
                {
                    auto* division = new DIVISION();
                    division->name = d == 0 ? "North" : d == 1 ? "Central" : "South";
                    for (int32_t t = 0; t < 5; ++t)
                    {
                        auto* team = new TEAM(("Team " + std::to_string(l * 30 + s * 15 + d * 5 + t)).c_str(),
                                              "TM", "Nick");
                        team->league_id = league->league_id;
                        team->sub_league_id = s;
                        team->park_id = 1;
                        team->record.w = static_cast<int16_t>(50 + get_random_number(30));
                        team->record.l = static_cast<int16_t>(100 - team->record.w);
                        team->record.g = 100;
                        team->record.pct = team->record.w / 100.0;
                        game->add_team(team, false);
                        division->add_team_id(team->team_id);
                    }
                    sub->divisions.add(division);
                }
                league->sub_leagues.add(sub);
            }
            game->world->leagues.add(league);
        }
        game->set_game_title("Bench");
        for (int32_t i = 0; i < active_players; ++i)
        {
            auto* player = new PLAYER();
            player->set_first_name("Joe", game);
            player->set_last_name(("Player" + std::to_string(i)).c_str(), game);
            game->add_player(player);
            const int32_t league = 100 + i % league_count;
            const int32_t team =
                1 + (i % league_count) * clubs_per_league + (i / league_count) % clubs_per_league;
            player->team_id = team;
            player->league_id = league;
            player->position = static_cast<uint8_t>(player->id % 2 == 0 ? 1 : 2 + i % 8);
            for (int32_t s = 0; s < seasons; ++s)
                add_season(player, static_cast<int16_t>(first_year + s), team, league);
        }
        game->rebuild_active_players();
        play_full_season(game);
        game->game_loaded = 1;
        local_user.current_league_id = 100;
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        page_history = new BROWSER_HISTORY();
        show_empty_frame_areas(*manager);
        manager->set_current_area(AREA_CONTENT);
    }
    // Builds the page registered last and paints the frame.
    void show()
    {
        manager->show_area(AREA_CONTENT);
        manager->run_frame(true);
    }
};

// Set once the major-league world replaced the fixture's game as the open game.
bool major_world_open = false;

WORLD_FIXTURE& world()
{
    static WORLD_FIXTURE* fixture = new WORLD_FIXTURE();
    return *fixture;
}

void BM_StandingsPage(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    for (auto _ : state)
    {
        new LEAGUE_STANDINGS_PAGE();
        w.show();
    }
}
BENCHMARK(BM_StandingsPage)->Unit(benchmark::kMillisecond);

void BM_StatsTab(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    const auto tab = static_cast<int32_t>(state.range(0));
    const auto start = std::chrono::steady_clock::now();
    open_league_stats_page(tab);
    w.show();
    state.counters["first_visit_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto _ : state)
    {
        open_league_stats_page(tab);
        w.show();
    }
}
BENCHMARK(BM_StatsTab)->DenseRange(1, 11)->Unit(benchmark::kMillisecond);

void BM_TransactionsTab(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    const auto tab = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
    {
        new LEAGUE_TRANSACTIONS_PAGE(tab, 0, 0);
        w.show();
    }
}
BENCHMARK(BM_TransactionsTab)->Arg(1)->Arg(13)->Unit(benchmark::kMillisecond);

// The Sortable Stats tab shown, then its column sort with the rows rebuilt, the
// direction turned each time; false (the run skipped) without the table.
bool time_sortable_sort(benchmark::State& state, WORLD_FIXTURE& w)
{
    auto* page = new LEAGUE_STATS_PAGE(LEAGUE_STATS_TAB_SORTABLE);
    w.show();
    if (page == nullptr || page->sortable_list_panel == nullptr)
    {
        state.SkipWithError("no sortable table");
        return false;
    }
    PLAYER_LIST_PANEL* panel = page->sortable_list_panel;
    uint8_t direction = 0;
    for (auto _ : state)
    {
        PLAYER_LIST_PANEL::sort_players(511, direction);
        direction = static_cast<uint8_t>(1 - direction);
        panel->table->refresh_rows();
    }
    state.counters["players"] = page->player_list.count;
    return true;
}

void BM_SortableSort(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    // Argument 1: the user's "page selectors" setting is on, so a list of more than 200
    // players is paged and only one page of rows is rebuilt (without it a list of up to
    // 1,000 players fills every row).
    PLAYER_LIST_PANEL::lists_use_page_selectors = static_cast<uint8_t>(state.range(0));
    time_sortable_sort(state, w);
    PLAYER_LIST_PANEL::lists_use_page_selectors = 0;
}
BENCHMARK(BM_SortableSort)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SortableSortOfEveryPlayer(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    auto* page = new LEAGUE_STATS_PAGE(LEAGUE_STATS_TAB_SORTABLE);
    w.show();
    if (page == nullptr || page->sortable_list_panel == nullptr || page->panel_frame == nullptr)
    {
        state.SkipWithError("no sortable table");
        return;
    }
    // The page's list type and frame over every active player in place of the league's.
    PTRARRAY everyone(1024);
    for (int32_t i = 0; i < db->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(db->players.items[i]); p != nullptr && p->retired == 0)
            everyone.add(p);
    PANEL_FRAME* frame = page->panel_frame;
    WM_MANAGER* centre = frame->get_content();
    frame->remove_object(page->sortable_list_panel, true, true);
    page->sortable_list_panel = nullptr;
    auto* panel = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1),
                                        static_cast<int16_t>(centre->height - 1), PLAYER_LIST_STATISTICS,
                                        &everyone, 0, frame, 0, 0);
    frame->add_object(panel, true);
    page->sortable_list_panel = panel;
    w.show();
    uint8_t direction = 0;
    for (auto _ : state)
    {
        PLAYER_LIST_PANEL::sort_players(511, direction);
        direction = static_cast<uint8_t>(1 - direction);
        panel->table->refresh_rows();
    }
    state.counters["players"] = PLAYER_LIST_PANEL::listed_players.count;
}
BENCHMARK(BM_SortableSortOfEveryPlayer)->Unit(benchmark::kMillisecond);

// The two list tabs over the league's 1,000 players with the page-selector setting on.
void BM_PagedListTabs(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    PLAYER_LIST_PANEL::lists_use_page_selectors = 1;
    for (auto _ : state)
    {
        if (state.range(0) == 0)
            open_league_stats_page(LEAGUE_STATS_TAB_SORTABLE);
        else
            new LEAGUE_TRANSACTIONS_PAGE(13, 0, 0);
        w.show();
    }
    PLAYER_LIST_PANEL::lists_use_page_selectors = 0;
}
BENCHMARK(BM_PagedListTabs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The league the standings cases show, put back to its regular season after each case.
LEAGUE* standings_league()
{
    return db != nullptr ? db->get_league(100) : nullptr;
}

// Four rounds of series over the league's first 16 clubs in the playoffs: every series
// of the first round finished, two of the second, the rest waiting.
void set_up_playoffs(LEAGUE* league)
{
    league->league_state = 3;
    league->playoffs.max_round = 4;
    for (int32_t r = 0; r < 4; ++r)
        league->playoffs.round_names[r] = ("Round " + std::to_string(r + 1)).c_str();
    PTRARRAY clubs{32};
    league->get_teams(&clubs);
    int32_t alive = 16;
    for (uint8_t round = 0; round < 4; ++round, alive /= 2)
        for (int32_t k = 0; k < alive / 2; ++k)
        {
            if (round == 1 && k >= 2)
                break;
            if (round > 1)
                break;
            auto* f = new PLAYOFF_FIXTURE();
            f->team_id0 = static_cast<uint32_t>(static_cast<TEAM*>(clubs.items[k])->team_id);
            f->team_id1 = static_cast<uint32_t>(static_cast<TEAM*>(clubs.items[alive - 1 - k])->team_id);
            f->round = round;
            f->best_of = 7;
            f->result0 = 4;
            f->result1 = static_cast<uint8_t>(k % 4);
            f->finished = round == 0;
            league->playoff_fixtures.add(f);
        }
}

void clear_playoffs(LEAGUE* league)
{
    for (int32_t i = 0; i < league->playoff_fixtures.count; ++i)
        delete static_cast<PLAYOFF_FIXTURE*>(league->playoff_fixtures.items[i]);
    league->playoff_fixtures.count = 0;
    league->playoffs.max_round = 0;
    league->league_state = 2;
}

// 0 wild cards, 1 half tables, 2 the leaders layout, 3 the playoffs' bracket over the
// tables.
void BM_StandingsSections(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    LEAGUE* league = standings_league();
    const auto which = static_cast<int32_t>(state.range(0));
    league->league_state = 2;
    league->playoffs.num_wild_cards = which == 1 ? 0 : 1;
    league->playoffs.split_season = which == 1;
    LEAGUE_STANDINGS_PAGE::show_leaders = which == 2;
    if (which == 3)
        set_up_playoffs(league);
    for (auto _ : state)
    {
        new LEAGUE_STANDINGS_PAGE();
        w.show();
    }
    if (which == 3)
        clear_playoffs(league);
    LEAGUE_STANDINGS_PAGE::show_leaders = false;
    league->playoffs.num_wild_cards = 0;
    league->playoffs.split_season = false;
}
BENCHMARK(BM_StandingsSections)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The bracket alone, into the frame of a standings page in the playoffs; the grids it
// added are taken away again outside the timing.
void BM_PlayoffBracket(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    LEAGUE* league = standings_league();
    set_up_playoffs(league);
    auto* page = new LEAGUE_STANDINGS_PAGE();
    w.show();
    PANEL_FRAME* frame = page->panel_frame;
    if (frame == nullptr)
    {
        clear_playoffs(league);
        state.SkipWithError("no frame");
        return;
    }
    WM_MANAGER* content = frame->get_content();
    for (auto _ : state)
    {
        const size_t before = content->get_children().size();
        benchmark::DoNotOptimize(draw_playoff_bracket(frame, league));
        state.PauseTiming();
        const std::vector<WM_SCREEN_OBJECT*> children = content->get_children();
        for (size_t i = before; i < children.size(); ++i)
            frame->remove_object(children[i], true, true);
        state.ResumeTiming();
    }
    clear_playoffs(league);
}
BENCHMARK(BM_PlayoffBracket)->Unit(benchmark::kMillisecond);

// A league of 128 clubs (two sub-leagues of four divisions of 16) beside the others;
// the first qualifiers / 8 places of every division ticked.
LEAGUE* playoff_league(int32_t qualifiers)
{
    LEAGUE* league = db->get_league(200);
    if (league == nullptr)
    {
        league = new LEAGUE();
        league->league_id = 200;
        league->name = "Big League";
        league->league_level = 1;
        league->rules_schedule_games_per_team = 162;
        const char* division_names[] = {"East", "West", "Central", "North"};
        for (int32_t s = 0; s < 2; ++s)
        {
            auto* sub = new SUB_LEAGUE();
            sub->sub_league_id = s;
            sub->name = s == 0 ? "American" : "National";
            sub->abbr = s == 0 ? "AL" : "NL";
            for (int32_t d = 0; d < 4; ++d)
            {
                auto* division = new DIVISION();
                division->name = division_names[d];
                for (int32_t t = 0; t < 16; ++t)
                {
                    auto* team = new TEAM(("Club " + std::to_string(s * 64 + d * 16 + t)).c_str(), "CL", "Nick");
                    team->league_id = league->league_id;
                    team->sub_league_id = s;
                    team->park_id = 1;
                    db->add_team(team, false);
                    division->add_team_id(team->team_id);
                }
                sub->divisions.add(division);
            }
            league->sub_leagues.add(sub);
        }
        db->world->leagues.add(league);
    }
    league->league_state = 0;
    league->playoffs.custom_playoffs = true;
    for (auto& table : league->playoffs.custom_playoff_slots)
        for (auto& row : table)
            for (auto& flag : row)
                flag = 0;
    for (int32_t s = 0; s < 2; ++s)
        for (int32_t d = 0; d < 4; ++d)
            for (int32_t p = 0; p < qualifiers / 8; ++p)
                league->playoffs.custom_playoff_slots[s][d][p] = 1;
    return league;
}

void BM_PlayoffDialog(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    LEAGUE* league = playoff_league(static_cast<int32_t>(state.range(0)));
    {
        // The bracket the dialog opens on, as the ticks made it.
        PLAYOFF_DIALOG dialog(league, db);
        dialog.compute_matchups();
        LEAGUE_PLAYOFFS& playoffs = league->playoffs;
        for (int32_t i = 0; i < static_cast<int32_t>(dialog.team_refs.size()); ++i)
            playoffs.custom_playoff_series[i / 2][0][i % 2] =
                dialog.team_refs[static_cast<size_t>(dialog.bracket_slots[static_cast<size_t>(i)])];
    }
    WM_MANAGER* area = w.manager->get_area_container(AREA_CONTENT);
    int32_t slots = 0;
    for (auto _ : state)
    {
        auto* dialog = new PLAYOFF_DIALOG(league, db);
        area->add_top_level_object(dialog, false);
        w.manager->run_frame(true);
        slots = static_cast<int32_t>(dialog->team_refs.size());
        state.PauseTiming();
        area->remove_top_level_object(dialog, true, false);
        state.ResumeTiming();
    }
    state.counters["qualifiers"] = slots;
}
BENCHMARK(BM_PlayoffDialog)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

// The major-league world, made once; its game saved so that the expansion can start
// from the same world each run.
struct MAJOR_FIXTURE
{
    std::string saved;
    std::string error;
    int32_t top_league = 0;

    MAJOR_FIXTURE()
    {
        world(); // the skin, the screen and the page manager
        major_world_open = true;
        if (!bench_new_world::make_major_league_world("league_pages_bench_major", &saved, &error))
            return;
        if (!db->save_database(false))
        {
            error = "the major world was not saved";
            return;
        }
        prepare();
    }
    // The open game as the cases need it: the top league, a human manager in commissioner
    // mode, the inaugural draft behind the league.
    void prepare()
    {
        top_league = 0;
        if (const LEAGUE* league = bench_new_world::first_top_league(); league != nullptr)
            top_league = league->league_id;
        for (int32_t i = 0; i < db->world->events.count; ++i)
            if (auto* event = static_cast<LEAGUE_EVENT*>(db->world->events.items[i]);
                event != nullptr && event->type == LEAGUE_EVENT_INAUGURAL_DRAFT)
                event->event_over = true;
        local_user.current_league_id = top_league;
    }
    bool reopen()
    {
        if (!new_world_runner::reopen(&error))
            return false;
        prepare();
        return true;
    }
};

MAJOR_FIXTURE& major()
{
    static MAJOR_FIXTURE* fixture = new MAJOR_FIXTURE();
    return *fixture;
}

void BM_ConfigurationPage(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    MAJOR_FIXTURE& m = major();
    if (!m.error.empty() || m.top_league == 0)
    {
        state.SkipWithError(m.error.empty() ? "no top league" : m.error.c_str());
        return;
    }
    int32_t rows = 0;
    for (auto _ : state)
    {
        auto* page = new LEAGUE_CONFIGURATION_PAGE(m.top_league);
        w.show();
        if (page->grid != nullptr)
            for (rows = 0; page->grid->get_row(rows) != nullptr; ++rows)
            {
            }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ConfigurationPage)->Unit(benchmark::kMillisecond);

void BM_ExpandLeague(benchmark::State& state)
{
    MAJOR_FIXTURE& m = major();
    if (!m.error.empty() || m.top_league == 0)
    {
        state.SkipWithError(m.error.empty() ? "no top league" : m.error.c_str());
        return;
    }
    int32_t teams_added = 0;
    int32_t games_after = 0;
    int32_t expansion_clubs = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!m.reopen())
        {
            state.SkipWithError(m.error.c_str());
            break;
        }
        LEAGUE* league = db->get_league(m.top_league);
        EXPANSION_DIALOG dialog(m.top_league);
        for (int32_t i = 0; i < 2; ++i)
        {
            EXPANSION_TEAM_ENTRY& entry = dialog.new_teams[static_cast<size_t>(i)];
            entry.name = i == 0 ? "Portland" : "Nashville";
            entry.nickname = i == 0 ? "Pioneers" : "Sounds";
            entry.abbreviation = i == 0 ? "POR" : "NAS";
            entry.target_division = i * 100; // the first division of each sub-league
        }
        dialog.team_count = 2;
        // One club to each sub-league when both have an odd count, else both to the
        // first sub-league whose count stays even.
        for (const int32_t second : {100, 0})
            if (dialog.check_alignment() != 0)
            {
                dialog.new_teams[0].target_division = second == 0 ? 0 : 100;
                dialog.new_teams[1].target_division = second;
            }
        const int32_t teams_before = db->teams.count;
        const int32_t games_before = db->world->scheduled_games.count;
        state.ResumeTiming();
        if (dialog.check_alignment() != 0 || !dialog.expand_league())
        {
            state.SkipWithError(dialog.check_alignment() != 0 ? "the plan was refused" : "the league refused");
            break;
        }
        state.PauseTiming();
        teams_added = db->teams.count - teams_before;
        games_after = db->world->scheduled_games.count - games_before;
        // The new clubs and their affiliates in the leagues below.
        for (int32_t i = teams_before; i < db->teams.count; ++i)
            if (const auto* team = static_cast<const TEAM*>(db->teams.items[i]);
                team != nullptr && team->league_id == league->league_id)
                ++expansion_clubs;
        state.ResumeTiming();
    }
    state.counters["clubs_added"] = teams_added;
    state.counters["games_added"] = games_after;
    state.counters["top_league_clubs_added"] = expansion_clubs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExpandLeague)->Iterations(3)->Unit(benchmark::kMillisecond);

constexpr uint8_t STATE_REGULAR_SEASON = 2;
constexpr int32_t played_games = 81;

// The major-league world made as a new game makes it and played to the middle of the
// top league's regular season.
struct PLAYED_FIXTURE
{
    std::string error;
    LEAGUE* top = nullptr;
    int32_t days = 0;
    double play_seconds = 0;

    PLAYED_FIXTURE()
    {
        world(); // the skin, the screen and the page manager
        major_world_open = true;
        std::string saved;
        if (!bench_new_world::make_major_league_world("league_pages_bench_played", &saved, &error))
            return;
        top = bench_new_world::first_top_league();
        if (top == nullptr)
        {
            error = "no top league";
            return;
        }
        PTRARRAY clubs{64};
        top->get_teams(&clubs);
        const auto* first = clubs.count > 0 ? static_cast<const TEAM*>(clubs.items[0]) : nullptr;
        if (first == nullptr)
        {
            error = "the top league has no club";
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        for (; days < 400 && !(top->league_state == STATE_REGULAR_SEASON && first->record.g >= played_games);
             ++days)
            if (!db->world->simulate_day(false))
            {
                error = "a day did not run";
                return;
            }
        play_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (first->record.g < played_games)
        {
            error = "the top league did not reach the middle of its season";
            return;
        }
        auto* human = new HUMAN_MANAGER();
        human->set_first_name("Hank", db);
        human->set_last_name("Human", db);
        db->add_human_manager(human);
        db->current_manager = human;
        local_user.current_league_id = top->league_id;
    }
    bool failed(benchmark::State& state) const
    {
        if (error.empty())
            return false;
        state.SkipWithError(error.c_str());
        return true;
    }
    void note(benchmark::State& state) const
    {
        state.counters["world_players"] = db->players.count;
        state.counters["days_played"] = days;
        state.counters["play_s"] = play_seconds;
    }
};

PLAYED_FIXTURE& played()
{
    static PLAYED_FIXTURE* fixture = new PLAYED_FIXTURE();
    return *fixture;
}

void BM_PlayedStandingsPage(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    PLAYED_FIXTURE& p = played();
    if (p.failed(state))
        return;
    for (auto _ : state)
    {
        new LEAGUE_STANDINGS_PAGE();
        w.show();
    }
    p.note(state);
}
BENCHMARK(BM_PlayedStandingsPage)->Unit(benchmark::kMillisecond);

void BM_PlayedStatsTab(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    PLAYED_FIXTURE& p = played();
    if (p.failed(state))
        return;
    const auto tab = static_cast<int32_t>(state.range(0));
    const auto start = std::chrono::steady_clock::now();
    open_league_stats_page(tab);
    w.show();
    state.counters["first_visit_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto _ : state)
    {
        open_league_stats_page(tab);
        w.show();
    }
    p.note(state);
}
BENCHMARK(BM_PlayedStatsTab)->DenseRange(1, 11)->Unit(benchmark::kMillisecond);

void BM_PlayedTransactionsTab(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    PLAYED_FIXTURE& p = played();
    if (p.failed(state))
        return;
    const auto tab = static_cast<int32_t>(state.range(0));
    const auto start = std::chrono::steady_clock::now();
    new LEAGUE_TRANSACTIONS_PAGE(tab, 0, 0);
    w.show();
    state.counters["first_visit_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto _ : state)
    {
        new LEAGUE_TRANSACTIONS_PAGE(tab, 0, 0);
        w.show();
    }
    state.counters["listed_players"] = PLAYER_LIST_PANEL::listed_players.count;
    p.note(state);
}
BENCHMARK(BM_PlayedTransactionsTab)->Arg(1)->Arg(13)->Unit(benchmark::kMillisecond);

void BM_PlayedSortableSort(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    PLAYED_FIXTURE& p = played();
    if (p.failed(state))
        return;
    if (time_sortable_sort(state, w))
        p.note(state);
}
BENCHMARK(BM_PlayedSortableSort)->Unit(benchmark::kMillisecond);
} // namespace league_pages_bench
