// The player page's game logs, splits, streaks and record against pitchers on a real
// run: a small league of generated clubs plays thirty games a club headless through the
// game engine, and for one hitter and one pitcher (chosen by a rule, not by a look at the
// results) every grid is dumped as text and compared with its golden file under
// tests/pages/player/golden (KWEL_UPDATE_GOLDEN=1 writes them instead). The goldens alone
// would only hold whatever the builders gave the first time, so each grid is also
// checked against figures counted here by hand from the player's own game lines and
// season records: the logs' column sums and last running rates are the season's, the
// splits' first line is the season, the record against pitchers adds up to the at-bats
// and hits he had, and the active hitting streak is the run of games with a hit that
// ends his log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/player/player_log_lines.h"
#include "pages/player/player_split_lines.h"
#include "platform/app_hooks.h"
#include "platform/ptrarray.h"
#include "sim/engine/game_recording_answers.h"
#include "model/players/game_recording_lookup.h"
#include "tests/common/test_files.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/sim/engine/calibration_league.h"
#include "tests/sim/engine/game_fixture.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"

namespace player_played_golden_test
{
constexpr int32_t TEAMS = 8;
constexpr int32_t GAMES_PER_CLUB = 30;
// The split of a season's regular-season games in the yearly records.
constexpr uint8_t SPLIT_OVERALL = 1;

std::string golden_path(const std::string& name)
{
    return kwel_test::source_folder() + "/tests/pages/player/golden/" + name;
}

void expect_golden(const std::string& text, const std::string& name)
{
    const char* update = std::getenv("KWEL_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1")
    {
        kwel_test::write_file(golden_path(name), text);
        return;
    }
    const std::string golden = kwel_test::read_file(golden_path(name));
    if (text == golden)
        return;
    size_t at = 0;
    while (at < text.size() && at < golden.size() && text[at] == golden[at])
        ++at;
    const size_t from = at > 80 ? at - 80 : 0;
    ADD_FAILURE() << "grid differs from golden file " << name << " at byte " << at << "\n grid:   "
                  << text.substr(from, 200) << "\n golden: " << golden.substr(from, 200);
}

// One line per grid line, the cells apart by " | ".
std::string dump(const STAT_LINES& lines)
{
    std::string out;
    for (const STAT_LINE& line : lines)
    {
        for (size_t c = 0; c < line.cells.size(); ++c)
        {
            if (c > 0)
                out += " | ";
            out += line.cells[c].text;
        }
        out += "\n";
    }
    return out;
}

int32_t number(const STAT_CELL& cell)
{
    return std::atoi(cell.text.c_str());
}

class PlayerPlayedGolden : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    game_fixture::RECORDING_HOOKS hooks;
    APP_HOOKS* hooks_before = nullptr;
    DATABASE* database = nullptr;
    PLAYER* hitter = nullptr;
    PLAYER* pitcher = nullptr;

    void SetUp() override
    {
        reset_random_generator();
        hooks_before = install_app_hooks(&hooks);
        // The program's own answers to what recording a game asks, as at start-up.
        install_game_recording_answers();
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        database = new DATABASE("league.lg");
        seed_random_generator(7);
        // The page's logs, streaks and records against pitchers are kept only where the
        // league keeps every detail.
        calibration::build_world(database, TEAMS, [](WORLD&, LEAGUE& league)
                                  {
                                      league.name = "Calibration League";
                                      league.stats_detail = 3;
                                  });
        calibration::add_schedule(database);
        calibration::LINE line;
        ASSERT_EQ(calibration::play_season(database, line, TEAMS * GAMES_PER_CLUB / 2), TEAMS * GAMES_PER_CLUB / 2)
            << (hooks.errors.empty() ? "" : hooks.errors.back());
        // The hitter of the first club with the most game lines, the pitcher of the first
        // club who faced the most batters; ties go to the lower id.
        const TEAM* club = database->get_team(1);
        int32_t most_games = -1, most_batters = -1;
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            auto* p = static_cast<PLAYER*>(database->players.items[i]);
            if (p == nullptr || p->team_id != club->team_id)
                continue;
            if (p->position != POSITION_PITCHER && p->game_batting_lines.count > most_games)
            {
                most_games = p->game_batting_lines.count;
                hitter = p;
            }
            int32_t batters = 0;
            for (int32_t g = 0; g < p->game_pitching_lines.count; ++g)
                batters += static_cast<const BASIC_PITCHING_STATS*>(p->game_pitching_lines.items[g])->bf;
            if (batters > most_batters)
            {
                most_batters = batters;
                pitcher = p;
            }
        }
        ASSERT_NE(hitter, nullptr);
        ASSERT_NE(pitcher, nullptr);
    }

    void TearDown() override
    {
        reset_databases();
        reset_game_recording_lookup();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        install_app_hooks(hooks_before);
        reset_random_generator();
    }

    static BATTING_STATS batting_season(const PLAYER* p)
    {
        BATTING_STATS season;
        for (int32_t r = 0; r < p->yearly_batting_records.count; ++r)
            if (const auto* rec = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[r]);
                rec->split_id == SPLIT_OVERALL)
                season.add_basic(rec);
        return season;
    }

    static PITCHING_STATS pitching_season(const PLAYER* p)
    {
        PITCHING_STATS season;
        for (int32_t r = 0; r < p->yearly_pitching_records.count; ++r)
            if (const auto* rec = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[r]);
                rec->split_id == SPLIT_OVERALL)
                season.add_basic(rec);
        return season;
    }
};

TEST_F(PlayerPlayedGolden, TheHittersGridsAreTheGoldenOnesAndAddUpToHisSeason)
{
    const BATTING_STATS season = batting_season(hitter);
    ASSERT_GT(season.ab, 50);

    // Game log: one line per game he played, its columns summing to his season, its
    // last running figures his season's.
    const STAT_LINES log = build_batting_game_log_lines(hitter->game_batting_lines);
    ASSERT_EQ(log.size(), static_cast<size_t>(hitter->game_batting_lines.count) + 1);
    int32_t ab = 0, r = 0, h = 0, d = 0, t = 0, hr = 0, rbi = 0, bb = 0, k = 0, sb = 0;
    int32_t away = 0;
    for (size_t i = 1; i < log.size(); ++i)
    {
        const std::vector<STAT_CELL>& c = log[i].cells;
        ASSERT_EQ(c.size(), 17u);
        ab += number(c[3]);
        r += number(c[4]);
        h += number(c[5]);
        d += number(c[6]);
        t += number(c[7]);
        hr += number(c[8]);
        rbi += number(c[9]);
        bb += number(c[10]);
        k += number(c[11]);
        sb += number(c[12]);
        away += c[1].text[0] == '@';
        EXPECT_TRUE(c[2].text.rfind("Win, ", 0) == 0 || c[2].text.rfind("Loss, ", 0) == 0) << c[2].text;
    }
    EXPECT_EQ(ab, season.ab);
    EXPECT_EQ(r, season.r);
    EXPECT_EQ(h, season.h);
    EXPECT_EQ(d, season.d);
    EXPECT_EQ(t, season.t);
    EXPECT_EQ(hr, season.hr);
    EXPECT_EQ(rbi, season.rbi);
    EXPECT_EQ(bb, season.bb);
    EXPECT_EQ(k, season.k);
    EXPECT_EQ(sb, season.sb);
    // Half his club's games were on the road, give or take the schedule's turns.
    EXPECT_GT(away, 5);
    EXPECT_LT(away, static_cast<int32_t>(log.size()) - 6);
    EXPECT_EQ(log.back().cells[13].text, get_double_string(season.avg, 3).c_str());
    EXPECT_EQ(log.back().cells[16].text, get_double_string(season.ops, 3).c_str());

    // Splits: the season line first, its at-bats and hits his season's.
    const STAT_LINES splits = build_batting_split_lines(hitter, SPLIT_SELECTION{});
    ASSERT_FALSE(splits.empty());
    EXPECT_EQ(number(splits[0].cells[2]), season.ab) << dump(splits);
    EXPECT_EQ(number(splits[0].cells[4]), season.h) << dump(splits);
    // Against the club he met first only: his at-bats against it counted from the log.
    const int32_t opponent = log[1].cells[1].value;
    int32_t ab_against = 0;
    for (size_t i = 1; i < log.size(); ++i)
        if (log[i].cells[1].value == opponent)
            ab_against += number(log[i].cells[3]);
    SPLIT_SELECTION against;
    against.versus_team = opponent;
    const STAT_LINES versus = build_batting_split_lines(hitter, against);
    ASSERT_FALSE(versus.empty());
    EXPECT_EQ(number(versus[0].cells[2]), ab_against) << dump(versus);

    // Against pitchers: every at-bat and hit of the season against someone.
    const STAT_LINES pitchers = build_batting_vs_pitcher_lines(hitter->batter_vs_pitcher_records);
    int32_t vs_ab = 0, vs_h = 0, vs_hr = 0;
    for (size_t i = 1; i < pitchers.size(); ++i)
    {
        vs_ab += number(pitchers[i].cells[2]);
        vs_h += number(pitchers[i].cells[3]);
        vs_hr += number(pitchers[i].cells[4]);
    }
    EXPECT_EQ(vs_ab, season.ab);
    EXPECT_EQ(vs_h, season.h);
    EXPECT_EQ(vs_hr, season.hr);

    // Streaks: the active hitting streak is the run of games with a hit closing his log.
    int32_t run = 0;
    for (size_t i = log.size() - 1; i >= 1 && number(log[i].cells[5]) > 0; --i)
        ++run;
    const STAT_LINES streaks = build_streak_lines(hitter->streaks, false, database->world->date);
    const std::string streak_text = dump(streaks);
    if (run >= 2)
        EXPECT_NE(streak_text.find("Hitting Streak | " + std::to_string(run) + " Games"), std::string::npos)
            << streak_text;
    else if (run == 1)
        EXPECT_NE(streak_text.find("Hitting Streak | 1 Game"), std::string::npos) << streak_text;
    else
        EXPECT_GT(streak_text.find("Hitting Streak"), streak_text.find("ENDED STREAKS")) << streak_text;

    expect_golden(dump(log), "hitter_game_log.txt");
    expect_golden(dump(splits) + "--\n" + dump(versus), "hitter_splits.txt");
    expect_golden(dump(pitchers), "hitter_vs_pitchers.txt");
    expect_golden(streak_text, "hitter_streaks.txt");
}

TEST_F(PlayerPlayedGolden, ThePitchersGridsAreTheGoldenOnesAndAddUpToHisSeason)
{
    const PITCHING_STATS season = pitching_season(pitcher);
    ASSERT_GT(season.bf, 60);

    const STAT_LINES log = build_pitching_game_log_lines(pitcher->game_pitching_lines, pitcher->id);
    ASSERT_EQ(log.size(), static_cast<size_t>(pitcher->game_pitching_lines.count) + 1);
    int32_t outs = 0, ha = 0, er = 0, bb = 0, k = 0, bf = 0, wins = 0, losses = 0, starts = 0;
    for (size_t i = 1; i < log.size(); ++i)
    {
        const std::vector<STAT_CELL>& c = log[i].cells;
        ASSERT_EQ(c.size(), 17u);
        const size_t dot = c[3].text.find('.');
        outs += 3 * std::atoi(c[3].text.c_str()) + std::atoi(c[3].text.c_str() + dot + 1);
        ha += number(c[4]);
        er += number(c[6]);
        bb += number(c[8]);
        k += number(c[9]);
        bf += number(c[12]);
        starts += c[14].text != "-";
        wins += c[15].text[0] == 'W';
        losses += c[15].text[0] == 'L';
        EXPECT_EQ(c[16].text.find("nan"), std::string::npos);
        EXPECT_EQ(c[16].text.find("inf"), std::string::npos);
    }
    EXPECT_EQ(outs, 3 * season.ip + season.ipf);
    EXPECT_EQ(ha, season.ha);
    EXPECT_EQ(er, season.er);
    EXPECT_EQ(bb, season.bb);
    EXPECT_EQ(k, season.k);
    EXPECT_EQ(bf, season.bf);
    EXPECT_EQ(wins, season.w);
    EXPECT_EQ(losses, season.l);
    EXPECT_EQ(starts, season.gs);
    EXPECT_EQ(log.back().cells[16].text, get_double_string(season.era, 2).c_str());
    // The last decision carries his season's record.
    for (size_t i = log.size() - 1; i >= 1; --i)
        if (const std::string& dec = log[i].cells[15].text; dec[0] == 'W' || dec[0] == 'L')
        {
            EXPECT_NE(dec.find("(" + std::to_string(season.w) + "-" + std::to_string(season.l) + ")"),
                      std::string::npos)
                << dec;
            break;
        }

    const STAT_LINES splits = build_pitching_split_lines(pitcher, SPLIT_SELECTION{});
    ASSERT_FALSE(splits.empty());
    EXPECT_EQ(number(splits[0].cells[1]), season.w) << dump(splits);
    EXPECT_EQ(number(splits[0].cells[2]), season.l) << dump(splits);
    EXPECT_EQ(splits[0].cells[4].text, get_double_string(season.era, 2).c_str()) << dump(splits);

    PTRARRAY opponents(64);
    collect_opponent_plate_appearances(pitcher, &opponents);
    const STAT_LINES against = build_opponents_split_lines(pitcher, opponents, SPLIT_SELECTION{});
    ASSERT_FALSE(against.empty());
    // The batters' plate appearances against him add up to the at-bats and hits he allowed.
    EXPECT_EQ(number(against[0].cells[2]), season.ab) << dump(against);
    EXPECT_EQ(number(against[0].cells[4]), season.ha) << dump(against);

    const STAT_LINES streaks = build_streak_lines(pitcher->streaks, true, database->world->date);

    expect_golden(dump(log), "pitcher_game_log.txt");
    expect_golden(dump(splits) + "--\n" + dump(against), "pitcher_splits.txt");
    expect_golden(dump(streaks), "pitcher_streaks.txt");
}
} // namespace player_played_golden_test
