// Keeping the defence whole and placing the fielders: moving a player to a position,
// rebuilding the assignment down to its last resort, the computer's alignment, and whole
// seeded games managed by the computer on both sides.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/players/basic_pitching_stats.h"
#include "tests/sim/engine/average_players.h"
#include "tests/sim/engine/manager_fixture.h"

namespace game_manager_defense_test
{
using namespace game_fixture;

// The home side's batting order against the visitors' right-handed starter.
constexpr int32_t CF_SPOT = 0;
constexpr int32_t RF_SPOT = 3;
constexpr int32_t LF_SPOT = 5;
constexpr int32_t SECOND_BASE_SPOT = 6;
constexpr int32_t PITCHER_SPOT = 8;

class Defense : public ManagerFixture
{
  protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        ASSERT_EQ(lineup_id(1, CF_SPOT), hitter(1, CENTER_FIELD)->id);
        ASSERT_EQ(lineup_id(1, LF_SPOT), hitter(1, LEFT_FIELD)->id);
        ASSERT_EQ(lineup_id(1, SECOND_BASE_SPOT), hitter(1, SECOND_BASE)->id);
        ASSERT_EQ(game->pitcher_spot[1], PITCHER_SPOT);
        // Nobody can field anywhere unless a test says so.
        for (int32_t side = 0; side < 2; ++side)
        {
            for (PLAYER* p : hitters[side])
                std::fill(std::begin(p->game.game_fielding_rating), std::end(p->game.game_fielding_rating), 0);
            for (PLAYER* p : pitchers[side])
                std::fill(std::begin(p->game.game_fielding_rating), std::end(p->game.game_fielding_rating), 0);
        }
    }

    void check_late_substitute(bool leading);

    static void rate(PLAYER* p, int32_t position, int32_t rating)
    {
        p->game.game_fielding_rating[position - 1] = static_cast<int16_t>(rating);
    }

    // A home bench player hits for the player of the spot, and the half-inning ends for
    // the purpose of the defence: his entry holds no position.
    void hit_for(int32_t spot, PLAYER* bench)
    {
        insert_player_lineup(game.get(), 1, bench, spot, GAME_POSITION_PINCH_HITTER);
        teams[1]->game_lineup[spot].position = 0;
    }

    // Every position 2..max held by one entry, distinct players, and the position table
    // naming them.
    void expect_defense_complete(int32_t side, int32_t max)
    {
        const TEAM* team = teams[side];
        std::set<int32_t> ids;
        for (int32_t p = 2; p <= max; ++p)
        {
            int32_t holders = 0;
            for (const TEAM_LINEUP_SPOT& entry : team->game_lineup)
                if (entry.position == p)
                {
                    ++holders;
                    EXPECT_EQ(team->game_position_player[p] != nullptr ? team->game_position_player[p]->id : 0,
                              entry.player_id)
                        << "position " << p;
                    ids.insert(entry.player_id);
                }
            EXPECT_EQ(holders, 1) << "position " << p;
        }
        EXPECT_EQ(static_cast<int32_t>(ids.size()), max - 1);
    }
};

TEST_F(Defense, ChangeLineupDefenseRefusesBadSpotsAndEmptyEntries)
{
    for (int32_t spot : {-1, 9})
    {
        change_lineup_defense(game.get(), 1, spot, 7);
        ASSERT_EQ(hooks.errors.size(), 1U);
        EXPECT_EQ(hooks.errors[0], "Invalid spot in change_lineup_defense!");
        hooks.errors.clear();
    }
    EXPECT_EQ(lineup_position(1, LF_SPOT), 7);
    teams[1]->game_lineup[LF_SPOT].player_id = 0;
    change_lineup_defense(game.get(), 1, LF_SPOT, 8);
    ASSERT_EQ(hooks.errors.size(), 1U);
    EXPECT_EQ(hooks.errors[0], "No Player in change_lineup_defense!");
    EXPECT_EQ(lineup_position(1, CF_SPOT), 8);
}

TEST_F(Defense, ChangeLineupDefenseBookkeeping)
{
    // The designated hitter's position is recorded, but it is no fielding appearance.
    PLAYER* bench = hitter(1, BENCH_OUTFIELDER);
    hit_for(RF_SPOT, bench);
    change_lineup_defense(game.get(), 1, RF_SPOT, GAME_POSITION_DH);
    EXPECT_EQ(bench->game.game_position, GAME_POSITION_DH);
    EXPECT_EQ(bench->game_fielding_line, nullptr);
    EXPECT_EQ(teams[1]->game_position_player[GAME_POSITION_DH], bench);
    change_lineup_defense(game.get(), 1, RF_SPOT, 9);
    EXPECT_NE(bench->game_fielding_line, nullptr);
    EXPECT_EQ(teams[1]->game_position_player[9], bench);

    // A reliever moved to left field before facing a batter never pitched; one who faced
    // a batter did.
    PLAYER* starter = staff(1, FIRST_STARTER);
    PLAYER* reliever = staff(1, FIRST_MIDDLE);
    game->change_pitcher(1, reliever, true);
    ASSERT_EQ(lineup_id(1, PITCHER_SPOT), reliever->id);
    ASSERT_EQ(game->pitchers_used[1].count, 2);
    change_lineup_defense(game.get(), 1, PITCHER_SPOT, 7);
    EXPECT_EQ(game->pitchers_used[1].count, 1);
    EXPECT_EQ(std::count(std::begin(reliever->game.game_positions), std::end(reliever->game.game_positions), 1), 0);
    EXPECT_EQ(lineup_position(1, PITCHER_SPOT), 7);
    EXPECT_EQ(lineup_position(1, LF_SPOT), 0);
    EXPECT_EQ(teams[1]->game_position_player[7], reliever);

    // Without the designated hitter, a move to the mound is a pitching change.
    PLAYER* left_fielder = hitter(1, LEFT_FIELD);
    change_lineup_defense(game.get(), 1, LF_SPOT, POSITION_PITCHER);
    EXPECT_EQ(game->current_pitcher, left_fielder);
    EXPECT_EQ(game->pitcher_spot[1], LF_SPOT);
    EXPECT_EQ(lineup_position(1, LF_SPOT), POSITION_PITCHER);
    ASSERT_EQ(game->pitchers_used[1].count, 2);
    EXPECT_EQ(game->pitchers_used[1].items[0], starter);
    left_fielder->game_pitching_line->bf = 1;
    change_lineup_defense(game.get(), 1, LF_SPOT, 7);
    EXPECT_EQ(game->pitchers_used[1].count, 2);

    // With it, the mound is recorded like any position and nobody changes pitchers.
    game->dh_in_use = 1;
    change_lineup_defense(game.get(), 1, CF_SPOT, POSITION_PITCHER);
    EXPECT_EQ(game->pitchers_used[1].count, 2);
    EXPECT_EQ(game->pitcher_spot[1], LF_SPOT);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(Defense, OpenPositionsGoToTheBestFielders)
{
    PLAYER* outfielder = hitter(1, BENCH_OUTFIELDER);
    PLAYER* infielder = hitter(1, BENCH_INFIELDER);
    hit_for(LF_SPOT, outfielder);
    hit_for(CF_SPOT, infielder);
    rate(outfielder, 7, 40);
    rate(outfielder, 8, 60);
    rate(infielder, 7, 50);
    rate(infielder, 8, 30);

    game->order_defense(1);

    EXPECT_EQ(teams[1]->game_position_player[7], infielder);
    EXPECT_EQ(teams[1]->game_position_player[8], outfielder);
    expect_defense_complete(1, 9);
    EXPECT_TRUE(hooks.errors.empty());
}

// In the ninth an open position goes to the depth chart's defensive substitute when the
// side leads or is tied; behind, the lineup's own player moves there.
void Defense::check_late_substitute(bool leading)
{
    set_score(9, leading ? 2 : 4, 3);
    PLAYER* infielder = hitter(1, BENCH_INFIELDER);
    hit_for(LF_SPOT, infielder);
    rate(infielder, 7, 50);
    PLAYER* defensive_sub = hitter(1, BENCH_OUTFIELDER); // the depth chart's in left

    game->order_defense(1);

    EXPECT_EQ(teams[1]->game_position_player[7], leading ? defensive_sub : infielder);
    EXPECT_EQ(defensive_sub->game.used_in_current_game, leading);
    expect_defense_complete(1, 9);
}

TEST_F(Defense, LateAndLeadingTheDefensiveSubstituteComesFirst)
{
    check_late_substitute(true);
}

TEST_F(Defense, LateAndTrailingTheLineupPlayerMoves)
{
    check_late_substitute(false);
}

TEST_F(Defense, TheDesignatedHitterNeedsNoGlove)
{
    game->dh_in_use = 1;
    PLAYER* hitter_only = hitter(1, BENCH_FIRST_BASE);
    PLAYER* fielder = hitter(1, BENCH_OUTFIELDER);
    // The pitcher's entry makes room: with the designated hitter he bats nowhere.
    game->pitcher_spot[1] = -1;
    hit_for(PITCHER_SPOT, hitter_only);
    hit_for(LF_SPOT, fielder);
    rate(fielder, 7, 40);
    hitter_only->values.offensive_value = 10;

    game->order_defense(1);

    EXPECT_EQ(teams[1]->game_position_player[7], fielder);
    EXPECT_EQ(teams[1]->game_position_player[GAME_POSITION_DH], hitter_only);
    expect_defense_complete(1, 10);
}

TEST_F(Defense, APlayerWhoCannotPlayTheOpenPositionSwaps)
{
    PLAYER* infielder = hitter(1, BENCH_INFIELDER);
    PLAYER* second_baseman = hitter(1, SECOND_BASE);
    hit_for(LF_SPOT, infielder);
    rate(infielder, 4, 60);         // a second baseman only
    rate(second_baseman, 7, 50);    // who can also play left
    rate(staff(1, FIRST_STARTER), 7, 90); // the pitcher never takes part

    game->order_defense(1);

    EXPECT_EQ(lineup_position(1, LF_SPOT), 4);
    EXPECT_EQ(lineup_position(1, SECOND_BASE_SPOT), 7);
    EXPECT_EQ(lineup_position(1, PITCHER_SPOT), POSITION_PITCHER);
    expect_defense_complete(1, 9);
}

TEST_F(Defense, LastResortKeepsTheFinalAssignmentAndBenchesTheReplacedSubstitute)
{
    // Nobody can play center or left; the depth chart names an outfielder for left and an
    // infielder for center.
    PLAYER* outfielder = hitter(1, BENCH_OUTFIELDER);
    PLAYER* infielder = hitter(1, BENCH_INFIELDER);
    PLAYER* left_fielder = hitter(1, LEFT_FIELD);
    for (auto& chart : teams[1]->depth_charts)
    {
        chart[8].utility1.player_id = infielder->id;
        chart[8].defensive_sub.player_id = infielder->id;
    }
    teams[1]->game_lineup[CF_SPOT].position = 0;
    teams[1]->game_lineup[LF_SPOT].position = 0;

    game->order_defense(1);

    // Left went round first: the outfielder into the earlier entry, then the later
    // entry's own player; the earlier entry then took center with the infielder.
    EXPECT_EQ(lineup_id(1, LF_SPOT), left_fielder->id);
    EXPECT_EQ(lineup_position(1, LF_SPOT), 7);
    EXPECT_EQ(lineup_id(1, CF_SPOT), infielder->id);
    EXPECT_EQ(lineup_position(1, CF_SPOT), 8);
    EXPECT_TRUE(infielder->game.used_in_current_game);
    // The outfielder was replaced within the pass: he never played.
    EXPECT_FALSE(outfielder->game.used_in_current_game);
    EXPECT_EQ(outfielder->game_batting_line, nullptr);
    const PTRARRAY& history = game->spot_history[1][CF_SPOT];
    for (int32_t i = 0; i < history.count; ++i)
        EXPECT_NE(history.items[i], outfielder);
    expect_defense_complete(1, 9);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(Defense, ManageDefenseRepairsTheLineup)
{
    PLAYER* outfielder = hitter(1, BENCH_OUTFIELDER);
    insert_player_lineup(game.get(), 1, outfielder, LF_SPOT, GAME_POSITION_PINCH_HITTER);
    rate(outfielder, 7, 40);
    game->half_inning_start = 0;
    script_then_sentinel({});
    game->manage_defense();
    EXPECT_TRUE(only_sentinel_left());
    EXPECT_EQ(lineup_position(1, LF_SPOT), 7);
    EXPECT_EQ(teams[1]->game_position_player[7], outfielder);
    expect_defense_complete(1, 9);
}

// Each way a batter can stand without a position (none yet, a pinch hitter's or runner's,
// a number past the designated hitter's), on its own in an otherwise placed lineup, is
// put right.
class DefenseUnplaced : public Defense, public ::testing::WithParamInterface<uint8_t>
{
};

TEST_P(DefenseUnplaced, ManageDefenseRepairsTheBatter)
{
    PLAYER* outfielder = hitter(1, BENCH_OUTFIELDER);
    insert_player_lineup(game.get(), 1, outfielder, LF_SPOT, GAME_POSITION_PINCH_HITTER);
    teams[1]->game_lineup[LF_SPOT].position = GetParam();
    rate(outfielder, 7, 40);
    game->half_inning_start = 0;
    script_then_sentinel({});
    game->manage_defense();
    EXPECT_TRUE(only_sentinel_left());
    EXPECT_EQ(lineup_position(1, LF_SPOT), 7);
    EXPECT_EQ(teams[1]->game_position_player[7], outfielder);
    expect_defense_complete(1, 9);
}

INSTANTIATE_TEST_SUITE_P(Positions, DefenseUnplaced,
                         ::testing::Values(uint8_t{0}, GAME_POSITION_PINCH_HITTER, GAME_POSITION_PINCH_RUNNER,
                                           uint8_t{200}));

TEST_F(Defense, Positioning)
{
    struct CASE
    {
        const char* name;
        bool home_batting;
        int32_t bases, strikes, outs, inning, away_runs, home_runs;
        int32_t spot; // 8 the pitcher's
        int32_t bunt, bunt_for_hit, hitter_type, power;
        bool bats_left, bunt_shown;
        int32_t infield, outfield;
    };
    const CASE cases[] = {
        {"plain", false, 0, 0, 0, 3, 0, 0, 0, 50, 50, 0, 50, false, false, 1, 1},
        {"the pitcher bats with a runner on first", false, 1, 0, 1, 3, 0, 0, 8, 0, 0, 0, 0, false, false, 3, 1},
        {"the pitcher bats with runners on first and third", false, 5, 0, 0, 3, 0, 0, 8, 0, 0, 0, 0, false, false,
         3, 1},
        {"the pitcher bats with two out", false, 1, 0, 2, 3, 0, 0, 8, 0, 0, 0, 0, false, false, 1, 1},
        {"a sacrifice is expected", false, 1, 0, 0, 6, 2, 2, 6, 90, 0, 0, 50, false, false, 3, 1},
        {"too early for the sacrifice", false, 1, 0, 0, 5, 2, 2, 6, 90, 0, 0, 50, false, false, 1, 1},
        {"a bunt for a hit is expected", false, 0, 0, 1, 3, 2, 4, 0, 0, 166, 0, 50, false, false, 4, 1},
        {"the bunt was shown", false, 2, 1, 1, 3, 0, 0, 0, 0, 0, 0, 50, false, true, 3, 1},
        {"the bunt was shown with two strikes", false, 2, 2, 1, 3, 0, 0, 0, 0, 0, 0, 50, false, true, 1, 1},
        {"shift left on a right-handed pull hitter", false, 0, 0, 1, 6, 3, 2, 3, 0, 0, 2, 200, false, false, 7, 1},
        {"shift right on a left-handed one", false, 0, 0, 1, 6, 3, 2, 3, 0, 0, 2, 200, true, false, 8, 1},
        {"no shift against the sixth hitter", false, 0, 0, 1, 6, 3, 2, 5, 0, 0, 2, 200, false, false, 1, 1},
        {"infield in late and close", false, 4, 0, 0, 7, 3, 3, 0, 0, 0, 0, 50, false, false, 2, 1},
        {"not with one out and first taken", false, 5, 0, 1, 7, 3, 3, 0, 0, 0, 0, 50, false, false, 1, 1},
        {"bottom of the ninth, tied: everybody in", true, 4, 0, 1, 9, 3, 3, 0, 0, 0, 0, 50, false, false, 2, 2},
        {"top of the ninth, tied: the outfield stays", false, 4, 0, 1, 9, 3, 3, 0, 0, 0, 0, 50, false, false, 2, 1},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_score(c.inning, c.away_runs, c.home_runs);
        set_count(0, c.strikes, c.outs);
        if (c.home_batting)
            switch_sides();
        put_runners(c.bases);
        bat(c.spot);
        PLAYER* b = game->current_batter;
        b->batting_ratings_misc.bunt = static_cast<uint8_t>(c.bunt);
        b->batting_ratings_misc.bunt_for_hit = static_cast<uint8_t>(c.bunt_for_hit);
        b->batting_ratings_misc.hitter_type = static_cast<uint8_t>(c.hitter_type);
        b->batting_ratings_overall.power = static_cast<int16_t>(c.power);
        game->batter_bats_left = c.bats_left;
        game->bunt_shown = c.bunt_shown;

        game->choose_defensive_positioning();

        EXPECT_EQ(game->infield_positioning, c.infield);
        EXPECT_EQ(game->outfield_positioning, c.outfield);
        game->batting_side = 0;
        game->fielding_side = 1;
    }
}

// The shortcut that leaves the fielders where they stand must answer as the whole
// weighing would, on every score, base state, out, count, spot and batter that borders
// one of its rules (the bunt ratings' thresholds, the pull hitter, the pitcher at the
// plate, the margins each rule allows).
TEST_F(Defense, StandardPositioningAnswersAsTheWholeWeighing)
{
    set_strategy(1, &TEAM_STRATEGY::corners_in, 5);
    set_strategy(1, &TEAM_STRATEGY::shift_if, 5);
    set_strategy(1, &TEAM_STRATEGY::infield_in, 5);
    struct BATTER
    {
        int32_t bunt, bunt_for_hit, hitter_type;
    };
    const BATTER batters[] = {{80, 150, 0}, {81, 150, 0}, {80, 151, 0}, {0, 0, 2}, {200, 200, 2}};
    const int32_t spots[] = {0, 2, 4, 5, PITCHER_SPOT};
    int32_t moved = 0;
    const auto answer_alike = [&](int32_t inning, int32_t away_runs, int32_t bases, int32_t outs, int32_t strikes,
                                  bool shown, int32_t spot, const BATTER& kind)
    {
        SCOPED_TRACE(testing::Message() << "inning " << inning << " away " << away_runs << " bases " << bases
                                        << " outs " << outs << " strikes " << strikes << " shown " << shown
                                        << " spot " << spot << " bunt " << kind.bunt << "/" << kind.bunt_for_hit
                                        << " type " << kind.hitter_type);
        set_score(inning, away_runs, 1);
        set_count(0, strikes, outs);
        put_runners(bases);
        bat(spot);
        PLAYER* b = game->current_batter;
        b->batting_ratings_misc.bunt = static_cast<uint8_t>(kind.bunt);
        b->batting_ratings_misc.bunt_for_hit = static_cast<uint8_t>(kind.bunt_for_hit);
        b->batting_ratings_misc.hitter_type = static_cast<uint8_t>(kind.hitter_type);
        b->batting_ratings_overall.power = 400;
        game->bunt_shown = shown;

        game->infield_positioning = game->outfield_positioning = -1;
        game->choose_defensive_positioning();
        const int32_t infield = game->infield_positioning;
        const int32_t outfield = game->outfield_positioning;
        if (outs < 2 || (shown && strikes < 2))
        {
            game->infield_positioning = game->outfield_positioning = -1;
            game->choose_positioning_in_play();
            EXPECT_EQ(infield, game->infield_positioning);
            EXPECT_EQ(outfield, game->outfield_positioning);
        }
        moved += infield != 1 || outfield != 1;
    };
    for (const int32_t inning : {3, 9})
        for (const int32_t away_runs : {1, 2, 3, 4, 5})
            for (const int32_t bases : {0, 1, 2, 3, 4, 5, 6, 7})
                for (const int32_t outs : {0, 1, 2})
                    for (const int32_t strikes : {0, 2})
                        for (const bool shown : {false, true})
                            for (const int32_t spot : spots)
                                for (const BATTER& kind : batters)
                                    answer_alike(inning, away_runs, bases, outs, strikes, shown, spot, kind);
    // The grid reaches the rules it borders, not only the fielders left alone.
    EXPECT_GT(moved, 100);
}

// Seeded games with the computer managing both sides, played phase by phase: after the
// substitutions the defence is whole, and a pitcher taken out never comes back.
class ManagedGames : public GameFixture
{
};

TEST_F(ManagedGames, DefenceWholeAndRemovedPitchersStayOut)
{
    make_league_average(*this);
    league->rules_active_roster_limit = 26;
    int32_t changes = 0;
    int32_t pinch_hitters = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        unplay_scheduled_game();
        seed_random_generator(seed);
        options.designated_hitter = seed % 2;
        GAME game(scheduled, &options);
        ASSERT_TRUE(game.prepare_game());
        game.start_game();
        std::set<const PLAYER*> removed[2];
        const PLAYER* on_mound[2] = {};
        int32_t pitches = 0;
        while (!game.game_over && ++pitches < 20000)
        {
            const PLAYER* batter = game.current_batter;
            game.step(1);
            const int32_t field = game.fielding_side;
            const TEAM* team = teams[field];
            // Positions 1 to 9 (10 with the designated hitter) held by distinct players.
            std::set<const PLAYER*> holders;
            const int32_t max = game.dh_in_use ? 10 : 9;
            for (int32_t p = 1; p <= max; ++p)
            {
                const PLAYER* holder = team->game_position_player[p];
                ASSERT_NE(holder, nullptr) << "position " << p;
                holders.insert(holder);
                if (p >= 2)
                {
                    int32_t entries = 0;
                    for (const TEAM_LINEUP_SPOT& entry : team->game_lineup)
                        entries += entry.position == p && entry.player_id == holder->id;
                    ASSERT_EQ(entries, 1) << "position " << p;
                }
            }
            ASSERT_EQ(static_cast<int32_t>(holders.size()), max);
            ASSERT_EQ(game.current_pitcher, team->game_position_player[1]);
            if (on_mound[field] != nullptr && on_mound[field] != game.current_pitcher)
            {
                removed[field].insert(on_mound[field]);
                ++changes;
            }
            on_mound[field] = game.current_pitcher;
            ASSERT_EQ(removed[field].count(game.current_pitcher), 0U) << "a pitcher came back";

            pinch_hitters += batter != nullptr && game.current_batter != batter &&
                             game.current_batter->game.game_position == GAME_POSITION_PINCH_HITTER;
            for (int32_t phase = 2; phase <= 6; ++phase)
                game.step(phase);
        }
        ASSERT_TRUE(game.game_over);
        game.finish_game();
        EXPECT_TRUE(hooks.errors.empty()) << (hooks.errors.empty() ? "" : hooks.errors[0]);
    }
    EXPECT_GT(changes, 0);
    EXPECT_GT(pinch_hitters, 0);
}
} // namespace game_manager_defense_test
