// Season values after a regular-season game: value over a replacement player against
// hand-computed figures, guarded degenerate inputs, the morale of a season's
// performance, and the team and manager totals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <tuple>

#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/teams/team_history.h"
#include "sim/engine/game.h"
#include "tests/sim/engine/game_fixture.h"

namespace
{
using namespace game_fixture;

// Supplies the setting the tests below share: one park, one league and one finished game whose
// update_season_values is the call under test. A test sets the park and league figures, builds the
// game, hangs season or game lines on players, makes the call and reads the result through the
// pointers it kept. The call changes the league and team totals in place, so a test that loops
// over cases must put its starting figures back in each pass.
class GameSeasonValues : public GameFixture
{
  protected:
    // Starts from a neutral park, since a factor of 1.0 changes nothing when divided by, and with
    // the morale system off. Tests that need a different park or morale set it afterwards.
    void SetUp() override
    {
        GameFixture::SetUp();
        set_park(1.0, 1.0, 1.0, 1.0);
        db->world->morale_system = 0;
    }

    // Writes the single average and home run factors to the left and right fields as well, so the
    // result cannot depend on which side a batter hits from. Doubles and triples have one factor
    // each.
    void set_park(double avg, double d, double t, double hr)
    {
        park->avg = park->avg_l = park->avg_r = avg;
        park->d = d;
        park->t = t;
        park->hr = park->hr_l = park->hr_r = hr;
    }

    // League figures: plate appearances and games of the whole league, and the line of
    // one position (also written as the whole league's).
    void set_league(int32_t pa, int32_t g, int32_t position, double avg, double obp, double slg)
    {
        // The call under test counts its own game before it uses the league figures, so g is
        // passed one lower than the number wanted: 19 here becomes 20 in the calculation.
        league->position_batting_totals[0].pa = pa;
        league->position_batting_totals[0].g = g;
        // Row 0 is the whole league and the other row is the position. Both get the same rates, so
        // a lookup in either one gives the same baseline. Rows of other positions are left as they
        // were.
        for (int32_t q : {0, position})
        {
            league->position_batting_totals[q].avg = avg;
            league->position_batting_totals[q].obp = obp;
            league->position_batting_totals[q].slg = slg;
        }
    }

    // The game type goes into the scheduled game before make_game runs and the score afterwards.
    // Side 0 is the away team and side 1 the home team, so runs of 3 and 0 mean an away shutout.
    std::unique_ptr<GAME> finished_game(int16_t type, uint8_t runs0, uint8_t runs1)
    {
        scheduled->game_type = type;
        std::unique_ptr<GAME> game = make_game();
        scheduled->runs0 = runs0;
        scheduled->runs1 = runs1;
        return game;
    }

    // A regular-season record of the fixture's season in the list, linked as the one this
    // game adds to.
    template <typename RECORD> static RECORD* season_record(PLAYER* player, PTRARRAY& list, RECORD*& link)
    {
        auto* record = new RECORD();
        record->year = 2011;
        record->league_id = 1;
        record->level_id = 1;
        record->split_id = 1;
        record->team_id = player->team_id;
        list.add(record);
        link = record;
        return record;
    }
    static BASIC_BATTING_STATS* season_batting(PLAYER* player)
    {
        return season_record(player, player->yearly_batting_records, player->game_batting_record);
    }
    static BASIC_PITCHING_STATS* season_pitching(PLAYER* player)
    {
        return season_record(player, player->yearly_pitching_records, player->game_pitching_record);
    }

    // A batter's season line: ab, h, doubles, triples, home runs, walks, steals, caught.
    static void fill(BASIC_BATTING_STATS* r, int16_t ab, int16_t h, uint8_t d, uint8_t t, uint8_t hr, int16_t bb,
                     int16_t sb, uint8_t cs)
    {
        r->ab = ab;
        r->h = h;
        r->d = d;
        r->t = t;
        r->hr = hr;
        r->bb = bb;
        r->sb = sb;
        r->cs = cs;
        r->pa = static_cast<int16_t>(ab + bb);
    }
};

TEST_F(GameSeasonValues, ValueOverReplacementMatchesHandComputedFigures)
{
    // Doubles 1.2, triples 1.0, home runs 0.8, average 1.1: the 6 doubles count 5, the 4
    // home runs 4, the 30 hits 29. League: 6,000 plate appearances in 20 games (after
    // this one), F = 150 x 162 x 0.111; left fielders hit .260/.330/.420.
    set_park(1.1, 1.2, 1.0, 0.8);
    set_league(6000, 19, POSITION_LEFT_FIELD, 0.260, 0.330, 0.420);
    league->league_pitching_totals.era = 4.0;
    std::unique_ptr<GAME> game = finished_game(GAME_TYPE_REGULAR_SEASON, 3, 2);

    PLAYER* batter = hitter(0, LEFT_FIELD);
    batter->game.game_positions[0] = POSITION_LEFT_FIELD;
    BASIC_BATTING_STATS* batting = season_batting(batter);
    fill(batting, 100, 30, 6, 1, 4, 10, 5, 1);
    // An absurd starting value shows that the result replaces the old one and is not added to it.
    // The 7.0 and -4.0 given to other lines below serve the same end.
    batting->vorp = 99.0;

    // 1 for 1 is an average of 1.000 even after the park: nothing to measure.
    PLAYER* perfect = hitter(0, BENCH_OUTFIELDER);
    BASIC_BATTING_STATS* one_for_one = season_batting(perfect);
    fill(one_for_one, 1, 1, 0, 0, 0, 0, 0, 0);
    one_for_one->vorp = 7.0;

    // 20 1/3 innings, 8 earned runs: ERA 9 x 8 / 20.333; the park's factor (1.1 + 0.8) / 2.
    BASIC_PITCHING_STATS* pitching = season_pitching(pitcher(0, FIRST_STARTER));
    pitching->ip = 20;
    pitching->ipf = 1;
    pitching->er = 8;

    // A reliever who has not recorded an out has no value, whatever stood before.
    BASIC_PITCHING_STATS* no_outs = season_pitching(pitcher(0, CLOSER));
    no_outs->er = 3;
    no_outs->vorp = -4.0;

    // A player without season lines keeps what he had.
    PLAYER* idle = hitter(1, BENCH_CATCHER);
    ASSERT_EQ(idle->game_batting_record, nullptr);

    game->update_season_values();

    EXPECT_EQ(league->position_batting_totals[0].g, 20);
    EXPECT_NEAR(batting->vorp, 2.6383190961607665, 1e-9);
    EXPECT_DOUBLE_EQ(one_for_one->vorp, 0.0);
    // The figure works out as (5 - 3.541 / 0.95) x 20.333 / 9 = 2.875. The replacement pitcher
    // stands one run above the league's 4.0, the park factor divides the pitcher's own ERA, and a
    // third of an inning counts as 0.333. With an exact third the result would be about 2.8752 and
    // miss the 1e-9 tolerance.
    EXPECT_NEAR(pitching->vorp, 2.8750584795321625, 1e-9);
    EXPECT_DOUBLE_EQ(no_outs->vorp, 0.0);
    // The season line itself is left as it was: only the scratch copy is neutralised.
    EXPECT_EQ(batting->h, 30);
    EXPECT_EQ(batting->d, 6);
}

// Each row drives a different divisor towards zero, and the call must still store finite values
// for both the batter and the pitcher. The season lines are identical in every row, so a differing
// result comes from the league or park figures alone.
TEST_F(GameSeasonValues, DegenerateLeagueAndParkFiguresStoreNoNaN)
{
    struct CASE
    {
        const char* what;
        int32_t league_pa;
        int32_t league_g;
        double avg, obp, slg;
        double park_avg, park_hr;
        // NAN here is a marker, not an expected result: it means that only finiteness is checked.
        // Rows with a number must match it as well.
        double batting_vorp; // expected
    } const cases[] = {
        {"no league plate appearances yet", 0, 0, 0.260, 0.330, 0.420, 1.0, 1.0, 0.0},
        {"a league average of 1.000", 6000, 19, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0},
        {"9 - 8 Lo - Ro is zero", 6000, 19, 0.260, 9.035 / 9.0, 0.420, 1.0, 1.0, 0.0},
        {"empty league rates", 6000, 19, 0.0, 0.0, 0.0, 0.0, 0.0, NAN},
        {"park factors of -1", 6000, 19, 0.260, 0.330, 0.420, -1.0, -1.0, NAN},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        set_park(c.park_avg, c.park_avg, c.park_avg, c.park_hr);
        // Set again in each pass because the previous call raised the league's game count.
        set_league(c.league_pa, c.league_g, POSITION_LEFT_FIELD, c.avg, c.obp, c.slg);
        league->league_pitching_totals.era = 4.0;
        std::unique_ptr<GAME> game = finished_game(GAME_TYPE_REGULAR_SEASON, 3, 2);
        PLAYER* batter = hitter(0, LEFT_FIELD);
        batter->game.game_positions[0] = POSITION_LEFT_FIELD;
        BASIC_BATTING_STATS* batting = season_batting(batter);
        fill(batting, 100, 30, 6, 1, 4, 10, 5, 1);
        BASIC_PITCHING_STATS* pitching = season_pitching(pitcher(0, FIRST_STARTER));
        pitching->ip = 20;
        pitching->er = 8;

        game->update_season_values();

        EXPECT_TRUE(std::isfinite(batting->vorp)) << batting->vorp;
        EXPECT_TRUE(std::isfinite(pitching->vorp)) << pitching->vorp;
        // NaN is not equal to anything, itself included, so the marker has to be found with isnan
        // and not by comparison.
        if (!std::isnan(c.batting_vorp))
        {
            EXPECT_DOUBLE_EQ(batting->vorp, c.batting_vorp);
        }
        // A park that cannot be divided by counts as neutral: (5 - 3.6) x 20 / 9.
        if (c.park_avg <= 0.0)
        {
            EXPECT_NEAR(pitching->vorp, (5.0 - 3.6) * 20.0 / 9.0, 1e-9);
        }
        // The same two players serve every row, so their links to this row's season lines are
        // dropped before the next row attaches new ones.
        batter->clear_game_links();
        pitcher(0, FIRST_STARTER)->clear_game_links();
    }
}

// The two kinds of value treat a missing park differently: the batter's is still worked out, as if
// all factors were 1, while the pitcher's is not touched, so the 1.5 set beforehand must survive.
TEST_F(GameSeasonValues, WithoutAnyParkPitchingValueStaysAndBattingIsUnadjusted)
{
    database->parks.clear(); // the fixture's park stays owned by the test
    // Declared before the game, so it is destroyed after it: locals go in reverse order, and the
    // park outlives the game that was built while it existed.
    std::unique_ptr<PARK> owned(park);
    set_league(6000, 19, POSITION_LEFT_FIELD, 0.260, 0.330, 0.420);
    std::unique_ptr<GAME> game = finished_game(GAME_TYPE_REGULAR_SEASON, 3, 2);
    PLAYER* batter = hitter(0, LEFT_FIELD);
    batter->game.game_positions[0] = POSITION_LEFT_FIELD;
    BASIC_BATTING_STATS* batting = season_batting(batter);
    fill(batting, 100, 30, 6, 1, 4, 10, 5, 1);
    BASIC_PITCHING_STATS* pitching = season_pitching(pitcher(0, FIRST_STARTER));
    pitching->ip = 20;
    pitching->er = 8;
    pitching->vorp = 1.5;

    game->update_season_values();

    // Higher than the 2.638 of the first test because no hits or doubles are taken away by the
    // park.
    EXPECT_NEAR(batting->vorp, 2.9567394370688262, 1e-9); // the same line in a neutral park
    EXPECT_DOUBLE_EQ(pitching->vorp, 1.5);
}

TEST_F(GameSeasonValues, SeasonPerformanceMovesMoraleOfThoseWhoPlayed)
{
    // A hitter with exactly a qualifying season (310 plate appearances in a 100-game
    // schedule) of OPS .500 scores (0.5 - league OPS) x 75.
    db->world->morale_system = 1;
    league->rules_schedule_games_per_team = 100;
    struct CASE
    {
        double performance;
        bool played;
        int32_t change;
    } const cases[] = {
        {11.5, true, 10}, {10.9, true, 5}, {1.2, true, 5},    {0.6, true, 0},   {-0.5, true, 0},
        {-1.5, true, -5}, {-10.9, true, -5}, {-11.4, true, -10}, {20.0, false, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.performance);
        // This solves the scoring formula for the league's OPS: a performance of 11.5 needs 0.5 -
        // 11.5 / 75 = 0.3467. Every row gets it, so the position the batter is compared with does
        // not matter.
        for (BATTING_STATS& totals : league->position_batting_totals)
            totals.ops = 0.5 - c.performance / 75.0;
        std::unique_ptr<GAME> game = finished_game(GAME_TYPE_REGULAR_SEASON, 3, 2);
        PLAYER* batter = hitter(0, LEFT_FIELD);
        BASIC_BATTING_STATS* season = season_batting(batter);
        // The line is built to an OPS of exactly .500: 62 hits in 310 at-bats are an on-base
        // average of .200, and 31 singles plus 31 doubles make 93 total bases, a slugging average
        // of .300. The 310 plate appearances are 3.1 for each of the 100 scheduled games.
        fill(season, 310, 62, 31, 0, 0, 0, 0, 0);
        batter->game.used_in_current_game = c.played ? 1 : 0;
        batter->morale_player_performance = 100;

        game->update_season_values();

        EXPECT_EQ(batter->morale_player_performance, 100 + c.change);
        batter->clear_game_links();
        batter->yearly_batting_records.free_all();
        delete season;
    }
}

// Team totals and the manager's record take the same game lines but close the game differently.
// The team's shutout and both double play counts come from the game as a whole, while the
// manager's shutouts are only what his pitchers' own lines hold. Non-zero starting figures show
// that the game is added and does not overwrite.
TEST_F(GameSeasonValues, TeamAndManagerTotals)
{
    auto* coach = new COACH();
    const int32_t coach_id = db->add_coach(coach);
    TEAM* away = teams[0];
    away->manager = coach_id;
    away->batting_stats.g = 10;
    away->pitching_stats[0].g = 10;
    away->pitching_stats[0].sho = 2;
    away->fielding_stats.g = 10;
    away->fielding_stats.ip = 80;
    away->fielding_stats.ipf = 2;
    away->fielding_stats.dp = 7;
    away->fielding_stats.tp = 1;
    TEAM_HISTORY* record = coach->find_or_add_history(away->team_id, 2011, true);
    ASSERT_NE(record, nullptr);
    // Only the batting part of the record is given a game count. The pitching and fielding counts
    // start at 0, yet all three must end at 5, so the batting count sets the other two.
    record->batting_stats.g = 4;
    record->pitching_stats.sho = 1;
    record->fielding_stats.dp = 3;

    // A three-pitcher shutout of the home side; one double play turned by two fielders.
    std::unique_ptr<GAME> game = finished_game(GAME_TYPE_REGULAR_SEASON, 3, 0);
    // Both fielders below also carry dp = 1 for this same play. Adding their lines alone would
    // count it twice, so the expected rise is 1 and comes from this counter.
    game->double_plays_turned[0] = 1;
    for (int32_t i : {FIRST_STARTER, FIRST_MIDDLE, CLOSER})
    {
        PLAYER* p = pitcher(0, i);
        p->game_pitching_line = new BASIC_PITCHING_STATS();
        p->game_pitching_line->ip = 3;
        p->game_pitching_line->k = 2;
    }
    PLAYER* shortstop = hitter(0, SHORTSTOP);
    shortstop->game_batting_line = new BASIC_BATTING_STATS();
    shortstop->game_batting_line->ab = 4;
    shortstop->game_batting_line->h = 2;
    shortstop->game_fielding_line = new BASIC_FIELDING_STATS();
    shortstop->game_fielding_line->ip = 8;
    shortstop->game_fielding_line->ipf = 2;
    shortstop->game_fielding_line->dp = 1;
    shortstop->game_fielding_line->a = 4;
    PLAYER* second = hitter(0, SECOND_BASE);
    second->game_fielding_line = new BASIC_FIELDING_STATS();
    second->game_fielding_line->dp = 1;
    second->game_fielding_line->po = 3;

    game->update_season_values();

    EXPECT_EQ(away->batting_stats.g, 11);
    EXPECT_EQ(away->pitching_stats[0].g, 11);
    EXPECT_EQ(away->fielding_stats.g, 11);
    EXPECT_EQ(away->batting_stats.ab, 4);
    EXPECT_EQ(away->batting_stats.h, 2);
    EXPECT_EQ(away->pitching_stats[0].ip, 9);
    EXPECT_EQ(away->pitching_stats[0].k, 6);
    EXPECT_EQ(away->pitching_stats[0].sho, 3); // once for the team, not per pitcher
    EXPECT_EQ(away->fielding_stats.dp, 8);     // the game's one, not each fielder's
    EXPECT_EQ(away->fielding_stats.tp, 1);
    // 80 2/3 + 8 2/3 innings: the thirds carry into one inning.
    EXPECT_EQ(away->fielding_stats.ip, 89);
    EXPECT_EQ(away->fielding_stats.ipf, 1);
    EXPECT_EQ(away->fielding_stats.a, 4);
    EXPECT_EQ(away->fielding_stats.po, 3);

    EXPECT_EQ(record->batting_stats.g, 5);
    EXPECT_EQ(record->pitching_stats.g, 5);
    EXPECT_EQ(record->fielding_stats.g, 5);
    EXPECT_EQ(record->batting_stats.ab, 4);
    EXPECT_EQ(record->pitching_stats.sho, 1); // the sum of its pitchers' game lines
    EXPECT_EQ(record->fielding_stats.dp, 4);
    // The shut-out home team gains no shutout.
    EXPECT_EQ(teams[1]->pitching_stats[0].sho, 0);
}

// The totals' counts, rates and keys, bit for bit (the runs of counts and of rates stand
// side by side, without gaps).
template <typename FIRST, typename LAST, typename TOTAL>
bool same_run(const TOTAL& a, const TOTAL& b, FIRST TOTAL::*first, LAST TOTAL::*last)
{
    const auto* from = reinterpret_cast<const unsigned char*>(&(a.*first));
    const auto* to = reinterpret_cast<const unsigned char*>(&(a.*last)) + sizeof(LAST);
    return std::memcmp(from, &(b.*first), static_cast<size_t>(to - from)) == 0;
}

// Covers the identifying fields that lie outside the compared runs. The game id and the fielding
// position are not shared by all the totals' checks, so the caller compares them itself.
template <typename TOTAL> bool same_keys(const TOTAL& a, const TOTAL& b)
{
    return a.year == b.year && a.team_id == b.team_id && a.league_id == b.league_id && a.level_id == b.level_id &&
           a.split_id == b.split_id;
}

// A side's lines go into its totals and its manager's record as each line added in turn
// would put them, rates worked out after the last: summed at once where the lines allow,
// line by line for a kind holding a line that does not (a VORP other than +0, a fielding
// line with keys of its own) or for totals whose thirds are out of 0..2.
TEST_F(GameSeasonValues, SideTotalsAreEachLineAddedInTurn)
{
    struct CASE
    {
        const char* name;
        double batting_vorp;  // of the third batter's line
        double pitching_vorp; // of the second pitcher's line
        double totals_vorp;
        int32_t pitching_thirds; // of the team's totals
        int32_t fielding_thirds;
        int16_t fielding_year; // of the first fielder's line
    } const cases[] = {
        {"plain", 0.0, 0.0, 2.5, 1, 2, 0},
        {"batting VORP", 0.75, 0.0, 2.5, 0, 0, 0},
        {"minus zero", -0.0, -0.0, -0.0, 2, 1, 0},
        {"pitching VORP", 0.0, -1.25, 0.0, 1, 1, 0},
        {"damaged thirds", 0.0, 0.0, 0.0, 4, 3, 0},
        {"keyed fielding", 0.0, 0.0, 0.0, 0, 0, 2011},
    };
    // The generator has a fixed seed and its sequence is set by the standard, so a failure repeats
    // exactly. It lives outside the loop, which gives each case different lines.
    std::mt19937 random(83);
    // The upper bound is included: draw(2) gives 0, 1 or 2, which makes it fit for thirds of an
    // inning.
    auto draw = [&](int32_t most) { return static_cast<int32_t>(random() % static_cast<uint32_t>(most + 1)); };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* coach = new COACH();
        TEAM* away = teams[0];
        away->manager = db->add_coach(coach);
        TEAM_HISTORY* record = coach->find_or_add_history(away->team_id, 2011, true);
        ASSERT_NE(record, nullptr);
        // The record's thirds are valid in every case, even where the team's are damaged, so the
        // two can take different ways to their sums within one call.
        for (TEAM_HISTORY* history : {record})
        {
            history->batting_stats.ab = 300;
            history->batting_stats.vorp = c.totals_vorp;
            history->pitching_stats.ip = 70;
            history->pitching_stats.ipf = 2;
            history->fielding_stats.ip = 70;
            history->fielding_stats.ipf = 1;
        }
        // The team outlives the case, so its totals are rebuilt from empty ones. The coach and his
        // record are new in each pass and need only their starting figures.
        away->batting_stats = BATTING_STATS();
        away->batting_stats.ab = 500;
        away->batting_stats.h = 130;
        away->batting_stats.vorp = c.totals_vorp;
        away->pitching_stats[0] = PITCHING_STATS();
        away->pitching_stats[0].ip = 120;
        away->pitching_stats[0].ipf = c.pitching_thirds;
        away->pitching_stats[0].vorp = c.totals_vorp;
        away->fielding_stats = FIELDING_STATS();
        away->fielding_stats.year = 2011;
        away->fielding_stats.team_id = away->team_id;
        away->fielding_stats.position = 0;
        away->fielding_stats.ip = 120;
        away->fielding_stats.ipf = c.fielding_thirds;
        away->fielding_stats.tc = 40;
        away->fielding_stats.e = 2;

        std::unique_ptr<GAME> game = finished_game(GAME_TYPE_REGULAR_SEASON, 5, 0);
        int32_t batters = 0;
        int32_t pitchers = 0;
        int32_t fielders = 0;
        for (int32_t i = 0; i < away->player_list.count; ++i)
        {
            PLAYER* p = static_cast<PLAYER*>(away->player_list.items[i]);
            if (p == nullptr)
                continue;
            if (p->position != POSITION_PITCHER && batters < 11)
            {
                auto* line = new BASIC_BATTING_STATS();
                line->ab = static_cast<int16_t>(draw(5));
                // Bounded by the at-bats just drawn, so no line has more hits than at-bats. The
                // pitcher's lines below keep similar bounds, with ab at most bf and r at least er.
                line->h = static_cast<int16_t>(draw(line->ab));
                line->d = static_cast<uint8_t>(draw(1));
                line->hr = static_cast<uint8_t>(draw(1));
                line->bb = static_cast<int16_t>(draw(2));
                line->k = static_cast<int16_t>(draw(2));
                line->pa = static_cast<int16_t>(line->ab + line->bb);
                line->pitches_seen = static_cast<int16_t>(draw(25));
                line->r = static_cast<int16_t>(draw(2));
                line->rbi = static_cast<int16_t>(draw(3));
                line->sb = static_cast<int16_t>(draw(1));
                line->g = 1;
                line->gs = static_cast<int16_t>(draw(1));
                line->year = 2011;
                line->team_id = away->team_id;
                // Each line has an id of its own because the totals' game_id is compared at the
                // end too.
                line->game_id = 40 + batters;
                if (batters == 2)
                    line->vorp = c.batting_vorp;
                p->game_batting_line = line;
                ++batters;
            }
            if (p->position == POSITION_PITCHER && pitchers < 4)
            {
                auto* line = new BASIC_PITCHING_STATS();
                line->ip = static_cast<int16_t>(draw(4));
                line->ipf = static_cast<uint8_t>(draw(2));
                line->bf = static_cast<int16_t>(draw(20));
                line->ab = static_cast<int16_t>(draw(line->bf));
                line->ha = static_cast<int16_t>(draw(line->ab / 2));
                line->k = static_cast<int16_t>(draw(4));
                line->er = static_cast<int16_t>(draw(2));
                line->r = static_cast<int16_t>(line->er + draw(1));
                line->pi = static_cast<int16_t>(draw(90));
                line->hra = static_cast<uint8_t>(draw(1));
                line->g = 1;
                line->gs = pitchers == 0 ? 1 : 0;
                line->year = 2011;
                line->game_id = 70 + pitchers;
                if (pitchers == 1)
                    line->vorp = c.pitching_vorp;
                p->game_pitching_line = line;
                ++pitchers;
            }
            if (fielders < 10)
            {
                auto* line = new BASIC_FIELDING_STATS();
                line->g = 1;
                line->po = static_cast<int16_t>(draw(6));
                line->a = static_cast<int16_t>(draw(4));
                line->e = static_cast<int16_t>(draw(1));
                line->tc = static_cast<int16_t>(line->po + line->a + line->e);
                line->dp = static_cast<int16_t>(draw(1));
                line->ip = static_cast<int16_t>(draw(9));
                line->ipf = static_cast<int16_t>(draw(2));
                line->er = static_cast<int16_t>(draw(3));
                line->sba = static_cast<int16_t>(draw(1));
                // Only the first fielder's line can carry keys; the others keep year 0, which the
                // reference below reads as having none.
                if (fielders == 0 && c.fielding_year != 0)
                {
                    line->year = c.fielding_year;
                    line->team_id = 9;
                    line->position = 6;
                }
                p->game_fielding_line = line;
                ++fielders;
            }
        }
        // The second pitcher's line carries the case's VORP, so with fewer than two pitchers those
        // cases would test nothing.
        ASSERT_GT(pitchers, 1);

        // Each line in turn, as a total takes one line, then the rates and the game's close.
        auto expected_of = [&](BATTING_STATS batting, PITCHING_STATS pitching, FIELDING_STATS fielding,
                               int32_t shutouts)
        {
            const int32_t g = batting.g;
            const int32_t dp = fielding.dp;
            const int32_t tp = fielding.tp;
            for (int32_t i = 0; i < away->player_list.count; ++i)
            {
                const PLAYER* p = static_cast<const PLAYER*>(away->player_list.items[i]);
                if (p == nullptr)
                    continue;
                if (p->game_batting_line != nullptr)
                    batting.add_basic_counts(p->game_batting_line);
                if (p->game_pitching_line != nullptr)
                    pitching.add_basic_counts(p->game_pitching_line);
                if (const BASIC_FIELDING_STATS* line = p->game_fielding_line; line != nullptr)
                {
                    // Adding a line can replace the total's keys with the line's. For a line of
                    // year 0 the saved keys are put back; a keyed line leaves its own behind,
                    // except for the position, which is restored in both cases.
                    const FIELDING_STATS keys = fielding;
                    fielding.add_basic(line);
                    if (line->year == 0)
                    {
                        fielding.year = keys.year;
                        fielding.team_id = keys.team_id;
                        fielding.league_id = keys.league_id;
                        fielding.level_id = keys.level_id;
                        fielding.split_id = keys.split_id;
                    }
                    fielding.position = keys.position;
                }
            }
            // The rates are worked out once, when all counts are in, as they depend on the sums
            // and not on the single lines.
            batting.derive_after_adding();
            pitching.derive_after_adding();
            batting.g = pitching.g = fielding.g = g + 1;
            // This game records no double or triple plays of its own, so both counts return to
            // their starting values whatever the fielders' lines added.
            fielding.dp = dp;
            fielding.tp = tp;
            pitching.sho = shutouts;
            return std::make_tuple(batting, pitching, fielding);
        };
        const auto [team_batting, team_pitching, team_fielding] =
            expected_of(away->batting_stats, away->pitching_stats[0], away->fielding_stats,
                        away->pitching_stats[0].sho + 1);
        const auto [record_batting, record_pitching, record_fielding] =
            expected_of(record->batting_stats, record->pitching_stats, record->fielding_stats,
                        record->pitching_stats.sho);

        game->update_season_values();

        auto expect_same = [](const BATTING_STATS& b, const PITCHING_STATS& p, const FIELDING_STATS& f,
                              const BATTING_STATS& want_b, const PITCHING_STATS& want_p,
                              const FIELDING_STATS& want_f)
        {
            EXPECT_TRUE(same_run(b, want_b, &BATTING_STATS::pa, &BATTING_STATS::pitches_seen));
            EXPECT_TRUE(same_run(b, want_b, &BATTING_STATS::avg, &BATTING_STATS::vorp));
            EXPECT_TRUE(same_keys(b, want_b));
            EXPECT_EQ(b.game_id, want_b.game_id);
            EXPECT_TRUE(same_run(p, want_p, &PITCHING_STATS::ab, &PITCHING_STATS::hld));
            EXPECT_TRUE(same_run(p, want_p, &PITCHING_STATS::r9, &PITCHING_STATS::vorp));
            EXPECT_TRUE(same_keys(p, want_p));
            EXPECT_EQ(p.game_id, want_p.game_id);
            EXPECT_TRUE(same_run(f, want_f, &FIELDING_STATS::g, &FIELDING_STATS::ipf));
            EXPECT_TRUE(same_run(f, want_f, &FIELDING_STATS::pct, &FIELDING_STATS::cera));
            EXPECT_TRUE(same_keys(f, want_f));
            EXPECT_EQ(f.position, want_f.position);
        };
        expect_same(away->batting_stats, away->pitching_stats[0], away->fielding_stats, team_batting,
                    team_pitching, team_fielding);
        expect_same(record->batting_stats, record->pitching_stats, record->fielding_stats, record_batting,
                    record_pitching, record_fielding);
        // Both totals must have grown by the same at-bats. This check does not lean on the
        // reference, so it would still show a line that reached only one of them.
        EXPECT_EQ(away->batting_stats.ab - 500, record->batting_stats.ab - 300);

        for (int32_t i = 0; i < away->player_list.count; ++i)
            if (PLAYER* p = static_cast<PLAYER*>(away->player_list.items[i]); p != nullptr)
            {
                // The lines were made for this case alone, and the pointers are cleared so the
                // next pass starts with players who have none. Deleting a null pointer does
                // nothing, so players without some kind of line need no test.
                delete p->game_batting_line;
                delete p->game_pitching_line;
                delete p->game_fielding_line;
                p->game_batting_line = nullptr;
                p->game_pitching_line = nullptr;
                p->game_fielding_line = nullptr;
            }
        away->manager = 0;
    }
}

// Whether a person runs the team and whether it has a parent club decide together whose history
// takes the game. The coach and the human manager are new in each case, so a count of exactly 1
// can only come from this one game.
TEST_F(GameSeasonValues, WhichManagerRecordsGrow)
{
    struct CASE
    {
        bool human_run;
        bool farm_club;
        bool human_record;
        bool coach_record;
    } const cases[] = {
        {true, false, true, true},  // a person runs the top club: both
        {true, true, true, false},  // a person runs an affiliate: his own only
        {false, false, false, true},
        {false, true, false, true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.human_run << c.farm_club);
        auto* coach = new COACH();
        const int32_t coach_id = db->add_coach(coach);
        auto* manager = new HUMAN_MANAGER();
        const int32_t manager_id = db->add_human_manager(manager);
        TEAM* home = teams[1];
        home->manager = coach_id;
        home->human_team = c.human_run ? 1 : 0;
        // Set in every case, so in the last two rows the id points to a real manager although
        // human_team is 0. His record must stay empty there, which shows that the flag decides and
        // not the id.
        home->human_id = manager_id;
        home->parent_team_id = c.farm_club ? teams[0]->team_id : 0;

        std::unique_ptr<GAME> game = finished_game(GAME_TYPE_REGULAR_SEASON, 1, 4);
        game->update_season_values();

        // Passing false looks the history up without creating it, so the check itself cannot add
        // the record it is looking for. A null result counts as not grown.
        TEAM_HISTORY* human = manager->find_or_add_history(home->team_id, 2011, false);
        TEAM_HISTORY* own = coach->find_or_add_history(home->team_id, 2011, false);
        EXPECT_EQ(human != nullptr && human->batting_stats.g == 1, c.human_record);
        EXPECT_EQ(own != nullptr && own->batting_stats.g == 1, c.coach_record);
        home->human_team = 0;
        home->human_id = 0;
        home->parent_team_id = 0;
    }
}

// For every other type the call must leave the league's and the team's game counts at 5; a
// regular-season game would raise both to 6.
TEST_F(GameSeasonValues, OnlyRegularSeasonGamesCount)
{
    for (int16_t type : {GAME_TYPE_EXHIBITION, GAME_TYPE_SPRING_TRAINING, GAME_TYPE_PLAYOFF, GAME_TYPE_ALL_STAR})
    {
        league->position_batting_totals[0].g = 5;
        teams[0]->batting_stats.g = 5;
        std::unique_ptr<GAME> game = finished_game(type, 1, 0);
        game->update_season_values();
        EXPECT_EQ(league->position_batting_totals[0].g, 5) << type;
        EXPECT_EQ(teams[0]->batting_stats.g, 5) << type;
    }
}
} // namespace
