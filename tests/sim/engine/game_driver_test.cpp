// A scheduled game played headless from the roster check to its end, and the roster
// checks that keep an illegal side from playing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "util/pending_alert.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "tests/sim/engine/average_players.h"
#include "tests/sim/engine/game_fixture.h"

namespace
{
using game_fixture::GameFixture;

// Drives the game engine over one scheduled game, with the visitors as side 0 and the home club as
// side 1. Some tests go step by step: make_game builds a GAME from the scheduled game and the
// options, prepare_game must succeed before start_game, and finish_game writes the result back.
// The longer ones hand the scheduled game to play_scheduled_game after unplay and a seed. League
// rules, team rosters and world settings are shared by the cases of a test, so the loops put back
// what they alter. The pending alert is shared too and holds the first notice until it is reset.
class GameDriver : public GameFixture
{
  protected:
    // The alert is reached through free functions and not through the fixture, so it is cleared
    // here; a notice left over from one test would otherwise keep its place and be read by the
    // next.
    void TearDown() override
    {
        reset_pending_alert();
        GameFixture::TearDown();
    }

    // Called before the seeding in the loops that play the same scheduled game again and again, so
    // that each round starts from an unplayed game.
    void unplay() { unplay_scheduled_game(); }
};

// Each row cuts the visitors' roster to a size, builds a game and asks for side 0 alone. The
// frozen rows show the bare rule; the last two repeat failing sizes with moves allowed and pass,
// because the roster is mended first.
TEST_F(GameDriver, CheckRoster)
{
    struct CASE
    {
        int16_t type;
        uint16_t limit;
        int32_t players; // players kept on the visitors' active roster
        bool frozen;     // a club whose roster no move may change: the general manager cannot help
        // With every endurance at 0 nobody counts as a pitcher. Nine men satisfy the count but
        // then fail for want of a pitcher, while the all-star row passes with eight men and no
        // pitcher, so neither check applies to that type.
        bool strip_endurance;
        bool passes;
        const char* notice;
    } const cases[] = {
        {GAME_TYPE_REGULAR_SEASON, 25, 26, true, false, false,
         "Away has an illegal number of players on the active roster! (26)"},
        {GAME_TYPE_EXHIBITION, 25, 26, true, false, true, ""},
        {GAME_TYPE_REGULAR_SEASON, 19, 26, true, false, true, ""}, // a limit under 20 is never enforced
        {GAME_TYPE_REGULAR_SEASON, 26, 26, true, false, true, ""},
        {GAME_TYPE_REGULAR_SEASON, 26, 8, true, false, false,
         "Away has an illegal number of players on the active roster! (8)"},
        {GAME_TYPE_REGULAR_SEASON, 26, 9, true, true, false, "Away has no pitchers on the active roster!(9)"},
        {GAME_TYPE_ALL_STAR, 25, 8, true, true, true, ""},
        // A computer club's general manager cuts the roster down, or fills it up from the
        // organisation, before the game.
        {GAME_TYPE_REGULAR_SEASON, 25, 26, false, false, true, ""},
        {GAME_TYPE_REGULAR_SEASON, 26, 8, false, false, true, ""},
    };
    TEAM* team = teams[0];
    int32_t active[TEAM_ROSTER_SIZE];
    // The cases zero slots in place, so the full set is kept here and copied back at the start of
    // each case and after the loop.
    std::copy(std::begin(team->active_roster), std::end(team->active_roster), active);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " limit " << c.limit << " players " << c.players
                                        << " frozen " << c.frozen);
        // Without this a later failing case would still show the notice of an earlier one, since
        // the first text is not overwritten.
        reset_pending_alert();
        scheduled->game_type = c.type;
        league->rules_active_roster_limit = c.limit;
        std::copy(std::begin(active), std::end(active), team->active_roster);
        int32_t kept = 0;
        // Keeps the first c.players occupied slots and empties the rest. Empty slots do not
        // advance the counter: with players at 8, the ninth id found makes kept 9 and is zeroed.
        for (int32_t& id : team->active_roster)
            if (id != 0 && ++kept > c.players)
                id = 0;
        team->prevent_any_moves = c.frozen ? 1 : 0;
        std::unique_ptr<GAME> game = make_game();
        // The strip walks player_list and not the slots, so it comes after the game is built and
        // before the check that reads the endurance.
        if (c.strip_endurance)
            for (int32_t i = 0; i < team->player_list.count; ++i)
                static_cast<PLAYER*>(team->player_list.items[i])->pitching_ratings_misc.endurance = 0;
        EXPECT_EQ(game->check_roster(0), c.passes);
        EXPECT_STREQ(get_pending_alert().text.c_str(), c.notice);
        // A pass alone would not show that the general manager did his work, so the list itself
        // must hold between 9 men and the limit. The row with limit 19 is left out because its 26
        // men pass untouched.
        if (c.passes && c.type == GAME_TYPE_REGULAR_SEASON && c.limit >= 20)
        {
            EXPECT_LE(team->player_list.count, c.limit);
            EXPECT_GT(team->player_list.count, 8);
        }
        // The strip changes the players themselves, who outlive the game, so the visitors'
        // pitchers are given an endurance again before the next case.
        for (PLAYER* p : pitchers[0])
            p->pitching_ratings_misc.endurance = 83;
    }
    std::copy(std::begin(active), std::end(active), team->active_roster);
    team->prevent_any_moves = 0;
}

// Both sides are over the limit of 25 and both checks fail, yet the text still names the visitors,
// who were checked first.
TEST_F(GameDriver, TheFirstRosterNoticeSurvives)
{
    league->rules_active_roster_limit = 25;
    // Frozen rosters keep the general manager from cutting the sides down to 25, which would let
    // both checks pass without a notice.
    teams[0]->prevent_any_moves = teams[1]->prevent_any_moves = 1;
    std::unique_ptr<GAME> game = make_game();
    EXPECT_FALSE(game->check_roster(0));
    EXPECT_FALSE(game->check_roster(1));
    EXPECT_STREQ(get_pending_alert().text.c_str(), "Away has an illegal number of players on the active roster! (26)");
}

// The rows vary the world's setting, the human side, the type and auto_play. Setting 3 keeps the
// log once a side is human; setting 4 drops it even then, but an all-star game or a game with
// auto_play off keeps it regardless.
TEST_F(GameDriver, WhichGamesKeepAScoringLog)
{
    struct CASE
    {
        uint8_t setting;
        int32_t human_side; // -1 nobody
        int16_t type;
        uint8_t auto_play;
        bool kept;
    } const cases[] = {
        {0, -1, GAME_TYPE_REGULAR_SEASON, 1, true},  {3, -1, GAME_TYPE_REGULAR_SEASON, 1, false},
        {3, 1, GAME_TYPE_REGULAR_SEASON, 1, true},   {1, 0, GAME_TYPE_REGULAR_SEASON, 1, true},
        {2, 0, GAME_TYPE_REGULAR_SEASON, 1, true},   {4, 0, GAME_TYPE_REGULAR_SEASON, 1, false},
        {4, -1, GAME_TYPE_ALL_STAR, 1, true},        {4, -1, GAME_TYPE_REGULAR_SEASON, 0, true},
    };
    // The visitors carry 26 men, so the limit is raised to match; at 25 the set-up would have to
    // cut the roster first.
    league->rules_active_roster_limit = 26;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "setting " << int(c.setting) << " human " << c.human_side);
        database->world->game_logs_from = c.setting;
        teams[0]->human_team = c.human_side == 0 ? 1 : 0;
        teams[1]->human_team = c.human_side == 1 ? 1 : 0;
        scheduled->game_type = c.type;
        options.auto_play = c.auto_play;
        std::unique_ptr<GAME> game = make_game();
        ASSERT_TRUE(game->prepare_game());
        game->start_game();
        EXPECT_EQ(game->scoring_log_on != 0, c.kept);
        EXPECT_NE(game->current_batter, nullptr);
        // The visitors bat first, so the man on the mound at the start is the home side's, found
        // under fielding position 1.
        EXPECT_EQ(game->current_pitcher, teams[1]->game_position_player[1]);
    }
}

// The game is marked over right after its start, so what changes afterwards is the work of
// finish_game alone. A suspension of 2 games drops to 1 and stays in force, a count of 0 clears
// the flag without going negative, and an exhibition leaves the 2 as it was.
TEST_F(GameDriver, FinishingCountsSuspensionsAndTurnsTheRotation)
{
    struct CASE
    {
        int16_t type;
        int16_t games_before;
        uint8_t suspended_after;
        int16_t games_after;
    } const cases[] = {
        {GAME_TYPE_REGULAR_SEASON, 2, 1, 1},
        {GAME_TYPE_REGULAR_SEASON, 0, 0, 0}, // the last game served ends it
        {GAME_TYPE_EXHIBITION, 2, 1, 2},
    };
    league->rules_active_roster_limit = 26;
    PLAYER* bench = hitter(0, game_fixture::BENCH_OUTFIELDER);
    // A man of the reserve in one of the last slots, empty slots between him and the rest.
    PLAYER* reserve = add_player(teams[0], POSITION_FIRST_BASE);
    // The new man is taken out of both slot arrays and then put back in the roster only, third
    // from the end. He belongs to the club without being active, and a scan that stopped at the
    // first empty slot would miss him.
    for (int32_t* slots : {teams[0]->roster, teams[0]->active_roster})
        std::replace(slots, slots + TEAM_ROSTER_SIZE, reserve->id, 0);
    teams[0]->roster[TEAM_ROSTER_SIZE - 3] = reserve->id;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " games " << c.games_before);
        scheduled->game_type = c.type;
        // The cases share one scheduled game, and finish_game marks it played, so the mark is
        // taken off before the next game is built.
        scheduled->played = 0;
        // Starting from 5, the expected value of 1 after the game shows the rotation wrapping
        // round instead of moving on to 6. It turns in the exhibition as well.
        teams[0]->pitching_staff.next_starter = 5;
        std::unique_ptr<GAME> game = make_game();
        ASSERT_TRUE(game->prepare_game());
        game->start_game();
        // The suspensions are set after the set-up and the start, so those steps run with both men
        // free and the flag matters to the finish alone.
        for (PLAYER* man : {bench, reserve})
        {
            man->suspended = 1;
            man->games_suspended = c.games_before;
        }
        game->game_over = 1;
        PLAYER* starter = static_cast<PLAYER*>(game->pitchers_used[0].items[0]);
        // The line must exist before the finish, or finding it null afterwards would prove
        // nothing.
        ASSERT_NE(starter->game_fielding_line, nullptr);
        game->finish_game();
        // The game's lines and in-game state end with it.
        EXPECT_EQ(starter->game_fielding_line, nullptr);
        EXPECT_EQ(starter->game_pitching_line, nullptr);
        EXPECT_EQ(starter->game.game_position, 0);
        EXPECT_EQ(scheduled->played, 1);
        EXPECT_EQ(scheduled->has_replay, 0);
        EXPECT_EQ(teams[0]->pitching_staff.next_starter, 1);
        for (PLAYER* man : {bench, reserve})
        {
            EXPECT_EQ(man->suspended, c.suspended_after) << man->id;
            EXPECT_EQ(man->games_suspended, c.games_after) << man->id;
            // Lifted so that the next case's set-up does not meet a suspended man.
            man->suspended = 0;
        }
        teams[0]->build_active_roster_player_list();
    }
}

// A game's set-up and end build a club's active list only when the list differs from
// what the build would make now: each way a list can differ is built again, and the
// list comes out as the build makes it.
TEST_F(GameDriver, AnActiveListIsBuiltAgainWheneverItDiffersFromItsSlots)
{
    TEAM* team = teams[0];
    TEAM* other = teams[1];
    PLAYER* reserve = add_player(team, POSITION_FIRST_BASE);
    // Clearing his active slot leaves a player the database knows but the active roster does not
    // hold, which makes him usable as an intruder in the list.
    std::replace(std::begin(team->active_roster), std::end(team->active_roster), reserve->id, 0);
    // A slot far along, past empty groups of slots.
    PLAYER* far = add_player(team, POSITION_FIRST_BASE);
    std::replace(std::begin(team->active_roster), std::end(team->active_roster), far->id, 0);
    // The very last slot, so both the build and the comparison have to go through the whole array
    // to reach him.
    team->active_roster[TEAM_ROSTER_SIZE - 1] = far->id;
    const auto swap_first_two = [](TEAM& club) { std::swap(club.player_list.items[0], club.player_list.items[1]); };
    struct CASE
    {
        const char* what;
        std::function<void(TEAM&)> change; // after the list is built
        // Needed where the change touches slots, the player or the database. Changes to the list
        // alone are left standing, since repairing them is the job of the call under test.
        std::function<void(TEAM&)> undo;
        // The answer expected after the change and before the undo.
        bool built;
    } const cases[] = {
        {"as built", [](TEAM&) {}, [](TEAM&) {}, true},
        {"two men swapped", swap_first_two, [](TEAM&) {}, false},
        {"the last man left out", [](TEAM& club) { --club.player_list.count; }, [](TEAM&) {}, false},
        {"a man of the reserve after the last", [&](TEAM& club) { club.player_list.add(reserve); },
         [](TEAM&) {}, false},
        {"another club's list", [&](TEAM& club) {
             club.player_list.clear();
             for (int32_t i = 0; i < other->player_list.count; ++i)
                 club.player_list.add(other->player_list.items[i]);
         }, [](TEAM&) {}, false},
        {"a man called up since", [&](TEAM& club) { club.active_roster[TEAM_ROSTER_SIZE - 2] = reserve->id; },
         [&](TEAM& club) { club.active_roster[TEAM_ROSTER_SIZE - 2] = 0; }, false},
        {"a man sent down since", [&](TEAM& club) { club.active_roster[TEAM_ROSTER_SIZE - 1] = 0; },
         [&](TEAM& club) { club.active_roster[TEAM_ROSTER_SIZE - 1] = far->id; }, false},
        {"a slot's man the database no longer holds, passed over by the build too",
         [&](TEAM& club) {
             // Players sit in the database at their id less one. The list is built again while the
             // entry is null, so it matches without him; once the undo brings him back the list is
             // one man short and has to be rebuilt.
             database->players.items[far->id - 1] = nullptr;
             club.build_active_roster_player_list();
         },
         [&](TEAM&) { database->players.items[far->id - 1] = far; }, true},
        // The build's look-up would read a retired man's records first.
        {"a retired summary", [&](TEAM&) {
             // Neither the list nor the slots change here, yet the answer must be no: the
             // comparison may not vouch for a man whose look-up would first have to load records.
             far->retired = 1;
             far->records_loaded = 0;
             far->retired_record_offset = 1;
         },
         [&](TEAM&) {
             // Undone before the expected list is put together, because that loop looks the same
             // man up with get_player.
             far->retired = 0;
             far->records_loaded = 1;
             far->retired_record_offset = 0;
         }, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        team->build_active_roster_player_list();
        // The swap needs two entries, and leaving out the last man needs one to drop.
        ASSERT_GE(team->player_list.count, 2);
        c.change(*team);
        EXPECT_EQ(team->is_active_roster_player_list_built(), c.built);
        c.undo(*team);
        team->build_active_roster_player_list_unless_built();
        // Worked out from the slots without the club's own build: empty slots and ids with no
        // player are passed over, and slot order is kept. The comparison below therefore covers
        // order as well as membership.
        std::vector<void*> expected;
        for (const int32_t id : team->active_roster)
            if (id > 0)
                if (PLAYER* player = database->get_player(id); player != nullptr)
                    expected.push_back(player);
        EXPECT_EQ(std::vector<void*>(team->player_list.items, team->player_list.items + team->player_list.count),
                  expected);
        EXPECT_TRUE(team->is_active_roster_player_list_built());
    }
}

// Plays a thousand seeds and checks what must hold for any finished game: at least nine innings,
// no tie, and innings that add up to the runs on both sides.
TEST_F(GameDriver, SeededGamesEndWithAConsistentLineScore)
{
    game_fixture::make_league_average(*this);
    league->rules_active_roster_limit = 26;
    int32_t hits = 0;
    for (uint32_t seed = 1; seed <= 1000; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        unplay();
        seed_random_generator(seed);
        play_scheduled_game(scheduled);
        EXPECT_EQ(scheduled->played, 1);
        EXPECT_GE(scheduled->innings, 9);
        int32_t line[2] = {};
        for (int32_t i = 0; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
        {
            line[0] += scheduled->line_score0[i];
            line[1] += scheduled->line_score1[i];
        }
        EXPECT_EQ(line[0], scheduled->runs0);
        EXPECT_EQ(line[1], scheduled->runs1);
        EXPECT_NE(scheduled->runs0, scheduled->runs1);
        EXPECT_TRUE(hooks.errors.empty()) << (hooks.errors.empty() ? "" : hooks.errors[0]);
        // A home side that wins either needed no last at-bat or won it with a walk-off,
        // which ends the game at once (by four runs at most).
        const int32_t last_half = scheduled->line_score1[scheduled->innings];
        if (scheduled->runs1 > scheduled->runs0 && last_half > 0)
        {
            // Before its last half the home side cannot have been ahead, or the game would have
            // ended there. A 5-3 win with 2 in the last half gives 5 - 2 = 3, which is not above
            // the visitors' 3.
            EXPECT_LE(scheduled->runs1 - last_half, scheduled->runs0);
            EXPECT_LE(scheduled->runs1 - scheduled->runs0, 4);
        }
        hits += scheduled->hits0 + scheduled->hits1;
    }
    // Over a thousand games this asks for more than ten hits a game by both sides together, which
    // a run of empty or broken games would not reach.
    EXPECT_GT(hits, 10000);
}

// Every game built counts each player of both active rosters once; a player left off
// the active roster is not counted.
TEST_F(GameDriver, EveryGamePlayedCountsTheActivePlayersOfBothSides)
{
    game_fixture::make_league_average(*this);
    league->rules_active_roster_limit = 26;
    // With injuries off, none can take a man out of the active roster between games, so the
    // rosters read at the end are the ones that were counted.
    database->world->injuries_enabled = 0;
    // Frozen rosters: nobody puts the benched player back before the games.
    teams[0]->prevent_any_moves = teams[1]->prevent_any_moves = 1;
    PLAYER* benched = hitters[0].back();
    for (int32_t& id : teams[0]->active_roster)
        if (id == benched->id)
            id = 0;
    // The flag on the player is brought into line with the slot emptied above.
    benched->is_active = 0;
    constexpr int32_t GAMES = 3;
    for (uint32_t seed = 1; seed <= GAMES; ++seed)
    {
        unplay();
        seed_random_generator(seed);
        play_scheduled_game(scheduled);
        ASSERT_EQ(scheduled->played, 1);
    }
    int32_t counted = 0;
    for (const TEAM* team : teams)
        for (int32_t id : team->active_roster)
            if (const PLAYER* player = id != 0 ? database->get_player(id) : nullptr)
            {
                EXPECT_EQ(player->games_on_active_roster, GAMES) << player->id;
                ++counted;
            }
    // Guards against a loop that found hardly any players and so checked nothing.
    EXPECT_GT(counted, 40);
    EXPECT_EQ(benched->games_on_active_roster, 0);
    teams[0]->prevent_any_moves = teams[1]->prevent_any_moves = 0;
}

// Played games keep the engine's tallies of ground-ball double plays: one for each
// such double play the game announces, by the fielder who started it and his pivot,
// and one for each ground-ball triple play.
TEST_F(GameDriver, PlayedGamesTallyTheirGroundBallDoublePlays)
{
    struct GROUND_BALL_PLAYS final : GAME_EVENT_OUTLETS
    {
        int64_t double_plays = 0;
        int64_t triple_plays = 0;
        void write_scoring_log_line(GAME*, int32_t code, const int32_t* details) override
        {
            // A double play counts here only with details[3] at 0 and details[0] from 17 to 22;
            // other double-play events are passed over, as the engine's tally is for ground balls.
            const bool turned = details[3] == 0;
            if (code == GAME_EVENT_DOUBLE_PLAY && details[0] >= 17 && details[0] <= 22 && turned)
                ++double_plays;
            // A triple play that ends as a double play counts as one.
            if (code == GAME_EVENT_TRIPLE_PLAY && details[0] == 23)
                ++(details[1] == 0 ? triple_plays : double_plays);
        }
    } announced;
    game_fixture::make_league_average(*this);
    league->rules_active_roster_limit = 26;
    // The tallies are static and run on across games, so a copy is taken and only the difference
    // is compared. The later name is a reference and reads the live values.
    const GAME::PLAY_TALLIES before = GAME::play_tallies;
    GAME_EVENT_OUTLETS* outlets_before = install_game_event_outlets(&announced);
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        unplay();
        seed_random_generator(seed);
        play_scheduled_game(scheduled);
    }
    // The outlet is a local object, so the former one goes back before the test leaves and the
    // dispatcher is not left pointing at it.
    install_game_event_outlets(outlets_before);
    const GAME::PLAY_TALLIES& after = GAME::play_tallies;
    EXPECT_GT(announced.double_plays, 20);
    EXPECT_EQ(after.ground_double_plays - before.ground_double_plays, announced.double_plays);
    EXPECT_EQ(after.ground_triple_plays - before.ground_triple_plays, announced.triple_plays);
    int64_t by_fielders = 0;
    // The table is indexed by the starter's and the pivot's fielding positions. Positions 1 to 6
    // may gain entries; 0 and the outfield's 7 to 9 may not, and the gains must add up to the
    // announced total, so no play is missed or entered twice.
    for (int32_t fielder = 0; fielder < 10; ++fielder)
        for (int32_t pivot = 0; pivot < 10; ++pivot)
        {
            const int64_t added =
                after.ground_double_plays_by[fielder][pivot] - before.ground_double_plays_by[fielder][pivot];
            by_fielders += added;
            // Infielders (the pitcher and the catcher among them) start and pivot them.
            if (added != 0)
            {
                EXPECT_TRUE(fielder >= 1 && fielder <= 6 && pivot >= 1 && pivot <= 6)
                    << fielder << "-" << pivot;
            }
        }
    EXPECT_EQ(by_fielders, announced.double_plays);
}

// Every game event passes the dispatcher: the game ends with one game-over event and a
// third-out event for every half-inning completed.
TEST_F(GameDriver, EventsOfAWholeGame)
{
    struct COUNTING_OUTLETS final : GAME_EVENT_OUTLETS
    {
        // One counter for each code from the first to the last, which is why codes are shifted
        // down by GAME_EVENT_FIRST wherever the array is used.
        int32_t counts[GAME_EVENT_LAST - GAME_EVENT_FIRST + 1] = {};
        void write_scoring_log_line(GAME*, int32_t code, const int32_t*) override { ++counts[code - GAME_EVENT_FIRST]; }
    } outlets;
    game_fixture::make_league_average(*this);
    league->rules_active_roster_limit = 26;
    // Setting 0 keeps the log with no human side, and the counting rests on the log lines being
    // written.
    database->world->game_logs_from = 0;
    GAME_EVENT_OUTLETS* before = install_game_event_outlets(&outlets);
    for (uint32_t seed = 1; seed <= 20; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        unplay();
        // The outlet serves all twenty games, so its counts start from zero for each.
        for (int32_t& count : outlets.counts)
            count = 0;
        seed_random_generator(seed);
        play_scheduled_game(scheduled);
        const int32_t third_outs = outlets.counts[GAME_EVENT_HALF_INNING_OVER - GAME_EVENT_FIRST];
        EXPECT_EQ(outlets.counts[GAME_EVENT_GAME_OVER - GAME_EVENT_FIRST], 1);
        // The least is 17: nine halves by the visitors and eight by a home side that leads and
        // skips its ninth. The most is two an inning, 18 in nine; a walk-off ends its half without
        // a third out.
        EXPECT_GE(third_outs, 17);
        EXPECT_LE(third_outs, 2 * scheduled->innings);
        EXPECT_GT(outlets.counts[GAME_EVENT_BALL - GAME_EVENT_FIRST], 0);
    }
    install_game_event_outlets(before);
}

TEST_F(GameDriver, ASeedReplaysItsGame)
{
    game_fixture::make_league_average(*this);
    league->rules_active_roster_limit = 26;
    // Holds both line scores end to end, the visitors' first. They are copied because the second
    // round writes into the same scheduled game.
    uint8_t first[2 * SCHEDULED_GAME_LINE_SCORE_SIZE];
    for (int32_t round = 0; round < 2; ++round)
    {
        SCHEDULED_GAME& s = *scheduled;
        unplay();
        // The same seed comes after unplay in both rounds, so the two games start from the same
        // point in the draws.
        seed_random_generator(42);
        play_scheduled_game(scheduled);
        if (round == 0)
        {
            std::copy(std::begin(s.line_score0), std::end(s.line_score0), first);
            std::copy(std::begin(s.line_score1), std::end(s.line_score1), first + SCHEDULED_GAME_LINE_SCORE_SIZE);
        }
        else
        {
            EXPECT_TRUE(std::equal(std::begin(s.line_score0), std::end(s.line_score0), first));
            EXPECT_TRUE(std::equal(std::begin(s.line_score1), std::end(s.line_score1),
                                   first + SCHEDULED_GAME_LINE_SCORE_SIZE));
        }
    }
}
// The crowd's base noise by game type, the home side's season and the attendance, and
// the injury rate by the world's setting.
TEST_F(GameDriver, CrowdAndInjurySettingsAtTheStart)
{
    struct CASE
    {
        int16_t type;
        int32_t attendance;
        int16_t home_games;
        double home_pct;
        int32_t injuries;
        // The figure is a base plus (attendance - 5000) / 1000, held between 30 and 90. With
        // 20,000 in the stands that adds 15: a .650 club goes from 40 to 55, a .420 club from 30
        // to 45 and a .300 club from 25 to 40, while the opener and the club only 50 games in use
        // 35.
        int32_t crowd;
        // Settings -2 to 2 give 0.1, 0.3, 0.55, 0.8 and 1.5; a setting outside them, such as 7,
        // gets the 0.55 of setting 0.
        double factor;
    } const cases[] = {
        {GAME_TYPE_SPRING_TRAINING, 5000, 0, 0.0, -2, 30, 0.1}, // 10, never below 30
        {GAME_TYPE_ALL_STAR, 40000, 0, 0.0, -1, 75, 0.3},
        {GAME_TYPE_PLAYOFF, 90000, 0, 0.0, 1, 90, 0.8}, // never above 90
        {GAME_TYPE_REGULAR_SEASON, 20000, 0, 0.0, 2, 50, 1.5}, // the home opener
        {GAME_TYPE_REGULAR_SEASON, 20000, 100, 0.65, 0, 55, 0.55},
        {GAME_TYPE_REGULAR_SEASON, 20000, 100, 0.42, 7, 45, 0.55},
        {GAME_TYPE_REGULAR_SEASON, 20000, 100, 0.30, 0, 40, 0.55},
        {GAME_TYPE_REGULAR_SEASON, 20000, 50, 0.30, 0, 50, 0.55}, // too early to judge
        {GAME_TYPE_EXHIBITION, 3000, 0, 0.0, 0, 33, 0.55},
    };
    league->rules_active_roster_limit = 26;
    // The season's length decides when a record counts: 100 of 162 games are enough to judge the
    // home side, 50 are not.
    league->rules_schedule_games_per_team = 162;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " attendance " << c.attendance << " pct "
                                        << c.home_pct);
        scheduled->game_type = c.type;
        teams[1]->record.g = c.home_games;
        teams[1]->record.pct = c.home_pct;
        database->world->injury_frequency = c.injuries;
        std::unique_ptr<GAME> game = make_game();
        ASSERT_TRUE(game->prepare_game());
        // Set between the two calls because start_game works the crowd out from it.
        game->attendance = c.attendance;
        game->start_game();
        EXPECT_EQ(game->crowd_mood, c.crowd);
        EXPECT_EQ(game->crowd_level, c.crowd);
        EXPECT_EQ(game->crowd_mood_extra, 0);
        EXPECT_DOUBLE_EQ(game->injury_factor, c.factor);
    }
    teams[1]->record = TEAM_RECORD{};
}

// The margin is taken in either direction and the bound is included: 3-5 is within 2, 3-6 is not,
// and 7-4 is within 3. The scores are read from the scheduled game, so the game needs no set-up.
TEST_F(GameDriver, ScoreWithin)
{
    struct CASE
    {
        uint8_t away, home;
        int32_t n;
        bool within;
    } const cases[] = {{3, 3, 0, true}, {4, 3, 0, false}, {3, 5, 2, true}, {3, 6, 2, false}, {7, 4, 3, true}};
    std::unique_ptr<GAME> game = make_game();
    for (const CASE& c : cases)
    {
        scheduled->runs0 = c.away;
        scheduled->runs1 = c.home;
        EXPECT_EQ(game->is_score_within(c.n), c.within) << int(c.away) << "-" << int(c.home) << " within " << c.n;
    }
}

// The games played alongside are played out, finished and deleted with their options,
// and the list is left empty.
TEST_F(GameDriver, FinishingPlaysOutTheOtherGames)
{
    league->rules_active_roster_limit = 26;
    std::unique_ptr<GAME> game = make_game();
    ASSERT_TRUE(game->prepare_game());
    game->start_game();
    for (int32_t i = 0; i < 2; ++i)
    {
        // Both objects come from new because finish_game deletes the game and its options;
        // anything owned elsewhere would be freed twice.
        auto* other_options = new GAME_OPTIONS();
        other_options->auto_play = 1;
        auto* other = new GAME(nullptr, other_options);
        other->game_over = 1; // nothing left to play
        game->other_games.games.add(other);
    }
    game->game_over = 1;
    game->finish_game();
    EXPECT_EQ(game->other_games.games.count, 0);
    EXPECT_EQ(scheduled->played, 1);
}
// A game built for watching: the human-run side is the user's, the other the computer's;
// a side that cannot play gives no game.
TEST_F(GameDriver, AGameBuiltForWatching)
{
    league->rules_active_roster_limit = 26;
    teams[1]->human_team = 1;
    game_warmup_rule_switch = 1;
    GAME* game = create_scheduled_game(scheduled);
    ASSERT_NE(game, nullptr);
    // Kept before the game goes, since deleting the game leaves its options to the caller, who
    // deletes them afterwards.
    GAME_OPTIONS* options = game->options;
    EXPECT_EQ(options->auto_play, 0);
    EXPECT_EQ(options->live_display, 1);
    EXPECT_EQ(options->manual_substitutions[1], 1);
    EXPECT_EQ(options->manual_lineup[1], 1);
    EXPECT_EQ(options->manual_batting[0], 0);
    EXPECT_EQ(game->manual_pitching[1], 1);
    EXPECT_EQ(game->manual_pitching[0], 0);
    delete game;
    delete options;
    game_warmup_rule_switch = 0;
    teams[1]->human_team = 0;

    // The second half needs a side that fails its check: 26 visitors against a limit of 25, frozen
    // so that nobody can be cut.
    league->rules_active_roster_limit = 25;
    teams[0]->prevent_any_moves = 1;
    EXPECT_EQ(create_scheduled_game(scheduled), nullptr);
    teams[0]->prevent_any_moves = 0;
}
} // namespace
