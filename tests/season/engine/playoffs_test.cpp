// The playoffs: tie-breakers for tied places, the series' days and home teams, brackets
// of every size played until one champion is left, custom brackets that cannot be used,
// and the day's pass that ends a regular season and moves the playoffs on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/league_news_hooks.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t LEAGUE_ID = 100;

class NOTICE_COUNTER final : public LEAGUE_NEWS_HOOKS
{
  public:
    int32_t dropped = 0;
    std::vector<int32_t> event_mails;
    void post_custom_playoffs_dropped_notice(LEAGUE*) override { ++dropped; }
    void post_league_event_message(int32_t type, LEAGUE*) override { event_mails.push_back(type); }
};

class Playoffs : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    LEAGUE* league = nullptr;
    NOTICE_COUNTER notices;
    LEAGUE_NEWS_HOOKS* hooks_before = nullptr;

    void SetUp() override
    {
        hooks_before = install_league_news_hooks(&notices);
        fresh();
    }
    void TearDown() override
    {
        install_league_news_hooks(hooks_before);
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }
    // A new open game with the league alone, in the regular season on 1 October.
    void fresh()
    {
        if (db != saved)
            delete db;
        notices = NOTICE_COUNTER();
        seed_random_generator(51);
        db = new DATABASE("playoffs.lg");
        db->world = new WORLD();
        db->world->date.set_date_and_time(1, 10, 2010, 12, 0, 0);
        league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->name = "Test League";
        league->season_year = 2010;
        league->league_state = 2;
        league->playoffs.set_league_defaults();
        db->world->leagues.add(league);
    }

    // Sub-leagues of divisions of the given sizes; clubs named A, B, ... in order.
    void build(const std::vector<std::vector<int32_t>>& shape)
    {
        char name = 'A';
        for (const auto& divisions : shape)
        {
            auto* sub = new SUB_LEAGUE();
            sub->sub_league_id = league->sub_leagues.count;
            for (int32_t size : divisions)
            {
                auto* division = new DIVISION();
                for (int32_t t = 0; t < size; ++t)
                {
                    const std::string text(1, name++);
                    auto* team = new TEAM(text.c_str(), text.c_str(), text.c_str());
                    const int32_t id = db->add_team(team, false);
                    team->league_id = LEAGUE_ID;
                    team->sub_league_id = sub->sub_league_id;
                    team->level = 1;
                    division->add_team_id(id);
                }
                sub->divisions.add(division);
            }
            league->sub_leagues.add(sub);
        }
    }
    TEAM* team(char name)
    {
        for (int32_t t = 1; t <= db->teams.count; ++t)
            if (TEAM* club = db->get_team(t); club != nullptr && club->name.c_str()[0] == name)
                return club;
        return nullptr;
    }
    void record(char name, int16_t w, int16_t l)
    {
        TEAM* club = team(name);
        club->record.w = w;
        club->record.l = l;
        club->record.g = static_cast<int16_t>(w + l);
        club->record.pct = w + l == 0 ? 0.0 : static_cast<double>(w) / (w + l);
    }
    std::vector<const SCHEDULED_GAME*> games(int16_t type) const
    {
        std::vector<const SCHEDULED_GAME*> list;
        for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
            if (const auto* game = static_cast<const SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
                game != nullptr && !game->deleted && game->game_type == type)
                list.push_back(game);
        return list;
    }
    // "away@home day": team names and the day of October.
    std::vector<std::string> game_texts(int16_t type) const
    {
        std::vector<std::string> texts;
        for (const SCHEDULED_GAME* game : games(type))
            texts.push_back(std::string(db->get_team(game->away_team)->name.c_str()) + "@" +
                            db->get_team(game->home_team)->name.c_str() + " " + std::to_string(game->day));
        return texts;
    }
    std::vector<PLAYOFF_FIXTURE*> fixtures() const
    {
        std::vector<PLAYOFF_FIXTURE*> list;
        for (int32_t i = 0; i < league->playoff_fixtures.count; ++i)
            list.push_back(static_cast<PLAYOFF_FIXTURE*>(league->playoff_fixtures.items[i]));
        return list;
    }
    // Plays the open series of the round by a coin each, until the playoffs name a
    // champion; answers the losers of real series in order.
    std::vector<int32_t> play_out()
    {
        std::vector<int32_t> losers;
        for (int32_t guard = 0; guard < 20 && league->playoffs.winner == 0; ++guard)
        {
            for (PLAYOFF_FIXTURE* fixture : fixtures())
                if (fixture->winner == 0)
                {
                    const bool first = get_random_bool();
                    (first ? fixture->result0 : fixture->result1) = static_cast<uint8_t>(fixture->best_of / 2 + 1);
                    EXPECT_TRUE(league->check_series_decided(fixture));
                    losers.push_back(static_cast<int32_t>(first ? fixture->team_id1 : fixture->team_id0));
                }
            EXPECT_TRUE(league->advance_playoffs());
        }
        return losers;
    }
};

TEST_F(Playoffs, TiesForAPlaceGetTheirGamesBeforeAnySeriesStarts)
{
    struct CASE
    {
        const char* what;
        std::vector<std::vector<int32_t>> shape;
        uint16_t wild_cards;
        std::vector<std::pair<int16_t, int16_t>> records; // A, B, C, ...
        std::vector<std::string> games;
    } cases[] = {
        {"division tie by losses", {{3}}, 0, {{90, 72}, {88, 72}, {70, 92}}, {"A@B 1"}},
        {"equal wins but not losses is no tie", {{3}}, 0, {{90, 72}, {90, 71}, {70, 92}}, {}},
        {"three-way tie: a round robin on three days", {{3}}, 0, {{90, 72}, {89, 72}, {88, 72}},
         {"C@B 1", "A@B 2", "A@C 3"}},
        // Two divisions of three, two wild cards: whoever loses A and B's game for the
        // title is still above E, the last wild card.
        {"the loser still makes the wild card", {{3, 3}}, 2, {{90, 72}, {89, 72}, {60, 100}, {95, 67}, {70, 92}, {60, 100}},
         {}},
        {"a tie for the last wild card by wins", {{3, 3}}, 1, {{95, 67}, {85, 77}, {60, 100}, {96, 66}, {85, 76}, {60, 100}},
         {"E@B 1"}},
    };
    for (const CASE& c : cases)
    {
        fresh();
        build(c.shape);
        league->playoffs.num_wild_cards = c.wild_cards;
        league->playoffs.play_off_mode = c.wild_cards > 0 ? 1 : 0;
        for (size_t i = 0; i < c.records.size(); ++i)
            record(static_cast<char>('A' + i), c.records[i].first, c.records[i].second);
        league->compute_games_behind();
        const bool started = league->start_playoffs();
        EXPECT_EQ(game_texts(0), c.games) << c.what;
        EXPECT_EQ(started, c.games.empty()) << c.what;
        for (const SCHEDULED_GAME* game : games(0))
            EXPECT_TRUE(game->extra_game) << c.what;
    }
}

TEST_F(Playoffs, EachLengthAndFormatPlaysItsDaysAtItsParks)
{
    struct CASE
    {
        uint16_t length;
        uint16_t format;
        const char* games; // the advantaged club B: H at home, A away
    } cases[] = {
        {3, 0, "1H 2H 3H"}, {3, 1, "1A 3H 4H"}, {3, 2, "1H 3A 5H"},
        {5, 0, "1H 2H 3H 5H 6H"}, {5, 1, "1A 3H 4H 6H 7H"}, {5, 2, "1A 2A 4H 5H 6H"},
        {5, 3, "1H 2H 4A 5A 7H"}, {5, 4, "1H 3A 4A 6H 7H"},
        {7, 0, "1H 2H 3H 5H 6H 7H 9H"}, {7, 1, "1A 2A 4H 5H 6H 8H 9H"}, {7, 2, "1A 2A 3A 5H 6H 7H 9H"},
        {7, 3, "1H 2H 4A 5A 6A 8H 9H"}, {7, 4, "1H 3A 4A 5A 7H 8H 9H"}, {7, 5, "1H 2H 3H 5A 6A 7A 9H"},
        {7, 6, "1H 2H 4A 5A 7H 8A 10H"},
        {9, 0, "1H 2H 3H 5H 6H 7H 9H 10H 11H"}, {9, 1, "1A 2A 4H 5H 6H 8H 9H 10H 12H"},
        {9, 2, "1A 2A 3A 4A 6H 7H 8H 9H 11H"}, {9, 3, "1H 2H 3H 5A 6A 7A 8A 10H 11H"},
        {9, 4, "1H 2H 3H 4H 6A 7A 8A 9A 11H"}, {9, 5, "1H 2H 4A 5A 6A 8H 9H 11A 12H"},
        {9, 6, "1H 2H 4A 5A 7H 8H 10A 11A 13H"},
        {1, 0, "1H"},
        {7, 9, "1H 2H 4A 5A 6A 8H 9H"}, // a format the length lacks plays the default
        {4, 0, ""},                      // a length no series has
    };
    build({{2}});
    league->playoffs.custom_playoffs = true;
    for (const CASE& c : cases)
    {
        for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
            static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[i])->deleted = 1;
        free_playoff_fixture_list(&league->playoff_fixtures);
        league->playoffs.best_of[0] = c.length;
        league->playoffs.home_field_pattern[0] = c.format;
        league->create_playoff_series(team('A')->team_id, team('B')->team_id);
        std::string text;
        for (const SCHEDULED_GAME* game : games(3))
        {
            // 1 October is the day the series is made.
            text += (text.empty() ? "" : " ") + std::to_string(game->day - 1) +
                    (game->home_team == team('B')->team_id ? "H" : "A");
            EXPECT_TRUE(game->extra_game);
            EXPECT_EQ(game->time, 1905);
        }
        EXPECT_EQ(text, c.games) << c.length << "/" << c.format;
        ASSERT_EQ(fixtures().size(), 1u);
        EXPECT_EQ(fixtures()[0]->team_id1, static_cast<uint32_t>(team('B')->team_id));
        EXPECT_EQ(fixtures()[0]->best_of, c.length);
    }
    // Without a custom bracket a series takes its length's default format.
    league->playoffs.custom_playoffs = false;
    league->playoffs.best_of[0] = 5;
    league->playoffs.home_field_pattern[0] = 0;
    league->create_playoff_series(team('A')->team_id, team('B')->team_id);
    EXPECT_EQ(league->playoffs.home_field_pattern[0], 3);
}

TEST_F(Playoffs, BracketsOfTwoToTenQualifiersPlayUntilOneChampionIsLeft)
{
    for (int32_t n = 2; n <= 10; ++n)
        for (const bool split : {false, true})
        {
            fresh();
            // Automatic: n division winners; split: n divisions of one sub-league,
            // halves of n/2 divisions each sending two (only even n).
            if (split && n % 2 != 0)
                continue;
            if (split)
                build({std::vector<int32_t>(static_cast<size_t>(n / 2), 3)});
            else
                build({std::vector<int32_t>(static_cast<size_t>(n), 2)});
            league->playoffs.split_season = split;
            for (int32_t t = 1; t <= db->teams.count; ++t)
                if (TEAM* club = db->get_team(t); club != nullptr && club->league_id == LEAGUE_ID)
                    record(club->name.c_str()[0], static_cast<int16_t>(40 + 3 * t), static_cast<int16_t>(80 - 3 * t));
            league->compute_games_behind();
            ASSERT_TRUE(league->start_playoffs()) << n;
            std::set<int32_t> qualified;
            for (const PLAYOFF_FIXTURE* fixture : fixtures())
                for (uint32_t id : {fixture->team_id0, fixture->team_id1})
                    if (id != 0)
                        qualified.insert(static_cast<int32_t>(id));
            EXPECT_EQ(static_cast<int32_t>(qualified.size()), split ? n : n) << n;
            const std::vector<int32_t> losers = play_out();
            ASSERT_NE(league->playoffs.winner, 0) << n;
            // Each qualifier but the champion loses exactly once; nobody else plays.
            EXPECT_EQ(static_cast<int32_t>(losers.size()), n - 1) << n;
            std::set<int32_t> lost(losers.begin(), losers.end());
            EXPECT_EQ(lost.size(), losers.size()) << n;
            EXPECT_EQ(lost.count(league->playoffs.winner), 0u) << n;
            for (int32_t id : losers)
                EXPECT_EQ(qualified.count(id), 1u) << n;
            EXPECT_EQ(league->playoffs.round + 1, league->playoffs.max_round) << n;
            // No series is ever drawn with a club twice in a round.
            std::map<int32_t, std::set<uint32_t>> seen;
            for (const PLAYOFF_FIXTURE* fixture : fixtures())
                for (uint32_t id : {fixture->team_id0, fixture->team_id1})
                {
                    if (id != 0)
                    {
                        EXPECT_TRUE(seen[fixture->round].insert(id).second) << n;
                    }
                }
        }
}

TEST_F(Playoffs, AutomaticPairingsFollowTheSeeds)
{
    // Two sub-leagues, one qualifier each: a single final, the better record at home.
    build({{2}, {2}});
    record('A', 90, 72);
    record('B', 80, 82);
    record('C', 95, 67);
    record('D', 70, 92);
    league->compute_games_behind();
    ASSERT_TRUE(league->start_playoffs());
    ASSERT_EQ(fixtures().size(), 1u);
    EXPECT_EQ(league->playoffs.max_round, 1);
    EXPECT_EQ(fixtures()[0]->team_id1, static_cast<uint32_t>(team('C')->team_id));
    EXPECT_EQ(fixtures()[0]->team_id0, static_cast<uint32_t>(team('A')->team_id));

    // One wild card, four qualifiers: the wild card never meets his own division's
    // winner first.
    fresh();
    build({{3, 3, 3}});
    league->playoffs.num_wild_cards = 1;
    const int16_t wins[] = {100, 75, 60, 90, 70, 60, 80, 70, 60};
    for (int32_t i = 0; i < 9; ++i)
        record(static_cast<char>('A' + i), wins[i], static_cast<int16_t>(162 - wins[i]));
    league->compute_games_behind();
    ASSERT_TRUE(league->start_playoffs());
    ASSERT_EQ(fixtures().size(), 2u);
    // A (100) would meet the wild card B (75) of its own division: A plays G, D plays B.
    EXPECT_EQ(fixtures()[0]->team_id1, static_cast<uint32_t>(team('A')->team_id));
    EXPECT_EQ(fixtures()[0]->team_id0, static_cast<uint32_t>(team('G')->team_id));
    EXPECT_EQ(fixtures()[1]->team_id1, static_cast<uint32_t>(team('D')->team_id));
    EXPECT_EQ(fixtures()[1]->team_id0, static_cast<uint32_t>(team('B')->team_id));
}

TEST_F(Playoffs, CustomBracketsThatCannotBeUsedGiveWayToTheAutomaticOneWithOneNotice)
{
    struct CASE
    {
        const char* what;
        bool slot;
        uint8_t bad_division; // the second series' second reference's division
    } cases[] = {
        {"a usable bracket", true, 0},
        {"no qualifying place", false, 0},
        // The first series and its games are made before the second fails.
        {"a reference to a division that does not exist", true, 7},
    };
    for (const CASE& c : cases)
    {
        fresh();
        build({{2, 2}});
        record('A', 90, 72);
        record('B', 80, 82);
        record('C', 85, 77);
        record('D', 70, 92);
        league->compute_games_behind();
        league->playoffs.custom_playoffs = true;
        if (c.slot)
        {
            league->playoffs.custom_playoff_slots[0][0][0] = 1;
            league->playoffs.custom_playoff_slots[0][1][0] = 1;
            league->playoffs.custom_playoff_slots[0][0][1] = 1;
            league->playoffs.custom_playoff_slots[0][1][1] = 1;
        }
        // Series 0: first of division 0 against second of division 1; series 1: first
        // of division 1 against second of division 0 (or of nowhere).
        league->playoffs.custom_playoff_series[0][0][0] = {0, 0, 0, 1, 0};
        league->playoffs.custom_playoff_series[0][0][1] = {0, 0, 1, 2, 0};
        league->playoffs.custom_playoff_series[1][0][0] = {0, 0, 1, 1, 0};
        league->playoffs.custom_playoff_series[1][0][1] = {0, 0, c.bad_division, 2, 0};
        ASSERT_TRUE(league->start_playoffs()) << c.what;
        const bool used = c.slot && c.bad_division == 0;
        EXPECT_EQ(notices.dropped, used ? 0 : 1) << c.what;
        EXPECT_EQ(league->playoffs.custom_playoffs, used) << c.what;
        std::set<uint32_t> clubs;
        for (const PLAYOFF_FIXTURE* fixture : fixtures())
        {
            clubs.insert(fixture->team_id0);
            clubs.insert(fixture->team_id1);
        }
        // Custom: four clubs in two series; automatic: the two division winners.
        EXPECT_EQ(clubs.size(), used ? 4u : 2u) << c.what;
        // Every live playoff game belongs to a live series.
        for (const SCHEDULED_GAME* game : games(3))
            EXPECT_NE(league->find_team_relation(game->home_team, game->away_team), nullptr) << c.what;
        const std::vector<int32_t> losers = play_out();
        EXPECT_NE(league->playoffs.winner, 0) << c.what;
    }
}

TEST_F(Playoffs, TheFinalsHomeFieldGoesByTheAllStarRuleElseByRecordElseByACoin)
{
    struct CASE
    {
        const char* what;
        bool allstar_rule;
        int32_t allstar_winner;
        int16_t b_wins; // A has 90-72; B is the other semi-final's winner
        char home;      // 0: a coin
    } cases[] = {
        {"the all-star winner's side", true, 1, 80, 'B'},
        {"the all-star rule, first side", true, 0, 95, 'A'},
        {"the better record", false, 0, 95, 'B'},
        {"equal records", false, 0, 90, 0},
    };
    for (const CASE& c : cases)
    {
        std::set<char> homes;
        for (uint32_t seed = 1; seed <= 8; ++seed)
        {
            fresh();
            seed_random_generator(seed);
            build({{2}, {2}});
            league->playoffs.allstar_winner_homefield = c.allstar_rule;
            league->playoffs.allstar_winner = c.allstar_winner;
            // Two semi-finals of round 0, already decided for A and B.
            auto decided = [this](char loser, char winner) {
                auto* fixture = new PLAYOFF_FIXTURE();
                fixture->team_id0 = static_cast<uint32_t>(team(loser)->team_id);
                fixture->team_id1 = static_cast<uint32_t>(team(winner)->team_id);
                fixture->winner = fixture->team_id1;
                fixture->finished = true;
                league->playoff_fixtures.add(fixture);
            };
            decided('C', 'A');
            decided('D', 'B');
            record('A', 90, 72);
            record('B', c.b_wins, static_cast<int16_t>(162 - c.b_wins));
            team('A')->record.gb = team('B')->record.gb = 0.0;
            ASSERT_TRUE(league->advance_playoffs());
            ASSERT_EQ(fixtures().size(), 3u);
            EXPECT_EQ(league->playoffs.round, 1);
            homes.insert(db->get_team(static_cast<int32_t>(fixtures()[2]->team_id1))->name.c_str()[0]);
        }
        if (c.home != 0)
            EXPECT_EQ(homes, std::set<char>{c.home}) << c.what;
        else
            EXPECT_EQ(homes.size(), 2u) << c.what;
    }
}

TEST_F(Playoffs, TheDaysPassEndsTheSeasonStartsThePlayoffsAndCrownsAChampion)
{
    build({{2}, {2}});
    record('A', 90, 72);
    record('B', 80, 82);
    record('C', 95, 67);
    record('D', 70, 92);
    league->playoffs.best_of[0] = 1;
    // A game still to play today keeps the season running; a deleted one does not.
    auto* today = new SCHEDULED_GAME();
    today->league_id = LEAGUE_ID;
    today->day = 1;
    today->month = 10;
    today->year = 2010;
    db->world->add_scheduled_game(today);
    db->world->update_season_states();
    EXPECT_EQ(league->league_state, 2);
    today->deleted = 1;
    db->world->update_season_states();
    EXPECT_EQ(league->league_state, 3);
    // The season's end news, which names the field, then the playoffs' own.
    EXPECT_EQ(notices.event_mails, (std::vector<int32_t>{13, 15}));
    const LEAGUE_EVENT* begun = db->world->find_live_event(15, LEAGUE_ID);
    ASSERT_NE(begun, nullptr);
    EXPECT_STREQ(begun->name.c_str(), "2010 PLAYOFFS BEGIN");
    ASSERT_EQ(fixtures().size(), 1u);
    db->world->update_season_states();
    EXPECT_EQ(league->playoffs.winner, 0) << "the final is still to play";
    fixtures()[0]->result1 = 1;
    ASSERT_TRUE(league->check_series_decided(fixtures()[0]));
    db->world->update_season_states();
    EXPECT_EQ(league->playoffs.winner, team('C')->team_id);
    EXPECT_NE(db->world->find_live_event(16, LEAGUE_ID), nullptr) << "the offseason calendar is laid out";
}

TEST_F(Playoffs, ALeagueWithoutPlayoffsCrownsTheBestRecordAfterItsTieBreaker)
{
    build({{3}});
    league->rules_disable_playoffs = true;
    record('A', 90, 72);
    record('B', 88, 72);
    record('C', 60, 100);
    league->compute_games_behind();
    db->world->update_season_states();
    EXPECT_EQ(league->playoffs.winner, 0);
    ASSERT_EQ(game_texts(0), std::vector<std::string>{"A@B 1"});
    // The tie-breaker is played: B wins it.
    auto* game = const_cast<SCHEDULED_GAME*>(games(0)[0]);
    game->played = 1;
    record('B', 89, 72);
    record('A', 90, 73);
    db->world->update_season_states();
    EXPECT_EQ(league->playoffs.winner, team('B')->team_id);
    EXPECT_EQ(league->league_state, 2) << "the league waits for its offseason";
}
} // namespace
