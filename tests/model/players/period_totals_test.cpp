#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <type_traits>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/opponent_plate_appearance_index.h"
#include "model/players/player.h"
#include "model/players/season_split_totals.h"
#include "model/players/short_batting_stats.h"
#include "model/players/stats_split_filters.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/model/players/total_words.h"

namespace period_totals_test
{
constexpr int32_t LEAGUE_ID = 100;
constexpr int16_t WORLD_YEAR = 2012;

// The open game on Wednesday 20 June 2012 (its league already in season 2013, so the
// year codes must follow the world's date): club 1 plays on turf, club 2 on grass. Six
// games, one game batting line each with at-bats 1, 16, 2, 4, 8, 32 so that a sum
// names its games: 1 regular (1 June, day), 5 all-star (3 June), 2 regular (13 June,
// night, at club 2), 3 spring (14 June), 4 playoff (15 June), 6 regular (20 June,
// night). A batter B (bats right) and a switch hitter S face the left-hander L and
// the right-hander R.
class PeriodTotals : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    PLAYER* batter = nullptr;
    PLAYER* switch_hitter = nullptr;
    PLAYER* lefty = nullptr;
    PLAYER* righty = nullptr;

    void SetUp() override
    {
        db = new DATABASE("periods.lg");
        db->world = new WORLD();
        db->world->date.set_date(20, 6, WORLD_YEAR);
        auto* league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->season_year = WORLD_YEAR + 1;
        league->league_level = 1;
        league->rules_schedule_games_per_team = 162;
        db->world->leagues.add(league);
        add_team("Turf", true);
        add_team("Grass", false);
        batter = add_player(1, 1);
        switch_hitter = add_player(3, 1);
        lefty = add_player(1, 2);
        righty = add_player(1, 1);
        GAME_RECORDING_LOOKUP lookup;
        lookup.get_scheduled_game = [](int32_t id) -> const SCHEDULED_GAME*
        { return db->get_scheduled_game(id); };
        lookup.get_league_level = [](int32_t id) { return id == LEAGUE_ID ? 1 : 0; };
        lookup.league_exists = [](int32_t id) { return id == LEAGUE_ID; };
        lookup.get_team_league_id = [](int32_t id) { return id == 1 || id == 2 ? LEAGUE_ID : 0; };
        install_game_recording_lookup(lookup);

        struct GAME
        {
            int16_t type;
            uint8_t day;
            int32_t home;
            int16_t time;
            int16_t ab;
        };
        static constexpr GAME games[] = {{0, 1, 1, 1300, 1},  {0, 13, 2, 1900, 2}, {2, 14, 1, 1900, 4},
                                         {3, 15, 1, 1900, 8}, {4, 3, 1, 1900, 16}, {0, 20, 1, 1900, 32}};
        for (const GAME& g : games)
        {
            auto* game = new SCHEDULED_GAME();
            game->game_id = db->world->scheduled_games.count + 1;
            game->league_id = LEAGUE_ID;
            game->game_type = g.type;
            game->day = g.day;
            game->month = 6;
            game->year = WORLD_YEAR;
            game->home_team = g.home;
            game->away_team = 3 - g.home;
            game->time = g.time;
            db->world->scheduled_games.add(game);
        }
        // The lines in the order the games were played.
        for (int32_t game_id : {1, 5, 2, 3, 4, 6})
        {
            auto* line = new BASIC_BATTING_STATS();
            line->game_id = game_id;
            line->team_id = 1;
            line->league_id = LEAGUE_ID;
            line->level_id = 1;
            line->year = WORLD_YEAR;
            line->g = 1;
            line->ab = games[game_id - 1].ab;
            batter->game_batting_lines.add(line);
            auto* pitching = new BASIC_PITCHING_STATS();
            pitching->game_id = game_id;
            pitching->team_id = 2;
            pitching->league_id = LEAGUE_ID;
            pitching->level_id = 1;
            pitching->g = 1;
            pitching->ip = games[game_id - 1].ab;
            lefty->game_pitching_lines.add(pitching);
        }
        // B's plate appearances: a single off L with a runner on second (1), a
        // sacrifice bunt off R (1), a home run off R with the bases empty (2), a
        // playoff double off R with a runner on third (4), a spring walk off L (3),
        // a strikeout off R on a full count (6). S singles off L (1).
        pa(batter, 1, lefty, PA_RESULT_SINGLE, 0, 1, 0);
        pa(batter, 1, righty, PA_RESULT_GROUND_OUT, 1, 0, 0);
        pa(batter, 2, righty, PA_RESULT_HOME_RUN, 0, 0, 0);
        pa(batter, 4, righty, PA_RESULT_DOUBLE, 0, 0, 1);
        pa(batter, 3, lefty, PA_RESULT_WALK, 0, 0, 0);
        SHORT_BATTING_STATS* full = pa(batter, 6, righty, PA_RESULT_STRIKEOUT, 0, 0, 0);
        full->balls = 3;
        full->strikes = 2;
        pa(switch_hitter, 1, lefty, PA_RESULT_SINGLE, 0, 0, 0);
        // Yearly records of 2010 and 2011, in year order as a player holds them.
        year_line(2010, 1, 1600);
        year_line(2011, 1, 100);
        year_line(2011, 0, 200);
        year_line(2011, 21, 400);
        year_line(2011, 2, 800);
    }
    void TearDown() override
    {
        reset_game_recording_lookup();
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    static void add_team(const char* name, bool turf)
    {
        auto* park = new PARK();
        park->turf = turf;
        db->add_park(park);
        auto* team = new TEAM(name);
        team->league_id = LEAGUE_ID;
        team->park_id = park->park_id;
        db->add_team(team, false);
    }
    static PLAYER* add_player(int8_t bats, int8_t throws)
    {
        auto* player = new PLAYER();
        player->bats = bats;
        player->throws = throws;
        player->team_id = 1;
        db->add_player(player);
        return player;
    }
    static SHORT_BATTING_STATS* pa(PLAYER* who, int32_t game, const PLAYER* pitcher, uint8_t result,
                                   uint8_t sacrifice, uint8_t second, uint8_t third)
    {
        auto* record = new SHORT_BATTING_STATS();
        record->game_id = game;
        record->pitcher_id = pitcher->id;
        record->team_id = 1;
        record->result = result;
        record->sacrifice = sacrifice;
        record->runner_on_second = second;
        record->runner_on_third = third;
        record->inning = 1;
        who->plate_appearance_records.add(record);
        return record;
    }
    void year_line(int16_t year, uint8_t split, int16_t ab)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->team_id = 1;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = split;
        line->g = 1;
        line->ab = ab;
        batter->yearly_batting_records.add(line);
    }
    static int32_t week_of(uint8_t day)
    {
        CALENDAR_DATE date;
        date.set_date(static_cast<int8_t>(day), 6, WORLD_YEAR);
        return date.get_week_of_year();
    }
};

TEST_F(PeriodTotals, TheFixtureWeeksAreThoseTheTableAssumes)
{
    const int32_t now = week_of(20);
    EXPECT_EQ(week_of(13) + 1, now);
    EXPECT_EQ(week_of(15) + 1, now);
    EXPECT_NE(week_of(3) + 1, now);
    EXPECT_NE(week_of(1) + 1, now);
}

TEST_F(PeriodTotals, BatterTotalsOfEveryPathAsOneTable)
{
    const struct
    {
        const char* what;
        int32_t code;
        int32_t second;
        int32_t pa, ab, h, d, hr, sh, k, bb;
    } rows[] = {
        // Game lines: ab sums name the games.
        {"season: regular games only", 1, 0, 0, 1 + 2 + 32, 0, 0, 0, 0, 0, 0},
        {"this week", 4, 0, 0, 32, 0, 0, 0, 0, 0, 0},
        {"last week, spring and playoff lines included", 5, 0, 0, 2 + 4 + 8, 0, 0, 0, 0, 0, 0},
        {"June", 11, 0, 0, 35, 0, 0, 0, 0, 0, 0},
        {"all-star games only", 18, 0, 0, 16, 0, 0, 0, 0, 0, 0},
        {"spring training only", 19, 0, 0, 4, 0, 0, 0, 0, 0, 0},
        {"playoffs only", 21, 0, 0, 8, 0, 0, 0, 0, 0, 0},
        {"home", 25, 0, 0, 1 + 32, 0, 0, 0, 0, 0, 0},
        {"road", 26, 0, 0, 2, 0, 0, 0, 0, 0, 0},
        {"grass", 27, 0, 0, 2, 0, 0, 0, 0, 0, 0},
        {"turf", 28, 0, 0, 1 + 32, 0, 0, 0, 0, 0, 0},
        {"day", 29, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {"night", 30, 0, 0, 2 + 32, 0, 0, 0, 0, 0, 0},
        {"an unknown code", 64, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        // Yearly records: the world's year, not the league's.
        {"last year: split 1 and 0", 22, 0, 0, 300, 0, 0, 0, 0, 0, 0},
        {"two years ago", 23, 0, 0, 1600, 0, 0, 0, 0, 0, 0},
        {"career: split 1 and 0", 24, 0, 0, 1600 + 300, 0, 0, 0, 0, 0, 0},
        {"career playoffs: split 21 and 0", 24, 21, 0, 600, 0, 0, 0, 0, 0, 0},
        // Plate appearances.
        {"versus right: the sacrifice bunt is no at-bat", 3, 0, 3, 2, 1, 0, 1, 1, 1, 0},
        {"versus left: the spring walk stays out", 2, 0, 1, 1, 1, 0, 0, 0, 0, 0},
        {"overall with playoffs as second: empty", 1, 21, 0, 0, 0, 0, 0, 0, 0, 0},
        {"playoffs with runners in scoring position", 21, 40, 1, 1, 1, 1, 0, 0, 0, 0},
        {"scoring position, regular season", 40, 0, 1, 1, 1, 0, 0, 0, 0, 0},
        {"last week with the bases empty: regular only", 5, 41, 1, 1, 1, 0, 1, 0, 0, 0},
        {"full count", 61, 0, 1, 1, 0, 0, 0, 0, 1, 0},
        {"spring training with the bases empty", 19, 41, 1, 0, 0, 0, 0, 0, 0, 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        batter->total_batting_stats_for_period(row.code, 0, 0, 0, row.second);
        const BATTING_STATS& s = batter->batting_stats;
        EXPECT_EQ(s.pa, row.pa);
        EXPECT_EQ(s.ab, row.ab);
        EXPECT_EQ(s.h, row.h);
        EXPECT_EQ(s.d, row.d);
        EXPECT_EQ(s.hr, row.hr);
        EXPECT_EQ(s.sh, row.sh);
        EXPECT_EQ(s.k, row.k);
        EXPECT_EQ(s.bb, row.bb);
    }
}

TEST_F(PeriodTotals, PitcherTotalsComeFromGameLinesOnly)
{
    const struct
    {
        int32_t code;
        int32_t second;
        int32_t ip;
    } rows[] = {{1, 0, 35},  {3, 0, 0},  {2, 0, 0},  {40, 0, 0},
                {18, 0, 16}, {5, 0, 14}, {21, 0, 8}, {1, 21, 0}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.code);
        lefty->total_pitching_stats_for_period(row.code, 0, 0, 0, row.second);
        EXPECT_EQ(lefty->pitching_stats.ip, row.ip);
    }
}

TEST_F(PeriodTotals, ASwitchHitterBatsRightAgainstALeftHander)
{
    OPPONENT_PLATE_APPEARANCE_INDEX index;
    index.build(db->players);
    const PTRARRAY* faced = index.get_records(lefty->id);
    ASSERT_EQ(faced->count, 3);
    lefty->total_batting_stats_for_games(faced, 3, 0, 0, 0, 0);
    EXPECT_EQ(lefty->batting_stats.pa, 2) << "the right-handed batter and the switch hitter";
    lefty->total_batting_stats_for_games(faced, 2, 0, 0, 0, 0);
    EXPECT_EQ(lefty->batting_stats.pa, 0);
    // Against a right-hander the switch hitter bats left.
    PTRARRAY one;
    auto* record = static_cast<SHORT_BATTING_STATS*>(switch_hitter->plate_appearance_records.items[0]);
    one.add(record);
    filter_plate_appearances_against(&one, 2, 0, false);
    EXPECT_EQ(one.count, 1);
}

TEST_F(PeriodTotals, TheIndexedOpponentsSplitEqualsAWalkOverEveryPlayer)
{
    OPPONENT_PLATE_APPEARANCE_INDEX index;
    index.build(db->players);
    for (PLAYER* pitcher : {lefty, righty})
        for (int32_t code : {1, 2, 3, 19, 21, 40, 41, 61})
        {
            PTRARRAY walked;
            for (int32_t i = 0; i < db->players.count; ++i)
            {
                auto* player = static_cast<PLAYER*>(db->players.items[i]);
                for (int32_t j = 0; j < player->plate_appearance_records.count; ++j)
                {
                    auto* record =
                        static_cast<SHORT_BATTING_STATS*>(player->plate_appearance_records.items[j]);
                    if (record->pitcher_id == pitcher->id)
                    {
                        record->batter_id = player->id;
                        walked.add(record);
                    }
                }
            }
            pitcher->total_batting_stats_for_games(&walked, code, 0, 0, 0, 0);
            const BATTING_STATS by_walk = pitcher->batting_stats;
            pitcher->total_batting_stats_for_games(index.get_records(pitcher->id), code, 0, 0, 0, 0);
            EXPECT_EQ(pitcher->batting_stats.pa, by_walk.pa) << code;
            EXPECT_EQ(pitcher->batting_stats.h, by_walk.h) << code;
            EXPECT_EQ(pitcher->batting_stats.ab, by_walk.ab) << code;
        }
}

// A season page's splits asked all at once are the totals each split gives alone, over
// a batter's varied plate appearances: every game type, both hands, every count,
// inning, base and out state, a game of another league and one no longer kept; and over
// a pitcher's game lines of every game type, month, week, park and time of day.
TEST_F(PeriodTotals, SplitsAskedTogetherEqualEachAskedAlone)
{
    auto* foreign = new SCHEDULED_GAME();
    foreign->game_id = db->world->scheduled_games.count + 1;
    foreign->league_id = LEAGUE_ID + 1;
    foreign->day = 19;
    foreign->month = 6;
    foreign->year = WORLD_YEAR;
    foreign->home_team = 1;
    foreign->away_team = 2;
    db->world->scheduled_games.add(foreign);
    const int32_t game_ids[] = {1, 2, 3, 4, 5, 6, foreign->game_id, 99};
    std::mt19937 draw(7);
    auto pick = [&draw](int32_t n) { return static_cast<uint8_t>(draw() % static_cast<uint32_t>(n)); };
    for (int32_t i = 0; i < 400; ++i)
    {
        SHORT_BATTING_STATS* record = pa(batter, game_ids[pick(8)], pick(2) ? lefty : righty,
                                         pick(PA_RESULT_CATCHER_INTERFERENCE + 1), pick(4) == 0, pick(2), pick(2));
        record->runner_on_first = pick(2);
        record->balls = pick(4);
        record->strikes = pick(3);
        record->inning = static_cast<uint8_t>(1 + pick(12));
        record->outs = pick(3);
        record->close_game = pick(2);
        record->pinch_hit = pick(5) == 0;
        record->sb = pick(2);
        record->rbi = pick(3);
        record->r = pick(2);
    }
    std::vector<int32_t> codes;
    for (int32_t code = 63; code >= 1; --code)
        codes.push_back(code);
    for (int32_t league : {LEAGUE_ID, 0})
    {
        std::vector<BATTING_STATS> together(codes.size());
        total_batting_stats_for_splits(*batter, league, codes.data(), static_cast<int32_t>(codes.size()),
                                       together.data());
        const BATTING_STATS left_after = batter->batting_stats;
        for (size_t k = 0; k < codes.size(); ++k)
        {
            batter->total_batting_stats_for_period(codes[k], league, 0, 0, 0);
            const BATTING_STATS& alone = batter->batting_stats;
            const BATTING_STATS& t = together[k];
            const int32_t counts[][2] = {{t.pa, alone.pa}, {t.ab, alone.ab}, {t.h, alone.h},   {t.d, alone.d},
                                         {t.t, alone.t},   {t.hr, alone.hr}, {t.bb, alone.bb}, {t.k, alone.k},
                                         {t.sh, alone.sh}, {t.sf, alone.sf}, {t.hp, alone.hp}, {t.ci, alone.ci},
                                         {t.sb, alone.sb}, {t.rbi, alone.rbi}, {t.r, alone.r}, {t.g, alone.g},
                                         {t.s, alone.s},   {t.ebh, alone.ebh}, {t.tb, alone.tb}};
            for (const auto& c : counts)
                ASSERT_EQ(c[0], c[1]) << "code " << codes[k] << " league " << league;
            const double rates[][2] = {{t.avg, alone.avg}, {t.obp, alone.obp}, {t.slg, alone.slg},
                                       {t.ops, alone.ops}, {t.iso, alone.iso}, {t.sbp, alone.sbp}};
            for (const auto& r : rates)
                ASSERT_EQ(r[0], r[1]) << "code " << codes[k] << " league " << league;
        }
        // The player's own total is the last code's, as after asking them one by one.
        EXPECT_EQ(left_after.pa, together.back().pa);
        EXPECT_EQ(left_after.ab, together.back().ab);
    }
    // A pitcher's splits come from his game lines alone, the same way.
    std::vector<PITCHING_STATS> pitched(codes.size());
    total_pitching_stats_for_splits(*lefty, LEAGUE_ID, codes.data(), static_cast<int32_t>(codes.size()),
                                    pitched.data());
    int32_t splits_with_games = 0;
    for (size_t k = 0; k < codes.size(); ++k)
    {
        lefty->total_pitching_stats_for_period(codes[k], LEAGUE_ID, 0, 0, 0);
        EXPECT_EQ(pitched[k].g, lefty->pitching_stats.g) << "code " << codes[k];
        EXPECT_EQ(pitched[k].ip, lefty->pitching_stats.ip) << "code " << codes[k];
        EXPECT_EQ(pitched[k].era, lefty->pitching_stats.era) << "code " << codes[k];
        splits_with_games += pitched[k].g > 0;
    }
    EXPECT_GE(splits_with_games, 8);
    // The draws reached the situations: a split of the count and one of the bases hold
    // plate appearances of the league.
    std::vector<BATTING_STATS> probe(2);
    const int32_t probe_codes[] = {61, 48};
    total_batting_stats_for_splits(*batter, LEAGUE_ID, probe_codes, 2, probe.data());
    EXPECT_GT(probe[0].pa, 0);
    EXPECT_GT(probe[1].pa, 0);
}

// A season's plate appearances come in runs, a game's one after another and mostly
// against one pitcher: each keeps its own game's test and its own pitcher's hand where
// the pitcher changes within a game, the game changes under the same pitcher, and a
// spring game, a game of another league and one no longer kept lie between.
TEST_F(PeriodTotals, SplitsFollowEachPlateAppearancesGameAndPitcherThroughRuns)
{
    auto* foreign = new SCHEDULED_GAME();
    foreign->game_id = db->world->scheduled_games.count + 1;
    foreign->league_id = LEAGUE_ID + 1;
    foreign->day = 19;
    foreign->month = 6;
    foreign->year = WORLD_YEAR;
    foreign->home_team = 1;
    foreign->away_team = 2;
    db->world->scheduled_games.add(foreign);
    PLAYER* hitter = add_player(1, 1);
    const struct
    {
        int32_t game;
        const PLAYER* pitcher;
        uint8_t result;
    } runs[] = {{1, lefty, PA_RESULT_SINGLE},
                {1, lefty, PA_RESULT_WALK},
                {1, righty, PA_RESULT_HOME_RUN},
                {3, righty, PA_RESULT_DOUBLE},
                {3, lefty, PA_RESULT_SINGLE},
                {2, lefty, PA_RESULT_STRIKEOUT},
                {foreign->game_id, lefty, PA_RESULT_SINGLE},
                {6, lefty, PA_RESULT_TRIPLE},
                {99, righty, PA_RESULT_SINGLE},
                {6, righty, PA_RESULT_WALK}};
    for (const auto& run : runs)
        pa(hitter, run.game, run.pitcher, run.result, 0, 0, 0);
    const int32_t codes[] = {2, 3, 41, 33};
    constexpr int32_t COUNT = static_cast<int32_t>(std::size(codes));
    // code, league: plate appearances, at-bats, hits, walks.
    const struct
    {
        int32_t league;
        int32_t code;
        int32_t pa, ab, h, bb;
    } cases[] = {{LEAGUE_ID, 2, 4, 3, 2, 1},  {LEAGUE_ID, 3, 2, 1, 1, 1}, {LEAGUE_ID, 41, 6, 4, 3, 2},
                 {LEAGUE_ID, 33, 6, 4, 3, 2}, {0, 2, 5, 4, 3, 1},         {0, 3, 2, 1, 1, 1}};
    for (const auto& c : cases)
    {
        std::vector<BATTING_STATS> together(COUNT);
        total_batting_stats_for_splits(*hitter, c.league, codes, COUNT, together.data());
        const int32_t k = static_cast<int32_t>(std::find(codes, codes + COUNT, c.code) - codes);
        const BATTING_STATS& t = together[static_cast<size_t>(k)];
        EXPECT_EQ(t.pa, c.pa) << "code " << c.code << " league " << c.league;
        EXPECT_EQ(t.ab, c.ab) << "code " << c.code << " league " << c.league;
        EXPECT_EQ(t.h, c.h) << "code " << c.code << " league " << c.league;
        EXPECT_EQ(t.bb, c.bb) << "code " << c.code << " league " << c.league;
        hitter->total_batting_stats_for_period(c.code, c.league, 0, 0, 0);
        EXPECT_EQ(t.pa, hitter->batting_stats.pa) << "code " << c.code << " league " << c.league;
        EXPECT_EQ(t.h, hitter->batting_stats.h) << "code " << c.code << " league " << c.league;
        EXPECT_EQ(t.avg, hitter->batting_stats.avg) << "code " << c.code << " league " << c.league;
    }
}

TEST_F(PeriodTotals, TotalsUpToAGameSkipSpringGames)
{
    batter->total_batting_stats_by_date(db->get_scheduled_game(6), LEAGUE_ID, 0, 0, 0);
    EXPECT_EQ(batter->batting_stats.ab, 1 + 2 + 32);
    batter->total_batting_stats_by_date(db->get_scheduled_game(2), LEAGUE_ID, 0, 0, 0);
    EXPECT_EQ(batter->batting_stats.ab, 1 + 2);
    // A spring reference game counts the spring lines only.
    batter->total_batting_stats_by_date(db->get_scheduled_game(3), 0, 0, 1, 0);
    EXPECT_EQ(batter->batting_stats.ab, 4);
    lefty->total_pitching_stats_by_date(db->get_scheduled_game(6), LEAGUE_ID, 0, 0, 0);
    EXPECT_EQ(lefty->pitching_stats.ip, 35);
}

TEST_F(PeriodTotals, CollectorsMatchSplitsExactlyAndReturnNewestFirst)
{
    PTRARRAY out;
    out.add(batter); // a stale item the collector must drop
    const struct
    {
        int32_t year, split;
        int32_t count;
        int16_t first_ab;
    } rows[] = {{0, 1, 2, 100}, {0, 0, 1, 200}, {2011, 21, 1, 400}, {2011, 1, 1, 100}, {2009, 1, 0, 0}};
    for (const auto& row : rows)
    {
        batter->collect_batting_records(&out, row.year, 0, 0, 0, row.split);
        ASSERT_EQ(out.count, row.count) << row.split;
        if (row.count > 0)
        {
            EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(out.items[0])->ab, row.first_ab);
        }
    }
    batter->collect_major_league_batting_records(&out, 0, 0, 5, 0, 1);
    EXPECT_EQ(out.count, 2) << "the level argument is not used";
    batter->collect_minor_league_batting_records(&out, 0, 0, 1, 0, 1);
    EXPECT_EQ(out.count, 0);
}

// Last week for any club is read from the end of the lines; it must add the lines the
// whole-list filter took: those of the league and level, then the newest run of last
// week's among them. Random lists of lines over two leagues, two levels, every day of
// June and games nobody knows.
TEST_F(PeriodTotals, LastWeekFromTheEndAddsTheLinesTheWholeListFilterTakes)
{
    std::mt19937 random(5);
    const int32_t first_new_game = db->world->scheduled_games.count + 1;
    for (uint8_t day = 1; day <= 30; ++day)
    {
        auto* game = new SCHEDULED_GAME();
        game->game_id = db->world->scheduled_games.count + 1;
        game->league_id = day % 4 == 0 ? 200 : LEAGUE_ID;
        game->day = day;
        game->month = 6;
        game->year = WORLD_YEAR;
        game->home_team = 1;
        game->away_team = 2;
        db->world->scheduled_games.add(game);
    }
    const int32_t now = week_of(20);
    int32_t non_empty = 0;
    for (int32_t trial = 0; trial < 300; ++trial)
    {
        PLAYER* player = add_player(1, 1);
        const int32_t count = static_cast<int32_t>(random() % 40);
        int32_t game_id = first_new_game;
        for (int32_t i = 0; i < count; ++i)
        {
            // In date order, as games append their lines, now and then a game nobody knows.
            game_id += static_cast<int32_t>(random() % 3);
            const int32_t pick = random() % 9 == 0 ? 9999 : std::min(game_id, first_new_game + 29);
            auto* line = new BASIC_BATTING_STATS();
            auto* pitching = new BASIC_PITCHING_STATS();
            line->game_id = pitching->game_id = pick;
            line->league_id = pitching->league_id = random() % 3 == 0 ? 200 : LEAGUE_ID;
            line->level_id = pitching->level_id = static_cast<int16_t>(random() % 4 == 0 ? 2 : 1);
            line->g = pitching->g = 1;
            line->ab = static_cast<int16_t>(i + 1);
            line->h = static_cast<int16_t>((i * i) % 17);
            pitching->ip = static_cast<int16_t>(3 * i + 1);
            player->game_batting_lines.add(line);
            player->game_pitching_lines.add(pitching);
        }
        for (const auto& [league, level] : {std::pair{0, 0}, std::pair{LEAGUE_ID, 0}, std::pair{200, 0},
                                            std::pair{LEAGUE_ID, 1}, std::pair{0, 2}})
        {
            // The whole-list filter: league and level first, then the run from the end.
            std::vector<int32_t> kept;
            for (int32_t i = 0; i < player->game_batting_lines.count; ++i)
            {
                const auto* line =
                    static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[i]);
                if ((league == 0 || line->league_id == league) && (level == 0 || line->level_id == level))
                    kept.push_back(i);
            }
            int32_t g = 0, ab = 0, h = 0, ip = 0;
            for (size_t k = kept.size(); k-- > 0;)
            {
                const auto* line =
                    static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[kept[k]]);
                const SCHEDULED_GAME* game = db->get_scheduled_game(line->game_id);
                if (game != nullptr && week_of(game->day) + 1 == now)
                {
                    ++g;
                    ab += line->ab;
                    h += line->h;
                    ip += static_cast<const BASIC_PITCHING_STATS*>(player->game_pitching_lines.items[kept[k]])
                              ->ip;
                }
                else if (g > 0)
                    break;
            }
            non_empty += g > 0 ? 1 : 0;
            player->total_batting_stats_for_period(5, league, level, 0, 0);
            EXPECT_EQ(player->batting_stats.g, g) << trial << " " << league << " " << level;
            EXPECT_EQ(player->batting_stats.ab, ab) << trial << " " << league << " " << level;
            EXPECT_EQ(player->batting_stats.h, h) << trial << " " << league << " " << level;
            player->total_pitching_stats_for_period(5, league, level, 0, 0);
            EXPECT_EQ(player->pitching_stats.g, g) << trial << " " << league << " " << level;
            EXPECT_EQ(player->pitching_stats.ip, ip) << trial << " " << league << " " << level;
        }
    }
    EXPECT_GT(non_empty, 300);
}

// Last week and a past month are read from the end of the lines and stop at the first
// game before the period: the sums, and the keys of the last line added, must be those
// of the whole-list filters. Random seasons of date-ordered lines from February to
// December over two leagues, two levels, every game type and games nobody knows, asked
// on days of the season and after its end, for every month code.
TEST_F(PeriodTotals, PeriodsReadFromTheEndEqualTheWholeListFilters)
{
    std::mt19937 random(11);
    const int32_t first_new_game = db->world->scheduled_games.count + 1;
    CALENDAR_DATE day;
    day.set_date(20, 2, WORLD_YEAR);
    while (day.get_year() == WORLD_YEAR)
    {
        auto* game = new SCHEDULED_GAME();
        game->game_id = db->world->scheduled_games.count + 1;
        game->league_id = LEAGUE_ID;
        game->game_type = static_cast<int16_t>(random() % 5 == 0 ? 2 + random() % 3 : 0);
        game->day = static_cast<uint8_t>(day.get_day());
        game->month = static_cast<uint8_t>(day.get_month());
        game->year = WORLD_YEAR;
        game->home_team = 1;
        game->away_team = 2;
        db->world->scheduled_games.add(game);
        day.add_days(1);
    }
    const int32_t last_game = db->world->scheduled_games.count;
    struct TODAY
    {
        int8_t day, month;
        int16_t year;
    };
    static constexpr TODAY todays[] = {{20, 6, WORLD_YEAR},   {1, 7, WORLD_YEAR},  {2, 9, WORLD_YEAR},
                                       {8, 4, WORLD_YEAR},    {1, 11, WORLD_YEAR}, {1, 1, WORLD_YEAR + 1},
                                       {9, 1, WORLD_YEAR + 1}};
    int32_t week_sums = 0, month_sums = 0;
    for (int32_t trial = 0; trial < 200; ++trial)
    {
        const TODAY& today = todays[trial % 7];
        db->world->date.set_date(today.day, today.month, today.year);
        const CALENDAR_DATE now = db->world->date;
        PLAYER* player = add_player(1, 1);
        const int32_t count = static_cast<int32_t>(random() % 120);
        int32_t game_id = first_new_game;
        for (int32_t i = 0; i < count; ++i)
        {
            game_id += static_cast<int32_t>(random() % 5);
            if (game_id > last_game)
                break;
            const SCHEDULED_GAME* played = db->get_scheduled_game(game_id);
            if ((played->year * 13 + played->month) * 32 + played->day >
                (now.get_year() * 13 + now.get_month()) * 32 + now.get_day())
                break;
            auto* line = new BASIC_BATTING_STATS();
            auto* pitching = new BASIC_PITCHING_STATS();
            line->game_id = pitching->game_id = random() % 11 == 0 ? 9999 : game_id;
            line->league_id = pitching->league_id = random() % 3 == 0 ? 200 : LEAGUE_ID;
            line->level_id = pitching->level_id = static_cast<int16_t>(random() % 4 == 0 ? 2 : 1);
            line->team_id = pitching->team_id = i + 1;
            line->g = pitching->g = 1;
            line->ab = static_cast<int16_t>(i + 1);
            line->h = static_cast<int16_t>((i * i) % 17);
            pitching->ip = static_cast<int16_t>(3 * i + 1);
            player->game_batting_lines.add(line);
            player->game_pitching_lines.add(pitching);
        }
        const int32_t week = now.get_week_of_year();
        const auto week_of_game = [&now](const SCHEDULED_GAME& game)
        {
            CALENDAR_DATE date;
            date.set_date(static_cast<int8_t>(game.day), static_cast<int8_t>(game.month), now.get_year());
            return date.get_week_of_year();
        };
        for (const std::pair<int32_t, int32_t>& filter : {std::pair{0, 0}, std::pair{LEAGUE_ID, 0}, std::pair{200, 0},
                                                          std::pair{LEAGUE_ID, 1}, std::pair{0, 2}})
        {
            // Plain locals: the lambda below takes them, which not every compiler allows
            // of structured bindings yet.
            const int32_t league = filter.first;
            const int32_t level = filter.second;
            std::vector<int32_t> kept;
            for (int32_t i = 0; i < player->game_batting_lines.count; ++i)
            {
                const auto* line =
                    static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[i]);
                if ((league == 0 || line->league_id == league) && (level == 0 || line->level_id == level))
                    kept.push_back(i);
            }
            const auto expect = [&](int32_t code, const std::vector<int32_t>& taken)
            {
                int32_t ab = 0, h = 0, ip = 0;
                for (int32_t i : taken)
                {
                    ab += static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[i])->ab;
                    h += static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[i])->h;
                    ip += static_cast<const BASIC_PITCHING_STATS*>(player->game_pitching_lines.items[i])->ip;
                }
                const int32_t team = taken.empty() ? 0 : 1 + taken.back();
                player->total_batting_stats_for_period(code, league, level, 0, 0);
                EXPECT_EQ(player->batting_stats.g, static_cast<int32_t>(taken.size()))
                    << trial << " " << code;
                EXPECT_EQ(player->batting_stats.ab, ab) << trial << " " << code;
                EXPECT_EQ(player->batting_stats.h, h) << trial << " " << code;
                EXPECT_EQ(player->batting_stats.team_id, team) << trial << " " << code;
                player->total_pitching_stats_for_period(code, league, level, 0, 0);
                EXPECT_EQ(player->pitching_stats.g, static_cast<int32_t>(taken.size()))
                    << trial << " " << code;
                EXPECT_EQ(player->pitching_stats.ip, ip) << trial << " " << code;
                EXPECT_EQ(player->pitching_stats.team_id, team) << trial << " " << code;
            };
            // Last week: the newest run of last week's lines, added newest first.
            std::vector<int32_t> run;
            for (size_t k = kept.size(); k-- > 0 && week != 0;)
            {
                const SCHEDULED_GAME* game = db->get_scheduled_game(
                    static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[kept[k]])
                        ->game_id);
                if (game != nullptr && week_of_game(*game) + 1 == week)
                    run.push_back(kept[k]);
                else if (!run.empty())
                    break;
            }
            week_sums += run.empty() ? 0 : 1;
            expect(5, run);
            // A month: every regular-season line of it, in list order.
            for (int32_t code = 6; code <= 17; ++code)
            {
                std::vector<int32_t> month;
                for (int32_t i : kept)
                {
                    const SCHEDULED_GAME* game = db->get_scheduled_game(
                        static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[i])
                            ->game_id);
                    if (game != nullptr && (game->game_type == 0 || game->game_type > 4) &&
                        game->month == code - 5)
                        month.push_back(i);
                }
                month_sums += month.empty() ? 0 : 1;
                expect(code, month);
            }
        }
    }
    EXPECT_GT(week_sums, 150);
    EXPECT_GT(month_sums, 2000);
}

// A season page's one pass over a player's lines and plate appearances gives each split
// the total that split's own filter gives, over a season of every game type (spring
// training, exhibitions, playoffs, an all-star game), both hands, home and road and
// neither, turf, grass and a park nobody knows, day and night, this week and last week,
// months of the season and of last year, another league's games in between and games
// nobody knows: asked as the batting page, the pitching page and a list in any order
// with codes asked twice and codes of no split.
TEST_F(PeriodTotals, OnePassOverTheSeasonGivesEverySplitItsOwnTotal)
{
    PLAYER* hitter = add_player(1, 1);
    PLAYER* thrower = add_player(1, 2);
    PLAYER* nobody_knows_his_hand = add_player(1, 0);
    std::mt19937 draw(11);
    auto pick = [&draw](int32_t n) { return static_cast<int32_t>(draw() % static_cast<uint32_t>(n)); };
    std::mt19937 counts_draw(5);
    // From August of last year to today, in date order.
    for (int32_t serial = 0; serial < 200; ++serial)
    {
        CALENDAR_DATE date;
        date.set_date(1, 8, WORLD_YEAR - 1);
        // August and September, then 1 March on.
        date.add_days(serial < 60 ? serial : 213 + serial - 60);
        if (serial >= 60 && (date.get_year() > WORLD_YEAR || date.get_month() > 6 ||
                             (date.get_month() == 6 && date.get_day() > 20)))
            break;
        auto* game = new SCHEDULED_GAME();
        game->game_id = db->world->scheduled_games.count + 1;
        game->league_id = pick(6) == 0 ? LEAGUE_ID + 1 : LEAGUE_ID;
        // The first two games are the season's only exhibitions: their lines (below) make
        // a rate's test fall, which a pass deriving the rates once must not lose.
        const bool exhibition = serial < 2;
        static constexpr int16_t types[] = {0, 0, 0, 0, 0, 0, 0, 2, 3, 4};
        const int16_t type = types[pick(10)];
        game->game_type = exhibition ? 1 : date.get_month() == 3 ? 2 : type;
        // Yesterday's and today's games are of the season and the league, so this week
        // holds some.
        const bool of_this_week = date.get_month() == 6 && date.get_day() >= 19;
        if (of_this_week)
        {
            game->game_type = 0;
            game->league_id = LEAGUE_ID;
        }
        game->day = static_cast<uint8_t>(date.get_day());
        game->month = static_cast<uint8_t>(date.get_month());
        game->year = static_cast<int16_t>(date.get_year());
        game->home_team = pick(8) == 0 ? 4 : 1 + pick(2);
        game->away_team = game->home_team == 1 ? 2 : 1;
        static constexpr int16_t times[] = {1305, 1659, 1700, 1905};
        game->time = times[pick(4)];
        db->world->scheduled_games.add(game);
        const int32_t game_id = pick(25) == 0 && !exhibition && !of_this_week ? 9999 : game->game_id;
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = game_id;
        line->team_id = static_cast<int16_t>(pick(10) == 0 ? 3 : 1 + pick(2));
        line->league_id = game->league_id;
        line->level_id = 1;
        line->year = game->year;
        line->g = 1;
        line->gs = static_cast<uint8_t>(pick(2));
        line->ab = static_cast<int16_t>(pick(6));
        line->h = static_cast<int16_t>(pick(line->ab + 1));
        line->d = static_cast<uint8_t>(pick(line->h + 1));
        line->hr = static_cast<uint8_t>(line->h > line->d ? pick(2) : 0);
        line->bb = static_cast<uint8_t>(pick(3));
        line->k = static_cast<uint8_t>(pick(line->ab - line->h + 1));
        line->sb = static_cast<uint8_t>(pick(2));
        line->r = static_cast<uint8_t>(pick(3));
        line->rbi = static_cast<uint8_t>(pick(4));
        line->vorp = (pick(2001) - 1000) / 7000.0;
        // Every other count a line carries, from draws of their own: a split's total
        // takes each of them.
        auto rare = [&counts_draw](int32_t n)
        { return static_cast<uint8_t>(counts_draw() % static_cast<uint32_t>(n)); };
        line->pa = static_cast<int16_t>(line->ab + line->bb + rare(3));
        line->pitches_seen = static_cast<int16_t>(rare(40));
        line->t = line->h > line->d + line->hr ? rare(2) : 0;
        line->cs = rare(2);
        line->ibb = rare(2);
        line->gdp = rare(2);
        line->sh = rare(2);
        line->sf = rare(2);
        line->hp = rare(2);
        line->ci = rare(2);
        hitter->game_batting_lines.add(line);
        auto* pitching = new BASIC_PITCHING_STATS();
        pitching->game_id = game_id;
        pitching->team_id = line->team_id;
        pitching->league_id = game->league_id;
        pitching->level_id = 1;
        pitching->year = game->year;
        pitching->g = 1;
        pitching->gs = static_cast<uint8_t>(pick(2));
        pitching->ip = static_cast<int16_t>(pick(9));
        pitching->ipf = static_cast<uint8_t>(pick(3));
        pitching->bf = static_cast<int16_t>(3 * pitching->ip + pitching->ipf + pick(8));
        pitching->ab = static_cast<int16_t>(pitching->bf - pick(3));
        pitching->ha = static_cast<int16_t>(pick(8));
        pitching->r = static_cast<int16_t>(pick(6));
        pitching->er = static_cast<int16_t>(pick(pitching->r + 1));
        pitching->bb = static_cast<int16_t>(pick(4));
        pitching->k = static_cast<int16_t>(pick(9));
        pitching->w = static_cast<uint8_t>(pick(3) == 0);
        pitching->s = static_cast<uint8_t>(pitching->w == 0 && pick(4) == 0);
        pitching->vorp = (pick(2001) - 1000) / 3000.0;
        if (exhibition)
        {
            // Outs and balls in play first rise above 0, then fall below: the runs created
            // per 27 outs and the average on balls in play keep the first line's values.
            line->ab = static_cast<int16_t>(serial == 0 ? 3 : 0);
            line->h = static_cast<int16_t>(serial == 0 ? 1 : 5);
            pitching->ab = static_cast<int16_t>(serial == 0 ? 4 : 0);
            pitching->ha = static_cast<int16_t>(serial == 0 ? 2 : 0);
            pitching->k = static_cast<int16_t>(serial == 0 ? 1 : 6);
        }
        thrower->game_pitching_lines.add(pitching);
        const PLAYER* pitchers[] = {lefty, righty, nobody_knows_his_hand};
        for (int32_t n = pick(6); n > 0; --n)
        {
            SHORT_BATTING_STATS* record = pa(hitter, game_id, pitchers[pick(3)],
                                             static_cast<uint8_t>(pick(12)), pick(5) == 0, pick(2), pick(2));
            record->runner_on_first = static_cast<uint8_t>(pick(2));
            record->balls = static_cast<uint8_t>(pick(5));
            record->strikes = static_cast<uint8_t>(pick(4));
            record->inning = static_cast<uint8_t>(pick(13));
            record->outs = static_cast<uint8_t>(pick(4));
            record->close_game = static_cast<uint8_t>(pick(2));
            record->pinch_hit = static_cast<uint8_t>(pick(6) == 0);
            record->sb = static_cast<uint8_t>(pick(2));
            record->rbi = static_cast<uint8_t>(pick(3));
        }
    }
    std::vector<int32_t> batting_page = {2, 3};
    for (int32_t code = 4; code <= 63; ++code)
        batting_page.push_back(code);
    std::vector<int32_t> pitching_page;
    for (int32_t code = 4; code <= 30; ++code)
        pitching_page.push_back(code);
    const std::vector<int32_t> any_order = {63, 30, 5,  5,  11, 11, 0,  1,  14, 9,
                                            64, -1, 22, 24, 2,  3,  41, 41, 19, 4};
    const struct
    {
        const char* what;
        bool pitcher;
        int32_t league;
        const std::vector<int32_t>& codes;
    } rows[] = {
        {"batting page", false, LEAGUE_ID, batting_page},
        {"batting page, any league", false, 0, batting_page},
        {"batting, any order", false, LEAGUE_ID, any_order},
        {"pitching page", true, LEAGUE_ID, pitching_page},
        {"pitching page, any league", true, 0, pitching_page},
        {"pitching, any order", true, LEAGUE_ID, any_order},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const int32_t count = static_cast<int32_t>(row.codes.size());
        std::vector<std::vector<int64_t>> together;
        std::vector<int64_t> left_after;
        if (row.pitcher)
        {
            std::vector<PITCHING_STATS> totals(row.codes.size());
            total_pitching_stats_for_splits(*thrower, row.league, row.codes.data(), count, totals.data());
            for (const PITCHING_STATS& total : totals)
                together.push_back(get_total_words(total));
            left_after = get_total_words(thrower->pitching_stats);
        }
        else
        {
            std::vector<BATTING_STATS> totals(row.codes.size());
            total_batting_stats_for_splits(*hitter, row.league, row.codes.data(), count, totals.data());
            for (const BATTING_STATS& total : totals)
                together.push_back(get_total_words(total));
            left_after = get_total_words(hitter->batting_stats);
        }
        for (int32_t k = 0; k < count; ++k)
        {
            const int32_t code = row.codes[k];
            std::vector<int64_t> alone;
            bool has_items = false;
            if (row.pitcher)
            {
                thrower->total_pitching_stats_for_period(code, row.league, 0, 0, 0);
                alone = get_total_words(thrower->pitching_stats);
                has_items = thrower->pitching_stats.g > 0;
            }
            else
            {
                hitter->total_batting_stats_for_period(code, row.league, 0, 0, 0);
                alone = get_total_words(hitter->batting_stats);
                has_items = hitter->batting_stats.g > 0 || hitter->batting_stats.pa > 0;
            }
            // Every split held some of the season's items but the years (no yearly
            // records), the months without a regular-season game, the codes of no split
            // and a pitcher's hands and situations.
            const bool empty = code < 0 || code > 63 || (code >= 22 && code <= 24) || code == 6 ||
                               code == 7 || code == 8 || code == 12 || (code >= 15 && code <= 17) ||
                               (row.pitcher && (code == 2 || code == 3 || code > 30));
            EXPECT_EQ(has_items, !empty) << "code " << code;
            EXPECT_EQ(together[static_cast<size_t>(k)], alone) << "code " << code;
        }
        // The player's own total is the last code's, as after asking them one by one.
        EXPECT_EQ(left_after, together.back());
    }
}
} // namespace period_totals_test
