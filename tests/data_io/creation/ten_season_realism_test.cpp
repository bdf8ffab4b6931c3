// A league left to itself keeps its game from one year to the next: the shape of the
// calibration league (thirty clubs in two sub-leagues, one of them with the designated
// hitter, 162 games), with an affiliate level below it, made as the new game makes it and
// played through the day step alone for ten whole years: seasons, playoffs, retirements,
// drafts, free agency, trades and the players' development and aging in between. Era
// adjustments are off (no era file is read and no league rule follows the years), so
// nothing but the players themselves can move the league's line. The worlds are seeds 1
// to 3, in order. From the first season to the tenth, runs per team-game, batting
// average, home runs and strikeouts per team-game move less than 5% on the mean of the
// worlds, and each season spreads its clubs' winning percentages with a standard
// deviation between .055 and .080 on that mean; in every season the world's players keep
// their number within 10% of the first season's and their mean age within a year. Three
// worlds are a small sample, so each band of the mean is widened by three standard
// errors of the mean of three worlds (the world-to-world spread over the root of three):
// any list of three worlds then passes where the worlds this chain makes keep the band
// (with the bare bands 6 of the 8 disjoint triples of seeds 1-24 fail: strikeouts
// drifting -3.9% on the mean of the 24 leave 5% on a triple's mean by chance, as do home
// runs once, and a season's spread of winning percentages of .062 leaves .055; all 8
// pass the widened bands, each triple played with KWEL_REALISM_SEED_OFFSET 0, 3, ... 21
// below). Each world is held to the
// same bands widened by three standard deviations of the world-to-world spread, each
// written beside its tolerance below.
//
// The spreads were measured over the worlds of seeds 1-24 played through this chain's ten
// seasons (a build registering worlds 1-24, three worlds at a time). Over 4,860 team-games
// a season the mean runs scatter by about 1% and home runs by about 1.4%, so the
// difference of two seasons of one world scatters by 1.4% and 2% by chance alone; the
// drift from the first season to the tenth scatters more than twice that: the rest is each
// world's own history of drafts, trades and development. On the mean of those 24 worlds,
// from the first season to the tenth, runs moved +0.6%, AVG -0.4%, HR +1.6% and SO -3.9%
// (strikeouts fall a little every season: -0.3%, -1.4%, -1.9% ... -3.9%, as the batters'
// strikeout ratings rise a little and pitchers of 38 and older, their stuff mostly gone,
// face 7% of the batters by the tenth season, 3% in the first); the clubs' winning
// percentages spread .061, .060, .064, .065, .064, .063, .065, .066, .066 and .068; the
// mean age of the world's players fell .27 to .46 years below the first season's, and
// their number fell 6.7%, 6.9% and 6.9% below it in the eighth, ninth and tenth seasons,
// where it levels off (the free agents the new world made are gone by then, and the
// draft's undrafted and the clubs' releases keep some 500 on the market). A drift is
// mended in the rules of development, aging, the making of players or the nations' pools
// that cause it, never here.
//
// The list is as long as the realism tests' time allows: a world's ten seasons cost some
// 45 processor seconds (the realism tests' program is optimised and unsanitized in every
// build), and the realism tests together stay within four processor-minutes: three
// worlds. Their mean of a season's spread of winning percentages scatters by about .005,
// so a league whose seasons spread .062 on the mean leaves the .055 floor in a given
// season about one time in twelve, and in some season of the ten about every other
// list of three worlds: the bare floor held firmly only for a league whose clubs spread
// a little more, as the later seasons of these 24 worlds do, and the mean is held to it
// less three standard errors of a triple's mean.
//
// Clubs trade in every season and every winter after the first holds its Rule 5 draft:
// the talent moves between the clubs as the program moves it.
//
// The ten years of each world are a chain of cases, each its own CTest test (a suite
// whose name ends in "Chain" is registered case by case, each case requiring the one
// before it): a world's first makes the league and plays its first season, each later
// one opens the game the one before saved, plays one year to the end of the next
// regular season and saves it under its own name, and every season writes its line;
// the last case judges the lines.
// So no step comes near CTest's time limit, the chain shows that a saved game plays on,
// and one step can be run again from the game before it (ctest -R with -FA '.*'). The
// folders are test_work/ten_season_realism/world_<n> under the working folder. By hand:
// test_data_io_realism --gtest_filter='TenSeasonRealismChain.*' plays them in order
// (about 5 seconds a season).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data_io/creation/league_structure.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade_news_hooks.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "season/engine/draft_season_hooks.h"
#include "season/engine/league_player_values.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/data_io/creation/season_line.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace
{
using season_line::SEASON_LINE;
constexpr int32_t SEASONS = 10;
// The worlds the test plays: seeds 1 to WORLDS, in order.
constexpr int32_t WORLDS = 3;
constexpr int32_t GAMES_PER_TEAM = 162;
// The affiliates play a short season: their players develop by the same rules, and
// their games add nothing to the top league's line.
constexpr int32_t AFFILIATE_GAMES_PER_TEAM = 40;
constexpr uint8_t STATE_REGULAR_SEASON = 2;

// KWEL_REALISM_SEED_OFFSET (0) plays the worlds of seeds offset + 1 to offset + WORLDS
// instead, only to try these assertions on the other disjoint lists of seeds 1-24.
int32_t seed_offset()
{
    const char* value = std::getenv("KWEL_REALISM_SEED_OFFSET");
    return value != nullptr ? std::max(0, std::atoi(value)) : 0;
}

// A world's folder, named by its seed: a game saved after each season and each season's
// line.
std::filesystem::path chain_folder(int32_t world)
{
    return std::filesystem::current_path() / "test_work" / "ten_season_realism" /
           ("world_" + std::to_string(world + seed_offset()));
}

std::filesystem::path saved_games_after(int32_t world, int32_t season)
{
    return chain_folder(world) / ("saved_after_season_" + std::to_string(season));
}

std::filesystem::path line_file(int32_t world, int32_t season)
{
    return chain_folder(world) / ("season_" + std::to_string(season) + ".txt");
}

struct SEASON
{
    SEASON_LINE line;
    double spread = 0;
    int32_t year = 0;
    // The talent flow of the year that led to this season's end: trades made, and the
    // players the winter's Rule 5 draft took (-1 when no Rule 5 draft ended).
    int32_t trades = 0;
    int32_t rule5_picks = -1;
    // The world's players at the season's end (every level, the nations' pools, the free
    // agents; not the retired): how many, and their mean age.
    int32_t players = 0;
    double mean_age = 0;
};

// Players of the world who have not retired, and their mean age.
void count_world_players(SEASON* season)
{
    double ages = 0;
    int32_t count = 0;
    for (int32_t i = 0; i < db->players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(db->players.items[i]);
            player != nullptr && !player->retired && !player->is_deleted())
        {
            ages += player->age;
            ++count;
        }
    season->players = count;
    season->mean_age = count > 0 ? ages / count : 0;
}

// Counts the trades made; sends nothing.
class COUNTING_TRADE_NEWS : public TRADE_NEWS_HOOKS
{
  public:
    int32_t trades = 0;
    void post_trade_news(TRADE*, const char*, const char*) override { ++trades; }
};

// Players of the league's clubs bound to their active rosters, as a Rule 5 draft binds
// the players it takes.
int32_t count_rule5_draftees(int32_t league_id)
{
    int32_t count = 0;
    for (int32_t i = 0; i < db->active_players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(db->active_players.items[i]);
            player != nullptr && player->must_be_active)
            if (const TEAM* team = db->get_team(player->team_id);
                team != nullptr && team->league_id == league_id)
                ++count;
    return count;
}

// Every figure written as it is held, so that the judge reads what the season measured.
bool write_season(int32_t world, int32_t number, const SEASON& s)
{
    std::FILE* file = std::fopen(line_file(world, number).c_str(), "w");
    if (file == nullptr)
        return false;
    const SEASON_LINE& l = s.line;
    const int written =
        std::fprintf(file, "%d %a %a %a %a %a %a %a %a %a %d %d %d %a\n", s.year, l.runs, l.avg, l.obp, l.slg,
                     l.home_runs, l.walks, l.strikeouts, l.errors, s.spread, s.trades, s.rule5_picks, s.players,
                     s.mean_age);
    return std::fclose(file) == 0 && written > 0;
}

bool read_season(int32_t world, int32_t number, SEASON* s)
{
    std::FILE* file = std::fopen(line_file(world, number).c_str(), "r");
    if (file == nullptr)
        return false;
    SEASON_LINE& l = s->line;
    const int read = std::fscanf(file, "%d %la %la %la %la %la %la %la %la %la %d %d %d %la", &s->year,
                                 &l.runs, &l.avg, &l.obp, &l.slg, &l.home_runs, &l.walks, &l.strikeouts,
                                 &l.errors, &s->spread, &s->trades, &s->rule5_picks, &s->players, &s->mean_age);
    std::fclose(file);
    return read == 14;
}

std::string describe(const std::vector<SEASON>& seasons)
{
    std::string report;
    for (const SEASON& s : seasons)
    {
        char line[240];
        std::snprintf(line, sizeof line,
                      "%d: R %.2f AVG %.3f HR %.2f SO %.2f SD %.3f trades %d Rule 5 %d players %d age %.2f; ",
                      s.year, s.line.runs, s.line.avg, s.line.home_runs, s.line.strikeouts, s.spread,
                      s.trades, s.rule5_picks, s.players, s.mean_age);
        report += line;
    }
    return report;
}

class TenSeasonRealismChain : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    int32_t top = 0;
    int32_t affiliate = 0;
    COUNTING_TRADE_NEWS trade_news;
    TRADE_NEWS_HOOKS* trade_news_before = nullptr;

    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        trade_news_before = install_trade_news_hooks(&trade_news);
        copy_shipped_data(false);
        reset_data_versions();
        install_start_up_season_work();
    }

    void TearDown() override
    {
        remove_start_up_season_work();
        NEW_WORLD_TEST::TearDown();
        reset_data_versions();
        install_trade_news_hooks(trade_news_before);
    }

    void save_into(const std::filesystem::path& folder)
    {
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(folder.string()));
    }

    bool create(std::string* error)
    {
        return new_world_runner::create_calibration_world(GAMES_PER_TEAM, AFFILIATE_GAMES_PER_TEAM, &top, &affiliate,
                                                          error);
    }

    // Season 1 makes the league; every later season opens a copy of the game the season
    // before saved. Then the day step plays to the day the league leaves its next regular
    // season, whose line is written, and the game is saved after it.
    void play_season(int32_t world, int32_t number)
    {
        const auto seed = static_cast<uint32_t>(world + seed_offset());
        std::error_code ec;
        std::filesystem::remove_all(saved_games_after(world, number), ec);
        std::filesystem::remove(line_file(world, number), ec);
        std::filesystem::create_directories(chain_folder(world));
        std::string error;
        if (number == 1)
        {
            seed_random_generator(seed);
            std::filesystem::create_directories(saved_games_after(world, 1));
            save_into(saved_games_after(world, 1));
            ASSERT_TRUE(create(&error)) << error << " " << last_error();
        }
        else
        {
            ASSERT_TRUE(std::filesystem::is_directory(saved_games_after(world, number - 1)))
                << "season " << number - 1 << " saved no game";
            std::filesystem::copy(saved_games_after(world, number - 1), saved_games_after(world, number),
                                  std::filesystem::copy_options::recursive);
            // The generator's state is not part of a saved game: each year draws its own.
            seed_random_generator(seed + 1000 * static_cast<uint32_t>(number - 1));
            save_into(saved_games_after(world, number));
            ASSERT_TRUE(new_world_runner::reopen(&error)) << error << " " << last_error();
            for (int32_t i = 0; i < db->world->leagues.count && top == 0; ++i)
                if (const auto* league = static_cast<const LEAGUE*>(db->world->leagues.items[i]);
                    !league->deleted && league->parent_league_id == 0)
                    top = league->league_id;
            ASSERT_NE(top, 0);
        }
        bool opened = false;
        uint8_t state_before = db->get_league(top)->league_state;
        bool rule5_finished_before = db->get_league(top)->rule_5_draft.finished != 0;
        int32_t rule5_picks = -1;
        for (int32_t day = 0; day < 400; ++day)
        {
            const int32_t bound_before = rule5_finished_before ? 0 : count_rule5_draftees(top);
            ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
            const LEAGUE* league = db->get_league(top);
            if (!rule5_finished_before && league->rule_5_draft.finished != 0)
                rule5_picks = count_rule5_draftees(top) - bound_before;
            rule5_finished_before = league->rule_5_draft.finished != 0;
            if (number == 1 && !opened && league->league_state == STATE_REGULAR_SEASON)
            {
                // Free agency works only for clubs with money: the inaugural draft opened
                // their books.
                opened = true;
                for (int32_t t = 1; t <= db->teams.count; ++t)
                {
                    if (const TEAM* team = db->get_team(t);
                        team != nullptr && team->league_id == top && !team->allstar_team)
                    {
                        ASSERT_GT(team->finances.budget, 0) << team->name.c_str();
                    }
                }
            }
            // The clubs' season lines hold the regular season until the offseason clears
            // them; they are read on the day the league leaves its regular season.
            if (state_before == STATE_REGULAR_SEASON && league->league_state != STATE_REGULAR_SEASON)
            {
                SEASON season;
                season.year = league->season_year;
                season.line = season_line::measure_league(top, &season.spread);
                season.trades = trade_news.trades;
                season.rule5_picks = rule5_picks;
                count_world_players(&season);
                std::printf("%d: R %.2f AVG %.3f HR %.2f SO %.2f BB %.2f E %.2f win%% SD %.3f trades %d Rule 5 %d "
                            "players %d age %.2f\n",
                            season.year, season.line.runs, season.line.avg, season.line.home_runs,
                            season.line.strikeouts, season.line.walks, season.line.errors, season.spread,
                            season.trades, season.rule5_picks, season.players, season.mean_age);
                ASSERT_TRUE(db->save_database(false)) << last_error();
                ASSERT_TRUE(write_season(world, number, season)) << line_file(world, number);
                return;
            }
            state_before = league->league_state;
        }
        FAIL() << "season " << number << " did not end within 400 days";
    }
};

// Each world's ten seasons, then the next world's.
#define KWEL_WORLD_SEASONS(w)                                                                                \
    TEST_F(TenSeasonRealismChain, World##w##Season1) { play_season(w, 1); }                                  \
    TEST_F(TenSeasonRealismChain, World##w##Season2) { play_season(w, 2); }                                  \
    TEST_F(TenSeasonRealismChain, World##w##Season3) { play_season(w, 3); }                                  \
    TEST_F(TenSeasonRealismChain, World##w##Season4) { play_season(w, 4); }                                  \
    TEST_F(TenSeasonRealismChain, World##w##Season5) { play_season(w, 5); }                                  \
    TEST_F(TenSeasonRealismChain, World##w##Season6) { play_season(w, 6); }                                  \
    TEST_F(TenSeasonRealismChain, World##w##Season7) { play_season(w, 7); }                                  \
    TEST_F(TenSeasonRealismChain, World##w##Season8) { play_season(w, 8); }                                  \
    TEST_F(TenSeasonRealismChain, World##w##Season9) { play_season(w, 9); }                                  \
    TEST_F(TenSeasonRealismChain, World##w##Season10) { play_season(w, 10); }
KWEL_WORLD_SEASONS(1)
KWEL_WORLD_SEASONS(2)
KWEL_WORLD_SEASONS(3)
#undef KWEL_WORLD_SEASONS

TEST_F(TenSeasonRealismChain, TheLeaguesKeepTheirLineForTenYears)
{
    std::vector<std::vector<SEASON>> worlds(WORLDS, std::vector<SEASON>(SEASONS));
    std::string report;
    for (int32_t w = 1; w <= WORLDS; ++w)
    {
        for (int32_t n = 1; n <= SEASONS; ++n)
            ASSERT_TRUE(read_season(w, n, &worlds[w - 1][n - 1]))
                << "no line of season " << n << " in " << line_file(w, n);
        report += "world " + std::to_string(w) + ": " + describe(worlds[w - 1]) + "\n";
    }
    RecordProperty("ten_seasons", report);
    for (const std::vector<SEASON>& seasons : worlds)
    {
        for (int32_t n = 1; n < SEASONS; ++n)
            ASSERT_EQ(seasons[n].year, seasons[0].year + n) << "the seasons are not one chain: " << report;
        // The talent moves between the clubs as the program moves it: clubs trade every
        // year, and every winter after the first season holds its Rule 5 draft.
        for (int32_t n = 0; n < SEASONS; ++n)
        {
            EXPECT_GT(seasons[n].trades, 0) << seasons[n].year << ": " << report;
            if (n > 0)
            {
                EXPECT_GE(seasons[n].rule5_picks, 0) << "no Rule 5 draft before " << seasons[n].year << ": " << report;
            }
        }
    }
    // The drift from the first season to the tenth: the mean of the worlds within 5% and
    // three standard errors of that mean, each world within 5% and three standard
    // deviations of the drift's world-to-world spread over the 24 worlds: runs 3.1%
    // (-6.7% to +6.2%), AVG 1.24%, HR 5.1%, SO 3.1%.
    struct DRIFT
    {
        const char* what;
        double SEASON_LINE::*figure;
        double spread;
    };
    for (const DRIFT& drift :
         {DRIFT{"runs", &SEASON_LINE::runs, 0.031}, DRIFT{"AVG", &SEASON_LINE::avg, 0.0124},
          DRIFT{"HR", &SEASON_LINE::home_runs, 0.051}, DRIFT{"SO", &SEASON_LINE::strikeouts, 0.031}})
    {
        double sum = 0;
        for (const std::vector<SEASON>& seasons : worlds)
        {
            const double first = seasons.front().line.*drift.figure;
            const double last = seasons.back().line.*drift.figure;
            ASSERT_GT(first, 0.0) << drift.what << " " << report;
            const double change = last / first - 1.0;
            sum += change;
            EXPECT_LT(std::fabs(change), 0.05 + 3 * drift.spread)
                << drift.what << " drifted in a world: " << report;
        }
        EXPECT_LT(std::fabs(sum / WORLDS), 0.05 + 3 * drift.spread / std::sqrt(1.0 * WORLDS))
            << drift.what << " drifted on the mean: " << report;
    }
    // The world's players stay in balance: the draft classes and the nations' new hidden
    // players make up for the retirements. In every season the mean of the worlds holds
    // the mean age of all players who have not retired within one year of the first
    // season's, and their number within 10%, each widened by three standard errors of
    // the mean of the worlds; each world within those bands and three standard
    // deviations of the 24 worlds' spread of the change, season by season (years of
    // age, and shares of the first season's players).
    constexpr double AGE_SPREAD[SEASONS] = {0, 0.047, 0.052, 0.059, 0.082, 0.086, 0.080, 0.089, 0.087, 0.093};
    constexpr double COUNT_SPREAD[SEASONS] = {0,      0.0046, 0.0066, 0.0064, 0.0063,
                                              0.0062, 0.0076, 0.0075, 0.0090, 0.0090};
    for (int32_t n = 1; n < SEASONS; ++n)
    {
        double age_change = 0, count_change = 0;
        for (const std::vector<SEASON>& seasons : worlds)
        {
            ASSERT_GT(seasons[0].players, 0) << report;
            const double age = seasons[n].mean_age - seasons[0].mean_age;
            const double count = static_cast<double>(seasons[n].players) / seasons[0].players - 1.0;
            age_change += age;
            count_change += count;
            EXPECT_LT(std::fabs(age), 1.0 + 3 * AGE_SPREAD[n]) << seasons[n].year << " ages: " << report;
            EXPECT_LT(std::fabs(count), 0.10 + 3 * COUNT_SPREAD[n])
                << seasons[n].year << " players: " << report;
        }
        EXPECT_LT(std::fabs(age_change / WORLDS), 1.0 + 3 * AGE_SPREAD[n] / std::sqrt(1.0 * WORLDS))
            << "season " << n + 1 << " ages: " << report;
        EXPECT_LT(std::fabs(count_change / WORLDS), 0.10 + 3 * COUNT_SPREAD[n] / std::sqrt(1.0 * WORLDS))
            << "season " << n + 1 << " players: " << report;
    }
    // Each season's spread of the clubs' winning percentages: the mean of the worlds
    // within .055-.080 and three standard errors of that mean beyond, each world within
    // three standard deviations beyond, the 24 worlds scattering by these figures season
    // by season.
    constexpr double WORLD_SCATTER[SEASONS] = {0.0080, 0.0082, 0.0075, 0.0067, 0.0077,
                                               0.0083, 0.0081, 0.0097, 0.0072, 0.0071};
    for (int32_t n = 0; n < SEASONS; ++n)
    {
        double sum = 0;
        for (const std::vector<SEASON>& seasons : worlds)
        {
            sum += seasons[n].spread;
            EXPECT_GE(seasons[n].spread, 0.055 - 3 * WORLD_SCATTER[n]) << seasons[n].year << ": " << report;
            EXPECT_LE(seasons[n].spread, 0.080 + 3 * WORLD_SCATTER[n]) << seasons[n].year << ": " << report;
        }
        const double standard_error = WORLD_SCATTER[n] / std::sqrt(1.0 * WORLDS);
        EXPECT_GE(sum / WORLDS, 0.055 - 3 * standard_error) << "season " << n + 1 << ": " << report;
        EXPECT_LE(sum / WORLDS, 0.080 + 3 * standard_error) << "season " << n + 1 << ": " << report;
    }
}
} // namespace
