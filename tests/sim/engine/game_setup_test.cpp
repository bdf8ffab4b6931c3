// Building a game and its lineups over the fixture league, as one table: each case
// arranges the league, builds the game (and, when asked, prepares and starts it), and
// checks what construction and the lineup code made of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/database/game_result.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/pitching_stats.h"
#include "model/world/world.h"
#include "sim/engine/game_helpers.h"
#include "sim/engine/game_recording_answers.h"
#include "sim/engine/leader_rank_cache.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_replay.h"
#include "tests/sim/engine/average_players.h"
#include "tests/sim/engine/game_fixture.h"
#include "util/random_numbers.h"

namespace game_setup_test
{
using namespace game_fixture;

class GameSetupTest;

enum SETUP_STAGE
{
    BUILT,    // constructed only
    PREPARED, // starters and lineups chosen
    STARTED,  // and put into the game
};

struct SETUP_CASE
{
    const char* name;
    SETUP_STAGE stage;
    std::function<void(GameSetupTest&)> arrange;
    std::function<void(GameSetupTest&, GAME&)> check;
};

class GameSetupTest : public GameFixture, public ::testing::WithParamInterface<SETUP_CASE>
{
  public:
    using GameFixture::hitter;
    using GameFixture::pitcher;
    PLAYER_FATIGUE_LOOKUP fatigue_lookup_before = nullptr;

    // Scripts the constructor's draws: temperature, its spread, the weather (partly
    // cloudy), the attendance; then any further draws.
    void script_construction(int32_t spread, const std::vector<int32_t>& more = {})
    {
        std::vector<int32_t> draws = {raw_draw(1, 3), raw_draw(spread, 11), raw_draw(50, 100), raw_draw(1, 2),
                                      raw_draw(5000, 10000)};
        draws.insert(draws.end(), more.begin(), more.end());
        script_random_draws(draws);
    }

    void set_park_temperature(int32_t degrees)
    {
        for (int16_t& t : park->temperature)
            t = static_cast<int16_t>(degrees);
    }

    void expect_lineup(int32_t side, int32_t kind, int32_t pitcher_entry)
    {
        for (int32_t spot = 0; spot < 9; ++spot)
        {
            if (spot == pitcher_entry)
                continue;
            EXPECT_EQ(lineup_id(side, spot), teams[side]->lineups[kind][spot].player_id) << "spot " << spot;
            EXPECT_EQ(lineup_position(side, spot), teams[side]->lineups[kind][spot].position)
                << "spot " << spot;
        }
    }

    // A season line with home runs for the leader lists.
    void give_home_runs(PLAYER* player, int32_t home_runs)
    {
        player->enter_game_as_batter(scheduled, true);
        ASSERT_NE(player->game_batting_record, nullptr);
        // Nothing here installs the recording's league lookups, so the season is set by hand.
        player->game_batting_record->year = 2011;
        player->game_batting_record->hr = static_cast<int16_t>(home_runs);
        player->game_batting_record->pa = 100;
        player->game_batting_record->ab = 90;
        player->clear_game_links();
    }

    // A game the player started at a position on a day of June, with its line.
    void give_start(PLAYER* player, int32_t day, int32_t position)
    {
        SCHEDULED_GAME* old = new SCHEDULED_GAME();
        old->league_id = 1;
        old->day = static_cast<uint8_t>(day);
        old->month = 6;
        old->year = 2011;
        database->world->scheduled_games.add(old);
        old->game_id = database->world->scheduled_games.count;
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = old->game_id;
        line->position = static_cast<uint8_t>(position);
        line->gs = 1;
        player->game_batting_lines.add(line);
    }

    void add_team_game_days(int32_t side, std::initializer_list<int32_t> days)
    {
        for (int32_t day : days)
        {
            auto* result = new GAME_RESULT();
            result->day = static_cast<uint8_t>(day);
            result->month = 6;
            teams[side]->game_results.add(result);
            ++teams[side]->record.g;
        }
    }

    // Another game of the league today, later than the fixture's, between a human club
    // and a computer one.
    void add_human_game_later_today()
    {
        TEAM* clubs[2] = {new TEAM("Human", "HUM", "Human"), new TEAM("Rival", "RIV", "Rival")};
        for (TEAM* club : clubs)
        {
            database->add_team(club, false);
            club->league_id = 1;
        }
        clubs[0]->human_team = 1;
        SCHEDULED_GAME* later = new SCHEDULED_GAME();
        later->league_id = 1;
        later->away_team = clubs[0]->team_id;
        later->home_team = clubs[1]->team_id;
        later->day = scheduled->day;
        later->month = scheduled->month;
        later->year = scheduled->year;
        later->time = 1905;
        database->world->scheduled_games.add(later);
        later->game_id = database->world->scheduled_games.count;
    }

    int32_t lists_before = 0;

    // Only these players stay on the team's active roster.
    void keep_active(int32_t side, const std::vector<PLAYER*>& keep)
    {
        for (int32_t& slot : teams[side]->active_roster)
            slot = 0;
        for (size_t i = 0; i < keep.size(); ++i)
            teams[side]->active_roster[i] = keep[i]->id;
    }

    std::vector<PLAYER*> regulars(int32_t side)
    {
        std::vector<PLAYER*> list;
        for (int32_t i = CATCHER; i <= RIGHT_FIELD; ++i)
            list.push_back(hitter(side, i));
        return list;
    }
};

TEST_P(GameSetupTest, BuildsTheGame)
{
    const SETUP_CASE& c = GetParam();
    if (c.arrange)
        c.arrange(*this);
    std::unique_ptr<GAME> game = make_game();
    if (c.stage >= PREPARED)
        prepare_lineups(game.get());
    if (c.stage >= STARTED)
    {
        game->put_in_starting_pitchers();
        game->put_lineups_in_game();
    }
    c.check(*this, *game);
}

const SETUP_CASE setup_cases[] = {
    {"ConstructionStateAndDrawOrder", BUILT, [](GameSetupTest& t) { t.script_construction(6); },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_EQ(count_scripted_random_draws(), 0);
         EXPECT_EQ(g.teams[0], t.teams[0]);
         EXPECT_EQ(g.teams[1], t.teams[1]);
         EXPECT_EQ(g.league, t.league);
         EXPECT_EQ(g.park, t.park);
         EXPECT_EQ(t.scheduled->innings, 1);
         EXPECT_EQ(g.temperature, 70);
         EXPECT_EQ(g.weather, 2);
         EXPECT_EQ(g.attendance, 35000);
         EXPECT_EQ(g.pitchers_on_roster[0], 13);
         EXPECT_EQ(g.pitchers_on_roster[1], 13);
         EXPECT_EQ(g.lead_side, 2);
         EXPECT_EQ(g.range_class, 2);
         EXPECT_EQ(g.hit_location, -1);
         EXPECT_EQ(g.pitcher_spot[0], -1);
         EXPECT_TRUE(g.not_started);
         EXPECT_TRUE(g.half_inning_start);
         EXPECT_EQ(t.teams[1]->player_list.count, 26);
     }},
    {"GhostPlayersCompleteAMinorLeagueRoster", BUILT,
     [](GameSetupTest& t)
     {
         LEAGUE* parent = new LEAGUE();
         parent->league_id = 2;
         parent->league_level = 1;
         parent->season_year = 2011;
         parent->rules_allow_ghost_players = true;
         t.database->world->leagues.add(parent);
         t.league->parent_league_id = 2;
         t.league->league_level = 2;
         t.keep_active(0, t.regulars(0));
     },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_GT(t.teams[0]->player_list.count, 8);
         EXPECT_GT(g.pitchers_on_roster[0], 0);
         // Every player of the game, ghosts included, starts with a clean block.
         for (int32_t i = 0; i < t.teams[0]->player_list.count; ++i)
             EXPECT_FALSE(static_cast<PLAYER*>(t.teams[0]->player_list.items[i])->game.used_in_current_game);
     }},
    {"EveryActivePlayerTakesHisFieldingAtEachPosition", BUILT,
     [](GameSetupTest& t)
     {
         // Experience below the full mark makes his scaled ratings differ from the
         // unscaled ones, so a mix-up of the two lists shows.
         PLAYER* shortstop = t.hitter(0, SHORTSTOP);
         shortstop->fielding_ratings = FIELDING_RATINGS{150, 150, 150, 150, 150, 150, 150, 150, 150};
         for (uint8_t& experience : shortstop->fielding_experience)
             experience = 150;
     },
     [](GameSetupTest& t, GAME&)
     {
         bool scaling_seen = false;
         for (const TEAM* team : t.teams)
             for (int32_t i = 0; i < team->player_list.count; ++i)
             {
                 const PLAYER* player = static_cast<const PLAYER*>(team->player_list.items[i]);
                 for (int16_t p = 1; p <= 9; ++p)
                 {
                     const FIELDING_RATING_PAIR pair = get_fielding_ratings_at(*player, p);
                     EXPECT_EQ(player->game.game_fielding_rating[p - 1], pair.scaled)
                         << player->id << " at " << p;
                     EXPECT_EQ(player->game.game_fielding_rating_unscaled[p - 1], pair.unscaled)
                         << player->id << " at " << p;
                     scaling_seen |= pair.scaled != pair.unscaled;
                 }
             }
         EXPECT_TRUE(scaling_seen);
     }},
    {"MissingParkFallsBackToTheFirst", BUILT, [](GameSetupTest& t) { t.options.park_id = 77; },
     [](GameSetupTest& t, GAME& g) { EXPECT_EQ(g.park, t.park); }},
    {"LineupAgainstRightHander", PREPARED, nullptr,
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_EQ(g.get_lineup_kind(0), 0);
         t.expect_lineup(0, 0, 8);
         EXPECT_EQ(t.lineup_id(0, 8), 0);
         EXPECT_EQ(g.pitcher_spot[0], 8);
         EXPECT_EQ(t.teams[0]->game_starting_pitcher_id, t.pitcher(0, FIRST_STARTER)->id);
     }},
    {"LineupAgainstLeftHander", PREPARED, [](GameSetupTest& t) { t.pitcher(1, FIRST_STARTER)->throws = 2; },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_EQ(g.get_lineup_kind(0), 1);
         t.expect_lineup(0, 1, 8);
         EXPECT_EQ(t.lineup_id(0, 2), t.hitter(0, DESIGNATED_HITTER)->id);
         EXPECT_EQ(g.get_lineup_kind(1), 0);
     }},
    {"LineupAgainstRightHanderWithDesignatedHitter", PREPARED,
     [](GameSetupTest& t) { t.options.designated_hitter = 1; },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_EQ(g.get_lineup_kind(0), 2);
         t.expect_lineup(0, 2, -1);
         EXPECT_EQ(g.pitcher_spot[0], -1);
         EXPECT_EQ(t.lineup_position(0, 8), GAME_POSITION_DH);
     }},
    {"LineupAgainstLeftHanderWithDesignatedHitter", PREPARED,
     [](GameSetupTest& t)
     {
         t.options.designated_hitter = 1;
         t.pitcher(1, FIRST_STARTER)->throws = 2;
     },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_EQ(g.get_lineup_kind(0), 3);
         t.expect_lineup(0, 3, -1);
     }},
    {"StartedLineupsFillPositionsAndThePitchersSpot", STARTED, nullptr,
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_TRUE(t.hooks.errors.empty());
         EXPECT_EQ(t.lineup_id(0, 8), t.pitcher(0, FIRST_STARTER)->id);
         EXPECT_EQ(t.lineup_position(0, 8), POSITION_PITCHER);
         EXPECT_EQ(t.teams[0]->game_position_player[8], t.hitter(0, CENTER_FIELD));
         EXPECT_EQ(t.scheduled->starter0, t.pitcher(0, FIRST_STARTER)->id);
         EXPECT_EQ(t.scheduled->starter1, t.pitcher(1, FIRST_STARTER)->id);
         EXPECT_EQ(g.current_pitcher, t.pitcher(1, FIRST_STARTER));
         EXPECT_EQ(g.current_batter, t.hitter(0, CENTER_FIELD));
         EXPECT_EQ(g.pitchers_used[0].count, 1);
         EXPECT_TRUE(t.hitter(0, SHORTSTOP)->game.in_starting_lineup);
         EXPECT_TRUE(t.hitter(0, SHORTSTOP)->game.used_in_current_game);
         EXPECT_EQ(t.hitter(0, SHORTSTOP)->game.game_positions[0], 6);
         EXPECT_EQ(g.spot_history[0][1].count, 1);
     }},
    {"EmptyEntryWithTheDesignatedHitterIsReported", STARTED,
     [](GameSetupTest& t)
     {
         t.options.designated_hitter = 1;
         t.options.manual_lineup[0] = 1;
         t.teams[0]->lineups[2][4] = TEAM_LINEUP_SPOT{};
     },
     [](GameSetupTest& t, GAME&)
     {
         ASSERT_EQ(t.hooks.errors.size(), 1U);
         EXPECT_EQ(t.hooks.errors[0], "EMPTY LINEUP SPOT!");
     }},
    {"SecondEmptyEntryWithoutTheDesignatedHitterIsReported", STARTED,
     [](GameSetupTest& t)
     {
         t.options.manual_lineup[0] = 1;
         t.hitter(0, SHORTSTOP)->injury_is_injured = 1;
     },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_EQ(t.lineup_id(0, 8), t.pitcher(0, FIRST_STARTER)->id);
         EXPECT_EQ(g.pitcher_spot[0], 8);
         EXPECT_EQ(t.lineup_id(0, 1), 0);
         ASSERT_EQ(t.hooks.errors.size(), 1U);
         EXPECT_EQ(t.hooks.errors[0], "EMPTY LINEUP SPOT!");
     }},
    // Box scores: watched games and setting 0 always; 1 a league with a human team; 2
    // a human team or organisation; 3 a human team; leader ranks only with a box score.
    {"BoxScoreForAWatchedGame", BUILT,
     [](GameSetupTest& t)
     {
         t.options.auto_play = 0;
         t.database->world->box_scores_from = 3;
     },
     [](GameSetupTest&, GAME& g) { EXPECT_TRUE(g.box_score_wanted); }},
    {"BoxScoreSetting0", BUILT, nullptr, [](GameSetupTest&, GAME& g) { EXPECT_TRUE(g.box_score_wanted); }},
    {"BoxScoreSetting1WithAHumanTeamInTheLeague", BUILT,
     [](GameSetupTest& t)
     {
         t.database->world->box_scores_from = 1;
         TEAM* other = new TEAM("Other", "OTH", "Other");
         t.database->add_team(other, false);
         other->league_id = 1;
         other->human_team = 1;
     },
     [](GameSetupTest&, GAME& g) { EXPECT_TRUE(g.box_score_wanted); }},
    {"BoxScoreSetting1WithoutHumans", BUILT, [](GameSetupTest& t) { t.database->world->box_scores_from = 1; },
     [](GameSetupTest&, GAME& g) { EXPECT_FALSE(g.box_score_wanted); }},
    {"BoxScoreSetting2ForAHumanOrganisation", BUILT,
     [](GameSetupTest& t)
     {
         t.database->world->box_scores_from = 2;
         TEAM* parent = new TEAM("Parent", "PAR", "Parent");
         t.database->add_team(parent, false);
         parent->human_team = 1;
         t.teams[1]->parent_team_id = parent->team_id;
     },
     [](GameSetupTest&, GAME& g) { EXPECT_TRUE(g.box_score_wanted); }},
    {"BoxScoreSetting3WithoutHumansAndNoRanks", BUILT,
     [](GameSetupTest& t)
     {
         t.database->world->box_scores_from = 3;
         t.give_home_runs(t.hitter(0, CATCHER), 30);
     },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_FALSE(g.box_score_wanted);
         EXPECT_EQ(t.hitter(0, CATCHER)->game.game_leader_rank[6], 0);
     }},
    {"BoxScoreSetting3ForAHumanTeam", BUILT,
     [](GameSetupTest& t)
     {
         t.database->world->box_scores_from = 3;
         t.teams[0]->human_team = 1;
     },
     [](GameSetupTest&, GAME& g) { EXPECT_TRUE(g.box_score_wanted); }},
    {"BoxScoreForAnAllStarGame", BUILT,
     [](GameSetupTest& t)
     {
         t.database->world->box_scores_from = 3;
         t.scheduled->game_type = GAME_TYPE_ALL_STAR;
     },
     [](GameSetupTest&, GAME& g) { EXPECT_TRUE(g.box_score_wanted); }},
    {"SharedLeaderRanks", BUILT,
     [](GameSetupTest& t)
     {
         // A game whose replay is kept is told, and its commentary reads the places.
         t.database->world->replays_from = 0;
         const int32_t home_runs[] = {30, 30, 25, 20, 18, 15, 10};
         for (int32_t i = 0; i < 7; ++i)
             t.give_home_runs(t.hitter(i % 2, i), home_runs[i]);
     },
     [](GameSetupTest& t, GAME&)
     {
         const int32_t ranks[] = {1, 1, 2, 3, 4, 5, 0};
         for (int32_t i = 0; i < 7; ++i)
             EXPECT_EQ(t.hitter(i % 2, i)->game.game_leader_rank[6], ranks[i]) << "player " << i;
     }},
    // The places are only read by the commentary of a game somebody can follow: one
    // nobody can, on a day when nobody can follow a game of its league, builds no lists.
    // A game of the league that may be followed later that day (a human club's) has
    // every game of the day mark them, as a watched game does.
    {"NoLeaderRanksWhereNobodyFollowsTheLeaguesGames", BUILT,
     [](GameSetupTest& t)
     {
         t.give_home_runs(t.hitter(0, CATCHER), 30);
         t.lists_before = leader_rank_cache().lists_built;
     },
     [](GameSetupTest& t, GAME&)
     {
         EXPECT_EQ(t.hitter(0, CATCHER)->game.game_leader_rank[6], 0);
         EXPECT_EQ(leader_rank_cache().lists_built, t.lists_before);
     }},
    {"LeaderRanksWhereAGameOfTheLeagueTodayMayBeFollowed", BUILT,
     [](GameSetupTest& t)
     {
         t.give_home_runs(t.hitter(0, CATCHER), 30);
         t.add_human_game_later_today();
     },
     [](GameSetupTest& t, GAME&) { EXPECT_EQ(t.hitter(0, CATCHER)->game.game_leader_rank[6], 1); }},
    {"LeaderRanksOfAWatchedGame", BUILT,
     [](GameSetupTest& t)
     {
         t.give_home_runs(t.hitter(0, CATCHER), 30);
         t.options.auto_play = 0;
     },
     [](GameSetupTest& t, GAME&) { EXPECT_EQ(t.hitter(0, CATCHER)->game.game_leader_rank[6], 1); }},
    // Pitch limits: a starter whose fatigue allows 100 pitches, league factor 1.
    // The club facts are looked up once for pitchers of one club and organisation in a
    // row: a lookup answering by both shows a pitcher given another's answer.
    {"EachPitchersLimitReadsHisOwnClubsFacts", BUILT,
     [](GameSetupTest& t)
     {
         t.script_construction(6);
         t.fatigue_lookup_before = install_player_fatigue_lookup(
             [](const PLAYER* player)
             {
                 PLAYER_FATIGUE_CONTEXT c;
                 c.has_league = true;
                 c.endurance_tendency = (player->team_id + player->organization_id) % 5 - 2;
                 return c;
             });
         for (int32_t side = 0; side < 2; ++side)
             for (int32_t k = 0; k < 13; ++k)
                 t.pitcher(side, k)->organization_id = k % 3;
     },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_EQ(g.temperature, 70);
         std::set<int32_t> limits;
         for (int32_t side = 0; side < 2; ++side)
             for (int32_t k = 0; k < 13; ++k)
             {
                 const PLAYER* pitcher = t.pitcher(side, k);
                 EXPECT_EQ(pitcher->game.game_pitch_limit, pitcher->get_fatigue(false).current)
                     << "side " << side << " pitcher " << k;
                 limits.insert(pitcher->game.game_pitch_limit);
             }
         EXPECT_GT(limits.size(), 2u);
         install_player_fatigue_lookup(t.fatigue_lookup_before);
     }},
    {"PitchLimitAt96Degrees", BUILT,
     [](GameSetupTest& t)
     {
         t.set_park_temperature(95);
         t.script_construction(7);
     },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_EQ(g.temperature, 96);
         EXPECT_EQ(t.pitcher(0, 1)->game.game_pitch_limit, 90);
     }},
    {"PitchLimitAt39Degrees", BUILT,
     [](GameSetupTest& t)
     {
         t.set_park_temperature(40);
         t.script_construction(5);
     },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_EQ(g.temperature, 39);
         EXPECT_EQ(t.pitcher(0, 1)->game.game_pitch_limit, 95);
     }},
    {"PitchLimitAt60DegreesWithTheFactorCappedAt4", BUILT,
     [](GameSetupTest& t)
     {
         t.set_park_temperature(60);
         t.script_construction(6);
         t.league->league_totals_mod_rp_endurance = 6.0;
     },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_EQ(g.temperature, 60);
         EXPECT_EQ(t.pitcher(0, 1)->game.game_pitch_limit, 400);
     }},
    // Seven-day rules (the fixture's date is a Wednesday, weekday entry 3).
    {"SevenDayLineupIsUsed", PREPARED,
     [](GameSetupTest& t)
     {
         TEAM* team = t.teams[0];
         team->use_seven_day_lineups = 1;
         for (int32_t spot = 0; spot < 8; ++spot)
             team->seven_day_lineups[3][spot + 1] = team->lineups[1][spot];
     },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_TRUE(g.seven_day_lineup_used[0]);
         EXPECT_EQ(g.pitcher_spot[0], 0);
         EXPECT_EQ(t.lineup_id(0, 3), t.hitter(0, DESIGNATED_HITTER)->id);
     }},
    {"SevenDayLineupWithFourEmptyEntriesIsNotUsed", PREPARED,
     [](GameSetupTest& t)
     {
         TEAM* team = t.teams[0];
         team->use_seven_day_lineups = 1;
         for (int32_t spot = 0; spot < 5; ++spot)
             team->seven_day_lineups[3][spot] = team->lineups[1][spot];
     },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_FALSE(g.seven_day_lineup_used[0]);
         t.expect_lineup(0, 0, 8);
     }},
    {"SevenDayLineupWithADesignatedHitterIsNotUsedWithoutOne", PREPARED,
     [](GameSetupTest& t)
     {
         TEAM* team = t.teams[0];
         team->use_seven_day_lineups = 1;
         for (int32_t spot = 0; spot < 9; ++spot)
             team->seven_day_lineups[3][spot] = team->lineups[3][spot];
     },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_FALSE(g.seven_day_lineup_used[0]);
         t.expect_lineup(0, 0, 8);
     }},
    {"SevenDayLineupForTheOtherHandGivesWayToTheNormalOne", PREPARED,
     [](GameSetupTest& t)
     {
         TEAM* team = t.teams[0];
         team->use_seven_day_lineups = 1;
         team->seven_day_allow_alternative = 1;
         team->seven_day_game_flags[3] = 1; // meant against a right-hander
         t.pitcher(1, FIRST_STARTER)->throws = 2;
         for (int32_t spot = 0; spot < 8; ++spot)
             team->seven_day_lineups[3][spot] = team->lineups[0][spot];
     },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_FALSE(g.seven_day_lineup_used[0]);
         t.expect_lineup(0, 1, 8);
     }},
    {"SevenDayStarterAndClearAfterUse", STARTED,
     [](GameSetupTest& t)
     {
         TEAM* team = t.teams[0];
         team->use_seven_day_lineups = 1;
         team->seven_day_clear_after_use = 1;
         team->seven_day_starters[3] = t.pitcher(0, 3)->id;
         for (int32_t spot = 0; spot < 8; ++spot)
             team->seven_day_lineups[3][spot] = team->lineups[0][spot];
     },
     [](GameSetupTest& t, GAME& g)
     {
         EXPECT_EQ(g.teams[0]->game_position_player[1], t.pitcher(0, 3));
         EXPECT_EQ(t.lineup_id(0, 8), t.pitcher(0, 3)->id);
         for (const TEAM_LINEUP_SPOT& entry : t.teams[0]->seven_day_lineups[3])
             EXPECT_EQ(entry.player_id, 0);
         EXPECT_EQ(t.teams[0]->seven_day_starters[3], t.pitcher(0, 3)->id);
     }},
    // A utility's "every nth game": the bench infielder at shortstop, "Ev. 5th Game".
    {"UtilityStartsAfterFourTeamGameDays", PREPARED,
     [](GameSetupTest& t)
     {
         t.league->stats_detail = 1;
         t.teams[0]->depth_charts[0][6].utility1.starts = 5;
         t.give_start(t.hitter(0, BENCH_INFIELDER), 5, 6);
         t.add_team_game_days(0, {5, 7, 9, 11, 13});
     },
     [](GameSetupTest& t, GAME&)
     {
         // The shortstop batted second: the utility bats seventh and the second
         // baseman moves up into the shortstop's place in the order.
         EXPECT_EQ(t.lineup_id(0, 6), t.hitter(0, BENCH_INFIELDER)->id);
         EXPECT_EQ(t.lineup_position(0, 6), 6);
         EXPECT_EQ(t.lineup_id(0, 1), t.hitter(0, SECOND_BASE)->id);
         EXPECT_EQ(t.lineup_position(0, 1), 4);
     }},
    {"UtilityWaitsWithThreeTeamGameDays", PREPARED,
     [](GameSetupTest& t)
     {
         t.league->stats_detail = 1;
         t.teams[0]->depth_charts[0][6].utility1.starts = 5;
         t.give_start(t.hitter(0, BENCH_INFIELDER), 5, 6);
         t.add_team_game_days(0, {5, 7, 9, 11});
     },
     [](GameSetupTest& t, GAME&) { t.expect_lineup(0, 0, 8); }},
    {"UtilityByChanceWithoutGameLogs", PREPARED,
     [](GameSetupTest& t)
     {
         t.teams[0]->depth_charts[0][6].utility1.starts = 2;
         t.add_team_game_days(0, {13});
         t.script_construction(6, {raw_draw(50, 100)});
     },
     [](GameSetupTest& t, GAME&)
     {
         EXPECT_EQ(count_scripted_random_draws(), 0);
         EXPECT_EQ(t.lineup_id(0, 6), t.hitter(0, BENCH_INFIELDER)->id);
     }},
    {"UtilityIfStarterTiredSitsBehindARestedRegular", PREPARED,
     [](GameSetupTest& t)
     {
         t.teams[0]->depth_charts[0][6].utility1.starts = 1;
         t.add_team_game_days(0, {13});
     },
     [](GameSetupTest& t, GAME&) { t.expect_lineup(0, 0, 8); }},
    // Spot starters: only on the last rotation spot's turn; when both pass, the second.
    {"SpotStarterTwoWinsWhenBothPass", PREPARED,
     [](GameSetupTest& t)
     {
         TEAM_PITCHING_STAFF& staff = t.teams[0]->pitching_staff;
         staff.next_starter = 5;
         staff.spot_starters[0] = t.pitcher(0, FIRST_MOP_UP)->id;
         staff.spot_starters[1] = t.pitcher(0, FIRST_MOP_UP + 1)->id;
         staff.spot_start_pct[0] = 60;
         staff.spot_start_pct[1] = 60;
         t.script_construction(6, {raw_draw(60, 100), raw_draw(10, 100)});
     },
     [](GameSetupTest& t, GAME&)
     {
         EXPECT_EQ(count_scripted_random_draws(), 0);
         EXPECT_EQ(t.teams[0]->game_starting_pitcher_id, t.pitcher(0, FIRST_MOP_UP + 1)->id);
     }},
    {"SpotStarterFailsItsDraw", PREPARED,
     [](GameSetupTest& t)
     {
         TEAM_PITCHING_STAFF& staff = t.teams[0]->pitching_staff;
         staff.next_starter = 5;
         staff.spot_starters[0] = t.pitcher(0, FIRST_MOP_UP)->id;
         staff.spot_start_pct[0] = 60;
         t.script_construction(6, {raw_draw(61, 100)});
     },
     [](GameSetupTest& t, GAME&)
     { EXPECT_EQ(t.teams[0]->game_starting_pitcher_id, t.pitcher(0, FIRST_STARTER + 4)->id); }},
    {"NoSpotStarterInThePlayoffs", PREPARED,
     [](GameSetupTest& t)
     {
         t.scheduled->game_type = GAME_TYPE_PLAYOFF;
         TEAM_PITCHING_STAFF& staff = t.teams[0]->pitching_staff;
         staff.next_starter = 5;
         staff.spot_starters[0] = t.pitcher(0, FIRST_MOP_UP)->id;
         staff.spot_start_pct[0] = 100;
     },
     [](GameSetupTest& t, GAME&)
     { EXPECT_EQ(t.teams[0]->game_starting_pitcher_id, t.pitcher(0, FIRST_STARTER + 4)->id); }},
    {"InjuredStarterIsReplacedByTheNextRestedOne", PREPARED,
     [](GameSetupTest& t) { t.pitcher(0, FIRST_STARTER)->injury_is_injured = 1; },
     [](GameSetupTest& t, GAME&)
     {
         EXPECT_EQ(t.teams[0]->game_starting_pitcher_id, t.pitcher(0, FIRST_STARTER + 1)->id);
         EXPECT_EQ(t.pitcher(0, FIRST_STARTER + 1)->game.game_pitch_limit, 100);
     }},
    {"InjuredRegularIsReplacedFromTheBench", PREPARED,
     [](GameSetupTest& t) { t.hitter(0, SHORTSTOP)->injury_is_injured = 1; },
     [](GameSetupTest& t, GAME&)
     {
         EXPECT_EQ(t.lineup_id(0, 1), t.hitter(0, BENCH_INFIELDER)->id);
         EXPECT_EQ(t.lineup_position(0, 1), 6);
     }},
    {"ManualLineupLosesItsInjuredRegular", PREPARED,
     [](GameSetupTest& t)
     {
         t.options.manual_lineup[0] = 1;
         t.hitter(0, SHORTSTOP)->injury_is_injured = 1;
     },
     [](GameSetupTest& t, GAME&)
     {
         EXPECT_EQ(t.lineup_id(0, 1), 0);
         EXPECT_EQ(t.lineup_position(0, 1), 0);
     }},
    // Nobody left for the designated hitter's place: an emergency player is signed.
    {"EmergencyPlayerForAnUncoveredPosition", PREPARED,
     [](GameSetupTest& t)
     {
         t.options.designated_hitter = 1;
         std::vector<PLAYER*> keep = t.regulars(0);
         keep.push_back(t.pitcher(0, FIRST_STARTER));
         t.keep_active(0, keep);
         t.teams[0]->lineups[2][8] = TEAM_LINEUP_SPOT{};
         t.teams[0]->depth_charts[2][10] = TEAM_DEPTH_CHART_ENTRY{};
     },
     [](GameSetupTest& t, GAME&)
     {
         TEAM* team = t.teams[0];
         const int32_t id = t.lineup_id(0, 8);
         ASSERT_GT(id, 0);
         EXPECT_EQ(t.lineup_position(0, 8), GAME_POSITION_DH);
         EXPECT_TRUE(team->is_on_active_roster(id));
         EXPECT_EQ(team->player_list.count, 10);
         const PLAYER* emergency = t.database->get_player(id);
         ASSERT_NE(emergency, nullptr);
         EXPECT_NE(emergency->position, POSITION_PITCHER);
         // He is prepared as every man on the list, his game on the active roster counted.
         EXPECT_EQ(emergency->games_on_active_roster, 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, GameSetupTest, ::testing::ValuesIn(setup_cases),
                         [](const ::testing::TestParamInfo<SETUP_CASE>& info) { return info.param.name; });

// The lists of each lineup spot's holders and of the pitchers used take the storage a
// game before left: a later game holds only its own players, and games alive at once
// never share a list.
class GamePlayerListsTest : public GameFixture
{
  public:
    // Every list of the game, the pitchers used of each side first.
    static std::vector<PTRARRAY*> lists_of(GAME& game)
    {
        std::vector<PTRARRAY*> lists;
        for (int32_t side = 0; side < 2; ++side)
        {
            lists.push_back(&game.pitchers_used[side]);
            for (PTRARRAY& history : game.spot_history[side])
                lists.push_back(&history);
        }
        return lists;
    }
    static std::vector<std::vector<void*>> contents_of(GAME& game)
    {
        std::vector<std::vector<void*>> contents;
        for (const PTRARRAY* list : lists_of(game))
            contents.emplace_back(list->items, list->items + list->count);
        return contents;
    }
};

TEST_F(GamePlayerListsTest, ALaterGameHoldsOnlyItsOwnPlayers)
{
    // Games before leave storage waiting, so the games below are lent some.
    start_game().reset();
    start_game().reset();
    std::unique_ptr<GAME> first = start_game();
    const std::vector<std::vector<void*>> fresh = contents_of(*first);
    for (const std::vector<void*>& list : fresh)
        ASSERT_EQ(list.size(), 1u);
    // A pinch hitter and a reliever, as the first game's changes leave them.
    first->spot_history[0][3].add(hitter(0, BENCH_INFIELDER));
    first->pitchers_used[1].add(pitcher(1, FIRST_STARTER + 1));

    // Built while the first is alive, a game has storage of its own.
    std::unique_ptr<GAME> alongside = make_game();
    for (PTRARRAY* list : lists_of(*alongside))
    {
        EXPECT_EQ(list->count, 0);
        for (PTRARRAY* held : lists_of(*first))
            EXPECT_TRUE(list->items == nullptr || list->items != held->items);
    }
    alongside.reset();
    first.reset();

    for (int32_t round = 0; round < 2; ++round)
    {
        std::unique_ptr<GAME> later = make_game();
        for (PTRARRAY* list : lists_of(*later))
            EXPECT_EQ(list->count, 0) << "round " << round;
        prepare_lineups(later.get());
        later->put_in_starting_pitchers();
        later->put_lineups_in_game();
        EXPECT_EQ(contents_of(*later), fresh) << "round " << round;
        later->spot_history[1][8].add(hitter(1, BENCH_INFIELDER));
    }
}

// Temperature, wind and weather with every draw scripted.
// A utility man's rest is counted in the days his club played since his last start,
// read from the club's results as the game finds them; a club in the playoffs counts none.
class GameUtilityRestTest : public GameFixture
{
};

TEST_F(GameUtilityRestTest, TheDaysHisClubPlayedSinceHisLastStart)
{
    struct CASE
    {
        const char* name;
        std::vector<uint8_t> june_days; // the club's results since
        int32_t starts;                 // he starts one game in so many
        bool playoff;
        bool due;
    };
    const CASE cases[] = {
        {"three games since, one start in four", {11, 12, 14}, 4, false, true},
        {"three games since, one start in five", {11, 12, 14}, 5, false, false},
        {"two games around an off day, one start in three", {11, 14}, 3, false, true},
        {"no game since", {}, 2, false, false},
        {"the playoffs count no day", {11, 12, 14}, 2, true, false},
    };
    // His last start, at second base, on Friday 10 June; today is Wednesday 15 June.
    auto* last_start = new SCHEDULED_GAME();
    last_start->league_id = 1;
    last_start->away_team = teams[0]->team_id;
    last_start->home_team = teams[1]->team_id;
    last_start->day = 10;
    last_start->month = 6;
    last_start->year = 2011;
    database->world->scheduled_games.add(last_start);
    last_start->game_id = database->world->scheduled_games.count;
    PLAYER* utility = hitters[1][BENCH_INFIELDER];
    auto* line = new BASIC_BATTING_STATS();
    line->position = POSITION_SECOND_BASE;
    line->gs = 1;
    line->game_id = last_start->game_id;
    utility->game_batting_lines.add(line);
    teams[1]->record.g = 40;
    teams[1]->human_team = 1; // a person's club, whose utility men play in the playoffs too
    const auto set_june_results = [this](const std::vector<uint8_t>& days)
    {
        for (int32_t i = 0; i < teams[1]->game_results.count; ++i)
            delete static_cast<GAME_RESULT*>(teams[1]->game_results.items[i]);
        teams[1]->game_results.free_all();
        for (const uint8_t day : days)
        {
            auto* result = new GAME_RESULT();
            result->day = day;
            result->month = 6;
            teams[1]->game_results.add(result);
        }
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_june_results(c.june_days);
        scheduled->game_type = static_cast<int16_t>(c.playoff ? GAME_TYPE_PLAYOFF : GAME_TYPE_REGULAR_SEASON);
        std::unique_ptr<GAME> game = make_game();
        game->league_game_logs = 1;
        EXPECT_EQ(game->is_utility_start_due(1, utility, POSITION_SECOND_BASE, c.starts), c.due);
    }
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;

    // A result that comes in while the game is under way (a doubleheader's first game)
    // counts once the lineup is built again, as the game page does, and not before.
    set_june_results({11});
    std::unique_ptr<GAME> game = make_game();
    game->league_game_logs = 1;
    EXPECT_FALSE(game->is_utility_start_due(1, utility, POSITION_SECOND_BASE, 3));
    set_june_results({11, 13});
    EXPECT_FALSE(game->is_utility_start_due(1, utility, POSITION_SECOND_BASE, 3));
    game->build_lineup(1);
    EXPECT_TRUE(game->is_utility_start_due(1, utility, POSITION_SECOND_BASE, 3));
}

class GameWeatherTest : public GameFixture
{
};

TEST_F(GameWeatherTest, DomeAndMissingParkGiveRoomTemperatureAndStillAir)
{
    park->type = PARK_TYPE_DOME;
    park->wind = 15;
    std::unique_ptr<GAME> game = make_game();
    EXPECT_EQ(game->temperature, 75);
    EXPECT_EQ(game->wind_speed, 0);
    game->park = nullptr;
    game->wind_speed = 9;
    game->compute_temperature();
    EXPECT_EQ(game->temperature, 75);
    EXPECT_EQ(game->wind_speed, 0);
}

TEST_F(GameWeatherTest, RetractableRoofClosesInTheRain)
{
    std::unique_ptr<GAME> game = make_game();
    park->type = PARK_TYPE_RETRACTABLE_ROOF;
    park->rain[5] = 50;
    for (int16_t& t : park->temperature)
        t = 60;
    park->wind = 10;
    park->wind_direction = 2;
    // spread 6 (60 degrees), wind 10 - 2 + 2, no gust, the park's direction, rain.
    script_random_draws({raw_draw(6, 11), raw_draw(2, 3), raw_draw(2, 4), raw_draw(1, 3), raw_draw(10, 100)});
    game->compute_temperature();
    EXPECT_EQ(count_scripted_random_draws(), 0);
    EXPECT_TRUE(game->roof_closed);
    EXPECT_EQ(game->weather, 0);
    EXPECT_EQ(game->temperature, 70);
    EXPECT_EQ(game->wind_speed, 0);
}

TEST_F(GameWeatherTest, WindAndClearSkiesAtAnOpenParkAtNight)
{
    std::unique_ptr<GAME> game = make_game();
    scheduled->time = 1935;
    park->wind = 10;
    park->wind_direction = 0;
    // spread 11 (75), night -5 - 3, speed 10 - 2 + 3 = 11 plus a gust of 4, a direction
    // near the park's: 0 - 2 + 1 wraps to 7, clear skies add a tenth.
    script_random_draws({raw_draw(11, 11), raw_draw(3, 3), raw_draw(3, 3), raw_draw(1, 4), raw_draw(4, 10),
                         raw_draw(2, 3), raw_draw(1, 2), raw_draw(1, 3), raw_draw(50, 100), raw_draw(2, 2)});
    game->compute_temperature();
    EXPECT_EQ(count_scripted_random_draws(), 0);
    EXPECT_EQ(game->wind_speed, 15);
    EXPECT_EQ(game->wind_direction, 7);
    EXPECT_EQ(game->weather, 1);
    EXPECT_EQ(game->temperature, 67 + 6);
}
// A game's set-up gives each of its active players his season in the league as working
// totals, batting and pitching, which the commentary quotes: whatever another reckoning
// left in them is gone once the game asks for them, on the day the places are first
// built and on a later day when they total nobody afresh.
class GameLeaderTotalsTest : public GameFixture
{
  protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Its games' replays are kept: they are told, and the commentary reads the places.
        database->world->replays_from = 0;
    }
    // A season of 2011 in the league so far: 100 plate appearances, these home runs.
    void give_season(PLAYER* player, int32_t home_runs)
    {
        player->enter_game_as_batter(scheduled, true);
        ASSERT_NE(player->game_batting_record, nullptr);
        player->game_batting_record->year = 2011;
        player->game_batting_record->hr = home_runs;
        player->game_batting_record->pa = 100;
        player->game_batting_record->ab = 90;
        player->clear_game_links();
    }
    // He hits 20 home runs in 20 at-bats in the game being played.
    void hit_twenty_home_runs(PLAYER* player)
    {
        player->enter_game_as_batter(scheduled, true);
        player->game_batting_record->year = 2011;
        BASIC_BATTING_STATS homers;
        homers.pa = homers.ab = homers.h = 20;
        homers.hr = 20;
        player->record_game_batting(&homers, scheduled);
    }
    void expect_seasons_in_the_league(GAME& game)
    {
        for (const TEAM* team : teams)
            for (int32_t i = 0; i < team->player_list.count; ++i)
            {
                PLAYER* player = game.season_totals_ready(game_helpers::active_player(team, i));
                ASSERT_NE(player, nullptr);
                const BATTING_STATS batting = player->batting_stats;
                const PITCHING_STATS pitching = player->pitching_stats;
                player->total_batting_stats_this_season(league->league_id, 0, 0, 1, -1);
                player->total_pitching_stats_this_season(league->league_id, 0, 0, 1, -1);
                EXPECT_EQ(batting.h, player->batting_stats.h) << player->id;
                EXPECT_EQ(batting.hr, player->batting_stats.hr) << player->id;
                EXPECT_EQ(batting.ab, player->batting_stats.ab) << player->id;
                EXPECT_EQ(batting.g, player->batting_stats.g) << player->id;
                EXPECT_EQ(batting.avg, player->batting_stats.avg) << player->id;
                EXPECT_EQ(pitching.k, player->pitching_stats.k) << player->id;
                EXPECT_EQ(pitching.ip, player->pitching_stats.ip) << player->id;
                EXPECT_EQ(pitching.g, player->pitching_stats.g) << player->id;
                EXPECT_EQ(pitching.era, player->pitching_stats.era) << player->id;
            }
    }
    void spoil_working_totals()
    {
        for (const TEAM* team : teams)
            for (int32_t i = 0; i < team->player_list.count; ++i)
                if (PLAYER* player = game_helpers::active_player(team, i); player != nullptr)
                {
                    player->batting_stats.h = player->batting_stats.hr = 77;
                    player->batting_stats.avg = 7.77;
                    player->pitching_stats.k = player->pitching_stats.g = 77;
                    player->pitching_stats.era = 7.77;
                }
    }
};

TEST_F(GameLeaderTotalsTest, TheDaysPlacesAndThePlayersSeasonInTheLeague)
{
    PLAYER* slugger = hitter(0, 0);
    slugger->enter_game_as_batter(scheduled, true);
    ASSERT_NE(slugger->game_batting_record, nullptr);
    slugger->game_batting_record->year = 2011;
    slugger->game_batting_record->hr = 12;
    slugger->game_batting_record->pa = 100;
    slugger->game_batting_record->ab = 90;
    slugger->clear_game_links();
    make_game();
    EXPECT_EQ(slugger->game.game_leader_rank[6], 1);

    CALENDAR_DATE& date = database->world->date;
    date.set_date(date.get_day() + 1, date.get_month(), date.get_year());
    slugger->pitching_stats.k = 77;
    slugger->batting_stats.hr = 77;
    const int32_t totalled = leader_rank_cache().players_totalled;
    std::unique_ptr<GAME> game = make_game();
    EXPECT_EQ(leader_rank_cache().players_totalled, totalled) << "nobody's records changed";
    EXPECT_EQ(slugger->game.game_leader_rank[6], 1);
    EXPECT_EQ(slugger->game.game_season_home_runs, 12);
    game->season_totals_ready(slugger);
    EXPECT_EQ(slugger->batting_stats.hr, 12);
    EXPECT_EQ(slugger->pitching_stats.k, 0);
}

// A game's end takes afresh the kept totals of whoever played in it: the next day's
// places total nobody again and are those of places totalled afresh.
TEST_F(GameLeaderTotalsTest, AGamesEndTakesItsPlayersTotalsForTheNextPlaces)
{
    PLAYER* slugger = hitter(0, 0);
    give_season(slugger, 1);
    PLAYER* rival = hitter(1, 0);
    give_season(rival, 12);

    std::unique_ptr<GAME> game = make_game();
    EXPECT_EQ(slugger->game.game_leader_rank[6], 2);
    // He hits 20 in the game; its end takes his totals (and only his: nobody else played).
    hit_twenty_home_runs(slugger);
    const int32_t before = leader_rank_cache().players_totalled;
    game->finish_game();
    EXPECT_EQ(leader_rank_cache().players_totalled, before + 1);

    CALENDAR_DATE& date = database->world->date;
    date.set_date(date.get_day() + 1, date.get_month(), date.get_year());
    const int32_t totalled = leader_rank_cache().players_totalled;
    game = make_game();
    EXPECT_EQ(leader_rank_cache().players_totalled, totalled) << "totalled when his game ended";
    uint8_t kept[2][GAME_LEADER_CATEGORIES];
    std::copy(std::begin(slugger->game.game_leader_rank), std::end(slugger->game.game_leader_rank), kept[0]);
    std::copy(std::begin(rival->game.game_leader_rank), std::end(rival->game.game_leader_rank), kept[1]);
    // The places of a cache that totals everybody afresh.
    game.reset();
    reset_leader_rank_cache();
    game = make_game();
    EXPECT_TRUE(std::equal(std::begin(kept[0]), std::end(kept[0]), std::begin(slugger->game.game_leader_rank)));
    EXPECT_TRUE(std::equal(std::begin(kept[1]), std::end(kept[1]), std::begin(rival->game.game_leader_rank)));
}

// A game's end in a league whose places nobody reads that day takes no totals: the
// next day that reads them totals its men afresh, as a fresh cache does.
TEST_F(GameLeaderTotalsTest, AGamesEndNobodyFollowsLeavesItsPlayersTotalsToTheNextPlaces)
{
    PLAYER* slugger = hitter(0, 0);
    give_season(slugger, 1);
    PLAYER* rival = hitter(1, 0);
    give_season(rival, 12);
    std::unique_ptr<GAME> game = make_game();
    EXPECT_EQ(slugger->game.game_leader_rank[6], 2);
    game.reset();

    // The next day nobody follows the league: he hits 20, and the game's end takes nothing.
    CALENDAR_DATE& date = database->world->date;
    date.set_date(date.get_day() + 1, date.get_month(), date.get_year());
    database->world->replays_from = 3;
    game = make_game();
    hit_twenty_home_runs(slugger);
    const int32_t before = leader_rank_cache().players_totalled;
    game->finish_game();
    EXPECT_EQ(leader_rank_cache().players_totalled, before);
    game.reset();

    // A day followed again reads him afresh and places him first.
    date.set_date(date.get_day() + 1, date.get_month(), date.get_year());
    database->world->replays_from = 0;
    game = make_game();
    EXPECT_EQ(leader_rank_cache().players_totalled, before + 1);
    EXPECT_EQ(slugger->game.game_leader_rank[6], 1);
    EXPECT_EQ(rival->game.game_leader_rank[6], 2);
}

// The places total afresh only the players whose records changed; the set-up gives
// every active player his season in the league, those who played since the last places,
// those who did not, and those who never played this season (their totals are empty).
TEST_F(GameLeaderTotalsTest, EveryActivePlayerHoldsHisSeasonInTheLeague)
{
    auto play = [this](PLAYER* player, int32_t hits, bool pitches)
    {
        if (pitches)
        {
            player->enter_game_as_pitcher(scheduled, true);
            player->game_pitching_record->year = 2011;
            player->game_pitching_record->k =
                static_cast<int16_t>(player->game_pitching_record->k + 2 * hits);
            player->game_pitching_record->ip = static_cast<int16_t>(player->game_pitching_record->ip + 6);
        }
        else
        {
            player->enter_game_as_batter(scheduled, true);
            player->game_batting_record->year = 2011;
            player->game_batting_record->h = static_cast<int16_t>(player->game_batting_record->h + hits);
            player->game_batting_record->ab = static_cast<int16_t>(player->game_batting_record->ab + 4);
            player->game_batting_record->pa = static_cast<int16_t>(player->game_batting_record->pa + 4);
        }
        player->clear_game_links();
    };
    std::vector<PLAYER*> players;
    for (int32_t side = 0; side < 2; ++side)
    {
        for (int32_t i = 0; i < 6; ++i)
            players.push_back(hitter(side, i));
        for (int32_t i = 0; i < 3; ++i)
            players.push_back(pitcher(side, i));
    }
    for (size_t i = 0; i < players.size(); ++i)
        play(players[i], 1 + static_cast<int32_t>(i % 3), players[i]->position == POSITION_PITCHER);
    spoil_working_totals();
    expect_seasons_in_the_league(*make_game());

    CALENDAR_DATE& date = database->world->date;
    date.set_date(date.get_day() + 1, date.get_month(), date.get_year());
    // Half of them play again before the next day's places.
    for (size_t i = 0; i < players.size(); i += 2)
        play(players[i], 2, players[i]->position == POSITION_PITCHER);
    spoil_working_totals();
    const int32_t totalled = leader_rank_cache().players_totalled;
    std::unique_ptr<GAME> game = make_game();
    EXPECT_EQ(leader_rank_cache().players_totalled - totalled,
              static_cast<int32_t>((players.size() + 1) / 2));
    expect_seasons_in_the_league(*game);
    game.reset();
    // A game later the same day, whose places are kept from the first.
    spoil_working_totals();
    const int32_t built = leader_rank_cache().lists_built;
    game = make_game();
    EXPECT_EQ(leader_rank_cache().lists_built, built);
    expect_seasons_in_the_league(*game);
}

// The totals are made the first time the game needs them, from his season as the set-up
// found it: by then a player who entered the game has its counts in his lines. A player
// the game never needs keeps what he had, and a side a reckoning writes over whole is
// not made under it. A watched game, whose screens read anyone's totals, and one whose
// roster check will call the computer manager, which works on them, make them at once.
// The home runs the defence weighs are the season's in every case.
TEST_F(GameLeaderTotalsTest, TotalsMadeWhenFirstNeededHoldTheSeasonTheSetUpFound)
{
    // A game entered counts in his lines of this season, as in the open game.
    install_game_recording_answers();
    struct RESET
    {
        ~RESET() { reset_game_recording_lookup(); }
    } reset;
    PLAYER* reliever = pitcher(0, CLOSER);
    PLAYER* runner = hitter(1, 0);
    PLAYER* idle = hitter(0, 1);
    for (PLAYER* player : {reliever, runner, idle})
    {
        if (player == reliever)
        {
            player->enter_game_as_pitcher(scheduled, false);
            player->game_pitching_record->year = 2011;
            player->game_pitching_record->k = 9;
            player->game_pitching_record->ip = 7;
            player->game_pitching_record->s = 4;
        }
        else
        {
            player->enter_game_as_batter(scheduled, true);
            player->game_batting_record->year = 2011;
            player->game_batting_record->sb = 6;
            player->game_batting_record->h = 5;
            player->game_batting_record->hr = 3;
            player->game_batting_record->ab = 20;
        }
        player->clear_game_links();
    }
    enum HOW : int32_t
    {
        MADE,        // made when the game asks, or at the set-up
        LEFT,        // never asked for
        BATTING_OVER // his batting written over whole, then the rest asked for
    };
    struct CASE
    {
        const char* name;
        PLAYER* player;
        bool watched;
        int32_t roster_limit;
        bool enters; // enters the game, and the game counts in his lines, before he is quoted
        HOW how;
    } const cases[] = {
        {"a reliever who enters in the ninth", reliever, false, 26, true, MADE},
        {"a pinch runner who steals", runner, false, 26, true, MADE},
        {"a player the game never needs", idle, false, 26, false, LEFT},
        {"a batter whose career the post-game step totals", runner, false, 26, true, BATTING_OVER},
        {"a bench player of a watched game", idle, true, 26, false, MADE},
        {"a bench player of a roster over the limit", idle, false, 25, false, MADE},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        spoil_working_totals();
        options.auto_play = c.watched ? 0 : 1;
        league->rules_active_roster_limit = static_cast<uint16_t>(c.roster_limit);
        std::unique_ptr<GAME> game = make_game();
        const bool pitches = c.player == reliever;
        EXPECT_EQ(c.player->game.game_season_home_runs, pitches ? 0 : 3);
        // A watched game and a roster the check may mend make every total at the set-up.
        const bool made_at_set_up = c.watched || c.roster_limit < 26;
        EXPECT_EQ(c.player->game.game_season_totals_waiting == 0, made_at_set_up);
        if (made_at_set_up)
        {
            EXPECT_EQ(c.player->batting_stats.hr, 3) << "his season before anything asks";
        }
        if (c.enters && pitches)
        {
            c.player->enter_game_as_pitcher(scheduled, false);
            c.player->game_pitching_record->k = static_cast<int16_t>(c.player->game_pitching_record->k + 3);
            c.player->game_pitching_record->ip = static_cast<int16_t>(c.player->game_pitching_record->ip + 1);
        }
        else if (c.enters)
        {
            c.player->enter_game_as_batter(scheduled, false);
            ++c.player->game_batting_record->sb;
        }
        if (c.how == BATTING_OVER)
        {
            game->season_total_written_over(c.player, 0);
            c.player->batting_stats = BATTING_STATS{};
            c.player->batting_stats.h = 123;
        }
        if (c.how != LEFT)
            game->season_totals_ready(c.player);
        // The game adds to them; a second look keeps that.
        c.player->batting_stats.rbi += 2;
        if (c.how != LEFT)
            game->season_totals_ready(c.player);
        switch (c.how)
        {
        case MADE:
            EXPECT_EQ(c.player->batting_stats.sb, pitches ? 0 : 6);
            EXPECT_EQ(c.player->batting_stats.h, pitches ? 0 : 5);
            EXPECT_EQ(c.player->batting_stats.hr, pitches ? 0 : 3);
            EXPECT_EQ(c.player->batting_stats.rbi, 2);
            EXPECT_EQ(c.player->pitching_stats.k, pitches ? 9 : 0);
            EXPECT_EQ(c.player->pitching_stats.ip, pitches ? 7 : 0);
            EXPECT_EQ(c.player->pitching_stats.s, pitches ? 4 : 0);
            break;
        case LEFT:
            EXPECT_EQ(c.player->batting_stats.hr, 77);
            EXPECT_EQ(c.player->batting_stats.rbi, 2);
            EXPECT_EQ(c.player->pitching_stats.k, 77);
            break;
        case BATTING_OVER:
            EXPECT_EQ(c.player->batting_stats.h, 123);
            EXPECT_EQ(c.player->batting_stats.rbi, 2);
            EXPECT_EQ(c.player->pitching_stats.k, 0) << "the pitching side is still made";
            break;
        }
        c.player->clear_game_links();
        game.reset();
        options.auto_play = 1;
    }
}

// The game may file into a man's season before anything enters him (a run or a
// pitcher's out credited through a link the game makes then): his totals, made later,
// are still his season as the set-up found it.
TEST_F(GameLeaderTotalsTest, TotalsMadeAfterAFilingWithoutAnEntryHoldTheSeasonTheSetUpFound)
{
    install_game_recording_answers();
    struct RESET
    {
        ~RESET() { reset_game_recording_lookup(); }
    } reset;
    PLAYER* runner = hitter(1, 0);
    PLAYER* reliever = pitcher(0, CLOSER);
    runner->enter_game_as_batter(scheduled, true);
    runner->game_batting_record->year = 2011;
    runner->game_batting_record->r = 4;
    runner->game_batting_record->sb = 6;
    runner->clear_game_links();
    reliever->enter_game_as_pitcher(scheduled, false);
    reliever->game_pitching_record->year = 2011;
    reliever->game_pitching_record->k = 9;
    reliever->game_pitching_record->ip = 7;
    reliever->clear_game_links();
    struct CASE
    {
        const char* name;
        PLAYER* player;
        void (*file)(PLAYER& player, const SCHEDULED_GAME* scheduled);
    } const cases[] = {
        {"a run scored", runner,
         [](PLAYER& player, const SCHEDULED_GAME* scheduled)
         {
             BASIC_BATTING_STATS line;
             line.r = 1;
             line.sb = 1;
             player.record_game_batting(&line, scheduled);
         }},
        {"a pitcher's strikeout", reliever,
         [](PLAYER& player, const SCHEDULED_GAME* scheduled)
         {
             BASIC_PITCHING_STATS line;
             line.k = 1;
             line.ip = 1;
             player.record_game_pitching(&line, scheduled, false);
         }},
        {"a pitcher's out", reliever, [](PLAYER& player, const SCHEDULED_GAME* scheduled)
         { player.record_game_out(scheduled, true); }},
    };
    // A game nobody watches, whose rosters the check leaves as they are: the totals wait.
    options.auto_play = 1;
    league->rules_active_roster_limit = 26;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<GAME> game = make_game();
        ASSERT_NE(c.player->game.game_season_totals_waiting, 0);
        // His season as the set-up found it (each case's filing stays in it for the next).
        c.player->total_batting_stats_this_season(league->league_id, 0, 0, 1, -1);
        c.player->total_pitching_stats_this_season(league->league_id, 0, 0, 1, -1);
        const BATTING_STATS batting = c.player->batting_stats;
        const PITCHING_STATS pitching = c.player->pitching_stats;
        ASSERT_GE(c.player == reliever ? pitching.k : batting.sb, c.player == reliever ? 9 : 6);
        c.file(*c.player, scheduled);
        c.player->batting_stats = BATTING_STATS{};
        c.player->pitching_stats = PITCHING_STATS{};
        game->season_totals_ready(c.player);
        EXPECT_EQ(c.player->batting_stats.r, batting.r);
        EXPECT_EQ(c.player->batting_stats.sb, batting.sb);
        EXPECT_EQ(c.player->pitching_stats.k, pitching.k);
        EXPECT_EQ(c.player->pitching_stats.ip, pitching.ip);
        EXPECT_EQ(c.player->pitching_stats.ipf, pitching.ipf);
        c.player->clear_game_links();
        game.reset();
    }
}

// Whole seeded games tell the same commentary and leave the same records whether every
// active player's totals are made at the set-up or when first needed, and a player who
// took no part keeps the totals he had.
class GameWaitingTotalsTest : public GameLeaderTotalsTest
{
  protected:
    struct PLAYED
    {
        std::vector<std::string> commentary;
        std::vector<int32_t> seasons; // each player's hits, home runs, wins and strikeouts after the games
        int32_t left_alone = 0;       // active players who took no part, their totals as they were
    };

    static PLAYED play_games(FIXTURE_LEAGUE& fixture, bool made_at_set_up)
    {
        PLAYED played;
        game_fixture::make_league_average(fixture);
        fixture.league->rules_active_roster_limit = 26;
        fixture.database->world->replays_from = 0;
        seed_random_generator(20110615);
        for (int32_t g = 0; g < GAMES; ++g)
        {
            fixture.unplay_scheduled_game();
            fixture.scheduled->game_id = 500 + g;
            for (const TEAM* team : fixture.teams)
                for (int32_t i = 0; i < team->player_list.count; ++i)
                    if (PLAYER* player = game_helpers::active_player(team, i); player != nullptr)
                        player->batting_stats.hr = player->pitching_stats.k = MARK;
            auto game = std::make_unique<GAME>(fixture.scheduled, &fixture.options);
            if (made_at_set_up)
                for (const TEAM* team : fixture.teams)
                    for (int32_t i = 0; i < team->player_list.count; ++i)
                        game->season_totals_ready(game_helpers::active_player(team, i));
            if (!game->prepare_game())
            {
                ADD_FAILURE() << "game " << g << " not prepared";
                return played;
            }
            game->start_game();
            for (int32_t pitches = 0; !game->game_over && pitches < 20000; ++pitches)
                game->step(0);
            game->settle_waiting_lines();
            // A game nobody watches keeps its commentary in its replay.
            for (int32_t e = 0; game->replay != nullptr && e < game->replay->entries.count; ++e)
                for (int32_t i = 0; i < game->replay->get_entry(e)->lines.count; ++i)
                    played.commentary.emplace_back(game->replay->get_entry(e)->get_line(i)->text.c_str());
            std::vector<PLAYER*> idle;
            for (const TEAM* team : fixture.teams)
                for (int32_t i = 0; i < team->player_list.count; ++i)
                    if (PLAYER* player = game_helpers::active_player(team, i);
                        player != nullptr && player->game_batting_line == nullptr &&
                        player->game_pitching_line == nullptr && player->game_fielding_line == nullptr)
                        idle.push_back(player);
            game->finish_game();
            game.reset();
            for (const PLAYER* player : idle)
                if (player->batting_stats.hr == MARK && player->pitching_stats.k == MARK)
                    ++played.left_alone;
        }
        for (int32_t side = 0; side < 2; ++side)
            for (const auto* list : {&fixture.hitters[side], &fixture.pitchers[side]})
                for (PLAYER* player : *list)
                {
                    player->total_batting_stats_this_season(fixture.league->league_id, 0, 0, 1, -1);
                    player->total_pitching_stats_this_season(fixture.league->league_id, 0, 0, 1, -1);
                    played.seasons.insert(played.seasons.end(),
                                          {player->batting_stats.h, player->batting_stats.hr,
                                           player->pitching_stats.w, player->pitching_stats.k});
                }
        return played;
    }

    static constexpr int32_t GAMES = 12;
    static constexpr int32_t MARK = 77;
};

TEST_F(GameWaitingTotalsTest, SeededGamesTellTheSameWhenTotalsWait)
{
    // The games count in the seasons of the leagues as the open game knows them.
    install_game_recording_answers();
    struct RESET
    {
        ~RESET() { reset_game_recording_lookup(); }
    } reset;
    const PLAYED waiting = play_games(*this, false);
    reset_random_generator();
    FIXTURE_LEAGUE eager;
    eager.build(new DATABASE("eager.lg"));
    const PLAYED made = play_games(eager, true);
    // The second league goes as the open game's would.
    db->game_loaded = 0;
    delete db;
    db = database;

    ASSERT_GT(waiting.commentary.size(), 1000u);
    EXPECT_EQ(waiting.commentary, made.commentary);
    EXPECT_EQ(waiting.seasons, made.seasons);
    EXPECT_GT(waiting.seasons[0] + waiting.seasons[4], 0) << "the games count in the seasons";
    EXPECT_GT(waiting.left_alone, GAMES * 5) << "a bench is left alone";
    EXPECT_EQ(made.left_alone, 0);
}

} // namespace game_setup_test
