// The vote, spring training, ballpark, nation and world pages on a headless 1280 x 1024
// screen in the shipped skin, on the world users have: the major-league structure (17
// preset leagues, 214 clubs) made as a new game makes it and grown to 60,000 players
// (bench_major_world.h's make_major_league_world_of: the rest unsigned free agents). The
// commissioner is the user, so every control is live. Each page or tab is built and
// painted.
//   BM_SpringPageTab/<tab>: after the world's first twenty days of spring training
//     (each leader tab under 16 ms).
//   BM_VotePageAwardTab, BM_VotePageAskComputer: the world then plays on, game by game,
//     until its 30-club top league reaches the offseason (about 220 days). Its season
//     lists about 1,280 players (played_listed); free agents then get a copy of a listed
//     player's season lines (yearly records and game lines) in the league until exactly
//     1,500 are listed by the league's own rule, as a user's league lists. The award tab
//     lists them all (target under 16 ms; the player lists' program-wide split put back
//     to the season's, which the spring cases changed) and "Ask Computer" scores them
//     from those season lines, through the page's rebuild and repaint (under 200 ms);
//     BM_VotePageComputerVotes is the scoring alone. The listed_players counter tells
//     how many the tab held.
//   BM_ParkPageTab/<tab>, BM_ParkMarkerDrop: each ballpark tab (under 16 ms) and the
//     pitcher's marker dropped through the rebuild and repaint (under 16 ms).
//   BM_WorldPage: the world given 200 nations by "Add a new nation" (under 16 ms).
//   BM_NationPageTab/<tab>: the nation most players come from, holding exactly 20,000
//     listed players (players of other nations made its own, or its surplus given to
//     another nation) (players tab under 50 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/drag_and_drop.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_major_world.h"
#include "bench/bench_shipped_skin.h"
#include "gui/core/wm_page_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/spring/spring_page.h"
#include "pages/spring/spring_page_commands.h"
#include "pages/world/nation_page.h"
#include "pages/world/nation_page_commands.h"
#include "pages/world/park_page.h"
#include "pages/world/park_page_commands.h"
#include "pages/world/vote_page.h"
#include "pages/world/vote_page_commands.h"
#include "pages/world/world_page.h"
#include "platform/window.h"

namespace
{
constexpr uint8_t STATE_SPRING_TRAINING = 1;
constexpr uint8_t STATE_OFFSEASON = 4;
constexpr int32_t world_players = 60000;
constexpr int32_t world_nations = 200;
constexpr int32_t listed_nation_players = 20000;
constexpr int32_t season_listed_players = 1500;

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Who the nation page's players tab and the world page count.
bool is_listed_player(const PLAYER* p)
{
    return p != nullptr && p->retired == 0 && p->hidden == 0 && !p->is_deleted();
}

struct WORLD_FIXTURE
{
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    std::string error;
    LEAGUE* top = nullptr;
    int32_t spring_days = 0;
    int32_t season_days = 0;
    double spring_seconds = 0;
    double season_seconds = 0;
    int32_t park_id = 0;
    int32_t nation_id = 0;
    int32_t nation_players = 0;
    int32_t season_listed_before = 0;
    bool season_played = false;
    bool nations_added = false;
    bool nation_filled = false;

    WORLD_FIXTURE()
    {
        skin.load(false);
        std::string saved;
        if (!bench_new_world::make_major_league_world_of("world_pages_bench", world_players, &saved, &error))
            return;
        open_headless_screen(1280, 1024);
        top = bench_new_world::first_top_league();
        if (top == nullptr)
        {
            error = "no top league";
            return;
        }
        // Into spring training and twenty days of it.
        const auto start = std::chrono::steady_clock::now();
        for (int32_t day = 0; day < 200 && spring_days < 20; ++day)
        {
            if (!db->world->simulate_day(false))
            {
                error = "a day did not run";
                return;
            }
            if (top->league_state == STATE_SPRING_TRAINING)
                ++spring_days;
        }
        spring_seconds = seconds_since(start);
        if (spring_days < 20)
        {
            error = "the top league did not reach twenty days of spring training";
            return;
        }
        auto* human = new HUMAN_MANAGER();
        human->set_first_name("Hank", db);
        human->set_last_name("Human", db);
        db->add_human_manager(human);
        human->set_commissioner_mode(true);
        db->current_manager = human;
        local_user.current_league_id = top->league_id;
        for (int32_t i = 0; i < db->parks.count && park_id == 0; ++i)
            if (const auto* park = static_cast<const PARK*>(db->parks.items[i]); park != nullptr && park->deleted == 0)
                park_id = park->park_id;
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        page_history = new BROWSER_HISTORY();
        show_empty_frame_areas(*manager);
        manager->set_current_area(AREA_CONTENT);
    }
    // The world plays on, every game of every league, until the top league's season,
    // playoffs included, is over: its players then hold real season lines.
    bool reach_offseason()
    {
        if (season_played)
            return error.empty();
        season_played = true;
        const auto start = std::chrono::steady_clock::now();
        for (int32_t day = 0; day < 400 && top->league_state != STATE_OFFSEASON; ++day)
        {
            if (!db->world->simulate_day(false))
            {
                error = "a day of the season did not run";
                return false;
            }
            ++season_days;
        }
        season_seconds = seconds_since(start);
        if (top->league_state != STATE_OFFSEASON)
            error = "the top league did not reach the offseason";
        else
            fill_season_players();
        return error.empty();
    }
    // A 30-club league's season lists about 1,280 players here; a user's league, with
    // its call-ups, injuries and trades over the years, lists about 1,500. The rest are
    // free agents given a full season's lines in the league: a copy of the season's
    // yearly records and game lines of a listed player of the same position group, so
    // the league's own rule (played for it this season) lists them.
    void fill_season_players()
    {
        PTRARRAY listed{2000};
        top->build_qualified_player_list(&listed, 0, false, -1);
        season_listed_before = listed.count;
        const int32_t year = top->season_year;
        int32_t donor = 0;
        for (int32_t i = 0; i < db->active_players.count && listed.count < season_listed_players; ++i)
        {
            auto* p = static_cast<PLAYER*>(db->active_players.items[i]);
            if (!is_listed_player(p) || p->team_id != 0 || p->has_played_for_league_this_season(top->league_id, false))
                continue;
            const auto* from = static_cast<const PLAYER*>(listed.items[donor++ % season_listed_before]);
            copy_season_lines(*from, p, year);
            p->position = from->position;
            p->forget_kept_lists();
            // As every writer of records does, so kept totals and lists see them.
            season_line_clock().note_records_arrived(p->id);
            if (p->has_played_for_league_this_season(top->league_id, false))
                listed.add(p);
        }
        if (listed.count != season_listed_players)
            error = "the league's season could not list 1,500 players";
    }
    template <typename LINE>
    static void copy_lines(const PTRARRAY& from, PTRARRAY* to, int32_t year, int32_t league_id)
    {
        for (int32_t i = 0; i < from.count; ++i)
            if (const auto* line = static_cast<const LINE*>(from.items[i]);
                line != nullptr && line->year == year && line->league_id == league_id)
                to->add(new LINE(*line));
    }
    void copy_season_lines(const PLAYER& from, PLAYER* to, int32_t year) const
    {
        copy_lines<BASIC_BATTING_STATS>(from.yearly_batting_records, &to->yearly_batting_records, year,
                                        top->league_id);
        copy_lines<BASIC_PITCHING_STATS>(from.yearly_pitching_records, &to->yearly_pitching_records, year,
                                         top->league_id);
        copy_lines<BASIC_FIELDING_STATS>(from.yearly_fielding_records, &to->yearly_fielding_records, year,
                                         top->league_id);
        copy_lines<BASIC_BATTING_STATS>(from.game_batting_lines, &to->game_batting_lines, year, top->league_id);
        copy_lines<BASIC_PITCHING_STATS>(from.game_pitching_lines, &to->game_pitching_lines, year,
                                         top->league_id);
    }
    // "Add a new nation" until the world holds 200, each named apart.
    void add_nations()
    {
        if (nations_added)
            return;
        nations_added = true;
        while (db->world->nations.count < world_nations)
        {
            const int32_t id = NATION_PAGE::add_new_nation();
            NATION* n = db->find_nation(id);
            if (n == nullptr)
            {
                error = "a nation could not be added";
                return;
            }
            n->name = std::string("Nation ").append(std::to_string(id)).c_str();
            n->abbreviation = std::string("N").append(std::to_string(id)).c_str();
        }
    }
    // The nation most players come from, holding exactly 20,000 listed players: players
    // of other nations become its own until it has that many, or its surplus goes to the
    // nation next in size.
    void fill_nation()
    {
        if (nation_filled)
            return;
        nation_filled = true;
        std::map<int32_t, int32_t> counts;
        for (int32_t i = 0; i < db->active_players.count; ++i)
            if (const auto* p = static_cast<const PLAYER*>(db->active_players.items[i]); is_listed_player(p))
                ++counts[p->nation_id];
        int32_t other = 0, other_players = -1;
        for (const auto& [id, players] : counts)
            if (id > 0 && players > nation_players)
            {
                if (nation_players > other_players)
                {
                    other = nation_id;
                    other_players = nation_players;
                }
                nation_id = id;
                nation_players = players;
            }
            else if (id > 0 && players > other_players)
            {
                other = id;
                other_players = players;
            }
        for (int32_t i = 0; i < db->active_players.count && nation_players != listed_nation_players; ++i)
        {
            auto* p = static_cast<PLAYER*>(db->active_players.items[i]);
            if (!is_listed_player(p))
                continue;
            if (nation_players < listed_nation_players && p->nation_id != nation_id)
            {
                p->nation_id = nation_id;
                ++nation_players;
            }
            else if (nation_players > listed_nation_players && p->nation_id == nation_id && other > 0)
            {
                p->nation_id = other;
                --nation_players;
            }
        }
    }
    void show()
    {
        manager->show_area(AREA_CONTENT);
        manager->run_frame(true);
    }
    bool failed(benchmark::State& state) const
    {
        if (error.empty())
            return false;
        state.SkipWithError(error.c_str());
        return true;
    }
};

WORLD_FIXTURE& fixture()
{
    static WORLD_FIXTURE* instance = new WORLD_FIXTURE();
    return *instance;
}

// Argument: the spring page's tab (1 standings, 2 batting leaders, 3 pitching leaders,
// 4 sortable statistics).
void BM_SpringPageTab(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state))
        return;
    for (auto _ : state)
    {
        auto* page = new SPRING_PAGE();
        page->tab_item_id = static_cast<int32_t>(state.range(0));
        f.show();
    }
    state.counters["spring_days"] = f.spring_days;
    state.counters["spring_play_s"] = f.spring_seconds;
    state.counters["players"] = db->players.count;
}
BENCHMARK(BM_SpringPageTab)->DenseRange(SPRING_TAB_STANDINGS, SPRING_TAB_SORTABLE)->Unit(benchmark::kMillisecond);

// The award tab over every player of the league's season (no qualification filter).
void BM_VotePageAwardTab(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state) || !f.reach_offseason())
    {
        f.failed(state);
        return;
    }
    vote_qualify_filter = 0;
    vote_rookies_only = false;
    vote_sub_league_filter = -1;
    // Player lists share one program-wide state that the pages a user visits set; the
    // spring page above left the spring split in it. The vote page in the offseason is
    // measured on the season's lines, as the program starts (split 1, every level).
    PLAYER_LIST_PANEL::set_stats_split(1);
    PLAYER_LIST_PANEL::set_stats_level(0);
    // The day's first visit works out every listed player's hot or cold run; later
    // visits the same day find them kept.
    const auto start = std::chrono::steady_clock::now();
    new VOTE_PAGE(VOTE_TAB_AWARDS);
    f.show();
    state.counters["first_visit_ms"] = seconds_since(start) * 1000.0;
    int32_t listed = 0;
    for (auto _ : state)
    {
        auto* page = new VOTE_PAGE(VOTE_TAB_AWARDS);
        f.show();
        listed = page->qualified_players.count;
    }
    state.counters["listed_players"] = listed;
    state.counters["played_listed"] = f.season_listed_before;
    state.counters["season_days"] = f.season_days;
    state.counters["season_play_s"] = f.season_seconds;
}
BENCHMARK(BM_VotePageAwardTab)->Unit(benchmark::kMillisecond);

// "Ask Computer" as the user gives it: the command, then the page rebuilt and painted
// with the filled ballots.
void BM_VotePageAskComputer(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state) || !f.reach_offseason())
    {
        f.failed(state);
        return;
    }
    auto* page = new VOTE_PAGE(VOTE_TAB_AWARDS);
    f.show();
    int32_t filled = 0;
    for (auto _ : state)
    {
        if (page->handle_page(nullptr, VOTE_COMMAND_AWARD_COMPUTER, 0) != WM_RESULT_RECREATE_PAGE)
        {
            state.SkipWithError("the award vote is not open");
            return;
        }
        f.manager->request_rebuild(AREA_CONTENT);
        f.show();
    }
    for (int32_t award = 0; award < DROP_AWARD_COUNT; ++award)
        for (int32_t league = 0; league < DROP_AWARD_LEAGUES; ++league)
            for (int32_t place = 0; place < DROP_AWARD_MOST_PLACES; ++place)
                filled += page->ballot.places[award][league][place] > 0 ? 1 : 0;
    state.counters["ballot_places_filled"] = filled;
}
BENCHMARK(BM_VotePageAskComputer)->Unit(benchmark::kMillisecond);

// The computer's scores alone, without the rebuild.
void BM_VotePageComputerVotes(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state) || !f.reach_offseason())
    {
        f.failed(state);
        return;
    }
    auto* page = new VOTE_PAGE(VOTE_TAB_AWARDS);
    f.show();
    for (auto _ : state)
        page->compute_computer_votes();
}
BENCHMARK(BM_VotePageComputerVotes)->Unit(benchmark::kMillisecond);

// Argument: the ballpark page's tab (1 profile, 2 pictures, 3 ball locations, 4 weather).
void BM_ParkPageTab(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state))
        return;
    for (auto _ : state)
    {
        new PARK_PAGE(f.park_id, static_cast<int32_t>(state.range(0)));
        f.show();
    }
}
BENCHMARK(BM_ParkPageTab)->DenseRange(PARK_TAB_PROFILE, PARK_TAB_WEATHER)->Unit(benchmark::kMillisecond);

// The pitcher's marker dropped 10 pixels away and back, each through the rebuild and
// repaint the drop asks for.
void BM_ParkMarkerDrop(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state))
        return;
    new PARK_PAGE(f.park_id, PARK_TAB_PICTURES);
    f.show();
    int32_t step = 10;
    for (auto _ : state)
    {
        f.manager->set_current_area(AREA_CONTENT);
        auto* page = dynamic_cast<PARK_PAGE*>(WM_PAGE_BASE::get_current_page());
        if (page == nullptr || page->drop_overlay == nullptr)
        {
            state.SkipWithError("no pictures tab");
            return;
        }
        DROP_SCENE scene;
        scene.page = page;
        scene.page_id = PARK_PAGE_ID;
        drag_start_x = 300;
        drag_start_y = 300;
        dispatch_drop(scene, nullptr, page->drop_overlay, static_cast<int16_t>(300 + step), 300, 1, 0);
        step = -step;
        f.show();
    }
}
BENCHMARK(BM_ParkMarkerDrop)->Unit(benchmark::kMillisecond);

void BM_WorldPage(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state))
        return;
    f.add_nations();
    if (f.failed(state))
        return;
    for (auto _ : state)
    {
        new WORLD_PAGE();
        f.show();
    }
    state.counters["nations"] = db->world->nations.count;
}
BENCHMARK(BM_WorldPage)->Unit(benchmark::kMillisecond);

// Argument: the nation page's tab (1 profile, 2 players).
void BM_NationPageTab(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state))
        return;
    f.fill_nation();
    int32_t listed = 0;
    for (auto _ : state)
    {
        auto* page = new NATION_PAGE(f.nation_id, static_cast<int32_t>(state.range(0)));
        f.show();
        listed = page->players.count;
    }
    state.counters["nation_players"] = f.nation_players;
    state.counters["listed_players"] = listed;
}
BENCHMARK(BM_NationPageTab)->Arg(NATION_TAB_PROFILE)->Arg(NATION_TAB_PLAYERS)->Unit(benchmark::kMillisecond);
} // namespace
