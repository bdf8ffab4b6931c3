// Where the runs of a season come from beyond its batting line, on the worlds users
// make: worlds of the whole major-league structure (the preset structure, the top league
// of 30 clubs) made as Start Game makes them in the new game page's year (2008), seeds 1
// to N, played through the day step (the top league's regular-season games pitch by pitch
// here, every other game as the day step plays it). For each season it prints, beside the
// real line of the season's year (the shipped era_stats.txt), the figures that turn a
// batting line held on target into more plate appearances and runs:
// - the outs a team-game (the clubs' innings pitched) against the real line's outs per
//   game started, and the outs the batting line does not account for, outs − (AB − H +
//   SH + SF + GDP + CS): pickoffs, runners put out on the bases, the second outs of other
//   double plays, less the batters who reached on an error or a dropped third strike;
// - the games that went to extra innings, the games won by the home side in its last
//   half-inning and those whose home half of the ninth was never played, beside the home
//   side's winning share;
// - per team-game, the plays that make or save those outs: pickoffs, runners thrown out
//   trying for a base on a hit and tagging up on a catch, runners doubled off on a catch,
//   batters on by an error, the extra bases taken on singles and doubles, sacrifice flies
//   and runners moving up on ground outs.
// The real line holds no pickoffs, outs on the bases, errors reached on or extra bases:
// where a public figure of a near season is at hand it is printed beside the worlds' (its
// source beside it in the code), else only the worlds' figure. The line's outs are no
// count either: era_stats.txt estimates them at 26.80 a game started in every year and
// rebuilds AB from them and the published AVG (ERA_DATA_NOTES.txt), so its outs, its
// outs beyond the batting line (0.080 in every year) and its plate appearances a game
// follow from that estimate.
//
// Each world is a process of its own. KWEL_RUNENV_WORLDS (4) worlds, KWEL_RUNENV_SEASONS
// (1) seasons each, KWEL_RUNENV_JOBS (4) at once. It takes minutes; it is no part of CI.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "bench/bench_linear_weights.h"
#include "bench/bench_new_world.h"
#include "bench/bench_pitch_watch.h"
#include "bench/bench_world_processes.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "season/engine/world_day_step.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;
using bench_world_processes::env_int;
constexpr int32_t TOP = 1;
constexpr int32_t MAX_PITCHES_OF_GAME = 2000;
constexpr uint8_t STATE_REGULAR_SEASON = 2;

// One season's counts of one world; nothing but doubles, written and read as they stand.
struct TALLY
{
    double worlds = 0;
    // The clubs' season lines at the end of the regular season.
    double team_games = 0, outs = 0, runs = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, k = 0;
    double sb = 0, cs = 0, sh = 0, sf = 0, gdp = 0, errors = 0;
    // The watched games.
    double games = 0, innings = 0, extra_innings = 0, home_wins = 0, walk_offs = 0, no_home_ninth = 0;
    double games_without_log = 0;
    double pickoffs = 0, catcher_pickoffs = 0;
    double out_on_hit_try = 0, out_tagging = 0, doubled_off = 0, triple_plays = 0, ground_double_plays = 0;
    double reached_on_error = 0, dropped_third_strike_safe = 0;
    double single_from_first = 0, single_first_to_third = 0, single_from_second = 0, single_second_home = 0;
    double double_from_first = 0, double_first_home = 0;
    double runners_out_on_hits = 0, batters_out_stretching = 0;
    double ground_outs_with_runners = 0, ground_out_runners = 0, ground_out_runners_moved = 0;
    double air_outs_third_less_two_out = 0, air_out_third_scored = 0;
    double third_less_two_out = 0, third_less_two_out_scored = 0;
    double single_from_second_two_out = 0, single_second_home_two_out = 0;
    // Outs on the bases as Baseball-Reference counts them (a runner out advancing on a
    // hit or a fly, doubled off, the batter out stretching; no pickoffs, caught stealing
    // or force plays), from the events: runners thrown out on a try, the trailing runner
    // cut off at third, the batter thrown out stretching.
    double thrown_out_on_try = 0, cut_off_at_third = 0, stretching_events = 0;
    double watched_outs = 0;

    double* values() { return &worlds; }
    const double* values() const { return &worlds; }
    static constexpr size_t count() { return sizeof(TALLY) / sizeof(double); }
    void add(const TALLY& other)
    {
        for (size_t i = 0; i < count(); ++i)
            values()[i] += other.values()[i];
    }
};
static_assert(sizeof(TALLY) % sizeof(double) == 0 && std::is_standard_layout_v<TALLY>);

// The events of the watched game, counted as the dispatcher hands them to the scoring log.
class COUNTING_OUTLETS final : public GAME_EVENT_OUTLETS
{
  public:
    const GAME* watched = nullptr;
    TALLY* tally = nullptr;
    void write_scoring_log_line(GAME* game, int32_t code, const int32_t* d) override
    {
        if (game == watched && tally != nullptr)
            count(code, d);
        GAME_EVENT_OUTLETS::write_scoring_log_line(game, code, d);
    }

  private:
    void count(int32_t code, const int32_t* d)
    {
        switch (code)
        {
        case GAME_EVENT_PICKOFF:
            tally->pickoffs += d[1] == 1 ? 1 : 0;
            break;
        case GAME_EVENT_CATCHER_PICKOFF:
            tally->catcher_pickoffs += d[1] == 1 ? 1 : 0;
            break;
        case GAME_EVENT_RUNNER_PLAY: // base, out, tag, extra, trail
            if (d[1] == 1)
            {
                tally->thrown_out_on_try += 1;
                (d[2] == 1 ? tally->out_tagging : tally->out_on_hit_try) += 1;
            }
            else if (d[3] == 3 && d[4] == 1)
                tally->cut_off_at_third += 1;
            break;
        case GAME_EVENT_SINGLE:
        case GAME_EVENT_DOUBLE:
            tally->stretching_events += d[0] == 1 ? 1 : 0;
            break;
        case GAME_EVENT_DOUBLE_PLAY:
            // A catch's double play tells whether the fielder threw (0 or 1); a ground
            // ball's names its kind from 17 on.
            if (d[0] <= 1)
                tally->doubled_off += d[2] == 0 ? 1 : 0;
            else
                tally->ground_double_plays += d[3] == 0 ? 1 : 0;
            break;
        case GAME_EVENT_TRIPLE_PLAY:
            tally->triple_plays += 1;
            break;
        default:
            break;
        }
    }
};
COUNTING_OUTLETS counting_outlets;

using bench_pitch_watch::base_of;
using bench_pitch_watch::counts_of;
using bench_pitch_watch::ground_balls_of;
using bench_pitch_watch::LINE_COUNTS;

// One pitch: the batter, the runners and the outs before it, read against the game after.
struct PITCH_WATCH : bench_pitch_watch::PITCH_START
{
    TALLY* tally = nullptr;

    void before(const GAME& game) { read_start(game); }

    void after(const GAME& game)
    {
        take_pinch_hitter(game);
        const LINE_COUNTS now = counts_of(batter);
        const bool switched = game.batting_side != side;
        const int32_t outs_after = switched ? 3 : game.outs;
        tally->watched_outs += std::max(0, outs_after - outs);
        if (now.pa == batter_before.pa)
            return;
        const int32_t hits = now.h - batter_before.h, doubles = now.d - batter_before.d;
        const int32_t extra = doubles + (now.t - batter_before.t) + (now.hr - batter_before.hr);
        const bool on_by_line = hits > 0 || now.bb > batter_before.bb || now.hp > batter_before.hp ||
                                now.ci > batter_before.ci;
        const bool batter_scored = now.r > batter_before.r;
        const bool batter_on = (!switched && base_of(game, batter) >= 0) || batter_scored;
        // Each runner's fate: -1 none, 0 held, 1 and 2 bases on, 3 scored, 4 out or gone.
        int32_t fate[3] = {-1, -1, -1};
        int32_t runner_outs = 0;
        for (int32_t b = 0; b < 3; ++b)
        {
            if (runners[b] == nullptr)
                continue;
            const int32_t at = switched ? -1 : base_of(game, runners[b]);
            if (counts_of(runners[b]).r > runner_before[b].r)
                fate[b] = 3;
            else if (at >= 0)
                fate[b] = at - b;
            else if (!switched)
                fate[b] = 4, ++runner_outs;
        }
        if (runners[2] != nullptr && outs < 2)
            tally->third_less_two_out += 1, tally->third_less_two_out_scored += fate[2] == 3 ? 1 : 0;
        const bool single = hits > 0 && extra == 0, a_double = doubles > 0;
        if (single || a_double)
        {
            for (int32_t b = 0; b < 3; ++b)
                tally->runners_out_on_hits += fate[b] == 4 ? 1 : 0;
            // At the third out the bases are cleared before the bench looks: a runner
            // not known to have scored is counted as no extra base.
            if (single && runners[0] != nullptr)
                tally->single_from_first += 1, tally->single_first_to_third += fate[0] >= 2 && fate[0] <= 3 ? 1 : 0;
            if (single && runners[1] != nullptr)
                tally->single_from_second += 1, tally->single_second_home += fate[1] == 3 ? 1 : 0;
            if (single && runners[1] != nullptr && outs == 2)
                tally->single_from_second_two_out += 1, tally->single_second_home_two_out += fate[1] == 3 ? 1 : 0;
            if (a_double && runners[0] != nullptr)
                tally->double_from_first += 1, tally->double_first_home += fate[0] == 3 ? 1 : 0;
            if (!batter_on && !switched)
                tally->batters_out_stretching += 1;
        }
        if (hits > 0 || on_by_line || now.sh > batter_before.sh || now.gdp > batter_before.gdp)
            return;
        if (now.k > batter_before.k)
        {
            tally->dropped_third_strike_safe += batter_on ? 1 : 0;
            return;
        }
        if (batter_on)
        {
            if (batter->game.reached_on_error)
                tally->reached_on_error += 1;
            return;
        }
        const bool ground = ground_balls_of(pitcher) > pitcher_gb;
        if (ground && (runners[0] != nullptr || runners[1] != nullptr || runners[2] != nullptr))
        {
            tally->ground_outs_with_runners += 1;
            for (int32_t b = 0; b < 3; ++b)
                if (runners[b] != nullptr)
                    tally->ground_out_runners += 1, tally->ground_out_runners_moved += fate[b] >= 1 && fate[b] <= 3;
        }
        if (!ground && runners[2] != nullptr && outs < 2)
            tally->air_outs_third_less_two_out += 1, tally->air_out_third_scored += fate[2] == 3 ? 1 : 0;
    }
};

void play_watched(SCHEDULED_GAME* scheduled, TALLY* tally)
{
    GAME_OPTIONS options = bench_pitch_watch::unseen_game_options(scheduled);
    GAME game(scheduled, &options);
    if (!game.prepare_game())
        return;
    counting_outlets.watched = &game, counting_outlets.tally = tally;
    game.start_game();
    tally->games_without_log += game.scoring_log_on ? 0 : 1;
    game.plays_in_one_go = 1;
    PITCH_WATCH watch;
    watch.tally = tally;
    int32_t last_side = 0, last_inning = 1;
    for (int32_t pitches = 0; !game.game_over && pitches < MAX_PITCHES_OF_GAME; ++pitches)
    {
        watch.before(game);
        last_side = game.batting_side, last_inning = game.get_inning();
        game.step(0);
        watch.after(game);
    }
    counting_outlets.watched = nullptr, counting_outlets.tally = nullptr;
    const int32_t away = game.get_runs(0), home = game.get_runs(1);
    tally->games += 1;
    tally->innings += last_inning;
    tally->extra_innings += last_inning > 9 ? 1 : 0;
    tally->home_wins += home > away ? 1 : 0;
    tally->walk_offs += home > away && last_side == 1 ? 1 : 0;
    tally->no_home_ninth += last_inning == 9 && last_side == 0 && home > away ? 1 : 0;
    game.settle_league_rates();
    game.plays_in_one_go = 0;
    game.finish_game();
}

// The clubs' season lines of the top league, summed.
void take_season_lines(TALLY* tally)
{
    for (int32_t id = 1; id <= db->teams.count; ++id)
    {
        const TEAM* team = db->get_team(id);
        if (team == nullptr || team->deleted || team->allstar_team || team->league_id != TOP)
            continue;
        const BATTING_STATS& b = team->batting_stats;
        tally->team_games += team->record.w + team->record.l;
        tally->outs += 3.0 * team->pitching_stats[0].ip + team->pitching_stats[0].ipf;
        tally->runs += b.r, tally->ab += b.ab, tally->h += b.h, tally->d += b.d, tally->t += b.t;
        tally->hr += b.hr, tally->bb += b.bb, tally->hp += b.hp, tally->k += b.k, tally->sb += b.sb;
        tally->cs += b.cs, tally->sh += b.sh, tally->sf += b.sf, tally->gdp += b.gdp;
        tally->errors += team->fielding_stats.e;
    }
}

class WATCHING_DAY final : public DAY_STEP_ROUTINES
{
  public:
    std::map<int32_t, TALLY> seasons;
    void play_todays_games(WORLD& world, bool) override
    {
        bench_pitch_watch::play_todays_games_watching(
            world, TOP,
            [this](SCHEDULED_GAME* scheduled) { play_watched(scheduled, &seasons[scheduled->year]); });
    }
};

fs::path tally_file(int32_t world)
{
    return bench_new_world::folder_root("run_environment_bench") / ("world_" + std::to_string(world) + ".txt");
}

int play_world(int32_t world, int32_t seasons)
{
    const std::string name = "run_environment_world_" + std::to_string(world);
    bench_new_world::prepare_folders(name.c_str());
    seed_random_generator(static_cast<uint32_t>(world));
    std::string error;
    if (!new_world_runner::create_world(new_world_runner::major_league_structure(), &error, 0))
    {
        std::fprintf(stderr, "world %d: %s\n", world, error.c_str());
        return 1;
    }
    WATCHING_DAY days;
    DAY_STEP_ROUTINES* before = install_day_step_routines(&days);
    GAME_EVENT_OUTLETS* outlets_before = install_game_event_outlets(&counting_outlets);
    std::ofstream file(tally_file(world));
    file.precision(17);
    uint8_t state_before = db->get_league(TOP)->league_state;
    int32_t played = 0;
    for (int32_t day = 0; day < 400 * seasons && played < seasons; ++day)
    {
        if (!db->world->simulate_day(false))
        {
            std::fprintf(stderr, "world %d: a day did not end\n", world);
            break;
        }
        const LEAGUE* top = db->get_league(TOP);
        if (state_before == STATE_REGULAR_SEASON && top->league_state != STATE_REGULAR_SEASON)
        {
            TALLY& tally = days.seasons[top->season_year];
            tally.worlds = 1;
            take_season_lines(&tally);
            file << top->season_year;
            for (size_t i = 0; i < TALLY::count(); ++i)
                file << ' ' << tally.values()[i];
            file << '\n';
            ++played;
        }
        state_before = top->league_state;
    }
    install_game_event_outlets(outlets_before);
    install_day_step_routines(before);
    return played == seasons && file ? 0 : 1;
}

// The real line's columns of a year (the source tree's era_stats.txt; none when the year
// has no line). Read in the parent process, where no world has set the program's folders.
std::vector<double> real_columns(int32_t year)
{
    std::ifstream file(bench_new_world::data_folder() + "/era_stats.txt");
    std::string line;
    std::vector<double> column;
    while (std::getline(file, line))
    {
        if (std::atoi(line.c_str()) != year)
            continue;
        column = bench_pitch_watch::era_columns_of(line);
        break;
    }
    return column;
}

void row(const char* name, double ours, double real)
{
    if (real != 0)
        std::printf("  %-44s %8.3f %8.3f %+8.3f %+7.1f%%\n", name, ours, real, ours - real, 100.0 * (ours / real - 1));
    else
        std::printf("  %-44s %8.3f %8s\n", name, ours, "-");
}

// The worlds' own figures, with no public figure beside them: each a count of the tally
// over the same divisor.
struct OWN_ROW
{
    const char* name;
    double TALLY::*count;
};
void own_rows(const TALLY& t, double per, std::initializer_list<OWN_ROW> rows)
{
    for (const OWN_ROW& r : rows)
        row(r.name, t.*r.count / per, 0);
}

void report(int32_t year, const TALLY& t)
{
    const std::vector<double> c = real_columns(year);
    const bool known = c.size() >= 27;
    const auto real = [&](size_t n) { return known && c[19] > 0 ? c[n] / c[19] : 0.0; };
    const double tg = std::max(1.0, t.team_games), wtg = std::max(1.0, 2 * t.games), g = std::max(1.0, t.games);
    std::printf("\nseason %d, %.0f worlds, %.0f games watched (%.0f without a scoring log)\n", year, t.worlds, t.games,
                t.games_without_log);
    std::printf("  %-44s %8s %8s %8s %8s\n", "a team-game", "ours", "real", "diff", "share");
    const double pa = t.ab + t.bb + t.hp + t.sh + t.sf;
    row("R", t.runs / tg, real(9));
    row("PA (AB + BB + HBP + SH + SF)", pa / tg, known ? (c[1] + c[6] + c[7] + c[11] + c[12]) / c[19] : 0);
    LINEAR_WEIGHT_EVENTS e{t.h - t.d - t.t - t.hr, t.d, t.t, t.hr, t.bb, t.hp, t.sb, t.cs, t.ab};
    LINEAR_WEIGHT_EVENTS re;
    if (known)
        re = LINEAR_WEIGHT_EVENTS{c[2] - c[3] - c[4] - c[5], c[3], c[4], c[5], c[6], c[7], c[10], c[14], c[1]};
    row("R / linear-weight runs", t.runs / std::max(1.0, linear_weight_runs(e)),
        known ? c[9] / linear_weight_runs(re) : 0);
    row("outs (innings pitched x 3)", t.outs / tg, known && c[25] > 0 ? c[24] / c[25] : 0);
    const double identity = t.outs - (t.ab - t.h + t.sh + t.sf + t.gdp + t.cs);
    row("outs - (AB - H + SH + SF + GDP + CS)", identity / tg,
        known ? (c[24] - (c[1] - c[2] + c[11] + c[12] + c[13] + c[14])) / c[19] : 0);
    row("AB - H", (t.ab - t.h) / tg, real(1) - real(2));
    row("SH", t.sh / tg, real(11));
    row("SF", t.sf / tg, real(12));
    row("GDP", t.gdp / tg, real(13));
    row("CS", t.cs / tg, real(14));
    row("SB", t.sb / tg, real(10));
    row("E", t.errors / tg, real(17));
    row("BB", t.bb / tg, real(6));
    row("HBP", t.hp / tg, real(7));
    std::printf("  the watched games (per team-game unless a share):\n");
    own_rows(t, wtg, {{"outs counted between the pitches", &TALLY::watched_outs}});
    own_rows(t, g,
             {{"innings a game", &TALLY::innings},
              {"games to extra innings (share)", &TALLY::extra_innings},
              {"home side's wins (share)", &TALLY::home_wins},
              {"home wins in its last half-inning (share)", &TALLY::walk_offs},
              {"home half of the ninth not played (share)", &TALLY::no_home_ninth}});
    // Real: the league-average club's outs on the bases were 47 in 2022 (Baseball-Reference's
    // team baserunning table, as J. Collette, "Outs on the Bases", 2023, reads it): 0.29 a
    // team-game; no figure of 2008 to hand.
    row("outs on the bases (Baseball-Reference's OOB)",
        (t.thrown_out_on_try + t.cut_off_at_third + t.stretching_events + t.doubled_off + 2 * t.triple_plays) / wtg,
        47.0 / 162);
    own_rows(t, wtg,
             {{"  thrown out on a try for a base (1020)", &TALLY::thrown_out_on_try},
              {"  trailing runner cut off at third", &TALLY::cut_off_at_third},
              {"  batter thrown out stretching (told)", &TALLY::stretching_events},
              {"pickoffs (pitcher)", &TALLY::pickoffs},
              {"pickoffs (catcher)", &TALLY::catcher_pickoffs},
              {"runners thrown out trying for a base on a hit", &TALLY::out_on_hit_try},
              {"runners out on singles and doubles", &TALLY::runners_out_on_hits},
              {"batters out stretching a single or double", &TALLY::batters_out_stretching},
              {"runners thrown out tagging up", &TALLY::out_tagging},
              {"runners doubled off on a catch", &TALLY::doubled_off},
              {"triple plays", &TALLY::triple_plays},
              {"ground-ball double plays", &TALLY::ground_double_plays}});
    // Real: the average club reached on an error a bit under 60 times a season in
    // 2008-2012 (Baseball-Reference's baserunning data, summed in "The BOOB index",
    // bigbadbaseball.blogspot.com, 2013): about 0.36 a team-game.
    row("batters on by an error", t.reached_on_error / wtg, 58.0 / 162);
    own_rows(t, wtg, {{"batters on by a dropped third strike", &TALLY::dropped_third_strike_safe}});
    row("single, runner from 1st to 3rd or home (share)", t.single_first_to_third / std::max(1.0, t.single_from_first),
        0);
    row("single, runner from 2nd scores (share)", t.single_second_home / std::max(1.0, t.single_from_second), 0);
    // Real: about 80% (Retrosheet play-by-play, "Base Running: Two outs",
    // whiterose.org/cluey, 2007).
    row("  with two outs (share)", t.single_second_home_two_out / std::max(1.0, t.single_from_second_two_out), 0.80);
    row("double, runner from 1st scores (share)", t.double_first_home / std::max(1.0, t.double_from_first), 0);
    own_rows(t, wtg,
             {{"extra bases: 1st to 3rd on singles", &TALLY::single_first_to_third},
              {"extra bases: 2nd scores on singles", &TALLY::single_second_home},
              {"extra bases: 1st scores on doubles", &TALLY::double_first_home},
              {"ground outs with runners on", &TALLY::ground_outs_with_runners}});
    row("runners moved up on those (share)", t.ground_out_runners_moved / std::max(1.0, t.ground_out_runners), 0);
    // Real: 51.7% of the plate appearances of 2003-2004 (Retrosheet play-by-play, counted
    // in "Scoring runners from third", danagonistes.blogspot.com, 2005); about 49-51% in
    // 2013-2014 by Baseball-Reference's situational tables (FanGraphs, "Scoring and Not
    // Scoring the Runner From Third").
    row("PA ending, runner on 3rd, 0-1 out: he scored (share)",
        t.third_less_two_out_scored / std::max(1.0, t.third_less_two_out), 0.517);
    row("air outs, runner on 3rd, 0-1 out: scored (share)",
        t.air_out_third_scored / std::max(1.0, t.air_outs_third_less_two_out), 0);
}

void BM_RunEnvironment(benchmark::State& state)
{
    const int32_t worlds = env_int("KWEL_RUNENV_WORLDS", 4);
    const int32_t seasons = env_int("KWEL_RUNENV_SEASONS", 1);
    const int32_t jobs = std::max(1, env_int("KWEL_RUNENV_JOBS", 4));
    for (auto _ : state)
    {
        fs::create_directories(bench_new_world::folder_root("run_environment_bench"));
        std::fflush(nullptr);
        const bool all = bench_world_processes::run(worlds, jobs, [seasons](int32_t world) {
            const int status = play_world(world, seasons);
            reset_databases();
            std::error_code ignored;
            fs::remove_all(bench_new_world::folder_root(("run_environment_world_" + std::to_string(world)).c_str()),
                           ignored);
            return status;
        });
        if (!all)
        {
            state.SkipWithError("a world did not play its seasons");
            return;
        }
        std::map<int32_t, TALLY> by_year;
        for (int32_t world = 1; world <= worlds; ++world)
        {
            std::ifstream file(tally_file(world));
            int32_t year = 0;
            while (file >> year)
            {
                TALLY tally;
                for (size_t i = 0; i < TALLY::count(); ++i)
                    file >> tally.values()[i];
                by_year[year].add(tally);
            }
        }
        for (const auto& [year, tally] : by_year)
            report(year, tally);
        std::error_code ignored;
        fs::remove_all(bench_new_world::folder_root("run_environment_bench"), ignored);
    }
}
BENCHMARK(BM_RunEnvironment)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
} // namespace
