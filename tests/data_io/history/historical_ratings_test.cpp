/*
 * Feeds hand-written season lines to the historical importer and checks the ratings it derives
 * from them. The fixture makes a blank game with fixed import options, owns the players, and has
 * helpers that add batting, pitching and fielding lines. A test sets the options, fills a player,
 * takes a new importer and runs its calculations, the potential ratings before the current ones
 * where it needs both. Expected batting ratings come from the game's own conversion of a line per
 * 550 at-bats, so the tests pin the importer's arithmetic and not the rating scale. A derived
 * fixture adds a league for speed, stealing, durability, endurance and bunting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data_io/creation/blank_game.h"
#include "data_io/history/historical_importer.h"
#include "data_io/history/historical_running.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace historical_ratings_test
{
class HistoricalRatings : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;

    void SetUp() override
    {
        reset_random_generator();
        std::filesystem::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
                              std::filesystem::copy_options::recursive);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        create_blank_game();
        ASSERT_NE(db_new, nullptr);
        // The limits are written out here because the tests are built around them: 500 or 300
        // at-bats are above the hitters' 200, and 30 innings lie between the pitchers' 10 and four
        // times that. Basis 0 rates the potential on the whole career.
        HISTORICAL_IMPORT_OPTIONS& o = db_new->historical_import_options;
        o.start_year = 1990;
        o.hitters_adjust_limit = 200;
        o.hitters_weaken_limit = 50;
        o.pitchers_adjust_limit = 25;
        o.pitchers_weaken_limit = 10;
        o.potential_basis = 0;
        o.random_splits = 0;
    }
    void TearDown() override
    {
        // The players are held by the fixture and not by the database. Cleared here, they are
        // destroyed while the databases still stand; left to the fixture's destructor, they would
        // go only after the reset.
        players.clear();
        reset_databases();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }
    // Each call gives a new importer on db_new. The tests set the options first and then call
    // this, so the result does not hang on when the importer reads them.
    std::unique_ptr<HISTORICAL_IMPORTER> importer()
    {
        auto made = std::make_unique<HISTORICAL_IMPORTER>(db_new);
        // The 1990 league line per 550 at-bats, as the era file would give it.
        made->league_averages = {550, 141, 26, 3, 12, 50, 3, 90, 603};
        return made;
    }
    // The player is not added to the database. The vector holds pointers, so the address returned
    // stays good when later players make it grow.
    PLAYER* player(int32_t position)
    {
        players.push_back(std::make_unique<PLAYER>());
        players.back()->position = static_cast<uint8_t>(position);
        return players.back().get();
    }
    // Adds one season line, by default without hit by pitch. Doubles, triples, home runs and hit
    // by pitch are narrowed to eight bits, so a value above 255 would wrap without notice.
    static void bat(PLAYER* p, int16_t year, int16_t ab, int16_t h, int d, int t, int hr, int16_t bb, int16_t k,
                    int hp = 0)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->ab = ab;
        line->h = h;
        line->d = static_cast<uint8_t>(d);
        line->t = static_cast<uint8_t>(t);
        line->hr = static_cast<uint8_t>(hr);
        line->bb = bb;
        line->k = k;
        line->hp = static_cast<uint8_t>(hp);
        p->yearly_batting_records.add(line);
        // The real record is a separate copy, so the two arrays never share one line object.
        p->real_batting_records.add(new BASIC_BATTING_STATS(*line));
    }
    // Adds one season of pitching. Batters faced are at-bats, walks and hit batters together, such
    // as 740 + 60 + 3 = 803, and runs are a third of the innings, which is three per nine innings.
    // Hits allowed are not set.
    static void pitch(PLAYER* p, int16_t year, int16_t ip, int16_t ab, int16_t k, int hra, int16_t bb, int hp, int g,
                      int gs, int wp = 0, int bk = 0)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = year;
        line->ip = ip;
        line->ab = ab;
        line->k = k;
        line->hra = static_cast<uint8_t>(hra);
        line->bb = bb;
        line->hp = static_cast<uint8_t>(hp);
        line->g = static_cast<uint8_t>(g);
        line->gs = static_cast<uint8_t>(gs);
        line->wp = static_cast<uint8_t>(wp);
        line->bk = static_cast<uint8_t>(bk);
        line->bf = static_cast<int16_t>(ab + bb + hp);
        line->r = static_cast<int16_t>(ip / 3);
        p->yearly_pitching_records.add(line);
        p->real_pitching_records.add(new BASIC_PITCHING_STATS(*line));
    }
    // Only the yearly record is filled: fielding lines get no real copy, unlike the batting and
    // pitching ones.
    static void field(PLAYER* p, int16_t year, int position, int16_t games)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = year;
        line->position = static_cast<uint8_t>(position);
        line->g = games;
        p->yearly_fielding_records.add(line);
    }
    // Takes counts per 550 at-bats and gives the ratings the game makes of them. Average, slugging
    // and on-base are worked out here as well, because they are fields of the rates beside the
    // counts and must agree with them.
    static BATTING_RATINGS converted(double h, double d, double t, double hr, double bb, double k, double hp)
    {
        BATTING_RATES rates;
        rates.hits = h;
        rates.doubles = d;
        rates.triples = t;
        rates.home_runs = hr;
        rates.walks = bb;
        rates.strikeouts = k;
        rates.hit_by_pitch = hp;
        rates.at_bats = 550;
        rates.plate_appearances = hp + 550 + bb;
        rates.average = h / 550;
        // Hits already count every hit once, so a double adds one more base, a triple two and a
        // home run three: 158 hits, 33 doubles, 4 triples and 33 home runs make 158 + 33 + 8 + 99
        // = 298 bases, a slugging of .542.
        rates.slugging = (h + d + 2 * t + 3 * hr) / 550;
        rates.on_base = (h + bb + hp) / rates.plate_appearances;
        BATTING_RATINGS out;
        PLAYER::batting_rates_to_ratings(&rates, &out);
        return out;
    }
    // Compares these six ratings and no others. A failure is reported at a line in here, so
    // callers with several cases need a trace to tell which one failed.
    static void expect_same(const BATTING_RATINGS& a, const BATTING_RATINGS& b)
    {
        EXPECT_EQ(a.contact, b.contact);
        EXPECT_EQ(a.gap, b.gap);
        EXPECT_EQ(a.eye, b.eye);
        EXPECT_EQ(a.strikeouts, b.strikeouts);
        EXPECT_EQ(a.power, b.power);
        EXPECT_EQ(a.babip, b.babip);
    }
    std::vector<std::unique_ptr<PLAYER>> players;
};

TEST_F(HistoricalRatings, AHitterWithEnoughAtBatsIsRatedOnHisOwnLineScaledTo550)
{
    // 500 at-bats: Q = 1.1; H = round(150 x 1.1 x 0.96) = 158, HR = round(30 x 1.1) = 33,
    // in a league whose ratings are rebuilt from its statistics each season as in any other.
    for (const bool rebuilt : {false, true})
    {
        SCOPED_TRACE(rebuilt ? "league rebuilt from its statistics" : "no league");
        if (rebuilt)
        {
            auto* league = new LEAGUE();
            league->league_id = 1;
            league->rules_recalc_ratings = true;
            db_new->world->leagues.add(league);
            // The option ties the importer to the league just added. The first pass runs without
            // one, and both must give the same ratings.
            db_new->historical_import_options.league_id = 1;
        }
        PLAYER* p = player(3);
        bat(p, 1990, 500, 150, 30, 4, 30, 60, 100, 5);
        field(p, 1990, 3, 140);
        auto imp = importer();
        imp->calculate_potential_ratings(p);
        // The other counts are scaled by 1.1 and rounded, without the 0.96 of the hits: 30 doubles
        // give 33, 4 triples 4.4 and so 4, 60 walks 66, 100 strikeouts 110, and 5 hit by pitch 5.5
        // and so 6.
        expect_same(p->batting_ratings_talent, converted(158, 33, 4, 33, 66, 110, 6));
        EXPECT_EQ(p->batting_talent_target.contact, p->batting_ratings_talent.contact) << "the talent copy";
        // The current line is the same one with 5 % more strikeouts.
        imp->calculate_current_ratings(p);
        // The extra strikeouts go in unrounded, 110 x 1.05 = 115.5. Rounding them first could move
        // the expected rating.
        const BATTING_RATINGS expected = converted(158, 33, 4, 33, 66, 110 * 1.05, 6);
        EXPECT_EQ(p->batting_ratings_overall.contact, expected.contact);
        EXPECT_EQ(p->batting_ratings_overall.power, expected.power);
        EXPECT_EQ(p->batting_ratings_overall.strikeouts, expected.strikeouts);
    }
}

TEST_F(HistoricalRatings, PeakSeasonsNeedMoreThan249AtBatsALine)
{
    HISTORICAL_IMPORT_OPTIONS& o = db_new->historical_import_options;
    // Rates a new player on each call, so no call sees the lines of another, and returns a copy of
    // his potential ratings. The basis is 0 for the career, 2 for the peak and 3 for the peak
    // seasons that remain from the start year.
    auto rate = [&](int32_t basis, int16_t ab_each)
    {
        o.potential_basis = basis;
        PLAYER* p = player(7);
        // A good season among two ordinary ones.
        bat(p, 1988, ab_each, static_cast<int16_t>(ab_each / 4), 10, 1, 5, 30, 60);
        // At 300 at-bats this season has 100 hits and 20 home runs against 75 and 5 in each of the
        // others, so a peak that took in a neighbouring season would be diluted.
        bat(p, 1989, ab_each, static_cast<int16_t>(ab_each / 3), 20, 2, 20, 30, 60);
        bat(p, 1990, ab_each, static_cast<int16_t>(ab_each / 4), 10, 1, 5, 30, 60);
        importer()->calculate_potential_ratings(p);
        return p->batting_ratings_talent;
    };
    // 300 at-bats a line: the peak is the good season alone, rated above the career.
    EXPECT_GT(rate(2, 300).power, rate(0, 300).power);
    // 240 at-bats a line: the career.
    expect_same(rate(2, 240), rate(0, 240));
    // Remaining peak seasons from 1990 with one line: the whole career.
    o.start_year = 1990;
    // From 1990 on just the 1990 line is left, and its 240 at-bats are under the limit as well, so
    // the fallback to the career is what both calls must agree on.
    expect_same(rate(3, 240), rate(0, 240));
}

TEST_F(HistoricalRatings, PrimaryPositionTakesMostGamesAndTiesGoToTheLowerNumber)
{
    struct CASE
    {
        int start;
        std::vector<std::pair<int, int>> games; // position, games in 1990
        int expected;
    };
    // A tie of 50 games between positions 4 and 6 goes to 4. Without games a set position stays,
    // and a position of 0 becomes 3.
    const CASE cases[] = {
        {7, {{4, 50}, {6, 50}}, 4},
        {7, {{9, 10}, {8, 60}}, 8},
        {7, {}, 7},
        {0, {}, 3},
        {5, {{1, 5}, {3, 5}}, 1},
    };
    for (const CASE& c : cases)
    {
        PLAYER* p = player(c.start);
        for (const auto& [position, games] : c.games)
            field(p, 1990, position, static_cast<int16_t>(games));
        // With 150 games, position 2 would win in every case if 1989 were counted.
        field(p, 1989, 2, 150); // another season's games do not count
        EXPECT_EQ(importer()->primary_position(p), c.expected) << c.start;
        // The call both returns the position and stores it in the player, so a caller that only
        // asks for it changes him too.
        EXPECT_EQ(p->position, c.expected);
    }
}

TEST_F(HistoricalRatings, AStarterNeedsFourTimesTheInningsOfAReliever)
{
    // 30 innings of strikeouts: weakened as a starter (below 4 x 10), his own as a reliever.
    auto stuff_of = [&](int games, int starts)
    {
        PLAYER* p = player(1);
        field(p, 1990, 1, static_cast<int16_t>(games));
        // The same 30 innings and 60 strikeouts each time; games and starts alone differ, so a gap
        // in the stuff rating can only come from the role.
        pitch(p, 1990, 30, 110, 60, 1, 5, 0, games, starts);
        importer()->calculate_potential_ratings(p);
        // Half of the games started is enough for a starter: 6 starts in 6 games give role 11,
        // none in 20 games give 12.
        EXPECT_EQ(p->role, starts * 2 >= games ? 11 : 12);
        return p->pitching_ratings_talent.stuff;
    };
    // As a starter he needs 4 x 10 = 40 innings to escape the weakening and has 30; as a reliever
    // he needs 10.
    EXPECT_LT(stuff_of(6, 6), stuff_of(20, 0));
}

TEST_F(HistoricalRatings, HitBatsmenWildPitchesAndBalksOfTheCurrentLine)
{
    struct CASE
    {
        int16_t year;
        int position;
        int hp, wp, bk;
        int expected_hp, expected_wp, expected_bk;
    };
    // The workload factor is 550 / 740 = 0.743. In the first case 20 becomes 14.9, past the limit
    // of each count. In the second, 3 hit batters become 2.2 and so 2, 2 wild pitches 1.5 less a
    // little and so 1, and 1 balk 0.7 and so 1. The last case gets fixed values that do not follow
    // his line.
    const CASE cases[] = {
        {1990, 1, 20, 20, 20, 12, 6, 5}, // over 10 becomes 12; at most 6 and 5
        // At his workload per 550 at-bats against: 597 of his 803 batters faced.
        {1990, 1, 3, 2, 1, 2, 1, 1},
        {1886, 1, 3, 2, 1, 6, 1, 1},     // the early seasons: 6 hit batsmen
        {1990, 7, 3, 2, 1, 15, 30, 10},  // a position player
    };
    for (const CASE& c : cases)
    {
        // The season rated has to be the year of the lines added below, or the importer would find
        // no current season for him.
        db_new->historical_import_options.start_year = c.year;
        PLAYER* p = player(c.position);
        field(p, c.year, c.position, 40);
        pitch(p, c.year, 200, 740, 150, 15, 60, c.hp, 32, 32, c.wp, c.bk);
        auto imp = importer();
        imp->calculate_potential_ratings(p);
        imp->calculate_current_ratings(p);
        SCOPED_TRACE(std::to_string(c.year) + " position " + std::to_string(c.position));
        EXPECT_EQ(p->pitching_ratings_overall.hp, c.expected_hp);
        EXPECT_EQ(p->pitching_ratings_overall.wild_pitch, c.expected_wp);
        EXPECT_EQ(p->pitching_ratings_overall.balk, c.expected_bk);
        EXPECT_EQ(p->pitching_ratings_talent.balk, 0) << "talent balks and wild pitches are 0";
        EXPECT_EQ(p->pitching_ratings_talent.wild_pitch, 0);
    }
}

TEST_F(HistoricalRatings, APlayerWithoutStatisticsGetsTheDefaultLines)
{
    PLAYER* p = player(6);
    auto imp = importer();
    imp->calculate_potential_ratings(p);
    imp->calculate_current_ratings(p);
    // A weak hitter: 71 to 90 hits in 550 at-bats, 220 strikeouts.
    const BATTING_RATINGS best = converted(90, 12, 1, 1, 20, 220, 1);
    // The hits of the default line vary within a range, so contact is held between the ratings of
    // its two ends. The strikeouts are the same at both ends and can be compared exactly.
    const BATTING_RATINGS worst = converted(71, 8, 0, 0, 20, 220, 1);
    EXPECT_LE(p->batting_ratings_talent.contact, best.contact);
    EXPECT_GE(p->batting_ratings_talent.contact, worst.contact);
    EXPECT_EQ(p->batting_ratings_talent.strikeouts, best.strikeouts);
    EXPECT_GT(p->batting_ratings_overall.contact, 0);
    // A shortstop who never pitched gets pitching ratings above zero too.
    EXPECT_GT(p->pitching_ratings_overall.control, 0);
}

// Adds a league to the base fixture, because durability is measured against the length of its
// schedule: 162 games here.
class HistoricalSecondaryRatings : public HistoricalRatings
{
  protected:
    void SetUp() override
    {
        // The base set-up has to come first: it creates the blank game whose world takes the
        // league.
        HistoricalRatings::SetUp();
        auto* l = new LEAGUE();
        l->league_id = 77;
        l->rules_schedule_games_per_team = 162;
        l->strategy_rotation_size = 5;
        db_new->world->leagues.add(l);
        db_new->historical_import_options.league_id = 77;
    }
    // A season's batting line with the running counts.
    static void run(PLAYER* p, int16_t year, int16_t ab, int16_t h, int16_t bb, int hp, int16_t sb, int cs, int16_t r,
                    int hr = 0, int16_t g = 150, int sh = 0)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->ab = ab;
        line->h = h;
        line->bb = bb;
        line->hp = static_cast<uint8_t>(hp);
        line->sb = sb;
        line->cs = static_cast<uint8_t>(cs);
        line->r = r;
        line->hr = static_cast<uint8_t>(hr);
        line->g = g;
        line->sh = static_cast<uint8_t>(sh);
        line->pa = static_cast<int16_t>(ab + bb + hp + sh);
        p->yearly_batting_records.add(line);
        p->real_batting_records.add(new BASIC_BATTING_STATS(*line));
    }
    // Sets the season and then makes the importer. The year must be that of the line given to the
    // player.
    std::unique_ptr<HISTORICAL_IMPORTER> at(int32_t year)
    {
        db_new->historical_import_options.start_year = year;
        return importer();
    }
};

TEST_F(HistoricalSecondaryRatings, SpeedAndStealingFromHowOftenHeRanAndHowWell)
{
    // Speed from the attempts, stealing from his real steals per time on first at that
    // speed (the caught-stealing estimate moves the attempts, never the steals).
    struct CASE
    {
        const char* what;
        int16_t year;
        int position;
        int16_t ab, h, bb;
        int hp;
        int16_t sb;
        int cs;
        int16_t r;
        int hr;
        int speed_low, speed_high;
        double steals_per_first;
    };
    // Times on first are hits less home runs, plus walks and hit by pitch: 120 + 60 + 5 = 185 for
    // the first case, 130 - 5 + 50 = 175 for the second. The attempts are put on 140 times on
    // first, and the result picks the band the speed must fall in.
    const CASE cases[] = {
        // first = 185, a = 50 / 185 x 140 = 37.8
        {"a regular thief", 1990, 6, 600, 120, 60, 5, 40, 10, 80, 0, 166, 175, 40.0 / 185},
        // 1910: 7 caught stealing estimated; a = 27 / 175 x 140 = 21.6
        {"a 1910 runner", 1910, 6, 600, 130, 50, 0, 20, 0, 80, 5, 111, 120, 20.0 / 175},
        // 1955 estimates nothing: a = 16
        {"a 1955 runner", 1955, 6, 600, 130, 50, 0, 20, 0, 80, 5, 101, 110, 20.0 / 175},
        // a runner who scored that often gives a negative estimate: none (a = 28)
        {"a negative estimate", 1910, 6, 600, 90, 10, 0, 20, 0, 100, 0, 136, 145, 20.0 / 100},
        // a pitcher with 2 steals counts as one who never ran
        {"a pitcher", 1990, 1, 600, 100, 20, 0, 2, 0, 10, 0, 6, 10, 0.0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        PLAYER* p = player(c.position);
        run(p, c.year, c.ab, c.h, c.bb, c.hp, c.sb, c.cs, c.r, c.hr);
        at(c.year)->derive_secondary_ratings(p);
        EXPECT_GE(p->running_ratings.speed, c.speed_low);
        EXPECT_LE(p->running_ratings.speed, c.speed_high);
        // The speed may be anywhere in its band and stealing depends on it, so the expected value
        // is worked out from the speed he really got.
        EXPECT_EQ(p->running_ratings.stealing,
                  historical_running::stealing_from_steals(c.steals_per_first, p->running_ratings.speed, 0));
        EXPECT_GE(p->running_ratings.baserunning, 10);
    }
}

TEST_F(HistoricalSecondaryRatings, DurabilityEnduranceAndBunting)
{
    // Games of 162: 160 makes him durable (1), 156 nearly (15), 150 keeps what he had.
    for (const auto& [games, prone] : {std::pair<int16_t, int>{160, 1}, {156, 15}, {150, 9}})
    {
        PLAYER* p = player(6);
        // A starting value that neither of the other two results equals, so that a rating kept can
        // be told from a rating set.
        p->prone_overall = 9;
        run(p, 1990, 600, 150, 50, 0, 0, 0, 70, 0, games);
        at(1990)->derive_secondary_ratings(p);
        EXPECT_EQ(p->prone_overall, prone) << games;
    }
    // A starter averaging 6.85 innings a start: (6.85 - 5) x 40 + 90 = 164.
    PLAYER* starter = player(1);
    pitch(starter, 1990, 137, 500, 100, 10, 40, 2, 20, 20);
    at(1990)->derive_secondary_ratings(starter);
    EXPECT_EQ(starter->pitching_ratings_misc.endurance, 164);
    // A reliever of 1.15 innings a game: (1.15 - 0.45) x 40 + 5 = 33.
    PLAYER* reliever = player(1);
    pitch(reliever, 1990, 46, 170, 40, 3, 15, 1, 40, 0);
    at(1990)->derive_secondary_ratings(reliever);
    EXPECT_EQ(reliever->pitching_ratings_misc.endurance, 33);
    // Sacrifices tell bunting from 1895; before, the generated rating stays.
    PLAYER* early = player(4);
    early->batting_ratings_misc.bunt = 77;
    // His line does hold 30 sacrifices, so an unchanged 77 shows that the year decides and not a
    // lack of data.
    run(early, 1890, 500, 130, 40, 0, 10, 0, 60, 0, 120, 30);
    at(1890)->derive_secondary_ratings(early);
    EXPECT_EQ(early->batting_ratings_misc.bunt, 77);
    PLAYER* later = player(4);
    run(later, 1990, 500, 130, 40, 0, 10, 0, 60, 0, 120, 10);
    at(1990)->derive_secondary_ratings(later);
    // 10 sacrifices in 500 + 40 + 10 = 550 plate appearances: 10 / 550 x 6 x 666 = 72.7, rounded
    // to 73.
    EXPECT_EQ(later->batting_ratings_misc.bunt, round_to_long(10.0 / 550 * 6 * 666));
}
} // namespace historical_ratings_test

namespace historical_ratings_test
{
// With the double weight of the current year a league over a window of seasons rates a
// player exactly as if his current season were listed twice: batting and pitching alike.
TEST_F(HistoricalRatings, TheDoubleWeightCountsTheCurrentSeasonTwice)
{
    // One league serves all three ratings; the lambda switches its double-weight rule before each,
    // so the calls must not be mixed with other uses of the league.
    auto* l = new LEAGUE();
    l->league_id = 78;
    l->rules_recalc_years = 1;
    db_new->world->leagues.add(l);
    db_new->historical_import_options.league_id = 78;
    // Builds the same pitcher each time, with a weak 1989 and a strong 1990 listed once or twice.
    // The fixture keeps him, so the returned pointer outlives the lambda.
    const auto rated = [&](bool double_weight, int32_t current_listed)
    {
        l->rules_double_weight_current_year = double_weight;
        PLAYER* p = player(1);
        field(p, 1990, 1, 34);
        bat(p, 1989, 300, 60, 10, 1, 2, 20, 90);
        pitch(p, 1989, 150, 580, 80, 22, 70, 5, 30, 25, 6, 1);
        for (int32_t i = 0; i < current_listed; ++i)
        {
            bat(p, 1990, 300, 95, 22, 3, 14, 35, 50);
            pitch(p, 1990, 210, 760, 190, 12, 45, 3, 33, 33, 4, 0);
        }
        // The same seed just before each rating gives the three players the same random draws,
        // which leaves the weight of 1990 as the one difference.
        seed_random_generator(1990);
        auto imp = importer();
        imp->calculate_potential_ratings(p);
        imp->calculate_current_ratings(p);
        return p;
    };
    const PLAYER* weighted = rated(true, 1);
    const PLAYER* listed_twice = rated(false, 2);
    const PLAYER* once = rated(false, 1);
    // The exact match covers the current ratings only; the potential ratings are not compared.
    expect_same(weighted->batting_ratings_overall, listed_twice->batting_ratings_overall);
    EXPECT_EQ(weighted->pitching_ratings_overall.stuff, listed_twice->pitching_ratings_overall.stuff);
    EXPECT_EQ(weighted->pitching_ratings_overall.control, listed_twice->pitching_ratings_overall.control);
    EXPECT_EQ(weighted->pitching_ratings_overall.movement, listed_twice->pitching_ratings_overall.movement);
    // And it matters: once is a weaker hitter and pitcher than twice.
    EXPECT_LT(once->batting_ratings_overall.contact, weighted->batting_ratings_overall.contact);
    EXPECT_LT(once->pitching_ratings_overall.stuff, weighted->pitching_ratings_overall.stuff);
}
} // namespace historical_ratings_test
